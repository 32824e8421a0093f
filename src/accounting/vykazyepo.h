#pragma once
// The corporate income-tax return for the tax portal with the computed
// statements attached: the firm's identity, a simple tax computation from the
// profit before tax, the total revenue and one record per shown statement row
// in thousands. Three versions by the accounting year (7 to 2014, 8 to 2020,
// 9 from 2021). Built in the filing envelope; UTF-8 with a byte-order mark.
// No widget, no message.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include "accounting/vykazy.h"

namespace vykazy {

// What the return names besides the statements.
struct UdajeDPPO {
    int rok = 0;                     // the accounting year
    QDate datum0101, datum3112;      // the first and last day of that year
    int obdobiKonceRoku = 0;         // the accounting period of the last day
    int obdobi2 = 0;                 // the last period the statements were computed to
    bool zkracena = false;           // the abridged statements are shown
    bool bezNul = false;             // rows without values are hidden
    QString typOrg, typ;             // organisation type; "2" in `typ` a legal person of the other kind
    QString kodFU, okec, katUj, kodUzPrac;
    QString dic, nazev, ulice, cPop, cOri, misto, psc, telefon, jmenoPO, prijmPO, postaveni;
    QString ico;
};

struct DanPO {
    Currency vysledek;               // the profit before tax in whole crowns
    Currency zaklad;                 // rounded down to whole thousands; 0 for a loss
    int sazba = 0;                   // percent of the tax year
    Currency dan;
};

// The tax of a profit before tax: a loss gives base and tax 0.
DanPO DanPrijmuPO(Currency vysledek, int rok);
// The rate of the year: 19 % to 2023, 21 % from 2024.
int SazbaDanePO(int rok);

struct VystupDPPO {
    QString chyba;                   // why nothing was built (empty when built)
    QStringList radky;
    QByteArray bajty;                // UTF-8 with a byte-order mark, CR LF lines
    QString souborVychozi;           // "DPP9_2021_12345678.xml"
};

// The version of the year: 7, 8 or 9.
int VerzeDPPO(int rok);
// The return of the computed statements `v`.
VystupDPPO SestavDPPO(const UdajeDPPO& u, const Vysledek& v);

}  // namespace vykazy
