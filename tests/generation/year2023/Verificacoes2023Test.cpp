// The checks of the 2023 monthly files that read a movement's own classification: EXT reports each
// movement whose extra-budgetary sheet lacks its type, subtype or subtype breakdown, one row per missing
// column in that order, on the line of the movement's record "10", and still writes the movement with
// zeros there; and it tells a sheet without unit before any record, one without ledger account too.
#include "generation/year2023/Fixture2023.h"

namespace {

class Verificacoes2023Test : public Teste2023Base {
protected:
    // The extra-budgetary sheet `extra` of unit 01001 with the court classification given, its revenue
    // line `ficha`, and a receipt `nlanc` of 50,00 on 12 March 2023 into account 10.
    void Recebimento(int extra, int ficha, int nlanc, const QVariant &tipo, const QVariant &subtipo,
                     const QVariant &desdobro) {
        Insere("EXTRA", {{"DB", 1},
                         {"PK_EXTRA", extra},
                         {"EMPRESA", 1},
                         {"EXTRA", extra},
                         {"CODLO_EX", "01001"},
                         {"DESCRICAO", "CAUCAO"},
                         {"TIPO_TCE", tipo},
                         {"SUBTIPO_TCE", subtipo},
                         {"SEQ_TCE", desdobro}});
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", ficha},
                          {"FICHA", ficha},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", extra},
                          {"BALCO", "218810000"}});
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", QDate(2023, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 101}},
               {}, {{"VAREC", "50"}});
    }
};

TEST_F(Verificacoes2023Test, ExtReportsEachMissingClassificationColumnOfAMovementOnItsOwnLine) {
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    const QVariant nulo(QMetaType(QMetaType::QString));
    // receipt 5 on a sheet without any classification, receipt 6 on a classified one, receipt 7 on a
    // sheet without its type alone (the movements come by unit, then by breakdown, a missing one first)
    Recebimento(700, 70, 5, nulo, QVariant(QMetaType(QMetaType::Int)), nulo);
    Recebimento(701, 71, 6, "01", 1, "001");
    Recebimento(702, 72, 7, nulo, 1, "002");
    auto g = Novo2023();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString solucao = QStringLiteral(
        "Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    auto linha = [&](const char *codigo, int seq, const char *problema) {
        return QStringLiteral("%1|E|EXT0323.txt|%2|%3|").arg(QLatin1String(codigo)).arg(seq).arg(
                   QString::fromUtf8(problema)) +
               solucao;
    };
    // each movement gives its records "10", "11" and "12": receipt 7's "10" is line 7
    EXPECT_EQ(Log(*g, true),
              QStringList({linha("M.EXT.0002", 1, "Campo \"Tipo de Lançamento\" não pode ser vazio"),
                           linha("M.EXT.0003", 1, "Campo \"SubTipo\" não pode ser vazio"),
                           linha("M.EXT.0004", 1, "Campo \"Desdobro do SubTipo\" não pode ser vazio"),
                           linha("M.EXT.0002", 7, "Campo \"Tipo de Lançamento\" não pode ser vazio")}));
    // the movements are still written, the missing columns as zeros
    EXPECT_EQ(PartesDosRegistros("EXT0323.txt", "10", {{7, 8}, {15, 6}, {71, 13}}),
              QStringList({"00000000/000005/0000000050,00", "01001001/000006/0000000050,00",
                           "00001002/000007/0000000050,00"}));
}

// The extra-budgetary sheet 700 has no unit, and its receipt of March is written under unit 00: the file
// tells the missing unit before any record whether the sheet's ledger account is 211100 or missing (a
// sheet without ledger account is none of the carried-over ledger, which alone needs no unit).
TEST_F(Verificacoes2023Test, ExtTellsASheetWithoutUnitAlsoWithoutLedgerAccount) {
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    Recebimento(700, 70, 5, "01", 1, "001");
    Exec("UPDATE EXTRA SET CODLO_EX = NULL");
    const QString esperado =
        QStringLiteral("M.EXT.0001|E|EXT0323.txt|1|Campo \"Código da Unidade\" não pode ser vazio|Entre no "
                       "Vazadu Zorodi > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe para a "
                       "Ficha Extra 700");
    for (const bool semConta : {false, true}) {
        SCOPED_TRACE(semConta ? "without ledger account" : "with ledger account 211100");
        Exec(semConta ? "UPDATE EXTRA SET BALCO = NULL" : "UPDATE EXTRA SET BALCO = '211100'");
        auto g = Novo2023();
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
        EXPECT_EQ(Log(*g, true), QStringList({esperado}));
        EXPECT_EQ(PartesDosRegistros("EXT0323.txt", "10", {{5, 2}, {15, 6}}), QStringList({"00/000005"}));
    }
}

} // namespace
