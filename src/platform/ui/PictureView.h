#pragma once

#include <QPixmap>
#include <QWidget>

// A picture centred in the widget and scaled to fit it, keeping its proportions.
// With no picture the widget shows only its background.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return m_pixmap; }

    // Whether a picture smaller than the widget is enlarged to fit it (the
    // default) or stays at its own size, so that a small logo stays sharp.
    void setStretchSmall(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    bool m_stretchSmall = true;
};
