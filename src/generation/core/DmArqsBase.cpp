/*
 * Builds what a yearly generator works with and keeps the table of its file writers. The
 * constructor creates the two in-memory tables and the queries, with this object as their owner.
 * Writers are then registered by type and code, each code checked against the profile, and the
 * list of available files is the profile's files that have a writer.
 */
#include "generation/core/DmArqsBase.h"

#include "generation/core/CompactacaoAntecipada.h"

namespace {

TFDQuery *NovaConsulta(QObject *owner, TFDConnection *conn, const QString &nome) {
    auto *q = new TFDQuery(conn, owner);
    q->SetName(nome);
    // Writers rely on finding every dataset unfiltered and in query order after it was closed.
    q->AddHandler(TDataSetEvent::AfterClose, [](TClientDataSet &ds) {
        // Without this reset, a filter or sort order set by one writer would still apply when the
        // next one opens the same dataset.
        ds.SetFilter(QString());
        ds.SetFiltered(false);
        ds.SetIndexFieldNames(QString());
    });
    return q;
}

} // namespace

TDmArqsBase::TDmArqsBase(const TPerfilGeracao &perfil, const TContextoGeracao &contexto, QObject *owner)
    : QObject(owner), m_perfil(perfil), m_ctx(contexto) {
    TFDConnection *c = m_ctx.Conexao;
    CdsLog = new TClientDataSet(this);
    CdsLog->SetName(QStringLiteral("CdsLog"));
    CdsGerando = new TClientDataSet(this);
    CdsGerando->SetName(QStringLiteral("CdsGerando"));
    CdsSql = NovaConsulta(this, c, QStringLiteral("CdsSql"));
    CdsSql2 = NovaConsulta(this, c, QStringLiteral("CdsSql2"));
    CdsSql3 = NovaConsulta(this, c, QStringLiteral("CdsSql3"));
    CdsSql4 = NovaConsulta(this, c, QStringLiteral("CdsSql4"));
    CdsSql5 = NovaConsulta(this, c, QStringLiteral("CdsSql5"));
    CdsSql6 = NovaConsulta(this, c, QStringLiteral("CdsSql6"));
    cdsSql1 = NovaConsulta(this, c, QStringLiteral("cdsSql1"));
    qry1 = NovaConsulta(this, c, QStringLiteral("qry1"));
    qry2 = NovaConsulta(this, c, QStringLiteral("qry2"));
    // The payroll queries get no connection here, unlike the ones above, which share the
    // context's.
    cdsTasmor_Aux = NovaConsulta(this, nullptr, QStringLiteral("cdsTasmor_Aux"));
    cdsTasmor_EmpAutomatico = NovaConsulta(this, nullptr, QStringLiteral("cdsTasmor_EmpAutomatico"));
    cdsTasmor_EmpManual = NovaConsulta(this, nullptr, QStringLiteral("cdsTasmor_EmpManual"));
    RecriaLog();
    RecriaGerando();
    // Gives each reusable field text room for 64 characters up front, so short fields need not
    // allocate.
    for (QString &s : m_campos)
        s.reserve(64);
}

// Defined here because the header only forward-declares TCompactacaoAntecipada, and destroying its
// unique_ptr needs the complete type.
TDmArqsBase::~TDmArqsBase() = default;

// Only raises the flag: true means the request was noted, not that the run has already stopped.
bool TDmArqsBase::Cancelar() {
    Cancela = true;
    return true;
}

void TDmArqsBase::RegistraEscritor(const QString &tipo, const QString &codigo, TEscritor escritor) {
    // Checked before the tables change, so a refused code leaves the registered writers as they
    // were.
    ConfereCodigo(tipo, codigo);
    m_escritores[tipo][codigo] = std::move(escritor);
    // the new writer serves both kinds of run until a writer without list is registered again
    m_escritoresSemLista[tipo].remove(codigo);
}

// Call it after RegistraEscritor for the same code, since that call removes this entry. On its own
// it does not make the file available: TemEscritor looks only at the main table.
void TDmArqsBase::RegistraEscritorSemLista(const QString &tipo, const QString &codigo, TEscritor escritor) {
    ConfereCodigo(tipo, codigo);
    m_escritoresSemLista[tipo][codigo] = std::move(escritor);
}

void TDmArqsBase::ConfereCodigo(const QString &tipo, const QString &codigo) const {
    bool conhecido = false;
    for (const TArquivoLeiaute &a : m_perfil.Arquivos(tipo))
        conhecido = conhecido || a.Codigo == codigo;
    if (!conhecido)
        throw EZuvError(QStringLiteral("O arquivo \"%1\" não pertence à geração \"%2\" do exercício %3.")
                            .arg(codigo, tipo)
                            .arg(m_perfil.Exercicio));
}

bool TDmArqsBase::TemEscritor(const QString &tipo, const QString &codigo) const {
    // constFind leaves the table alone for an unknown type, where operator[] on a non-const hash
    // would insert an empty entry.
    auto it = m_escritores.constFind(tipo);
    return it != m_escritores.constEnd() && it->contains(codigo);
}

// Follows the profile's order, not the order of registration.
QStringList TDmArqsBase::ArquivosDisponiveis(const QString &Tipo) const {
    QStringList out;
    for (const TArquivoLeiaute &a : m_perfil.Arquivos(Tipo))
        if (TemEscritor(Tipo, a.Codigo))
            out << a.Item();
    return out;
}

void TDmArqsBase::RecriaLog() {
    CdsLog->Close();
    // The definitions are cleared first so that a repeated call yields the same seven columns
    // instead of adding them again.
    CdsLog->FieldDefs().clear();
    CdsLog->AddFieldDef(QStringLiteral("erro"), TFieldType::ftString, 20);
    CdsLog->AddFieldDef(QStringLiteral("descricao"), TFieldType::ftString, 200);
    CdsLog->AddFieldDef(QStringLiteral("tipo"), TFieldType::ftString, 1);
    CdsLog->AddFieldDef(QStringLiteral("Arquivo"), TFieldType::ftString, 30);
    CdsLog->AddFieldDef(QStringLiteral("linha"), TFieldType::ftInteger);
    CdsLog->AddFieldDef(QStringLiteral("problema"), TFieldType::ftMemo);
    CdsLog->AddFieldDef(QStringLiteral("solucao"), TFieldType::ftMemo);
    CdsLog->CreateDataSet();
}

void TDmArqsBase::RecriaGerando() {
    CdsGerando->Close();
    CdsGerando->FieldDefs().clear();
    CdsGerando->AddFieldDef(QStringLiteral("Icon"), TFieldType::ftInteger);
    CdsGerando->AddFieldDef(QStringLiteral("Nome"), TFieldType::ftString, 300);
    CdsGerando->AddFieldDef(QStringLiteral("Linhas"), TFieldType::ftString, 20);
    CdsGerando->AddFieldDef(QStringLiteral("Data"), TFieldType::ftDate);
    CdsGerando->AddFieldDef(QStringLiteral("Tamanho"), TFieldType::ftString, 20);
    CdsGerando->AddFieldDef(QStringLiteral("Status"), TFieldType::ftString, 30);
    CdsGerando->CreateDataSet();
}
