// What a user may type into a cell of a document line: the values taken and
// the texts refused with a message.
#include <gtest/gtest.h>
#include <QDate>
#include "documents/obchod/vstupradku.h"

namespace {

// Builds the column description a typed text is checked against. The field's name is a bare "X"
// while the tests pass the caption separately, so a message containing the caption proves that the
// user is told the column's title. The size matters for text columns; the table leaves it at 0 for
// the others.
MemFieldDef pole(MemFieldType typ, int size = 0)
{
    MemFieldDef d;
    d.name = QStringLiteral("X");
    d.type = typ;
    d.size = size;
    return d;
}

} // namespace

TEST(VstupRadku, NumbersDatesAndTextsAreTakenOrRefused)
{
    using T = MemFieldType;
    // The cases come in pairs around each limit: 999999999 is taken and 1000000000 refused; 15
    // characters fit and 16 do not; 40000 is beyond a 16-bit integer. A blank, ordinary or
    // non-breaking, is accepted as a thousands separator, so "1 234,50" is a number while "12 34"
    // is not.
    struct Pripad {
        T typ;
        int size;
        QString text;
        const char* hodnota;   // the value taken as text; nullptr = refused
    } const pripady[] = {
        {T::Currency, 0, QStringLiteral("12,5"), "12.5000"},
        {T::Currency, 0, QStringLiteral("12.5"), "12.5000"},
        {T::Currency, 0, QStringLiteral(",5"), "0.5000"},
        {T::Currency, 0, QStringLiteral("-3"), "-3.0000"},
        {T::Currency, 0, QStringLiteral("1 234,50"), "1234.5000"},
        {T::Currency, 0, QStringLiteral("1\u00a0234"), "1234.0000"},
        {T::Currency, 0, QStringLiteral("999999999"), "999999999.0000"},
        {T::Currency, 0, QString(), "0"},
        {T::Currency, 0, QStringLiteral("1e9"), nullptr},
        {T::Currency, 0, QStringLiteral("1,2,3,4"), nullptr},
        {T::Currency, 0, QStringLiteral("30.2."), nullptr},
        {T::Currency, 0, QStringLiteral("1000000000"), nullptr},
        {T::Currency, 0, QStringLiteral("0,12345"), nullptr},
        {T::Currency, 0, QStringLiteral("-"), nullptr},
        {T::Currency, 0, QStringLiteral("."), nullptr},
        {T::Currency, 0, QStringLiteral("12 34"), nullptr},
        {T::SmallInt, 0, QStringLiteral("12"), "12"},
        {T::SmallInt, 0, QStringLiteral("40000"), nullptr},
        {T::SmallInt, 0, QStringLiteral("1,5"), nullptr},
        {T::String, 15, QStringLiteral("123456789012345"), "123456789012345"},
        {T::String, 15, QStringLiteral("1234567890123456"), nullptr},
        {T::Date, 0, QStringLiteral("01.03.2024"), "2024-03-01"},
        {T::Date, 0, QStringLiteral("30.02.2024"), nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        const obchod::VstupBunky v = obchod::ZkontrolujVstup(pole(p.typ, p.size), QStringLiteral("Množství"), p.text);
        if (!p.hodnota) {
            EXPECT_FALSE(v.chyba.isEmpty());
            EXPECT_TRUE(v.chyba.contains(QStringLiteral("Množství")));
            // A refused text has no value to compare.
            continue;
        }
        ASSERT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
        // The exact type is asked besides canConvert, because a QVariant holding another type may
        // be convertible as well. A Currency prints with four decimals, as in "12.5000"; a date is
        // turned into ISO form so the result does not depend on the locale.
        const QString taken = p.typ == T::Currency ? (v.hodnota.canConvert<Currency>() && v.hodnota.metaType() == QMetaType::fromType<Currency>()
                                                          ? v.hodnota.value<Currency>().toString()
                                                          : v.hodnota.toString())
                              : p.typ == T::Date ? v.hodnota.toDate().toString(Qt::ISODate)
                                                 : v.hodnota.toString();
        EXPECT_EQ(taken, QString::fromUtf8(p.hodnota));
    }
}
