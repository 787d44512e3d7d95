#include "FieldCheck.h"

#include "base/NumberRules.h"
#include "base/WindowServices.h"

namespace {

const QString warningTitle = QStringLiteral("Kriva vrijednost unešena!");

void warn(WindowServices &window, const QString &prompt)
{
    window.MsgBox(prompt, vbExclamation, warningTitle);
}

struct RangeTest
{
    Field field;
    double lowest;
    double highest;
    void (*warning)(WindowServices &);
};

const RangeTest rangeTests[] = {
    {Field::Duljina, 0, 5, msgduljina},
    {Field::Amplituda_0, 0, 10, msgamplituda},
    {Field::Amplituda_1, 0, 10, msgamplituda},
    {Field::Amplituda_2, 0, 10, msgamplituda},
    {Field::Fazni_pomak_2, -360, 360, msgfaznipomak},
    {Field::Fazni_pomak_3, -360, 360, msgfaznipomak},
    {Field::Prostorni_pomak_2, -360, 360, msgprostornipomak},
    {Field::Prostorni_pomak_3, -360, 360, msgprostornipomak},
    {Field::Brzina, 1, 10, msgbrzina},
};

} // namespace

void msgduljina(WindowServices &window)
{
    warn(window, QStringLiteral("Izaberite vrijednost broja perioda između 0 i 5!"));
}

void msgamplituda(WindowServices &window)
{
    warn(window, QStringLiteral("Izaberite vrijednost amplitude između 0 i 10!"));
}

void msgfaznipomak(WindowServices &window)
{
    warn(window, QStringLiteral("Izaberite vrijednost faznog pomaka između -360 i 360!"));
}

void msgprostornipomak(WindowServices &window)
{
    warn(window, QStringLiteral("Izaberite vrijednost prostornog pomaka između -360 i 360!"));
}

void msgbrzina(WindowServices &window)
{
    warn(window, QStringLiteral("Izaberite vrijednost brzine prikaza između 1 i 10!"));
}

bool CheckFields(WindowServices &window)
{
    for (const RangeTest &test : rangeTests) {
        const std::optional<double> value = StrictNumber(window.Text(test.field));
        if (!value || !(*value >= test.lowest && *value <= test.highest)) {
            test.warning(window);
            return false;
        }
    }
    return true;
}
