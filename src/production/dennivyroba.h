#pragma once
// The daily production report without widgets: one production day's lines
// read from V038 and written back as one piece of work. A day's write
// replaces the lines entered for that day (numbered 1..n in their order) and
// keeps what stock documents recorded in them; the rows the stock documents
// wrote for their own lines (kit sales) are not the day's and stay as they are.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace dennivyroba {

struct RadekDne {
    int64_t id = 0;          // the row it was read from, 0 a new line
    int sklad = 1;
    QString cislo, nazev, popis, mj;
    Currency mnoz, mnozPrev, prumCS;
    int64_t zakazka = 0;
    int64_t dokladMat = 0, dokladVyr = 0;
    int zpusobSM = 1;
    QString evCislo, vyrPostup;
};

struct Den {
    QDate datum;
    std::vector<RadekDne> radky;
    int64_t dokladMat = 0;   // the material issue of the day, when one took it
};

// The lines entered for the day `datum`, in their order.
Den NactiDen(db::Transaction& tr, const QDate& datum);

// The item's texts and price for a line typed by its number: none when no item has it.
std::optional<RadekDne> Polozka(db::Transaction& tr, const QString& cislo);

// A quantity typed into a line: the message, empty when it is a number the
// table holds (below 10^12 either way).
QString KontrolaMnozstvi(const QString& text, Currency& mnoz);

struct ZapisDne {
    Den den;
    bool zakazky = false;    // jobs are entered: a line without one writes 0
    bool dalsiRok = false;
};

// The write of the day as one piece of work.
TUkonKnihy UkonZapisuDne(std::shared_ptr<const ZapisDne> z);

} // namespace dennivyroba
