// Parcels of the dispatch book: the lines of the sales waiting for a carrier
// spread over work parcels by the carrier's piece and weight limits, moved
// between parcels of one invoice only, written with the numbers of the
// carrier's series in one piece of work (cash on delivery on the first parcel,
// declared values adding up to the invoice), closed in dispatch lists that
// queue exactly the parcels they stamp, and the firm's own routes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "stock/rozvoz/cislawedo.h"
#include "stock/rozvoz/sluzbabaliku.h"
#include "support/prostredi.h"
#include "baliky_fixture.h"
#include "platform/programtime.h"

namespace baliky_test {

namespace bl = stock::baliky;

// Four tyres of 10 kg in parcels of at most two pieces, the valves as one row
// with the last tyres; the IDs in the workstation's own million.
TEST_F(Baliky, TyresSpreadOverParcelsByTheCarriersLimits)
{
    prodej(101, 9001, "F", "1000");
    radek(101, 1, "205/55 R16", "4", "10");
    radek(101, 2, "VENTIL", "4", "0");
    sestav();
    EXPECT_EQ(radky("select ID, CKOD, MNOZ from S294 where UZEL = 3 order by ID"),
              (QStringList{"3000010|1010|1", "3000020|1010|1", "3000030|1020|1",
                           "3000040|1020|1", "3000050|1020|4"}));
}

// A rim over 17 inches goes one tyre a parcel; a quantity below one piece
// makes no row, 2.5 pieces make two; each document starts its own parcel.
TEST_F(Baliky, BigTyresGoOneAParcelAndPartPiecesAreLeft)
{
    prodej(101, 9001, "F", "1000");
    radek(101, 1, "225/45 R18", "2", "12");
    prodej(102, 9002, "F", "1000");
    radek(102, 1, "195/65 R15", "2.5", "8");
    radek(102, 2, "185/60 R14", "0.5", "8");
    sestav();
    EXPECT_EQ(radky("select CKOD, DOKLAD, MNOZ from S294 where UZEL = 3 order by ID"),
              (QStringList{"1010|101|1", "1020|101|1", "1030|102|1", "1030|102|1"}));
    const QStringList tabulka[] = {{"PPL CZ", "225/45 R18", "1"}, {"PPL CZ", "245/40 R17", "1"}, {"PPL CZ", "205/55 R16", "2"},
                                   {"GLS CZ", "235/45 R17", "1"}, {"DPD CZ", "205/55 R18", "1"}, {"WE|DO", "205/55 R18", "2"},
                                   {"PPL CZ", "Duše", "0"},       {"PPL CZ", "BEZ ERKA", "2"}};
    for (const QStringList& p : tabulka)
        EXPECT_EQ(bl::LimitKusu(p[0], p[1], 2), p[2].toInt()) << p.join(' ').toStdString();
}

// WE|DO's service area: a document goes when its parcels' post code (the
// delivery address's when it has one) is one of the area's, blanks aside;
// the area's file gives of each line the code before ";".
TEST_F(Baliky, TheServiceAreaTakesTheDocumentsOfItsPostCodes)
{
    proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, MAXPOCET, MAXVAHA) values ('WE|DO', 'WE|DO', 8, 0, 2, 100)");
    prodej(101, 9001, "F", "100", QStringLiteral("WE|DO"));   // 602 00 Brno
    radek(101, 1, "VENTIL", "1", "0");
    prodej(102, 9002, "F", "100", QStringLiteral("WE|DO"));
    proved("update S021 set PSC = '110 00' where DOKLAD = 102");
    radek(102, 1, "VENTIL", "1", "0");
    prodej(103, 9003, "F", "100", QStringLiteral("WE|DO"));   // delivered elsewhere than its seat
    proved("update S021 set DODNAZEV1 = 'Sklad Novák', DODPSC = '11000', PSC = '60200' where DOKLAD = 103");
    radek(103, 1, "VENTIL", "1", "0");
    const QSet<QString> oblast = bl::PscOblasti(QStringLiteral("110 00;Praha 1\r\n\n  ;\r\n70030;Ostrava\r\n60200') or ('1'='1\r\n"));
    EXPECT_EQ(oblast, (QSet<QString>{"11000", "70030", "60200')or('1'='1"}));
    ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::NoveStitky(t, QStringLiteral("WE|DO"), 3, 1, programtime::now(), &oblast); }));
    EXPECT_EQ(radky("select DOKLAD, CKOD, PSC from S294 where UZEL = 3 order by ID"), (QStringList{"102|1010|110 00", "103|1020|11000"}));
    ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::NoveStitky(t, QStringLiteral("WE|DO"), 3, 1, programtime::now()); }));
    EXPECT_EQ(radky("select count(distinct DOKLAD) from S294 where UZEL = 3"), QStringList{"3"}) << "without the area every document";
}

// F7 into the parcel of another invoice is refused and moves nothing; within
// an invoice the row moves, and a split piece keeps its warehouse.
TEST_F(Baliky, MovesStayWithinTheirInvoice)
{
    prodej(101, 9001, "F", "1000");
    radek(101, 1, "205/55 R16", "2", "10");
    prodej(102, 9002, "F", "1000");
    radek(102, 1, "205/55 R16", "3", "10", "100", 2);
    sestav();
    ASSERT_EQ(radky("select ID, CKOD from S294 where UZEL = 3 order by ID"),
              (QStringList{"3000010|1010", "3000020|1010", "3000030|1020", "3000040|1020", "3000050|1030"}));
    const TVysledekUkonu v = ukon([&](db::Transaction& t) { bl::PresunObsahu(t, 3, 3000030, 1); });
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, QStringLiteral("Nelze přesunout do balíku z jiné faktury !"));
    EXPECT_EQ(radky("select CKOD from S294 where ID = 3000030"), QStringList{"1020"});
    EXPECT_EQ(ukon([&](db::Transaction& t) { bl::PresunObsahu(t, 3, 3000010, 1); }).zprava,
              QStringLiteral("Jste na prvním balíku !"));

    ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::PresunObsahu(t, 3, 3000050, 1); }));
    EXPECT_EQ(radky("select CKOD from S294 where ID = 3000050"), QStringList{"1020"});
    ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::PresunObsahu(t, 3, 3000020, 4); }));
    EXPECT_EQ(radky("select ID, CKOD, MNOZ, SKLAD from S294 where DOKLAD = 101 order by ID"),
              (QStringList{"3000010|1010|1|1", "3000020|1010|0|1", "3000060|1011|1|1"}));
    ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::PresunObsahu(t, 3, 3000040, 2); }));
    EXPECT_EQ(radky("select CKOD from S294 where ID = 3000040"), QStringList{"1030"}) << "the last parcel + 10";
}

// The write: numbers of the carrier's series, the cash-on-delivery amount on
// the first parcel, declared values that add up to the invoice, a business
// customer's series + 50, the documents released and queued, one commit.
TEST_F(Baliky, TheWriteNumbersAndPricesTheParcels)
{
    prodej(101, 9001, "D", "1500");                 // three parcels of one COD invoice
    radek(101, 1, "205/55 R16", "6", "10", "250");
    prodej(102, 9002, "F", "1000");                 // lines worth 1 020, invoice 1 000
    radek(102, 1, "205/55 R16", "2", "10", "300");
    radek(102, 2, "195/65 R15", "2", "10", "210");
    prodej(103, 9003, "F", "500", QStringLiteral("PPL CZ"), QStringLiteral("12345678"));
    radek(103, 1, "VENTIL", "5", "0", "100");
    proved("insert into S011 (SKLAD, CISLO, MNOZ, PRIJEM, VYDEJ) values (1, 'P1', 250, 0, 0)");
    sestav();
    const QDateTime cas(QDate(2024, 5, 6), QTime(7, 8, 9));
    bl::Zapis z;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { z = bl::ZapisBaliky(t, QStringLiteral("PPL CZ"), 3, cas); }));
    EXPECT_EQ(radky("select CKOD, FAKTURA, DRUH, TYP, PKCD, PORADIBAL, POCETBAL, SORTCODE from S254 order by FAKTURA, CKOD"),
              (QStringList{"01200000001|9001|D|P|1500|1|3|20240506_070809",
                           "01200000002|9001|D|P|0|2|3|20240506_070809",
                           "01200000003|9001|D|P|0|3|3|20240506_070809",
                           "01100000001|9002|B|P|580|1|2|20240506_070809",
                           "01100000002|9002|B|P|420|2|2|20240506_070809",
                           "06100000001|9003|B|B|500|1|1|20240506_070809"}));
    EXPECT_EQ(z.cb1, 1100000001);
    EXPECT_EQ(z.cb2, 6100000001);
    EXPECT_EQ(z.cd1, 1200000001);
    EXPECT_EQ(z.cd2, 1200000003);
    EXPECT_EQ(radky("select CKOD, CISLO, MNOZ, STAV from S255 where CKOD = '01200000001'"),
              QStringList{"01200000001|P1|2|100"}) << "stock of 250 is written as 100";
    EXPECT_EQ(radky("select DOKLAD, BF, BH from S021 order by DOKLAD"), (QStringList{"101|0|A", "102|0|A", "103|0|A"}));
    EXPECT_EQ(radky("select TABULKA, TYPZM, IDKOD1 from HP11 order by IDKOD1"),
              (QStringList{"S021|B|101", "S021|B|102", "S021|B|103"}));
    EXPECT_EQ(radky("select KOD, count(*) from H016 where TYP = 'RB' group by KOD order by KOD"),
              (QStringList{"11|2", "12|3", "61|1"}));
    // the released documents are not found again
    sestav();
    EXPECT_EQ(radky("select count(*) from S294 where UZEL = 3"), QStringList{"0"});
}

// An exhausted series refuses the write with its message; nothing is written
// and the work table stays for the next try.
TEST_F(Baliky, AnExhaustedSeriesWritesNothing)
{
    prodej(101, 9001, "F", "200", QStringLiteral("PPL CZ"), QStringLiteral("87654321"));
    radek(101, 1, "205/55 R16", "1", "10", "200");
    prodej(102, 9002, "F", "200");
    radek(102, 1, "205/55 R16", "1", "10", "200");
    proved("update H015 set MAXCISLO = MINCISLO - 1 where TYPKNIHY = 'RB' and KOD = 61");
    sestav();
    const TVysledekUkonu v = ukon([&](db::Transaction& t) { bl::ZapisBaliky(t, QStringLiteral("PPL CZ"), 3, programtime::now()); });
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.startsWith(QStringLiteral("Překročena číselná řada balíků PPL CZ Business"))) << v.zprava.toStdString();
    EXPECT_EQ(radky("select count(*) from S254"), QStringList{"0"});
    EXPECT_EQ(radky("select count(*) from S255"), QStringList{"0"});
    EXPECT_EQ(radky("select count(*) from H016 where TYP = 'RB'"), QStringList{"0"});
    EXPECT_EQ(radky("select BF from S021 order by DOKLAD"), (QStringList{"3", "3"}));
    EXPECT_EQ(radky("select count(*) from S294 where UZEL = 3"), QStringList{"2"});
}

// The carrier dialog's list: by the document's country, in the dialog's
// order, only carriers the firm has; a hidden carrier and a switched-off one
// never; the post alone for a Czech address at the depot.
TEST_F(Baliky, TheCarrierListFollowsTheCountryAndTheSwitches)
{
    proved("insert into HC12 (ZPUSDOPR, KOD, CISDAVKY) values ('GLS SK', 5, 0)");
    proved("insert into HC12 (ZPUSDOPR, KOD, CISDAVKY) values ('PPL SK', 6, 0)");
    proved("insert into HC12 (ZPUSDOPR, KOD, CISDAVKY) values ('DPD CZ', 7, -1)");
    proved("insert into HC12 (ZPUSDOPR, KOD, CISDAVKY) values ('WE|DO', 8, 0)");
    db::Transaction t(dm.pFIBDBData);
    const QStringList vse = bl::KodyDopravcu(t, {});
    const QStringList tabulka[][2] = {
        {{"SLOVENSKO"}, {"GLS SK", "PPL SK"}},
        {{"Česko"}, {"WE|DO", "POST CZ", "PPL CZ"}},
        {{"Německo"}, {"WE|DO", "POST CZ", "PPL CZ"}},
        {{"*"}, {"GLS SK", "PPL SK", "WE|DO", "POST CZ", "PPL CZ"}},
        {{"POLSKO"}, {}},
    };
    for (const auto& p : tabulka) EXPECT_EQ(bl::SeznamDopravcu(vse, p[0][0], false), p[1]) << p[0][0].toStdString();
    EXPECT_EQ(bl::SeznamDopravcu(vse, "Česko", true), QStringList{"POST CZ"});
    bl::VypnutiDopravci bezPosty;
    bezPosty.postcz = false;
    bezPosty.intime = false;
    EXPECT_EQ(bl::SeznamDopravcu(bl::KodyDopravcu(t, bezPosty), "Česko", false), QStringList{"PPL CZ"}) << "route 997";
}

// The depot's towns keep the carriers of those names, letter case aside; a
// town with an apostrophe is a name like any other, never part of the query.
TEST_F(Baliky, TheDepotsTownsAreBoundAndKeepTheirCarriers)
{
    proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY) values ('WE|DO', 'Brno', 8, 0)");
    proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY) values ('DPD CZ', 'Ústí nad Labem', 9, 0)");
    db::Transaction t(dm.pFIBDBData);
    const std::pair<QStringList, QStringList> tabulka[] = {
        {{"brno"}, {"WE|DO"}},
        {{" ústí nad labem ", "BRNO"}, {"WE|DO", "DPD CZ"}},
        {{"Praha"}, {}},
        {{"x') or ('1'='1"}, {}},
        {{"Brno' or ''='"}, {}},
    };
    for (const auto& [mesta, ocekavane] : tabulka) {
        bl::VypnutiDopravci v;
        v.mestaDepa = mesta;
        QStringList kody = bl::KodyDopravcu(t, v);
        kody.sort();
        QStringList o = ocekavane;
        o.sort();
        EXPECT_EQ(kody, o) << mesta.join(';').toStdString();
    }
    EXPECT_EQ(bl::KodyDopravcu(t, {}).size(), 4) << "no towns: every carrier";
}

// The carrier desk cancels a parcel by marking it: once, never a closed one;
// the counters leave the cancelled and closed parcels and the other site's out.
TEST_F(Baliky, TheCarrierDeskMarksCancelledParcelsAndCountsTheOpenOnes)
{
    auto balik = [&](int64_t id, const char* ckod, const char* dopravce, const char* druh) {
        proved("insert into S254 (ID, CKOD, FAKTURA, DRUH, ZPUSDOPR, NAZEVDO, ULICE, MISTO, DATUM)"
               " values (:ID, :C, 9001, :D, :Z, 'NOVAK', 'Hlavní 1', 'Brno', current_timestamp)",
               [&](db::Query& q) {
                   q.ParamByName("ID").setInt64(id);
                   q.ParamByName("C").setString(QString::fromLatin1(ckod));
                   q.ParamByName("D").setString(QString::fromLatin1(druh));
                   q.ParamByName("Z").setString(QString::fromUtf8(dopravce));
               });
    };
    balik(11000001, "01100000001", "PPL CZ", "B");
    balik(11000002, "01100000002", "PPL CZ", "B");
    balik(11000003, "01200000001", "PPL CZ", "D");
    balik(11000004, "02100000001", "POST CZ", "B");
    balik(11000005, "02100000002", "POSTA DR", "B");   // a service of the post counts as the post
    balik(21000001, "01100000009", "PPL CZ", "B");     // the other site
    const QDate dnes = programtime::today();
    auto pocty = [&] {
        QMap<QString, int> p;
        EXPECT_TRUE(ukon([&](db::Transaction& tr) { p = bl::PoctyOtevrenych(tr, dnes, 1); }));
        return p;
    };
    EXPECT_EQ(pocty(), (QMap<QString, int>{{"PPL CZ", 3}, {"POST CZ", 2}}));

    EXPECT_TRUE(ukon([&](db::Transaction& tr) { bl::ZrusBalik(tr, 11000001); }));
    EXPECT_EQ(radky("select DRUH, NAZEVDO, ULICE, MISTO from S254 where ID = 11000001"), QStringList{"-|* ZRUŠENO *||"});
    EXPECT_EQ(ukon([&](db::Transaction& tr) { bl::ZrusBalik(tr, 11000001); }).zprava, QStringLiteral("Balík už je zrušen !"));
    ASSERT_TRUE(ukon([&](db::Transaction& tr) { bl::UzavriSeznam(tr, "B", "PPL CZ", 1, 5, programtime::now()); }));
    EXPECT_EQ(radky("select CKOD from S254 where DATTISKPS is not null"), QStringList{"01100000002"});
    EXPECT_EQ(ukon([&](db::Transaction& tr) { bl::ZrusBalik(tr, 11000002); }).zprava,
              QStringLiteral("Balík už byl vytištěn v průvodním seznamu !"));
    EXPECT_EQ(radky("select DRUH from S254 where ID = 11000002"), QStringList{"B"});
    EXPECT_EQ(pocty(), (QMap<QString, int>{{"PPL CZ", 1}, {"POST CZ", 2}}));
    QMap<QString, int> druhy;
    ASSERT_TRUE(ukon([&](db::Transaction& tr) { druhy = bl::PoctyOtevrenych(tr, dnes, 2); }));
    EXPECT_EQ(druhy, (QMap<QString, int>{{"PPL CZ", 1}})) << "the other site's own";

    // the closings of the last days by kind, the newest first
    QList<bl::UzaverkaArchivu> a;
    ASSERT_TRUE(ukon([&](db::Transaction& tr) { a = bl::NactiArchivPS(tr, "B"); }));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].ckodMin, QStringLiteral("01100000002"));
    EXPECT_EQ(a[0].ckodMax, QStringLiteral("01100000002"));
    ASSERT_TRUE(ukon([&](db::Transaction& tr) { a = bl::NactiArchivPS(tr, "D"); }));
    EXPECT_TRUE(a.isEmpty());
}

// WE|DO's program gets a line per invoice: three parcels without weight
// weigh 8 kg each, a long phone loses its blanks, an ordinary parcel sends
// its amount without cash on delivery, no diacritics anywhere.
TEST_F(Baliky, TheLinesForWedosProgramFollowItsLayout)
{
    proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, MAXPOCET, MAXVAHA) values ('WE|DO', 'WE|DO', 8, 0, 1, 100)");
    prodej(101, 9001, "F", "1234.5", QStringLiteral("WE|DO"));
    proved("update S021 set NAZEVDO = 'Žluťoučký kůň', ULICE = 'Dlouhá; 5', TEL1 = '+420 777 123 456 /9' where DOKLAD = 101");
    radek(101, 1, "205/55 R16", "3", "0");
    prodej(102, 9002, "D", "99.9", QStringLiteral("WE|DO"));
    proved("update S021 set ULICE = '', TEL1 = '777 123 456' where DOKLAD = 102");
    radek(102, 1, "VENTIL", "2", "0.125");   // no tyre: one parcel
    sestav(QStringLiteral("WE|DO"));
    QStringList vstup;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { vstup = bl::VstupWedo(t, 3); }));
    ASSERT_EQ(vstup.size(), 3);
    EXPECT_EQ(vstup[0], QStringLiteral("1"));
    const QStringList a = vstup[1].split(';'), b = vstup[2].split(';');
    ASSERT_EQ(a.size(), 23) << vstup[1].toStdString();
    ASSERT_EQ(b.size(), 23) << vstup[2].toStdString();
    EXPECT_EQ(b[0].toLongLong(), a[0].toLongLong() + 1) << "a reference each";
    const QStringList prvni = a.mid(1, 22), druha = b.mid(1, 22);
    EXPECT_EQ(prvni, (QStringList{"Zlutoucky kun", "Dlouha 5", "Brno", "60200", "CZ", "", "", "", "4207771234569",
                                  "", "", "", "9001", "3", "24", "0", "1234,5", "", "0", "", "", ""}))
        << vstup[1].toStdString();
    EXPECT_EQ(druha, (QStringList{"NOVAK", "Brno", "Brno", "60200", "CZ", "", "", "", "777 123 456", "", "", "", "9002", "1",
                                  "0,25", "0", "99,9", "", "99,9", "", "", ""}))
        << vstup[2].toStdString();
}

// The program's answer: a reference starts its invoice with the first sort
// code from there on, each barcode is the invoice's next code.
TEST(KodyWedo, TheAnswerGivesEachInvoiceItsCodesInOrder)
{
    const QStringList odpoved = {
        "HEADER=1", "REFERENCE_NUMBER=9001", "SORTING_CODE=BRN-01", "BARCODE=0123456789ABCDEFG", "BARCODE=9876543210ZYXWVUT",
        "REFERENCE_NUMBER=9002", "BARCODE=ABCDEFGHIJKLMNOPQ", "SORTING_CODE=PRG-02", "REFERENCE_NUMBER=x", "BARCODE=00000000000000000",
        "garbage", "BARCODE",
    };
    const QList<bl::KodWedo> kody = bl::KodyWedo(odpoved);
    const QList<bl::KodWedo> ocekavane = {
        {9001, 1, "456789ABDEF3", "BRN-01"},
        {9001, 2, "543210ZYWVU6", "BRN-01"},
        {9002, 1, "EFGHIJKLNOPD", "PRG-02"},   // its sort code stands after its barcode
        {0, 1, "000000000000", "PRG-02"},
    };
    ASSERT_EQ(kody.size(), ocekavane.size());
    for (qsizetype i = 0; i < kody.size(); ++i) {
        EXPECT_EQ(kody[i].faktura, ocekavane[i].faktura) << i;
        EXPECT_EQ(kody[i].radek, ocekavane[i].radek) << i;
        EXPECT_EQ(kody[i].ckod, ocekavane[i].ckod) << i;
        EXPECT_EQ(kody[i].sortCode, ocekavane[i].sortCode) << i;
    }
}

// The whole exchange with a program outside: the input beside its answer in
// the folder, two invoices of two parcels, codes for the first invoice's two
// parcels and one of the second's. The write keeps the codes, leaves the
// invoice without codes out and names the one short of them; a missing
// program gives no code at all.
TEST_F(Baliky, WedosProgramGivesTheCodesTheWriteKeeps)
{
    proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, MAXPOCET, MAXVAHA) values ('WE|DO', 'WE|DO', 8, 0, 1, 100)");
    prodej(101, 9001, "F", "100", QStringLiteral("WE|DO"));
    radek(101, 1, "205/55 R16", "2", "10");
    prodej(102, 9002, "F", "100", QStringLiteral("WE|DO"));
    radek(102, 1, "205/55 R16", "2", "10");
    prodej(103, 9003, "F", "100", QStringLiteral("WE|DO"));
    radek(103, 1, "VENTIL", "1", "0");
    sestav(QStringLiteral("WE|DO"));
    QTemporaryDir slozka;
    const QString program = QDir(slozka.path()).filePath("intime1.sh");
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // answers for the first two invoices of the input it is given, the second short of one code
        f.write("#!/bin/sh\n"
                "test \"$(head -c 1 \"$1\")\" = 1 || exit 3\n"
                "d=$(dirname \"$1\")\n"
                "printf 'REFERENCE_NUMBER=9001\\r\\nSORTING_CODE=BRN\\r\\nBARCODE=0001AAAAAAAA-BBB\\r\\nBARCODE=0002CCCCCCCC-DDD\\r\\n"
                "REFERENCE_NUMBER=9002\\r\\nBARCODE=0003EEEEEEEE-FFF\\r\\n' > \"$d/STITKY3.TXT\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bl::PrideleniWedo w;
    bl::Zapis z;
    ASSERT_TRUE(ukon([&](db::Transaction& t) {
        w = bl::PridelCislaWedo(t, 3, slozka.path(), program);
        z = bl::ZapisBaliky(t, QStringLiteral("WE|DO"), 3, programtime::now(), &w.faktury);
    }));
    EXPECT_TRUE(QFile::exists(QDir(slozka.path()).filePath("STITKY2.TXT")));
    EXPECT_EQ(w.faktury, (QSet<int64_t>{9001}));
    EXPECT_EQ(w.chyby, (QStringList{QString::fromUtf8("9002 - na faktuře je chyba - nebyly přiděleny štítky !"),
                                    QString::fromUtf8("9003 - na faktuře je chyba - nebyly přiděleny štítky !")}));
    EXPECT_TRUE(bl::ZpravaWedo(w).startsWith(QString::fromUtf8("Při zpracování štítků IN-TIME došlo k chybě, bude zobrazen protokol !\r9002")));
    EXPECT_EQ(radky("select CKOD, FAKTURA, SORTCODE, PORADIBAL from S254 order by FAKTURA, PORADIBAL"),
              (QStringList{"AAAAAAAABBB1|9001|BRN|1", "CCCCCCCCDDD2|9001|BRN|2"}))
        << "an invoice short of a code is not written with a temporary one";
    EXPECT_EQ(radky("select distinct CKOD from S255 order by 1"), (QStringList{"AAAAAAAABBB1", "CCCCCCCCDDD2"}));
    EXPECT_EQ(radky("select DOKLAD, BF from S021 order by DOKLAD"), (QStringList{"101|0", "102|3", "103|3"}))
        << "the invoices without codes wait";
    EXPECT_EQ(radky("select count(*) from S294 where UZEL = 3 and FAKTURA = 9002 and CKOD starting 'E'"), QStringList{"0"})
        << "its work parcels keep their work codes";

    // a program that fails, answers nothing or answers with an exit code
    // other than 0: every waiting invoice named once, nothing coded or written
    sestav(QStringLiteral("WE|DO"));
    const QString chybny = QDir(slozka.path()).filePath("chybny.sh");
    const char* programy[] = {
        "#!/bin/sh\nd=$(dirname \"$1\")\nprintf 'REFERENCE_NUMBER=9002\\r\\nBARCODE=0003EEEEEEEE-FFF\\r\\n"
        "BARCODE=0004GGGGGGGG-HHH\\r\\n' > \"$d/STITKY3.TXT\"\nexit 1\n",
        "#!/bin/sh\nexit 0\n",
    };
    for (const char* text : programy) {
        QFile f(chybny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& prg : {chybny, program + ".chybi"}) {
            bl::Zapis z2;
            ASSERT_TRUE(ukon([&](db::Transaction& t) {
                w = bl::PridelCislaWedo(t, 3, slozka.path(), prg);
                z2 = bl::ZapisBaliky(t, QStringLiteral("WE|DO"), 3, programtime::now(), &w.faktury);
            }));
            EXPECT_TRUE(w.faktury.isEmpty()) << text;
            EXPECT_EQ(w.chyby, (QStringList{QString::fromUtf8("9002 - na faktuře je chyba - nebyly přiděleny štítky !"),
                                            QString::fromUtf8("9003 - na faktuře je chyba - nebyly přiděleny štítky !")}))
                << text;
            EXPECT_EQ(radky("select count(*) from S254"), QStringList{"2"}) << text;
        }
    }
}

TEST(KontrolniCisla, PostAndPpl)
{
    // the check digit is the S10 serial's: the eight digits after the series' code
    EXPECT_EQ(bl::KontrolniCisloPosta(123456789), 1234567895LL);
    EXPECT_EQ(bl::KontrolniCisloPosta(2100000001), 21000000014LL);
    EXPECT_EQ(bl::KontrolniCisloPosta(0), 5LL) << "remainder 0 gives 5";
    // 21 × 10^8 + 1: the post's first number of a fresh firm
    EXPECT_EQ(bl::KontrolniCisloPosta(2100000001) % 10, bl::KontrolniCisloPosta(100000001) % 10);
}

// Česká pošta writes N × 10 + its check digit; the label range of one parcel
// covers N × 10 … N × 10 + 9.
TEST_F(Baliky, PostNumbersCarryTheirCheckDigit)
{
    prodej(101, 9001, "F", "100", QStringLiteral("POST CZ"));
    radek(101, 1, "VENTIL", "1", "0", "100");
    sestav(QStringLiteral("POST CZ"));
    bl::Zapis z;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { z = bl::ZapisBaliky(t, QStringLiteral("POST CZ"), 3, programtime::now()); }));
    const int64_t n = 2100000001;
    const QString kod = QStringLiteral("%1").arg(bl::KontrolniCisloPosta(n), 11, 10, QLatin1Char('0'));
    EXPECT_EQ(radky("select CKOD, TYP from S254"), QStringList{kod + QStringLiteral("|DR")});
    EXPECT_EQ(z.cb1, n * 10);
    EXPECT_EQ(z.cb2, n * 10 + 9);
}

// Closing two invoices of two parcels each: two notifications, four
// consignment numbers, the stamp on exactly those four; the other site's and
// the other kind's parcels stay open; a second closing finds nothing.
TEST_F(Baliky, ClosingQueuesAndStampsExactlyTheParcelsItCloses)
{
    auto balik = [&](int64_t id, const char* ckod, int64_t faktura, const char* druh) {
        proved("insert into S254 (ID, CKOD, FAKTURA, DRUH, ZPUSDOPR, NAZEVDO, EMAIL) values (:ID, :C, :F, :D, 'PPL CZ', 'NOVAK', 'a@b.cz')",
               [&](db::Query& q) {
                   q.ParamByName("ID").setInt64(id);
                   q.ParamByName("C").setString(QString::fromLatin1(ckod));
                   q.ParamByName("F").setInt64(faktura);
                   q.ParamByName("D").setString(QString::fromLatin1(druh));
               });
    };
    balik(11000001, "01100000001", 9001, "B");
    balik(11000002, "01100000002", 9001, "B");
    balik(11000003, "01100000003", 9002, "B");
    balik(11000004, "01100000004", 9002, "B");
    balik(11000005, "01200000001", 9003, "D");
    balik(21000001, "01100000005", 9004, "B");   // the other site, inside the text range
    const QDateTime cas(QDate(2024, 5, 6), QTime(14, 30));
    bl::Uzaverka u;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { u = bl::UzavriSeznam(t, "B", "PPL CZ", 1, 5, cas); }));
    EXPECT_EQ(u.kody.size(), 4);
    EXPECT_EQ(radky("select FAKTURA, DRUH, STAV, ZPUSDOPR, CU, EMAIL from H083 order by FAKTURA"),
              (QStringList{"9001|2|1|PPL CZ|5|a@b.cz", "9002|2|1|PPL CZ|5|a@b.cz"}));
    EXPECT_EQ(radky("select FAKTURA, ZASILKA from H084 order by ID"),
              (QStringList{"9001|01100000001", "9001|01100000002", "9002|01100000003", "9002|01100000004"}));
    EXPECT_EQ(radky("select ID from S254 where DATTISKPS is not null order by ID"),
              (QStringList{"11000001", "11000002", "11000003", "11000004"}));
    EXPECT_EQ(bl::NazevPdfSeznamu("PPL CZ", "B", cas), QStringLiteral("PPLCZ_B_20240506_1430.pdf"));
    const TVysledekUkonu v = ukon([&](db::Transaction& t) { bl::UzavriSeznam(t, "B", "PPL CZ", 1, 5, cas); });
    EXPECT_EQ(v.zprava, QStringLiteral("Nebyly nalezeny žádné balíky do uzávěrky !"));
    EXPECT_EQ(radky("select count(*) from H083"), QStringList{"2"});
}

// A correction of a parcel's recipient: the post code of a Czech or Slovak
// parcel has five digits, blanks aside; another country's keeps its form but
// is not left empty; a refused one writes nothing.
TEST_F(Baliky, ACorrectionChecksThePostCodeByTheParcelsCountry)
{
    struct Pripad {
        const char *zeme, *psc;
        bool zapsano;
    };
    const Pripad pripady[] = {{"", "602 00", true},   {"CZ", "60200", true},  {"SK", "811 01", true},
                              {"CZ", "602001", false}, {"", "6020", false},    {"CZ", "6o200", false},
                              {"CZ", "", false},       {"DE", "10115", true},  {"AT", "1010", true},
                              {"PL", "00-950", true},  {"DE", "", false}};
    for (const Pripad& c : pripady) {
        proved("delete from S254");
        proved("insert into S254 (CKOD, NAZEV1, PSC, KODZEME) values ('01100000001', 'Stary', '11111', :Z)",
               [&](db::Query& q) { q.ParamByName("Z").setString(QString::fromLatin1(c.zeme)); });
        const int64_t id = cislo("select ID from S254");
        const bl::AdresaBaliku a{QStringLiteral("  Novák a syn "), "", "", QString::fromLatin1(c.psc), QStringLiteral("Brno"), ""};
        const TVysledekUkonu v = ukon([&](db::Transaction& t) { bl::OpravBalik(t, id, a); });
        const QStringList r = radky("select NAZEV1, PSC from S254");
        if (c.zapsano)
            EXPECT_EQ(r, QStringList{QStringLiteral("Novák a syn|") + QString::fromLatin1(c.psc)}) << c.zeme << " " << c.psc;
        else {
            EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << c.zeme << " " << c.psc;
            EXPECT_EQ(r, QStringList{QStringLiteral("Stary|11111")}) << c.zeme << " " << c.psc;
        }
    }
}

// A route of three stops takes R × 1000 + 1 … 3; correcting route 5 replaces
// only its own stops and leaves routes 50, 500 and 5 000 alone; a stop with
// no place, firm or note takes no number; more than 999 stops are refused.
TEST_F(Baliky, RoutesKeepTheirOwnCodeRange)
{
    bl::HlavaRozvozu h;
    h.datum = QDate(2024, 5, 6);
    h.trasa = QStringLiteral("Brno");
    h.jmeno = QStringLiteral("Jan Dvořák");
    h.spz = QStringLiteral("1b2 3456");
    QList<bl::Zastavka> tri = {{"NOVAK", "", "", "", "Brno", "", "", ""}, {"", "", "", "", "", "", "", ""},
                               {"", "", "", "", "", "", "", "jen poznámka"}, {"DVORAK", "", "", "", "Blansko", "", "", ""}};
    int64_t r = 0;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { r = bl::ZapisRozvoz(t, h, tri, 5, programtime::now()); }));
    ASSERT_GT(r, 0);
    EXPECT_EQ(radky("select CKOD, PORADIBAL, POCETBAL, ZPUSDOPR, DODNAZEV1 from S254 order by CKOD"),
              (QStringList{QString::number(r * 1000 + 1) + "|1|5|1B2 3456|", QString::number(r * 1000 + 2) + "|2|5|1B2 3456|jen poznámka",
                           QString::number(r * 1000 + 3) + "|3|5|1B2 3456|"}));

    proved("delete from S254");
    for (const char* c : {"50001", "5000", "5001", "5002", "5999", "500001", "5000001", "50", "00000005001"})
        proved("insert into S254 (CKOD, NAZEVDO) values (:C, 'X')", [&](db::Query& q) { q.ParamByName("C").setString(QString::fromLatin1(c)); });
    h.rozvoz = 5;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::ZapisRozvoz(t, h, tri.mid(0, 1), 5, programtime::now()); }));
    QStringList zustalo = radky("select CKOD, NAZEVDO from S254");
    zustalo.sort();
    EXPECT_EQ(zustalo, (QStringList{"00000005001|X", "5000001|X", "500001|X", "50001|X", "5001|NOVAK", "50|X"}));

    QList<bl::Zastavka> mnoho;
    for (int i = 0; i < 1000; ++i) mnoho << bl::Zastavka{"F", "", "", "", "M", "", "", ""};
    const TVysledekUkonu v = ukon([&](db::Transaction& t) { bl::ZapisRozvoz(t, h, mnoho, 5, programtime::now()); });
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(radky("select count(*) from S254 where CKOD = '5001'"), QStringList{"1"}) << "the old stops stay";
}

} // namespace baliky_test

namespace baliky_test {

struct UpgradeRozvozu : firmatest::FirmaTest {
    UpgradeRozvozu() { sSystemem = true; }
};

// A firm database of the version before the parcels gets their tables from
// the upgrade as the template has them, its carriers and, as it has series
// already, their series; a second run changes nothing. The system database
// gets the dispatch book's sorts once.
TEST_F(UpgradeRozvozu, TheUpgradesBringTheParcelTablesAndTheBooksSorts)
{
    db::Database& d = dm.pFIBDBData;
    const QString tabulky = QStringLiteral("in ('S254','S255','S294','HP11','H084')");
    const QStringList ocekavane = firmatest::popisTabulek(d, tabulky);
    ASSERT_GT(ocekavane.size(), 60);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int predDat = 600;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', predDat));
    const QStringList seznam = {"S254", "S255", "S294", "HP11", "H084"};
    for (const QString& s : uvolneniTabulek(seznam)) proved(s);
    for (const QString& t : seznam) proved(QStringLiteral("drop table %1").arg(t));
    for (const char* g : {"S254_ID", "S255_ID", "HP11_ID", "H084_ID", "INTM_ID"}) proved(QStringLiteral("drop generator %1").arg(QLatin1String(g)));
    proved("delete from HC12");
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) values ('SD', 1, 'Sklad', 1, 9999, 1)");
    ASSERT_NE(firmatest::popisTabulek(d, tabulky), ocekavane);
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, tabulky), ocekavane) << beh;
        EXPECT_EQ(testsupport::orezaneRadky(d, "select ZPUSDOPR, KNIHAB, KNIHAD, MAXPOCET, MAXVAHA from HC12 order by KOD"),
                  (QStringList{"PPL CZ|11|12|2|100", "POST CZ|21|22|5|30"}));
        EXPECT_EQ(testsupport::orezaneRadky(d, "select KOD, MINCISLO, MAXCISLO from H015 where TYPKNIHY = 'RB' order by KOD"),
                  (QStringList{"11|1100000001|1199999999", "12|1200000001|1299999999", "21|2100000001|2199999999",
                               "22|2200000001|2299999999", "61|6100000001|6199999999", "62|6200000001|6299999999"}));
        // WE|DO's references go on where they stood
        EXPECT_EQ(cislo("select gen_id(INTM_ID, 0) from RDB$DATABASE"), beh == 1 ? 0 : 41) << beh;
        proved("set generator INTM_ID to 41");
    }
    proved("insert into S254 (CKOD) values ('1')");
    EXPECT_GT(cislo("select ID from S254"), 11000000) << "node 1's range";

    db::Database& sys = dm.pFIBDBSys;
    const QString razeni = QStringLiteral("select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'S254' order by PORADI");
    const QStringList sablona = testsupport::radky(sys, razeni);
    ASSERT_EQ(sablona.size(), 5);
    EXPECT_EQ(sablona[4], QStringLiteral("5|DOKLAD,CKOD|Doklad - výdejka"));
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCD1"})
        proved(sys, QStringLiteral("delete from %1 where TABULKA = 'S254'").arg(QLatin1String(t)));
    const int predSys = 634;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', predSys));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(predSys));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(testsupport::radky(sys, razeni), sablona) << beh;
    }
}

// The dispatch book's print list comes to a system database of the version
// before it as the template has it, once, with a row of its own the users
// added left alone; a second run changes nothing.
TEST_F(UpgradeRozvozu, TheUpgradeBringsTheDispatchBooksPrintList)
{
    db::Database& sys = dm.pFIBDBSys;
    const QString tisky = QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'S254' order by PORADI");
    const QStringList sablona = testsupport::radky(sys, tisky);
    EXPECT_EQ(sablona, (QStringList{"1|TSKPPL01|Průvodní seznam balíků", "2|TSKROZ41|Souhrn zboží k rozvozu",
                                    "3|TSKROZ51|Rozvozový list", "4|TSKPPL02|Seznam dobírkových balíků"}));
    proved(sys, "delete from HCF6 where TABULKA = 'S254' and NAZEV <> 'TSKROZ41'");
    proved(sys, "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S254', 9, 'TSKVLAST', 'Vlastní')");
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int predSys = 635;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', predSys));
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sys, QStringLiteral("update HVER set VERZE = %1").arg(predSys));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(testsupport::radky(sys, tisky), sablona + QStringList{"9|TSKVLAST|Vlastní"}) << beh;
    }
}

} // namespace baliky_test

namespace baliky_test {

// The invoices' addresses: the delivery one, else the postal one, else the
// invoice's own (a name of blanks is none); cash on delivery only for "D".
TEST_F(Baliky, InvoiceParcelsTakeTheAddressTheyGoToAndTheKindOfThePayment)
{
    struct Pripad {
        int64_t faktura;
        const char *forma, *dodNazev, *adrNazev, *cekano;
    } pripady[] = {
        {260001, "D", "Dodací", "Poštovní", "D|Dodací|Dodací místo"},
        {260002, "F", "   ", "Poštovní", "B|Poštovní|Poštovní místo"},
        {260003, "", " ", " ", "B|Hlavní|Hlavní místo"},
        {260004, "d", "", "", "B|Hlavní|Hlavní místo"},
    };
    for (const Pripad& c : pripady) {
        proved("insert into H023 (FAKTURA, DOKLAD, NAZEV, NAZEV1, MISTO, ADRNAZEV1, ADRMISTO, DODNAZEV1, DODMISTO,"
               " FORMAUHR, KCCELC) values (:F, 0, 'X', 'Hlavní', 'Hlavní místo', :A, 'Poštovní místo', :DN,"
               " 'Dodací místo', :FO, 10)",
               [&](db::Query& q) {
                   q.ParamByName("F").setInt64(c.faktura);
                   q.ParamByName("A").setString(QString::fromUtf8(c.adrNazev));
                   q.ParamByName("DN").setString(QString::fromUtf8(c.dodNazev));
                   q.ParamByName("FO").setString(QString::fromUtf8(c.forma));
               });
        proved("insert into H024 (FAKTURA, RADEK, NAZEV, MNOZ) values (:F, 1, 'Díl', 1.9)",
               [&](db::Query& q) { q.ParamByName("F").setInt64(c.faktura); });
    }
    // the marked keys in the book's order; a key that is no number is left out
    const QList<int64_t> faktury = bl::CislaFaktur({"260004", "260001", "x", "260003", "260002"});
    ASSERT_EQ(faktury, (QList<int64_t>{260004, 260001, 260003, 260002}));
    proved("insert into S294 (ID, UZEL, CKOD) values (1, 3, '1')");
    proved("insert into S294 (ID, UZEL, CKOD) values (1, 4, '1')");
    db::Transaction t(dm.pFIBDBData);
    t.start();
    EXPECT_EQ(bl::BalikyZFaktur(t, faktury, 3, programtime::now()), 4);
    t.commit();
    EXPECT_EQ(radky("select ID, CKOD, FAKTURA, MNOZ from S294 where UZEL = 3 order by ID"),
              (QStringList{"3000010|1010|260004|1", "3000020|1020|260001|1", "3000030|1030|260003|1",
                           "3000040|1040|260002|1"}));
    EXPECT_EQ(radky("select count(*) from S294 where UZEL = 4"), QStringList{"1"}) << "another workstation's rows stay";
    for (const Pripad& c : pripady)
        EXPECT_EQ(radky(QStringLiteral("select DRUH, NAZEV1, MISTO from S294 where UZEL = 3 and FAKTURA = %1").arg(c.faktura)),
                  QStringList{QString::fromUtf8(c.cekano)})
            << c.faktura;
}

// Parcels typed by hand follow the workstation's own rows, whatever another
// workstation holds.
TEST_F(Baliky, AParcelByHandFollowsTheWorkstationsRows)
{
    proved("insert into S294 (ID, UZEL, CKOD) values (900, 4, '9000')");
    bl::BalikBezFaktury b{"N", "Jan", "", "", "Kolín", "28002", "1", Currency()};
    db::Transaction t(dm.pFIBDBData);
    t.start();
    bl::PridejBalikBezFaktury(t, 3, b, 1, QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9)));
    b.pcenaD = Currency::fromInt(1);
    bl::PridejBalikBezFaktury(t, 3, b, 2, QDateTime(QDate(2026, 3, 1), QTime(0, 0, 1)));
    for (auto chybi : {&bl::BalikBezFaktury::nazev1, &bl::BalikBezFaktury::misto, &bl::BalikBezFaktury::psc,
                       &bl::BalikBezFaktury::telefon}) {
        bl::BalikBezFaktury c = b;
        c.*chybi = QString();
        EXPECT_THROW(bl::PridejBalikBezFaktury(t, 3, c, 3, programtime::now()), TOdmitnutiUkonu);
    }
    for (const char* psc : {"abcde", "2800", "280021", "28O02"}) {
        bl::BalikBezFaktury c = b;
        c.psc = QString::fromLatin1(psc);
        EXPECT_THROW(bl::PridejBalikBezFaktury(t, 3, c, 3, programtime::now()), TOdmitnutiUkonu) << psc;
    }
    bl::BalikBezFaktury mezery = b;
    mezery.psc = QStringLiteral("280 02");
    bl::PridejBalikBezFaktury(t, 3, mezery, 3, QDateTime(QDate(2026, 3, 1), QTime(0, 0, 2)));
    t.commit();
    EXPECT_EQ(radky("select ID, CKOD, RADEK, DRUH, FAKTURA from S294 where UZEL = 3 order by ID"),
              (QStringList{"5|5|1|B|99140509", "10|10|2|D|99000001", "15|15|3|D|99000002"}));
}

} // namespace baliky_test

namespace baliky_test {

// A firm database of the version before the sent batches gets their table as
// the template has it, its key given by the database; a second run keeps
// the rows and the key's count.
TEST_F(UpgradeRozvozu, TheUpgradeBringsTheSentBatches)
{
    db::Database& d = dm.pFIBDBData;
    const QString tabulky = QStringLiteral("in ('S256')");
    const QStringList ocekavane = firmatest::popisTabulek(d, tabulky);
    ASSERT_GT(ocekavane.size(), 10);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    const int predDat = 604;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', predDat));
    proved("drop table S256");
    proved("drop generator S256_ID");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(firmatest::popisTabulek(d, tabulky), ocekavane) << beh;
        proved("insert into S256 (ZPUSDOPR, DAVKA) values ('POST CZ', 1)");
        EXPECT_EQ(testsupport::orezaneRadky(d, "select ID, ZPUSDOPR from S256 order by ID"),
                  beh == 1 ? QStringList{"1|POST CZ"} : (QStringList{"1|POST CZ", "2|POST CZ"}))
            << beh;
    }
}

} // namespace baliky_test


namespace baliky_test {

// A route's stops are the parcels whose number lies in its thousand, compared
// as numbers: "12345" is a stop of route 12 with "12000" … "12999", not with
// "1200", "13000" or "120000"; a number of letters is no route's.
TEST_F(Baliky, TheRouteOfAParcelIsItsThousandComparedAsNumbers)
{
    int id = 0;
    for (const char* c : {"12000", "12345", "12999", "1200", "13000", "120000", "11999", "12A45"})
        proved(QStringLiteral("insert into S254 (ID, CKOD, DRUH, ZPUSDOPR, NAZEVDO, PORADIBAL, DATUM, TRASA)"
                              " values (%1, '%2', 'B', 'ABC-1234', 'Stop %2', %1, current_date, 'Brno')")
                   .arg(++id)
                   .arg(QLatin1String(c)));
    db::Transaction t(dm.pFIBDBData);
    t.start();
    const bl::Rozvoz r = bl::NactiRozvoz(t, QStringLiteral("12345"));
    EXPECT_EQ(r.hlava.rozvoz, 12);
    EXPECT_EQ(r.hlava.trasa, QStringLiteral("Brno"));
    QStringList zastavky;
    for (const bl::Zastavka& z : r.zastavky) zastavky << z.nazevDO;
    EXPECT_EQ(zastavky, (QStringList{"Stop 12000", "Stop 12345", "Stop 12999"}));
    for (const char* c : {"ABC", "12A45", ""}) {
        const bl::Rozvoz n = bl::NactiRozvoz(t, QString::fromLatin1(c));
        EXPECT_EQ(n.hlava.rozvoz, 0) << c;
        EXPECT_TRUE(n.zastavky.isEmpty()) << c;
    }
    t.rollback();
}

} // namespace baliky_test

namespace baliky_test {

// GLS PL's parcels are written with provisional numbers until its program
// gives its own: "000", the consignment's key from the series (six digits)
// and the parcel's order within the invoice; each invoice its own key.
TEST_F(Baliky, GlsPlParcelsAreWrittenWithProvisionalNumbersOfTheirConsignment)
{
    proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, MAXPOCET, MAXVAHA, KNIHAB, KNIHAD, TISKSTITKU)"
           " values ('GLS PL', 'GLS PL', 9, 0, 1, 100, 45, 46, 4)");
    proved("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
           " values ('RB', 45, 'GLS PL', 1234560, 1239999, 1234567) matching (TYPKNIHY, KOD)");
    prodej(101, 9001, "F", "100", QStringLiteral("GLS PL"));
    radek(101, 1, "205/55 R16", "2", "10");
    prodej(102, 9002, "F", "100", QStringLiteral("GLS PL"));
    radek(102, 1, "205/55 R16", "2", "10");
    sestav(QStringLiteral("GLS PL"));
    bl::Zapis z;
    ASSERT_TRUE(ukon([&](db::Transaction& t) { z = bl::ZapisBaliky(t, QStringLiteral("GLS PL"), 3, programtime::now()); }));
    const QStringList r = radky("select FAKTURA, CKOD from S254 order by CKOD");
    ASSERT_EQ(r.size(), 4) << r.join("; ").toStdString();
    QSet<QString> klice;
    for (int i = 0; i < 4; ++i) {
        const QString kod = r[i].section('|', 1);
        EXPECT_EQ(kod.size(), 11) << kod.toStdString();
        EXPECT_TRUE(kod.startsWith("000")) << kod.toStdString();
        EXPECT_EQ(kod.right(2), i % 2 ? QStringLiteral("02") : QStringLiteral("01")) << kod.toStdString();
        klice.insert(r[i].section('|', 0, 0) + kod.mid(3, 6));
    }
    EXPECT_EQ(klice.size(), 2) << "one key an invoice";
    EXPECT_EQ(r[0].section('|', 1).mid(3, 6), QStringLiteral("234567"));
}

} // namespace baliky_test
