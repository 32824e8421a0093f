// The book's print hook: the right, the reports of the table in the print
// dialog, the descendant's data preparation and the run through the report
// runner (a recording one here); and the background colour of the settings.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include "kniha.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts002.h"
#include "shared/context/zpravy.h"
#include "support/modalni.h"

namespace {

// The sample book with a print preparation that records its calls.
class TFormKT01Tisk : public TFormKT01 {
public:
    using TFormKT01::TFormKT01;
    struct Volani { int zpus; QString nazev; };
    std::vector<Volani> pripravy;
    // Zero-based index into the dialog's list: 0 stands for TKT01A and 1 for TKT01B.
    int predvolena = 0;
    bool ukoncit = false;
    void NastavCisloSest(int& c) override { c = predvolena; }
    // Called after the dialog has closed, so rname is the report chosen there. Setting konec to
    // true lets the call be recorded but keeps the runner from being reached.
    void PripravDataTisk(int zpus, const QString& rname, bool& konec) override
    {
        pripravy.push_back({zpus, rname});
        // Differs from the address typed in the dialog on purpose: the F6 test expects the typed
        // one in the job, so this late write must not replace it.
        TS002.MailAdr = "odberatel@example.cz";
        konec = ukoncit;
    }
};

struct ZaznamSpousteni : SpoustecSestav {
    // The job is held by value, because the runner gets only a reference and the tests read the
    // fields after the print call has returned.
    struct Beh { int zpus; TiskovaUloha uloha; };
    std::vector<Beh> behy;
    void TiskSestavy(TiskovaUloha& u, int zpus) override { behy.push_back({zpus, u}); }
};

struct TiskKnihy : KnihaTest {
    ZaznamSpousteni spoustec;
    // The three reports go in out of order, with PORADI 2, 0 and 1. The book is expected to list
    // TKT01A, then TKT01B, and to leave out the one with PORADI 0.
    void SetUp() override
    {
        KnihaTest::SetUp();
        proved(inst.dm().pFIBDBSys, "delete from HCF6 where TABULKA = 'KT01'");
        proved(inst.dm().pFIBDBSys, "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 2, 'TKT01B', 'Přehled')");
        proved(inst.dm().pFIBDBSys, "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 0, 'TKT01X', 'Vypnutá')");
        proved(inst.dm().pFIBDBSys, "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 1, 'TKT01A', 'Seznam')");
        // The number of copies the dialog offers once TKT01B is selected.
        proved(inst.dm().pFIBDBSys, "insert into HS07 (NAZEVSESTAVY, POCET) values ('TKT01B', 2)");
        NastavSpoustecSestav(&spoustec);
        TH002.Nazev = "Firma s.r.o.";
        TH002.Kod = 0;
    }
    void TearDown() override
    {
        // Withdrawn here because the registered pointer leads to a member of this fixture, which
        // is destroyed right after TearDown.
        NastavSpoustecSestav(nullptr);
        ZrusFormTD1();
        // TS002 is global; without the reset, an address written by one test would still be there
        // in the next.
        TS002 = TS002Rec{};
        KnihaTest::TearDown();
    }
    // The report list is already filled when this returns, so a test that changes HCF6 or the
    // user's rights does so before calling it.
    TFormKT01Tisk* otevriTisk()
    {
        auto* k = VytvorKnihu<TFormKT01Tisk>(nullptr);
        ZapisOtevreneOkno<TFormKT01>(k);
        return k;
    }
};

} // namespace

TEST_F(TiskKnihy, F6ListsTheBooksReportsAndRunsTheChosenOneInTheChosenMode)
{
    TFormKT01Tisk* k = otevriTisk();
    ASSERT_EQ(k->f6pocet, 2);
    EXPECT_EQ(k->f6param[0].NAZEV.str(), "TKT01A");
    EXPECT_EQ(k->f6param[1].NAZEV.str(), "TKT01B");
    // A leftover address from earlier, which must be gone by the time the dialog shows.
    TS002.MailAdr = "stará@example.cz";
    testsupport::ModalniSkript s;
    // The step is queued before the key is pressed, since F6 returns only after the dialog has
    // closed.
    s.pak([](QWidget* w) {
        auto* d = static_cast<TFormTD1*>(w);
        EXPECT_EQ(d->windowTitle(), "Testovací kniha - tiskové sestavy");
        ASSERT_EQ(d->ListBox1->count(), 2);
        EXPECT_EQ(d->ListBox1->item(0)->text(), "Seznam");
        EXPECT_EQ(d->ListBox1->item(1)->text(), "Přehled");
        EXPECT_EQ(d->Edit2->text(), "") << "the book clears the address first";
        d->ListBox1->setCurrentRow(1);
        EXPECT_EQ(d->SpinEditKopie->value(), 2);
        d->SpinEditOd->setValue(2);
        d->SpinEditDo->setValue(3);
        d->Edit2->setText("adresa@example.cz");
        d->btnEmail->click();
    });
    QTest::keyClick(k, Qt::Key_F6);
    ASSERT_EQ(k->pripravy.size(), 1u);
    EXPECT_EQ(k->pripravy[0].zpus, TiskEmail);
    EXPECT_EQ(k->pripravy[0].nazev, "TKT01B");
    ASSERT_EQ(spoustec.behy.size(), 1u);
    const auto& b = spoustec.behy[0];
    EXPECT_EQ(b.zpus, TiskEmail);
    EXPECT_EQ(b.uloha.nazev, "TKT01B");
    // The report's name comes first, then the firm's name that SetUp put into TH002.
    EXPECT_EQ(b.uloha.parametry, QStringList({"TKT01B", "Firma s.r.o."}));
    EXPECT_EQ(b.uloha.kopie, 2);
    EXPECT_EQ(b.uloha.odStranky, 2);
    EXPECT_EQ(b.uloha.doStranky, 3);
    EXPECT_FALSE(b.uloha.jedenZaznam);
    EXPECT_EQ(b.uloha.zdrojDat, k->pFIBDataSet1);
    EXPECT_EQ(b.uloha.mailAdresa, "adresa@example.cz");
}

TEST_F(TiskKnihy, ModesReachThePreparationAndTheRunUnlessStoppedOrNoReportIsChosen)
{
    TFormKT01Tisk* k = otevriTisk();
    struct Pripad {
        const char* co;
        int predvolena;
        int tlacitko;   // 0 preview, 1 print, 2 export, 3 template, 4 Konec
        bool ukoncit;
        int priprava;   // the mode prepared, 0 none
        int beh;        // the mode run, 0 none
    };
    // Example: "export" preselects index 1 and clicks button 2, so TKT01B is prepared and run as
    // TiskExport. When the descendant stops the print, the preparation is still recorded but no
    // run follows; Konec leaves both lists empty.
    const Pripad pripady[] = {
        {"náhled", 0, 0, false, TiskNahled, TiskNahled},
        {"export", 1, 2, false, TiskExport, TiskExport},
        {"úprava předlohy", 0, 3, false, TiskPredloha, TiskPredloha},
        {"potomek ukončí tisk", 0, 0, true, TiskNahled, 0},
        {"konec", 0, 4, false, 0, 0},
        // A preselected report beyond the list: the dialog selects the first
        // one, and that one is what prints.
        {"předvolba mimo seznam", 5, 0, false, TiskNahled, TiskNahled},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // One book and one runner serve all the cases, so the records of the previous case are
        // dropped first.
        k->pripravy.clear();
        spoustec.behy.clear();
        k->predvolena = p.predvolena;
        k->ukoncit = p.ukoncit;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = static_cast<TFormTD1*>(w);
            // The order must match the numbers of tlacitko, which index this array.
            QPushButton* b[] = {d->btnPreview, d->btnPrint, d->btnExport, d->btnEdit, d->btnKonec};
            b[p.tlacitko]->click();
        });
        k->btnF6->click();
        EXPECT_EQ(k->pripravy.empty() ? 0 : k->pripravy[0].zpus, p.priprava);
        EXPECT_EQ(spoustec.behy.empty() ? 0 : spoustec.behy[0].zpus, p.beh);
        // Only a preselection of 1 gives TKT01B; 0 and the out-of-range 5 both end at the first
        // report.
        if (!k->pripravy.empty()) EXPECT_EQ(k->pripravy[0].nazev, p.predvolena == 1 ? "TKT01B" : "TKT01A");
    }
}

TEST_F(TiskKnihy, BookWithoutReportsPrintsNothing)
{
    // Removes the rows SetUp has just inserted, before the book opens and reads them.
    proved(inst.dm().pFIBDBSys, "delete from HCF6 where TABULKA = 'KT01'");
    TFormKT01Tisk* k = otevriTisk();
    EXPECT_EQ(k->f6pocet, 0);
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = static_cast<TFormTD1*>(w);
        EXPECT_EQ(d->ListBox1->count(), 0);
        // With no row to select, even a click on preview must reach neither the preparation nor
        // the runner.
        d->btnPreview->click();
    });
    k->btnF6->click();
    EXPECT_TRUE(k->pripravy.empty());
    EXPECT_TRUE(spoustec.behy.empty());
}

TEST_F(TiskKnihy, WithoutTheRightNoDialogShows)
{
    odepri("F6");
    TFormKT01Tisk* k = otevriTisk();
    testsupport::ModalniSkript s;   // no step: a dialog would fail the test
    // Collects the message texts, so the refusal can be compared word for word.
    ui::Responder r;
    QTest::keyClick(k, Qt::Key_F6);
    EXPECT_EQ(r.texts(), QStringList{"Nemáte oprávnění pro tisk !"});
    EXPECT_TRUE(k->pripravy.empty());
    EXPECT_TRUE(spoustec.behy.empty());
}

TEST_F(TiskKnihy, WithoutARunnerNothingIsPrintedAndTheLogSaysSo)
{
    // Takes back the runner SetUp registered.
    NastavSpoustecSestav(nullptr);
    TFormKT01Tisk* k = otevriTisk();
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) { static_cast<TFormTD1*>(w)->btnPreview->click(); });
    k->btnF6->click();
    // The data are still prepared: the absent runner shows only afterwards, when the job would be
    // handed over.
    ASSERT_EQ(k->pripravy.size(), 1u);
    EXPECT_TRUE(LogRadky().join("\n").contains("Tisk sestavy TKT01A (21): tiskový modul není k dispozici"));
}

TEST_F(TiskKnihy, BackgroundColourOfTheGridsComesFromTheSettings)
{
    TFormKT01Tisk* k = otevriTisk();
    // barva holds red in its lowest byte, then green, then blue: 16644843 is 0xFDFAEB, which gives
    // QColor(0xEB, 0xFA, 0xFD), and 255 is pure red.
    struct Pripad { const char* hodnota; int barva; QColor qt; };
    // The application's palette for this kind of widget, not the grid's own, so a colour set on
    // the grid does not change the expected value.
    const QColor okno = QApplication::palette(k->DBGrid1).color(QPalette::Base);
    // The case without a value has to come first, as the later ones write the parameter and
    // nothing removes it. Text that is not a number gives -1 and the ordinary window colour.
    for (const Pripad& p : {Pripad{nullptr, 16644843, QColor(0xEB, 0xFA, 0xFD)},
                            Pripad{"255", 255, QColor(255, 0, 0)},
                            Pripad{"abc", -1, okno}}) {
        SCOPED_TRACE(p.hodnota ? p.hodnota : "(žádná)");
        if (p.hodnota) ZapisParam(0, "KT01BARPOZ", p.hodnota);
        ZpravaOkna z(2025, 0);
        // sendEvent delivers at once and leaves ownership with the caller, so the message can live
        // on the stack and the colour can be checked on the next line. The open book takes up the
        // changed setting without being reopened.
        QCoreApplication::sendEvent(k, &z);
        EXPECT_EQ(k->barvaPoz, p.barva);
        EXPECT_EQ(k->DBGrid1->palette().color(QPalette::Base), p.qt);
    }
}
