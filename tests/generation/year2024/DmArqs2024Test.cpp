// The 2024 generator: the 2025 layouts and rules under the exercise 2024, every file of each type offered.
#include "generation/year2024/Fixture2024.h"

#include <QDir>

namespace {

QStringList Itens(const QList<TArquivoLeiaute> &l) {
    QStringList out;
    for (const auto &a : l)
        out << a.Item();
    return out;
}

const QStringList kTipos = {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                            QStringLiteral("BALANÇO")};

TEST(Perfil2024, KeepsThe2025FilesAndRulesUnderItsOwnYear) {
    const TPerfilGeracao p = TDmArqs_2024::Perfil2024();
    const TPerfilGeracao q = TDmArqs_2025::Perfil2025();
    EXPECT_EQ(p.Exercicio, 2024);
    for (const QString &tipo : kTipos)
        EXPECT_EQ(Itens(p.Arquivos(tipo)), Itens(q.Arquivos(tipo))) << tipo.toStdString();
    EXPECT_EQ(p.CompactaComErrosSemPedido, q.CompactaComErrosSemPedido);
    EXPECT_EQ(p.AcoesPlanoAnteriores, q.AcoesPlanoAnteriores);
    EXPECT_EQ(p.FolhaRelidaPorArquivo, q.FolhaRelidaPorArquivo);
}

class DmArqs2024Test : public Teste2024Base {};

TEST_F(DmArqs2024Test, OffersEveryFileOfEachTypeAndNamesItselfByItsYear) {
    auto gerador = Novo2024();
    TDmArqs_2024 &g = *gerador;
    EXPECT_EQ(g.Perfil().Exercicio, 2024);
    EXPECT_EQ(g.objectName(), "DmArqs_2024");
    for (const QString &tipo : kTipos)
        EXPECT_EQ(g.ArquivosDisponiveis(tipo), Itens(TDmArqs_2024::Perfil2024().Arquivos(tipo)))
            << tipo.toStdString();
    // A planning run with an empty list writes nothing, not even the three law documents: they go
    // with the files of the plan.
    EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList()));
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files, QDir::Name), QStringList());
}

} // namespace
