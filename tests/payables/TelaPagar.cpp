// The picture of the payables register in docs/screens: a settled title on
// show. Runs only when VELUNE_TELA_PAGAR names the PNG to write (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "support/BancoComModulos.h"
#include "support/Teclado.h"

#include "payables/UnitCadDupX.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

using TelaPagar = BancoComModulos;

TEST_F(TelaPagar, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_PAGAR");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_PAGAR não definido";
    for (const auto& [codigo, nome] : {std::pair{1, "BOLETO"}, {2, "DEBITO EM CONTA"}})
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO TIPBAIXA (ID, CODIGO, NOME) VALUES "
                                  "(GEN_ID(TIPBAIXA, 1), ?, ?)"),
                   {codigo, QString::fromLatin1(nome)});
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO PAGARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                              "VENCIMENTO, BAIXA, TIPO, BANCO, VALOR, JUROS) VALUES "
                              "(GEN_ID(PAGARQ, 1), 'ENER032024', 20, 'CIA DE ENERGIA', ?, ?, ?, "
                              "2, 'ITAU', 186.4, 1.25)"),
               {QDate(2024, 3, 1), QDate(2024, 3, 15), QDate(2024, 3, 14)});

    TFormCadDupX janela;
    mostra(janela);
    janela.EditDuplicata->setFocus();
    digita(janela.EditDuplicata, QStringLiteral("ENER032024"));
    pressionaEnter(janela.EditDuplicata);
    esperaEventos(400);
    EXPECT_TRUE(janela.grab().save(destino));
}
