// The seven printed lists of the consultation: landscape A4, the client header with the logo, the
// column titles, one line per listed row with its object below, and the print date and time.
#include "court/client/consultation/DMConsulta.h"

#include "foundation/reporting/RodapeRelatorio.h"

#include <vector>

namespace {

// One printed column: its title, the field of the list query it shows and its width. The widths
// alone place the columns, since Relatorio adds them up from left to right.
struct TColuna {
    const char *Titulo;
    const char *Campo;
    double Largura; // mm
};

// Colunas puts these three first for each list. They take 20 + 18 + 34 = 72 mm, so a list's own
// columns start at x = 72.
const TColuna kSituacao[] = {
    {"Situação", "ENVIOU_TCE", 20}, {"Transmissão", "DTENVIO_TCE", 18}, {"Ch. COLARE", "ID_COLARE", 34}};

// Returns the columns in print order, the shared ones and then those of the list. The widest
// lists, Contrato and Pedido, add up to 275 mm of the 297 mm of a landscape A4 sheet, margins
// included. Relatorio does not scale or wrap the row, so a new or wider column has to fit in what
// is left.
std::vector<TColuna> Colunas(TListaConsulta l) {
    std::vector<TColuna> c(std::begin(kSituacao), std::end(kSituacao));
    auto mais = [&c](std::initializer_list<TColuna> r) { c.insert(c.end(), r); };
    switch (l) {
    case TListaConsulta::Licitacoes:
    case TListaConsulta::Dispensa:
        mais({{"Entidade", "EMPRESA", 13},
              {"Licitação", "PROCLIC", 16},
              {"Proc. Adm.", "PROCESSOADMINISTRATIVO", 20},
              {"Mês", "MES", 8},
              {"Ano", "EXERCICIO", 10},
              {"nº licitação", "NUMEROLICITACAO", 16},
              {"Chave QUVA", "NUMLIC", 14}});
        // Dispensa stops here at 169 mm. The five further columns bring Licitacoes to 255 mm.
        if (l == TListaConsulta::Licitacoes)
            mais({{"Dt. Abertura", "DTABERTURA", 18},
                  {"Public. Edital", "DTPUBLICACAOEDITALDO", 18},
                  {"Obra", "OBRA", 8},
                  {"Dt. Doc.", "DTRECEBIMENTODOC", 18},
                  {"ID Documento PDF", "IDDOCUMENTOPDF", 24}});
        break;
    case TListaConsulta::Licitacoes2:
        mais({{"Entidade", "EMPRESA", 13},
              {"Licitação", "PROCLIC", 16},
              {"Mês", "MES", 8},
              {"Ano", "EXERCICIO", 10},
              {"Número", "NUMERO", 20},
              {"Dt. Homologação", "DATAHOMOLOGACAO", 22},
              {"Chave QUVA", "NUMLIC", 14}});
        break;
    case TListaConsulta::Contrato:
    case TListaConsulta::Pedido:
        mais({{"Entidade", "EMPRESANOME", 40},
              {"Contrato", "CONTRATO", 14},
              {"Nº Contrato", "NUMERO_CONTRATO", 18}});
        // Contrato and Pedido differ in this one column. Both variants are 14 mm wide, so the
        // columns after it keep the same place on either sheet.
        if (l == TListaConsulta::Contrato)
            mais({{"Empenho", "EMP", 14}});
        else
            mais({{"Pedido", "PEDIDO", 14}});
        mais({{"Licitação", "PROCLIC", 16},
              {"Mês", "MES", 8},
              {"Ano", "EXERCICIO", 10},
              {"Doc. Contratado", "CONTRATADO_DOCUMENTO", 28},
              {"Contratado", "CONTRATADO_NOME", 55}});
        break;
    case TListaConsulta::Aditivo:
        mais({{"Entidade", "EMPRESA", 13},
              {"Ch. COLARE Contrato", "CHAVECOLARECONTRATO", 22},
              {"Contrato", "CONTRATO", 14},
              {"Termo", "TERMO", 14},
              {"Nº Contr. Adt.", "NUMEROCONTRATOADITIVO", 18},
              {"Licitação", "PROCLIC", 16},
              {"Mês", "MES", 8},
              {"Ano", "EXERCICIO", 10},
              {"Doc. Contratado", "CONTRATADODOCUMENTO", 28},
              {"Contratado", "CONTRATADONOME", 40}});
        break;
    case TListaConsulta::Rescisao:
        mais({{"Entidade", "EMPRESA", 13},
              {"Contrato", "CONTRATO", 14},
              {"Termo", "TERMO", 14},
              {"Dt. Recisão", "DATA_RESCISAO", 18},
              {"Ch. QUVA", "NUMLIC", 14},
              {"Motivo Recisão", "MOTIVO_RESCISAO", 55},
              {"Tipo Recisão", "TIPO_RESCISAO", 55}});
        break;
    }
    return c;
}

// Name given to the data pipeline of the list's report. Rescisao leaves the switch and takes the
// final return, which also serves any value without a case: a new list needs its own case here, in
// NomeRelatorio and in TituloRelatorio, or it prints under the rescission names.
QString Pipeline(TListaConsulta l) {
    switch (l) {
    case TListaConsulta::Licitacoes:
        return QStringLiteral("Licitacao_Fase_1");
    case TListaConsulta::Licitacoes2:
        return QStringLiteral("Licitacao_Fase_2");
    case TListaConsulta::Dispensa:
        return QStringLiteral("Dispensa_Inexigibilidade");
    case TListaConsulta::Contrato:
        return QStringLiteral("Contrato");
    case TListaConsulta::Pedido:
        return QStringLiteral("Pedido");
    case TListaConsulta::Aditivo:
        return QStringLiteral("Contrato_Aditivo");
    case TListaConsulta::Rescisao:
        break;
    }
    return QStringLiteral("Contrato_Recisao");
}

} // namespace

// Serves as the report's name and, with ".pdf" added by Relatorio, as its file name
// (Rel_Lic_Fase_1.pdf), so keep it free of characters a file name cannot hold.
QString TDMConsulta::NomeRelatorio(TListaConsulta l) {
    switch (l) {
    case TListaConsulta::Licitacoes:
        return QStringLiteral("Rel_Lic_Fase_1");
    case TListaConsulta::Licitacoes2:
        return QStringLiteral("Rel_Lic_Fase_2");
    case TListaConsulta::Dispensa:
        return QStringLiteral("Rel_Disp_Inexig");
    case TListaConsulta::Contrato:
        return QStringLiteral("Rel_Contrato");
    case TListaConsulta::Pedido:
        return QStringLiteral("Rel_Pedido");
    case TListaConsulta::Aditivo:
        return QStringLiteral("Rel_Contrato_Aditivo");
    case TListaConsulta::Rescisao:
        break;
    }
    return QStringLiteral("Rel_Contrato_Recisao");
}

// Text of the caption and of the page header. Contrato and Pedido share one title, so on paper
// only the "Empenho" or "Pedido" column tells the two lists apart.
QString TDMConsulta::TituloRelatorio(TListaConsulta l) {
    switch (l) {
    case TListaConsulta::Licitacoes:
        return QStringLiteral("Situação da Licitação - Fase 1");
    case TListaConsulta::Licitacoes2:
        return QStringLiteral("Situação da Licitação - Fase 2");
    case TListaConsulta::Dispensa:
        return QStringLiteral("Situação Dispensa / Inexigibilidade");
    case TListaConsulta::Contrato:
    case TListaConsulta::Pedido:
        return QStringLiteral("Situação do Contrato Inicial");
    case TListaConsulta::Aditivo:
        return QStringLiteral("Situação do Contrato Aditivo");
    case TListaConsulta::Rescisao:
        break;
    }
    return QStringLiteral("Situação do Contrato Recisão");
}

// Fills the page header and the footer of a report whose page size and orientation are already
// set, because the positions are worked out from its page width.
void TDMConsulta::MontarCabecalho(TReport &r, const QString &titulo) {
    // Closing before opening makes each report read the client and the logo again instead of
    // showing rows left from an earlier one.
    for (TFDQuery *q : {&CdsCliente, &qrLogo}) {
        q->Close();
        q->Open();
    }
    auto cliente = TReportDataSetPipeline::New(QStringLiteral("Cliente"), &CdsCliente);
    auto logo = TReportDataSetPipeline::New(QStringLiteral("Logotipo"), &qrLogo);
    // Makes a callback that reads the client field when it is called, not now. It holds its own
    // copies of the name and prefix, because it outlives this call, but it reaches CdsCliente
    // through this object, which therefore has to outlive the report. Without a client row the
    // prefix is dropped too, so no lone "CNPJ: " is printed.
    auto campo = [this](const char *f, const char *prefixo = "") {
        const QString nome = QString::fromLatin1(f), antes = QString::fromUtf8(prefixo);
        return [this, nome, antes](const TReportContext &) {
            return CdsCliente.IsEmpty() ? QString()
                                        : antes + CdsCliente.FieldByName(nome).AsString().trimmed();
        };
    };
    const double w = r.PageWidthMm();
    TReportBand &cab = r.PageHeader(32);
    // The logo ends at 22 mm and the client texts run from 25 to w - 55, which leaves 5 mm before
    // the right-hand block at w - 50. The rule at 23 and the title from 24 to 31 stay within the
    // 32 mm band.
    cab.Add(std::make_shared<TReportImage>(QRectF(0, 0, 22, 20), logo, QStringLiteral("LOGO")));
    cab.Add(std::make_shared<TReportTextElement>(QRectF(25, 0, w - 80, 6), campo("CLNT1")))
        .SetBold(true)
        .SetFontSize(11);
    cab.Add(std::make_shared<TReportTextElement>(QRectF(25, 6, w - 80, 5), campo("ENDERE"))).SetFontSize(8);
    cab.Add(std::make_shared<TReportTextElement>(QRectF(25, 11, w - 80, 5), campo("CID"))).SetFontSize(8);
    cab.Add(std::make_shared<TReportTextElement>(QRectF(25, 16, w - 80, 5), campo("CGC", "CNPJ: ")))
        .SetFontSize(8);
    cab.Add(std::make_shared<TReportTextElement>(QRectF(w - 50, 0, 50, 6), campo("MEXER", "Exercício: ")))
        .SetFontSize(9)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab.Add(std::make_shared<TReportSystemText>(QRectF(w - 50, 6, 50, 5), TReportSystemKind::PageNofM))
        .SetFontSize(8)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 23, w, 0)));
    cab.Add(std::make_shared<TReportStaticText>(QRectF(0, 24, w, 7), titulo))
        .SetBold(true)
        .SetFontSize(12)
        .SetAlignment(Qt::AlignCenter);

    // The shared footer brings the print date and time. The fixed text takes the last 90 mm of the
    // same band.
    TReportBand &rod = MontarRodapeDataHora(r);
    rod.Add(std::make_shared<TReportStaticText>(QRectF(w - 90, 1, 90, 5),
                                                QStringLiteral("Consulta de dados enviados ao Colare")))
        .SetFontSize(8)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Builds the report without printing it and hands it to the caller. The pipeline reads the list's
// own query, not a copy, so running the report goes through that query's rows; Imprimir puts the
// cursor back afterwards.
std::unique_ptr<TReport> TDMConsulta::Relatorio(TListaConsulta lista) {
    TFDQuery &q = Lista(lista);
    auto pipeline = TReportDataSetPipeline::New(Pipeline(lista), &q);
    auto r = std::make_unique<TReport>(NomeRelatorio(lista), pipeline);
    // Size and orientation come before MontarCabecalho and the bands, since these ask for
    // PageWidthMm and would otherwise be laid out for another width.
    r->SetPageSize(QPageSize::A4);
    r->SetOrientation(QPageLayout::Landscape);
    r->SetCaption(TituloRelatorio(lista));
    r->SetFileName(NomeRelatorio(lista) + QStringLiteral(".pdf"));
    MontarCabecalho(*r, TituloRelatorio(lista));

    // The rescission list has no object line. The others need 10 mm per row for two lines of 4.5
    // mm, while one line fits in 5.
    const bool objeto = lista != TListaConsulta::Rescisao;
    TReportBand &tit = r->ColumnHeader(8);
    TReportBand &det = r->Detail(objeto ? 10 : 5);
    double x = 0;
    for (const TColuna &c : Colunas(lista)) {
        const QString campo = QString::fromLatin1(c.Campo);
        // Each cell is 0.5 mm narrower than its column, so neighbouring texts do not touch. Long
        // titles wrap inside the 7.5 mm above the rule.
        tit.Add(std::make_shared<TReportStaticText>(QRectF(x, 0, c.Largura - 0.5, 7.5),
                                                    QString::fromUtf8(c.Titulo)))
            .SetWordWrap(true)
            .SetBold(true)
            .SetFontSize(7);
        // The field may be missing from the query, hence the null test. Date and timestamp fields
        // print as day, month and year without the time, and the rest get an empty format.
        const auto f = q.FindField(campo);
        const bool data =
            f && (f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftTimeStamp);
        det.Add(std::make_shared<TReportFieldText>(QRectF(x, 0, c.Largura - 0.5, 4.5), pipeline, campo,
                                                   data ? QStringLiteral("dd/mm/yyyy") : QString()))
            .SetFontSize(7);
        x += c.Largura;
    }
    tit.Add(std::make_shared<TReportLine>(QRectF(0, 7.8, r->PageWidthMm(), 0)));
    // The object starts at 4.5 mm, right under the field line, indented by 4 mm and running to the
    // right edge.
    if (objeto)
        det.Add(std::make_shared<TReportMemo>(QRectF(4, 4.5, r->PageWidthMm() - 4, 4.5), pipeline,
                                              QStringLiteral("OBJETO")))
            .SetFontSize(7);
    return r;
}

// Printing moves the cursor of the list query, so the current row is marked first and returned to
// afterwards. The temporary report is destroyed at the end of its statement, before the cursor
// moves back. A bookmark that is no longer valid is left alone.
void TDMConsulta::Imprimir(TListaConsulta lista, QWidget *parent) {
    TFDQuery &q = Lista(lista);
    const TClientDataSet::TBookmark marca = q.GetBookmark();
    Relatorio(lista)->Print();
    if (q.BookmarkValid(marca))
        q.GotoBookmark(marca);
}
