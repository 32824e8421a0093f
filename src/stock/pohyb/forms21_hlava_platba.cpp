// The rules of the warehouses, the references, the payment form, the invoice
// book, the bank account and the currency. The data work is the service's
// (hlavaplatba.h); here the pickers open and the head follows the answers.
#include <QLineEdit>
#include <QPlainTextEdit>
#include "books/formc01.h"
#include "books/vyber.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "production/tv001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/hlavaplatba.h"
#include "stock/pohyb/fakturaprijemky.h"
#include "shared/context/zpravy.h"
#include <QCoreApplication>
#include <QPointer>
#include "stock/sluzby/ceny.h"

// Named so that the window's other files compiled in the same unit see none of them.
namespace hlava_platba_okno {

using stock::pohyb::HlavaPlatba;
using stock::pohyb::TextHlavy;
using stock::pohyb::Upravuj;

// The picker's row after a pick or a found value.
MemTable& radekVyberu()
{
    return FormC01().pFIBDataSetC;
}

QString sloupec(const char* n)
{
    MemTable& r = radekVyberu();
    const QString nazev = QLatin1String(n);
    if (!r.isActive() || r.IsEmpty() || !r.hasField(nazev)) return {};
    const MemField f = r.FieldByName(nazev);
    return f.isNull() ? QString() : f.AsString().trimmed();
}

Currency castka(const char* n)
{
    MemTable& r = radekVyberu();
    const QString nazev = QLatin1String(n);
    if (!r.isActive() || r.IsEmpty() || !r.hasField(nazev) || r.FieldByName(nazev).isNull()) return {};
    return r.FieldByName(nazev).AsCurrency();
}

// A picker is open: an exit run meanwhile (its edit lost the focus to the
// picker) must not load another list into the one picker the user looks at.
bool vyberOtevren()
{
    return FormC01().isVisible();
}

bool vybrano(uint8_t stav)
{
    return stav == 0 || stav == 1;
}

// The checks of the window's document, told through the window's answerer.
HlavaPlatba kontroly(TFormS21& o)
{
    return HlavaPlatba(DataModule1->pFIBDBData, o.pamet, o.stav, o.dotazy);
}

} // namespace hlava_platba_okno

namespace hpo = hlava_platba_okno;

void TFormS21::VratHodnotu(const QString& n, const QVariant& puvodni)
{
    hpo::Upravuj(pamet.S091);
    const MemField f = pamet.S091.FieldByName(n);
    if (puvodni.isValid() && !puvodni.isNull()) f.setValue(puvodni);
    else if (puvodni.isValid()) f.Clear();
    ZobrazHlavu();
}

bool TFormS21::PravidloSklad(const QString& n, bool zmena)
{
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    // A new document without a warehouse starts in the first one.
    if (h.FieldByName(n).isNull()) {
        hpo::Upravuj(h);
        h.FieldByName(n).setAsInteger(1);
    }
    // The picker takes the focus and gives it back, which enters an edit anew:
    // the value of this field's enter is kept before.
    const QVariant puvodni = value1;
    const stock::pohyb::DotazVyberu d = stock::pohyb::DotazSkladuHlavy(
        TS001.VzdalSklad, TS001.S011_Mistni, TS002.SeznamSkladu2, TH002.Uzel, stav.S003.DanDokl.str());
    // Only a user leaving the edit is offered the list; a start keeps the warehouse it set.
    if (puvodni.isValid() && !hpo::vyberOtevren()) {
        uint8_t st = 9;
        hpo::Upravuj(h);
        VyberZCiselniku(h, n, QStringLiteral("SKLAD"), QStringLiteral("SC04"), d.sql, true, st, d.parametry);
        if (!hpo::vybrano(st) && !puvodni.isNull()) h.FieldByName(n).setValue(puvodni);
    }
    const int sklad = h.FieldByName(n).isNull() ? 0 : h.FieldByName(n).AsInteger();
    if (pamet.S092.isActive() && !pamet.S092.IsEmpty() && sklad != stav.puvSklad && stav.puvSklad != 0
        && dotazy.Otazka(QStringLiteral("Opravit sklad podle hlavičky na řádcích dokladu ?"), true))
        NastavSkladPol();
    stav.puvSklad = sklad;
    // An inventory document takes its head from the warehouse's open inventory.
    if (stav.S003.Typ.str().trimmed() == QLatin1String("IN") && stav.zapis) NaplnInventuru();
    return true;
}

bool TFormS21::PravidloPSkl(const QString&, bool)
{
    // The note column of a complaints transfer comes with the lines' layout.
    return true;
}

bool TFormS21::PravidloEdit6(const QString&, bool)
{
    MemTable& h = pamet.S091;
    const QString typ = stav.S003.Typ.str();
    if (typ == QLatin1String("NA")) {
        hpo::kontroly(*this).DokladDodavatele();
        // A movement type that writes received invoices starts the receipt's invoice once.
        if (stav.DruhZap == stock::pohyb::RezimZapis && stav.S003.ZapisFP.str().trimmed() == QLatin1String("1") && !stav.zapisFP1
            && !hpo::TextHlavy(h, QStringLiteral("PUVDOKLAD")).isEmpty() && stock::pohyb::ZapisFakturyPrijemky()) {
            stav.zapisFP1 = true;
            QPointer<TFormS21> okno(this);
            const stock::pohyb::NavratPrijemky navrat = [okno](const stock::pohyb::FakturaPrijemky& f) {
                if (!okno) return;
                stock::pohyb::ZapisFakturuDoPrijemky(okno->pamet.S091, f);
                okno->ZobrazHlavu();
                QCoreApplication::postEvent(okno, new ZpravaOkna(ZpravaAktivuj));
                QCoreApplication::postEvent(okno, new ZpravaOkna(ZpravaNavratFP));
            };
            stock::pohyb::ZapisFakturyPrijemky()(stock::pohyb::CtiHlavuPrijemky(h), navrat, dotazy);
        }
        return true;
    }
    if (hpo::vyberOtevren()) return true;
    if (typ == QLatin1String("PV") || typ == QLatin1String("PP")) {
        uint8_t st = 9;
        hpo::Upravuj(h);
        VyberZCiselniku(h, QStringLiteral("PSKL"), QStringLiteral("SKLAD"), QStringLiteral("SC04"), QString(), false, st);
        // The target warehouse's address goes with the document, never into the user's settings.
        if (hpo::vybrano(st)) stav.mailAdr = hpo::sloupec("MAILADRESA");
        const QString cil = hpo::TextHlavy(h, QStringLiteral("PSKL"));
        if (typ == QLatin1String("PV") && !cil.isEmpty() && cil == hpo::TextHlavy(h, QStringLiteral("SKLAD")))
            dotazy.Oznameni(QStringLiteral("Převodka na stejný sklad nemá smysl - doklad nebude zapsán !"));
        return true;
    }
    uint8_t st = 9;
    hpo::Upravuj(h);
    VyberZCiselniku(h, QStringLiteral("KODOZ"), QStringLiteral("KOD"), QStringLiteral("SC08"), QString(), false, st);
    return true;
}

bool TFormS21::PravidloDokladDodavatele(const QString& n, bool)
{
    // Receipts only, every exit: a number already received is told, never refused.
    if (stav.S003.Typ.str() != QLatin1String("NA")) return true;
    if (n == QLatin1String("FAKTURA")) hpo::kontroly(*this).KontrolaFaktury();
    else hpo::kontroly(*this).KontrolaDodacihoListu();
    return true;
}

bool TFormS21::PravidloObjednavka(const QString&, bool zmena)
{
    if (!zmena) return true;
    const QString typ = stav.S003.Typ.str().trimmed();
    if (typ == QLatin1String("NA") && TS001.ObjVVyber == 0) hpo::kontroly(*this).KontrolaObjednavky();
    // A typed order number offers the partner's open orders to fill from.
    const bool objednavka = !hpo::TextHlavy(pamet.S091, QStringLiteral("OBJEDNAVKA")).trimmed().isEmpty();
    if (objednavka && (typ == QLatin1String("PR") || typ == QLatin1String("PV") || (typ == QLatin1String("NA") && TS001.ObjVVyber >= 1)))
        VyberObjednavku();
    return true;
}

bool TFormS21::PravidloKodOZ(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena || stav.S003.Typ.str() != QLatin1String("NA")) return true;
    uint8_t st = 9;
    hpo::Upravuj(pamet.S091);
    VyberZCiselniku(pamet.S091, n, QStringLiteral("KOD"), QStringLiteral("SC08"), QString(), false, st);
    return true;
}

bool TFormS21::PravidloFormaUhr(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    // A receipt's edit DBEdit10 is its purchaser, and a document of another
    // kind without a payment form has none to check.
    const QString typ = stav.S003.Typ.str();
    if (typ == QLatin1String("NA") || (typ != QLatin1String("PR") && hpo::TextHlavy(h, n).isEmpty())) return true;
    uint8_t st = 9;
    hpo::Upravuj(h);
    VyberZCiselniku(h, n, QStringLiteral("FORMAUHR"), QStringLiteral("HC07"), QString(), true, st);
    if (!hpo::vybrano(st)) return true;

    auto& s3 = stav.S003;
    s3.FUhrNazev = hpo::sloupec("NAZEV");
    s3.FUhrTypC = hpo::sloupec("TYP");
    QString typCeny = stock::pohyb::TypCenyFormyUhrady(s3.FUhrTypC.str(), sluzba->PoleDruhuPohybu(QStringLiteral("TYPCENY")));
    const int typDph = s3.TypDPH.str().toInt();
    // A document of the reverse charge and the like has its prices without VAT.
    if (typDph >= 400 && typDph <= 699 && stock::CenaSDPH(typCeny))
        typCeny = QStringLiteral("0");
    s3.TypCeny = typCeny;
    s3.FUhrSleva = hpo::castka("SLEVA");
    s3.FUhrMinKc = hpo::castka("MINCASTKA");
    s3.FUhrSplat = hpo::sloupec("SPLATNOST").toInt();

    if (!h.FieldByName(QStringLiteral("DATUM")).isNull()) {
        const int dni = s3.FirSplat != 0 ? s3.FirSplat : s3.FUhrSplat;
        h.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(h.FieldByName(QStringLiteral("DATUM")).AsDate().addDays(dni));
    }
    const QString ucet = hpo::sloupec("KOD");
    if (stav.oprava && stav.puvKU1 == 0) stav.puvKU1 = hpo::TextHlavy(h, QStringLiteral("KU1")).toInt();
    else if (!ucet.isEmpty()) h.FieldByName(QStringLiteral("KU1")).setAsInteger(ucet.toInt());
    else h.FieldByName(QStringLiteral("KU1")).Clear();
    s3.FUhrSloz = hpo::sloupec("SLOZ");

    if (s3.Typ.str() != QLatin1String("PR")) return true;
    NastavTextDokladu();
    const QString sleva = stock::pohyb::RadekSlevy(Memo2->toPlainText(), s3.FUhrNazev, s3.FUhrSleva);
    if (!sleva.isEmpty()) Memo2->appendPlainText(sleva);
    if (s3.DanDokl.str() == QLatin1String("1") && stav.vyberKnihyDD) {
        stav.vyberKnihyDD = false;
        value1.clear();
        DBEditExit(QStringLiteral("KNIHAFA"), QStringLiteral("DBEdit21"));
    }
    const QString puv = stav.puvTypCenyFUhr;
    const QString typC = s3.FUhrTypC.str();
    const bool prepocet = (!puv.isEmpty() && puv != QLatin1String("D") && puv != s3.TypCeny.str())
                          || (puv.isEmpty() && !typC.isEmpty());
    if (prepocet && pamet.S092.isActive() && !pamet.S092.IsEmpty()) {
        dotazy.Oznameni(QStringLiteral("POZOR ! Změna typu ceny (bez DPH - vč.DPH) !\rProvedu přepočet prodejních cen všech položek dokladu !"));
        VypocetSouctu(1);
    }
    stav.puvTypCeny = s3.TypCeny.str();
    stav.puvTypCenyFUhr = typC;
    return true;
}

bool TFormS21::PravidloKody(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    const stock::pohyb::HlavaPlatba hp = hpo::kontroly(*this);
    const QString kod = hpo::TextHlavy(h, n);
    const QString stred = hpo::TextHlavy(h, QStringLiteral("STRED"));
    uint8_t st = 9;
    hpo::Upravuj(h);
    // The pickers of a centre's codes list them by the centre, bound.
    if (n == QLatin1String("STRED")) {
        if (hp.MaRadky(QStringLiteral("HC51")) && !hp.ObsahujeKod(QStringLiteral("HC51"), {}, kod))
            VyberZCiselniku(h, n, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), true, st);
    } else if (n == QLatin1String("ANAL")) {
        if (hp.MaRadky(QStringLiteral("HC52")) && !hp.ObsahujeKod(QStringLiteral("HC52"), stred, kod))
        {
            const stock::pohyb::DotazVyberu d = stock::pohyb::DotazKoduStrediska(QStringLiteral("HC52"), stred);
            VyberZCiselniku(h, n, QStringLiteral("ANAL"), QStringLiteral("HC52"), d.sql, true, st, d.parametry);
        }
    } else {
        if (hp.MaRadky(QStringLiteral("HC53")) && !hp.ObsahujeKod(QStringLiteral("HC53"), {}, kod))
            VyberZCiselniku(h, n, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), true, st);
        const QString vykon = hpo::TextHlavy(h, n);
        if (hp.MaRadky(QStringLiteral("HC54")) && !stred.isEmpty() && !hp.ObsahujeKod(QStringLiteral("HC54"), stred, vykon))
        {
            const stock::pohyb::DotazVyberu d = stock::pohyb::DotazKoduStrediska(QStringLiteral("HC54"), stred);
            VyberZCiselniku(h, n, QStringLiteral("VYKON"), QStringLiteral("HC54"), d.sql, true, st, d.parametry);
        }
    }
    return true;
}

bool TFormS21::PravidloZakazka(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    uint8_t st = 9;
    hpo::Upravuj(h);
    if (stav.S003.Typ.str() == QLatin1String("PR") && TS001.TrasaProdej == 1) {
        VyberZCiselniku(h, n, QStringLiteral("TRASA"), QStringLiteral("HC11"), QString(), false, st);
        return true;
    }
    // The partner's open jobs, the name bound as the user typed it; a movement
    // type that charges jobs of its own offers them all.
    const bool zakDp2 = sluzba->PoleDruhuPohybu(QStringLiteral("ZAKAZKA")) == QLatin1String("2");
    const stock::pohyb::DotazVyberu d =
        stock::pohyb::DotazZakazekPartnera(zakDp2 ? QString() : hpo::TextHlavy(h, QStringLiteral("NAZEVDO")));
    VyberZCiselniku(h, n, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), d.sql, false, st, d.parametry);
    if (!hpo::vybrano(st)) return true;
    const QString nazev = hpo::sloupec("NAZEV");
    if (!(stav.S003.Typ.str() == QLatin1String("PR") && zakDp2)) {
        const QString zak = QStringLiteral("Zak.") + hpo::TextHlavy(h, n) + QLatin1Char(' ') + nazev;
        h.FieldByName(QStringLiteral("NAZEVDO")).setAsString(zak.left(40));
    }
    if (h.hasField(QStringLiteral("POZNAMKA"))) h.FieldByName(QStringLiteral("POZNAMKA")).setAsString(hpo::sloupec("NAZEVZAK").left(80));
    // A consumption for a job may take the material of the job's items.
    if (stav.S003.Typ.str().trimmed() == QLatin1String("SP") && TV001.Zak_VydejMat == 1
        && dotazy.Otazka(QStringLiteral("Naplnit doklad pro spotřebu materiálu na zakázku ?"), true))
        NaplnMaterialKusovnik(2);
    return true;
}

bool TFormS21::PravidloKnihaFa(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    if (!stav.zapis && (stav.puvDanDokl == QLatin1String("1") || stav.puvDanDokl == QLatin1String("2"))) return true;
    const QString dd = stav.S003.DanDokl.str();
    const QString typ = dd == QLatin1String("1") ? QStringLiteral("FV") : dd == QLatin1String("2") ? QStringLiteral("PH") : QString();
    if (typ.isEmpty()) return true;
    MemTable& h = pamet.S091;
    uint8_t st = 9;
    hpo::Upravuj(h);
    VyberZCiselniku(h, n, QStringLiteral("KOD"), QStringLiteral("H015") + typ, QString(), false, st);
    if (!hpo::vybrano(st)) return true;
    const int kniha = h.FieldByName(n).isNull() ? 0 : h.FieldByName(n).AsInteger();
    if (const int64_t c = hpo::kontroly(*this).CisloFaktury(typ, kniha)) h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(c);
    return true;
}

bool TFormS21::PravidloKU1(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    uint8_t st = 9;
    hpo::Upravuj(pamet.S091);
    VyberZCiselniku(pamet.S091, n, QStringLiteral("KOD"), QStringLiteral("HC03"), QString(), false, st);
    return true;
}

bool TFormS21::PravidloKSym(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    uint8_t st = 9;
    hpo::Upravuj(pamet.S091);
    VyberZCiselniku(pamet.S091, n, QStringLiteral("KSYM"), QStringLiteral("HS02"), QString(), false, st);
    return true;
}

bool TFormS21::PravidloMena(const QString& n, bool zmena)
{
    if (hpo::vyberOtevren()) return true;
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    const MemField kurz = h.FieldByName(QStringLiteral("KURZ"));
    kurz1 = kurz.isNull() ? Currency() : kurz.AsCurrency();
    uint8_t st = 9;
    hpo::Upravuj(h);
    VyberZCiselniku(h, n, QStringLiteral("KOD"), QStringLiteral("HS03"), QString(), false, st);
    if (!hpo::vybrano(st)) return true;
    if (shift2_) {
        // Shift held: the day's rate of the currency, fetched when the firm has none yet.
        QDate datum = h.FieldByName(QStringLiteral("DATUM")).isNull() ? QDate() : h.FieldByName(QStringLiteral("DATUM")).AsDate();
        Currency k;
        if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->NactiKurz(datum, hpo::TextHlavy(h, n), k);
        if (k > Currency()) {
            kurz.setAsCurrency(k);
            stav.kurzCen = k;
        }
    } else if (!kurz.isNull()) {
        // A listed rate of exactly 1 is no rate of its own: the document's stays.
        const Currency k = hpo::castka("KURZ");
        if (k > Currency() && k != Currency::fromInt(1)) kurz.setAsCurrency(k);
        if (kurz.AsCurrency() == Currency()) kurz.setAsCurrency(Currency::fromInt(1));
        stav.kurzCen = kurz.AsCurrency();
    }
    if (stav.S003.Typ.str() == QLatin1String("PR")) PotvrdZmenuKurzu();
    else if (stav.S003.Typ.str() == QLatin1String("NA")) NastavSloupcePol();
    return true;
}

bool TFormS21::PravidloKurz(const QString& n, bool zmena)
{
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    const MemField kurz = h.FieldByName(n);
    if (kurz.isNull() || kurz.AsCurrency() <= Currency()) {
        const QVariant puvodni = value1;
        dotazy.Oznameni(QStringLiteral("Kurz musí být větší než nula !"));
        VratHodnotu(n, puvodni);
        if (kurz.isNull() || kurz.AsCurrency() <= Currency()) kurz.setAsCurrency(stav.kurzCen);
        ZobrazHlavu();
        return false;
    }
    kurz1 = stav.kurzCen;
    VypocetSouctu(0);
    stav.kurzCen = kurz.AsCurrency();
    if (stav.S003.Typ.str() == QLatin1String("PR")) PotvrdZmenuKurzu();
    return true;
}

void TFormS21::PotvrdZmenuKurzu()
{
    const MemField kurz = pamet.S091.FieldByName(QStringLiteral("KURZ"));
    const Currency k = kurz.isNull() ? Currency() : kurz.AsCurrency();
    if (!pamet.S092.isActive() || pamet.S092.IsEmpty() || k == kurz1) return;
    if (dotazy.Otazka(QStringLiteral("Došlo ke změně měny - kurzu !\rChcete provést přepočet prodejních cen ?"), true))
        VypocetSouctu(4);
    else
        stav.kurzCen = kurz1;   // the line prices stay at the former rate
}
