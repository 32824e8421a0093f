// The vehicle log book "Kancelář → Kniha jízd" as a user works it on a fresh
// installation: a vehicle typed into "Číselníky → Kancelář", a log document
// of three journeys typed with keys into the head and the journey grid, the
// readings chained, the routes learnt, the odometer recounted; then the rows
// of K010, KC06 and KC07. Journeys the book must refuse write nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QCheckBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "admin/formk23.h"
#include "admin/formkc1.h"
#include "admin/formkd1.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }
QStringList radkyK(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// Vehicle 1 with its odometer at 10 000 km, typed into the office code lists.
void vozidlo(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({u8("Číselníky"), u8("Kancelář")}));
    auto* o = p.okno<TFormKC1>();
    ASSERT_TRUE(o);
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn21")));
    p.klikni(o->CRDBGrid1);
    if (!o->RezimOprav()) p.klavesa(Qt::Key_F9);
    ASSERT_TRUE(o->RezimOprav());
    p.klavesa(Qt::Key_Insert);
    for (const QString& h : {u8("1"), u8("1AB 2345"), u8("Škoda Octavia"), u8("1"), u8("10000")}) {
        p.pis(h);
        p.klavesa(Qt::Key_Return);
    }
    p.klikni(o->btnUloz);
    ASSERT_FALSE(o->RezimOprav()) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(radkyK(QStringLiteral("select VOZIDLO, SPZ, AKTTACHO from KC06")), QStringList{u8("1|1AB 2345|10000")});
    o->close();
    UzivatelskyProgram::zpracujUdalosti();
}

TFormK23* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u8("Kancelář"), u8("Kniha jízd")}));
    return p.okno<TFormK23>();
}

QLineEdit* edit(TFormK23* k, const char* n) { return k->findChild<QLineEdit*>(QLatin1String(n)); }

void napis(TFormK23* k, const char* n, const QString& text)
{
    QLineEdit* e = edit(k, n);
    ASSERT_TRUE(e) << n;
    ASSERT_FALSE(e->isReadOnly()) << n;
    UzivatelskyProgram::klikni(e);
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

// A cell of the journey grid typed over, Enter to end it.
void bunka(TFormK23* k, int radek, const char* sloupec, const QString& text)
{
    const int c = k->sloupec(sloupec);
    ASSERT_GE(c, 0) << sloupec;
    k->GridJizdy->setFocus();
    k->GridJizdy->setCurrentCell(radek, c);
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

QString text(TFormK23* k, int radek, const char* sloupec)
{
    auto* i = k->GridJizdy->item(radek, k->sloupec(sloupec));
    return i ? i->text() : QString();
}

// F2 on the list, the vehicle and the date typed: the grid has its first journey.
void novyDoklad(UzivatelskyProgram& p, TFormK23* k, const QString& datum)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    p.klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(UzivatelskyProgram::fokus(), edit(k, "VOZIDLO"));
    napis(k, "VOZIDLO", QStringLiteral("1"));
    napis(k, "RIDIC", QString());
    napis(k, "ODJEZD", datum);
    ASSERT_EQ(k->GridJizdy->rowCount(), 1);
}

void jizda(TFormK23* k, int r, const char* odkud, const char* kam, const char* ucel, const char* km)
{
    bunka(k, r, "CASODJEZD", QStringLiteral("8:00"));
    bunka(k, r, "ODKUD", u8(odkud));
    bunka(k, r, "KAM", u8(kam));
    bunka(k, r, "UCEL", u8(ucel));
    bunka(k, r, "UJETO", QLatin1String(km));
}

} // namespace

// 10 000 km on the odometer and journeys of 25, 40 and 35 km: the readings
// chain 10 000-10 025-10 065-10 100, the head shows 100 km, the vehicle ends
// at 10 100; Praha → Kladno is learnt once and Kladno → Praha adds nothing;
// a lower-case kind is stored upper case, another letter is told.
TEST(UzivatelKnihaJizd, ThreeJourneysChainTheOdometerAndLearnTheRoutes)
{
    UzivatelskyProgram p;
    vozidlo(p);
    TFormK23* k = otevri(p);
    ASSERT_TRUE(k);
    novyDoklad(p, k, QStringLiteral("02.03.2026"));
    EXPECT_EQ(edit(k, "SPZ")->text(), u8("1AB 2345"));
    EXPECT_EQ(edit(k, "POCSTAV")->text(), QStringLiteral("10000"));
    // the number the vehicle's series offers, reserved by the write
    const QString cislo = edit(k, "DOKLAD")->text();
    EXPECT_FALSE(cislo.isEmpty());
    jizda(k, 0, "Praha", "Kladno", "Jednání", "25");
    k->GridJizdy->setFocus();
    p.klavesa(Qt::Key_Insert);
    ASSERT_EQ(k->GridJizdy->rowCount(), 2);
    // the destination carries on as the next origin, the known route gives its distance
    EXPECT_EQ(text(k, 1, "ODKUD"), u8("Kladno"));
    EXPECT_EQ(text(k, 1, "DATODJEZD"), QStringLiteral("02.03.2026"));
    jizda(k, 1, "Kladno", "Praha", "Návrat", "40");
    k->GridJizdy->setFocus();
    p.klavesa(Qt::Key_Insert);
    jizda(k, 2, "Praha", "Beroun", "Nákup", "35");
    p.odpovedi().clear();
    bunka(k, 2, "DRUH", QStringLiteral("X"));
    EXPECT_TRUE(p.odpovedi().saw(u8("Druh musí být zadán !!!\rF - firemní, nebo S - soukromý  !!!")))
        << p.odpovedi().texts().join(u'|').toStdString();
    bunka(k, 2, "DRUH", QStringLiteral("s"));
    EXPECT_EQ(text(k, 2, "DRUH"), QStringLiteral("S"));
    EXPECT_EQ(text(k, 0, "STAV"), QStringLiteral("10025"));
    EXPECT_EQ(text(k, 1, "POCSTAV"), QStringLiteral("10025"));
    EXPECT_EQ(text(k, 2, "STAV"), QStringLiteral("10100"));
    EXPECT_EQ(edit(k, "UJETO")->text(), QStringLiteral("100"));
    EXPECT_EQ(edit(k, "STAV")->text(), QStringLiteral("10100"));
    p.odpovedi().clear();
    p.klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(radkyK(QStringLiteral("select DOKLAD, RADEK, POCSTAV, STAV, UJETO, ODKUD, KAM, DRUH from K010 order by RADEK")),
              (QStringList{cislo + u8("|1|10000|10025|25|Praha|Kladno|F"), cislo + u8("|2|10025|10065|40|Kladno|Praha|F"),
                           cislo + u8("|3|10065|10100|35|Praha|Beroun|S")}));
    EXPECT_EQ(radkyK(QStringLiteral("select AKTTACHO from KC06 where VOZIDLO = 1")), QStringList{QStringLiteral("10100")});
    EXPECT_EQ(radkyK(QStringLiteral("select ODKUD, KAM, KM from KC07 order by ID")),
              (QStringList{u8("Praha|Kladno|25"), u8("Praha|Beroun|35")}));

    // readings typed with gaps elsewhere are chained again from the first journey on
    {
        db::Transaction t(DataModule1->pFIBDBData);
        t.start();
        db::Query q(t, QStringLiteral("update K010 set POCSTAV = 10500, STAV = 10540 where RADEK = 2"));
        q.ExecQuery();
        t.commit();
    }
    k->PageControl1->setCurrentIndex(0);
    k->btnObnovitClick();
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->mnuPrepocet->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u8("Stav tachometru byl přepočten !"))) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(radkyK(QStringLiteral("select POCSTAV, STAV from K010 order by RADEK")),
              (QStringList{u8("10000|10025"), u8("10025|10065"), u8("10065|10100")}));
}

// A journey of −5 km or 10^7 km, an arrival before the departure, an amount
// "abc": told, and the write adds nothing.
TEST(UzivatelKnihaJizd, AJourneyThatCannotBeIsToldAndNothingIsWritten)
{
    UzivatelskyProgram p;
    vozidlo(p);
    TFormK23* k = otevri(p);
    ASSERT_TRUE(k);
    const QString km = u8("Ujetá vzdálenost jízdy musí být od 0 do 99999 km !");
    const struct {
        const char* sloupec;
        QString hodnota, zprava;
    } pripady[] = {
        {"UJETO", QStringLiteral("-5"), km},
        {"UJETO", QStringLiteral("10000000"), km},
        {"DATPRIJEZD", QStringLiteral("01.03.2026"), u8("POZOR ! Chybný čas příjezdu (dříve než čas odjezdu) !")},
        {"CASPRIJEZD", QStringLiteral("7:30"), u8("POZOR ! Chybný čas příjezdu (dříve než čas odjezdu) !")},
        {"CENAPHM", QStringLiteral("abc"), u8("Chybně zadaná hodnota: abc")},
    };
    for (const auto& [sloupec, hodnota, zprava] : pripady) {
        SCOPED_TRACE(hodnota.toStdString());
        novyDoklad(p, k, QStringLiteral("02.03.2026"));
        jizda(k, 0, "Praha", "Kladno", "Jednání", "25");
        bunka(k, 0, sloupec, hodnota);
        p.odpovedi().clear();
        p.klikni(k->btnZapsat);
        EXPECT_TRUE(k->bF2);
        EXPECT_TRUE(p.odpovedi().saw(zprava)) << p.odpovedi().texts().join(u'|').toStdString();
        EXPECT_EQ(radkyK(QStringLiteral("select count(*) from K010")), QStringList{QStringLiteral("0")});
        p.klikni(k->btnZrusit);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_FALSE(k->bF2);
    }
    EXPECT_EQ(radkyK(QStringLiteral("select AKTTACHO from KC06")), QStringList{QStringLiteral("10000")});
}

// F8 fills the way back from the journey before: places swapped, its purpose,
// distance and travel time; Delete removes the whole document after asking,
// the vehicle keeping its odometer.
TEST(UzivatelKnihaJizd, TheWayBackIsFilledAndADeletedDocumentGoesWhole)
{
    UzivatelskyProgram p;
    vozidlo(p);
    TFormK23* k = otevri(p);
    ASSERT_TRUE(k);
    novyDoklad(p, k, QStringLiteral("02.03.2026"));
    jizda(k, 0, "Praha", "Kladno", "Jednání", "25");
    bunka(k, 0, "CASPRIJEZD", QStringLiteral("8.45"));
    EXPECT_EQ(text(k, 0, "CASPRIJEZD"), QStringLiteral("08:45"));
    k->GridJizdy->setFocus();
    p.klavesa(Qt::Key_Insert);
    bunka(k, 1, "CASODJEZD", QStringLiteral("15:00"));
    k->GridJizdy->setCurrentCell(1, k->sloupec("CASODJEZD"));
    k->GridJizdy->setFocus();
    p.klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(text(k, 1, "ODKUD"), u8("Kladno"));
    EXPECT_EQ(text(k, 1, "KAM"), u8("Praha"));
    EXPECT_EQ(text(k, 1, "UCEL"), u8("Jednání"));
    EXPECT_EQ(text(k, 1, "UJETO"), QStringLiteral("25"));
    EXPECT_EQ(text(k, 1, "CASPRIJEZD"), QStringLiteral("15:45"));
    EXPECT_EQ(text(k, 1, "STAV"), QStringLiteral("10050"));
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(radkyK(QStringLiteral("select count(*) from K010")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(radkyK(QStringLiteral("select AKTTACHO from KC06")), QStringList{QStringLiteral("10050")});

    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.klikni(k->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(radkyK(QStringLiteral("select count(*) from K010")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(radkyK(QStringLiteral("select AKTTACHO from KC06")), QStringList{QStringLiteral("10050")});
    EXPECT_TRUE(p.odpovedi().texts().join(u'|').contains(u8(" byl zrušen !"))) << p.odpovedi().texts().join(u'|').toStdString();
}

namespace {

// F6, "Kniha jízd", the print's entries set by `volby` and accepted; the PDF text.
QString tiskKnihy(UzivatelskyProgram& p, TFormK23* k, const std::function<void(TFormKD1*)>& volby)
{
    QTemporaryDir vystup;
    k->PageControl1->setCurrentIndex(0);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TKJIZD01")));
        s.pak([volby](QWidget* w) {
            auto* d = qobject_cast<TFormKD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            volby(d);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("jizdy")));
        p.klikni(k->btnF6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("jizdy.pdf"));
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

} // namespace

// The log printed from its book's print list over the year so far: every
// journey with its vehicle and the sums; a destination asked for leaves the
// others out; the private journeys counted apart on their own report.
TEST(UzivatelKnihaJizd, TheLogIsPrintedAsAskedWithThePrivateJourneysApart)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidlo(p);
    TFormK23* k = otevri(p);
    ASSERT_TRUE(k);
    novyDoklad(p, k, QStringLiteral("02.03.2026"));
    jizda(k, 0, "Praha", "Kladno", "Jednání", "25");
    k->GridJizdy->setFocus();
    p.klavesa(Qt::Key_Insert);
    jizda(k, 1, "Kladno", "Praha", "Návrat", "40");
    k->GridJizdy->setFocus();
    p.klavesa(Qt::Key_Insert);
    jizda(k, 2, "Praha", "Beroun", "Nákup", "35");
    bunka(k, 2, "DRUH", QStringLiteral("S"));
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(u'|').toStdString();

    const QString vse = tiskKnihy(p, k, [](TFormKD1* d) {
        EXPECT_EQ(d->DBEdit1->text(), QStringLiteral("01.01.2026"));
        EXPECT_EQ(d->DBEdit2->text(), QStringLiteral("10.03.2026"));
    });
    ASSERT_FALSE(vse.isEmpty()) << p.odpovedi().texts().join(u'|').toStdString();
    for (const char* co : {"Kniha jízd", "01.01.2026", "10.03.2026", "1AB 2345", "Kladno", "Beroun", "Jednání", "Nákup", "10100", "100"})
        EXPECT_TRUE(vse.contains(u8(co))) << co << " in\n" << vse.toStdString();
    EXPECT_FALSE(vse.contains(u8("Soukromé jízdy"))) << vse.toStdString();
    // Departures as the book shows them: day and time to the minute.
    EXPECT_TRUE(vse.contains(u8("02.03.2026 08:00"))) << vse.toStdString();
    EXPECT_FALSE(vse.contains(u8("8:00:00"))) << vse.toStdString();

    const QString beroun = tiskKnihy(p, k, [](TFormKD1* d) {
        UzivatelskyProgram::klikni(d->EditKam);
        UzivatelskyProgram::pis(QStringLiteral("beroun"));
    });
    EXPECT_TRUE(beroun.contains(u8("Nákup"))) << beroun.toStdString();
    EXPECT_FALSE(beroun.contains(u8("Jednání"))) << beroun.toStdString();

    const QString soukrome = tiskKnihy(p, k, [](TFormKD1* d) { d->CheckSoukrome->setChecked(true); });
    for (const char* co : {"Soukromé jízdy", "Služební jízdy", "65", "35", "100"})
        EXPECT_TRUE(soukrome.contains(u8(co))) << co << " in\n" << soukrome.toStdString();
}
