// The demo court's certificates kept in a folder: made when missing, kept while they serve, made
// anew as a whole when a file is lost or damaged, a key is not its certificate's or the set nears
// its end; keys readable by the owner only.
#include "colare-simulado/PkiDemo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

TOpcoesPki Cliente() {
    TOpcoesPki o;
    o.ClienteNome = "PREFEITURA TESTE:11222333000181";
    o.ClienteCnpj = "11222333000181";
    return o;
}

class PkiDemoTest : public ::testing::Test {
public:
    std::string Pasta() const { return dir.filePath(QStringLiteral("colare")).toStdString(); }
    QString Arquivo(const char *nome) const {
        return dir.filePath(QStringLiteral("colare/") + QLatin1String(nome));
    }
    TPkiDemo Garantir(bool &criada) const { return TPkiDemo::Garantir(Pasta(), Cliente(), &criada); }

    QTemporaryDir dir;
};

TEST_F(PkiDemoTest, AMissingSetIsMadeWithPrivateKeysAndKeptWhileItServes) {
    EXPECT_FALSE(TPkiDemo::Carregar(Pasta()));
    bool criada = false;
    const TPkiDemo primeira = Garantir(criada);
    EXPECT_TRUE(criada);
    EXPECT_NE(primeira.Cliente.Sujeito.find("CN=PREFEITURA TESTE:11222333000181"), std::string::npos);
    for (const char *chave : {"servidor.key", "cliente.key"}) {
        const auto perms = std::filesystem::status(Arquivo(chave).toStdString()).permissions();
        EXPECT_EQ(perms, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << chave;
    }
    const TPkiDemo segunda = Garantir(criada);
    EXPECT_FALSE(criada);
    EXPECT_EQ(segunda.CaPem, primeira.CaPem);
    EXPECT_EQ(segunda.Servidor.ChavePem, primeira.Servidor.ChavePem);
    EXPECT_EQ(segunda.Cliente.CertificadoPem, primeira.Cliente.CertificadoPem);
    EXPECT_EQ(segunda.Cliente.Sujeito, primeira.Cliente.Sujeito);
}

TEST_F(PkiDemoTest, ASetThatNoLongerServesIsMadeAnewAsAWhole) {
    const auto gravar = [](const QString &caminho, const std::string &conteudo) {
        TPkiTeste::Gravar(caminho.toStdString(), conteudo);
    };
    const struct {
        const char *caso;
        std::function<void(const PkiDemoTest &, const TPkiDemo &)> estragar;
    } casos[] = {
        {"client certificate lost",
         [](const PkiDemoTest &t, const TPkiDemo &) { QFile::remove(t.Arquivo("cliente.pem")); }},
        {"server key damaged",
         [&](const PkiDemoTest &t, const TPkiDemo &) {
             gravar(t.Arquivo("servidor.key"), "-----BEGIN PRIVATE KEY-----\nxx\n");
         }},
        {"client key of another pair",
         [&](const PkiDemoTest &t, const TPkiDemo &p) {
             gravar(t.Arquivo("cliente.key"), p.Servidor.ChavePem);
         }},
        {"server certificate of another authority",
         [&](const PkiDemoTest &t, const TPkiDemo &) {
             const TPkiTeste outra;
             gravar(t.Arquivo("servidor.pem"), outra.Servidor.CertificadoPem);
             gravar(t.Arquivo("servidor.key"), outra.Servidor.ChavePem);
         }},
        {"set near its end",
         [&](const PkiDemoTest &t, const TPkiDemo &) {
             TOpcoesPki curta = Cliente();
             curta.ValidadeSegundos = 3600; // an hour left: less than the margin
             const TPkiTeste p(curta);
             gravar(t.Arquivo("ca.pem"), p.CaPem);
             gravar(t.Arquivo("servidor.pem"), p.Servidor.CertificadoPem);
             gravar(t.Arquivo("servidor.key"), p.Servidor.ChavePem);
             gravar(t.Arquivo("cliente.pem"), p.Cliente.CertificadoPem);
             gravar(t.Arquivo("cliente.key"), p.Cliente.ChavePem);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        bool criada = false;
        const TPkiDemo antes = Garantir(criada);
        c.estragar(*this, antes);
        EXPECT_FALSE(TPkiDemo::Carregar(Pasta()));
        const TPkiDemo depois = Garantir(criada);
        EXPECT_TRUE(criada);
        EXPECT_NE(depois.CaPem, antes.CaPem);
        EXPECT_NE(depois.Cliente.CertificadoPem, antes.Cliente.CertificadoPem);
        ASSERT_TRUE(TPkiDemo::Carregar(Pasta()));
        EXPECT_EQ(TPkiDemo::Carregar(Pasta())->Servidor.CertificadoPem, depois.Servidor.CertificadoPem);
    }
}

} // namespace
