// What the trade documents' printouts share: a typed list of document
// numbers, and the advance deductions of an invoice by VAT type.
#include <gtest/gtest.h>
#include "documents/obchod/cisladokladu.h"
#include "documents/obchod/odpocty.h"
#include "platform/memtable/memtable.h"

// Checks two helpers with plain values, needing no database or window. The first turns typed text
// into document numbers and gives either the whole list or nothing. The second walks an in-memory
// table of invoice lines and sums the advances and the further rates into separate totals, picked
// by line kind and VAT type.
TEST(DokladyTisku, InvoiceListsBecomeNumbers)
{
    EXPECT_EQ(CislaDokladu(QStringLiteral("123")).value_or(QList<int64_t>{}), QList<int64_t>({123}));
    EXPECT_EQ(CislaDokladu(QStringLiteral("123, 124")).value_or(QList<int64_t>{}), QList<int64_t>({123, 124}));
    // One bad part refuses the whole list: the empty piece after the comma in "123,", zero and
    // negatives, and twenty digits, which overflow a 64-bit integer.
    for (const char* zly : {"", "123,", "1) or (1=1", "12a", "-5", "0", "123;124", "99999999999999999999"})
        EXPECT_FALSE(CislaDokladu(QLatin1String(zly)).has_value()) << zly;
}

TEST(DokladyTisku, AdvanceDeductionsByVatType)
{
    MemTable r(QStringLiteral("H024"));
    r.addField(QStringLiteral("DRUH"), MemFieldType::String, 1);
    r.addField(QStringLiteral("TYPDPH"), MemFieldType::String, 3);
    r.addField(QStringLiteral("KCBD"), MemFieldType::Currency);
    r.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    r.addField(QStringLiteral("PCENA"), MemFieldType::Currency);
    r.addField(QStringLiteral("PCENAD"), MemFieldType::Currency);
    r.Open();
    const auto radek = [&r](const char* druh, const char* typ, int64_t kcbd, int64_t mnoz, int64_t pcena, int64_t pcenad) {
        r.Append();
        r.FieldByName("DRUH").setAsString(druh);
        r.FieldByName("TYPDPH").setAsString(typ);
        r.FieldByName("KCBD").setAsCurrency(Currency::fromInt(kcbd));
        r.FieldByName("MNOZ").setAsCurrency(Currency::fromInt(mnoz));
        r.FieldByName("PCENA").setAsCurrency(Currency::fromInt(pcena));
        r.FieldByName("PCENAD").setAsCurrency(Currency::fromInt(pcenad));
        r.Post();
    };
    // The VAT of an advance is the price difference times the quantity: (1210 - 1000) × -1 = -210,
    // expected below at index 2.
    radek("A", "210", -1000, -1, 1000, 1210);   // an advance of the standard rate
    radek("A", "215", -500, -1, 500, 575);
    radek("A", "530", -300, -1, 300, 300);
    radek("A", "009", -200, -1, 200, 200);
    radek("A", "213", -100, -1, 100, 119);
    radek(" ", "213", 1000, 1, 1000, 1190);      // an ordinary line of the old rate
    radek(" ", "216", 333, 1, 333, 380);
    radek(" ", "210", 5000, 1, 5000, 6050);       // counted nowhere here
    // The cursor is left on the last row on purpose: the totals come out right only if the
    // calculation rewinds by itself, and it must finish on row 1.
    r.Last();
    const OdpoctyFaktury o = VypocetOdpoctu1(r);
    EXPECT_EQ(r.RecNo(), 1);
    EXPECT_EQ(o.odecet_KcBD[2], Currency::fromInt(-1000));
    EXPECT_EQ(o.odecet_KcDPH[2], Currency::fromInt(-210));
    EXPECT_EQ(o.odecet_KcBD[1], Currency::fromInt(-500));
    EXPECT_EQ(o.odecet_KcDPH[1], Currency::fromInt(-75));
    EXPECT_EQ(o.odecet_KcBD0, Currency::fromInt(-300));
    EXPECT_EQ(o.odecet_KcND, Currency::fromInt(-200));
    EXPECT_EQ(o.odecet_KcDPH[4], Currency::fromInt(-19));
    // Bases of every line of the further rates, advances included, and their VAT rounded to hundredths.
    EXPECT_EQ(o.kcBD[4], Currency::fromInt(900));
    // The base is 1000 - 100 = 900, and 19 % of it is 171.
    EXPECT_EQ(o.kcDPH[4], Currency::fromInt(171));
    EXPECT_EQ(o.kcBD[7], Currency::fromInt(333));
    // The row's own prices differ by 380 - 333 = 47, so this value shows that the VAT is computed
    // from the base. The raw value counts ten-thousandths.
    EXPECT_EQ(o.kcDPH[7], Currency::fromRaw(466200));   // 333 × 14 % = 46.62
    EXPECT_EQ(o.kcBD[5], Currency{});
    EXPECT_EQ(o.kcDPH[5], Currency{});
}
