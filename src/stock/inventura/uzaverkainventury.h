#pragma once
// The closing of an inventory without widgets: the stock documents that bring
// the cards to the counted state (one of the surplus type and one of the
// shortage type, or one of the shortage type with every difference), written
// through the stock document composer in this year and, in an archive year,
// in the next; the inventory stamped closed; and the cancel of a closing,
// whose documents are cancelled and the inventory opened again. Both are
// work for the runner: nothing here commits.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>
#include "stock/inventura/inventura.h"

struct TTransakceKnihy;

namespace stock::inventura {

// What a closing needs besides the inventory.
struct ZadaniUzaverky {
    QDate datum;                 // the closing date
    QString dp31, dp71;          // movement types of surpluses and shortages
    int knihaSDok = 1;           // the user's book of stock documents
    // a sale type (TYP "PR") writes its tax document and delivery note in these books
    int knihaPohl = 1, knihaProd = 1, knihaDodL = 1;
    QString forUhrF = QStringLiteral("F"), forUhrH = QStringLiteral("H");   // payment forms of invoices, receipts
    int cu = 0;
    int uzel = 0;
};

struct VysledekUzaverky {
    int64_t doklad31 = 0, doklad71 = 0;
};

// The head's name of a closing document: "Inv.skladu <warehouse>-<name>", cut to 40.
QString NazevDokladu(int sklad, const QString& nazevSkladu);

// The closing in the runner's transactions of both years: the documents,
// then "UPDATE S371 SET DATUMUZAV …" with their numbers, then the changed
// cards carried into the next year. A closed or cancelled inventory is
// refused; one that another workstation closed (or is closing) since it was
// read is refused with ZpravaUzavrenoJinde. Throws TChybaKnihy or db::DbError.
VysledekUzaverky UzavritInventuru(TTransakceKnihy& t, const HlavaInventury& h,
                                  const std::vector<RadekInventury>& radky, const ZadaniUzaverky& z);

// The cancel of a closing: the inventory opened, its documents cancelled in
// both years. `stornovane` the numbers of the documents cancelled. An open
// inventory is refused with "Inventura <n> zatím nebyla uzavřena !".
void ZrusitUzaverku(TTransakceKnihy& t, int64_t cisloInv, QStringList& stornovane);

} // namespace stock::inventura
