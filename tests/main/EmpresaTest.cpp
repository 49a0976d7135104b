// The company window: the salon's data and the globals that receipts and
// reports print.

#include "support/BancoComModulos.h"

#include "core/Globais.h"
#include "data/UnitTabela.h"
#include "main/UnitEmpresa.h"
#include "platform/ui/DbEdit.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Types over what the edit holds, as the operator does after selecting it.
void sobrescreve(QLineEdit* edit, const QString& texto) {
    edit->setFocus();
    edit->selectAll();
    digita(edit, texto);
}

class EmpresaTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = ?, FAX = ?"),
                   {QStringLiteral("SALAO ANTIGO"), QStringLiteral("1111-1111")});
        NomeEmpresa = QStringLiteral("SALAO ANTIGO");
        FoneEmpresa = QStringLiteral("1111-1111");
        CidadeEmpresa.clear();
    }
    QVariantMap empresa() const {
        return linhasSql(bancoPrincipal(), QStringLiteral("SELECT * FROM EMPRESA")).value(0);
    }
};

TEST_F(EmpresaTest, RetornarGravaEOsGlobaisMudamSemNovoLogin) {
    TFormEmpresa janela;
    sobrescreve(janela.EditEmpresa, QStringLiteral("salao nova era"));
    sobrescreve(janela.EditCidade, QStringLiteral("Campinas"));
    sobrescreve(janela.EditFone, QStringLiteral("3222-0000"));
    janela.BotaoRetornar->click();

    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(empresa().value("EMPRESA"), QStringLiteral("SALAO NOVA ERA"));
    EXPECT_EQ(empresa().value("CIDADE"), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(NomeEmpresa, QStringLiteral("SALAO NOVA ERA"));
    EXPECT_EQ(CidadeEmpresa, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(FoneEmpresa, QStringLiteral("3222-0000"));
    EXPECT_EQ(empresa().value("NUMERADOR").toInt(), 0); // the rest of the row stays
}

TEST_F(EmpresaTest, FecharPelaJanelaNaoGravaNemMudaOsGlobais) {
    {
        TFormEmpresa janela;
        sobrescreve(janela.EditEmpresa, QStringLiteral("OUTRO NOME"));
        janela.reject(); // the close box
    }
    EXPECT_EQ(empresa().value("EMPRESA"), QStringLiteral("SALAO ANTIGO"));
    EXPECT_EQ(NomeEmpresa, QStringLiteral("SALAO ANTIGO"));
    EXPECT_FALSE(Tabela->TabEmpresa.isOpen());
}

// The receipts must not print a name the database refused to keep.
TEST_F(EmpresaTest, GravacaoRecusadaEMostradaEOsGlobaisFicam) {
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER RECUSA_EMPRESA FOR EMPRESA BEFORE UPDATE "
                              "AS DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    TFormEmpresa janela;
    janela.show();
    sobrescreve(janela.EditEmpresa, QStringLiteral("NOME RECUSADO"));
    QString aviso;
    guardaMensagem(aviso);
    janela.BotaoRetornar->click();

    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Os dados da empresa não foram gravados:")))
        << aviso.toStdString();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.EditEmpresa->text(), QStringLiteral("NOME RECUSADO"));
    EXPECT_EQ(NomeEmpresa, QStringLiteral("SALAO ANTIGO"));
    EXPECT_EQ(empresa().value("EMPRESA"), QStringLiteral("SALAO ANTIGO"));
    janela.reject();
}

// Enter walks the fields down to "Retornar"; the phone is reached from
// "I Estadual" only by Tab, as the form always had it.
TEST_F(EmpresaTest, EnterPercorreOsCamposAteRetornar) {
    TFormEmpresa janela;
    mostra(janela);
    const QList<QWidget*> ordem{janela.EditEmpresa,  janela.EditEndereco, janela.EditCidade,
                                janela.EditEstado,   janela.EditCnpj,     janela.EditIEstadual,
                                janela.BotaoRetornar};
    janela.EditEmpresa->setFocus();
    for (int i = 0; i + 1 < ordem.size(); ++i) {
        pressionaEnter(ordem[i]);
        EXPECT_EQ(QApplication::focusWidget(), ordem[i + 1]) << i;
    }
    janela.reject();
}

} // namespace
