/*
 * Builds a hinted, read-only memo inside a vertical layout and fills it with lines of text.
 * memoDeEnderecos adds the hint label and the memo, and mostraLinhas replaces the memo's whole
 * text.
 */
#include "labels/MemoDeEnderecos.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QPlainTextEdit* memoDeEnderecos(const QString& dica, QWidget* pai, QVBoxLayout* coluna) {
    auto* rotulo = new QLabel(dica, pai);
    rotulo->setStyleSheet(QStringLiteral("color: #5a6670;"));
    coluna->addWidget(rotulo);
    auto* memo = new QPlainTextEdit(pai);
    memo->setReadOnly(true);
    memo->setToolTip(dica);
    // Stretch factor 1 gives the memo the column's spare height, below its hint.
    coluna->addWidget(memo, 1);
    return memo;
}

void mostraLinhas(QPlainTextEdit& memo, const QStringList& linhas) {
    QString texto;
    for (const QString& linha : linhas)
        texto += linha + QLatin1Char('\n');
    memo.setPlainText(texto);
}
