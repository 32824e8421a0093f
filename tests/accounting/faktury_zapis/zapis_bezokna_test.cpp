// The invoice write without a window: the document model, the write service
// and the piece-of-work runner on the installation's database give the same
// rows of H023 and H024 as "Zapsat" in the invoice window for the same invoice
// (the rounding line included, which the model adds, not the window).
#include <QPushButton>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/modelfaktury.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/zapisfv.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace zapisbezokna {

// The columns of the written rows that do not depend on the number or the time.
const char* const kHlava =
    "NAZEV, NAZEV1, ADRNAZEV1, PUVOD, DRUH, ZAUCT, UCETUC, HLASENIDPH, MENA, KURZ, KOEFKURZU, KCND, KCBD1, KCBD2, "
    "KCBD3, KCDPH1, KCDPH2, KCDPH3, FAKTCELK, KCCELC, DPH1, DPH2, DPH3, VYVOZ_TYP, BP, BP2, SKONTO, PP, OpravnyDD, "
    "KCZAL, KRCM, KCZAPL, CMZAPL, KORZAOK, KU1, KODOZ, OBDOBI, OBDOBIDPH, CU, DATVYST, DATDPH, DATSPLAT, FORMAUHR";
const char* const kRadek =
    "RADEK, DRUH, CISLO, NAZEV, POPIS, MJ, TYPDPH, SAZBADPH, MNOZ, PROC, PCENA, PCENAD, PCENAP, PCENAPD, KCBD, STRED, "
    "ANAL, VYKON, ZAKAZKA, UCET, DP, POZNAMKA2, TISKPARAM";

class ZapisBezOknaTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        // A CZK invoice rounded to whole crowns, its rounding written as a line.
        TU001.FVZaokr = 0;
        TS001.ZaokAut = 1;
    }

    QStringList hlava(qint64 f)
    {
        return radky(data(), QStringLiteral("select %1 from H023 where FAKTURA = :P1").arg(QLatin1String(kHlava)), {f});
    }
    QStringList radkyFaktury(qint64 f)
    {
        return radky(data(), QStringLiteral("select %1 from H024 where FAKTURA = :P1 order by RADEK").arg(QLatin1String(kRadek)),
                     {f});
    }
};

TEST_F(ZapisBezOknaTest, TheServiceWithoutAWindowWritesTheRowsTheWindowWrites)
{
    // Through the window: F2, the customer, three lines, "Zapsat".
    ASSERT_TRUE(zacniNovou());
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Odběratel s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("413.39"), QStringLiteral("210"));
    pridejRadek(QStringLiteral("Materiál"), QStringLiteral("3"), QStringLiteral("19.90"), QStringLiteral("215"));
    pridejRadek(QStringLiteral("Poplatek"), QStringLiteral("1"), QStringLiteral("10.35"), QStringLiteral("009"));
    zapsat();
    EXPECT_FALSE(zpravy().contains(QStringLiteral("Fakturu se nepodařilo zapsat !"))) << zpravy().join('\n').toStdString();
    const qint64 oknem = hodnota(data(), "select max(FAKTURA) from H023").toLongLong();
    ASSERT_GT(oknem, 0);
    // 826.78 + 173.62 + 59.70 + 7.16 + 10.35 = 1077.61: 1078, a rounding line of +0.39 at the basic rate.
    const QStringList hlavaOknem = hlava(oknem), radkyOknem = radkyFaktury(oknem);
    ASSERT_EQ(radkyOknem.size(), 4);
    EXPECT_TRUE(radkyOknem.last().contains(QStringLiteral("|ZAOK|"))) << radkyOknem.last().toStdString();
    EXPECT_TRUE(hlavaOknem.value(0).contains(QStringLiteral("|1078|1078|"))) << hlavaOknem.value(0).toStdString();
    program->odpovedi().answer(ui::Yes);
    klikni(kniha()->btnZrusit);
    zpracuj();

    // Without a window: the same invoice (its head as the window entered it,
    // its lines without the rounding line) read into plain buffers, made a
    // document, and written as a new invoice through the runner.
    MemTable u223, u224;
    ASSERT_TRUE(fv::DefinujU223(u223));
    fv::DefinujU224(u224);
    u223.Open();
    u224.Open();
    ASSERT_TRUE(fv::NactiFakturu(data(), oknem, fv::Nacteni::Faktura, u223, u224).nalezena);
    // the stored lines come all, the rounding line last: a new invoice rounds itself
    ASSERT_EQ(u224.RecordCount(), 4);
    u224.Last();
    ASSERT_EQ(u224.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("ZAOK"));
    ASSERT_TRUE(u224.Delete());
    ASSERT_EQ(u224.RecordCount(), 3);
    fv::ParametryRadku pr;
    pr.zaokrouhleni = 0;
    pr.sazbyFirmy = {Currency::fromDouble(double(TH002.DPH1)), Currency::fromDouble(double(TH002.DPH2)),
                     Currency::fromDouble(double(TH002.DPH3))};
    pr.ucetZaok = TU001.FVUcetZaok.str();
    pr.stredZaok = TU001.FVStredZaok.str();
    pr.analZaok = TU001.FVAnalZaok.str();
    pr.vykonZaok = TU001.FVVykonZaok.str();
    pr.zakZaok = TU001.FVZakZaok;
    doklad::TDoklad d(pr);
    doklad::HlavaDokladu h = fv::HlavaZBufferu(u223);
    h.ostatni.insert(QStringLiteral("FAKTURA"), QVariant());
    h.ostatni.insert(QStringLiteral("VARSYM"), QVariant());
    d.Nacti(h, fv::RadkyZBufferu(u224), true);
    ASSERT_EQ(d.hlava().soucty.kczaok, *Currency::parse(QStringLiteral("0.39")));

    fv::StavZapisu s;
    fv::ParametryZapisu p;
    p.kniha = TU001.FVKniha;
    p.zaokrKc = TU001.FVZaokr;
    p.zaokAut = TS001.ZaokAut;
    p.cu = TH002.CU;
    fv::ZapisFakturyModelu zapis;
    qint64 cislo = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nová položka");
    u.rutina = QStringLiteral("ZapisFakturyModelu.Zapis");
    u.zprava = QStringLiteral("Fakturu se nepodařilo zapsat !");
    u.klicePoPraci = [&cislo] { return QString::number(cislo); };
    u.prace = [&](TTransakceKnihy& t) { cislo = zapis.Zapis(t, d, s, p).faktura; };
    db::Transaction rok(data());
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"));
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
    ASSERT_GT(cislo, oknem);

    EXPECT_EQ(hlava(cislo), hlavaOknem);
    EXPECT_EQ(radkyFaktury(cislo), radkyOknem);
    EXPECT_EQ(hodnota(data(), "select count(*) from H074 where FAKTURA = :P1", {cislo}), "1");
    EXPECT_EQ(hodnota(data(), "select count(*) from H005 where ZMENA = 'Nová položka' and KLICE = :P1", {QString::number(cislo)}),
              "1");
    // The model holds what was written: its number, the rounding line, no rounding left.
    EXPECT_EQ(d.hlava().ostatni.value(QStringLiteral("FAKTURA")).toLongLong(), cislo);
    EXPECT_EQ(d.pocetRadku(), 4);
    EXPECT_TRUE(d.hlava().soucty.kczaok.isZero());
}

// Whatever the entry holds of a line in a column the line's row has reaches
// the row: none of the columns the write takes from its own buffer of the
// lines may be missed.
TEST_F(ZapisBezOknaTest, EveryColumnOfALineTheEntryHoldsReachesItsRow)
{
    MemTable u223, u224;
    ASSERT_TRUE(fv::DefinujU223(u223));
    fv::DefinujU224(u224);
    u223.Open();
    u224.Open();
    u223.Append();
    u223.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Odběratel s.r.o."));
    u223.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    for (const char* n : {"DATVYST", "DATDPH", "DATSPLAT"}) u223.FieldByName(QLatin1String(n)).setAsDate(QDate(2024, 3, 15));
    u223.Post();
    // Each column of the line's statement the entry's buffer holds, with a
    // value of its own, and the text the row reads back (the price aside: it
    // is the write's own computation).
    struct Sloupec {
        const char* jmeno;
        QVariant hodnota;
        const char* zapsano;
    };
    const std::vector<Sloupec> sloupce = {
        {"RADEK", 1, "1"}, {"CISLO", QStringLiteral("KOD-1"), "KOD-1"}, {"NAZEV", QStringLiteral("Zboží"), "Zboží"},
        {"POPIS", QStringLiteral("Řádek se vším"), "Řádek se vším"}, {"MJ", QStringLiteral("ks"), "ks"},
        {"TYPDPH", QStringLiteral("210"), "210"}, {"SAZBADPH", QVariant::fromValue(Currency::fromInt(21)), "21"},
        {"KODPP", 3, "3"}, {"MNOZ", QVariant::fromValue(Currency::fromInt(2)), "2"},
        {"PROC", QVariant::fromValue(Currency::fromInt(10)), "10"}, {"PCENA", QVariant::fromValue(Currency::fromInt(100)), nullptr},
        {"STRED", QStringLiteral("S1"), "S1"}, {"ANAL", QStringLiteral("A2"), "A2"}, {"VYKON", QStringLiteral("V3"), "V3"},
        {"ZAKAZKA", qlonglong(77), "77"}, {"UCET", QStringLiteral("604000"), "604000"}, {"DP", QStringLiteral("D1"), "D1"},
        {"POZNAMKA2", QStringLiteral("poznámka"), "poznámka"}, {"TISKPARAM", QStringLiteral("0100000000"), "0100000000"}};
    u224.Append();
    for (const Sloupec& c : sloupce) u224.FieldByName(QLatin1String(c.jmeno)).setValue(c.hodnota);
    u224.Post();
    fv::ParametryRadku pr;
    pr.sazbyFirmy = {Currency::fromDouble(double(TH002.DPH1)), Currency::fromDouble(double(TH002.DPH2)),
                     Currency::fromDouble(double(TH002.DPH3))};
    doklad::TDoklad d(pr);
    doklad::HlavaDokladu h = fv::HlavaZBufferu(u223);
    h.ostatni.insert(QStringLiteral("FAKTURA"), QVariant());
    h.ostatni.insert(QStringLiteral("VARSYM"), QVariant());
    d.Nacti(h, fv::RadkyZBufferu(u224), true);
    fv::StavZapisu s;
    fv::ParametryZapisu p;
    p.kniha = TU001.FVKniha;
    p.cu = TH002.CU;
    fv::ZapisFakturyModelu zapis;
    qint64 cislo = 0;
    TUkonKnihy u;
    u.prace = [&](TTransakceKnihy& t) { cislo = zapis.Zapis(t, d, s, p).faktura; };
    db::Transaction rok(data());
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"));
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
    ASSERT_GT(cislo, 0);
    QStringList jmena, ocekavane;
    for (const Sloupec& c : sloupce) {
        if (!c.zapsano) continue;
        jmena << QLatin1String(c.jmeno);
        ocekavane << QString::fromUtf8(c.zapsano);
    }
    EXPECT_EQ(radky(data(), QStringLiteral("select %1 from H024 where FAKTURA = :P1").arg(jmena.join(QStringLiteral(", "))),
                    {cislo}),
              QStringList{ocekavane.join(QLatin1Char('|'))});
}

} // namespace zapisbezokna
