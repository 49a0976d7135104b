/*
 * Shows a blob field as a picture and writes pictures into it. Each link refresh decodes the
 * current row's bytes for display, and setImage encodes an image into the field.
 */
#include "platform/ui/DbImage.h"

#include <QBuffer>
#include <QPixmap>

DbImage::DbImage(QWidget* parent) : PictureView(parent) {
    connect(&m_link, &FieldLink::refresh, this, &DbImage::showField);
}

void DbImage::bind(Dataset& dataset, const QString& fieldName) {
    m_link.bind(&dataset, fieldName);
}

QImage DbImage::image() const {
    const Field* f = m_link.field();
    if (!f || !m_link.hasRow())
        return {};
    QImage img;
    img.loadFromData(f->asBlob());
    return img;
}

void DbImage::showField() {
    setPixmap(QPixmap::fromImage(image()));
}

void DbImage::setImage(const QImage& image, const char* format) {
    QByteArray bytes;
    if (!image.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
    }
    // A null image, or a save that leaves no bytes, writes NULL instead of an empty blob.
    m_link.setValue(bytes.isEmpty() ? QVariant() : QVariant(bytes));
}
