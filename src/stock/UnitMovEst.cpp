/*
 * Window for entering one stock movement, by hand or from a serial barcode reader. The operator
 * names a product by typing, picking or scanning; leaving the field looks it up, keeps it in
 * m_produto, and fills in the name, prices, supplier and current stock. The movement kind (0 exit,
 * 1 entry) decides which fields show and where Enter goes. The confirm checks that the field still
 * names the product that was looked up, validates the numbers, and hands a MovimentoEstoque to
 * gravaMovimento. Focus events reach the steps through one event filter. m_saindo keeps a lookup
 * from re-entering itself, and m_fechando silences everything once the window closes.
 */
#include "stock/UnitMovEst.h"

#include "core/Consultas.h"
#include "core/DialogoRelatorio.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitBuscaFor.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/serial/BarcodeReader.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/UpperCaseEdit.h"
#include "stock/GravaEstoque.h"
#include "stock/ProdutoDigitado.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFornecedorNaoLocalizado =
    QStringLiteral("        Fornecedor não Localizado          ");
const QString kTiposDeMovimento = QStringLiteral("(0) Saida / (1) Entrada");
// The text the stock box shows while no product is loaded.
const QString kEstoqueVazio = QStringLiteral("0.0");

// The cost and sale value loaded with a product appear in their fields as text with two decimals.
QString duasCasas(double valor) {
    return formataMascara(QStringLiteral("0.00"), valor);
}

// A line edit about `letras` average characters wide. A `maximo` of 0 leaves the length unlimited
// by this helper.
QLineEdit* campo(QWidget* pai, int letras, int maximo = 0) {
    auto* edit = new QLineEdit(pai);
    edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * letras + 16);
    if (maximo > 0)
        edit->setMaxLength(maximo);
    return edit;
}

// A right-aligned number field 12 characters wide, set by makeDecimalCommaEdit to take the decimal
// comma.
QLineEdit* campoNumero(QWidget* pai) {
    QLineEdit* edit = campo(pai, 12);
    edit->setAlignment(Qt::AlignRight);
    makeDecimalCommaEdit(edit);
    return edit;
}

// The supplier's name, or nothing when no supplier has the code.
std::optional<QString> nomeDoFornecedor(const QString& texto) {
    // Stays empty when the text is not an integer or the lookup finds no name. The lookup runs
    // inside withErrorBox.
    std::optional<QString> nome;
    // A code no INTEGER holds names no supplier (the engine would cut it into one).
    const std::optional<qint64> codigo = leInteiro(texto);
    if (!codigo)
        return nome;
    withErrorBox(
        [&] { nome = nomePorCodigo(LOGON->Logon, QStringLiteral("FORNECEDOR"), *codigo); });
    return nome;
}

QToolButton* botaoPesquisa(const QString& dica, QWidget* pai) {
    auto* b = new QToolButton(pai);
    b->setIcon(pictogram(Pictogram::List, PictogramBadge::Question));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(dica);
    // The pickers leave the focus in their field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Builds the widgets first, then the reader, then reads the markup. If EMPRESA has no row,
// m_markup keeps the value it started with.
TFormMovEst::TFormMovEst(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormMovEst"));
    setWindowTitle(QStringLiteral("Movimenta Estoque"));
    montaTela();

    // Nothing longer than a product code is ever taken from the reader.
    m_leitor = new BarcodeReader(kTamanhoCodigoProduto, this);
    // Scans go to LeitorLeu and a lost port to LeitorPerdido. Both return at once after m_fechando
    // is set.
    connect(m_leitor, &BarcodeReader::scanned, this, &TFormMovEst::LeitorLeu);
    connect(m_leitor, &BarcodeReader::lost, this, &TFormMovEst::LeitorPerdido);

    // The markup of the sale value over the cost; no window edits it.
    withErrorBox([&] {
        Query empresa(LOGON->Logon);
        empresa.setSql(QStringLiteral("SELECT FIRST 1 VENDA FROM EMPRESA"));
        empresa.open();
        if (!empresa.isEmpty())
            m_markup = int(empresa.fieldByName(QStringLiteral("VENDA")).asInteger());
    });
}

// Set so that focus-out events arriving while the children are torn down run no exit handler.
TFormMovEst::~TFormMovEst() {
    m_fechando = true;
}

void TFormMovEst::montaTela() {
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(0, 0, 0, 10);
    corpo->addWidget(faixaCabecalho(QStringLiteral("Movimenta Estoque"), this));

    auto* grade = new QGridLayout;
    grade->setContentsMargins(14, 10, 14, 4);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(6);
    int linha = 0;
    // Places a label in column 0 of the current row, with the field as its buddy for the mnemonic.
    // The row advances only in fila, so each rotulo must come before its fila.
    const auto rotulo = [&](const QString& texto, QWidget* buddy) {
        auto* r = new QLabel(texto, this);
        r->setBuddy(buddy);
        grade->addWidget(r, linha, 0);
        return r;
    };
    // Places the controls side by side in column 1 of the current row, pushes them left with a
    // stretch, then moves to the next row.
    const auto fila = [&](std::initializer_list<QWidget*> controles) {
        auto* h = new QHBoxLayout;
        h->setSpacing(6);
        for (QWidget* c : controles)
            h->addWidget(c);
        h->addStretch();
        grade->addLayout(h, linha++, 1);
    };

    EditProduto = campo(this, 16, kTamanhoCodigoProduto);
    makeUpperCase(EditProduto);
    BotaoProduto = botaoPesquisa(QStringLiteral("Pesquisa de Produto"), this);
    LabelNome = new QLabel(QStringLiteral("Nome do Produto"), this);
    LabelNome->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    LabelNome->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    rotulo(QStringLiteral("Produto"), EditProduto);
    fila({EditProduto, BotaoProduto, LabelNome});

    EditData = new DateEdit(this);
    EditData->setFixedWidth(EditData->fontMetrics().averageCharWidth() * 10 + 16);
    rotulo(QStringLiteral("Data"), EditData);
    fila({EditData});

    EditHistorico = campo(this, 50, 50);
    makeUpperCase(EditHistorico);
    rotulo(QStringLiteral("Historico"), EditHistorico);
    fila({EditHistorico});

    EditCodMov = campo(this, 2, 1);
    LabelTipo = new QLabel(kTiposDeMovimento, this);
    rotulo(QStringLiteral("Cod Movimento"), EditCodMov);
    fila({EditCodMov, LabelTipo});

    EditQuantidade = campoNumero(this);
    rotulo(QStringLiteral("Quantidade"), EditQuantidade);
    fila({EditQuantidade});

    EditValor = campoNumero(this);
    RotuloValor = rotulo(QStringLiteral("Valor do Serviço"), EditValor);
    fila({EditValor});

    EditFornecedor = campo(this, 8);
    BotaoFornecedor = botaoPesquisa(QStringLiteral("Pesquisa Fornecedor"), this);
    BotaoFornecedor->hide();
    LabelTroca = new QLabel(this);
    LabelTroca->hide();
    RotuloFornecedor = rotulo(QStringLiteral("Fornecedor"), EditFornecedor);
    fila({EditFornecedor, BotaoFornecedor, LabelTroca});

    auto* quadroEstoque = new QGroupBox(QStringLiteral("Estoque Atual"), this);
    auto* dentro = new QHBoxLayout(quadroEstoque);
    LabelEstoque = new QLabel(kEstoqueVazio, quadroEstoque);
    LabelEstoque->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelEstoque->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    dentro->addWidget(LabelEstoque);
    // The stock box spans rows 3 to 5 of column 2, beside Cod Movimento, Quantidade and Valor.
    grade->addWidget(quadroEstoque, 3, 2, 3, 1);
    grade->setColumnStretch(1, 1);
    corpo->addLayout(grade);

    // The cost is walked by Enter (its leave computes the sale value) but lies
    // outside the window's visible area.
    EditCusto = campoNumero(this);
    // The cost field is in no layout, so this position holds. The field still takes focus and
    // events while out of sight.
    EditCusto->move(-400, -400);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(14, 6, 14, 0);
    BotaoConfirme = new QPushButton(pictogram(Pictogram::Box, PictogramBadge::Check),
                                    QStringLiteral("&Confirme"), this);
    BotaoConfirme->setToolTip(QStringLiteral("Confirmar a movimentação"));
    BotaoRetornar = new QPushButton(pictogram(Pictogram::Exit), QStringLiteral("&Retornar"), this);
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    for (QPushButton* b : {BotaoConfirme, BotaoRetornar}) {
        b->setMinimumWidth(120);
    }
    botoes->addStretch();
    botoes->addWidget(BotaoConfirme);
    botoes->addWidget(BotaoRetornar);
    corpo->addLayout(botoes);

    // Tab follows the same path as Enter, including the hidden cost field between Quantidade and
    // Valor.
    setTabOrder(EditProduto, EditData);
    setTabOrder(EditData, EditHistorico);
    setTabOrder(EditHistorico, EditCodMov);
    setTabOrder(EditCodMov, EditQuantidade);
    setTabOrder(EditQuantidade, EditCusto);
    setTabOrder(EditCusto, EditValor);
    setTabOrder(EditValor, EditFornecedor);
    setTabOrder(EditFornecedor, BotaoConfirme);
    setTabOrder(BotaoConfirme, BotaoRetornar);

    // Enter walks from Produto to Cod Movimento and then to Quantidade. From Quantidade the event
    // filter chooses the next stop. From the cost on, the chain runs through Valor and Fornecedor
    // to the confirm.
    m_enter = new EnterChain(this);
    m_enter->chain({EditProduto, EditData, EditHistorico, EditCodMov});
    m_enter->link(EditCodMov, EditQuantidade);
    m_enter->chain({EditCusto, EditValor, EditFornecedor, BotaoConfirme});

    for (QWidget* w : {static_cast<QWidget*>(EditProduto), static_cast<QWidget*>(EditCodMov),
                       static_cast<QWidget*>(EditQuantidade), static_cast<QWidget*>(EditCusto),
                       static_cast<QWidget*>(EditFornecedor)})
        w->installEventFilter(this);

    connect(BotaoProduto, &QToolButton::clicked, this, &TFormMovEst::BotaoProdutoClick);
    connect(BotaoFornecedor, &QToolButton::clicked, this, &TFormMovEst::BotaoFornecedorClick);
    connect(BotaoConfirme, &QPushButton::clicked, this, &TFormMovEst::BotaoConfirmeClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 330);
}

bool TFormMovEst::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // Enter in the quantity is handled and consumed here, so the Enter chain never sees it. Any
    // other key passes on to the base filter.
    if (objeto == EditQuantidade && tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // An exit needs no prices: Enter goes straight to the confirm.
            if (EditCodMov->text() == QLatin1String("0"))
                BotaoConfirme->setFocus(Qt::TabFocusReason);
            else
                EditCusto->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    const bool entra = tipo == QEvent::FocusIn && movesBetweenControls(evento);
    const bool sai = tipo == QEvent::FocusOut && movesBetweenControls(evento);
    if (!m_fechando && (entra || sai)) {
        // The product and supplier have handlers both on entry and on leave. The kind and the cost
        // have them only on leave.
        if (objeto == EditProduto)
            entra ? EditProdutoEnter() : EditProdutoExit();
        else if (objeto == EditCodMov && sai)
            EditCodMovExit();
        else if (objeto == EditCusto && sai)
            EditCustoExit();
        else if (objeto == EditFornecedor)
            entra ? EditFornecedorEnter() : EditFornecedorExit();
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormMovEst::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Focus and the serial port are set up on the first show only. Showing the window again after
    // a hide repeats neither.
    if (m_mostrada)
        return;
    m_mostrada = true;
    EditProduto->setFocus();
    // The reader opens only when LeitorSerial is "S". Its parameters are VelocidadeSerial,
    // ParidadeSerial, DadosSerial and ParadaSerial, joined by commas in that order.
    if (LeitorSerial == QLatin1String("S"))
        AbrePortaSerial(PortaSerial, VelocidadeSerial + QLatin1Char(',') + ParidadeSerial +
                                         QLatin1Char(',') + DadosSerial + QLatin1Char(',') +
                                         ParadaSerial);
}

// accept and reject both end here, so m_fechando is set and the port closed before the dialog
// finishes.
void TFormMovEst::done(int resultado) {
    m_fechando = true;
    FechaPortaSerial();
    QDialog::done(resultado);
}

// ---------------------------------------------------------------- the reader

bool TFormMovEst::AbrePortaSerial(const QString& porta, const QString& parametros) {
    // Kept so that LeitorPerdido can name the port in its message.
    m_nomePorta = porta;
    // On either failure the operator is warned and false is returned. The window then works by
    // typing alone.
    if (!m_leitor->open(porta)) {
        Mensagem(kAtencao,
                 QStringLiteral("Porta Serial ") + porta +
                     QStringLiteral(" não disponível. configure os paramentros da porta serial"),
                 QStringLiteral("1"));
        return false;
    }
    if (!m_leitor->configure(parametros)) {
        // The error number is read before the port is closed, and it is closed so no
        // half-configured port stays open.
        const int erro = m_leitor->errorNumber();
        m_leitor->close();
        Mensagem(kAtencao,
                 QStringLiteral("Não é permitido configurar os parametros da Porta") + parametros +
                     QStringLiteral(" Erro: ") + QString::number(erro),
                 QStringLiteral("1"));
        return false;
    }
    return true;
}

void TFormMovEst::FechaPortaSerial() {
    m_leitor->close();
}

bool TFormMovEst::portaAberta() const {
    return m_leitor->isOpen();
}

void TFormMovEst::LeitorLeu(const QString& codigo) {
    if (m_fechando)
        return;
    // The code read waits in the field; the lookup runs when the operator leaves it.
    EditProduto->setText(codigo);
    EditProduto->setFocus(Qt::OtherFocusReason);
}

void TFormMovEst::LeitorPerdido() {
    if (m_fechando)
        return;
    // A scan under way is lost with the port; the window works on by typing.
    Mensagem(kAtencao,
             QStringLiteral("Porta Serial ") + m_nomePorta +
                 QStringLiteral(" desconectada: o leitor de código de barras parou. Reconecte o "
                                "leitor e abra esta janela outra vez."),
             QStringLiteral("1"));
}

// ---------------------------------------------------------------- the product

void TFormMovEst::EditProdutoEnter() {
    // Entering the product field clears what belonged to the previous product: the supplier, its
    // swap note and the stock shown.
    BotaoFornecedor->hide();
    LabelTroca->hide();
    EditFornecedor->clear();
    LabelEstoque->setText(kEstoqueVazio);
}

void TFormMovEst::EditProdutoExit() {
    if (m_saindo)
        return;
    m_saindo = true;
    // Every leave with a move resets the movement fields, even when the code is unchanged, so each
    // product starts from empty fields.
    LabelTipo->setText(QStringLiteral("0) Saida / (1) Entrada"));
    for (QLineEdit* e : {EditHistorico, EditQuantidade, EditCusto, EditValor, EditCodMov})
        e->clear();
    EditData->clear();
    const QString codigo = EditProduto->text().trimmed();
    EditProduto->setText(codigo);
    // Cleared before the lookup, so a failed or empty lookup leaves no product for the confirm to
    // act on.
    m_produto.reset();
    // An empty code sends focus to the return button, so the operator can leave without a lookup.
    if (codigo.isEmpty()) {
        BotaoRetornar->setFocus();
        m_saindo = false;
        return;
    }
    try {
        Query q(LOGON->Logon);
        // A code longer than the column (a stray read of the reader) finds nothing.
        q.setSql(QStringLiteral("SELECT FIRST 1 ID, CODIGO, NOME, CUSTO, VALOR, FORNECEDOR, "
                                "ESTGERAL FROM PRODUTOS WHERE CODIGO = CAST(:CODIGO AS "
                                "VARCHAR(255)) ORDER BY ID"));
        // If several products share the code, FIRST 1 with ORDER BY ID takes the one with the
        // lowest ID.
        q.setParam(QStringLiteral("CODIGO"), codigo);
        q.open();
        if (q.isEmpty()) {
            avisa(kProdutoNaoLocalizado);
            EditProduto->setFocus();
        } else {
            // Only the ID, the stored code and the supplier are kept. The name, prices and stock
            // go only to the screen. The confirm compares this stored code with the field.
            m_produto = Produto{q.fieldByName(QStringLiteral("ID")).asInteger(),
                                q.fieldByName(QStringLiteral("CODIGO")).asString(),
                                q.fieldByName(QStringLiteral("FORNECEDOR")).asString()};
            LabelNome->setText(q.fieldByName(QStringLiteral("NOME")).asString());
            EditCusto->setText(duasCasas(q.fieldByName(QStringLiteral("CUSTO")).asFloat()));
            EditValor->setText(duasCasas(q.fieldByName(QStringLiteral("VALOR")).asFloat()));
            EditFornecedor->setText(m_produto->fornecedor);
            // The stock shows three decimals, right-aligned in 12 characters.
            LabelEstoque->setText(
                FormataDireita(QStringLiteral("#,##0.000"), 12,
                               q.fieldByName(QStringLiteral("ESTGERAL")).asFloat()));
        }
    } catch (const DatabaseError& erro) {
        // After a database error m_produto stays empty, and focus goes back to the code for
        // another try.
        showErrorBox(erro.text());
        EditProduto->setFocus();
    }
    // Cleared on every path that set it, so the next leave runs the lookup again.
    m_saindo = false;
}

// The picker runs in its own scope and is destroyed before its choice is read from the global
// ProdutoEscolhido. The lookup itself runs later, when focus leaves the code field.
void TFormMovEst::BotaoProdutoClick() {
    {
        TFormLcPro localizador(this);
        exibeModal(localizador);
    }
    EditProduto->setText(ProdutoEscolhido);
    // Cleared until the lookup on leaving the field fills it in again.
    LabelNome->clear();
    EditProduto->setFocus();
}

// ---------------------------------------------------------------- kind and prices

void TFormMovEst::mostraTipo(bool entrada) {
    // Value and supplier apply only to an entry. An exit hides them along with their labels, and
    // hides the swap note too.
    for (QWidget* w :
         {static_cast<QWidget*>(EditValor), static_cast<QWidget*>(RotuloValor),
          static_cast<QWidget*>(EditFornecedor), static_cast<QWidget*>(RotuloFornecedor)})
        w->setVisible(entrada);
    BotaoFornecedor->setVisible(entrada);
    if (!entrada)
        LabelTroca->hide();
}

// Text other than 0 or 1, empty included, keeps the focus here and leaves the kind label as it
// was.
void TFormMovEst::EditCodMovExit() {
    const QString tipo = EditCodMov->text();
    if (tipo == QLatin1String("1")) {
        LabelTipo->setText(QStringLiteral("Entrada"));
        mostraTipo(true);
    } else if (tipo == QLatin1String("0")) {
        LabelTipo->setText(QStringLiteral("Saida"));
        mostraTipo(false);
    } else {
        EditCodMov->setFocus();
    }
}

void TFormMovEst::EditCustoExit() {
    // A markup of 0 leaves the sale value untouched. Otherwise, a cost of 10 with a markup of 30
    // gives 10 × (1 + 30 / 100.0) = 13.
    if (m_markup == 0)
        return;
    // A cost that is no number leaves the sale value as it stands.
    if (const std::optional<double> custo = leNumero(EditCusto->text()))
        EditValor->setText(formataMascara(QString(), *custo * (1 + m_markup / 100.0)));
}

// ---------------------------------------------------------------- the supplier

void TFormMovEst::EditFornecedorEnter() {
    // The picker button appears when the supplier field takes focus. Leaving the field does not
    // hide it.
    BotaoFornecedor->show();
}

void TFormMovEst::EditFornecedorExit() {
    if (m_saindo)
        return;
    const QString codigo = EditFornecedor->text().trimmed();
    // The supplier is checked and shown only; no supplier at all is no error.
    if (codigo.isEmpty())
        return;
    m_saindo = true;
    const bool achado = nomeDoFornecedor(codigo).has_value();
    // An unknown code is replaced by the loaded product's own supplier, or cleared when no product
    // is loaded, and focus stays in the field.
    if (!achado) {
        Mensagem(kAtencao, kFornecedorNaoLocalizado, QStringLiteral("1"));
        EditFornecedor->setText(m_produto ? m_produto->fornecedor : QString());
        EditFornecedor->setFocus();
    }
    m_saindo = false;
}

void TFormMovEst::BotaoFornecedorClick() {
    {
        TFormBuscaFor localizador(this);
        exibeModal(localizador);
    }
    // The picker's choice arrives in the global CodigoEscolhido. "Troca: " names the supplier now
    // chosen, and stays blank when the code has no name.
    EditFornecedor->setText(CodigoEscolhido);
    LabelTroca->setText(QStringLiteral("Troca: ") +
                        nomeDoFornecedor(CodigoEscolhido).value_or(QString()));
    LabelTroca->show();
    EditFornecedor->setFocus();
}

// ---------------------------------------------------------------- the confirm

void TFormMovEst::BotaoConfirmeClick() {
    // The movement acts on the product the field names, found by the last lookup.
    if (!m_produto || EditProduto->text().trimmed() != m_produto->codigo) {
        avisa(kProdutoNaoLocalizado);
        EditProduto->setFocus();
        return;
    }
    // A quantity or value that is no number is left out of the rows; one that
    // is a number its column cannot hold, or below zero, is refused before
    // anything is written.
    const auto confere = [](QLineEdit* campo, const QString& nome,
                            const ColunaNumerica& coluna) -> std::optional<NumeroDigitado> {
        // Only too large and negative are refused. Every other state, including a number that
        // could not be read, passes here and is left out later unless aceito() holds.
        const NumeroDigitado lido = leCampoNumerico(nome, campo->text(), coluna);
        if (lido.situacao != SituacaoNumero::GrandeDemais &&
            lido.situacao != SituacaoNumero::Negativo)
            return lido;
        avisa(lido.recusa);
        campo->setFocus();
        campo->selectAll();
        return std::nullopt;
    };
    const std::optional<NumeroDigitado> quantidade =
        confere(EditQuantidade, QStringLiteral("Quantidade"), kColunaQuantidade.semNegativo());
    if (!quantidade)
        return;
    const std::optional<NumeroDigitado> valor =
        confere(EditValor, QStringLiteral("Valor do Serviço"), kColunaDinheiro.semNegativo());
    if (!valor)
        return;

    // From here on the cost is the sale value.
    EditCusto->setText(EditValor->text());
    // Both steps run before the write, so they stand even when the write fails.
    BotaoFornecedor->hide();

    MovimentoEstoque movimento;
    movimento.idProduto = m_produto->id;
    movimento.codigo = m_produto->codigo;
    // Only "0" marks an exit. Any other text in the kind field, empty included, is written as an
    // entry.
    movimento.saida = EditCodMov->text() == QLatin1String("0");
    // A quantity or value that was not accepted is not assigned to the movement.
    if (quantidade->aceito())
        movimento.quantidade = quantidade->valor;
    if (valor->aceito())
        movimento.valor = valor->valor;
    // An empty or invalid date is not assigned either.
    if (const QDate data = EditData->date(); data.isValid())
        movimento.data = data;
    movimento.historico = EditHistorico->text();
    try {
        // A refusal from gravaMovimento comes as EstoqueNaoGravado. The fields stay as typed, so
        // the operator can correct them and confirm again.
        gravaMovimento(LOGON->Logon, movimento);
    } catch (const EstoqueNaoGravado& erro) {
        Mensagem(kAtencao, erro.motivo(), QStringLiteral("1"));
        EditProduto->setFocus();
        return;
    }

    // The product is forgotten after a write, so a second confirm without a new lookup is refused.
    m_produto.reset();
    for (QLineEdit* e : {EditProduto, EditQuantidade, EditCusto, EditValor})
        e->clear();
    EditData->clear();
    EditProduto->setFocus();
}
