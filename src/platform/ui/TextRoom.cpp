#include "platform/ui/TextRoom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

namespace {

class TextRoom : public QObject {
public:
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
        return false;
    }

private:
    void apply(QWidget* widget) const {
        // 'N' stands for an average capital: names are typed in capitals.
        const int text =
            QFontMetrics(widget->font()).horizontalAdvance(QString(m_characters, QLatin1Char('N')));
        const QMargins margins = widget->contentsMargins();
        widget->setMinimumWidth(text + margins.left() + margins.right() + 4);
    }

    int m_characters;
};

} // namespace

void reserveTextRoom(QWidget* widget, int characters) {
    if (widget && characters > 0)
        new TextRoom(widget, characters);
}
