#pragma once
// The rental contracts of the rentals book (S027 head, S028 lent items) and
// their money: the rates an item brings into a line, the days and hours of a
// rental, the rent, deposit and total, the deposit rows of the stock cash
// journal, and the end of a rental with its sale document (kind 56 on the
// service item "9999990001"), its takings row and the numbers stored back
// into the contract. No widgets, no commits: every write is a piece of work
// for the runner, in the caller's transactions.
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::najem {

// Rate kinds of the contract's box, by index.
inline constexpr const char* kDruhySazby[] = {"Dny", "Paušál", "Víkend", "Týden", "Sezóna"};

struct RadekNajmu {
    int radek = 0;
    QString cislo, nazev, popis, mj, evidCis, poznamka1;
    Currency mnoz = Currency::fromInt(1), sazba1, sazba2, sazba3, kauce;
};

struct HlavaNajmu {
    int64_t doklad = 0;
    QDateTime datum, datPred, datUkon;
    QString nazevDO, jmeno, ulice, misto, psc, ico, dic, telefon, mobil, email, cisloOP, typV, sazba3Text, poznamka;
    Currency dny, hod, ks, kauce, najem, sleva, celkem;
    int64_t doklad2 = 0, faktura = 0, vypis = 0;
    int sazba3Typ = 0;
    int cu = 0, cu2 = 0;
    bool zrusena() const { return typV.trimmed() == QLatin1String("X"); }
};

struct Smlouva {
    HlavaNajmu hlava;
    std::vector<RadekNajmu> radky;
};

// An item of the rental warehouse as the line takes it: its prices by level
// (1 to 5 the item's PCENA1..PCENA5, 0 the card's sales price).
struct PolozkaNajmu {
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency zustSkut;
    Currency ceny[6];
};

// The price levels the stock settings give each rate (0 or less: not used).
struct UrovneSazeb {
    int den = 1, hod = 1, pausal = 1, vikend = 1, tyden = 1, sezona = 1;
};
UrovneSazeb UrovneZNastaveni();

// The item's price of level `uroven`: 1..5 its PCENA1..5, above 5 the card's
// sales price, 0 or less nothing.
Currency CenaUrovne(const PolozkaNajmu& p, int uroven);
// A line filled from the item: quantity 1, the day and hour rates for the
// kind "Dny" only, the third rate by the contract's kind, the deposit from level 5.
RadekNajmu RadekZPolozky(const PolozkaNajmu& p, int sazba3Typ, const UrovneSazeb& u);

// Days and hours from `od` to `doKdy`: whole hours, one more for a rest of a
// quarter of an hour; a day or more counts days (one more for 2 hours over)
// and no hours. Nothing for an empty end, an end before the start or more
// than 10 000 days.
struct DnyHodiny {
    int dny = 0, hod = 0;
};
std::optional<DnyHodiny> SpoctiDnyHod(const QDateTime& od, const QDateTime& doKdy);
// The same stored into the head's Dny and Hod (`kUkonceni` to the end,
// otherwise to the planned return); nothing changes where nothing counts.
void NaplnDnyHod(HlavaNajmu& h, bool kUkonceni);

// The head's deposit (the lines' sum), rent (per line days × quantity × day
// rate, else hours × quantity × hour rate, plus pieces × quantity × third
// rate, each product rounded to crowns) and total (rent + deposit when the
// rent is paid at hand-over, else rent − deposit).
void SpoctiSoucty(Smlouva& s, bool uhradaPriPredani);
// The total of the end dialog once its rent, discount or deposit is typed.
inline Currency CelkemUkonceni(const HlavaNajmu& h) { return h.najem - h.sleva - h.kauce; }

// A date and time as typed: "d.M.yyyy h:mm", "d.M.yyyy" (with `cas` as the
// time), "d.M." of the current year; nothing for anything else.
std::optional<QDateTime> CtiDatumCas(const QString& text, const QTime& cas = QTime(0, 0));
// An amount as typed (spaces and a decimal comma); nothing for letters, more
// than 4 decimals or beyond ten digits of crowns.
std::optional<Currency> CtiCastku(const QString& text);

// The amounts, counts and moments as the rentals book shows them.
QString TextKc(Currency c);
QString TextCeleho(Currency c);
QString TextCasu(const QDateTime& d);

// What stops a contract from being written: the renter's name and card
// number, no lent item, a planned return before the start, a deposit below
// zero, an amount past what the columns hold. Empty when it may be written.
QString KontrolaSmlouvy(const Smlouva& s);

// The contract and its lines as stored; an empty head (doklad 0) when it is not there.
Smlouva NactiSmlouvu(db::Transaction& tr, int64_t doklad);
// The item `cislo` as the rental warehouse `sklad` holds it (its card's
// balance and sales price); nothing when the item master lacks it.
std::optional<PolozkaNajmu> NajdiPolozku(db::Transaction& tr, int sklad, const QString& cislo);
// The picker's statement for an item number not found as typed: the items
// whose number starts with the text (upper-cased, bound as :S), or, after an
// asterisk, whose name or description contains it; the text it binds.
std::pair<QString, QString> DotazPolozkyNajmu(const QString& text);
// The picker's statement for a barcode read into a line: the rental
// warehouse's cards whose item carries that very code (bound as :KOD, the
// warehouse as :SKLAD).
QString DotazKoduNajmu();
// A barcode as a reader typed it through the Czech keyboard layout, as the
// US layout gives it, upper-cased and trimmed.
QString KodZeCtecky(const QString& text);
// Whether warehouse `sklad` is one of the firm's warehouses.
bool SkladExistuje(db::Transaction& tr, int sklad);
// The contract number a new entry shows (looked up, not reserved).
int64_t NavrhCislaSmlouvy(db::Transaction& tr);

// The rental overview: the contracts ended from `od` to `doKdy` (the whole
// last day), of the numbers `doklad1`..`doklad2` when the first is above 0,
// with their settlement's sale; the rows as text, as the report prints them.
void NactiPrehled(db::Transaction& tr, const QDate& od, const QDate& doKdy, int64_t doklad1, int64_t doklad2, MemTable& tab);

// ---- the writes (each inside the caller's piece of work)

// A deposit row "OP" of the stock cash journal (nothing for 0).
void ZapisKauce(TTransakceKnihy& t, const HlavaNajmu& h, Currency castka);
// The settlement documents of kind 1 (hand-over) or 2 (end): the sale head
// S021 (kind 56), its lines through the stock-line writer, the takings row
// "PR", the numbers stored into the contract; the stock document's number.
// A correction (hand-over of a contract corrected, or an end ended again)
// removes the earlier documents of the contract in the same work.
int64_t ZapisDokladNajmu(TTransakceKnihy& t, HlavaNajmu& h, int druh);

// A new contract or a correction of a running one: the number reserved for
// a new one, the head and the renumbered lines, the deposit rows (or the
// hand-over documents when the rent is paid at hand-over).
struct ZapisSmlouvy {
    Smlouva smlouva;
    bool nova = true;
    Currency predchoziKauce;      // a correction: the deposit as stored before
    bool uhradaPriPredani = false;
    int cu = 0;
};
TUkonKnihy UkonZapisuSmlouvy(std::shared_ptr<ZapisSmlouvy> z);

// The cancel of a running contract: "*STORNO* " before the name, TypV "X",
// the day of the cancel as its end, the deposit booked back.
TUkonKnihy UkonZruseni(std::shared_ptr<HlavaNajmu> h);
QString KontrolaZruseni(const HlavaNajmu& h);

// The end of a rental (or its correction): TypV "2", then the settlement of
// kind 2, or, with the rent paid at hand-over, the deposit booked back
// (not again on a correction) and the end with its settling user.
struct Ukonceni {
    HlavaNajmu hlava;
    bool oprava = false;
    bool uhradaPriPredani = false;
    int cu = 0;
    int64_t doklad = 0;   // the stock document written
};
TUkonKnihy UkonUkonceni(std::shared_ptr<Ukonceni> u);

} // namespace stock::najem
