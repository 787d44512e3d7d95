#include "app/Module1.h"
#include "window/QtWindowServices.h"
#include "window/TerminationSignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornelik"));
    TerminationSignals terminationSignals;
    QtWindowServices window;
    Module1 module(window);
    window.handleEventsWith(module);
    module.Main();
    return 0;
}
