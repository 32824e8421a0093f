// The invoice print with the program's own invoice template, as a user meets
// it: an invoice typed into "Účetnictví → Faktury vystavené" and written is
// shown at once; printed again by F6 "Faktura" and written as a PDF, its text
// holds the number, both firms with their IČO and DIČ, the seller's bank
// account and IBAN, the lines, the VAT recapitulation and the totals, and its
// QR payment reads back as the amount to the seller's IBAN.
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/formu01.h"
#include "admin/formh06.h"
#include <QLineEdit>
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"

using testsupport::hodnota;

namespace uzivateltiskfv {

class UzivatelTiskFVTest : public fakturytest::FakturyTest {
protected:
    std::unique_ptr<fakturytest::NahledyPdf> tisk;   // the program folder's templates, the previews as PDFs
    TNastaveniStrany strana;

    void SetUp() override
    {
        FakturyTest::SetUp();
        strana = NastaveniStrany;
        // the firm's bank account, typed into its window as the user does
        ASSERT_TRUE(program->menu({QStringLiteral("Číselníky"), QStringLiteral("Bankovní účty")}));
        TFormH06* ucty = program->okno<TFormH06>();
        ASSERT_TRUE(ucty);
        ucty->DBGrid1->setFocus();
        klavesa(Qt::Key_F2);
        ASSERT_TRUE(ucty->bF2);
        for (const auto& [pole, text] : {std::pair{"NAZEVUCTU", "Běžný účet"}, {"CISLOUCTU", "19-2000145399"}, {"SMER", "0800"},
                                         {"IBAN", "CZ65 0800 0000 1920 0014 5399"}, {"MENA", "CZK"}}) {
            auto* e = ucty->findChild<QLineEdit*>(QLatin1String(pole));
            ASSERT_TRUE(e) << pole;
            klikni(e);
            e->selectAll();
            testsupport::pis(e, QString::fromUtf8(text));
            klavesa(Qt::Key_Return);
        }
        klikni(ucty->btnZapsat);
        ASSERT_FALSE(ucty->bF2) << zpravy().join('\n').toStdString();
        program->odpovedi().clear();
        // the preview's "save as PDF"
        tisk = std::make_unique<fakturytest::NahledyPdf>(false);
    }
    void TearDown() override
    {
        tisk.reset();
        NastaveniStrany = strana;
        FakturyTest::TearDown();
    }
};

TEST_F(UzivatelTiskFVTest, AWrittenInvoicePrintsWithFirmsBankLinesVatAndQrPayment)
{
    for (const char* p : {"pdftotext", "pdftoppm", "zbarimg"})
        if (!testsupport::maProgram(QLatin1String(p))) GTEST_SKIP() << "no " << p;
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    napisDoHlavy(QStringLiteral("ULICE"), QStringLiteral("Krátká 3"));
    napisDoHlavy(QStringLiteral("MISTO"), QStringLiteral("Olomouc"));
    napisDoHlavy(QStringLiteral("ICO"), QStringLiteral("25596641"));
    napisDoHlavy(QStringLiteral("DIC"), QStringLiteral("CZ25596641"));
    napisDoHlavy(QStringLiteral("KU1"), QStringLiteral("1"));
    pridejRadek(QStringLiteral("Montáž regálů"), QStringLiteral("2"), QStringLiteral("250"), QStringLiteral("210"));
    zapsat();
    const QString n = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    ASSERT_EQ(hodnota(data(), "select KU1 from H023 where FAKTURA = " + n), "1");
    // shown at once after the write
    ASSERT_EQ(tisk->pdf.size(), 1) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(testsupport::textPdf(tisk->pdf.first()).contains(n));

    // the next entry the write opened is left, back to the list
    if (k->bF2) {
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2);
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    // F6 "Faktura" in the preview, its PDF, and the same invoice written as PDF without preview (mode 44)
    ASSERT_TRUE(naFakturu(n.toLongLong())) << n.toStdString();
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const auto polozky = d->ListBox1->findItems(QStringLiteral("Faktura"), Qt::MatchExactly);
            ASSERT_EQ(polozky.size(), 1);
            d->ListBox1->setCurrentItem(polozky.first());
            d->btnPreview->click();
        });
        k->window()->activateWindow();
        zpracuj();
        k->DBGrid1->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
    ASSERT_EQ(tisk->pdf.size(), 2) << zpravy().join('\n').toStdString();
    const QString soubor = tisk->dir.filePath(QStringLiteral("faktura.pdf"));
    FormU01->mailPredmet = QStringLiteral("#") + soubor;
    bool konec = false;
    k->PripravDataTisk(44, QStringLiteral("TKNPOH01"), konec);
    EXPECT_TRUE(konec);
    ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy().join('\n').toStdString();

    for (const QString& f : {tisk->pdf.at(1), soubor}) {
        SCOPED_TRACE(f.toStdString());
        const QString text = testsupport::textPdf(f);
        for (const char* co : {"Faktura - daňový doklad", "!!! Zkušební data !!!", "00000001", "CZ00000001", "Delta s.r.o.",
                               "25596641", "CZ25596641", "19-2000145399", "0800", "CZ6508000000192000145399",
                               "Montáž regálů", "Rekapitulace DPH", "Celkem k úhradě"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(co))) << co << " in\n" << text.toStdString();
        EXPECT_TRUE(text.contains(n)) << text.toStdString();
        // the base, the VAT and the total
        for (const char* castka : {"500", "105", "605"})
            EXPECT_TRUE(text.contains(QLatin1String(castka))) << castka << " in\n" << text.toStdString();
        // in the page's layout the recapitulation's total row carries its amount alone, no zero base or VAT
        const QString strana = testsupport::textPdf(f, true);
        EXPECT_TRUE(strana.contains(QRegularExpression(QStringLiteral("Celkem k úhradě\\s+605,00\\s*\\n")))) << strana.toStdString();
        EXPECT_FALSE(strana.contains(QRegularExpression(QStringLiteral("Celkem k úhradě\\s+0,00")))) << strana.toStdString();
        const QString qr = testsupport::carovyKodPdf(f, tisk->dir.filePath(QStringLiteral("strana")));
        EXPECT_TRUE(qr.startsWith(QLatin1String("QR-Code:SPD*1.0*"))) << qr.toStdString();
        EXPECT_TRUE(qr.contains(QLatin1String("ACC:CZ6508000000192000145399"))) << qr.toStdString();
        EXPECT_TRUE(qr.contains(QLatin1String("*AM:605.00*"))) << qr.toStdString();
    }
}

} // namespace uzivateltiskfv
