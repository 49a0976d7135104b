/*
 * A dialog for choosing a product whose ledger rows are to be edited. The code is checked when
 * focus leaves it, through the event filter, or it is filled in from the Localizar picker.
 * Confirma filters TabEstFic to that code, sorted by date and ID, and runs TFormAltLan2 on it.
 * Afterwards, and again in done, the filter is cleared and the sort goes back to CODIGO. done also
 * drops an unsaved edit and closes the table. m_fechando stops the focus check while the dialog
 * closes, and m_saindo stops a nested check.
 */
#include "stock/UnitAltLan.h"

#include "core/DialogoRelatorio.h"
#include "core/Globais.h"
#include "core/LinhasRelatorio.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/UpperCaseEdit.h"
#include "stock/ProdutoDigitado.h"
#include "stock/UnitAltLan2.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormAltLan::TFormAltLan(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAltLan"));
    setWindowTitle(QStringLiteral("Altera Lançamento"));
    montaTela();
    // The ledger is read only once filtered to one product.
    withErrorBox([] {
        // Opened unfiltered here; the product filter is set only in BotaoConfirmaClick.
        Tabela->TabEstFic.setFiltered(false);
        Tabela->TabEstFic.open();
    });
}

TFormAltLan::~TFormAltLan() {
    // Set so that focus leaving the code during destruction starts no lookup or message.
    m_fechando = true;
}

void TFormAltLan::montaTela() {
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(0, 0, 0, 10);
    corpo->addWidget(faixaCabecalho(QStringLiteral("Alterar Lancamento"), this));

    auto* grade = new QGridLayout;
    grade->setContentsMargins(14, 10, 14, 6);
    EditCodigo = new QLineEdit(this);
    // Fourteen matches kTamanhoCodigoProduto, the longest product code.
    EditCodigo->setMaxLength(14);
    // Wide enough for 16 average characters plus 16 pixels of frame.
    EditCodigo->setFixedWidth(EditCodigo->fontMetrics().averageCharWidth() * 16 + 16);
    makeUpperCase(EditCodigo);
    // Lets eventFilter see the code field's focus-out.
    EditCodigo->installEventFilter(this);
    BotaoLocalizar = new QPushButton(pictogram(Pictogram::List, PictogramBadge::Question),
                                     QStringLiteral("&Localizar"), this);
    // The picker leaves the focus in the code.
    BotaoLocalizar->setFocusPolicy(Qt::NoFocus);
    LabelNome = new QLabel(this);
    LabelNome->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    LabelNome->setFrameShape(QFrame::StyledPanel);
    auto* rotuloCodigo = new QLabel(QStringLiteral("Codigo Produto"), this);
    rotuloCodigo->setBuddy(EditCodigo);
    grade->addWidget(rotuloCodigo, 0, 0);
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(EditCodigo);
    linhaCodigo->addWidget(BotaoLocalizar);
    linhaCodigo->addStretch();
    grade->addLayout(linhaCodigo, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nome"), this), 1, 0);
    grade->addWidget(LabelNome, 1, 1);
    corpo->addLayout(grade);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(14, 6, 14, 0);
    BotaoConfirma = new QPushButton(pictogram(Pictogram::Box, PictogramBadge::Check),
                                    QStringLiteral("&Confirma"), this);
    BotaoSair = new QPushButton(pictogram(Pictogram::Exit), QStringLiteral("&Sair"), this);
    BotaoSair->setToolTip(QStringLiteral("Retorna ao menu Principal"));
    for (QPushButton* b : {BotaoConfirma, BotaoSair}) {
        b->setMinimumWidth(110);
    }
    botoes->addStretch();
    botoes->addWidget(BotaoConfirma);
    botoes->addWidget(BotaoSair);
    corpo->addLayout(botoes);

    m_enter = new EnterChain(this);
    m_enter->link(EditCodigo, BotaoConfirma);

    connect(BotaoLocalizar, &QPushButton::clicked, this, &TFormAltLan::BotaoLocalizarClick);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormAltLan::BotaoConfirmaClick);
    connect(BotaoSair, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 170);
}

bool TFormAltLan::eventFilter(QObject* objeto, QEvent* evento) {
    // The check runs only for focus moves between controls, as movesBetweenControls judges them,
    // and never once closing has begun.
    if (objeto == EditCodigo && evento->type() == QEvent::FocusOut && !m_fechando) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (movesBetweenControls(motivo))
            EditCodigoExit();
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormAltLan::BotaoLocalizarClick() {
    {
        TFormLcPro localizador(this);
        exibeModal(localizador);
    }
    // The picker's choice arrives through ProdutoEscolhido. The name is looked up again and left
    // blank when no product has the code.
    EditCodigo->setText(ProdutoEscolhido);
    LabelNome->setText(nomeDoProduto(ProdutoEscolhido).value_or(QString()));
    EditCodigo->setFocus();
}

void TFormAltLan::EditCodigoExit() {
    // confereCodigoDoProduto can show a message, and the focus moving away then raises another
    // focus-out; this flag keeps that nested check from running.
    if (m_saindo)
        return;
    m_saindo = true;
    confereCodigoDoProduto(*EditCodigo, *LabelNome);
    m_saindo = false;
}

void TFormAltLan::BotaoConfirmaClick() {
    Table& lancamentos = Tabela->TabEstFic;
    try {
        lancamentos.open();
        lancamentos.setFiltered(false);
        // The code is quoted by entreAspas into a filter expression on the codigo column.
        lancamentos.setFilter(QStringLiteral("codigo = ") + entreAspas(EditCodigo->text()));
        // A product's rows in the order they were booked.
        lancamentos.setSortFields(QStringLiteral("DATA;ID"));
        lancamentos.setFiltered(true);
        {
            TFormAltLan2 edicao(this);
            exibeModal(edicao);
        }
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    // Runs after a database error as well, since the catch does not return, so the ledger is
    // always left unfiltered and sorted by code.
    lancamentos.setFiltered(false);
    lancamentos.setSortFields(QStringLiteral("CODIGO"));
}

void TFormAltLan::done(int resultado) {
    m_fechando = true;
    Table& lancamentos = Tabela->TabEstFic;
    // An unsaved edit is cancelled before the filter is reset and the table closes.
    if (lancamentos.isEditing())
        lancamentos.cancel();
    lancamentos.setFiltered(false);
    lancamentos.setSortFields(QStringLiteral("CODIGO"));
    lancamentos.close();
    QDialog::done(resultado);
}
