#pragma once

class QMainWindow;

// The program's start-up, in its fixed order: the single-copy test, the
// application title, the connection module LOGON, the shared tables, then the
// main window. Everything but the event loop, which stays with the caller.
//
// Returns the main window to show, or nullptr when the program is to end:
// another copy already runs (after the notice), or the user chose "Abortar" in
// the connection-problem dialog.
QMainWindow* iniciaPrograma();

// Undoes the start-up when the program ends: the main window, LOGON and the lock
// that keeps other copies out. Safe to call after a start-up that stopped early.
void terminaPrograma();
