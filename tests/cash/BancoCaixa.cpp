#include "BancoCaixa.h"

#include "data/UnitLogon.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void BancoCaixa::SetUp() {
    BancoTeste::SetUp();
    LOGON = new TLOGON;
    LOGON->Logon.setDatabase(bancoPrincipal());
    ASSERT_TRUE(LOGON->Logon.connect()) << LOGON->Logon.lastError().toStdString();
}

void BancoCaixa::TearDown() {
    delete LOGON;
    LOGON = nullptr;
    BancoTeste::TearDown();
}

void BancoCaixa::defineControle(int caixa, int numerador) {
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = ?, NUMEDADOR = ?"),
               {caixa, numerador});
}

std::pair<int, int> BancoCaixa::controle() const {
    const auto linhas =
        linhasSql(bancoPrincipal(), QStringLiteral("SELECT CAIXA, NUMEDADOR FROM CONTCAIXA"));
    EXPECT_EQ(linhas.size(), 1) << "CONTCAIXA deve ter uma linha só";
    if (linhas.isEmpty())
        return {-1, -1};
    return {linhas[0][QStringLiteral("CAIXA")].toInt(),
            linhas[0][QStringLiteral("NUMEDADOR")].toInt()};
}

int BancoCaixa::linhasContData() const {
    return linhasSql(bancoPrincipal(), QStringLiteral("SELECT COUNT(*) AS N FROM CONTDATA"))
        .value(0)
        .value(QStringLiteral("N"))
        .toInt();
}

void pressiona(QWidget* widget, int tecla, const QString& texto) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(widget, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(widget, &solta);
}

void digita(QWidget* widget, const QString& texto) {
    for (const QChar c : texto) {
        int tecla = c.toUpper().unicode();
        if (c == u'.')
            tecla = Qt::Key_Period;
        else if (c == u',')
            tecla = Qt::Key_Comma;
        pressiona(widget, tecla, QString(c));
    }
}
