// The fill of a stock document from a job and the settlement its write
// records: the job's goods lines only and without gaps, the storage line of
// a tyre-storage job priced by the days, and a settled job refused by the
// writer with nothing written.
#include <gtest/gtest.h>
#include "production/tv001.h"
#include "stock/pohyb/fakturacezakazky.h"
#include "stock/pohyb/oknozapisu.h"
#include "platform/programtime.h"

namespace fakturacezakazky_test {

using namespace zapistest;

void proved(const QString& sql) { testsupport::proved(data(), sql); }

// The window's document filled from job `zakazka` dated `datum`.
bool napln(Okno& w, int64_t zakazka, int typZak, const QDate& datum)
{
    ZadaniFakturaceZakazky z;
    z.zakazka = zakazka;
    z.typZak = typZak;
    z.datum = datum;
    z.dph1 = kc("12");
    z.dph2 = kc("21");
    MemTable& r = w.o->pamet.S092;
    if (r.state() == MemTable::State::Insert) r.Cancel();
    r.EmptyTable();
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    return NaplnZakazku(tr, z, w.o->pamet.S091, r);
}

QStringList radkyOkna(Okno& w, std::initializer_list<const char*> pole)
{
    QStringList v;
    MemTable& r = w.o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList b;
        for (const char* p : pole) b << r.TextPole(QLatin1String(p)).trimmed();
        v << b.join(QLatin1Char('|'));
    }
    return v;
}


TEST(FakturaceZakazky, OnlyTheGoodsLinesOfTheJobNumberedWithoutGaps)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    polozka("Z1");
    polozka("Z2");
    proved(u("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, ICO, DIC, ULICE, MISTO) values (41, 1, '4', 'Dílna s.r.o.', '12345678', 'cz12345678', 'Dlouhá 1', 'Brno')"));
    // kinds 1, 9, 2, 3 and a settlement line: three of them are goods
    const char* const zdroj[][4] = {{"1", "1", "Z1", "2"}, {"2", "9", "Z2", "1"}, {"3", "2", "Z2", "3"}, {"4", "3", "Z1", "1"}, {"5", "X", "", "1"}};
    for (const auto& r : zdroj)
        proved(u("insert into V022 (ZAKAZKA, RADEK, TYPPOL, SKLAD, CISLO, MNOZ, PCENA, PCENAD, TYPD) values (41, %1, '%2', 1, '%3', %4, 100, 121, '2')")
                   .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2]), QLatin1String(r[3])));
    ASSERT_TRUE(napln(w, 41, 4, QDate(2026, 3, 2)));
    EXPECT_EQ(radkyOkna(w, {"RADEK", "CISLO", "MNOZ", "SAZBADPH", "ZAKAZKA", "SK"}),
              (QStringList{u("1|Z1|2|21|41|30"), u("2|Z2|3|21|41|30"), u("3|Z1|1|21|41|30")}));
    MemTable& h = w.o->pamet.S091;
    h.First();
    EXPECT_EQ(h.TextPole(u("NAZEVDO")).trimmed(), u("Dílna s.r.o."));
    EXPECT_EQ(h.TextPole(u("DIC")).trimmed(), u("CZ12345678"));
    EXPECT_EQ(h.TextPole(u("OBJEDNAVKA")).trimmed(), u("ZAK 41"));
    // a job that does not exist fills nothing
    EXPECT_FALSE(napln(w, 42, 0, QDate(2026, 3, 2)));
}

// One storage line: the days between the intake and the document's date
// (either way round) at the rate of all the tyres.
TEST(FakturaceZakazky, ATyreStorageJobIsOneLineOfItsDays)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    polozka(TV001.Zak_CisPolV2.str().trimmed().toLatin1().constData());
    struct Pripad {
        const char* prijato;
        QDate datum;
    } pripady[] = {{"2026-01-01", QDate(2026, 5, 1)}, {"2026-05-01", QDate(2026, 1, 1)}};
    int zak = 50;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.prijato);
        ++zak;
        proved(u("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, DATPRI, POCETPNEU, SAZBA) values (%1, 1, '3', 'Novák', '%2', 4, 0.5)")
                   .arg(zak)
                   .arg(QLatin1String(p.prijato)));
        ASSERT_TRUE(napln(w, zak, 3, p.datum));
        EXPECT_EQ(radkyOkna(w, {"RADEK", "POPIS", "MNOZ", "MJ", "PCENA", "SAZBADPH", "PCENAPD"}),
                  QStringList{u("1|skladování PNEU 4 ks|120|dnů|2|21|2.42")});
    }
}

// A storage job whose storage item is missing from the item master: no line
// the document could not write, and the missing item named for the user.
TEST(FakturaceZakazky, AStorageLineWithoutItsItemIsNamedNotLeftOutUnseen)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    proved(u("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, DATPRI, POCETPNEU, SAZBA) values (61, 1, '3', 'Novák', '2026-01-01', 4, 0.5)"));
    ZadaniFakturaceZakazky z;
    z.zakazka = 61;
    z.typZak = 3;
    z.datum = QDate(2026, 5, 1);
    MemTable& r = w.o->pamet.S092;
    if (r.state() == MemTable::State::Insert) r.Cancel();
    r.EmptyTable();
    QStringList odmitnute;
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    ASSERT_TRUE(NaplnZakazku(tr, z, w.o->pamet.S091, r, &odmitnute));
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(odmitnute, QStringList{u("skladování PNEU 4 ks: položka ") + TV001.Zak_CisPolV2.str().trimmed()
                                     + u(" není v číselníku položek")});
}

// A job settled since its document was filled: the write refuses the
// document and leaves nothing of it; an open job is settled by the write.
TEST(FakturaceZakazky, TheWriteSettlesAnOpenJobAndRefusesASettledOne)
{
    for (const bool uzavrena : {true, false}) {
        SCOPED_TRACE(uzavrena);
        Okno w("51");
        ASSERT_TRUE(w.o);
        polozka("Z1");
        proved(u("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV) values (61, 1, '4', 'Dílna')"));
        proved(u("insert into V022 (ZAKAZKA, RADEK, TYPPOL, SKLAD, CISLO, MNOZ, PCENA, PCENAD, TYPD) values (61, 1, '1', 1, 'Z1', 2, 100, 121, '2')"));
        w.o->stav.DruhZap = RezimFakturaceZakazky;
        w.o->stav.cisFaZak = 61;
        ASSERT_TRUE(napln(w, 61, 4, programtime::today()));
        if (uzavrena) proved(u("update V021 set DATPRE = current_timestamp, TYPVY = 'H' where ZAKAZKA = 61"));
        const Okno::Vysledek v = w.zapis();
        EXPECT_EQ(v.zapsano, !uzavrena) << w.dotazy.texty.join(u(" / ")).toStdString();
        if (uzavrena) {
            EXPECT_TRUE(w.dotazy.texty.contains(u("Zakázka 61 je již uzavřena !"))) << w.dotazy.texty.join(u(" / ")).toStdString();
            EXPECT_EQ(v.hlavy, 0);
            EXPECT_EQ(radky(data(), "select count(*) from S021"), QStringList{u("0")});
            EXPECT_EQ(radky(data(), "select count(*) from V022 where ZAKAZKA = 61"), QStringList{u("1")});
            continue;
        }
        EXPECT_EQ(radky(data(), "select TYPVY, KCSKUT from V021 where ZAKAZKA = 61"),
                  radky(data(), "select 'F', KCCELC from S021"));
        // the job's own line is not written into it a second time
        EXPECT_EQ(radky(data(), "select TYPPOL, ZDROJ from V022 where ZAKAZKA = 61 order by ID"), (QStringList{u("1|"), u("X|SD")}));
    }
}

} // namespace fakturacezakazky_test
