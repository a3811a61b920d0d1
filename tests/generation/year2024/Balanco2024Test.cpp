// The 2024 balance files: APB writes only the assets whose sub-unit and patrimonial unit exist, PFR finds
// a commitment's unit by its code, and a balance run writes every file under the year's names and widths.
#include "generation/year2024/Comparacao2024.h"
#include "generation/year2025/Casos2025e2024.h"

#include <QDir>

#include <functional>
#include <utility>

namespace {

class Balanco2024Test : public BalancoCasosTestBase {
protected:
    void SetUp() override {
        BalancoCasosTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2024'");
    }
    std::unique_ptr<TDmArqs_2024> NovoBalanco2024() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2025, 2, 10); };
        return std::make_unique<TDmArqs_2024>(ctx);
    }
    // A movable asset of entity 1 on sub-unit `subunidade`, bought for 1000 on 10 February 2024.
    void Bem(int codigo, int subunidade, const char *descricao) {
        Exec(
            QStringLiteral(
                "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT, "
                "DATAE_PAT, DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, 1, '123110501', %2, "
                "'2024-02-10', '2024-02-10', 1000.00, 'C', '%3')")
                .arg(codigo)
                .arg(subunidade)
                .arg(QLatin1String(descricao)));
        Exec(QStringLiteral(
                 "INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                 "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '123110501', 'A', 'N', "
                 "1000.00, 0, '2024-02-10', '2024-02-10')")
                 .arg(codigo));
    }
    void SubUnidade(int codigo, int unidade) {
        Exec(QStringLiteral("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES "
                            "(1, %1, %2, 1)")
                 .arg(codigo)
                 .arg(unidade));
    }
    static QString Registro(const char *bem, const char *descricao, int seq) {
        const QString zero = V("0,00");
        return Reg({"10",       "01",         "01", "2024",
                    "01",       "03",         "04", S(descricao, 200),
                    S(bem, 10), "00000001",   zero, N(QString::fromLatin1(bem).toInt(), 6),
                    "2024",     V("1000,00"), zero, zero,
                    zero,       zero,         zero, V("1000,00"),
                    N(seq, 10)});
    }
};

TEST_F(Balanco2024Test, ApbLeavesOutTheAssetsWhoseSubUnitOrPatrimonialUnitIsMissing) {
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (1, 1, 'ALMOXARIFADO', 1, '01', '001', '01')");
    // a patrimonial unit without power, organ and unit: its assets are written, and it is logged
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES) VALUES (1, 7, 'DEPOSITO', 1)");
    SubUnidade(1, 1);
    SubUnidade(2, 8); // no patrimonial unit 8
    SubUnidade(3, 7);
    Bem(101, 1, "MESA");
    Bem(201, 9, "CADEIRA"); // no sub-unit 9
    Bem(301, 2, "ARMARIO");
    Bem(401, 3, "ESTANTE");
    auto g = NovoBalanco2024();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    // (the query orders the assets by quantity, so the two records may come in either order)
    QStringList l = Linhas("APB2024.txt");
    ConfereLarguras("APB2024.txt", 358);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], "99" + Brancos(346) + "0000000003");
    if (l[0].mid(216, 10).trimmed() == u"401")
        std::swap(l[0], l[1]);
    EXPECT_EQ(l[0].left(348), Registro("101", "MESA", 0).left(348));
    EXPECT_EQ(l[1].left(348), Registro("401", "ESTANTE", 0).left(348));
    EXPECT_EQ(Log(*g), QStringList({"B.APB.00001|E|APB2024.txt|0|Os bens que possuem unidades patrimoniais "
                                    "sem Poder/Orgão/Unidade não serão gerados no arquivo. \rVerifique: "
                                    "\rEntidade: 1\r\nUnidade: 7\r\nDescrição: DEPOSITO"}));

    // The 2025 writer on the same assets writes all four.
    auto g2025 = Gerador2025(conn.get(), &progresso, QDate(2026, 2, 10));
    ASSERT_TRUE(GeraBalanco(*g2025, {"APB"}));
    QStringList bens;
    for (const QString &l : Linhas("APB2025.txt"))
        if (l.startsWith(u"10"))
            bens << l.mid(216, 10).trimmed();
    bens.sort();
    EXPECT_EQ(bens, QStringList({"101", "201", "301", "401"}));
}

// The sub-unit and the patrimonial unit that keep an asset in APB are those of its own database (DB):
// a sub-unit or a patrimonial unit of the same code that only another database holds leaves the asset
// out as a missing one does; 2025, which joins them optionally, writes all three.
TEST_F(Balanco2024Test, ApbLooksForTheSubUnitAndPatrimonialUnitInTheAssetsOwnDatabase) {
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (1, 1, 'ALMOXARIFADO', 1, '01', '001', '01')");
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (2, 6, 'DEPOSITO', 1, '01', '001', '01')");
    SubUnidade(1, 1);
    SubUnidade(6, 6); // patrimonial unit 6 only in the other database
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (2, 5, 1, 1)");
    Bem(101, 1, "MESA");
    Bem(501, 5, "CADEIRA"); // sub-unit 5 only in the other database
    Bem(601, 6, "ARMARIO");
    auto g = NovoBalanco2024();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    const QStringList l = Linhas("APB2024.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], Registro("101", "MESA", 1));
    EXPECT_EQ(l[1], "99" + Brancos(346) + "0000000002");
    EXPECT_EQ(Log(*g), QStringList());

    auto g2025 = Gerador2025(conn.get(), &progresso, QDate(2026, 2, 10));
    ASSERT_TRUE(GeraBalanco(*g2025, {"APB"}));
    QStringList bens;
    for (const QString &linha : Linhas("APB2025.txt"))
        if (linha.startsWith(u"10"))
            bens << linha.mid(216, 10).trimmed();
    bens.sort();
    EXPECT_EQ(bens, QStringList({"101", "501", "601"}));
}

// PFR finds a commitment's unit by its code: a carried-over commitment's unit is the one whose CODLO is
// its CODLO_ANT, one of the year's the one whose CODLO is its sheet's CODLO. Unit 1 (01.001.01, court
// code 1) is coded 01001; unit 7 (court code 7) is coded 0100101, the digits of unit 1. The sheet of the
// year's commitment is of unit 1's power, organ and unit whatever its CODLO. 2025 writes PFR alike.
TEST_F(Balanco2024Test, PfrFindsTheUnitOfACommitmentByItsCode) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(7, 1, '07', '007', '07', '0100101', 'OUTRA', 7)");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, 'S', "
         "'321100000', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CFPRO) VALUES "
         "(3, 1, 3, 1, 'N', '01', '001', '01', '04.122.0002.2001')");
    // carried in from 2023, 500,00 unprocessed; of the year, 100,00 committed and not settled
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, "
         "CATEC_ANT, CFPRO_ANT, ANO_RESTO, CODIF) VALUES (1, 20, 20, 2, 1, 2, 77, '2023-05-01', 500.00, "
         "'3.3.90.30.00', '04.122.0002.2001', '2023', 1)");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, ANULA, "
         "CATEC, CODIF) VALUES (1, 30, 30, 3, 1, 3, 88, '2024-03-10', 100.00, 0, '3.3.90.30.00', 1)");
    const struct {
        const char *codlo, *unidade;
    } casos[] = {{"01001", "01"}, {"0100101", "07"}};
    const std::pair<const char *, std::function<std::unique_ptr<TDmArqs_2026>()>> geradores[] = {
        {"2024", [&] { return NovoBalanco2024(); }},
        {"2025", [&] {
             TContextoGeracao ctx;
             ctx.Conexao = conn.get();
             ctx.Progresso = &progresso;
             ctx.Hoje = [] { return QDate(2025, 2, 10); };
             return std::make_unique<TDmArqs_2025>(ctx);
         }}};
    for (const auto &c : casos)
        for (const auto &[ano, novo] : geradores) {
            SCOPED_TRACE(std::string(ano) + ", " + c.codlo);
            const QString codlo = QLatin1String(c.codlo);
            Exec(QStringLiteral("UPDATE DESPES SET CODLO_ANT = '%1' WHERE PK_DESPES = 20").arg(codlo));
            Exec(QStringLiteral("UPDATE DESDIS SET CODLO = '%1' WHERE PK_DESDIS = 3").arg(codlo));
            auto g = novo();
            ASSERT_TRUE(GeraBalanco(*g, {"PFR"}));
            const QStringList l = Linhas("PFR2024.txt");
            ASSERT_EQ(l.size(), 3);
            // by date: the carried-over commitment 77, then commitment 88 of the year
            EXPECT_EQ(l[0].mid(48, 6), "000077");
            EXPECT_EQ(l[1].mid(48, 6), "000088");
            for (const QString &r : {l[0], l[1]})
                EXPECT_EQ(r.mid(25, 6), QStringLiteral("0002") + QLatin1String(c.unidade));
            EXPECT_EQ(l[0].mid(140, 13), V("500,00"));
            EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
        }
}

TEST_F(Balanco2024Test, ABalanceRunWritesEveryFileUnderTheYearsNamesAndWidths) {
    auto g = NovoBalanco2024();
    const struct {
        const char *codigo, *arquivo;
        int largura;
    } arquivos[] = {{"IDE", "IDE.txt", 405},     {"ORGAO", "ORGAO.txt", 154}, {"ISI", "ISI2024.txt", 534},
                    {"REC", "REC2024.txt", 158}, {"DES", "DES2024.txt", 407}, {"AFD", "AFD2024.txt", 112},
                    {"AFR", "AFR2024.txt", 303}, {"APB", "APB2024.txt", 358}, {"ROP", "ROP2024.txt", 285},
                    {"APC", "APC2024.txt", 296}, {"PFR", "PFR2024.txt", 317}, {"PFD", "PFD2024.txt", 305},
                    {"PPD", "PPD2024.txt", 348}, {"REP", "REP2024.txt", 68},  {"COM", "COM2024.txt", 296},
                    {"BLP", "BLP2024.txt", 44},  {"DDA", "DDA2024.txt", 512}, {"BAC", "BAC2024.txt", 261}};
    QStringList codigos, nomes;
    for (const auto &a : arquivos) {
        codigos << QLatin1String(a.codigo);
        nomes << QLatin1String(a.arquivo);
    }
    ASSERT_TRUE(GeraBalanco(*g, codigos));
    nomes.sort();
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files, QDir::Name), nomes);
    for (const auto &a : arquivos) {
        ConfereLarguras(QLatin1String(a.arquivo), a.largura);
        ASSERT_FALSE(Linhas(QLatin1String(a.arquivo)).isEmpty()) << a.arquivo;
    }
    EXPECT_EQ(Linhas("DDA2024.txt"), QStringList({Trailer(504, 1)}));
    EXPECT_EQ(Linhas("IDE.txt").value(0).mid(6, 4), "2024");
}

// DES, PFD and BLP of 2024 are 2025's: the element and source records take the execution of the
// commitments whose key names their allocation; a long "2188" deposits account is broken down by its
// seventh to fifteenth characters; the guidance of BLP's check of a negative balance ends with an empty
// line after its last rule.
TEST_F(Balanco2024Test, DesElementAndSourceRecordsTakeTheCommitmentsKeyedToTheirAllocation) {
    ConfereDesPelaChaveDaDotacao([this] { return NovoBalanco2024(); }, 2024);
}

TEST_F(Balanco2024Test, PfdBreaksDownALongDepositsAccountByItsSeventhToFifteenthCharacters) {
    ConferePfdDoSetimoAoDecimoQuinto([this] { return NovoBalanco2024(); }, 2024);
}

TEST_F(Balanco2024Test, BlpGuidanceOnANegativeBalanceEndsWithAnEmptyLine) {
    ConfereBlpGuiaComLinhaFinal([this] { return NovoBalanco2024(); }, 2024);
}

// Sheets of the action 1001 and its element under the codes "5", "20", "869" and "100" of group 1: the
// source records come in the order of the codes as texts with the code 869 read as "00" ("00", "100",
// "20", "5"), each written as the sheets spell it.
TEST_F(Balanco2024Test, DesWritesTheSourcesOfAnElementByTheirCodesWith869ReadAs00) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '1001', 'OBRA')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    FichasDeFontes(5, "1001", {"5", "20", "869", "100"});
    auto g = NovoBalanco2024();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    EXPECT_EQ(FontesDES("DES2024.txt", "1001"), QStringList({"100", "110", "120", "015"}));
}

// An asset on the account 123210198 is real estate like every "1232" account: asset type "02".
TEST_F(Balanco2024Test, ApbTypesAnAssetOfTheAccount123210198AsRealEstate) {
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (1, 1, 'ALMOXARIFADO', 1, '01', '001', '01')");
    SubUnidade(1, 1);
    Bem(101, 1, "GALPAO");
    Exec("UPDATE PT_CADPAT SET CODIGO_CPL_PAT = '123210198' WHERE CODIGO_PAT = 101");
    Exec("UPDATE PT_MOVBEM SET CODIGO_CPL_MOV = '123210198' WHERE CODIGO_PAT_MOV = 101");
    auto g = NovoBalanco2024();
    ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
    QStringList tipos;
    for (const QString &l : Linhas("APB2024.txt"))
        if (l.startsWith(u"10"))
            tipos << l.mid(216, 10).trimmed() + u'|' + l.mid(10, 2);
    EXPECT_EQ(tipos, QStringList({"101|02"}));
}

} // namespace
