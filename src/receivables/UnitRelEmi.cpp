/*
 * Prints one client's account extract. The code is checked when focus leaves its field and again
 * on "&Imprimir". Its own click handler replaces the base print slot, reads the client into
 * m_cliente, and calls imprime() only if a client is found. selecionaLinhas then writes that
 * client's receivable lines into the shared TabBalancete as an extract and returns six of its
 * columns. criaRelatorio picks the 80-column or the 40-column layout from the radio group and
 * labels it with the company and the client.
 */
#include "receivables/UnitRelEmi.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "receivables/UnitRelREmiQui.h"
#include "receivables/UnitRelREmiQui40.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// These are the texts shown by avisa, and their padding is part of what is shown.
const QString kNaoLocalizado = QStringLiteral("|      Não Localizado       |");
const QString kNaoCadastrado = QStringLiteral("         Cliente não Cadastrado            ");

} // namespace

TFormRelEmi::TFormRelEmi(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Relatório por cliente :."), parent) {
    montaTela();
}

TFormRelEmi::~TFormRelEmi() = default;

void TFormRelEmi::montaTela() {
    cabecalho(QStringLiteral("Relatório por Cliente"));
    EditCodigo = campoNumero();
    // The dialog filters the code field's events so that eventFilter can catch its focus-out.
    EditCodigo->installEventFilter(this);
    LabelCliente = new QLabel(QStringLiteral("Cliente"), this);
    LabelCliente->setMinimumWidth(240);
    // After a search, the label shows the client's name, or goes back to "Cliente" if no client
    // has the code.
    QPushButton* busca = botaoCliente<TFormBusca>(EditCodigo, [this] {
        const std::optional<ClienteConta> cliente =
            clienteDigitado(LOGON->Logon, EditCodigo->text());
        LabelCliente->setText(cliente ? cliente->nome : QStringLiteral("Cliente"));
        EditCodigo->setFocus();
    });
    linha(QStringLiteral("Codigo do Cliente"), {EditCodigo, busca, LabelCliente});

    grupoOpcao();
    auto* tipo = new QGroupBox(QStringLiteral("| Tipo Relatório |"), this);
    auto* itens = new QHBoxLayout(tipo);
    Tipo40 = new QRadioButton(QStringLiteral("40 colunas"), tipo);
    Tipo80 = new QRadioButton(QStringLiteral("80 colunas"), tipo);
    itens->addWidget(Tipo40);
    itens->addWidget(Tipo80);
    m_tipos = new QButtonGroup(this);
    // The ids 0 and 1 are the values that tipoRelatorio returns and defineTipoRelatorio accepts.
    m_tipos->addButton(Tipo40, 0);
    m_tipos->addButton(Tipo80, 1);
    // If no button were checked, checkedId would return -1 and criaRelatorio would build the
    // 40-column layout, so 80 is checked here as the start.
    Tipo80->setChecked(true);
    layout()->addWidget(tipo);

    botoes();
    // The client is located before the print steps start: a code no client
    // has stops the run with its own message.
    disconnect(BotaoImprimir, &QPushButton::clicked, this, &DialogoRelatorio::imprime);
    connect(BotaoImprimir, &QPushButton::clicked, this, &TFormRelEmi::BotaoImprimirClick);
    resize(520, 300);
}

int TFormRelEmi::tipoRelatorio() const {
    return m_tipos->checkedId();
}

void TFormRelEmi::defineTipoRelatorio(int item) {
    // An id with no button is ignored and the current choice stays.
    if (QAbstractButton* botao = m_tipos->button(item))
        botao->setChecked(true);
}

bool TFormRelEmi::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditCodigo && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (isVisible() && movesBetweenControls(motivo))
            EditCodigoExit();
    }
    // The event is always passed on, so the check does not stop the field from losing focus.
    return DialogoRelatorio::eventFilter(objeto, evento);
}

void TFormRelEmi::EditCodigoExit() {
    withErrorBox([this] {
        const std::optional<ClienteConta> cliente =
            clienteDigitado(LOGON->Logon, EditCodigo->text());
        if (cliente)
            LabelCliente->setText(cliente->nome);
        else
            avisa(kNaoLocalizado);
    });
}

void TFormRelEmi::BotaoImprimirClick() {
    // A code that codigoDigitado rejects is replaced with "0" before the lookup.
    if (!codigoDigitado(EditCodigo->text()))
        EditCodigo->setText(QStringLiteral("0"));
    // It is cleared first so that the client of an earlier run is not carried into this one.
    m_cliente.reset();
    bool leu = false;
    // leu stays false if the lookup throws, which tells a failed read apart from a code that no
    // client has.
    withErrorBox([&] {
        m_cliente = clienteDigitado(LOGON->Logon, EditCodigo->text());
        leu = true;
    });
    if (!leu)
        return; // the error box has told why
    if (!m_cliente) {
        avisa(kNaoCadastrado);
        EditCodigo->setFocus();
        return;
    }
    imprime();
}

std::shared_ptr<const report::ReportSource> TFormRelEmi::selecionaLinhas() {
    // The run stops with the same message if no client was read.
    if (!m_cliente)
        throw DatabaseError(kNaoCadastrado);
    MemTable& balancete = Tabela->TabBalancete;
    // Printed in date order with the balance run down that order, whatever
    // sort another listing left on the shared row set.
    ordenaTabela(balancete, QString());
    abreTabela(balancete);
    // The lines are read by the code of the client that was found, not by the text now in the
    // field.
    const QList<LinhaRecebimento> linhas = leRecebimentos(LOGON->Logon, m_cliente->codigo);
    // The extract is built with the client's name and written into TabBalancete, and the report
    // columns are then taken from it.
    preencheExtrato(balancete, extratoDoCliente(linhas, m_cliente->nome, MomentoExtrato::Impresso));
    return linhasDe(balancete, {QStringLiteral("DATA"), QStringLiteral("Historico"),
                                QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                                QStringLiteral("Custo"), QStringLiteral("Juros")});
}

std::unique_ptr<JanelaRelatorio>
TFormRelEmi::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    std::unique_ptr<RelatorioExtrato> janela;
    // Id 1 is "80 colunas"; 0, or -1 with nothing checked, gives the 40-column layout.
    if (tipoRelatorio() == 1)
        janela = std::make_unique<TFormRelREmiQui>(std::move(linhas));
    else
        janela = std::make_unique<TFormRelREmiQui40>(std::move(linhas));
    janela->QRLabel52->setText(NomeEmpresa);
    // m_cliente is set here because the print only starts after BotaoImprimirClick has found the
    // client.
    janela->QRLabel53->setText(codigoENome(EditCodigo->text(), m_cliente->nome));
    return janela;
}
