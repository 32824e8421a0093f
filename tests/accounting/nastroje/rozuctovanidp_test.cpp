// A single-entry cash line that pays an invoice split by the invoice's
// posting kinds: the amounts and VAT of the lines for the cases a bookkeeper
// meets (proportional VAT, a remainder of the rounding, all the VAT on the
// first line, issued invoices' kinds 51..59, zero-rated lines, a non-payer,
// whole units), the invoice read from the firm database, and the split
// written into the cash document's line buffer, taken back when a line is
// refused.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/rozuctovanidp.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace rozuctovanidp_test {

// The parse result is dereferenced without a check, so pass only texts that are valid amounts,
// written with a decimal point as in "70.555".
Currency c(const char* s) { return *Currency::parse(QLatin1String(s)); }

SkupinaDp skupina(const char* dp, const char* kc, const char* stred = "")
{
    SkupinaDp s;
    s.dp = QLatin1String(dp);
    s.kcbd = c(kc);
    s.stred = QLatin1String(stred);
    // The description carries the kind, so a text taken from it later shows which group it came
    // from: kind 11 gives "Zboží 11".
    s.popis = QStringLiteral("Zboží ") + QLatin1String(dp);
    return s;
}

// Flattens each line to "kind|amount|VAT" with two decimals, so one list comparison covers the
// number of lines, their order and their values.
QStringList radky(const std::vector<RadekDp>& v)
{
    QStringList s;
    for (const RadekDp& r : v) s << r.dp + QLatin1Char('|') + r.castka.toString(2) + QLatin1Char('|') + r.dph.toString(2);
    return s;
}

}   // namespace rozuctovanidp_test

using namespace rozuctovanidp_test;

TEST(RozuctovaniDp, ThePaymentIsDividedByTheGroupsBaseAmounts)
{
    // Base 600 of 1000 takes 60 percent of the payment: 1210 gives 726.00 and the VAT of 210 gives
    // 126.00. The other 40 percent are 484.00 and 84.00.
    FakturaDp dve;
    dve.s1 = c("1000");
    dve.sDph = {skupina("11", "600"), skupina("12", "400")};
    // A third of 100 rounds to 33.33 twice, and the last line takes what is left, 33.34, so the
    // lines still add up to the payment.
    FakturaDp tri;
    tri.s1 = c("300");
    tri.sDph = {skupina("11", "100"), skupina("12", "100"), skupina("13", "100")};
    FakturaDp vydana;
    vydana.s1 = c("100");
    vydana.sDph = {skupina("55", "100")};
    // The payment of 926 holds 126 of VAT. All of it falls on the taxed base, 600 + 126 = 726.00,
    // while the zero-rated 200 stays as it is.
    FakturaDp smisena;
    smisena.s1 = c("600");
    smisena.s0 = c("200");
    smisena.sDph = {skupina("11", "600")};
    smisena.bezDph = {skupina("14", "200")};
    FakturaDp bezDruhu;
    bezDruhu.s1 = c("100");
    bezDruhu.sDph = {skupina("", "100")};
    FakturaDp neplatce;
    neplatce.vse = {skupina("11", "70.555"), skupina("12", "29.445")};
    const ParametryDp zaklad;
    ParametryDp bezPomeru;
    bezPomeru.rozuctDph = false;
    ParametryDp vydane;
    vydane.vydana = true;
    ParametryDp cele;
    cele.zaokRoz = 5;
    ParametryDp neplatceP;
    neplatceP.platce = false;
    const struct {
        const char* pripad;
        const char* castka;
        const char* dph;
        // The cases refer to the invoices and parameter sets above instead of copying them, so
        // those must outlive the table, and a change to one would reach each case that uses it.
        const FakturaDp& f;
        const ParametryDp& p;
        QStringList ocekavane;
    } pripady[] = {
        {"two groups, proportional VAT", "1210", "210", dve, zaklad, {"11|726.00|126.00", "12|484.00|84.00"}},
        {"three equal groups, the rest on the last", "100", "0", tri, zaklad, {"11|33.33|0.00", "12|33.33|0.00", "13|33.34|0.00"}},
        {"all the VAT on the first line", "1210", "210", dve, bezPomeru, {"11|726.00|210.00", "12|484.00|0.00"}},
        {"an issued invoice's kind 55 is written 11", "100", "21", vydana, vydane, {"11|100.00|21.00"}},
        {"VAT-bearing and zero-rated lines", "926", "126", smisena, zaklad, {"11|726.00|126.00", "14|200.00|0.00"}},
        {"decimals outside 0..2: whole units", "100", "0", tri, cele, {"11|33.00|0.00", "12|33.00|0.00", "13|34.00|0.00"}},
        {"the first group without a kind: no split", "100", "0", bezDruhu, zaklad, {}},
        {"a non-payer: the base amounts, the VAT on the last line", "105", "5", neplatce, neplatceP, {"11|70.56|0.00", "12|34.45|5.00"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        EXPECT_EQ(radky(RozdelUhraduDp(c(p.castka), c(p.dph), p.f, p.p)), p.ocekavane);
    }
    // The lines' text from the parameters.
    ParametryDp text;
    text.poznUhrF = 3;
    // The invoice is named only after the loop over the cases, for the check of the text that
    // joins the group's description and this name.
    dve.nazev = QStringLiteral("Dodavatel s.r.o.");
    const std::vector<RadekDp> v = RozdelUhraduDp(c("1210"), c("210"), dve, text);
    // Stops the test here when the split has no lines, for v[0] below would then read past the
    // end.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].text.value_or(QString()), QStringLiteral("Zboží 11, Dodavatel s.r.o."));
    // Without a text setting the line carries no text at all, which is different from an empty
    // one.
    EXPECT_FALSE(RozdelUhraduDp(c("1210"), c("210"), dve, zaklad)[0].text.has_value());
}

// The invoice's groups as the firm database gives them, and the split in the
// cash document's line buffer.
TEST(RozuctovaniDp, TheInvoiceIsReadAndTheCashLineSplitInItsBuffer)
{
    testsupport::UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    testsupport::proved(d, "insert into H021 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK) values (300, 1, 'Dodavatel', 1210, 1210)");
    int id = 0;
    // The two lines of kind 11 and centre S1 must come back as one group of 400 + 200 = 600. The
    // line of kind 13 has base 0 and rate 0 and must add neither a group with VAT nor a zero-rated
    // sum.
    for (const auto& [dp, stred, kcbd, sazba] : {std::tuple{"11", "S1", "400", "21"}, std::tuple{"11", "S1", "200", "21"},
                                                  std::tuple{"12", "S2", "400", "21"}, std::tuple{"13", "", "0", "0"}})
        testsupport::proved(d, "insert into H022 (ID, FAKTURA, RADEK, POPIS, SAZBADPH, KCBD, DP, STRED) values (:P1, 300, :P1, 'Položka', :P2, :P3, :P4, :P5)",
                            {++id, QLatin1String(sazba), QLatin1String(kcbd), QLatin1String(dp), QLatin1String(stred)});
    FakturaDp f;
    {
        db::Transaction t(d, db::Transaction::ReadOnly);
        f = NactiFakturuDp(t, true, 300);
    }
    EXPECT_EQ(f.nazev, QStringLiteral("Dodavatel"));
    EXPECT_EQ(f.s1.toString(2), QStringLiteral("1000.00"));
    EXPECT_TRUE(f.s0.isZero());
    ASSERT_EQ(f.sDph.size(), 2u);
    // Kind, centre and base are joined without a separator: "11", "S1" and "600.00".
    EXPECT_EQ(f.sDph[0].dp + f.sDph[0].stred + f.sDph[0].kcbd.toString(2), QStringLiteral("11S1600.00"));

    // ZauctujDp is given no ParametryDp, so the rounding, the proportional VAT and the choice of
    // text are set in the shared TU001 before the call.
    TU001.JUZaokRoz = 2;
    TU001.JURozuctDPH = 1;
    TU001.JUPoznUhrF = 0;
    MemTable u026(QStringLiteral("U026"));
    pokl::DefinujU026(u026);
    u026.Open();
    // The payment line is not posted here. ZauctujDp gets it while it is still being added and
    // must leave the table in Browse.
    u026.Append();
    u026.FieldByName(QStringLiteral("RADEK")).setAsInteger(1);
    u026.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("Úhrada faktury"));
    u026.FieldByName(QStringLiteral("TYPFAKT")).setAsString(QStringLiteral("FP"));
    u026.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(300);
    u026.FieldByName(QStringLiteral("KCBD")).setAsCurrency(c("1210"));
    u026.FieldByName(QStringLiteral("KCDPHPD")).setAsCurrency(c("210"));
    u026.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(c("210"));
    ASSERT_TRUE(ZauctujDp(u026, QStringLiteral("FP"), QStringLiteral("300")));
    EXPECT_EQ(u026.state(), MemTable::State::Browse);
    QStringList v;
    for (u026.First(); !u026.Eof(); u026.Next())
        v << u026.TextPole(QStringLiteral("DP")) + QLatin1Char('|') + u026.TextPole(QStringLiteral("STRED")) + QLatin1Char('|')
                 + u026.CastkaPole(QStringLiteral("KCBD")).toString(2) + QLatin1Char('|') + u026.CastkaPole(QStringLiteral("KCDPHPD")).toString(2)
                 + QLatin1Char('|') + u026.CastkaPole(QStringLiteral("KCDPH")).toString(2) + QLatin1Char('|')
                 + u026.FieldByName(QStringLiteral("ROZUCTDP")).AsString() + QLatin1Char('|') + u026.TextPole(QStringLiteral("POPIS"));
    // The VAT is divided in KCDPHPD, while KCDPH goes from 210 to 0.00 on both lines. The added
    // line also gets the payment line's POPIS.
    EXPECT_EQ(v, (QStringList{"11|S1|726.00|126.00|0.00|1|Úhrada faktury", "12|S2|484.00|84.00|0.00|1|Úhrada faktury"}));

    // A line the table refuses: the lines added go, the payment line is as it came.
    u026.Close();
    // Reopening empties the buffer of the two lines of the first split; the count of 1 below
    // depends on it.
    u026.Open();
    // Only the second group's kind is refused, so a split that fails halfway must also take back
    // what was already given to kind 11.
    u026.BeforePost = [](MemTable& t) {
        if (t.TextPole(QStringLiteral("DP")) == QLatin1String("12")) MemTable::Abort();
    };
    u026.Append();
    u026.FieldByName(QStringLiteral("TYPFAKT")).setAsString(QStringLiteral("FP"));
    u026.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(300);
    u026.FieldByName(QStringLiteral("KCBD")).setAsCurrency(c("1210"));
    u026.FieldByName(QStringLiteral("KCDPHPD")).setAsCurrency(c("210"));
    EXPECT_FALSE(ZauctujDp(u026, QStringLiteral("FP"), QStringLiteral("300")));
    EXPECT_EQ(u026.RecordCount(), 1);
    EXPECT_EQ(u026.CastkaPole(QStringLiteral("KCBD")).toString(2), QStringLiteral("1210.00"));
    // The line came without a kind, so an empty DP shows that kind 11 did not stay on it.
    EXPECT_TRUE(u026.TextPole(QStringLiteral("DP")).isEmpty());
    // An invoice number that is no number finds no invoice: the line stays.
    u026.BeforePost = nullptr;
    // Ends an edit the refused split may have left open, before a new line is added.
    u026.Cancel();
    u026.Append();
    u026.FieldByName(QStringLiteral("KCBD")).setAsCurrency(c("50"));
    // True here means that no line was refused, not that a split took place.
    EXPECT_TRUE(ZauctujDp(u026, QStringLiteral("FP"), QStringLiteral("12a")));
    EXPECT_EQ(u026.CastkaPole(QStringLiteral("KCBD")).toString(2), QStringLiteral("50.00"));
}
