/*
 * Checks exibeModal, which shows a dialog modally while the test answers it. The test registers a
 * responder for a dialog class with respostas().responde, and exibeModal is expected to hand the
 * shown dialog to it, list its class in respostas().exibidos() and bring pendentes() down to 0. A
 * modal with no responder, or of another class than the one expected, must give a nonfatal gtest
 * failure and return Rejected.
 */
#include "platform/ui/ModalRunner.h"
#include "support/RespostasModais.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

// The title "Pergunta" is what the failure message in the second test quotes, and Ok is wired to
// accept, so a responder that clicks it makes the dialog return Accepted.
class DialogoDeTeste : public QDialog {
    Q_OBJECT
public:
    DialogoDeTeste() {
        setWindowTitle(QStringLiteral("Pergunta"));
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("Ok"), this);
        layout->addWidget(edit);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit* edit;
    QPushButton* ok;
};

TEST(ModalRunnerTest, RespondedorPreencheEPressionaBotao) {
    respostas().responde<DialogoDeTeste>([](DialogoDeTeste& d) {
        // The responder runs while the dialog is already on screen, so it sees it visible.
        EXPECT_TRUE(d.isVisible());
        d.edit->setText(QStringLiteral("123"));
        d.ok->click();
    });
    DialogoDeTeste dialogo;
    EXPECT_EQ(exibeModal(dialogo), QDialog::Accepted);
    EXPECT_EQ(dialogo.edit->text(), QStringLiteral("123"));
    EXPECT_FALSE(dialogo.isVisible());
    ASSERT_EQ(respostas().exibidos().size(), 1);
    EXPECT_EQ(respostas().exibidos().first().classe, QStringLiteral("DialogoDeTeste"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// No responder is registered here, so the failure text must name the class and the quoted title,
// and the result must be overwritten from -1 to Rejected.
TEST(ModalRunnerTest, ModalSemRespostaFalhaComClasseETitulo) {
    DialogoDeTeste dialogo;
    int resultado = -1;
    EXPECT_NONFATAL_FAILURE(resultado = exibeModal(dialogo), "DialogoDeTeste \"Pergunta\"");
    EXPECT_EQ(resultado, QDialog::Rejected);
}

TEST(ModalRunnerTest, JanelaDeOutraClasseFalha) {
    respostas().responde<DialogoDeTeste>([](DialogoDeTeste& d) { d.accept(); });
    QDialog outro;
    outro.setWindowTitle(QStringLiteral("Outro"));
    EXPECT_NONFATAL_FAILURE(exibeModal(outro), "esperava DialogoDeTeste");
}

} // namespace

#include "ModalRunnerTest.moc"
