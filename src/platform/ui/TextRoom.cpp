/*
 * Keeps a widget wide enough for a given number of capital letters, and stops wrapped text from
 * breaking inside words. reserveTextRoom attaches a small QObject to the widget as an event
 * filter. The widget owns that object. The object sets the widget's minimum width once at once,
 * then again whenever the widget is polished or its font or style changes. breaksOnlyAtBlanks
 * walks Qt's line-break opportunities and puts a word joiner into each one that has no whitespace
 * on either side.
 */
#include "platform/ui/TextRoom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace {

class TextRoom : public QObject {
public:
    // The filter is parented to the widget, so it is deleted with it; applying at once gives a
    // width even before the first polish.
    TextRoom(QWidget* widget, int characters) : QObject(widget), m_characters(characters) {
        widget->installEventFilter(this);
        apply(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            apply(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        // Returns false so the widget still handles every event itself.
        return false;
    }

private:
    void apply(QWidget* widget) const {
        // 'N' stands for an average capital: names are typed in capitals.
        const int text =
            QFontMetrics(widget->font()).horizontalAdvance(QString(m_characters, QLatin1Char('N')));
        const QMargins margins = widget->contentsMargins();
        // For 10 characters the minimum is the advance of "NNNNNNNNNN", plus both side margins,
        // plus 4 pixels.
        widget->setMinimumWidth(text + margins.left() + margins.right() + 4);
    }

    int m_characters;
};

} // namespace

void reserveTextRoom(QWidget* widget, int characters) {
    // A null widget or a count of zero or less does nothing; each call attaches one more filter.
    if (widget && characters > 0)
        new TextRoom(widget, characters);
}

QString breaksOnlyAtBlanks(const QString& text) {
    constexpr QChar kWordJoiner(0x2060);
    QString shown;
    shown.reserve(text.size() + 8);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    // The loop ends when no boundary is left (-1) or when it reaches the end of the text, so the
    // end gets no joiner; "dd/mm/aa" has inner boundaries at 3 and 6, giving "dd/", joiner, "mm/",
    // joiner, "aa".
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        shown += QStringView(text).mid(from, at - from);
        // A break after a blank, as in "a b" at 2, already falls at a blank and stays as it is.
        if (!text.at(at - 1).isSpace() && !text.at(at).isSpace())
            shown += kWordJoiner;
        from = at;
    }
    // Appends the tail after the last inner boundary, or the whole text when there was none.
    shown += QStringView(text).mid(from);
    return shown;
}
