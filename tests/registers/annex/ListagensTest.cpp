// The four listings on the fixture of entity 1, March 2026.
#include "AnexosFixture.h"
#include "registers/annex/RelListagens.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kEntidade = QStringLiteral("1 - PREFEITURA MUNICIPAL DE TESTE");

class ListagensTest : public AnexosTest {
protected:
    template <class T> TReportDocument Rodar(const QString &mes = QStringLiteral("03"), int usa2018 = -1) {
        T modulo(nullptr, conn.get());
        if (usa2018 >= 0)
            modulo.SetUsaEstruturaPCASP2018([usa2018] { return usa2018 == 1; });
        documentos.clear();
        modulo.Conf_Relatorio(kEntidade, mes);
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

TEST_F(ListagensTest, RendasLocaisShortPrefixListTakesEvery1130Code) {
    const TReportDocument doc = Rodar<TdmRel_Renda_GO>("03", 0);
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"1112.50.0.1.00|IPTU PRÓPRIO|750,00", "1130.01.1.1.00|TAXA DE LIMPEZA|80,00",
                           "1311.00.1.1.00|RENDIMENTOS DE APLICAÇÃO|100,00"}));
    EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section('|', 0, 1), "TOTAL|930,00");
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
             {QString::fromUtf8(c.titulo), QStringLiteral("ESTADO DE GOIÁS"), kEntidade,
              QStringLiteral("Março de 2026"), QString::fromUtf8(c.total), QStringLiteral("JOSE PREFEITO"),
              QStringLiteral("MARIA CONTADORA")})
            EXPECT_TRUE(texto.contains(esperado)) << c.titulo << ": " << esperado.toStdString() << "\n"
                                                  << texto.toStdString();
    }
}

} // namespace
