// The balance files APB and ROP, and the financial files AFD and AFR, on small fixtures.
#include "generation/writers/BalancoFixture.h"

#include "foundation/db/FDConnection.h"

#include <QFileInfo>

namespace {

class BalancoPatrimonioTest : public BalancoTestBase {
protected:
    // An entry of kind 4 of entity 1 on the financial credits account 113110101 ("CREDITOS"), whose date,
    // amounts and source columns are SQL literals ("NULL" for none).
    void LancCreditos(const char *data, const char *debit, const char *credi, const char *fongrupo,
                      const char *foncodigo, const char *vingrupo) {
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 4, '%2', '113110101', %3, %4, %5, "
                            "%6, %7)")
                 .arg(++m_pk)
                 .arg(QLatin1String(data), QLatin1String(debit), QLatin1String(credi), QLatin1String(fongrupo),
                      QLatin1String(foncodigo), QLatin1String(vingrupo)));
    }
    void Bem(int codigo, const char *conta, const char *data, const char *valor, const char *origem,
             const char *descricao) {
        Exec(QStringLiteral(
                 "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, DATAE_PAT, "
                 "DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, 1, '%2', '%3', '%3', %4, "
                 "'%5', '%6')")
                 .arg(codigo)
                 .arg(QLatin1String(conta), QLatin1String(data), QLatin1String(valor), QLatin1String(origem),
                      QLatin1String(descricao)));
    }
    void Mov(int codigo, const char *conta, const char *tipo, const char *valor, const char *data,
             const char *incorpora = "N", const char *venda = "0") {
        Exec(QStringLiteral(
                 "INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                 "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '%2', '%3', '%4', "
                 "%5, %6, '%7', '%7')")
                 .arg(codigo)
                 .arg(QLatin1String(conta), QLatin1String(tipo), QLatin1String(incorpora),
                      QLatin1String(valor), QLatin1String(venda), QLatin1String(data)));
    }
    // A bank account of `empresa` (closed on `encerra`, none when empty) with one detail row on the
    // court account 1/`unidade`/001/1234/98765-X/01 and the source 1.869.100, both keyed `pk`.
    void ContaBancaria(const char *pk, const char *empresa, const char *encerra, const QString &unidade,
                       const char *saldo) {
        Exec(QStringLiteral(
                 "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, '%1', "
                 "%2, %3)")
                 .arg(QLatin1String(pk), QLatin1String(empresa),
                      *encerra ? QStringLiteral("'%1'").arg(QLatin1String(encerra)) : QStringLiteral("NULL")));
        Exec(QStringLiteral(
                 "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, "
                 "BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '1', '%2', '001', '1234', '98765', 'X', '01', "
                 "%3, '1', '869', '100')")
                 .arg(QLatin1String(pk), unidade, QLatin1String(saldo)));
    }
};

TEST_F(BalancoPatrimonioTest, AnEmptyApbIsItsTenDigitTrailer) {
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QByteArray esperado = "99" + QByteArray(346, ' ') + "0000000001\r\n";
    EXPECT_EQ(esperado.size(), 358 + 2);
    EXPECT_EQ(Saida("APB2026.txt"), esperado);
}

TEST_F(BalancoPatrimonioTest, ApbWritesTheAssetQueryOrThePerAccountValuesAndSkipsWhatIsGone) {
    // 101: movable, bought in the exercise, revalued by -50 and depreciated by 100 (one group only).
    Bem(101, "123110501", "2026-02-10", "1000.00", "C", "MESA");
    Mov(101, "123110501", "A", "1000.00", "2026-02-10");
    Mov(101, "123110501", "R", "-50.00", "2026-05-01");
    Mov(101, "123810101", "R", "-100.00", "2026-12-31");
    Exec("INSERT INTO PT_CADPAT_EMPEN (DB, CODIGO_PAT_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (1, 101, 77, "
         "'2026')");
    // 102: written off in 2025.
    Bem(102, "123110501", "2024-03-01", "500.00", "C", "CADEIRA");
    Mov(102, "123110501", "A", "500.00", "2024-03-01");
    Mov(102, "123110501", "B", "-500.00", "2025-03-01");
    // 103: movements in both groups, every per-account row all zero.
    Bem(103, "123110501", "2025-01-10", "800.00", "C", "ARMARIO");
    Mov(103, "123110501", "T", "0.00", "2026-05-01");
    Mov(103, "123210101", "T", "0.00", "2026-03-01");
    // 104: a building with its work.
    Bem(104, "123210101", "2026-03-01", "3000.00", "C", "ESCOLA");
    Mov(104, "123210101", "A", "3000.00", "2026-03-01");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODBEM) VALUES (1, 40, 40, '2025', 1, "
         "104)");
    // A patrimonial unit without its budget unit.
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES) VALUES (1, 7, 'DEPOSITO', 1)");

    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    auto zero = V("0,00");
    EXPECT_EQ(Saida("APB2026.txt"),
              Arquivo({Reg({"10",        "01",           "01",         "2026",     "01", "03",
                            "04",        S("MESA", 200), S("101", 10), "00000001", zero, "000077",
                            "2026",      V("1000,00"),   zero,         zero,       zero, zero,
                            V("150,00"), V("850,00"),    "0000000001"}),
                       Reg({"10",         "01",         "01", "2026",
                            "02",         "00",         "00", S("ESCOLA", 200),
                            S("104", 10), "00000001",   zero, "000040",
                            "2025",       V("3000,00"), zero, zero,
                            zero,         zero,         zero, V("3000,00"),
                            "0000000002"}),
                       "99" + Brancos(346) + "0000000003"}));
    ConfereLarguras("APB2026.txt", 358);
    EXPECT_EQ(Log(*g),
              QStringList({"B.APB.00001|E|APB2026.txt|0|Os bens que possuem unidades patrimoniais sem "
                           "Poder/Orgão/Unidade não serão gerados no arquivo. \rVerifique: \rEntidade: "
                           "1\r\nUnidade: 7\r\nDescrição: DEPOSITO"}));
}

// A building without a work nor a commitment is numbered by its own code and acquisition year, both as
// work and as commitment, so neither the missing work nor the missing commitment is reported.
TEST_F(BalancoPatrimonioTest, ApbNumbersABuildingWithoutWorkByItsCodeAndAcquisitionYear) {
    Bem(105, "123210101", "2026-04-01", "2000.00", "C", "GALPAO");
    Mov(105, "123210101", "A", "2000.00", "2026-04-01");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString zero = V("0,00");
    EXPECT_EQ(Saida("APB2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", "02", "00", "00", S("GALPAO", 200), S("105", 10),
                            "00000001", zero, "000105", "2026", V("2000,00"), zero, zero, zero, zero, zero,
                            V("2000,00"), "0000000001"}),
                       "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

// Every account beginning "1232" is real estate ("02"), the industrial assets' "123210198" too, in the
// asset query and in the per-account one (the movable bought on 123110501 and moved to 123210198); every
// account beginning "1231" is a movable ("01"), "123111000" too (of movable type "05", so no fuel).
TEST_F(BalancoPatrimonioTest, ApbTakesEvery1231AccountAsAMovableAndEvery1232AccountAsRealEstate) {
    Bem(106, "123210198", "2026-04-01", "3000.00", "C", "FORNO INDUSTRIAL");
    Mov(106, "123210198", "A", "3000.00", "2026-04-01");
    Bem(107, "123111000", "2026-05-01", "700.00", "C", "MAQUINA");
    Mov(107, "123111000", "A", "700.00", "2026-05-01");
    Bem(402, "123110501", "2026-02-10", "1000.00", "C", "PRENSA");
    Mov(402, "123110501", "A", "1000.00", "2026-02-10");
    Mov(402, "123110501", "C", "-1000.00", "2026-08-01");
    Mov(402, "123210198", "C", "1000.00", "2026-08-01");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString zero = V("0,00");
    const QString prensa = Reg({S("PRENSA", 200), S("402", 10), "00000001", zero, "000402", "2026"});
    EXPECT_EQ(Saida("APB2026.txt"),
              // (the distinct rows in the order of their columns: kind of asset, then description)
              Arquivo({Reg({"10", "01", "01", "2026", "01", "03", "04", prensa, V("1000,00"), zero, zero, zero,
                            zero, V("1000,00"), zero, "0000000001"}),
                       Reg({"10", "01", "01", "2026", "01", "05", "00", S("MAQUINA", 200), S("107", 10), "00000001",
                            zero, "000107", "2026", V("700,00"), zero, zero, zero, zero, zero, V("700,00"),
                            "0000000002"}),
                       Reg({"10", "01", "01", "2026", "02", "00", "00", S("FORNO INDUSTRIAL", 200), S("106", 10),
                            "00000001", zero, "000106", "2026", V("3000,00"), zero, zero, zero, zero, zero,
                            V("3000,00"), "0000000003"}),
                       Reg({"10", "01", "01", "2026", "02", "00", "00", prensa, zero, zero, V("1000,00"), zero,
                            zero, zero, V("1000,00"), "0000000004"}),
                       "99" + Brancos(346) + "0000000005"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A movement's kind is compared as stored in the asset's sums ('A', 'R', 'B', 'C'); only the test for a
// write-off of an earlier exercise reads it in capitals.
TEST_F(BalancoPatrimonioTest, ApbSumsTheMovementsOfEachKindAsStoredAndLeavesOutAnEarlierWriteOffInAnyCase) {
    // 201: bought in the exercise; a revaluation and a donation stored in small letters count nowhere.
    Bem(201, "123110501", "2026-02-10", "1000.00", "C", "CADEIRA");
    Mov(201, "123110501", "A", "1000.00", "2026-02-10");
    Mov(201, "123110501", "r", "-30.00", "2026-05-01");
    Mov(201, "123110501", "b", "-200.00", "2026-06-01", "N");
    // 202: brought forward, with a movement in the other group (so its values are the per-account ones)
    // and a revaluation in small letters.
    Bem(202, "123110501", "2025-01-10", "800.00", "C", "ARMARIO");
    Mov(202, "123110501", "A", "800.00", "2025-01-10");
    Mov(202, "123210101", "T", "0.00", "2026-03-01");
    Mov(202, "123110501", "r", "-40.00", "2026-05-01");
    // 203: written off in 2025, the kind in small letters: left out.
    Bem(203, "123110501", "2024-03-01", "500.00", "C", "ESTANTE");
    Mov(203, "123110501", "A", "500.00", "2024-03-01");
    Mov(203, "123110501", "b", "-500.00", "2025-03-01");

    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    auto zero = V("0,00");
    EXPECT_EQ(Saida("APB2026.txt"),
              // (the distinct rows in the order of their columns: the asset of 2025 first)
              Arquivo({Reg({"10", "01", "01", "2025", "01", "03", "04", S("ARMARIO", 200), S("202", 10),
                            "00000001", V("800,00"), "000202", "2025", zero, zero, zero, zero, zero, zero,
                            V("800,00"), "0000000001"}),
                       Reg({"10", "01", "01", "2026", "01", "03", "04", S("CADEIRA", 200), S("201", 10),
                            "00000001", zero, "000201", "2026", V("1000,00"), zero, zero, zero, zero, zero,
                            V("1000,00"), "0000000002"}),
                       "99" + Brancos(346) + "0000000003"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Write-offs of the exercise of movables bought the year before for 1000,00 (book value 400,00 each):
// a sale above the book value is an alienation with its gain as revaluation, one below it an
// alienation with its loss as depreciation; a write-off incorporated 'D' is an alienation by its sale
// value, its loss (never a gain) a depreciation; one incorporated 'N' a donation. Each keeps 600,00.
TEST_F(BalancoPatrimonioTest, ApbWriteOffsOfTheExerciseBySaleValueAndIncorporation) {
    const struct {
        int bem;
        const char *incorpora, *venda, *reavaliacao, *alienacao, *doacao, *depreciacao;
    } casos[] = {{301, "S", "500.00", "100,00", "500,00", "0,00", "0,00"},
                 {302, "S", "300.00", "0,00", "300,00", "0,00", "100,00"},
                 {303, "D", "0", "0,00", "0,00", "0,00", "400,00"},
                 {304, "D", "450.00", "0,00", "450,00", "0,00", "0,00"},
                 {305, "N", "0", "0,00", "0,00", "400,00", "0,00"}};
    for (const auto &c : casos) {
        Bem(c.bem, "123110501", "2025-01-10", "1000.00", "C", "MESA");
        Mov(c.bem, "123110501", "A", "1000.00", "2025-01-10");
        Mov(c.bem, "123110501", "B", "-400.00", "2026-06-01", c.incorpora, c.venda);
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString zero = V("0,00");
    QStringList esperado;
    int seq = 0;
    for (const auto &c : casos)
        esperado << Reg({"10", "01", "01", "2025", "01", "03", "04", S("MESA", 200),
                         S(QString::number(c.bem), 10), "00000001", V("1000,00"), N(c.bem, 6), "2025", zero, zero,
                         V(c.reavaliacao), V(c.alienacao), V(c.doacao), V(c.depreciacao), V("600,00"),
                         N(++seq, 10)});
    esperado << "99" + Brancos(346) + N(seq + 1, 10);
    EXPECT_EQ(Saida("APB2026.txt"), Arquivo(esperado));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A movable bought in the exercise for 1000,00 and moved to the real-estate group: its purchase is
// written once, on the record of its own (movable) account, where the transfer out is a depreciation;
// on the real-estate record the transfer in is a revaluation. Counted on both records, the purchase
// would make the real estate worth 2000,00.
TEST_F(BalancoPatrimonioTest, ApbWritesThePurchaseOfAnAssetMovedBetweenGroupsOnce) {
    Bem(401, "123110501", "2026-02-10", "1000.00", "C", "BARRACAO");
    Mov(401, "123110501", "A", "1000.00", "2026-02-10");
    Mov(401, "123110501", "C", "-1000.00", "2026-08-01");
    Mov(401, "123210101", "C", "1000.00", "2026-08-01");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString zero = V("0,00");
    const QString bem = Reg({S("BARRACAO", 200), S("401", 10), "00000001", zero, "000401", "2026"});
    EXPECT_EQ(Saida("APB2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", "01", "03", "04", bem, V("1000,00"), zero, zero, zero,
                            zero, V("1000,00"), zero, "0000000001"}),
                       Reg({"10", "01", "01", "2026", "02", "00", "00", bem, zero, zero, V("1000,00"), zero,
                            zero, zero, V("1000,00"), "0000000002"}),
                       "99" + Brancos(346) + "0000000003"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A movable bought in the exercise with a movement of nothing on a real-estate account: its real-estate
// values all come to zero, so it has no real-estate record; its movable record carries its purchase.
TEST_F(BalancoPatrimonioTest, ApbWritesNoRecordForTheGroupWhereAnAssetsValuesAllComeToZero) {
    Bem(501, "123110501", "2026-02-10", "1000.00", "C", "BALCAO");
    Mov(501, "123110501", "A", "1000.00", "2026-02-10");
    Mov(501, "123210101", "T", "0.00", "2026-08-01");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QString zero = V("0,00");
    const QString bem = Reg({S("BALCAO", 200), S("501", 10), "00000001", zero, "000501", "2026"});
    EXPECT_EQ(Saida("APB2026.txt"),
              Arquivo({Reg({"10", "01", "01", "2026", "01", "03", "04", bem, V("1000,00"), zero, zero, zero,
                            zero, zero, V("1000,00"), "0000000001"}),
                       "99" + Brancos(346) + "0000000002"}));
}

TEST_F(BalancoPatrimonioTest, AFailingApbIsLeftWithoutTrailerAndEndsTheRun) {
    Bem(101, "123110501", "2026-02-10", "1000.00", "C", "MESA");
    Mov(101, "123110501", "A", "1000.00", "2026-02-10");
    // The unit check fails once the asset queries have run.
    Exec("ALTER TABLE PT_CADPATD DROP NAUNI_DES");
    auto g = NovoBalanco();
    EXPECT_THROW(GeraBalanco(*g, {"APB", "ROP"}), EDbError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "APB2026.txt"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "ROP2026.txt"));
    EXPECT_TRUE(progresso.Chamadas.contains("ConcluirArquivo(||1 ERROS!|0)"));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ARQ.APB|E|APB2026.txt|1|")) << log[0].toStdString();
}

TEST_F(BalancoPatrimonioTest, RopWritesTheWorksOfTheExerciseAndReportsALongNumber) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 12345, '2026', 1, '01001', 'PONTE', 1500.00)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 2, 7, '2025', 1, '01001', 'ANTIGA', 10.00)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 3, 8, '2026', 1, '99999', 'SEM UNIDADE', 10.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"ROP"}));
    EXPECT_EQ(Saida("ROP2026.txt"),
              Arquivo({Reg({"10", "01", "01", S("PONTE", 200), "1234", "2026", V("1500,00"), V("0,00"),
                            V("0,00"), V("0,00"), V("1500,00"), "000001"}),
                       Trailer(277, 2)}));
    ConfereLarguras("ROP2026.txt", 285);
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "B.ROP.00001|E|ROP2026.txt|1|No layout do ZUV - GO o código da obra possui somente 4 "
                      "caracteres.\rVerifique: Obra nº 12345");
    EXPECT_TRUE(log[1].startsWith("TAM.ROP|E|ROP2026.txt|1|")) << log[1].toStdString();
}

// A work's record carries its own value as acquisition and current value and zeros between, also when
// the work is linked to an asset with other values (acquisition 1000,00, current 700,00, a disposal of
// 100,00): the asset's register gives the work nothing.
TEST_F(BalancoPatrimonioTest, RopTakesTheWorksOwnValueWhateverItsLinkedAsset) {
    Bem(501, "123110101", "2026-02-01", "1000.00", "1", "PREDIO DA PONTE");
    Exec("UPDATE PT_CADPAT SET VALATU_PAT = 700.00 WHERE CODIGO_PAT = 501");
    Mov(501, "123110101", "B", "100.00", "2026-03-01");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) VALUES "
         "(1, 1, 12, '2026', 1, '01001', 'PONTE', 500.00, 501)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"ROP"}));
    EXPECT_EQ(Saida("ROP2026.txt"),
              Arquivo({Reg({"10", "01", "01", S("PONTE", 200), "0012", "2026", V("500,00"), V("0,00"),
                            V("0,00"), V("0,00"), V("500,00"), "000001"}),
                       Trailer(277, 2)}));
}

// A work's budget unit is found by its code alone, whichever client database wrote the unit's row: the
// work on the unit 01003 that database 2 registered is written.
TEST_F(BalancoPatrimonioTest, RopFindsTheWorksUnitWhicheverDatabaseWroteItsRow) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (13, 2, '01', '001', '03', '01003', 'OBRAS', 3)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 12, '2026', 1, '01003', 'PONTE', 500.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"ROP"}));
    EXPECT_EQ(Saida("ROP2026.txt"),
              Arquivo({Reg({"10", "01", "01", S("PONTE", 200), "0012", "2026", V("500,00"), V("0,00"),
                            V("0,00"), V("0,00"), V("500,00"), "000001"}),
                       Trailer(277, 2)}));
}

TEST_F(BalancoPatrimonioTest, AfdSumsTheChosenEntitiesDetailRowsByCourtAccount) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 2, 5)");
    // Two detail rows of one court account that differ in their unit, a closed account, and another
    // entity's row on the same bank account under a unit of its own (another court account: not summed).
    const char *contas[][3] = {{"1", "1", ""}, {"2", "1", ""}, {"3", "1", "2025-12-31"}, {"4", "2", ""}};
    for (const auto &c : contas)
        ContaBancaria(c[0], c[1], c[2], u'0' + QLatin1String(c[0]), "100.00");
    int reg = 0;
    for (int det : {1, 2, 3, 4}) {
        // 1 January counts only in the closing balance.
        Exec(QStringLiteral(
                 "INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, %1, %2, "
                 "'2026-01-01', 1000.00, 0)")
                 .arg(++reg)
                 .arg(det));
        Exec(QStringLiteral(
                 "INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, %1, %2, "
                 "'2026-03-05', 200.00, 50.00)")
                 .arg(++reg)
                 .arg(det));
    }
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT, CHEQN) VALUES (1, 99, 1, "
         "'2026-04-05', 5000.00, 0, 'DESCONTO')");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    const QString valores = Reg({V("200,00"), V("400,00"), V("100,00"), V("2300,00")});
    EXPECT_EQ(Saida("AFD2026.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "100100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

TEST_F(BalancoPatrimonioTest, AfdTakesInTheMovementsOfAnotherEntitysDetailOnTheSameCourtAccount) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 2, 5)");
    // The chosen entity's row; another entity's row on the same court account and source, with an
    // opening balance of its own; and another entity's account on it closed before the exercise.
    ContaBancaria("1", "1", "", QStringLiteral("01"), "100.00");
    ContaBancaria("2", "2", "", QStringLiteral("01"), "500.00");
    ContaBancaria("3", "2", "2025-12-31", QStringLiteral("01"), "70.00");
    const char *movimentos[][4] = {{"1", "2026-03-05", "200.00", "50.00"},
                                   {"2", "2026-04-10", "300.00", "0"},
                                   {"3", "2026-05-01", "1000.00", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES "
                            "(1, %1, %2, '%3', %4, %5)")
                 .arg(++reg)
                 .arg(QLatin1String(m[0]), QLatin1String(m[1]), QLatin1String(m[2]), QLatin1String(m[3])));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    const QString conta = Reg({"01", "001", "001234", "000000098765", "X", "01"});
    // the chosen entity's opening balance; the movements of the court account's open bank accounts
    const QString valores = Reg({V("100,00"), V("500,00"), V("50,00"), V("450,00")});
    EXPECT_EQ(Saida("AFD2026.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "100100", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}

// Three detail rows of one court account under the codes "5", "869" and "20" of group 1: the sources
// come in the order of their codes as texts, 869 read as "00": "00", "20", "5".
TEST_F(BalancoPatrimonioTest, AfdListsTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ContaTCEComFontes({"5", "869", "20"});
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2026.txt"), QStringList({"100100", "120100", "105100"}));
}

// The sources of an account are grouped by group, code and detail, and come so: the group first, so
// group 2's code "05" follows group 1's codes "20" and "5".
TEST_F(BalancoPatrimonioTest, AfdListsTheSourcesOfAnAccountByTheirGroupBeforeTheirCode) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    const struct {
        const char *grupo, *codigo;
    } fontes[] = {{"2", "05"}, {"1", "20"}, {"1", "5"}};
    for (int i = 0; i < 3; ++i)
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, "
                            "BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, "
                            "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, '1', '01', '001', '1234', '98765', "
                            "'X', '01', 10, '%2', '%3', '100')")
                 .arg(i + 1)
                 .arg(QLatin1String(fontes[i].grupo), QLatin1String(fontes[i].codigo)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2026.txt"), QStringList({"120100", "105100", "205100"}));
}

TEST_F(BalancoPatrimonioTest, AfdReportsAnAccountClosedDuringTheExercise) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, 1, '1', 1, "
         "'2026-06-30')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, BANCO_TCE, AGENCIA_TCE, "
         "CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, 1, '1', '104', "
         "'7', "
         "'55', '1', '02', '2', '5', '150')");
    Exec("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, 1, 1, "
         "'2026-02-01', -10.00, "
         "-4.00)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    // A negative credit is an exit and a negative debit an entry.
    const QString conta = Reg({"01", "104", "000007", "000000000055", "1", "02"});
    const QString valores = Reg({V("0,00"), V("4,00"), V("10,00"), "-000000006,00"});
    EXPECT_EQ(Saida("AFD2026.txt"),
              Arquivo({Reg({"10", conta, valores, Brancos(26), "000001"}),
                       Reg({"11", conta, "205150", valores, Brancos(20), "000002"}), Trailer(104, 3)}));
}


// An account closed before the exercise, or on its first day, is left out; one closed on the second day
// is reported.
TEST_F(BalancoPatrimonioTest, AfdLeavesOutAnAccountClosedUpToTheExercisesFirstDay) {
    const struct {
        int pk;
        const char *encerra;
    } casos[] = {{1, "2025-12-31"}, {2, "2026-01-01"}, {3, "2026-01-02"}};
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', 1, '%2')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.encerra)));
        Exec(QStringLiteral(
                 "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, BANCO_TCE, "
                 "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES "
                 "(1, %1, %1, '1', '104', '7', '5%1', '1', '02', '2', '5', '150')")
                 .arg(c.pk));
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (1, "
                            "%1, %1, '2025-12-01', 10.00, 0)")
                 .arg(c.pk));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    QStringList contas;
    for (const QString &l : Linhas("AFD2026.txt"))
        if (l.startsWith(u"10"))
            contas << l.mid(2 + 2 + 3 + 6, 12);
    EXPECT_EQ(contas, QStringList{"000000000053"});
}
// Two accounts of one entity under the title "CREDITOS" (and a third that is not financial): a record
// "10" for each account, each followed by the sources of both.
TEST_F(BalancoPatrimonioTest, AfrWritesARecordPerAccountEachFollowedByTheSourcesOfItsTitle) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', "
         "'F')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110102', "
         "'CREDITOS', "
         "'F')");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113510101', "
         "'DEPOSITOS', "
         "'P')");
    const char *lancamentos[][5] = {
        {"113110101", "1", "100.00", "0", "1"}, {"113110101", "2", "10.00", "0", ""},
        {"113110102", "4", "50.00", "0", ""},   {"113110102", "4", "0", "20.00", ""},
        {"113110101", "12", "0", "5.00", "1"},  {"113510101", "4", "70.00", "0", ""}};
    int pk = 10;
    for (const auto &l : lancamentos)
        Exec(QStringLiteral(
                 "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, 1, %2, '2026-06-01', '%3', %4, %5, %6, %7, %8)")
                 .arg(++pk)
                 .arg(QLatin1String(l[1]), QLatin1String(l[0]), QLatin1String(l[2]), QLatin1String(l[3]),
                      *l[4] ? QStringLiteral("'2'") : QStringLiteral("NULL"),
                      *l[4] ? QStringLiteral("'07'") : QStringLiteral("NULL"),
                      *l[4] ? QStringLiteral("'150'") : QStringLiteral("NULL")));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2026", S("CREDITOS", 200), "901"});
    // the sources of both accounts: no source is group 1, code 00, detail 000; kind 2 stays out of the
    // opening balance
    auto fontes = [&](int seq) {
        return QStringList{Reg({"11", conta, "100000", V("0,00"), V("50,00"), V("20,00"), V("0,00"), V("0,00"),
                                V("40,00"), N(seq, 6)}),
                           Reg({"11", conta, "207150", V("100,00"), V("0,00"), V("0,00"), V("5,00"), V("0,00"),
                                V("95,00"), N(seq + 1, 6)})};
    };
    EXPECT_EQ(Saida("AFR2026.txt"),
              Arquivo(QStringList{Reg({"10", conta, V("110,00"), V("0,00"), V("0,00"), V("5,00"), V("0,00"),
                                       V("105,00"), Brancos(6), "000001"})} +
                      fontes(2) +
                      QStringList{Reg({"10", conta, V("0,00"), V("50,00"), V("20,00"), V("0,00"), V("0,00"),
                                       V("30,00"), Brancos(6), "000004"})} +
                      fontes(5) + QStringList{Trailer(295, 7)}));
    ConfereLarguras("AFR2026.txt", 303);
}

// An entry's own financial flag decides before its account's: an entry flagged permanent on a financial
// account is left out, one flagged financial on a permanent account counts, and an entry without flag
// takes its account's.
TEST_F(BalancoPatrimonioTest, AfrTakesTheEntrysFinancialFlagBeforeItsAccounts) {
    Conta("113110101", "CREDITOS", "F");
    Conta("113110201", "ADIANTAMENTOS", "P");
    const struct {
        const char *balco, *isf, *debit;
    } lancamentos[] = {{"113110101", "'P'", "50.00"}, {"113110101", "NULL", "10.00"}, {"113110201", "'F'", "30.00"}};
    int pk = 10;
    for (const auto &l : lancamentos)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, ISF) "
                            "VALUES (1, %1, 1, 4, '2026-06-01', '%2', %3, 0, %4)")
                 .arg(++pk)
                 .arg(QLatin1String(l.balco), QLatin1String(l.debit), QLatin1String(l.isf)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    QStringList contas;
    for (const QString &l : Linhas("AFR2026.txt"))
        if (l.startsWith(u"10"))
            contas << l.mid(10, 200).trimmed() + u'|' + l.mid(213, 78);
    const QString z = V("0,00");
    EXPECT_EQ(contas, QStringList({"CREDITOS|" + Reg({z, V("10,00"), z, z, z, V("10,00")}),
                                   "ADIANTAMENTOS|" + Reg({z, V("30,00"), z, z, z, V("30,00")})}));
}

// The realizable assets are the "113" accounts: the financial cash ("111") and other "11" accounts are not.
TEST_F(BalancoPatrimonioTest, AfrTakesThe113AccountsAlone) {
    Conta("111110100", "CAIXA", "F");
    Conta("112110101", "OUTROS CREDITOS", "F");
    Conta("113110101", "CREDITOS", "F");
    int pk = 10;
    for (const char *balco : {"111110100", "112110101", "113110101"})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) "
                            "VALUES (1, %1, 1, 4, '2026-06-01', '%2', 10.00, 0)")
                 .arg(++pk)
                 .arg(QLatin1String(balco)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    QStringList contas;
    for (const QString &l : Linhas("AFR2026.txt"))
        contas << l.left(2) + u'|' + l.mid(10, 200).trimmed();
    EXPECT_EQ(contas, QStringList({"10|CREDITOS", "11|CREDITOS", "99|"}));
}

// A transfer between entities on a result account ("351", event 3.R.056, naming the receiving organ 1)
// is no realizable asset: only the "113" entry is written, once, under its own entity.
TEST_F(BalancoPatrimonioTest, AfrLeavesOutATransferOnAResultAccountWhateverOrganReceivesIt) {
    Conta("113110101", "CREDITOS", "F");
    Conta("351120100", "TRANSFERENCIAS RECEBIDAS", "F");
    int pk = 10;
    for (const char *balco : {"113110101", "351120100"})
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "EVENTO, ORGAORECEBEDOR) VALUES (1, %1, 1, 4, '2026-06-01', '%2', 10.00, 0, '3.R.056', "
                            "'1')")
                 .arg(++pk)
                 .arg(QLatin1String(balco)));
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    QStringList contas;
    for (const QString &l : Linhas("AFR2026.txt"))
        contas << l.left(2) + u'|' + l.mid(10, 200).trimmed();
    EXPECT_EQ(contas, QStringList({"10|CREDITOS", "11|CREDITOS", "99|"}));
}

// One source spelt two ways on the entries ("5" and "05"; "869" and "00") is one record "11" with the
// sum of both: two records of the same source code would report it twice.
TEST_F(BalancoPatrimonioTest, AfrSourceSpeltTwoWaysIsOneRecord) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    LancCreditos("2026-06-01", "30.00", "0", "'2'", "'5'", "'150'");
    LancCreditos("2026-06-01", "20.00", "0", "'2'", "'05'", "'150'");
    LancCreditos("2026-06-01", "7.00", "0", "'2'", "'869'", "'150'");
    LancCreditos("2026-06-01", "3.00", "0", "'2'", "'00'", "'150'");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2026", S("CREDITOS", 200), "901"});
    auto valores = [](const char *v) {
        return Reg({V("0,00"), V(v), V("0,00"), V("0,00"), V("0,00"), V(v)});
    };
    EXPECT_EQ(Saida("AFR2026.txt"), Arquivo({Reg({"10", conta, valores("60,00"), Brancos(6), "000001"}),
                                             Reg({"11", conta, "200150", valores("10,00"), "000002"}),
                                             Reg({"11", conta, "205150", valores("50,00"), "000003"}),
                                             Trailer(295, 4)}));
}

// Entries of one account under the codes "5", "869" and "20" of group 1 (binding 100): the sources come
// as their grouping reads and sorts the codes, as texts with 869 read as "00": "00", "20", "5".
TEST_F(BalancoPatrimonioTest, AfrListsTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesAfrNaOrdem([this] { return NovoBalanco(); }, 2026, {"100100", "120100", "105100"});
}

// One account with registrations of 30,00 dated in 2025 and 20,00 in 2026: a record "10" for each entry
// year, both with the account's values of every year, each followed by the sources of both years.
TEST_F(BalancoPatrimonioTest, AfrWritesARecordPerEntryYearEachFollowedByTheSourcesOfEveryYear) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (1, 11, 1, 4, "
         "'2025-12-10', '113110101', 30.00, 0)");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (1, 12, 1, 4, "
         "'2026-03-01', '113110101', 20.00, 0)");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2026", S("CREDITOS", 200), "901"});
    const QString valores = Reg({V("0,00"), V("50,00"), V("0,00"), V("0,00"), V("0,00"), V("50,00")});
    QStringList esperado;
    for (int seq : {1, 4})
        esperado << Reg({"10", conta, valores, Brancos(6), N(seq, 6)})
                 << Reg({"11", conta, "100000", valores, N(seq + 1, 6)})
                 << Reg({"11", conta, "100000", valores, N(seq + 2, 6)});
    esperado << Trailer(295, 7);
    EXPECT_EQ(Saida("AFR2026.txt"), Arquivo(esperado));
}

// One account whose source 2.07 (binding 150) has entries in 2025 and 2026 and whose entries without
// source are of 2026 alone: each entry year's record "10" carries the account's values of every year and
// is followed by the sources of every year, each source of a year with that source's values of every
// year (the 2025 one too with the 20,00 of 2026).
TEST_F(BalancoPatrimonioTest, AfrSourceOfSeveralYearsCarriesItsValuesOfEveryYear) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    LancCreditos("2025-12-10", "30.00", "0", "'2'", "'07'", "'150'");
    LancCreditos("2026-03-01", "20.00", "0", "'2'", "'07'", "'150'");
    LancCreditos("2026-03-01", "0", "5.00", "NULL", "NULL", "NULL");
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
    const QString conta = Reg({"01", "01", "2026", S("CREDITOS", 200), "901"});
    const QString z = V("0,00");
    // the account: registrations 50, receipts 5, balance 45; the source 2.07: 50 and 50; no source: a
    // receipt of 5 and -5
    QStringList esperado;
    for (int seq : {1, 5})
        esperado << Reg({"10", conta, z, V("50,00"), V("5,00"), z, z, V("45,00"), Brancos(6), N(seq, 6)})
                 << Reg({"11", conta, "207150", z, V("50,00"), z, z, z, V("50,00"), N(seq + 1, 6)})
                 << Reg({"11", conta, "100000", z, z, V("5,00"), z, z, "-000000005,00", N(seq + 2, 6)})
                 << Reg({"11", conta, "207150", z, V("50,00"), z, z, z, V("50,00"), N(seq + 3, 6)});
    esperado << Trailer(295, 9);
    EXPECT_EQ(Saida("AFR2026.txt"), Arquivo(esperado));
}

TEST_F(BalancoPatrimonioTest, AfrWritesTheAccountsInTheOrderOfTheJournalsGrouping) {
    ConfereAfrNaOrdemDasContas([this] { return NovoBalanco(); }, 2026);
}

// The kind of entity of AFR's records, one entity per court code: the city hall, the FUNDEB fund and
// the pension institute by their types, any other entity by its number; the exercise is the run's
// whatever the year of the entries.
TEST_F(BalancoPatrimonioTest, AfrKindOfEntityAndTheRunsExercise) {
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', "
         "'CREDITOS', 'F')");
    const struct {
        int empresa, tipo;
        const char *nome, *data, *esperado;
    } casos[] = {{2, 2, "PREFEITURA", "2026-06-01", "001"},    {3, 16, "FUNDO FUNDEB", "2026-06-01", "002"},
                 {4, 12, "INSTITUTO", "2026-06-01", "003"},    {5, 16, "FUNDO SAUDE", "2026-06-01", "905"},
                 {12, 5, "AUTARQUIA", "2025-06-01", "912"}};
    QStringList entidades, esperados;
    int organ = 1;
    for (const auto &c : casos) {
        ++organ;
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO) VALUES (1, %1, "
                            "'%2', %3, 1, %4)")
                 .arg(c.empresa)
                 .arg(QLatin1String(c.nome))
                 .arg(organ)
                 .arg(c.tipo));
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) "
                            "VALUES (1, %1, %1, 4, '%2', '113110101', 10.00, 0)")
                 .arg(c.empresa)
                 .arg(QLatin1String(c.data)));
        entidades << QString::number(c.empresa);
        esperados << QStringLiteral("%1|2026|%2").arg(organ, 2, 10, QLatin1Char('0')).arg(QLatin1String(c.esperado));
    }
    auto g = NovoBalanco();
    ASSERT_TRUE(GeraBalanco(*g, {"AFR"}, entidades.join(QStringLiteral(", "))));
    QStringList obtidos;
    for (const QString &l : Linhas("AFR2026.txt"))
        if (l.startsWith(u"10"))
            obtidos << l.mid(2, 2) + u'|' + l.mid(6, 4) + u'|' + l.mid(210, 3);
    EXPECT_EQ(obtidos, esperados);
}


// The title of an AFR account as every text of the file is written: blanks around it and its line breaks
// go (a CR LF with nothing in its place, each run of LFs as one blank), accents and signs stay, and a
// longer title keeps its first 200 characters, an accented letter at the cut included. The records "11"
// still find the sources of the title as stored.
TEST_F(BalancoPatrimonioTest, AfrWritesTheAccountsTitleOnOneLineCutToItsWidth) {
    const struct {
        const char *caso;
        QString titulo, escrito;
    } casos[] = {{"blanks and line breaks", QStringLiteral("  CRÉDITOS \r\nDE CURTO \n\nPRAZO – Nº 1  "),
                  QStringLiteral("CRÉDITOS DE CURTO PRAZO – Nº 1")},
                 {"longer than its width", QString(199, u'A') + QStringLiteral("ÇB"),
                  QString(199, u'A') + QStringLiteral("Ç")}};
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, '113110101', 'X', 'F')");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (1, 11, 1, 4, "
         "'2026-06-01', '113110101', 50.00, 0)");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec(QStringLiteral("UPDATE CONPLA_TCE SET TITCO = :T WHERE BALCO = '113110101'"),
             {{QStringLiteral("T"), c.titulo}});
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
        const QString conta = Reg({"01", "01", "2026", S(c.escrito, 200), "901"});
        const QString valores = Reg({V("0,00"), V("50,00"), V("0,00"), V("0,00"), V("0,00"), V("50,00")});
        EXPECT_EQ(Saida("AFR2026.txt"),
                  Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                           Reg({"11", conta, "100000", valores, "000002"}), Trailer(295, 3)}));
    }
}

} // namespace
