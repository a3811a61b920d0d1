// The 2018 run with test writers that record their calls: the archive of a consolidated run, the stop at
// the first chosen entity without court code, and the packing of a run with errors on the development
// team's desk only.
#include "generation/year2018/Fixture2018.h"

#include "foundation/core/Dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace {

class Execucao2018Test : public Teste2018Base {};

TEST(Perfil2018Execucao, IsThe2019RunWithItsOwnChecksFormatterAndEnd) {
    const TPerfilGeracao p = TDMArqs_2018::Perfil2018();
    EXPECT_EQ(p.Exercicio, 2018);
    EXPECT_EQ(p.Formatador, TVarianteFormatador::AparadoSemQuebras);
    EXPECT_FALSE(p.VerificaUnidadePadraoBalanco);
    EXPECT_TRUE(p.VerificaDeducoesFundeb);
    EXPECT_FALSE(p.DocumentosLOA);
    EXPECT_FALSE(p.PerguntaPFREmDepuracao);
    EXPECT_FALSE(p.OfereceCompactarComErros);
    // the exercise it is built on keeps its own
    const TPerfilGeracao q = TDmArqs_2019::Perfil2019();
    EXPECT_FALSE(q.EntidadeConsolidada || q.ParaNaPrimeiraEntidadeSemCodigo || q.CompactaComErrosEmDesign);
    EXPECT_TRUE(q.VerificaUnidadePadraoBalanco);
}

// Several entities name the archive "CONSOLIDADO"; one entity names it by its number. Neither the
// standard unit nor a debugger's question stops or shortens the balance.
TEST_F(Execucao2018Test, AConsolidatedRunNamesItsArchiveConsolidado) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'CAMARA', 3, 2)");
    Exec("UPDATE TABEMPRESA SET COD_UNID = NULL");
    struct TCaso {
        const char *tipo, *ug, *mes, *zip;
    };
    const TCaso casos[] = {{"BALANÇO", "1,3", "", "ZUVGO_BALANÇO_CONSOLIDADO_.zip"},
                           {"BALANÇO", "3", "12", "ZUVGO_BALANÇO_3_12.zip"},
                           {"MENSAL", "1, 3", "04 - ABRIL", "ZUVGO_MENSAL_CONSOLIDADO_04.zip"},
                           {"LOA", "1", "04 - ABRIL", "ZUVGO_LOA_1_00.zip"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.ug);
        dialogos->Clear();
        TContextoGeracao ctx = Contexto2018();
        ctx.EmDepuracao = true;
        TDMArqs_2018 g(ctx);
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_TRUE(g.Gera_arquivos(QString::fromUtf8(c.tipo), QLatin1String(c.ug), Pasta(),
                                    QString::fromUtf8(c.mes), true, false, std::nullopt));
        EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + QString::fromUtf8(c.zip))) << Arquivos().join(" ").toStdString();
        if (QString::fromUtf8(c.tipo) == TiposGeracao::Balanco) {
            EXPECT_EQ(chamados.size(), 18);
        }
        if (QString::fromUtf8(c.tipo) == TiposGeracao::LOA) {
            EXPECT_EQ(chamados.size(), 11);
        }
    }
}

// The chosen entities are read in their order and the first without court code stops the run, named
// alone; nothing is written.
TEST_F(Execucao2018Test, TheFirstChosenEntityWithoutCourtCodeStopsTheRun) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'FUNDO', NULL, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', NULL, 2)");
    for (const char *ug : {"2,5", "5,2", "1,5"}) {
        SCOPED_TRACE(ug);
        dialogos->Clear();
        TDMArqs_2018 g(Contexto2018());
        QStringList chamados;
        Escritores(g, chamados);
        EXPECT_FALSE(g.Gera_arquivos("LOA", QLatin1String(ug), Pasta(), "", true, false, std::nullopt));
        const QString entidade = QLatin1String(ug) == u"1,5" ? QStringLiteral("5") : QStringLiteral("2");
        EXPECT_EQ(Textos(), QStringList({"Código do ZUV para a Unidade Gestora não informado!!!. Entidade: " +
                                         entidade + "\rClique no botão Configurações e informe!!!"}));
        EXPECT_TRUE(chamados.isEmpty());
        EXPECT_TRUE(Arquivos().isEmpty());
    }
}

// A run with an error packs, before its error message, only when packing was asked for and the
// program's second argument names the development desk; the earlier archive stays otherwise.
TEST_F(Execucao2018Test, ARunWithErrorsPacksOnlyOnTheDesignDesk) {
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    const QByteArray anterior("an archive of an earlier run");
    struct TCaso {
        const char *argumento;
        bool zipar, compacta;
    };
    const TCaso casos[] = {{"C:\\design\\zuv", true, true},
                           {"design", false, false},
                           {"producao", true, false},
                           {"", true, false}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.argumento) + (c.zipar ? " zip" : ""));
        {
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->Clear();
        TContextoGeracao ctx = Contexto2018();
        ctx.SegundoArgumento = QString::fromLatin1(c.argumento);
        TDMArqs_2018 g(ctx);
        QStringList chamados;
        Escritores(g, chamados, "REC");
        TAguardesVistos aguardes;
        EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", c.zipar, false, std::nullopt));
        // the desk's packing goes without the wait window of a successful run's
        EXPECT_FALSE(aguardes.Textos.contains(QStringLiteral("Aguarde...\rCompactando arquivos")));
        ASSERT_EQ(dialogos->Count(), 1) << Textos().join("\n").toStdString();
        EXPECT_EQ(dialogos->Last().Text, "Arquivos gerados com Erro!!!");
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
        if (c.compacta)
            EXPECT_EQ(EntradasZip(zip).size(), 11);
        else
            EXPECT_EQ(LeArquivo(zip), anterior);
    }
}


// The entry check of the units without court code lists each unit once, whatever the types of the
// entities whose budget rows reach it; two units of the same code and name are two rows.
TEST_F(Execucao2018Test, TheUnitWithoutCourtCodeIsLoggedOncePerUnit) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', 5, 3)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (98, 1, '02', '002', '08', '0200207', 'OBRAS', NULL)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (95, 1, 95, 1, '02', '002', '07', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (96, 1, 96, 5, '02', '002', '07', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (97, 1, 97, 1, '02', '002', '08', 'N')");
    auto g = Novo2018();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
    int linhas = 0;
    for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next()) {
        EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "I.0003");
        ++linhas;
    }
    EXPECT_EQ(linhas, 2);
}

// The entry checks read the whole register: two entities with budget rows and without court code and a
// unit without court code give two I.0001 rows and one I.0003 row, then the warning, and no file is
// written, though the chosen entity has its code.
TEST_F(Execucao2018Test, TheEntryChecksOfTheWholeRegisterStopARunOfAnEntityInOrder) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'FUNDO', NULL, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'CAMARA', NULL, 2)");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (97, 1, '02', '002', '07', '0200207', 'OBRAS', NULL)");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (95, 1, 95, 5, '01', '001', '01', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (96, 1, 96, 6, '01', '001', '01', 'N')");
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
         "VALUES (97, 1, 97, 1, '02', '002', '07', 'N')");
    TDMArqs_2018 g(Contexto2018());
    QStringList chamados;
    Escritores(g, chamados);
    EXPECT_FALSE(g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, false, std::nullopt));
    QStringList linhas;
    for (g.CdsLog->First(); !g.CdsLog->Eof(); g.CdsLog->Next())
        linhas << g.CdsLog->FieldByName("erro").AsString() + u'|' + g.CdsLog->FieldByName("tipo").AsString() +
                      u'|' + g.CdsLog->FieldByName("Arquivo").AsString() + u'|' +
                      g.CdsLog->FieldByName("linha").AsString() + u'|' +
                      g.CdsLog->FieldByName("problema").AsString();
    linhas.sort();
    EXPECT_EQ(linhas,
              QStringList({"I.0001|I||0|Código do ZUV não informado para a Unidade Gestora 5-FUNDO",
                           "I.0001|I||0|Código do ZUV não informado para a Unidade Gestora 6-CAMARA",
                           "I.0003|I||0|Código do ZUV não informado para a Unidade Executora 0200207-OBRAS"}));
    EXPECT_EQ(Textos(), QStringList({"Existem inconsistências a serem corrigidas!!!"}));
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(u' ').toStdString();
}

// A run whose files logged warnings only ends as a run without errors and packs its files.
TEST_F(Execucao2018Test, ARunWithWarningsOnlyEndsWithSuccessAndPacks) {
    TDMArqs_2018 g(Contexto2018());
    QStringList chamados;
    Escritores(g, chamados, "REC", "A");
    EXPECT_TRUE(g.Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    EXPECT_EQ(g.GetQuantidadeErros(), 0);
    EXPECT_EQ(EntradasZip(Pasta() + "ZUVGO_LOA_1_00.zip").size(), 11);
}

// The entry check of the units without court code lists each distinct unit once: a unit reached by the
// budget rows of entities of two types is one row, two units of the same code and name are two rows.
TEST_F(Execucao2018Test, TheUnitsCheckListsEachDistinctUnitOnce) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', 5, 3)");
    const QString unidade =
        QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, "
                       "CODLO, NOME, CODAUDESP) VALUES (%1, 1, '02', '002', '%2', '0200207', "
                       "'OBRAS', NULL)");
    const QString orcamento =
        QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, PODER, ORGAO, "
                       "UNIDADE, EXTRA) VALUES (%1, 1, %1, %2, '02', '002', '%3', 'N')");
    const struct {
        const char *nome;
        QStringList sql;
        int linhas;
    } casos[] = {
        {"uma unidade, entidades de dois tipos",
         {unidade.arg(97).arg(QLatin1String("07")), orcamento.arg(95).arg(1).arg(QLatin1String("07")),
          orcamento.arg(96).arg(5).arg(QLatin1String("07"))},
         1},
        {"duas unidades do mesmo código e nome, uma entidade",
         {unidade.arg(97).arg(QLatin1String("07")), unidade.arg(98).arg(QLatin1String("08")),
          orcamento.arg(95).arg(1).arg(QLatin1String("07")),
          orcamento.arg(96).arg(1).arg(QLatin1String("08"))},
         2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM DESDIS WHERE PK_DESDIS >= 95");
        Exec("DELETE FROM TABUNIDADE WHERE PK_TABUNIDADE >= 97");
        for (const QString &s : c.sql)
            Exec(s);
        auto g = Novo2018();
        QStringList chamados;
        Escritores(*g, chamados);
        EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt));
        EXPECT_TRUE(chamados.isEmpty());
        QStringList problemas;
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
            problemas << g->CdsLog->FieldByName("erro").AsString() + u'|' +
                             g->CdsLog->FieldByName("problema").AsString();
        EXPECT_EQ(problemas, QStringList(c.linhas, QStringLiteral("I.0003|Código do ZUV não informado para a "
                                                                  "Unidade Executora 0200207-OBRAS")));
    }
}

// The same check reads the plan actions of PPA_ACOES by power, organ and unit: a unit without code that
// only an action uses is listed; an action whose unit key names that unit but whose power, organ and
// unit are those of a unit with its code lists nothing.
TEST_F(Execucao2018Test, TheUnitsCheckReadsThePlanActionsByPowerOrganAndUnit) {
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
        auto g = Novo2018();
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
TEST_F(Execucao2018Test, TheRunReadsNeitherTheFileListNorTheFlagToLeaveTheAccountingOut) {
    {
        TDMArqs_2018 g(Contexto2018());
        QStringList chamados;
        Escritores(g, chamados);
        g.Gera_arquivos("LOA", "1", Pasta(), "", false, false,
                        QStringList({"REC - RECEITAS", "IDE - IDENTIFICACAO"}));
        EXPECT_EQ(chamados, QStringList({"IDE", "ORGAO", "UOC", "ISI", "LPP", "PRO", "AMP", "LDO", "LOC",
                                         "REC", "DSP"}));
        EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
    }
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 9101, 1, 5, "
         "'2018-03-31', NULL)");
    dialogos->Clear();
    TDMArqs_2018 g(Contexto2018());
    QStringList chamados;
    Escritores(g, chamados);
    g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, true, std::nullopt);
    EXPECT_EQ(Textos(),
              QStringList({"É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão "
                           "\"Acerto Seq.Contábil\" e efetue!!!"}));
    EXPECT_TRUE(chamados.isEmpty());
}

// Any revenue deduction without court code (null, or beginning with a blank) gives the one log row of the
// deductions' check and stops the run before any file; a code with blanks after it passes.
TEST_F(Execucao2018Test, ARevenueDeductionWithoutCourtCodeStopsTheRunWithOneRow) {
    const struct {
        const char *nome, *codigo;
        bool para;
    } casos[] = {{"nulo", nullptr, true},
                 {"começa com branco", "' 9171.00.0.0'", true},
                 {"branco depois", "'9171.00.0.0 '", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM RECORC_DEDUCOES");
        for (int ficha : {1, 2})
            Exec(QStringLiteral("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) "
                                "VALUES (1, %1, '1', '2', %2)")
                     .arg(ficha)
                     .arg(QLatin1String(c.codigo ? c.codigo : "NULL")));
        dialogos->Clear();
        auto g = Novo2018();
        QStringList chamados;
        Escritores(*g, chamados);
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, std::nullopt);
        QStringList linhas;
        for (g->CdsLog->First(); !g->CdsLog->Eof(); g->CdsLog->Next())
            linhas << g->CdsLog->FieldByName("erro").AsString() + u'|' +
                          g->CdsLog->FieldByName("descricao").AsString() + u'|' +
                          g->CdsLog->FieldByName("tipo").AsString() + u'|' +
                          g->CdsLog->FieldByName("problema").AsString();
        if (c.para) {
            EXPECT_EQ(linhas,
                      QStringList({"I.0004|Deduções do Fundeb|I|Existem Códigos de Receita do Fundeb a "
                                   "Correlacionar"}));
            EXPECT_EQ(Textos(), QStringList({"Existem inconsistências a serem corrigidas!!!"}));
        } else {
            EXPECT_TRUE(linhas.isEmpty()) << linhas.join(u'\n').toStdString();
        }
        EXPECT_EQ(chamados.isEmpty(), c.para);
    }
}

} // namespace
