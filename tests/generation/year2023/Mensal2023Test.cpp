// The 2023 monthly files that differ from 2024, byte for byte on small fixtures: the chart of accounts
// goes every January whoever took office, DIC leaves the movements of kind 5 out of the update, DFR
// reports the groups first moved by the entity's own accounts, found by their codes (a movement without
// amount does not count) and nothing of the commitments, and CTB leaves a transfer within one court
// account and source out of the sources also when one of its details is closed; as 2024, CTB tells a
// discount by its document
// in capitals in the accounts and sources and takes January's registered balances and the body balances
// of every detail, of any entity. Also the bank-column builders of the
// journal file, evaluated by the database engine.
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/Fixture2023.h"

#include "generation/writers/DfrFixture.h"
#include "generation/writers/MensalComum.h"

namespace {

class Mensal2023Test : public TDfrFixture<Teste2023Base> {};

// ---------------------------------------------------------------- bank-column builders

TEST_F(Mensal2023Test, BankColumnsFromTheCourtLedgerAccountOfTheDetail) {
    const struct {
        const char *balco, *detalhe;
        QVariant agencia, conta, dv;
        const char *banco, *agenciaComPadrao, *agenciaSemPadrao, *numero, *digito, *tipo, *tipoReparo;
    } casos[] = {
        // cash: fixed codes whatever the register says
        {"111110102", nullptr, "0012", "12345", "1", "999", "9999", "9999", "999999999999", "9", "03", "03"},
        // list 05: the court detail as the number, else the ledger account itself
        {"114410102", "", "0012", "12345", "1", "777", "7777", "7777", "114410102", "7", "05", "05"},
        {"114410102", "4321", "0012", "12345", "1", "777", "7777", "7777", "4321", "7", "05", "05"},
        // list 04
        {"114110200", nullptr, "0012", "12345", "1", "888", "8888", "8888", "114110200", "8", "04", "04"},
        // linked deposits: the register's bank, the detail's number
        {"114419901", "99", "0012", "12345", "1", "001", "0012", "0012", "99", "1", "02", "02"},
        // the journal tests the longer prefixes (114419901, 1111150), the repair the shorter ones
        {"114419902", nullptr, "0012", "12345", "1", "001", "0012", "0012", "114419902", "1", "01", "02"},
        {"111115200", nullptr, QVariant(), "12345", "1", "001", "0", nullptr, "12345", "1", "01", "02"},
        {"111115001", nullptr, "0012", "12345", "1", "001", "0012", "0012", "12345", "1", "02", "02"},
        // an ordinary account: the register columns, the defaults where they are empty
        {"111120100", nullptr, "0012", QVariant(), QVariant(), "001", "0012", "0012", "0", "-1", "01", "01"},
    };
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Insere(QStringLiteral("DESCON"), {{"DB", 1},
                                          {"PK_DESCON", pk},
                                          {"CONTA", QString::number(pk)},
                                          {"EMPRESA", 1},
                                          {"BANCO", "001"},
                                          {"AGENCIA_XML", c.agencia},
                                          {"CONTA_XML", c.conta},
                                          {"DV_CONTA_XML", c.dv}});
        Insere(QStringLiteral("DESCON_DETALHE"),
               {{"DB", 1},
                {"PK_DESCON_DETALHE", pk},
                {"FK_DESCON", pk},
                {"BALCO_TCE", c.balco},
                {"DETALHE_TCE", c.detalhe ? QVariant(c.detalhe) : QVariant()}});
    }
    const QString sql =
        QStringLiteral(
            "SELECT %1, %2, %3, %4, %5, %6, %7 FROM DESCON_DETALHE D JOIN DESCON C ON C.PK_DESCON = "
            "D.FK_DESCON AND C.DB = D.DB WHERE D.DB = 1 ORDER BY D.PK_DESCON_DETALHE")
            .arg(SqlBancoTCE("C", "D", "BANCO", ""), SqlAgenciaTCE("C", "D", "AGP", "'0'"),
                 SqlAgenciaTCE("C", "D", "AG", ""), SqlContaTCE("C", "D", "CONTA", "'0'"),
                 SqlDvContaTCE("C", "D", "DV", "'-1'"),
                 SqlTipoContaTCE("D.BALCO_TCE", TipoContaTCEPrefixosLongos(), "TIPO"),
                 SqlTipoContaTCE("D.BALCO_TCE"));
    int linha = 0;
    conn->ForEachRow(
        sql, {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            ASSERT_LT(linha, int(std::size(casos)));
            const auto &c = casos[linha++];
            auto texto = [](const QVariant &v) {
                return v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed();
            };
            auto esperado = [](const char *s) {
                return s ? QString::fromLatin1(s) : QStringLiteral("<null>");
            };
            const std::string caso = c.balco;
            EXPECT_EQ(texto(r[0]), esperado(c.banco)) << caso;
            EXPECT_EQ(texto(r[1]), esperado(c.agenciaComPadrao)) << caso;
            EXPECT_EQ(texto(r[2]), esperado(c.agenciaSemPadrao)) << caso;
            EXPECT_EQ(texto(r[3]), esperado(c.numero)) << caso;
            EXPECT_EQ(texto(r[4]), esperado(c.digito)) << caso;
            EXPECT_EQ(texto(r[5]), esperado(c.tipo)) << caso;
            EXPECT_EQ(texto(r[6]), esperado(c.tipoReparo)) << caso;
        });
    EXPECT_EQ(linha, int(std::size(casos)));
}

TEST(FragmentosTCE2023, AColumnAliasEndsTheExpressionAndWithoutOneABlankDoes) {
    for (const QString &s : {SqlBancoTCE("C", "D", "BANCO", ""), SqlAgenciaTCE("C", "D", "BANCO", "'0'"),
                             SqlContaTCE("C", "D", "BANCO", ""), SqlDvContaTCE("C", "D", "BANCO", "'-1'"),
                             SqlTipoContaTCE("D.BALCO_TCE", TipoContaTCEPrefixosLongos(), "BANCO")})
        EXPECT_TRUE(s.endsWith(QStringLiteral(" END AS BANCO "))) << s.toStdString();
    for (const QString &s : {SqlBancoTCE("C", "D", " ", ""), SqlContaTCE("C", "D", "", "'0'"),
                             SqlTipoContaTCE("D.BALCO_TCE", TipoContaTCEPrefixosLongos(), "")})
        EXPECT_TRUE(s.endsWith(QStringLiteral(" END "))) << s.toStdString();
    // the default wraps the register column, and only when given
    EXPECT_TRUE(SqlAgenciaTCE("CON", "CONDET", "", "'0'").contains("COALESCE(CON.AGENCIA_XML, '0')"));
    EXPECT_TRUE(SqlAgenciaTCE("CON", "CONDET", "", "").contains("ELSE CON.AGENCIA_XML END"));
}

// The court subtype and sequence of an extra-budgetary account: the stored ones when given, else by the
// entity: the council 001, a type-4 entity named FUNDEB in any letter case 002 (another type-4 entity is
// no fund of its own), type 12 003, any other "9" and the destination entity on two digits; the sequence
// 001 for the council, 002 for type 12, else 000.
TEST_F(Mensal2023Test, ExtraBudgetSubtypeAndSequenceByStoredValueOrEntity) {
    const struct {
        int tipo;
        const char *nome;
        QVariant subtipo, seq;
        const char *destino, *esperado;
    } casos[] = {
        {2, "CAMARA", QVariant(), QVariant(), "3", "001|001"},
        {4, "Fundo do Fundeb", QVariant(), QVariant(), "3", "002|000"},
        {4, "FUNDO DE SAUDE", QVariant(), QVariant(), "3", "903|000"},
        {12, "CONSORCIO", QVariant(), QVariant(), "3", "003|002"},
        {7, "AUTARQUIA", QVariant(), QVariant(), "3", "903|000"},
        {7, "AUTARQUIA", QVariant(), QVariant(), "12", "912|000"},
        {2, "CAMARA", 5, "7", "3", "5|7"},
    };
    for (const auto &c : casos) {
        const QString sql =
            QStringLiteral("SELECT %1 || '|' || %2 FROM (SELECT CAST(%3 AS INTEGER) AS TIPO, CAST('%4' AS "
                           "VARCHAR(60)) AS NOME FROM RDB$DATABASE) K, (SELECT CAST(%5 AS SMALLINT) AS "
                           "SUBTIPO_TCE, CAST(%6 AS VARCHAR(10)) AS SEQ_TCE FROM RDB$DATABASE) X")
                .arg(SqlSubtipoTCE("K", "X", QLatin1String(c.destino), ""), SqlSeqTCE("K", "X", ""))
                .arg(c.tipo)
                .arg(QLatin1String(c.nome), c.subtipo.isNull() ? QStringLiteral("NULL") : c.subtipo.toString(),
                     c.seq.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(c.seq.toString()));
        EXPECT_EQ(conn->ExecSQLScalar(sql).toString(), QLatin1String(c.esperado)) << c.tipo << " " << c.nome;
    }
}

// ---------------------------------------------------------------- PCT

class Pct2023Test : public Teste2023Base {
protected:
    void SetUp() override {
        Teste2023Base::SetUp();
        Exec("UPDATE TABUNIDADE SET CODTCE = '01' WHERE PK_TABUNIDADE = 1");
        Exec("UPDATE DESDIS SET CODLO = '01001' WHERE PK_DESDIS = 1");
        Insere("CONPLA_TCE", {{"DB", 1},
                              {"BALCO", "100000000"},
                              {"TITCO", "ATIVO"},
                              {"TIPO", "S"},
                              {"D_C", "C"},
                              {"N1", "100000000"}});
        Insere("CONPLA_TCE", {{"DB", 1},
                              {"BALCO", "111110100"},
                              {"TITCO", QStringLiteral("Caixa e\r\nEquivalentes em Moeda Única")},
                              {"TIPO", "A"},
                              {"D_C", "D"},
                              {"IDENTIFICADOR_SUP_FINAN", "X"},
                              {"N1", "100000000"},
                              {"N2", "110000000"},
                              {"N3", "111000000"},
                              {"N4", "111100000"},
                              {"N5", "111110000"},
                              {"N6", "111110100"}});
        // the manager and expense authoriser took office on 15 March
        Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2023-03-15", "2024-12-31");
    }
};

TEST_F(Pct2023Test, JanuarySendsTheWholeChartThoughNoManagerTookOfficeThen) {
    ASSERT_TRUE(Gera(*Novo2023(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    QStringList esperado{Reg({"10", "01", "0", Brancos(174), "000001"})};
    const int digitos[] = {1, 1, 1, 1, 1, 2, 2};
    int seq = 2;
    for (int k = 1; k <= 7; ++k)
        esperado << Reg({"11", "01", N(k, 2), N(digitos[k - 1], 2), Brancos(171), N(seq++, 6)});
    esperado << Reg({"12", "01", "1" + Zeros(29), "0", Zeros(30), "01", S("ATIVO", 100), "D", "S",
                     "100000000", "0", N(seq++, 6)});
    // the account that is financial and permanent, once as each
    for (const char *ind : {"1", "2"})
        esperado << Reg({"12", "01", "111110100" + Zeros(21), ind, "111110000" + Zeros(21), "06",
                         S("Caixa e Equivalentes em Moeda Unica", 100), "D", "A", "111110100", ind,
                         N(seq++, 6)});
    esperado << Trailer(177, seq);
    EXPECT_EQ(Saida("PCT0123.txt"), Arquivo(esperado));
}

// The nature and the two indicators of an account record. A synthetic account's nature is told by its
// first digit (1, 3, 5, 7 debit, any other credit), whatever it stores; an analytic one keeps its own.
// The first indicator is "0" for a synthetic account or one of the classes 3 to 8, else its identifier
// ('F' financial "1", 'P' permanent "2", anything else "0"); the second only looks at the class. An
// account marked 'X' goes twice, as financial then as permanent, in both indicators that its class and
// kind allow. The accounts come in the order of their codes, not of their entry.
TEST_F(Pct2023Test, NatureAndIndicatorsOfEachAccountFollowItsKindClassAndIdentifier) {
    Exec("DELETE FROM CONPLA_TCE");
    const struct {
        const char *balco, *tipo, *dc;
        QVariant ident;
        // the records "12" of the account: nature, then each pair of indicators in turn
        const char *natureza;
        std::vector<std::pair<const char *, const char *>> indicadores;
    } casos[] = {
        {"120000000", "S", "C", "P", "D", {{"0", "2"}}},
        {"130000000", "S", "D", "X", "D", {{"0", "1"}, {"0", "2"}}},
        {"211000000", "A", "C", "F", "C", {{"1", "1"}}},
        {"212000000", "A", "D", "P", "D", {{"2", "2"}}},
        {"213000000", "A", "C", "Z", "C", {{"0", "0"}}},
        {"310000000", "S", "C", "F", "D", {{"0", "0"}}},
        {"311000000", "A", "D", "X", "D", {{"0", "0"}, {"0", "0"}}},
        {"410000000", "S", "D", "F", "C", {{"0", "0"}}},
        {"510000000", "S", "C", QVariant(), "D", {{"0", "0"}}},
        {"620000000", "S", "D", "P", "C", {{"0", "0"}}},
        {"710000000", "S", "C", QVariant(), "D", {{"0", "0"}}},
        {"811000000", "A", "C", "P", "C", {{"0", "0"}}},
        {"911000000", "A", "D", "P", "D", {{"2", "2"}}},
    };
    // entered from the last code to the first
    for (auto it = std::rbegin(casos); it != std::rend(casos); ++it)
        Insere("CONPLA_TCE", {{"DB", 1},
                              {"BALCO", it->balco},
                              {"TITCO", "CONTA"},
                              {"TIPO", it->tipo},
                              {"D_C", it->dc},
                              {"IDENTIFICADOR_SUP_FINAN", it->ident},
                              {"N1", it->balco}});
    ASSERT_TRUE(Gera(*Novo2023(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    QStringList esperado;
    int seq = 9;
    for (const auto &c : casos)
        for (const auto &[sub, pcasp] : c.indicadores)
            esperado << Reg({"12", "01", QLatin1String(c.balco) + Zeros(21), sub, Zeros(30), "01",
                             S("CONTA", 100), c.natureza, c.tipo, c.balco, pcasp, N(seq++, 6)});
    EXPECT_EQ(Registros("PCT0123.txt", "12"), esperado);
}

// The chart goes once under each court type of the units of the chosen entities' budget allotments, in
// the order of the types: a unit of type 02 of the entity's allotment is one more; a unit of type 03 used
// only by an extra-budget allotment, and one of type 04 used only by another entity, are none.
TEST_F(Pct2023Test, JanuarySendsTheChartUnderEachUnitTypeOfTheEntitysBudgetAllotments) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    const struct {
        int pk, empresa;
        const char *codlo, *tipo, *extra;
    } unidades[] = {{2, 1, "01002", "02", "N"}, {3, 1, "01003", "03", "S"}, {4, 2, "02001", "04", "N"}};
    for (const auto &u : unidades) {
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP, CODTCE) VALUES (%1, 1, '01', '00%1', '01', '%2', 'UNIDADE', %1, '%3')")
                 .arg(u.pk)
                 .arg(QLatin1String(u.codlo), QLatin1String(u.tipo)));
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO) VALUES (%1, 1, %1, "
                            "%2, '%3', '%4')")
                 .arg(u.pk)
                 .arg(u.empresa)
                 .arg(QLatin1String(u.extra), QLatin1String(u.codlo)));
    }
    ASSERT_TRUE(Gera(*Novo2023(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    QStringList tipos;
    for (const QString &l : Linhas("PCT0123.txt"))
        if (!l.startsWith(QLatin1String("99")))
            tipos << l.left(4);
    QStringList esperado;
    for (const char *tipo : {"01", "02"}) {
        esperado << QStringLiteral("10") + QLatin1String(tipo);
        for (int k = 0; k < 7; ++k)
            esperado << QStringLiteral("11") + QLatin1String(tipo);
        for (int k = 0; k < 3; ++k)
            esperado << QStringLiteral("12") + QLatin1String(tipo);
    }
    EXPECT_EQ(tipos, esperado);
    EXPECT_EQ(Linhas("PCT0123.txt").last(), Trailer(177, 23));
}

TEST_F(Pct2023Test, MarchIsATrailerAloneThoughTheManagerTookOfficeInMarch) {
    ASSERT_TRUE(Gera(*Novo2023(), {"PCT"}));
    EXPECT_EQ(Saida("PCT0323.txt"), QByteArray("99") + QByteArray(177, ' ') + "000001\r\n");
    // 2024 sends the chart in the month the manager took office
    ASSERT_TRUE(Gera(*Novo2024(), {"PCT"}));
    EXPECT_EQ(Linhas("PCT0323.txt").size(), 1 + 7 + 3 + 1);
}

// ---------------------------------------------------------------- DIC

TEST_F(Mensal2023Test, DicLeavesAnUpdateOfKindFiveOutOfTheMonthsUpdate) {
    Insere("DESFOR", {{"DB", 1},
                      {"PK_DESFOR", 1},
                      {"CODIF", 1},
                      {"NOME", "BANCO ESTADUAL S/A"},
                      {"INSMF", "12.345.678/0001-90"},
                      {"CODTIP", "02"}});
    Divida(1, {{"CODIF", 1}, {"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}, {"TIPO", 1}});
    MovimentoDivida(1, 1, QDate(2020, 1, 15), "1000");
    MovimentoDivida(1, 5, QDate(2023, 3, 10), "100");
    MovimentoDivida(1, 2, QDate(2023, 3, 11), "30");
    ASSERT_TRUE(Gera(*Novo2023(), {"DIC"}));
    // the balance moves by both (1000 + 100 + 30); the update is the kind-2 movement alone
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("DIC0323.txt"),
              Arquivo({Reg({"10", "01", "01", "03", "00452019", "10062019", S("BANCO ESTADUAL S/A", 80), "1",
                            "12345678000190", "0000001000,00", zero, zero, zero, zero, "0000000030,00",
                            "0000001130,00", "000001"}),
                       Trailer(208, 2)}));
    ASSERT_TRUE(Gera(*Novo2024(), {"DIC"}));
    EXPECT_EQ(Linhas("DIC0323.txt").value(0).mid(184, 13), "0000000130,00");
}

// The month's update sums the movements of kinds 2, 8, 11 and 12, each of them: 1 + 2 + 4 + 8.
TEST_F(Mensal2023Test, DicUpdateSumsTheMovementsOfKinds2_8_11And12) {
    Divida(1, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}, {"TIPO", 1}});
    MovimentoDivida(1, 1, QDate(2020, 1, 15), "1000");
    MovimentoDivida(1, 2, QDate(2023, 3, 10), "1");
    MovimentoDivida(1, 8, QDate(2023, 3, 11), "2");
    MovimentoDivida(1, 11, QDate(2023, 3, 12), "4");
    MovimentoDivida(1, 12, QDate(2023, 3, 13), "8");
    ASSERT_TRUE(Gera(*Novo2023(), {"DIC"}));
    EXPECT_EQ(Linhas("DIC0323.txt").value(0).mid(184, 13), "0000000015,00");
}

// The debts of March: one inscribed earlier and paid off by the end of February is not written; one
// inscribed in March is, with or without a balance; a court-ordered one (origin 4) never is. A contractual
// debt of group 3 has no kind of its own ("00"); without creditor the creditor fields are blank and zero.
TEST_F(Mensal2023Test, DicWritesTheDebtsInscribedInTheMonthOrWithABalanceButNoneOfOrigin4) {
    Divida(1, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}, {"TIPO", 1}});
    MovimentoDivida(1, 1, QDate(2020, 1, 15), "1000");
    MovimentoDivida(1, 4, QDate(2022, 6, 10), "-1000");
    Divida(2, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 3}, {"TIPO", 1}, {"DATA_INSCR", QDate(2023, 3, 5)}});
    MovimentoDivida(2, 1, QDate(2023, 3, 5), "500");
    Divida(3, {{"ORIGEM", 4}, {"NATUREZA", 1}, {"GRUPO", 1}, {"TIPO", 1}});
    MovimentoDivida(3, 1, QDate(2020, 1, 15), "700");
    Divida(4, {{"ORIGEM", 1}, {"NATUREZA", 1}, {"GRUPO", 1}, {"TIPO", 1}, {"DATA_INSCR", QDate(2023, 3, 10)}});
    ASSERT_TRUE(Gera(*Novo2023(), {"DIC"}));
    const QString zero = QStringLiteral("0000000000,00");
    auto divida = [&](const char *tipo, const QString &contratado) {
        return Reg({"10", "01", "01", tipo, "00452019", "10062019", Brancos(80), "0", Zeros(14), zero,
                    contratado, zero, zero, zero, zero, contratado});
    };
    QStringList registros;
    for (const QString &l : Registros("DIC0323.txt", "10"))
        registros << l.chopped(6);
    registros.sort();
    EXPECT_EQ(registros, QStringList({divida("00", QStringLiteral("0000000500,00")), divida("01", zero)}));
    EXPECT_EQ(Linhas("DIC0323.txt").value(2), Trailer(208, 3));
}

// ---------------------------------------------------------------- DFR

TEST_F(Mensal2023Test, DfrFirstMovementOfTheEntitysOwnAccountsWithAnAmount) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 2)");
    GrupoDetalhe(1, "501", "CONVENIO A", nullptr);
    GrupoDetalhe(2, "502", "CONVENIO B", nullptr);
    GrupoDetalhe(3, "503", "CONVENIO C", nullptr);
    GrupoDetalhe(4, "504", "CONVENIO D", nullptr);
    int reg = 0;
    // a movement of group `pk` on account `conta`, with its amounts
    auto movimento = [&](int pk, const char *grupo, const QDate &data, int conta, const char *debito,
                         const char *credito) { MovimentoComValor(++reg, grupo, data, conta, debito, credito, pk * 10); };
    for (int pk = 1; pk <= 3; ++pk)
        movimento(pk, QByteArray::number(500 + pk).constData(), QDate(2023, 3, 10), 1, "5", "0");
    // 501 moved in February without amount; 502 in January on the other entity's account; 503 in
    // January on its own account with an amount
    movimento(1, "501", QDate(2023, 2, 10), 1, "10", "-10");
    movimento(2, "502", QDate(2023, 1, 10), 2, "10", "0");
    movimento(3, "503", QDate(2023, 1, 10), 1, "0", "10");
    // 504 is first used by a commitment of March
    Empenho(1, 4, "504", QDate(2023, 3, 12));
    ASSERT_TRUE(Gera(*Novo2023(), {"DFR"}));
    EXPECT_EQ(Saida("DFR0323.txt"),
              Arquivo({Dfr("501", "CONVENIO A", 1), Dfr("502", "CONVENIO B", 2), Trailer(205, 3)}));
    ASSERT_TRUE(Gera(*Novo2024(), {"DFR"}));
    EXPECT_EQ(Saida("DFR0323.txt"), Arquivo({Dfr("504", "CONVENIO D", 1), Trailer(205, 2)}));
}

// An earlier movement that carries one side only (the other null) has the amount of that side: group 501
// got 10 in February with no debit, so it moved before with an amount and is not reported in March; group
// 502 had a debit of 0 and no credit in February, which is no amount, so March is still its first
// movement. Reading the missing side as nothing would report 501 again as first used in March.
TEST_F(Mensal2023Test, DfrReadsTheMissingSideOfAnEarlierMovementAsZero) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    GrupoDetalhe(1, "501", "CONVENIO A", nullptr);
    GrupoDetalhe(2, "502", "CONVENIO B", nullptr);
    int reg = 0;
    auto movimento = [&](int pk, const char *grupo, const QDate &data, const char *debito,
                         const char *credito) {
        MovimentoComValor(++reg, grupo, data, 1, debito, credito, pk * 10);
    };
    movimento(1, "501", QDate(2023, 3, 10), "5", "0");
    movimento(2, "502", QDate(2023, 3, 10), "5", "0");
    movimento(1, "501", QDate(2023, 2, 10), "NULL", "10");
    movimento(2, "502", QDate(2023, 2, 10), "0", "NULL");
    ASSERT_TRUE(Gera(*Novo2023(), {"DFR"}));
    EXPECT_EQ(Saida("DFR0323.txt"), Arquivo({Dfr("502", "CONVENIO B", 1), Trailer(205, 2)}));
}

// 2023 and 2022 take a movement by the month of its date alone, in the month and before it: group 501,
// moved only on 10 March 2022, moved in March; group 502, moved in March and with an amount on
// 10 February 2022, moved in an earlier month and is not new; group 503, moved in March and on
// 10 December 2022 (month 12, no earlier month than March), is new.
TEST_F(Mensal2023Test, DfrOf2023And2022TakesAMovementByTheMonthOfItsDateWhateverItsYear) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    GrupoDetalhe(1, "501", "CONVENIO A", nullptr);
    GrupoDetalhe(2, "502", "CONVENIO B", nullptr);
    GrupoDetalhe(3, "503", "CONVENIO C", nullptr);
    int reg = 0;
    auto movimento = [&](int pk, const char *grupo, const QDate &data) {
        MovimentoComValor(++reg, grupo, data, 1, "5", "0", pk * 10);
    };
    movimento(1, "501", QDate(2022, 3, 10));
    movimento(2, "502", QDate(2023, 3, 10));
    movimento(2, "502", QDate(2022, 2, 10));
    movimento(3, "503", QDate(2023, 3, 10));
    movimento(3, "503", QDate(2022, 12, 10));
    const QByteArray esperado = Arquivo({Dfr("501", "CONVENIO A", 1), Dfr("503", "CONVENIO C", 2), Trailer(205, 3)});
    ASSERT_TRUE(Gera(*Novo2023(), {"DFR"}));
    EXPECT_EQ(Saida("DFR0323.txt"), esperado);
    ASSERT_TRUE(Gera(*std::make_unique<TDmArqs_2022>(Contexto()), {"DFR"}));
    EXPECT_EQ(Saida("DFR0323.txt"), esperado);
}

// A consolidated run of the city hall and the council: the groups first moved in March on the accounts of
// each entity are listed under that entity's court code (the run's entity list, not one entity alone).
TEST_F(Mensal2023Test, DfrOfAConsolidatedRunListsTheGroupsOfEveryEntity) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    GrupoDetalhe(1, "501", "CONVENIO A", nullptr);
    GrupoDetalhe(2, "502", "CONVENIO B", nullptr);
    for (const auto &[conta, grupo] : {std::pair{1, "501"}, std::pair{2, "502"}}) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, %1, '%1', %1)").arg(conta));
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", conta},
                                  {"FK_DESCON", conta},
                                  {"CONTA", QString::number(conta)},
                                  {"CONTAD", 1},
                                  {"VINGRUPO", grupo},
                                  {"FK_VINCODIGO", conta * 10}});
        Insere("ORDCAI",
               {{"DB", 1},
                {"REG", conta},
                {"FK_DESCON_DETALHE", conta},
                {"CONTA", QString::number(conta)},
                {"CONTAD", 1},
                {"DTLAN", QDate(2023, 3, 4 + conta)}},
               {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    }
    auto g = Novo2023();
    ASSERT_TRUE(g->Gera_arquivos("MENSAL", "1,2", Pasta(), QStringLiteral("03 - MARÇO"), false, false,
                                 QStringList{QStringLiteral("DFR - ARQUIVO")}));
    const QStringList l = Linhas("DFR0323.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[2], Trailer(205, 3));
    // no order is asked of the two records, each with its own line number
    const QSet<QString> esperados{QStringLiteral("1001501") + S("CONVENIO A", 200),
                                  QStringLiteral("1002502") + S("CONVENIO B", 200)};
    EXPECT_EQ((QSet<QString>{l[0].left(207), l[1].left(207)}), esperados) << l.join(u'\n').toStdString();
}

TEST_F(Mensal2023Test, DfrFindsTheGroupsDetailsMovementsAndAccountsByTheirCodes) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 2, '2', 1)");
    GrupoDetalhe(1, "501", "CONVENIO A", nullptr);
    GrupoDetalhe(2, "502", "CONVENIO B", nullptr);
    GrupoDetalhe(3, "503", "CONVENIO C", nullptr);
    // a detail of account `conta`, sub-account `contad`, whose keys may be missing or point elsewhere
    auto detalhe = [&](int pk, const char *conta, int contad, const char *grupo, const QVariant &fkDescon,
                       const QVariant &fkVincodigo) {
        Insere("DESCON_DETALHE", {{"DB", 1},
                                  {"PK_DESCON_DETALHE", pk},
                                  {"FK_DESCON", fkDescon},
                                  {"CONTA", conta},
                                  {"CONTAD", contad},
                                  {"VINGRUPO", grupo},
                                  {"FK_VINCODIGO", fkVincodigo}});
    };
    auto movimento = [&](int reg, const char *conta, int contad, const QVariant &fkDetalhe, const QDate &data) {
        Insere("ORDCAI",
               {{"DB", 1},
                {"REG", reg},
                {"FK_DESCON_DETALHE", fkDetalhe},
                {"CONTA", conta},
                {"CONTAD", contad},
                {"DTLAN", data}},
               {}, {{"DEBIT", "5"}, {"CREDI", "0"}});
    };
    const QVariant nulo(QMetaType(QMetaType::LongLong));
    // 501: the detail has no link-code key, its March movement no detail key
    detalhe(11, "1", 1, "501", 1, nulo);
    movimento(1, "1", 1, nulo, QDate(2023, 3, 10));
    // 502: the detail's keys name the other group and no account; moved in March
    detalhe(12, "2", 1, "502", nulo, 30);
    movimento(2, "2", 1, 12, QDate(2023, 3, 11));
    // 503: moved in March, and in February with an amount on a movement keyed to no detail
    detalhe(13, "1", 2, "503", 1, 30);
    movimento(3, "1", 2, 13, QDate(2023, 3, 12));
    movimento(4, "1", 2, nulo, QDate(2023, 2, 12));
    ASSERT_TRUE(Gera(*Novo2023(), {"DFR"}));
    EXPECT_EQ(Saida("DFR0323.txt"),
              Arquivo({Dfr("501", "CONVENIO A", 1), Dfr("502", "CONVENIO B", 2), Trailer(205, 3)}));
}

// ---------------------------------------------------------------- CTB

TEST_F(Mensal2023Test, CtbLeavesATransferWithinOneSourceOutAlsoWhenADetailIsClosed) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    // same court account and source, closed before the month's end
    DetalheContaBancaria(102, 10, "10", 2, "12345", {{"DATA_ENCERRA", QDate(2023, 3, 20)}});
    Transferencia(1, QDate(2023, 3, 5), "80",
                  {{"FK_FK_TRANSFERENCIA_CONTADORIG", 101}, {"FK_FK_TRANSFERENCIA_CONTADDEST", 102}});
    MovimentoBanco(1, 101, QDate(2023, 1, 1), "500", "0");
    MovimentoBanco(2, 101, QDate(2023, 3, 5), "0", "80", 1);
    MovimentoBanco(3, 102, QDate(2023, 3, 5), "80", "0", 1);
    ASSERT_TRUE(Gera(*Novo2023(), {"CTB"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString zero = QStringLiteral("0000000000,00");
    const QStringList l = Linhas("CTB0323.txt");
    ASSERT_GE(l.size(), 3);
    // the account and its source alike leave the transfer out: the records "11" add up to the "10"
    EXPECT_EQ(l[0], Reg({"10", conta, "0000000500,00", zero, zero, "0000000500,00", Brancos(10), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", "0000000500,00", zero, zero, "00000000000500,00", "000002"}));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("90")));
    ASSERT_TRUE(Gera(*Novo2024(), {"CTB"}));
    EXPECT_EQ(Linhas("CTB0323.txt").value(1), Reg({"11", conta, "100000", "0000000500,00", zero,
                                                   "0000000080,00", "00000000000420,00", "000002"}));
}

// The court account 01 02 001 0012 12345-1 (type 01) of the bank-account fixtures, and a zero balance.
const QString kContaCtb = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
const QString kZeroCtb = QStringLiteral("0000000000,00");

// The discounts of the cash book are told by their document read in capitals in the accounts and their
// sources ("desconto" too), as written in the balances of the bodies and units.
TEST_F(Mensal2023Test, CtbLeavesADiscountInSmallLettersOutOfTheAccountAndItsSourcesOnly) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    MovimentoBanco(1, 101, QDate(2023, 3, 10), "300", "0");
    MovimentoBanco(2, 101, QDate(2023, 3, 11), "50", "0");
    Exec("UPDATE ORDCAI SET CHEQN = 'desconto 7' WHERE REG = 2");
    ASSERT_TRUE(Gera(*Novo2023(), {"CTB"}));
    const QString trezentos = QStringLiteral("0000000300,00");
    const QString trezentosECinquenta = QStringLiteral("0000000350,00");
    EXPECT_EQ(
        Linhas("CTB0323.txt"),
        QStringList(
            {Reg({"10", kContaCtb, kZeroCtb, trezentos, kZeroCtb, trezentos, Brancos(10), "000001"}),
             Reg({"11", kContaCtb, "100000", kZeroCtb, trezentos, kZeroCtb, "00000000000300,00", "000002"}),
             Reg({"90", "01", "02", kZeroCtb, kZeroCtb, kZeroCtb, kZeroCtb, trezentosECinquenta, kZeroCtb,
                  Brancos(6), "000003"}),
             Reg({"91", "01", "02", "100000", kZeroCtb, kZeroCtb, kZeroCtb, kZeroCtb, trezentosECinquenta,
                  kZeroCtb, "000004"}),
             Trailer(88, 5)}));
}

// The council (entity 2) holds a detail of the same court account and source as the city hall's: the city
// hall's January opens with both registered balances, and its body and unit carry both balances brought
// from the exercise before; the council's entries are not the city hall's account's.
TEST_F(Mensal2023Test, CtbJanuaryAndTheBodyBalancesTakeEveryDetailOfTheCourtAccountOfAnyEntity) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("DELETE FROM TABEMPRESA WHERE EMPRESA = 2");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"FONGRUPO", "2"}, {"SALDOINICIAL", 100}});
    MovimentoBanco(1, 101, QDate(2023, 1, 1), "100", "0");
    ContaBancaria(20, "20", 2023, {{"EMPRESA", 2}});
    DetalheContaBancaria(201, 20, "20", 1, "12345", {{"FONGRUPO", "2"}, {"SALDOINICIAL", 40}});
    MovimentoBanco(2, 201, QDate(2023, 1, 1), "40", "0");
    ASSERT_TRUE(Gera(*Novo2023(), {"CTB"}, QStringLiteral("01 - JANEIRO")));
    // opening 100 + 40; the entry of 1 January is neither an inflow nor an outflow; the account's closing
    // balance is its own entries' 100
    const QString cem = QStringLiteral("0000000100,00");
    const QString centoEQuarenta = QStringLiteral("0000000140,00");
    EXPECT_EQ(
        Linhas("CTB0123.txt"),
        QStringList({Reg({"10", kContaCtb, centoEQuarenta, kZeroCtb, kZeroCtb, cem, Brancos(10), "000001"}),
                     Reg({"11", kContaCtb, "200000", centoEQuarenta, kZeroCtb, kZeroCtb, "00000000000100,00",
                          "000002"}),
                     Reg({"90", "01", "02", kZeroCtb, centoEQuarenta, kZeroCtb, kZeroCtb, centoEQuarenta,
                          kZeroCtb, Brancos(6), "000003"}),
                     Reg({"91", "01", "02", "200000", kZeroCtb, centoEQuarenta, kZeroCtb, kZeroCtb,
                          centoEQuarenta, kZeroCtb, "000004"}),
                     Trailer(88, 5)}));
}

} // namespace
