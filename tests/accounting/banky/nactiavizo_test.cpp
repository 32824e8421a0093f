// Advice files read into the advice lines of a statement line on a fresh
// firm: every layout of the gateways, carriers and the tyre maker, the
// lookups of the paid invoices, the GoPay split over one variable symbol,
// the fees, the balancing line of Polish GLS, the total check, and files no
// advice should be (malformed, binary, too large, absurd amounts).
#include <gtest/gtest.h>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include "accounting/banky/importvypisu.h"
#include "accounting/banky/nactiavizo.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace nactiavizo_test {

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
// The text must be a valid amount with a decimal point: the result of the parse is dereferenced
// without a check.
Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// The date matters where a rate depends on the day: the fees of ZASILKOVNA are expected with 21
// percent on the default date and with 20 percent in 2012.
avizo::RadekVypisuAviza radekKc(const char* obrat, const QDate& datum = QDate(2026, 3, 16))
{
    avizo::RadekVypisuAviza r;
    // As the statement import leaves a home-currency line: no currency amount, no rate.
    r.obrat = kc(obrat);
    r.kurz = Currency();
    r.mena = QStringLiteral("CZK");
    r.datum = datum;
    return r;
}

// The lines as text: kind|invoice|symbol|OBRATCM|OBRAT|UHRADA|KURZROZDIL|POPLATEKCM|POPLATEK|UCET.
QStringList text(const std::vector<avizo::RadekAviza>& radky)
{
    QStringList t;
    // Two decimals whatever the value, so 100.5 is compared as "100.50" and an amount of nothing
    // as "0.00".
    const auto c = [](Currency x) { return x.toString(2); };
    // A missing invoice or symbol leaves its column empty, so "FV||" begins a line that pays no
    // invoice. Such a line differs from one whose number was read from the advice but matches no
    // invoice, which still shows that number.
    for (const avizo::RadekAviza& r : radky)
        t << QStringList{r.typFakt, r.faktura ? QString::number(*r.faktura) : QString(),
                         r.varsym ? QString::number(*r.varsym) : QString(), c(r.obratCM), c(r.obrat), c(r.uhrada),
                         c(r.kurzRozdil), c(r.poplatekCM), c(r.poplatek), r.ucet}
                 .join(QLatin1Char('|'));
    return t;
}

class NacteniAviza : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    bv::TDotazyImportuBezObsluhy dotazy;
    QTemporaryDir slozka;

    void SetUp() override
    {
        // The program has to exist before the first statement is run, because proved reaches the
        // database through DataModule1.
        program = std::make_unique<testsupport::UzivatelskyProgram>();
        // A firm that ships with none of the template's carriers: each test names its own.
        proved(QStringLiteral("delete from HC12"));
    }
    void TearDown() override { program.reset(); }

    void proved(const QString& sql, const QVariantList& hodnoty = {})
    {
        // The rows are committed in a transaction of their own, since the advice is read later in
        // another one, which would not see uncommitted invoices.
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr, sql);
        // Values are bound by position to P1, P2 and so on. A statement may use one parameter in
        // two places, as the invoice inserts do to store the same total as FAKTCELK and KCCELC.
        for (int i = 0; i < hodnoty.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i + 1)).setValue(hodnoty[i]);
        q.ExecQuery();
        tr.commit();
    }
    // An issued invoice with its open amount in CZK (`zaplaceno` of `celkem` paid).
    void vydana(int64_t faktura, int64_t vs, const char* celkem, const char* zaplaceno = "0", const QString& objednavka = {})
    {
        proved(u("insert into H023 (FAKTURA, VARSYM, NAZEV, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL, CMZAPL, UCETUC, "
                 "CISLOOBJ, DATVYST, DATSPLAT) values (:P1, :P2, 'Odběratel', 'CZK', 1, :P3, :P3, 0, :P4, :P4, '311000', :P5, "
                 "current_date, current_date + 14)"),
               {qlonglong(faktura), qlonglong(vs), QVariant::fromValue(kc(celkem)), QVariant::fromValue(kc(zaplaceno)),
                objednavka.isEmpty() ? QVariant() : QVariant(objednavka)});
    }
    // The invoice number is also stored as the variable symbol. The caller must keep the two
    // totals in step with the rate, for example 40 euros at 25 with 1000 crowns. The account
    // 311100 differs from that of the crown invoices, so the expected lines show that it is taken
    // from the invoice.
    void vydanaVMene(int64_t faktura, const char* mena, const char* kurz, const char* faktCelk, const char* kcCelc)
    {
        proved(u("insert into H023 (FAKTURA, VARSYM, NAZEV, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL, CMZAPL, UCETUC, "
                 "DATVYST, DATSPLAT) values (:P1, :P1, 'Kunde GmbH', :P2, :P3, :P4, :P5, 0, 0, 0, '311100', current_date, "
                 "current_date + 14)"),
               {qlonglong(faktura), QLatin1String(mena), QVariant::fromValue(kc(kurz)), QVariant::fromValue(kc(faktCelk)),
                QVariant::fromValue(kc(kcCelc))});
    }
    // A received invoice goes to H021 with the account 321000. The number and the symbol are
    // separate, so two invoices can share one symbol.
    void prijata(int64_t faktura, int64_t vs, const char* celkem)
    {
        proved(u("insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCZAPL, CMZAPL, KRCM, MENA, KURZ, UCETUC) "
                 "values (:P1, 1, 'Pneu a.s.', :P2, :P3, :P3, 0, 0, 0, 'CZK', 1, '321000')"),
               {qlonglong(faktura), qlonglong(vs), QVariant::fromValue(kc(celkem))});
    }

    // Passes the content as bytes and reads under a read-only transaction: the lines come back in
    // the result and are not written to the database. Tests that check what happens to the file
    // itself call NactiAvizo with a path.
    avizo::VysledekAviza nacti(const char* zdroj, const QByteArray& obsah, const avizo::RadekVypisuAviza& r, bool xml = false)
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return avizo::NactiAvizo(tr, QLatin1String(zdroj), obsah, xml, r, dotazy);
    }
    QString soubor(const char* jmeno, const QByteArray& obsah)
    {
        const QString cesta = slozka.filePath(QLatin1String(jmeno));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return cesta;
    }
};

} // namespace

TEST(PoleAviza, FieldsNumbersAndAmountsAreReadAsTheSendersWriteThem)
{
    // Fields are counted from 1 and lose their quotes. The third has a space between the thousands
    // and a decimal comma, the fourth is empty.
    const QString r = QStringLiteral("a;\"12345\";12 345,50;;x");
    EXPECT_EQ(avizo::VratPoleAviza(r, 1), QStringLiteral("a"));
    EXPECT_EQ(avizo::VratPoleAviza(r, 2), QStringLiteral("12345"));
    EXPECT_EQ(avizo::CisloAviza(avizo::VratPoleAviza(r, 2)), 12345);
    EXPECT_EQ(avizo::CastkaAviza(avizo::VratPoleAviza(r, 3)), kc("12345.50"));
    EXPECT_EQ(avizo::VratPoleAviza(r, 4), QString());
    // Fewer fields: the last one stands for every further field, empty after a closing ";".
    EXPECT_EQ(avizo::VratPoleAviza(r, 9), QStringLiteral("x"));
    // The closing ";" opens a last, empty field, and it is this empty field that answers for the
    // seventh, not the 2 before it.
    EXPECT_EQ(avizo::VratPoleAviza(QStringLiteral("1;2;"), 7), QString());
    struct Pripad {
        const char* text;
        const char* castka;
    };
    // An amount that can't be read gives 0 and not an error. A point or a comma may separate the
    // decimals, but both in one number, as in "1.234,50", or five decimals are not accepted.
    for (const Pripad& p : {Pripad{"100.50", "100.5"}, Pripad{"-1 234,5", "-1234.5"}, Pripad{"abc", "0"},
                            Pripad{"", "0"}, Pripad{"1.234,50", "0"}, Pripad{"12,34567", "0"}})
        EXPECT_EQ(avizo::CastkaAviza(QLatin1String(p.text)), kc(p.castka)) << p.text;
    // An invoice number must be digits throughout: "12a" is not cut to 12, it gives 0, which the
    // callers can take as no number.
    for (const char* n : {"abc", "", "12a", "1.5"}) EXPECT_EQ(avizo::CisloAviza(QLatin1String(n)), 0) << n;
}

TEST_F(NacteniAviza, TheSourcesAreTheFirmsCarriersThenTheGatewaysOrTheTyreMaker)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const QStringList brany = {QStringLiteral("GOPAY CSV"), QStringLiteral("GOPAY XML"), QStringLiteral("ZASILKOVNA"),
                               QStringLiteral("ZASILKOVNA 2"), QStringLiteral("COMGATE CSV"), QStringLiteral("GLS PL")};
    EXPECT_EQ(avizo::ZdrojeAviza(tr, false), brany);
    EXPECT_EQ(avizo::ZdrojeAviza(tr, true), QStringList{QStringLiteral("MICHELIN")});
    // The read transaction is ended before the carriers are inserted and started again after them,
    // so the second reading sees the new rows.
    tr.rollback();
    // Carriers of the firm's shipping methods in the dispatch order; a hidden one and one whose file is not read stay out.
    proved(u("insert into HC12 (ZPUSDOPR, CISDAVKY) values ('ppl cz', 0)"));
    proved(u("insert into HC12 (ZPUSDOPR, CISDAVKY) values ('DPD CZ', null)"));
    proved(u("insert into HC12 (ZPUSDOPR, CISDAVKY) values ('GLS CZ', -1)"));
    proved(u("insert into HC12 (ZPUSDOPR, CISDAVKY) values ('PPL SK', 0)"));
    tr.start();
    // "ppl cz" is returned in capitals, the spelling under which the reader knows it. DPD CZ
    // stands before it although it was inserted later, and its empty CISDAVKY doesn't hide it; the
    // value -1 does hide GLS CZ.
    EXPECT_EQ(avizo::ZdrojeAviza(tr, false), QStringList({QStringLiteral("DPD CZ"), QStringLiteral("PPL CZ")}) + brany);
}

TEST_F(NacteniAviza, GoPayXmlInCrownsCarriesTheFeesAndPassesWithoutAQuestion)
{
    vydana(5001, 5001, "100.50");
    vydana(5002, 5002, "200");
    const QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><paymentChannel totalFee=\"1.00\"/>"
                         "<movement dateperformed=\"2026-03-14\" amount=\"100.50\" orderId=\"5001\" fee=\"2.50\"/>"
                         "<movement amount=\"200\" orderId=\"5002\" FEE=\"2.50\"/></report>";
    // The total is net of fees: 100.50 + 200 - 2.50 - 2.50 - 1.00 = 294.50, the amount on the
    // statement line.
    const avizo::VysledekAviza v = nacti("GOPAY XML", x, radekKc("294.50"), true);
    ASSERT_TRUE(v.prijato) << v.chyba.toStdString();
    // The batch fee of 1.00 belongs to no payment and is added to the last line, so 2.50 becomes
    // 3.50. That line writes its own fee as FEE, which shows that the case of the attribute name
    // doesn't matter.
    EXPECT_EQ(text(v.radky), QStringList({u("FV|5001|5001|100.50|100.50|100.50|0.00|2.50|2.50|311000"),
                                          u("FV|5002|5002|200.00|200.00|200.00|0.00|3.50|3.50|311000")}));
    EXPECT_EQ(v.radky.at(0).datumPlatby, QDate(2026, 3, 14));
    EXPECT_EQ(v.celkem, kc("294.50"));
    // The totals agree, so no question may be asked.
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" / ")).toStdString();
}

TEST_F(NacteniAviza, GoPayXmlInACurrencyCountsInItAndTakesTheExternalBatchFee)
{
    vydanaVMene(5101, "EUR", "25", "40", "1000");
    avizo::RadekVypisuAviza r;
    r.obrat = kc("975");
    r.obratCM = kc("39");
    r.kurz = kc("25");
    r.mena = QStringLiteral("EUR");
    r.datum = QDate(2026, 3, 16);
    // When the external batch fee is given it is counted in place of amountFee: 0.60 + 0.40 =
    // 1.00, and the 5.00 is left out. The net amount is then 40 - 1 = 39 euros, the currency
    // amount of the statement line.
    const QByteArray x = "<report><clearing amountFee=\"5.00\" amountFeeExternal=\"0.40\"/>"
                         "<movement amount=\"40\" orderId=\"5101\" fee=\"0.60\"/></report>";
    const avizo::VysledekAviza v = nacti("GOPAY XML", x, r, true);
    ASSERT_TRUE(v.prijato) << v.chyba.toStdString();
    // The fee is held in both currencies: 1 euro and, at the rate 25, 25 crowns. This agrees with
    // the statement line, where 1000 - 25 = 975.
    EXPECT_EQ(text(v.radky), QStringList{u("FV|5101|5101|40.00|1000.00|1000.00|0.00|1.00|25.00|311100")});
    // An ASSERT, because the following lines read the first element and at() would throw on an
    // empty result.
    ASSERT_EQ(v.radky.size(), 1u);
    EXPECT_EQ(v.radky.at(0).cmPlatby, kc("40"));
    EXPECT_EQ(v.radky.at(0).menaPlatby, QStringLiteral("EUR"));
    EXPECT_EQ(v.celkem, kc("39"));
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" / ")).toStdString();
}

TEST_F(NacteniAviza, GoPayXmlInACurrencySpreadsThePaymentByTheInvoicesCurrencyAmounts)
{
    vydanaVMene(9001, "EUR", "25", "60", "1500");
    vydanaVMene(9002, "EUR", "25", "40", "1000");
    // The helper gives an invoice its own number as symbol, so the two are brought under one
    // symbol afterwards.
    proved(u("update H023 set VARSYM = 900 where FAKTURA in (9001, 9002)"));
    avizo::RadekVypisuAviza r;
    r.obrat = kc("2500");
    r.obratCM = kc("100");
    r.kurz = kc("25");
    r.mena = QStringLiteral("EUR");
    const avizo::VysledekAviza v = nacti("GOPAY XML", "<r><movement amount=\"100\" orderId=\"900\"/></r>", r, true);
    ASSERT_TRUE(v.prijato) << v.chyba.toStdString();
    // The 100 euros are divided by what the invoices are open for in euros, 60 and 40, and then
    // converted: 60 × 25 = 1500 and 40 × 25 = 1000.
    EXPECT_EQ(text(v.radky), QStringList({u("FV|9001|900|60.00|1500.00|1500.00|0.00|0.00|0.00|311100"),
                                          u("FV|9002|900|40.00|1000.00|1000.00|0.00|0.00|0.00|311100")}));
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" / ")).toStdString();
}

TEST_F(NacteniAviza, GoPayXmlSpreadsAPaymentOverTheInvoicesOfItsSymbol)
{
    struct Pripad {
        const char* prvni;
        const char* druha;
        const char* platba;
        QStringList castky;
        bool zbytek;
    };
    // The payment is used up in the order of the invoices. When the first takes the whole 100, the
    // second still gets a line, with 0.00, so the user sees it among the invoices of the symbol.
    const Pripad pripady[] = {
        {"60", "40", "100", {u("60.00"), u("40.00")}, false},
        {"100", "40", "100", {u("100.00"), u("0.00")}, false},
        // More than the invoices of the symbol take: the rest is left for the user, on a line of no invoice.
        {"60", "40", "150", {u("60.00"), u("40.00"), u("50.00")}, true},
    };
    int64_t vs = 700;
    for (const Pripad& p : pripady) {
        // The rows share one database, so each gets a new symbol and invoices derived from it:
        // symbol 701 has invoices 7011 and 7012. Open invoices of an earlier row can't take part
        // in a later one.
        ++vs;
        vydana(vs * 10 + 1, vs, p.prvni);
        vydana(vs * 10 + 2, vs, p.druha);
        dotazy.texty.clear();
        const QByteArray x = QStringLiteral("<r><movement amount=\"%1\" orderId=\"%2\"/></r>")
                                 .arg(QLatin1String(p.platba)).arg(vs).toUtf8();
        // The source is named plain "GOPAY" here; together with the XML flag it must lead to the
        // same reader as "GOPAY XML".
        const avizo::VysledekAviza v = nacti("GOPAY", x, radekKc(p.platba), true);
        ASSERT_TRUE(v.prijato) << v.chyba.toStdString();
        QStringList castky, faktury;
        for (const avizo::RadekAviza& r : v.radky) {
            castky << r.uhrada.toString(2);
            faktury << (r.faktura ? QString::number(*r.faktura) : QString());
            EXPECT_EQ(r.obrat, r.uhrada);
        }
        EXPECT_EQ(castky, p.castky) << p.platba;
        QStringList cekane = {QString::number(vs * 10 + 1), QString::number(vs * 10 + 2)};
        // The rest of 150 - 60 - 40 = 50 stands on a line without an invoice, which must come
        // last, and a warning goes with it.
        if (p.zbytek) cekane << QString();
        EXPECT_EQ(faktury, cekane);
        EXPECT_EQ(v.upozorneni.size(), p.zbytek ? 1 : 0) << v.upozorneni.join(u(" / ")).toStdString();
        EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" / ")).toStdString();
    }
}

TEST_F(NacteniAviza, AGoPayBatchFeeWithoutAnyPaymentIsReported)
{
    // The fee of a batch is carried by a payment line. Without payments it has nowhere to go, so
    // the file is accepted with no lines and a warning names the 12,00.
    const avizo::VysledekAviza v = nacti("GOPAY XML", "<r><clearing amountFee=\"12.00\"/></r>", radekKc("0"), true);
    ASSERT_TRUE(v.prijato);
    EXPECT_TRUE(v.radky.empty());
    EXPECT_EQ(v.upozorneni, QStringList{u("Poplatek dávky 12,00 nenese žádný řádek avíza.")});
}

TEST_F(NacteniAviza, ComGateKeepsTheGrossAmountOnTheInvoiceAndTheFeeAsADifference)
{
    // The advice gives 1000 gross and 980 net. The invoice is paid in full with 1000, the turnover
    // is the 980 that reached the bank, and the 20 between them goes to the difference column, not
    // to the fee columns.
    vydana(6001, 2026100, "1000");
    const avizo::VysledekAviza v =
        nacti("COMGATE CSV", "id;datum;x;hruba;cista;y;z;ref\r\n1;2026-03-14;a;1000.00;980.00;b;c;2026100\r\n", radekKc("980"));
    ASSERT_TRUE(v.prijato);
    EXPECT_EQ(text(v.radky), QStringList{u("FV|6001|2026100|0.00|980.00|1000.00|-20.00|0.00|0.00|311000")});
    EXPECT_EQ(v.celkem, kc("980"));
    EXPECT_TRUE(dotazy.texty.isEmpty());
}

TEST_F(NacteniAviza, ZasilkovnaAddsItsFeesWithTheBasicRateOfTheDay)
{
    vydana(7001, 7001, "500");
    vydana(7002, 7002, "300");
    // ZASILKOVNA: reference field 5, date 4, fee 9, amount 13.
    const QByteArray soubor = "a;b;c;datum;ref;f;g;h;poplatek;j;k;l;castka\r\n"
                              "1;x;y;14.03.2026;7001;f;g;h;10,00;j;k;l;500,00\r\n"
                              "2;x;y;14.03.2026;7002;f;g;h;5,00;j;k;l;300,00\r\n";
    struct Pripad {
        QDate den;
        const char* poplatek;
        const char* obrat;
    };
    // The fees of the two parcels are summed and the tax is added: 15 × 1.21 = 18.15 in 2026 and
    // 15 × 1.20 = 18.00 in 2012. The statement line gets 800 less that sum, 781.85 or 782.00, so a
    // wrong rate would also bring up the question about the total.
    for (const Pripad& p : {Pripad{QDate(2026, 3, 16), "18.15", "781.85"}, Pripad{QDate(2012, 6, 1), "18.00", "782.00"}}) {
        dotazy.texty.clear();
        const avizo::VysledekAviza v = nacti("ZASILKOVNA", soubor, radekKc(p.obrat, p.den));
        ASSERT_TRUE(v.prijato);
        ASSERT_EQ(v.radky.size(), 3u);
        EXPECT_EQ(text(v.radky).first(), u("FV|7001|7001|0.00|500.00|500.00|0.00|0.00|0.00|311000"));
        EXPECT_EQ(v.radky.at(0).datumPlatby, QDate(2026, 3, 14));
        // The fee stands on an extra last line without invoice, symbol or account; the two
        // payments keep their full amounts.
        EXPECT_EQ(text(v.radky).last(), QStringLiteral("FV|||0.00|0.00|0.00|0.00|0.00|%1|").arg(QLatin1String(p.poplatek)));
        EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" / ")).toStdString();
    }
}

TEST_F(NacteniAviza, GlsPlAsksForTheRateAndBalancesTheDifferenceOnItsOwnAccount)
{
    // The second row holds the total and the payments follow it; the closing row is not a payment.
    // In the reference " 8001/2026" the leading space and the part after the slash are dropped.
    const QByteArray soubor = "hlavicka\r\nsouhrn;;;-151.11;\r\n"
                              "1;a;b;100.00;c; 8001/2026\r\n"
                              "2;a;b;50.00;c;8002\r\n"
                              "konec;;;;;\r\n";
    avizo::RadekVypisuAviza r = radekKc("-680");
    // The statement line has neither a currency amount nor a rate, so the rate has to be asked and
    // the currency amount worked out from it: -680 / 4.5 = -151.11 rounded to two decimals, which
    // is also the total in the file.
    r.obratCM = Currency();
    r.mena = QStringLiteral("PLN");
    dotazy.zadani = {QStringLiteral("4.5")};
    const avizo::VysledekAviza v = nacti("GLS PL", soubor, r);
    ASSERT_TRUE(v.prijato) << v.chyba.toStdString();
    // The rate typed with a point, and the line's currency amount at it, go to the line.
    EXPECT_EQ(v.novyKurz, kc("4.5"));
    EXPECT_EQ(v.noveObratCM, kc("-151.11"));
    EXPECT_EQ(dotazy.texty, QStringList{u("Rozúčtování avíza")});
    // The difference is on its own account and pays no invoice (not the last payment's).
    EXPECT_EQ(text(v.radky), QStringList({u("FV|8001|8001|-100.00|-450.00|-450.00|0.00|0.00|0.00|"),
                                          u("FV|8002|8002|-50.00|-225.00|-225.00|0.00|0.00|0.00|"),
                                          u("AA|||0.00|5.00|5.00|0.00|0.00|0.00|568005")}));
}

TEST_F(NacteniAviza, GlsPlWithoutAValidRateBuildsNothing)
{
    const QString cesta = soubor("gls.csv", "h\r\ns;;;10;\r\n1;a;b;10.00;c;8001\r\n");
    // The rate 1 is a valid number but is refused too, as are letters and an empty answer.
    for (const char* kurz : {"abc", "1", ""}) {
        // The answer is set anew for the round, so the import finds the one meant for it.
        dotazy.zadani = {QLatin1String(kurz)};
        avizo::RadekVypisuAviza r = radekKc("-45");
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const avizo::VysledekAviza v = avizo::NactiAvizo(tr, QStringLiteral("GLS PL"), cesta, r, dotazy);
        EXPECT_FALSE(v.prijato) << kurz;
        EXPECT_EQ(v.chyba, u("Nebyl zadán platný kurz !")) << kurz;
        EXPECT_TRUE(v.radky.empty());
        // With no rate returned, the caller has nothing to write to the statement line, which
        // keeps its old values.
        EXPECT_FALSE(v.novyKurz) << kurz;
        EXPECT_TRUE(QFile::exists(cesta));
    }
}

TEST_F(NacteniAviza, ThePostalFileReadsOnlyItsPaymentRecords)
{
    vydana(9001, 9001, "1234.50");
    // The record has fixed columns: its kind and padding fill 30 characters, the amount the next
    // 11 and the reference 10 more. The leading spaces in the pieces below are part of those
    // widths, and changing one shifts whatever follows.
    QString zaznam = QStringLiteral("2").leftJustified(30, QLatin1Char(' '));
    zaznam += QStringLiteral("    1234.50") + QStringLiteral("      9001") + QStringLiteral("   konec");
    // The same reference with a record kind of 1. If its 999.00 were taken, there would be a
    // second line and the total would no longer match.
    QString jiny = QStringLiteral("1").leftJustified(30, QLatin1Char(' ')) + QStringLiteral("     999.00      9001");
    // A record whose reference is no number names no invoice: it is reported, not silently lost.
    QString bezCisla = QStringLiteral("2").leftJustified(30, QLatin1Char(' ')) + QStringLiteral("      10.00      ABCDE");
    const avizo::VysledekAviza v = nacti("POST CZ", (jiny + "\r\n" + zaznam + "\r\n" + bezCisla + "\r\n").toLatin1(),
                                         radekKc("1244.50"));
    ASSERT_TRUE(v.prijato) << v.chyba.toStdString();
    EXPECT_EQ(text(v.radky), QStringList{u("FV|9001|9001|1234.50|1234.50|1234.50|0.00|0.00|0.00|311000")});
    EXPECT_EQ(v.upozorneni, QStringList{u("Řádek 3 avíza (10,00) nenese číslo faktury a nebyl převzat.")});
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" / ")).toStdString();
}

TEST_F(NacteniAviza, TheDelimitedCarriersReadTheirOwnFieldsAndLookUpInTheirOrder)
{
    // Open for 150, more than the 100 some of the carriers collect. Those rows expect the invoice
    // paid with 150 and a difference of -50.
    vydana(1001, 1001, "150");
    // PPL looks the symbol up first: invoice 1003 has symbol 1002, invoice 1002 its number.
    vydana(1002, 5555, "80");
    // The PPL reference 1002 matches the symbol of this invoice and the number of the one before;
    // the expected result is 1003.
    vydana(1003, 1002, "90");
    struct Pripad {
        const char* zdroj;
        QByteArray soubor;
        const char* obrat;
        QStringList radky;
    };
    // Header and summary rows give no line, and neither does the zero parcel of DPD. WE|DO does
    // keep its zero parcel, with 4242 as both invoice and symbol. For DPD a header beginning with
    // "pl_number" announces another order of columns. GOPAY CSV and ZASILKOVNA 2 leave the
    // currency amount at 0.00, while the carriers fill it.
    const Pripad pripady[] = {
        {"GLS CZ", "datum;x;cislo;y;dobirka\r\n1;a;1001;b;100,00\r\n", "100",
         {u("FV|1001|1001|100.00|100.00|150.00|-50.00|0.00|0.00|311000")}},
        {"GLS SK", "1;a;1001;b;100,00\r\n", "100", {u("FV|1001|1001|100.00|100.00|150.00|-50.00|0.00|0.00|311000")}},
        {"WE|DO", "1;a;b;1001;c;d;100,00\r\n2;a;b;4242;c;d;0\r\n", "100",
         {u("FV|1001|1001|100.00|100.00|150.00|-50.00|0.00|0.00|311000"), u("FV|4242|4242|0.00|0.00|0.00|0.00|0.00|0.00|")}},
        {"123 KURYR", "1001;150\r\nsouhrn;150\r\n", "150", {u("FV|1001|1001|150.00|150.00|150.00|0.00|0.00|0.00|311000")}},
        {"DPD CZ", "a;b;150;c;d;1001\r\na;b;0;c;d;1002\r\n", "150",
         {u("FV|1001|1001|150.00|150.00|150.00|0.00|0.00|0.00|311000")}},
        {"DPD CZ", "pl_number;castka;x;ref\r\nA1;150;x;1001\r\n", "150",
         {u("FV|1001|1001|150.00|150.00|150.00|0.00|0.00|0.00|311000")}},
        {"PPL CZ", "1;90;x;1002\r\n", "90", {u("FV|1003|1002|90.00|90.00|90.00|0.00|0.00|0.00|311000")}},
        {"GOPAY CSV", "a;b;c;d;1001;150.00\r\n", "150", {u("FV|1001|1001|0.00|150.00|150.00|0.00|0.00|0.00|311000")}},
        {"ZASILKOVNA 2", "1;x;14.03.2026;1001;f;g;h;i;0;j;k;150,00\r\n", "150",
         {u("FV|1001|1001|0.00|150.00|150.00|0.00|0.00|0.00|311000")}},
    };
    // The reading writes nothing, so the invoices stay open and the rows can pay the same one
    // again.
    for (const Pripad& p : pripady) {
        dotazy.texty.clear();
        const avizo::VysledekAviza v = nacti(p.zdroj, p.soubor, radekKc(p.obrat));
        ASSERT_TRUE(v.prijato) << p.zdroj << v.chyba.toStdString();
        EXPECT_EQ(text(v.radky), p.radky) << p.zdroj;
        EXPECT_TRUE(dotazy.texty.isEmpty()) << p.zdroj << dotazy.texty.join(u(" / ")).toStdString();
    }
}

TEST_F(NacteniAviza, MichelinTakesTheReceivedInvoiceOfTheSymbolAndAmountAndLeavesTheRestToTheUser)
{
    // Two invoices share the symbol 123456, which is written XX123456 in the file; the paid amount
    // of 700 picks invoice 41.
    prijata(40, 123456, "500");
    prijata(41, 123456, "700");
    const avizo::VysledekAviza v =
        nacti("MICHELIN", "a;b;XX123456;c;700,00\r\na;b;XX654321;c;20,00\r\n", radekKc("720"));
    ASSERT_TRUE(v.prijato);
    // The payment without a matching invoice is not dropped: it keeps its symbol and amount with
    // no invoice and no account, and the warning tells the user which one to complete.
    EXPECT_EQ(text(v.radky), QStringList({u("FP|41|123456|700.00|700.00|700.00|0.00|0.00|0.00|321000"),
                                          u("FP||654321|20.00|20.00|20.00|0.00|0.00|0.00|")}));
    EXPECT_EQ(v.upozorneni, QStringList{u("Platbě 20,00 se symbolem 654321 neodpovídá žádná přijatá faktura.")});
}

TEST_F(NacteniAviza, ATotalThatDiffersIsAskedAboutAndNoDropsTheLines)
{
    vydana(1001, 1001, "150");
    const QByteArray soubor = "1001;150\r\n";
    // The file adds up to 150 and the statement line has 149, so the user is asked. No answer was
    // prepared, and the question ends as a no.
    const avizo::VysledekAviza ne = nacti("123 KURYR", soubor, radekKc("149"));
    EXPECT_EQ(dotazy.texty, QStringList{u("Nesouhlasí celková částka avíza 150,00\rs částkou na řádku bank.výpisu  149,00\r"
                                          "Pokračovat ve zpracování avíza ?")});
    // Declining is not a refusal of the file: the result is accepted but holds no lines. A caller
    // has to look at the lines as well as at this flag.
    EXPECT_TRUE(ne.prijato);
    EXPECT_TRUE(ne.radky.empty());
}

TEST_F(NacteniAviza, AFileThatIsNoAdviceIsRefusedWholeAndKept)
{
    vydana(1001, 1001, "150");
    struct Pripad {
        const char* zdroj;
        // The binary case gives the length of its content explicitly, because a zero byte would
        // otherwise end it and the rest would look like ordinary text.
        QByteArray obsah;
        bool xml;
        // The beginning of the message; the rest may hold details such as the place of an XML
        // error. The amount case shows that one absurd value refuses the file as a whole and does
        // not just skip its row.
        const char* chyba;
    };
    const Pripad pripady[] = {
        {"GOPAY XML", "<report><movement amount=\"1\"></report>", true, "Soubor avíza není platný XML dokument"},
        {"GLS CZ", QByteArray("1;a;1001;b;\x00\x01\x02\xff", 14), false, "Soubor avíza není textový soubor"},
        {"GLS CZ", "1;a;1001;b;10000000000000\r\n", false, "Částka 10 000 000 000 000,00 na řádku 1 avíza je mimo rozsah"},
        {"GOPAY XML", "<r><movement amount=\"10000000000000\" orderId=\"1001\"/></r>", true, "Částka"},
    };
    for (const Pripad& p : pripady) {
        const QString cesta = soubor(p.xml ? "avizo.xml" : "avizo.csv", p.obsah);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // Called with a path and not with bytes, since the test must also see that the refused
        // file is still there afterwards.
        const avizo::VysledekAviza v = avizo::NactiAvizo(tr, QLatin1String(p.zdroj), cesta, radekKc("150"), dotazy);
        EXPECT_FALSE(v.prijato) << p.chyba;
        EXPECT_TRUE(v.chyba.startsWith(u(p.chyba))) << v.chyba.toStdString();
        EXPECT_TRUE(v.radky.empty());
        EXPECT_TRUE(QFile::exists(cesta));
    }
    // A file of 30 MB is not read at all.
    const QString velky = slozka.filePath(QStringLiteral("velky.csv"));
    {
        QFile f(velky);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file begins with a row that is good for GLS CZ, so its size is what the message must
        // name, and not its content.
        f.write("1;a;1001;b;150\r\n");
        ASSERT_TRUE(f.resize(30 * 1024 * 1024));
    }
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const avizo::VysledekAviza v = avizo::NactiAvizo(tr, QStringLiteral("GLS CZ"), velky, radekKc("150"), dotazy);
    EXPECT_EQ(v.chyba, u("Soubor avíza je příliš velký, avízo nebylo načteno !"));
    // A refusal for size leaves no partial result: the good first row is not returned either.
    EXPECT_TRUE(v.radky.empty());
    EXPECT_TRUE(QFile::exists(velky));
    QFile::remove(velky);
}

} // namespace nactiavizo_test
