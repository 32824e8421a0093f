// The data work of the book of stock documents in a firm database: the
// document read afresh with its kind of tax document, the sum of thousands
// of marks, the ranges of numbers a user types, the last document of a
// workstation's book, and the correction lock that keeps a second
// workstation off a document while the first corrects it.
#include <QDate>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "stock/knihadokladu/sluzbaknihy.h"

namespace kd = stock::knihadokladu;

namespace kniha_test {

struct KnihaDokladu : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // heads as the movement window writes them; the lines are no matter here
        for (int i = 1; i <= 6000; i += 1) {
            if (i > 12 && i % 1000 != 0) continue;
            proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, KNIHA, NAZEVDO, FAKTCELK, UZEL, ROZVOZ) "
                                  "values (:D, '59', 'PR', '2024-03-15', '202403', :K, 'O''Neil', :F, 1, 0)"),
                   [&](db::Query& q) {
                       q.ParamByName("D").setInt64(240000 + i);
                       q.ParamByName("K").setInteger(i <= 6 ? 1 : 2);
                       q.ParamByName("F").setCurrency(Currency::fromInt(i));
                   });
        }
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

TEST_F(KnihaDokladu, TheHeadIsReadWithItsKindOfTaxDocument)
{
    const std::optional<kd::HlavaDokladu> h = kd::NactiHlavu(dm.pFIBDBData, 240003);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->dp, "59");
    EXPECT_EQ(h->danDokl, "4") << "an issue list of the fresh firm's movement types";
    EXPECT_EQ(h->obdobiCislo(), 202403);
    EXPECT_EQ(h->nazevDO, "O'Neil");
    EXPECT_EQ(h->datum, QDate(2024, 3, 15));
    EXPECT_FALSE(kd::NactiHlavu(dm.pFIBDBData, 1));
    // a registration attempted without its receipt code counts; another book's does not
    proved("insert into U161 (ID, ZDROJ, DOKLAD) values (1, 'PH', 240003)");
    proved("insert into U161 (ID, ZDROJ, DOKLAD) values (2, 'FV', 240004)");
    EXPECT_TRUE(kd::BylVEET(dm.pFIBDBData, 240003));
    EXPECT_FALSE(kd::BylVEET(dm.pFIBDBData, 240004));
    kd::HlavaDokladu prazdne;
    prazdne.obdobi = "20x4";
    EXPECT_EQ(prazdne.obdobiCislo(), 0);
}

// Marks are keys as the list keeps them: any number of them, texts that are
// no number left out, without an error from the database.
TEST_F(KnihaDokladu, MarkedDocumentsAreSummedInBatches)
{
    const struct {
        const char* nazev;
        QStringList znacky;
        const char* soucet;
    } pripady[] = {
        {"none", {}, "0.00"},
        {"two", {"240001", "240002"}, "3.00"},
        {"quotes and letters among them", {"240003", "24'0004", "abc", " 240004 "}, "7.00"},
        {"5000 marks, most of no document",
         [] {
             QStringList l;
             for (int i = 1; i <= 5000; ++i) l << QString::number(240000 + i);
             return l;
         }(),
         "15078.00"},   // 1..12 and 1000..5000 by thousands
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(kd::SoucetDokladu(dm.pFIBDBData, c.znacky).toString(2), QLatin1String(c.soucet));
    }
}

TEST_F(KnihaDokladu, RangesOfNumbersAreReadOrRefusedWithAMessage)
{
    const struct {
        const char* text;
        bool ok;
        QList<std::pair<int64_t, int64_t>> rozsahy;
        const char* chyba;
    } pripady[] = {
        {"240001", true, {{240001, 240001}}, ""},
        {"240001-240005, 240010;240012", true, {{240001, 240005}, {240010, 240010}, {240012, 240012}}, ""},
        {"  ", true, {}, ""},
        {"24000A", false, {}, "Neplatné číslo dokladu \"24000A\" !"},
        {"240005-240001", false, {}, "Neplatný rozsah dokladů \"240005-240001\" !"},
        {"1'; drop table S021", false, {}, "Neplatné číslo dokladu \"1'\" !"},
        {"1234567890123456789012", false, {}, "Neplatné číslo dokladu \"1234567890123456789012\" !"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.text);
        QList<std::pair<int64_t, int64_t>> r;
        QString chyba;
        EXPECT_EQ(kd::RozeberRozsah(QString::fromUtf8(c.text), r, chyba), c.ok);
        EXPECT_EQ(chyba, QString::fromUtf8(c.chyba));
        if (c.ok) EXPECT_EQ(r, c.rozsahy);
    }
}

// The book opens on the highest document of the workstation's book not
// above the next number of its series.
TEST_F(KnihaDokladu, TheLastDocumentOfTheBook)
{
    const int64_t k1 = kd::PosledniDokladKnihy(dm.pFIBDBData, 1);
    const int64_t k0 = kd::PosledniDokladKnihy(dm.pFIBDBData, 0);
    EXPECT_EQ(k0, k1) << "book 0 is book 1";
    EXPECT_TRUE(k1 == 0 || (k1 >= 240001 && k1 <= 240006)) << k1;
    EXPECT_EQ(kd::PosledniDokladKnihy(dm.pFIBDBData, 77), 0) << "a book without documents";
}

// One workstation takes the document; another is refused, also while the
// first one's lock is still being written; the first takes it again after
// its program ended without releasing it; the issue list is blocked once.
TEST_F(KnihaDokladu, TheCorrectionLockKeepsASecondWorkstationOff)
{
    db::Database& d = dm.pFIBDBData;
    ASSERT_TRUE(kd::ZamkniProOpravu(d, 240001, true, 5, 1));
    EXPECT_EQ(radky("select DOKLAD, CU, UZEL from S021Z"), QStringList{"240001|5|1"});
    EXPECT_EQ(radky("select ROZVOZ from S021 where DOKLAD = 240001"), QStringList{"1005"});
    EXPECT_EQ(radky("select TEXT, CU from S071 where DOKLAD = 240001"),
              QStringList{QString::fromUtf8("Blokace výdejního listu pro opravu dokladu|5")});

    const TVysledekUkonu druhy = kd::ZamkniProOpravu(d, 240001, true, 7, 2);
    EXPECT_EQ(druhy.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(druhy.zprava, kd::TextZamceno());
    EXPECT_EQ(radky("select ROZVOZ from S021 where DOKLAD = 240001"), QStringList{"1005"}) << "the block is the first one's";

    // the first one's program ended without releasing: it takes the document again
    EXPECT_TRUE(kd::ZamkniProOpravu(d, 240001, false, 5, 1));
    kd::UvolniZamek(d, 240001, 7, 2);
    EXPECT_EQ(radky("select count(*) from S021Z"), QStringList{"1"}) << "only the holder releases";
    kd::UvolniZamek(d, 240001, 5, 1);
    EXPECT_EQ(radky("select count(*) from S021Z"), QStringList{"0"});

    // a lock row still uncommitted in another transaction (another workstation writing it)
    db::Transaction jiny(d);
    jiny.start();
    db::Query q(jiny, "insert into S021Z (DOKLAD, CU, UZEL) values (240002, 9, 3)");
    q.ExecQuery();
    const TVysledekUkonu soubezny = kd::ZamkniProOpravu(d, 240002, true, 5, 1);
    EXPECT_EQ(soubezny.stav, TVysledekUkonu::Stav::Odmitnuto) << soubezny.chyba.toStdString();
    EXPECT_EQ(soubezny.zprava, kd::TextZamceno());
    jiny.commit();
    EXPECT_EQ(radky("select ROZVOZ from S021 where DOKLAD = 240002"), QStringList{"0"}) << "refused, nothing is blocked";
    EXPECT_EQ(kd::DrzitelZamku(d, 240002)->cu, 9);
    EXPECT_FALSE(kd::DrzitelZamku(d, 240001));
}

} // namespace kniha_test
