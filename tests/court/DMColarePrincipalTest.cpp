// The court session: its initial state, the environment decided by the certificate, the resets of
// the choice and the token, and the lazy send log.
#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ServicoAutenticacaoColare.h"
#include "model/DMSessao.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh application session with a connected user, and a court session built on
// top of it inside a temporary current folder. The tests drive the court session through its
// setters and read back the environment, the chosen representation and the token, which the
// setters change as a side effect. The order of calls therefore matters: a token filled in before
// a list or a choice is set is gone afterwards.
class DMColarePrincipalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        anterior = QDir::currentPath();
        // Must come before the court session is built, because the user's folder is expected under
        // the current folder.
        QDir::setCurrent(tmp.path());
        sessaoApp = std::make_unique<TDMSessao>();
        auto usuario = TUsuarioQUVA::Create();
        usuario->SetLogin("joao");
        usuario->SetNome("João");
        // The login has to be in place before the court session exists: it names the user's
        // folder, here "joao".
        sessaoApp->SetUsuarioConectado(usuario);
        sessao = std::make_unique<TDMColarePrincipal>(nullptr, TColareConfiguracao());
    }
    void TearDown() override {
        // Tears down in reverse order of creation, then leaves the temporary folder before the
        // fixture's members are destroyed and the folder is removed.
        sessao.reset();
        sessaoApp.reset();
        QDir::setCurrent(anterior);
    }
    // A shared certificate is modelled by a manager without a user; the tests expect Teste for it
    // and Oficial when a user is given.
    static std::unique_ptr<TCertificadoDigitalManager> Manager(bool compartilhado) {
        return std::make_unique<TCertificadoDigitalManager>(std::make_unique<TCertificadoUsuario>(),
                                                            compartilhado ? nullptr : TUsuarioQUVA::Create());
    }
    static std::unique_ptr<TRepresentacoesUsuario> Lista() {
        auto l = std::make_unique<TRepresentacoesUsuario>();
        auto r = std::make_unique<TRepresentacao>();
        r->Codigo = 5;
        r->Unidade = "Prefeitura";
        l->Representacoes.push_back(std::move(r));
        return l;
    }
    // Writes straight into the session's token, standing in for a successful authentication, so
    // that a later reset has something to erase.
    void TokenObtido() {
        sessao->TokenRepresentacaoSelecionada().Valor = "tok";
        sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora = 8;
    }
    // An empty token has the managing unit -1, not 0.
    void TokenVazio() {
        EXPECT_EQ(sessao->TokenRepresentacaoSelecionada().Valor, "");
        EXPECT_EQ(sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora, -1);
    }

    QTemporaryDir tmp;
    QString anterior;
    std::unique_ptr<TDMSessao> sessaoApp;
    std::unique_ptr<TDMColarePrincipal> sessao;
};

TEST_F(DMColarePrincipalTest, ANewSessionIsOfficialWithNothingChosen) {
    EXPECT_EQ(DMColarePrincipal, sessao.get());
    EXPECT_EQ(sessao->Ambiente(), TColareAmbiente::Oficial);
    EXPECT_EQ(TColareAmbienteHelper::ToInteger(sessao->Ambiente()), 1);
    TokenVazio();
    EXPECT_EQ(sessao->RepresentacaoSelecionada(), nullptr);
    ASSERT_TRUE(sessao->RepresentacoesUsuario());
    EXPECT_TRUE(sessao->RepresentacoesUsuario()->Nome.isEmpty());
    EXPECT_TRUE(sessao->RepresentacoesUsuario()->Representacoes.empty());
    EXPECT_EQ(sessao->CertificadoManager(), nullptr);
    EXPECT_EQ(sessao->CertificadoCliente(), nullptr);
    EXPECT_TRUE(sessao->ServicoAutenticacaoColare());
    // The user's folders of the connected user, under the current folder.
    ASSERT_TRUE(sessao->ConfiguracaoUsuario());
    // canonicalPath resolves symbolic links in the temporary path and is empty for a missing
    // folder, so this also requires the folder to exist.
    EXPECT_EQ(QDir(sessao->ConfiguracaoUsuario()->GetPastaUsuario()).canonicalPath(),
              QDir(tmp.path()).canonicalPath() + "/Colare/joao");
    EXPECT_EQ(sessao->Crip().Key(), TEvCriptografa::DefaultKey());
}

TEST_F(DMColarePrincipalTest, TheCertificateKindDecidesTheEnvironment) {
    sessao->SetCertificadoManager(Manager(true));
    EXPECT_EQ(sessao->Ambiente(), TColareAmbiente::Teste);
    EXPECT_EQ(TColareAmbienteHelper::ToInteger(sessao->Ambiente()), 2);
    sessao->SetCertificadoManager(Manager(false));
    EXPECT_EQ(sessao->Ambiente(), TColareAmbiente::Oficial);
    // Back to Teste first, so that the Oficial expected after the null manager is a real change.
    sessao->SetCertificadoManager(Manager(true));
    sessao->SetCertificadoManager(nullptr);
    EXPECT_EQ(sessao->Ambiente(), TColareAmbiente::Oficial);
}

TEST_F(DMColarePrincipalTest, ANewListEmptiesTheChoiceAndTheToken) {
    sessao->SetRepresentacoesUsuario(Lista());
    sessao->SetRepresentacaoSelecionada(sessao->RepresentacoesUsuario()->Representacoes[0].get());
    // Filled after the choice, since choosing would empty it.
    TokenObtido();
    sessao->SetRepresentacoesUsuario(Lista()); // even an equal list
    EXPECT_EQ(sessao->RepresentacaoSelecionada(), nullptr);
    TokenVazio();
    sessao->SetRepresentacoesUsuario(nullptr);
    // A null list stays null, unlike the empty list of a new session.
    EXPECT_EQ(sessao->RepresentacoesUsuario(), nullptr);
}

TEST_F(DMColarePrincipalTest, TheChoiceIsAnOwnedCopyAndEmptiesTheToken) {
    sessao->SetRepresentacoesUsuario(Lista());
    // Belongs to the list, so it is valid only until the list is replaced below.
    const TRepresentacao *daLista = sessao->RepresentacoesUsuario()->Representacoes[0].get();
    TokenObtido();
    sessao->SetRepresentacaoSelecionada(daLista);
    TokenVazio();
    ASSERT_NE(sessao->RepresentacaoSelecionada(), nullptr);
    EXPECT_NE(sessao->RepresentacaoSelecionada(), daLista);
    EXPECT_EQ(sessao->RepresentacaoSelecionada()->Codigo, 5);
    EXPECT_EQ(sessao->RepresentacaoSelecionada()->Unidade, "Prefeitura");
    // Replacing the list does not leave the session holding a freed element.
    sessao->SetRepresentacoesUsuario(nullptr);
    sessao->SetRepresentacaoSelecionada(nullptr);
    // The choice is already null here, so the token must be emptied even when the choice does not
    // change.
    TokenObtido();
    sessao->SetRepresentacaoSelecionada(nullptr);
    TokenVazio();
}

TEST_F(DMColarePrincipalTest, LogIsCreatedOnceAndTheInstanceGoesWithTheSession) {
    const auto log = sessao->Log();
    EXPECT_TRUE(log);
    EXPECT_EQ(sessao->Log(), log);
    // Ends the session early; the reset in TearDown then does nothing.
    sessao.reset();
    EXPECT_EQ(DMColarePrincipal, nullptr);
}

} // namespace
