#pragma once

// The layout engine, shared by Report.cpp and Elements.cpp only.

#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QImage>

#include <optional>

namespace report {

struct Group {
    GroupKey key;
    Band* header = nullptr;
    Band* footer = nullptr;
};

// The rows of the report, or of a second detail section, with the bands and the
// totals that go with them.
struct Section {
    std::shared_ptr<const ReportSource> source;
    std::vector<Band*> headers;
    std::vector<Band*> details;
    std::vector<Band*> footers;
    std::vector<Group> groups;
    std::vector<Total*> totals;
    int currentRow = -1;

    int rowCount() const { return source ? source->rowCount() : 0; }
};

class Renderer;

// What an element sees while it adds its items for one printing of its band.
class RenderContext {
public:
    RenderContext(Renderer& renderer, const Band& band, std::vector<Item>& items)
        : m_renderer(renderer), m_band(band), m_items(items) {}

    const Band& band() const { return m_band; }
    void add(Item item) { m_items.push_back(std::move(item)); }
    // A stretching element asks for its band to reach this far down.
    void stretchTo(double bottom) { m_stretchBottom = std::max(m_stretchBottom, bottom); }
    double stretchBottom() const { return m_stretchBottom; }

    int fontIndex(const std::optional<QFont>& font);
    double textWidth(int font, const QString& text);
    double lineHeight(int font);
    QDateTime printTime() const;
    int pageNumber() const;

private:
    Renderer& m_renderer;
    const Band& m_band;
    std::vector<Item>& m_items;
    double m_stretchBottom = 0;
};

class Renderer {
public:
    explicit Renderer(Report& report);
    Document run();

    int fontIndex(const QFont& font);
    double textWidth(int font, const QString& text);
    double lineHeight(int font);
    int defaultFont() const { return m_defaultFont; }
    const Report& report() const { return m_report; }

private:
    void resetTotals();
    void runSection(Section& section, bool isMain);
    bool runHook(Band& band);
    void place(Band& band, bool body);
    void printBands(const std::vector<Band*>& bands, bool body);
    void startPage();
    void finishPage();
    double renderBand(Band& band, std::vector<Item>& items);

    Report& m_report;
    Document m_doc;
    int m_defaultFont = 0;
    double m_y = 0;
    double m_bodyBottom = 0;
    bool m_pageHasBody = false;
    bool m_inPageBands = false;
    std::vector<Item> m_scratch;
    QImage m_measureDevice;
    std::vector<std::unique_ptr<QFontMetricsF>> m_metrics;
};

} // namespace report
