// The pictures of the staff windows in docs/screens. Runs only when
// VELUNE_TELAS_FUNCIONARIOS names the folder to write them to (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "BancoFuncionarios.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "cash/CampoValor.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "staff/Funcionario.h"
#include "staff/UnitAltCom.h"
#include "staff/UnitComissao.h"
#include "staff/UnitCouver.h"
#include "staff/UnitDebCreFunc.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>

namespace {

using TelaFuncionarios = BancoFuncionarios;

// Shows and raises the window and lets pending events run so it is laid out and painted. It then
// saves its rendering, and the file name is reported if saving fails.
void grava(QWidget& janela, const QString& arquivo) {
    janela.show();
    janela.raise();
    esperaEventos(300);
    EXPECT_TRUE(janela.grab().save(arquivo)) << arquivo.toStdString();
}

} // namespace

TEST_F(TelaFuncionarios, Grava) {
    const QString pasta = qEnvironmentVariable("VELUNE_TELAS_FUNCIONARIOS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "VELUNE_TELAS_FUNCIONARIOS não definido";

    // Services and two advances for professional 5, so the commission windows and the advances
    // window have data to show.
    servico({.valor = 40, .controle = 124, .produto = "101", .nome = "SHAMPOO", .comissao = 10});
    servico({.valor = 20, .controle = 124, .produto = "102", .nome = "ESMALTE"});
    servico({.tipo = 9, .valor = 80, .controle = 125, .cliente = 13, .nome = "CORTE FEMININO"});
    servico({.caixa = 8,
             .tipo = 7,
             .valor = 120,
             .controle = 126,
             .cliente = 13,
             .nome = "ESCOVA PROGRESSIVA"});
    vale(5, QDate(2025, 3, 1), QStringLiteral("ADIANTAMENTO"), 100, 0);
    vale(5, QDate(2025, 3, 4), QStringLiteral("DEVOLVEU"), 0, 30);

    TFormComissao comissao;
    // The box range and the percent are filled before the window is first shown, so the picture
    // includes them.
    comissao.EditCaixa1->setText(QStringLiteral("7"));
    comissao.EditCaixa2->setText(QStringLiteral("8"));
    comissao.EditPercentual->setText(QStringLiteral("10"));
    grava(comissao, QDir(pasta).filePath(QStringLiteral("commission.png")));
    // The preview opens from inside imprime, so its answer is registered first. The preview is
    // enlarged, saved and then accepted to close it.
    respostas().responde<report::ReportPreview>([&pasta](report::ReportPreview& previa) {
        previa.resize(1100, 760);
        grava(previa, QDir(pasta).filePath(QStringLiteral("commission-report.png")));
        previa.accept();
    });
    comissao.imprime();
    // The edit window is answered the same way: saved, then rejected.
    respostas().responde<TFormAltCom>([&pasta](TFormAltCom& altera) {
        grava(altera, QDir(pasta).filePath(QStringLiteral("commission-edit.png")));
        altera.reject();
    });
    comissao.BotaoEditarClick();
    comissao.reject();

    // The couvert row is inserted before the window is created, so the window has an entry for the
    // picture.
    executa(
        QStringLiteral("INSERT INTO COUVER (ID, CODIGO, NOME) VALUES (1, 1, 'COUVERT ARTISTICO')"));
    TFormCouver couver;
    grava(couver, QDir(pasta).filePath(QStringLiteral("couvert.png")));
    couver.reject();

    TFormDebCreFunc vales;
    vales.Funcionario->EditCodigo->setText(QStringLiteral("5"));
    // The exit handler is called directly, as leaving the code field would, to look up
    // professional 5.
    vales.Funcionario->EditCodigoExit();
    // Dates are typed as ddmmyy, so 100325 is 10 March 2025.
    vales.EditData->setText(QStringLiteral("100325"));
    vales.EditHistorico->setText(QStringLiteral("ADIANTAMENTO"));
    vales.EditValor->setText(QStringLiteral("50,00"));
    grava(vales, QDir(pasta).filePath(QStringLiteral("advances.png")));
    vales.reject();
}
