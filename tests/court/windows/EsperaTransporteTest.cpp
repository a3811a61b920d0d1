// A send from the window's thread to a court that takes its time: the thread keeps serving its
// events, the progress window offers "Cancelar", and cancelling ends the send at once.
#include "../ColareFixture.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/client/transport/RestCliente.h"
#include "court/client/windows/EsperaTransporte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <ctime>

namespace {

class EsperaTransporteTest : public ColareLoopbackTest {
protected:
    void SetUp() override {
        ColareLoopbackTest::SetUp();
        TEsperaTransporteJanela::Instalar();
        sessao->TokenRepresentacaoSelecionada().Valor = "tok";
    }
    void TearDown() override {
        TTransporteHttp::DefinirEspera({});
        ColareLoopbackTest::TearDown();
    }
    static QProgressDialog *Progresso() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QProgressDialog *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
};

TEST_F(EsperaTransporteTest, TheWindowThreadLivesThroughASlowSendAndCancelEndsIt) {
    TRespostaColare lenta = TRespostaColare::Envio("5", "REC-5");
    lenta.AtrasoMs = 10000;
    colare->Programar("POST", "/recepcao/.*", lenta);

    int batidas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
    relogio.start(50);
    bool viuJanela = false;
    QTimer::singleShot(1500, [&] {
        if (QProgressDialog *d = Progresso()) {
            viuJanela = d->labelText().contains(QStringLiteral("127.0.0.1"));
            if (auto *botao = d->findChild<QPushButton *>())
                botao->click();
        }
    });
    QElapsedTimer tempo;
    tempo.start();
    QString mensagem;
    try {
        TColareTransmissor(sessao.get()).Enviar("LIC", "X", "01", "2024", R"({"a":1})");
        ADD_FAILURE() << "the send must end cancelled";
    } catch (const ETransporteColare &e) {
        mensagem = e.Message();
        EXPECT_TRUE(e.PodeTerChegado());
    }
    EXPECT_TRUE(viuJanela);
    EXPECT_LT(tempo.elapsed(), 8000);
    // About 30 beats in 1.5 s; a loaded machine gets fewer, a frozen thread none.
    EXPECT_GE(batidas, 10);
    EXPECT_EQ(mensagem, QStringLiteral("A comunicação com o servidor \"127.0.0.1\" foi cancelada. O servidor "
                                       "pode já ter recebido o pedido."));
    EXPECT_EQ(colare->Pedidos().size(), 1u);
    EXPECT_EQ(Progresso(), nullptr);

    // A quick exchange goes through the same way, without a window left behind.
    colare->Limpar();
    EXPECT_EQ(TColareTransmissor(sessao.get()).Enviar("LIC", "X", "01", "2024", "{}")->StatusCode(), 200);
    EXPECT_EQ(Progresso(), nullptr);
}

// CPU time of the calling thread, in milliseconds: what the window's thread itself spent.
qint64 CpuDaThread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
qint64 Memoria(const char *campo) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith(QByteArray(campo) + ':'))
            return linha.mid(qsizetype(std::strlen(campo)) + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The window thread's processor time to decode, on itself, a reply of the same kind a tenth of
// `tamanho`: the measure of this machine's speed that the bound below scales with.
qint64 CpuDeUmDecimoDaDecodificacao(qint64 tamanho) {
    QByteArray texto = R"({"arquivo":{"id":"1","recibo":"REC-1"},"itens":[)";
    const QByteArray item = R"({"id":"0000001","texto":")" + QByteArray(200, 't') + R"("})";
    while (texto.size() < tamanho / 10)
        texto += item + ',';
    texto.chop(1);
    texto += "]}";
    const qint64 antes = CpuDaThread();
    const TJson json = TColareJson::Ler(texto);
    const QString id = TColareJson::TextoCaminho(json, "arquivo.id");
    const qint64 gasto = CpuDaThread() - antes;
    EXPECT_EQ(id, "1");
    return gasto;
}

TEST_F(EsperaTransporteTest, AHugeReplyIsReadWithTheWindowThreadFreeAndMemoryBounded) {
    // 50 MB of a send's reply, some 220 thousand items.
    constexpr qint64 kTamanho = qint64(50) << 20;
    TRespostaColare enorme = TRespostaColare::Json(200, "");
    enorme.BytesGerados = kTamanho;
    enorme.JsonGerado = true;
    colare->Programar("POST", "/recepcao/.*", enorme);
    TRESTClient cliente;
    TRESTRequest pedido;
    TRESTResponse resposta;
    ASSERT_EQ(DMColarePrincipal, sessao.get());
    TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    cliente.LimiteResposta = kTamanho * 2;
    cliente.BaseURL = QString::fromStdString("https://" + colare->HostHttps() + "/recepcao/LIC/X/01/2024");
    pedido.Method = TRESTRequestMethod::rmPOST;
    pedido.AddHeader("Authorization", "tok");
    pedido.AddBody("{}", "application/json");

    const qint64 decimo = CpuDeUmDecimoDaDecodificacao(kTamanho);

    int batidas = 0;
    qint64 maiorIntervalo = 0;
    QElapsedTimer desde;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (batidas++ > 0)
            maiorIntervalo = qMax(maiorIntervalo, desde.restart());
        else
            desde.start();
    });
    relogio.start(20);
    // The peak of the resident memory from here on (the kernel's mark set back to the present).
    const qint64 antes = Memoria("VmRSS");
    QFile marca("/proc/self/clear_refs");
    const bool medePico = marca.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && marca.write("5") == 1;
    marca.close();
    const qint64 cpuAntes = CpuDaThread();
    pedido.Execute();
    const TJson &json = resposta.JSONValue();
    const QString id = TColareJson::TextoCaminho(json, "arquivo.id");
    const qint64 cpu = CpuDaThread() - cpuAntes;
    const qint64 pico = Memoria("VmHWM") - antes;
    if (batidas > 0) // up to the end of the call
        maiorIntervalo = qMax(maiorIntervalo, desde.elapsed());
    relogio.stop();

    EXPECT_EQ(id, "1");
    EXPECT_GT(json["itens"].size(), 200000u);
    EXPECT_EQ(resposta.StatusCode, 200);
    // Decoding and reading the reply would take the window's thread ten times `decimo` and more; here
    // it only kept its events going (its timer firing every 20 ms for the whole transfer). The bound
    // follows this machine's speed: a third of the decoding, and never under 600 ms.
    EXPECT_LT(cpu, std::max<qint64>(600, 10 * decimo / 3))
        << "ms of the window's thread; a tenth of the decoding took " << decimo << " ms";
    EXPECT_GE(batidas, 3);
    EXPECT_LT(maiorIntervalo, 1500) << "ms without a beat";
    // The bytes, their text and the document: a few times the reply, not twenty.
    if (medePico) { // where the kernel lets the peak be set back
        EXPECT_LT(pico, 7 * kTamanho) << pico / (1 << 20) << " MB";
    }
}

} // namespace
