#pragma once

#include "core/Numeros.h"
#include "core/Rotinas.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// The program's message box. Shows `texto` under a header with `titulo` and
// answers "S" when "Ok" or "Sim" was pressed, "N" when "Não" was pressed. Closed
// any other way (Esc) it answers the message text itself, never "S": callers go
// on only on "S".
//
// tipoBotao "1": one "Ok" button; any other kind: "Sim" and "Não".
// cor "1" or "ALERTA" (any case): a maroon header; anything else: dark teal.
// The title nearly every notice and question of the program carries.
inline const QString kAtencao = QStringLiteral("ATENÇÃO");

QString Mensagem(const QString& titulo, const QString& texto, const QString& tipoBotao,
                 const QString& cor = QString());

// A notice with one "Ok" under the usual title.
inline void avisa(const QString& texto) {
    Mensagem(kAtencao, texto, QStringLiteral("1"));
}

// A value typed in `campo` that its column cannot hold (cut to fit, it would
// name another row or another amount): the refusal is shown, naming the field,
// and the focus goes back to it. True when the value was refused so.
bool recusaGrandeDemais(const NumeroDigitado& lido, QWidget* campo);

// "Deseja Excluir Este Registro ?" in the alert colour, the question every
// deletion asks first; true on "Sim".
inline bool confirmaExclusao() {
    return Mensagem(kAtencao, QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("2"),
                    QStringLiteral("1")) == QLatin1String("S");
}

class TFormMensagem : public QDialog {
    Q_OBJECT
public:
    TFormMensagem(const QString& titulo, const QString& texto, const QString& tipoBotao,
                  const QString& cor, QWidget* parent = nullptr);

    // What the window shows, as a test or a caller reads it.
    QString titulo() const { return m_titulo; }
    QString texto() const { return m_texto; }
    // "S", "N", or the message text when no button was pressed.
    QString resultado() const;

    QWidget* Corpo = nullptr;
    QLabel* Cabecalho = nullptr;
    QTextEdit* Memo = nullptr;
    // Kind "1" has only BotaoOk; any other kind BotaoSim and BotaoNao.
    QPushButton* BotaoOk = nullptr;
    QPushButton* BotaoSim = nullptr;
    QPushButton* BotaoNao = nullptr;

public slots:
    void BotaoOkClick();
    void BotaoSimClick();
    void BotaoNaoClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
    int linhasDoMemo() const;
    void centraNaJanelaPrincipal();

    QString m_titulo;
    QString m_texto;
    QString m_tipoBotao;
    QString m_cor;
    QString m_resposta; // "S" or "N" once a button was pressed
};
