#pragma once
// The rules of the stock document head's dates and movement type that need
// no data: the earliest date of the stock period, the corrections of a
// document date with their warnings, the due date of a sale, the warnings of
// a VAT date, the user's allowed movement types and the kind changes a
// correction allows.
#include <QDate>
#include <QString>
#include <QStringList>

class MemField;

namespace stock::pohyb {

// The first day of the stock period TS001.Obdobi (year * 100 + month); a
// month above 12 runs into the next year (202213 is January 2023).
QDate ZacatekObdobi(int obdobi);

// The stock year's limits a document date must keep.
struct MezeDatumu {
    int obdobi = 0;           // TS001.Obdobi
    QDate datum0101, datum3112;
    bool archiv = false;      // the stock year is an archive year
};
struct OpravaDatumu {
    QDate datum;              // the date after the corrections
    bool opraveno = false;
    QStringList varovani;     // in the order they are shown
};
// The document date corrected into the limits: before the period start, then
// before the year start, then (in an archive year) after the year end, then
// more than one month after the year end. A date of a closed year (before
// the open period, in an earlier year than its start) is never moved into the
// open period: it would be counted in a year it does not belong to. It stays
// as typed with the warning naming the open period, and the write refuses it.
OpravaDatumu OpravDatumDokladu(const QDate& datum, const MezeDatumu& m);

// The days a stock document may be dated with: from the start of the open
// stock month (not before the year's first day) to one month after the
// year's last day, in an archive year to its last day.
struct OtevreneObdobi {
    QDate od, po;
    bool obsahuje(const QDate& d) const { return d.isValid() && d >= od && d <= po; }
    QString text() const;   // "01.01.2027 – 31.01.2027"
};
OtevreneObdobi OtevreneObdobiSkladu(const MezeDatumu& m);
// The refusal of a document dated outside the open period.
QString ZpravaMimoObdobi(const QDate& datum, const OtevreneObdobi& o);

// The due date of a sale dated `datum`: the partner's due days, or the
// payment form's when the partner has none.
QDate SplatnostProdeje(const QDate& datum, int firSplat, int fuhrSplat);

// The warnings a VAT date gives against the document date (the value stays).
QStringList VarovaniDatDPH(const QDate& datum, const QDate& datDph);

// The movement-type codes of a user's list: separated by commas, spaces or
// semicolons, or written together two characters each ("5152" is 51 and 52).
QStringList KodyDruhuPohybu(const QString& seznam);
// Whether the user may use the movement type: an empty list allows every one.
bool PovolenyDruhPohybu(const QString& seznam, const QString& dp);

// Whether a correction may change the written kind (and tax-document kind)
// to the new one. The same kind is always allowed.
bool ZmenaDruhuPovolena(const QString& puvTyp, const QString& puvDanDokl, const QString& novyTyp,
                        const QString& novyDanDokl);

// Whether a price type is one of the comma list of price types with VAT.
bool TypCenySDPH(const QString& seznamCenSDPH, const QString& typCeny);

// The message for the text of a head edit that is no value of its field
// (letters in a number, an amount too long, a date that does not exist);
// empty when the text is a value or empty.
QString ChybaTextuPole(const MemField& f, const QString& text);

} // namespace stock::pohyb
