// The five reports on the demo municipality, exported to PDF and read back.
#include "AnexosFixture.h"
#include "registers/annex/FabricaAnexos.h"
#include "registers/annex/RelBalancete.h"
#include "registers/annex/RelComparativos.h"
#include "registers/annex/RelCronograma.h"
#include "registers/annex/RelListagens.h"
#include "registers/annex/RelPagar.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

namespace {

TEST(AnexosDemo, EachReportOfMarchShowsItsTitleTheEntityTheMonthAndTheSigners) {
    QTemporaryDir bases, pasta;
    ASSERT_TRUE(bases.isValid() && pasta.isValid());
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    conn.Open();
    const QString nome =
        conn.ExecSQLScalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").toString().trimmed();
    QStringList signatarios;
    for (const char *campo : {"NOME_AUTORID", "NOME_TESOU", "NOME_CONT"})
        signatarios << conn.ExecSQLScalar(
                               QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = 1").arg(campo))
                           .toString()
                           .trimmed()
                           .toUpper();

    TRecordingDialogService::TScope dialogos;
    std::vector<TReportDocument> documentos;
    TReport::SetPreviewHandler([&](const TReportDocument &d) { documentos.push_back(d); });
    const QString entidade = "1 - " + nome;
    const struct {
        std::function<std::unique_ptr<TDMRelatorioAnexoGO>()> criar;
        const char *titulo;
    } casos[] = {
        {[&] { return std::make_unique<TdmRel_Renda_GO>(nullptr, &conn); }, "QUADRO RENDAS LOCAIS"},
        {[&] { return std::make_unique<TdmRel_Listagem_Pag_GO>(nullptr, &conn); },
         "LISTAGEM ANALÍTICA DE PAGAMENTOS"},
        {[&] { return std::make_unique<TdmRel_Analitico_Pag_GO>(nullptr, &conn); },
         "LISTAGEM ANALÍTICA DE PESSOAL"},
        {[&] { return std::make_unique<TdmRel_Balancete_GO>(nullptr, &conn); }, "BALANCETE FINANCEIRO"},
        {[&] { return std::make_unique<TdmRel_Listagem_Emp_GO>(nullptr, &conn); },
         "RELAÇÃO ANALÍTICA DE EMPENHOS"},
        {[&] { return std::make_unique<TdmRel_Despesa_Pagar_GO>(nullptr, &conn); },
         "RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA"},
        {[&] { return std::make_unique<TdmRel_Cronograma_GO>(nullptr, &conn); },
         "CRONOGRAMA MENSAL DE DESEMBOLSO"},
        {[&] { return std::make_unique<TdmRel_Comp_Desp_GO>(nullptr, &conn); },
         "COMPARATIVO DA DESPESA ORÇADA COM REALIZADA"},
        {[&] { return std::make_unique<TdmRel_Comp_Rec_GO>(nullptr, &conn); },
         "COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA"},
        {[&] { return std::make_unique<TdmRel_Restos_Pagar_GO>(nullptr, &conn); },
         "RELAÇÃO DE RESTOS A PAGAR"},
        {[&] { return std::make_unique<TDMRelDespRecExtra_GO>(nullptr, &conn); },
         "RELAÇÃO DAS RECEITAS E DESPESAS EXTRA-ORÇAMENTÁRIA"},
    };
    for (const auto &c : casos) {
        documentos.clear();
        c.criar()->Conf_Relatorio(entidade, "03");
        ASSERT_EQ(documentos.size(), 1u) << c.titulo;
        // Each listing has rows of March in the demo (the comparisons print group lines only).
        const QString titulo = QString::fromUtf8(c.titulo);
        if (titulo.startsWith("COMPARATIVO"))
            EXPECT_FALSE(Linhas(documentos.front(), TBandKind::GroupHeader).isEmpty()) << c.titulo;
        else if (titulo != "BALANCETE FINANCEIRO")
            EXPECT_FALSE(Linhas(documentos.front(), TBandKind::Detail).isEmpty()) << c.titulo;
        const QString texto = TextoPdf(documentos.front(), pasta.path());
        QStringList esperados{QString::fromUtf8(c.titulo), nome, "Março de 2026"};
        esperados << signatarios;
        for (const QString &e : esperados)
            EXPECT_TRUE(texto.contains(e)) << c.titulo << ": " << e.toStdString() << "\n"
                                           << texto.toStdString();
    }
    // The annex screen's eleven items all print.
    for (int posicao = 0; posicao < TFabricaAnexosGO::Anexos().size(); ++posicao) {
        documentos.clear();
        auto modulo = TFabricaAnexosGO::Criar(posicao, nullptr, &conn);
        ASSERT_NE(modulo, nullptr) << posicao;
        modulo->Conf_Relatorio(entidade, "03");
        EXPECT_EQ(documentos.size(), 1u) << posicao;
    }
    TReport::SetPreviewHandler({});
}

} // namespace
