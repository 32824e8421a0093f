// The trade document model on its own: whole invoices typed line by line and
// their bands and totals, the VAT split of amounts that include VAT, the
// rounding line, and input the model refuses. The expected figures are
// worked out by hand from the rules (each band's VAT from the band's base,
// rounded once, except what lines split off their amounts with VAT bring;
// totals by the rounding mode; the CZK total rounded once).
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QStringList>
#include "documents/doklad.h"
#include "support/castky.h"

namespace {

using testsupport::kc;
using namespace doklad;

// The document's rates: reduced 12 %, basic 21 %, second reduced 0 %; the
// types with a rate of their own carry it.
Currency sazbaTypu(const QString& typ)
{
    if (typ == u"210") return kc("21");
    if (typ == u"215") return kc("12");
    // Types 211 and 219 share the bands of 210 and 215 but not their rates: 100 of each gives 20
    // in KCDPH2 and 10 in KCDPH1, where the head's own rates would give 21 and 12.
    if (typ == u"211") return kc("20");
    if (typ == u"219") return kc("10");
    // A type not listed above, such as 009, 410, 530 or 218, has a rate of zero, so its lines
    // carry a base and no VAT.
    return {};
}

// A model set up with rates and one rounding mode, plus a short notation for lines. The tests
// build a new one for each case, so line numbers, sums and signal counts never carry over from one
// case to the next.
struct Doklad {
    TDoklad d;
    explicit Doklad(int rezim = 0, const char* kurz = "1", const char* koef = "1")
    {
        NastaveniDokladu n;
        n.zaokrouhleni = rezim;
        // The foreign currency mode gets the same value as the crown mode, so where a EUR case
        // rounds differently from a crown case, the exchange rate is the cause and not a different
        // setting.
        n.zaokrouhleniCM = rezim;
        // The order is reduced, basic, second reduced; the same three values go into the head
        // below, so the company's and the document's rates agree.
        n.sazbyFirmy = {kc("12"), kc("21"), kc("0")};
        d.NastavNastaveni(n);
        // The callback has to be in place before lines are stored, because radky() fills in the
        // type only and leaves sazbaDPH alone.
        d.sazbaRadku = [](const RadekDokladu& r) { return sazbaTypu(r.typDPH); };
        HlavaDokladu h;
        h.sazby = n.sazbyFirmy;
        h.kurz = kc(kurz);
        h.koefKurzu = kc(koef);
        QString zprava;
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a refused head
        // is reported with its message and the test goes on.
        EXPECT_TRUE(d.NastavHlavu(h, zprava)) << zprava.toStdString();
    }
    // "210 2x49.90", "3*210 1x0.35" (three such lines), "210 10x500%" (unit "%").
    void radky(const QString& popis)
    {
        // Specs are separated by a semicolon and a space together; an empty text gives no lines at
        // all.
        for (QString l : popis.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            int n = 1;
            if (l.contains(QLatin1Char('*'))) {
                // For "3*210 1x0.35" the count becomes 3 and the rest "210 1x0.35"; without an
                // asterisk the spec stands for one line.
                n = l.section(QLatin1Char('*'), 0, 0).toInt();
                l = l.section(QLatin1Char('*'), 1);
            }
            RadekDokladu r = d.NovyRadek();
            r.popis = QStringLiteral("zboží");
            r.typDPH = l.section(QLatin1Char(' '), 0, 0);
            QString mc = l.section(QLatin1Char(' '), 1);
            // The per cent sign has to go before the numbers are read: "10x500%" becomes the unit
            // "%", quantity 10 and price 500, so the base is 10 % of 500, that is 50.
            if (mc.endsWith(QLatin1Char('%'))) {
                r.mj = QStringLiteral("%");
                mc.chop(1);
            } else {
                r.mj = QStringLiteral("ks");
            }
            // The parsed values are used directly, so a spec in a table must hold two well-formed
            // numbers with an "x" between them.
            r.mnoz = *Currency::parse(mc.section(QLatin1Char('x'), 0, 0));
            r.pcena = *Currency::parse(mc.section(QLatin1Char('x'), 1));
            for (int k = 0; k < n; ++k) {
                // Each copy asks for its own number just before it is stored. NovyRadek() only
                // proposes the next free number, so one call before the loop would give all copies
                // the same one.
                r.radek = d.NovyRadek().radek;
                QString zprava;
                // An index equal to the number of lines appends. A failed ASSERT leaves only this
                // helper, so the calling test still goes on to its own checks.
                ASSERT_TRUE(d.UlozRadek(d.pocetRadku(), r, zprava)) << zprava.toStdString();
            }
        }
    }
};

// Whole invoices: lines, rounding mode, rate and units, and the head as
// KCBD1 KCDPH1 KCBD2 KCDPH2 KCBD3 KCND KCOSVOB FAKTCELK KCCELC KCZAOK.
struct Faktura {
    const char* nazev;
    int rezim;
    // The rate applies to koef units of the currency: 1210 at 2500 for 100 units is 1210 × 2500 /
    // 100 = 30250 CZK.
    const char* kurz;
    const char* koef;
    const char* radky;
    // Ten values with single spaces between them, in the order given above; the test splits the
    // text and compares by position.
    const char* hlava;
};
const Faktura kFaktury[] = {
    {"one line basic", 0, "1", "1", "210 1x100", "0 0 100 21 0 0 0 121 121 0"},
    {"one line reduced", 0, "1", "1", "215 1x100", "100 12 0 0 0 0 0 112 112 0"},
    {"one line outside VAT", 0, "1", "1", "009 1x100", "0 0 0 0 0 100 0 100 100 0"},
    {"basic and reduced", 0, "1", "1", "210 1x1000; 215 1x1000", "1000 120 1000 210 0 0 0 2330 2330 0"},
    {"three small lines: band VAT from their sum", 2, "1", "1", "3*210 1x0.35", "0 0 1.05 0.22 0 0 0 1.27 1.27 0"},
    {"twenty small lines", 2, "1", "1", "20*210 1x0.35", "0 0 7 1.47 0 0 0 8.47 8.47 0"},
    {"unit per cent", 2, "1", "1", "210 10x500%", "0 0 50 10.5 0 0 0 60.5 60.5 0"},
    {"credit note basic", 0, "1", "1", "210 -1x1000", "0 0 -1000 -210 0 0 0 -1210 -1210 0"},
    {"credit note mixed", 2, "1", "1", "210 -2x49.90; 215 -3x19.90", "-59.7 -7.16 -99.8 -20.96 0 0 0 -187.62 -187.62 0"},
    {"credit note to whole units", 0, "1", "1", "210 -1x826.78", "0 0 -826.78 -173.62 0 0 0 -1000 -1000 0.4"},
    {"mode 9 adds 0.49", 9, "1", "1", "009 1x100.20", "0 0 0 0 0 100.2 0 101 101 0.8"},
    {"mode 9 above a half", 9, "1", "1", "009 1x100.60", "0 0 0 0 0 100.6 0 101 101 0.4"},
    {"mode 9 whole", 9, "1", "1", "009 1x100", "0 0 0 0 0 100 0 100 100 0"},
    {"mode 1 tenths", 1, "1", "1", "210 1x826.78", "0 0 826.78 173.62 0 0 0 1000.4 1000.4 0"},
    {"mode 5 tenths", 5, "1", "1", "215 3x33.33", "99.99 12 0 0 0 0 0 112 112 0.01"},
    {"mode 2 hundredths", 2, "1", "1", "210 7x13.13", "0 0 91.91 19.3 0 0 0 111.21 111.21 0"},
    {"mode 0 whole units", 0, "1", "1", "210 7x13.13", "0 0 91.91 19.3 0 0 0 111 111 -0.21"},
    {"mode 0 a half up", 0, "1", "1", "009 1x10.50", "0 0 0 0 0 10.5 0 11 11 0.5"},
    {"mode 0 a negative half away from zero", 0, "1", "1", "009 -1x10.50", "0 0 0 0 0 -10.5 0 -11 -11 -0.5"},
    {"exempt bands", 0, "1", "1", "410 1x500; 530 1x300; 210 1x100", "0 0 100 21 0 0 800 921 921 0"},
    {"types with rates of their own", 2, "1", "1", "211 1x100; 219 1x100", "100 10 100 20 0 0 0 230 230 0"},
    {"second reduced rate of 0 %", 2, "1", "1", "218 1x100; 210 1x100", "0 0 100 21 100 0 0 221 221 0"},
    {"eight mixed lines", 2, "1", "1",
     "210 1.5x12.34; 210 2x0.99; 215 4x2.50; 215 0.333x3; 009 1x5; 210 12x1.11; 215 1x0.01; 410 2x7.77",
     "11.01 1.32 33.81 7.1 0 5 15.54 73.78 73.78 0"},
    {"eight mixed lines to whole units", 0, "1", "1",
     "210 1.5x12.34; 210 2x0.99; 215 4x2.50; 215 0.333x3; 009 1x5; 210 12x1.11; 215 1x0.01; 410 2x7.77",
     "11.01 1.32 33.81 7.1 0 5 15.54 74 74 0.22"},
    {"EUR: hundredths whatever the mode", 0, "25.125", "1", "210 1x100", "0 0 100 21 0 0 0 121 3040.13 0"},
    {"EUR mixed", 0, "24.655", "1", "210 2x49.99; 215 1x10.01", "10.01 1.2 99.98 21 0 0 0 132.19 3259.14 0"},
    {"EUR mode 9 without the 0.49", 9, "25", "1", "009 1x100.20", "0 0 0 0 0 100.2 0 100.2 2505 0"},
    {"rate for a hundred units", 0, "2500", "100", "210 1x1000", "0 0 1000 210 0 0 0 1210 30250 0"},
    {"EUR credit note", 0, "25.3", "1", "210 -1x99.99", "0 0 -99.99 -21 0 0 0 -120.99 -3061.05 0"},
    {"USD twenty lines", 2, "22.41", "1", "20*215 3x1.17", "70.2 8.42 0 0 0 0 0 78.62 1761.87 0"},
    {"sixteen lines to whole units", 0, "1", "1", "16*210 1x0.05", "0 0 0.8 0.17 0 0 0 1 1 0.03"},
    {"quantity of four decimals", 2, "1", "1", "210 1.2345x10", "0 0 12.35 2.59 0 0 0 14.94 14.94 0"},
    {"price of four decimals", 2, "1", "1", "210 3x0.3333", "0 0 1 0.21 0 0 0 1.21 1.21 0"},
    {"credit note of two bands", 0, "1", "1", "210 -1x1000; 215 -1x1000", "-1000 -120 -1000 -210 0 0 0 -2330 -2330 0"},
    {"lines that cancel out", 0, "1", "1", "210 1x100; 210 -1x100", "0 0 0 0 0 0 0 0 0 0"},
    {"bands of both signs", 1, "1", "1", "210 1x100; 215 -1x50", "-50 -6 100 21 0 0 0 65 65 0"},
};

TEST(DokladModel, FakturyDavajiPasmaASouctyPodlePravidel)
{
    for (const Faktura& f : kFaktury) {
        SCOPED_TRACE(f.nazev);
        Doklad d(f.rezim, f.kurz, f.koef);
        d.radky(QString::fromUtf8(f.radky));
        const SouctyHlavy& s = d.d.hlava().soucty;
        // This order must match both the names below and the text in the table. KCCELC is the one
        // value read from the head itself and not from its sums.
        const Currency skutecne[] = {s.kcbd1, s.kcdph1, s.kcbd2, s.kcdph2, s.kcbd3, s.kcnd, s.kcosvob,
                                     s.faktCelk, d.d.hlava().kcCelc, s.kczaok};
        const char* const jmena[] = {"KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "KCBD3", "KCND", "KCOSVOB",
                                     "FAKTCELK", "KCCELC", "KCZAOK"};
        const QStringList ocekavane = QString::fromLatin1(f.hlava).split(QLatin1Char(' '));
        // The loop below reads ten entries by index, so a row with fewer values has to stop here.
        ASSERT_EQ(ocekavane.size(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(skutecne[i], *Currency::parse(ocekavane[i])) << jmena[i] << " = " << skutecne[i].toString().toStdString();
        // The derived totals agree with the bands.
        EXPECT_EQ(s.kccel, s.kcbd1 + s.kcbd2 + s.kcbd3 + s.kcosvob + s.kcdph1 + s.kcdph2 + s.kcdph3 + s.kcnd);
        // The rounding is what was added to reach the total: −1000 − (−1000.40) = 0.40 for the
        // credit note of 826.78, and 101 − 100.20 = 0.80 in mode 9.
        EXPECT_EQ(s.kczaok, s.faktCelk - s.kccel);
    }
}

// The bands are computed by the free function alone, without a document. Every type gets a base of
// 100, so the expected VAT reads as the rate the type was charged.
TEST(DokladModel, PasmaPodleTypuDPH)
{
    struct Pripad {
        const char* typ;
        // The one band the whole base must land in. A type that is not known, such as "abc" or the
        // four-digit "1000", falls into KCND without VAT.
        Sloupec sloupec;
        const char* vyvoz;   // nullptr: none
        // Both VAT bands are checked for every type, so VAT put into the wrong one fails. Some
        // types do not follow the rates passed in: 213 gives 19 and 710 gives 20 although the
        // basic rate is 21, and 216 gives 14 although the reduced rate is 12.
        const char* dph1;    // the band VAT of a base of 100
        const char* dph2;
    } const pripady[] = {
        {"210", Sloupec::KCBD2, nullptr, "0", "21"}, {"240", Sloupec::KCBD2, "01", "0", "21"},
        {"445", Sloupec::KCBD2, nullptr, "0", "21"}, {"213", Sloupec::KCBD2, nullptr, "0", "19"},
        {"710", Sloupec::KCBD2, "71", "0", "20"},    {"910", Sloupec::KCBD2, "91", "0", "21"},
        {"444", Sloupec::KCBD1, nullptr, "12", "0"}, {"216", Sloupec::KCBD1, nullptr, "14", "0"},
        {"715", Sloupec::KCBD1, "71", "10", "0"},    {"915", Sloupec::KCBD1, "91", "12", "0"},
        {"415", Sloupec::KCBD12, "05", "0", "0"},    {"425", Sloupec::KCBD12, "02", "0", "0"},
        {"790", Sloupec::KCBD12, "79", "0", "0"},    {"430", Sloupec::KCBD13, nullptr, "0", "0"},
        {"838", Sloupec::KCBD14, "13", "0", "0"},    {"abc", Sloupec::KCND, nullptr, "0", "0"},
        {"1000", Sloupec::KCND, nullptr, "0", "0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        const auto pasma = SpoctiPasma({{QLatin1String(p.typ), kc("100"), {}, {}}}, {kc("12"), kc("21"), kc("0")});
        // The result may be empty, so it has to be checked before it is dereferenced.
        ASSERT_TRUE(pasma);
        EXPECT_EQ(pasma->zaklad(p.sloupec), kc("100"));
        // Qt treats a null and an empty string as equal here, so nullptr in the table means that
        // no code was set.
        EXPECT_EQ(pasma->vyvozTyp, p.vyvoz ? QLatin1String(p.vyvoz) : QString());
        EXPECT_EQ(pasma->kcdph1, kc(p.dph1));
        EXPECT_EQ(pasma->kcdph2, kc(p.dph2));
    }
    // The last line that sets a regime code wins; a delivery note line marks the invoice.
    const auto pasma = SpoctiPasma({{"415", kc("1"), {}, {}}, {"240", kc("1"), "DL0001", "##15"}, {"210", kc("1"), {}, {}}},
                                   {kc("12"), kc("21"), kc("0")});
    ASSERT_TRUE(pasma);
    // 415 sets "05" and 240 replaces it with "01"; the 210 after them has no code of its own and
    // must not clear the one already set.
    EXPECT_EQ(pasma->vyvozTyp, QStringLiteral("01"));
    EXPECT_TRUE(pasma->fakturaceDL);
}

// Because the base is what remains after the rounded VAT is taken off, the two parts add up to the
// amount again: −0.40 × 21 / 121 = −0.069 gives −0.07, and the base is −0.33. A zero rate leaves
// the whole amount as the base.
TEST(DokladModel, CastkaSDaniSeDeliJednimZaokrouhlenim)
{
    struct Pripad {
        const char* castka;
        const char* sazba;
        const char* zaklad;
        const char* dph;
    } const pripady[] = {
        {"99.94", "21", "82.60", "17.34"},   // 17.344958…, not 17.3450 then 17.35
        {"0.72", "21", "0.60", "0.12"},      // 0.124958…, not 0.1250 then 0.13
        {"-0.40", "21", "-0.33", "-0.07"},
        {"121", "21", "100", "21"},
        {"112", "12", "100", "12"},
        {"10", "0", "10", "0"},
        {"-99.94", "21", "-82.60", "-17.34"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.castka);
        const CastkaSDani s = RozdelCastkuSDani(kc(p.castka), kc(p.sazba));
        EXPECT_EQ(s.zaklad, kc(p.zaklad));
        EXPECT_EQ(s.dph, kc(p.dph));
    }
}

// The unit price stored without VAT is now read as a price with VAT. For 2 × 121 the amount is
// 242, its VAT 42 and base 200, and the new unit price 200 / 2 = 100. For 10 % of 121 the amount
// is 12.10, split into 2.10 and 10, and the price is 10 × 100 / 10 = 100. A negative quantity
// turns the amounts negative but not the price: −82.60 / −1 = 82.60.
TEST(DokladModel, PrepocetDPHRadku)
{
    struct Pripad {
        const char* mnoz;
        const char* cena;
        const char* mj;
        const char* kcbd;
        const char* pcena;
        const char* kcdph;
    } const pripady[] = {
        {"1", "99.94", "ks", "82.60", "82.60", "17.34"},
        {"2", "121", "ks", "200", "100", "42"},
        {"10", "121", "%", "10", "100", "2.1"},
        {"-1", "99.94", "ks", "-82.60", "82.60", "-17.34"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.mnoz) + " x " + p.cena);
        Doklad d(2);
        RadekDokladu r = d.d.NovyRadek();
        r.popis = QStringLiteral("služba");
        r.typDPH = QStringLiteral("210");
        r.mj = QLatin1String(p.mj);
        r.mnoz = kc(p.mnoz);
        r.pcena = kc(p.cena);
        QString zprava;
        ASSERT_TRUE(d.d.UlozRadek(0, r, zprava));
        // The spy starts after the line is stored, so it counts the signal of the recalculation
        // only.
        QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
        ASSERT_TRUE(d.d.PrepoctiDPH(0, zprava));
        EXPECT_EQ(zmeny.count(), 1);
        EXPECT_EQ(d.d.radek(0).kcbd, kc(p.kcbd));
        EXPECT_EQ(d.d.radek(0).pcena, kc(p.pcena));
        EXPECT_EQ(d.d.radek(0).kcdph, kc(p.kcdph));
        // The head is recomputed in the same call; with a single line its basic band equals that
        // line's base.
        EXPECT_EQ(d.d.hlava().soucty.kcbd2, kc(p.kcbd));
    }
    // Without quantity the price cannot be derived: nothing changes.
    Doklad d;
    RadekDokladu r = d.d.NovyRadek();
    r.popis = QStringLiteral("služba");
    r.typDPH = QStringLiteral("210");
    r.kcbd = kc("50");
    r.pcena = kc("50");
    QString zprava;
    NastaveniDokladu n = d.d.nastaveni();
    // With zapisCelk on, the base typed by hand is kept although the quantity is zero. That leaves
    // a base of 50 in the line, on which the checks below can see that the refusal changed
    // nothing.
    n.zapisCelk = true;
    d.d.NastavNastaveni(n);
    ASSERT_TRUE(d.d.UlozRadek(0, r, zprava));
    // The new unit price would be the base divided by the quantity, which is zero here, so the
    // call is refused before it touches the line.
    EXPECT_FALSE(d.d.PrepoctiDPH(0, zprava));
    EXPECT_EQ(zprava, textNuloveMnozstvi);
    EXPECT_EQ(d.d.radek(0).pcena, kc("50"));
    EXPECT_EQ(d.d.radek(0).kcbd, kc("50"));
}

TEST(DokladModel, ZaokrouhlovaciRadekARozpusteniZbytku)
{
    struct Pripad {
        const char* nazev;
        int rezim;
        const char* radky;
        const char* a;            // the rounding amount
        // These documents have lines in one band each, and the rounding line must take the type of
        // that band.
        const char* typ;          // the band it goes into
        const char* zaklad;       // its base and VAT
        const char* dph;
        // After the rounding line nothing is left to round, so KCZAOK is zero in each case. In the
        // last one the base 826.77 − 0.33 = 826.44 has VAT of 173.55, which makes 999.99; the
        // missing 0.01 raises the VAT to 173.56.
        const char* hlava;        // KCBD1 KCDPH1 KCBD2 KCDPH2 KCND FAKTCELK KCZAOK after it
    } const pripady[] = {
        {"to whole units, basic band", 0, "210 1x826.78", "-0.40", "210", "-0.33", "-0.07", "0 0 826.45 173.55 0 1000 0"},
        {"mode 9, basic band", 9, "210 1x825.85", "0.72", "210", "0.60", "0.12", "0 0 826.45 173.55 0 1000 0"},
        {"reduced band", 0, "215 1x99.99", "0.01", "215", "0.01", "0", "100 12 0 0 0 112 0"},
        {"outside VAT", 0, "009 1x10.50", "0.50", "009", "0.50", "0", "0 0 0 0 11 11 0"},
        // A rounding whose band VAT moves leaves a heller, which goes into the basic VAT.
        {"the last heller into the basic VAT", 0, "210 1x826.77", "-0.40", "210", "-0.33", "-0.07",
         "0 0 826.44 173.56 0 1000 0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Doklad d(p.rezim);
        d.radky(QString::fromLatin1(p.radky));
        const int n = d.d.pocetRadku();
        QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
        d.d.PridejZaokrouhleni(kc(p.a));
        // Adding the line and recomputing the head count as one change, so the views hear of it
        // once.
        EXPECT_EQ(zmeny.count(), 1);
        ASSERT_EQ(d.d.pocetRadku(), n + 1);
        const RadekDokladu& r = d.d.radek(n);
        EXPECT_EQ(r.cislo, QStringLiteral("ZAOK"));
        EXPECT_EQ(r.popis, QStringLiteral("zaokrouhlení"));
        EXPECT_EQ(r.druh, QStringLiteral("9"));
        // Line numbers start at one and indexes at zero, so the line at index n has the number n +
        // 1.
        EXPECT_EQ(r.radek, n + 1);
        EXPECT_EQ(r.typDPH, QLatin1String(p.typ));
        EXPECT_EQ(r.kcbd, kc(p.zaklad));
        // The price without VAT holds the base and pcenad the whole rounding, for example −0.33
        // and −0.40.
        EXPECT_EQ(r.pcena, kc(p.zaklad));
        EXPECT_EQ(r.pcenad, kc(p.a));
        EXPECT_EQ(r.kcdph, kc(p.dph));
        // Columns without a field of their own are kept in ostatni under their names; these two
        // are the same whatever band the rounding goes into.
        EXPECT_EQ(r.ostatni.value("DP").toString(), QStringLiteral("60"));
        EXPECT_EQ(r.ostatni.value("UCET").toString(), QStringLiteral("648000"));
        const SouctyHlavy& s = d.d.hlava().soucty;
        const Currency skutecne[] = {s.kcbd1, s.kcdph1, s.kcbd2, s.kcdph2, s.kcnd, s.faktCelk, s.kczaok};
        const QStringList ocekavane = QString::fromLatin1(p.hlava).split(QLatin1Char(' '));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(skutecne[i], *Currency::parse(ocekavane[i])) << i;
    }
}

// Leaving an empty line is no error: the call succeeds without a message, yet nothing is stored
// and no signal is sent.
TEST(DokladModel, RadekBezTextuSeZahodiAJehoCisloSeVrati)
{
    Doklad d;
    d.radky(QStringLiteral("210 1x100"));
    RadekDokladu r = d.d.NovyRadek();
    EXPECT_EQ(r.radek, 2);
    // Spaces alone count as no text, even though the line has a quantity and a price.
    r.popis = QStringLiteral("   ");
    r.mnoz = kc("1");
    r.pcena = kc("50");
    QString zprava;
    QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
    EXPECT_TRUE(d.d.UlozRadek(1, r, zprava));
    EXPECT_TRUE(zprava.isEmpty());
    EXPECT_EQ(zmeny.count(), 0);
    EXPECT_EQ(d.d.pocetRadku(), 1);
    // The number 2 was only proposed and never stored, so the next new line gets it again and the
    // numbering has no gap.
    EXPECT_EQ(d.d.NovyRadek().radek, 2);
    EXPECT_EQ(d.d.hlava().soucty.kcbd2, kc("100"));
}

TEST(DokladModel, SpatnyVstupSeOdmitneAHodnotaZustane)
{
    struct Pripad {
        const char* popis;
        PoleRadku pole;
        // The text exactly as typed, so the parsing is tested too; a decimal comma and a decimal
        // point are both read.
        QString text;
        QString zprava;   // a part of the message
    } const pripady[] = {
        {"letters in a quantity", PoleRadku::MNOZ, QStringLiteral("abc"), QStringLiteral("není platné číslo")},
        {"an exponent", PoleRadku::PCENA, QStringLiteral("1e308"), QStringLiteral("není platné číslo")},
        {"ten to the fifteenth", PoleRadku::MNOZ, QStringLiteral("1000000000000000"), QStringLiteral("příliš velká")},
        {"five decimals in a quantity", PoleRadku::MNOZ, QStringLiteral("1,23456"), QStringLiteral("víc než 4 desetinná místa")},
        {"five decimals in a price", PoleRadku::PCENA, QStringLiteral("0.00001"), QStringLiteral("víc než 4 desetinná místa")},
        {"quantity × price too large", PoleRadku::PCENA, QStringLiteral("999999999"), doklad::textVelkyZaklad},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Doklad d;
        // 999999 × 12.50 = 12 499 987.50 fits. With a price of 999999999 both numbers are valid by
        // themselves and only their product, almost 10^15, is refused.
        d.radky(QStringLiteral("210 999999x12.50"));
        // The line and the sums are copied before the attempt; references would follow the model
        // and the comparisons below would prove nothing.
        const RadekDokladu pred = d.d.radek(0);
        const SouctyHlavy hlava = d.d.hlava().soucty;
        QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
        QString zprava;
        EXPECT_FALSE(d.d.ZadejCislo(0, p.pole, p.text, zprava));
        EXPECT_TRUE(zprava.contains(p.zprava)) << zprava.toStdString();
        EXPECT_EQ(zmeny.count(), 0);
        EXPECT_EQ(d.d.radek(0).mnoz, pred.mnoz);
        EXPECT_EQ(d.d.radek(0).pcena, pred.pcena);
        EXPECT_EQ(d.d.radek(0).kcbd, pred.kcbd);
        EXPECT_EQ(d.d.hlava().soucty.faktCelk, hlava.faktCelk);
        EXPECT_EQ(d.d.hlava().soucty.kcdph2, hlava.kcdph2);
    }
    // Accepted input computes the line and the head afresh and tells the views once.
    Doklad d;
    d.radky(QStringLiteral("210 1x100"));
    QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
    QString zprava;
    ASSERT_TRUE(d.d.ZadejCislo(0, PoleRadku::MNOZ, QStringLiteral("3"), zprava)) << zprava.toStdString();
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(d.d.radek(0).kcbd, kc("300"));
    EXPECT_EQ(d.d.radek(0).kcdph, kc("63"));
    EXPECT_EQ(d.d.hlava().soucty.faktCelk, kc("363"));
}

// A line being typed, completed for the screen after one of its fields
// changed: the base, unit price, rate and VAT it shows before it is stored;
// nothing is stored and the views are not told.
TEST(DokladModel, RadekPriPsaniDoplniModelBezUlozeni)
{
    struct Pripad {
        const char* popis;
        // Tells whether the user types bases. If so, a base of 1000 for 3 pieces sets the unit
        // price to 333.33; if not, a base of 250 leaves the price at 100 and only the VAT follows,
        // 250 × 21 % = 52.50.
        bool zapisCelk;
        const char *typ, *mj, *mnoz, *pcena, *kcbd, *kcdph;   // the line as typed ("-" with a rate of 21 whatever the type)
        // With 1 the VAT is not derived from the base: a new quantity raises the base from 100 to
        // 300 while the VAT stays at 5.
        int vypKoef;
        PoleRadku pole;
        // A refused line must keep its price, base and VAT as they were typed, so its expected
        // values repeat the input.
        const char *ocPcena, *ocKcbd, *ocKcdph, *ocSazba;     // the line completed; ocPcena nullptr: refused
    } const pripady[] = {
        {"a new quantity", false, "210", "ks", "3", "100", "100", "21", 0, PoleRadku::MNOZ, "100", "300", "63", "21"},
        {"a new price per cent", false, "210", "%", "10", "500", "0", "0", 0, PoleRadku::PCENA, "500", "50", "10.5", "21"},
        {"the price with VAT splits quantity × itself: 242 is 200 and 42", false, "210", "ks", "2", "49.90", "0", "0", 0,
         PoleRadku::PCENAD, "100", "200", "42", "21"},
        {"VAT not computed from the base stays", false, "210", "ks", "3", "100", "100", "5", 1, PoleRadku::MNOZ,
         "100", "300", "5", "21"},
        {"outside VAT", false, "009", "ks", "3", "100", "0", "7", 0, PoleRadku::MNOZ, "100", "300", "0", "0"},
        {"the rate follows the type", false, "215", "ks", "1", "100", "100", "21", 0, PoleRadku::SAZBADPH, "100",
         "100", "12", "12"},
        {"a credit line", false, "210", "ks", "-1", "826.78", "0", "0", 0, PoleRadku::MNOZ, "826.78", "-826.78",
         "-173.62", "21"},
        {"a typed base gives the unit price", true, "210", "ks", "3", "0", "1000", "0", 0, PoleRadku::KCBD, "333.33",
         "1000", "210", "21"},
        {"a typed base without quantity is the price", true, "210", "ks", "0", "0", "1000", "0", 0, PoleRadku::KCBD,
         "1000", "1000", "210", "21"},
        {"a new quantity where bases are typed proposes the base", true, "210", "ks", "2", "150", "1000", "210", 0,
         PoleRadku::MNOZ, "150", "300", "63", "21"},
        {"a base not typed by the user leaves the price", false, "210", "ks", "3", "100", "250", "0", 0,
         PoleRadku::KCBD, "100", "250", "52.5", "21"},
        {"a typed VAT stays as typed", false, "210", "ks", "3", "100", "100", "99", 0, PoleRadku::KCDPH, "100", "100",
         "99", "21"},
        {"quantity × price too large", false, "210", "ks", "999999999", "999999999", "100", "21", 0, PoleRadku::PCENA,
         nullptr, "100", "21", "21"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Doklad d;
        NastaveniDokladu n = d.d.nastaveni();
        n.zapisCelk = p.zapisCelk;
        d.d.NastavNastaveni(n);
        // One stored line gives the document a count and a total that would move if completing a
        // line stored anything.
        d.radky(QStringLiteral("210 1x100"));
        const SouctyHlavy hlava = d.d.hlava().soucty;
        RadekDokladu r = d.d.NovyRadek();   // no text yet: computed all the same
        r.typDPH = QLatin1String(p.typ);
        r.mj = QLatin1String(p.mj);
        r.mnoz = kc(p.mnoz);
        r.pcena = kc(p.pcena);
        // Every case carries the same price with VAT, but only the PCENAD case may use it: 2 × 121
        // = 242. In the others the price must not be derived from it, and the field itself must
        // stay.
        r.pcenad = kc("121");
        r.kcbd = kc(p.kcbd);
        r.kcdph = kc(p.kcdph);
        // The rate starts at 21 even for types 215 and 009, so the expected 12 and 0 show that it
        // is taken from the type again.
        r.sazbaDPH = kc("21");
        r.vypKoef = p.vypKoef;
        const RadekDokladu pred = r;
        QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
        QString zprava;
        const bool ok = d.d.DoplnRadek(r, p.pole, zprava);
        EXPECT_EQ(ok, p.ocPcena != nullptr);
        if (!p.ocPcena) EXPECT_EQ(zprava, doklad::textVelkyZakladRadku);
        else EXPECT_TRUE(zprava.isEmpty()) << zprava.toStdString();
        EXPECT_EQ(r.pcena, p.ocPcena ? kc(p.ocPcena) : pred.pcena);
        EXPECT_EQ(r.kcbd, kc(p.ocKcbd));
        EXPECT_EQ(r.kcdph, kc(p.ocKcdph));
        EXPECT_EQ(r.sazbaDPH, kc(p.ocSazba));
        EXPECT_EQ(r.mnoz, pred.mnoz);
        EXPECT_EQ(r.pcenad, pred.pcenad);
        EXPECT_EQ(zmeny.count(), 0);
        EXPECT_EQ(d.d.pocetRadku(), 1);
        EXPECT_EQ(d.d.hlava().soucty.faktCelk, hlava.faktCelk);
        // Stored afterwards with a text, the line keeps what the screen showed.
        if (ok && p.pole != PoleRadku::KCBD && p.pole != PoleRadku::KCDPH && !p.zapisCelk) {
            // A line without text would be dropped, so it needs one before it is stored. Lines
            // with a typed base or VAT are left out; this checks that storing gives the same base
            // and VAT as completing did.
            r.popis = QStringLiteral("zboží");
            ASSERT_TRUE(d.d.UlozRadek(1, r, zprava)) << zprava.toStdString();
            EXPECT_EQ(d.d.radek(1).kcbd, r.kcbd);
            EXPECT_EQ(d.d.radek(1).kcdph, r.kcdph);
        }
    }
}

// One line of 9 999 999 × 1 000 000 fits, and so do two; the third is valid by itself but takes
// the sums past the limit. The refusal must come before anything is changed, so the lines, sums
// and next number are all compared.
TEST(DokladModel, PrilisVelkySoucetNechaDokladJakByl)
{
    Doklad d(2);
    d.radky(QStringLiteral("2*210 9999999x1000000"));
    ASSERT_EQ(d.d.pocetRadku(), 2);
    const SouctyHlavy pred = d.d.hlava().soucty;
    RadekDokladu r = d.d.NovyRadek();
    r.popis = QStringLiteral("x");
    r.typDPH = QStringLiteral("210");
    r.mnoz = kc("9999999");
    r.pcena = kc("1000000");
    QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
    QString zprava;
    EXPECT_FALSE(d.d.UlozRadek(2, r, zprava));
    EXPECT_EQ(zprava, textVelkySoucet);
    EXPECT_EQ(zmeny.count(), 0);
    EXPECT_EQ(d.d.pocetRadku(), 2);
    EXPECT_EQ(d.d.hlava().soucty.kcbd2, pred.kcbd2);
    EXPECT_EQ(d.d.hlava().soucty.faktCelk, pred.faktCelk);
    EXPECT_EQ(d.d.NovyRadek().radek, 3);
}

// What a view hands in whole: its lines read again (one recomputation, one
// signal; nothing changed when the sums do not fit), band values typed into
// the head (the derived totals follow), and the head's own values taken over
// silently for the next line.
TEST(DokladModel, CoPohledPredaCely)
{
    Doklad d(2);
    d.radky(QStringLiteral("210 2x100; 215 1x50"));
    ASSERT_EQ(d.d.pocetRadku(), 2);
    std::vector<RadekDokladu> radky = d.d.radky();
    // The base is set to 300 although 2 × 100 is 200: lines handed over by a view keep the base
    // they bring, and the head is summed from that.
    radky[0].kcbd = kc("300");
    radky[0].radek = 7;
    QSignalSpy zmeny(&d.d, &TDoklad::zmenen);
    QString zprava;
    ASSERT_TRUE(d.d.NactiRadky(d.d.hlava(), radky, zprava)) << zprava.toStdString();
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(d.d.hlava().soucty.kcbd2, kc("300"));
    EXPECT_EQ(d.d.hlava().soucty.faktCelk, kc("419"));   // 300 + 63 + 50 + 6
    // The next number follows the highest one present, 7 + 1 = 8, and not the count of two lines.
    EXPECT_EQ(d.d.NovyRadek().radek, 8);

    std::vector<RadekDokladu> velke = radky;
    for (RadekDokladu& r : velke) {
        r.typDPH = QStringLiteral("210");
        // Each base of 60 000 000 000 000 is put into the same band, and the sum of the two is
        // what gets refused.
        r.kcbd = kc("60000000000000");
    }
    EXPECT_FALSE(d.d.NactiRadky(d.d.hlava(), velke, zprava));
    EXPECT_EQ(zprava, textVelkySoucet);
    // The spy keeps counting through the whole test, so the unchanged 1 means that the refused
    // call sent no signal.
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(d.d.radek(0).kcbd, kc("300"));
    EXPECT_EQ(d.d.hlava().soucty.faktCelk, kc("419"));

    SouctyHlavy s = d.d.hlava().soucty;
    // The VAT is typed as 60 in place of 63. KCDPH becomes 6 + 60 = 66 and KCCEL 300 + 50 + 66 =
    // 416, while the total stays 419, so the rounding takes up the difference of 3.
    s.kcdph2 = kc("60");
    d.d.NastavPasma(s);
    EXPECT_EQ(zmeny.count(), 2);
    EXPECT_EQ(d.d.hlava().soucty.kcdph, kc("66"));
    EXPECT_EQ(d.d.hlava().soucty.kccel, kc("416"));
    EXPECT_EQ(d.d.hlava().soucty.kczaok, kc("3"));

    HlavaDokladu h = d.d.hlava();
    h.sazby.dph2 = kc("15");
    // The sums are emptied on purpose: only the head's own values may be taken over. The typed VAT
    // of 60 must survive both this and the new rate of 15, which does not recompute the bands.
    h.soucty = {};
    d.d.PrevezmiHlavu(h);
    EXPECT_EQ(zmeny.count(), 2);
    EXPECT_EQ(d.d.hlava().sazby.dph2, kc("15"));
    EXPECT_EQ(d.d.hlava().soucty.kcdph2, kc("60"));
}

} // namespace

namespace {

// What a write checks before it writes: the head's bases are the sums of the
// lines; the VAT and total a user may type are not compared; a document
// without lines has its head alone; KCND may carry the rounding remainder
// below a crown of a document without VAT.
TEST(DokladZapis, AHeadIsWrittenOnlyAsTheSumOfItsLines)
{
    // Only the type and the base are filled in, because the check compares sums of bases by band;
    // quantity and price play no part in it.
    const auto radek = [](const char* typ, const char* zaklad) {
        RadekDokladu r;
        r.popis = QStringLiteral("zboží");
        r.typDPH = QLatin1String(typ);
        r.kcbd = kc(zaklad);
        return r;
    };
    struct Pripad {
        const char* nazev;
        std::vector<RadekDokladu> radky;
        SouctyHlavy soucty;
        bool zapsat;
    };
    // The sums of the four lines below: 100 + 200 in the basic band, 50 in the reduced one and 7
    // outside VAT.
    SouctyHlavy spravne;
    spravne.kcbd2 = kc("300");
    spravne.kcbd1 = kc("50");
    spravne.kcnd = kc("7");
    SouctyHlavy dphNapsana = spravne;
    dphNapsana.kcdph2 = kc("60");
    // 420 is not the sum of these bands; it is accepted because only the bases are compared.
    dphNapsana.faktCelk = kc("420");
    SouctyHlavy nula;
    SouctyHlavy prohozene = spravne;
    std::swap(prohozene.kcbd1, prohozene.kcbd2);
    SouctyHlavy zbytek = spravne;
    zbytek.kcbd1 = zbytek.kcbd2 = {};
    // The only line brings 7, so 0.40 is left over. Less than a crown is allowed as rounding while
    // the document has no VAT; the next head adds a VAT of 1 and is refused with the same
    // remainder.
    zbytek.kcnd = kc("7.40");
    SouctyHlavy zbytekSDani = zbytek;
    zbytekSDani.kcdph2 = kc("1");
    SouctyHlavy bezRadku;
    bezRadku.kcbd2 = kc("1000");
    const std::vector<RadekDokladu> tri = {radek("210", "100"), radek("210", "200"), radek("215", "50"), radek("009", "7")};
    const std::vector<RadekDokladu> obri = {radek("210", "99999980000001"), radek("210", "99999980000001")};
    const std::vector<RadekDokladu> jenND = {radek("009", "7")};
    SouctyHlavy obriHlava;
    // The head holds the base of one of the two lines. Their sum cannot be formed, and that must
    // count as a mismatch and not as a match.
    obriHlava.kcbd2 = kc("99999980000001");
    const Pripad pripady[] = {
        {"the bases are the lines' sums", tri, spravne, true},
        {"typed VAT and total stand", tri, dphNapsana, true},
        {"a zero head under lines", tri, nula, false},
        {"bases in the wrong bands", tri, prohozene, false},
        {"sums that do not fit an amount", obri, obriHlava, false},
        {"a head without lines", {}, bezRadku, true},
        {"a rounding remainder in KCND without VAT", jenND, zbytek, true},
        {"a remainder in KCND beside VAT", jenND, zbytekSDani, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        HlavaDokladu h;
        h.sazby = {kc("12"), kc("21"), kc("0")};
        h.soucty = p.soucty;
        TDoklad d;
        // The head and the lines are loaded as they are given; if loading recomputed the sums, the
        // wrong heads in the table would be corrected before the check saw them.
        d.Nacti(h, p.radky, false, true);
        QString zprava;
        EXPECT_EQ(d.KontrolaZapisu(zprava), p.zapsat);
        // Every refusal gives the same message, including the one for sums that do not fit; an
        // accepted head leaves the message empty.
        EXPECT_EQ(zprava, p.zapsat ? QString() : textHlavaNeniSouctemRadku);
    }
}

} // namespace
