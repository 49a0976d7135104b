/*
 * Edits compositions of cost ("kits") over the shared tables: TabKitMaster holds one row per
 * composition, TabKitProd its components, filtered to the current code m_codigo, and TabProd the
 * product costs. The constructor opens the tables and sorts products by CODIGO; fechaTabelas,
 * reached once through done or the destructor, closes them and puts the product order back. A new
 * composition is typed in an entry that replaces the code display and is stored when that entry is
 * left; a component is started by "Novo Prod" and stored by its "Confirma". Each change of
 * composition or component recomputes the cost as the sum of quantity times product cost.
 */
#include "registers/UnitKit.h"

#include "core/Globais.h"
#include "core/JanelaRelatorio.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/UpperCaseEdit.h"
#include "registers/UnitAjuCom.h"
#include "registers/UnitImpKits.h"
#include "registers/UnitVerKits.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kCodigoJaExiste = QStringLiteral("         Codigo Ja Existe, escolha outro..       ");
const QString kProdutoNaoLocalizado = QStringLiteral("         Produto não localizado          ");
const QString kSelecioneComposicao = QStringLiteral("  Selecione uma composição..  ");

const QString kCodigo = QStringLiteral("CODIGO");
const QString kCodProd = QStringLiteral("CODPROD");
const QString kQuant = QStringLiteral("QUANT");

// Counts in the database, not in the table's loaded rows, so any stored composition with the code
// counts.
bool existeComposicao(const QString& codigo) {
    Query consulta(LOGON->Logon);
    consulta.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM KITMASTER WHERE CODIGO = :CODIGO"));
    consulta.setParam(kCodigo, codigo);
    consulta.open();
    return consulta.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

// The composition goes with its components, in one transaction: a delete that
// fails leaves both as they were.
void excluiComposicao(Table& composicoes, const QString& codigo) {
    // The components go first by SQL on the table's own connection, so that delete and the row
    // removal share one transaction.
    Connection& conexao = composicoes.connection();
    runTransaction(conexao, [&] {
        Query::run(conexao, QStringLiteral("DELETE FROM KITPROD WHERE CODIGO = :CODIGO"),
                   {{kCodigo, codigo}});
        composicoes.remove();
    });
}

// Buttons of both boxes are built here with the same icon size and without auto-default.
QPushButton* botao(const QString& legenda, const QIcon& icone, QWidget* pai) {
    auto* b = new QPushButton(icone, legenda, pai);
    b->setIconSize(QSize(18, 18));
    // No default button: Enter presses only the button it was sent to.
    b->setAutoDefault(false);
    return b;
}

QToolButton* seta(QStyle::StandardPixmap figura, const QString& dica, QWidget* pai) {
    auto* b = new QToolButton(pai);
    b->setIcon(pai->style()->standardIcon(figura));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    b->setToolTip(dica);
    // Reached by Tab; a click leaves the focus where it is.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The property picks the stylesheet rule set in montaTela; the buddy pairs the caption with its
// entry.
QLabel* legenda(const QString& texto, QWidget* buddy, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setProperty("papel", QStringLiteral("legenda"));
    rotulo->setBuddy(buddy);
    return rotulo;
}

} // namespace

// With components A at 2 and B at 0.5, and costs 10 and 4, the cost is 2*10 + 0.5*4 = 22. A
// component whose product is not found adds nothing, and no rows give 0. Called with the filtered
// components, it totals the current composition.
double custoDaComposicao(const Dataset& componentes, const Dataset& produtos) {
    componentes.sync();
    produtos.sync();
    double custo = 0;
    for (int i = 0; i < componentes.recordCount(); ++i) {
        const QString produto = componentes.valueAt(i, kCodProd).toString();
        const int linha = produtos.findRow(kCodigo, produto);
        if (linha < 0)
            continue;
        custo += componentes.valueAt(i, kQuant).toDouble() *
                 produtos.valueAt(linha, QStringLiteral("CUSTO")).toDouble();
    }
    return custo;
}

// Each step runs under withErrorBox, so a failing table step shows its error and the window still
// opens.
TFormKit::TFormKit(QWidget* parent) : QDialog(parent) {
    montaTela();
    // The window opens on the name; the bar's buttons before it in the Tab
    // order are reached by Tab, not given the focus at opening.
    EditNome->setFocus();
    EditProduto->clear();
    EditQuantidade->clear();
    withErrorBox([this] {
        Table& produtos = Tabela->TabProd;
        // The previous order is kept for fechaTabelas to restore.
        m_ordemProdutos = produtos.sortFields();
        produtos.setSortFields(kCodigo);
        // Only tables still closed are opened.
        for (Table* t : {&Tabela->TabProd, &Tabela->TabKitMaster, &Tabela->TabKitProd})
            if (!t->isOpen())
                t->open();
        Tabela->TabKitMaster.first();
        for (DbEdit* e : {EditNome}) {
            // The name's length is limited to the size of its column; a field with no size leaves
            // the edit unlimited.
            const Field* f = Tabela->TabKitMaster.findField(e->link().fieldName());
            if (f && f->size() > 0)
                e->setMaxLength(f->size());
        }
        // A new code cannot be longer than the CODIGO column.
        if (const Field* f = Tabela->TabKitMaster.findField(kCodigo); f && f->size() > 0)
            EditNovoCodigo->setMaxLength(f->size());
    });
    // Shows the first composition reached above, with its components and cost.
    withErrorBox([this] { mostraComposicao(); });
    // With no composition yet the name has no row to take a key: the window
    // opens on "Novo Kit", which Enter presses.
    if (Tabela->TabKitMaster.isOpen() && Tabela->TabKitMaster.isEmpty())
        BotaoNovoKit->setFocus();
}

// A window destroyed without closing (the end of the program) still puts the
// shared tables back.
TFormKit::~TFormKit() {
    // m_fechando makes a second call do nothing, so a window closed through done and then
    // destroyed closes the tables once.
    fechaTabelas();
}

// ---------------------------------------------------------------- the window

void TFormKit::montaTela() {
    setWindowTitle(QStringLiteral(".: Composição de Custo :."));
    setObjectName(QStringLiteral("FormKit"));
    setStyleSheet(QStringLiteral(
        "#FormKit { background: #f5f2f6; }"
        "QFrame[papel=\"quadro\"] { background: white; border: 1px solid #ddd3df;"
        " border-radius: 5px; }"
        "QLabel[papel=\"legenda\"] { color: #5b4a5e; font-size: 11px; }"
        "QLabel[papel=\"titulo\"] { color: #80397b; font-weight: bold; }"
        "QLineEdit { padding: 3px 5px; border: 1px solid #c9bfcb; border-radius: 3px;"
        " background: white; }"
        "QLineEdit:focus { border: 1px solid #80397b; background: #fffdf3; }"
        "QLineEdit[papel=\"exibido\"] { background: #f1eef2; color: #80397b; font-weight: bold; }"
        "QLabel#LabelNomeProduto { padding: 3px 5px; background: #f1eef2;"
        " border: 1px solid #ddd3df; border-radius: 3px; }"
        "QLabel#LabelCusto { font-weight: bold; font-size: 14px; color: #3b2a3d; padding: 3px 8px;"
        " background: #f1eef2; border: 1px solid #ddd3df; border-radius: 3px; }"
        "QPushButton { min-height: 26px; padding: 0 10px; }"
        "QTableView { background: white; alternate-background-color: #f7f2f7;"
        " selection-background-color: #80397b; selection-color: white; gridline-color: #e4dde5; "
        "}"));

    // montaMenu must run before setMenuBar, which takes the bar it builds.
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 10);
    coluna->setSpacing(10);
    montaMenu();
    coluna->setMenuBar(Menu);

    auto* faixa = new QLabel(QStringLiteral("Composição de Custo"), this);
    faixa->setMinimumHeight(42);
    faixa->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: bold;"
                                        " padding: 6px 18px;"
                                        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                        " stop:0 #80397b, stop:1 #a8579f);"));
    coluna->addWidget(faixa);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(14, 0, 14, 0);
    corpo->setSpacing(10);
    corpo->addWidget(montaCabecalho());
    corpo->addWidget(montaComponentes(), 1);
    coluna->addLayout(corpo, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(14, 0, 14, 0);
    rodape->addStretch();
    BotaoRetornar = botao(QStringLiteral("&Retornar"), pictogram(Pictogram::Exit), this);
    // Leaving never runs the product-code check: a click here closes at once
    // (it gives the button no focus); Tab still reaches it.
    BotaoRetornar->setFocusPolicy(Qt::TabFocus);
    rodape->addWidget(BotaoRetornar);
    coluna->addLayout(rodape);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormKit::RetornarClick);

    m_enter = new EnterChain(this);
    // Enter walks name, value, commission and then the composition's "Confirma"; the new code
    // entry leads to the name, and the component entries lead to their "Confirma".
    m_enter->chain({EditNome, EditValor, EditComissao, BotaoConfirmaKit});
    m_enter->link(EditNovoCodigo, EditNome);
    m_enter->chain({EditProduto, EditQuantidade, BotaoConfirmaProd});

    resize(780, 640);
}

void TFormKit::montaMenu() {
    Menu = new QMenuBar(this);
    QMenu* manutencao = Menu->addMenu(QStringLiteral("&1-Manutenção"));
    VisualizarArquivos = manutencao->addAction(QStringLiteral("&A-Visualizar Arquivos"));
    manutencao->addSeparator();
    SairDoKits = manutencao->addAction(QStringLiteral("&Z-Sair do Kits"));
    QMenu* relatorios = Menu->addMenu(QStringLiteral("&2-Relatórios"));
    RelatoriosDosKits = relatorios->addAction(QStringLiteral("&A-Relatorios dos Kits"));
    ImprimirComposicao = relatorios->addAction(QStringLiteral("&B-Imprimir Composição"));
    QMenu* ajuda = Menu->addMenu(QStringLiteral("&3-Ajuda"));
    ComoUtilizarOsKits = ajuda->addAction(QStringLiteral("&A-Como utilizar os Kits"));

    connect(VisualizarArquivos, &QAction::triggered, this, &TFormKit::VisualizarArquivosClick);
    connect(SairDoKits, &QAction::triggered, this, &TFormKit::RetornarClick);
    connect(RelatoriosDosKits, &QAction::triggered, this, &TFormKit::RelatoriosDosKitsClick);
    connect(ComoUtilizarOsKits, &QAction::triggered, this, &TFormKit::ComoUtilizarOsKitsClick);
}

QWidget* TFormKit::montaCabecalho() {
    Table& kits = Tabela->TabKitMaster;
    auto* quadro = new QFrame(this);
    quadro->setProperty("papel", QStringLiteral("quadro"));
    auto* grade = new QGridLayout(quadro);
    grade->setContentsMargins(12, 10, 12, 12);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(4);
    const int letra = fontMetrics().averageCharWidth();

    // The code is shown only; "Novo Kit" covers it with an entry of its own.
    EditCodigo = new DbEdit(kits, kCodigo, quadro);
    EditCodigo->setObjectName(QStringLiteral("EditCodigo"));
    EditCodigo->setProperty("papel", QStringLiteral("exibido"));
    EditCodigo->setFocusPolicy(Qt::NoFocus);
    EditCodigo->setDisplayOnly(true);
    EditNovoCodigo = new QLineEdit(quadro);
    EditNovoCodigo->setObjectName(QStringLiteral("EditNovoCodigo"));
    makeUpperCase(EditNovoCodigo);
    // Lets eventFilter run EditNovoCodigoExit when the focus leaves the new code.
    EditNovoCodigo->installEventFilter(this);
    auto* codigo = new QStackedWidget(quadro);
    codigo->addWidget(EditCodigo);
    codigo->addWidget(EditNovoCodigo);
    // Twelve average characters plus padding: with characters 7 wide, 100 pixels.
    codigo->setFixedWidth(letra * 12 + 16);
    // The height is fixed to the code display's, so the stack takes no more than one line.
    codigo->setFixedHeight(EditCodigo->sizeHint().height());

    EditNome = new DbEdit(kits, QStringLiteral("NOME"), quadro);
    EditNome->setLetterCase(LetterCase::Upper);
    EditValor = new DbEdit(kits, QStringLiteral("VALOT"), quadro);
    EditComissao = new DbEdit(kits, QStringLiteral("COMISSAO"), quadro);
    for (DbEdit* e : {EditValor, EditComissao}) {
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(letra * 10 + 16);
    }

    grade->addWidget(legenda(QStringLiteral("Codigo"), EditNovoCodigo, quadro), 0, 0);
    grade->addWidget(codigo, 1, 0);
    grade->addWidget(legenda(QStringLiteral("Nome"), EditNome, quadro), 0, 1, 1, 3);
    grade->addWidget(EditNome, 1, 1, 1, 3);
    grade->addWidget(legenda(QStringLiteral("Valor"), EditValor, quadro), 2, 0);
    grade->addWidget(EditValor, 3, 0);
    grade->addWidget(legenda(QStringLiteral("Comiisao"), EditComissao, quadro), 2, 1);
    grade->addWidget(EditComissao, 3, 1);

    auto* setas = new QHBoxLayout;
    setas->setSpacing(0);
    BotaoPrimeiro = seta(QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro"), quadro);
    BotaoAnterior = seta(QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"), quadro);
    BotaoProximo = seta(QStyle::SP_MediaSeekForward, QStringLiteral("Próximo"), quadro);
    BotaoUltimo = seta(QStyle::SP_MediaSkipForward, QStringLiteral("Último"), quadro);
    for (QToolButton* b : {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo})
        setas->addWidget(b);
    setas->addStretch();
    grade->addLayout(setas, 3, 2, Qt::AlignBottom);

    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    BotaoNovoKit = botao(QStringLiteral("Novo Kit"),
                         pictogram(Pictogram::Layers, PictogramBadge::Plus), quadro);
    BotaoExcluirKit = botao(QStringLiteral("Excluir"),
                            pictogram(Pictogram::Layers, PictogramBadge::Cross), quadro);
    BotaoConfirmaKit = botao(QStringLiteral("Confirma"),
                             pictogram(Pictogram::Layers, PictogramBadge::Check), quadro);
    for (QPushButton* b : {BotaoNovoKit, BotaoExcluirKit, BotaoConfirmaKit})
        botoes->addWidget(b);
    grade->addLayout(botoes, 3, 3, Qt::AlignRight | Qt::AlignBottom);
    // Only the arrow column stretches, pushing the buttons to the right edge.
    grade->setColumnStretch(2, 1);

    connect(BotaoNovoKit, &QPushButton::clicked, this, &TFormKit::NovoKitClick);
    connect(BotaoExcluirKit, &QPushButton::clicked, this, &TFormKit::ExcluirKitClick);
    connect(BotaoConfirmaKit, &QPushButton::clicked, this, &TFormKit::ConfirmaKitClick);
    connect(BotaoPrimeiro, &QToolButton::clicked, this, &TFormKit::PrimeiroClick);
    connect(BotaoAnterior, &QToolButton::clicked, this, &TFormKit::AnteriorClick);
    connect(BotaoProximo, &QToolButton::clicked, this, &TFormKit::ProximoClick);
    connect(BotaoUltimo, &QToolButton::clicked, this, &TFormKit::UltimoClick);
    return quadro;
}

QWidget* TFormKit::montaComponentes() {
    Table& componentes = Tabela->TabKitProd;
    auto* quadro = new QFrame(this);
    quadro->setProperty("papel", QStringLiteral("quadro"));
    auto* linha = new QHBoxLayout(quadro);
    linha->setContentsMargins(12, 10, 12, 12);
    linha->setSpacing(14);
    const int letra = fontMetrics().averageCharWidth();

    GradeComponentes = new DbGrid(quadro);
    GradeComponentes->setDataset(componentes);
    GradeComponentes->addColumn(kCodProd, QStringLiteral("Cod Produto"));
    GradeComponentes->addColumn(QStringLiteral("NOME"), QStringLiteral("NOME"));
    GradeComponentes->addColumn(kQuant, QStringLiteral("QUANT"));
    GradeComponentes->setAlternatingRowColors(true);
    GradeComponentes->verticalHeader()->hide();
    GradeComponentes->verticalHeader()->setDefaultSectionSize(22);
    // Mouse presses reach the grid's viewport and key presses the grid itself, so both are
    // filtered to drop an unconfirmed component.
    GradeComponentes->viewport()->installEventFilter(this);
    GradeComponentes->installEventFilter(this);
    linha->addWidget(GradeComponentes, 1);

    auto* lado = new QVBoxLayout;
    lado->setSpacing(4);

    EditProduto = new QLineEdit(quadro);
    EditProduto->setObjectName(QStringLiteral("EditProduto"));
    EditProduto->setMaxLength(14);
    EditProduto->installEventFilter(this);
    BotaoPesquisa = new QToolButton(quadro);
    BotaoPesquisa->setIcon(pictogram(Pictogram::List, PictogramBadge::Question));
    BotaoPesquisa->setIconSize(QSize(20, 20));
    BotaoPesquisa->setToolTip(QStringLiteral("Pesquisa de Produto"));
    // The picker leaves the focus in the product-code entry.
    BotaoPesquisa->setFocusPolicy(Qt::NoFocus);
    lado->addWidget(legenda(QStringLiteral("Cod Produto"), EditProduto, quadro));
    auto* linhaProduto = new QHBoxLayout;
    linhaProduto->addWidget(EditProduto, 1);
    linhaProduto->addWidget(BotaoPesquisa);
    lado->addLayout(linhaProduto);

    LabelNomeProduto = new QLabel(quadro);
    LabelNomeProduto->setObjectName(QStringLiteral("LabelNomeProduto"));
    LabelNomeProduto->setMinimumWidth(letra * 30);
    // The label follows the NOME of the current component, updated whenever the link refreshes.
    auto* nome = new FieldLink(LabelNomeProduto);
    connect(nome, &FieldLink::refresh, LabelNomeProduto,
            [this, nome] { LabelNomeProduto->setText(nome->text()); });
    nome->bind(&componentes, QStringLiteral("NOME"));
    lado->addWidget(legenda(QStringLiteral("Nome do Produto"), LabelNomeProduto, quadro));
    lado->addWidget(LabelNomeProduto);

    EditQuantidade = new QLineEdit(quadro);
    EditQuantidade->setObjectName(QStringLiteral("EditQuantidade"));
    EditQuantidade->setAlignment(Qt::AlignRight);
    EditQuantidade->setFixedWidth(letra * 10 + 16);
    EditQuantidade->installEventFilter(this);
    // The quantity is typed with a decimal comma; leNumero reads it in ConfirmaProdClick.
    makeDecimalCommaEdit(EditQuantidade);
    lado->addWidget(legenda(QStringLiteral("Quantidade"), EditQuantidade, quadro));
    lado->addWidget(EditQuantidade);
    lado->addSpacing(8);

    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    BotaoNovoProd =
        botao(QStringLiteral("Novo Prod"), pictogram(Pictogram::Box, PictogramBadge::Plus), quadro);
    BotaoConfirmaProd =
        botao(QStringLiteral("Confirma"), pictogram(Pictogram::Box, PictogramBadge::Check), quadro);
    BotaoExcluirProd =
        botao(QStringLiteral("Excluir"), pictogram(Pictogram::Box, PictogramBadge::Cross), quadro);
    for (QPushButton* b : {BotaoNovoProd, BotaoConfirmaProd, BotaoExcluirProd})
        botoes->addWidget(b);
    lado->addLayout(botoes);
    lado->addStretch();

    LabelCusto = new QLabel(quadro);
    LabelCusto->setObjectName(QStringLiteral("LabelCusto"));
    LabelCusto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* linhaCusto = new QHBoxLayout;
    auto* rotuloCusto = new QLabel(QStringLiteral("Custo"), quadro);
    rotuloCusto->setProperty("papel", QStringLiteral("titulo"));
    linhaCusto->addWidget(rotuloCusto);
    linhaCusto->addWidget(LabelCusto, 1);
    lado->addLayout(linhaCusto);
    linha->addLayout(lado);

    connect(BotaoPesquisa, &QToolButton::clicked, this, &TFormKit::PesquisaClick);
    connect(BotaoNovoProd, &QPushButton::clicked, this, &TFormKit::NovoProdClick);
    connect(BotaoConfirmaProd, &QPushButton::clicked, this, &TFormKit::ConfirmaProdClick);
    connect(BotaoExcluirProd, &QPushButton::clicked, this, &TFormKit::ExcluirProdClick);
    return quadro;
}

// Routes the focus changes of the entries to their handlers; the event is always passed on
// afterwards.
bool TFormKit::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (objeto == EditNovoCodigo && tipo == QEvent::FocusOut && movesBetweenControls(evento)) {
        EditNovoCodigoExit();
    } else if (objeto == EditProduto && tipo == QEvent::FocusIn && movesBetweenControls(evento)) {
        EditProdutoEnter();
    } else if (objeto == EditProduto && tipo == QEvent::FocusOut && movesBetweenControls(evento)) {
        EditProdutoExit();
    } else if (GradeComponentes &&
               (objeto == GradeComponentes || objeto == GradeComponentes->viewport()) &&
               (tipo == QEvent::MouseButtonPress || tipo == QEvent::KeyPress) &&
               Tabela->TabKitProd.state() == DatasetState::Insert) {
        // A component started with "Novo Prod" is stored only by its "Confirma":
        // walking the grid drops it instead of storing an empty component.
        Tabela->TabKitProd.cancel();
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- the composition

void TFormKit::filtraComponentes() {
    Table& componentes = Tabela->TabKitProd;
    // A component still being inserted is dropped, so it is not carried to another composition's
    // filter.
    if (componentes.state() == DatasetState::Insert)
        componentes.cancel();
    // Shows only the components whose code is m_codigo, quoted by entreAspas.
    componentes.setFilter(QStringLiteral("Codigo = ") + entreAspas(m_codigo));
    componentes.setFiltered(true);
}

void TFormKit::mostraComposicao() {
    Table& kits = Tabela->TabKitMaster;
    // With the table closed or empty, m_codigo is empty and the filter matches an empty code.
    m_codigo = kits.isOpen() && !kits.isEmpty() ? kits.fieldByName(kCodigo).asString() : QString();
    filtraComponentes();
    // The cost is computed after filtering, since it totals the rows the filter leaves.
    calculaCusto();
}

void TFormKit::calculaCusto() {
    double custo = 0;
    // A failure shows its error and leaves the cost at zero.
    withErrorBox([&] { custo = custoDaComposicao(Tabela->TabKitProd, Tabela->TabProd); });
    LabelCusto->setText(formataMascara(QStringLiteral("0.00"), custo));
}

// No row is inserted here: m_novoKit only arms EditNovoCodigoExit, which stores the code when the
// entry is left.
void TFormKit::NovoKitClick() {
    EditNovoCodigo->clear();
    qobject_cast<QStackedWidget*>(EditNovoCodigo->parentWidget())->setCurrentWidget(EditNovoCodigo);
    m_novoKit = true;
    EditNovoCodigo->setFocus();
    LabelCusto->setText(formataMascara(QStringLiteral("0.00"), 0));
}

void TFormKit::EditNovoCodigoExit() {
    // m_saindoDoCodigo blocks the handler from running again while its own messages and focus
    // changes are in progress, and m_fechando stops it once the tables are closed.
    if (!m_novoKit || m_saindoDoCodigo || m_fechando)
        return;
    m_saindoDoCodigo = true;
    const QString codigo = EditNovoCodigo->text().trimmed();
    // Leaving the new code empty closes the whole window through reject.
    if (codigo.isEmpty()) {
        m_saindoDoCodigo = false;
        reject();
        return;
    }
    Table& kits = Tabela->TabKitMaster;
    try {
        // A duplicate warns and keeps the entry and m_novoKit, so the next exit checks again.
        if (existeComposicao(codigo)) {
            Mensagem(kAtencao, kCodigoJaExiste, QStringLiteral("1"));
            EditNovoCodigo->setFocus();
        } else {
            // The row is stored with the code alone; name, value and commission are filled
            // afterwards and stored by "Confirma".
            kits.insert();
            kits.fieldByName(kCodigo).setString(codigo);
            kits.post();
            m_novoKit = false;
            // Back to the code display, which now shows the stored row.
            qobject_cast<QStackedWidget*>(EditCodigo->parentWidget())->setCurrentWidget(EditCodigo);
            m_codigo = kits.fieldByName(kCodigo).asString();
            // The new composition has no components yet, so the grid empties and the cost shows
            // zero.
            filtraComponentes();
            calculaCusto();
            EditNome->setFocus();
        }
    } catch (const DatabaseError& erro) {
        // A refused store is cancelled, so the table does not stay with a half-inserted row.
        if (kits.isEditing())
            kits.cancel();
        showErrorBox(erro.text());
        EditNovoCodigo->setFocus();
    }
    // Reached on every path after the empty-code case, so the next exit runs normally.
    m_saindoDoCodigo = false;
}

// A store the database refuses is shown and the composition stays in edit
// with what was typed.
void TFormKit::ConfirmaKitClick() {
    withErrorBox([] {
        Table& kits = Tabela->TabKitMaster;
        // Stores only when the row is being edited; otherwise the click only recomputes the cost.
        if (kits.isOpen() && kits.isEditing())
            kits.post();
    });
    calculaCusto();
}

void TFormKit::ExcluirKitClick() {
    // Nothing changes unless the user confirms.
    if (!confirmaExclusao())
        return;
    Table& kits = Tabela->TabKitMaster;
    if (kits.isOpen()) {
        // Pending edits are dropped first, so only the stored row is removed.
        if (kits.isEditing())
            kits.cancel();
        if (Tabela->TabKitProd.state() == DatasetState::Insert)
            Tabela->TabKitProd.cancel();
        if (!kits.isEmpty()) {
            try {
                excluiComposicao(kits, kits.fieldByName(kCodigo).asString());
            } catch (const DatabaseError& erro) {
                showErrorBox(erro.text());
                // The rows in memory may show the delete the database undid.
                withErrorBox([&] {
                    kits.refresh();
                    Tabela->TabKitProd.refresh();
                });
            }
        }
    }
    // Shows whichever composition the table lands on after the delete, or an empty one when none
    // is left.
    withErrorBox([this] { mostraComposicao(); });
}

void TFormKit::PrimeiroClick() {
    // Move and display run under separate error boxes, so the display is refreshed even when the
    // move fails; the same holds for the other three arrows.
    withErrorBox([] { Tabela->TabKitMaster.first(); });
    withErrorBox([this] { mostraComposicao(); });
}

void TFormKit::AnteriorClick() {
    withErrorBox([] { Tabela->TabKitMaster.prior(); });
    withErrorBox([this] { mostraComposicao(); });
}

void TFormKit::ProximoClick() {
    withErrorBox([] { Tabela->TabKitMaster.next(); });
    withErrorBox([this] { mostraComposicao(); });
}

void TFormKit::UltimoClick() {
    withErrorBox([] { Tabela->TabKitMaster.last(); });
    withErrorBox([this] { mostraComposicao(); });
}

// ---------------------------------------------------------------- the components

void TFormKit::NovoProdClick() {
    // Without a current composition there is nothing to attach a component to.
    if (m_codigo.trimmed().isEmpty())
        return;
    Table& componentes = Tabela->TabKitProd;
    try {
        // An earlier unconfirmed component is dropped, so at most one is pending.
        if (componentes.state() == DatasetState::Insert)
            componentes.cancel();
        componentes.insert();
        // The code ties the new component to the current composition and keeps it inside the
        // filter.
        componentes.fieldByName(kCodigo).setString(m_codigo);
    } catch (const DatabaseError& erro) {
        if (componentes.isEditing())
            componentes.cancel();
        showErrorBox(erro.text());
        return;
    }
    // Arriving in the product entry clears both entries through EditProdutoEnter.
    EditProduto->setFocus();
}

void TFormKit::EditProdutoEnter() {
    // Every focus arrival that movesBetweenControls accepts clears the product and quantity.
    EditProduto->clear();
    EditQuantidade->clear();
}

void TFormKit::EditProdutoExit() {
    if (m_saindoDoProduto || m_fechando)
        return;
    m_saindoDoProduto = true;
    // The trimmed code is written back, so the lookup and the later store use the same text.
    EditProduto->setText(EditProduto->text().trimmed());
    // The current composition must still exist before the product is looked up; either failure
    // warns and keeps the focus in the entry.
    if (Tabela->TabKitMaster.findRow(kCodigo, m_codigo) >= 0) {
        if (Tabela->TabProd.findRow(kCodigo, EditProduto->text()) < 0) {
            Mensagem(kAtencao, kProdutoNaoLocalizado, QStringLiteral("1"));
            EditProduto->setFocus();
        }
    } else {
        Mensagem(kAtencao, kSelecioneComposicao, QStringLiteral("1"));
        EditProduto->setFocus();
    }
    m_saindoDoProduto = false;
}

void TFormKit::PesquisaClick() {
    {
        TFormLcPro localizador(this);
        exibeModal(localizador);
    }
    EditProduto->setText(ProdutoEscolhido);
}

void TFormKit::ConfirmaProdClick() {
    const QString produto = EditProduto->text().trimmed();
    // A quantity that does not read as a number stores nothing, yet the entries are still cleared
    // below.
    const std::optional<double> quantidade = leNumero(EditQuantidade->text());
    Table& componentes = Tabela->TabKitProd;
    // Only the row "Novo Prod" started takes the component.
    if (!produto.isEmpty() && quantidade && componentes.isOpen() &&
        componentes.state() == DatasetState::Insert) {
        try {
            componentes.fieldByName(kCodProd).setString(produto);
            componentes.fieldByName(kQuant).setFloat(*quantidade);
            componentes.post();
        } catch (const DatabaseError& erro) {
            showErrorBox(erro.text());
            calculaCusto();
            return;
        }
    }
    calculaCusto();
    EditProduto->clear();
    EditQuantidade->clear();
}

void TFormKit::ExcluirProdClick() {
    if (confirmaExclusao() && !m_codigo.trimmed().isEmpty()) {
        Table& componentes = Tabela->TabKitProd;
        withErrorBox([&] {
            // Removes the current component, including one still being inserted; an empty, idle
            // table is left alone.
            if (componentes.isOpen() && (componentes.isEditing() || !componentes.isEmpty()))
                componentes.remove();
        });
    }
    calculaCusto();
}

// ---------------------------------------------------------------- the menu

void TFormKit::VisualizarArquivosClick() {
    {
        TFormVerKits lista(this);
        exibeModal(lista);
    }
    // Redisplays whatever row TabKitMaster is on once the list closes.
    withErrorBox([this] { mostraComposicao(); });
}

void TFormKit::RelatoriosDosKitsClick() {
    withErrorBox([this] {
        Table& empresa = Tabela->TabEmpresa;
        // The company table is opened only when it was closed and is closed again only then, so
        // its state is kept.
        const bool abriu = !empresa.isOpen();
        if (abriu)
            empresa.open();
        const DadosEmpresa dados = dadosEmpresa(empresa);
        if (abriu)
            empresa.close();
        // The rows carry CODIGO, NOME and VALOT, the three fields the kit report's detail band
        // reads.
        TFormImpKits relatorio(linhasDe(Tabela->TabKitMaster,
                                        {kCodigo, QStringLiteral("NOME"), QStringLiteral("VALOT")}),
                               dados);
        report::preview(relatorio.QuickRep1, relatorio.zoom, this);
    });
    withErrorBox([this] { mostraComposicao(); });
}

void TFormKit::ComoUtilizarOsKitsClick() {
    TFormAjuCom ajuda(this);
    exibeModal(ajuda);
}

void TFormKit::RetornarClick() {
    // accept goes through done, which closes the tables.
    accept();
}

// ---------------------------------------------------------------- closing

// A component started with "Novo Prod" and not confirmed goes with the window.
void TFormKit::done(int resultado) {
    // The tables are closed before the dialog finishes, whatever the result.
    fechaTabelas();
    QDialog::done(resultado);
}

void TFormKit::fechaTabelas() {
    // !Tabela covers the shared tables being gone already, e.g. when the window is destroyed late.
    if (m_fechando || !Tabela)
        return;
    // Set first, so the focus handlers stop reacting while the entries lose the focus during the
    // close.
    m_fechando = true;
    Table& componentes = Tabela->TabKitProd;
    componentes.close();
    // The filter is cleared so later users of TabKitProd see every component, and the product
    // order saved by the constructor is restored.
    componentes.setFiltered(false);
    componentes.setFilter({});
    Tabela->TabKitMaster.close();
    Tabela->TabProd.close();
    Tabela->TabProd.setSortFields(m_ordemProdutos);
}
