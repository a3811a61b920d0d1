// The four listings on the fixture of entity 1, March 2026.
#include "AnexosFixture.h"
#include "registers/annex/RelListagens.h"

#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kEntidadeListagens = QStringLiteral("1 - PREFEITURA MUNICIPAL DE TESTE");

class ListagensTest : public AnexosTest {
protected:
    template <class T> TReportDocument Rodar(const QString &mes = QStringLiteral("03"), int usa2018 = -1) {
        T modulo(nullptr, conn.get());
        if (usa2018 >= 0)
            modulo.SetUsaEstruturaPCASP2018([usa2018] { return usa2018 == 1; });
        documentos.clear();
        modulo.Conf_Relatorio(kEntidadeListagens, mes);
        EXPECT_EQ(documentos.size(), 1u);
        return documentos.empty() ? TReportDocument{} : documentos.front();
    }
};

TEST_F(ListagensTest, RendasLocaisListsTheMonthsRevenueOfThePrefixes) {
    // 1112 (500 + 250) and 1311 (100); 1718, 2110 and 9171 are outside the prefixes, April is out.
    const TReportDocument doc = Rodar<TdmRel_Renda_GO>("03", 1);
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"1112.50.0.1.00|IPTU PRÓPRIO|750,00",
                           "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section('|', 0, 1), "TOTAL|850,00");
    EXPECT_EQ(doc.Title, "QUADRO RENDAS LOCAIS");
    // The preview proposes "Report.pdf" in the user's documents folder.
    EXPECT_EQ(QFileInfo(doc.FileName).fileName(), "Report.pdf");
    EXPECT_EQ(QFileInfo(doc.FileName).absolutePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
}

// A revenue code kept as digits with only its other name filled in, with a receipt of March.
const QStringList kCodigoEmDigitos = {
    "INSERT INTO RECTAB (DB, CODRE, NOMREC) VALUES (1, '1112500101', 'IPTU - PRINCIPAL')",
    "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 8, 8, '1112500101', 1, 'N')",
    "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 30, 8, '2026-03-11', 321.09)"};

// The clear space, in mm, between the rule under the column titles of the first page and the first
// ink of the rows below it, read from the page as it is painted.
double FolgaSobAReguaDosTitulos(const TReportDocument &doc) {
    const TReportPage &p = doc.Pages.at(0);
    const TReportBandRecord *titulos = nullptr, *linha = nullptr;
    for (const auto &b : p.Bands) {
        if (!titulos && b.Kind == TBandKind::ColumnHeader)
            titulos = &b;
        else if (titulos && !linha && b.Kind == TBandKind::Detail)
            linha = &b;
    }
    if (!titulos || !linha)
        return -1;
    double regua = -1;
    for (const auto &it : p.Items)
        if (it.ItemKind == TReportDrawItem::LineItem && it.Rect.top() >= titulos->Top &&
            it.Rect.top() <= titulos->Top + titulos->Height + 0.01)
            regua = std::max(regua, it.Rect.top());
    if (regua < 0)
        return -1;
    const double zoom = 4, pxMm = 96.0 * zoom / 25.4;
    const QImage img = doc.PageImage(0, zoom).convertToFormat(QImage::Format_Grayscale8);
    const auto tinta = [&](int y) {
        const uchar *l = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (l[x] < 160)
                return true;
        return false;
    };
    int y = int(regua * pxMm) - 2;
    while (y < img.height() && !tinta(y)) // down to the rule
        ++y;
    while (y < img.height() && tinta(y)) // through it
        ++y;
    const int fimRegua = y;
    const int fim = int((linha->Top + linha->Height) * pxMm);
    while (y < fim && !tinta(y))
        ++y;
    return (y - fimRegua) / pxMm;
}

TEST_F(ListagensTest, TheFirstRowStandsClearOfTheRuleUnderTheColumnTitles) {
    // A stretching description on the first row of the revenue listing.
    ExecTodos(kCodigoEmDigitos);
    const struct {
        const char *nome;
        TReportDocument doc;
    } casos[] = {
        {"Rendas Locais", Rodar<TdmRel_Renda_GO>("03", 1)},
        {"Pagamentos", Rodar<TdmRel_Listagem_Pag_GO>()},
        {"Pessoal", Rodar<TdmRel_Analitico_Pag_GO>()},
        {"Empenhos", Rodar<TdmRel_Listagem_Emp_GO>()},
    };
    for (const auto &c : casos) {
        ASSERT_FALSE(Linhas(c.doc, TBandKind::Detail).isEmpty()) << c.nome;
        // a text that touched the rule left less than a third of a millimetre
        EXPECT_GE(FolgaSobAReguaDosTitulos(c.doc), 0.6) << c.nome;
    }
}

TEST_F(ListagensTest, ACodeKeptAsDigitsPrintsInItsMaskWithItsDescription) {
    ExecTodos(kCodigoEmDigitos);
    const TReportDocument doc = Rodar<TdmRel_Renda_GO>("03", 1);
    // The revenue mask of the 2018 structure in Goiás: 0000.00.0.0.00.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"1112.50.0.1.00|IPTU PRÓPRIO|750,00", "1112.50.0.1.01|IPTU - PRINCIPAL|321,09",
                           "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00"}));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString texto = TextoPdf(doc, pasta.path());
    EXPECT_TRUE(texto.contains("1112.50.0.1.01 IPTU - PRINCIPAL 321,09")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("1112500101"));
}

TEST_F(ListagensTest, RendasLocaisMatchesThePrefixesOnTheCodesDigitsWhateverItsPoints) {
    ExecTodos({
        // a point after every level: 1.1.1.4.51.1.1 is 1114 (under 111%), 1.3.2.1 is 1321 (outside)
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1.1.1.4.51.1.1', 'ISS PRINCIPAL')",
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1.3.2.1.00.1.1', 'REMUNERAÇÃO DE DEPÓSITOS')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 8, 8, '1.1.1.4.51.1.1', 1, 'N')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 9, 9, '1.3.2.1.00.1.1', 1, 'N')",
        // 1138.01.1.1 is one of the 2018 structure's own prefixes; 1138.05 is not
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 10, 10, '1.1.3.8.01.1.1', 1, 'N')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, 11, 11, '1.1.3.8.05.1.1', 1, 'N')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 30, 8, '2026-03-11', 200.10)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 31, 8, '2026-03-12', 0.15)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 32, 9, '2026-03-11', 999.00)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 33, 10, '2026-03-11', 40.00)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 34, 11, '2026-03-11', 7.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Renda_GO>("03", 1);
    // 1.1.3.8.01.1.1 has no row in the revenue table: it counts, with no description (none traced)
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"1.1.1.4.51.1.1|ISS PRINCIPAL|200,25", "1.1.3.8.01.1.1|40,00",
                           "1112.50.0.1.00|IPTU PRÓPRIO|750,00",
                           "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00"}));
    // 850,00 of the fixture + 200,25 + 40,00
    EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section('|', 0, 1), "TOTAL|1.090,25");
}

TEST(CodigoNaMascara, DigitsTakeThePointsOfTheMask) {
    const struct {
        const char *codigo, *mascara, *esperado;
    } casos[] = {
        {"1112500101", "0000\\.00\\.0\\.0\\.00;1;_", "1112.50.0.1.01"},
        {"11125001", "0000\\.00\\.00\\.00;1;_", "1112.50.01"},
        // fewer digits: no point after the last one
        {"111250", "0000\\.00\\.0\\.0\\.00;1;_", "1112.50"},
        // already in a mask, or longer than the mask: as stored
        {"1.1.1.2.50.0.1", "0000\\.00\\.0\\.0\\.00;1;_", "1.1.1.2.50.0.1"},
        {"1112.50.0.1.00", "0000\\.00\\.0\\.0\\.00;1;_", "1112.50.0.1.00"},
        {"111250010199", "0000\\.00\\.0\\.0\\.00;1;_", "111250010199"},
        {" 1112500101 ", "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_", "1112.50.0.1.01"},
        {"", "0000\\.00;1;_", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TDMRelatorioAnexoGO::CodigoNaMascara(QString::fromLatin1(c.codigo), QString::fromLatin1(c.mascara)),
                  QString::fromLatin1(c.esperado))
            << c.codigo << " " << c.mascara;
}

TEST_F(ListagensTest, RendasLocaisShortPrefixListTakesEvery1130Code) {
    const TReportDocument doc = Rodar<TdmRel_Renda_GO>("03", 0);
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"1112.50.0.1.00|IPTU PRÓPRIO|750,00", "1130.01.1.1.00|TAXA DE LIMPEZA|80,00",
                           "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section('|', 0, 1), "TOTAL|930,00");
}

// Where the two prefix lists part: the 2018 structure takes of 113 only its own sub-codes, while both
// take 122, 19 and 22 and neither takes 121 or 18. One receipt of March per code, without a name.
TEST_F(ListagensTest, RendasLocaisPrefixListsOfBothStructures) {
    const struct {
        const char *codigo, *valor;
    } codigos[] = {{"1138.99.1.0.01", "1.00"},  {"1221.00.0.1.00", "2.00"},  {"1951.00.0.1.00", "4.00"},
                   {"2211.00.0.1.00", "8.00"},  {"1130.00.2.1.01", "16.00"}, {"1138.99.1.1.01", "32.00"},
                   {"1211.00.0.1.00", "64.00"}, {"1811.00.0.1.00", "128.00"}};
    int n = 8;
    for (const auto &c : codigos) {
        ExecTodos({QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) "
                                  "VALUES (1, %1, %1, '%2', 1, 'N')")
                       .arg(n)
                       .arg(QString::fromLatin1(c.codigo)),
                   QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, "
                                  "'2026-03-16', %3)")
                       .arg(n + 30)
                       .arg(n)
                       .arg(QString::fromLatin1(c.valor))});
        ++n;
    }
    const struct {
        int pcasp2018;
        QStringList linhas;
        QString total;
    } casos[] = {
        {1,
         {"1112.50.0.1.00|IPTU PRÓPRIO|750,00", "1138.99.1.0.01|1,00", "1221.00.0.1.00|2,00",
          "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00", "1951.00.0.1.00|4,00", "2211.00.0.1.00|8,00"},
         "TOTAL|865,00"},
        {0,
         {"1112.50.0.1.00|IPTU PRÓPRIO|750,00", "1130.00.2.1.01|16,00", "1130.01.1.1.00|TAXA DE LIMPEZA|80,00",
          "1138.99.1.0.01|1,00", "1138.99.1.1.01|32,00", "1221.00.0.1.00|2,00",
          "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00", "1951.00.0.1.00|4,00", "2211.00.0.1.00|8,00"},
         "TOTAL|993,00"},
    };
    for (const auto &c : casos) {
        const TReportDocument doc = Rodar<TdmRel_Renda_GO>("03", c.pcasp2018);
        EXPECT_EQ(Linhas(doc, TBandKind::Detail), c.linhas) << c.pcasp2018;
        EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section('|', 0, 1), c.total) << c.pcasp2018;
    }
}

TEST_F(ListagensTest, PaymentsOfTheMonthIncludeUnpaidBalancesOfPreviousYears) {
    const TReportDocument doc = Rodar<TdmRel_Listagem_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.3.90.30.00|2|CONSTRUTORA DOIS|12/03/2026|05/03/2026|1.000,00",
                  "102|02002020123610022002.3.1.90.11.00|5|FOLHA DE PAGAMENTO|28/03/2026|01/03/2026|5.000,00",
                  "105|02002010412200012001.3.3.90.30.00|9|CREDOR DE RESTOS|07/03/2026|10/12/2025|400,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section('|', 0, 1), "TOTAL|6.400,00");
}

TEST_F(ListagensTest, PaymentsComeInTheOrderOfTheirGroupedColumnsTheAllocationBeforeTheNumber) {
    // E61 on sheet 101 under 3.3.90.14, numbered after E2 (3.3.90.30): the grouped rows come by sheet,
    // then allocation, then number.
    ExecTodos({
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 61, 61, 101, 3, '2026-03-06', 75.00, 1, '3.3.90.14.00', 'OR')",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 61, 61, 1, '2026-03-09', "
        "75.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Listagem_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.3.90.14.00|3|FORNECEDOR UM LTDA|09/03/2026|06/03/2026|75,00",
                  "101|02002010412200012001.3.3.90.30.00|2|CONSTRUTORA DOIS|12/03/2026|05/03/2026|1.000,00",
                  "102|02002020123610022002.3.1.90.11.00|5|FOLHA DE PAGAMENTO|28/03/2026|01/03/2026|5.000,00",
                  "105|02002010412200012001.3.3.90.30.00|9|CREDOR DE RESTOS|07/03/2026|10/12/2025|400,00"}));
}

TEST_F(ListagensTest, PayrollListsPersonnelAndPayrollControlledCommitments) {
    // E6 is 3.3.90.39 but carries FOLHA_CTRL_ID; its reference is the commitment's month.
    const TReportDocument doc = Rodar<TdmRel_Analitico_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.3.90.39.00|6|02/03/2026|03/2026|FOLHA DE PAGAMENTO|700,00",
                  "102|02002020123610022002.3.1.90.11.00|5|01/03/2026|03/2026|FOLHA DE PAGAMENTO|5.000,00"}));
    const QString resumo = Linhas(doc, TBandKind::Summary).value(0);
    EXPECT_TRUE(resumo.startsWith("TOTAL|5.700,00|" + TdmRel_Analitico_Pag_GO::Declaracao()))
        << resumo.toStdString();
}

// A payroll commitment shows the payroll it was made for; only one without that reference shows its
// own month: E5 made on 1 March for February's payroll, E6 with no reference.
TEST_F(ListagensTest, PayrollShowsTheReferenceOfItsPayrollElseTheCommitmentsMonth) {
    Exec("UPDATE DESPES SET REFFOLHA = '02/2026' WHERE PKEMP = 5");
    const TReportDocument doc = Rodar<TdmRel_Analitico_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.3.90.39.00|6|02/03/2026|03/2026|FOLHA DE PAGAMENTO|700,00",
                  "102|02002020123610022002.3.1.90.11.00|5|01/03/2026|02/2026|FOLHA DE PAGAMENTO|5.000,00"}));
}

TEST_F(ListagensTest, PayrollListsWhatWasCommittedGrossOfTheMonthsAnnulments) {
    // E5's annulment of 1000 in March is no line of its own and takes nothing off E5.
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
         "VALUES (1, 62, 62, 5, 102, 5, '2026-03-30', -1000.00, 3, '3.1.90.11.00', 'AN')");
    const TReportDocument doc = Rodar<TdmRel_Analitico_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.3.90.39.00|6|02/03/2026|03/2026|FOLHA DE PAGAMENTO|700,00",
                  "102|02002020123610022002.3.1.90.11.00|5|01/03/2026|03/2026|FOLHA DE PAGAMENTO|5.000,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith("TOTAL|5.700,00|"));
}

TEST_F(ListagensTest, PayrollKnowsPersonnelByTheEconomicCodeItPrints) {
    ExecTodos({
        // E40: classified earlier as personnel (3.1), now 3.3: printed and listed as personnel.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, CATEC_ANT, TPEM) "
        "VALUES (1, 40, 40, 101, 40, '2026-03-11', 250.00, 1, '3.3.90.30.00', '3.1.90.11.00', 'OR')",
        // E41: classified earlier as 3.3, now personnel: printed as 3.3, so not a personnel line.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, CATEC_ANT, TPEM) "
        "VALUES (1, 41, 41, 101, 41, '2026-03-12', 90.00, 1, '3.1.90.11.00', '3.3.90.39.00', 'OR')",
    });
    const TReportDocument doc = Rodar<TdmRel_Analitico_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.1.90.11.00|40|11/03/2026|03/2026|FORNECEDOR UM LTDA|250,00",
                  "101|02002010412200012001.3.3.90.39.00|6|02/03/2026|03/2026|FOLHA DE PAGAMENTO|700,00",
                  "102|02002020123610022002.3.1.90.11.00|5|01/03/2026|03/2026|FOLHA DE PAGAMENTO|5.000,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith("TOTAL|5.950,00|"));
}

// The payroll lines are grouped rows and come in the order of their grouped columns: by sheet, then
// allocation, then commitment number, then creditor, date and reference.
TEST_F(ListagensTest, PayrollComesInTheOrderOfItsGroupedColumnsTheAllocationBeforeTheNumber) {
    ExecTodos({
        // E64 on sheet 101 under 3.1.90.13, numbered after E6 (3.3.90.39): it comes first.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 64, 64, 101, 64, '2026-03-04', 320.00, 3, '3.1.90.13.00', 'OR')",
        // E65 on sheet 101 under 3.1.90.13 too, numbered below E64: between E64's allocation and E6's.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 65, 65, 101, 63, '2026-03-05', 30.00, 1, '3.1.90.13.00', 'OR')",
    });
    const TReportDocument doc = Rodar<TdmRel_Analitico_Pag_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "101|02002010412200012001.3.1.90.13.00|63|05/03/2026|03/2026|FORNECEDOR UM LTDA|30,00",
                  "101|02002010412200012001.3.1.90.13.00|64|04/03/2026|03/2026|FOLHA DE PAGAMENTO|320,00",
                  "101|02002010412200012001.3.3.90.39.00|6|02/03/2026|03/2026|FOLHA DE PAGAMENTO|700,00",
                  "102|02002020123610022002.3.1.90.11.00|5|01/03/2026|03/2026|FOLHA DE PAGAMENTO|5.000,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith("TOTAL|6.050,00|"));
}

// The creditor only names a row: a personnel commitment whose creditor code has no row among the
// creditors still has its line, without a name, and its amount in each listing's total.
TEST_F(ListagensTest, ACommitmentWhoseCreditorIsMissingStillCountsInEachListing) {
    ExecTodos({
        // E62 on sheet 102: committed 100 on 4 March, paid on the 9th, not settled.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 62, 62, 102, 62, '2026-03-04', 100.00, 99, '3.1.90.11.00', 'OR')",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 62, 62, 1, '2026-03-09', "
        "100.00)",
    });
    const struct {
        std::function<TReportDocument()> rodar;
        const char *linha, *total;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Listagem_Pag_GO>(); },
         "102|02002020123610022002.3.1.90.11.00|62|09/03/2026|04/03/2026|100,00", "TOTAL|6.500,00"},
        {[this] { return Rodar<TdmRel_Analitico_Pag_GO>(); },
         "102|02002020123610022002.3.1.90.11.00|62|04/03/2026|03/2026|100,00", "TOTAL|5.800,00"},
        // nothing of it settled: all of it unsettled
        {[this] { return Rodar<TdmRel_Listagem_Emp_GO>(); },
         "0102|0200202012361002.3.1.90.11|0000062|1500000|04/03/2026|0,00|100,00", "TOTAL.:|6.300,00|1.800,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        const TReportDocument doc = c.rodar();
        EXPECT_TRUE(Linhas(doc, TBandKind::Detail).contains(QString::fromUtf8(c.linha)))
            << Linhas(doc, TBandKind::Detail).join('\n').toStdString();
        EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith(QString::fromUtf8(c.total)))
            << Linhas(doc, TBandKind::Summary).value(0).toStdString();
    }
}

// A creditor code is unique across the file: the name comes from its register row whichever client
// database wrote it.
TEST_F(ListagensTest, EachListingNamesTheCreditorWrittenUnderAnotherClientDatabase) {
    Exec("UPDATE DESFOR SET DB = 2 WHERE CODIF IN (2, 3)");
    const struct {
        std::function<TReportDocument()> rodar;
        const char *linha;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Listagem_Pag_GO>(); },
         "101|02002010412200012001.3.3.90.30.00|2|CONSTRUTORA DOIS|12/03/2026|05/03/2026|1.000,00"},
        {[this] { return Rodar<TdmRel_Analitico_Pag_GO>(); },
         "101|02002010412200012001.3.3.90.39.00|6|02/03/2026|03/2026|FOLHA DE PAGAMENTO|700,00"},
        {[this] { return Rodar<TdmRel_Listagem_Emp_GO>(); },
         "0101|0200201041220001.3.3.90.30|0000002|1000000|05/03/2026|CONSTRUTORA DOIS|1.300,00|1.000,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        const QStringList linhas = Linhas(c.rodar(), TBandKind::Detail);
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.linha))) << linhas.join('\n').toStdString();
    }
}

TEST_F(ListagensTest, CommitmentsShowReinforcementsInTheUnsettledPartAndNoLineOfTheirOwn) {
    const TReportDocument doc = Rodar<TdmRel_Listagem_Emp_GO>();
    QStringList linhas = Linhas(doc, TBandKind::Detail);
    // E2: settled 1500 + its annulment's -200 = 1300; unsettled 2000 + 300 - 1300 = 1000.
    // E5: all settled. E6: settled in April, so nothing settled in March.
    linhas.sort();
    EXPECT_EQ(linhas,
              (QStringList{"0101|0200201041220001.3.3.90.30|0000002|1000000|05/03/2026|CONSTRUTORA DOIS|"
                           "1.300,00|1.000,00",
                           "0101|0200201041220001.3.3.90.39|0000006|1000000|02/03/2026|FOLHA DE PAGAMENTO|"
                           "0,00|700,00",
                           "0102|0200202012361002.3.1.90.11|0000005|1500000|01/03/2026|FOLHA DE PAGAMENTO|"
                           "5.000,00|0,00"}));
    const QString resumo = Linhas(doc, TBandKind::Summary).value(0);
    EXPECT_TRUE(
        resumo.startsWith("TOTAL.:|6.300,00|1.700,00|" + TdmRel_Listagem_Emp_GO::Declaracao().join("|")))
        << resumo.toStdString();
    // The print date and time stand where the page number would be.
    const QString cabecalho = Linhas(doc, TBandKind::PageHeader).value(0);
    EXPECT_FALSE(cabecalho.contains("Página")) << cabecalho.toStdString();
    EXPECT_TRUE(cabecalho.contains(QRegularExpression("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d")))
        << cabecalho.toStdString();
}

TEST_F(ListagensTest, CommitmentsTakeOnlyTheMonthsReinforcementsAndSettlements) {
    ExecTodos({
        // E2 of March: a reinforcement on 1 April, an annulment settled back on 1 April, and a
        // settlement of its own on 31 March.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "REFORCO) VALUES (1, 50, 50, 2, 101, 2, '2026-04-01', 40.00, 2, '3.3.90.30.00', 'RF', 'S')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 51, 51, 2, 101, 2, '2026-04-01', -60.00, 2, '3.3.90.30.00', 'DA')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 50, 51, 1, '2026-04-01', "
        "-60.00)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 51, 2, 5, '2026-03-31', "
        "100.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Listagem_Emp_GO>();
    QString e2;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        if (l.contains("|0000002|"))
            e2 = l;
    // settled 1500 + 100 on the 31st, less the March annulment's 200; unsettled 2000 + 300 - 1400
    EXPECT_TRUE(e2.endsWith("|CONSTRUTORA DOIS|1.400,00|900,00")) << e2.toStdString();
}

// Only annulling commitments of the returning kind bring their settlements of the month to the
// commitment: an annulment of another kind with a settlement in March leaves E2 as it was.
TEST_F(ListagensTest, CommitmentsTakeTheSettlementsOfReturningAnnulmentsOnly) {
    ExecTodos({
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 53, 53, 2, 101, 2, '2026-03-20', -50.00, 2, '3.3.90.30.00', 'AN')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 53, 53, 1, '2026-03-20', "
        "-50.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Listagem_Emp_GO>();
    QStringList e2;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        if (l.contains("|0000002|"))
            e2 << l;
    // settled 1500 + the returning annulment's -200; unsettled 2000 + 300 - 1300
    EXPECT_EQ(e2, (QStringList{"0101|0200201041220001.3.3.90.30|0000002|1000000|05/03/2026|CONSTRUTORA DOIS|"
                               "1.300,00|1.000,00"}));
}

// A reinforcement flagged in lower case is a reinforcement all the same (the payables report reads the
// flag ignoring case): it has no line of its own, so its amount goes to its commitment's unsettled part
// instead of leaving the listing altogether.
TEST_F(ListagensTest, AReinforcementFlaggedInLowerCaseCountsInItsCommitment) {
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
         "REFORCO) VALUES (1, 52, 52, 2, 101, 2, '2026-03-25', 50.00, 2, '3.3.90.30.00', 'RF', 's')");
    const TReportDocument doc = Rodar<TdmRel_Listagem_Emp_GO>();
    QStringList e2;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        if (l.contains("|0000002|"))
            e2 << l;
    // settled 1300 as before; unsettled 2000 + 300 + 50 - 1300
    EXPECT_EQ(e2, (QStringList{"0101|0200201041220001.3.3.90.30|0000002|1000000|05/03/2026|CONSTRUTORA DOIS|"
                               "1.300,00|1.050,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith("TOTAL.:|6.300,00|1.750,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
}

TEST_F(ListagensTest, CommitmentsPrintInSheetOrderWhateverTheirNumbers) {
    // E50, the newest commitment, on sheet 99: the lowest sheet comes first. E2 and E6 (sheet 101) are
    // numbered on either side of E5 (sheet 102), yet print together.
    ExecTodos(
        {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO, FONGRUPO, "
         "FONCODIGO) VALUES (1, 99, 99, 1, 'N', '04', '02002010412200012001', '0200201', '100', '0000')",
         "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
         "VALUES (1, 50, 50, 99, 50, '2026-03-25', 10.00, 1, '3.3.90.30.00', 'OR')"});
    const TReportDocument doc = Rodar<TdmRel_Listagem_Emp_GO>();
    QStringList fichas, empenhos;
    for (const QString &l : Linhas(doc, TBandKind::Detail)) {
        fichas << l.section(u'|', 0, 0);
        empenhos << l.section(u'|', 2, 2);
    }
    EXPECT_EQ(fichas, (QStringList{"0099", "0101", "0101", "0102"}));
    EXPECT_EQ(empenhos.first(), "0000050");
    EXPECT_EQ(empenhos.last(), "0000005");
}

// Within one sheet the commitments keep the order of the grouped rows, led by the commitment's key:
// E66, the newest, comes after E2 and E6 however low its number.
TEST_F(ListagensTest, CommitmentsOfOneSheetComeByTheirKeyWhateverTheirNumbers) {
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
         "VALUES (1, 66, 66, 101, 1, '2026-03-26', 15.00, 1, '3.3.90.30.00', 'OR')");
    const TReportDocument doc = Rodar<TdmRel_Listagem_Emp_GO>();
    QStringList empenhos;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        empenhos << l.section(u'|', 0, 0) + "/" + l.section(u'|', 2, 2);
    EXPECT_EQ(empenhos, (QStringList{"0101/0000002", "0101/0000006", "0101/0000001", "0102/0000005"}));
}

TEST_F(ListagensTest, AMonthWithoutRowsPrintsTheHeaderAZeroTotalAndTheSignatures) {
    const struct {
        std::function<TReportDocument()> rodar;
        const char *total;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Renda_GO>("07"); }, "TOTAL|0,00"},
        {[this] { return Rodar<TdmRel_Listagem_Pag_GO>("07"); }, "TOTAL|0,00"},
        {[this] { return Rodar<TdmRel_Analitico_Pag_GO>("07"); }, "TOTAL|0,00"},
        {[this] { return Rodar<TdmRel_Listagem_Emp_GO>("07"); }, "TOTAL.:|0,00|0,00"},
    };
    for (const auto &c : casos) {
        const TReportDocument doc = c.rodar();
        EXPECT_TRUE(Linhas(doc, TBandKind::Detail).isEmpty());
        EXPECT_TRUE(Linhas(doc, TBandKind::PageHeader).value(0).contains("Julho de 2026"));
        ASSERT_EQ(doc.Bands().back().Kind, TBandKind::Summary);
        EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith(c.total)) << c.total;
        // No stored signatures: the three lines still print.
        const QStringList elementos = doc.Bands().back().Elements;
        for (const char *linha :
             {"linLinhaAssinaturaEsquerda", "linLinhaAssinaturaCentro", "linLinhaAssinaturaDireita"})
            EXPECT_TRUE(elementos.contains(linha)) << linha;
    }
}

TEST_F(ListagensTest, EntityAndMonthAreBoundSoAQuoteInTheEntityTextBreaksNothing) {
    TdmRel_Renda_GO modulo(nullptr, conn.get());
    documentos.clear();
    modulo.Conf_Relatorio(QStringLiteral("1 - D'ÁGUA'; DELETE FROM RECEIT"), QStringLiteral("03"));
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Linhas(documentos.front(), TBandKind::Detail).size(), 2);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM RECEIT").toInt(), 17);
}

TEST_F(ListagensTest, EachListingsPdfShowsTitleEntityMonthTotalAndSigners) {
    // Signers of entity 1 stored once; the PDF of each listing carries them.
    {
        TDMAssinaturaRelatorios dm(nullptr, conn.get());
        dm.GetAssinaturasEntidades();
        ASSERT_TRUE(dm.qryEntidades.Locate("EMPRESA", 1));
        ASSERT_TRUE(dm.Alterar()->Sucesso());
        dm.cdsAssinaturas.FieldByName("NOME_ESQUERDA").SetAsString("JOSE PREFEITO");
        dm.cdsAssinaturas.FieldByName("NOME_DIREITA").SetAsString("MARIA CONTADORA");
        ASSERT_TRUE(dm.Salvar()->Sucesso());
    }
    QTemporaryDir pasta;
    const struct {
        std::function<TReportDocument()> rodar;
        const char *titulo, *total;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Renda_GO>("03", 1); }, "QUADRO RENDAS LOCAIS", "850,00"},
        {[this] { return Rodar<TdmRel_Listagem_Pag_GO>(); }, "LISTAGEM ANALÍTICA DE PAGAMENTOS", "6.400,00"},
        {[this] { return Rodar<TdmRel_Analitico_Pag_GO>(); }, "LISTAGEM ANALÍTICA DE PESSOAL", "5.700,00"},
        {[this] { return Rodar<TdmRel_Listagem_Emp_GO>(); }, "RELAÇÃO ANALÍTICA DE EMPENHOS", "1.700,00"},
    };
    for (const auto &c : casos) {
        const QString texto = TextoPdf(c.rodar(), pasta.path());
        for (const QString &esperado :
             {QString::fromUtf8(c.titulo), QStringLiteral("ESTADO DE GOIÁS"), kEntidadeListagens,
              QStringLiteral("Março de 2026"), QString::fromUtf8(c.total), QStringLiteral("JOSE PREFEITO"),
              QStringLiteral("MARIA CONTADORA")})
            EXPECT_TRUE(texto.contains(esperado)) << c.titulo << ": " << esperado.toStdString() << "\n"
                                                  << texto.toStdString();
    }
}

} // namespace

namespace {

// Each listing's title, page, column titles left to right and the captions of its summary: the
// total, then the declaration where the listing has one.
TEST_F(ListagensTest, EachListingPrintsItsTitleColumnsAndSummaryCaptions) {
    const struct {
        std::function<TReportDocument()> rodar;
        const char *titulo;
        QStringList colunas;
        const char *total;
        QStringList declaracao;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Renda_GO>("03", 1); }, "QUADRO RENDAS LOCAIS ",
         {"Código", "ESPECIFICAÇÕES", "VALOR"}, "TOTAL", {}},
        {[this] { return Rodar<TdmRel_Listagem_Pag_GO>(); }, "LISTAGEM ANALÍTICA DE PAGAMENTOS",
         {"CÓDIGO", "DOT. ORCAMENTARIA ", "EMP. ", "FORNECEDOR", "DT. PAGTO", "DT. EMP.", "VALOR"}, "TOTAL", {}},
        {[this] { return Rodar<TdmRel_Analitico_Pag_GO>(); }, "LISTAGEM ANALÍTICA DE PESSOAL",
         {"CÓDIGO", "DOT. ORCAMENTARIA ", "EMP. ", "DT. EMP", "REF.", "FORNECEDOR", "VALOR"}, "TOTAL",
         {"DECLARAMOS PARA OS DEVIDOS FINS QUE AS FOLHAS DE PAGAMENTO SUPRA RELACIONADAS FORAM EMPENHADAS NESTE "
          "MÊS. "}},
        {[this] { return Rodar<TdmRel_Listagem_Emp_GO>(); }, "RELAÇÃO ANALÍTICA DE EMPENHOS ",
         {"FICHA", "DOT. ORCAMENTARIA ", "EMP. ", "FONTE", "DATA", "FORNECEDOR", "PROCESSADAS", "N.PROCESSADAS"},
         "TOTAL.:",
         {"CERTIFICAMOS PARA OS DEVIDOS FINS QUE OS EMPENHOS SUPRA DESCRITOS, FORAM DEVIDAMENTE EMITIDOS",
          "E OS COMPROVANTES ENCONTRAM-SE ARQUIVADOS SOB A GUARDA DESTE CONTROLE INTERNO. "}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        const TReportDocument doc = c.rodar();
        EXPECT_EQ(doc.PageSetup.Orientation, QPageLayout::Portrait);
        const QString cabecalho = Linhas(doc, TBandKind::PageHeader).value(0);
        EXPECT_TRUE(cabecalho.split(u'|').contains(QString::fromUtf8(c.titulo))) << cabecalho.toStdString();
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("ESTADO DE GOIÁS"))) << cabecalho.toStdString();
        EXPECT_EQ(Linhas(doc, TBandKind::ColumnHeader).value(0).split(u'|'), c.colunas);
        const QStringList resumo = Linhas(doc, TBandKind::Summary).value(0).split(u'|');
        ASSERT_FALSE(resumo.isEmpty());
        EXPECT_EQ(resumo.front(), QString::fromUtf8(c.total));
        int depois = 0;
        for (const QString &linha : c.declaracao) {
            const int i = resumo.indexOf(linha);
            EXPECT_GT(i, depois) << linha.toStdString() << " | " << resumo.join(u'|').toStdString();
            depois = std::max(depois, i);
        }
    }
}

// A commitment made under a program and an economic code that its sheet no longer carries prints the
// allocation it was made under in each listing: E5's former program 0200202012361009 9002 and former
// economic code 3.1.90.04 (still personnel, so still a payroll line).
TEST_F(ListagensTest, EachListingPrintsTheAllocationACommitmentWasMadeUnder) {
    Exec("UPDATE DESPES SET CFPRO_ANT = '02002020123610099002', CATEC_ANT = '3.1.90.04.00' WHERE PKEMP = 5");
    const struct {
        std::function<TReportDocument()> rodar;
        const char *linha;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Listagem_Pag_GO>(); },
         "102|02002020123610099002.3.1.90.04.00|5|FOLHA DE PAGAMENTO|28/03/2026|01/03/2026|5.000,00"},
        {[this] { return Rodar<TdmRel_Analitico_Pag_GO>(); },
         "102|02002020123610099002.3.1.90.04.00|5|01/03/2026|03/2026|FOLHA DE PAGAMENTO|5.000,00"},
        // the first 16 characters of the program and 9 of the economic code
        {[this] { return Rodar<TdmRel_Listagem_Emp_GO>(); },
         "0102|0200202012361009.3.1.90.04|0000005|1500000|01/03/2026|FOLHA DE PAGAMENTO|5.000,00|0,00"},
    };
    for (const auto &c : casos) {
        const QStringList linhas = Linhas(c.rodar(), TBandKind::Detail);
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.linha))) << c.linha << "\n"
                                                                 << linhas.join("\n").toStdString();
    }
}

} // namespace
