#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "platform/system/ProgramEnd.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Brazilian number and date formats whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication::setApplicationName(QStringLiteral("Velune 25 Plus"));

    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Velune 25 Plus"));
    janela.resize(1024, 700);
    janela.show();

    if (programaEncerrado())
        return 0;
    return app.exec();
}
