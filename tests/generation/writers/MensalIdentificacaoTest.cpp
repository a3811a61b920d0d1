// The monthly identification files IDE, ORGAO, ISI and UOC on small fixtures, byte for byte, with
// their log rows. Expected records are written field by field from the layouts.
#include "generation/writers/MensalFixture.h"

#include "generation/writers/MensalComum.h"

#include <QFile>

namespace {

class MensalIdentificacaoTest : public MensalTestBase {};

TEST_F(MensalIdentificacaoTest, IdeOfAnInstituteInMarchIsOneRecordWithoutTrailer) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '52'");
    Exec("UPDATE TABEMPRESA SET TIPO = 9 WHERE EMPRESA = 1");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"IDE"}));
    // "10", municipality 0052, court type 08 (TIPO 9), year, month, today 15/03/2026, sequence.
    const QByteArray esperado = "1000520820260315032026000001\r\n";
    EXPECT_EQ(Saida("IDE.TXT"), esperado);
    EXPECT_EQ(esperado.size(), 28 + 2);
    EXPECT_TRUE(Log(*g).isEmpty());
}

TEST_F(MensalIdentificacaoTest, OrgaoWithoutAManagerForTheWholeMonthLogsAndWritesZeros) {
    // A manager from 2 March does not cover the month; a type-3 person is not a manager.
    Responsavel(1, "1 - Gestor", "2026-03-02", "2026-12-31");
    Responsavel(2, "3 - Controle Interno", "2026-01-01", "2026-12-31");
    Exec("UPDATE TABEMPRESA SET CGC = '01.234.567/0001-89' WHERE EMPRESA = 1");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}));
    EXPECT_EQ(Saida("ORGAO.TXT"),
              Arquivo({Reg({"10", "01", Zeros(11), "01032026", "31032026", S("PREFEITURA MUNICIPAL", 50),
                            "01", "01234567000189", Brancos(50), Brancos(50), Brancos(50), Brancos(20),
                            Brancos(20), Brancos(2), Zeros(8), Zeros(10), Brancos(100), "000001"}),
                       Trailer(405, 2)}));
    EXPECT_EQ(
        Log(*g, true),
        QStringList({"M.ORGAO.0001|E|ORGAO.TXT|1|Campo \"CPF do Gestor\" não foi informado|Entre no Devuve "
                     "Vezudiv ARO, clique no botão configurações e Informe os devidos responsáveis"}));
}

TEST_F(MensalIdentificacaoTest, OrgaoWritesTheManagerCoveringTheMonth) {
    Responsavel(1, "1 - Gestor", "2026-03-01", "2026-03-31",
                {{"CARGO", "PREFEITO"},
                 {"ENDERECO", "RUA A"},
                 {"BAIRRO", "CENTRO"},
                 {"MUNICIPIO", "GOIANIA"},
                 {"ESTADO", "GO"},
                 {"CEP", "74000000"},
                 {"DDDFONE", "62"},
                 {"FONE", "32221111"},
                 {"EMAIL", "a@b.c"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QStringLiteral("03 - MARÇO")));
    // A missing house number is written 0; the telephone is area code and number.
    EXPECT_EQ(Linhas("ORGAO.TXT").value(0),
              Reg({"10", "01", "00000000001", "01032026", "31032026", S("PREFEITURA MUNICIPAL", 50), "01",
                   Zeros(14), S("PESSOA 1", 50), S("PREFEITO", 50), S("RUA A,0", 50), S("CENTRO", 20),
                   S("GOIANIA", 20), "GO", "74000000", "6232221111", S("a@b.c", 100), "000001"}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// ORGAO's manager is the one whose mandate runs from the month's first day, or before, to its last day,
// or after, compared as dates; the month's last day of a leap February is the 29th. An entity extinct in
// an earlier year is left out, one extinct during the exercise is still listed.
TEST_F(MensalIdentificacaoTest, OrgaoTakesTheMandateCoveringTheWholeMonthOfAnEntityNotExtinct) {
    const struct {
        const char *nome, *exercicio, *mes, *inicio, *fim;
        QVariant extincao;
        bool gestor, listada;
        const char *periodo;
    } casos[] = {
        {"ends on the 30th of a 31-day month", "2026", "03 - MARÇO", "2026-01-01", "2026-03-30", QVariant(),
         false, true, "0103202631032026"},
        {"ends on the month's last day", "2026", "03 - MARÇO", "2026-03-01", "2026-03-31", QVariant(), true,
         true, "0103202631032026"},
        {"from November of the year before, in February", "2026", "02 - FEVEREIRO", "2025-11-15",
         "2026-03-31", QVariant(), true, true, "0102202628022026"},
        {"a leap February ends on the 29th", "2028", "02 - FEVEREIRO", "2028-02-01", "2028-02-29", QVariant(),
         true, true, "0102202829022028"},
        {"a leap February's manager leaving on the 28th", "2028", "02 - FEVEREIRO", "2028-02-01",
         "2028-02-28", QVariant(), false, true, "0102202829022028"},
        {"extinct during the exercise", "2026", "03 - MARÇO", "2026-03-01", "2026-03-31",
         QDate(2026, 1, 10), true, true, "0103202631032026"},
        {"extinct the year before", "2026", "03 - MARÇO", "2026-03-01", "2026-03-31", QDate(2025, 12, 31),
         true, false, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM RESPONSAVEIS");
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(QLatin1String(c.exercicio)));
        Exec("UPDATE TABEMPRESA SET DATA_EXT = NULL WHERE EMPRESA = 1");
        if (c.extincao.isValid())
            Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_EXT = '%1' WHERE EMPRESA = 1")
                     .arg(c.extincao.toDate().toString(Qt::ISODate)));
        Responsavel(1, "1 - Gestor", c.inicio, c.fim);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QString::fromUtf8(c.mes)));
        const QStringList l = Linhas("ORGAO.TXT");
        if (!c.listada) {
            EXPECT_EQ(l, QStringList{Trailer(405, 1)});
            EXPECT_TRUE(Log(*g).isEmpty());
            continue;
        }
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].left(2 + 2 + 11 + 16),
                  Reg({"10", "01", c.gestor ? "00000000001" : Zeros(11), QLatin1String(c.periodo)}));
        EXPECT_EQ(l[0].mid(97, 50), c.gestor ? S("PESSOA 1", 50) : Brancos(50));
        EXPECT_EQ(Log(*g).size(), c.gestor ? 0 : 1);
    }
}

TEST_F(MensalIdentificacaoTest, AnUnmappedEntityTypeIsZeroInIdeAndItsFirstUnitsTypeInOrgao) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA' WHERE EMPRESA = 1");
    Exec("UPDATE TABUNIDADE SET CODTCE = '7' WHERE PK_TABUNIDADE = 1"); // in use through the budget row
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"IDE", "ORGAO"}));
    EXPECT_EQ(Linhas("IDE.TXT").value(0).mid(6, 2), "00");
    EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(81, 2), "07");
}

// The units in use by a plan action are those of the plan's actions of 2026 (PLA_PPAACOES, by the unit's
// key); an action of the older plan table (PPA_ACOES) puts no unit in use.
TEST_F(MensalIdentificacaoTest, AnUnmappedEntityTypeTakesTheUnitOfItsPlanActionOf2026) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA' WHERE EMPRESA = 1");
    Exec("DELETE FROM DESDIS");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
         "CODTCE) VALUES (2, 1, '01', '002', '01', '02001', 'OBRAS', 2, '5')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
         "CODTCE) VALUES (3, 1, '01', '003', '01', '03001', 'SAUDE', 3, '9')");
    Exec("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE) "
         "VALUES (1, 1, 1, '01', '002', '01', 2)");
    Exec("INSERT INTO PLA_PPAACOES (DB, PK_PLA_PPAACOES, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 3)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"})) << Log(*g).join("\n").toStdString();
    EXPECT_EQ(Linhas("ORGAO.TXT").value(0).mid(81, 2), "09");
}

TEST_F(MensalIdentificacaoTest, IsiWithoutPortalLinkLogsAlsoWhenTheEntityHasNoRow) {
    const QString versao = QStringLiteral(ZUVGO_VERSION).remove(u'.');
    const QString registro =
        Reg({"10",        Zeros(14),    "2",         Brancos(100),  Brancos(50), Brancos(20),
             Brancos(20), Brancos(2),   Brancos(8),  Brancos(10),   Brancos(80), Brancos(11),
             Brancos(50), Brancos(100), Brancos(50), S(versao, 10), "1",         Brancos(100),
             "1",         "1",          "1",         "000001"});
    const QString m =
        "M.ISI.0001|E|ISI0326.txt|1|Campo \"Link Portal Transparência\" não pode ser vazio|Entre no "
        "Vazadu Zorodi > Menu Cadastros Auxiliares > 13 - Entidades Contábeis";
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ISI"}));
        EXPECT_EQ(Saida("ISI0326.txt"), Arquivo({registro, Trailer(630, 2)}));
        EXPECT_EQ(Log(*g, true), QStringList({m}));
    }
    {
        // The entity's row is gone by the time the file is written (a writer before it removes it).
        auto g = NovoMensal();
        TFDConnection *c = conn.get();
        g->RegistraEscritor("MENSAL", "IDE", [c](const QString &) { c->ExecSQL("DELETE FROM TABEMPRESA"); });
        ASSERT_TRUE(GeraMensal(*g, {"IDE", "ISI"}));
        EXPECT_EQ(Saida("ISI0326.txt"), Arquivo({registro, Trailer(630, 2)}));
        EXPECT_EQ(Log(*g, true), QStringList({m}));
    }
    {
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, LINK_PORTALTRANSP) VALUES (1, 1, "
             "'PREFEITURA', 1, 1, 'https://portal.go.gov.br')");
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ISI"}));
        EXPECT_EQ(Linhas("ISI0326.txt").value(0).mid(528, 101), "1" + S("https://portal.go.gov.br", 100));
        EXPECT_TRUE(Log(*g).isEmpty());
    }
}

class MensalUocTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        // Unit 3 of court type 4 of the city hall (consolidated as 53) with expenses; unit 4 with revenue.
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 2, '01', '001', '03', '01003', 'FUNDO DE PREVIDENCIA', 3, '4')");
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) "
             "VALUES (1, 3, '01', '001', '04', '01004', 'SECRETARIA', 4, '2')");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 2, 2, 1, 'N', "
             "'01003')");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, CODLOREC) VALUES (1, 1, 1, 1, 'N', "
             "'01004')");
    }
};

TEST_F(MensalUocTest, UnitsRepeatTheirEntitysPersonsByKindInCourtOrder) {
    Responsavel(1, "4 - Contador", "2026-01-01", "2026-12-31",
                {{"CRC", "GO-012345/O"}, {"UF_CRC", "GO"}, {"PROVIMENTO", "1"}, {"ESCOLARIDADE", 12}});
    Responsavel(2, "6 - Juridico", "2026-01-01", "2026-12-31");
    Responsavel(3, "2 - Ordenador", "2026-01-01", "2026-12-31");
    Responsavel(4, "5 - Controle", "2026-01-01", "2026-12-31");
    Responsavel(5, "3 - Controle Interno", "2026-03-10", "2026-12-31"); // part of the month counts
    Responsavel(6, "1 - Gestor", "2025-01-01", "2028-12-31");
    Responsavel(7, "9 - Outro", "2026-01-01", "2026-12-31");
    Responsavel(8, "1 - Gestor", "2026-04-01", "2026-12-31"); // from April: not in March
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    const QStringList linhas = Linhas("UOC0326.txt");
    QStringList tipos;
    for (const QString &l : linhas) {
        EXPECT_EQ(l.size(), 390) << l.toStdString();
        tipos << l.left(2) + u'/' + l.mid(4, 2) + u'/' + l.mid(6, 11).right(1);
    }
    // Per unit: "10", then types 1 and 2 ("11", in register order: 3 before 6), 3 ("11"), 4 ("12"),
    // 5 ("13") and 6 ("14"), each by the last digit of its CPF (for "10", a letter of the unit's name).
    EXPECT_EQ(tipos, QStringList({"10/03/R", "11/03/3", "11/03/6", "11/03/5", "12/03/1", "13/03/4", "14/03/2",
                                  "10/04/ ", "11/04/3", "11/04/6", "11/04/5", "12/04/1", "13/04/4", "14/04/2",
                                  "99/  / "}));
    // "10": entity 01, unit 03, name, consolidation 03 + 50 (court type 01, unit type 4), 326 blanks.
    EXPECT_EQ(linhas[0],
              Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "53", Brancos(326), "000001"}));
    EXPECT_EQ(linhas[7].mid(56, 2), "00") << "a unit of another court type is not consolidated";
    // "12": CPF, the month's days, name, CRC S11, its state, provimento N2, outsourced firm N14 + S80,
    // address fields, e-mail S80, schooling N2.
    EXPECT_EQ(
        linhas[4],
        Reg({"12",          "01",       "03",     "00000000001", "01032026",  "31032026",  S("PESSOA 1", 50),
             "GO-012345/O", "GO",       "01",     Zeros(14),     Brancos(80), Brancos(50), Brancos(20),
             Brancos(20),   Brancos(2), Zeros(8), Zeros(10),     Brancos(80), "12",        "000005"}));
    // "11" of the type-3 person: its type digit between the two dates.
    EXPECT_EQ(linhas[3].mid(17, 17), "01032026331032026");
    // The legal sector's person without a bar number: a warning before its record, not an error.
    EXPECT_EQ(
        Log(*g),
        QStringList({"Advertência|A|UOC0326.txt|7|O número da OBA do responsável do setor jurídico não pode "
                     "ser vazio ou \"0\".",
                     "Advertência|A|UOC0326.txt|14|O número da OBA do responsável do setor jurídico não pode "
                     "ser vazio ou \"0\"."}));
    EXPECT_EQ(g->GetQuantidadeErros(), 0);
}

// A term that begins on the month's last day is in that month whatever the hour stored with its start:
// in UOC and as the month's person responsible for payments.
TEST_F(MensalUocTest, ATermBeginningOnTheMonthsLastDayAtAnyHourIsInThatMonth) {
    conn->ExecDirect(QStringLiteral("ALTER TABLE RESPONSAVEIS ALTER DATA_INICIO TYPE TIMESTAMP"));
    Responsavel(1, "1 - Gestor", "2026-03-31", "2026-12-31", {{"RESP_PAG", "S"}});
    Exec("UPDATE RESPONSAVEIS SET DATA_INICIO = '2026-03-31 08:00:00' WHERE CODIGO = 1");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    QStringList registros;
    for (const QString &l : Linhas("UOC0326.txt"))
        registros << l.left(6) + u'/' + l.mid(6, 11);
    // each unit's "10", then the manager's "11"
    EXPECT_EQ(registros, QStringList({"100103/FUNDO DE PR", "110103/00000000001", "100104/SECRETARIA ",
                                      "110104/00000000001", "99    /" + Brancos(11)}));
    QVariantMap p;
    const QString ents = ParametrosMensal(*g, QStringLiteral("03"), p);
    EXPECT_EQ(ResponsaveisDoMes(*g, QStringLiteral("RESP_PAG"), ents, p).value(QStringLiteral("1")).first,
              QStringLiteral("00000000001"));
}

// A unit is told by what its record writes: two units of one court code and name that differ only in
// their court type give one record "10" when neither is consolidated (the secretariat, types 2 and 3),
// and two when one of them is (the fund, type 4 as 53 and type 1 as 00).
TEST_F(MensalUocTest, UnitsAlikeInTheirRecordAreWrittenOnce) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 4, '01', '001', '05', '01005', 'SECRETARIA', 4, '3')");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 5, '01', '001', '06', '01006', 'FUNDO DE PREVIDENCIA', 3, '1')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 5, 5, 1, 'N', '01005')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 6, 6, 1, 'N', '01006')");
    Responsavel(1, "1 - Gestor", "2026-01-01", "2026-12-31");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    QStringList unidades;
    int gestores = 0;
    for (const QString &l : Linhas("UOC0326.txt")) {
        if (l.startsWith(u"10"))
            unidades << l.left(58);
        gestores += l.startsWith(u"11") ? 1 : 0;
    }
    unidades.sort();
    EXPECT_EQ(unidades, (QStringList{Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "00"}),
                                     Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "53"}),
                                     Reg({"10", "01", "04", S("SECRETARIA", 50), "00"})}));
    EXPECT_EQ(gestores, 3) << "the manager once under each record \"10\"";
}

// The units are the distinct rows of organ, unit, name and consolidation number, in the order such rows
// come back: the fund of court code 3 not consolidated (its type 5) before the one consolidated as 53 (its
// type 4), then unit 4.
TEST_F(MensalUocTest, UnitsComeByOrganUnitNameAndConsolidation) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 5, '01', '001', '06', '01006', 'FUNDO DE PREVIDENCIA', 3, '5')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 6, 6, 1, 'N', '01006')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    QStringList unidades;
    for (const QString &l : Linhas("UOC0326.txt"))
        if (l.startsWith(u"10"))
            unidades << l.left(58);
    EXPECT_EQ(unidades, (QStringList{Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "00"}),
                                     Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "53"}),
                                     Reg({"10", "01", "04", S("SECRETARIA", 50), "00"})}));
}

// The units are those of the budget's own expense and revenue allocations and of the extra-budget sheets
// outside the "3211" and "3237" ledgers (a sheet without ledger is outside them); a person whose term
// ends on the month's first day is still the month's.
TEST_F(MensalUocTest, UnitsOfTheBudgetAllocationsAndOfTheExtraBudgetSheetsOutsideTheRemaindersLedgers) {
    for (int u = 5; u <= 10; ++u)
        Exec(QStringLiteral("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, "
                            "CODAUDESP, CODTCE) VALUES (1, %1, '01', '001', '%2', '010%2', 'UNIDADE %2', %1, '2')")
                 .arg(u)
                 .arg(u, 2, 10, QChar(u'0')));
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 5, 5, 1, 'S', '01005')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, CODLOREC) VALUES (1, 6, 6, 1, 'S', "
         "'01006')");
    const struct {
        int unidade;
        const char *balco;
    } extras[] = {{7, "323711"}, {8, "321101"}, {9, "218801"}, {10, nullptr}};
    for (const auto &e : extras)
        Insere(QStringLiteral("EXTRA"), {{"DB", 1},
                                         {"PK_EXTRA", e.unidade},
                                         {"EMPRESA", 1},
                                         {"EXTRA", e.unidade},
                                         {"CODLO_EX", QStringLiteral("010%1").arg(e.unidade, 2, 10, QChar(u'0'))},
                                         {"BALCO", e.balco ? QVariant(e.balco) : QVariant()}});
    Responsavel(1, "1 - Gestor", "2026-01-01", "2026-03-01");
    Responsavel(2, "1 - Gestor", "2026-01-01", "2026-02-28");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    QStringList registros;
    for (const QString &l : Linhas("UOC0326.txt"))
        registros << l.left(6) + u'/' + l.mid(6, 11);
    EXPECT_EQ(registros,
              QStringList({"100103/FUNDO DE PR", "110103/00000000001", "100104/SECRETARIA ", "110104/00000000001",
                           "100109/UNIDADE 09 ", "110109/00000000001", "100110/UNIDADE 10 ", "110110/00000000001",
                           "99    /" + Brancos(11)}));
}

TEST_F(MensalUocTest, AMandateFromNovemberToMarchIsWrittenInFebruary) {
    Responsavel(1, "1 - Gestor", "2025-11-15", "2026-03-31");
    Responsavel(2, "6 - Juridico", "2026-01-01", "2026-12-31", {{"OAB", "0"}});
    Responsavel(3, "6 - Juridico", "2026-01-01", "2026-12-31", {{"OAB", "12345"}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}, QStringLiteral("02 - FEVEREIRO")));
    const QStringList linhas = Linhas("UOC0226.txt");
    ASSERT_EQ(linhas.size(), 2 * 4 + 1);
    EXPECT_EQ(linhas[1].left(34), "1101030000000000101022026128022026") << "February ends on the 28th";
    EXPECT_EQ(linhas[3].mid(83, 8), "00012345") << "the bar number N8";
    EXPECT_EQ(Log(*g).size(), 2) << "a zero bar number warns like an empty one";
}

// A run of two entities: each unit repeats only the persons of its own entity (by the entity's court
// code of the unit's row), never the other entity's. The second entity's type (3) is unmapped, so its
// unit of court type 4 gets no consolidation number, while the city hall's keeps 53.
TEST_F(MensalUocTest, EachUnitTakesItsOwnEntitysPersonsAndAnUnmappedTypeIsNeverConsolidated) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'AUTARQUIA', 2, 3)");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 4, '01', '002', '05', '02005', 'AUTARQUIA SEDE', 5, '4')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 7, 7, 2, 'N', '02005')");
    Responsavel(1, "1 - Gestor", "2026-01-01", "2026-12-31");
    Responsavel(2, "1 - Gestor", "2026-01-01", "2026-12-31", {{"EMPRESA", 2}});
    Responsavel(3, "4 - Contador", "2026-01-01", "2026-12-31", {{"EMPRESA", 2}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,2")))
        << Log(*g).join(u'\n').toStdString();
    QStringList registros;
    for (const QString &l : Linhas("UOC0326.txt"))
        if (!l.startsWith(u"99"))
            registros << (l.startsWith(u"10") ? l.left(6) + u'/' + l.mid(56, 2) : l.left(6) + u'/' + l.mid(6, 11));
    registros.sort();
    EXPECT_EQ(registros, QStringList({"100103/53", "100104/00", "100205/00", "110103/00000000001",
                                      "110104/00000000001", "110205/00000000002", "120205/00000000003"}));
}

// A unit without court code has no consolidation number: its code plus 50 is no number at all, so the
// city hall's unit of court type 4 without code writes "00" as its code and as its consolidation, and
// is one record with a unit of the same name and no code of another type.
TEST_F(MensalUocTest, AUnitWithoutCourtCodeIsNeverConsolidated) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 4, '01', '001', '05', '01005', 'SEM CODIGO', NULL, '4')");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 5, '01', '001', '06', '01006', 'SEM CODIGO', NULL, '2')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 5, 5, 1, 'N', '01005')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 6, 6, 1, 'N', '01006')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}));
    QStringList unidades;
    for (const QString &l : Linhas("UOC0326.txt"))
        if (l.startsWith(u"10"))
            unidades << l.left(58);
    unidades.sort();
    EXPECT_EQ(unidades, (QStringList{Reg({"10", "01", "00", S("SEM CODIGO", 50), "00"}),
                                     Reg({"10", "01", "03", S("FUNDO DE PREVIDENCIA", 50), "53"}),
                                     Reg({"10", "01", "04", S("SECRETARIA", 50), "00"})}));
}

// A manager's street is his street, a comma and his house number, and the number 0 only when the number
// is missing; his telephone is the area code followed by the number, none when either is missing. An
// empty part is no missing one: it adds nothing. ORGAO and UOC write them alike.
TEST_F(MensalUocTest, AnEmptyStreetNumberOrTelephonePartAddsNothingWhereAMissingOneDoes) {
    const QVariant nulo(QMetaType(QMetaType::QString));
    const struct {
        QVariant endereco, numero, ddd, fone;
        const char *rua, *telefone;
    } casos[] = {{"RUA A", "", "", "32221234", "RUA A,", "0032221234"},
                 {"", "10", "62", "", ",10", "0000000062"},
                 {"RUA B", nulo, nulo, "32221234", "RUA B,0", "0000000000"},
                 {nulo, "10", "62", nulo, "", "0000000000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.rua) + "|" + c.telefone);
        Exec("DELETE FROM RESPONSAVEIS");
        Responsavel(1, "1 - Gestor", "2026-01-01", "2026-12-31",
                    {{"ENDERECO", c.endereco}, {"NUMERO", c.numero}, {"DDDFONE", c.ddd}, {"FONE", c.fone}});
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        const QString orgao = Linhas("ORGAO.TXT").value(0);
        EXPECT_EQ(orgao.mid(197, 50) + u'|' + orgao.mid(297, 10),
                  S(QLatin1String(c.rua), 50) + u'|' + QLatin1String(c.telefone));
        QStringList uoc;
        for (const QString &l : Linhas("UOC0326.txt"))
            if (l.startsWith(u"11"))
                uoc << l.mid(134, 50) + u'|' + l.mid(234, 10);
        // the person is the manager of both units
        EXPECT_EQ(uoc, QStringList(2, S(QLatin1String(c.rua), 50) + u'|' + QLatin1String(c.telefone)));
    }
}

} // namespace
