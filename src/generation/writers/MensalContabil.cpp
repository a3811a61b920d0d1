// Monthly files PCT (the court's chart of accounts under the entity's unit types, sent in January when a
// manager took office) and LNC (the month's entries of the court journal with their account sums and
// the reference of the document behind each movement). Both hold their trailer alone when the run
// leaves the accounting movement out.
#include "generation/writers/MensalContabil.h"

#include "foundation/db/SqlText.h"
#include "foundation/utils/Rotinas.h"
#include "generation/core/DmArqsBase.h"
#include "generation/writers/MensalComum.h"
#include "platform/Ansi.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// ---------------------------------------------------------------- PCT

namespace {

constexpr int kFillerPCT = 177;
constexpr int kFillerLNC = 1034;

// A writer of the accounting movement: the file holds its trailer alone, and nothing is read, when the
// run leaves the movement out.
void EscritorContabil(TDmArqsBase &g, const QString &codigo, const QString &mes, int filler,
                      const std::function<void()> &corpo) {
    if (g.ignorarMovContabil) {
        GeraMensalSoTrailer(g, codigo, mes, filler);
        return;
    }
    const QString nome = NomeArquivoMensal(g, codigo, mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        corpo();
        g.FechaArquivo(filler);
    });
}

// The financial indicator of a record "11": the query's, but 0 for the accounts the options exempt.
QString IndicadorFinanceiroLNC(const QString &exercicio, const QString &balco, const TField &isf,
                               const TOpcoesLNC &o) {
    if (!o.ExercicioSemIndicadorFinanceiro.isEmpty() && exercicio != o.ExercicioSemIndicadorFinanceiro)
        return isf.AsString();
    for (const QString &prefixo : o.ContasSemIndicadorFinanceiro)
        if (balco.startsWith(prefixo))
            return QStringLiteral("0");
    return isf.AsString();
}

bool PrimeiroDigitoEntre3e8(const QString &balco) {
    const QChar c = balco.isEmpty() ? QChar() : balco.at(0);
    return c >= u'3' && c <= u'8';
}

// Indicator of one side: "0" for the result and control groups (and, for the account's own indicator,
// a summary account), else "1" financial, "2" permanent, "0" anything else.
QString Indicador(const QString &balco, bool sintetica, const QString &identificador) {
    if (sintetica || PrimeiroDigitoEntre3e8(balco))
        return QStringLiteral("0");
    if (identificador == u"F")
        return QStringLiteral("1");
    if (identificador == u"P")
        return QStringLiteral("2");
    return QStringLiteral("0");
}

} // namespace

QList<TIndicadoresPCT> IndicadoresPCT(const QString &balco, const QString &tipo,
                                      const QVariant &identificador) {
    const QString b = balco.trimmed();
    const bool sintetica = tipo.trimmed() == u"S";
    const QString id = identificador.isNull() ? QStringLiteral("-1") : identificador.toString().trimmed();
    QList<TIndicadoresPCT> out;
    // an account that is both financial and permanent is sent once as each
    const QStringList lados =
        id == u"X" ? QStringList{QStringLiteral("F"), QStringLiteral("P")} : QStringList{id};
    for (const QString &lado : lados)
        out << TIndicadoresPCT{Indicador(b, sintetica, lado), Indicador(b, false, lado)};
    return out;
}

TNivelConta NivelContaPCT(const QString &balco, const QStringList &niveis) {
    const QString b = balco.trimmed();
    for (int k = 0; k < niveis.size() && k < 7; ++k)
        if (niveis[k].trimmed() == b)
            return {k + 1, k == 0 ? QStringLiteral("000000000") : niveis[k - 1].trimmed()};
    return {0, QString()};
}

QString NaturezaContaPCT(const QString &balco, const QString &tipo, const QString &dc) {
    if (tipo.trimmed() != u"S")
        return dc;
    const QChar c = balco.trimmed().isEmpty() ? QChar() : balco.trimmed().at(0);
    return (c == u'1' || c == u'3' || c == u'5' || c == u'7') ? QStringLiteral("D") : QStringLiteral("C");
}

void GeraMensalPCT(TDmArqsBase &g, const QString &mes) {
    GeraMensalPCT(g, mes, TOpcoesPCT());
}

void GeraMensalPCT(TDmArqsBase &g, const QString &mes, const TOpcoesPCT &o) {
    EscritorContabil(g, QStringLiteral("PCT"), mes, kFillerPCT, [&] {
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // The chart goes to the court with the first month of a manager's term (in January only, unless
        // the year sends it in any month), or, where the year asks no manager, every January.
        const QString gestor =
            o.SoComGestorNoMes
                ? QStringLiteral("JOIN RESPONSAVEIS R ON R.EMPRESA = D.EMPRESA AND R.DB = D.DB ")
                : QString();
        const QString doGestor =
            o.SoComGestorNoMes
                ? QStringLiteral("AND EXTRACT(MONTH FROM R.DATA_INICIO) = :MES AND EXTRACT(YEAR FROM "
                                 "R.DATA_INICIO) = :ANO AND R.TIPO_RESP IN (%1) ")
                      .arg(o.SoOrdenadorDespesa
                               ? QStringLiteral("'1 - Gestor/Ordenador Despesa'")
                               : QStringLiteral("'1 - Gestor/Ordenador Despesa', '2 - Gestor'"))
                : QString();
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT DISTINCT U.CODTCE AS TIPOUNIDADE, '0' AS ENVIOPLANOCONTAS FROM TABUNIDADE U "
                "JOIN DESDIS D ON D.CODLO = U.CODLO AND D.DB = U.DB %2"
                "WHERE D.EMPRESA IN (%1) AND D.EXTRA = 'N' %3%4"
                "ORDER BY 1")
                .arg(ents, gestor, doGestor, o.EmQualquerMes ? QString() : QStringLiteral("AND :MES = 1 ")),
            p);
        TFDQuery *q = g.CdsSql;
        if (q->IsEmpty())
            return;
        // The court chart of the run's databases, by account code.
        TFDQuery *contas = g.CdsSql3;
        AbreDetalhe(
            contas,
            QStringLiteral("SELECT C.BALCO, C.TITCO, C.TIPO, C.D_C, C.IDENTIFICADOR_SUP_FINAN, C.N1, C.N2, "
                           "C.N3, C.N4, C.N5, C.N6, C.N7 FROM CONPLA_TCE C WHERE C.DB IN (SELECT B.DB FROM "
                           "TABEMPRESA B WHERE B.EMPRESA IN (%1)) ORDER BY C.BALCO")
                .arg(ents),
            p);
        // digits of the account code at each level of detail
        static const int kDigitos[] = {1, 1, 1, 1, 1, 2, 2};
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "TIPOUNIDADE"), 2, "TipoUnidade")
                .Anexa("N", Campo(q, "ENVIOPLANOCONTAS"), 1, "EnvioPlanoContas")
                .Anexa("S", QString(), 174)
                .Anexa(CampoSequencia(g))
                .Grava();
            // every unit type gets the whole level and account lists
            for (int nivel = 1; nivel <= 7; ++nivel)
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa("N", Campo(q, "TIPOUNIDADE"), 2, "TipoUnidade")
                    .Anexa("N", QString::number(nivel), 2, "NivelDetalhamento")
                    .Anexa("N", QString::number(kDigitos[nivel - 1]), 2, "QtdDigitosNivel")
                    .Anexa("S", QString(), 171)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            for (contas->First(); !contas->Eof(); contas->Next()) {
                const QString balco = Campo(contas, "BALCO");
                const QString tipo = Campo(contas, "TIPO");
                QStringList niveis;
                for (const char *n : {"N1", "N2", "N3", "N4", "N5", "N6", "N7"})
                    niveis << Campo(contas, n);
                const TNivelConta nivel = NivelContaPCT(balco, niveis);
                const QString titulo =
                    RemoveAcentos(TrocaQuebraLinha(Campo(contas, "TITCO"), QStringLiteral(" ")));
                const QString natureza = NaturezaContaPCT(balco, tipo, Campo(contas, "D_C"));
                for (const TIndicadoresPCT &ind :
                     IndicadoresPCT(balco, tipo, contas->FieldByName("IDENTIFICADOR_SUP_FINAN").Value()))
                    TRegistroFixo(g)
                        .Anexa("N", "12", 2)
                        .Anexa("N", Campo(q, "TIPOUNIDADE"), 2, "TipoUnidade")
                        .Anexa("ND", balco, 30, "codconta")
                        .Anexa("N", ind.Conta, 1, "IndCalcSubFinan")
                        .Anexa("ND", nivel.Superior, 30, "codContaSuperior")
                        .Anexa("N", nivel.Nivel ? QString::number(nivel.Nivel) : QString(), 2, "Nivel")
                        .Anexa("S", titulo, 100, "DescricaoConta")
                        .Anexa("S", natureza, 1, "NaturezaConta")
                        .Anexa("S", tipo, 1, "TipoConta")
                        .Anexa("ND", balco, 9, "ContaPCASP")
                        .Anexa("N", ind.Plano, 1, "indCalcSupFinanPCASP")
                        .Anexa(CampoSequencia(g))
                        .Grava();
            }
        }
    });
}

// ---------------------------------------------------------------- LNC

namespace {

// What ties a record "11" to its record "10": the entry's control number, date and class (an entry
// whose lines differ in date or class has one "10" for each, each over its own lines). A line without a
// control number ties to nothing.
struct TChaveLancamento {
    std::optional<qint64> Numero;
    std::optional<qint64> Dia; // Julian day
    std::optional<int> Classe;
    bool Valida() const { return Numero.has_value(); }
    bool operator==(const TChaveLancamento &) const = default;
};

size_t qHash(const TChaveLancamento &k, size_t seed = 0) {
    return qHashMulti(seed, k.Numero.value_or(0), k.Dia.value_or(0), k.Classe.value_or(0), k.Dia.has_value(),
                      k.Classe.has_value());
}

// The key of the current row of a dataset, read through its fields found once (every row of the journal
// and of its sums is read this way).
class TLeitorChave {
public:
    TLeitorChave(TClientDataSet *d, const char *dataLancamento, const char *classe)
        : m_numero(d->FieldByName(QStringLiteral("NUMCONTROLE"))), m_data(d->FieldByName(QLatin1String(dataLancamento))),
          m_classe(d->FieldByName(QLatin1String(classe))) {}
    TChaveLancamento operator()() const {
        TChaveLancamento k;
        if (m_numero.IsNull())
            return k;
        k.Numero = m_numero.AsLargeInt();
        if (!m_data.IsNull())
            k.Dia = m_data.AsDate().toJulianDay();
        if (!m_classe.IsNull())
            k.Classe = m_classe.AsInteger();
        return k;
    }

private:
    TField m_numero, m_data, m_classe;
};

// Row (RecNo) where each entry starts in a dataset whose rows come grouped by it.
QHash<TChaveLancamento, int> InicioPorLancamento(TClientDataSet *d) {
    QHash<TChaveLancamento, int> inicio;
    const TLeitorChave chave(d, "DATALANC", "CLASSE");
    int linha = 1;
    for (d->First(); !d->Eof(); d->Next(), ++linha) {
        const TChaveLancamento k = chave();
        if (k.Valida() && !inicio.contains(k))
            inicio.insert(k, linha);
    }
    return inicio;
}

// A null comes first; texts in the order of ComparaComoOBanco (MensalComum.h).
int ComparaComoOBanco(const std::optional<QString> &a, const std::optional<QString> &b) {
    if (!a || !b)
        return int(a.has_value()) - int(b.has_value());
    return ComparaComoOBanco(*a, *b);
}

std::optional<QString> TextoOuNulo(const TField &f) {
    return f.IsNull() ? std::nullopt : std::optional<QString>(f.AsString());
}

// An event type of an entry, over its lines on accounts of the court chart, with the first event code
// and group of those lines (each the least, a null before any text).
struct TTipoDoLancamento {
    QString tipo;
    std::optional<QString> evento, grupo;
    // The same type over more lines of the entry (the rows of another of its unit types or entities).
    void JuntaLinhasDe(const TTipoDoLancamento &t) {
        if (ComparaComoOBanco(t.evento, evento) < 0)
            evento = t.evento;
        if (ComparaComoOBanco(t.grupo, grupo) < 0)
            grupo = t.grupo;
    }
};

// An entry's event types come in the order of their first event code, then of their first group, then
// of the type.
bool AntesNoLancamento(const TTipoDoLancamento &a, const TTipoDoLancamento &b) {
    if (const int c = ComparaComoOBanco(a.evento, b.evento))
        return c < 0;
    if (const int c = ComparaComoOBanco(a.grupo, b.grupo))
        return c < 0;
    return ComparaComoOBanco(a.tipo, b.tipo) < 0;
}

// What makes one header "10" where it writes no text of a line: the unit type, number, date and class of
// the entry, nulls included.
struct TEntrada {
    std::optional<QString> tipoUnidade;
    std::optional<qint64> numero, dia;
    std::optional<int> classe;
};

// The entries in the order of ORDER BY unit type, number, date, class (a null first).
int ComparaEntradas(const TEntrada &a, const TEntrada &b) {
    if (const int c = ComparaComoOBanco(a.tipoUnidade, b.tipoUnidade))
        return c;
    auto compara = [](const auto &x, const auto &y) { return x == y ? 0 : (x < y ? -1 : 1); };
    if (const int c = compara(a.numero, b.numero))
        return c;
    if (const int c = compara(a.dia, b.dia))
        return c;
    return compara(a.classe, b.classe);
}

class TLeitorEntrada {
public:
    TLeitorEntrada(const TField &tipoUnidade, const TField &numero, const TField &data, const TField &classe)
        : m_tipoUnidade(tipoUnidade), m_numero(numero), m_data(data), m_classe(classe) {}
    // each field read once, as its value (every row of the month's entries is read this way)
    TEntrada operator()() const {
        TEntrada e;
        if (const QVariant v = m_tipoUnidade.Value(); !v.isNull())
            e.tipoUnidade = v.toString();
        if (const QVariant v = m_numero.Value(); !v.isNull())
            e.numero = v.toLongLong();
        if (const QVariant v = m_data.Value(); !v.isNull())
            e.dia = v.toDate().toJulianDay();
        if (const QVariant v = m_classe.Value(); !v.isNull())
            e.classe = v.toInt();
        return e;
    }

private:
    TField m_tipoUnidade, m_numero, m_data, m_classe;
};

} // namespace

std::vector<int> EntradasLNC(TClientDataSet *d) {
    const TLeitorEntrada entrada(d->FieldByName(QStringLiteral("TIPOUNIDADE")),
                                 d->FieldByName(QStringLiteral("NUMCONTROLE")), d->FieldByName(QStringLiteral("DATAE")),
                                 d->FieldByName(QStringLiteral("TIPOLANCAMENTO")));
    // the rows come grouped and in order when the engine sorted them for the grouping: one look tells
    std::vector<std::pair<TEntrada, int>> entradas;
    bool emOrdem = true;
    int linha = 1;
    for (d->First(); !d->Eof(); d->Next(), ++linha) {
        TEntrada e = entrada();
        const int c = entradas.empty() ? 1 : ComparaEntradas(e, entradas.back().first);
        if (c == 0)
            continue;
        emOrdem = emOrdem && c > 0;
        entradas.emplace_back(std::move(e), linha);
    }
    if (!emOrdem) {
        // every row by its entry, the first row of each kept
        entradas.clear();
        linha = 1;
        for (d->First(); !d->Eof(); d->Next(), ++linha)
            entradas.emplace_back(entrada(), linha);
        std::stable_sort(entradas.begin(), entradas.end(),
                         [](const auto &a, const auto &b) { return ComparaEntradas(a.first, b.first) < 0; });
        entradas.erase(std::unique(entradas.begin(), entradas.end(),
                                   [](const auto &a, const auto &b) { return ComparaEntradas(a.first, b.first) == 0; }),
                       entradas.end());
    }
    std::vector<int> inicio;
    inicio.reserve(entradas.size());
    for (const auto &e : entradas)
        inicio.push_back(e.second);
    return inicio;
}

namespace {

// The class of a journal line as record "10" writes it (null for a negative IE).
const QString kClasseLNC = QStringLiteral(
    "CASE WHEN A.IE IN (0, 1) THEN 1 WHEN A.IE > 1 AND A.IE < 30 THEN 2 WHEN A.IE >= 30 THEN 3 END");

struct TPrefixoConta {
    const char *prefixo;
    const char *tipo;
};
// The first prefix that matches decides; anything else is an ordinary account ("01").
constexpr TPrefixoConta kPrefixosConta[] = {
    {"1111101", "03"},   {"111115001", "04"}, {"111115003", "05"}, {"114110901", "04"}, {"114110902", "04"},
    {"114111201", "04"}, {"114111301", "04"}, {"114110904", "05"}, {"114110905", "05"}, {"114110906", "05"},
    {"114110907", "05"}, {"114110908", "05"}, {"1141109", "02"},   {"1141110", "05"},   {"114111101", "05"},
    {"114111401", "02"}, {"1111150", "02"},
};

// A column of the detail statement: its expression and the alias the records read.
struct TColuna {
    QString expr, apelido;
};

QList<TColuna> Colunas(std::initializer_list<TColuna> l) {
    return QList<TColuna>(l);
}

const TColuna kOrgao{QStringLiteral("B.CODAUDESP"), QStringLiteral("CODORGAO")};
const TColuna kUnidade{QStringLiteral("A.UO"), QStringLiteral("CODUNIDADE")};

QList<TColuna> ColunasOrcamento() {
    return Colunas({kOrgao,
                    kUnidade,
                    {"A.CDPROGRAMA", "CDPROGRAMA"},
                    {"A.CDFUNCAO", "CDFUNCAO"},
                    {"A.CDSUBFUNCAO", "CDSUBFUNCAO"},
                    {"A.CDPROJATIV", "CDPROJATIV"}});
}

QList<TColuna> ColunasEmpenho() {
    return ColunasOrcamento() + Colunas({{"A.CDCATEC", "CDCATEC"}, {"A.NDOC", "NDOC"}});
}

QList<TColuna> ColunasLiquidacao() {
    return ColunasEmpenho() +
           Colunas({{"A.DTREF", "DTREF"}, {"A.NUMLIQ", "NUMLIQ"}, {"A.DATA_XML", "DATA_XML"}});
}

// The extra-budget classification: a transfer between entities (account 3237...) takes the court
// subtype and split of the destination entity.
QList<TColuna> ColunasExtra(bool comData, const TRegrasContasTCE &regras, bool peloTipo) {
    const QString transferencia = QStringLiteral("X.BALCO STARTING WITH '3237'");
    auto texto = [](const QString &e) { return QStringLiteral("CAST(%1 AS VARCHAR(10))").arg(e); };
    // by the destination entity's type alone: what the extra-budget item stores does not count
    const QString subtipo =
        peloTipo
            ? QStringLiteral("CASE WHEN K.TIPO = 2 THEN '001' WHEN K.TIPO = 4 THEN '002' WHEN K.TIPO = 12 "
                             "THEN '003' ELSE '9' || RIGHT('00' || J.ENTIDADEDESTINO, 2) END")
            : SqlSubtipoTCE(QStringLiteral("K"), QStringLiteral("X"), QStringLiteral("J.ENTIDADEDESTINO"),
                            QString(), regras);
    const QString desdobramento =
        peloTipo
            ? QStringLiteral("CASE WHEN K.TIPO = 2 THEN '001' WHEN K.TIPO = 12 THEN '002' ELSE '000' END")
            : SqlSeqTCE(QStringLiteral("K"), QStringLiteral("X"), QString());
    QList<TColuna> c = Colunas(
        {kOrgao, kUnidade, {"A.NDOC_TIPO", "NDOC_TIPO"}, {"COALESCE(A.RECEIT, A.ORDPGSEQ)", "NREXTRA"}});
    if (comData)
        c << TColuna{QStringLiteral("A.DATAE"), QStringLiteral("DATAE")};
    c << TColuna{QStringLiteral("CASE WHEN %1 THEN '04' ELSE %2 END").arg(transferencia, texto("X.TIPO_TCE")),
                 QStringLiteral("TIPOLANCAMENTO")}
      << TColuna{QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                     .arg(transferencia, texto(subtipo), texto(QStringLiteral("X.SUBTIPO_TCE"))),
                 QStringLiteral("SUBTIPO")}
      << TColuna{QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                     .arg(transferencia, texto(desdobramento), texto(QStringLiteral("X.SEQ_TCE"))),
                 QStringLiteral("DESDOBRASUBTIPO")};
    return c;
}

const QString kJuntasExtra = QStringLiteral(
    "LEFT JOIN DESDIS D ON D.FICHA = A.FICHA_DES AND D.DB = A.DB "
    "LEFT JOIN RECDIS E ON E.FICHA = A.FICHA_REC AND E.DB = A.DB "
    "LEFT JOIN EXTRA X ON X.EXTRA = COALESCE(D.FICHA_EXTRA, E.FICHA_EXTRA) AND X.EMPRESA = A.UG AND X.DB = "
    "A.DB "
    "LEFT JOIN RECEIT R ON R.NLANC = A.RECEIT AND R.DB = A.DB "
    "LEFT JOIN DESPES DES ON DES.PKEMP = A.PKEMP AND DES.DB = A.DB "
    "LEFT JOIN TRANSFENTIDADE J ON J.TRANSFENTIDADE = COALESCE(R.TRANSFENTIDADE, DES.TRANSFENTIDADE) AND "
    "J.DB = A.DB "
    "LEFT JOIN TABEMPRESA K ON K.EMPRESA = J.ENTIDADEDESTINO ");

// The line's key names its transfer by the number it holds; a key that holds anything but digits names
// none (compared as it is stored, it would stop the statement with a conversion error).
const QString kJuntasTransferencia = QStringLiteral("LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = ") +
                                     SqlInteiroDoTexto(QStringLiteral("A.CHAVE")) + QStringLiteral(
    " AND T.DB = A.DB "
    "LEFT JOIN DESCON_DETALHE DTO ON DTO.CONTA = T.CONTAORIGEM AND DTO.CONTAD = T.CONTADORIGEM AND DTO.DB = "
    "T.DB "
    "LEFT JOIN DESCON DOR ON DOR.CONTA = DTO.CONTA AND DOR.DB = DTO.DB "
    "LEFT JOIN TABUNIDADE TUNO ON TUNO.CODLO = DOR.CODLOCC "
    "LEFT JOIN DESCON_DETALHE DTD ON DTD.CONTA = T.CONTADESTINO AND DTD.CONTAD = T.CONTADDESTINO AND "
    "DTD.DB = T.DB "
    "LEFT JOIN DESCON DDE ON DDE.CONTA = DTD.CONTA AND DDE.DB = DTD.DB "
    "LEFT JOIN TABUNIDADE TUND ON TUND.CODLO = DDE.CODLOCC ");

// Financial (1) or permanent (2) indicator of the balance-sheet groups 1 and 2; 0 for the others.
QString SqlIndicadorLNC(bool maiusculas) {
    QString v = QStringLiteral("COALESCE(A.ISF, C.IDENTIFICADOR_SUP_FINAN)");
    if (maiusculas)
        v = QStringLiteral("UPPER(%1)").arg(v);
    return QStringLiteral(
               "CASE WHEN SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1', '2') THEN CASE %1 WHEN 'F' THEN "
               "'1' WHEN 'P' THEN '2' END ELSE '0' END")
        .arg(v);
}

// One part of a detail reference: a column of the detail row, or a literal text.
struct TParte {
    const char *tipo;
    const char *campo; // nullptr: the literal
    int largura;
    const char *literal = nullptr;
};

// The parts of each event type's reference and the columns that must not be empty.
struct TReferencia {
    QList<TParte> partes;
    QStringList obrigatorios;
};

// the source of funds of a transfer's destination account
const char *const kFonte = "#FONTE";
// the sequence after the date of the references of types "05" and "11"
const char *const kSequenciaAposData = "001";
// the constant after the contract's year of the reference of type "13"
const char *const kFimDoContrato = "1";

const std::map<QString, TReferencia> &Referencias() {
    static const std::map<QString, TReferencia> r = [] {
        std::map<QString, TReferencia> m;
        const QList<TParte> kPartesOrcamento = {{"N", "CDPROGRAMA", 4},  {"N", "CODORGAO", 2},
                                                {"N", "CODUNIDADE", 2},  {"N", "CDFUNCAO", 2},
                                                {"N", "CDSUBFUNCAO", 3}, {"N", "CDPROJATIV", 4}};
        const QStringList kObrigOrcamento = {"CDPROGRAMA", "CODORGAO",    "CODUNIDADE",
                                             "CDFUNCAO",   "CDSUBFUNCAO", "CDPROJATIV"};
        const QStringList kObrigEmpenho = kObrigOrcamento + QStringList{"CDCATEC", "NDOC"};
        const QList<TParte> kPartesLiquidacao =
            kPartesOrcamento + QList<TParte>{{"N", "CDCATEC", 8}, {"S", nullptr, 21, ""},
                                             {"N", "NDOC", 6},    {"DSBARRA", "DTREF", 8},
                                             {"N", "NUMLIQ", 6},  {"DSBARRA", "DATA_XML", 8}};
        const QStringList kObrigLiquidacao = kObrigEmpenho + QStringList{"DTREF", "NUMLIQ", "DATA_XML"};
        const QList<TParte> kPartesExtra = {{"N", "CODORGAO", 2},  {"N", "CODUNIDADE", 2},
                                            {"N", "NDOC_TIPO", 1}, {"N", "TIPOLANCAMENTO", 2},
                                            {"N", "SUBTIPO", 3},   {"N", "DESDOBRASUBTIPO", 3},
                                            {"N", "NREXTRA", 6}};
        const QStringList kObrigExtra = {"CODORGAO", "CODUNIDADE",      "NDOC_TIPO", "TIPOLANCAMENTO",
                                         "SUBTIPO",  "DESDOBRASUBTIPO", "NREXTRA"};
        const QList<TParte> kPartesPagamento = kPartesOrcamento + QList<TParte>{{"N", "CDCATEC", 8},
                                                                                {"N", nullptr, 21, "0"},
                                                                                {"N", "NDOC", 6},
                                                                                {"N", "ORDPGSEQ", 6}};
        const QStringList kObrigPagamento = kObrigEmpenho + QStringList{"ORDPGSEQ"};
        const TReferencia receita{{{"N", "CODORGAO", 2}, {"N", "CODUNIDADE", 2}, {"N", "CODRE", 9}},
                                  {"CODORGAO", "CODUNIDADE", "CODRE"}};
        m["01"] = receita;
        m["02"] = receita;
        m["03"] = {kPartesOrcamento, kObrigOrcamento};
        const QList<TParte> empenho = kPartesOrcamento + QList<TParte>{{"N", "CDCATEC", 8}, {"N", "NDOC", 6}};
        m["04"] = {empenho, kObrigEmpenho};
        m["05"] = {empenho + QList<TParte>{{"DSBARRA", "DATAE", 8}, {"S", nullptr, 3, kSequenciaAposData}},
                   kObrigEmpenho};
        m["06"] = {kPartesLiquidacao, kObrigLiquidacao};
        m["07"] = {kPartesLiquidacao + QList<TParte>{{"N", "NUMLIQA", 6}, {"DSBARRA", "DATAE", 8}},
                   kObrigLiquidacao + QStringList{"NUMLIQA"}};
        m["08"] = {kPartesExtra, kObrigExtra};
        m["09"] = {kPartesExtra + QList<TParte>{{"DSBARRA", "DATAE", 8}}, kObrigExtra};
        m["10"] = {kPartesPagamento, kObrigPagamento};
        m["11"] = {kPartesPagamento +
                       QList<TParte>{{"DSBARRA", "DATAE", 8}, {"S", nullptr, 3, kSequenciaAposData}},
                   kObrigPagamento};
        m["12"] = {{{"N", "CODORGAO", 2},
                    {"N", nullptr, 21, "0"},
                    {"N", "CDPROGRAMA", 4},
                    {"N", "CODUNIDADE", 2},
                    {"N", "CDFUNCAO", 2},
                    {"N", "CDSUBFUNCAO", 3},
                    {"N", "CDPROJATIV", 4},
                    {"N", "CDCATEC", 8},
                    {"N", "NDOC", 6},
                    {"DSBARRA", "DATA_XML", 8},
                    {"S", "NOME_CREDOR", 50}},
                   kObrigEmpenho + QStringList{"DATA_XML", "NOME_CREDOR"}};
        m["13"] = {{{"N", "CODORGAO", 2},
                    {"N", "CODUNIDADE", 2},
                    {"N", "CONTRATO", 20},
                    {"N", "ANO_CONTRATO", 4},
                    {"S", nullptr, 1, kFimDoContrato}},
                   {"CODORGAO", "CODUNIDADE", "CONTRATO", "ANO_CONTRATO"}};
        m["14"] = {{{"N", "CODORGAO", 2},
                    {"N", "CODUNIDADE", 2},
                    {"N", "BANCO", 3},
                    {"N", "AGENCIA", 4},
                    {"N", "CONTA_XML", 12},
                    {"S", "DVCONTA_XML", 1},
                    {"N", "CONTA_TIPO", 2}},
                   {"CODORGAO", "CODUNIDADE", "BANCO", "AGENCIA", "CONTA_XML", "CONTA_TIPO"}};
        m["15"] = {{{"N", "CODORGAO", 2},
                    {"N", "CODUNIDADEORIGEM", 2},
                    {"N", "BANCOORIGEM", 3},
                    {"N", "AGENCIAORIGEM", 4},
                    {"N", "CONTAORIGEM", 12},
                    {"S", "DVCONTAORIGEM", 1},
                    {"N", "CONTATIPOORIGEM", 2},
                    {"N", kFonte, 6},
                    {"N", "CODUNIDADEDESTINO", 2},
                    {"N", "BANCODESTINO", 3},
                    {"N", "AGENCIADESTINO", 4},
                    {"N", "CONTADESTINO", 12},
                    {"S", "DVCONTADESTINO", 1},
                    {"N", "CONTATIPODESTINO", 2}},
                   {"CODORGAO", "CODUNIDADEORIGEM", "BANCOORIGEM", "AGENCIAORIGEM", "CONTAORIGEM",
                    "CONTATIPOORIGEM", "CODUNIDADEDESTINO", "BANCODESTINO", "AGENCIADESTINO", "CONTADESTINO",
                    "CONTATIPODESTINO", "FONGRUPO", "FONCODIGO", "VINGRUPO"}};
        return m;
    }();
    return r;
}

// The court's type of each of the run's entities, read once from the entities' own rows: the month's
// journal rows then take it by their entity (A.UG) instead of each classifying its entity's name.
QString TipoUnidadePorEntidade(TDmArqsBase &g, bool nomeEmMaiusculas) {
    QVariantMap p;
    const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
    QString casos;
    g.Conexao()->ForEachRow(
        QStringLiteral("SELECT B.EMPRESA, %1 FROM TABEMPRESA B WHERE B.EMPRESA IN (%2)")
            .arg(SqlCodigoTipoEntidadeTCE(QStringLiteral("B"), nomeEmMaiusculas), ents),
        p, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            const QString codigo = r.value(1).toString().trimmed();
            bool ok = false;
            const qint64 empresa = r.value(0).toLongLong(&ok);
            // the codes are the program's own two digits; an entity is a whole number
            if (!ok || r.value(1).isNull() || codigo.size() != 2 || !codigo.at(0).isDigit() ||
                !codigo.at(1).isDigit())
                return;
            casos += QStringLiteral(" WHEN A.UG = %1 THEN '%2'").arg(empresa).arg(codigo);
        });
    return casos.isEmpty() ? QStringLiteral("CAST(NULL AS CHAR(2))") : QStringLiteral("CASE%1 END").arg(casos);
}

// The condition that keeps a journal line (alias A) of a chosen entity only under the entity's own
// database, as joining the entity's row (TABEMPRESA, keyed by the entity) on both columns keeps it: the
// entities' databases are read once here, so a statement that takes nothing else of the entity does not
// look it up for every line. Its parameters go into `p`; no chosen entity registered keeps no line.
QString LinhasNoBancoDaEntidade(TDmArqsBase &g, QVariantMap &p) {
    QVariantMap pe;
    const QString ents = g.ListaEntidadesSql(pe, QStringLiteral("ENT"));
    QStringList casos;
    g.Conexao()->ForEachRow(
        QStringLiteral("SELECT B.EMPRESA, B.DB FROM TABEMPRESA B WHERE B.EMPRESA IN (%1) ORDER BY B.EMPRESA")
            .arg(ents),
        pe, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            const QString n = QString::number(casos.size());
            p.insert(QStringLiteral("LNCUG") + n, r.value(0));
            p.insert(QStringLiteral("LNCDB") + n, r.value(1));
            casos << QStringLiteral("(A.UG = :LNCUG%1 AND A.DB = :LNCDB%1)").arg(n);
        });
    return casos.isEmpty() ? QStringLiteral("1 = 0") : u'(' + casos.join(QStringLiteral(" OR ")) + u')';
}

} // namespace

QString TipoContaLNC(const QString &balco) {
    for (const TPrefixoConta &p : kPrefixosConta)
        if (balco.startsWith(QLatin1String(p.prefixo)))
            return QLatin1String(p.tipo);
    return QStringLiteral("01");
}

QString SqlTipoContaLNC(const QString &balco) {
    QString s = QStringLiteral("CASE");
    for (const TPrefixoConta &p : kPrefixosConta)
        s += QStringLiteral(" WHEN %1 STARTING WITH '%2' THEN '%3'")
                 .arg(balco, QLatin1String(p.prefixo), QLatin1String(p.tipo));
    return s + QStringLiteral(" ELSE '01' END");
}

TSqlContasLNC MontaSqlContasLNC(const QString &tipoEvento) {
    return MontaSqlContasLNC(tipoEvento, TOpcoesLNC());
}

TSqlContasLNC MontaSqlContasLNC(const QString &tipoEvento, const TOpcoesLNC &o) {
    QList<TColuna> colunas;
    QString juntas;
    const QString t = tipoEvento;
    if (t == u"01" || t == u"02")
        colunas = Colunas({kOrgao, kUnidade, {"A.CODRE", "CODRE"}});
    else if (t == u"03")
        colunas = ColunasOrcamento();
    else if (t == u"04")
        colunas = ColunasEmpenho();
    else if (t == u"05")
        colunas = ColunasEmpenho() + Colunas({{"A.DATAE", "DATAE"}});
    else if (t == u"06")
        colunas = ColunasLiquidacao();
    else if (t == u"07")
        colunas = ColunasLiquidacao() + Colunas({{"A.NUMLIQA", "NUMLIQA"}, {"A.DATAE", "DATAE"}});
    else if (t == u"08" || t == u"09") {
        colunas = ColunasExtra(t == u"09", o.RegrasContas.value_or(TRegrasContasTCE()),
                               o.SubtipoTransferenciaPeloTipo);
        juntas = kJuntasExtra;
    } else if (t == u"10")
        colunas = ColunasEmpenho() + Colunas({{"A.ORDPGSEQ", "ORDPGSEQ"}});
    else if (t == u"11")
        colunas = ColunasEmpenho() + Colunas({{"A.ORDPGSEQ", "ORDPGSEQ"}, {"A.DATAE", "DATAE"}});
    else if (t == u"12") {
        colunas = ColunasEmpenho() + Colunas({{"A.DATA_XML", "DATA_XML"}, {"F.NOME", "NOME_CREDOR"}});
        juntas = QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = A.CODIF ");
    } else if (t == u"13")
        colunas = Colunas({kOrgao,
                           kUnidade,
                           {"SUBSTRING(A.CONTRATO FROM 1 FOR 4)", "CONTRATO"},
                           {"A.ANO_CONTRATO", "ANO_CONTRATO"}});
    else if (t == u"14" && o.BancoDaLinha) {
        colunas = Colunas({kOrgao,
                           kUnidade,
                           {"A.BANCO", "BANCO"},
                           {"A.AGENCIA", "AGENCIA"},
                           {"A.CONTA_XML", "CONTA_XML"},
                           {"A.DVCONTA_XML", "DVCONTA_XML"},
                           {"A.CONTA_TIPO", "CONTA_TIPO"}});
    } else if (t == u"14") {
        const QString con = QStringLiteral("CON"), det = QStringLiteral("CONDET");
        if (o.RegrasContas) {
            const TRegrasContasTCE &r = *o.RegrasContas;
            colunas = {kOrgao,
                       kUnidade,
                       {SqlBancoTCE(con, det, QString(), QString(), r).trimmed(), "BANCO"},
                       {SqlAgenciaTCE(con, det, QString(), "'0'", r).trimmed(), "AGENCIA"},
                       {SqlContaTCE(con, det, QString(), "'0'", r).trimmed(), "CONTA_XML"},
                       {SqlDvContaTCE(con, det, QString(), "'-1'", r).trimmed(), "DVCONTA_XML"},
                       {SqlTipoContaTCE(det, QString(), r).trimmed(), "CONTA_TIPO"}};
        } else if (o.BancoPelosFragmentos) {
            colunas = {kOrgao,
                       kUnidade,
                       {SqlBancoTCE(con, det, QString(), QString()).trimmed(), "BANCO"},
                       {SqlAgenciaTCE(con, det, QString(), "'0'").trimmed(), "AGENCIA"},
                       {SqlContaTCE(con, det, QString(), "'0'").trimmed(), "CONTA_XML"},
                       {SqlDvContaTCE(con, det, QString(), "'-1'").trimmed(), "DVCONTA_XML"},
                       {SqlTipoContaTCE(QStringLiteral("CONDET.BALCO_TCE"), TipoContaTCEPrefixosLongos())
                            .trimmed(),
                        "CONTA_TIPO"}};
        } else {
            colunas = Colunas({kOrgao,
                               kUnidade,
                               {"CONDET.BANCO_TCE", "BANCO"},
                               {"CONDET.AGENCIA_TCE", "AGENCIA"},
                               {"CONDET.CONTA_TCE", "CONTA_XML"},
                               {"CONDET.DVCONTA_TCE", "DVCONTA_XML"},
                               {"CONDET.TIPOCONTA_TCE", "CONTA_TIPO"}});
        }
        juntas =
            QStringLiteral("LEFT JOIN DESCON_DETALHE CONDET ON CONDET.CONTA = A.CONTA AND CONDET.CONTAD = "
                           "A.CONTAD AND CONDET.DB = A.DB "
                           "LEFT JOIN DESCON CON ON CON.CONTA = CONDET.CONTA AND CON.DB = CONDET.DB ");
    } else if (t == u"15") {
        auto tipoConta = [&](const char *detalhe) {
            return o.RegrasContas ? SqlTipoContaTCE(QLatin1String(detalhe), QString(), *o.RegrasContas).trimmed()
                                  : SqlTipoContaLNC(QLatin1String(detalhe) + QStringLiteral(".BALCO_TCE"));
        };
        // the source of the destination: its detail's or its account's
        auto fonte = [&](const char *coluna) {
            return (o.FonteDoDetalheDeDestino ? QStringLiteral("DTD.") : QStringLiteral("DDE.")) +
                   QLatin1String(coluna);
        };
        colunas = Colunas({{"A.UO", "CODORGAO"},
                           {"TUNO.CODAUDESP", "CODUNIDADEORIGEM"},
                           {"DOR.BANCO", "BANCOORIGEM"},
                           {"DOR.AGENCIA_XML", "AGENCIAORIGEM"},
                           {"DOR.CONTA_XML", "CONTAORIGEM"},
                           {"DOR.DV_CONTA_XML", "DVCONTAORIGEM"},
                           {tipoConta("DTO"), "CONTATIPOORIGEM"},
                           {"TUND.CODAUDESP", "CODUNIDADEDESTINO"},
                           {"DDE.BANCO", "BANCODESTINO"},
                           {"DDE.AGENCIA_XML", "AGENCIADESTINO"},
                           {"DDE.CONTA_XML", "CONTADESTINO"},
                           {"DDE.DV_CONTA_XML", "DVCONTADESTINO"},
                           {tipoConta("DTD"), "CONTATIPODESTINO"},
                           {fonte("FONGRUPO"), "FONGRUPO"},
                           {fonte("FONCODIGO"), "FONCODIGO"},
                           {fonte("VINGRUPO"), "VINGRUPO"}});
        juntas = kJuntasTransferencia;
    }
    colunas << TColuna{QStringLiteral("A.BALCO"), QStringLiteral("BALCO")}
            << TColuna{SqlIndicadorLNC(t == u"14" && !o.IndicadorDoBancoComoGravado), QStringLiteral("ISF")};
    TSqlContasLNC r;
    for (const TColuna &c : colunas) {
        r.Colunas += c.expr + QStringLiteral(" AS ") + c.apelido + QStringLiteral(", ");
        r.Agrupamento += c.expr + QStringLiteral(", ");
    }
    r.Juntas = juntas;
    r.Quantidade = int(colunas.size());
    r.ColunasDaEntidade = std::any_of(colunas.cbegin(), colunas.cend(),
                                      [](const TColuna &c) { return c.expr == kOrgao.expr; });
    return r;
}

QString CodigoErroLNC(const QString &tipoEvento) {
    return CodigoErroLNC(tipoEvento, TOpcoesLNC());
}

QString CodigoErroLNC(const QString &tipoEvento, const TOpcoesLNC &o) {
    // the transfers share the code of the bank accounts unless the year gives them their own
    return QStringLiteral("M.LNC.00") +
           (tipoEvento == u"15" && !o.TransferenciaComCodigoProprio ? QStringLiteral("14") : tipoEvento);
}

QString FonteTransferenciaLNC(TClientDataSet *d, const TOpcoesLNC &o) {
    if (o.FonteComoGravada)
        return d->FieldByName("FONGRUPO").AsString().trimmed() + d->FieldByName("FONCODIGO").AsString().trimmed() +
               d->FieldByName("VINGRUPO").AsString().trimmed();
    if (!o.GrupoDaFonteComoTexto)
        return FonteDaLinha(d);
    const QString codigo = d->FieldByName("FONCODIGO").AsString().trimmed();
    const QVariant grupo = d->FieldByName("FONGRUPO").Value();
    const QString vinculo = d->FieldByName("VINGRUPO").AsString().trimmed();
    if (codigo == u"869")
        return CodigoFonte(grupo, codigo, vinculo);
    return d->FieldByName("FONGRUPO").AsString().trimmed() + codigo + vinculo;
}

QString ReferenciaDetalheLNC(TDmArqsBase &g, const QString &tipoEvento, TClientDataSet *d,
                             const QString &numControle) {
    return ReferenciaDetalheLNC(g, tipoEvento, d, numControle, TOpcoesLNC());
}

TReferenciaLNC::TReferenciaLNC(const QString &tipoEvento, TClientDataSet *d, const TOpcoesLNC &o)
    : m_tipo(tipoEvento), m_d(d), m_o(o) {
    const auto it = Referencias().find(tipoEvento);
    m_temReferencia = it != Referencias().end();
    if (!m_temReferencia)
        return;
    const TReferencia &ref = it->second;
    const bool confere = o.ConfereBancosETransferencias || (tipoEvento != u"14" && tipoEvento != u"15");
    if (confere)
        for (const QString &c : ref.obrigatorios)
            m_obrigatorios.push_back(d->FieldByName(c));
    for (const TParte &p : ref.partes) {
        if (p.literal == kSequenciaAposData &&
            (!o.SequenciaAposData || (tipoEvento == u"11" && !o.SequenciaAposDataNoPagamento)))
            continue;
        if (p.literal == kFimDoContrato && !o.ContratoTerminaEmUm)
            continue;
        TParteLida parte{p.tipo, p.campo, p.literal, p.largura, std::nullopt,
                         p.campo && qstrcmp(p.campo, kFonte) == 0};
        if (p.campo && !parte.fonte)
            parte.campo = d->FieldByName(QLatin1String(p.campo));
        m_partes.push_back(parte);
    }
}

QString TReferenciaLNC::operator()(TDmArqsBase &g, const QString &numControle) const {
    if (!m_temReferencia)
        return QString(150, u' ');
    for (const TField &c : m_obrigatorios)
        if (c.AsString().trimmed().isEmpty()) {
            const QString codigo = CodigoErroLNC(m_tipo, m_o);
            g.GravaLog(codigo, QStringLiteral("Detalhamento Contábil"), QStringLiteral("E"), g.Arq,
                       QStringLiteral("Detalhamento Contábil (%1) Incompleto").arg(codigo.right(2)),
                       QStringLiteral("Verifique os eventos contábeis para o lançamento ") + numControle, g.Seq);
            break;
        }
    QString s;
    s.reserve(150);
    for (const TParteLida &p : m_partes) {
        if (!p.nome)
            s += g.FormataCampo(p.tipo, QLatin1String(p.literal), p.largura, QLatin1StringView("detalhamento"));
        else if (p.fonte) {
            g.codFontRecursos = FonteTransferenciaLNC(m_d, m_o);
            s += g.FormataCampo(p.tipo, g.codFontRecursos, p.largura, QLatin1StringView("codFontRecursos"));
        } else
            s += g.FormataCampo(p.tipo, p.campo->AsString(), p.largura, QLatin1StringView(p.nome));
    }
    return s;
}

QString ReferenciaDetalheLNC(TDmArqsBase &g, const QString &tipoEvento, TClientDataSet *d,
                             const QString &numControle, const TOpcoesLNC &o) {
    return TReferenciaLNC(tipoEvento, d, o)(g, numControle);
}

void GeraMensalLNC(TDmArqsBase &g, const QString &mes) {
    GeraMensalLNC(g, mes, TOpcoesLNC());
}

void GeraMensalLNC(TDmArqsBase &g, const QString &mes, const TOpcoesLNC &o) {
    EscritorContabil(g, QStringLiteral("LNC"), mes, kFillerLNC, [&] {
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        p.insert(QStringLiteral("MES"), mes.toInt());
        // outside December the closing entries (IE 30 and above) stay out
        const QString filtroIE =
            mes == u"12" ? QStringLiteral(" ") : QStringLiteral(" AND A.IE >= 0 AND A.IE < 30 ");
        const QString tipoUnidade = TipoUnidadePorEntidade(g, !o.NomeDaEntidadeComoGravado);
        const QString doMes =
            QStringLiteral("FROM CONDIA_TCE A JOIN TABEMPRESA B ON B.EMPRESA = A.UG AND B.DB = A.DB ");
        const QString condicao =
            QStringLiteral("WHERE A.UG IN (%1) AND EXTRACT(MONTH FROM A.DATAE) = :MES").arg(ents) + filtroIE;
        // the entries' own statements take nothing of the entity but its filter
        const QString dasLinhas = QStringLiteral("FROM CONDIA_TCE A ");
        const QString condicaoDasLinhas =
            condicao + QStringLiteral("AND %1 ").arg(LinhasNoBancoDaEntidade(g, p));
        // the text of one line of the entry (the first stored), where the year sends it
        const QString historicoDaLinha =
            o.HistoricoDaLinha
                ? QStringLiteral(", (SELECT FIRST 1 Z.DISCRI FROM CONDIA_TCE Z WHERE Z.SEQ_SAGRES = "
                                 "A.SEQ_SAGRES AND Z.UG = A.UG AND Z.DB = A.DB ORDER BY Z.PK_CONDIA_TCE) AS "
                                 "HISTORICO ")
                : QStringLiteral(" ");
        // One read of the month's lines gives the entries' event types: a row for each entry (unit type,
        // number, date, class) and event type, with the least event code and group of its lines on
        // accounts of the court chart and whether it has any; the types of an entry are those of every
        // row of its number, date and class. Where the header writes the unit type and number alone, the
        // same rows are the entries too, put in the order of the entries here (EntradasLNC): the engine
        // would sort the grouped rows a second time for an ORDER BY.
        // (where the entries have a statement of their own, the lines off the court chart add nothing)
        const QString comOPlano =
            (o.HistoricoDaLinha ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN")) +
            QStringLiteral(" CONPLA_TCE C ON C.BALCO = A.BALCO AND C.DB = A.DB ");
        const QString porTipo =
            QStringLiteral("SELECT %1 AS TIPOUNIDADE, A.SEQ_SAGRES AS NUMCONTROLE, EXTRACT(MONTH FROM A.DATAE) AS "
                           "MESREFERENCIA, A.DATAE, %2 AS TIPOLANCAMENTO, COALESCE(A.EVTCE, '00') AS "
                           "TIPOARQUIVOTORVIM, MIN(CASE WHEN C.DB IS NULL THEN NULL ELSE A.EVENTO END) AS EVENTO, "
                           "MIN(CASE WHEN C.DB IS NULL THEN NULL ELSE A.GRUPO END) AS GRUPO, MAX(CASE WHEN C.DB "
                           "IS NULL THEN 0 ELSE 1 END) AS NOPLANO ")
                .arg(tipoUnidade, kClasseLNC) +
            dasLinhas + comOPlano + condicaoDasLinhas +
            QStringLiteral("GROUP BY %1, A.SEQ_SAGRES, A.DATAE, %2, COALESCE(A.EVTCE, '00')")
                .arg(tipoUnidade, kClasseLNC);
        // With the text of a line the header is one row of its own statement: the order of headers whose
        // unit type, number, date and class are the same is that statement's.
        TFDQuery *q = g.CdsSql;
        TFDQuery *tiposDasLinhas = q;
        if (o.HistoricoDaLinha) {
            AbreConsultaParams(
                g,
                QStringLiteral("SELECT DISTINCT %1 AS TIPOUNIDADE, A.SEQ_SAGRES AS NUMCONTROLE, "
                               "EXTRACT(MONTH FROM A.DATAE) AS MESREFERENCIA, A.DATAE, %2 AS TIPOLANCAMENTO%3")
                        .arg(tipoUnidade, kClasseLNC, historicoDaLinha) +
                    dasLinhas + condicaoDasLinhas + QStringLiteral("ORDER BY 1, 2, 4, 5"),
                p);
            tiposDasLinhas = g.CdsSql2;
            AbreDetalhe(tiposDasLinhas, porTipo, p);
        } else
            AbreConsultaParams(g, porTipo, p);
        const TLeitorChave chaveDoLancamento(q, "DATAE", "TIPOLANCAMENTO");
        // the fields every entry reads, found once
        const TField fTipoUnidade = q->FieldByName(QStringLiteral("TIPOUNIDADE")),
                     fData = q->FieldByName(QStringLiteral("DATAE")),
                     fNumero = q->FieldByName(QStringLiteral("NUMCONTROLE")),
                     fMes = q->FieldByName(QStringLiteral("MESREFERENCIA")),
                     fTipo = q->FieldByName(QStringLiteral("TIPOLANCAMENTO"));
        const std::optional<TField> fHistorico =
            o.HistoricoDaLinha ? std::optional<TField>(q->FieldByName(QStringLiteral("HISTORICO"))) : std::nullopt;
        std::vector<int> inicioDasEntradas;
        if (o.HistoricoDaLinha) {
            for (int linha = 1; linha <= q->RecordCount(); ++linha)
                inicioDasEntradas.push_back(linha);
        } else
            inicioDasEntradas = EntradasLNC(q);
        QHash<TChaveLancamento, QList<TTipoDoLancamento>> tiposDe;
        QStringList tiposDoMes; // each once, as first met
        {
            TClientDataSet *t = tiposDasLinhas;
            const TLeitorChave chave(t, "DATAE", "TIPOLANCAMENTO");
            const TField fTipoArquivo = t->FieldByName(QStringLiteral("TIPOARQUIVOTORVIM")),
                         fEvento = t->FieldByName(QStringLiteral("EVENTO")),
                         fGrupo = t->FieldByName(QStringLiteral("GRUPO")),
                         fNoPlano = t->FieldByName(QStringLiteral("NOPLANO"));
            for (t->First(); !t->Eof(); t->Next()) {
                const TChaveLancamento k = chave();
                if (!k.Valida() || fNoPlano.AsInteger() != 1)
                    continue;
                const TTipoDoLancamento tipo{fTipoArquivo.AsString(), TextoOuNulo(fEvento), TextoOuNulo(fGrupo)};
                QList<TTipoDoLancamento> &tipos = tiposDe[k];
                const auto mesmo = std::find_if(tipos.begin(), tipos.end(), [&](const TTipoDoLancamento &x) {
                    return ComparaComoOBanco(x.tipo, tipo.tipo) == 0;
                });
                if (mesmo == tipos.end()) {
                    tipos.append(tipo);
                    if (!tiposDoMes.contains(tipo.tipo))
                        tiposDoMes.append(tipo.tipo);
                } else
                    mesmo->JuntaLinhasDe(tipo);
            }
        }
        for (QList<TTipoDoLancamento> &tipos : tiposDe)
            std::sort(tipos.begin(), tipos.end(), AntesNoLancamento);
        // The account sums of every set of an event type come from one statement, ordered by entry (and
        // the lines' group where the sums are kept apart by it); each group of lines gives both sides in
        // one row, its credit and its debit written where the sum is positive, the credits of a block
        // first. Each entry's rows there are those its own set's statement would give.
        struct TSomas {
            std::unique_ptr<TFDQuery> q;
            QHash<TChaveLancamento, int> inicio;
            TLeitorChave chave;
            TField balco, isf, debito, credito, temDebito, temCredito; // what each record "11" reads of the row
            std::optional<TField> grupo;
            std::optional<TReferenciaLNC> referencia = {}; // found at its first record
        };
        std::map<QString, TSomas> somas;
        const QString doPlano = QStringLiteral("JOIN CONPLA_TCE C ON C.BALCO = A.BALCO AND C.DB = A.DB ");
        for (const QString &tipo : std::as_const(tiposDoMes)) {
            const TSqlContasLNC s = MontaSqlContasLNC(tipo, o);
            QVariantMap pt = p;
            pt.insert(QStringLiteral("EVT"), tipo);
            const QString grupo = o.SomasPorGrupo ? QStringLiteral(", A.GRUPO") : QString();
            // after entry, date, class (and group): the account, its indicator, then every other column
            const int balco = 5 + s.Quantidade - 2;
            const int data = 5 + s.Quantidade + 2;
            QStringList ordem{QStringLiteral("2"), QString::number(data), QString::number(data + 1)};
            if (o.SomasPorGrupo)
                ordem << QString::number(data + 2);
            ordem << QString::number(balco) << QString::number(balco + 1) << QStringLiteral("4")
                  << QStringLiteral("1");
            for (int k = 5; k < balco; ++k)
                ordem << QString::number(k);
            auto sq = std::make_unique<TFDQuery>(g.Conexao());
            AbreDetalhe(
                sq.get(),
                QStringLiteral("SELECT %1 AS TIPOUNIDADE, A.SEQ_SAGRES AS NUMCONTROLE, COALESCE(A.EVTCE, '00') AS "
                               "TIPOARQUIVOTORVIM, COALESCE(A.HISTOTCE, '00') AS CHAVE, %2SUM(A.DEBIT) AS VD, "
                               "SUM(A.CREDI) AS VC, A.DATAE AS DATALANC, %3 AS CLASSE%4, CASE WHEN CAST(SUM(A.DEBIT) "
                               "AS NUMERIC(14, 2)) > 0 THEN 1 ELSE 0 END AS TEMD, CASE WHEN CAST(SUM(A.CREDI) AS "
                               "NUMERIC(14, 2)) > 0 THEN 1 ELSE 0 END AS TEMC ")
                        .arg(tipoUnidade, s.Colunas, kClasseLNC, grupo) +
                    (s.ColunasDaEntidade ? doMes + doPlano + s.Juntas + condicao
                                         : dasLinhas + doPlano + s.Juntas + condicaoDasLinhas) +
                    QStringLiteral("AND COALESCE(A.EVTCE, '00') = :EVT GROUP BY %1, A.SEQ_SAGRES, "
                                   "COALESCE(A.EVTCE, '00'), %2COALESCE(A.HISTOTCE, '00'), A.DATAE, %3%4 "
                                   "HAVING CAST(SUM(A.DEBIT) AS NUMERIC(14, 2)) > 0 OR CAST(SUM(A.CREDI) AS "
                                   "NUMERIC(14, 2)) > 0 ORDER BY ")
                        .arg(tipoUnidade, s.Agrupamento, kClasseLNC, grupo) +
                    ordem.join(QStringLiteral(", ")),
                pt);
            QHash<TChaveLancamento, int> inicio = InicioPorLancamento(sq.get());
            const TLeitorChave chave(sq.get(), "DATALANC", "CLASSE");
            auto campo = [&](const char *nome) { return sq->FieldByName(QLatin1String(nome)); };
            const std::optional<TField> fGrupo = o.SomasPorGrupo ? std::optional<TField>(campo("GRUPO")) : std::nullopt;
            TSomas soma{nullptr,         std::move(inicio), chave,        campo("BALCO"), campo("ISF"),
                        campo("VD"),     campo("VC"),       campo("TEMD"), campo("TEMC"), fGrupo};
            soma.q = std::move(sq);
            somas.emplace(tipo, std::move(soma));
        }
        const QString constante = QStringLiteral("Lançamento Contábil");
        for (const int inicio : inicioDasEntradas) {
            q->SetRecNo(inicio);
            const QString tipoUnid = fTipoUnidade.AsString();
            const QString data = fData.AsString();
            const QString historico = fHistorico ? fHistorico->AsString() : constante;
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", tipoUnid, 2, "TipoUnidade")
                .Anexa("N", fNumero.AsString(), 13, "NumControle")
                .Anexa("N", fMes.AsString(), 2, "MesReferencia")
                .Anexa("DSBARRA", data, 8, "DataRegistro")
                .Anexa("N", fTipo.AsString(), 1, "TipoLancamento")
                .Anexa("DSBARRA", data, 8, "DataTransacao")
                .Anexa("S", historico, 1000, "Historico")
                .Anexa(CampoSequencia(g))
                .Grava();
            const TChaveLancamento chave = chaveDoLancamento();
            if (!chave.Valida())
                continue;
            const auto tipos = tiposDe.constFind(chave);
            if (tipos == tiposDe.cend())
                continue;
            const QString numControle = QString::number(fNumero.AsLargeInt());
            for (const TTipoDoLancamento &t : *tipos) {
                const QString &tipo = t.tipo;
                TSomas &soma = somas.at(tipo);
                TFDQuery *d = soma.q.get();
                if (!soma.inicio.contains(chave))
                    continue;
                // block by block of the lines' group: its credits, then its debits
                for (d->SetRecNo(soma.inicio.value(chave)); !d->Eof() && soma.chave() == chave;) {
                    const bool grupoNulo = soma.grupo && soma.grupo->IsNull();
                    const QString grupo = soma.grupo ? soma.grupo->AsString() : QString();
                    auto noBloco = [&] {
                        return !d->Eof() && soma.chave() == chave &&
                               (!soma.grupo || (soma.grupo->IsNull() == grupoNulo && soma.grupo->AsString() == grupo));
                    };
                    const int inicio = d->RecNo();
                    for (const bool credito : {true, false}) {
                        d->SetRecNo(inicio);
                        for (; noBloco(); d->Next()) {
                            if ((credito ? soma.temCredito : soma.temDebito).AsInteger() != 1)
                                continue;
                            if (!soma.referencia)
                                soma.referencia.emplace(tipo, d, o);
                            const QString referencia = (*soma.referencia)(g, numControle);
                            const QString balco = soma.balco.AsString();
                            TRegistroFixo(g)
                                .Anexa("N", "11", 2)
                                .Anexa("N", tipoUnid, 2, "tipounidade")
                                .Anexa("N", numControle, 13, "numControle")
                                .Anexa("ND", balco, 30, "balco")
                                .Anexa("N", IndicadorFinanceiroLNC(g.Exerc, balco, soma.isf, o), 1, "isf")
                                .Anexa("S", credito ? QStringLiteral("C") : QStringLiteral("D"), 1, "Natureza")
                                .Anexa(CampoValor(g, credito ? soma.credito : soma.debito, "VALOR", 16))
                                .Anexa("N", tipo, 2, "TipoArquivoTORVIM")
                                .Anexa("N", referencia, 150, "detalhamento")
                                .Anexa("S", QString(), 819)
                                .Anexa(CampoSequencia(g))
                                .Grava();
                        }
                    }
                }
            }
        }
    });
}
