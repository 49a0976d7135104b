/*
 * The barcode-labels dialog. It offers a range of codes, a price toggle, a copies choice, labels
 * per row, a company line and the paper. Its buttons adjust the layout, format a typed page,
 * confirm or return. The constructor builds the screen, then sets the defaults: company from
 * NomeEmpresa, four per row, first copies option. Confirm passes the range and the paper to
 * previaDaFaixa with a factory. The factory builds barcode rows from the products given, using the
 * copies index, the per-row id and the price flag. It then sets the report's positions in use and
 * its company line before returning it. The dialog is accepted only when previaDaFaixa returns
 * true.
 */
#include "labels/UnitEtiqueta.h"

#include "core/Globais.h"
#include "labels/ControlesEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "labels/UnitAjuEti1.h"
#include "labels/UnitEtiqBar.h"
#include "labels/UnitEtiqForm.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ModalRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Radio buttons get consecutive ids from primeiroId, in list order. With primeiroId 1 the four
// per-row options get ids 1 to 4, so checkedId is the count itself.
QGroupBox* grupoDeOpcoes(const QString& titulo, const QStringList& opcoes, QButtonGroup* grupo,
                         int primeiroId, QWidget* pai) {
    auto* caixa = new QGroupBox(titulo, pai);
    auto* linha = new QHBoxLayout(caixa);
    int id = primeiroId;
    for (const QString& opcao : opcoes) {
        auto* botao = new QRadioButton(opcao, caixa);
        grupo->addButton(botao, id++);
        linha->addWidget(botao);
    }
    return caixa;
}

} // namespace

TFormEtiqueta::TFormEtiqueta(QWidget* parent) : QDialog(parent) {
    montaTela();
    Empresa->setText(NomeEmpresa);
    // button(4) exists because the per-row group was given ids 1 to 4; with other ids it would
    // return null.
    PorLinha->button(4)->setChecked(true);
    Copias->setCurrentIndex(0);
}

TFormEtiqueta::~TFormEtiqueta() = default;

void TFormEtiqueta::montaTela() {
    setWindowTitle(QStringLiteral("Etiquetas Codigo de Barra"));
    auto* tela = new QVBoxLayout(this);
    tela->addWidget(cabecalhoEtiqueta(QStringLiteral("Codigo de Barra (Argox)"), this));
    tela->addLayout(faixaDeCodigos(this, Edit1, Edit2));

    SemPreco = new QCheckBox(QStringLiteral("Não imprimir com o preço de venda /Marca"), this);
    tela->addWidget(SemPreco);

    Copias = new QComboBox(this);
    Copias->addItem(QStringLiteral("01 de cada"));
    // Items are index 0 "01 de cada", then 04, 08, … 60, so index n from 1 to 15 is the item "4n
    // de cada".
    for (int n = 4; n <= 60; n += 4)
        Copias->addItem(QStringLiteral("%1 de cada").arg(n, 2, 10, QLatin1Char('0')));
    auto* opcao = new QFormLayout;
    opcao->addRow(QStringLiteral("Opção de impressão"), Copias);
    tela->addLayout(opcao);

    PorLinha = new QButtonGroup(this);
    tela->addWidget(grupoDeOpcoes(QStringLiteral("| Etiqueta por linha |"),
                                  {QStringLiteral("1 p/linha"), QStringLiteral("2 p/linha"),
                                   QStringLiteral("3 p/linha"), QStringLiteral("4 p/linha")},
                                  PorLinha, 1, this));

    auto* empresa = new QGroupBox(QStringLiteral("| Empresa |"), this);
    Empresa = new QLineEdit(empresa);
    (new QHBoxLayout(empresa))->addWidget(Empresa);
    tela->addWidget(empresa);

    tela->addWidget(tipoDePapel(this, FolhaCarta, FolhaA4));

    auto* modelo = new QFormLayout;
    modelo->addRow(QStringLiteral("Modelo da Etiqueta"),
                   new QLabel(QStringLiteral("16,93 x 44,45 mm  pimaco 6089"), this));
    tela->addLayout(modelo);

    BotaoAjustar = new QPushButton(QStringLiteral("Ajustar Etiqueta na folha"), this);
    BotaoFormatar = new QPushButton(QStringLiteral("Formatar Pagina"), this);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    connect(BotaoAjustar, &QPushButton::clicked, this, &TFormEtiqueta::AjustarClick);
    connect(BotaoFormatar, &QPushButton::clicked, this, &TFormEtiqueta::FormatarClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormEtiqueta::ConfirmarClick);
    // Enter in a control outside the Enter chain (the company line, the paper)
    // confirms, instead of pressing whichever button comes first on the form.
    BotaoConfirmar->setDefault(true);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoAjustar);
    botoes->addWidget(BotaoFormatar);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirmar);
    botoes->addWidget(BotaoRetornar);
    tela->addLayout(botoes);

    auto* enter = new EnterChain(this);
    enter->chain({Edit1, Edit2, BotaoConfirmar});
    Edit1->setFocus();
}

void TFormEtiqueta::ConfirmarClick() {
    // Disabled while previaDaFaixa runs, and enabled again whatever it returns.
    BotaoConfirmar->setEnabled(false);
    const bool impresso =
        previaDaFaixa(this, Edit1, Edit2, FolhaA4, [this](const std::vector<ProdutoEtiqueta>& p) {
            auto relatorio = std::make_unique<TFormEtiqBar>(fonteDasEtiquetas(linhasEtiquetasBarras(
                p, Copias->currentIndex(), PorLinha->checkedId(), SemPreco->isChecked())));
            // The same checkedId given to the rows; the report blanks the positions past it.
            relatorio->posicoesEmUso = PorLinha->checkedId();
            relatorio->defineEmpresa(Empresa->text());
            return relatorio;
        });
    BotaoConfirmar->setEnabled(true);
    if (impresso)
        accept();
}

void TFormEtiqueta::AjustarClick() {
    // The adjust dialog lives on the stack for the modal run only.
    TFormAjuEti1 ajuste(this);
    exibeModal(ajuste);
}

void TFormEtiqueta::FormatarClick() {
    // The typed page is a dialog of its own, run modally over this one.
    TFormEtiqForm pagina(this);
    exibeModal(pagina);
}
