#pragma once
// Reading back the PDF files of the report tests.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// Pages of a PDF as pdftotext lays them out (form feed between pages).
inline QStringList PdfPages(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// pdftotext -layout may widen the gaps between words; compare with single spaces.
inline QString Squeezed(const QString &s) {
    return QString(s).replace(QRegularExpression("[ ]+"), " ");
}
