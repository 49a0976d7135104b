#pragma once

#include "core/uMensagem.h" // kAtencao, the title tests check

#include <QString>

// Scripts the next message box (TFormMensagem) a test expects: checks its text
// exactly, blanks included (and its title when one is given), then answers it.
//   resposta "S": presses "Ok" or "Sim", whichever the box has;
//   resposta "N": presses "Não" (a test failure when the box has only "Ok");
//   anything else: closes the box without pressing a button, as Esc does.
// The box takes its place in the queue of respostas() like any other modal.
void esperaMensagem(const QString& textoEsperado, const QString& resposta = QStringLiteral("S"),
                    const QString& tituloEsperado = QString());

// Takes the next message box whatever its text, keeps the text in `texto` and
// presses "Ok" (or "Sim").
void guardaMensagem(QString& texto);

// Takes the next error box, keeps its text in `texto` and closes it.
void guardaErro(QString& texto);

// The values a hostile operator types into a number, code or date field: too
// large for any column, a sign where none belongs, a notation the program does
// not read, text, nothing, and a year typed in four digits.
inline const char* const kEntradasHostis[] = {
    "99999999999999999",
    "12345678901234567890123456789012345678901234567890",
    "-5",
    "1e308",
    "12,3,4",
    "abc",
    "",
    "29/02/2025",
};

// A refusal the operator can act on: Portuguese, naming the field, and none
// of the engine's English.
void esperaRecusaDoCampo(const QString& mensagem, const QString& campo, const QString& entrada);
