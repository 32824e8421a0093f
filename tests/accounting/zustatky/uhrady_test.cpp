// Deleting a payment of an issued invoice by hand.
#include <gtest/gtest.h>
#include "accounting/uhrady.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;

namespace {

// Sets up an invoice with two payments and runs the deletion of one payment and the repair of
// carried-over payments against a test database. SetUp fills H023 and H073 and describes the 400
// payment in uhrada; the tests then hand the database and an object that answers the questions to
// VymazUhraduFaktury or OpravaPSuhrad. What they check is the trace left behind: the texts shown,
// the rows of H073, the history in H074 and the paid amount KCZAPL. TH002 is global state, so each
// test sets the user it needs before the call.
struct Uhrady : testsupport::PripojenaInstalace {
    UhradaKVymazu uhrada;
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "insert into H023 (FAKTURA) values (240001)");
        // Both payments share document, line and date; only the amount and the ID tell them apart,
        // so the deletion test can see whether exactly the chosen one went.
        for (const char* kc : {"600", "400"})
            proved(datDb(), "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (240001, 'BV', 10001, 2, '2024-03-05', :P1, 0, 'CZK')",
                   {QLatin1String(kc)});
        // The inserts give no ID, so the one the database assigned is looked up by amount.
        uhrada.id = testsupport::hodnota(datDb(), "select ID from H073 where KC = 400").toLongLong();
        uhrada.faktura = 240001;
        uhrada.zdroj = QStringLiteral("BV");
        uhrada.doklad = QStringLiteral("10001");
        uhrada.radek = QStringLiteral("2");
        uhrada.datum = QStringLiteral("05.03.2024");
        uhrada.kc = QStringLiteral("400");
        uhrada.cm = QStringLiteral("0");
        uhrada.mena = QStringLiteral("CZK");
    }
    // Cast to an integer so the result compares as plain text such as "1000", whatever scale the
    // column has.
    QString zaplaceno() { return testsupport::hodnota(datDb(), "select cast(KCZAPL as integer) from H023 where FAKTURA = 240001"); }
};

} // namespace

// A user other than the administrator is refused; the administrator is
// asked, and with Yes the payment goes, the history says what went and the
// invoice's paid amount follows.
TEST_F(Uhrady, OnlyTheAdministratorDeletesAPaymentAndTheHistoryKeepsIt)
{
    // The inserts never wrote KCZAPL: the database itself brought it to 600 + 400.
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

    // Answers Yes whatever the default is, while still recording the question among the texts.
    struct Ano : TDotazyBezObsluhy {
        bool Otazka(const QString& t, bool) override { texty << t; return true; }
    } ano;
    EXPECT_TRUE(VymazUhraduFaktury(datDb(), QStringLiteral("H023"), uhrada, ano));
    EXPECT_EQ(ano.texty.last(), QStringLiteral("Úhrada byla vymazána !"));
    EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select cast(KC as integer) from H073"), QStringList{QStringLiteral("600")});
    EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select FAKTURA, TEXT, CU from H074"),
              QStringList{QStringLiteral("240001|Výmaz úhrady - doklad: BV 10001/2 ze dne 05.03.2024 částka 400 Kč, 0 CZK|0")});
    // 1000 less the deleted 400, again without the test touching KCZAPL.
    EXPECT_EQ(zaplaceno(), "600");
    // A table that is no invoice book's does nothing.
    EXPECT_FALSE(VymazUhraduFaktury(datDb(), QStringLiteral("H052"), uhrada, ano));
}

// The paid state carried over from the previous year follows that year's
// payments: an invoice that differs gets them in place of its payments before
// the year's start (those after it stay), one that agrees is not touched, a
// euro invoice names its currency; a second run finds nothing.
TEST_F(Uhrady, TheCarriedOverPaidStateFollowsThePreviousYear)
{
    // A second database plays the previous year; platba takes the database as a parameter so that
    // both sides are filled alike.
    testsupport::TempDatabase minulyRok(QStringLiteral("DATA.FDB"));
    auto archiv = minulyRok.connect();
    const auto platba = [](db::Database& d, const char* faktura, const char* datum, const char* kc, const char* cm, const char* mena) {
        proved(d, "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (:P1, 'BV', 1, 1, :P2, :P3, :P4, :P5)",
               {QLatin1String(faktura), QLatin1String(datum), QLatin1String(kc), QLatin1String(cm), QLatin1String(mena)});
    };
    for (const char* f : {"230005", "230006", "230007"}) {
        proved(datDb(), "insert into H023 (FAKTURA) values (:P1)", {QLatin1String(f)});
        proved(*archiv, "insert into H023 (FAKTURA) values (:P1)", {QLatin1String(f)});
    }
    platba(*archiv, "230005", "2023-11-01", "500", "0", "CZK");
    platba(*archiv, "230005", "2023-12-01", "200", "0", "CZK");
    platba(datDb(), "230005", "2023-11-01", "500", "0", "CZK");
    // 230005 has 500 before the year's start here but 500 + 200 in the archive, so it differs; the
    // 300 of February lies after the start and must survive.
    platba(datDb(), "230005", "2024-02-01", "300", "0", "CZK");
    platba(*archiv, "230006", "2023-10-01", "100", "0", "CZK");
    platba(datDb(), "230006", "2023-10-01", "100", "0", "CZK");
    // The third invoice has no payment at all in the current data, so its whole paid state has to
    // come from the archive.
    platba(*archiv, "230007", "2023-12-10", "490", "20", "EUR");

    struct Ano : TDotazyBezObsluhy {
        bool Otazka(const QString& t, bool) override { texty << t; return true; }
    } ano;
    // Unlike the deletion, the repair goes through for user 3, whose number then stands in the
    // history rows.
    TH002.CU = 3;
    QStringList seznam{QStringLiteral("230005"), QStringLiteral("230006"), QStringLiteral("230007")};
    EXPECT_EQ(OpravaPSuhrad(datDb(), archiv.get(), QStringLiteral("H023"), seznam, 0, QDate(2024, 1, 1), ano), 2);
    // The list is both input and output: three invoices go in and the repaired ones remain.
    EXPECT_EQ(seznam, QStringList({QStringLiteral("230005"), QStringLiteral("230007")}));
    EXPECT_EQ(ano.texty, QStringList({QStringLiteral("Opravdu chcete provést opravu poč.stavu úhrad\roznačených faktur (3) podle archivu ?"),
                                      QStringLiteral("Byl opraven poč.stav úhrad vybraných faktur (2) !")}));
    EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select FAKTURA, cast(DATUM as varchar(10)), cast(KC as integer) from H073 where FAKTURA < 240000 order by FAKTURA, DATUM"),
              QStringList({QStringLiteral("230005|2023-11-01|500"), QStringLiteral("230005|2023-12-01|200"),
                           QStringLiteral("230005|2024-02-01|300"), QStringLiteral("230006|2023-10-01|100"),
                           QStringLiteral("230007|2023-12-10|490")}));
    // The history gives the sum carried over, 500 + 200 = 700, without the later 300.
    EXPECT_EQ(testsupport::orezaneRadky(datDb(), "select FAKTURA, TEXT, CU from H074 order by FAKTURA"),
              QStringList({QStringLiteral("230005|Oprava poč.stavu úhrad podle archivu - 700 CZK|3"),
                           QStringLiteral("230007|Oprava poč.stavu úhrad podle archivu - 490 CZK, 20 EUR|3")}));
    EXPECT_EQ(testsupport::hodnota(datDb(), "select cast(KCZAPL as integer) from H023 where FAKTURA = 230005"), "1000");

    // Again, the current invoice alone: nothing differs any more.
    ano.texty.clear();
    // With the list empty, the invoice number passed as the fifth argument picks the invoice.
    seznam.clear();
    EXPECT_EQ(OpravaPSuhrad(datDb(), archiv.get(), QStringLiteral("H023"), seznam, 230005, QDate(2024, 1, 1), ano), 0);
    EXPECT_EQ(ano.texty, QStringList({QStringLiteral("Opravdu chcete provést opravu poč.stavu úhrad\rfaktury č. 230005 podle archivu ?"),
                                      QStringLiteral("U žádné faktury nebyl nalezen rozdíl v poč.stavu úhrad !")}));
    // No previous year: the error, nothing changed.
    ano.texty.clear();
    EXPECT_EQ(OpravaPSuhrad(datDb(), nullptr, QStringLiteral("H023"), seznam, 230005, QDate(2024, 1, 1), ano), 0);
    EXPECT_EQ(ano.texty.last(), QStringLiteral("Při opravě poč.stavu úhrad faktur došlo k chybě !"));
    // Still the two rows of the first run: neither the run without differences nor the failed one
    // wrote history.
    EXPECT_EQ(testsupport::pocet(datDb(), "select count(*) from H074"), 2);
}
