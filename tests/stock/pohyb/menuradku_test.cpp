// The rules of the lines grid's popup menu and handlers: the captions and
// states of the menu, VAT per line and reverse charge, the line hidden on the
// sales document, the line total, the cell colours, and the passes over the
// lines (lines from marked stock cards, marks, the copy of the line above).
#include <gtest/gtest.h>
#include <QHash>
#include <map>
#include <optional>
#include <stdexcept>
#include "platform/memtable/memtable.h"
#include "stock/pohyb/menuradku.h"
#include "stock/pohyb/radkydokladu.h"
#include "support/castky.h"

namespace menuradku_test {

using namespace stock::pohyb;
using testsupport::kc;

// Decodes Czech captions as UTF-8. Codes and field names are plain ASCII and use QLatin1String,
// which would garble accented letters.
QString u(const char* t) { return QString::fromUtf8(t); }

// Only band "1" gives 425, with spaces around it ignored. The other values tried, including an
// empty and an unknown one, fall back to 420, so a line never ends up without a code.
TEST(MenuRadku, ReverseChargeCodeFollowsTheLinesBand)
{
    const struct {
        const char* typD;
        const char* kod;
    } pripady[] = {{"2", "420"}, {"1", "425"}, {"8", "420"}, {"", "420"}, {" 1", "425"}, {"9", "420"}};
    for (const auto& p : pripady)
        EXPECT_EQ(TypDphPrenesene(QLatin1String(p.typD)), QLatin1String(p.kod)) << p.typD;
}

TEST(MenuRadku, VatPerLineTakesTheDocumentsRatesAndShowsThemInTheCaptions)
{
    // Three different rates are used so that a mix-up of the bands shows. The band picks the rate
    // and also fixes both codes stored on the line, for example the reduced band gives "1", "215"
    // and 12.00.
    const Currency zakl = kc("21"), sniz = kc("12"), druha = kc("10.5");
    const DphZPasma z = DphRadkuVPasmu(PasmoDphRadku::Zakladni, zakl, sniz, druha);
    const DphZPasma s = DphRadkuVPasmu(PasmoDphRadku::Snizena, zakl, sniz, druha);
    const DphZPasma d = DphRadkuVPasmu(PasmoDphRadku::DruhaSnizena, zakl, sniz, druha);
    EXPECT_EQ(QStringList({z.typD, z.typDPH, z.sazba.toString(2)}), QStringList({"2", "210", "21.00"}));
    EXPECT_EQ(QStringList({s.typD, s.typDPH, s.sazba.toString(2)}), QStringList({"1", "215", "12.00"}));
    EXPECT_EQ(QStringList({d.typD, d.typDPH, d.sazba.toString(2)}), QStringList({"8", "218", "10.50"}));

    VstupNabidkyRadku v;
    v.zakladni = zakl;
    v.snizena = sniz;
    v.druhaSnizena = druha;
    QHash<QString, QString> texty;
    // The items are looked up by name, so these checks do not depend on the order of the menu,
    // which has its own test.
    for (const PolozkaNabidky& p : NabidkaRadku(v)) texty.insert(p.jmeno, p.text);
    EXPECT_EQ(texty.value("mnuS092_42"), u("Položku vyúčtovat se sazbou 21% DPH"));
    EXPECT_EQ(texty.value("mnuS092_43"), u("Položku vyúčtovat se sazbou 12% DPH"));
    // The caption drops trailing zeros: 21.00 is shown as 21, while 10.50 keeps its one decimal,
    // with a point, as 10.5. A zero rate still prints a digit.
    EXPECT_EQ(texty.value("mnuS092_43a"), u("Položku vyúčtovat se sazbou 10.5% DPH"));
    EXPECT_EQ(TextSazbyRadku(Currency()), u("Položku vyúčtovat se sazbou 0% DPH"));

    // the second reduced rate is offered only where it is a rate of its own
    const struct { const char* sniz; const char* druha; bool nabizena; } pripady[] = {
        {"15", "10", true}, {"12", "12", false}, {"10", "0", false}};
    for (const auto& c : pripady) {
        VstupNabidkyRadku w;
        w.zakladni = zakl;
        w.snizena = kc(c.sniz);
        w.druhaSnizena = kc(c.druha);
        for (const PolozkaNabidky& p : NabidkaRadku(w))
            if (p.jmeno == QLatin1String("mnuS092_43a")) EXPECT_EQ(p.viditelna, c.nabizena) << c.sniz << "/" << c.druha;
    }
}

// The flags are ten characters, and the fifth decides whether the line is hidden: '1' means
// hidden, anything else shown. Flipping writes '0' or '1' there and keeps the other nine, so
// "1203200019" becomes "1203100019".
TEST(MenuRadku, HidingOnTheSalesDocumentFlipsPositionFiveOfPaddedFlags)
{
    const struct {
        const char* pred;
        bool skryta;
        const char* po;
    } pripady[] = {
        {"", false, "0000100000"},           // an empty value counts as "0000000000"
        {"0000000000", false, "0000100000"},
        {"0000100000", true, "0000000000"},
        {"1203200019", false, "1203100019"},   // another flag there counts as not hidden
        {"00001", true, "0000000000"},        // a short value is padded first
        {"000", false, "0000100000"},
    };
    for (const auto& p : pripady) {
        // The state is read from the unpadded value as well: "00001" already counts as hidden, and
        // its flip gives ten zeros. Padding goes on the right, otherwise the flag would move out
        // of the fifth position.
        EXPECT_EQ(SkrytaNaDokladu(QLatin1String(p.pred)), p.skryta) << p.pred;
        EXPECT_EQ(PrepniSkrytiRadku(QLatin1String(p.pred)), QLatin1String(p.po)) << p.pred;
    }
    EXPECT_EQ(TiskParamDoplneny({}), QStringLiteral("0000000000"));
}

// PR, SM, PV, IN and SP multiply by pcena, NA and VY by cena. SP changes to cena when typCeny is
// "7", so the same line of 2 pieces gives 10.00 or 2.00.
TEST(MenuRadku, LineTotalIsQuantityTimesThePriceOfTheMovementClassRoundedToHundredths)
{
    // Each row sets different values for the two prices, so a total taken from the wrong one
    // cannot match. For the percentage unit 10 × 200 = 2000 is divided by 100 to 20.00; for NA 2 ×
    // 1.234 = 2.468 is rounded to 2.47.
    const struct {
        const char* typ;
        const char* typCeny;
        const char* mj;
        const char* mnoz;
        const char* pCena;
        const char* cena;
        const char* celk;   // nullptr: beyond what an amount holds
    } pripady[] = {
        {"PR", "1", "%", "10", "200", "150", "20.00"},   // a percentage line takes a hundredth
        {"PR", "1", " % ", "10", "200", "150", "20.00"},
        {"PR", "1", "ks", "10", "200", "150", "2000.00"},
        {"PR", "1", "ks", "3", "10.555", "0", "31.67"},   // halves away from zero
        {"PR", "1", "ks", "-3", "10.555", "0", "-31.67"},
        {"SM", "1", "ks", "2", "5", "1", "10.00"},
        {"PV", "1", "ks", "2", "5", "1", "10.00"},
        {"IN", "1", "ks", "2", "5", "1", "10.00"},
        {"SP", "1", "ks", "2", "5", "1", "10.00"},
        {"SP", "7", "ks", "2", "5", "1", "2.00"},         // a job issue at purchase prices
        {"NA", "1", "ks", "2", "5", "1.234", "2.47"},
        {"VY", "1", "ks", "2", "5", "1", "2.00"},
        {"PR", "1", "ks", "0", "5", "1", "0.00"},
        {"PR", "1", "ks", "10000000000", "10000000000", "0", nullptr},
        {"PR", "1", "ks", "-10000000000", "10000000000", "0", nullptr},
    };
    for (const auto& p : pripady) {
        VstupCenyCelk v;
        v.typ = QLatin1String(p.typ);
        v.typCeny = QLatin1String(p.typCeny);
        v.mj = QLatin1String(p.mj);
        v.mnoz = kc(p.mnoz);
        v.pcena = kc(p.pCena);
        v.cena = kc(p.cena);
        const std::optional<Currency> c = CenaCelkovaRadku(v).cenaCelk;
        // A product too large in either direction comes back as an empty optional, not as a
        // wrapped amount. The caller has to test for it before using the total.
        if (!p.celk) {
            EXPECT_FALSE(c.has_value()) << p.typ << " " << p.mnoz;
            continue;
        }
        // Asserted and not just expected, because the next step dereferences the optional.
        ASSERT_TRUE(c.has_value()) << p.typ << " " << p.mnoz;
        EXPECT_EQ(c->toString(2), QLatin1String(p.celk)) << p.typ << " " << p.mj << " " << p.mnoz;
    }
}

// The menu is built from a plain record of the window's state, so the test compares two such
// records: a fresh window and one with everything switched on.
TEST(MenuRadku, MenuItemsComeInOrderAndFollowTheWindowsState)
{
    VstupNabidkyRadku v;
    v.typ = QStringLiteral("NA");
    QStringList jmena;
    for (const PolozkaNabidky& p : NabidkaRadku(v)) jmena << p.jmeno;
    // Hidden and disabled items are in the list too, separators included. The state changes their
    // flags, not their presence, so names and positions stay fixed.
    EXPECT_EQ(jmena, QStringList({"mnuS092_1", "mnuS092_1a", "mnuS092_1b", "mnuS092_CSV1", "N1", "mnuS092_4",
                                  "mnuS092_42", "mnuS092_43", "mnuS092_43a", "mnuS092_44", "mnuS092_45", "N2",
                                  "mnuS092_2", "mnuS092_3", "mnuS092_32", "mnuS092_33", "mnuS092_5", "mnuS092_6",
                                  "mnuS092_7", "mnuS092_8", "mnuS092_9", "mnuS092_9A", "mnuS092_9B"}));

    // Builds the menu anew for every question and returns a copy, since the list is gone once the
    // loop ends. An unknown name is recorded as a failure and a default item returned, because a
    // fatal assertion cannot be used in a function that returns a value.
    const auto polozka = [](const VstupNabidkyRadku& vs, const char* jmeno) {
        for (const PolozkaNabidky& p : NabidkaRadku(vs))
            if (p.jmeno == QLatin1String(jmeno)) return p;
        ADD_FAILURE() << jmeno;
        return PolozkaNabidky{};
    };
    // Fresh window: nothing switched on.
    EXPECT_EQ(polozka(v, "mnuS092_5").text, u("Povolit označení více řádků"));
    EXPECT_EQ(polozka(v, "mnuS092_6").text, u("Povolit třídění položek"));
    EXPECT_FALSE(polozka(v, "mnuS092_2").povolena);
    EXPECT_EQ(polozka(v, "mnuS092_9").text, u("Zapnout označování řádků (Insert)"));
    EXPECT_FALSE(polozka(v, "mnuS092_7").viditelna);   // not the cash sale
    EXPECT_FALSE(polozka(v, "mnuS092_8").viditelna);   // the lines table is closed
    EXPECT_FALSE(polozka(v, "mnuS092_45").viditelna);  // not a sale
    EXPECT_FALSE(polozka(v, "mnuS092_33").zaskrtnuta);
    EXPECT_TRUE(polozka(v, "mnuS092_33").zaskrtavaci);
    // Enabled and visible are separate flags: mnuS092_8 and mnuS092_45 were just found hidden, yet
    // they remain enabled.
    for (const char* j : {"mnuS092_CSV1", "mnuS092_1", "mnuS092_1a", "mnuS092_1b", "mnuS092_4", "mnuS092_42", "mnuS092_44", "mnuS092_45",
                          "mnuS092_8", "mnuS092_9A", "mnuS092_9B"})
        EXPECT_TRUE(polozka(v, j).povolena) << j;

    // Everything switched on, a cash sale with a discount type, a hidden line.
    VstupNabidkyRadku z = v;
    // The state is changed on a copy, so v still describes the fresh window. radkyOtevrene is part
    // of the set because the command for hiding a line is shown only with the lines table open.
    z.viceRadku = z.tridPol = z.pprodej = z.slevaPP = z.oznacovani = z.radkyOtevrene = true;
    z.zpusAltMJ = 1;
    z.typSlevy = QStringLiteral("1");
    z.typ = QStringLiteral("PR");
    // The fifth flag is set, so the line counts as hidden and the command offers to show it again.
    z.tiskParam = QStringLiteral("0000100000");
    EXPECT_EQ(polozka(z, "mnuS092_5").text, u("Zakázat označení více řádků"));
    EXPECT_EQ(polozka(z, "mnuS092_6").text, u("Zakázat třídění položek"));
    EXPECT_TRUE(polozka(z, "mnuS092_2").povolena);
    EXPECT_EQ(polozka(z, "mnuS092_9").text, u("Vypnout označování řádků (Insert)"));
    EXPECT_TRUE(polozka(z, "mnuS092_7").viditelna);
    EXPECT_EQ(polozka(z, "mnuS092_7").text, u("Skrýt sloupec SLEVA"));
    EXPECT_TRUE(polozka(z, "mnuS092_8").viditelna);
    EXPECT_EQ(polozka(z, "mnuS092_8").text, u("Zobrazit položku na prodejním dokladu"));
    EXPECT_TRUE(polozka(z, "mnuS092_45").viditelna);
    EXPECT_TRUE(polozka(z, "mnuS092_33").zaskrtnuta);

    // The discount command: only in the cash sale of a workstation that gives discounts.
    z.slevaPP = false;
    // Turning the discount column off changes the caption from hide to show. The item itself
    // disappears only when the discount type becomes "0", although the window is still a cash
    // sale.
    EXPECT_EQ(polozka(z, "mnuS092_7").text, u("Zobrazit sloupec SLEVA"));
    z.typSlevy = QStringLiteral("0");
    EXPECT_FALSE(polozka(z, "mnuS092_7").viditelna);
    // A line without flags is shown on the document.
    z.tiskParam.clear();
    EXPECT_EQ(polozka(z, "mnuS092_8").text, u("Skrýt položku na prodejním dokladu"));
}

TEST(MenuRadku, CellColoursFollowTheLinesState)
{
    // A default QColor is invalid and stands for "leave the grid's own colour". It is equal only
    // to another invalid colour, so the rows with nic also prove that nothing was set.
    const QColor nic;
    // Where rules meet, the rows fix the winner: on CISLO a change "N" overrides the red of a
    // marked line with black on green, and on PCENA nulDC overrides the green of a hidden line.
    // Selected cells mostly change just the text, so the selection background stays visible; nulDC
    // colours the background even there.
    const struct {
        const char* pole;
        bool vybrana;
        const char* tiskParam;
        int znacka;
        const char* zmena;
        const char* koef;
        const char* mnoz;
        int nulDC;
        bool dot;
        const char* popis;
        QColor pozadi, text;
    } pripady[] = {
        {"PCENA", false, "0000100000", 0, "", "0", "1", 0, false, "", QColor(0x80, 0xFF, 0x80), nic},
        {"MNOZ", false, "0000100000", 0, "", "0", "1", 0, false, "", nic, nic},
        {"NAZEV", false, "", 1, "", "0", "1", 0, false, "", nic, QColor(Qt::red)},
        {"NAZEV", true, "", 1, "", "0", "1", 0, false, "", nic, QColor(Qt::cyan)},
        {"CISLO", false, "", 1, "N", "0", "1", 0, false, "", QColor(0x75, 0xFF, 0x98), QColor(Qt::black)},
        {"CISLO", true, "", 0, "N", "0", "1", 0, false, "", nic, nic},
        {"MJ", false, "", 0, "N", "0", "1", 0, false, "", nic, nic},
        {"MNOZ", false, "", 0, "", "6", "12", 0, false, "", QColor(0xB3, 0xFF, 0xB3), QColor(Qt::black)},
        {"MNOZ", true, "", 0, "", "6", "-18", 0, false, "", nic, QColor(Qt::yellow)},
        {"MNOZ", false, "", 0, "", "6", "13", 0, false, "", nic, nic},
        {"MNOZ", false, "", 0, "", "6", "0", 0, false, "", nic, nic},
        {"MNOZ", false, "", 0, "", "0.5", "1.5", 0, false, "", QColor(0xB3, 0xFF, 0xB3), QColor(Qt::black)},
        {"DCENA", false, "", 0, "", "0", "1", 1, false, "", QColor(0xA8, 0xFF, 0xA8), nic},
        {"PCENA", true, "0000100000", 0, "", "0", "1", 1, false, "", QColor(0xA8, 0xFF, 0xA8), QColor(Qt::black)},
        {"POPIS", false, "", 0, "", "0", "1", 0, true, "DOT 2324", QColor(0xD3, 0xC6, 0xFB), nic},
        {"POPIS", true, "", 0, "", "0", "1", 0, true, "DOT 2324", nic, QColor(Qt::red)},
        {"POPIS", false, "", 0, "", "0", "1", 0, false, "DOT 2324", nic, nic},
    };
    // MNOZ is coloured when the quantity is a nonzero whole multiple of koefMJ: 12 and -18 for 6,
    // or 1.5 for 0.5, but not 13 or 0. A coefficient of 0 means no package, and the cell is left
    // alone.
    for (const auto& p : pripady) {
        VstupBarvyBunky v;
        v.pole = QLatin1String(p.pole);
        v.vybrana = p.vybrana;
        v.tiskParam = QLatin1String(p.tiskParam);
        v.znacka = p.znacka;
        v.zmena = QLatin1String(p.zmena);
        v.koefMJ = kc(p.koef);
        v.mnoz = kc(p.mnoz);
        v.nulDC = p.nulDC;
        v.popisDOT = p.dot;
        v.popis = QLatin1String(p.popis);
        const BarvaBunky b = BarvaBunkyRadku(v);
        EXPECT_EQ(b.pozadi, p.pozadi) << p.pole << " " << p.vybrana << " " << p.mnoz;
        EXPECT_EQ(b.text, p.text) << p.pole << " " << p.vybrana << " " << p.mnoz;
    }
}

// Lines with the fields the passes read.
void definujRadky(MemTable& t)
{
    // The tests of the passes share this layout. TISKPARAM is ten characters wide, the length of
    // the padded flags.
    t.addField(QStringLiteral("SKLAD"), MemFieldType::SmallInt);
    t.addField(QStringLiteral("CISLO"), MemFieldType::String, 15);
    t.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    t.addField(QStringLiteral("ZNACKA"), MemFieldType::Integer);
    t.addField(QStringLiteral("TISKPARAM"), MemFieldType::String, 10);
    t.Open();
}

// Sets just the number and the mark; the other fields stay unset. Posting runs BeforePost, so a
// test that refuses some lines installs its hook after adding them.
void pridejRadek(MemTable& t, const char* cislo, int znacka)
{
    t.Append();
    t.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(cislo));
    t.FieldByName(QStringLiteral("ZNACKA")).setAsInteger(znacka);
    t.Post();
}

// Lists the lines as "CISLO=value" in table order, which lets one comparison check content, order
// and count together. It walks the table and then returns to the record it started on, so it can
// be called before a check of RecNo. An empty table has no position to restore.
QStringList cisla(MemTable& t, const char* pole)
{
    QStringList s;
    const int puv = t.RecNo();
    for (t.First(); !t.Eof(); t.Next())
        s << t.FieldByName(QStringLiteral("CISLO")).AsString() + QLatin1Char('=') + t.FieldByName(QLatin1String(pole)).AsString();
    if (puv > 0) t.setRecNo(puv);
    return s;
}

TEST(MenuRadku, MarkedCardsAddOnlyCardsWithAPositiveBalanceAndSkipWhatFails)
{
    // Balances are keyed by warehouse and number, because SROUB exists in two warehouses with
    // different results: 50 in the first, -2 in the third.
    const std::map<QString, Currency> zustatky = {{"1|SROUB", kc("50")},   {"1|MATICE", kc("0")},
                                                  {"3|SROUB", kc("-2")},   {"2|KOLIK", kc("0.5")},
                                                  {"2|ZAMCENO", kc("7")},  {"2|HLASI", kc("4")}};
    MemTable t;
    definujRadky(t);
    // A line the rules refuse to post.
    t.BeforePost = [](MemTable& r) {
        if (r.FieldByName(QStringLiteral("CISLO")).AsString() == QLatin1String("ZAMCENO")) MemTable::Abort();
    };
    // Of eight keys two give a line. MATICE has a zero balance, SROUB in warehouse 3 a negative
    // one, one text has no separator, HLASI throws, ZAMCENO is refused at posting, and one key
    // lacks its warehouse. The good KOLIK comes last to show that the failures before it do not
    // stop the pass.
    const QStringList klice = {"1++SROUB", "1++MATICE", "3++SROUB", "bez oddělovače", "2++HLASI",
                               "2++ZAMCENO", "++KOLIK", "2++KOLIK"};
    QList<std::pair<int, int>> kroky;
    const int pridano = NaplnZOznacenychKaret(
        t, klice,
        [&](const KlicKarty& k) {
            // The callback only fills fields. The pass opens the line beforehand and posts or
            // drops it afterwards, judging by the MNOZ found there.
            t.FieldByName(QStringLiteral("SKLAD")).setAsString(k.sklad);
            t.FieldByName(QStringLiteral("CISLO")).setAsString(k.cislo);
            // Thrown after the warehouse and number were written, so the pass has a half-filled
            // line to discard and not an untouched one.
            if (k.cislo == QLatin1String("HLASI")) throw std::runtime_error("card not readable");
            t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(zustatky.at(k.sklad + QLatin1Char('|') + k.cislo));
        },
        [&](int i, int n) { kroky.append({i, n}); });
    EXPECT_EQ(pridano, 2);
    // No half-finished line may stay open after the pass, otherwise the next move in the grid
    // would try to post it.
    EXPECT_EQ(t.state(), MemTable::State::Browse);
    EXPECT_EQ(cisla(t, "MNOZ"), QStringList({"SROUB=50", "KOLIK=0.5"}));
    // Progress is reported for every key, skipped and failed ones included, counting from 1, so it
    // always reaches 8 of 8. The size is asserted first, since first and last need a list that is
    // not empty.
    ASSERT_EQ(kroky.size(), klice.size());
    EXPECT_EQ(kroky.first(), std::make_pair(1, 8));
    EXPECT_EQ(kroky.last(), std::make_pair(8, 8));
}

// Only the first "++" separates, so a card number may contain the same characters: "12++A++B" is
// warehouse 12 and card "A++B". A key with either half empty is no key.
TEST(MenuRadku, CardKeysSplitAtTheFirstSeparator)
{
    const struct {
        const char* klic;
        const char* sklad;   // nullptr: no key
        const char* cislo;
    } pripady[] = {{"1++SROUB", "1", "SROUB"}, {"12++A++B", "12", "A++B"}, {"SROUB", nullptr, nullptr},
                   {"++SROUB", nullptr, nullptr}, {"1++", nullptr, nullptr}, {"", nullptr, nullptr}};
    for (const auto& p : pripady) {
        const std::optional<KlicKarty> k = RozdelKlicKarty(QLatin1String(p.klic));
        EXPECT_EQ(k.has_value(), p.sklad != nullptr) << p.klic;
        // Both conditions are needed: the first keeps an empty result from being dereferenced, the
        // second keeps a null expected text from being compared.
        if (k && p.sklad) {
            EXPECT_EQ(k->sklad, QLatin1String(p.sklad));
            EXPECT_EQ(k->cislo, QLatin1String(p.cislo));
        }
    }
    EXPECT_EQ(DotazNaplneniZKaret(3), u("Do položek dokladu budou zapsány označené (3) položky\r"
                                         "ze skladových karet, množství se nastaví podle zůstatku.\r"
                                         "Opravdu chcete naplnit doklad ?"));
    // The percentage is padded to five characters, so " 25.0" takes the same room as "100.0" and
    // the text does not jump as the pass goes on.
    EXPECT_EQ(TextPrubehuKaret(10, 40), u("10/40 ( 25.0 %)"));
    EXPECT_EQ(TextPrubehuKaret(40, 40), u("40/40 (100.0 %)"));
}

TEST(MenuRadku, MarkingEveryLineKeepsTheCurrentLineAndLeavesARefusedLineAlone)
{
    MemTable t;
    definujRadky(t);
    pridejRadek(t, "A", 0);
    pridejRadek(t, "B", 1);
    pridejRadek(t, "C", 0);
    pridejRadek(t, "D", 0);
    // Starts in the middle, on C, so a pass that stops at the first or the last line would be
    // noticed.
    t.setRecNo(3);
    // Installed after the four lines are in, since it would also have refused adding D.
    t.BeforePost = [](MemTable& r) {
        if (r.FieldByName(QStringLiteral("CISLO")).AsString() == QLatin1String("D")) MemTable::Abort();
    };
    OznacVsechnyRadky(t, 1);
    // B was marked already and stays so, because the pass sets the value and does not toggle it.
    // The refused D keeps its 0, and its edit is cancelled, which the Browse state below confirms.
    EXPECT_EQ(cisla(t, "ZNACKA"), QStringList({"A=1", "B=1", "C=1", "D=0"}));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.state(), MemTable::State::Browse);
    // Without the hook D can be written as well, so clearing reaches all four lines.
    t.BeforePost = nullptr;
    OznacVsechnyRadky(t, 0);
    EXPECT_EQ(cisla(t, "ZNACKA"), QStringList({"A=0", "B=0", "C=0", "D=0"}));
}

TEST(MenuRadku, TheLineAboveIsCopiedWithoutMovingTheLines)
{
    MemTable t;
    definujRadky(t);
    MemTable f4;
    definujRadky(f4);
    pridejRadek(t, "A", 1);
    pridejRadek(t, "B", 0);
    // The first line has nothing above it. The target must then stay as it was, with no empty line
    // opened in it.
    t.First();
    KopirujRadekNad(t, f4);
    EXPECT_EQ(f4.RecordCount(), 0);
    EXPECT_EQ(f4.state(), MemTable::State::Browse);
    t.Last();
    KopirujRadekNad(t, f4);
    // The copy is left open in the target and not posted, so the caller can still change or cancel
    // it.
    EXPECT_EQ(f4.state(), MemTable::State::Insert);
    EXPECT_EQ(f4.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(t.RecNo(), 2);
    // A line being added below: the last line is above it.
    t.Append();
    KopirujRadekNad(t, f4);
    EXPECT_EQ(f4.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("B"));
    // Reading the line above must not post or cancel the line being added; its unsaved input would
    // be lost.
    EXPECT_EQ(t.state(), MemTable::State::Insert);
}

// The result says whether there is a line open for input afterwards. On an empty table that
// depends on the second argument, while an existing line is opened for editing even with false.
TEST(MenuRadku, AnEmptyDocumentGetsANewLineOnlyWhenTheCommandAddsOne)
{
    MemTable t;
    definujRadky(t);
    EXPECT_FALSE(UpravRadek(t, false));
    EXPECT_EQ(t.state(), MemTable::State::Browse);
    EXPECT_TRUE(UpravRadek(t, true));
    EXPECT_EQ(t.state(), MemTable::State::Insert);
    // Drops the new line opened above, so the next step starts from a table at rest with one
    // stored line.
    t.Cancel();
    pridejRadek(t, "A", 0);
    EXPECT_TRUE(UpravRadek(t, false));
    EXPECT_EQ(t.state(), MemTable::State::Edit);
    // Never opened, so even a command that adds lines gets false and no exception.
    MemTable zavrena;
    EXPECT_FALSE(UpravRadek(zavrena, true));
}

// The third argument is the complaints warehouse, and a match with either of the first two changes
// the title. Zero means there is none, so 0 matching 0 still gives the ordinary note.
TEST(MenuRadku, TheNoteColumnIsTitledForComplaintsOnlyWithAComplaintsWarehouse)
{
    EXPECT_EQ(TitulekPoznamky(3, 0, 3), u("Číslo reklamace"));
    EXPECT_EQ(TitulekPoznamky(1, 3, 3), u("Číslo reklamace"));
    EXPECT_EQ(TitulekPoznamky(1, 2, 3), u("Poznámka"));
    EXPECT_EQ(TitulekPoznamky(1, 0, 0), u("Poznámka"));
    EXPECT_EQ(TitulekPoznamky(0, 0, 0), u("Poznámka"));
}

// Keys are joined with semicolons in the order of the clicks. Whether a field is already named is
// decided on the text and not on whole keys: MNOZ is found within MNOZSTVI, so the list starts
// again with MNOZ alone. After the pause the old keys are dropped in any case.
TEST(MenuRadku, TitleClicksWithinThePauseAddKeysAndAKeyAlreadyNamedStartsAgain)
{
    struct Pripad {
        const char* stare;
        const char* pole;
        bool navazuje;
        const char* klice;
    };
    for (const Pripad& c : std::vector<Pripad>{{"NAZEV", "MNOZ", true, "NAZEV;MNOZ"},
                                               {"NAZEV", "MNOZ", false, "MNOZ"},
                                               {"NAZEV", "NAZEV", true, "NAZEV"},
                                               {"", "NAZEV", true, "NAZEV"},
                                               {"NAZEV;MNOZSTVI", "MNOZ", true, "MNOZ"},
                                               {"NAZEV;MNOZ", "CENA", true, "NAZEV;MNOZ;CENA"}})
        EXPECT_EQ(KliceTrideniRadku(QLatin1String(c.stare), QLatin1String(c.pole), c.navazuje), QLatin1String(c.klice))
            << c.stare << " + " << c.pole;
}

} // namespace menuradku_test
