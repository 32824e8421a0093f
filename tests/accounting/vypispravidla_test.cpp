// The bank tab's rules that need no window: the currency boxes and columns,
// the cell colours, the exchange-rate difference, the pairing of a line with
// an invoice, the split of a loan instalment, the invoice list and the
// re-split of a statement line by its advice.
#include "deniktest.h"
#include "accounting/vypispravidla.h"
#include "accounting/zauctovanivypisu.h"

TEST(VypisPravidla, TheCurrencyBoxesFollowEachOtherAndShowTheirColumns)
{
    // pred is the state just after the click, with the clicked box already changed; the function
    // then brings the other box into line. In each expected result a ticked payment currency goes
    // with a ticked currency. korunovy is passed on only when the currency box was clicked.
    struct Pripad {
        const char* nazev;
        MenyVypisu pred;
        bool ciziKlik;      // which box was clicked: "Cizí měna", else "Měna úhrady"
        bool korunovy;
        bool ciziPo, uhradyPo;
    };
    const Pripad pripady[] = {
        {"unticking the currency unticks the payment currency", {false, true, false}, true, false, false, false},
        {"ticking the currency on a euro account leaves the payment currency", {true, false, false}, true, false, true, false},
        {"on a crown account the payment currency follows the currency", {true, false, false}, true, true, true, true},
        {"ticking the payment currency ticks the currency", {false, true, false}, false, false, true, true},
        {"unticking the payment currency leaves the currency", {true, false, false}, false, false, true, false},
    };
    for (const Pripad& p : pripady) {
        const MenyVypisu s = p.ciziKlik ? KlikCiziMena(p.pred, p.korunovy) : KlikMenaUhrady(p.pred);
        EXPECT_EQ(s.ciziMena, p.ciziPo) << p.nazev;
        EXPECT_EQ(s.menaUhrady, p.uhradyPo) << p.nazev;
    }
    // The three flags are the currency, the payment currency and the names, in that order, and
    // each opens its own columns. The currency alone shows the rate and the amount in it, but
    // neither the payment currency's columns nor the names.
    const MenyVypisu jenMena{true, false, false};
    for (const char* p : {"KURZ", "MENA", "CM"}) EXPECT_TRUE(SloupecVypisuViditelny(QLatin1String(p), jenMena)) << p;
    for (const char* p : {"MENAPLATBY", "CMPLATBY", "NAZEVPUCTU", "NAZEV1"}) EXPECT_FALSE(SloupecVypisuViditelny(QLatin1String(p), jenMena)) << p;
    const MenyVypisu nazvy{false, false, true};
    EXPECT_TRUE(SloupecVypisuViditelny(QStringLiteral("NAZEV1"), nazvy));
    EXPECT_FALSE(SloupecVypisuViditelny(QStringLiteral("KURZ"), nazvy));
    EXPECT_TRUE(SloupecVypisuViditelny(QStringLiteral("UCETM"), MenyVypisu{}));
}

TEST(VypisPravidla, TheCellColoursMarkWhatTheBookkeeperMustLookAt)
{
    // A base line with nothing to mark: "3" in pu would turn the text red, and account 000000
    // would colour the account cell. Each case changes a fresh copy, so nothing carries over to
    // the next.
    RadekBarvyVypisu zaklad;
    zaklad.pu = QStringLiteral("6");
    zaklad.ucetM = QStringLiteral("311000");
    auto barva = [](const std::optional<QColor>& b) { return b ? b->name().toStdString() : std::string("-"); };
    struct Pripad {
        const char* nazev;
        std::function<void(RadekBarvyVypisu&)> uprav;
        const char* pole;
        bool vybrana;
        std::string text, pozadi;
    };
    // A difference counts only with an invoice attached, and podleSmlouvy picks among four
    // backgrounds for VARSYM. A marked line is white on blue, its selected cell black on cyan.
    // Names are compared without regard to case or trailing spaces. In the last case selection
    // turns the red text black but keeps the cell's own background.
    const std::vector<Pripad> pripady = {
        {"a paired receipt keeps the default", [](RadekBarvyVypisu&) {}, "KC", false, "-", "-"},
        {"an other payment is red", [](RadekBarvyVypisu& r) { r.pu = QStringLiteral("3"); }, "POZNAMKA", false, "#ff0000", "-"},
        {"a difference against the invoice", [](RadekBarvyVypisu& r) { r.kcRozdil = kc("5"); r.fakturaM = 240001; }, "KC", false, "-", "#00ff00"},
        {"a difference without an invoice", [](RadekBarvyVypisu& r) { r.kcRozdil = kc("5"); }, "KC", false, "-", "-"},
        {"found by the address book's symbol", [](RadekBarvyVypisu& r) { r.podleSmlouvy = 21; }, "VARSYM", false, "-", "#faee9a"},
        {"found by the contract", [](RadekBarvyVypisu& r) { r.podleSmlouvy = 22; }, "VARSYM", false, "-", "#b0ffb0"},
        {"found after a paid invoice", [](RadekBarvyVypisu& r) { r.podleSmlouvy = 31; }, "VARSYM", false, "-", "#aeffff"},
        {"found by the counter account", [](RadekBarvyVypisu& r) { r.podleSmlouvy = 41; }, "VARSYM", false, "-", "#fb9f95"},
        {"no account", [](RadekBarvyVypisu& r) { r.ucetM = QStringLiteral("000000"); }, "UCETM", false, "#000000", "#ff6a9e"},
        {"a marked line", [](RadekBarvyVypisu& r) { r.znacka = 1; }, "POZNAMKA", false, "#ffffff", "#0000ff"},
        {"a marked line's selected cell", [](RadekBarvyVypisu& r) { r.znacka = 1; }, "KC", true, "#000000", "#00ffff"},
        {"a counter account of another name", [](RadekBarvyVypisu& r) { r.nazevPUctu = QStringLiteral("Delta"); r.nazev1 = QStringLiteral("Gama"); },
         "NAZEVPUCTU", false, "-", "#b0ffb0"},
        {"the same name in other case", [](RadekBarvyVypisu& r) { r.nazevPUctu = QStringLiteral("delta "); r.nazev1 = QStringLiteral("DELTA"); },
         "NAZEVPUCTU", false, "-", "-"},
        {"a red line's coloured selected cell is black", [](RadekBarvyVypisu& r) { r.pu = QStringLiteral("3"); r.podleSmlouvy = 41; },
         "VARSYM", true, "#000000", "#fb9f95"},
    };
    for (const Pripad& p : pripady) {
        RadekBarvyVypisu r = zaklad;
        p.uprav(r);
        const BarvaBunky b = BarvaBunkyVypisu(r, QLatin1String(p.pole), p.vybrana);
        EXPECT_EQ(barva(b.text), p.text) << p.nazev;
        EXPECT_EQ(barva(b.pozadi), p.pozadi) << p.nazev;
    }
}

TEST(VypisPravidla, AnExchangeDifferenceGoesToTheGainOrLossAccount)
{
    // 40 EUR at 24.00 against 1 000.00 open.
    const KurzovyRozdil k = SpoctiKurzovyRozdil(kc("1000"), kc("24"), kc("40"));
    // 40 × 24 = 960 crowns are paid, and 1 000 - 960 leaves 40. The difference is open less paid,
    // so it is positive when less was paid than was open.
    EXPECT_EQ(k.kcUhrada.toString(2).toStdString(), "960.00");
    EXPECT_EQ(k.rozdil.toString(2).toStdString(), "40.00");
    EXPECT_EQ(SpoctiKurzovyRozdil(kc("100"), kc("24.555"), kc("3.33")).kcUhrada.toString(2).toStdString(), "81.77");
    struct Pripad {
        const char* dp;
        const char* rozdil;
        const char* novyDp;
        const char* ucet;
        const char* kc;
    };
    // The sign means the opposite for the two kinds: with 01, paying less than was open is a gain
    // (04, 663000); with 02, receiving less is a loss (03, 563000). The sign moves into the kind
    // and the account, so the amount comes out positive: 01 with -40 becomes 03 with 40.00. Zero
    // goes to 04 for both.
    const Pripad pripady[] = {
        {"01", "40", "04", "663000", "40.00"}, {"01", "0", "04", "663000", "0.00"},    {"01", "-40", "03", "563000", "40.00"},
        {"02", "40", "03", "563000", "40.00"}, {"02", "-40", "04", "663000", "40.00"}, {"02", "0", "04", "663000", "0.00"},
    };
    for (const Pripad& p : pripady) {
        const RadekKurzovehoRozdilu r = RadekRozdilu(QLatin1String(p.dp), kc(p.rozdil), QStringLiteral("563000"), QStringLiteral("663000"));
        EXPECT_EQ(r.dp.toStdString(), p.novyDp) << p.dp << " " << p.rozdil;
        EXPECT_EQ(r.ucetM.toStdString(), p.ucet) << p.dp << " " << p.rozdil;
        EXPECT_EQ(r.kc.toString(2).toStdString(), p.kc) << p.dp << " " << p.rozdil;
    }
    // Offered only for a foreign payment that settles the open currency amount and was not posted yet.
    EXPECT_TRUE(NabidnoutKurzovyRozdil(QStringLiteral("1"), 1, kc("24"), kc("40"), 0, kc("40")));
    EXPECT_FALSE(NabidnoutKurzovyRozdil(QStringLiteral("3"), 1, kc("24"), kc("40"), 0, kc("40")));
    EXPECT_FALSE(NabidnoutKurzovyRozdil(QStringLiteral("6"), 0, kc("24"), kc("40"), 0, kc("40")));
    // A rate of 1 means crowns, where no exchange difference can arise.
    EXPECT_FALSE(NabidnoutKurzovyRozdil(QStringLiteral("6"), 1, kc("1"), kc("40"), 0, kc("40")));
    EXPECT_FALSE(NabidnoutKurzovyRozdil(QStringLiteral("6"), 1, kc("24"), kc("40"), 1, kc("40")));
    EXPECT_FALSE(NabidnoutKurzovyRozdil(QStringLiteral("6"), 1, kc("24"), kc("40"), 0, kc("50")));
    // Equal amounts are not enough: 0 against 0 matches, but nothing was paid.
    EXPECT_FALSE(NabidnoutKurzovyRozdil(QStringLiteral("7"), 1, kc("24"), kc("0"), 0, kc("0")));
}

TEST(VypisPravidla, ALoanPaymentSplitsIntoTheInstalmentsItCovers)
{
    auto splatka = [](int64_t id, const char* j, const char* u, const char* p) {
        return SplatkaUveru{id, kc(j), kc(u), kc(p), QStringLiteral("461000"), QStringLiteral("562000"), QStringLiteral("548100")};
    };
    const std::vector<SplatkaUveru> tri = {splatka(1, "900", "80", "20"), splatka(2, "900", "80", "20"), splatka(3, "900", "80", "20")};
    // Writes a part as kind, account, amount, instalment and suffix. An empty kind, shown as "=",
    // leaves the part with the kind of the line being split; in the posted statement further down
    // it comes out as 01.
    auto popis = [](const std::vector<CastSplatky>& c) {
        QStringList s;
        for (const CastSplatky& x : c)
            s << (x.dp.isEmpty() ? QStringLiteral("=") : x.dp) + QLatin1Char('|') + x.ucetM + QLatin1Char('|') + x.kc.toString(2)
                     + QLatin1Char('|') + QString::number(x.idH047) + QLatin1Char('|') + x.pripona;
        return s;
    };
    // Only the principal carries the instalment's identifier; interest and insurance have 0, so an
    // instalment is tied to one line and not to three.
    const QStringList prvni = {"=|461000|900.00|1| - jistina", "03|562000|80.00|0| - úroky", "03|548100|20.00|0| - pojistné"};
    const QStringList druha = {"=|461000|900.00|2| - jistina", "03|562000|80.00|0| - úroky", "03|548100|20.00|0| - pojistné"};
    struct Pripad {
        const char* nazev;
        std::vector<SplatkaUveru> splatky;
        const char* zaplaceno;
        int rezim;
        QStringList ocekavane;
    };
    // Each instalment of tri is 900 + 80 + 20 = 1 000. A payment of 2 000 covers two; 1 003.50
    // covers one and the 3.50 over becomes a rounding line; 990 still takes the first in full,
    // with -10 as rounding. When the schedule runs out, 5 000 against 1 000 writes no line for the
    // other 4 000. Mode 1 takes the first instalment and adds no rounding.
    const std::vector<Pripad> pripady = {
        {"no schedule leaves the line", {}, "1000", 2, {}},
        {"two instalments paid exactly", tri, "2000", 2, prvni + druha},
        {"a little above one instalment", tri, "1003.50", 2, prvni + QStringList{"03|548000|3.50|0| - zaokrouhlení"}},
        {"below one instalment", tri, "990", 2, prvni + QStringList{"03|548000|-10.00|0| - zaokrouhlení"}},
        {"the schedule ends first", {splatka(1, "900", "80", "20")}, "5000", 2, prvni},
        {"mode 1 takes one instalment whatever was paid", tri, "2500", 1, prvni},
        {"a component of 0 keeps its line", {splatka(7, "1000", "0", "0")}, "1000", 1,
         {"=|461000|1000.00|7| - jistina", "03|562000|0.00|0| - úroky", "03|548100|0.00|0| - pojistné"}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(popis(RozepisSplatku(p.splatky, kc(p.zaplaceno), p.rezim, QStringLiteral("548000"))), p.ocekavane) << p.nazev;
}

TEST(VypisPravidla, ChoosingAnInvoiceFillsTheLine)
{
    FakturaVypisu f;
    f.varsym = 777;
    f.faktura = 500;
    f.nazev = QStringLiteral("Banka a.s.");
    f.nazev1 = QString();
    f.ucetUc = QStringLiteral("321000");
    f.kcCelC = kc("1500");
    f.kcZapl = kc("500");
    f.kurz = kc("1");
    f.faktCelk = kc("1500");
    f.textFa = QStringLiteral("Úvěr");
    // A new line in crowns takes the open amount and no amount in the currency.
    ParovaniRadku p = SparujRadekVypisu(f, true, false, Currency(), 0);
    EXPECT_EQ(p.varsym.toStdString(), "777");
    EXPECT_EQ(p.fakturaM, 500);
    EXPECT_EQ(p.poznamka.toStdString(), "500 Banka a.s.");
    EXPECT_EQ(p.ucetM.toStdString(), "321000");
    // kc and cm are optional: a value means the line takes that amount, an empty one that it keeps
    // its own. They must be known to be set before they are dereferenced below.
    ASSERT_TRUE(p.kc && p.cm);
    EXPECT_EQ(p.kc->toString(2).toStdString(), "1000.00");
    EXPECT_TRUE(p.cm->isZero());
    EXPECT_TRUE(p.kcRozdil.isZero());
    // A line already there keeps its amount and shows the difference.
    p = SparujRadekVypisu(f, true, true, kc("1200"), 2);
    EXPECT_FALSE(p.kc);
    // 1 200 on the line less the 1 000 open gives 200. Mode 2 starts the note with the invoice's
    // text, where mode 0 above used its number and mode 1 below uses the name alone.
    EXPECT_EQ(p.kcRozdil.toString(2).toStdString(), "200.00");
    EXPECT_EQ(p.poznamka.toStdString(), "Úvěr Banka a.s.");
    // A foreign invoice gives the open currency amount; the second name wins over the first.
    f.kurz = kc("25");
    f.faktCelk = kc("60");
    f.cmZapl = kc("20");
    f.nazev1 = QStringLiteral("Pobočka Brno");
    p = SparujRadekVypisu(f, false, false, Currency(), 1);
    // 60 less the 20 paid leaves 40 open in the currency.
    EXPECT_EQ(p.cm->toString(2).toStdString(), "40.00");
    EXPECT_EQ(p.cmNezapl.toString(2).toStdString(), "40.00");
    EXPECT_EQ(p.poznamka.toStdString(), "Pobočka Brno");
    // With true as the first argument the mode is the second one, 5. With false the third decides:
    // 6 leads to the fourth argument, 1 to the fifth.
    EXPECT_EQ(RezimTextuParovani(false, 5, 6, 1, 2), 1);
    EXPECT_EQ(RezimTextuParovani(false, 5, 1, 1, 2), 2);
    EXPECT_EQ(RezimTextuParovani(true, 5, 1, 1, 2), 5);
    EXPECT_EQ(PrijateFakturyTridy(QStringLiteral("2")), std::optional<bool>(true));
    // An optional that holds false is not empty: class 7 is a definite answer, issued invoices,
    // while class 3 belongs to neither kind and returns no value. Hence the comparison with a
    // whole optional here; a plain truth test would mix the two up.
    EXPECT_EQ(PrijateFakturyTridy(QStringLiteral("7")), std::optional<bool>(false));
    EXPECT_FALSE(PrijateFakturyTridy(QStringLiteral("3")));
}

TEST_F(DenikTest, TheInvoiceListOfALineHoldsTheOpenInvoicesAndTheNamedOne)
{
    // No VARSYM is given, so the list shows the invoice number in its place: 240001/240001.
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK) values (240001, 1, 'Delta s.r.o.', 1000, 1000)");
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, VARSYM) values (240002, 1, 'Gama a.s.', 700, 700, 9001)");
    // Paid in full, as is 240010 below: KCZAPL equals KCCELC. The first search names only this
    // one, so the pair shows that a paid invoice is listed when it is asked for and left out
    // otherwise.
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, KCZAPL) values (240009, 1, 'Delta s.r.o.', 500, 500, 500)");
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, KCZAPL) values (240010, 1, 'Gama a.s.', 300, 300, 300)");
    proved(firma(), "insert into H031 (CISLO, NAZEV, SMLOUVA) values (10, 'Delta s.r.o.', '4455')");
    auto cisla = [](const std::vector<FakturaVypisu>& s) {
        QStringList l;
        for (const FakturaVypisu& f : s) l << QString::number(f.faktura) + QLatin1Char('/') + QString::number(f.varsym);
        return l;
    };
    db::Transaction t(firma());
    HledaniFakturVypisu h;
    h.rezim = 1;
    h.cislo = 240009;
    std::vector<FakturaVypisu> s = NactiFakturyVypisu(t, h);
    EXPECT_EQ(cisla(s), (QStringList{"240001/240001", "240002/9001", "240009/240009"}));
    // The result is an index into the list, not an invoice number: 240009 sits at 2. The number
    // 999999, above all of them, gives the last entry, and an empty list gives -1, which a caller
    // must check before indexing.
    EXPECT_EQ(NejblizsiFakturaVypisu(s, 1, 240009), 2);
    EXPECT_EQ(NejblizsiFakturaVypisu(s, 1, 240002), 1);
    EXPECT_EQ(NejblizsiFakturaVypisu(s, 1, 999999), 2);
    EXPECT_EQ(NejblizsiFakturaVypisu({}, 1, 1), -1);
    // By symbol, ordered by it.
    h.rezim = 2;
    h.cislo = 9001;
    s = NactiFakturyVypisu(t, h);
    // Symbols sort as numbers, 9001 before 240001. The paid 240009 has dropped out because the
    // search no longer names it.
    EXPECT_EQ(cisla(s), (QStringList{"240002/9001", "240001/240001"}));
    // A contract number lists that customer's open invoices only.
    h.podleSmlouvy = true;
    // 4455 leads through H031 to Delta s.r.o., so Gama's open 240002 is left out, and so is
    // Delta's own paid 240009.
    h.smlouva = QStringLiteral("4455");
    h.cislo = 4455;
    EXPECT_EQ(cisla(NactiFakturyVypisu(t, h)), QStringList{"240001/240001"});
    // Received invoices: the open one by the schedule.
    proved(firma(), "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, TEXTFA) values (500, 1, 'Banka a.s.', 777, 1000, 1000, 'Úvěr')");
    // Opened after the insert, so the new row is visible whatever the isolation of t.
    db::Transaction t2(firma());
    h = {};
    h.prijate = true;
    h.cislo = 1;
    s = NactiFakturyVypisu(t2, h);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].varsym, 777);
    EXPECT_EQ(s[0].textFa.toStdString(), "Úvěr");
}

TEST_F(DenikTest, AStatementLinePayingALoanSplitsIntoItsInstalments)
{
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, VYPIS) values (2, 'Běžný účet', '221000', 'CZK', 1)");
    // The loan brings its own accounts for principal, interest and insurance. Its number 600 and
    // its symbol 888 differ, so the third statement line can carry 600 without meaning the loan.
    proved(firma(), "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, UCETJISTINA, UCETUROKY, UCETPOJISTNE) "
                    "values (600, 1, 'Banka a.s.', 888, 3000, 3000, '461000', '562000', '548100')");
    // Two instalments of the schedule and an alternative due date (type 1), which is no instalment.
    for (const char* s : {"'2024-03-15', 2", "'2024-02-15', 2", "'2024-01-15', 1"})
        proved(firma(), QStringLiteral("insert into H047 (FAKTURA, DATSPLAT, TYP, JISTINA, UROKY, POJISTNE) values (600, %1, 900, 80, 20)")
                            .arg(QString::fromUtf8(s)));
    proved(firma(), "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, '2024-03-31', 0, 0)");
    // The turnover is negative, money going out: 1 005 covers one instalment of 1 000 and leaves 5
    // for rounding. Symbol 888 leads to loan 600.
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                    "values (2, 1, 1, '2024-03-15', -1005, 'CZK', 888, 'Banka')");
    // No symbol and so no invoice: the line comes out as 04 on account 000000, with the counter
    // account's name as its note.
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 2, '2024-03-16', 50, 'CZK', 'Vklad')");
    // An issued invoice of the same number as the loan: its payment is no instalment.
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK) values (600, 1, 'Delta s.r.o.', 500, 500)");
    // The symbol equals the loan's number, but the money comes in. It is matched with the issued
    // invoice in H023, so the line stays whole on 311000.
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                    "values (2, 1, 3, '2024-03-17', 500, 'CZK', 600, 'Delta')");
    // The first statement line turns into four posting lines, so the second and third move to
    // numbers 5 and 6.
    const VysledekVypisu v = ZauctujVypis(2, 20001, ParametryVypisu{});
    QStringList s;
    // idH047 is shown only as present or not, since the inserts above give the instalments no
    // identifier the test could name. Amounts are positive throughout; the kind in dp tells the
    // direction.
    for (const RadekVypisuZauct& r : v.radky)
        s << QString::number(r.radek) + QLatin1Char('|') + r.dp + QLatin1Char('|') + r.ucetM + QLatin1Char('|') + r.kc.toString(2)
                 + QLatin1Char('|') + (r.idH047 ? QStringLiteral("H047") : QStringLiteral("-")) + QLatin1Char('|') + r.poznamka;
    // The oldest unpaid instalment of the schedule (type 2), the rest rounded; the next statement line numbered on.
    EXPECT_EQ(s, (QStringList{"1|01|461000|900.00|H047|600 Banka a.s. - jistina", "2|03|562000|80.00|-|600 Banka a.s. - úroky",
                              "3|03|548100|20.00|-|600 Banka a.s. - pojistné", "4|03|548000|5.00|-|600 Banka a.s. - zaokrouhlení",
                              "5|04|000000|50.00|-|Vklad", "6|02|311000|500.00|-|600 Delta s.r.o."}));
}

TEST_F(DenikTest, AnAdviceIsFoundByTheLinesTurnoverInEitherSign)
{
    proved(firma(), "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, '2024-03-31', 0, 0)");
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 1, '2024-03-05', -1300, 'CZK', 'Prvni')");
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 2, '2024-03-05', 1300, 'CZK', 'Druhy')");
    proved(firma(), "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 3, '2024-03-05', 50, 'CZK', 'Treti')");
    proved(firma(), "insert into H045 (ID, KNIHA, VYPIS, RADEK, POR, TYPFAKT, FAKTURA, UHRADA, OBRAT, UCET) "
                    "values (gen_id(H045_ID, 1), 2, 1, 1, 1, 'FP', 500, 1000, 1000, '321000')");
    // The type is null and no invoice is named, so this item is posted as 03 on its own account
    // 518000, while the FP item above gets 01.
    proved(firma(), "insert into H045 (ID, KNIHA, VYPIS, RADEK, POR, TYPFAKT, UHRADA, OBRAT, UCET) "
                    "values (gen_id(H045_ID, 1), 2, 1, 1, 2, null, 250, 250, '518000')");
    db::Transaction t(firma());
    const ParametryVypisu p;
    // The first line of the turnover, found by the positive amount of the working line.
    AvizoRadkuVypisu a = RozuctujAvizo(t, 2, 20001, kc("1300"), 4, 202403, p);
    ASSERT_EQ(a.stav, AvizoRadkuVypisu::Stav::Nalezeno);
    EXPECT_EQ(a.obrat.toString(2).toStdString(), "-1300.00");
    // The advice adds up to 1 000 + 250 = 1 250, which is 50 less than the line's turnover. It
    // still counts as found, and both sums are returned for the caller to compare.
    EXPECT_EQ(a.celkem.toString(2).toStdString(), "1250.00");
    QStringList s;
    for (const RadekVypisuZauct& r : a.radky) s << QString::number(r.radek) + QLatin1Char('|') + r.dp + QLatin1Char('|') + r.ucetM + QLatin1Char('|') + r.kc.toString(2);
    EXPECT_EQ(s, (QStringList{"4|01|321000|1000.00", "5|03|518000|250.00"}));
    EXPECT_EQ(RozuctujAvizo(t, 2, 20001, kc("50"), 1, 202403, p).stav, AvizoRadkuVypisu::Stav::BezAviza);
    EXPECT_EQ(RozuctujAvizo(t, 2, 20001, kc("77"), 1, 202403, p).stav, AvizoRadkuVypisu::Stav::RadekNenalezen);
    EXPECT_EQ(RozuctujAvizo(t, 2, 20999, kc("50"), 1, 202403, p).stav, AvizoRadkuVypisu::Stav::VypisNenalezen);
}
