// The monthly EXT's checks under the rules of 2018 to 2021 on one database: the same rows give the same log
// rows, with the same codes, lines and texts, in the four exercises.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2021/Fixture2021.h"

namespace {

class ExtDosAnosTest : public Teste2021Base {};

// A sheet without unit that never moves is told once, before any record (line 1); the movement of a sheet
// without its court type, subtype or split is told on its record "10" (line 1 too), which is still
// written; a sheet without unit that carries commitments over (3211) is not told.
TEST_F(ExtDosAnosTest, EachExerciseTellsASheetWithoutUnitAndAMovementWithoutCourtTypes) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    FichaExtra(5);
    Exec("UPDATE EXTRA SET TIPO_TCE = NULL, SUBTIPO_TCE = NULL, SEQ_TCE = '  ' WHERE EXTRA = 700");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, BALCO, DESCRICAO) VALUES "
         "(1, 701, 1, 701, NULL, '218810', 'CAUCAO')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, BALCO, DESCRICAO) VALUES "
         "(1, 702, 1, 702, NULL, '321100', 'RESTOS')");
    ContaBancaria(20, "20", 2021);
    // a detail of source 1.00.000 (2021 writes the source as its register stores it)
    DetalheContaBancaria(201, 20, "20", 1, "55555", {{"FONCODIGO", "00"}});
    Insere("RECEIT",
           {{"DB", 1},
            {"NLANC", 1},
            {"FICHA", 5},
            {"DTLAN", QDate(2021, 3, 10)},
            {"CONTA", "20"},
            {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 201}},
           {}, {{"VAREC", "50"}});
    const QString configuracoes = QStringLiteral(
        "|Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    const QStringList esperado{
        "M.EXT.0001|E|EXT0321.txt|1|Campo Código da Unidade Inválido|Campo \"Código da Unidade\" não pode "
        "ser "
        "vazio|Entre no Vazadu Zorodi > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe "
        "para a "
        "Ficha Extra 701",
        "M.EXT.0002|E|EXT0321.txt|1|Campo Tipo de Lançamento Inválido|Campo \"Tipo de Lançamento\" não pode "
        "ser "
        "vazio" +
            configuracoes,
        "M.EXT.0003|E|EXT0321.txt|1|Campo SubTipo Inválido|Campo \"SubTipo\" não pode ser vazio" +
            configuracoes,
        "M.EXT.0004|E|EXT0321.txt|1|Campo Desdobro do SubTipo Inválido|Campo \"Desdobro do SubTipo\" não "
        "pode "
        "ser vazio" +
            configuracoes};
    for (const int ano : {2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        std::unique_ptr<TDmArqs_2020> g;
        switch (ano) {
        case 2018:
            g = std::make_unique<TDMArqs_2018>(Contexto2021());
            break;
        case 2019:
            g = std::make_unique<TDmArqs_2019>(Contexto2021());
            break;
        case 2020:
            g = Novo2020Em2021();
            break;
        default:
            g = Novo2021();
        }
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
        EXPECT_TRUE(Linhas("EXT0321.txt").value(0).startsWith(u"10"))
            << Linhas("EXT0321.txt").join(u'\n').toStdString();
        QStringList log;
        TClientDataSet *d = g->GetDataSourceLog();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName("Arquivo").AsString() == u"EXT0321.txt")
                log << QStringList({d->FieldByName("erro").AsString(), d->FieldByName("tipo").AsString(),
                                    d->FieldByName("Arquivo").AsString(), d->FieldByName("linha").AsString(),
                                    d->FieldByName("descricao").AsString(),
                                    d->FieldByName("problema").AsString(),
                                    d->FieldByName("solucao").AsString()})
                           .join(u'|');
        EXPECT_EQ(log, esperado);
    }
}

} // namespace
