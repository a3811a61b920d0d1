// The monthly fleet files of each exercise from 2018 to 2021 on one database: the odometer checks of CVC
// and the cost-centre check of ECL, with the texts of those exercises ("Kilometragem").
#include "generation/support/EstoqueCombustivelFixture.h"
#include "generation/year2021/MensalDosAnos.h"

namespace {

class FrotaDosAnosTest : public MensalDosAnosTestBase {};

// One vehicle with one reading above 999,999 km in February and one in March: the initial and the final
// reading of March overflow their six digits, each told on the line of the vehicle's record "10", which
// is written all the same, its solution naming the plate twice; a cost centre of the entity without unit
// is told before any record of ECL (line 1).
TEST_F(FrotaDosAnosTest, EachExerciseTellsTheOdometerOverflowAndTheCostCentreWithoutUnit) {
    GasolinaDaFrota([this](const char *t, const QVariantMap &v) { Insere(t, v); });
    Insere("CENTROCUSTO",
           {{"DB", 1}, {"PK_CENTROCUSTO", 2}, {"CODCCUSTO", 2}, {"EMPRESA", 1}, {"DESCR", "OBRAS"}});
    Insere("VEICULO",
           {{"DB", 1}, {"SEQUENCIA", 1}, {"PLACA", "ABC1D23"}, {"MODELO", "CAMINHAO"}, {"ANO", "2015"}}, {},
           {{"KMINICIAL", "100"}, {"KMATUAL", "99999"}});
    auto solucao = [](const char *campo) {
        return QStringLiteral(
                   "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: "
                   "ABC1D23 e adeque o campo \"KM %1\" para menos de \"999.999 km\" depois vá para o menu "
                   "Relatórios > Frota > Inconsistência de Kilometragem e localize a placa ABC1D23 e altere "
                   "no campo KM da tabela todos os que estão acima do limite.")
            .arg(QLatin1String(campo));
    };
    for (const int ano : {2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        Exec("DELETE FROM ICADREQ");
        Exec("DELETE FROM REQUI");
        const struct {
            int id;
            QDate data;
            const char *km;
        } abastecimentos[] = {{1, QDate(ano, 2, 10), "1234567"}, {2, QDate(ano, 3, 5), "1240000"}};
        for (const auto &a : abastecimentos) {
            Insere("REQUI", {{"DB", 1}, {"ID_REQUI", a.id}, {"DTPAG", a.data}, {"SAID", "S"}});
            Insere("ICADREQ",
                   {{"DB", 1},
                    {"ID_REQUI", a.id},
                    {"PLACA", "ABC1D23"},
                    {"CADPRO", "G01"},
                    {"EMPRESA", 1},
                    {"CODCCUSTO", 1}},
                   {}, {{"KM", QLatin1String(a.km)}, {"QUAN2", "10"}});
        }
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"CVC", "ECL"}));
        const QString aa = QStringLiteral("%1").arg(ano % 100, 2, 10, QChar(u'0'));
        const QString cvc = "CVC03" + aa + ".txt", ecl = "ECL03" + aa + ".txt";
        const QStringList l = Linhas(cvc);
        ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
        EXPECT_TRUE(l[0].startsWith(u"10")) << l[0].toStdString();
        QStringList log, descricoes;
        TClientDataSet *d = g->GetDataSourceLog();
        for (d->First(); !d->Eof(); d->Next()) {
            const QString arquivo = d->FieldByName("Arquivo").AsString();
            // (the stock these requisitions leave negative is told apart, under a code of its own)
            if ((arquivo != cvc && arquivo != ecl) || !d->FieldByName("erro").AsString().startsWith(u"L."))
                continue;
            log << QStringList({d->FieldByName("erro").AsString(), d->FieldByName("tipo").AsString(), arquivo,
                                d->FieldByName("linha").AsString(), d->FieldByName("problema").AsString(),
                                d->FieldByName("solucao").AsString()})
                       .join(u'|');
            descricoes << d->FieldByName("descricao").AsString();
        }
        EXPECT_EQ(log,
                  QStringList({"L.CVC.0014|E|" + cvc +
                                   "|1|Campo \"KM Inicial\" excedeu o limite maximo de \"999.999 km\"|" +
                                   solucao("Inicial"),
                               "L.CVC.0015|E|" + cvc +
                                   "|1|Campo \"KM Final\" excedeu o limite maximo de \"999.999 km\"|" +
                                   solucao("Final"),
                               "L.ECL.0001|E|" + ecl +
                                   "|1|Poder/Orgão/Unidade no Centro de Custo do Compras é Inválido|Entre "
                                   "no Módulo Compras, Clique no menu 05. Cadastros > 05.05 Cadastro de "
                                   "Centro de Custo e informe."}));
        EXPECT_EQ(descricoes, QStringList({"Estouro de Kilometragem", "Estouro de Kilometragem",
                                           "Unidade do Centro de Custo Inválida"}));
    }
}

} // namespace
