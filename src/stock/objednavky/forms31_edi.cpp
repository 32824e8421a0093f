// The order book's EDI import and its take-over of internal orders. The
// window fetches, asks the services to read and write, shows the outcome and
// moves the messages written only once their orders are committed.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/importobjednavek_edi.h"
#include "stock/objednavky/vnitroobjednavky.h"

namespace objp = stock::objednavky;

namespace {

QString txtEdi(const char* t) { return QString::fromUtf8(t); }

// The settings are gathered once per import, so the reading of the files and the write work with
// the same rates, book and day.
objp::NastaveniImportu nastaveniEDI()
{
    objp::NastaveniImportu n = objp::NastaveniZdroje(objp::ZdrojImportu::Edi, TS002.KnihaPObj);
    n.knihaW = TS002.KnihaPObj;
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    n.uzel = TH002.Uzel;
    n.cu = TH002.CU;
    n.dnes = programtime::today();
    return n;
}

// The files moved; what could not be moved is told and logged (its orders stand).
void presun(const QStringList& soubory)
{
    const QStringList chyby = objp::PresunDoZprac(soubory);
    if (chyby.isEmpty()) return;
    ZapisLog(chyby.join(QLatin1Char('\r')));
    TDotazyOknem dotazy;
    dotazy.Oznameni(chyby.join(QLatin1Char('\r')));
}

}   // namespace

// postavImport calls this between its own entries: addAction appends, so the place of the call
// decides the place in the menu.
void TFormS31::postavEDI()
{
    mnuF8A9 = MenuF8->addAction(txtEdi("Načíst objednávky EDI"));
    mnuF8A9->setObjectName(QStringLiteral("mnuF8A9"));
    connect(mnuF8A9, &QAction::triggered, this, [this] { NactiObjEDI(); });
    btnVnitropObj->setEnabled(true);
    connect(btnVnitropObj, &QPushButton::clicked, this, [this] { btnVnitropObjClick(); });
}

// Reads the definitions, then every file of every definition, and only then starts the write. An
// exception while reading ends the import before anything is written to the orders.
void TFormS31::NactiObjEDI()
{
    if (porizuje() || !pravoImportu()) return;
    TDotazyOknem dotazy;
    const objp::NastaveniImportu n = nastaveniEDI();
    QList<objp::DefiniceEDI> definice;
    try {
        definice = VCteniFirmy([](db::Transaction& tr) { return objp::NactiDefiniceEDI(tr); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        dotazy.Oznameni(txtEdi("Objednávky z EDI se nepodařilo načíst !"));
        return;
    }
    QList<objp::SouborEDI> soubory;
    try {
        // The index i goes into each file read and definice is handed over with the files
        // afterwards, so the list must keep its order in between.
        for (int i = 0; i < definice.size(); ++i) {
            const objp::DefiniceEDI& d = definice.at(i);
            QStringList cesty;
            if (d.zdroj == 1) {
                QString chyba;
                cesty = objp::StahniSouboryEDI(d, chyba);
                // A download error is told and logged but does not end the import; the paths that
                // did arrive are still read.
                if (!chyba.isEmpty()) {
                    ZapisLog(chyba);
                    dotazy.Oznameni(chyba);
                }
            } else if (d.zdroj == 2) {
                cesty = objp::SouboryEDI(d);
            }
            for (const QString& c : std::as_const(cesty)) soubory << objp::NactiSouborEDI(c, i, n, d);
        }
    } catch (const objp::ChybaImportu& e) {
        // ChybaImportu brings a text meant for the user; other exceptions are logged and told by a
        // general sentence.
        dotazy.Oznameni(e.zprava);
        return;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        dotazy.Oznameni(txtEdi("Objednávky z EDI se nepodařilo načíst !"));
        return;
    }
    // Shared with the piece of work, which fills it; the window reads it after the run.
    auto v = std::make_shared<objp::VysledekEDI>();
    const bool hotovo = ProvedUkon(objp::UkonImportuEDI(definice, soubory, n, v));
    // These files are moved even when the run failed, while those in presunout wait for its
    // success. Swapping this line with the return would leave them behind.
    presun(v->dokoncit);
    if (!hotovo) return;
    presun(v->presunout);
    f5key.clear();
    for (const int64_t c : std::as_const(v->cisla)) f5key << QString::number(c);
    obnovSeznam();
    try {
        // The orders are already written at this point, so a failed search is only logged.
        if (!v->cisla.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(v->cisla.first())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    dotazy.Oznameni(objp::ZpravaImportuEDI(int(v->cisla.size())));
}

// Returns the number of orders taken over, 0 when there were none and -1 on failure. The callers
// rely on the difference between 0 and -1.
int TFormS31::NactiVnitroObj()
{
    int cekajici = 0;
    try {
        cekajici = VCteniFirmy([](db::Transaction& tr) { return objp::PocetVnitroObjednavek(tr, TH002.Uzel); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        TDotazyOknem dotazy;
        dotazy.Oznameni(txtEdi("Objednávku se nepodařilo zapsat !"));
        return -1;
    }
    if (cekajici == 0) return 0;
    auto v = std::make_shared<objp::VysledekVnitro>();
    if (!ProvedUkon(objp::UkonVnitroObjednavek(TH002.Uzel, TH002.CU, TS002.KnihaPObj, v))) return -1;
    // The waiting orders were counted in an earlier transaction, so the run may still find none
    // left.
    if (v->pocet == 0) return 0;
    obnovSeznam();
    try {
        pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(v->cisla.last())});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    TDotazyOknem dotazy;
    dotazy.Oznameni(objp::ZpravaVnitroObjednavek(v->pocet));
    return v->pocet;
}

void TFormS31::btnVnitropObjClick()
{
    if (porizuje()) return;
    // Only 0 needs a message here: success has been announced already, and a failure must not be
    // reported as "no orders".
    if (NactiVnitroObj() != 0) return;
    TDotazyOknem dotazy;
    dotazy.Oznameni(objp::ZpravaVnitroObjednavek(0));
}

void TFormS31::vnitroPriAktivaci()
{
    // The result is dropped on purpose of quiet: with nothing waiting, activating the window shows
    // no message, unlike the button.
    if (TS001.ObjPVnitro == 1 && !porizuje()) NactiVnitroObj();
}
