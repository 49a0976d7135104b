/*
 * Builds the cash closing dialog on DialogoRelatorio and sends its print button down one of two
 * report paths. The constructor fills the cash number from the open cash state and opens the
 * company table. montaTela replaces the base print connection with BotaoImprimirClick, which picks
 * either the base report run or the 40-column text path imprime40. Both paths read the cash
 * movement into m_movimento. criaRelatorio uses the movement that selecionaLinhas stored, so it
 * depends on being called after it.
 */
#include "cash/UnitFecha.h"

#include "cash/Caixa.h"
#include "cash/UnitVerCaixa.h"
#include "cash/UnitfecQui80.h"
#include "core/Globais.h"
#include "counter/ConfiguracaoRecibo.h"
#include "counter/SaidaTexto.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormFecha::TFormFecha(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Fechamento do Caixa"), parent) {
    montaTela();
    // Keeps the dialog open after a report so the other type can be run next.
    defineFicaAberto(true);
    // A failure reading the cash state or opening the company table is only shown, and the dialog
    // is still built; EditCaixa then keeps its initial text.
    try {
        EditCaixa->setText(QString::number(leEstadoCaixa(LOGON->Logon).caixa));
        abreTabela(Tabela->TabEmpresa);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormFecha::~TFormFecha() = default;

void TFormFecha::montaTela() {
    cabecalho(QStringLiteral("Relatório Fechamento do Caixa"));
    auto* painel = new QLabel(QStringLiteral("Movimento do  Caixa - Não Fiscal"), this);
    painel->setAlignment(Qt::AlignCenter);
    painel->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e5f; padding: 4px;"));
    layout()->addWidget(painel);

    EditCaixa = campoCaixa();
    EditCaixa->installEventFilter(this);
    BotaoCaixa = botaoCaixa<TFormVerCaixa>(EditCaixa);
    linha(QStringLiteral("Numero do caixa"), {EditCaixa, BotaoCaixa});

    GrupoTipo = new QGroupBox(QStringLiteral("| Tipos de Relatorios |"), this);
    auto* tipos = new QVBoxLayout(GrupoTipo);
    Tipo40 = new QRadioButton(QStringLiteral("1 - Resumido 40 (Mini Impressora)"), GrupoTipo);
    Tipo80 =
        new QRadioButton(QStringLiteral("2 - Completo  80 Colulas  (jato de tinta)"), GrupoTipo);
    tipos->addWidget(Tipo40);
    tipos->addWidget(Tipo80);
    // Each radio pair has its own QButtonGroup, so the type choice and the print option stay
    // exclusive only within their own pair.
    auto* grupoTipos = new QButtonGroup(this);
    grupoTipos->addButton(Tipo40);
    grupoTipos->addButton(Tipo80);
    Tipo40->setChecked(true);
    layout()->addWidget(GrupoTipo);

    GrupoImpressao = new QGroupBox(QStringLiteral("Opção de Impressão"), this);
    auto* opcoes = new QVBoxLayout(GrupoImpressao);
    OpcaoVisualizar = new QRadioButton(QStringLiteral("Visualizar"), GrupoImpressao);
    OpcaoImprimir = new QRadioButton(QStringLiteral("Imprimir"), GrupoImpressao);
    opcoes->addWidget(OpcaoVisualizar);
    opcoes->addWidget(OpcaoImprimir);
    auto* grupoOpcoes = new QButtonGroup(this);
    grupoOpcoes->addButton(OpcaoVisualizar);
    grupoOpcoes->addButton(OpcaoImprimir);
    OpcaoVisualizar->setChecked(true);
    layout()->addWidget(GrupoImpressao);

    botoes(QStringLiteral("Retornar"), QStringLiteral("Imprimir"));
    BotaoImprimir->setToolTip(dicaDeImpressao());
    // The button chooses between the two reports; only the full page one is a
    // report run of the dialog.
    disconnect(BotaoImprimir, nullptr, this, nullptr);
    // Because this connection is made after the disconnect, a click runs only BotaoImprimirClick,
    // not the base run directly as well.
    connect(BotaoImprimir, &QPushButton::clicked, this, &TFormFecha::BotaoImprimirClick);
    resize(440, 380);
}

bool TFormFecha::eventFilter(QObject* objeto, QEvent* evento) {
    // The number edit takes digits only; its validator refuses the rest, and
    // Backspace is discarded as well, as the edit always did.
    if (objeto == EditCaixa && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Backspace)
        return true;
    return DialogoRelatorio::eventFilter(objeto, evento);
}

void TFormFecha::BotaoImprimirClick() {
    // Tipo80 goes to the base run, which uses selecionaLinhas and criaRelatorio below; otherwise,
    // Tipo40 being the default, the text path runs.
    if (Tipo80->isChecked()) {
        imprime();
        return;
    }
    imprime40();
}

void TFormFecha::imprime40() {
    try {
        verifica();
        // A DatabaseError from any of these calls shows its message and stops before any output;
        // m_ultimasLinhas is overwritten only when linhasDoCaixa returns.
        m_movimento = leMovimentoCaixa(LOGON->Logon, numeroDoCaixa(EditCaixa->text()));
        m_ultimasLinhas = linhasDoCaixa(m_movimento, empresaDosGlobais(), ControleNormal);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    }
    // The setup is read only after the movement succeeds. "Visualizar" overrides setup.destino,
    // while "Imprimir" takes the configured destination, which may itself be the viewer or no
    // output.
    const ConfiguracaoRecibo setup = leConfiguracaoRecibo();
    const QString destino =
        OpcaoVisualizar->isChecked() ? QStringLiteral("Visualizar") : setup.destino;
    enviaTexto(m_ultimasLinhas, destino, setup.tamanhoFonte, QStringLiteral("Movimento do Caixa"),
               QStringLiteral("O movimento do caixa não foi impresso."), this);
}

// Reads the movement again from the current edit text on every run and keeps it for criaRelatorio;
// exceptions are not caught here and go to the caller.
std::shared_ptr<const report::ReportSource> TFormFecha::selecionaLinhas() {
    m_movimento = leMovimentoCaixa(LOGON->Logon, numeroDoCaixa(EditCaixa->text()));
    return linhasDeVenda(m_movimento);
}

// Builds the full page report from the sale lines, the movement stored by selecionaLinhas and the
// TabEmpresa row opened in the constructor.
std::unique_ptr<JanelaRelatorio>
TFormFecha::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormfecQui80>(std::move(linhas), m_movimento,
                                           dadosEmpresa(Tabela->TabEmpresa));
}
