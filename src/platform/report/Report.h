#pragma once

#include "platform/report/Band.h"
#include "platform/report/Document.h"
#include "platform/report/ReportSource.h"
#include "platform/system/FormatRecord.h"

#include <QDateTime>
#include <QFont>
#include <QMarginsF>

#include <functional>
#include <memory>
#include <vector>

namespace report {

enum class Paper { Letter, A4 };
enum class Orientation { Portrait, Landscape };

// The key of a group: a field's value, or any value computed from the row.
using GroupKey = std::function<QVariant(const Row&)>;

// A sum over the rows of a section: a field read as an amount (a text that is
// not a number counts 0) or any amount computed from the row. It keeps a grand
// total and one total per group level; each rendering starts them all at zero,
// and a group's total starts at zero where the group starts.
class Total {
public:
    using Amount = std::function<double(const Row&)>;

    double grand() const { return m_grand; }
    // The total of the current group at a level (0 the outermost).
    double group(int level) const;

private:
    friend class Band;
    friend class Report;
    friend class SubDetail;
    friend class Renderer;
    Total(Amount amount, const Section* section)
        : m_amount(std::move(amount)), m_section(section) {}

    Amount m_amount;
    const Section* m_section;
    double m_grand = 0;
    std::vector<double> m_groups;
};

// A second detail section: its own rows, printed after the report's rows (and
// their group footers) and before the summary, with a header before them and a
// footer after them, each printed once.
class SubDetail {
public:
    SubDetail(const SubDetail&) = delete;
    SubDetail& operator=(const SubDetail&) = delete;
    ~SubDetail();

    void setSource(std::shared_ptr<const ReportSource> source);
    Band& addHeader(double height);
    Band& addDetail(double height);
    Band& addFooter(double height);
    Total& addTotal(const QString& field);
    Total& addTotal(Total::Amount amount);

private:
    friend class Report;
    friend class Renderer;
    explicit SubDetail(Report& report);

    Report& m_report;
    std::unique_ptr<Section> m_section;
};

// A banded report. Declare its bands in the order they appear on the page,
// give it the rows selected for it, then render it (the preview, the printout
// and the exports all render through here).
//
//     Report r;
//     r.setTitle("Tabela de Venda");
//     r.addBand(BandType::PageHeader, 60).addLabel({0, 0, 700, 20}, "...");
//     Band& detail = r.addBand(BandType::Detail, 16);
//     detail.addField({0, 0, 60, 16}, "CODIGO");
//     r.setSource(rows);
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // The name of the print job, of the PDF's title and of the preview's caption.
    void setTitle(const QString& title) { m_title = title; }
    const QString& title() const { return m_title; }

    void setPaper(Paper paper, Orientation orientation = Orientation::Portrait);
    Paper paper() const { return m_paper; }
    Orientation orientation() const { return m_orientation; }
    // Margins in millimetres.
    void setMargins(double leftMm, double topMm, double rightMm, double bottomMm);
    QMarginsF marginsMm() const { return m_marginsMm; }
    // The paper in report pixels, oriented, and the width between the margins.
    QSizeF paperSize() const;
    double bandWidth() const;

    // The font of every text element that has none of its own.
    void setFont(const QFont& font) { m_font = font; }
    const QFont& font() const { return m_font; }

    void setSource(std::shared_ptr<const ReportSource> source);
    const ReportSource* source() const;

    // Title, PageHeader, ColumnHeader, Detail, Summary or PageFooter. Bands of the
    // same type print in the order they were added.
    Band& addBand(BandType type, double height);
    // A group on a key; groups nest in the order their headers are added.
    Band& addGroupHeader(const QString& keyField, double height);
    Band& addGroupHeader(GroupKey key, double height);
    // The footer of the innermost group that has none yet; added with no group
    // waiting for a footer, it closes a group that spans all the rows.
    Band& addGroupFooter(double height);
    SubDetail& addSubDetail(std::shared_ptr<const ReportSource> source);

    // Totals over the report's rows.
    Total& addTotal(const QString& field);
    Total& addTotal(Total::Amount amount);

    // Runs at the start of every rendering, where a report resets what its hooks
    // keep between bands.
    void onStart(std::function<void()> action) { m_onStart.push_back(std::move(action)); }

    // The printing moment shown by the date and time elements. Taken on the
    // first rendering unless set, and kept for the later ones.
    void setPrintTime(const QDateTime& moment) { m_printTime = moment; }
    QDateTime printTime() const { return m_printTime; }

    // Lays the report out and fills it. Every rendering starts from the same
    // state (totals at zero, the first row), so two renderings are the same.
    Document render();

    // While rendering: the page being filled (1 for the first).
    int pageNumber() const { return m_pageNumber; }

    // The named element of any band, or null.
    template <class T = Element> T* find(const QString& name) const {
        for (const auto& band : m_bands)
            if (T* element = band->find<T>(name))
                return element;
        return nullptr;
    }

private:
    friend class Band;
    friend class SubDetail;
    friend class Renderer;

    Band& newBand(BandType type, double height, Section* section, int groupLevel);

    QString m_title;
    Paper m_paper = Paper::Letter;
    Orientation m_orientation = Orientation::Portrait;
    QMarginsF m_marginsMm{10, 10, 10, 10};
    QFont m_font;
    QDateTime m_printTime;
    int m_pageNumber = 0;

    std::vector<std::unique_ptr<Band>> m_bands; // every band, for ownership and find()
    std::unique_ptr<Section> m_main;
    std::vector<std::unique_ptr<SubDetail>> m_subDetails;
    std::vector<std::unique_ptr<Total>> m_totals;
    std::vector<std::function<void()>> m_onStart;
    // While the report exists, the amounts and dates formatted for its labels
    // (by its dialog or its hooks) keep their values.
    FormatRecord m_formatted;
};

} // namespace report
