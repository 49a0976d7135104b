/*
 * Records one service in HISTORICO, with an optional return date. The opener fills the read-only
 * labels through preenche, and the operator types Retornar em and Observação. Confirmar checks the
 * input, then inserts and posts one row before accepting; Retornar just rejects. The table is
 * opened when the dialog is built and closed in done; the destructor also closes it, for a dialog
 * destroyed without closing.
 */
#include "dialogs/UnitInsHistor.h"

#include "core/Datas.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Shown both when the labels cannot be read and when the database refuses the row.
const QString kErroPreenchimento = QStringLiteral("   Houve erro no preenchimento....   ");
const QString kRetornoInvalido =
    QStringLiteral("   Informe em \"Retornar em\" uma data valida (dd/mm/aa)....   ");

// A row that cannot be written leaves nothing behind.
struct ErroPreenchimento {};

// Text columns of HISTORICO are narrower than the names the counter hands over
// (a product name has 40 characters, SERVICO 30): the booking keeps what fits
// rather than failing on a long name.
QString cabe(const QString& texto, const Field& campo) {
    // A size of 0 or less keeps the text whole; with a size of 30, a 40-character name keeps its
    // first 30 characters.
    return campo.size() > 0 ? texto.left(campo.size()) : texto;
}

// Builds the white, bordered labels that show the values handed in through preenche.
QLabel* valor(QWidget* pai) {
    auto* rotulo = new QLabel(pai);
    rotulo->setMinimumWidth(260);
    rotulo->setStyleSheet(QStringLiteral("background: white; border: 1px solid #c8ced4;"
                                         " padding: 3px 6px; color: #1f2d3a;"));
    return rotulo;
}

} // namespace

TFormInsHisto::TFormInsHisto(QWidget* parent) : QDialog(parent) {
    montaTela();
    try {
        // An open failure is only reported, and the dialog still opens.
        Tabela->TabHistorico.open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    // The note starts empty each time the dialog is built.
    EditObs->clear();
}

TFormInsHisto::~TFormInsHisto() {
    if (Tabela)
        Tabela->TabHistorico.close();
}

void TFormInsHisto::montaTela() {
    setWindowTitle(QStringLiteral(".: Programar retorno do Cliente :."));
    setObjectName(QStringLiteral("FormInsHisto"));
    setStyleSheet(QStringLiteral("#FormInsHisto { background: #f4f6f8; }"
                                 "QLineEdit { padding: 3px 5px; }"
                                 "QPushButton { min-height: 28px; padding: 0 14px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);

    auto* faixa = new QLabel(QStringLiteral("Programar retorno do Cliente"), this);
    faixa->setAlignment(Qt::AlignCenter);
    faixa->setMinimumHeight(40);
    faixa->setStyleSheet(QStringLiteral(
        "color: white; background: #6d2f68; font-size: 17px; font-weight: bold; padding: 6px;"));
    coluna->addWidget(faixa);

    auto* formulario = new QFormLayout;
    formulario->setContentsMargins(18, 4, 18, 4);
    formulario->setHorizontalSpacing(12);
    formulario->setVerticalSpacing(8);
    LabelData = valor(this);
    LabelServico = valor(this);
    LabelFuncionario = valor(this);
    LabelCliente = valor(this);
    LabelCliente->setMinimumWidth(70);
    LabelNomeCliente = valor(this);
    // DateEdit supplies maskedText and isBlank, which Confirmar reads to tell an empty date from
    // one it cannot read.
    EditRetorno = new DateEdit(this);
    EditRetorno->setFixedWidth(90);
    EditObs = new QLineEdit(this);
    // Limits the typed note to 30 characters; cabe still trims it if OBS1 is narrower.
    EditObs->setMaxLength(30);

    auto* cliente = new QHBoxLayout;
    cliente->addWidget(LabelCliente);
    cliente->addWidget(LabelNomeCliente, 1);
    formulario->addRow(QStringLiteral("Data do Serviço"), LabelData);
    formulario->addRow(QStringLiteral("Serviço"), LabelServico);
    formulario->addRow(QStringLiteral("Funcionário"), LabelFuncionario);
    formulario->addRow(QStringLiteral("Cliente"), cliente);
    auto* separador = new QFrame(this);
    separador->setFrameShape(QFrame::HLine);
    separador->setStyleSheet(QStringLiteral("color: #cfd6dc;"));
    formulario->addRow(separador);
    formulario->addRow(QStringLiteral("Retornar em"), EditRetorno);
    formulario->addRow(QStringLiteral("Observação"), EditObs);
    coluna->addLayout(formulario);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(18, 0, 18, 0);
    botoes->addStretch();
    BotaoConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    // Retornar does not become the default button when it has the focus, so Enter does not press
    // it.
    BotaoRetornar->setAutoDefault(false);
    botoes->addWidget(BotaoConfirmar);
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    m_enter = new EnterChain(this);
    m_enter->chain({EditRetorno, EditObs, BotaoConfirmar});

    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormInsHisto::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormInsHisto::BotaoRetornarClick);

    setMinimumWidth(460);
    EditRetorno->setFocus();
}

// Must run before Confirmar: BotaoConfirmarClick reads the service date and client code back from
// these labels.
void TFormInsHisto::preenche(const QString& dataServico, const QString& servico,
                             const QString& funcionario, const QString& codigoCliente,
                             const QString& nomeCliente) {
    LabelData->setText(dataServico);
    LabelServico->setText(servico);
    LabelFuncionario->setText(funcionario);
    LabelCliente->setText(codigoCliente);
    LabelNomeCliente->setText(nomeCliente);
}

void TFormInsHisto::BotaoConfirmarClick() {
    // "Retornar em" may stay empty: the booking is written without a return
    // date (the service is recorded; the schedule, which reads return dates,
    // never lists it). A date typed that does not exist is refused instead of
    // being dropped without a word.
    const std::optional<QDate> retorno = leData(EditRetorno->maskedText());
    // Only text that leData cannot read and that is not blank stops here, and nothing has been
    // inserted yet.
    if (!retorno && !EditRetorno->isBlank()) {
        Mensagem(kAtencao, kRetornoInvalido, QStringLiteral("1"));
        EditRetorno->setFocus();
        return;
    }

    Table& historico = Tabela->TabHistorico;
    try {
        const std::optional<QDate> data = leData(LabelData->text());
        const std::optional<qint64> cliente = values::parseInteger(LabelCliente->text());
        // Checked before insert, so a label that cannot be read never opens a row that would need
        // cancelling.
        if (!data || !cliente)
            throw ErroPreenchimento{};
        // insert starts the new row; from here until post, any throw must leave it cancelled.
        historico.insert();
        historico.fieldByName(QStringLiteral("DATA")).setDate(*data);
        if (retorno)
            historico.fieldByName(QStringLiteral("VALIDADE")).setDate(*retorno);
        Field& servico = historico.fieldByName(QStringLiteral("SERVICO"));
        servico.setString(cabe(LabelServico->text(), servico));
        Field& funcionario = historico.fieldByName(QStringLiteral("FUNCIONARIO"));
        funcionario.setString(cabe(LabelFuncionario->text(), funcionario));
        Field& obs = historico.fieldByName(QStringLiteral("OBS1"));
        obs.setString(cabe(EditObs->text(), obs));
        historico.fieldByName(QStringLiteral("CLIENTE")).setInteger(*cliente);
        // post writes the row; a DatabaseError from insert, from any setter or from post is caught
        // below.
        historico.post();
    } catch (const ErroPreenchimento&) {
        Mensagem(kAtencao, kErroPreenchimento, QStringLiteral("1"));
        return;
    } catch (const DatabaseError&) {
        // Cancelling drops the half-filled row, so the table is no longer inserting when done
        // closes it.
        if (historico.isEditing())
            historico.cancel();
        Mensagem(kAtencao, kErroPreenchimento, QStringLiteral("1"));
        return;
    }
    // accept runs only after a successful post, and it goes through done, which closes
    // TabHistorico.
    accept();
}

void TFormInsHisto::BotaoRetornarClick() {
    reject();
}

// Every way out, whether Confirmar, Retornar or closing the window, passes here and closes the
// table.
void TFormInsHisto::done(int resultado) {
    if (Tabela)
        Tabela->TabHistorico.close();
    QDialog::done(resultado);
}
