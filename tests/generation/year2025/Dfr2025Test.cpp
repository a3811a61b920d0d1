// The 2025 source-detail file DFR: a detail group whose court flag is blank is not yet confirmed and is
// reported again when it moves. (The 2025 bank-account file CTB is tested beside 2024's.)
#include "generation/year2025/Fixture2025.h"

#include "generation/writers/DfrFixture.h"
#include "generation/writers/MensalComum.h"

namespace {

// ---------------------------------------------------------------- DFR

class Dfr2025Test : public TDfrFixture<Teste2025Base> {
protected:
    void SetUp() override {
        TDfrFixture<Teste2025Base>::SetUp();
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    }
};

// Each group moved in February and again in March: only those the court has not confirmed ('N', none,
// or a blank flag) are reported again in March.
TEST_F(Dfr2025Test, AGroupWhoseCourtFlagIsBlankIsReportedAgainWhenItMoves) {
    const struct {
        const char *grupo, *nome, *enviado;
        bool informado;
    } casos[] = {{"501", "CONVENIO CONFIRMADO", "S", false},
                 {"502", "CONVENIO NAO CONFIRMADO", "N", true},
                 {"503", "CONVENIO SEM MARCA", nullptr, true},
                 {"504", "CONVENIO DE MARCA EM BRANCO", " ", true}};
    int pk = 0;
    QStringList esperados;
    for (const auto &c : casos) {
        ++pk;
        GrupoDetalhe(pk, c.grupo, c.nome, c.enviado);
        MovimentoBancario(pk * 10 + 1, pk, QLatin1String(c.grupo), QDate(2025, 2, 4));
        MovimentoBancario(pk * 10 + 2, pk, QLatin1String(c.grupo), QDate(2025, 3, 4));
        if (c.informado)
            esperados << Dfr(c.grupo, QLatin1String(c.nome), 0).chopped(6);
    }
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    QStringList l = Linhas("DFR0325.txt");
    ASSERT_EQ(l.size(), esperados.size() + 1);
    EXPECT_EQ(l.takeLast(), Trailer(205, esperados.size() + 1));
    for (QString &r : l)
        r.chop(6);
    l.sort();
    EXPECT_EQ(l, esperados);
}

} // namespace
