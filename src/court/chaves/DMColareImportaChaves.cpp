/*
 * Carries the court's ids, send flags and send dates of biddings, contracts and amendments from
 * the previous exercise's database into the current one. Grupos() describes six groups as data,
 * each with two queries, a match key and a list layout. Listar pairs both databases in memory by
 * that key, CarregarListas fills the datasets, Marcados copies out the marked rows and Importar
 * writes them in one transaction. These jobs run on a TTrabalhoChaves made beforehand by
 * PrepararTrabalho and open their own connections, so Listar, Importar and Validar touch neither
 * the datasets nor the options. Validar is a separate pass that only fills blank columns.
 */
#include "court/chaves/DMColareImportaChaves.h"

#include "foundation/core/LogDB.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/utils/Utils.h"
#include "model/DMConexoes.h"
#include "model/DMSessao.h"
#include "model/Repositorios.h"
#include "platform/Errors.h"

#include <QDate>
#include <QHash>
#include <QThread>

namespace {

const QString kBr = QStringLiteral("\r\n");
const QString kCabecalhoLog = QStringLiteral("---[ Campo(s) Alterado(s) ]---");
// The term an amendment row of a contract's termination carries.
const QString kTermoRescisao = QStringLiteral("00000/00");

// ---------------------------------------------------------------- the groups as data

enum class TTipo { Licitacao, Contrato, Aditivo };

// Where a list field takes its value from.
enum class TOrigem {
    // Importar and Situacao are computed by comparing the two ids; Coluna is copied from the
    // current database's row; the remaining ones hold the id, flag and date of each side.
    Importar,
    Situacao,
    Coluna,
    IdAnterior,
    FlagAnterior,
    DataAnterior,
    IdAtual,
    FlagAtual,
    DataAtual
};

// For a Coluna field Nome is also the name looked up in the query result, so it must match the
// SELECT list. Tamanho is the longest text kept, and ListarGrupo cuts to it; it is 0 for integers
// and dates.
struct TCampoLista {
    const char *Nome;
    TFieldType Tipo;
    int Tamanho;
    TOrigem Origem;
};

constexpr TFieldType S = TFieldType::ftString, I = TFieldType::ftInteger, D = TFieldType::ftDate;

// The order of Campos is the layout of a row everywhere: ListarGrupo builds its vectors in that
// order, CarregarListas writes them by field position and ImportarLinha finds values by index.
// Inserting or moving a field here is enough, as long as no code keeps a fixed position.
struct TDefTipo {
    std::vector<TCampoLista> Campos;
    const char *Tabela;
    const char *ColunaId, *ColunaFlag;     // written, and their labels in the audit text
    std::vector<const char *> ChaveTabela; // list fields that name the row in the table (after DB)
};

// The layouts are built once and handed out by reference for the life of the program. Each one
// must hold both the previous and the current id, flag and date, because ImportarLinha reads all
// six.
const TDefTipo &DefTipo(TTipo t) {
    using O = TOrigem;
    // NUMLIC names the row to update in the current database, but the two years are paired by
    // entity, process and modality, so the number does not have to be the same in both.
    static const TDefTipo licitacao{{{"IMPORTAR", S, 1, O::Importar},
                                     {"SITUACAO", S, 100, O::Situacao},
                                     {"EMPRESA", I, 0, O::Coluna},
                                     {"NUMLIC", I, 0, O::Coluna},
                                     {"PROCLIC", S, 9, O::Coluna},
                                     {"DESCMODLEI", S, 100, O::Coluna},
                                     {"DTENVIOTCEANTERIOR", D, 0, O::DataAnterior},
                                     {"ENVIOTCEANTERIOR", S, 2, O::FlagAnterior},
                                     {"CODTCEANTERIOR", S, 60, O::IdAnterior},
                                     {"CODTCEATUAL", S, 60, O::IdAtual},
                                     {"ENVIOTCEATUAL", S, 2, O::FlagAtual},
                                     {"DTENVIOTCEATUAL", D, 0, O::DataAtual},
                                     {"DISCR", S, 1024, O::Coluna}},
                                    "CADLIC",
                                    "CODTCE",
                                    "ENVIOTCE",
                                    {"NUMLIC"}};
    // The id is an integer here and text in the other two layouts, and the flag column is
    // ENVIOU_TCE instead of ENVIOTCE. The date column has the same name in the three tables, which
    // is why it is not part of the definition.
    static const TDefTipo contrato{{{"IMPORTAR", S, 1, O::Importar},
                                    {"SITUACAO", S, 100, O::Situacao},
                                    {"CODIGO", S, 7, O::Coluna},
                                    {"NUMLIC", I, 0, O::Coluna},
                                    {"PROCLIC", S, 9, O::Coluna},
                                    {"DTENVIOTCEANTERIOR", D, 0, O::DataAnterior},
                                    {"ENVIOUTCEANTERIOR", S, 1, O::FlagAnterior},
                                    {"SEQTCEANTERIOR", I, 0, O::IdAnterior},
                                    {"SEQTCEATUAL", I, 0, O::IdAtual},
                                    {"ENVIOUTCEATUAL", S, 1, O::FlagAtual},
                                    {"DTENVIOTCEATUAL", D, 0, O::DataAtual},
                                    {"OBJETO", S, 60, O::Coluna}},
                                   "CONTRATOS",
                                   "SEQTCE",
                                   "ENVIOU_TCE",
                                   {"CODIGO"}};
    // An amendment is named by contract, term and date together, so all three must stay in the
    // list: ImportarLinha builds its WHERE from them.
    static const TDefTipo aditivo{{{"IMPORTAR", S, 1, O::Importar},
                                   {"SITUACAO", S, 100, O::Situacao},
                                   {"CONTRATO", S, 7, O::Coluna},
                                   {"TERMO", S, 8, O::Coluna},
                                   {"DTLAN", D, 0, O::Coluna},
                                   {"DTENVIOTCEANTERIOR", D, 0, O::DataAnterior},
                                   {"ENVIOUTCEANTERIOR", S, 1, O::FlagAnterior},
                                   {"CODTCEANTERIOR", S, 60, O::IdAnterior},
                                   {"CODTCEATUAL", S, 60, O::IdAtual},
                                   {"ENVIOUTCEATUAL", S, 1, O::FlagAtual},
                                   {"DTENVIOTCEATUAL", D, 0, O::DataAtual},
                                   {"OBJETO", S, 60, O::Coluna}},
                                  "CONTRATOSADITAMENTO",
                                  "CODTCE",
                                  "ENVIOU_TCE",
                                  {"CONTRATO", "TERMO", "DTLAN"}};
    switch (t) {
    case TTipo::Licitacao:
        return licitacao;
    case TTipo::Contrato:
        return contrato;
    case TTipo::Aditivo:
        break;
    }
    return aditivo;
}

// Gives -1 when the layout has no such origin. QVector::value turns that into an invalid QVariant,
// but the direct indexing of Campos in ImportarLinha needs a real position.
int IndiceOrigem(const TDefTipo &d, TOrigem o) {
    for (int i = 0; i < int(d.Campos.size()); ++i)
        if (d.Campos[i].Origem == o)
            return i;
    return -1;
}

// Gives -1 for a name the layout lacks, so asking a bidding row for CONTRATO yields an empty value
// instead of failing.
int IndiceCampo(const TDefTipo &d, const char *nome) {
    for (int i = 0; i < int(d.Campos.size()); ++i)
        if (qstrcmp(d.Campos[i].Nome, nome) == 0)
            return i;
    return -1;
}

// Each query selects the identifying columns under their list names and the keys as ID, FLAG and
// DTENVIO; %1 is the condition on the entities the user may see.
const QString kSelLicitacao = QStringLiteral(
    "SELECT L.EMPRESA, L.NUMLIC, L.PROCLIC, COALESCE(M.DESCMODLEI, '') AS DESCMODLEI, L.DISCR, "
    "L.CODTCE AS ID, L.ENVIOTCE AS FLAG, CAST(L.DTENVIO_TCE AS DATE) AS DTENVIO "
    "FROM CADLIC L LEFT JOIN MODLIC M ON M.CODMOD = L.CODMOD WHERE L.DB = :DB AND %1 AND ");
// The order also decides between duplicates: ListarGrupo keeps the first previous row of a match
// key, so for the same entity, process and modality the lowest NUMLIC wins.
const QString kOrdLicitacao = QStringLiteral(" ORDER BY L.EMPRESA, L.PROCLIC, L.NUMLIC");
// A null CARONA counts as 'N', so such rows stay in the lists.
const QString kCarona = QStringLiteral("UPPER(COALESCE(L.CARONA, 'N')) = 'N'");
// A bidding without a modality gives an empty text. A null here would make NOT IN yield null, and
// the row would drop out of the first group.
const QString kModalidade = QStringLiteral("UPPER(TRIM(COALESCE(M.DESCMODLEI, '')))");

// The contract reaches its bidding through CADLICITACAO by inner joins, so a contract without that
// link is not listed.
const QString kSelContrato =
    QStringLiteral("SELECT C.CODIGO, L.NUMLIC, L.PROCLIC, C.OBJETO, C.SEQTCE AS ID, C.ENVIOU_TCE AS FLAG, "
                   "CAST(C.DTENVIO_TCE AS DATE) AS DTENVIO FROM CONTRATOS C "
                   "JOIN CADLICITACAO CL ON CL.NLICITACAO = C.NUMLIC AND CL.DB = C.DB "
                   "JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC AND L.DB = CL.DB WHERE C.DB = :DB AND %1 AND ");
const QString kOrdContrato = QStringLiteral(" ORDER BY C.CODIGO");

// Joins only the contract, which supplies OBJETO and the entity; the bidding is not needed for the
// row itself.
const QString kSelAditivo =
    QStringLiteral("SELECT A.CONTRATO, A.TERMO, A.DTLAN, C.OBJETO, A.CODTCE AS ID, A.ENVIOU_TCE AS FLAG, "
                   "CAST(A.DTENVIO_TCE AS DATE) AS DTENVIO FROM CONTRATOSADITAMENTO A "
                   "JOIN CONTRATOS C ON C.CODIGO = A.CONTRATO AND C.DB = A.DB WHERE A.DB = :DB AND %1 AND ");
const QString kOrdAditivo = QStringLiteral(" ORDER BY A.CONTRATO, A.DTLAN, A.TERMO");
// The term's year (its 7th and 8th characters) and the contract's year; null when not digits.
const QString kAnoTermo = QStringLiteral("(CASE WHEN SUBSTRING(A.TERMO FROM 7 FOR 2) SIMILAR TO '[0-9]+' "
                                         "THEN CAST(SUBSTRING(A.TERMO FROM 7 FOR 2) AS INTEGER) END)");
const QString kAnoContrato = QStringLiteral("(") + SqlInteiroDoTexto(QStringLiteral("C.ANO")) + QStringLiteral(")");
// Asks whether the contract is linked to a bidding without joining it, so an amendment is never
// repeated when several links exist.
const QString kProcessoLigado = QStringLiteral(
    "EXISTS (SELECT 1 FROM CADLICITACAO CL JOIN CADLIC L ON L.NUMLIC = CL.NUMLIC AND L.DB = CL.DB "
    "WHERE CL.NLICITACAO = C.NUMLIC AND CL.DB = C.DB)");

// One group of the screen. Grupo is also the index into the arrays of lists, marks and choices,
// and Tipo selects the row layout and the table written.
struct TDefGrupo {
    TGrupoChaves Grupo;
    TTipo Tipo;
    const char *Lista;
    // Both texts still hold the %1 of their SELECT. In Grupos() each .arg() binds only to the
    // literal just before it, so the entity placeholder survives until ListarGrupo fills it in;
    // calling .arg() on the whole sum would replace it too early.
    QString SqlAtual, SqlAnterior;
    QStringList Chave; // the match key
    const char *Mensagem;
};

// The table that drives construction, listing, loading and import. A new group needs an entry
// here, a case in Lista() and a place in the arrays indexed by TGrupoChaves.
const std::vector<TDefGrupo> &Grupos() {
    static const QStringList chaveLic = {"EMPRESA", "PROCLIC", "DESCMODLEI"};
    static const QStringList chaveAdt = {"CONTRATO", "TERMO", "DTLAN"};
    // Used for both databases: this group lists only biddings that already have an id in the
    // current year as well, while the first phase and the exemptions also take rows whose current
    // id is null.
    static const QString fase2 =
        QStringLiteral("L.CODTCE IS NOT NULL AND L.ENVIOTCE IN ('L2', 'I', 'A', 'C', 'CI') AND ") + kCarona;
    static const QString termo = QStringLiteral("'") + kTermoRescisao + QStringLiteral("'");
    // In the amendment group, term 00012/19 of a 2020 contract needs a linked bidding, the same
    // term of a 2018 contract is taken without one, and term 00003/18 is taken only when its
    // closing date is 2019-01-01 or later. The termination term 00000/00 is left to the last
    // group.
    static const std::vector<TDefGrupo> g{
        {TGrupoChaves::LicitacaoFase1, TTipo::Licitacao, "mtLicitacaoFase1",
         kSelLicitacao +
             QStringLiteral("((L.CODTCE IS NULL AND %1 NOT IN ('DISPENSA', 'INEXIGIBILIDADE')) OR "
                            "(L.CODTCE IS NOT NULL AND L.ENVIOTCE = 'L1' AND %2))")
                 .arg(kModalidade, kCarona) +
             kOrdLicitacao,
         kSelLicitacao + QStringLiteral("L.CODTCE IS NOT NULL AND L.ENVIOTCE = 'L1' AND ") + kCarona +
             kOrdLicitacao,
         chaveLic, "Importanto Licitação Fase 1..."},
        {TGrupoChaves::LicitacaoFase2, TTipo::Licitacao, "mtLicitacaoFase2",
         kSelLicitacao + fase2 + kOrdLicitacao, kSelLicitacao + fase2 + kOrdLicitacao, chaveLic,
         "Importanto Licitação Fase 2..."},
        {TGrupoChaves::Dispensa, TTipo::Licitacao, "mtDispensa",
         kSelLicitacao +
             QStringLiteral("((L.CODTCE IS NULL AND %1 IN ('DISPENSA', 'INEXIGIBILIDADE')) OR "
                            "(L.CODTCE IS NOT NULL AND L.ENVIOTCE = 'DI' AND %2))")
                 .arg(kModalidade, kCarona) +
             kOrdLicitacao,
         kSelLicitacao + QStringLiteral("L.CODTCE IS NOT NULL AND L.ENVIOTCE = 'DI' AND ") + kCarona +
             kOrdLicitacao,
         chaveLic, "Importanto Dispensas..."},
        {TGrupoChaves::ContratoInicial,
         TTipo::Contrato,
         "mtContratoInicial",
         kSelContrato + QStringLiteral("(C.SEQTCE IS NULL OR C.ENVIOU_TCE IN ('I', 'CI', 'C'))") +
             kOrdContrato,
         kSelContrato + QStringLiteral("C.SEQTCE IS NOT NULL AND C.ENVIOU_TCE IN ('I', 'CI', 'C')") +
             kOrdContrato,
         {"CODIGO"},
         "Importanto Contrato Inicial..."},
        {TGrupoChaves::ContratoAditivo, TTipo::Aditivo, "mtContratoAditivo",
         kSelAditivo +
             QStringLiteral("A.TERMO <> %1 AND ((%2 >= 19 AND %3 >= 2019 AND %4) OR (%2 >= 19 AND %3 < 2019) "
                            "OR (%2 < 19 AND A.DATAENCERRAMENTO >= DATE '2019-01-01'))")
                 .arg(termo, kAnoTermo, kAnoContrato, kProcessoLigado) +
             kOrdAditivo,
         kSelAditivo + QStringLiteral("A.TERMO <> %1 AND A.CODTCE IS NOT NULL").arg(termo) + kOrdAditivo,
         chaveAdt, "Importanto Contrato Aditivo..."},
        {TGrupoChaves::ContratoRescisao, TTipo::Aditivo, "mtContratoRescisao",
         kSelAditivo +
             QStringLiteral(
                 "A.TERMO = %1 AND UPPER(TRIM(CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR 100) AS "
                 "VARCHAR(100)))) = 'ANULADO' AND C.TIPOANU = '2' AND C.DTANULA >= DATE '2019-01-01' "
                 "AND ((C.SEQTCE IS NOT NULL AND UPPER(TRIM(C.ENVIOU_TCE)) = 'I') OR "
                 "(C.SEQTCE IS NULL AND C.ENVIOU_TCE IS NULL AND %2 < 2019))")
                 .arg(termo, kAnoContrato) +
             kOrdAditivo,
         kSelAditivo +
             QStringLiteral("A.TERMO = %1 AND C.DTANULA IS NOT NULL AND C.TIPOANU = '2' AND "
                            "A.CODTCE IS NOT NULL")
                 .arg(termo) +
             kOrdAditivo,
         chaveAdt, "Importanto Contrato Rescisão..."},
    };
    return g;
}

// ---------------------------------------------------------------- values

QString Texto(const QVariant &v) {
    // Null becomes an empty text, so two missing ids compare as equal.
    if (v.isNull())
        return {};
    // Dates get one fixed form, such as 2019-03-05, because this text is used to match and compare
    // values, not to show them.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

// Zero is not blank; callers that treat 0 as no id test for it themselves.
bool EmBranco(const QVariant &v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// A send flag: its trimmed text (CHAR columns come back padded), null when blank.
QVariant Flag(const QVariant &v) {
    return EmBranco(v) ? QVariant() : QVariant(v.toString().trimmed());
}

// A send date: null when missing or the zero date.
QVariant Data(const QVariant &v) {
    if (v.isNull())
        return {};
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return TDateUtils::IsEmpty(d) ? QVariant() : QVariant(d);
}

// The court id of an amendment or termination, stored as text, read as a whole number.
QVariant NumeroInteiro(const QVariant &v, const QString &contrato, const QString &termo) {
    if (EmBranco(v))
        return {};
    // Spaces around the number are accepted, but any other character makes it fail. The exception
    // is not caught row by row, so one such id ends the whole listing or import; contract and term
    // are passed in only to name the row in the message.
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw EZuvError(
            QStringLiteral("O ID Colare \"%1\" do termo %2 do contrato %3 não é um número inteiro.")
                .arg(v.toString().trimmed(), termo, contrato));
    return n;
}

// The id as it will be written. Unlike IdAtual it keeps a zero, and for a bidding it keeps the
// text unchanged.
QVariant IdAnterior(TTipo t, const QVariant &v, const QString &contrato, const QString &termo) {
    switch (t) {
    case TTipo::Licitacao:
        return v.isNull() ? QVariant() : QVariant(v.toString());
    case TTipo::Contrato:
        return v.isNull() ? QVariant() : QVariant(v.toLongLong());
    case TTipo::Aditivo:
        break;
    }
    const QVariant n = NumeroInteiro(v, contrato, termo);
    // Going through a number and back drops leading zeros: "0012" and "12" both become "12" and do
    // not count as a difference.
    return n.isNull() ? QVariant() : QVariant(QString::number(n.toLongLong()));
}

// A blank or, for contracts and amendments, a zero means there is no id yet and becomes null.
// ImportarLinha passes the id it reads again through this same function, so both readings follow
// the same rules before they are compared.
QVariant IdAtual(TTipo t, const QVariant &v, const QString &contrato, const QString &termo) {
    switch (t) {
    case TTipo::Licitacao:
        return EmBranco(v) ? QVariant() : QVariant(v.toString());
    case TTipo::Contrato:
        return v.isNull() || v.toLongLong() == 0 ? QVariant() : QVariant(v.toLongLong());
    case TTipo::Aditivo:
        break;
    }
    const QVariant n = NumeroInteiro(v, contrato, termo);
    return n.isNull() || n.toLongLong() == 0 ? QVariant() : QVariant(QString::number(n.toLongLong()));
}

// Text for messages and the audit row, with dates as dd/MM/yyyy; comparisons use Texto instead.
// The caller chooses the word shown for a blank value.
QString Valor(const QVariant &v, const QString &vazio) {
    if (EmBranco(v))
        return vazio;
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// EZuvError is tried first because it holds its message as a QString; for other exceptions what()
// is read as UTF-8.
QString MensagemDe(const std::exception &e) {
    if (const auto *z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromUtf8(e.what());
}

// A message with the password taken out wherever it occurs.
QString SemSenha(QString mensagem, const QString &senha) {
    // The test for an empty password is needed: QString::replace with an empty search text would
    // insert the asterisks between all the characters.
    if (!senha.isEmpty())
        mensagem.replace(senha, QStringLiteral("***"));
    return mensagem;
}

// Runs the work; an error comes back with the previous database's password masked.
template <class F> void Protegido(const TTrabalhoChaves &t, F &&f) {
    // Any std::exception leaves here as an EZuvError, so callers cannot tell the original type. By
    // the time the handler runs, the connections and the transaction scope created inside the work
    // have already been destroyed.
    try {
        f();
    } catch (const std::exception &e) {
        throw EZuvError(SemSenha(MensagemDe(e), t.Anterior.Password));
    }
}

// ---------------------------------------------------------------- database access

struct TLinhaBanco {
    // Column names are stored in upper case, so lookups must use upper case too.
    QHash<QString, int> Colunas;
    std::vector<QVector<QVariant>> Linhas;
    // An unknown column gives index -1 and from that an invalid QVariant. ListarGrupo relies on
    // this when it asks every group for CONTRATO and TERMO, which bidding queries do not select.
    QVariant Valor(const QVector<QVariant> &linha, const QString &coluna) const {
        return linha.value(Colunas.value(coluna, -1));
    }
};

// Reads the whole result into memory before returning. That lets Validar close the previous
// database early and run updates on the current connection while it walks through the rows.
TLinhaBanco Consultar(TFDConnection &c, const QString &sql, const QVariantMap &p) {
    TLinhaBanco r;
    c.ForEachRow(
        sql, p,
        [&](const QList<TDbColumn> &cols) {
            for (int i = 0; i < cols.size(); ++i)
                r.Colunas.insert(cols[i].Name.toUpper(), i);
        },
        [&](QVector<QVariant> &linha) { r.Linhas.push_back(std::move(linha)); });
    return r;
}

QStringList EntidadesPermitidas(TFDConnection &c, const QString &login) {
    QStringList itens, valores;
    // Incorporated entities keep their processes and contracts: they stay in the lists.
    TQUVARepositorioFactory::EntidadeRepositorio(&c)->ListarEntidades(&itens, &valores, true, false, {}, true,
                                                                      login);
    // An empty entry would become entity 0 in CondicaoEntidades, because toInt gives 0 for an
    // empty text.
    valores.removeAll(QString());
    return valores;
}

// " col IN (:E0, :E1, ...)", or a condition no row meets when the user may see no entity.
QString CondicaoEntidades(const QString &coluna, const QStringList &entidades, QVariantMap &p) {
    // An empty IN list is not valid SQL, so a user without entities gets a false condition and
    // empty lists instead of an error. For entities 1 and 3 the result is "L.EMPRESA IN (:E0,
    // :E1)" with E0 = 1 and E1 = 3 added to the caller's parameters.
    if (entidades.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList nomes;
    for (int i = 0; i < entidades.size(); ++i) {
        const QString n = QStringLiteral("E%1").arg(i);
        nomes << QLatin1Char(':') + n;
        p.insert(n, entidades[i].toInt());
    }
    return QStringLiteral("%1 IN (%2)").arg(coluna, nomes.join(QStringLiteral(", ")));
}

// Contracts and amendments share the alias C because the amendment query joins CONTRATOS, whose
// entity is the one filtered.
QString ColunaEntidade(TTipo t) {
    return t == TTipo::Licitacao ? QStringLiteral("L.EMPRESA") : QStringLiteral("C.EMPRESA");
}

// Gives the job a connection of its own, built from copied parameters, so it does not depend on
// the connection the windows use. If Open throws, the unique_ptr frees the object.
std::unique_ptr<TFDConnection> Conectar(const TConnectionParams &p, const QString &nome) {
    auto c = std::make_unique<TFDConnection>();
    c->SetName(nome);
    c->SetParams(p);
    c->Open();
    return c;
}

// The unit separator keeps neighbouring parts apart: without it "1" and "23" would give the same
// key as "12" and "3". Values are compared exactly, without trimming or case folding, so both
// databases must hold the same text.
QString ChaveTexto(const TLinhaBanco &b, const QVector<QVariant> &linha, const QStringList &chave) {
    QStringList partes;
    for (const QString &k : chave)
        partes << Texto(b.Valor(linha, k));
    return partes.join(QChar(0x1f));
}

// Pairs the two years in memory, since they live in separate databases and cannot be joined by one
// query. The previous rows are indexed first, then each current row looks up its partner, and the
// result follows the order of the current query.
TLinhasChaves ListarGrupo(const TDefGrupo &g, TFDConnection &atual, TFDConnection &anterior,
                          const QStringList &entidades, int db) {
    const TDefTipo &d = DefTipo(g.Tipo);
    // The same parameters serve both queries, so the entities the user may see in the current
    // database also limit what is read from the previous one.
    QVariantMap p{{QStringLiteral("DB"), db}};
    const QString cond = CondicaoEntidades(ColunaEntidade(g.Tipo), entidades, p);
    const TLinhaBanco ant = Consultar(anterior, g.SqlAnterior.arg(cond), p);
    // The first previous row of each match key, as a search of the previous query would find it.
    QHash<QString, int> indice;
    for (int i = 0; i < int(ant.Linhas.size()); ++i) {
        const QString k = ChaveTexto(ant, ant.Linhas[i], g.Chave);
        if (!indice.contains(k))
            indice.insert(k, i);
    }
    const TLinhaBanco atu = Consultar(atual, g.SqlAtual.arg(cond), p);
    TLinhasChaves lista;
    for (const QVector<QVariant> &linha : atu.Linhas) {
        // A current row without a partner in the previous year has no id to receive and is left
        // out of the list.
        const auto it = indice.constFind(ChaveTexto(atu, linha, g.Chave));
        if (it == indice.cend())
            continue;
        const QVector<QVariant> &prev = ant.Linhas[size_t(*it)];
        const QString contrato = atu.Valor(linha, QStringLiteral("CONTRATO")).toString();
        const QString termo = atu.Valor(linha, QStringLiteral("TERMO")).toString();
        const QVariant idAnt = IdAnterior(g.Tipo, ant.Valor(prev, QStringLiteral("ID")), contrato, termo);
        const QVariant idAtu = IdAtual(g.Tipo, atu.Valor(linha, QStringLiteral("ID")), contrato, termo);
        // A previous id 8123 against a blank current one gives Incorreta and is marked S for
        // import; 8123 on both sides gives Correta and N. Only the ids count: a different flag or
        // date alone does not mark the row.
        const bool igual = Texto(idAnt) == Texto(idAtu);
        QVector<QVariant> r;
        for (const TCampoLista &c : d.Campos) {
            QVariant v;
            switch (c.Origem) {
            case TOrigem::Importar:
                v = igual ? QStringLiteral("N") : QStringLiteral("S");
                break;
            case TOrigem::Situacao:
                v = igual ? QStringLiteral("Correta") : QStringLiteral("Incorreta");
                break;
            case TOrigem::Coluna:
                v = atu.Valor(linha, QString::fromLatin1(c.Nome));
                break;
            case TOrigem::IdAnterior:
                v = idAnt;
                break;
            case TOrigem::FlagAnterior:
                v = Flag(ant.Valor(prev, QStringLiteral("FLAG")));
                break;
            case TOrigem::DataAnterior:
                v = Data(ant.Valor(prev, QStringLiteral("DTENVIO")));
                break;
            case TOrigem::IdAtual:
                v = idAtu;
                break;
            case TOrigem::FlagAtual:
                v = Flag(atu.Valor(linha, QStringLiteral("FLAG")));
                break;
            case TOrigem::DataAtual:
                v = Data(atu.Valor(linha, QStringLiteral("DTENVIO")));
                break;
            }
            // The cut comes after the comparison of the ids, which uses their full text.
            // ImportarLinha has to apply the same cut before comparing a fresh id with the listed
            // one.
            if (c.Tipo == S && !v.isNull())
                v = v.toString().left(c.Tamanho);
            r << v;
        }
        lista.push_back(std::move(r));
    }
    return lista;
}

// One marked row written: its keys, then its audit row, in the caller's transaction.
void ImportarLinha(const TDefGrupo &g, const QVector<QVariant> &linha, TFDConnection &c, TdmNewLog &log,
                   const TTrabalhoChaves &t) {
    const TDefTipo &d = DefTipo(g.Tipo);
    // Two ways into the row: by role, which works for every layout, and by field name, for the
    // columns that name the record.
    const auto valor = [&](TOrigem o) { return linha.value(IndiceOrigem(d, o)); };
    const auto campo = [&](const char *nome) { return linha.value(IndiceCampo(d, nome)); };
    // The previous year's values become the new ones; the current values of the list serve the
    // check below and the old side of the audit text.
    const QVariant novoId = valor(TOrigem::IdAnterior);
    QVariant novoFlag = valor(TOrigem::FlagAnterior);
    // A process whose previous flag is blank keeps its own.
    if (g.Tipo == TTipo::Licitacao && EmBranco(novoFlag))
        novoFlag = valor(TOrigem::FlagAtual);
    // May be null, and then the current date is cleared. The same holds for the flag of a contract
    // or an amendment, because only biddings keep their own.
    const QVariant novaData = valor(TOrigem::DataAnterior);

    // Goes whole into the audit text. The error messages drop the first four characters with
    // mid(4), so "PK: NUMLIC=57" shows as "NUMLIC=57"; a change to the prefix must keep that
    // length or adjust both calls.
    QString linhaChave;
    switch (g.Tipo) {
    case TTipo::Licitacao:
        linhaChave = QStringLiteral("PK: NUMLIC=") + campo("NUMLIC").toString();
        break;
    case TTipo::Contrato:
        linhaChave = QStringLiteral("PK: CODIGO=") + campo("CODIGO").toString();
        break;
    case TTipo::Aditivo:
        linhaChave = QStringLiteral("PK: CONTRATO=") + campo("CONTRATO").toString() +
                     QStringLiteral(" TERMO=") + campo("TERMO").toString() + QStringLiteral(" ") +
                     QStringLiteral("DTLAN=") + Valor(campo("DTLAN"), QString());
        break;
    }

    QVariantMap p{{QStringLiteral("DB"), t.Db},
                  {QStringLiteral("ID"), novoId},
                  {QStringLiteral("FLAG"), novoFlag},
                  {QStringLiteral("DT"), novaData}};
    QStringList conds{QStringLiteral("DB = :DB")};
    // A separate map for the SELECT, which has no markers for the id, flag and date that the
    // UPDATE takes.
    QVariantMap pChave{{QStringLiteral("DB"), t.Db}};
    for (const char *k : d.ChaveTabela) {
        const QString nome = QString::fromLatin1(k);
        const QVariant v = campo(k);
        // In SQL a comparison with null is never true, so a row with an empty DTLAN, for example,
        // is found only through IS NULL, and then no parameter is bound.
        if (v.isNull()) {
            conds << nome + QStringLiteral(" IS NULL");
        } else {
            // Both %1 markers take the column name, giving for instance "TERMO = :K_TERMO". The K_
            // prefix keeps the key parameters apart from ID, FLAG and DT.
            conds << QStringLiteral("%1 = :K_%1").arg(nome);
            p.insert(QStringLiteral("K_") + nome, v);
            pChave.insert(QStringLiteral("K_") + nome, v);
        }
    }
    const QString tabela = QString::fromLatin1(d.Tabela);
    // The row's id as it stands now, in the import's own view: another desk may have sent the record
    // since the list was made, and the court's id of that send must not give way to last year's.
    bool achou = false;
    QVariant idGravado;
    c.ForEachRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                     .arg(QString::fromLatin1(d.ColunaId), tabela, conds.join(QStringLiteral(" AND "))),
                 pChave, [](const QList<TDbColumn> &) {},
                 [&](QVector<QVariant> &r) {
                     // Only the first row counts, should the key match more than one.
                     if (!achou)
                         idGravado = r.value(0);
                     achou = true;
                 });
    // A row that no longer exists is not reported here: the UPDATE below then changes nothing, and
    // its own check raises the error.
    if (achou) {
        const QString contrato = campo("CONTRATO").toString(), termo = campo("TERMO").toString();
        const QVariant agora = IdAtual(g.Tipo, idGravado, contrato, termo);
        // compared as the list holds it
        const TCampoLista &lista = d.Campos[IndiceOrigem(d, TOrigem::IdAtual)];
        QString texto = Texto(agora);
        if (lista.Tipo == S)
            texto = texto.left(lista.Tamanho);
        // With a blank id in the list and 9001 in the table now, the texts differ and the row is
        // refused. The exception leaves Importar before tx.Commit(), so the run ends here.
        if (texto != Texto(valor(TOrigem::IdAtual)))
            throw EZuvError(QStringLiteral("O registro %1 da tabela %2 foi alterado por outro usuário depois da "
                                           "listagem (%3 = %4) e não foi importado. Liste os registros "
                                           "novamente.")
                                .arg(linhaChave.mid(4), tabela, QString::fromLatin1(d.ColunaId),
                                     Valor(agora, QStringLiteral("em branco"))));
    }
    // Uses the same conditions as the SELECT above, with the values in p. Flag and date go in the
    // same statement as the id, so the three are replaced together.
    const long long n =
        c.ExecSQL(QStringLiteral("UPDATE %1 SET %2 = :ID, %3 = :FLAG, DTENVIO_TCE = :DT WHERE %4")
                      .arg(tabela, QString::fromLatin1(d.ColunaId), QString::fromLatin1(d.ColunaFlag),
                           conds.join(QStringLiteral(" AND "))),
                  p);
    if (n < 1)
        throw EZuvError(QStringLiteral("O registro %1 da tabela %2 não foi encontrado no exercício atual.")
                            .arg(linhaChave.mid(4), tabela));
    // Records the old values as the user saw them in the list. The flag logged as new is the one
    // actually written, including a bidding's own flag when the previous year had none.
    log.LogTexto(t.Login, QStringLiteral("ALTEROU"), tabela,
                 TDMColareImportaChaves::TextoLog(
                     linhaChave, {{QString::fromLatin1(d.ColunaId), valor(TOrigem::IdAtual), novoId},
                                  {QString::fromLatin1(d.ColunaFlag), valor(TOrigem::FlagAtual), novoFlag},
                                  {QStringLiteral("DTENVIO_TCE"), valor(TOrigem::DataAtual), novaData}}));
}

// Zero or a negative value means no wait; otherwise the calling thread is blocked.
void Pausar(int ms) {
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

} // namespace

// ---------------------------------------------------------------- the data module

TDMColareImportaChaves::TDMColareImportaChaves(TImportaChavesOpcoes opcoes, QObject *parent)
    : TDMBaseZUVGO(parent), m_op(std::move(opcoes)) {
    setObjectName(QStringLiteral("DMColareImportaChaves"));
    ConexaoAnteriorTeste.SetName(QStringLiteral("ConexaoAnteriorTeste"));
    // A connection given in the options comes before the program's main one, and with neither the
    // default backend stays. It is set here because the handler registered below replaces the
    // other parameters but keeps the backend.
    if (TFDConnection *c = m_op.Conexao ? m_op.Conexao : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr))
        ConexaoAnteriorTeste.Params().Backend = c->Params().Backend;
    ConexaoAnteriorTeste.AddBeforeConnect([this](TFDConnection &c) { ConexaoAnteriorQUVABeforeConnect(c); });
    // Creates the datasets' fields from the same layouts that build the rows, so field i of a list
    // is always Campos[i] of its type.
    for (const TDefGrupo &g : Grupos()) {
        TClientDataSet &mt = Lista(g.Grupo);
        mt.SetName(QString::fromLatin1(g.Lista));
        mt.SetInterposerRules(false);
        for (const TCampoLista &c : DefTipo(g.Tipo).Campos)
            mt.AddFieldDef(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
        mt.CreateDataSet();
        // Hidden, not removed: Marcados copies every field, and the import of a bidding needs
        // NUMLIC to find its row. Amendment lists have no such field, hence the test.
        if (auto f = mt.FindField(QStringLiteral("NUMLIC")))
            f->SetVisible(false);
    }
}

TDMColareImportaChaves::~TDMColareImportaChaves() {
    for (const TDefGrupo &g : Grupos())
        Lista(g.Grupo).Close();
    ConexaoAnteriorTeste.Close();
}

TClientDataSet &TDMColareImportaChaves::Lista(TGrupoChaves g) {
    switch (g) {
    case TGrupoChaves::LicitacaoFase1:
        return mtLicitacaoFase1;
    case TGrupoChaves::LicitacaoFase2:
        return mtLicitacaoFase2;
    case TGrupoChaves::Dispensa:
        return mtDispensa;
    case TGrupoChaves::ContratoInicial:
        return mtContratoInicial;
    case TGrupoChaves::ContratoAditivo:
        return mtContratoAditivo;
    case TGrupoChaves::ContratoRescisao:
        break;
    }
    return mtContratoRescisao;
}

// A negative option means not set, so 0 is accepted as a real value. Without a session the number
// is 1.
int TDMColareImportaChaves::Db() const {
    if (m_op.Db >= 0)
        return m_op.Db;
    return DMSessao ? DMSessao->Cliente().DB() : 1;
}

// An option callback has priority and is asked each time; with no callback and no connected user
// the login is empty.
QString TDMColareImportaChaves::LoginAtual() const {
    if (m_op.Login)
        return m_op.Login();
    const auto u = DMSessao ? DMSessao->UsuarioConectado() : nullptr;
    return u ? u->Login() : QString();
}

// Connection data for the year before the working exercise, built afresh at every call so a change
// of exercise is noticed.
TConnectionParams TDMColareImportaChaves::ParametrosAnteriores() const {
    const auto conf = m_op.ConfDb ? m_op.ConfDb() : TConfDb::Create(TConfDb::GetCaminhoQUVAIni());
    const QString mexer =
        m_op.Exercicio ? m_op.Exercicio() : (DMSessao ? DMSessao->Cliente().MEXER() : QString());
    bool ok = false;
    int ano = mexer.trimmed().toInt(&ok);
    // Falls back to the calendar year when the exercise is not a number. With exercise "2024" the
    // entry of 2023 is used below.
    if (!ok)
        ano = QDate::currentDate().year();
    TConnectionParams p;
    if (TFDConnection *c = m_op.Conexao ? m_op.Conexao : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr))
        p.Backend = c->Params().Backend;
    // Applied last, on top of the backend copied from the current connection.
    conf->GetConexaoQUVAAno(ano - 1)->AplicarEm(p);
    return p;
}

// Runs before the test connection opens, so it uses the exercise in force at that moment.
// SetParams replaces everything, so the backend is saved first and put back afterwards.
void TDMColareImportaChaves::ConexaoAnteriorQUVABeforeConnect(TFDConnection &c) const {
    const TDbBackend backend = c.Params().Backend;
    c.SetParams(ParametrosAnteriores());
    c.Params().Backend = backend;
}

// Tests the previous database by opening it. The result is true or an exception, never false, so
// callers must handle the error to learn that it cannot be reached.
bool TDMColareImportaChaves::ExisteExercicioAnterior() {
    QString senha;
    try {
        // Taken before the attempt so the handler can mask it. If reading the parameters itself
        // fails, senha is still empty and the message passes unchanged.
        senha = ParametrosAnteriores().Password;
        ConexaoAnteriorTeste.Open();
        ConexaoAnteriorTeste.Close();
    } catch (const std::exception &e) {
        ConexaoAnteriorTeste.Close();
        throw EZuvError(SemSenha(MensagemDe(e), senha));
    }
    return true;
}

// Gathers everything a job needs from the session, the options and the main connection into one
// value. Listar, Importar and Validar then read only this copy, so a later change of login or
// exercise does not affect a job already prepared.
TTrabalhoChaves TDMColareImportaChaves::PrepararTrabalho() {
    TFDConnection *c = m_op.Conexao ? m_op.Conexao : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr);
    if (!c)
        throw EZuvError(QStringLiteral("A conexão com o banco de dados do exercício não foi definida."));
    // The main connection takes its parameters when it connects: they are read once it has.
    if (!c->Connected())
        c->Open();
    TTrabalhoChaves t;
    t.Atual = c->Params();
    t.Anterior = ParametrosAnteriores();
    // Set again from the connection once it is open, so both databases are accessed with the same
    // backend.
    t.Anterior.Backend = t.Atual.Backend;
    t.Db = Db();
    t.Login = LoginAtual();
    t.PausaMensagemMs = m_op.PausaMensagemMs;
    t.AoIniciarListagem = m_op.AoIniciarListagem;
    return t;
}

// Reads all six groups, whatever the user will choose later, and returns plain rows without
// touching the datasets; CarregarListas must be called to show them.
TListasChaves TDMColareImportaChaves::Listar(const TTrabalhoChaves &t) {
    TListasChaves listas;
    Protegido(t, [&] {
        if (t.AoIniciarListagem)
            t.AoIniciarListagem();
        auto atual = Conectar(t.Atual, QStringLiteral("ConexaoQUVA"));
        auto anterior = Conectar(t.Anterior, QStringLiteral("ConexaoAnteriorQUVA"));
        // Asked of the current database only; its answer also filters the previous one.
        const QStringList entidades = EntidadesPermitidas(*atual, t.Login);
        for (const TDefGrupo &g : Grupos())
            listas[size_t(g.Grupo)] = ListarGrupo(g, *atual, *anterior, entidades, t.Db);
        anterior->Close();
        atual->Close();
    });
    return listas;
}

// Replaces the contents of all the lists, so marks changed by the user are lost. Values go in by
// position, which works because the datasets and the rows come from the same layouts.
void TDMColareImportaChaves::CarregarListas(TListasChaves listas) {
    for (const TDefGrupo &g : Grupos()) {
        TClientDataSet &mt = Lista(g.Grupo);
        mt.DisableControls();
        mt.EmptyDataSet();
        for (const QVector<QVariant> &linha : listas[size_t(g.Grupo)]) {
            mt.Append();
            for (int i = 0; i < linha.size(); ++i)
                mt.Fields(i).SetValue(linha[i]);
            mt.Post();
        }
        // Makes the loaded rows the starting state, so they are not kept as pending insertions.
        mt.MergeChangeLog();
        mt.First();
        mt.EnableControls();
    }
}

void TDMColareImportaChaves::ListarRegistros() {
    CarregarListas(Listar(PrepararTrabalho()));
}

// Copies the marked rows out of the datasets so that Importar can work without them. Groups that
// were not chosen keep an empty list.
TMarcadosChaves TDMColareImportaChaves::Marcados(const std::array<bool, kGruposChaves> &escolhidos) {
    TMarcadosChaves m;
    m.Escolhido = escolhidos;
    for (const TDefGrupo &g : Grupos()) {
        if (!escolhidos[size_t(g.Grupo)])
            continue;
        TClientDataSet &mt = Lista(g.Grupo);
        // Settles an edit still open on the current row before the reading starts, so the mark
        // just changed by the user is taken into account.
        mt.CheckBrowseMode();
        const auto marca = mt.GetBookmark();
        mt.DisableControls();
        for (mt.First(); !mt.Eof(); mt.Next()) {
            if (mt.FieldByName(QStringLiteral("IMPORTAR")).AsString().trimmed().toUpper() != u"S")
                continue;
            QVector<QVariant> linha;
            // Hidden fields are copied as well, since ImportarLinha finds its values by their
            // position in the full layout.
            for (int i = 0; i < mt.FieldCount(); ++i)
                linha << mt.Fields(i).Value();
            m.Linhas[size_t(g.Grupo)].push_back(std::move(linha));
        }
        if (mt.BookmarkValid(marca))
            mt.GotoBookmark(marca);
        mt.EnableControls();
    }
    return m;
}

// Writes all chosen groups in a single transaction: Commit is reached only when every row has
// passed its checks, so one refused row stops the import of all the groups.
void TDMColareImportaChaves::Importar(const TTrabalhoChaves &t, const TMarcadosChaves &m,
                                      const TSetMensagem &SetMensagem) {
    Protegido(t, [&] {
        auto c = Conectar(t.Atual, QStringLiteral("ConexaoQUVA"));
        {
            // The inner block ends the transaction scope and the log object while the connection
            // is still open; c->Close() must stay after it.
            TTransacaoEscopo tx(*c);
            TdmNewLog log(c.get());
            for (const TDefGrupo &g : Grupos()) {
                if (!m.Escolhido[size_t(g.Grupo)])
                    continue;
                // Announced for every chosen group, even one without marked rows.
                if (SetMensagem)
                    SetMensagem(QString::fromUtf8(g.Mensagem));
                for (const QVector<QVariant> &linha : m.Linhas[size_t(g.Grupo)])
                    ImportarLinha(g, linha, *c, log, t);
            }
            tx.Commit();
        }
        c->Close();
    });
}

void TDMColareImportaChaves::ImportarRegistros(bool ImportaLicitacaoFase1, bool ImportaLicitacaoFase2,
                                               bool ImportaDispensa, bool ImportaContratoInicial,
                                               bool ImportaContratoAditivo, bool ImportaContratoRescisao,
                                               const TSetMensagem &SetMensagem) {
    // The order of this list must follow the values of TGrupoChaves, because Marcados and Importar
    // index it with the group; swapped entries would import the wrong group without any error.
    const TMarcadosChaves m =
        Marcados({ImportaLicitacaoFase1, ImportaLicitacaoFase2, ImportaDispensa, ImportaContratoInicial,
                  ImportaContratoAditivo, ImportaContratoRescisao});
    Importar(PrepararTrabalho(), m, SetMensagem);
}

// Fills blank court columns of older biddings from the previous database, without the lists or any
// choice by the user. Both sides are read completely before the transaction opens.
void TDMColareImportaChaves::Validar(const TTrabalhoChaves &t, const TSetMensagem &SetMensagem) {
    static const QStringList colunas = {QStringLiteral("AUTORIZACAO_TCE"), QStringLiteral("CODTCE"),
                                        QStringLiteral("ENVIOTCE")};
    Protegido(t, [&] {
        auto atual = Conectar(t.Atual, QStringLiteral("ConexaoQUVA"));
        auto anterior = Conectar(t.Anterior, QStringLiteral("ConexaoAnteriorQUVA"));
        QVariantMap p{{QStringLiteral("DB"), t.Db}};
        const QString cond =
            CondicaoEntidades(QStringLiteral("EMPRESA"), EntidadesPermitidas(*atual, t.Login), p);
        // Takes only rows with at least one of the three columns set, since the others have
        // nothing to give.
        const TLinhaBanco ant = Consultar(
            *anterior,
            QStringLiteral(
                "SELECT EMPRESA, PROCLIC, AUTORIZACAO_TCE, CODTCE, ENVIOTCE FROM CADLIC WHERE DB = :DB "
                "AND %1 AND (AUTORIZACAO_TCE IS NOT NULL OR CODTCE IS NOT NULL OR ENVIOTCE IS NOT NULL) "
                "ORDER BY EMPRESA, PROCLIC, NUMLIC")
                .arg(cond),
            p);
        anterior->Close();
        // A shorter key than the one of the lists: the modality is not compared here. When several
        // previous biddings share entity and process, the query's order makes the lowest NUMLIC
        // the source.
        const QStringList chave = {QStringLiteral("EMPRESA"), QStringLiteral("PROCLIC")};
        QHash<QString, int> indice;
        for (int i = 0; i < int(ant.Linhas.size()); ++i) {
            const QString k = ChaveTexto(ant, ant.Linhas[i], chave);
            if (!indice.contains(k))
                indice.insert(k, i);
        }
        // Limited to biddings of years before the current exercise, so those opened in the
        // exercise itself are not touched.
        const TLinhaBanco atu =
            Consultar(*atual,
                      QStringLiteral(
                          "SELECT EMPRESA, NUMLIC, PROCLIC, AUTORIZACAO_TCE, CODTCE, ENVIOTCE FROM CADLIC "
                          "WHERE DB = :DB AND %1 AND ANO < (SELECT FIRST 1 MEXER FROM CADCLI WHERE DB = :DB) "
                          "ORDER BY EMPRESA, PROCLIC, NUMLIC")
                          .arg(cond),
                      p);
        {
            TTransacaoEscopo tx(*atual);
            for (const QVector<QVariant> &linha : atu.Linhas) {
                const auto it = indice.constFind(ChaveTexto(atu, linha, chave));
                if (it == indice.cend())
                    continue;
                const QVector<QVariant> &prev = ant.Linhas[size_t(*it)];
                const QVariant numlic = atu.Valor(linha, QStringLiteral("NUMLIC"));
                QVariantMap pu{{QStringLiteral("DB"), t.Db}, {QStringLiteral("NUMLIC"), numlic}};
                QStringList sets, conds;
                for (const QString &col : colunas) {
                    const QVariant velho = atu.Valor(linha, col), novo = ant.Valor(prev, col);
                    // Each column is decided on its own: with CODTCE blank here and 8123 in the
                    // previous year it is filled, while an ENVIOTCE already set to L1 stays even
                    // if the previous year has another value.
                    if (!EmBranco(velho) || EmBranco(novo))
                        continue;
                    sets << QStringLiteral("%1 = :N_%1").arg(col);
                    // Filled meanwhile by someone else: left as it is.
                    conds << QStringLiteral("(%1 IS NULL OR TRIM(%1) = '')").arg(col);
                    pu.insert(QStringLiteral("N_") + col, novo);
                }
                // An UPDATE without columns would not be valid SQL. For the others the conditions
                // are joined with AND, so one column filled in the meantime leaves the whole row
                // as it was; zero rows changed is no error here, unlike in ImportarLinha.
                if (sets.isEmpty())
                    continue;
                // Only blank columns are filled, so nothing is overwritten and no audit row is kept.
                atual->ExecSQL(
                    QStringLiteral("UPDATE CADLIC SET %1 WHERE DB = :DB AND NUMLIC = :NUMLIC AND %2")
                        .arg(sets.join(QStringLiteral(", ")), conds.join(QStringLiteral(" AND "))),
                    pu);
            }
            tx.Commit();
        }
        atual->Close();
    });
    // Reached only after the commit, since an error leaves through Protegido.
    if (SetMensagem)
        SetMensagem(QStringLiteral("Validação OK!"));
    // Holds the calling thread so the message can be read before the caller moves on.
    Pausar(t.PausaMensagemMs);
}

void TDMColareImportaChaves::Importa_DADOS_CADLIC_ANT(const TSetMensagem &SetMensagem) {
    Validar(PrepararTrabalho(), SetMensagem);
}

// ---------------------------------------------------------------- marks

void TDMColareImportaChaves::MarcarDesmarcar(TClientDataSet &lista, const QString &campo) {
    if (!lista.Active() || lista.IsEmpty())
        return;
    TField f = lista.FieldByName(campo);
    // Anything other than exactly "S", a blank included, counts as unmarked and becomes "S".
    const bool marcado = f.AsString() == u"S";
    lista.Edit();
    f.SetAsString(marcado ? QStringLiteral("N") : QStringLiteral("S"));
    lista.Post();
}

namespace {
// Rewrites the field in every row and leaves the cursor on the first one, so the user's position
// is not kept. Controls are off during the loop to avoid a repaint for each row.
void MarcarLista(TClientDataSet &lista, const QString &campo, const QString &valor) {
    if (!lista.Active() || lista.IsEmpty())
        return;
    // Settles a pending edit before the cursor moves through the rows.
    lista.CheckBrowseMode();
    lista.DisableControls();
    for (lista.First(); !lista.Eof(); lista.Next()) {
        lista.Edit();
        lista.FieldByName(campo).SetAsString(valor);
        lista.Post();
    }
    lista.First();
    lista.EnableControls();
}
} // namespace

void TDMColareImportaChaves::MarcarTodos(TClientDataSet &lista, const QString &campo) {
    MarcarLista(lista, campo, QStringLiteral("S"));
}

void TDMColareImportaChaves::DesmarcarTodos(TClientDataSet &lista, const QString &campo) {
    MarcarLista(lista, campo, QStringLiteral("N"));
}

// ---------------------------------------------------------------- audit text

QString TDMColareImportaChaves::TextoLog(const QString &linhaChave,
                                         const std::vector<TCampoAlterado> &campos) {
    // Builds the header, a blank line, the key, another blank line and then one line per field,
    // all parted by CRLF. A new id reads "CODTCE -> Old=Em branco -> New=8123", and a value being
    // cleared ends in "New=Apagou". Every field passed in is written, even when old and new are
    // equal.
    QStringList linhas{linhaChave, QString()};
    for (const TCampoAlterado &c : campos)
        linhas << c.Rotulo + QStringLiteral(" -> ") + QStringLiteral("Old=") +
                      Valor(c.Antigo, QStringLiteral("Em branco")) + QStringLiteral(" -> ") +
                      QStringLiteral("New=") + Valor(c.Novo, QStringLiteral("Apagou"));
    return kCabecalhoLog + kBr + kBr + linhas.join(kBr);
}
