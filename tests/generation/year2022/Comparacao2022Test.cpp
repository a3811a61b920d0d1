// One database through the 2022 and the 2023 generators (both built directly), planning: every field
// that differs must be one of the differences of the year listed below, each naming the rule it comes
// from; any other difference fails, and each listed difference must show on this fixture.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2022/Fixture2022.h"

namespace {

const QList<TDiferencaEsperada> &Diferencas() {
    static const QList<TDiferencaEsperada> d = {
        // one "20"/"21" pair per amending law in force on 1 January, where 2023 has the latest only
        {"LPP2022.txt", "*", 0, 0, "LPP amending laws (planning plan laws of 2022)"},
        // the fiscal targets of other LDO_META codes
        {"LDO2022.txt", "20", 2, 75, "LDO \"20\" values (planning budget-law files of 2022)"},
        // the source code: group, then the code in at least two digits
        {"REC2022.txt", "11", 15, 3, "REC source (planning budget-law files of 2022)"},
        {"DSP2022.txt", "11", 25, 3, "DSP source (planning budget-law files of 2022)"},
        // the program's objective (S 300 from column 58) keeps its leading blank
        {"PRO2022.txt", "10", 57, 300, "\"S\" keeps leading blanks (record writing of 2022)"},
    };
    return d;
}

class Comparacao2022Test : public Teste2022Base {
protected:
    void SetUp() override {
        Teste2022Base::SetUp();
        // the plan law and two amending laws in force on 1 January; the guidelines law; one action of a
        // program whose objective begins with a blank; every target code of both years; sources 5 and 869
        Lei("1200", "NV", "PPA", QDate(2021, 12, 10), QDate(2021, 12, 11));
        Lei("3", "AL", "ALT", QDate(2020, 5, 4), QDate(2020, 5, 5), QDate(2021, 1, 1));
        Lei("7", "AL", "ALT", QDate(2021, 6, 7), QDate(2021, 6, 8), QDate(2022, 1, 1));
        Lei("1598", "NV", "LDO", QDate(2021, 7, 30), QDate(2021, 7, 31));
        Acao();
        Exec("UPDATE TABPROGRAMA SET OBJETIVO = ' MODERNIZAR'");
        for (const char *m : {"1, 120000.00", "8, 90000.00", "9, 9.00", "15, -300.00", "16, 16.00",
                              "17, 10.00", "18, -500.00", "19, 19.00", "21, 21.00"})
            Exec(
                QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
        Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO, VDEZEMBRO) VALUES (1, '1112.50.01', 100.00, 1.00)");
        Exec(
            "INSERT INTO PARAMORC (DB, LEI, ANO, DTLEI, PERCE) VALUES (1, '1633', '2022', '2021-12-18', 20)");
        Receitas();
        Orcamento("1", "5", 1);
        Orcamento("1", "869", 2);
    }
    // Every file of a planning run, by name.
    QMap<QString, QByteArray> Gera(TDmArqsBase &g) {
        for (const QString &f : QDir(Pasta()).entryList(QDir::Files))
            QFile::remove(Pasta() + f);
        EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
        return ArquivosGerados(Pasta());
    }
};

TEST_F(Comparacao2022Test, EveryDifferenceFrom2023IsARuleOfTheYear) {
    auto g22 = Novo2022();
    const auto de2022 = Gera(*g22);
    auto g23 = Novo2023Em2022();
    const auto de2023 = Gera(*g23);
    EXPECT_EQ(de2022.size(), 11 + 3) << de2022.keys().join(' ').toStdString();

    QSet<int> vistas;
    const QStringList fora = DiferencasNaoPrevistas(de2022, de2023, Diferencas(), vistas);
    EXPECT_TRUE(fora.isEmpty()) << fora.join('\n').toStdString();
    // each listed rule shows on this fixture
    for (int i = 0; i < Diferencas().size(); ++i)
        EXPECT_TRUE(vistas.contains(i)) << Diferencas()[i].regra;
}

} // namespace
