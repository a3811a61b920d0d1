// The 2019 commitment files around their links: ANL's numbering of a day's annulments and the kinds it
// leaves out, EOC's works and contracts, EMP's legal-basis texts, creditor types and works checks, and
// COB's checks of a work's register.
#include "generation/year2019/Mensal2019Fixture.h"

namespace {

using Vinculos2019Test = Mensal2019Base;

QStringList Tipos(const QStringList &linhas) {
    QStringList t;
    for (const QString &l : linhas)
        t << l.left(2);
    return t;
}

// Commitment 45 (1500.00) annulled by 100.00 and 20.00 on 10 March and by 50.00 on 12 March; commitment
// 46, of a kind that is none of OR, GL, ES and AD, annulled by 30.00.
TEST_F(Vinculos2019Test, AnlNumbersTheAnnulmentsOfACommitmentByDayAndLeavesOutOtherKinds) {
    Empenho2019(1, 45, "39", "1500");
    Empenho2019(2, 46, "39", "900", {{"TPEM", "XX"}});
    Empenho2019(3, 45, "39", "-100", {{"PKEMPA", 1}});
    Empenho2019(4, 45, "39", "-20", {{"PKEMPA", 1}});
    Empenho(5, 45, "39", "-50", {{"PKEMPA", 1}, {"DATAE", QDate(2019, 3, 12)}});
    Empenho2019(6, 46, "39", "-30", {{"PKEMPA", 2}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    const QStringList l = Linhas("ANL0319.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "10", "11", "10", "11", "99"})) << l.join(u'\n').toStdString();
    // date and number of every record: the two of the 10th are 1 and 2, the 12th starts again at 1
    const QStringList numeros{"10032019001", "10032019001", "10032019002", "10032019002", "12032019001",
                              "12032019001"};
    for (int i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(l[i].mid(33, 11), numeros[i]) << i;
    // the two of the 10th, whichever comes first, annul 100.00 and 20.00
    EXPECT_EQ((QSet<QString>{l[0].mid(65, 13), l[2].mid(65, 13)}),
              (QSet<QString>{"0000000100,00", "0000000020,00"}));
    // the annulled commitment's date and value, the annulment's value positive, in both records
    EXPECT_EQ(l[4], Reg({"10", Classificacao("31903900", 45), "12032019", "001", "10032019", "0000001500,00",
                         "0000000050,00", S("FORNECEDOR A", 50), "1", "12345678000190", Brancos(200),
                         "000005"}));
    EXPECT_EQ(l[5], Reg({"11", Classificacao("31903900", 45), "12032019", "001", "100100", "0000001500,00",
                         "0000000050,00", Brancos(267), "000006"}));
}

// Commitment 45 of contract C3 and of work 9 (unit 01003); 46 of work 8, whose unit is not registered;
// 47 of work 9, a reinforcement.
TEST_F(Vinculos2019Test, EocWritesEachTieOfACommitmentAndNoWorkWithoutUnitNorReinforcement) {
    Contrato(3, "C3", {{"ANO", "2019"}});
    Obra(9, 9, "01003");
    Obra(8, 8, "99999");
    Empenho2019(1, 45, "51", "1500", {{"CONTRATO", "C3"}, {"CODOBRA", 9}});
    Empenho2019(2, 46, "51", "100", {{"CODOBRA", 8}});
    Empenho2019(3, 47, "51", "100", {{"CODOBRA", 9}, {"REFORCO", "S"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    EXPECT_EQ(Linhas("EOC0319.txt"),
              QStringList({Reg({"10", Classificacao("31905100", 45), Brancos(38), "000001"}),
                           Reg({"11", Classificacao("31905100", 45), "03", "0009", "2020", "0000001500,00",
                                Brancos(15), "000002"}),
                           Reg({"12", Classificacao("31905100", 45), "03", N(12, 20), "2019", "1",
                                "00001500,00", "000003"}),
                           Reg({"10", Classificacao("31905100", 46), Brancos(38), "000004"}),
                           Trailer(69, 5)}));
}

// EOC reads the commitments of the month of any kind and on a line budgetary by its flag in any letter
// case, while EMP keeps to the kinds OR, GL, ES and AD: commitment 45, of kind "XX", on work 9 is in EOC
// and not in EMP; its annulment (a negative value) and commitment 47 of April, both on work 9, are in
// neither.
TEST_F(Vinculos2019Test, EocTakesACommitmentOfAnyKindOnALineFlaggedInAnyCase) {
    Obra(9, 9, "01003");
    Empenho2019(1, 45, "51", "1500", {{"CODOBRA", 9}, {"TPEM", "XX"}});
    Empenho2019(2, 45, "51", "-50", {{"CODOBRA", 9}, {"TPEM", "XX"}, {"PKEMPA", 1}});
    Empenho(3, 47, "51", "300", {{"CODOBRA", 9}, {"DATAE", QDate(2019, 4, 2)}});
    for (const char *marca : {"N", "n"}) {
        SCOPED_TRACE(marca);
        Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE FICHA = 1").arg(QLatin1String(marca)));
        auto g = Novo2019();
        ASSERT_TRUE(GeraMensal(*g, {"EOC", "EMP"}));
        EXPECT_EQ(Linhas("EOC0319.txt"),
                  QStringList({Reg({"10", Classificacao("31905100", 45), Brancos(38), "000001"}),
                               Reg({"11", Classificacao("31905100", 45), "03", "0009", "2020", "0000001500,00",
                                    Brancos(15), "000002"}),
                               Trailer(69, 3)}));
        EXPECT_EQ(Linhas("EMP0319.txt"), QStringList({Trailer(971, 1)}));
    }
}

// A waiver under code 02 (creditor of type "01"), then a waiver under code 6 (creditor of no type), then
// a non-competitive procurement under code 13 with process number 0 (creditor of type "02").
TEST_F(Vinculos2019Test, EmpWritesTheTextOfEachCommitmentsOwnLegalBasisAndItsCreditorType) {
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 2, 2, 'FORNECEDOR B', "
         "'12345678000190', '01')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF) VALUES (1, 3, 3, 'FORNECEDOR C', "
         "'12345678000190')");
    Empenho2019(1, 45, "30", "100", {{"LICIT", "DISPENSA"}, {"TIPO_FUNDMT", "02"}, {"CODIF", 2}});
    Empenho2019(2, 46, "30", "100", {{"LICIT", "DISPENSA"}, {"TIPO_FUNDMT", "6"}, {"CODIF", 3}});
    Empenho2019(3, 47, "30", "100", {{"LICIT", "INEXIG"}, {"TIPO_FUNDMT", "13"}, {"PROC", "0"}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0319.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "10", "11", "10", "11", "99"})) << l.join(u'\n').toStdString();
    const QString inciso2 = QStringLiteral(
        "II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea "
        "\"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei "
        "nº 8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior "
        "vulto que possa ser realizada de uma só vez");
    struct TCaso {
        int linha;
        const char *modalidade, *fundamento;
        QString texto;
        const char *processo, *tipoCredor;
    };
    const TCaso casos[] = {{0, "10", "02", inciso2, "000000002019", "2"},
                           {2, "10", "06", QString(), "000000002019", "0"},
                           {4, "11", "13", QString(), "000000002019", "1"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.linha);
        const QString &r = l[c.linha];
        EXPECT_EQ(r.mid(33, 2), QLatin1String(c.modalidade));
        EXPECT_EQ(r.mid(35, 2), QLatin1String(c.fundamento));
        // the text cut to 213 and to 282 characters, blanks for a code without text
        EXPECT_EQ(r.mid(37, 213), c.texto.left(213).leftJustified(213));
        EXPECT_EQ(r.mid(250, 282), c.texto.left(282).leftJustified(282));
        // process number (the non-competitive one's 0 as eight zeros) and the commitment's year
        EXPECT_EQ(r.mid(532, 12), QLatin1String(c.processo));
        EXPECT_EQ(r.mid(642, 1), QLatin1String(c.tipoCredor));
    }
    EXPECT_EQ(Log(*g, true),
              QStringList{"M.EMP.0002|E|EMP0319.txt|5|O número do Processo Licitatório deve ser informado "
                          "quando a modalidade for inexigibilidade|Entre no Vazadu Zorodi > Despesa > 1 - "
                          "Empenho e informe o Processo Licitatório para o Empenho 47"});
}

// Element 51: commitment 45 without work, 46 of work 8 whose unit is not registered; commitment 47, of
// element 39, names work 9.
TEST_F(Vinculos2019Test, EmpChecksTheWorkOfAnElement51CommitmentOnly) {
    Obra(9, 9, "01003");
    Obra(8, 8, "99999");
    Empenho2019(1, 45, "51", "100");
    Empenho2019(2, 46, "51", "200", {{"CODOBRA", 8}});
    Empenho2019(3, 47, "39", "300", {{"CODOBRA", 9}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0319.txt");
    ASSERT_EQ(Tipos(l), QStringList({"10", "11", "10", "11", "12", "10", "11", "12", "99"}))
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l[4], Reg({"12", Classificacao("31905100", 46), "00", "0008", "2020", "0000000200,00",
                         Brancos(917), "000005"}));
    EXPECT_EQ(l[7], Reg({"12", Classificacao("31903900", 47), "03", "0009", "2020", "0000000300,00",
                         Brancos(917), "000008"}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    EXPECT_EQ(codigos, QStringList({"M.EMP.0005|3", "M.EMP.0006|5"}));
}

// A work of the month with its latitude but no longitude, a unit of measure "02 - M2" and an inspector
// without CPF.
TEST_F(Vinculos2019Test, CobLogsTheMissingLongitudeAndInspectorsCpfAndAcceptsTheUnit02) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, UNIDADE, DESCRICAO, LAT_INICIAL, "
         "QUANT, LOCALIZACAO, BAIRRO) VALUES (1, 9, 9, '2019', 1, '01001', '02 - M2', 'PONTE', '-16.123', 10, "
         "'RUA', 'CENTRO')");
    Exec("INSERT INTO CADFISCAL (DB, CODIGO, NOME) VALUES (1, 1, 'FISCAL')");
    Exec("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) VALUES (1, 9, 1, '2019-12-31')");
    Empenho2019(1, 45, "51", "500", {{"CODOBRA", 9}});
    auto g = Novo2019();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    EXPECT_EQ(Linhas("COB0319.txt"),
              QStringList({Reg({"10", "01", "01", "0009", "2019", S("PONTE", 100), "00016123", "00000000", "02",
                                "00010", S("RUA", 100), S("CENTRO", 20), S("FISCAL", 50), "00000000000",
                                "000001"}),
                           Trailer(316, 2)}));
    QStringList codigos;
    for (const QString &r : Log(*g))
        codigos << r.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.COB.0003", "M.COB.0010"}));
}

} // namespace
