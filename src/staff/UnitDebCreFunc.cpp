/*
 * Records one debit or credit of a professional in VALES. A ParteFuncionario supplies the code
 * edit, the lookup, the name, the balance and the table release, and the dialog adds date,
 * history, value and a D/C movement. Confirme first requires a located professional, then settles
 * the movement and writes the row through gravaVale. Only after that does it offer a receipt
 * preview through TFormImpRec, and it then clears the fields for the next entry. A failed receipt
 * is reported without touching the stored row.
 */
#include "staff/UnitDebCreFunc.h"

#include "cash/CampoValor.h"
#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/UpperCaseEdit.h"
#include "staff/Funcionario.h"
#include "staff/UnitImpRec.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// "Movimento (D/C)": "d" and "c" become capitals; any other character is dropped.
class ValidaMovimento : public QValidator {
public:
    using QValidator::QValidator;
    // The text is upper-cased in place; with the edit's maximum length of 1, only "", "D" and "C"
    // pass, so typing "d" shows "D" and any other key is rejected.
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return texto.isEmpty() || texto == QLatin1String("D") || texto == QLatin1String("C")
                   ? Acceptable
                   : Invalid;
    }
};

// Reads the salon's row and previews the receipt. Throws on any failure.
void imprimeRecibo(const DadosReciboVale& recibo, QWidget* pai) {
    // The company row is read again for each receipt; a failed open or preview throws to the
    // caller, which reports it.
    Query empresa(LOGON->Logon);
    empresa.setSql(QStringLiteral("SELECT * FROM EMPRESA"));
    empresa.open();
    TFormImpRec janela(recibo, dadosEmpresa(empresa));
    report::preview(janela.QuickRep1, janela.zoom, pai);
}

} // namespace

TFormDebCreFunc::TFormDebCreFunc(QWidget* parent) : QDialog(parent) {
    montaTela();
}

TFormDebCreFunc::~TFormDebCreFunc() = default;

void TFormDebCreFunc::montaTela() {
    setWindowTitle(QStringLiteral(".: Controle de débito de funcionário :."));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);
    auto* cabecalho = new QLabel(QStringLiteral("Controle de Debito"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setStyleSheet(QStringLiteral("color: white; background: #80397b; font-size: 18px;"
                                            " font-weight: bold; padding: 8px;"));
    coluna->addWidget(cabecalho);

    Funcionario = new ParteFuncionario(this);
    EditData = new DateEdit(this);
    EditData->setFixedWidth(90);
    EditHistorico = new QLineEdit(this);
    EditHistorico->setMaxLength(40);
    makeUpperCase(EditHistorico);
    EditValor = new CampoValor(this);
    EditValor->setFixedWidth(110);
    EditValor->setAlignment(Qt::AlignRight);
    // Starts as "D" to match the "Debito" label.
    EditMovimento = new QLineEdit(QStringLiteral("D"), this);
    EditMovimento->setFixedWidth(40);
    EditMovimento->setMaxLength(1);
    EditMovimento->setValidator(new ValidaMovimento(EditMovimento));
    LabelMovimento = new QLabel(QStringLiteral("Debito"), this);

    auto* grade = new QGridLayout;
    grade->setContentsMargins(16, 0, 16, 0);
    grade->setHorizontalSpacing(10);
    // rotulo places its label in the current row and the widget call after it advances linha, so
    // each label and its widget share a row.
    int linha = 0;
    auto rotulo = [&](const QString& texto) {
        grade->addWidget(new QLabel(texto, this), linha, 0);
    };
    rotulo(QStringLiteral("Codigo do Funcionario"));
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(Funcionario->EditCodigo);
    codigo->addWidget(Funcionario->BotaoPesquisa);
    codigo->addStretch();
    grade->addLayout(codigo, linha++, 1);
    rotulo(QStringLiteral("Nome do Funcionario"));
    grade->addWidget(Funcionario->LabelNome, linha++, 1);
    rotulo(QStringLiteral("Saldo Devedor"));
    grade->addWidget(Funcionario->LabelSaldo, linha++, 1, Qt::AlignLeft);
    rotulo(QStringLiteral("Data"));
    grade->addWidget(EditData, linha++, 1, Qt::AlignLeft);
    rotulo(QStringLiteral("Histórico"));
    grade->addWidget(EditHistorico, linha++, 1);
    rotulo(QStringLiteral("Valor"));
    grade->addWidget(EditValor, linha++, 1, Qt::AlignLeft);
    rotulo(QStringLiteral("Movimento (D/C)"));
    auto* movimento = new QHBoxLayout;
    movimento->addWidget(EditMovimento);
    movimento->addWidget(LabelMovimento);
    movimento->addStretch();
    grade->addLayout(movimento, linha++, 1);
    grade->setColumnStretch(1, 1);
    coluna->addLayout(grade);
    coluna->addStretch();

    BotaoConfirme = new QPushButton(QStringLiteral("Confirme"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 0, 16, 0);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirme);
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    m_enter = new EnterChain(this);
    // Enter walks code, date, history, value, movement, then Confirme.
    m_enter->chain({Funcionario->EditCodigo, EditData, EditHistorico, EditValor, EditMovimento,
                    BotaoConfirme});
    // The filter catches focus leaving the movement edit so its text and label are settled.
    EditMovimento->installEventFilter(this);
    // ParteFuncionario's fechaJanela closes the dialog as a rejection.
    connect(Funcionario, &ParteFuncionario::fechaJanela, this, &QDialog::reject);
    connect(BotaoConfirme, &QPushButton::clicked, this, &TFormDebCreFunc::BotaoConfirmeClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 380);
}

bool TFormDebCreFunc::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is always passed on, so the edit still handles its own focus change.
    if (objeto == EditMovimento && evento->type() == QEvent::FocusOut)
        EditMovimentoExit();
    return QDialog::eventFilter(objeto, evento);
}

void TFormDebCreFunc::EditMovimentoExit() {
    // Anything but "C", including the empty text the validator allows, becomes "D", a debit.
    if (EditMovimento->text() != QLatin1String("C"))
        EditMovimento->setText(QStringLiteral("D"));
    LabelMovimento->setText(EditMovimento->text() == QLatin1String("C") ? QStringLiteral("Credito")
                                                                        : QStringLiteral("Debito"));
}

void TFormDebCreFunc::BotaoConfirmeClick() {
    // The click also arrives after leaving the code edit refused the code:
    // nothing is written for a professional that is not on screen.
    if (!Funcionario->codigoLocalizado()) {
        Funcionario->EditCodigo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Run again here so the movement text and label are settled before writing, whether or not the
    // focus-out fired.
    EditMovimentoExit();
    if (!gravaVale()) {
        Mensagem(kAtencao, QStringLiteral("|   Erro no preenchimento...    |"),
                 QStringLiteral("1"));
        return;
    }
    // The receipt is printed only when the answer is "S".
    if (Mensagem(kAtencao, QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("2")) ==
        QLatin1String("S")) {
        // The receipt is built from the screen text before limpaCampos clears it.
        DadosReciboVale recibo{EditValor->text(),   EditHistorico->text(), EditData->maskedText(),
                               Funcionario->nome(), CidadeEmpresa,         EstadoEmpresa};
        try {
            imprimeRecibo(recibo, this);
        } catch (...) {
            // The entry is stored: typing it again would owe the money twice.
            Mensagem(kAtencao, QStringLiteral("O vale foi gravado, mas o recibo não foi impresso."),
                     QStringLiteral("1"));
        }
    }
    // Fields are cleared only after a successful write; after an error they stay for correction.
    limpaCampos();
}

// One insert into VALES; false when nothing was written.
bool TFormDebCreFunc::gravaVale() {
    // An unreadable date returns false before the table is touched.
    const std::optional<QDate> data = leData(EditData->maskedText());
    if (!data)
        return false;
    // An empty or unreadable value is stored as 0 after rounding to cents.
    const double valor = arredondaCentavos(EditValor->valor().value_or(0.0));
    Table& vales = Tabela->TabVales;
    try {
        vales.insert();
        // BotaoConfirmeClick checked codigoLocalizado before calling this, so the dereference has
        // a value.
        vales.fieldByName(QStringLiteral("CODIGO")).setInteger(*Funcionario->codigoLocalizado());
        vales.fieldByName(QStringLiteral("HISTORICO")).setString(EditHistorico->text());
        vales.fieldByName(QStringLiteral("DATA")).setDate(*data);
        // The amount goes into either CREDITO or DEBITO; this code sets nothing in the other
        // column.
        vales
            .fieldByName(EditMovimento->text() == QLatin1String("C") ? QStringLiteral("CREDITO")
                                                                     : QStringLiteral("DEBITO"))
            .setFloat(valor);
        vales.post();
        return true;
    } catch (const DatabaseError&) {
        // Cancel runs only if the failed insert left the table editing.
        if (vales.isEditing())
            vales.cancel();
        return false;
    }
}

void TFormDebCreFunc::limpaCampos() {
    // The movement edit is not reset, so the next entry keeps the last D/C choice.
    Funcionario->limpa();
    EditHistorico->clear();
    EditValor->setText(QStringLiteral("0"));
    EditData->clear();
    Funcionario->EditCodigo->setFocus(Qt::OtherFocusReason);
}

void TFormDebCreFunc::done(int resultado) {
    // Every close path passes through done, so the professional's tables are released whether the
    // dialog closes by Retornar, the close box or fechaJanela.
    Funcionario->liberaTabelas();
    QDialog::done(resultado);
}
