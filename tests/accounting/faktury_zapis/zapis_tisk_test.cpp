// An invoice set to print at once is shown in the print preview right after
// its write; its PDF carries the number the write gave. An opening balance is
// not printed.
#include <QFileInfo>
#include <QTemporaryDir>
#include "accounting/faktury/formu13.h"
#include "accounting/formu01.h"
#include "support/fakturytest.h"
#include "platform/memtable/memtable.h"
#include "reports/nahledpdf.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "shared/records/tu001.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"

using testsupport::hodnota;

namespace zapistisk {

class ZapisTiskTest : public fakturytest::FakturyTest {
protected:
    std::unique_ptr<fakturytest::NahledyPdf> tisk;

    void SetUp() override
    {
        FakturyTest::SetUp();
        TU001.FVUctPoZap = 0;
        TU002.FVTiskFa = 1;
        // The invoice form of this test: the number and the customer per row.
        tisk = std::make_unique<fakturytest::NahledyPdf>(true);
    }
    void TearDown() override
    {
        tisk.reset();
        FakturyTest::TearDown();
    }
};

TEST_F(ZapisTiskTest, AnInvoiceSetToPrintAtOnceIsShownWithItsNumber)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("210"));
    zapsat();
    const QString n = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(tisk->predlohy, QStringList{QStringLiteral("TKNPOH01")});
    ASSERT_EQ(tisk->pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString text = testsupport::textPdf(tisk->pdf.first(), false, QString());
    EXPECT_TRUE(text.contains(n)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Delta s.r.o."))) << text.toStdString();

    // An opening balance is not printed.
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    k->ZapisPocatecnihoStavu();
    zpracuj();
    ASSERT_TRUE(k->bF2 && k->zapisPS);
    napisDoHlavy(QStringLiteral("FAKTURA"), QStringLiteral("2019000001"));
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    napisDoHlavy(QStringLiteral("DATVYST"), QDate(TU001.Rok - 1, 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
    pridejRadek(QStringLiteral("Zůstatek"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("009"));
    zapsat();
    EXPECT_EQ(hodnota(data(), "select count(*) from H023 where FAKTURA = 2019000001"), "1");
    EXPECT_EQ(tisk->pdf.size(), 1);
}

} // namespace zapistisk
