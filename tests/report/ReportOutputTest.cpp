/*
 * Exercises the ways a finished report leaves the program: a PDF file, the screen and the printer.
 * The PDF tests export a sample report and read its pages back as text, or make the write fail and
 * compare the folder with its earlier state. The screen and printer tests install a recording
 * display or preview handler, print, and check what it received. Display and handler are set
 * through static calls and outlive a test, so each test that installs one removes it again; the
 * last test depends on that.
 */
#include "report/PdfText.h"
#include "report/SampleReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a full disk.
class TLimiteDeArquivo {
public:
    explicit TLimiteDeArquivo(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_antes);
        // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write return an error that the export can report, so it must be set before the limit
        // drops.
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_antes;
        // Only the soft limit changes. An unprivileged process cannot raise a lowered hard limit,
        // so lowering that one would make the restore in the destructor impossible.
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    // Undoes the constructor in reverse order: the old limit returns before the old signal
    // handler, so the low limit is never in force with the default action.
    ~TLimiteDeArquivo() {
        ::setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }

private:
    rlimit m_antes{};
    void (*m_sinal)(int) = nullptr;
};

// Gives an empty array for a file that cannot be opened as well as for an empty one, so callers
// must rule out emptiness themselves before comparing.
QByteArray Conteudo(const QString &arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ReportOutput, PdfHasThePagesHeadersAccentsAndTotals) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("amostra.pdf");
    TSampleReport sample;
    sample.report->ExportPdf(file);

    const QStringList pages = PdfPages(file);
    // Stops the test here on a wrong count, since the checks below index pages up to 4.
    ASSERT_EQ(pages.size(), 5);
    for (int i = 0; i < pages.size(); ++i) {
        const QString page = Squeezed(pages[i]);
        EXPECT_TRUE(page.contains("ESTADO DE GOIÁS")) << i;
        EXPECT_TRUE(page.contains("RELATÓRIO DE ORÇAMENTO")) << i;
        EXPECT_TRUE(page.contains("Descrição")) << i;
        EXPECT_TRUE(page.contains(QStringLiteral("Página %1 de 5").arg(i + 1))) << i;
    }
    EXPECT_TRUE(Squeezed(pages[0]).contains("Relação de cidades — exercício de 2024"));
    EXPECT_TRUE(Squeezed(pages[0]).contains("Belém"));
    EXPECT_TRUE(Squeezed(pages[0]).contains("Total da cidade Belém 337,50"));
    EXPECT_TRUE(Squeezed(pages[2]).contains("Total da região Região Norte 5.100,00"));
    EXPECT_TRUE(Squeezed(pages[4]).contains("Total da cidade Porto Alegre 4.712,50"));
    EXPECT_TRUE(Squeezed(pages[4]).contains("Total da região Região Sul 15.100,00"));
    EXPECT_TRUE(Squeezed(pages[4]).contains("Total geral 20.200,00 200"));
}

TEST(ReportOutput, EmptyReportExportsOnePage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("vazio.pdf");
    // With no rows the report still yields one page, with its totals at zero.
    TSampleReport sample(0);
    sample.report->ExportPdf(file);
    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(Squeezed(pages[0]).contains("Total geral 0,00 0"));
    EXPECT_TRUE(Squeezed(pages[0]).contains("Página 1 de 1"));
}

TEST(ReportOutput, PdfToAnUnwritablePlaceRaises) {
    TSampleReport sample(3);
    EXPECT_THROW(sample.report->ExportPdf("/nao/existe/pasta/x.pdf"), EReportError);
}

// A disk that fills up while the PDF is written (half way, or at its very last bytes): the export
// raises, and the name shows what was there before (the earlier PDF, byte for byte, or no file), never
// a cut PDF; nothing is left beside it.
TEST(ReportOutput, APdfThatCannotBeWrittenWholeRaisesAndLeavesWhatWasThere) {
    QTemporaryDir medida;
    TSampleReport grande;
    grande.report->ExportPdf(medida.filePath("inteiro.pdf"));
    // The size of the complete PDF, taken with no limit in force, from which the last-byte case is
    // derived. That case counts on later exports of the same report having the same length.
    const qint64 inteiro = QFileInfo(medida.filePath("inteiro.pdf")).size();
    for (const bool haviaAnterior : {true, false})
        for (const bool noFim : {false, true}) {
            SCOPED_TRACE(std::string(haviaAnterior ? "over an earlier PDF" : "new file") +
                         (noFim ? ", its last byte" : ", half way"));
            QTemporaryDir dir;
            const QString file = dir.filePath("relatorio.pdf");
            TSampleReport pequeno(3);
            pequeno.report->ExportPdf(file);
            const QByteArray anterior = Conteudo(file);
            // Rules out an empty read, which would make the later byte comparison prove nothing.
            ASSERT_GT(anterior.size(), 1000);
            // Keeps both limits below the full size: half of the small PDF is then certainly too
            // little for the large one.
            ASSERT_GT(inteiro, anterior.size());
            if (!haviaAnterior)
                QFile::remove(file);
            bool falhou = false;
            {
                // The inner block ends the limit before the folder is examined, and lets the next
                // round write its small PDF freely. At inteiro - 1 everything but one byte fits,
                // so the error may surface only when the last data is flushed.
                TLimiteDeArquivo limite(rlim_t(noFim ? inteiro - 1 : anterior.size() / 2));
                try {
                    grande.report->ExportPdf(file);
                } catch (const EReportError &e) {
                    falhou = true;
                    // The message must name the file the caller asked for.
                    EXPECT_TRUE(e.Message().contains("relatorio.pdf")) << e.Message().toStdString();
                }
            }
            EXPECT_TRUE(falhou) << "a cut PDF was reported as written";
            if (haviaAnterior)
                EXPECT_EQ(Conteudo(file), anterior);
            else
                EXPECT_FALSE(QFileInfo::exists(file));
            // Hidden files are listed too, so a leftover temporary file with a leading dot would
            // also be noticed.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList(haviaAnterior ? QStringList{"relatorio.pdf"} : QStringList{}));
        }
}

TEST(ReportOutput, PrintToScreenHandsTheDocumentToThePreview) {
    TSampleReport sample(30);
    // Stays at -1 if the handler is not called, which no real page count can match.
    int pages = -1;
    TReport::SetPreviewHandler([&](const TReportDocument &doc) { pages = doc.PageCount(); });
    sample.report->Print();
    // The handler holds a reference to the local variable pages, so it must be gone before this
    // test returns.
    TReport::SetPreviewHandler(nullptr);
    // 30 rows, 2 groups, 4 city groups (25 + 5): 30 + 3 + 3 + 1 = 37 bands of 5 mm fit page 1's 46.
    EXPECT_EQ(pages, 1);
}

// Records what the installed display was asked for.
class TDisplayGravado : public IReportDisplay {
public:
    QStringList Pedidos;
    void Preview(TReportDocument document) override {
        Pedidos << QStringLiteral("tela %1").arg(document.PageCount());
    }
    void PrintToPrinter(const TReportDocument &document) override {
        Pedidos << QStringLiteral("impressora %1").arg(document.PageCount());
    }
};

TEST(ReportOutput, ScreenAndPrinterGoToTheInstalledDisplayAndAPdfFileNeedsNone) {
    // The test keeps its own shared pointer so that Pedidos can still be read after the display is
    // uninstalled.
    auto display = std::make_shared<TDisplayGravado>();
    TReport::SetDisplay(display);
    TSampleReport sample;
    // No device has been set yet, and the expected "tela 5" shows that the screen is the default.
    sample.report->Print();
    sample.report->SetDevice(TReportDevice::Printer);
    sample.report->Print();
    TReport::SetDisplay(nullptr);
    EXPECT_EQ(display->Pedidos, QStringList({"tela 5", "impressora 5"}));

    QTemporaryDir dir;
    sample.report->SetDevice(TReportDevice::PdfFile);
    sample.report->SetFileName(dir.filePath("sem_janela.pdf"));
    // Runs with the display already removed, so writing the file cannot depend on one.
    sample.report->Print();
    EXPECT_EQ(PdfPages(dir.filePath("sem_janela.pdf")).size(), 5);
}

TEST(ReportOutput, ScreenOrPrinterWithoutADisplayRaisesNamingTheReport) {
    TSampleReport sample(3);
    sample.report->SetCaption("Amostra");
    for (TReportDevice d : {TReportDevice::Screen, TReportDevice::Printer}) {
        sample.report->SetDevice(d);
        try {
            sample.report->Print();
            // Reached only when Print returns normally; without it, a silent success would pass
            // the test.
            ADD_FAILURE() << "no display, no error";
        } catch (const EReportError &e) {
            EXPECT_TRUE(e.Message().contains("'Amostra'")) << e.Message().toStdString();
        }
    }
}

} // namespace
