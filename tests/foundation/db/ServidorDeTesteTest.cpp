// The tests' own Firebird server. Its port is chosen free a moment before the server starts, so another
// test may take it in between; the server then waits to bind it, and a connection would reach the other
// program (or nothing, once that one closes). Such a port is given up for a free one.
#include "support/ServidorFirebird.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Another program's listener on a loopback port, for as long as it lives.
class TOutraEscuta {
public:
    // `porta` 0: one the system chooses
    explicit TOutraEscuta(int porta = 0) {
        // (not handed down to the server the test starts: it is another program's)
        m_s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(porta));
        socklen_t n = sizeof a;
        if (m_s >= 0 && ::bind(m_s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(m_s, 4) == 0 &&
            ::getsockname(m_s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
            m_porta = ntohs(a.sin_port);
    }
    ~TOutraEscuta() { Fecha(); }
    void Fecha() {
        if (m_s >= 0)
            ::close(m_s);
        m_s = -1;
    }
    int Porta() const { return m_porta; }

private:
    int m_s = -1;
    int m_porta = 0;
};

TEST(ServidorDeTeste, APortAnotherProgramListensOnIsLeftForAFreeOneWhereTheServerAnswers) {
    TOutraEscuta outra;
    ASSERT_NE(outra.Porta(), 0);
    TServidorFirebird servidor(outra.Porta());
    ZUV_REQUER_SERVIDOR(servidor);
    EXPECT_NE(servidor.Porta(), outra.Porta());
    TTestDatabases bancos;
    TFDConnection c;
    c.SetParams(servidor.Parametros(bancos.Path(TSuiteDatabase::Contabil)));
    ASSERT_NO_THROW(c.Open());
    EXPECT_EQ(c.ExecSQLScalar("SELECT 1 FROM RDB$DATABASE").toInt(), 1);
    c.Close();
}

TEST(ServidorDeTeste, AServerStartedAgainWaitsForItsPortWhileAnotherProgramHoldsIt) {
    TServidorFirebird servidor;
    ZUV_REQUER_SERVIDOR(servidor);
    TTestDatabases bancos;
    const TConnectionParams p = servidor.Parametros(bancos.Path(TSuiteDatabase::Contabil));
    servidor.Mata();
    ASSERT_FALSE(servidor.Rodando());
    // the connections made know the server's port: it is waited for, not given up
    TOutraEscuta outra(servidor.Porta());
    ASSERT_EQ(outra.Porta(), servidor.Porta());
    std::thread solta([&outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        outra.Fecha();
    });
    const bool voltou = servidor.Reinicia();
    solta.join();
    ASSERT_TRUE(voltou) << servidor.Motivo().toStdString();
    EXPECT_EQ(servidor.Parametros(p.Database).Port, p.Port);
    TFDConnection c;
    c.SetParams(p);
    ASSERT_NO_THROW(c.Open());
    EXPECT_EQ(c.ExecSQLScalar("SELECT 1 FROM RDB$DATABASE").toInt(), 1);
    c.Close();
}

} // namespace
