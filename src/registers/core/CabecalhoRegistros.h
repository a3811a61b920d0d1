#pragma once
// The furniture of the registers' printed lists: the client record's page header (name, logo,
// address, city, exercise, company number), the list's title and the footer with "Data:" and "Hora:".
#include "foundation/db/FDQuery.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>
#include <vector>

class TCabecalhoCliente {
public:
    // Opens the client record on `conexao` (entity `db` when >= 0) and adds the page header with
    // `titulo` and the page footer to `r`.
    void Montar(TReport &r, TFDConnection &conexao, int db, const QString &titulo);
    // A proposed PDF name in the user's documents folder.
    static QString ArquivoPdf(const QString &nome);

    TFDQuery qrCliente;
    std::shared_ptr<TReportDataSetPipeline> ppCliente;
};

// One column of a register's printed list: caption, field, width in mm, and whether it is an amount
// (right-aligned, formatted and summed).
struct TColunaLista {
    const char *titulo, *campo;
    double largura;
    bool valor;
};

// How a list prints its columns: font sizes, where the "Total" row goes and how its sums reset, and
// the one column whose stored code prints in words.
struct TEstiloLista {
    double fonteTitulo = 7, fonteDetalhe = 7, fonteTotal = 7;
    double yTotal = 1;
    TReportVarReset reset = TReportVarReset::Report;
    QString campoDescrito;
    std::function<QString(const QVariant &)> descricao;
};

// Adds the captions to `cab`, the fields to `det` and "Total" with the amounts' sums to `totais`.
void MontarColunasLista(TReport &r, const IReportPipelinePtr &pipeline, const std::vector<TColunaLista> &cols,
                        const QString &formato, TReportBand &cab, TReportBand &det, TReportBand &totais,
                        const TEstiloLista &estilo);
