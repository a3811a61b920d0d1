// The generation log: counters, file statuses, the error-count label, the end question and the report.
#include "generation/support/GeracaoFixture.h"

#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

class LogTest : public GeracaoTest {
protected:
    // A writer that logs the given kinds ("E", "A") before its only record.
    void RegistraComAchados(TDmArqsBase &g, const QString &codigo, const QStringList &tipos) {
        TDmArqsBase *p = &g;
        g.RegistraEscritor("LOA", codigo, [p, codigo, tipos](const QString &) {
            p->AbreArquivo(codigo + ".txt");
            int n = 0;
            for (const QString &t : tipos)
                p->GravaLog(QStringLiteral("L.%1").arg(++n, 4, 10, QChar('0')), "Achado " + t, t, p->Arq,
                            "Problema " + t, "Solução " + t, p->Seq);
            p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("N", QString::number(p->Seq), 6));
            p->FechaArquivo(0);
        });
    }
    QStringList Concluidos() const {
        QStringList out;
        for (const QString &c : progresso.Chamadas)
            if (c.startsWith("ConcluirArquivo") || c.startsWith("AtualizarErros"))
                out << c;
        return out;
    }
};

TEST_F(LogTest, ErrorsWinOverWarningsAndTheLabelCountsTheRun) {
    auto g = NovoGerador();
    RegistraComAchados(*g, "LPP", {"E", "E", "E"});
    RegistraComAchados(*g, "PRO", {"E", "A"});
    RegistraComAchados(*g, "AMP", {"A", "A"});
    dialogos->QueueAnswer(mrNo);
    g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, QStringList{"LPP - X", "PRO - X", "AMP - X"});

    EXPECT_EQ(Concluidos().mid(0, 7),
              QStringList({"AtualizarErros(1 Erro Encontrado.)", "AtualizarErros(2 Erros Encontrados.)",
                           "AtualizarErros(3 Erros Encontrados.)", "ConcluirArquivo(1|0,010 Kb|3 ERROS!|0)",
                           "AtualizarErros(4 Erros Encontrados.)", "ConcluirArquivo(1|0,010 Kb|1 ERROS!|0)",
                           "ConcluirArquivo(1|0,010 Kb|COM ADVERTÊNCIA!|4)"}));
    EXPECT_EQ(g->GetQuantidadeErros(), 4);
    EXPECT_EQ(g->CdsLog->RecordCount(), 7);
    // The line of a row is the sequence number when it was logged.
    g->CdsLog->First();
    EXPECT_EQ(g->CdsLog->FieldByName("linha").AsInteger(), 1);
    EXPECT_EQ(g->CdsLog->FieldByName("Arquivo").AsString(), "LPP.txt");
    // With errors the run asks whether to pack anyway; No leaves no archive even though it was asked for.
    ASSERT_EQ(dialogos->Count(), 1);
    const auto pergunta = dialogos->Last();
    EXPECT_EQ(pergunta.Buttons, mbYesNo);
    EXPECT_EQ(pergunta.DefaultButton, mbYes);
    EXPECT_EQ(pergunta.Text, "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
    EXPECT_EQ(pergunta.Kind, TMsgDlgType::mtError);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "ZUVGO_LOA_1_00.zip"));
}

TEST_F(LogTest, WarningsOnlyEndWithSuccessAndNoQuestion) {
    auto g = NovoGerador();
    RegistraComAchados(*g, "LPP", {"A"});
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"LPP - X"});
    EXPECT_EQ(g->GetQuantidadeErros(), 0);
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
}

TEST_F(LogTest, ErrorsAndYesPackEveryFileEvenWithoutTheArchiveAsked) {
    auto g = NovoGerador();
    RegistraComAchados(*g, "LPP", {"E"});
    g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"LPP - X"});
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "ZUVGO_LOA_1_00.zip"));
    EXPECT_EQ(g->NomeZip, "ZUVGO_LOA_1_00.zip");
}

// A run whose errors came with no file written: Yes to the question packs nothing, the earlier archive
// stays byte for byte and the run says no file was written.
TEST_F(LogTest, ErrorsWithoutAFileAndYesLeaveTheEarlierArchive) {
    const QString zip = Pasta() + "ZUVGO_MENSAL_1_03.zip";
    {
        QFile f(zip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    g->RegistraEscritor("MENSAL", "EMP", [p](const QString &) {
        p->GravaLog("L.0001", "Achado E", "E", QString(), "Problema E", "Solução E", 0);
    });
    dialogos->QueueAnswer(mrYes);
    g->Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", true, false, QStringList{"EMP - X"});
    EXPECT_TRUE(g->ListaArq.isEmpty());
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("anterior"));
    ASSERT_FALSE(dialogos->Registros().isEmpty());
    EXPECT_EQ(dialogos->Last().Text, "Nenhum arquivo foi gerado!!!\r\nNenhum dos arquivos escolhidos é gerado "
                                     "para este tipo de geração.\r\nO arquivo compactado anterior foi mantido.");
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
}

// A run with errors asks its question whatever the program's second argument: on the development desk
// ("design") and with the archive asked for, No still leaves the earlier archive as it was and Yes packs
// the run's files.
TEST_F(LogTest, OnTheDesignDeskARunWithErrorsPacksOnlyOnYesToItsQuestion) {
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    const QByteArray anterior("an archive of an earlier run");
    for (const auto &[resposta, compacta] : {std::pair{mrNo, false}, std::pair{mrYes, true}}) {
        SCOPED_TRACE(compacta ? "yes" : "no");
        {
            QFile f(zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(anterior);
        }
        dialogos->Clear();
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.NomeFornecedor = QStringLiteral("Fornecedor de Teste Ltda");
        ctx.SegundoArgumento = QStringLiteral("C:\\design\\zuv");
        TDmArqsBase g(TPerfilGeracao::Padrao2026(), ctx);
        RegistraComAchados(g, "LPP", {"E"});
        dialogos->QueueAnswer(resposta);
        g.Gera_arquivos("LOA", "1", Pasta(), "", true, false, QStringList{"LPP - X"});
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Text, "Arquivos gerados com Erro!!!\r\nDeseja compactar os arquivos mesmo assim?");
        if (compacta)
            EXPECT_TRUE(EntradasZip(zip).contains(QStringLiteral("LPP.txt")));
        else
            EXPECT_EQ(LeArquivo(zip), anterior);
    }
}

// A file's status tells only what was logged while it was open: a warning of a file that never closed
// (its run cancelled or failed) or one logged between files marks no later file, in the same run or in
// the next run of the same generator.
TEST_F(LogTest, AWarningOfAnUnclosedFileOrBetweenFilesMarksNoLaterFile) {
    enum class Fim { Cancelado, Falhou, SemArquivo };
    const struct {
        const char *nome;
        Fim fim;
    } casos[] = {{"run cancelled after the warning", Fim::Cancelado},
                 {"writer failed after the warning", Fim::Falhou},
                 {"warning before a writer's file", Fim::SemArquivo}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        progresso.Chamadas.clear();
        auto g = NovoGerador();
        TDmArqsBase *p = g.get();
        g->RegistraEscritor("LOA", "LPP", [p, &caso](const QString &) {
            if (caso.fim == Fim::SemArquivo) {
                // a precondition the writer checks before its file: it writes none
                p->GravaLog("L.0001", "Aviso", "A", QString(), "Problema", "Solução", 0);
                return;
            }
            p->AbreArquivo("LPP.txt");
            p->GravaLog("L.0001", "Aviso", "A", p->Arq, "Problema", "Solução", p->Seq);
            if (caso.fim == Fim::Cancelado) {
                p->Cancelar();
                p->GravaLinha(p->FormataCampo("N", "10", 2));
            }
            throw EZuvError("falhou");
        });
        RegistraComAchados(*g, "PRO", {});
        const QStringList lista = {"LPP - X", "PRO - X"};
        if (caso.fim == Fim::Falhou)
            EXPECT_THROW(g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, lista), EZuvError);
        else
            g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, lista);
        // a second run of the same generator, the clean file alone
        g->Gera_arquivos("LOA", "1", Pasta(), "", false, false, QStringList{"PRO - X"});

        // PRO's rows (the planning's empty documents come after it)
        QStringList pro;
        for (const QString &c : Concluidos())
            if (!c.contains("0,000 Kb"))
                pro << c;
        const QStringList esperados(caso.fim == Fim::SemArquivo ? 2 : 1, "ConcluirArquivo(1|0,010 Kb||1)");
        EXPECT_EQ(pro, esperados);
    }
}

TEST_F(LogTest, LongTextsAreCutToTheirFieldSizes) {
    auto g = NovoGerador();
    g->GravaLog(QString(25, 'C'), QString(250, 'd'), "EX", QString(40, 'a'), QString(5000, 'p'), "s", 3);
    g->CdsLog->First();
    EXPECT_EQ(g->CdsLog->FieldByName("erro").AsString().size(), 20);
    EXPECT_EQ(g->CdsLog->FieldByName("descricao").AsString(), QString(200, 'd'));
    EXPECT_EQ(g->CdsLog->FieldByName("tipo").AsString(), "E");
    EXPECT_EQ(g->CdsLog->FieldByName("Arquivo").AsString().size(), 30);
    EXPECT_EQ(g->CdsLog->FieldByName("problema").AsString().size(), 5000);
    EXPECT_EQ(g->GetQuantidadeErros(), 1) << "any kind but \"A\" counts as an error";
}

TEST_F(LogTest, TheErrorReportExportsTheHeaderEntityMonthAndEachRow) {
    auto g = NovoGerador();
    g->GravaLog("M.EMP.0001", "Credor sem CPF", "E", "EMP0326.txt", "Credor 12 do empenho 345",
                "Informe o CPF do credor", 4);
    g->GravaLog("M.EMP.0002", "Empenho sem contrato", "A", "EMP0326.txt", "Empenho 346 da entidade 1",
                "Vincule o contrato", 5);
    g->GravaLog("M.OPS.0001", "Ordem sem conta", "E", "OPS0326.txt", "Ordem 77 sem conta",
                "Informe a conta bancária", 9);
    const QString pdf = Pasta() + "erros.pdf";
    g->MontaRelatorioErros("0001-PREFEITURA MUNICIPAL", "03 - MARÇO")->ExportPdf(pdf);

    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &esperado :
         {QStringLiteral("RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS"), QStringLiteral("Entidade:"),
          QStringLiteral("0001-PREFEITURA MUNICIPAL"), QStringLiteral("Mes:"), QStringLiteral("03 - MARÇO"),
          QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Solução"),
          QStringLiteral("M.EMP.0001"), QStringLiteral("Credor sem CPF"),
          QStringLiteral("Informe o CPF do credor"), QStringLiteral("M.EMP.0002"),
          QStringLiteral("Vincule o contrato"), QStringLiteral("M.OPS.0001"),
          QStringLiteral("Informe a conta bancária"), QStringLiteral("Fornecedor de Teste Ltda")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // Kind, file, line and problem are not printed: the problem has no column of its own.
    for (const char *ausente : {"OPS0326.txt", "EMP0326.txt", "Problema", "Credor 12 do empenho 345",
                                "Empenho 346 da entidade 1", "Ordem 77 sem conta"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(ausente))) << ausente;
}

TEST_F(LogTest, TheErrorReportsRulesFollowEachRowsWrappedTextAndNeverCrossIt) {
    auto g = NovoGerador();
    // Rows of one, a few and many lines in the description and the solution, enough for pages.
    const QString palavras = QStringLiteral("conta bancaria do credor sem agencia informada no cadastro ");
    for (int i = 0; i < 40; ++i)
        g->GravaLog(QStringLiteral("M.OPS.%1").arg(i + 1, 4, 10, QChar('0')),
                    palavras.repeated(i % 4).left(200) + QStringLiteral("fim %1").arg(i + 1), "E",
                    "OPS0326.txt", QStringLiteral("problema %1").arg(i + 1),
                    palavras.repeated((i * 3) % 7) + QStringLiteral("solucao %1").arg(i + 1), i);
    const TReportDocument doc = g->MontaRelatorioErros("0001-PREFEITURA MUNICIPAL", "03 - MARÇO")->Prepare();
    ASSERT_GT(doc.PageCount(), 1);
    const double eps = 0.01;
    int linhas = 0;
    for (const TReportPage &pagina : doc.Pages) {
        std::vector<QRectF> textos, horizontais, verticais;
        for (const TReportDrawItem &it : pagina.Items) {
            if (it.ItemKind == TReportDrawItem::TextItem)
                textos.push_back(it.Rect);
            else if (it.ItemKind == TReportDrawItem::LineItem)
                (std::abs(it.Rect.height()) < eps ? horizontais : verticais).push_back(it.Rect.normalized());
        }
        // No rule runs through a text.
        for (const QRectF &t : textos) {
            for (const QRectF &h : horizontais)
                EXPECT_FALSE(h.top() > t.top() + eps && h.top() < t.bottom() - eps && h.left() < t.right() &&
                             h.right() > t.left())
                    << "horizontal rule at " << h.top() << " through text " << t.top() << "-" << t.bottom();
            for (const QRectF &v : verticais)
                EXPECT_FALSE(v.left() > t.left() + eps && v.left() < t.right() - eps &&
                             v.top() < t.bottom() && v.bottom() > t.top())
                    << "vertical rule at " << v.left() << " through text " << t.left() << "-" << t.right();
        }
        // Each row is closed: rules on both sides of each of its texts, down to its bottom, and a rule below.
        auto coberta = [&](const QRectF &t, bool aEsquerda) {
            for (const QRectF &v : verticais)
                if ((aEsquerda ? v.left() <= t.left() + eps : v.left() >= t.right() - eps) &&
                    v.top() <= t.top() + eps && v.bottom() >= t.bottom() - eps)
                    return true;
            return false;
        };
        for (const TReportBandRecord &b : pagina.Bands) {
            if (b.Kind != TBandKind::Detail)
                continue;
            ++linhas;
            const double fim = b.Top + b.Height;
            EXPECT_TRUE(std::any_of(horizontais.begin(), horizontais.end(),
                                    [&](const QRectF &h) { return std::abs(h.top() - fim) < eps; }))
                << "no rule at the bottom of the row at " << b.Top;
            for (const QRectF &t : textos) {
                if (t.top() < b.Top - eps || t.bottom() > fim + eps)
                    continue;
                EXPECT_TRUE(coberta(t, true)) << "row at " << b.Top << ", text at " << t.top();
                EXPECT_TRUE(coberta(t, false)) << "row at " << b.Top << ", text at " << t.top();
            }
        }
    }
    EXPECT_EQ(linhas, 40);
    // The longest description and solution are printed whole; the problem is not.
    const QString traco = doc.TraceText();
    EXPECT_TRUE(traco.contains(QStringLiteral("fim 40"))) << traco.toStdString();
    EXPECT_TRUE(traco.contains(QStringLiteral("solucao 40")));
    EXPECT_FALSE(traco.contains(QStringLiteral("problema 1")));
}

// The three columns are parted by rules 29.9 mm and 104.0 mm from the left margin, in the heading row
// and in every row of the log.
TEST_F(LogTest, TheErrorReportsColumnRulesStandAt29_9And104Millimetres) {
    auto g = NovoGerador();
    g->GravaLog("M.EMP.0001", "descricao", "E", "EMP0326.txt", "problema", "solucao", 3);
    const TReportDocument doc = g->MontaRelatorioErros("0001-PREFEITURA MUNICIPAL", "03 - MARÇO")->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    std::vector<QRectF> verticais;
    for (const TReportDrawItem &it : doc.Pages[0].Items)
        if (it.ItemKind == TReportDrawItem::LineItem && std::abs(it.Rect.width()) < 0.01 &&
            std::abs(it.Rect.height()) > 0.01)
            verticais.push_back(it.Rect.normalized());
    ASSERT_FALSE(verticais.empty());
    double margem = verticais.front().left();
    for (const QRectF &v : verticais)
        margem = std::min(margem, v.left());
    // rules of the heading row and of the log's row, in millimetres from the margin
    std::map<long, int> porPosicao;
    for (const QRectF &v : verticais)
        ++porPosicao[std::lround((v.left() - margem) * 10)];
    EXPECT_EQ(porPosicao[299], 2);
    EXPECT_EQ(porPosicao[1040], 2);
}

TEST_F(LogTest, PrintingPreviewsTheReportWithTheScreensEntityAndMonth) {
    auto g = NovoGerador();
    g->GravaLog("I.0001", "Código do ZUV Inválido", "I", "", "p", "Clique no botão Configurações e informe",
                0);
    QString traco;
    TReport::SetPreviewHandler([&](const TReportDocument &d) { traco = d.TraceText(); });
    g->PrintRelatorioErros("0007-CAMARA MUNICIPAL", "12 - DEZEMBRO");
    TReport::SetPreviewHandler(nullptr);
    EXPECT_TRUE(traco.contains("0007-CAMARA MUNICIPAL")) << traco.toStdString();
    EXPECT_TRUE(traco.contains("12 - DEZEMBRO"));
    EXPECT_TRUE(traco.contains("I.0001"));
}

TEST_F(LogTest, AnEmptyLogPrintsABlankReportWithItsHeader) {
    auto g = NovoGerador();
    const TReportDocument doc = g->MontaRelatorioErros("0001-PREFEITURA MUNICIPAL", "")->Prepare();
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.TraceText().contains("RELATÓRIOS DE ERROS")) << doc.TraceText().toStdString();
    EXPECT_FALSE(doc.TraceText().contains("Detail"));
}

} // namespace
