/*
 * Shows a small dialog saying where the manual is found. The address comes from a static constant
 * and sits in a bold label that can be selected with the mouse for copying; "Fechar" closes the
 * dialog with accept.
 */
#include "registers/UnitAjuda.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString TFormAjuda::enderecoDoManual = QStringLiteral("www.velune.com.br/manual");

TFormAjuda::TFormAjuda(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ajuda do Sistema"));
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(new QLabel(QStringLiteral("Manual encontra-se disponivel no site"), this));
    LabelEndereco = new QLabel(enderecoDoManual, this);
    // Selectable by mouse only, so the text can be copied but not edited or followed.
    LabelEndereco->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelEndereco->setStyleSheet(QStringLiteral("font-weight: bold; color: #80397b;"));
    coluna->addWidget(LabelEndereco);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoFechar = new QPushButton(QStringLiteral("Fechar"), this);
    rodape->addWidget(BotaoFechar);
    coluna->addLayout(rodape);
    connect(BotaoFechar, &QPushButton::clicked, this, &QDialog::accept);
}

TFormAjuda::~TFormAjuda() = default;
