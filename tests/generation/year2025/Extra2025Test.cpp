// The 2025 extra-budgetary files EXT and AEX: the account register of a movement's bank-account detail.
#include "generation/year2025/Fixture2025.h"

#include <QRegularExpression>

namespace {

class Extra2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 1");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (4, 1, '01', '001', '04', '01004', 'SAUDE', 4)");
        // sheet 700 of unit 03 (type 1, subtype 001, detail 000) on the revenue sheet 5
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE) VALUES (1, 700, 1, 700, '01003', 'INSS RETIDO', 1, 1, '000')");
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", 5},
                          {"FICHA", 5},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", "211100"}});
        // account 20 of unit 02; its detail 201 (bank 1, agency 0012, account 55555-1, type 01) names by
        // its key the register 21 of another account code, of unit 04
        ContaBancaria(20, "20", 2025);
        ContaBancaria(21, "21", 2025, {{"CODLOCC", "01004"}, {"FK_TABUNIDADE", 4}});
        DetalheContaBancaria(201, 21, "20", 1, "55555", {{"FONCODIGO", "00"}});
    }
    void Receita(int nlanc, const QDate &data, const char *valor, const QString &conta = QStringLiteral("20")) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 5},
                {"DTLAN", data},
                {"CONTA", conta},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", QLatin1String(valor)}});
    }
    // financial unit, bank, agency, account, digit, type of the detail 201 under the register of code 20
    static QString Conta() { return QStringLiteral("02") + "001" + "0012" + "000000055555" + "1" + "01"; }
};

// The bank account of a movement is the detail of the entry with the account register of the detail's
// account code, so the financial unit of records "11" and "12" is that register's unit (02), not the unit
// of a register the detail's key names (04); a detail without such a key keeps its movements.
TEST_F(Extra2025Test, ExtAndAexTakeTheAccountRegisterOfTheDetailsAccountCode) {
    Receita(1, QDate(2025, 3, 2), "900");
    Receita(2, QDate(2025, 3, 10), "-250");
    const QString conta = Conta();
    for (const bool semChave : {false, true}) {
        SCOPED_TRACE(semChave);
        if (semChave)
            Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL WHERE PK_DESCON_DETALHE = 201");
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        for (const char *arquivo : {"EXT0325.txt", "AEX0325.txt"}) {
            const QStringList l = Linhas(QLatin1String(arquivo));
            QStringList tipos;
            for (const QString &r : l)
                tipos << r.left(2);
            EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"})) << arquivo;
            EXPECT_EQ(l.filter(conta).size(), 2) << arquivo << "\n" << l.join("\n").toStdString();
        }
    }
}

// An annulled receipt is found by the detail its key names, whatever account code the entry itself
// carries: one whose code names no account register still gives its three records, with its detail's
// bank account and the unit of that detail's register.
TEST_F(Extra2025Test, AexFindsAnAnnulledReceiptByItsDetailWhateverItsOwnAccountCode) {
    Receita(1, QDate(2025, 3, 2), "900");
    Receita(2, QDate(2025, 3, 10), "-250", QStringLiteral("77"));
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    const QStringList l = Linhas("AEX0325.txt");
    ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
    // organ 1 and unit 2 of the detail, category 0, type 01, subtype 001, split 000, entry 2, the date
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000002" + "10032025";
    EXPECT_EQ(l[0], QStringLiteral("10") + classe + "0000000250,00" + QString(30, u' ') + "000001");
    EXPECT_EQ(l[1], QStringLiteral("11") + classe + Conta() + "0000000250,00" + QString(6, u' ') + "000002");
    // source 1, 869 as "00", binding 000
    EXPECT_EQ(l[2], QStringLiteral("12") + classe + Conta() + "100000" + "0000000250,00" + "000003");
}

// The source of records "12" of EXT and AEX: the group read as a number (a missing one as 0), the code
// (869 as "00") and the binding group, put together and filled to six digits.
TEST_F(Extra2025Test, TheSourceOfTheAccountRecordsIsItsGroupCodeAndBindingGroupInSixDigits) {
    const struct {
        QVariant grupo;
        const char *codigo, *vinculo, *fonte;
    } casos[] = {{"1", "869", "0", "001000"},
                 {"1", "869", "00", "010000"},
                 {"02", "500", "02", "250002"},
                 {QVariant(), "500", "02", "050002"}};
    Receita(1, QDate(2025, 3, 2), "900");
    Receita(2, QDate(2025, 3, 10), "-250");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fonte);
        Exec("DELETE FROM DESCON_DETALHE");
        DetalheContaBancaria(201, 21, "20", 1, "55555",
                             {{"FONGRUPO", c.grupo}, {"FONCODIGO", c.codigo}, {"VINGRUPO", c.vinculo}});
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        const QStringList ext = Linhas("EXT0325.txt"), aex = Linhas("AEX0325.txt");
        ASSERT_EQ(ext.size(), 4) << ext.join("\n").toStdString();
        ASSERT_EQ(aex.size(), 4) << aex.join("\n").toStdString();
        // EXT: type, the movement's seven fields (19) and the bank account (24); AEX: the date (8) too
        EXPECT_EQ(ext[2].mid(2 + 19 + 24, 6 + 13), c.fonte + QStringLiteral("0000000900,00"));
        EXPECT_EQ(aex[2].mid(2 + 19 + 8 + 24, 6 + 13), c.fonte + QStringLiteral("0000000250,00"));
    }
}

// Transfers received on the transfers' sheet (ledger 3237, no stored subtype or split): one to the council
// (entity 2, of kind 2) is subtype 001 and split 001; a negative one to entity 5 (of kind 7) is money
// paid, category 1, with its value without sign, subtype 905 and split 000. Both are of entry type 04 and
// neither is an annulment in AEX.
TEST_F(Extra2025Test, TransfersReceivedTakeTheirCategoryBySignAndTheirSubtypeByTheDestination) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'INSTITUTO', 5, 7)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, BALCO) VALUES (1, 800, 1, 800, "
         "'01003', 'REPASSES', '323710')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 8},
                      {"FICHA", 8},
                      {"EMPRESA", 1},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 800},
                      {"BALCO", "323710000"}});
    Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 1, 1, 2)");
    Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 2, 1, 5)");
    const struct {
        int nlanc, transf;
        const char *valor;
    } entradas[] = {{3, 1, "40"}, {4, 2, "-15"}};
    for (const auto &e : entradas)
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", e.nlanc},
                {"FICHA", 8},
                {"DTLAN", QDate(2025, 3, 4)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201},
                {"TRANSFENTIDADE", e.transf}},
               {}, {{"VAREC", QLatin1String(e.valor)}});
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    QStringList ext;
    for (const QString &r : Linhas("EXT0325.txt"))
        if (!r.startsWith(u"99"))
            ext << r.chopped(6);
    ext.sort();
    const QString ao2 = QStringLiteral("01") + "03" + "0" + "04" + "001" + "001" + "000003";
    const QString ao5 = QStringLiteral("01") + "03" + "1" + "04" + "905" + "000" + "000004";
    EXPECT_EQ(ext, QStringList({Reg({"10", ao2, S("REPASSES", 50), "0000000040,00"}),
                                Reg({"10", ao5, S("REPASSES", 50), "0000000015,00"}),
                                Reg({"11", ao2, Conta(), "0000000040,00", Brancos(26)}),
                                Reg({"11", ao5, Conta(), "0000000015,00", Brancos(26)}),
                                Reg({"12", ao2, Conta(), "100000", "0000000040,00", Brancos(20)}),
                                Reg({"12", ao5, Conta(), "100000", "0000000015,00", Brancos(20)})}));
    EXPECT_EQ(Linhas("AEX0325.txt"), QStringList{Trailer(70, 1)});
}

// Which entries EXT and AEX of March 2025 carry, one entry at a time: a receipt on a revenue sheet, or a
// payment from an expense sheet, whose sheet is extra-budgetary by its flag 'S' in any letter case (none
// without flag, none flagged 'N'); a transfer sheet (ledger 3237) only through a transfer between
// entities, so an entry on one without transfer is in neither file; a payment from the ledger of
// carried-over commitments (3211) is no extra-budgetary one, a receipt there is; a sheet without ledger
// account is of neither ledger. EXT takes the positive entries of the month, AEX the negative ones, the
// month being that of the entry's date alone (March of the year before too); an entry of zero, of the
// next month or on another entity's sheet is in none.
TEST_F(Extra2025Test, ExtAndAexTakeTheMonthsEntriesOnExtraBudgetarySheetsOfTheChosenEntity) {
    // expense sheet 6 of the same account 700; commitment 300 on it
    Insere("DESDIS", {{"DB", 1},
                      {"PK_DESDIS", 6},
                      {"FICHA", 6},
                      {"EMPRESA", 1},
                      {"EXTRA", "S"},
                      {"FICHA_EXTRA", 700},
                      {"BALCO", "211100"}});
    Insere("DESPES", {{"DB", 1},
                      {"PK_DESPES", 300},
                      {"PKEMP", 300},
                      {"FICHA", 6},
                      {"NEMPG", 300},
                      {"DATAE", QDate(2025, 3, 1)},
                      {"TPEM", "OR"}});
    // the same account 700 of entity 2
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 701, 2, 700, '01003', 'INSS RETIDO', 1, 1, '000')");
    const struct {
        bool pagamento;
        QVariant extra, balco;
        QDate data;
        const char *valor;
        int empresa, ext, aex;
    } casos[] = {
        {false, "S", "211100", QDate(2025, 3, 2), "900", 1, 1, 0},
        {false, "s", "211100", QDate(2025, 3, 2), "900", 1, 1, 0},
        {false, QVariant(), "211100", QDate(2025, 3, 2), "900", 1, 0, 0},
        {false, "N", "211100", QDate(2025, 3, 2), "900", 1, 0, 0},
        {false, "S", QVariant(), QDate(2025, 3, 2), "900", 1, 1, 0},
        {false, "S", "321100", QDate(2025, 3, 2), "900", 1, 1, 0},
        {false, "S", "323700", QDate(2025, 3, 2), "900", 1, 0, 0},
        {false, "S", "211100", QDate(2025, 4, 2), "900", 1, 0, 0},
        {false, "S", "211100", QDate(2024, 3, 2), "900", 1, 1, 0},
        {false, "S", "211100", QDate(2025, 3, 2), "0", 1, 0, 0},
        {false, "S", "211100", QDate(2025, 3, 2), "900", 2, 0, 0},
        {false, "S", "211100", QDate(2025, 3, 2), "-250", 1, 0, 1},
        {false, "s", QVariant(), QDate(2025, 3, 2), "-250", 1, 0, 1},
        {false, QVariant(), "211100", QDate(2025, 3, 2), "-250", 1, 0, 0},
        {false, "S", "211100", QDate(2025, 4, 2), "-250", 1, 0, 0},
        {false, "S", "211100", QDate(2025, 3, 2), "-250", 2, 0, 0},
        {true, "S", "211100", QDate(2025, 3, 2), "900", 1, 1, 0},
        {true, "s", "211100", QDate(2025, 3, 2), "900", 1, 1, 0},
        {true, QVariant(), "211100", QDate(2025, 3, 2), "900", 1, 0, 0},
        {true, "N", "211100", QDate(2025, 3, 2), "900", 1, 0, 0},
        {true, "S", QVariant(), QDate(2025, 3, 2), "900", 1, 1, 0},
        {true, "S", "321100", QDate(2025, 3, 2), "900", 1, 0, 0},
        {true, "S", "323700", QDate(2025, 3, 2), "900", 1, 0, 0},
        {true, "S", "211100", QDate(2025, 4, 2), "900", 1, 0, 0},
        {true, "S", "211100", QDate(2024, 3, 2), "900", 1, 1, 0},
        {true, "S", "211100", QDate(2025, 3, 2), "0", 1, 0, 0},
        {true, "S", "211100", QDate(2025, 3, 2), "900", 2, 0, 0},
        {true, "S", "211100", QDate(2025, 3, 2), "-250", 1, 0, 1},
        {true, "s", QVariant(), QDate(2025, 3, 2), "-250", 1, 0, 1},
        {true, "S", "321100", QDate(2025, 3, 2), "-250", 1, 0, 0},
        {true, QVariant(), "211100", QDate(2025, 3, 2), "-250", 1, 0, 0},
        {true, "S", "211100", QDate(2024, 3, 2), "-250", 1, 0, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5 entidade %6")
                         .arg(c.pagamento ? "pagamento" : "receita", c.extra.isNull() ? "null" : c.extra.toString(),
                              c.balco.isNull() ? "null" : c.balco.toString(), c.data.toString(Qt::ISODate),
                              QLatin1String(c.valor))
                         .arg(c.empresa)
                         .toStdString());
        Exec("DELETE FROM RECEIT");
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        const QString tabela = c.pagamento ? QStringLiteral("DESDIS") : QStringLiteral("RECDIS");
        const int ficha = c.pagamento ? 6 : 5;
        Exec(QStringLiteral("UPDATE %1 SET EXTRA = :E, BALCO = :B, EMPRESA = :M WHERE FICHA = %2")
                          .arg(tabela)
                          .arg(ficha),
                      {{"E", c.extra}, {"B", c.balco}, {"M", c.empresa}});
        Exec(QStringLiteral("UPDATE %1 SET EXTRA = 'S', BALCO = '211100', EMPRESA = 1 WHERE FICHA = %2")
                          .arg(c.pagamento ? QStringLiteral("RECDIS") : QStringLiteral("DESDIS"))
                          .arg(c.pagamento ? 5 : 6));
        if (c.pagamento)
            Insere("RATEIO_PAGAMENTO",
                   {{"DB", 1},
                    {"PK_RATEIO_PAGAMENTO", 1},
                    {"ORDPG", 900},
                    {"ORDPGSEQ", 45},
                    {"EMPRESA", c.empresa},
                    {"PKEMP", 300},
                    {"NUMSUB", 1},
                    {"NEMPG", 300},
                    {"DTLAN", c.data},
                    {"CONTA", "20"},
                    {"CONTAD", 1}},
                   {}, {{"VALOR", QLatin1String(c.valor)}});
        else
            Receita(1, c.data, c.valor);
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        const QStringList ext = Linhas("EXT0325.txt"), aex = Linhas("AEX0325.txt");
        EXPECT_EQ(ext.filter(QRegularExpression("^10")).size(), c.ext) << ext.join("\n").toStdString();
        EXPECT_EQ(aex.filter(QRegularExpression("^10")).size(), c.aex) << aex.join("\n").toStdString();
        // the category: 0 a receipt, 1 a payment
        for (const QStringList *l : {&ext, &aex}) {
            for (const QString &r : *l) {
                if (r.startsWith(u"10")) {
                    EXPECT_EQ(r.mid(6, 1), c.pagamento ? QStringLiteral("1") : QStringLiteral("0")) << r.toStdString();
                }
            }
        }
    }
}

// A receipt whose account has no court type, subtype or split logs one entry for each missing piece
// (M.EXT.0002, M.EXT.0003, M.EXT.0004), on the line of its record "10", which is written all the same
// with zeros in those fields; a split of blanks is missing as an empty one is.
TEST_F(Extra2025Test, ExtLogsEachMissingCourtTypeOfTheAccountOnTheLineOfItsRecord) {
    Exec("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = '   ' WHERE EXTRA = 700");
    Receita(1, QDate(2025, 3, 2), "900");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString solucao = QStringLiteral(
        "Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    EXPECT_EQ(Log(*g, true), QStringList({"M.EXT.0002|E|EXT0325.txt|1|Campo \"Tipo de Lançamento\" não pode ser vazio|" +
                                        solucao,
                                    "M.EXT.0003|E|EXT0325.txt|1|Campo \"SubTipo\" não pode ser vazio|" + solucao,
                                    "M.EXT.0004|E|EXT0325.txt|1|Campo \"Desdobro do SubTipo\" não pode ser vazio|" +
                                        solucao}));
    const QStringList l = Linhas("EXT0325.txt");
    ASSERT_FALSE(l.isEmpty());
    // organ 1, unit 3, category 0, then type, subtype and split as zeros, entry 1
    EXPECT_EQ(l[0].left(2 + 2 + 2 + 1 + 2 + 3 + 3 + 6), QStringLiteral("10") + "01" + "03" + "0" + "00" + "000" +
                                                             "000" + "000001");
}

// A movement on an account without court type, subtype or split still has its bank account and its
// source after it: the account and source rows are found by the movement's columns compared as text, a
// missing value as an empty one, in EXT as in AEX.
TEST_F(Extra2025Test, AMovementWithoutCourtTypesKeepsItsAccountAndSourceRecords) {
    Exec("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = NULL WHERE EXTRA = 700");
    Receita(1, QDate(2025, 3, 2), "900");
    Receita(2, QDate(2025, 3, 10), "-250");
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    for (const char *arquivo : {"EXT0325.txt", "AEX0325.txt"}) {
        QStringList tipos;
        for (const QString &r : Linhas(QLatin1String(arquivo)))
            tipos << r.left(2);
        EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"})) << arquivo;
    }
}


} // namespace
