/*
 * Holds the professional part that several windows share: a digits-only code edit, a picker
 * button, and name and balance labels, plus saldoDevedor, which sums a vales dataset. Leaving the
 * code edit for another control runs EditCodigoExit. That call locates the code in TabVendedor,
 * filters TabVales on it and shows the rounded balance, or else clears everything and keeps the
 * focus on the code. The constructor opens whichever of TabVendedor and TabVales are closed and
 * remembers which. liberaTabelas, also run by the destructor, closes only those and always takes
 * the vales filter off.
 */
#include "staff/Funcionario.h"

#include "core/Globais.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBuscaVerd.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The field indexes are looked up once, and sync runs before the rows are read by number. Example:
// DEBITO 50 and 20 with CREDITO 30 give 50 + 20 - 30 = 40, rounded to 40.00.
double saldoDevedor(const Dataset& vales) {
    double saldo = 0;
    const int debito = vales.fieldIndex(QStringLiteral("DEBITO"));
    const int credito = vales.fieldIndex(QStringLiteral("CREDITO"));
    vales.sync();
    for (int linha = 0; linha < vales.loadedRowCount(); ++linha)
        saldo += vales.valueAt(linha, debito).toDouble() - vales.valueAt(linha, credito).toDouble();
    return arredondaCentavos(saldo);
}

ParteFuncionario::ParteFuncionario(QWidget* janela) : QObject(janela), m_janela(janela) {
    EditCodigo = new QLineEdit(janela);
    EditCodigo->setMaximumWidth(90);
    EditCodigo->setMaxLength(9);
    EditCodigo->installEventFilter(this);
    BotaoPesquisa = new QPushButton(QStringLiteral("Pes&q Func"), janela);
    BotaoPesquisa->setToolTip(QStringLiteral("Localizar Garçon / Cadastro"));
    // Like a speed button it takes no focus: pressing it does not leave the code edit.
    BotaoPesquisa->setFocusPolicy(Qt::NoFocus);
    LabelNome = new QLabel(janela);
    LabelNome->setMinimumWidth(240);
    LabelNome->setStyleSheet(QStringLiteral("font-weight: bold;"));
    LabelSaldo = new QLabel(janela);
    LabelSaldo->setMinimumWidth(100);
    LabelSaldo->setStyleSheet(QStringLiteral("font-weight: bold; color: #80397b;"));
    connect(BotaoPesquisa, &QPushButton::clicked, this, &ParteFuncionario::BotaoPesquisaClick);

    withErrorBox([this] {
        if (!Tabela->TabVendedor.isOpen()) {
            Tabela->TabVendedor.open();
            // The flags are set only when this object did the opening, so a table another window
            // had open is never closed under it.
            m_abriuVendedor = true;
        }
        if (!Tabela->TabVales.isOpen()) {
            Tabela->TabVales.open();
            m_abriuVales = true;
        }
    });
}

ParteFuncionario::~ParteFuncionario() {
    liberaTabelas();
}

QString ParteFuncionario::nome() const {
    return LabelNome->text();
}

bool ParteFuncionario::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditCodigo) {
        if (evento->type() == QEvent::KeyPress) {
            // Letters and signs cannot be typed: any character above "9" is dropped.
            const QString texto = static_cast<QKeyEvent*>(evento)->text();
            // Only single-character texts are checked; keys with no text, such as Backspace or the
            // arrows, pass.
            if (texto.size() == 1 && texto.at(0) > u'9')
                return true;
        } else if (evento->type() == QEvent::FocusOut) {
            // Only a move to another control of the window counts, not the
            // window losing the focus to a message or a picker.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (m_janela && m_janela->isVisible() && movesBetweenControls(motivo))
                EditCodigoExit();
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void ParteFuncionario::EditCodigoExit() {
    const QString codigo = EditCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        emit fechaJanela();
        return;
    }
    // A number no professional code holds names no professional.
    const std::optional<qint64> numero = leInteiro(codigo);
    bool achou = false;
    withErrorBox([&] {
        // A code that does not parse gives no numero and skips the lookup, so it counts as not
        // found.
        achou = numero && Tabela->TabVendedor.locate(QStringLiteral("CODIGO"), *numero);
        if (!achou)
            return;
        m_codigo = *numero;
        LabelNome->setText(Tabela->TabVendedor.fieldByName(QStringLiteral("NOME")).asString());
        Table& vales = Tabela->TabVales;
        // The filter stays on after this; liberaTabelas takes it off.
        vales.setFilter(QStringLiteral("Codigo = ") + entreAspas(QString::number(*numero)));
        vales.setFiltered(true);
        LabelSaldo->setText(FormataDireita(QStringLiteral("0.00"), 12, saldoDevedor(vales)));
    });
    if (achou) {
        emit localizado();
        return;
    }
    // Nothing may be written or printed for the professional shown before.
    m_codigo.reset();
    LabelNome->clear();
    LabelSaldo->clear();
    Mensagem(kAtencao, QStringLiteral("|      Funcionario Não Localizado...        |"),
             QStringLiteral("1"));
    // The focus goes back to the code, so the next exit to another control tries the lookup again.
    EditCodigo->setFocus(Qt::OtherFocusReason);
}

void ParteFuncionario::BotaoPesquisaClick() {
    withErrorBox([this] {
        TFormBuscaVend picker(m_janela);
        exibeModal(picker);
    });
    // The edit takes CodigoEscolhido after the picker closes, even when the picker raised an
    // error. The lookup itself happens only when the focus later leaves the edit.
    EditCodigo->setText(CodigoEscolhido);
    EditCodigo->setFocus(Qt::OtherFocusReason);
}

void ParteFuncionario::limpa() {
    m_codigo.reset();
    EditCodigo->clear();
    LabelNome->clear();
    LabelSaldo->clear();
}

void ParteFuncionario::liberaTabelas() {
    if (!Tabela)
        return;
    try {
        Table& vales = Tabela->TabVales;
        if (m_abriuVales)
            vales.close();
        if (vales.isFiltered() || !vales.filter().isEmpty()) {
            vales.setFiltered(false);
            vales.setFilter(QString());
        }
        if (m_abriuVendedor)
            Tabela->TabVendedor.close();
    } catch (const DatabaseError&) {
        // Closing reads nothing; a failure here changes nothing the user sees.
    }
    // The flags are cleared, so a later call from the destructor closes nothing a second time.
    m_abriuVales = false;
    m_abriuVendedor = false;
}
