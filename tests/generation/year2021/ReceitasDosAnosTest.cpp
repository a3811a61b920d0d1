// The monthly revenue files REC and ARE of each exercise on one database: the source of funds of their
// records "12", as each exercise writes it.
#include "generation/year2021/MensalDosAnos.h"

#include <utility>

namespace {

class ReceitasDosAnosTest : public MensalDosAnosTestBase {
protected:
    bool Gera(TDmArqs_2026 &g, const QStringList &arquivos) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), false, false, lista);
    }
    // The source and amount of every record "12" of a file, in the file's order.
    QList<std::pair<QString, QString>> Fontes(const QString &arquivo) {
        QList<std::pair<QString, QString>> l;
        for (const QString &r : Linhas(arquivo))
            if (r.startsWith(QStringLiteral("12")))
                l.append({r.mid(37, 6), r.mid(43, 13)});
        return l;
    }
};

// One bank account of IPTU with three details of one court account: sources 1.869.000, 1.00.000 and
// 01.10.000, each with a collection (10, 20, 30) and an annulment (1, 2, 3) of March. Up to 2022 a
// "12" writes the detail's group, code and binding group as stored, one after the other, and the field
// keeps the first six digits: "1869000" gives 186900, "0110000" gives 011000, and the codes 869 and 00
// are two sources. From 2023 the group is read as a number and 869 is the court's 00: the details of
// 869 and 00 are one source 100000, summed, and group 01 with code 10 gives 110000.
TEST_F(ReceitasDosAnosTest, EachExerciseWritesTheSourcesOfRecAndAreByItsRules) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'A', "
         "'11125001')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 61},
                      {"FICHA", 61},
                      {"CODRE", "11125001"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01002"}});
    ContaBancaria(10, "10", 2018);
    const struct {
        const char *grupo, *codigo;
        const char *coleta, *anulacao;
    } detalhes[] = {{"1", "869", "10", "-1"}, {"1", "00", "20", "-2"}, {"01", "10", "30", "-3"}};
    int contad = 1, nlanc = 20;
    for (const auto &d : detalhes) {
        DetalheContaBancaria(100 + contad, 10, "10", contad, "12345",
                             {{"FONGRUPO", d.grupo}, {"FONCODIGO", d.codigo}, {"VINGRUPO", "000"}});
        for (const char *valor : {d.coleta, d.anulacao})
            Insere("RECEIT",
                   {{"DB", 1},
                    {"NLANC", nlanc++},
                    {"FICHA", 61},
                    {"DTLAN", QDate(2018, 3, 12)},
                    {"CONTA", "10"},
                    {"CONTAD", contad}},
                   {}, {{"VAREC", QLatin1String(valor)}});
        ++contad;
    }
    using Fonte = std::pair<QString, QString>;
    const QList<Fonte> comoGravadasREC = {
        {"011000", "0000000030,00"}, {"100000", "0000000020,00"}, {"186900", "0000000010,00"}};
    const QList<Fonte> comoGravadasARE = {
        {"011000", "0000000003,00"}, {"100000", "0000000002,00"}, {"186900", "0000000001,00"}};
    const QList<Fonte> lidasREC = {{"110000", "0000000030,00"}, {"100000", "0000000030,00"}};
    const QList<Fonte> lidasARE = {{"110000", "0000000003,00"}, {"100000", "0000000003,00"}};
    for (const int ano : {2018, 2019, 2020, 2021, 2022, 2023, 2026}) {
        SCOPED_TRACE(ano);
        Exec(QStringLiteral("UPDATE RECEIT SET DTLAN = '%1-03-12'").arg(ano));
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(Gera(*g, {"REC", "ARE"}));
        const QString aa = QStringLiteral("03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'));
        const bool comoGravadas = ano <= 2022;
        EXPECT_EQ(Fontes(QStringLiteral("REC") + aa), comoGravadas ? comoGravadasREC : lidasREC);
        EXPECT_EQ(Fontes(QStringLiteral("ARE") + aa), comoGravadas ? comoGravadasARE : lidasARE);
    }
}

} // namespace
