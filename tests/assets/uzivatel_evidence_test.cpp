// The fixed-asset register "Majetek → Investiční majetek" as a user works it on
// a fresh installation: a card included with F2, typed through the real
// widgets, written; its tax plan shown on the page "Odpisy"; then the rows of
// the card, its plans, its movement and the reserved numbers.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "assets/formi11.h"
#include "assets/ti001.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/uzivatel.h"
#include "uzivatelim.h"

using testsupport::UzivatelskyProgram;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
db::Database& dataI11() { return DataModule1->pFIBDBData; }
QStringList radkyI11(const QString& sql) { return testsupport::orezaneRadky(dataI11(), sql); }

// A new card of a car bought in January of the firm's year for 100 000, kind
// 22 (movable things), group 2, typed up to the write.
void novaKarta(TFormI11* k, const QString& cena)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(UzivatelskyProgram::fokus(), testim::edit(k, "DATZAPIS"));
    const QString datum = QStringLiteral("15.1.") + TH002.Rok.str();
    testim::napis(k, "DATZAPIS", datum);
    testim::napis(k, "DPZAPIS", QStringLiteral("10"));
    testim::napis(k, "DATZARAZ", datum);
    testim::napis(k, "PORIZCENA", cena);
    testim::napis(k, "NAZEV", u("Osobní automobil"));
    testim::napis(k, "DRUH", QStringLiteral("22"));
    testim::napis(k, "ODPSKUP", QStringLiteral("2"));
}

QStringList plan(QTableWidget* g, int sloupec)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) out << g->item(r, sloupec)->text();
    return out;
}

} // namespace

TEST(UzivatelEvidenceMajetku, ACardIncludedFromTheMenuIsWrittenWithItsPlansMovementAndNumbers)
{
    UzivatelskyProgram p;
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    EXPECT_EQ(k->windowTitle(), u("Investiční majetek - 1/") + TH002.Rok.str());
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 0);
    // the documents numbered by the firm's series of asset documents, the
    // inventory numbers by their own book, made by the first inclusion
    const QString doklad = radkyI11(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'IM' and KOD = 1")).value(0);
    ASSERT_FALSE(doklad.isEmpty());
    EXPECT_TRUE(radkyI11(QStringLiteral("select KOD from H015 where TYPKNIHY = 'IM' and KOD = 2")).isEmpty());
    novaKarta(k, QStringLiteral("100000"));
    EXPECT_EQ(testim::edit(k, "DOKLAD")->text(), doklad);
    EXPECT_EQ(testim::edit(k, "INVCIS")->text(), QStringLiteral("1"));   // offered, not reserved
    EXPECT_EQ(k->NazevDruh->text(), u("Samostatné movité věci"));
    EXPECT_EQ(testim::edit(k, "DOBADODP")->text(), QStringLiteral("5"));
    EXPECT_EQ(testim::edit(k, "DOBAUODP")->text(), QStringLiteral("60"));
    EXPECT_EQ(k->ComboBoxZDO->currentText(), u("Rovnoměrný"));
    EXPECT_EQ(k->stav.value(QStringLiteral("ROCDODPIS"))->text(), QStringLiteral("11000,00"));
    EXPECT_TRUE(radkyI11(QStringLiteral("select CISDOK from H016 where TYP = 'IM'")).isEmpty());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    const QString r = QString::number(rok);
    EXPECT_EQ(radkyI11(QStringLiteral("select INVCIS, DOKLAD, DPZAPIS, NAZEV, DRUH, ODPSKUP, DOBADODP, ZPUSDODP, ZPUSUODP, "
                                   "DOBAUODP, cast(PORIZCENA as integer), cast(VSTUPCENAD as integer), "
                                   "cast(ROCDODPIS as integer), ZVYSENASAZBA, DATVYR from I020")),
              QStringList{u("1|") + doklad + u("|10|Osobní automobil|22|2|5|R|1|60|100000|100000|11000|N|")});
    EXPECT_EQ(radkyI11(QStringLiteral("select ROK, ODPROK, cast(ODPISY as integer), cast(UPLATNENO as integer) from I021 order by ROK")),
              (QStringList{r + "|1|11000|11000", QString::number(rok + 1) + "|2|22250|0", QString::number(rok + 2) + "|3|22250|0",
                           QString::number(rok + 3) + "|4|22250|0", QString::number(rok + 4) + "|5|22250|0"}));
    // 60 months of 1 667 from February, the last one the rest
    EXPECT_EQ(radkyI11(QStringLiteral("select count(*), min(OBDOBI), max(OBDOBI), cast(sum(ODPISY) as integer) from I023")),
              QStringList{QStringLiteral("60|%1|%2|100000").arg(rok * 100 + 2).arg((rok + 5) * 100 + 1)});
    EXPECT_EQ(radkyI11(QStringLiteral("select cast(ODPISY as integer) from I023 where OBDOBI = %1").arg((rok + 5) * 100 + 1)),
              QStringList{QStringLiteral("1647")});
    EXPECT_EQ(radkyI11(QStringLiteral("select DOKLAD, RADEK, DP, INVCIS, OBDOBI, cast(PORIZCENA as integer), BS from I042")),
              QStringList{doklad + QStringLiteral("|1|10|1|%1|100000|N").arg(rok * 100 + 1)});
    EXPECT_EQ(radkyI11(QStringLiteral("select KOD, CISDOK from H016 where TYP = 'IM' order by KOD")),
              (QStringList{QStringLiteral("1|") + doklad, QStringLiteral("2|1")}));
    EXPECT_EQ(radkyI11(QStringLiteral("select NAZEVKNIHY, MINCISLO, MAXCISLO from H015 where TYPKNIHY = 'IM' and KOD = 2")),
              QStringList{u("Inventární čísla IM|1|999999")});
    EXPECT_EQ(radkyI11(QStringLiteral("select ZMENA, POPISZMENY, KLICE from H005 where TABULKA = 'I020' and POPISZMENY starting 'Dp'")),
              QStringList{u("zápis|Dp = 10|1")});

    // The card in the list; its plans on the page "Odpisy".
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    k->PageControl2->setCurrentIndex(1);
    EXPECT_EQ(plan(k->CRDBGrid21, 2), (QStringList{"11000,00", "22250,00", "22250,00", "22250,00", "22250,00"}));
    EXPECT_EQ(plan(k->CRDBGrid21, 4), (QStringList{"89000,00", "66750,00", "44500,00", "22250,00", "0,00"}));
    EXPECT_EQ(k->CRDBGrid23->rowCount(), 60);
    EXPECT_EQ(k->LabelZDO->text(), u("Rovnoměrný"));
    EXPECT_EQ(k->GridDoklady->rowCount(), 1);
}

// A write that the database refuses (a movement row of the next document
// number already there) writes nothing, is told and recorded in the change
// log under the register's write, and leaves the entry open.
TEST(UzivatelEvidenceMajetku, ARefusedWriteLeavesNothingAndStaysInEntry)
{
    UzivatelskyProgram p;
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const QString doklad = radkyI11(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'IM' and KOD = 1")).value(0);
    testsupport::proved(dataI11(), QStringLiteral("insert into I042 (DOKLAD, RADEK, DP) values (%1, 1, '70')").arg(doklad));
    novaKarta(k, QStringLiteral("50000"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u("Při zápisu změn v evidenci majetku došlo k chybě !")))
        << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->bF2);
    for (const char* t : {"I020", "I021", "I023", "I024"})
        EXPECT_TRUE(radkyI11(QStringLiteral("select * from ") + QLatin1String(t)).isEmpty()) << t;
    EXPECT_EQ(radkyI11(QStringLiteral("select count(*) from I042")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(radkyI11(QStringLiteral("select CISDOK from H016 where TYP = 'IM'")).isEmpty());
    EXPECT_EQ(radkyI11(QStringLiteral("select ZMENA from H005 where TABULKA = 'I020' and ZMENA starting 'TForm'")),
              QStringList{QStringLiteral("TFormI11.ZapisData")});
    // Mended and written again: the entry ends with the card written.
    testsupport::proved(dataI11(), QStringLiteral("delete from I042"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radkyI11(QStringLiteral("select INVCIS, cast(PORIZCENA as integer) from I020")), QStringList{QStringLiteral("1|50000")});
}

// A price of letters or of 10^13 and the 30th of February are refused with a
// message each and nothing is written.
TEST(UzivatelEvidenceMajetku, BadInputIsToldAndNothingIsWritten)
{
    UzivatelskyProgram p;
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    testim::napis(k, "DATZAPIS", QStringLiteral("30.2.") + TH002.Rok.str());
    EXPECT_TRUE(p.odpovedi().saw(u("Chybné datum !")));
    EXPECT_EQ(UzivatelskyProgram::fokus(), testim::edit(k, "DATZAPIS"));
    testim::napis(k, "DATZAPIS", QStringLiteral("15.1.") + TH002.Rok.str());
    testim::napis(k, "DPZAPIS", QStringLiteral("10"));
    for (const QString& cena : {QStringLiteral("sto"), QStringLiteral("10000000000000")}) {
        p.odpovedi().clear();
        testim::napis(k, "PORIZCENA", cena);
        EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadaná částka !"))) << cena.toStdString();
        EXPECT_EQ(UzivatelskyProgram::fokus(), testim::edit(k, "PORIZCENA"));
    }
    // the refused price still typed: the write stops at it
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná částka !")});
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(radkyI11(QStringLiteral("select * from I020")).isEmpty());
    EXPECT_TRUE(radkyI11(QStringLiteral("select * from I042")).isEmpty());
}

// A card whose plan cannot be read is told when the register shows it; the
// register stays open with an empty card.
TEST(UzivatelEvidenceMajetku, ACardThatCannotBeReadIsTold)
{
    UzivatelskyProgram p;
    testsupport::proved(dataI11(), QStringLiteral("insert into I020 (INVCIS, NAZEV, DRUH) values (7, 'Stroj', '22')"));
    testsupport::proved(dataI11(), QStringLiteral("drop table I023"));
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    EXPECT_FALSE(p.odpovedi().texts().filter(u("Kartu IM 7 se nepodařilo načíst !")).isEmpty())
        << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->karta.pole.isEmpty());
}

// The accounting depreciation period "Doba odpisování (měsíců)" of a new card:
// 10^15 months, 1 201 and a negative period are refused with a message each,
// the field keeps the focus and the write stops at the refused value; 60
// months are written.
TEST(UzivatelEvidenceMajetku, AnAbsurdDepreciationPeriodIsRefused)
{
    UzivatelskyProgram p;
    TFormI11* k = testim::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(novaKarta(k, QStringLiteral("120000")));
    const QString zprava = u("Doba odpisování musí být 0 až 1 200 měsíců !");
    for (const QString& doba : {QStringLiteral("1000000000000000"), QStringLiteral("1201"), QStringLiteral("-12")}) {
        SCOPED_TRACE(doba.toStdString());
        p.odpovedi().clear();
        testim::napis(k, "DOBAUODP", doba);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
        EXPECT_EQ(UzivatelskyProgram::fokus(), testim::edit(k, "DOBAUODP"));
    }
    // the refused period still typed: the write stops at it
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(radkyI11(QStringLiteral("select * from I020")).isEmpty());

    p.odpovedi().clear();
    testim::napis(k, "DOBAUODP", QStringLiteral("60"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(radkyI11(QStringLiteral("select INVCIS, DOBAUODP from I020")), QStringList{QStringLiteral("1|60")});
}
