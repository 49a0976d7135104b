/*
 * Sets up Qt, style, translations and keyboard rules, then runs the start-up and enters the event
 * loop only when it yields a window, undoing the start-up on every path.
 */
#include "app/Inicio.h"

#include "platform/system/ProgramEnd.h"

#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/StandardDialogs.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applyProgramStyle();
    // Qt's own dialogs and buttons speak the operator's language too.
    const StandardTranslations traducoes(QLocale(QLocale::Portuguese, QLocale::Brazil));
    installKeyboardRules();

    int resultado = 0;
    // A window can come back with an end already requested; it then stays hidden and the result
    // stays 0.
    if (QMainWindow* janela = iniciaPrograma(); janela && !programaEncerrado()) {
        janela->show();
        resultado = QApplication::exec();
    }
    // Runs after an early stop too, which terminaPrograma accepts.
    terminaPrograma();
    return resultado;
}
