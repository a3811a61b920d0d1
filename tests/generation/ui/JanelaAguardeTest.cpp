// The program's wait window as the generation run's wait window.
#include "foundation/ui/AguardeVista.h"
#include "generation/ui/JanelaAguardeGeracao.h"

#include <gtest/gtest.h>

namespace {

// Puts back the wait window installed before the test.
class JanelaAguardeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_anterior = TAguardeGeracao::Janela();
        // Instalar keeps a window that is already set, so without this reset one left from earlier
        // would stop the first test from getting the program's window.
        TAguardeGeracao::SetJanela(nullptr);
    }
    void TearDown() override { TAguardeGeracao::SetJanela(m_anterior); }
    // Shares ownership, so the earlier window outlives its replacement during the test.
    std::shared_ptr<IJanelaAguardeGeracao> m_anterior;
};

TEST_F(JanelaAguardeTest, TheRunsWaitUnderTheProgramsWindowBrokenAtTheCarriageReturnAndFreedAfter) {
    TJanelaAguardeGeracao::Instalar();
    {
        // The inner block sets the lifetime: the window is checked while aguarde lives, and its
        // destructor has run before the final null check.
        TAguardeGeracao aguarde(QStringLiteral("Aguarde...\rCompactando arquivos"));
        TfrmAguardeVista *w = TfrmAguardeVista::Atual();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Mensagem(), "Aguarde...\nCompactando arquivos");
    }
    EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
}

TEST_F(JanelaAguardeTest, AWaitWindowAlreadyInstalledIsKept) {
    struct TOutra : IJanelaAguardeGeracao {
        void Mostrar(const QString &) override {}
        void Fechar() override {}
    };
    auto outra = std::make_shared<TOutra>();
    TAguardeGeracao::SetJanela(outra);
    TJanelaAguardeGeracao::Instalar();
    EXPECT_EQ(TAguardeGeracao::Janela(), outra);
    {
        TAguardeGeracao aguarde(QStringLiteral("Aguarde..."));
        // The wait went to outra, whose Mostrar does nothing, so no program window exists even
        // while aguarde lives.
        EXPECT_EQ(TfrmAguardeVista::Atual(), nullptr);
    }
}

} // namespace
