/*
 * Paints the text cut at the right to the width of the contents rect and asks the layout for only
 * a few letters of width, so a long text never widens its window. shownText is the one source of
 * the cut text, for both painting and the test of whether the text is cut. The whole text appears
 * as a tooltip only when the text is cut and the window set no tooltip of its own.
 */
#include "platform/ui/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// What the label asks for at the least: a few letters besides its margins.
constexpr int kLetrasMinimas = 8;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : ElidedLabel(QString(), parent) {}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(false);
}

// Eight average letters plus both margins and both frame sides: with a 7 px average, 2 px margins
// and a 1 px frame, 56 + 4 + 2 = 62 px.
QSize ElidedLabel::minimumSizeHint() const {
    const QMargins margens = contentsMargins();
    const int largura = fontMetrics().averageCharWidth() * kLetrasMinimas + margens.left() +
                        margens.right() + 2 * frameWidth();
    return {largura, QLabel::minimumSizeHint().height()};
}

// The preferred width is also the minimum one, so the layout never grows the label to fit its
// whole text.
QSize ElidedLabel::sizeHint() const {
    return {minimumSizeHint().width(), QLabel::sizeHint().height()};
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::isElided() const {
    return shownText() != text();
}

bool ElidedLabel::event(QEvent* event) {
    // A tooltip set on the label takes precedence. Returning true keeps QLabel from handling the
    // event, and hideText drops a tooltip left over from when the text was still cut.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    drawFrame(&pintor);
    style()->drawItemText(&pintor, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), shownText(), foregroundRole());
}
