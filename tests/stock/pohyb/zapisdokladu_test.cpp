// The writer of a stock document over the open stock window of a fresh firm:
// the document the window holds goes into the database as its rows, a
// transfer with its receiving half, a material issue for a job order with
// the job's item, an archive year's document into both years alike; and a
// document the writer refuses leaves no row in either year and says why.
#include "oknozapisu.h"

namespace zapisdokladu_test {

using namespace zapistest;
using namespace stock::pohyb;

// A transfer from warehouse 1 to 3 writes its issue and its receiving half
// (movement type less 40) with one line each, and the log row.
TEST(ZapisDokladu, ATransferWritesItsIssueAndItsReceivingHalf)
{
    Okno w("81");
    ASSERT_TRUE(w.o);
    testsupport::proved(data(), "insert into SC04 (SKLAD, NAZEV) values (3, 'Prodejna')");
    polozka("P1");
    w.hlava("PSKL", 3);
    w.radek("P1", "4");
    w.o->stav.DokladPP = 900001;
    w.o->stav.zapisDokladu.nazevSkladu = u("Hlavní sklad");
    const int64_t doklad = w.doklad();
    ASSERT_GT(doklad, 0);
    ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(radky(data(), "select DOKLAD, DP, TYPDP, POL from S021 order by TYPDP desc"),
              (QStringList{QString::number(doklad) + u("|81|PV|1"), u("900001|41|PP|1")}));
    EXPECT_EQ(radky(data(), "select DOKLAD, RADEK, SKLAD, CISLO, MNOZ from S022 order by TYPDP desc"),
              (QStringList{QString::number(doklad) + u("|1|1|P1|4"), u("900001|1|3|P1|4")}));
    EXPECT_EQ(radky(data(), "select count(*) from S071"), QStringList{u("1")});
    const StavZapisu& z = w.o->stav.zapisDokladu;
    EXPECT_EQ(z.prev_Dp, 900001);
    EXPECT_EQ(z.prev_zeSkladu, 1);
    EXPECT_EQ(z.prev_naSklad, 3);
    EXPECT_TRUE(z.prev_seznam.startsWith(u("P1 Zboží P1 Popis 4 ks 50\n"))) << z.prev_seznam.toStdString();
    EXPECT_FALSE(z.douctNV);
}

// A cash sale of two pieces at 50.00 with 21 % VAT: one receipt head, one
// line priced without and with VAT, the log row of the desk and the sale in
// the open cash statement.
TEST(ZapisDokladu, ACashSaleWritesItsReceiptAndItsCashJournalRow)
{
    Okno w(nullptr, "56");
    ASSERT_TRUE(w.o);
    polozka("K1");
    w.radek("K1", "2");
    w.o->VypocetSouctu(0);   // the write command totals the document before it writes
    w.o->stav.S003.Vypis = 1;
    w.o->stav.zapisDokladu.zmena1 = u("Prodej");
    ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(radky(data(), "select DP, TYPDP, BF, POL, FAKTCELK from S021"), QStringList{u("56|PR|0|1|100")});
    EXPECT_EQ(radky(data(), "select RADEK, CISLO, MNOZ, PCENA, PCENAD, SAZBADPH from S022"),
              QStringList{u("1|K1|2|41.322|50|21")});
    EXPECT_EQ(radky(data(), "select TEXT from S071"), QStringList{u("Prodej - pokladní prodej")});
    EXPECT_EQ(radky(data(), "select VYPIS, TYP, TRZBY from S017"), QStringList{u("1|PR|100")});
}

// A complaint's transfer note into the complaints warehouse and its return
// note: each writes as a transfer and stores its number into the complaint,
// the transfer as DOKLADS, the return as DOKLADN.
TEST(ZapisDokladu, AComplaintsTransferAndReturnNoteStoreTheirNumbersInTheComplaint)
{
    for (const auto& [druh, sklad, cil, sloupec] : {std::tuple{int(RezimPrevodkaReklamace), 1, 9, "DOKLADS"},
                                                     std::tuple{int(RezimNavratkaReklamace), 9, 1, "DOKLADN"}}) {
        SCOPED_TRACE(sloupec);
        Okno w("81");
        ASSERT_TRUE(w.o);
        testsupport::proved(data(), "insert into S025 (DOKLAD, DATUM, TYP, NAZEV) values (20260007, '2026-12-15', 'P', 'Sklad')");
        testsupport::proved(data(), "insert into SC04 (SKLAD, NAZEV) values (9, 'Reklamace')");
        polozka("R1");
        w.hlava("SKLAD", sklad);
        w.hlava("PSKL", cil);
        w.radek("R1", "1");
        w.o->stav.DruhZap = druh;
        w.o->stav.CisReklam = 20260007;
        w.o->stav.DokladPP = 900001;
        const int64_t doklad = w.doklad();
        ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        EXPECT_EQ(radky(data(), QStringLiteral("select OBJEDNAVKA from S021 where DOKLAD = %1").arg(doklad)), QStringList{u("20260007")});
        EXPECT_EQ(radky(data(), QStringLiteral("select coalesce(DOKLADS, 0), coalesce(DOKLADN, 0) from S025")),
                  QStringList{QLatin1String(sloupec) == QLatin1String("DOKLADS") ? u("%1|0").arg(doklad) : u("0|%1").arg(doklad)});
    }
}

// An issue line taking goods back (a negative quantity of an item of kind 1
// or 2) is told to the follow-up; a line of no kind is not such a line.
TEST(ZapisDokladu, OnlyGoodsOfKindOneOrTwoTakenBackAreTold)
{
    struct Pripad {
        const char* druh;
        const char* mnoz;
        bool douctNV;
    };
    for (const Pripad& c : {Pripad{"1", "-1", true}, Pripad{"2", "-1", true}, Pripad{"", "-1", false},
                            Pripad{"3", "-1", false}, Pripad{"1", "1", false}}) {
        SCOPED_TRACE(std::string(c.druh) + " " + c.mnoz);
        Okno w("60");
        ASSERT_TRUE(w.o);
        polozka("D1");
        w.radek("D1", c.mnoz);
        MemTable& r = w.o->pamet.S092;
        const auto pred = std::exchange(r.BeforePost, {});
        if (r.state() == MemTable::State::Browse) r.Edit();
        r.FieldByName(QStringLiteral("DRUH")).setAsString(QLatin1String(c.druh));
        r.Post();
        r.BeforePost = pred;
        ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        EXPECT_EQ(w.o->stav.zapisDokladu.douctNV, c.douctNV);
    }
}

// A material issue charged to job order 5 adds the job's item of source "SD"
// pointing at its row.
TEST(ZapisDokladu, AnIssueForAJobOrderAddsTheJobsItem)
{
    Okno w("60");
    ASSERT_TRUE(w.o);
    polozka("M1");
    testsupport::proved(data(), "insert into V021 (ZAKAZKA, NAZEV) values (5, 'Oprava střechy')");
    w.hlava("ZAKAZKA", 5);
    w.radek("M1", "2");
    const int64_t doklad = w.doklad();
    ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(radky(data(), "select ZAKAZKA, TYPPOL, ZDROJ, DOKLAD, RADEK, SKLAD, CISLO, MJ, MNOZ from V022"),
              QStringList{u("5|1|SD|") + QString::number(doklad) + u("|1|1|M1|ks|2")});
    EXPECT_EQ(radky(data(), "select TYPDP, POL from S021"), QStringList{u("SP|1")});
}

// What the writer refuses: nothing of the document in the transaction, the
// user told why, the document still in the window.
TEST(ZapisDokladu, ARefusedDocumentLeavesNoRowAndSaysWhy)
{
    struct Pripad {
        const char* jmeno;
        const char* dp;
        const char* polozka;   // nullptr: a line without its item
        const char* sk;
        int64_t doklad;        // 0: the number the window offered
        const char* zprava;
        int druhZap = RezimZapis;
        const char* typ1 = "1";
    };
    const Pripad pripady[] = {
        {"a line without its item", "60", nullptr, "30", 0, "Na řádku 1 není zadána položka - doklad nelze zapsat !"},
        {"a group the code list lacks", "60", "G1", "99", 0,
         "Účetní skupina \"99\" položky G1 na řádku 1 nenalezena v číselníku !"},
        {"a number the series did not give", "60", "N1", "30", -3, "Číslo dokladu -3 není platné - doklad nelze zapsat !"},
        {"the invoicing of a job that is not open", "60", "J1", "30", 0, "Zakázka 0 je již uzavřena !", RezimFakturaceZakazky},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        Okno w(c.dp);
        ASSERT_TRUE(w.o);
        polozka(c.polozka ? c.polozka : "X1");
        w.radek(c.polozka ? c.polozka : "X1", "1");
        // the line as a file read into the window may bring it: without its item, or of another group
        MemTable& r = w.o->pamet.S092;
        const auto pred = std::exchange(r.BeforePost, {});
        const auto po = std::exchange(r.AfterPost, {});
        r.Edit();
        r.FieldByName(QStringLiteral("SK")).setAsString(QLatin1String(c.sk));
        r.FieldByName(QStringLiteral("TYP1")).setAsString(QLatin1String(c.typ1));
        if (!c.polozka) r.FieldByName(QStringLiteral("CISLO")).setAsString(QString());
        r.Post();
        r.BeforePost = pred;
        r.AfterPost = po;
        if (c.doklad != 0) {
            MemTable& h = w.o->pamet.S091;
            h.First();
            h.Edit();
            h.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(c.doklad);
            h.Post();
        }
        w.o->stav.DruhZap = c.druhZap;
        const int radku = w.o->pamet.S092.RecordCount();
        const Okno::Vysledek v = w.zapis();
        EXPECT_FALSE(v.zapsano);
        EXPECT_EQ(v.hlavy, 0);
        EXPECT_TRUE(w.dotazy.texty.join(u(" / ")).contains(u(c.zprava))) << w.dotazy.texty.join(u(" / ")).toStdString();
        EXPECT_EQ(w.o->pamet.S092.RecordCount(), radku);
        EXPECT_EQ(radky(data(), "select count(*) from S021"), QStringList{u("0")});
    }
}

// A later attempt refuses a line of a missing group as the first did, but
// says nothing again.
TEST(ZapisDokladu, ALaterAttemptRefusesAMissingGroupWithoutTellingAgain)
{
    Okno w("60");
    ASSERT_TRUE(w.o);
    polozka("S1");
    w.radek("S1", "1");
    MemTable& r = w.o->pamet.S092;
    const auto pred = std::exchange(r.BeforePost, {});
    if (r.state() == MemTable::State::Browse) r.Edit();
    r.FieldByName(QStringLiteral("SK")).setAsString(u("55"));
    r.Post();
    r.BeforePost = pred;
    const Okno::Vysledek v = w.zapis(nullptr, 2);
    EXPECT_FALSE(v.zapsano);
    EXPECT_EQ(v.hlavy, 0);
    EXPECT_TRUE(w.dotazy.texty.isEmpty()) << w.dotazy.texty.join(u(" / ")).toStdString();
}

// An archive year: the same head, lines and log go into the next year; a
// refusal there leaves neither year written.
TEST(ZapisDokladu, AnArchiveYearsDocumentGoesIntoBothYearsAlike)
{
    Okno w("60");
    ASSERT_TRUE(w.o);
    testsupport::TempDatabase dalsiSoubor("DATA.FDB", "dalsi.fdb");
    auto dalsi = dalsiSoubor.connect();
    polozka("A1");
    // the next year's catalogue and cards as the year's opening carried them over
    polozka("A1", "30", *dalsi);
    w.radek("A1", "3");
    ASSERT_TRUE(w.zapis(dalsi.get()).zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    for (const char* sql : {"select DOKLAD, DP, TYPDP, DATUM, POL, NAZEVDO from S021",
                            "select DOKLAD, RADEK, DP, SKLAD, CISLO, MNOZ, PCENA, PCENAD from S022",
                            "select DOKLAD, TEXT, DP from S071", "select DOKLAD, RADEK, EVCISLO from S023"})
        EXPECT_EQ(radky(*dalsi, QLatin1String(sql)), radky(data(), QLatin1String(sql))) << sql;
    EXPECT_EQ(radky(*dalsi, "select count(*) from S021").value(0), u("1"));

    // the next document of the window with a group the code list lacks
    const int64_t dalsiDoklad = w.doklad() + 1;
    MemTable& h = w.o->pamet.S091;
    h.First();
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(dalsiDoklad);
    h.Post();
    MemTable& r = w.o->pamet.S092;
    r.First();
    const auto pred = std::exchange(r.BeforePost, {});
    if (r.state() == MemTable::State::Browse) r.Edit();
    r.FieldByName(QStringLiteral("SK")).setAsString(u("77"));
    r.Post();
    r.BeforePost = pred;
    const Okno::Vysledek v = w.zapis(dalsi.get());
    EXPECT_FALSE(v.zapsano);
    EXPECT_EQ(v.hlavy, 1);
    EXPECT_EQ(v.hlavyDalsi, 1);
}

} // namespace zapisdokladu_test

namespace zapisdokladu_test {

// A sale covering every open line of an order in part: its completion is
// asked about once, before the write; a second attempt after a failed one
// asks nothing again and acts on the answer given (no: the order stays open).
TEST(ZapisDokladu, TheOrdersCompletionIsAskedOnceForEveryAttempt)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    polozka("P1");
    TS001.ObjPVyriz = 1;
    testsupport::proved(data(), "insert into S041 (EVIDCIS, DATUM, NAZEVDO) values (801, '2026-03-01', 'Novák')");
    testsupport::proved(data(), "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MJ, MNOZOBJ, MNOZDOD) values (801, 1, 1, 'P1', 'ks', 10, 0)");
    const QString id = radky(data(), "select ID from S042").value(0);
    w.radek("P1", "4");
    MemTable& r = w.o->pamet.S092;
    r.Edit();
    r.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(u("801"));
    r.FieldByName(QStringLiteral("RADEKOBJ")).setAsInteger(id.toInt());
    ASSERT_TRUE(r.Post());
    const QString otazka = u("Objednávka 801 nebyla zcela pokryta !\rOznačit objednávku jako vyřízenou ?");
    {
        // the first attempt fails after the writer ran: nothing of it stays
        db::Transaction tr(data());
        tr.start();
        KontextZapisu k{w.o->pamet, w.o->stav, w.dotazy, tr, nullptr};
        ZapisSkladDokladu(k, false, 1);
        ASSERT_FALSE(w.o->stav.zapisDokladu.chybaZapis) << w.dotazy.texty.join(u(" / ")).toStdString();
        tr.rollback();
    }
    EXPECT_EQ(radky(data(), "select MNOZDOD from S042"), QStringList{u("0")});
    ASSERT_TRUE(w.zapis(nullptr, 2).zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(w.dotazy.texty.count(otazka), 1) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(radky(data(), "select MNOZDOD from S042"), QStringList{u("4")});
    EXPECT_EQ(radky(data(), "select iif(DATVYRIZ is null, 0, 1), BP from S041"), QStringList{u("0|N")});
    TS001.ObjPVyriz = 0;
}

} // namespace zapisdokladu_test
