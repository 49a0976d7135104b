/*
 * Builds the main window and routes every ribbon click to a guarded window opening. Each ribbon
 * button comes from the static table in botoesDaFaixa, and a button whose window class has no
 * opener in the shared map of aberturas is disabled when the ribbon is built. A click runs
 * clicaBotao: passaGuarda decides first, then the member action or abreJanela runs, all inside
 * protegido, so database and standard exceptions end in an error box. The constructor runs
 * montaTela and then FormCreate (schema update, picture, settings, login), and the first showEvent
 * runs FormShow once. abreJanela reinstalls the F2/F3 hook after each window returns.
 */
#include "main/UnitPrincipal.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/AtualizaEsquema.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitCalender.h"
#include "main/Configuracoes.h"
#include "main/UnSenha.h"
#include "main/UnitRede.h"
#include "main/UnitSetupImp.h"
#include "platform/db/DatabaseError.h"
#include "platform/system/Calculator.h"
#include "platform/system/DataFolder.h"
#include "platform/system/ProgramEnd.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/KeyboardStatePanel.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/Ribbon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <map>

namespace {

using P = Pictogram;
using S = PictogramBadge;
using G = Guarda;
using F = TFormPrincipal;

// The accent shared by the ribbon and the window background; montaTela inserts it into the
// stylesheet through name(), its hex form.
const QColor kRoxo(128, 57, 123);

// The picture of each button, by its caption (captions repeat across tabs for
// the same function, and then so does the picture).
struct Figura {
    // Must match a ribbon caption character for character, because figuraDo compares with QString
    // equality, which is case-sensitive and counts every space.
    const char* legenda;
    // The base picture of the button.
    Pictogram desenho;
    // A small mark drawn over the base picture; None leaves it plain.
    PictogramBadge sinal;
};

// Captions that differ only in case or spacing need entries of their own: "Cadastro Produtos" and
// "Cadastro produtos" are both listed, and " Backup Restore" keeps its leading space.
const Figura kFiguras[] = {
    {"Serviços Vendas", P::Scissors, S::None},
    {"Agenda de Serviços", P::Calendar, S::None},
    {"Abrir / Fechar mov. Caixa", P::CashRegister, S::None},
    {"Cadastro Produtos", P::Box, S::None},
    {"Cadastro produtos", P::Box, S::None},
    {"Cadastro Clientes", P::Person, S::None},
    {"Imprimir Mov Caixa", P::Printer, S::Money},
    {"Movimenta Estoque (Ent/Sai)", P::Exchange, S::None},
    {"Controle de Despesas", P::Wallet, S::None},
    {"Alterar Lançamento", P::Pencil, S::None},
    {"Encerramento do dia", P::Receipt, S::Moon},
    {"Faturamento por Período", P::BarChart, S::None},
    {"Saida por cliente", P::Document, S::Person},
    {"Venda do Dia", P::Receipt, S::Clock},
    {"Comissão por Serviços", P::Percent, S::None},
    {"Relatório Despesas", P::Document, S::Money},
    {"Tabela de Vendas", P::PriceTag, S::None},
    {"Aniversariante do dia", P::Cake, S::None},
    {"Clientes Sumidos", P::Person, S::Question},
    {"Programar retorno Cliente", P::Bell, S::None},
    {"Listagem Clientes", P::People, S::None},
    {"Rel. saida p/Fornecedor", P::Truck, S::ArrowOut},
    {"Mala Direta (Etiquetas)", P::Envelope, S::None},
    {"Gerar endereço e-mails", P::At, S::None},
    {"Etiqueta Cod Barra", P::Barcode, S::None},
    {"Cadastro de Profissionais", P::IdCard, S::None},
    {"Controle de vales", P::Banknote, S::None},
    {"Ficha de movimento", P::Document, S::Clock},
    {"Cadastro da empresa", P::Building, S::None},
    {"Cadastro Fornecedor", P::Truck, S::None},
    {"Grupo  Categorias", P::Folders, S::None},
    {"Forma de Pagamento", P::CreditCard, S::None},
    {"Composição de Serviços", P::Layers, S::None},
    {"Manutenção de Senhas", P::Key, S::None},
    {"Imprimir Estoque", P::Printer, S::None},
    {"Mov Estoque (Ent/Sai)", P::Exchange, S::None},
    {"Ficha de Movimento", P::Document, S::Clock},
    {"Listagem dos Produtos", P::List, S::None},
    {"Relatorio de Entrada", P::Box, S::ArrowIn},
    {"Relatorio de Saida", P::Box, S::ArrowOut},
    {"Cadastro Titulos", P::Document, S::Plus},
    {"Titulos Baixados", P::Document, S::Check},
    {"Titulos por Periodo", P::Calendar, S::Money},
    {"Titulos Emitidos", P::Document, S::ArrowOut},
    {"Titulos p/fornecedor", P::Truck, S::Money},
    {"Controle C. Receber", P::Coins, S::None},
    {"Listagem Debitos Clientes", P::List, S::Money},
    {"Listagem C/C Clientes", P::List, S::Person},
    {"Listagem por tipo pagamento", P::CreditCard, S::Check},
    {"Configura Rede (IP Servidor)", P::Network, S::None},
    {"Altera Imagem Central do Sistema", P::Picture, S::None},
    {"Inicializar Arquivos", P::Database, S::Cross},
    {"Cancelar Vendas", P::Receipt, S::Cross},
    {" Backup Restore", P::Database, S::None},
    {"Sair do Sistema", P::Exit, S::None},
    {"Sair Sistema", P::Exit, S::None},
};

// A linear search in table order, where the first match wins. A caption with no entry, such as a
// drop-down item, falls back to a plain Document picture with no mark.
QIcon figuraDo(const QString& legenda) {
    for (const Figura& f : kFiguras)
        if (legenda == QString::fromUtf8(f.legenda))
            return pictogram(f.desenho, f.sinal);
    return pictogram(P::Document);
}

// Creates the window, shows it modally and destroys it when it closes.
template <class Janela> void abre() {
    // A stack object, so the window is destroyed as soon as exibeModal returns.
    Janela janela;
    exibeModal(janela);
}

// The windows the ribbon opens, by class name: a window joins this list, as
// {"TFormCliente", abre<TFormCliente>}, when it becomes part of the program;
// until then its buttons stay disabled.
std::map<QString, std::function<void()>>& aberturas() {
    // A function-local static is built on first call, so the map exists whenever defineAbertura,
    // temAbertura or abreJanela runs, whatever the order of static initialization.
    static std::map<QString, std::function<void()>> mapa{};
    return mapa;
}

// What a ribbon button runs may fail in the database; the error is shown and
// the main window goes on, as everywhere else in the program.
template <class Acao> void protegido(Acao&& acao) {
    // Any exception type other than these two propagates to the caller.
    try {
        acao();
    } catch (const DatabaseError& erro) {
        // DatabaseError is caught first and shown with its own text.
        showErrorBox(erro.text());
    } catch (const std::exception& erro) {
        // what() is decoded as local 8-bit text before it is shown.
        showErrorBox(QString::fromLocal8Bit(erro.what()));
    }
}

// The result is a null pixmap when the image can't be read, and AlteraImagemClick relies on that
// check.
QPixmap carregaImagem(const QString& caminho) {
    return QPixmap::fromImage(leImagem(caminho));
}

} // namespace

// Built once on first call. The click lambdas in montaFaixa keep references to its elements, and
// those stay valid for the whole run. The bit values match the mask boxes of TFormManSen: bit 4,
// for example, is its third box, "Acessar Cadastro de Produtos".
const QList<TFormPrincipal::BotaoFaixa>& TFormPrincipal::botoesDaFaixa() {
    // tab, group, drop-down, caption, window, guard, bit, action, separator in front.
    // Each door keeps its own guard: one that always asks for a supervisor is
    // how a salon makes sure one is present. The products register's second
    // door, which had none, stands behind the first one's guard, so the right
    // cannot be walked around. docs/MAIN-WINDOW.md lists the doors.
    // clang-format off
    static const QList<BotaoFaixa> botoes{
        {"Principal", "Vendas", "", "Serviços Vendas", "TFormBalcao", G::Nenhuma, 0, nullptr, false},
        {"Principal", "Vendas", "", "Agenda de Serviços", "TFormAgendaN", G::Nenhuma, 0, nullptr, false},
        {"Principal", "Vendas", "", "Abrir / Fechar mov. Caixa", "TFormAbrFec", G::PromptBit, 1, nullptr, false},
        {"Principal", "Vendas", "", "Cadastro Produtos", "TFormProd", G::BitProprioOuPrompt, 4, nullptr, false},
        {"Principal", "Vendas", "", "Cadastro Clientes", "TFormCliente", G::Nenhuma, 0, nullptr, false},
        {"Principal", "Vendas", "", "Imprimir Mov Caixa", "TFormFecha", G::BitProprioOuPrompt, 2, nullptr, false},
        {"Principal", "Vendas", "", "Movimenta Estoque (Ent/Sai)", "TFormMovEst", G::PromptBit, 32, nullptr, false},
        {"Principal", "Vendas", "", "Controle de Despesas", "TFormDesp", G::SoMaster, 0, &F::ControleDespesasClick, false},
        {"Principal", "Vendas", "", "Alterar Lançamento", "TFormAltLan", G::PromptBit, 1, nullptr, false},
        {"Principal", "Sair", "", "Sair do Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"Relatórios 1", "Relatorios", "", "Encerramento do dia", "TFormFecha", G::PromptBit, 1, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Faturamento por Período", "TFormFecMes", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Saida por cliente", "TFormFicCli", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Venda do Dia", "TFormVenDia", G::PromptBit, 2, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Comissão por Serviços", "TFormComissao", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Relatório Despesas", "TFormRelDesp", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Tabela de Vendas", "TFormVenda", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Aniversariante do dia", "TFormAniv", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "", "Clientes Sumidos", "TFormRetornam", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "Programar retorno Cliente", "Visualizar Arquivo", "TFormVisHisto", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "Programar retorno Cliente", "Gerar Etiquetas", "TFormHistEtiq", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Relatorios", "Programar retorno Cliente", "Gerar Emails", "TFormHistemail", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 1", "Sair", "", "Sair do Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"Relatórios 2", "Relatórios", "", "Listagem Clientes", "TFormRelCli", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 2", "Relatórios", "", "Rel. saida p/Fornecedor", "TFormRelFor", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 2", "Relatórios", "", "Mala Direta (Etiquetas)", "TFormMalaDir", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 2", "Relatórios", "", "Gerar endereço e-mails", "TFormEmails", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 2", "Relatórios", "", "Etiqueta Cod Barra", "TFormEtiqueta", G::Nenhuma, 0, nullptr, false},
        {"Relatórios 2", "", "", "Sair Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"Funcionarios", "Controle Funcionarios", "", "Cadastro de Profissionais", "TFormVendedor", G::PromptMaster, 0, nullptr, false},
        {"Funcionarios", "Controle Funcionarios", "", "Controle de vales", "TFormDebCreFunc", G::Nenhuma, 0, nullptr, false},
        {"Funcionarios", "Controle Funcionarios", "", "Ficha de movimento", "TFormValeFic", G::Nenhuma, 0, nullptr, false},
        {"Funcionarios", "Sair", "", "Sair Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"Cadastros", "Cadastros", "", "Cadastro da empresa", "TFormEmpresa", G::Nenhuma, 0, nullptr, false},
        {"Cadastros", "Cadastros", "", "Cadastro produtos", "TFormProd", G::BitProprioOuPrompt, 4, nullptr, false},
        {"Cadastros", "Cadastros", "", "Cadastro Clientes", "TFormCliente", G::Nenhuma, 0, nullptr, false},
        {"Cadastros", "Cadastros", "", "Cadastro Fornecedor", "TFormForne", G::SoMaster, 0, nullptr, false},
        {"Cadastros", "Cadastros", "", "Grupo  Categorias", "TFormTipos", G::SoMaster, 0, nullptr, false},
        {"Cadastros", "Cadastros", "", "Forma de Pagamento", "TFormFPaga", G::Nenhuma, 0, nullptr, false},
        {"Cadastros", "Cadastros", "", "Composição de Serviços", "TFormKit", G::Nenhuma, 0, nullptr, false},
        {"Cadastros", "Cadastros", "", "Manutenção de Senhas", "TFormManSen", G::PromptMaster, 0, nullptr, false},
        {"Cadastros", "Sair", "", "Sair Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"Estoque", "Estoque", "", "Imprimir Estoque", "TFormImpRap", G::PromptBit, 32, nullptr, false},
        {"Estoque", "Estoque", "", "Mov Estoque (Ent/Sai)", "TFormMovEst", G::PromptBitMantemChave, 32, nullptr, false},
        {"Estoque", "Estoque", "", "Ficha de Movimento", "TFormFicMov2", G::PromptBit, 32, nullptr, false},
        {"Estoque", "Estoque", "", "Listagem dos Produtos", "TFormListGeral", G::Nenhuma, 0, nullptr, false},
        {"Estoque", "Estoque", "", "Relatorio de Entrada", "TFormEntrada", G::PromptBitMantemChave, 32, nullptr, false},
        {"Estoque", "Estoque", "", "Relatorio de Saida", "TFormRelSai", G::PromptBit, 32, nullptr, false},
        {"Estoque", "Sair", "", "Sair Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"C. Pagar", "Contas a Pagar", "", "Cadastro Titulos", "TFormCadDupX", G::PromptBit, 16, nullptr, false},
        {"C. Pagar", "Contas a Pagar", "", "Ficha de movimento", "TFormFicMovX", G::Nenhuma, 0, nullptr, false},
        {"C. Pagar", "Contas a Pagar", "", "Titulos Baixados", "TFormRelBaixaX", G::Nenhuma, 0, nullptr, false},
        {"C. Pagar", "Contas a Pagar", "", "Titulos por Periodo", "TFormRelPeriodoX", G::Nenhuma, 0, nullptr, false},
        {"C. Pagar", "Contas a Pagar", "", "Titulos Emitidos", "TFormRelEmiX", G::Nenhuma, 0, nullptr, false},
        {"C. Pagar", "Contas a Pagar", "", "Titulos p/fornecedor", "TFormRelPorCliX", G::Nenhuma, 0, nullptr, false},
        {"C. Pagar", "Sair", "", "Sair Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"C. Receber", "Contas a Receber", "", "Controle C. Receber", "TFormCadDup", G::PromptBit, 8, nullptr, false},
        {"C. Receber", "Contas a Receber", "", "Listagem Debitos Clientes", "TFormRelBaixa", G::PromptMaster, 0, nullptr, false},
        {"C. Receber", "Contas a Receber", "", "Listagem C/C Clientes", "TFormRelEmi", G::PromptMaster, 0, nullptr, false},
        {"C. Receber", "Contas a Receber", "", "Listagem por tipo pagamento", "TFormRelPag", G::Nenhuma, 0, nullptr, false},
        {"C. Receber", "Sair", "", "Sair Sistema", "", G::Nenhuma, 0, &F::SairClick, false},

        {"Configuração", "Configurações", "", "Configura Rede (IP Servidor)", "TFormSetupRede", G::Nenhuma, 0, nullptr, false},
        {"Configuração", "Configurações", "", "Altera Imagem Central do Sistema", "", G::Nenhuma, 0, &F::AlteraImagemClick, false},
        {"Configuração", "Configurações", "", "Inicializar Arquivos", "TFormLimpa", G::PromptMaster, 0, nullptr, false},
        {"Configuração", "Configurações", "", "Cancelar Vendas", "TFormCancel", G::PromptMaster, 0, nullptr, false},
        {"Configuração", "Configurações", "", " Backup Restore", "", G::Nenhuma, 0, &F::BackupRestoreClick, true},
        {"Configuração", "Sair", "", "Sair do Sistema", "", G::Nenhuma, 0, &F::SairClick, false},
    };
    // clang-format on
    return botoes;
}

// A non-empty function replaces any earlier opener for the class. An empty one erases the entry,
// so temAbertura turns false again.
void TFormPrincipal::defineAbertura(const QString& janela, std::function<void()> abre) {
    if (abre)
        aberturas()[janela] = std::move(abre);
    else
        aberturas().erase(janela);
}

bool TFormPrincipal::temAbertura(const QString& janela) {
    return aberturas().count(janela) > 0;
}

// montaTela must come first, because FormCreate selects a ribbon tab and sets the central picture,
// which montaTela creates.
TFormPrincipal::TFormPrincipal(QWidget* parent) : QMainWindow(parent) {
    montaTela();
    FormCreate();
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::montaTela() {
    // Set to maximized and then resized: the 1280x760 size applies once the window is restored
    // from maximized.
    setWindowTitle(QStringLiteral("Velune Salão de Beleza 25"));
    setWindowState(Qt::WindowMaximized);
    resize(1280, 760);
    // Required for the stylesheet, whose #FormPrincipal selectors match only this object name.
    setObjectName(QStringLiteral("FormPrincipal"));
    setStyleSheet(QStringLiteral("#FormPrincipal { background: %1; }"
                                 "#FormPrincipal QStatusBar { background: #f3f3f3;"
                                 " border-top: 1px solid #d5d5d5; color: #262626; }"
                                 "#FormPrincipal QStatusBar::item { border: none; }")
                      .arg(kRoxo.name()));

    m_faixa = new Ribbon(this);
    m_faixa->setAccentColor(kRoxo);
    // Set as the menu widget, so the ribbon sits above the central picture.
    setMenuWidget(m_faixa);
    montaFaixa();

    // mostraImagem later casts the central widget back to PictureView, so it has to stay this
    // type.
    auto* centro = new PictureView(this);
    centro->setObjectName(QStringLiteral("ImagemCentral"));
    centro->setStretchSmall(false);
    setCentralWidget(centro);

    m_teclado = new KeyboardStatePanel(this);
    m_teclado->setMinimumWidth(160);
    m_status = new QLabel(this);
    m_status->setMinimumWidth(250);
    m_status->setContentsMargins(8, 0, 8, 0);
    statusBar()->addWidget(m_teclado);
    auto* divisa = new QFrame(this);
    divisa->setFrameShape(QFrame::VLine);
    divisa->setStyleSheet(QStringLiteral("color: #c8c8c8;"));
    statusBar()->addWidget(divisa);
    // The stretch of 1 gives the status label all the width the keyboard panel and the divider
    // leave.
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(false);
}

// Runs only once, from the constructor, so each button's enabled state reflects the openers
// registered before the window was built. An opener defined later doesn't enable its button.
void TFormPrincipal::montaFaixa() {
    for (const BotaoFaixa& b : botoesDaFaixa()) {
        const QString aba = QString::fromUtf8(b.aba);
        const QString grupo = QString::fromUtf8(b.grupo);
        const QString legenda = QString::fromUtf8(b.legenda);
        const QString menu = QString::fromUtf8(b.menu);
        // A button without a window class acts through its member function and is always enabled.
        // Any other button is enabled only when its class has an opener.
        const bool pronto = b.janela[0] == '\0' || temAbertura(QString::fromUtf8(b.janela));
        if (b.separadorAntes)
            m_faixa->addSeparator(aba, grupo);
        if (!menu.isEmpty()) {
            // addMenu is called once for each entry of a drop-down. The three "Programar retorno
            // Cliente" entries therefore share one menu, whose picture comes from the menu
            // caption.
            QMenu* lista = m_faixa->addMenu(aba, grupo, menu, figuraDo(menu));
            QAction* item = lista->addAction(legenda);
            item->setEnabled(pronto);
            // Capturing b by reference is valid because b refers into the static table, not into a
            // copy.
            connect(item, &QAction::triggered, this, [this, &b] { clicaBotao(b); });
            // The drop-down is available while one of its entries is.
            const QList<QAction*> itens = lista->actions();
            // This is recomputed after each entry is added, so the final state covers all entries
            // of the menu.
            m_faixa->button(menu, aba)->setEnabled(
                std::any_of(itens.begin(), itens.end(), [](QAction* a) { return a->isEnabled(); }));
            continue;
        }
        // A large button, with its picture looked up by its own caption.
        QToolButton* botao = m_faixa->addButton(aba, grupo, legenda, figuraDo(legenda));
        botao->setEnabled(pronto);
        connect(botao, &QToolButton::clicked, this, [this, &b] { clicaBotao(b); });
    }
}

QToolButton* TFormPrincipal::botao(const QString& legenda, const QString& aba) const {
    return m_faixa->button(legenda, aba);
}

// When the guard refuses, nothing runs. The bit goes to the guard exactly as the table gives it,
// and it is 0 for buttons that need no right.
void TFormPrincipal::clicaBotao(const BotaoFaixa& botao) {
    // The guard sits inside protegido too, so a database failure while checking rights shows as an
    // error box and not as an escaped exception.
    protegido([&] {
        if (!passaGuarda(botao.guarda, botao.bit))
            return;
        if (botao.acao)
            (this->*botao.acao)();
        else
            abreJanela(QString::fromUtf8(botao.janela));
    });
}

// A class with no opener is silently ignored. This is the path for the handlers bound to no
// control, whose windows may not be registered.
void TFormPrincipal::abreJanela(const QString& janela) {
    const auto abertura = aberturas().find(janela);
    if (abertura == aberturas().end())
        return;
    // A copy: the opener may be replaced while its window is open.
    const std::function<void()> abre = abertura->second;
    // The opener runs modally and returns when its window closes.
    abre();
    // Runs after every opening, so F2 and F3 go back to the main window even if the opened window
    // took them over.
    instalaTeclas();
}

// Registers the hook under this window's name and forwards each key event to HandleAppMessage.
void TFormPrincipal::instalaTeclas() {
    KeyHook::install(QStringLiteral("TFormPrincipal"),
                     [this](const QKeyEvent& tecla) { HandleAppMessage(tecla); });
}

void TFormPrincipal::mostraImagem(const QPixmap& imagem) {
    // Kept as a copy, so imagemCentral returns what is on screen.
    m_imagem = imagem;
    // The static_cast depends on montaTela having set a PictureView as the central widget.
    static_cast<PictureView*>(centralWidget())->setPixmap(imagem);
}

void TFormPrincipal::FormCreate() {
    // Guards against an empty ribbon and a hidden first tab before selecting it.
    if (m_faixa->tabCount() > 0 && m_faixa->isTabVisible(0))
        m_faixa->setCurrentTab(0);

    // An unreachable main database shows here first; the rest of the creation
    // (settings, login) is then skipped and the program ends without an operator.
    QString erro;
    if (!AtualizaEsquema(LOGON->Logon, &erro)) {
        showErrorBox(erro);
        return;
    }

    QApplication::setApplicationName(QStringLiteral("Velune Salão de Beleza"));

    // The picture path stored by an earlier AlteraImagemClick, read through caminhoImagemCentral.
    mostraImagem(carregaImagem(caminhoImagemCentral()));

    leConfiguracaoSerial();
    leConfiguracaoImpressora();

    {
        // The inner scope destroys the login dialog before the key hook is installed.
        TFormProtecao login;
        exibeModal(login);
        // Operator name and type are global: FormShow, textoDaBarraDeStatus and the guards read
        // them afterwards.
        NomeOperador = login.NomeLogin;
        TipoOperador = login.TipoLogin;
    }

    instalaTeclas();

    // This is an exact empty check. A name of only spaces passes here and is caught by the trimmed
    // check in FormShow.
    if (NomeOperador.isEmpty())
        encerraPrograma();

    FiguraAjuda = DataFolder::inSalao(QStringLiteral("bares.jpg"));
    EmpresaSuporte = QStringLiteral("Duromek Informatica");
}

void TFormPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // showEvent fires again when the window is shown after being hidden, and the flag limits
    // FormShow to the first time.
    if (m_mostrada)
        return;
    m_mostrada = true;
    FormShow();
}

void TFormPrincipal::FormShow() {
    // With no operator the window closes at once. encerraPrograma runs before close(), so
    // closeEvent skips the backup reminder.
    if (NomeOperador.trimmed().isEmpty()) {
        encerraPrograma();
        close();
        return;
    }
    // Built only after the login, since it contains the operator's name.
    m_status->setText(textoDaBarraDeStatus());

    // Counter-only operators never reach the ribbon: the counter is their program.
    if (TipoOperador == QLatin1String("G") || TipoOperador == QLatin1String("C")) {
        // The counter opens modally from inside FormShow, and the program is marked as ending only
        // after it returns.
        abreJanela(QStringLiteral("TFormBalcao"));
        encerraPrograma();
    }
}

// Example: with NomeEmpresa "X" and operator "ANA" this gives "|   X   |   Operador: ANA   |".
QString TFormPrincipal::textoDaBarraDeStatus() const {
    return QStringLiteral("| ") + QStringLiteral("  ") + NomeEmpresa + QStringLiteral("  ") +
           QStringLiteral(" | ") + QStringLiteral("  Operador: ") + NomeOperador +
           QStringLiteral("  ") + QStringLiteral(" |");
}

void TFormPrincipal::HandleAppMessage(const QKeyEvent& tecla) {
    // Key releases are ignored, and so is every key other than F2 and F3.
    if (tecla.type() != QEvent::KeyPress)
        return;
    if (tecla.key() == Qt::Key_F2)
        startCalculator(); // no calculator on the machine: nothing happens
    else if (tecla.key() == Qt::Key_F3)
        abreCalendario();
}

void TFormPrincipal::closeEvent(QCloseEvent* evento) {
    // A program already ending (no operator, a counter-only operator) leaves
    // without the reminder.
    if (!programaEncerrado()) {
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("Faça backup do sistema regularmente\r\n"
                                "Utilize o aplicativo instalado junto com o programa"),
                 QStringLiteral("1"));
        encerraPrograma();
    }
    // The close is never refused, whether the reminder was shown or not.
    evento->accept();
}

void TFormPrincipal::SairClick() {
    close();
}

void TFormPrincipal::ControleDespesasClick() {
    // Opened only to read the cash-register state, and closed again before any window opens.
    auto& caixa = Tabela->TabContCaixa;
    caixa.open();
    // A nonzero CAIXA means the register is open. With 0 the expense window stays closed and the
    // message asks for the register to be opened first.
    const bool aberto = caixa.fieldByName(QStringLiteral("CAIXA")).asInteger() != 0;
    caixa.close();
    if (aberto)
        abreJanela(QStringLiteral("TFormDesp"));
    else
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("|         Caixa Fechado, Abrir primeiro o caixa      |"),
                 QStringLiteral("1"));
}

void TFormPrincipal::AlteraImagemClick() {
    QFileDialog dialogo(this, QStringLiteral("Abrir Imagem"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters({QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.gif *.ico)"),
                            QStringLiteral("Todos os arquivos (*)")});
    // Covers both a cancelled dialog and one accepted with no file.
    if (exibeModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString caminho = dialogo.selectedFiles().constFirst();
    // Loaded before anything changes, so a file that can't be read leaves both the screen and the
    // saved path as they were.
    const QPixmap imagem = carregaImagem(caminho);
    if (imagem.isNull()) {
        // The picture of the next start is only changed for one that opens.
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("Não foi possível abrir a imagem\r\n") + caminho,
                 QStringLiteral("1"));
        return;
    }
    // The picture is shown before the path is saved. When saving fails, it still stays on screen
    // for this session, and the error names the settings file.
    mostraImagem(imagem);
    if (!gravaImagemCentral(caminho))
        showErrorBox(QStringLiteral("Não foi possível gravar templogo.ini"));
}

void TFormPrincipal::BackupRestoreClick() {
    // Only a reminder: no backup or restore runs from here.
    Mensagem(QStringLiteral("ATENÇÃO"),
             QStringLiteral("Utilize o Aplicativo instalado\r\njunto com o programa\r\n"
                            "para fazer o Backup e restauração\r\nda base de dados"),
             QStringLiteral("1"));
}

void TFormPrincipal::NovoLoginClick() {
    // This login's result isn't stored in NomeOperador or TipoOperador. Only its type is checked,
    // and any type other than "S" is refused.
    TFormProtecao login;
    exibeModal(login);
    if (login.TipoLogin != QLatin1String("S"))
        recusaAcesso();
}

void TFormPrincipal::ConfiguraImpressoraClick() {
    // Opens without a guard and without protegido.
    abre<TFormSetupImp>();
}

void TFormPrincipal::EtiquetasSimplesClick() {
    abreJanela(QStringLiteral("TFormEtiqsimples"));
}

void TFormPrincipal::RedeClick() {
    // Calls passaGuarda with the master guard alone, passing no bit.
    if (passaGuarda(Guarda::PromptMaster))
        abre<TFormRede>();
}

void TFormPrincipal::ComissaoClick() {
    abreAposMaster(QStringLiteral("TFormComissao"));
}

void TFormPrincipal::CouverClick() {
    abreAposMaster(QStringLiteral("TFormCouver"));
}

// Runs without a guard. As with every abreJanela call, nothing happens when the class has no
// opener.
void TFormPrincipal::ContCheClick() {
    abreJanela(QStringLiteral("TFormContChe"));
}

void TFormPrincipal::RelPeriodoClick() {
    abreAposMaster(QStringLiteral("TFormRelPeriodo"));
}

void TFormPrincipal::RelPorCliClick() {
    abreAposMaster(QStringLiteral("TFormRelPorCli"));
}

void TFormPrincipal::ApuraClick() {
    abreAposMaster(QStringLiteral("TFormApura"));
}

void TFormPrincipal::TipBaixaClick() {
    abreAposMaster(QStringLiteral("TFormTipBaixa"));
}

void TFormPrincipal::FicMovRecClick() {
    abreAposMaster(QStringLiteral("TFormFicMovRec"));
}

// Wraps both the master prompt and the opening in protegido, as clicaBotao does for ribbon
// buttons.
void TFormPrincipal::abreAposMaster(const QString& janela) {
    protegido([&] {
        if (passaGuarda(Guarda::PromptMaster))
            abreJanela(janela);
    });
}

// Runs without a guard, straight through abreJanela.
void TFormPrincipal::AtualizaPrecosClick() {
    abreJanela(QStringLiteral("TFormAtuPreco"));
}

// Behind the master prompt, like the other handlers bound to no control.
void TFormPrincipal::EstoqueMinimoClick() {
    abreAposMaster(QStringLiteral("TFormEstMin"));
}
