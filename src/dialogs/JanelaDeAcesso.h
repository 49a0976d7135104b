#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The form the login and the supervisor prompt share: no title bar, centred on
// the screen; a coloured header band, an optional picture, one line of
// instruction, "USÚARIO" and "SENHA" edits that type in capitals (the password
// shown as "*"), and a button at each side. Enter in the name moves to the
// password; Enter in the password presses the right-hand button.
class JanelaDeAcesso : public QDialog {
    Q_OBJECT
public:
    QLabel* Cabecalho = nullptr;
    QLineEdit* EditUsuario = nullptr;
    QLineEdit* EditSenha = nullptr;

    // Whether a row of the users table is the user typed: name and password are
    // compared in capitals, without the blanks around them.
    static bool confereUsuario(const QString& nomeLinha, const QString& senhaLinha,
                               const QString& nomeDigitado, const QString& senhaDigitada);

protected:
    explicit JanelaDeAcesso(QWidget* parent = nullptr);

    struct Aparencia {
        QString titulo;
        QColor corTitulo;
        bool tituloNegrito = false;
        QWidget* figura = nullptr; // shown under the header when given
        QString instrucao;
        QString botaoEsquerdo;
        QString botaoDireito;
    };
    void montaFormulario(const Aparencia& aparencia);

    QPushButton* botaoEsquerdo() const { return m_esquerdo; }
    QPushButton* botaoDireito() const { return m_direito; }

    // After a wrong name or password: the name edit takes the focus again.
    void voltaAoUsuario();

    void showEvent(QShowEvent* evento) override;

private:
    QPushButton* m_esquerdo = nullptr;
    QPushButton* m_direito = nullptr;
};
