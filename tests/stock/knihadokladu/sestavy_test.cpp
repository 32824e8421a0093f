// The rows of the book's further prints as the statements give them: the
// reservations a receipt covers (only while they exceeded the stock it
// found), the litres of alcohol of a spirits declaration per group or per
// document, the end of the stock period, and a partner's delivery notes found
// whatever the case of its letters.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "stock/knihadokladu/sestavyknihy.h"

namespace sestavy_test {

namespace sk = stock::sestavyknihy;
using knihadokladutest::K;

struct SestavyKnihy : knihadokladutest::FirmaDokladu {
    // A written, not cancelled line of document `doklad` (its head made once).
    void radek(int64_t doklad, int radek, const char* cislo, const char* mnoz, const char* partner = "Ocel Vítkovice")
    {
        proved(QStringLiteral("update or insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS, KURZ) "
                              "values (%1, '10', '2026-03-15', '%2', 'N', 1) matching (DOKLAD)")
                   .arg(doklad)
                   .arg(QString::fromUtf8(partner)));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, "
                              "DRUH, MNOZ, CENA, KC, PORIZNAK) "
                              "select %1, %2, '2026-03-15', '10', 'NA', 1, 'A', 'N', 1, CISLO, NAZEV, MJ, '1', %3, 1, %3, 0 "
                              "from S010 where CISLO = '%4'")
                   .arg(doklad)
                   .arg(radek)
                   .arg(QLatin1String(mnoz), QLatin1String(cislo)));
    }

    template <class F>
    auto cti(F&& f)
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        auto v = f(tr);
        tr.rollbackQuietly();
        return v;
    }

    static QStringList sloupce(MemTable& t, const QStringList& pole)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList b;
            for (const QString& p : pole) b << t.FieldByName(p).AsString().trimmed();
            r << b.join(QLatin1Char('|'));
        }
        return r;
    }
};

// A receipt of 10 of an item with three open reservations of 4 lists them
// while the 12 reserved exceeded the stock before the receipt (8) and each
// fits the stock after it; with 12 before it the receipt changed nothing.
// A reservation of a settled order never counts; one larger than the stock
// is not covered.
TEST_F(SestavyKnihy, AReceiptListsTheReservationsItNowCovers)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    radek(240001, 1, "SROUB", "10");
    proved("update or insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'SROUB', 'Šroub', 'ks', 0) matching (SKLAD, CISLO)");
    proved("insert into S041 (EVIDCIS, DATUM, NAZEVDO, DATREZER) values (7, '2026-03-01', 'Novák', '2026-03-02')");
    proved("insert into S041 (EVIDCIS, DATUM, NAZEVDO, DATREZER, DATVYRIZ) values (8, '2026-03-01', 'Říha', '2026-03-02', '2026-03-05')");
    for (const auto& [evid, radek, mnoz] : {std::tuple{9999999999LL, 1, 4}, {9999999999LL, 2, 4}, {7LL, 1, 4}, {8LL, 1, 4}})
        proved(QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, DATREZ) "
                              "values (%1, %2, 1, 'SROUB', 'Šroub', 'ks', %3, 0, '2026-03-03')")
                   .arg(evid)
                   .arg(radek)
                   .arg(mnoz));
    const struct {
        const char* zustSkut;
        int sklad;
        QStringList radky;
    } pripady[] = {
        {"18", 0, {"4|03.03.2026", "4|03.03.2026", "4|02.03.2026"}},   // 8 before: 12 open were not covered
        {"22", 0, {}},                                             // 12 before: they were
        {"3", 0, {}},                                              // no line fits the stock
        {"18", 4, {}},                                             // another node's warehouse
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zustSkut);
        proved(QStringLiteral("update S011 set MNOZ = MNOZ + %1 - ZUSTSKUT where SKLAD = 1 and CISLO = 'SROUB'").arg(QLatin1String(c.zustSkut)));
        MemTable t;
        const bool je = cti([&](db::Transaction& tr) { return sk::NactiRezervacePrijemky(tr, 240001, c.sklad, t); });
        EXPECT_EQ(je, !c.radky.isEmpty());
        QStringList r = sloupce(t, {"MNOZPOZ", "DATREZ"});
        r.sort();
        QStringList cekane = c.radky;
        cekane.sort();
        EXPECT_EQ(r, cekane) << r.join(QLatin1Char(' ')).toStdString();
    }
}

// 3 bottles of 0.7 l with 0.28 l of alcohol each give 0.840 l, 2 of 0.5 l
// with 0.2 l give 0.400 l: each row its own group's litres, or every row the
// document's 1.240 l. Wine and items without alcohol are left out.
TEST_F(SestavyKnihy, ASpiritsDeclarationCountsTheLitresOfItsGroupOrDocument)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT1) values ('RUM', 'Rum', 'ks', '1', 0.7, 0.28, 'L')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD) values ('GIN', 'Gin', 'ks', '1', 0.5, 0.2)");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT2) values ('VINO', 'Víno', 'ks', '1', 0.75, 0.09, 'VIN')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    radek(240003, 1, "RUM", "3");
    radek(240003, 2, "GIN", "2");
    radek(240003, 3, "VINO", "6");
    radek(240003, 4, "SROUB", "1");
    const struct {
        const char* sablona;
        QStringList radky;
    } pripady[] = {
        {"TCENAB53", {"Gin|2|40|0.4", "Rum|3|40|0.84"}},
        {"TCENAB56", {"Gin|5|40|1.24", "Rum|5|40|1.24"}},
        {"TCENAB5", {"Gin|2|40|0.4", "Rum|3|40|0.84"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.sablona);
        MemTable t;
        ASSERT_TRUE(cti([&](db::Transaction& tr) {
            return sk::NactiLihoviny(tr, {240003}, sk::LihovinyZaSkupinu(QLatin1String(c.sablona)), t);
        }));
        QStringList r = sloupce(t, {"OBCHNAZEV", "SUMMNOZ", "PROC", "MNOZLIH"});
        r.sort();
        EXPECT_EQ(r, c.radky) << r.join(QLatin1Char(' ')).toStdString();
    }
}

// An item with alcohol but no volume per unit prints without a percentage
// instead of failing the whole declaration.
TEST_F(SestavyKnihy, ASpiritWithoutItsVolumeStillPrints)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT1) values ('RUM', 'Rum', 'ks', '1', 0, 0.28, 'L')");
    radek(240003, 1, "RUM", "3");
    MemTable t;
    ASSERT_TRUE(cti([&](db::Transaction& tr) { return sk::NactiLihoviny(tr, {240003}, true, t); }));
    EXPECT_EQ(sloupce(t, {"OBCHNAZEV", "SUMMNOZ", "PROC", "MNOZLIH"}), QStringList{"Rum|3|0|0.84"});
}

TEST_F(SestavyKnihy, TheIssuesBelowZeroEndWithTheStockMonthAndNotesAreFoundInAnyCase)
{
    EXPECT_EQ(sk::KonecObdobi(202602), QDate(2026, 2, 28));
    EXPECT_EQ(sk::KonecObdobi(202612), QDate(2026, 12, 31));
    EXPECT_FALSE(sk::KonecObdobi(0).isValid());

    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    radek(240002, 1, "SROUB", "2", "Železářství Novák");
    radek(240005, 1, "SROUB", "1", "Ocel Vítkovice");
    proved("update S021 set BF = '1', KCCELC = 100");
    for (const char* hledany : {"železářství novák", "ŽELEZÁŘSTVÍ NOVÁK"}) {
        SCOPED_TRACE(hledany);
        MemTable t;
        ASSERT_TRUE(cti([&](db::Transaction& tr) {
            return sk::NactiNevyfakturovaneDL(tr, false, QString::fromUtf8(hledany), t);
        }));
        EXPECT_EQ(sloupce(t, {"DOKLAD", "NAZEVDO"}), QStringList{QStringLiteral("240002|Železářství Novák")});
    }
    MemTable souhrn;
    ASSERT_TRUE(cti([&](db::Transaction& tr) { return sk::NactiNevyfakturovaneDL(tr, true, QString(), souhrn); }));
    EXPECT_EQ(sloupce(souhrn, {"NAZEVDO", "POCET"}),
              (QStringList{QStringLiteral("Ocel Vítkovice|1"), QStringLiteral("Železářství Novák|1")}));
}

// A document corrected once is listed with its whole history, one never
// corrected is not; the period of the corrections and the user narrow the
// documents; before the documents kept their history, and when asked for,
// the corrections come from the change log.
TEST_F(SestavyKnihy, TheCorrectionsComeFromTheHistoryOrTheChangeLog)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    radek(240001, 1, "SROUB", "1", "Ocel Vítkovice");
    radek(240002, 1, "SROUB", "1", "Železářství Novák");
    radek(130001, 1, "SROUB", "1", "Stará firma");
    proved("update S021 set DATUM = '2013-06-01' where DOKLAD = 130001");
    for (const char* h : {"240001, 'Zápis dokladu', 5, '2026-03-15 08:00'", "240001, 'Oprava skl.dokladu', 7, '2026-03-20 09:30'",
                          "240002, 'Zápis dokladu', 5, '2026-03-15 10:00'"})
        proved(QStringLiteral("insert into S071 (DOKLAD, TEXT, CU, DATZAPIS) values (%1)").arg(QString::fromUtf8(h)));
    proved("insert into H005 (TABULKA, KLICE, ZMENA, CU, DAT_ZAPIS) values ('S021', '130001', 'Oprava', 7, '2013-06-02 12:00')");
    proved("insert into H005 (TABULKA, KLICE, ZMENA, CU, DAT_ZAPIS) values ('S021', '240002', 'Oprava', 5, '2026-03-16 12:00')");
    proved("insert into H005 (TABULKA, KLICE, ZMENA, CU, DAT_ZAPIS) values ('H021', '240001', 'Oprava', 5, '2026-03-16 12:00')");

    const struct {
        const char* pripad;
        int druh;
        const char *od, *opravy1, *opravy2;
        int cu;
        QStringList radky;
    } pripady[] = {
        {"history", 0, "2026-01-01", "", "", -1, {"240001|Zápis dokladu", "240001|Oprava skl.dokladu"}},
        {"corrected in the period", 0, "2026-01-01", "2026-03-20", "2026-03-20", -1,
         {"240001|Zápis dokladu", "240001|Oprava skl.dokladu"}},
        {"not corrected in the period", 0, "2026-01-01", "2026-03-21", "2026-03-31", -1, {}},
        {"corrected by the user", 0, "2026-01-01", "", "", 7, {"240001|Zápis dokladu", "240001|Oprava skl.dokladu"}},
        {"not by that user", 0, "2026-01-01", "", "", 5, {}},
        {"log before the history", 0, "2013-01-01", "", "", -1,
         {"130001|Oprava skladového dokladu 130001", "240001|Zápis dokladu", "240001|Oprava skl.dokladu"}},
        {"log asked for", 2, "2013-01-01", "", "", -1,
         {"130001|Oprava skladového dokladu 130001", "240002|Oprava skladového dokladu 240002"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        sk::VyberOprav v;
        v.druh = c.druh;
        v.datum1 = QDate::fromString(QLatin1String(c.od), Qt::ISODate);
        v.datum2 = QDate(2026, 12, 31);
        v.opravy1 = QDate::fromString(QLatin1String(c.opravy1), Qt::ISODate);
        v.opravy2 = QDate::fromString(QLatin1String(c.opravy2), Qt::ISODate);
        v.cu = c.cu;
        MemTable t;
        const bool je = cti([&](db::Transaction& tr) { return sk::NactiOpravy(tr, v, t); });
        EXPECT_EQ(je, !c.radky.isEmpty());
        const QStringList r = je ? sloupce(t, {"DOKLAD", "TEXT"}) : QStringList();
        EXPECT_EQ(r, c.radky) << r.join(QLatin1Char(' ')).toStdString();
    }
}

// The transfers: one row per document with the issuing warehouse and its
// name and the receiving warehouse from the line's analytics; the template
// follows the variant and its sort.
TEST_F(SestavyKnihy, TheTransfersOverviewListsEachTransferWithItsWarehouses)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
    radek(810001, 1, "SROUB", "5", "Pobočka");
    radek(810001, 2, "SROUB", "1", "Pobočka");
    radek(240001, 1, "SROUB", "9", "Ocel Vítkovice");
    proved("update S021 set DP = '81', TYPDP = 'PV' where DOKLAD = 810001");
    proved("update S022 set DP = '81', TYPDP = 'PV', ANAL = '0041', PCENA = 10 where DOKLAD = 810001");
    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::Prevodky;
    v.typDp = QStringLiteral("PV");
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    MemTable t;
    cti([&](db::Transaction& tr) {
        sk::NactiPrehledDokladu(tr, v, t);
        return 0;
    });
    EXPECT_EQ(sloupce(t, {"DOKLAD", "SKLAD", "NAZEVSKLADU", "PSKL", "KC", "PKC"}),
              QStringList{QStringLiteral("810001|1|Hlavní|004|6|60")});

    const struct {
        sk::DruhPrehledu druh;
        int trideni;
        bool podleSk, jenCelkem, jenSoucty;
        const char* sablona;
    } sablony[] = {
        {sk::DruhPrehledu::Doklady, 0, false, false, false, "TSKPDOK1"},
        {sk::DruhPrehledu::SouctyDp, 1, true, false, false, "TSKPDOK2S"},
        {sk::DruhPrehledu::Nakupy, 5, false, false, false, "TSKPDOK3DS"},
        {sk::DruhPrehledu::Nakupy, 6, false, false, false, "TSKPDOK3NS"},
        {sk::DruhPrehledu::PohybMj, 0, false, true, false, "TSKPMJ02"},
        {sk::DruhPrehledu::Prevodky, 0, false, false, false, "TSKPPRE1"},
        {sk::DruhPrehledu::Prevodky, 4, false, false, false, "TSKPPRE4"},
        {sk::DruhPrehledu::PohybPolozek, 0, false, false, true, "TSKPPOH1S"},
    };
    for (const auto& c : sablony) {
        sk::VyberPrehledu s;
        s.druh = c.druh;
        s.trideni = c.trideni;
        s.podleSk = c.podleSk;
        s.jenCelkem = c.jenCelkem;
        s.jenSoucty = c.jenSoucty;
        EXPECT_EQ(sk::SablonaPrehledu(s), QLatin1String(c.sablona));
    }
}

// The consumption on jobs and cost centres: each line with its job's and
// centre's names, or one row per job, centre, type and item whose price is
// the average of its value; the job, centre and accounting group select as
// ranges; the template follows the sums, the order sort and the prices.
TEST_F(SestavyKnihy, TheConsumptionListsTheLinesOfEachJobOrTheirItemSums)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('HREBIK', 'Hřebík', 'ks', '1')");
    proved("insert into V021 (ZAKAZKA, NAZEV, NAZEVZAK) values (101, 'Novák', 'Oprava střechy')");
    proved("update or insert into HC51 (STRED, NAZEV) values ('A1', 'Dílna') matching (STRED)");
    radek(600001, 1, "SROUB", "4", "Dílna");
    radek(600001, 2, "HREBIK", "2", "Dílna");
    radek(600001, 3, "SROUB", "6", "Dílna");
    radek(600002, 1, "SROUB", "3", "Sklad");
    radek(240001, 1, "SROUB", "9");   // a receipt of no job
    proved("update S021 set DP = '60' where DOKLAD in (600001, 600002)");
    proved("update S022 set DP = '60', TYPDP = 'SP', DRUHDP = 2, PCENA = 10, SK = '11', ZAKAZKA = 101, STRED = 'A1' "
           "where DOKLAD = 600001");
    proved("update S022 set DP = '60', TYPDP = 'SP', DRUHDP = 2, PCENA = 10, SK = '12', ZAKAZKA = 102, STRED = 'B2' "
           "where DOKLAD = 600002");
    proved("update S022 set KC = 5 where DOKLAD = 600001 and RADEK = 3");   // the average of 4 + 5 over 10

    auto prehled = [&](const sk::VyberPrehledu& v, const QStringList& pole) {
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        return sloupce(t, pole);
    };
    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::SpotrebaZakazky;
    v.typDp = QStringLiteral("SP");
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    EXPECT_EQ(prehled(v, {"ZAKAZKA", "DOKLAD", "RADEK", "CISLO", "KCPORIZ", "PKC", "NAZEVZAK", "NAZEVSTRED"}),
              (QStringList{QStringLiteral("101|600001|1|SROUB|4|40|Oprava střechy|Dílna"),
                           QStringLiteral("101|600001|2|HREBIK|2|20|Oprava střechy|Dílna"),
                           QStringLiteral("101|600001|3|SROUB|5|60|Oprava střechy|Dílna"),
                           QStringLiteral("102|600002|1|SROUB|3|30||")}));

    v.souctyPolozek = true;
    EXPECT_EQ(prehled(v, {"ZAKAZKA", "STRED", "DP", "CISLO", "MNOZ", "KCPORIZ", "CENA", "PKC"}),
              (QStringList{QStringLiteral("101|A1|60|HREBIK|2|2|1|20"), QStringLiteral("101|A1|60|SROUB|10|9|0.9|100"),
                           QStringLiteral("102|B2|60|SROUB|3|3|1|30")}));
    // The centres' consumption sorted by jobs: the centre first.
    v.druh = sk::DruhPrehledu::SpotrebaStredisek;
    v.trideni = 4;
    v.datum1 = QDate(2026, 1, 1);
    proved("update S022 set STRED = '0A' where DOKLAD = 600002");
    EXPECT_EQ(prehled(v, {"STRED", "ZAKAZKA", "CISLO"}),
              (QStringList{QStringLiteral("0A|102|SROUB"), QStringLiteral("A1|101|HREBIK"), QStringLiteral("A1|101|SROUB")}));

    const struct {
        int64_t zakazka1, zakazka2;
        const char *stred1, *stred2, *sk1, *sk2;
        QStringList doklady;
    } vybery[] = {
        {102, 0, "", "", "", "", {"600002"}},
        {101, 102, "", "", "", "", {"600001", "600001", "600001", "600002"}},
        {0, 101, "", "", "", "", {"600001", "600001", "600001"}},
        {0, 0, "A1", "", "", "", {"600001", "600001", "600001"}},
        {0, 0, "0A", "B2", "", "", {"600001", "600001", "600001", "600002"}},
        {0, 0, "", "", "12", "", {"600002"}},
        {0, 0, "", "", "", "11", {"600001", "600001", "600001"}},
    };
    sk::VyberPrehledu w;
    w.druh = sk::DruhPrehledu::SpotrebaZakazky;
    w.datum1 = QDate(2026, 1, 1);
    w.datum2 = QDate(2026, 12, 31);
    w.typDp = QStringLiteral("SP");
    for (const auto& c : vybery) {
        w.zakazka1 = c.zakazka1;
        w.zakazka2 = c.zakazka2;
        w.stred1 = QString::fromUtf8(c.stred1);
        w.stred2 = QString::fromUtf8(c.stred2);
        w.sk1 = QString::fromUtf8(c.sk1);
        w.sk2 = QString::fromUtf8(c.sk2);
        EXPECT_EQ(prehled(w, {"DOKLAD"}), c.doklady) << c.zakazka1 << " " << c.zakazka2 << " " << c.stred1 << " " << c.sk1;
    }
    const QStringList par = sk::ParametryPrehledu(w);
    ASSERT_GE(par.size(), 12);
    EXPECT_EQ(par.mid(6, 6), (QStringList{QString(), QString(), QString(), QString(), QString(), QStringLiteral("11")}));

    const struct {
        sk::DruhPrehledu druh;
        int trideni;
        bool soucty, prodejni;
        const char* sablona;
    } sablony[] = {
        {sk::DruhPrehledu::SpotrebaZakazky, 0, false, false, "TSKPDOK4"},
        {sk::DruhPrehledu::SpotrebaZakazky, 5, true, true, "TSKPDOK4SAP"},
        {sk::DruhPrehledu::SpotrebaZakazky, 5, false, false, "TSKPDOK4A"},
        {sk::DruhPrehledu::SpotrebaZakazky, 2, true, false, "TSKPDOK4S"},
        {sk::DruhPrehledu::SpotrebaStredisek, 4, true, true, "TSKPDOK5SP"},
        {sk::DruhPrehledu::SpotrebaStredisek, 0, false, true, "TSKPDOK5P"},
    };
    for (const auto& c : sablony) {
        sk::VyberPrehledu s;
        s.druh = c.druh;
        s.trideni = c.trideni;
        s.souctyPolozek = c.soucty;
        s.prodejniCeny = c.prodejni;
        EXPECT_EQ(sk::SablonaPrehledu(s), QLatin1String(c.sablona));
    }
}

// A bottle's package class by its volume, the borders belonging to the
// smaller class; the duty to the heller.
TEST(SestavyKnihyDan, ThePackageClassAndTheDutyOfABottle)
{
    const struct {
        const char* objem;
        int baleni;
        const char* ztrata;
    } pripady[] = {{"0.099", 1, "0.6"}, {"0.1", 2, "0.45"}, {"0.35", 2, "0.45"}, {"0.351", 3, "0.35"}, {"0", 1, "0.6"}};
    for (const auto& c : pripady) {
        const sk::TridaBaleni t = sk::TridaBaleniObjemu(K(c.objem));
        EXPECT_EQ(t.baleni, c.baleni) << c.objem;
        EXPECT_EQ(t.ztrata, K(c.ztrata)) << c.objem;
        EXPECT_FALSE(t.text.isEmpty());
    }
    EXPECT_EQ(sk::SpotrebniDanCastka(K("0.7"), K("287")), K("200.9"));
    EXPECT_EQ(sk::SpotrebniDanCastka(K("0.0125"), K("287")), K("3.59"));   // 3.5875
    EXPECT_EQ(sk::SpotrebniDanCastka(K("-0.0125"), K("287")), K("-3.59"));
}

// The excise duty per item: litres of alcohol of the spirits times the rate,
// wine apart, an item of neither group without duty but with its class; the
// bottling losses run per group, each class's loss of its summed litres.
TEST_F(SestavyKnihy, TheExciseDutyOfTheItemsWithTheirClassesAndLosses)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT2) values ('RUM', 'Rum', 'ks', '1', 0.7, 0.28, 'LIH')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT2) values ('MINI', 'Rum mini', 'ks', '1', 0.05, 0.02, 'LIH')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT2) values ('VINO', 'Víno', 'ks', '1', 0.75, 0.75, 'VIN')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, OBJEM, KOEFSD, STAT2) values ('OCET', 'Ocet', 'ks', '1', 1, 0.1, 'X')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    radek(240001, 1, "RUM", "1.5");
    radek(240001, 2, "RUM", "1");
    radek(240001, 3, "VINO", "2");
    radek(240001, 4, "OCET", "3");
    radek(240001, 5, "SROUB", "3");
    radek(240002, 1, "MINI", "1000");
    radek(240002, 2, "RUM", "1000");
    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::SpotrebniDan;
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    v.doklad1 = 240001;
    v.sazbaSdl = K("287");
    v.sazbaSdv = K("10");
    auto prehled = [&](const QStringList& pole) {
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        return sloupce(t, pole);
    };
    EXPECT_EQ(prehled({"CISLO", "MNOZ", "MNOZLIH", "MNOZVIN", "KCSDL", "KCSDV", "KCSD", "BALENI"}),
              (QStringList{QStringLiteral("OCET|3|0|0|0|0|0|3"), QStringLiteral("RUM|2.5|0.7|0|200.9|0|200.9|3"),
                           QStringLiteral("VINO|2|0|1.5|0|15|15|3")}));
    v.trideni = 1;   // by documents: the head's partner
    EXPECT_TRUE(prehled({"DOKLAD", "CISLO", "NAZEVDO", "DP"}).contains(QStringLiteral("240001|RUM|Ocel Vítkovice|10")));

    v.trideni = 4;
    v.doklad1 = 240002;
    EXPECT_EQ(prehled({"CISLO", "BALENI", "ZTRATA", "ZTRATASUM1"}),
              (QStringList{QStringLiteral("MINI|1|0.6|0.12"), QStringLiteral("RUM|3|0.35|1.1")}));

    const QStringList par = sk::ParametryPrehledu(v);
    ASSERT_EQ(par.size(), 20);
    EXPECT_EQ(par[18], QString::fromUtf8("287,00 Kč/l"));
    EXPECT_EQ(par[19], QString::fromUtf8("10,00 Kč/l"));
}

// The packaging movement: a line of an item packed in two packagings is
// listed once per packaging item, its quantity the contents times the
// line's; the balances are of the packaging items only.
TEST_F(SestavyKnihy, ThePackagingMovementListsEachPackagingOfALine)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('PIVO', 'Pivo', 'ks', '1')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, TYP1) values ('LAHEV', 'Láhev', 'ks', '1', '3')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, TYP1) values ('BEDNA', 'Přepravka', 'ks', '1', '3')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    proved("insert into S029 (CISLO, CISLONL, OBSAH) values ('PIVO', 'LAHEV', 20)");
    proved("insert into S029 (CISLO, CISLONL, OBSAH) values ('PIVO', 'BEDNA', 1)");
    radek(240001, 1, "PIVO", "3");
    radek(240001, 2, "SROUB", "5");
    radek(240001, 3, "LAHEV", "60");
    radek(240001, 4, "BEDNA", "3");
    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::Obaly;
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    auto prehled = [&](const QStringList& pole) {
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        return sloupce(t, pole);
    };
    EXPECT_EQ(prehled({"CISLO", "CISLONL", "NAZEVNL", "OBSAH", "MNOZNL"}),
              (QStringList{QStringLiteral("PIVO|BEDNA|Přepravka|1|3"), QStringLiteral("PIVO|LAHEV|Láhev|20|60")}));
    v.trideni = 1;   // the balance of the packaging items: a receipt counts against the firm
    EXPECT_EQ(prehled({"CISLO", "NAKUP", "SALDO"}), (QStringList{QStringLiteral("BEDNA|3|-3"), QStringLiteral("LAHEV|60|-60")}));

    const struct {
        int trideni, vyhodnoceni;
        const char* sablona;
    } sablony[] = {{0, 1, "TSKPDOK6"}, {0, 0, "TSKPDOK6S"}, {1, 0, "TSKOBAL1"}, {2, 0, "TSKOBAL2"}, {1, 1, "TSKOBAL3"}, {2, 1, "TSKOBAL4"}};
    for (const auto& c : sablony) {
        sk::VyberPrehledu s;
        s.druh = sk::DruhPrehledu::Obaly;
        s.trideni = c.trideni;
        s.vyhodnoceni = c.vyhodnoceni;
        EXPECT_EQ(sk::SablonaPrehledu(s), QLatin1String(c.sablona));
    }
    sk::VyberPrehledu d;
    d.druh = sk::DruhPrehledu::SpotrebniDan;
    for (int t = 0; t < 7; ++t) {
        d.trideni = t;
        EXPECT_EQ(sk::SablonaPrehledu(d), QStringLiteral("TSKSDAN%1").arg(t + 1));
    }
}

// The marked stock cards select their items, the first 1500 of the marks
// only: the item of the 1501st mark stays out and the cut is told.
TEST_F(SestavyKnihy, TheMarkedCardsSelectTheirItemsUpToTheLimit)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('HREBIK', 'Hřebík', 'ks', '1')");
    radek(240001, 1, "SROUB", "4");
    radek(240001, 2, "HREBIK", "2");
    QStringList klice;
    for (int i = 0; i < 1500; ++i) klice << QStringLiteral("1++K%1").arg(i, 4, 10, QLatin1Char('0'));
    klice << QStringLiteral("1++SROUB");
    bool zkraceno = false;
    const QStringList cisla = sk::CislaOznacenychKaret(klice, zkraceno);
    EXPECT_TRUE(zkraceno);
    ASSERT_EQ(cisla.size(), 1500);
    EXPECT_EQ(cisla.first(), QStringLiteral("K0000"));
    EXPECT_FALSE(cisla.contains(QStringLiteral("SROUB")));

    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::Doklady;
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    v.csv = true;   // the lines themselves
    auto cislaRadku = [&] {
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        return sloupce(t, {"CISLO"});
    };
    v.karty = cisla;
    EXPECT_TRUE(cislaRadku().isEmpty());
    klice.move(1500, 0);   // the screw's card marked first
    v.karty = sk::CislaOznacenychKaret(klice, zkraceno);
    EXPECT_EQ(cislaRadku(), QStringList{QStringLiteral("SROUB")});
    v.karty = sk::CislaOznacenychKaret({QStringLiteral("1++HREBIK"), QStringLiteral("2++SROUB")}, zkraceno);
    EXPECT_FALSE(zkraceno);
    EXPECT_EQ(cislaRadku(), (QStringList{QStringLiteral("SROUB"), QStringLiteral("HREBIK")}));
}

// The selections of the head and the item: the country, the partner's
// abbreviation in the address book, the sales representative, the order with
// the partner's wildcards and the item's statistical groups, one code or a list.
TEST_F(SestavyKnihy, TheHeadAndItemSelectionsKeepTheirDocuments)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, STAT3) values ('SROUB', 'Šroub', 'ks', '1', 'K', '7318')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, STAT3) values ('HREBIK', 'Hřebík', 'ks', '1', 'D', '7317')");
    radek(240001, 1, "SROUB", "4", "Ocel Vítkovice");
    radek(240002, 1, "HREBIK", "2", "Železářství Novák");
    radek(240003, 1, "SROUB", "1", "Novák a syn");
    proved("update S021 set ZEME = 'SK', KODOZ = 3, OBJEDNAVKA = 'OBJ-2026-7' where DOKLAD = 240001");
    proved("update S021 set ZEME = 'CZ', KODOZ = 5, OBJEDNAVKA = 'X-OBJ' where DOKLAD = 240002");
    proved("insert into H031 (CISLO, NAZEV, ZKRATKA) values (1, 'Železářství Novák', 'ZN')");
    const struct {
        const char *zeme, *zkratka;
        int oz1, oz2;
        const char *objednavka, *stat1, *stat3;
        QStringList doklady;
    } pripady[] = {
        {"sk", "", 0, 0, "", "", "", {"240001"}},
        {"", "zn", 0, 0, "", "", "", {"240002"}},
        {"", "", 4, 5, "", "", "", {"240002"}},
        {"", "", 3, 0, "", "", "", {"240001"}},
        {"", "", 0, 0, "obj*", "", "", {"240001"}},
        {"", "", 0, 0, "*OBJ", "", "", {"240001", "240002"}},
        {"", "", 0, 0, "X-OBJ", "", "", {"240002"}},
        {"", "", 0, 0, "", "D", "", {"240002"}},
        {"", "", 0, 0, "", "", "7318,7317", {"240001", "240002", "240003"}},
        {"", "", 0, 0, "", "K", "7317", {}},
    };
    for (const auto& c : pripady) {
        sk::VyberPrehledu v;
        v.datum1 = QDate(2026, 1, 1);
        v.datum2 = QDate(2026, 12, 31);
        v.zeme = QString::fromUtf8(c.zeme);
        v.zkratka = QString::fromUtf8(c.zkratka);
        v.kodOz1 = c.oz1;
        v.kodOz2 = c.oz2;
        v.objednavka = QString::fromUtf8(c.objednavka);
        v.stat[0] = QString::fromUtf8(c.stat1);
        v.stat[2] = QString::fromUtf8(c.stat3);
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        EXPECT_EQ(sloupce(t, {"DOKLAD"}), c.doklady) << c.zeme << c.zkratka << c.oz1 << c.objednavka << c.stat1 << c.stat3;
    }
}

// The user's condition of the book is of the lines' movement types: DP
// alone is qualified, DPH, DATDPH, a qualified column and the texts not.
TEST(SestavyKnihyPodminka, OnlyTheBareMovementTypeIsQualified)
{
    const struct {
        const char *podminka, *radky;
    } pripady[] = {
        {"DP = '10'", "S022.DP = '10'"},
        {"(dp in ('51','52')) and (DPH > 0)", "(S022.DP in ('51','52')) and (DPH > 0)"},
        {"DATDPH >= '2026-01-01' and S021.DP <> 'DP'", "DATDPH >= '2026-01-01' and S021.DP <> 'DP'"},
        {"NAZEVDO = 'Ab''DP' or DP='60'", "NAZEVDO = 'Ab''DP' or S022.DP='60'"},
        {"#DP = '10'", ""},
        {"  ", ""},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(sk::PodminkaKnihyNaRadky(QString::fromUtf8(c.podminka)), QString::fromUtf8(c.radky)) << c.podminka;
}

// The book's condition narrows the overview like the user's own selection.
TEST_F(SestavyKnihy, TheBooksConditionNarrowsTheOverview)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')");
    radek(240001, 1, "SROUB", "4");
    radek(600001, 1, "SROUB", "2");
    proved("update S022 set DP = '60' where DOKLAD = 600001");
    sk::VyberPrehledu v;
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    v.podminkaKnihy = sk::PodminkaKnihyNaRadky(QStringLiteral("DP = '60'"));
    MemTable t;
    cti([&](db::Transaction& tr) {
        sk::NactiPrehledDokladu(tr, v, t);
        return 0;
    });
    EXPECT_EQ(sloupce(t, {"DOKLAD"}), QStringList{QStringLiteral("600001")});
}

// The Intrastat groups: the purchases per group of the item with their
// quantities, weights and values at the customs rate; the sales abroad only
// when asked, a head without its country or of the Czech Republic left out;
// the differences are the sales of the items without a packaging unit.
TEST_F(SestavyKnihy, TheIntrastatGroupsSumTheirLinesAtTheCustomsRate)
{
    proved("insert into SC09 (DRUH, KOD, NAZEV, SKUPODP) values ('3', '7318', 'Šrouby', '3')");
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('3', '7317', 'Hřebíky')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT3, VAHA, INFO3) values ('SROUB', 'Šroub', 'ks', '1', '7318', 0.125, '12')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT3, VAHA, BALMJ) values ('HREBIK', 'Hřebík', 'ks', '1', '7317', 0.01, 'ks')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, VAHA) values ('BEZ', 'Bez skupiny', 'ks', '1', 1)");
    radek(240001, 1, "SROUB", "10");   // 10 at 1 Kč
    radek(240001, 2, "HREBIK", "100");
    radek(240001, 3, "BEZ", "5");
    radek(240002, 1, "SROUB", "6");
    // The sales: to Slovakia at 2,50 Kč, to a Czech firm and to one without a country.
    for (const auto& [doklad, zeme, mnoz] : {std::tuple{600001, "SK", 4}, {600002, "CZ", 3}, {600003, "", 2}}) {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BS, KURZ, ZEME, DIC) "
                              "values (%1, '60', '2026-04-01', 'Odběratel %1', 'N', 1, '%2', 'SK2020')")
                   .arg(doklad)
                   .arg(QLatin1String(zeme)));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, "
                              "DRUH, MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD) "
                              "values (%1, 1, '2026-04-01', '60', 'PR', 2, 'A', 'N', 1, 'SROUB', 'Šroub', 'ks', '1', %2, 1, %2, 0, 2.5, 3)")
                   .arg(doklad)
                   .arg(mnoz));
    }
    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::Intrastat;
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    v.typDp = QStringLiteral("NA");
    v.kurzCS = K("25");
    auto prehled = [&](const QStringList& pole) {
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        return sloupce(t, pole);
    };
    // 16 screws of 0,125 kg, 400 Kč at 25 Kč/EUR 0,64 a piece of 16 Kč
    EXPECT_EQ(prehled({"SKUPINA", "NAZEVIS", "MNOZ", "KCCELK", "CELKVAHA", "NAKUPCM", "NAKUPCM_CS"}),
              (QStringList{QString::fromUtf8("7317|Hřebíky|100|100|1|100|4"), QString::fromUtf8("7318|Šrouby|16|16|2|16|0.64")}));
    v.trideni = 2;   // the waste groups: a screw of a size below 17.5 is of group 2
    EXPECT_EQ(prehled({"SKUPODP", "MNOZ"}), QStringList{QStringLiteral("2|16")});

    v.trideni = 1;
    v.vyhodnoceni = 1;
    v.typDp = QStringLiteral("PR");
    v.vyvoz = true;
    EXPECT_EQ(prehled({"ZEME", "DIC", "SKUPINA", "MNOZ", "PKC", "PKCD", "PRODCM_CS"}),
              QStringList{QStringLiteral("SK|SK2020|7318|4|10|12|0.4")});
    v.vyvoz = false;
    v.trideni = 0;
    v.dleZeme = true;   // one row per country, the domestic ones too
    EXPECT_EQ(prehled({"NAZEVDOD", "MNOZ"}), (QStringList{QStringLiteral("|2"), QStringLiteral("CZ|3"), QStringLiteral("SK|4")}));

    v.dleZeme = false;
    v.vyhodnoceni = 2;   // the differences: the sales of the items no packaging unit groups
    v.dp1 = QStringLiteral("60");
    EXPECT_EQ(prehled({"CISLO", "KC"}), QStringList{QStringLiteral("SROUB|22.5")});

    // The items the groups cannot take: moved without a packaging unit, or on one day every such item.
    v.dp1.clear();
    v.typDp.clear();
    EXPECT_EQ(cti([&](db::Transaction& tr) { return sk::NezarazeneIntrastat(tr, v); }),
              (QStringList{QStringLiteral("BEZ"), QStringLiteral("SROUB")}));
    v.datum1 = v.datum2 = QDate(2026, 4, 1);
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('NOVA', 'Nepohnutá', 'ks', '1')");
    EXPECT_EQ(cti([&](db::Transaction& tr) { return sk::NezarazeneIntrastat(tr, v); }),
              (QStringList{QStringLiteral("BEZ"), QStringLiteral("NOVA"), QStringLiteral("SROUB")}));

    const struct {
        int trideni, vyhodnoceni;
        bool pneuDod;
        const char* sablona;
    } sablony[] = {{0, 0, false, "TSKINTR1"}, {1, 1, false, "TSKINTR2"}, {0, 2, false, "TSKINTR3"},
                   {0, 1, true, "TSKINTR2A"}, {2, 0, true, "TSKINTR1A2"}, {3, 1, true, "TSKINTR2A"}};
    for (const auto& c : sablony) {
        sk::VyberPrehledu s;
        s.druh = sk::DruhPrehledu::Intrastat;
        s.trideni = c.trideni;
        s.vyhodnoceni = c.vyhodnoceni;
        s.pneuDod = c.pneuDod;
        EXPECT_EQ(sk::SablonaPrehledu(s), QLatin1String(c.sablona));
    }
}

// The tyres under the installation's grouping: by packaging unit, the
// purchases of the importing suppliers only, each row the supplier's.
TEST_F(SestavyKnihy, TheTyresAreGroupedByPackagingUnitAndSupplier)
{
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'OL', 'Osobní letní')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, BALMJ, CISDOD) values ('PNEU1', 'Pneu', 'ks', '1', 'OL', 'ks', 1)");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, BALMJ) values ('DUSE', 'Duše', 'ks', '1', 'X', 'ks')");
    proved("insert into H031 (CISLO, NAZEV, STAV) values (1, 'Ocel Vítkovice', 'IMP')");
    proved("insert into H031 (CISLO, NAZEV, STAV) values (2, 'Domácí', 'TUZ')");
    radek(240001, 1, "PNEU1", "4");
    radek(240001, 2, "DUSE", "4");
    radek(240002, 1, "PNEU1", "2", "Domácí");
    sk::VyberPrehledu v;
    v.druh = sk::DruhPrehledu::Intrastat;
    v.datum1 = QDate(2026, 1, 1);
    v.datum2 = QDate(2026, 12, 31);
    v.typDp = QStringLiteral("NA");
    v.pneuIntrastat = true;
    MemTable t;
    cti([&](db::Transaction& tr) {
        sk::NactiPrehledDokladu(tr, v, t);
        return 0;
    });
    EXPECT_EQ(sloupce(t, {"SKUPINA", "NAZEVIS", "MNOZ"}), QStringList{QStringLiteral("ks|kus|6")});
    v.pneuDod = true;
    cti([&](db::Transaction& tr) {
        sk::NactiPrehledDokladu(tr, v, t);
        return 0;
    });
    EXPECT_EQ(sloupce(t, {"NAZEVDOD", "MNOZ"}), QStringList{QString::fromUtf8("Ocel Vítkovice|4")});
}

// The marked documents of one connection never meet another's: each
// replaces its own rows, in the keys' order, and leaves the others'.
TEST_F(SestavyKnihy, TheMarkedDocumentsOfTwoConnectionsStayApart)
{
    proved("insert into H007 (DOKLAD, CISLO) values (7, 'CIZI')");
    db::Database druha;
    druha.connect(dm.pFIBDBData.server(), dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t1(dm.pFIBDBData), t2(druha);
    t1.start();
    t2.start();
    sk::ZapisOznaceneDoklady(t1, {QStringLiteral("240002"), QStringLiteral("240001")});
    sk::ZapisOznaceneDoklady(t2, {QStringLiteral("600001")});
    t2.commit();
    sk::ZapisOznaceneDoklady(t1, {QStringLiteral("240003"), QStringLiteral("240001"), QStringLiteral("X1")});
    auto moje = [](db::Transaction& tr) {
        QStringList r;
        db::Query q(tr, QStringLiteral("select coalesce(DOKLAD, 0), CISLO from H007 where SPOJENI = current_connection"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) r << q.field(0).AsString() + QLatin1Char('|') + q.field(1).AsString();
        return r;
    };
    EXPECT_EQ(moje(t1), (QStringList{QStringLiteral("240003|240003"), QStringLiteral("240001|240001"), QStringLiteral("0|X1")}));
    t1.rollback();
    db::Transaction t3(druha);
    t3.start();
    EXPECT_EQ(moje(t3), QStringList{QStringLiteral("600001|600001")});
    db::Query ostatni(t3, QStringLiteral("select count(*) from H007 where SPOJENI is null"));
    ostatni.ExecQuery();
    EXPECT_EQ(ostatni.field(0).AsInteger(), 1);
    t3.rollback();
}

// The sales overview's items completed with the current stock: the free
// stock of the cards, the open supplier orders, the whole sold quantity of the
// name and the average purchase price; the items not sold only without a limit.
TEST_F(SestavyKnihy, TheSalesItemsAreCompletedWithTheCurrentStock)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, PCENA, PCENAD, JK, ANAL) "
           "values ('SROUB', 'Šroub', 'ks', '1', 2, 5, 6.05, 'JK1', 'AKCE')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, PCENA, ANAL) values ('SROUB2', 'Šroub', 'ks', '1', 3, 7, 'B')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, KOEFMJ) values ('SKRYTA', 'Skrytá', 'ks', '1', 1, -1)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MNOZREZ) values (1, 'SROUB', 'Šroub', 'ks', 10, 3)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MNOZREZ) values (2, 'SROUB', 'Šroub', 'ks', 5, 0)");
    proved("insert into S043 (EVIDCIS, DATUM, NAZEVDO) values (1, '2026-03-01', 'Dodavatel')");
    proved("insert into S043 (EVIDCIS, DATUM, NAZEVDO, DATVYRIZ) values (2, '2026-03-01', 'Dodavatel', '2026-03-05')");
    for (const auto& [evid, radek, obj, dod] : {std::tuple{1, 1, 10, 4}, {1, 2, 3, 3}, {2, 1, 50, 0}})
        proved(QStringLiteral("insert into S044 (EVIDCIS, RADEK, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (%1, %2, 'SROUB', 'Šroub', %3, %4)")
                   .arg(evid)
                   .arg(radek)
                   .arg(obj)
                   .arg(dod));
    for (int limit : {100, 0}) {
        SCOPED_TRACE(limit);
        MemTable prodej;
        prodej.addField(QStringLiteral("CISLO"), MemFieldType::String, 15);
        prodej.addField(QStringLiteral("NAZEV"), MemFieldType::String, 15);
        for (const char* pole : {"CENA", "PCENA", "PCENAD", "ZUSTSKUT", "MNOZOBJV", "MNOZCELK"})
            prodej.addField(QLatin1String(pole), MemFieldType::Currency);
        prodej.addField(QStringLiteral("JK"), MemFieldType::String, 15);
        prodej.addField(QStringLiteral("AKCE"), MemFieldType::String, 1);
        prodej.Open();
        prodej.Append();
        prodej.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("SROUB"));
        prodej.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::fromUtf8("Šroub"));
        prodej.Post();
        sk::VyberDoplneni v;
        v.limit = limit;
        cti([&](db::Transaction& tr) {
            // The overview's lines: two names sold, a purchase of 4 for 10 Kč and 2 Kč of extra costs.
            for (const char* r : {"('PR', 'SROUB', 'Šroub', 3, 15, 0)", "('PR', 'SROUB2', 'Šroub', 2, 14, 0)",
                                  "('NA', 'SROUB', 'Šroub', 4, 10, 2)", "('NA', 'SROUB2', 'Šroub', 0, 5, 0)"}) {
                db::Query q(tr, QStringLiteral("insert into S395 (TYPDP, CISLO, NAZEV, MNOZ, KC, PORIZNAK) values ") + QString::fromUtf8(r));
                q.ExecQuery();
            }
            sk::DoplnStavAObjednavky(tr, prodej, v);
            return 0;
        });
        QStringList cekane{QString::fromUtf8("SROUB|Šroub|3|5|6.05|12|6|5|JK1|")};
        if (limit == 0) cekane << QString::fromUtf8("SROUB2|Šroub|3|7|0|0|0|5||B");
        EXPECT_EQ(sloupce(prodej, {"CISLO", "NAZEV", "CENA", "PCENA", "PCENAD", "ZUSTSKUT", "MNOZOBJV", "MNOZCELK", "JK", "AKCE"}),
                  cekane);
    }
}

// The partner's abbreviation is its state in the Intrastat groups and,
// under the installation's option, its relation in the purchases; the order
// of the job consumption is then the line's order symbol.
TEST_F(SestavyKnihy, TheAbbreviationAndOrderFollowTheInstallation)
{
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('3', '7318', 'Šrouby')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT3) values ('SROUB', 'Šroub', 'ks', '1', '7318')");
    proved("insert into H031 (CISLO, NAZEV, ZKRATKA, STAV, VZTAH) values (1, 'Ocel Vítkovice', 'OV', 'IMP', 'DOD')");
    proved("insert into H031 (CISLO, NAZEV, ZKRATKA, STAV, VZTAH) values (2, 'Novák', 'NO', 'TUZ', 'ODB')");
    radek(240001, 1, "SROUB", "4");
    radek(240002, 1, "SROUB", "2", "Novák");
    proved("update S022 set VARSYMOBJ = 'V-17' where DOKLAD = 240002");
    proved("update S021 set OBJEDNAVKA = 'V-17' where DOKLAD = 240001");
    const struct {
        sk::DruhPrehledu druh;
        bool volba;
        const char *zkratka, *objednavka, *pole;
        QStringList radky;
    } pripady[] = {
        {sk::DruhPrehledu::Intrastat, false, "imp", "", "MNOZ", {"4"}},
        {sk::DruhPrehledu::Intrastat, false, "OV", "", "MNOZ", {}},
        {sk::DruhPrehledu::Nakupy, false, "no", "", "DOKLAD", {"240002"}},
        {sk::DruhPrehledu::Nakupy, true, "dod", "", "DOKLAD", {"240001"}},
        {sk::DruhPrehledu::Nakupy, true, "OV", "", "DOKLAD", {}},
        {sk::DruhPrehledu::SpotrebaZakazky, false, "", "V-17", "DOKLAD", {"240001"}},
        {sk::DruhPrehledu::SpotrebaZakazky, true, "", "v-17", "DOKLAD", {"240002"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.zkratka) + c.objednavka + (c.volba ? " with the option" : ""));
        sk::VyberPrehledu v;
        v.druh = c.druh;
        v.datum1 = QDate(2026, 1, 1);
        v.datum2 = QDate(2026, 12, 31);
        v.zkratka = QString::fromUtf8(c.zkratka);
        v.objednavka = QString::fromUtf8(c.objednavka);
        v.vztahAVarSymbol = c.volba;
        MemTable t;
        cti([&](db::Transaction& tr) {
            sk::NactiPrehledDokladu(tr, v, t);
            return 0;
        });
        EXPECT_EQ(sloupce(t, {QString::fromLatin1(c.pole)}), c.radky);
    }
}

// A firm database of an earlier version gets the connection's column of the
// marked documents and the sales lines' columns of the stock printouts' work
// rows as the template has them, also when it has them already.
TEST_F(SestavyKnihy, TheUpgradeBringsTheWorkTablesColumnsAsTheTemplateHasThem)
{
    const auto popis = [](db::Database& d) {
        return firmatest::popisTabulek(d, QStringLiteral("in ('H007', 'S395')"));
    };
    const QStringList ocekavane = popis(dm.pFIBDBData);
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("H007_SPOJENI"))) << ocekavane.join('\n').toStdString();
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("PORIZNAK")));
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("OBJEDNAVKA")));
    overUpgradZ533({{"without them",
                     {"DROP INDEX H007_SPOJENI", "ALTER TABLE H007 DROP SPOJENI",
                      "ALTER TABLE S395 DROP TYPDP, DROP CISLO, DROP NAZEV, DROP MNOZ, DROP PORIZNAK, DROP POPIS, DROP MJ,"
                      " DROP STAT1, DROP STAT2, DROP STAT3, DROP KCCELC, DROP PCENA, DROP PCENAD, DROP PCENAP, DROP PCENAPD,"
                      " DROP DEALER, DROP ANAL, DROP OBJEDNAVKA"}},
                    {"with them", {}}},
                   popis, ocekavane);
}

} // namespace sestavy_test
