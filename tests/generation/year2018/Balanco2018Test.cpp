// The 2018 balance files on small fixtures, from the 2018 rules: DDA's one empty record (its blank date
// keeping the record at the trailer's width), DES with blanks after the amount paid, and IDE's head of
// government taken from the manager's responsibility types, APB's checks numbered from 1 with the
// revaluation's sign kept.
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

} // namespace
