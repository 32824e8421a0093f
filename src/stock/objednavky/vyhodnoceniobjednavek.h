#pragma once
// The four evaluations of the orders received, without widgets: what the user
// entered in their dialog, the statement each makes of it (every value typed
// bound by name, never spliced), the report it prints on, its parameter lines
// and the read of its rows. The sales evaluation computes its mark-up rows
// here too, its money through the document core.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavky {

enum class Vyhodnoceni {
    Nevyrizene,   // "Přehled nevyřízených objednávek"
    CoObjednat,   // "Přehled co je nutno objednat"
    PodleOZ,      // "Vyhodnocení objednávek"
    Prodej        // "Vyhodnocení prodeje objednávek"
};

// The options of the dialog. Texts as typed (empty: not given).
struct ZadaniVyhodnoceni {
    int volba = 0;     // "Vyhodnotit podle" / "Způsob vyhodnocení", counted from 0
    int trideni = 0;   // "Položky třídit podle" (the sales evaluation: 0 orders, 1 customers)
    bool vcetneVyrizenych = false;   // "Tisknout i vyřízené"
    QDate datum1, datum2, termin1, termin2;
    QString nazevDO, kodOZ1, kodOZ2, cislo1, cislo2, nazev, popis, sklad1, sklad2, nazevDod;
    QList<int64_t> oznacene;          // "Označené objednávky" ticked: the marked orders
    QString podminkaUzivatele;        // the user's own condition of the book (set by the administrator)
    bool stav2 = false;               // the second firm's balances are in SK11
    bool marzeZProdejni = false;      // S001.ZPUSPRIR not 0: the sales gain on the selling price
};

struct DotazVyhodnoceni {
    QStringList radky;
    QList<QPair<QString, QVariant>> parametry;
    QString sql() const { return radky.join(QLatin1Char('\n')); }
};

// The statement of the evaluation; `chyba` names a number typed wrong (the
// statement is then empty). The sales evaluation's is its sales statement.
DotazVyhodnoceni DotazVyhodnoceni_(Vyhodnoceni v, const ZadaniVyhodnoceni& z, QString* chyba = nullptr);
// The purchase statement of the sales evaluation, bound by :CisloObj.
QString DotazNakupuProdeje();

// The report name: "TPROBJ41" with "G" (per customers' orders) or "P" (by
// location), "TPROBJ3" + the way counted from 1, "TPROBJ51", "TPROBJ6" + the way.
QString SestavaVyhodnoceni(Vyhodnoceni v, const ZadaniVyhodnoceni& z);
// The seven parameter lines after the name: Datum1, Datum2, NazevDO, KodOZ1,
// KodOZ2, DatSplat1, DatSplat2 (dates as dd.MM.yyyy).
QStringList ParametryVyhodnoceni(const ZadaniVyhodnoceni& z);

// The rows of the evaluation into `cil`; false when there are none. A number
// typed wrong throws std::invalid_argument with the user's text; database
// errors pass to the caller.
bool NactiVyhodnoceni(db::Transaction& tr, Vyhodnoceni v, const ZadaniVyhodnoceni& z, MemTable& cil);

// The mark-up of one sales row: KcPrirZ = prodej − nakup, KcPrirC = KcPrirZ −
// nakupD; the percentages on the selling price (`zProdejni`, S001.ZPUSPRIR
// not 0) or on the cost, 0 where the divisor is 0.
struct PrirazkaProdeje {
    Currency prirZ, prirC, procZ, procC;
};
PrirazkaProdeje SpoctiPrirazku(Currency prodej, Currency nakup, Currency nakupD, bool zProdejni);

inline const QString textZadneVyhodnoceni = QStringLiteral("Podle zadání nebyly nalezeny žádné objednávky");

} // namespace stock::objednavky
