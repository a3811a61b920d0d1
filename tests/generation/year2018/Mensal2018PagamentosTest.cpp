// The 2018 annulments of payment orders (AOP): the numbers of the annulments and their write-back into
// SUBORD in one transaction kept only with the whole file, the session context put back, and an
// advance's annulment that stores nothing.
#include "generation/year2018/Fixture2018.h"
#include "generation/year2020/PagamentosFixture.h"

#include <QFileInfo>

namespace {

using AnulacoesPagamento2018Test = AnulacoesPagamentoSobre<Teste2018Base, 2018>;

TEST_F(AnulacoesPagamento2018Test, TwoAnnulmentsAreOneAndTwoAndAnAdvancesAnnulmentStoresNothing) {
    // the advance 130 of commitment 123, paid by order 905 and annulled in part on 25 March
    Empenho(130, {{"TPEM", "AD"}, {"PKEMPA", 123}});
    Ordem(905, 53);
    Parcela(4, 130, 1, "500");
    Parcela(5, 130, 2, "-100", {{"NUMSUBA", 1}});
    Subord(905, 130, 1);
    Subord(905, 130, 2);
    Rateio(4, 905, 53, 130, 1, QDate(2018, 3, 5), "500", 78, "78");
    Rateio(5, 905, 54, 130, 2, QDate(2018, 3, 25), "-100", 79, "78");
    Cheque(78, "500");
    Cheque(79, "-100");
    Exec("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'X')");
    auto g = Novo2018();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList numeros;
    for (const QString &r : Linhas("AOP0318.txt")) {
        EXPECT_EQ(r.size(), 391) << r.toStdString();
        if (r.startsWith("10"))
            // the annulment number after program to order and the annulment date
            numeros << r.mid(2 + 46 + 12 + 8, 3);
    }
    // the two annulments of order 46 on 20 March, then the advance's of 25 March
    EXPECT_EQ(numeros, QStringList({"001", "002", "001"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=1", "904/123/3=2",
                                       "905/130/1=null", "905/130/2=null"}));
    EXPECT_EQ(Contexto("SESSION_LOG"), "X");
}

TEST_F(AnulacoesPagamento2018Test, ACancelOrARefusedStampLeavesEveryParcelAsItWas) {
    const QStringList antes = Ordpgtce();
    {
        // cancelled after the first annulment's record: its stamp is undone with the file
        auto g = Novo2018();
        bool noArquivo = false;
        int registros = 0;
        progresso.AoChamar = [&](const QString &c) {
            if (c == "IniciarArquivo(AOP0318.txt)")
                noArquivo = true;
            else if (noArquivo && c == "AvancarRegistro" && ++registros == 2)
                g->Cancelar();
        };
        EXPECT_FALSE(Gera(*g, {"AOP"}));
        progresso.AoChamar = nullptr;
        EXPECT_TRUE(noArquivo);
        EXPECT_EQ(Ordpgtce(), antes);
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "AOP0318.txt"));
        EXPECT_EQ(Contexto("SESSION_LOG"), "");
    }
    conn->ExecDirect("CREATE EXCEPTION E_SUBORD_RECUSADA 'gravacao recusada'");
    conn->ExecDirect("CREATE TRIGGER SUBORD_RECUSA FOR SUBORD ACTIVE BEFORE UPDATE POSITION 10 AS BEGIN "
                     "IF (NEW.NUMSUB = 3) THEN EXCEPTION E_SUBORD_RECUSADA; END");
    auto g = Novo2018();
    EXPECT_THROW(Gera(*g, {"AOP"}), EDbError);
    EXPECT_EQ(Ordpgtce(), antes);
    EXPECT_EQ(Contexto("SESSION_LOG"), "");
    EXPECT_EQ(Contexto("TRAVADIARIO"), "");
}

} // namespace
