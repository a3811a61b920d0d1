// One database through the 2023 and the 2024 generators (both built directly), planning and payroll:
// every line that differs must be one of the differences of the year listed below, each naming the rule
// it comes from; any other difference fails, and each listed difference must show on this fixture.
#include "generation/year2023/Fixture2023.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

// A rule of 2023 that makes a line of a file differ from 2024's.
struct TDiferenca {
    const char *arquivo; // file name
    const char *regra;   // where the rule stands
    std::function<bool(const QString &l2023, const QString &l2024)> explica;
};

// Equal but for `n` characters from `pos`.
bool SoNoTrecho(const QString &a, const QString &b, int pos, int n) {
    return a.size() == b.size() && a.left(pos) == b.left(pos) && a.mid(pos + n) == b.mid(pos + n);
}

const std::vector<TDiferenca> &Diferencas() {
    static const std::vector<TDiferenca> d = {
        // 610 characters in 2024: "00" before the sequence (the trailer two blanks more)
        {"AMP2023.txt", "AMP width and field 23 (planning files of 2024)",
         [](const QString &a, const QString &b) {
             return b == a.chopped(6) + (a.startsWith("99") ? "  " : "00") + a.right(6);
         }},
        // the CPF field (columns 5 to 15): the city hall's own CPF against the head of government's
        {"ORGAO.TXT", "ORGAO CPF (planning identification files)",
         [](const QString &a, const QString &b) { return a.startsWith("10") && SoNoTrecho(a, b, 4, 11); }},
        // the plan law: the amending law in force from 1 January, against none
        {"LPP2023.txt", "LPP candidate law (planning plan laws)",
         [](const QString &a, const QString &b) {
             return (a.startsWith("10") || a.startsWith("11")) && a.left(2) == b.left(2) &&
                    a.right(6) == b.right(6);
         }},
        // the fiscal targets of other LDO_META codes
        {"LDO2023.txt", "LDO \"20\" values (planning budget-law files)",
         [](const QString &a, const QString &b) { return a.startsWith("20") && SoNoTrecho(a, b, 2, 75); }},
        // the source code: group, then the code without leading zeros
        {"REC2023.txt", "REC source (planning budget-law files)",
         [](const QString &a, const QString &b) { return a.startsWith("11") && SoNoTrecho(a, b, 15, 3); }},
        {"DSP2023.txt", "DSP source (planning budget-law files)",
         [](const QString &a, const QString &b) { return a.startsWith("11") && SoNoTrecho(a, b, 25, 3); }},
    };
    return d;
}

class Comparacao2023Test : public Teste2023Base {
protected:
    void SetUp() override {
        Teste2023Base::SetUp();
        // the city hall with its own CPF and nobody in office; no plan law, an amendment in force from
        // 1 January; the guidelines law; one action; every target code of both years; sources 5 and 869
        Exec("UPDATE TABEMPRESA SET CPF_AUTORID = '111.111.111-11' WHERE EMPRESA = 1");
        Lei("1611", "AL", "ALT", QDate(2022, 10, 20), QDate(2022, 10, 21), QDate(2023, 1, 1));
        Lei("1598", "NV", "LDO", QDate(2022, 7, 30), QDate(2022, 7, 31));
        Acao();
        for (const char *m : {"1, 120000.00", "3, 3.00", "8, 90000.00", "9, 9.00", "14, 14.00", "15, -300.00",
                              "17, 10.00", "18, -500.00"})
            Exec(
                QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) VALUES (1, %1)").arg(QLatin1String(m)));
        Exec("INSERT INTO PREREC (DB, CODRE, VJANEIRO, VDEZEMBRO) VALUES (1, '1112.50.01', 100.00, 1.00)");
        Exec(
            "INSERT INTO PARAMORC (DB, LEI, ANO, DTLEI, PERCE) VALUES (1, '1633', '2023', '2022-12-18', 20)");
        Receitas();
        Orcamento("1", "5", 1);
        Orcamento("1", "869", 2);
        // a payroll commitment of March
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, GRUPO) VALUES (1, 70, 7001, 1, 'N', '01001', '0007', '04', '122', '2015', '1')");
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM, VADEM, CATEGORIA, GRUPO, "
             "MODALIDADE, ELEMENTO, DESDOBRO) VALUES (1, 9001, 9001, 7001, 9001, '2023-03-05', 'OR', "
             "185432.17, '3', '1', '90', '11', '01')");
    }
    // Every file of a planning run and a payroll run for March, by name.
    std::map<QString, QStringList> Gera(TDmArqsBase &g) {
        for (const QString &f : QDir(Pasta()).entryList(QDir::Files))
            QFile::remove(Pasta() + f);
        EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
        EXPECT_TRUE(g.Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
        std::map<QString, QStringList> out;
        for (const QString &f : QDir(Pasta()).entryList(QDir::Files))
            out[f] = Saida(f).isEmpty() ? QStringList() : Linhas(f);
        return out;
    }
};

TEST_F(Comparacao2023Test, EveryDifferenceFrom2024IsARuleOfTheYear) {
    auto g23 = Novo2023();
    const auto de2023 = Gera(*g23);
    auto g24 = Novo2024();
    const auto de2024 = Gera(*g24);

    QStringList nomes;
    for (const auto &[f, l] : de2023)
        nomes << f;
    QStringList nomes24;
    for (const auto &[f, l] : de2024)
        nomes24 << f;
    ASSERT_EQ(nomes, nomes24);
    EXPECT_EQ(nomes.size(), 12 + 3) << nomes.join(' ').toStdString();

    std::map<QString, int> explicadas;
    for (const auto &[arquivo, linhas] : de2023) {
        SCOPED_TRACE(arquivo.toStdString());
        const QStringList &outras = de2024.at(arquivo);
        ASSERT_EQ(linhas.size(), outras.size());
        for (int i = 0; i < linhas.size(); ++i) {
            if (linhas[i] == outras[i])
                continue;
            const TDiferenca *regra = nullptr;
            for (const TDiferenca &d : Diferencas())
                if (arquivo == QLatin1String(d.arquivo) && d.explica(linhas[i], outras[i]))
                    regra = &d;
            EXPECT_TRUE(regra) << "line " << i + 1 << "\n2023: " << linhas[i].toStdString()
                               << "\n2024: " << outras[i].toStdString();
            if (regra)
                ++explicadas[QLatin1String(regra->regra)];
        }
    }
    // each listed rule shows on this fixture
    for (const TDiferenca &d : Diferencas())
        EXPECT_GT(explicadas[QLatin1String(d.regra)], 0) << d.regra;
}

TEST_F(Comparacao2023Test, ThePayrollFileIsThe2024OneByteForByte) {
    const QByteArray esperado = Arquivo({Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "319011",
                                              "01", "009001", "05032023", "0000185432,17", "000001"}),
                                         Trailer(52, 2)});
    for (bool de2023 : {true, false}) {
        std::unique_ptr<TDmArqs_2026> g;
        if (de2023)
            g = Novo2023();
        else
            g = Novo2024();
        ASSERT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
        EXPECT_EQ(Saida("EFP0323.txt"), esperado);
    }
}

// The payroll file holds the month's personnel commitments of a positive value alone: one of no value
// and an annulment are left out; a commitment number of seven digits keeps its first six.
TEST_F(Comparacao2023Test, ThePayrollFileLeavesOutCommitmentsWithoutValueAndCutsALongNumber) {
    for (const char *linha :
         {"9002, 9002, 7001, 9002, '2023-03-06', 'OR', 0", "9003, 9003, 7001, 9003, '2023-03-07', 'OR', -10",
          "9004, 9004, 7001, 1234567, '2023-03-08', 'OR', 5"})
        Exec(QStringLiteral(
                 "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM, VADEM, CATEGORIA, "
                 "GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (1, %1, '3', '1', '90', '11', '01')")
                 .arg(QLatin1String(linha)));
    auto g = Novo2023();
    ASSERT_TRUE(g->Gera_arquivos("FOLHA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
    EXPECT_EQ(Saida("EFP0323.txt"), Arquivo({Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "319011",
                                                  "01", "009001", "05032023", "0000185432,17", "000001"}),
                                             Reg({"10", "0007", "01", "01", "04", "122", "2", "015", "319011",
                                                  "01", "123456", "08032023", "0000000005,00", "000002"}),
                                             Trailer(52, 3)}));
}

} // namespace
