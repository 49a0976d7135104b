#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// The band across the top of the e-mail windows.
QLabel* cabecalhoDeEnderecos(const QString& texto, QWidget* pai);

// The read-only memo the addresses are copied from, under its hint.
QPlainTextEdit* memoDeEnderecos(const QString& dica, QWidget* pai, QVBoxLayout* coluna);

// Replaces the memo's text by these lines, each ended by a line break: an
// empty list leaves the memo empty, a list of one empty line one empty line.
void mostraLinhas(QPlainTextEdit& memo, const QStringList& linhas);
