#include "app/Module1.h"
#include "window/QtWindowServices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornelik"));
    QtWindowServices window;
    Module1 module(window);
    window.handleEventsWith(module);
    module.Main();
    return 0;
}
