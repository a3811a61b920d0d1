// What the exercises before 2026 read that the other parts of the demo do not give them: the plan in
// its tables before 2026 (the plan, amendment and guidelines laws in PPA_CADASTRO, the programs and
// their targets, the actions by power, organ and unit), with an autarchy reached only through its plan
// action; the guidelines' targets under the codes of 2024; a mini loader and a hand compactor that take
// fuel in March; an advance commitment under a contract; a third cancellation of carried-over
// commitments on one day; and the journal numbered with the court's sequence, so that a monthly run
// goes through.
#include "DemoComum.h"

#include "platform/Currency.h"

namespace demo {

namespace {

// The plan of the 2026 tables (FillPlanejamento) copied into the tables before 2026, so that the plan
// files of every exercise tell the same plan.
void PlanoAnterior(TFDConnection &c, int ano) {
    const int ano1 = AnoInicialPlano(ano);
    // the laws: the plan of the cycle, its amendment in force at the start of the exercise, the guidelines
    c.ExecSQL(QStringLiteral(
                  "INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUBL, TIPO_LANC, MODULO, "
                  "DTINIALT, ANOINI, ANOFIM) SELECT DB, LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUB, "
                  "CASE TIPOLEI WHEN 'ALT' THEN 'AL' ELSE 'NV' END, TIPOLEI, "
                  "CASE TIPOLEI WHEN 'ALT' THEN DTVIG END, CASE TIPOLEI WHEN 'PPA' THEN :ANO1 END, "
                  "CASE TIPOLEI WHEN 'PPA' THEN :ANO4 END FROM AUTORCAM WHERE TIPOLEI IN ('PPA', 'ALT', "
                  "'LDO') AND DB = :DB"),
              {{"ANO1", ano1}, {"ANO4", ano1 + 3}, {"DB", kDb}});
    // programs with their indicator as first target
    int codprog = 0;
    QList<std::tuple<QString, QString>> programas;
    c.ForEachRow(
        QStringLiteral(
            "SELECT P.PROGRAMA, (SELECT FIRST 1 C.DESCRICAO FROM PLA_PPAINDICADOR I JOIN "
            "PLA_PPACADINDICADOR C ON C.PK_PLA_PPACADINDICADOR = I.FK_PLA_PPACADINDICADOR WHERE "
            "I.FK_PLA_PPAPROG = G.PK_PLA_PPAPROG ORDER BY I.PK_PLA_PPAINDICADOR) FROM PLA_PPAPROG G "
            "JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = G.FK_TABPROGRAMA WHERE G.DB = :DB "
            "ORDER BY P.PROGRAMA"),
        {{"DB", kDb}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            programas.append({r[0].toString(), r[1].toString()});
        });
    for (const auto &[programa, indicador] : programas) {
        ++codprog;
        Insert(c, "PPA_PROGRAMA", {{"CODPROG", codprog}, {"PROGRAMA", programa}});
        Insert(c, "PPA_METAS", {{"CODPROG", codprog}, {"CODMETA", 1}, {"DESCRICAO", indicador}});
    }
    // the actions, met by power, organ and unit; the product's unit of measure on the project
    c.ExecSQL(
        QStringLiteral(
            "INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, PROJATIV, "
            "ESFERA, FUNCAO, SUBFUNCAO, CODPROG, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, "
            "ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) SELECT A.DB, A.EMPRESA, U.PODER, U.ORGAO, "
            "U.UNIDADE, 'NV', P.PROGRAMA, T.PROJATIV, A.ESFERA, A.FUNCAO, A.SUBFUNCAO, "
            "(SELECT G.CODPROG FROM PPA_PROGRAMA G WHERE G.PROGRAMA = P.PROGRAMA AND G.DB = A.DB), "
            "A.META1_FINAL, A.META2_FINAL, A.META3_FINAL, A.META4_FINAL, A.ANO1_FINAL, A.ANO2_FINAL, "
            "A.ANO3_FINAL, A.ANO4_FINAL FROM PLA_PPAACOES A JOIN TABUNIDADE U ON U.PK_TABUNIDADE = "
            "A.FK_TABUNIDADE JOIN TABPROGRAMA P ON P.PK_TABPROGRAMA = A.FK_TABPROGRAMA JOIN TABPROJATIV "
            "T ON T.PK_TABPROJATIV = A.FK_TABPROJATIV WHERE A.DB = :DB"),
        {{"DB", kDb}});
    c.ExecSQL(
        QStringLiteral(
            "UPDATE TABPROJATIV T SET T.CODCADUNIMEDIDA = (SELECT FIRST 1 M.SIGLA_TCE FROM PLA_PPAACOES "
            "A JOIN PLA_PPACADINDICADOR I ON I.PK_PLA_PPACADINDICADOR = A.FK_PLA_PPACADINDICADOR JOIN "
            "PPA_CADUNIMEDIDA M ON M.PK_PPA_CADUNIMEDIDA = I.FK_PPA_CADUNIMEDIDA WHERE "
            "A.FK_TABPROJATIV = T.PK_TABPROJATIV) WHERE T.DB = :DB"),
        {{"DB", kDb}});

    // An autarchy (entity type 3, which has no court code of its own) without budget, reached only
    // through its plan action: its court type is that of its unit.
    Insert(c, "TABEMPRESA",
           {{"EMPRESA", 9},
            {"NOME", QStringLiteral("Autarquia Municipal de Água e Esgoto de Vila Serena")},
            {"CODAUDESP", 19},
            {"COD_UNID", 9},
            {"TIPO", 3},
            {"DATA_INICIO", QDate(ano, 1, 1)},
            {"INCORPORADO", "N"}});
    Insert(c, "TABUNIDADE",
           {{"PK_TABUNIDADE", NewPk(c)},
            {"PODER", "02"},
            {"ORGAO", "015"},
            {"UNIDADE", "01"},
            {"CODLO", "0201501"},
            {"NOME", QStringLiteral("Superintendência de Água e Esgoto")},
            {"CODAUDESP", 91},
            {"CODTCE", "09"}});
    Insert(c, "RESPONSAVEIS",
           {{"EMPRESA", 9},
            {"CODIGO", 1},
            {"NOME", QStringLiteral("Helena Prado")},
            {"CPF", Cpf(QStringLiteral("714285710"))},
            {"CARGO", QStringLiteral("Superintendente")},
            {"TIPO_RESP", QStringLiteral("1 - Gestor/Ordenador Despesa")},
            {"ATIVO", "S"},
            {"DATA_INICIO", QDate(ano, 1, 1)},
            {"DATA_FIM", QDate(ano, 12, 31)}});
    Insert(c, "PPA_ACOES",
           {{"EMPRESA", 9},
            {"PODER", "02"},
            {"ORGAO", "015"},
            {"UNIDADE", "01"},
            {"TIPO_LANC", "NV"},
            {"PROGRAMA", "0003"},
            {"PROJATIV", "2002"},
            {"ESFERA", "10"},
            {"FUNCAO", "17"},
            {"SUBFUNCAO", "512"},
            {"CODPROG", 3},
            {"META1_FINAL", 12},
            {"META2_FINAL", 12},
            {"META3_FINAL", 12},
            {"META4_FINAL", 12},
            {"ANO1_FINAL", Cur(Currency::FromInt(250000))},
            {"ANO2_FINAL", Cur(Currency::FromInt(260000))},
            {"ANO3_FINAL", Cur(Currency::FromInt(270000))},
            {"ANO4_FINAL", Cur(Currency::FromInt(280000))}});
}

// The fiscal targets of the guidelines law under the LDO_META codes that 2024 reads (current expense 3,
// primary result 9, nominal result 15, net consolidated debt 14), with the values of the 2026 codes.
void MetasLdo2024(TFDConnection &c) {
    for (const auto &[de, para] : {std::pair{8, 3}, std::pair{19, 9}, std::pair{25, 15}, std::pair{24, 14}})
        c.ExecSQL(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) SELECT FIRST 1 DB, :PARA, VCRRA FROM "
                                 "LDO_META WHERE COD = :DE AND DB = :DB"),
                  {{"DE", de}, {"PARA", para}, {"DB", kDb}});
}

// A mini loader and a hand compactor of the roads' cost centre, fuelled on 4 March.
void Maquinas(TFDConnection &c) {
    const struct {
        int tipo, seq;
        const char *descricao, *placa, *modelo;
        int km, litros;
    } maquinas[] = {{76, 7006, "Mini-carregadeira", "QWE1A06", "Mini-carregadeira Bobcat S450", 900, 60},
                    {77, 7007, "Compactador de mão", "QWE1A07", "Compactador de solo Wacker BS60", 300, 8}};
    for (const auto &m : maquinas) {
        Insert(c, "VEICULO_TIPO",
               {{"CODIGO_TIP", m.tipo}, {"DESCRICAO_TIP", QString::fromUtf8(m.descricao)}});
        Insert(c, "VEICULO",
               {{"SEQUENCIA", m.seq},
                {"PLACA", QLatin1String(m.placa)},
                {"MODELO", QString::fromUtf8(m.modelo)},
                {"ANO", "2022"},
                {"CHASSI", QStringLiteral("MAQ%1").arg(m.seq)},
                {"VINCULO", QStringLiteral("PRÓPRIO")},
                {"HORIMETRO", "S"},
                {"KMINICIAL", Cur(Currency::FromInt(m.km - 100))},
                {"KMATUAL", Cur(Currency::FromInt(m.km))},
                {"CODIGO_TIPO_VEI", m.tipo}});
        Insert(c, "ICADREQ",
               {{"ID_REQUI", 7104},
                {"PLACA", QLatin1String(m.placa)},
                {"CADPRO", "CMB.002"},
                {"EMPRESA", kEntidadePrincipal},
                {"CODCCUSTO", 4},
                {"KM", Cur(Currency::FromInt(m.km))},
                {"QUAN2", Cur(Currency::FromInt(m.litros))},
                {"VIROUKM", "N"}});
    }
}

// An advance to a supplier under contract C0001, on 16 March.
void AdiantamentoComContrato(TFDConnection &c, int ano) {
    const QVariant ficha = c.ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 FICHA FROM DESDIS WHERE DB = :DB AND EMPRESA = :E AND ELEMENTO = '39' "
                       "AND EXTRA = 'N' ORDER BY FICHA"),
        {{"DB", kDb}, {"E", kEntidadePrincipal}});
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1007},
            {"FICHA", ficha},
            {"NEMPG", 1007},
            {"DATAE", QDate(ano, 3, 16)},
            {"VADEM", Cur(Currency::FromInt(2500))},
            {"VAORIGINAL", Cur(Currency::FromInt(2500))},
            {"TPEM", "AD"},
            {"CATEGORIA", "3"},
            {"GRUPO", "3"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", "39"},
            {"DESDOBRO", "00"},
            {"CODIF", 2},
            {"LICIT", QStringLiteral("PREGÃO ELETRÔNICO")},
            {"NUMLIC", 2},
            {"CONTRATO", "C0001"},
            {"PROC", QStringLiteral("1007/%1").arg(ano)},
            {"VINGRUPO", "100"},
            {"VINCODIGO", "000000"},
            {"PRODU", QStringLiteral("Adiantamento de despesas de viagem do contrato C0001")}});
}

// A cancellation of the second carried-over commitment on the day the first one has two (18 March): the
// carried-over commitments file numbers the cancellations of one day across the file before 2026.
void CancelamentoResto(TFDConnection &c, int ano) {
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1213},
            {"PKEMPA", 1202},
            {"FICHA", 950},
            {"NEMPG", 1213},
            {"DATAE", QDate(ano, 3, 18)},
            {"VADEM", Cur(Currency::FromInt(-150))},
            {"TPEM", "AN"},
            {"CODIF", 2},
            {"CODLO_ANT", "0200201"},
            {"CFPRO_ANT", "04.122.0001.2001"},
            {"CATEC_ANT", "3.3.90.30.00"},
            {"ANO_RESTO", QString::number(ano - 1)},
            {"FRG", "1"},
            {"FRC", "00"},
            {"VINGRUPO", "100"},
            {"PRODU", QStringLiteral("Cancelamento parcial do resto a pagar 612")}});
}

// The court's sequence on every journal entry not yet numbered (the lines of one entry share it), in
// the order of the entries' dates, after the numbers already given.
void NumeraDiario(TFDConnection &c) {
    int n = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(SEQ_SAGRES), 0) FROM CONDIA_TCE")).toInt();
    QList<QVector<QVariant>> lancamentos;
    c.ForEachRow(
        QStringLiteral("SELECT DISTINCT UG, DATAE, IE, EVENTO, CHAVE FROM CONDIA_TCE WHERE SEQ_SAGRES "
                       "IS NULL ORDER BY UG, DATAE, IE, EVENTO, CHAVE"),
        {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { lancamentos.append(r); });
    for (const QVector<QVariant> &l : lancamentos)
        c.ExecSQL(
            QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = :N WHERE SEQ_SAGRES IS NULL AND UG IS NOT "
                           "DISTINCT FROM :U AND DATAE IS NOT DISTINCT FROM :D AND IE IS NOT DISTINCT FROM "
                           ":I AND EVENTO IS NOT DISTINCT FROM :E AND CHAVE IS NOT DISTINCT FROM :K"),
            {{"N", ++n}, {"U", l[0]}, {"D", l[1]}, {"I", l[2]}, {"E", l[3]}, {"K", l[4]}});
}

} // namespace

void FillContabilAnteriores(TFDConnection &c, int ano) {
    // 2023 has its plan and rows of its own (FillPlanejamentoAnterior and the topic fills).
    if (ano >= 2026 || ano < 2024)
        return;
    PlanoAnterior(c, ano);
    if (ano <= 2024)
        MetasLdo2024(c);
    Maquinas(c);
    AdiantamentoComContrato(c, ano);
    CancelamentoResto(c, ano);
    NumeraDiario(c);
}

} // namespace demo
