#pragma once

// What the register tests share: rows of the registers, the keys an operator
// presses and the windows that answer them.

#include "../dialogs/BancoComModulos.h"

#include "support/Mensagens.h"
#include "support/RespostasModais.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QVariantMap>

class BancoCadastros : public BancoComModulos {
protected:
    void TearDown() override {
        EXPECT_EQ(respostas().pendentes(), 0) << "respostas preparadas e não usadas";
        BancoComModulos::TearDown();
    }

    QString principal() const { return arquivo(QStringLiteral("DUROSALAO22.FDB")); }

    // A row with its code and name, as another workstation would have written it.
    void insere(const QString& tabela, const QString& colunaCodigo, int codigo,
                const QString& nome) {
        executaSql(principal(),
                   QStringLiteral("INSERT INTO %1 (ID, %2, NOME) VALUES (GEN_ID(%1, 1), ?, ?)")
                       .arg(tabela, colunaCodigo),
                   {codigo, nome});
    }

    // The codes the table holds, in order.
    QList<int> codigos(const QString& tabela, const QString& colunaCodigo) const {
        QList<int> lista;
        for (const QVariantMap& linha : linhasSql(
                 principal(),
                 QStringLiteral("SELECT %2 AS C FROM %1 ORDER BY %2").arg(tabela, colunaCodigo)))
            lista << linha.value(QStringLiteral("C")).toInt();
        return lista;
    }

    // The row of a code; empty when there is none.
    QVariantMap linha(const QString& tabela, const QString& colunaCodigo, int codigo) const {
        const auto linhas = linhasSql(
            principal(), QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabela, colunaCodigo),
            {codigo});
        return linhas.isEmpty() ? QVariantMap() : linhas.constFirst();
    }
};

// Shows the window as its opener would, active and with the focus in it.
inline void mostra(QWidget& janela) {
    janela.show();
    QApplication::setActiveWindow(&janela);
}

inline void pressiona(QWidget* widget, int tecla, const QString& texto = {}) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(widget, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(widget, &solta);
}

inline void pressionaEnter(QWidget* widget) {
    pressiona(widget, Qt::Key_Return, QStringLiteral("\r"));
}

// Types the text key by key, as the keyboard would.
inline void digita(QWidget* widget, const QString& texto) {
    for (const QChar c : texto)
        pressiona(widget, c.toUpper().unicode(), QString(c));
}
