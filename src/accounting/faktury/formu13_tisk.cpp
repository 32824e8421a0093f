// The issued-invoice book's prints (F6): which job the chosen template starts,
// the invoice print in the customer's language, the exchange-rate revaluation
// list, the parcel dispatch list and the cash receipt of an invoice's payment;
// and the events of the book's letter templates.
#include <QDate>
#include <QFont>
#include <QSpinBox>
#include "accounting/faktury/formu13.h"
#include "accounting/tiskdokladu.h"
#include "accounting/faktury/tiskfv.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/sluzby/radycisel.h"
#include "platform/programtime.h"

// Turns the template chosen for F6 into a print job. PripravDataTisk sorts the template name into
// a variant and hands it to one method per kind of print, most of which pass the work to FormU01.
// The two report events at the end keep the page heading and page number of the letters in
// tiskHlavaStrUpom and cisloStrUpom while a report runs. KopieTisku takes the number of copies
// from the print dialog and never returns less than 1, even when there is no dialog.
int TFormU13::KopieTisku()
{
    TFormTD1* d = VratFormTD1();
    return d && d->SpinEditKopie ? std::max(1, d->SpinEditKopie->value()) : 1;
}

// konecTisk comes back true when the print was dealt with here, including the cases where a
// message or a missing row stopped it. For Kniha it stays false; the methods that receive it by
// reference set it themselves.
void TFormU13::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (FormU01) FormU01->SestavaInit();
    konecTisk = false;
    const fv::TiskKnihyFV v = fv::VariantaTisku(rname);
    // Stored before the switch, so the methods called from it already see the current variant.
    variantaTisku = int(v);
    switch (v) {
    case fv::TiskKnihyFV::Faktura:
        tiskFaktury(zpus);
        konecTisk = true;
        break;
    case fv::TiskKnihyFV::Pohledavky:
        TiskKnihyPohledavek(zpus, rname, konecTisk);
        break;
    case fv::TiskKnihyFV::Preceneni:
        // The list's rows are the year's revaluations, not the book's invoices.
        tiskPreceneni(zpus);
        konecTisk = true;
        break;
    case fv::TiskKnihyFV::PruvodniSeznam:
        konecTisk = true;
        if (f5key.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Pro tisk průvodního seznamu není označena žádná faktura !"));
            break;
        }
        if (FormU01) FormU01->TiskPruvSeznamZ(f5key, zpus);
        break;
    case fv::TiskKnihyFV::PokladniDoklad:
        // Without a current row nothing is printed, yet the job still counts as finished.
        if (pFIBDataSet1->current() >= 0)
            stock::TiskPVdoklad(pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed().toLongLong(), 0, zpus);
        konecTisk = true;
        break;
    case fv::TiskKnihyFV::NavrhZapoctu:
        tiskNavrhuZapoctu(zpus, rname);
        konecTisk = true;
        break;
    case fv::TiskKnihyFV::Upominky:
        TiskUpominek(zpus, konecTisk);
        break;
    case fv::TiskKnihyFV::InventuraDopisy:
        TiskInventury(zpus, konecTisk);
        break;
    case fv::TiskKnihyFV::KontrolaRad:
        tiskKontrolyRad(zpus, rname);
        konecTisk = true;
        break;
    case fv::TiskKnihyFV::Kniha:
        break;
    }
}

// Marked invoices go first, as one job and without the language question. A "No" falls through to
// the current row, for which VyberJazykDokladu settles the language.
void TFormU13::tiskFaktury(int zpus)
{
    if (!FormU01) return;
    const int pocet = KopieTisku();
    if (!f5key.isEmpty() &&
        ui::Question(QStringLiteral("Vytisknout označené (") + QString::number(f5key.size()) + QStringLiteral(") faktury ?"))) {
        FormU01->TiskFakt(seznamKlicu(QChar()), zpus, QString(), pocet);
        return;
    }
    if (pFIBDataSet1->current() < 0) return;
    const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed();
    FormU01->TiskFakt(cislo, zpus, VyberJazykDokladu(cislo.toLongLong()), pocet);
}

QString TFormU13::VyberJazykDokladu(int64_t faktura)
{
    fv::ZemeAJazyk z;
    // With the default-language option on, the database is not read and z keeps its initial values
    // for NabidkaJazyka.
    if (!Volby.FakturyVychoziJazyk && DataModule1) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            z = fv::NactiZemiAJazyk(tr, faktura);
        } catch (const std::exception& e) {
            // Unread, the invoice prints in the default language.
            ZapisLog(QString::fromUtf8(e.what()));
            return QStringLiteral("?");
        }
    }
    const fv::VolbaJazyka v = fv::NabidkaJazyka(Volby.FakturyVychoziJazyk, z.kodZeme, z.jazykDok);
    // The user is asked only when NabidkaJazyka calls for it; otherwise its ready result is used.
    if (!v.zeptat) return v.vysledek;
    QString zvoleny;
    bool zruseno = false;
    VyberVariantu(zvoleny, v.nabidka.join(QLatin1Char(',')), v.predvybrany, zruseno);
    // A cancelled choice is passed on as a flag, so JazykZVolby decides what the invoice prints in
    // then.
    return fv::JazykZVolby(zvoleny, zruseno);
}

void TFormU13::tiskPreceneni(int zpus)
{
    if (!FormU01) return;
    TFormU01& u = *FormU01;
    u.SestavaInit();
    // Created before the transaction starts and alive to the end of the method, so its destructor
    // runs after the print as well as on the error return.
    const TFormU01::KonecTransTisk konec{u};
    try {
        u.TransTisk->start();
        fv::NaplnPreceneni(*u.TransTisk, u.DatTisk, TU001.Rok);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    u.Sestava.nazev = QStringLiteral("TKNPOH41");
    u.Sestava.parametry = {QStringLiteral("TKNPOH41"), TH002.Nazev.str(), QString::number(TU001.Rok)};
    // Points to the table inside FormU01, which outlives this method; a local table would have to
    // live until TiskSestavy returns.
    u.Sestava.radky = &u.DatTisk;
    u.Sestava.kopie = KopieTisku();
    u.TiskSestavy(u.Sestava, zpus);
}

void TFormU13::tiskKontrolyRad(int zpus, const QString& rname)
{
    if (FormU01)
        FormU01->TiskKontrolyCisRad(QStringLiteral("H023"), QStringLiteral("FAKTURA"), QStringLiteral("Vystavené faktury"), rname,
                                    zpus, KopieTisku());
}

void TFormU13::SestavaPrintElement(const MemTable* data, QFont& pismo, const QString& nazev)
{
    if (nazev == QLatin1String("AAA")) {
        // Holds back the next heading: the following section 1 finds false and is skipped, then
        // sets the flag to true again for the pages after it.
        tiskHlavaStrUpom = false;
        return;
    }
    PismoElementu(nazev, data, pismo, programtime::today());
}

void TFormU13::SestavaTiskOddilu(QStringList& parametry, int index, bool& tisknout)
{
    if (parametry.isEmpty()) return;
    // Other reports use sections with the same indexes, so the counters react to the two letter
    // templates alone.
    if (parametry[0] != QLatin1String("TUPOMIN1") && parametry[0] != QLatin1String("TKNPOH35")) return;
    switch (index) {
    case 1:
        tisknout = tiskHlavaStrUpom;
        tiskHlavaStrUpom = true;
        break;
    case 4:
        // Section 4 advances the page number and section 5 resets it. Three sections 4 put "1",
        // "2" and "3" into the parameters; after a section 5 the next one starts at "1" again.
        ++cisloStrUpom;
        while (parametry.size() <= 22) parametry.append(QString());
        // Both letter jobs fill place 22 with "1" as a start value; the loop above makes sure the
        // place exists if a list is shorter.
        parametry[22] = QString::number(cisloStrUpom);
        break;
    case 5:
        cisloStrUpom = 0;
        break;
    default:
        break;
    }
}
