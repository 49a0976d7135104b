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
