/*
 * Tests of the mailing-label dialog TFormMalaDir and of bandasDeEtiquetas, the builder of its
 * rows, printed through the BancoDeEtiquetas fixture. Each label has four lines (name, address,
 * city and state, postal code), with three labels to a row and the last client repeated to fill
 * the final row. The filter combo chooses every client, a birthday month or one client code, and
 * shows an edit for the last two. The row height is read from and written to EtiHist.INI in the
 * salon data folder, so a dialog opened later in a test sees what an earlier one saved.
 */
#include "BancoDeEtiquetas.h"

#include "support/Teclado.h"

#include "labels/EtiHist.h"
#include "labels/PaginaEtiquetas.h"
#include "labels/UnitMalaDir.h"
#include "platform/system/DataFolder.h"
#include "support/Mensagens.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

class MalaDiretaTest : public BancoDeEtiquetas {
protected:
    // A marker string stands in when the file cannot be opened, so a missing file fails the
    // comparison visibly instead of reading as empty.
    static QString etiHist() {
        QFile f(DataFolder::inSalao(QStringLiteral("EtiHist.INI")));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<sem arquivo>");
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(MalaDiretaTest, TresClientesPorFaixaEOUltimoRepetido) {
    // Seven clients make two full rows and a third row where client 7 fills all three positions;
    // the printed lines come back in capitals.
    for (int i = 1; i <= 7; ++i)
        cliente(i, QStringLiteral("cliente %1").arg(i),
                {{QStringLiteral("ENDERECO"), QStringLiteral("rua %1").arg(i)},
                 {QStringLiteral("CIDADE"), QStringLiteral("Recife")},
                 {QStringLiteral("ESTADO"), QStringLiteral("pe")},
                 {QStringLiteral("CEP"), QStringLiteral("5000%1-000").arg(i)}});
    TFormMalaDir dialogo;
    // The defaults are a height of 100 and the every-client filter, which hides the filter edit.
    EXPECT_EQ(dialogo.EditAltura->text(), QStringLiteral("100"));
    EXPECT_EQ(dialogo.ComboFiltro->currentText(), QStringLiteral("00 - Todos os Clientes"));
    EXPECT_TRUE(dialogo.EditFiltro->isHidden());
    const Impresso impresso = imprime(dialogo);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(impresso.linhas, (QStringList{QStringLiteral("CLIENTE 1 CLIENTE 2 CLIENTE 3"),
                                            QStringLiteral("RUA 1 RUA 2 RUA 3"),
                                            QStringLiteral("RECIFE PE RECIFE PE RECIFE PE"),
                                            QStringLiteral("50001-000 50002-000 50003-000"),
                                            QStringLiteral("CLIENTE 4 CLIENTE 5 CLIENTE 6"),
                                            QStringLiteral("RUA 4 RUA 5 RUA 6"),
                                            QStringLiteral("RECIFE PE RECIFE PE RECIFE PE"),
                                            QStringLiteral("50004-000 50005-000 50006-000"),
                                            QStringLiteral("CLIENTE 7 CLIENTE 7 CLIENTE 7"),
                                            QStringLiteral("RUA 7 RUA 7 RUA 7"),
                                            QStringLiteral("RECIFE PE RECIFE PE RECIFE PE"),
                                            QStringLiteral("50007-000 50007-000 50007-000")}));
}

// The city and the state are two blanks apart; capitals for the mailing, as
// stored for the return labels.
TEST_F(MalaDiretaTest, CidadeEEstadoComDoisBrancos) {
    const auto bandas = bandasDeEtiquetas(
        {{QStringLiteral("Ana"), QStringLiteral("Rua A"), QStringLiteral("Recife"),
          QStringLiteral("pe"), QStringLiteral("50000-000")}},
        true);
    // One client still makes one row, and the same city and state appear at positions 1 and 3, so
    // that client fills every position.
    ASSERT_EQ(bandas->rowCount(), 1);
    EXPECT_EQ(bandas->value(0, QStringLiteral("Linha3_1")).toString(),
              QStringLiteral("RECIFE  PE"));
    EXPECT_EQ(bandas->value(0, QStringLiteral("Linha3_3")).toString(),
              QStringLiteral("RECIFE  PE"));
    const auto comoGuardado = bandasDeEtiquetas(
        {{QStringLiteral("Ana"), QStringLiteral("Rua A"), QStringLiteral("Recife"),
          QStringLiteral("pe"), QStringLiteral("50000-000")}},
        false);
    // With false, the text keeps the case it was stored in.
    EXPECT_EQ(comoGuardado->value(0, QStringLiteral("Linha3_2")).toString(),
              QStringLiteral("Recife  pe"));
    // An empty list gives no rows.
    EXPECT_EQ(bandasDeEtiquetas({}, true)->rowCount(), 0);
}

TEST_F(MalaDiretaTest, AniversariantesDoMesOuUmCliente) {
    // DEPEN4 holds the month that the birthday filter compares with.
    cliente(1, QStringLiteral("MAIO"), {{QStringLiteral("DEPEN4"), QStringLiteral("05")}});
    cliente(2, QStringLiteral("JUNHO"), {{QStringLiteral("DEPEN4"), QStringLiteral("06")}});
    cliente(3, QStringLiteral("MAIO TAMBEM"), {{QStringLiteral("DEPEN4"), QStringLiteral("05")}});

    TFormMalaDir mes;
    mostra(mes);
    mes.ComboFiltro->setFocus();
    mes.ComboFiltro->setCurrentIndex(1);
    EXPECT_EQ(mes.LabelFiltro->text(), QStringLiteral("Aniversariante do mes "));
    EXPECT_EQ(mes.EditFiltro->text(), QStringLiteral("01"));
    EXPECT_FALSE(mes.EditFiltro->isHidden());
    pressionaEnter(mes.ComboFiltro);
    EXPECT_TRUE(mes.EditFiltro->hasFocus());
    // Typed without its zero, 5 still matches the stored 05.
    mes.EditFiltro->setText(QStringLiteral("5"));
    pressionaEnter(mes.EditFiltro);
    EXPECT_TRUE(mes.BotaoImprimir->hasFocus());
    // Two clients match, and the second is repeated into the third position.
    EXPECT_EQ(imprime(mes).linhas.value(0), QStringLiteral("MAIO MAIO TAMBEM MAIO TAMBEM"));

    TFormMalaDir um;
    um.ComboFiltro->setCurrentIndex(2);
    EXPECT_EQ(um.LabelFiltro->text(), QStringLiteral("Codigo do Cliente "));
    // The client-code filter opens its edit with 0.
    EXPECT_EQ(um.EditFiltro->text(), QStringLiteral("0"));
    um.EditFiltro->setText(QStringLiteral("2"));
    EXPECT_EQ(imprime(um).linhas.value(0), QStringLiteral("JUNHO JUNHO JUNHO"));

    // Back to every client: the edit goes away.
    um.ComboFiltro->setCurrentIndex(0);
    EXPECT_TRUE(um.EditFiltro->isHidden());
}

// The height of a row lives in EtiHist.INI, kept when the edit is left.
TEST_F(MalaDiretaTest, AlturaDaEtiquetaGuardadaEmEtiHist) {
    for (int i = 1; i <= 7; ++i)
        cliente(i, QStringLiteral("CLIENTE %1").arg(i));
    {
        TFormMalaDir dialogo;
        mostra(dialogo);
        dialogo.EditAltura->setFocus();
        // Invalid text is replaced by the default 100 when focus leaves the edit, and that value
        // is written to EtiHist.INI.
        dialogo.EditAltura->setText(QStringLiteral("12a"));
        dialogo.ComboFiltro->setFocus();
        EXPECT_EQ(dialogo.EditAltura->text(), QStringLiteral("100"));
        EXPECT_EQ(etiHist(), QStringLiteral("100\r\n"));
        EXPECT_EQ(imprime(dialogo).paginas, 1);
    }
    {
        TFormMalaDir dialogo;
        dialogo.EditAltura->setText(QStringLiteral("450"));
        dialogo.EditAltura->confirma();
        EXPECT_EQ(imprime(dialogo).paginas, 2) << "três faixas de 450 não cabem numa página";
    }
    TFormMalaDir outro;
    // A new dialog reads back the 450 saved above.
    EXPECT_EQ(outro.EditAltura->text(), QStringLiteral("450"));
    outro.RestaurarPadraoClick();
    EXPECT_EQ(outro.EditAltura->text(), QStringLiteral("100"));
    // Zero is not a valid height and gives the default.
    EXPECT_EQ(alturaValida(QStringLiteral("0")), QStringLiteral("100"));
}

TEST_F(MalaDiretaTest, FiltroDigitadoForaDaListaNaoImprime) {
    cliente(1, QStringLiteral("ANA"));
    TFormMalaDir dialogo;
    // Typed text that matches none of the three entries of the list.
    dialogo.ComboFiltro->setEditText(QStringLiteral("todos"));
    QString erro;
    guardaErro(erro);
    dialogo.imprime();
    EXPECT_EQ(respostas().pendentes(), 0);
    // Nothing queued is left unused, and the message lists the three valid filter codes.
    EXPECT_TRUE(erro.contains(QStringLiteral("00, 01 ou 02"))) << erro.toStdString();
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
}

// A number no client code holds names no client: cut to 32 bits, 4294967297
// would print client 1, and fifty digits are no reason to print client 1.
TEST_F(MalaDiretaTest, CodigoAlemDoInteiroNaoImprimeOutroCliente) {
    cliente(1, QStringLiteral("UM"));
    // -4294967295 also becomes 1 when cut to 32 bits; 2147483648 is one past the largest signed
    // 32-bit value, and fifty nines overflow even 64 bits.
    for (const QString& codigo :
         {QStringLiteral("4294967297"), QStringLiteral("-4294967295"), QStringLiteral("2147483648"),
          QStringLiteral("99999999999999999"), QString(50, u'9')}) {
        SCOPED_TRACE(codigo.toStdString());
        TFormMalaDir dialogo;
        dialogo.ComboFiltro->setCurrentIndex(2);
        dialogo.EditFiltro->setText(codigo);
        // Not a single line of any client may print.
        EXPECT_TRUE(imprime(dialogo).linhas.isEmpty());
    }
}

} // namespace
