/*
 * Builds a modal error dialog with the style's critical icon, the wrapped error text that can be
 * selected with the mouse, and a default OK button that accepts. showErrorBox parents the dialog
 * to the active window and runs it through exibeModal. The label shows the result of
 * breaksOnlyAtBlanks, while m_given keeps the text exactly as it was given.
 */
#include "platform/ui/ErrorBox.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/TextRoom.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ErrorBox::ErrorBox(const QString& text, QWidget* parent) : QDialog(parent), m_given(text) {
    setWindowTitle(QStringLiteral("ATENÇÃO"));

    auto* icone = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(lado, lado));
    icone->setAlignment(Qt::AlignTop);

    m_text = new QLabel(breaksOnlyAtBlanks(text), this);
    // Plain text, so any markup in an error read from the database is shown literally.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A wrapped label could otherwise be made very narrow and very tall.
    m_text->setMinimumWidth(320);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(icone);
    corpo->addWidget(m_text, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(botoes);
}

// Returns the text as given, not the label's text.
QString ErrorBox::text() const {
    return m_given;
}

void showErrorBox(const QString& text) {
    // Without an active window the parent is null and the box is a top-level window.
    ErrorBox box(text, QApplication::activeWindow());
    exibeModal(box);
}
