#pragma once
// Answers to the value picker (the code-list window a field opens when its
// value is not in the list), as steps of a ModalniSkript.
#include <QString>
#include <QStringList>
#include "support/modalni.h"

namespace testsupport {

// The row whose column `sloupec` holds `hodnota` is chosen with the arrow keys
// and Enter; what the picker offered in that column is kept in `nabidka`.
ModalniSkript::Krok zvolVeVyberu(const char* sloupec, const QString& hodnota, QStringList* nabidka = nullptr);
// The picker left with Esc, nothing chosen.
ModalniSkript::Krok zrusVyber();

} // namespace testsupport
