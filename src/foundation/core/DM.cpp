/*
 * Holds the program's database connections and shared queries, and builds on them the client
 * record, a store of named documents and the entities' journal locks. The constructor hooks a
 * handler to each connection, and that handler fills in the connection parameters from the
 * settings just before it opens; the payroll handler asks the accounting database first, so it
 * also depends on Conexao. The client record is read on first use, and its entity number then goes
 * into SQL filters, new document rows and the provider given to client datasets. A document found
 * on disk is checked, stored and renamed once the transaction commits. Locks are written per
 * entity inside one transaction.
 */
#include "foundation/core/DM.h"

#include "foundation/db/TransacaoEscopo.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/core/LogDB.h"
#include "foundation/db/CodificacaoTexto.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FSQuery.h"
#include "foundation/db/PoliticaChaves.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {

// Guards the four variables below. It is not recursive, so the stored callbacks are copied out
// under it and called after it is released; they may then use functions that take it again.
QMutex g_mutex;
TDM *g_instance = nullptr;
QString g_nomeProduto;
TDM::TFabricaVerificacoes g_fabricaVerificacoes;
std::function<void()> g_finalizar;

const QString kModuloTasmor = QStringLiteral("INTEGRACAO_TASMOR");

} // namespace

// ---------------------------------------------------------------------------------------------

QString TCadCli::FiltraDB(const QString &alias, const QString &tpfiltro) const {
    // With no entity number the filter is empty, so the same SQL also works on a database without
    // the DB column. Zero is a valid number and still gives a filter.
    if (m_db < 0)
        return {};
    // With m_db 7, alias "C" and tpfiltro "AND" the result is "  AND C.DB = 7 ". The spaces at
    // both ends let callers join it to other SQL without adding their own.
    QString r = QStringLiteral(" ");
    if (!tpfiltro.trimmed().isEmpty())
        r += QLatin1Char(' ') + tpfiltro + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        r += alias + QLatin1Char('.');
    r += QStringLiteral("DB = ") + QString::number(m_db) + QLatin1Char(' ');
    return r;
}

// m_carregado is set only on the last line, so a read that raises leaves a fresh object marked as
// not loaded. The text fields are cleared early, which is why LerCliente calls this on a new
// object and not on the one in use.
void TCadCli::Carregar(TFDConnection &conexao) {
    int script = 0;
    try {
        // MAX over an empty table gives a null, which toInt turns into 0, the same result as a
        // missing VERSAO.
        script = conexao.ExecSQLScalar(QStringLiteral("SELECT MAX(NROSCRIPT) FROM VERSAO")).toInt();
    } catch (const EDbError &) {
        script = 0; // an older database without VERSAO has no entity structure
    }
    int db = -1;
    FCidade.clear();
    FEstado.clear();
    FExercicio.clear();
    TFDQuery q(&conexao);
    q.SetSQL(QStringLiteral("SELECT * FROM CADCLI"));
    q.Open();
    // An empty CADCLI is not an error: the texts stay empty, DB stays -1 and the record still
    // counts as loaded, so it is not read again on each access.
    if (!q.IsEmpty()) {
        if (auto f = q.FindField(QStringLiteral("CID")))
            FCidade = f->AsString().trimmed();
        if (auto f = q.FindField(QStringLiteral("EST")))
            FEstado = f->AsString().trimmed();
        if (auto f = q.FindField(QStringLiteral("MEXER")))
            FExercicio = f->AsString().trimmed();
        // The comparison is strict: script 15343 leaves DB at -1 even if the column exists, and
        // 15344 is the first that reads it. A null DB also leaves -1.
        if (auto f = q.FindField(QStringLiteral("DB")); f && !f->IsNull() && script > ScriptEstruturaEntidade)
            db = f->AsInteger();
    }
    q.Close();
    m_db = db;
    m_carregado = true;
}

// ---------------------------------------------------------------------------------------------

TDM::TDM(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("DM"));
    bool primeiro = false;
    {
        // The first module alive becomes the program's instance. The lock covers both the test and
        // the assignment, so two modules built at once cannot both take the place.
        QMutexLocker lock(&g_mutex);
        if (!g_instance) {
            g_instance = this;
            primeiro = true;
        }
    }
    Conexao.SetName(QStringLiteral("Conexao"));
    ConexaoPCASP.SetName(QStringLiteral("ConexaoPCASP"));
    ConexaoAnt.SetName(QStringLiteral("ConexaoAnt"));
    ConexaoTasmor.SetName(QStringLiteral("ConexaoTasmor"));
    // The handlers capture this, which holds because the connections are members and end with the
    // module. Parameters are worked out at connect time, so a login or INI path set after
    // construction still counts.
    Conexao.AddBeforeConnect([this](TFDConnection &c) { ConexaoBeforeConnect(c); });
    Conexao.AddAfterConnect([this](TFDConnection &c) { ConexaoAfterConnect(c); });
    ConexaoPCASP.AddBeforeConnect([this](TFDConnection &c) { ConexaoPCASPBeforeConnect(c); });
    ConexaoAnt.AddBeforeConnect([this](TFDConnection &c) { ConexaoAntBeforeConnect(c); });
    ConexaoTasmor.AddBeforeConnect([this](TFDConnection &c) { ConexaoTasmorBeforeConnect(c); });

    struct Q {
        TFDQuery &q;
        const char *nome;
        const char *sql;
    };
    const Q queries[] = {
        {qrCliente, "qrCliente", "select * from cadcli"},
        {CdsCliente, "CdsCliente", "select * from cadcli"},
        {CdsAux, "CdsAux", ""},
        {qrAtualiza, "qrAtualiza", ""},
        {QRAUX, "QRAUX", ""},
        {SQL, "SQL", ""},
        {QCondia_tce, "QCondia_tce", ""},
        {qrLogo, "qrLogo", "select * from logo"},
    };
    // All eight queries are bound to Conexao and none is opened here. Those listed with no SQL
    // text receive theirs from the code that uses them.
    for (const Q &q : queries) {
        q.q.SetName(QString::fromLatin1(q.nome));
        q.q.SetConnection(&Conexao);
        q.q.SetSQL(QString::fromLatin1(q.sql));
    }
    CdsAux.SetCachedUpdates(true);
    QCondia_tce.SetCachedUpdates(true);
    // The next caller of the scratch query starts from a clean state.
    CdsAux.AddHandler(TDataSetEvent::AfterClose, [](TClientDataSet &ds) {
        ds.SetFiltered(false);
        ds.SetFilter(QString());
        ds.SetIndexFieldNames(QString());
    });

    // the program's key rule holds for every dataset, queries or not
    InstalarPoliticaChaves();
    // Only the program's instance binds the process-wide services to its connection.
    if (!primeiro)
        return;
    // From here on the settings are process-wide. The destructor must undo each of them, since
    // they point to this module's Conexao.
    TFSQueryFactory::SetConexaoQUVA(&Conexao);
    TfrmAppException::SetConexaoPrincipal(&Conexao);
    // The provider looks the module up at each call and does not capture this, so it cannot reach
    // a destroyed one. It answers with an invalid variant while the client record is unread and
    // Conexao is closed; otherwise CadCli() would open the database merely because a dataset asked
    // for the entity.
    TClientDataSet::SetEntityProvider([]() -> QVariant {
        TDM *dm = TDM::Instance();
        if (!dm || (!dm->ClienteLido() && !dm->Conexao.Connected()))
            return {};
        const int db = dm->CadCli().DB();
        return db >= 0 ? QVariant(db) : QVariant();
    });
}

TDM::~TDM() {
    bool era = false;
    {
        QMutexLocker lock(&g_mutex);
        // Only the registered instance withdraws the global services. A second module, which never
        // installed them, must leave the first one's in place.
        if (g_instance == this) {
            g_instance = nullptr;
            era = true;
        }
    }
    if (era) {
        TClientDataSet::SetEntityProvider({});
        TFSQueryFactory::SetConexaoQUVA(nullptr);
    }
    // Checked by address and not by era, so a main connection that has since been set to another
    // object is not cleared.
    if (TfrmAppException::ConexaoPrincipal() == &Conexao)
        TfrmAppException::SetConexaoPrincipal(nullptr);
    // Queries go before their connections; closing a connection commits.
    for (TFDQuery *q : {&qrCliente, &CdsCliente, &CdsAux, &qrAtualiza, &QRAUX, &SQL, &QCondia_tce, &qrLogo})
        q->Close();
    // Each close has its own try: a failure in one must not keep the others open, and an exception
    // leaving a destructor would end the program. Conexao goes last.
    for (TFDConnection *c : {&ConexaoTasmor, &ConexaoAnt, &ConexaoPCASP, &Conexao}) {
        try {
            c->Close();
        } catch (...) {
        }
    }
}

TDM *TDM::Instance() {
    // The lock protects the reading of the pointer, not the life of the object; whoever owns the
    // module must keep it alive while callers use the result.
    QMutexLocker lock(&g_mutex);
    return g_instance;
}

TDM &DM() {
    TDM *dm = TDM::Instance();
    if (!dm)
        throw EZuvError(QStringLiteral("O módulo de dados principal não foi criado."));
    return *dm;
}

QString TDM::CaminhoIni() const {
    return m_caminhoIni.isEmpty() ? TConfDb::GetCaminhoQUVAIni() : m_caminhoIni;
}

std::shared_ptr<IConfDb> TDM::ConfDb() const {
    // Asked for at each call with the current path and login, so nothing here holds on to settings
    // that a later SetCaminhoIni or setQUVA_Login replaces.
    return TConfDb::Create(CaminhoIni(), m_login);
}

// ---------------------------------------------------------------------------------------------
// Connection handlers

void TDM::ConexaoBeforeConnect(TFDConnection &c) {
    const auto conf = ConfDb();
    conf->GetConexaoQUVAAno(conf->Ano())->AplicarEm(c.Params());
}

// Runs at every connect, since the user context belongs to the attachment and a reconnection
// starts without it. A blank login sets no context; a longer one is cut to its first 30
// characters.
void TDM::ConexaoAfterConnect(TFDConnection &c) {
    TfrmAppException::Instalar();
    ObterLogDB(&c)->logLigado();
    if (!m_login.trimmed().isEmpty())
        c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('USUARIO', :LOGIN)"),
                  {{QStringLiteral("LOGIN"), m_login.trimmed().left(30)}});
}

void TDM::ConexaoPCASPBeforeConnect(TFDConnection &c) {
    const auto conf = ConfDb();
    const auto params = conf->GetConexaoPCASP();
    const QString arquivo = params->BaseDados();
    // Only a local file can be looked for; a server resolves its own paths.
    const bool local = params->Servidor().trimmed().isEmpty();
    if (local && (conf->PastaTabDef().trimmed().isEmpty() || !QFileInfo(arquivo).isFile())) {
        TDialogRequest r;
        r.Type = TMsgDlgType::mtError;
        r.Title = QStringLiteral("Erro na Base de Dados");
        r.Text = QStringLiteral("Base de Dados do PCASP (") + arquivo +
                 QStringLiteral(") não encontrada na pasta TABDEF!!! O Sistema será finalizado.");
        r.Buttons = mbOK;
        r.DefaultButton = mbOK;
        TDialogsFactory::Executar(r);
        // FinalizarAplicacao can return, because quitting an event loop only takes effect once
        // control goes back to it. The EAbort after it is what stops this connection from going
        // ahead with a file that was not found.
        FinalizarAplicacao();
        throw EAbort();
    }
    params->AplicarEm(c.Params());
}

void TDM::ConexaoAntBeforeConnect(TFDConnection &c) {
    const auto conf = ConfDb();
    // The same lookup as for the main connection, one exercise back: with 2024 in the settings
    // this opens the database of 2023.
    conf->GetConexaoQUVAAno(conf->Ano() - 1)->AplicarEm(c.Params());
}

void TDM::ConexaoTasmorBeforeConnect(TFDConnection &c) {
    const auto conf = ConfDb();
    QString servidor, base, portaTexto;
    // Stays in force when the integration settings name a database but no port.
    int porta = 3050;
    // The accounting database's integration settings come first.
    try {
        QVariantMap p{{QStringLiteral("MODULO"), kModuloTasmor}};
        QString sql = QStringLiteral("SELECT PARAMETRO, VALOR FROM CONFIG_QUVA WHERE MODULO = :MODULO");
        // CadCli() may itself have to read from Conexao, so it stands inside the try: a failure
        // there also falls back to the INI file. The DB condition is added only where the database
        // has entities.
        const int db = CadCli().DB();
        if (db >= 0) {
            sql += QStringLiteral(" AND DB = :DB");
            p.insert(QStringLiteral("DB"), db);
        }
        Conexao.ForEachRow(
            sql, p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &row) {
                // Names are compared trimmed and in upper case, values are only trimmed, and rows
                // with other names are ignored. If a name comes twice, the later row wins.
                const QString nome = row.value(0).toString().trimmed().toUpper();
                const QString valor = row.value(1).toString().trimmed();
                if (nome == QLatin1String("SERVIDOR"))
                    servidor = valor;
                else if (nome == QLatin1String("PORTA"))
                    portaTexto = valor;
                else if (nome == QLatin1String("BASEDADOS"))
                    base = valor;
            });
    } catch (const EZuvError &) {
        base.clear(); // no integration settings in this database: the INI file decides
    }
    // A port is checked only when a database name came with it; without one the INI file decides
    // and the stored port is not used.
    if (!base.isEmpty() && !portaTexto.isEmpty()) {
        // a port with letters is not read as some other port
        bool ok = false;
        porta = portaTexto.toInt(&ok, 10);
        // "3050" passes. "30x0" fails the conversion, while "0" and "70000" convert but fall
        // outside the range. All three stop the connection with a message that shows the text as
        // it was stored.
        if (!ok || porta < 1 || porta > 65535) {
            TDialogsFactory::Error(
                QStringLiteral("A porta \"%1\" da configuração de integração com o sistema de folha de pagamento "
                               "(Tasmor) não é válida: informe um número de 1 a 65535.")
                    .arg(portaTexto));
            throw EAbort();
        }
    }
    std::shared_ptr<IParamsConexaoFirebird> params;
    const auto ini = conf->GetConexaoTasmorIni();
    // A database name is what makes the stored settings count. They give server, port and database
    // only; the user and password still come from the INI section when there is one.
    if (!base.isEmpty()) {
        params = std::make_shared<TParamsConexaoFirebird>(servidor, porta, base,
                                                          ini ? ini->Usuario() : QStringLiteral("SYSDBA"),
                                                          ini ? ini->Senha() : QString(), conf->CharSet());
    } else {
        params = ini;
    }
    if (!params) {
        TDialogsFactory::Error(QStringLiteral(
            "A conexão com o banco de dados do sistema de folha de pagamento (Tasmor) não está configurada. "
            "Informe o servidor, a porta e a base de dados na configuração de integração ou na seção "
            "INTEGRACAO_Tasmor_7 do arquivo quva.ini."));
        throw EAbort();
    }
    params->AplicarEm(c.Params());
    // A local database named without its folder is the one beside the suite's own databases, not one
    // wherever the program happens to be started from.
    const QString nome = c.Params().Database.trimmed();
    // "FOLHA.FDB" counts as having no folder and is joined to PastaDados. "dados/FOLHA.FDB" and
    // "C:FOLHA.FDB" are left alone, the colon standing for a drive. With a server set the name is
    // untouched too, since the server resolves it. This must follow AplicarEm, which fills the
    // parameters read here.
    const bool semPasta = !nome.isEmpty() && !nome.contains(u'/') && !nome.contains(u'\\') && !nome.contains(u':');
    if (c.Params().Server.trimmed().isEmpty() && semPasta && !conf->PastaDados().trimmed().isEmpty())
        c.Params().Database = TConfDb::JuntarCaminho(conf->PastaDados(), nome);
}

// ---------------------------------------------------------------------------------------------

TCadCli &TDM::CadCli() {
    // The reference returned is to the member itself, so a later LerCliente changes what its
    // holder sees.
    if (!m_cadCli.Carregado())
        LerCliente();
    return m_cadCli;
}

void TDM::LerCliente() {
    // Read into a new object and assigned only when complete, so a failed read leaves the earlier
    // record whole.
    TCadCli novo;
    novo.Carregar(Conexao);
    m_cadCli = novo;
}

QStringList TDM::ElementosFolha() {
    return {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04"),
            QStringLiteral("05"), QStringLiteral("08"), QStringLiteral("11")};
}

QString TDM::getFiltroElementosFolha() {
    QStringList q;
    // The elements are fixed digits, so quoting them needs no escaping.
    for (const QString &e : ElementosFolha())
        q << QLatin1Char('\'') + e + QLatin1Char('\'');
    return q.join(QStringLiteral(", "));
}

QString TDM::NomeProduto() {
    QMutexLocker lock(&g_mutex);
    return g_nomeProduto.isEmpty() ? QStringLiteral("ZUV-GO") : g_nomeProduto;
}

void TDM::SetNomeProduto(const QString &nome) {
    QMutexLocker lock(&g_mutex);
    g_nomeProduto = nome;
}

void TDM::CaptionForm(QObject *form) {
    if (!form)
        return;
    // Set by property name, so this code needs no widget class: a widget changes its title, and
    // any other QObject just keeps the value as a dynamic property.
    form->setProperty("windowTitle",
                      NomeProduto() + QStringLiteral(" (") + VersaoExecutavel() + QLatin1Char(')'));
}

void TDM::SetFabricaVerificacoesCadastro(TFabricaVerificacoes fabrica) {
    QMutexLocker lock(&g_mutex);
    g_fabricaVerificacoes = std::move(fabrica);
}

std::shared_ptr<IVerificacoesCadastro> TDM::clVerificacoesCadastro() {
    // Once made, the validator is kept for the life of this module, so a factory registered later
    // has no effect on it.
    if (m_verificacoes)
        return m_verificacoes;
    TFabricaVerificacoes fabrica;
    {
        // The factory is copied under the lock and called outside it. It receives this module and
        // may call functions such as NomeProduto, which would otherwise wait forever for the same
        // mutex.
        QMutexLocker lock(&g_mutex);
        fabrica = g_fabricaVerificacoes;
    }
    if (!fabrica)
        throw EZuvError(QStringLiteral("O validador dos dados de cadastro não está disponível."));
    auto v = fabrica(*this); // an exception leaves nothing kept
    m_verificacoes = std::move(v);
    return m_verificacoes;
}

void TDM::SetFinalizarAplicacao(std::function<void()> fn) {
    QMutexLocker lock(&g_mutex);
    g_finalizar = std::move(fn);
}

void TDM::FinalizarAplicacao() {
    std::function<void()> fn;
    {
        QMutexLocker lock(&g_mutex);
        fn = g_finalizar;
    }
    if (fn) {
        fn();
        return;
    }
    // With an application object this only asks the event loop to end and then returns to the
    // caller. Without one there is no loop to stop, so the process ends here.
    if (QCoreApplication::instance())
        QCoreApplication::exit(1);
    else
        std::exit(1);
}

// ---------------------------------------------------------------------------------------------
// Documents

QString TDM::NomeDocumento(const QString &arquivo) {
    QString s = arquivo.trimmed();
    // Both separators are accepted whatever the platform, and the last of either kind counts.
    // "C:\dados\tabela.xml" gives "TABELA.XML". A path ending in a separator gives an empty name,
    // which is refused further on.
    const int barra = int(std::max(s.lastIndexOf('/'), s.lastIndexOf('\\')));
    if (barra >= 0)
        s = s.mid(barra + 1);
    return s.toUpper();
}

namespace {
// XMLFORFILES.NOMEARQUIVO holds up to 100 characters of the database's WIN1252: a longer name, a blank
// one (which one back end would bind as null) or one with a character WIN1252 lacks is of no stored
// document.
constexpr int kTamanhoNomeDocumento = 100;
bool NomeDocumentoCabe(const QString &nome) {
    // Lets lookups and deletion answer "not stored" without a query. GravarDocumento makes the
    // same checks but raises, because there a document would be lost. A name of exactly 100
    // characters fits.
    if (nome.isEmpty() || nome.size() > kTamanhoNomeDocumento)
        return false;
    try {
        TCodificacaoTexto(TCodificacaoTexto::TConjunto::Win1252).Codifica(nome);
    } catch (const EDbError &) {
        return false;
    }
    return true;
}
} // namespace

TFDConnection &TDM::ConexaoDocumentos(bool baseAnterior) {
    return baseAnterior ? ConexaoAnt : Conexao;
}

void TDM::GravarDocumento(const QString &nome, const QByteArray &dados, bool baseAnterior) {
    if (nome.isEmpty())
        throw EZuvError(QStringLiteral("O nome do documento não foi informado."));
    if (nome.size() > kTamanhoNomeDocumento)
        throw EZuvError(QStringLiteral("O nome do documento tem mais de %1 caracteres: \"%2...\".")
                            .arg(kTamanhoNomeDocumento)
                            .arg(nome.left(kTamanhoNomeDocumento)));
    // names the character the database's WIN1252 lacks
    TCodificacaoTexto(TCodificacaoTexto::TConjunto::Win1252).Codifica(nome);
    TFDConnection &c = ConexaoDocumentos(baseAnterior);
    // The update and the insert that may follow share one transaction. Stored names are matched
    // exactly, so callers pass them through NomeDocumento first.
    TTransacaoEscopo tx(c);
    const QVariantMap p{{QStringLiteral("NOME"), nome}, {QStringLiteral("ARQUIVO"), dados}};
    const long long n = c.ExecSQL(
        QStringLiteral("UPDATE XMLFORFILES SET ARQUIVO = :ARQUIVO, DATAHORA = CURRENT_TIMESTAMP "
                       "WHERE NOMEARQUIVO = :NOME"),
        p);
    // No row changed means the document is new. Updating first lets an existing document keep its
    // key and DB value; a new key is drawn only when a row is really inserted.
    if (n == 0) {
        // the entity of the database the row goes into
        const QVariant db = baseAnterior ? c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI"))
                                         : QVariant(CadCli().DB());
        const QVariant pk = c.ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK"));
        c.ExecSQL(QStringLiteral("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DATAHORA) "
                                 "VALUES (:DB, :PK, :NOME, :ARQUIVO, CURRENT_TIMESTAMP)"),
                  {{QStringLiteral("DB"), db},
                   {QStringLiteral("PK"), pk},
                   {QStringLiteral("NOME"), nome},
                   {QStringLiteral("ARQUIVO"), dados}});
    }
    tx.Commit();
}

void TDM::ImportarArquivoDisco(const QString &arquivo, bool baseAnterior, const TDefeitoDocumento &defeito,
                               bool avisaRecusa) {
    const QFileInfo fi(arquivo);
    // No file on disk is the ordinary case: nothing is imported and the caller goes on with what
    // the database holds. A file that exists but cannot be opened raises instead.
    if (arquivo.trimmed().isEmpty() || !fi.isFile())
        return;
    QFile f(fi.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(fi.absoluteFilePath()));
    const QByteArray dados = f.readAll();
    // Closed before the rename, which Windows refuses while the file is open.
    f.close();
    // Every stored document is read back as a data packet: a file that is none (another program's,
    // a copy cut short) or not the caller's would put itself in the place of the stored document,
    // which could then no longer be read. It is left where it is, under its own name.
    QString motivo;
    {
        // A throwaway dataset takes the trial load, so the caller's own is not touched by a bad
        // file. The caller's check runs only after the packet has loaded, and an exception from
        // either one becomes the reason for refusal.
        TClientDataSet prova;
        prova.SetInterposerRules(false);
        try {
            prova.LoadFromXml(dados);
            if (defeito)
                motivo = defeito(prova);
        } catch (const std::exception &e) {
            const auto *z = dynamic_cast<const EZuvError *>(&e);
            motivo = z ? z->Message() : QString::fromUtf8(e.what());
            // An empty motivo means "accepted" below, so an exception without a message must be
            // given a text or the bad file would be stored.
            if (motivo.isEmpty())
                motivo = QStringLiteral("o conteúdo não é um documento de dados");
        }
    }
    // The refusal returns before anything is written. XML_DB_EXISTE asks for the warning and
    // LOAD_XML_DB does not, so calling the two in turn warns once.
    if (!motivo.isEmpty()) {
        if (avisaRecusa)
            TDialogsFactory::Warning(
                QStringLiteral("O arquivo \"%1\" não contém um documento de dados válido e não foi "
                               "importado; os dados guardados no banco de dados foram mantidos.\r\n%2\r\n"
                               "Retire o arquivo da pasta ou substitua-o por um arquivo correto.")
                    .arg(QDir::toNativeSeparators(fi.absoluteFilePath()), motivo));
        return;
    }
    GravarDocumento(NomeDocumento(fi.fileName()), dados, baseAnterior);
    // inside a caller's transaction the file is renamed only once the document is really stored
    ConexaoDocumentos(baseAnterior).WhenCommitted([caminho = fi.absoluteFilePath()] { MarcarImportado(caminho); });
}

void TDM::MarcarImportado(const QString &arquivo) {
    // The file stays in its own folder under the new name, so it is imported only once.
    const QFileInfo fi(arquivo);
    const QString destino = fi.absoluteDir().filePath(QStringLiteral("_IMPORTADO_") + fi.fileName());
    // QFile::rename does not overwrite, so the copy left by an earlier import of the same name has
    // to go first. "tabela.xml" becomes "_IMPORTADO_tabela.xml" beside it.
    if (QFileInfo::exists(destino))
        QFile::remove(destino);
    if (!QFile::rename(fi.absoluteFilePath(), destino))
        throw EInOutError(
            QStringLiteral(
                "O arquivo %1 foi gravado no banco de dados, mas não foi possível renomeá-lo para %2.")
                .arg(fi.absoluteFilePath(), destino));
}

bool TDM::XML_DB_EXISTE(const QString &arquivo, bool baseAnterior, const TDefeitoDocumento &defeito) {
    // This question has side effects: a valid file on disk is stored and renamed before the count,
    // so a document that so far existed only as a file is already found.
    ImportarArquivoDisco(arquivo, baseAnterior, defeito, true);
    if (!NomeDocumentoCabe(NomeDocumento(arquivo)))
        return false;
    const QVariant n =
        ConexaoDocumentos(baseAnterior)
            .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = :NOME"),
                           {{QStringLiteral("NOME"), NomeDocumento(arquivo)}});
    return n.toLongLong() > 0;
}

void TDM::LOAD_XML_DB(TClientDataSet &cds, const QString &arquivo, bool baseAnterior,
                      const TDefeitoDocumento &defeito) {
    // the callers look for the document first, which told the user of a file it refused
    ImportarArquivoDisco(arquivo, baseAnterior, defeito, false);
    if (!NomeDocumentoCabe(NomeDocumento(arquivo)))
        return;
    // Kept apart from dados because a stored row may hold no bytes. That row still counts as found
    // and goes on to LoadFromXml, while a missing row leaves the caller's dataset as it was.
    bool achou = false;
    QByteArray dados;
    ConexaoDocumentos(baseAnterior)
        .ForEachRow(
            QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = :NOME"),
            {{QStringLiteral("NOME"), NomeDocumento(arquivo)}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &row) {
                // Only the first row is used; any further ones are passed over.
                if (achou)
                    return;
                achou = true;
                dados = row.value(0).toByteArray();
            });
    if (!achou)
        return;
    // Closed only now that a document is in hand, so a dataset already open survives a lookup that
    // finds nothing.
    if (cds.Active())
        cds.Close();
    cds.LoadFromXml(dados);
}

bool TDM::SAVE_XML_DB(TClientDataSet &cds, const QString &arquivo, bool mostraMsg) {
    bool ok = true;
    try {
        // Stored in the current exercise's database. Building the packet is inside the try too, so
        // a failure there is also reported as false. With mostraMsg off, the return value is the
        // caller's only sign of it.
        GravarDocumento(NomeDocumento(arquivo), cds.SaveToXml());
    } catch (const std::exception &) {
        ok = false;
    }
    if (mostraMsg) {
        if (ok)
            TDialogsFactory::Info(QStringLiteral("Dados Salvos com Sucesso!"));
        else
            TDialogsFactory::Error(QStringLiteral("Erro ao salvar os dados!"));
    }
    return ok;
}

bool TDM::XML_DB_DELETE(const QString &arquivo) {
    if (!NomeDocumentoCabe(NomeDocumento(arquivo)))
        return true; // no document has that name
    try {
        // Deleting a document that is not there also answers true; false means the statement
        // failed. Only the current exercise's database is touched.
        Conexao.ExecSQL(QStringLiteral("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = :NOME"),
                        {{QStringLiteral("NOME"), NomeDocumento(arquivo)}});
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Journal locks

QList<int> TDM::Entidades(const QString &empresa) {
    QList<int> out;
    // "1, 2" gives 1 and 2, as blanks around a code are trimmed. Empty parts are kept by the
    // split, so "", "1,,2" and "1," all raise rather than being read as fewer entities. Repeated
    // codes stay repeated.
    const QStringList partes = empresa.split(QLatin1Char(','));
    for (const QString &p : partes) {
        bool ok = false;
        const int e = p.trimmed().toInt(&ok);
        if (!ok) {
            throw EZuvError(
                QStringLiteral("Entidade inválida: '%1'. Informe o código da entidade ou uma lista de "
                               "códigos separados por vírgula.")
                    .arg(empresa.trimmed()));
        }
        out << e;
    }
    return out;
}

QString TDM::ColunaTrava(const QString &tipo) {
    // Column names cannot be bound as parameters, so they are put into the SQL text; taking them
    // from these two literals keeps the caller's text out of it. An unknown type gives an empty
    // name, on which the callers do nothing.
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("TDO"))
        return QStringLiteral("TRAVADIARIO");
    if (t == QLatin1String("TRA"))
        return QStringLiteral("TRAVA");
    return {};
}

void TDM::GravarTravaEntidade(const QString &tipo, const QString &empresa, const QString &data) {
    const QString coluna = ColunaTrava(tipo);
    if (coluna.isEmpty() || data.trimmed().isEmpty())
        return;
    // The whole list and the date are read before the transaction opens, so one bad code among
    // several raises with no entity changed.
    const QList<int> entidades = Entidades(empresa);
    const QDate nova = StrToDate(data);
    // The entities' locks are written as one, and the stored date is compared by the statement itself,
    // so a later lock another desk wrote meanwhile is never moved back. An empty lock counts as the
    // earliest date.
    TTransacaoEscopo tx(Conexao);
    // If the stored lock is 31/03 and the new date 28/02 of the same year, the condition matches
    // no row and 31/03 stays. An unknown entity matches none either and is no error.
    for (int e : entidades)
        Conexao.ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET %1 = :DATA WHERE EMPRESA = :EMPRESA AND "
                                       "(%1 IS NULL OR %1 <= :DATA)")
                            .arg(coluna),
                        {{QStringLiteral("DATA"), nova}, {QStringLiteral("EMPRESA"), e}});
    tx.Commit();
}

void TDM::LiberarTravaEntidade(const QString &tipo, const QString &empresa) {
    const QString coluna = ColunaTrava(tipo);
    if (coluna.isEmpty())
        return;
    const QList<int> entidades = Entidades(empresa);
    TTransacaoEscopo tx(Conexao);
    // Unlike the writing of a lock, this clears it whatever its date. Rows already without a lock
    // are not rewritten.
    for (int e : entidades)
        Conexao.ExecSQL(
            QStringLiteral("UPDATE TABEMPRESA SET %1 = NULL WHERE EMPRESA = :EMPRESA AND %1 IS NOT NULL")
                .arg(coluna),
            {{QStringLiteral("EMPRESA"), e}});
    tx.Commit();
}

TTravaEntidadeLiberada::TTravaEntidadeLiberada(TDM &dm, const QString &tipo, const QString &empresa)
    : m_dm(dm), m_tipo(tipo) {
    const QString coluna = TDM::ColunaTrava(tipo);
    // An unknown type leaves m_datas empty, so the restoration later has nothing to write.
    if (coluna.isEmpty())
        return;
    const QList<int> entidades = TDM::Entidades(empresa);
    // the dates read and the locks lifted in one transaction: a lock written in between is not lost
    TTransacaoEscopo tx(dm.Conexao);
    for (int e : entidades) {
        const QVariant data = dm.Conexao.ExecSQLScalar(
            QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = :EMPRESA").arg(coluna),
            {{QStringLiteral("EMPRESA"), e}});
        // An entity that had no lock is not recorded and therefore stays unlocked afterwards. The
        // dates must be collected before the release below, which erases them.
        if (!data.isNull())
            m_datas.append({e, data.toDate()});
    }
    dm.LiberarTravaEntidade(tipo, empresa);
    tx.Commit();
}

TTravaEntidadeLiberada::~TTravaEntidadeLiberada() {
    try {
        // A destructor may run while another exception is on its way, and a second one would end
        // the program, so errors stop here. A caller who needs to know of a failure must call
        // Restaura itself.
        Restaura();
    } catch (...) {
        // the database cannot be reached: nothing more can be done from here
    }
}

void TTravaEntidadeLiberada::Restaura() {
    // The flag is set only after a successful write, so if an explicit call fails the destructor
    // tries once more.
    if (m_restaurada)
        return;
    // Can be run twice without harm: writing the same date again changes nothing, and a later lock
    // set meanwhile is kept by the condition in GravarTravaEntidade. All entities go in one
    // transaction, so they are restored together.
    auto grava = [&] {
        TTransacaoEscopo tx(m_dm.Conexao);
        // In Qt's pattern the month is "MM", since "mm" means minutes. The text has to be in the
        // day-first form that GravarTravaEntidade reads back with StrToDate.
        for (const auto &[e, data] : m_datas)
            m_dm.GravarTravaEntidade(m_tipo, QString::number(e), data.toString(QStringLiteral("dd/MM/yyyy")));
        tx.Commit();
    };
    try {
        grava();
    } catch (const EDbError &e) {
        // a lost attachment took the transaction with it; the next one reconnects (unless a caller's
        // transaction is still open, which only its owner can end)
        if (!e.IsConnectionLost() || m_dm.Conexao.InTransaction())
            throw;
        // The single retry. If it fails as well, the error goes to the caller and the locks still
        // count as not restored.
        grava();
    }
    m_restaurada = true;
}

void GravarTravaEntidade(const QString &tipo, const QString &empresa, const QString &data) {
    // DM() raises when no module exists, so nothing is silently skipped.
    DM().GravarTravaEntidade(tipo, empresa, data);
}

void LiberarTravaEntidade(const QString &tipo, const QString &empresa) {
    DM().LiberarTravaEntidade(tipo, empresa);
}
