// The money of a rental: the days and hours from the start to the end, the
// rent of the lines by days, hours and the third rate, the rates an item
// brings into a line, and the writes on a fresh firm — the deposit rows of a
// new and a corrected contract, the cancel, the end of a rental with its sale
// document (kind 56), its lines and its takings row, the end corrected
// without taking the money twice, and the refusals that write nothing.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/pronajem/najem.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace najem_test {

using namespace stock::najem;
using namespace cesta;
using testsupport::UzivatelskyProgram;

Currency kc(int n) { return Currency::fromInt(n); }

TEST(DnyHodinyNajmu, TheRestOfAQuarterCountsAnHourAndTwoHoursOverADayCountADay)
{
    const QDateTime od(QDate(2026, 12, 15), QTime(10, 0));
    const QDate zitra(2026, 12, 16);
    const struct {
        QDateTime doKdy;
        int dny, hod;
    } pripady[] = {
        {QDateTime(od.date(), QTime(10, 14)), 0, 0}, {QDateTime(od.date(), QTime(10, 20)), 0, 1},
        {QDateTime(od.date(), QTime(12, 20)), 0, 3}, {QDateTime(zitra, QTime(9, 50)), 1, 0},
        {QDateTime(zitra, QTime(11, 40)), 2, 0},     {QDateTime(zitra, QTime(11, 20)), 2, 0},
        {QDateTime(zitra, QTime(10, 50)), 1, 0},
    };
    for (const auto& c : pripady) {
        const auto v = SpoctiDnyHod(od, c.doKdy);
        ASSERT_TRUE(v) << c.doKdy.toString().toStdString();
        EXPECT_EQ(v->dny, c.dny) << c.doKdy.toString().toStdString();
        EXPECT_EQ(v->hod, c.hod) << c.doKdy.toString().toStdString();
    }
    // an end before the start, an empty one or one past 10 000 days: nothing changes
    HlavaNajmu h;
    h.datum = od;
    h.dny = kc(7);
    h.hod = kc(3);
    for (const QDateTime& konec : {QDateTime(QDate(2026, 12, 14), QTime(10, 0)), QDateTime(), QDateTime(QDate(2060, 1, 1), QTime(0, 0))}) {
        h.datUkon = konec;
        NaplnDnyHod(h, true);
        EXPECT_EQ(h.dny, kc(7));
        EXPECT_EQ(h.hod, kc(3));
    }
    // to the planned return or to the end, as asked
    h.datPred = QDateTime(od.date(), QTime(12, 20));
    h.datUkon = QDateTime(zitra, QTime(9, 50));
    NaplnDnyHod(h, false);
    EXPECT_EQ(h.hod, kc(3));
    NaplnDnyHod(h, true);
    EXPECT_EQ(h.dny, kc(1));
    EXPECT_EQ(h.hod, kc(0));
}

TEST(SouctyNajmu, TheRentTakesDaysBeforeHoursAndTheThirdRateByPieces)
{
    Smlouva s;
    RadekNajmu r;
    r.mnoz = kc(2);
    r.sazba1 = kc(150);
    r.sazba2 = kc(40);
    r.kauce = kc(300);
    s.radky = {r};
    s.hlava.dny = kc(3);
    s.hlava.hod = kc(5);
    SpoctiSoucty(s, false);
    EXPECT_EQ(s.hlava.najem, kc(900));
    EXPECT_EQ(s.hlava.kauce, kc(300));
    EXPECT_EQ(s.hlava.celkem, kc(600));
    SpoctiSoucty(s, true);
    EXPECT_EQ(s.hlava.celkem, kc(1200));
    // hours only when no day counts
    s.hlava.dny = {};
    SpoctiSoucty(s, false);
    EXPECT_EQ(s.hlava.najem, kc(400));
    // the third rate: once per quantity, or per piece when pieces are given
    s.hlava.hod = {};
    s.radky[0].sazba3 = kc(500);
    SpoctiSoucty(s, false);
    EXPECT_EQ(s.hlava.najem, kc(1000));
    s.hlava.ks = kc(4);
    SpoctiSoucty(s, false);
    EXPECT_EQ(s.hlava.najem, kc(4000));
    // each product to whole crowns, halves away from zero
    s.hlava.ks = {};
    s.radky[0].sazba3 = {};
    s.radky[0].mnoz = kc(1);
    s.radky[0].sazba2 = Currency::fromDouble(12.5);
    s.hlava.hod = kc(1);
    SpoctiSoucty(s, false);
    EXPECT_EQ(s.hlava.najem, kc(13));
}

TEST(SazbyNajmu, TheItemsPriceLevelsFillTheRatesOfTheContractsKind)
{
    PolozkaNajmu p;
    p.cislo = QStringLiteral("VRT");
    for (int i = 0; i <= 5; ++i) p.ceny[i] = kc(100 * (i + 1));   // PCENA 100, PCENA1 200 … PCENA5 600
    UrovneSazeb u{1, 2, 3, 4, 6, 0};
    RadekNajmu r = RadekZPolozky(p, 0, u);
    EXPECT_EQ(r.sazba1, kc(200));
    EXPECT_EQ(r.sazba2, kc(300));
    EXPECT_EQ(r.sazba3, kc(0));
    EXPECT_EQ(r.kauce, kc(600));
    EXPECT_EQ(r.mnoz, kc(1));
    // a third kind fills the third rate only; above 5 is the card's price, 0 none
    r = RadekZPolozky(p, 1, u);
    EXPECT_EQ(r.sazba1, kc(0));
    EXPECT_EQ(r.sazba3, kc(400));
    EXPECT_EQ(RadekZPolozky(p, 3, u).sazba3, kc(100));
    EXPECT_EQ(RadekZPolozky(p, 4, u).sazba3, kc(0));
}

TEST(VstupNajmu, AbsurdTypingIsRefused)
{
    EXPECT_FALSE(CtiDatumCas(QStringLiteral("32.1.")));
    EXPECT_FALSE(CtiDatumCas(QStringLiteral("abc")));
    EXPECT_EQ(*CtiDatumCas(QStringLiteral("16.12.2026 11:20")), QDateTime(QDate(2026, 12, 16), QTime(11, 20)));
    EXPECT_EQ(*CtiDatumCas(QStringLiteral("16.12.2026"), QTime(10, 0)), QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    EXPECT_FALSE(CtiCastku(QStringLiteral("dvě")));
    EXPECT_FALSE(CtiCastku(QStringLiteral("10000000000000")));
    EXPECT_EQ(*CtiCastku(QStringLiteral("1 210,50")), Currency::fromDouble(1210.5));
    Smlouva s;
    s.hlava.datum = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    s.hlava.jmeno = QStringLiteral("Jan Dvořák");
    RadekNajmu r;
    r.nazev = QStringLiteral("Vrtačka");
    s.radky = {r};
    EXPECT_EQ(KontrolaSmlouvy(s), u("Není zadáno číslo OP nájemce !"));
    s.hlava.cisloOP = QStringLiteral("OP1");
    EXPECT_EQ(KontrolaSmlouvy(s), QString());
    s.radky[0].kauce = kc(-100);
    EXPECT_EQ(KontrolaSmlouvy(s), u("Kauce nesmí být záporná !"));
    s.radky[0].kauce = Currency::fromInt(10000000000000LL);
    EXPECT_EQ(KontrolaSmlouvy(s), u("Částka je mimo rozsah !"));
    s.radky[0].kauce = {};
    s.hlava.jmeno.clear();
    EXPECT_EQ(KontrolaSmlouvy(s), u("Není zadáno jméno nájemce !"));
}

// ---- the writes on a fresh firm

TVysledekUkonu proved(const TUkonKnihy& u)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu p(rok);
    return p.Proved(u, QStringLiteral("S027"));
}

Smlouva smlouva(int kauce)
{
    Smlouva s;
    s.hlava.datum = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    s.hlava.jmeno = QStringLiteral("Jan Dvořák");
    s.hlava.cisloOP = QStringLiteral("OP123456");
    RadekNajmu r;
    r.cislo = QStringLiteral("VRT");
    r.nazev = QStringLiteral("Vrtačka");
    r.sazba1 = kc(605);
    r.kauce = kc(kauce);
    s.radky = {r};
    return s;
}

int64_t zapisNovou(int kauce)
{
    auto z = std::make_shared<ZapisSmlouvy>();
    z->smlouva = smlouva(kauce);
    SpoctiSoucty(z->smlouva, false);
    z->cu = TH002.CU;
    EXPECT_TRUE(proved(UkonZapisuSmlouvy(z)).hotovo());
    return z->smlouva.hlava.doklad;
}

QStringList kauce() { return radky(QStringLiteral("select TYP, OSTPRIJMY, POZNAMKA from S017 where TYP = 'OP' order by ID")); }

TEST(ZapisNajmu, TheDepositRowsFollowTheContractItsCorrectionAndItsCancel)
{
    UzivatelskyProgram p;
    TS001.PronUhrNaj = 0;
    // no deposit: no row
    const int64_t bez = zapisNovou(0);
    ASSERT_GT(bez, 0);
    EXPECT_TRUE(kauce().isEmpty());
    const int64_t c = zapisNovou(500);
    ASSERT_GT(c, bez);
    const QString op = QStringLiteral("OP|500|Kauce - smlouva č.%1, Jan Dvořák").arg(c);
    EXPECT_EQ(kauce(), QStringList{op});
    EXPECT_EQ(radky(QStringLiteral("select RADEK, CISLO, NAZEV, KAUCE from S028 where DOKLAD = %1").arg(c)),
              QStringList{u("1|VRT|Vrtačka|500")});

    // a correction to 700 books the 500 back and the 700; one without a change books nothing
    auto z = std::make_shared<ZapisSmlouvy>();
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        z->smlouva = NactiSmlouvu(tr, c);
    }
    z->nova = false;
    z->predchoziKauce = kc(500);
    z->smlouva.radky[0].kauce = kc(700);
    SpoctiSoucty(z->smlouva, false);
    ASSERT_TRUE(proved(UkonZapisuSmlouvy(z)).hotovo());
    z->predchoziKauce = kc(700);
    ASSERT_TRUE(proved(UkonZapisuSmlouvy(z)).hotovo());
    EXPECT_EQ(kauce(), (QStringList{op, QStringLiteral("OP|-500|Kauce - smlouva č.%1, Jan Dvořák").arg(c),
                                    QStringLiteral("OP|700|Kauce - smlouva č.%1, Jan Dvořák").arg(c)}));

    // the cancel: the name marked, the deposit back; a second cancel refused
    auto h = std::make_shared<HlavaNajmu>(z->smlouva.hlava);
    ASSERT_TRUE(proved(UkonZruseni(h)).hotovo());
    EXPECT_EQ(radky(QStringLiteral("select JMENO, TYPV, iif(DATUKON is null, 'N', 'A') from S027 where DOKLAD = %1").arg(c)),
              QStringList{u("*STORNO* Jan Dvořák|X|A")});
    EXPECT_EQ(kauce().size(), 4);
    EXPECT_EQ(kauce().last(), u("OP|-700|Kauce - smlouva č.%1, *STORNO* Jan Dvořák").arg(c));
    const TVysledekUkonu znovu = proved(UkonZruseni(h));
    EXPECT_EQ(znovu.zprava, u("Smlouva již byla vyúčtována - nelze ji zrušit !"));
    EXPECT_EQ(kauce().size(), 4);

    // a renter without his card: refused, nothing written
    auto spatna = std::make_shared<ZapisSmlouvy>();
    spatna->smlouva = smlouva(100);
    spatna->smlouva.hlava.cisloOP.clear();
    EXPECT_EQ(proved(UkonZapisuSmlouvy(spatna)).zprava, u("Není zadáno číslo OP nájemce !"));
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S027")), QStringList{QStringLiteral("2")});
}

QStringList prodej(int64_t doklad)
{
    return radky(QStringLiteral("select DP, TYPDP, KCND, KCBD2, KCDPH2, FAKTCELK, FORMAUHR, OBJEDNAVKA, NAZEVDO, BF,"
                                " cast(DATUM as date) from S021 where DOKLAD = %1").arg(doklad));
}

TEST(UkonceniNajmu, TheEndWritesTheSaleItsLinesAndTheTakingsAndItsCorrectionReplacesThem)
{
    UzivatelskyProgram p;
    TS001.PronUhrNaj = 0;
    TH002.DPH2 = 21;
    const int64_t c = zapisNovou(500);
    auto k = std::make_shared<Ukonceni>();
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        k->hlava = NactiSmlouvu(tr, c).hlava;
    }
    k->hlava.datUkon = QDateTime(QDate(2026, 12, 17), QTime(23, 50));
    k->hlava.najem = kc(1210);
    k->hlava.celkem = CelkemUkonceni(k->hlava);
    // the settling user is recorded at the end paid at the end too
    k->cu = 7;
    ASSERT_TRUE(proved(UkonUkonceni(k)).hotovo());
    ASSERT_GT(k->doklad, 0);
    EXPECT_EQ(prodej(k->doklad), QStringList{QStringLiteral("56|PR|-500|1000|210|710|H|%1|Jan Dvořák|0|17.12.2026").arg(c)});
    EXPECT_EQ(radky(QStringLiteral("select RADEK, CISLO, NAZEV, POPIS, PCENA, PCENAD, SAZBADPH from S022 where DOKLAD = %1 order by RADEK")
                        .arg(k->doklad)),
              (QStringList{u("1|9999990001|půjčovna|vyúčtování nájmu - vrácení kauce|-500|-500|0"),
                           u("2|9999990001|půjčovna|vyúčtování nájmu - nájem|1000|1210|21")}));
    // the takings on the end's own day, even written late in the evening
    EXPECT_EQ(radky(QStringLiteral("select TYP, TRZBY, DOKLAD, cast(DATUM as date), POZNAMKA from S017 where TYP = 'PR'")),
              QStringList{QStringLiteral("PR|710|%1|17.12.2026|Ukončení nájmu %2").arg(k->doklad).arg(c)});
    EXPECT_EQ(radky(QStringLiteral("select TYPV, DOKLAD2, CELKEM, CU2 from S027 where DOKLAD = %1").arg(c)),
              QStringList{QStringLiteral("2|%1|710|7").arg(k->doklad)});

    // the end corrected: the earlier documents go, the takings are there once
    k->hlava.najem = kc(605);
    k->hlava.celkem = CelkemUkonceni(k->hlava);
    k->oprava = true;
    ASSERT_TRUE(proved(UkonUkonceni(k)).hotovo());
    EXPECT_EQ(radky(QStringLiteral("select count(*), sum(TRZBY) from S017 where TYP = 'PR'")), QStringList{QStringLiteral("1|105")});
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S021 where DP = '56'")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S022 where DOKLAD = %1").arg(k->doklad)), QStringList{QStringLiteral("2")});

    // an ended contract is not cancelled
    auto h = std::make_shared<HlavaNajmu>(k->hlava);
    EXPECT_EQ(proved(UkonZruseni(h)).zprava, u("Smlouva již byla vyúčtována - nelze ji zrušit !"));
}

TEST(UkonceniNajmu, PaidAtHandOverTheWriteSellsAndTheEndGivesTheDepositBack)
{
    UzivatelskyProgram p;
    TS001.PronUhrNaj = 1;
    TH002.DPH2 = 21;
    auto z = std::make_shared<ZapisSmlouvy>();
    z->smlouva = smlouva(300);
    z->smlouva.hlava.dny = kc(2);
    SpoctiSoucty(z->smlouva, true);
    z->uhradaPriPredani = true;
    z->cu = TH002.CU;
    ASSERT_TRUE(proved(UkonZapisuSmlouvy(z)).hotovo());
    const HlavaNajmu& h = z->smlouva.hlava;
    ASSERT_GT(h.doklad2, 0);
    EXPECT_EQ(prodej(h.doklad2), QStringList{QStringLiteral("56|PR|300|1000|210|1510|H|%1|Jan Dvořák|0|15.12.2026").arg(h.doklad)});
    EXPECT_EQ(radky(QStringLiteral("select TRZBY from S017 where TYP = 'PR'")), QStringList{QStringLiteral("1510")});
    EXPECT_TRUE(kauce().isEmpty());
    auto k = std::make_shared<Ukonceni>();
    k->hlava = h;
    k->hlava.datUkon = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    k->uhradaPriPredani = true;
    k->cu = TH002.CU;
    ASSERT_TRUE(proved(UkonUkonceni(k)).hotovo());
    EXPECT_EQ(kauce(), QStringList{QStringLiteral("OP|-300|Kauce - smlouva č.%1, Jan Dvořák").arg(h.doklad)});
    // a correction of that end books no deposit again
    k->oprava = true;
    ASSERT_TRUE(proved(UkonUkonceni(k)).hotovo());
    EXPECT_EQ(kauce().size(), 1);
    EXPECT_EQ(radky(QStringLiteral("select TYPV, CU2, cast(DATUKON as date) from S027 where DOKLAD = %1").arg(h.doklad)),
              QStringList{QStringLiteral("2|%1|17.12.2026").arg(TH002.CU)});
}

} // namespace najem_test
