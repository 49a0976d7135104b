/*
 * The simple-labels dialog: a range of codes, the paper choice, and buttons to adjust the layout,
 * confirm or return. Confirm hands the range boxes and the A4 choice to previaDaFaixa. It also
 * passes a factory that turns the products it is given into simple label rows and a
 * TFormEtiqSimpQui report. The dialog is accepted only when previaDaFaixa returns true. Ajustar
 * opens the etiqueta2 layout editor as a modal dialog.
 */
#include "labels/UnitEtiqSimples.h"

#include "labels/ControlesEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "labels/UnitAjuEti2.h"
#include "labels/UnitEtiqSimpQui.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ModalRunner.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormEtiqsimples::TFormEtiqsimples(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(".: Etiquetas Simples"));
    auto* tela = new QVBoxLayout(this);

    // faixaDeCodigos sets Edit1 and Edit2; the Enter chain and the focus call below rely on them
    // being set.
    tela->addLayout(faixaDeCodigos(this, Edit1, Edit2));
    // tipoDePapel sets FolhaCarta and FolhaA4, which ConfirmarClick reads.
    tela->addWidget(tipoDePapel(this, FolhaCarta, FolhaA4));
    tela->addWidget(new QLabel(QStringLiteral("Pimaco A4251 tamanho 21,2 X 38,2"), this));

    BotaoAjustar = new QPushButton(QStringLiteral("Ajustar Etiqueta na folha"), this);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    connect(BotaoAjustar, &QPushButton::clicked, this, &TFormEtiqsimples::AjustarClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormEtiqsimples::ConfirmarClick);
    // Enter in a control outside the Enter chain (the paper)
    // confirms, instead of pressing whichever button comes first on the form.
    BotaoConfirmar->setDefault(true);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoAjustar);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirmar);
    botoes->addWidget(BotaoRetornar);
    tela->addLayout(botoes);

    auto* enter = new EnterChain(this);
    // Enter goes from the first code to the second, then to Confirmar.
    enter->chain({Edit1, Edit2, BotaoConfirmar});
    Edit1->setFocus();
}

TFormEtiqsimples::~TFormEtiqsimples() = default;

void TFormEtiqsimples::ConfirmarClick() {
    if (previaDaFaixa(this, Edit1, Edit2, FolhaA4, [](const std::vector<ProdutoEtiqueta>& p) {
            // The factory builds the report only from the products it receives; paper and range
            // stay with previaDaFaixa.
            return std::make_unique<TFormEtiqSimpQui>(fonteDasEtiquetas(linhasEtiquetasSimples(p)));
        }))
        accept();
}

void TFormEtiqsimples::AjustarClick() {
    // The adjust dialog lives on the stack for the modal run only.
    TFormAjuEti2 ajuste(this);
    exibeModal(ajuste);
}
