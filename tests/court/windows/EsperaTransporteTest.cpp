// A send from the window's thread to a court that takes its time: the thread keeps serving its
// events, the progress window offers "Cancelar", and cancelling ends the send at once.
#include "../ColareFixture.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/client/windows/EsperaTransporte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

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

} // namespace
