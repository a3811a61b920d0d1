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

// The entry check of the units without court code reaches a unit through the plan actions of 2026
// (PLA_PPAACOES, by the unit's key); an action of the older plan table puts no unit in the check.
TEST_F(DmArqs2026Test, TheUnitsWithoutCourtCodeAreThoseOfThePlanActionsOf2026) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '002', '01', '01002', 'SECRETARIA DE OBRAS', NULL)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 1, '01', '003', '01', '01003', 'SECRETARIA DE SAUDE', NULL)");
    Exec("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_TABUNIDADE) VALUES (1, 1, 1, 2)");
    Exec("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE) "
         "VALUES (1, 1, 1, '01', '003', '01', 3)");
    TContextoGeracao ctx;
    ctx.Conexao = conn.get();
    ctx.Progresso = &progresso;
    TDmArqs_2026 g(ctx);
    EXPECT_FALSE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, QStringList({"IDE"})));
    QStringList linhas;
    for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
        linhas << g.CdsLog->FieldByName("erro").AsString() + " " + g.CdsLog->FieldByName("problema").AsString();
    EXPECT_EQ(linhas, QStringList({"I.0003 Código do ZUV não informado para a Unidade Executora "
                                   "01002-SECRETARIA DE OBRAS"}));
}

// The entry check lists a unit without court code once, however many entities of however many kinds
// have budget sheets on it.
TEST_F(DmArqs2026Test, AUnitWithoutCourtCodeIsListedOnceWhateverTheKindsOfItsEntities) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '002', '01', '01002', 'SECRETARIA DE OBRAS', NULL)");
    for (const char *d : {"2, 1, 2, 1", "3, 1, 3, 2"})
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (%1, 'N', '01', '002', '01')")
                 .arg(QLatin1String(d)));
    TContextoGeracao ctx;
    ctx.Conexao = conn.get();
    ctx.Progresso = &progresso;
    TDmArqs_2026 g(ctx);
    EXPECT_FALSE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, QStringList({"IDE"})));
    QStringList linhas;
    for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
        linhas << g.CdsLog->FieldByName("erro").AsString() + " " + g.CdsLog->FieldByName("problema").AsString();
    EXPECT_EQ(linhas, QStringList({"I.0003 Código do ZUV não informado para a Unidade Executora "
                                   "01002-SECRETARIA DE OBRAS"}));
}

// Under a debugger a 2026 balance without file list asks whether to write PFR, and No leaves it out; a
// balance with a file list asks nothing and writes what the list names.
TEST_F(DmArqs2026Test, UnderADebuggerOnlyABalanceWithoutListAsksForPFR) {
    struct TCaso {
        std::optional<QStringList> lista;
        QStringList chamados;
        int perguntas;
    } casos[] = {
        {std::nullopt, {"IDE", "BAC"}, 1},
        {QStringList({"IDE - ARQUIVO", "PFR - ARQUIVO", "BAC - ARQUIVO"}), {"IDE", "PFR", "BAC"}, 0},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.lista ? "with list" : "without list");
        dialogos->Clear();
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.EmDepuracao = true;
        TDmArqs_2026 g(ctx);
        QStringList chamados;
        for (const char *codigo : {"IDE", "PFR", "BAC"})
            g.RegistraEscritor("BALANÇO", codigo, [&chamados, codigo](const QString &) { chamados << codigo; });
        dialogos->QueueAnswer(mrNo);
        g.Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false, c.lista);
        EXPECT_EQ(chamados, c.chamados);
        int perguntas = 0;
        for (const auto &d : dialogos->Registros())
            perguntas += d.Text == "Deseja gerar o PFR?" ? 1 : 0;
        EXPECT_EQ(perguntas, c.perguntas);
    }
}

} // namespace
