// The issued-invoice book's action menu as its user works it (Ctrl+F8 on the
// list of "Účetnictví → Faktury vystavené"): the posting account of the
// marked invoices, a bad account refused; the posting state taken from the
// first marked invoice; a delete refused while an invoice has payments and
// taking the lines and history with it otherwise; the marked invoices of an
// archive year moved into the next year's database, those it has left alone;
// every item works or is disabled and says what comes.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include "support/fakturytest.h"
#include "accounting/faktury/akcefv.h"
#include "accounting/faktury/formu13.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::pocet;

namespace uzivatelakcefv {

// Drives the action menu of the invoice book through real key presses and checks the effect in the
// database and in the messages shown. SetUp seeds the tables before a test opens the book. A test
// then marks invoices and calls spust, which goes through polozka to open the menu and find the
// item, queues the dialog steps and triggers the action. The scripted answers in
// program->odpovedi(), the messages from zpravy() and the database behind data() are shared by all
// steps of a test, so a later step starts from what the earlier ones left.
class AkceFVTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        // A question for which a test has scripted no answer gets Yes, so confirmations do not
        // have to be listed in each test.
        program->odpovedi().fallback = ui::Yes;
        // Invoices 101 and 103 start unposted (N) and 102 posted (A); each has one line with base
        // 1000 and a total of 1210. The tests rely on this mix, for example when the first marked
        // invoice decides the new state.
        for (qint64 c : {101, 102, 103})
            vlozFakturu({c, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"ZAUCT", c == 102 ? "A" : "N"}}},
                        {{{"POPIS", "Práce"}, {"KCBD", 1000}}});
        // One history row per invoice lets the delete test see whether history goes together with
        // its invoice.
        for (qint64 c : {101, 102, 103})
            testsupport::vloz(data(), "H074", {{"FAKTURA", c}, {"TEXT", "Zápis faktury"}, {"CU", 1}});
    }
    // Ctrl+F8 on the list: the menu shows; its item named `nazev`.
    QAction* polozka(const char* nazev)
    {
        // The list takes the focus first so that the Ctrl+F8 that follows is aimed at it and not
        // at a control left focused by an earlier step.
        kniha()->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
        // returns a value. A caller must therefore check the returned pointer itself, as it is
        // null when no item has that name.
        EXPECT_TRUE(kniha()->MenuF8->isVisible()) << "the action menu did not open";
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String(nazev)) a = x;
        // The menu is closed again before the caller uses the action, so that no popup is left
        // open when a dialog comes up. Each call opens the menu anew, and the caption read from
        // the result belongs to the invoice current at that moment.
        kniha()->MenuF8->close();
        zpracuj();
        EXPECT_TRUE(a) << nazev;
        return a;
    }
    // Runs one menu item with the dialog steps it is expected to raise, in order. A failed ASSERT
    // in here leaves only this helper; the calling test goes on and its own checks then report the
    // missing effect.
    void spust(const char* nazev, std::vector<testsupport::ModalniSkript::Krok> kroky = {})
    {
        QAction* a = polozka(nazev);
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled() && a->isVisible()) << nazev;
        // The steps must be queued before trigger(), since a modal dialog runs its own event loop
        // and trigger() does not return until it has been closed. The script lives to the end of
        // the function and so covers the pending events as well.
        testsupport::ModalniSkript s;
        for (auto& k : kroky) s.pak(std::move(k));
        a->trigger();
        zpracuj();
    }
    // Builds a step that answers a text input dialog. The title is compared too, so a count in it,
    // such as "(2)", also proves how many invoices the action took as marked.
    static testsupport::ModalniSkript::Krok napis(const QString& titulek, const QString& text)
    {
        // Captured by value: the step runs later, inside spust, when references to the temporary
        // strings would no longer be valid.
        return [=](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), titulek);
            auto* e = d->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            // Selecting the offered text makes the typed text replace it instead of being added to
            // it.
            e->selectAll();
            testsupport::pis(e, text);
            d->accept();
        };
    }
};

TEST_F(AkceFVTest, EveryCommandOfTheMenuWorksOrSaysWhatComes)
{
    ASSERT_TRUE(otevriKnihu());
    // Called only to have the menu opened once before its items are examined; the returned item is
    // not needed.
    polozka("mnuF8A1");
    QStringList zapnute;
    for (QAction* a : kniha()->MenuF8->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        // An enabled item is collected for the list below; a disabled one must carry a tooltip
        // saying that the function is still to come.
        if (a->isEnabled()) zapnute << a->objectName();
        else EXPECT_TRUE(a->toolTip().contains(QStringLiteral("přijde")) || a->toolTip().contains(QStringLiteral("přijdou")))
            << a->text().toStdString();
    }
    // The comparison is exact and in menu order, so adding, moving or enabling an item means
    // changing this list. mnuF8A52, which the archive year test runs, is not in it: with the
    // settings used here it has to be hidden or disabled.
    EXPECT_EQ(zapnute, (QStringList{"mnuF8A1", "mnuF8A2", "mnuF8A3", "mnuF8A4", "mnuF8A5", "mnuF8A51", "mnuF8A6", "mnuF8_PripojDok", "mnuF8_2", "mnuF8_31", "mnuF8_32", "mnuF8_33", "mnuF8_ExportQX1", "mnuF8_ImportQX1", "mnuF8_41", "mnuF8_41D", "mnuF8_45", "mnuF8_46", "mnuF8_44", "mnuF8_44a", "mnuF8_42", "mnuF8_43", "mnuF8_5", "mnuF8_5a",
                                    "mnuF8_isdoc", "mnuF8_TrackAndTrace", "mnuF8_PDF", "mnuF8_6",
                                    "mnuF8_6A", "mnuF8_7", "mnuF8_9", "mnuF8_RozdilObdobiKH", "mnuF8_OpravaObdobiKH"}));
    // the caption follows the current invoice's state
    ASSERT_TRUE(naFakturu(102));
    // Invoice 102 was seeded as posted, so the item offers the opposite state.
    EXPECT_EQ(polozka("mnuF8A1")->text(), QStringLiteral("Nastavit \"nezaúčtováno\""));
    EXPECT_EQ(polozka("mnuF8A6")->text(), QStringLiteral("Zrušit (vymazat) fakturu č. 102"));
}

TEST_F(AkceFVTest, ThePostingAccountOfTheMarkedInvoicesIsAReceivableAccountOrRefused)
{
    ASSERT_TRUE(otevriKnihu());
    kniha()->OznacKlice({QStringLiteral("101"), QStringLiteral("103")});
    spust("mnuF8A5", {napis(QStringLiteral("Nastavení účtu označených (2) faktur"), QStringLiteral("400000"))});
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Chybné zadání účtu !"))) << zpravy().join('\n').toStdString();
    // The refused account reached no invoice, not even partly.
    EXPECT_EQ(pocet(data(), "select count(*) from H023 where UCETUC = '400000'"), 0);
    for (const char* spatne : {"310000", "ABC"}) EXPECT_FALSE(fv::JeUcetZauctovaniFV(QLatin1String(spatne))) << spatne;
    // The zero account is accepted although it is no receivable account; it is the value an
    // invoice holds while no account is set, as 102 shows below.
    EXPECT_TRUE(fv::JeUcetZauctovaniFV(QStringLiteral("000000")));
    program->odpovedi().clear();
    spust("mnuF8A5", {napis(QStringLiteral("Nastavení účtu označených (2) faktur"), QStringLiteral("311000"))});
    // 102 was not marked and keeps its zero account.
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA, UCETUC from H023 order by FAKTURA"),
              (QStringList{"101|311000", "102|000000", "103|311000"}));
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where TEXT = 'Oprava účtu zaúčtování faktury -> 311000'"), 2);
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Účet zaúčtování označených (2) faktur byl nastaven na 311000 !")))
        << zpravy().join('\n').toStdString();
}

TEST_F(AkceFVTest, ThePostingStateOfTheFirstMarkedInvoiceTurnsForAllMarked)
{
    ASSERT_TRUE(otevriKnihu());
    kniha()->OznacKlice({QStringLiteral("102"), QStringLiteral("103")});
    ASSERT_TRUE(naFakturu(101));   // not marked: the first marked one decides
    // 102 is A, so the new state is N for both marked invoices. Had the current invoice 101
    // decided, its N would have turned into A.
    spust("mnuF8A1");
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA, ZAUCT from H023 order by FAKTURA"),
              (QStringList{"101|N", "102|N", "103|N"}));
    // 103 was N already and still gets its history row, hence two rows.
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where TEXT = 'Oprava stavu zaúčtování faktury -> N'"), 2);
}

TEST_F(AkceFVTest, ADeleteIsRefusedWhileAnInvoiceHasPaymentsAndTakesItsLinesAndHistoryOtherwise)
{
    testsupport::vloz(data(), "H073", {{"FAKTURA", 102}, {"ZDROJ", "BV"}, {"DOKLAD", 10001}, {"RADEK", 1},
                                       {"DATUM", programtime::today()}, {"KC", 100}, {"CM", 100}});
    ASSERT_TRUE(otevriKnihu());
    kniha()->OznacKlice({QStringLiteral("101"), QStringLiteral("102")});
    spust("mnuF8A6");
    EXPECT_TRUE(zpravy().contains(fv::TextVymazuSUhradou(102))) << zpravy().join('\n').toStdString();
    // One paid invoice stops the whole batch: 101 has no payment, yet it stays as well.
    EXPECT_EQ(pocet(data(), "select count(*) from H023"), 3);
    EXPECT_EQ(pocet(data(), "select count(*) from H024"), 3);
    program->odpovedi().clear();
    kniha()->OznacKlice({QStringLiteral("101"), QStringLiteral("103")});
    spust("mnuF8A6");
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Výmaz označených (2) faktur byl proveden !"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA from H023"), QStringList{"102"});
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select distinct FAKTURA from H024"), QStringList{"102"});
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select distinct FAKTURA from H074"), QStringList{"102"});
    EXPECT_EQ(pocet(data(), "select count(*) from H073"), 1);
}

TEST_F(AkceFVTest, TheMarkedInvoicesOfAnArchiveYearGoIntoTheNextYearOnce)
{
    testsupport::TempDatabase dalsi("DATA.FDB", "dalsi.fdb");
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    // Disconnects the shared next-year connection even when an ASSERT ends the test early. Being
    // declared after the temporary database, it is destroyed before it, so the connection is
    // closed before the file's owner goes away.
    struct Odpoj {
        db::Database& d;
        ~Odpoj() { d.disconnect(); }
    } odpoj{d2};
    const int aktualni = hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1", {TH002.CisloFirmy})
                             .trimmed().toInt();
    ASSERT_GT(aktualni, 0);
    // The program is placed in the year before the firm's current one, which makes the open book
    // an archive and the current year its next year.
    TU001.Rok = int16_t(aktualni - 1);
    TH002.Archiv = QString::number(aktualni - 1);
    // These two are given no lines, so the check of H024 expects only those of 101 and 103.
    for (qint64 c : {104, 105}) vlozFakturu({c, {{"FAKTCELK", 500}, {"KCCELC", 500}}});
    testsupport::vloz(data(), "H073", {{"FAKTURA", 101}, {"ZDROJ", "BV"}, {"DOKLAD", 10001}, {"RADEK", 1},
                                       {"DATUM", programtime::today()}, {"KC", 100}, {"CM", 100}});
    // two of the five are there already
    for (qint64 c : {102, 104})
        testsupport::vloz(d2, "H023", {{"FAKTURA", c}, {"KNIHA", 1}, {"NAZEV", "JINA"}, {"KCCELC", 1}});
    ASSERT_TRUE(otevriKnihu());
    kniha()->OznacKlice({"101", "102", "103", "104", "105"});
    spust("mnuF8A52");
    // Five are marked and 102 and 104 exist in the target, which leaves three to move.
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Označené faktury (3) byly převedeny do dalšího roku !")))
        << zpravy().join('\n').toStdString();
    // The name JINA on 102 and 104 shows that the existing invoices were not overwritten.
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, NAZEV from H023 order by FAKTURA"),
              (QStringList{"101|ALFA", "102|JINA", "103|ALFA", "104|JINA", "105|ALFA"}));
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, POPIS from H024 order by FAKTURA"),
              (QStringList{"101|Práce", "103|Práce"}));
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, KC from H073"), QStringList{"101|100"});
    EXPECT_EQ(pocet(d2, "select count(*) from H074 where FAKTURA in (101, 103)"), 2);
}

TEST_F(AkceFVTest, SixteenHundredInvoicesOfADifferingControlStatementPeriodAreMarkedAndAllCorrected)
{
    {
        db::Transaction t(data());
        db::Query q(t, QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, MENA, KURZ, KCCELC, OBDOBIDPH, OBDOBIKH)"
                                      " values (:F, 1, 'ALFA', :D, :D, 'CZK', 1, 100, 202611, :KH)"));
        // Invoices 700001 to 701600 get control statement period 202612 against VAT period 202611;
        // 701601 has 202611 in both and must not be marked.
        for (int i = 1; i <= 1601; ++i) {
            q.ParamByName(QStringLiteral("F")).setInteger(700000 + i);
            q.ParamByName(QStringLiteral("D")).setDate(QDate(2026, 11, 5));
            q.ParamByName(QStringLiteral("KH")).setInteger(i == 1601 ? 202611 : 202612);   // the last one agrees
            q.ExecQuery();
        }
        t.commit();
    }
    ASSERT_TRUE(otevriKnihu());
    spust("mnuF8_RozdilObdobiKH", {napis(QStringLiteral("Výběr faktur s rozdílným obdobím KH"), QStringLiteral("202611"))});
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Byly označeny faktury (1600) s rozdílným obdobím KH !"))) << zpravy().join('\n').toStdString();
    // Older Firebird versions accept at most 1500 values in one IN list, so 1600 marked keys also
    // show that the correction copes with more than a single list would hold.
    ASSERT_EQ(kniha()->f5key.size(), 1600);
    spust("mnuF8_OpravaObdobiKH");
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Bylo opraveno období KH označených faktur !"))) << zpravy().join('\n').toStdString();
    // The 1600 corrected invoices and the one that agreed from the start make 1601.
    EXPECT_EQ(pocet(data(), "select count(*) from H023 where OBDOBIDPH = 202611 and OBDOBIKH = 202611"), 1601);
    // a period that is none is refused
    program->odpovedi().clear();
    spust("mnuF8_RozdilObdobiKH", {napis(QStringLiteral("Výběr faktur s rozdílným obdobím KH"), QStringLiteral("20261x"))});
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Chybně zadané období DPH !"))) << zpravy().join('\n').toStdString();
}

TEST_F(AkceFVTest, InvoicesExportedForAnotherInstallationAreImportedOnceWithTheirLinesAndAFreshState)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("faktury.xml"));
    // 101 is made posted, with an account and a payment, so that the import has something to
    // reset; the check after it expects N, 000000 and 0.
    testsupport::proved(data(), QStringLiteral("update H023 set ZAUCT = 'A', UCETUC = '311000', KCZAPL = 1210 where FAKTURA = 101"));
    ASSERT_TRUE(otevriKnihu());
    kniha()->OznacKlice({QStringLiteral("101"), QStringLiteral("102")});
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_ExportQX1");
    // The chosen name faktury.xml is not used as it stands: the export writes a pair, with _1 for
    // the heads and _2 for the lines.
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("faktury_1.xml")))) << zpravy().join('\n').toStdString();
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("faktury_2.xml"))));
    // the other installation: a book without the two invoices
    for (const char* sql : {"delete from H024 where FAKTURA in (101, 102)", "delete from H074 where FAKTURA in (101, 102)",
                            "delete from H023 where FAKTURA in (101, 102)"})
        testsupport::proved(data(), QLatin1String(sql));
    // a truncated head file writes nothing
    {
        QFile f(dir.filePath(QStringLiteral("faktury_1.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray cely = f.readAll();
        f.close();
        QFile kratky(dir.filePath(QStringLiteral("kratky_1.xml")));
        ASSERT_TRUE(kratky.open(QIODevice::WriteOnly));
        kratky.write(cely.left(cely.size() / 2));
        kratky.close();
        // The lines file is copied whole beside the shortened one, so the failure can come only
        // from the head file and not from a missing partner.
        QFile::copy(dir.filePath(QStringLiteral("faktury_2.xml")), dir.filePath(QStringLiteral("kratky_2.xml")));
    }
    program->odpovedi().clear();
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("kratky_1.xml")));
    spust("mnuF8_ImportQX1");
    EXPECT_TRUE(zpravy().join('\n').contains(QStringLiteral("Import dat vystavených faktur nebyl proveden"))) << zpravy().join('\n').toStdString();
    // Only 103 is left from the fixture; no part of the truncated file was written.
    EXPECT_EQ(pocet(data(), "select count(*) from H023"), 1);
    // the whole pair: both invoices with their lines, posted and paid afresh
    program->odpovedi().clear();
    // Only the _1 file is chosen; the lines checked below show that its _2 partner is read with
    // it.
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("faktury_1.xml")));
    spust("mnuF8_ImportQX1");
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Byl proveden import dat vystavených faktur (2) !"))) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(zpravy().join('\n').contains(QStringLiteral("nových faktur 2, v knize již jsou 0"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA, NAZEV, KCCELC, ZAUCT, UCETUC, KCZAPL from H023 where FAKTURA in (101, 102) order by FAKTURA"),
              (QStringList{"101|ALFA|1210|N|000000|0", "102|ALFA|1210|N|000000|0"}));
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select FAKTURA, RADEK, POPIS, KCBD from H024 where FAKTURA in (101, 102) order by FAKTURA"),
              (QStringList{"101|1|Práce|1000", "102|1|Práce|1000"}));
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where TEXT = 'Zápis faktury - import ze souboru'"), 2);
    // again: nothing new
    program->odpovedi().clear();
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("faktury_1.xml")));
    spust("mnuF8_ImportQX1");
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Při importu dat nebyla do knihy faktur zapsána žádná faktura !")))
        << zpravy().join('\n').toStdString();
    // 103 and the two imported invoices; the repeated import added no duplicates.
    EXPECT_EQ(pocet(data(), "select count(*) from H023"), 3);
}

TEST_F(AkceFVTest, TheMarkedInvoicesAreArchivedEachIntoItsOwnPdf)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir dir;
    ASSERT_TRUE(otevriKnihu());
    // With nothing marked the action refuses and does not fall back to the current invoice.
    spust("mnuF8_PDF");
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Nejsou označeny žádné faktury pro archivaci !"))) << zpravy().join('\n').toStdString();
    program->odpovedi().clear();
    kniha()->OznacKlice({QStringLiteral("101"), QStringLiteral("103")});
    // The xxx in the chosen name gives way to the invoice number, so 101 is saved as
    // Faktura_101.pdf.
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("Faktura_xxx.pdf")));
    spust("mnuF8_PDF");
    EXPECT_TRUE(zpravy().join('\n').contains(QStringLiteral("Označené faktury (2) byly uloženy do složky:"))) << zpravy().join('\n').toStdString();
    for (const char* c : {"101", "103"}) {
        const QString pdf = dir.filePath(QStringLiteral("Faktura_") + QLatin1String(c) + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(pdf)) << c << " " << zpravy().join('\n').toStdString();
        // Looking for the number in the text ties each file's content to its name, which the
        // existence check alone would not do.
        EXPECT_TRUE(testsupport::textPdf(pdf).contains(QLatin1String(c))) << c;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Faktura_102.pdf"))));
}

} // namespace uzivatelakcefv
