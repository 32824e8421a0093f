// "Zapsat" of the issued-invoice book as a user works it: F2, the customer's
// name and two lines typed into the real widgets, "Zapsat" clicked; then the
// list and the rows the write left (number series, head, lines, history).
#include <QLineEdit>
#include <QPushButton>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/seznamknihy.h"
#include "support/fakturytest.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace zapistest {

class ZapisTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }

    // The number the series FV of book 1 gives next (not reserved).
    qint64 dalsiCislo()
    {
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        db::Query q(t);
        return DalsiCislo(QStringLiteral("FV"), TU001.FVKniha, false, q);
    }

    // A new invoice of two lines typed and written.
    void novaDvouradkova(const QString& nazev = QStringLiteral("Odběratel s.r.o."))
    {
        ASSERT_TRUE(zacniNovou());
        napisDoHlavy(QStringLiteral("NAZEV"), nazev);
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("210"));
        pridejRadek(QStringLiteral("Materiál"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("215"));
        ASSERT_EQ(kniha()->U224.RecordCount(), 2);
        // A further line begun and left without a text is dropped by the write.
        kniha()->U224.Append();
        zapsat();
    }
};

TEST_F(ZapisTest, ANewInvoiceOfTwoLinesIsWrittenUnderTheNextNumberOfItsSeries)
{
    const qint64 cislo = dalsiCislo();
    ASSERT_GT(cislo, 0);
    novaDvouradkova();
    TFormU13* k = kniha();
    ASSERT_TRUE(k);
    EXPECT_FALSE(zpravy().contains(QStringLiteral("Fakturu se nepodařilo zapsat !"))) << zpravy().join('\n').toStdString();
    // The next entry began; leaving it shows the list with the invoice.
    EXPECT_TRUE(k->bF2);
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_FALSE(k->bF2);
    EXPECT_TRUE(cislaSeznamu().contains(cislo));

    const QString c = QString::number(cislo);
    EXPECT_EQ(hodnota(data(), "select count(*) from H016 where TYP = 'FV' and KOD = 1 and CISDOK = :P1", {cislo}), "1");
    EXPECT_EQ(radky(data(), "select NAZEV, VARSYM, PUVOD, DRUH, ZAUCT, UCETUC, HLASENIDPH, cast(KCBD2 as numeric(18,2)), "
                            "cast(KCBD1 as numeric(18,2)) from H023 where FAKTURA = :P1", {cislo}),
              QStringList{"Odběratel s.r.o.|" + c + "|F|B|N|000000|N|1000|100"});
    EXPECT_EQ(radky(data(), "select RADEK, POPIS, cast(KCBD as numeric(18,2)), TYPDPH from H024 where FAKTURA = :P1 order by RADEK",
                    {cislo}),
              (QStringList{"1|Práce|1000|210", "2|Materiál|100|215"}));
    EXPECT_EQ(radky(data(), "select TEXT from H074 where FAKTURA = :P1", {cislo}), QStringList{"Zápis faktury"});
    // The change log names the written invoice.
    EXPECT_EQ(hodnota(data(), "select count(*) from H005 where ZMENA = 'Nová položka' and KLICE = :P1", {c}), "1");
}

} // namespace zapistest
