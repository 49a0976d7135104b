/*
 * Builds a report's layout from bands, groups, totals and second detail sections, then lays it out
 * into a Document of pages. Report keeps the bands in m_bands in the order they were added and the
 * totals in m_totals, each tied to a Section. render hands these to a Renderer. The Renderer opens
 * a page with its headers, runs the main section and then each second section row by row, adds the
 * summary bands and closes with page footers. Body bands that no longer fit move to a new page.
 */
#include "platform/report/Report.h"

#include "platform/report/Fonts.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/Renderer_p.h"

namespace report {

// ---------------------------------------------------------------- Band

Band::Band(Report& report, BandType type, double height, Section* section, int groupLevel)
    : m_report(report), m_type(type), m_height(height), m_section(section),
      m_groupLevel(groupLevel) {}

// Each add method passes its rectangle and argument to the add template with the element type, and
// returns the new element for further setup.
Label& Band::addLabel(const QRectF& rect, const QString& text) {
    return add<Label>(rect, text);
}

DataText& Band::addField(const QRectF& rect, const QString& field) {
    return add<DataText>(rect, field);
}

SystemText& Band::addSystemData(const QRectF& rect, SystemData kind) {
    return add<SystemText>(rect, kind);
}

Memo& Band::addMemo(const QRectF& rect, const QString& text) {
    return add<Memo>(rect, text);
}

TotalText& Band::addTotal(const QRectF& rect, const Total& total) {
    return add<TotalText>(rect, total);
}

// A horizontal line is a zero-height rectangle of the given width; a vertical one, below, is
// zero-width.
Shape& Band::addHorizontalLine(double x, double y, double width) {
    return add<Shape>(QRectF(x, y, width, 0), Shape::Kind::HorizontalLine);
}

Shape& Band::addVerticalLine(double x, double y, double height) {
    return add<Shape>(QRectF(x, y, 0, height), Shape::Kind::VerticalLine);
}

Shape& Band::addRectangle(const QRectF& rect) {
    return add<Shape>(rect, Shape::Kind::Rectangle);
}

Picture& Band::addPicture(const QRectF& rect, const QImage& image) {
    return add<Picture>(rect, image);
}

Barcode& Band::addBarcode(const QRectF& rect, BarcodeDrawer drawer) {
    return add<Barcode>(rect, std::move(drawer));
}

Row Band::row() const {
    // Bands without a section, such as page headers, the title or the summary, read the main
    // section's current row; once the main rows end, that stays on the last row.
    const Section* section = m_section ? m_section : m_report.m_main.get();
    return Row(section->source.get(), section->currentRow);
}

double Band::total(const Total& total) const {
    const bool groupBand = m_type == BandType::GroupHeader || m_type == BandType::GroupFooter;
    // Only a group band of the total's own section gets the group figure, at its own level; every
    // other band gets the grand total. Example: a main total read in the level 1 group footer
    // returns m_groups[1], and read in a page footer returns its grand sum.
    if (groupBand && total.m_section == m_section)
        return total.group(m_groupLevel);
    return total.grand();
}

int Band::pageNumber() const {
    return m_report.pageNumber();
}

// ---------------------------------------------------------------- Total

double Total::group(int level) const {
    // A level outside the groups, such as the -1 of a band outside any group, counts as 0.
    if (level < 0 || level >= static_cast<int>(m_groups.size()))
        return 0.0;
    return m_groups[static_cast<size_t>(level)];
}

// ---------------------------------------------------------------- SubDetail

SubDetail::SubDetail(Report& report) : m_report(report), m_section(std::make_unique<Section>()) {}

SubDetail::~SubDetail() = default;

void SubDetail::setSource(std::shared_ptr<const ReportSource> source) {
    m_section->source = std::move(source);
}

Band& SubDetail::addHeader(double height) {
    Band& band = m_report.newBand(BandType::SubDetailHeader, height, m_section.get(), -1);
    m_section->headers.push_back(&band);
    return band;
}

Band& SubDetail::addDetail(double height) {
    Band& band = m_report.newBand(BandType::SubDetail, height, m_section.get(), -1);
    m_section->details.push_back(&band);
    return band;
}

Band& SubDetail::addFooter(double height) {
    Band& band = m_report.newBand(BandType::SubDetailFooter, height, m_section.get(), -1);
    m_section->footers.push_back(&band);
    return band;
}

Total& SubDetail::addTotal(const QString& field) {
    // Each counted row adds the field's value as read by toAmount, so a null or unreadable value
    // adds 0.
    return addTotal([field](const Row& row) { return toAmount(row.value(field)); });
}

Total& SubDetail::addTotal(Total::Amount amount) {
    // The report owns the Total and the section keeps a raw pointer for the renderer; the returned
    // reference stays valid as m_totals grows, since each Total sits behind its own unique_ptr.
    auto total = std::unique_ptr<Total>(new Total(std::move(amount), m_section.get()));
    m_section->totals.push_back(total.get());
    m_report.m_totals.push_back(std::move(total));
    return *m_report.m_totals.back();
}

// ---------------------------------------------------------------- Report

Report::Report() : m_font(reportFont()), m_main(std::make_unique<Section>()) {}

Report::~Report() = default;

void Report::setPaper(Paper paper, Orientation orientation) {
    m_paper = paper;
    m_orientation = orientation;
}

void Report::setMargins(double leftMm, double topMm, double rightMm, double bottomMm) {
    m_marginsMm = QMarginsF(leftMm, topMm, rightMm, bottomMm);
}

QSizeF Report::paperSize() const {
    // A4 is about 8.27 × 11.69 inches, which at 96 report pixels per inch gives about 794 × 1122;
    // landscape swaps the two.
    const QPageSize size(m_paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    const QSizeF inches = size.size(QPageSize::Inch);
    QSizeF px(inches.width() * kPixelsPerInch, inches.height() * kPixelsPerInch);
    return m_orientation == Orientation::Landscape ? px.transposed() : px;
}

double Report::bandWidth() const {
    return paperSize().width() - mmToPixels(m_marginsMm.left() + m_marginsMm.right());
}

void Report::setSource(std::shared_ptr<const ReportSource> source) {
    m_main->source = std::move(source);
}

const ReportSource* Report::source() const {
    return m_main->source.get();
}

Band& Report::newBand(BandType type, double height, Section* section, int groupLevel) {
    // m_bands keeps declaration order, and the renderer scans it in that order for page headers,
    // titles, column headers, summaries and page footers.
    m_bands.push_back(std::unique_ptr<Band>(new Band(*this, type, height, section, groupLevel)));
    return *m_bands.back();
}

Band& Report::addBand(BandType type, double height) {
    switch (type) {
    case BandType::GroupHeader:
        // A group header added this way has no key, so its key reads as null on every row and
        // never changes by itself; the group reopens only at the first row or when an outer group
        // changes.
        return addGroupHeader(GroupKey(), height);
    case BandType::GroupFooter:
        return addGroupFooter(height);
    case BandType::SubDetailHeader:
    case BandType::SubDetail:
    case BandType::SubDetailFooter: {
        // Bands of a second section belong to one; without one declared, the
        // last declared (or a new one without rows) takes them.
        if (m_subDetails.empty())
            addSubDetail(nullptr);
        // When no second section has been declared, one without a source is created, so its bands
        // surround zero rows.
        SubDetail& sub = *m_subDetails.back();
        if (type == BandType::SubDetailHeader)
            return sub.addHeader(height);
        if (type == BandType::SubDetail)
            return sub.addDetail(height);
        return sub.addFooter(height);
    }
    case BandType::Detail: {
        Band& band = newBand(type, height, m_main.get(), -1);
        m_main->details.push_back(&band);
        return band;
    }
    default:
        return newBand(type, height, nullptr, -1);
    }
}

Band& Report::addGroupHeader(const QString& keyField, double height) {
    return addGroupHeader([keyField](const Row& row) { return row.value(keyField); }, height);
}

Band& Report::addGroupHeader(GroupKey key, double height) {
    const int level = static_cast<int>(m_main->groups.size());
    Band& band = newBand(BandType::GroupHeader, height, m_main.get(), level);
    m_main->groups.push_back(Group{std::move(key), &band, nullptr});
    return band;
}

Band& Report::addGroupFooter(double height) {
    auto& groups = m_main->groups;
    int level = static_cast<int>(groups.size()) - 1;
    // A footer closes the innermost group that still has none. Example: with groups A and B
    // declared, the first footer goes to B and the second to A.
    while (level >= 0 && groups[static_cast<size_t>(level)].footer)
        --level;
    // When every group already has a footer, a new outermost group whose key is always true goes
    // in at level 0; that key never changes after the first row, so its footer prints once, after
    // all rows.
    if (level < 0) {
        // A group over all the rows, outside any declared one.
        groups.insert(groups.begin(),
                      Group{[](const Row&) { return QVariant(true); }, nullptr, nullptr});
        // Inserting at the front moves every existing group one level in, so the group levels of
        // the main section's bands are raised to match.
        for (auto& band : m_bands)
            if (band->m_section == m_main.get() && band->m_groupLevel >= 0)
                ++band->m_groupLevel;
        level = 0;
    }
    Band& band = newBand(BandType::GroupFooter, height, m_main.get(), level);
    groups[static_cast<size_t>(level)].footer = &band;
    return band;
}

SubDetail& Report::addSubDetail(std::shared_ptr<const ReportSource> source) {
    m_subDetails.push_back(std::unique_ptr<SubDetail>(new SubDetail(*this)));
    m_subDetails.back()->setSource(std::move(source));
    return *m_subDetails.back();
}

Total& Report::addTotal(const QString& field) {
    return addTotal([field](const Row& row) { return toAmount(row.value(field)); });
}

Total& Report::addTotal(Total::Amount amount) {
    auto total = std::unique_ptr<Total>(new Total(std::move(amount), m_main.get()));
    m_main->totals.push_back(total.get());
    m_totals.push_back(std::move(total));
    return *m_totals.back();
}

Document Report::render() {
    // The print time is taken once and kept on later renders, so a reprint shows the same time.
    if (!m_printTime.isValid())
        m_printTime = QDateTime::currentDateTime();
    Renderer renderer(*this);
    Document document = renderer.run();
    // The page number goes back to 0 once layout ends.
    m_pageNumber = 0;
    return document;
}

// ---------------------------------------------------------------- RenderContext

int RenderContext::fontIndex(const std::optional<QFont>& font) {
    return font ? m_renderer.fontIndex(*font) : m_renderer.defaultFont();
}

double RenderContext::textWidth(int font, const QString& text) {
    return m_renderer.textWidth(font, text);
}

double RenderContext::lineHeight(int font) {
    return m_renderer.lineHeight(font);
}

QDateTime RenderContext::printTime() const {
    return m_renderer.report().printTime();
}

int RenderContext::pageNumber() const {
    return m_renderer.report().pageNumber();
}

// ---------------------------------------------------------------- Renderer

namespace {
// Text is measured at this many times its size, where the font's advances are
// close to its design, and scaled back: the widths then match the PDF's.
constexpr double kMeasureScale = 16.0;
} // namespace

// The 1 × 1 image serves only as a measuring device; 96 / 0.0254 is about 3779.5 dots per meter,
// rounded to 3780.
Renderer::Renderer(Report& report)
    : m_report(report), m_measureDevice(1, 1, QImage::Format_ARGB32_Premultiplied) {
    // 96 dots per inch: one device pixel is one report pixel.
    const int dotsPerMeter = qRound(kPixelsPerInch / 0.0254);
    m_measureDevice.setDotsPerMeterX(dotsPerMeter);
    m_measureDevice.setDotsPerMeterY(dotsPerMeter);
}

int Renderer::fontIndex(const QFont& font) {
    const int index = m_doc.addFont(font);
    // m_metrics is kept as long as the document's font list: metrics are built for every index up
    // to the one returned, each at kMeasureScale times the font's size.
    while (static_cast<int>(m_metrics.size()) <= index) {
        QFont big = m_doc.font(static_cast<int>(m_metrics.size()));
        big.setPointSizeF(big.pointSizeF() * kMeasureScale);
        m_metrics.push_back(std::make_unique<QFontMetricsF>(big, &m_measureDevice));
    }
    return index;
}

double Renderer::textWidth(int font, const QString& text) {
    // Example: an advance of 800 at the 16× size gives a width of 50 report pixels.
    return m_metrics.at(static_cast<size_t>(font))->horizontalAdvance(text) / kMeasureScale;
}

double Renderer::lineHeight(int font) {
    return m_metrics.at(static_cast<size_t>(font))->lineSpacing() / kMeasureScale;
}

void Renderer::resetTotals() {
    auto reset = [](Section& section) {
        section.currentRow = -1;
        for (Total* total : section.totals) {
            total->m_grand = 0;
            // Each render starts every total at 0, with one group sum per group of its section,
            // and puts every section before its first row.
            total->m_groups.assign(section.groups.size(), 0.0);
        }
    };
    reset(*m_report.m_main);
    for (auto& sub : m_report.m_subDetails)
        reset(*sub->m_section);
}

bool Renderer::runHook(Band& band) {
    // A band without a hook always prints.
    return band.m_hook ? band.m_hook(band) : true;
}

double Renderer::renderBand(Band& band, std::vector<Item>& items) {
    items.clear();
    RenderContext context(*this, band, items);
    for (const auto& element : band.m_elements)
        if (element->isVisible())
            element->render(context);
    for (Item& item : items)
        item.band = band.type();
    // The band takes its declared height or the lowest point an element stretched to, whichever is
    // larger: a 20 px band with a memo reaching 35 px takes 35.
    return std::max(band.height(), context.stretchBottom());
}

void Renderer::place(Band& band, bool body) {
    if (!band.isEnabled())
        return;
    double height = renderBand(band, m_scratch);
    // Only body bands break the page, and only when the page already holds body content, so a band
    // taller than the space is placed once on a fresh page instead of starting pages without end;
    // the 0.01 absorbs rounding in the sums.
    if (body && m_pageHasBody && m_y + height > m_bodyBottom + 0.01) {
        finishPage();
        startPage();
        // Page numbers in a body band follow it to its new page.
        height = renderBand(band, m_scratch);
    }
    Page& page = m_doc.pages.back();
    // Element items are relative to the band, so they are shifted to the left margin and to the
    // current height on the page.
    const QPointF origin(m_doc.margins.left(), m_y);
    for (Item& item : m_scratch) {
        item.rect.translate(origin);
        page.items.push_back(std::move(item));
    }
    m_scratch.clear();
    m_y += height;
    if (body)
        m_pageHasBody = true;
}

void Renderer::printBands(const std::vector<Band*>& bands, bool body) {
    for (Band* band : bands)
        if (runHook(*band))
            place(*band, body);
}

void Renderer::startPage() {
    m_doc.pages.emplace_back();
    ++m_report.m_pageNumber;
    m_y = m_doc.margins.top();
    // The body ends above the declared heights of the enabled page footers, whether or not their
    // hooks later let them print. Example: a 1000 px page with a 40 px bottom margin and 60 px of
    // footers stops the body at 900.
    double footers = 0;
    for (const auto& band : m_report.m_bands)
        if (band->type() == BandType::PageFooter && band->isEnabled())
            footers += band->height();
    m_bodyBottom = m_doc.paperSize.height() - m_doc.margins.bottom() - footers;
    m_pageHasBody = false;

    // Page headers come first, then the title on the first page only, then column headers; none of
    // these is a body band, so none of them starts a new page.
    for (const auto& band : m_report.m_bands)
        if (band->type() == BandType::PageHeader && runHook(*band))
            place(*band, false);
    if (m_report.m_pageNumber == 1)
        for (const auto& band : m_report.m_bands)
            if (band->type() == BandType::Title && runHook(*band))
                place(*band, false);
    for (const auto& band : m_report.m_bands)
        if (band->type() == BandType::ColumnHeader && runHook(*band))
            place(*band, false);
}

void Renderer::finishPage() {
    std::vector<Band*> footers;
    // A footer's hook runs before its enabled check, so it runs even for a disabled footer.
    for (const auto& band : m_report.m_bands)
        if (band->type() == BandType::PageFooter && runHook(*band) && band->isEnabled())
            footers.push_back(band.get());
    double height = 0;
    for (Band* band : footers)
        height += band->height();
    // Footers are stacked so that their declared heights end at the bottom margin.
    m_y = m_doc.paperSize.height() - m_doc.margins.bottom() - height;
    for (Band* band : footers)
        place(*band, false);
}

void Renderer::runSection(Section& section, bool isMain) {
    const int rows = section.rowCount();
    const size_t levels = section.groups.size();
    std::vector<QVariant> keys(levels);

    section.currentRow = -1;
    printBands(section.headers, true);

    for (int row = 0; row < rows; ++row) {
        section.currentRow = row;
        const Row current(section.source.get(), row);

        // The outermost group whose key changed; its footers close, innermost
        // first, while the previous row is still current.
        size_t changed = levels;
        std::vector<QVariant> newKeys(levels);
        for (size_t level = 0; level < levels; ++level) {
            const Group& group = section.groups[level];
            newKeys[level] = group.key ? group.key(current) : QVariant();
            // On the first row, level 0 counts as changed; on later rows, the first level whose
            // key differs is marked, and every level inside it reopens with it.
            if (changed == levels && (row == 0 || newKeys[level] != keys[level]))
                changed = level;
        }
        if (row > 0 && changed < levels) {
            section.currentRow = row - 1;
            for (size_t level = levels; level-- > changed;)
                if (Band* footer = section.groups[level].footer; footer && runHook(*footer))
                    place(*footer, true);
            section.currentRow = row;
        }
        // Each opened group zeroes its own and inner group sums before its header prints,
        // outermost first. Example: with groups city (0) and client (1) and only the client
        // changing, the client footer closes, the level 1 sums reset and the client header prints.
        for (size_t level = changed; level < levels; ++level) {
            for (Total* total : section.totals)
                for (size_t inner = level; inner < levels; ++inner)
                    total->m_groups[inner] = 0;
            if (Band* header = section.groups[level].header; header && runHook(*header))
                place(*header, true);
        }
        keys = std::move(newKeys);

        // The first detail band's hook decides whether the row counts; each
        // detail band then prints in turn.
        bool counts = true;
        for (size_t i = 0; i < section.details.size(); ++i) {
            Band& band = *section.details[i];
            const bool print = runHook(band);
            if (i == 0)
                counts = print;
            // Amounts go into the grand sum and every group sum before the first detail band is
            // placed, so its total fields already include this row; a missing amount function adds
            // 0.
            if (i == 0 && counts) {
                for (Total* total : section.totals) {
                    const double amount = total->m_amount ? total->m_amount(current) : 0.0;
                    total->m_grand += amount;
                    for (double& groupTotal : total->m_groups)
                        groupTotal += amount;
                }
            }
            if (print)
                place(band, true);
        }
        // With no detail bands, every row counts.
        if (section.details.empty()) {
            for (Total* total : section.totals) {
                const double amount = total->m_amount ? total->m_amount(current) : 0.0;
                total->m_grand += amount;
                for (double& groupTotal : total->m_groups)
                    groupTotal += amount;
            }
        }
    }

    // After the last row, every group footer prints, innermost first, with the last row current;
    // with no rows, no group footer prints.
    if (rows > 0) {
        section.currentRow = rows - 1;
        for (size_t level = levels; level-- > 0;)
            if (Band* footer = section.groups[level].footer; footer && runHook(*footer))
                place(*footer, true);
    }
    printBands(section.footers, true);
    // A second section goes back to having no current row, while the main one stays on its last
    // row for the bands that read it afterwards.
    if (!isMain)
        section.currentRow = -1;
}

Document Renderer::run() {
    m_doc.title = m_report.title();
    m_doc.pageSize = QPageSize(m_report.paper() == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    m_doc.orientation = m_report.orientation() == Orientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait;
    m_doc.paperSize = m_report.paperSize();
    const QMarginsF mm = m_report.marginsMm();
    m_doc.margins = QMarginsF(mmToPixels(mm.left()), mmToPixels(mm.top()), mmToPixels(mm.right()),
                              mmToPixels(mm.bottom()));
    m_defaultFont = fontIndex(m_report.font());

    m_report.m_pageNumber = 0;
    resetTotals();
    // Start actions run after the totals and the page count are reset and before the first page
    // opens.
    for (const auto& action : m_report.m_onStart)
        action();

    startPage();
    runSection(*m_report.m_main, true);
    for (auto& sub : m_report.m_subDetails)
        runSection(*sub->m_section, false);
    // Summary bands are body bands, so they can move to a new page after the last section.
    for (const auto& band : m_report.m_bands)
        if (band->type() == BandType::Summary && runHook(*band))
            place(*band, true);
    // The last page gets its page footers here, since body breaks close only the pages before it.
    finishPage();
    return std::move(m_doc);
}

} // namespace report
