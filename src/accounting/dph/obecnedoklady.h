#pragma once
// General VAT documents without widgets: a document that carries VAT without
// being an invoice or a cash document is a number with any number of VAT
// lines, kept as the rows of H027 (key DOKLAD + RADEK). The VAT return, the
// control statement and the VAT records read them by their periods.
//
// Here: one document read, the arithmetic of a line as the user types it
// (the VAT of the base, the split of a gross amount), the checks of what was
// typed, and the write and the cancel as one piece of work each, mirrored into
// the next year's database where the open year is an archive year.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace obecnedph {

struct Radek {
    QString typDPH;          // HC06
    Currency sazba;          // rate in per cent
    int kodPP = 0;
    QDate datDPH;
    int obdobiDPH = 0, obdobiKH = 0;
    QString text;
    Currency kcbd, kcdph, kccelk;
    QString puvDoklad, nazevDO, dic;
    // An empty line (no type, no amount) is not written.
    bool prazdny() const;
};

struct Doklad {
    int64_t cislo = 0;
    int khRadek = 0, khPomer = 0;   // "Zahrnout do B2/A4", "Použít poměr": the same on every line
    std::vector<Radek> radky;
};

// The document's lines in their order; none when it has none.
Doklad NactiDoklad(db::Transaction& tr, int64_t cislo);

// The rate class (HC06.S_1) of a VAT type; nothing when HC06 has no such type.
std::optional<QString> TridaTypu(db::Transaction& tr, const QString& typDPH);

// The firm's rates (reduced, basic, second reduced) in per cent.
struct SazbyFirmy {
    Currency dph1, dph2, dph3;
};
// The rate of a VAT type's class: 1 to 3 the firm's rates; 4, 5, 7 and 8 the
// former fixed rates 19, 9, 14 and 20; 6 the second reduced rate in force on
// `datum` (10 until 2023, 12 from 2024; the rates of today when no date is
// given yet); any other class 0.
Currency SazbaTridy(const QString& trida, const QDate& datum, const SazbyFirmy& firmy);

// The base changed: VAT = base × rate to hellers, total = base + VAT.
void PrepoctiZeZakladu(Radek& r);
// The VAT changed: total = base + VAT; true when the VAT differs by a crown or
// more from the VAT of the base (the user is warned; the value stays).
bool PrepoctiZDPH(Radek& r);
// The total typed: true when it differs by a crown or more from base + VAT.
bool RozdilCelku(const Radek& r);
// "Přep.DPH (F5)" and "DPH koef. (F8)": the base typed is the gross amount,
// split into base and VAT; total = the gross amount. F8 splits by the VAT
// coefficient for supplies dated before 1 April 2019 and as F5 from then on,
// when the law abolished the coefficient.
void PrepoctiZCelku(Radek& r, bool koeficient);

// Texts typed into a line: the message, empty when the text is a value the
// table holds (an empty amount is 0).
QString CtiCastku(const QString& text, Currency& c);
QString CtiSazbu(const QString& text, Currency& c);
// A VAT or control-statement period: six digits yyyymm (a quarterly payer
// yyyyq as yyyy0q), 0 only for a firm that is no VAT payer.
QString CtiObdobi(const QString& text, QChar platce, int& obdobi);

// What refuses the document before it is written: no number, no line, a line
// whose VAT type HC06 does not hold. Empty when it may be written.
QString KontrolaDokladu(db::Transaction& tr, const Doklad& d);

// The messages of the write and the cancel.
QString TextNezapsano();
QString TextNezruseno();
QString OtazkaZruseni(int64_t cislo);
QString TextZruseno();

// The write: the lines of the document `puvodni` (0 for a new one) deleted,
// the document's lines inserted under its number, numbered 1..n in order.
struct Zapis {
    Doklad doklad;
    int64_t puvodni = 0;
    bool dalsiRok = false;
};
TUkonKnihy UkonZapisu(std::shared_ptr<const Zapis> z);
// The cancel: every line of the document deleted.
TUkonKnihy UkonZruseni(int64_t cislo, bool dalsiRok);

} // namespace obecnedph
