#pragma once
// The repricing and renumbering documents (S131 head, S132 lines): the
// document kinds and the price column each changes, the lines chosen from
// the items or the stock cards, the automatic new item numbers, the write of
// a document (an end document leads a repricing's prices back) and its
// processing, which writes the new prices into the items or the cards, or
// gives the items new numbers, names and descriptions everywhere the stock
// keeps them. No widgets, no commits: each write is a piece of work for the
// runner, in the caller's transactions.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::preceneni {

// The source of a document's lines: 1 the items (S010), 2 the stock cards (S011).
inline constexpr int kPolozky = 1;
inline constexpr int kKarty = 2;

// A kind of document: its code (the second character of Typ), the text of
// the type box and the price column it changes (none for renumbering "P").
struct TypDokladu {
    QChar kod;
    QString text;
    QString sloupec;
};
// The kinds the type box offers for a source, in its order.
const std::vector<TypDokladu>& TypyDokladu(int zdroj);
// The kind of code `kod` for `zdroj`; nothing when that source has no such kind.
std::optional<TypDokladu> TypDokladuKodu(int zdroj, QChar kod);
// The default kind of a new document: C8 / C9 when the usual price is the
// one with VAT (`beznaPCena` 1), else C0 / CA.
QChar VychoziKod(int zdroj, int beznaPCena);
// The price column written with `sloupec`: the price without VAT for the
// one with it and back; none for the others.
QString ParovySloupec(const QString& sloupec);

struct RadekPreceneni {
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency cenaP, cenaN;
    QString cisloN, nazevN, popisN;
};

struct HlavaPreceneni {
    int64_t doklad = 0;
    QDate datum;
    QString text;
    QString typ;                    // "C" + the kind's code
    int zdroj = kPolozky;
    QString zpusob = QStringLiteral("1");
    QString stav = QStringLiteral("1");
    int pocet = 0, cu = 0;
    QChar kod() const { return typ.size() > 1 ? typ.at(1) : QChar(); }
    bool precislovani() const { return kod() == QLatin1Char('P'); }
};

struct DokladPreceneni {
    HlavaPreceneni hlava;
    std::vector<RadekPreceneni> radky;
};

// The document and its lines as stored; an empty head (doklad 0) when it is not there.
DokladPreceneni NactiDoklad(db::Transaction& tr, int64_t doklad);
// The number a new document shows (series "PR" of the user's repricing book, not reserved).
int64_t NavrhCisla(db::Transaction& tr);
// The state in words: 1 prepared, 3 prepared end document, 2 active, 0 processed, 9 cancelled.
QString TextStavu(const QString& stav);

// The rows of the document's print: its lines with the head's date, text,
// state and source in words and the card's stock, as texts.
void NactiTisk(db::Transaction& tr, int64_t doklad, MemTable& tab);
// Whether the prices of kind `kod` are with VAT: C8, C9, and the levels 1 to
// 5 whose setting `typPCena` (by level) says so.
bool CenySDph(QChar kod, const int typPCena[5]);

// What the lines are chosen by: the source and kind, the item number range,
// the name (its start, or containing the rest after an asterisk), or the
// marked rows (item numbers, or "warehouse++item" of the stock cards).
struct VyberRadku {
    int zdroj = kPolozky;
    QChar kod;
    QString cislo1, cislo2, nazev;
    QStringList oznacene;
    bool jenOznacene = false;
};
// The lines of the rows chosen, numbered as read: the kind's price now and as
// the new price, the number, name and description as the new ones.
std::vector<RadekPreceneni> VyberRadky(db::Transaction& tr, const VyberRadku& v);

// The item picker for a typed line's cell: only the columns CISLO, NAZEV and
// POPIS pick (anything else gives nothing); the text, upper-cased, searched
// as its start, or containing the rest after an asterisk (the description
// always containing), bound as :HLEDANY.
struct DotazPolozkyRadku {
    QString dotaz, hledany;
};
std::optional<DotazPolozkyRadku> DotazPolozky(const QString& sloupec, const QString& text);

// New numbers for `pocet` lines: `prefix` and the counter from `pocatek` by
// `krok` written with `znaku` digits (below 1 or above 10 count as 4). A
// number that would not fit an item number (15 characters) gives nothing
// and the reason in `chyba`.
std::optional<QStringList> Ocisluj(const QString& prefix, int znaku, int pocatek, int krok, int pocet, QString& chyba);

// The checks before a write: lines at all, prices in range and not below
// zero, new numbers that fit and are not empty. Empty when it may be written.
QString KontrolaDokladu(const DokladPreceneni& d);

// A new document, a correction or the end document of `ukoncovany` (which
// then counts as processed). A new one takes the next number of series "PR".
struct ZapisPreceneni {
    DokladPreceneni doklad;
    bool novy = true;
    int64_t ukoncovany = 0;
    int kniha = 1;
    int cu = 0;
};
TUkonKnihy UkonZapisu(std::shared_ptr<ZapisPreceneni> z);

// Why a document in `stav` may not be processed; empty when it may.
QString KontrolaZpracovani(int64_t doklad, const QString& stav);
// Sets a document's state from the book's context menu (0, 1 or 2).
TUkonKnihy UkonStavu(int64_t doklad, int stav);

// What the processing reads of the settings.
struct NastaveniZpracovani {
    int sync = 3;                    // 2 and more: a card's price goes into its item too
    Currency dph1, dph2;             // the firm's rates for the VAT types 1 and 2
    Currency zaokPC0, zaokPC1, zaokPC2;
    int cu = 0;
};
// Processes document `doklad`: a repricing writes the new prices (and the
// paired price with or without VAT) into the items or the cards; a
// renumbering moves each item to its new number, name and description in
// every stock table, adding a card the new number has already in a
// warehouse to the moved one. The card triggers are bypassed for this
// transaction only; any error leaves everything as it was.
TUkonKnihy UkonZpracovani(int64_t doklad, const NastaveniZpracovani& n);

} // namespace stock::preceneni
