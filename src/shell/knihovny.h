#pragma once
// The PDF and barcode libraries are the system's own, opened by the program
// when first used; the start-up only checks that each opens and answers.
#include <QStringList>

// Names of the libraries that do not answer; each is reported with the
// message of a failed library fetch. Returns true when all answer.
bool KontrolaKnihoven(QStringList* chybejici = nullptr);
