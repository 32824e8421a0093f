#pragma once
// The items book's maintenance commands, without widgets: items hidden and
// shown again with their cards, the web shop's change queue fed, the web keys
// filled from name and description, the item codes JK rid of blanks, the
// last supplier of a purchase receipt written to the items; and the checks
// that find suspicious items for the book to mark (duplicate web keys,
// barcodes without variants, stock items without an Intrastat package unit,
// purchase prices far from the average). Every value goes into the SQL as a
// bound parameter.
#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Transaction; }

namespace stock::polozky {

// ---- hiding

// The items of `cisla` that have a card with actual stock.
QStringList PolozkySeZustatkem(db::Transaction& tr, const QStringList& cisla);
// KoefMJ -1 on each item and Poloha "!" on all its cards; gives the items hidden.
int SkryjPolozky(db::Transaction& tr, const QStringList& cisla);
// KoefMJ 0 and Poloha empty again; gives the items shown.
int OdkryjPolozky(db::Transaction& tr, const QStringList& cisla);

// ---- writes over items

// One change row "U" of table S010 per item for the web shop (name "##" Stat1); gives the rows.
int FrontaZmenWww(db::Transaction& tr, const QStringList& cisla);
// URL1 of every item (hidden ones too) from its name and description; gives the items.
int NaplnURL(db::Transaction& tr);
// A JK with a blank inside written without any blank; a JK whose blanks stand
// only at its ends is left as it is. Gives the items changed.
int OpravJK(db::Transaction& tr);
// The code as OpravJK leaves it.
QString JKBezMezer(const QString& jk);
// CisDod of each item (the marked ones, or with none given those without a
// supplier) from its latest purchase receipt: the partner found in the
// address book by the receipt's IČO, else by its name when that name is
// unique; an item without such a receipt keeps its supplier. Gives the items changed.
int NaplnPoslednihoDodavatele(db::Transaction& tr, const QStringList& cisla);

// ---- checks (the item numbers found)

// Visible items whose non-empty URL1 another visible item has too.
QStringList DuplicityURL(db::Transaction& tr);
// Visible items with a barcode and no barcode variant.
QStringList BezVariantEAN(db::Transaction& tr);

// The stock document filter the Intrastat search is narrowed by.
struct FiltrIntrastatu {
    QDate od, po;                 // a range only when `po` is later than `od`
    QString dp1, dp2, typDp, nazevDO;
    int kodOZ1 = 0, kodOZ2 = 0;   // used when kodOZ1 >= 0 and kodOZ2 > 0
    qint64 dok1 = 0, dok2 = 0;    // used when dok1 >= 0 and dok2 > 0
};
// Stock items (kind below 4) without a package unit (BalMJ null or empty):
// those moved within the filter's range, or all of them without a range.
QStringList NezarazeneIntrastat(db::Transaction& tr, const FiltrIntrastatu& f);
// Stock items checked for prices (CisKV not 1) with a purchase price and an
// average price whose ratio, to four decimals, is below 0.8 or above 1.2.
QStringList RozdilyNakupniPrumerne(db::Transaction& tr);

} // namespace stock::polozky
