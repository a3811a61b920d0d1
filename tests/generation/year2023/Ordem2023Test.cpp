// The order of the records of the 2023 monthly files where a fixture of one row cannot show it: LNC
// writes the entries by their entity's unit type before their control numbers, each entry's credit
// sums before its debit sums; EXT writes the movements by the unit of their extra-budgetary sheet, then
// by the split of the sheet's subtype, whatever their entry numbers; OPS writes the orders by their key,
// an order's commitments by their numbers, and AOP the annulments by the annulled order's number, then
// the commitment's.
#include "generation/year2023/Fixture2023.h"

namespace {

class Ordem2023Test : public Teste2023Base {
protected:
    void SetUp() override {
        Teste2023Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    }
    // A monthly run of March for the entities `entidades`.
    bool GeraMarco(TDmArqsBase &g, const QStringList &arquivos, const QString &entidades) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("MENSAL", entidades, Pasta(), QStringLiteral("03 - MARÇO"), false, false, lista);
    }
    int m_pk = 100;
    // A journal line of entry `seq` of entity `ug` (an ordinary entry) on 5 March.
    void Lanca(int ug, int seq, const char *balco, const char *debito, const char *credito) {
        Insere("CONDIA_TCE",
               {{"DB", 1},
                {"PK_CONDIA_TCE", ++m_pk},
                {"UG", ug},
                {"SEQ_SAGRES", seq},
                {"IE", 0},
                {"DATAE", QDate(2023, 3, 5)},
                {"BALCO", balco},
                {"DISCRI", QStringLiteral("LANCAMENTO %1").arg(seq)}},
               {}, {{"DEBIT", QLatin1String(debito)}, {"CREDI", QLatin1String(credito)}});
    }
};

// Entry 5 of the chamber (unit type "02") and entry 9 of the city hall (unit type "01"), each a debit
// of cash against a credit of a deposit: the city hall's entry comes first, its lower unit type before
// the chamber's lower control number; under each header the credit record comes before the debit one.
TEST_F(Ordem2023Test, LncWritesTheEntriesByUnitTypeThenControlNumberAndEachEntrysCreditsFirst) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    ContaPlano("111110100", "F");
    ContaPlano("218810101", "P");
    Lanca(2, 5, "111110100", "30", "0");
    Lanca(2, 5, "218810101", "0", "30");
    Lanca(1, 9, "111110100", "70", "0");
    Lanca(1, 9, "218810101", "0", "70");
    auto g = Novo2023();
    ASSERT_TRUE(GeraMarco(*g, {"LNC"}, QStringLiteral("1,2")));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    auto cabecalho = [](const char *tipo, int controle, int seq) {
        return Reg({"10", tipo, N(controle, 13), "03", "05032023", "1", "05032023",
                    S(QStringLiteral("LANCAMENTO %1").arg(controle), 1000), N(seq, 6)});
    };
    auto soma = [](const char *tipo, int controle, const char *balco, const char *isf, const char *natureza,
                   const char *valor, int seq) {
        return Reg({"11", tipo, N(controle, 13), QString::fromLatin1(balco).leftJustified(30, u'0'), isf, natureza,
                    valor, "00", Zeros(150), Brancos(819), N(seq, 6)});
    };
    EXPECT_EQ(Saida("LNC0323.txt"),
              Arquivo({cabecalho("01", 9, 1), soma("01", 9, "218810101", "2", "C", "0000000000070,00", 2),
                       soma("01", 9, "111110100", "1", "D", "0000000000070,00", 3), cabecalho("02", 5, 4),
                       soma("02", 5, "218810101", "2", "C", "0000000000030,00", 5),
                       soma("02", 5, "111110100", "1", "D", "0000000000030,00", 6), Trailer(1034, 7)}));
}

// Receipts 5 (10,00 on a sheet of unit 01002, split 001), 6 (20,00, unit 01001, split 002) and 7 (30,00,
// unit 01001, split 001), all on account 10: EXT writes 7, 6, then 5, each followed by its account and
// source.
TEST_F(Ordem2023Test, ExtWritesTheMovementsByTheUnitOfTheirSheetThenBySplit) {
    const struct {
        int nlanc, ficha;
        const char *unidade, *desdobra, *valor;
    } receitas[] = {{5, 70, "01002", "001", "10"}, {6, 71, "01001", "002", "20"}, {7, 72, "01001", "001", "30"}};
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    for (const auto &r : receitas) {
        Insere("EXTRA", {{"DB", 1},
                         {"PK_EXTRA", 700 + r.nlanc},
                         {"EMPRESA", 1},
                         {"EXTRA", 700 + r.nlanc},
                         {"CODLO_EX", QLatin1String(r.unidade)},
                         {"DESCRICAO", QStringLiteral("CAUCAO %1").arg(r.nlanc)},
                         {"TIPO_TCE", 1},
                         {"SUBTIPO_TCE", 1},
                         {"SEQ_TCE", QLatin1String(r.desdobra)}});
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", r.ficha},
                          {"FICHA", r.ficha},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700 + r.nlanc},
                          {"BALCO", "218810000"}});
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", r.nlanc},
                {"FICHA", r.ficha},
                {"DTLAN", QDate(2023, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VAREC", QLatin1String(r.valor)}});
    }
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"EXT"}));
    // the account's unit 02, bank 001, agency 0012, account 12345, digit 1, type 01
    const QString conta = QStringLiteral("02") + "001" + "0012" + "000000012345" + "1" + "01";
    QStringList esperado;
    int seq = 0;
    for (const int i : {2, 1, 0}) {
        const auto &r = receitas[i];
        // organ 01, the sheet's unit, receipt (0) of type 01, subtype 001, its split, its entry
        const QString classe = QStringLiteral("01") + QLatin1String(r.unidade).right(2) + "0" + "01" + "001" +
                               QLatin1String(r.desdobra) + N(r.nlanc, 6);
        const QString valor = QString::fromLatin1(r.valor).rightJustified(10, u'0') + QStringLiteral(",00");
        esperado << Reg({"10", classe, S(QStringLiteral("CAUCAO %1").arg(r.nlanc), 50), valor, N(++seq, 6)})
                 << Reg({"11", classe, conta, valor, Brancos(26), N(++seq, 6)})
                 << Reg({"12", classe, conta, "100000", valor, Brancos(20), N(++seq, 6)});
    }
    esperado << Trailer(82, seq + 1);
    EXPECT_EQ(Saida("EXT0323.txt"), Arquivo(esperado));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Commitments 3, 7 and 8 of sheet 20 on 2 March, and three orders paid on 10 March from account 10:
// order 901 (sequence 2) pays 8 and 3, order 902 (sequence 1) pays 7. OPS writes the records "10" by the
// order's key, then by commitment number: 901 with 3, 901 with 8, 902 with 7. Each is annulled by 1,00 on
// 20 March (order 1000 + the commitment's number, its installment 2 annulling the paid installment 1):
// AOP writes them by the annulled order's number, then by commitment number: 902 with 7 (sequence 1), then
// 901 with 3 and with 8 (sequence 2).
TEST_F(Ordem2023Test, OpsWritesTheOrdersByKeyThenCommitmentAndAopByTheAnnulledOrdersNumber) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', '2001')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Ordem(901, 2, QDate(2023, 3, 10), "ORDEM");
    Ordem(902, 1, QDate(2023, 3, 10), "ORDEM");
    const struct {
        int pkemp, ordpg, seq;
    } pagamentos[] = {{8, 901, 2}, {3, 901, 2}, {7, 902, 1}};
    for (const auto &p : pagamentos) {
        EmpenhoDeMaterial(p.pkemp, 20, {{"VADEM", "100"}});
        for (const int numsub : {1, 2})
            Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", p.pkemp * 10 + numsub}, {"PKEMP", p.pkemp}, {"NUMSUB", numsub}},
                   numsub == 2 ? QVariantMap{{"NUMSUBA", 1}} : QVariantMap{},
                   {{"VADEM", numsub == 1 ? "10" : "-1"}, {"DESCO", "0"}});
        Exec(QStringLiteral("INSERT INTO SUBORD (DB, ORDPG, PKEMP, NUMSUB) VALUES (1, %1, %2, 1)")
                 .arg(p.ordpg)
                 .arg(p.pkemp));
        Rateio(p.pkemp, p.ordpg, p.seq, p.pkemp, 1, QDate(2023, 3, 10), "10", p.pkemp);
        Exec(QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, 10)").arg(p.pkemp));
        // the annulment, by an order of its own
        Ordem(1000 + p.pkemp, 100 + p.pkemp, QDate(2023, 3, 20), "ANULACAO");
        Rateio(100 + p.pkemp, 1000 + p.pkemp, 100 + p.pkemp, p.pkemp, 2, QDate(2023, 3, 20), "-1", p.pkemp);
    }
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"OPS", "AOP"}));
    // commitment and order numbers of the records "10"
    auto ordens = [&](const QString &arquivo) {
        QStringList l;
        for (const QString &r : Registros(arquivo, "10"))
            l << r.mid(48, 6) + u'/' + r.mid(54, 6);
        return l;
    };
    EXPECT_EQ(ordens("OPS0323.txt"), QStringList({"000003/000002", "000008/000002", "000007/000001"}));
    EXPECT_EQ(ordens("AOP0323.txt"), QStringList({"000007/000001", "000003/000002", "000008/000002"}));
}

} // namespace
