/*
 * Cancels a sale by its control number: localizaVenda lists the sale's lines in the memo, and
 * cancelaVenda undoes it after the operator answers yes. "Ver Arquivo" opens the shared FATURA
 * table in pages and shows it in a grid; closing that panel copies the current row's NOTA into the
 * number edit. FATURA is closed on done or destruction only when this window opened it, as
 * m_abriuFatura records. A database error in an action is shown in a box and ends that action.
 */
#include "cash/UnitCancel.h"

#include "cash/CancelaVenda.h"
#include "core/Datas.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kNaoLocalizada = QStringLiteral("        Venda Não Localizada         ");
const QString kExtornada = QStringLiteral("       venda Extornada          ");
// What LabelData shows while no sale is on screen.
const QString kDataVazia = QStringLiteral("**/**/**");

// The control number typed: a whole number above 0; anything else names no sale.
std::optional<qint64> controleDigitado(const QString& texto) {
    // Examples: "", "0", "-5" and "12a" give no control, so Localizar and Confirma report not
    // found without reading the database.
    const std::optional<qint64> numero = values::parseInteger(texto);
    if (!numero || *numero <= 0)
        return std::nullopt;
    return numero;
}

} // namespace

TFormCancel::TFormCancel(QWidget* parent) : QDialog(parent) {
    montaTela();
    Memo->clear();
    EditNumero->clear();
}

TFormCancel::~TFormCancel() {
    // Closing here too covers a window destroyed without done; fechaTabela clears m_abriuFatura,
    // so a second call does nothing.
    fechaTabela();
}

void TFormCancel::montaTela() {
    setWindowTitle(QStringLiteral("Cancelar Vendas"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 10);

    auto* cabecalho = new QLabel(QStringLiteral("Cancelar Vendas"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(40);
    cabecalho->setStyleSheet(QStringLiteral(
        "color: white; background: #8b1e1e; font-size: 18px; font-weight: bold; padding: 6px;"));
    coluna->addWidget(cabecalho);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 4, 12, 0);
    coluna->addLayout(corpo, 1);

    auto* numero = new QHBoxLayout;
    numero->addWidget(new QLabel(QStringLiteral("Entre com o numero da venda"), this));
    EditNumero = new QLineEdit(this);
    EditNumero->setFixedWidth(110);
    EditNumero->setAlignment(Qt::AlignRight);
    EditNumero->installEventFilter(this);
    numero->addWidget(EditNumero);
    BotaoLocalizar = new QPushButton(QStringLiteral("Localizar"), this);
    BotaoVerArquivo = new QPushButton(QStringLiteral("Ver Arquivo"), this);
    numero->addWidget(BotaoLocalizar);
    numero->addWidget(BotaoVerArquivo);
    numero->addStretch();
    numero->addWidget(new QLabel(QStringLiteral("Data"), this));
    LabelData = new QLabel(kDataVazia, this);
    LabelData->setStyleSheet(QStringLiteral("font-family: monospace; font-weight: bold;"));
    numero->addWidget(LabelData);
    corpo->addLayout(numero);

    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setStyleSheet(QStringLiteral("font-family: monospace;"));
    corpo->addWidget(Memo, 1);

    PainelArquivo = new QGroupBox(QStringLiteral("| Arquivo de Faturamento |"), this);
    auto* arquivo = new QVBoxLayout(PainelArquivo);
    GradeArquivo = new DbGrid(PainelArquivo);
    // The grid shows the shared TabFatura; it has rows only once the table is open. COMANDA is
    // shown under the title "SERVICO".
    GradeArquivo->setDataset(Tabela->TabFatura);
    GradeArquivo->addColumn(QStringLiteral("NOTA"));
    GradeArquivo->addColumn(QStringLiteral("CAIXA"));
    GradeArquivo->addColumn(QStringLiteral("DATA"));
    GradeArquivo->addColumn(QStringLiteral("COMANDA"), QStringLiteral("SERVICO"));
    GradeArquivo->addColumn(QStringLiteral("CLIENTE"));
    arquivo->addWidget(GradeArquivo, 1);
    BotaoFecharArquivo = new QPushButton(QStringLiteral("Confirmar/Fechar"), PainelArquivo);
    arquivo->addWidget(BotaoFecharArquivo, 0, Qt::AlignRight);
    PainelArquivo->hide();
    corpo->addWidget(PainelArquivo, 1);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(12, 0, 12, 0);
    botoes->addStretch();
    BotaoConfirma = new QPushButton(QStringLiteral("Confirma"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    botoes->addWidget(BotaoConfirma);
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    m_enter = new EnterChain(this);
    m_enter->link(EditNumero, BotaoLocalizar);

    connect(BotaoLocalizar, &QPushButton::clicked, this, &TFormCancel::BotaoLocalizarClick);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormCancel::BotaoConfirmaClick);
    connect(BotaoVerArquivo, &QPushButton::clicked, this, &TFormCancel::BotaoVerArquivoClick);
    connect(BotaoFecharArquivo, &QPushButton::clicked, this, &TFormCancel::BotaoFecharArquivoClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 440);
}

bool TFormCancel::eventFilter(QObject* objeto, QEvent* evento) {
    // Every focus loss runs the check, whatever its reason.
    if (objeto == EditNumero && evento->type() == QEvent::FocusOut)
        EditNumeroExit();
    return QDialog::eventFilter(objeto, evento);
}

void TFormCancel::EditNumeroExit() {
    // A text leNumero does not take becomes "0", which controleDigitado then treats as no sale.
    if (!leNumero(EditNumero->text()))
        EditNumero->setText(QStringLiteral("0"));
}

bool TFormCancel::mostraVenda(qint64 controle) {
    Memo->clear();
    // LabelData ends with the date of the last line; with no lines the memo stays empty and the
    // label keeps its earlier text.
    const QList<LinhaVendaLocalizada> linhas = localizaVenda(LOGON->Logon, controle);
    for (const LinhaVendaLocalizada& linha : linhas) {
        Memo->appendPlainText(linhaDoMemo(linha));
        LabelData->setText(formataData(linha.data));
    }
    return !linhas.isEmpty();
}

void TFormCancel::BotaoLocalizarClick() {
    Memo->clear();
    const std::optional<qint64> controle = controleDigitado(EditNumero->text());
    try {
        // No control and a control with no lines both fall through to the not-found message; a
        // database error shows only its box.
        if (controle && mostraVenda(*controle))
            return;
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    }
    avisa(kNaoLocalizada);
}

void TFormCancel::BotaoConfirmaClick() {
    // The text is normalised first, so the number checked and the number named in the question are
    // the same text.
    EditNumeroExit();
    const std::optional<qint64> controle = controleDigitado(EditNumero->text());
    try {
        // The sale's existence is checked before anything is listed, so an unknown number neither
        // asks nor deletes.
        if (!controle || !vendaExiste(LOGON->Logon, *controle)) {
            Memo->clear();
            avisa(kNaoLocalizada);
        } else {
            // What goes is shown before the question, so the operator sees
            // which sale the number named.
            mostraVenda(*controle);
            const QString pergunta = QStringLiteral("|    Confirma o estorno da venda %1 ?    |")
                                         .arg(EditNumero->text().trimmed());
            // Only the answer "S" goes on; any other answer returns with the sale still listed and
            // the number kept.
            if (Mensagem(kAtencao, pergunta, QStringLiteral("2")) != QStringLiteral("S"))
                return;
            const ResultadoCancelamento resultado = cancelaVenda(LOGON->Logon, *controle);
            // After the cancel the memo and date are cleared and an open FATURA not in edit is
            // refreshed, so the grid stops showing the sale. Any result other than Cancelada is
            // reported as not found.
            Memo->clear();
            LabelData->setText(kDataVazia);
            if (Tabela->TabFatura.isOpen() && !Tabela->TabFatura.isEditing())
                Tabela->TabFatura.refresh();
            avisa(resultado == ResultadoCancelamento::Cancelada ? kExtornada : kNaoLocalizada);
        }
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        // After an error the number stays for another try; only a normal end clears it and returns
        // the focus.
        return;
    }
    EditNumero->clear();
    EditNumero->setFocus();
}

void TFormCancel::BotaoVerArquivoClick() {
    Table& fatura = Tabela->TabFatura;
    try {
        if (!fatura.isOpen()) {
            // The archive is shown from its newest sale, a page at a time.
            fatura.setPageSize(100);
            fatura.open();
            // Only a table opened here is closed again by this window.
            m_abriuFatura = true;
        }
        PainelArquivo->show();
        fatura.last();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    }
    GradeArquivo->setFocus();
}

void TFormCancel::BotaoFecharArquivoClick() {
    PainelArquivo->hide();
    try {
        const Table& fatura = Tabela->TabFatura;
        // An empty or closed table leaves the number as it was; the focus then goes back to the
        // edit, whose focus loss checks it.
        if (fatura.isOpen() && !fatura.isEmpty())
            EditNumero->setText(fatura.fieldByName(QStringLiteral("NOTA")).asString());
    } catch (const DatabaseError&) {
        // An unreadable row leaves the number as it was.
    }
    EditNumero->setFocus();
}

void TFormCancel::done(int resultado) {
    // done runs on accept and on reject, which "Retornar" calls, so FATURA is closed before the
    // window goes.
    fechaTabela();
    QDialog::done(resultado);
}

void TFormCancel::fechaTabela() {
    if (!m_abriuFatura || !Tabela)
        return;
    m_abriuFatura = false;
    Tabela->TabFatura.close();
    // The page size goes back to 0 after the table is closed.
    Tabela->TabFatura.setPageSize(0);
}
