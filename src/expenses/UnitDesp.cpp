/*
 * The daily expenses window. At opening, leCaixa reads the open cash from TabContCaixa, and
 * TabDespesas is filtered to that cash and bound to the grid and the two edits. Novo and Alterar
 * put a row in edit; Enter in the value, Confirme or the next Novo posts it through grava. Every
 * post and deletion runs inside noCaixaDaJanela, which writes only while the cash read at opening
 * is still the open one. done runs once, guarded by m_encerrado: it saves or drops the pending
 * row, removes rows without a value, and clears the filter and closes both tables. The destructor
 * calls done when the window is destroyed without closing.
 */
#include "expenses/UnitDesp.h"

#include "cash/Caixa.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kCaixaFechado =
    QStringLiteral("|         Caixa Fechado, Abrir primeiro o caixa      |");

const QString kCaixaMudou =
    QStringLiteral("O caixa %1 foi fechado em outra estação: a despesa não foi gravada. "
                   "Abra o caixa e lance a despesa outra vez.");

const QString kCaixaMudouExclusao =
    QStringLiteral("O caixa %1 foi fechado em outra estação: a despesa não foi excluída.");

bool semValor(const Field& valor) {
    return valor.isNull() || qRound64(valor.asFloat() * 100) == 0;
}

// The cash was read when the window opened: `escrita` runs only while that
// cash is still the open one, in one transaction that holds the cash row until
// it commits, so that a closing at another workstation waits for it. False
// (nothing written) when the cash was closed meanwhile.
bool noCaixaDaJanela(int caixa, const std::function<void()>& escrita) {
    // travaCaixa's cash is compared with the number read at opening. On a mismatch the lambda
    // returns false before escrita runs, so nothing is written.
    return runTransaction(LOGON->Logon, [&] {
        if (travaCaixa(LOGON->Logon).caixa != caixa)
            return false;
        escrita();
        return true;
    });
}

} // namespace

TFormDesp::TFormDesp(QWidget* parent) : QDialog(parent) {
    montaTela();
    leCaixa();
    // With no cash read, the table is never opened or bound: the grid stays empty, and done and
    // the destructor skip their cleanup.
    if (!caixaLido())
        return;
    withErrorBox([this] {
        Table& despesas = Tabela->TabDespesas;
        despesas.open();
        // The filter keeps new rows visible as well, since NovoClick stamps each one with this
        // same cash.
        despesas.setFilter(QStringLiteral("Caixa = ") + entreAspas(QString::number(m_caixa)));
        despesas.setFiltered(true);
        despesas.first();
        DBGrid1->setDataset(despesas);
        DBGrid1->addColumn(QStringLiteral("DATA"), QStringLiteral("Data"));
        DBGrid1->addColumn(QStringLiteral("HISTORICO"), QStringLiteral("Histórico"));
        DBGrid1->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
        // Only the history column (index 1) takes the spare width.
        DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        EditHistorico->bind(despesas, QStringLiteral("HISTORICO"));
        EditValor->bind(despesas, QStringLiteral("VALOR"));
    });
}

TFormDesp::~TFormDesp() {
    // Destroyed without having closed, the window still saves and cleans up. After done has run,
    // m_encerrado stops a second pass.
    if (!m_encerrado && caixaLido())
        done(QDialog::Rejected);
}

void TFormDesp::montaTela() {
    setWindowTitle(QStringLiteral("Despesas Diarias"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    auto* cabecalho = new QLabel(QStringLiteral("Despesas Diaria"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setStyleSheet(QStringLiteral("color: white; background: #1f6f8b; font-size: 20px;"
                                            " font-weight: bold; padding: 10px;"));
    coluna->addWidget(cabecalho);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 0, 16, 0);
    corpo->setSpacing(10);
    coluna->addLayout(corpo);

    DBGrid1 = new DbGrid(this);
    DBGrid1->setToolTip(QStringLiteral("Tabela demonstrado as despesas do dia"));
    DBGrid1->setMinimumHeight(220);
    corpo->addWidget(DBGrid1);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(10);
    EditHistorico = new DbEdit(this);
    EditHistorico->setLetterCase(DbEdit::LetterCase::Upper);
    EditHistorico->setMaxLength(40);
    EditHistorico->setToolTip(QStringLiteral("Expecifique o tipo de despesas"));
    EditValor = new DbEdit(this);
    EditValor->setAlignment(Qt::AlignRight);
    EditValor->setFixedWidth(130);
    EditValor->setToolTip(QStringLiteral("O Valor da despesa"));
    campos->addWidget(new QLabel(QStringLiteral("Histórico"), this), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Valor"), this), 0, 1);
    campos->addWidget(EditHistorico, 1, 0);
    campos->addWidget(EditValor, 1, 1);
    campos->setColumnStretch(0, 1);
    corpo->addLayout(campos);

    auto* botoes = new QHBoxLayout;
    BotaoNovo = new QPushButton(QStringLiteral("&Novo"), this);
    BotaoNovo->setToolTip(QStringLiteral("Inserir nava despesa"));
    BotaoAlterar = new QPushButton(QStringLiteral("&Alterar"), this);
    BotaoConfirme = new QPushButton(QStringLiteral("Confirme"), this);
    BotaoExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    BotaoExcluir->setToolTip(QStringLiteral("marque na tabela a baixo a despesas e esclua"));
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    for (QPushButton* b : {BotaoNovo, BotaoAlterar, BotaoConfirme, BotaoExcluir, BotaoRetornar}) {
        botoes->addWidget(b);
    }
    // Index 4 puts the stretch before Retornar, pushing that button to the right.
    botoes->insertStretch(4);
    corpo->addLayout(botoes);

    connect(BotaoNovo, &QPushButton::clicked, this, &TFormDesp::NovoClick);
    connect(BotaoAlterar, &QPushButton::clicked, this, &TFormDesp::AlterarClick);
    connect(BotaoConfirme, &QPushButton::clicked, this, &TFormDesp::ConfirmeClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormDesp::ExcluirClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormDesp::RetornarClick);

    auto* enter = new EnterChain(this);
    enter->link(EditHistorico, EditValor);
    // Enter in the value is handled by eventFilter rather than by the chain.
    EditValor->installEventFilter(this);

    // The edits stay disabled until Novo or Alterar, or a failed save, enables them.
    habilitaEdicao(false);
    resize(620, 440);
}

// The open cash: a number that cannot be read closes the window with the
// reason, rather than booking the expenses to a cash that does not exist.
void TFormDesp::leCaixa() {
    Table& contCaixa = Tabela->TabContCaixa;
    try {
        contCaixa.open();
        const Field& caixa = contCaixa.fieldByName(QStringLiteral("CAIXA"));
        // An empty table or a null number is thrown, so it takes the same close-and-show path as a
        // database error.
        if (contCaixa.isEmpty() || caixa.isNull())
            throw DatabaseError(QStringLiteral("Não foi possível ler o número do caixa aberto "
                                               "(tabela CONTCAIXA sem número de caixa)."));
        m_caixa = int(caixa.asInteger());
    } catch (const DatabaseError& erro) {
        m_caixa = 0;
        contCaixa.close();
        showErrorBox(erro.text());
        return;
    }
    // A number of zero or below means no open cash: a warning is shown and caixaLido() becomes
    // false.
    if (m_caixa <= 0) {
        m_caixa = 0;
        contCaixa.close();
        avisa(kCaixaFechado);
    }
}

void TFormDesp::habilitaEdicao(bool habilita) {
    EditHistorico->setEnabled(habilita);
    EditValor->setEnabled(habilita);
}

void TFormDesp::NovoClick() {
    withErrorBox([this] {
        // A pending row is posted before the new one starts; if that fails, no row is inserted and
        // the failed row stays in edit.
        if (!grava())
            return;
        Table& despesas = Tabela->TabDespesas;
        despesas.insert();
        // Each new row gets today's date and the window's cash.
        despesas.fieldByName(QStringLiteral("DATA")).setDate(QDate::currentDate());
        despesas.fieldByName(QStringLiteral("CAIXA")).setInteger(m_caixa);
        habilitaEdicao(true);
        EditHistorico->setFocus();
    });
}

void TFormDesp::AlterarClick() {
    withErrorBox([this] {
        Table& despesas = Tabela->TabDespesas;
        // With no expense there is nothing to change: "&Novo" makes one.
        if (despesas.isEmpty() && !despesas.isEditing())
            return;
        // A row already in edit, such as an unposted insert, is left in its state.
        if (!despesas.isEditing())
            despesas.edit();
        habilitaEdicao(true);
        EditHistorico->setFocus();
    });
}

bool TFormDesp::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditValor && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EditValorEnter();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormDesp::EditValorEnter() {
    if (!grava())
        return;
    habilitaEdicao(false);
    BotaoConfirme->setFocus();
}

void TFormDesp::ConfirmeClick() {
    if (!grava())
        return;
    habilitaEdicao(false);
    BotaoNovo->setFocus();
}

void TFormDesp::ExcluirClick() {
    withErrorBox([this] {
        Table& despesas = Tabela->TabDespesas;
        // An unposted new row is only cancelled, with no database call. A stored row is removed
        // under the cash check. With nothing to delete, the edits are just disabled.
        if (despesas.state() == DatasetState::Insert)
            despesas.cancel();
        else if (!despesas.isEmpty() &&
                 !noCaixaDaJanela(m_caixa, [&despesas] { despesas.remove(); })) {
            avisa(kCaixaMudouExclusao.arg(m_caixa));
            return;
        }
        habilitaEdicao(false);
    });
}

void TFormDesp::RetornarClick() {
    close();
}

bool TFormDesp::grava() {
    Table& despesas = Tabela->TabDespesas;
    // Nothing pending counts as success, so callers can always call grava first.
    if (!despesas.isEditing())
        return true;
    // The value is checked for its NUMERIC(15,2) column before the row is
    // posted: the engine's refusal names no field.
    const QString valor = EditValor->text();
    // A blank value skips the numeric check and is written as typed; the row then counts as having
    // no value for apagaSemValor.
    if (!valor.trimmed().isEmpty()) {
        const NumeroDigitado lido =
            leCampoNumerico(QStringLiteral("Valor"), valor, kColunaDinheiro);
        if (!lido.aceito()) {
            // The refusal message from leCampoNumerico is shown, and the value is selected for
            // retyping.
            avisa(lido.recusa);
            habilitaEdicao(true);
            EditValor->setFocus();
            EditValor->selectAll();
            return false;
        }
    }
    try {
        // The typed text goes into the row's fields before the post.
        EditHistorico->write();
        EditValor->write();
        if (!noCaixaDaJanela(m_caixa, [&despesas] { despesas.post(); })) {
            avisa(kCaixaMudou.arg(m_caixa));
            // Remembered so that done cancels this row instead of posting it again. Meanwhile it
            // stays in edit with what was typed.
            m_caixaFechou = true;
            habilitaEdicao(true);
            return false;
        }
        // A later success clears the flag.
        m_caixaFechou = false;
        return true;
    } catch (const DatabaseError& erro) {
        // A database error leaves the row in edit and the flag unchanged.
        showErrorBox(erro.text());
        habilitaEdicao(true);
        return false;
    }
}

void TFormDesp::apagaSemValor() {
    Table& despesas = Tabela->TabDespesas;
    // For example, rows valued 10, null, 0.00 and 5 keep 10 and 5. These removals go straight to
    // the table, outside noCaixaDaJanela.
    despesas.first();
    while (!despesas.eof()) {
        if (semValor(despesas.fieldByName(QStringLiteral("VALOR"))))
            despesas.remove(); // the next row becomes the current one
        else
            despesas.next();
    }
}

void TFormDesp::done(int resultado) {
    // The order matters. The pending row is settled first, so a row just posted blank is also
    // caught by apagaSemValor. The filter is cleared last, so the shared table is left unfiltered
    // and closed.
    if (!m_encerrado && caixaLido()) {
        m_encerrado = true;
        Table& despesas = Tabela->TabDespesas;
        // Leaving the window keeps what was typed when it can be kept; a row the
        // database refuses is dropped after its error was shown. A row the
        // closed cash refused was told of already: it goes without a word.
        if (despesas.isEditing() && (m_caixaFechou || !grava()))
            despesas.cancel();
        withErrorBox([this] { apagaSemValor(); });
        withErrorBox([] {
            Tabela->TabDespesas.close();
            Tabela->TabDespesas.setFiltered(false);
            Tabela->TabDespesas.setFilter(QString());
            Tabela->TabContCaixa.close();
        });
    }
    QDialog::done(resultado);
}
