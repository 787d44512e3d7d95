// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemNumberFormat.h"

#include <QCoreApplication>
#include <QLocale>

NumberSeparators systemSeparators()
{
    const QLocale system = QLocale::system();
    return {system.decimalPoint().toStdString(), system.groupSeparator().toStdString(),
            system.negativeSign().toStdString()};
}

void useSystemSeparators()
{
    NumberSeparators::setUser(systemSeparators());
}

// Every Qt program of the project, the tests too, reads numbers by the user's locale.
Q_COREAPP_STARTUP_FUNCTION(useSystemSeparators)
