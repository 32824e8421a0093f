// The payment records that the lines of a cash document make in a firm
// database from the template: a line paying a received invoice ("FP") gives
// its row in H071, one paying an issued invoice ("FV") its row in H073, under
// source "PP"/"PV", number book * 1000000 + document and the line's GUID; a
// refund counts negative. The cash book's write only replaces the lines, so
// these rows must follow every insert, change and delete of a line.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

using testsupport::hodnota;
using testsupport::proved;
using testsupport::radky;

namespace {

const QString kPlatby = QStringLiteral(
    "select FAKTURA, ZDROJ, DOKLAD, RADEK, cast(DATUM as varchar(10)), cast(cast(KC as numeric(18,2)) as varchar(20)), "
    "cast(cast(KCDPHPD as numeric(18,2)) as varchar(20)), cast(cast(CM as numeric(18,2)) as varchar(20)), MENA, "
    "cast(cast(KURZ as numeric(18,2)) as varchar(20)), cast(KOEFKURZU as integer), TEXT, "
    "coalesce(GUID, '-'), CU from %1 order by ID");

class PlatbyPokladny : public ::testing::Test {
protected:
    void SetUp() override
    {
        d = vzor.connect();
        // an issued and a received invoice the lines pay, and a head in each sign
        // of book 2 (the head is written before its lines)
        proved(*d, QStringLiteral("insert into H023 (FAKTURA) values (2024001)"));
        proved(*d, QStringLiteral("insert into H021 (FAKTURA) values (2024501)"));
        hlava(QStringLiteral("P"), 7, QStringLiteral("CZK"), 1);
        hlava(QStringLiteral("V"), 8, QStringLiteral("Kč"), 1);
    }
    void hlava(const QString& znak, int doklad, const QString& mena, double kurz)
    {
        proved(*d, QStringLiteral("insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, MENA, KURZ, CU) "
                                  "values (2, :P1, :P2, '2024-03-05', 'Úhrady', :P3, :P4, 3)"),
               {znak, doklad, mena, kurz});
    }
    void radek(const QString& znak, int doklad, int radek, const QVariant& typFakt, const QVariant& faktura,
               const QString& kcbd, const QString& valuty, const QVariant& guid)
    {
        proved(*d, QStringLiteral("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, POPIS, TYPDPH, TYPFAKT, FAKTURA, "
                                  "KCBD, KCDPHPD, VALUTY, GUID) "
                                  "values (2, :P1, :P2, :P3, 'Platba faktury', '009', :P4, :P5, :P6, 0, :P7, :P8)"),
               {znak, doklad, radek, typFakt, faktura, kcbd, valuty, guid});
    }
    // what the issued invoice counts as paid
    QString zaplaceno()
    {
        return hodnota(*d, QStringLiteral("select cast(cast(KCZAPL as numeric(18,2)) as varchar(20)) from H023 "
                                          "where FAKTURA = 2024001"));
    }
    // the rows one per line, so that a failure shows them as text
    std::string h071() { return radky(*d, kPlatby.arg(QStringLiteral("H071"))).join('\n').toStdString(); }
    std::string h073() { return radky(*d, kPlatby.arg(QStringLiteral("H073"))).join('\n').toStdString(); }

    testsupport::TempDatabase vzor{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d;
};

std::string text(const QStringList& r) { return r.join('\n').toStdString(); }

const QString kGuid = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");

} // namespace

// What one line makes, by sign, kind of invoice and what the line carries.
TEST_F(PlatbyPokladny, OneLineMakesTheRowOfTheInvoiceItPays)
{
    struct Pripad {
        const char* nazev;
        const char* znak;
        QVariant typFakt;
        QVariant faktura;
        const char* kcbd;
        QStringList ocekH071;
        QStringList ocekH073;
    };
    const QVariant nic;
    const std::vector<Pripad> pripady = {
        {"a receipt paying an issued invoice", "P", "FV", 2024001, "1210.00", {},
         {"2024001|PP|2000007|1|2024-03-05|1210.00|0.00|1210.00|CZK|1.00|1|Platba faktury|" + kGuid + "|3"}},
        {"an expense paying an issued invoice is a refund", "V", "FV", 2024001, "500.00", {},
         {"2024001|PV|2000008|1|2024-03-05|-500.00|0.00|-500.00|CZK|1.00|1|Platba faktury|" + kGuid + "|3"}},
        {"an expense paying a received invoice", "V", "FP", 2024501, "800.00",
         {"2024501|PV|2000008|1|2024-03-05|800.00|0.00|800.00|CZK|1.00|1|Platba faktury|" + kGuid + "|3"}, {}},
        {"a receipt paying a received invoice is a refund", "P", "FP", 2024501, "75.50",
         {"2024501|PP|2000007|1|2024-03-05|-75.50|0.00|-75.50|CZK|1.00|1|Platba faktury|" + kGuid + "|3"}, {}},
        {"a line without an invoice", "P", nic, nic, "100.00", {}, {}},
        {"the desk's takings with the invoice of the sale", "P", "PD", 2024001, "100.00", {}, {}},
        {"an invoice payment without the invoice's number", "P", "FV", nic, "100.00", {}, {}},
        {"an invoice payment to invoice 0", "V", "FP", 0, "100.00", {}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString znak = QString::fromLatin1(p.znak);
        const int doklad = znak == QLatin1String("P") ? 7 : 8;
        radek(znak, doklad, 1, p.typFakt, p.faktura, QString::fromLatin1(p.kcbd), QString::fromLatin1(p.kcbd), kGuid);
        EXPECT_EQ(h071(), text(p.ocekH071));
        EXPECT_EQ(h073(), text(p.ocekH073));
        proved(*d, QStringLiteral("delete from H026"));
        EXPECT_EQ(h071(), text(QStringList{}));
        EXPECT_EQ(h073(), text(QStringList{}));
    }
}

// A line's row lives as long as the line: a changed amount changes it (and the
// invoice's paid sum with it), a deleted line takes it away, and the rows of
// the other lines stay.
TEST_F(PlatbyPokladny, TheRowFollowsItsLineThroughChangesAndDeletion)
{
    const QString guid2 = QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
    radek(QStringLiteral("P"), 7, 1, QStringLiteral("FV"), 2024001, QStringLiteral("1000.00"),
          QStringLiteral("1000.00"), kGuid);
    radek(QStringLiteral("P"), 7, 2, QStringLiteral("FV"), 2024001, QStringLiteral("210.00"),
          QStringLiteral("210.00"), guid2);
    EXPECT_EQ(zaplaceno(),
              "1210.00");

    proved(*d, QStringLiteral("update H026 set KCBD = 900, VALUTY = 900 where RADEK = 1"));
    EXPECT_EQ(h073(), text((QStringList{
                          "2024001|PP|2000007|2|2024-03-05|210.00|0.00|210.00|CZK|1.00|1|Platba faktury|" + guid2 + "|3",
                          "2024001|PP|2000007|1|2024-03-05|900.00|0.00|900.00|CZK|1.00|1|Platba faktury|" + kGuid + "|3"})));
    EXPECT_EQ(zaplaceno(),
              "1110.00");

    // a line paying nothing any more keeps no row
    proved(*d, QStringLiteral("update H026 set TYPFAKT = null, FAKTURA = null where RADEK = 2"));
    EXPECT_EQ(h073(), text(QStringList{"2024001|PP|2000007|1|2024-03-05|900.00|0.00|900.00|CZK|1.00|1|Platba faktury|" + kGuid
                                  + "|3"}));

    proved(*d, QStringLiteral("delete from H026 where RADEK = 1"));
    EXPECT_EQ(h073(), text(QStringList{}));
    EXPECT_EQ(zaplaceno(),
              "0.00");
}

// A line written without a GUID (by an older program) is found by its source,
// number, line and invoice; the same line number of another document keeps its
// row.
TEST_F(PlatbyPokladny, ALineWithoutGuidTakesOnlyItsOwnRowAway)
{
    hlava(QStringLiteral("P"), 9, QStringLiteral("CZK"), 1);
    radek(QStringLiteral("P"), 7, 1, QStringLiteral("FV"), 2024001, QStringLiteral("100.00"), QStringLiteral("100.00"),
          QVariant());
    radek(QStringLiteral("P"), 9, 1, QStringLiteral("FV"), 2024001, QStringLiteral("40.00"), QStringLiteral("40.00"),
          QString());
    EXPECT_EQ(h073(), text((QStringList{"2024001|PP|2000007|1|2024-03-05|100.00|0.00|100.00|CZK|1.00|1|Platba faktury|-|3",
                                   "2024001|PP|2000009|1|2024-03-05|40.00|0.00|40.00|CZK|1.00|1|Platba faktury|-|3"})));
    proved(*d, QStringLiteral("delete from H026 where DOKLAD = 7"));
    EXPECT_EQ(h073(), text(QStringList{"2024001|PP|2000009|1|2024-03-05|40.00|0.00|40.00|CZK|1.00|1|Platba faktury|-|3"}));
}

// The amount in the currency and the rate of a foreign-currency book go with
// the row; crowns written as the users write them count as CZK.
TEST_F(PlatbyPokladny, CurrencyAndRateComeFromTheHead)
{
    hlava(QStringLiteral("P"), 10, QStringLiteral("eur"), 25.1);
    radek(QStringLiteral("P"), 10, 1, QStringLiteral("FV"), 2024001, QStringLiteral("2510.00"), QStringLiteral("100.00"),
          kGuid);
    radek(QStringLiteral("V"), 8, 1, QStringLiteral("FP"), 2024501, QStringLiteral("300.00"), QStringLiteral("300.00"),
          QStringLiteral("A1"));
    EXPECT_EQ(h073(), text(QStringList{"2024001|PP|2000010|1|2024-03-05|2510.00|0.00|100.00|EUR|25.10|1|Platba faktury|" + kGuid
                                  + "|3"}));
    EXPECT_EQ(h071(), text(QStringList{"2024501|PV|2000008|1|2024-03-05|300.00|0.00|300.00|CZK|1.00|1|Platba faktury|A1|3"}));
}
