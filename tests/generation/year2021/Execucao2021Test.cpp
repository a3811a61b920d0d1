// The 2021 run with test writers that record their calls: the user's file list (codes before the
// first "-", in the list's order, twice when chosen twice), the planning placeholders whatever the list,
// no PFR question with a list, the 2020 orders without one, and the flag that lets a month lacking its
// court sequence through.
#include "generation/year2021/Fixture2021.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/DmArqs_2025.h"

#include "foundation/core/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList kTipos = {TiposGeracao::LOA, TiposGeracao::Mensal, TiposGeracao::Folha,
                            TiposGeracao::Balanco};

class Execucao2021Test : public Teste2021Base {
protected:
    // Test writers over every file of every type: each writes "<code><month>.txt" with one record and a
    // trailer; `chamados` gathers the codes called.
    void Escritores(TDmArqs_2021 &g, QStringList &chamados) {
        TDmArqs_2021 *p = &g;
        for (const QString &tipo : kTipos)
            for (const QString &c : g.Perfil().OrdemSemLista(tipo)) {
                auto escreve = [p, &chamados, c](const QString &mes) {
                    chamados << c;
                    p->AbreArquivo(c + mes + QStringLiteral(".txt"));
                    p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", c, 8) +
                                  p->FormataCampo("N", QString::number(p->Seq), 6));
                    p->FechaArquivo(8);
                };
                g.RegistraEscritor(tipo, c, escreve);
                g.RegistraEscritorSemLista(tipo, c, escreve);
            }
    }
    QStringList Arquivos() const {
        QStringList l = QDir(Pasta()).entryList(QDir::Files);
        l.sort();
        return l;
    }
};

TEST(Perfil2021Execucao, TakesTheFileListTheAccountingFlagAndPointsToTheLog) {
    const TPerfilGeracao p = TDmArqs_2021::Perfil2021();
    EXPECT_EQ(p.Exercicio, 2021);
    EXPECT_TRUE(p.AceitaListaArquivos);
    EXPECT_TRUE(p.AceitaIgnorarMovContabil);
    EXPECT_EQ(p.MensagemInconsistencias,
              "Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!");
    EXPECT_TRUE(p.FolhaSoNoModoDaEntidade);
    EXPECT_TRUE(p.FolhaManualSemMes);
    // the rest is 2020's, which keeps its own switches
    const TPerfilGeracao q = TDmArqs_2020::Perfil2020();
    EXPECT_FALSE(q.AceitaListaArquivos);
    EXPECT_FALSE(q.FolhaManualSemMes);
    EXPECT_EQ(p.OrdemSemLista(TiposGeracao::Mensal), q.OrdemSemLista(TiposGeracao::Mensal));
    EXPECT_EQ(p.PerguntaCompactarSoComPedido, q.PerguntaCompactarSoComPedido);
    EXPECT_EQ(p.Formatador, q.Formatador);
}

TEST_F(Execucao2021Test, AListRunsTheChosenCodesInItsOrder) {
    struct TCaso {
        const char *nome;
        QString tipo;
        QStringList lista, esperado;
    };
    const TCaso casos[] = {
        {"mensal na ordem da lista", TiposGeracao::Mensal,
         {"EMP - ARQUIVO DOS EMPENHOS DO MÊS", "IDE - IDENTIFICAÇÃO"}, {"EMP", "IDE"}},
        {"código minúsculo, com espaços", TiposGeracao::Mensal, {"  lnc - LANÇAMENTOS"}, {"LNC"}},
        {"item sem hífen", TiposGeracao::Mensal, {"EMP ARQUIVO DOS EMPENHOS"}, {}},
        {"lista vazia", TiposGeracao::Mensal, {}, {}},
        {"escolhido duas vezes", TiposGeracao::Mensal, {"TFR - A", "TFR - B"}, {"TFR", "TFR"}},
        {"código de outro tipo", TiposGeracao::Mensal, {"PFR - BALANÇO"}, {}},
        {"planejamento", TiposGeracao::LOA, {"AMP - AÇÕES", "PRO - PROGRAMAS"}, {"AMP", "PRO"}},
        {"folha sem EFP", TiposGeracao::Folha, {"EMP - EMPENHOS"}, {}},
        {"folha", TiposGeracao::Folha, {"EFP - FOLHA"}, {"EFP"}},
        {"balanço", TiposGeracao::Balanco, {"BAC - A", "IDE - B"}, {"BAC", "IDE"}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->Clear();
        TDmArqs_2021 g(Contexto2021());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_TRUE(g.Gera_arquivos(c.tipo, "1", Pasta(), "03 - MARÇO", false, false, c.lista));
        EXPECT_EQ(chamados, c.esperado);
        // a run that wrote nothing says so (the core's rule for every exercise) instead of success
        EXPECT_EQ(Textos(), QStringList({c.esperado.isEmpty() ? QStringLiteral(
                                                           "Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos "
                                                           "escolhidos é gerado para este tipo de geração.\r\nO "
                                                           "arquivo compactado anterior foi mantido.")
                                                     : QStringLiteral("Arquivos gerados com Sucesso!!!")}));
        EXPECT_TRUE(Arquivos().isEmpty() == c.esperado.isEmpty()) << Arquivos().join(",").toStdString();
        for (const QString &a : Arquivos())
            QFile::remove(Pasta() + a);
    }
}

TEST_F(Execucao2021Test, AnEmptyPlanningListWritesNothingAndSaysSoAsTheOtherTypes) {
    Exec("UPDATE CADCLI SET COD_MUNIC = '1234'");
    TDmArqs_2021 g(Contexto2021());
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList()));
    EXPECT_TRUE(chamados.isEmpty());
    // not even the three law documents: they go with the files of the plan
    EXPECT_EQ(Arquivos(), QStringList());
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado para este tipo de geração.\r\nO "
                                   "arquivo compactado anterior foi mantido.")}));
}

TEST_F(Execucao2021Test, ABalanceListWithoutPFRAsksNothingUnderADebugger) {
    TContextoGeracao ctx = Contexto2021();
    ctx.EmDepuracao = true;
    TDmArqs_2021 g(ctx);
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_TRUE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "12 - DEZEMBRO", false, false,
                                QStringList({"IDE - A", "BAC - B"})));
    EXPECT_EQ(chamados, QStringList({"IDE", "BAC"}));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
}

// A list does not pass over the closing-entries check: a balance run of chosen files on a journal without
// its closing entries writes nothing and says why.
TEST_F(Execucao2021Test, ABalanceListStillNeedsTheClosingEntries) {
    Exec("DELETE FROM CONDIA_TCE WHERE IE IN (33, 34)");
    TDmArqs_2021 g(Contexto2021());
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_FALSE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "12 - DEZEMBRO", false, false,
                                 QStringList({"IDE - A", "PFR - B"})));
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(",").toStdString();
    EXPECT_EQ(Textos(), QStringList({"O sistema não encontrou os lançamentos de finalização no Diário/Razão.\rPor "
                                     "gentileza, efetue os lançamentos de finalização antes de tentar gerar "
                                     "novamente os arquivos de balanço."}));
}

TEST_F(Execucao2021Test, WithoutAListTheRunWritesThe2020Orders) {
    for (const QString &tipo : kTipos) {
        SCOPED_TRACE(tipo.toStdString());
        QStringList de2020;
        {
            TDmArqs_2020 g(Contexto2021());
            for (const QString &c : g.Perfil().OrdemSemLista(tipo)) {
                auto anota = [&de2020, c](const QString &) { de2020 << c; };
                g.RegistraEscritor(tipo, c, anota);
                g.RegistraEscritorSemLista(tipo, c, anota);
            }
            ASSERT_TRUE(g.Gera_arquivos(tipo, "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
        }
        TDmArqs_2021 g(Contexto2021());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_TRUE(g.Gera_arquivos(tipo, "1", Pasta(), "03 - MARÇO", false, false, std::nullopt));
        EXPECT_EQ(chamados, de2020);
        EXPECT_FALSE(chamados.isEmpty());
    }
}

// The screen offers the monthly files of 2021 in its own fixed list (the one of every exercise that has
// the list), not in the order the run keeps for a call without a list; with everything ticked the
// files are written in the list's order.
TEST_F(Execucao2021Test, TheMonthlyListOfTheScreenIsItsFixedListAndAFullListRunsInIt) {
    const QStringList daTela = {"IDE", "ORGAO", "ISI", "UOC", "REC", "ARE", "AOC", "COB", "EMP", "ANL",
                                "EOC", "LQD",   "ALQ", "EXT", "AEX", "OPS", "AOP", "RSP", "CON", "CTB",
                                "TRB", "CVC",   "ECL", "TFR", "DFR", "DIC", "DCL", "PAR", "AAL", "PCT",
                                "LNC", "DMR",   "ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"};
    TDmArqs_2021 g(Contexto2021());
    const QStringList itens = g.ArquivosDisponiveis(TiposGeracao::Mensal);
    QStringList codigos;
    for (const QString &i : itens)
        codigos << CodigoDoItem(i);
    EXPECT_EQ(codigos, daTela);
    EXPECT_EQ(itens.value(18), "CON - ARQUIVO DOS CONTRATOS");
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_TRUE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, itens));
    EXPECT_EQ(chamados, daTela);
    // without a list the 2020 order stays: the contracts before the carried-over commitments
    const QStringList semLista = g.Perfil().OrdemSemLista(TiposGeracao::Mensal);
    EXPECT_LT(semLista.indexOf("CON"), semLista.indexOf("RSP"));
    EXPECT_EQ(semLista.indexOf("DMR"), semLista.indexOf("ECL") + 1);
}

TEST_F(Execucao2021Test, TheFlagLetsAMonthLackingItsCourtSequenceThrough) {
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 2, 1, 2, "
         "'2021-03-10', NULL)");
    for (bool ignorar : {false, true}) {
        SCOPED_TRACE(ignorar);
        dialogos->Clear();
        TDmArqs_2021 g(Contexto2021());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_EQ(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, ignorar,
                                  QStringList({"IDE - A"})),
                  ignorar);
        EXPECT_EQ(g.ignorarMovContabil, ignorar);
        if (ignorar) {
            EXPECT_EQ(chamados, QStringList({"IDE"}));
            EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
        } else {
            EXPECT_TRUE(chamados.isEmpty());
            EXPECT_EQ(Textos(), QStringList({"É necessário efetuar o acerto do sequencial contábil!!!\rClique "
                                             "no Botão \"Acerto Seq.Contábil\" e efetue!!!"}));
        }
    }
}

TEST_F(Execucao2021Test, EntryChecksStopWithTheMessageThatPointsToTheLog) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', NULL, 2)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA) VALUES (95, 1, 95, 5, 'N')");
    TDmArqs_2021 g(Contexto2021());
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_FALSE(g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - A"})));
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_EQ(Textos(),
              QStringList({"Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!"}));
}

// The entry check of the units without court code, 2021 to 2024: each half lists its distinct units
// with the type of the entity whose rows reach them, so a unit used by entities of two types is two rows
// (and two entities of one type one row), through budget rows and through plan actions alike. The 2025
// check lists each unit once.
TEST_F(Execucao2021Test, TheUnitWithoutCourtCodeIsLoggedOncePerTypeOfTheEntitiesUsingItUntil2024) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', 5, 3)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'FUNDO', 6, 2)");
    // unit 97: budget rows of the three entities, no plan action
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)");
    for (const char *sql :
         {"VALUES (95, 1, 95, 1, '02', '002', '07', 'N')", "VALUES (96, 1, 96, 5, '02', '002', '07', 'N')",
          "VALUES (97, 1, 97, 6, '02', '002', '07', 'N')"})
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) ") +
             QLatin1String(sql));
    // unit 98: plan actions of the three entities only
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (98, 1, '02', '002', '08', '0200208', 'PRACAS', NULL)");
    for (const char *sql : {"VALUES (1, 1, '02', '002', '08', 'NV', '0001', '2001')",
                            "VALUES (1, 5, '02', '002', '08', 'NV', '0001', '2002')",
                            "VALUES (1, 6, '02', '002', '08', 'NV', '0001', '2003')"})
        Exec(QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, "
                            "PROJATIV) ") +
             QLatin1String(sql));
    const QString obras =
        QStringLiteral("Código do ZUV não informado para a Unidade Executora 0200207-OBRAS");
    const QString pracas =
        QStringLiteral("Código do ZUV não informado para a Unidade Executora 0200208-PRACAS");
    const QStringList porTipo = {obras, obras, pracas, pracas};
    const QStringList porUnidade = {obras, pracas};
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqsBase>()> novo;
        QStringList esperado;
    } casos[] = {
        {2021, [&] { return std::unique_ptr<TDmArqsBase>(Novo2021()); }, porTipo},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto2021()); }, porTipo},
        {2023, [&] { return std::make_unique<TDmArqs_2023>(Contexto2021()); }, porTipo},
        {2024, [&] { return std::make_unique<TDmArqs_2024>(Contexto2021()); }, porTipo},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto2021()); }, porUnidade},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        auto g = c.novo();
        EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
        QStringList linhas;
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next()) {
            EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "I.0003");
            linhas << g->CdsLog->FieldByName("problema").AsString();
        }
        linhas.sort();
        EXPECT_EQ(linhas, c.esperado);
        EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(u' ').toStdString();
    }
}

// A revenue deduction without court code: up to 2022 (here 2021 and 2022) the run's entry checks
// report it once (I.0004) and stop, leaving the deduction as it is; from 2023 on every run first
// completes the court code (9dddd.dd.d.d from the digits of the revenue code) and the name of its
// origin, and goes on.
TEST_F(Execucao2021Test, ADeductionWithoutCourtCodeStopsTheRunUntil2022AndIsCompletedFrom2023) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '1.7.1.8.99.1.1', 'TESTE', "
         "'RECEITA DE TESTE')");
    Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE, NOMRE_TCE) "
         "VALUES (1, 901, '1.7.1.8.99.1.1', '1.7.1.8.99.1.1', NULL, NULL)");
    const struct {
        int ano;
        std::function<std::unique_ptr<TDmArqsBase>()> novo;
        bool verifica;
    } casos[] = {
        {2021, [&] { return std::unique_ptr<TDmArqsBase>(Novo2021()); }, true},
        {2022, [&] { return std::make_unique<TDmArqs_2022>(Contexto2021()); }, true},
        {2023, [&] { return std::make_unique<TDmArqs_2023>(Contexto2021()); }, false},
        {2024, [&] { return std::make_unique<TDmArqs_2024>(Contexto2021()); }, false},
        {2025, [&] { return std::make_unique<TDmArqs_2025>(Contexto2021()); }, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        Exec("UPDATE RECORC_DEDUCOES SET COD_TCE = NULL, NOMRE_TCE = NULL WHERE DB = 1 AND FICHA = 901");
        auto g = c.novo();
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"}));
        QStringList codigos;
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
            codigos << g->CdsLog->FieldByName("erro").AsString();
        const QString deducao =
            conn->ExecSQLScalar("SELECT COALESCE(COD_TCE, '-') || '|' || COALESCE(NOMRE_TCE, '-') FROM "
                                "RECORC_DEDUCOES WHERE DB = 1 AND FICHA = 901")
                .toString();
        if (c.verifica) {
            EXPECT_EQ(codigos, QStringList({"I.0004"}));
            EXPECT_EQ(deducao, "-|-");
            EXPECT_FALSE(QFileInfo::exists(Pasta() + "IDE.TXT"));
        } else {
            EXPECT_FALSE(codigos.contains("I.0004"));
            EXPECT_EQ(deducao, "91718.99.1.1|RECEITA DE TESTE");
            EXPECT_TRUE(QFileInfo::exists(Pasta() + "IDE.TXT"));
        }
        QFile::remove(Pasta() + "IDE.TXT");
    }
}

} // namespace
