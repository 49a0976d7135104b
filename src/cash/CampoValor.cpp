/*
 * Keeps the edit's text a number while it is typed. Each change that reads as a number, or as one
 * awaiting its decimals, is remembered with its cursor. A user edit that leaves neither is
 * replaced by the last remembered text. Only textEdited runs the check, so text set by the program
 * is not refused.
 */
#include "cash/CampoValor.h"

#include "core/Numeros.h"
#include "core/uMensagem.h"

#include <QKeyEvent>

namespace {

// A number, or one on its way to be typed ("12," before its decimals).
bool emAndamento(const QString& texto) {
    if (leNumero(texto))
        return true;
    // A trailing comma is judged by the text with a 0 after it: "12," is tried as "12,0".
    return texto.endsWith(u',') && leNumero(texto + u'0').has_value();
}

} // namespace

CampoValor::CampoValor(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
    connect(this, &QLineEdit::textEdited, this, &CampoValor::confere);
    // Any change that passes, including the "0" and restored text set in confere, becomes the
    // point a refused edit returns to.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (emAndamento(texto)) {
            m_aceito = texto;
            m_cursorAceito = cursorPosition();
        }
    });
}

std::optional<double> CampoValor::valor() const {
    return leNumero(text());
}

void CampoValor::keyPressEvent(QKeyEvent* evento) {
    if (evento->text() == QStringLiteral(".")) {
        // The key is swapped rather than the text edited, so the comma goes through QLineEdit's
        // own insertion and still raises textEdited.
        QKeyEvent virgula(evento->type(), Qt::Key_Comma, evento->modifiers(), QStringLiteral(","),
                          evento->isAutoRepeat(), ushort(evento->count()));
        QLineEdit::keyPressEvent(&virgula);
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CampoValor::confere() {
    const QString texto = text();
    if (texto.trimmed().isEmpty()) {
        setText(QStringLiteral("0"));
        selectAll();
        return;
    }
    if (emAndamento(texto))
        return;
    // Taken back before the message, so the edit never holds what was refused.
    const QString aceito = m_aceito;
    const int cursor = m_cursorAceito;
    setText(aceito);
    setCursorPosition(qMin(cursor, int(aceito.size())));
    Mensagem(QStringLiteral("ATENÇÃO"),
             QStringLiteral("|    erro no preencimento    -> ") + texto + QStringLiteral("  |"),
             QStringLiteral("1"));
}
