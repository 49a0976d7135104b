// The sale receipt and the professional's vale receipt in one program: each is
// put out, and each meets a failure while being put out, in the same binary,
// so that each is destroyed by its own type's code.

#include "../counter/BancoVenda.h"

#include "core/Globais.h"
#include "counter/ConfiguracaoRecibo.h"
#include "counter/UnitBalcao.h"
#include "counter/UnitFecCom.h"
#include "counter/UnitVisao.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/DateEdit.h"
#include "staff/Funcionario.h"
#include "staff/UnitDebCreFunc.h"
#include "support/Mensagens.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "cash/CampoValor.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

class DoisRecibosTest : public BancoVenda {
protected:
    void SetUp() override {
        BancoVenda::SetUp();
        DataCaixa = QStringLiteral("14/03/26");
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
        CidadeEmpresa = QStringLiteral("CAMPINAS");
        EstadoEmpresa = QStringLiteral("SP");
        // The receipt goes to the text viewer.
        QStringList linhas = padroesSetup();
        linhas[6] = QStringLiteral("S");
        linhas[15] = QStringLiteral("Visualizar");
        SettingsFile setup(arquivo(QStringLiteral("setup.INI")));
        setup.setLines(linhas);
        ASSERT_TRUE(setup.write());
    }

    // Closes ticket `numero` (151,00) paid in cash.
    void fechaComanda(int numero) {
        abreComanda(numero, 12, 5, itensPadrao());
        CodigoEscolhido = QString::number(numero);
        TFormFecCom janela;
        janela.Edit2->setText(QStringLiteral("12"));
        janela.Edit3->setText(QStringLiteral("151"));
        janela.BitBtn1Click();
        EXPECT_EQ(janela.result(), QDialog::Accepted);
    }

    // An advance of 40,00 to professional 5, typed with the keys up to
    // "Confirme"; the receipt is asked for and then put out as `recibo` answers.
    void lancaVale(TFormDebCreFunc& janela, const std::function<void()>& recibo) {
        esperaMensagem(QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("S"));
        recibo();
        QLineEdit* codigo = janela.Funcionario->EditCodigo;
        codigo->setFocus();
        digita(codigo, QStringLiteral("5"));
        pressionaEnter(codigo);
        digita(janela.EditData, QStringLiteral("100325"));
        pressionaEnter(janela.EditData);
        digita(janela.EditHistorico, QStringLiteral("vale"));
        pressionaEnter(janela.EditHistorico);
        janela.EditValor->selectAll();
        digita(janela.EditValor, QStringLiteral("40"));
        pressionaEnter(janela.EditValor);
        janela.EditMovimento->selectAll();
        digita(janela.EditMovimento, QStringLiteral("d"));
        pressionaEnter(janela.EditMovimento);
        ASSERT_TRUE(janela.BotaoConfirme->hasFocus());
        pressionaEnter(janela.BotaoConfirme);
    }
};

TEST_F(DoisRecibosTest, VendaEValeComSeusRecibosNoMesmoPrograma) {
    // A sale whose receipt is shown.
    QStringList cupom;
    respostas().responde<TFormVisao>([&](TFormVisao& visao) {
        cupom = visao.linhas();
        visao.BotaoFecharClick();
    });
    fechaComanda(8);
    EXPECT_EQ(respostas().pendentes(), 0);
    ASSERT_GE(cupom.size(), 6);
    EXPECT_EQ(cupom[0], QStringLiteral("             Controle: 0042"));
    EXPECT_EQ(cupom[5], QStringLiteral("Cliente.:MARIA DA SILVA"));

    // A sale whose receipt fails on the way out: the sale stays written and
    // the operator is told.
    respostas().responde<TFormVisao>(
        [](TFormVisao&) { throw std::runtime_error("visualizador fechado"); });
    QString erro;
    guardaErro(erro);
    fechaComanda(9);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(
        erro.startsWith(QStringLiteral("A venda foi gravada, mas o cupom não foi impresso.")))
        << erro.toStdString();
    EXPECT_EQ(numerador(), 43);

    // A vale whose receipt is previewed, then one whose receipt fails.
    TFormDebCreFunc janela;
    mostra(janela);
    QTemporaryDir pasta;
    QStringList recibo;
    lancaVale(janela, [&] { respondePreviaEmLinhas(pasta, recibo); });
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(recibo.contains(QStringLiteral("Referente a VALE")))
        << recibo.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(recibo.contains(QStringLiteral("CAMPINAS-SP 10/03/25")));

    lancaVale(janela, [] {
        respostas().responde<report::ReportPreview>(
            [](report::ReportPreview&) { throw std::runtime_error("impressora desligada"); });
        esperaMensagem(QStringLiteral("O vale foi gravado, mas o recibo não foi impresso."));
    });
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM VALES")).toInt(), 2);
}

} // namespace
