// The 2025 liquidation-annulment file ALQ: an annulment of a commitment carried over from an earlier
// exercise is of TipoLiquidacao "2" when the annulled settlement's year differs from the commitment's
// year of remainder, and "1" otherwise, also when the annulled settlement is not found.
#include "generation/year2020/RestosFixture.h"
#include "generation/year2025/Fixture2025.h"

namespace {

class Alq2025Test : public RestosSobre<Teste2025Base, 2025> {
protected:
    void SetUp() override {
        RestosSobre<Teste2025Base, 2025>::SetUp();
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, "
             "'FORNECEDOR A', '12345678000190', '02')");
    }
    // Settlement 1 of commitment `pk` on `data` (500.00), none when `data` is null, and its annulment 2
    // of 20 March 2025 (100.00).
    void LiquidacaoEAnulacao(int pk, const QDate &data) {
        if (data.isValid())
            Insere("VIEWLIQ",
                   {{"DB", 1}, {"PK_VIEWLIQ", pk * 10}, {"PKEMP", pk}, {"NUMSUB", 1}, {"DATAE", data}}, {},
                   {{"VADEM", "500"}});
        Insere("VIEWLIQ",
               {{"DB", 1},
                {"PK_VIEWLIQ", pk * 10 + 1},
                {"PKEMP", pk},
                {"NUMSUB", 2},
                {"NUMSUBA", 1},
                {"DATAE", QDate(2025, 3, 20)}},
               {}, {{"VADEM", "-100"}});
    }
};

TEST_F(Alq2025Test, ACarriedOverAnnulmentIsOfTypeTwoOnlyWhenTheSettlementsYearDiffersFromTheRemainders) {
    // commitment number, its year of remainder, the date of the settlement its annulment annuls, the type
    struct TCaso {
        int nempg;
        QVariant anoResto;
        QDate liquidacao;
        const char *tipo;
    };
    const TCaso casos[] = {
        {61, "2024", QDate(2025, 2, 1), "2"},  // a remainder of 2024 settled in 2025
        {62, "2025", QDate(2025, 2, 1), "1"},  // settled in the year of its remainder
        {63, "2024", QDate(), "1"},            // the annulled settlement is not registered
        {64, QVariant(), QDate(2025, 2, 1), "1"}, // no year of remainder to differ from
    };
    for (const TCaso &c : casos) {
        Resto(c.nempg, c.nempg, 0, "500", "500", {{"ANO_RESTO", c.anoResto}});
        LiquidacaoEAnulacao(c.nempg, c.liquidacao);
    }
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    const QStringList l = Linhas("ALQ0325.txt");
    QMap<int, QString> tipos, registros;
    for (const QString &r : l)
        if (r.startsWith(u"10")) {
            // after the record type and fields 2 to 15 (88 positions): TipoLiquidacao N 1
            tipos.insert(r.mid(48, 6).toInt(), r.mid(90, 1));
            registros.insert(r.mid(48, 6).toInt(), r.left(r.size() - 6));
        }
    QMap<int, QString> esperado;
    for (const TCaso &c : casos)
        esperado.insert(c.nempg, QLatin1String(c.tipo));
    EXPECT_EQ(tipos, esperado) << l.join(u'\n').toStdString();
    // without the annulled settlement: its number is the annulment's NUMSUBA, no date, no value
    EXPECT_EQ(registros.value(63),
              Reg({"10", "0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), N(63, 6), "20052024",
                   N(1, 6), Zeros(8), N(2, 6), "20032025", "1", "0000000000,00", "0000000100,00",
                   Brancos(119)}));
}

} // namespace
