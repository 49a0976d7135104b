/*
 * Builds the correction window over the shared ESTFIC ledger table (Tabela->TabEstFic), where the
 * bound boxes, the navigator and the grid all read and move the same current row. "&Alterar Lanc."
 * records the four typed columns in m_mostrado and enables the boxes. "&Confirma" first looks for
 * a refused value, then in one transaction locks the row, posts it, reads it again and moves the
 * product's stock by the change in ENTRADA minus SAIDA. Moving through the navigator, touching the
 * grid or deleting calls abandonaAlteracao first, which cancels the pending edit and disables the
 * boxes; m_alterando stays set from "&Alterar Lanc." until a successful confirmation or an
 * abandon.
 */
#include "stock/UnitAltLan2.h"

#include "core/DialogoRelatorio.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "stock/GravaEstoque.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Makes an icon-only navigator button at 16 by 16 pixels, taking its icon from the window's style;
// the tooltip carries its name.
QToolButton* seta(QStyle::StandardPixmap figura, const QString& dica, QWidget* pai) {
    auto* b = new QToolButton(pai);
    b->setIcon(pai->style()->standardIcon(figura));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(dica);
    return b;
}

// Makes an action button at least 110 pixels wide, so the four buttons in the bottom row share one
// width.
QPushButton* botao(const QString& legenda, const QIcon& icone, QWidget* pai) {
    auto* b = new QPushButton(icone, legenda, pai);
    b->setMinimumWidth(110);
    return b;
}

// The columns "&Alterar Lanc." opens for typing.
const char* const kColunasDigitadas[] = {"DATA", "HISTORICO", "ENTRADA", "SAIDA"};

// Whether the box holds typed text its field refused (the refusal was shown
// as the box was left).
bool valorRecusado(FieldLink& ligacao) {
    // Nothing typed and pending, or no writer, counts as accepted. Otherwise the writer runs
    // again; a DatabaseError from it is caught here without a second message and marks the text as
    // refused.
    if (!ligacao.isDirty() || !ligacao.writer)
        return false;
    try {
        ligacao.writer();
    } catch (const DatabaseError&) {
        return true;
    }
    return false;
}

} // namespace

// The boxes start disabled, so nothing can be typed until "&Alterar Lanc." is pressed.
TFormAltLan2::TFormAltLan2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAltLan2"));
    setWindowTitle(QStringLiteral("Altera Lancamento"));
    montaTela();
    habilitaCampos(false);
}

// A pending edit is cancelled so the shared table is not left in edit state holding half-typed
// values once this window is gone.
TFormAltLan2::~TFormAltLan2() {
    Table& lancamentos = Tabela->TabEstFic;
    if (lancamentos.isOpen() && lancamentos.isEditing())
        lancamentos.cancel();
}

void TFormAltLan2::montaTela() {
    Table& lancamentos = Tabela->TabEstFic;
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(0, 0, 0, 10);
    corpo->addWidget(faixaCabecalho(QStringLiteral("Alterar Lancamento"), this));

    // Box widths are counted in average letters plus 16 pixels. With 7-pixel letters, Historico
    // (50 letters) gets 7*50+16 = 366 pixels.
    const int letra = fontMetrics().averageCharWidth();
    auto* campos = new QGridLayout;
    campos->setContentsMargins(14, 8, 14, 4);
    EditCodigo = new DbEdit(lancamentos, QStringLiteral("CODIGO"), this);
    // A code typed over would move the row's stock to another product.
    EditCodigo->setDisplayOnly(true);
    EditData = new DateEdit(this);
    EditData->bind(lancamentos, QStringLiteral("DATA"));
    EditHistorico = new DbEdit(lancamentos, QStringLiteral("HISTORICO"), this);
    EditEntrada = new DbEdit(lancamentos, QStringLiteral("ENTRADA"), this);
    EditSaida = new DbEdit(lancamentos, QStringLiteral("SAIDA"), this);
    EditHistorico->setLetterCase(DbEdit::LetterCase::Upper);
    const struct {
        const char* rotulo;
        QLineEdit* edit;
        int letras;
    } linhas[] = {{"Codigo", EditCodigo, 16},
                  {"Data", EditData, 10},
                  {"Historico", EditHistorico, 50},
                  {"Entrada", EditEntrada, 12},
                  {"Saida", EditSaida, 12}};
    int coluna = 0;
    // Each label sits in row 0 above its box in row 1, one column per field from left to right.
    // The buddy lets the label's mnemonic focus the box.
    for (const auto& l : linhas) {
        auto* rotulo = new QLabel(QString::fromUtf8(l.rotulo), this);
        rotulo->setBuddy(l.edit);
        l.edit->setFixedWidth(letra * l.letras + 16);
        campos->addWidget(rotulo, 0, coluna);
        campos->addWidget(l.edit, 1, coluna++);
    }
    // Here coluna is 5, one past the last box, so the stretch takes the spare width and keeps the
    // fixed-width boxes packed to the left.
    campos->setColumnStretch(coluna, 1);
    corpo->addLayout(campos);

    auto* navegador = new QHBoxLayout;
    navegador->setContentsMargins(14, 0, 14, 0);
    navegador->setSpacing(2);
    BotaoPrimeiro = seta(QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro"), this);
    BotaoAnterior = seta(QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"), this);
    BotaoProximo = seta(QStyle::SP_MediaSeekForward, QStringLiteral("Próximo"), this);
    BotaoUltimo = seta(QStyle::SP_MediaSkipForward, QStringLiteral("Último"), this);
    for (QToolButton* b : {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo})
        navegador->addWidget(b);
    navegador->addStretch();
    corpo->addLayout(navegador);

    // The grid is bound to the same table as the boxes, so selecting a grid row moves the row the
    // boxes show.
    GradeLancamentos = new DbGrid(this);
    GradeLancamentos->setDataset(lancamentos);
    for (const char* c : {"CODIGO", "DATA", "CCUSTO", "HISTORICO", "ENTRADA", "SAIDA"})
        GradeLancamentos->addColumn(QString::fromLatin1(c), QString::fromLatin1(c));
    GradeLancamentos->verticalHeader()->setDefaultSectionSize(22);
    GradeLancamentos->setAlternatingRowColors(true);
    auto* margem = new QHBoxLayout;
    margem->setContentsMargins(14, 0, 14, 0);
    margem->addWidget(GradeLancamentos);
    corpo->addLayout(margem, 1);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(14, 6, 14, 0);
    BotaoAlterar = botao(QStringLiteral("&Alterar Lanc."), pictogram(Pictogram::Pencil), this);
    BotaoExcluir = botao(QStringLiteral("&Excluir"),
                         pictogram(Pictogram::Document, PictogramBadge::Cross), this);
    BotaoConfirma = botao(QStringLiteral("&Confirma"),
                          pictogram(Pictogram::Document, PictogramBadge::Check), this);
    BotaoRetornar = botao(QStringLiteral("&Retornar"), pictogram(Pictogram::Exit), this);
    botoes->addStretch();
    for (QPushButton* b : {BotaoAlterar, BotaoExcluir, BotaoConfirma, BotaoRetornar})
        botoes->addWidget(b);
    corpo->addLayout(botoes);

    // Enter walks from the code box through the four editable boxes and ends on "&Confirma".
    auto* enter = new EnterChain(this);
    enter->chain({EditCodigo, EditData, EditHistorico, EditEntrada, EditSaida, BotaoConfirma});

    // Mouse presses reach the grid's viewport, while focus and key events reach the grid itself,
    // so both need the filter.
    GradeLancamentos->installEventFilter(this);
    GradeLancamentos->viewport()->installEventFilter(this);

    connect(BotaoPrimeiro, &QToolButton::clicked, this, &TFormAltLan2::PrimeiroClick);
    connect(BotaoAnterior, &QToolButton::clicked, this, &TFormAltLan2::AnteriorClick);
    connect(BotaoProximo, &QToolButton::clicked, this, &TFormAltLan2::ProximoClick);
    connect(BotaoUltimo, &QToolButton::clicked, this, &TFormAltLan2::UltimoClick);
    connect(BotaoAlterar, &QPushButton::clicked, this, &TFormAltLan2::BotaoAlterarClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormAltLan2::BotaoExcluirClick);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormAltLan2::BotaoConfirmaClick);
    // "&Retornar" closes the window without confirming anything.
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 460);
}

// The event is never consumed here: after the alteration is dropped, it still goes on to
// QDialog::eventFilter, so the grid acts on the click or key as usual.
bool TFormAltLan2::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // The grid moves the table (which would store the row being typed) when it
    // takes a click or a key: the alteration is dropped first.
    if ((objeto == GradeLancamentos && (tipo == QEvent::FocusIn || tipo == QEvent::KeyPress)) ||
        (objeto == GradeLancamentos->viewport() && tipo == QEvent::MouseButtonPress))
        abandonaAlteracao();
    return QDialog::eventFilter(objeto, evento);
}

// The read-only code box is enabled and disabled together with the four typed boxes.
void TFormAltLan2::habilitaCampos(bool habilita) {
    for (QLineEdit* e : {static_cast<QLineEdit*>(EditCodigo), static_cast<QLineEdit*>(EditData),
                         static_cast<QLineEdit*>(EditHistorico),
                         static_cast<QLineEdit*>(EditEntrada), static_cast<QLineEdit*>(EditSaida)})
        e->setEnabled(habilita);
}

// This can run with nothing pending; the table is cancelled only when it is open and in edit
// state.
void TFormAltLan2::abandonaAlteracao() {
    habilitaCampos(false);
    Table& lancamentos = Tabela->TabEstFic;
    if (lancamentos.isOpen() && lancamentos.isEditing())
        lancamentos.cancel();
    m_alterando = false;
}

// On a closed or empty table nothing changes, and m_alterando keeps its old value.
void TFormAltLan2::BotaoAlterarClick() {
    Table& lancamentos = Tabela->TabEstFic;
    if (!lancamentos.isOpen() || lancamentos.isEmpty())
        return;
    m_alterando = true;
    // The snapshot holds DATA, HISTORICO, ENTRADA and SAIDA as they stand before any typing;
    // repoeDigitado compares against it.
    m_mostrado.clear();
    for (const char* coluna : kColunasDigitadas)
        m_mostrado.insert(QString::fromLatin1(coluna),
                          lancamentos.fieldByName(QString::fromLatin1(coluna)).value());
    habilitaCampos(true);
    // Focus goes to the code box, the first link of the Enter chain, so Enter leads on into Data.
    EditCodigo->setFocus();
}

void TFormAltLan2::BotaoConfirmaClick() {
    // Disabling the boxes leaves the one being typed in: its text is written
    // into the row, or refused there with the error box.
    habilitaCampos(false);
    // With no alteration pending, Confirma does nothing beyond disabling the boxes.
    if (!m_alterando)
        return;
    Table& lancamentos = Tabela->TabEstFic;
    // A typed value the row refused has been shown as it was left: it is not
    // shown again; the focus goes back to it, the alteration still pending.
    const std::pair<QLineEdit*, FieldLink*> caixas[] = {{EditData, &EditData->link()},
                                                        {EditHistorico, &EditHistorico->link()},
                                                        {EditEntrada, &EditEntrada->link()},
                                                        {EditSaida, &EditSaida->link()}};
    // The boxes are checked in screen order, and only the first refused one gets the focus back.
    for (const auto& [caixa, ligacao] : caixas) {
        if (!valorRecusado(*ligacao))
            continue;
        habilitaCampos(true);
        caixa->setFocus();
        caixa->selectAll();
        return;
    }
    Connection& conexao = lancamentos.connection();
    // ID and CODIGO are read from the row in memory before the transaction starts. CODIGO cannot
    // be typed over here, so it still names the product whose stock the row explains.
    const qint64 id = lancamentos.fieldByName(QStringLiteral("ID")).asInteger();
    const QString codigo = lancamentos.fieldByName(QStringLiteral("CODIGO")).asString();
    // The row on screen no longer shows what is stored: read it again.
    bool releia = false;
    try {
        // The row and the stock it explains change together, and the stock
        // moves by exactly what this confirmation wrote: the row is read under
        // a lock before the post and again after it. Values on screen may
        // already be typed over (a second "&Alterar Lanc."), and another
        // workstation may have corrected the row since it was shown.
        runTransaction(conexao, [&] {
            const QString linha =
                QStringLiteral("SELECT ENTRADA, SAIDA FROM ESTFIC WHERE ID = :ID");
            const QVariantMap chave{{QStringLiteral("ID"), id}};
            // An empty result means no row has this ID any more. releia is set so that the grid is
            // read again after the rollback.
            const std::optional<QVariantMap> antes =
                lockRow(conexao, linha + QStringLiteral(" WITH LOCK"), chave);
            if (!antes) {
                releia = true;
                throw DatabaseError(QStringLiteral("o lançamento foi excluído em outro terminal."));
            }
            // Run again after a conflict, the row in memory still holds what
            // was typed, but no longer as a pending change.
            if (!lancamentos.isEditing())
                repoeDigitado();
            // This post stores every typed column in a single write, inside the transaction opened
            // by runTransaction.
            lancamentos.post();
            releia = true; // a failure from here on is rolled back
            Query depois(conexao);
            depois.setSql(linha);
            depois.setParams(chave);
            depois.open();
            // The row's net effect on stock is ENTRADA minus SAIDA, and the change is after minus
            // before. Example: before 10 and 0 (net 10), after 12 and 3 (net 9), so diferenca = 9
            // - 10 = -1 and the stock drops by 1.
            const double diferenca = depois.fieldByName(QStringLiteral("ENTRADA")).asFloat() -
                                     depois.fieldByName(QStringLiteral("SAIDA")).asFloat() -
                                     (antes->value(QStringLiteral("ENTRADA")).toDouble() -
                                      antes->value(QStringLiteral("SAIDA")).toDouble());
            // This runs in the same transaction as the post, so the row and the stock on hand are
            // stored together or not at all.
            somaEstoquePorCodigo(conexao, codigo, diferenca);
        });
    } catch (const DatabaseError& erro) {
        // The message carries the reason given by the DatabaseError.
        Mensagem(kAtencao, QStringLiteral("A correção não foi gravada: ") + erro.text(),
                 QStringLiteral("1"));
        // releia is set when the row was gone or the failure came after the post, so the edit is
        // dropped and the grid shows the stored row again. Otherwise m_alterando stays set and the
        // boxes reopen, so "&Confirma" can be pressed again.
        if (releia) {
            abandonaAlteracao();
            withErrorBox([&] { lancamentos.refresh(); });
        } else {
            // The typed values stay for another try.
            habilitaCampos(true);
        }
        return;
    }
    // Refresh re-reads what is stored, then locate moves the cursor back to the corrected row by
    // its ID.
    m_alterando = false;
    // The columns another workstation corrected are shown as stored.
    withErrorBox([&] {
        lancamentos.refresh();
        lancamentos.locate(QStringLiteral("ID"), id);
    });
}

// Only the columns whose value in memory differs from the snapshot are set again after edit().
// Example: if only HISTORICO differs, it alone is set; if none differs, edit() is not called.
void TFormAltLan2::repoeDigitado() {
    Table& lancamentos = Tabela->TabEstFic;
    QList<std::pair<QString, QVariant>> alterados;
    for (const char* coluna : kColunasDigitadas) {
        const QString nome = QString::fromLatin1(coluna);
        const QVariant valor = lancamentos.fieldByName(nome).value();
        if (valor != m_mostrado.value(nome))
            alterados.append({nome, valor});
    }
    if (alterados.isEmpty())
        return;
    lancamentos.edit();
    for (const auto& [nome, valor] : alterados)
        lancamentos.fieldByName(nome).setValue(valor);
}

void TFormAltLan2::BotaoExcluirClick() {
    QMessageBox pergunta(QMessageBox::Question, QStringLiteral("Excluir"),
                         QStringLiteral("Deseja Excluir Este Registro ?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    // "Não" is the default button, so pressing Enter keeps the row.
    pergunta.setDefaultButton(QMessageBox::No);
    pergunta.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
    pergunta.button(QMessageBox::No)->setText(QStringLiteral("Não"));
    // The row is removed only on "Sim", and only when the table is open and holds rows. Any error
    // from the removal appears in the error box.
    if (exibeModal(pergunta) == QMessageBox::Yes) {
        Table& lancamentos = Tabela->TabEstFic;
        // A pending alteration belongs to the row that goes.
        abandonaAlteracao();
        withErrorBox([&] {
            if (lancamentos.isOpen() && !lancamentos.isEmpty())
                lancamentos.remove();
        });
    }
    // The boxes end disabled whether or not the row was deleted.
    habilitaCampos(false);
}

// Each navigator button drops the pending alteration before it moves the row. An error from the
// move is shown in the error box.
void TFormAltLan2::PrimeiroClick() {
    abandonaAlteracao();
    withErrorBox([] { Tabela->TabEstFic.first(); });
}

void TFormAltLan2::AnteriorClick() {
    abandonaAlteracao();
    withErrorBox([] { Tabela->TabEstFic.prior(); });
}

void TFormAltLan2::ProximoClick() {
    abandonaAlteracao();
    withErrorBox([] { Tabela->TabEstFic.next(); });
}

void TFormAltLan2::UltimoClick() {
    abandonaAlteracao();
    withErrorBox([] { Tabela->TabEstFic.last(); });
}
