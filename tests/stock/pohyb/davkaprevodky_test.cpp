// The batch that carries a transfer's receiving half to the node of a
// warehouse served by batches: one change-queue row naming the receiving
// half and one batch-journal row with its protocol, a batch number of series
// "XD" reserved; nothing for other warehouses; a corrected transfer opens a
// new batch marked as a correction; without the series the transfer stops.
#include "oknozapisu.h"
#include "stock/pohyb/davkaprevodky.h"

namespace davkaprevodky_test {

using namespace zapistest;
using namespace stock::pohyb;

// A transfer of 4 pieces into warehouse 7 (PRENOS `prenos`, node `uzel`).
Okno::Vysledek prevod(Okno& w, int prenos, const char* uzel, bool rada = true)
{
    testsupport::proved(data(), u("insert into SC04 (SKLAD, NAZEV, UZEL, PRENOS) values (7, 'Pobočka', %1, %2)")
                                    .arg(QLatin1String(uzel)).arg(prenos));
    if (!rada) testsupport::proved(data(), "delete from H015 where TYPKNIHY = 'XD'");
    polozka("P1");
    w.hlava("PSKL", 7);
    w.radek("P1", "4");
    w.o->stav.DokladPP = 900001;
    return w.zapis();
}

TEST(DavkaPrevodky, OnlyAWarehouseServedByBatchesGetsTheReceivingHalf)
{
    const struct {
        int prenos;
        const char* uzel;
        const char* davka;   // HP01 DRUH, DAVKA, PROUZEL, TABULKA, KLICE, HODNOTA1, TEXT; none when empty
    } pripady[] = {
        {3, "2", "I|%1|2|S021|DOKLAD|900001|Autom.přenos skladové převodky"},
        {3, "null", "I|%1|0|S021|DOKLAD|900001|Autom.přenos skladové převodky"},
        {0, "2", ""}, {1, "2", ""}, {2, "2", ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(c.prenos) + "/" + c.uzel);
        Okno w("81");
        ASSERT_TRUE(w.o);
        ASSERT_TRUE(prevod(w, c.prenos, c.uzel).zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        const QStringList fronta = radky(data(), "select DRUH, DAVKA, PROUZEL, TABULKA, KLICE, HODNOTA1, TEXT from HP01");
        if (QLatin1String(c.davka).isEmpty()) {
            EXPECT_TRUE(fronta.isEmpty());
            EXPECT_EQ(radky(data(), "select count(*) from H081"), QStringList{u("0")});
            continue;
        }
        // the batch's number reserved in its series
        const QStringList rezervace = radky(data(), "select CISDOK from H016 where TYP = 'XD'");
        ASSERT_EQ(rezervace.size(), 1);
        const QString davka = rezervace[0];
        EXPECT_EQ(fronta, QStringList{u(c.davka).arg(davka)});
        const QString uzel = u(c.davka).section(QLatin1Char('|'), 2, 2);
        EXPECT_EQ(radky(data(), "select DRUH, DAVKA, PROUZEL, STAV from H081"), QStringList{u("SD|") + davka + u("|") + uzel + u("|")});
        EXPECT_EQ(radky(data(), "select count(*) from H081 where POZNAMKA = (select PROTOKOL from HP01)"), QStringList{u("1")});
        const QString protokol = radky(data(), "select PROTOKOL from HP01").value(0);
        EXPECT_TRUE(protokol.contains(u("Automatický přenos skladové převodky - dávka ") + davka + u(" na sklad 7 pro uzel ") + uzel))
            << protokol.toStdString();
        EXPECT_FALSE(protokol.contains(u("oprava")));
    }
}

// A corrected transfer opens a batch of its own marked as a correction; the
// earlier batch stays as it was.
TEST(DavkaPrevodky, ACorrectedTransferOpensANewBatchMarkedAsACorrection)
{
    Okno w("81");
    ASSERT_TRUE(w.o);
    MemTable& h = w.o->pamet.S091;
    h.First();
    h.Edit();
    h.FieldByName(QStringLiteral("DODLIST")).setAsString(u("900001"));
    h.Post();
    ASSERT_TRUE(prevod(w, 3, "2").zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    const QString prvni = radky(data(), "select PROTOKOL from HP01").value(0);
    StavPohybu& s = w.o->stav;
    s.DruhZap = RezimOprava;
    s.oprava = true;
    s.zapis = false;
    s.OprDoklad = w.doklad();
    MemTable& r = w.o->pamet.S092;
    r.First();
    r.Edit();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("6"));
    r.Post();
    ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    const QStringList protokoly = radky(data(), "select PROTOKOL from HP01 order by ID");
    ASSERT_EQ(protokoly.size(), 2);
    EXPECT_EQ(protokoly[0], prvni);
    EXPECT_TRUE(protokoly[1].contains(u("\r\n!! oprava skladové převodky !!\r\n"))) << protokoly[1].toStdString();
    EXPECT_EQ(radky(data(), "select count(distinct DAVKA) from H081"), QStringList{u("2")});
    EXPECT_EQ(radky(data(), "select DOKLAD, MNOZ from S022 order by DOKLAD"),
              (QStringList{u("900001|6"), QString::number(w.doklad()) + u("|6")}));
}

// The protocol lines: the moment and batch, the correction mark, the
// transferred document between two rules, the count.
TEST(DavkaPrevodky, TheProtocolNamesTheBatchTheCorrectionAndTheDocument)
{
    PrevodkaDavky d;
    d.cas = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    d.davka = 501;
    d.sklad = 7;
    d.uzel = 2;
    d.oprava = true;
    d.dokladPP = 900001;
    d.datum = QDate(2026, 3, 3);
    d.dp = u("41");
    d.nazev = u("Sklad 1 - Hlavní");
    d.doklad = 2026000015;
    d.faktCelk = kc("1234.5");
    const QString cara(95, QLatin1Char('-'));
    const QStringList r = ProtokolDavky(d).split(u("\r\n"));
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0], u("04.03.2026 09.05 Automatický přenos skladové převodky - dávka 501 na sklad 7 pro uzel 2"));
    EXPECT_EQ(r[1], u("!! oprava skladové převodky !!"));
    EXPECT_EQ(r[2], cara);
    EXPECT_EQ(r[3].left(76), u("    900001 03.03.2026 41 Sklad 1 - Hlavní                         2026000015"));
    EXPECT_TRUE(r[3].endsWith(u("1 234,50")) || r[3].endsWith(u("1\u00a0234,50"))) << r[3].toStdString();
    EXPECT_EQ(r[3].size(), 10 + 12 + 2 + 1 + 40 + 1 + 10 + 1 + 15);
    EXPECT_EQ(r[4], cara);
    EXPECT_EQ(r[5], u("počet vět: 1"));
    d.oprava = false;
    EXPECT_EQ(ProtokolDavky(d).split(u("\r\n")).size(), 5);
}

// Without the series of batches the transfer is not written at all.
TEST(DavkaPrevodky, WithoutTheSeriesOfBatchesTheTransferStops)
{
    Okno w("81");
    ASSERT_TRUE(w.o);
    try {
        prevod(w, 3, "2", false);
        ADD_FAILURE() << "written without a batch";
    } catch (const TOdmitnutiUkonu& o) {
        EXPECT_EQ(o.zprava, u("Není nastavena číselná řada dávek převodek (XD 1) - doklad nelze zapsat !"));
    }
    EXPECT_EQ(radky(data(), "select count(*) from S021"), QStringList{u("0")});
    EXPECT_EQ(radky(data(), "select count(*) from HP01"), QStringList{u("0")});
}

} // namespace davkaprevodky_test
