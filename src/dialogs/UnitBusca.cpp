#include "dialogs/UnitBusca.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "platform/db/BackgroundQuery.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// The columns the grid shows, and all the picker needs: the notes and other
// long columns of a client stay on the server however many clients match.
const QString kColunas = QStringLiteral("CODIGO, NOME, CNPJ, ENDERECO, CIDADE, FONE, REF");

// A grid's screen and a little more.
constexpr int kLinhasPorPagina = 50;

} // namespace

TFormBusca::TFormBusca(QWidget* parent) : JanelaDeBusca(parent) {
    CodigoEscolhido.clear();
    QCliente = new Query(LOGON->Logon, this);
    QCliente->setObjectName(QStringLiteral("QCliente"));
    // The matches come a page at a time, as the grid scrolls: a letter that
    // every client's name holds costs one page, not the whole register.
    QCliente->setPageSize(kLinhasPorPagina);
    montaTela();
    try {
        QCliente->setSql(
            QStringLiteral("SELECT first 50 %1 FROM CLIENTES order by codigo").arg(kColunas));
        QCliente->open();
        QCliente->locate(QStringLiteral("CODIGO"), 1);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormBusca::~TFormBusca() = default;

void TFormBusca::montaTela() {
    montaFormulario(
        {QStringLiteral("Pesquisa de Clientes"), true, true, QStringLiteral("Nome do cliente")});
    // One blank, taken away when the edit gets the focus.
    EditBusca->setText(QStringLiteral(" "));
    EditBusca->installEventFilter(this);
    Grade->setDataset(*QCliente);
    for (const char* coluna : {"CODIGO", "NOME", "CNPJ", "ENDERECO", "CIDADE", "FONE", "REF"})
        Grade->addColumn(QString::fromLatin1(coluna));
    resize(960, 500);

    m_busca = new BackgroundQuery(*QCliente, this);
    connect(m_busca, &BackgroundQuery::failed, this,
            [](const DatabaseError& erro) { showErrorBox(erro.text()); });

    m_espera = new QTimer(this);
    m_espera->setSingleShot(true);
    m_espera->setInterval(kPausaDaDigitacao);
    connect(m_espera, &QTimer::timeout, this, &TFormBusca::EditBuscaChange);
    connect(EditBusca, &QLineEdit::textChanged, m_espera, qOverload<>(&QTimer::start));
    // Enter confirms what was typed: its list comes first.
    connect(EditBusca, &QLineEdit::returnPressed, this, &TFormBusca::confirmaEscolha);
    connect(Grade, &DbGrid::enterPressed, this, &TFormBusca::confirmaEscolha);
    connect(Grade, &QAbstractItemView::doubleClicked, this, &TFormBusca::GradeDblClick);
}

void TFormBusca::EditBuscaEnter() {
    EditBusca->setText(EditBusca->text().trimmed());
}

void TFormBusca::EditBuscaChange() {
    const QString texto = EditBusca->text().toUpper();
    if (texto.isEmpty())
        return;
    m_busca->start(
        QStringLiteral("SELECT %1 FROM CLIENTES\nWHERE (UPPER(NOME) LIKE :NOME)").arg(kColunas),
        {{QStringLiteral("NOME"), QStringLiteral("%") + texto + QStringLiteral("%")}});
    // Keys and the typing pause go on meanwhile: a search they start
    // supersedes this one, and the wait ends with its list.
    m_busca->wait();
}

void TFormBusca::aplicaBusca() {
    const QScopedValueRollback<bool> esperando(m_esperandoBusca, true);
    if (m_espera->isActive()) {
        m_espera->stop();
        EditBuscaChange();
    } else {
        m_busca->wait();
    }
}

void TFormBusca::confirmaEscolha() {
    if (m_esperandoBusca)
        return;
    aplicaBusca();
    if (QCliente->isOpen() && !QCliente->isEmpty()) {
        accept();
        return;
    }
    // Enter confirms a client: with none listed, the operator is told so and
    // types again, instead of the opener taking its own fallback (the counter
    // would open the ticket for client 1) without a word.
    avisa(QStringLiteral("|   Nenhum cliente encontrado com \"%1\" no nome   |")
              .arg(EditBusca->text().trimmed()));
    EditBusca->setFocus();
    EditBusca->selectAll();
}

void TFormBusca::guardaEscolha() {
    CodigoEscolhido = QCliente->isOpen() && !QCliente->isEmpty()
                          ? QCliente->fieldByName(QStringLiteral("CODIGO")).asString()
                          : QString();
}

void TFormBusca::GradeDblClick() {
    guardaEscolha();
    accept();
}

void TFormBusca::done(int resultado) {
    // However the picker closes, the choice is the row the grid shows once
    // the search of the text typed has run: Esc right after the last letter
    // hands back a row of that text's list, not of the list before it.
    // A second Enter or Esc pressed while that search runs asks for what the
    // first one is already doing: it is let go, so that the picker closes once
    // and on the row of the search.
    if (m_esperandoBusca)
        return;
    if (QCliente->isOpen()) {
        aplicaBusca();
        guardaEscolha();
    }
    m_espera->stop();
    m_busca->cancel();
    QCliente->close();
    JanelaDeBusca::done(resultado);
}

bool TFormBusca::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditBusca && evento->type() == QEvent::FocusIn)
        EditBuscaEnter();
    return JanelaDeBusca::eventFilter(objeto, evento);
}
