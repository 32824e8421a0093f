// "Účetnictví → Uzávěrka účetního období" as a bookkeeper works it from a
// fresh first start: the monthly closing (also against another workstation),
// the income tax typed, computed, printed and posted, the year-end closing
// computed, shown, printed and posted, and the opening balances carried from
// the archive year into the next one, and the open items with them.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/formu01.h"
#include "accounting/uzaverky/formu61.h"
#include "admin/formf01.h"
#include "shared/dialogs/formtd1.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzaverky_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

int rok() { return TU001.Rok; }

// A journal row of another book, as its window writes it.
void zapis(const char* zdroj, int64_t doklad, int radek, int obdobi, const char* md, const char* dal, const char* kc)
{
    proved(u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, KC, CU)"
             " values ('%1', %2, %3, '%4', %5, '01', '%6', '%7', 'Zápis', %8, 1)")
               .arg(u(zdroj))
               .arg(doklad)
               .arg(radek)
               .arg(QDate(rok(), 6, 30).toString(u("yyyy-MM-dd")))
               .arg(obdobi)
               .arg(u(md), u(dal), u(kc)));
}

// The window opened from its menu command and handed to `krok`.
void uzaverky(UzivatelskyProgram& p, const std::function<void(TFormU61*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([krok](QWidget* w) {
        auto* f = qobject_cast<TFormU61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Uzávěrka účetního období")}));
}

QStringList mrizka(QTableWidget* g)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        QStringList b;
        for (int c = 0; c < g->columnCount(); ++c) b << (g->item(i, c) ? g->item(i, c)->text() : QString());
        r << b.join(QLatin1Char('|'));
    }
    return r;
}

QString text(TFormU61* f, const char* pole) { return f->pole(QLatin1String(pole))->text(); }

// The print dialog as the closings window opens it: its title, its reports
// (`prvni` the first, `pocet` of them), `nabidnuty` preselected; the user
// clicks `zvoleny` and then `tlacitko` (the preview, or "Konec").
testsupport::ModalniSkript::Krok dialogTisku(const QString& prvni, int pocet, int nabidnuty, int zvoleny,
                                             QPushButton* TFormTD1::* tlacitko)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Roční účetní závěrka"));
        ASSERT_EQ(d->ListBox1->count(), pocet);
        EXPECT_EQ(d->ListBox1->item(0)->text(), prvni);
        EXPECT_EQ(d->ListBox1->currentRow(), nabidnuty);
        QListWidget* l = d->ListBox1;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zvoleny)).center());
        EXPECT_EQ(l->currentRow(), zvoleny);
        QTest::mouseClick(d->*tlacitko, Qt::LeftButton);
    };
}

// Whatever the window opens beyond the steps of a script: counted and closed.
testsupport::ModalniSkript::Krok navic(int& kolik)
{
    return [&kolik](QWidget* w) {
        ++kolik;
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    };
}

// ---- the monthly closing

TEST(UzivatelUzaverkyUcetnictvi, TheMonthlyClosingAdvancesToTheLastMonthAndNoFurther)
{
    UzivatelskyProgram p;
    proved(u("update U001 set MES = 24"));
    ASSERT_TRUE(FormU01->NactiU001(true));
    uzaverky(p, [&](TFormU61* f) {
        EXPECT_EQ(f->windowTitle(), u("Uzávěrky účetnictví"));
        EXPECT_EQ(f->EditObdobi->text(), u("24 - %1").arg(rok()));
        // the commands whose work comes later say so and do nothing
        EXPECT_FALSE(f->btnKontrola->isEnabled());
        EXPECT_FALSE(f->btnKontrola->toolTip().isEmpty());
        // the overhead allocations are there (uzivatel_rezie_test.cpp)
        for (QPushButton* b : {f->btnSklRezie, f->btnMzdRezie}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMesUzaverka);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést měsíční uzávěrku ?")));
        EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka účetnictví !"))) << zpravy(p).toStdString();
        EXPECT_EQ(f->EditObdobi->text(), u("25 - %1").arg(rok()));
        EXPECT_EQ(TU001.Mes, 25);
        EXPECT_EQ(TU001.Obdobi, rok() * 100 + 25);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMesUzaverka);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Všechny měsíční uzávěrky v tomto roce již byly provedeny !")});
    });
    EXPECT_EQ(radky(u("select MES from U001")), QStringList{u("25")});
}

// A stored month 0 (a damaged or hand-edited setting) is no month to close:
// the closing says so and how to mend it, and the month stays.
TEST(UzivatelUzaverkyUcetnictvi, AStoredMonthZeroIsNotClosed)
{
    UzivatelskyProgram p;
    proved(u("update U001 set MES = 0"));
    ASSERT_TRUE(FormU01->NactiU001(true));
    uzaverky(p, [&](TFormU61* f) {
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMesUzaverka);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Aktuální měsíc účetnictví (0) není měsícem roku, uzávěrku nelze provést !\r"
                                                      "Opravte měsíc v nastavení parametrů účetnictví (Účetnictví → Nastavení parametrů).")});
    });
    EXPECT_EQ(radky(u("select MES from U001")), QStringList{u("0")});
}

// Another workstation closed the month after this one read it: the month
// advances once, this workstation is told and shows the month as it is.
TEST(UzivatelUzaverkyUcetnictvi, TwoWorkstationsClosingTheSameMonthAdvanceItOnce)
{
    UzivatelskyProgram p;
    const int mes = TU001.Mes;
    uzaverky(p, [&](TFormU61* f) {
        db::Database druha;
        druha.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(druha, u("update U001 set MES = MES + 1 where MES = %1").arg(mes));
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnMesUzaverka);
        EXPECT_TRUE(p.odpovedi().saw(
            u("Měsíc %1 už není aktuálním měsícem účetnictví: uzávěrku mezitím provedl jiný uživatel.").arg(mes)))
            << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Byla provedena měsíční uzávěrka účetnictví !")));
        EXPECT_EQ(f->EditObdobi->text(), u("%1 - %2").arg(mes + 1).arg(rok()));
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(radky(u("select MES from U001")), QStringList{QString::number(mes + 1)});
    EXPECT_EQ(TU001.Obdobi, rok() * 100 + mes + 1);
}

// ---- the income tax

TEST(UzivatelUzaverkyUcetnictvi, TheIncomeTaxIsTypedComputedPrintedAndPostedOnce)
{
    UzivatelskyProgram p;
    const int r = rok();
    zapis("BV", 1, 1, r * 100 + 3, "311000", "602000", "1234000");
    // a row of another book in the tax voucher's period
    zapis("SD", 7, 1, r * 100 + 90, "501000", "211000", "10");
    QTemporaryDir pdf;
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Výpočet daně z příjmu PO"));
        // a firm from 2024 starts with the rate of the income-tax act
        EXPECT_EQ(text(f, "SazbaDP"), u("21,00"));
        EXPECT_EQ(f->LabelDoklad->text(), u("( Zapíše do účetního deníku doklad U9 - %1 )").arg(r * 10000 + 9000));
        EXPECT_FALSE(f->btnTiskVypocetDP->isEnabled());
        // a rate of letters or beyond 100 % is refused and the rate stays
        for (const char* zle : {"abc", "150"}) {
            p.odpovedi().clear();
            ASSERT_NO_FATAL_FAILURE(napis(f->pole(u("SazbaDP")), u(zle)));
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Sazba daně z příjmu musí být číslo od 0 do 100 % !")}) << zle;
            EXPECT_EQ(text(f, "SazbaDP"), u("21,00"));
        }
        ASSERT_NO_FATAL_FAILURE(napis(f->pole(u("SazbaDP")), u("19")));
        klikni(f->btnVypocetHV);
        EXPECT_EQ(text(f, "VypZDBC"), u("1 234 000,00"));
        EXPECT_EQ(text(f, "UprZDBC"), u("1 234 000,00"));
        EXPECT_EQ(text(f, "DanZPrijmuBC"), u("234 460,00"));
        EXPECT_TRUE(f->btnTiskVypocetDP->isEnabled());
        // the credit
        ASSERT_NO_FATAL_FAILURE(napis(f->pole(u("UpravaDanBC")), u("460")));
        // Enter went on to the next field
        EXPECT_NE(QApplication::focusWidget(), f->pole(u("UpravaDanBC")));
        EXPECT_EQ(text(f, "DanZaPrijmu"), u("234 000,00"));
        EXPECT_EQ(text(f, "ZauctDanBC"), u("234 000,00"));
        // an absurd adjustment is refused and changes nothing
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(napis(f->pole(u("Uprava1KBC")), u("10000000000000")));
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná částka (nejvýše 999 999 999 999,00 Kč) !")});
        EXPECT_EQ(text(f, "Uprava1KBC"), u("0,00"));
        EXPECT_EQ(text(f, "DanZaPrijmu"), u("234 000,00"));
        // at 21 %
        ASSERT_NO_FATAL_FAILURE(napis(f->pole(u("SazbaDP")), u("21")));
        EXPECT_EQ(text(f, "DanZPrijmuBC"), u("259 140,00"));
        ASSERT_NO_FATAL_FAILURE(napis(f->pole(u("SazbaDP")), u("19")));
        // the grid: one row per account, only the tax-effective amounts editable
        EXPECT_EQ(mrizka(f->CRDBGrid2).value(0).section(QLatin1Char('|'), 0, 5),
                  u("602000|Tržby z prodeje služeb|0,00|1 234 000,00|0,00|1 234 000,00"));
        ASSERT_EQ(f->CRDBGrid2->rowCount(), 1);
        EXPECT_FALSE(f->CRDBGrid2->item(0, 3)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(f->CRDBGrid2->item(0, 5)->flags() & Qt::ItemIsEditable);
        // a tax-effective amount typed lowers the base
        bunkaTabulky(f->CRDBGrid2, 0, 5, u("1 000 000"));
        EXPECT_EQ(text(f, "VypZDBC"), u("1 000 000,00"));
        EXPECT_EQ(text(f, "DanZPrijmuBC"), u("190 000,00"));
        bunkaTabulky(f->CRDBGrid2, 0, 5, u("1234000"));
        EXPECT_EQ(text(f, "DanZaPrijmu"), u("234 000,00"));

        // "Tisk": the print dialog closed prints nothing
        {
            int jine = 0;
            testsupport::ModalniSkript tisk;
            tisk.pak(dialogTisku(u("Výpočet daně z příjmů"), 1, 0, 0, &TFormTD1::btnKonec));
            tisk.jinak(navic(jine));
            klikni(f->btnTiskVypocetDP);
            EXPECT_EQ(jine, 0);
        }
        // the computation previewed from the dialog and saved as PDF
        {
            testsupport::ModalniSkript tisk;
            tisk.pak(dialogTisku(u("Výpočet daně z příjmů"), 1, 0, 0, &TFormTD1::btnPreview));
            tisk.pak(ulozNahled(pdf.path(), u("dan")));
            klikni(f->btnTiskVypocetDP);
        }

        // posted twice: one tax voucher, the other book's row kept
        for (int i = 0; i < 2; ++i) {
            testsupport::ModalniSkript doklad;
            doklad.jinak([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); });
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            klikni(f->btnZauctDan);
            EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zapsat zaúčtování daně z příjmu do účetního deníku ?")));
            EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno zaúčtování daně z příjmu !\rNásleduje zobrazení dokladu se zaúčtováním.")))
                << zpravy(p).toStdString();
        }
    });
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, RADEK, OBDOBI, DP, UCETM, UCETD, POZNAMKA, KC, CM, KURZ, KOEFKURZU from H052"
                      " where OBDOBI = %1 order by ZDROJ").arg(r * 100 + 90)),
              (QStringList{u("SD|7|1|%1|01|501000|211000|Zápis|10|0|1|1").arg(r * 100 + 90),
                           u("U9|%1|1|%2|01|591000|341000|Daň z příjmu běžná činnost|234000|0|1|1").arg(r * 10000 + 9000).arg(r * 100 + 90)}));
    for (const QString& g : radky(u("select GUID from H052 where ZDROJ = 'U9'"))) EXPECT_EQ(g.size(), 36) << g.toStdString();
    EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'BV'")), QStringList{u("1")});
    const QString t = testsupport::textPdf(pdf.filePath(u("dan.pdf")));
    EXPECT_TRUE(t.contains(u("Výpočet daně z příjmů"))) << t.toStdString();
    EXPECT_TRUE(t.contains(u("234 460,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(u("602000"))) << t.toStdString();
}

TEST(UzivatelUzaverkyUcetnictvi, ANullTaxIsNotPosted)
{
    UzivatelskyProgram p;
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Výpočet daně z příjmu PO"));
        klikni(f->btnVypocetHV);
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnZauctDan);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Částky daně z příjmu jsou nulové !")});
    });
    EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'U9'")), QStringList{u("0")});
}

// ---- the year-end closing

// The firm's year with a loss of 50 000: cash of 100 000 at the start, spent on material.
void rokSeZtratou()
{
    proved(u("insert into H053 (UCET, PSMD, PSDAL) values ('211000', 100000, 0)"));
    zapis("PO", 1, 1, rok() * 100 + 5, "501000", "211000", "50000");
}

TEST(UzivatelUzaverkyUcetnictvi, TheYearEndClosingIsShownPrintedAndPostedOnce)
{
    UzivatelskyProgram p;
    const int r = rok();
    rokSeZtratou();
    // a row of another book in a closing period
    zapis("SD", 3, 1, r * 100 + 92, "311000", "604000", "10");
    QTemporaryDir pdf;
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        EXPECT_FALSE(f->btnZauctRZ->isEnabled());
        EXPECT_FALSE(f->btnTiskRZ->isEnabled());
        EXPECT_FALSE(f->btnRokPrevUctu->isEnabled());
        klikni(f->btnRZaverka);
        EXPECT_TRUE(f->btnZauctRZ->isEnabled());
        EXPECT_TRUE(f->btnTiskRZ->isEnabled());
        EXPECT_TRUE(f->Memo2->toPlainText().contains(u("5. Vytvoření počátečního stavu hlavní knihy obratové")));
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(mrizka(f->DBGrid2),
                  QStringList{u("710000|501000|Spotřeba materiálu|50 000,00|0,00|0,00|0,00|0,00|50 000,00|0,00")});
        // F8 moves to the next step
        f->DBGrid2->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        EXPECT_EQ(f->ComboBox1->currentIndex(), 1);
        EXPECT_EQ(mrizka(f->DBGrid2).value(1),
                  u("710000|702000|Konečný účet rozvažný|0,00|0,00|0,00|50 000,00|0,00|0,00|50 000,00"));
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        EXPECT_EQ(mrizka(f->DBGrid2), (QStringList{u("702000|211000|Pokladna|50 000,00|0,00"),
                                                   u("702000|710000|Účet zisků a ztrát|50 000,00|0,00")}));
        for (int i = 0; i < 3; ++i) UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);

        // "Tiskové sestavy": the print list of the five steps, the step shown
        // offered; the dialog closed prints nothing
        const QString prvniTisk = u("Zjištění hospodářského výsledku");
        {
            int jine = 0;
            testsupport::ModalniSkript tisk;
            tisk.pak(dialogTisku(prvniTisk, 5, 0, 0, &TFormTD1::btnKonec));
            tisk.jinak(navic(jine));
            klikni(f->btnTiskRZ);
            EXPECT_EQ(jine, 0);
        }
        // the second step shown, then offered and previewed
        f->DBGrid2->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        ASSERT_EQ(f->ComboBox1->currentIndex(), 1);
        {
            testsupport::ModalniSkript tisk;
            tisk.pak(dialogTisku(prvniTisk, 5, 1, 1, &TFormTD1::btnPreview));
            tisk.pak(ulozNahled(pdf.path(), u("krok2")));
            klikni(f->btnTiskRZ);
        }
        // another step chosen in the dialog: the opening balances of the next year
        {
            testsupport::ModalniSkript tisk;
            tisk.pak(dialogTisku(prvniTisk, 5, 1, 4, &TFormTD1::btnPreview));
            tisk.pak(ulozNahled(pdf.path(), u("krok5")));
            klikni(f->btnTiskRZ);
        }

        for (int i = 0; i < 2; ++i) {
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            klikni(f->btnZauctRZ);
            EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zapsat zaúčtování roční závěrky do účetního deníku ?")));
            EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno zaúčtování roční závěrky !"))) << zpravy(p).toStdString();
        }
    });
    const auto radek = [r](int krok, int cislo, const char* md, const char* dal, const char* text, const char* kc) {
        return u("U9|%1|%2|%3|%4|%5|%6|%7").arg(r * 10000 + 9000 + krok).arg(cislo).arg(r * 100 + 90 + krok).arg(u(md), u(dal), u(text), u(kc));
    };
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, POZNAMKA, KC from H052 where OBDOBI > %1"
                      " order by ZDROJ, DOKLAD, RADEK").arg(r * 100 + 90)),
              (QStringList{u("SD|3|1|%1|311000|604000|Zápis|10").arg(r * 100 + 92),
                           radek(1, 1, "710000", "501000", "Převod HV na účet 702", "50000"),
                           radek(1, 2, "710000", "702000", "Převod HV na účet 702", "-50000"),
                           radek(2, 1, "702000", "211000", "Uzavření účetních knih", "50000"),
                           radek(3, 1, "211000", "701000", "Otevření účetních knih", "50000"),
                           radek(3, 2, "701000", "431000", "Otevření účetních knih", "-50000")}));
    const QString t = testsupport::textPdf(pdf.filePath(u("krok2.pdf")));
    EXPECT_TRUE(t.contains(u("Převod hospodářského výsledku na konečný účet rozvažný"))) << t.toStdString();
    EXPECT_TRUE(t.contains(u("50 000,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(u("702000"))) << t.toStdString();
    // the step prints the turnovers its grid shows: 702000's financial credit and its result
    const QString t2 = testsupport::textPdf(pdf.filePath(u("krok2.pdf")), true).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* titulek : {"Provozní MD", "Provozní DAL", "Finanční MD", "Finanční DAL", "Daň MD", "Výsledek MD", "Výsledek DAL"})
        EXPECT_TRUE(t2.contains(u(titulek))) << titulek << " in\n" << t2.toStdString();
    for (const QString& radek : t2.split(QLatin1Char('\n')))
        if (radek.contains(u("Konečný účet rozvažný")))
            EXPECT_EQ(radek.count(u("50 000,00")), 2) << radek.toStdString();
    // the fifth step's report, of the next year: the cash and the loss awaiting approval
    const QString t5 = testsupport::textPdf(pdf.filePath(u("krok5.pdf")));
    EXPECT_TRUE(t5.contains(QString::number(r + 1))) << t5.toStdString();
    EXPECT_TRUE(t5.contains(u("431000"))) << t5.toStdString();
    EXPECT_FALSE(t5.contains(u("702000"))) << t5.toStdString();
}

// A posting that fails midway is said, logged and rolled back whole: the
// vouchers posted before stay, and the window goes on working.
TEST(UzivatelUzaverkyUcetnictvi, AFailedClosingPostingKeepsTheVouchersPostedBefore)
{
    UzivatelskyProgram p;
    const int r = rok();
    rokSeZtratou();
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnZauctRZ);
        const QStringList pred = radky(u("select DOKLAD, RADEK, KC, GUID from H052 where ZDROJ = 'U9' order by DOKLAD, RADEK"));
        ASSERT_EQ(pred.size(), 5);
        proved(u("create exception E_TEST_H052 'refused'"));
        proved(u("create trigger T_TEST_H052 for H052 before insert as begin"
                 " if (new.DOKLAD = %1) then exception E_TEST_H052; end").arg(r * 10000 + 9003));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnZauctRZ);
        EXPECT_TRUE(p.odpovedi().saw(u("Během zápisu zaúčtování roční závěrky došlo k chybě !"))) << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Bylo zapsáno zaúčtování roční závěrky !")));
        EXPECT_EQ(radky(u("select DOKLAD, RADEK, KC, GUID from H052 where ZDROJ = 'U9' order by DOKLAD, RADEK")), pred);
        EXPECT_EQ(radky(u("select TABULKA, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormU61.btnZauctRZClick'")),
                  QStringList{u("H052|TFormU61.btnZauctRZClick|Během zápisu zaúčtování roční závěrky došlo k chybě !")});
        EXPECT_TRUE(f->Memo2->toPlainText().contains(u("E_TEST_H052"))) << f->Memo2->toPlainText().toStdString();
        // nothing stays pending: the next posting goes through
        proved(u("drop trigger T_TEST_H052"));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnZauctRZ);
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno zaúčtování roční závěrky !"))) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'U9'")), QStringList{u("5")});
    });
}

// ---- the opening balances of the next year

TEST(UzivatelUzaverkyUcetnictvi, TheOpeningBalancesAreCarriedOnlyFromTheArchive)
{
    UzivatelskyProgram p;
    rokSeZtratou();
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        ASSERT_TRUE(f->btnRokPrevUctu->isEnabled());
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnRokPrevUctu);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Převod počátečního stavu obratové předvahy musíte provádět z archivu !")});
    });
}

// The firm moved on to the next year ("Správce → Firmy"); the user still works in this one.
void dalsiRokFirmy(UzivatelskyProgram& p)
{
    const int r = TH002.Rok.str().toInt();
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        klikni(f->btnOpravit);
        ASSERT_NO_FATAL_FAILURE(napis(f->pole.value(QStringLiteral("ROK")), QString::number(r + 1)));
        klikni(f->btnUlozit);
    }));
    ASSERT_EQ(TH002.Rok.str().toInt(), r);
}

TEST(UzivatelUzaverkyUcetnictvi, FromTheArchiveTheNextYearGetsOneSetOfOpeningBalances)
{
    UzivatelskyProgram p;
    const int r = rok();
    rokSeZtratou();
    ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
    DataModule1->OtevriDalsiRok();
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    // what the next year held before is replaced
    testsupport::proved(DataModule1->DBDalsiRok, u("insert into H053 (UCET, PSMD, PSDAL) values ('221000', 1, 0)"));
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        for (int i = 0; i < 2; ++i) {
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            klikni(f->btnRokPrevUctu);
            EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést převod počátečního stavu rozvahy ?")));
            EXPECT_TRUE(p.odpovedi().saw(u("Byl převeden počáteční stav obratové předvahy !"))) << zpravy(p).toStdString();
        }
        EXPECT_TRUE(f->Memo2->toPlainText().contains(u("Aktualizuji data v databázi roku %1").arg(r + 1)));
        // the rows of step 5 are what the next year got
        f->ComboBox1->setCurrentIndex(4);
        EXPECT_EQ(mrizka(f->DBGrid2), (QStringList{u("211000|Pokladna|50 000,00|0,00"),
                                                   u("431000|Účet zisků a ztrát|50 000,00|0,00")}));
    });
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->DBDalsiRok, u("select UCET, PSMD, PSDAL from H053 order by UCET")),
              (QStringList{u("211000|50000|0"), u("431000|50000|0")}));
    EXPECT_EQ(radky(u("select UCET, PSMD from H053")), QStringList{u("211000|100000")});
    EXPECT_EQ(TH002.Rok.str().toInt(), r);
}

// A write into the next year that fails leaves its opening balances as they were.
TEST(UzivatelUzaverkyUcetnictvi, AFailedCarryLeavesTheNextYearAsItWas)
{
    UzivatelskyProgram p;
    rokSeZtratou();
    ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
    DataModule1->OtevriDalsiRok();
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    db::Database& dalsi = DataModule1->DBDalsiRok;
    testsupport::proved(dalsi, u("insert into H053 (UCET, PSMD, PSDAL) values ('221000', 1, 0)"));
    testsupport::proved(dalsi, u("create exception E_TEST_H053 'refused'"));
    testsupport::proved(dalsi, u("create trigger T_TEST_H053 for H053 before insert as begin"
                                 " if (new.UCET = '431000') then exception E_TEST_H053; end"));
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnRokPrevUctu);
        EXPECT_TRUE(p.odpovedi().saw(u("Během převodu počátečního stavu obratové předvahy došlo k chybě !")))
            << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Byl převeden počáteční stav obratové předvahy !")));
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(testsupport::orezaneRadky(dalsi, u("select UCET, PSMD, PSDAL from H053 order by UCET")),
              QStringList{u("221000|1|0")});
    EXPECT_EQ(radky(u("select TABULKA, KLICE, ZMENA from H005 where ZMENA = 'TFormU61.btnRokPrevUctuClick'")),
              QStringList{u("H053|%1|TFormU61.btnRokPrevUctuClick").arg(rok() + 1)});
}

// A next year's database that cannot be opened is said and nothing is written.
TEST(UzivatelUzaverkyUcetnictvi, AMissingNextYearIsSaidAndNothingIsWritten)
{
    UzivatelskyProgram p;
    const int r = rok();
    rokSeZtratou();
    const QString databazeRoku = TH002.DataDBName;
    const QString databazeDalsi = QString(databazeRoku).replace(u("data%1").arg(r), u("data%1").arg(r + 1));
    ASSERT_NE(databazeDalsi, databazeRoku);
    ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
    if (DataModule1->DBDalsiRok.connected()) DataModule1->DBDalsiRok.disconnect();
    QFile::remove(databazeDalsi);
    {
        QFile poskozena(databazeDalsi);
        ASSERT_TRUE(poskozena.open(QIODevice::WriteOnly));
        poskozena.write(QByteArray(16384, 'x'));
    }
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnRokPrevUctu);
        EXPECT_TRUE(p.odpovedi().saw(u("Nepodařilo se otevřít databázi dalšího roku !"))) << zpravy(p).toStdString();
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(DataModule1->pFIBDBData.path(), databazeRoku);
    EXPECT_EQ(radky(u("select UCET, PSMD from H053")), QStringList{u("211000|100000")});
    QFile poskozena(databazeDalsi);
    ASSERT_TRUE(poskozena.open(QIODevice::ReadOnly));
    EXPECT_EQ(poskozena.readAll(), QByteArray(16384, 'x'));
}

// ---- the open items carried into the next year

// A journal row on an invoice's open item, as the invoice books post it.
void zapisFaktury(const char* zdroj, int64_t doklad, int mesic, const char* md, const char* dal, int64_t faktura,
                  const char* kc)
{
    const bool naMD = QByteArray(md).startsWith("31");
    proved(u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, FAKTURAM, FAKTURAD, POZNAMKA, KC, CU)"
             " values ('%1', %2, 1, '%3', %4, '01', '%5', '%6', %7, %8, 'Zápis', %9, 1)")
               .arg(u(zdroj))
               .arg(doklad)
               .arg(QDate(rok(), mesic, 10).toString(u("yyyy-MM-dd")))
               .arg(rok() * 100 + mesic)
               .arg(u(md), u(dal))
               .arg(naMD ? faktura : 0)
               .arg(naMD ? 0 : faktura)
               .arg(u(kc)));
}

// From the archive year the next one gets the open items not settled: an
// invoice paid in full stays behind, one paid in part goes with its payment,
// an open item of an earlier year with its pair, one without an invoice as
// invoice 0; the next year's own open items stay and what it held of the
// years before is replaced, so that two runs give one set. From the current
// year the command refuses.
TEST(UzivatelUzaverkyUcetnictvi, FromTheArchiveTheNextYearGetsTheOpenItemsNotSettled)
{
    UzivatelskyProgram p;
    const int r = rok();
    zapisFaktury("FV", 1, 3, "311000", "602000", 1001, "1000");   // paid in full
    zapisFaktury("BV", 1, 4, "221000", "311000", 1001, "1000");
    zapisFaktury("FV", 2, 5, "311000", "602000", 1002, "2000");   // paid 500
    zapisFaktury("BV", 2, 6, "221000", "311000", 1002, "500");
    zapisFaktury("FP", 3, 7, "518000", "321000", 2001, "700");    // received, unpaid
    proved(u("insert into H054 (UCET, FAKTURA, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL, DATSPLAT)"
             " values ('311000', 1003, 'FV', 9, 1, %1, %2, 400, 0, '%3')")
               .arg(r - 1)
               .arg((r - 1) * 100 + 12)
               .arg(QDate(r, 1, 15).toString(u("yyyy-MM-dd"))));
    proved(u("insert into H054 (UCET, FAKTURA, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL)"
             " values ('311000', null, 'ID', 4, 1, %1, %2, 300, 0)")
               .arg(r)
               .arg(r * 100 + 8));
    const QStringList archiv = radky(u("select UCET, FAKTURA, ZDROJ, MD, DAL from H054 order by ID"));
    ASSERT_EQ(archiv.size(), 7) << archiv.join(u(" / ")).toStdString();

    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        EXPECT_TRUE(f->btnRokPrevSalda->isEnabled());
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnRokPrevSalda);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Převod počátečního stavu saldokonta musíte provádět z archivu !")});
    });

    ASSERT_NO_FATAL_FAILURE(dalsiRokFirmy(p));
    DataModule1->OtevriDalsiRok();
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    db::Database& dalsi = DataModule1->DBDalsiRok;
    testsupport::proved(dalsi, u("delete from H054"));
    testsupport::proved(dalsi, u("insert into H054 (UCET, FAKTURA, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL)"
                                 " values ('311000', 1009, 'FV', 1, 1, %1, %2, 50, 0)").arg(r + 1).arg((r + 1) * 100 + 1));
    testsupport::proved(dalsi, u("insert into H054 (UCET, FAKTURA, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL)"
                                 " values ('311000', 1008, 'FV', 1, 1, %1, %2, 80, 0)").arg(r).arg(r * 100 + 1));
    uzaverky(p, [&](TFormU61* f) {
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        for (int i = 0; i < 2; ++i) {
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            klikni(f->btnRokPrevSalda);
            EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést převod saldokonta ?")));
            EXPECT_TRUE(p.odpovedi().saw(u("Byl převeden počáteční stav saldokonta do roku %1 !").arg(r + 1)))
                << zpravy(p).toStdString();
        }
        EXPECT_TRUE(f->Memo2->toPlainText().contains(u("Výpočet nespárovaných položek saldokonta")));
        EXPECT_TRUE(f->Memo2->toPlainText().contains(u("Aktualizuji data v databázi roku %1").arg(r + 1)));
    });
    EXPECT_EQ(testsupport::orezaneRadky(dalsi, u("select UCET, FAKTURA, ZDROJ, DOKLAD, ROK, OBDOBI, MD, DAL, DATSPLAT"
                                                 " from H054 order by UCET, FAKTURA, OBDOBI")),
              (QStringList{u("311000|0|ID|4|%1|%2|300|0|").arg(r).arg(r * 100 + 8),
                           u("311000|1002|FV|2|%1|%2|2000|0|").arg(r).arg(r * 100 + 5),
                           u("311000|1002|BV|2|%1|%2|0|500|").arg(r).arg(r * 100 + 6),
                           u("311000|1003|FV|9|%1|%2|400|0|%3").arg(r - 1).arg((r - 1) * 100 + 12).arg(u("15.01.%1").arg(r)),
                           u("311000|1009|FV|1|%1|%2|50|0|").arg(r + 1).arg((r + 1) * 100 + 1),
                           u("321000|2001|FP|3|%1|%2|0|700|").arg(r).arg(r * 100 + 7)}));
    // the archive keeps its open items as they were
    EXPECT_EQ(radky(u("select UCET, FAKTURA, ZDROJ, MD, DAL from H054 order by ID")), archiv);
    EXPECT_EQ(radky(u("select count(*) from H054 where FAKTURA is null")), QStringList{u("1")});
}

// ---- the grids' columns

// The titles of the columns a grid shows, in their order.
QString hlavicka(QTableWidget* g)
{
    QStringList t;
    for (int c = 0; c < g->columnCount(); ++c)
        if (!g->isColumnHidden(c)) t << g->horizontalHeaderItem(c)->text();
    return t.join(QLatin1Char('|'));
}

// The titles of a stored layout of the system database, in its order.
QString ulozenyRozvrh(const char* tabulka, int cisloPC = 0)
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                     u("select TITLECAPTION from HCD2 where TABULKA = '%1' and TABULKA2 = '%1' and VARIANTA = 'A'"
                                       " and CISLOPC = %2 order by PORADI").arg(u(tabulka)).arg(cisloPC))
        .join(QLatin1Char('|'));
}

void upravRozvrh(const QString& sql) { testsupport::proved(DataModule1->pFIBDBSys, sql); }

// The tax grid and the steps of the closing show the columns the installation
// stores, under their Czech titles; a layout changed (a column dropped, one
// added, a title renamed, a workstation's own order) is what the window shows
// the next time it opens, step 2 with the layout of step 1.
TEST(UzivatelUzaverkyUcetnictvi, TheGridsShowTheColumnsOfTheStoredLayouts)
{
    UzivatelskyProgram p;
    rokSeZtratou();
    uzaverky(p, [&](TFormU61* f) {
        // a year after 2015: the extraordinary-activity columns are not shown
        EXPECT_EQ(hlavicka(f->CRDBGrid2).toStdString(),
                  u("Účet|Název účtu|Účetně BČ MD|Účetně BČ DAL|Daňově BČ MD|Daňově BČ DAL").toStdString());
        EXPECT_TRUE(ulozenyRozvrh("U274").startsWith(hlavicka(f->CRDBGrid2) + u("|Účetně MČ MD"))) << ulozenyRozvrh("U274").toStdString();
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        EXPECT_EQ(hlavicka(f->DBGrid2), ulozenyRozvrh("U281")) << "before the computation too";
        klikni(f->btnRZaverka);
        for (const auto& [krok, tabulka] : {std::pair{0, "U281"}, {1, "U281"}, {2, "U283"}, {3, "U284"}, {4, "U285"}}) {
            f->ComboBox1->setCurrentIndex(krok);
            EXPECT_EQ(hlavicka(f->DBGrid2), ulozenyRozvrh(tabulka)) << krok;
        }
        EXPECT_EQ(ulozenyRozvrh("U283").toStdString(), u("Účet proti|Účet|Název účtu|Zůstatek MD|Zůstatek DAL").toStdString());
    });

    upravRozvrh(u("delete from HCD2 where TABULKA = 'U281' and FIELDNAME in ('OBRATFINMD', 'OBRATFINDAL', 'OBRATDPMD')"));
    upravRozvrh(u("update HCD2 set TITLECAPTION = 'Ztráta' where TABULKA = 'U281' and FIELDNAME = 'VYSLMD'"));
    upravRozvrh(u("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                  " values (0, 'U281', 'U281', 'A', 5, 'VYSLPROVMD', 'Provozní výsledek MD', 90)"));
    // a field the step does not have is left out
    upravRozvrh(u("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                  " values (0, 'U281', 'U281', 'A', 200, 'NECO', 'Nic', 90)"));
    upravRozvrh(u("update HCD2 set TITLECAPTION = 'Daňový náklad' where TABULKA = 'U274' and FIELDNAME = 'DANBCMD'"));
    // this workstation's own layout of step 5: the name first, no account
    for (const auto& [poradi, pole, titulek] : {std::tuple{10, "NAZEVUCTU", "Účet - název"}, {20, "PSDAL", "Dal"}, {30, "PSMD", "Má dáti"}})
        upravRozvrh(u("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                      " values (%1, 'U285', 'U285', 'A', %2, '%3', '%4', 120)")
                        .arg(TH002.LanCisloPC).arg(poradi).arg(u(pole), u(titulek)));
    uzaverky(p, [&](TFormU61* f) {
        EXPECT_EQ(hlavicka(f->CRDBGrid2).toStdString(),
                  u("Účet|Název účtu|Účetně BČ MD|Účetně BČ DAL|Daňový náklad|Daňově BČ DAL").toStdString());
        testsupport::zalozka(f->PageControl1, u("Roční závěrka"));
        klikni(f->btnRZaverka);
        const QString krok1 = u("Provozní výsledek MD|Účet proti|Účet|Název účtu|Provozní MD|Provozní DAL|Ztráta|Výsledek DAL");
        EXPECT_EQ(hlavicka(f->DBGrid2).toStdString(), krok1.toStdString());
        EXPECT_EQ(mrizka(f->DBGrid2), QStringList{u("50 000,00|710000|501000|Spotřeba materiálu|50 000,00|0,00|50 000,00|0,00")});
        f->ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(hlavicka(f->DBGrid2).toStdString(), krok1.toStdString()) << "step 2 has the layout of step 1";
        f->ComboBox1->setCurrentIndex(4);
        EXPECT_EQ(hlavicka(f->DBGrid2).toStdString(), u("Účet - název|Dal|Má dáti").toStdString());
        EXPECT_EQ(mrizka(f->DBGrid2), (QStringList{u("Pokladna|0,00|50 000,00"), u("Účet zisků a ztrát|0,00|50 000,00")}));
    });
}

} // namespace uzaverky_uzivatel_test
