/*
 * Builds the form that the login and the supervisor prompt share: a subclass fills an Aparencia
 * and calls montaFormulario once before showing it, and the form is laid out as a header, an
 * optional picture, the instruction, the two edits and two buttons. showEvent then sizes the
 * window to its layout and centres it. confereUsuario is the check of typed text against a users
 * row, and voltaAoUsuario is what a subclass calls after that check fails.
 */
#include "dialogs/JanelaDeAcesso.h"

#include "platform/ui/UpperCaseEdit.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QFont arial(int pixels, bool negrito) {
    QFont f;
    // Liberation Sans is the fallback family where Arial is not installed; sizes are set in
    // pixels.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

} // namespace

JanelaDeAcesso::JanelaDeAcesso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

bool JanelaDeAcesso::confereUsuario(const QString& nomeLinha, const QString& senhaLinha,
                                    const QString& nomeDigitado, const QString& senhaDigitada) {
    // Both sides are uppercased and trimmed, so " joao " typed matches a row holding "JOAO"; the
    // password is compared first and && skips the name when it differs.
    return senhaLinha.toUpper().trimmed() == senhaDigitada.toUpper().trimmed() &&
           nomeLinha.toUpper().trimmed() == nomeDigitado.toUpper().trimmed();
}

void JanelaDeAcesso::montaFormulario(const Aparencia& aparencia) {
    setWindowTitle(aparencia.titulo);
    setObjectName(QStringLiteral("janelaDeAcesso"));
    // The object name set just above lets the #janelaDeAcesso rule style only the dialog and not
    // its children; %1 is the header colour, reused for the border and the focused edit.
    setStyleSheet(QStringLiteral(
                      "#janelaDeAcesso { background: #f4f4f6; border: 1px solid %1; }"
                      "QLineEdit { border: 1px solid #b9b9c3; border-radius: 3px; padding: 4px 6px;"
                      " background: white; font-size: 14px; }"
                      "QLineEdit:focus { border-color: %1; }"
                      "QPushButton { min-width: 96px; min-height: 30px; font-size: 13px; }")
                      .arg(aparencia.corTitulo.name()));

    auto* coluna = new QVBoxLayout(this);
    // The 1-pixel margins keep the style sheet's 1px border visible around the header band.
    coluna->setContentsMargins(1, 1, 1, 12);
    coluna->setSpacing(10);

    Cabecalho = new QLabel(aparencia.titulo, this);
    Cabecalho->setAlignment(Qt::AlignCenter);
    Cabecalho->setFont(arial(20, aparencia.tituloNegrito));
    Cabecalho->setMinimumHeight(44);
    Cabecalho->setStyleSheet(QStringLiteral("color: white; background: %1; padding: 6px;")
                                 .arg(aparencia.corTitulo.name()));
    coluna->addWidget(Cabecalho);

    if (aparencia.figura) {
        // Reparenting hands the picture to the dialog, so it is destroyed with it.
        aparencia.figura->setParent(this);
        coluna->addWidget(aparencia.figura, 0, Qt::AlignHCenter);
    }

    auto* instrucao = new QLabel(aparencia.instrucao, this);
    instrucao->setAlignment(Qt::AlignCenter);
    instrucao->setWordWrap(true);
    instrucao->setFont(arial(13, false));
    instrucao->setContentsMargins(16, 0, 16, 0);
    coluna->addWidget(instrucao);

    auto* campos = new QGridLayout;
    campos->setContentsMargins(32, 0, 32, 0);
    campos->setHorizontalSpacing(10);
    campos->setVerticalSpacing(8);
    auto* rotuloUsuario = new QLabel(QStringLiteral("USÚARIO"), this);
    auto* rotuloSenha = new QLabel(QStringLiteral("SENHA"), this);
    for (QLabel* rotulo : {rotuloUsuario, rotuloSenha})
        rotulo->setFont(arial(13, true));
    EditUsuario = new QLineEdit(this);
    EditSenha = new QLineEdit(this);
    makePasswordEdit(EditSenha);
    makeUpperCase(EditUsuario);
    makeUpperCase(EditSenha);
    rotuloUsuario->setBuddy(EditUsuario);
    rotuloSenha->setBuddy(EditSenha);
    campos->addWidget(rotuloUsuario, 0, 0);
    campos->addWidget(EditUsuario, 0, 1);
    campos->addWidget(rotuloSenha, 1, 0);
    campos->addWidget(EditSenha, 1, 1);
    coluna->addLayout(campos);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(32, 4, 32, 0);
    m_esquerdo = new QPushButton(aparencia.botaoEsquerdo, this);
    m_direito = new QPushButton(aparencia.botaoDireito, this);
    // Enter belongs to the edits (next field, then the right-hand button), not
    // to a default button of the dialog.
    for (QPushButton* b : {m_esquerdo, m_direito}) {
        // Both flags are cleared because an auto-default button would otherwise become the default
        // on focus and take Enter.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    botoes->addWidget(m_esquerdo);
    botoes->addStretch();
    botoes->addWidget(m_direito);
    coluna->addLayout(botoes);

    connect(EditUsuario, &QLineEdit::returnPressed, this, [this] { EditSenha->setFocus(); });
    // Enter in the password edit ends the form the same way a click on the right-hand button does.
    connect(EditSenha, &QLineEdit::returnPressed, this, [this] { m_direito->click(); });

    setMinimumWidth(380);
    // showEvent sets this focus again once the window is shown.
    EditUsuario->setFocus();
}

void JanelaDeAcesso::voltaAoUsuario() {
    EditUsuario->setFocus();
    EditUsuario->selectAll();
}

void JanelaDeAcesso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The size is fixed before moving, so rect() below is the final one.
    adjustSize();
    // screen() can be null before the window is placed, hence the primary screen. Example:
    // available 1920x1040 at origin gives centre (959,519); a 380x300 window has rect centre
    // (189,149), so it moves to (770,370).
    if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    EditUsuario->setFocus();
}
