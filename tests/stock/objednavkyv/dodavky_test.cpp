// The deliveries suppliers confirmed: the summary by day (line confirmations
// on their own days, a partial order as a whole, the route 9999 rule), the
// deliveries of a day, the delivered mark and the line confirmations written
// back with their change-queue rows.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/dodavky.h"
#include "stock/objednavkyv/mnozdodv.h"
#include "support/hodiny.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_dodavky_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

// A fixed Wednesday: the days around it are named as the test expects.
const QDate kDen(2026, 3, 4);

QString denDV(int posun) { return kDen.addDays(posun).toString(Qt::ISODate); }

void dodavatelDV(int cislo, const char* nazev, int trasa)
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, TRASA) values (%1, '%2', '%2', 'Brno', 'DOD', %3)")
               .arg(cislo)
               .arg(u(nazev))
               .arg(trasa));
}
// An order of `radku` open lines of 2 ks at 1.5 kg; dates as day offsets (99: none).
void objednavkaDV(int64_t cislo, const char* dodavatel, int potvrz, int dodani, const char* druh = "", int radku = 2)
{
    const auto den = [](int p) { return p == 99 ? u("null") : u("'") + denDV(p) + u("'"); };
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATPOTVRZ, DATDODANI, DRUHOBJ) values (%1, 1, '%2', '%3', %4, %5, '%6')")
               .arg(cislo)
               .arg(denDV(-10), u(dodavatel), den(potvrz), den(dodani), u(druh)));
    for (int r = 1; r <= radku; ++r)
        proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (%1, %2, 1, 'P%2', 'Položka %2', 'ks', 2, 0)")
                   .arg(cislo)
                   .arg(r));
}
void potvrzeniDV(int64_t cislo, int radek, int den, double mnoz)
{
    proved(u("insert into S049 (EVIDCIS, RADEK, CISLO, DATDODANI, MNOZPOT) values (%1, %2, 'P%2', '%3', %4)")
               .arg(cislo)
               .arg(radek)
               .arg(denDV(den))
               .arg(mnoz));
}

std::string souhrnDV(const nz::VyberDodavek& v)
{
    QStringList l;
    for (const nz::DenDodavek& d : VCteniFirmy([&](db::Transaction& tr) { return nz::SouhrnDodavek(tr, v); }))
        l << d.den.toString(QStringLiteral("d.M.")) + u(" ") + d.nazevDne + u(" ") + QString::number(d.pocetObj) + u("/")
                 + QString::number(d.pocetPol) + u("/") + QString::number(d.pocetDod);
    return l.join(u(" | ")).toStdString();
}

std::string dodavkyDV(const nz::VyberDodavek& v, int den, const QDate& dnes)
{
    MemTable t;
    VCteniFirmy([&](db::Transaction& tr) { nz::NactiDodavkyDne(tr, v, kDen.addDays(den), dnes, t); });
    QStringList l;
    for (t.First(); !t.Eof(); t.Next())
        l << t.FieldByName(u("EVIDCIS")).AsString() + u(" ") + t.FieldByName(u("ID_DODAVKY")).AsString() + u(" ")
                 + t.FieldByName(u("POCETPOL")).AsString() + u(" ") + t.FieldByName(u("VAHACELK")).AsCurrency().toString(2);
    return l.join(u(" | ")).toStdString();
}

// The user answers Yes; the texts asked are kept.
struct AnoDV : TDotazyBezObsluhy {
    bool Otazka(const QString& text, bool vychozi) override
    {
        TDotazyBezObsluhy::Otazka(text, vychozi);
        return true;
    }
};

TEST(DodavkyZasob, TheSummaryByDayAndTheDeliveriesOfADay)
{
    UzivatelskyProgram p;
    testsupport::PevnyCas cas(kDen);
    dodavatelDV(31, "Delta", 0);
    dodavatelDV(32, "Kamion", 9999);
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, VAHA) values ('P1', 'Položka 1', 'ks', '2', 1.5)"));
    objednavkaDV(101, "Delta", 0, 1);            // delivered tomorrow, two lines
    objednavkaDV(102, "Delta", 0, 99, "", 3);    // confirmed today, lines 2 and 3 confirmed for other days
    potvrzeniDV(102, 2, 2, 2);
    potvrzeniDV(102, 3, 3, 1);
    objednavkaDV(103, "Delta", 1, 99, "D");      // a partial order: as a whole, S049 rows or not
    potvrzeniDV(103, 1, 5, 2);
    objednavkaDV(104, "Kamion", 0, 99);          // route 9999: delivered on its confirmation day
    objednavkaDV(105, "Delta", 99, 99);          // neither confirmed nor dated: nowhere
    nz::VyberDodavek v;
    v.datum1 = kDen.addDays(-5);
    v.datum2 = kDen.addDays(14);
    EXPECT_EQ(souhrnDV(v), std::string("4.3. Středa 2/3/2 | 5.3. Čtvrtek 2/4/1 | 6.3. Pátek 1/1/1 | 7.3. Sobota 1/1/1"));
    // one item, and a period that leaves tomorrow out
    v.cislo = u("P1");
    EXPECT_EQ(souhrnDV(v), std::string("4.3. Středa 2/2/2 | 5.3. Čtvrtek 2/2/1"));
    v.cislo.clear();
    v.datum2 = kDen;
    EXPECT_EQ(souhrnDV(v), std::string("4.3. Středa 2/3/2"));
    v.datum2 = kDen.addDays(14);

    // Today: Delta's order 102 confirmed without a delivery date is listed on no
    // day, the truck supplier's order 104 is; its weight counts the item's 1.5 kg.
    EXPECT_EQ(dodavkyDV(v, 0, kDen), std::string("104 104 2 3.00"));
    // the partial order confirmed for tomorrow has no delivery date: counted, not listed
    EXPECT_EQ(dodavkyDV(v, 1, kDen), std::string("101 101 2 3.00"));
    EXPECT_EQ(dodavkyDV(v, 2, kDen), std::string("102 102 1 0.00"));
    // a transport of its own makes a delivery of its own
    proved(u("update S049 set ZPUSDOPR = '1AB 2345' where EVIDCIS = 102"));
    EXPECT_EQ(dodavkyDV(v, 2, kDen), std::string("102 1AB 2345 1 0.00"));

    // Marked delivered today: there until the day ends, gone the next day.
    AnoDV d;
    ASSERT_TRUE(nz::NastavDodano(101, u("Delta"), false, d, QDateTime(kDen, QTime(11, 5))));
    EXPECT_EQ(d.texty, QStringList{u("Opravdu nastavit dodání u objednávky č.101\rdodavatele: Delta ?")});
    EXPECT_EQ(radky(u("select cast(DODANO as varchar(30)) from S043 where EVIDCIS = 101")),
              QStringList{u("2026-03-04 11:05:00.0000")});
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 101")), QStringList{u("Zapsána informace o dodání objednávky")});
    EXPECT_EQ(dodavkyDV(v, 1, kDen), std::string("101 101 2 3.00"));
    EXPECT_EQ(dodavkyDV(v, 1, kDen.addDays(1)), std::string(""));
    // asked again when marked already; No writes nothing
    TDotazyBezObsluhy znovu;
    EXPECT_FALSE(nz::NastavDodano(101, u("Delta"), true, znovu, QDateTime(kDen, QTime(12, 0))));
    EXPECT_EQ(znovu.texty, QStringList{u("Objednávka již byla dodána !\rProvést opravu informace o dodání ?")});
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S074 where EVIDCIS = 101")), 1);
}

TEST(DodavkyZasob, LineConfirmationsAreWrittenBackWithOneQueueRowPerChangedDate)
{
    UzivatelskyProgram p;
    dodavatelDV(31, "Delta", 0);
    objednavkaDV(201, "Delta", 0, 99, "", 1);
    potvrzeniDV(201, 1, 2, 1);
    proved(u("update S043 set DODANO = current_timestamp where EVIDCIS = 201"));
    QList<nz::PotvrzeniRadku> r = nz::NactiPotvrzeniRadku(201, 1);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].datDodaniPuv, kDen.addDays(2));
    // the first row's date changes, a second row comes with a date, a third without
    r[0].datDodani = kDen.addDays(3);
    nz::PotvrzeniRadku b;
    b.datDodani = kDen.addDays(4);
    b.mnozPot = Currency::fromInt(1);
    b.stavPot = u("potvrzeno telefonem");
    nz::PotvrzeniRadku c;
    c.mnozPot = Currency::fromInt(0);
    r << b << c;
    TDotazyBezObsluhy d;
    ASSERT_TRUE(nz::ZapisPotvrzeniRadku(201, 1, u("P1"), r, d));
    EXPECT_EQ(radky(u("select DATDODANI, MNOZPOT, STAVPOT from S049 where EVIDCIS = 201 order by DATDODANI nulls last")),
              (QStringList{kDen.addDays(3).toString(u("dd.MM.yyyy")) + u("|1|"),
                           kDen.addDays(4).toString(u("dd.MM.yyyy")) + u("|1|potvrzeno telefonem"), u("|0|")}));
    EXPECT_EQ(radky(u("select TABULKA, TYPZM, IDKOD1, IDKOD2 from HP21 order by IDKOD2")),
              (QStringList{u("S049|I|201|") + kDen.addDays(3).toString(u("dd.MM.yyyy")),
                           u("S049|I|201|") + kDen.addDays(4).toString(u("dd.MM.yyyy"))}));
    EXPECT_EQ(radky(u("select coalesce(cast(DODANO as varchar(30)), '-') from S043 where EVIDCIS = 201")), QStringList{u("-")});
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 201")),
              QStringList{u("Zápis potvrzení objednávky - položka P1, řádek 1")});
    // Written again unchanged: the rows anew, the history row, no queue row.
    ASSERT_TRUE(nz::ZapisPotvrzeniRadku(201, 1, u("P1"), nz::NactiPotvrzeniRadku(201, 1), d));
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S049 where EVIDCIS = 201")), 3);
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from HP21")), 2);
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S074 where EVIDCIS = 201")), 2);
    // A row with a time of 25:00: the message, nothing written.
    QList<nz::PotvrzeniRadku> chybne = nz::NactiPotvrzeniRadku(201, 1);
    chybne[0].casDodani = u("25:00");
    chybne[0].datDodani = kDen.addDays(9);
    TDotazyBezObsluhy e;
    EXPECT_FALSE(nz::ZapisPotvrzeniRadku(201, 1, u("P1"), chybne, e));
    EXPECT_EQ(e.texty, QStringList{u("Zadaný čas \"25:00\" není platný čas !")});
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from HP21")), 2);
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, u("select count(*) from S074 where EVIDCIS = 201")), 2);
}

// The delivered quantities corrected: all delivered settles the order with
// the day given, one lowered again reopens it, a negative one writes nothing.
TEST(DodavkyZasob, TheDeliveredQuantitiesSettleAndReopenTheOrder)
{
    UzivatelskyProgram p;
    dodavatelDV(31, "Delta", 0);
    objednavkaDV(301, "Delta", 0, 99, "", 3);
    const QDateTime ted(kDen, QTime(11, 0));
    QList<nz::DodanoRadku> r = nz::NactiDodanoV(301);
    ASSERT_EQ(r.size(), 3);
    for (nz::DodanoRadku& d : r) d.mnozDod = d.mnozObj;
    TDotazyBezObsluhy d1;
    ASSERT_TRUE(nz::ZapisMnozDodV(301, r, d1, ted));
    EXPECT_EQ(d1.texty, QStringList{u("Objednávka je tímto vyřízena")});
    EXPECT_EQ(radky(u("select cast(DATVYRIZ as varchar(10)) from S043 where EVIDCIS = 301")), QStringList{kDen.toString(Qt::ISODate)});
    r[1].mnozDod = Currency::fromInt(1);
    TDotazyBezObsluhy d2;
    ASSERT_TRUE(nz::ZapisMnozDodV(301, r, d2, ted));
    EXPECT_EQ(d2.texty, QStringList{u("Objednávka se mění na nepokrytou")});
    EXPECT_EQ(radky(u("select coalesce(cast(DATVYRIZ as varchar(10)), '-') from S043 where EVIDCIS = 301")), QStringList{u("-")});
    r[0].mnozDod = Currency::fromInt(-1);
    TDotazyBezObsluhy d3;
    EXPECT_FALSE(nz::ZapisMnozDodV(301, r, d3, ted));
    EXPECT_EQ(d3.texty, QStringList{u("Dodané množství nemůže být záporné (řádek 1) !")});
    EXPECT_EQ(radky(u("select RADEK, MNOZDOD from S044 where EVIDCIS = 301 order by RADEK")),
              (QStringList{u("1|2"), u("2|1"), u("3|2")}));
}

} // namespace objednavkyv_dodavky_test
