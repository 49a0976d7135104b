/*
 * Cadastro is a register dialog built from a DefinicaoCadastro. montaCadastro keeps the definition
 * and the shared table's sort order and page size, then builds the banner, the toolbar, the field
 * edits, an optional grid, the confirm button and the Enter chain. abreCadastro and the first,
 * last, Novo and Localizar buttons reopen the table in code order, 100 rows a page, with its
 * controls disabled while moving. Leaving the code edit runs the code search the definition picks,
 * which either shows the plain fields or finds or creates the row. Confirma posts the bound row or
 * writes the plain fields into the typed code's row. done and the destructor give the table back
 * closed, in its former order and page size.
 */
#include "registers/Cadastro.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/Pictogram.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

enum class Seta { Primeiro, Anterior, Proximo, Ultimo };

// The four move buttons: a triangle, with a bar at the end for first and last.
QIcon iconeDaSeta(Seta seta) {
    // The icon gets the same drawing at 1× and 2× pixel ratio, so a high-density screen picks the
    // sharp one.
    QIcon icone;
    for (const qreal razao : {1.0, 2.0}) {
        QPixmap figura(QSize(22, 22) * razao);
        // With the ratio set, the painter works in 22 × 22 logical units at either size.
        figura.setDevicePixelRatio(razao);
        figura.fill(Qt::transparent);
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x80, 0x39, 0x7b));
        const bool paraTras = seta == Seta::Primeiro || seta == Seta::Anterior;
        const bool barra = seta == Seta::Primeiro || seta == Seta::Ultimo;
        QPainterPath triangulo;
        // A backward triangle has its base at x = 16 and its tip at x = 6, and a forward one is
        // the mirror image. The bar sits just outside the tip: x 3 to 6 going back, 16 to 19 going
        // forward.
        if (paraTras) {
            triangulo.moveTo(16, 4);
            triangulo.lineTo(16, 18);
            triangulo.lineTo(6, 11);
        } else {
            triangulo.moveTo(6, 4);
            triangulo.lineTo(6, 18);
            triangulo.lineTo(16, 11);
        }
        triangulo.closeSubpath();
        p.drawPath(triangulo);
        if (barra)
            p.drawRoundedRect(paraTras ? QRectF(3, 4, 3, 14) : QRectF(16, 4, 3, 14), 1, 1);
        p.end();
        icone.addPixmap(figura);
    }
    return icone;
}

// Rows a register reads at once: a grid's screen and more; few enough that a
// read costs a millisecond or two.
constexpr int kLinhasPorPagina = 100;

// Codes, phones and postal codes are digits, wider than the average letter.
int larguraEmCaracteres(const QWidget* w, int caracteres) {
    // This is the width of the digit 0 times the count, plus 16 px for the frame and padding. With
    // 7 px digits, 9 characters give 79 px.
    return w->fontMetrics().horizontalAdvance(u'0') * caracteres + 16;
}

} // namespace

// A button with no caption shows only its icon and is at least 34 px wide. With a caption, the
// text sits under the icon and the minimum width is 64 px.
QToolButton* botaoDaBarra(const QString& legenda, const QIcon& icone, QWidget* pai) {
    auto* botao = new QToolButton(pai);
    botao->setText(legenda);
    botao->setIcon(icone);
    botao->setIconSize(QSize(26, 26));
    botao->setToolButtonStyle(legenda.isEmpty() ? Qt::ToolButtonIconOnly
                                                : Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    botao->setMinimumWidth(legenda.isEmpty() ? 34 : 64);
    // A click leaves the focus where it is, so it neither runs the code search
    // nor ends a typed field; Tab reaches the button, and Enter or Space
    // presses it, for the operator who works without the mouse.
    botao->setFocusPolicy(Qt::TabFocus);
    return botao;
}

// Draws a thin vertical rule with 6 px of space on each side.
void separadorDaBarra(QBoxLayout* linha, QWidget* barra) {
    auto* separador = new QFrame(barra);
    separador->setFrameShape(QFrame::VLine);
    separador->setStyleSheet(QStringLiteral("color: #ddd3df;"));
    linha->addSpacing(6);
    linha->addWidget(separador);
    linha->addSpacing(6);
}

// The stretch pushes Retornar to the right end of the bar, so this must be the last button added.
QToolButton* retornarDaBarra(QBoxLayout* linha, QWidget* barra) {
    linha->addStretch();
    QToolButton* botao =
        botaoDaBarra(QStringLiteral("Retornar"), pictogram(Pictogram::Exit), barra);
    linha->addWidget(botao);
    return botao;
}

// Pairs a field's definition with the edit built for it. m_campos owns these and the destructor
// deletes them, while the edits themselves are children of the dialog.
struct Cadastro::Campo {
    CampoCadastro def;
    QLineEdit* edit = nullptr;
};

Cadastro::Cadastro(QWidget* parent) : QDialog(parent) {}

Cadastro::~Cadastro() {
    // The table is restored first, then the field records are freed.
    restauraTabela();
    qDeleteAll(m_campos);
}

Table& Cadastro::tabela() const {
    // Dereferences the table set by montaCadastro, so it is only usable after that call.
    return *m_def.tabela;
}

QLineEdit* Cadastro::campo(const QString& coluna) const {
    // Matches the column name ignoring case and returns the first match, or nullptr when no field
    // has that column.
    for (const Campo* c : m_campos)
        if (c->def.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return c->edit;
    return nullptr;
}

// ---------------------------------------------------------------- the window

void Cadastro::montaCadastro(const DefinicaoCadastro& definicao) {
    m_def = definicao;
    // The order and page size are saved before reabreOrdenado changes them, so restauraTabela can
    // put them back.
    m_ordemAnterior = m_def.tabela->sortFields();
    m_paginaAnterior = m_def.tabela->pageSize();

    setWindowTitle(m_def.titulo);
    // This name is what the #FormCadastro rule of the style sheet selects.
    setObjectName(QStringLiteral("FormCadastro"));
    // The papel property marks the field captions and the display-only edits, and #EditCodigo
    // styles the code edit.
    setStyleSheet(QStringLiteral(
        "#FormCadastro { background: #f5f2f6; }"
        "#BarraCadastro { background: white; border-bottom: 1px solid #ddd3df; }"
        "#BarraCadastro QToolButton { color: #3b2a3d; padding: 2px 6px; }"
        "#BarraCadastro QToolButton:hover { background: #f1e6f0; border-radius: 4px; }"
        "QGroupBox { background: white; border: 1px solid #ddd3df; border-radius: 5px;"
        " margin-top: 6px; }"
        "QLabel[papel=\"legenda\"] { color: #5b4a5e; font-size: 11px; }"
        "QLineEdit { padding: 3px 5px; border: 1px solid #c9bfcb; border-radius: 3px;"
        " background: white; }"
        "QLineEdit:focus { border: 1px solid #80397b; background: #fffdf3; }"
        "QLineEdit[papel=\"exibido\"] { background: #f1eef2; color: #4a3f4c; }"
        "QLineEdit#EditCodigo { font-weight: bold; color: #80397b; }"
        "QPushButton { min-height: 28px; padding: 0 14px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    // The build order is banner, toolbar, then fields. ligaEnter runs last because it needs every
    // edit and BotaoConfirma to exist.
    montaFaixa(coluna);
    montaBotoes(coluna);
    montaCampos(coluna);
    ligaEnter();
}

void Cadastro::montaFaixa(QBoxLayout* coluna) {
    Faixa = new QLabel(m_def.faixa, this);
    Faixa->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Faixa->setMinimumHeight(46);
    Faixa->setStyleSheet(QStringLiteral("color: white; font-size: 19px; font-weight: bold;"
                                        " padding: 6px 18px;"
                                        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                        " stop:0 #80397b, stop:1 #a8579f);"));
    coluna->addWidget(Faixa);
}

void Cadastro::montaBotoes(QBoxLayout* coluna) {
    auto* barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("BarraCadastro"));
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(10, 4, 10, 4);
    linha->setSpacing(2);

    // The four move buttons are icon-only, and their names appear only as tooltips.
    BotaoPrimeiro = botaoDaBarra({}, iconeDaSeta(Seta::Primeiro), barra);
    BotaoAnterior = botaoDaBarra({}, iconeDaSeta(Seta::Anterior), barra);
    BotaoProximo = botaoDaBarra({}, iconeDaSeta(Seta::Proximo), barra);
    BotaoUltimo = botaoDaBarra({}, iconeDaSeta(Seta::Ultimo), barra);
    BotaoPrimeiro->setToolTip(QStringLiteral("Primeiro"));
    BotaoAnterior->setToolTip(QStringLiteral("Anterior"));
    BotaoProximo->setToolTip(QStringLiteral("Próximo"));
    BotaoUltimo->setToolTip(QStringLiteral("Último"));
    for (QToolButton* b : {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo})
        linha->addWidget(b);

    separadorDaBarra(linha, barra);

    BotaoNovo = botaoDaBarra(QStringLiteral("Novo"),
                             pictogram(Pictogram::Document, PictogramBadge::Plus), barra);
    BotaoNovo->setToolTip(m_def.dicaNovo);
    linha->addWidget(BotaoNovo);
    // Alterar and Localizar exist only when the definition asks for them. Otherwise their pointers
    // stay null, which the connects below check.
    if (m_def.alterar) {
        BotaoAlterar = botaoDaBarra(QStringLiteral("Alterar"), pictogram(Pictogram::Pencil), barra);
        linha->addWidget(BotaoAlterar);
    }
    BotaoExcluir = botaoDaBarra(QStringLiteral("Excluir"),
                                pictogram(Pictogram::Document, PictogramBadge::Cross), barra);
    BotaoExcluir->setToolTip(m_def.dicaExcluir);
    linha->addWidget(BotaoExcluir);
    if (m_def.localizar) {
        BotaoLocalizar = botaoDaBarra(QStringLiteral("Localizar"),
                                      pictogram(Pictogram::List, PictogramBadge::Question), barra);
        BotaoLocalizar->setToolTip(m_def.dicaLocalizar);
        linha->addWidget(BotaoLocalizar);
    }
    BotaoRetornar = retornarDaBarra(linha, barra);
    coluna->addWidget(barra);

    connect(BotaoPrimeiro, &QToolButton::clicked, this, &Cadastro::PrimeiroClick);
    connect(BotaoAnterior, &QToolButton::clicked, this, &Cadastro::AnteriorClick);
    connect(BotaoProximo, &QToolButton::clicked, this, &Cadastro::ProximoClick);
    connect(BotaoUltimo, &QToolButton::clicked, this, &Cadastro::UltimoClick);
    connect(BotaoNovo, &QToolButton::clicked, this, &Cadastro::NovoClick);
    if (BotaoAlterar)
        connect(BotaoAlterar, &QToolButton::clicked, this, &Cadastro::AlterarClick);
    connect(BotaoExcluir, &QToolButton::clicked, this, &Cadastro::ExcluirClick);
    if (BotaoLocalizar)
        connect(BotaoLocalizar, &QToolButton::clicked, this, &Cadastro::LocalizarClick);
    connect(BotaoRetornar, &QToolButton::clicked, this, &Cadastro::RetornarClick);
}

void Cadastro::montaCampos(QBoxLayout* coluna) {
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(14, 12, 14, 12);
    corpo->setSpacing(14);
    // A stretch factor of 1 gives the body all the height left under the bars.
    coluna->addLayout(corpo, 1);

    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(10);
    corpo->addLayout(esquerda, 1);

    auto* quadro = new QGroupBox(this);
    auto* linhas = new QVBoxLayout(quadro);
    linhas->setContentsMargins(12, 10, 12, 12);
    linhas->setSpacing(6);
    esquerda->addWidget(quadro);

    // One field: its caption above its edit.
    const auto bloco = [this](const QString& legenda, QWidget* edit, int largura) {
        auto* caixa = new QVBoxLayout;
        caixa->setSpacing(2);
        auto* rotulo = new QLabel(legenda, this);
        rotulo->setProperty("papel", QStringLiteral("legenda"));
        rotulo->setBuddy(edit);
        caixa->addWidget(rotulo);
        caixa->addWidget(edit);
        if (largura > 0)
            edit->setFixedWidth(larguraEmCaracteres(edit, largura));
        return caixa;
    };

    // The code line.
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->setSpacing(10);
    EditCodigo = new QLineEdit(this);
    EditCodigo->setObjectName(QStringLiteral("EditCodigo"));
    EditCodigo->setToolTip(m_def.dicaCodigo);
    makeUpperCase(EditCodigo);
    // The dialog watches the code edit's focus-out to run the code search.
    EditCodigo->installEventFilter(this);
    auto* blocoCodigo = bloco(QStringLiteral("Codigo"), EditCodigo, 9);
    linhaCodigo->addLayout(blocoCodigo);
    if (m_def.botaoProcura) {
        BotaoProcura = new QPushButton(QStringLiteral("Procura"), this);
        // The button does not become the default button when focused, so Enter follows the Enter
        // chain instead.
        BotaoProcura->setAutoDefault(false);
        auto* caixa = new QVBoxLayout;
        caixa->addStretch();
        caixa->addWidget(BotaoProcura);
        linhaCodigo->addLayout(caixa);
    }
    linhaCodigo->addStretch();
    linhas->addLayout(linhaCodigo);

    QHBoxLayout* linha = nullptr;
    for (const CampoCadastro& def : std::as_const(m_def.campos)) {
        auto* c = new Campo{def, nullptr};
        // Plain (Livre) edits are not bound: they are filled by mostraCamposLivres and written by
        // gravaLivre. Date columns get a bound DateEdit. The rest get a bound DbEdit, and
        // display-only ones can neither be typed in nor take the focus.
        if (def.tipo == TipoCampo::Livre) {
            c->edit = new QLineEdit(this);
            setLetterCase(c->edit, def.caixa);
        } else if (def.data) {
            auto* edit = new DateEdit(this);
            edit->bind(*m_def.tabela, def.coluna);
            edit->setCaption(def.legenda);
            c->edit = edit;
        } else {
            auto* edit = new DbEdit(this);
            edit->setLetterCase(def.caixa);
            edit->bind(*m_def.tabela, def.coluna);
            if (def.tipo == TipoCampo::Exibido) {
                edit->setDisplayOnly(true);
                edit->setFocusPolicy(Qt::NoFocus);
                edit->setProperty("papel", QStringLiteral("exibido"));
            }
            c->edit = edit;
        }
        // For example, the column NOME gives the object name EditNOME.
        c->edit->setObjectName(QStringLiteral("Edit") + def.coluna);
        m_campos << c;
        // A new row starts at the first field or where the definition asks for one. The row being
        // left gets a stretch so fixed-width fields stay to the left.
        if (!linha || def.novaLinha) {
            if (linha)
                linha->addStretch();
            linha = new QHBoxLayout;
            linha->setSpacing(10);
            linhas->addLayout(linha);
        }
        linha->addLayout(bloco(def.legenda, c->edit, def.largura), def.largura > 0 ? 0 : 1);
    }
    if (linha)
        linha->addStretch();

    // This area below the fields takes the spare height, and the grid goes into it when there is
    // one.
    m_inferior = new QVBoxLayout;
    m_inferior->setSpacing(8);
    esquerda->addLayout(m_inferior, 1);

    if (m_def.grade) {
        Grade = new DbGrid(this);
        Grade->setDataset(*m_def.tabela);
        // The grid shows the code column and then the plain fields only.
        Grade->addColumn(m_def.colunaCodigo, QStringLiteral("Codigo"));
        for (const Campo* c : std::as_const(m_campos))
            if (c->def.tipo == TipoCampo::Livre)
                Grade->addColumn(c->def.coluna, c->def.legenda);
        Grade->setAlternatingRowColors(true);
        // The grid is watched so keys that move its cursor copy the new row into the edits.
        Grade->installEventFilter(this);
        connect(Grade, &QAbstractItemView::clicked, this, &Cadastro::GradeClick);
        connect(Grade, &QAbstractItemView::doubleClicked, this, &Cadastro::GradeClick);
        m_inferior->addWidget(Grade, 1);
    }

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoConfirma = new QPushButton(m_def.legendaConfirma, this);
    BotaoConfirma->setIcon(pictogram(Pictogram::Document, PictogramBadge::Check));
    BotaoConfirma->setIconSize(QSize(22, 22));
    BotaoConfirma->setMinimumHeight(36);
    BotaoConfirma->setMinimumWidth(130);
    rodape->addWidget(BotaoConfirma);
    esquerda->addLayout(rodape);
    connect(BotaoConfirma, &QPushButton::clicked, this, &Cadastro::ConfirmaClick);

    // An empty column to the right of the fields.
    m_lateral = new QVBoxLayout;
    m_lateral->setSpacing(8);
    corpo->addLayout(m_lateral);
}

void Cadastro::ligaEnter() {
    // The chain skips display-only fields and ends at BotaoConfirma. With fields A, B
    // (display-only) and C, Enter goes code → A → C → Confirma. With Procura, the code edit leads
    // to Procura and the chain starts again at A, with no link from Procura. With no editable
    // field and no Procura, nothing is linked.
    m_enter = new EnterChain(this);
    QWidget* anterior = EditCodigo;
    if (BotaoProcura) {
        m_enter->link(EditCodigo, BotaoProcura);
        anterior = nullptr;
    }
    for (const Campo* c : std::as_const(m_campos)) {
        if (c->def.tipo == TipoCampo::Exibido)
            continue;
        if (anterior)
            m_enter->link(anterior, c->edit);
        anterior = c->edit;
    }
    if (anterior && anterior != EditCodigo)
        m_enter->link(anterior, BotaoConfirma);
}

bool Cadastro::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditCodigo && evento->type() == QEvent::FocusOut) {
        // Only a move to another control of this window counts, not the window
        // losing the focus to a message or another program.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // The search runs only while the window is showing and the focus moved between its
        // controls.
        if (isVisible() && movesBetweenControls(motivo))
            EditCodigoExit();
    } else if (objeto == Grade && evento->type() == QEvent::FocusIn) {
        // On entering the grid the flag is cleared, so the release of the key that brought the
        // focus is ignored.
        m_teclaNaGrade = false;
    } else if (objeto == Grade &&
               (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
        // The key moves the grid first; the row it leaves current is copied.
        // Only a key pressed in the grid counts: the release of the Tab or
        // Shift+Tab that brought the focus here would copy a row over the
        // method being typed in the edits.
        const bool resultado = QDialog::eventFilter(objeto, evento);
        if (evento->type() == QEvent::KeyPress) {
            m_teclaNaGrade = true;
        } else if (m_teclaNaGrade) {
            // An auto-repeated release keeps the flag, so a held arrow key copies every row it
            // passes.
            if (!static_cast<QKeyEvent*>(evento)->isAutoRepeat())
                m_teclaNaGrade = false;
            GradeClick();
        }
        return resultado;
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- helpers

std::optional<qint64> Cadastro::codigoDigitado() const {
    // The code must parse as an integer from 0 to the largest 32-bit signed value. For example,
    // "42" gives 42, while "abc", "-1" and "3000000000" give nothing. Zero is refused only under
    // VoltaAZero.
    const std::optional<qint64> numero = values::parseInteger(EditCodigo->text());
    if (!numero || *numero < 0 || *numero > std::numeric_limits<qint32>::max())
        return std::nullopt;
    if (*numero == 0 && m_def.codigoInvalido == CodigoInvalido::VoltaAZero)
        return std::nullopt;
    return numero;
}

QString Cadastro::codigoFormatado(qint64 codigo) const {
    // Any code that passes codigoDigitado fits exactly in a double, so the mask formats the exact
    // number.
    return values::formatNumber(m_def.mascara, double(codigo));
}

// The register reads its table in code order a page at a time: opening,
// the first and the last row, a move past the rows read and the search of a
// code are each one keyed select, whatever the size of the table.
void Cadastro::semAvisosIntermediarios(const std::function<void()>& passos) {
    // Controls are disabled so the bound edits and grid do not repaint at each step. They are
    // enabled again whether the steps finish or throw, and a throw goes on to the caller.
    Table& t = tabela();
    t.disableControls();
    try {
        passos();
    } catch (...) {
        t.enableControls();
        throw;
    }
    t.enableControls();
}

void Cadastro::reabreOrdenado() {
    Table& t = tabela();
    // The table is closed before its filter, order and page size change, and reopened with them,
    // so all rows are reachable in code order.
    t.close();
    t.setFiltered(false);
    t.setSortFields(m_def.colunaCodigo);
    t.setPageSize(kLinhasPorPagina);
    t.open();
}

// A change typed into the bound fields is stored before the table is read
// again, as a move to the previous or next row stores it: no button of the
// register drops what was typed.
void Cadastro::guardaPendente() {
    Table& t = tabela();
    // A closed or idle table is left alone, and a refused post throws to the caller's error box.
    if (t.isOpen() && t.isEditing())
        t.post();
}

void Cadastro::mostraRegistro() {
    Table& t = tabela();
    if (!t.isOpen() || t.isEmpty())
        EditCodigo->clear();
    else
        EditCodigo->setText(codigoFormatado(t.fieldByName(m_def.colunaCodigo).asInteger()));
    mostraCamposLivres();
    // The hook runs after the code and plain fields show the current row.
    registroMostrado();
}

void Cadastro::mostraCamposLivres() {
    Table& t = tabela();
    // Bound edits follow the table themselves, but plain ones are copied here, and are cleared
    // when there is no row.
    const bool vazio = !t.isOpen() || t.isEmpty();
    for (const Campo* c : std::as_const(m_campos))
        if (c->def.tipo == TipoCampo::Livre)
            c->edit->setText(vazio ? QString() : t.fieldByName(c->def.coluna).asString());
}

void Cadastro::limpaCamposLivres(bool novo) {
    for (const Campo* c : std::as_const(m_campos))
        if (c->def.tipo == TipoCampo::Livre && !(novo && c->def.mantemNoNovo))
            c->edit->clear();
}

QWidget* Cadastro::primeiroCampo() const {
    // Returns the first field that takes typing, or the code edit when every field is display-only
    // or there are none.
    for (const Campo* c : m_campos)
        if (c->def.tipo != TipoCampo::Exibido)
            return c->edit;
    return EditCodigo;
}

// ---------------------------------------------------------------- opening and moves

void Cadastro::abreCadastro() {
    // Opening and showing are separate error boxes, so a failed open still clears the fields and
    // puts the focus on the code edit.
    withErrorBox([this] {
        reabreOrdenado();
        tabela().first();
        // A text longer than its column is stopped as it is typed, not refused at the store.
        for (const Campo* c : std::as_const(m_campos)) {
            const Field* f = tabela().findField(c->def.coluna);
            // Only text columns with a positive size limit their edits.
            if (f && f->type() == FieldType::Text && f->size() > 0)
                c->edit->setMaxLength(f->size());
        }
    });
    withErrorBox([this] { mostraRegistro(); });
    EditCodigo->setFocus();
}

void Cadastro::PrimeiroClick() {
    withErrorBox([this] {
        guardaPendente();
        // Reopening and taking the first row costs one read wherever the cursor was.
        semAvisosIntermediarios([this] {
            reabreOrdenado();
            tabela().first();
        });
        mostraRegistro();
    });
}

void Cadastro::AnteriorClick() {
    withErrorBox([this] {
        // These moves stay in the open table without reopening it.
        tabela().prior();
        mostraRegistro();
    });
}

void Cadastro::ProximoClick() {
    withErrorBox([this] {
        tabela().next();
        mostraRegistro();
    });
}

void Cadastro::UltimoClick() {
    withErrorBox([this] {
        guardaPendente();
        semAvisosIntermediarios([this] {
            reabreOrdenado();
            tabela().last();
        });
        mostraRegistro();
    });
}

// The bound fields already follow the grid's cursor. This copies the code as a plain number,
// without the mask, and the plain fields. Nothing happens on an empty or closed table.
void Cadastro::GradeClick() {
    Table& t = tabela();
    if (!t.isOpen() || t.isEmpty())
        return;
    withErrorBox([&] {
        EditCodigo->setText(QString::number(t.fieldByName(m_def.colunaCodigo).asInteger()));
        mostraCamposLivres();
    });
}

// ---------------------------------------------------------------- Novo

void Cadastro::NovoClick() {
    // Novo only proposes a code and inserts nothing. The row is created when the code edit is left
    // (buscaCriando) or by Confirma (gravaLivre).
    withErrorBox([this] {
        guardaPendente();
        EditCodigo->clear();
        limpaCamposLivres(true);
        Table& t = tabela();
        semAvisosIntermediarios([this, &t] {
            reabreOrdenado();
            t.last();
        });
        // The proposal is the last code plus one: after 41 comes 42, and an empty table gives 1.
        const qint64 ultimo = t.isEmpty() ? 0 : t.fieldByName(m_def.colunaCodigo).asInteger();
        EditCodigo->setText(codigoFormatado(ultimo + 1));
        registroMostrado();
    });
    EditCodigo->setFocus();
}

// ---------------------------------------------------------------- the code search

void Cadastro::EditCodigoExit() {
    // m_buscando stops a focus-out raised during the search from starting a second search.
    if (m_buscando || m_def.busca == BuscaDoCodigo::Nenhuma)
        return;
    m_buscando = true;
    if (m_def.busca == BuscaDoCodigo::MostraCampos) {
        // In this mode the code is only looked up to show the plain fields. Nothing is created,
        // and there is no range check.
        const std::optional<qint64> numero = values::parseInteger(EditCodigo->text());
        if (!numero) {
            limpaCamposLivres(false);
        } else {
            EditCodigo->setText(codigoFormatado(*numero));
            withErrorBox([&] {
                // A found code moves the cursor there. A missing one clears the plain fields but
                // leaves the cursor where it was.
                if (tabela().locate(m_def.colunaCodigo, *numero))
                    mostraCamposLivres();
                else
                    limpaCamposLivres(false);
            });
        }
    } else if (const std::optional<qint64> codigo = codigoDigitado()) {
        withErrorBox([&] { buscaCriando(*codigo); });
        // The hook runs even when the search failed and showed an error.
        registroMostrado();
    } else {
        codigoInvalido();
    }
    m_buscando = false;
}

void Cadastro::buscaCriando(qint64 codigo) {
    Table& t = tabela();
    if (t.locate(m_def.colunaCodigo, codigo)) {
        EditCodigo->setText(codigoFormatado(codigo));
        primeiroCampo()->setFocus();
        return;
    }
    // Only the answer S creates the row. Any other answer clears the code and returns the focus to
    // it.
    if (Mensagem(kAtencao, m_def.naoCadastrado, QStringLiteral("2")) != QStringLiteral("S")) {
        EditCodigo->clear();
        EditCodigo->setFocus();
        return;
    }
    try {
        // The row is stored at once with only its code. If the store is refused, the insert is
        // cancelled so the table is back on a stored row, and the error goes to the caller's box.
        t.insert();
        t.fieldByName(m_def.colunaCodigo).setInteger(codigo);
        t.post();
    } catch (const DatabaseError&) {
        if (t.isEditing())
            t.cancel();
        throw;
    }
    registroCriado();
    // The data typed next lands in the new row.
    t.edit();
    EditCodigo->setText(codigoFormatado(codigo));
    primeiroCampo()->setFocus();
}

void Cadastro::codigoInvalido() {
    // Under FechaJanela the dialog is rejected, which restores the table through done. Otherwise
    // the code becomes 0 and keeps the focus.
    if (m_def.codigoInvalido == CodigoInvalido::FechaJanela) {
        reject();
        return;
    }
    EditCodigo->setText(QStringLiteral("0"));
    EditCodigo->setFocus();
}

// ---------------------------------------------------------------- the other buttons

void Cadastro::AlterarClick() {
    // Only moves the focus, and stores nothing.
    primeiroCampo()->setFocus();
}

void Cadastro::ExcluirClick() {
    // Nothing happens on an empty or closed table.
    Table& t = tabela();
    if (!t.isOpen() || t.isEmpty())
        return;
    // A row being typed is not stored yet: there is nothing to delete, and
    // cancelling it first would leave the cursor on another, stored row.
    if (t.state() == DatasetState::Insert) {
        withErrorBox([&] { t.cancel(); });
        withErrorBox([this] { mostraRegistro(); });
        return;
    }
    // "Excluir" deletes the row the fields show. The code edit may hold another
    // code (proposed by "Novo", or typed and not left yet): it shows the row's
    // own code before the question, so the question is about that row.
    if (codigoDigitado() != std::optional<qint64>(t.fieldByName(m_def.colunaCodigo).asInteger()))
        withErrorBox([this] { mostraRegistro(); });
    // A non-empty refusal text is shown and nothing is deleted.
    const QString recusa = recusaExclusao();
    if (!recusa.isEmpty()) {
        Mensagem(kAtencao, recusa, QStringLiteral("1"));
        return;
    }
    if (confirmaExclusao()) {
        withErrorBox([&] {
            // The code is read before the delete moves the cursor, so the hook gets the code of
            // the row that was removed.
            const qint64 codigo = t.fieldByName(m_def.colunaCodigo).asInteger();
            t.remove();
            registroExcluido(codigo);
        });
        EditCodigo->setFocus();
    }
    // Shows whatever row is current afterwards, whether the deletion was confirmed or not.
    withErrorBox([this] { mostraRegistro(); });
}

void Cadastro::LocalizarClick() {
    // The locator fills CodigoEscolhido. When it does not parse as an integer, the cursor stays on
    // the first row.
    abreLocalizador();
    withErrorBox([this] {
        guardaPendente();
        Table& t = tabela();
        semAvisosIntermediarios([this, &t] {
            reabreOrdenado();
            t.first();
            if (const std::optional<qint64> escolhido = values::parseInteger(CodigoEscolhido))
                t.locate(m_def.colunaCodigo, *escolhido);
        });
        mostraRegistro();
    });
}

void Cadastro::ConfirmaClick() {
    // One bound field is enough to choose the bound store. A definition with only plain and
    // display-only fields writes through gravaLivre.
    bool ligado = false;
    for (const Campo* c : std::as_const(m_campos))
        ligado = ligado || c->def.tipo == TipoCampo::Ligado;
    if (ligado)
        gravaLigado();
    else
        gravaLivre();
}

// A refused store is shown and the row stays in edit with what was typed, so
// nothing passes for stored that was not.
void Cadastro::gravaLigado() {
    Table& t = tabela();
    // Nothing is stored when the table is closed, or when it is empty with no row being typed.
    if (!t.isOpen() || (!t.isEditing() && t.isEmpty()))
        return;
    withErrorBox([&] {
        // edit() comes before the hook, so antesDeGravar can write fields of the row before the
        // post.
        t.edit();
        antesDeGravar();
        t.post();
    });
}

// The plain fields are written into the row of the typed code: found, it is
// changed; missing, it is created. A refused write leaves the table as it was
// and the edits as typed.
void Cadastro::gravaLivre() {
    const QString recusa = recusaGravacao();
    if (!recusa.isEmpty()) {
        Mensagem(kAtencao, recusa, QStringLiteral("1"));
        return;
    }
    const std::optional<qint64> codigo = codigoDigitado();
    // An invalid or zero code writes nothing and shows no message.
    if (!codigo || *codigo == 0)
        return;
    Table& t = tabela();
    try {
        // The code is set whether the row is found or new, and every plain field is copied, with
        // empty text stored as null.
        if (t.locate(m_def.colunaCodigo, *codigo))
            t.edit();
        else
            t.insert();
        t.fieldByName(m_def.colunaCodigo).setInteger(*codigo);
        for (const Campo* c : std::as_const(m_campos)) {
            if (c->def.tipo != TipoCampo::Livre)
                continue;
            const QString texto = c->edit->text();
            t.fieldByName(c->def.coluna).setValue(texto.isEmpty() ? QVariant() : QVariant(texto));
        }
        t.post();
    } catch (const DatabaseError& erro) {
        if (t.isEditing())
            t.cancel();
        showErrorBox(erro.text());
    }
}

void Cadastro::RetornarClick() {
    reject();
}

void Cadastro::done(int resultado) {
    // The table is restored whichever way the dialog ends, before the base class closes it.
    restauraTabela();
    QDialog::done(resultado);
}

// The shared table goes back closed, in the order and reading it had.
void Cadastro::restauraTabela() {
    // Before montaCadastro there is no table to restore. A second call, as from the destructor
    // after done, only applies the same values again.
    if (!m_def.tabela)
        return;
    m_def.tabela->close();
    m_def.tabela->setSortFields(m_ordemAnterior);
    m_def.tabela->setPageSize(m_paginaAnterior);
}
