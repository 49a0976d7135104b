#pragma once

#include "platform/report/Elements.h"
#include "platform/report/ReportSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace report {

class Report;
class Total;
struct Section;

// A horizontal strip of a page holding elements. Its height and its enabled flag
// may change at any time, from a hook too; a disabled band does not print (its
// hook still runs, and a detail row still counts in the totals).
class Band {
public:
    // Runs before each printing of the band, with the band's row current: it may
    // set texts, hide elements, change the height; returning false skips this
    // printing (for a detail band the row then counts in no total).
    using Hook = std::function<bool(Band&)>;

    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type() const { return m_type; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setBeforePrint(Hook hook) { m_hook = std::move(hook); }

    // Elements, positions in report pixels from the band's top-left corner.
    Label& addLabel(const QRectF& rect, const QString& text = QString());
    DataText& addField(const QRectF& rect, const QString& field);
    SystemText& addSystemData(const QRectF& rect, SystemData kind);
    Memo& addMemo(const QRectF& rect, const QString& text = QString());
    TotalText& addTotal(const QRectF& rect, const Total& total);
    Shape& addHorizontalLine(double x, double y, double width);
    Shape& addVerticalLine(double x, double y, double height);
    Shape& addRectangle(const QRectF& rect);
    Picture& addPicture(const QRectF& rect, const QImage& image = QImage());
    Barcode& addBarcode(const QRectF& rect, BarcodeDrawer drawer = BarcodeDrawer());

    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }
    // The element given that name, or null.
    template <class T = Element> T* find(const QString& name) const {
        for (const auto& e : m_elements)
            if (e->name() == name)
                return dynamic_cast<T*>(e.get());
        return nullptr;
    }

    // While the band prints:
    Report& report() const { return m_report; }
    // The row the band prints for: a detail's row, a group header's first row, a
    // group footer's last row; the summary sees the last row; page bands and the
    // title see the current row of the rows being printed.
    Row row() const;
    QVariant value(const QString& field) const { return row().value(field); }
    // In a group header or footer the group's total, elsewhere the grand total.
    double total(const Total& total) const;
    // 0 for the outermost group; -1 for bands that are not a group's.
    int groupLevel() const { return m_groupLevel; }
    int pageNumber() const;

private:
    friend class Report;
    friend class SubDetail;
    friend class Renderer;
    Band(Report& report, BandType type, double height, Section* section, int groupLevel);

    template <class T, class... Args> T& add(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *element;
        m_elements.push_back(std::move(element));
        return ref;
    }

    Report& m_report;
    BandType m_type;
    double m_height;
    Section* m_section;
    int m_groupLevel;
    bool m_enabled = true;
    Hook m_hook;
    std::vector<std::unique_ptr<Element>> m_elements;
};

} // namespace report
