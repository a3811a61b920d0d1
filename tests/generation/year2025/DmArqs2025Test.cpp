// The 2025 generator: the 2026 layouts under the exercise 2025, every file of each type offered.
#include "generation/year2025/Fixture2025.h"

#include <QDir>

namespace {

QStringList Itens(const QList<TArquivoLeiaute> &l) {
    QStringList out;
    for (const auto &a : l)
        out << a.Item();
    return out;
}

TEST(Perfil2025, KeepsThe2026FilesAndRulesUnderItsOwnYear) {
    const TPerfilGeracao p = TDmArqs_2025::Perfil2025();
    const TPerfilGeracao q = TDmArqs_2026::Perfil2026();
    EXPECT_EQ(p.Exercicio, 2025);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        EXPECT_EQ(Itens(p.Arquivos(tipo)), Itens(q.Arquivos(tipo))) << tipo.toStdString();
    EXPECT_EQ(p.Arquivos("MENSAL").size(), 40);
    EXPECT_EQ(p.Arquivos("BALANÇO").size(), 18);
    EXPECT_EQ(p.Formatador, TVarianteFormatador::Corrigido);
    EXPECT_TRUE(p.DocumentosLOA);
    EXPECT_TRUE(p.OfereceCompactarComErros);
}

class DmArqs2025Test : public Teste2025Base {};

TEST_F(DmArqs2025Test, OffersEveryFileOfEachTypeAndNamesItselfByItsYear) {
    auto gerador = Novo2025();
    TDmArqs_2025 &g = *gerador;
    EXPECT_EQ(g.Perfil().Exercicio, 2025);
    EXPECT_EQ(g.objectName(), "DmArqs_2025");
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        EXPECT_EQ(g.ArquivosDisponiveis(tipo), Itens(TDmArqs_2025::Perfil2025().Arquivos(tipo)))
            << tipo.toStdString();
    // A planning run with an empty list writes nothing, not even the three law documents: they go
    // with the files of the plan.
    EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList()));
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files, QDir::Name), QStringList());
}

} // namespace
