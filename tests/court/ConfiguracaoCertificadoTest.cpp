// The certificate configuration: an "A1" file read in memory and saved as one row with its secrets
// enciphered under the installation key, the manual import, "A3", the numbered validation, a wrong
// password, and a failed write never told as success.
#include "colare-simulado/PkiTeste.h"
#include "court/client/certificates/ConverteCertificadoDigital.h"
#include "court/client/certificates/DMConfiguracaoCertificadoDigital.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSenha = QStringLiteral("minha senha \"secreta\"");

QByteArray DerDoPem(const std::string &pem) {
    QByteArray b = QByteArray::fromStdString(pem);
    b.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
    return QByteArray::fromBase64(b.simplified().replace(' ', ""));
}

// Delegates to the real repository; the writes can be made to fail.
class TRepositorioFalho : public ICertificadoUsuarioRepositorio {
public:
    explicit TRepositorioFalho(std::shared_ptr<ICertificadoUsuarioRepositorio> real)
        : m_real(std::move(real)) {}
    void ListarCertificados(const QString &l, std::unique_ptr<TListaCertificadosUsuario> &lista,
                            const QString &v) override {
        m_real->ListarCertificados(l, lista, v);
    }
    void ListarCertificadosDataSet(const QString &l, TClientDataSet &d, const QString &v) override {
        m_real->ListarCertificadosDataSet(l, d, v);
    }
    void ListarUsuariosComCertificado(TClientDataSet &d, const std::shared_ptr<IGridConfig> &g) override {
        m_real->ListarUsuariosComCertificado(d, g);
    }
    void InserirCertificado(const TCertificadoUsuario &, std::shared_ptr<IRespostaMetodo> &r) override {
        r = TRespostaMetodo::New();
        r->Erro(
            QStringLiteral("Erro ao gravar certificado do usuário. O seguinte erro ocorreu:\ndisco cheio"));
    }
    void AtualizarCertificado(const QString &, const QString &, const QString &, const TCertificadoUsuario &,
                              std::shared_ptr<IRespostaMetodo> &r) override {
        InserirCertificado({}, r);
    }

private:
    std::shared_ptr<ICertificadoUsuarioRepositorio> m_real;
};

class ConfiguracaoCertificadoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pki = new TPkiTeste;
        par = new TParCertificado(pki->NovoCliente("PREFEITURA DE TESTE:12345678000195", "11222333000181"));
    }
    static void TearDownTestSuite() {
        delete par;
        delete pki;
    }

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        anterior = QDir::currentPath();
        QDir::setCurrent(tmp.path());
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        TSqlScript::Run(
            *conn,
            QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');\n"
                           "INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, BLOQUEADO) VALUES (1, 7, 'joao', "
                           "'JOAO', 'F');"),
            QStringLiteral("fixture"));
        pfx = tmp.filePath("certificado de teste.pfx");
        TPkiTeste::Gravar(pfx.toStdString(), TPkiTeste::Pkcs12(*par, kSenha.toStdString()));
        QDir(tmp.path()).mkdir("openssl");
        segredos = std::make_unique<TCifraSegredos>(tmp.filePath("chaves/colare.key"));
        real = TQUVARepositorioFactory::CertificadoUsuarioRepositorio(conn.get());
        NovoDM(real);
    }
    void TearDown() override {
        dm.reset();
        conn.reset();
        QDir::setCurrent(anterior);
    }

    void NovoDM(std::shared_ptr<ICertificadoUsuarioRepositorio> repo) {
        dm = std::make_unique<TDMConfiguracaoCertificadoDigital>(
            nullptr, std::move(repo), std::function<QDateTime()>(), segredos.get());
        dm->SetProgresso(std::make_shared<TProgressoHandler>(
            nullptr, [this](const QString &s) { status = s; }, nullptr,
            [this](const QString &s) { log << s; }, [this](bool a) { confirmar = a; }));
        auto p = dm->Parametros();
        p->Add(QStringLiteral("ParamCodigoUsuario"), QStringLiteral("7"));
        p->Add(QStringLiteral("ParamLoginUsuario"), QStringLiteral("joao"));
        p->Add(QStringLiteral("ParamTipoCertificado"), 0);
        p->Add(QStringLiteral("ParamTipoGeracaoArquivos"), 0);
        p->Add(QStringLiteral("ParamDetectarInstalacaoOpenSSL"), false);
        p->Add(QStringLiteral("ParamCertificadoPfx"), pfx);
        p->Add(QStringLiteral("ParamSenhaCertificado"), kSenha);
        p->Add(QStringLiteral("ParamInstalacaoOpenSSL"), tmp.filePath("openssl") + "/");
    }

    std::shared_ptr<IRespostaMetodo> Salvar() {
        dm->CarregarCertificadoUsuario(QStringLiteral("joao"));
        return dm->SalvarConfiguracao();
    }

    int Linhas() { return conn->ExecSQLScalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA").toInt(); }
    QVariant Coluna(const char *c) {
        return conn->ExecSQLScalar(
            QStringLiteral("SELECT %1 FROM DG_SENHA_ASSINATURA").arg(QLatin1String(c)));
    }

    // Files of keys or certificates anywhere under the test's folder.
    QStringList ArquivosDeChave() {
        QStringList r;
        QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(".pem") || (f.endsWith(".key") && !f.endsWith("colare.key")))
                r << f;
        }
        return r;
    }

    static TPkiTeste *pki;
    static TParCertificado *par;
    QTemporaryDir tmp;
    QString anterior, pfx, status;
    QStringList log;
    bool confirmar = false;
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TCifraSegredos> segredos;
    std::shared_ptr<ICertificadoUsuarioRepositorio> real;
    std::unique_ptr<TDMConfiguracaoCertificadoDigital> dm;
};
TPkiTeste *ConfiguracaoCertificadoTest::pki = nullptr;
TParCertificado *ConfiguracaoCertificadoTest::par = nullptr;

TEST_F(ConfiguracaoCertificadoTest, AutomaticA1IsSavedAsOneRowWithItsSecretsEnciphered) {
    auto r = Salvar();
    ASSERT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
    EXPECT_EQ(r->GetMensagem(), "Registro gravado com sucesso.");
    EXPECT_EQ(status, "Configuração do certificado finalizada com sucesso");
    EXPECT_TRUE(confirmar);
    ASSERT_EQ(Linhas(), 1);

    const QString sha1 =
        QString::fromLatin1(
            QCryptographicHash::hash(DerDoPem(par->CertificadoPem), QCryptographicHash::Sha1).toHex())
            .toUpper();
    EXPECT_EQ(Coluna("CERT_ID").toString(), sha1);
    EXPECT_EQ(Coluna("CERT_TIPO").toString(), "A1");
    EXPECT_EQ(Coluna("CODUSU").toInt(), 7);
    EXPECT_EQ(Coluna("CERT_CNPJ").toString(), "11222333000181"); // the SAN wins over the name
    EXPECT_EQ(Coluna("CERT_RAZAOSOCIAL").toString(), "PREFEITURA DE TESTE");
    EXPECT_EQ(Coluna("CERT_CERTIFICADORA").toString(), "ZUVGO Autoridade de Teste");
    // The test certificate is valid for a day from now.
    const QDateTime venc =
        QDateTime::fromString(Coluna("CERT_VENCIMENTO").toString(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    ASSERT_TRUE(venc.isValid()) << Coluna("CERT_VENCIMENTO").toString().toStdString();
    EXPECT_LT(std::abs(venc.secsTo(QDateTime::currentDateTime().addDays(1))), 300);

    const QString senha = Coluna("CERT_SENHA").toString();
    EXPECT_NE(senha, kSenha);
    EXPECT_EQ(segredos->Decifrar(senha), kSenha);
    EXPECT_FALSE(segredos->FormaAntiga(senha));
    EXPECT_EQ(QFile::permissions(segredos->ArquivoChave()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ReadUser |
                                                                QFileDevice::WriteUser);

    const QByteArray certPem = Coluna("CERT_CERTPEM").toByteArray();
    const QByteArray chave = Coluna("CERT_SERVERKEY").toByteArray();
    EXPECT_FALSE(certPem.contains("BEGIN"));
    EXPECT_FALSE(chave.contains("BEGIN"));
    const QString certClaro = segredos->Decifrar(QString::fromLatin1(certPem));
    EXPECT_TRUE(certClaro.contains("-----BEGIN CERTIFICATE-----"));
    EXPECT_TRUE(certClaro.contains("-----BEGIN PRIVATE KEY-----"));
    EXPECT_TRUE(segredos->Decifrar(QString::fromLatin1(chave)).startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_EQ(Coluna("CERT_CERTNOKEYSPEM").toByteArray(), QByteArray::fromStdString(par->CertificadoPem));
    QFile f(pfx);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(Coluna("CERT_ARQUIVO").toByteArray(), f.readAll());
    EXPECT_EQ(Coluna("CERT_ASSINAR").toString(), "N");

    EXPECT_TRUE(ArquivosDeChave().isEmpty()) << ArquivosDeChave().join(", ").toStdString();
}

TEST_F(ConfiguracaoCertificadoTest, ASecondSaveRewritesTheRowChosenAtLoading) {
    ASSERT_TRUE(Salvar()->Sucesso());
    conn->ExecSQL("UPDATE DG_SENHA_ASSINATURA SET CERT_ASSINAR = 'S', LIBTOTEMPENHO = 4");
    auto r = Salvar();
    EXPECT_EQ(r->GetMensagem(), "Registro alterado com sucesso.");
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Coluna("CERT_ASSINAR").toString(), "S"); // the permissions of the row are kept
    EXPECT_EQ(Coluna("LIBTOTEMPENHO").toInt(), 4);
}

TEST_F(ConfiguracaoCertificadoTest, WrongPasswordFailsAtOnceAndWritesNothing) {
    dm->Parametros()->Add(QStringLiteral("ParamSenhaCertificado"), QStringLiteral("outra senha"));
    auto r = Salvar();
    EXPECT_FALSE(r->Sucesso());
    EXPECT_EQ(r->GetMensagem(), "CertPem não foi encontrado.");
    EXPECT_EQ(Linhas(), 0);
    EXPECT_NE(status, "Configuração do certificado finalizada com sucesso");
    EXPECT_TRUE(confirmar);
    EXPECT_FALSE(log.contains("PFX convertido para CertPem com sucesso"));
}

TEST_F(ConfiguracaoCertificadoTest, ValidationFailuresAreNumberedOnePerLine) {
    auto p = dm->Parametros();
    p->Add(QStringLiteral("ParamCertificadoPfx"), QStringLiteral("  "));
    p->Add(QStringLiteral("ParamSenhaCertificado"), QString());
    auto r = Salvar();
    EXPECT_EQ(
        r->GetMensagem(),
        "1 - Arquivo PFX do certificado não pode ser vazio.\n2 - Senha do certificado não pode ser vazia.");
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ConfiguracaoCertificadoTest, ValidationOfTheOtherFields) {
    const struct {
        int geracao;
        bool detectar;
        const char *openssl, *pem;
        const char *mensagem;
    } casos[] = {
        {0, true, "", nullptr,
         "1 - Não foi possível localizar a instalação do OpenSSL. Por favor informe manualmente."},
        {0, false, "", nullptr, "1 - Instalação do OpenSLL não pode ser vazia."},
        {0, false, "/nao/existe/", nullptr,
         "1 - Não foi possível localizar o diretório de instalação do OpenSSL. Verifique se o diretório "
         "existe e as "
         "permissões de acesso."},
        {1, false, "", "",
         "1 - Arquivo \"cert.pem\" não pde ser vazio.\n2 - Arquivo \"cert_nokeys.pem\" não pde ser vazio.\n"
         "3 - Arquivo \"server.key\" não pode ser vazio."},
        {1, false, "", "/nao/existe.pem",
         "1 - Não foi possível localizar o arquivo \"cert.pem\" informado. Verifique se o arquivo existe e "
         "as "
         "permissões de acesso.\n2 - Não foi possível localizar o arquivo \"cert_nokeys.pem\" informado. "
         "Verifique "
         "se o arquivo existe e as permissões de acesso.\n3 - Não foi possível localizar o arquivo "
         "\"server.key\" "
         "informado. Verifique se o arquivo existe e as permissões de acesso."},
    };
    for (const auto &c : casos) {
        auto p = dm->Parametros();
        p->Add(QStringLiteral("ParamInstalacaoOpenSSL"), QString::fromUtf8(c.openssl));
        for (const char *n : {"ParamArquivoCertPem", "ParamArquivoCertNoKeysPem", "ParamArquivoServerKey"})
            p->Add(QString::fromLatin1(n), QString::fromUtf8(c.pem ? c.pem : ""));
        EXPECT_EQ(dm->ValidarCampos(0, c.geracao, c.detectar)->GetMensagem(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_TRUE(dm->ValidarCampos(1, 0, true)->Sucesso()); // A3 needs nothing
}

TEST_F(ConfiguracaoCertificadoTest, ManualImportReadsTheThreeFilesAndEnciphersTheKeys) {
    const QString certKey = tmp.filePath("m/cert.pem"), semChave = tmp.filePath("m/cert_nokeys.pem"),
                  chave = tmp.filePath("m/server.key");
    QDir(tmp.path()).mkdir("m");
    TPkiTeste::Gravar(certKey.toStdString(), par->CertificadoPem + par->ChavePem);
    TPkiTeste::Gravar(semChave.toStdString(), par->CertificadoPem);
    TPkiTeste::Gravar(chave.toStdString(), par->ChavePem);
    auto p = dm->Parametros();
    p->Add(QStringLiteral("ParamTipoGeracaoArquivos"), 1);
    p->Add(QStringLiteral("ParamArquivoCertPem"), certKey);
    p->Add(QStringLiteral("ParamArquivoCertNoKeysPem"), semChave);
    p->Add(QStringLiteral("ParamArquivoServerKey"), chave);
    ASSERT_TRUE(Salvar()->Sucesso());
    EXPECT_EQ(segredos->Decifrar(QString::fromLatin1(Coluna("CERT_SERVERKEY").toByteArray())),
              QString::fromStdString(par->ChavePem));
    EXPECT_EQ(segredos->Decifrar(QString::fromLatin1(Coluna("CERT_CERTPEM").toByteArray())),
              QString::fromStdString(par->CertificadoPem + par->ChavePem));
    EXPECT_EQ(Coluna("CERT_CERTNOKEYSPEM").toByteArray(), QByteArray::fromStdString(par->CertificadoPem));
    EXPECT_TRUE(log.contains("Importando ServerKey"));
}

TEST_F(ConfiguracaoCertificadoTest, A3StoresItsKindAndADateTimeIdentifier) {
    dm->Parametros()->Add(QStringLiteral("ParamTipoCertificado"), 1);
    ASSERT_TRUE(Salvar()->Sucesso());
    const QString id = Coluna("CERT_ID").toString();
    EXPECT_EQ(id.size(), 17);
    EXPECT_TRUE(QRegularExpression("^\\d{17}$").match(id).hasMatch());
    EXPECT_EQ(Coluna("CERT_TIPO").toString(), "A3");
    EXPECT_TRUE(Coluna("CERT_ARQUIVO").isNull() || Coluna("CERT_ARQUIVO").toByteArray().isEmpty());
    EXPECT_EQ(Coluna("EMPENHO").toString(), "N");
}

TEST_F(ConfiguracaoCertificadoTest, AFailedWriteIsNotReportedAsDone) {
    NovoDM(std::make_shared<TRepositorioFalho>(real));
    auto r = Salvar();
    EXPECT_FALSE(r->Sucesso());
    EXPECT_TRUE(r->GetMensagem().startsWith("Erro ao gravar certificado do usuário."));
    EXPECT_NE(status, "Configuração do certificado finalizada com sucesso");
    EXPECT_FALSE(log.contains("Configuração do certificado finalizada com sucesso"));
    EXPECT_TRUE(confirmar);
}

// The row a save rewrites is the one loading chose: an expired "A1" is none, so the save adds a row
// beside it; an "A3" (whatever its expiry) is chosen, so the save rewrites it as the new "A1".
TEST_F(ConfiguracaoCertificadoTest, AnExpiredA1IsLeftBesideTheNewRowAndAnA3IsRewritten) {
    const struct {
        const char *tipo, *vencimento, *tipoCarregado, *mensagem;
        int linhas;
    } casos[] = {
        {"A1", "01/01/2020", "NE", "Registro gravado com sucesso.", 2},
        {"A3", "", "A3", "Registro alterado com sucesso.", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        conn->ExecSQL("DELETE FROM DG_SENHA_ASSINATURA");
        conn->ExecSQL(QStringLiteral("INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, "
                                     "CERT_VENCIMENTO) VALUES (1, 7, '%1', 'ANTIGO', '%2')")
                          .arg(QLatin1String(c.tipo), QLatin1String(c.vencimento)));
        dm->CarregarCertificadoUsuario(QStringLiteral("joao"));
        EXPECT_EQ(dm->Parametros()->AsString("ParamTipoCertificadoValue"), c.tipoCarregado);
        auto r = dm->SalvarConfiguracao();
        ASSERT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
        EXPECT_EQ(r->GetMensagem(), c.mensagem);
        EXPECT_EQ(Linhas(), c.linhas);
        EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA WHERE CERT_TIPO = 'A1' AND "
                                      "CERT_ID <> 'ANTIGO'")
                      .toInt(),
                  1);
    }
}

TEST_F(ConfiguracaoCertificadoTest, LoadingTellsWhatIsConfigured) {
    auto p = dm->Parametros();
    dm->CarregarCertificadoUsuario(QStringLiteral("joao"));
    for (const char *n : {"ParamTipoCertificadoValue", "ParamCertPfxValue", "ParamCertPemValue",
                          "ParamCertNoKeysPemValue", "ParamServerKeyValue"})
        EXPECT_EQ(p->AsString(QString::fromLatin1(n)), "NE") << n;
    ASSERT_TRUE(dm->SalvarConfiguracao()->Sucesso());
    EXPECT_TRUE(dm->CarregarCertificadoUsuario(QStringLiteral("joao"))->Sucesso());
    EXPECT_EQ(p->AsString("ParamTipoCertificadoValue"), "A1");
    for (const char *n :
         {"ParamCertPfxValue", "ParamCertPemValue", "ParamCertNoKeysPemValue", "ParamServerKeyValue"})
        EXPECT_EQ(p->AsString(QString::fromLatin1(n)), "OK") << n;
}

// The progress of a save, as the user reads it: each step's status and its log lines, each pair of
// lines closed by an empty one, for the automatic conversion and for the manual import.
TEST_F(ConfiguracaoCertificadoTest, TheProgressOfASaveNamesEachStepInOrder) {
    std::vector<QString> estados;
    // A save releases its handler at the end: each save gets its own, as the window gives it.
    auto acompanhar = [&] {
        dm->SetProgresso(std::make_shared<TProgressoHandler>(
            nullptr, [&](const QString &s) { estados.push_back(s); }, nullptr,
            [this](const QString &s) { log << s; }, [this](bool a) { confirmar = a; }));
    };
    acompanhar();
    ASSERT_TRUE(Salvar()->Sucesso());
    EXPECT_EQ(estados, (std::vector<QString>{"Efetuando as validações dos campos...",
                                             "Iniciando conversão do certificado...",
                                             "Importanto arquivos gerados", "Iniciando gravação do certificado",
                                             "Configuração do certificado finalizada com sucesso"}));
    EXPECT_EQ(log, (QStringList{"Campos validados com sucesso",
                                "",
                                "Convertendo PFX para CertPem",
                                "PFX convertido para CertPem com sucesso",
                                "",
                                "Convertendo PFX para KeyPem",
                                "PFX convertido para KeyPem com sucesso",
                                "",
                                "Convertendo PFX para CertNoKeysPem",
                                "PFX convertido para CertNoKeysPem com sucesso",
                                "",
                                "Convertendo PFX para ServerKey",
                                "PFX convertido para ServerKey com sucesso!",
                                "",
                                "Importando CertPem",
                                "CertPem importado com sucesso",
                                "",
                                "Importando CertNoKeysPem",
                                "CertNoKeysPem importado com sucesso",
                                "",
                                "Importando ServerKey",
                                "ServerKey importado com sucesso",
                                "",
                                "Configuração do certificado finalizada com sucesso",
                                ""}));

    QDir(tmp.path()).mkdir("m");
    const QString certKey = tmp.filePath("m/cert.pem"), semChave = tmp.filePath("m/cert_nokeys.pem"),
                  chave = tmp.filePath("m/server.key");
    TPkiTeste::Gravar(certKey.toStdString(), par->CertificadoPem + par->ChavePem);
    TPkiTeste::Gravar(semChave.toStdString(), par->CertificadoPem);
    TPkiTeste::Gravar(chave.toStdString(), par->ChavePem);
    auto p = dm->Parametros();
    p->Add(QStringLiteral("ParamTipoGeracaoArquivos"), 1);
    p->Add(QStringLiteral("ParamArquivoCertPem"), certKey);
    p->Add(QStringLiteral("ParamArquivoCertNoKeysPem"), semChave);
    p->Add(QStringLiteral("ParamArquivoServerKey"), chave);
    estados.clear();
    log.clear();
    acompanhar();
    ASSERT_TRUE(Salvar()->Sucesso());
    EXPECT_EQ(estados, (std::vector<QString>{"Efetuando as validações dos campos...", "Importanto arquivos PEMs",
                                             "Iniciando gravação do certificado",
                                             "Configuração do certificado finalizada com sucesso"}));
    EXPECT_EQ(log, (QStringList{"Campos validados com sucesso", "", "Importando CertPem",
                                "CertPem importado com sucesso", "", "Importando CertNoKeysPem",
                                "CertNoKeysPem importado com sucesso", "", "Importando ServerKey",
                                "ServerKey importado com sucesso", "",
                                "Configuração do certificado finalizada com sucesso", ""}));
}

// An "A3" saved over the user's "A1" row keeps nothing of the file certificate: no PFX bytes, no key
// texts, no password; the permissions become "N" again.
TEST_F(ConfiguracaoCertificadoTest, AnA3SavedOverAnA1RowLeavesNoFileKeyOrPassword) {
    ASSERT_TRUE(Salvar()->Sucesso());
    conn->ExecSQL("UPDATE DG_SENHA_ASSINATURA SET CERT_ASSINAR = 'S', EMPENHO = 'S'");
    dm->Parametros()->Add(QStringLiteral("ParamTipoCertificado"), 1);
    auto r = Salvar();
    ASSERT_TRUE(r->Sucesso()) << r->GetMensagem().toStdString();
    EXPECT_EQ(r->GetMensagem(), "Registro alterado com sucesso.");
    ASSERT_EQ(Linhas(), 1);
    EXPECT_EQ(Coluna("CERT_TIPO").toString(), "A3");
    for (const char *c : {"CERT_ARQUIVO", "CERT_CERTPEM", "CERT_CERTNOKEYSPEM", "CERT_SERVERKEY"})
        EXPECT_TRUE(Coluna(c).toByteArray().isEmpty()) << c;
    for (const char *c : {"CERT_SENHA", "CERT_VENCIMENTO", "CERT_CERTIFICADORA", "CERT_SERIAL",
                          "CERT_RAZAOSOCIAL", "CERT_CNPJ"})
        EXPECT_TRUE(Coluna(c).toString().isEmpty()) << c;
    for (const char *c : {"CERT_ASSINAR", "EMPENHO", "LIQUIDACAO", "ORDEMPG", "CANCELADOCS"})
        EXPECT_EQ(Coluna(c).toString(), "N") << c;
}

// A wrong password with the manual import: the file cannot be read, so nothing is written.
TEST_F(ConfiguracaoCertificadoTest, AWrongPasswordWithTheManualImportWritesNothing) {
    QDir(tmp.path()).mkdir("m");
    auto p = dm->Parametros();
    p->Add(QStringLiteral("ParamTipoGeracaoArquivos"), 1);
    for (const char *n : {"ParamArquivoCertPem", "ParamArquivoCertNoKeysPem", "ParamArquivoServerKey"}) {
        const QString f = tmp.filePath(QStringLiteral("m/") + QString::fromLatin1(n));
        TPkiTeste::Gravar(f.toStdString(), par->CertificadoPem);
        p->Add(QString::fromLatin1(n), f);
    }
    p->Add(QStringLiteral("ParamSenhaCertificado"), QStringLiteral("outra senha"));
    auto r = Salvar();
    EXPECT_FALSE(r->Sucesso());
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(confirmar);
    EXPECT_NE(status, "Configuração do certificado finalizada com sucesso");
}

TEST(ConverteCertificadoDigitalTest, CnpjFromTheNameWithoutSanAndWrongPasswordGivesNothing) {
    TPkiTeste pki;
    const TParCertificado par = pki.NovoCliente("EMPRESA LTDA:12345678000195");
    const QByteArray pfx = QByteArray::fromStdString(TPkiTeste::Pkcs12(par, "s"));
    auto conv = TConverteCertificadoDigital::DosBytes(pfx, QStringLiteral("s"));
    const TDadosCertificado d = conv.LerDados();
    EXPECT_EQ(d.CNPJ, "12345678000195");
    EXPECT_EQ(d.RazaoSocial, "EMPRESA LTDA");
    auto errado = TConverteCertificadoDigital::DosBytes(pfx, QStringLiteral("x"));
    EXPECT_FALSE(errado.ToCertPem());
    EXPECT_FALSE(errado.ToKeyPem());
    EXPECT_FALSE(errado.ToCertNoKeysPem());
    EXPECT_FALSE(errado.ToServerKey());
    EXPECT_THROW(errado.LerDados(), EZuvError);
    // The key PEM is encrypted with the file's password and the server key is the same key in clear.
    ASSERT_TRUE(conv.ToKeyPem());
    EXPECT_TRUE(conv.KeyPem().startsWith("-----BEGIN ENCRYPTED PRIVATE KEY-----"));
    ASSERT_TRUE(conv.ToServerKey());
    EXPECT_EQ(conv.ServerKey(), QByteArray::fromStdString(par.ChavePem));
    conv.ExluirArquivosGerados();
    EXPECT_TRUE(conv.ServerKey().isEmpty());
}

} // namespace
