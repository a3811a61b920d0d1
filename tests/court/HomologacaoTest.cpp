// Homologation of a send with an "A1" certificate against the loopback court and the stand-in
// signing utility, and the signing launcher itself: job encoding, refusals, output read while the
// utility runs, time limit, no secret on the command line.
#include "ColareFixture.h"
#include "court/client/certificates/CertificadoDigitalManager.h"
#include "court/client/certificates/VantrelConfig.h"
#include "foundation/db/PastasDoProjeto.h"

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QFile>
#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

const QString kSenhaPfx = QStringLiteral("senha do \"pfx\"");
const QString kAssinador = QString::fromUtf8(PastaBuildDoProjeto()) + QStringLiteral("/tools/assinador-simulado");
const QByteArray kPdf = "%PDF-1.4\n%simulado\n";
const QByteArray kMarca = "\n%ASSINADO-SIMULADO Arquivo asssinado digitalmente - Location: BR\n";

// Sets the stand-in's behaviour for one scope.
class TModo {
public:
    explicit TModo(const char *modo) { qputenv("ASSINADOR_SIMULADO_MODO", modo); }
    ~TModo() { qunsetenv("ASSINADOR_SIMULADO_MODO"); }
};

class HomologacaoTest : public ColareLoopbackTest {
protected:
    void SetUp() override {
        ColareLoopbackTest::SetUp();
        sessao.reset();
        TColareConfiguracao c = Configuracao(colare->HostHttps());
        c.ArquivoChaveCertificados = tmp.filePath("chave/colare.key");
        c.AssinadorCaminho = kAssinador;
        c.AssinadorSha256 = TVantrelConfigSingleton::Sha256Arquivo(kAssinador);
        c.AssinadorTempoLimiteSeg = 20;
        sessao = std::make_unique<TDMColarePrincipal>(nullptr, c);
        ASSERT_EQ(DMColarePrincipal, sessao.get());
        auto registro = std::make_unique<TCertificadoUsuario>(RegistroA1());
        registro->FCert_Arquivo = Bytes(TPkiTeste::Pkcs12(Pki().Cliente, kSenhaPfx.toStdString()));
        registro->FCert_Senha = sessao->Segredos().Cifrar(kSenhaPfx);
        sessao->SetCertificadoManager(
            std::make_unique<TCertificadoDigitalManager>(std::move(registro), TUsuarioQUVA::Create()));
    }

    void Homologar() {
        sessao->CertificadoManager()->AssinarPDFEHomologarEnvio("LIC", "CONTRATO_INI", "R1", "03", "2024",
                                                                "55");
    }
    QString PastaHomologar() const { return sessao->ConfiguracaoUsuario()->GetPastaUsuario() + "HOMOLOGAR"; }
    QStringList ArquivosDeTrabalho() const {
        return QDir(PastaHomologar()).entryList(QDir::Files | QDir::Hidden);
    }
    std::vector<TPedidoColare> Puts() const {
        std::vector<TPedidoColare> r;
        for (const auto &p : colare->Pedidos())
            if (p.Metodo == "PUT")
                r.push_back(p);
        return r;
    }
};

TEST_F(HomologacaoTest, GetsThePdfOfTheReceiptSignsItAndPutsTheSignedBytes) {
    Homologar();
    const auto pedidos = colare->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Metodo, "GET");
    EXPECT_EQ(pedidos[0].Caminho, "/envio-manual/api/envio/pdf/homologacao/R1");
    EXPECT_EQ(pedidos[1].Metodo, "PUT");
    EXPECT_EQ(pedidos[1].Caminho, "/recepcao/LIC/CONTRATO_INI/03/2024/55/homologar");
    ASSERT_EQ(pedidos[1].Partes.size(), 1u);
    EXPECT_EQ(pedidos[1].Partes[0].name, "arquivo");
    EXPECT_EQ(Bytes(pedidos[1].Partes[0].content), kPdf + kMarca);
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty()) << ArquivosDeTrabalho().join(",").toStdString();
    EXPECT_EQ(QFile::permissions(PastaHomologar()) & 0x0077, 0); // nobody but the owner
}

// Neither the download of the court's PDF nor the upload of the signed one carries the token, even
// while the session holds one: the client certificate alone speaks for the user there.
TEST_F(HomologacaoTest, NeitherRequestCarriesTheTokenTheSessionHolds) {
    sessao->TokenRepresentacaoSelecionada().Valor = "tok-999";
    sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora = 3;
    Homologar();
    const auto pedidos = colare->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    for (const auto &p : pedidos) {
        SCOPED_TRACE(p.Metodo);
        EXPECT_FALSE(p.TemCabecalho("Authorization")) << p.Cabecalho("Authorization");
        EXPECT_EQ(p.SujeitoCertificado, Pki().Cliente.Sujeito);
    }
    EXPECT_EQ(pedidos[1].Metodo, "PUT");
}

TEST_F(HomologacaoTest, TheCertificateFileForTheUtilityIsTheOwnersAloneAndNeverOutlivesTheSession) {
    // Watched while the utility works: owner-only from the start, under a name of its own.
    TModo lento("lento");
    std::atomic<bool> fim{false};
    std::thread t([&] {
        EXPECT_NO_THROW(Homologar());
        fim = true;
    });
    QStringList vistos;
    bool soDono = true;
    while (!fim) {
        for (const QFileInfo &f : QDir(PastaHomologar()).entryInfoList({"*.pfx"}, QDir::Files | QDir::Hidden)) {
            if (!vistos.contains(f.fileName()))
                vistos << f.fileName();
            if (f.exists() && (f.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                                  QFile::WriteOther | QFile::ExeOther | QFile::ExeGroup)))
                soDono = false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    t.join();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith("certificado-homologacao-")) << vistos[0].toStdString();
    EXPECT_TRUE(soDono);
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty());

    // What a crash left behind goes when a session ends, and when the next one starts.
    const QString pasta = PastaHomologar() + "/";
    TPkiTeste::Gravar((pasta + "certificado-homologacao-Ab12Cd.pfx").toStdString(), "segredo");
    TPkiTeste::Gravar((pasta + "arquivoCertificado.pfx").toStdString(), "segredo");
    TPkiTeste::Gravar((pasta + "outro.txt").toStdString(), "fica");
    const TColareConfiguracao c = sessao->Configuracao();
    auto arquivos = [&] { return QDir(pasta).entryList(QDir::Files | QDir::Hidden); };
    sessao.reset();
    EXPECT_EQ(arquivos(), QStringList({"outro.txt"}));
    TPkiTeste::Gravar((pasta + "certificado-homologacao-Zz99Yy.pfx").toStdString(), "segredo");
    sessao = std::make_unique<TDMColarePrincipal>(nullptr, c);
    EXPECT_EQ(arquivos(), QStringList({"outro.txt"}));
}

TEST_F(HomologacaoTest, ARefusedUploadRaisesAndTheFilesAreGone) {
    colare->Programar("PUT", ".*/homologar", TRespostaColare::Texto(500, "falha interna"));
    try {
        Homologar();
        FAIL() << "a 500 reply must raise";
    } catch (const EColareHTTPProtocolo &e) {
        EXPECT_EQ(e.ErrorCode(), 500);
        EXPECT_EQ(e.ErrorMessage(), "falha interna");
    }
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty());
}

TEST_F(HomologacaoTest, NoPdfOrAFailedSigningRaisesWithoutUploading) {
    colare->Programar("GET", "/envio-manual/.*", TRespostaColare::Texto(404, "recibo desconhecido"));
    EXPECT_THROW(Homologar(), EColareHTTPProtocolo);
    colare->Programar("GET", "/envio-manual/.*", TRespostaColare{200, "", "application/pdf"});
    EXPECT_THROW(Homologar(), EZuvError);
    colare->Programar("GET", "/envio-manual/.*", TRespostaColare{200, kPdf.toStdString(), "application/pdf"});
    {
        TModo erro("erro");
        try {
            Homologar();
            FAIL() << "a failed signing must raise";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().contains("Falha simulada na assinatura.")) << e.Message().toStdString();
        }
    }
    EXPECT_TRUE(Puts().empty());
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty());
}

// A 200 whose body is no PDF (the court's message as JSON, or a page of its front end) is neither
// signed nor sent back as the homologation: the user reads the court's words and the receipt.
TEST_F(HomologacaoTest, AnAnswerThatIsNoPdfIsNeitherSignedNorSent) {
    const TRespostaColare respostas[] = {
        TRespostaColare::Json(200, R"({"message":"Recibo não localizado"})"),
        TRespostaColare{200, "<html><body>Manutenção programada</body></html>", "text/html"},
    };
    for (const TRespostaColare &r : respostas) {
        SCOPED_TRACE(r.Corpo);
        colare->Limpar();
        colare->Programar("GET", "/envio-manual/.*", r);
        try {
            Homologar();
            ADD_FAILURE() << "an answer that is no PDF must raise";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().contains("\"R1\"")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("não é um PDF"))) << e.Message().toStdString();
            const QString trecho = r.ContentType == "text/html" ? QStringLiteral("Manutenção programada")
                                                                : QStringLiteral("Recibo não localizado");
            EXPECT_TRUE(e.Message().contains(trecho)) << e.Message().toStdString();
        }
        EXPECT_TRUE(Puts().empty());
        EXPECT_TRUE(ArquivosDeTrabalho().isEmpty()) << ArquivosDeTrabalho().join(",").toStdString();
    }
}

// A signed PDF of the same send left in the work folder (a homologation whose files could not be
// removed, or another session's) is not this signing's: a utility that ends without a word and without
// writing the signed file fails the homologation instead of sending the old file.
TEST_F(HomologacaoTest, ASignedPdfLeftFromBeforeIsNeverSentAsThisSigning) {
    ASSERT_TRUE(QDir().mkpath(PastaHomologar()));
    const QString deixado = PastaHomologar() + "/homologacao_envio_55_assinado.pdf";
    TPkiTeste::Gravar(deixado.toStdString(), "%PDF-1.4\n%assinado de outra vez\n");
    {
        TModo mudo("mudo");
        EXPECT_THROW(Homologar(), EZuvError);
    }
    EXPECT_TRUE(Puts().empty());
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty()) << ArquivosDeTrabalho().join(",").toStdString();
    // the next signing that does write its file sends what it signed
    Homologar();
    const auto puts = Puts();
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(Bytes(puts[0].Partes[0].content), kPdf + kMarca);
}

// The court's PDF cut short on a full disk is never signed nor sent: the homologation stops naming the
// file it could not write. (No file of the process may grow past 8 KiB meanwhile: the certificate's
// file fits, the PDF of 12 KiB does not.)
TEST_F(HomologacaoTest, APdfThatCannotBeWrittenWholeIsNeitherSignedNorSent) {
    QByteArray pdf = kPdf;
    pdf += QByteArray(12 * 1024, 'x');
    colare->Programar("GET", "/envio-manual/.*", TRespostaColare{200, pdf.toStdString(), "application/pdf"});
    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 8 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    QString erro;
    try {
        Homologar();
    } catch (const EZuvError &e) {
        erro = e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(erro.contains("homologacao_envio_55.pdf")) << erro.toStdString();
    EXPECT_TRUE(Puts().empty());
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty()) << ArquivosDeTrabalho().join(",").toStdString();
}

TEST_F(HomologacaoTest, ACertificateWithoutItsFileCannotHomologate) {
    auto semPfx = std::make_unique<TCertificadoUsuario>(RegistroA1());
    sessao->SetCertificadoManager(
        std::make_unique<TCertificadoDigitalManager>(std::move(semPfx), TUsuarioQUVA::Create()));
    EXPECT_THROW(Homologar(), EZuvError);
    EXPECT_TRUE(Puts().empty());
    EXPECT_TRUE(ArquivosDeTrabalho().isEmpty());
}

TEST_F(HomologacaoTest, AUtilityWhoseHashDoesNotMatchIsNotRun) {
    TColareConfiguracao c = sessao->Configuracao();
    sessao.reset();
    c.AssinadorSha256 = QString(64, QLatin1Char('0'));
    sessao = std::make_unique<TDMColarePrincipal>(nullptr, c);
    auto registro = std::make_unique<TCertificadoUsuario>(RegistroA1());
    registro->FCert_Arquivo = Bytes(TPkiTeste::Pkcs12(Pki().Cliente, kSenhaPfx.toStdString()));
    sessao->SetCertificadoManager(
        std::make_unique<TCertificadoDigitalManager>(std::move(registro), TUsuarioQUVA::Create()));
    try {
        Homologar();
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().contains("SHA-256")) << e.Message().toStdString();
    }
    EXPECT_TRUE(Puts().empty());
}

class VantrelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        origem = tmp.filePath("origem com espaço.pdf");
        destino = tmp.filePath("destino.pdf");
        pfx = tmp.filePath("c.pfx");
        TPkiTeste::Gravar(origem.toStdString(), kPdf.toStdString());
        TPkiTeste::Gravar(pfx.toStdString(), TPkiTeste::Pkcs12(Pki().Cliente, kSenhaPfx.toStdString()));
        Configurar(20);
    }
    void Configurar(int limite, const QString &caminho = kAssinador) {
        TVantrelConfigSingleton::GetInstance().Configurar(
            {caminho, TVantrelConfigSingleton::Sha256Arquivo(caminho), limite,
             TColareConfiguracao::kChaveAssinadorPadrao});
    }
    QString Assinar() {
        return TVantrelConfigSingleton::GetInstance().AssinarPDF(origem, destino, pfx, kSenhaPfx,
                                                                 "Protocolo X");
    }
    QTemporaryDir tmp;
    QString origem, destino, pfx;
};

TEST_F(VantrelTest, EncodingNameAndJob) {
    const struct {
        QString texto, chave, esperado;
    } casos[] = {
        {"AB", "k", "2A29"},
        {"aaa", "ab", "000300"},
        {QString(QChar(0x141)), "k", "12A"}, // above FF: more than two digits
        {"", "k", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TVantrelConfigSingleton::EmbaralharParametros(c.texto, c.chave), c.esperado)
            << c.texto.toStdString();
    EXPECT_EQ(TVantrelConfigSingleton::NomeProgramaVersionado("3.1.0.27"), "Vantrel3107.exe");
    EXPECT_EQ(TVantrelConfigSingleton::NomeProgramaVersionado("10.2.0.905"), "Vantrel02005.exe");

    const auto job = TVantrelConfigSingleton::GetInstance().Job("C:\\a b\\x.pdf", "d", "p", "s", "pr");
    std::vector<std::string> chaves;
    for (auto it = job.begin(); it != job.end(); ++it)
        chaves.push_back(it.key());
    EXPECT_EQ(chaves,
              (std::vector<std::string>{"ArqOrigem", "ArqDestino", "Tipo", "ArqPFX", "SenhaPFX", "Sistema",
                                        "Usuario", "Protocolo", "Nomes", "QRCODE", "ArqBrasao"}));
    EXPECT_EQ(job["ArqOrigem"], "C:\\\\a b\\\\x.pdf");
    EXPECT_EQ(job["Tipo"], "PDF");
    EXPECT_EQ(job["Sistema"], "QUVA8");
}

TEST_F(VantrelTest, SuccessIsNoOutputAndTheSignedFile) {
    EXPECT_EQ(Assinar(), "");
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kPdf + "\n%ASSINADO-SIMULADO Protocolo X\n");
}

// What the utility printed is the answer as it stands; without a print the signed file decides:
// there, the signing succeeded; missing, the answer tells in which folder it was not made.
TEST_F(VantrelTest, ThePrintOrTheSignedFileTellsTheOutcome) {
    const QString pasta = QFileInfo(destino).absolutePath() + "/";
    const QString semArquivo =
        QString::fromUtf8("<p><b>Falha ao assinar digitalmente o documento!</b></p>"
                          "<p style=\"border: 1px solid rgb(255, 201, 201); padding: 10px; background-color: "
                          "rgb(255, 201, 201);\">Arquivo do PDF assinado não foi criado em <q><em>") +
        pasta +
        QString::fromUtf8("</em></q>!<br>Verifique se está executando o sistema como administrador e se "
                          "usuário tem permissão na pasta.</p>");
    const struct {
        const char *modo;
        bool arquivoAntes;
        QString esperado;
    } casos[] = {
        {"erro", false, "Falha simulada na assinatura."},
        {"erro", true, "Falha simulada na assinatura."},
        {"mudo", false, semArquivo},
        {"mudo", true, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.arquivoAntes ? " with the file" : " without the file"));
        QFile::remove(destino);
        if (c.arquivoAntes)
            TPkiTeste::Gravar(destino.toStdString(), kPdf.toStdString());
        TModo modo(c.modo);
        EXPECT_EQ(Assinar(), c.esperado);
    }
}

// What the utility prints is shown to the user and kept in the error rows: a utility that prints the
// job it was given (its password in it) shows the password as "***", the rest of its answer as it is.
TEST_F(VantrelTest, TheUtilitysAnswerNeverCarriesTheCertificatePassword) {
    TModo modo("eco");
    const QString resposta = Assinar();
    EXPECT_FALSE(resposta.contains(kSenhaPfx)) << resposta.toStdString();
    EXPECT_TRUE(resposta.startsWith(QString::fromUtf8("Falha ao assinar com os parâmetros {"))) << resposta.toStdString();
    EXPECT_TRUE(resposta.contains("\"Protocolo\":\"Protocolo X\"")) << resposta.toStdString();
    EXPECT_TRUE(resposta.contains("\"SenhaPFX\":\"***\"")) << resposta.toStdString();
    EXPECT_TRUE(resposta.endsWith(" (senha ***).")) << resposta.toStdString();
}

TEST_F(VantrelTest, TheDebugMarkLeavesACopyOfTheJobWithoutItsPassword) {
    // Without a folder of its own the utility's temporary folder is "cache" beside the program.
    EXPECT_EQ(TVantrelConfigSingleton::GetInstance().PastaTemporaria(),
              QCoreApplication::applicationDirPath() + "/cache");
    const QString cache = tmp.filePath("cache");
    TAssinadorConfig c = TVantrelConfigSingleton::GetInstance().Config();
    c.PastaTemporaria = cache;
    TVantrelConfigSingleton::GetInstance().Configurar(c);
    const QString copia = cache + "/vantrel-params.json";

    // No mark: the signing leaves nothing there (the folder itself is made when missing).
    ASSERT_EQ(Assinar(), "");
    EXPECT_TRUE(QFileInfo(cache).isDir());
    EXPECT_FALSE(QFile::exists(copia));

    TPkiTeste::Gravar((cache + "/debug.enabled").toStdString(), "");
    const struct {
        const char *protocolo;
    } casos[] = {{"Primeiro"}, {"Segundo"}}; // each signing writes the copy anew
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.protocolo);
        QFile::remove(destino);
        ASSERT_EQ(TVantrelConfigSingleton::GetInstance().AssinarPDF(origem, destino, pfx, kSenhaPfx,
                                                                    caso.protocolo),
                  "");
        EXPECT_TRUE(QFile::exists(destino)) << "the utility still gets the whole job";
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        EXPECT_FALSE(texto.contains(kSenhaPfx.toUtf8()));
        const auto lido = nlohmann::ordered_json::parse(texto.toStdString());
        const nlohmann::ordered_json esperado = {
            {"ArqOrigem", origem.toStdString()}, {"ArqDestino", destino.toStdString()}, {"Tipo", "PDF"},
            {"ArqPFX", pfx.toStdString()},       {"SenhaPFX", ""},                      {"Sistema", "QUVA8"},
            {"Usuario", ""},                     {"Protocolo", caso.protocolo},         {"Nomes", ""},
            {"QRCODE", ""},                      {"ArqBrasao", ""}};
        EXPECT_EQ(lido, esperado);
    }

    // A copy that cannot be written does not stop the signing.
    ASSERT_TRUE(QFile::remove(copia));
    ASSERT_TRUE(QDir().mkdir(copia));
    QFile::remove(destino);
    EXPECT_EQ(Assinar(), "");
    EXPECT_TRUE(QFile::exists(destino));
}

TEST_F(VantrelTest, AMissingUtilityIsReportedAndAnUncheckedOneRefused) {
    Configurar(20, tmp.filePath("nao-existe"));
    EXPECT_TRUE(Assinar().startsWith("Utilitário \"nao-existe\" de assinatura das impressões"));
    TVantrelConfigSingleton::GetInstance().Configurar({kAssinador, "", 20, "k"});
    EXPECT_THROW(Assinar(), EZuvError);
    EXPECT_FALSE(QFile::exists(destino));
}

TEST_F(VantrelTest, AMegabyteOfOutputDoesNotHang) {
    TModo grande("grande");
    const QString saida = Assinar();
    EXPECT_EQ(saida.size(), 1024 * 1024);
}

TEST_F(VantrelTest, AUtilityThatNeverEndsIsStopped) {
    TModo eterno("eterno");
    Configurar(1);
    try {
        Assinar();
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().contains("não terminou em 1 segundos")) << e.Message().toStdString();
    }
}

// The state letter of a process in /proc ('Z' for a zombie); 0 once it is gone.
char Estado(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray linha = f.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    return fim >= 0 && fim + 2 < linha.size() ? linha[fim + 2] : 0;
}

TEST_F(VantrelTest, TheTimeLimitStopsWhatTheUtilityStartedToo) {
    TModo eterno("eterno-com-filho");
    const QString arquivoPid = tmp.filePath("filho.pid");
    qputenv("ASSINADOR_SIMULADO_PID_FILHO", arquivoPid.toLocal8Bit());
    Configurar(1);
    EXPECT_THROW(Assinar(), EZuvError);
    qunsetenv("ASSINADOR_SIMULADO_PID_FILHO");
    QFile f(arquivoPid);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const qint64 filho = f.readAll().trimmed().toLongLong();
    ASSERT_GT(filho, 0);
    // Killed with its group: gone, or a zombie until whoever adopted it reaps it.
    QDeadlineTimer prazo(5000);
    while (Estado(filho) != 0 && Estado(filho) != 'Z' && !prazo.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char estado = Estado(filho);
    EXPECT_TRUE(estado == 0 || estado == 'Z') << "estado " << estado;
    if (estado != 0 && estado != 'Z')
        ::kill(static_cast<pid_t>(filho), SIGKILL);
}

TEST_F(VantrelTest, NoSecretOnTheCommandLine) {
    TModo lento("lento");
    std::atomic<bool> fim{false};
    QString resultado;
    std::thread t([&] {
        resultado = Assinar();
        fim = true;
    });
    const QString encodado =
        TVantrelConfigSingleton::EmbaralharParametros(kSenhaPfx, TColareConfiguracao::kChaveAssinadorPadrao);
    // The utility's command line as /proc shows it while it runs. A process caught as it starts or
    // ends reads back empty (its memory is not yet, or no longer, there): such readings are skipped
    // and the polling goes on until a whole one was read.
    QStringList linhas;
    while (!fim) {
        QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString d = it.next();
            if (QFileInfo(d + "/exe").symLinkTarget() != QFileInfo(kAssinador).canonicalFilePath())
                continue;
            QFile f(d + "/cmdline");
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray lida = f.readAll();
            if (!lida.isEmpty())
                linhas << QString::fromUtf8(QByteArray(lida).replace('\0', ' '));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    t.join();
    EXPECT_EQ(resultado, "");
    ASSERT_FALSE(linhas.isEmpty()) << "the signer was never seen running";
    for (const QString &l : linhas) {
        EXPECT_FALSE(l.contains("senha")) << l.toStdString();
        EXPECT_FALSE(l.contains(encodado.left(8))) << l.toStdString();
        EXPECT_EQ(l.trimmed(), kAssinador);
    }
}

TEST_F(VantrelTest, TheUtilityGetsOnlyTheVariablesItNeeds) {
    qputenv("ZUVGO_CIPHER_KEY", "chave-do-teste-1234");
    qputenv("OUTRA_VARIAVEL_DO_PROGRAMA", "x");
    const QString saida = [&] {
        TModo ambiente("ambiente");
        return Assinar();
    }();
    qunsetenv("ZUVGO_CIPHER_KEY");
    qunsetenv("OUTRA_VARIAVEL_DO_PROGRAMA");
    const QStringList variaveis = saida.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(variaveis.contains("ASSINADOR_SIMULADO_MODO=ambiente")) << saida.toStdString();
    if (qEnvironmentVariableIsSet("PATH")) {
        EXPECT_TRUE(variaveis.contains("PATH=" + qEnvironmentVariable("PATH")));
    }
    EXPECT_FALSE(saida.contains("chave-do-teste-1234")) << saida.toStdString();
    for (const QString &v : variaveis) {
        const QString nome = v.section('=', 0, 0);
        EXPECT_TRUE(QStringList({"PATH", "HOME", "USER", "LOGNAME", "LANG", "LANGUAGE", "TZ", "TMPDIR"}).contains(nome) ||
                    nome.startsWith("LC_") || nome.startsWith("ASSINADOR_"))
            << v.toStdString();
    }
}

// Run by the test below in a process of its own, which it then kills while the utility works.
TEST_F(HomologacaoTest, DISABLED_AProgramThatIsKilledWhileSigning) {
    const QString pasta = qEnvironmentVariable("ZUVGO_TESTE_PASTA_HOMOLOGACAO");
    if (pasta.isEmpty())
        GTEST_SKIP();
    const TColareConfiguracao c = sessao->Configuracao();
    sessao.reset();
    QDir::setCurrent(pasta);
    sessao = std::make_unique<TDMColarePrincipal>(nullptr, c);
    auto registro = std::make_unique<TCertificadoUsuario>(RegistroA1());
    registro->FCert_Arquivo = Bytes(TPkiTeste::Pkcs12(Pki().Cliente, kSenhaPfx.toStdString()));
    registro->FCert_Senha = sessao->Segredos().Cifrar(kSenhaPfx);
    sessao->SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(std::move(registro), TUsuarioQUVA::Create()));
    Homologar(); // the utility never ends: the process is killed here
}

TEST_F(HomologacaoTest, TheNextStartEndsAUtilityLeftByAKilledProgramAndRemovesItsFiles) {
    const QString pasta = tmp.filePath("morto");
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString arquivoPid = tmp.filePath("neto.pid");
    QProcess programa;
    programa.setProgram(QCoreApplication::applicationFilePath());
    programa.setArguments({"--gtest_also_run_disabled_tests",
                           "--gtest_filter=HomologacaoTest.DISABLED_AProgramThatIsKilledWhileSigning"});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUVGO_TESTE_PASTA_HOMOLOGACAO", pasta);
    env.insert("ASSINADOR_SIMULADO_MODO", "eterno-com-filho");
    env.insert("ASSINADOR_SIMULADO_PID_FILHO", arquivoPid);
    // the child runs its one test whatever shard of this program the parent is
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    // What the killed process cannot clean up stays in this test's folder.
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("tmp")));
    env.insert("TMPDIR", tmp.filePath("tmp"));
    programa.setProcessEnvironment(env);
    programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programa.start();
    ASSERT_TRUE(programa.waitForStarted(10000));
    // The utility runs (its helper wrote its id) and the PDF to sign is there: the program dies.
    const QString homologar = QDir(pasta).filePath(QDir(QDir::currentPath()).relativeFilePath(PastaHomologar()));
    QDeadlineTimer prazo(30000);
    auto pronto = [&] {
        QFile f(arquivoPid);
        return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toLongLong() > 0 &&
               !QDir(homologar).entryList({"homologacao_envio_*.pdf"}, QDir::Files).isEmpty();
    };
    while (!pronto() && !prazo.hasExpired() && programa.state() != QProcess::NotRunning)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(pronto()) << "the killed program never reached the signing";
    ::kill(static_cast<pid_t>(programa.processId()), SIGKILL);
    programa.waitForFinished(10000);
    QFile f(arquivoPid);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const qint64 neto = f.readAll().trimmed().toLongLong();
    auto vivo = [&] { return Estado(neto) != 0 && Estado(neto) != 'Z'; };
    ASSERT_TRUE(vivo()) << "the utility's helper outlives the program";
    EXPECT_FALSE(QDir(homologar).entryList({"homologacao_envio_*.pdf"}, QDir::Files).isEmpty());

    // The next start, in that folder.
    const TColareConfiguracao c = sessao->Configuracao();
    sessao.reset();
    QDir::setCurrent(pasta);
    sessao = std::make_unique<TDMColarePrincipal>(nullptr, c);
    QDeadlineTimer fim(5000);
    while (vivo() && !fim.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(vivo()) << "the utility's group was not ended";
    if (vivo())
        ::kill(static_cast<pid_t>(neto), SIGKILL);
    EXPECT_EQ(QDir(homologar).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
