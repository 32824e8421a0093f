// The program's own pair of CSV files: a head file and its line file, both
// with a header of column names, the invoice number and book taken as the
// file gives them.
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// Copies one row of the head file into the open head. The values are the file's own, totals and
// VAT period included; nothing is summed from the lines.
void HlavaVlastni(BehPripravy& b, const SurovyRadek& r)
{
    MemTable& a2 = b.a2;
    b.cele("KNIHA", r.text("Kniha"), 0);
    b.cislo("FAKTURA", r.text("Faktura"));
    b.text("DRUH", r.text("Druh"));
    b.text("PUVOD", r.text("Puvod"));
    b.cislo("DOKLAD", r.text("Doklad"));
    b.cislo("DODLIST", r.text("DodList"));
    b.text("NAZEV", r.text("NazevDO"));
    // The file has one address, which fills both the invoice's own address and the ADR fields.
    for (const auto& [sloupec, pole, adresa] : {std::tuple{"Nazev1", "NAZEV1", "ADRNAZEV1"}, std::tuple{"Nazev2", "NAZEV2", "ADRNAZEV2"},
                                                std::tuple{"Ulice", "ULICE", "ADRULICE"}, std::tuple{"Misto", "MISTO", "ADRMISTO"}}) {
        b.text(pole, r.text(sloupec));
        b.text(adresa, r.text(sloupec));
    }
    b.bezMezer("PSC", r.text("PSC"));
    b.bezMezer("ADRPSC", r.text("PSC"));
    // The head file has no columns for these, so they are blanked.
    for (const char* f : {"ZEME", "ADRZEME", "DODNAZEV2", "DODZEME"}) b.text(f, QString());
    b.text("ICO", r.text("ICO"));
    b.text("DIC", r.text("DIC"));
    b.text("DODNAZEV1", r.text("DodNazev"));
    b.text("DODULICE", r.text("DodUlice"));
    b.text("DODMISTO", r.text("DodMisto"));
    b.bezMezer("DODPSC", r.text("DodPSC"));
    for (const auto& [sloupec, pole] : {std::pair{"ZpusDopr", "ZPUSDOPR"}, std::pair{"Jmeno1", "JMENO1"}, std::pair{"Tel1", "TEL1"}})
        b.text(pole, r.text(sloupec));
    b.cele("KU1", r.text("KU1"), 1);
    for (const auto& [sloupec, pole] : {std::pair{"KSym", "KSYM"}, std::pair{"DruhDod", "DRUHDOD"}, std::pair{"CisloObj", "CISLOOBJ"},
                                        std::pair{"Stred", "STRED"}, std::pair{"Anal", "ANAL"}})
        b.text(pole, r.text(sloupec));
    b.cislo("ZAKAZKA", r.text("Zakazka"));
    // The mark is not kept as text: "UCT" turns into ZAUCT = A with ZNAK empty, and another mark
    // is stored unchanged without touching ZAUCT.
    const QString znak = r.text("Znak");
    // "UCT" marks an invoice the other program has posted already
    if (znak == QLatin1String("UCT")) {
        b.text("ZNAK", QString());
        a2.FieldByName(QStringLiteral("ZAUCT")).setAsString(QStringLiteral("A"));
    } else {
        b.text("ZNAK", znak);
    }
    b.datum("DATDPH", r.text("DatDPH"));
    b.datum("DATVYST", r.text("DatVyst"));
    b.datum("DATSPLAT", r.text("DatSplat"));
    b.text("FORMAUHR", r.text("FormaUhr"));
    // The field name is the column name in capitals, KcBD10 going to KCBD10. There is no column of
    // the second reduced band here; DruhaSnizena fills that band later from the lines.
    for (const char* f : {"KcND", "KcBD10", "KcBD11", "KcBD12", "KcBD13", "KcBD14", "KcBD1", "KcBD2", "KcDPH1", "KcDPH2",
                          "KcCelC", "FaktCelk"})
        b.castka(QByteArray(f).toUpper().constData(), r.text(f));
    b.text("MENA", r.text("Mena"));
    b.castka("KURZ", r.text("Kurz"));
    // The file gives a rate without a coefficient, so the rate is taken as that of one unit.
    a2.FieldByName(QStringLiteral("KOEFKURZU")).setAsCurrency(Currency::fromInt(1));
    for (const auto& [sloupec, pole] : {std::pair{"KRCM", "KRCM"}, std::pair{"DPH1", "DPH1"}, std::pair{"DPH2", "DPH2"}})
        b.castka(pole, r.text(sloupec));
    b.cele("OBDOBIDPH", r.text("ObdobiDPH"), 0);
    b.cele("OBDOBI", r.text("Obdobi"), 0);
    b.text("UCETUC", r.text("UcetUC"));
    b.castka("KCZAL", r.text("KcZal"));
    b.text("TEXT1", r.text("Text"));
    b.text("TYPCEN", r.text("TypCen"));
    b.text("UPOMINKA", r.text("Upominka"));
}

// One line of the line file into the line table; its marks in VADA.
class RadekVlastni {
public:
    // Opens a new record in the line table at once, with the reader's mark for the row as its
    // first fault. Each object must end with uloz, which posts the record; if an exception comes
    // first, PripravVlastniCSV cancels it.
    RadekVlastni(MemTable& a4, const QString& vadaCteni) : a4_(a4)
    {
        if (!vadaCteni.isEmpty()) vady_ << vadaCteni;
        a4_.Append();
    }
    // A text longer than its field is cut to the size and marked: 20 characters in a field of 15
    // keep the first 15. A field of size 0 has no limit here.
    void text(const char* pole, const QString& h)
    {
        const MemField f = a4_.FieldByName(QLatin1String(pole));
        if (f.def().size > 0 && h.size() > f.def().size) {
            vady_ << QStringLiteral("text %1 je delší než %2 znaků").arg(QLatin1String(pole)).arg(f.def().size);
            f.setAsString(h.left(f.def().size));
        } else {
            f.setAsString(h);
        }
    }
    // Stores 0 for a number that cannot be read and returns what it stored, so the caller can look
    // up the head by the result.
    int64_t cislo(const char* pole, const QString& h)
    {
        const std::optional<int64_t> n = PrectiCislo(h);
        // The invoice and line numbers must be readable. An order number may be empty or plain
        // words, which quietly give 0; it is marked only when JeCislice accepts it and PrectiCislo
        // still fails.
        const bool klic = QLatin1String(pole) != QLatin1String("ZAKAZKA");
        // A line number outside 0 to 1000000 is marked but stored as it came.
        if ((!n && (klic || JeCislice(h))) || (QLatin1String(pole) == QLatin1String("RADEK") && n && (*n < 0 || *n > 1000000)))
            vady_ << QStringLiteral("číslo %1 „%2“ nelze přečíst").arg(QLatin1String(pole), h.left(40));
        a4_.FieldByName(QLatin1String(pole)).setAsInteger(n.value_or(0));
        return n.value_or(0);
    }
    // An empty cell is zero without a mark, an unreadable one zero with a mark. The amount
    // returned is the one read, even if nastav found it out of range and stored zero.
    Currency castka(const char* pole, const QString& h)
    {
        Currency c;
        if (!h.trimmed().isEmpty()) {
            const std::optional<Currency> r = PrectiCastku(h);
            if (!r) vady_ << QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(pole), h.left(40));
            else c = *r;
        }
        nastav(pole, c);
        return c;
    }
    // Takes an optional so that the result of a price calculation can be passed straight in: no
    // value is treated like one out of range, marked and stored as zero. The limits themselves
    // still pass.
    void nastav(const char* pole, std::optional<Currency> c)
    {
        if (!c || *c > Currency::fromInt(MezCastkyImportu) || *c < Currency::fromInt(-MezCastkyImportu)) {
            vady_ << QStringLiteral("částka %1 je mimo rozsah faktury").arg(QLatin1String(pole));
            c = Currency();
        }
        a4_.FieldByName(QLatin1String(pole)).setAsCurrency(*c);
    }
    void vada(const QString& v) { vady_ << v; }
    // Must be the last call, since the marks gathered up to here are what VADA receives.
    void uloz()
    {
        a4_.FieldByName(QStringLiteral("VADA")).setAsString(vady_.join(QStringLiteral("; ")).left(500));
        a4_.Post();
    }

private:
    // Held by reference: the object works on the table's current record, so only one of them may
    // be open at a time.
    MemTable& a4_;
    QStringList vady_;
};

// A line at 10 % belongs to the second reduced band, which the head file has
// no columns for: its head's reduced band moves there once, at the rates of
// its VAT date.
void DruhaSnizena(MemTable& a2, int64_t faktura, RadekVlastni& radek)
{
    // A line without a head is left alone here; the caller has marked it already.
    if (!a2.Locate(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(faktura))) return;
    const QDate d = a2.FieldByName(QStringLiteral("DATDPH")).AsDate();
    // The second reduced rate depends on the day. If it was not 10 on the head's VAT date, the
    // line is marked and the head keeps its bands.
    if (Currency::fromDouble(VratSazbuDPH3(d)) != Currency::fromInt(10)) {
        radek.vada(QStringLiteral("sazba DPH 10 % neplatí ke dni zdanitelného plnění"));
        return;
    }
    // A base already in the third band means that an earlier line has moved it. With KCBD1 = 500
    // the first line at 10 % makes KCBD3 = 500 and KCBD1 = 0; a second move would overwrite the
    // 500 with that zero.
    if (!a2.FieldByName(QStringLiteral("KCBD3")).AsCurrency().isZero()) return;
    a2.Edit();
    const auto f = [&](const char* j) { return a2.FieldByName(QLatin1String(j)); };
    // The amounts are copied before the first band is cleared below; the other way round they
    // would be lost.
    f("KCBD3").setAsCurrency(f("KCBD1").AsCurrency());
    f("KCDPH3").setAsCurrency(f("KCDPH1").AsCurrency());
    f("KCBD1").setAsCurrency(Currency());
    f("KCDPH1").setAsCurrency(Currency());
    f("DPH3").setAsCurrency(Currency::fromDouble(VratSazbuDPH3(d)));
    f("DPH1").setAsCurrency(Currency::fromDouble(VratSazbuDPH2(d)));
    a2.Post();
}

// Runs when all heads are stored, for each line looks its head up by invoice number and may change
// it. The lines need not follow the order of the heads.
void RadkyVlastni(MemTable& a2, MemTable& a4, MemTable& a3, const std::vector<QString>& vady3)
{
    const SurovyRadek r(a3);
    int i = 0;
    MemTable& a = a3;
    for (a.First(); !a.Eof(); a.Next(), ++i) {
        RadekVlastni l(a4, i < int(vady3.size()) ? vady3[size_t(i)] : QString());
        // The number returned is the key for finding the head below.
        const int64_t faktura = l.cislo("FAKTURA", r.text("Faktura"));
        l.cislo("RADEK", r.text("Radek"));
        const QString druh = r.text("Druh");
        l.text("DRUH", druh);
        l.text("CISLO", r.text("Cislo"));
        l.text("POPIS", r.text("Text"));
        l.text("MJ", r.text("MJ"));
        l.text("TYPDPH", r.text("TypDPH"));
        // Read before the prices, because the rate is needed to compute the missing one of the two
        // discounted prices.
        const Currency sazba = l.castka("SAZBADPH", r.text("SazbaDPH"));
        l.castka("MNOZ", r.text("Mnoz"));
        l.castka("PCENA", r.text("CenaJedn"));
        l.castka("PCENAD", r.text("CenaJednD"));
        // the price after discount is with VAT in a line of kind 9, else without
        if (druh == QLatin1String("9")) {
            // The file gives one discounted price and the other is computed from it. At 21 %, 121
            // in a line of kind 9 gives 100 without VAT; in another kind 100 gives 121 with it.
            const Currency sd = l.castka("PCENAPD", r.text("CenaJednZ"));
            l.nastav("PCENAP", doklad::CenaBezDane(sd, sazba));
        } else {
            const Currency bez = l.castka("PCENAP", r.text("CenaJednZ"));
            l.nastav("PCENAPD", doklad::CenaSDani(bez, sazba));
        }
        l.castka("KCBD", r.text("KcBD"));
        l.text("STRED", r.text("Stred"));
        l.text("ANAL", r.text("Anal"));
        l.text("VYKON", r.text("Vykon"));
        l.cislo("ZAKAZKA", r.text("Zakazka"));
        l.text("UCET", r.text("Ucet"));
        l.text("DP", r.text("Dp"));
        l.text("TISKPARAM", QStringLiteral("0000000000"));
        // The line is still written, only marked, so that the user sees it among the faulty ones.
        if (!a2.Locate(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(faktura)))
            l.vada(QStringLiteral("v souboru faktur chybí její hlavička"));
        // The VAT type taken from the file above is overwritten for this rate, which works because
        // the record is not yet posted.
        if (sazba == Currency::fromInt(10)) {
            a4.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("218"));
            DruhaSnizena(a2, faktura, l);
        }
        l.uloz();
    }
}

} // namespace

// Prepares the heads in a first pass and the lines in a second. Marks of both files come in
// vectors by row, and a vector shorter than its table counts as no mark.
VysledekPripravy PripravVlastniCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                   MemTable& a3, const std::vector<QString>& vady3, const ParametryPripravy& p,
                                   MemTable& a2, MemTable& a4)
{
    BehPripravy b(tr, p, a2, a4);
    MemTable& a = a1;
    const SurovyRadek r(a1);
    try {
        int i = 0;
        for (a.First(); !a.Eof(); a.Next(), ++i) {
            // Each row of the head file is one invoice: its head is opened, filled, checked and
            // stored before the next row is read.
            b.novaHlava(i < int(vady1.size()) ? vady1[size_t(i)] : QString());
            HlavaVlastni(b, r);
            b.vychoziBlok(true);
            b.kontrolaAUlozeni();
        }
        // Has to wait for the last head, since a line looks for its head in the finished table.
        RadkyVlastni(a2, a4, a3, vady3);
    } catch (const ChybiSloupec& e) {
        // A missing column can show up in either pass, so either table may hold an unfinished
        // record. It is dropped, and the result goes back with the column's name and without
        // `hotovo` being set.
        if (a2.state() != MemTable::State::Browse) a2.Cancel();
        if (a4.state() != MemTable::State::Browse) a4.Cancel();
        b.v.zprava = QStringLiteral("V souboru chybí sloupec ") + e.sloupec + QStringLiteral(" !");
        return b.v;
    }
    b.v.hotovo = true;
    // Counted only now, because the pass over the lines has added marks of its own.
    b.v.vadne = VadnePolozky(a2, a4);
    b.v.zprava = QStringLiteral("Faktury jsou připraveny pro zápis !");
    return b.v;
}

} // namespace importfa
