/*
 * Closes an open ticket as a sale. It reads the ticket's items and header, takes the client, due
 * date, administrative fee, discount and up to three payments by method, asks planejaVenda to
 * check them, then writes the sale with gravaVenda and prints the receipt. The constructor builds
 * the widgets first and then FormCreate loads the fee file, the payment methods, the ticket and
 * its client, in that order. While the window is open, the per-field handlers run from eventFilter
 * when the focus moves between controls, and m_saindo keeps them from running inside one another.
 * They share m_comanda, m_formas, m_totalConta, m_devido and the client found last (m_clienteVenda
 * with m_temClienteVenda), which the closing, the receipt and the promissory note read.
 */
#include "counter/UnitFecCom.h"

#include "core/Datas.h"
#include "core/ErroConversao.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "counter/ReciboVenda.h"
#include "counter/UnitBalcao.h"
#include "counter/UnitImpProm2.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitCalender.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/TextRoom.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDataIncorreta = QStringLiteral("|        Data Incorreta....       |");
const QString kClienteNaoLocalizado = QStringLiteral("    Cliente Não Localizado..       |");
// Shown in place of the client's name when a code names no client.
const QString kConsumidor = QStringLiteral("Consumidor");
const QString kTaxaForaDaFaixa =
    QStringLiteral("A taxa administrativa deve ficar entre 0 e 99,99 %.");

// The LabelFalta[troco="true"] rule depends on the dynamic property mostraRestante sets, which is
// why that method re-polishes the label after changing it.
const char* const kEstilo = R"(
#FormFecCom { background: #ece6ef; }
#Titulo {
    background: #80397b; color: #ffffff; font-size: 14pt; font-weight: bold; padding: 8px 14px;
}
QGroupBox {
    font-weight: bold; color: #5e2a5a; background: #ffffff; border: 1px solid #d8c8dc;
    border-radius: 5px; margin-top: 12px; padding: 12px 10px 10px 10px;
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QLineEdit, QComboBox {
    font-size: 12pt; padding: 3px 6px; border: 1px solid #c9b8cd; border-radius: 4px;
    background: #fbf9fc; color: #231a25;
}
QLineEdit:focus, QComboBox:focus { border: 2px solid #80397b; background: #ffffff; }
#LabelNomeCliente { color: #800000; font-size: 12pt; font-weight: bold; }
#LabelTotalConta, #LabelTotal, #LabelTotal2, #LabelRestante {
    font-family: monospace; font-size: 15pt; font-weight: bold; color: #231a25;
}
#LabelFalta { font-size: 13pt; font-weight: bold; color: #80397b; }
#LabelFalta[troco="true"] { color: #2e7d4f; }
#Resumo { background: #f4e9f3; border-radius: 5px; }
#BitBtn1 {
    background: #80397b; color: #ffffff; font-size: 11pt; font-weight: bold;
    border: none; border-radius: 5px; padding: 8px 18px;
}
#BitBtn1:focus { background: #9c4a96; }
#BitBtn1:disabled { background: #c9b8cd; }
#BitBtn2, #BitBtn10 { font-size: 10pt; padding: 8px 14px; }
)";

// One line, the fee: read in FormCreate, rewritten on every accepted leave of Edit6.
QString caminhoTaxa() {
    return DataFolder::inSalao(QStringLiteral("taxaadm.INI"));
}
// Four S/N lines in the order cheques, debit card, credit card, others; read in montaContasReceber
// and written in BotaoFecharGrupoClick.
QString caminhoPagamento() {
    return DataFolder::inSalao(QStringLiteral("pagamento.INI"));
}

// Amounts on screen: "##0.00" in a width of 12, as every total of the window.
QString valorNaTela(double valor) {
    // The text can carry padding for the width; Edit9Exit trims it before copying the amount back
    // into a payment field.
    return FormataDireita(QStringLiteral("##0.00"), 12, valor);
}

// A fee of 100 % or more would book the sale at zero or below: the fee read
// from the file or typed is taken only from 0 to 99,99.
std::optional<double> taxaAceita(const QString& texto) {
    // Text that leNumero cannot read is refused outright, before any range check.
    const std::optional<double> taxa = leNumero(texto);
    if (!taxa)
        return std::nullopt;
    // The range is checked on the value arredondaCentavos gives, but the caller gets back the
    // value as read: a fee read as 150 or -1 is refused, one read as 2.5 comes back as 2.5.
    const double centesimos = arredondaCentavos(*taxa);
    if (centesimos < 0 || centesimos > 99.99)
        return std::nullopt;
    return taxa;
}

// A fee out of range is refused where it was typed, selected for typing over.
void recusaTaxa(QLineEdit* campo) {
    avisa(kTaxaForaDaFaixa);
    campo->setFocus();
    campo->selectAll();
}

// The number a field holds; a text that is no number counts, and is shown, as 0.
double numeroOuZero(QLineEdit* campo) {
    if (const std::optional<double> lido = leNumero(campo->text()))
        return *lido;
    // Writing the 0 back keeps the screen in step with what is counted, so entradaDigitada leaves
    // every field it reads holding a number.
    campo->setText(QStringLiteral("0"));
    return 0;
}

QLabel* rotulo(const QString& texto, QWidget* pai) {
    return new QLabel(texto, pai);
}

// The object name is what the kEstilo rules (#LabelTotal, #LabelRestante and the rest) select on;
// the alignment keeps the amounts in one right-hand column.
QLabel* valor(const char* nome, QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// montaTela has to come first: FormCreate writes into the fields and combo boxes it creates.
TFormFecCom::TFormFecCom(QWidget* parent) : QDialog(parent) {
    montaTela();
    FormCreate();
}

TFormFecCom::~TFormFecCom() = default;

void TFormFecCom::montaTela() {
    setObjectName(QStringLiteral("FormFecCom"));
    setWindowTitle(QStringLiteral("Fechar Servico"));
    setStyleSheet(QString::fromUtf8(kEstilo));
    // Created before any layout, as montaContasReceber adds its own chain to it further down.
    m_enter = new EnterChain(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(8);

    auto* titulo = new QWidget(this);
    titulo->setObjectName(QStringLiteral("Titulo"));
    // A plain QWidget paints no style-sheet background without this attribute, so the #Titulo
    // colour would not show.
    titulo->setAttribute(Qt::WA_StyledBackground);
    auto* linhaTitulo = new QHBoxLayout(titulo);
    linhaTitulo->setContentsMargins(14, 8, 14, 8);
    auto* comanda = new QLabel(QStringLiteral("Comanda"), titulo);
    comanda->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 14pt; font-weight: bold;"));
    Label24 = new QLabel(titulo);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label24->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 14pt; font-weight: bold;"));
    linhaTitulo->addWidget(comanda);
    // The stretch of 1 gives Label24 whatever width is left in the title bar.
    linhaTitulo->addWidget(Label24, 1);
    layout->addWidget(titulo);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(14, 0, 14, 0);
    corpo->setSpacing(8);
    layout->addLayout(corpo);

    // The client of the sale.
    auto* cliente = new QGroupBox(QStringLiteral("| Cliente |"), this);
    auto* linhaCliente = new QHBoxLayout(cliente);
    Edit12 = new QLineEdit(cliente);
    Edit12->setObjectName(QStringLiteral("Edit12"));
    Edit12->setFixedWidth(110);
    SpeedButton1 = new QToolButton(cliente);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Pesquisa de Clientes"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    LabelNomeCliente = new QLabel(cliente);
    LabelNomeCliente->setObjectName(QStringLiteral("LabelNomeCliente"));
    // The whole name shows: CLIENTES.NOME holds 40 characters.
    reserveTextRoom(LabelNomeCliente, 40);
    linhaCliente->addWidget(Edit12);
    linhaCliente->addWidget(SpeedButton1);
    linhaCliente->addWidget(LabelNomeCliente, 1);
    corpo->addWidget(cliente);

    // Due date, fee and discount beside the total of the ticket.
    auto* conta = new QGroupBox(this);
    auto* gradeConta = new QGridLayout(conta);
    gradeConta->setHorizontalSpacing(12);
    MaskEdit2 = new DateEdit(conta);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    MaskEdit2->setFixedWidth(110);
    Edit6 = new QLineEdit(conta);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setFixedWidth(80);
    Edit6->setAlignment(Qt::AlignRight);
    Edit9 = new QLineEdit(conta);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setFixedWidth(110);
    Edit9->setAlignment(Qt::AlignRight);
    LabelTotalConta = valor("LabelTotalConta", conta);
    LabelTotal = valor("LabelTotal", conta);
    gradeConta->addWidget(rotulo(QStringLiteral("Vencimento"), conta), 0, 0);
    gradeConta->addWidget(MaskEdit2, 0, 1);
    auto* taxa = new QHBoxLayout;
    taxa->addWidget(Edit6);
    taxa->addWidget(rotulo(QStringLiteral("%"), conta));
    taxa->addStretch();
    gradeConta->addWidget(rotulo(QStringLiteral("Taxa administrativa"), conta), 1, 0);
    gradeConta->addLayout(taxa, 1, 1);
    gradeConta->addWidget(rotulo(QStringLiteral("Descontos"), conta), 2, 0);
    gradeConta->addWidget(Edit9, 2, 1);
    gradeConta->addWidget(rotulo(QStringLiteral("Total da conta"), conta), 0, 2);
    gradeConta->addWidget(LabelTotalConta, 0, 3);
    gradeConta->addWidget(rotulo(QStringLiteral("Total"), conta), 2, 2);
    gradeConta->addWidget(LabelTotal, 2, 3);
    gradeConta->setColumnStretch(2, 1);
    corpo->addWidget(conta);

    // Assigns ComboBox1 to ComboBox3 and Edit3 to Edit5 through pointers; the Enter chain and the
    // event filters below use them, so it must run before those lines.
    corpo->addWidget(montaPagamentos());

    auto* botoes = new QHBoxLayout;
    BitBtn10 = new QPushButton(QStringLiteral("&5-Imp Promissória"), this);
    BitBtn10->setObjectName(QStringLiteral("BitBtn10"));
    BitBtn2 = new QPushButton(QStringLiteral("&Retornar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar Comanda"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter typed in a field then presses no button of the dialog; moving on with Enter is left to
    // EnterChain.
    for (QPushButton* b : {BitBtn10, BitBtn2, BitBtn1})
        b->setAutoDefault(false);
    botoes->addWidget(BitBtn10);
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    corpo->addLayout(botoes);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();

    montaContasReceber();

    // Enter walks client, due date, fee, discount, then each method with its amount, and ends on
    // the closing button.
    m_enter->chain({Edit12, MaskEdit2, Edit6, Edit9, ComboBox1, Edit3, ComboBox2, Edit4, ComboBox3,
                    Edit5, BitBtn1});
    // These filters feed eventFilter: focus-outs run the field handlers, and keys typed on the
    // combo boxes are screened there.
    for (QWidget* w : {static_cast<QWidget*>(Edit12), static_cast<QWidget*>(MaskEdit2),
                       static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Edit9),
                       static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4),
                       static_cast<QWidget*>(Edit5), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox3)})
        w->installEventFilter(this);
    for (QLineEdit* e : {Edit6, Edit9, Edit3, Edit4, Edit5})
        makeDecimalCommaEdit(e);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFormFecCom::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFecCom::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormFecCom::BitBtn2Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TFormFecCom::BitBtn10Click);
    setMinimumWidth(640);
}

QWidget* TFormFecCom::montaPagamentos() {
    auto* caixa = new QGroupBox(QStringLiteral("Forma de Pagamento"), this);
    auto* linha = new QHBoxLayout(caixa);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(10);
    // Pointers to the members let one loop create and store each of the three rows.
    QComboBox** caixas[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    QLineEdit** valores[] = {&Edit3, &Edit4, &Edit5};
    for (int i = 0; i < 3; ++i) {
        auto* combo = new QComboBox(caixa);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        combo->setMinimumWidth(220);
        auto* edit = new QLineEdit(caixa);
        // Row i is named ComboBox(i+1) and Edit(i+3), so row 0 is ComboBox1 with Edit3 and row 2
        // is ComboBox3 with Edit5, matching the names used everywhere else.
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 3));
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(130);
        grade->addWidget(combo, i, 0);
        grade->addWidget(edit, i, 1);
        *caixas[i] = combo;
        *valores[i] = edit;
    }
    linha->addLayout(grade);

    // What is still missing, or the change to give.
    auto* resumo = new QFrame(caixa);
    resumo->setObjectName(QStringLiteral("Resumo"));
    auto* gradeResumo = new QGridLayout(resumo);
    LabelTotal2 = valor("LabelTotal2", resumo);
    LabelFalta = new QLabel(QStringLiteral("Falta"), resumo);
    LabelFalta->setObjectName(QStringLiteral("LabelFalta"));
    LabelRestante = valor("LabelRestante", resumo);
    gradeResumo->addWidget(rotulo(QStringLiteral("Total"), resumo), 0, 0);
    gradeResumo->addWidget(LabelTotal2, 0, 1);
    gradeResumo->addWidget(LabelFalta, 1, 0);
    gradeResumo->addWidget(LabelRestante, 1, 1);
    linha->addWidget(resumo, 1);
    return caixa;
}

void TFormFecCom::montaContasReceber() {
    GrupoContasReceber =
        new QGroupBox(QStringLiteral("| Configuração de Contas a Receber |"), this);
    auto* grade = new QGridLayout(GrupoContasReceber);
    grade->addWidget(rotulo(QStringLiteral("Baixar no Contas a Receber"), GrupoContasReceber), 0, 0,
                     1, 2);
    grade->addWidget(rotulo(QStringLiteral("Informar automaticamente no contas a receber a baixa "
                                           "do titulo"),
                            GrupoContasReceber),
                     1, 0, 1, 2);
    grade->addWidget(rotulo(QStringLiteral("no momento da venda"), GrupoContasReceber), 2, 0, 1, 2);
    QLineEdit** campos[] = {&EditCheques, &EditDebito, &EditCredito, &EditOutros};
    const QString legendas[] = {QStringLiteral("Pagamentos em Cheques"),
                                QStringLiteral("Pagamentos em Cartão Débito"),
                                QStringLiteral("Pagamentos em Cartão Crédito"),
                                QStringLiteral("Pagamentos em Outros / tickets")};
    for (int i = 0; i < 4; ++i) {
        // Each flag starts as "S", one character long; the file read below can replace it.
        auto* campo = new QLineEdit(QStringLiteral("S"), GrupoContasReceber);
        campo->setMaxLength(1);
        campo->setFixedWidth(40);
        grade->addWidget(rotulo(legendas[i], GrupoContasReceber), 3 + i, 0);
        grade->addWidget(campo, 3 + i, 1);
        // Their focus-outs reach EditFlagExit through eventFilter.
        campo->installEventFilter(this);
        *campos[i] = campo;
    }
    BotaoFecharGrupo = new QPushButton(QStringLiteral("Fechar"), GrupoContasReceber);
    BotaoFecharGrupo->setAutoDefault(false);
    grade->addWidget(BotaoFecharGrupo, 7, 1);
    // A second chain, separate from the main one, that ends on the group's own button.
    m_enter->chain({EditCheques, EditDebito, EditCredito, EditOutros, BotaoFecharGrupo});
    connect(BotaoFecharGrupo, &QPushButton::clicked, this, &TFormFecCom::BotaoFecharGrupoClick);
    GrupoContasReceber->hide();

    SettingsFile arquivo(caminhoPagamento());
    // When the file cannot be read, every flag stays "S".
    if (arquivo.read()) {
        for (int i = 0; i < 4; ++i)
            (*campos[i])->setText(arquivo.lineOr(i, (*campos[i])->text()));
    }
}

// --- creation -------------------------------------------------------------------

void TFormFecCom::FormCreate() {
    // Set first so that a missing, empty or refused file line leaves the fee at 0.
    Edit6->setText(QStringLiteral("0"));
    SettingsFile taxa(caminhoTaxa());
    if (taxa.read() && taxa.hasLine(0))
        Edit6->setText(taxaAceita(*taxa.line(0)) ? *taxa.line(0) : QStringLiteral("0"));

    // Payments start at zero before the methods are loaded into the combo boxes.
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        e->setText(QStringLiteral("0"));
    leFormas();

    // F3 opens the calendar from here on, also after this window is gone: the
    // handler holds nothing of the window.
    KeyHook::install(QStringLiteral("TFormFecCom"), [](const QKeyEvent& tecla) {
        if (tecla.key() == Qt::Key_F3)
            abreCalendario();
    });

    // Today is the default due date, read back only by the promissory note.
    MaskEdit2->setDate(QDate::currentDate());
    BitBtn2->setText(QStringLiteral("&Retornar sem\nfechar Comanda"));
    BitBtn1->setText(QStringLiteral("Fechar/Imprimir\n&Atualizar Arquivo"));
    Edit9->setText(QStringLiteral("0"));

    // Order matters: leClienteInicial reads m_comanda.clienteComanda, which leComandaAberta sets.
    leComandaAberta();
    leClienteInicial();
}

// Combo boxes and m_formas are rebuilt together, one item per row, so a combo index is also an
// index into m_formas, which pagamentos relies on.
void TFormFecCom::leFormas() {
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3})
        c->clear();
    m_formas.clear();
    try {
        Query q(LOGON->Logon);
        q.setSql(QStringLiteral("SELECT CD, NOME, BX FROM FORMAPAGA"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            FormaPagamento forma{int(q.fieldByName(QStringLiteral("CD")).asInteger()),
                                 q.fieldByName(QStringLiteral("NOME")).asString(),
                                 q.fieldByName(QStringLiteral("BX")).asString()};
            const QString item =
                FormataDireita(QStringLiteral("00"), 0, forma.cd) + QLatin1Char(' ') + forma.nome;
            for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3})
                c->addItem(item);
            m_formas << forma;
        }
    } catch (const DatabaseError& erro) {
        // The rows read before the error stay listed, and the indexes below follow how many there
        // are.
        showErrorBox(erro.text());
    }
    // By default payment 1 is on the first method, 2 on the second, 3 on the third.
    ComboBox1->setCurrentIndex(m_formas.size() > 0 ? 0 : -1);
    ComboBox2->setCurrentIndex(m_formas.size() > 1 ? 1 : -1);
    ComboBox3->setCurrentIndex(m_formas.size() > 2 ? 2 : -1);
}

void TFormFecCom::leComandaAberta() {
    // The counter hands the ticket over in CodigoEscolhido; it is taken now,
    // once, because every picker overwrites that global.
    const int numero = int(leInteiro(CodigoEscolhido).value_or(0));
    try {
        m_comanda = leComanda(LOGON->Logon, numero);
        // The header the counter stands on, should the number have two.
        const Table& cab = Tabela->TabCabMesa;
        // The header's ID, client and seller are taken only when the counter's current row has
        // this same ticket number; otherwise what leComanda read is kept.
        if (cab.isOpen() && !cab.isEmpty() &&
            cab.fieldByName(QStringLiteral("MESA")).asInteger() == numero) {
            m_comanda.idCabecalho = cab.fieldByName(QStringLiteral("ID")).asInteger();
            m_comanda.clienteComanda = cab.fieldByName(QStringLiteral("CLIENTE")).asInteger();
            m_comanda.vendedor = cab.fieldByName(QStringLiteral("VENDEDOR")).asInteger();
        }
    } catch (const DatabaseError& erro) {
        // Only the number is kept and the item list is empty, so every total below shows zero.
        m_comanda = ComandaVenda{numero, 0, 0, 0, {}};
        showErrorBox(erro.text());
    }
    double total = 0;
    for (const ItemVenda& item : std::as_const(m_comanda.itens))
        total += item.total();
    // Example: items of 25.00 and 15.50 give 40.50; the amount due starts equal to it because the
    // discount field still holds 0.
    m_totalConta = arredondaCentavos(total);
    m_devido = m_totalConta;
    LabelTotalConta->setText(valorNaTela(m_totalConta));
    mostraDevido();
    mostraRestante(m_devido);
}

// Edit12 shows the ticket's client code even when no client has it; the name label stays empty in
// that case.
void TFormFecCom::leClienteInicial() {
    const QString codigo = QString::number(m_comanda.clienteComanda);
    Edit12->setText(codigo);
    m_clienteVenda = 0;
    m_temClienteVenda = false;
    m_nomeClienteVenda.clear();
    try {
        Query q(LOGON->Logon);
        q.setSql(QStringLiteral(
            "SELECT FIRST 1 CODIGO, NOME FROM CLIENTES WHERE CODIGO = :CODIGO ORDER BY ID"));
        q.setParam(QStringLiteral("CODIGO"), m_comanda.clienteComanda);
        q.open();
        if (!q.isEmpty()) {
            // A read error leaves the window with no client found, the same as a code with no row.
            m_clienteVenda = q.fieldByName(QStringLiteral("CODIGO")).asInteger();
            m_nomeClienteVenda = q.fieldByName(QStringLiteral("NOME")).asString();
            m_temClienteVenda = true;
        }
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    LabelNomeCliente->setText(m_nomeClienteVenda);
}

// --- the client -------------------------------------------------------------------

bool TFormFecCom::localizaCliente(const QString& codigo) {
    // A code no INTEGER holds names no client (and is never cut into one).
    if (const std::optional<qint64> numero = leInteiro(codigo)) {
        Query q(LOGON->Logon);
        q.setSql(QStringLiteral(
            "SELECT FIRST 1 CODIGO, NOME FROM CLIENTES WHERE CODIGO = :CODIGO ORDER BY ID"));
        q.setParam(QStringLiteral("CODIGO"), *numero);
        q.open();
        if (!q.isEmpty()) {
            m_clienteVenda = q.fieldByName(QStringLiteral("CODIGO")).asInteger();
            m_nomeClienteVenda = q.fieldByName(QStringLiteral("NOME")).asString();
            m_temClienteVenda = true;
            LabelNomeCliente->setText(m_nomeClienteVenda);
            return true;
        }
    }
    avisa(kClienteNaoLocalizado);
    LabelNomeCliente->setText(kConsumidor);
    return false;
}

void TFormFecCom::Edit12Exit() {
    try {
        // Runs with m_saindo set, so the focus moved here does not start another exit handler.
        if (localizaCliente(Edit12->text()))
            MaskEdit2->setFocus();
        else
            Edit12->setFocus();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

void TFormFecCom::SpeedButton1Click() {
    {
        // The block destroys the search window before CodigoEscolhido is read, the value the
        // picker leaves there.
        TFormBusca busca(this);
        exibeModal(busca);
    }
    const QString escolhido = CodigoEscolhido.trimmed();
    try {
        const bool achou = localizaCliente(escolhido);
        // The ticket follows the client picked here, so that it stays with
        // this client should the operator return without closing it.
        Query q(LOGON->Logon);
        q.setSql(QStringLiteral("UPDATE CABMESA SET CLIENTE = :CLIENTE WHERE ID = :ID"));
        // When nothing was found, the header's client is set to NULL rather than to the previous
        // client.
        q.setParam(QStringLiteral("CLIENTE"), achou ? QVariant(m_clienteVenda) : QVariant());
        q.setParam(QStringLiteral("ID"), m_comanda.idCabecalho);
        q.execute();
        m_comanda.clienteComanda = achou ? m_clienteVenda : 0;
        Table& cab = Tabela->TabCabMesa;
        // Re-read so the counter's header shows the new client; a row being edited is left alone
        // so it is not thrown away.
        if (cab.isOpen() && !cab.isEditing())
            cab.refresh();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    // The field shows the client found last, which may be one found before this search, or stays
    // empty when none has been found yet.
    Edit12->setText(m_temClienteVenda ? QString::number(m_clienteVenda) : QString());
    LabelNomeCliente->setText(m_nomeClienteVenda);
}

// --- the fields -------------------------------------------------------------------

void TFormFecCom::MaskEdit2Exit() {
    // ValidaData answers "S" for a valid date; anything else is refused and the focus stays on the
    // field.
    if (ValidaData(MaskEdit2->maskedText()) != QLatin1String("S")) {
        avisa(kDataIncorreta);
        MaskEdit2->setFocus();
    }
}

void TFormFecCom::Edit6Exit() {
    // Text that is not a number is first turned into 0, which is in range and is then written.
    if (!leNumero(Edit6->text()))
        Edit6->setText(QStringLiteral("0"));
    if (!taxaAceita(Edit6->text())) {
        // Refused, and not written: the file keeps the last fee accepted.
        recusaTaxa(Edit6);
        return;
    }
    // The file is rewritten on every accepted leave, even when the fee did not change.
    SettingsFile arquivo(caminhoTaxa());
    arquivo.setLines({Edit6->text()});
    if (!arquivo.write())
        showErrorBox(QStringLiteral("Não foi possível gravar %1: %2")
                         .arg(arquivo.path(), arquivo.errorString()));
}

// Like every use of numeroOuZero, it also rewrites an unreadable discount as 0.
double TFormFecCom::descontoDigitado() {
    return numeroOuZero(Edit9);
}

void TFormFecCom::mostraDevido() {
    LabelTotal->setText(valorNaTela(m_devido));
    LabelTotal2->setText(valorNaTela(m_devido));
}

// Example: 90.00 due and 100.00 paid give -10, shown as "Troco" 10.00; 90.00 due and 80.00 paid
// show "Falta" 10.00.
void TFormFecCom::mostraRestante(double restante) {
    const bool troco = restante < 0;
    LabelFalta->setText(troco ? QStringLiteral("Troco") : QStringLiteral("Falta"));
    LabelFalta->setProperty("troco", troco);
    // Qt does not re-apply property selectors on its own after setProperty, so without this the
    // colour of the label would not change.
    LabelFalta->style()->unpolish(LabelFalta);
    LabelFalta->style()->polish(LabelFalta);
    LabelRestante->setText(valorNaTela(troco ? -restante : restante));
}

// Fee and payment fields are normalised first, so pagamentos, which reads the same fields, sees
// the numbers the screen now shows.
EntradaVenda TFormFecCom::entradaDigitada() {
    EntradaVenda entrada;
    entrada.formas = m_formas;
    entrada.itens = m_comanda.itens;
    entrada.taxa = numeroOuZero(Edit6);
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        numeroOuZero(e);
    entrada.pagamentos = pagamentos();
    entrada.desconto = descontoDigitado();
    return entrada;
}

// An amount the sale plan refuses is refused where it was typed, selected for
// typing over. With `campo` only a refusal of that field counts (leaving a
// field); with CampoVenda::Nenhum, any.
bool TFormFecCom::recusaValorDoPlano(const PlanoVenda& plano, CampoVenda campo) {
    if (plano.recusa != RecusaVenda::ValorRecusado ||
        (campo != CampoVenda::Nenhum && plano.campoRecusado != campo))
        return false;
    avisa(plano.motivo);
    QLineEdit* const valores[] = {Edit3, Edit4, Edit5};
    // The discount field is the fallback when the refused value is the discount or its payment
    // index is out of 0 to 2.
    QLineEdit* recusado = Edit9;
    if (plano.campoRecusado == CampoVenda::Pagamento && plano.pagamentoRecusado >= 0 &&
        plano.pagamentoRecusado < 3)
        recusado = valores[plano.pagamentoRecusado];
    recusado->setFocus();
    recusado->selectAll();
    return true;
}

void TFormFecCom::Edit9Exit() {
    if (recusaValorDoPlano(planejaVenda(entradaDigitada()), CampoVenda::Desconto))
        return;
    // The amount due always follows the discount the field holds, so that the
    // sale is never written with an amount due and a discount that disagree.
    m_devido = arredondaCentavos(m_totalConta - descontoDigitado());
    mostraDevido();
    double tentado = 0;
    // m_tentativaRecusada holds the per-method amounts of the last close the plan refused; with
    // none recorded nothing is subtracted.
    for (double v : std::as_const(m_tentativaRecusada))
        tentado += v;
    const double restante = arredondaCentavos(m_devido - tentado);
    mostraRestante(restante);
    // The whole amount still due goes on the first payment.
    Edit3->setText(LabelRestante->text().trimmed());
    Edit4->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("0"));
}

void TFormFecCom::EditValorExit() {
    // Also the rows not left are checked: a payment that cannot be taken is
    // never counted in what the screen shows.
    if (recusaValorDoPlano(planejaVenda(entradaDigitada()), CampoVenda::Pagamento))
        return;
    m_devido = arredondaCentavos(m_totalConta - descontoDigitado());
    mostraDevido();
    double pago = 0;
    for (QLineEdit* e : {Edit3, Edit4, Edit5}) {
        // Each amount is rounded and written back with the 0.00 mask; unreadable ones became 0 on
        // the way.
        const double v = arredondaCentavos(numeroOuZero(e));
        e->setText(formataMascara(QStringLiteral("0.00"), v));
        pago += v;
    }
    const double restante = arredondaCentavos(m_devido - pago);
    mostraRestante(restante);
    // Example: 90.00 due with 50.00 and 40.00 paid leaves 0, so the focus jumps to the closing
    // button; with 50.00 and 30.00 it stays, showing "Falta" 10.00.
    if (restante <= 0)
        BitBtn1->setFocus();
}

QList<Pagamento> TFormFecCom::pagamentos() const {
    QList<Pagamento> lista;
    const std::pair<QComboBox*, QLineEdit*> linhas[] = {
        {ComboBox1, Edit3}, {ComboBox2, Edit4}, {ComboBox3, Edit5}};
    for (const auto& [combo, edit] : linhas) {
        Pagamento p;
        // A combo box left on -1, or on an index past m_formas, leaves the payment without a
        // method code.
        const int item = combo->currentIndex();
        if (item >= 0 && item < m_formas.size())
            p.cd = m_formas[item].cd;
        // The amount is taken as typed, without the rounding EditValorExit applies.
        p.valor = leNumero(edit->text()).value_or(0);
        lista << p;
    }
    return lista;
}

// --- closing ----------------------------------------------------------------------

void TFormFecCom::BitBtn1Click() {
    FecharComanda();
}

void TFormFecCom::BitBtn2Click() {
    reject();
}

void TFormFecCom::FecharComanda() {
    // The button is disabled from the start of writing until a failed write enables it again, so a
    // call meanwhile does nothing.
    if (!BitBtn1->isEnabled())
        return;

    // K: the client the window found last; without one, the code typed ("0"
    // when it is no number; a number no client code can be is refused).
    qint64 cliente = m_clienteVenda;
    if (!m_temClienteVenda) {
        const NumeroDigitado lido =
            leCampoNumerico(QStringLiteral("Cliente"), Edit12->text(), kColunaInteira);
        if (recusaGrandeDemais(lido, Edit12)) {
            Edit12->selectAll();
            return;
        }
        cliente = lido.aceito() ? qint64(lido.valor) : 0;
    }
    // Only a readable fee is checked here; an unreadable one counts as 0 through entradaDigitada.
    if (leNumero(Edit6->text()) && !taxaAceita(Edit6->text())) {
        recusaTaxa(Edit6);
        return;
    }

    const PlanoVenda plano = planejaVenda(entradaDigitada());
    if (recusaValorDoPlano(plano, CampoVenda::Nenhum))
        return;
    // The amount due follows the plan even when the plan refuses the sale, so the labels agree
    // with what was checked.
    m_devido = plano.devido;
    mostraDevido();
    if (!plano.aceito()) {
        // Kept so that Edit9Exit works out what is still missing against these amounts.
        m_tentativaRecusada = plano.porForma;
        avisa(plano.motivo);
        Edit3->setFocus();
        return;
    }
    mostraRestante(plano.devido - plano.pago);
    // Disabled before writing, so a second press cannot write the same sale twice.
    BitBtn1->setEnabled(false);

    DadosVenda venda;
    venda.comanda = m_comanda;
    venda.cliente = cliente;
    venda.nomeCliente = m_nomeClienteVenda;
    venda.hoje = QDate::currentDate();
    // The sale is dated by the cash-register date when DataCaixa reads as one, otherwise by today.
    venda.data = leData(DataCaixa).value_or(venda.hoje);
    try {
        // The record kept here gives the receipt its control number.
        m_gravada = gravaVenda(LOGON->Logon, venda, plano);
    } catch (const VendaNaoGravada& erro) {
        // Nothing of the sale was written: the ticket is still open and the
        // operator may try again or return.
        BitBtn1->setEnabled(true);
        Mensagem(kAtencao,
                 QStringLiteral("A venda não foi gravada e o serviço continua aberto.\n") +
                     erro.motivo(),
                 QStringLiteral("1"), QStringLiteral("ALERTA"));
        return;
    }

    // The sale is committed; whatever happens to the receipt now, it stays
    // written once.
    try {
        emiteReciboDaVenda(venda, plano);
    } catch (const std::exception& erro) {
        showErrorBox(QStringLiteral("A venda foi gravada, mas o cupom não foi impresso.\n") +
                     QString::fromUtf8(erro.what()));
    }
    accept();
}

void TFormFecCom::emiteReciboDaVenda(const DadosVenda& venda, const PlanoVenda& plano) {
    DadosRecibo recibo;
    recibo.controle = m_gravada.controle;
    recibo.comanda = venda.comanda.numero;
    recibo.nomeEmpresa = NomeEmpresa;
    recibo.enderecoEmpresa = EnderecoEmpresa;
    recibo.cidadeEmpresa = CidadeEmpresa;
    recibo.estadoEmpresa = EstadoEmpresa;
    recibo.foneEmpresa = FoneEmpresa;
    recibo.cliente = venda.nomeCliente;
    recibo.momento = QDateTime::currentDateTime();
    recibo.desconto = plano.desconto;

    // Keyed by the seller's code, as item.func is matched against it below.
    QHash<qint64, QString> profissionais;
    try {
        Query q(LOGON->Logon);
        // Read newest first, so that a code held by two rows names the first one.
        q.setSql(QStringLiteral("SELECT CODIGO, NOME FROM VENDEDOR ORDER BY ID DESC"));
        q.open();
        // QHash::insert replaces an existing key, so with code 5 on IDs 10 and 12, ID 12 is read
        // first and ID 10's name is what remains.
        for (q.first(); !q.eof(); q.next())
            profissionais.insert(q.fieldByName(QStringLiteral("CODIGO")).asInteger(),
                                 q.fieldByName(QStringLiteral("NOME")).asString());
    } catch (const DatabaseError&) {
        // Without the names the receipt just has no "Atend:" lines.
    }
    for (const ItemVenda& item : venda.comanda.itens) {
        ItemRecibo linha;
        linha.descricao = item.nome;
        linha.valorUnitario = item.valor;
        linha.quantidade = item.quant;
        // An item whose professional code names no seller gets no professional on its receipt
        // line.
        if (profissionais.contains(item.func))
            linha.profissional = profissionais.value(item.func);
        recibo.itens << linha;
    }
    emiteRecibo(recibo, this);
}

// --- promissory note ----------------------------------------------------------------

void TFormFecCom::BitBtn10Click() {
    try {
        Table& empresa = Tabela->TabEmpresa;
        // An open company table is re-read unless it is being edited; a closed one is opened.
        if (empresa.isOpen()) {
            if (!empresa.isEditing())
                empresa.refresh();
        } else {
            empresa.open();
        }
        // Example: NUMERADOR 41 gives note 42; an empty table gives 1. The number is only read
        // here, nothing in this method writes NUMERADOR back.
        const qint64 proximo =
            (empresa.isEmpty() ? 0 : empresa.fieldByName(QStringLiteral("NUMERADOR")).asInteger()) +
            1;

        // The note is made out to the client the sale is written for.
        ClienteNota cliente;
        Query q(LOGON->Logon);
        q.setSql(QStringLiteral("SELECT FIRST 1 NOME, CNPJ, ENDERECO, CIDADE FROM CLIENTES "
                                "WHERE CODIGO = :CODIGO ORDER BY ID"));
        q.setParam(QStringLiteral("CODIGO"), m_clienteVenda);
        q.open();
        // The query runs in any case, but its row is used only when a client has been found;
        // otherwise the note carries blank client fields.
        if (m_temClienteVenda && !q.isEmpty()) {
            cliente.nome = q.fieldByName(QStringLiteral("NOME")).asString();
            cliente.cnpj = q.fieldByName(QStringLiteral("CNPJ")).asString();
            cliente.endereco = q.fieldByName(QStringLiteral("ENDERECO")).asString();
            cliente.cidade = q.fieldByName(QStringLiteral("CIDADE")).asString();
        }

        TFormImpProm2 nota(dadosEmpresa(empresa), cliente);
        nota.QRLabelEmpresa->setText(NomeEmpresa);
        // The number is "06" followed by the next number through the six-digit mask.
        nota.QRLabelNumero->setText(QStringLiteral("06") +
                                    FormataDireita(QStringLiteral("000000"), 0, double(proximo)));
        // The note carries the amount due as the window last worked it out, not the payments
        // typed.
        const QString valor = formataMascara(QStringLiteral("0.00"), m_devido);
        nota.QRLabelValor->setText(valor);
        nota.QRLabelValorTitulo->setText(valor);
        nota.QRLabelEmissao->setText(formataData(QDate::currentDate()));
        // The due date goes out as typed; it is checked only when the date field is left.
        nota.QRLabelVencimento->setText(MaskEdit2->maskedText());
        report::preview(nota.QuickRep1, nota.zoom, this);
    } catch (const ErroConversao& erro) {
        showErrorBox(erro.texto());
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

// --- receivable settings ------------------------------------------------------------

void TFormFecCom::EditFlagExit(QLineEdit* campo) {
    const QString texto = campo->text();
    // Only an exact "S" or "N" is kept: "s", a blank or any other letter becomes "N".
    if (texto != QLatin1String("S") && texto != QLatin1String("N"))
        campo->setText(QStringLiteral("N"));
}

void TFormFecCom::BotaoFecharGrupoClick() {
    SettingsFile arquivo(caminhoPagamento());
    arquivo.setLines(
        {EditCheques->text(), EditDebito->text(), EditCredito->text(), EditOutros->text()});
    // The group is hidden whether or not the file could be written.
    if (!arquivo.write())
        showErrorBox(QStringLiteral("Não foi possível gravar %1: %2")
                         .arg(arquivo.path(), arquivo.errorString()));
    GrupoContasReceber->hide();
}

// --- keys and focus -----------------------------------------------------------------

bool TFormFecCom::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Enter is let through on the combo boxes, so it still moves on along the Enter chain.
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // A method is chosen from the list only: typed characters are dropped,
        // not the keys that move on or leave (Tab, Esc).
        if ((objeto == ComboBox1 || objeto == ComboBox2 || objeto == ComboBox3) && !enter &&
            !tecla->text().isEmpty() && tecla->text().front().isPrint())
            return true;
    } else if (tipo == QEvent::FocusOut && !m_saindo) {
        // Only a move to another control of this window counts, not the window
        // losing the focus to a message or another program.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // movesBetweenControls decides, from the focus reason, whether the focus went to another
        // control of this window.
        if (movesBetweenControls(motivo)) {
            // The handlers move the focus and show messages, which cause more focus-outs; with the
            // flag set those are ignored instead of running a second handler inside the first.
            m_saindo = true;
            if (objeto == Edit12)
                Edit12Exit();
            else if (objeto == MaskEdit2)
                MaskEdit2Exit();
            else if (objeto == Edit6)
                Edit6Exit();
            else if (objeto == Edit9)
                Edit9Exit();
            else if (objeto == Edit3 || objeto == Edit4 || objeto == Edit5)
                EditValorExit();
            else if (objeto == EditCheques || objeto == EditDebito || objeto == EditCredito ||
                     objeto == EditOutros)
                EditFlagExit(static_cast<QLineEdit*>(objeto));
            m_saindo = false;
        }
    }
    // No focus-out is consumed here: after its handler runs, the event still goes on to the field.
    return QDialog::eventFilter(objeto, evento);
}
