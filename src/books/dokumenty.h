#pragma once
// What the book base needs of the modules above it for the detail variants
// and the attached documents; the modules fill these in at start-up.
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Query; }
class TSeznamKnihy;
class TFormH90;

// The hooks the modules fill (PripojDokument1, VymazUhradu,
// OtevriKnihuVarianty, OtevriSouborPlochou) are declared in globaly.h.
#include "shared/context/globaly.h"

// Opens a stored document file with the desktop's program for its type. Only
// documents open: a file of a program or script type (by its name or its
// content) is refused, as is one that is not there; false with `chyba` set then.
// The opening itself can be replaced (tests).
bool SpustDokum(const QString& soubor, QString* chyba = nullptr);
