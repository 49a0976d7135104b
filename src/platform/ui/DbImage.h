#pragma once

#include "platform/ui/FieldLink.h"
#include "platform/ui/PictureView.h"

#include <QImage>

// A picture stored in a blob field, shown scaled to fit. setImage() writes a new
// picture into the current row (starting an edit); the caller posts.
class DbImage : public PictureView {
    Q_OBJECT
public:
    explicit DbImage(QWidget* parent = nullptr);
    void bind(Dataset& dataset, const QString& fieldName);
    FieldLink& link() { return m_link; }

    // The picture of the current row (null when the blob is empty or unreadable).
    QImage image() const;
    // Stores the picture in the given format ("BMP", "JPG", "PNG").
    void setImage(const QImage& image, const char* format = "BMP");

private:
    void showField();

    FieldLink m_link;
};
