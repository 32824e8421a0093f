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

// Writes the settlement by an invoice in one piece of work; `faktura` gets
// its number. The settlement items of the item master are made first when
// they are missing.
TVysledekUkonu VyuctujFakturou(db::Database& d, const Vyuctovani& v, int64_t& faktura);

} // namespace vyuctovani
