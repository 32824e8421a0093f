// The correction of a written stock document over the open stock window of a
// fresh firm: the earlier version is taken out before the rewrite (order
// deliveries back, the cash payment of its invoice reversed, its invoice,
// cash-journal sale row, transfer half and job items gone) and the rewrite
// takes the same number; an order line deleted meanwhile stops it whole; an
// archive year's correction goes into both years.
#include "oknozapisu.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "stock/pohyb/vymazdokladu.h"

namespace vymazdokladu_test {

using namespace zapistest;
using namespace stock::pohyb;

// The document in the window written as new under a reserved number.
int64_t zapisNovy(Okno& w, db::Database* dalsi = nullptr)
{
    const int64_t doklad = w.cisloDoHlavy();
    MemTable& h = w.o->pamet.S091;
    if (w.o->stav.S003.DanDokl.str() == u"1") h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(doklad + 7000000);
    h.Post();
    w.o->VypocetSouctu(0);
    EXPECT_TRUE(w.zapis(dalsi).zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    return doklad;
}

// The written document taken into the window for correction, its first line
// now of `mnoz` pieces.
void oprav(Okno& w, int64_t doklad, const char* mnoz)
{
    StavPohybu& s = w.o->stav;
    s.DruhZap = RezimOprava;
    s.oprava = true;
    s.zapis = false;
    s.OprDoklad = doklad;
    MemTable& h = w.o->pamet.S091;
    h.First();
    s.puvFaktura = h.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    MemTable& r = w.o->pamet.S092;
    r.First();
    r.Edit();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(mnoz));
    r.Post();
    w.o->VypocetSouctu(0);
}

// A sale on invoice paid in cash, corrected: the old payment reversed as the
// stock parameter recorded it, the invoice written anew with its history.
TEST(VymazDokladu, ACorrectedCashInvoiceReversesItsPaymentAndIsWrittenAgain)
{
    struct Pripad {
        int uhradaFVH;
        QStringList platby;     // H073 KC, TEXT
        QStringList deniku;     // S017 TYP, OSTPRIJMY
    };
    const Pripad pripady[] = {
        {2, {u("100|Úhrada - 100 Kč"), u("-100|Oprava úhrady - 100 Kč"), u("150|Úhrada - 150 Kč")}, {}},
        {1, {}, {u("OP|100"), u("OP|-100"), u("OP|150")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.uhradaFVH);
        Okno w("51");
        ASSERT_TRUE(w.o);
        TS001.UhradaFVH = int16_t(c.uhradaFVH);
        TU001.FVUhradaH = 0;
        polozka("H1");
        w.hlava("FORMAUHR", u("H"));
        w.radek("H1", "2");
        MemTable& h = w.o->pamet.S091;
        h.First();
        h.Edit();
        h.FieldByName(QStringLiteral("FORMAUHR")).setAsString(u("H"));
        h.Post();
        const int64_t doklad = zapisNovy(w);
        ASSERT_EQ(radky(data(), "select KCCELC from H023"), QStringList{u("100")});
        oprav(w, doklad, "3");
        ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        EXPECT_EQ(radky(data(), "select DOKLAD from S021"), QStringList{QString::number(doklad)});
        EXPECT_EQ(radky(data(), "select MNOZ from S022"), QStringList{u("3")});
        EXPECT_EQ(radky(data(), "select KCCELC, DATVYST - coalesce(DATZAPL, DATVYST) from H023"), QStringList{u("150|0")});
        EXPECT_EQ(radky(data(), "select MNOZ, KCBD from H024"), QStringList{u("3|123.97")});
        EXPECT_EQ(radky(data(), "select KC, substring(TEXT from 1 for position(' Kč' in TEXT) + 2) from H073 order by ID"),
                  c.platby);
        EXPECT_EQ(radky(data(), "select TYP, OSTPRIJMY from S017 order by ID"), c.deniku);
        EXPECT_EQ(radky(data(), "select TEXT from H074 order by ID"),
                  (QStringList{u("Zápis úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"),
                               u("Zápis faktury (sklad - pohyb zásob)"),
                               u("Oprava úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"),
                               u("Zápis úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"),
                               u("Oprava faktury (sklad - pohyb zásob)")}));
    }
    TS001.UhradaFVH = 0;
}

// What the taking-out does by the kind of the old document.
TEST(VymazDokladu, TheOldDocumentsEffectsGoByItsKind)
{
    struct Pripad {
        const char* jmeno;
        const char* dp;
        const char* dotaz;        // rows after the correction
        QStringList ocekavano;
    };
    const Pripad pripady[] = {
        {"a sale against an order gives its delivery back", "52", "select MNOZDOD from S042", {u("0")}},
        {"an issue list leaves the order alone", "59", "select MNOZDOD from S042", {u("5")}},
        {"a consumption drops its job items", "60", "select count(*) from V022", {u("0")}},
        {"a sale's cash-journal row of its statement goes", "52", "select VYPIS from S017 where TYP = 'PR' order by VYPIS", {u("8")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        Okno w(c.dp);
        ASSERT_TRUE(w.o);
        polozka("O1");
        if (QLatin1String(c.dp) == u"60") {
            testsupport::proved(data(), "insert into V021 (ZAKAZKA, NAZEV) values (5, 'Oprava')");
            w.hlava("ZAKAZKA", 5);
        }
        w.radek("O1", "5");
        const int64_t doklad = zapisNovy(w);
        const QString d = QString::number(doklad);
        // what other parts wrote for the old document
        testsupport::proved(data(), "insert into S042 (EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZDOD) values (77, 1, 'O1', 5, 5)");
        testsupport::proved(data(), u("update S022 set CISLOOBJ = '77', RADEKOBJ = (select ID from S042) where DOKLAD = %1").arg(d));
        testsupport::proved(data(), u("insert into S017 (VYPIS, TYP, DOKLAD, DATUM) values (7, 'PR', %1, '2026-01-05 10:11:12')").arg(d));
        testsupport::proved(data(), u("insert into S017 (VYPIS, TYP, DOKLAD, DATUM) values (8, 'PR', %1, '2026-01-06 10:11:12')").arg(d));
        w.o->stav.puvVypis = 7;
        oprav(w, doklad, "4");
        db::Transaction tr(data());
        tr.start();
        KontextZapisu k{w.o->pamet, w.o->stav, w.dotazy, tr, nullptr};
        VymazDokladu(k, false);
        tr.commit();
        EXPECT_EQ(radky(data(), QLatin1String(c.dotaz)), c.ocekavano);
        for (const char* t : {"S021", "S022", "S023"})
            EXPECT_EQ(radky(data(), u("select count(*) from %1 where DOKLAD = %2").arg(QLatin1String(t), d)), QStringList{u("0")}) << t;
        if (QLatin1String(c.dp) == u"52") {
            EXPECT_EQ(w.o->stav.puvDatum, QDateTime(QDate(2026, 1, 5), QTime(10, 11, 12)));
        }
    }
}

// A transfer corrected: the old receiving half goes, one new pair stays.
TEST(VymazDokladu, ACorrectedTransferLeavesOnePair)
{
    Okno w("81");
    ASSERT_TRUE(w.o);
    testsupport::proved(data(), "insert into SC04 (SKLAD, NAZEV) values (3, 'Prodejna')");
    polozka("P1");
    w.hlava("PSKL", 3);
    w.radek("P1", "4");
    w.o->stav.DokladPP = 900001;
    MemTable& h = w.o->pamet.S091;
    h.First();
    h.Edit();
    h.FieldByName(QStringLiteral("DODLIST")).setAsString(u("900001"));
    h.Post();
    const int64_t doklad = zapisNovy(w);
    oprav(w, doklad, "6");
    ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(radky(data(), "select DOKLAD, TYPDP, DODLIST from S021 order by TYPDP desc"),
              (QStringList{QString::number(doklad) + u("|PV|900001"), u("900001|PP|") + QString::number(doklad)}));
    EXPECT_EQ(radky(data(), "select DOKLAD, SKLAD, MNOZ from S022 order by SKLAD"),
              (QStringList{QString::number(doklad) + u("|1|6"), u("900001|3|6")}));
}

// An order line deleted since the old document delivered it: the correction
// stops with a message and nothing of it is written.
TEST(VymazDokladu, AnOrderLineDeletedMeanwhileStopsTheCorrection)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    polozka("Z1");
    w.radek("Z1", "5");
    const int64_t doklad = zapisNovy(w);
    testsupport::proved(data(), u("update S022 set CISLOOBJ = '77', RADEKOBJ = 4242 where DOKLAD = %1").arg(doklad));
    oprav(w, doklad, "2");
    try {
        w.zapis();
        ADD_FAILURE() << "the correction went through";
    } catch (const TOdmitnutiUkonu& o) {
        EXPECT_EQ(o.zprava, u("Řádek 4242 objednávky 77 mezitím někdo smazal - opravu dokladu nelze zapsat !"));
    }
    EXPECT_EQ(radky(data(), "select MNOZ from S022"), QStringList{u("5")});
}

// The production receipts left over after a correction: this document's only.
TEST(VymazDokladu, OnlyThisDocumentsUnusedProductionReceiptsAreDeleted)
{
    Okno w("60");
    ASSERT_TRUE(w.o);
    // rows of two sales documents in the daily production of the template
    testsupport::proved(data(), "insert into V038 (DOKLAD, VYDLIST) values (1, '#')");
    testsupport::proved(data(), "insert into V038 (DOKLAD, VYDLIST) values (2, '#')");
    testsupport::proved(data(), "insert into V038 (DOKLAD, VYDLIST) values (2, 'A')");
    db::Transaction tr(data());
    tr.start();
    KontextZapisu k{w.o->pamet, w.o->stav, w.dotazy, tr, nullptr};
    SmazNepouziteVyrobniPrijmy(k, false, 2);
    tr.commit();
    EXPECT_EQ(radky(data(), "select DOKLAD, VYDLIST from V038 order by DOKLAD, VYDLIST"), (QStringList{u("1|#"), u("2|A")}));
}

// An archive year: the correction goes into both years.
TEST(VymazDokladu, AnArchiveYearsCorrectionGoesIntoBothYears)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    testsupport::TempDatabase dalsiSoubor("DATA.FDB", "dalsi.fdb");
    auto dalsi = dalsiSoubor.connect();
    polozka("A1");
    polozka("A1", "30", *dalsi);
    w.radek("A1", "3");
    const int64_t doklad = zapisNovy(w, dalsi.get());
    oprav(w, doklad, "1");
    ASSERT_TRUE(w.zapis(dalsi.get()).zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    for (const char* sql : {"select DOKLAD, FAKTCELK from S021", "select DOKLAD, MNOZ from S022", "select FAKTURA, KCCELC from H023",
                            "select RADEK, MNOZ from H024", "select TEXT from H074 order by ID"})
        EXPECT_EQ(radky(*dalsi, QLatin1String(sql)), radky(data(), QLatin1String(sql))) << sql;
    EXPECT_EQ(radky(*dalsi, "select MNOZ from S022"), QStringList{u("1")});
}

} // namespace vymazdokladu_test
