// "Přepočet cen F9" of a receipt in "Sklady → Pohyb zásob" of a program
// started for the first time: F9 opens the dialog, an amount typed and
// "Přepočíst částkou" spreads it over the lines by their value (a service
// keeps its price, the last goods line takes the rest), a coefficient
// multiplies the prices, a number the choice cannot take is refused with a
// message and changes nothing; the written receipt keeps the new prices.
// "Celková sleva" adds the discount item's line of minus so many per cent
// of the goods.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "documents/obchod/forms03.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace pohyb_preceneni_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace skladcesta;

QStringList cenyOkna(TFormS21* o, const char* pole = "CENA")
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    const int f = r.fieldIndex(QLatin1String(pole));
    for (int i = 0; i < r.RecordCount(); ++i) s << QString::number(r.valueAt(i, f).value<Currency>().toDouble(), 'f', 2);
    return s;
}

// F9 in the lines grid, `text` typed into the dialog's edit, its button clicked.
void prepocet(TFormS21* o, QLineEdit* TFormS03::*edit, QPushButton* TFormS03::*tlacitko, const char* text)
{
    testsupport::ModalniSkript s;
    bool videl = false;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS03*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        videl = true;
        testsupport::pis(d->*edit, QString::fromUtf8(text));
        ASSERT_TRUE((d->*tlacitko)->isEnabled());
        QTest::mouseClick(d->*tlacitko, Qt::LeftButton);
    });
    MemTable& r = o->pamet.S092;
    if (r.state() == MemTable::State::Insert && r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) r.Cancel();
    o->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_TRUE(videl);
}

TEST(UzivatelPohybPreceneni, F9SpreadsAnAmountMultipliesAndRefusesWhatItCannotTake)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "LISTA", "Lišta");
    novaPolozka(p, o, "KOLIK", "Kolík");
    novaPolozka(p, o, "DESKA", "Deska");
    napisDoklad(p, o, "10", {{"lista", "1", "100"}, {"kolik", "1", "200"}, {"deska", "1", "700"}});
    ASSERT_EQ(o->pamet.S092.RecordCount(), 3) << zpravy(p).toStdString();

    ASSERT_NO_FATAL_FAILURE(prepocet(o, &TFormS03::EditCastka, &TFormS03::btnCastka, "100"));
    EXPECT_EQ(cenyOkna(o), (QStringList{u("110.00"), u("220.00"), u("770.00")})) << zpravy(p).toStdString();
    EXPECT_EQ(o->PageControl1->currentIndex(), 0);

    ASSERT_NO_FATAL_FAILURE(prepocet(o, &TFormS03::EditKoef, &TFormS03::btnKoef, "1,1"));
    EXPECT_EQ(cenyOkna(o), (QStringList{u("121.00"), u("242.00"), u("847.00")}));

    // What the choices cannot take: said, and the prices stay.
    const struct {
        QLineEdit* TFormS03::*edit;
        QPushButton* TFormS03::*tlacitko;
        const char* text;
    } spatne[] = {{&TFormS03::EditKoef, &TFormS03::btnKoef, "0"},
                  {&TFormS03::EditKoef, &TFormS03::btnKoef, "-1"},
                  {&TFormS03::EditCastka, &TFormS03::btnCastka, "sto"},
                  {&TFormS03::EditSleva, &TFormS03::btnSleva, "150"}};
    for (const auto& s : spatne) {
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(prepocet(o, s.edit, s.tlacitko, s.text));
        EXPECT_EQ(p.odpovedi().texts().size(), 1) << s.text << " " << zpravy(p).toStdString();
        EXPECT_EQ(cenyOkna(o), (QStringList{u("121.00"), u("242.00"), u("847.00")})) << s.text;
    }

    const int64_t d = zapisDoklad(p, o);
    ASSERT_GT(d, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, CENA, KC from S022 where DOKLAD = %1 order by RADEK").arg(d)),
              (QStringList{u("LISTA|121|121"), u("KOLIK|242|242"), u("DESKA|847|847")}));
}

TEST(UzivatelPohybPreceneni, AnAmountBesideAServiceGivesTheRestToTheLastGoodsLine)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "LISTA", "Lišta");
    novaPolozka(p, o, "KOLIK", "Kolík");
    novaPolozka(p, o, "DESKA", "Deska");
    novaPolozka(p, o, "MONTAZ", "Montáž", {{"TYP1", "3"}});
    napisDoklad(p, o, "10", {{"lista", "1", "100"}, {"kolik", "1", "100"}, {"deska", "1", "100"}, {"montaz", "1", "50"}});
    ASSERT_EQ(o->pamet.S092.RecordCount(), 4) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(prepocet(o, &TFormS03::EditCastka, &TFormS03::btnCastka, "100"));
    EXPECT_EQ(cenyOkna(o), (QStringList{u("133.33"), u("133.33"), u("133.34"), u("50.00")})) << zpravy(p).toStdString();
}

TEST(UzivatelPohybPreceneni, TheTotalDiscountAddsALineOfMinusPercentOfTheGoods)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "LISTA", "Lišta");
    novaPolozka(p, o, "SLEVA", "Sleva", {{"TYP1", "3"}});
    napisDoklad(p, o, "10", {{"lista", "4", "250"}});
    ASSERT_EQ(o->pamet.S092.RecordCount(), 1) << zpravy(p).toStdString();

    // Without the discount item in the settings: said, nothing added.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(prepocet(o, &TFormS03::EditSleva, &TFormS03::btnSlevaCelk, "5"));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
    EXPECT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();

    TS001.PolSlevaCelk = QStringLiteral("SLEVA");
    ASSERT_NO_FATAL_FAILURE(prepocet(o, &TFormS03::EditSleva, &TFormS03::btnSlevaCelk, "5"));
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 2) << zpravy(p).toStdString();
    r.Last();
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("SLEVA"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(-5));
    EXPECT_EQ(r.TextPole(QStringLiteral("MJ")).trimmed(), u("%"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), Currency::fromInt(1000));
}

} // namespace pohyb_preceneni_uzivatel_test
