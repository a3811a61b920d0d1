// The 2026 generator as the factory hands it out: its profile, its (still empty) writer lists, a run.
#include "generation/support/GeracaoFixture.h"
#include "generation/year2026/DmArqs_2026.h"

#include <QDir>

namespace {

QStringList Codigos(const QList<TArquivoLeiaute> &l) {
    QStringList out;
    for (const auto &a : l)
        out << a.Codigo;
    return out;
}

TEST(Perfil2026, ListsTheFilesOfEachTypeInTheRunOrder) {
    const TPerfilGeracao p = TDmArqs_2026::Perfil2026();
    EXPECT_EQ(p.Exercicio, 2026);
    EXPECT_EQ(Codigos(p.ArquivosLOA),
              QStringList({"IDE", "ORGAO", "UOC", "ISI", "LPP", "PRO", "AMP", "LDO", "LOC", "REC", "DSP"}));
    const QStringList mensal = Codigos(p.ArquivosMensal);
    EXPECT_EQ(mensal.size(), 40);
    EXPECT_EQ(mensal.mid(0, 4), QStringList({"IDE", "ORGAO", "ISI", "UOC"}));
    // DMR stands after LNC in the list, so with a list the monthly files follow this order.
    EXPECT_EQ(mensal.mid(29, 4), QStringList({"PCT", "LNC", "DMR", "ABL"}));
    EXPECT_EQ(mensal.last(), "DSI");
    EXPECT_EQ(Codigos(p.ArquivosFolha), QStringList({"EFP"}));
    EXPECT_EQ(Codigos(p.ArquivosBalanco),
              QStringList({"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP", "APC", "PFR",
                           "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"}));
    EXPECT_EQ(p.ArquivosMensal[8].Item(), "EMP - ARQUIVO DOS EMPENHOS DO MÊS");
    EXPECT_EQ(p.Formatador, TVarianteFormatador::Corrigido);
    EXPECT_TRUE(p.DocumentosLOA);
}

TEST(Perfil2026, CheckListEntriesGiveTheirFileCode) {
    EXPECT_EQ(CodigoDoItem("EMP - ARQUIVO DOS EMPENHOS DO MÊS"), "EMP");
    EXPECT_EQ(CodigoDoItem(" orgao - X"), "ORGAO");
    EXPECT_EQ(CodigoDoItem("SEM HIFEN"), "");
}

class DmArqs2026Test : public GeracaoTest {};

TEST_F(DmArqs2026Test, OffersTheFilesWhoseWritersAreBuiltAndStartsWithoutErrors) {
    TContextoGeracao ctx;
    ctx.Conexao = conn.get();
    ctx.Progresso = &progresso;
    TDmArqs_2026 g(ctx);
    EXPECT_EQ(g.GetQuantidadeErros(), 0);
    // The planning and payroll writers are registered, in the profile's order.
    QStringList loa;
    for (const auto &a : TDmArqs_2026::Perfil2026().ArquivosLOA)
        loa << a.Item();
    EXPECT_EQ(g.ArquivosDisponiveis("LOA"), loa);
    EXPECT_EQ(g.ArquivosDisponiveis("FOLHA"),
              QStringList({"EFP - ARQUIVO DOS EMPENHOS DA FOLHA DE PAGAMENTO"}));
    // A planning run with an empty file list writes nothing, not even the three law documents: they
    // go with the files of the plan.
    EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList()));
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files, QDir::Name), QStringList());
}

} // namespace
