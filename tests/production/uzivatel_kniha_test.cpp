// The job order book "Výroba → Kniha zakázek" as a user works it on a fresh
// installation: prices with VAT chosen in the production parameters, a job
// entered with F2, a line typed with its price with VAT, written; then the
// rows of the firm database, the refusal to edit a handed-over job and the
// cancel.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "production/formvd8.h"
#include "production/formvdb.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "support/pdftext.h"
#include "uzivatel/cesta.h"
#include <QTemporaryDir>
#include "platform/programtime.h"
#include "production/uzivatel_kniha.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace knihazakazek;

// A job typed from a fresh start gets the next number of the book's series at the write; its
// line of 121,00 with VAT at the base rate stores 100,00 without VAT as a service line. A
// handed-over job cannot be edited; a cancelled job goes with its lines.
TEST(UzivatelKnihaZakazek, AJobIsEnteredWrittenAndRefusedOnceHandedOver)
{
    // Constructs the running program that the test drives. p.odpovedi() stands in for the message
    // boxes: it keeps the texts shown and supplies answers, so clearing it first means the later
    // checks look at messages of this test's own steps.
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // Has to come before the line is typed: with this setting the 121,00 entered in the price
    // column counts as a price with VAT, and the write works the price without VAT out of it.
    cenySDph(p);
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    // The expected number is read from the series row itself before the entry starts, so the
    // form's field and the written job are both compared with a value the form did not supply.
    const qint64 dalsi = radkyZak(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'ZK' and KOD = 1")).toLongLong();
    // toLongLong() gives 0 for an empty or non-numeric text, so a missing series row stops the
    // test here instead of turning into a job number 0.
    ASSERT_GT(dalsi, 0);
    // the buttons of the later work are disabled and say what comes
    EXPECT_TRUE(k->btnVyuctovani->isEnabled());
    EXPECT_TRUE(k->btnVyuctovatPres->isEnabled());
    EXPECT_TRUE(k->btnF6->isEnabled());
    for (QPushButton* b : {k->btnFoto}) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
    }

    // klavesa() is given a key and no target, so the list page must be in front and its grid
    // focused before F2 is sent. Processing the events lets the focus change take effect first.
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    // bF2 is true while a new job is being entered and bF9 while one is being edited. The tests
    // read them after a write: still true means the write was refused, false means it went
    // through.
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(editZak(k, "DBEditZAKAZKA")->text(), QString::number(dalsi));
    EXPECT_TRUE(editZak(k, "DBEditZAKAZKA")->isReadOnly());
    EXPECT_EQ(k->ComboTyp->currentIndex(), 1);   // the parameters' entry form
    // The position in this combo is what the job stores in TYPZAK: 0 here gives '0' in the written
    // row, as 2 and 3 do for the car and tyre jobs of the later tests.
    k->ComboTyp->setCurrentIndex(0);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Novák Jan"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Oprava pračky"));
    // An amount that is no number must not end the entry: the write is refused with a message,
    // V021 stays empty and the form remains open, so the same entry is corrected and written
    // further down.
    cesta::napisDoPole(k, "DBEditKCZAK", QStringLiteral("abc"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("„abc“ není částka !"))) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from V021")), QStringLiteral("0"));
    cesta::napisDoPole(k, "DBEditKCZAK", QStringLiteral("1500"));
    // A new job starts with one empty line. The columns typed below end up in V022 as NAZEV (2),
    // POPIS (3), MNOZ (5), PCENAD (6) and TYPD (7); column 1 takes the item's number.
    ASSERT_EQ(k->GridPolozky->rowCount(), 1);
    cesta::bunkaTabulky(k->GridPolozky, 0, 2, QStringLiteral("Práce"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 3, QStringLiteral("Výměna ložiska"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 5, QStringLiteral("1"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 6, QStringLiteral("121,00"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 7, QStringLiteral("2"));
    // a second line: the service item typed by its number is found and fills the line
    testsupport::proved(firmaZak(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, PCENA, PCENAD, TYPD)"
                                                   " values ('SERV1', 'Diagnostika', 'Diagnostika závady', 'hod', '9', 500, 605, '2')"));
    ASSERT_EQ(k->GridPolozky->rowCount(), 2);   // the last column typed opened the next line
    // Leaving the number cell looks the item up in S010. Name, description and price come from
    // that row; the quantity 1 does not, as the insert sets none, so it is the line's default.
    cesta::bunkaTabulky(k->GridPolozky, 1, 1, QStringLiteral("SERV1"));
    EXPECT_EQ(k->GridPolozky->item(1, 2)->text(), QStringLiteral("Diagnostika"));
    EXPECT_EQ(k->GridPolozky->item(1, 6)->text(), QStringLiteral("605,00"));
    EXPECT_EQ(k->GridPolozky->item(1, 5)->text(), QStringLiteral("1"));
    // Drops the message about the wrong amount, so a text printed by a failure below belongs to
    // the second write.
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // radkyZak() returns the result as one string with "|" between columns, "/" between rows and
    // an empty text for NULL. NAZEV1 was never typed, so the write must have filled it from NAZEV.
    EXPECT_EQ(radkyZak(QStringLiteral("select ZAKAZKA, TYPZAK, NAZEV, NAZEV1, NAZEVZAK, KCZAK from V021")),
              QString::number(dalsi) + QStringLiteral("|0|Novák Jan|Novák Jan|Oprava pračky|1500"));
    // Both prices are stored: 121 with VAT at 21 % gives 121 / 1,21 = 100 in PCENA, and the
    // catalogue item keeps its 500 and 605. RADEK counts from 1 in the order of the grid.
    EXPECT_EQ(radkyZak(QStringLiteral("select ZAKAZKA, RADEK, TYPPOL, NAZEV, POPIS, MNOZ, PCENA, PCENAD, TYPD from V022 order by RADEK")),
              QString::number(dalsi) + QStringLiteral("|1|9|Práce|Výměna ložiska|1|100|121|2/") + QString::number(dalsi)
                  + QStringLiteral("|2|9|Diagnostika|Diagnostika závady|1|500|605|2"));
    // Besides V021 and V022 the write leaves one row in H016 under the type 'ZK' and the job's
    // number. A count of 1 also rules out a second row from the refused first attempt.
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from H016 where TYP = 'ZK' and CISDOK = %1").arg(dalsi)), QStringLiteral("1"));
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);

    // a stock document's material line charged to the job: shown on its tab, kept by an edit
    testsupport::proved(firmaZak(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, NAZEV, MNOZ, PCENA, ZDROJ, DOKLAD)"
                                                   " values (%1, 1, '1', 'MAT', 'Ložisko', 2, 80, 'SD', 55)").arg(dalsi));
    // The material line went straight into the database behind the form's back, so the list has to
    // be read again before the job's lines are shown.
    k->btnObnovitClick();
    k->pFIBDataSet1->FetchAll();
    UzivatelskyProgram::zpracujUdalosti();
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    // Collects the names of the lines the user can see. Hidden rows are passed over, and so is a
    // row without an item in the name column, such as an empty line for typing, so the result
    // depends on the chosen tab.
    auto ukazane = [k] {
        QStringList n;
        for (int r = 0; r < k->GridPolozky->rowCount(); ++r)
            if (!k->GridPolozky->isRowHidden(r) && k->GridPolozky->item(r, 2)) n << k->GridPolozky->item(r, 2)->text();
        return n.join(QLatin1Char(',')).toStdString();
    };
    EXPECT_EQ(ukazane(), "Práce,Diagnostika");
    // The second tab shows the line of TYPPOL '1' that came from the stock document, while the
    // lines typed in the book, of TYPPOL '9', disappear from view.
    k->ZalozkyPolozek->setCurrentIndex(1);
    EXPECT_EQ(ukazane(), "Ložisko");
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9) << p.odpovedi().texts().join('|').toStdString();
    // The material tab was the last one chosen, so this also shows that starting the edit brings
    // back the job's own lines, which are the ones to be edited.
    EXPECT_EQ(ukazane(), "Práce,Diagnostika");
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Oprava pračky a sušičky"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join('|').toStdString();
    // The line with ZDROJ 'SD' must outlive the edit: a write that replaced every line of the job
    // would lose the stock document's charge. RADEK is 1 for both the material and the first work
    // line, so the order needs TYPPOL first.
    EXPECT_EQ(radkyZak(QStringLiteral("select TYPPOL, ZDROJ, NAZEV from V022 order by TYPPOL, RADEK")),
              QStringLiteral("1|SD|Ložisko/9||Práce/9||Diagnostika"));
    // CU1 takes the number of the user who made the edit. It is a separate column from CU, which
    // records the job's creator and is checked in the test of the seller's code.
    EXPECT_EQ(radkyZak(QStringLiteral("select NAZEVZAK, CU1 from V021")), QStringLiteral("Oprava pračky a sušičky|") + QString::number(TH002.CU));

    // a service visit: a line of the source "SE" dated by the visit, the visit's date the job's deadline
    {
        // A modal dialog holds up the click that opens it until it is closed, so what is to happen
        // in the dialog must be queued before that click. The inner block ends the script before
        // the next one is made.
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD8*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->EditNazevDO->text(), QStringLiteral("Novák Jan"));
            // Neither the day 32 nor the month 13 exists. The dialog has to refuse the date and
            // stay open, which is why the same step can go on to type a good date and write again.
            testsupport::prepis(d->EditDatum, QStringLiteral("32.13.2025"));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            testsupport::prepis(d->EditDatum, QStringLiteral("05.11.2025"));
            testsupport::prepis(d->EditPopis, QStringLiteral("Vymena oleje"));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        k->PageControl1->setCurrentIndex(0);
        p.odpovedi().clear();
        p.klikni(k->btnServis);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("„32.13.2025“ není datum !"))) << p.odpovedi().texts().join('|').toStdString();
        EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Zapsán záznam o servisu zakázky !"))) << p.odpovedi().texts().join('|').toStdString();
    }
    // The visit is stored as one more line of the job, of TYPPOL '9' like the typed work but with
    // ZDROJ 'SE', and DATUMR holds the date of the second, accepted attempt.
    EXPECT_EQ(radkyZak(QStringLiteral("select ZDROJ, TYPPOL, POPIS, DATUMR from V022 where ZDROJ = 'SE'")),
              QStringLiteral("SE|9|Vymena oleje|05.11.2025"));
    // No deadline was typed when the job was entered; the visit put this one into the job's
    // header.
    EXPECT_EQ(radkyZak(QStringLiteral("select DATDOH from V021")), QStringLiteral("05.11.2025"));

    // handed over: F9 is refused and nothing changes
    // F8 "Nastavit datum předání": the proposed date taken (a job handed over today stays in the list)
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Nastavení datumu předání zakázky"));
            EXPECT_EQ(d->textValue(), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
            // The text is accepted untouched, so the date found in DATPRE afterwards is the one
            // the dialog proposed.
            d->accept();
        });
        k->PageControl1->setCurrentIndex(0);
        k->mnuDatumPredani->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The cast leaves the day alone, so a time of day held in the column cannot upset the
    // comparison.
    EXPECT_EQ(radkyZak(QStringLiteral("select cast(DATPRE as date) from V021")),
              programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    // F8 "Naplnit text provedení zakázky"
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(QStringLiteral("Vyměněno ložisko.\nZkouška chodu."));
            d->accept();
        });
        // The next command works on the job the list stands on. The checks make sure that the
        // handed-over job is still listed and that the list already carries its date.
        k->pFIBDataSet1->FetchAll();
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
        EXPECT_FALSE(k->pFIBDataSet1->FieldText(QStringLiteral("DATPRE")).isEmpty());
        k->mnuTextProvedeni->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The line break inside the typed text must come back from the database unchanged.
    EXPECT_EQ(radkyZak(QStringLiteral("select PROVZAK from V021")), QStringLiteral("Vyměněno ložisko.\nZkouška chodu."));
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    // The edit did not even start, so there is no half-open form to leave. The handover date set
    // above is the reason for the refusal; the same key opened this job earlier in the test.
    EXPECT_FALSE(k->bF9);
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Zakázka již byla předána (vyúčtována) !\nNení možné provést opravu zakázky !")))
        << p.odpovedi().texts().join('|').toStdString();
}

// A tyre-storage job: 4 tyres from 1.10.2025 to 31.3.2026 at the parameters' 2,50 a tyre and
// day cost 1 810,00; "Počet PNEU" down to 2 keeps rows 1 and 2, up to 6 adds rows as copies of
// row 1 (row 2 was made before the size was typed), back to 4 keeps 4; the job is written with its tyres.
TEST(UzivatelKnihaZakazek, ATyreStorageJobIsChargedAndKeepsItsTyres)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    {
        // The rate is set before the job book is opened, through the same window a user has. It is
        // typed with a decimal comma, and the values are saved before the window is closed, which
        // lets the menu call return.
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TNastaveniVyroby*>(w);
            ASSERT_TRUE(d);
            testsupport::prepis(d->editSloupce('1', QStringLiteral("ZAK_SAZBASP")), QStringLiteral("2,5"));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
    }
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    // The tyre type starts with four tyres: the charge shown after the two dates are typed is
    // already that of four.
    k->ComboTyp->setCurrentIndex(3);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Dvořák Petr"));
    cesta::napisDoPole(k, "DBEditDATPRI", QStringLiteral("01.10.2025"));
    cesta::napisDoPole(k, "DBEditDATDOH", QStringLiteral("31.03.2026"));
    // The first day is not charged: from 1.10.2025 to 31.3.2026 there are 181 days, and 4 × 181 ×
    // 2,50 = 1810,00. Counting both end days would give 182 days and 1820,00.
    EXPECT_EQ(editZak(k, "DBEditKCZAK")->text(), QStringLiteral("1810,00"));
    k->PocetPneu->setFocus();
    // One press of the key moves the count by one, so two presses go from 4 to 2. The table and
    // the charge must follow at once: 2 × 181 × 2,50 = 905,00.
    for (int i = 0; i < 2; ++i) QTest::keyClick(k->PocetPneu, Qt::Key_Down);
    ASSERT_EQ(k->GridPneu->rowCount(), 2);
    EXPECT_EQ(editZak(k, "DBEditKCZAK")->text(), QStringLiteral("905,00"));
    // The season in column 1 is proposed from the date of receipt, not typed.
    EXPECT_EQ(k->GridPneu->item(0, 1)->text(), QStringLiteral("L"));   // received in October
    cesta::bunkaTabulky(k->GridPneu, 0, 2, QStringLiteral("205/55R16"));
    // The rim size is taken out of the typed size: 205/55R16 gives 16.
    EXPECT_EQ(k->GridPneu->item(0, 3)->text(), QStringLiteral("16"));
    cesta::napisDoPole(k, "DBEditRZ_TabPneu", QStringLiteral("1ab2345"));
    cesta::napisDoPole(k, "DBEditZNACKA_TabPneu", QStringLiteral("Škoda"));
    cesta::napisDoPole(k, "DBEditTYPVOZ_TabPneu", QStringLiteral("Octavia"));
    // The job's name is put together from the vehicle's fields as "number - make type". The
    // registration number was typed in small letters and appears in capitals.
    EXPECT_EQ(editZak(k, "DBEditNAZEVZAK")->text(), QStringLiteral("1AB2345 - Škoda Octavia"));
    // The second tyre gets a condition of its own while its size is still empty. That makes it
    // possible to tell, after the count grows, whether the row was kept or overwritten by a copy
    // of the first.
    cesta::bunkaTabulky(k->GridPneu, 1, 5, QStringLiteral("ojetá"));
    k->PocetPneu->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(k->PocetPneu, Qt::Key_Up);
    // Growing from 2 to 6 adds rows at the end. The second row keeps its condition, and the last
    // one has the first row's size. The position is not copied: the third tyre is LZ, not the
    // first one's LP.
    ASSERT_EQ(k->GridPneu->rowCount(), 6);
    EXPECT_EQ(k->GridPneu->item(1, 5)->text(), QStringLiteral("ojetá"));
    EXPECT_EQ(k->GridPneu->item(5, 2)->text(), QStringLiteral("205/55R16"));
    EXPECT_EQ(k->GridPneu->item(2, 0)->text(), QStringLiteral("LZ"));
    // Going down again drops rows from the end, so the first four tyres stay as they were and the
    // charge returns to that of four.
    for (int i = 0; i < 2; ++i) QTest::keyClick(k->PocetPneu, Qt::Key_Down);
    ASSERT_EQ(k->GridPneu->rowCount(), 4);
    EXPECT_EQ(editZak(k, "DBEditKCZAK")->text(), QStringLiteral("1810,00"));
    // the written job's sheet and then its tyre labels follow in preview, the labels saved as PDF
    QTemporaryDir stitky;
    {
        // The windows are answered in the order they open: the sheet's preview is closed, the
        // labels' preview is saved as stitky.pdf. Both steps must be queued before the click,
        // because the previews open within the write.
        testsupport::ModalniSkript skript;
        skript.pak(cesta::zavriNahled());
        skript.pak(cesta::ulozNahled(stitky.path(), QStringLiteral("stitky")));
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    {
        // The file lies in a temporary directory that goes away at the end of the test, so it is
        // read here. PZ is the position of the fourth tyre, which shows that the labels reach the
        // last one.
        const QString text = testsupport::textPdf(stitky.filePath(QStringLiteral("stitky.pdf")));
        for (const QString& c : {QStringLiteral("Dvořák Petr"), QStringLiteral("1AB2345"), QStringLiteral("205/55R16"), QStringLiteral("PZ")})
            EXPECT_TRUE(text.contains(c)) << c.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_EQ(radkyZak(QStringLiteral("select TYPZAK, KCZAK, POCETPNEU, RZ, NAZEVZAK from V021")),
              QStringLiteral("3|1810|4|1AB2345|1AB2345 - Škoda Octavia"));
    // In SQL joining a text with NULL gives NULL, so the condition, unset on three tyres, goes
    // through coalesce. The second row reads 2, PP, an empty size and "ojetá": its size was never
    // filled in.
    EXPECT_EQ(radkyZak(QStringLiteral("select RADEK || POLOHA || ROZMER || coalesce(STAV, '') from V051 order by RADEK")),
              QStringLiteral("1LP205/55R16/2PPojetá/3LZ205/55R16/4PZ205/55R16"));

    // cancelled from the list: refused while an invoice of the invoicing is charged to it,
    // then the job goes with its tyres
    const QString cislo = radkyZak(QStringLiteral("select ZAKAZKA from V021"));
    // A line with ZDROJ 'FV' stands for a document of another module. The number in brackets in
    // the refusal is the count of such documents, here 1.
    testsupport::proved(firmaZak(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, ZDROJ, DOKLAD) values (%1, 1, 'X', 'FV', 7)").arg(cislo));
    k->PageControl1->setCurrentIndex(0);
    k->pFIBDataSet1->FetchAll();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();
    // Any question asked on the way is answered with Yes, so the job survives because of the
    // charged invoice and not because the user declined.
    p.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Zakázku č.%1 nelze zrušit, jsou na ni zapsány doklady jiných modulů (1) !").arg(cislo)))
        << p.odpovedi().texts().join('|').toStdString();
    // The refusal must come before anything is deleted: the four tyres are still there.
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from V051")), QStringLiteral("4"));
    // With the invoice's line gone nothing holds the job any more, and the same button now goes
    // through.
    testsupport::proved(firmaZak(), QStringLiteral("delete from V022 where ZDROJ = 'FV'"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Zakázka č.%1 byla zrušena !").arg(cislo))) << p.odpovedi().texts().join('|').toStdString();
    // RDB$DATABASE is Firebird's system table with a single row, so the query returns exactly one
    // sum. Zero means that neither the job nor a tyre of it was left behind.
    EXPECT_EQ(radkyZak(QStringLiteral("select (select count(*) from V021) + (select count(*) from V051) from RDB$DATABASE")),
              QStringLiteral("0"));
}

// A car job: the customer's name offers the vehicles of the customer's earlier jobs, one per
// registration number with the data of its newest job; the chosen one fills the job. A
// registration number that no job has opens nothing.
TEST(UzivatelKnihaZakazek, ACarJobOffersTheCustomersVehicles)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // Jobs 201 and 202 are one vehicle written in different letter case, 203 is another. The same
    // date goes into DATPRI and DATPRE, so these jobs count as handed over and the new one can
    // later be found by its empty DATPRE.
    for (const auto& [z, rz, km, datum] : {std::tuple{"201", "1AB2345", "90000", "2025-01-10"},
                                           std::tuple{"202", "1ab2345", "120000", "2025-06-10"},
                                           std::tuple{"203", "5XY0001", "15000", "2025-03-01"}})
        testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, MISTO, RZ, ZNACKA, STAVKM, DRUHVOZ, DATPRI, DATPRE)"
                                                       " values (%1, 1, '2', 'Novák Jan', 'Brno', '%2', 'Škoda', '%3', 'Kombi', '%4', '%4')")
                                            .arg(QLatin1String(z), QLatin1String(rz), QLatin1String(km), QLatin1String(datum)));
    // the material and work of the earlier jobs; a service line is no spare part
    for (const auto& [z, radek, typ, cislo, nazev, mnoz, mj, cena] :
         {std::tuple{"201", "1", "1", "OLEJ", "Olej 5W30", "4.5", "l", "250"}, std::tuple{"202", "1", "2", "PRACE", "Výměna oleje", "1", "hod", "600"},
          std::tuple{"202", "2", "9", "", "Mytí", "1", "ks", "100"}})
        testsupport::proved(firmaZak(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, NAZEV, MNOZ, MJ, PCENAD)"
                                                       " values (%1, %2, '%3', '%4', '%5', %6, '%7', %8)")
                                            .arg(QLatin1String(z), QLatin1String(radek), QLatin1String(typ), QLatin1String(cislo),
                                                 QString::fromUtf8(nazev), QLatin1String(mnoz), QLatin1String(mj), QLatin1String(cena)));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(2);
    // Turns a table into one string, "|" between cells and "/" between rows, in the manner of
    // radkyZak(). A cell without an item counts as empty, so the number of separators stays right.
    auto radkySeznamu = [](QTableWidget* g) {
        QStringList v;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList b;
            for (int c = 0; c < g->columnCount(); ++c) b << (g->item(r, c) ? g->item(r, c)->text() : QString());
            v << b.join(QLatin1Char('|'));
        }
        return v.join(QLatin1Char('/'));
    };
    // Counts how often the vehicle window opens. The check after the typing needs this, because
    // the checks inside the script would not run at all if no window came.
    int nabidek = 0;
    {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVDB*>(w);
            ASSERT_TRUE(d);
            ++nabidek;
            // Three jobs give two vehicles. The first is shown as its newest job 202 has it, small
            // letters and 120000 km, not as the older 201 with 90000 km.
            ASSERT_EQ(d->GridVozidla->rowCount(), 2);
            EXPECT_EQ(d->GridVozidla->item(0, 0)->text(), QStringLiteral("1ab2345"));
            EXPECT_EQ(d->GridVozidla->item(0, 4)->text(), QStringLiteral("120000"));
            EXPECT_EQ(d->GridVozidla->item(1, 0)->text(), QStringLiteral("5XY0001"));
            // the current vehicle's history: its jobs in any letter case of its number, their parts and work
            EXPECT_EQ(d->StrankyHistorie->tabText(0), QStringLiteral("Průběh servisu"));
            EXPECT_EQ(d->StrankyHistorie->tabText(1), QStringLiteral("Náhradní díly"));
            // Both jobs of the vehicle are found in spite of the letter case, the newest first.
            // The first row is 202 of 10.06.2025 with 120000 km, the second 201 of 10.01.2025 with
            // 90000 km; an amount that was not set shows as 0,00.
            EXPECT_EQ(radkySeznamu(d->GridPrubeh), QStringLiteral("202|10.06.2025||120000|10.06.2025|0,00/201|10.01.2025||90000|10.01.2025|0,00"));
            // The work line of 202 and the material line of 201 are listed; the washing on 202 has
            // TYPPOL '9' and is left out. The quantity stored as 4.5 is shown with a decimal
            // comma.
            EXPECT_EQ(radkySeznamu(d->GridDily), QStringLiteral("202|10.06.2025|PRACE|Výměna oleje||1|hod|600,00/"
                                                                "201|10.01.2025|OLEJ|Olej 5W30||4,5|l|250,00"));
            // The history follows the current row of the vehicle table. Job 203 has no lines in
            // V022, so its parts list is empty and must not keep the rows of the first vehicle.
            QTest::keyClick(d->GridVozidla, Qt::Key_Down);
            EXPECT_EQ(radkySeznamu(d->GridPrubeh), QStringLiteral("203|01.03.2025||15000|01.03.2025|0,00"));
            EXPECT_EQ(radkySeznamu(d->GridDily), QString());
            // Goes back to the first vehicle, since the button takes the current row and the
            // checks below expect the data of job 202.
            QTest::keyClick(d->GridVozidla, Qt::Key_Up);
            QTest::mouseClick(d->btnVybrat, Qt::LeftButton);
        });
        // The name is typed in small letters and still finds the jobs of the customer. It is kept
        // as typed: the written row has it in small letters too.
        cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("novák jan"));
    }
    EXPECT_EQ(nabidek, 1);
    // A number taken over from an earlier job keeps its letter case, unlike one typed by hand,
    // which is turned into capitals further down.
    EXPECT_EQ(editZak(k, "DBEditRZ_TabAuto")->text(), QStringLiteral("1ab2345"));
    EXPECT_EQ(editZak(k, "DBEditSTAVKM_TabAuto")->text(), QStringLiteral("120000"));
    EXPECT_EQ(editZak(k, "DBEditZNACKA_TabAuto")->text(), QStringLiteral("Škoda"));
    // the vehicle's kind shown in its combo; the fuel chosen and the first-aid kit ticked by the user
    EXPECT_EQ(k->ComboDruhVoz->currentText(), QStringLiteral("Kombi"));
    // The earlier jobs have no fuel recorded, so the combo stands on its first choice and one
    // press of the Down key reaches the next.
    EXPECT_EQ(k->ComboPalivo->currentText(), QStringLiteral("Benzin"));
    ASSERT_TRUE(k->ComboPalivo->isEnabled());
    k->ComboPalivo->setFocus();
    QTest::keyClick(k->ComboPalivo, Qt::Key_Down);
    EXPECT_EQ(k->ComboPalivo->currentText(), QStringLiteral("Nafta"));
    // The box is found by its object name, as the form's edits are. The space bar ticks it as a
    // user would; in the database a ticked box is 'A' and an unticked one 'N'.
    auto* lekarnicka = k->findChild<QCheckBox*>(QStringLiteral("CheckP1_TabAuto"));
    ASSERT_TRUE(lekarnicka);
    EXPECT_FALSE(lekarnicka->isChecked());
    lekarnicka->setFocus();
    QTest::keyClick(lekarnicka, Qt::Key_Space);
    EXPECT_TRUE(lekarnicka->isChecked());
    // a number no job has: no window
    cesta::napisDoPole(k, "DBEditRZ_TabAuto", QStringLiteral("9zz9999"));
    // No script is waiting here, as no window is expected for an unknown number. Typing it changes
    // the number alone: the make and the kilometres of the chosen vehicle stay and are written
    // with the job.
    EXPECT_EQ(editZak(k, "DBEditRZ_TabAuto")->text(), QStringLiteral("9ZZ9999"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Servis"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // The three earlier jobs all have a handover date, so the condition leaves just the new one.
    EXPECT_EQ(radkyZak(QStringLiteral("select TYPZAK, NAZEV, RZ, ZNACKA, STAVKM, DRUHVOZ, PALIVO, P1, P2, P3 from V021 where DATPRE is null")),
              QStringLiteral("2|novák jan|9ZZ9999|Škoda|120000|Kombi|Nafta|A|N|N"));
    // shown again as written, the boxes not to be changed in browsing
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->ComboPalivo->currentText(), QStringLiteral("Nafta"));
    EXPECT_TRUE(lekarnicka->isChecked());
    // Outside an entry or an edit the box shows the stored value but cannot be changed, so a click
    // while browsing cannot alter a job unnoticed.
    EXPECT_FALSE(lekarnicka->isEnabled());
}

// The workstation's number set apart from the network node, as "Změna čísla
// PC" leaves it on a second computer of the same node.
struct JinaStanice {
    // The initializer runs before the constructor's body, so the old number is saved before it is
    // overwritten.
    int puvodni = TH002.LanCisloPC;
    // The offset 6 differs both from the node itself and from the node + 5 of the foreign job
    // below. A list filtered by the workstation's number would therefore find neither job, and the
    // test would notice the mix-up.
    JinaStanice() { TH002.LanCisloPC = TH002.Uzel + 6; }
    // TH002 is shared by the whole program, so the number is put back here. Being a destructor, it
    // also runs when a failed ASSERT leaves the test early.
    ~JinaStanice() { TH002.LanCisloPC = puvodni; }
};

// "Podle původu": "Jen místní" lists the jobs made at this node of the
// firm's network (whichever workstation made them), "Všechny" every job again;
// a new job records the node.
TEST(UzivatelKnihaZakazek, ByOriginListsThisNodesJobs)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // Made after the program has started and before the job book opens, so the book already works
    // with the changed number. It is destroyed before p, in the reverse order of construction.
    JinaStanice stanice;
    testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, UZEL) values (301, 1, '0', 'Místní', %1)")
                                        .arg(int(TH002.Uzel)));
    testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, UZEL) values (302, 1, '0', 'Jiný uzel', %1)")
                                        .arg(int(TH002.Uzel) + 5));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->FetchAll();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 2);
    ASSERT_TRUE(k->btnPodlePuvodu->isEnabled());
    k->mnuJenMistni->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    // The one job left is the one whose UZEL equals this node, although the workstation's number
    // now differs from it.
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")), QStringLiteral("301"));
    k->mnuVsechny->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 2);

    // a job entered here records the node, not the workstation
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(0);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Novák Jan"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Oprava pračky"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // The two jobs inserted at the start have no NAZEVZAK, so the name picks out the new one. Had
    // the workstation been recorded, the value would be the node + 6.
    EXPECT_EQ(radkyZak(QStringLiteral("select UZEL from V021 where NAZEVZAK = 'Oprava pračky'")), QString::number(TH002.Uzel));
}

// With numbers typed by hand a number that exists asks before the job is overwritten: No writes
// nothing, Yes replaces it; a number of 20 digits is refused.
TEST(UzivatelKnihaZakazek, AHandTypedNumberThatExistsAsksFirst)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TNastaveniVyroby*>(w);
            ASSERT_TRUE(d);
            // The value 1 turns on numbers typed by hand. Without it the number field is read-only
            // and filled from the series, as the first test shows, and nova() below would stop at
            // its check.
            testsupport::prepis(d->editSloupce('1', QStringLiteral("ZAK_ZADCISLA")), QStringLiteral("1"));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
    }
    testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV) values (555, 1, '0', 'Původní')"));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    // Enters a job under the given number from the list up to the write, without judging the
    // outcome, which differs from call to call. It needs the list free of an open entry. ASSERT_
    // macros need a function that returns nothing, and here they leave the lambda alone, not the
    // test.
    auto nova = [&](const QString& cislo) {
        k->PageControl1->setCurrentIndex(0);
        k->DBGrid1->setFocus();
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(k->bF2);
        ASSERT_FALSE(editZak(k, "DBEditZAKAZKA")->isReadOnly());
        cesta::napisDoPole(k, "DBEditZAKAZKA", cislo);
        cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Nová"));
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    };
    // Twenty digits do not even fit a 64-bit integer, whose largest value has nineteen, so the
    // refusal has to cope with a text that cannot be converted. The allowed range ends at ten
    // digits.
    nova(QStringLiteral("12345678901234567890"));
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Číslo zakázky musí být 1 až 9999999999 !"))) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(k->bF2);
    // The refused entry is still open, and nova() starts with F2 from the list, so it is abandoned
    // first.
    k->btnZrusitClick();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();
    // The answer is queued before the write, because the question comes up during it.
    p.odpovedi().answer(ui::No);
    nova(QStringLiteral("555"));
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Zakázka č. 555 již existuje !\nPůvodní zakázka bude přepsána novou zakázkou !\n"
                                                "Opravdu chcete zakázku přepsat ?")))
        << p.odpovedi().texts().join('|').toStdString();
    // The query has no condition: it also proves that no second row was added next to the old job.
    EXPECT_EQ(radkyZak(QStringLiteral("select NAZEV from V021")), QStringLiteral("Původní"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    // After No the entry stays open with its data, so a second click is enough to be asked again
    // and answer Yes.
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // A single row with the new name means that the old job was replaced, not joined by another of
    // the same number.
    EXPECT_EQ(radkyZak(QStringLiteral("select ZAKAZKA, NAZEV from V021")), QStringLiteral("555|Nová"));
}

// A new job's book typed shows the number its series gives next; a book without a series is
// told and the book stays. The customer's name typed finds the firm in the address book and
// the chosen firm fills the job's customer columns, written with the job.
TEST(UzivatelKnihaZakazek, TheBookShowsItsNumberAndTheCustomerComesFromTheAddressBook)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // A second job book whose series stands at 5, so the number shown after choosing this book
    // cannot be confused with the one of book 1.
    testsupport::proved(firmaZak(), QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, AKTCISLO, MAXCISLO)"
                                                   " values ('ZK', 2, 'Servis 2', 5, 999999)"));
    testsupport::proved(firmaZak(), QStringLiteral("insert into H031 (NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, DIC, KODZEME, TELEFON1, ADRESAEMAIL)"
                                                   " values ('Kovo Brno', 'Kovo Brno s.r.o.', 'Dlouhá 5', 'Brno', '60200', '12345678',"
                                                   " 'CZ12345678', 'CZ', '541 000 111', 'kovo@example.cz')"));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    // a book that is no job book opens the list of job books; left without a choice, the book stays
    QStringList knihy;
    {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            // Reads the offered books through the window's dataset, whose records count from 1,
            // hence r + 1. The codes are trimmed because padding would spoil the comparison.
            for (int r = 0; r < c01->pFIBDataSetC.RecordCount(); ++r) {
                c01->pFIBDataSetC.setRecNo(r + 1);
                knihy << c01->pFIBDataSetC.FieldByName(QStringLiteral("KOD")).AsString().trimmed();
            }
            QTest::mouseClick(c01->btnKonec, Qt::LeftButton);
        });
        // Book 7 is not among the job books, so the list opens by itself. The window is left
        // without a choice, and the field must return to book 1 without any message.
        cesta::napisDoPole(k, "DBEditKNIHA", QStringLiteral("7"));
    }
    EXPECT_EQ(knihy.join(QLatin1Char(',')), QStringLiteral("1,2"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(editZak(k, "DBEditKNIHA")->text(), QStringLiteral("1"));
    // a book chosen in the list shows the number its series gives next
    {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            c01->DBGridC->setFocus();
            // Rows count from 0 here, so this is the second one, book 2 in the order 1,2 found
            // above. Return takes the row.
            c01->DBGridC->setCurrentIndex(c01->DBGridC->model()->index(1, 0));
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        cesta::napisDoPole(k, "DBEditKNIHA", QStringLiteral("8"));
    }
    EXPECT_EQ(editZak(k, "DBEditKNIHA")->text(), QStringLiteral("2"));
    EXPECT_EQ(editZak(k, "DBEditZAKAZKA")->text(), QStringLiteral("5"));
    // a book of the list is taken as typed
    cesta::napisDoPole(k, "DBEditKNIHA", QStringLiteral("1"));
    // Book 1 exists, so no list is expected and no script is waiting for one.
    EXPECT_EQ(editZak(k, "DBEditKNIHA")->text(), QStringLiteral("1"));
    cesta::napisDoPole(k, "DBEditKNIHA", QStringLiteral("2"));
    // The number is 5 again after leaving the book and coming back: showing it does not use it up,
    // so trying out books leaves no gaps in the series.
    EXPECT_EQ(editZak(k, "DBEditZAKAZKA")->text(), QStringLiteral("5"));
    int nabidek = 0;
    {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            ++nabidek;
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("kovo"));
    }
    // The address book may open its list or take the single match straight away; both are
    // accepted, but it must not ask twice.
    EXPECT_LE(nabidek, 1);
    // Four small letters are enough to find the firm, and the full name from the address book
    // replaces them.
    EXPECT_EQ(editZak(k, "DBEditNAZEV")->text(), QStringLiteral("Kovo Brno"));
    EXPECT_EQ(editZak(k, "DBEditULICE")->text(), QStringLiteral("Dlouhá 5"));
    EXPECT_EQ(editZak(k, "DBEditTEL1")->text(), QStringLiteral("541 000 111"));
    // With the customer's columns filled, the cursor goes straight on to the field that the
    // address book did not supply.
    EXPECT_EQ(UzivatelskyProgram::fokus(), editZak(k, "DBEditJMENO"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Oprava lisu"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // The write keeps the chosen book and its number 5. Columns named differently in the two
    // tables must meet: KODZEME goes to ZEME, TELEFON1 to TEL1 and ADRESAEMAIL to EMAIL.
    EXPECT_EQ(radkyZak(QStringLiteral("select KNIHA, ZAKAZKA, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, DIC, ZEME, TEL1, EMAIL from V021")),
              QStringLiteral("2|5|Kovo Brno|Kovo Brno s.r.o.|Dlouhá 5|Brno|60200|12345678|CZ12345678|CZ|541 000 111|kovo@example.cz"));
}

// Where the stock settings ask who sells, the job's write asks for the seller's
// code first: a code nobody has stops the write with nothing written, the
// seller's code makes the seller the job's creator.
TEST(UzivatelKnihaZakazek, TheSellersCodeIsAskedBeforeTheWrite)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // Users are kept in the system database, not in the firm's. CU, KOD and KODPROD get three
    // different values, 15, 3 and 7, so that a lookup by the wrong column or a wrong column stored
    // would show.
    testsupport::proved(DataModule1->pFIBDBSys, QStringLiteral("insert into H011 (CU, UZIVATEL, KOD, KODPROD) values (15, 'Petra', 3, 7)"));
    TS001.PPKodProd = 1;
    // TS001 is shared by the whole program. The destructor turns the question off again even when
    // an ASSERT ends the test early; otherwise later tests would meet a dialog they do not expect.
    struct Zpet {
        ~Zpet() { TS001.PPKodProd = 0; }
    } zpet;
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Malý Karel"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Výměna baterie"));
    // A code nobody has, a text that is no number and an empty one must end alike. The entry stays
    // open after a refusal, so the next round simply clicks the write button again.
    for (const char* kod : {"99", "abc", ""}) {
        p.odpovedi().clear();
        QString titulek;
        {
            ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d);
                // The title is kept and checked outside the script: if the question never came, it
                // stays empty and the comparison fails.
                titulek = d->windowTitle();
                d->setTextValue(QString::fromLatin1(kod));
                d->accept();
            });
            QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
            UzivatelskyProgram::zpracujUdalosti();
        }
        EXPECT_EQ(titulek, QStringLiteral("Zadání kódu prodávajícího")) << kod;
        // The whole list of texts is compared, so a further message besides the refusal would fail
        // too.
        EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Byl zadán neplatný kód prodávajícího !")}) << kod;
        EXPECT_TRUE(k->bF2) << kod;
        EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from V021")), QStringLiteral("0")) << kod;
    }
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(QStringLiteral("7"));
            d->accept();
        });
        // the written job's sheet follows in preview
        s.pak(cesta::zavriNahled());
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // The code 7 was typed, but what is stored is 15, the CU of the user who has that code.
    EXPECT_EQ(radkyZak(QStringLiteral("select NAZEVZAK, CU from V021")), QStringLiteral("Výměna baterie|15"));
}

// Shift+F2 starts a new job from the current one's header: the customer and
// the vehicle come along, what belongs to that job alone does not; the new
// job takes the next number of the book and today's date.
TEST(UzivatelKnihaZakazek, ShiftF2CopiesTheCurrentJobsHeader)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    testsupport::proved(firmaZak(),
                        QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK, ULICE, MISTO, TEL1, RZ, DATPRI, DATDOH,"
                                       " KCZAK, ZALOHAKC, DATPRE, KCSKUT, FAKTURA, P2) values (401, 1, '1', 'Horák Jiří', 'Oprava pračky',"
                                       " 'Krátká 3', 'Zlín', '604 111 222', '2Z12345', '2025-05-02', '2025-05-09', 1500, 500,"
                                       " current_date, 1480, 2025001, 'A')"));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    // Read before Shift+F2, so the number shown and later written is compared with the series as
    // it stood before the copy.
    const QString dalsi = radkyZak(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'ZK' and KOD = 1"));
    k->PageControl1->setCurrentIndex(0);
    k->pFIBDataSet1->FetchAll();
    // The copy is made from the job the list stands on, so the position is set and checked before
    // the key is sent. Job 401 has been handed over, which bars editing but not copying.
    k->pFIBDataSet1->First();
    ASSERT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")), QStringLiteral("401"));
    UzivatelskyProgram::klikni(k->DBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(editZak(k, "DBEditNAZEV")->text(), QStringLiteral("Horák Jiří"));
    EXPECT_EQ(editZak(k, "DBEditULICE")->text(), QStringLiteral("Krátká 3"));
    EXPECT_EQ(editZak(k, "DBEditZAKAZKA")->text(), dalsi);
    EXPECT_EQ(editZak(k, "DBEditDATPRI")->text(), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(editZak(k, "DBEditDATDOH")->text(), QString());
    // An amount not taken over may show as an empty field or as 0,00; what matters is that the old
    // 1500 and 500 are gone.
    for (const char* e : {"DBEditKCZAK", "DBEditZALOHAKC"})
        EXPECT_TRUE(editZak(k, e)->text().isEmpty() || editZak(k, e)->text() == u"0,00") << e;
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    // The deadline, the handover date and the invoice come out empty, the actual cost and the
    // advance as 0, because coalesce makes NULL and zero equal. The job's name and the box P2 do
    // come along with the customer and the vehicle.
    EXPECT_EQ(radkyZak(QStringLiteral("select NAZEV, NAZEVZAK, MISTO, TEL1, RZ, P2, DATDOH, DATPRE, FAKTURA, coalesce(KCSKUT, 0),"
                                      " coalesce(ZALOHAKC, 0) from V021 where ZAKAZKA = %1").arg(dalsi)),
              QStringLiteral("Horák Jiří|Oprava pračky|Zlín|604 111 222|2Z12345|A||||0|0"));
    // a plain F2 starts empty
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    // The copied header must not linger in the form after the job was written: the next ordinary
    // entry has no customer.
    EXPECT_EQ(editZak(k, "DBEditNAZEV")->text(), QString());
}

// "Zrušit" with jobs marked cancels the marked ones, all in one piece of work,
// and clears the marks; without marks the current job.
TEST(UzivatelKnihaZakazek, CancellingTakesTheMarkedJobs)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (int z : {401, 402, 403})
        testsupport::proved(firmaZak(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, UZEL) values (%1, 1, '0', 'Z%1', %2)")
                                            .arg(z)
                                            .arg(int(TH002.Uzel)));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->pFIBDataSet1->FetchAll();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    // Space marks the job the list stands on
    for (const char* z : {"401", "403"}) {
        // Marking works on the current job, so the list is moved to it by number first. Moving on
        // to 403 must not lose the mark on 401.
        ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QString::fromLatin1(z)}));
        UzivatelskyProgram::zpracujUdalosti();
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(k->JeOznacena(QStringLiteral("401")) && k->JeOznacena(QStringLiteral("403")));
    // The list is left standing on the unmarked 402. If the command took the current job instead
    // of the marks, the wrong one would disappear.
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QStringLiteral("402")}));
    p.odpovedi().clear();
    // One answer is queued for two jobs, as a single question covers them together.
    p.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // Comparing the complete list proves one question and one closing message, both with the count
    // 2, and no message per job.
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{QStringLiteral("Opravdu zrušit označené zakázky (2) ?"),
                                                 QStringLiteral("Označené zakázky (2) byly zrušeny !")}));
    EXPECT_EQ(radkyZak(QStringLiteral("select ZAKAZKA from V021")), QStringLiteral("402"));
    // A mark left on a cancelled job would make the next command look for jobs that no longer
    // exist, and the cancel below would not take the current one.
    EXPECT_FALSE(k->JeOznacena(QStringLiteral("401")));

    // no marks: the current job
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QStringLiteral("402")}));
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // Without marks the texts name the job by its number instead of giving a count, which shows
    // that the command took the other path.
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{QStringLiteral("Opravdu zrušit zakázku č.402 ?"),
                                                 QStringLiteral("Zakázka č.402 byla zrušena !")}));
    EXPECT_EQ(radkyZak(QStringLiteral("select count(*) from V021")), QStringLiteral("0"));
}
