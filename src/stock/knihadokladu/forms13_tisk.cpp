/*
 * Prints from the book of stock documents: PripravTiskKnihy takes a report name and passes it, by
 * its prefix, to the method for that kind of printout. The tax document and delivery note methods
 * first offer the marked documents through SeznamOznacenych and otherwise print the current row,
 * asking for a language where one is offered. They share the current row of pFIBDataSet1, the
 * marks in f5key and the archiv setting, and they use FormS01 without a test because
 * PripravTiskKnihy has made it. The konecTisk argument tells the caller that the request was dealt
 * with, even if nothing was printed.
 */
#include "stock/knihadokladu/forms13.h"
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/printing/predlohy.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/knihadokladu/rozvozy.h"
#include "stock/knihadokladu/tiskknihy.h"
#include "stock/pokladna/tiskpokl.h"
#include "books/dotazyoknem.h"
#include "stock/tisk/dodl.h"
#include "stock/tisk/odeslanidokladu.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/tisk/tiskfakt.h"

namespace tk = stock::tiskknihy;

namespace {

// The report component's copies: what the print dialog was left with.
int kopieDialogu()
{
    TFormTD1* d = VratFormTD1();
    // Gives at least one copy: a value of 0 in the dialog becomes 1, as does a missing dialog.
    return d && d->SpinEditKopie ? qMax(1, d->SpinEditKopie->value()) : 1;
}

bool zacina(const QString& r, const char* predpona)
{
    return r.startsWith(QLatin1String(predpona));
}

} // namespace

void TFormS13::postavTisk() {}

void TFormS13::btnF6Click(QObject* sender)
{
    // The report list is prepared for the current page before the inherited handler runs;
    // NastavCisloSest later compares its preselection with f6pocet.
    F6Init(naStranceRozvozu() ? QStringLiteral("S052") : Tabulka.str(), f6param, f6pocet, 20);
    TFormH90::btnF6Click(sender);
}

// Returns 0 when the data set is missing, closed or without a current row. Text that is not a
// whole number also converts to 0, so callers treat anything up to 0 as no document.
int64_t TFormS13::dokladTisku() const
{
    if (!pFIBDataSet1 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed().toLongLong();
}

void TFormS13::NastavCisloSest(int& c)
{
    c = 0;
    const bool slevy = PageControl1 && PageControl1->currentIndex() == 4;
    if (slevy) {
        // The discount report is preselected once the list offers it.
        c = tk::PredvolenaSestava({}, {}, TS001.TiskPrevDL, true);
        // Entries count from 0, so with five reports in the list a preselected 5 is out of range
        // and falls back to the first.
        if (c >= f6pocet) c = 0;
        return;
    }
    const int64_t d = dokladTisku();
    if (d <= 0) return;
    try {
        const tk::DruhDokladu k = tk::NactiDruhDokladu(d);
        c = tk::PredvolenaSestava(k.typ, k.danDokl, TS001.TiskPrevDL, false);
    } catch (const std::exception&) {
        c = 0;   // the dialog opens on its first entry
    }
}

// Returns true when there are marks, the user agrees and the numbers are valid; prepinac allows
// the question even when zpus is not above kNahled. On false, seznam is left as it was, and
// callers that preset it with the current document rely on that.
bool TFormS13::SeznamOznacenych(bool prepinac, int zpus, const QString& nazev, QString& seznam)
{
    if (!(prepinac || zpus > tk::kNahled) || f5key.isEmpty()) return false;
    if (!ui::Question(QStringLiteral("Vytisknout označené (") + QString::number(f5key.size()) + QStringLiteral(") ") + nazev
                      + QStringLiteral(" ?")))
        return false;
    // Only numbers reach a printout: a mark that is none leaves the list empty.
    const QList<int64_t> cisla = tk::CislaDokladu(seznamKlicu(QLatin1Char(',')));
    if (cisla.isEmpty()) return false;
    seznam = tk::SeznamCisel(cisla);
    return true;
}

void TFormS13::UrciJazykTisku(int64_t doklad, bool pp, QString& jazyk, bool& konecTisk)
{
    jazyk = QStringLiteral("?");
    // No question is asked for pp or when JazykDleZeme is set; the language then stays "?".
    if (pp || Volby.JazykDleZeme) return;
    tk::NabidkaJazyka n;
    try {
        n = tk::NabidkaJazykaDokladu(doklad);
    } catch (const std::exception&) {
        return;   // the template's own language
    }
    if (!n.ptat) return;
    QString volba;
    bool zruseno = false;
    VyberVariantu(volba, n.varianty, n.navrh, zruseno);
    // The flag is raised here but not lowered, so the caller has to pass it in as false.
    if (zruseno) konecTisk = true;
    jazyk = tk::JazykZVolby(volba, zruseno);
}

QString TFormS13::CisloSledovaniBaliku(const QString& cKod, const QString& zpusDopr) const
{
    const QString dodNazev = pFIBDataSet1 && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0
                                 ? pFIBDataSet1->FieldText(QStringLiteral("DODNAZEV1"))
                                 : QString();
    return tk::CisloSledovani(cKod, zpusDopr, dodNazev);
}

void TFormS13::tiskDanovehoDokladu(int zpus, const QString& r, bool& konecTisk)
{
    // Set at the start, so a missing document or a cancelled language choice also ends the
    // request.
    konecTisk = true;
    auto& ramec = FormS01->Ramec();
    const tk::RezimTisku rz = tk::RezimTiskuDokladu(r, zpus, TS002.TypProdPP, kopieDialogu());
    bool hotovost = false;
    if (!f5key.isEmpty()) {
        const QList<int64_t> oznacene = tk::CislaDokladu(seznamKlicu(QLatin1Char(',')));
        // The first marked document decides for the whole list.
        if (!oznacene.isEmpty()) hotovost = tk::NactiDruhDokladu(oznacene.first()).danDokl == QLatin1String("2");
    }
    if (zacina(r, "TSKLFAK") && TS001.TiskProdFa > 20) hotovost = true;
    QString seznam;
    if (SeznamOznacenych(hotovost, rz.zpus, QStringLiteral("daňové doklady"), seznam)) {
        if (hotovost) {
            const int kopie = NactiPocetKopii(QStringLiteral("TSKLPRO") + QString::number(TS001.TiskProdHo), QString());
            stock::TiskFakt(ramec, seznam, rz.zpus, kopie, rz.pp, archiv, QString());
        } else {
            // Here each document gets its own TiskFakt call, while the branch above sends the
            // whole list in one. The language is not asked for, hence "?".
            for (int64_t c : tk::CislaDokladu(seznam))
                stock::TiskFakt(ramec, QString::number(c), rz.zpus, rz.kopie, rz.pp, archiv, QStringLiteral("?"));
        }
        return;
    }
    const int64_t d = dokladTisku();
    if (d <= 0) return;
    QString jazyk;
    bool zruseno = false;
    UrciJazykTisku(d, rz.pp, jazyk, zruseno);
    if (zruseno) return;
    const tk::DruhDokladu k = tk::NactiDruhDokladu(d);
    // The template name serves just to look up the number of copies: danDokl "2" with TiskProdHo 3
    // gives TSKLPRO3, any other danDokl gives TSKLFAK1.
    const QString sablona = k.danDokl != QLatin1String("2") ? QStringLiteral("TSKLFAK1")
                                                            : QStringLiteral("TSKLPRO") + QString::number(TS001.TiskProdHo);
    // A receipt printer prints one copy whatever the catalogue says.
    const int kopie = rz.zpus == tk::kParagon ? 1 : NactiPocetKopii(sablona, QString());
    const bool vytisteno = stock::TiskFakt(ramec, QString::number(d), rz.zpus, kopie, rz.pp, archiv, jazyk);
    // what went out on the receipt printer is the seller's, printed
    if (vytisteno && rz.zpus == tk::kParagon) {
        TDotazyOknem dotazy;
        stock::ZapisTiskProd(QString::number(d), dotazy);
    }
}

void TFormS13::tiskDodacihoListu(int zpus, const QString& r, bool& konecTisk)
{
    konecTisk = true;
    auto& ramec = FormS01->Ramec();
    const tk::RezimTisku rz = tk::RezimTiskuDokladu(r, zpus, TS002.TypProdPP, kopieDialogu());
    QString seznam;
    if (SeznamOznacenych(!rz.pp, rz.zpus, QStringLiteral("dodací listy"), seznam)) {
        // The limit applies to marked lists: 20 still goes to TiskDodLX and 21 to TiskDodL. A
        // single document uses TiskDodL in either case.
        if (TS001.TiskProdDL <= 20) stock::TiskDodLX(ramec, seznam, rz.zpus, rz.kopie, rz.pp, archiv);
        else stock::TiskDodL(ramec, seznam, rz.zpus, rz.kopie, rz.pp, archiv, QString());
        return;
    }
    const int64_t d = dokladTisku();
    if (d <= 0) return;
    QString jazyk;
    bool zruseno = false;
    UrciJazykTisku(d, rz.pp, jazyk, zruseno);
    if (zruseno) return;
    stock::TiskDodL(ramec, QString::number(d), rz.zpus, rz.kopie, rz.pp, archiv, jazyk);
}

void TFormS13::tiskRozvozu(int zpus, const QString& r, bool& konecTisk)
{
    konecTisk = true;
    if (!rozvoz_ || rozvoz_->rozvoz <= 0) {
        ui::ShowMessage(QStringLiteral("Není vybrán žádný rozvoz !"));
        return;
    }
    // Held in a member and reused, because the print job below takes a raw pointer to the table.
    if (!DatTiskRozvozu) DatTiskRozvozu = std::make_shared<MemTable>();
    // The seventh character chooses the variant: TSKROZ1 loads with documents, TSKROZ2 or a bare
    // TSKROZ without.
    const bool doklady = r.mid(6, 1) == QLatin1String("1");
    try {
        tk::NactiTiskRozvozu(rozvoz_->rozvoz, doklady, *DatTiskRozvozu);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = r;
    // The values carry no names, so their order matters; an invalid date is passed as an empty
    // text to keep the later ones in place.
    uloha.parametry = {r, TH002.Nazev.str(),
                       QString::number(rozvoz_->rozvoz),
                       rozvoz_->datum.isValid() ? rozvoz_->datum.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                       QString::number(rozvoz_->trasa),
                       QString::number(rozvoz_->cisD),
                       rozvoz_->jmeno,
                       rozvoz_->spz,
                       rozvoz_->poznamka};
    uloha.radky = DatTiskRozvozu.get();
    uloha.kopie = kopieDialogu();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormS13::PripravTiskKnihy(int zpus, const QString& rname, bool& konecTisk)
{
    // Trimmed and upper-cased because the prefix tests below are case-sensitive. If no test
    // matches, konecTisk keeps the caller's value.
    const QString r = rname.trimmed().toUpper();
    if (!FormS01) return;
    const QString aktualni = QString::number(dokladTisku());
    if (tiskSestavyKnihy(zpus, r)) {
        konecTisk = true;
        return;
    }
    if (zacina(r, "TSKLDOK")) {
        QString seznam = aktualni;
        // The result can be ignored: after a refusal seznam still holds the current document.
        SeznamOznacenych(true, zpus, QStringLiteral("doklady"), seznam);
        stock::TiskDokl(FormS01->Ramec(), seznam, seznam, zpus, kopieDialogu(), archiv);
        konecTisk = true;
    }
    if (zacina(r, "TSKLVYD")) {
        QString seznam = aktualni;
        SeznamOznacenych(true, zpus, QStringLiteral("doklady"), seznam);
        stock::TiskVydL(FormS01->Ramec(), seznam, zpus, kopieDialogu(), false, archiv);
        konecTisk = true;
    }
    // The TSKLPAR names are compared whole, since TSKLPAR1 belongs to tax documents and TSKLPAR5
    // to delivery notes.
    if (zacina(r, "TSKLFAK") || zacina(r, "TSKLPRO") || r == QLatin1String("TSKLPAR1")) tiskDanovehoDokladu(zpus, r, konecTisk);
    if (zacina(r, "TSKLDOD") || r == QLatin1String("TSKLPAR5")) tiskDodacihoListu(zpus, r, konecTisk);
    if (zacina(r, "TSKROZ")) tiskRozvozu(zpus, r, konecTisk);
    if (zacina(r, "TSKPOKD2")) {
        const std::optional<tk::PokladniDokladProdeje> p = tk::PokladniDokladTisku(tk::NactiDruhDokladu(dokladTisku()));
        // Without a matching cash document nothing is printed, yet the request still counts as
        // finished.
        if (p) stock::TiskPVdoklad(p->faktura, p->druh, zpus);
        konecTisk = true;
    }
}
