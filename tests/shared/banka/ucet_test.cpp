// The checks of Czech account numbers and of IBANs, on accounts of real form,
// on the cases outside testing found accepted, and on damaged values.
#include <gtest/gtest.h>
#include "shared/banka/ucet.h"

TEST(CeskyUcet, DomesticAccounts)
{
    const struct {
        const char* ucet;
        bool dobry;
    } pripady[] = {
        {"19-2000145399/0800", true},
        {"19-2000145399", true},
        {"2000145399/0800", true},
        {"000019-2000145399/0800", true},
        {" 19 - 2000145399 / 0800 ", true},
        {"123457/0710", true},
        {"35-1234567899/0100", true},
        {"4070478221/0100", false},          // the number fails the modulo 11
        {"2001145399/0800", false},          // one digit changed
        {"12-2000145399/0800", false},       // the prefix fails the modulo 11
        {"19-20001A5399/0800", false},       // a letter inside the number
        {"0000000000/0800", false},          // all zeros
        {"19-0000000000/0800", false},
        {"1/0800", false},                   // a number of one digit
        {"12345678901/0800", false},         // eleven digits
        {"1234567-2000145399/0800", false},  // a prefix of seven digits
        {"-2000145399/0800", false},         // a dash without a prefix
        {"2000145399/800", false},           // a bank code of three digits
        {"2000145399/08000", false},
        {"2000145399/08A0", false},
        {"", false},
        {"99999999999999999999999999999999/0800", false},
    };
    for (const auto& p : pripady) {
        QString chyba;
        EXPECT_EQ(KontrolaCeskehoUctu(QString::fromUtf8(p.ucet), &chyba), p.dobry) << p.ucet;
        EXPECT_EQ(chyba.isEmpty(), p.dobry) << p.ucet << ": " << chyba.toStdString();
    }
}

TEST(CeskyUcet, PartsAndTheirWeights)
{
    CeskyUcet u;
    ASSERT_TRUE(RozdelCeskyUcet(QStringLiteral("19-2000145399/0800"), u));
    EXPECT_EQ(u.predcisli, QStringLiteral("19"));
    EXPECT_EQ(u.cislo, QStringLiteral("2000145399"));
    EXPECT_EQ(u.kodBanky, QStringLiteral("0800"));
    // An empty prefix passes; the number never does.
    EXPECT_TRUE(KontrolaPredcisli(QString()));
    EXPECT_FALSE(KontrolaCislaUctu(QString()));
    EXPECT_TRUE(KontrolaPredcisli(QStringLiteral("123457")));
    EXPECT_FALSE(KontrolaPredcisli(QStringLiteral("1234570")));
}

TEST(CeskyUcet, Ibans)
{
    const struct {
        const char* iban;
        bool dobry;
    } pripady[] = {
        {"CZ6508000000192000145399", true},
        {"CZ65 0800 0000 1920 0014 5399", true},
        {"cz6508000000192000145399", true},
        {"CZ9701000000000000100079", true},
        {"CZ0201000000000000100140", true},
        {"CZ9801000000000000100255", true},
        {"SK3112000000198742637541", true},
        {"DE89370400440532013000", true},
        {"GB29NWBK60161331926819", true},
        {"CZ8608000000192000A45399", false},  // a letter in the Czech account; its modulo 97 is 1
        {"CZ0401000000004070478221", false},  // the number fails the modulo 11; its modulo 97 is 1
        {"CZ0001000000000000100079", false},  // check digits 00, equal to 97 modulo 97
        {"CZ0101000000000000100255", false},  // 01, equal to 98
        {"CZ9901000000000000100140", false},  // 99, equal to 02
        {"CZ6608000000192000145399", false},  // wrong check digits
        {"CZ650800000019200014539", false},   // 23 characters
        {"CZ65080000001920001453990", false}, // 25 characters
        {"QQ6508000000192000145399", false},  // no such country
        {"CZ6A08000000192000145399", false},  // a letter among the check digits
        {"CZ65*0800", false},
        {"", false},
        {"CZ", false},
    };
    for (const auto& p : pripady) {
        QString chyba;
        EXPECT_EQ(KontrolaIban(QString::fromUtf8(p.iban), &chyba), p.dobry) << p.iban;
        EXPECT_EQ(chyba.isEmpty(), p.dobry) << p.iban << ": " << chyba.toStdString();
    }
}

TEST(CeskyUcet, IbanOfADomesticAccount)
{
    EXPECT_EQ(CeskyIban(QStringLiteral("19-2000145399/0800")), QStringLiteral("CZ6508000000192000145399"));
    EXPECT_TRUE(KontrolaIban(CeskyIban(QStringLiteral("123457/0710"))));
    EXPECT_TRUE(CeskyIban(QStringLiteral("4070478221/0100")).isEmpty());
    EXPECT_TRUE(CeskyIban(QStringLiteral("19-2000145399")).isEmpty());
}
