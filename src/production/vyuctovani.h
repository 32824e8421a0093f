#pragma once
// The settlement of a job without widgets: the job's prices summed from its
// lines by kind and VAT kind, and the settlement written into an issued
// invoice as one piece of work (the invoice with its sum lines, the job's
// settlement line, the invoice's history line and the job's stamp).
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; class Transaction; }
struct TTransakceKnihy;

namespace vyuctovani {

// A job line as the settlement reads it (V022).
struct PolozkaVyuctovani {
    QString typPol;   // "1" material, "2", "3", "9" services
    QString typD;     // "1" reduced, "2" basic, anything else zero-rated
    Currency mnoz, pcena, pcenad;
};

// The prices of a settlement.
struct CenyVyuctovani {
    Currency kcMater, kcPrace, kcCelkem;
    Currency kcnd, kcbd1, kcbd2, kcdph1, kcdph2, kccelc;
};

// The sums of the lines: material and services by the kind the prices are
// entered in (`cenySDph`), the bases always without VAT, the VAT of each base
// rounded to hellers, the total rounded to `zaokr` decimals (2 hellers, 0
// whole crowns, -1 tens).
CenyVyuctovani SpoctiCeny(const std::vector<PolozkaVyuctovani>& radky, Currency dph1, Currency dph2, int zaokr,
                          bool cenySDph);

// The lines of kinds 1, 2, 3 and 9 of a job.
std::vector<PolozkaVyuctovani> PolozkyZakazky(db::Transaction& tr, int64_t zakazka);

// The picker's list of the jobs not yet settled, by their customers.
QString DotazNevyuctovanychZakazek();

// The job row (V021 by column name, upper case); empty when there is none.
QVariantMap HlavaZakazky(db::Transaction& tr, int64_t zakazka);

// A settlement as confirmed in its dialog.
struct Vyuctovani {
    int64_t zakazka = 0;
    QVariantMap hlava;          // the job row
    CenyVyuctovani ceny;
    Currency zaloha;            // the deposit received
    QDate datPre, datDPH;
    QString provZak, technik;
    QChar typVy = QLatin1Char('F');  // 'H' cash, 'K' card, 'F' invoice
    int vyuctPol = 1;           // an invoice's lines: 1 sums by rate, 2 the job's items one by one
    int kniha = 1;              // the invoice book
    int cu = 0;                 // the user
    int typZak = 0;             // 3 tyre storage
    int pocetPneu = 0;
    // The settlement item typed in the dialog: a basic-rate service line of
    // the job when its quantity and rate are not 0.
    QString polozkaPopis, polozkaMJ;
    Currency polozkaMnoz, polozkaSazba;
};

// Why a settlement cannot be written (an issue date outside the year, a
// settled job, a total out of range); empty when it can.
QString ChybaVyuctovani(const Vyuctovani& v, int rok);

// A line of an invoice written from the job.
struct RadekFaktury {
    QString cislo, nazev, popis, mj, typDPH;
    Currency sazba, mnoz, pcena, pcenad;
    QString tiskParam = QStringLiteral("0000000000");
};

// The issued invoice of job `v.zakazka` in the caller's transactions, its
// number drawn by the invoicing module's writer: the customer from
// `v.hlava`, the dates, `v.provZak` as its text; its lines `radky` when
// given, else by sums of `v.ceny` less the deposit or (`v.vyuctPol` 2) the
// job's items; the history line "zápis faktury - vyúčtování zakázky č.<n>"
// followed by `dovetek`. Refuses a book without its series.
int64_t ZapisFakturu(TTransakceKnihy& t, const Vyuctovani& v, const std::vector<RadekFaktury>* radky = nullptr,
                     const QString& dovetek = {});

// The documents a settlement wrote.
struct DokladyVyuctovani {
    int64_t faktura = 0;    // the number the customer gets: invoice, sales receipt or cash receipt
    int64_t doklad = 0;     // the stock document of a sale
    int64_t vypis = 0;      // the statement of the stock cash journal the sale went into
};

// Writes the settlement in one piece of work by the way `v.typVy` names:
// an invoice (its lines by sums or the job's items); a cash or card sale of
// the stock cash desk with its row of the stock cash journal while the
// production settings keep cash in the stock cash journal (Zak_ZpHot 1);
// a receipt of the accounting cash book for cash while they keep it there
// (Zak_ZpHot 2), where a card payment has no series. The settlement items of
// the item master are made first when they are missing; the job's stamp and
// its settlement line close the work.
TVysledekUkonu Vyuctuj(db::Database& d, const Vyuctovani& v, DokladyVyuctovani& doklady);

// The settlement items of the item master made where they are missing (an
// empty number of the production parameters by its default), as one piece
// of work.
TVysledekUkonu ZajistiPolozkyVyuctovani(db::Database& d);
// Whether one of the settlement items is missing from the item master.
bool ChybiPolozkyVyuctovani(db::Database& d);

// Records a settlement in its job inside the caller's transaction, never
// committing: the stamp (date, actual price, way, document `cisFa`,
// statement `vypis`, description, technician, user) and the settlement item
// as a basic-rate job item when its rate is above 0 and its quantity not 0.
// The stock document's writer records a job invoiced through it so.
void ZapisVyuctZak(db::Transaction& tr, const Vyuctovani& v, int64_t cisFa, int64_t vypis);

} // namespace vyuctovani
