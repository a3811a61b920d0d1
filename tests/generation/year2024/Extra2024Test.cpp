// The 2024 extra-budgetary files EXT and AEX are 2025's: a receipt's and a payment's line, and their
// annulments, are on an extra-budgetary sheet by its flag 'S' in any letter case.
#include "generation/year2024/Fixture2024.h"

namespace {

class Extra2024Test : public Teste2024Base {
protected:
    void SetUp() override {
        Teste2024Base::SetUp();
        Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 1");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3)");
        // sheet 700 of unit 03 (type 1, subtype 001, detail 000) on the revenue sheet 5 and the expense
        // sheet 6; commitment 300 on the expense sheet
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE) VALUES (1, 700, 1, 700, '01003', 'INSS RETIDO', 1, 1, '000')");
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", 5},
                          {"FICHA", 5},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", "211100"}});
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
                          {"DATAE", QDate(2024, 3, 1)},
                          {"TPEM", "OR"}});
        ContaBancaria(20, "20", 2024);
        DetalheContaBancaria(201, 20, "20", 1, "55555", {{"FONCODIGO", "00"}});
    }
};

// One line of March at a time, of 900 (a movement, EXT) or -250 (an annulment, AEX), on a receipt's or a
// payment's sheet flagged "s": each is extra-budgetary and has its record "10" in its file.
TEST_F(Extra2024Test, ExtAndAexTakeTheLinesOfSheetsFlaggedExtraBudgetaryInSmallLetters) {
    const struct {
        bool pagamento;
        const char *valor;
        int ext, aex;
    } casos[] = {{false, "900", 1, 0}, {false, "-250", 0, 1}, {true, "900", 1, 0}, {true, "-250", 0, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.pagamento ? "payment " : "receipt ") + c.valor);
        Exec("DELETE FROM RECEIT");
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec(QStringLiteral("UPDATE %1 SET EXTRA = 's' WHERE FICHA = %2")
                 .arg(c.pagamento ? QStringLiteral("DESDIS") : QStringLiteral("RECDIS"))
                 .arg(c.pagamento ? 6 : 5));
        Exec(QStringLiteral("UPDATE %1 SET EXTRA = 'S' WHERE FICHA = %2")
                 .arg(c.pagamento ? QStringLiteral("RECDIS") : QStringLiteral("DESDIS"))
                 .arg(c.pagamento ? 5 : 6));
        if (c.pagamento)
            Insere("RATEIO_PAGAMENTO",
                   {{"DB", 1},
                    {"PK_RATEIO_PAGAMENTO", 1},
                    {"ORDPG", 900},
                    {"ORDPGSEQ", 45},
                    {"EMPRESA", 1},
                    {"PKEMP", 300},
                    {"NUMSUB", 1},
                    {"NEMPG", 300},
                    {"DTLAN", QDate(2024, 3, 2)},
                    {"CONTA", "20"},
                    {"CONTAD", 1}},
                   {}, {{"VALOR", QLatin1String(c.valor)}});
        else
            Insere("RECEIT",
                   {{"DB", 1},
                    {"NLANC", 1},
                    {"FICHA", 5},
                    {"DTLAN", QDate(2024, 3, 2)},
                    {"CONTA", "20"},
                    {"CONTAD", 1},
                    {"FK_DESCON_DETALHE", 201}},
                   {}, {{"VAREC", QLatin1String(c.valor)}});
        auto g = Novo2024();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        auto registros10 = [&](const QString &nome) {
            int n = 0;
            for (const QString &l : Linhas(nome))
                n += l.startsWith(u"10") ? 1 : 0;
            return n;
        };
        EXPECT_EQ(registros10("EXT0324.txt"), c.ext) << Linhas("EXT0324.txt").join("\n").toStdString();
        EXPECT_EQ(registros10("AEX0324.txt"), c.aex) << Linhas("AEX0324.txt").join("\n").toStdString();
    }
}

// A transfer received (a receipt of 900 on a line of ledger 3237 tied to a transfer between entities) is
// on an extra-budgetary line by the line's flag in any letter case, as any receipt: flagged "s", it has
// its record "10" in EXT.
TEST_F(Extra2024Test, ExtTakesATransferReceivedOnALineFlaggedExtraBudgetaryInSmallLetters) {
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 7},
                      {"FICHA", 7},
                      {"EMPRESA", 1},
                      {"EXTRA", "s"},
                      {"FICHA_EXTRA", 700},
                      {"BALCO", "323710000"}});
    Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 1, 1, 1)");
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 1},
            {"FICHA", 7},
            {"DTLAN", QDate(2024, 3, 2)},
            {"CONTA", "20"},
            {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 201},
            {"TRANSFENTIDADE", 1}},
           {}, {{"VAREC", "900"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    QStringList registros10;
    for (const QString &l : Linhas("EXT0324.txt"))
        if (l.startsWith(u"10"))
            registros10 << l;
    EXPECT_EQ(registros10.size(), 1) << Linhas("EXT0324.txt").join("\n").toStdString();
}

// An annulled receipt is found by the detail its key names, whatever account code the entry itself
// carries: one whose code (77) names no account register still gives its three records.
TEST_F(Extra2024Test, AexFindsAnAnnulledReceiptByItsDetailWhateverItsOwnAccountCode) {
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 2},
            {"FICHA", 5},
            {"DTLAN", QDate(2024, 3, 10)},
            {"CONTA", "77"},
            {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 201}},
           {}, {{"VAREC", QLatin1String("-250")}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    QStringList tipos;
    for (const QString &l : Linhas("AEX0324.txt"))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"}));
}

} // namespace
