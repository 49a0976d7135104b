#pragma once

#include "platform/report/Document.h"
#include "platform/report/Exports.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace report {

class PageView;
class Report;

// The preview of a rendered report: one page at a time, opened maximised at
// the width of the page, with page navigation, zoom, print and save (PDF, text,
// spreadsheet, RTF). Printing and saving use the document shown, so they give
// exactly what the preview shows.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // zoomPercent 0 fits the page's width to the window.
    explicit ReportPreview(Document document, int zoomPercent = 0, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const Document& document() const { return m_document; }
    int currentPage() const { return m_page; } // 0-based
    int pageCount() const { return m_document.pageCount(); }
    QString pageCaption() const;
    // A notice above the pages (plain text; empty hides it). Not printed nor
    // saved.
    void setNotice(const QString& notice);
    QString notice() const;
    // Screen pixels per report pixel.
    double zoom() const { return m_zoom; }

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void goToPage(int page);
    void zoomToPageWidth();
    void zoomToWholePage();
    void zoomToPercent(int percent);
    void printReport();
    void saveReport();
    // Writes the document to a file; a message box tells when it cannot.
    bool saveTo(const QString& path, ExportFormat format);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class ZoomMode { PageWidth, WholePage, Fixed };

    void montaTela();
    void applyZoom();
    void refresh();

    Document m_document;
    int m_page = 0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    double m_zoom = 1.0;

    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_notice = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
};

// Renders the report and shows it in the preview, modally, with the notice
// above its pages when one is given. Returns when the preview closes.
void preview(Report& report, int zoomPercent = 0, QWidget* parent = nullptr,
             const QString& notice = QString());

} // namespace report
