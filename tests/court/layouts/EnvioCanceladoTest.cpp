// The user's Cancel in the middle of a run of sends: the run ends there, the records already sent
// keep their court ids, the rest are not sent, and the user reads that they cancelled, not that
// some records had inconsistencies.
#include "LayoutFixture.h"

#include <chrono>
#include <thread>

namespace {

class EnvioCanceladoTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        dm = Dispensa();
    }
    void TearDown() override {
        TTransporteHttp::DefinirEspera({});
        dm.reset();
        LayoutTest::TearDown();
    }
    // The exchange number `vez` (from 0) is cancelled: before it starts, or once the court has read
    // it and takes its time to answer.
    void CancelarNaTroca(int vez, bool depoisDeChegar) {
        trocas = 0;
        TTransporteHttp::DefinirEspera([this, vez, depoisDeChegar](TProgressoHttp &p,
                                                                   const std::function<void()> &transferencia) {
            if (trocas++ != vez) {
                transferencia();
                return;
            }
            if (!depoisDeChegar) {
                p.Cancelado = true;
                transferencia();
                return;
            }
            TRespostaColare lenta = TRespostaColare::Envio("31", "REC-31");
            lenta.AtrasoMs = 5000;
            colare->Programar("POST", "/recepcao/LIC/DISPENSA_INEXIG/.*", lenta);
            const size_t antes = colare->Pedidos().size();
            std::thread t(transferencia);
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (colare->Pedidos().size() == antes && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            p.Cancelado = true;
            t.join();
        });
    }
    int Incertos() {
        return Valor("SELECT COUNT(*) FROM LOG_DB WHERE DB = 1 AND ACAO = 'ENVIO INCERTO'").toInt();
    }

    std::unique_ptr<TDMDispensa> dm;
    int trocas = 0;
};

TEST_F(EnvioCanceladoTest, ACancelEndsTheRunAndSaysSoInsteadOfReportingInconsistencies) {
    struct TCaso {
        const char *Nome;
        int Vez;
        bool DepoisDeChegar;
        size_t Posts;  // what reached the court
        bool Enviada;  // the first waiver holds a court id afterwards
        int Incertos;  // first sends left "outcome unknown"
        QString Texto;
    } casos[] = {
        {"cancelado antes do primeiro envio sair", 0, false, 0, false, 0,
         QStringLiteral("Transmissão cancelada pelo usuário: 0 registro(s) enviado(s) antes do cancelamento. "
                        "Os demais não foram enviados.")},
        {"cancelado com o segundo envio já no Colare", 1, true, 2, true, 1,
         QStringLiteral("Transmissão cancelada pelo usuário: 1 registro(s) enviado(s) antes do cancelamento. "
                        "Os demais não foram enviados.\r\nO Colare pode já ter recebido o registro que estava "
                        "sendo enviado: na próxima transmissão ele será conferido com o Colare antes de ser "
                        "enviado de novo.")},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        conn->ExecSQL("UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL WHERE DB = 1 AND NUMLIC IN (10, 11)");
        conn->ExecSQL("DELETE FROM LOG_DB WHERE DB = 1");
        colare->Limpar();
        erros.clear();
        dialogos->Clear();
        CancelarNaTroca(c.Vez, c.DepoisDeChegar);
        dm->ListarRegistrosEnvio("03", "2021");
        Marcar(dm->qryVisualizaEnvio, "ENVIAR", {10, 11});
        dm->TransmitirJSON("03", "2021");

        EXPECT_EQ(Pedidos("POST").size(), c.Posts);
        EXPECT_TRUE(erros.empty()) << (erros.empty() ? std::string() : erros[0].Detalhe.toStdString());
        EXPECT_EQ(!Campo(10, "CODTCE").isEmpty(), c.Enviada);
        EXPECT_EQ(Campo(11, "CODTCE"), QString());
        EXPECT_EQ(Incertos(), c.Incertos);
        ASSERT_GE(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_EQ(dialogos->Last().Text, c.Texto);
    }
}

} // namespace
