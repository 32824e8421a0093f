#pragma once
// The data work of the production order book without widgets: an order (V046)
// with its material and wage lines (V047) read, checked and written as one
// piece of work with its log (V049) and the product's selling prices, the
// lines filled from the product's bill of materials, the copy and insertion
// of lines through the clipboard with their log texts, and the deletion of an
// order.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }
class TDataVyroby;

// A line of a production order.
struct RadekPrikazu {
    int64_t id = 0, id2 = 0;   // 0: none yet (the database gives them)
    QString skup, cislo, nazev, popis, mj, prevzal;
    Currency mnoz, mnozVyd, mnozObj;
    int64_t vydejka = 0;
    QDate datum;
};

// A production order: its header, the job's name and its lines.
struct Prikaz {
    QString cisloVP, nazev, popis, mj, mena = QStringLiteral("EUR"), stav, poznamka;
    int64_t zakazka = 0;
    Currency mnozstvi = Currency::fromInt(1), cena, kurz = Currency::fromInt(1);
    QDate termin, datZarDov, datumUkon;
    QString nazevZak;   // shown, never stored
    std::vector<RadekPrikazu> radky;
};

namespace prikazy {

// The groups counted as material to issue.
inline const QString SkupinyMaterialu = QStringLiteral("1ABCDEFGHIK");
// The groups a line may have.
inline const QString Skupiny = QStringLiteral("1ABCDEFGHIK39");
// The rate a new order in euros takes when the currency list has none.
inline const Currency VychoziKurzEUR = Currency::fromInt(24);

// The order's price in crowns: CENA × KURZ to hundredths.
Currency CenaKc(const Prikaz& p);
// The issue state the lines give: "V" all material issued (also without
// material lines), "A" some general material issued, else empty.
QString StavVydeje(const std::vector<RadekPrikazu>& radky);
// A quantity of a log text: two decimals with thousands separators, right-aligned in `sirka`.
QString TextMnozstviLogu(Currency c, int sirka = 10);

std::optional<Prikaz> NactiPrikaz(db::Transaction& tr, const QString& cisloVP);
bool ExistujePrikaz(db::Transaction& tr, const QString& cisloVP);
// The product of an order number: its name, description, unit and selling price.
struct Vyrobek {
    QString cislo, nazev, popis, mj;
    Currency pcena;
};
std::optional<Vyrobek> NactiVyrobek(db::Transaction& tr, const QString& cislo);
// The picker's query of the stock items (the order number, the clipboard's items
// of kind `druh` "1", semi-products "2"), by CISLO, NAZEV or POPIS, the text bound as :S.
QString DotazPolozek(const QString& sloupec, bool uvnitr, const QString& druh = {});
// The picker's query of every stock item of kind `druh` ("1" items, "2" semi-products).
QString DotazPolozekDruhu(const QString& druh);
// The picker's query of the open jobs numbered above 1000.
QString DotazZakazek();
// The job's name; nothing when there is no such job.
std::optional<QString> NazevZakazky(db::Transaction& tr, int64_t zakazka);
// The rate of a currency from the currency list (EUR: VychoziKurzEUR when the list has none).
Currency KurzMeny(db::Transaction& tr, const QString& mena);

// The lines from the product's bill of materials exploded for `mnoz` through
// all levels; none when the product has no bill. `zprava` a failed explosion.
// With `samSebou` a product without a bill gives its own row (a semi-product put into the clipboard).
std::vector<RadekPrikazu> RadkyZKusovniku(TDataVyroby& data, const QString& cislo, Currency mnoz, QString* zprava = nullptr,
                                          bool samSebou = false);
// The clipboard's log text of a semi-product put in by its explosion.
QString TextPolotovaru(const QString& cislo, Currency mnoz);

// The checks of the header before a write, the questions through `otazky`:
// false when it is not to be written; `zprava` the message to show (empty
// when the user said No).
bool KontrolaPrikazu(db::Transaction& tr, const Prikaz& p, TDotazyUkonu& otazky, QString& zprava);

// Writes the order: header, lines numbered in the order group and item, the
// issue state, the product's prices at the order's rate and the log texts,
// every statement mirrored into the next year's database with `dalsiRok`.
// `puvodni` the lines as read at the entry's start: a line whose issued or
// ordered quantity changed since then in the database refuses the write.
// The correction of a completed order's completion date: none; the date
// moved or cleared before the product was received (the daily production
// rows not yet received follow it); a new date after a receipt (a new row).
enum class OpravaUkonceni { Zadna = 0, Datum = 1, PoPrijmu = 2 };
// The daily production rows of a product already received: their count and the highest receipt document.
struct PrijataVyroba {
    int pocet = 0;
    int64_t doklad = 0;
};
PrijataVyroba PrijateVyroby(db::Transaction& tr, const QString& cisloVP);
struct ZapisPrikazu {
    Prikaz prikaz;
    OpravaUkonceni oprava = OpravaUkonceni::Zadna;
    QDate puvodniUkonceni;   // the completion date as read at the entry's start
    std::vector<RadekPrikazu> puvodni;
    QStringList texty;
    int cu = 0;
    double dph2 = 21;
    bool dalsiRok = false;
};
TUkonKnihy UkonZapisu(std::shared_ptr<const ZapisPrikazu> z);

// Why an order cannot be deleted: completed or material issued; empty when it can.
QString DuvodBezVymazu(const Prikaz& p);
TVysledekUkonu ZrusPrikaz(TProvadecUkonu& provadec, const Prikaz& p, int cu, bool dalsiRok);

// ---- the clipboard
// The groups of an order's lines with their counts, for the copy dialog.
std::vector<std::pair<QString, int>> SkupinyPrikazu(db::Transaction& tr, const QString& cisloVP);
// The lines of an order (of group `skup`, "*" all) in the order group, item.
std::vector<RadekPrikazu> RadkyPrikazu(db::Transaction& tr, const QString& cisloVP, const QString& skup);
// The copy mode after a copy of `skup`: appended after ", ".
QString PridejSkupinu(const QString& zpusob, const QString& skup);
// The clipboard inserted into the lines by the copy mode's first character:
// "*" replaces all lines, a digit or capital letter the lines of that group,
// anything else adds only; the log texts of the removed and added lines.
void VlozZeZasobniku(std::vector<RadekPrikazu>& radky, const std::vector<RadekPrikazu>& zasobnik, const QString& zpusob,
                     QStringList& texty);
QString TextVymazu(const RadekPrikazu& r);
QString TextDoplneni(const RadekPrikazu& r);
QString TextOpravyMnozstvi(const RadekPrikazu& r, Currency stare);
QString TextOpravySkupiny(const RadekPrikazu& r, const QString& stara);

// ---- the header's change log
// The stored header fields of an order as their texts (column, text), the job's name and the price in crowns left out.
std::vector<std::pair<QString, QString>> PoleHlavicky(const Prikaz& p);
// "Oprava údaje " column " = " value: one per field changed from `pred` to `po`, in the fields' order.
QStringList TextyOpravHlavicky(const std::vector<std::pair<QString, QString>>& pred,
                               const std::vector<std::pair<QString, QString>>& po);

} // namespace prikazy
