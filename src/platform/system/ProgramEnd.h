#pragma once

#include <functional>

// The one way the program ends. Nothing calls exit(): a window that must end the
// program calls encerraPrograma(), which leaves the event loop (or keeps it from
// starting, when asked before it runs). Tests install their own handler and
// observe the request instead.
void encerraPrograma();

// True once encerraPrograma() has been called.
bool programaEncerrado();

// For tests: replace what ending does (an empty function restores the default)
// and forget an earlier request.
void defineEncerramento(std::function<void()> handler);
void reiniciaEncerramento();
