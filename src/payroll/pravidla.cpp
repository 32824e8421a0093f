#include "payroll/pravidla.h"
#include "books/pravidlatabulek.h"

void RegistrujPravidlaMezd()
{
    // The book over the employees' view selects and marks the employees themselves.
    RegistrujTabulku(QStringLiteral("M030"), {.tabulkaDat = QStringLiteral("M020")});
}
