// The QR payment text of an issued invoice and its picture, read back with a
// real QR reader (zbarimg).
#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "documents/obchod/qrplatba.h"

namespace {

// All the tests here start from this one valid invoice, and the table cases change a field or two
// of it to show what that does to the text or whether it is refused. It comes back by value, so a
// change made for one case does not reach the next. The account is grouped by spaces as people
// write it, while the expected texts hold it without them.
UdajeQrPlatby faktura()
{
    // Raw currency counts ten-thousandths: 12105000 / 10000 = 1210.50, the AM part of the expected
    // text.
    return {.iban = QStringLiteral("CZ65 0800 0000 1920 0014 5399"),
            .bic = QString(),
            .faktCelk = Currency::fromRaw(12105000),
            .mena = QStringLiteral("CZK"),
            .varSym = QStringLiteral("2024001"),
            .faktura = QStringLiteral("240117")};
}

} // namespace

TEST(QrPlatba, ExactTextOfAnInvoice)
{
    // A refused invoice becomes an empty string here, so the test fails with a readable difference
    // instead of reading an empty optional.
    EXPECT_EQ(QrPaymentString(faktura()).value_or(QString()),
              QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.50*CC:CZK*X-VS:2024001"));
}

TEST(QrPlatba, PartsOfTheText)
{
    // Each accepted case gives the whole text, so a part that should not have changed is checked
    // as well. The amount cases sit on the limits: raw 10050 is 1.005 and becomes 1.01; raw
    // 99999999900 is 9999999.99, exactly ten characters; 10000000 would be written 10000000.00,
    // eleven characters, and is refused.
    const struct {
        const char* co;
        // Edits the case's own copy of the invoice. Blanks and lower case are put in on purpose: "
        // gibaczpx " has to come out as GIBACZPX and "eur " as EUR.
        std::function<void(UdajeQrPlatby&)> zmena;
        const char* cekany;   // nullptr: no code
    } pripady[] = {
        {"BIC after a plus", [](UdajeQrPlatby& u) { u.bic = QStringLiteral(" gibaczpx "); },
         "SPD*1.0*ACC:CZ6508000000192000145399+GIBACZPX*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"blank variable symbol: the invoice number", [](UdajeQrPlatby& u) { u.varSym = QStringLiteral("   "); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.50*CC:CZK*X-VS:240117"},
        {"whole amount with two decimals", [](UdajeQrPlatby& u) { u.faktCelk = Currency::fromInt(500); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:500.00*CC:CZK*X-VS:2024001"},
        {"hundredths rounded half away", [](UdajeQrPlatby& u) { u.faktCelk = Currency::fromRaw(10050); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:1.01*CC:CZK*X-VS:2024001"},
        {"largest amount", [](UdajeQrPlatby& u) { u.faktCelk = Currency::fromRaw(99999999900); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:9999999.99*CC:CZK*X-VS:2024001"},
        {"stored Kč", [](UdajeQrPlatby& u) { u.mena = QStringLiteral("Kč"); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"stored KC", [](UdajeQrPlatby& u) { u.mena = QStringLiteral("KC"); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"euro in lower case", [](UdajeQrPlatby& u) { u.mena = QStringLiteral("eur "); },
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:1210.50*CC:EUR*X-VS:2024001"},
        {"credit note", [](UdajeQrPlatby& u) { u.faktCelk = Currency::fromInt(-1210); }, nullptr},
        {"zero total", [](UdajeQrPlatby& u) { u.faktCelk = Currency{}; }, nullptr},
        {"amount over ten characters", [](UdajeQrPlatby& u) { u.faktCelk = Currency::fromInt(10000000); }, nullptr},
        {"variable symbol of eleven digits", [](UdajeQrPlatby& u) { u.varSym = QStringLiteral("12345678901"); }, nullptr},
        {"variable symbol with letters", [](UdajeQrPlatby& u) { u.varSym = QStringLiteral("FV2024*1"); }, nullptr},
        {"invoice number too long", [](UdajeQrPlatby& u) { u.varSym.clear(); u.faktura = QStringLiteral("202400000001"); }, nullptr},
        {"no account", [](UdajeQrPlatby& u) { u.iban.clear(); }, nullptr},
        {"domestic account number", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("19-2000145399/0800"); }, nullptr},
        {"IBAN with a star", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ65*0800"); }, nullptr},
        {"IBAN with changed check digits", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ6608000000192000145399"); }, nullptr},
        {"IBAN of 23 characters", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ65 0800 0000 1920 0014 539"); }, nullptr},
        {"IBAN of 25 characters", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ6508000000192000145399 0"); }, nullptr},
        {"IBAN of a country without IBAN", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("QQ6508000000192000145399"); }, nullptr},
        {"Slovak IBAN", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("SK31 1200 0000 1987 4263 7541"); },
         "SPD*1.0*ACC:SK3112000000198742637541*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"German IBAN", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("DE89 3704 0044 0532 0130 00"); },
         "SPD*1.0*ACC:DE89370400440532013000*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"letter inside the Czech account", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ8608000000192000A45399"); }, nullptr},
        {"Czech account failing the modulo 11", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ0401000000004070478221"); }, nullptr},
        {"check digits 00", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ0001000000000000100079"); }, nullptr},
        {"check digits 01", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ0101000000000000100255"); }, nullptr},
        {"check digits 99", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ9901000000000000100140"); }, nullptr},
        {"check digits 02", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ0201000000000000100140"); },
         "SPD*1.0*ACC:CZ0201000000000000100140*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"check digits 98", [](UdajeQrPlatby& u) { u.iban = QStringLiteral("CZ9801000000000000100255"); },
         "SPD*1.0*ACC:CZ9801000000000000100255*AM:1210.50*CC:CZK*X-VS:2024001"},
        {"BIC of wrong length", [](UdajeQrPlatby& u) { u.bic = QStringLiteral("GIBACZ"); }, nullptr},
        {"currency of two letters", [](UdajeQrPlatby& u) { u.mena = QStringLiteral("EU"); }, nullptr},
    };
    // The check-digit cases use the same account twice. 99 and 02 leave the same remainder modulo
    // 97, as do 01 and 98, so the remainder alone cannot tell them apart; 02 and 98 are accepted,
    // 99 and 01 refused, which pins the permitted range to 02 to 98.
    for (const auto& p : pripady) {
        UdajeQrPlatby u = faktura();
        p.zmena(u);
        // Declared inside the loop so that it starts empty; a text found in it afterwards comes
        // from this case's refusal.
        QString chyba;
        const std::optional<QString> t = QrPaymentString(u, &chyba);
        if (p.cekany) {
            EXPECT_EQ(t.value_or(QStringLiteral("<none>")), QString::fromUtf8(p.cekany)) << p.co;
        } else {
            // A refusal has two halves: no text is returned and the reason is filled in. The
            // wording is left open here; the test below pins it for a missing IBAN.
            EXPECT_FALSE(t.has_value()) << p.co << ": " << t.value_or(QString()).toStdString();
            EXPECT_FALSE(chyba.isEmpty()) << p.co;
        }
    }
}

// An invoice of a firm without a bank account, or whose account has no IBAN,
// says that, not an invalid IBAN (a column's name in its place is no IBAN either).
TEST(QrPlatba, NoIbanOfTheAccountSaysTheFirmHasNone)
{
    // Empty, blank and the column's own name must all end in the same message.
    for (const char* iban : {"", "   ", "IBAN"}) {
        UdajeQrPlatby u = faktura();
        u.iban = QString::fromLatin1(iban);
        QString chyba;
        EXPECT_FALSE(QrPaymentString(u, &chyba).has_value()) << iban;
        // The exact constant is compared, because any other refusal would also give a nonempty
        // text.
        EXPECT_EQ(chyba, textBezIbanu) << iban;
    }
}

TEST(QrPlatba, PictureReadsBackAsTheText)
{
    // The reader is looked up on the PATH. Without it the test fails rather than being skipped, so
    // a machine lacking the tool does not pass unnoticed.
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    ASSERT_FALSE(zbarimg.isEmpty()) << "zbarimg (zbar-tools) is needed";
    QTemporaryDir dir;
    // Run without and with a BIC, so that a longer text is drawn and read back too.
    for (const auto& bic : {QString(), QStringLiteral("GIBACZPX")}) {
        UdajeQrPlatby u = faktura();
        u.bic = bic;
        const QString text = QrPaymentString(u).value_or(QString());
        // An empty text must stop the test here: a reader that found nothing would print nothing,
        // and the final comparison would then hold for two empty strings.
        ASSERT_FALSE(text.isEmpty());
        const QImage obraz = QrObrazek(text);
        ASSERT_FALSE(obraz.isNull());
        // A quiet zone of light pixels around the code.
        EXPECT_EQ(obraz.pixelColor(0, 0), QColor(Qt::white));
        // Both passes write the same name, the second over the first, and the temporary directory
        // removes it at the end. PNG keeps the pixels exactly.
        const QString soubor = dir.filePath(QStringLiteral("qr.png"));
        ASSERT_TRUE(obraz.save(soubor));
        QProcess p;
        // The order of the -S options matters: the first turns every code type off, the second
        // turns QR back on. With --raw the reader prints the bare data without the name of the
        // code type.
        p.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                          QStringLiteral("-Sqrcode.enable"), soubor});
        ASSERT_TRUE(p.waitForFinished(30000));
        // The reader ends its output with a line break, which trimmed() takes off before the
        // comparison.
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), text);
    }
}
