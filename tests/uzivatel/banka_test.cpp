// The first bank statement of a new firm, as a user meets it: an empty program
// folder started for the first time, the firm's bank account typed into the
// bank accounts window with its statement import kind, an issued invoice
// typed into the invoice window, then "Účetnictví → Banky", "Načíst výpis"
// with the account chosen in the picker and the bank's file in the file
// dialog, the statement listed with its receipt paired with the invoice, and
// F6 "TBANKA01" printed through the real preview into a PDF read back.
// Nothing is written into the databases by the test itself.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/banky/formu15.h"
#include "accounting/formu11.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "reports/nahled.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdl.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/fakturytest.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace banka_uzivatel_test {

using testsupport::UzivatelskyProgram;

using namespace cesta;

TEST(UzivatelBanka, TheFirstStatementFileIsImportedPairedWithTheInvoiceAndPrinted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir vystup, banka;

    // ---- the firm's bank account, read by import kind 1
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"ZPUSSI", QStringLiteral("1")},
                                                 {"PRIPSI", QStringLiteral("gpc")},
                                                 {"UCET", QStringLiteral("221000")}}));
    ASSERT_EQ(radky(u("select KOD, CISLOUCTU, MENA, ZPUSSI, UCET from HC03")), QStringList{u("1|2000145399|CZK|1|221000")});

    // ---- an issued invoice of 1 210 Kč, typed into the invoice window
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    fv->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(fv->bF2);
    napis(fv->FrameUF3->EditPole(QStringLiteral("NAZEV")), u("Delta s.r.o."), Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(fakturytest::pridejRadek(fv, u("Montáž"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("210")));
    p.odpovedi().clear();
    {
        // The preview of the new invoice is closed; it is not posted now.
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        klikni(fv->btnZapsat);
    }
    const QStringList faktura = radky(u("select FAKTURA, VARSYM, KCCELC from H023"));
    ASSERT_EQ(faktura.size(), 1) << zpravy(p).toStdString();
    const QString cislo = faktura.first().section(QLatin1Char('|'), 0, 0);
    ASSERT_EQ(faktura.first().section(QLatin1Char('|'), 2), QStringLiteral("1210")) << faktura.first().toStdString();
    const QString vs = faktura.first().section(QLatin1Char('|'), 1, 1);

    // ---- the bank's statement file: statement 5 with the customer's payment and a fee
    const QDate den = programtime::today();
    const QString soubor = banka.filePath(QStringLiteral("vypis5.gpc"));
    ASSERT_TRUE(abo::zapisSoubor(
        soubor, {abo::hlava({.ucet = QStringLiteral("2000145399"), .nazev = u("Firma"), .predchozi = den.addDays(-1),
                             .datum = den, .pocatek = 1000000, .konec = 1119000, .debet = 2000, .kredit = 121000, .vypis = 5}),
                 abo::radek(QStringLiteral("2000145399"), QStringLiteral("1234567"), 121000, vs, QStringLiteral("Delta s.r.o."), den),
                 abo::radek(QStringLiteral("2000145399"), QStringLiteral("7654321"), -2000, QStringLiteral("0"),
                            QStringLiteral("Tiskarna Novak"), den)}));

    // ---- "Účetnictví → Banky", "Načíst výpis": the account in the picker, the file in the dialog
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Banky")}));
    auto* k = p.okno<TFormU15>();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 0);
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            ASSERT_TRUE(w->inherits("TFormC01")) << w->metaObject()->className();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        });
        klikni(k->btnImport);
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Import výpisu z účtu: 2000145399 - Běžný účet"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.5"))) << zpravy(p).toStdString();
    // The file is gone once its statement is in; the statement is listed and current.
    EXPECT_FALSE(QFileInfo::exists(soubor));
    EXPECT_EQ(radky(u("select KNIHA, VYPIS, DOKLADUC, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL from H043")),
              QStringList{u("1|5|10005|10000|1210|20|11190|2")});
    EXPECT_EQ(radky(u("select RADEK, OBRAT, VARSYM, FAKTURA, TYP from H044 order by RADEK")),
              QStringList({u("1|1210|") + vs + QLatin1Char('|') + cislo + u("|2"), u("2|-20|0||0")}));
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(k->pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toInt(), 5);

    // ---- the detail: the lines with the paired invoice
    k->PageControl1->setCurrentWidget(k->TabList2);
    zpracuj();
    ASSERT_EQ(k->CRDBGrid21->model()->rowCount(), 2);
    EXPECT_EQ(k->H044.valueAt(0, k->H044.fieldIndex(QStringLiteral("FAKTURA"))).toString(), cislo);

    // ---- F6 "TBANKA01" through the preview into a PDF
    k->PageControl1->setCurrentWidget(k->TabList1);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TBANKA01")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vypis5")));
        UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("vypis5.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Výpis z účtu"), u("2000145399"), u("Delta s.r.o."), u("Tiskarna Novak"), vs})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // The receipt's and the fee's amounts, whatever the thousands separator.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\s?210,00")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-20,00"))) << text.toStdString();

    // ---- "Účetnictví → Účetní deník", F2, "Bankovní výpisy", the account's code: the imported
    // statement 5 is proposed (the account's own counter still says 1) with its two lines
    ASSERT_EQ(radky(u("select VYPIS from HC03 where KOD = 1")), QStringList{u("1")});
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Účetní deník")}));
    auto* d = p.okno<TFormU11>();
    ASSERT_TRUE(d);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* b = dlg->findChild<QPushButton*>(QStringLiteral("btnBV"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        d->activateWindow();
        d->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    ASSERT_TRUE(d->bF2);
    napis(d->editHlavicky(3, QStringLiteral("RADEK")), QStringLiteral("1"), Qt::Key_Tab);
    EXPECT_EQ(d->editHlavicky(3, QStringLiteral("DOKLAD"))->text(), QStringLiteral("10005"));
    EXPECT_EQ(d->editHlavicky(3, QStringLiteral("KURZ"))->text().remove(QLatin1Char(' ')), u("1,0000"));
    auto* g = d->DBGridU052[3];
    auto* m = static_cast<MemTableModel*>(g->model());
    ASSERT_EQ(m->rowCount(), 2) << zpravy(p).toStdString();
    const auto bunka = [&](int r, const char* pole) {
        return m->index(r, m->columnOf(QLatin1String(pole))).data().toString().remove(QLatin1Char(' ')).remove(QChar(0xA0));
    };
    EXPECT_EQ(bunka(0, "DP"), u("02"));
    EXPECT_EQ(bunka(0, "FAKTURAM"), cislo);
    EXPECT_EQ(bunka(0, "UCETM"), u("311000"));
    EXPECT_EQ(bunka(0, "KC"), u("1210,00"));
    EXPECT_EQ(bunka(1, "DP"), u("03"));
    EXPECT_EQ(bunka(1, "KC"), u("20,00"));
    for (int r = 0; r < 2; ++r) {
        const int sl = m->columnOf(QStringLiteral("KURZ"));
        ASSERT_GE(sl, 0);
        EXPECT_EQ(m->index(r, sl).data().toString().remove(QLatin1Char(' ')).remove(QChar(0xA0)), u("1,0000")) << r;
    }
    // The fee's account typed into its line, as the bookkeeper does.
    g->setFocus();
    g->setCurrentIndex(m->index(1, m->columnOf(QStringLiteral("UCETM"))));
    zpracuj();
    QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(QStringLiteral("568000"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();

    // ---- "Zapsat": the statement balances (10 000,00 + 1 210,00 - 20,00 = 11 190,00), so no question
    p.odpovedi().clear();
    klikni(d->btnZapsat);
    EXPECT_FALSE(p.odpovedi().saw(u("Nesouhlasí kontrolní součet se zůstatkem !\rOpravdu chcete zapsat doklad ?")))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select UCETM, UCETD, KC, FAKTURAD from H052 where ZDROJ = 'BV' and DOKLAD = 10005 order by KC")),
              QStringList({u("568000|221000|20|0"), u("221000|311000|1210|") + cislo}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select KC from H073 where FAKTURA = ") + cislo), QStringList{u("1210")});
    EXPECT_EQ(radky(u("select count(*) from H043 where DOKLADUC = 10005 and DATUMUC is not null")), QStringList{u("1")});
    EXPECT_EQ(radky(u("select VYPIS from HC03 where KOD = 1")), QStringList{u("6")});
}

} // namespace banka_uzivatel_test
