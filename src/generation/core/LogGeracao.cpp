// The generation log (one row per finding) and the error report printed from it.
#include "generation/core/DmArqsBase.h"

#include "foundation/reporting/DataSetPipeline.h"
#include "platform/report/Report.h"

// Adds one row to the log and moves the run's error state with it. Only a kind of exactly "A" is a
// warning; any other value, an empty one included, counts as an error and raises both counters.
// The methods that write the files call this before they throw, so the row outlives the
// interrupted run.
void TDmArqsBase::GravaLog(const QString &codigo, const QString &descricao, const QString &tipo,
                           const QString &arquivo, const QString &problema, const QString &solucao,
                           int linha) {
    CdsLog->Append();
    // The code, description, kind and file name are cut to fixed lengths, while the problem and
    // the solution go in whole.
    CdsLog->FieldByName(QStringLiteral("erro")).SetAsString(codigo.left(20));
    CdsLog->FieldByName(QStringLiteral("descricao")).SetAsString(descricao.left(200));
    CdsLog->FieldByName(QStringLiteral("tipo")).SetAsString(tipo.left(1));
    CdsLog->FieldByName(QStringLiteral("Arquivo")).SetAsString(arquivo.left(30));
    CdsLog->FieldByName(QStringLiteral("linha")).SetAsInteger(linha);
    CdsLog->FieldByName(QStringLiteral("problema")).SetAsString(problema);
    CdsLog->FieldByName(QStringLiteral("solucao")).SetAsString(solucao);
    CdsLog->Post();
    // A warning logged after an error overwrites TipoErro, yet the file still closes as faulty,
    // because FechaArquivo looks at QtdErros before it looks at TipoErro.
    if (tipo == u"A") {
        TipoErro = QStringLiteral("ADVERTENCIA");
        return;
    }
    TipoErro = QStringLiteral("ERRO");
    // The two counters have different spans: AbreArquivo zeroes QtdErros for each file, while
    // ErrosGeral keeps growing from file to file and is the number shown to the user.
    ++ErrosGeral;
    ++QtdErros;
    // A run may have no progress object, so it is tested first. One error reads "1 Erro
    // Encontrado.", two read "2 Erros Encontrados.".
    if (Progresso())
        Progresso()->AtualizarErros(
            QString::number(ErrosGeral) +
            (ErrosGeral == 1 ? QStringLiteral(" Erro Encontrado.") : QStringLiteral(" Erros Encontrados.")));
}

namespace {

// One row of a ruled grid: its texts, then the column rules and the closing rule drawn down to
// the bottom of the tallest wrapped text, so no rule runs through a text however long it grows.
class TLinhaComRegras : public TReportElementGroup {
public:
    // The positions must be in ascending order and never empty: Layout takes the first and the
    // last as the ends of the closing rule.
    TLinhaComRegras(const QRectF &rectMm, std::vector<double> regrasX)
        : TReportElementGroup(rectMm), m_regrasX(std::move(regrasX)) {}

    // The texts are laid out first because the length of the rules depends on where they end. With
    // a 6 mm row whose text ends at 11.2, fim becomes 11.7: the column rules run from 0 to 11.7,
    // the closing rule lies at 11.7, and 11.7 is returned as the row's end.
    double Layout(const TReportContext &ctx, QPointF origin, std::vector<TReportDrawItem> &out,
                  QString &traceText) const override {
        double fim = TReportElementGroup::Layout(ctx, origin, out, traceText);
        // The tolerance keeps a floating-point remainder from passing for growth, which would add
        // the slack to a row that fits.
        if (fim > Rect().bottom() + 1e-9)
            fim += kFolga;
        const double topo = Rect().top();
        // Takes the trace text of the rules, so that the caller's traceText holds that of the
        // row's texts alone.
        QString semTexto;
        for (double x : m_regrasX)
            TReportLine(QRectF(x, topo, 0, fim - topo)).Layout(ctx, origin, out, semTexto);
        TReportLine(QRectF(m_regrasX.front(), fim, m_regrasX.back() - m_regrasX.front(), 0))
            .Layout(ctx, origin, out, semTexto);
        return fim;
    }

private:
    static constexpr double kFolga = 0.5; // mm between the last text line and the rule below it
    std::vector<double> m_regrasX;
};

} // namespace

// Builds the report without showing it. It reads its rows from CdsLog through the pipeline that
// the fields share, while the entity and the month are fixed texts, so another entity or month
// needs a new report.
std::shared_ptr<TReport> TDmArqsBase::MontaRelatorioErros(const QString &Entidade, const QString &Mes) {
    auto pipeline = TReportDataSetPipeline::New(QStringLiteral("ppDBPipeline1"), CdsLog);
    auto rep = std::make_shared<TReport>(QStringLiteral("relatorio_erros"), pipeline);
    rep->SetCaption(QStringLiteral("Relatório de Erros"));
    rep->SetFileName(QStringLiteral("RelatorioErros.pdf"));
    rep->PageSetup().PageSize = QPageSize::A4;
    rep->SetOrientation(QPageLayout::Portrait);
    rep->SetMargins(6.35, 6.35, 6.35, 6.35);
    // Read only after the page size, the orientation and the margins are set, since the widths
    // below derive from it.
    const double w = rep->PageWidthMm();
    // The code, the description and the solution, parted by rules 29.9 mm and 104.0 mm from the margin.
    const double cCodigo = 29.9, cDescricao = 104.0 - cCodigo;
    // The description column is 104.0 - 29.9 = 74.1 mm wide, and its texts, inset 1.5 mm on both
    // sides, get 71.1 mm.
    const double xDescricao = cCodigo, xSolucao = cCodigo + cDescricao;

    auto arial = [](double pt, bool italic = false) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(pt);
        f.setItalic(italic);
        return f;
    };

    TReportBand &cab = rep->PageHeader(31);
    cab.Add(std::make_shared<TReportBox>(QRectF(0, 0, w, 22)));
    cab.Add(std::make_shared<TReportStaticText>(
                QRectF(2, 1, w - 50, 6), QStringLiteral("RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS ")))
        .SetFont(arial(10));
    cab.Add(std::make_shared<TReportSystemText>(QRectF(w - 47, 1, 45, 5), TReportSystemKind::PageNofM))
        .SetFont(arial(8))
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 8, w, 0)));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(2, 9.5, 20, 5.5), QStringLiteral("Entidade:")))
        .SetFont(arial(10));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(22, 9.5, w - 24, 5.5), Entidade))
        .SetFont(arial(10))
        .SetName(QStringLiteral("lblEntidade"));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(2, 15.5, 20, 5.5), QStringLiteral("Mes:")))
        .SetFont(arial(10));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(22, 15.5, w - 24, 5.5), Mes))
        .SetFont(arial(10))
        .SetName(QStringLiteral("lblMes"));
    // The heading box goes from 24 to 31 mm, exactly the bottom of the band, and its rules use the
    // same x positions as the rows, so the grid runs on unbroken from the heading into the detail.
    cab.Add(std::make_shared<TReportBox>(QRectF(0, 24, w, 7)));
    cab.Add(std::make_shared<TReportLine>(QRectF(xDescricao, 24, 0, 7)));
    cab.Add(std::make_shared<TReportLine>(QRectF(xSolucao, 24, 0, 7)));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(1.5, 24.5, cCodigo - 3, 6), QStringLiteral("Código")))
        .SetFont(arial(10));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(xDescricao + 1.5, 24.5, cDescricao - 3, 6),
                                                QStringLiteral("Descrição")))
        .SetFont(arial(10));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(xSolucao + 1.5, 24.5, w - xSolucao - 3, 6),
                                                QStringLiteral("Solução")))
        .SetFont(arial(10));

    // The kind, the file, the record number and the problem stay on the screen only.
    TReportBand &det = rep->Detail(6);
    // The outer edges 0 and w are in the list because a row draws no box of its own. It draws no
    // top rule either: that line comes from the heading box or from the row above.
    auto &linha = det.Add(std::make_shared<TLinhaComRegras>(QRectF(0, 0, w, 6),
                                                            std::vector<double>{0, xDescricao, xSolucao, w}));
    linha
        .Add(std::make_shared<TReportFieldText>(QRectF(1.5, 0.5, cCodigo - 3, 5), pipeline,
                                                QStringLiteral("erro")))
        .SetFont(arial(10));
    // The description and the solution are memos since they can be long: GravaLog keeps up to 200
    // characters of the one and does not cut the other.
    linha
        .Add(std::make_shared<TReportMemo>(QRectF(xDescricao + 1.5, 0.5, cDescricao - 3, 5), pipeline,
                                           QStringLiteral("descricao")))
        .SetFont(arial(8));
    linha
        .Add(std::make_shared<TReportMemo>(QRectF(xSolucao + 1.5, 0.5, w - xSolucao - 3, 5), pipeline,
                                           QStringLiteral("solucao")))
        .SetFont(arial(9));

    TReportBand &rod = rep->PageFooter(8);
    rod.Add(std::make_shared<TReportLine>(QRectF(0, 1, w, 0)));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSizeF(8);
    times.setItalic(true);
    rod.Add(std::make_shared<TReportStaticText>(QRectF(0, 2, w, 5), m_ctx.NomeFornecedor)).SetFont(times);
    return rep;
}

// Builds a fresh report at each call and must choose the screen as the device before printing.
void TDmArqsBase::PrintRelatorioErros(const QString &Entidade, const QString &Mes) {
    auto rep = MontaRelatorioErros(Entidade, Mes);
    rep->SetDevice(TReportDevice::Screen);
    rep->Print();
}
