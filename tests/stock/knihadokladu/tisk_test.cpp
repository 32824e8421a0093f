// What the prints of the stock document book decide before a printout runs:
// the receipt printer and its one copy, the languages offered for a partner,
// the entry preselected for a document, the carrier's tracking number, and
// that nothing but document numbers reaches a printout.
#include <gtest/gtest.h>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "books/dotazyoknem.h"
#include "shared/context/modulforma.h"
#include "shared/records/tu001.h"
#include "shared/codelists/ciselniky.h"
#include "stock/doklady/sestavovac.h"
#include "stock/forms01.h"
#include "stock/sluzby/oceneni.h"
#include "stock/tisk/ramec.h"
#include "stock/karty/kontext.h"
#include "stock/knihadokladu/tiskknihy.h"
#include "support/prostredi.h"

namespace tisk_test {

namespace tk = stock::tiskknihy;
using namespace stock::doklady;

using knihadokladutest::K;

// A point-of-sale template goes to the receipt printer only when printed on
// a workstation whose receipt printer is of kind above 10; there it prints one copy.
TEST(TiskKnihyDokladu, AReceiptTemplateGoesToTheReceiptPrinterWithOneCopy)
{
    const struct {
        const char* sablona;
        int zpus, typProdPP, kopie;
        bool pp;
        int zpusPo, kopiePo;
    } pripady[] = {
        {"TSKLPAR1", 22, 11, 3, true, 31, 1},
        {"tsklpar5", 22, 12, 2, true, 31, 1},
        {"TSKLPAR1", 21, 11, 3, true, 21, 3},   // a preview stays a preview
        {"TSKLPAR1", 22, 10, 3, true, 22, 3},   // no receipt printer of that kind
        {"TSKLFAK1", 22, 11, 2, false, 22, 2},
        {"TSKLDOD1", 31, 0, 4, false, 31, 1},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.sablona);
        const tk::RezimTisku r = tk::RezimTiskuDokladu(QLatin1String(c.sablona), c.zpus, c.typProdPP, c.kopie);
        EXPECT_EQ(r.pp, c.pp);
        EXPECT_EQ(r.zpus, c.zpusPo);
        EXPECT_EQ(r.kopie, c.kopiePo);
    }
}

// The languages offered: none for a Czech partner; a partner's document
// language (else its country) is proposed and added to "CZ,EN" when missing;
// a pick of "CZ", nothing or a cancel prints in the template's own language.
TEST(TiskKnihyDokladu, APartnersLanguageIsOfferedAndPreselected)
{
    const struct {
        const char *zeme, *jazyk;
        bool ptat;
        const char *varianty, *navrh;
    } pripady[] = {
        {"", "DE", true, "CZ,EN,DE", "DE"},
        {"CZ", "", false, "", ""},
        {"", "", false, "", ""},
        {"AT", "", true, "CZ,EN,AT", "AT"},
        {"GB", "EN", true, "CZ,EN", "EN"},
        {" sk ", "", true, "CZ,EN,SK", "SK"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.zeme) + "/" + c.jazyk);
        const tk::NabidkaJazyka n = tk::NabidkaJazykaPartnera(QLatin1String(c.zeme), QLatin1String(c.jazyk));
        EXPECT_EQ(n.ptat, c.ptat);
        EXPECT_EQ(n.varianty, QLatin1String(c.varianty));
        EXPECT_EQ(n.navrh, QLatin1String(c.navrh));
    }
    EXPECT_EQ(tk::JazykZVolby(QStringLiteral("DE"), false), QStringLiteral("DE"));
    EXPECT_EQ(tk::JazykZVolby(QStringLiteral("CZ"), false), QStringLiteral("?"));
    EXPECT_EQ(tk::JazykZVolby(QString(), false), QStringLiteral("?"));
    EXPECT_EQ(tk::JazykZVolby(QStringLiteral("DE"), true), QStringLiteral("?"));
}

// The entry of the print list a document preselects, and the discount report
// on the discounts page.
TEST(TiskKnihyDokladu, ADocumentPreselectsTheEntryOfItsKind)
{
    const struct {
        const char *typ, *danDokl;
        int tiskPrevDL;
        bool slevy;
        int entry;
    } pripady[] = {
        {"PR", "4", 0, false, 5}, {"IN", "4", 0, false, 5}, {"PR", "1", 0, false, 1}, {"PR", "2", 0, false, 1},
        {"PR", "0", 0, false, 2}, {"PV", "0", 1, false, 2}, {"PV", "0", 0, false, 0}, {"NA", "0", 1, false, 0},
        {"PR", "1", 0, true, 18},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(tk::PredvolenaSestava(QLatin1String(c.typ), QLatin1String(c.danDokl), c.tiskPrevDL, c.slevy), c.entry)
            << c.typ << c.danDokl << c.tiskPrevDL << c.slevy;
}

// The carrier's tracking number of a parcel.
TEST(TiskKnihyDokladu, ACarrierGetsItsTrackingNumber)
{
    const struct {
        const char *kod, *dopr, *dodNazev, *cislo;
    } pripady[] = {
        {"12345", "DPD CZ", "", "13812345"},
        {"1234567890", "INTIME", "", "09412345678"},
        {"1234567890", "WE|DO", "", "09412345678"},
        {"X123456", "POST CZ", "Depo Brno 70", "NP123456C"},
        {"X123456", "POST BAL", "Novák", "DR123456C"},
        {"ABC1299", "123 KURYR", "", "ABC12"},
        {"7", "123 KURYR", "", ""},
        {"P-55", "PPL", "", "P-55"},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(tk::CisloSledovani(QString::fromUtf8(c.kod), QString::fromUtf8(c.dopr), QString::fromUtf8(c.dodNazev)),
                  QString::fromUtf8(c.cislo))
            << c.dopr;
}

// Marks reach a printout only as whole numbers: a list with anything else is no list.
TEST(TiskKnihyDokladu, OnlyDocumentNumbersReachAPrintout)
{
    EXPECT_EQ(tk::CislaDokladu(QStringLiteral("1001, 1002")), (QList<int64_t>{1001, 1002}));
    EXPECT_EQ(tk::SeznamCisel({1001, 1002}), QStringLiteral("1001,1002"));
    for (const char* s : {"1001,'x'", "1001) or (1=1", "abc", "-5", "1;2"})
        EXPECT_TRUE(tk::CislaDokladu(QLatin1String(s)).isEmpty()) << s;
    QStringList mnoho;
    for (int i = 1; i <= 5000; ++i) mnoho << QString::number(100000 + i);
    EXPECT_EQ(tk::CislaDokladu(mnoho.join(QLatin1Char(','))).size(), 5000);
}

struct TiskDokladu : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        proved("delete from SC02");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej', 'PR', '1')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('52', 'Výdejka', 'PR', '4')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
    }

    void doklad(int64_t doklad, const char* dp, const char* danDokl, const QString& partner, const char* zeme)
    {
        TS003Rec s003;
        s003.Typ = "PR";
        s003.DanDokl = danDokl;
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
        p.S091.FieldByName("DP").setAsString(dp);
        p.S091.FieldByName("DATUM").setAsDate(QDate(2024, 3, 15));
        p.S091.FieldByName("NAZEVDO").setAsString(partner);
        p.S091.FieldByName("KODZEME").setAsString(zeme);
        p.S091.FieldByName("FAKTURA").setAsInteger(doklad + 500000);
        p.S091.FieldByName("FAKTCELK").setAsCurrency(K("-121"));
        p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(1);
        p.S091.Post();
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("CISLO").setAsString("A100");
        p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Šroub"));
        p.S092.FieldByName("MJ").setAsString("ks");
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
        p.S092.FieldByName("CENA").setAsCurrency(K("100"));
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        p.S092.Post();
        SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
        tr.commit();
    }
};

// A document of a partner whose document language is DE offers "CZ,EN,DE"
// with DE preselected; one of a Czech partner offers nothing; the kind of a
// document comes from its movement type.
TEST_F(TiskDokladu, ADocumentOffersItsPartnersLanguageAndTellsItsKind)
{
    proved("insert into H031 (NAZEV, NAZEV1, JAZYKDOK) values ('Müller GmbH', 'Müller GmbH', 'DE')");
    proved("insert into H031 (NAZEV, NAZEV1) values ('Novák', 'Novák')");
    doklad(1001, "51", "1", QStringLiteral("Müller GmbH"), "");
    doklad(1002, "52", "4", QStringLiteral("Novák"), "CZ");
    const tk::NabidkaJazyka de = tk::NabidkaJazykaDokladu(1001);
    EXPECT_TRUE(de.ptat);
    EXPECT_EQ(de.varianty, QStringLiteral("CZ,EN,DE"));
    EXPECT_EQ(de.navrh, QStringLiteral("DE"));
    EXPECT_FALSE(tk::NabidkaJazykaDokladu(1002).ptat);
    EXPECT_FALSE(tk::NabidkaJazykaDokladu(9999).ptat) << "no such document, no question";

    const tk::DruhDokladu d1 = tk::NactiDruhDokladu(1001);
    EXPECT_TRUE(d1.nalezen);
    EXPECT_EQ(d1.typ, QStringLiteral("PR"));
    EXPECT_EQ(d1.danDokl, QStringLiteral("1"));
    EXPECT_EQ(d1.faktura, 501001);
    EXPECT_EQ(d1.faktCelk, K("-121"));
    EXPECT_EQ(tk::PredvolenaSestava(d1.typ, d1.danDokl, 0, false), 1);
    const tk::DruhDokladu d2 = tk::NactiDruhDokladu(1002);
    EXPECT_EQ(tk::PredvolenaSestava(d2.typ, d2.danDokl, 0, false), 5);
    EXPECT_FALSE(tk::NactiDruhDokladu(9999).nalezen);

    // The cash document of the sale: its tax-document number, a refund for a negative total.
    const auto refund = tk::PokladniDokladTisku(d1);
    ASSERT_TRUE(refund.has_value());
    EXPECT_EQ(refund->faktura, 501001);
    EXPECT_EQ(refund->druh, -1);
    tk::DruhDokladu platba = d1;
    platba.faktCelk = K("121");
    EXPECT_EQ(tk::PokladniDokladTisku(platba)->druh, 0);
    platba.faktura = 0;
    EXPECT_FALSE(tk::PokladniDokladTisku(platba).has_value()) << "no tax document, no cash document";
    EXPECT_FALSE(tk::PokladniDokladTisku(tk::NactiDruhDokladu(9999)).has_value());
}

struct NahledCenovychRozdilu : firmatest::FirmaTest {
    std::unique_ptr<TFormS01> s01;
    NahledCenovychRozdilu() { sSystemem = true; }
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TS002.KnihaSDok = 1;
        TU001 = TU001Rec{};
        TU001.Rok = 2024;
        TH002.CisloFirmy = 1;
        TH002.CU = 3;
        TH002.Uzel = 1;
        TH002.DPH1 = 12;
        TH002.DPH2 = 21;
        s01 = std::make_unique<TFormS01>();
        RegistrujModulovouFormu(s01.get());
        ASSERT_TRUE(s01->NactiS001(true));
        TS001.Mes = 2;
        TS001.CenRozStred = "S1";
        proved("delete from SC02");
        proved("insert into SC02 (DP, NAZEV, TYP) values ('61', 'Cenové rozdíly', 'CR')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('SD', 1, 'Skladové doklady', 2024100001, 2024199999, 2024100001)");
        s01->NactiCiselniky(true);
        stock::NastavNahledDokladu({});
    }
    void TearDown() override
    {
        s01.reset();
        FirmaTest::TearDown();
    }
};

// A price-difference run that writes a document shows that document in the
// preview of the stock-document printout, one copy, where it used to say that
// no preview was available.
TEST_F(NahledCenovychRozdilu, ARunThatWritesADocumentShowsItsPreview)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, KATSLEV) values ('A', 'A', 'ks', '1', '10', '2', 'A')");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, PNMNOZ, CENA, PCENA, PCENAD)"
           " values (1, 'A', 'A', 'ks', 0, 150, 0, 0, 50, 60.5)");   // value without quantity
    struct Predano {
        QString nazev;
        int zpus = 0, kopie = 0;
        QString doklad;
    };
    std::vector<Predano> predano;
    s01->Ramec().Predej = [&](TiskovaUloha& u, int zpus) {
        QString doklad;
        MemTable& h = s01->Ramec().pFIBDataSet1;
        if (h.isActive() && !h.IsEmpty()) doklad = h.FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed();
        predano.push_back({u.nazev, zpus, u.kopie, doklad});
    };
    TDotazyOknem oknem;
    stock::OceneniSkladu oceneni;
    oceneni.ZauctujCenRoz(QDate(2024, 6, 30), 0, QString(), true, nullptr, nullptr, oknem);
    EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Byl zapsán doklad 2024100001 zaúčtování cenových rozdílů !")});
    ASSERT_EQ(predano.size(), 1u) << zpravy().join(" | ").toStdString();
    EXPECT_TRUE(predano[0].nazev.startsWith(QLatin1String("TSKLDOK"))) << predano[0].nazev.toStdString();
    EXPECT_EQ(predano[0].zpus, 21);
    EXPECT_EQ(predano[0].kopie, 1);
    EXPECT_EQ(predano[0].doklad, QStringLiteral("2024100001"));
}

} // namespace tisk_test
