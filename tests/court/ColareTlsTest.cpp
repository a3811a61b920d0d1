// TLS towards the court: a server the client must not trust is refused before anything is sent,
// and the court refuses a client without a certificate of its authority.
#include "ColareFixture.h"
#include "court/client/transport/ColareTransmissor.h"

namespace {

class ColareTlsTest : public ColareLoopbackTest {
protected:
    // The message of the refusal of a send to a stand-in with those options; the stand-in must
    // have recorded nothing, and must not have seen the user's certificate.
    QString Recusa(TOpcoesSimulado opcoes) {
        TColareSimulado outro(Pki(), opcoes);
        TDMColarePrincipal s(nullptr, Configuracao(outro.HostHttps()));
        s.SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
            std::make_unique<TCertificadoUsuario>(RegistroA1()), TUsuarioQUVA::Create()));
        s.TokenRepresentacaoSelecionada().Valor = "tok";
        QString mensagem;
        try {
            TColareTransmissor(&s).Enviar("LIC", "X", "1", "2024", "{}");
            ADD_FAILURE() << "the connection must be refused";
        } catch (const ETransporteColare &e) {
            mensagem = e.Message();
        }
        EXPECT_TRUE(outro.Pedidos().empty());
        EXPECT_EQ(outro.CertificadosRecebidos(), 0) << "the user's certificate reached a server the client refuses";
        return mensagem;
    }

    // A request with this client certificate (none: null) to the fixture's court.
    void EnviarCom(std::shared_ptr<const TCertificadoCliente> certificado) {
        auto pedido = TWebRequest::New();
        pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/1/2024"))
            .Method(TRESTRequestMethod::rmPOST)
            .CABundle(CaminhoCA())
            .Certificado(std::move(certificado));
        pedido->Body().Add("{}");
        pedido->Execute();
    }
};

TEST_F(ColareTlsTest, ServerOfAnotherAuthorityIsRefused) {
    const QString m = Recusa({TServidorSimulado::OutraCA, false});
    EXPECT_TRUE(m.contains(QStringLiteral("não é confiável"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("127.0.0.1"))) << m.toStdString();
}

TEST_F(ColareTlsTest, ServerWhoseNameIsNotTheHostIsRefused) {
    const QString m = Recusa({TServidorSimulado::OutroNome, false});
    EXPECT_TRUE(m.contains(QStringLiteral("não corresponde ao endereço \"127.0.0.1\""))) << m.toStdString();
}

TEST_F(ColareTlsTest, TheHostIsCheckedInsideTheHandshakeForNamesAndAddresses) {
    // The test authority's certificate for "outro.example", asked for by name and by address: the
    // handshake fails before the client's certificate goes out, with the same text as before.
    TColareSimulado outro(Pki(), {TServidorSimulado::OutroNome, false});
    const std::string porta = std::to_string(outro.PortaHttps());
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        auto pedido = TWebRequest::New();
        pedido->URL(QString::fromStdString("https://" + host + ":" + porta + "/recepcao/LIC/X/1/2024/schema"))
            .CABundle(CaminhoCA())
            .Certificado(sessao->CertificadoCliente());
        try {
            pedido->Execute();
            ADD_FAILURE() << "the connection must be refused";
        } catch (const ETransporteColare &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O certificado do servidor não corresponde ao endereço \"%1\"; a "
                                                  "conexão foi recusada.")
                                       .arg(QString::fromStdString(host)));
        }
    }
    EXPECT_EQ(outro.CertificadosRecebidos(), 0);
    EXPECT_TRUE(outro.Pedidos().empty());
    // The right server for both names gets the certificate (so the count above means something).
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        auto pedido = TWebRequest::New();
        pedido->URL(QString::fromStdString("https://" + host + ":" + std::to_string(colare->PortaHttps()) +
                                           "/recepcao/LIC/X/1/2024/schema"))
            .CABundle(CaminhoCA())
            .Certificado(sessao->CertificadoCliente());
        EXPECT_EQ(pedido->Execute()->StatusCode(), 200) << host;
    }
    EXPECT_EQ(colare->CertificadosRecebidos(), 2);
}

TEST_F(ColareTlsTest, ServerOfferingOnlyTls11IsRefused) {
    const QString m = Recusa({TServidorSimulado::Valido, true});
    EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível estabelecer a conexão segura (TLS 1.2)")))
        << m.toStdString();
}

// The court's own request offers TLS 1.2 and nothing newer; the layouts' REST profile takes what the
// stack negotiates, so the same server is reached through it.
TEST_F(ColareTlsTest, ServerOfferingOnlyTls13IsRefusedByTheCourtRequestButNotByTheRestProfile) {
    TOpcoesSimulado opcoes;
    opcoes.SomenteTls13 = true;
    const QString m = Recusa(opcoes);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível estabelecer a conexão segura (TLS 1.2)")))
        << m.toStdString();

    TColareSimulado tls13(Pki(), opcoes);
    TRESTClient cliente;
    TRESTRequest pedido;
    TRESTResponse resposta;
    TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    pedido.Resource = QString::fromStdString("https://" + tls13.HostHttps() + "/recepcao/LIC/X/1/2024/schema");
    pedido.Execute();
    EXPECT_EQ(resposta.StatusCode, 200);
    EXPECT_EQ(tls13.Pedidos().size(), 1u);
}

TEST_F(ColareTlsTest, TheSystemStoreDoesNotTrustTheTestAuthority) {
    auto pedido = TWebRequest::New();
    pedido->URL(QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/arquivo/upload"))
        .Method(TRESTRequestMethod::rmGET)
        .Certificado(sessao->CertificadoCliente());
    EXPECT_THROW(pedido->Execute(), ETransporteColare);
    ASSERT_TRUE(pedido->Response());
    EXPECT_EQ(pedido->Response()->StatusCode(), 0);
    EXPECT_TRUE(colare->Pedidos().empty());
}

TEST_F(ColareTlsTest, TheCourtRefusesAClientWithoutACertificateOfItsAuthority) {
    EXPECT_THROW(EnviarCom(nullptr), ETransporteColare);
    const TParCertificado &estranho = Pki().ClienteOutraCA;
    EXPECT_THROW(
        EnviarCom(TCertificadoCliente::Pem(Bytes(estranho.CertificadoPem), Bytes(estranho.ChavePem))),
        ETransporteColare);
    EXPECT_TRUE(colare->Pedidos().empty());
    // The test certificate itself gets through.
    EXPECT_NO_THROW(EnviarCom(sessao->CertificadoCliente()));
    EXPECT_EQ(colare->Pedidos().size(), 1u);
}

TEST_F(ColareTlsTest, APkcs12CertificateWithItsEncipheredPasswordIsPresented) {
    const TParCertificado par = Pki().NovoCliente("Usuario PFX");
    TCertificadoUsuario registro;
    registro.FCert_Tipo = "A1";
    registro.FCert_Arquivo = Bytes(TPkiTeste::Pkcs12(par, "s3nh@"));
    TEvCriptografa crip(TEvCriptografa::DefaultKey());
    crip.SetText("s3nh@");
    registro.FCert_Senha = crip.CriptoBin();
    EnviarCom(TCertificadoCliente::DoRegistro(registro, sessao->Crip()));
    EXPECT_EQ(Unico().SujeitoCertificado, "CN=Usuario PFX,O=Prefeitura Teste");

    // A wrong password is a clear error that names no secret.
    crip.SetText("errada");
    registro.FCert_Senha = crip.CriptoBin();
    try {
        EnviarCom(TCertificadoCliente::DoRegistro(registro, sessao->Crip()));
        FAIL();
    } catch (const ETransporteColare &e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("O certificado digital do usuário não pôde ser usado")))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains("errada"));
        EXPECT_FALSE(e.Message().contains("s3nh@"));
    }
}

TEST_F(ColareTlsTest, CertificateMaterialFromTheStoredRecord) {
    // A key stored enciphered that cannot be deciphered, and records without material.
    TCertificadoUsuario danificado = RegistroA1();
    danificado.FCert_ServerKey = "AAAAlixo";
    try {
        TCertificadoCliente::DoRegistro(danificado, sessao->Crip());
        FAIL();
    } catch (const ETransporteColare &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Não foi possível decifrar a chave privada do certificado digital."));
    }
    TCertificadoUsuario vazio;
    vazio.FCert_Tipo = "A1";
    EXPECT_THROW(TCertificadoCliente::DoRegistro(vazio, sessao->Crip()), ETransporteColare);

    // Rows stored in clear still work, with the key taken from the certificate text when no
    // separate key is stored.
    TCertificadoUsuario claro;
    claro.FCert_Tipo = "A1";
    claro.FCert_CertPem = Bytes(Pki().Cliente.CertificadoPem + Pki().Cliente.ChavePem);
    EnviarCom(TCertificadoCliente::DoRegistro(claro, sessao->Crip()));
    EXPECT_EQ(Unico().SujeitoCertificado, Pki().Cliente.Sujeito);

    // The certificate without keys may repeat the leaf with other line ends and carry the chain.
    QByteArray semChaves = Bytes(Pki().Cliente.CertificadoPem + Pki().CaPem);
    semChaves.replace("\n", "\r\n");
    claro.FCert_CertNoKeysPem = semChaves;
    colare->Limpar();
    EnviarCom(TCertificadoCliente::DoRegistro(claro, sessao->Crip()));
    EXPECT_EQ(Unico().SujeitoCertificado, Pki().Cliente.Sujeito);
}

} // namespace
