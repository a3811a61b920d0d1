#pragma once
// The furniture of the registers' printed lists: the client record's page header (name, logo,
// address, city, exercise, company number), the list's title and the footer with "Data:" and "Hora:".
#include "foundation/db/FDQuery.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <memory>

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
