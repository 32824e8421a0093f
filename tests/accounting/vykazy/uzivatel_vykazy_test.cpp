// The statements page of the journal as a bookkeeper opens it on a fresh
// installation: "Účetnictví → Účetní deník", the page "Účetní výkazy", the
// period typed and "Výpočet" clicked; then the rows, totals and control sets.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/vykazy/doklady.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

QString radekMrizky(QTableWidget* g, int radek)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == QString::number(radek)) {
            QStringList s;
            // The thousands are grouped by a no-break space, as the program shows money.
            for (int c = 3; c <= 5; ++c) s << g->item(r, c)->text().replace(QChar(0x00A0), QLatin1Char(' '));
            return s.join(QLatin1Char(' '));
        }
    return QStringLiteral("missing");
}


}  // namespace

TEST(UzivatelVykazy, StatementsOfThePostedYearAreComputedFromTheMenu)
{
    UzivatelskyProgram program;
    // The tax office the return goes to, as the bookkeeper sets it first.
    ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(program, {{"KODFU", "451"}}));
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    // One general document typed into the journal as a bookkeeper does: the
    // revenue 602000 of 1 500.40 in the header, the bank 221000 1 200.40 and the
    // material 501000 with the rest offered (300) in the lines. The fresh
    // chart's and statement rows' own links carry everything else.
    ASSERT_NO_FATAL_FAILURE(vykazytest::zapisDokladDvouRadku(okno));
    const QDate den = programtime::today();
    QTabWidget* stranky = okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_TRUE(stranky);
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(s);
    stranky->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(s->btnVystupDat->isEnabled());
    vykazytest::napisObdobiRoku(s, den.year());
    QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);   // the whole statement, not the abridged one
    if (s->CheckBoxA92->isChecked()) QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);
    QTest::mouseClick(s->btnVypocetVyk, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();

    // The document as written: two debit lines against the revenue.
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                        "select UCETM, UCETD, cast(KC as numeric(18,2)) from H052 order by RADEK"),
              (QStringList{"221000|602000|1200.4", "501000|602000|300"}));
    // Every account found its rows: no code-list error, the balance sheet shown.
    EXPECT_FALSE(program.odpovedi().saw(QStringLiteral("Při výpočtu výkazu nalezeny chyby číselníků !")))
        << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(s->GridA94->rowCount(), 0);
    EXPECT_EQ(s->PageControlA91->currentIndex(), 0);
    // The bank in the money on accounts, summed into the assets total (gross, correction, net).
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 73), QStringLiteral("1 200,40 0,00 1 200,40"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 1), QStringLiteral("1 200,40 0,00 1 200,40"));
    // The result of the year: revenue 1 500.40 less material 300, in the
    // profit and loss and as the current year's result of the liabilities.
    EXPECT_EQ(radekMrizky(s->CRDBGridA92, 1), QStringLiteral("1 500,40 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA92, 5), QStringLiteral("300,00 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA92, 49), QStringLiteral("1 200,40 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA92, 55), QStringLiteral("1 200,40 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 99), QStringLiteral("1 200,40 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 78), QStringLiteral("1 200,40 0,00 0,00"));

    QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);   // in thousands
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 73), QStringLiteral("1,00 0,00 1,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 1), QStringLiteral("1,00 0,00 1,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA91, 78), QStringLiteral("1,00 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA92, 1), QStringLiteral("2,00 0,00 0,00"));
    EXPECT_EQ(radekMrizky(s->CRDBGridA92, 55), QStringLiteral("1,00 0,00 0,00"));

    // The correction in thousands is offered while the thousands are shown.
    ASSERT_TRUE(s->btnKorVyp->isVisible());
    s->CRDBGridA91->setCurrentCell(0, 0);
    program.odpovedi().clear();
    QTest::mouseClick(s->btnKorVyp, Qt::LeftButton);
    EXPECT_EQ(program.odpovedi().texts().size(), 1);

    // The tax return of the computed statements, saved where the user chooses.
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("dppo.xml"));
    program.odpovedi().clear();
    program.odpovedi().answerFile(soubor);
    ASSERT_TRUE(s->btnVystupDat->isEnabled());
    QTest::mouseClick(s->btnVystupDat, Qt::LeftButton);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << program.odpovedi().texts().join(" | ").toStdString();
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE(obsah.contains("<DPPDP9 verzePis=\"05.01\">"));
    // the portal's own schema takes it: a fresh firm without a local office, a house number or a phone
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("dppdp9_epo2.xsd"), obsah);
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
    EXPECT_FALSE(obsah.contains("=\"\"")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("<VetaS kc_dpp_i1=\"1500\" />")) << obsah.toStdString();
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("EXPVYKEPO1")).trimmed(), soubor);

    // The period is remembered for the user.
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("VY") + TH002.Rok.str().trimmed() + QStringLiteral("OB2")).trimmed(),
              QString::number(den.year() * 100 + 13));
}

TEST(UzivatelVykazy, ABadPeriodIsCorrectedWhenTheEditIsLeft)
{
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    const int rok = TH002.Rok.str().trimmed().toInt();
    const QString roku = QStringLiteral("Chybně zadané období - rok musí být %1 !").arg(rok);
    struct Pripad { QString text; QStringList zpravy; int hodnota; };
    const Pripad pripady[] = {
        {QString::number(rok * 100 + 91), {QStringLiteral("Chybně zadané období - měsíc musí max. 90 !")}, rok * 100 + 90},
        {QStringLiteral("%1x1").arg(rok), {roku, QStringLiteral("Chybně zadané období - měsíc musí min. 1 !")}, rok * 100 + 1},
        {QString::number(rok * 100 + 13), {}, rok * 100 + 13},
    };
    for (const Pripad& p : pripady) {
        UzivatelskyProgram::klikni(s->DBEditA92);
        s->DBEditA92->selectAll();
        UzivatelskyProgram::pis(p.text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);   // Enter moves on, leaving the edit
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(program.odpovedi().texts(), p.zpravy) << p.text.toStdString();
        EXPECT_EQ(s->DBEditA92->text(), QString::number(p.hodnota)) << p.text.toStdString();
        program.odpovedi().clear();
    }
}

TEST(UzivatelVykazy, PriorYearThousandsAreFilledFromTheirPage)
{
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    db::Database& d = DataModule1->pFIBDBData;
    // Last year's values as the previous year's statements left them.
    testsupport::proved(d, "update UC10 set MR1 = 1500, MR2 = -1500 where TYP = 1 and RADEK = 9");
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(s);
    okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    s->PageControlA91->setCurrentIndex(2);
    if (s->CheckBoxA92->isChecked()) QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(s->btnNaplnTisiceMR, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Hodnoty v tisících byly naplněny !")))
        << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select cast(MT1 as integer), cast(MT2 as integer) from UC10 where TYP = 1 and RADEK = 9"),
              QStringList{QStringLiteral("2|-2")});
    // A fresh installation has no database of last year: nothing changes.
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(s->btnVypocetMR, Qt::LeftButton);
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Databáze roku %1 nebyla nalezena !").arg(TH002.Rok.str().trimmed().toInt() - 1)))
        << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select cast(MR1 as integer), cast(MT1 as integer) from UC10 where TYP = 1 and RADEK = 9"),
              QStringList{QStringLiteral("1500|2")});
    bool videt = false;
    for (int r = 0; r < s->CRDBGridA93->rowCount(); ++r)
        if (s->CRDBGridA93->item(r, 0)->text() == QLatin1String("9")) videt = s->CRDBGridA93->item(r, 5)->text() == QLatin1String("2,00");
    EXPECT_TRUE(videt);
}

// The journal opened from the menu paints its list without the statement
// grids: the page "Účetní výkazy" makes them right behind the first screen,
// and shown it has them with the year's periods.
TEST(UzivatelVykazy, TheJournalsFirstScreenComesBeforeTheStatementGrids)
{
    struct PrvniObrazovka : QObject {
        bool namalovano = false, mrizkyPred = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (!namalovano && e->type() == QEvent::Paint) {
                if (auto* j = qobject_cast<TFormU11*>(o)) {
                    namalovano = true;
                    mrizkyPred = j->StrankaVykazu && j->StrankaVykazu->CRDBGridA91;
                }
            }
            return false;
        }
    } hlidac;
    qApp->installEventFilter(&hlidac);
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    UzivatelskyProgram::zpracujUdalosti();
    qApp->removeEventFilter(&hlidac);
    ASSERT_TRUE(hlidac.namalovano);
    EXPECT_FALSE(hlidac.mrizkyPred) << "the statement grids were made before the journal's first screen";
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->CRDBGridA91 && s->PageControlA91) << "the page is made behind the first screen";
    okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(s->DBEditA91 && s->CRDBGridA91->isVisible());
    EXPECT_FALSE(s->DBEditA91->text().isEmpty()) << "the page shown has the year's first period";
}

// Both period edits take what a user types over them: a click, Ctrl+A and
// the period, Tab to leave.
TEST(UzivatelVykazy, BothPeriodsAreTypedOverAfterCtrlA)
{
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    const int rok = TH002.Rok.str().trimmed().toInt();
    const std::pair<QLineEdit*, int> pripady[] = {{s->DBEditA91, rok * 100 + 2}, {s->DBEditA92, rok * 100 + 11}};
    for (const auto& [e, obdobi] : pripady) {
        UzivatelskyProgram::klikni(e);
        ASSERT_EQ(QApplication::focusWidget(), e) << e->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(QString::number(obdobi));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(e->text(), QString::number(obdobi)) << e->objectName().toStdString();
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    }
}

// The range edits of the page, reached by its tab in the journal window as
// the program opens it, show a whole period and a whole date: what is typed
// over them is seen.
TEST(UzivatelVykazy, TheRangeEditsShowAWholePeriodAndDate)
{
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    testsupport::zalozka(okno->findChild<QTabWidget*>(QStringLiteral("PageControl1")), QStringLiteral("Účetní výkazy"));
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(QApplication::focusWidget(), s->DBEditA91);
    const int rok = TH002.Rok.str().trimmed().toInt();
    // Tab from the first period to the last, Ctrl+A and the period; the dates typed the same way
    const std::pair<QLineEdit*, QString> pripady[] = {{s->DBEditA92, QString::number(rok * 100 + 11)},
                                                      {s->DBEditA93, QStringLiteral("01.02.%1").arg(rok)},
                                                      {s->DBEditA94, QStringLiteral("30.11.%1").arg(rok)}};
    for (const auto& [e, text] : pripady) {
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), e) << e->objectName().toStdString();
        UzivatelskyProgram::klavesa(Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(text);
        EXPECT_EQ(e->text(), text);
    }
    for (QLineEdit* e : {s->DBEditA91, s->DBEditA92, s->DBEditA93, s->DBEditA94}) {
        QStyleOptionFrame o;
        o.initFrom(e);
        const int videt = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width();
        EXPECT_GE(videt, e->fontMetrics().horizontalAdvance(e->text())) << e->objectName().toStdString() << " "
                                                                        << e->text().toStdString() << " in " << e->width();
    }
}
