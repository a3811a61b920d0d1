// The demo's court as `./run.sh demo` sets it up: zuv_dbtool registers the demo court's client
// certificate for the demo user, and the stand-in main program serves the demo court on loopback and
// points the demo quva.ini at it. A court session read from that quva.ini logs the demo user in with
// the registered certificate and sends the demo's procurements, each under an id of its own.
#include "tools/quva-principal/DemoColare.h"
#include "LayoutFixture.h"
#include "colare-simulado/PkiDemo.h"
#include "court/client/transport/ServicoAutenticacaoColare.h"
#include "court/layouts/DMLicitacaoFase1.h"
#include "court/layouts/DMLicitacaoFase2.h"
#include "model/Repositorios.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"
#include "tools/quva-principal/DemoIni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray LerArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DemoColareTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        demo_testes::CopiaDemo(pasta.path());
        conn = Abrir(2026);
    }

    std::unique_ptr<TFDConnection> Abrir(int ano) const {
        auto c = std::make_unique<TFDConnection>();
        c->Params().Database =
            QDir(pasta.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano));
        c->Open();
        return c;
    }
    QString Colare(const QString &arquivo) const {
        return QDir(pasta.path()).filePath(QStringLiteral("colare/") + arquivo);
    }
    // The demo user's "A1" rows: how many, and the certificate of the last.
    static std::pair<int, QByteArray> Registro(TFDConnection &c) {
        const QString onde =
            QStringLiteral(" FROM DG_SENHA_ASSINATURA WHERE DB = 1 AND CODUSU = 1 AND CERT_TIPO = 'A1'");
        return {c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*)") + onde).toInt(),
                c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 CERT_CERTNOKEYSPEM") + onde).toByteArray()};
    }

    QTemporaryDir pasta;
    std::unique_ptr<TFDConnection> conn;
};

TEST_F(DemoColareTest,
       TheDemoUserLogsInAtTheDemoCourtWithItsRegisteredCertificateAndSendsUnderIdsOfTheirOwn) {
    TColareDemo tribunal(pasta.path());
    const TArquivosDemo arquivos = EscreverArquivosDemo(pasta.path());
    tribunal.EscreverConfiguracao(arquivos.QuvaIni);

    // Every court address at the loopback stand-in, its authority trusted.
    const TColareConfiguracao cfg = TColareConfiguracao::Carregar(arquivos.QuvaIni);
    const QString https = QStringLiteral("127.0.0.1:%1").arg(tribunal.Colare().PortaHttps());
    for (const QString &host :
         {cfg.HostEnvioOficial, cfg.HostEnvioTeste, cfg.HostPassaporteOficial, cfg.HostPassaporteTeste})
        EXPECT_EQ(host, https);
    EXPECT_EQ(cfg.HostWebService,
              QStringLiteral("http://") + QString::fromStdString(tribunal.Colare().HostHttp()));
    EXPECT_EQ(cfg.CABundle, Colare(QStringLiteral("ca.pem")));
    EXPECT_EQ(cfg.ArquivoChaveCertificados,
              QDir(pasta.path()).filePath(QStringLiteral("colare-certificados.key")));

    // The court window's start-up chain: the user's registered certificate, representations, token.
    auto usuario = TUsuarioQUVA::Create();
    TQUVARepositorioFactory::UsuarioRepositorio(conn.get())
        ->CarregarPorLogin(QStringLiteral("demo"), usuario.get());
    TDMColarePrincipal sessao(nullptr, cfg, conn.get());
    sessao.SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
        usuario, TQUVARepositorioFactory::CertificadoUsuarioRepositorio(conn.get())));
    ASSERT_TRUE(sessao.CertificadoManager()->UsuarioPossuiCertificadoCadastrado());
    const TCertificadoUsuario *certificado = sessao.CertificadoManager()->GetCertificadoUsuario();
    ASSERT_NE(certificado, nullptr);
    std::unique_ptr<TRepresentacoesUsuario> lista;
    sessao.ServicoAutenticacaoColare()->GetRepresentacoesUsuario(*certificado, lista);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Representacoes.size(), 1u);
    EXPECT_EQ(lista->Nome, "PREFEITURA MUNICIPAL DE VILA SERENA");
    EXPECT_EQ(lista->Representacoes[0]->Unidade, "PREFEITURA MUNICIPAL DE VILA SERENA");
    // the representation's period in the court's form, which the representation windows read
    for (const QString &data :
         {lista->Representacoes[0]->DataInicioRepresentacao, lista->Representacoes[0]->DataFimRepresentacao})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(data).hasMatch())
            << data.toStdString();
    EXPECT_FALSE(lista->Representacoes[0]->Municipio.isEmpty());
    sessao.SetRepresentacaoSelecionada(lista->Representacoes[0].get());
    sessao.ServicoAutenticacaoColare()->GetTokenRepresentacao(*certificado, lista->Representacoes[0]->Codigo,
                                                              sessao.TokenRepresentacaoSelecionada());
    EXPECT_FALSE(sessao.TokenRepresentacaoSelecionada().Valor.isEmpty());
    EXPECT_GT(sessao.TokenRepresentacaoSelecionada().IdUnidadeGestora, 0);
    const auto pedidos = tribunal.Colare().Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    for (const auto &p : pedidos)
        EXPECT_NE(p.SujeitoCertificado.find("CN=PREFEITURA MUNICIPAL DE VILA SERENA:"), std::string::npos)
            << p.SujeitoCertificado;

    // Two first sends of the demo's biddings: the court numbers them, the database keeps each id.
    TRecordingDialogService::TScope dialogos;
    TContextoLayoutColare contexto;
    contexto.Conexao = conn.get();
    contexto.DB = 1;
    contexto.Sessao = &sessao;
    contexto.Usuario = usuario;
    contexto.JanelaErros = std::make_shared<TJanelaErrosGravada>();
    contexto.Homologador = std::make_shared<THomologadorGravado>();
    std::vector<TErroRegistrado> erros;
    auto enviar = [&](auto &dm, int numlic) {
        dm.SetAddLog(
            [&](const QString &t, const QString &m, const QString &d, const QString &s, const QString &a) {
                erros.push_back({t, m, d, s, a});
            });
        dm.ListarRegistrosEnvio("12", "2026");
        ASSERT_TRUE(dm.qryVisualizaEnvio.Locate(QStringLiteral("NUMLIC"), numlic)) << numlic;
        dm.qryVisualizaEnvio.Edit();
        dm.qryVisualizaEnvio.FieldByName(QStringLiteral("ENVIAR")).SetAsString(QStringLiteral("S"));
        dm.qryVisualizaEnvio.Post();
        dm.TransmitirJSON("12", "2026");
    };
    TDMLicitacaoFase1 fase1(nullptr, contexto);
    enviar(fase1, 120);
    TDMLicitacaoFase2 fase2(nullptr, contexto);
    enviar(fase2, 121);
    for (const auto &e : erros)
        ADD_FAILURE() << e.Msg.toStdString() << " / " << e.Detalhe.toStdString();
    auto codtce = [&](int numlic) {
        return conn
            ->ExecSQLScalar(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = :N"),
                            {{QStringLiteral("N"), numlic}})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(codtce(120), "1");
    EXPECT_EQ(codtce(121), "2");
}

TEST_F(DemoColareTest, AKeptDemoGetsItsCourtCertificatesAnewWhenTheyAreGoneAndKeepsThemOtherwise) {
    const QByteArray primeiro = LerArquivo(Colare(QStringLiteral("cliente.pem")));
    ASSERT_FALSE(primeiro.isEmpty());
    EXPECT_EQ(Registro(*conn), std::make_pair(1, primeiro));
    // The keys are the owner's alone.
    for (const QString &chave : {QStringLiteral("cliente.key"), QStringLiteral("servidor.key")})
        EXPECT_EQ(QFile::permissions(Colare(chave)) & 0x0FFF &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  0)
            << chave.toStdString();
    conn.reset();

    // Run again on the kept databases: nothing changes.
    BuildDemoDatabases(TDatabaseBuilder(), pasta.path());
    EXPECT_EQ(LerArquivo(Colare(QStringLiteral("cliente.pem"))), primeiro);
    EXPECT_EQ(Registro(*Abrir(2026)), std::make_pair(1, primeiro));

    // The court's folder lost: a new set, and each kept database's user holds its client certificate.
    ASSERT_TRUE(QDir(QDir(pasta.path()).filePath(QStringLiteral("colare"))).removeRecursively());
    BuildDemoDatabases(TDatabaseBuilder(), pasta.path());
    const QByteArray novo = LerArquivo(Colare(QStringLiteral("cliente.pem")));
    ASSERT_FALSE(novo.isEmpty());
    EXPECT_NE(novo, primeiro);
    EXPECT_EQ(Registro(*Abrir(2026)), std::make_pair(1, novo));
    EXPECT_EQ(Registro(*Abrir(2025)), std::make_pair(1, novo));
}

} // namespace
