#pragma once
// What the book base needs of the modules above it for the detail variants
// and the attached documents; the modules fill these in at start-up.
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Query; }
class TSeznamKnihy;
class TFormH90;

// The document store of the stock module: lets the user choose a file, stores
// it (H017 and the documents folder) and links it in `tDok` to every key of
// `klice`, in the transaction of `aQry1` (the caller commits).
using TPripojDokument1 = std::function<void(const QString& tDok, const QString& tHist, const QString& fn1,
                                            const QString& t1, const QString& fraze, const QStringList& klice,
                                            const QString& kodDok, db::Query& aQry1)>;
inline TPripojDokument1 PripojDokument1;

// Deletes the payment selected in an invoice's payments variant (accounting module).
inline std::function<void(TFormH90& kniha)> VymazUhradu;

// Opens the book of a variant's table on the variant's current row (the main window).
inline std::function<void(const QString& tabulka, TSeznamKnihy& radek)> OtevriKnihuVarianty;

// Opens a stored document file with the desktop's program for its type. Only
// documents open: a file of a program or script type (by its name or its
// content) is refused, as is one that is not there; false with `chyba` set then.
// The opening itself can be replaced (tests).
bool SpustDokum(const QString& soubor, QString* chyba = nullptr);
inline std::function<bool(const QString& soubor)> OtevriSouborPlochou;
