// The 2019 run with test writers that record their calls: the standard-unit stop of the balance, a run
// with errors that says so and packs nothing without asking, warnings that still pack, the PFR question
// under a debugger, the error count of a run stopped at its checks, and a value that cannot be read
// ending the run with the file, line and field named.
#include "generation/year2019/Fixture2019.h"

#include "foundation/core/Dialogs.h"
#include "platform/ValueText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class Execucao2019Test : public Teste2019Base {};

TEST(Perfil2019Execucao, IsThe2020RunWithItsOwnEndAndChecks) {
    const TPerfilGeracao p = TDmArqs_2019::Perfil2019();
    EXPECT_EQ(p.Exercicio, 2019);
    EXPECT_EQ(p.Formatador, TVarianteFormatador::SemQuebras);
    EXPECT_TRUE(p.VerificaUnidadePadraoBalanco);
    EXPECT_FALSE(p.OfereceCompactarComErros);
    EXPECT_FALSE(p.AceitaListaArquivos);
    EXPECT_FALSE(p.AceitaIgnorarMovContabil);
    EXPECT_TRUE(p.AcoesPlanoAnteriores);
    EXPECT_TRUE(p.VerificaDeducoesFundeb);
    // the exercise it is built on keeps its own
    const TPerfilGeracao q = TDmArqs_2020::Perfil2020();
    EXPECT_FALSE(q.VerificaUnidadePadraoBalanco);
    EXPECT_TRUE(q.OfereceCompactarComErros);
    EXPECT_EQ(q.Formatador, TVarianteFormatador::SemAparar);
}

// An entity without standard unit stops only the balance; a list of entities names every one without it.
TEST_F(Execucao2019Test, AnEntityWithoutStandardUnitStopsTheBalanceOnly) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 2, 'CAMARA', 2, 2, 4)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 3, 'FUNDO', 3, 3, NULL)");
    Exec("UPDATE TABEMPRESA SET COD_UNID = NULL WHERE EMPRESA = 1");
    const QString texto = QStringLiteral("A Unidade Padrão do ZUV para a Unidade Gestora não informado!!!\rClique no "
                                         "botão Configurações e informe para as seguintes entidades: \r\n\r\n");
    struct TCaso {
        const char *tipo, *ug;
        QString mensagem;
    };
    const TCaso casos[] = {{"BALANÇO", "1", texto + "1"},
                           {"BALANÇO", "1,2,3", texto + "1, 3"},
                           {"BALANÇO", "2", "Arquivos gerados com Sucesso!!!"},
                           {"MENSAL", "1,2,3", "Arquivos gerados com Sucesso!!!"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.ug);
        dialogos->Clear();
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados);
        g.Gera_arquivos(QString::fromUtf8(c.tipo), QLatin1String(c.ug), Pasta(), "03 - MARÇO", false, false,
                        std::nullopt);
        ASSERT_EQ(dialogos->Count(), 1) << Textos().join("\n").toStdString();
        EXPECT_EQ(dialogos->Last().Text, c.mensagem);
        EXPECT_EQ(chamados.isEmpty(), !c.mensagem.startsWith(u"Arquivos"));
    }
}

// Any error row: the error message, no question, nothing packed (the earlier archive stays); warnings
// only: success and the archive.
TEST_F(Execucao2019Test, ARunWithErrorsPacksNothingAndAsksNothingWarningsStillPack) {
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    const QByteArray anterior("an archive of an earlier run");
    struct TCaso {
        const char *tipoErro;
        bool zipar;
        QString mensagem;
        TMsgDlgType kind;
        bool compacta;
    };
    const TCaso casos[] = {{"E", true, "Arquivos gerados com Erro!!!", TMsgDlgType::mtError, false},
                           {"E", false, "Arquivos gerados com Erro!!!", TMsgDlgType::mtError, false},
                           {"A", true, "Arquivos gerados com Sucesso!!!", TMsgDlgType::mtInformation, true}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.tipoErro) + (c.zipar ? " zip" : ""));
        {
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->Clear();
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados, "REC", QLatin1String(c.tipoErro));
        EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", c.zipar, false, std::nullopt));
        EXPECT_EQ(chamados.size(), 11);
        ASSERT_EQ(dialogos->Count(), 1) << Textos().join("\n").toStdString();
        EXPECT_EQ(dialogos->Last().Text, c.mensagem);
        EXPECT_EQ(dialogos->Last().Kind, c.kind);
        if (c.compacta)
            EXPECT_EQ(EntradasZip(zip).size(), 14);
        else
            EXPECT_EQ(LeArquivo(zip), anterior);
    }
}

TEST_F(Execucao2019Test, UnderADebuggerNoToThePFRQuestionWritesSeventeenBalanceFiles) {
    TContextoGeracao ctx = Contexto2019();
    ctx.EmDepuracao = true;
    dialogos->QueueAnswer(mrNo);
    TDmArqs_2019 g(ctx);
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_TRUE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false, std::nullopt));
    EXPECT_EQ(Textos(), QStringList({"Deseja gerar o PFR?", "Arquivos gerados com Sucesso!!!"}));
    EXPECT_EQ(chamados.size(), 17);
    EXPECT_FALSE(chamados.contains("PFR"));
    EXPECT_TRUE(progresso.Chamadas.contains(QStringLiteral("DefinirTotalArquivos(18)")));
}

// A planning run counts eleven parts and starts fourteen files: the eleven and the three placeholder
// documents after them.
TEST_F(Execucao2019Test, APlanningRunCountsElevenPartsAndStartsFourteenFiles) {
    TDmArqs_2019 g(Contexto2019());
    g.Gera_arquivos("LOA", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt);
    EXPECT_EQ(progresso.Chamadas.filter(QStringLiteral("DefinirTotalArquivos")),
              QStringList({"DefinirTotalArquivos(11)"}));
    const QStringList iniciados = progresso.Chamadas.filter(QStringLiteral("IniciarArquivo("));
    ASSERT_EQ(iniciados.size(), 14) << iniciados.join(u'\n').toStdString();
    const QString mun = conn->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 COD_MUNIC FROM CADCLI")).toString().trimmed();
    EXPECT_EQ(iniciados.mid(11), QStringList({"IniciarArquivo(PPA" + mun + "19.doc)",
                                              "IniciarArquivo(LDO" + mun + "19.doc)",
                                              "IniciarArquivo(LOA" + mun + "19.doc)"}));
    // the three documents are in the output folder, empty
    for (const char *doc : {"PPA", "LDO", "LOA"}) {
        const QFileInfo f(Pasta() + QLatin1String(doc) + mun + QStringLiteral("19.doc"));
        EXPECT_TRUE(f.exists()) << doc;
        EXPECT_EQ(f.size(), 0) << doc;
        // its row: one line, no size, no finding, state 1
        EXPECT_EQ(Conclusao(QLatin1String(doc) + mun + QStringLiteral("19.doc")), QStringLiteral("1|0,000 Kb||1"))
            << doc;
    }
}

// What the screen is told of each file: a trailer alone is one line of state 3; a file with errors
// tells their number and has state 0; a file with warnings alone says so, has state 4 and adds nothing
// to the run's errors, whose count is told in the singular for one and in the plural from two.
TEST_F(Execucao2019Test, EachFilesRowTellsItsLinesAndFindingsAndTheRunItsErrors) {
    TDmArqs_2019 g(Contexto2019());
    QStringList chamados;
    Escritores(g, chamados);
    TDmArqs_2019 *p = &g;
    // IDE: the trailer alone; ORGAO: two errors; UOC: a warning; ISI: one more error
    g.RegistraEscritor(TiposGeracao::LOA, QStringLiteral("IDE"), [p](const QString &) {
        p->AbreArquivo(QStringLiteral("IDE00.txt"));
        p->FechaArquivo(8);
    });
    auto comAchados = [p](const QString &arquivo, const QStringList &tipos) {
        p->AbreArquivo(arquivo);
        for (const QString &t : tipos)
            p->GravaLog("T.0001", "Teste", t, p->Arq, "Problema de teste", "Nenhuma", p->Seq);
        p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", "X", 8) +
                      p->FormataCampo("N", QString::number(p->Seq), 6));
        p->FechaArquivo(8);
    };
    g.RegistraEscritor(TiposGeracao::LOA, QStringLiteral("ORGAO"),
                       [comAchados](const QString &) { comAchados(QStringLiteral("ORGAO00.txt"), {"E", "E"}); });
    g.RegistraEscritor(TiposGeracao::LOA, QStringLiteral("UOC"),
                       [comAchados](const QString &) { comAchados(QStringLiteral("UOC00.txt"), {"A"}); });
    g.RegistraEscritor(TiposGeracao::LOA, QStringLiteral("ISI"),
                       [comAchados](const QString &) { comAchados(QStringLiteral("ISI00.txt"), {"E"}); });
    g.Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
    EXPECT_EQ(Linhas("IDE00.txt"), QStringList({"99" + Brancos(8) + "000001"}));
    EXPECT_TRUE(Conclusao("IDE00.txt").startsWith(u"1|")) << Conclusao("IDE00.txt").toStdString();
    EXPECT_TRUE(Conclusao("IDE00.txt").endsWith(u"|3")) << Conclusao("IDE00.txt").toStdString();
    EXPECT_TRUE(Conclusao("ORGAO00.txt").endsWith(u"|2 ERROS!|0")) << Conclusao("ORGAO00.txt").toStdString();
    EXPECT_TRUE(Conclusao("UOC00.txt").endsWith(QStringLiteral("|COM ADVERTÊNCIA!|4")))
        << Conclusao("UOC00.txt").toStdString();
    EXPECT_TRUE(Conclusao("ISI00.txt").endsWith(u"|1 ERROS!|0")) << Conclusao("ISI00.txt").toStdString();
    const QStringList erros = progresso.Chamadas.filter(QStringLiteral("AtualizarErros("));
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_TRUE(erros.contains(QStringLiteral("AtualizarErros(1 Erro Encontrado.)"))) << erros.join(u',').toStdString();
    EXPECT_EQ(erros.last(), QStringLiteral("AtualizarErros(3 Erros Encontrados.)"));
    EXPECT_EQ(g.GetQuantidadeErros(), 3);
    EXPECT_EQ(Textos().value(0), QStringLiteral("Arquivos gerados com Erro!!!"));
}

// The archive of a run: a consolidated balance is named after its list of entities and the month box as
// the screen passed it, and every writer reads that list; a month is named after the month's digits,
// which every monthly writer receives.
TEST_F(Execucao2019Test, TheArchiveIsNamedAfterTheEntitiesAndTheMonthTheWritersReceive) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 2, 'CAMARA', 2, 2, 4)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 3, 'FUNDO', 3, 5, 5)");
    const struct {
        const char *tipo, *ug, *mes, *zip, *mesDosEscritores;
    } casos[] = {{"BALANÇO", "1,2,3", "12 - DEZEMBRO", "ZUVGO_BALANÇO_1,2,3_12 - DEZEMBRO.zip", nullptr},
                 {"MENSAL", "1", "03 - MARÇO", "ZUVGO_MENSAL_1_03.zip", "03"},
                 {"FOLHA", "1", "03 - MARÇO", "ZUVGO_FOLHA_1_03.zip", "03"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        dialogos->Clear();
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados);
        TDmArqs_2019 *p = &g;
        QStringList entidades, meses;
        for (const QString &codigo : g.Perfil().OrdemSemLista(QString::fromUtf8(c.tipo)))
            g.RegistraEscritor(QString::fromUtf8(c.tipo), codigo, [p, &entidades, &meses, codigo](const QString &mes) {
                entidades << p->TodasEntidades;
                meses << mes;
                p->AbreArquivo(codigo + QStringLiteral(".txt"));
                p->FechaArquivo(8);
            });
        g.Gera_arquivos(QString::fromUtf8(c.tipo), QLatin1String(c.ug), Pasta(), QString::fromUtf8(c.mes), true,
                        false, std::nullopt);
        EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
        ASSERT_FALSE(entidades.isEmpty());
        // the list as the queries read it: the same codes, in the same order (blanks are nothing to SQL)
        for (const QString &e : entidades)
            EXPECT_EQ(QString(e).remove(u' '), QLatin1String(c.ug));
        if (c.mesDosEscritores) {
            EXPECT_EQ(meses.filter(QRegularExpression(QStringLiteral("^03$"))).size(), meses.size());
        }
        // the parts of the progress bar: 18 files of a balance, 40 of a month, the one of a payroll
        const int partes = QString::fromUtf8(c.tipo) == u"BALANÇO" ? 18 : QString::fromUtf8(c.tipo) == u"MENSAL" ? 40 : 1;
        EXPECT_EQ(entidades.size(), partes);
        EXPECT_TRUE(progresso.Chamadas.contains(QStringLiteral("DefinirTotalArquivos(%1)").arg(partes)));
        progresso.Chamadas.clear();
        EXPECT_TRUE(QFileInfo::exists(Pasta() + QString::fromUtf8(c.zip))) << Arquivos().join(u',').toStdString();
    }
}

// A monthly run stops when the chosen entities' journal holds entries of the month not yet numbered for
// the court; such entries of another month or of another entity do not stop it.
TEST_F(Execucao2019Test, AMonthStopsOnlyOnTheChosenEntitiesUnnumberedEntriesOfThatMonth) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 2, 'CAMARA', 2, 2, 4)");
    const QString parada = QStringLiteral("É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão "
                                          "\"Acerto Seq.Contábil\" e efetue!!!");
    const struct {
        int ug;
        const char *data;
        bool para;
    } casos[] = {{1, "2019-04-10", false}, {2, "2019-03-10", false}, {1, "2019-03-31", true}};
    int pk = 9100;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.ug) + " " + c.data);
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE > 9100");
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, %1, "
                            "%2, 5, '%3', NULL)")
                 .arg(++pk)
                 .arg(c.ug)
                 .arg(QLatin1String(c.data)));
        dialogos->Clear();
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados);
        g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, false, std::nullopt);
        EXPECT_EQ(Textos(), QStringList({c.para ? parada : QStringLiteral("Arquivos gerados com Sucesso!!!")}));
        EXPECT_EQ(chamados.isEmpty(), c.para);
    }
}

// A type other than the four (the screen sends none) runs no writer and is told as what it is: no
// success message over a run that wrote nothing, and no empty archive.
TEST_F(Execucao2019Test, ATypeOtherThanTheFourRunsNoWriterAndIsNoSuccess) {
    TDmArqs_2019 g(Contexto2019());
    QStringList chamados;
    Escritores(g, chamados);
    try {
        g.Gera_arquivos("OUTRO", "1", Pasta(), "03 - MARÇO", true, false, std::nullopt);
        ADD_FAILURE() << "the run went on";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tipo de geração desconhecido: \"OUTRO\"."));
    }
    EXPECT_FALSE(Textos().contains(QStringLiteral("Arquivos gerados com Sucesso!!!")));
    EXPECT_TRUE(chamados.isEmpty()) << chamados.join(u',').toStdString();
    EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(u',').toStdString();
}

// The error count belongs to the run: a run stopped at its checks does not report the errors of the one
// before it (for every year: the 2026 generator shows it too).
TEST_F(Execucao2019Test, ARunStoppedAtItsChecksReportsNoErrorOfTheRunBefore) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', NULL, 2)");
    std::vector<std::unique_ptr<TDmArqsBase>> geradores;
    geradores.push_back(Novo2019());
    TPerfilGeracao p2026 = TPerfilGeracao::Padrao2026();
    geradores.push_back(NovoGerador(p2026));
    for (auto &g : geradores) {
        QStringList chamados;
        Escritores(*g, chamados, "IDE");
        EXPECT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
        EXPECT_EQ(g->GetQuantidadeErros(), 1);
        dialogos->Clear();
        EXPECT_FALSE(g->Gera_arquivos("LOA", "5", Pasta(), "", false, false, std::nullopt));
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_TRUE(dialogos->Last().Text.startsWith("Código do ZUV para a Unidade Gestora não informado!!!"));
        EXPECT_EQ(g->GetQuantidadeErros(), 0);
    }
}

// An amount that is no number ends the run with a message that names file, line and field; the file's
// row shows the failure, its partial copy is gone and nothing is packed.
TEST_F(Execucao2019Test, AValueThatIsNoNumberEndsTheRunNamingFileLineAndField) {
    TDmArqs_2019 g(Contexto2019());
    QStringList chamados;
    Escritores(g, chamados);
    TDmArqs_2019 *p = &g;
    const auto uoc = [p, &chamados](const QString &) {
        chamados << "UOC";
        p->AbreArquivo("UOC2019.txt");
        p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", "X", 8) + "000001");
        const QString tipo = p->FormataCampo("N", "10", 2);
        p->GravaLinha(tipo + p->FormataCampo("V", "12,5x", 13, "vlDotacao"));
        p->FechaArquivo(8);
    };
    g.RegistraEscritor(TiposGeracao::LOA, "UOC", uoc);
    g.RegistraEscritorSemLista(TiposGeracao::LOA, "UOC", uoc);
    try {
        g.Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt);
        FAIL() << "the run went on";
    } catch (const EZuvError &e) {
        const QString m = e.Message();
        EXPECT_TRUE(m.startsWith("Arquivo UOC2019.txt, linha 2, campo \"vlDotacao\" (posição 3) (tipo V, "
                                 "tamanho 13): o valor \"12,5x\" não pôde ser convertido"))
            << m.toStdString();
        EXPECT_EQ(dynamic_cast<const EConvertError *>(&e), nullptr);
    }
    EXPECT_EQ(chamados, QStringList({"IDE", "ORGAO", "UOC"}));
    EXPECT_EQ(Conclusao("UOC2019.txt"), "||1 ERROS!|0");
    ASSERT_EQ(g.CdsLog->RecordCount(), 1);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "CNV.UOC");
    EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 2);
    EXPECT_EQ(Arquivos(), QStringList({"IDE00.txt", "ORGAO00.txt"}));
}


// The entry check of the units without court code lists a unit once for each type of the entities
// whose budget rows reach it, and two units of the same code and name once; the 2020 run (and the runs
// of 2021 to 2024 built on the same check) alike.
TEST_F(Execucao2019Test, TheUnitWithoutCourtCodeIsLoggedOncePerCodeNameAndEntityType) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', 5, 3)");
    struct TCaso {
        const char *nome;
        QStringList sql;
        int linhas;
    };
    const TCaso casos[] = {
        {"uma unidade, entidades de dois tipos",
         {"INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
          "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)",
          "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (95, 1, "
          "95, 1, '02', '002', '07', 'N')",
          "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (96, 1, "
          "96, 5, '02', '002', '07', 'N')"},
         2},
        {"duas unidades do mesmo código e nome",
         {"INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
          "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)",
          "INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
          "VALUES (98, 1, '02', '002', '08', '0200207', 'OBRAS', NULL)",
          "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (95, 1, "
          "95, 1, '02', '002', '07', 'N')",
          "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (96, 1, "
          "96, 1, '02', '002', '08', 'N')"},
         1},
    };
    for (const TCaso &c : casos)
        for (const int ano : {2019, 2020}) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(ano);
            for (const QString &s : c.sql)
                Exec(s);
            auto g = NovoDoAno(ano);
            QStringList chamados;
            Escritores(*g, chamados);
            EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
            EXPECT_TRUE(chamados.isEmpty());
            int linhas = 0;
            for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next()) {
                EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "I.0003");
                EXPECT_EQ(g->CdsLog->FieldByName("problema").AsString(),
                          "Código do ZUV não informado para a Unidade Executora 0200207-OBRAS");
                ++linhas;
            }
            EXPECT_EQ(linhas, c.linhas);
            Exec("DELETE FROM DESDIS WHERE PK_DESDIS >= 95");
            Exec("DELETE FROM TABUNIDADE WHERE PK_TABUNIDADE >= 97");
        }
}


// A revenue deduction whose court code begins with a blank stops the run with the deductions' check, as
// an empty code does; a code with blanks after it passes.
TEST_F(Execucao2019Test, ADeductionCodeBeginningWithABlankStopsTheRunWithTheDeductionsCheck) {
    struct TCaso {
        const char *codigo;
        int linhas;
    };
    const TCaso casos[] = {{" 9171.00.0.0", 1}, {"", 1}, {"9171.00.0.0 ", 0}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.codigo);
        Exec("DELETE FROM RECORC_DEDUCOES");
        Exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) "
                            "VALUES (1, 1, '1', '2', '%1')")
                 .arg(QLatin1String(c.codigo)));
        auto g = Novo2019();
        QStringList chamados;
        Escritores(*g, chamados);
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
        int linhas = 0;
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
            if (g->CdsLog->FieldByName("erro").AsString() == "I.0004")
                ++linhas;
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(chamados.isEmpty(), c.linhas > 0);
    }
}

// A run with an error packs nothing, whatever the program's second argument says: the development desk
// gets the same error message and keeps the earlier archive as any other desk.
TEST_F(Execucao2019Test, ARunWithErrorsPacksNothingOnTheDevelopmentDeskEither) {
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    const QByteArray anterior("an archive of an earlier run");
    for (const char *argumento : {"C:\\design\\zuv", "design"}) {
        SCOPED_TRACE(argumento);
        {
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->Clear();
        TContextoGeracao ctx = Contexto2019();
        ctx.SegundoArgumento = QString::fromLatin1(argumento);
        TDmArqs_2019 g(ctx);
        QStringList chamados;
        Escritores(g, chamados, "REC");
        EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));
        EXPECT_EQ(chamados.size(), 11);
        ASSERT_EQ(dialogos->Count(), 1) << Textos().join("\n").toStdString();
        EXPECT_EQ(dialogos->Last().Text, "Arquivos gerados com Erro!!!");
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_EQ(LeArquivo(zip), anterior);
    }
}

// Every chosen entity without court code is named, separated by ", ", after the one message; an entity
// of the list that has its code is not named, and nothing is written.
TEST_F(Execucao2019Test, EveryChosenEntityWithoutCourtCodeIsNamed) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', NULL, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'FUNDO', NULL, 3)");
    const QString texto =
        QStringLiteral("Código do ZUV para a Unidade Gestora não informado!!!\rClique no "
                       "botão Configurações e informe para as seguintes entidades: \r\n\r\n");
    const struct { const char *ug, *nomeadas; } casos[] = {{"1,2,5", "2, 5"}, {"5", "5"}, {"1,5", "5"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ug);
        dialogos->Clear();
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_FALSE(g.Gera_arquivos("LOA", QLatin1String(c.ug), Pasta(), "", true, false, std::nullopt));
        EXPECT_EQ(Textos(), QStringList({texto + QLatin1String(c.nomeadas)}));
        EXPECT_TRUE(chamados.isEmpty());
        EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(u',').toStdString();
    }
}

// The entry check of the units without court code reads the plan actions of PPA_ACOES by power, organ
// and unit: a unit without code that only an action uses is listed; an action whose unit key names
// that unit but whose power, organ and unit are those of a unit with its code lists nothing.
TEST_F(Execucao2019Test, TheUnitsCheckReadsThePlanActionsByPowerOrganAndUnit) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)");
    Exec("UPDATE TABUNIDADE SET CODAUDESP = 2 WHERE PODER = '01' AND ORGAO = '001' AND UNIDADE = '01'");
    const struct {
        const char *nome, *poder, *orgao, *unidade;
        QStringList problemas;
    } casos[] = {
        {"a ação na unidade sem código",
         "02",
         "002",
         "07",
         {"Código do ZUV não informado para a Unidade Executora 0200207-OBRAS"}},
        {"a ação em outra unidade, com a chave da unidade sem código", "01", "001", "01", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM PPA_ACOES");
        Exec(QStringLiteral(
                 "INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, FK_TABUNIDADE, TIPO_LANC, "
                 "PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, ESFERA) VALUES (1, 1, '%1', '%2', '%3', 97, "
                 "'NV', '0007', '01', '031', '2016', '10')")
                 .arg(QLatin1String(c.poder), QLatin1String(c.orgao), QLatin1String(c.unidade)));
        dialogos->Clear();
        auto g = Novo2019();
        QStringList chamados;
        Escritores(*g, chamados);
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
        QStringList problemas;
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
            problemas << g->CdsLog->FieldByName("problema").AsString();
        EXPECT_EQ(problemas, c.problemas);
        EXPECT_EQ(chamados.isEmpty(), !c.problemas.isEmpty());
    }
}

// The run reads neither the list of files nor the flag to leave the accounting movement out: a planning
// run given two files writes the eleven in their fixed order, and a month with an entry not yet numbered
// for the court stops at the sequence check with the flag set.
TEST_F(Execucao2019Test, TheRunReadsNeitherTheFileListNorTheFlagToLeaveTheAccountingOut) {
    {
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados);
        g.Gera_arquivos("LOA", "1", Pasta(), "", false, false,
                        QStringList({"REC - RECEITAS", "IDE - IDENTIFICACAO"}));
        EXPECT_EQ(chamados, QStringList({"IDE", "ORGAO", "UOC", "ISI", "LPP", "PRO", "AMP", "LDO", "LOC",
                                         "REC", "DSP"}));
        EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    }
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 9101, 1, 5, "
         "'2019-03-31', NULL)");
    dialogos->Clear();
    TDmArqs_2019 g(Contexto2019());
    QStringList chamados;
    Escritores(g, chamados);
    g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, true, std::nullopt);
    EXPECT_EQ(Textos(),
              QStringList({"É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão "
                           "\"Acerto Seq.Contábil\" e efetue!!!"}));
    EXPECT_TRUE(chamados.isEmpty());
}

// A run stopped by its entry checks says so with its own warning, the log page is shown and no file is
// written: an entity with budget rows and without court code and a unit without court code.
TEST_F(Execucao2019Test, ARunStoppedByItsEntryChecksWarnsAndShowsTheLog) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'FUNDO', NULL, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (95, 1, 95, 5, '02', '002', '07', 'N')");
    for (const char *tipo : {"LOA", "MENSAL", "BALANÇO"}) {
        SCOPED_TRACE(tipo);
        dialogos->Clear();
        progresso.Chamadas.clear();
        TDmArqs_2019 g(Contexto2019());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_FALSE(
            g.Gera_arquivos(QString::fromUtf8(tipo), "1", Pasta(), "03 - MARÇO", true, false, std::nullopt));
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text, "Existem inconsistências a serem corrigidas!!!");
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_TRUE(progresso.Chamadas.contains("MostrarLogErros"));
        QStringList codigos;
        for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
            codigos << g.CdsLog->FieldByName("erro").AsString();
        EXPECT_EQ(codigos, QStringList({"I.0001", "I.0003"}));
        EXPECT_TRUE(chamados.isEmpty());
        EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(u',').toStdString();
    }
}

} // namespace
