// What the journal window reads through the journal's service, without the window.
#include "accounting/sluzbadeniku.h"
#include "deniktest.h"
#include "platform/memtable/memtable.h"

// A written document's lines come in their order and only its own; a
// statement's bank account gives its side and opening balances, an account no
// longer in the list gives nothing, and the account's currency tells a missing
// account from one without a currency.
TEST_F(DenikTest, TheJournalServiceReadsADocumentAndItsBankAccount)
{
    for (const char* s : {"insert into H052 (ZDROJ, DOKLAD, RADEK, UCETM, UCETD, KC) values ('BV', 20014, 2, '221000', '321000', 300)",
                          "insert into H052 (ZDROJ, DOKLAD, RADEK, UCETM, UCETD, KC) values ('BV', 20014, 1, '221000', '501000', 100)",
                          "insert into H052 (ZDROJ, DOKLAD, RADEK, UCETM, UCETD, KC) values ('BV', 20015, 1, '221000', '501000', 7)",
                          "insert into H052 (ZDROJ, DOKLAD, RADEK, UCETM, UCETD, KC) values ('U1', 20014, 1, '501000', '395000', 9)",
                          "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, POCSTAV, POCSTAV_CM) values (2, 'Devizový', '221100', 'EUR', 1250.5, 50)",
                          "insert into HC03 (KOD, NAZEVUCTU, UCET) values (3, 'Běžný', '221000')"})
        proved(firma(), QString::fromUtf8(s));
    MemTable radky(QStringLiteral("H052"));
    TSluzbaDeniku::NactiRadky(radky, QStringLiteral("BV"), 20014);
    QStringList r;
    for (radky.First(); !radky.Eof(); radky.Next())
        r << radky.FieldByName("RADEK").AsString() + "|" + radky.FieldByName("UCETD").AsString().trimmed() + "|"
                 + radky.FieldByName("KC").AsCurrency().toString();
    EXPECT_EQ(r, (QStringList{"1|501000|" + kc("100").toString(), "2|321000|" + kc("300").toString()}));

    const TSluzbaDeniku::TUcetVypisu u = TSluzbaDeniku::UcetVypisu(2);
    EXPECT_TRUE(u.nalezen);
    EXPECT_EQ(u.ucet, "221100");
    EXPECT_EQ(u.mena, "EUR");
    EXPECT_EQ(u.pocStav, kc("1250.5"));
    EXPECT_EQ(u.pocStavCM, kc("50"));
    const TSluzbaDeniku::TUcetVypisu bez = TSluzbaDeniku::UcetVypisu(3);
    EXPECT_TRUE(bez.nalezen);
    EXPECT_TRUE(bez.mena.isEmpty());
    EXPECT_TRUE(bez.pocStav.isZero());
    EXPECT_FALSE(TSluzbaDeniku::UcetVypisu(9).nalezen);

    EXPECT_EQ(TSluzbaDeniku::MenaUctu(2).value_or("-").trimmed(), "EUR");
    EXPECT_EQ(TSluzbaDeniku::MenaUctu(3).value_or("-"), "");
    EXPECT_FALSE(TSluzbaDeniku::MenaUctu(9).has_value());
}
