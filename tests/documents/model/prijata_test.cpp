// The document model in the received-invoice mode: the recapitulation's
// lines summed into the head by rate class (the bands converted once, the
// total in the invoice's currency), a typed quantity or price giving the
// base and its VAT, the write's check against the lines, and the unit price
// read from and written back to the buffer's CENA.
#include <gtest/gtest.h>
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "platform/memtable/memtable.h"

namespace prijatatest {

using doklad::HlavaDokladu;
using doklad::RadekDokladu;

Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

RadekDokladu radek(int n, const char* typ, const char* zaklad, const char* dph, const char* sazba = "21")
{
    RadekDokladu r;
    r.radek = n;
    r.typDPH = QString::fromLatin1(typ);
    r.kcbd = kc(zaklad);
    r.kcdph = kc(dph);
    r.sazbaDPH = kc(sazba);
    return r;
}

// A model of a received invoice whose VAT types have these rate classes.
struct Prijata {
    doklad::TDoklad d;
    Prijata()
    {
        doklad::NastaveniDokladu n;
        n.prijataFaktura = true;
        d.NastavNastaveni(n);
        d.tridaRadku = [](const RadekDokladu& r) {
            static const QHash<QString, int> tridy = {{"310", 2}, {"311", 5}, {"318", 3}, {"365", 0}, {"009", 0}};
            return tridy.value(r.typDPH, 0);
        };
    }
};

QString hlava(const doklad::TDoklad& d)
{
    const HlavaDokladu& h = d.hlava();
    const doklad::SouctyHlavy& s = h.soucty;
    QStringList l;
    for (Currency c : {s.kcnd, doklad::CastkaZBufferu(h.ostatni.value(QStringLiteral("KCBD0"))), s.kcbd1, s.kcdph1, s.kcbd2,
                       s.kcdph2, s.kcbd3, s.kcdph3, s.faktCelk, h.kcCelc, s.kccel, s.kczaok})
        l << c.toString(2);
    return l.join(QLatin1Char('|'));
}

TEST(PrijataFakturaModelu, TheHeadIsTheRecapitulationOfItsLines)
{
    struct Pripad {
        const char* nazev;
        std::vector<RadekDokladu> radky;
        const char* kurz;
        // KCND KCBD0 KCBD1 KCDPH1 KCBD2 KCDPH2 KCBD3 KCDPH3 FAKTCELK KCCELC KCCEL KCZAOK
        const char* ocekavano;
        bool par92;
    };
    const Pripad pripady[] = {
        {"EUR 25.5: each band converted once, the total in euros", {radek(1, "310", "100", "21")}, "25.5",
         "0.00|0.00|0.00|0.00|2550.00|535.50|0.00|0.00|121.00|3085.50|3085.50|0.00", false},
        {"three classes and the exempt base of type 365",
         {radek(1, "310", "1000", "210"), radek(2, "311", "100", "12", "12"), radek(3, "365", "300", "0"),
          radek(4, "009", "40", "0", "0"), radek(5, "318", "10", "1", "10")},
         "1", "40.00|300.00|100.00|12.00|1000.00|210.00|10.00|1.00|1673.00|1673.00|1673.00|0.00", true},
        {"no lines: all at 0", {}, "1", "0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prijata m;
        HlavaDokladu h;
        h.kurz = kc(p.kurz);
        m.d.Nacti(h, p.radky, true);
        EXPECT_EQ(hlava(m.d).toStdString(), p.ocekavano);
        EXPECT_EQ(m.d.par92(), p.par92);
        QString zprava;
        EXPECT_TRUE(m.d.KontrolaZapisu(zprava)) << zprava.toStdString();
    }
}

TEST(PrijataFakturaModelu, AChangedLineChangesTheHeadAndAHeadNotOfItsLinesIsRefused)
{
    Prijata m;
    m.d.Nacti({}, {radek(1, "310", "1000", "210")}, true);
    QString zprava;
    // a line's base typed anew: its VAT at its rate, the head summed again
    RadekDokladu r = m.d.radek(0);
    r.kcbd = kc("2000");
    ASSERT_TRUE(m.d.DoplnRadek(r, doklad::PoleRadku::KCBD, zprava));
    EXPECT_EQ(r.kcdph, kc("420"));
    ASSERT_TRUE(m.d.UlozRadek(0, r, zprava)) << zprava.toStdString();
    EXPECT_EQ(hlava(m.d).toStdString(), "0.00|0.00|0.00|0.00|2000.00|420.00|0.00|0.00|2420.00|2420.00|2420.00|0.00");
    // quantity × unit price gives the base; the price stays as typed
    r = m.d.NovyRadek();
    r.typDPH = QStringLiteral("311");
    r.sazbaDPH = kc("12");
    r.mnoz = kc("4");
    r.pcena = kc("250");
    ASSERT_TRUE(m.d.DoplnRadek(r, doklad::PoleRadku::PCENA, zprava));
    EXPECT_EQ(r.kcbd, kc("1000"));
    EXPECT_EQ(r.kcdph, kc("120"));
    EXPECT_EQ(r.pcena, kc("250"));
    // a typed VAT stays as typed when only the VAT changed
    r.kcdph = kc("119.99");
    ASSERT_TRUE(m.d.DoplnRadek(r, doklad::PoleRadku::KCDPH, zprava));
    EXPECT_EQ(r.kcdph, kc("119.99"));
    ASSERT_TRUE(m.d.UlozRadek(1, r, zprava));
    EXPECT_EQ(m.d.hlava().soucty.kcdph1, kc("119.99"));
    EXPECT_EQ(m.d.hlava().kcCelc, kc("3539.99"));
    EXPECT_TRUE(m.d.KontrolaZapisu(zprava));
    // a band typed into the head that the lines do not give: the write is refused
    HlavaDokladu h = m.d.hlava();
    h.soucty.kcbd2 = kc("1999");
    m.d.Nacti(h, m.d.radky(), false);
    EXPECT_FALSE(m.d.KontrolaZapisu(zprava));
    EXPECT_EQ(zprava, doklad::textHlavaNeniSouctemRadku);
    // the line removed: the head follows
    m.d.SmazRadek(0);
    EXPECT_EQ(hlava(m.d).toStdString(), "0.00|0.00|1000.00|119.99|0.00|0.00|0.00|0.00|1119.99|1119.99|1119.99|0.00");
}

TEST(PrijataFakturaModelu, ALineTypedInTheBufferIsCompletedFromItsCena)
{
    MemTable t;
    t.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
    t.addField(QStringLiteral("TYPDPH"), MemFieldType::String, 3);
    for (const char* p : {"MNOZ", "CENA", "KCBD", "KCDPH", "SAZBADPH"}) t.addField(QLatin1String(p), MemFieldType::Currency);
    t.Open();
    EXPECT_EQ(doklad::SloupecCenyRadku(t), QStringLiteral("CENA"));
    t.Append();
    t.FieldByName(QStringLiteral("RADEK")).setAsInteger(1);
    t.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("310"));
    t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("3"));
    t.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("12.5"));
    t.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kc("21"));
    Prijata m;
    RadekDokladu r = doklad::RadekZBufferu(t);
    QString zprava;
    ASSERT_TRUE(m.d.DoplnRadek(r, doklad::PoleRadku::MNOZ, zprava));
    doklad::RadekDoBufferu(r, t);
    t.Post();
    EXPECT_EQ(t.CastkaPole(QStringLiteral("CENA")), kc("12.5"));
    EXPECT_EQ(t.CastkaPole(QStringLiteral("KCBD")), kc("37.5"));
    // 37.50 × 21 % = 7.875, rounded once half away from zero
    EXPECT_EQ(t.CastkaPole(QStringLiteral("KCDPH")), kc("7.88"));
}

TEST(PrijataFakturaModelu, ALineAsItIsStored)
{
    struct Pripad {
        const char* nazev;
        bool mnozstvi;
        const char *mnoz, *cena, *zaklad, *dph, *sazba, *sazbaPred;
        // CENA KCDPH and whether the VAT was computed
        const char* ocekavano;
    };
    const Pripad pripady[] = {
        {"a base typed for a quantity gives the unit price", true, "2", "0", "500", "105", "21", "21", "250.00|105.00|0"},
        {"quantity × price that is the base keeps the price", true, "4", "250", "1000", "210", "21", "21", "250.00|210.00|0"},
        {"quantities not kept: the price stays", false, "2", "0", "500", "105", "21", "21", "0.00|105.00|0"},
        {"a new rate computes the VAT of the base", false, "0", "0", "1000", "120", "21", "12", "0.00|210.00|1"},
        {"a base and a rate without VAT get it", false, "0", "0", "333", "0", "21", "21", "0.00|69.93|1"},
        {"a typed VAT at an unchanged rate stays", false, "0", "0", "1000", "209.99", "21", "21", "0.00|209.99|0"},
    };
    Prijata m;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        RadekDokladu r;
        r.mnoz = kc(p.mnoz);
        r.pcena = kc(p.cena);
        r.kcbd = kc(p.zaklad);
        r.kcdph = kc(p.dph);
        r.sazbaDPH = kc(p.sazba);
        const bool dph = m.d.DokonciRadekFP(r, p.mnozstvi, kc(p.sazbaPred));
        EXPECT_EQ((r.pcena.toString(2) + QLatin1Char('|') + r.kcdph.toString(2) + QLatin1Char('|') + QString::number(int(dph)))
                      .toStdString(),
                  p.ocekavano);
    }
}

} // namespace prijatatest
