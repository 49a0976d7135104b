/*
 * Runs the tests under a QApplication styled, keyed and set to Brazilian Portuguese like the
 * program. The offscreen platform is used only when QT_QPA_PLATFORM is unset or empty. Every modal
 * goes to the scripted answers, and a listener clears them before each test.
 */
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "platform/system/ProgramEnd.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ProgramStyle.h"
#include "support/RespostasModais.h"

namespace {
// Each test starts with no scripted answers and no request to end the program.
class LimpaEntreTestes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        respostas().limpa();
        reiniciaEncerramento();
    }
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramStyle();
    installKeyboardRules();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    defineRespondedorModal([](QDialog& d) { respostas().atende(d); });
    // Ending the program does nothing here, so the test process keeps running after the program
    // asks to end.
    defineEncerramento([] {}); // observed through programaEncerrado()

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LimpaEntreTestes);
    return RUN_ALL_TESTS();
}
