/*
 * Pins down the text routines by tables of inputs and expected results: amounts read and spelled
 * out, Czech company and tax numbers, bank accounts, SQL and XML quoting, diacritics, code pages
 * and barcode reader keys. Most routines are plain functions from text to text. KontrolaDIC also
 * reports through message boxes, which a ui::Responder collects, and one form of DoplnUcet writes
 * straight into a table field.
 */
#include <gtest/gtest.h>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/text/texts.h"

namespace {
// The text must be one that parse accepts, since its result is dereferenced unchecked.
Currency c(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }
// Holds all fifteen accented letters of Czech in lower case, so one string covers the conversions
// below.
const QString Pangram = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
}

TEST(PrevedNaCastku, ReadsTypedAmountsAndGivesZeroForTheRest)
{
    // Either a comma or a point may be the decimal separator, but not both in one amount. The
    // fifth decimal place rounds away from zero: 12.34565 gives 12.3457 and -0.00005 gives
    // -0.0001. Unreadable or too large input gives zero, so a caller cannot tell it from a typed
    // 0.
    struct Case { QString in; Currency out; };
    const Case cases[] = {
        {QStringLiteral("1 234.50 Kč"), c("1234.50")}, {QStringLiteral("-12,5"), c("-12.5")},
        {QStringLiteral("kč 5"), c("5")}, {QStringLiteral("12.34565"), c("12.3457")},
        {QStringLiteral("-0.00005"), c("-0.0001")}, {QStringLiteral("1\u00A0000"), c("1000")},
        {QStringLiteral("abc"), Currency()}, {QString(), Currency()}, {QStringLiteral("1,234.50"), Currency()},
        {QStringLiteral("12-"), Currency()}, {QStringLiteral("99999999999999999999"), Currency()},
        {QStringLiteral(","), Currency()}, {QStringLiteral("Kč"), Currency()},
    };
    for (const Case& k : cases) EXPECT_EQ(PrevedNaCastku(k.in), k.out) << k.in.toStdString();
}

TEST(PrevedNaSlova, WholeUnitsInCzechWords)
{
    // Groups of three digits are joined by '=', and an empty group is left out: 2001000111 has no
    // thousands. The sign and the hundredths are not spelled.
    struct Case { const char* in; QString out; };
    const Case cases[] = {
        {"1234.50", QStringLiteral("=jedentisíc=dvěstětřicetčtyři=")},
        {"21", QStringLiteral("=dvacetjedna=")},
        {"12000", QStringLiteral("=dvanácttisíc=")},    // eleven to nineteen take the genitive plural
        {"11000000", QStringLiteral("=jedenáctmilionů=")},
        {"14000000000", QStringLiteral("=čtrnáctmiliard=")},
        {"112000", QStringLiteral("=jednostodvanácttisíc=")},
        {"22000", QStringLiteral("=dvacetdvatisíce=")},
        {"0", QStringLiteral("=")},
        {"-21", QStringLiteral("=dvacetjedna=")},
        {"0.995", QStringLiteral("=jedna=")},          // hundredths first, so this is 1.00
        {"2000000", QStringLiteral("=dvamiliony=")},
        {"5000000", QStringLiteral("=pětmilionů=")},
        {"1001002", QStringLiteral("=jedenmilion=jedentisíc=dvě=")},
        {"2001000111", QStringLiteral("=dvěmiliardy=jedenmilion=jednostojedenáct=")},
        {"999999999999.99", QStringLiteral("=devětsetdevadesátdevětmiliard=devětsetdevadesátdevětmilionů="
                                           "devětsetdevadesátdevěttisíc=devětsetdevadesátdevět=")},
        {"999999999999.995", QString()},               // rounds past the twelve places
    };
    for (const Case& k : cases) EXPECT_EQ(PrevedNaSlova(c(k.in)), k.out) << k.in;
    // The lowest 64-bit value has no positive counterpart, so its sign cannot be dropped by plain
    // negation; the result is empty.
    EXPECT_EQ(PrevedNaSlova(Currency::fromRaw(INT64_MIN)), QString());
    // A single group comes without the closing '=' that the whole amount has. 1000 does not fit
    // into three digits and gives no words.
    EXPECT_EQ(PrevedSkupinuNaSlova(415, 1), QStringLiteral("=čtyřistapatnáct"));
    EXPECT_EQ(PrevedSkupinuNaSlova(1000, 1), QStringLiteral("="));
}

TEST(KontrolaICO, CheckDigitModulo11)
{
    // The first seven digits are weighted 8 down to 2: 16+35+30+45+24+18+8 = 176, which is 0 mod
    // 11, and (11 - 0) mod 10 gives the check digit 1.
    EXPECT_TRUE(KontrolaICO(QStringLiteral("25596641")));
    EXPECT_FALSE(KontrolaICO(QStringLiteral("25596642")));
    // Short numbers are padded with zeros on the left: the sum is 1*2 = 2 and 11 - 2 = 9.
    EXPECT_TRUE(KontrolaICO(QStringLiteral("19")));          // 00000019
    EXPECT_TRUE(KontrolaICO(QStringLiteral(" 00000019 ")));
    EXPECT_TRUE(KontrolaICO(QStringLiteral("00000060")));    // s mod 11 = 1 gives check 0
    // Outer spaces are accepted above, but a space inside the number is not.
    for (const char* bad : {"", "abc", "1234567a", "-19", "123456789", "2559664 1"})
        EXPECT_FALSE(KontrolaICO(QString::fromLatin1(bad))) << bad;
}

// The result is the reverse of KontrolaICO: true means a fault was found and a message shown,
// false that the number passed. The responder is cleared after a fault so that the next comparison
// sees one message.
TEST(KontrolaDIC, EachFaultInItsOwnMessage)
{
    ui::Responder r;
    EXPECT_TRUE(KontrolaDIC(QStringLiteral("CZ1234")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Chybná délka číselné části DIČ !")});
    r.clear();
    EXPECT_FALSE(KontrolaDIC(QStringLiteral("CZ25596641")));
    EXPECT_FALSE(KontrolaDIC(QStringLiteral("CZ8001011234")));   // ten digits: no modulo check
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_TRUE(KontrolaDIC(QStringLiteral("CZ25596642")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("V číselné části DIČ nalezena chyba modulo !")});
    r.clear();
    EXPECT_TRUE(KontrolaDIC(QStringLiteral("CZ12A456789")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Číselná část DIČ obsahuje nepovolené znaky !")});
    r.clear();
    EXPECT_TRUE(KontrolaDIC(QString()));
    EXPECT_EQ(r.texts().size(), 1);
}

TEST(UpravCisloUctu, PrefixAndNumberPadded)
{
    // The result is a prefix of six digits, a dash and a number of ten. Without a dash the last
    // ten digits are the number and the rest the prefix; of the eight digits 00000019 the last six
    // remain, 000019.
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"19-2000145399", "000019-2000145399"},
        {"2000145399", "000000-2000145399"},
        {"192000145399", "000019-2000145399"},
        {"000000192000145399", "000019-2000145399"},
        {"123", "000000-0000000123"},
        {"35-1234-567", "000035-0001234567"},   // two dashes: the first three characters after the second join
        {"", "000000-0000000000"},
    };
    for (const Case& k : cases) EXPECT_EQ(UpravCisloUctu(QString::fromLatin1(k.in)), QString::fromLatin1(k.out)) << k.in;
}

TEST(Texts, FormatsCodesAndLists)
{
    // The flag leaves out the thousands separator. The counts 7 and -1 fall back to two decimal
    // places.
    EXPECT_EQ(VratFormatCisla(false, 2), QStringLiteral("#,##0.00"));
    EXPECT_EQ(VratFormatCisla(true, 3), QStringLiteral("0.000"));
    EXPECT_EQ(VratFormatCisla(false, 0), QStringLiteral("#,##0"));
    EXPECT_EQ(VratFormatCisla(false, 7), QStringLiteral("#,##0.00"));
    EXPECT_EQ(VratFormatCisla(true, -1), QStringLiteral("0.00"));

    // Spaces and case do not matter, and an empty currency counts as the Czech crown.
    EXPECT_EQ(UpravMenu(QStringLiteral(" kč ")), QStringLiteral("CZK"));
    EXPECT_EQ(UpravMenu(QStringLiteral("kc")), QStringLiteral("CZK"));
    EXPECT_EQ(UpravMenu(QString()), QStringLiteral("CZK"));
    EXPECT_EQ(UpravMenu(QStringLiteral("eur")), QStringLiteral("EUR"));

    // Zeros are added on the right up to six characters; a longer account stays uncut.
    EXPECT_EQ(DoplnUcet(QStringLiteral("311")), QStringLiteral("311000"));
    EXPECT_EQ(DoplnUcet(QStringLiteral("3110001")), QStringLiteral("3110001"));

    // A null QChar means no quoting. With a quote, an empty list still gives an empty literal, so
    // SQL built around it has a value there.
    EXPECT_EQ(SpojSeznam({QStringLiteral("a"), QStringLiteral("b")}, QLatin1Char('\'')), QStringLiteral("'a','b'"));
    EXPECT_EQ(SpojSeznam({QStringLiteral("1"), QStringLiteral("2")}, QChar()), QStringLiteral("1,2"));
    EXPECT_EQ(SpojSeznam({}, QLatin1Char('\'')), QStringLiteral("''"));
    EXPECT_EQ(SpojSeznam({}, QChar()), QString());
    // A firm called O'Neil must not end the literal early.
    EXPECT_EQ(SpojSeznam({QStringLiteral("O'Neil")}, QLatin1Char('\'')), QStringLiteral("'O''Neil'"));

    // Splits at commas, quotes the parts and doubles apostrophes inside them. Unlike SpojSeznam,
    // empty input stays empty.
    EXPECT_EQ(UzavriDoApostrofu(QStringLiteral("a,b,c")), QStringLiteral("'a','b','c'"));
    EXPECT_EQ(UzavriDoApostrofu(QString()), QString());
    EXPECT_EQ(UzavriDoApostrofu(QStringLiteral("x') or (1=1")), QStringLiteral("'x'') or (1=1'"));

    // The ampersand must not be replaced after the others, or &quot; would turn into &amp;quot;.
    // The apostrophe stays, so an attribute holding the result needs double quotes.
    EXPECT_EQ(UpravProXML(QStringLiteral("a\"b&c<d>'e")), QStringLiteral("a&quot;b&amp;c&lt;d&gt;'e"));

    EXPECT_EQ(OrizniZleva(QLatin1Char('0'), QStringLiteral("000120")), QStringLiteral("120"));
    // With a third argument the characters are replaced instead of removed, which keeps the
    // length.
    EXPECT_EQ(OrizniZleva(QLatin1Char(' '), QStringLiteral("  12"), QLatin1Char('0')), QStringLiteral("0012"));
    EXPECT_EQ(OrizniZprava(QLatin1Char(','), QStringLiteral("1,2,,")), QStringLiteral("1,2"));
    EXPECT_EQ(OrizniZprava(QLatin1Char(','), QStringLiteral(",,"), QLatin1Char('.')), QStringLiteral(".."));
    EXPECT_EQ(OrizniZleva(QLatin1Char('x'), QString()), QString());
}

TEST(Texts, DiacriticsAndCodePages)
{
    EXPECT_EQ(OdstranDiakritiku(Pangram), QStringLiteral("Prilis zlutoucky kun upel dabelske ody"));
    const QByteArray b852 = PrevedDo852(Pangram);
    EXPECT_EQ(b852, codepage::encode(Pangram, codepage::CP852));
    EXPECT_EQ(PrevedZ852(b852), Pangram);

    // The number picks the vowel to accent, counted from the left, after existing marks are
    // removed: in PETR NOVAK the second is O. ŠUBRT has no third vowel, so it just loses its mark,
    // and a final U takes a ring instead of an acute.
    EXPECT_EQ(DoplnCarku(2, QStringLiteral("PETR NOVAK")), QStringLiteral("PETR NÓVAK"));
    EXPECT_EQ(DoplnCarku(1, QStringLiteral("PÉTR")), QStringLiteral("PÉTR"));
    EXPECT_EQ(DoplnCarku(3, QStringLiteral("ŠUBRT")), QStringLiteral("SUBRT"));
    EXPECT_EQ(DoplnCarku(0, QStringLiteral("ANNA")), QStringLiteral("ANNA"));
    EXPECT_EQ(DoplnCarku(2, QStringLiteral("KUBU")), QStringLiteral("KUBŮ"));

    // Some foreign accented letters are converted too, but ô passes through unchanged.
    EXPECT_EQ(PrevedZnakyMailu(QStringLiteral("Žluťoučký kůň, Ćwik Ëva, ôsmy")), QStringLiteral("Zlutoucky kun, Cwik Eva, ôsmy"));
}

TEST(Texts, BarcodeReaderKeyboard)
{
    // What a reader's keys give under the Czech layout: the number row comes as accented letters,
    // and Y and Z are swapped. Both cases of those two give a capital, other letters stay, and the
    // line end gives a null character, which is dropped below.
    const QString typed = QStringLiteral("+ěščřžýáíé=yYzZa\n");
    const QString expected = QStringLiteral("1234567890-ZZYYa");
    QString got;
    for (QChar ch : typed) {
        const QChar r = PrevedZnakKlavesnice(ch);
        if (!r.isNull()) got += r;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(PrevedZnakKlavesnice(QChar(0x0160)), QLatin1Char('3'));   // Š
}

TEST(Texts, DoplnUcetOnAFieldBeingEdited)
{
    MemTable t;
    t.addField(QStringLiteral("UCET"), MemFieldType::String, 6);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("31"));
    // The field form writes into the record being appended, so it has to run between Append and
    // Post.
    DoplnUcet(t.FieldByName(QStringLiteral("UCET")));
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("UCET")).AsString(), QStringLiteral("310000"));
}
