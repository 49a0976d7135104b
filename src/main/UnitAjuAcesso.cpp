/*
 * Shows a small dialog that lists the first-access login lines as plain labels, one per line,
 * above a "Fechar" button that closes it as accepted.
 */
#include "main/UnitAjuAcesso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAjuAcesso::TFormAjuAcesso(QWidget* parent) : QDialog(parent) {
    montaTela();
}

// Everything is created with the dialog as parent, so Qt deletes the labels, button and layouts
// together with the dialog.
void TFormAjuAcesso::montaTela() {
    setWindowTitle(QStringLiteral("Ajuda ao Primeiro acesso."));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(20, 16, 20, 12);
    const QStringList linhas{
        QStringLiteral("Senha padrão"),
        QStringLiteral("Nome  DUROMEK"),
        QStringLiteral("Senha 7086"),
        QStringLiteral("Apos o primeiro acesso,  essa senha pode ser"),
        QStringLiteral("trocada por outra, utilizando no memu, "),
        QStringLiteral("Manutenção de Senha"),
    };
    for (const QString& texto : linhas) {
        auto* linha = new QLabel(texto, this);
        // Plain text, so each line is shown exactly as written and never read as rich text.
        linha->setTextFormat(Qt::PlainText);
        coluna->addWidget(linha);
    }
    // Has no parent of its own; adding it to coluna below gives it an owner.
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoFechar = new QPushButton(QStringLiteral("Fechar"), this);
    rodape->addWidget(BotaoFechar);
    coluna->addLayout(rodape);
    connect(BotaoFechar, &QPushButton::clicked, this, &TFormAjuAcesso::BotaoFecharClick);
}

void TFormAjuAcesso::BotaoFecharClick() {
    // Closes with Accepted; the close box is the only other way out.
    accept();
}
