// The monthly disbursement schedule of entity 1.
#include "AnexosFixture.h"
#include "registers/annex/RelCronograma.h"

namespace {

class CronogramaTest : public AnexosTest {
protected:
    void SetUp() override {
        AnexosTest::SetUp();
        ExecTodos({
            "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1000.00.0.0.00', 'RECEITAS CORRENTES')",
            "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1300.00.0.0.00', 'RECEITA PATRIMONIAL')",
            "INSERT INTO PREREC (DB, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, VJULHO, "
            "VAGOSTO, "
            "VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) VALUES (1, '1112.50.0.1.00', 100, 100, 100, 100, "
            "100, 100, "
            "100, 100, 100, 100, 100, 100)",
            "INSERT INTO PREREC (DB, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, VJULHO, "
            "VAGOSTO, "
            "VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) VALUES (1, '1718.01.1.1.00', 1000, 1000, 1000, 1000, "
            "1000, "
            "1000, 1000, 1000, 1000, 1000, 1000, 1000)",
            "INSERT INTO PREREC (DB, CODRE, VMARCO) VALUES (1, '2110.01.0.1.00', 500)",
            "INSERT INTO PREREC (DB, CODRE, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, VJULHO, "
            "VAGOSTO, "
            "VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) VALUES (1, '9171.51.1.1.00', 50, 50, 50, 50, 50, 50, "
            "50, 50, "
            "50, 50, 50, 50)",
            // A forecast of a code the entity has no record of: left out.
            "INSERT INTO PREREC (DB, CODRE, VJANEIRO) VALUES (1, '1199.99.0.0.00', 7777)",
            "UPDATE DESDIS SET CATEGORIA = '3', GRUPO = '3' WHERE FICHA = 101",
            "UPDATE DESDIS SET CATEGORIA = '3', GRUPO = '1' WHERE FICHA = 102",
            "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO) "
            "VALUES (1, 107, 107, 1, 'N', '4', '4')",
            "INSERT INTO TABCATEGORIA (DB, CATEGORIA, NOME) VALUES (1, '3', 'DESPESAS CORRENTES')",
            "INSERT INTO TABCATEGORIA (DB, CATEGORIA, NOME) VALUES (1, '4', 'DESPESAS DE CAPITAL')",
            "INSERT INTO TABGRUPO (DB, CATEGORIA, GRUPO, NOME) VALUES (1, '3', '1', 'PESSOAL E ENCARGOS "
            "SOCIAIS')",
            "INSERT INTO TABGRUPO (DB, CATEGORIA, GRUPO, NOME) VALUES (1, '3', '3', 'OUTRAS DESPESAS "
            "CORRENTES')",
            "INSERT INTO TABGRUPO (DB, CATEGORIA, GRUPO, NOME) VALUES (1, '4', '4', 'INVESTIMENTOS')",
            "INSERT INTO CRODES (DB, EMPRESA, CATEGORIA, GRUPO, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, "
            "VJUNHO, "
            "VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) VALUES (1, 1, '3', '3', 200, 200, "
            "200, 200, "
            "200, 200, 200, 200, 200, 200, 200, 200)",
            "INSERT INTO CRODES (DB, EMPRESA, CATEGORIA, GRUPO, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, "
            "VJUNHO, "
            "VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) VALUES (1, 1, '3', '1', 5000, 5000, "
            "5000, "
            "5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000)",
            // Another entity's schedule: left out.
            "INSERT INTO CRODES (DB, EMPRESA, CATEGORIA, GRUPO, VJANEIRO) VALUES (1, 2, '3', '3', 9999)",
        });
    }
};

TEST_F(CronogramaTest, MarchShowsRealisedAmountsUpToMarchAndEveryBudgetMonth) {
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    // Revenue by two-digit title: 11 = sheets 1 and 6 (February 1000, March 500 + 250 + 80; April's 999
    // is after the month), 13 = sheet 3, 17 = sheet 2, 21 = sheet 4, 91 = sheet 5 (not a '95' deduction).
    EXPECT_EQ(Linhas(doc, TBandKind::Detail, "Relatorio"),
              (QStringList{
                  "RECEITA ORCAMENTÁRIA", "RECEITAS CORRENTE",
                  "IMPOSTOS, TAXAS E CONTRIBUIÇÕES|100,00|0,00|100,00|1.000,00|100,00|830,00|100,00|0,00",
                  "RECEITA PATRIMONIAL|0,00|0,00|0,00|0,00|0,00|100,00|0,00|0,00",
                  "TRANSFERÊNCIAS CORRENTES|1.000,00|2.000,00|1.000,00|0,00|1.000,00|3.000,00|1.000,00|0,00",
                  "RECEITAS DE CAPITAL", "OPERAÇÕES DE CRÉDITO|0,00|0,00|0,00|0,00|500,00|400,00|0,00|0,00",
                  // No deduction records: the header still prints.
                  "DEDUÇÕES", "DEDUÇÕES DA RECEITA|50,00|0,00|50,00|0,00|50,00|-600,00|50,00|0,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary, "Relatorio").value(0),
              "TOTAL:|1.150,00|2.000,00|1.150,00|1.000,00|1.650,00|3.730,00|1.150,00|0,00");
    // Expenditure by category and group, titles cut to 20 characters; settlements of sheet 101 in
    // February (1000) and March (1500 - 200), of 102 in March; April's is after the month.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail, "Despesa1"),
              (QStringList{"DESPESA ORCAMENTÁRIA", "DESPESA CORRENTE", "DESPESAS DE CAPITAL",
                           "PESSOAL E ENCARGOS S|5.000,00|0,00|5.000,00|0,00|5.000,00|5.000,00|5.000,00|0,00",
                           "OUTRAS DESPESAS CORR|200,00|0,00|200,00|1.000,00|200,00|1.300,00|200,00|0,00",
                           "INVESTIMENTOS|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary, "Despesa1")
                    .value(0)
                    .startsWith("TOTAL:|5.200,00|0,00|5.200,00|1.000,00|5.200,00|6.300,00|5.200,00|0,00"));
    // May to December: budgets only.
    for (const char *secao : {"Secao2", "Secao3"}) {
        const QStringList linhas = Linhas(doc, TBandKind::Detail, secao);
        EXPECT_EQ(linhas.value(2),
                  "IMPOSTOS, TAXAS E CONTRIBUIÇÕES|100,00|0,00|100,00|0,00|100,00|0,00|100,00|0,00")
            << secao;
        EXPECT_EQ(linhas.value(3), "RECEITA PATRIMONIAL|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00") << secao;
        EXPECT_EQ(Linhas(doc, TBandKind::Summary, secao).value(0),
                  "TOTAL:|1.150,00|0,00|1.150,00|0,00|1.150,00|0,00|1.150,00|0,00")
            << secao;
    }
    for (const char *secao : {"Despesa2", "Despesa3"})
        EXPECT_TRUE(Linhas(doc, TBandKind::Summary, secao)
                        .value(0)
                        .startsWith("TOTAL:|5.200,00|0,00|5.200,00|0,00|5.200,00|0,00|5.200,00|0,00"))
            << secao;
}

// A forecast counts once when the entity has it among its revenue records, however many of its records
// (of several sources) carry that code; the title's row stays one.
TEST_F(CronogramaTest, AForecastCountsOnceWhateverTheNumberOfRecordsWithItsCode) {
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FONGRUPO, FONCODIGO) "
         "VALUES (1, 9, 9, '1112.50.0.1.00', 1, 'N', '150', '0000')");
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    const QStringList linhas = Linhas(doc, TBandKind::Detail, "Relatorio");
    EXPECT_EQ(linhas.filter(QStringLiteral("IMPOSTOS, TAXAS E CONTRIBUIÇÕES")),
              (QStringList{"IMPOSTOS, TAXAS E CONTRIBUIÇÕES|100,00|0,00|100,00|1.000,00|100,00|830,00|100,00|0,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary, "Relatorio").value(0),
              "TOTAL:|1.150,00|2.000,00|1.150,00|1.000,00|1.650,00|3.730,00|1.150,00|0,00");
}

// One row per category and group of the expense records: the name tables only give it its titles, so
// a category or a group named twice there still has one row with its amounts once.
TEST_F(CronogramaTest, AnExpenseGroupNamedTwiceHasOneRow) {
    ExecTodos({
        "INSERT INTO TABGRUPO (DB, CATEGORIA, GRUPO, NOME) VALUES (1, '3', '3', 'OUTRAS DESPESAS CORRENTES "
        "(ANTIGO)')",
        "INSERT INTO TABCATEGORIA (DB, CATEGORIA, NOME) VALUES (1, '4', 'DESPESA DE CAPITAL')",
    });
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    // as in March above: both names of group 3.3 begin with the same 20 characters
    EXPECT_EQ(Linhas(doc, TBandKind::Detail, "Despesa1"),
              (QStringList{"DESPESA ORCAMENTÁRIA", "DESPESA CORRENTE", "DESPESAS DE CAPITAL",
                           "PESSOAL E ENCARGOS S|5.000,00|0,00|5.000,00|0,00|5.000,00|5.000,00|5.000,00|0,00",
                           "OUTRAS DESPESAS CORR|200,00|0,00|200,00|1.000,00|200,00|1.300,00|200,00|0,00",
                           "INVESTIMENTOS|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary, "Despesa1")
                    .value(0)
                    .startsWith("TOTAL:|5.200,00|0,00|5.200,00|1.000,00|5.200,00|6.300,00|5.200,00|0,00"))
        << Linhas(doc, TBandKind::Summary, "Despesa1").value(0).toStdString();
}

// A row's key is read from the digits of its code: a budget sheet whose revenue code or expense
// category and group hold a letter or a blank has no number there, and the schedule still prints,
// every other row and total as before, instead of stopping with a conversion error.
TEST_F(CronogramaTest, ACodeThatIsNoNumberLeavesTheScheduleWhole) {
    const struct {
        const char *inserir, *apagar;
    } casos[] = {
        {"INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 9, 9, 'A1.00', 1, 'N')",
         "DELETE FROM RECDIS WHERE FICHA = 9"},
        {"INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 9, 9, ' ', 1, 'N')",
         "DELETE FROM RECDIS WHERE FICHA = 9"},
        {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO) "
         "VALUES (1, 108, 108, 1, 'N', '3', 'X')",
         "DELETE FROM DESDIS WHERE FICHA = 108"},
        {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO) "
         "VALUES (1, 108, 108, 1, 'N', ' ', ' ')",
         "DELETE FROM DESDIS WHERE FICHA = 108"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inserir);
        Exec(QString::fromLatin1(c.inserir));
        TReportDocument doc;
        EXPECT_NO_THROW(doc = Rodar<TdmRel_Cronograma_GO>());
        const QStringList receita = Linhas(doc, TBandKind::Detail, "Relatorio");
        EXPECT_TRUE(receita.contains(
            "IMPOSTOS, TAXAS E CONTRIBUIÇÕES|100,00|0,00|100,00|1.000,00|100,00|830,00|100,00|0,00"));
        EXPECT_EQ(Linhas(doc, TBandKind::Summary, "Relatorio").value(0),
                  "TOTAL:|1.150,00|2.000,00|1.150,00|1.000,00|1.650,00|3.730,00|1.150,00|0,00");
        const QStringList despesa = Linhas(doc, TBandKind::Detail, "Despesa1");
        for (const char *linha : {"PESSOAL E ENCARGOS S|5.000,00|0,00|5.000,00|0,00|5.000,00|5.000,00|5.000,00|0,00",
                                  "OUTRAS DESPESAS CORR|200,00|0,00|200,00|1.000,00|200,00|1.300,00|200,00|0,00"})
            EXPECT_TRUE(despesa.contains(QString::fromUtf8(linha))) << linha;
        EXPECT_TRUE(Linhas(doc, TBandKind::Summary, "Despesa1")
                        .value(0)
                        .startsWith("TOTAL:|5.200,00|0,00|5.200,00|1.000,00|5.200,00|6.300,00|5.200,00|0,00"));
        Exec(QString::fromLatin1(c.apagar));
    }
}

TEST_F(CronogramaTest, EachSectionHasItsPageHeaderAndItsOwnSignatureBlock) {
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    EXPECT_EQ(doc.PageSetup.Orientation, QPageLayout::Landscape);
    // Sections start on new pages, each with the page header and its four months.
    QList<int> paginas;
    QStringList blocos;
    for (const auto &b : doc.Bands()) {
        if (b.Kind == TBandKind::ColumnHeader) {
            paginas << b.Page;
            blocos << b.Texts.join('|');
        }
    }
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_LT(paginas[0], paginas[1]);
    EXPECT_LT(paginas[1], paginas[2]);
    EXPECT_EQ(blocos[0], "TÍTULOS|JANEIRO|ORÇADA|REALIZADA|FEVEREIRO|ORÇADA|REALIZADA|MARÇO|ORÇADA|REALIZADA|"
                         "ABRIL|ORÇADA|REALIZADA");
    EXPECT_TRUE(blocos[2].contains("SETEMBRO|ORÇADA|REALIZADA|OUTUBRO")) << blocos[2].toStdString();
    int cabecalhos = 0;
    for (const auto &b : doc.Bands())
        if (b.Kind == TBandKind::PageHeader) {
            ++cabecalhos;
            EXPECT_TRUE(b.Texts.join('|').contains("CRONOGRAMA MENSAL DE DESEMBOLSO"));
            EXPECT_TRUE(b.Texts.join('|').contains("1 - PREFEITURA MUNICIPAL DE TESTE|Mês:|Março de 2026"));
        }
    EXPECT_GE(cabecalhos, 3);
    // Three signature blocks, in section order, each in one band.
    QStringList assinaturas;
    for (const auto &b : doc.Bands())
        for (const QString &e : b.Elements)
            if (e.startsWith("grpAssinaturas")) {
                assinaturas << e;
                for (const char *p : {"Esquerda", "Centro", "Direita"})
                    EXPECT_TRUE(b.Elements.contains("linLinhaAssinatura" + QString(p) + e.mid(14)));
            }
    EXPECT_EQ(assinaturas, (QStringList{"grpAssinaturasAteAbril", "grpAssinaturasAteAgosto",
                                        "grpAssinaturasAteDezembro"}));
}

TEST_F(CronogramaTest, AprilAddsAprilsRealisedAmounts) {
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>("04");
    EXPECT_EQ(Linhas(doc, TBandKind::Detail, "Relatorio").value(2),
              "IMPOSTOS, TAXAS E CONTRIBUIÇÕES|100,00|0,00|100,00|1.000,00|100,00|830,00|100,00|999,00");
    EXPECT_EQ(Linhas(doc, TBandKind::Detail, "Despesa1").value(4),
              "OUTRAS DESPESAS CORR|200,00|0,00|200,00|1.000,00|200,00|1.300,00|200,00|700,00");
}

TEST_F(CronogramaTest, DeductionRecordsBringTheDeductionForecastAndTheirOwnRow) {
    ExecTodos({
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '9500.00.0.0.00', 'DEDUÇÕES FUNDEB')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 9, 9, '9511.01.0.0.00', "
        "1, 'N')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 50, 9, '2026-03-02', -300.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    // The deduction row forecasts the '917' codes (50 a month) once the entity has a '95' record.
    const QStringList linhas = Linhas(doc, TBandKind::Detail, "Relatorio");
    ASSERT_EQ(linhas.size(), 10);
    EXPECT_EQ(linhas.mid(7),
              (QStringList{"DEDUÇÕES", "DEDUÇÕES DA RECEITA|50,00|0,00|50,00|0,00|50,00|-600,00|50,00|0,00",
                           "DEDUÇÕES FUNDEB|50,00|0,00|50,00|0,00|50,00|-300,00|50,00|0,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary, "Relatorio").value(0),
              "TOTAL:|1.200,00|2.000,00|1.200,00|1.000,00|1.700,00|3.430,00|1.200,00|0,00");
}

// The deduction forecast takes the '917' codes alone: another forecast under '91' adds nothing to it.
TEST_F(CronogramaTest, TheDeductionForecastTakesOnlyThe917Codes) {
    ExecTodos({
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '9500.00.0.0.00', 'DEDUÇÕES FUNDEB')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 9, 9, '9511.01.0.0.00', "
        "1, 'N')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 50, 9, '2026-03-02', -300.00)",
        "INSERT INTO PREREC (DB, CODRE, VJANEIRO, VMARCO) VALUES (1, '9181.01.0.0.00', 20, 20)",
    });
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    const QStringList linhas = Linhas(doc, TBandKind::Detail, "Relatorio");
    ASSERT_EQ(linhas.size(), 10);
    EXPECT_EQ(linhas.mid(7),
              (QStringList{"DEDUÇÕES", "DEDUÇÕES DA RECEITA|50,00|0,00|50,00|0,00|50,00|-600,00|50,00|0,00",
                           "DEDUÇÕES FUNDEB|50,00|0,00|50,00|0,00|50,00|-300,00|50,00|0,00"}));
}

// A deduction is known by the digits of its code, as every revenue title of the schedule: a code kept
// with a point after every level is a deduction as much as one kept in the mask.
TEST_F(CronogramaTest, ADeductionCodeIsKnownByItsDigitsWhateverItsPoints) {
    const struct {
        const char *registro, *previsao;
    } casos[] = {
        {"9.5.1.1.01", nullptr},
        {"95.11.01", nullptr},
        // the deduction forecast kept with points too, in place of the fixture's 9171.51.1.1.00
        {"9.5.1.1.01", "9.1.7.1.51"},
    };
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '9500.00.0.0.00', 'DEDUÇÕES FUNDEB')");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.registro);
        const QString previsao = QString::fromLatin1(c.previsao ? c.previsao : "9171.51.1.1.00");
        ExecTodos({
            QStringLiteral(
                "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 9, 9, "
                "'%1', 1, 'N')")
                .arg(QString::fromLatin1(c.registro)),
            "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 50, 9, '2026-03-02', -300.00)",
            QStringLiteral("UPDATE PREREC SET CODRE = '%1' WHERE CODRE = '9171.51.1.1.00'").arg(previsao),
        });
        const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
        // The deduction row forecasts the '917' codes (50 a month) and collects the -300 of March.
        const QStringList linhas = Linhas(doc, TBandKind::Detail, "Relatorio");
        EXPECT_EQ(linhas.value(linhas.size() - 1),
                  QStringLiteral("DEDUÇÕES FUNDEB|50,00|0,00|50,00|0,00|50,00|-300,00|50,00|0,00"));
        EXPECT_EQ(linhas.value(linhas.size() - 3), QStringLiteral("DEDUÇÕES"));
        ExecTodos(
            {"DELETE FROM RECEIT WHERE NLANC = 50", "DELETE FROM RECDIS WHERE FICHA = 9",
             QStringLiteral("UPDATE PREREC SET CODRE = '9171.51.1.1.00' WHERE CODRE = '%1'").arg(previsao)});
    }
}

TEST_F(CronogramaTest, AmountsBeyondTheDigitsOfADoubleKeepTheirCents) {
    // 99 receipts of 999.999.999.999,99 in March on sheet 3 (title 13): 98.999.999.999.999,01 more.
    // Sixteen significant digits: carried as doubles, the month read 99.000.000.000.099,00 and the
    // total 99.000.000.003.729,02.
    if (backend == TDbBackend::QtSql)
        GTEST_SKIP() << "the Qt SQL driver itself reads a NUMERIC of more than 15 digits through a double";
    for (int i = 0; i < 99; ++i)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) "
                            "VALUES (1, %1, 3, '2026-03-31', 999999999999.99)")
                 .arg(1000 + i));
    const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail, "Relatorio").value(3),
              "RECEITA PATRIMONIAL|0,00|0,00|0,00|0,00|0,00|99.000.000.000.099,01|0,00|0,00");
    // 3.730,00 of the other titles and the 98.999.999.999.999,01.
    EXPECT_EQ(Linhas(doc, TBandKind::Summary, "Relatorio").value(0),
              "TOTAL:|1.150,00|2.000,00|1.150,00|1.000,00|1.650,00|99.000.000.003.729,01|1.150,00|0,00");
}

TEST_F(CronogramaTest, PdfShowsTitleEntityMonthCaptionsAndTotals) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString texto = TextoPdf(Rodar<TdmRel_Cronograma_GO>(), pasta.path());
    for (const char *e : {"CRONOGRAMA MENSAL DE DESEMBOLSO", "ESTADO DE GOIÁS",
                          "1 - PREFEITURA MUNICIPAL DE TESTE", "Março de 2026", "TÍTULOS", "ORÇADA",
                          "REALIZADA", "DEZEMBRO", "TOTAL:", "3.730,00", "6.300,00", "PESSOAL E ENCARGOS S"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e;
}

// A forecast is the entity's only when the entity itself holds a revenue record of its code: a code
// that only another entity's record carries adds nothing to entity 1's title, and all to entity 2's.
TEST_F(CronogramaTest, AForecastCountsOnlyForTheEntitiesHoldingItsCode) {
    ExecTodos({"INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) "
               "VALUES (1, 9, 9, '1113.05.0.1.00', 2, 'N')",
               "INSERT INTO PREREC (DB, CODRE, VJANEIRO) VALUES (1, '1113.05.0.1.00', 333)"});
    const struct {
        QString entidade, linha;
    } casos[] = {
        {QStringLiteral("1 - PREFEITURA MUNICIPAL DE TESTE"),
         QStringLiteral("IMPOSTOS, TAXAS E CONTRIBUIÇÕES|100,00|0,00|100,00|1.000,00|100,00|830,00|100,00|0,00")},
        // entity 2: its own sheet 7 (the 100 a month of 1112.50 and 7.000 received in March) and the 333
        {QStringLiteral("2 - FUNDO MUNICIPAL DO FUNDEB"),
         QStringLiteral("IMPOSTOS, TAXAS E CONTRIBUIÇÕES|433,00|0,00|100,00|0,00|100,00|7.000,00|100,00|0,00")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidade.toStdString());
        documentos.clear();
        TdmRel_Cronograma_GO modulo(nullptr, conn.get());
        modulo.Conf_Relatorio(c.entidade, QStringLiteral("03"));
        ASSERT_EQ(documentos.size(), 1u);
        EXPECT_EQ(Linhas(documentos.front(), TBandKind::Detail, "Relatorio")
                      .filter(QStringLiteral("IMPOSTOS, TAXAS E CONTRIBUIÇÕES")),
                  QStringList{c.linha});
    }
}

} // namespace
