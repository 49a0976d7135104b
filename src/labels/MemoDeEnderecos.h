#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// The read-only memo the addresses are copied from, under its hint.
QPlainTextEdit* memoDeEnderecos(const QString& dica, QWidget* pai, QVBoxLayout* coluna);

// Replaces the memo's text by these lines, each ended by a line break: an
// empty list leaves the memo empty, a list of one empty line one empty line.
void mostraLinhas(QPlainTextEdit& memo, const QStringList& linhas);
