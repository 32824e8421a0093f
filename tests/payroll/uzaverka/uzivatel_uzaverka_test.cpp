// "Mzdy → Uzávěrka" as a user works it on a fresh installation: two employees
// written through "Mzdy → Personalistika", both wages of January computed in
// "Výpočet mezd" (F2, Ctrl+Enter), then the monthly closing from the closing
// window: the archive of the month, the next period everywhere and the wage
// window moved on. And the year closed month by month, then carried into the
// next year's database, which a failing table leaves untouched.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include "books/seznamknihy.h"
#include "payroll/formm01.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formm61.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "shell/formh01.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace {

QString tu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyU(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

void dvaPracovnici(UzivatelskyProgram& program)
{
    pracovnicitest::Pracovnik p1;
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    pracovnicitest::Pracovnik p2 = p1;
    p2.prijmeni = tu("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    ASSERT_EQ(radkyU("select CPRACOV, PRIJMENI from M020 order by 1"), (QStringList{tu("1|Nováková"), tu("2|Dvořák")}));
}

// The two employees' wages computed in "Mzdy → Výpočet mezd", the book left open.
void dveSpocteneMzdy(UzivatelskyProgram& program, TFormM12*& m12)
{
    ASSERT_NO_FATAL_FAILURE(dvaPracovnici(program));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, m12));
}

// "Mzdy → Uzávěrka": the window handed to `krok`, which must close it.
void uzaverka(UzivatelskyProgram& program, const std::function<void(TFormM61*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([krok](QWidget* w) {
        auto* f = qobject_cast<TFormM61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), tu("Uzávěrka")}));
}

} // namespace

TEST(UzivatelUzaverkaMezd, TheMonthlyClosingArchivesTheMonthAndMovesThePeriod)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(dvaPracovnici(program));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), tu("Výpočet mezd")}));
    TFormM12* m12 = program.okno<TFormM12>();
    ASSERT_TRUE(m12);
    ASSERT_EQ(m12->pFIBDataSet1->RecordCount(), 2);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, m12, 0));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, m12, 1));
    ASSERT_EQ(radkyU("select CPRACOV, OBDOBI from M030 order by 1"), (QStringList{"1|202601", "2|202601"}));
    program.odpovedi().clear();

    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        EXPECT_EQ(f->windowTitle(), tu("Uzávěrka mezd"));
        EXPECT_EQ(f->Label2->text(), QStringLiteral("1 - 2026"));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
        const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
        EXPECT_EQ(f->Edit2->text(), dnes);
        pracovnicitest::napis(f->Edit2, QStringLiteral("31.01.2026"));
        EXPECT_EQ(f->Panel1->text(), tu("Datum zaúčtování: 31.01.2026"));
        pracovnicitest::napis(f->Edit2, QStringLiteral("31.13.2026"));
        EXPECT_EQ(f->Panel1->text(), tu("Datum zaúčtování: ") + dnes);
        // the month's posting: computed, shown, written into the journal
        pracovnicitest::napis(f->Edit2, QStringLiteral("31.01.2026"));
        ASSERT_TRUE(f->btnMUcVypocet->isEnabled());
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
        EXPECT_FALSE(f->btnMUcTisk->isEnabled());
        UzivatelskyProgram::klikni(f->btnMUcVypocet);
        EXPECT_GT(f->DBGrid1->rowCount(), 0);
        EXPECT_TRUE(f->btnMUcTisk->isEnabled());
        EXPECT_FALSE(f->Memo1->toPlainText().contains(tu("není v účtové osnově"))) << f->Memo1->toPlainText().toStdString();
        ASSERT_TRUE(f->btnMUcZapis->isEnabled()) << f->Memo1->toPlainText().toStdString();
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUcZapis);
        EXPECT_EQ(program.odpovedi().texts(), (QStringList{tu("Opravdu chcete zapsat zaúčtování do účetního deníku ?"),
                                                           tu("Zaúčtování mezd bylo zapsáno do účetnictví.")}));
        program.odpovedi().clear();
        // the year is open: nothing to carry into the next one
        EXPECT_FALSE(f->btnRPrevPS->isEnabled());
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUzav);
        EXPECT_TRUE(f->Memo1->toPlainText().contains(tu("Archivace tabulky pracovníků - 202601")));
        EXPECT_EQ(f->Panel2->text(), QString(40, QLatin1Char('-')));
        EXPECT_FALSE(f->isVisible());   // a closing within the year closes the window
    }));
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{tu("Opravdu chcete provést měsíční uzávěrku ?"),
                                                       tu("Byla provedena měsíční uzávěrka mezd !\rNásleduje zpracování období 2 - 2026")}));
    EXPECT_EQ(radkyU("select ROK, MES, UZAV12, PRUMB from M001"), QStringList{"2026|2|0|1"});
    // the journal holds the month's payroll document and its history row
    EXPECT_EQ(radkyU("select distinct ZDROJ, DOKLAD, cast(KURZ as integer), char_length(GUID) from H052 where ZDROJ = 'MZ'"),
              QStringList{"MZ|202601|1|36"});
    // the closing posted the month once more: the rows replaced, the history says so
    EXPECT_EQ(radkyU("select ZDROJ, DOKLAD, TEXT from H079 order by ID"),
              (QStringList{tu("MZ|202601|Zápis zaúčtování mezd za 202601"), tu("MZ|202601|Oprava zaúčtování mezd za 202601")}));
    EXPECT_EQ(radkyU("select distinct ROKP, MESP from M002"), QStringList{"2026|2"});
    EXPECT_EQ(radkyU("select OBDOBIA, CPRACOV, PRIJMENI from MA20 order by 2"),
              (QStringList{tu("202601|1|Nováková"), tu("202601|2|Dvořák")}));
    EXPECT_EQ(TM001.Mes, 2);
    EXPECT_EQ(TM001.ObdobiMzdy, 202602);
    // the wage window turned its archive view to the closed month
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(m12->EditMesA->text(), QStringLiteral("1"));
    EXPECT_EQ(m12->EditRokA->text(), QStringLiteral("2026"));
}

// "Mzdy → Výpočet mezd", F6, "Zaúčtování mezd": the month's posting is
// computed and its recap, then its document, previewed; nothing is written.
TEST(UzivatelUzaverkaMezd, TheWageBookPreviewsTheMonthsPosting)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(dveSpocteneMzdy(program, m12));
    program.odpovedi().clear();
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYUC1")));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("rekapitulace")));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("doklad")));
        UzivatelskyProgram::klikni(m12->btnF6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString rekapitulace = testsupport::textPdf(vystup.path() + QStringLiteral("/rekapitulace.pdf"));
    const QString doklad = testsupport::textPdf(vystup.path() + QStringLiteral("/doklad.pdf"));
    for (const QString& t : {rekapitulace, doklad}) {
        EXPECT_TRUE(t.contains(tu("Zaúčtování mezd"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("336100"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("524200"))) << t.toStdString();
    }
    EXPECT_EQ(radkyU("select count(*) from H052 where ZDROJ = 'MZ'"), QStringList{"0"});
}

// An account missing from the chart ("000000" for the health insurance): the
// posting lists the line, the write is not offered, and the closing still
// closes the month without writing the posting.
TEST(UzivatelUzaverkaMezd, AnAccountMissingFromTheChartKeepsThePostingOutButTheMonthCloses)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(dveSpocteneMzdy(program, m12));
    testsupport::proved(DataModule1->pFIBDBData, "update M001 set UCET1 = '000000'");
    FormM01->NactiM001(true);
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        UzivatelskyProgram::klikni(f->btnMUcVypocet);
        EXPECT_TRUE(f->Memo1->toPlainText().contains(tu("Účet 000000 není v účtové osnově"))) << f->Memo1->toPlainText().toStdString();
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUzav);
        EXPECT_TRUE(f->Memo1->toPlainText().contains(tu("Zaúčtování mezd nebylo zapsáno do účetnictví.")))
            << f->Memo1->toPlainText().toStdString();
    }));
    EXPECT_EQ(radkyU("select ROK, MES from M001"), QStringList{"2026|2"});
    EXPECT_EQ(radkyU("select count(*) from H052 where ZDROJ = 'MZ'"), QStringList{"0"});
    EXPECT_EQ(radkyU("select count(*) from MA20 where OBDOBIA = 202601"), QStringList{"2"});
}

// A firm keeping single-entry books posts nothing: the posting is not
// offered, and the closing still archives the month and moves the period.
TEST(UzivatelUzaverkaMezd, ASingleEntryFirmClosesWithoutPosting)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(dvaPracovnici(program));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), tu("Výpočet mezd")}));
    TFormM12* m12 = program.okno<TFormM12>();
    ASSERT_TRUE(m12);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, m12, 0));
    program.odpovedi().clear();
    const bool ju = TH002.JU;
    TH002.JU = true;   // as the login sets it for a single-entry firm
    const auto zpet = qScopeGuard([ju] { TH002.JU = ju; });
    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        EXPECT_FALSE(f->btnMUcVypocet->isEnabled());
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUzav);
        EXPECT_FALSE(f->Memo1->toPlainText().contains(tu("Zaúčtování mezd"))) << f->Memo1->toPlainText().toStdString();
    }));
    EXPECT_EQ(radkyU("select ROK, MES from M001"), QStringList{"2026|2"});
    EXPECT_EQ(radkyU("select count(*) from MA20 where OBDOBIA = 202601"), QStringList{"2"});
    EXPECT_EQ(radkyU("select count(*) from H052 where ZDROJ = 'MZ'"), QStringList{"0"});
}

// A closing the database refuses halfway: the message names the month, the
// period stays in the tables and in memory, the window stays open.
TEST(UzivatelUzaverkaMezd, AFailedClosingKeepsThePeriod)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(dvaPracovnici(program));
    testsupport::proved(DataModule1->pFIBDBData, "create exception E_TEST_M002 'odmitnuto'");
    testsupport::proved(DataModule1->pFIBDBData, "create trigger T_TEST_M002 for M002 before update as begin exception E_TEST_M002; end");
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUzav);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Label2->text(), QStringLiteral("1 - 2026"));
        UzivatelskyProgram::klikni(f->btnKonec);
    }));
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{tu("Opravdu chcete provést měsíční uzávěrku ?"),
                                                       tu("Chyba při výpočtu zaúčtování mezd za 202601")}));
    EXPECT_EQ(radkyU("select ROK, MES, UZAV12 from M001"), QStringList{"2026|1|0"});
    EXPECT_EQ(radkyU("select count(*) from MA20"), QStringList{"0"});
    EXPECT_EQ(TM001.ObdobiMzdy, 202601);
}

// The twelve months closed from the window, the last one turning it to
// "Roční uzávěrka", then "Převod do násl. roku" into the next year's
// database. A next year that refuses a table after the first ones keeps
// nothing, a next year whose database is not connected is not written, and
// the closed year stays closed in the tables and in memory.
TEST(UzivatelUzaverkaMezd, TheClosedYearIsCarriedIntoTheNextYear)
{
    enum class Dalsi { Odmitne, Chybi, Prijme };
    for (const Dalsi pripad : {Dalsi::Odmitne, Dalsi::Chybi, Dalsi::Prijme}) {
        SCOPED_TRACE(int(pripad));
        UzivatelskyProgram program;
        program.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(dvaPracovnici(program));
        // the firm has opened the next year, whose database is connected at the firm's start
        testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
        auto novy = dalsi.connect();
        testsupport::vloz(*novy, "M001", {{"ROK", 2026}, {"MES", 12}, {"UZAV12", 1}, {"PRUMB", 1}});
        testsupport::vloz(*novy, "M002", {{"CU", TH002.LanCisloPC}, {"ROKP", 2026}, {"MESP", 12}});
        if (pripad != Dalsi::Chybi)
            DataModule1->DBDalsiRok.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
        const auto odpojit = qScopeGuard([] {
            if (DataModule1->DBDalsiRok.connected()) DataModule1->DBDalsiRok.disconnect();
        });
        testsupport::proved(DataModule1->pFIBDBSys,
                            QStringLiteral("update H003 set ROK = '2027' where CISLOFIRMY = %1").arg(TH002.CisloFirmy));
        if (pripad == Dalsi::Odmitne) {
            testsupport::proved(*novy, "create exception E_TEST_MA20 'odmitnuto'");
            testsupport::proved(*novy, "create trigger T_TEST_MA20 for MA20 before insert as begin exception E_TEST_MA20; end");
        }
        for (int m = 1; m <= 11; ++m) {
            ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
                program.odpovedi().answer(ui::Yes);
                UzivatelskyProgram::klikni(f->btnMUzav);
            }));
        }
        ASSERT_EQ(TM001.ObdobiMzdy, 202612);
        program.odpovedi().clear();
        QString memo;
        ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
            program.odpovedi().answer(ui::Yes);
            UzivatelskyProgram::klikni(f->btnMUzav);
            ASSERT_TRUE(f->isVisible());
            EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet2);
            ASSERT_TRUE(f->btnRPrevPS->isEnabled());
            program.odpovedi().answer(ui::Yes);
            UzivatelskyProgram::klikni(f->btnRPrevPS);
            memo = f->Memo2->toPlainText();
            UzivatelskyProgram::klikni(f->btnKonec);
        }));
        const QStringList zpravy = program.odpovedi().texts();
        ASSERT_EQ(zpravy.size(), 4) << zpravy.join(" / ").toStdString();
        EXPECT_EQ(zpravy[1], tu("Byla provedena měsíční uzávěrka mezd !\rNásleduje zpracování roku 2027\r"
                                "Proveďte převod dat mezd do následujícího roku !"));
        EXPECT_EQ(zpravy[2], tu("Opravdu chcete provést převod\rdat mezd do dalšího roku ?"));
        EXPECT_EQ(radkyU("select ROK, MES, UZAV12 from M001"), QStringList{"2026|12|1"});
        EXPECT_EQ(TM001.Uzav12, 1);
        EXPECT_EQ(TM001.ObdobiMzdy, 202612);
        EXPECT_EQ(radkyU("select count(distinct OBDOBIA), count(*) from MA20"), QStringList{"12|24"});
        const QStringList novyRok = testsupport::orezaneRadky(*novy, "select ROK, MES, UZAV12, PRUMB from M001") +
                                    testsupport::orezaneRadky(*novy, "select CPRACOV, PRIJMENI from M020 order by 1") +
                                    testsupport::orezaneRadky(*novy, "select count(*) from MA20");
        switch (pripad) {
        case Dalsi::Odmitne:
            EXPECT_EQ(zpravy[3], tu("Během převodu dat mezd do dalšího roku došlo k chybě !"));
            EXPECT_EQ(novyRok, (QStringList{"2026|12|1|1", "0"}));
            break;
        case Dalsi::Chybi:
            EXPECT_EQ(zpravy[3], tu("Databáze roku 2027 není k dispozici !\rPřevod dat mezd nebyl proveden."));
            EXPECT_EQ(novyRok, (QStringList{"2026|12|1|1", "0"}));
            break;
        case Dalsi::Prijme:
            EXPECT_EQ(zpravy[3], tu("Převod dat mezd do dalšího roku byl proveden !"));
            EXPECT_EQ(novyRok, (QStringList{"2027|1|0|0", tu("1|Nováková"), tu("2|Dvořák"), "24"}));
            EXPECT_TRUE(memo.contains(tu("Zapisuji data tabulky MC03"))) << memo.toStdString();
            break;
        }
    }
}

// The month typed beside "Období zpracování:" is the month posted: after
// January is closed, "1" posts January again (its wages, its document
// replaced in the journal), not the new payroll month; a month outside the
// year is refused with nothing computed.
TEST(UzivatelUzaverkaMezd, ThePostingTakesTheMonthTyped)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(dveSpocteneMzdy(program, m12));
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUzav);
    }));
    ASSERT_EQ(TM001.ObdobiMzdy, 202602);
    const QStringList leden = radkyU("select UCETM, UCETD, cast(KC as integer) from H052 where ZDROJ = 'MZ' and DOKLAD = 202601"
                                     " order by UCETM, UCETD, KC");
    ASSERT_FALSE(leden.isEmpty());
    program.odpovedi().clear();

    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        EXPECT_EQ(f->Label2->text(), QStringLiteral("2 - 2026"));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("2"));
        // a month that is none: refused, nothing computed
        pracovnicitest::napis(f->Edit1, QStringLiteral("13"));
        UzivatelskyProgram::klikni(f->btnMUcVypocet);
        EXPECT_EQ(program.odpovedi().texts(), QStringList{tu("Chybně zadané období zpracování: měsíc musí být 1 až 12 !")});
        EXPECT_EQ(f->DBGrid1->rowCount(), 0);
        EXPECT_FALSE(f->btnMUcZapis->isEnabled());
        program.odpovedi().clear();
        // January typed: January's wages posted
        pracovnicitest::napis(f->Edit1, QStringLiteral("1"));
        pracovnicitest::napis(f->Edit2, QStringLiteral("31.01.2026"));
        UzivatelskyProgram::klikni(f->btnMUcVypocet);
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
        EXPECT_GT(f->DBGrid1->rowCount(), 0);
        EXPECT_TRUE(f->Memo1->toPlainText().contains(tu("Zaúčtování mezd za 202601"))) << f->Memo1->toPlainText().toStdString();
        ASSERT_TRUE(f->btnMUcZapis->isEnabled()) << f->Memo1->toPlainText().toStdString();
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUcZapis);
        EXPECT_EQ(program.odpovedi().texts(), (QStringList{tu("Opravdu chcete zapsat zaúčtování do účetního deníku ?"),
                                                           tu("Zaúčtování mezd bylo zapsáno do účetnictví.")}));
        UzivatelskyProgram::klikni(f->btnKonec);
    }));
    // January's document written again as it was; February posts nothing
    EXPECT_EQ(radkyU("select UCETM, UCETD, cast(KC as integer) from H052 where ZDROJ = 'MZ' and DOKLAD = 202601"
                     " order by UCETM, UCETD, KC"),
              leden);
    EXPECT_EQ(radkyU("select count(*) from H052 where ZDROJ = 'MZ' and DOKLAD <> 202601"), QStringList{"0"});
    EXPECT_EQ(radkyU("select ZDROJ, DOKLAD, TEXT from H079 order by ID"),
              (QStringList{tu("MZ|202601|Zápis zaúčtování mezd za 202601"), tu("MZ|202601|Oprava zaúčtování mezd za 202601")}));
    EXPECT_EQ(TM001.ObdobiMzdy, 202602);
}

// "Mzdy → Uzávěrka" from the keyboard alone: Alt+M opens the payroll menu,
// U opens the closing. Every item of the menu has a letter of its own.
TEST(UzivatelUzaverkaMezd, TheClosingIsReachedFromTheKeyboard)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    QMenu* mzdy = nullptr;
    for (QAction* a : program.h01().menuBar()->actions())
        if (a->text().remove(QLatin1Char('&')) == QLatin1String("Mzdy")) mzdy = a->menu();
    ASSERT_TRUE(mzdy);
    QStringList pismena, bez;
    for (QAction* a : mzdy->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const int i = a->text().indexOf(QLatin1Char('&'));
        if (i < 0 || i + 1 >= a->text().size()) bez << a->text();
        else pismena << a->text().mid(i + 1, 1).toLower();
    }
    EXPECT_TRUE(bez.isEmpty()) << bez.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(QSet<QString>(pismena.begin(), pismena.end()).size(), pismena.size()) << pismena.join(QLatin1Char(' ')).toStdString();

    bool otevreno = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormM61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        otevreno = true;
        UzivatelskyProgram::klikni(f->btnKonec);
    });
    program.h01().activateWindow();
    UzivatelskyProgram::zpracujUdalosti();
    // the main window alone, no book open: its keys go to the window itself
    QWidget* cil = UzivatelskyProgram::fokus() ? UzivatelskyProgram::fokus() : &program.h01();
    QTest::keyClick(cil, Qt::Key_M, Qt::AltModifier);
    UzivatelskyProgram::zpracujUdalosti();
    QWidget* nabidka = QApplication::activePopupWidget();
    ASSERT_EQ(nabidka, mzdy);
    QTest::keyClick(nabidka, Qt::Key_U);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(otevreno);
}

// A cost centre's analytic that keeps its own wage account: the wages of the
// employee charged to it are posted to that account, the other employee's
// to the firm's; the posting period is the payroll year's month typed.
TEST(UzivatelUzaverkaMezd, TheWagesOfACentreWithItsOwnWageAccountArePostedToIt)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    db::Database& d = DataModule1->pFIBDBData;
    testsupport::proved(d, "insert into HC01 (UCET, NAZEVUCTU, TYP, DAN) values ('521300', 'Mzdové náklady - výroba', '1', 'A')");
    testsupport::proved(d, "insert into HC51 (STRED, NAZEV) values ('02', 'Výroba')");
    testsupport::proved(d, "insert into HC52 (STRED, ANAL, NAZEV, UCETMZDY) values ('02', '0001', 'Dílna', '521300')");
    ObnovCis(QStringLiteral("HC51"));
    ObnovCis(QStringLiteral("HC52"));
    pracovnicitest::Pracovnik p1;
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    p1.dalsi = {{"STRED", QStringLiteral("02")}, {"ANAL", QStringLiteral("0001")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    pracovnicitest::Pracovnik p2;
    p2.mzda = p1.mzda;
    p2.prijmeni = tu("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    ASSERT_EQ(radkyU("select CPRACOV, STRED, ANAL from M020 order by 1"), (QStringList{"1|02|0001", "2||"}));
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, m12));
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(uzaverka(program, [&](TFormM61* f) {
        UzivatelskyProgram::klikni(f->btnMUcVypocet);
        ASSERT_TRUE(f->btnMUcZapis->isEnabled()) << f->Memo1->toPlainText().toStdString();
        program.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(f->btnMUcZapis);
        UzivatelskyProgram::klikni(f->btnKonec);
    }));
    EXPECT_EQ(radkyU("select UCETM, STREDM, ANALM, KC from H052 where ZDROJ = 'MZ' and DP = '11' order by UCETM"),
              (QStringList{"521000|||30000", "521300|02|0001|30000"}));
    EXPECT_EQ(radkyU("select distinct OBDOBI from H052 where ZDROJ = 'MZ'"), QStringList{"202601"});
}
