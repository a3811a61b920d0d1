// The data-module base and the searches it hands out: logic only, the search windows stand behind a
// hook the window layer installs.
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/data/ClientDataSet.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

// The counter is passed by reference and raised before it is used: starting at 0, the first
// caption gets "1 - " and the second "2 - ", and the caller is left with 2.
TEST(DMBase, ProximaLegendaCountsAndGridConfigsAreStoredByNormalisedName) {
    int contador = 0;
    EXPECT_EQ(TDMBaseZUVGO::ProximaLegenda(contador, QStringLiteral("Empenhos")),
              QStringLiteral("1 - Empenhos"));
    EXPECT_EQ(TDMBaseZUVGO::ProximaLegenda(contador, QStringLiteral("Liquidações")),
              QStringLiteral("2 - Liquidações"));
    EXPECT_EQ(contador, 2);

    TDMBaseZUVGO dm;
    // Two separate objects, so that the checks below can tell by identity which one is stored.
    auto a = dm.GetGridConfigFactory().Configuracao();
    auto b = TGridConfigFactory::Configuracao();
    // The name is stored without its outer blanks and without regard to case, so the lower case
    // name finds it.
    dm.AddGridConfig(QStringLiteral(" GridConfigListarUsuarios "), a);
    EXPECT_EQ(dm.GetGridConfig(QStringLiteral("gridconfiglistarusuarios")), a);
    // In that form this is the same name as before, so b takes the place of a. A name that was not
    // added gives a null pointer.
    dm.AddGridConfig(QStringLiteral("GRIDCONFIGLISTARUSUARIOS"), b);
    EXPECT_EQ(dm.GetGridConfig(QStringLiteral("GridConfigListarUsuarios")), b);
    EXPECT_EQ(dm.GetGridConfig(QStringLiteral("outra")), nullptr);

    // A new reply starts as a success with an empty message.
    auto r = dm.NovaRespostaMetodo();
    EXPECT_TRUE(r->Sucesso());
    EXPECT_TRUE(r->GetMensagem().isEmpty());
}

TEST(DMBase, TheEntitySearchIsAClearErrorUntilTheRepositoriesSupplyIt) {
    // Takes away any factory registered earlier in the same run, so the result doesn't depend on
    // the order of the tests.
    TQUVAPesquisaFactory::SetEntidadeFactory(nullptr);
    try {
        TDMBaseZUVGO::Pesquisa().QUVA().Entidade();
        FAIL() << "sem fábrica registrada";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A pesquisa de entidades não está disponível."));
    }
}

namespace {

// Stands in for the window layer: records what a search was asked for and answers with a row.
class TJanelasGravadas final : public IJanelasPesquisa {
public:
    // The arguments of one call to Simples, kept as they came so that a test can compare them.
    struct TPedido {
        TClientDataSet *DataSet;
        QString Codigo, Nome, Titulo;
    };
    QList<TPedido> Pedidos;
    // Notes the request and returns a new search without opening anything. The answer comes later,
    // when the caller runs Pesquisar on it.
    std::shared_ptr<IPesquisa> Simples(TClientDataSet *dataSet, const QString &campoCodigo,
                                       const QString &campoNome, const QString &titulo) override {
        Pedidos.append({dataSet, campoCodigo, campoNome, titulo});
        return std::make_shared<TEscolha>();
    }

private:
    class TEscolha final : public IPesquisa {
    public:
        // Calls back at once, before returning, with a fixed row, and returns true for a choice
        // made.
        bool Pesquisar(const TPesquisaCallback &callback) override {
            callback(QStringLiteral("2"), QStringLiteral("Câmara Municipal"));
            return true;
        }
    };
};

// The installed windows are shared by the whole test program, so they are taken out before each
// test and put back after it. TearDown runs even when the test body fails.
class SemJanelas : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the next line, which would otherwise lose the windows to be put back.
        m_anteriores = TPesquisaFactory::Janelas();
        TPesquisaFactory::SetJanelas(nullptr);
    }
    void TearDown() override { TPesquisaFactory::SetJanelas(m_anteriores); }

private:
    std::shared_ptr<IJanelasPesquisa> m_anteriores;
};

TEST_F(SemJanelas, ASimpleSearchIsAClearErrorUntilTheWindowsAreInstalledThenOpensThroughThem) {
    TClientDataSet ds;
    try {
        TDMBaseZUVGO::Pesquisa().Simples(&ds, QStringLiteral("CODIGO"), QStringLiteral("NOME"));
        FAIL() << "sem janelas instaladas";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A janela de pesquisa não está disponível."));
    }

    // The test keeps its own pointer to the recorder so that it can read the requests after
    // handing it over.
    auto janelas = std::make_shared<TJanelasGravadas>();
    TPesquisaFactory::SetJanelas(janelas);
    auto pesquisa = TDMBaseZUVGO::Pesquisa().Simples(&ds, QStringLiteral("EMPRESA"), QStringLiteral("NOME"),
                                                     QStringLiteral("Entidades"));
    // An ASSERT, because the lines below read the first request and there must be one.
    ASSERT_EQ(janelas->Pedidos.size(), 1);
    EXPECT_EQ(janelas->Pedidos[0].DataSet, &ds);
    EXPECT_EQ(janelas->Pedidos[0].Codigo, QStringLiteral("EMPRESA"));
    EXPECT_EQ(janelas->Pedidos[0].Nome, QStringLiteral("NOME"));
    EXPECT_EQ(janelas->Pedidos[0].Titulo, QStringLiteral("Entidades"));
    QString codigo, nome;
    // The callback runs inside this call, so both variables are already filled when it returns.
    EXPECT_TRUE(pesquisa->Pesquisar([&](const QString &c, const QString &n) {
        codigo = c;
        nome = n;
    }));
    EXPECT_EQ(codigo, QStringLiteral("2"));
    EXPECT_EQ(nome, QStringLiteral("Câmara Municipal"));
}

} // namespace
