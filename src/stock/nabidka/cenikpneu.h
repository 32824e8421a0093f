#pragma once
// The quick offer price list of tyres, without widgets: every item of the
// size and tyre category of the item the user is on that is in stock in at
// least four (or two) pieces over the chosen warehouses, with its stock,
// purchase price, selling prices, the price of the chosen price level, its
// discount against the price with VAT, label classes and date code.
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/currency.h"

class MemTable;

namespace stock::nabidka {

// What the user chose in the dialog.
struct ZadaniCeniku {
    int vyberSkl = 0;    // 0 the local warehouses, 1 every warehouse
    int vyberCen = 0;    // 0 retail, 1 wholesale, 2 export prices, 3 discount per cent
    QString cislo;       // the item the user is on
    QString nazev;       // its size
    QString sleva;       // the discount typed for "Procento slevy"
    bool dojezdove = false, zesilene = false, zustatky2 = false, osobniSuv = false;
    Currency kurz;       // the price list's exchange rate (0 or 1: home currency)
};

struct RadekCeniku {
    QString cislo, nazev, popis, mj, stat1, katSlev, stav4ks, poznamka1;
    QString tridaUP, tridaPR, tridaUH, tridaDB, dot;
    Currency mnoz, cena, pcena, pcenaD, sazbaDph, sleva, pcenaX;
    int mnozX = 0;
};

struct Cenik {
    QString chyba;                 // the user's message when nothing was computed
    QString kategorie, kategorie2; // the category and the one added with it
    std::vector<RadekCeniku> radky; // by MNOZX, then the description
};

// The installation's thresholds of the offer (INI keys NabidkaMinKs,
// NabidkaMinZustatky, NabidkaSkladyHlavni, NabidkaSkladyPobocka, read at
// start-up; a value out of range keeps its default): the pieces an item needs
// in stock, those with "Vybrat i zůstatky 2 ks", and the local warehouses of
// the main site (node 1) and of any other node.
struct NastaveniNabidky {
    int minKs = 4;
    int minZustatky = 2;
    int hlavniOd = 1, hlavniDo = 2;
    int pobockaOd = 4, pobockaDo = 5;
};
NastaveniNabidky& NastaveniNabidkyPneu();
// Takes the INI values over: whole pieces 1-999 (the remainders not above the
// full count), warehouse ranges "a-b" with 1 <= a <= b <= 999.
void NastavNabidku(const QString& minKs, const QString& minZustatky, const QString& hlavni, const QString& pobocka);

// The category added by "Osobní + SUV" to a passenger or SUV category.
QString DruhaKategorie(const QString& stat1);
// Whether the category's offer prints without the customer's price.
bool KategorieBezCeny(const QString& stat1);

// Reads the list from the firm database in a read transaction of its own.
Cenik SpoctiCenik(const ZadaniCeniku& z);

// The quantity typed for the chosen row: 0 for a text that is no number.
Currency MnozstviZTextu(const QString& text);

// The list's sort: the fields (of the print's rows, as in TSKCENK1) joined
// by ";". A title clicked within a second of the one before joins the sort
// (`pridat`) unless it is part of it already; otherwise it alone sorts.
QString KlicTrideni(const QString& klice, const QString& pole, bool pridat);
// Sorts the rows by the keys, each ascending: numbers as numbers, texts
// regardless of case; rows equal in every key keep their order.
void SeradCenik(Cenik& c, const QString& klice);

// The rows of the offer's list and its print in the list's order, with the
// fields the template TSKCENK1 reads (defined, with the list's titles, on a
// table that has none yet).
void NaplnTiskCeniku(const Cenik& c, MemTable& t);
// The print's parameter lines: 0 the report, 1-9 the firm (name, street,
// town, post code, company and VAT numbers, phones, fax), 10 the user, 11
// the price level, 12 "A" or "N" for a category printed without the
// customer's price, 13 the currency, 14 its rate.
QStringList ParametryTiskuCeniku(int vyberCen, const QString& kategorie, const QString& mena, const QString& kurz);
inline constexpr const char* kSestavaCeniku = "TSKCENK1";

} // namespace stock::nabidka
