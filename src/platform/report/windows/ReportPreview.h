#pragma once
// The report's windows: the preview (one page at a time with navigation, zoom, printing and PDF
// export) and printing on a printer.
#include "platform/report/Report.h"

#include <QDialog>

class QComboBox;
class QPrinter;
class QLabel;
class QPushButton;
class QScrollArea;

class TReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit TReportPreviewDialog(TReportDocument document, QWidget *parent = nullptr);

    const TReportDocument &Document() const { return m_doc; }
    int PageCount() const { return m_doc.PageCount(); }
    int CurrentPage() const { return m_page + 1; } // 1-based
    void SetPage(int pageNo);                      // clamped to the document
    int Zoom() const { return m_zoom; }            // percent
    void SetZoom(int percent);
    QString PageLabelText() const; // "Página n de m"
    // Exports without asking for a name (the "Exportar PDF" button asks, proposing the report's file name).
    void ExportPdfTo(const QString &fileName);

    QPushButton *FirstButton() const { return m_first; }
    QPushButton *PriorButton() const { return m_prior; }
    QPushButton *NextButton() const { return m_next; }
    QPushButton *LastButton() const { return m_last; }
    QPushButton *PrintButton() const { return m_print; }
    QPushButton *PdfButton() const { return m_pdf; }
    QLabel *PageView() const { return m_view; }

private:
    void Refresh();
    void OnPrint();
    void OnExportPdf();

    TReportDocument m_doc;
    int m_page = 0;
    int m_zoom = 100;
    QPushButton *m_first, *m_prior, *m_next, *m_last, *m_print, *m_pdf;
    QComboBox *m_zoomBox;
    QLabel *m_pageLabel, *m_view;
    QScrollArea *m_scroll;
};

// Paints the document on a printer already set up (its pages, the document's page layout).
void PrintDocument(const TReportDocument &document, QPrinter &printer);
// Makes the preview and the default printer the display of every report (TReport::SetDisplay).
void InstallReportWindows();
