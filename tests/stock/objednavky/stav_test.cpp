// Written orders changed without their entry: the delivery notes of one term
// (documents, lines, logs, numbers, VAT by the term's date, all or nothing),
// the cancellation, the delivered quantities by hand, and the small rules the
// book's commands decide by.
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>
#include "platform/db/database.h"
#include "stock/objednavky/dodacilisty.h"
#include "stock/objednavky/stavobjednavky.h"
#include "support/fixtures.h"
#include "zapis_fixture.h"

namespace stav_test {

using namespace stock::objednavky;
using testsupport::kc;

class StavObjednavekTest : public zapis_test::ZapisObjednavkyTest {
protected:
    // An order as the order write leaves it: dated, reserving, due on `termin`.
    void objednavka(int64_t cislo, const char* partner, const QDate& termin, const char* cisloObj = "OBJ-1")
    {
        proved("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, JMENO, TELEFON, CISLOOBJ, TERMIN, DATREZER) "
               "values (:E, 1, :D, :N, :N, 'Dlouhá 5', 'Brno', 'Jan Novák', '777111222', :O, :T, current_timestamp)",
               [&](db::Query& q) {
                   q.ParamByName("E").setInt64(cislo);
                   q.ParamByName("D").setDate(QDate(2024, 2, 1));
                   q.ParamByName("N").setString(QString::fromUtf8(partner));
                   q.ParamByName("O").setString(cisloObj);
                   q.ParamByName("T").setDateTime(QDateTime(termin, QTime(0, 0)));
               });
    }
    void radekObj(int64_t cislo, int radek, const char* polozka, const char* obj, const char* dod, const char* pcena = "100",
                  const char* typD = "2")
    {
        proved("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ, PCENA, PCENAD, TYPD) "
               "values (:E, :R, 1, :C, :C, 'ks', :MO, :MD, :MO, :P, :P, :T)",
               [&](db::Query& q) {
                   q.ParamByName("E").setInt64(cislo);
                   q.ParamByName("R").setInteger(radek);
                   q.ParamByName("C").setString(polozka);
                   q.ParamByName("MO").setCurrency(kc(obj));
                   q.ParamByName("MD").setCurrency(kc(dod));
                   q.ParamByName("P").setCurrency(kc(pcena));
                   q.ParamByName("T").setString(typD);
               });
    }
    TVysledekUkonu proved(const TUkonKnihy& u)
    {
        db::Transaction tr(dm.pFIBDBData);
        return TProvadecUkonu(tr).Proved(u, QStringLiteral("S041"));
    }
    using ZapisObjednavkyTest::proved;
    NastaveniDodacichListu nastaveni() const
    {
        NastaveniDodacichListu n;
        n.objPDpFakt = "52";
        n.forUhrF = "F";
        n.cu = 4;
        n.uzel = 3;
        return n;
    }
};

// The term's open orders become documents of their own: two orders of one
// customer give two documents with their own stock and delivery-note
// numbers, only the open lines pointing at their order line, the logs and
// the history; the orders settle on the term with every line delivered. An
// order delivered in full, a cancelled one and one of another term stay.
TEST_F(StavObjednavekTest, DeliveryNotesOfATermMakeOneDocumentPerOpenOrder)
{
    const QDate t(2024, 3, 20);
    objednavka(1001, "Beta a.s.", t, "B-7");
    radekObj(1001, 1, "A1", "5", "2");
    radekObj(1001, 2, "B2", "3", "3");
    objednavka(1002, "Beta a.s.", t);
    radekObj(1002, 1, "B2", "4", "0", "10.005", "1");
    objednavka(1003, "Alfa s.r.o.", t);   // delivered in full
    radekObj(1003, 1, "A1", "1", "1");
    objednavka(1004, "Gama", t.addDays(1));   // another term
    radekObj(1004, 1, "A1", "1", "0");
    auto v = std::make_shared<DodaciListy>();
    const TVysledekUkonu r = proved(UkonDodacichListu(t, nastaveni(), v));
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(v->pocet, 2);
    const QStringList hlavy = radky("select DOKLAD||'|'||DODLIST||'|'||OBJEDNAVKA||'|'||DP||'|'||DATUM||'|'||POL||'|'||NAZEVDO||'|'||"
                                    "(select max(VARSYMOBJ) from S022 B where B.DOKLAD = A.DOKLAD)||'|'||KCBD1||'|'||KCBD2||'|'||"
                                    "KCDPH1||'|'||KCDPH2||'|'||FAKTCELK from S021 A order by DOKLAD");
    ASSERT_EQ(hlavy.size(), 2) << hlavy.join('\n').toStdString();
    const QStringList h1 = hlavy[0].split('|'), h2 = hlavy[1].split('|');
    EXPECT_NE(h1[0], h2[0]);
    EXPECT_NE(h1[1], h2[1]);
    EXPECT_EQ(v->doklady, h1[0] + "," + h2[0]);
    EXPECT_EQ(h1[2], "1001");
    EXPECT_EQ(h2[2], "1002");
    EXPECT_EQ(h1[3], "52");
    EXPECT_EQ(h1[4], "2024-03-20");
    EXPECT_EQ(h1[5], "1");   // only the open line
    EXPECT_EQ(h1[7], "B-7");
    // 3 × 100.00 at the basic rate; 4 × 10.005 at the reduced one, the line rounded once.
    EXPECT_EQ(kc(h1[9].toUtf8().constData()), kc("300"));
    EXPECT_EQ(kc(h1[11].toUtf8().constData()), kc("63"));
    EXPECT_EQ(kc(h2[8].toUtf8().constData()), kc("40.02"));
    EXPECT_EQ(kc(h2[10].toUtf8().constData()), kc("4.80"));
    EXPECT_EQ(kc(h1[12].toUtf8().constData()), kc("363"));
    EXPECT_EQ(radky("select B.DOKLAD||'|'||B.MNOZ||'|'||B.CISLOOBJ||'|'||(case when B.RADEKOBJ = L.ID then 'id' else 'x' end)||'|'||B.TYPDPH "
                    "from S022 B join S042 L on L.EVIDCIS = B.CISLOOBJ and L.RADEK = 1 order by B.DOKLAD"),
              (QStringList{h1[0] + "|3.0000|1001|id|210", h2[0] + "|4.0000|1002|id|215"}));
    EXPECT_EQ(radky("select EVIDCIS||'|'||coalesce(DATVYRIZ,'') from S041 order by EVIDCIS"),
              (QStringList{"1001|2024-03-20", "1002|2024-03-20", "1003|", "1004|"}));
    EXPECT_EQ(hodnota("select count(*) from S042 where MNOZDOD <> MNOZOBJ"), "1");   // the other term's line
    EXPECT_EQ(radky("select DOKLAD||'|'||TEXT from S071 order by DOKLAD"),
              (QStringList{h1[0] + u8"|Vystavení DL z objednávky podle termínu", h2[0] + u8"|Vystavení DL z objednávky podle termínu"}));
    EXPECT_EQ(radky("select EVIDCIS||'|'||TEXT from S072 order by EVIDCIS"),
              (QStringList{u8"1001|Vystavení DL podle termínu", u8"1002|Vystavení DL podle termínu"}));
    // The next run of the term finds nothing open.
    auto v2 = std::make_shared<DodaciListy>();
    ASSERT_TRUE(proved(UkonDodacichListu(t, nastaveni(), v2)).hotovo());
    EXPECT_EQ(v2->pocet, 0);
    EXPECT_EQ(hodnota("select count(*) from S021"), "2");
}

// The VAT of a term is the rates of its date, not the firm's rates of
// today; a line of no VAT band is sold without VAT under a type of its own,
// never under the type of the line before it.
TEST_F(StavObjednavekTest, DeliveryNotesTakeTheRatesOfTheTermsDate)
{
    TH002.DPH1 = 12;   // today's reduced rate; in 2023 it was 15
    const QDate t(2023, 6, 1);
    objednavka(2001, "Beta a.s.", t);
    radekObj(2001, 1, "A1", "1", "0", "100", "1");
    radekObj(2001, 2, "B2", "1", "0", "50", "0");
    auto v = std::make_shared<DodaciListy>();
    ASSERT_TRUE(proved(UkonDodacichListu(t, nastaveni(), v)).hotovo());
    EXPECT_EQ(radky("select RADEK||'|'||SAZBADPH||'|'||TYPDPH from S022 order by RADEK"),
              (QStringList{"1|15.0000|215", "2|0.0000|009"}));
    EXPECT_EQ(radky("select KCBD1||'|'||KCDPH1||'|'||KCND||'|'||DPH1 from S021"),
              (QStringList{"100.0000|15.0000|50.0000|15.0000"}));
}

// A series that gives no number stops the run: no document, no number,
// no log and no order changed, even of the orders before it.
TEST_F(StavObjednavekTest, DeliveryNotesWithoutANumberLeaveNothing)
{
    const QDate t(2024, 3, 20);
    objednavka(3001, "Alfa", t);
    radekObj(3001, 1, "A1", "2", "0");
    NastaveniDodacichListu n = nastaveni();
    n.knihaDodL = 77;   // a book with no series
    auto v = std::make_shared<DodaciListy>();
    const TVysledekUkonu r = proved(UkonDodacichListu(t, n, v));
    EXPECT_FALSE(r.hotovo());
    EXPECT_EQ(r.zprava, QString::fromUtf8("Při vytváření DL z objednávek došlo k chybě !"));
    EXPECT_EQ(hodnota("select count(*) from S021") + hodnota("select count(*) from S022") + hodnota("select count(*) from S071")
                  + hodnota("select count(*) from S072"),
              "0000");
    EXPECT_EQ(hodnota("select coalesce(DATVYRIZ,'open') from S041"), "open");
    EXPECT_EQ(hodnota("select MNOZDOD from S042"), "0");
}

// Two workstations run the delivery notes of one term at the same time, each
// on its own attachment: the first holds its run open until the second has
// tried. Each order is delivered once: one document, one line, one log and
// one history row per order, whatever the second was told; a run of the
// term afterwards finds nothing open.
TEST_F(StavObjednavekTest, TwoWorkstationsDeliverEachOrderOfATermOnce)
{
    const QDate t(2024, 3, 20);
    objednavka(6001, "Alfa", t);
    radekObj(6001, 1, "A1", "2", "0");
    objednavka(6002, "Beta", t);
    radekObj(6002, 1, "B2", "3", "0");
    const QString cesta = data.path();
    const NastaveniDodacichListu n = nastaveni();
    std::atomic<bool> prvniDrzi{false}, druhaDobehla{false};
    auto vDruhe = std::make_shared<DodaciListy>();
    TVysledekUkonu druhy;
    QString chybaDruhe;
    std::thread druha([&] {
        while (!prvniDrzi) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            db::Database d;   // the other workstation's own attachment
            d.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
            db::Transaction tr(d);
            druhy = TProvadecUkonu(tr).Proved(UkonDodacichListu(t, n, vDruhe), QStringLiteral("S041"));
        } catch (const std::exception& e) {
            chybaDruhe = QString::fromUtf8(e.what());
        }
        druhaDobehla = true;
    });
    auto vPrvni = std::make_shared<DodaciListy>();
    TVysledekUkonu prvni;
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu provadec(tr);
        provadec.poPraci = [&](TTransakceKnihy&) {
            prvniDrzi = true;
            // The second may wait for what this run holds: it gets its turn after a while.
            const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!druhaDobehla && std::chrono::steady_clock::now() < konec)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        prvni = provadec.Proved(UkonDodacichListu(t, n, vPrvni), QStringLiteral("S041"));
    }
    if (!prvniDrzi) prvniDrzi = true;
    druha.join();
    EXPECT_TRUE(chybaDruhe.isEmpty()) << chybaDruhe.toStdString();
    const int druhaDodala = druhy.hotovo() ? vDruhe->pocet : 0;
    EXPECT_EQ((prvni.hotovo() ? vPrvni->pocet : 0) + druhaDodala, 2) << prvni.chyba.toStdString() << " / " << druhy.chyba.toStdString();
    EXPECT_EQ(radky("select OBJEDNAVKA||'|'||count(*) from S021 group by OBJEDNAVKA order by 1"), (QStringList{"6001|1", "6002|1"}));
    EXPECT_EQ(radky("select CISLOOBJ||'|'||count(*) from S022 group by CISLOOBJ order by 1"), (QStringList{"6001|1", "6002|1"}));
    EXPECT_EQ(hodnota("select count(*) from S071"), "2");
    EXPECT_EQ(radky("select EVIDCIS||'|'||count(*) from S072 group by EVIDCIS order by 1"), (QStringList{"6001|1", "6002|1"}));
    EXPECT_EQ(hodnota("select count(*) from S042 where MNOZDOD <> MNOZOBJ"), "0");
    auto potom = std::make_shared<DodaciListy>();
    ASSERT_TRUE(proved(UkonDodacichListu(t, n, potom)).hotovo());
    EXPECT_EQ(potom->pocet, 0);
    EXPECT_EQ(hodnota("select count(*) from S021"), "2");
}

// Cancelling marked orders takes their date and reservations; an order
// cancelled before is passed over, so its name carries the mark once.
TEST_F(StavObjednavekTest, CancellingMarksEachOrderOnce)
{
    const QDate t(2024, 3, 20);
    objednavka(4001, "Alfa", t);
    radekObj(4001, 1, "A1", "5", "1");
    objednavka(4002, "Beta", t);
    radekObj(4002, 1, "A1", "2", "0");
    EXPECT_EQ(hodnota("select MNOZREZ from S011 where CISLO = 'A1'"), "6");
    ASSERT_TRUE(proved(UkonStorna({4001}, 4, false)).hotovo());
    auto zruseno = std::make_shared<int>(0);
    ASSERT_TRUE(proved(UkonStorna({4001, 4002}, 4, false, zruseno)).hotovo());
    EXPECT_EQ(*zruseno, 1);
    EXPECT_EQ(radky("select EVIDCIS||'|'||NAZEVDO||'|'||coalesce(DATUM,'-')||'|'||coalesce(DATREZER,'-') from S041 order by EVIDCIS"),
              (QStringList{"4001|*STORNO* Alfa|-|-", "4002|*STORNO* Beta|-|-"}));
    EXPECT_EQ(hodnota("select sum(MNOZREZ) from S042"), "0");
    EXPECT_EQ(hodnota("select MNOZREZ from S011 where CISLO = 'A1'"), "0");
    EXPECT_EQ(radky("select EVIDCIS||'|'||TEXT from S072 order by ID"),
              (QStringList{"4001|STORNO objednávky", "4002|STORNO objednávky"}));
    // Five thousand marks, most of no order: each number bound on its own.
    QList<int64_t> mnoho;
    for (int64_t c = 1; c <= 5000; ++c) mnoho << c;
    mnoho << 4001;
    auto nic = std::make_shared<int>(-1);
    const TVysledekUkonu r = proved(UkonStorna(mnoho, 4, false, nic));
    EXPECT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(*nic, 0);
    EXPECT_EQ(hodnota("select count(*) from S072"), "2");
}

// Delivered quantities by hand: the last open line made full settles the
// order; a settled order whose line is lowered opens again.
TEST_F(StavObjednavekTest, DeliveredQuantitiesSettleAndReopen)
{
    objednavka(5001, "Alfa", QDate(2024, 3, 20));
    radekObj(5001, 1, "A1", "5", "5");
    radekObj(5001, 2, "B2", "3", "1");
    auto zprava = std::make_shared<QString>();
    ASSERT_TRUE(proved(UkonDodanehoMnozstvi(5001, {{1, kc("5"), kc("5")}, {2, kc("3"), kc("4")}}, false, zprava)).hotovo());
    EXPECT_EQ(*zprava, QString::fromUtf8("Objednávka je tímto vyřízena"));
    EXPECT_EQ(hodnota("select iif(DATVYRIZ is null, 'open', 'settled') from S041"), "settled");
    EXPECT_EQ(radky("select MNOZDOD from S042 order by RADEK"), (QStringList{"5", "4"}));
    ASSERT_TRUE(proved(UkonDodanehoMnozstvi(5001, {{1, kc("5"), kc("2")}, {2, kc("3"), kc("4")}}, true, zprava)).hotovo());
    EXPECT_EQ(*zprava, QString::fromUtf8("Objednávka se mění na nepokrytou"));
    EXPECT_EQ(hodnota("select iif(DATVYRIZ is null, 'open', 'settled') from S041"), "open");
    EXPECT_EQ(hodnota("select MNOZREZ from S011 where CISLO = 'A1'"), "3");
}

// The small rules: the road of F8, the term typed with commas, a date that
// does not exist, the movement type of the delivery notes.
TEST(StavObjednavekPravidla, RoadTermDateAndMovementType)
{
    EXPECT_EQ(CestaF8(9, 0, false), CestaFakturace::Nepripravena);
    EXPECT_EQ(CestaF8(9, 2, true), CestaFakturace::PodleTerminu);
    EXPECT_EQ(CestaF8(0, 12, false), CestaFakturace::PodleTerminu);
    EXPECT_EQ(CestaF8(0, 3, false), CestaFakturace::OknoDokladu);
    EXPECT_EQ(CestaF8(1, 0, false), CestaFakturace::OknoDokladu);
    const QDate rok(2024, 1, 1);
    const struct {
        const char* text;
        QDate datum;
    } terminy[] = {{"1,3,2024", QDate(2024, 3, 1)}, {"01.03.2024", QDate(2024, 3, 1)}, {"abc", rok.addDays(-1)},
                   {"31,2,2024", rok.addDays(-1)}, {"", rok.addDays(-1)}, {"05.12.2023", QDate(2023, 12, 5)}};
    for (const auto& c : terminy) EXPECT_EQ(TerminDodacichListu(QString::fromUtf8(c.text), rok), c.datum) << c.text;
    EXPECT_FALSE(CtiDatum("31.02.2024", QDate(2024, 3, 1)).has_value());
    EXPECT_EQ(CtiDatum("05.04.2024", QDate(2024, 3, 1)), QDate(2024, 4, 5));
    EXPECT_FALSE(CtiDatum("x", QDate(2024, 3, 1)).has_value());
    EXPECT_EQ(DpDodacichListu("", "52"), "52");
    EXPECT_EQ(DpDodacichListu("PR,VY", "52"), "PR");
    EXPECT_EQ(DpDodacichListu(",51", "52"), ",51");
    EXPECT_EQ(CislaObjednavek({"12", " 7", "x", "12"}), (QList<int64_t>{12, 7}));
}

} // namespace stav_test
