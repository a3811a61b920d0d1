// The transport against servers that misbehave: authorities outside the configured bundle, expired
// certificates, huge and deeply nested replies, plain http where https is due, redirects elsewhere,
// and certificate files of the older PKCS#12 encryptions.
#include "ColareFixture.h"
#include "colare-simulado/Pem.h"
#include "court/client/certificates/ConverteCertificadoDigital.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/client/transport/RestCliente.h"
#include "court/client/transport/ServicoAutenticacaoColare.h"
#include "foundation/utils/CifraSegredos.h"

#include <QElapsedTimer>
#include <QFile>
#include <openssl/err.h>
#include <openssl/provider.h>

namespace {

using namespace pem;

class TransporteLimitesTest : public ColareLoopbackTest {
protected:
    void TearDown() override {
        TTransporteHttp::DefinirLojaSistema(QString(), QString(), false);
        ColareLoopbackTest::TearDown();
    }

    // A GET of the path on that host with the fixture's client certificate.
    std::shared_ptr<TWebRequest> Pedido(const std::string &hostHttps, const QString &caminho,
                                        const QString &ca) {
        auto p = TWebRequest::New();
        p->URL(QString::fromStdString("https://" + hostHttps) + caminho)
            .Method(TRESTRequestMethod::rmGET)
            .CABundle(ca)
            .Certificado(sessao->CertificadoCliente());
        return p;
    }

    static QString Falha(const std::function<void()> &f) {
        try {
            f();
        } catch (const EZuvError &e) {
            return e.Message();
        }
        ADD_FAILURE() << "an error was expected";
        return {};
    }
};

// A folder of authorities as OpenSSL looks them up: "<subject hash>.0".
void PastaDeAutoridades(const QString &pasta, const std::string &caPem) {
    TPtr<X509> ca = LerCertificado(caPem);
    ASSERT_TRUE(ca);
    char nome[32];
    std::snprintf(nome, sizeof nome, "%08lx.0", X509_NAME_hash_ex(X509_get_subject_name(ca.get()), nullptr,
                                                                    nullptr, nullptr));
    TPkiTeste::Gravar(QDir(pasta).filePath(QString::fromLatin1(nome)).toStdString(), caPem);
}

TEST_F(TransporteLimitesTest, ABundleOfTheSettingsIsTheOnlyTrust) {
    // A server of a second authority that the machine's store trusts.
    const TPkiTeste outra;
    TColareSimulado servidor(outra.Servidor, Pki().CaPem);
    const QString loja = tmp.filePath("loja");
    ASSERT_TRUE(QDir().mkpath(loja));
    PastaDeAutoridades(loja, outra.CaPem);
    TTransporteHttp::DefinirLojaSistema(QString(), loja);

    // Without a bundle the machine's store decides: the server is let through.
    EXPECT_EQ(Pedido(servidor.HostHttps(), "/recepcao/LIC/X/1/2024/schema", QString())->Execute()->StatusCode(),
              200);
    ASSERT_EQ(servidor.Pedidos().size(), 1u);

    // With the bundle of the first authority, the machine's store adds nothing, for every profile.
    const QString m = Falha([&] { Pedido(servidor.HostHttps(), "/recepcao/LIC/X/1/2024/schema", CaminhoCA())->Execute(); });
    EXPECT_TRUE(m.contains(QStringLiteral("não é confiável"))) << m.toStdString();
    TDMColarePrincipal s(nullptr, Configuracao(servidor.HostHttps()));
    s.SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
        std::make_unique<TCertificadoUsuario>(RegistroA1()), TUsuarioQUVA::Create()));
    s.TokenRepresentacaoSelecionada().Valor = "tok";
    EXPECT_THROW(TColareTransmissor(&s).Enviar("LIC", "X", "1", "2024", "{}"), ETransporteColare);
    TRESTClient cliente;
    cliente.CABundle = CaminhoCA();
    TRESTRequest pedido;
    TRESTResponse resposta;
    pedido.Client = &cliente;
    pedido.Response = &resposta;
    pedido.Resource = QString::fromStdString("https://" + servidor.HostHttps() + "/recepcao/LIC/X/1/2024/schema");
    EXPECT_THROW(pedido.Execute(), ETransporteColare);
    std::unique_ptr<TRepresentacoesUsuario> reps;
    EXPECT_THROW(TServicoAutenticacaoColare(s).GetRepresentacoesUsuario(RegistroA1(), reps), ETransporteColare);
    EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST_F(TransporteLimitesTest, AnExpiredServerCertificateIsNamedSo) {
    TOpcoesPki opcoes;
    opcoes.ValidadeSegundos = -60; // ended a minute ago
    const TPkiTeste vencida(opcoes);
    TColareSimulado servidor(vencida.Servidor, Pki().CaPem);
    const QString ca = tmp.filePath("vencida.pem");
    TPkiTeste::Gravar(ca.toStdString(), vencida.CaPem);
    const QString m = Falha([&] { Pedido(servidor.HostHttps(), "/recepcao/LIC/X/1/2024/schema", ca)->Execute(); });
    EXPECT_EQ(m, QStringLiteral("O certificado do servidor \"127.0.0.1\" está vencido; a conexão foi recusada."));
    EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(TransporteLimitesTest, AHugeReplyIsCutAtTheLimitOfTheSettings) {
    TRespostaColare enorme = TRespostaColare::Json(200, "");
    enorme.BytesGerados = std::uint64_t(1) << 30;
    colare->Programar("GET", ".*/schema", enorme);
    TColareConfiguracao c = Configuracao(colare->HostHttps());
    c.LimiteRespostaMB = 4;
    TDMColarePrincipal s(nullptr, c);
    s.SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
        std::make_unique<TCertificadoUsuario>(RegistroA1()), TUsuarioQUVA::Create()));
    const QString m = Falha([&] { TColareTransmissor(&s).ConsultarSchemaVigente("LIC", "X", "1", "2024"); });
    EXPECT_EQ(m, QStringLiteral("A resposta do servidor \"127.0.0.1\" passou do limite de 4 MB; a "
                                "transferência foi interrompida."));
    // The client stopped reading soon after the limit (the socket buffers hold a few MB more).
    EXPECT_LT(colare->BytesServidos(), std::uint64_t(64) << 20);

    // A body that announces its size beyond the limit is refused before it is read.
    colare->Programar("GET", ".*/schema", TRespostaColare::Json(200, std::string(5 << 20, ' ')));
    EXPECT_TRUE(Falha([&] { TColareTransmissor(&s).ConsultarSchemaVigente("LIC", "X", "1", "2024"); })
                    .contains(QStringLiteral("passou do limite de 4 MB")));
}

TEST_F(TransporteLimitesTest, APeerThatTricklesIsCutWithinTheLowSpeedTimeOfTheSettings) {
    // One byte a second of a 600-byte body: under the rule's 100 bytes a second.
    TRespostaColare gota = TRespostaColare::Json(200, std::string(600, ' '));
    gota.GotejoMs = 1000;
    colare->Programar("GET", ".*/schema", gota);
    TColareConfiguracao c = Configuracao(colare->HostHttps());
    c.TempoVelocidadeMinimaSeg = 2;
    const auto sessaoLenta = NovaSessao(c);
    TDMColarePrincipal &s = *sessaoLenta;
    QElapsedTimer relogio;
    relogio.start();
    const QString m = Falha([&] { TColareTransmissor(&s).ConsultarSchemaVigente("LIC", "X", "1", "2024"); });
    // About 2 s; far from the 600 s the body would take, with room for a loaded machine.
    EXPECT_LT(relogio.elapsed(), 30000);
    EXPECT_EQ(m, QStringLiteral("A transferência com o servidor \"127.0.0.1\" ficou abaixo de 100 bytes por segundo "
                                "durante 2 segundos e foi interrompida."));
    // The REST components of the layouts follow the same settings.
    TRESTClient cliente;
    TRESTRequest pedido;
    TRESTResponse resposta;
    TDMColarePrincipal *antes = std::exchange(DMColarePrincipal, &s);
    TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    DMColarePrincipal = antes;
    EXPECT_EQ(cliente.VelocidadeMinima, 100);
    EXPECT_EQ(cliente.TempoVelocidadeMinimaSeg, 2);
}

TEST_F(TransporteLimitesTest, TheTimeOutIsTheLongestWaitForDataNotALimitOnTheWholeExchange) {
    // A time-out of 1.5 s; the low-speed rule kept out of the way (30 s).
    const struct {
        const char *caso;
        int atrasoMs, gotejoMs;
        const char *corpo;
        bool responde;
    } casos[] = {
        // Eight bytes 400 ms apart: about 3 s in all, never 1.5 s without a byte.
        {"a reply that keeps coming", 0, 400, "{\"a\":1}\n", true},
        // 3 s of silence before the reply.
        {"a silent server", 3000, 0, "{}", false},
        // Silence shorter than the time-out, then the reply at once.
        {"a server that thinks a while", 800, 0, "{}", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TRespostaColare r = TRespostaColare::Json(200, c.corpo);
        r.AtrasoMs = c.atrasoMs;
        r.GotejoMs = c.gotejoMs;
        colare->Programar("GET", ".*/schema", r);
        auto p = Pedido(colare->HostHttps(), "/recepcao/LIC/X/1/2024/schema", CaminhoCA());
        p->SetTempoLimiteMs(1500);
        p->VelocidadeMinima(100, 30);
        if (c.responde) {
            const auto resposta = p->Execute();
            EXPECT_EQ(resposta->StatusCode(), 200);
            EXPECT_EQ(resposta->Content(), QString::fromLatin1(c.corpo));
        } else {
            QElapsedTimer relogio;
            relogio.start();
            EXPECT_EQ(Falha([&] { p->Execute(); }),
                      QStringLiteral("O servidor \"127.0.0.1\" não respondeu no tempo limite."));
            EXPECT_LT(relogio.elapsed(), 2900);
        }
    }
}

// No byte moves while the court works on a request: with the default settings the low-speed rule
// must not give up before the time-out does, whichever road the request takes.
TEST(TransporteLimitesPadraoTest, ByDefaultACourtThatWorksAWhileBeforeItAnswersIsWaitedForUpToTheTimeOut) {
    const long tempoLimiteMs = TWebRequest::kTempoLimiteMs;
    EXPECT_EQ(tempoLimiteMs, 300000);
    const TColareConfiguracao semAjuste;
    TColareConfiguracao zerada;
    zerada.TempoVelocidadeMinimaSeg = 0; // "the default"
    const struct {
        const char *onde;
        long segundos;
    } casos[] = {
        {"settings", semAjuste.TempoVelocidadeMinima()},
        {"settings left at 0", zerada.TempoVelocidadeMinima()},
        {"exchange", THttpPedido().TempoSemDadosSeg},
        {"REST client", TRESTClient().TempoVelocidadeMinimaSeg},
    };
    for (const auto &c : casos)
        EXPECT_GE(c.segundos * 1000, tempoLimiteMs) << c.onde;
}

TEST_F(TransporteLimitesTest, ADeeplyNestedReplyIsAClearErrorNotACrash) {
    // About 200 KB of nested arrays, from the reception service and from the login service.
    const std::string aninhado = std::string(100000, '[') + std::string(100000, ']');
    colare->Programar("POST", "/recepcao/.*", TRespostaColare::Json(200, aninhado));
    colare->Programar("GET", ".*/representacoes", TRespostaColare::Json(200, aninhado));
    sessao->TokenRepresentacaoSelecionada().Valor = "tok";
    const QString esperado = QStringLiteral("O texto recebido tem mais de 64 níveis de listas ou objetos "
                                            "aninhados e não foi lido.");
    // A 200 reply that cannot be read: the court took the send.
    const QString envio = Falha([&] { TColareUtils::EnviarJSON("LIC", "X", "1", "2024", "{}", sessao.get()); });
    EXPECT_TRUE(envio.startsWith(esperado)) << envio.toStdString();
    EXPECT_TRUE(envio.contains(QStringLiteral("pode já ter recebido o registro"))) << envio.toStdString();
    std::unique_ptr<TRepresentacoesUsuario> reps;
    EXPECT_EQ(Falha([&] { TServicoAutenticacaoColare(*sessao).GetRepresentacoesUsuario(RegistroA1(), reps); }),
              esperado);
}

TEST_F(TransporteLimitesTest, PlainHttpWhereHttpsIsDueFailsAtOnce) {
    // An http address: refused before any connection.
    auto http = TWebRequest::New();
    http->URL(QString::fromStdString("http://" + colare->HostHttp() + "/api/rest/colareService/1/enviosNaoHomologados"));
    EXPECT_EQ(Falha([&] { http->Execute(); }),
              QStringLiteral("Endereço recusado: \"http://%1/api/rest/colareService/1/enviosNaoHomologados\": "
                             "o endereço precisa ser HTTPS.")
                  .arg(QString::fromStdString(colare->HostHttp())));
    EXPECT_TRUE(colare->Pedidos().empty());

    // An https address whose server speaks plain http: the handshake fails, well before the total
    // time limit.
    QElapsedTimer relogio;
    relogio.start();
    const QString m = Falha([&] {
        Pedido(colare->HostHttp(), "/api/rest/colareService/1/enviosNaoHomologados", CaminhoCA())->Execute();
    });
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_EQ(m, QStringLiteral("O servidor \"127.0.0.1\" respondeu sem conexão segura: o endereço precisa ser "
                                "HTTPS e o servidor não atende HTTPS nele."));

    // The web service the settings name as plain http still answers.
    TRESTClient cliente;
    cliente.PermiteHttp = true;
    cliente.BaseURL = QString::fromStdString("http://" + colare->HostHttp());
    TRESTRequest pedido;
    TRESTResponse resposta;
    pedido.Client = &cliente;
    pedido.Response = &resposta;
    pedido.Resource = QStringLiteral("/api/rest/colareService/1/enviosNaoHomologados");
    pedido.Execute();
    EXPECT_EQ(resposta.StatusCode, 200);
}

TEST_F(TransporteLimitesTest, AHostSettingWithPlainHttpIsRefusedAndHttpsIsTakenAsWritten) {
    const QString https = QString::fromStdString("https://" + colare->HostHttps());
    const QString http = QString::fromStdString("http://" + colare->HostHttps());
    for (const QString &host : {http, https}) {
        SCOPED_TRACE(host.toStdString());
        colare->Limpar();
        TColareConfiguracao c = Configuracao(colare->HostHttps());
        c.HostEnvioOficial = c.HostPassaporteOficial = host;
        const auto sessaoHost = NovaSessao(c);
        TDMColarePrincipal &s = *sessaoHost;
        s.TokenRepresentacaoSelecionada().Valor = "tok";
        std::unique_ptr<TRepresentacoesUsuario> reps;
        if (host == https) {
            EXPECT_EQ(TColareTransmissor(&s).Enviar("LIC", "X", "1", "2024", "{}")->StatusCode(), 200);
            TServicoAutenticacaoColare(s).GetRepresentacoesUsuario(RegistroA1(), reps);
            EXPECT_EQ(colare->Pedidos().size(), 2u);
            continue;
        }
        const QString envio = Falha([&] { TColareTransmissor(&s).Enviar("LIC", "X", "1", "2024", "{}"); });
        EXPECT_EQ(envio, QStringLiteral("Endereço recusado: \"%1/recepcao/LIC/X/1/2024\": o endereço precisa ser HTTPS.")
                             .arg(host));
        const QString login = Falha([&] { TServicoAutenticacaoColare(s).GetRepresentacoesUsuario(RegistroA1(), reps); });
        EXPECT_TRUE(login.endsWith(QStringLiteral("o endereço precisa ser HTTPS."))) << login.toStdString();
        EXPECT_TRUE(colare->Pedidos().empty());
    }
}

TEST_F(TransporteLimitesTest, RedirectsThatWouldCarryTheCertificateElsewhereAreRefused) {
    const std::string porta = std::to_string(colare->PortaHttps());
    TColareSimulado outro(Pki());
    // The same server answers as "localhost" (its certificate names both).
    struct TCaso {
        std::string Local;
        const char *Motivo; // null: followed
    } casos[] = {
        {"https://127.0.0.1:" + porta + "/recepcao/LIC/X/1/2024/schema", nullptr},
        {"/recepcao/LIC/X/1/2024/schema", nullptr},
        {"https://localhost:" + porta + "/recepcao/LIC/X/1/2024/schema",
         "o certificado digital não é apresentado a outro servidor"},
        {"http://" + colare->HostHttp() + "/api/rest/colareService/1/enviosNaoHomologados",
         "de HTTPS para um endereço sem HTTPS"},
        // The same host on another port is another server.
        {"https://127.0.0.1:" + std::to_string(outro.PortaHttps()) + "/recepcao/LIC/X/1/2024/schema",
         "o certificado digital não é apresentado a outro servidor"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Local);
        colare->Limpar();
        colare->Programar("GET", ".*/inicio", TRespostaColare::Redirecionar(c.Local));
        TRESTClient cliente;
        cliente.CABundle = CaminhoCA();
        cliente.HandleRedirects = true;
        cliente.PermiteHttp = true; // even so, never from https down to http
        cliente.CertificadoCliente = sessao->CertificadoCliente();
        TRESTRequest pedido;
        TRESTResponse resposta;
        pedido.Client = &cliente;
        pedido.Response = &resposta;
        pedido.Resource = QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/1/2024/inicio");
        if (!c.Motivo) {
            pedido.Execute();
            EXPECT_EQ(resposta.StatusCode, 200);
            EXPECT_EQ(colare->Pedidos().size(), 2u);
            continue;
        }
        const QString m = Falha([&] { pedido.Execute(); });
        EXPECT_EQ(m, QStringLiteral("O servidor \"127.0.0.1\" redirecionou o pedido para \"%1\"; o "
                                    "redirecionamento foi recusado (%2).")
                         .arg(QString::fromStdString(c.Local), QString::fromUtf8(c.Motivo)));
        EXPECT_EQ(colare->Pedidos().size(), 1u);
    }
    EXPECT_TRUE(outro.Pedidos().empty());
    EXPECT_EQ(outro.CertificadosRecebidos(), 0);
}

TEST_F(TransporteLimitesTest, RepliesThatAreNotFollowedOrNotReadAreNamedForWhatTheyAre) {
    // A redirect where none is followed: the message says so, and where to.
    colare->Programar("GET", ".*/schema", TRespostaColare::Redirecionar("https://outro.example/recepcao", 302));
    EXPECT_EQ(Falha([&] { TColareTransmissor(sessao.get()).ConsultarSchemaVigente("LIC", "X", "1", "2024"); }),
              QStringLiteral("O servidor respondeu com o código HTTP 302 (Found): um redirecionamento para "
                             "\"https://outro.example/recepcao\", que não foi seguido."));
    // A header past what the client takes: the reply is refused as malformed, not "out of memory".
    TRespostaColare enorme = TRespostaColare::Json(200, "{}");
    enorme.CabecalhoBytes = 300000;
    colare->Programar("GET", ".*/schema", enorme);
    EXPECT_EQ(Falha([&] { TColareTransmissor(sessao.get()).ConsultarSchemaVigente("LIC", "X", "1", "2024"); }),
              QStringLiteral("A resposta do servidor \"127.0.0.1\" foi recusada por estar malformada (um cabeçalho "
                             "grande demais)."));
}

// The pair as a PKCS#12 file of the older kind: certificates under RC2-40, the key under 3DES.
std::string Pkcs12Antigo(const TParCertificado &par, const std::string &senha) {
    OSSL_LIB_CTX *ctx = OSSL_LIB_CTX_new();
    OSSL_PROVIDER *padrao = OSSL_PROVIDER_load(ctx, "default");
    OSSL_PROVIDER *legado = OSSL_PROVIDER_load(ctx, "legacy");
    EXPECT_TRUE(padrao && legado) << "the legacy provider of OpenSSL is needed to make the file";
    TPtr<X509> cert = LerCertificado(par.CertificadoPem);
    TPtr<EVP_PKEY> chave = LerChave(par.ChavePem);
    TPtr<PKCS12> p12(PKCS12_create_ex(senha.c_str(), "antigo", chave.get(), cert.get(), nullptr,
                                      NID_pbe_WithSHA1And3_Key_TripleDES_CBC, NID_pbe_WithSHA1And40BitRC2_CBC,
                                      0, 0, 0, ctx, nullptr));
    EXPECT_TRUE(p12);
    std::string r;
    if (p12) {
        TPtr<BIO> bio(BIO_new(BIO_s_mem()));
        i2d_PKCS12_bio(bio.get(), p12.get());
        r = TextoBio(bio.get());
    }
    p12.reset();
    OSSL_PROVIDER_unload(legado);
    OSSL_PROVIDER_unload(padrao);
    OSSL_LIB_CTX_free(ctx);
    return r;
}

TEST_F(TransporteLimitesTest, AnRc2Pkcs12FileWithTheRightPasswordIsAccepted) {
    const TParCertificado par = Pki().NovoCliente("Usuario RC2");
    const QByteArray pfx = Bytes(Pkcs12Antigo(par, "antiga"));
    ASSERT_FALSE(pfx.isEmpty());
    {
        // The file is of the older kind indeed: OpenSSL's default providers cannot open it.
        BIO *bio = BIO_new_mem_buf(pfx.constData(), static_cast<int>(pfx.size()));
        PKCS12 *p12 = d2i_PKCS12_bio(bio, nullptr);
        EVP_PKEY *k = nullptr;
        X509 *c = nullptr;
        EXPECT_NE(PKCS12_parse(p12, "antiga", &k, &c, nullptr), 1);
        EVP_PKEY_free(k);
        X509_free(c);
        PKCS12_free(p12);
        BIO_free(bio);
        ERR_clear_error();
    }

    // Read by the certificate configuration...
    const TConverteCertificadoDigital conv = TConverteCertificadoDigital::DosBytes(pfx, "antiga");
    EXPECT_TRUE(conv.Valido());
    EXPECT_EQ(conv.LerDados().RazaoSocial, QStringLiteral("Usuario RC2"));
    EXPECT_FALSE(TConverteCertificadoDigital::DosBytes(pfx, "outra").Valido());
    EXPECT_EQ(TConverteCertificadoDigital::DosBytes(pfx, "outra").MensagemErro(),
              QStringLiteral("Não foi possível ler o certificado digital: senha incorreta ou arquivo danificado."));

    // ...and presented to the court.
    auto p = Pedido(colare->HostHttps(), "/recepcao/LIC/X/1/2024/schema", CaminhoCA());
    p->Certificado(TCertificadoCliente::Pkcs12(pfx, "antiga"));
    EXPECT_EQ(p->Execute()->StatusCode(), 200);
    EXPECT_EQ(Unico().SujeitoCertificado, "CN=Usuario RC2,O=Prefeitura Teste");
    EXPECT_TRUE(Falha([&] { TCertificadoCliente::Pkcs12(pfx, "outra"); })
                    .startsWith(QStringLiteral("O certificado digital do usuário não pôde ser usado")));
}

TEST_F(TransporteLimitesTest, ASecretOfAnotherKeyFailsClearlyInsteadOfTryingTheDefaultKey) {
    const TCifraSegredos a(tmp.filePath("a.key")), b(tmp.filePath("b.key")), semArquivo(tmp.filePath("nao.key"));
    const QString deA = a.Cifrar("s3nh@");
    (void)b.Cifrar("cria a chave de b");
    try {
        b.Decifrar(deA);
        FAIL();
    } catch (const ECriptografiaError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("foi cifrado com outra chave"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains("s3nh@"));
    }
    try {
        semArquivo.Decifrar(deA);
        FAIL();
    } catch (const ECriptografiaError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("não foi encontrado"))) << e.Message().toStdString();
    }
    // Rows of the older form, under the default key, are still read.
    TEvCriptografa antiga(TEvCriptografa::DefaultKey());
    antiga.SetText("velha");
    EXPECT_EQ(b.Decifrar(antiga.CriptoBin()), QStringLiteral("velha"));
    EXPECT_EQ(a.Decifrar(deA), QStringLiteral("s3nh@"));
}

} // namespace
