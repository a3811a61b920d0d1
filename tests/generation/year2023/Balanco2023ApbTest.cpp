// APB of 2023: the lines on an account starting "123210198" are asset type "03", in the asset query and
// in the per-account query of the assets that moved between the movable and the real-estate accounts;
// 2024 has them as real estate ("02").
#include "generation/year2023/Balanco2023Fixture.h"

namespace {

class Balanco2023ApbTest : public Balanco2023TestBase {
protected:
    // Record "10" of an asset of entity 1 (organ 01, unit 01) whose quantity is 1.
    static QString Registro(const char *ano, const char *tipo, const char *movel, const char *combustivel,
                            const char *descricao, const char *bem, const char *documento,
                            const char *anoDocumento, const QStringList &valores, int seq) {
        return Reg({"10",         "01",       "01",        ano,
                    tipo,         movel,      combustivel, S(descricao, 200),
                    S(bem, 10),   "00000001", valores[0],  documento,
                    anoDocumento, valores[1], valores[2],  valores[3],
                    valores[4],   valores[5], valores[6],  valores[7],
                    N(seq, 10)});
    }
    static QStringList Valores(const char *saldoAnt, const char *aquisicao, const char *reavaliacao,
                               const char *depreciacao, const char *saldo) {
        const QString z = V("0,00");
        return {V(saldoAnt), V(aquisicao), z, V(reavaliacao), z, z, V(depreciacao), V(saldo)};
    }
};

TEST_F(Balanco2023ApbTest, AnEmptyFileIsItsTenDigitTrailer) {
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QByteArray esperado = "99" + QByteArray(346, ' ') + "0000000001\r\n";
    EXPECT_EQ(esperado.size(), 358 + 2);
    EXPECT_EQ(Saida("APB2023.txt"), esperado);
}

TEST_F(Balanco2023ApbTest, AnAssetOn123210198IsType03WhereAnotherRealEstateAccountIsType02) {
    Bem(901, 1, "123210198", "2023-03-15", "5000.00", "TERRENO DA OBRA");
    Bem(902, 1, "123220101", "2023-04-20", "8000.00", "PREDIO DA SAUDE");
    const QString terreno = Registro("2023", "03", "00", "00", "TERRENO DA OBRA", "901", "000901", "2023",
                                     Valores("0,00", "5000,00", "0,00", "0,00", "5000,00"), 2);
    const QString predio = Registro("2023", "02", "00", "00", "PREDIO DA SAUDE", "902", "000902", "2023",
                                    Valores("0,00", "8000,00", "0,00", "0,00", "8000,00"), 1);

    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    // ordered by organ, unit and type: the real estate before type 03
    EXPECT_EQ(Saida("APB2023.txt"), Arquivo({predio, terreno, "99" + Brancos(346) + "0000000003"}));
    EXPECT_EQ(Log(*g), QStringList());

    // The 2024 rules on the same assets: both real estate.
    auto g2024 = Novo2024();
    ASSERT_TRUE(GeraBalanco(*g2024, {"APB"}));
    QStringList linhas = Linhas("APB2023.txt");
    ASSERT_EQ(linhas.size(), 3);
    QStringList tipos;
    for (const QString &l : linhas.mid(0, 2))
        tipos << l.mid(216, 10).trimmed() + u'=' + l.mid(10, 2);
    tipos.sort();
    EXPECT_EQ(tipos, QStringList({"901=02", "902=02"}));
}

TEST_F(Balanco2023ApbTest, AVehicleMovedTo123210198GivesItsPerAccountLinesTypes01And03) {
    // Booked in 2022 on the vehicle account, moved in June 2023 to 123210198.
    Bem(301, 1, "123110505", "2022-05-10", "1000.00", "VEICULO");
    Mov(301, "123110505", "C", "-1000.00", "2023-06-01");
    Mov(301, "123210198", "C", "1000.00", "2023-06-01");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    // 1231 line: opening 1000 taken out by the move (depreciation column); 123210198 line: the move in
    // as an incorporation; the document is the asset's number and acquisition year (no commitment).
    EXPECT_EQ(Saida("APB2023.txt"),
              Arquivo({Registro("2022", "01", "01", "04", "VEICULO", "301", "000301", "2022",
                                Valores("1000,00", "0,00", "0,00", "1000,00", "0,00"), 1),
                       Registro("2022", "03", "00", "00", "VEICULO", "301", "000301", "2022",
                                Valores("0,00", "0,00", "1000,00", "0,00", "1000,00"), 2),
                       "99" + Brancos(346) + "0000000003"}));
    ConfereLarguras("APB2023.txt", 358);

    // 2024: the same two lines, the second one real estate.
    auto g2024 = Novo2024();
    ASSERT_TRUE(GeraBalanco(*g2024, {"APB"}));
    const QStringList l = Linhas("APB2023.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mid(10, 2), "01");
    EXPECT_EQ(l[1].mid(10, 2), "02");
    EXPECT_EQ(l[1].left(10) + l[1].mid(12, 336),
              Registro("2022", "03", "00", "00", "VEICULO", "301", "000301", "2022",
                       Valores("0,00", "0,00", "1000,00", "0,00", "1000,00"), 2)
                  .left(348)
                  .remove(10, 2));
}

TEST_F(Balanco2023ApbTest, AnAssetBoughtAndMovedInTheYearCountsItsPurchaseOnceOnItsOwnAccount) {
    // Bought in March 2023 on the vehicle account, moved in August 2023 to a real-estate account.
    Bem(302, 1, "123110505", "2023-03-10", "1000.00", "VEICULO NOVO");
    Mov(302, "123110505", "C", "-1000.00", "2023-08-01");
    Mov(302, "123220101", "C", "1000.00", "2023-08-01");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    // The purchase is on the line of the account it was bought on, moved out there (depreciation); the
    // other line has only the move in: 1000 in all, not the purchase on both lines.
    EXPECT_EQ(Saida("APB2023.txt"),
              Arquivo({Registro("2023", "01", "01", "04", "VEICULO NOVO", "302", "000302", "2023",
                                Valores("0,00", "1000,00", "0,00", "1000,00", "0,00"), 1),
                       Registro("2023", "02", "00", "00", "VEICULO NOVO", "302", "000302", "2023",
                                Valores("0,00", "0,00", "1000,00", "0,00", "1000,00"), 2),
                       "99" + Brancos(346) + "0000000003"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// The checks of an asset's record: an asset whose description is blank is reported by B.APB.00002, and
// one without commitment number (no commitment, its own number 0 standing in) by B.APB.00005, in this
// order, on the line of its record, which is still written. A commitment stored with number 0 has none:
// the asset's number stands in, while the year stays the commitment's.
TEST_F(Balanco2023ApbTest, AnAssetWithoutDescriptionOrCommitmentNumberIsReportedAndStillWritten) {
    Bem(5, 1, "123110500", "2023-04-20", "300.00", "ARMARIO");
    Exec("INSERT INTO PT_CADPAT_EMPEN (DB, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (1, 5, 1, 0, "
         "'2021')");
    Bem(0, 1, "123120101", "2023-03-15", "500.00", "   ");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    // movable types 03 (its fuel of no vehicle "04") and 05 (fuel "00"): in the order of the types
    EXPECT_EQ(Saida("APB2023.txt"),
              Arquivo({Registro("2023", "01", "03", "04", "ARMARIO", "5", "000005", "2021",
                                Valores("0,00", "300,00", "0,00", "0,00", "300,00"), 1),
                       Registro("2023", "01", "05", "00", "", "0", "000000", "2023",
                                Valores("0,00", "500,00", "0,00", "0,00", "500,00"), 2),
                       "99" + Brancos(346) + "0000000003"}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"B.APB.00002|E|APB2023.txt|2|Bens patrimoniais sem descrição causarão erro na "
                           "validação do ZUV. \rVerifique: \rCódigo do Bem: 0|Entre no módulo \"Patrimônio\", "
                           "localize o bem citado e preencha a descrição do mesmo.",
                           "B.APB.00005|E|APB2023.txt|2|De acordo com o Layout do ZUV - GO é obrigatório informar "
                           "o número do empenho no cadastro do bem.\rVerifique: \rCódigo do Bem: 0|Verifique no "
                           "módulo \"Patrimônio\" se o empenho está corretamente informado no cadastro do bem."}));
}

// An asset counts only with its sub-unit (PT_CADPATS) and that sub-unit's patrimonial unit (PT_CADPATD):
// one whose sub-unit is not registered, or whose sub-unit names a patrimonial unit that is not, is no
// line of the file.
TEST_F(Balanco2023ApbTest, AnAssetWithoutItsSubUnitOrPatrimonialUnitIsLeftOut) {
    Bem(902, 1, "123220101", "2023-04-20", "8000.00", "PREDIO DA SAUDE");
    Bem(903, 1, "123220101", "2023-05-02", "700.00", "GALPAO");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 9 WHERE CODIGO_PAT = 903"); // no sub-unit 9
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 3, 8, 1)");
    Bem(904, 1, "123220101", "2023-06-07", "900.00", "QUADRA");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 3 WHERE CODIGO_PAT = 904"); // no patrimonial unit 8
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    EXPECT_EQ(Saida("APB2023.txt"),
              Arquivo({Registro("2023", "02", "00", "00", "PREDIO DA SAUDE", "902", "000902", "2023",
                                Valores("0,00", "8000,00", "0,00", "0,00", "8000,00"), 1),
                       "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

} // namespace
