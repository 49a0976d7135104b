#include "app/Inicio.h"

#include "platform/system/ProgramEnd.h"

#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applyProgramStyle();
    installKeyboardRules();

    int resultado = 0;
    if (QMainWindow* janela = iniciaPrograma(); janela && !programaEncerrado()) {
        janela->show();
        resultado = QApplication::exec();
    }
    terminaPrograma();
    return resultado;
}
