// Deleting a payment of an issued invoice by hand.
#include <gtest/gtest.h>
#include "accounting/uhrady.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/th002.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;

namespace {

struct Uhrady : testsupport::PripojenaInstalace {
    UhradaKVymazu uhrada;
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "insert into H023 (FAKTURA) values (240001)");
        for (const char* kc : {"600", "400"})
            proved(datDb(), "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (240001, 'BV', 10001, 2, '2024-03-05', :P1, 0, 'CZK')",
                   {QLatin1String(kc)});
        uhrada.id = testsupport::hodnota(datDb(), "select ID from H073 where KC = 400").toLongLong();
        uhrada.faktura = 240001;
        uhrada.zdroj = QStringLiteral("BV");
        uhrada.doklad = QStringLiteral("10001");
        uhrada.radek = QStringLiteral("2");
        uhrada.datum = QStringLiteral("5.3.2024");
        uhrada.kc = QStringLiteral("400");
        uhrada.cm = QStringLiteral("0");
        uhrada.mena = QStringLiteral("CZK");
    }
    QString zaplaceno() { return testsupport::hodnota(datDb(), "select cast(KCZAPL as integer) from H023 where FAKTURA = 240001"); }
};

} // namespace

// A user other than the administrator is refused; the administrator is
// asked, and with Yes the payment goes, the history says what went and the
// invoice's paid amount follows.
TEST_F(Uhrady, OnlyTheAdministratorDeletesAPaymentAndTheHistoryKeepsIt)
{
    ASSERT_EQ(zaplaceno(), "1000");
    TDotazyBezObsluhy dotazy;
    TH002.CU = 3;
    EXPECT_FALSE(VymazUhraduFaktury(datDb(), QStringLiteral("H023"), uhrada, dotazy));
    EXPECT_EQ(dotazy.texty, QStringList{QStringLiteral("Nemáte oprávnění - pouze pro správce !")});
    EXPECT_EQ(testsupport::pocet(datDb(), "select count(*) from H073"), 2);

    TH002.CU = 0;
    TH002.Kod = 0;
    // The question's default is No: nothing goes.
    dotazy.texty.clear();
    EXPECT_FALSE(VymazUhraduFaktury(datDb(), QStringLiteral("H023"), uhrada, dotazy));
    EXPECT_EQ(dotazy.texty, QStringList{QStringLiteral("Opravdu chcete vymazat úhradu ?")});
    EXPECT_EQ(testsupport::pocet(datDb(), "select count(*) from H073"), 2);

    struct Ano : TDotazyBezObsluhy {
        bool Otazka(const QString& t, bool) override { texty << t; return true; }
    } ano;
    EXPECT_TRUE(VymazUhraduFaktury(datDb(), QStringLiteral("H023"), uhrada, ano));
    EXPECT_EQ(ano.texty.last(), QStringLiteral("Úhrada byla vymazána !"));
    EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select cast(KC as integer) from H073"), QStringList{QStringLiteral("600")});
    EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select FAKTURA, TEXT, CU from H074"),
              QStringList{QStringLiteral("240001|Výmaz úhrady - doklad: BV 10001/2 ze dne 5.3.2024 částka 400 Kč, 0 CZK|0")});
    EXPECT_EQ(zaplaceno(), "600");
    // A table that is no invoice book's does nothing.
    EXPECT_FALSE(VymazUhraduFaktury(datDb(), QStringLiteral("H052"), uhrada, ano));
}
