#include "receivables/UnitCadDup.h"

#include "cash/Caixa.h"
#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UpperCaseEdit.h"
#include "receivables/UnitExcLan.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaixaAberto = QStringLiteral("|     Caixa Aberto      |");
const QString kCaixaFechado = QStringLiteral("|    Caixa Fechado      |");
const QString kAbraOCaixa = QStringLiteral("|    O caixa precisa ser aberto...      |");
const QString kNaoCadastrado = QStringLiteral("         Cliente não Cadastrado            ");
const QString kErroPreenchimento = QStringLiteral("|     erro no preenchimento...     |");
const QString kCliente = QStringLiteral("Cliente");

// NOME of RECARQ holds 50 characters: ":" and the history.
constexpr int kTamanhoHistoricoDigitado = 49;
// The number a "Cupom/Serv" that is no control number becomes: no sale has it.
constexpr qint64 kVendaInexistente = 9999999;

// The control number typed in "Cupom/Serv", as a whole number.
qint64 controleDigitado(const QString& texto) {
    const std::optional<qint64> numero = leInteiro(texto);
    if (!numero || *numero < 0)
        return kVendaInexistente;
    return *numero;
}

} // namespace

TFormCadDup::TFormCadDup(QWidget* parent) : QDialog(parent) {
    montaTela();
    EditCodigo->clear();
    EditCupom->clear();
    EditHistorico->clear();
    EditValor->clear();
    EditData->clear();
    bool aberto = false;
    withErrorBox([&aberto] { aberto = leEstadoCaixa(LOGON->Logon).aberto(); });
    mostraCaixa(aberto);
}

TFormCadDup::~TFormCadDup() = default;

void TFormCadDup::montaTela() {
    setWindowTitle(QStringLiteral(".: Controle do Contas a Rec - Selecione um Cliente :."));
    setObjectName(QStringLiteral("FormCadDup"));
    // The accounts windows wear green: money owed and paid.
    setStyleSheet(QStringLiteral(
        "#FormCadDup { background: #f3f7f4; }"
        "#Cabecalho { color: white; background: #2e6b4f; font-size: 20px; font-weight: bold;"
        " padding: 6px; }"
        "QGroupBox { font-weight: bold; color: #2e6b4f; border: 1px solid #cddcd2;"
        " border-radius: 4px; margin-top: 10px; padding: 10px 8px 8px 8px; background: white; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QLineEdit, QComboBox { padding: 3px 5px; font-size: 13px; }"
        "QLineEdit:disabled { background: #e9efeb; color: #88958c; }"
        "QPushButton { min-height: 28px; padding: 0 12px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(8);

    auto* cabecalho = new QLabel(QStringLiteral("Contas a Receber"), this);
    cabecalho->setObjectName(QStringLiteral("Cabecalho"));
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(44);
    coluna->addWidget(cabecalho);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(14, 0, 14, 0);
    corpo->setSpacing(8);
    coluna->addLayout(corpo, 1);

    // The client.
    auto* topo = new QHBoxLayout;
    auto* rotuloCodigo = new QLabel(QStringLiteral("Codigo"), this);
    EditCodigo = new QLineEdit(this);
    EditCodigo->setFixedWidth(90);
    makeUpperCase(EditCodigo);
    EditCodigo->installEventFilter(this);
    rotuloCodigo->setBuddy(EditCodigo);
    BotaoAtualiza = new QPushButton(QStringLiteral("↻"), this);
    BotaoAtualiza->setToolTip(QStringLiteral("Atualizar"));
    BotaoAtualiza->setFixedWidth(36);
    BotaoBusca = new QPushButton(QStringLiteral("Busca"), this);
    LabelCliente = new QLabel(kCliente, this);
    LabelCliente->setMinimumWidth(260);
    LabelCliente->setStyleSheet(
        QStringLiteral("font-size: 14px; font-weight: bold; color: #2e6b4f; background: white;"
                       " border: 1px solid #cfd6dc; border-radius: 3px; padding: 3px 8px;"));
    BotaoExcluir = new QPushButton(QStringLiteral("Excluir Lancamento"), this);
    topo->addWidget(rotuloCodigo);
    topo->addWidget(EditCodigo);
    topo->addWidget(BotaoAtualiza);
    topo->addWidget(BotaoBusca);
    topo->addWidget(LabelCliente, 1);
    topo->addWidget(BotaoExcluir);
    corpo->addLayout(topo);

    // The statement.
    TabBalancete = new MemTable(this);
    TabBalancete->setObjectName(QStringLiteral("TabBalancete"));
    TabBalancete->addDataField(QStringLiteral("DATA"), FieldType::Date);
    TabBalancete->addDataField(QStringLiteral("Historico"), FieldType::Text, kTamanhoHistorico);
    TabBalancete->addDataField(QStringLiteral("Vencimento"), FieldType::Date);
    for (const char* dinheiro : {"Valor", "Custo", "Juros"})
        TabBalancete->addDataField(QString::fromLatin1(dinheiro), FieldType::Float)
            .setDisplayFormat(QStringLiteral("0.00"));
    TabBalancete->addDataField(QStringLiteral("Entrada"), FieldType::Float);
    TabBalancete->setSortFields(QStringLiteral("DATA"));
    TabBalancete->createDataset();

    Grade = new DbGrid(this);
    Grade->setDataset(*TabBalancete);
    Grade->addColumn(QStringLiteral("Entrada"), QStringLiteral("Cod Lanc"));
    Grade->addColumn(QStringLiteral("DATA"), QStringLiteral("Data"));
    Grade->addColumn(QStringLiteral("Historico"));
    Grade->addColumn(QStringLiteral("Vencimento"));
    Grade->addColumn(QStringLiteral("Valor"), QStringLiteral("Débito"));
    Grade->addColumn(QStringLiteral("Custo"), QStringLiteral("Crédito"));
    Grade->addColumn(QStringLiteral("Juros"), QStringLiteral("Saldo"));
    Grade->setFocusPolicy(Qt::ClickFocus);
    corpo->addWidget(Grade, 1);

    // The entry.
    auto* lancamento = new QGroupBox(QStringLiteral("Lançamento"), this);
    auto* grade = new QGridLayout(lancamento);
    grade->setHorizontalSpacing(8);
    EditData = new DateEdit(lancamento);
    EditData->setFixedWidth(90);
    EditData->installEventFilter(this);
    EditCupom = new QLineEdit(lancamento);
    EditCupom->setFixedWidth(90);
    makeUpperCase(EditCupom);
    EditHistorico = new QLineEdit(lancamento);
    EditHistorico->setMaxLength(kTamanhoHistoricoDigitado);
    EditHistorico->setMinimumWidth(280);
    makeUpperCase(EditHistorico);
    ComboDC = new QComboBox(lancamento);
    ComboDC->setEditable(true);
    ComboDC->addItems({QStringLiteral("D"), QStringLiteral("C")});
    ComboDC->setCurrentText(QStringLiteral("C"));
    ComboDC->setFixedWidth(60);
    EditLV = new QLineEdit(QStringLiteral("N"), lancamento);
    EditLV->setFixedWidth(40);
    EditValor = new QLineEdit(lancamento);
    EditValor->setFixedWidth(100);
    EditValor->setAlignment(Qt::AlignRight);
    makeUpperCase(EditValor);
    makeDecimalCommaEdit(EditValor);
    const struct {
        const char* rotulo;
        QWidget* controle;
    } campos[] = {{"Data", EditData},
                  {"Cupom/Serv", EditCupom},
                  {"Historico", EditHistorico},
                  {"D/C", ComboDC},
                  {"LV", EditLV},
                  {"Valor", EditValor}};
    int coluna1 = 0;
    for (const auto& campo : campos) {
        auto* rotulo = new QLabel(QString::fromUtf8(campo.rotulo), lancamento);
        rotulo->setBuddy(campo.controle);
        grade->addWidget(rotulo, 0, coluna1);
        grade->addWidget(campo.controle, 1, coluna1);
        ++coluna1;
    }
    auto* notaLV = new QLabel(QStringLiteral("Libera Comissão Vendedor"), lancamento);
    notaLV->setStyleSheet(QStringLiteral("color: #6b7780; font-size: 11px;"));
    grade->addWidget(notaLV, 2, 3, 1, 2, Qt::AlignRight);
    grade->setColumnStretch(2, 1);
    corpo->addWidget(lancamento);

    auto* rodape = new QHBoxLayout;
    auto* nota = new QLabel(
        QStringLiteral("Para informar pagamentos ou informar débitos, é necessario abrir o caixa"),
        this);
    nota->setStyleSheet(QStringLiteral("color: #6b7780;"));
    LabelCaixa = new QLabel(this);
    LabelCaixa->setStyleSheet(
        QStringLiteral("font-family: 'DejaVu Sans Mono'; font-weight: bold;"));
    BotaoConfirmar = new QPushButton(QStringLiteral("F7/Con&firmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("F8/&Retornar"), this);
    rodape->addWidget(nota);
    rodape->addStretch();
    rodape->addWidget(LabelCaixa);
    rodape->addSpacing(12);
    rodape->addWidget(BotaoConfirmar);
    rodape->addWidget(BotaoRetornar);
    corpo->addLayout(rodape);

    m_enter = new EnterChain(this);
    m_enter->chain({EditCodigo, EditData, EditCupom, EditHistorico, ComboDC, EditLV, EditValor,
                    BotaoConfirmar});

    connect(BotaoAtualiza, &QPushButton::clicked, this, &TFormCadDup::BotaoAtualizaClick);
    connect(BotaoBusca, &QPushButton::clicked, this, &TFormCadDup::BotaoBuscaClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormCadDup::BotaoExcluirClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormCadDup::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 560);
}

bool TFormCadDup::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
        return QDialog::eventFilter(objeto, evento);
    // Only a move between the controls of this window counts, not the window
    // losing the focus to a message or another program, or getting it back.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (!isVisible() || !movesBetweenControls(motivo))
        return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == EditCodigo)
            EditCodigoEnter();
        else if (objeto == EditData)
            EditDataEnter();
    } else if (objeto == EditCodigo) {
        EditCodigoExit();
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormCadDup::mostraCaixa(bool aberto) {
    m_caixaAberto = aberto;
    LabelCaixa->setText(aberto ? kCaixaAberto : kCaixaFechado);
    for (QWidget* controle :
         {static_cast<QWidget*>(BotaoConfirmar), static_cast<QWidget*>(EditCodigo),
          static_cast<QWidget*>(EditHistorico), static_cast<QWidget*>(EditValor),
          static_cast<QWidget*>(EditData)})
        controle->setEnabled(aberto);
}

// ---------------------------------------------------------------- the client

void TFormCadDup::EditCodigoEnter() {
    LabelCliente->setText(kCliente);
}

void TFormCadDup::EditCodigoExit() {
    carregaCliente(MomentoExtrato::SaidaDoCodigo);
}

void TFormCadDup::BotaoAtualizaClick() {
    if (!m_caixaAberto) {
        avisa(kAbraOCaixa);
        return;
    }
    carregaCliente(MomentoExtrato::Atualizacao);
}

void TFormCadDup::BotaoBuscaClick() {
    if (!m_caixaAberto) {
        avisa(kAbraOCaixa);
        return;
    }
    withErrorBox([this] {
        TFormBusca busca(this);
        exibeModal(busca);
        const QString codigo = CodigoEscolhido.trimmed();
        if (codigo.isEmpty())
            return; // an empty list hands nothing back
        EditCodigo->setText(codigo);
        if (const std::optional<ClienteConta> cliente = clienteDigitado(LOGON->Logon, codigo))
            EditHistorico->setText(cliente->nome);
    });
    EditCodigo->setFocus();
}

bool TFormCadDup::carregaCliente(MomentoExtrato momento) {
    bool achou = false;
    withErrorBox([&] {
        const std::optional<ClienteConta> cliente =
            clienteDigitado(LOGON->Logon, EditCodigo->text());
        if (!cliente) {
            // What is on screen must be the client whose code the edit holds:
            // no statement (and nothing to book or delete) for a code no client has.
            m_cliente.reset();
            esvaziaExtrato();
            LabelCliente->setText(kCliente);
            avisa(kNaoCadastrado);
            EditCodigo->setFocus();
            return;
        }
        achou = true;
        m_cliente = cliente;
        LabelCliente->setText(cliente->nome);
        mostraExtrato(momento);
    });
    return achou;
}

void TFormCadDup::mostraExtrato(MomentoExtrato momento) {
    if (!m_cliente) {
        esvaziaExtrato();
        return;
    }
    const QList<LinhaRecebimento> linhas = leRecebimentos(LOGON->Logon, m_cliente->codigo);
    preencheExtrato(*TabBalancete, extratoDoCliente(linhas, m_cliente->nome, momento));
    // The last row holds what the client owes.
    TabBalancete->last();
}

void TFormCadDup::esvaziaExtrato() {
    TabBalancete->emptyTable();
}

// ---------------------------------------------------------------- the entry

void TFormCadDup::EditDataEnter() {
    EditCupom->clear();
}

void TFormCadDup::BotaoConfirmarClick() {
    if (!m_caixaAberto)
        return;
    // The entry goes to the client on screen, and only while the code edit
    // still names that client.
    const std::optional<qint64> codigo = codigoDigitado(EditCodigo->text());
    if (!m_cliente || !codigo || *codigo != m_cliente->codigo) {
        carregaCliente(MomentoExtrato::SaidaDoCodigo);
        return;
    }

    const NumeroDigitado valor =
        leCampoNumerico(QStringLiteral("Valor"), EditValor->text(), kColunaDinheiro);
    const std::optional<QDate> data = leData(EditData->maskedText());
    // A number no money column holds is named; any other bad value or date
    // has the window's own message.
    if (recusaGrandeDemais(valor, EditValor))
        return;
    if (!valor.aceito() || !data) {
        avisa(kErroPreenchimento);
        // The message names no field: the focus shows which, the first in screen order.
        QWidget* culpado = !data ? static_cast<QWidget*>(EditData) : EditValor;
        culpado->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The control number is no number a sale can have when no INTEGER holds it.
    if (EditLV->text().trimmed().toUpper() == QLatin1String("S")) {
        const NumeroDigitado cupom =
            leCampoNumerico(QStringLiteral("Cupom/Serv"), EditCupom->text(), kColunaInteira);
        if (recusaGrandeDemais(cupom, EditCupom))
            return;
    }

    LancamentoConta lancamento;
    lancamento.cliente = m_cliente->codigo;
    lancamento.historico = EditHistorico->text();
    lancamento.data = *data;
    lancamento.valor = valor.valor;
    // Only a "C" exactly is a payment; anything else typed is a debit.
    lancamento.credito = ComboDC->currentText() == QLatin1String("C");
    if (EditLV->text().trimmed().toUpper() == QLatin1String("S")) {
        const qint64 venda = controleDigitado(EditCupom->text());
        EditCupom->setText(QString::number(venda));
        lancamento.liberaVenda = venda;
    }

    bool gravou = false;
    withErrorBox([&] {
        const LancamentoGravado gravado = gravaLancamento(LOGON->Logon, lancamento);
        if (gravado.caixaFechado) {
            mostraCaixa(false);
            avisa(kAbraOCaixa);
            return;
        }
        gravou = true;
    });
    if (!gravou)
        return;

    if (lancamento.liberaVenda)
        EditCupom->clear();
    withErrorBox([this] { mostraExtrato(MomentoExtrato::Confirmacao); });
    EditHistorico->clear();
    EditValor->clear();
    EditData->clear();
    EditData->setFocus();
}

// ---------------------------------------------------------------- the deletion

void TFormCadDup::BotaoExcluirClick() {
    // Its own rule: a master ("S") or a cashier supervisor ("C") may delete.
    TipoAutorizado = QStringLiteral("N");
    {
        TFormAcessos prompt(this);
        exibeModal(prompt);
    }
    if (TipoAutorizado != QLatin1String("S") && TipoAutorizado != QLatin1String("C")) {
        recusaAcesso();
        return;
    }
    {
        TFormExcLan exclusao(m_cliente ? std::optional<qint64>(m_cliente->codigo) : std::nullopt,
                             this);
        exibeModal(exclusao);
    }
    withErrorBox([this] { mostraExtrato(MomentoExtrato::Exclusao); });
    Grade->viewport()->update();
}
