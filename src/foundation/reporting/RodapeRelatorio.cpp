/*
 * Builds a page footer with a rule across the page width and two label-and-value pairs at fixed
 * millimetre positions.
 */
#include "foundation/reporting/RodapeRelatorio.h"

TReportBand &MontarRodapeDataHora(TReport &r, double alturaMm) {
    TReportBand &rod = r.PageFooter(alturaMm);
    rod.Add(std::make_shared<TReportLine>(QRectF(0, 0.5, r.PageWidthMm(), 0)));
    rod.Add(std::make_shared<TReportStaticText>(QRectF(0, 1, 12, 5), QStringLiteral("Data:"))).SetFontSize(8);
    // The value begins at 12, where its label ends, and stops at 37, short of the next label at
    // 40.
    rod.Add(std::make_shared<TReportSystemText>(QRectF(12, 1, 25, 5), TReportSystemKind::PrintDate))
        .SetFontSize(8);
    rod.Add(std::make_shared<TReportStaticText>(QRectF(40, 1, 12, 5), QStringLiteral("Hora:")))
        .SetFontSize(8);
    rod.Add(std::make_shared<TReportSystemText>(QRectF(52, 1, 25, 5), TReportSystemKind::PrintTime))
        .SetFontSize(8);
    return rod;
}
