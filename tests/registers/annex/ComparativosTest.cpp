// The revenue and expenditure comparisons of entity 1, March 2026.
#include "AnexosFixture.h"
#include "registers/annex/RelComparativos.h"

namespace {

const QString kEntidadeComparativos = QStringLiteral("1 - PREFEITURA MUNICIPAL DE TESTE");

class ComparativosTest : public AnexosTest {
protected:
    // Kind and level of each group band, with its texts.
    static QStringList Grupos(const TReportDocument &doc) {
        QStringList out;
        for (const auto &b : doc.Bands())
            if (b.Kind == TBandKind::GroupHeader || b.Kind == TBandKind::GroupFooter ||
                b.Kind == TBandKind::Detail)
                out << QStringLiteral("%1%2 %3")
                           .arg(b.Kind == TBandKind::GroupHeader   ? "H"
                                : b.Kind == TBandKind::GroupFooter ? "F"
                                                                   : "D")
                           .arg(b.Level)
                           .arg(b.Texts.join('|'));
        return out;
    }

    // Sheet 8, revenue of a third party (forecast 300, 40 collected in March), under the levels of
    // sheet 1, whose forecast becomes 2000.
    void ReceitaDeTerceiros() {
        ExecTodos({
            "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1112', 'IMPOSTOS SOBRE PATRIMÔNIO')",
            "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1112.50.0', 'IPTU GERAL')",
            "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1112.50.0.2.00', 'IPTU DE TERCEIROS')",
            "UPDATE RECDIS SET TOTOR = 2000, FONGRUPO = '100', FONCODIGO = '0000', VINCODIGO = '1001' WHERE "
            "FICHA = 1",
            "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, "
            "VINCODIGO) "
            "VALUES (1, 8, 8, '1112.50.0.2.00', 1, 'N', 300, '100', '0000', '1001')",
            "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 30, 8, '2026-03-11', 40.00)",
        });
    }

    void ClassificarDespesa() {
        ExecTodos({
            // Units 01 and 02 stored interleaved: sheet 101 (unit 01), 102 (unit 02), 106 (unit 01).
            "UPDATE DESDIS SET PODER = '02', ORGAO = '002', UNIDADE = '01', SUBFUNCAO = '122', PROGRAMA = "
            "'0001', "
            "PROJATIV = '2001', CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', VINGRUPO = "
            "'999', "
            "DOTAC = 10000, CREDITO = 'OR' WHERE FICHA = 101",
            "UPDATE DESDIS SET PODER = '02', ORGAO = '002', UNIDADE = '02', SUBFUNCAO = '361', PROGRAMA = "
            "'0002', "
            "PROJATIV = '2002', CATEGORIA = '3', GRUPO = '1', MODALIDADE = '90', ELEMENTO = '11', VINGRUPO = "
            "'150', "
            "DOTAC = 8000, CREDITO = 'OR' WHERE FICHA = 102",
            "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, FUNCAO, "
            "SUBFUNCAO, "
            "PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, VINGRUPO, DOTAC, CREDITO) VALUES "
            "(1, 106, 106, 1, 'N', '02', '002', '01', '04', '122', '0001', '2001', '4', '4', '90', '52', "
            "'100', 0, 'ES')",
            "INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
            "VALUES (1, 2, '02', '002', '02', '0200202', 'SECRETARIA DE EDUCAÇÃO')",
            "INSERT INTO TABSUBFUNCAO (DB, SUBFUNCAO, NOME) VALUES (1, '122', 'ADMINISTRAÇÃO GERAL')",
            "INSERT INTO TABSUBFUNCAO (DB, SUBFUNCAO, NOME) VALUES (1, '361', 'ENSINO FUNDAMENTAL')",
            "INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (1, 1, '0001', 'GESTÃO')",
            "INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (1, 2, '0002', 'EDUCAÇÃO "
            "BÁSICA')",
            "INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENÇÃO "
            "DO GABINETE')",
            "INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 2, '2002', 'MANUTENÇÃO "
            "DO ENSINO')",
            "INSERT INTO TABELEMENTO (DB, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, NOME) "
            "VALUES (1, '3', '3', '90', '30', 'MATERIAL DE CONSUMO')",
            "INSERT INTO TABELEMENTO (DB, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, NOME) "
            "VALUES (1, '3', '1', '90', '11', 'VENCIMENTOS')",
            "INSERT INTO TABELEMENTO (DB, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, NOME) "
            "VALUES (1, '4', '4', '90', '52', 'EQUIPAMENTOS')",
            // 101: supplement in February, reduction in March, a later reduction in May.
            "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 101, '2026-02-10', 500.00)",
            "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 2, 101, '2026-03-05', -300.00)",
            "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 3, 101, '2026-05-10', -1000.00)",
            // 106: special credit without an initial appropriation.
            "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 4, 106, '2026-03-01', 2000.00)",
            "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
            "VALUES (1, 16, 16, 106, 16, '2026-03-20', 1500.00, 1)",
        });
    }
};

TEST_F(ComparativosTest, ExpenditureGroupsByUnitAndActionWithTheirTotals) {
    ClassificarDespesa();
    const TReportDocument doc = Rodar<TdmRel_Comp_Desp_GO>();
    // 101: 10000 + 500 - 300 (May's reduction is later); committed in March 2000 + 300 - 200 + 700 = 2800,
    // up to March 1000 more. 106: 2000 of special credit, 1500 committed. 102: 5000 committed.
    const QString s101 = "10.000,00|500,00|0,00|300,00|10.200,00|2.800,00|3.800,00|6.400,00";
    const QString s106 = "0,00|0,00|2.000,00|0,00|2.000,00|1.500,00|1.500,00|500,00";
    const QString s102 = "8.000,00|0,00|0,00|0,00|8.000,00|5.000,00|5.000,00|3.000,00";
    const QString gabinete = "10.000,00|500,00|2.000,00|300,00|12.200,00|4.300,00|5.300,00|6.900,00";
    EXPECT_EQ(
        Grupos(doc),
        (QStringList{"H1 1|PREFEITURA MUNICIPAL DE TESTE", "H4 01|GABINETE", "H5 04|ADMINISTRAÇÃO",
                     "H6 122|ADMINISTRAÇÃO GERAL", "H7 0001|GESTÃO", "H8 2001|MANUTENÇÃO DO GABINETE",
                     "H9 0101|3.3.90.30 000|MATERIAL DE CONSUMO|" + s101,
                     "H9 0106|4.4.90.52 100|EQUIPAMENTOS|" + s106,
                     "F8 SOMA -|MANUTENÇÃO DO GABINETE|" + gabinete, "F4 TOTAL -|GABINETE|" + gabinete,
                     "H4 02|SECRETARIA DE EDUCAÇÃO", "H5 12|EDUCAÇÃO", "H6 361|ENSINO FUNDAMENTAL",
                     "H7 0002|EDUCAÇÃO BÁSICA", "H8 2002|MANUTENÇÃO DO ENSINO",
                     "H9 0102|3.1.90.11 150|VENCIMENTOS|" + s102, "F8 SOMA -|MANUTENÇÃO DO ENSINO|" + s102,
                     "F4 TOTAL -|SECRETARIA DE EDUCAÇÃO|" + s102}));
    EXPECT_TRUE(
        Linhas(doc, TBandKind::Summary)
            .value(0)
            .startsWith("TOTAL GERAL|18.000,00|500,00|2.000,00|300,00|20.200,00|9.300,00|10.300,00|9.900,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
    EXPECT_EQ(doc.PageSetup.PageSize, QPageSize::Letter);
    EXPECT_EQ(doc.PageSetup.Orientation, QPageLayout::Landscape);
}

// The names are looked up by code: an element named under several modalities (the element table's key
// is category, group, modality and element) gives its sheet one line with its amounts once, and a sheet
// whose unit has no name in the unit table still counts, under a blank name (a blank text is no text
// of the band).
TEST_F(ComparativosTest, ExpenditureSheetsComeOnceWhateverTheNameTablesHold) {
    ClassificarDespesa();
    ExecTodos({
        "INSERT INTO TABELEMENTO (DB, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, NOME) "
        "VALUES (1, '3', '3', '50', '30', 'MATERIAL DE CONSUMO')",
        "INSERT INTO TABELEMENTO (DB, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, NOME) "
        "VALUES (1, '3', '3', '71', '30', 'MATERIAL DE CONSUMO')",
        "DELETE FROM TABUNIDADE WHERE UNIDADE = '02'",
    });
    const TReportDocument doc = Rodar<TdmRel_Comp_Desp_GO>();
    QStringList fichas;
    for (const QString &g : Grupos(doc))
        if (g.startsWith(QStringLiteral("H9 ")))
            fichas << g.section(u'|', 0, 0);
    EXPECT_EQ(fichas, (QStringList{"H9 0101", "H9 0106", "H9 0102"}));
    // the amounts of the three sheets, each once (as in the listing above)
    EXPECT_TRUE(
        Linhas(doc, TBandKind::Summary)
            .value(0)
            .startsWith("TOTAL GERAL|18.000,00|500,00|2.000,00|300,00|20.200,00|9.300,00|10.300,00|9.900,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
    EXPECT_TRUE(Grupos(doc).contains(QStringLiteral("F4 TOTAL -|8.000,00|0,00|0,00|0,00|8.000,00|5.000,00|"
                                                    "5.000,00|3.000,00")))
        << Grupos(doc).join('\n').toStdString();
}

// Positive changes go under supplements for an ordinary credit or a sheet with an appropriation, under
// special credits for a special or extraordinary credit: a special credit with an appropriation shows
// them under both.
TEST_F(ComparativosTest, ExpenditurePositiveChangesFollowTheCreditKindAndTheAppropriation) {
    ClassificarDespesa();
    ExecTodos({
        "UPDATE DESDIS SET CREDITO = 'EX' WHERE FICHA = 106",
        "UPDATE DESDIS SET CREDITO = 'ES' WHERE FICHA = 102",
        "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 5, 102, '2026-03-12', 400.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Comp_Desp_GO>();
    QStringList fichas;
    for (const QString &g : Grupos(doc))
        if (g.startsWith(QStringLiteral("H9 ")))
            fichas << g;
    // ORÇADO|SUPL/TRANSP|CRÉD.ESPEC.|REDUÇÕES|TOTAL|NO MÊS|ACUMULADO|SALDO
    EXPECT_EQ(fichas,
              (QStringList{"H9 0101|3.3.90.30 000|MATERIAL DE CONSUMO|10.000,00|500,00|0,00|300,00|10.200,00|"
                           "2.800,00|3.800,00|6.400,00",
                           "H9 0106|4.4.90.52 100|EQUIPAMENTOS|0,00|0,00|2.000,00|0,00|2.000,00|1.500,00|"
                           "1.500,00|500,00",
                           "H9 0102|3.1.90.11 150|VENCIMENTOS|8.000,00|400,00|400,00|0,00|8.400,00|5.000,00|"
                           "5.000,00|3.400,00"}));
}

TEST_F(ComparativosTest, RevenuePrintsGroupLinesDownToTheLevelSevenHeader) {
    ReceitaDeTerceiros();
    const TReportDocument doc = Rodar<TdmRel_Comp_Rec_GO>();
    // Level codes are cut to 13 characters. Sheet 1: forecast 2000, collected 1000 in February and 750 in
    // March. Sheet 8: 300 and 40.
    const QString soma = "2.300,00|2.300,00|790,00|1.790,00|0,00|510,00";
    const QStringList grupos = Grupos(doc);
    EXPECT_EQ(
        grupos.mid(0, 10),
        (QStringList{"H1 1112|1000000.1001|IMPOSTOS SOBRE PATRIMÔNIO", "H2 1112.50|1000000.1001|IPTU",
                     "H3 1112.50.0|1000000.1001|IPTU GERAL", "H5 1112.50.0.1.0|1000000.1001|IPTU PRÓPRIO",
                     "H6 1000000.1001|2.000,00|2.000,00|750,00|1.750,00|0,00|250,00",
                     "H5 1112.50.0.2.0|1000000.1001|IPTU DE TERCEIROS",
                     "H6 1000000.1001|300,00|300,00|40,00|40,00|0,00|260,00", "F3 TOTAL -|IPTU GERAL|" + soma,
                     "F2 TOTAL -|IPTU|" + soma, "F1 TOTAL -|IMPOSTOS SOBRE PATRIMÔNIO|" + soma}));
    // No line per revenue record.
    for (const QString &g : grupos)
        EXPECT_FALSE(g.startsWith('D')) << g.toStdString();
    // Every sheet of the entity: collected 3770 in March, 6770 up to it; above the forecast 5000 + 100 +
    // 400 + 80; below it 250 + 260 + 600 (the deduction).
    const QString resumo = Linhas(doc, TBandKind::Summary).value(0);
    EXPECT_TRUE(resumo.startsWith("TOTAL GERAL DA RECEITA"));
    EXPECT_TRUE(resumo.contains("|2.300,00|2.300,00|3.770,00|6.770,00|5.580,00|1.110,00"))
        << resumo.toStdString();
}

// A revenue record numbered 0 is no sheet of the comparison: its forecast and receipts stay out of the
// groups and of the totals.
TEST_F(ComparativosTest, RevenueLeavesOutARecordNumberedZero) {
    ReceitaDeTerceiros();
    ExecTodos({
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, FONCODIGO, "
        "VINCODIGO) VALUES (1, 90, 0, '1112.50.0.2.00', 1, 'N', 999, '100', '0000', '1001')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 31, 0, '2026-03-11', 11.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Comp_Rec_GO>();
    // As without it: sheets 1 and 8 under IPTU GERAL, the entity's totals unchanged.
    EXPECT_TRUE(Grupos(doc).contains("F3 TOTAL -|IPTU GERAL|2.300,00|2.300,00|790,00|1.790,00|0,00|510,00"));
    const QString resumo = Linhas(doc, TBandKind::Summary).value(0);
    EXPECT_TRUE(resumo.contains("|2.300,00|2.300,00|3.770,00|6.770,00|5.580,00|1.110,00"))
        << resumo.toStdString();
}

TEST_F(ComparativosTest, RevenueAmountsBeyondTheDigitsOfADoubleKeepTheirCents) {
    if (backend == TDbBackend::QtSql)
        GTEST_SKIP() << "the Qt SQL driver itself reads a NUMERIC of more than 15 digits through a double";
    ReceitaDeTerceiros();
    // 99 receipts of 999.999.999.999,99 in March on sheet 8: 98.999.999.999.999,01 more, seventeen
    // significant digits, which a double does not hold to the cent.
    for (int i = 0; i < 99; ++i)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) "
                            "VALUES (1, %1, 8, '2026-03-20', 999999999999.99)")
                 .arg(1000 + i));
    const TReportDocument doc = Rodar<TdmRel_Comp_Rec_GO>();
    // sheet 8: forecast 300, collected 40 + 98.999.999.999.999,01 in March, above the forecast by that
    // less 300
    EXPECT_TRUE(Grupos(doc).contains("H6 1000000.1001|300,00|300,00|99.000.000.000.039,01|"
                                     "99.000.000.000.039,01|98.999.999.999.739,01|0,00"))
        << Grupos(doc).join('\n').toStdString();
    // the entity's totals of the revenue comparison above, with the receipts added: March 3.770,00,
    // up to March 6.770,00, above the forecast 5.580,00, below it 1.110,00 less sheet 8's 260,00
    const QString resumo = Linhas(doc, TBandKind::Summary).value(0);
    EXPECT_TRUE(resumo.contains("|2.300,00|2.300,00|99.000.000.003.769,01|99.000.000.006.769,01|"
                                "99.000.000.005.319,01|850,00"))
        << resumo.toStdString();
}

TEST_F(ComparativosTest, BothExportTitleCaptionsTotalsAndSignatures) {
    ClassificarDespesa();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const struct {
        std::function<TReportDocument()> rodar;
        QStringList esperados;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Comp_Desp_GO>(); },
         {"COMPARATIVO DA DESPESA ORÇADA COM REALIZADA", "SUPL/TRANSP", "CRÉD.ESPEC.", "REDUÇÕES", "SALDO",
          "TOTAL GERAL", "20.200,00", "SOMA -"}},
        {[this] { return Rodar<TdmRel_Comp_Rec_GO>(); },
         {"COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA", "ESPECIFICAÇÃO", "ATUALIZADO", "ACUMULADA",
          "PARA MAIS", "PARA MENOS", "TOTAL GERAL DA RECEITA", "6.730,00"}},
    };
    for (const auto &c : casos) {
        const TReportDocument doc = c.rodar();
        const QString texto = TextoPdf(doc, pasta.path());
        QStringList esperados = c.esperados;
        esperados << "ESTADO DE GOIÁS" << kEntidadeComparativos << "Março de 2026";
        for (const QString &e : esperados)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString();
        ASSERT_EQ(doc.Bands().back().Kind, TBandKind::Summary);
        EXPECT_TRUE(doc.Bands().back().Elements.contains("linLinhaAssinaturaCentro"));
    }
}

// An ordinary credit is supplemented whatever its initial appropriation: sheet 101 ('OR') without one
// shows its February supplement under "SUPL/TRANSP", and its total is what the changes up to March gave.
TEST_F(ComparativosTest, AnOrdinaryCreditWithoutInitialAppropriationShowsItsSupplement) {
    ClassificarDespesa();
    Exec("UPDATE DESDIS SET DOTAC = NULL WHERE FICHA = 101");
    const TReportDocument doc = Rodar<TdmRel_Comp_Desp_GO>();
    QStringList fichas;
    for (const QString &g : Grupos(doc))
        if (g.startsWith(QStringLiteral("H9 0101")))
            fichas << g;
    // ORÇADO|SUPL/TRANSP|CRÉD.ESPEC.|REDUÇÕES|TOTAL|NO MÊS|ACUMULADO|SALDO: 0 + 500 - 300 = 200 against
    // 3800 committed up to March
    EXPECT_EQ(fichas, (QStringList{"H9 0101|3.3.90.30 000|MATERIAL DE CONSUMO|0,00|500,00|0,00|300,00|200,00|"
                                   "2.800,00|3.800,00|-3.600,00"}));
}

} // namespace
