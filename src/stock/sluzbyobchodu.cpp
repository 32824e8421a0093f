/*
 * Fills a set of callbacks with the stock module's functions and hands it to
 * RegistrujSluzbySkladu, so that trade code can price, reserve, show and write stock items through
 * them. Callbacks that depend on the stock window test FormS01 when they are called, not at
 * registration, so the window may be opened or closed in between. Without it they do nothing or
 * return a default result. Questions to the user go through a dialog object made for the one call
 * or through the caller's own.
 */
#include "stock/sluzbyobchodu.h"
#include "books/dotazyoknem.h"
#include "documents/obchod/sluzbyskladu.h"
#include "documents/ts003.h"
#include "stock/forms01.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/polozky.h"
#include "stock/sluzby/radky.h"
#include "platform/memtable/memtable.h"
#include "stock/sluzby/rezervace.h"
#include "stock/sluzby/sklady.h"
#include "shared/printing/tisk.h"
#include "stock/karty/opiskarty_okno.h"
#include "stock/pohyb/otevreni.h"
#include "stock/tisk/tiskdokl.h"

void RegistrujSluzbyObchodu()
{
    obchod::TSluzbySkladu s;
    s.formaSkladu = [] { return FormS01 != nullptr; };
    s.upravNazev = [](QLineEdit* edit, bool& upravNazev) { stock::UpravNazevPol(edit, upravNazev); };
    s.seznamSkladu = [](const QString& text) { return stock::SeznamSkladu(text); };
    s.cenaSDPH = [](const QString& typ) { return stock::CenaSDPH(typ); };
    s.dealerCena = [](Currency cen1, int skl1, const QString& cis1, const QString& kat1, const QString& stat1,
                      const TS003Rec& S003, Currency& sleva, Currency sazbaDPH, bool ukaz) {
        // The dialog object lives only for this call. With `ukaz` false DealerCena gets a null
        // pointer in its place.
        TDotazyOknem okno;
        return stock::DealerCena(cen1, skl1, cis1, kat1, stat1, S003, sleva, sazbaDPH, ukaz ? &okno : nullptr);
    };
    s.rezervaceZbozi = [](int& eb, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                          const QString& mj, TS003Rec& S003) {
        TDotazyOknem okno;
        stock::RezervaceZbozi(eb, sklad, cislo, nazev, popis, mj, QString(), S003, okno);
    };
    s.ukazSkladovouKartu = [](int sklad, const QString& cislo, const QString& nazevDO, int zpus) {
        if (FormS01) FormS01->UkazSklKar(sklad, cislo, QStringLiteral("CZK"), Currency::fromInt(1), nazevDO, zpus);
    };
    s.opisSkladoveKarty = [](int sklad, const QString& cislo, const QString& nazev, const QString& popis, const QString& mj) {
        stock::OpisSklKarty(nullptr, TiskNahled, false, sklad, cislo, nazev, popis, mj);
    };
    s.stavPolozky = [](const QString& cislo) {
        if (FormS01) FormS01->StavPolozky(cislo, Currency());
    };
    s.zapisPolozku = [](quint8 zpusob, const QString& cislo, int sklad, int cisDod, const obchod::VzorPolozky* vzor) {
        obchod::ZapsanaPolozka z;
        if (!FormS01) return z;
        // The template's values travel through the form's own fields, so they must be set before
        // ZapisSklPol runs. An optional value that is absent leaves its field as the form last
        // held it.
        if (vzor) {
            FormS01->SklPolNazev = vzor->nazev;
            if (vzor->popis) FormS01->SklPolPopis = *vzor->popis;
            if (vzor->mj) FormS01->SklPolMJ = *vzor->mj;
            FormS01->SklPolCena = Currency();
            if (vzor->pcena) FormS01->SklPolPCena = *vzor->pcena;
            if (vzor->pcenaD) FormS01->SklPolPCenaD = *vzor->pcenaD;
        }
        // Store and number come from the form's fields after the call, not from the arguments, so
        // these reads must stay behind ZapisSklPol.
        z.vysledek = FormS01->ZapisSklPol(zpusob, cislo, QString(), sklad, cisDod, QString(), QString());
        z.sklad = FormS01->SklPolSklad;
        z.cislo = FormS01->SklPolCislo;
        return z;
    };
    s.zadejMnozstvi = [](bool baleni, const QString& napsano, MemTable& radky, QString& zprava) {
        // The dialogs put their quantity into the line only on OK: what the
        // line held before tells a confirmed entry from a cancelled one.
        const auto stav = [&radky] {
            // A field the table does not have is skipped, in both snapshots alike, so the two
            // lists stay comparable.
            QStringList v;
            for (const char* pole : {"MNOZ", "ZMJ", "ZMNOZ"})
                if (radky.hasField(QLatin1String(pole))) v << radky.FieldByName(QLatin1String(pole)).AsString();
            return v;
        };
        const QStringList pred = stav();
        const MemTable::State predStav = radky.state();
        zprava = baleni ? stock::ZadejBaleni(napsano, radky, nullptr) : stock::ZadejAltMJ(QString(), radky, nullptr);
        // MNOZ going from "1" to "5" gives true. The table's state is compared as well, so a line
        // the dialog moved into another state counts as confirmed even when the three texts are
        // equal.
        return radky.state() != predStav || stav() != pred;
    };
    // A stock document another module wrote, shown in the preview of its printout.
    s.nahledDokladu = [](int64_t doklad) {
        if (!FormS01 || doklad <= 0) return;
        const QString c = QString::number(doklad);
        stock::TiskDokl(FormS01->Ramec(), c, c, 21, 1, false);
    };
    // A job invoiced through a stock document.
    s.fakturaceZakazky = [](int64_t zakazka, int typZak, bool pokladni, TDotazyUkonu& dotazy) {
        stock::pohyb::FakturujZakazkuZKnihy(zakazka, typZak, pokladni, dotazy);
    };
    obchod::RegistrujSluzbySkladu(std::move(s));
}
