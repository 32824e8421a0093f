// The kitchen order of the sales desk: the new lines as a receipt-printer
// ticket, marked as ordered once the printer took it.
#include "stock/pokladna/objkuchyne.h"
#include <vector>
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"
#include "stock/tisk/paragon.h"

namespace stock {

namespace {

const QString kPoleObjednano = QStringLiteral("DATZARDOV");

// Through the print hub as every receipt goes; its receipt route tells the watcher how it went.
QString tiskniVychozi(TiskovaUloha& u, int zpus)
{
    SledovaniParagonu sledovani;
    SpustSestavu(u, zpus);
    return zpus == 31 ? sledovani.vysledek() : QString();
}

// Holds the grids of the lines and brings the cursor back to its row.
struct DrzeniRadku {
    MemTable& t;
    int radek;
    explicit DrzeniRadku(MemTable& tab) : t(tab), radek(tab.RecNo()) { t.DisableControls(); }
    ~DrzeniRadku()
    {
        try {
            if (radek > 0 && radek <= t.RecordCount()) t.setRecNo(radek);
        } catch (...) {
        }
        t.EnableControls();
    }
};

} // namespace

VysledekObjKuchyne TiskObjKuchyne(MemTable& S092, bool sablona, TDotazyUkonu& dotazy, const QDateTime& ted,
                                  const TiskObjednavky& tisk)
{
    const QString nicNoveho = QStringLiteral("Žádné nové položky - není co objednat !");
    if (!S092.isActive()) {
        dotazy.Oznameni(nicNoveho);
        return VysledekObjKuchyne::NicNoveho;
    }
    // a line being typed belongs to the order; one that cannot be posted stays out
    if (S092.state() != MemTable::State::Browse) {
        try {
            if (!S092.Post()) S092.Cancel();
        } catch (...) {
            S092.Cancel();
        }
    }
    DrzeniRadku drzeni(S092);

    MemTable nove(QStringLiteral("S092"));
    nove.loadDefinition(S092.saveDefinition());
    nove.Open();
    std::vector<int> radky;   // the lines on the ticket, by their row number
    for (S092.First(); !S092.Eof(); S092.Next()) {
        if (!S092.FieldByName(kPoleObjednano).isNull()) continue;
        radky.push_back(S092.RecNo());
        nove.Append();
        KopirujVetu(nove, S092);
        nove.Post();
    }
    if (radky.empty()) {
        dotazy.Oznameni(nicNoveho);
        return VysledekObjKuchyne::NicNoveho;
    }

    TiskovaUloha u;
    u.nazev = QString::fromLatin1(SablonaObjKuchyne);
    u.parametry = QStringList{u.nazev, TH002.Nazev.str(), TH002.Uzivatel.str(),
                              ted.toString(QStringLiteral("dd.MM.yyyy hh:mm"))};
    u.radky = &nove;
    nove.First();
    const int zpus = sablona ? TiskPredloha : 31;
    const QString chyba = tisk ? tisk(u, zpus) : tiskniVychozi(u, zpus);
    if (sablona) return VysledekObjKuchyne::Predloha;
    if (!chyba.isEmpty()) return VysledekObjKuchyne::Nevytisteno;

    // only what the kitchen got counts as ordered
    for (const int r : radky) {
        S092.setRecNo(r);
        S092.Edit();
        S092.FieldByName(kPoleObjednano).setAsDateTime(ted);
        try {
            if (!S092.Post()) S092.Cancel();
        } catch (...) {
            S092.Cancel();
        }
    }
    return VysledekObjKuchyne::Vytisteno;
}

} // namespace stock
