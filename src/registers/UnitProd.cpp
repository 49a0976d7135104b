/*
 * Keeps the product register: a frameless modal window edits rows of PRODUTOS through bound edits,
 * a group lookup box and a paged grid, and a hidden panel writes an initial stock to the shared
 * tables. The window owns three tables (products, groups, suppliers), which abreTabelas opens only
 * after montaTela has built and bound every widget. "Novo" stores a nameless placeholder row at
 * once, with its generated ID as its code, and records that ID in m_criados. Leaving by Retornar
 * or reject deletes each recorded placeholder still without a name. done and the destructor both
 * close the tables through fechaTabelas, which m_fechado lets run once.
 */
#include "registers/UnitProd.h"

#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/UpperCaseEdit.h"
#include "platform/ui/WindowDrag.h"
#include "registers/Cadastro.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Shown by NovoClick when generating the ID or storing the placeholder throws a DatabaseError.
const QString kSemCodigoAutomatico =
    QStringLiteral(" Ultimo codigo não é numerico,\r\nimpossivel gerar codigo automatico \r\n"
                   "use a Opção \"ADCIONAR\" um codigo manual ");
// Shown by BotaoConfirmeEstoqueClick for text that is not a number, for a code no product has, and
// for a store the database refuses alike.
const QString kEstoqueInvalido = QStringLiteral("   Valor do estoque invalido..     ");

// Column names shared by the three tables, the queries and the lookups.
const QString kId = QStringLiteral("ID");
const QString kCodigo = QStringLiteral("CODIGO");
const QString kNome = QStringLiteral("NOME");

// The product's stock ledger goes with it, in one transaction: a delete that
// fails leaves both the product and its ledger as they were.
void excluiProduto(Table& produtos, const QString& codigo) {
    // The ledger delete runs on the products table's own connection, so both statements fall in
    // the same transaction as produtos.remove().
    Connection& conexao = produtos.connection();
    runTransaction(conexao, [&] {
        // Ledger rows go first; a throw from either step leaves runTransaction and reaches
        // ExcluirClick, which shows it.
        Query::run(conexao, QStringLiteral("DELETE FROM ESTFIC WHERE CODIGO = :CODIGO"),
                   {{kCodigo, codigo}});
        produtos.remove();
    });
}

// The initial stock of a product: its stock on hand replaced and the entry
// written to its ledger, both or neither. False when no product has the code.
bool gravaEstoqueInicial(const QString& codigo, double quantidade) {
    // Works on the shared tables held by Tabela, not on the window's own TabProd.
    Table& produtos = Tabela->TabProd;
    Table& razao = Tabela->TabEstFic;
    if (!produtos.isOpen())
        produtos.open();
    // Moves the shared products table to the row whose CODIGO equals the code; an unknown code
    // returns false before anything is edited.
    if (!produtos.locate(kCodigo, codigo))
        return false;
    if (!razao.isOpen())
        razao.open();
    try {
        // A try that did not go through leaves no row in edit: the next one
        // (after a conflict) starts both rows again.
        runTransaction(produtos.connection(), [&] {
            try {
                // ESTGERAL is replaced, not added to: entering 10 over a stock of 4 leaves 10.
                produtos.edit();
                produtos.fieldByName(QStringLiteral("ESTGERAL")).setFloat(quantidade);
                produtos.post();
                razao.append();
                // The ledger's code is copied from the located row, so it matches the product
                // exactly as stored.
                razao.fieldByName(kCodigo).setString(produtos.fieldByName(kCodigo).asString());
                razao.fieldByName(QStringLiteral("DATA")).setDate(QDate::currentDate());
                razao.fieldByName(QStringLiteral("HISTORICO"))
                    .setString(QStringLiteral("Estoque Inicial"));
                razao.fieldByName(QStringLiteral("ENTRADA")).setFloat(quantidade);
                razao.post();
            } catch (...) {
                // Either table may still be mid-edit when the throw comes; cancelling both leaves
                // no pending row, then the rethrow lets runTransaction roll back.
                for (Table* t : {&produtos, &razao})
                    if (t->isEditing())
                        t->cancel();
                throw;
            }
        });
    } catch (const DatabaseError&) {
        // After a refused transaction the rows in memory may differ from the database, so both are
        // re-read before the error goes on to the caller.
        produtos.refresh();
        razao.refresh();
        throw;
    }
    // Reached only when the whole transaction went through.
    return true;
}

} // namespace

// No system frame: the band built in montaTela is the drag handle.
TFormProd::TFormProd(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    TabProd = new Table(LOGON->Logon, QStringLiteral("PRODUTOS"), this);
    TabProd->setObjectName(QStringLiteral("TabProd"));
    // The column list is split on single spaces, one name per column.
    TabProd->setColumns(QStringLiteral("ID CODIGO NOME PESO CUBAGEM IPI CLAS CLASSE VALOR UNIDADE "
                                       "CUSTO MEDIO FORNECEDOR MINIMO LOCACAO ESTGERAL ESTOQUE "
                                       "IMPFISCAL MEMO COMPOSICAO TIPO CONTROLE ENTRADA SAIDA")
                            .split(u' '));
    // NovoClick always sets ID from the generator before its first post.
    TabProd->fieldByName(kId).setRequired(true);
    // Two decimals for the money columns: 12.5 shows as "12.50".
    for (const char* campo : {"VALOR", "CUSTO", "MEDIO"})
        TabProd->fieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral("0.00"));
    // Rows come ordered by CODIGO, the order the grid and the moves follow.
    TabProd->setSortFields(kCodigo);
    // The grid and the moves read the products a page at a time.
    TabProd->setPageSize(100);

    // Groups only feed the group box: read-only, ordered by name, so the box lists them
    // alphabetically.
    TabGrupo = new Table(LOGON->Logon, QStringLiteral("TIPOS"), this);
    TabGrupo->setObjectName(QStringLiteral("TabGrupo"));
    TabGrupo->setColumns({kId, kCodigo, kNome});
    TabGrupo->setReadOnly(true);
    TabGrupo->setSortFields(kNome);

    // Suppliers are opened read-only alongside the groups, ordered by name.
    TabForne = new Table(LOGON->Logon, QStringLiteral("FORNECEDOR"), this);
    TabForne->setObjectName(QStringLiteral("TabForne"));
    TabForne->setColumns({kId, kCodigo, kNome});
    TabForne->setReadOnly(true);
    TabForne->setSortFields(kNome);

    // Widgets and their bindings exist before the tables open, so the first row read already
    // reaches every edit, label and the grid.
    montaTela();
    abreTabelas();
    // The window opens on the code; the bar before it is reached by Tab. With
    // no product yet the fields have no row to take a key, and "Novo", eight
    // Shift+Tabs away, is the one thing to do: the window opens on it, and
    // Enter starts the first product.
    if (TabProd->isOpen() && TabProd->isEmpty())
        BotaoNovo->setFocus();
    else
        EditCodigo->setFocus();
}

// A window destroyed without closing (the end of the program) still puts the
// shared tables back.
TFormProd::~TFormProd() {
    // Safe to run after done(): m_fechado turns the second call into nothing.
    fechaTabelas();
}

// ---------------------------------------------------------------- the window

void TFormProd::montaTela() {
    setWindowTitle(QStringLiteral("Cadastro de Produto"));
    setObjectName(QStringLiteral("FormProd"));
    // The rules key on object names set in this file (FormProd, BarraProd, QuadroProd,
    // LabelEstoque, PainelEstoque) and on the "papel" property of captions; renaming one drops its
    // style.
    setStyleSheet(QStringLiteral(
        "#FormProd { background: #f5f2f6; border: 1px solid #80397b; }"
        "#BarraProd { background: white; border-bottom: 1px solid #ddd3df; }"
        "#BarraProd QToolButton { color: #3b2a3d; padding: 2px 6px; }"
        "#BarraProd QToolButton:hover { background: #f1e6f0; border-radius: 4px; }"
        "#QuadroProd { background: white; border: 1px solid #ddd3df; border-radius: 5px; }"
        "QLabel[papel=\"legenda\"] { color: #5b4a5e; font-size: 11px; }"
        "QLineEdit { padding: 3px 5px; border: 1px solid #c9bfcb; border-radius: 3px;"
        " background: white; }"
        "QLineEdit:focus { border: 1px solid #80397b; background: #fffdf3; }"
        "QLabel#LabelEstoque { font-weight: bold; font-size: 14px; color: #3b2a3d;"
        " padding: 3px 8px; background: #f1eef2; border: 1px solid #ddd3df; border-radius: 3px; }"
        "QTableView { background: white; alternate-background-color: #f7f2f7;"
        " selection-background-color: #80397b; selection-color: white; gridline-color: #e4dde5; }"
        "#PainelEstoque { background: white; border: 2px solid #80397b; border-radius: 6px; }"));

    auto* coluna = new QVBoxLayout(this);
    // The one-pixel margin leaves room for the #FormProd border.
    coluna->setContentsMargins(1, 1, 1, 1);
    coluna->setSpacing(0);

    Faixa = new QLabel(QStringLiteral("Cadastro de Produto"), this);
    Faixa->setMinimumHeight(46);
    Faixa->setStyleSheet(QStringLiteral("color: white; font-size: 19px; font-weight: bold;"
                                        " padding: 6px 18px;"
                                        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                        " stop:0 #80397b, stop:1 #a8579f);"));
    // The band stands in for the missing frame: dragging it moves the window.
    makeWindowDragHandle(Faixa);
    coluna->addWidget(Faixa);

    // Order matters: montaCampos creates m_enter, which montaPainelEstoque needs to tie its edit
    // to its button.
    montaBarra(coluna);
    montaCampos(coluna);
    montaPainelEstoque();
    resize(860, 620);
}

void TFormProd::montaBarra(QBoxLayout* coluna) {
    auto* barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("BarraProd"));
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(10, 4, 10, 4);
    linha->setSpacing(2);

    BotaoNovo = botaoDaBarra(QStringLiteral("Novo"),
                             pictogram(Pictogram::Document, PictogramBadge::Plus), barra);
    BotaoExcluir = botaoDaBarra(QStringLiteral("Excluir"),
                                pictogram(Pictogram::Document, PictogramBadge::Cross), barra);
    BotaoLocalizar = botaoDaBarra(QStringLiteral("Localizar"),
                                  pictogram(Pictogram::List, PictogramBadge::Question), barra);
    for (QToolButton* b : {BotaoNovo, BotaoExcluir, BotaoLocalizar})
        linha->addWidget(b);

    separadorDaBarra(linha, barra);

    // Builds an icon-only navigation button with a tooltip and adds it to the bar; it captures
    // linha and barra by reference and is used only here.
    const auto seta = [&](QStyle::StandardPixmap figura, const QString& dica) {
        QToolButton* b = botaoDaBarra({}, style()->standardIcon(figura), barra);
        b->setIconSize(QSize(20, 20));
        b->setToolTip(dica);
        linha->addWidget(b);
        return b;
    };
    BotaoPrimeiro = seta(QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro"));
    BotaoAnterior = seta(QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"));
    BotaoProximo = seta(QStyle::SP_MediaSeekForward, QStringLiteral("Próximo"));
    BotaoUltimo = seta(QStyle::SP_MediaSkipForward, QStringLiteral("Último"));

    BotaoRetornar = retornarDaBarra(linha, barra);
    coluna->addWidget(barra);

    // Each bar button goes to its slot; none of them is a default button.
    connect(BotaoNovo, &QToolButton::clicked, this, &TFormProd::NovoClick);
    connect(BotaoExcluir, &QToolButton::clicked, this, &TFormProd::ExcluirClick);
    connect(BotaoLocalizar, &QToolButton::clicked, this, &TFormProd::LocalizarClick);
    connect(BotaoPrimeiro, &QToolButton::clicked, this, &TFormProd::PrimeiroClick);
    connect(BotaoAnterior, &QToolButton::clicked, this, &TFormProd::AnteriorClick);
    connect(BotaoProximo, &QToolButton::clicked, this, &TFormProd::ProximoClick);
    connect(BotaoUltimo, &QToolButton::clicked, this, &TFormProd::UltimoClick);
    connect(BotaoRetornar, &QToolButton::clicked, this, &TFormProd::RetornarClick);
}

void TFormProd::montaCampos(QBoxLayout* coluna) {
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(14, 12, 14, 12);
    corpo->setSpacing(10);
    coluna->addLayout(corpo, 1);

    auto* quadro = new QFrame(this);
    quadro->setObjectName(QStringLiteral("QuadroProd"));
    auto* grade = new QGridLayout(quadro);
    grade->setContentsMargins(12, 10, 12, 12);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(6);
    corpo->addWidget(quadro);

    // Widths are in average characters: a 15-character field gets 15 times the width plus 16
    // pixels for padding and border.
    const int letra = fontMetrics().averageCharWidth();
    // One field: its caption above its edit, at a place of the grid.
    const auto campo = [&](const QString& legenda, QWidget* edit, int linha, int col,
                           int caracteres, int colunas = 1) {
        auto* rotulo = new QLabel(legenda, quadro);
        rotulo->setProperty("papel", QStringLiteral("legenda"));
        rotulo->setBuddy(edit);
        // Each field takes two grid rows, caption at 2×linha and edit below it, so field row 2
        // fills grid rows 4 and 5; colunas is the span.
        grade->addWidget(rotulo, linha * 2, col, 1, colunas);
        grade->addWidget(edit, linha * 2 + 1, col, 1, colunas);
        // Zero leaves the width to the caller, as for the commission and stock cells.
        if (caracteres > 0)
            edit->setMinimumWidth(letra * caracteres + 16);
        return rotulo;
    };
    // An edit bound to a TabProd column and named "Edit" plus the column, so CUSTO gives
    // "EditCUSTO".
    const auto ligado = [&](const QString& nomeCampo, LetterCase caixa) {
        auto* edit = new DbEdit(quadro);
        edit->setLetterCase(caixa);
        edit->bind(*TabProd, nomeCampo);
        edit->setObjectName(QStringLiteral("Edit") + nomeCampo);
        return edit;
    };

    EditCodigo = ligado(kCodigo, LetterCase::Upper);
    ComboGrupo = new QComboBox(quadro);
    ComboGrupo->setObjectName(QStringLiteral("ComboGrupo"));
    EditNome = ligado(kNome, LetterCase::Upper);
    EditUnidade = ligado(QStringLiteral("UNIDADE"), LetterCase::Upper);
    EditCusto = ligado(QStringLiteral("CUSTO"), LetterCase::Normal);
    EditValor = ligado(QStringLiteral("VALOR"), LetterCase::Normal);
    // The commission edit reads and writes the PESO column.
    EditComissao = ligado(QStringLiteral("PESO"), LetterCase::Normal);
    for (DbEdit* e : {EditCusto, EditValor, EditComissao})
        e->setAlignment(Qt::AlignRight);
    EditCodigo->setStyleSheet(QStringLiteral("font-weight: bold; color: #80397b;"));

    campo(QStringLiteral("Codigo"), EditCodigo, 0, 0, 15);
    campo(QStringLiteral("Grupo/Familia"), ComboGrupo, 0, 1, 22, 2);
    campo(QStringLiteral("Produto"), EditNome, 1, 0, 40, 3);
    campo(QStringLiteral("Unidade"), EditUnidade, 1, 3, 4);
    campo(QStringLiteral("Custo do Produto"), EditCusto, 2, 0, 10);
    campo(QStringLiteral("Valor do Prod/Serv"), EditValor, 2, 1, 10);

    // The commission edit and its "%" share one cell through a container; the caption's buddy is
    // then reset to the edit itself, so its mnemonic focuses the edit.
    auto* comissao = new QWidget(quadro);
    auto* linhaComissao = new QHBoxLayout(comissao);
    linhaComissao->setContentsMargins(0, 0, 0, 0);
    linhaComissao->setSpacing(4);
    linhaComissao->addWidget(EditComissao);
    linhaComissao->addWidget(new QLabel(QStringLiteral("%"), comissao));
    EditComissao->setMinimumWidth(letra * 7 + 16);
    campo(QStringLiteral("Comissao do serviço (func)"), comissao, 2, 2, 0)->setBuddy(EditComissao);

    // The stock is shown only, in a label that a FieldLink on ESTGERAL refreshes.
    LabelEstoque = new QLabel(quadro);
    LabelEstoque->setObjectName(QStringLiteral("LabelEstoque"));
    LabelEstoque->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelEstoque->setMinimumWidth(letra * 10 + 16);
    campo(QStringLiteral("Estoque->"), LabelEstoque, 2, 3, 0);
    auto* estoque = new FieldLink(LabelEstoque);
    // Connected before bind, so a refresh sent during binding still reaches the label.
    connect(estoque, &FieldLink::refresh, LabelEstoque,
            [this, estoque] { LabelEstoque->setText(estoque->text()); });
    estoque->bind(TabProd, QStringLiteral("ESTGERAL"));

    // Columns 0 to 2 share the spare width; the unit and stock column keeps its minimum.
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 1);
    grade->setColumnStretch(3, 0);

    auto* inferior = new QHBoxLayout;
    inferior->setSpacing(12);
    corpo->addLayout(inferior, 1);

    // The grid moves the same TabProd the edits show: picking a row shows that product above. The
    // GRUPO column holds the CLASSE code, not the group's name.
    Grade = new DbGrid(this);
    Grade->setDataset(*TabProd);
    Grade->addColumn(kCodigo, QStringLiteral("CODIGO"));
    Grade->addColumn(kNome, QStringLiteral("NOME"));
    Grade->addColumn(QStringLiteral("CLASSE"), QStringLiteral("GRUPO"));
    Grade->addColumn(QStringLiteral("VALOR"), QStringLiteral("VALOR"));
    Grade->setAlternatingRowColors(true);
    Grade->setSortingEnabled(false);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    Grade->verticalHeader()->hide();
    inferior->addWidget(Grade, 1);

    BotaoConfirma = new QPushButton(QStringLiteral("Confirmar\nCadastro\nAlteração"), this);
    BotaoConfirma->setIcon(pictogram(Pictogram::Document, PictogramBadge::Check));
    BotaoConfirma->setIconSize(QSize(32, 32));
    BotaoConfirma->setMinimumSize(130, 110);
    BotaoConfirma->setToolTip(QStringLiteral("Confirme a alteração, cadastro"));
    BotaoConfirma->setStyleSheet(
        QStringLiteral("QPushButton { font-weight: bold; color: #3b2a3d; background: white;"
                       " border: 1px solid #c9bfcb; border-radius: 6px; padding: 6px; }"
                       "QPushButton:hover { background: #f1e6f0; }"
                       "QPushButton:focus { border: 2px solid #80397b; }"));
    auto* lado = new QVBoxLayout;
    lado->addWidget(BotaoConfirma);
    lado->addStretch();
    inferior->addLayout(lado);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormProd::ConfirmaClick);

    // Bound here; the box's items arrive later, in abreTabelas.
    ligaGrupo();

    // Enter moves on, from the code down to the confirm button, which Enter
    // then presses. No button is a default one: Enter elsewhere presses nothing.
    BotaoConfirma->setAutoDefault(false);
    // Fields in the order Enter walks them, ending on the confirm button.
    m_enter = new EnterChain(this);
    m_enter->chain({EditCodigo, ComboGrupo, EditNome, EditUnidade, EditCusto, EditValor,
                    EditComissao, BotaoConfirma});
}

void TFormProd::montaPainelEstoque() {
    // A child floating over the window at a fixed place, outside any layout, and hidden at start.
    PainelEstoque = new QFrame(this);
    PainelEstoque->setObjectName(QStringLiteral("PainelEstoque"));
    auto* coluna = new QVBoxLayout(PainelEstoque);
    auto* titulo = new QLabel(QStringLiteral("Informe o Estoque Inicial"), PainelEstoque);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; color: #80397b;"));
    coluna->addWidget(titulo);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Estoque"), PainelEstoque);
    EditEstoque = new QLineEdit(PainelEstoque);
    EditEstoque->setAlignment(Qt::AlignRight);
    rotulo->setBuddy(EditEstoque);
    BotaoConfirmeEstoque = new QPushButton(QStringLiteral("Confirme"), PainelEstoque);
    BotaoConfirmeEstoque->setAutoDefault(false);
    linha->addWidget(rotulo);
    linha->addWidget(EditEstoque);
    linha->addWidget(BotaoConfirmeEstoque);
    coluna->addLayout(linha);
    // With no layout to size it, adjustSize gives the panel its size before it is placed.
    PainelEstoque->adjustSize();
    PainelEstoque->move(260, 220);
    PainelEstoque->hide();

    EditEstoque->installEventFilter(this);
    makeDecimalCommaEdit(EditEstoque);
    // Enter in the stock edit presses "Confirme".
    m_enter->linkClick(EditEstoque, BotaoConfirmeEstoque);
    connect(BotaoConfirmeEstoque, &QPushButton::clicked, this,
            &TFormProd::BotaoConfirmeEstoqueClick);
}

// The group box is a lookup on the product's CLASSE: it shows the name of the
// group whose code the product holds, and a group chosen in it stores its code.
void TFormProd::ligaGrupo() {
    auto* link = new FieldLink(ComboGrupo);
    const auto mostra = [this, link] {
        const QVariant classe = link->value();
        // Stays -1, an empty box, when CLASSE is null or matches no group's code.
        int item = -1;
        if (!values::isNull(classe))
            for (int i = 0; i < ComboGrupo->count() && item < 0; ++i)
                if (ComboGrupo->itemData(i).toLongLong() == classe.toLongLong())
                    item = i;
        // Updating the display emits no change signal for other slots to react to.
        const QSignalBlocker bloqueio(ComboGrupo);
        ComboGrupo->setCurrentIndex(item);
    };
    connect(link, &FieldLink::refresh, ComboGrupo, mostra);
    // activated comes only from a user's choice; an index below zero is ignored.
    connect(ComboGrupo, &QComboBox::activated, this, [link, mostra, this](int item) {
        if (item < 0)
            return;
        try {
            // Stores the chosen group's CODIGO in CLASSE; a refused write puts the box back on the
            // stored value and shows why.
            link->setValue(ComboGrupo->itemData(item));
        } catch (const DatabaseError& erro) {
            mostra();
            showErrorBox(erro.text());
        }
    });
    // Bound last, once both connections are in place.
    link->bind(TabProd, QStringLiteral("CLASSE"));
}

void TFormProd::abreTabelas() {
    // A throw at any step skips every step after it.
    withErrorBox([this] {
        TabForne->open();
        TabGrupo->open();
        {
            // One item per group in TabGrupo's name order: the name as text, the group's CODIGO as
            // data.
            const QSignalBlocker bloqueio(ComboGrupo);
            ComboGrupo->clear();
            for (int i = 0; i < TabGrupo->recordCount(); ++i)
                ComboGrupo->addItem(TabGrupo->valueAt(i, kNome).toString(),
                                    TabGrupo->valueAt(i, kCodigo));
        }
        // Products open after the box is full, so the first CLASSE lookup can find its item.
        TabProd->open();
        TabProd->first();
        // A text longer than its column is stopped as it is typed.
        for (DbEdit* e : {EditCodigo, EditNome, EditUnidade}) {
            // Limit taken from the column's size; an unknown column or a size of zero leaves the
            // edit's limit as it was.
            const Field* f = TabProd->findField(e->link().fieldName());
            if (f && f->size() > 0)
                e->setMaxLength(f->size());
        }
    });
}

bool TFormProd::eventFilter(QObject* objeto, QEvent* evento) {
    return QDialog::eventFilter(objeto, evento);
}

// Drops unsaved typing on the current product; nothing happens when the table is closed or not in
// edit.
void TFormProd::cancelaPendente() {
    if (TabProd->isOpen() && TabProd->isEditing())
        TabProd->cancel();
}

// ---------------------------------------------------------------- the tool bar

void TFormProd::NovoClick() {
    // What was typed into the current product is stored first, as a move would.
    if (TabProd->isOpen() && TabProd->isEditing()) {
        try {
            // A refused store shows why and stays on the current row; no new product is started.
            TabProd->post();
        } catch (const DatabaseError& erro) {
            showErrorBox(erro.text());
            return;
        }
    }
    try {
        // The code is the ID as text: ID 153 gets code "153".
        const int id = Tabela->GeraNovoID(LOGON->QGeraId, QStringLiteral("PRODUTOS"),
                                          QStringLiteral("GeraId"));
        TabProd->append();
        TabProd->fieldByName(kId).setInteger(id);
        TabProd->fieldByName(kCodigo).setString(QString::number(id));
        // Stored at once without a name, so the row exists in the database before anything is
        // typed into it.
        TabProd->post();
        // Remembered so apagaMarcadores can delete it if it never gets a name.
        m_criados << id;
        // Returns to the new row by its ID, wherever the CODIGO order placed it.
        TabProd->locate(kId, id);
    } catch (const DatabaseError&) {
        // A failure at any step drops the half-made row, shows the message and goes back to the
        // first product.
        cancelaPendente();
        Mensagem(kAtencao, kSemCodigoAutomatico, QStringLiteral("1"));
        withErrorBox([this] { TabProd->first(); });
        return;
    }
    // The generated code is selected, so typing replaces it.
    EditCodigo->setFocus();
    EditCodigo->selectAll();
}

// A store the database refuses is shown, and the row stays in edit with what
// was typed: nothing passes for stored that was not.
void TFormProd::ConfirmaClick() {
    // Nothing is stored when no row is in edit.
    if (!TabProd->isOpen() || !TabProd->isEditing())
        return;
    withErrorBox([this] { TabProd->post(); });
}

void TFormProd::ExcluirClick() {
    if (!TabProd->isOpen())
        return;
    // Pending typing is dropped first, so the code read below is the stored one.
    cancelaPendente();
    if (TabProd->isEmpty())
        return;
    const QString codigo = TabProd->fieldByName(kCodigo).asString();
    // A blank code deletes nothing.
    if (codigo.trimmed().isEmpty())
        return;
    if (!confirmaExclusao())
        return;
    try {
        excluiProduto(*TabProd, codigo);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        // The rows in memory may show the delete the database undid.
        withErrorBox([this] { TabProd->refresh(); });
        return;
    }
    // After a delete the window moves to the first product.
    withErrorBox([this] { TabProd->first(); });
}

void TFormProd::LocalizarClick() {
    cancelaPendente();
    {
        // Scoped so the picker is destroyed before ProdutoEscolhido is looked up.
        TFormLcPro localizador(this);
        exibeModal(localizador);
    }
    // Only an exact code: a composition comes back as "0" and its code, which
    // is no product's, and the current product stays.
    withErrorBox([this] { TabProd->locate(kCodigo, ProdutoEscolhido); });
}

// Leaves, removing the placeholders this window stored with "Novo" that never
// got a name. A nameless product of another workstation is someone typing it
// right now, and stays.
void TFormProd::RetornarClick() {
    // The current row leaves edit before the nameless placeholders are deleted.
    cancelaPendente();
    apagaMarcadores();
    accept();
}

// Esc or closing asks only while one of this window's placeholders has a name typed; any answer
// other than "S" keeps the window open, on the name.
void TFormProd::reject() {
    if (produtoEmDigitacao() &&
        Mensagem(kAtencao, QStringLiteral("Descartar o produto em digitação?"),
                 QStringLiteral("2")) != QLatin1String("S")) {
        EditNome->setFocus();
        return;
    }
    cancelaPendente();
    apagaMarcadores();
    QDialog::reject();
}

// A placeholder of "Novo" that has a name typed but not stored yet.
bool TFormProd::produtoEmDigitacao() const {
    // Only IDs in m_criados count: typing into a product that already existed is discarded without
    // asking.
    return TabProd->isOpen() && TabProd->isEditing() &&
           m_criados.contains(int(TabProd->fieldByName(kId).asInteger())) &&
           !EditNome->text().trimmed().isEmpty();
}

void TFormProd::apagaMarcadores() {
    if (m_criados.isEmpty())
        return;
    try {
        Query apaga(LOGON->Logon);
        // NOME IS NULL spares any placeholder whose name was stored.
        apaga.setSql(QStringLiteral("DELETE FROM PRODUTOS WHERE ID = :ID AND NOME IS NULL"));
        // One statement, re-run for each recorded ID.
        for (const int id : std::as_const(m_criados)) {
            apaga.setParam(kId, id);
            apaga.execute();
        }
        // Cleared only once every delete succeeded; after an error the list stays, so a later call
        // tries them all again.
        m_criados.clear();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

// The navigator: a move stores what was typed (a refused store keeps the row
// in edit and shows why); nothing is left pending after it.
void TFormProd::PrimeiroClick() {
    // A DatabaseError from the move is shown and skips the cancel after it.
    withErrorBox([this] {
        TabProd->first();
        cancelaPendente();
    });
}

void TFormProd::AnteriorClick() {
    withErrorBox([this] {
        TabProd->prior();
        cancelaPendente();
    });
}

void TFormProd::ProximoClick() {
    withErrorBox([this] {
        TabProd->next();
        cancelaPendente();
    });
}

void TFormProd::UltimoClick() {
    withErrorBox([this] {
        TabProd->last();
        cancelaPendente();
    });
}

// ---------------------------------------------------------------- initial stock

void TFormProd::BotaoConfirmeEstoqueClick() {
    // Empty when the text is not a number; then nothing is stored and the message is shown.
    const std::optional<double> quantidade = leNumero(EditEstoque->text());
    bool gravado = false;
    if (quantidade) {
        try {
            // The stock goes to the product whose code is ProdutoEscolhido, not to the current row
            // of TabProd.
            gravado = gravaEstoqueInicial(ProdutoEscolhido, *quantidade);
        } catch (const DatabaseError&) {
            // A refused store gets the same message as bad input.
            gravado = false;
        }
    }
    if (!gravado) {
        Mensagem(kAtencao, kEstoqueInvalido, QStringLiteral("1"));
        return;
    }
    // Hidden only on success; on failure the panel stays for the value to be typed again.
    PainelEstoque->hide();
}

// ---------------------------------------------------------------- closing

void TFormProd::done(int resultado) {
    // Tables close before the base call hides the window and ends its modal run.
    fechaTabelas();
    QDialog::done(resultado);
}

void TFormProd::fechaTabelas() {
    // Runs once; with no Tabela nothing is closed.
    if (m_fechado || !Tabela)
        return;
    m_fechado = true;
    withErrorBox([] { Tabela->TabEstFic.open(); });
    // The shared tables in Tabela are closed as well as this window's own three.
    Tabela->TabProd.close();
    Tabela->TabTipos.close();
    Tabela->TabForne.close();
    TabProd->close();
    TabGrupo->close();
    TabForne->close();
}
