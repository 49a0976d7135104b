#include "counter/UnitFecCom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormFecCom::TFormFecCom(QWidget* parent) : QDialog(parent) {
    montaTela();
}

TFormFecCom::~TFormFecCom() = default;

void TFormFecCom::montaTela() {
    setWindowTitle(QStringLiteral("Fechar Servico"));
    auto* layout = new QVBoxLayout(this);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Comanda"), this));
    Label24 = new QLabel(this);
    Label24->setObjectName(QStringLiteral("Label24"));
    linha->addWidget(Label24, 1);
    layout->addLayout(linha);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();

    BitBtn2 = new QPushButton(QStringLiteral("&Retornar sem\nfechar Comanda"), this);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(BitBtn2, 0, Qt::AlignRight);
}
