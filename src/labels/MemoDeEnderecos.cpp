#include "labels/MemoDeEnderecos.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QLabel* cabecalhoDeEnderecos(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: white;"
                                         " background: #80397b; padding: 6px;"));
    return rotulo;
}

QPlainTextEdit* memoDeEnderecos(const QString& dica, QWidget* pai, QVBoxLayout* coluna) {
    auto* rotulo = new QLabel(dica, pai);
    rotulo->setStyleSheet(QStringLiteral("color: #5a6670;"));
    coluna->addWidget(rotulo);
    auto* memo = new QPlainTextEdit(pai);
    memo->setReadOnly(true);
    memo->setToolTip(dica);
    coluna->addWidget(memo, 1);
    return memo;
}

void mostraLinhas(QPlainTextEdit& memo, const QStringList& linhas) {
    QString texto;
    for (const QString& linha : linhas)
        texto += linha + QLatin1Char('\n');
    memo.setPlainText(texto);
}
