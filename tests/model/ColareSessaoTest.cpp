// Per-user settings of the court client and its small session models.
#include "model/ColareSessao.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the per-user settings and the small session models. The settings folders are made under
// the current directory, so the fixture moves the process into a temporary folder before each test
// and back afterwards. Constructing the settings object creates its folders, Salvar writes
// colare.ini there and Carregar reads it. The last case only copies and creates models, without
// any folder.
class ConfiguracaoColareTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        anterior = QDir::currentPath();
        QDir::setCurrent(tmp.path());
    }
    // Runs before the members are destroyed, so the process has left the folder when QTemporaryDir
    // removes it; some systems refuse to delete the current directory.
    void TearDown() override { QDir::setCurrent(anterior); }
    QTemporaryDir tmp;
    QString anterior;
};

TEST_F(ConfiguracaoColareTest, CreatesFoldersAndStartsWithDefaults) {
    TConfiguracaoUsuarioColare c("@representante");
    // Canonical paths resolve links, so a temporary folder reached through a link still compares
    // equal.
    const QString raiz = QDir(tmp.path()).canonicalPath();
    EXPECT_EQ(QDir(c.GetPastaColare()).canonicalPath(), raiz + "/Colare");
    EXPECT_TRUE(c.GetPastaColare().endsWith('/'));
    EXPECT_EQ(QDir(c.GetPastaUsuario()).canonicalPath(), raiz + "/Colare/@representante");
    EXPECT_TRUE(c.GetPastaUsuario().endsWith('/'));
    EXPECT_TRUE(QDir(c.GetPastaUsuario()).exists());
    EXPECT_TRUE(c.OpenSSLDetectarAutomaticamente);
    EXPECT_TRUE(c.OpenSSLCaminhoInstalacao.isEmpty());
    EXPECT_FALSE(QFile::exists(c.CaminhoArquivo())) << "creation reads and writes no file";
}

TEST_F(ConfiguracaoColareTest, EveryLoginIsOneFolderOfItsOwnDirectlyUnderColare) {
    const QString raiz = QDir(tmp.path()).canonicalPath();
    // The list mixes names that would climb out, name Colare itself or hold separators. "a/b" and
    // "a%2Fb" belong together: escaping the slash but not the percent sign would give both the
    // same folder.
    const char *logins[] = {"../fora", "..", ".", "a/b", "a%2Fb", "x\\y", "joao", "@rep"};
    QStringList pastas;
    for (const char *login : logins) {
        SCOPED_TRACE(login);
        TConfiguracaoUsuarioColare c(QString::fromUtf8(login));
        const QFileInfo pasta(QDir(c.GetPastaUsuario()).canonicalPath());
        EXPECT_TRUE(pasta.isDir());
        // For a QFileInfo, absolutePath is the parent folder, so this demands exactly one level
        // below Colare.
        EXPECT_EQ(pasta.absolutePath(), raiz + "/Colare");
        EXPECT_FALSE(pastas.contains(pasta.fileName())) << "two logins share a folder";
        pastas << pasta.fileName();
    }
    // The plain logins keep their names; nothing was created beside "Colare".
    EXPECT_TRUE(pastas.contains("joao"));
    EXPECT_TRUE(pastas.contains("@rep"));
    EXPECT_EQ(QDir(raiz).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Colare"});
    pastas.sort();
    // Equality with the collected names also shows that no login left a second folder behind.
    EXPECT_EQ(QDir(raiz + "/Colare").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), pastas);
}

TEST_F(ConfiguracaoColareTest, SavesAndLoadsSectionOpenSSL) {
    TConfiguracaoUsuarioColare c("joao");
    c.OpenSSLDetectarAutomaticamente = false;
    c.OpenSSLCaminhoInstalacao = "/opt/openssl/bin";
    c.Salvar();
    // Joining the strings works because the folder path ends with a slash. Reading the file
    // directly pins its section, keys and "N", which a round trip through the class alone
    // wouldn't.
    TIniFile ini(c.GetPastaUsuario() + "colare.ini");
    EXPECT_EQ(ini.ReadString("OpenSSL", "DetectarAutomaticamente", ""), "N");
    EXPECT_EQ(ini.ReadString("OpenSSL", "CaminhoInstalacao", ""), "/opt/openssl/bin");

    TConfiguracaoUsuarioColare outra("joao");
    // Needed because construction reads no file; until this call the second object holds the
    // defaults.
    outra.Carregar();
    EXPECT_FALSE(outra.OpenSSLDetectarAutomaticamente);
    EXPECT_EQ(outra.OpenSSLCaminhoInstalacao, "/opt/openssl/bin");

    // Only "S" is true; a missing key means "S".
    const struct {
        const char *valor;
        bool esperado;
    } casos[] = {{"S", true}, {"s", true}, {"N", false}, {"1", false}, {nullptr, true}};
    // The same object is loaded in every round. The absent key follows "1", which left false, so
    // the true expected there must come from the default and not from an earlier load.
    for (const auto &cs : casos) {
        SCOPED_TRACE(cs.valor ? cs.valor : "(absent)");
        if (cs.valor)
            ini.WriteString("OpenSSL", "DetectarAutomaticamente", cs.valor);
        else
            ini.DeleteKey("OpenSSL", "DetectarAutomaticamente");
        outra.Carregar();
        EXPECT_EQ(outra.OpenSSLDetectarAutomaticamente, cs.esperado);
    }
}

TEST_F(ConfiguracaoColareTest, FolderThatCannotBeCreatedRaises) {
    QFile bloqueio(QDir(tmp.path()).filePath("Colare"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloqueio.close();
    // The constructor itself raises, before any call to Carregar or Salvar.
    EXPECT_THROW(TConfiguracaoUsuarioColare("joao"), EZuvError);
}

TEST(ColareSessaoModelosTest, RepresentationCopyAndTokenDefaults) {
    TRepresentacao r;
    r.Codigo = 1;
    r.Representacao = "Gestor";
    r.UnidadeId = 22;
    r.Unidade = "PREFEITURA";
    r.Tipo = "T";
    r.Poder = "Executivo";
    r.MunicipioId = 5208707;
    r.Municipio = "GOIANIA";
    r.DataInicioRepresentacao = "2025-01-01";
    r.DataFimRepresentacao = "2028-12-31";
    TRepresentacao copia(&r);
    EXPECT_EQ(copia.Codigo, 1);
    EXPECT_EQ(copia.UnidadeId, 22);
    EXPECT_EQ(copia.Unidade, "PREFEITURA");
    EXPECT_EQ(copia.Poder, "Executivo");
    EXPECT_EQ(copia.MunicipioId, 5208707);
    EXPECT_EQ(copia.DataFimRepresentacao, "2028-12-31");
    // A null source is allowed and gives a cleared object instead of an error.
    TRepresentacao vazia(nullptr);
    EXPECT_EQ(vazia.Codigo, 0);
    EXPECT_TRUE(vazia.Representacao.isEmpty());

    TColareToken t;
    EXPECT_TRUE(t.Valor.isEmpty());
    // A new token starts at -1, so a check against 0 wouldn't recognise one that hasn't been
    // filled.
    EXPECT_EQ(t.IdUnidadeGestora, -1);
}

} // namespace
