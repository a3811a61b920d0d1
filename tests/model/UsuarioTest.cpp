// Users of SENHA loaded by login, the two kinds of user, and the named access policies.
#include "ModelFixture.h"
#include "model/DMSessao.h"
#include "model/Repositorios.h"
#include "model/Servicos.h"

namespace {

// The logins are stored in different letter cases and one starts with '@', so lookups can differ
// from the stored spelling. The codes 7, 8 and 9 identify the row that was found.
const char *kUsuarios = R"(
INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, BLOQUEADO, PERMISSAO) VALUES (1, 7, 'joao', 'JOÃO DA SILVA', 'Contador', 'F', 'cifra-joao');
INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, BLOQUEADO, PERMISSAO) VALUES (1, 8, 'Maria', 'MARIA', 'Programador', 'F', 'cifra-maria');
INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, BLOQUEADO, PERMISSAO) VALUES (1, 9, '@rep', 'REPRESENTANTE', 'Gestor', 'F', 'cifra-rep');
)";

class UsuarioRepositorioTest : public ModelDbTest {
protected:
    // The base set-up has to run first: the script and the repository work on what it prepares.
    void SetUp() override {
        ModelDbTest::SetUp();
        Script(kUsuarios);
        repo = TQUVARepositorioFactory::UsuarioRepositorio(conn.get());
    }
    std::shared_ptr<IUsuarioRepositorio> repo;
};

TEST_F(UsuarioRepositorioTest, CarregarPorLoginMatchesTrimmedLoginWithoutCase) {
    const struct {
        const char *login;
        const char *codigo;
        const char *loginGravado;
    } casos[] = {{" JOAO ", "7", "joao"}, {"maria", "8", "Maria"}, {"@REP", "9", "@rep"}};
    // Each typed login differs from its row in case, and the first also in outer blanks. " JOAO "
    // must reach code 7, and Login() must then give the stored "joao", not the text that was
    // searched for.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.login);
        auto u = TUsuarioQUVA::Create();
        repo->CarregarPorLogin(QString::fromUtf8(c.login), u.get());
        EXPECT_EQ(u->Codigo(), c.codigo);
        EXPECT_EQ(u->Login(), c.loginGravado);
    }
    auto u = TUsuarioQUVA::Create();
    repo->CarregarPorLogin("joao", u.get());
    EXPECT_EQ(u->Nome(), QString::fromUtf8("JOÃO DA SILVA"));
    EXPECT_EQ(u->Cargo(), "Contador");
    EXPECT_EQ(u->Permissao(), "cifra-joao");
}

TEST_F(UsuarioRepositorioTest, UnknownLoginLeavesTheDefaults) {
    // The object is filled with joao first on purpose. If a failed search left its target alone,
    // code 7 would survive the second call; the empty fields prove that old data is cleared.
    auto u = TUsuarioQUVA::Create();
    repo->CarregarPorLogin("joao", u.get());
    ASSERT_EQ(u->Codigo(), "7");
    repo->CarregarPorLogin("ninguem", u.get());
    EXPECT_EQ(u->Codigo(), "");
    EXPECT_EQ(u->Login(), "");
    EXPECT_EQ(u->Nome(), "");
    EXPECT_EQ(u->Cargo(), "");
    EXPECT_EQ(u->Permissao(), "");
}

// A null target must end in EZuvError with this text. ADD_FAILURE covers a call that returns
// normally, and an exception of another type passes the catch and fails the test by itself.
TEST_F(UsuarioRepositorioTest, NoObjectRaises) {
    try {
        repo->CarregarPorLogin("joao", nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Usuário não foi inicializado."));
    }
}

TEST_F(UsuarioRepositorioTest, FirstCallOpensAClosedConnection) {
    // The connection is closed after SetUp has built the repository, so the load itself must open
    // it again. The target here is a TUsuarioRepresentante, which the same method fills through
    // the common interface.
    conn->Close();
    auto u = TUsuarioRepresentante::Create();
    repo->CarregarPorLogin("@rep", u.get());
    EXPECT_TRUE(conn->Connected());
    EXPECT_EQ(u->Codigo(), "9");
}

TEST(UsuarioTest, KindOfUserFollowsClassAndLogin) {
    auto comum = TUsuarioQUVA::Create();
    EXPECT_EQ(comum->TipoUsuarioQUVA(), TTipoUsuarioQUVA::Usuario);
    // A login starting with '@' is enough to change the kind, with no call to the setter.
    comum->SetLogin("@alguem");
    EXPECT_EQ(comum->TipoUsuarioQUVA(), TTipoUsuarioQUVA::Representante);
    // The '@' login is replaced before Master is set, so the next check rests on the explicit kind
    // alone.
    comum->SetLogin("chefe");
    comum->SetTipoUsuarioQUVA(TTipoUsuarioQUVA::Master);
    EXPECT_EQ(comum->TipoUsuarioQUVA(), TTipoUsuarioQUVA::Master);
    // The numbers are pinned as well as the names, so reordering the enumerators fails here.
    EXPECT_EQ(int(TTipoUsuarioQUVA::Usuario), 0);
    EXPECT_EQ(int(TTipoUsuarioQUVA::Representante), 1);
    EXPECT_EQ(int(TTipoUsuarioQUVA::Master), 2);

    EXPECT_EQ(TUsuarioRepresentante::Create()->TipoUsuarioQUVA(), TTipoUsuarioQUVA::Representante);
    // The factory picks the class from the login and ignores the blank before '@'. The cast gives
    // a null pointer, hence false, when the object is of another class.
    EXPECT_TRUE(std::dynamic_pointer_cast<TUsuarioRepresentante>(TUsuarioFactory::NovoPorLogin(" @rep")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TUsuarioQUVA>(TUsuarioFactory::NovoPorLogin("joao")));
}

// The login is a neutral "x", without '@', so that the position is what varies between policy
// checks.
std::shared_ptr<IUsuario> usuarioComCargo(const QString &cargo) {
    auto u = TUsuarioQUVA::Create();
    u->SetLogin("x");
    u->SetCargo(cargo);
    return u;
}

TEST(AutorizacaoTest, ProgrammerOrSupportPolicyByPosition) {
    const struct {
        const char *cargo;
        bool esperado;
    } casos[] = {
        {"Programador", true},         {"SUPORTE TECNICO", true},
        {"programador web", true},     {"PROGRAMADOR WEB", true},
        {" Suporte Tecnico ", true},   {"Contador", false},
        {"Programador Junior", false}, {"", false},
        {"suporte técnico", false},
    };
    // The position is trimmed and compared without case, but as a whole text: "Programador Junior"
    // is refused although it begins with an accepted one. Accents count, so "suporte técnico" does
    // not match "SUPORTE TECNICO".
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cargo);
        auto u = usuarioComCargo(QString::fromUtf8(c.cargo));
        auto servicos = TServicosFactory::Novo([u] { return u; });
        EXPECT_EQ(servicos->Autorizacao()->Autorizar("UsuarioProgramadorOuSuporte"), c.esperado);
    }
}

TEST(AutorizacaoTest, NoUserOrUnknownPolicyIsRefused) {
    auto programador = usuarioComCargo("Programador");
    // The provider returns an empty pointer, and the policy must answer no instead of reading
    // through it.
    auto semUsuario = TServicosFactory::Novo([] { return std::shared_ptr<IUsuario>(); });
    EXPECT_FALSE(semUsuario->Autorizacao()->Autorizar("UsuarioProgramadorOuSuporte"));

    auto servicos = TServicosFactory::Novo([programador] { return programador; });
    auto aut = servicos->Autorizacao();
    EXPECT_FALSE(aut->Autorizar("PoliticaQueNaoExiste"));
    EXPECT_FALSE(aut->Autorizar(""));
    // The policy name is trimmed and compared without case.
    EXPECT_TRUE(aut->Autorizar("  usuarioprogramadorousuporte "));

    // PoliticaRegistrada shows that the new policy is found without regard to case. The refusal
    // after it therefore comes from the rule itself, since this user's login is "x", not "maria".
    aut->RegistrarPolitica("SoMaria", [](const IUsuario &u) { return u.Login() == "maria"; });
    EXPECT_TRUE(aut->PoliticaRegistrada("somaria"));
    EXPECT_FALSE(aut->Autorizar("SoMaria"));
}

TEST(AutorizacaoTest, SessionPoliciesJudgeTheConnectedUserOfTheMoment) {
    TDMSessao sessao;
    // The authorization object is fetched once, before a user is attached, and used to the end. It
    // must ask the session at each call: a user remembered from this moment would keep the second
    // check at false.
    auto aut = sessao.Servicos()->Autorizacao();
    EXPECT_FALSE(aut->Autorizar("UsuarioProgramadorOuSuporte")) << "no user attached";
    sessao.SetUsuarioConectado(usuarioComCargo("programador"));
    EXPECT_TRUE(aut->Autorizar("UsuarioProgramadorOuSuporte"));
    sessao.SetUsuarioConectado(usuarioComCargo("Contador"));
    EXPECT_FALSE(aut->Autorizar("UsuarioProgramadorOuSuporte"));
    // Creating a session on the stack also makes the global DMSessao point to it.
    EXPECT_EQ(DMSessao, &sessao);
}

} // namespace
