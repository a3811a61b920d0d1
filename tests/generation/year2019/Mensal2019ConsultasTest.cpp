// The 2019 monthly files whose statements read otherwise than 2020's, each on a small fixture beside
// what the 2020 generator makes of the same rows: the fiscal-document types of LQD and ALQ, the date of a
// carried-over commitment's payroll annulment, the contracts of ANL and EOC, and AOP's annulments of
// payments by withholdings.
#include "generation/year2019/Mensal2019Fixture.h"
#include "generation/year2020/PagamentosFixture.h"
#include "generation/year2020/RestosFixture.h"

namespace {

using Liquidacoes2019Test = RestosSobre<Mensal2019Base, 2019>;

// The type (Tipo_Nota) of each LQD document record "12", by its number.
QMap<QString, QString> TiposPorNumero(const QStringList &linhas) {
    QMap<QString, QString> t;
    for (const QString &r : linhas)
        if (r.startsWith(u"12"))
            // after type (2) and fields 2 to 13 (74): Tipo_Nota N 2, nota N 10
            t.insert(r.mid(78, 10), r.mid(76, 2));
    return t;
}

TEST_F(Liquidacoes2019Test, AFiscalDocumentOfType09IsOfTypeFourLikeAnyTypeWithoutACode) {
    Empenho2019(1, 45, "30", "1000");
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)}}, {},
           {{"VADEM", "60"}});
    // document number -> its stored type
    const std::pair<int, const char *> documentos[] = {{1, "1"},  {2, "5"}, {3, "6"},
                                                       {4, "09"}, {5, "9"}, {6, "7"}};
    for (const auto &[numero, tipo] : documentos)
        Insere("VIEWLIQ_DOCFISCAL",
               {{"DB", 1},
                {"PK_VIEWLIQ_DOCFISCAL", numero},
                {"PKEMP", 1},
                {"NUMSUB", 1},
                {"TIPODOC", tipo},
                {"NUMDOC", QString::number(numero)},
                {"DATADOC", QDate(2019, 3, 11)}},
               {}, {{"VALORDOC", "10"}});
    // 1 to 4 give 4, 5 gives 2, 6 gives 6, anything else 4: "09" and "9" too
    const QMap<QString, QString> esperado2019{{N(1, 10), "04"}, {N(2, 10), "02"}, {N(3, 10), "06"},
                                              {N(4, 10), "04"}, {N(5, 10), "04"}, {N(6, 10), "04"}};
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QStringList l = Linhas("LQD0319.txt");
    ASSERT_EQ(l.size(), 9) << l.join(u'\n').toStdString();
    EXPECT_EQ(TiposPorNumero(l), esperado2019);
    // 2020: a type reading "09" once zero-filled is a type 5
    QMap<QString, QString> esperado2020 = esperado2019;
    esperado2020[N(4, 10)] = "05";
    esperado2020[N(5, 10)] = "05";
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"LQD"}));
    EXPECT_EQ(TiposPorNumero(Linhas("LQD0319.txt")), esperado2020);
}


// ALQ reads its documents' types by the same rules: the annulment's own fiscal documents of types "09"
// and "9" are of type 4 in 2019, of type 5 in 2020; the others as LQD's.
TEST_F(Liquidacoes2019Test, AnAnnulmentsFiscalDocumentOfType09IsOfTypeFourToo) {
    Empenho2019(1, 45, "30", "1000");
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)}}, {},
           {{"VADEM", "60"}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 2}, {"PKEMP", 1}, {"NUMSUB", 2}, {"NUMSUBA", 1},
            {"DATAE", QDate(2019, 3, 20)}},
           {}, {{"VADEM", "-40"}});
    // document number -> its stored type, each of the annulment
    const std::pair<int, const char *> documentos[] = {{1, "5"}, {2, "09"}, {3, "9"}, {4, "6"}};
    for (const auto &[numero, tipo] : documentos)
        Insere("VIEWLIQ_DOCFISCAL",
               {{"DB", 1},
                {"PK_VIEWLIQ_DOCFISCAL", numero},
                {"PKEMP", 1},
                {"NUMSUB", 2},
                {"TIPODOC", tipo},
                {"NUMDOC", QString::number(numero)},
                {"DATADOC", QDate(2019, 3, 19)}},
               {}, {{"VALORDOC", "-10"}});
    // the type of each record "12" by its number: after type (2) and fields 2 to 15 (88), Tipo_Nota N 2
    // and nota N 10
    auto tipos = [this] {
        QMap<QString, QString> t;
        for (const QString &r : Linhas("ALQ0319.txt"))
            if (r.startsWith(u"12"))
                t.insert(r.mid(92, 10), r.mid(90, 2));
        return t;
    };
    const QMap<QString, QString> esperado2019{
        {N(1, 10), "02"}, {N(2, 10), "04"}, {N(3, 10), "04"}, {N(4, 10), "06"}};
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(tipos(), esperado2019);
    QMap<QString, QString> esperado2020 = esperado2019;
    esperado2020[N(2, 10)] = "05";
    esperado2020[N(3, 10)] = "05";
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"ALQ"}));
    EXPECT_EQ(tipos(), esperado2020);
}
// The person responsible for settlements is the one in office on a day of the month, the dates compared
// as dates: a term from November of the year before to March counts in March.
TEST_F(Liquidacoes2019Test, TheResponsibleForSettlementsIsInOfficeOnADayOfTheMonth) {
    Empenho2019(1, 45, "30", "1000");
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)}}, {},
           {{"VADEM", "60"}});
    const struct {
        const char *inicio, *fim;
        bool conta;
    } casos[] = {{"2018-11-01", "2019-03-31", true},
                 {"2019-03-31", "2020-01-31", true},
                 {"2019-04-01", "2019-12-31", false},
                 {"2018-01-01", "2019-02-28", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " a " + c.fim);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(7, QStringLiteral("4 - Contador"), QLatin1String(c.inicio), QLatin1String(c.fim),
                    {{"RESP_LIQ", "S"}});
        auto g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
        const QStringList l = Linhas("LQD0319.txt");
        ASSERT_FALSE(l.isEmpty());
        // fields 16 and 17 of record "10" (name, then CPF), after its first 90 characters
        EXPECT_EQ(l[0].mid(90, 61), c.conta ? S("PESSOA 7", 50) + QStringLiteral("00000000007")
                                            : Brancos(50) + Zeros(11));
    }
}

// Settlements of commitment number 45 of three entities: the city hall's on sheet 1, the council's (entity
// 2, court organ 2) on its sheet 92 and a fund's (entity 3) on its sheet 93, outside every run. A run takes
// the settlements on its entities' sheets, each under its sheet's entity's court organ and with that
// entity's person responsible for settlements.
TEST_F(Liquidacoes2019Test, ARunTakesItsEntitiesSettlementsEachUnderItsOwnOrganAndResponsible) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO MUNICIPAL', 3, 5)");
    for (int e : {1, 2, 3}) {
        const int ficha = e == 1 ? 1 : 90 + e;
        if (e != 1)
            Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, "
                                "FUNCAO, SUBFUNCAO, PROJATIV, FONGRUPO, FONCODIGO) VALUES (1, %1, %1, %2, 'N', "
                                "'01001', '0012', '04', '122', '2001', '1', '00')")
                     .arg(ficha)
                     .arg(e));
        Empenho2019(e, 45, "30", "1000", {{"FICHA", ficha}});
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", e}, {"PKEMP", e}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)}}, {},
               {{"VADEM", QString::number(10 * e)}});
        Responsavel(e, QStringLiteral("4 - Contador"), "2019-01-01", "2019-12-31",
                    {{"EMPRESA", e}, {"RESP_LIQ", "S"}});
    }
    // organ, commitment number and the responsible's name of each record "10"
    auto liquidacoes = [this](const QString &entidades) {
        auto g = Novo2019();
        EXPECT_TRUE(GeraMensal(*g, {"LQD"}, QStringLiteral("03 - MARÇO"), entidades));
        QStringList l = PartesDosRegistros("LQD0319.txt", "10", {{6, 2}, {48, 6}, {90, 8}});
        l.sort();
        return l;
    };
    EXPECT_EQ(liquidacoes("1"), QStringList({"01/000045/PESSOA 1"}));
    EXPECT_EQ(liquidacoes("1,2"), QStringList({"01/000045/PESSOA 1", "02/000045/PESSOA 2"}));
}

TEST_F(Liquidacoes2019Test, APayrollAnnulmentOfACarriedOverCommitmentIsDatedOnTheAnnulment) {
    // carried-over commitment 60 of a payroll nature, settled on 15 January; 200.00 of it annulled on
    // 20 March without a document of its own
    Resto(2, 60, 0, "500", "500", {{"CATEC_ANT", "3.1.90.11.01"}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 10}, {"PKEMP", 2}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 1, 15)}}, {},
           {{"VADEM", "500"}});
    Insere("VIEWLIQ",
           {{"DB", 1},
            {"PK_VIEWLIQ", 11},
            {"PKEMP", 2},
            {"NUMSUB", 2},
            {"NUMSUBA", 1},
            {"DATAE", QDate(2019, 3, 20)}},
           {}, {{"VADEM", "-200"}});
    // the annulled settlement 1 of 15/01, annulment 2 of 20/03
    const QString chave = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001" + "31901101" +
                          Zeros(21) + N(60, 6) + "20052018" + N(1, 6) + "15012019" + N(2, 6) + "20032019";
    auto documento = [&](const char *data) {
        // payroll type 5, commitment 60 and settlement 1 run together, series A, the values of the
        // annulment, the creditor
        return Reg({"12", chave, "05", "0000060001", S("A", 8), QLatin1String(data), "0000000200,00",
                    "12345678000190", "1", Zeros(15), Zeros(15), Zeros(8), Brancos(2), S("FORNECEDOR A", 50),
                    "000003"});
    };
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    const QStringList l = Linhas("ALQ0319.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[2], documento("20032019"));
    // the commitment names no year of its remainder: type 1
    EXPECT_EQ(l[0].mid(90, 1), "1");
    // 2020: on the annulled settlement, and type 1 as well (no year of the remainder to differ from)
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"ALQ"}));
    EXPECT_EQ(Linhas("ALQ0319.txt").value(2), documento("15012019"));
    EXPECT_EQ(Linhas("ALQ0319.txt").value(0).mid(90, 1), "1");
}

TEST_F(Liquidacoes2019Test, ACarriedOverAnnulmentIsOfTypeTwoOnlyForAKnownOtherYear) {
    // the remainders of 2018 (61) and of 2019 (62) each annul a settlement of 2019; 63 annuls one that
    // is not registered
    const std::pair<int, const char *> restos[] = {{61, "2018"}, {62, "2019"}, {63, "2018"}};
    for (const auto &[nempg, ano] : restos) {
        Resto(nempg, nempg, 0, "500", "500", {{"ANO_RESTO", ano}});
        if (nempg != 63)
            Insere("VIEWLIQ",
                   {{"DB", 1},
                    {"PK_VIEWLIQ", nempg * 10},
                    {"PKEMP", nempg},
                    {"NUMSUB", 1},
                    {"DATAE", QDate(2019, 2, 1)}},
                   {}, {{"VADEM", "500"}});
        Insere("VIEWLIQ",
               {{"DB", 1},
                {"PK_VIEWLIQ", nempg * 10 + 1},
                {"PKEMP", nempg},
                {"NUMSUB", 2},
                {"NUMSUBA", 1},
                {"DATAE", QDate(2019, 3, 20)}},
               {}, {{"VADEM", "-100"}});
    }
    // commitment number -> TipoLiquidacao of its record "10"
    auto tipos = [&]() {
        QMap<int, QString> t;
        for (const QString &r : Linhas("ALQ0319.txt"))
            if (r.startsWith(u"10"))
                t.insert(r.mid(48, 6).toInt(), r.mid(90, 1));
        return t;
    };
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ALQ"}));
    EXPECT_EQ(tipos(), (QMap<int, QString>{{61, "2"}, {62, "1"}, {63, "1"}}));
    // 2020 the same: a missing settlement is of kind "1" there too
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"ALQ"}));
    EXPECT_EQ(tipos(), (QMap<int, QString>{{61, "2"}, {62, "1"}, {63, "1"}}));
}

// A settlement of a carried-over commitment whose former unit is not registered is written with the unit
// code of no unit, "00", under the commitment's former classification and its own source; a payroll one
// without documents stands for its document, numbered by the commitment and the settlement.
TEST_F(Liquidacoes2019Test, ACarriedOverSettlementWithoutItsFormerUnitHasTheUnitCodeZero) {
    Resto(1, 45, 0, "500", "500", {{"CODLO_ANT", "09999"}, {"FRG", "1"}, {"FRC", "05"}, {"VINGRUPO", "100"}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)},
            {"DOC", "FOLHA DE MARCO"}},
           {}, {{"VADEM", "60"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QString chave = QStringLiteral("0001" "01" "00" "04" "122" "2001" "33903001") + Zeros(21) +
                          "000045" "20052018" "000001" "12032019";
    const QStringList l = Linhas("LQD0319.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(2 + 74 + 1 + 13), "10" + chave + "2" "0000000060,00");
    EXPECT_EQ(l[1].left(2 + 74 + 6 + 13), "11" + chave + "105100" "0000000060,00");
    EXPECT_EQ(l[2].left(2 + 74 + 2 + 10 + 8 + 8 + 44 + 26),
              "12" + chave + "05" "0000045001" + S("A", 8) + "12032019" + Zeros(44) + "0000000060,00" "0000000060,00");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// The source of a settlement's "11" is the group, code and binding group joined as stored, of the sheet
// for a commitment of the exercise and of the commitment's former source for a carried-over one: code 869
// stays 869 (the court form would write "00"), so group 1, code 869 and binding group 100 give 1869100,
// whose first six digits the field holds.
TEST_F(Liquidacoes2019Test, TheSourceOfASettlementIsJoinedAsStored) {
    Exec("UPDATE DESDIS SET FONCODIGO = '869' WHERE FICHA = 1");
    Empenho2019(1, 45, "30", "1000");
    Resto(2, 46, 0, "500", "500", {{"FRG", "1"}, {"FRC", "869"}, {"VINGRUPO", "100"}});
    for (int pk : {1, 2})
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", pk}, {"PKEMP", pk}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)}}, {},
               {{"VADEM", "60"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    QMap<QString, QString> fontes;
    for (const QString &r : Linhas("LQD0319.txt"))
        if (r.startsWith(u"11"))
            // commitment number (after type and fields 2 to 9) -> source and amount after field 13
            fontes.insert(r.mid(48, 6), r.mid(76, 6 + 13));
    EXPECT_EQ(fontes, (QMap<QString, QString>{{N(45, 6), "186910" "0000000060,00"},
                                              {N(46, 6), "186910" "0000000060,00"}}));
}

TEST_F(Liquidacoes2019Test, ASettlementWhoseCreditorIsNotRegisteredIsStillReportedAndLogged) {
    // commitment 45 of creditor 99, who has no register, settled (60.00) on 12 March with an invoice,
    // and 20.00 of it annulled on 14 March
    Empenho2019(1, 45, "30", "1000", {{"CODIF", 99}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2019, 3, 12)}}, {},
           {{"VADEM", "60"}});
    Insere("VIEWLIQ",
           {{"DB", 1},
            {"PK_VIEWLIQ", 2},
            {"PKEMP", 1},
            {"NUMSUB", 2},
            {"NUMSUBA", 1},
            {"DATAE", QDate(2019, 3, 14)}},
           {}, {{"VADEM", "-20"}});
    Insere("NOTA",
           {{"DB", 1},
            {"PK_NOTA", 1},
            {"PKEMP", 1},
            {"NUMSUB", 1},
            {"DTLAN", QDate(2019, 3, 12)},
            {"TIPO_PB", "1"},
            {"NOTA", "00301"},
            {"SERIE", "A"}},
           {}, {{"VALOR", "60"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}));
    // the settlement's "10" and "11" (commitment 45, settlement 1); its invoice, which carries the
    // creditor, is not found and the settlement is logged
    const QStringList lqd = Linhas("LQD0319.txt");
    ASSERT_EQ(lqd.size(), 3) << lqd.join(u'\n').toStdString();
    EXPECT_EQ(lqd[0].left(2), "10");
    EXPECT_EQ(lqd[0].mid(48, 6), N(45, 6));
    EXPECT_EQ(lqd[0].mid(62, 6), N(1, 6));
    EXPECT_EQ(lqd[0].mid(77, 13), "0000000060,00");
    EXPECT_EQ(lqd[1].left(2), "11");
    EXPECT_EQ(Log(*g, true), QStringList{"M.LQD.0001|E|LQD0319.txt|3|Documento Fiscal não Informado|Altere a "
                                         "Liquidação 45/1 e informe o documento fiscal"});
    // the annulment as well, without documents
    const QStringList alq = Linhas("ALQ0319.txt");
    ASSERT_EQ(alq.size(), 3) << alq.join(u'\n').toStdString();
    EXPECT_EQ(alq[0].left(2), "10");
    EXPECT_EQ(alq[0].mid(48, 6), N(45, 6));
}

// ---- ANL and EOC: the contracts

QStringList TiposDe(const QStringList &linhas) {
    QStringList t;
    for (const QString &l : linhas)
        t << l.left(2);
    return t;
}

using Contratos2019Test = Mensal2019Base;

TEST_F(Contratos2019Test, AnlLinksTheAnnulmentsOwnContractWhateverItsLegalBasis) {
    // commitment 45 of contract C3; annulment 2 names C2, whose legal basis does not apply, annulment
    // 3 names none
    Contrato(2, "C2",
             {{"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")}, {"ANO", "2019"}, {"CONTRATONUM", "13"}});
    Contrato(3, "C3", {{"ANO", "2019"}});
    Empenho2019(1, 45, "39", "1500", {{"CONTRATO", "C3"}});
    Empenho2019(2, 45, "39", "-100", {{"PKEMPA", 1}, {"CONTRATO", "C2"}});
    Empenho2019(3, 45, "39", "-50", {{"PKEMPA", 1}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    const QStringList l = Linhas("ANL0319.txt");
    ASSERT_EQ(TiposDe(l), QStringList({"10", "11", "13", "10", "11", "99"})) << l.join(u'\n').toStdString();
    // C2 under its own unit 03, number 13 of 2019, the annulment's 100.00; the second annulment of the
    // day is number 2 and has no contract
    EXPECT_EQ(l[2], Reg({"13", Classificacao("31903900", 45), "10032019", "001", "03", N(13, 20), "2019", "1",
                         "0000000100,00", Brancos(259), "000003"}));
    EXPECT_EQ(l[3].mid(33, 11), "10032019"
                                "002");
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 349);
    // 2020: C2 does not apply, and the annulled commitment's C3 is not the annulment's
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"ANL"}));
    EXPECT_EQ(TiposDe(Linhas("ANL0319.txt")), QStringList({"10", "11", "10", "11", "99"}));
}

TEST_F(Contratos2019Test, AnAdvanceTakesItsModalityFromItsTextsAndIsLinkedToItsContract) {
    // advances (AD): 45 of a CONVITE without contract; 46 of contract C3, annulled by 10.00 (row 3)
    Contrato(3, "C3", {{"ANO", "2019"}});
    Empenho2019(1, 45, "14", "100", {{"TPEM", "AD"}, {"LICIT", "CONVITE"}});
    Empenho2019(2, 46, "39", "200", {{"TPEM", "AD"}, {"CONTRATO", "C3"}});
    Empenho2019(3, 46, "39", "-10", {{"TPEM", "AD"}, {"PKEMPA", 2}, {"CONTRATO", "C3"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    const QStringList l = Linhas("EMP0319.txt");
    // 45: form A with the modality of its text, 03; 46: form B and its contract record 13
    ASSERT_EQ(TiposDe(l), QStringList({"10", "11", "10", "11", "13", "99"})) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(33, 2), "03");
    EXPECT_EQ(l[2].mid(33, 4), "0000");
    EXPECT_EQ(l[4].left(35), Reg({"13", Classificacao("31903900", 46), "03"}));
    // the annulment of the advance 46 with its contract
    EXPECT_EQ(TiposDe(Linhas("ANL0319.txt")), QStringList({"10", "11", "13", "99"}));
}

TEST_F(Contratos2019Test, EocTakesTheCommitmentOfAContractWhoseLegalBasisDoesNotApply) {
    Contrato(2, "C2",
             {{"FUNDLEGAL", QStringLiteral("OUTRO NÃO APLICÁVEL")}, {"ANO", "2019"}, {"CONTRATONUM", "13"}});
    Empenho2019(1, 45, "39", "1500", {{"CONTRATO", "C2"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    // the commitment, then its contract: unit 03, number 13 of 2019, 1500.00 in 11 positions
    EXPECT_EQ(Linhas("EOC0319.txt"),
              QStringList({Reg({"10", Classificacao("31903900", 45), Brancos(38), "000001"}),
                           Reg({"12", Classificacao("31903900", 45), "03", N(13, 20), "2019", "1",
                                "00001500,00", "000002"}),
                           Trailer(69, 3)}));
    // 2020: no commitment of a contract that does not apply
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(GeraMensal(*g2020, {"EOC"}));
    EXPECT_EQ(Linhas("EOC0319.txt"), QStringList({Trailer(69, 1)}));
}

// ---- OPS and AOP: the orders by commitment, the annulments of carried-over commitments and of
// withholdings

using Pagamentos2019Test = PagamentosSobre<Teste2019Base, 2019>;

TEST_F(Pagamentos2019Test, OpsWritesTheOrdersInTheOrderOfTheirCommitments) {
    // order 901 (number 46) pays commitment 200 on 10 March, order 902 (number 47) commitment 100
    Empenho(200);
    Empenho(100);
    Ordem(901, 46);
    Ordem(902, 47);
    Parcela(1, 200, 1, "300");
    Parcela(2, 100, 1, "100");
    Rateio(1, 901, 46, 200, 1, QDate(2019, 3, 10), "300", 77, "77");
    Rateio(2, 902, 47, 100, 1, QDate(2019, 3, 10), "100", 78, "78");
    Cheque(77, "300");
    Cheque(78, "100");
    // the commitment and order numbers of each "10", and the order numbers of the documents after it
    auto ordens = [&]() {
        QStringList l;
        for (const QString &r : Linhas("OPS0319.txt"))
            if (r.startsWith(u"10") || r.startsWith(u"12"))
                l << r.left(2) + u':' + r.mid(48, 12);
        return l;
    };
    const QStringList esperado{"10:000100000047", "12:000100000047", "10:000200000046", "12:000200000046"};
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    EXPECT_EQ(ordens(), esperado);
    // 2020 alike
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Gera(*g2020, {"OPS"}));
    EXPECT_EQ(ordens(), esperado);
}

// The person responsible for payments is flagged by RESP_PAG 'S' in any letter case, and is the one in
// office on a day of the month, the dates compared as dates (a term across the turn of the year counts in
// each of its months).
TEST_F(Pagamentos2019Test, OpsTakesThePersonResponsibleForPaymentsByTheFlagInAnyCaseAndTheTermsDays) {
    Empenho(100);
    Ordem(901, 46);
    Parcela(1, 100, 1, "300");
    Rateio(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "77");
    Cheque(77, "300");
    const struct {
        const char *marca, *inicio, *fim;
        bool conta;
    } casos[] = {{"S", "2019-01-01", "2019-12-31", true},  {"s", "2019-01-01", "2019-12-31", true},
                 {"S", "2018-11-01", "2019-03-31", true},  {"S", "2019-03-31", "2019-03-31", true},
                 {"S", "2019-04-01", "2019-12-31", false}, {"S", "2018-01-01", "2019-02-28", false},
                 {"N", "2019-01-01", "2019-12-31", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.marca) + " " + c.inicio + " a " + c.fim);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(7, QStringLiteral("1 - Gestor/Ordenador Despesa"), QLatin1String(c.inicio),
                    QLatin1String(c.fim), {{"RESP_PAG", c.marca}});
        auto g = Novo2019();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        const QStringList l = Linhas("OPS0319.txt");
        ASSERT_FALSE(l.isEmpty());
        // fields 20 and 21 of record "10", after its first 355 characters
        EXPECT_EQ(l[0].mid(355, 61), c.conta ? QStringLiteral("00000000007") + S("PESSOA 7", 50)
                                             : Zeros(11) + Brancos(50));
    }
}

// The settlement paid for a carried-over commitment ("11") is worth its initial value, else its amount:
// an initial value stored as zero is none, so the settlement keeps its amount rather than a zero.
TEST_F(Pagamentos2019Test, OpsValuesACarriedOverSettlementByItsInitialValueAZeroOneBeingNone) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    Empenho(100, {{"FICHA", 30},
                  {"CODLO_ANT", "01001"},
                  {"CFPRO_ANT", "04.122.0001.2001"},
                  {"CATEC_ANT", "3.3.90.30.01"}});
    Ordem(901, 46);
    Parcela(1, 100, 1, "300");
    Rateio(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "77");
    Cheque(77, "300");
    Liquidacao(100, "300");
    const struct {
        const char *original, *valor;
    } casos[] = {{"NULL", "0000000300,00"}, {"500", "0000000500,00"}, {"0", "0000000300,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.original);
        Exec(QStringLiteral("UPDATE VIEWLIQ SET VAORIGINAL = %1 WHERE PKEMP = 100").arg(QLatin1String(c.original)));
        auto g = Novo2019();
        ASSERT_TRUE(Gera(*g, {"OPS"}));
        QStringList liquidacoes;
        for (const QString &r : Linhas("OPS0319.txt"))
            if (r.startsWith(u"11"))
                // after the classification, the commitment, order and settlement numbers and the date
                liquidacoes << r.mid(74, 13);
        EXPECT_EQ(liquidacoes, QStringList({QLatin1String(c.valor)}));
    }
}

// The order's description is written as stored, its accents kept (2020 takes them out).
TEST_F(Pagamentos2019Test, OpsWritesTheOrdersDescriptionWithItsAccents) {
    Empenho(100);
    Ordem(901, 46);
    Exec(QString::fromUtf8("UPDATE ORDPAG SET PRODU = 'SERVIÇOS DE MANUTENÇÃO' WHERE ORDPG = 901"));
    Parcela(1, 100, 1, "300");
    Rateio(1, 901, 46, 100, 1, QDate(2019, 3, 10), "300", 77, "77");
    Cheque(77, "300");
    auto descricao = [&]() {
        const QStringList l = Linhas("OPS0319.txt");
        return l.isEmpty() ? QString() : l[0].mid(155, 200);
    };
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"OPS"}));
    EXPECT_EQ(descricao(), S(QString::fromUtf8("SERVIÇOS DE MANUTENÇÃO"), 200));
    // 2020 writes it as stored too
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Gera(*g2020, {"OPS"}));
    EXPECT_EQ(descricao(), S(QString::fromUtf8("SERVIÇOS DE MANUTENÇÃO"), 200));
}

// An extra-budget payment and its annulment are reported whether or not the sheet's extra-budget account
// is registered: the account only gives the unit, which is then empty (zeros).
TEST_F(Pagamentos2019Test, AnExtraBudgetPaymentAndItsAnnulmentWithoutRegisteredAccountAreReported) {
    // sheet 41 names the extra-budget account 701, which has no register; commitment 300 on it is paid
    // 50.00 by order 905 (number 60) on 10 March and order 906 (number 61) annuls it on 20 March
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 41, 41, 1, 'S', 701, '211100')");
    Empenho(300, {{"FICHA", 41}});
    Ordem(905, 60);
    Ordem(906, 61);
    Paga(1, 905, 60, 300, 1, QDate(2019, 3, 10), "50", 90, "90");
    Paga(2, 906, 61, 300, 2, QDate(2019, 3, 20), "-50", 91, "ESTORNO", {{"NUMSUBA", 1}});
    // each record's type, with the unit and the order type of a "10"
    auto registros = [&](const QString &arquivo) {
        QStringList l;
        for (const QString &r : Linhas(arquivo))
            l << (r.startsWith(u"10") ? r.left(2) + u':' + r.mid(8, 2) + u':' +
                                            r.mid(arquivo.startsWith(u"OPS") ? 60 : 71, 1)
                                      : r.left(2));
        return l;
    };
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"OPS", "AOP"}));
    // OPS: the order of type 9 under unit 00, its document and source
    EXPECT_EQ(registros("OPS0319.txt"), QStringList({"10:00:9", "12", "13", "99"}));
    // AOP: the annulment of type 9 under unit 00, the annulled payment's document and its source; the
    // annulment number goes to the annulling order's instalment
    EXPECT_EQ(registros("AOP0319.txt"), QStringList({"10:00:9", "12", "13", "99"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"905/300/1=null", "906/300/2=1"}));
}

using AnulacoesRestos2019Test = AnulacoesPagamentoSobre<Teste2019Base, 2019>;

TEST_F(AnulacoesRestos2019Test, ACarriedOverAnnulmentIsTypedAsABudgetOneAndFindsItsDocumentOnAnyAccount) {
    // commitment 123 is carried over (sheet 30, 3211...); annulment 904 goes through another detail
    // of account 0001 than the payment it annuls
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'R', '01001', '321110000')");
    Exec("UPDATE DESPES SET FICHA = 30, CODLO_ANT = '01001', CFPRO_ANT = '04.122.0001.2001', "
         "CATEC_ANT = '3.3.90.30.01' WHERE PKEMP = 123");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (1, 2, 1, '0001', 2, '111120100', '1', '00', '500')");
    Exec("UPDATE RATEIO_PAGAMENTO SET CONTAD = 2 WHERE PK_RATEIO_PAGAMENTO = 3");
    // the type of order of each "10", and the annulling order number of each "12"
    auto tipos = [&]() {
        QStringList l;
        for (const QString &r : Linhas("AOP0319.txt"))
            if (r.startsWith(u"10"))
                l << QStringLiteral("10:") + r.mid(71, 1);
            else if (r.startsWith(u"12"))
                l << QStringLiteral("12:") + r.mid(95, 15);
        return l;
    };
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // element 30: type 2; each annulment with the cheque 77 of the annulled payment
    const QStringList esperado{"10:2", "12:" + N(77, 15), "10:2", "12:" + N(77, 15)};
    EXPECT_EQ(tipos(), esperado);
    // 2020 alike
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Gera(*g2020, {"AOP"}));
    EXPECT_EQ(tipos(), esperado);
}

// ---- AOP: the annulment of a payment by withholdings

using AnulacoesPagamento2019Test = PagamentosSobre<Teste2019Base, 2019>;

TEST_F(AnulacoesPagamento2019Test, TheAnnulmentOfAPaymentByWithholdingsHasNoDocument) {
    // instalment 1 of 100.00 withheld in full and paid by order 901 (number 46) on 10 March; order 903
    // (number 51) annuls it on 20 March, its instalment 2 withheld in full too
    Empenho(123);
    Ordem(901, 46);
    Ordem(903, 51);
    Parcela(1, 123, 1, "100");
    Parcela(2, 123, 2, "-100", {{"NUMSUBA", 1}});
    Exec("UPDATE DESSUB SET DESCO = VADEM");
    Subord(901, 123, 1);
    Subord(903, 123, 2);
    Rateio(1, 901, 46, 123, 1, QDate(2019, 3, 10), "100", 77, "DESCONTO INSS");
    Rateio(2, 903, 51, 123, 2, QDate(2019, 3, 20), "-100", 88, "DESCONTO INSS");
    Exec("UPDATE RATEIO_PAGAMENTO SET DESCO = 0");
    Cheque(77, "100");
    Cheque(88, "-100");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // sheet 20 (0001, organ 01, unit 01, 04.122.2001), 3.3.90.30.01, commitment 123, annulled order 46;
    // type 2, inscribed 02/03, paid 10/03, 100.00 of 100.00 annulled; no liquidation, document or entry
    const QString ini = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123",
                             "000046", "20032019", "001"});
    EXPECT_EQ(Linhas("AOP0319.txt"),
              QStringList({Reg({"10", ini, "2", "02032019", "10032019", "0000000100,00", "0000000100,00",
                                S("FORNECEDOR A", 50), "1", "12345678000190", S("PAGAMENTO", 200), "999999",
                                "000001"}),
                           Trailer(383, 2)}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "903/123/2=1"}));
    // 2020 alike: no document either
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Gera(*g2020, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0319.txt")), QStringList({"10", "99"}));
}

// One annulling order that takes back two instalments of a commitment paid by two orders makes two
// annulments, one per annulled order; each is followed by the settlement, document, source and given-back
// retention of its own annulled payment alone, never by the other's. Order 903 (number 51) annuls 100.00
// of instalment 1, paid by order 901 (46) with cheque 77, and 50.00 of instalment 2, paid by order 902
// (47) with cheque 78; its instalments give back 10.00 and 5.00 of the retention account 700.
TEST_F(AnulacoesPagamento2019Test, EachAnnulledOrderOfOneAnnullingOrderTakesOnlyItsOwnDetails) {
    Empenho(123);
    Ordem(901, 46);
    Ordem(902, 47);
    Ordem(903, 51);
    Paga(1, 901, 46, 123, 1, QDate(2019, 3, 10), "600", 77, "77");
    Paga(2, 902, 47, 123, 2, QDate(2019, 3, 10), "400", 78, "78");
    Paga(3, 903, 51, 123, 3, QDate(2019, 3, 20), "-100", 88, "ESTORNO", {{"NUMSUBA", 1}});
    Paga(4, 903, 51, 123, 4, QDate(2019, 3, 20), "-50", 89, "ESTORNO", {{"NUMSUBA", 2}});
    Liquidacao(123, "1000");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', "
         "700)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 9, 50, '2019-03-20', "
         "-10, 123, 3)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 10, 50, '2019-03-20', "
         "-5, 123, 4)");
    // each record's type and annulled order number (field 11, after the classification and commitment),
    // with the document number of a "12" and the annulled value of a "10", an "11" and a "14"
    auto registros = [&]() {
        QStringList l;
        for (const QString &r : Linhas("AOP0319.txt")) {
            QString k = r.left(2) + u':' + r.mid(54, 6);
            if (r.startsWith(u"10"))
                k += u':' + r.mid(101, 13);
            else if (r.startsWith(u"11"))
                k += u':' + r.mid(85, 13);
            else if (r.startsWith(u"12"))
                k += u':' + r.mid(95, 15);
            else if (r.startsWith(u"14"))
                k += u':' + r.mid(73, 13);
            l << (r.startsWith(u"99") ? QStringLiteral("99") : k);
        }
        return l;
    };
    const QStringList esperado{"10:000046:0000000100,00", "11:000046:0000000100,00", "12:000046:" + N(77, 15),
                               "13:000046",
                               "14:000046:0000000010,00",
                               "10:000047:0000000050,00", "11:000047:0000000050,00", "12:000047:" + N(78, 15),
                               "13:000047",
                               "14:000047:0000000005,00",
                               "99"};
    // 2020 alike
    for (int ano : {2019, 2020}) {
        SCOPED_TRACE(ano);
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(Gera(*g, {"AOP"}));
        EXPECT_EQ(registros(), esperado);
    }
}

// The detail records ("11" to "13") that follow an annulment.
using AnulacoesDetalhes2019Test = AnulacoesPagamentoSobre<Teste2019Base, 2019>;

// The source of an annulled document ("13") takes every apportionment of the annulling installment, the
// positive ones too, where the document ("12") takes the negative ones alone. Order 903's annulling
// installment also holds a positive apportionment of 30.00 on the same account and document: its "10"
// and its source annul 70.00, its document the 100.00 of the negative one; order 904 annuls 100.00.
TEST_F(AnulacoesDetalhes2019Test, TheSourceOfAnAnnulledDocumentTakesEveryApportionmentOfTheAnnulment) {
    Rateio(4, 903, 51, 123, 2, QDate(2019, 3, 20), "30", 88, "ESTORNO");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // record type, annulment number and the annulled value of each record
    QStringList valores;
    for (const QString &r : Linhas("AOP0319.txt")) {
        const int pos = r.startsWith(u"10") ? 101 : r.startsWith(u"12") ? 133 : r.startsWith(u"13") ? 116 : -1;
        if (pos >= 0)
            valores << r.left(2) + u' ' + r.mid(68, 3) + u' ' + r.mid(pos, 13);
    }
    EXPECT_EQ(valores, QStringList({"10 001 0000000070,00", "12 001 0000000100,00", "13 001 0000000070,00",
                                    "10 002 0000000100,00", "12 002 0000000100,00", "13 002 0000000100,00"}));
}

// An advance's annulment stores no number and looks for its settlements and documents under the related
// commitment (PKEMPA): without one, or with one the annulled order did not pay, it has no detail record.
TEST_F(AnulacoesDetalhes2019Test, AnAdvancesAnnulmentTakesItsDetailsFromTheRelatedCommitmentOnly) {
    // commitment 123 is an advance; its settlement 4 backs the instalment that order 901 paid
    Liquidacao(123, "1000");
    Empenho(555);
    const struct {
        const char *caso;
        QVariant pkempa;
    } casos[] = {{"without related commitment", QVariant()}, {"related commitment 555", 555}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec(QStringLiteral("UPDATE DESPES SET TPEM = 'AD', PKEMPA = %1 WHERE PKEMP = 123")
                 .arg(c.pkempa.isNull() ? QStringLiteral("NULL") : c.pkempa.toString()));
        // 2020 alike
        for (int ano : {2019, 2020}) {
            auto g = NovoDoAno(ano);
            ASSERT_TRUE(Gera(*g, {"AOP"}));
            // the two annulments of order 46's payment, each a record "10" alone
            EXPECT_EQ(Tipos(Linhas("AOP0319.txt")), QStringList({"10", "10", "99"}));
            EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=null", "901/999/1=null", "903/123/2=null",
                                               "904/123/3=null"}));
        }
    }
}

// The settlements and documents of an annulment are written whether or not the commitment's own creditor
// is registered: the record "10" names the annulling order's creditor, and its details follow it.
TEST_F(AnulacoesDetalhes2019Test, AnAnnulmentKeepsItsDetailsWhenTheCommitmentsCreditorIsNotRegistered) {
    Liquidacao(123, "1000");
    Exec("UPDATE DESPES SET CODIF = 99 WHERE PKEMP = 123");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    EXPECT_EQ(Tipos(Linhas("AOP0319.txt")), QStringList({"10", "11", "12", "13", "10", "11", "12", "13", "99"}));
}

using RetencoesAnuladas2019Test = AnulacoesPagamentoSobre<Teste2019Base, 2019>;

TEST_F(RetencoesAnuladas2019Test, AnAnnulledRetentionIsClassedByItsAllocation) {
    // commitment 123 has no dotted nature and names the former unit 01003 (court code 3); order 903's
    // instalment 2 gives back 10.00 of the retention account 700 on 20 March
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3)");
    Exec("UPDATE DESPES SET CODLO_ANT = '01003', CATEC = NULL WHERE PKEMP = 123");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', "
         "700)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB) VALUES (1, 9, 50, '2019-03-20', "
         "-10, 123, 2)");
    auto retencao = [&]() {
        for (const QString &r : Linhas("AOP0319.txt"))
            if (r.startsWith(u"14"))
                return r.left(385);
        return QString();
    };
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    // sheet 20's program, organ, unit 01, 04.122.2001 and the commitment's 3.3.90.30.01; commitment 123,
    // annulled order 46, 20/03, annulment 1; subtype 1 is entry type 01; 10.00; no entry annulled
    const QString esperado = Reg({"14", "0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21), "000123",
                                  "000046", "20032019", "001", "01", "0000000010,00", "000000", Brancos(293)});
    EXPECT_EQ(retencao(), esperado);
    // 2020 alike
    auto g2020 = Novo2020Em2019();
    ASSERT_TRUE(Gera(*g2020, {"AOP"}));
    EXPECT_EQ(retencao(), esperado);
}

} // namespace

namespace {

using Devolucoes2019Test = AnulacoesPagamentoSobre<Teste2019Base, 2019>;

// A return of a supplement (type DA) is an annulment only when its document text reads "DEVOLVE", in any
// letter case: refund 131 ("devolve") comes under the first paid order (46) of its related commitment 123,
// with its own commitment number, so its annulment number starts again at 1, and its number is stored on
// that order's link of the related commitment; refund 132 ("DEVOLVIDO") is no annulment and stores
// nothing. A creditor without kind is of type 0.
TEST_F(Devolucoes2019Test, AopTakesARefundOnlyByItsTextDevolveInAnyCase) {
    Exec("UPDATE DESFOR SET CODTIP = NULL");
    Empenho(131, {{"TPEM", "DA"}, {"PKEMPA", 123}});
    Empenho(132, {{"TPEM", "DA"}, {"PKEMPA", 123}});
    Ordem(906, 56);
    Ordem(907, 57);
    Paga(6, 906, 56, 131, 1, QDate(2019, 3, 20), "-40", 90, "devolve");
    Paga(7, 907, 57, 132, 1, QDate(2019, 3, 21), "-30", 91, "DEVOLVIDO");
    auto g = Novo2019();
    ASSERT_TRUE(Gera(*g, {"AOP"}));
    QStringList chaves;
    for (const QString &r : Linhas("AOP0319.txt"))
        if (r.startsWith(u"10"))
            // commitment, annulled order, annulment number, annulled value and creditor type
            chaves << r.mid(48, 6) + u'/' + r.mid(54, 6) + u'/' + r.mid(68, 3) + u'/' + r.mid(101, 13) + u'/' +
                          r.mid(164, 1);
    EXPECT_EQ(chaves, QStringList({"000123/000046/001/0000000100,00/0", "000123/000046/002/0000000100,00/0",
                                   "000131/000046/001/0000000040,00/0"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=1", "901/999/1=null", "903/123/2=1", "904/123/3=2",
                                       "906/131/1=null", "907/132/1=null"}));
}

} // namespace
