// The first invoice of a new firm, worked as a new user works it: an empty
// program folder started for the first time, the firm's bank account, the
// customer and two items typed into their windows, an invoice typed by keys
// and clicks, printed through the real preview into a PDF whose text and QR
// payment are read back, and posted into the journal. Nothing is written into
// the databases by the test itself: what the road needs, the first start makes.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/formu11.h"
#include "addresses/formh32.h"
#include "platform/memtable/memtablemodel.h"
#include "reports/nahled.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdl.h"
#include "shared/dialogs/formtd1.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

namespace {

using testsupport::UzivatelskyProgram;

using namespace cesta;

// The field of the lines grid the cursor is in.
QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

} // namespace

TEST(UzivatelPrvniFaktura, TheFirstInvoiceOfANewFirmIsPrintedWithItsQrPaymentAndPosted)
{
    for (const char* p : {"pdftotext", "pdftoppm", "zbarimg"})
        if (!testsupport::maProgram(QLatin1String(p))) GTEST_SKIP() << "no " << p;
    UzivatelskyProgram p;
    p.odpovedi().clear();   // what the first start said
    QTemporaryDir vystup;

    // ---- the firm's bank account
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("19-2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"IBAN", QStringLiteral("CZ6508000000192000145399")},
                                                 {"MENA", QStringLiteral("CZK")}}));
    ASSERT_EQ(radky(u("select CISLOUCTU, SMER, IBAN from HC03")), QStringList{u("19-2000145399|0800|CZ6508000000192000145399")});

    // ---- the customer, and two items at 21 % and 12 %
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    ASSERT_NO_FATAL_FAILURE(prvnifirma::dvePolozkyFaktur(p));

    // ---- the invoice
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* kniha = p.okno<TFormU13>();
    ASSERT_TRUE(kniha);
    TFrameUF3* f = kniha->FrameUF3;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    // the cursor waits in the head, on the issue date; Enter on to the customer
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->EditPole(QStringLiteral("DATVYST")));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(UzivatelskyProgram::fokus(), f->EditPole(QStringLiteral("NAZEV")));
    {
        testsupport::ModalniSkript s;
        // the address book's list on the firms found, Enter takes the one
        s.pak([](QWidget* w) {
            ASSERT_TRUE(w->inherits("TFormC01")) << w->metaObject()->className();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
            if (w->isVisible()) ADD_FAILURE() << "Enter did not take the firm";
        });
        UzivatelskyProgram::pis(u("Delta"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    EXPECT_EQ(f->EditPole(QStringLiteral("ICO"))->text(), u("25596641")) << zpravy(p).toStdString();
    // the lines: the item's number, then its quantity
    QTableView* g = f->DBGridA2;
    struct Radek { const char *cislo, *mnoz; };
    klikni(g->viewport());
    for (const Radek& r : {Radek{"MONT", "3"}, Radek{"LANO", "2,5"}}) {
        SCOPED_TRACE(r.cislo);
        ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
        UzivatelskyProgram::pis(u(r.cislo));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(u(r.mnoz));
        // Enter through the rest of the line stores it and opens the next one
        const int pred = kniha->U224.RecordCount();
        QStringList cesta;
        for (int i = 0; i < 20 && kniha->U224.RecordCount() == pred; ++i) {
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            cesta << sloupec(g);
        }
        ASSERT_EQ(kniha->U224.RecordCount(), pred + 1) << cesta.join(' ').toStdString() << " " << zpravy(p).toStdString();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_EQ(kniha->U224.RecordCount(), 2);
    // the VAT recapitulation on screen as it is written: each band at its own
    // rate, the rounding to whole crowns a line of the basic band
    const auto naObrazovce = [f](const char* pole) {
        QLineEdit* e = f->EditPole(QLatin1String(pole));
        return e ? e->text() : QStringLiteral("<none>");
    };
    const QStringList obrazovka{naObrazovce("KCBD2"), naObrazovce("KCDPH2"), naObrazovce("KCBD1"), naObrazovce("KCDPH1"),
                                naObrazovce("KCZAOK"), naObrazovce("FAKTCELK")};
    EXPECT_EQ(obrazovka.join('|'), u("29,75|6,25|12,50|1,50|0,00|50,00"));

    // "Zapsat": the preview at once, saved as PDF; then the posting question.
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("faktura1")));
        p.odpovedi().answer(ui::Yes);   // "Zaúčtovat fakturu ?"
        klikni(kniha->btnZapsat);
    }
    const QString n = radky(u("select max(FAKTURA) from H023")).value(0);
    ASSERT_FALSE(n.isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat fakturu ?"))) << zpravy(p).toStdString();
    // The write appends the rounding to whole crowns as a line of the basic band
    // (-0,30 with its VAT -0,05), so the stored bands take it in.
    EXPECT_EQ(radky(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, KCCELC from H023")),
              QStringList{u("29.75|6.25|12.5|1.5|50|50")});
    EXPECT_EQ(radky(u("select CISLO, TYPDPH, SAZBADPH, MNOZ, PCENA, KCBD from H024 order by RADEK")),
              QStringList({u("MONT|210|21|3|10|30"), u("LANO|215|12|2.5|5|12.5"), u("ZAOK|210|21|1|-0.25|-0.25")}));
    const QString pdf1 = vystup.filePath(QStringLiteral("faktura1.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf1)) << zpravy(p).toStdString();

    // ---- the posting: the journal shows the invoice's lines; "Zapsat" writes them
    auto* denik = p.okno<TFormU11>();
    ASSERT_TRUE(denik) << zpravy(p).toStdString();
    EXPECT_EQ(denik->U052.RecordCount(), 3);
    p.odpovedi().clear();
    klikni(denik->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select UCETM, UCETD, KC from H052 order by RADEK")),
              QStringList({u("311000|343015|1.5"), u("311000|343021|6.25"), u("311000|602000|42.25")}));
    EXPECT_EQ(radky(u("select ZAUCT from H023")), QStringList{u("A")});

    // ---- F6 "Faktura" from the book, its PDF read back
    if (kniha->bF2) {
        p.odpovedi().answer(ui::Yes);
        klikni(kniha->btnZrusit);
    }
    ASSERT_FALSE(kniha->bF2);
    kniha->PageControl1->setCurrentIndex(0);
    kniha->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const auto polozky = d->ListBox1->findItems(QStringLiteral("Faktura"), Qt::MatchExactly);
            ASSERT_EQ(polozky.size(), 1);
            d->ListBox1->setCurrentItem(polozky.first());
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("faktura2")));
        UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
    const QString pdf2 = vystup.filePath(QStringLiteral("faktura2.pdf"));
    for (const QString& soubor : {pdf1, pdf2}) {
        SCOPED_TRACE(soubor.toStdString());
        ASSERT_TRUE(QFileInfo::exists(soubor));
        const QString text = testsupport::textPdf(soubor);
        for (const char* co : {"Faktura - daňový doklad", "Zkušební data", "00000001", "Delta s.r.o.", "Krátká 3", "25596641",
                               "CZ25596641", "19-2000145399", "Montáž", "Lano", "Rekapitulace DPH", "Celkem k úhradě",
                               "30,00", "29,75", "6,25", "12,50", "1,50", "50,00"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
        EXPECT_TRUE(text.contains(n)) << text.toStdString();
        const QString qr = testsupport::carovyKodPdf(soubor, vystup.filePath(QStringLiteral("strana")));
        EXPECT_TRUE(qr.startsWith(u("QR-Code:SPD*1.0*ACC:CZ6508000000192000145399*AM:50.00*CC:CZK*"))) << qr.toStdString();
        EXPECT_TRUE(qr.contains(QStringLiteral("*X-VS:") + n)) << qr.toStdString();
    }
}
