/*
 * Shows one day's agenda as a grid: a header row of professionals and a column of slot times cut
 * from the configured hours. Each cell shows the client booked there. Selecting a body cell fills
 * the side panel with that slot and its booking, if any. The panel's title (kNovo or kVer) and
 * m_idMostrado carry forward what Confirm and Delete act on. Changing the day, saving the
 * configuration or deleting rebuilds the whole grid, and a confirmation refills only the names.
 * Database errors surface through withErrorBox, except for the first load, which keeps the window
 * from opening.
 */
#include "agenda/UnitAgendaN.h"

#include "agenda/GradeAgenda.h"
#include "agenda/UnitAgeImp.h"
#include "core/Datas.h"
#include "core/Globais.h"
#include "core/LinhasRelatorio.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace {

// The width of the time column, the width of each professional's column, and the height of every
// row, in pixels.
constexpr int kLarguraHora = 64;
constexpr int kLarguraAtendente = 90;
constexpr int kAlturaLinha = 24;
// What a cell shows of a name: the grid's columns are narrow.
constexpr int kNomeNaGrade = 14;

// The panel's title doubles as state: ConfirmaClick treats kNovo as "insert a new booking" and
// kVer as "change the one shown".
const QString kNovo = QStringLiteral("Novo Agendamento");
const QString kVer = QStringLiteral("Ver Agendamento");
// "0" in LabelHora means no slot is selected. Timer1Timer, ConfirmaClick and ExcluirClick all test
// for it.
const QString kSemHorario = QStringLiteral("0");

// The body of the grid in bands, white and the light 3D colour, each booking
// in black two pixels from the left; the header row and the time column in the
// colour of buttons. Names are cut at the cell's edge.
class CelulaAgenda : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        // Row 0 holds the professionals' names and column 0 holds the times. These cells get
        // button colours and never the focus frame.
        const bool fixa = indice.row() == 0 || indice.column() == 0;
        // The painter's state is saved here and restored at the end, so pen and font changes do
        // not carry over to the next cell painted.
        pintor->save();
        QColor fundo = opcao.palette.color(QPalette::Button);
        if (!fixa)
            fundo =
                indice.row() % 2 == 0 ? QColor(Qt::white) : opcao.palette.color(QPalette::Midlight);
        pintor->fillRect(opcao.rect, fundo);
        pintor->setPen(fixa ? opcao.palette.color(QPalette::ButtonText) : QColor(Qt::black));
        pintor->setFont(opcao.font);
        pintor->drawText(opcao.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         indice.data().toString());
        // The cell the keyboard stands on, so an operator without a mouse
        // sees which slot the arrows reached.
        if (!fixa && (opcao.state & QStyle::State_HasFocus)) {
            pintor->setPen(QPen(opcao.palette.color(QPalette::Highlight), 2));
            pintor->drawRect(opcao.rect.adjusted(1, 1, -1, -1));
        }
        pintor->restore();
    }
};

// Only enabled, not selectable, so header and time cells cannot become the selection.
// selecionaCelula also ignores row 0 and column 0.
QTableWidgetItem* celulaFixa(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// The widgets must exist before the settings are put into them. The hour edits must be filled
// before the grid is built, because montaGrade reads them.
TFormAgendaN::TFormAgendaN(QWidget* parent) : QDialog(parent) {
    montaTela();

    const ConfiguracaoAgenda configuracao = leConfiguracaoAgenda();
    // Nothing is connected to a change of Intervalo, so a different choice shapes the grid only
    // once Configurar rebuilds it.
    Intervalo->setCurrentIndex(configuracao.intervalo);
    HoraAbertura->setText(configuracao.abertura);
    HoraFechamento->setText(configuracao.fechamento);
    // Today's grid. An agenda database that cannot be read is said once, with
    // its reason, and the window does not open: an empty grid would read as a
    // day without bookings.
    try {
        montaGradeDeHoje();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        cancelOpening(*this);
    }
}

TFormAgendaN::~TFormAgendaN() = default;

void TFormAgendaN::montaTela() {
    setWindowTitle(QStringLiteral(":: Agenda de Servicos ::"));

    auto* titulo = new QLabel(QStringLiteral("Agenda de Serviço"), this);
    QFont fonteTitulo = titulo->font();
    fonteTitulo.setPointSize(14);
    fonteTitulo.setBold(true);
    titulo->setFont(fonteTitulo);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setAutoFillBackground(true);
    titulo->setMinimumHeight(36);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // Lowers the minimum section size so the fixed widths and heights below are not raised to the
    // header's default minimum.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(10);
    StringGrid1->verticalHeader()->setMinimumSectionSize(10);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setItemDelegate(new CelulaAgenda(StringGrid1));
    StringGrid1->setTextElideMode(Qt::ElideNone);
    // The columns are narrow: names are cut, never replaced by an ellipsis,
    // in the small letters a booking book uses.
    QFont fonteGrade = StringGrid1->font();
    fonteGrade.setPointSize(8);
    StringGrid1->setFont(fonteGrade);
    // Keyboard moves select too. The lambda passes on only the new row and column of the four
    // values the signal sends.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int linha, int coluna) { selecionaCelula(linha, coluna); });
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TFormAgendaN::selecionaCelula);
    // A double-click selects the slot, then puts the cursor in the client edit, but only when a
    // valid slot left the edits enabled.
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        selecionaCelula(linha, coluna);
        if (Edit4->isEnabled())
            Edit4->setFocus();
    });

    // The day and the hours of the grid.
    DataAgenda = new QDateEdit(this);
    DataAgenda->setCalendarPopup(true);
    DataAgenda->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    // Picking a day rebuilds the grid. montaGradeDeHoje blocks this signal while it sets today, so
    // the grid is built only once.
    connect(DataAgenda, &QDateEdit::dateChanged, this,
            [this] { withErrorBox([this] { montaGrade(); }); });
    BotaoData = new QPushButton(QStringLiteral("..."), this);
    BotaoData->setToolTip(QStringLiteral("Mostrar a agenda do dia"));
    BotaoData->setFixedWidth(32);
    connect(BotaoData, &QPushButton::clicked, this,
            [this] { withErrorBox([this] { montaGrade(); }); });
    auto* dia = new QHBoxLayout;
    dia->addWidget(DataAgenda, 1);
    dia->addWidget(BotaoData);

    Intervalo = new QComboBox(this);
    Intervalo->addItems(intervalosDaAgenda());

    HoraAbertura = new QLineEdit(this);
    HoraFechamento = new QLineEdit(this);
    for (QLineEdit* hora : {HoraAbertura, HoraFechamento}) {
        hora->setInputMask(QStringLiteral("90:00;_"));
        hora->setMaximumWidth(70);
    }
    BotaoConfigurar = new QPushButton(QStringLiteral("Configurar"), this);
    connect(BotaoConfigurar, &QPushButton::clicked, this, &TFormAgendaN::ConfigurarClick);

    auto* funcionamento = new QGroupBox(QStringLiteral("Horario de Funcionamento"), this);
    auto* horas = new QHBoxLayout(funcionamento);
    horas->addWidget(new QLabel(QStringLiteral("Das"), funcionamento));
    horas->addWidget(HoraAbertura);
    horas->addWidget(new QLabel(QStringLiteral("as"), funcionamento));
    horas->addWidget(HoraFechamento);
    horas->addStretch();

    auto* configuracao = new QFormLayout;
    configuracao->addRow(QStringLiteral("Data da Agenda"), dia);
    configuracao->addRow(QStringLiteral("Intervalo da Agenda"), Intervalo);
    configuracao->addRow(funcionamento);
    configuracao->addRow(BotaoConfigurar);

    // The booking of the selected slot.
    PainelAgendamento = new QGroupBox(kVer, this);
    LabelHora = new QLabel(kSemHorario, PainelAgendamento);
    LabelCodigo = new QLabel(PainelAgendamento);
    LabelNome = new QLabel(PainelAgendamento);
    for (QLabel* rotulo : {LabelHora, LabelCodigo, LabelNome}) {
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    auto* atendente = new QHBoxLayout;
    atendente->addWidget(LabelCodigo);
    atendente->addWidget(LabelNome, 1);

    Edit4 = new QLineEdit(PainelAgendamento);
    // The edit limits match the cuts the database write applies, so what is typed is what gets
    // stored.
    Edit4->setMaxLength(CorteAgenda::Cliente);
    BotaoCliente = new QPushButton(QStringLiteral("..."), PainelAgendamento);
    BotaoCliente->setToolTip(QStringLiteral("Procurar o cliente"));
    BotaoCliente->setFixedWidth(32);
    connect(BotaoCliente, &QPushButton::clicked, this, &TFormAgendaN::BotaoClienteClick);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(Edit4, 1);
    cliente->addWidget(BotaoCliente);
    Edit5 = new QLineEdit(PainelAgendamento);
    Edit5->setMaxLength(CorteAgenda::Fone);
    Edit6 = new QLineEdit(PainelAgendamento);
    Edit6->setMaxLength(CorteAgenda::Servico);
    Edit1 = new QLineEdit(PainelAgendamento);
    // The note is a blob: a change writes it whole, so the edit takes and
    // shows it whole; only a new booking is cut, and says so.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    for (QLineEdit* campo : {Edit4, Edit5, Edit6, Edit1})
        makeUpperCase(campo);

    auto* nota =
        new QLabel(QStringLiteral("Duplo Clique na agenda para fazer o agendamente\n"
                                  "selecionando na coluna do atendente o horario desejado"),
                   PainelAgendamento);
    nota->setFrameShape(QFrame::StyledPanel);
    nota->setWordWrap(true);

    BotaoConfirma = new QPushButton(QStringLiteral("&C-Confirma "), PainelAgendamento);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormAgendaN::ConfirmaClick);
    BotaoExcluir = new QPushButton(QStringLiteral("&Excluir"), PainelAgendamento);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormAgendaN::ExcluirClick);
    auto* acoes = new QHBoxLayout;
    acoes->addWidget(BotaoConfirma);
    acoes->addWidget(BotaoExcluir);

    auto* painel = new QFormLayout(PainelAgendamento);
    painel->addRow(QStringLiteral("Hora"), LabelHora);
    painel->addRow(QStringLiteral("Cod Atendente"), atendente);
    painel->addRow(QStringLiteral("Cliente"), cliente);
    painel->addRow(QStringLiteral("Fone"), Edit5);
    painel->addRow(QStringLiteral("Serviço"), Edit6);
    painel->addRow(QStringLiteral("Obs"), Edit1);
    painel->addRow(nota);
    painel->addRow(acoes);

    BotaoImprimir = new QPushButton(QStringLiteral("&Z-Imprimir Agenda"), this);
    connect(BotaoImprimir, &QPushButton::clicked, this, &TFormAgendaN::ImprimirClick);
    BotaoFechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(BotaoFechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* lado = new QVBoxLayout;
    lado->addLayout(configuracao);
    lado->addWidget(PainelAgendamento);
    lado->addStretch();
    lado->addWidget(BotaoImprimir);
    lado->addWidget(BotaoFechar);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(StringGrid1, 1);
    corpo->addLayout(lado);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(titulo);
    tela->addLayout(corpo, 1);

    m_enter = new EnterChain(this);
    m_enter->chain({HoraAbertura, HoraFechamento, BotaoConfigurar});
    m_enter->link(StringGrid1, Edit4);
    m_enter->chain({Edit4, Edit5, Edit6, Edit1, BotaoConfirma});

    resize(1100, 680);
}

void TFormAgendaN::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only shows the program asks for, not ones the window system sends such as restoring a
    // minimized window, reload the grid at today.
    if (!evento->spontaneous())
        FormShow();
}

void TFormAgendaN::FormShow() {
    withErrorBox([this] { montaGradeDeHoje(); });
}

void TFormAgendaN::montaGradeDeHoje() {
    // Without the blocker, setDate would fire dateChanged and build the grid through withErrorBox.
    // That path would swallow the DatabaseError the constructor needs in order to refuse to open.
    const QSignalBlocker semSinal(DataAgenda);
    DataAgenda->setDate(QDate::currentDate());
    montaGrade();
}

QString TFormAgendaN::dataTexto() const {
    // The day as the text the AGENDA.DATA column is compared against.
    return formataData(DataAgenda->date());
}

void TFormAgendaN::montaGrade() {
    // Rows and columns are about to be rebuilt, so the panel drops the selected slot first.
    limpaPainel();
    // Keeps clear and setCurrentCell from sending currentCellChanged into selecionaCelula while
    // the grid is half built.
    const QSignalBlocker semSinal(StringGrid1);
    StringGrid1->clear();

    // The professionals, in code order; the lists belong to this grid only.
    m_codigos.clear();
    m_nomes.clear();
    Query vendedores(LOGON->Logon);
    vendedores.setSql(QStringLiteral("SELECT CODIGO, NOME FROM VENDEDOR ORDER BY CODIGO"));
    vendedores.open();
    for (vendedores.first(); !vendedores.eof(); vendedores.next()) {
        m_codigos << vendedores.fieldByName(QStringLiteral("CODIGO")).asString();
        m_nomes << vendedores.fieldByName(QStringLiteral("NOME")).asString().left(kNomeNaGrade);
    }

    const QStringList horarios =
        horariosDaAgenda(HoraAbertura->text(), HoraFechamento->text(), Intervalo->currentText());
    // One extra column for the times and one extra row for the names. Example: 3 professionals and
    // 40 slots give 4 columns by 41 rows.
    StringGrid1->setColumnCount(int(m_codigos.size()) + 1);
    StringGrid1->setRowCount(int(horarios.size()) + 1);
    StringGrid1->setColumnWidth(0, kLarguraHora);
    StringGrid1->setItem(0, 0, celulaFixa(QStringLiteral("Hora")));
    for (int k = 1; k <= m_nomes.size(); ++k) {
        StringGrid1->setColumnWidth(k, kLarguraAtendente);
        StringGrid1->setItem(0, k, celulaFixa(m_nomes[k - 1]));
    }
    for (int linha = 1; linha <= horarios.size(); ++linha) {
        StringGrid1->setRowHeight(linha, kAlturaLinha);
        StringGrid1->setItem(linha, 0, celulaFixa(horarios[linha - 1]));
    }
    StringGrid1->setRowHeight(0, kAlturaLinha);
    // Leaves no current cell, so the first click or arrow key always counts as a change of cell.
    StringGrid1->setCurrentCell(-1, -1);
    preencheGrade();
}

void TFormAgendaN::preencheGrade() {
    const QSignalBlocker semSinal(StringGrid1);
    // Fresh empty items wipe the names of a previous fill. They also make sure every body cell has
    // an item for the setText below.
    for (int linha = 1; linha < StringGrid1->rowCount(); ++linha)
        for (int coluna = 1; coluna < StringGrid1->columnCount(); ++coluna)
            StringGrid1->setItem(linha, coluna, new QTableWidgetItem);

    // Maps each time text to its row. Example: with "00:15" from 08:00, "08:30" maps to row 3.
    QHash<QString, int> linhaDoHorario;
    for (int linha = 1; linha < StringGrid1->rowCount(); ++linha)
        linhaDoHorario.insert(StringGrid1->item(linha, 0)->text(), linha);

    Query QAgenda(LOGON->LogAgenda);
    QAgenda.setSql(
        QStringLiteral("SELECT HORA, ATENTENDE, NOMECLI FROM AGENDA WHERE DATA = :DATA"));
    QAgenda.setParam(QStringLiteral("DATA"), dataTexto());
    QAgenda.open();
    for (QAgenda.first(); !QAgenda.eof(); QAgenda.next()) {
        // ATENTENDE is matched as text against the codes read from VENDEDOR. Codes that differ in
        // text only, such as "07" and "7", do not match.
        const int posicao =
            int(m_codigos.indexOf(QAgenda.fieldByName(QStringLiteral("ATENTENDE")).asString()));
        const auto linha = linhaDoHorario.constFind(
            QAgenda.fieldByName(QStringLiteral("HORA")).asString().trimmed());
        // A booking of a professional no longer registered, or at a time the
        // hours no longer cut the day into, has no cell; the printout lists it.
        if (posicao < 0 || linha == linhaDoHorario.constEnd())
            continue;
        // When two bookings land on the same cell, the one read last is the one shown.
        StringGrid1->item(*linha, posicao + 1)
            ->setText(QAgenda.fieldByName(QStringLiteral("NOMECLI")).asString().left(kNomeNaGrade));
    }
}

// Returns the panel to "no slot". Timer1Timer then disables the edits, because LabelHora is back
// to kSemHorario.
void TFormAgendaN::limpaPainel() {
    PainelAgendamento->setTitle(kVer);
    m_idMostrado = 0;
    LabelHora->setText(kSemHorario);
    LabelCodigo->clear();
    LabelNome->clear();
    for (QLineEdit* campo : {Edit4, Edit5, Edit6, Edit1})
        campo->clear();
    Timer1Timer();
}

void TFormAgendaN::selecionaCelula(int linha, int coluna) {
    // Rejects the header row, the time column and the -1 positions sent when the current cell is
    // cleared.
    if (linha <= 0 || coluna <= 0 || linha >= StringGrid1->rowCount() ||
        coluna >= StringGrid1->columnCount())
        return;
    LabelHora->setText(StringGrid1->item(linha, 0)->text());
    LabelNome->setText(StringGrid1->item(0, coluna)->text());
    // value() gives empty text past the end of the list, which horarioSelecionado reads as
    // professional 0.
    LabelCodigo->setText(m_codigos.value(coluna - 1));
    withErrorBox([this] { mostraAgendamento(); });
    Timer1Timer();
}

void TFormAgendaN::mostraAgendamento() {
    const std::optional<DadosAgendamento> dados =
        leAgendamento(LOGON->LogAgenda, horarioSelecionado());
    PainelAgendamento->setTitle(dados ? kVer : kNovo);
    // This ID is the booking that Confirm changes and Delete removes. It is 0 when the slot is
    // free.
    m_idMostrado = dados ? dados->id : 0;
    const DadosAgendamento vazio;
    const DadosAgendamento& mostrado = dados ? *dados : vazio;
    Edit4->setText(mostrado.cliente);
    Edit5->setText(mostrado.fone);
    Edit6->setText(mostrado.servico);
    Edit1->setText(mostrado.obs);
}

HorarioAgenda TFormAgendaN::horarioSelecionado() const {
    // The code label is read as a number, so "007" becomes 7.
    return HorarioAgenda{dataTexto(), LabelCodigo->text().toInt(), LabelHora->text()};
}

// Called after every selection and clear, this enables the four edits only while a slot is
// selected.
void TFormAgendaN::Timer1Timer() {
    const bool selecionado = LabelHora->text() != kSemHorario;
    for (QLineEdit* campo : {Edit4, Edit5, Edit6, Edit1})
        campo->setEnabled(selecionado);
}

// The search window is destroyed at the end of this block, before CodigoEscolhido is read.
void TFormAgendaN::BotaoClienteClick() {
    {
        TFormBusca busca(this);
        exibeModal(busca);
    }
    // When no client was chosen, the edits keep what they had.
    if (CodigoEscolhido.isEmpty())
        return;
    withErrorBox([this] {
        Query cliente(LOGON->Logon);
        cliente.setSql(
            QStringLiteral("SELECT FIRST 1 NOME, FAX FROM CLIENTES WHERE CODIGO = :CODIGO"));
        cliente.setParam(QStringLiteral("CODIGO"), CodigoEscolhido.toLongLong());
        cliente.open();
        if (cliente.isEmpty())
            return;
        Edit4->setText(cliente.fieldByName(QStringLiteral("NOME")).asString());
        // The FAX column fills the phone edit.
        Edit5->setText(cliente.fieldByName(QStringLiteral("FAX")).asString());
    });
}

void TFormAgendaN::ConfirmaClick() {
    if (LabelHora->text() == kSemHorario)
        return;
    DadosAgendamento dados;
    dados.cliente = Edit4->text();
    dados.fone = Edit5->text();
    dados.servico = Edit6->text();
    dados.obs = Edit1->text();
    dados.nomeAtendente = LabelNome->text();
    dados.id = m_idMostrado;
    ResultadoAgendamento resultado;
    qint64 idAgendado = 0;
    try {
        resultado = confirmaAgendamento(LOGON->LogAgenda, horarioSelecionado(), dados,
                                        PainelAgendamento->title() == kNovo, &idAgendado);
    } catch (const DatabaseError&) {
        Mensagem(kAtencao, QStringLiteral("** Erro no agendamento ** "), QStringLiteral("1"));
        return;
    }
    switch (resultado) {
    case ResultadoAgendamento::Agendado:
        // The booking just written is the one a next confirmation changes.
        m_idMostrado = idAgendado;
        PainelAgendamento->setTitle(kVer);
        // Only a new booking cuts the note, so only then can the stored note be shorter than what
        // was typed.
        if (dados.obs.size() > CorteAgenda::Obs) {
            // The panel shows what was stored, so a next confirmation does not
            // write back a note the operator believes is already there.
            Edit1->setText(dados.obs.left(CorteAgenda::Obs));
            avisa(QStringLiteral("A observação tinha %1 caracteres: um novo agendamento guarda "
                                 "só os %2 primeiros, que ficaram no campo \"Obs\".\n"
                                 "Para guardar o restante, acrescente-o e confirme de novo.")
                      .arg(dados.obs.size())
                      .arg(CorteAgenda::Obs));
        }
        break;
    case ResultadoAgendamento::Alterado:
        PainelAgendamento->setTitle(kVer);
        break;
    case ResultadoAgendamento::JaAgendado:
        avisa(QStringLiteral("Este horário acabou de ser agendado em outra estação.\n"
                             "O agendamento que está nele é mostrado."));
        // Reading the slot again sets the other station's booking in the panel, with its ID and
        // the kVer title.
        withErrorBox([this] { mostraAgendamento(); });
        break;
    case ResultadoAgendamento::NaoExisteMais:
        avisa(QStringLiteral("Este agendamento foi excluído em outra estação.\n"
                             "Confirme de novo para agendar o horário."));
        // With kNovo, a next confirmation inserts. The stale m_idMostrado goes unused on that
        // path.
        PainelAgendamento->setTitle(kNovo);
        break;
    }
    // Refills the names whatever the outcome, so the grid shows what the database now holds.
    withErrorBox([this] { preencheGrade(); });
}

void TFormAgendaN::ExcluirClick() {
    if (LabelHora->text() == kSemHorario)
        return;
    withErrorBox([this] {
        // With no booking shown (ID 0), nothing is deleted and the result counts as success.
        const bool excluido =
            excluiAgendamento(LOGON->LogAgenda, horarioSelecionado(), m_idMostrado);
        // The rebuild also clears the panel, so no slot stays selected after a delete.
        montaGrade();
        if (!excluido)
            avisa(QStringLiteral("Este agendamento foi excluído em outra estação."));
    });
}

void TFormAgendaN::ConfigurarClick() {
    ConfiguracaoAgenda configuracao;
    configuracao.intervalo = Intervalo->currentIndex();
    configuracao.abertura = HoraAbertura->text();
    configuracao.fechamento = HoraFechamento->text();
    QString erro;
    // A failed save is reported, but the grid is still rebuilt from the edits as they stand.
    // montaGrade reads the widgets, not agenda.ini.
    if (!gravaConfiguracaoAgenda(configuracao, &erro))
        avisa(QStringLiteral("Não foi possível gravar a configuração da agenda.\n") + erro);
    withErrorBox([this] { montaGrade(); });
}

void TFormAgendaN::ImprimirClick() {
    withErrorBox([this] {
        Query QAgenda(LOGON->LogAgenda);
        // HORA is "hh:mm" text, so the text order is also the order of time.
        QAgenda.setSql(QStringLiteral("SELECT DATA, HORA, NOMEATEN, SERVICO, NOMECLI FROM AGENDA "
                                      "WHERE DATA = :DATA ORDER BY HORA"));
        QAgenda.setParam(QStringLiteral("DATA"), dataTexto());
        QAgenda.open();
        TFormAgeImp relatorio(
            linhasDe(QAgenda),
            DadosEmpresa{NomeEmpresa, EnderecoEmpresa, CidadeEmpresa, EstadoEmpresa, QString()});
        relatorio.QRLabelTitulo->setText(QStringLiteral("Agenda para : ") + dataTexto());
        // The report lives in this lambda until the preview returns.
        report::preview(relatorio.QuickRep1, relatorio.zoom, this);
    });
}
