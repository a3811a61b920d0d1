// Balance files COM, BLP, REP, DDA and BAC: compensated accounts, the balance sheet in the court's old
// grouping with the result of the exercise taken from it, the empty active-debt detail and the annual
// trial balance.
#include "generation/writers/BalancoComum.h"

#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QDate>
#include <QSet>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

QString Seq6(TDmArqsBase &g) {
    return g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial");
}

// ---- BLP

// Entry type and account group of a journal row of the balance sheet, over the columns BALCO, ISF and
// TIPOBAL of the row (L).
QString SqlGrupoBLP() {
    auto comeca = [](std::initializer_list<const char *> prefixos) {
        QStringList c;
        for (const char *p : prefixos)
            c << QStringLiteral("L.BALCO STARTING WITH '%1'").arg(QLatin1String(p));
        return u'(' + c.join(QStringLiteral(" OR ")) + u')';
    };
    const QString ativo =
        QStringLiteral("CASE WHEN %1 OR (L.BALCO STARTING WITH '114' AND L.ISF = 'F') THEN '01' "
                       "WHEN L.BALCO STARTING WITH '113' AND L.ISF = 'F' THEN '02' "
                       "WHEN %2 AND NOT %3 THEN '03' WHEN %4 THEN '04' WHEN %3 THEN '05' "
                       "WHEN (%5 OR (L.BALCO STARTING WITH '113' AND L.ISF = 'P')) AND NOT %6 THEN '06' "
                       "WHEN %7 OR (L.BALCO STARTING WITH '114' AND L.ISF = 'P') THEN '07' ELSE '08' END")
            .arg(comeca({"111"}), comeca({"1231", "1238101", "1238103", "1238105", "1239101"}),
                 comeca({"123111000", "123810110"}),
                 comeca({"1232", "1238102", "1238104", "1238106", "1239102"}),
                 comeca({"112", "1211", "1212"}), comeca({"1136", "1211206"}), comeca({"1213", "122"}));
    const QString passivo =
        QStringLiteral(
            "CASE WHEN L.BALCO STARTING WITH '63' THEN '01' "
            "WHEN L.BALCO STARTING WITH '2188' THEN CASE L.TIPOBAL WHEN 2 THEN '04' WHEN 3 THEN '05' "
            "ELSE '03' END WHEN L.BALCO STARTING WITH '22' AND NOT %1 THEN '06' WHEN %1 THEN '07' "
            "WHEN L.BALCO STARTING WITH '2288' THEN '08' END")
            .arg(comeca({"2222", "2224", "2226", "2229", "2232"}));
    return QStringLiteral("CASE WHEN L.BALCO STARTING WITH '1' THEN '01' ELSE '02' END AS TL, "
                          "CASE WHEN L.BALCO STARTING WITH '1' THEN %1 ELSE %2 END AS TC")
        .arg(ativo, passivo);
}

// The chosen entities' journal lines up to the exercise (entry types up to 34) summed by what the
// balance-sheet statements read of them (entity, account, database, entry type, date, flag and sheets),
// `valor` of each line (over Z) as VALOR, as the table A: the chart, the sheets and the extra-budget
// register are then looked up once for each of those sums, not for every line.
QString DiarioSomadoBLP(const QString &ents, const QString &valor) {
    return QStringLiteral("(SELECT Z.UG, Z.BALCO, Z.DB, Z.IE, Z.DATAE, Z.ISF, Z.FICHA_REC, Z.FICHA_DES, "
                          "SUM(%2) AS VALOR FROM CONDIA_TCE Z "
                          "WHERE Z.IE <= 34 AND Z.UG IN (%1) AND EXTRACT(YEAR FROM Z.DATAE) <= :ANO "
                          "GROUP BY Z.UG, Z.BALCO, Z.DB, Z.IE, Z.DATAE, Z.ISF, Z.FICHA_REC, Z.FICHA_DES) A")
        .arg(ents, valor);
}

// The accounts a journal row of the balance sheet counts on, over the columns BALCO and ISF of the row (L):
// the financial, permanent and "63" accounts but the "217", "227" and "22" liabilities, the credits
// ("112", "1211", "1212" and the permanent "113", but "1136" and "1211206") and the "1213" and "122"
// values, which the debt and credits registers give instead.
QString SqlContasBLP() {
    return QStringLiteral(
        "(L.BALCO STARTING WITH '1' OR L.BALCO STARTING WITH '2' OR L.BALCO STARTING WITH '63') "
        "AND NOT (L.BALCO STARTING WITH '217' OR L.BALCO STARTING WITH '227' OR L.BALCO STARTING WITH '22') "
        "AND NOT ((L.BALCO STARTING WITH '112' OR L.BALCO STARTING WITH '1211' OR L.BALCO STARTING WITH '1212' "
        "OR (L.BALCO STARTING WITH '113' AND L.ISF = 'P')) "
        "AND NOT (L.BALCO STARTING WITH '1136' OR L.BALCO STARTING WITH '1211206')) "
        "AND NOT (L.BALCO STARTING WITH '1213' OR L.BALCO STARTING WITH '122')");
}

// The trial balance's attribute of an account of the journal sums A by the chart's row B: "1" financial and
// "2" permanent for the "1" and "2" accounts, "0" for any other.
QString SqlAtributoBAC() {
    return QStringLiteral("CASE WHEN A.BALCO STARTING WITH '1' OR A.BALCO STARTING WITH '2' THEN CASE WHEN "
                          "B.IDENTIFICADOR_SUP_FINAN = 'F' THEN '1' ELSE '2' END ELSE '0' END");
}

// One sum of the journal: the lines of one entity, account, database, entry type, date, flag and sheets
// (every entity and year), with what the chart, the entity and the sheets' extra-budget register say of
// them. The accounts and titles carry their rank in the engine's own order (ties where it sees the same
// text), so that the files order and group them as a statement over the journal would.
struct TSomaDiario {
    int Ug = 0;
    bool UgNula = true;
    int Ie = 0;
    bool IeNulo = true;
    QDate Data; // invalid when the date is missing
    QString Balco, Titulo, Atributo, Orgao, Unidade;
    int Db = 0;
    qint64 OrdemConta = 0, OrdemTitulo = 0;
    bool NoPlano = false, NaEmpresa = false;
    Currency Debito, Credito, Saldo; // a missing side as zero
    // The balance sheet's row: on one of its accounts (SqlContasBLP, the account in the chart) and, if
    // so, its entry type and account group (SqlGrupoBLP; no group: TC empty).
    bool NoBLP = false;
    QString TL, TC;
};
using TDiarioSomado = std::vector<TSomaDiario>;

// The journal summed once in a run for the balance files that read it whole (BAC, COM, BLP and REP):
// one sort of the journal's lines by the columns those files tell apart, instead of one per file; each
// file then adds up the sums it needs. Built by whichever file comes first.
const TDiarioSomado &DiarioSomadoDaExecucao(TDmArqsBase &g) {
    std::any &guardado = g.DaExecucao(QStringLiteral("diario somado do balanco"));
    if (const auto *d = std::any_cast<std::shared_ptr<const TDiarioSomado>>(&guardado))
        return **d;
    const QString sql = QStringLiteral(
        "SELECT L.UG, L.BALCO, L.DB, L.IE, L.DATAE, L.DEBIT, L.CREDI, L.SALDO, L.NOPLANO, L.TITCO, "
        "L.ATRIBUTOCONTA, L.CODORGAO, L.CODUNIDADE, L.NAEMPRESA, "
        "DENSE_RANK() OVER (ORDER BY L.BALCO) AS ORDEMCONTA, DENSE_RANK() OVER (ORDER BY L.TITCO) AS ORDEMTITULO, "
        "CASE WHEN L.NOPLANO = 1 AND %1 THEN 1 ELSE 0 END AS NOBLP, %2 "
        "FROM (SELECT A.UG, A.BALCO, A.DB, A.IE, A.DATAE, A.DEBIT, A.CREDI, A.SALDO, "
        "CASE WHEN B.BALCO IS NULL THEN 0 ELSE 1 END AS NOPLANO, B.TITCO, %3 AS ATRIBUTOCONTA, "
        "COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) AS ISF, COALESCE(F.TIPOBALANCO_TCE, 0) AS TIPOBAL, "
        "E.CODAUDESP AS CODORGAO, E.COD_UNID AS CODUNIDADE, CASE WHEN E.EMPRESA IS NULL THEN 0 ELSE 1 END "
        "AS NAEMPRESA "
        "FROM (SELECT Z.UG, Z.BALCO, Z.DB, Z.IE, Z.DATAE, Z.ISF, Z.FICHA_REC, Z.FICHA_DES, SUM(Z.DEBIT) AS DEBIT, "
        "SUM(Z.CREDI) AS CREDI, SUM(COALESCE(Z.DEBIT, 0) - COALESCE(Z.CREDI, 0)) AS SALDO FROM CONDIA_TCE Z "
        "GROUP BY Z.UG, Z.BALCO, Z.DB, Z.IE, Z.DATAE, Z.ISF, Z.FICHA_REC, Z.FICHA_DES) A "
        "LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
        "LEFT JOIN RECDIS R ON R.FICHA = A.FICHA_REC AND R.DB = A.DB "
        "LEFT JOIN DESDIS D ON D.FICHA = A.FICHA_DES AND D.DB = A.DB "
        "LEFT JOIN EXTRA F ON F.EMPRESA = A.UG AND F.DB = A.DB AND F.EXTRA = COALESCE(R.FICHA_EXTRA, D.FICHA_EXTRA) "
        "LEFT JOIN TABEMPRESA E ON E.EMPRESA = A.UG) L")
                            .arg(SqlContasBLP(), SqlGrupoBLP(), SqlAtributoBAC());
    AbreConsultaParams(g, sql, {});
    auto diario = std::make_shared<TDiarioSomado>();
    TFDQuery *q = g.CdsSql;
    const TField &ug = q->FieldByName(QStringLiteral("UG")), &ie = q->FieldByName(QStringLiteral("IE")),
                 &data = q->FieldByName(QStringLiteral("DATAE"));
    for (q->First(); !q->Eof(); q->Next()) {
        TSomaDiario s;
        s.UgNula = ug.IsNull();
        s.Ug = ug.AsInteger();
        s.IeNulo = ie.IsNull();
        s.Ie = ie.AsInteger();
        if (!data.IsNull())
            s.Data = data.AsDate();
        s.Balco = Campo(q, "BALCO");
        s.Titulo = Campo(q, "TITCO");
        s.Atributo = Campo(q, "ATRIBUTOCONTA");
        s.Orgao = Campo(q, "CODORGAO");
        s.Unidade = Campo(q, "CODUNIDADE");
        s.Db = q->FieldByName(QStringLiteral("DB")).AsInteger();
        s.OrdemConta = q->FieldByName(QStringLiteral("ORDEMCONTA")).AsInteger();
        s.OrdemTitulo = q->FieldByName(QStringLiteral("ORDEMTITULO")).AsInteger();
        s.NoPlano = q->FieldByName(QStringLiteral("NOPLANO")).AsInteger() == 1;
        s.NaEmpresa = q->FieldByName(QStringLiteral("NAEMPRESA")).AsInteger() == 1;
        s.Debito = Valor(q, "DEBIT");
        s.Credito = Valor(q, "CREDI");
        s.Saldo = Valor(q, "SALDO");
        s.NoBLP = q->FieldByName(QStringLiteral("NOBLP")).AsInteger() == 1;
        s.TL = Campo(q, "TL");
        s.TC = Campo(q, "TC");
        diario->push_back(std::move(s));
    }
    g.CdsSql->Close();
    guardado = std::shared_ptr<const TDiarioSomado>(diario);
    return *diario;
}

// The run's entities, in the run's order.
QList<int> EntidadesDaExecucao(const TDmArqsBase &g) {
    QVariantMap p;
    g.ListaEntidadesSql(p, QStringLiteral("ENT"));
    QList<int> entidades;
    for (int i = 0; p.contains(QStringLiteral("ENT%1").arg(i)); ++i)
        entidades << p.value(QStringLiteral("ENT%1").arg(i)).toInt();
    return entidades;
}

bool DaExecucao(const QSet<int> &entidades, const TSomaDiario &s) {
    return !s.UgNula && entidades.contains(s.Ug);
}

using TChaveBLP = std::pair<QString, QString>;
struct TSaldosBLP {
    Currency SaldoAnterior, SaldoAtual;
};
// The working table of the balance sheet: (entry type, account group) in index order.
using TCdsBLP = std::map<TChaveBLP, TSaldosBLP>;

void Acumula(TCdsBLP &cds, const QString &tl, const QString &tc, Currency anterior, Currency atual) {
    TSaldosBLP &s = cds[{tl, tc}];
    s.SaldoAnterior += anterior;
    s.SaldoAtual += atual;
}

// The older grouping of the balance sheet over the journal alone: the "1232105" accounts left out,
// the asset groups "04"/"05" split on the "123210198" and "123810201" accounts, the liabilities' group
// "01" on the "632" accounts only (the other "63" and the "23" accounts have none); the sheet's
// extra-budget record (TIPOBALANCO_TCE) is the one of the entry's expense record, else of its revenue
// record. `o` gives the exercise's variants of it (TOpcoesBalancoBLP).
QString SqlRazaoBLPDiario(const QString &ents, const TOpcoesBalancoBLP &o) {
    auto comeca = [](std::initializer_list<QString> prefixos) {
        QStringList c;
        for (const QString &p : prefixos)
            c << QStringLiteral("L.BALCO STARTING WITH '%1'").arg(p);
        return u'(' + c.join(QStringLiteral(" OR ")) + u')';
    };
    const QString vendaveis = o.SemBensIndustriais ? QStringLiteral("(1 = 0)")
                                                   : comeca({o.ContaBensIndustriais, QStringLiteral("123810201")});
    // the asset groups, the industrial assets ("05") being the accounts of `industriais`
    // (`creditosSem1136`: the "1136" and "1211206" accounts are not credits of group "06")
    const auto ativoCom = [&](const QString &industriais, bool creditosSem1136 = false) {
        return QStringLiteral("CASE WHEN %1 OR (L.BALCO STARTING WITH '114' AND L.ISF = 'F') THEN '01' "
                              "WHEN L.BALCO STARTING WITH '113' AND L.ISF = 'F' THEN '02' "
                              "WHEN %2 THEN '03' WHEN %3 AND NOT %4 THEN '04' WHEN %4 THEN '05' "
                              "WHEN (%5 OR (L.BALCO STARTING WITH '113' AND L.ISF = 'P'))%7 THEN '06' "
                              "WHEN %6 OR (L.BALCO STARTING WITH '114' AND L.ISF = 'P') THEN '07' ELSE '08' END")
            .arg(comeca({"111"}), comeca({"1231", "1238101", "1238103", "1238105", "1239101"}),
                 comeca({"1232", "1238102", "1238104", "1238106", "1239102"}), industriais,
                 comeca({"112", "1211", "1212"}), comeca({"1213", "122"}),
                 creditosSem1136 ? QStringLiteral(" AND NOT ") + comeca({"1136", "1211206"}) : QString());
    };
    const QString ativo = ativoCom(vendaveis);
    const QString externa = comeca({"2222", "2224", "2226", "2229", "2232"});
    const QString passivo =
        QStringLiteral("CASE WHEN L.BALCO STARTING WITH '%2' THEN '01' "
                       "WHEN L.BALCO STARTING WITH '2188' THEN CASE L.%3 WHEN 2 THEN '04' WHEN 3 THEN '05' "
                       "ELSE '03' END WHEN L.BALCO STARTING WITH '22' AND NOT %1 THEN '06' WHEN %1 THEN '07' "
                       "WHEN L.BALCO STARTING WITH '2288' THEN '08' END");
    const QString diario = DiarioSomadoBLP(ents, o.NuloNaoSoma ? QStringLiteral("Z.DEBIT - Z.CREDI")
                                                               : QStringLiteral("COALESCE(Z.DEBIT, 0) - "
                                                                                "COALESCE(Z.CREDI, 0)"));
    const QString valor = QStringLiteral("A.VALOR");
    const QString grupo = QStringLiteral("CASE WHEN L.BALCO STARTING WITH '1' THEN '01' ELSE '02' END AS TL, "
                                         "CASE WHEN L.BALCO STARTING WITH '1' THEN %1 ELSE %2 END AS %3");
    const QString abertura = QStringLiteral("L.IE <= 1 AND L.DATAE <= :INI");
    const QString fim = QStringLiteral(
        "SELECT TL, TC, CAST(SUM(INICIAL) * CASE WHEN TL = '02' THEN -1 ELSE 1 END AS NUMERIC(14,2)) "
        "AS VLSALDOANTERIOR, CAST(SUM(VALOR) * CASE WHEN TL = '02' THEN -1 ELSE 1 END "
        "AS NUMERIC(14,2)) AS VLSALDOEXERCSEGUINTE FROM G WHERE TC IS NOT NULL ");
    if (o.PassivoSemTipoBalanco) {
        // No sheet: the liabilities by their accounts alone. The control accounts' balances are taken
        // from the net-worth accounts they control, entity by entity, where the controlled account (in
        // the chart) is one of the entity's accounts on the balance sheet: the entity has a row on it,
        // or the account's opening pair is the entity's, the pair going, when no chosen entity has an
        // opening on the account, to the run's entity (the client record's one in a run of several).
        const QString principal = ents.contains(u',')
                                      ? QStringLiteral("(SELECT FIRST 1 K.EMPRESA FROM CADCLI K ORDER BY K.DB)")
                                      : ents;
        const QString contaDaEntidade =
            QStringLiteral("(EXISTS (SELECT 1 FROM L K WHERE K.UG = C.UG AND K.BALCO = C.CONTROLADA) OR "
                           "(C.UG = %1 AND NOT EXISTS (SELECT 1 FROM CONDIA_TCE O WHERE O.BALCO = C.CONTROLADA "
                           "AND O.IE <= 1 AND O.UG IN (%2) AND O.DATAE <= :INI)))")
                .arg(principal, ents);
        const QString passivoSemTipo =
            QStringLiteral("CASE WHEN L.BALCO STARTING WITH '%2' THEN '01' "
                           "WHEN L.BALCO STARTING WITH '2188' OR L.BALCO STARTING WITH '2288' THEN '03' "
                           "WHEN L.BALCO STARTING WITH '21' AND L.ISF = 'P' THEN '05' "
                           "WHEN L.BALCO STARTING WITH '22' AND NOT %1 THEN '06' WHEN %1 THEN '07' "
                           "WHEN L.BALCO STARTING WITH '23' THEN '08' END")
                .arg(externa, o.PrefixoPassivoGrupo01);
        return QStringLiteral(
                   "WITH RECURSIVE L AS (SELECT A.UG, A.BALCO, A.IE, A.DATAE, COALESCE(A.ISF, "
                   "B.IDENTIFICADOR_SUP_FINAN) AS ISF, %4 AS VALOR "
                   "FROM %1 JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                   "WHERE (A.BALCO STARTING WITH '1' OR A.BALCO STARTING WITH '2' OR A.BALCO STARTING WITH "
                   "'63') AND NOT A.BALCO STARTING WITH '1232105' "
                   "), "
                   "C AS (SELECT L.UG, L.IE, L.DATAE, -L.VALOR AS VALOR, CASE L.BALCO WHEN '631710000' THEN "
                   "'237110100' ELSE '237110200' END AS CONTROLADA FROM L "
                   "WHERE L.BALCO IN ('631710000', '631100000')), "
                   "G AS (SELECT %2, CASE WHEN %3 THEN L.VALOR ELSE 0 END AS INICIAL, L.VALOR FROM L "
                   "UNION ALL SELECT '02', '08', CASE WHEN C.IE <= 1 AND C.DATAE <= :INI THEN C.VALOR ELSE 0 "
                   "END, C.VALOR FROM C WHERE EXISTS (SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = C.CONTROLADA) "
                   "AND %6) "
                   "%5GROUP BY TL, TC")
            .arg(diario,
                 grupo.arg(ativoCom(comeca({o.ContaBensIndustriais})), passivoSemTipo, QStringLiteral("TC")),
                 abertura, valor, fim, contaDaEntidade);
    }
    if (!o.FichaExtraPelaDotacao)
        return QStringLiteral(
                   "WITH RECURSIVE L AS (SELECT A.BALCO, A.IE, A.DATAE, COALESCE(A.ISF, "
                   "B.IDENTIFICADOR_SUP_FINAN) AS ISF, COALESCE(X.TIPOBALANCO_TCE, 0) AS TIPOBAL, "
                   "%4 AS VALOR "
                   "FROM %1 JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                   "LEFT JOIN EXTRA X ON X.EMPRESA = A.UG AND X.DB = A.DB "
                   "AND X.EXTRA = COALESCE(A.FICHA_DES, A.FICHA_REC) "
                   "WHERE (A.BALCO STARTING WITH '1' OR A.BALCO STARTING WITH '2' OR A.BALCO STARTING WITH "
                   "'63') AND NOT A.BALCO STARTING WITH '1232105' "
                   "), "
                   "G AS (SELECT %2, CASE WHEN %3 THEN L.VALOR ELSE 0 END AS INICIAL, L.VALOR FROM L) "
                   "%5GROUP BY TL, TC ORDER BY TL, TC")
            .arg(diario,
                 grupo.arg(ativo, passivo.arg(externa, o.PrefixoPassivoGrupo01, QStringLiteral("TIPOBAL")),
                           QStringLiteral("TC")),
                 abertura, valor, fim);
    // The balance for the next exercise and the opening balance group an entry each by its own sheet;
    // a group is written when an entry of the exercise falls into it. The "217" and "227" accounts are
    // not on the balance sheet, and the "1136" and "1211206" ones are no credits of group "06".
    const QString ativoDaDotacao = ativoCom(vendaveis, true);
    return QStringLiteral(
               "WITH RECURSIVE L AS (SELECT A.BALCO, A.IE, A.DATAE, COALESCE(A.ISF, "
               "B.IDENTIFICADOR_SUP_FINAN) AS ISF, COALESCE(X.TIPOBALANCO_TCE, 0) AS TIPOBAL, "
               "COALESCE(XI.TIPOBALANCO_TCE, 0) AS TIPOBALINI, %4 AS VALOR "
               "FROM %1 JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
               "LEFT JOIN EXTRA X ON X.EMPRESA = A.UG AND X.DB = A.DB AND X.EXTRA = COALESCE("
               "(SELECT FIRST 1 D.FICHA_EXTRA FROM DESDIS D WHERE D.FICHA = COALESCE(A.FICHA_DES, A.FICHA_REC) "
               "AND D.DB = A.DB), "
               "(SELECT FIRST 1 Y.FICHA_EXTRA FROM DESDIS Y WHERE Y.EMPRESA = A.UG AND Y.BALCO_TCE = A.BALCO "
               "AND Y.DB = A.DB ORDER BY Y.FICHA)) "
               "LEFT JOIN EXTRA XI ON XI.EMPRESA = A.UG AND XI.DB = A.DB "
               "AND XI.EXTRA = COALESCE(A.FICHA_DES, A.FICHA_REC) "
               "WHERE (A.BALCO STARTING WITH '1' OR A.BALCO STARTING WITH '2' OR A.BALCO STARTING WITH '63') "
               "AND NOT (A.BALCO STARTING WITH '217' OR A.BALCO STARTING WITH '227') "
               "), "
               "G AS (SELECT %2, CAST(0 AS NUMERIC(14,2)) AS INICIAL, L.VALOR, 1 AS ATUAL FROM L "
               "UNION ALL SELECT %6, L.VALOR AS INICIAL, CAST(0 AS NUMERIC(14,2)) AS VALOR, 0 AS ATUAL FROM L "
               "WHERE %3 AND NOT L.BALCO STARTING WITH '1232105') "
               "%5GROUP BY TL, TC HAVING SUM(ATUAL) > 0 ORDER BY TL, TC")
        .arg(diario,
             grupo.arg(ativoDaDotacao, passivo.arg(externa, o.PrefixoPassivoGrupo01, QStringLiteral("TIPOBAL")),
                       QStringLiteral("TC")),
             abertura, valor, fim,
             grupo.arg(ativoDaDotacao,
                       passivo.arg(externa, o.PrefixoPassivoGrupo01, QStringLiteral("TIPOBALINI")),
                       QStringLiteral("TC")));
}

// The balance-sheet group of a control account's opening pair, by the grouping in use; none when the
// account falls into no group.
std::optional<TChaveBLP> GrupoContaControleBLP(const QString &conta, const TOpcoesBalancoBLP *diario) {
    if (conta.startsWith(diario ? diario->PrefixoPassivoGrupo01 : QStringLiteral("63")))
        return TChaveBLP{QStringLiteral("02"), QStringLiteral("01")};
    // without the sheets' balance type the controlled net-worth accounts are liabilities of group "08"
    if (diario && diario->PassivoSemTipoBalanco && conta.startsWith(u"23"))
        return TChaveBLP{QStringLiteral("02"), QStringLiteral("08")};
    return std::nullopt;
}

// The working table of the balance sheet; `diario`: from the journal alone in the older grouping.
TCdsBLP MontaCdsBLP(TDmArqsBase &g, const TOpcoesDividaFundada &divida,
                    const TOpcoesBalancoBLP *diario = nullptr);

// The same table of the ledger, the debt register and the credits for REP and BLP: built once in a run
// by whichever of the two comes first, for the debt options it was built with.
TCdsBLP CdsBLPDaExecucao(TDmArqsBase &g, const TOpcoesDividaFundada &divida) {
    std::any &guardada =
        g.DaExecucao(QStringLiteral("BLP %1%2%3%4")
                         .arg(int(divida.ValoresDosMovimentos))
                         .arg(int(divida.MovimentosDeQualquerTipoNoBalanco))
                         .arg(int(divida.TipoInternaExterna))
                         .arg(int(divida.ContratacaoDosMovimentos)));
    if (const TCdsBLP *cds = std::any_cast<TCdsBLP>(&guardada))
        return *cds;
    TCdsBLP cds = MontaCdsBLP(g, divida);
    guardada = cds;
    return cds;
}

TCdsBLP MontaCdsBLP(TDmArqsBase &g, const TOpcoesDividaFundada &divida, const TOpcoesBalancoBLP *diario) {
    const bool soDiario = diario != nullptr;
    TCdsBLP cds;
    // The opening pairs a control account would need count as journal rows of 1 January (each pair
    // nets to zero, so it only gives its group a row).
    for (const TParAberturaBLP &par : AjustaSaldoInicialBLP(g))
        if (const auto grupo = GrupoContaControleBLP(par.Conta, diario)) {
            const Currency v = grupo->first == u"02" ? par.Credito - par.Debito : par.Debito - par.Credito;
            Acumula(cds, grupo->first, grupo->second, v, v);
        }
    QVariantMap p;
    const QString ents = ParametrosBalanco(g, p);
    TFDQuery *q = g.CdsSql;
    if (soDiario) {
        AbreConsultaParams(g, SqlRazaoBLPDiario(ents, *diario), p);
        for (q->First(); !q->Eof(); q->Next())
            Acumula(cds, Campo(q, "TL"), Campo(q, "TC"), Valor(q, "VLSALDOANTERIOR"),
                    Valor(q, "VLSALDOEXERCSEGUINTE"));
        g.CdsSql->Close();
        return cds;
    }
    // The chosen entities' journal up to the exercise (entry types up to 34) on the balance-sheet accounts,
    // summed by entry type and account group; the opening entries (IE 0 or 1 up to 1 January) give the
    // start balance. Liabilities are written with the credit side positive.
    {
        const QList<int> lista = EntidadesDaExecucao(g);
        const QSet<int> entidades(lista.cbegin(), lista.cend());
        const int ano = g.Exerc.toInt();
        const QDate inicio(ano, 1, 1);
        TCdsBLP razao;
        for (const TSomaDiario &s : DiarioSomadoDaExecucao(g)) {
            if (!s.NoBLP || !DaExecucao(entidades, s) || s.IeNulo || s.Ie > 34 || !s.Data.isValid() ||
                s.Data.year() > ano || s.TC.isEmpty() || (s.TL == u"01" && (s.TC == u"07" || s.TC == u"08")))
                continue;
            const bool abertura = s.Ie <= 1 && s.Data <= inicio;
            Acumula(razao, s.TL, s.TC, abertura ? s.Saldo : Currency(), s.Saldo);
        }
        for (const auto &[chave, v] : razao) {
            const int sinal = chave.first == u"02" ? -1 : 1;
            Acumula(cds, chave.first, chave.second, v.SaldoAnterior * sinal, v.SaldoAtual * sinal);
        }
    }
    // The consolidated debt register gives the liability groups 06 to 08.
    const bool todosOsTipos = divida.ValoresDosMovimentos && divida.MovimentosDeQualquerTipoNoBalanco;
    const QString movimentos =
        todosOsTipos
            ? QStringLiteral(
                  "COALESCE((SELECT SUM(CASE WHEN TRIM(M.TPDETALHE) IN ('1', '01', '2', '02') THEN "
                  "-M.VLRDETALHE ELSE M.VLRDETALHE END) FROM ZUVGO_DIC_DETALHE M WHERE M.FK_ZUVGO_DIC = "
                  "D.PK_ZUVGO_DIC), 0)")
            : QStringLiteral("0");
    const QString atual =
        todosOsTipos
            ? QStringLiteral("COALESCE(VLSALDOANT, 0) + COALESCE(VLCONTRATO, 0) + MOVIMENTOS")
            : QStringLiteral("COALESCE(VLSALDOANT, 0) + COALESCE(VLCONTRATO, 0) - COALESCE(VLAMORTIZACAO, 0) "
                             "- COALESCE(VLCANCELAMENTO, 0) + COALESCE(VLENCAMPACAO, 0) + "
                             "COALESCE(VLATUALIZACAO, 0)");
    AbreConsultaParams(
        g,
        QStringLiteral(
            "WITH RECURSIVE DIV AS (SELECT D.TPLANCAMENTO, D.VLSALDOANT, D.VLCONTRATO, %2, %4 AS MOVIMENTOS "
            "FROM ZUVGO_DIC D WHERE D.EMPRESA IN (%1)) "
            "SELECT CASE TPLANCAMENTO WHEN '01' THEN '06' WHEN '02' THEN '07' ELSE '08' END AS TC, "
            "CAST(SUM(COALESCE(VLSALDOANT, 0)) AS NUMERIC(15,2)) AS ANTERIOR, "
            "CAST(SUM(%3) AS NUMERIC(15,2)) AS ATUAL FROM DIV GROUP BY TPLANCAMENTO")
            .arg(ents, SqlValoresDivida(QStringLiteral("D"), divida), atual, movimentos),
        p);
    for (q->First(); !q->Eof(); q->Next())
        Acumula(cds, QStringLiteral("02"), Campo(q, "TC"), Valor(q, "ANTERIOR"), Valor(q, "ATUAL"));
    g.CdsSql->Close();
    // The credits register gives the asset groups 06 to 08.
    TClientDataSet apc;
    if (CarregaDocumentoAPC(g, apc)) {
        for (apc.First(); !apc.Eof(); apc.Next()) {
            // the kind as APC writes it: the first two digits of the register's text ("03 - Valores")
            const int tipo = SomenteNumeros(apc.FieldByName(QStringLiteral("tplancto")).AsString()).left(2).toInt();
            Acumula(cds, QStringLiteral("01"),
                    tipo == 1 || tipo == 2 ? QStringLiteral("06")
                    : tipo == 3            ? QStringLiteral("07")
                                           : QStringLiteral("08"),
                    apc.FieldByName(QStringLiteral("vsaldoant")).AsCurrency(),
                    apc.FieldByName(QStringLiteral("vsaldo")).AsCurrency());
        }
    }
    return cds;
}

} // namespace

QList<TParAberturaBLP> AjustaSaldoInicialBLP(TDmArqsBase &g) {
    QList<TParAberturaBLP> pares;
    const QList<int> entidades = EntidadesDaExecucao(g);
    const QDate inicio(g.Exerc.toInt(), 1, 1);
    TFDConnection *c = g.Contexto().Conexao;
    for (const char *conta : {"237110100", "237110200", "631710000", "631100000"}) {
        const QString balco = QLatin1String(conta);
        // an opening row of an account outside the chart would fall out of the balance sheet's join
        if (c->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 1 FROM CONPLA_TCE WHERE BALCO = :CONTA"),
                             {{QStringLiteral("CONTA"), balco}})
                .isNull())
            continue;
        for (int ug : entidades) {
            const bool temAbertura =
                !c->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 1 FROM CONDIA_TCE WHERE BALCO = :CONTA AND "
                                                 "IE <= 1 AND UG = :UG AND DATAE <= :INI"),
                                  {{QStringLiteral("CONTA"), balco},
                                   {QStringLiteral("UG"), ug},
                                   {QStringLiteral("INI"), inicio}})
                     .isNull();
            if (temAbertura)
                continue;
            const Currency centavo = Currency::FromScaled(1, 2);
            pares << TParAberturaBLP{ug, balco, centavo, Currency()}
                  << TParAberturaBLP{ug, balco, Currency(), centavo};
        }
    }
    return pares;
}

QString TextoTipoLancamentoBLP(const QString &tipo) {
    if (tipo == u"01")
        return QStringLiteral("01 - Ativo");
    if (tipo == u"02")
        return QStringLiteral("02 - Passivo");
    return QString();
}

QString TextoTipoContaBLP(const QString &tipo, const QString &conta) {
    static const char *const ativo[] = {"01 - Disponível",
                                        "02 - Realizável",
                                        "03 - Bens Móveis",
                                        "04 - Bens Imóveis",
                                        "05 - Bens de Natureza Industrial",
                                        "06 - Créditos (Dívida Ativa a Cobrar e Outros)",
                                        "07 - Valores",
                                        "08 - Diversos",
                                        "09 - Ativo Compensado"};
    static const char *const passivo[] = {"01 - Restos a Pagar",
                                          "02 - Serviço da Divida a Pagar",
                                          "03 - Depósitos",
                                          "04 - Débitos Tesouraria",
                                          "05 - Diversos",
                                          "06 - Dívida Fundada Interna",
                                          "07 - Dívida Fundada Externa",
                                          "08 - Diversos",
                                          "09 - Passivo Compensado"};
    const int i = conta.toInt() - 1;
    if (i < 0 || i > 8 || (tipo != u"01" && tipo != u"02"))
        return QString();
    return QString::fromUtf8(tipo == u"01" ? ativo[i] : passivo[i]);
}

QString TextoRegrasTipoContaBLP() {
    static const char *const linhas[] = {
        "Tipo Lançamento 01, Tipo Conta 01 ==> Conta contábil iniciada com \"111\" ou (conta contábil "
        "iniciada "
        "com \"114\" com ISF = \"F\")",
        "Tipo Lançamento 01, Tipo Conta 02 ==> Conta contábil iniciada com \"113\" com ISF = \"F\"",
        "Tipo Lançamento 01, Tipo Conta 03 ==> Conta contábil iniciada com \"1231\" ou \"1238101\" ou "
        "\"1238103\" "
        "ou \"1238105\" ou \"1239101\"",
        "Tipo Lançamento 01, Tipo Conta 04 ==> Conta contábil iniciada com \"1232\" ou \"1238102\" ou "
        "\"1238104\" "
        "ou \"1238106\" ou \"1239102\"",
        "Tipo Lançamento 01, Tipo Conta 05 ==> <Sem Filtro> Contabilizado no tipo \"08 - Diversos\"",
        "Tipo Lançamento 01, Tipo Conta 06 ==> Conta contábil iniciada com \"112\" ou \"1211\" ou \"1212\" "
        "ou "
        "(conta contábil iniciada com \"113\" com ISF = \"P\")",
        "Tipo Lançamento 01, Tipo Conta 07 ==> Conta contábil iniciada com \"122\" ou \"1213\" ou (conta "
        "contábil "
        "iniciada com \"114\" com ISF = \"P\")",
        "Tipo Lançamento 01, Tipo Conta 08 ==> Demais contas iniciada com \"1\" que não fazem parte dos "
        "outros "
        "filtros",
        "Tipo Lançamento 01, Tipo Conta 09 ==> <Sem Filtro> Contabilizado no tipo \"08 - Diversos\"",
        "",
        "Tipo Lançamento 02, Tipo Conta 01 ==> Conta contábil iniciada com \"63\"",
        "Tipo Lançamento 02, Tipo Conta 02 ==> <Sem Filtro>",
        "Tipo Lançamento 02, Tipo Conta 03 ==> Conta contábil iniciada com \"2188\" ou \"2288\"",
        "Tipo Lançamento 02, Tipo Conta 04 ==> <Sem Filtro>",
        "Tipo Lançamento 02, Tipo Conta 05 ==> Conta contábil iniciada com \"21\" com ISF = \"P\"",
        "Tipo Lançamento 02, Tipo Conta 06 ==> Conta contábil iniciada com \"22\" que não inicia com "
        "\"2222\", "
        "\"2224\", \"2226\", \"2229\" ou \"2232\" ",
        "Tipo Lançamento 02, Tipo Conta 07 ==> Conta contábil iniciada com \"2222\" ou \"2224\" ou \"2226\" "
        "ou "
        "\"2229\" ou \"2232\"",
        "Tipo Lançamento 02, Tipo Conta 08 ==> Conta contábil iniciada com \"23\" (*)",
        "Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>",
    };
    QString s;
    for (const char *l : linhas)
        s += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return s;
}

QString TextoRegrasTipoContaBLP(bool notaContasControle) {
    if (!notaContasControle)
        return TextoRegrasTipoContaBLP();
    return TextoRegrasTipoContaBLP() +
           QStringLiteral("\r\n(*) É descontado da conta \"237110100\" o saldo da conta \"631710000\" \r\n"
                          "     É descontado da conta \"237110200\" o saldo da conta \"631100000\" ");
}

void GeraBalancoBLP(TDmArqsBase &g) {
    GeraBalancoBLP(g, TOpcoesBalancoBLP{});
}

void GeraBalancoBLP(TDmArqsBase &g, const TOpcoesBalancoBLP &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("BLP")), [&] {
        const TCdsBLP cds =
            opcoes.SoDiario ? MontaCdsBLP(g, opcoes.Divida, &opcoes) : CdsBLPDaExecucao(g, opcoes.Divida);
        for (const auto &[chave, s] : cds) {
            if (s.SaldoAtual < Currency())
                g.GravaLog(QStringLiteral("B.BLP.00001"), QStringLiteral("Lançamentos com Saldo negativos!"),
                           QStringLiteral("E"), g.Arq,
                           QStringLiteral("Existem lançamentos no diário com \"Valor do Saldo para Exercício "
                                          "Seguinte\" negativo. \rVerifique: \rTipo do lançamento: ") +
                               TextoTipoLancamentoBLP(chave.first) + QStringLiteral(", Tipo de Conta: ") +
                               TextoTipoContaBLP(chave.first, chave.second),
                           QStringLiteral("Entre no módulo \"Diário\" e corrija os lançamentos em "
                                          "questão.\rInformativo sobre os filtros:\r") +
                               TextoRegrasTipoContaBLP(opcoes.NotaContasControle) +
                               (opcoes.RegrasComLinhaFinal && !opcoes.NotaContasControle ? QStringLiteral("\r\n")
                                                                                        : QString()),
                           g.Seq);
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", chave.first, 2, "TipoLancamento")
                .Anexa("N", chave.second, 2, "TipoConta")
                .Anexa("V", CurrToStr(s.SaldoAnterior), opcoes.LarguraValor, "SaldoAnterior")
                .Anexa("V", CurrToStr(s.SaldoAtual), opcoes.LarguraValor, "SaldoAtual")
                .Anexa(Seq6(g))
                .Grava();
        }
        // the record is 12 characters of codes and sequence besides its two amounts; the trailer's
        // filler fills it but for the "99" and the sequence
        g.FechaArquivo(4 + 2 * opcoes.LarguraValor);
    });
}

void GeraBalancoREP(TDmArqsBase &g) {
    GeraBalancoREP(g, TOpcoesDividaFundada{});
}

void GeraBalancoREP(TDmArqsBase &g, const TOpcoesDividaFundada &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("REP")), [&] {
        AbreConsultaParams(g,
                           QStringLiteral("SELECT CODAUDESP AS CODORGAO, TIPORESULTADOPATRIMONIAL_TCE AS "
                                          "TPRESPATEXER, VALORRESULTADOPATRIMONIAL_TCE AS VLRESPATEXER FROM "
                                          "TABEMPRESA WHERE TIPO = 1 ORDER BY EMPRESA"),
                           {});
        TFDQuery *q = g.CdsSql;
        q->First();
        const bool tem = !q->Eof();
        const QString orgao = tem ? Campo(q, "CODORGAO") : QString();
        const QString tipo = tem ? Campo(q, "TPRESPATEXER") : QString();
        const Currency valor = tem ? Valor(q, "VLRESPATEXER") : Currency();
        Currency ativoIni, ativoFim, passivoIni, passivoFim;
        for (const auto &[chave, s] : CdsBLPDaExecucao(g, opcoes)) {
            if (chave.first == u"01") {
                ativoIni += s.SaldoAnterior.Round(2);
                ativoFim += s.SaldoAtual.Round(2);
            } else {
                passivoIni += s.SaldoAnterior.Round(2);
                passivoFim += s.SaldoAtual.Round(2);
            }
        }
        auto resultado = [&](Currency r, const char *nomeTipo, const char *nomeValor) {
            const bool negativo = r.Round(2) < Currency();
            return g.FormataCampo("N", negativo ? QStringLiteral("02") : QStringLiteral("01"), 2,
                                  QLatin1String(nomeTipo)) +
                   g.FormataCampo("V", CurrToStr(negativo ? -r : r), 16, QLatin1String(nomeValor));
        };
        TRegistroFixo(g)
            .Anexa("N", QStringLiteral("10"), 2)
            .Anexa("N", orgao, 2, "CODORGAO")
            .Anexa("N", g.Exerc, 4, "exercicio")
            .Anexa("N", tipo, 2, "TPRESPATEXER")
            .Anexa("V", CurrToStr(valor), 16, "VLRESPATEXER")
            .Anexa(resultado(ativoIni - passivoIni, "TPRESPATINICIO", "VLRESPATINICIO"))
            .Anexa(resultado(ativoFim - passivoFim, "TPRESPATFIM", "VLRESPATFIM"))
            .Anexa(Seq6(g))
            .Grava();
        g.FechaArquivo(60);
    });
}

void GeraBalancoREPDoPatrimonioLiquido(TDmArqsBase &g) {
    GeraBalancoREPDoPatrimonioLiquido(g, TOpcoesBalancoREPPatrimonio{});
}

namespace {

// REP of the chosen entities, from their journal (TOpcoesBalancoREPPatrimonio::PorEntidadeEscolhida).
void GravaREPPorEntidade(TDmArqsBase &g, int v) {
    QVariantMap p;
    const QString ents = ParametrosBalanco(g, p);
    // a sum over the chosen entities' journal up to the exercise (NULL when no row counts); where the
    // line's attribute is read (`peloPlano`), only the lines of accounts of the court chart count
    auto soma = [&ents](const QString &expr, const QString &condicao, bool peloPlano = false) {
        return QStringLiteral("(SELECT CAST(SUM(%1) AS NUMERIC(14,2)) FROM CONDIA_TCE Z "
                              "%4 CONPLA_TCE C ON C.BALCO = Z.BALCO AND C.DB = Z.DB "
                              "WHERE Z.UG IN (%3) AND EXTRACT(YEAR FROM Z.DATAE) <= :ANO AND %2)")
            .arg(expr, condicao, ents, peloPlano ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"));
    };
    const QString patrimonial = QStringLiteral("SUBSTRING(Z.BALCO FROM 5 FOR 1) <> '2' AND Z.IE <= 34 AND "
                                               "COALESCE(Z.ISF, C.IDENTIFICADOR_SUP_FINAN) IN ('F', 'P')");
    const QString devedor = QStringLiteral("COALESCE(Z.DEBIT, 0) - COALESCE(Z.CREDI, 0)");
    const QString credor = QStringLiteral("COALESCE(Z.CREDI, 0) - COALESCE(Z.DEBIT, 0)");
    const QString ativo = QStringLiteral("Z.BALCO STARTING WITH '1' AND ") + patrimonial;
    const QString passivo = QStringLiteral("Z.BALCO STARTING WITH '2' AND ") + patrimonial;
    const QString saldo = QStringLiteral("(Z.BALCO STARTING WITH '1' OR Z.BALCO STARTING WITH '2') AND Z.BALCO "
                                         "NOT STARTING WITH '23' AND ") +
                          patrimonial;
    const QString controle =
        QStringLiteral("(Z.BALCO STARTING WITH '6311' OR Z.BALCO STARTING WITH '63171') AND Z.IE <= 34");
    AbreConsultaParams(
        g,
        QStringLiteral("SELECT E.CODAUDESP AS CODORGAO, %1 AS AUMENTATIVO, %2 AS DIMINUTIVO, %3 AS ATIVO, "
                       "%4 AS PASSIVO, CAST(COALESCE(%5, 0) - COALESCE(%6, 0) AS NUMERIC(14,2)) AS SALDO "
                       "FROM TABEMPRESA E WHERE E.EMPRESA IN (%7) ORDER BY E.EMPRESA")
            .arg(soma(credor, QStringLiteral("Z.BALCO STARTING WITH '4' AND Z.IE <= 33")),
                 soma(devedor, QStringLiteral("Z.BALCO STARTING WITH '3' AND Z.IE <= 33")),
                 soma(devedor, ativo, true), soma(credor, passivo, true), soma(devedor, saldo, true),
                 soma(credor, controle), ents),
        p);
    TFDQuery *q = g.CdsSql;
    for (q->First(); !q->Eof(); q->Next()) {
        const Currency resultado = Valor(q, "AUMENTATIVO") - Valor(q, "DIMINUTIVO");
        const bool positivo = resultado > Currency();
        // an empty sum is lower than any amount
        const bool ativoMaior = !q->FieldByName("ATIVO").IsNull() &&
                                (q->FieldByName("PASSIVO").IsNull() || Valor(q, "ATIVO") > Valor(q, "PASSIVO"));
        const QString tipoSaldo = ativoMaior ? QStringLiteral("01") : QStringLiteral("02");
        const QString saldoTexto = CurrToStr(Valor(q, "SALDO"));
        TRegistroFixo(g)
            .Anexa("N", QStringLiteral("10"), 2)
            .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
            .Anexa("N", g.Exerc, 4, "exercicio")
            .Anexa("N", positivo ? QStringLiteral("01") : QStringLiteral("02"), 2, "TpResPatExer")
            .Anexa("V", CurrToStr(positivo ? resultado : -resultado), v, "VlResPatExer")
            .Anexa("N", tipoSaldo, 2, "TpSalPatExerAnt")
            .Anexa("V", saldoTexto, v, "VlSalPatExerAnt")
            .Anexa("N", tipoSaldo, 2, "TpSalPatExer")
            .Anexa("V", saldoTexto, v, "VlSalPatExer")
            .Anexa(Seq6(g))
            .Grava();
    }
}

} // namespace

void GeraBalancoREPDoPatrimonioLiquido(TDmArqsBase &g, const TOpcoesBalancoREPPatrimonio &opcoes) {
    const int v = opcoes.LarguraValor;
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("REP")), [&] {
        if (opcoes.PorEntidadeEscolhida) {
            GravaREPPorEntidade(g, v);
            g.FechaArquivo(12 + 3 * v);
            return;
        }
        // The credit balance of the net-worth accounts, over the whole journal.
        auto liquido = [](const char *condicao) {
            return QStringLiteral("(SELECT CAST(COALESCE(SUM(COALESCE(Z.CREDI, 0) - COALESCE(Z.DEBIT, 0)), 0) AS "
                                  "NUMERIC(14,2)) FROM CONDIA_TCE Z WHERE Z.BALCO STARTING WITH '237'%1)")
                .arg(QLatin1String(condicao));
        };
        AbreConsultaParams(g,
                           QStringLiteral("SELECT CODAUDESP AS CODORGAO, TIPORESULTADOPATRIMONIAL_TCE AS "
                                          "TPRESPATEXER, VALORRESULTADOPATRIMONIAL_TCE AS VLRESPATEXER, "
                                          "%1 AS VLSALPATEXERANT, %2 AS VLSALPATEXER FROM TABEMPRESA "
                                          "WHERE TIPO = 1 ORDER BY EMPRESA")
                               .arg(liquido(" AND Z.IE <= 2"), liquido("")),
                           {});
        // The amounts are written without sign; the sign of a position is its type ("02" negative).
        auto semSinal = [](const Currency &v) { return CurrToStr(v < Currency() ? -v : v); };
        auto tipo = [](const Currency &v) { return v < Currency() ? QStringLiteral("02") : QStringLiteral("01"); };
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            const Currency anterior = Valor(q, "VLSALPATEXERANT"), atual = Valor(q, "VLSALPATEXER");
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", g.Exerc, 4, "exercicio")
                .Anexa("N", Campo(q, "TPRESPATEXER"), 2, "TPRESPATEXER")
                .Anexa("V", semSinal(Valor(q, "VLRESPATEXER")), v, "VLRESPATEXER")
                .Anexa("N", tipo(anterior), 2, "TPSALPATEXERANT")
                .Anexa("V", semSinal(anterior), v, "VLSALPATEXERANT")
                .Anexa("N", tipo(atual), 2, "TPSALPATEXER")
                .Anexa("V", semSinal(atual), v, "VLSALPATEXER")
                .Anexa(Seq6(g))
                .Grava();
        }
        // 20 characters of codes and sequence besides the three amounts
        g.FechaArquivo(12 + 3 * v);
    });
}

void GeraBalancoCOM(TDmArqsBase &g) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("COM")), [&] {
        // Each compensated account ("711", "712") of a chosen entity, in the chart, with entries of the
        // exercise, in the order of account, entity and database, with four sums over every entry of its
        // entity (any year for the opening balance).
        struct TContaCOM {
            const TSomaDiario *Conta = nullptr; // its first sum: account, title, organ and unit
            std::optional<Currency> Anterior, Inscricao, Baixa, Atual;
            bool DoAno = false;
        };
        auto soma = [](std::optional<Currency> &total, const Currency &v) { total = total.value_or(Currency()) + v; };
        const QList<int> lista = EntidadesDaExecucao(g);
        const QSet<int> entidades(lista.cbegin(), lista.cend());
        const int ano = g.Exerc.toInt();
        std::map<std::tuple<qint64, int, int>, TContaCOM> contas;
        for (const TSomaDiario &s : DiarioSomadoDaExecucao(g)) {
            if (!DaExecucao(entidades, s) || !s.NoPlano || !s.NaEmpresa ||
                !(s.Balco.startsWith(u"711") || s.Balco.startsWith(u"712")))
                continue;
            TContaCOM &c = contas[{s.OrdemConta, s.Ug, s.Db}];
            if (!c.Conta)
                c.Conta = &s;
            const bool doAno = s.Data.isValid() && s.Data.year() == ano;
            c.DoAno = c.DoAno || doAno;
            if (s.IeNulo)
                continue;
            if (s.Ie <= 1)
                soma(c.Anterior, s.Saldo);
            if (s.Ie > 1 && s.Ie < 30 && doAno)
                soma(c.Inscricao, s.Saldo);
            if (s.Ie >= 30 && doAno)
                soma(c.Baixa, s.Credito);
            if (s.Ie <= 34 && doAno)
                soma(c.Atual, s.Saldo);
        }
        const QString zero = QStringLiteral("0");
        auto valor = [](const std::optional<Currency> &v) { return CurrToStr(v.value_or(Currency())); };
        for (const auto &[chave, c] : contas) {
            if (!c.DoAno)
                continue;
            const TSomaDiario &s = *c.Conta;
            if (c.Atual.value_or(Currency()) < Currency())
                g.GravaLog(
                    QStringLiteral("B.COM.00001"), QStringLiteral("Conta contábil com saldo negativo!"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("Existem contas contábeis no diário com saldo negativo!\rVerifique: "
                                   "\rConta contábil: ") +
                        s.Balco.trimmed(),
                    QString(), g.Seq);
            // the type by the account's third digit
            const QStringView terceiro = QStringView(s.Balco).mid(2, 1);
            const QString tipo = terceiro == u"1"   ? QStringLiteral("01")
                                 : terceiro == u"2" ? QStringLiteral("02")
                                                    : QString();
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", s.Orgao, 2, "CodOrgao")
                .Anexa("N", s.Unidade, 2, "codUnidade")
                .Anexa("N", g.Exerc, 4, "exercicio")
                .Anexa("S", s.Titulo, 200)
                .Anexa("N", tipo, 2, "Tipo")
                .Anexa("V", valor(c.Anterior), 13, "vlSaldoAnterior")
                .Anexa("V", valor(c.Inscricao), 13, "vlInscricao")
                .Anexa("V", zero, 13, "VlReavaliacao")
                .Anexa("V", valor(c.Baixa), 13, "vlBaixa")
                .Anexa("V", zero, 13, "vlDepreciacao")
                .Anexa("V", valor(c.Atual), 13, "vlSaldoAtual")
                .Anexa(Seq6(g))
                .Grava();
        }
        g.FechaArquivo(288);
    });
}

void GeraBalancoDDA(TDmArqsBase &g) {
    GeraBalancoDDA(g, TOpcoesBalancoDDA{});
}

void GeraBalancoDDA(TDmArqsBase &g, const TOpcoesBalancoDDA &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("DDA")), [&] {
        if (opcoes.RegistroVazio) {
            // the layout's record of the active debt, every field empty
            TRegistroFixo linha(g);
            linha.Anexa("N", QString(), 2)
                .Anexa("N", QString(), 2)
                .Anexa("N", QString(), 15)
                .Anexa("S", QString(), 100)
                .Anexa("N", QString(), 1)
                .Anexa("N", QString(), 14)
                .Anexa("S", QString(), 100)
                .Anexa("N", QString(), 1)
                .Anexa("D", QString(), 8)
                .Anexa("S", QString(), 15)
                .Anexa("N", QString(), 1);
            for (int k = 0; k < 19; ++k)
                linha.Anexa("V", QString(), 13);
            linha.Anexa("N", QString::number(g.Seq), 6, "sequencial").Grava();
        }
        g.FechaArquivo(504);
    });
}

void GeraBalancoBAC(TDmArqsBase &g) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("BAC")), [&] {
        // The accounts the chosen entities used, in the chart, by account, attribute and title; the
        // amounts of each are those of the whole database (every entity's entries of the account whose
        // chart attribute is the same, over its titles): the consolidated trial balance. Kind 31 is both
        // an ordinary and a closing entry, kind 2 only in the closing balance.
        struct TValoresBAC {
            Currency SaldoInicial, NormaisDevedor, NormaisCredor, EncerramentoDevedor, EncerramentoCredor,
                SaldoFinal;
        };
        struct TTituloBAC {
            const TSomaDiario *Conta = nullptr; // its first sum: the account's and the title's texts
            bool DaEntidade = false;
        };
        const QList<int> lista = EntidadesDaExecucao(g);
        const QSet<int> entidades(lista.cbegin(), lista.cend());
        using TContaBAC = std::pair<qint64, QString>; // account and attribute
        std::map<TContaBAC, TValoresBAC> totais;
        std::map<std::tuple<qint64, QString, qint64>, TTituloBAC> titulos;
        for (const TSomaDiario &s : DiarioSomadoDaExecucao(g)) {
            if (!s.NoPlano)
                continue;
            TTituloBAC &t = titulos[{s.OrdemConta, s.Atributo, s.OrdemTitulo}];
            if (!t.Conta)
                t.Conta = &s;
            t.DaEntidade = t.DaEntidade || DaExecucao(entidades, s);
            TValoresBAC &v = totais[{s.OrdemConta, s.Atributo}];
            v.SaldoFinal += s.Saldo;
            if (s.IeNulo)
                continue;
            if (s.Ie <= 1)
                v.SaldoInicial += s.Saldo;
            if (s.Ie != 0 && s.Ie != 1 && s.Ie != 2 && s.Ie != 32 && s.Ie != 33 && s.Ie != 34) {
                v.NormaisDevedor += s.Debito;
                v.NormaisCredor += s.Credito;
            }
            if (s.Ie > 30) {
                v.EncerramentoDevedor += s.Debito;
                v.EncerramentoCredor += s.Credito;
            }
        }
        const QString zero = QStringLiteral("0");
        auto saldo = [&](const Currency &v, const char *campo) {
            const bool credor = v < Currency();
            return g.FormataCampo("V", CurrToStr(credor ? -v : v), 15, QLatin1String(campo)) +
                   g.FormataCampo("S", credor ? QStringLiteral("C") : QStringLiteral("D"), 1);
        };
        for (const auto &[chave, t] : titulos) {
            if (!t.DaEntidade)
                continue;
            const TSomaDiario &s = *t.Conta;
            const TValoresBAC &v = totais.at({std::get<0>(chave), std::get<1>(chave)});
            TRegistroFixo(g)
                .Anexa("N", QStringLiteral("10"), 2)
                .Anexa("N", s.Balco.trimmed(), 30, "codconta")
                .Anexa("N", s.Atributo, 1, "atributoconta")
                .Anexa("S", s.Titulo, 100)
                .Anexa(saldo(v.SaldoInicial, "saldoinicial"))
                .Anexa("V", CurrToStr(v.NormaisDevedor), 15, "lancamentosNormaisDevedor")
                .Anexa("V", CurrToStr(v.NormaisCredor), 15, "lancamentosNormaisCredor")
                .Anexa("V", zero, 15, "lancamentosRetificacoesDevedor")
                .Anexa("V", zero, 15, "lancamentosRetificacoesCredor")
                .Anexa("V", CurrToStr(v.EncerramentoDevedor), 15, "lancamentosEncerramentoDevedor")
                .Anexa("V", CurrToStr(v.EncerramentoCredor), 15, "lancamentosEncerramentoCredor")
                .Anexa(saldo(v.SaldoFinal, "SaldoFinal"))
                .Anexa(Seq6(g))
                .Grava();
        }
        g.FechaArquivo(253);
    });
}
