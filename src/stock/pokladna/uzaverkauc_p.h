#pragma once
// The pieces of the posting of a closed statement that its two files share:
// one group of the statement's sales (one receipt), the statements prepared
// once per posting, and the writing of a receipt's lines and journal rows.
#include <QDate>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>
#include "platform/currency.h"
#include "platform/db/query.h"

namespace stock::uzaverka {

// One receipt's worth of sales: the whole statement, one invoice number, or
// mode 3's collective rest (invoice number 0).
struct Skupina {
    int64_t faktura = 0;
    int64_t doklad = 0;
    QDate datum;
    QString nazevDO, dic;
    Currency kcND, kcBD10, kcBD11, kcBD12, kcBD13, kcBD14;
    Currency kcBD1, kcBD2, kcBD3, kcDPH1, kcDPH2, kcDPH3;
    Currency faktCelk, kcCelC, kcKarty, kcZaok;
};

// The revenue of one sales group of a receipt.
struct Vynos {
    QString sk, nazev, ucet;
    Currency kc;
};

// What stays the same for every receipt of one posting.
struct Posting {
    explicit Posting(db::Transaction& tr);
    int64_t vypis = 0;
    int rezim = 1;               // grouping: 1 statement, 2 invoice, 3 large sales to VAT payers
    bool denik = false;          // journal rows
    bool jednoduche = false;     // single-entry books: H042 twins
    int16_t kniha = 0;           // cash book of the receipts
    QDate datumUz;               // closing date of the statement
    QString ucetKaret, a210, a215, a218;
    db::Query h025, h026, h042, q;
    // The revenue of every invoice of the statement by sales group, read at
    // once for the receipts per invoice (one query instead of one per receipt).
    std::map<int64_t, std::vector<Vynos>> vynosyFaktur;
    bool vynosyNacteny = false;
    // The parameters of each prepared insert, found by name once.
    std::map<const db::Query*, std::vector<db::Param*>> parametry;
};

// A receipt's head data the lines and journal rows repeat.
struct Doklad {
    int64_t cislo = 0;
    QString ucetPokladny;
    QDate datum;
    QString popis, den;          // the head's text, the day as "dd.MM"
    int32_t obdobi = 0;
    int64_t faktura = 0;         // the group's invoice in modes 2 and 3 (0 the collective rest), else 0
};

// Every parameter of a prepared insert to null: columns not set stay empty.
void vyprazdni(Posting& p, db::Query& q);
// The lines of the receipt (H026, with their H042 twins for single-entry books).
void zapisRadky(Posting& p, const Skupina& s, const Doklad& d);
// The journal rows of the receipt.
void zapisDenik(Posting& p, const Skupina& s, const Doklad& d);
// A new line identity: the GUID without its braces.
QString novyGuid();

} // namespace stock::uzaverka

namespace stock::uzaverka {

// An amount in the texts of history rows and line descriptions: the shortest
// decimal form with a decimal comma, no grouping ("1210", "-99,5").
inline QString prostaCastka(Currency c)
{
    QString s = c.toString(4, QLatin1Char(','));
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

} // namespace stock::uzaverka
