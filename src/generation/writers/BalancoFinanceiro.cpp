// Balance files AFD and AFR: the court bank accounts with their year's movement, and the realizable
// financial accounts of the court journal, each by source of funds and detail.
#include "generation/writers/BalancoComum.h"

#include <QDate>

#include <tuple>

namespace {

// ---- AFD

// Entries, exits and final balance of the movements O that `movimentos` (their FROM and WHERE)
// selects: entries and exits of the exercise after 1 January, the final balance of any date.
// The source as stored of the rows summed into one (their lowest spelling).
const QString kFonteGravada =
    QStringLiteral(", MIN(GRUPOGRAVADO) AS GRUPOGRAVADO, MIN(CODIGOGRAVADO) AS CODIGOGRAVADO");

std::tuple<QString, QString, QString> ValoresMovimentos(const QString &movimentos) {
    auto soma = [&](const QString &expr, const QString &cond) {
        return QStringLiteral("COALESCE((SELECT SUM(%1) %2%3), 0)").arg(expr, movimentos, cond);
    };
    const QString doAno = QStringLiteral(" AND O.DTLAN > :INI");
    return {
        soma(QStringLiteral("CASE WHEN CAST(O.CREDI AS NUMERIC(14,2)) > 0 THEN O.CREDI ELSE 0 END"), doAno) +
            QStringLiteral(" - ") +
            soma(QStringLiteral("CASE WHEN CAST(O.DEBIT AS NUMERIC(14,2)) < 0 THEN O.DEBIT ELSE 0 END"), doAno),
        soma(QStringLiteral("CASE WHEN CAST(O.DEBIT AS NUMERIC(14,2)) > 0 THEN O.DEBIT ELSE 0 END"), doAno) +
            QStringLiteral(" - ") +
            soma(QStringLiteral("CASE WHEN CAST(O.CREDI AS NUMERIC(14,2)) < 0 THEN O.CREDI ELSE 0 END"), doAno),
        soma(QStringLiteral("COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)"), QString())};
}

// The order of the rows of the court accounts `chaves` (their source last, with `fonte`), whose select
// list has the four values after the keys and then the source as stored: the sources of an account in
// the order of their group and code as texts, as the rows store them (code "20" before code "5"; codes
// read as one number keep their lowest spelling), then their detail; or, with FontesPeloCodigoESaldo,
// of their code as text, detail and opening balance, whatever their group.
QString OrdemDasContas(const QString &chaves, bool fonte, const TOpcoesBalancoAFD &opcoes) {
    if (!fonte)
        return chaves;
    const QString fontes = QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO");
    const int n = chaves.count(u',') + 1;
    QString conta = chaves;
    conta.chop(fontes.size());
    return opcoes.FontesPeloCodigoESaldo
               ? QStringLiteral("%1, %2, FONCODIGO, VINGRUPO, %3, FONGRUPO").arg(conta).arg(n + 6).arg(n + 1)
               : QStringLiteral("%1, %2, %3%4").arg(conta).arg(n + 5).arg(n + 6).arg(fontes);
}

// The court accounts (and sources, with `fonte`) of the chosen entities' detail rows of bank accounts
// not closed before the exercise, each with the opening balances of those rows and the movements of
// every detail row of any entity that bears the same seven court columns (and source as stored) on an
// account not closed before the exercise; the files group them by court account (units summed).
QString SqlContasTCEDeQualquerEntidade(const QString &ents, bool fonte, const TOpcoesBalancoAFD &opcoes) {
    QStringList colunas = {"ORGAO_TCE", "UNIDADE_TCE", "BANCO_TCE",    "AGENCIA_TCE",
                           "CONTA_TCE", "DVCONTA_TCE", "TIPOCONTA_TCE"};
    if (fonte)
        colunas << QStringLiteral("FONGRUPO") << QStringLiteral("FONCODIGO") << QStringLiteral("VINGRUPO");
    QStringList daConta, mesma;
    for (const QString &c : colunas) {
        daConta << QStringLiteral("T.") + c;
        // a missing court column is the same missing column, never a difference
        mesma << QStringLiteral("Y.%1 IS NOT DISTINCT FROM G.%1").arg(c);
    }
    const QString encerrada = QStringLiteral("(%1.DATA_ENCERRA IS NULL OR %1.DATA_ENCERRA > :INI)");
    const QString movimentos =
        QStringLiteral("FROM ORDCAI O JOIN DESCON_DETALHE Y ON Y.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE AND "
                       "Y.DB = O.DB JOIN DESCON W ON W.PK_DESCON = Y.FK_DESCON AND W.DB = Y.DB "
                       "WHERE Y.DB = G.DB AND %1 AND %2 "
                       "AND POSITION('DESCON' IN COALESCE(O.CHEQN, '')) = 0 "
                       "AND POSITION('RECEITA DESC' IN UPPER(COALESCE(O.NOME, ''))) = 0")
            .arg(mesma.join(QStringLiteral(" AND ")), encerrada.arg(QStringLiteral("W"))) +
        (opcoes.SoMovimentosDatados ? QStringLiteral(" AND EXTRACT(MONTH FROM O.DTLAN) <= 12") : QString());
    const auto [entradas, saidas, saldo] = ValoresMovimentos(movimentos);
    const QString chaves = QStringLiteral("CODORGAO, BANCO, AGENCIA, CONTA, DVCONTA, TIPOCONTA") +
                           (fonte ? QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO") : QString());
    const QString saida =
        QStringLiteral("G.ORGAO_TCE AS CODORGAO, G.BANCO_TCE AS BANCO, G.AGENCIA_TCE AS AGENCIA, "
                       "G.CONTA_TCE AS CONTA, G.DVCONTA_TCE AS DVCONTA, G.TIPOCONTA_TCE AS TIPOCONTA") +
        (fonte ? QStringLiteral(", ") + SqlFonte(QStringLiteral("G.FONGRUPO"), QStringLiteral("G.FONCODIGO")) +
                     QStringLiteral(", G.VINGRUPO")
               : QString());
    return QStringLiteral(
               "WITH RECURSIVE G AS (SELECT T.DB, %1, SUM(COALESCE(T.SALDOINICIAL, 0)) AS SALDOINICIAL "
               "FROM DESCON_DETALHE T JOIN DESCON D ON D.PK_DESCON = T.FK_DESCON AND D.DB = T.DB "
               "WHERE D.EMPRESA IN (%2) AND %3 GROUP BY T.DB, %1), "
               "DET AS (SELECT %4, G.SALDOINICIAL, %5 AS VLRENTRADA, %6 AS VLRSAIDA, %7 AS VLRSALDOFINAL%9 "
               "FROM G) "
               "SELECT %8, CAST(SUM(SALDOINICIAL) AS NUMERIC(14,2)) AS SALDOINICIAL, "
               "CAST(SUM(VLRENTRADA) AS NUMERIC(14,2)) AS VLRENTRADA, "
               "CAST(SUM(VLRSAIDA) AS NUMERIC(14,2)) AS VLRSAIDA, "
               "CAST(SUM(VLRSALDOFINAL) AS NUMERIC(14,2)) AS VLRSALDOFINAL%10 FROM DET GROUP BY %8 ORDER BY %11")
        .arg(daConta.join(QStringLiteral(", ")), ents, encerrada.arg(QStringLiteral("D")), saida, entradas,
             saidas, saldo, chaves,
             fonte ? QStringLiteral(", ") + SqlFonteGravada(QStringLiteral("G"), opcoes.Fonte869NaOrdemComo00) : QString(),
             fonte ? kFonteGravada : QString(), OrdemDasContas(chaves, fonte, opcoes));
}

// One row per detail row (court account and source) of the chosen entities' bank accounts not closed
// before the exercise, with its values; the files group them by court account (units summed). Only
// the chosen entities' detail rows count, also where another entity shares the court account.
QString SqlContasBancarias(const QString &ents, bool fonte, const TOpcoesBalancoAFD &opcoes) {
    if (opcoes.MovimentosDeQualquerEntidade && !opcoes.BancoPelosFragmentos)
        return SqlContasTCEDeQualquerEntidade(ents, fonte, opcoes);
    const QString movimentos =
        QStringLiteral("FROM ORDCAI O WHERE O.FK_DESCON_DETALHE = T.PK_DESCON_DETALHE AND O.DB = T.DB "
                       "AND POSITION('DESCON' IN COALESCE(O.CHEQN, '')) = 0 "
                       "AND POSITION('RECEITA DESC' IN UPPER(COALESCE(O.NOME, ''))) = 0") +
        (opcoes.SoMovimentosDatados ? QStringLiteral(" AND EXTRACT(MONTH FROM O.DTLAN) <= 12") : QString());
    const auto [entradas, saidas, saldo] = ValoresMovimentos(movimentos);
    const QString chaves = QStringLiteral("CODORGAO, ") +
                           (opcoes.PorUnidade ? QStringLiteral("CODUNIDADE, ") : QString()) +
                           QStringLiteral("BANCO, AGENCIA, CONTA, DVCONTA, TIPOCONTA") +
                           (fonte ? QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO") : QString());
    const QString ordem = OrdemDasContas(chaves, fonte, opcoes);
    const QString gravadaSomada = fonte ? kFonteGravada : QString();
    const QString d = QStringLiteral("D"), t = QStringLiteral("T");
    // a bank account without check digit is written with "-" (the "-1" cut to the field)
    const QString dv = QStringLiteral("'-1'");
    const QString zero = QStringLiteral("'0'");
    const QString fragmentos = QStringLiteral("COALESCE(E.CODAUDESP, 0) AS CODORGAO, %1, %2, %3, %4, %5");
    const QString conta =
        opcoes.BancoPelosFragmentos && opcoes.RegrasContas
            ? fragmentos.arg(SqlBancoTCE(d, t, QStringLiteral("BANCO"), QString(), *opcoes.RegrasContas),
                             SqlAgenciaTCE(d, t, QStringLiteral("AGENCIA"), zero, *opcoes.RegrasContas),
                             SqlContaTCE(d, t, QStringLiteral("CONTA"), zero, *opcoes.RegrasContas),
                             SqlDvContaTCE(d, t, QStringLiteral("DVCONTA"), dv, *opcoes.RegrasContas),
                             SqlTipoContaTCE(t, QStringLiteral("TIPOCONTA"), *opcoes.RegrasContas))
        : opcoes.BancoPelosFragmentos
            ? fragmentos.arg(SqlBancoTCE(d, t, QStringLiteral("BANCO"), QString()),
                             SqlAgenciaTCE(d, t, QStringLiteral("AGENCIA"), zero),
                             SqlContaTCE(d, t, QStringLiteral("CONTA"), zero),
                             SqlDvContaTCE(d, t, QStringLiteral("DVCONTA"), dv),
                             SqlTipoContaTCE(QStringLiteral("T.BALCO_TCE"), TipoContaTCEPrefixosLongos(),
                                             QStringLiteral("TIPOCONTA")))
            : QStringLiteral("T.ORGAO_TCE AS CODORGAO, T.BANCO_TCE AS BANCO, T.AGENCIA_TCE AS AGENCIA, "
                             "T.CONTA_TCE AS CONTA, T.DVCONTA_TCE AS DVCONTA, T.TIPOCONTA_TCE AS TIPOCONTA");
    if (opcoes.MovimentosDeQualquerEntidade && opcoes.BancoPelosFragmentos) {
        // The court account is the entity's court code with the computed codes: its opening balances
        // are the chosen entities' rows', its movements those of every detail row of any entity of the
        // same court code that computes the same codes (and source), on an account not closed before
        // the exercise.
        const QString linha =
            conta +
            (opcoes.PorUnidade ? QStringLiteral(", COALESCE(U.CODAUDESP, 0) AS CODUNIDADE") : QString()) +
            QStringLiteral(", %1, T.VINGRUPO, %2")
                .arg(SqlFonte(QStringLiteral("T.FONGRUPO"), QStringLiteral("T.FONCODIGO")),
                     SqlFonteGravada(QStringLiteral("T"), opcoes.Fonte869NaOrdemComo00));
        // where the year asks it, an account (and a movement's account) whose unit is not registered is
        // left out
        const QString juntas = QStringLiteral("FROM DESCON_DETALHE T JOIN DESCON D ON %1 AND D.DB = T.DB "
                                              "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA")
                                   .arg(opcoes.PelosCodigos ? QStringLiteral("D.CONTA = T.CONTA")
                                                            : QStringLiteral("D.PK_DESCON = T.FK_DESCON")) +
                               (opcoes.PorUnidade
                                    ? QStringLiteral(" LEFT JOIN TABUNIDADE U ON U.CODLO = D.CODLOCC")
                                    : QString()) +
                               (opcoes.SoContasComUnidade
                                    ? QStringLiteral(" JOIN TABUNIDADE UC ON UC.CODLO = D.CODLOCC")
                                    : QString());
        const QString aberta = QStringLiteral("(D.DATA_ENCERRA IS NULL OR D.DATA_ENCERRA > %1)")
                                   .arg(opcoes.EncerradasAteOFimDoAno ? QStringLiteral(":FIMANO")
                                                                      : QStringLiteral(":INI"));
        // The detail rows and the movements in one list, summed once by database and court account: a
        // court account of the chosen entities' rows takes every movement of the same database that bears
        // it.
        auto doAno = [](const char *valor) {
            return QStringLiteral("SUM(CASE WHEN EG = 0 AND DTLAN > :INI THEN %1 ELSE 0 END)").arg(QLatin1String(valor));
        };
        const QString entradasG =
            doAno("CASE WHEN CAST(CREDI AS NUMERIC(14,2)) > 0 THEN CREDI ELSE 0 END") + QStringLiteral(" - ") +
            doAno("CASE WHEN CAST(DEBIT AS NUMERIC(14,2)) < 0 THEN DEBIT ELSE 0 END");
        const QString saidasG =
            doAno("CASE WHEN CAST(DEBIT AS NUMERIC(14,2)) > 0 THEN DEBIT ELSE 0 END") + QStringLiteral(" - ") +
            doAno("CASE WHEN CAST(CREDI AS NUMERIC(14,2)) < 0 THEN CREDI ELSE 0 END");
        const QString saldoG =
            QStringLiteral("SUM(CASE WHEN EG = 0 THEN COALESCE(CREDI, 0) - COALESCE(DEBIT, 0) ELSE 0 END)");
        return (QStringLiteral(
                    "WITH U AS (SELECT T.DB, %1, 1 AS EG, COALESCE(T.SALDOINICIAL, 0) AS SALDOINICIAL, NULL AS "
                    "CREDI, NULL AS DEBIT, NULL AS DTLAN %2 WHERE D.EMPRESA IN (%3) AND %4 "
                    "UNION ALL SELECT T.DB, %1, 0, 0, O.CREDI, O.DEBIT, O.DTLAN FROM ORDCAI O JOIN DESCON_DETALHE T "
                    "ON %11 AND T.DB = O.DB %6 WHERE %4 "
                    "AND POSITION('DESCON' IN COALESCE(O.CHEQN, '')) = 0 "
                    "AND POSITION('RECEITA DESC' IN UPPER(COALESCE(O.NOME, ''))) = 0%7), "
                    "DET AS (SELECT %5, SUM(CASE WHEN EG = 1 THEN SALDOINICIAL ELSE 0 END) AS SALDOINICIAL, "
                    "%8 AS VLRENTRADA, %9 AS VLRSAIDA, %10 AS VLRSALDOFINAL, "
                    "MIN(CASE WHEN EG = 1 THEN GRUPOGRAVADO END) AS GRUPOGRAVADO, "
                    "MIN(CASE WHEN EG = 1 THEN CODIGOGRAVADO END) AS CODIGOGRAVADO FROM U GROUP BY DB, %5 "
                    "HAVING MAX(EG) = 1) "
                    "SELECT %5, CAST(SUM(SALDOINICIAL) AS NUMERIC(14,2)) AS SALDOINICIAL, "
                    "CAST(SUM(VLRENTRADA) AS NUMERIC(14,2)) AS VLRENTRADA, "
                    "CAST(SUM(VLRSAIDA) AS NUMERIC(14,2)) AS VLRSAIDA, "
                    "CAST(SUM(VLRSALDOFINAL) AS NUMERIC(14,2)) AS VLRSALDOFINAL") +
                gravadaSomada + QStringLiteral(" FROM DET GROUP BY %5 ORDER BY ") + ordem)
            .arg(linha, juntas, ents, aberta, chaves,
                 QString(juntas).replace(QStringLiteral("FROM DESCON_DETALHE T "), QString()),
                 opcoes.SoMovimentosDatados ? QStringLiteral(" AND EXTRACT(MONTH FROM O.DTLAN) <= 12") : QString(),
                 entradasG, saidasG, saldoG,
                 opcoes.PelosCodigos ? QStringLiteral("T.CONTA = O.CONTA AND T.CONTAD = O.CONTAD")
                                     : QStringLiteral("T.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE"));
    }
    return (QStringLiteral(
               "WITH RECURSIVE DET AS (SELECT %7, %1, T.VINGRUPO, COALESCE(T.SALDOINICIAL, 0) AS SALDOINICIAL, "
               "%2 AS VLRENTRADA, %3 AS VLRSAIDA, %4 AS VLRSALDOFINAL%8, %12 "
               "FROM DESCON_DETALHE T JOIN DESCON D ON D.PK_DESCON = T.FK_DESCON AND D.DB = T.DB "
               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA%9%10 "
               "WHERE D.EMPRESA IN (%5) AND (D.DATA_ENCERRA IS NULL OR D.DATA_ENCERRA > %11)) "
               "SELECT %6, CAST(SUM(SALDOINICIAL) AS NUMERIC(14,2)) AS SALDOINICIAL, "
               "CAST(SUM(VLRENTRADA) AS NUMERIC(14,2)) AS VLRENTRADA, "
               "CAST(SUM(VLRSAIDA) AS NUMERIC(14,2)) AS VLRSAIDA, "
               "CAST(SUM(VLRSALDOFINAL) AS NUMERIC(14,2)) AS VLRSALDOFINAL") + gravadaSomada +
            QStringLiteral(" FROM DET GROUP BY %6 ORDER BY ") + ordem)
        .arg(SqlFonte(QStringLiteral("T.FONGRUPO"), QStringLiteral("T.FONCODIGO")), entradas, saidas, saldo,
             ents, chaves, conta,
             opcoes.PorUnidade ? QStringLiteral(", COALESCE(U.CODAUDESP, 0) AS CODUNIDADE") : QString(),
             opcoes.PorUnidade ? QStringLiteral(" LEFT JOIN TABUNIDADE U ON U.CODLO = D.CODLOCC")
                               : QString(),
             opcoes.SoContasComUnidade
                 ? QStringLiteral(" JOIN TABUNIDADE UC ON UC.CODLO = D.CODLOCC")
                 : QString(),
             opcoes.EncerradasAteOFimDoAno ? QStringLiteral(":FIMANO") : QStringLiteral(":INI"),
             SqlFonteGravada(QStringLiteral("T"), opcoes.Fonte869NaOrdemComo00));
}

// ---- AFR

// Entries of the chosen entities' court journal on realizable financial accounts ("113", financial by
// the entry or else by its account), grouped by what the records write: organ, unit, kind of entity and
// account title (with the source of funds for the detail records).
// The kind of an entity of no listed type is "9" and its number in two digits, a longer number cut to its
// first two (entity 123 is "912"), so that the kind keeps its three digits.
QString SqlRealizavel(const QString &ents, bool fonte, const TOpcoesBalancoAFR &opcoes) {
    const QString chaves = (opcoes.OrgaoRecebedor ? QStringLiteral("RAMO, ") : QString()) +
                           QStringLiteral("CODORGAO, CODUNIDADE, TIPO, ESPECIFICACAO") +
                           (fonte ? QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO") : QString());
    const QString abertura =
        fonte && !opcoes.AberturaDasFontesComoConta ? QStringLiteral("0, 1") : QStringLiteral("0, 1, 2");
    const QString outros = QStringLiteral("IE NOT IN (0, 1, 2, 4, 33, 34)");
    // The same entry under its receiving organ (part 2), after the entities' own entries (part 1): the
    // entity whose court code is the entry's ORGAORECEBEDOR read as a number ("02" is 2); a text that is
    // no number names no organ (it would stop the statement).
    const QString recebedor =
        QStringLiteral(" FROM CONDIA_TCE A JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                       "JOIN TABEMPRESA E ON E.CODAUDESP = CASE WHEN TRIM(A.ORGAORECEBEDOR) SIMILAR TO "
                       "'[0-9]{1,4}' THEN CAST(TRIM(A.ORGAORECEBEDOR) AS INTEGER) END "
                       "WHERE A.UG IN (%1) AND (A.BALCO STARTING WITH '35' OR A.BALCO STARTING WITH '45') "
                       "AND A.EVENTO IN ('3.R.056', '3.R.0561', '3.R.057', '3.R.0571')")
            .arg(ents);
    const bool porConta = opcoes.FontesDasContasIguais;
    const QString ramo = (opcoes.OrgaoRecebedor ? QStringLiteral("1 AS RAMO, ") : QString()) +
                         (porConta ? QStringLiteral("A.UG AS UG, A.BALCO AS BALCO, %1 AS EXERCICIO, ")
                                         .arg(opcoes.ContasDeTodosOsAnos ? QStringLiteral("0")
                                                                         : QStringLiteral("EXTRACT(YEAR FROM A.DATAE)"))
                                   : QString());
    // (the source as the entry spells it, by which the records "11" may be ordered; the code 869 read as
    // "00" where the sources' grouping reads it so)
    const bool ordemGravada = fonte && porConta && opcoes.FontesNaOrdemGravada;
    QString lanc = QStringLiteral(
               "SELECT %2E.CODAUDESP AS CODORGAO, E.COD_UNID AS CODUNIDADE, "
               "CAST(B.TITCO AS VARCHAR(250)) AS ESPECIFICACAO, "
               "CAST(CASE WHEN E.TIPO = 2 THEN '001' WHEN E.TIPO = 16 AND POSITION('FUNDEB' IN E.NOME) > 0 "
               "THEN '002' WHEN E.TIPO = 12 THEN '003' ELSE '9' || LPAD(E.EMPRESA, 2, '0') END AS VARCHAR(12)) "
               "AS TIPO, %1, "
               "CAST(COALESCE(NULLIF(TRIM(A.VINGRUPO), ''), '000') AS VARCHAR(3)) AS VINGRUPO, A.IE, "
               "COALESCE(A.DEBIT, 0) AS DEBIT, COALESCE(A.CREDI, 0) AS CREDI%3")
                       .arg(SqlFonte(SqlGrupoComPadrao(QStringLiteral("A")), SqlCodigoComPadrao(QStringLiteral("A"))), ramo,
                            ordemGravada ? QStringLiteral(", ") + SqlFonteGravadaComPadroes(QStringLiteral("A"),
                                                                                             opcoes.Fonte869NaOrdemComo00)
                                         : QString());
    const QString proprios = lanc + QStringLiteral(" FROM CONDIA_TCE A JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                                                   "AND B.DB = A.DB JOIN TABEMPRESA E ON E.EMPRESA = A.UG "
                                                   "WHERE A.UG IN (%1) AND A.BALCO STARTING WITH '113' "
                                                   "AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'F'")
                                        .arg(ents) +
                           (opcoes.SoComFichaExtra
                                ? QStringLiteral(
                                      " AND EXISTS (SELECT 1 FROM EXTRA C WHERE C.DB = A.DB AND (EXISTS (SELECT 1 "
                                      "FROM DESDIS D WHERE D.FICHA = A.FICHA_DES AND D.DB = A.DB AND "
                                      "D.FICHA_EXTRA = C.EXTRA) OR (C.BALCO_TCE = A.BALCO AND EXISTS (SELECT 1 "
                                      "FROM RECDIS G WHERE G.FICHA = A.FICHA_REC AND G.DB = A.DB AND "
                                      "G.FICHA_EXTRA = C.EXTRA))))")
                                : QString());
    const QString uniao =
        opcoes.OrgaoRecebedor
            ? proprios + QStringLiteral(" UNION ALL ") +
                  QString(lanc).replace(QStringLiteral("1 AS RAMO, "), QStringLiteral("2 AS RAMO, ")) + recebedor
            : proprios;
    const QString somas =
        QStringLiteral("CAST(SUM(CASE WHEN IE IN (%1) THEN DEBIT - CREDI ELSE 0 END) AS NUMERIC(14,2)) AS "
                       "SALDOANTERIOR, "
                       "CAST(SUM(CASE WHEN IE = 4 THEN DEBIT ELSE 0 END) AS NUMERIC(14,2)) AS VLINSCRICAO, "
                       "CAST(SUM(CASE WHEN IE = 4 THEN CREDI ELSE 0 END) AS NUMERIC(14,2)) AS VLRECEBIMENTO, "
                       "CAST(SUM(CASE WHEN %2 THEN CREDI ELSE 0 END) AS NUMERIC(14,2)) AS VLCANCELAMENTO, "
                       "CAST(SUM(CASE WHEN %2 THEN DEBIT ELSE 0 END) AS NUMERIC(14,2)) AS VLENCAMPACAO, "
                       "CAST(SUM(DEBIT - CREDI) AS NUMERIC(14,2)) AS VLSALDOATUAL")
            .arg(abertura, outros);
    if (porConta) {
        // Each entity's account of each entry year (the records "10"), or each source of the accounts of
        // an organ, unit, kind, title and entry year (the records "11"): its values are those of the whole
        // account, every entry year summed, by source for the records "11". One read of the entries,
        // summed by account, year, title and kind (and source); each such sum carries the totals of its
        // account (and source) as a window, and the records add those up.
        // (with the receiving organs, each part on its own, the entities' own entries first; a transfer's
        // account sums the entries naming the record's organ and unit)
        const bool ramos = opcoes.OrgaoRecebedor;
        const QString fontes = fonte ? QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO") : QString();
        const QString chavesK =
            (ramos ? QStringLiteral("K.RAMO, ") : QString()) +
            (fonte ? QStringLiteral("K.CODORGAO, K.CODUNIDADE, K.TIPO, K.ESPECIFICACAO, %1K.EXERCICIO, K.FONGRUPO, "
                                    "K.FONCODIGO, K.VINGRUPO")
                         .arg(opcoes.FontesDeCadaConta ? QStringLiteral("K.UG, K.BALCO, ") : QString())
                   : opcoes.OrdemDaContaNoDiario
                       ? QStringLiteral("K.UG, K.BALCO, K.CODORGAO, K.CODUNIDADE, K.EXERCICIO, K.ESPECIFICACAO, K.TIPO")
                       : QStringLiteral("K.CODORGAO, K.CODUNIDADE, K.TIPO, K.ESPECIFICACAO, K.UG, K.BALCO, K.EXERCICIO"));
        const QString conta = (ramos ? QStringLiteral("S.RAMO, ") : QString()) + QStringLiteral("S.UG, S.BALCO") +
                              (ramos ? QStringLiteral(", S.CODORGAO, S.CODUNIDADE") : QString()) +
                              (fonte ? QStringLiteral(", S.FONGRUPO, S.FONCODIGO, S.VINGRUPO") : QString());
        QStringList totais, valores;
        for (const char *v : {"SALDOANTERIOR", "VLINSCRICAO", "VLRECEBIMENTO", "VLCANCELAMENTO", "VLENCAMPACAO",
                              "VLSALDOATUAL"}) {
            totais << QStringLiteral("SUM(S.%1) OVER (PARTITION BY %2) AS %1").arg(QLatin1String(v), conta);
            valores << QStringLiteral("CAST(SUM(K.%1) AS NUMERIC(14,2)) AS %1").arg(QLatin1String(v));
        }
        const QString linha = (ramos ? QStringLiteral("RAMO, ") : QString()) +
                              QStringLiteral("UG, BALCO, CODORGAO, CODUNIDADE, EXERCICIO, ESPECIFICACAO, TIPO") + fontes;
        // The sources in the order of their spelling as texts (the lowest of a source spelt two ways), then
        // by their numbers; otherwise by their numbers alone.
        QString ordem = chavesK;
        QString gravadaS, gravadaK, gravada;
        if (ordemGravada) {
            gravadaS = QStringLiteral(", MIN(GRUPOGRAVADO) AS GRUPOGRAVADO, MIN(CODIGOGRAVADO) AS CODIGOGRAVADO");
            gravadaK = QStringLiteral(", S.GRUPOGRAVADO, S.CODIGOGRAVADO");
            gravada = QStringLiteral(", MIN(K.GRUPOGRAVADO) AS GRUPOGRAVADO, MIN(K.CODIGOGRAVADO) AS CODIGOGRAVADO");
            // (by their places in the select list: after the keys and the six values)
            const int n = int(chavesK.count(u',')) + 1;
            ordem.replace(QStringLiteral("K.FONGRUPO"),
                          QStringLiteral("%1, %2, K.FONGRUPO").arg(n + 7).arg(n + 8));
        }
        return QStringLiteral("WITH RECURSIVE LANC AS (%1), "
                              "S AS (SELECT %2, %3%9 FROM LANC GROUP BY %2), "
                              "K AS (SELECT S.%4, %5%10 FROM S) "
                              "SELECT %6, %7%11 FROM K GROUP BY %6 ORDER BY %8")
            .arg(uniao, linha, somas, QString(linha).replace(QStringLiteral(", "), QStringLiteral(", S.")),
                 totais.join(QStringLiteral(", ")), chavesK, valores.join(QStringLiteral(", ")), ordem, gravadaS)
            .arg(gravadaK, gravada);
    }
    return QStringLiteral(
               "WITH RECURSIVE LANC AS (%1) "
               "SELECT %2, "
               "CAST(SUM(CASE WHEN IE IN (%3) THEN DEBIT - CREDI ELSE 0 END) AS NUMERIC(14,2)) AS "
               "SALDOANTERIOR, "
               "CAST(SUM(CASE WHEN IE = 4 THEN DEBIT ELSE 0 END) AS NUMERIC(14,2)) AS VLINSCRICAO, "
               "CAST(SUM(CASE WHEN IE = 4 THEN CREDI ELSE 0 END) AS NUMERIC(14,2)) AS VLRECEBIMENTO, "
               "CAST(SUM(CASE WHEN %4 THEN CREDI ELSE 0 END) AS NUMERIC(14,2)) AS VLCANCELAMENTO, "
               "CAST(SUM(CASE WHEN %4 THEN DEBIT ELSE 0 END) AS NUMERIC(14,2)) AS VLENCAMPACAO, "
               "CAST(SUM(DEBIT - CREDI) AS NUMERIC(14,2)) AS VLSALDOATUAL FROM LANC GROUP BY %2 ORDER BY %2")
        .arg(uniao, chaves, abertura, outros);
}

} // namespace

// The file of 2026: a court account's movements are those of every entity's detail rows that bear it.
void GeraBalancoAFD(TDmArqsBase &g) {
    TOpcoesBalancoAFD opcoes;
    opcoes.MovimentosDeQualquerEntidade = true;
    opcoes.Fonte869NaOrdemComo00 = true;
    GeraBalancoAFD(g, opcoes);
}

void GeraBalancoAFD(TDmArqsBase &g, const TOpcoesBalancoAFD &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("AFD")), [&] {
        QVariantMap p;
        const QString ents = ParametrosBalanco(g, p);
        if (opcoes.EncerradasAteOFimDoAno)
            p.insert(QStringLiteral("FIMANO"), QDate(g.Exerc.toInt(), 12, 31));
        AbreConsultaParams(g, SqlContasBancarias(ents, false, opcoes), p);
        TFDQuery *q = g.CdsSql, *fontes = g.CdsSql2;
        const TLimpaFiltro limpa(fontes);
        AbreDetalhe(fontes, SqlContasBancarias(ents, true, opcoes), p);
        auto conta = [&](const char *tipo, TClientDataSet *ds) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                          g.FormataCampo("N", Campo(ds, "CODORGAO"), 2, "codOrgao"),
                          g.FormataCampo("N", Campo(ds, "BANCO"), 3, "banco"),
                          g.FormataCampo("N", Campo(ds, "AGENCIA"), 6, "agencia"),
                          g.FormataCampo("N", Campo(ds, "CONTA"), 12, "conta"),
                          g.FormataCampo("S", Campo(ds, "DVCONTA"), 1),
                          g.FormataCampo("N", Campo(ds, "TIPOCONTA"), 2, "tipoconta")});
        };
        auto valores = [&](TClientDataSet *ds) {
            return Junta({g.FormataCampo("V", Campo(ds, "SALDOINICIAL"), 13, "SaldoInicial"),
                          g.FormataCampo("V", Campo(ds, "VLRENTRADA"), 13, "vlrEntrada"),
                          g.FormataCampo("V", Campo(ds, "VLRSAIDA"), 13, "vlrSaida"),
                          g.FormataCampo("V", Campo(ds, "VLRSALDOFINAL"), 13, "vlrsaldoFinal")});
        };
        QStringList chavesConta = {"CODORGAO", "BANCO", "AGENCIA", "CONTA", "DVCONTA", "TIPOCONTA"};
        if (opcoes.PorUnidade)
            chavesConta.insert(1, QStringLiteral("CODUNIDADE"));
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo(g)
                .Anexa(conta("10", q))
                .Anexa(valores(q))
                .Anexa("S", QString(), 26)
                .Anexa(CampoSequencia(g))
                .Grava();
            for (FiltraDetalhe(fontes, q, chavesConta); !fontes->Eof(); fontes->Next())
                TRegistroFixo(g)
                    .Anexa(conta("11", fontes))
                    .Anexa("N", FonteBalancoDaLinha(fontes), 6, "FonteRecurso")
                    .Anexa(valores(fontes))
                    .Anexa("S", QString(), 20)
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
        g.FechaArquivo(104);
    });
}

// The file of 2026: a record "10" per entity, account and entry year, in the order of the journal's
// grouping (entity and account first); under each, the sources in the order of their codes as texts.
void GeraBalancoAFR(TDmArqsBase &g) {
    TOpcoesBalancoAFR opcoes;
    opcoes.FontesDasContasIguais = true;
    opcoes.OrdemDaContaNoDiario = true;
    opcoes.FontesNaOrdemGravada = true;
    opcoes.Fonte869NaOrdemComo00 = true;
    GeraBalancoAFR(g, opcoes);
}

void GeraBalancoAFR(TDmArqsBase &g, const TOpcoesBalancoAFR &opcoes) {
    GeraArquivoBalanco(g, NomeArquivoBalanco(g, QStringLiteral("AFR")), [&] {
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        AbreConsultaParams(g, SqlRealizavel(ents, false, opcoes), p);
        TFDQuery *q = g.CdsSql, *fontes = g.CdsSql2;
        const TLimpaFiltro limpa(fontes);
        AbreDetalhe(fontes, SqlRealizavel(ents, true, opcoes), p);
        auto conta = [&](const char *tipo, TClientDataSet *ds) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                          g.FormataCampo("N", Campo(ds, "CODORGAO"), 2, "CodOrgao"),
                          g.FormataCampo("N", Campo(ds, "CODUNIDADE"), 2, "CodUnidade"),
                          g.FormataCampo("N", g.Exerc, 4, "exercicio"),
                          g.FormataCampo("S", Campo(ds, "ESPECIFICACAO"), 200),
                          g.FormataCampo("N", Campo(ds, "TIPO"), 3, "Tipo")});
        };
        auto valores = [&](TClientDataSet *ds) {
            return Junta({g.FormataCampo("V", Campo(ds, "SALDOANTERIOR"), 13, "saldoAnterior"),
                          g.FormataCampo("V", Campo(ds, "VLINSCRICAO"), 13, "vlInscricao"),
                          g.FormataCampo("V", Campo(ds, "VLRECEBIMENTO"), 13, "vlRecebimento"),
                          g.FormataCampo("V", Campo(ds, "VLCANCELAMENTO"), 13, "vlCancelamento"),
                          g.FormataCampo("V", Campo(ds, "VLENCAMPACAO"), 13, "vlEncampacao"),
                          g.FormataCampo("V", Campo(ds, "VLSALDOATUAL"), 13, "vlSaldoAtual")});
        };
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo(g)
                .Anexa(conta("10", q))
                .Anexa(valores(q))
                .Anexa("S", QString(), 6)
                .Anexa(CampoSequencia(g))
                .Grava();
            for (FiltraDetalhe(fontes, q, {"CODORGAO", "CODUNIDADE", "TIPO", "ESPECIFICACAO"});
                 !fontes->Eof(); fontes->Next())
                TRegistroFixo(g)
                    .Anexa(conta("11", fontes))
                    .Anexa("N", FonteBalancoDaLinha(fontes), 6, "FonteRecurso")
                    .Anexa(valores(fontes))
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
        g.FechaArquivo(295);
    });
}
