// The data work of the books and their number series without the window, on
// the databases of a fresh first start: the maximum derived from a typed
// minimum, the checks of a book, the upkeep of the numbers handed out, the
// books a type lacks, and the repair of a series after its book is written.
#include <gtest/gtest.h>
#include "admin/sluzbah05.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fakturytest.h"
#include "support/prostredi.h"

namespace {

// Exercises TSluzbaKnihRad on two levels. Its static rules run on books built in memory, while the
// fixture's tests seed tables with plain SQL, call the service and read the rows back as text with
// the columns joined by '|'. Both levels take books from NovaKniha, mostly through knihaH5, and
// NastavCis also gets a question object that answers for the user and records what was said. Steps
// inside a fixture test build on the rows the earlier ones left, so their order matters.
QString h5(const char* t) { return QString::fromUtf8(t); }

// Answers every question with Yes and keeps the texts.
struct DotazyAno : TDotazyBezObsluhy {
    bool Otazka(const QString& text, bool) override
    {
        // The inherited list also receives plain notices, so a test sees questions and notices
        // together in the order they came.
        texty << text;
        return true;
    }
};

// Builds a book in memory only; fields not set here keep the defaults of NovaKniha. Without akt
// the current number starts at the minimum, so an empty range also leaves it empty.
TKnihaRady knihaH5(const char* typ, int kod, const char* min, const char* max, const char* akt = nullptr)
{
    // NovaKniha takes the last number in use and gives the book the next one, hence the minus one:
    // for kod 2 it gets 1 and sets KOD to 2.
    TKnihaRady k = TSluzbaKnihRad::NovaKniha(QLatin1String(typ), kod - 1);
    k.pole[QStringLiteral("NAZEVKNIHY")] = QStringLiteral("Kniha");
    k.pole[QStringLiteral("MINCISLO")] = QLatin1String(min);
    k.pole[QStringLiteral("MAXCISLO")] = QLatin1String(max);
    k.pole[QStringLiteral("AKTCISLO")] = QLatin1String(akt ? akt : min);
    return k;
}

class SluzbaKnihRad : public fakturytest::FakturyTest {
protected:
    // A new service for each call, so whatever one step passes on to the next goes through the
    // databases or the book given to it.
    TSluzbaKnihRad sluzba() { return TSluzbaKnihRad(DataModule1->pFIBDBSys, DataModule1->pFIBDBData); }
    QStringList sql(const QString& s) { return testsupport::orezaneRadky(data(), s); }
    void proved(const QString& s) { testsupport::proved(data(), s); }
};

} // namespace

// The pairs agree on one rule: the last digit and the unbroken zeros before it turn into nines.
// 20240001 ends in 0001 and gives 20249999, while 20240011 has no zero before its last digit and
// gives 20240019. A single digit or an empty text yields no maximum.
TEST(SluzbaKnihRadPravidla, TheMaximumFollowsTheTypedMinimum)
{
    struct Pripad {
        const char *min, *max;
    };
    for (const Pripad& p : {Pripad{"20240001", "20249999"}, Pripad{"20250001", "20259999"}, Pripad{"1001", "1999"},
                            Pripad{"0001", "9999"}, Pripad{"202620001", "202629999"}, Pripad{"10", "19"},
                            Pripad{"20240011", "20240019"}, Pripad{"7", ""}, Pripad{"", ""}}) {
        SCOPED_TRACE(p.min);
        EXPECT_EQ(TSluzbaKnihRad::OdvodMaximum(QLatin1String(p.min)), QLatin1String(p.max));
    }
}

TEST(SluzbaKnihRadPravidla, ABookIsCheckedForItsRangeItsNumbersAndTheOtherBooksOfItsType)
{
    // FP-1 has the same range as FV-1, so a message naming FV-1 shows that only books of the same
    // type are compared. The range 0 - 0 of FV-3 touches none of the ranges tried below.
    const QList<TKnihaRady> ostatni = {knihaH5("FV", 1, "20260001", "20269999"), knihaH5("FP", 1, "20260001", "20269999"),
                                       knihaH5("FV", 3, "0", "0")};
    struct Pripad {
        const char* nazev;
        TKnihaRady kniha;
        // False means a correction of a stored book: its own entry in ostatni then counts neither
        // as a duplicate nor as an overlap.
        bool nova;
        const char* zprava;
    };
    // The range is valid and free, which leaves UZEL as the only reason to refuse this book.
    TKnihaRady pismena = knihaH5("FV", 2, "3000001", "3009999");
    pismena.pole[QStringLiteral("UZEL")] = QStringLiteral("x");
    TKnihaRady pokladna = knihaH5("PP", 2, "", "");
    // One above the highest number allowed for a cash counter, 999999.
    pokladna.pole[QStringLiteral("CISPD")] = QStringLiteral("1000000");
    TKnihaRady pokladnaDobra = knihaH5("PP", 2, "", "");
    // Order of the checks matters in "upside down": its current number 30009999 also lies above
    // the maximum 30000001, yet the message about the swapped limits is the one expected. "around
    // it" covers an overlap where neither end of the new range falls inside the old one.
    const Pripad pripady[] = {
        {"over the first book", knihaH5("FV", 2, "20265000", "20265999"), true,
         "Změnu nelze uložit\rRozsah 20265000 - 20265999 se překrývá s knihou FV-1 (20260001 - 20269999) !"},
        {"touching its last number", knihaH5("FV", 2, "20269999", "20279999"), true,
         "Změnu nelze uložit\rRozsah 20269999 - 20279999 se překrývá s knihou FV-1 (20260001 - 20269999) !"},
        {"around it", knihaH5("FV", 2, "1", "99999999"), true,
         "Změnu nelze uložit\rRozsah 1 - 99999999 se překrývá s knihou FV-1 (20260001 - 20269999) !"},
        {"the book itself corrected", knihaH5("FV", 1, "20260001", "20265000"), false, ""},
        {"next to it", knihaH5("FV", 2, "20270001", "20279999"), true, ""},
        {"the same numbers in another type", knihaH5("PV", 1, "20260001", "20269999"), true, ""},
        {"a number taken", knihaH5("FV", 1, "30000001", "30009999"), true, "Kniha FV-1 již existuje !"},
        {"no range", knihaH5("FV", 2, "", ""), true, "Není zadán rozsah číselné řady (minimum a maximum) !"},
        {"upside down", knihaH5("FV", 2, "30009999", "30000001", "30009999"), true,
         "Minimum číselné řady je větší než její maximum !"},
        {"current number outside", knihaH5("FV", 2, "30000001", "30009999", "30010000"), true,
         "Aktuální číslo 30010000 leží mimo rozsah 30000001 - 30009999 !"},
        {"letters", pismena, true, "Údaj UZEL \"x\" není celé číslo !"},
        {"a cash counter too big", pokladna, true,
         "Pro číslování pokladních dokladů musíte \rpoužít čísla v rozsahu 1 - 999999 !"},
        {"a cash book needs no range", pokladnaDobra, true, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // An empty text means the book may be saved.
        EXPECT_EQ(TSluzbaKnihRad::Kontrola(p.kniha, p.nova, ostatni), h5(p.zprava));
    }
    // The defaults of a new book by its type.
    QStringList ucty;
    for (const char* typ : {"FP", "FV", "PP", "SD"}) {
        const TKnihaRady k = TSluzbaKnihRad::NovaKniha(QLatin1String(typ), 2);
        // The two cash counters are joined without a separator, so 11 reads as CISPD 1 and CISVD
        // 1. Only PP starts with them set.
        ucty << k.text("KOD") + QLatin1Char(':') + k.text("UCET") + QLatin1Char(':') + k.text("CISPD") + k.text("CISVD");
    }
    EXPECT_EQ(ucty.join(' '), QStringLiteral("3:321000:00 3:311000:00 3:211000:11 3:395000:00"));
}

TEST_F(SluzbaKnihRad, TheUpkeepShrinksMoreThanAThousandNumbersAndSetsEveryCurrentNumberPastTheHighest)
{
    struct Pripad {
        int pocet;       // numbers handed out of FV-1
        int radkuPo;     // rows of H016 afterwards (with SD-1's two)
    };
    // The two rows of SD-1 count towards the limit: 998 + 2 = 1000 rows stay untouched, 999 + 2 =
    // 1001 are cut down to one row per book.
    for (const Pripad& p : {Pripad{998, 1000}, Pripad{999, 2}}) {
        SCOPED_TRACE(p.pocet);
        // Both passes share one database, so the rows left by the first would spoil the count of
        // the second.
        proved(QStringLiteral("delete from H016"));
        // One server-side block inserts the numbers 5001 to 5000 + pocet, instead of a statement
        // per row.
        proved(QStringLiteral("execute block as declare i integer = 1; begin "
                              "while (i <= %1) do begin insert into H016 (TYP, KOD, CISDOK, CU) values ('FV', 1, 5000 + :i, 3); "
                              "i = i + 1; end end")
                   .arg(p.pocet));
        proved(QStringLiteral("insert into H016 (TYP, KOD, CISDOK, CU) values ('SD', 1, 70, 3)"));
        proved(QStringLiteral("insert into H016 (TYP, KOD, CISDOK, CU) values ('SD', 1, 71, 3)"));
        ASSERT_TRUE(sluzba().UdrzbaH016());
        EXPECT_EQ(sql(QStringLiteral("select count(*) from H016")), QStringList{QString::number(p.radkuPo)});
        // The current numbers are set in both passes, even when no row is removed. With 998
        // numbers the highest is 5998 and the next one 5999, which is 5001 + 998.
        EXPECT_EQ(sql(QStringLiteral("select TYPKNIHY, AKTCISLO from H015 where KOD = 1 and TYPKNIHY in ('FV', 'SD') "
                                     "order by 1")),
                  QStringList({QStringLiteral("FV|") + QString::number(5001 + p.pocet), QStringLiteral("SD|72")}));
    }
    // State after the second pass: the row kept for a book is its highest number, and its CU is
    // now 98 instead of 3.
    EXPECT_EQ(sql(QStringLiteral("select TYP, CISDOK, CU from H016 order by 1")),
              QStringList({QStringLiteral("FV|5999|98"), QStringLiteral("SD|71|98")}));
}

TEST_F(SluzbaKnihRad, ATypeWithoutABookGetsItsFirstBookOverTheYearsRange)
{
    proved(QStringLiteral("delete from H015 where TYPKNIHY in ('FV', 'UP')"));
    const QList<TTypKnihy> typy = sluzba().Typy(TH002.Uzel);
    QStringList kody;
    for (const TTypKnihy& t : typy) kody << t.typ;
    EXPECT_TRUE(kody.contains(QStringLiteral("FV")) && kody.contains(QStringLiteral("PP")));
    TVysledekUkonu v;
    // The year becomes the prefix of the range, 20270001 to 20279999, with the current number at
    // the minimum. The account expected below is 395000 for FV too, whereas NovaKniha proposes
    // 311000 for that type.
    EXPECT_EQ(sluzba().DoplnKnihy(typy, QStringLiteral("2027"), v), 2);
    EXPECT_TRUE(v);
    EXPECT_EQ(sql(QStringLiteral("select TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO, UZEL, UCET, CISPD "
                                 "from H015 where TYPKNIHY in ('FV', 'UP') order by 1")),
              QStringList({h5("FV|1|Vystavené faktury|20270001|20279999|20270001|1|395000|0"),
                           h5("UP|1|Upomínky|20270001|20279999|20270001|1|395000|0")}));
    // The list typy still dates from before the books were added, so the 0 shows that DoplnKnihy
    // looks for existing books itself and can be repeated without making duplicates.
    EXPECT_EQ(sluzba().DoplnKnihy(typy, QStringLiteral("2027"), v), 0);
}

TEST_F(SluzbaKnihRad, AWrittenBookHandsOutItsCurrentNumberNextUnlessTheUserKeepsTheNumbersOrItsInvoicesHoldIt)
{
    const QString rok = TH002.Rok.str();
    const QString min = rok + QStringLiteral("20001");
    TKnihaRady k = knihaH5("FV", 2, qPrintable(min), qPrintable(rok + QStringLiteral("29999")),
                           qPrintable(rok + QStringLiteral("20005")));
    ASSERT_TRUE(sluzba().Zapis(k, true));
    EXPECT_EQ(sql(QStringLiteral("select ZMENA, KLICE from H005 where TABULKA = 'H015'")), QStringList{h5("Nová kniha|FV-2")});
    // Number 5 of the book was handed out already: a No keeps the numbers,
    // and the book's current number moves past it.
    proved(QStringLiteral("insert into H016 (TYP, KOD, CISDOK, CU) values ('FV', 2, %1, 3)").arg(rok + QStringLiteral("20005")));
    TDotazyBezObsluhy ne;
    // A No is not a failure: the call still returns true, and H015 is moved on to a free number.
    ASSERT_TRUE(sluzba().NastavCis(k, ne));
    EXPECT_EQ(ne.texty, QStringList({h5("POZOR ! Zadané číslo již bylo použito !\rOpravdu chcete nastavit číselnou řadu ?"),
                                     h5("Číslo ") + rok + h5("20005 již bylo použito\rČíselná řada byla zaktualizována")}));
    EXPECT_EQ(sql(QStringLiteral("select CISDOK from H016 where TYP = 'FV' and KOD = 2")), QStringList{rok + QStringLiteral("20005")});
    EXPECT_EQ(sql(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 2")),
              QStringList{rok + QStringLiteral("20006")});
    // A Yes makes the series hand out 5 again.
    DotazyAno ano;
    // The book k still asks for 20005 although the table already says 20006, so the question comes
    // up again.
    ASSERT_TRUE(sluzba().NastavCis(k, ano));
    // H016 records the last number handed out, so making 20005 the next one means leaving 20004 as
    // the highest.
    EXPECT_EQ(sql(QStringLiteral("select CISDOK, CU from H016 where TYP = 'FV' and KOD = 2")),
              QStringList{rok + QStringLiteral("20004|") + QString::number(TH002.CU)});
    EXPECT_EQ(ano.texty.size(), 1);
    // An invoice of the book holds number 5 and 6: the series moves past them and says so.
    vlozFakturu({(rok + QStringLiteral("20005")).toLongLong(), {{"KNIHA", 2}}});
    vlozFakturu({(rok + QStringLiteral("20006")).toLongLong(), {{"KNIHA", 2}}});
    DotazyAno znovu;
    ASSERT_TRUE(sluzba().NastavCis(k, znovu));
    // No question this time, because H016 ends at 20004. Both invoices are skipped in one go,
    // 20005 and 20006 to 20007, with a single notice that names the first number taken.
    EXPECT_EQ(znovu.texty, QStringList{h5("Číslo ") + rok + h5("20005 již bylo použito\rČíselná řada byla zaktualizována")});
    EXPECT_EQ(sql(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 2")),
              QStringList{rok + QStringLiteral("20007")});
    // The book goes; its invoices stay.
    ASSERT_TRUE(sluzba().Zrus(QStringLiteral("FV"), 2));
    EXPECT_TRUE(sql(QStringLiteral("select KOD from H015 where TYPKNIHY = 'FV' and KOD = 2")).isEmpty());
    // Deleting the book must not cascade to H023.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from H023 where KNIHA = 2")), QStringList{QStringLiteral("2")});
}

TEST_F(SluzbaKnihRad, ACashBooksCountersMovePastTheReceiptsAndExpensesItHolds)
{
    struct Pripad {
        const char* nazev;
        int cisvd;                  // 0: one counter for both
        const char* ocekavano;      // CISPD|CISVD afterwards
        int oznameni;
    };
    // A counter stops at the first free number, not past the highest. Separately, receipts 1 and 2
    // give 3, while expenses 1 and 3 leave 2 free. With one counter 1, 2 and 3 are all taken,
    // which gives 4 and just one notice.
    for (const Pripad& p : {Pripad{"separate counters", 1, "3|2", 2}, Pripad{"one counter", 0, "4|0", 1}}) {
        SCOPED_TRACE(p.nazev);
        proved(QStringLiteral("delete from H025"));
        proved(QStringLiteral("update H015 set CISPD = 1, CISVD = %1 where TYPKNIHY = 'PP' and KOD = 1").arg(p.cisvd));
        for (const char* d : {"'P', 1", "'P', 2", "'V', 1", "'V', 3"})
            proved(QStringLiteral("insert into H025 (KNIHA, ZNAK, DOKLAD) values (1, %1)").arg(QLatin1String(d)));
        // The same book is passed in both cases, yet the results differ, so it is the counters
        // stored in H015 that decide whether there is one series or two.
        TKnihaRady k = TSluzbaKnihRad::NovaKniha(QStringLiteral("PP"), 0);
        TDotazyBezObsluhy d;
        ASSERT_TRUE(sluzba().NastavCis(k, d));
        EXPECT_EQ(sql(QStringLiteral("select CISPD, CISVD from H015 where TYPKNIHY = 'PP' and KOD = 1")),
                  QStringList{QLatin1String(p.ocekavano)});
        EXPECT_EQ(d.texty.size(), p.oznameni) << d.texty.join(" / ").toStdString();
        EXPECT_EQ(d.texty.value(0), h5("Číslo P dokladu 1 již bylo použito\rČíselná řada byla zaktualizována"));
    }
}

TEST_F(SluzbaKnihRad, TheTransferBooksAreOfferedOnlyWhenTheNetworkSendsDataAutomaticallyToAnotherNode)
{
    // Reads the types anew on each call, so a rule inserted between two checks takes effect.
    const auto nabizi = [this](const char* typ) {
        for (const TTypKnihy& t : sluzba().Typy(TH002.Uzel))
            if (t.typ == QLatin1String(typ)) return true;
        return false;
    };
    EXPECT_TRUE(nabizi("FV"));
    EXPECT_FALSE(nabizi("XF"));
    // A rule of this node, or one that is not automatic, offers nothing more.
    proved(QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', %1, '3')").arg(TH002.Uzel));
    // Together the two rows hold both conditions, another node and method 3, but neither row holds
    // both, so XF must stay hidden until the next insert.
    proved(QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H021', %1, '2')").arg(TH002.Uzel + 1));
    EXPECT_FALSE(nabizi("XF"));
    proved(QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H025', %1, '3')").arg(TH002.Uzel + 1));
    EXPECT_TRUE(nabizi("XF"));
    EXPECT_TRUE(nabizi("FV"));
}
