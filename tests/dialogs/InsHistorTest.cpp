// The booking of a client's return, in the history database.

#include "support/BancoComModulos.h"

#include "dialogs/UnitInsHistor.h"
#include "platform/ui/DateEdit.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Warning shown when the values given to preenche do not convert, as in the three cases of
// DadosDoAbridorQueNaoConvertemNadaGravam. It is compared exactly, so the padding spaces and dots
// must match the dialog's text.
const QString kErroPreenchimento = QStringLiteral("   Houve erro no preenchimento....   ");
// Warning shown for a return date that is not a real date, such as the digits 310226 or 999999
// typed into EditRetorno. The escaped quotes are part of the message.
const QString kRetornoInvalido =
    QStringLiteral("   Informe em \"Retornar em\" uma data valida (dd/mm/aa)....   ");

class InsHistorTest : public BancoComModulos {
protected:
    // Every answer queued with esperaMensagem must have been used by the end of the test. A
    // leftover answer means the dialog never raised the warning the test expected.
    void TearDown() override {
        EXPECT_EQ(respostas().pendentes(), 0);
        BancoComModulos::TearDown();
    }
    // Reads every row of HISTORICO in DUROHISTOR22.FDB, ordered by ID. The tests check for exactly
    // one row or none.
    QList<QVariantMap> historico() const {
        return linhasSql(arquivo(QStringLiteral("DUROHISTOR22.FDB")),
                         QStringLiteral("SELECT * FROM HISTORICO ORDER BY ID"));
    }
};

} // namespace

TEST_F(InsHistorTest, ConfirmarGravaORetornoNoHistorico) {
    TFormInsHisto janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral(".: Programar retorno do Cliente :."));
    // The first four values given to preenche end up in DATA, SERVICO, FUNCIONARIO and CLIENTE.
    // The fifth, the client's name, is not checked against any column.
    janela.preenche(QStringLiteral("14/03/26"),
                    QStringLiteral("ESCOVA PROGRESSIVA COM HIDRATACAO PROFUNDA"),
                    QStringLiteral("ANA"), QStringLiteral("42"), QStringLiteral("MARIA"));
    janela.EditRetorno->setText(QStringLiteral("14/04/26"));
    janela.EditObs->setText(QStringLiteral("LIGAR ANTES"));
    // The slot is called directly on a window that is never shown. No keyboard path is needed to
    // book the return.
    janela.BotaoConfirmarClick();

    EXPECT_EQ(janela.result(), QDialog::Accepted);
    const auto linhas = historico();
    ASSERT_EQ(linhas.size(), 1);
    const QVariantMap& l = linhas.constFirst();
    // The ID is generated by the database, so the test only requires it to be positive.
    EXPECT_GT(l.value(QStringLiteral("ID")).toInt(), 0);
    // The two-digit year of "14/03/26" is read as 2026, and the same holds for the return date on
    // the next line.
    EXPECT_EQ(l.value(QStringLiteral("DATA")).toDate(), QDate(2026, 3, 14));
    EXPECT_EQ(l.value(QStringLiteral("VALIDADE")).toDate(), QDate(2026, 4, 14));
    // A name longer than the column keeps what fits.
    EXPECT_EQ(l.value(QStringLiteral("SERVICO")), QStringLiteral("ESCOVA PROGRESSIVA COM HIDRATA"));
    EXPECT_EQ(l.value(QStringLiteral("FUNCIONARIO")), QStringLiteral("ANA"));
    EXPECT_EQ(l.value(QStringLiteral("OBS1")), QStringLiteral("LIGAR ANTES"));
    // The client code arrives as the text "42" and is stored as an integer.
    EXPECT_EQ(l.value(QStringLiteral("CLIENTE")).toInt(), 42);
}

// "Retornar em" left empty books the return without a date (Enter walks the
// dialog to "&Confirmar"); a date typed that does not exist is refused.
TEST_F(InsHistorTest, RetornoSemDataGravaEDataInexistenteERecusada) {
    TFormInsHisto janela;
    janela.preenche(QStringLiteral("14/03/26"), QStringLiteral("CORTE"), QStringLiteral("ANA"),
                    QStringLiteral("42"), QStringLiteral("MARIA"));
    mostra(janela);
    // Each bad date is typed over the whole field, then the dialog is confirmed. Neither attempt
    // may accept the dialog.
    for (const char* retorno : {"310226", "999999"}) {
        SCOPED_TRACE(retorno);
        janela.EditRetorno->setFocus();
        janela.EditRetorno->selectAll();
        digita(janela.EditRetorno, QString::fromLatin1(retorno));
        // Each bad date gets exactly one warning, answered "S". If the warning never appears,
        // TearDown fails on the pending answer.
        esperaMensagem(kRetornoInvalido, QStringLiteral("S"), kAtencao);
        janela.BotaoConfirmar->setFocus();
        pressionaEnter(janela.BotaoConfirmar);
        EXPECT_NE(janela.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(historico().isEmpty());

    janela.EditRetorno->setFocus();
    janela.EditRetorno->selectAll();
    // Backspace over the selected text leaves the return date empty. An empty date is allowed,
    // unlike a bad one.
    pressiona(janela.EditRetorno, Qt::Key_Backspace);
    pressionaEnter(janela.EditRetorno);
    digita(janela.EditObs, QStringLiteral("sem data"));
    pressionaEnter(janela.EditObs);
    // Two Enters have walked the focus from EditRetorno through EditObs to the confirm button.
    ASSERT_TRUE(janela.BotaoConfirmar->hasFocus());
    pressionaEnter(janela.BotaoConfirmar);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    const auto linhas = historico();
    ASSERT_EQ(linhas.size(), 1);
    // An empty "Retornar em" is stored as a NULL VALIDADE, not as a zero date.
    EXPECT_TRUE(linhas[0].value(QStringLiteral("VALIDADE")).isNull());
    EXPECT_EQ(linhas[0].value(QStringLiteral("CLIENTE")).toInt(), 42);
}

TEST_F(InsHistorTest, DadosDoAbridorQueNaoConvertemNadaGravam) {
    const struct {
        const char* data;
        const char* cliente;
    } casos[] = {{"14/03/26", ""}, {"14/03/26", "ab"}, {"", "42"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + "/" + c.cliente);
        TFormInsHisto janela;
        janela.preenche(QString::fromLatin1(c.data), QStringLiteral("CORTE"), QStringLiteral("ANA"),
                        QString::fromLatin1(c.cliente), QStringLiteral("MARIA"));
        janela.EditRetorno->setText(QStringLiteral("14/04/26"));
        // The valid return date set just above shows that the refusal comes from the opener's
        // values, not from "Retornar em".
        esperaMensagem(kErroPreenchimento, QStringLiteral("S"), kAtencao);
        janela.BotaoConfirmarClick();
        EXPECT_NE(janela.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(historico().isEmpty());
}

TEST_F(InsHistorTest, RetornarNaoGrava) {
    TFormInsHisto janela;
    janela.preenche(QStringLiteral("14/03/26"), QStringLiteral("CORTE"), QStringLiteral("ANA"),
                    QStringLiteral("42"), QStringLiteral("MARIA"));
    janela.EditRetorno->setText(QStringLiteral("14/04/26"));
    // Even with a valid return date typed, "Retornar" rejects the dialog and writes nothing.
    janela.BotaoRetornarClick();
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_TRUE(historico().isEmpty());
}
