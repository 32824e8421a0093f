// "Výpočet skl.režie" and "Výpočet mzd.režie" on the monthly page of
// "Účetnictví → Uzávěrka účetního období" as a bookkeeper runs them: the
// month typed, the month's overheads allocated to the realised job orders by
// their revenue into one journal document of the month, a second run
// replacing it, and what a user mistypes refused with nothing written.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include "accounting/uzaverky/formu61.h"
#include "accounting/uzaverky/rezie.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzaverky_rezie_test {

using testsupport::UzivatelskyProgram;

// Decodes the literals as UTF-8, so the Czech diacritics survive both in the SQL texts and in the
// messages compared with what the program shows.
QString u(const char* t) { return QString::fromUtf8(t); }

// Each test gets a fresh fixture: a program of its own, rows written straight into the journal
// table H052, then the real menu, window and button. Results are read back from H052 and H079 and
// from the messages collected by odpovedi().
class RezieTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> p;
    // Copy of the global TU001. SetUp overwrites fields of that global, so without putting the
    // copy back the ranges below would leak into later tests.
    TU001Rec tu001;
    // Period as year * 100 + month, so November 2024 is 202411. The tests also expect it as the
    // document number of the allocation.
    int obdobi = 0;
    // Last line number used by zapis. It rises with each row, because all the rows share document
    // number 1.
    int radek = 0;

    void SetUp() override
    {
        // The program is started before TU001 is copied, so the copy holds the record as it stands
        // after the start.
        p = std::make_unique<UzivatelskyProgram>();
        tu001 = TU001;
        // the overhead orders 800-809, the realised ones 1-999
        TU001.SRezieZpus = 1;
        // The lower bounds count as inside: mesic() books on orders 800 and 1, and both appear in
        // the expected lines.
        TU001.SRezieZakR1 = 800;
        TU001.SRezieZakR2 = 809;
        TU001.SRezieZakV1 = 1;
        TU001.SRezieZakV2 = 999;
        TU001.MRezieZpus = 1;
        TU001.MRezieZakV1 = 1;
        TU001.MRezieZakV2 = 999;
        obdobi = TU001.Rok * 100 + 11;
    }
    void TearDown() override
    {
        // The program ends while the test's settings still stand; the saved record comes back only
        // afterwards.
        p.reset();
        TU001 = tu001;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    // Writes one journal row in whole crowns. An order of 0 stands for no order on that side. kdy
    // changes only OBDOBI while DATUM stays 20 November, so a row of another month differs by its
    // period alone.
    void zapis(const char* zdroj, const char* md, const char* dal, qint64 zakM, qint64 zakD, int kc, int kdy = 0)
    {
        testsupport::proved(data(), u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA,"
                                      " ZAKAZKAM, ZAKAZKAD, KC, CU) values (:P1, 1, :P2, :P3, :P4, '01', :P5, :P6, 'Zápis',"
                                      " :P7, :P8, :P9, 1)"),
                            {u(zdroj), ++radek, QDate(TU001.Rok, 11, 20), kdy ? kdy : obdobi, u(md), u(dal), zakM, zakD, kc});
    }
    // Nine rows. Overheads of 3000 and 1000 meet revenues of 60000 and 40000, so order 1 bears 60
    // % and order 2 bears 40 %. The remaining stock and revenue rows each miss one condition and
    // would shift the amounts if they were counted.
    void mesic()
    {
        zapis("SD", "501000", "112000", 800, 0, 3000);
        zapis("SD", "501000", "112000", 801, 0, 1000);
        zapis("SD", "501000", "112000", 5, 0, 999);          // no overhead order
        // Counted by mistake, this row would raise order 1's share of order 800 from 1800 to
        // 2266.20.
        zapis("SD", "501000", "112000", 800, 0, 777, TU001.Rok * 100 + 10);   // another month
        zapis("FV", "311000", "602000", 0, 1, 60000);
        zapis("FV", "311000", "602000", 0, 2, 40000);
        zapis("FV", "311000", "602000", 0, 5000, 90000);     // no realised order
        zapis("FV", "311000", "648000", 0, 1, 80000);        // no revenue account
        // The wage cost carries no order, unlike the stock overheads.
        zapis("MZ", "521000", "331000", 0, 0, 5000);
    }
    // The closings window from its menu, the button clicked, the month typed.
    void spust(QPushButton* TFormU61::* tlacitko, const QString& mesic)
    {
        // The steps are queued before the menu is opened, since a modal window holds the caller
        // until it closes. The outer step handles the closings window, the inner one the month
        // prompt raised by the click.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* f = qobject_cast<TFormU61*>(w);
            ASSERT_TRUE(f) << w->metaObject()->className();
            ASSERT_TRUE((f->*tlacitko)->isEnabled());
            {
                testsupport::ModalniSkript m;
                m.pak([&](QWidget* d) {
                    auto* i = qobject_cast<QInputDialog*>(d);
                    ASSERT_TRUE(i) << d->metaObject()->className();
                    EXPECT_EQ(i->labelText(), u("Zadej měsíc výpočtu"));
                    i->setTextValue(mesic);
                    i->accept();
                });
                UzivatelskyProgram::klikni(f->*tlacitko);
                UzivatelskyProgram::zpracujUdalosti();
            }
            // Closes the closings window, so that the menu call below can return.
            f->reject();
        });
        // Drops the messages of earlier runs; otherwise saw() could be satisfied by an old one
        // when a test calls spust repeatedly.
        p->odpovedi().clear();
        ASSERT_TRUE(p->menu({u("Účetnictví"), u("Uzávěrka účetního období")}));
        UzivatelskyProgram::zpracujUdalosti();
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    std::string vse() const { return p->odpovedi().texts().join('\n').toStdString(); }
};

TEST_F(RezieTest, TheStockOverheadGoesToTheRealisedOrdersByTheirRevenueInOneDocumentOfTheMonth)
{
    mesic();
    for (int beh = 0; beh < 2; ++beh) {
        spust(&TFormU61::btnSklRezie, QStringLiteral("11"));
        EXPECT_TRUE(p->odpovedi().saw(u("Byl zapsán doklad se zaúčtováním skladové režie !"))) << vse();
        // a second run replaces the first: one document of four lines
        EXPECT_EQ(radky(u("select DOKLAD, RADEK, DATUM, UCETM, UCETD, STREDM, STREDD, ZAKAZKAM, ZAKAZKAD, KC, POZNAMKA"
                          " from H052 where ZDROJ = 'RS' order by RADEK")),
                  QStringList({QStringLiteral("%1|1|30.11.%2|599501|699501|29|29|1|800|1800|skladová režie").arg(obdobi).arg(TU001.Rok),
                               QStringLiteral("%1|2|30.11.%2|599501|699501|29|29|1|801|600|skladová režie").arg(obdobi).arg(TU001.Rok),
                               QStringLiteral("%1|3|30.11.%2|599501|699501|29|29|2|800|1200|skladová režie").arg(obdobi).arg(TU001.Rok),
                               QStringLiteral("%1|4|30.11.%2|599501|699501|29|29|2|801|400|skladová režie").arg(obdobi).arg(TU001.Rok)}))
            << vse();
        // Reads just the newest H079 entry, as two runs have been made. Its 4000 is the sum of the
        // four lines.
        EXPECT_EQ(radky(u("select KC, TEXT, OBDOBI from H079 where ZDROJ = 'RS' order by ID desc rows 1")),
                  QStringList({u("4000|Zaúčtování skladové režie|%1").arg(obdobi)}));
    }
    // the rows of the other sources are untouched
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ <> 'RS'")), 9);
}

// The 5000 of wages splits 60 to 40 into 3000 and 2000, with the realised order on the debit side
// and 901 on the credit side.
TEST_F(RezieTest, TheWageOverheadGoesToJobOrder901)
{
    mesic();
    spust(&TFormU61::btnMzdRezie, QStringLiteral("11"));
    EXPECT_TRUE(p->odpovedi().saw(u("Byl zapsán doklad se zaúčtováním mzdové režie !"))) << vse();
    EXPECT_EQ(radky(u("select RADEK, UCETM, UCETD, STREDM, ZAKAZKAM, ZAKAZKAD, KC, POZNAMKA from H052 where ZDROJ = 'RM' order by RADEK")),
              QStringList({u("1|599521|699521|14|1|901|3000|režie mzdových nákladů"),
                           u("2|599521|699521|14|2|901|2000|režie mzdových nákladů")}));
    EXPECT_EQ(radky(u("select KC, TEXT from H079 where ZDROJ = 'RM'")), QStringList({u("5000|Zaúčtování mzdové režie výroby")}));
}

TEST_F(RezieTest, AMonthThatIsNoneOrAMonthWithoutRevenueWritesNothing)
{
    mesic();
    // Numbers outside 1 to 12, letters and an empty text are all refused alike, and the message
    // repeats the text as typed.
    for (const char* m : {"0", "13", "89", "ab", ""}) {
        spust(&TFormU61::btnSklRezie, QString::fromLatin1(m));
        EXPECT_TRUE(p->odpovedi().saw(u("Chybně zadaný měsíc výpočtu: ") + QString::fromLatin1(m) + u(" (1 - 12) !"))) << m << vse();
    }
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ = 'RS'")), 0);
    // October has an overhead and no revenue: refused, nothing written
    spust(&TFormU61::btnSklRezie, QStringLiteral("10"));
    // The 777 on order 800 is October's only row. With a revenue total of zero there is no ratio
    // to divide it by.
    EXPECT_TRUE(p->odpovedi().saw(u("Realizované zakázky nemají v měsíci žádné výnosy, režii není podle čeho rozúčtovat !"))) << vse();
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ = 'RS'")), 0);
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H079 where ZDROJ = 'RS'")), 0);
}

// Calls the allocation directly, without window or database rows, to reach amounts that don't
// divide evenly.
TEST(RozuctovaniRezie, TheRoundingRestOfAnOverheadGoesToItsLastLine)
{
    rezie::Parametry p = rezie::ParametryZ(TU001, rezie::Druh::Skladova);
    struct Pripad {
        int naklad;
        std::vector<int> vynosy;
        QStringList castky;
    };
    // 100 over three equal revenues gives 33.33 twice, and the last line takes the remaining
    // 33.34; a negative overhead mirrors this. A zero revenue or a zero overhead still yields its
    // line, with 0.00.
    const Pripad pripady[] = {
        {100, {1, 1, 1}, {"33.33", "33.33", "33.34"}},
        {-100, {1, 1, 1}, {"-33.33", "-33.33", "-33.34"}},
        {10, {3, 0, 7}, {"3.00", "0.00", "7.00"}},
        {0, {5, 5}, {"0.00", "0.00"}},
    };
    for (const Pripad& c : pripady) {
        std::vector<rezie::Castka> v;
        // Orders are numbered from 1 in the sequence of the revenues, so the amounts can be
        // compared by position.
        for (size_t i = 0; i < c.vynosy.size(); ++i) v.push_back({int64_t(i + 1), Currency::fromInt(c.vynosy[i])});
        const std::vector<RadekDeniku> r = rezie::RadkyRozuctovani(p, {{800, Currency::fromInt(c.naklad)}}, v);
        QStringList castky;
        for (const RadekDeniku& x : r) castky << x.kc.toString(2);
        EXPECT_EQ(castky, c.castky) << c.naklad;
    }
}

} // namespace uzaverky_rezie_test
