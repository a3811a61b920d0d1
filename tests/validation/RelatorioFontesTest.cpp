// The report on sources and links of the sheets: the fills of extra sheets, the listings and the
// solution lines of a sheet that disagrees with its extra sheet.
#include "ValidadorFixture.h"

namespace {

// A source and link that every catalogue of the fixture knows.
const QVariantMap kCompleta = {{"FONINDUSO", "1"},  {"FONGRUPO", "500"},  {"FONCODIGO", "0001"}, {"FONRO", 7},
                               {"VINGRUPO", "100"}, {"VINCODIGO", "001"}, {"FONTE_STN", "1.500"}};

// Values in mudancas win over those in base, and a null QVariant stays in the map as a key, so the
// column is written as NULL rather than left out. The base comes by value, so kCompleta itself is
// never altered: Com(kCompleta, {{"VINCODIGO", "002"}}) yields its seven columns with just the
// link code changed.
QVariantMap Com(QVariantMap base, const QVariantMap &mudancas) {
    base.insert(mudancas);
    return base;
}

// Seeds the source and link catalogues once per test and gives short helpers for rows that are
// complete by default. A test names just the column it wants blank or different, so whatever the
// report says comes from that column.
class RelatorioFontesTest : public TValidadorFixture {
protected:
    // The base SetUp must run first: it opens m_admin, which the inserts below need.
    void SetUp() override {
        TValidadorFixture::SetUp();
        // The codes mirror kCompleta under DB 5, so a row left as it is has no unknown code. Link
        // code 002 is there as well, so that 002 against 001 is a disagreement between two known
        // codes; 000 is left out on purpose and serves as the unknown one.
        const char *catalogos[] = {
            "INSERT INTO FONINDUSO (DB, PK_FONINDUSO, FONINDUSO) VALUES (5, 1, '1')",
            "INSERT INTO FONGRUPO (DB, PK_FONGRUPO, FONGRUPO) VALUES (5, 1, '500')",
            "INSERT INTO FONCODIGO (DB, PK_FONCODIGO, FONCODIGO) VALUES (5, 1, '0001')",
            "INSERT INTO FONRO (DB, PK_FONRO, FONRO) VALUES (5, 1, 7)",
            "INSERT INTO FONTE_STN (DB, PK_FONTE_STN, FONTE_STN) VALUES (5, 1, '1.500')",
            "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO) VALUES (5, 1, '100')",
            "INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO) VALUES (5, 1, '100', '001')",
            "INSERT INTO VINCODIGO (DB, PK_VINCODIGO, VINGRUPO, VINCODIGO) VALUES (5, 2, '100', '002')",
        };
        for (const char *sql : catalogos)
            m_admin->ExecSQL(sql);
    }
    // One row of EXTRA, RECDIS or DESDIS of entity 1 (unless the columns name another) with the given
    // columns.
    void Linha(const QString &tabela, const QVariantMap &colunas) {
        // Static, so the counter keeps growing across the three tables and all tests of the
        // process. Keys therefore stay distinct even where a test deletes its rows and seeds them
        // again in a loop.
        static int pk = 0;
        QVariantMap c = colunas;
        c.insert("DB", 5);
        // DB is forced to 5 above, whereas the entity is just a default: a row for entity 2 passes
        // EMPRESA in its columns.
        if (!c.contains("EMPRESA"))
            c.insert("EMPRESA", 1);
        c.insert(tabela == "EXTRA" ? "PK_EXTRA" : "PK_" + tabela, ++pk);
        // Column names and parameter marks come from the same key list, so they line up by
        // position: the keys DB and FICHA give "DB, FICHA" and ":DB, :FICHA". The map c then
        // serves as the parameter set, since its keys are the parameter names.
        QStringList nomes = c.keys(), marcas;
        for (const QString &n : nomes)
            marcas << ":" + n;
        m_admin->ExecSQL(
            "INSERT INTO " + tabela + " (" + nomes.join(", ") + ") VALUES (" + marcas.join(", ") + ")", c);
    }
    // The caller's columns are merged last and can replace the defaults, BALCO included. In this
    // table the column EXTRA holds the sheet's number; in RECDIS and DESDIS the same name is the
    // S/N flag set by Folha.
    void Extra(int extra, const QVariantMap &colunas) {
        Linha("EXTRA", Com(Com(kCompleta, {{"EXTRA", extra}, {"BALCO", "218810"}}), colunas));
    }
    // The number decides the kind of sheet: from 9000 up it is flagged as an extra sheet, so 9001
    // gets EXTRA = 'S' and 20 gets 'N'. An empty {} for fichaExtra is a null QVariant and leaves
    // the sheet tied to no extra sheet. The caller's columns go in last and win over all of this.
    void Folha(const char *tabela, int ficha, const QVariant &fichaExtra, const QVariantMap &colunas) {
        Linha(tabela,
              Com(Com(kCompleta,
                      {{"FICHA", ficha}, {"EXTRA", ficha >= 9000 ? "S" : "N"}, {"FICHA_EXTRA", fichaExtra}}),
                  colunas));
    }
    // NULL reads back as an empty string, so a comparison with "" means the column is still
    // unfilled.
    QString Valor(const QString &sql) { return Texto(sql); }
};

// Runs the report twice on growing data. At first no extra sheet can be filled from a revenue
// sheet, so 401 stays blank although its expense sheet 9002 carries group 500. After 400 is added
// with a revenue sheet, one call fills 400 and then 401 too.
TEST_P(RelatorioFontesTest, ExtraSheetsAreFilledFromExpenseSheetsOnlyAfterARevenueFill) {
    Cliente(5, "2024", "GO");
    // an extra sheet that only an expense sheet could fill
    Extra(401, {{"FONGRUPO", QVariant()}});
    // Sheet 9002 is complete and has group 500, the value that 401 lacks. Extra sheet 402 lacks it
    // as well but has no sheet at all, so there is nothing to fill it from in either run.
    Folha("DESDIS", 9002, 401, {});
    Extra(402, {{"FONGRUPO", QVariant()}});
    auto v = Novo(5);
    // A listing is a heading followed by one entry per sheet. The solution is no entry of its own:
    // it is joined to the sheet's entry after a CRLF.
    const QStringList esperado = {
        QString::fromUtf8(
            "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
            "despesa !!!"),
        QString::fromUtf8(
            "Ficha Desp. n.º 9002 --- Ficha Extra: 401 --- Entidade: 1  \r\nSolução Ficha Desp. n° 9002 "
            "- Informe o FONGRUPO nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> "
            "3 - Ficha Extra - Manutenção\r\n"),
    };
    EXPECT_EQ(v->VERIFICACOES_DESCON_DETALHE(), esperado);
    // The disagreement was reported and not repaired: the blank group must still be in the
    // database.
    EXPECT_EQ(Valor("SELECT FONGRUPO FROM EXTRA WHERE EXTRA = 401"), "");
    // The report closes the validator's connection when it ends, and the second call below has to
    // open it again by itself.
    EXPECT_FALSE(v->Conexao().Connected());

    // an extra sheet without use indicator gets its revenue sheet's; then the expense sheets fill theirs
    Extra(400, {{"FONINDUSO", QVariant()}});
    // This sheet supplies FONINDUSO "1" for extra sheet 400. It is the one revenue fill that lets
    // the expense fills run.
    Folha("RECDIS", 9001, 400, {});
    // The empty list also covers 401: the fills come before the listings in the same call, so 9002
    // agrees with its extra sheet by the time the pairs are compared.
    EXPECT_EQ(v->VERIFICACOES_DESCON_DETALHE(), QStringList());
    EXPECT_EQ(Valor("SELECT FONINDUSO FROM EXTRA WHERE EXTRA = 400"), "1");
    EXPECT_EQ(Valor("SELECT FONGRUPO FROM EXTRA WHERE EXTRA = 401"), "500");
    // No sheet names 402, so it stays blank even in a run where the expense fills take place.
    EXPECT_EQ(Valor("SELECT FONGRUPO FROM EXTRA WHERE EXTRA = 402"), "");
}

// The pair exists in RECDIS alone and DESDIS is empty, so a solution looked up among the expense
// sheets would not find the 002 quoted in the expected text. Both 002 and 001 are in the
// catalogue, hence the message about two differing values instead of the one about a code that
// does not exist.
TEST_P(RelatorioFontesTest, RevenuePairSolutionIsReadFromRevenueSheets) {
    Cliente(5, "2024", "GO");
    Extra(500, {});
    Folha("RECDIS", 9001, 500, {{"VINCODIGO", "002"}});
    auto v = Novo(5);
    const QStringList esperado = {
        QString::fromUtf8(
            "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
            "receita !!!"),
        QString::fromUtf8(
            "Ficha Rec. n.º 9001 --- Ficha Extra: 500 --- Entidade: 1  \r\nSolução Ficha Desp. n° 9001 - "
            "Verrifique, os dados do VINCODIGO da Ficha e da Ficha Extra, os mesmo estão em desacordo. "
            "VINCODIGO Ficha: 002, Ficha Extra: 001\r\n"),
    };
    EXPECT_EQ(v->VERIFICACOES_DESCON_DETALHE(), esperado);
}

// The solution of a pair reads the sheet and every sheet of its extra sheet, and only the first row
// of each field (in the order of the values) is looked at: another sheet of the same extra sheet can
// hide the pair's own disagreement or put its own in the solution.
TEST_P(RelatorioFontesTest, OnlyTheFirstRowOfEachFieldDecidesTheSolution) {
    // The part of the entry that is the same in both cases. The pair is listed either way, and
    // what changes is the text after the dash, which is empty in the first case.
    const QString item = QString::fromUtf8("Ficha Desp. n.º 9010 --- Ficha Extra: 600 --- Entidade: 1  \r\n"
                                           "Solução Ficha Desp. n° 9010 - ");
    // Sheet 9010 has 002 and extra sheet 600 has 001. With the other sheet at 001, the sorted
    // values start with 001, which equals the extra sheet's, and the 002 behind it is not looked
    // at. With the other at 000, that row comes first and fails the catalogue check, so the
    // solution speaks of a missing code and does not mention 002.
    struct {
        const char *outro; // link code of a budget sheet of the same extra sheet
        QString solucao;
    } casos[] = {
        {"001", ""}, // agrees with the extra sheet and sorts first: nothing to say about the link code
        {"000",      // not in the catalogue and sorts first
         QString::fromUtf8("O VINCODIGO informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 "
                           "- Vínculos (Código de Aplicação)\r\n")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.outro);
        // Both cases use the same numbers 600, 9010 and 20, so the rows of the previous case must
        // go first. The catalogues from SetUp stay, as both cases judge by the same codes.
        for (const char *t : {"CADCLI", "EXTRA", "RECDIS", "DESDIS"})
            m_admin->ExecSQL(QStringLiteral("DELETE FROM %1").arg(t));
        Cliente(5, "2024", "GO");
        Extra(600, {});
        Folha("DESDIS", 9010, 600, {{"VINCODIGO", "002"}});
        // Number 20 makes this a budget sheet (EXTRA = 'N') that still points to extra sheet 600.
        // It weighs on the solution of 9010 but gets no entry of its own, even when its 000
        // differs from the extra sheet's 001.
        Folha("DESDIS", 20, 600, {{"VINCODIGO", c.outro}});
        const QStringList esperado = {
            QString::fromUtf8("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes "
                              "fichas de despesa !!!"),
            item + c.solucao,
        };
        EXPECT_EQ(Novo(5)->VERIFICACOES_DESCON_DETALHE(), esperado);
    }
}

// Extra sheets are numbered per entity: the solution of a pair reads the sheets of the pair's own
// extra sheet, not those of another entity's extra sheet of the same number.
TEST_P(RelatorioFontesTest, SolutionReadsOnlyTheSheetsOfThePairsOwnEntity) {
    Cliente(5, "2024", "GO");
    // Entity 1's own pair: 002 on the sheet against 001 on the extra sheet, both known codes.
    Extra(600, {});
    Folha("DESDIS", 9010, 600, {{"VINCODIGO", "002"}});
    // entity 2's extra sheet 600 and its sheet, whose link code is in no catalogue and sorts first
    Linha("EXTRA", Com(kCompleta, {{"EXTRA", 600}, {"BALCO", "218810"}, {"EMPRESA", 2}}));
    // Were this row read for entity 1's pair, its 000 would sort ahead of 002 and the solution
    // would say that the code does not exist, as in the second case of the test above. The
    // expected text quotes 002 and 001 instead.
    Linha("DESDIS",
          Com(kCompleta,
              {{"FICHA", 20}, {"EXTRA", "N"}, {"FICHA_EXTRA", 600}, {"EMPRESA", 2}, {"VINCODIGO", "000"}}));
    const QStringList esperado = {
        QString::fromUtf8(
            "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas "
            "de despesa !!!"),
        QString::fromUtf8(
            "Ficha Desp. n.º 9010 --- Ficha Extra: 600 --- Entidade: 1  \r\n"
            "Solução Ficha Desp. n° 9010 - Verrifique, os dados do VINCODIGO da Ficha e da Ficha "
            "Extra, os mesmo estão em desacordo. VINCODIGO Ficha: 002, Ficha Extra: 001\r\n"),
    };
    EXPECT_EQ(Novo(5)->VERIFICACOES_DESCON_DETALHE(), esperado);
}

// Both cases seed the same sheets and expect the same three fills; the state and HABIL_FONRO
// differ, and with them the listing of sheets without detail. SC with 'S' lists nothing, RO with
// 'N' lists revenue sheet 10.
TEST_P(RelatorioFontesTest, DetailSourceRulesOfSCAndRO) {
    struct {
        const char *uf, *habil;
        QStringList esperado;
    } casos[] = {
        {"SC", "S", {}},
        {"RO",
         "N",
         {QString::fromUtf8("As seguintes fichas de receita estão com a fonte detalhada vazia !!!"),
          QString::fromUtf8("Ficha n.º 10 --- Entidade: 1")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.uf);
        // CONFIG_QUVA is emptied too, so that RO does not meet the HABIL_FONRO row left by SC.
        for (const char *t : {"CADCLI", "EXTRA", "RECDIS", "DESDIS", "CONFIG_QUVA"})
            m_admin->ExecSQL(QStringLiteral("DELETE FROM %1").arg(t));
        Cliente(5, "2024", c.uf);
        m_admin->ExecSQL("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (5, 'CONTAS', "
                         "'HABIL_FONRO', :V)",
                         {{"V", c.habil}});
        // The detail travels both ways. Here the extra sheet is blank and takes 7, the value of
        // kCompleta, from its revenue sheet 9003.
        Extra(700, {{"FONRO", QVariant()}});
        Folha("RECDIS", 9003, 700, {});
        // The other direction: revenue sheet 9004 is blank and takes the detail of its extra
        // sheet. The 8, like the 9 used for the expense sheet below, differs from the default 7,
        // so the value read back shows where it came from.
        Extra(701, {{"FONRO", 8}});
        Folha("RECDIS", 9004, 701, {{"FONRO", QVariant()}});
        Extra(702, {{"FONRO", 9}});
        Folha("DESDIS", 9005, 702, {{"FONRO", QVariant()}});
        // It names no extra sheet, so there is nothing to copy a detail from. It is still blank
        // when the listings are made and becomes the single entry of the RO case.
        Folha("RECDIS", 10, {}, {{"FONRO", QVariant()}}); // a budget sheet without detail
        auto v = Novo(5);
        EXPECT_EQ(v->VERIFICACOES_DESCON_DETALHE(), c.esperado);
        EXPECT_EQ(Valor("SELECT FONRO FROM EXTRA WHERE EXTRA = 700"), "7");
        EXPECT_EQ(Valor("SELECT FONRO FROM RECDIS WHERE FICHA = 9004"), "8");
        EXPECT_EQ(Valor("SELECT FONRO FROM DESDIS WHERE FICHA = 9005"), "9");
    }
}

// Two revenue sheets share extra sheet 701, whose detail is 8. The blank one takes the 8; the one
// with its own 9 keeps it and is reported as disagreeing, so a fill never hides a conflict by
// overwriting a value.
TEST_P(RelatorioFontesTest, DetailOfAnExtraSheetFillsOnlyItsSheetsWithoutOne) {
    Cliente(5, "2024", "RO");
    Extra(701, {{"FONRO", 8}});
    Folha("RECDIS", 9004, 701, {{"FONRO", QVariant()}});
    Folha("RECDIS", 9006, 701, {{"FONRO", 9}}); // its own detail, which disagrees with the extra sheet
    auto v = Novo(5);
    // The fills are a side effect of this call, so it must come before the sheets are read back.
    const QStringList r = v->VERIFICACOES_DESCON_DETALHE();
    EXPECT_EQ(Valor("SELECT FONRO FROM RECDIS WHERE FICHA = 9004"), "8");
    EXPECT_EQ(Valor("SELECT FONRO FROM RECDIS WHERE FICHA = 9006"), "9");
    // the disagreement stays in sight
    ASSERT_EQ(r.size(), 2) << r.join('|').toStdString();
    // The ASSERT on the size above guards the two indexes: with a shorter list the test stops
    // there, printing the entries.
    EXPECT_EQ(r[0], QString::fromUtf8("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as "
                                      "seguintes fichas de receita !!!"));
    // Just the start is compared, enough to show that 9006 is the sheet listed and 9004 is not;
    // the solution text after it is left open.
    EXPECT_TRUE(
        r[1].startsWith(QString::fromUtf8("Ficha Rec. n.º 9006 --- Ficha Extra: 701 --- Entidade: 1")));
}

// The same data is judged under four clients. The extra sheet without national source is listed
// from 2019 on, and the "P" identifier is added for GO in 2023. MG in 2024 gets the first listing
// but not the second, so the year alone does not decide it.
TEST_P(RelatorioFontesTest, NationalSourcesFrom2019AndSurplusIdentifierFrom2023) {
    const QStringList stn = {QString::fromUtf8("As seguintes Fichas Extras estão com a Fonte STN vazia!!! "),
                             QString::fromUtf8("Extra n.º 800 --- Entidade: 1")};
    const QStringList isf = {
        QString::fromUtf8(
            "ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta Contábil "
            "com \"Identificador Superávit Financeiro\" igual a \"P\" "),
        QString::fromUtf8("A partir de 2023 não é mais permitido!"),
        QString::fromUtf8("Conta Bancária n.º 12345 --- Detalhamento Número: 2")};
    // stn + isf joins the lists in that order, so the 2023 case also fixes that the national
    // sources are reported ahead of the identifier.
    struct {
        const char *uf, *ano;
        QStringList esperado;
    } casos[] = {
        {"GO", "2018", {}},
        {"GO", "2019", stn},
        {"GO", "2023", stn + isf},
        {"MG", "2024", stn},
    };
    // Seeded once, outside the loop: the cases differ in nothing but the client row.
    Extra(800, {{"FONTE_STN", QVariant()}});
    m_admin->ExecSQL("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (5, 1, '12345', 1)");
    // The detail has its own FONTE_STN, which keeps it out of the listing of accounts without
    // national source. What remains to report about it is ISF 'P'.
    m_admin->ExecSQL(
        "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTADNUM, BALCO_TCE, "
        "BALCO_QUVA, ISF, FONTE_STN) VALUES (5, 1, 1, '12345', 2, '1111', '311401', 'P', '1.500')");
    // The chart account that the detail names in BALCO_TCE. No identifier is given in this insert;
    // the "P" is given on the detail.
    m_admin->ExecSQL("INSERT INTO CONPLA_TCE (DB, BALCO, TIPO) VALUES (5, '1111', 'A')");
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        // Removes the previous case's client, so that DB 5 has a single row with the state and
        // year under test.
        m_admin->ExecSQL("DELETE FROM CADCLI");
        Cliente(5, c.ano, c.uf);
        EXPECT_EQ(Novo(5)->VERIFICACOES_DESCON_DETALHE(), c.esperado);
    }
}

// Bank accounts whose details lack the national source: one line per entity and account, however
// many details, in the order of the entity (a number) and then of the account.
TEST_P(RelatorioFontesTest, AccountsWithoutNationalSourceOncePerEntityAndAccountInThatOrder) {
    // The year is after 2019, so missing national sources are reported. The report has no sheets
    // to speak of here, as none are seeded.
    Cliente(5, "2024", "GO");
    // Chosen so that wrong orders show. By number the entities run 1, 2, 10, while as text 10
    // would come before 2. Sorting by account first would put 111 ahead of 222, and the order of
    // storage starts with entity 2.
    const struct {
        int pk;
        const char *conta;
        int empresa;
    } contas[] = {{1, "111", 2}, {2, "222", 1}, {3, "30", 10}};
    for (const auto &k : contas)
        m_admin->ExecSQL("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (5, :PK, :C, :E)",
                         {{"PK", k.pk}, {"C", k.conta}, {"E", k.empresa}});
    // Account 222 has two details without source, one NULL and one just a blank, which gives a
    // single line. Account 30 has one detail without and one with "1.500": a filled detail does
    // not take the account off the list.
    const struct {
        int pk, descon, num;
        const char *stn;
    } detalhes[] = {
        {1, 1, 1, nullptr}, {2, 2, 1, nullptr}, {3, 2, 2, " "}, {4, 3, 1, nullptr}, {5, 3, 2, "1.500"}};
    // CONTA is looked up from the parent row through the same :D that fills FK_DESCON, so a detail
    // cannot carry another account's number.
    for (const auto &d : detalhes)
        m_admin->ExecSQL(
            "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTADNUM, "
            "FONTE_STN) VALUES (5, :PK, :D, (SELECT CONTA FROM DESCON WHERE PK_DESCON = :D), :N, "
            ":S)",
            {{"PK", d.pk},
             {"D", d.descon},
             {"N", d.num},
             {"S", d.stn ? QVariant(QString::fromLatin1(d.stn)) : QVariant()}});
    // This listing has two fixed lines before its items, the heading and a solution for all the
    // accounts together.
    const QStringList esperado = {
        QString::fromUtf8("Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! "),
        QString::fromUtf8("Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de "
                          "Conta Bancária."),
        QString::fromUtf8("Conta n.º 222 --- Entidade: 1"),
        QString::fromUtf8("Conta n.º 111 --- Entidade: 2"),
        QString::fromUtf8("Conta n.º 30 --- Entidade: 10"),
    };
    EXPECT_EQ(Novo(5)->VERIFICACOES_DESCON_DETALHE(), esperado);
}

TEST_P(RelatorioFontesTest, ListingsComeInTheirFixedOrderRevenueThenExpenseThenNationalSources) {
    Cliente(5, "2024", "SP");
    // The sheets are stored against the listings' order: each kind of sheet from its last listing
    // to its first, expense sheets ahead of revenue sheets.
    Extra(500, {});
    // Extra sheets 500 and 501 are complete and serve the two disagreeing pairs. The next one,
    // 502, lacks the national source and belongs to the last group of listings.
    Extra(501, {});
    Extra(502, {{"FONTE_STN", QVariant()}});
    for (const char *tabela : {"DESDIS", "RECDIS"}) {
        // The base gives each kind its own range, so an entry's number tells both its table and
        // its flaw: revenue uses 11 to 16, expense 21 to 26. Sheet 13, for instance, is the
        // revenue sheet without FONCODIGO.
        const int base = QByteArray(tabela) == "RECDIS" ? 10 : 20;
        // The disagreeing pair, 9001 with 500 or 9002 with 501. It is stored first although its
        // listing comes last within its kind.
        Folha(tabela, base == 10 ? 9001 : 9002, base == 10 ? 500 : 501, {{"VINCODIGO", "002"}});
        // Link 001 001 is the pair that the SP listing refuses as invalid for AUDESP, so the
        // client above has to be from SP.
        Folha(tabela, base + 6, {}, {{"VINGRUPO", "001"}, {"VINCODIGO", "001"}});
        Folha(tabela, base + 5, {}, {{"VINCODIGO", QVariant()}});
        Folha(tabela, base + 4, {}, {{"VINGRUPO", QVariant()}});
        Folha(tabela, base + 3, {}, {{"FONCODIGO", QVariant()}});
        // An empty string here and NULL in the neighbours: the listings take both as blank.
        Folha(tabela, base + 2, {}, {{"FONGRUPO", ""}});
        Folha(tabela, base + 1, {}, {{"FONINDUSO", QVariant()}});
    }
    // Filled in all source and link columns but the national one, so it shows up in the last group
    // alone. The same holds for revenue sheet 17 below.
    Folha("DESDIS", 9003, {}, {{"FONTE_STN", QVariant()}, {"BALCO", "218810"}});
    Folha("RECDIS", 17, {}, {{"FONTE_STN", QVariant()}});
    QStringList esperado;
    // Seven headings with one entry each make 14 lines per kind, 28 for both; the national sources
    // below add 6, for 34 in all. EXPECT_EQ on the lists compares order as well as content.
    for (const auto &[tipo, base] : {std::pair{"receita", 10}, std::pair{"despesa", 20}}) {
        const auto ficha = [](int n) { return QString::fromUtf8("Ficha n.º %1 --- Entidade: 1").arg(n); };
        const QString t = QString::fromLatin1(tipo);
        esperado << QString::fromUtf8("As seguintes fichas de %1 estão com a fonte iduso vazio !!!").arg(t)
                 << ficha(base + 1)
                 << QString::fromUtf8("As seguintes fichas de %1 estão com a fonte grupo vazio !!!").arg(t)
                 << ficha(base + 2)
                 << QString::fromUtf8("As seguintes fichas de %1 estão com a fonte código vazio !!!").arg(t)
                 << ficha(base + 3)
                 << QString::fromUtf8("As seguintes fichas de %1 estão com a vínculo grupo vazio !!!").arg(t)
                 << ficha(base + 4)
                 << QString::fromUtf8("As seguintes fichas de %1 estão com a vínculo código vazio !!!").arg(t)
                 << ficha(base + 5)
                 << QString::fromUtf8("As seguintes fichas de %1 estão com a vínculo 001 001. Este vínculo é "
                                      "inválido para o AUDESP !!!")
                        .arg(t)
                 << ficha(base + 6)
                 << QString::fromUtf8("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as "
                                      "seguintes fichas de %1 !!!")
                        .arg(t)
                 << (base == 10
                         ? QString::fromUtf8("Ficha Rec. n.º 9001 --- Ficha Extra: 500 --- Entidade: 1  ")
                         : QString::fromUtf8("Ficha Desp. n.º 9002 --- Ficha Extra: 501 --- Entidade: 1  "));
    }
    esperado << QString::fromUtf8("As seguintes Fichas Extras estão com a Fonte STN vazia!!! ")
             << QString::fromUtf8("Extra n.º 502 --- Entidade: 1")
             << QString::fromUtf8("As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! ")
             << QString::fromUtf8("Ficha n.º 17 --- Entidade: 1")
             << QString::fromUtf8("As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! ")
             << QString::fromUtf8("Ficha n.º 9003 --- Entidade: 1");
    QStringList primeiras; // an item's first line: the solution lines of a disagreement follow it
    // section(..., 0, 0) keeps the text before the first CRLF and returns an entry without one
    // whole. The two blanks at the end of a pair's first line come before the CRLF, so they are
    // part of the comparison.
    for (const QString &item : Novo(5)->VERIFICACOES_DESCON_DETALHE())
        primeiras << item.section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(primeiras, esperado);
}

// The main data module builds the validator for a database of one entity, without the entity filter:
// the fills, the listings and the solution lines are the same.
TEST_P(RelatorioFontesTest, ADatabaseOfOneEntityIsReadWithoutTheEntityFilter) {
    // The one client row of this test; without an entity number, a second one would make the
    // constructor refuse.
    Cliente(5, "2024", "GO");
    // Gets its use indicator from revenue sheet 9001. That this pair is missing from the expected
    // list shows that the fill also works without the filter.
    Extra(400, {{"FONINDUSO", QVariant()}});
    Folha("RECDIS", 9001, 400, {});
    Extra(500, {});
    Folha("DESDIS", 9002, 500, {{"VINCODIGO", "002"}});
    Folha("DESDIS", 21, {}, {{"FONGRUPO", ""}});
    auto v = Novo(-1);
    const QStringList esperado = {
        QString::fromUtf8("As seguintes fichas de despesa estão com a fonte grupo vazio !!!"),
        QString::fromUtf8("Ficha n.º 21 --- Entidade: 1"),
        QString::fromUtf8(
            "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
            "despesa !!!"),
        QString::fromUtf8(
            "Ficha Desp. n.º 9002 --- Ficha Extra: 500 --- Entidade: 1  \r\nSolução Ficha Desp. n° 9002 - "
            "Verrifique, os dados do VINCODIGO da Ficha e da Ficha Extra, os mesmo estão em desacordo. "
            "VINCODIGO Ficha: 002, Ficha Extra: 001\r\n"),
    };
    EXPECT_EQ(v->VERIFICACOES_DESCON_DETALHE(), esperado);
    EXPECT_EQ(Valor("SELECT FONINDUSO FROM EXTRA WHERE EXTRA = 400"), "1");
    EXPECT_FALSE(v->Conexao().Connected());
}

// Two fills are due, for 400 and 401, and the database refuses the second extra sheet. The report
// must answer with the error alone, and neither fill may stay.
TEST_P(RelatorioFontesTest, AFailedFillUndoesEveryFillAndIsReported) {
    Cliente(5, "2024", "GO");
    Extra(400, {{"FONINDUSO", QVariant()}});
    Folha("RECDIS", 9001, 400, {});
    Extra(401, {{"FONINDUSO", QVariant()}});
    Folha("RECDIS", 9002, 401, {});
    // The order matters: the trigger names the exception, so that must exist first, and the grant
    // names the trigger. The rows above are already in, and the trigger acts on updates, so it
    // meets the fills and not the seeding.
    m_admin->ExecDirect("CREATE EXCEPTION E_TESTE_EXTRA 'extra recusada'");
    m_admin->ExecDirect("CREATE TRIGGER T_TESTE_EXTRA FOR EXTRA BEFORE UPDATE AS BEGIN "
                        "IF (NEW.EXTRA = 401) THEN EXCEPTION E_TESTE_EXTRA; END");
    m_admin->ExecDirect("GRANT USAGE ON EXCEPTION E_TESTE_EXTRA TO TRIGGER T_TESTE_EXTRA");
    auto v = Novo(5);
    const QStringList r = v->VERIFICACOES_DESCON_DETALHE();
    // One entry: the error takes the place of the listings, it is not added to them.
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QString::fromUtf8(
        "*** ERRO ao verificar as fontes e vínculos das fichas; nenhuma correção foi gravada: ")))
        << r[0].toStdString();
    // The database's own message is passed on after the fixed text, so the user can see what
    // refused the change.
    EXPECT_TRUE(r[0].contains("extra recusada")) << r[0].toStdString();
    // Both are still blank. A count of 1 would mean that the fill of 400 had been kept although
    // that of 401 failed.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM EXTRA WHERE FONINDUSO IS NULL"), "2");
    // The connection is closed on the failing path too.
    EXPECT_FALSE(v->Conexao().Connected());
}

// Runs the tests above once per back end in kBackends; the fixture reads the current one through
// GetParam(), and NomeBackend supplies the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Backends, RelatorioFontesTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
