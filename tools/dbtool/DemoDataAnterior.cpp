#include "DemoDataAnterior.h"
#include "DemoComum.h"
#include "DemoDataMensal2020.h"
#include "DemoDataMensal2021.h"

#include <tuple>

namespace demo {

namespace {

void Exec(TFDConnection &c, const char *sql, const QVariantMap &p = {}) {
    c.ExecSQL(QString::fromLatin1(sql), p);
}

// An amendment of the plan older than the one in force, in force since June of the year before.
void AlteracaoAnterior(TFDConnection &c, int ano) {
    Insert(c, "PPA_CADASTRO",
           {{"LEI", "1544"},
            {"DTLEI", QDate(ano - 1, 5, 10)},
            {"TIPOPUB", "1"},
            {"VEICPUBL", "DO"},
            {"DTPUBL", QDate(ano - 1, 5, 11)},
            {"TIPO_LANC", "AL"},
            {"MODULO", "ALT"},
            {"DTINIALT", QDate(ano - 1, 6, 1)}});
}

} // namespace

void FillPlanoTabelasAnteriores(TFDConnection &c, int ano, bool alteracaoDesdeJaneiro) {
    const int ano1 = AnoInicialPlano(ano);
    // The laws: the plan of the cycle, its amendment, the guidelines.
    c.ExecSQL(QStringLiteral(
                  "INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUBL, TIPO_LANC, MODULO, "
                  "DTINIALT, ANOINI, ANOFIM) SELECT DB, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, "
                  "CASE TIPOLEI WHEN 'ALT' THEN 'AL' ELSE 'NV' END, TIPOLEI, "
                  "CASE TIPOLEI WHEN 'ALT' THEN COALESCE(CAST(:INICIO AS DATE), DTVIG) END, "
                  "CASE TIPOLEI WHEN 'PPA' THEN :ANO1 END, CASE TIPOLEI WHEN 'PPA' THEN :ANO4 END "
                  "FROM AUTORCAM WHERE TIPOLEI IN ('PPA', 'ALT', 'LDO') AND DB = :DB ORDER BY PK_AUTORCAM"),
              {{"INICIO", alteracaoDesdeJaneiro ? QVariant(QDate(ano, 1, 1)) : QVariant(QMetaType(QMetaType::QDate))},
               {"ANO1", ano1},
               {"ANO4", ano1 + 3},
               {"DB", kDb}});

    // The older tables meet the catalogues by code: one row per program and project code stays (the
    // plan's, the first).
    Exec(c,
         "DELETE FROM TABPROGRAMA P WHERE P.DB = :DB AND EXISTS (SELECT 1 FROM TABPROGRAMA Q WHERE Q.DB = "
         "P.DB AND Q.PROGRAMA = P.PROGRAMA AND Q.PK_TABPROGRAMA < P.PK_TABPROGRAMA)",
         {{"DB", kDb}});
    Exec(c,
         "DELETE FROM TABPROJATIV P WHERE P.DB = :DB AND EXISTS (SELECT 1 FROM TABPROJATIV Q WHERE Q.DB = "
         "P.DB AND Q.PROJATIV = P.PROJATIV AND Q.PK_TABPROJATIV < P.PK_TABPROJATIV)",
         {{"DB", kDb}});

    // The plan's programs, numbered by their code, each with its indicators as targets.
    Exec(c,
         "INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) SELECT G.DB, CAST(P.PROGRAMA AS INTEGER), "
         "P.PROGRAMA FROM PLA_PPAPROG G JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = G.FK_TABPROGRAMA "
         "WHERE G.DB = :DB ORDER BY P.PROGRAMA",
         {{"DB", kDb}});
    Exec(c,
         "INSERT INTO PPA_METAS (DB, CODPROG, CODMETA, DESCRICAO) "
         "SELECT G.DB, CAST(P.PROGRAMA AS INTEGER), 1, C.DESCRICAO FROM PLA_PPAPROG G "
         "JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = G.FK_TABPROGRAMA "
         "JOIN PLA_PPAINDICADOR I ON I.FK_PLA_PPAPROG = G.PK_PLA_PPAPROG "
         "JOIN PLA_PPACADINDICADOR C ON C.PK_PLA_PPACADINDICADOR = I.FK_PLA_PPACADINDICADOR "
         "WHERE G.DB = :DB",
         {{"DB", kDb}});

    // The actions of the plan as enacted, by power, organ and unit, under their program's number.
    Exec(c,
         "INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE, TIPO_LANC, "
         "FONGRUPO, PROGRAMA, CODPROG, FUNCAO, SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, "
         "META3_FINAL, META4_FINAL, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) "
         "SELECT A.DB, ROW_NUMBER() OVER (ORDER BY A.PK_PLA_PPAACOES), A.EMPRESA, U.PODER, U.ORGAO, "
         "U.UNIDADE, U.PK_TABUNIDADE, 'NV', '1', P.PROGRAMA, CAST(P.PROGRAMA AS INTEGER), A.FUNCAO, "
         "A.SUBFUNCAO, T.PROJATIV, A.ESFERA, A.META1_FINAL, A.META2_FINAL, A.META3_FINAL, A.META4_FINAL, "
         "A.ANO1_FINAL, A.ANO2_FINAL, A.ANO3_FINAL, A.ANO4_FINAL FROM PLA_PPAACOES A "
         "JOIN TABUNIDADE U ON U.PK_TABUNIDADE = A.FK_TABUNIDADE "
         "JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = A.FK_TABPROGRAMA "
         "JOIN TABPROJATIV T ON T.PK_TABPROJATIV = A.FK_TABPROJATIV WHERE A.DB = :DB",
         {{"DB", kDb}});
    // Each project's unit of measure: that of its plan action's product.
    Exec(c,
         "UPDATE TABPROJATIV T SET T.CODCADUNIMEDIDA = (SELECT FIRST 1 M.SIGLA_TCE FROM PLA_PPAACOES A "
         "JOIN PLA_PPACADINDICADOR I ON I.PK_PLA_PPACADINDICADOR = A.FK_PLA_PPACADINDICADOR JOIN "
         "PPA_CADUNIMEDIDA M ON M.PK_PPA_CADUNIMEDIDA = I.FK_PPA_CADUNIMEDIDA WHERE "
         "A.FK_TABPROJATIV = T.PK_TABPROJATIV) WHERE T.DB = :DB",
         {{"DB", kDb}});
}

void FillPlanejamentoAnterior(TFDConnection &c, int ano) {
    TDemoRandom r(kSeed + 40u + std::uint32_t(ano));
    // the amendment in force from the first day of the exercise, and an older one
    FillPlanoTabelasAnteriores(c, ano, true);
    AlteracaoAnterior(c, ano);

    // The guidelines' targets carry no law link before 2026; both the codes of this exercise and those
    // of the next are kept, each with its own value, so that a code taken for another shows.
    Exec(c, "DELETE FROM LDO_META WHERE DB = :DB", {{"DB", kDb}});
    const std::pair<int, const char *> metas[] = {{1, "48500000.00"}, {3, "47900000.00"}, {8, "48120000.00"},
                                                  {9, "350000.00"},   {14, "3200000.00"}, {15, "410000.00"},
                                                  {16, "395000.00"},  {17, "2750000.00"}, {18, "-180000.00"},
                                                  {19, "-165000.00"}, {21, "2680000.00"}};
    for (const auto &[cod, valor] : metas)
        Insert(c, "LDO_META", {{"COD", cod}, {"VCRRA", Cur(Reais(valor))}});
    // Before 2022 the primary and nominal results are codes 5 and 6.
    if (ano <= 2021)
        for (const auto &[cod, valor] : {std::pair{5, "1240000.00"}, std::pair{6, "-310000.00"}})
            Insert(c, "LDO_META", {{"COD", cod}, {"VCRRA", Cur(Reais(valor))}});

    // The revenue schedule of every budget revenue code (not the deductions).
    QStringList codigos;
    c.ForEachRow(
        QStringLiteral("SELECT DISTINCT CODRE FROM RECORC WHERE DB = :DB AND CODRE NOT STARTING WITH '9' "
                       "ORDER BY CODRE"),
        {{"DB", kDb}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &row) { codigos << row[0].toString(); });
    const char *const meses[] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                                 "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};
    for (const QString &codre : codigos) {
        QVariantMap row{{"CODRE", codre}};
        for (const char *m : meses)
            row.insert(QLatin1String(m), Money(r, 20000, 400000));
        // 2018 reads the schedule from the forecast's P columns
        if (ano == 2018)
            for (const char *m : meses)
                row.insert(QLatin1Char('P') + QLatin1String(m + 1), Money(r, 20000, 400000));
        Insert(c, "PREREC", row);
    }
    // 2018: the plan's first municipal action also in the federal sphere (one key in two spheres)
    if (ano == 2018)
        Exec(c,
             "INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV, ESFERA, "
             "FUNCAO, SUBFUNCAO, CODPROG, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, "
             "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) SELECT FIRST 1 DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, "
             "PROGRAMA, PROJATIV, '20', FUNCAO, SUBFUNCAO, CODPROG, 2, 2, 2, 2, 40000, 41000, 42000, 43000 "
             "FROM PPA_ACOES WHERE DB = :DB AND ESFERA = '10' ORDER BY PROGRAMA, PROJATIV, EMPRESA",
             {{"DB", kDb}});

    // Budget rows under the sources 5 and 869 of group 1: a revenue line of the city hall and an
    // expense line of its first unit, each split over both.
    const int ficha = c.ExecSQLScalar(QStringLiteral("SELECT MAX(FICHA) FROM RECORC WHERE DB = :DB"),
                                      {{QStringLiteral("DB"), kDb}})
                          .toInt();
    int k = 0;
    for (const char *fonte : {"5", "869"}) {
        ++k;
        Insert(c, "RECORC",
               {{"FICHA", ficha + k},
                {"CODRE", "1.1.1.2.50.0.1"},
                {"EMPRESA", kEntidadePrincipal},
                {"PODERREC", "02"},
                {"ORGAOREC", "002"},
                {"UNIDADEREC", "01"},
                {"TOTOR", Money(r, 100000, 900000)},
                {"FONGRUPO", "1"},
                {"FONCODIGO", QLatin1String(fonte)},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"}});
        Insert(c, "DESORC",
               {{"PK_DESORC", NewPk(c)},
                {"FICHA", 990 + k},
                {"EMPRESA", kEntidadePrincipal},
                {"PODER", "02"},
                {"ORGAO", "002"},
                {"UNIDADE", "01"},
                {"PROGRAMA", "0001"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", "2001"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "00"},
                {"DOTAC", Money(r, 50000, 300000)},
                {"FONGRUPO", "1"},
                {"FONCODIGO", QLatin1String(fonte)},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"}});
    }

    // The city hall's manager, accountant and head of government served until the previous exercise;
    // from 2022 a manager and an accountant succeed them on 1 January (before, the monthly rows of
    // those exercises give them their successors in April).
    Exec(
        c,
        "UPDATE RESPONSAVEIS SET DATA_INICIO = :I, DATA_FIM = :F WHERE DB = :DB AND EMPRESA = :E "
        "AND SUBSTRING(TIPO_RESP FROM 1 FOR 1) IN ('1', '2', '8')",
        {{"I", QDate(ano - 4, 1, 1)}, {"F", QDate(ano - 1, 12, 31)}, {"DB", kDb}, {"E", kEntidadePrincipal}});
    if (ano >= 2022)
        SucessoresGestorEContador(c, QDate(ano, 1, 1));
}

int BaseFolhaExercicio(int ano) {
    return ano >= 2026 ? 0 : (2026 - ano) * 100;
}

void FillTasmorExercicio(TFDConnection &c, int ano) {
    const int base = BaseFolhaExercicio(ano);
    for (int empresa : {1, 2}) {
        for (int m = 1; m <= 12; ++m) {
            Exec(c, "INSERT INTO REFERENCIA (EMPRESA, CODIGO, MES, ANO, DTPAGTO) VALUES (:E, :C, :M, :A, :D)",
                 {{"E", empresa},
                  {"C", base + m},
                  {"M", m},
                  {"A", ano},
                  {"D", QDate(ano, m, 1).addMonths(1).addDays(-1)}});
            if (m > 3)
                continue;
            const QString sufixo = QStringLiteral("%1%2%3").arg(ano).arg(m, 2, 10, QChar('0')).arg(empresa);
            Exec(c, "INSERT INTO BASES (EMPRESA, REFERENCIA, ID_TCEGO, RECIBO_TCEGO) VALUES (:E, :R, :I, :C)",
                 {{"E", empresa}, {"R", base + m}, {"I", "FP" + sufixo}, {"C", "REC-FP-" + sufixo}});
            Exec(c,
                 "INSERT INTO TASMORGO_EXECUCAOORCAMENTARIA (ID_EXECUCAOORCAMENTARIA, EMPRESA, REFERENCIA, "
                 "MES, ANO, ID_TCEGO, RECIBO_TCEGO) VALUES (:X, :E, :R, :M, :A, :I, :C)",
                 {{"X", base * 100 + empresa * 100 + m},
                  {"E", empresa},
                  {"R", base + m},
                  {"M", m},
                  {"A", ano},
                  {"I", "EO" + sufixo},
                  {"C", "REC-EO-" + sufixo}});
        }
    }
    for (const auto &[id, referencia] : {std::pair{1, 3}, std::pair{2, 3}, std::pair{3, 2}})
        Exec(c, "INSERT INTO TASMOREMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (:I, :E, :R)",
             {{"I", base + id}, {"E", 1}, {"R", base + referencia}});
    // 2021 and 2022: the monthly demo's March payroll commitment too
    if (ano == 2021 || ano == 2022) {
        Exec(c, "INSERT INTO TASMOREMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (:I, :E, :R)",
             {{"I", base + kControleFolhaMarco2021}, {"E", 1}, {"R", base + 3}});
        // and the annex demo's payroll commitments of January to March
        for (int m = 1; m <= 3; ++m)
            Exec(c, "INSERT INTO TASMOREMPENHOS_CTRL (ID, EMPRESA, REFERENCIA) VALUES (:I, :E, :R)",
                 {{"I", base + kControleFolhaAnexos2021 + m}, {"E", 1}, {"R", base + m}});
    }
    // The hand-issued commitments are paid on 31 March; until 2022 they belong to the February payroll,
    // so a March run finds them only by the month of their first payment.
    const int mesFolha = ano <= 2022 ? 2 : 3;
    for (const auto &[id, numero, empresa] : {std::tuple{1, 9004, 1}, std::tuple{2, 9005, 2}}) {
        Exec(c,
             "INSERT INTO TASMORGO_EMPENHO (ID_EMPENHO, NUMEROEMPENHO, ID_EXECUCAOORCAMENTARIA) VALUES (:I, "
             ":N, :X)",
             {{"I", base + id}, {"N", numero}, {"X", base * 100 + empresa * 100 + mesFolha}});
        Exec(c, "INSERT INTO TASMORGO_ORDEMPAGAMENTO (ID_EMPENHO, DATAPAGAMENTO) VALUES (:I, :D)",
             {{"I", base + id}, {"D", QDate(ano, 3, 31)}});
    }
}

} // namespace demo
