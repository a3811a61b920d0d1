/*
 * Lays out the common parts of the registers' printed lists. Montar opens the client record in the
 * object's own query and fills a 30 mm page header whose texts are read from that query while the
 * report prints; MontarColunasLista then places captions, fields and sums in bands supplied by the
 * caller, from one table of columns. The header's texts point back to the TCabecalhoCliente
 * object, so it must stay alive, and not be moved, until the report has been printed.
 */
#include "registers/core/CabecalhoRegistros.h"

#include "foundation/reporting/RodapeRelatorio.h"

#include <QDir>
#include <QStandardPaths>

QString TCabecalhoCliente::ArquivoPdf(const QString &nome) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(nome);
}

void TCabecalhoCliente::Montar(TReport &r, TFDConnection &conexao, int db, const QString &titulo) {
    qrCliente.SetName(QStringLiteral("qrCliente"));
    qrCliente.SetConnection(&conexao);
    QString sql = QStringLiteral("SELECT CLNT1, LOGO, ENDERE, CID, MEXER, CGC FROM CADCLI");
    qrCliente.Params().clear();
    // With a negative db the query has no WHERE and the header takes the first row returned. The
    // parameters were cleared above so that a DB value from an earlier call does not linger beside
    // a text that no longer uses it.
    if (db >= 0) {
        sql += QStringLiteral(" WHERE DB = :DB");
        qrCliente.SetParam(QStringLiteral("DB"), db);
    }
    qrCliente.Close();
    qrCliente.SetSQL(sql);
    qrCliente.Open();
    ppCliente = TReportDataSetPipeline::New(QStringLiteral("ppCliente"), &qrCliente);

    const double w = r.PageWidthMm();
    // Builds the text callback of one field. The field name is captured by value because the
    // callback runs long after this call has returned, and an empty client table prints blanks
    // instead of reading a missing row.
    auto campo = [this](const QString &f) {
        return [this, f](const TReportContext &) {
            return qrCliente.IsEmpty() ? QString() : qrCliente.FieldByName(f).AsString().trimmed();
        };
    };
    TReportBand &cab = r.PageHeader(30);
    cab.Add(std::make_shared<TReportImage>(QRectF(0, 0, 20, 20), ppCliente, QStringLiteral("LOGO")));
    // The left texts start at 24 mm, clear of the 20 mm logo, and are w - 70 wide, so they end 1
    // mm before the right-hand block at w - 45. With w = 190 they run from 24 to 144 and the block
    // from 145 to 190.
    cab.Add(std::make_shared<TReportTextElement>(QRectF(24, 0, w - 70, 6), campo(QStringLiteral("CLNT1"))))
        .SetBold(true)
        .SetFontSize(11);
    cab.Add(std::make_shared<TReportTextElement>(QRectF(24, 6, w - 70, 5), campo(QStringLiteral("ENDERE"))))
        .SetFontSize(8);
    cab.Add(std::make_shared<TReportTextElement>(QRectF(24, 11, w - 70, 5), campo(QStringLiteral("CID"))))
        .SetFontSize(8);
    cab.Add(std::make_shared<TReportTextElement>(
                QRectF(24, 16, w - 70, 5),
                [this](const TReportContext &) {
                    return qrCliente.IsEmpty()
                               ? QString()
                               : QStringLiteral("CNPJ: ") +
                                     qrCliente.FieldByName(QStringLiteral("CGC")).AsString().trimmed();
                }))
        .SetFontSize(8);
    cab.Add(std::make_shared<TReportTextElement>(
                QRectF(w - 45, 0, 45, 6),
                [this](const TReportContext &) {
                    return qrCliente.IsEmpty()
                               ? QString()
                               : QStringLiteral("Exercício: ") +
                                     qrCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
                }))
        .SetFontSize(9)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab.Add(std::make_shared<TReportSystemText>(QRectF(w - 45, 6, 45, 5), TReportSystemKind::PageNofM))
        .SetFontSize(8)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 22, w, 0)));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(0, 23, w, 6), titulo))
        .SetBold(true)
        .SetFontSize(11)
        .SetAlignment(Qt::AlignCenter);

    MontarRodapeDataHora(r);
}

void MontarColunasLista(TReport &r, const IReportPipelinePtr &pipeline, const std::vector<TColunaLista> &cols,
                        const QString &formato, TReportBand &cab, TReportBand &det, TReportBand &totais,
                        const TEstiloLista &estilo) {
    double x = 0;
    bool rotulo = false;
    for (const TColunaLista &c : cols) {
        const QString campo = QString::fromLatin1(c.campo);
        const Qt::Alignment al =
            c.valor ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
        // Captions, fields and sums are drawn 0.5 mm narrower than the column, which keeps
        // neighbouring texts apart while x still advances by the full width.
        cab.Add(std::make_shared<TReportStaticText>(QRectF(x, 0, c.largura - 0.5, 7.5),
                                                    QString::fromUtf8(c.titulo)))
            .SetWordWrap(true)
            .SetBold(true)
            .SetFontSize(estilo.fonteTitulo)
            .SetAlignment(al);
        auto f = std::make_shared<TReportFieldText>(QRectF(x, 0, c.largura - 0.5, 5), pipeline, campo,
                                                    c.valor ? formato : QString());
        if (estilo.descricao && campo == estilo.campoDescrito)
            f->SetFormatter(estilo.descricao);
        f->SetFontSize(estilo.fonteDetalhe).SetAlignment(al);
        det.Add(f);
        if (c.valor) {
            // "Total" is printed once, beside the first amount column: it is 18 mm wide and starts
            // 20 mm to the left, so for a column at x = 120 it runs from 100 to 118. The columns
            // before the first amount therefore need at least 20 mm together.
            if (!rotulo) {
                totais
                    .Add(std::make_shared<TReportStaticText>(QRectF(x - 20, estilo.yTotal, 18, 5),
                                                             QStringLiteral("Total")))
                    .SetBold(true)
                    .SetFontSize(7)
                    .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
                rotulo = true;
            }
            // The sum is named after its field, so the amount columns of one report need distinct
            // fields to have distinct variables.
            auto soma = r.AddSum(QStringLiteral("soma") + campo, campo, estilo.reset);
            totais
                .Add(std::make_shared<TReportVariableText>(QRectF(x, estilo.yTotal, c.largura - 0.5, 5), soma,
                                                           formato))
                .SetBold(true)
                .SetFontSize(estilo.fonteTotal)
                .SetAlignment(al);
        }
        x += c.largura;
    }
}
