// The 2022 run: the revenue-deduction check I.0004 in place of their completion, the balance PFR of a
// run without file list, and the balance archive of a run without month.
#include "generation/year2022/Fixture2022.h"

#include <QDir>
#include <QFile>

namespace {

TEST(Perfil2022Execucao, ChecksTheDeductionsInsteadOfCompletingThem) {
    const TPerfilGeracao p = TDmArqs_2022::Perfil2022();
    EXPECT_TRUE(p.VerificaDeducoesFundeb);
    EXPECT_FALSE(p.CorrigeDeducoesFundeb);
    const TPerfilGeracao q = TDmArqs_2023::Perfil2023();
    EXPECT_FALSE(q.VerificaDeducoesFundeb);
    EXPECT_TRUE(q.CorrigeDeducoesFundeb);
}

class Execucao2022Test : public Teste2022Base {
protected:
    // The deductions as a text "FICHA|CODRE|COD_TCE|NOMRE_TCE" per row, in key order.
    QStringList Deducoes() {
        QStringList out;
        conn->ForEachRow(
            "SELECT FICHA, CODRE, COD_TCE, NOMRE_TCE FROM RECORC_DEDUCOES ORDER BY FICHA", {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                QStringList l;
                for (const QVariant &v : r)
                    l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                out << l.join(u'|');
            });
        return out;
    }
    void Deducao(int ficha, const QVariant &codTce) {
        Insere("RECORC_DEDUCOES", {{"DB", 1},
                                   {"FICHA", ficha},
                                   {"CODRE", "11125001"},
                                   {"CODRE_REF", "1112500100"},
                                   {"COD_TCE", codTce},
                                   {"NOMRE_TCE", QVariant(QMetaType(QMetaType::QString))}});
    }
    // Test writers over every balance file: each writes a one-line file "<code>.txt"; `chamados`
    // gathers the writers called, the PFR of a run without list as "PFR sem lista".
    void EscritoresBalanco(TDmArqs_2022 &g, QStringList &chamados) {
        TDmArqs_2022 *p = &g;
        auto escreve = [p, &chamados](const QString &codigo, const QString &nome) {
            chamados << nome;
            p->AbreArquivo(codigo + QStringLiteral(".txt"));
            p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("N", QString::number(p->Seq), 6));
            p->FechaArquivo(0);
        };
        for (const QString &c : g.Perfil().OrdemSemLista(TiposGeracao::Balanco))
            g.RegistraEscritor(TiposGeracao::Balanco, c, [escreve, c](const QString &) { escreve(c, c); });
        g.RegistraEscritorSemLista(TiposGeracao::Balanco, "PFR",
                                   [escreve](const QString &) { escreve("PFR", "PFR sem lista"); });
    }
};

TEST_F(Execucao2022Test, ADeductionWithoutCourtCodeStopsTheRunWithOneRowAndChangesNothing) {
    Deducao(1, "91112.50.0.1");
    Deducao(2, QVariant(QMetaType(QMetaType::QString)));
    Deducao(3, "  ");
    const QStringList antes = Deducoes();
    auto g = Novo2022();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));
    ASSERT_EQ(g->CdsLog->RecordCount(), 1) << "one row however many deductions lack their code";
    g->CdsLog->First();
    EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString(), "I.0004");
    EXPECT_EQ(g->CdsLog->FieldByName("descricao").AsString(), "Deduções do Fundeb");
    EXPECT_EQ(g->CdsLog->FieldByName("tipo").AsString(), "I");
    EXPECT_EQ(g->CdsLog->FieldByName("Arquivo").AsString(), "");
    EXPECT_EQ(g->CdsLog->FieldByName("linha").AsInteger(), 0);
    EXPECT_EQ(g->CdsLog->FieldByName("problema").AsString(),
              "Existem Códigos de Receita do Fundeb a Correlacionar");
    EXPECT_EQ(g->CdsLog->FieldByName("solucao").AsString(), "Clique no botão Configurações e informe");
    EXPECT_EQ(Textos(),
              QStringList({"Existem inconsistências a serem corrigidas! Verifique na aba LOG de erros!"}));
    EXPECT_TRUE(progresso.Chamadas.contains("MostrarLogErros"));
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Deducoes(), antes);

    // The same rows under 2023 are completed and the run goes on.
    auto g23 = Novo2023Em2022();
    dialogos->Clear();
    g23->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"}));
    EXPECT_NE(Deducoes(), antes);
    EXPECT_TRUE(QFile::exists(Pasta() + "IDE.TXT"));
}

// A court code that is null, empty, blank or begins with a blank is a code still to be correlated: the
// deduction alone stops the run with the one row.
TEST_F(Execucao2022Test, ANullEmptyOrBlankLedCourtCodeIsStillToBeCorrelated) {
    const QVariant casos[] = {QVariant(QMetaType(QMetaType::QString)), QString(""), QString("   "),
                              QString(" 91112.50.0.1")};
    for (const QVariant &codigo : casos) {
        SCOPED_TRACE(codigo.isNull() ? std::string("<null>") : codigo.toString().toStdString());
        Exec("DELETE FROM RECORC_DEDUCOES");
        Deducao(1, codigo);
        dialogos->Clear();
        auto g = Novo2022();
        EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
        EXPECT_EQ(Log(*g).filter("I.0004").size(), 1) << Log(*g).join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(Pasta() + "IDE.TXT"));
    }
}

TEST_F(Execucao2022Test, DeductionsWithTheirCodesLetTheRunGoOn) {
    Deducao(1, "91112.50.0.1");
    auto g = Novo2022();
    EXPECT_TRUE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_TRUE(Log(*g).filter("I.0004").isEmpty()) << Log(*g).join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(Pasta() + "IDE.TXT"));
}

TEST_F(Execucao2022Test, ABalanceWithoutListTakesItsOwnPFRWriterAndUnderADebuggerMayLeaveItOut) {
    struct TCaso {
        const char *nome;
        bool depuracao;
        int resposta; // answer to the PFR question, when it is asked
        bool pergunta;
        const char *pfr; // the PFR writer called, or none
    };
    const TCaso casos[] = {{"sem depurador", false, mrYes, false, "PFR sem lista"},
                           {"depurador, Não", true, mrNo, true, nullptr},
                           {"depurador, Sim", true, mrYes, true, "PFR sem lista"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->Clear();
        QFile::remove(Pasta() + "PFR.txt");
        TContextoGeracao ctx = Contexto2022();
        ctx.EmDepuracao = c.depuracao;
        TDmArqs_2022 g(ctx);
        QStringList chamados;
        EscritoresBalanco(g, chamados);
        dialogos->QueueAnswer(c.resposta);
        EXPECT_TRUE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false, std::nullopt));
        QStringList esperados = g.Perfil().OrdemSemLista(TiposGeracao::Balanco);
        const int i = int(esperados.indexOf("PFR"));
        if (c.pfr)
            esperados[i] = QLatin1String(c.pfr);
        else
            esperados.removeAt(i);
        EXPECT_EQ(chamados, esperados);
        EXPECT_EQ(QFile::exists(Pasta() + "PFR.txt"), c.pfr != nullptr);
        EXPECT_EQ(dialogos->Count() > 0 && dialogos->Registros().first().Text == "Deseja gerar o PFR?",
                  c.pergunta);
    }
}

TEST_F(Execucao2022Test, ABalanceListWithPFRCallsTheListWriterAndAsksNothing) {
    TContextoGeracao ctx = Contexto2022();
    ctx.EmDepuracao = true;
    TDmArqs_2022 g(ctx);
    QStringList chamados;
    EscritoresBalanco(g, chamados);
    EXPECT_TRUE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "", false, false,
                                QStringList({"PFR - ARQUIVO", "BAC - ARQUIVO"})));
    EXPECT_EQ(chamados, QStringList({"PFR", "BAC"}));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
}

TEST_F(Execucao2022Test, ABalanceWithoutMonthPacksIntoTheArchiveWithAnEmptyMonth) {
    TDmArqs_2022 g(Contexto2022());
    QStringList chamados;
    EscritoresBalanco(g, chamados);
    EXPECT_TRUE(g.Gera_arquivos("BALANÇO", "1", Pasta(), "", true, false,
                                QStringList({"IDE - ARQUIVO", "PFR - ARQUIVO"})));
    const auto entradas = EntradasZip(Pasta() + QStringLiteral("ZUVGO_BALANÇO_1_.zip"));
    EXPECT_EQ(entradas.keys(), QStringList({"IDE.txt", "PFR.txt"}));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
}

// Errors in the files: the packing question is asked whether or not packing was asked for; a Yes packs
// only when it was, and an earlier archive of the same name is otherwise left as it is.
TEST_F(Execucao2022Test, ARunWithErrorsAsksAboutPackingAndAYesPacksOnlyWhenPackingWasAsked) {
    struct TCaso {
        const char *nome;
        bool zipar;
        int resposta;
        bool compacta;
    };
    const TCaso casos[] = {{"sem compactar, Sim", false, mrYes, false},
                           {"compactar, Não", true, mrNo, false},
                           {"compactar, Sim", true, mrYes, true}};
    const QString zip = Pasta() + QStringLiteral("ZUVGO_LOA_1_00.zip");
    const QByteArray anterior("an archive of an earlier run");
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->Clear();
        {
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->QueueAnswer(c.resposta);
        auto g = Novo2022();
        g->Gera_arquivos("LOA", "1", Pasta(), "", c.zipar, false, std::nullopt);
        ASSERT_GT(g->GetQuantidadeErros(), 0);
        ASSERT_EQ(dialogos->Count(), 1);
        const auto m = dialogos->Last();
        EXPECT_EQ(m.Text, "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
        EXPECT_EQ(m.Kind, TMsgDlgType::mtError);
        EXPECT_EQ(m.Buttons, mbYesNo);
        EXPECT_EQ(m.DefaultButton, mbYes);
        if (c.compacta)
            EXPECT_TRUE(EntradasZip(zip).contains("AMP2022.txt"));
        else
            EXPECT_EQ(LeArquivo(zip), anterior);
    }
}

// A unit without court code (09009) that the budget lines of two entities of different types use, and no
// plan action: the entry check lists it once for every type of the entities whose lines reach it (distinct
// unit code, name and entity type), so it is reported twice, with the same text.
TEST_F(Execucao2022Test, AUnitWithoutCourtCodeIsReportedOnceForEachTypeOfTheEntitiesUsingIt) {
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
    auto g = Novo2022();
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList({"IDE - ARQUIVO"})));
    EXPECT_EQ(Log(*g, true).filter("I.0003"), QStringList({linha, linha}));
}

} // namespace
