#pragma once

#include "support/BancoTeste.h"

#include <QDate>
#include <QString>

class QWidget;

// A fresh data folder with LOGON connected to its main database, as the cash
// windows find it in the program.
class BancoCaixa : public BancoTeste {
protected:
    void SetUp() override;
    void TearDown() override;

    QString bancoPrincipal() const { return arquivo(QStringLiteral("DUROSALAO22.FDB")); }

    // Puts the control row in this state.
    void defineControle(int caixa, int numerador);
    // CAIXA and NUMEDADOR of the control row, read back.
    std::pair<int, int> controle() const;
    int linhasContData() const;
};

// Types the text into the widget key by key, as the keyboard would.
void digita(QWidget* widget, const QString& texto);
void pressiona(QWidget* widget, int tecla, const QString& texto = {});
