// The 2023 run: its stops and their messages, the end of a run with errors with and without packing,
// and a planning run whose file list is empty.
#include "generation/year2023/Fixture2023.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

TEST(Perfil2023, IsThe2024ProfileUnderItsYearWithTheSessionContextsLeftAlone) {
    const TPerfilGeracao p = TDmArqs_2023::Perfil2023();
    const TPerfilGeracao q = TDmArqs_2024::Perfil2024();
    EXPECT_EQ(p.Exercicio, 2023);
    EXPECT_FALSE(p.ContextoNasCorrecoes);
    EXPECT_TRUE(q.ContextoNasCorrecoes);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        EXPECT_EQ(p.OrdemSemLista(tipo), q.OrdemSemLista(tipo)) << tipo.toStdString();
    EXPECT_EQ(p.PerguntaCompactarSoComPedido, q.PerguntaCompactarSoComPedido);
    EXPECT_EQ(p.AcoesPlanoAnteriores, q.AcoesPlanoAnteriores);
    EXPECT_EQ(p.FolhaRelidaPorArquivo, q.FolhaRelidaPorArquivo);
}

class Execucao2023Test : public Teste2023Base {
protected:
    QString Zip() const { return Pasta() + QStringLiteral("ZUVGO_LOA_1_00.zip"); }
};

// An empty database writes planning files with errors (no plan law, no guidelines law ...).
TEST_F(Execucao2023Test, ARunWithErrorsAsksAboutPackingOnlyWhenPackingWasAsked) {
    struct TCaso {
        const char *nome;
        bool zipar;
        int resposta; // answer to the question, when one is asked
        bool pergunta, compacta;
    };
    const TCaso casos[] = {{"sem compactar", false, mrYes, false, false},
                           {"compactar, Não", true, mrNo, true, false},
                           {"compactar, Sim", true, mrYes, true, true}};
    const QByteArray anterior("an archive of an earlier run");
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->Clear();
        {
            QFile f(Zip());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->QueueAnswer(c.resposta);
        auto g = Novo2023();
        g->Gera_arquivos("LOA", "1", Pasta(), "", c.zipar, false, std::nullopt);
        ASSERT_GT(g->GetQuantidadeErros(), 0);
        if (c.pergunta) {
            ASSERT_EQ(dialogos->Count(), 1);
            const auto m = dialogos->Last();
            EXPECT_EQ(m.Text, "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
            EXPECT_EQ(m.Kind, TMsgDlgType::mtError);
            EXPECT_EQ(m.Buttons, mbYesNo);
            EXPECT_EQ(m.DefaultButton, mbYes);
        } else {
            EXPECT_EQ(dialogos->Count(), 0);
        }
        if (c.compacta) {
            const auto entradas = EntradasZip(Zip());
            EXPECT_EQ(entradas.size(), 14);
            EXPECT_TRUE(entradas.contains("AMP2023.txt"));
            EXPECT_TRUE(entradas.contains("LOA520823.doc"));
        } else {
            EXPECT_EQ(LeArquivo(Zip()), anterior);
        }
    }
}

TEST_F(Execucao2023Test, StopsWithTheirMessagesBeforeAnyFile) {
    // entity 5 has no court code, 6 no type, 7 both; none has budget rows, so the entry checks pass
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 5, 'CAMARA', NULL, 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 6, 'INSTITUTO', 6, NULL)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 7, 'FUNDO', 7, 5)");
    struct TCaso {
        const char *nome, *tipo, *ug, *sql;
        QString mensagem;
    };
    const TCaso casos[] = {
        {"inconsistência de outra entidade", "LOA", "1",
         "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA) VALUES (9, 1, 9, 5, 'N')",
         "Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!"},
        {"entidade sem código", "MENSAL", "1, 5", nullptr,
         "Código do ZUV para a Unidade Gestora não informado!!!\rClique no botão Configurações e informe "
         "para "
         "as seguintes entidades: \r\n\r\n5"},
        {"primeira de duas entidades sem tipo", "FOLHA", "6, 7", nullptr,
         "Tipo da Unidade Gestora não informado!!!\rClique no botão Configurações e informe!!!"},
        {"município", "LOA", "1", "UPDATE CADCLI SET COD_MUNIC = ''",
         "Código do Município não informado!!!\rClique no botão Configurações e informe!!!"},
        {"sequencial contábil", "MENSAL", "1",
         "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 2, 1, 2, "
         "'2023-03-10', NULL)",
         "É necessário efetuar o acerto do sequencial contábil!!!\rClique no Botão \"Acerto Seq.Contábil\" e "
         "efetue!!!"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        // each case on the database as the fixture left it
        Exec("DELETE FROM DESDIS WHERE EMPRESA = 5");
        Exec("DELETE FROM CONDIA_TCE WHERE PK_CONDIA_TCE = 2");
        Exec("UPDATE CADCLI SET COD_MUNIC = '5208'");
        if (c.sql)
            Exec(QLatin1String(c.sql));
        dialogos->Clear();
        auto g = Novo2023();
        EXPECT_FALSE(g->Gera_arquivos(QLatin1String(c.tipo), QLatin1String(c.ug), Pasta(), "03 - MARÇO", true,
                                      false, std::nullopt));
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text, c.mensagem);
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
        EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(Execucao2023Test, AnEmptyPlanningListWritesNothingAndSaysSoAsTheOtherTypes) {
    auto g = Novo2023();
    ASSERT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList()));
    // not even the three law documents: they go with the files of the plan
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(Textos(), QStringList({QStringLiteral("Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado para este tipo de geração.\r\nO "
                                   "arquivo compactado anterior foi mantido.")}));
}

// A unit without court code (09009) that the budget lines of two entities of different types use, and no
// plan action: the entry check lists it once for every type of the entities whose lines reach it (distinct
// unit code, name and entity type), so it is reported twice, with the same text.
TEST_F(Execucao2023Test, AUnitWithoutCourtCodeIsReportedOnceForEachTypeOfTheEntitiesUsingIt) {
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
         "VALUES (1, 9, '09', '009', '09', '09009', 'UNIDADE SEM CODIGO')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 2, 5)");
    for (const int empresa : {1, 2})
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                            "VALUES (1, %1, %1, %2, 'N', '09', '009', '09')")
                 .arg(90 + empresa)
                 .arg(empresa));
    const QString linha = QStringLiteral("I.0003|I||0|Código do ZUV não informado para a Unidade Executora "
                                         "09009-UNIDADE SEM CODIGO|Clique no botão Configurações e informe");
    auto g = Novo2023();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_EQ(Log(*g, true).filter("I.0003"), QStringList({linha, linha}));
}

// The whole monthly run of March, packed, under the 2023 and the 2024 generators on one database: the
// same boxes with the same texts in the same order, the same files in the same order and one archive of
// the same name holding the same files.
TEST_F(Execucao2023Test, AMonthlyRunTellsAndNamesAsThe2024One) {
    struct TExecucao {
        QStringList caixas, arquivos, pacotes, entradas;
    };
    auto executa = [&](bool de2023) {
        for (const QString &f : QDir(Pasta()).entryList(QDir::Files))
            QFile::remove(Pasta() + f);
        dialogos->Clear();
        std::unique_ptr<TDmArqs_2026> g;
        if (de2023)
            g = Novo2023();
        else
            g = Novo2024();
        g->Gera_arquivos("MENSAL", "1", Pasta(), QStringLiteral("03 - MARÇO"), true, false, std::nullopt);
        TExecucao e;
        for (const auto &r : dialogos->Registros())
            e.caixas << QString::number(int(r.Kind)) + u'|' + r.Title + u'|' + r.Text;
        for (const QString &a : g->ListaArq)
            e.arquivos << QFileInfo(a).fileName();
        e.pacotes = QDir(Pasta()).entryList({QStringLiteral("*.zip")}, QDir::Files);
        for (const QString &z : e.pacotes)
            e.entradas << EntradasZip(Pasta() + z).keys();
        return e;
    };
    const TExecucao de2023 = executa(true), de2024 = executa(false);
    EXPECT_FALSE(de2023.caixas.isEmpty());
    EXPECT_EQ(de2023.caixas, de2024.caixas);
    EXPECT_TRUE(de2023.arquivos.contains(QStringLiteral("CTB0323.txt")));
    EXPECT_EQ(de2023.arquivos, de2024.arquivos);
    ASSERT_EQ(de2023.pacotes.size(), 1);
    EXPECT_EQ(de2023.pacotes, de2024.pacotes);
    EXPECT_EQ(de2023.entradas, de2024.entradas);
}

} // namespace
