/*
 * Shows one rendered Document at a time in a maximised dialog and lets the user turn pages, zoom,
 * print and save it. A row of focusable buttons drives the slots. Each page move ends in
 * refresh(), which updates the caption and the enabled buttons and resizes the PageView. Each zoom
 * change, resize or show ends in applyZoom(), which recomputes the scale for the fit modes and
 * resizes the PageView. PageView reads the page, zoom and document back from the preview when it
 * paints. Printing and saving both work from the same stored document, not from a new rendering.
 */
#include "platform/report/ReportPreview.h"

#include "platform/print/PrintTarget.h"
#include "platform/print/Printers.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PrintJob.h"
#include "platform/report/Report.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/StandardDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {

// The preview's row of actions, each a button of its own that Tab reaches and
// Enter or Space presses (the keyboard rules), its caption naming its key. A
// tool bar would not do: its buttons take no focus, and what does not fit
// goes behind an extension arrow, out of reach of the keyboard.
class ActionRow : public QFrame {
public:
    // Small margins and spacing keep every button on one row at common screen widths.
    explicit ActionRow(QWidget* window) : QFrame(window) {
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(4, 2, 4, 2);
        m_layout->setSpacing(2);
    }

    // Each action is parented to the window and shown by a button of its own. setDefaultAction
    // makes the button follow the action's icon, caption, tooltip and enabled state, so refresh()
    // can disable a button by disabling its action.
    template <typename Receiver, typename Slot>
    QAction* addAction(const QIcon& icon, const QString& text, Receiver* receiver, Slot slot) {
        auto* action = new QAction(icon, text, parentWidget());
        QObject::connect(action, &QAction::triggered, receiver, slot);
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        // The caption sits under the icon as two lines, the name and then its key, e.g. "Anterior"
        // over "PgUp".
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        // StrongFocus lets both Tab and a click give the button focus, so Enter or Space can press
        // it.
        button->setFocusPolicy(Qt::StrongFocus);
        m_layout->addWidget(button);
        return action;
    }
    void addWidget(QWidget* widget) { m_layout->addWidget(widget); }
    void addSeparator() {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        m_layout->addWidget(line);
    }
    // The trailing stretch keeps the buttons packed at the left instead of spreading across the
    // bar.
    void finish() { m_layout->addStretch(1); }

private:
    QHBoxLayout* m_layout = nullptr;
};
constexpr int kPagePad = 24; // grey space around the page

// Pairs a file-dialog filter text with the format it exports, so the chosen filter can be mapped
// back to a format.
struct SaveChoice {
    QString filter;
    ExportFormat format;
};

// Built once. The list order is the order of the filters in the dialog.
const QList<SaveChoice>& saveChoices() {
    static const QList<SaveChoice> choices = {
        {QStringLiteral("Documento PDF (*.pdf)"), ExportFormat::Pdf},
        {QStringLiteral("Texto (*.txt)"), ExportFormat::Text},
        {QStringLiteral("Planilha do Excel (*.xlsx)"), ExportFormat::Xlsx},
        {QStringLiteral("Documento RTF (*.rtf)"), ExportFormat::Rtf},
    };
    return choices;
}

QString suggestedName(const QString& title) {
    QString name = title.trimmed();
    // Runs of characters that Windows forbids in file names become one space each. For example,
    // "Vendas: Norte/Sul" becomes "Vendas  Norte Sul", and simplified() then gives "Vendas Norte
    // Sul".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]+")), QStringLiteral(" "));
    // A blank title gives "relatorio".
    return name.isEmpty() ? QStringLiteral("relatorio") : name.simplified();
}
} // namespace

// The page on its grey desk, drawn at the preview's zoom.
class PageView : public QWidget {
public:
    explicit PageView(const ReportPreview& preview) : m_preview(preview) {
        // The widget paints only the shadowed page and leaves the rest of its area to show what
        // lies beneath.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    // The widget's size is the scaled paper plus the pad on each side, and the scroll area scrolls
    // whatever exceeds its viewport. Example: an 800×1000 paper at zoom 1.5 gives 1248×1548.
    void updateSize() {
        const QSizeF paper = m_preview.document().paperSize * m_preview.zoom();
        setFixedSize(int(paper.width()) + 2 * kPagePad, int(paper.height()) + 2 * kPagePad);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Document& document = m_preview.document();
        const QSizeF paper = document.paperSize * m_preview.zoom();
        const QRectF page(kPagePad, kPagePad, paper.width(), paper.height());
        // A translucent copy offset by 4 pixels draws the drop shadow before the white sheet
        // covers most of it.
        painter.fillRect(page.translated(4, 4), QColor(0, 0, 0, 60));
        painter.fillRect(page, Qt::white);
        painter.setPen(QColor(150, 150, 150));
        // The half-pixel outset puts the grey border on whole pixels just outside the sheet.
        painter.drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));
        // With no pages, only the blank sheet is shown.
        if (document.pageCount() == 0)
            return;
        // After the translate and scale, the page is painted in report pixels. The clip stops
        // anything placed beyond the paper from spilling onto the desk.
        painter.translate(page.topLeft());
        painter.scale(m_preview.zoom(), m_preview.zoom());
        painter.setClipRect(QRectF(QPointF(0, 0), document.paperSize));
        paintPage(painter, document, m_preview.currentPage());
    }

private:
    const ReportPreview& m_preview;
};

ReportPreview::ReportPreview(Document document, int zoomPercent, QWidget* parent)
    : QDialog(parent), m_document(std::move(document)) {
    // A positive percent fixes the zoom. Zero, the default, leaves the mode at page width, which
    // applyZoom computes once the viewport has a size.
    if (zoomPercent > 0) {
        m_zoomMode = ZoomMode::Fixed;
        m_zoom = zoomPercent / 100.0;
    }
    // The window is sized to the screen's available area first, so the maximised state also holds
    // where a window manager would not apply it.
    montaTela();
    // The whole screen even where no window manager applies the maximised state.
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::montaTela() {
    setWindowTitle(m_document.title.isEmpty()
                       ? QStringLiteral("Visualização do relatório")
                       : QStringLiteral("Visualização - %1").arg(m_document.title));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    resize(1000, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new ActionRow(this);
    layout->addWidget(bar);

    QStyle* s = style();
    m_first =
        bar->addAction(s->standardIcon(QStyle::SP_MediaSkipBackward),
                       QStringLiteral("Primeira\nCtrl+Home"), this, &ReportPreview::firstPage);
    m_first->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_first->setToolTip(QStringLiteral("Primeira página (Ctrl+Home)"));
    m_previous =
        bar->addAction(s->standardIcon(QStyle::SP_MediaSeekBackward),
                       QStringLiteral("Anterior\nPgUp"), this, &ReportPreview::previousPage);
    m_previous->setShortcut(QKeySequence(Qt::Key_PageUp));
    m_previous->setToolTip(QStringLiteral("Página anterior (Page Up)"));

    m_pageLabel = new QLabel(this);
    // The width fits "Página 8888 de 8888" plus 8 pixels.
    m_pageLabel->setAlignment(Qt::AlignCenter);
    // Room for the longest caption the report can have, so the bar does not
    // move as the pages turn, and no more: every action must fit on the bar.
    m_pageLabel->setMinimumWidth(
        m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Página 8888 de 8888")) + 8);
    bar->addWidget(m_pageLabel);

    m_next = bar->addAction(s->standardIcon(QStyle::SP_MediaSeekForward),
                            QStringLiteral("Próxima\nPgDn"), this, &ReportPreview::nextPage);
    m_next->setShortcut(QKeySequence(Qt::Key_PageDown));
    m_next->setToolTip(QStringLiteral("Próxima página (Page Down)"));
    m_last = bar->addAction(s->standardIcon(QStyle::SP_MediaSkipForward),
                            QStringLiteral("Última\nCtrl+End"), this, &ReportPreview::lastPage);
    m_last->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    m_last->setToolTip(QStringLiteral("Última página (Ctrl+End)"));
    bar->addSeparator();

    auto* zoomCaption = new QLabel(QStringLiteral(" Zoom: "), this);
    bar->addWidget(zoomCaption);
    m_zoomBox = new QComboBox(this);
    // The item data selects the mode: 0 is page width, -1 is whole page, and a positive value is a
    // percent.
    m_zoomBox->addItem(QStringLiteral("Largura da página"), 0);
    m_zoomBox->addItem(QStringLiteral("Página inteira"), -1);
    for (int percent : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
    // A fixed zoom that is not in the list, e.g. 90, is appended as "90%" so the box shows it.
    if (m_zoomMode == ZoomMode::Fixed) {
        const int percent = qRound(m_zoom * 100);
        int index = m_zoomBox->findData(percent);
        if (index < 0) {
            m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
            index = m_zoomBox->count() - 1;
        }
        m_zoomBox->setCurrentIndex(index);
    }
    bar->addWidget(m_zoomBox);
    // activated fires only on a user choice. The setCurrentIndex calls inside the zoom slots
    // therefore do not feed back into this handler.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        const int value = m_zoomBox->itemData(index).toInt();
        if (value == 0)
            zoomToPageWidth();
        else if (value < 0)
            zoomToWholePage();
        else
            zoomToPercent(value);
    });
    bar->addSeparator();

    QAction* printAction =
        bar->addAction(pictogram(Pictogram::Printer), QStringLiteral("Imprimir\nCtrl+P"), this,
                       &ReportPreview::printReport);
    printAction->setShortcut(QKeySequence::Print);
    printAction->setToolTip(QStringLiteral("Imprimir o relatório (Ctrl+P)"));
    QAction* saveAction =
        bar->addAction(s->standardIcon(QStyle::SP_DialogSaveButton),
                       QStringLiteral("Salvar\nCtrl+S"), this, &ReportPreview::saveReport);
    saveAction->setShortcut(QKeySequence::Save);
    saveAction->setToolTip(QStringLiteral("Salvar em PDF, texto, planilha ou RTF (Ctrl+S)"));
    bar->addSeparator();
    // Esc needs no shortcut here, since QDialog rejects on Escape.
    QAction* closeAction = bar->addAction(s->standardIcon(QStyle::SP_DialogCloseButton),
                                          QStringLiteral("Fechar\nEsc"), this, &QDialog::reject);
    closeAction->setToolTip(QStringLiteral("Fechar a visualização (Esc)"));
    bar->finish();

    // What the caller wants the user to know about the pages (shown, never
    // printed); hidden while empty.
    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    // Plain text keeps the caller's notice from being read as rich text.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #5a3d00; "
                                           "border-bottom: 1px solid #d9b44a; padding: 6px; }"));
    m_notice->hide();
    layout->addWidget(m_notice);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_view = new PageView(*this);
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);

    // Sets the caption, the enabled buttons and the view size for the first page.
    refresh();
}

QString ReportPreview::pageCaption() const {
    // An empty document reads "Página 0 de 0" instead of "Página 1 de 0".
    return QStringLiteral("Página %1 de %2")
        .arg(pageCount() == 0 ? 0 : m_page + 1)
        .arg(pageCount());
}

void ReportPreview::refresh() {
    m_pageLabel->setText(pageCaption());
    // First and previous are enabled only after the first page. Next and last are enabled only
    // while another page follows.
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pageCount());
    m_last->setEnabled(m_page + 1 < pageCount());
    m_view->updateSize();
}

void ReportPreview::goToPage(int page) {
    // The clamp keeps the index in range, and with no pages it stays at 0. Example: with 5 pages,
    // goToPage(7) gives 4, and goToPage(-1) gives 0.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (page == m_page)
        return;
    m_page = page;
    // A new page is shown from its top.
    m_scroll->verticalScrollBar()->setValue(0);
    refresh();
}

void ReportPreview::firstPage() {
    goToPage(0);
}
void ReportPreview::previousPage() {
    goToPage(m_page - 1);
}
void ReportPreview::nextPage() {
    goToPage(m_page + 1);
}
void ReportPreview::lastPage() {
    goToPage(pageCount() - 1);
}

void ReportPreview::zoomToPageWidth() {
    m_zoomMode = ZoomMode::PageWidth;
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(0));
    applyZoom();
}

void ReportPreview::zoomToWholePage() {
    m_zoomMode = ZoomMode::WholePage;
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(-1));
    applyZoom();
}

void ReportPreview::zoomToPercent(int percent) {
    m_zoomMode = ZoomMode::Fixed;
    // The scale is kept between 10% and 800%. The box is synced only when the percent is one of
    // its items.
    m_zoom = std::clamp(percent, 10, 800) / 100.0;
    const int index = m_zoomBox->findData(percent);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    applyZoom();
}

void ReportPreview::applyZoom() {
    const QSizeF paper = m_document.paperSize;
    // The room is the largest viewport less the grey pad on both sides.
    const QSize room = m_scroll->maximumViewportSize() - QSize(2 * kPagePad, 2 * kPagePad);
    const double scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    // Page width leaves room for the vertical scroll bar that a page taller than the window
    // brings. Example: a room of 1000, a bar of 16 and a paper of 800 give 984/800 = 1.23. Whole
    // page takes the smaller of the width and height ratios. Fixed keeps m_zoom as it is. The fit
    // modes never go below 0.1.
    if (m_zoomMode == ZoomMode::PageWidth && paper.width() > 0)
        m_zoom = std::max(0.1, (room.width() - scrollBar) / paper.width());
    else if (m_zoomMode == ZoomMode::WholePage && paper.width() > 0 && paper.height() > 0)
        m_zoom =
            std::max(0.1, std::min(room.width() / paper.width(), room.height() / paper.height()));
    m_view->updateSize();
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A new window size changes the fit, so the zoom is recomputed.
    applyZoom();
}

void ReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Recomputed once shown, because the viewport has its real size only then.
    applyZoom();
}

void ReportPreview::printReport() {
    // When the target prints to PDF, the document goes to printDocument and the printer dialog is
    // skipped.
    if (PrintTarget::printsToPdf()) {
        printDocument(m_document, this);
        return;
    }
    if (Printers::installedNames().isEmpty()) {
        showPrintMessage(noPrinterMessage(), this);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!Printers::defaultName().isEmpty())
        printer.setPrinterName(Printers::defaultName());
    printer.setDocName(m_document.title);
    printer.setFullPage(true);
    printer.setPageLayout(m_document.pageLayout());
    // The dialog opens with every page selected. setMinMax keeps its page bounds valid (1 to 1)
    // even with no pages.
    printer.setFromTo(1, pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (exibeModal(dialog) != QDialog::Accepted)
        return;
    int first = 0;
    int last = pageCount() - 1;
    // The dialog's 1-based pages become 0-based indexes. Example: pages 2 to 3 give first 1 and
    // last 2. All pages gives 0 to pageCount-1, and the current page gives m_page alone.
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = m_page;
    }
    printer.setFullPage(true);
    if (!paintDocument(m_document, printer, first, last))
        showPrintMessage(QStringLiteral("Não foi possível imprimir o relatório."), this);
}

void ReportPreview::saveReport() {
    QFileDialog dialog(this, QStringLiteral("Salvar relatório"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Overwriting is asked about after the dialog, because an extension may still be appended to
    // the name; the check then sees the final path.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveChoice& choice : saveChoices())
        filters << choice.filter;
    dialog.setNameFilters(filters);
    dialog.setDirectory(saveDialogFolder());
    dialog.selectFile(suggestedName(m_document.title) + QStringLiteral(".pdf"));
    if (exibeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    QString path = dialog.selectedFiles().constFirst();
    // When no filter text matches, PDF is kept.
    ExportFormat format = ExportFormat::Pdf;
    for (const SaveChoice& choice : saveChoices())
        if (choice.filter == dialog.selectedNameFilter())
            format = choice.format;
    // A file name typed with a known extension decides the format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A typed extension that matches the format its file name implies wins over the chosen filter,
    // e.g. "vendas.xlsx" under the PDF filter saves a spreadsheet. Otherwise the chosen format's
    // extension is appended, e.g. "vendas" under Texto becomes "vendas.txt".
    if (suffix == extensionFor(formatForFile(path)))
        format = formatForFile(path);
    else
        path += u'.' + extensionFor(format);

    if (QFileInfo::exists(path)) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Salvar relatório"),
                        QStringLiteral("O arquivo %1 já existe.\nDeseja substituí-lo?")
                            .arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Yes | QMessageBox::No, this);
        ask.setDefaultButton(QMessageBox::No);
        // The Yes and No buttons are renamed "Sim" and "Não", and No is the default.
        ask.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
        ask.button(QMessageBox::No)->setText(QStringLiteral("Não"));
        if (exibeModal(ask) != QMessageBox::Yes)
            return;
    }
    // The folder is remembered only after a successful save.
    if (saveTo(path, format))
        rememberSaveFolder(path);
}

bool ReportPreview::saveTo(const QString& path, ExportFormat format) {
    QString error;
    QString notice;
    // Even on success, the export may return a notice, which is shown with the saved path.
    if (exportDocument(m_document, format, path, &error, &notice)) {
        if (!notice.isEmpty()) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Salvar relatório"),
                            QStringLiteral("O arquivo %1 foi salvo.\n%2")
                                .arg(QDir::toNativeSeparators(path), notice),
                            QMessageBox::Ok, this);
            exibeModal(box);
        }
        return true;
    }
    // On failure, the export's error text is shown under the path, and the result is false.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Salvar relatório"),
                    QStringLiteral("Não foi possível salvar o arquivo %1.\n%2")
                        .arg(QDir::toNativeSeparators(path), error),
                    QMessageBox::Ok, this);
    exibeModal(box);
    return false;
}

void ReportPreview::setNotice(const QString& notice) {
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

QString ReportPreview::notice() const {
    return m_notice->text();
}

void preview(Report& report, int zoomPercent, QWidget* parent, const QString& notice) {
    // The report is rendered afresh on each call, and the modal window is destroyed when this
    // returns.
    ReportPreview window(report.render(), zoomPercent, parent);
    window.setNotice(notice);
    exibeModal(window);
}

} // namespace report
