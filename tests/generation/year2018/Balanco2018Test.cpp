// The 2018 balance files on small fixtures, from the 2018 rules: DDA's one empty record (its blank date
// keeping the record at the trailer's width), DES with blanks after the amount paid, and IDE's head of
// government taken from the manager's responsibility types, APB's checks numbered from 1 with the
// revaluation's sign kept and its rows per commitment, BLP's groups by the accounts alone and PFD's
// type by the account.
#include "generation/year2019/Balanco2019Fixture.h"
#include "generation/year2018/DmArqs_2018.h"

namespace {

class Balanco2018Test : public Balanco2019TestBase {
protected:
    void SetUp() override {
        Balanco2019TestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2018'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2018-12-31'");
    }
    TContextoGeracao Contexto2018() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2019, 2, 10); };
        return ctx;
    }
    std::unique_ptr<TDMArqs_2018> Novo2018() { return std::make_unique<TDMArqs_2018>(Contexto2018()); }
    // The 2019 rules on the 2018 database: the same rows, the files named for 2018.
    std::unique_ptr<TDmArqs_2019> Novo2019Em2018() { return std::make_unique<TDmArqs_2019ComLista>(Contexto2018()); }
    // The start of a PFD record of entity 1: record type, organ, unit, year, title, type and breakdown.
    QString ContaPFD(const char *registro, const char *ano, const char *titulo, const char *tipo,
                     const char *desdobra) {
        const QString orgao = Escalar("SELECT COALESCE(CODAUDESP, 0) FROM TABEMPRESA WHERE EMPRESA = 1")
                                  .toString()
                                  .rightJustified(2, u'0');
        const QString unidade =
            Escalar("SELECT COD_UNID FROM TABEMPRESA WHERE EMPRESA = 1").toString().rightJustified(2, u'0');
        return QLatin1String(registro) + orgao + unidade + QLatin1String(ano) +
               QString::fromLatin1(titulo).leftJustified(200) + tipo + desdobra;
    }
    static QString ValoresPFD(std::initializer_list<const char *> v) {
        QString s;
        for (const char *x : v)
            s += V(x);
        return s;
    }
    static QList<QByteArray> Linhas(const QByteArray &b) {
        QList<QByteArray> l = b.split('\n');
        l.removeLast();
        for (QByteArray &x : l)
            x.chop(1);
        return l;
    }
};

// One record of empty values: "00", "00", 15 zeros, 100 blanks, "0", 14 zeros, 100 blanks, "0", the
// blank date as 8 blanks (the mend: not nothing), 15 blanks, "0", nineteen zero amounts of 13, the
// line number; then the trailer. Both lines 512 wide.
// The balance checks of COM and BLP in 2018, with the texts of 2019: a compensated account whose current
// balance is negative names its account; an asset account left with a negative balance for the next
// exercise names its entry and account types and gives the guidance on the types, with its footnote on the
// control accounts, as its solution; each on its record's line, the record written all the same.
TEST_F(Balanco2018Test, ComAndBlpTellANegativeBalanceWithTheTextsOf2019) {
    Conta("712100000", "OBRIGACOES");
    Lanc(1, "712100000", 5, "2018-03-01", "0", "70.00");
    Conta("113110199", "CREDITOS", "F");
    Lanc(1, "113110199", 5, "2018-03-01", "0", "25.00");
    const QString guia =
        QStringList(
            {"Tipo Lançamento 01, Tipo Conta 01 ==> Conta contábil iniciada com \"111\" ou (conta contábil "
             "iniciada "
             "com \"114\" com ISF = \"F\")",
             "Tipo Lançamento 01, Tipo Conta 02 ==> Conta contábil iniciada com \"113\" com ISF = \"F\"",
             "Tipo Lançamento 01, Tipo Conta 03 ==> Conta contábil iniciada com \"1231\" ou \"1238101\" ou "
             "\"1238103\" ou \"1238105\" ou \"1239101\"",
             "Tipo Lançamento 01, Tipo Conta 04 ==> Conta contábil iniciada com \"1232\" ou \"1238102\" ou "
             "\"1238104\" ou \"1238106\" ou \"1239102\"",
             "Tipo Lançamento 01, Tipo Conta 05 ==> <Sem Filtro> Contabilizado no tipo \"08 - Diversos\"",
             "Tipo Lançamento 01, Tipo Conta 06 ==> Conta contábil iniciada com \"112\" ou \"1211\" ou "
             "\"1212\" ou "
             "(conta contábil iniciada com \"113\" com ISF = \"P\")",
             "Tipo Lançamento 01, Tipo Conta 07 ==> Conta contábil iniciada com \"122\" ou \"1213\" ou "
             "(conta "
             "contábil iniciada com \"114\" com ISF = \"P\")",
             "Tipo Lançamento 01, Tipo Conta 08 ==> Demais contas iniciada com \"1\" que não fazem parte dos "
             "outros "
             "filtros",
             "Tipo Lançamento 01, Tipo Conta 09 ==> <Sem Filtro> Contabilizado no tipo \"08 - Diversos\"",
             "",
             "Tipo Lançamento 02, Tipo Conta 01 ==> Conta contábil iniciada com \"63\"",
             "Tipo Lançamento 02, Tipo Conta 02 ==> <Sem Filtro>",
             "Tipo Lançamento 02, Tipo Conta 03 ==> Conta contábil iniciada com \"2188\" ou \"2288\"",
             "Tipo Lançamento 02, Tipo Conta 04 ==> <Sem Filtro>",
             "Tipo Lançamento 02, Tipo Conta 05 ==> Conta contábil iniciada com \"21\" com ISF = \"P\"",
             "Tipo Lançamento 02, Tipo Conta 06 ==> Conta contábil iniciada com \"22\" que não inicia com "
             "\"2222\", "
             "\"2224\", \"2226\", \"2229\" ou \"2232\" ",
             "Tipo Lançamento 02, Tipo Conta 07 ==> Conta contábil iniciada com \"2222\" ou \"2224\" ou "
             "\"2226\" ou "
             "\"2229\" ou \"2232\"",
             "Tipo Lançamento 02, Tipo Conta 08 ==> Conta contábil iniciada com \"23\" (*)",
             "Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>",
             "",
             "(*) É descontado da conta \"237110100\" o saldo da conta \"631710000\" ",
             "     É descontado da conta \"237110200\" o saldo da conta \"631100000\" "})
            .join(QStringLiteral("\r\n"));
    const QStringList esperado{
        "B.COM.00001|E|COM2018.txt|1|Existem contas contábeis no diário com saldo negativo!\rVerifique: "
        "\rConta "
        "contábil: 712100000|",
        "B.BLP.00001|E|BLP2018.txt|1|Existem lançamentos no diário com \"Valor do Saldo para Exercício "
        "Seguinte\" negativo. \rVerifique: \rTipo do lançamento: 01 - Ativo, Tipo de Conta: 02 - "
        "Realizável|Entre "
        "no módulo \"Diário\" e corrija os lançamentos em questão.\rInformativo sobre os filtros:\r" +
            guia};
    for (const bool de2018 : {true, false}) {
        SCOPED_TRACE(de2018 ? "2018" : "2019");
        std::unique_ptr<TDmArqs_2019> g;
        if (de2018)
            g = Novo2018();
        else
            g = Novo2019Em2018();
        ASSERT_TRUE(Roda(*g, {"COM", "BLP"}));
        QStringList log;
        for (const QString &r : Log(*g, true))
            if (r.startsWith(u"B.COM") || r.startsWith(u"B.BLP"))
                log << r;
        EXPECT_EQ(log, esperado);
        EXPECT_TRUE(Saida("COM2018.txt").startsWith("10")) << Saida("COM2018.txt").toStdString();
        EXPECT_TRUE(Saida("BLP2018.txt").startsWith("100102")) << Saida("BLP2018.txt").toStdString();
    }
}

// PFD's checks in 2018: a liability debited beyond its credits is told with its account, as in 2019; the
// sheet without balance type is not, 2018 typing the account by its code (the 2019 rules on the same rows
// tell it too).
TEST_F(Balanco2018Test, PfdTellsTheNegativeBalanceAndNotTheSheetWithoutType) {
    Conta("218810104", "DEPOSITOS", "F");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 8, 1, 8)");
    Exec(
        "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FICHA_REC, FONGRUPO, "
        "FONCODIGO, VINGRUPO) VALUES (1, 9200, 1, 5, '2018-03-01', '218810104', 40.00, 0, 8, '1', '0', "
        "'100')");
    const QString saldo =
        QStringLiteral("B.PFD.00001|E|PFD2018.txt|1|Existem contas contábeis no diário com saldo "
                       "negativo!\rVerifique: \rConta contábil: 218810104|");
    const QString tipo =
        QStringLiteral("B.PFD.00002|E|PFD2018.txt|1|Existem fichas extras com o \"Tipo de "
                       "balanço\" não definido.\rEnre nas configurações do módulo e verifique: "
                       "\rEntidade: 1 - Conta contábil: 218810104 - DEPOSITOS|");
    for (const bool de2018 : {true, false}) {
        SCOPED_TRACE(de2018 ? "2018" : "2019");
        std::unique_ptr<TDmArqs_2019> g;
        if (de2018)
            g = Novo2018();
        else
            g = Novo2019Em2018();
        ASSERT_TRUE(Roda(*g, {"PFD"}));
        EXPECT_TRUE(Saida("PFD2018.txt").startsWith("10")) << Saida("PFD2018.txt").toStdString();
        QStringList log;
        for (const QString &r : Log(*g, true))
            if (r.startsWith(u"B.PFD"))
                log << r;
        EXPECT_EQ(log, de2018 ? QStringList({saldo}) : QStringList({saldo, tipo}));
    }
}

// ROP's check in 2018, that of 2019: a work of the exercise numbered 12345 is told on its record's line,
// the record written with the five digits.
TEST_F(Balanco2018Test, RopTellsAWorkNumberLongerThanItsFieldAsIn2019) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) VALUES "
         "(1, 1, 12345, '2018', 1, '01001', 'PONTE', 1500.00)");
    for (const bool de2018 : {true, false}) {
        SCOPED_TRACE(de2018 ? "2018" : "2019");
        std::unique_ptr<TDmArqs_2019> g;
        if (de2018)
            g = Novo2018();
        else
            g = Novo2019Em2018();
        ASSERT_TRUE(Roda(*g, {"ROP"}));
        EXPECT_TRUE(Saida("ROP2018.txt").startsWith("10")) << Saida("ROP2018.txt").toStdString();
        QStringList log;
        TClientDataSet *d = g->GetDataSourceLog();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName("erro").AsString().startsWith(u"B.ROP"))
                log << QStringList({d->FieldByName("erro").AsString(), d->FieldByName("tipo").AsString(),
                                    d->FieldByName("Arquivo").AsString(), d->FieldByName("linha").AsString(),
                                    d->FieldByName("descricao").AsString(),
                                    d->FieldByName("problema").AsString(),
                                    d->FieldByName("solucao").AsString()})
                           .join(u'|');
        EXPECT_EQ(log,
                  QStringList({"B.ROP.00001|E|ROP2018.txt|1|Código da obra maior do que o permitido no "
                               "layout|No layout do ZUV - GO o código da obra possui somente 4 "
                               "caracteres.\rVerifique: Obra nº 12345|Caso seja possível, altere o código "
                               "da obra para um código que contenha no máximo 4 dígitos."}));
    }
}

TEST_F(Balanco2018Test, DdaIsOneEmptyRecordAndTheTrailerBothOf512) {
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"DDA"}));
    QByteArray registro = "0000" + QByteArray(15, '0') + QByteArray(100, ' ') + "0" + QByteArray(14, '0') +
                          QByteArray(100, ' ') + "0" + QByteArray(8, ' ') + QByteArray(15, ' ') + "0";
    for (int k = 0; k < 19; ++k)
        registro += "0000000000,00";
    registro += "000001";
    ASSERT_EQ(registro.size(), 512);
    const QByteArray trailer = "99" + QByteArray(504, ' ') + "000002";
    EXPECT_EQ(Saida("DDA2018.txt"), registro + "\r\n" + trailer + "\r\n");
}

// As 2019: a detail record "13" settles and pays over the commitments of every entity of its court organ;
// its amount committed stays the chosen entity's; blanks follow the amount paid.
TEST_F(Balanco2018Test, DesDetailRecordsSettleAndPayOverEveryEntityOfTheCourtOrgan) {
    ConfereDetalhesDoOrgao([this] { return Novo2018(); }, 2018, Brancos(331));
}

// REC and DES as 2019's: beside the chosen entities' budget, the forecast changes and receipts, the
// budget changes and the execution of every entity of the same court organ; in DES blanks follow the
// amount paid.
TEST_F(Balanco2018Test, RecAndDesTakeTheMovementsOfEveryEntityOfTheCourtOrgan) {
    ConfereMovimentosDoOrgao([this] { return Novo2018(); }, 2018, true, true);
}

// DES as 2019's: an allocation's unit, action and budget changes are found by their codes.
TEST_F(Balanco2018Test, DesFindsTheUnitTheActionAndTheChangesOfAnAllocationByTheirCodes) {
    ConfereDesPelosCodigos([this] { return Novo2018(); }, 2018);
}

// DES finds an allocation's unit by its code in the allocation's own database (DB): another database's
// unit of the same code neither repeats an allocation nor adds to its amounts, in any record.
TEST_F(Balanco2018Test, DesFindsTheUnitOfAnAllocationInItsOwnDatabase) {
    DuasAcoes();
    ASSERT_TRUE(Roda(*Novo2018(), {"DES"}));
    const QByteArray propria = Saida("DES2018.txt");
    // the action records: nature and number, then the budget
    QStringList acoes;
    for (const QByteArray &x : Linhas(propria))
        if (x.startsWith("10"))
            acoes << QString::fromLatin1(x.mid(15, 4) + x.mid(219, 13));
    EXPECT_EQ(acoes, QStringList({"1001" + V("100,00"), "2001" + V("200,00")}));
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(2, 900, '09', '009', '09', '01001', 'OUTRA BASE', 7)");
    ASSERT_TRUE(Roda(*Novo2018(), {"DES"}));
    EXPECT_EQ(Saida("DES2018.txt"), propria);
}

// AFR as 2019's: a record "10" per account of a title, each followed by every account's own sources.
TEST_F(Balanco2018Test, AfrSourcesOfATitleAreEachAccountsOwn) {
    ConfereAfrPorConta([this] { return Novo2018(); }, 2018, true);
}

// DES as 2019's: the action "10" takes the changes of every allocation of its action in the court organ;
// the element "11" and its source "12" only those of the allocations of the same expense category CATEC,
// and so only their commitments. The fund (entity 3, same organ) has allocation 3 of the chosen entity's
// category 3.3.90.30.00 (changed by 50,00, 30,00 committed) and allocation 5 of the same action, element
// and source but category 3.3.90.30.01 (changed by 40,00, 500,00 committed). 2018 writes blanks after
// the amount paid, 2019 three zero amounts.
TEST_F(Balanco2018Test, DesElementsAndSourcesTakeTheOtherEntitiesAllocationsOfTheSameExpenseCategoryOnly) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO', 1, 5)");
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    const struct {
        int pk, empresa;
        const char *catec, *dotacao, *alteracao, *empenhado;
    } alocacoes[] = {{1, 1, "3.3.90.30.00", "200", "0", nullptr},
                     {3, 3, "3.3.90.30.00", "0", "50.00", "30.00"},
                     {5, 3, "3.3.90.30.01", "0", "40.00", "500.00"}};
    for (const auto &a : alocacoes) {
        if (a.pk != 1)
            Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, %1, %1, %2, 'N')")
                     .arg(a.pk)
                     .arg(a.empresa));
        Exec(QStringLiteral("UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = '3', "
                            "GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', CATEC = '%2', FONGRUPO = '1', FONCODIGO "
                            "= '05', FK_TABUNIDADE = 1, CODLO = '01001', CREDITO = 'OR', FK_TABACAO = 1, PROJATIV = "
                            "'2001', DOTAC = %3 WHERE PK_DESDIS = %1")
                     .arg(a.pk)
                     .arg(QLatin1String(a.catec), QLatin1String(a.dotacao)));
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, VALOR, IE) VALUES (1, %1, %1, %1, %2, 1)")
                 .arg(a.pk)
                 .arg(QLatin1String(a.alteracao)));
        if (a.empenhado)
            EmpenhoExecutado(a.pk, a.pk, a.empenhado, "100", nullptr, nullptr);
    }
    auto orcamento = [](const char *suplementacao, const char *autorizado) {
        return Reg({V("200,00"), V(suplementacao), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                    V("0,00"), V("0,00"), V(autorizado)});
    };
    const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
    const QString executado = Reg({V("30,00"), V("0,00"), V("0,00")});
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2019>()> novo;
        QString aposPago;
    } casos[] = {{2018, [this] { return std::unique_ptr<TDmArqs_2019>(Novo2018()); }, Brancos(39)},
                 {2019, [this] { return Novo2019Em2018(); }, Reg({V("0,00"), V("0,00"), V("0,00")})}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        ASSERT_TRUE(Roda(*c.novo(), {"DES"}));
        // the budget is the chosen entity's 200,00; the action's changes 50,00 + 40,00, the element's and
        // the source's 50,00 with the 30,00 committed on that category; the authorised budget is the chosen
        // entity's own budget and changes, 200,00
        EXPECT_EQ(Saida("DES2018.txt"),
                  Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento("90,00", "200,00"), Brancos(39),
                                "000001"}),
                           Reg({"11", acao, "339030", orcamento("50,00", "200,00"), executado, c.aposPago,
                                Brancos(155), "000002"}),
                           Reg({"12", acao, "339030", "105", orcamento("50,00", "200,00"), executado, c.aposPago,
                                Brancos(152), "000003"}),
                           Trailer(399, 4)}));
    }
}

// A special credit (credit kind "ES", no initial appropriation) takes every change of kind below 8, its
// reductions too, and the reduction only the ordinary credits' negative changes: changes of 100,00 and
// -30,00 give a special credit of 70,00, no reduction, and an authorised budget of 70,00.
TEST_F(Balanco2018Test, DesSpecialCreditTakesEveryChangeAndTheReductionOnlyTheOrdinaryCredits) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    Exec("UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = '3', GRUPO = '3', "
         "MODALIDADE = '90', ELEMENTO = '30', CATEC = '3.3.90.30.00', FONGRUPO = '1', FONCODIGO = '05', "
         "FK_TABUNIDADE = 1, CODLO = '01001', CREDITO = 'ES', FK_TABACAO = 1, PROJATIV = '2001', DOTAC = 0 "
         "WHERE PK_DESDIS = 1");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, VALOR, IE) VALUES (1, 1, 1, 1, 100.00, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, VALOR, IE) VALUES (1, 2, 1, 1, -30.00, 1)");
    ASSERT_TRUE(Roda(*Novo2018(), {"DES"}));
    const QList<QByteArray> l = Linhas(Saida("DES2018.txt"));
    ASSERT_FALSE(l.isEmpty());
    // the action's budget: appropriation, supplement, reduction, special and extraordinary credits, the
    // five others, and the authorised budget
    EXPECT_EQ(QString::fromLatin1(l[0].mid(219, 143)),
              Reg({V("0,00"), V("0,00"), V("0,00"), V("70,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                   V("0,00"), V("0,00"), V("70,00")}));
}

// REC gathers a deduction once in each record that sums it, under the court's name of its code: its "95"
// code has two allocations of the chosen entity (sources 1/00 and 1/01), so the deduction row meets both,
// yet its estimate of 10,00 counts once in the heading and once in each source, beside what each
// allocation collected (8,00 and 3,00); the name stored with the deduction is not read.
TEST_F(Balanco2018Test, RecCountsADeductionsEstimateOnceUnderTheCourtsNameOfItsCode) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', "
         "'IMPOSTO PREDIAL URBANO', 'IPTU', '11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '9511', 'DEDUCAO', '9511')");
    const struct {
        int ficha;
        const char *codre, *previsto, *codigo;
    } receitas[] = {{10, "11125001", "1000.00", "00"}, {20, "9511", "0", "00"}, {21, "9511", "0", "01"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral(
                 "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                 "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '%4', '100')")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.codre), QLatin1String(r.previsto), QLatin1String(r.codigo)));
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, 10, "
         "'11125001', '9511', 10.00, '91121.01.1.0', 'NOME GUARDADO')");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 2, 20, 10, "
         "'2018-02-10', -8.00)");
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, 3, 21, 10, "
         "'2018-02-11', -3.00)");
    const QString estimativa = Reg({"-000000010,00", "-000000010,00"});
    const QStringList esperados = {
        Reg({"10", "01", "911210110", S("Dedução de Taxas de Inspeção, Controle e Fiscalização", 100),
             estimativa, V("11,00")}),
        Reg({"11", "01", "911210110", "100", estimativa, V("8,00"), Brancos(97)}),
        Reg({"12", "01", "911210110", "100", "100", V("8,00"), Brancos(120)}),
        Reg({"11", "01", "911210110", "101", estimativa, V("3,00"), Brancos(97)}),
        Reg({"12", "01", "911210110", "101", "100", V("3,00"), Brancos(120)})};
    ASSERT_TRUE(Roda(*Novo2018(), {"REC"}));
    QStringList deducao;
    for (const QByteArray &l : Linhas(Saida("REC2018.txt")))
        if (l.mid(4, 9) == "911210110")
            deducao << QString::fromLatin1(l.chopped(6));
    EXPECT_EQ(deducao, esperados);
}

// REC names a revenue heading by the name (NOMRE) of its origin code's row and writes only the headings
// whose collection of the year is not zero: 11125001 (origin 111250010, "IMPOSTO PREDIAL URBANO") collected
// 50,00; 17180121 (origin 171801210) collected 10,00 and gave it back, so it has no record.
TEST_F(Balanco2018Test, RecNamesAHeadingByItsOriginAndLeavesOutOneCollectingNothing) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU PROPRIO', "
         "'IPTU', '111250010')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '111250010', 'IMPOSTO PREDIAL URBANO', "
         "'IMPOSTO PREDIAL')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, CODRE_ORIGEM) VALUES (1, '17180121', 'FPM', 'FPM', "
         "'171801210')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '171801210', 'COTA DO FPM', 'FPM')");
    for (const auto &[ficha, codre] : {std::pair{10, "11125001"}, std::pair{40, "17180121"}})
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', 100.00, '1', '00', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(codre)));
    const struct {
        int nlanc, ficha;
        const char *valor;
    } receitas[] = {{1, 10, "50.00"}, {2, 40, "10.00"}, {3, 40, "-10.00"}};
    for (const auto &r : receitas)
        Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, '2018-02-10', %3)")
                 .arg(r.nlanc)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor)));
    ASSERT_TRUE(Roda(*Novo2018(), {"REC"}));
    QStringList cabecalhos; // organ, heading and description of each record "10"
    for (const QByteArray &l : Linhas(Saida("REC2018.txt")))
        if (l.startsWith("10"))
            cabecalhos << QString::fromLatin1(l.mid(2, 111));
    EXPECT_EQ(cabecalhos, QStringList({"01111250010" + S("IMPOSTO PREDIAL URBANO", 100)}));
}

// DES's source records come in the order of the sources' codes as texts, 869 in its own place: two
// allocations of one action and element, of the sources 1/869 (appropriation 300,00) and 1/05 (200,00),
// give the source 05 first.
TEST_F(Balanco2018Test, DesWritesTheSourcesInTheOrderOfTheirCodesAsTexts) {
    Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
    Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 2, 2, 1, 'N')");
    for (const auto &[pk, codigo, dotacao] : {std::tuple{1, "869", "300"}, std::tuple{2, "05", "200"}})
        Exec(QStringLiteral("UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = '3', "
                            "GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', CATEC = '3.3.90.30.00', FONGRUPO = '1', "
                            "FONCODIGO = '%2', FK_TABUNIDADE = 1, CODLO = '01001', CREDITO = 'OR', FK_TABACAO = 1, "
                            "PROJATIV = '2001', DOTAC = %3 WHERE PK_DESDIS = %1")
                 .arg(pk)
                 .arg(QLatin1String(codigo), QLatin1String(dotacao)));
    ASSERT_TRUE(Roda(*Novo2018(), {"DES"}));
    QStringList fontes; // the appropriation of each source record
    for (const QByteArray &l : Linhas(Saida("DES2018.txt")))
        if (l.startsWith("12"))
            fontes << QString::fromLatin1(l.mid(28, 13));
    EXPECT_EQ(fontes, QStringList({V("200,00"), V("300,00")}));
}

// The records "11", "12" and "13" carry blanks where 2019 writes three zero amounts after the amount
// paid; everything before is the same and the width stays 407.
TEST_F(Balanco2018Test, DesHasBlanksInPlaceOfTheThreeZeroAmounts) {
    DuasAcoes();
    ASSERT_TRUE(Roda(*Novo2019Em2018(), {"DES"}));
    const QList<QByteArray> de2019 = Linhas(Saida("DES2018.txt"));
    ASSERT_TRUE(Roda(*Novo2018(), {"DES"}));
    const QList<QByteArray> de2018 = Linhas(Saida("DES2018.txt"));
    ASSERT_EQ(de2018.size(), de2019.size());
    // where vlPago ends: the action (19), the element (6) and, for "12" and "13", the source (3) or the
    // source and its detail (6); then the eleven budget amounts (143, none in "13") and the three
    // execution amounts (39)
    const QMap<QByteArray, std::pair<int, int>> fimDoPago = {
        {"11", {19 + 6 + 143 + 39, 194}}, {"12", {19 + 6 + 3 + 143 + 39, 191}}, {"13", {19 + 6 + 6 + 39, 331}}};
    QSet<QByteArray> vistos;
    for (int k = 0; k < de2018.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const QByteArray tipo = de2018[k].left(2);
        EXPECT_EQ(de2018[k].size(), 407);
        if (!fimDoPago.contains(tipo)) {
            EXPECT_EQ(de2018[k], de2019[k]);
            continue;
        }
        vistos << tipo;
        const auto [fim, brancos] = fimDoPago[tipo];
        EXPECT_EQ(de2018[k].left(fim), de2019[k].left(fim));
        EXPECT_EQ(de2019[k].mid(fim, 39), "0000000000,000000000000,000000000000,00");
        EXPECT_EQ(de2018[k].mid(fim, brancos), QByteArray(brancos, ' '));
        EXPECT_EQ(de2018[k].right(6), de2019[k].right(6));
    }
    EXPECT_EQ(vistos, QSet<QByteArray>({"11", "12", "13"}));
}

// The head of government is the first manager (type "1" or "2"); one registered as type "8" only
// leaves the fields blank.
TEST_F(Balanco2018Test, IdeTakesTheHeadOfGovernmentFromTheManagerTypes) {
    auto chefe = [this](auto novo) {
        EXPECT_TRUE(Roda(*novo(), {"IDE"}));
        return Saida("IDE.txt").mid(18, 45 + 11);
    };
    Responsavel(8, "8", "2017-01-01", "2020-12-31");
    EXPECT_EQ(chefe([this] { return Novo2018(); }), QByteArray(45 + 11, ' ').replace(45, 11, "00000000000"));
    EXPECT_EQ(chefe([this] { return Novo2019Em2018(); }), "PESSOA 8" + QByteArray(37, ' ') + "00000000008");
    Responsavel(2, "2", "2017-01-01", "2020-12-31");
    EXPECT_EQ(chefe([this] { return Novo2018(); }), "PESSOA 2" + QByteArray(37, ' ') + "00000000002");
}

// The asset rows with their links are distinct rows too, in the order of their columns: the acquisition
// year before the kind of asset and the description before the asset's code (the building's account
// 123210101 is of kind "03").
TEST_F(Balanco2018Test, ApbWritesTheAssetsInTheOrderOfTheirColumns) {
    ConfereApbNaOrdemDasColunas([this] { return Novo2018(); }, 2018, "03");
}

// An asset without description: B.APB.00001 in 2018 (B.APB.00002 in 2019); a negative revaluation of
// the year keeps its sign in the revaluation field (2019 writes it without its sign).
TEST_F(Balanco2018Test, ApbNumbersItsChecksFromOneAndKeepsTheRevaluationSign) {
    Bem(903, 1, "123110501", "2017-02-01", "700.00", "");
    Mov(903, "123110501", "R", "-50.00", "2018-06-01");
    auto codigos = [this](TDmArqs_2026 &g) {
        EXPECT_TRUE(Roda(g, {"APB"}));
        QStringList c;
        for (const QString &l : Log(g))
            c << l.section(u'|', 0, 0);
        return c;
    };
    auto de2018 = Novo2018();
    const QStringList c2018 = codigos(*de2018);
    const QList<QByteArray> l2018 = Linhas(Saida("APB2018.txt"));
    auto de2019 = Novo2019Em2018();
    const QStringList c2019 = codigos(*de2019);
    const QList<QByteArray> l2019 = Linhas(Saida("APB2018.txt"));
    EXPECT_TRUE(c2018.contains("B.APB.00001")) << c2018.join(' ').toStdString();
    EXPECT_FALSE(c2018.contains("B.APB.00002")) << c2018.join(' ').toStdString();
    EXPECT_TRUE(c2019.contains("B.APB.00002")) << c2019.join(' ').toStdString();
    ASSERT_EQ(l2018.size(), 2);
    ASSERT_EQ(l2019.size(), 2);
    // the revaluation after the acquisition and donation amounts: 2+2+2+4+2+2+2+200+10+8+13+6+4+13+13
    const int reavaliacao = 283;
    EXPECT_EQ(l2018[0].mid(reavaliacao, 13), "-000000050,00");
    EXPECT_EQ(l2019[0].mid(reavaliacao, 13), "0000000050,00");
}

// REP: one record per chosen entity, each with the sums of all chosen entities' journal up to the
// exercise: revenues 300 less expenses 100 give the result 200 ("01"); the net position is the assets
// 500 less the liabilities 120 less the control credit 30, with the type "01" (assets above
// liabilities), the same before and after.
TEST_F(Balanco2018Test, RepWritesOneRecordPerChosenEntityFromTheirJournal) {
    Exec("DELETE FROM CONDIA_TCE");
    Conta("411110000", "VPA");
    Conta("311110000", "VPD");
    Conta("111110100", "CAIXA", "F");
    Conta("211110000", "FORNECEDORES", "F");
    Conta("631100000", "CONTROLE");
    Lanc(1, "411110000", 5, "2018-05-01", "0", "300.00");
    Lanc(2, "311110000", 5, "2018-05-01", "100.00", "0");
    Lanc(1, "111110100", 5, "2018-05-01", "500.00", "0");
    Lanc(2, "211110000", 5, "2018-05-01", "0", "120.00");
    Lanc(1, "631100000", 5, "2018-05-01", "0", "30.00");
    Lanc(1, "411110000", 5, "2019-01-10", "0", "1000.00"); // after the exercise
    Lanc(1, "821110000", 33, "2018-12-31", "0", "0");      // the closing entry the run looks for
    auto registro = [this](int empresa, int seq) {
        const QString orgao = conn->ExecSQLScalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = %1")
                                                      .arg(empresa))
                                  .toString()
                                  .rightJustified(2, u'0');
        return (QStringLiteral("10") + orgao + "2018" + "01" + "0000000200,00" + "01" + "0000000350,00" + "01" +
                "0000000350,00" + QString::number(seq).rightJustified(6, u'0'))
            .toLatin1();
    };
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"REP"}, QStringLiteral("1, 2")));
    EXPECT_EQ(Saida("REP2018.txt"), registro(1, 1) + "\r\n" + registro(2, 2) + "\r\n" + "99" + QByteArray(51, ' ') +
                                        "000003\r\n");
}

// Revenues equal to expenses: the result is of type "02" and zero; with no balance-sheet rows neither
// side is greater, so both positions are of type "02" and zero.
TEST_F(Balanco2018Test, RepOfEqualRevenuesAndExpensesIsOfTypeTwoAndZero) {
    Exec("DELETE FROM CONDIA_TCE");
    Conta("411110000", "VPA");
    Conta("311110000", "VPD");
    Lanc(1, "411110000", 5, "2018-05-01", "0", "250.00");
    Lanc(1, "311110000", 5, "2018-05-01", "250.00", "0");
    Lanc(1, "821110000", 33, "2018-12-31", "0", "0");
    const QString orgao = conn->ExecSQLScalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"))
                              .toString()
                              .rightJustified(2, u'0');
    ASSERT_TRUE(Roda(*Novo2018(), {"REP"}));
    EXPECT_EQ(Saida("REP2018.txt"), (QStringLiteral("10") + orgao + "2018" + "02" + "0000000000,00" + "02" +
                                     "0000000000,00" + "02" + "0000000000,00" + "000001\r\n" + "99" +
                                     QString(51, u' ') + "000002\r\n")
                                        .toLatin1());
}

// AFD: a bank account closed on 30 June or on 31 December of the exercise is left out; one closed on
// 1 January of the next year is written. 2019 writes every account closed after 1 January of the
// exercise.
TEST_F(Balanco2018Test, AfdLeavesOutTheAccountsClosedByTheEndOfTheExercise) {
    const struct {
        int pk;
        const char *conta, *encerra;
    } contas[] = {{1, "111", "2018-06-30"}, {2, "222", "2018-12-31"}, {3, "333", "2019-01-01"}};
    for (const auto &c : contas) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                            "CONTA_XML, DV_CONTA_XML, DATA_ENCERRA) VALUES (1, %1, '%1', 1, '01001', '001', '0012', "
                            "'%2', '1', '%3')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.conta), QLatin1String(c.encerra)));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', 1, "
                            "'111120100', '1', '5', '100', 10)")
                 .arg(c.pk));
    }
    // the court account numbers of the records "10" (after organ, unit, bank and agency)
    auto contasEscritas = [this](auto novo) {
        EXPECT_TRUE(Roda(*novo(), {"AFD"}));
        QStringList out;
        for (const QByteArray &l : Linhas(Saida("AFD2018.txt")))
            if (l.startsWith("10"))
                out << QString::fromLatin1(l.mid(13, 12));
        return out;
    };
    EXPECT_EQ(contasEscritas([this] { return Novo2018(); }), QStringList({"000000000333"}));
    EXPECT_EQ(contasEscritas([this] { return Novo2019Em2018(); }),
              QStringList({"000000000111", "000000000222", "000000000333"}));
}

// AFD as 2019's: a detail row's account and a movement's detail row are found by their codes.
TEST_F(Balanco2018Test, AfdFindsTheAccountAndTheMovementsOfADetailByTheirCodes) {
    ConfereAfdPelosCodigos([this] { return Novo2018(); }, 2018);
}

// AFD as 2019's: a court account's movements are those of every entity of its court code on a unit of its
// unit code (the fund's account 2), not another organ's (the council's account 4) nor another unit's (the
// fund's account 5); its opening balance the chosen entity's. In 2018 a movement counts only on an account
// open at the end of the exercise: the fund's account 3, closed on 30 June, adds nothing (2019's rule,
// closed after 1 January, counts its 1000,00).
TEST_F(Balanco2018Test, AfdCountsTheMovementsOfEveryEntityOfTheCourtAndUnitCodesOnAccountsOpenAtTheEnd) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(8, 1, '01', '001', '02', '01002', 'SAUDE', 2)");
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "200.00", "0"},
                               {2, 41, "01001", "50.00", "30.00", "5.00"},
                               {3, 41, "01001", "70.00", "1000.00", "0"},
                               {4, 42, "01001", "70.00", "400.00", "0"},
                               {5, 41, "01002", "20.00", "400.00", "0"}},
                              "111120100", "5", "2018-03-05");
    Exec("UPDATE DESCON SET DATA_ENCERRA = '2018-06-30' WHERE PK_DESCON = 3");
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2019>()> novo;
        QString valores;
    } casos[] = {{2018, [this] { return std::unique_ptr<TDmArqs_2019>(Novo2018()); },
                  V("100,00") + V("230,00") + V("5,00") + V("225,00")},
                 {2019, [this] { return Novo2019Em2018(); }, V("100,00") + V("1230,00") + V("5,00") + V("1225,00")}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        ASSERT_TRUE(Roda(*c.novo(), {"AFD"}));
        const QList<QByteArray> l = Linhas(Saida("AFD2018.txt"));
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(QString::fromLatin1(l[0].left(28)), "10" + Reg({"01", "001", "000012", "000000012341", "1", "01"}));
        EXPECT_EQ(QString::fromLatin1(l[0].mid(28, 52)), c.valores);
        EXPECT_EQ(QString::fromLatin1(l[1].mid(28, 6)), u"105100");
        EXPECT_EQ(QString::fromLatin1(l[1].mid(34, 52)), c.valores);
    }
}

// PFR as 2019's: the commitment found by its sheet number and creditor code, its payments and end balances
// over every commitment of the same court organ, number, creditor and allocation.
TEST_F(Balanco2018Test, PfrFindsTheCommitmentByItsCodesAndSumsTheCommitmentsOfItsCourtOrgan) {
    ConferePfrDoOrgao([this] { return Novo2018(); }, 2018);
}

// PFR: the carried-over commitment 77 of 2017 has two rows of the same allocation and creditor, of the
// original values 500,00 (200,00 paid in 2018) and 300,00 (100,00 paid). 2018 keeps them apart, each with
// its original value and its opening balance; the payments and the end balances of each are those of
// every row of the commitment (300,00 paid, 500,00 left). 2019's rule writes one record of 800,00.
TEST_F(Balanco2018Test, PfrKeepsApartTheRowsOfACarriedOverCommitmentThatDifferInTheirOriginalValue) {
    Credor();
    for (const char *t : {"DESSUB", "VIEWLIQ", "DESPES", "DESDIS"})
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2018);
    RestoAPagarDoAno(21, 1, "300.00", "100.00", 2018);
    Exec("UPDATE DESPES SET VAORIGINAL = VADEM");
    const QString z = V("0,00");
    auto registro = [&](const char *original, const char *pago, const char *saldo) {
        return Reg({"10", "01", QString(21, u'0'), "000201" "04122" "2001" "32902100", "000077", "01052017",
                    S("FORNECEDOR A", 50), "02", V(original), z, V(original), z, z, z, V(pago), z, z, z, z, z, z, "02",
                    z, V(saldo)});
    };
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqs_2019>()> novo;
        QStringList registros;
    } casos[] = {{2018, [this] { return std::unique_ptr<TDmArqs_2019>(Novo2018()); },
                  {registro("300,00", "300,00", "500,00"), registro("500,00", "300,00", "500,00")}},
                 {2019, [this] { return Novo2019Em2018(); }, {registro("800,00", "300,00", "500,00")}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        ASSERT_TRUE(Roda(*c.novo(), {"PFR"}));
        QStringList registros;
        for (const QByteArray &l : Linhas(Saida("PFR2018.txt")))
            if (l.startsWith("10"))
                registros << QString::fromLatin1(l.left(l.size() - 6));
        registros.sort();
        EXPECT_EQ(registros, c.registros);
    }
}

// PFR's records come as the union of its two parts returns them, sorted by its columns: the organ, the
// allocation code as text (the program first), then the commitment's number before its date.
TEST_F(Balanco2018Test, PfrWritesTheCommitmentsByAllocationCodeThenNumberNotByDate) {
    Credor();
    for (const char *t : {"DESSUB", "VIEWLIQ", "DESPES", "DESDIS"})
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // key, number, date, functional code of the carried-over commitment
    const struct {
        int pk, numero;
        const char *data, *funcional;
    } restos[] = {{20, 90, "2017-03-01", "04.122.0002.2001"},
                  {21, 50, "2017-08-01", "04.122.0001.2001"},
                  {22, 40, "2017-09-01", "04.122.0001.2001"}};
    for (const auto &r : restos) {
        RestoAPagarDoAno(r.pk, 1, "500.00", "200.00", 2018);
        Exec(QStringLiteral("UPDATE DESPES SET NEMPG = %1, DATAE = '%2', CFPRO_ANT = '%3' WHERE PK_DESPES = %4")
                 .arg(r.numero)
                 .arg(QLatin1String(r.data), QLatin1String(r.funcional))
                 .arg(r.pk));
    }
    ASSERT_TRUE(Roda(*Novo2018(), {"PFR"}));
    const QList<QByteArray> l = Linhas(Saida("PFR2018.txt"));
    ASSERT_EQ(l.size(), 4);
    // program, number and date of each record
    QStringList lidos;
    for (int i = 0; i < 3; ++i)
        lidos << QString::fromLatin1(l[i].mid(25, 4) + ' ' + l[i].mid(48, 6) + ' ' + l[i].mid(54, 8));
    EXPECT_EQ(lidos, QStringList({"0001 000040 01092017", "0001 000050 01082017", "0002 000090 01032017"}));
}

// The unit's court code in PFR's allocation code is padded on the left with zeros to two characters and
// cut to them: a unit of court code 123 is "12", one of code 5 is "05"; the record keeps its width.
TEST_F(Balanco2018Test, PfrTheUnitOfTheAllocationCodeIsPaddedOrCutToTwoCharacters) {
    Credor();
    for (const char *t : {"DESSUB", "VIEWLIQ", "DESPES", "DESDIS"})
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2018);
    for (const auto &[codigo, unidade] : {std::pair{"123", "12"}, std::pair{"5", "05"}}) {
        SCOPED_TRACE(codigo);
        Exec(QStringLiteral("UPDATE TABUNIDADE SET CODAUDESP = %1 WHERE CODLO = '01001'").arg(QLatin1String(codigo)));
        ASSERT_TRUE(Roda(*Novo2018(), {"PFR"}));
        const QList<QByteArray> l = Linhas(Saida("PFR2018.txt"));
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].size(), 317);
        // program, unit, function, sub-function, action and the element without its points
        EXPECT_EQ(QString::fromLatin1(l[0].mid(25, 23)),
                  QStringLiteral("0002") + QLatin1String(unidade) + "04" + "122" + "2001" + "32902100");
    }
}

// The 2018 run does not read the screen's "ignore the accounting movement" choice: PFR keeps its records.
TEST_F(Balanco2018Test, PfrKeepsItsRecordsWhenTheRunIsAskedToIgnoreTheAccountingMovement) {
    Credor();
    for (const char *t : {"DESSUB", "VIEWLIQ", "DESPES", "DESDIS"})
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    RestoAPagarDoAno(20, 1, "500.00", "200.00", 2018);
    ASSERT_TRUE(Roda(*Novo2018(), {"PFR"}, QStringLiteral("1"), true));
    const QList<QByteArray> l = Linhas(Saida("PFR2018.txt"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].mid(48, 6), "000077");
    EXPECT_TRUE(l[1].startsWith("99"));
}

// BAC of 2018 as 2019's, through the 2018 field formatting: the cash account opens at 300,00 credit
// (written as its absolute value of nature "C") and is brought to nothing by an ordinary debit of 300,00
// (a zero final balance of nature "D"); its title, stored with a line break and trailing blanks, is
// written trimmed and without the break; the rectifying and closing movements are zero.
TEST_F(Balanco2018Test, BacWritesTheWholeRecordOfAnAccountThroughThe2018Formatting) {
    Conta("111110100", "CAIXA\r\nGERAL  ", "F");
    Lanc(1, "111110100", 0, "2018-01-01", "0", "300.00");
    Lanc(1, "111110100", 5, "2018-03-01", "300.00", "0");
    ASSERT_TRUE(Roda(*Novo2018(), {"BAC"}));
    const QList<QByteArray> l = Linhas(Saida("BAC2018.txt"));
    ASSERT_EQ(l.size(), 2);
    const QString zero = V15("0,00");
    EXPECT_EQ(QString::fromLatin1(l[0]),
              QStringLiteral("10") + QStringLiteral("111110100").rightJustified(30, u'0') + "1" +
                  QStringLiteral("CAIXAGERAL").leftJustified(100) + V15("300,00") + "C" + V15("300,00") + zero +
                  zero + zero + zero + zero + zero + "D" + "000001");
    EXPECT_EQ(l[0].size(), 261);
    EXPECT_EQ(QString::fromLatin1(l[1]), QStringLiteral("99") + QString(253, u' ') + "000002");
}

// PPD's debts, one group each, come by their numbers, whatever the dates of their laws: debt 1 (law of
// 2015) before debt 2 (law of 2010).
TEST_F(Balanco2018Test, PpdWritesTheDebtsByTheirNumbers) {
    // number, description, law date
    for (const auto &[cod, descricao, data] :
         {std::tuple{2, "PARCELAMENTO", "2010-01-10"}, std::tuple{1, "EMPRESTIMO", "2015-05-10"}}) {
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, "
                            "LEI, DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, %1, %1, '%2', 1, '01', 100, '%3', 0, 0)")
                 .arg(cod)
                 .arg(QLatin1String(descricao), QLatin1String(data)));
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, "
                            "TPDETALHE, VLRDETALHE) VALUES (1, %1, %1, %1, '03', '05', 10.00)")
                 .arg(cod));
    }
    ASSERT_TRUE(Roda(*Novo2018(), {"PPD"}));
    QStringList dividas;
    for (const QByteArray &r : Linhas(Saida("PPD2018.txt")))
        if (r.startsWith("10"))
            dividas << QString::fromLatin1(r.mid(10, 20)).trimmed();
    EXPECT_EQ(dividas, QStringList({"EMPRESTIMO", "PARCELAMENTO"}));
}

// PPD: a debt with a contracting movement of 100 and an amortisation of 20 over a previous balance of 50
// writes a contracted value of 100 and a current balance of 130 (its stored contract is not read); a
// debt without movements is not written.
TEST_F(Balanco2018Test, PpdTakesTheContractFromTheMovementsAndLeavesOutDebtsWithoutThem) {
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 'EMPRESTIMO', 1, '01', 123, '2015-05-10', 50.00, 999.00)");
    Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
         "VLSALDOANT, VLCONTRATO) VALUES (1, 2, 2, 'PARCELAMENTO', 1, '01', 124, '2016-05-10', 70.00, 0)");
    for (const auto &[pk, tipo, valor] : {std::tuple{1, "05", "100.00"}, std::tuple{2, "01", "20.00"}})
        Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, "
                            "TPDETALHE, VLRDETALHE) VALUES (1, %1, 1, 1, '03', '%2', %3)")
                 .arg(pk)
                 .arg(QLatin1String(tipo), QLatin1String(valor)));
    ASSERT_TRUE(Roda(*Novo2018(), {"PPD"}));
    const QList<QByteArray> l = Linhas(Saida("PPD2018.txt"));
    ASSERT_EQ(l.size(), 2);
    // after the codes, exercise, description, type, law and its date (230): the previous balance, the
    // contract, amortisation, cancellation, take-over, correction and current balance, 16 each
    EXPECT_EQ(l[0].mid(210, 2), "01");
    EXPECT_EQ(l[0].mid(230, 7 * 16), "0000000000050,00" "0000000000100,00" "0000000000020,00" "0000000000000,00"
                                     "0000000000000,00" "0000000000000,00" "0000000000130,00");
    ASSERT_TRUE(Roda(*Novo2019Em2018(), {"PPD"}));
    EXPECT_EQ(Linhas(Saida("PPD2018.txt")).size(), 3);
}

// ROP: a work whose asset has the acquisition value 100 and the current value 80 writes a revaluation
// of 20 and the current value 80; a work without asset takes its own value as acquisition and current
// value, with zero revaluation and disposals.
TEST_F(Balanco2018Test, RopTakesTheValuesOfTheWorksAsset) {
    Bem(904, 1, "123210101", "2017-02-01", "100.00", "PREDIO");
    Exec("UPDATE PT_CADPAT SET VALATU_PAT = 80 WHERE CODIGO_PAT = 904");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) VALUES "
         "(1, 1, 11, '2018', 1, '01001', 'ESCOLA', 150.00, 904)");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) VALUES "
         "(1, 2, 12, '2018', 1, '01001', 'PRACA', 60.00, NULL)");
    ASSERT_TRUE(Roda(*Novo2018(), {"ROP"}));
    const QList<QByteArray> l = Linhas(Saida("ROP2018.txt"));
    ASSERT_EQ(l.size(), 3);
    // after the codes, the description, the work's number and year (214): acquisition, revaluation,
    // donation, depreciation, current value
    EXPECT_EQ(l[0].mid(214, 65), "0000000100,00" "0000000020,00" "0000000000,00" "0000000000,00" "0000000080,00");
    EXPECT_EQ(l[1].mid(214, 65), "0000000060,00" "0000000000,00" "0000000000,00" "0000000000,00" "0000000060,00");
}

// A work whose linked asset has no acquisition value (0) is written with its own value as acquisition
// value and current balance, as one without asset is: 70 and 70, with no revaluation nor disposal.
TEST_F(Balanco2018Test, RopTakesTheWorksOwnValueWhenItsAssetHasNoAcquisitionValue) {
    Bem(906, 1, "123210101", "2017-02-01", "0", "TERRENO");
    Exec("UPDATE PT_CADPAT SET VALATU_PAT = 0 WHERE CODIGO_PAT = 906");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) VALUES "
         "(1, 3, 13, '2018', 1, '01001', 'QUADRA', 70.00, 906)");
    ASSERT_TRUE(Roda(*Novo2018(), {"ROP"}));
    const QList<QByteArray> l = Linhas(Saida("ROP2018.txt"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].mid(214, 65), "0000000070,00" "0000000000,00" "0000000000,00" "0000000000,00" "0000000070,00");
}

// A cancel seen as a file opens stops the 2018 balance at that file's master query: nothing of the file
// is written nor counted, the files after it are not started, and the run ends silently, packing nothing;
// the files before it stay, and the wait window is closed.
TEST_F(Balanco2018Test, ACancelAsAFileOpensEndsTheRunSilentlyBeforeItsQuery) {
    auto g = Novo2018();
    bool pedido = false;
    progresso.AoChamar = [&](const QString &c) {
        if (c == u"IniciarArquivo(PFD2018.txt)") {
            pedido = true;
            g->Cancelar();
        }
    };
    EXPECT_FALSE(g->Gera_arquivos(QStringLiteral("BALANÇO"), QStringLiteral("1"), Pasta(), QString(), true, false,
                                  std::nullopt));
    ASSERT_TRUE(pedido);
    EXPECT_EQ(Textos(), QStringList());
    EXPECT_FALSE(aguardes.Aberta()) << "the wait window is closed however the run ends";
    const QStringList c = progresso.Chamadas;
    EXPECT_EQ(c.mid(c.indexOf(QStringLiteral("IniciarArquivo(PFD2018.txt)")) + 1), QStringList());
    const QStringList arquivos = QDir(Pasta()).entryList(QDir::Files);
    EXPECT_TRUE(arquivos.contains(QStringLiteral("PFR2018.txt"))) << arquivos.join(u' ').toStdString();
    for (const QString &nenhum : arquivos)
        EXPECT_FALSE(nenhum.startsWith(u"PFD") || nenhum.startsWith(u"PPD") || nenhum.endsWith(u".zip"))
            << nenhum.toStdString();
}

// BLP groups the journal by its accounts alone: each account with one entry of 10 (a debit on the
// assets, a credit on the liabilities) on a sheet of balance type 2, its group in 2018 and in 2019
// ("" where the account falls into no group and the file holds the trailer alone).
TEST_F(Balanco2018Test, BlpGroupsTheLiabilitiesByTheirAccountsWhateverTheSheet) {
    const struct {
        const char *conta, *isf, *grupo2018, *grupo2019;
    } casos[] = {{"631100000", nullptr, "0201", ""},  {"632110000", nullptr, "0201", "0201"},
                 {"218810101", "F", "0203", "0204"},   {"228810101", nullptr, "0203", "0206"},
                 {"211110100", "P", "0205", ""},       {"211110100", "F", "", ""},
                 {"221110100", nullptr, "0206", "0206"}, {"222210100", nullptr, "0207", "0207"},
                 {"231110100", nullptr, "0208", ""},   {"123810201", nullptr, "0104", "0105"},
                 {"123210101", nullptr, "0105", "0105"}, {"123110101", nullptr, "0103", "0103"}};
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 7, 1, 7, 2)");
    const QByteArray trailer = "99" + QByteArray(30, ' ') + "000001";
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.conta) + (c.isf ? c.isf : ""));
        Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
        Exec("DELETE FROM CONPLA_TCE");
        Conta(c.conta, "CONTA", c.isf);
        const bool ativo = c.conta[0] == '1';
        Lanc(1, c.conta, 5, "2018-03-01", ativo ? "10.00" : "0", ativo ? "0" : "10.00");
        Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7 WHERE BALCO IS NOT NULL");
        auto registro = [&](const char *grupo) {
            return *grupo ? ("10" + QByteArray(grupo) + V("0,00").toLatin1() + V("10,00").toLatin1() + "000001")
                          : trailer;
        };
        ASSERT_TRUE(Roda(*Novo2018(), {"BLP"}));
        EXPECT_EQ(Linhas(Saida("BLP2018.txt")).value(0), registro(c.grupo2018));
        ASSERT_TRUE(Roda(*Novo2019Em2018(), {"BLP"}));
        EXPECT_EQ(Linhas(Saida("BLP2018.txt")).value(0), registro(c.grupo2019));
    }
}

// The control accounts are liabilities of group "01", and their balances are taken from the net-worth
// accounts they control (group "08"): 237110100 credits 500 at the opening and 100 in the year,
// 631710000 credits 40 and 20, the other pair of accounts only their opening pairs. Group "01": 40
// before, 60 after; group "08": 500 - 40 = 460 before, 600 - 60 = 540 after. 2019 writes neither.
TEST_F(Balanco2018Test, BlpTakesTheControlBalancesFromTheControlledAccounts) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    ContasControle();
    Lanc(1, "237110100", 0, "2018-01-01", "0", "500.00");
    Lanc(1, "237110100", 5, "2018-06-01", "0", "100.00");
    Lanc(1, "631710000", 0, "2018-01-01", "0", "40.00");
    Lanc(1, "631710000", 5, "2018-06-01", "0", "20.00");
    Lanc(1, "631710000", 5, "2019-01-10", "0", "1000.00"); // after the exercise
    Lanc(2, "631710000", 5, "2018-06-01", "0", "70.00");   // an entity not chosen
    const int linhas = LinhasDiario();
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    EXPECT_EQ(Saida("BLP2018.txt"), "100201" + V("40,00").toLatin1() + V("60,00").toLatin1() + "000001\r\n" +
                                        "100208" + V("460,00").toLatin1() + V("540,00").toLatin1() +
                                        "000002\r\n" + "99" + QByteArray(30, ' ') + "000003\r\n");
    EXPECT_EQ(LinhasDiario(), linhas);
    EXPECT_EQ(Log(*g), QStringList());
    ASSERT_TRUE(Roda(*Novo2019Em2018(), {"BLP"}));
    EXPECT_EQ(Saida("BLP2018.txt"), "99" + QByteArray(30, ' ') + "000001\r\n");
}

// A run of the city hall and the council takes each entity's control balance from its own controlled
// account: the council's 631710000 (a credit of 70 in the year) comes off nothing, the council having no
// 237110100, and counts in group "01" alone; the city hall's (40 at the opening) comes off its 237110100
// (500 at the opening). Group "01": 40 before, 110 after; group "08": 460 before and after. When no chosen
// entity has an opening on 237110100, the account's opening pair is the client record's entity's (the
// city hall's): its control balance of 40 comes off it, the council's 70 off nothing, so group "08" is
// -40 for the next exercise, which its check reports.
TEST_F(Balanco2018Test, BlpTakesEachEntitysControlBalanceFromItsOwnControlledAccount) {
    const QByteArray trailer = "99" + QByteArray(30, ' ');
    const struct {
        bool aberturaDaPrefeitura;
        QByteArray esperado;
        int erros;
    } casos[] = {
        {true,
         "100201" + V("40,00").toLatin1() + V("110,00").toLatin1() + "000001\r\n" + "100208" +
             V("460,00").toLatin1() + V("460,00").toLatin1() + "000002\r\n" + trailer + "000003\r\n",
         0},
        {false,
         "100201" + V("0,00").toLatin1() + V("110,00").toLatin1() + "000001\r\n" + "100208" + V("0,00").toLatin1() +
             "-000000040,00" + "000002\r\n" + trailer + "000003\r\n",
         1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.aberturaDaPrefeitura);
        Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
        Exec("DELETE FROM CONPLA_TCE");
        ContasControle();
        if (c.aberturaDaPrefeitura) {
            Lanc(1, "237110100", 0, "2018-01-01", "0", "500.00");
            Lanc(1, "631710000", 0, "2018-01-01", "0", "40.00");
        } else {
            Lanc(1, "631710000", 5, "2018-06-01", "0", "40.00");
        }
        Lanc(2, "631710000", 5, "2018-06-01", "0", "70.00");
        auto g = Novo2018();
        ASSERT_TRUE(Roda(*g, {"BLP"}, QStringLiteral("1, 2")));
        EXPECT_EQ(Saida("BLP2018.txt"), c.esperado);
        const QStringList log = Log(*g);
        EXPECT_EQ(log.size(), c.erros) << log.join(u'\n').toStdString();
        for (const QString &l : log)
            EXPECT_TRUE(l.startsWith(u"B.BLP.00001|E|BLP2018.txt|2|")) << l.toStdString();
    }
}

// Entries under the codes "5", "869" and "20" of group 1: the sources of PFD come as their grouping
// sorts the codes, as texts with 869 in its own place: "20", "5", "869".
TEST_F(Balanco2018Test, PfdWritesTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesPfdNaOrdem([this] { return Novo2018(); }, 2018, {"120100", "105100", "100100"});
}

// PFD's groups come in the order of their columns: an entity's accounts by their titles before their
// years and numbers, so 218810102 "CONSIGNACOES" comes before 218810101 "RETENCOES" (of 2017, then
// of 2018).
TEST_F(Balanco2018Test, PfdWritesAnEntitysAccountsByTitleThenYear) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    Conta("218810101", "RETENCOES", "F");
    Conta("218810102", "CONSIGNACOES", "F");
    for (const auto &[conta, data] : {std::pair{"218810101", "2018-05-01"}, std::pair{"218810101", "2017-05-01"},
                                      std::pair{"218810102", "2018-05-01"}})
        Lanc(1, conta, 5, data, "0", "10.00");
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    QStringList contas;
    for (const QByteArray &r : Linhas(Saida("PFD2018.txt")))
        if (r.startsWith("10"))
            // title, year and breakdown
            contas << QString::fromLatin1(r.mid(10, 200)).trimmed() + u'/' + QString::fromLatin1(r.mid(6, 4)) +
                          u'/' + QString::fromLatin1(r.mid(212, 3));
    EXPECT_EQ(contas, QStringList({"CONSIGNACOES/2018/001", "RETENCOES/2017/002", "RETENCOES/2018/002"}));
}

// PFD reads the journal without the extra-budget sheets. 218810104 (a liability): opening credit 100,
// credits 30 and 20 of the kinds 10 and 32 (inscriptions, no take-over), a debit 50 of kind 4 (paid)
// a debit 10 of kind 5 (cancelled) and a credit 8 of kind 34 (an inscription, out of the current balance):
// type "01", breakdown "003", 100 / 58 / 50 / 10 / 0 / 90.
// 113510800 (an asset): a debit 40 of kind 5: type "03", breakdown "000", 0 / 40 / 0 / 0 / 0 / 40.
// Each record "10" is followed by its source (group 1, code 00, binding 000); no check of the type.
TEST_F(Balanco2018Test, PfdTypesByTheAccountWithoutSheets) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    Conta("218810104", "DEPOSITOS", "F");
    Conta("113510800", "REALIZAVEL", "F");
    // account, kind, debit, credit
    const struct {
        const char *conta;
        int ie;
        const char *debito, *credito;
    } diario[] = {{"218810104", 0, "0", "100.00"}, {"218810104", 10, "0", "30.00"},
                  {"218810104", 32, "0", "20.00"}, {"218810104", 4, "50.00", "0"},
                  {"218810104", 5, "10.00", "0"},  {"218810104", 34, "0", "8.00"},
                  {"113510800", 5, "40.00", "0"}};
    for (const auto &d : diario)
        Lanc(1, d.conta, d.ie, d.ie == 0 ? "2018-01-01" : "2018-05-01", d.debito, d.credito);
    auto conta = [&](const char *registro, const char *titulo, const char *tipo, const char *desdobra) {
        return ContaPFD(registro, "2018", titulo, tipo, desdobra);
    };
    const QString deposito = ValoresPFD({"100,00", "58,00", "50,00", "10,00", "0,00", "90,00"});
    const QString realizavel = ValoresPFD({"0,00", "40,00", "0,00", "0,00", "0,00", "40,00"});
    // the accounts by their titles
    const QString esperado =
        conta("10", "DEPOSITOS", "01", "003") + deposito + QString(6, u' ') + "000001\r\n" +
        conta("11", "DEPOSITOS", "01", "003") + "100000" + deposito + "000002\r\n" +
        conta("10", "REALIZAVEL", "03", "000") + realizavel + QString(6, u' ') + "000003\r\n" +
        conta("11", "REALIZAVEL", "03", "000") + "100000" + realizavel + "000004\r\n" + "99" +
        QString(297, u' ') + "000005\r\n";
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    EXPECT_EQ(Saida("PFD2018.txt"), esperado.toLatin1());
    EXPECT_EQ(Log(*g), QStringList());
}

// PFD's sources are found by the record's organ, unit, year, title, type and breakdown alone: 218810500
// and 218820500, both "DEPOSITOS" of the breakdown "500", credited by 30 and 20 (kind 10), are two records,
// each followed by the sources of both accounts.
TEST_F(Balanco2018Test, PfdFollowsEachRecordByTheSourcesOfEveryAccountOfItsTitleAndBreakdown) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    Conta("218810500", "DEPOSITOS", "F");
    Conta("218820500", "DEPOSITOS", "F");
    Lanc(1, "218810500", 10, "2018-05-01", "0", "30.00");
    Lanc(1, "218820500", 10, "2018-05-01", "0", "20.00");
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    QStringList registros; // record type, breakdown and current balance
    for (const QByteArray &r : Linhas(Saida("PFD2018.txt")))
        if (!r.startsWith("99"))
            registros << QString::fromLatin1(r.left(2) + ':' + r.mid(212, 3) + ':' + r.mid(r.startsWith("10") ? 280 : 286, 13));
    EXPECT_EQ(registros, QStringList({"10:500:" + V("30,00"), "11:500:" + V("30,00"), "11:500:" + V("20,00"),
                                      "10:500:" + V("20,00"), "11:500:" + V("30,00"), "11:500:" + V("20,00")}));
}

// A negative current balance is told by the record's ledger account: 218810104 debited by 50 (kind 4).
TEST_F(Balanco2018Test, PfdTellsANegativeBalanceByItsLedgerAccount) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    Conta("218810104", "DEPOSITOS", "F");
    Lanc(1, "218810104", 4, "2018-05-01", "50.00", "0");
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    const QStringList l = Log(*g).filter(QStringLiteral("B.PFD.00001"));
    ASSERT_EQ(l.size(), 1) << Log(*g).join(u'\n').toStdString();
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("Verifique: \rConta contábil: 218810104"))) << l[0].toStdString();
}

// Each entity, account, title and year of the account's lines (of kinds up to 34) is a record, and every
// record of the account carries the values of all the entity's financial lines on it, whatever their
// year, title or kind: 218810104 has the title "DEPOSITOS" in database 1 and "DEPOSITOS ANTIGOS" in
// database 2. Opening credit 100 (2018), credits 30 (2018) and 20 (2017, the other title) of kind 5, a
// credit 7 of kind 35 (an inscription, out of the current balance and of the records), and a credit
// 1000 on a line marked permanent, which counts nowhere: 100 / 57 / 0 / 0 / 0 / 150 in both records.
TEST_F(Balanco2018Test, PfdValuesOfAnAccountCountItsLinesOfEveryYearAndTitle) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    Conta("218810104", "DEPOSITOS", "F");
    Exec("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (2, '218810104', "
         "'DEPOSITOS ANTIGOS', 'F')");
    const struct {
        int db, ie;
        const char *data, *credito, *isf;
    } diario[] = {{1, 0, "2018-01-01", "100.00", "NULL"}, {1, 5, "2018-05-01", "30.00", "NULL"},
                  {2, 5, "2017-12-01", "20.00", "NULL"},  {1, 35, "2018-12-31", "7.00", "NULL"},
                  {1, 5, "2018-06-01", "1000.00", "'P'"}};
    for (const auto &d : diario)
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, ISF) "
                            "VALUES (%1, %2, 1, %3, '%4', '218810104', 0, %5, %6)")
                 .arg(d.db)
                 .arg(++m_pk)
                 .arg(d.ie)
                 .arg(QLatin1String(d.data), QLatin1String(d.credito), QLatin1String(d.isf)));
    const QString valores = ValoresPFD({"100,00", "57,00", "0,00", "0,00", "0,00", "150,00"});
    // the records by their titles before their years
    const QString esperado =
        ContaPFD("10", "2018", "DEPOSITOS", "01", "003") + valores + QString(6, u' ') + "000001\r\n" +
        ContaPFD("11", "2018", "DEPOSITOS", "01", "003") + "100000" + valores + "000002\r\n" +
        ContaPFD("10", "2017", "DEPOSITOS ANTIGOS", "01", "003") + valores + QString(6, u' ') + "000003\r\n" +
        ContaPFD("11", "2017", "DEPOSITOS ANTIGOS", "01", "003") + "100000" + valores + "000004\r\n" + "99" +
        QString(297, u' ') + "000005\r\n";
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"PFD"}));
    EXPECT_EQ(Saida("PFD2018.txt"), esperado.toLatin1());
}

// APB's rows with their links: asset 904 (a chair of 2016, 1.000,00, written off by 100,00 in 2017) is
// still written, once per commitment (11 and 12); the previous balance is its movements before 2018
// (900,00), the revaluation of the year 30,00, the write-off to a receiver a donation (15,00), the one
// without receiver nor sale value a depreciation (20,00), the current balance every movement (895,00).
// Asset 905 on a "1232105" account is left out.
TEST_F(Balanco2018Test, ApbWritesOneRecordPerCommitmentWithTheValuesByTheMovementDates) {
    Bem(904, 1, "123110501", "2016-03-01", "1000.00", "CADEIRA");
    // kind, amount, date
    for (const auto &[tipo, valor, data] :
         {std::tuple{"B", "-100.00", "2017-05-01"}, std::tuple{"R", "30.00", "2018-04-01"},
          std::tuple{"B", "-20.00", "2018-07-01"}, std::tuple{"B", "-15.00", "2018-08-01"}})
        Mov(904, "123110501", tipo, valor, data);
    Exec("UPDATE PT_MOVBEM SET VALOR_VENDA_MOV = NULL WHERE CODIGO_PAT_MOV = 904 AND DATA_MOV >= '2018-07-01'");
    Exec("UPDATE PT_MOVBEM SET RECEBEDOR_CNPJ_MOV = '01234567000189' WHERE CODIGO_PAT_MOV = 904 AND DATA_MOV = "
         "'2018-08-01'");
    for (int empenho : {12, 11})
        Exec(QStringLiteral("INSERT INTO PT_CADPAT_EMPEN (DB, CODIGO_PAT_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (1, 904, "
                            "%1, '2016')")
                 .arg(empenho));
    Bem(905, 1, "123210501", "2018-03-01", "500.00", "GALPAO");
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QList<QByteArray> l = Linhas(Saida("APB2018.txt"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Log(*g), QStringList());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QByteArray &r = l[i];
        ASSERT_EQ(r.size(), 358);
        EXPECT_EQ(r.mid(6, 10), "2016010304"); // acquired 2016, movable, other furniture, no vehicle
        EXPECT_EQ(r.mid(16, 7), "CADEIRA");
        EXPECT_EQ(r.mid(216, 18), "904       00000001");
        EXPECT_EQ(r.mid(234, 13), "0000000900,00");
        EXPECT_EQ(r.mid(247, 10), (i == 0 ? "0000112016" : "0000122016"));
        EXPECT_EQ(r.mid(257, 91), "0000000000,00" "0000000000,00" "0000000030,00" "0000000000,00"
                                  "0000000015,00" "0000000020,00" "0000000895,00");
    }
}

// APB's movable type comes from the asset's account (123110505 "01", 123110506 "02", 123110500/501/503
// "03", any other 1231105 "04", else "05"), its fuel from its vehicle ('A' "01", 'G' "02", 'D' "03",
// another or no vehicle "04"), and a movable of type "05" writes no fuel ("00").
TEST_F(Balanco2018Test, ApbTypesAMovableByItsAccountAndItsFuelByItsVehicle) {
    const struct {
        const char *conta, *combustivel, *esperado;
    } casos[] = {{"123110505", "A", "0101"}, {"123110506", "G", "0202"}, {"123110500", "D", "0303"},
                 {"123110599", "X", "0404"}, {"123110503", nullptr, "0304"}, {"123110101", "A", "0500"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conta);
        Exec("DELETE FROM PT_CADPAT");
        Exec("DELETE FROM VEICULO");
        Bem(921, 1, c.conta, "2018-03-15", "1000.00", "BEM");
        if (c.combustivel)
            Exec(QStringLiteral("INSERT INTO VEICULO (DB, SEQUENCIA, PLACA, CODIGO_BEM_PAR, COMBUSTIVEL) VALUES "
                                "(1, 921, 'ABC921', 921, '%1')")
                     .arg(QLatin1String(c.combustivel)));
        auto g = Novo2018();
        ASSERT_TRUE(Roda(*g, {"APB"}));
        const QList<QByteArray> l = Linhas(Saida("APB2018.txt"));
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].mid(10, 6), QByteArray("01") + c.esperado);
    }
}

// APB's distinct rows come in the order of their columns: within one organ and unit by the year of
// acquisition, then (same kind of asset) by the description, whatever the assets' numbers.
TEST_F(Balanco2018Test, ApbWritesTheAssetsByYearOfAcquisitionAndDescription) {
    // asset, acquisition date, description
    for (const auto &[bem, data, descricao] :
         {std::tuple{910, "2017-02-01", "ARMARIO"}, std::tuple{911, "2015-02-01", "MESA"},
          std::tuple{913, "2016-02-01", "BANCO"}, std::tuple{912, "2016-05-01", "ARMARIO"}})
        Bem(bem, 1, "123110501", data, "100.00", descricao);
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    QStringList tombamentos;
    for (const QByteArray &r : Linhas(Saida("APB2018.txt")))
        if (r.startsWith("10"))
            tombamentos << QString::fromLatin1(r.mid(216, 10)).trimmed();
    EXPECT_EQ(tombamentos, QStringList({"911", "912", "913", "910"}));
}

} // namespace

namespace {

// BLP's two balances by the entries' kinds and dates: the balance before the exercise takes the entries
// of kind 0 or 1 dated up to 1 January, the balance for the next exercise every entry of kind up to 34
// dated up to the end of the exercise. Cash 111110100: kind 0 of 31 December 2017 (100) and kind 1 of
// 1 January (20) open it; kind 1 of 2 January (5), kind 2 of 1 January (7) and kind 34 of 31 December
// (a credit of 3) move it in the year; kind 35 and an entry of 2019 count nowhere: 120 before, 129
// after. The permanent liability 211110100 counts its credits less its debits: opening credit 50, a
// debit 10 in the year: 50 before, 40 after.
TEST_F(Balanco2018Test, BlpOpensWithTheOpeningKindsUpToTheFirstDayAndClosesWithTheExercise) {
    Exec("DELETE FROM CONDIA_TCE WHERE BALCO IS NOT NULL");
    Exec("DELETE FROM CONPLA_TCE");
    Conta("111110100", "CAIXA", "F");
    Conta("211110100", "FORNECEDORES", "P");
    const struct {
        const char *conta;
        int ie;
        const char *data, *debito, *credito;
    } diario[] = {{"111110100", 0, "2017-12-31", "100.00", "0"}, {"111110100", 1, "2018-01-01", "20.00", "0"},
                  {"111110100", 1, "2018-01-02", "5.00", "0"},   {"111110100", 2, "2018-01-01", "7.00", "0"},
                  {"111110100", 34, "2018-12-31", "0", "3.00"},  {"111110100", 35, "2018-12-31", "1000.00", "0"},
                  {"111110100", 0, "2019-01-01", "1000.00", "0"}, {"211110100", 0, "2018-01-01", "0", "50.00"},
                  {"211110100", 5, "2018-06-30", "10.00", "0"}};
    for (const auto &d : diario)
        Lanc(1, d.conta, d.ie, d.data, d.debito, d.credito);
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"BLP"}));
    EXPECT_EQ(Saida("BLP2018.txt"), "100101" + V("120,00").toLatin1() + V("129,00").toLatin1() + "000001\r\n" +
                                        "100205" + V("50,00").toLatin1() + V("40,00").toLatin1() + "000002\r\n" +
                                        "99" + QByteArray(30, ' ') + "000003\r\n");
    EXPECT_EQ(Log(*g), QStringList());
}

// REP's sums by the entries' kinds: the result takes the variations of kind up to 33 (a closing credit
// of kind 34 on 411110000 is left out), the net position the lines of kind up to 34 of every year up
// to the exercise, an account whose fifth digit is 2 left out. Revenue 300 less expense 100 give 200
// ("01"); assets 30 (2017) + 70 (kind 34) = 100 against liabilities 150: type "02" and a net position
// of -50, written with its sign, before and after alike.
TEST_F(Balanco2018Test, RepTakesTheResultUpToKind33AndThePositionUpToKind34WithItsSign) {
    Exec("DELETE FROM CONDIA_TCE");
    Conta("411110000", "VPA");
    Conta("311110000", "VPD");
    Conta("111110100", "CAIXA", "F");
    Conta("111120100", "BANCOS", "F");
    Conta("211110000", "FORNECEDORES", "F");
    // account, kind, date, debit, credit ("111120100": fifth digit 2; "821110000": the closing entry
    // the run looks for)
    const struct {
        const char *conta;
        int ie;
        const char *data, *debito, *credito;
    } diario[] = {{"411110000", 33, "2018-12-31", "0", "300.00"},  {"411110000", 34, "2018-12-31", "0", "50.00"},
                  {"311110000", 5, "2018-05-01", "100.00", "0"},   {"311110000", 34, "2018-12-31", "40.00", "0"},
                  {"111110100", 0, "2017-12-31", "30.00", "0"},    {"111110100", 34, "2018-12-31", "70.00", "0"},
                  {"111110100", 35, "2018-12-31", "1000.00", "0"}, {"111120100", 5, "2018-05-01", "500.00", "0"},
                  {"211110000", 5, "2018-05-01", "0", "150.00"},   {"821110000", 33, "2018-12-31", "0", "0"}};
    for (const auto &d : diario)
        Lanc(1, d.conta, d.ie, d.data, d.debito, d.credito);
    const QString orgao = conn->ExecSQLScalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"))
                              .toString()
                              .rightJustified(2, u'0');
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2018.txt"), (QStringLiteral("10") + orgao + "2018" + "01" + "0000000200,00" + "02" +
                                     "-000000050,00" + "02" + "-000000050,00" + "000001\r\n" + "99" +
                                     QString(51, u' ') + "000002\r\n")
                                        .toLatin1());
}

// REP reads the financial or permanent attribute of a line through the court chart: a line of an account
// the chart lacks counts in no asset or liability sum, whatever attribute the line itself carries. Cash
// 500 against suppliers 120, the off-chart 111130100 (a debit of 400 marked 'F') left out: assets above
// liabilities ("01") and a net position of 380; no variation, so the result is "02" and zero.
TEST_F(Balanco2018Test, RepLeavesOutTheLinesOfAnAccountOffTheCourtChart) {
    Exec("DELETE FROM CONDIA_TCE");
    Conta("111110100", "CAIXA", "F");
    Conta("211110000", "FORNECEDORES", "F");
    Lanc(1, "111110100", 5, "2018-05-01", "500.00", "0");
    Lanc(1, "211110000", 5, "2018-05-01", "0", "120.00");
    Lanc(1, "111130100", 5, "2018-05-01", "400.00", "0");
    Exec("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111130100'");
    // (the closing entry the run looks for)
    Lanc(1, "821110000", 33, "2018-12-31", "0", "0");
    const QString orgao = conn->ExecSQLScalar(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"))
                              .toString()
                              .rightJustified(2, u'0');
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"REP"}));
    EXPECT_EQ(Saida("REP2018.txt"), Arquivo({Reg({"10", orgao, "2018", "02", V("0,00"), "01", V("380,00"), "01",
                                                  V("380,00"), "000001"}),
                                             "99" + Brancos(51) + "000002"}));
}

// AFD's movements by their dates and signs: the entries and exits take the movements dated after
// 1 January of the exercise, the final balance every movement (credits less debits). A credit 40 of
// 1 January counts only in the final balance; a credit 10 of 2 January and a negative debit 4 are
// entries (14), a debit 3 of 31 December and a negative credit 2 exits (5); the final balance is
// 40 + 10 + 4 - 3 - 2 = 49, the opening balance the detail's own 100.
TEST_F(Balanco2018Test, AfdCountsTheEntriesAndExitsAfterTheFirstDayAndTheFinalBalanceOverEveryMovement) {
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "0", "0"}}, "111120100", "5", "2018-03-05");
    const struct {
        const char *data, *credito, *debito;
    } movimentos[] = {{"2018-01-01", "40.00", "0"}, {"2018-01-02", "10.00", "0"}, {"2018-06-01", "0", "-4.00"},
                      {"2018-12-31", "0", "3.00"},  {"2018-07-01", "-2.00", "0"}};
    int reg = 10;
    for (const auto &m : movimentos)
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, %1, '1', 1, 1, '%2', %3, %4)")
                 .arg(++reg)
                 .arg(QLatin1String(m.data), QLatin1String(m.credito), QLatin1String(m.debito)));
    ASSERT_TRUE(Roda(*Novo2018(), {"AFD"}));
    const QList<QByteArray> l = Linhas(Saida("AFD2018.txt"));
    ASSERT_EQ(l.size(), 3);
    const QString valores = V("100,00") + V("14,00") + V("5,00") + V("49,00");
    EXPECT_EQ(QString::fromLatin1(l[0].left(28)), "10" + Reg({"01", "001", "000012", "000000012341", "1", "01"}));
    EXPECT_EQ(QString::fromLatin1(l[0].mid(28, 52)), valores);
    EXPECT_EQ(QString::fromLatin1(l[1].mid(34, 52)), valores);
}

// AFD counts only the dated movements: an undated credit of 40 enters neither the entries nor the final
// balance, which are the credit of 10 of 5 March alone.
TEST_F(Balanco2018Test, AfdLeavesAnUndatedMovementOutOfEveryValue) {
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "10.00", "0"}}, "111120100", "5", "2018-03-05");
    Exec("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) "
         "VALUES (1, 11, '1', 1, 1, NULL, 40.00, 0)");
    ASSERT_TRUE(Roda(*Novo2018(), {"AFD"}));
    const QList<QByteArray> l = Linhas(Saida("AFD2018.txt"));
    ASSERT_EQ(l.size(), 3);
    const QString valores = V("100,00") + V("10,00") + V("0,00") + V("10,00");
    EXPECT_EQ(QString::fromLatin1(l[0].mid(28, 52)), valores);
    EXPECT_EQ(QString::fromLatin1(l[1].mid(34, 52)), valores);
}

// AFD takes the bank accounts of a registered unit alone: account 2, of the unit code 09009 that no unit
// has, is left out with its movements; account 1 of unit 01001 (the same court bank columns) is written
// with its own values.
TEST_F(Balanco2018Test, AfdLeavesOutAnAccountWhoseUnitIsNotRegistered) {
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "10.00", "0"}, {2, 1, "09009", "50.00", "20.00", "0"}},
                              "111120100", "5", "2018-03-05");
    ASSERT_TRUE(Roda(*Novo2018(), {"AFD"}));
    QStringList registros; // record type and the four values
    for (const QByteArray &r : Linhas(Saida("AFD2018.txt")))
        if (!r.startsWith("99"))
            registros << QString::fromLatin1(r.left(2) + ':' + r.mid(r.startsWith("10") ? 28 : 34, 52));
    const QString valores = V("100,00") + V("10,00") + V("0,00") + V("10,00");
    EXPECT_EQ(registros, QStringList({"10:" + valores, "11:" + valores}));
}

// AFD's sources of a court account come in the order of their group, code and binding group as the
// details store them: 1/01/000 (opening 30), 1/869/000 (20), 2/00/000 (10); the code 869 in its own
// place after 01 and the group before the code.
TEST_F(Balanco2018Test, AfdListsTheSourcesByTheirGroupThenTheirCodeAsStored) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 1, '1', 1, '01001', '001', '0012', '12341', '1')");
    const struct {
        int contad;
        const char *grupo, *codigo, *saldo;
    } detalhes[] = {{1, "2", "00", "10.00"}, {2, "1", "869", "20.00"}, {3, "1", "01", "30.00"}};
    for (const auto &d : detalhes)
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, 1, '1', %1, "
                            "'111120100', '%2', '%3', '000', %4)")
                 .arg(d.contad)
                 .arg(QLatin1String(d.grupo), QLatin1String(d.codigo), QLatin1String(d.saldo)));
    ASSERT_TRUE(Roda(*Novo2018(), {"AFD"}));
    QStringList saldos; // the opening balance of each record, the account's then its sources'
    for (const QByteArray &r : Linhas(Saida("AFD2018.txt")))
        if (!r.startsWith("99"))
            saldos << QString::fromLatin1(r.left(2) + ':' + r.mid(r.startsWith("10") ? 28 : 34, 13));
    EXPECT_EQ(saldos, QStringList({"10:" + V("60,00"), "11:" + V("30,00"), "11:" + V("20,00"), "11:" + V("10,00")}));
}

// AFD numbers an investment detail (114110901, one of the five exact codes) by its chart code whatever
// court detail (DETALHE_TCE 987654) it holds: bank 888, branch 8888, account 114110901, digit 8, type 04.
TEST_F(Balanco2018Test, AfdNumbersAnInvestmentDetailByItsChartCodeWhateverItsCourtDetail) {
    ContasMovidasPorEntidades({{1, 1, "01001", "100.00", "10.00", "0"}}, "114110901", "5", "2018-03-05");
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 1");
    ASSERT_TRUE(Roda(*Novo2018(), {"AFD"}));
    const QList<QByteArray> l = Linhas(Saida("AFD2018.txt"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(QString::fromLatin1(l[0].left(28)), "10" + Reg({"01", "888", "008888", "000114110901", "8", "04"}));
    EXPECT_EQ(QString::fromLatin1(l[1].left(28)), "11" + Reg({"01", "888", "008888", "000114110901", "8", "04"}));
}

// APB's values by the dates: asset 920 (500,00, bought on 1 January of the exercise) is an acquisition
// of the year with no previous balance; asset 921 (a donation of 300,00 of 31 December 2017, written
// off by 10,00 in 2017) has its movements before the exercise as previous balance (290,00), the
// donation whatever its year, the revaluation of 31 December (40,00, not the 25,00 of 2019), the sale
// of June (60,00) as alienation, and every movement in its current balance (295,00).
TEST_F(Balanco2018Test, ApbTakesEachValueByTheYearOfTheAcquisitionAndOfTheMovements) {
    Bem(920, 1, "123110501", "2018-01-01", "500.00", "MESA");
    Bem(921, 1, "123110501", "2017-12-31", "300.00", "ARMARIO");
    Exec("UPDATE PT_CADPAT SET ORIG_PAT = 'D' WHERE CODIGO_PAT = 921");
    for (const auto &[tipo, valor, data] :
         {std::tuple{"B", "-10.00", "2017-06-01"}, std::tuple{"R", "40.00", "2018-12-31"},
          std::tuple{"R", "25.00", "2019-01-01"}, std::tuple{"B", "-60.00", "2018-06-30"}})
        Mov(921, "123110501", tipo, valor, data);
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    QStringList valores;
    for (const QByteArray &r : Linhas(Saida("APB2018.txt")))
        if (r.startsWith("10"))
            // the asset, its previous balance, then its seven values of the year
            valores << QString::fromLatin1(r.mid(216, 10)).trimmed() + u'/' + QString::fromLatin1(r.mid(234, 13)) +
                           u'/' + QString::fromLatin1(r.mid(257, 91));
    EXPECT_EQ(valores, QStringList({QStringLiteral("921/0000000290,00/") + V("0,00") + V("300,00") + V("40,00") +
                                        V("60,00") + V("0,00") + V("0,00") + V("295,00"),
                                    QStringLiteral("920/0000000000,00/") + V("500,00") + V("0,00") + V("0,00") +
                                        V("0,00") + V("0,00") + V("0,00") + V("500,00")}));
}

// APB's rows with their links join the asset's sub-unit and patrimonial unit in the asset's own database
// (DB): the council's sub-unit 1 of another database neither doubles the city hall's asset 906 under the
// council's codes, nor does its sub-unit 5, which the asset's database lacks, keep asset 907.
TEST_F(Balanco2018Test, ApbJoinsTheSubUnitAndPatrimonialUnitOfTheAssetsOwnDatabase) {
    for (int codigo : {1, 5})
        Exec(QStringLiteral("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES "
                            "(2, %1, 3, 2)")
                 .arg(codigo));
    // (of the budget unit 01.001.01, which the asset's database has)
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (2, 3, 'DEPOSITO', 2, '01', '001', '01')");
    Bem(906, 1, "123110101", "2018-03-15", "1000.00", "MESA");
    Bem(907, 1, "123110101", "2018-03-15", "500.00", "CADEIRA");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 5 WHERE CODIGO_PAT = 907");
    // the patrimonial unit 1 of the city hall's sub-unit only in the other database: asset 908 left out
    Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 6, 7, 1)");
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (2, 7, 'GARAGEM', 1, '01', '001', '01')");
    Bem(908, 1, "123110101", "2018-03-15", "200.00", "BANCO");
    Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 6 WHERE CODIGO_PAT = 908");
    auto g = Novo2018();
    ASSERT_TRUE(Roda(*g, {"APB"}));
    const QString z = V("0,00");
    // acquired in the exercise, movable, other goods, no vehicle; the commitment the asset's number
    EXPECT_EQ(Saida("APB2018.txt"),
              Arquivo({Reg({"10", "01", "01", "2018", "01", "05", "00", S("MESA", 200), S("906", 10), "00000001", z,
                            "000906", "2018", V("1000,00"), z, z, z, z, z, V("1000,00"), "0000000001"}),
                       "99" + Brancos(346) + "0000000002"}));
    EXPECT_EQ(Log(*g), QStringList());
}

} // namespace
