// The certificate manager: which registered certificate is used, when a user counts as having one,
// the maker's shared certificate read from its folder, and the configuration hand-off.
#include "court/client/certificates/CertificadoDigitalManager.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "model/Repositorios.h"
#include "support/TestDatabases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The present moment for all the tests, handed over as a clock, so the expiry dates below keep
// their meaning whatever day the suite runs.
const QDateTime kAgora(QDate(2026, 12, 16), QTime(12, 0, 0));

// One certificate row to insert. With completo false, the file and the three texts are stored as
// empty bytes.
struct TLinha {
    const char *tipo, *id, *vencimento; // vencimento null: NULL
    bool completo = true;               // PFX bytes and the three PEM texts present
};

class CertificadoManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        TSqlScript::Run(
            *conn,
            QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');\n"
                           "INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, BLOQUEADO) VALUES (1, 7, 'joao', "
                           "'JOAO', 'F');"),
            QStringLiteral("fixture"));
        // The user gets a login and a name but no code, so the certificates stored under code 7
        // have to be found through the SENHA row inserted above.
        usuario = TUsuarioQUVA::Create();
        usuario->SetLogin("joao");
        usuario->SetNome("JOAO");
    }

    void Linhas(std::initializer_list<TLinha> linhas) {
        for (const TLinha &l : linhas) {
            // A single byte is enough: what the registered check looks at is whether the contents
            // are there, not whether they form a real certificate.
            const QByteArray b = l.completo ? QByteArray("x") : QByteArray();
            conn->ExecSQL(
                "INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO, "
                "CERT_ARQUIVO, CERT_CERTPEM, CERT_CERTNOKEYSPEM, CERT_SERVERKEY) "
                "VALUES (1, 7, :T, :I, :V, :A, :P, :N, :K)",
                QVariantMap{{"T", l.tipo},
                            {"I", l.id},
                            {"V", l.vencimento ? QVariant(QString::fromLatin1(l.vencimento)) : QVariant()},
                            {"A", b},
                            {"P", b},
                            {"N", b},
                            {"K", b}});
        }
    }

    // The clock goes to both the repository and the manager, because both take part in judging an
    // expiry and must agree on the moment. A new manager on each call also means that no
    // certificate kept by an earlier one is reused.
    std::unique_ptr<TCertificadoDigitalManager> Manager() {
        return std::make_unique<TCertificadoDigitalManager>(
            usuario,
            TQUVARepositorioFactory::CertificadoUsuarioRepositorio(conn.get(), [] { return kAgora; }),
            [] { return kAgora; });
    }

    QString Escolhido() {
        const TCertificadoUsuario *c = Manager()->GetCertificadoUsuario();
        return c ? c->FCert_Id : QStringLiteral("<nenhum>");
    }

    // Declared first and so destroyed last, after the connection opened on it.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    std::shared_ptr<TUsuarioQUVA> usuario;
};

TEST_F(CertificadoManagerTest, ExpiredA1WithA3GivesTheA3) {
    // The A1 expired fifteen days before the fixed moment, and the A3 has no expiry at all, which
    // does not keep it from being chosen.
    Linhas({{"A1", "VENCIDO", "01/12/2026 10:00:00"}, {"A3", "CARTAO", nullptr}});
    EXPECT_EQ(Escolhido(), "CARTAO");
}

TEST_F(CertificadoManagerTest, ValidA1WithA3GivesTheA1) {
    // The A3 is inserted first, so taking the first row would give the wrong one; a valid A1 wins
    // whatever the order.
    Linhas({{"A3", "CARTAO", nullptr}, {"A1", "ARQUIVO", "10/10/2030"}});
    EXPECT_EQ(Escolhido(), "ARQUIVO");
}

// NULL and blanks both mean no expiry. Unlike an A3, an A1 needs a date to be valid, so the user
// is left without a certificate.
TEST_F(CertificadoManagerTest, A1WithoutExpiryIsNeverChosen) {
    Linhas({{"A1", "SEMDATA", nullptr}, {"A1", "BRANCO", "  "}});
    EXPECT_EQ(Escolhido(), "<nenhum>");
    EXPECT_FALSE(Manager()->UsuarioPossuiCertificadoCadastrado());
}

TEST_F(CertificadoManagerTest, OfTwoValidA1TheLaterExpiryIsChosen) {
    // The days are picked so that comparing the texts would fail: 20/01/2027 sorts after
    // 05/12/2027 as text, though it is the earlier date.
    Linhas({{"A1", "JANEIRO", "20/01/2027"}, {"A1", "DEZEMBRO", "05/12/2027"}});
    EXPECT_EQ(Escolhido(), "DEZEMBRO");
}

TEST_F(CertificadoManagerTest, ExpiryAtTheMomentAndDateAloneOfTodayAreValid) {
    const struct {
        const char *vencimento;
        bool valido;
    } casos[] = {
        {"16/12/2026 12:00:00", true},
        {"16/12/2026 11:59:59", false},
        {"16/12/2026", true},
        {"15/12/2026", false},
        {"", false},
        {"2027-01-01", false},
        {"31/02/2027", false},
        {"01/01/2027 00:00:00", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TCertificadoDigitalManager::VencimentoValido(QString::fromLatin1(c.vencimento), kAgora),
                  c.valido)
            << c.vencimento;
}

// The moment of reference is the clock written to the second: an expiry in the current second is
// valid whatever the clock's milliseconds, for the choice and for the registered check alike.
TEST_F(CertificadoManagerTest, AnExpiryInTheCurrentSecondIsValidWhateverTheMilliseconds) {
    // Compared directly, an expiry of 12:00:00.000 would be earlier than 12:00:00.750 and would be
    // refused. The milliseconds have to be dropped in the repository's choice and in the manager's
    // check, so both get this clock.
    const QDateTime agora(QDate(2026, 12, 16), QTime(12, 0, 0, 750));
    Linhas({{"A1", "NESTE_SEGUNDO", "16/12/2026 12:00:00"}});
    const auto relogio = [agora] { return agora; };
    TCertificadoDigitalManager m(
        usuario, TQUVARepositorioFactory::CertificadoUsuarioRepositorio(conn.get(), relogio), relogio);
    const TCertificadoUsuario *c = m.GetCertificadoUsuario();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->FCert_Id, "NESTE_SEGUNDO");
    EXPECT_TRUE(m.UsuarioPossuiCertificadoCadastrado());
    EXPECT_TRUE(TCertificadoDigitalManager::VencimentoValido("16/12/2026 12:00:00", agora));
    EXPECT_FALSE(TCertificadoDigitalManager::VencimentoValido("16/12/2026 11:59:59", agora));
}

// The two questions have different rules: the choice looks at the expiry, while counting as
// registered also requires the stored file and texts of an A1.
TEST_F(CertificadoManagerTest, ValidA1WithoutItsTextsIsUsedButDoesNotCountAsRegistered) {
    Linhas({{"A1", "INCOMPLETO", "10/10/2030", false}});
    EXPECT_EQ(Escolhido(), "INCOMPLETO");
    EXPECT_FALSE(Manager()->UsuarioPossuiCertificadoCadastrado());
}

TEST_F(CertificadoManagerTest, AnA3OrACompleteValidA1CountsAsRegistered) {
    EXPECT_FALSE(Manager()->UsuarioPossuiCertificadoCadastrado());
    // The A3 row is stored without contents on purpose: an A3 counts as registered even so.
    Linhas({{"A3", "CARTAO", "01/01/2031", false}});
    EXPECT_TRUE(Manager()->UsuarioPossuiCertificadoCadastrado());
}

TEST_F(CertificadoManagerTest, ConstructorsRefuseAnEmptyFolderOrUser) {
    try {
        // A folder name made only of blanks is refused like an empty one. This message ends with a
        // space and the one for the user does not, so the two texts are not interchangeable.
        TCertificadoDigitalManager m(QStringLiteral("   "));
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), "Parâmetros inválidos para criação do \"TCertificadoDigitalManager\". ");
    }
    try {
        // The braces matter: with parentheses this line would declare a function and construct
        // nothing.
        TCertificadoDigitalManager m{std::shared_ptr<IUsuario>()};
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), "Parâmetros inválidos para criação do \"TCertificadoDigitalManager\".");
    }
}

TEST_F(CertificadoManagerTest, SharedCertificateIsReadOnceFromItsFolder) {
    QTemporaryDir pasta;
    for (const char *n : {"cert.pem", "cert_nokeys.pem", "server.key"}) {
        QFile f(pasta.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each file holds its own name, so a text loaded into the wrong field would show in the
        // checks below.
        f.write(QByteArray("conteudo de ") + n);
    }
    TCertificadoDigitalManager m(pasta.path()); // without the trailing delimiter
    EXPECT_TRUE(m.IsCertificadoKestrova());
    EXPECT_TRUE(m.UsuarioPossuiCertificadoCadastrado());
    EXPECT_EQ(m.DiretorioCertificadoKestrova(), pasta.path() + "/");
    const TCertificadoUsuario *c = m.GetCertificadoUsuario();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->FCert_Tipo, "A1");
    EXPECT_EQ(c->FCert_CertPem, "conteudo de cert.pem");
    EXPECT_EQ(c->FCert_CertNoKeysPem, "conteudo de cert_nokeys.pem");
    EXPECT_EQ(c->FCert_ServerKey, "conteudo de server.key");
    EXPECT_TRUE(c->FCert_Arquivo.isEmpty());
    // With the file gone a second read would raise, so getting the same pointer shows that the
    // loaded certificate is kept.
    QFile::remove(pasta.filePath("cert.pem"));
    EXPECT_EQ(m.GetCertificadoUsuario(), c); // not read again
}

TEST_F(CertificadoManagerTest, MissingSharedFileRaises) {
    QTemporaryDir pasta;
    // Construction does not look for the files; the error comes with the first request for the
    // certificate.
    TCertificadoDigitalManager m(pasta.path());
    EXPECT_THROW(m.GetCertificadoUsuario(), EZuvError);
}

TEST_F(CertificadoManagerTest, ConfigurationWithTheSharedCertificateShowsTheErrorAndOpensNothing) {
    // Records the dialogs while it is in scope, so the test can examine the message instead of
    // waiting for someone to close it.
    TRecordingDialogService::TScope dialogos;
    QTemporaryDir pasta;
    TCertificadoDigitalManager m(pasta.path());
    bool aberto = false;
    // The flag would turn true if the configuration were opened. The shared certificate is refused
    // before that point, and the empty folder shows that its files are not needed for the refusal.
    m.SetConfigurador([&](const QString &, const QString &, bool) { return aberto = true; });
    EXPECT_FALSE(m.ConfigurarCertificadoDigital(true));
    EXPECT_FALSE(aberto);
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(dialogos->Last().Text.startsWith("Você está utilizando o Certificado Kestrova."));
}

TEST_F(CertificadoManagerTest, SavedConfigurationReloadsTheCertificate) {
    Linhas({{"A1", "ANTIGO", "10/10/2030"}});
    auto m = Manager();
    // Loads the certificate into the manager first; without this, the later NOVO could come from a
    // first read and would not prove a reload.
    ASSERT_EQ(m->GetCertificadoUsuario()->FCert_Id, "ANTIGO");
    // The configuration receives the code as well as the login, and the fixture leaves the code
    // unset.
    usuario->SetCodigo("7");
    QString recebido;
    m->SetConfigurador([&](const QString &codigo, const QString &login, bool aviso) {
        recebido = codigo + "|" + login + "|" + (aviso ? "S" : "N");
        // Plays the part of the configuration screen: it changes the stored row and returns true,
        // meaning saved, which makes the manager read the certificate again.
        conn->ExecSQL("UPDATE DG_SENHA_ASSINATURA SET CERT_ID = 'NOVO' WHERE CODUSU = 7");
        return true;
    });
    EXPECT_TRUE(m->ConfigurarCertificadoDigital(true));
    EXPECT_EQ(recebido, "7|joao|S");
    EXPECT_EQ(m->GetCertificadoUsuario()->FCert_Id, "NOVO");
    // A configuration that is not saved gives false, and the certificate remains available.
    m->SetConfigurador([](const QString &, const QString &, bool) { return false; });
    EXPECT_FALSE(m->ConfigurarCertificadoDigital(false));
    EXPECT_EQ(m->GetCertificadoUsuario()->FCert_Id, "NOVO");
}

TEST_F(CertificadoManagerTest, RepresentativeUseIsLoggedNamingBothUsers) {
    auto rep = TUsuarioQUVA::Create();
    rep->SetLogin("@rep");
    rep->SetNome("REPRESENTANTE");
    // The check is relative to this count, so rows already in the log do not disturb it; exactly
    // one must be added.
    const qlonglong antes = conn->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB").toLongLong();
    TCertificadoDigitalManager::RegistrarUsoPorRepresentante(conn.get(), *rep, *usuario);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB").toLongLong(), antes + 1);
    const QString log = conn->ExecSQLScalar("SELECT FIRST 1 LOG FROM LOG_DB ORDER BY 1 DESC").toString();
    EXPECT_TRUE(log.contains("@rep")) << log.toStdString();
    EXPECT_TRUE(log.contains("joao")) << log.toStdString();
}

} // namespace

namespace {

// An expiry that is no date at all (written by hand or by another program) is simply not valid: it
// neither hides the user's other certificates nor stops the choice with a database error.
TEST_F(CertificadoManagerTest, AnExpiryThatIsNoDateIsPassedOverWithoutAnError) {
    const struct {
        const char *vencimento;
    } casos[] = {{"abc"}, {"31/02/2027"}, {"99/99/9999 99:99:99"}, {"amanhã"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.vencimento);
        conn->ExecSQL("DELETE FROM DG_SENHA_ASSINATURA");
        // The A3 carries the same unreadable expiry as the bad A1, which shows that an A3 is
        // usable whatever its expiry text says.
        Linhas({{"A1", "RUIM", c.vencimento}, {"A1", "BOM", "10/10/2030"}, {"A3", "CARTAO", c.vencimento}});
        EXPECT_EQ(Escolhido(), "BOM");
        EXPECT_TRUE(Manager()->UsuarioPossuiCertificadoCadastrado());
        // The rows are removed one at a time to walk down the order of choice: the valid A1, then
        // the A3, then nothing, since the A1 that remains has no readable date.
        conn->ExecSQL("DELETE FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'BOM'");
        EXPECT_EQ(Escolhido(), "CARTAO");
        EXPECT_TRUE(Manager()->UsuarioPossuiCertificadoCadastrado());
        conn->ExecSQL("DELETE FROM DG_SENHA_ASSINATURA WHERE CERT_ID = 'CARTAO'");
        EXPECT_EQ(Escolhido(), "<nenhum>");
        EXPECT_FALSE(Manager()->UsuarioPossuiCertificadoCadastrado());
    }
}

} // namespace
