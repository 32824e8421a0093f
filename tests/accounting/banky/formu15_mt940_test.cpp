// The statement book as a user works an MT940 account from a fresh first
// start: the account typed into "Číselníky → Bankovní účty" with import kind
// 19, an invoice typed into the issued invoices, the bank's file read through
// "Načíst výpis" and its lines paired; then the detail page's filter
// "Úhrady faktur", the reports of unpaired lines and of the lines with their
// journal rows printed to PDF and read back, and the line's rate changed by a
// double click.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/banky/formu15.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtablemodel.h"
#include "accounting/banky/importvypisu.h"
#include "shared/dialogs/formtd1.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace formu15_mt940_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// F6 on the list, the report chosen by its name, the preview saved as PDF;
// the PDF's text.
QString tiskni(UzivatelskyProgram& p, TFormU15* k, const char* sestava, const QTemporaryDir& vystup)
{
    k->PageControl1->setCurrentWidget(k->TabList1);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QString::fromLatin1(sestava)));
        s.pak(ulozNahled(vystup.path(), QLatin1String(sestava)));
        UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QLatin1String(sestava) + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

// The line grid after a click on an item of "Úhrady faktur": the codes shown.
QStringList typyVMrizce(TFormU15* k, int polozka)
{
    QTest::mouseClick(k->RadioUhrady.at(polozka), Qt::LeftButton);
    zpracuj();
    QStringList typy;
    auto* m = qobject_cast<MemTableModel*>(k->CRDBGrid21->model());
    if (!m) return typy;
    for (int r = 0; r < m->rowCount(); ++r) typy << m->index(r, m->columnOf(QStringLiteral("TYP"))).data().toString();
    return typy;
}

TEST(UzivatelMT940, AnMT940AccountTypedInReadsTheBanksFileAndThePairedLinesAreFilteredAndPrinted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir vystup, banka;

    // ---- the firm's bank account, read by import kind 19 (MT940)
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"ZPUSSI", QStringLiteral("19")},
                                                 {"PRIPSI", QStringLiteral("sta")}}));
    ASSERT_EQ(radky(u("select KOD, CISLOUCTU, SMER, ZPUSSI, PRIPSI from HC03")), QStringList{u("1|2000145399|0800|19|sta")});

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
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        klikni(fv->btnZapsat);
    }
    const QStringList faktura = radky(u("select FAKTURA, VARSYM, KCCELC from H023"));
    ASSERT_EQ(faktura.size(), 1) << zpravy(p).toStdString();
    const QString cislo = faktura.first().section(QLatin1Char('|'), 0, 0);
    const QString vs = faktura.first().section(QLatin1Char('|'), 1, 1);

    // ---- the bank's MT940 file: the customer's payment, a fee and a part payment
    const QDate den = programtime::today();
    const QString d6 = den.toString(QStringLiteral("yyMMdd"));
    const QString soubor = banka.filePath(QStringLiteral("vypis.sta"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringList{QStringLiteral(":20:STMT"), QStringLiteral(":25:0800/0000002000145399"), QStringLiteral(":28:5/1"),
                             QStringLiteral(":60F:C") + d6 + QStringLiteral("CZK100,00"),
                             QStringLiteral(":61:") + d6 + QStringLiteral("C1210,00NTRFNONREF"),
                             QStringLiteral(":86:000?21VS:") + vs + QStringLiteral("?32Delta s.r.o."),
                             QStringLiteral(":61:") + d6 + QStringLiteral("D20,00NMSCNONREF"), QStringLiteral(":86:000?32Tiskarna Novak"),
                             QStringLiteral(":61:") + d6 + QStringLiteral("C1000,00NTRFNONREF"),
                             QStringLiteral(":86:000?21VS:") + vs + QStringLiteral("?32Delta zaloha"),
                             QStringLiteral(":62F:C") + d6 + QStringLiteral("CZK2290,00")}
                     .join(QStringLiteral("\r\n")) +
                 QStringLiteral("\r\n"))
                    .toLatin1());
    }
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Banky")}));
    auto* k = p.okno<TFormU15>();
    ASSERT_TRUE(k);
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
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Běžný účet č.5"))) << zpravy(p).toStdString();
    EXPECT_FALSE(QFileInfo::exists(soubor));
    EXPECT_EQ(radky(u("select KNIHA, VYPIS, DOKLADUC, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL from H043")),
              QStringList{u("1|5|10005|100|2210|20|2290|3")});
    EXPECT_EQ(radky(u("select RADEK, OBRAT, VARSYM, NAZEVPUCTU, FAKTURA, TYP from H044 order by RADEK")),
              (QStringList{u("1|1210|") + vs + u("|Delta s.r.o.|") + cislo + u("|2"), u("2|-20|0|Tiskarna Novak||0"),
                           u("3|1000|") + vs + u("|Delta zaloha|") + cislo + u("|4")}));

    // ---- the detail page: the filter by the pairing
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    k->PageControl1->setCurrentWidget(k->TabList2);
    zpracuj();
    ASSERT_TRUE(k->RadioGroupUhrady->isEnabled());
    EXPECT_FALSE(k->btnKontrolaUhrad->isVisible());
    EXPECT_EQ(typyVMrizce(k, 1), QStringList{QStringLiteral("0")});
    EXPECT_EQ(typyVMrizce(k, 2), QStringList{QStringLiteral("4")});
    EXPECT_EQ(typyVMrizce(k, 0), (QStringList{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("4")}));

    // ---- "TBANKA02" under "Všechny": the unpaired and the differing lines
    const QString text = tiskni(p, k, "TBANKA02", vystup);
    for (const QString& co : {u("Nespárované a rozdílné položky"), u("Tiskarna Novak"), u("Delta zaloha")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Delta s.r.o."))) << text.toStdString();
}

// On a statement read from a file: the reports of the filter's items, the
// report of a posted statement's journal rows, and the rate of a line.
class ReportyVypisu : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    QTemporaryDir vystup, banka;
    TFormU15* k = nullptr;

    void SetUp() override
    {
        p.odpovedi().clear();
        proved(u("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI, UCET) "
                 "values (1, 'Běžný účet', '2000145399', '0800', 'CZK', '19', 'sta', '221000')"));
        const QString soubor = banka.filePath(QStringLiteral("v.sta"));
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(":20:S\r\n:25:0800/2000145399\r\n:28:7/1\r\n:60F:C260301CZK0,00\r\n"
                           ":61:260302C300,00NTRF\r\n:86:000?32Prvni platba\r\n"
                           ":61:260302D50,00NTRF\r\n:86:000?32Druha platba\r\n"
                           ":61:260303C25,00NTRF\r\n:86:000?32Treti platba\r\n:62F:C260303CZK275,00\r\n"));
        f.close();
        bv::TDotazyImportuBezObsluhy d;
        bv::ParametryImportu par;
        ASSERT_EQ(bv::ImportujSoubory(DataModule1->pFIBDBData, 1, {soubor}, d, par).pocetVypisu, 1);
        // The pairing codes as the pairing leaves them: one line paired with
        // another amount, one without a code at all.
        proved(u("update H044 set TYP = '3' where RADEK = 1"));
        proved(u("update H044 set TYP = null where RADEK = 3"));
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Banky")}));
        k = p.okno<TFormU15>();
        ASSERT_TRUE(k);
        p.odpovedi().clear();
    }
};

// "Nespárované" on the grid shows the line without a code, the report of
// the same item does not; printing from the list before the statement was
// opened loads it first.
TEST_F(ReportyVypisu, TheUnpairedReportFollowsTheFilterAndLeavesOutLinesWithoutACode)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    QTest::mouseClick(k->RadioUhrady.at(1), Qt::LeftButton);
    zpracuj();
    const QString nesparovane = tiskni(p, k, "TBANKA02", vystup);
    EXPECT_TRUE(nesparovane.contains(u("Nespárované položky"))) << nesparovane.toStdString();
    EXPECT_TRUE(nesparovane.contains(u("Druha platba"))) << nesparovane.toStdString();
    EXPECT_FALSE(nesparovane.contains(u("Treti platba"))) << nesparovane.toStdString();
    EXPECT_FALSE(nesparovane.contains(u("Prvni platba"))) << nesparovane.toStdString();

    // The item chosen on the list applies to the statement opened after it.
    k->PageControl1->setCurrentWidget(k->TabList2);
    zpracuj();
    auto* m = qobject_cast<MemTableModel*>(k->CRDBGrid21->model());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(typyVMrizce(k, 1), (QStringList{QStringLiteral("0"), QString()}));
    EXPECT_EQ(typyVMrizce(k, 2), QStringList{QStringLiteral("3")});
}

// A posted statement: a line posted in two journal rows is listed twice,
// from the credit side where the debit is the bank account; a line not
// posted once, without journal columns.
TEST_F(ReportyVypisu, ThePostingReportListsEachLineWithItsJournalRows)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The journal rows as the posting of the statement writes them.
    proved(u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, STREDM, STREDD, KC, RADEK_H044) "
             "values ('BV', 10007, 1, '2026-03-02', '221000', '311000', '', 'S1', 200, 1)"));
    proved(u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, STREDM, STREDD, KC, RADEK_H044) "
             "values ('BV', 10007, 2, '2026-03-02', '221000', '324000', '', 'S2', 100, 1)"));
    proved(u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, STREDM, STREDD, KC, RADEK_H044) "
             "values ('BV', 10007, 3, '2026-03-02', '568000', '221000', 'S3', '', 50, 2)"));
    const QString text = tiskni(p, k, "TBANKA03", vystup);
    for (const char* co : {"Výpis se zaúčtováním", "DAL", "311000", "324000", "MD", "568000", "S3", "Treti platba"})
        EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    EXPECT_EQ(text.count(u("Prvni platba")), 2) << text.toStdString();
    EXPECT_EQ(text.count(u("Treti platba")), 1) << text.toStdString();
}

// A double click on the rate of the current line asks for it and writes it
// to the line; a point is read as the decimal comma.
TEST_F(ReportyVypisu, ADoubleClickOnTheRateWritesTheLinesRate)
{
    k->PageControl1->setCurrentWidget(k->TabList2);
    zpracuj();
    k->CRDBGrid21->setCurrentIndex(k->CRDBGrid21->model()->index(1, 0));
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u("Rozúčtování avíza"));
            auto* e = w->findChild<QLineEdit*>(QStringLiteral("EditZadani"));
            ASSERT_TRUE(e);
            EXPECT_EQ(e->text(), QStringLiteral("1"));
            e->setText(QStringLiteral("25.5"));
            QTest::keyClick(e, Qt::Key_Return);
        });
        QTest::mouseDClick(k->LabelKurz, Qt::LeftButton);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select RADEK, KURZ from H044 order by RADEK")), (QStringList{u("1|1"), u("2|25.5"), u("3|1")}))
        << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace formu15_mt940_test
