#pragma once
// Delivery notes taken into the issued invoice being entered, without
// widgets: the customers with notes waiting for an invoice, a customer's
// notes, a note's lines and serial numbers, and the invoice lines the notes
// give (a summary line per VAT band and note, or a heading line per note
// followed by its lines). Every line made of a note carries "##" and the
// note's number in POZNAMKA2, by which the invoice's write marks the note
// invoiced; nothing here writes to the database.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <vector>
#include "documents/pravidladph.h"
#include "platform/currency.h"

namespace db { class Database; }

namespace fv {

struct OdberatelDL {
    QString nazevDO;
    Currency celkem;
    int pocet = 0;
    QDate datMin, datMax;
};

// A note waiting for an invoice: its head columns by name (DOKLAD, DODLIST,
// OBJEDNAVKA, DODNAZEV1 …, KCBD11, KCBD13 …).
struct HlavaDL {
    int64_t doklad = 0;
    QString dodList, objednavka;
    QVariantMap pole;
};

// A line of a note: its S022 columns by name, the item's posting account
// (UCETPOL) and its serial numbers (S023 rows: EVCISLO, MNOZ).
struct RadekDL {
    QVariantMap pole;
    struct EvCislo { QString evCislo; Currency mnoz; };
    std::vector<EvCislo> evCisla;
};

// The note numbers the invoice's lines carry already ("##" markers).
QList<int64_t> DokladyVRadcich(const QStringList& poznamky2);

// Customers with notes up to the issue date (of this site's node `uzel` when above 0).
std::vector<OdberatelDL> OdberateleDL(db::Database& d, const QDate& datVyst, int uzel);
// The customer's notes up to the issue date, without `vynechat`, by note number.
std::vector<HlavaDL> DodaciListyOdberatele(db::Database& d, const QString& nazevDO, const QDate& datVyst, int uzel,
                                           const QList<int64_t>& vynechat);
// The lines of a note in their order, with their serial numbers.
std::vector<RadekDL> RadkyDL(db::Database& d, int64_t doklad);
// The address-book row of the customer (its columns by name), empty when none.
QVariantMap FirmaAdresare(db::Database& d, const QString& nazev);

// The customer's own designations of items (S013.TYPOZN by the customer's
// address-book number), for the items of `radky`; empty when the customer
// `nazev` is not in the address book (matched in upper case).
QMap<QString, QString> OznaceniOdberatele(db::Database& d, const QString& nazev, const std::vector<RadekDL>& radky);

// The invoice lines of one note as U224 field values. `zpusob` 0: one line
// per VAT band by the firm's rates `sazby`; 1: a heading line, then the
// note's lines (VAT type by the invoice's rates `sazbyHlavy`) each followed
// by its serial numbers.
// With `oznaceni` (the customer's designations, mode 1) an item the customer
// designates takes its designation as the number, and the list prices are the prices.
std::vector<QVariantMap> RadkyFakturyZDL(const HlavaDL& h, const std::vector<RadekDL>& radky, int zpusob,
                                         const doklad::Sazby& sazby, const doklad::Sazby& sazbyHlavy,
                                         const QMap<QString, QString>* oznaceni = nullptr);

} // namespace fv
