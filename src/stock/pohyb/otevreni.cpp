// The openers of the stock-movement window and its menu commands.
#include "stock/pohyb/otevreni.h"
#include <memory>
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "stock/nabidka/formsd6.h"
#include "stock/rezervace/formsd3.h"
#include "stock/rezervace/formsd9.h"
#include "books/popisknihy.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/sluzby/rezervace.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace {

QString txtOt(const char* t) { return QString::fromUtf8(t); }

// The open window of class T, when it still is in use: a window released (or
// one no longer listed) waiting for its destruction goes now.
template <class T>
T* ziveOkno()
{
    // A caller gets either a window it can use or null, and after null it can create a new one at
    // once. Position 0 means the window is not in the list of open windows.
    T* o = OtevreneOkno<T>();
    if (o && (o->uvolneno() || PoziceOkna(o) == 0)) {
        delete o;
        o = nullptr;
    }
    return o;
}

// A window that is not in the list is left where it is.
void doPopredi(QWidget* o)
{
    if (const int i = PoziceOkna(o); i > 0) AktivujOkno(i);
}

// Makes the window of class T, starts it in `druhZap` and lists it under
// `nazev`; a window released by its start (a failed login, no number for a
// new document) is destroyed and not listed.
template <class T>
T* zalozAStartuj(int druhZap, int64_t oprDoklad, const QString& nazev, bool novyDoklad)
{
    auto* o = new T(PlochaOken());
    // The window is recorded before its start, so OtevreneOkno already finds it while StartZprac
    // runs.
    ZapisOtevreneOkno<T>(o);
    o->stav.DruhZap = druhZap;
    // The mode and the document number have to be in `stav` before StartZprac, which works with
    // them.
    o->stav.OprDoklad = oprDoklad;
    o->stav.f2opravnyDD = druhZap == RezimOpravnyDD;
    o->StartZprac();
    // A new document without a positive number has failed to start. A correction passes
    // `novyDoklad` as false, so its number is not tested here. Listing comes only after this test,
    // so a failed window never appears in the list.
    if (o->uvolneno() || (novyDoklad && o->stav.cisDok1 <= 0)) {
        delete o;
        return nullptr;
    }
    RegistrujOkno(o, nazev);
    return o;
}

// What the correction window is busy with, said when another mode would open it.
QString rozpracovano(const TFormS21& o)
{
    // Modes without a sentence here, such as RezimNavratkaReklamace, give an empty text. Callers
    // treat that in their own way: some stay silent, others say that the window is already
    // running.
    switch (o.stav.DruhZap) {
    case RezimOprava: return txtOt("Musíte dokončit opravu dokladu ") + QString::number(o.stav.OprDoklad) + txtOt(" !");
    case RezimFakturaceObjednavky: return txtOt("Musíte dokončit fakturaci objednávky !");
    case RezimSpotreba: return txtOt("Musíte dokončit spotřebu materiálu !");
    case RezimPrevodkaReklamace: return txtOt("Musíte dokončit převodku reklamace !");
    case RezimOpravnyDD: return txtOt("Musíte dokončit opravný daňový doklad !");
    case RezimFakturaceZakazky: return txtOt("Musíte dokončit fakturaci zakázky !");
    default: return {};
    }
}

QString nazevOpravy(int druhZap)
{
    return druhZap == RezimOpravnyDD ? txtOt("Opravný daň.doklad") : txtOt("Oprava skl.dokladu");
}

} // namespace

// The title depends on the movement type configured for the desk sale, so it is worked out at each
// opening.
QString NazevPokladnihoProdeje()
{
    return TS002.ProdDp.str() == QLatin1String("63") ? txtOt("V Ý D E J N A") : txtOt("Pokladní prodej");
}

// There is at most one such window: an open one is raised with its document untouched, and only
// otherwise is a new one started. Null means that the start failed.
TFormS21* OtevriPohybZasob()
{
    if (auto* o = ziveOkno<TFormS21>()) {
        doPopredi(o);
        return o;
    }
    return zalozAStartuj<TFormS21>(RezimZapis, 0, txtOt("Pohyb zásob"), true);
}

TFormS22* OtevriPokladniProdej()
{
    if (auto* o = ziveOkno<TFormS22>()) {
        doPopredi(o);
        return o;
    }
    return zalozAStartuj<TFormS22>(RezimZapis, 0, NazevPokladnihoProdeje(), true);
}

// Copies go to the TFormS21 window and may take over an open one. Corrections go to TFormS24 and
// never take over: while one is open the call ends with null, also when there is nothing to tell
// the user.
TFormS21* OtevriDoklad(int druhZap, int64_t oprDoklad)
{
    if (druhZap == RezimKopiePlus || druhZap == RezimKopieMinus) {
        if (auto* o = ziveOkno<TFormS21>()) {
            // The open window begins the copy in place of its document.
            o->dotazy.Oznameni(txtOt("Pohyb zásob je již spuštěn !"));
            // The mode and number change first, because both the title from textRezimu and the new
            // start in StartPorizeni depend on the state.
            o->stav.DruhZap = druhZap;
            o->stav.OprDoklad = oprDoklad;
            o->setWindowTitle(o->textRezimu());
            o->StartPorizeni(false);
            doPopredi(o);
            return o;
        }
        return zalozAStartuj<TFormS21>(druhZap, oprDoklad, txtOt("Pohyb zásob"), true);
    }
    // Any other mode is turned away before a window is looked up or created.
    if (druhZap != RezimOprava && druhZap != RezimOpravnyDD) return nullptr;
    if (auto* o = ziveOkno<TFormS24>()) {
        const QString text = rozpracovano(*o);
        // The open correction window's answerer tells the user.
        if (!text.isEmpty()) o->dotazy.Oznameni(text);
        return nullptr;
    }
    return zalozAStartuj<TFormS24>(druhZap, oprDoklad, nazevOpravy(druhZap), false);
}

// Does the same steps as zalozAStartuj, but the order, the reservation and the order list must be
// in `stav` before StartZprac, and that helper has no place for them. Any open correction window,
// whatever its mode, makes the call end with null.
TFormS21* OtevriFakturaciObjednavky(int64_t evidC, int64_t idRez, const QStringList& seznObj)
{
    if (auto* o = ziveOkno<TFormS24>()) {
        const QString text = rozpracovano(*o);
        o->dotazy.Oznameni(text.isEmpty() ? txtOt("Pohyb zásob je již spuštěn !") : text);
        return nullptr;
    }
    auto* o = new TFormS24(PlochaOken());
    ZapisOtevreneOkno<TFormS24>(o);
    o->stav.DruhZap = RezimFakturaceObjednavky;
    o->stav.OprDoklad = 0;
    o->stav.CisFaObj = evidC;
    o->stav.idRez = idRez;
    o->stav.seznObj = seznObj;
    o->StartZprac();
    // Invoicing creates a new document, so a missing number means failure here as well.
    if (o->uvolneno() || o->stav.cisDok1 <= 0) {
        delete o;
        return nullptr;
    }
    RegistrujOkno(o, txtOt("Fakturace objednávky"));
    return o;
}

// There are three outcomes. Without a correction window a new one is opened for the order. An open
// correction of a sale ("PR") can take the order in after the user agrees. In any other mode the
// user is told what is in progress and null is returned.
TFormS21* FakturujObjednavkuZKnihy(int64_t evidC, const QStringList& seznObj, TDotazyUkonu& dotazy)
{
    auto* o = ziveOkno<TFormS24>();
    if (!o) return OtevriFakturaciObjednavky(evidC, 0, seznObj);
    if (o->stav.DruhZap == RezimOprava && o->stav.S003.Typ.str().trimmed() == QLatin1String("PR")) {
        if (!dotazy.Otazka(txtOt("POZOR je otevřena oprava skladového dokladu !\rPřejete si fakturovat objednávku v opraveném dokladu ?"),
                           false))
            return nullptr;
        // The order number has to be set before the fill at the end of this branch, which takes
        // the order into the open document.
        o->stav.CisFaObj = evidC;
        MemTable& h = o->pamet.S091;
        if (h.isActive() && !h.IsEmpty()) {
            // A head already being edited keeps its unposted values; Edit is called only from
            // Browse. The Post below then stores them together with today's date.
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("DATUM")).setAsDate(programtime::today());
            h.Post();
        }
        // The lines the document had are emptied first, so they do not mix with those of the
        // order.
        if (o->pamet.S092.isActive()) o->pamet.S092.EmptyTable();
        // The installation option ProdejPLN chooses which of the two fills is used.
        if (Volby.ProdejPLN) o->NaplnObjW();
        else o->NaplnObjF8();
        doPopredi(o);
        return o;
    }
    if (const QString text = rozpracovano(*o); !text.isEmpty()) dotazy.Oznameni(text);
    return nullptr;
}

// Follows OtevriFakturaciObjednavky, with the job's data in `stav`. The refusal is told through
// the caller's `dotazy` here, not through the open window's own.
TFormS21* OtevriFakturaciZakazky(int64_t zakazka, int typZak, bool pokladni, TDotazyUkonu& dotazy)
{
    if (auto* o = ziveOkno<TFormS24>()) {
        const QString text = rozpracovano(*o);
        dotazy.Oznameni(text.isEmpty() ? txtOt("Pohyb zásob je již spuštěn !") : text);
        return nullptr;
    }
    auto* o = new TFormS24(PlochaOken());
    ZapisOtevreneOkno<TFormS24>(o);
    o->stav.DruhZap = RezimFakturaceZakazky;
    o->stav.OprDoklad = 0;
    o->stav.cisFaZak = zakazka;
    o->stav.typZak = typZak;
    // the job settled at the desk: the correction window takes the cash sale's layout before its start
    o->stav.pprodej = pokladni;
    // NastavPP comes after `pprodej` is set and before the start, so the window starts with the
    // layout that belongs to the flag.
    o->NastavPP();
    o->StartZprac();
    if (o->uvolneno() || o->stav.cisDok1 <= 0) {
        delete o;
        return nullptr;
    }
    RegistrujOkno(o, txtOt("Fakturace zakázky"));
    return o;
}

// Decides as FakturujObjednavkuZKnihy does, but an open sale correction takes the job through
// PrevezmiZakazku, and the head's date and the lines are not touched here.
TFormS21* FakturujZakazkuZKnihy(int64_t zakazka, int typZak, bool pokladni, TDotazyUkonu& dotazy)
{
    auto* o = ziveOkno<TFormS24>();
    if (!o) return OtevriFakturaciZakazky(zakazka, typZak, pokladni, dotazy);
    if (o->stav.DruhZap == RezimOprava && o->stav.S003.Typ.str().trimmed() == QLatin1String("PR")) {
        if (!dotazy.Otazka(txtOt("POZOR je otevřena oprava skladového dokladu !\rPřejete si fakturovat zakázku v opraveném dokladu ?"),
                           false))
            return nullptr;
        o->PrevezmiZakazku(zakazka, typZak);
        doPopredi(o);
        return o;
    }
    if (const QString text = rozpracovano(*o); !text.isEmpty()) dotazy.Oznameni(text);
    return nullptr;
}

TFormS21* OtevriPrevodkuReklamace(const ZadaniPrevodkyReklamace& z, TDotazyUkonu& dotazy)
{
    // The test for empty lines also protects the front() call further down.
    if (z.reklamace <= 0 || z.radky.empty()) return nullptr;
    if (auto* o = ziveOkno<TFormS24>()) {
        // any other mode in progress is left alone
        if (const QString text = rozpracovano(*o); !text.isEmpty()) dotazy.Oznameni(text);
        return nullptr;
    }
    auto* o = new TFormS24(PlochaOken());
    ZapisOtevreneOkno<TFormS24>(o);
    // An existing document number wins over the return flag: with `oprDoklad` 120 the mode is
    // RezimOprava even for a return. The flag still decides the direction of the warehouses below.
    o->stav.DruhZap = z.oprDoklad > 0 ? RezimOprava : z.navratka ? RezimNavratkaReklamace : RezimPrevodkaReklamace;
    o->stav.OprDoklad = z.oprDoklad;
    o->StartZprac();
    // Only a new document is required to have received a number; an existing one is known by
    // `oprDoklad`.
    if (o->uvolneno() || (z.oprDoklad <= 0 && o->stav.cisDok1 <= 0)) {
        delete o;
        return nullptr;
    }
    RegistrujOkno(o, txtOt("Převodka reklamace"));
    std::vector<TFormS21::PolozkaReklamace> radky;
    for (const PolozkaPrevodky& p : z.radky)
        radky.push_back({z.navratka ? z.skladRekl : p.sklad, p.cislo, p.mnoz});
    // The head gets one pair of warehouses, taken from the first line. With goods in warehouse 5
    // and the complaints warehouse 9, a transfer passes 5 and 9, a return 9 and 5. In a transfer
    // each line keeps its own warehouse; in a return every line gets the complaints one.
    const int prvni = z.radky.front().sklad;
    o->NaplnReklamaci(z.reklamace, z.navratka ? z.skladRekl : prvni, z.navratka ? prvni : z.skladRekl, radky);
    doPopredi(o);
    return o;
}

// Hooks the openers into the menu and into the function slots of the reservation and price
// modules, which can then open these windows without including their classes. The slots are
// assigned, so another call replaces them.
void RegistrujOknaPohybu()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormS21"), QStringLiteral("mnuPohybZas"), txtOt("Pohyb zásob"),
                          [] { OtevriPohybZasob(); });
    RegistrujOknoBezKlicu(QStringLiteral("TFormS22"), QStringLiteral("mnuPoklProd"), txtOt("Pokladní prodej"),
                          [] { OtevriPokladniProdej(); });
    // The reservations ask whether a correction is open (to offer invoicing inside it).
    stock::oknaRezervaci().otevrenaOprava = []() -> std::optional<OpravaDokladu> {
        // Asks with OtevreneOkno and not with ziveOkno, because a mere question must not destroy a
        // window. A released one is reported as no correction.
        auto* o = OtevreneOkno<TFormS24>();
        if (!o || o->uvolneno()) return std::nullopt;
        return OpravaDokladu{o->stav.DruhZap, QString::number(o->stav.OprDoklad)};
    };
    // The reservations of an item, and a customer's reservations for a document.
    stock::oknaRezervaci().rezervaceZbozi = [](const stock::ZadaniRezervaceZbozi& z) {
        TDotazyOknem dotazy;
        TFormSD3 d(z, dotazy, PlochaOken());
        d.Otevri();
        // The result is put back into the dialog before Volba reads the choice.
        d.setResult(SpustDialog(d));
        return d.Volba();
    };
    stock::oknaRezervaci().rezervace = [](const TS003Rec& s003, int64_t vynechId) {
        stock::VybraneRezervace v;
        // The dialog is shared because `naplnPol` below captures it: it has to outlive this
        // function and stays until the last copy of that function is gone.
        auto d = std::make_shared<TFormSD9>(s003, vynechId, PlochaOken());
        // When the data cannot be opened or the user does not accept, the result has no ids and no
        // `naplnPol`, so `potvrzeno` has to be tested before calling it.
        if (!d->DatOpen()) return v;
        v.potvrzeno = SpustDialog(*d) == QDialog::Accepted;
        if (!v.potvrzeno) return v;
        for (const int64_t id : d->Oznacene()) v.id.push_back(id);
        v.naplnPol = [d](int64_t id, MemTable& Dat) { d->NaplnPol(id, Dat); };
        return v;
    };
    // A reservation's order is invoiced in the correction window.
    stock::oknaRezervaci().fakturaceObjednavky = [](int64_t evidC, int64_t idRez) {
        // The opened window is not passed on; a refusal has already been told to the user by the
        // opener.
        OtevriFakturaciObjednavky(evidC, idRez, {});
    };
    // The quick offer price list of tyres, for the picker's SF1 and the stock cards.
    stock::dialogyCen().cenovaNabidka = [](const stock::VstupNabidky& v) {
        TDotazyOknem dotazy;
        TFormSD6 d(v, dotazy, PlochaOken());
        d.Ukaz();
        const int r = SpustDialog(d);
        stock::VysledekNabidky x = d.Vysledek();
        // Only 21 and 99 go through as they are, any other ending becomes 2: a dialog rejected
        // with 0 reports 2.
        x.modalResult = r == 21 || r == 99 ? r : 2;
        // The data of the offer is handed over for 21 only. With 99 the caller gets the code and
        // empty contents.
        if (r != 21) x = stock::VysledekNabidky{x.modalResult, {}, {}};
        return x;
    };
}

} // namespace stock::pohyb
