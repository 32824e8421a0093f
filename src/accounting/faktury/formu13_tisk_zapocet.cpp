// The offset proposal "Návrh na zápočet" of the offsets page: the current
// partner with the payables and receivables that take part (an amount offset
// not 0), what is left to pay after the offset and who owes it. Printed from
// the page as it stands; an offset not yet written into the invoices is
// offered for writing first. On the offsets page F6 offers the page's own
// print list ("VZAP") instead of the book's.
#include <QSpinBox>
#include <QTabWidget>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/zapocty.h"
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "reports/udalostitisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"

namespace {

// What remains to be paid after the offset and by whom: when the receivables
// are at least the payables the partner owes the difference, else the firm.
struct RozdilZapoctu {
    Currency castka;
    QString dluznik;
};

RozdilZapoctu rozdilZapoctu(Currency zavazky, Currency pohledavky, const QString& partner, const QString& firma)
{
    if (pohledavky >= zavazky) return {pohledavky - zavazky, partner};
    return {zavazky - pohledavky, firma};
}

// The open amounts of the rows that take part; the rows without an amount
// offset neither print nor count.
Currency nezaplacenoZapoctu(const std::vector<fv::RadekZapoctu>& radky)
{
    Currency s;
    for (const fv::RadekZapoctu& r : radky)
        if (!r.castkaZap.isZero()) s += r.kcNezapl;
    return s;
}

void definujFirmu(MemTable& t)
{
    for (const char* p : {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ICO", "DIC"})
        t.addField(QLatin1String(p), MemFieldType::String, 100);
    t.addField(QStringLiteral("ZAV"), MemFieldType::Currency);
    t.addField(QStringLiteral("POH"), MemFieldType::Currency);
    t.Open();
}

void naplnFirmu(MemTable& t, const fv::FirmaZapoctu& f, Currency zav, Currency poh)
{
    t.Append();
    const auto s = [&t](const char* p, const QString& v) { t.FieldByName(QLatin1String(p)).setAsString(v); };
    s("NAZEV", f.nazev);
    s("NAZEV1", f.nazev1.isEmpty() ? f.nazev : f.nazev1);
    s("NAZEV2", f.nazev2);
    s("ULICE", f.ulice);
    s("MISTO", f.misto);
    s("PSC", f.psc);
    s("ICO", f.ico);
    s("DIC", f.dic);
    t.FieldByName(QStringLiteral("ZAV")).setAsCurrency(zav);
    t.FieldByName(QStringLiteral("POH")).setAsCurrency(poh);
    t.Post();
    t.First();
}

void definujRadky(MemTable& t)
{
    t.addField(QStringLiteral("ZDROJ"), MemFieldType::String, 2);
    t.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    for (const char* p : {"NAZEV", "VARSYM", "MENA", "FORMAUHR", "ZNAK"}) t.addField(QLatin1String(p), MemFieldType::String, 100);
    for (const char* p : {"DATVYST", "DATSPLAT"}) t.addField(QLatin1String(p), MemFieldType::Date);
    for (const char* p : {"FAKTCELK", "KCCELC", "KCZAPL", "CMZAPL", "KCNEZAPL", "CASTKAZAP"})
        t.addField(QLatin1String(p), MemFieldType::Currency);
    t.Open();
}

void naplnRadky(MemTable& t, const std::vector<fv::RadekZapoctu>& radky)
{
    for (const fv::RadekZapoctu& r : radky) {
        if (r.castkaZap.isZero()) continue;
        t.Append();
        t.FieldByName(QStringLiteral("ZDROJ")).setAsString(r.zdroj);
        t.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(r.faktura);
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(r.nazev);
        t.FieldByName(QStringLiteral("VARSYM")).setAsString(r.varsym.isEmpty() ? QString::number(r.faktura) : r.varsym);
        t.FieldByName(QStringLiteral("MENA")).setAsString(r.mena);
        t.FieldByName(QStringLiteral("FORMAUHR")).setAsString(r.formaUhr);
        t.FieldByName(QStringLiteral("ZNAK")).setAsString(r.znak);
        if (r.datVyst.isValid()) t.FieldByName(QStringLiteral("DATVYST")).setAsDate(r.datVyst);
        if (r.datSplat.isValid()) t.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(r.datSplat);
        t.FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(r.faktCelk);
        t.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(r.kcCelc);
        t.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(r.kcZapl);
        t.FieldByName(QStringLiteral("CMZAPL")).setAsCurrency(r.cmZapl);
        t.FieldByName(QStringLiteral("KCNEZAPL")).setAsCurrency(r.kcNezapl);
        t.FieldByName(QStringLiteral("CASTKAZAP")).setAsCurrency(r.castkaZap);
        t.Post();
    }
    t.First();
}

} // namespace

void TFormU13::tiskNavrhuZapoctu(int zpus, const QString& rname)
{
    if (!DokladZapoctu().vypocteno) {
        ui::ShowMessage(QStringLiteral("Nebyl proveden výpočet nebo je prázdná tabulka !"));
        return;
    }
    // Offered before the print; a "No" prints the proposal all the same.
    if (!zapsanZapocet) ZapisZapocet(2);
    // Read after the write, with the marks the invoices hold now. A write
    // that was refused (an invoice paid or changed meanwhile) or failed said
    // why; a proposal of those rows would offer what is no longer open.
    const fv::DokladZapoctu d = DokladZapoctu();
    if (!FormU01 || !d.vypocteno || d.zapisNeproveden) return;
    const Currency zav = nezaplacenoZapoctu(d.zavazky), poh = nezaplacenoZapoctu(d.pohledavky);
    const QString partner = d.firma.nazev1.isEmpty() ? d.firma.nazev : d.firma.nazev1;
    const RozdilZapoctu rozdil = rozdilZapoctu(zav, poh, partner, TH002.Nazev.str());

    TFormU01& u = *FormU01;
    u.SestavaInit();
    u.mailPartner = d.firma.nazev;
    u.mailAdresa = DataModule1 ? fv::AdresaEmailPartnera(DataModule1->pFIBDBData, d.firma.nazev) : QString();
    u.mailPredmet = QStringLiteral("Zápočet ") + d.firma.ico + QLatin1Char(' ') + d.datZap.toString(QStringLiteral("yyyyMMdd"));

    MemTable firma(QStringLiteral("DATA31")), zavazky(QStringLiteral("DATA32")), pohledavky(QStringLiteral("DATA33"));
    definujFirmu(firma);
    definujRadky(zavazky);
    definujRadky(pohledavky);
    naplnFirmu(firma, d.firma, zav, poh);
    naplnRadky(zavazky, d.zavazky);
    naplnRadky(pohledavky, d.pohledavky);
    for (MemTable* t : {&firma, &zavazky, &pohledavky}) NastavFormatyPoli(*t);

    TiskovaUloha uloha;
    uloha.nazev = rname;
    uloha.parametry = {rname,
                       TH002.Nazev.str(),
                       TH002.Jmeno.str(),
                       TH002.Ulice.str(),
                       TH002.Misto.str(),
                       TH002.PSC.str(),
                       TH002.ICO.str(),
                       TH002.DIC.str(),
                       TH002.ZapisOR1.str(),
                       format::dateToStr(d.datZap),
                       TU001.OznacMista.str(),
                       fv::Castka(rozdil.castka),
                       rozdil.dluznik,
                       d.menaZap};
    uloha.radky = &firma;
    uloha.jedenZaznam = true;
    uloha.kopie = 1;
    uloha.mailAdresa = u.mailAdresa;
    uloha.mailPredmet = u.mailPredmet;
    UdalostiUlohy udalosti;
    udalosti.detaily[0] = DetailUlohy{&zavazky, QString()};
    udalosti.detaily[1] = DetailUlohy{&pohledavky, QString()};
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    try {
        u.TiskSestavy(uloha, zpus);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Tisk ") + rname + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormU13::btnF6Click(QObject* sender)
{
    if (!TabSheet3 || PageControl1->currentWidget() != TabSheet3) {
        TFormH90::btnF6Click(sender);
        return;
    }
    // The page's own list for the run, the book's list back afterwards.
    const TPoleTisku kniha = f6param;
    const int pocet = f6pocet;
    F6Init(QStringLiteral("VZAP"), f6param, f6pocet, MaxTiskIndex);
    struct Vrat {
        TFormU13& k;
        const TPoleTisku& pole;
        int pocet;
        ~Vrat()
        {
            k.f6param = pole;
            k.f6pocet = pocet;
        }
    } vrat{*this, kniha, pocet};
    TFormH90::btnF6Click(sender);
}
