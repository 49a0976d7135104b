#pragma once

#include <QLabel>

// A one-line label for a text the window does not choose (a name read from the
// database): it asks the layout for little width, so a long text never widens
// its window, and shows what does not fit cut with "…" at the right, the whole
// text in its tooltip. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // Whether the text shown is cut.
    bool isElided() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText() const;
};
