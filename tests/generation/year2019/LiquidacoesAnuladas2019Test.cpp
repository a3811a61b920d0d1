// ALQ of 2019: an annulment whose annulled settlement is not registered.
#include "generation/year2019/Mensal2019Fixture.h"

namespace {

using LiquidacoesAnuladas2019Test = Mensal2019Base;

// Commitment 45 annuls 5.00 of its settlement 2 on 14 March with an invoice of its own; settlement 2 is
// not registered: the annulment is written with the annulled number alone, no settlement date or value,
// and without documents, which are looked for beside the annulled settlement.
TEST_F(LiquidacoesAnuladas2019Test, AlqWritesTheAnnulmentOfAnUnregisteredSettlementWithoutDocuments) {
    Empenho2019(1, 45, "30", "1000");
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 3}, {"PKEMP", 1}, {"NUMSUB", 3}, {"NUMSUBA", 2}, {"DATAE", QDate(2019, 3, 14)}},
           {}, {{"VADEM", "-5"}});
    Insere("NOTA",
           {{"DB", 1}, {"PK_NOTA", 3}, {"PKEMP", 1}, {"NUMSUB", 3}, {"DTLAN", QDate(2019, 3, 14)}, {"TIPO_PB", "1"},
            {"NOTA", "EF789"}},
           {}, {{"VALOR", "-5"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    const QString chave = QStringLiteral("0012") + "01" + "01" + "04" + "122" + "2001" + "31903000" + Zeros(21) +
                          "000045" + "10032019" + "000002" + "00000000" + "000003" + "14032019";
    EXPECT_EQ(Linhas("ALQ0319.txt"),
              QStringList({Reg({"10", chave, "1", "0000000000,00", "0000000005,00", Brancos(119), "000001"}),
                           Reg({"11", chave, "100100", "0000000000,00", "0000000005,00", Brancos(114), "000002"}),
                           Trailer(234, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// ALQ reads an annulment's documents as they are stored and writes nothing back: settlement 2 of
// commitment 45 (10 March, 60.00) has its invoice, its annulment 3 (14 March, 5.00) none of its own; after
// the run the invoices are still the settlement's one, none copied for the annulment.
TEST_F(LiquidacoesAnuladas2019Test, AlqCopiesNoDocumentOfTheAnnulledSettlementToItsAnnulment) {
    Empenho2019(1, 45, "30", "1000");
    Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", 2}, {"PKEMP", 1}, {"NUMSUB", 2}, {"DATAE", QDate(2019, 3, 10)}},
           {}, {{"VADEM", "60"}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 3}, {"PKEMP", 1}, {"NUMSUB", 3}, {"NUMSUBA", 2}, {"DATAE", QDate(2019, 3, 14)}},
           {}, {{"VADEM", "-5"}});
    Insere("NOTA",
           {{"DB", 1}, {"PK_NOTA", 2}, {"PKEMP", 1}, {"NUMSUB", 2}, {"DTLAN", QDate(2019, 3, 10)}, {"TIPO_PB", "1"},
            {"NOTA", "EF456"}},
           {}, {{"VALOR", "60"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(conn->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM NOTA")).toInt(), 1);
    EXPECT_EQ(conn->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM NOTA WHERE NUMSUB = 3")).toInt(), 0);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

} // namespace
