/*
 * Paints the stored pixmap centred in the widget and scaled with its proportions kept. Both
 * setters store their value and schedule a repaint.
 */
#include "platform/ui/PictureView.h"

#include <QPainter>

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    update();
}

void PictureView::setStretchSmall(bool stretch) {
    m_stretchSmall = stretch;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    if (m_pixmap.isNull())
        return;
    QSizeF size = m_pixmap.deviceIndependentSize();
    // A 40×20 logo in a 200×200 widget stays 40×20 with stretching off, and becomes 200×100 with
    // it on.
    if (m_stretchSmall || size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
}
