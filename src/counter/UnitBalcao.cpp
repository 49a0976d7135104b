/*
 * The sales counter window. Its ribbon, entry fields, ticket list, item list, client panels and
 * footer are built once in montaTela, and FormCreate then fills them from the shared tables. The
 * header table (cabecalhos) and the item table (itens, filtered to one ticket) stay shared through
 * Tabela. Focus events of the entry fields come through eventFilter into the Edit*Enter and
 * Edit*Exit handlers. BitBtn2Click writes an item, and BitBtn1Click runs the payment and closing
 * dialogs and then reads everything again. Picker dialogs hand back their choice through
 * CodigoEscolhido and ProdutoEscolhido. Windows of other areas must be registered with
 * defineAbertura before the counter is built, because their ribbon buttons are enabled only at
 * construction. fechaTabelas runs once, from done, closeEvent or the destructor.
 */
#include "counter/UnitBalcao.h"

#include "cash/UnitAbrFec.h"
#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "counter/Comanda.h"
#include "counter/UnitExcCom.h"
#include "counter/UnitFecCom.h"
#include "counter/UnitRecDin.h"
#include "counter/UnitSetCom.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitBuscaVerd.h"
#include "dialogs/UnitInsHistor.h"
#include "dialogs/UnitLcKit.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <map>

// The number of the current cash, set by leCaixa. Zero means the cash is closed, and the entry
// handlers refuse to work or send focus back to the ticket field while it is zero.
double CaixaAtual = 0;
// The date of the current cash, already formatted by formataData.
QString DataCaixa;

namespace {

// The field that holds the ticket number. It is used in both tables, as the header sort field, and
// as the item filter's column name.
const QString kMesa = QStringLiteral("MESA");
const QString kPrimeiraLegenda = QStringLiteral("Produtos / Serviços");
const QString kNomeDoServico = QStringLiteral("Nome do Serviço");
const QString kProdutoNaoLocalizado = QStringLiteral("Produto não Localizado ");

const QColor kRoxo(128, 57, 123);

// The ticket headers, one row per ticket, with STATUS 1 marking a closed ticket.
Table& cabecalhos() {
    return Tabela->TabCabMesa;
}
// The ticket items of every ticket. filtraItens narrows them to the ticket in Edit1.
Table& itens() {
    return Tabela->TabMesa;
}

// True only when the message box answers "S".
bool pergunta(const QString& texto, const QString& cor = QString()) {
    return Mensagem(kAtencao, texto, QStringLiteral("2"), cor) == QLatin1String("S");
}

// Opens the table, or reads it again when some window left it open.
void abreOuAtualiza(Table& tabela) {
    if (tabela.isOpen())
        tabela.refresh();
    else
        tabela.open();
}

// A function-local static, so the registry exists from its first use, even when defineAbertura
// runs before any counter is built.
std::map<QString, std::function<void()>>& aberturas() {
    static std::map<QString, std::function<void()>> mapa;
    return mapa;
}

// Returns false when no opener is registered under that class name, and the ribbon actions ignore
// that result.
bool abreJanela(const QString& janela) {
    const auto abertura = aberturas().find(janela);
    if (abertura == aberturas().end())
        return false;
    // A copy is taken so that the callable stays alive even if the window it opens registers or
    // removes openers while it runs.
    const std::function<void()> abre = abertura->second;
    abre();
    return true;
}

// The ribbon of the counter, one row per button.
struct BotaoBalcao {
    // The ribbon group, inside the single "Serviços" tab, that the button goes into.
    const char* grupo;
    const char* legenda;
    Pictogram desenho;
    PictogramBadge sinal;
    // The handler, called on this window when the button is clicked.
    void (TFormBalcao::*acao)();
    const char* janela; // a window of another area, opened by class name; "" when built in
    const char* dica;
};

using P = Pictogram;
using S = PictogramBadge;
using B = TFormBalcao;

// clang-format off
const BotaoBalcao kBotoes[] = {
    {"Vendas", "Agenda de Serviços", P::Calendar, S::None, &B::AgendaClick, "TFormAgendaN", ""},
    {"Vendas", "Pesquisa Produto", P::Box, S::Question, &B::PesquisaProdutoClick, "", ""},
    {"Vendas", "Trocar Cliente", P::Person, S::Check, &B::TrocarClienteClick, "", ""},
    {"Vendas", "Excluir Serviço", P::Scissors, S::Cross, &B::ExcluirServicoClick, "", ""},
    {"Vendas", "Trocar Atendente", P::IdCard, S::Check, &B::TrocarAtendenteClick, "", ""},
    {"Vendas", "Excluir Lançamento", P::List, S::Cross, &B::ExcluirLancamentoClick, "", ""},
    {"Vendas", "Pesquisa Composição", P::Layers, S::Question, &B::PesquisaComposicaoClick, "", ""},
    {"Vendas", "Cliente p/periodo", P::Document, S::Person, &B::ClientePeriodoClick, "TFormFicCli", ""},
    {"Caixa", "Abrir / Fechar mov. Caixa", P::CashRegister, S::None, &B::AbrirFecharCaixaClick, "", ""},
    {"Caixa", "Imprimir Mov Caixa", P::Printer, S::Money, &B::ImprimirCaixaClick, "TFormFecha", ""},
    {"Caixa", "Reimprimir Cupom", P::Receipt, S::Clock, &B::ReimprimirCupomClick, "TFormReCupom", ""},
    {"Caixa", "Configuração do Cupom", P::Receipt, S::Check, &B::ConfiguracaoCupomClick, "", ""},
    {"Sair", "Sair de Vendas", P::Exit, S::None, &B::SairClick, "", ""},
};
// clang-format on

// The mask of a rounded panel, taken again whenever the panel changes size.
class MascaraArredondada : public QObject {
public:
    using QObject::QObject;

    // Recomputes the mask from the panel's current rectangle, so it has to run again after every
    // size change. Clicks and drawing outside the rounded outline fall through the mask.
    static void aplica(QWidget* painel) {
        QPainterPath contorno;
        // Corners of an ellipse 20 pixels wide and 20 high.
        contorno.addRoundedRect(QRectF(painel->rect()), 10, 10);
        painel->setMask(QRegion(contorno.toFillPolygon().toPolygon()));
        painel->update();
    }

protected:
    // Returns false, so the resize still reaches the panel itself.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Resize)
            aplica(static_cast<QWidget*>(objeto));
        return false;
    }
};

// The item column holds the code padded to 14 characters, a blank and the
// name. In a proportional font the names would not line up, so the code is
// drawn at the left and the name under the word "NOME" of the column title.
class DelegadoCodigoNome : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the row background and selection with the text removed, then draws the code and the
    // name itself. For example, the text "123", padded to 14 characters, followed by a blank and
    // "SHAMPOO" draws "123" at the left and "SHAMPOO" from the name column.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        const QString texto = o.text;
        o.text.clear();
        const QWidget* grade = o.widget;
        QStyle* estilo = grade ? grade->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, grade);

        // Leaves 6 pixels on the left and 4 on the right inside the cell.
        const QRect area = o.rect.adjusted(6, 0, -4, 0);
        // The name column is capped at half the cell, so a narrow cell still leaves the name room.
        const int coluna = qMin(colunaDoNome(grade), area.width() / 2);
        pintor->save();
        pintor->setFont(o.font);
        pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                        : QPalette::Text));
        const QString codigo = texto.left(14).trimmed();
        const QString nome = texto.mid(15);
        // The code gets coluna - 4 pixels, so it is clipped 4 pixels before the name starts.
        pintor->drawText(area.adjusted(0, 0, -(area.width() - coluna + 4), 0),
                         Qt::AlignLeft | Qt::AlignVCenter, codigo);
        const QRect areaNome = area.adjusted(coluna, 0, 0, 0);
        pintor->drawText(areaNome, Qt::AlignLeft | Qt::AlignVCenter,
                         o.fontMetrics.elidedText(nome, Qt::ElideRight, areaNome.width()));
        pintor->restore();
    }

private:
    // Measures the column title up to "NOME", in bold like the header, so the name starts under
    // that word of the title "CODIGO             NOME" set in FormCreate. It falls back to 90
    // pixels when the widget is not a table view or "NOME" is not found after the first character.
    static int colunaDoNome(const QWidget* grade) {
        const auto* tabela = qobject_cast<const QTableView*>(grade);
        if (!tabela)
            return 90;
        const QString titulo = tabela->model()->headerData(0, Qt::Horizontal).toString();
        const int antes = titulo.indexOf(QStringLiteral("NOME"));
        QFont fonte = tabela->horizontalHeader()->font();
        fonte.setBold(true); // as the style sheet draws the titles
        const QFontMetrics metricas(fonte);
        return antes > 0 ? metricas.horizontalAdvance(titulo.left(antes)) : 90;
    }
};

QLabel* tituloDePainel(const QString& texto, QWidget* pai) {
    auto* titulo = new QLabel(texto, pai);
    // The object name is what the #TituloPainel rule of the style sheet matches.
    titulo->setObjectName(QStringLiteral("TituloPainel"));
    return titulo;
}

QFrame* painel(const QString& nome, QWidget* pai) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    // The painel property is matched by the QFrame[painel="true"] rule, and the object name picks
    // the panel's own rules.
    p->setProperty("painel", true);
    return p;
}

// A field that is upper-cased as it is typed, fixed at the given width unless estica lets it grow
// beyond that minimum.
QLineEdit* campo(const QString& nome, QWidget* pai, int largura, bool estica = false) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    makeUpperCase(e);
    e->setMinimumWidth(largura);
    if (!estica)
        e->setMaximumWidth(largura);
    return e;
}

// The rules match the object names set while the window is built. The Label12[aberto] rules depend
// on the property that leCaixa sets and then re-polishes.
const char* const kEstilo = R"(
#FormBalcao { background: #ece6ef; }
QFrame[painel="true"] { background: #ffffff; }
#PainelDireito { background: #dfd3e4; }
#TituloPainel {
    background: #80397b; color: #ffffff; font-weight: bold;
    padding: 5px 12px; letter-spacing: 0.5px;
}
#PainelCampos QLabel#RotuloCampo { color: #5b4a5e; font-size: 9pt; }
#PainelCampos QLineEdit {
    font-size: 14pt; padding: 3px 6px; border: 1px solid #c9b8cd;
    border-radius: 4px; background: #fbf9fc; color: #231a25;
}
#PainelCampos QLineEdit:focus { border: 2px solid #80397b; background: #ffffff; }
#Label9 { color: #80397b; font-size: 15pt; font-weight: bold; padding-left: 2px; }
#BitBtn2 {
    background: #80397b; color: #ffffff; font-size: 12pt; font-weight: bold;
    border: none; border-radius: 5px; padding: 8px 18px;
}
#BitBtn2:focus { background: #9c4a96; }
#BitBtn2:pressed { background: #5e2a5a; }
#Panel4 {
    background: #f4e9f3; color: #5e2a5a; font-size: 12pt; font-weight: bold;
    padding: 7px 12px; border-bottom: 1px solid #e2cfe0;
}
QTableView {
    border: none; background: #ffffff; alternate-background-color: #faf6fb;
    gridline-color: #eee6f0; selection-background-color: #e3c8e0; selection-color: #231a25;
    font-size: 11pt;
}
QHeaderView::section {
    background: #f6f1f7; color: #5b4a5e; border: none; border-bottom: 1px solid #e2d6e5;
    padding: 4px 6px; font-weight: bold;
}
QPlainTextEdit { border: none; background: #ffffff; color: #2c2330; font-size: 11pt; padding: 4px; }
#Rodape { background: #4a2147; }
#Rodape QLabel { color: #f1e6ef; }
#Label3 { font-size: 13pt; font-weight: bold; color: #ffffff; }
#Label14 { font-size: 10pt; }
#Label12 { font-weight: bold; border-radius: 9px; padding: 2px 10px; }
#Label12[aberto="true"] { background: #2e7d4f; color: #ffffff; }
#Label12[aberto="false"] { background: #b3261e; color: #ffffff; }
#RotuloTotal { font-size: 12pt; font-weight: bold; letter-spacing: 2px; }
#Label5 { font-size: 24pt; font-weight: bold; color: #ffffff; }
#BitBtn1 {
    background: #f0b429; color: #3b1d38; font-size: 13pt; font-weight: bold;
    border: none; border-radius: 6px; padding: 10px 24px;
}
#BitBtn1:focus { background: #f7c95a; }
#BitBtn1:pressed { background: #d99a12; }
#BitBtn1:disabled { background: #7a5a77; color: #b9a3b6; }
)";

} // namespace

// A null panel is ignored. The "arredondado" property marks a panel that already has its filter,
// so the many calls made from FormResize install one filter only. The filter is parented to the
// panel and goes away with it. The mask is applied at once for the current size.
void ArredondaPainel(QWidget* painel) {
    if (!painel)
        return;
    if (!painel->property("arredondado").toBool()) {
        painel->setProperty("arredondado", true);
        painel->installEventFilter(new MascaraArredondada(painel));
    }
    MascaraArredondada::aplica(painel);
}

// An empty function removes the registration. A button is enabled or disabled only when a counter
// is built, so a later registration is not reflected on an existing ribbon.
void TFormBalcao::defineAbertura(const QString& janela, std::function<void()> abre) {
    if (abre)
        aberturas()[janela] = std::move(abre);
    else
        aberturas().erase(janela);
}

// The window lives on the stack for the duration of the modal run. Its destructor then closes the
// shared tables if done or closeEvent has not already done so.
void abreBalcao() {
    TFormBalcao balcao;
    exibeModal(balcao);
}

// Widgets are built before FormCreate reads the tables into them. FormCreate runs inside
// withErrorBox.
TFormBalcao::TFormBalcao(QWidget* parent) : QDialog(parent) {
    montaTela();
    withErrorBox([this] { FormCreate(); });
}

// Does nothing when done or closeEvent has already closed the tables, because of the m_fechada
// latch.
TFormBalcao::~TFormBalcao() {
    fechaTabelas();
}

// --- layout -------------------------------------------------------------

void TFormBalcao::montaTela() {
    setObjectName(QStringLiteral("FormBalcao"));
    setWindowTitle(QStringLiteral("Velune - Controle de Vendas e Serviços"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The size the window keeps when it is restored from maximized.
    resize(1280, 760);
    setWindowState(Qt::WindowMaximized);
    setStyleSheet(QString::fromUtf8(kEstilo));
    m_enter = new EnterChain(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Faixa = new Ribbon(this);
    Faixa->setAccentColor(kRoxo);
    montaFaixa();
    layout->addWidget(Faixa);

    auto* conteudo = new QWidget(this);
    auto* grade = new QVBoxLayout(conteudo);
    grade->setContentsMargins(10, 10, 10, 10);
    grade->setSpacing(10);
    grade->addWidget(montaCampos());

    auto* meio = new QHBoxLayout;
    meio->setSpacing(10);

    // The open tickets.
    auto* servicos = painel(QStringLiteral("PainelServicos"), conteudo);
    auto* colunaServicos = new QVBoxLayout(servicos);
    colunaServicos->setContentsMargins(0, 0, 0, 8);
    colunaServicos->setSpacing(0);
    colunaServicos->addWidget(tituloDePainel(QStringLiteral("Controle de Serviços"), servicos));
    DBGrid1 = new DbGrid(servicos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setFocusPolicy(Qt::ClickFocus);
    colunaServicos->addWidget(DBGrid1);
    servicos->setMinimumWidth(250);
    servicos->setMaximumWidth(340);
    // The stretch factors 3, 7 and 3 share the middle row, and the side panels are held between
    // their minimum and maximum widths.
    meio->addWidget(servicos, 3);

    // The current ticket's items.
    auto* itensPainel = painel(QStringLiteral("PainelItens"), conteudo);
    auto* colunaItens = new QVBoxLayout(itensPainel);
    colunaItens->setContentsMargins(0, 0, 0, 8);
    colunaItens->setSpacing(0);
    // The caption carries the professional's and the client's names: cut to
    // the panel, never widening the window past the screen.
    Panel4 = new ElidedLabel(kPrimeiraLegenda, itensPainel);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    colunaItens->addWidget(Panel4);
    DBGrid2 = new DbGrid(itensPainel);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setAlternatingRowColors(true);
    DBGrid2->setFocusPolicy(Qt::ClickFocus);
    colunaItens->addWidget(DBGrid2);
    meio->addWidget(itensPainel, 7);

    // The client: notes and who attended last.
    auto* direito = painel(QStringLiteral("PainelDireito"), conteudo);
    auto* colunaDireita = new QVBoxLayout(direito);
    colunaDireita->setContentsMargins(8, 8, 8, 8);
    colunaDireita->setSpacing(8);
    auto* notas = painel(QStringLiteral("PainelNotas"), direito);
    auto* colunaNotas = new QVBoxLayout(notas);
    colunaNotas->setContentsMargins(0, 0, 0, 6);
    colunaNotas->setSpacing(0);
    colunaNotas->addWidget(tituloDePainel(QStringLiteral("Controle de Clientes"), notas));
    MemoCliente = new QPlainTextEdit(notas);
    MemoCliente->setObjectName(QStringLiteral("MemoCliente"));
    MemoCliente->setReadOnly(true);
    MemoCliente->setFocusPolicy(Qt::ClickFocus);
    colunaNotas->addWidget(MemoCliente);
    colunaDireita->addWidget(notas, 3);
    auto* historico = painel(QStringLiteral("PainelHistorico"), direito);
    auto* colunaHistorico = new QVBoxLayout(historico);
    colunaHistorico->setContentsMargins(0, 0, 0, 6);
    colunaHistorico->setSpacing(0);
    colunaHistorico->addWidget(
        tituloDePainel(QStringLiteral("Quem Atendeu o cliente p/ultimo"), historico));
    Memo4 = new QPlainTextEdit(historico);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setReadOnly(true);
    Memo4->setFocusPolicy(Qt::ClickFocus);
    colunaHistorico->addWidget(Memo4);
    colunaDireita->addWidget(historico, 2);
    direito->setMinimumWidth(260);
    direito->setMaximumWidth(360);
    meio->addWidget(direito, 3);

    grade->addLayout(meio, 1);
    layout->addWidget(conteudo, 1);
    layout->addWidget(montaRodape());

    // Kept out of sight: only its accelerator Alt+A is meant to be used.
    BotaoAtualizar = new QPushButton(QStringLiteral("&Atualizar"), this);
    BotaoAtualizar->setToolTip(QStringLiteral("Atualizar os dados /outros terminais"));
    // NoFocus keeps it out of the tab order as well as out of sight.
    BotaoAtualizar->setFocusPolicy(Qt::NoFocus);
    BotaoAtualizar->setGeometry(-400, -400, 80, 24);
    connect(BotaoAtualizar, &QPushButton::clicked, this, &TFormBalcao::AtualizarClick);

    // The panels that FormResize rounds. PainelCampos is found by name because montaCampos
    // returned it without keeping a pointer; findChild searches every descendant.
    m_paineis = {findChild<QWidget*>(QStringLiteral("PainelCampos")),
                 servicos,
                 notas,
                 historico,
                 direito,
                 itensPainel};

    // A single click on the ticket list loads that ticket. A double click on either list loads the
    // current ticket in the same way.
    connect(DBGrid1, &QAbstractItemView::clicked, this, &TFormBalcao::DBGrid1Click);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormBalcao::DBGridDblClick);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &TFormBalcao::DBGridDblClick);

    // One query reused for every client. mostraNotasDoCliente opens it with a new CODIGO parameter
    // each time.
    m_notas = new Query(LOGON->Logon, this);
    m_notas->setSql(
        QStringLiteral("SELECT FIRST 1 MEMO FROM CLIENTES WHERE CODIGO = :CODIGO ORDER BY ID"));
    // The notes panel follows the client of the current ticket.
    connect(&cabecalhos(), &Dataset::currentChanged, this, [this] { mostraNotasDoCliente(); });
    connect(&cabecalhos(), &Dataset::reset, this, [this] { mostraNotasDoCliente(); });
}

// Adds the buttons in the order of kBotoes. Each click calls the handler through the member
// pointer captured in its lambda.
void TFormBalcao::montaFaixa() {
    for (const BotaoBalcao& b : kBotoes) {
        const QString legenda = QString::fromUtf8(b.legenda);
        QToolButton* botao =
            Faixa->addButton(QStringLiteral("Serviços"), QString::fromUtf8(b.grupo), legenda,
                             pictogram(b.desenho, b.sinal));
        // A button for another area's window is enabled only when that window was registered
        // before this point.
        botao->setEnabled(b.janela[0] == '\0' || aberturas().count(QString::fromUtf8(b.janela)));
        const auto acao = b.acao;
        connect(botao, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
    }
}

QWidget* TFormBalcao::montaCampos() {
    auto* p = painel(QStringLiteral("PainelCampos"), this);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(16, 10, 16, 10);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(3);

    // The ticket number field. Typing N asks Edit1Exit for the next free number.
    Edit1 = campo(QStringLiteral("Edit1"), p, 130);
    Edit1->setToolTip(QStringLiteral("Digite N para Numeração Automatica"));
    Edit2 = campo(QStringLiteral("Edit2"), p, 120);
    Edit3 = campo(QStringLiteral("Edit3"), p, 220, true);
    Edit3->setToolTip(
        QStringLiteral("Tecle 0 [Zero] para procurar produto ou o Codigo do produto"));
    Edit4 = campo(QStringLiteral("Edit4"), p, 100);
    Edit4->setToolTip(QStringLiteral("Informe a quantidade vendida"));
    Edit5 = campo(QStringLiteral("Edit5"), p, 140);
    Edit5->setToolTip(QStringLiteral("Informe o valor vendido"));
    Edit8 = campo(QStringLiteral("Edit8"), p, 90);
    // The return flag holds one character, and Edit8Exit turns anything but "S" into "N".
    Edit8->setMaxLength(1);
    Edit8->setText(QStringLiteral("N")); // the first item too, before any ticket is entered
    Edit8->setAlignment(Qt::AlignCenter);
    Edit4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto rotulo = [p](const QString& texto) {
        auto* l = new QLabel(texto, p);
        l->setObjectName(QStringLiteral("RotuloCampo"));
        return l;
    };
    g->addWidget(rotulo(QStringLiteral("Serviço Num.")), 0, 0);
    g->addWidget(rotulo(QStringLiteral("Atendimento")), 0, 1);
    g->addWidget(rotulo(QStringLiteral("Cod Prod/Serv ( 0 Pesq.)")), 0, 2);
    Label13 = rotulo(QStringLiteral("Quant."));
    g->addWidget(Label13, 0, 3);
    g->addWidget(rotulo(QStringLiteral("Preço")), 0, 4);
    g->addWidget(rotulo(QStringLiteral("Retornar")), 0, 5);
    g->addWidget(Edit1, 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(Edit3, 1, 2);
    g->addWidget(Edit4, 1, 3);
    g->addWidget(Edit5, 1, 4);
    g->addWidget(Edit8, 1, 5);

    BitBtn2 = new QPushButton(QStringLiteral("&OK [F4]"), p);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Confirma a venda"));
    BitBtn2->setAutoDefault(false);
    BitBtn2->setCursor(Qt::PointingHandCursor);
    g->addWidget(BitBtn2, 1, 6);
    // The code column takes most of the spare width, and the empty column 7 absorbs the rest.
    g->setColumnStretch(2, 3);
    g->setColumnStretch(7, 1);

    Label9 = new QLabel(kNomeDoServico, p);
    Label9->setObjectName(QStringLiteral("Label9"));
    // Label9 spans all eight columns of row 2. It shows hints and the chosen product's name, which
    // BitBtn2Click then uses as the item's name.
    g->addWidget(Label9, 2, 0, 1, 8);

    connect(BitBtn2, &QPushButton::clicked, this, &TFormBalcao::BitBtn2Click);
    // Enter moves along the fields in this order, and from the return flag it clicks OK. The focus
    // events of the same fields are routed through eventFilter.
    m_enter->chain({Edit1, Edit2, Edit3, Edit4, Edit5, Edit8});
    m_enter->linkClick(Edit8, BitBtn2);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit8})
        e->installEventFilter(this);
    // Quantity and price are typed with a decimal comma.
    makeDecimalCommaEdit(Edit4);
    makeDecimalCommaEdit(Edit5);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Edit5);
    setTabOrder(Edit5, Edit8);
    setTabOrder(Edit8, BitBtn2);
    return p;
}

// The footer shows the company name (Label3), the cash state (Label12), the cash number and date
// (Label14), the ticket total (Label5) and the closing button.
QWidget* TFormBalcao::montaRodape() {
    auto* rodape = new QFrame(this);
    rodape->setObjectName(QStringLiteral("Rodape"));
    auto* linha = new QHBoxLayout(rodape);
    linha->setContentsMargins(18, 8, 14, 8);
    linha->setSpacing(16);

    auto* caixa = new QVBoxLayout;
    caixa->setSpacing(4);
    Label3 = new ElidedLabel(rodape);
    Label3->setObjectName(QStringLiteral("Label3"));
    caixa->addWidget(Label3);
    auto* estado = new QHBoxLayout;
    estado->setSpacing(12);
    Label12 = new QLabel(rodape);
    Label12->setObjectName(QStringLiteral("Label12"));
    estado->addWidget(Label12);
    Label14 = new QLabel(rodape);
    Label14->setObjectName(QStringLiteral("Label14"));
    estado->addWidget(Label14);
    estado->addStretch();
    caixa->addLayout(estado);
    linha->addLayout(caixa, 1);

    auto* rotuloTotal = new QLabel(QStringLiteral("TOTAL"), rodape);
    rotuloTotal->setObjectName(QStringLiteral("RotuloTotal"));
    linha->addWidget(rotuloTotal);
    Label5 = new QLabel(rodape);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5->setMinimumWidth(170);
    linha->addWidget(Label5);

    BitBtn1 = new QPushButton(QStringLiteral("Fechar Pagamento"), rodape);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(pictogram(Pictogram::Wallet));
    BitBtn1->setIconSize(QSize(26, 26));
    BitBtn1->setAutoDefault(false);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormBalcao::BitBtn1Click);
    linha->addWidget(BitBtn1);
    return rodape;
}

// The ribbon button with that caption.
QToolButton* TFormBalcao::botao(const QString& legenda) const {
    return Faixa->button(legenda);
}

QList<QWidget*> TFormBalcao::paineisArredondados() const {
    return m_paineis;
}

// --- creation, size and the shared tables --------------------------------

void TFormBalcao::FormCreate() {
    Memo4->clear();
    Label3->setText(NomeEmpresa);
    leCaixa();
    // Closing a payment is disabled for operator type "G".
    BitBtn1->setEnabled(TipoOperador != QLatin1String("G"));
    instalaTeclas();
    Edit3->clear();
    Edit5->clear();
    // The quantity starts at 1 for each new item.
    Edit4->setText(QStringLiteral("1"));
    Edit1->clear();
    Edit2->clear();

    // Headers and items numbered 0 or without a number belong to no ticket.
    Query apaga(LOGON->Logon);
    // Items go before headers, and both are deleted before the tables are opened, so the lists
    // never show rows without a ticket.
    apaga.setSql(QStringLiteral("DELETE FROM MESA WHERE MESA = 0 OR MESA IS NULL"));
    apaga.execute();
    apaga.setSql(QStringLiteral("DELETE FROM CABMESA WHERE MESA = 0 OR MESA IS NULL"));
    apaga.execute();

    abreTabelas();
    DBGrid1->setDataset(cabecalhos());
    // The title for the ticket number column is "SERV," exactly as written.
    DBGrid1->addColumn(kMesa, QStringLiteral("SERV,"));
    DBGrid1->addColumn(QStringLiteral("NomeCliente"), QStringLiteral("CLIENTE"));
    DBGrid2->setDataset(itens());
    // The word NOME in this title is where DelegadoCodigoNome starts the names.
    DBGrid2->addColumn(QStringLiteral("CODIGONOME"), QStringLiteral("CODIGO             NOME"));
    DBGrid2->addColumn(QStringLiteral("QUANT"), QStringLiteral("QUANT               ."));
    DBGrid2->addColumn(QStringLiteral("VALOR"), QStringLiteral("VALOR                    ."));
    DBGrid2->addColumn(QStringLiteral("tot"), QStringLiteral("TOTAL                   ."));
    for (DbGrid* grade : {DBGrid1, DBGrid2}) {
        grade->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The blanks and the point of a title only widen its column; a narrower
        // column cuts them off instead of shortening the word.
        grade->horizontalHeader()->setTextElideMode(Qt::ElideNone);
        grade->verticalHeader()->setDefaultSectionSize(30);
    }
    // The code-and-name column takes the space left over; FormResize gives the number columns
    // fixed widths.
    DBGrid2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGrid2->setItemDelegateForColumn(0, new DelegadoCodigoNome(DBGrid2));

    // Starts on the first ticket by number, because abreTabelas sorted the headers.
    cabecalhos().first();
    carregaComanda(Legenda::A);
}

// The sort field is set before the headers are opened or refreshed, so the first read already
// comes in ticket order.
void TFormBalcao::abreTabelas() {
    abreOuAtualiza(Tabela->TabVendedor);
    abreOuAtualiza(Tabela->TabEmpresa);
    abreOuAtualiza(Tabela->TabKitMaster);
    // "N" and the ticket list go by number.
    cabecalhos().setSortFields(kMesa);
    abreOuAtualiza(itens());
    abreOuAtualiza(cabecalhos());
}

// Reads the cash number from the control table, finds its row in the date table and shows both in
// the footer. Both tables are closed again at the end, so every call reads them afresh. A cash
// number of 0 marks the cash as closed.
void TFormBalcao::leCaixa() {
    Table& controle = Tabela->TabContCaixa;
    Table& datas = Tabela->TabContData;
    abreOuAtualiza(controle);
    abreOuAtualiza(datas);
    CaixaAtual = controle.fieldByName(QStringLiteral("CAIXA")).asFloat();
    datas.locate(QStringLiteral("CAIXA"), qint64(CaixaAtual));
    DataCaixa = formataData(datas.fieldByName(QStringLiteral("DATA")).asDate());
    Label14->setText(QStringLiteral("Caixa N. ") +
                     FormataDireita(QStringLiteral("0000000"), 7, CaixaAtual) +
                     QStringLiteral("  ") + DataCaixa);
    const bool aberto = CaixaAtual != 0;
    Label12->setText(aberto ? QStringLiteral("-- >  Caixa Aberto  <--")
                            : QStringLiteral("-- >  Caixa Fechado  <--"));
    Label12->setProperty("aberto", aberto);
    // Changing a property does not restyle a widget by itself. Unpolish and polish make the
    // Label12[aberto] rules take effect.
    Label12->style()->unpolish(Label12);
    Label12->style()->polish(Label12);
    controle.close();
    datas.close();
}

// Called again after the receipt setup dialog, so the counter's empty hook is put back in place.
void TFormBalcao::instalaTeclas() {
    // The counter's own hook does nothing: F2 and F3 of the main window are off.
    KeyHook::install(QStringLiteral("TFormBalcao"), [](const QKeyEvent&) {});
}

// Rounds each panel at its new size and then sets the item columns. The column work is skipped
// until FormCreate has given DBGrid2 a model, because resize events already arrive while the
// window is being built.
void TFormBalcao::FormResize() {
    for (QWidget* p : m_paineis)
        ArredondaPainel(p);
    if (!DBGrid2->model())
        return;
    AjustaColunas(DBGrid2);
    // The numbers take what their widest value needs; the name takes the rest.
    const int numero = DBGrid2->fontMetrics().horizontalAdvance(QStringLiteral("99.999,99")) + 24;
    for (int c = 1; c < DBGrid2->model()->columnCount(); ++c)
        DBGrid2->setColumnWidth(c, numero);
}

void TFormBalcao::resizeEvent(QResizeEvent* evento) {
    // The base class handles the event first, so the panels already have their new geometry when
    // FormResize runs.
    QDialog::resizeEvent(evento);
    FormResize();
}

// Runs at most once, and not at all when the shared Tabela is gone. Filters and the header sort
// order are switched off before closing, so the next user of these shared tables finds them
// unfiltered and unsorted. The individual calls run in order, so a database error stops the closes
// that follow it.
void TFormBalcao::fechaTabelas() {
    if (m_fechada || !Tabela)
        return;
    m_fechada = true;
    try {
        Tabela->TabVendedor.close();
        itens().setFiltered(false);
        itens().close();
        cabecalhos().close();
        cabecalhos().setSortFields(QString());
        Tabela->TabCouver.close();
        Tabela->TabServico.close();
        Tabela->TabKitMaster.close();
        Tabela->TabKitProd.setFiltered(false);
        Tabela->TabKitProd.close();
        Tabela->TabProd.close();
        Tabela->TabEmpresa.close();
    } catch (const DatabaseError&) {
        // Closing reads nothing; a filter switched off on a closed table cannot fail.
    }
}

// Accept and reject both pass through done, so the tables are closed however the dialog ends.
void TFormBalcao::done(int resultado) {
    fechaTabelas();
    QDialog::done(resultado);
}

// Covers the window being closed from its title bar.
void TFormBalcao::closeEvent(QCloseEvent* evento) {
    fechaTabelas();
    QDialog::closeEvent(evento);
}

// --- the current ticket ---------------------------------------------------

void TFormBalcao::filtraItens(const QString& mesa) {
    QString valor = mesa;
    valor.replace(u'\'', QStringLiteral("''"));
    itens().setFiltered(false);
    itens().setFilter(QStringLiteral(" Mesa = '") + valor + u'\'');
    itens().setFiltered(true);
}

void TFormBalcao::mostraTotal() {
    // totalDaComanda sums only the filtered items, that is, the current ticket.
    Label5->setText(FormataDireita(QStringLiteral("##0.00"), 12, totalDaComanda(itens())));
}

// Text that is not an integer returns false and leaves the cursor where it was. On success the
// header cursor moves, and through currentChanged the notes panel follows it.
bool TFormBalcao::localizaComanda(const QString& mesa) {
    const std::optional<qint64> numero = values::parseInteger(mesa);
    if (!numero)
        return false;
    return cabecalhos().locate(kMesa, *numero);
}

// Three caption layouts: A plain, B framed by bars, and C with the client added. An empty header
// list shows the first caption.
void TFormBalcao::mostraLegenda(Legenda legenda) {
    Table& cab = cabecalhos();
    if (cab.isEmpty()) {
        Panel4->setText(kPrimeiraLegenda);
        return;
    }
    const QString n = FormataDireita(QStringLiteral("0000"), 4, cab.fieldByName(kMesa).asFloat());
    const QString p = cab.fieldByName(QStringLiteral("Nome")).asString();
    const QString c = cab.fieldByName(QStringLiteral("NomeCliente")).asString();
    switch (legenda) {
    case Legenda::A:
        Panel4->setText(QStringLiteral("Serviço..:") + n + QStringLiteral("   Atendente: ") + p);
        break;
    case Legenda::B:
        Panel4->setText(QStringLiteral("| Serviço..:") + n + QStringLiteral("   Atendente: ") + p +
                        QStringLiteral(" |"));
        break;
    case Legenda::C:
        Panel4->setText(QStringLiteral("Servico..:") + n + QStringLiteral(" / Atendente") + p +
                        QStringLiteral(" / Cliente:") + c);
        break;
    }
}

// Makes Edit1 the number of the current header, or empty when there is none. The items are
// filtered before the total, because the total sums the filtered items.
void TFormBalcao::carregaComanda(Legenda legenda) {
    Edit1->setText(cabecalhos().isEmpty() ? QString() : cabecalhos().fieldByName(kMesa).asString());
    filtraItens(Edit1->text());
    mostraTotal();
    mostraLegenda(legenda);
    mostraNotasDoCliente();
}

// Does nothing when there are no headers or the ticket has no client, leaving Memo4 as it was. A
// database error also leaves Memo4 as it was.
void TFormBalcao::atualizaHistorico() {
    Table& cab = cabecalhos();
    if (cab.isEmpty())
        return;
    const Field& cliente = cab.fieldByName(QStringLiteral("CLIENTE"));
    if (cliente.isNull())
        return;
    try {
        const QStringList linhas =
            historicoDoCliente(LOGON->Logon, cliente.asInteger(), Tabela->TabVendedor);
        Memo4->setPlainText(linhas.join(u'\n'));
    } catch (const DatabaseError&) {
        // The history is a help to the operator; without it the counter goes on.
    }
}

// m_clienteDasNotas remembers whose notes are shown, with -1 meaning none, so the query runs only
// when the client changes. Without a usable header row the panel is emptied. After a database
// error the panel is emptied and the remembered client is cleared, so the next call tries again.
void TFormBalcao::mostraNotasDoCliente() {
    Table& cab = cabecalhos();
    QString notas;
    try {
        const bool temCliente = cab.isOpen() && !cab.isPending() && !cab.isEmpty() &&
                                !cab.fieldByName(QStringLiteral("CLIENTE")).isNull();
        const qint64 cliente =
            temCliente ? cab.fieldByName(QStringLiteral("CLIENTE")).asInteger() : -1;
        if (cliente == m_clienteDasNotas)
            return;
        m_clienteDasNotas = cliente;
        if (temCliente) {
            m_notas->close();
            m_notas->setParam(QStringLiteral("CODIGO"),
                              cab.fieldByName(QStringLiteral("CLIENTE")).asInteger());
            m_notas->open();
            notas = m_notas->fieldByName(QStringLiteral("MEMO")).asString();
            m_notas->close();
        }
    } catch (const DatabaseError&) {
        notas.clear();
        m_clienteDasNotas = -1;
    }
    MemoCliente->setPlainText(notas);
}

// --- the ticket field -------------------------------------------------------

void TFormBalcao::Edit1Enter() {
    Label9->setText(QStringLiteral("Digite N para numeração automatica"));
    Memo4->clear();
    Edit8->setText(QStringLiteral("N"));
    if (CaixaAtual == 0)
        avisa(QStringLiteral("|       Caixa Fechado...  Favor Abrir primeiro o Caixa.       |"));
}

// Turns N into the next free ticket number, and any text that is not a valid number into "0",
// which ends the handling. With a valid number it filters the items, closes the window when the
// cash is closed, and then either shows the existing ticket or offers to open it. For example,
// "12.5" becomes "0" and nothing more happens.
void TFormBalcao::Edit1Exit() {
    Memo4->clear();
    if (Edit1->text().trimmed() == QLatin1String("N"))
        Edit1->setText(QString::number(proximaComanda(cabecalhos())));

    // A number with decimals, below 1 or no number at all names no ticket.
    const std::optional<int> numero = leNumeroComanda(Edit1->text());
    if (!numero)
        Edit1->setText(QStringLiteral("0"));
    if (Edit1->text() == QLatin1String("0"))
        return;

    filtraItens(QString::number(*numero));
    if (CaixaAtual == 0) {
        // Focus left the ticket field while the cash is closed, and the whole counter is closed.
        reject();
        return;
    }

    Label5->setText(FormataDireita(QStringLiteral("##0.00"), 12, 0));
    if (localizaComanda(QString::number(*numero))) {
        // Edit1 takes the ticket number as the header stores it.
        Edit1->setText(cabecalhos().fieldByName(kMesa).asString());
        mostraTotal();
        atualizaHistorico();
    } else if (pergunta(QStringLiteral("Serviço  não foi aberta, dejesa abrir?"))) {
        abreNovaComanda(*numero);
    }
    // Also shown when the operator declines to open the ticket.
    mostraLegenda(Legenda::C);
}

// Asks for the client, then for the attendant, each through CodigoEscolhido. A missing choice
// becomes code 1 for either, and for the attendant it is also written back to CodigoEscolhido.
// Each picker sits in its own scope, so it is destroyed before the next one is shown.
void TFormBalcao::abreNovaComanda(int mesa) {
    filtraItens(QString::number(mesa));
    {
        TFormBusca busca;
        exibeModal(busca);
    }
    QString cliente = CodigoEscolhido.trimmed();
    if (cliente.isEmpty())
        cliente = QStringLiteral("1");
    {
        TFormBuscaVend vendedores;
        exibeModal(vendedores);
    }
    QString atendente = CodigoEscolhido.trimmed();
    if (atendente.isEmpty()) {
        atendente = QStringLiteral("1");
        CodigoEscolhido = atendente;
    }

    const AberturaComanda aberta =
        abreComanda(LOGON->Logon, mesa, values::parseInteger(cliente).value_or(1),
                    values::parseInteger(atendente).value_or(1));
    // The header table is refreshed, so the new ticket, or one opened elsewhere, can be located.
    cabecalhos().refresh();
    localizaComanda(QString::number(mesa));
    // The ticket was found already open by another terminal, which is reported; the counter still
    // goes on with it.
    if (aberta == AberturaComanda::JaExistia)
        avisa(QStringLiteral("|   Serviço ") + FormataDireita(QStringLiteral("0000"), 4, mesa) +
              QStringLiteral(" já foi aberto em outro terminal   |"));
    mostraTotal();
    atualizaHistorico();
    Edit2->setFocus();
}

void TFormBalcao::Edit2Exit() {
    // A blank attendant becomes code 1.
    if (Edit2->text().trimmed().isEmpty())
        Edit2->setText(QStringLiteral("1"));
}

// --- the code field ---------------------------------------------------------

void TFormBalcao::Edit3Enter() {
    // While the cash is closed, the code field cannot be entered.
    if (CaixaAtual == 0) {
        Edit1->setFocus();
        return;
    }
    if (Edit1->text() == QLatin1String("0"))
        return;
    // Focus goes to OK for a ticket with STATUS 1. When the number is not found, carregaComanda
    // below sets Edit1 to whatever header is current.
    if (localizaComanda(Edit1->text()) &&
        cabecalhos().fieldByName(QStringLiteral("STATUS")).asInteger() == 1) {
        avisa(QStringLiteral("|           Serviço Fechado           |\r\n"
                             "|   Reabrir para novos lançamentos    |"));
        BitBtn2->setFocus();
        return;
    }
    Label9->setText(QStringLiteral("Digite 0 [zero] para pesquisar produto"));
    carregaComanda(Legenda::A);
}

void TFormBalcao::Edit3Exit() {
    // An empty code sends focus back to the ticket field. An unknown code keeps focus in the code
    // field.
    Edit3->setText(Edit3->text().trimmed());
    if (Edit3->text().isEmpty()) {
        Edit1->setFocus();
        return;
    }
    if (!procuraCodigo())
        Edit3->setFocus();
}

// Looks up the typed code and fills price and name on a match. "0" opens the product picker, "*X"
// is a composition coded X (up to 20 characters after the star), and any other code must be
// numeric and name a product. m_codigoConferido is cleared first and set again only by a match,
// which lets BitBtn2Click skip a second lookup. For example, "*KIT1" locates composition KIT1,
// while "ABC" is reported as not found.
bool TFormBalcao::procuraCodigo() {
    if (!Tabela->TabProd.isOpen())
        Tabela->TabProd.open();
    const QString codigo = Edit3->text().trimmed();
    Edit3->setText(codigo);
    m_codigoConferido.clear();

    if (codigo == QLatin1String("0")) {
        escolheProduto();
        // Succeeds when the picker left a code in the field.
        return !Edit3->text().isEmpty();
    }
    if (codigo.startsWith(u'*')) {
        if (Tabela->TabKitMaster.locate(QStringLiteral("CODIGO"), codigo.mid(1, 20).trimmed())) {
            preencheComposicao();
            return true;
        }
    } else if (ValidaNumero(codigo) == QLatin1String("S") &&
               Tabela->TabProd.locate(QStringLiteral("CODIGO"), codigo)) {
        preencheProduto();
        return true;
    }
    avisa(kProdutoNaoLocalizado);
    return false;
}

void TFormBalcao::preencheProduto() {
    Table& prod = Tabela->TabProd;
    Edit3->setText(prod.fieldByName(QStringLiteral("CODIGO")).asString().trimmed());
    // The product's price becomes the typed price, which can still be changed before OK.
    Edit5->setText(formataMascara(QStringLiteral("0.00"),
                                  prod.fieldByName(QStringLiteral("VALOR")).asFloat()));
    // Only the first 30 characters of the name are kept, because Label9 becomes the item's name.
    Label9->setText(prod.fieldByName(QStringLiteral("NOME")).asString().left(30));
    m_codigoConferido = Edit3->text();
}

// Fills the fields from whatever row TabKitMaster is on, with the code marked by a leading star.
void TFormBalcao::preencheComposicao() {
    Table& kit = Tabela->TabKitMaster;
    Edit3->setText(u'*' + kit.fieldByName(QStringLiteral("CODIGO")).asString().trimmed());
    Label9->setText(kit.fieldByName(QStringLiteral("NOME")).asString().left(30));
    Edit5->setText(
        formataMascara(QStringLiteral("0.00"), kit.fieldByName(QStringLiteral("VALOT")).asFloat()));
    m_codigoConferido = Edit3->text();
}

void TFormBalcao::Edit4Enter() {
    // While the cash is closed, the quantity field cannot be entered.
    if (CaixaAtual == 0)
        Edit1->setFocus();
}

void TFormBalcao::Edit8Exit() {
    if (Edit8->text().trimmed() != QLatin1String("S"))
        Edit8->setText(QStringLiteral("N"));
}

// --- confirming an item -----------------------------------------------------

void TFormBalcao::BitBtn2Click() {
    // A code typed and confirmed at once (Alt+O from the code field) is looked
    // up first: an item is written only for a product or composition found.
    const QString codigo = Edit3->text().trimmed();
    if (!codigo.isEmpty() && codigo != m_codigoConferido) {
        if (!procuraCodigo()) {
            Edit3->setFocus();
            return;
        }
    }

    Table& cab = cabecalhos();
    QString atendente = Edit2->text();
    // The return record shows the attendant's name when the typed code names a vendor, and the
    // typed text otherwise.
    if (const auto codigoAtendente = values::parseInteger(Edit2->text())) {
        const QVariant nome = Tabela->TabVendedor.lookup(QStringLiteral("CODIGO"), *codigoAtendente,
                                                         QStringLiteral("NOME"));
        if (!nome.isNull())
            atendente = nome.toString();
    }

    // Whether an item is going to be written, as the steps below decide it; its
    // values are tested before anything happens, so that a refused value
    // leaves every field, the return flag included, as typed.
    const int linha = [&] {
        const auto numero = values::parseInteger(Edit1->text());
        return numero ? cab.findRow(kMesa, *numero) : -1;
    }();
    const bool comanda = linha >= 0 &&
                         cab.valueAt(linha, QStringLiteral("STATUS")).toLongLong() != 1 &&
                         Edit1->text() != QLatin1String("0");
    const bool gravaItemAgora =
        comanda && !Edit3->text().trimmed().isEmpty() && !Edit1->text().trimmed().isEmpty();
    ItemComanda item;
    if (gravaItemAgora) {
        ItemDigitado digitado;
        digitado.mesa = int(cab.valueAt(linha, kMesa).toLongLong());
        digitado.codigo = Edit3->text();
        digitado.nome = Label9->text();
        digitado.quantidade = Edit4->text();
        digitado.preco = Edit5->text();
        digitado.atendente = Edit2->text();
        digitado.retorno = Edit8->text().trimmed() == QLatin1String("S");
        const ConversaoItem convertido = converteItem(digitado);
        if (!convertido.item) {
            avisa(convertido.mensagem);
            // The conversion names the refused field. Quantity and price map to their own fields,
            // and any other field maps to the attendant.
            QLineEdit* recusado = convertido.campo == CampoItem::Quantidade ? Edit4
                                  : convertido.campo == CampoItem::Preco    ? Edit5
                                                                            : Edit2;
            recusado->setFocus();
            recusado->selectAll();
            return;
        }
        item = *convertido.item;
    }

    // The return is booked before the ticket is tested: also when no item follows.
    if (Edit8->text().trimmed() == QLatin1String("S")) {
        TFormInsHisto retorno;
        retorno.preenche(
            formataData(QDate::currentDate()), Label9->text(), atendente,
            cab.isEmpty() ? QString() : cab.fieldByName(QStringLiteral("CLIENTE")).asString(),
            cab.isEmpty() ? QString() : cab.fieldByName(QStringLiteral("NomeCliente")).asString());
        exibeModal(retorno);
    }

    if (comanda) {
        // The cursor moves to the ticket, because gravaItemNaComanda is given the current header's
        // ID.
        localizaComanda(Edit1->text());
        if (gravaItemAgora) {
            try {
                // False means the ticket is no longer open. The lists are reloaded and the ticket
                // field is cleared.
                if (!gravaItemNaComanda(LOGON->Logon, itens(),
                                        cab.fieldByName(QStringLiteral("ID")).asInteger(), item)) {
                    avisa(comandaNaoMaisAberta(item.mesa));
                    Edit8->setText(QStringLiteral("N")); // the return is booked already
                    recarregaComandas();
                    Edit1->clear();
                    Edit1->setFocus();
                    return;
                }
            } catch (const DatabaseError& erro) {
                avisa(
                    QStringLiteral("Item não gravado: o banco de dados recusou o lançamento.\r\n") +
                    erro.text());
                // The code and values stay as typed so that they can be confirmed again.
                Edit8->setText(QStringLiteral("N")); // the return is booked already
                Edit3->setFocus();
                return;
            }
            mostraTotal();
            Edit3->clear();
            // Ready for the next item, with the quantity back at 1.
            Edit4->setText(QStringLiteral("1"));
            Edit5->clear();
            m_codigoConferido.clear();
        } else if (Edit3->text().isEmpty()) {
            avisa(QStringLiteral("|             Serviço não selecionado           |"));
        }
        // The ticket number is typed again, or picked in the list, for the next item.
        Edit1->clear();
    }
    Edit8->setText(QStringLiteral("N"));
    Edit1->setFocus();
}

// --- the lists ----------------------------------------------------------------

void TFormBalcao::DBGrid1Click() {
    carregaComanda(Legenda::B);
    atualizaHistorico();
}

void TFormBalcao::DBGridDblClick() {
    carregaComanda(Legenda::B);
    atualizaHistorico();
}

// Closes and reopens both tables instead of refreshing them, then shows the first ticket.
void TFormBalcao::AtualizarClick() {
    // What other workstations opened, added or closed since the tables were read.
    itens().close();
    cabecalhos().close();
    itens().open();
    cabecalhos().open();
    cabecalhos().first();
    carregaComanda(Legenda::B);
}

// --- the ribbon -----------------------------------------------------------------

void TFormBalcao::AgendaClick() {
    // The vendor table is read again only when the agenda window was actually opened.
    if (abreJanela(QStringLiteral("TFormAgendaN")))
        abreOuAtualiza(Tabela->TabVendedor);
}

void TFormBalcao::PesquisaProdutoClick() {
    escolheProduto();
    Edit3->setFocus();
}

// Clears the code, shows the product picker and fills the fields from ProdutoEscolhido. When no
// product has that code and the choice starts with "0", the composition named by CodigoEscolhido
// is tried. Nothing found leaves the code field empty.
void TFormBalcao::escolheProduto() {
    Edit3->clear();
    m_codigoConferido.clear();
    {
        TFormLcPro produtos;
        exibeModal(produtos);
    }
    try {
        if (!Tabela->TabProd.isOpen())
            Tabela->TabProd.open();
        if (Tabela->TabProd.locate(QStringLiteral("CODIGO"), ProdutoEscolhido))
            preencheProduto();
        // A composition comes back as "0" and its code.
        else if (ProdutoEscolhido.startsWith(u'0') &&
                 Tabela->TabKitMaster.locate(QStringLiteral("CODIGO"), CodigoEscolhido))
            preencheComposicao();
    } catch (const DatabaseError&) {
        // Nothing chosen: the code field stays empty.
    }
}

// Does nothing when no client was chosen. It writes the new client into the ticket typed in Edit1,
// or into the current header when Edit1 is blank or the number is not found.
void TFormBalcao::TrocarClienteClick() {
    {
        TFormBusca busca;
        exibeModal(busca);
    }
    const QString cliente = CodigoEscolhido.trimmed();
    if (cliente.isEmpty())
        return;
    Table& cab = cabecalhos();
    try {
        if (!Edit1->text().trimmed().isEmpty())
            localizaComanda(Edit1->text());
        if (!cab.isEmpty()) {
            cab.edit();
            cab.fieldByName(QStringLiteral("CLIENTE")).setString(cliente);
            cab.post();
        }
    } catch (const DatabaseError&) {
        // The list goes on showing the client the ticket really has.
        if (cab.isEditing())
            cab.cancel();
    }
    // Clearing the remembered client makes the notes be read again even when the header row did
    // not move.
    m_clienteDasNotas = -1;
    mostraNotasDoCliente();
    atualizaHistorico();
}

// Only a current header with a ticket number other than 0 opens the deletion dialog. The dialog is
// shown the shown total as well. The current ticket is reloaded afterwards in every case.
void TFormBalcao::ExcluirServicoClick() {
    if (!confirmaExclusao())
        return;
    Table& cab = cabecalhos();
    if (!cab.isEmpty() && cab.fieldByName(kMesa).asInteger() != 0) {
        TFormExcCom exclui;
        exclui.Label5->setText(cab.fieldByName(kMesa).asString());
        exclui.Label6->setText(cab.fieldByName(QStringLiteral("VENDEDOR")).asString());
        exclui.Label7->setText(cab.fieldByName(QStringLiteral("NomeCliente")).asString());
        exclui.Label8->setText(Label5->text());
        exibeModal(exclui);
    }
    carregaComanda(Legenda::A);
    Edit1->setFocus();
}

void TFormBalcao::TrocarAtendenteClick() {
    {
        TFormBuscaVend vendedores;
        exibeModal(vendedores);
    }
    // An empty choice leaves Edit2 empty, and Edit2Exit turns it into 1 when focus leaves.
    Edit2->setText(CodigoEscolhido);
    Edit2->setFocus();
}

void TFormBalcao::ExcluirLancamentoClick() {
    if (confirmaExclusao()) {
        Table& item = itens();
        // Removes the current row of the filtered items, that is, an item of the current ticket,
        // and only when it has a code.
        if (!item.isEmpty() && !item.fieldByName(QStringLiteral("CODIGO")).asString().isEmpty())
            item.remove();
    }
    // The attendant field goes back to the ticket's vendor.
    Edit2->setText(cabecalhos().isEmpty()
                       ? QString()
                       : cabecalhos().fieldByName(QStringLiteral("VENDEDOR")).asString());
    carregaComanda(Legenda::A);
    Edit1->setFocus();
}

void TFormBalcao::PesquisaComposicaoClick() {
    {
        TFormLcKit composicoes;
        exibeModal(composicoes);
    }
    m_codigoConferido.clear();
    try {
        // Fills the fields from whatever row the composition picker left TabKitMaster on.
        if (!Tabela->TabKitMaster.isEmpty())
            preencheComposicao();
    } catch (const DatabaseError&) {
        // Nothing chosen.
    }
    Edit3->setFocus();
}

void TFormBalcao::ClientePeriodoClick() {
    abreJanela(QStringLiteral("TFormFicCli"));
}

void TFormBalcao::AbrirFecharCaixaClick() {
    // The cash dialog is shown only behind the guard. The tickets and the cash are read again
    // either way.
    if (passaGuarda(Guarda::PromptBit, 1)) {
        TFormAbrFec caixa;
        exibeModal(caixa);
    }
    recarregaComandas();
    leCaixa();
}

// Reads the shared tables again and shows the first ticket. Orphan rows are deleted here only from
// CABMESA.
void TFormBalcao::recarregaComandas() {
    abreOuAtualiza(Tabela->TabVendedor);
    abreOuAtualiza(Tabela->TabEmpresa);
    abreOuAtualiza(Tabela->TabKitMaster);
    abreOuAtualiza(Tabela->TabKitProd);
    Query apaga(LOGON->Logon);
    apaga.setSql(QStringLiteral("DELETE FROM CABMESA WHERE MESA = 0 OR MESA IS NULL"));
    apaga.execute();
    abreOuAtualiza(itens());
    abreOuAtualiza(cabecalhos());
    cabecalhos().first();
    carregaComanda(Legenda::A);
}

void TFormBalcao::ImprimirCaixaClick() {
    // The main window's "Imprimir Mov Caixa" and "Encerramento do dia" open the
    // same report behind the same guard.
    if (passaGuarda(Guarda::BitProprioOuPrompt, 2))
        abreJanela(QStringLiteral("TFormFecha"));
}

void TFormBalcao::ReimprimirCupomClick() {
    abreJanela(QStringLiteral("TFormReCupom"));
}

void TFormBalcao::ConfiguracaoCupomClick() {
    {
        TFormSetCom configuracao;
        exibeModal(configuracao);
    }
    instalaTeclas();
}

void TFormBalcao::SairClick() {
    // Goes through done, which closes the tables.
    reject();
}

// --- the closing ------------------------------------------------------------------

void TFormBalcao::BitBtn1Click() {
    // Also stops the operator type that FormCreate disabled the button for.
    if (!BitBtn1->isEnabled())
        return;
    Table& cab = cabecalhos();
    const auto leAtual = [&cab] {
        return cab.isEmpty() ? QString() : cab.fieldByName(kMesa).asString();
    };

    Edit1->setText(leAtual());
    // The filter is dropped before the reload, so the refresh reads every ticket's items.
    itens().setFiltered(false);
    abreOuAtualiza(itens());
    abreOuAtualiza(cab);
    localizaComanda(Edit1->text());
    filtraItens(Edit1->text());
    mostraTotal();

    {
        TFormRecDin recebimentos;
        exibeModal(recebimentos);
    }
    Edit1->setText(leAtual());
    // CodigoEscolhido carries the ticket number past this point.
    CodigoEscolhido = Edit1->text();

    if (!localizaComanda(Edit1->text())) {
        avisa(QStringLiteral("   Serviço não Localizado....    "));
    } else if (Edit1->text() == QLatin1String("0")) {
        avisa(QStringLiteral("   Fechar Primeiro a Serviço....    "));
    } else {
        filtraItens(Edit1->text());
        {
            TFormFecCom fechamento;
            fechamento.Edit2->setText(cab.fieldByName(QStringLiteral("CLIENTE")).asString());
            // Label24 shows the ticket number followed by the text of Label13.
            fechamento.Label24->setText(Edit1->text() + QStringLiteral(" - ") + Label13->text());
            exibeModal(fechamento);
        }
        // The sale may have gone into a cash another workstation opened meanwhile.
        leCaixa();
        abreOuAtualiza(cab);
        abreOuAtualiza(itens());
        carregaComanda(Legenda::A);
        Edit1->clear();
    }

    // The closing wrote the sale and deleted the ticket: everything is read again.
    itens().setFiltered(false);
    abreOuAtualiza(Tabela->TabVendedor);
    abreOuAtualiza(Tabela->TabEmpresa);
    abreOuAtualiza(Tabela->TabKitMaster);
    abreOuAtualiza(Tabela->TabKitProd);
    abreOuAtualiza(itens());
    abreOuAtualiza(cab);
    carregaComanda(Legenda::A);
    Edit1->clear();
    Edit1->setFocus();
}

// --- keys and focus -------------------------------------------------------------

bool TFormBalcao::eventFilter(QObject* objeto, QEvent* evento) {
    if (m_fechada)
        return QDialog::eventFilter(objeto, evento);
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        // Only a move between controls of this window counts, not the window
        // losing the focus to a message or a picker and getting it back.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        const bool entra = tipo == QEvent::FocusIn;
        const bool primeiro = entra && m_primeiroFoco;
        if (entra)
            m_primeiroFoco = false;
        if (!primeiro && !movesBetweenControls(motivo))
            return QDialog::eventFilter(objeto, evento);
        // An error raised by a handler is shown by withErrorBox and does not escape the event
        // filter.
        withErrorBox([&] {
            if (objeto == Edit1)
                entra ? Edit1Enter() : Edit1Exit();
            else if (objeto == Edit2 && !entra)
                Edit2Exit();
            else if (objeto == Edit3)
                entra ? Edit3Enter() : Edit3Exit();
            else if (objeto == Edit4 && entra)
                Edit4Enter();
            else if (objeto == Edit8 && !entra)
                Edit8Exit();
        });
    }
    return QDialog::eventFilter(objeto, evento);
}
