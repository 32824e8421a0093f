// Lines of an issued invoice and the head's VAT bands and totals, worked
// through the line buffer's events as the window binds them, without widgets.
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "accounting/faktury/modelfaktury.h"
#include "accounting/faktury/radkyfaktury.h"
#include "documents/doklad.h"
#include "platform/memtable/memtable.h"

namespace radkytest {

// Dereferences the parsed value at once, so the text has to be a valid amount with a decimal
// point, such as "826.77". A text that does not parse leaves nothing to dereference.
Currency K(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// The Faktura constructor walks this list a second time to set its Currency columns to zero, so a
// name added here is both defined and initialised. The totals listed separately in definujHlavu
// are defined but not given a starting value.
const char* const kHlava[] = {"FAKTURA", "DPH1", "DPH2", "DPH3", "KURZ", "KOEFKURZU", "VYVOZ_TYP", "KCND",
                              "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3",
                              "KCDPH1", "KCDPH2", "KCDPH3", "FAKTCELK", "KCCELC"};

// The head buffer with the columns the computation reads and writes.
void definujHlavu(MemTable& u223)
{
    for (const char* p : kHlava) {
        const QString jmeno = QLatin1String(p);
        // Kept as text of two characters because the codes carry leading zeros: "04" would come
        // back as 4 from a numeric column.
        if (jmeno == QLatin1String("VYVOZ_TYP")) u223.addField(jmeno, MemFieldType::String, 2);
        else if (jmeno == QLatin1String("FAKTURA")) u223.addField(jmeno, MemFieldType::LargeInt);
        else u223.addField(jmeno, MemFieldType::Currency);
    }
    for (const char* p : {"KCCEL1", "KCCEL2", "KCCEL3", "KCBD", "KCDPH", "KCDCEL", "KCOSVOB", "KCBDCEL", "KCCEL", "KCZAOK"})
        u223.addField(QLatin1String(p), MemFieldType::Currency);
}

// Rates as the frame gives them: the head's for the bands, fixed ones for the
// types that carry their own.
Currency sazbaTypu(const MemTable& u223, const QString& typ)
{
    // Looked up before the head's rates, so these types ignore what the head says. With DPH2 at
    // 21, a 211 line of 100 and a 710 line of 200.05 still give 20 + 40.01 = 60.01 of VAT.
    static const std::map<QString, const char*> pevne = {{"211", "20"}, {"710", "20"}, {"213", "19"},
                                                          {"216", "14"}, {"219", "10"}, {"715", "10"}};
    if (auto it = pevne.find(typ); it != pevne.end()) return K(it->second);
    const QString t = typ.trimmed();
    if (t == "210" || t == "240" || t == "445" || t == "910") return u223.FieldByName("DPH2").AsCurrency();
    if (t == "215" || t == "245" || t == "444" || t == "915") return u223.FieldByName("DPH1").AsCurrency();
    if (t == "218") return u223.FieldByName("DPH3").AsCurrency();
    // A type in neither group, such as 009, 415 or "abc", gets a zero rate.
    return {};
}

// One invoice with its three buffers and the line logic bound to them. The callbacks capture this,
// so an object has to stay where it was constructed. The buffers and rad2 are declared before
// radky because radky is built from them and members are initialised in declaration order.
struct Faktura {
    MemTable u223{QStringLiteral("U223")}, u224{QStringLiteral("U224")}, u224F4{QStringLiteral("U224F4")};
    // The last line number handed out. The line logic raises it on an append and lowers it again
    // when it throws a line away for a blank text, but a cancelled line does not give its number
    // back.
    int rad2 = 0;
    bool fakturaceDL = false;
    // Read through a callback at the moment it is asked for, so a test can switch it between two
    // posts without binding again.
    bool porizeni = true;
    QStringList hlaseni;
    fv::RadkyFaktury radky{u223, u224, &u224F4, rad2, fakturaceDL};

    explicit Faktura(const char* dph1 = "12", const char* dph2 = "21", const char* dph3 = "10", const char* kurz = "1")
    {
        // Fields are defined first, then the buffers are opened, then the single head row is
        // appended. The row is filled and posted before Navaz, so the line logic starts from a
        // complete head.
        definujHlavu(u223);
        fv::DefinujU224(u224);
        fv::DefinujU224(u224F4);
        u223.Open();
        u224.Open();
        u224F4.Open();
        u223.Append();
        // Starts the amounts of kHlava at zero instead of empty. The rates set below must come
        // after this loop, or it would wipe them.
        for (const char* p : kHlava)
            if (u223.fieldDef(u223.fieldIndex(QLatin1String(p))).type == MemFieldType::Currency)
                u223.FieldByName(QLatin1String(p)).setAsCurrency(Currency());
        u223.FieldByName("DPH1").setAsCurrency(K(dph1));
        u223.FieldByName("DPH2").setAsCurrency(K(dph2));
        u223.FieldByName("DPH3").setAsCurrency(K(dph3));
        u223.FieldByName("KURZ").setAsCurrency(K(kurz));
        u223.FieldByName("KOEFKURZU").setAsCurrency(K("1"));
        u223.Post();
        // Writes the rate into the line table it is given, using that line's TYPDPH and the head's
        // rates as they are at the time of the call.
        radky.sazbaRadku = [this](MemTable& t) {
            t.FieldByName("SAZBADPH").setAsCurrency(sazbaTypu(u223, t.FieldByName("TYPDPH").AsString()));
        };
        radky.porizeni = [this] { return porizeni; };
        radky.hlaseni = [this](const QString& t) { hlaseni << t; };
        // Comes last, when the head row and the three callbacks are in place.
        radky.Navaz();
    }

    // A line typed as the grid types it: append, fields, post.
    bool radek(const char* typ, const char* mnoz, const char* cena, const char* mj = "ks", const QString& popis = "zboží")
    {
        // The result is that of the post. False covers two outcomes that leave the buffer
        // differently: a line with a blank text is removed outright, while one whose base is too
        // large stays open in Insert and has to be cancelled by the caller.
        u224.Append();
        u224.FieldByName("TYPDPH").setAsString(QLatin1String(typ));
        u224.FieldByName("MNOZ").setAsCurrency(K(mnoz));
        u224.FieldByName("PCENA").setAsCurrency(K(cena));
        u224.FieldByName("MJ").setAsString(QLatin1String(mj));
        u224.FieldByName("POPIS").setAsString(popis);
        return u224.Post();
    }

    // These readers look at the current row. For r that is the line just posted, until a test
    // moves with First, Next or Last.
    Currency h(const char* pole) const { return u223.FieldByName(QLatin1String(pole)).AsCurrency(); }
    QString ht(const char* pole) const { return u223.FieldByName(QLatin1String(pole)).AsString(); }
    Currency r(const char* pole) const { return u224.FieldByName(QLatin1String(pole)).AsCurrency(); }
};

struct Radek {
    const char* typ;
    const char* mnoz;
    const char* cena;
    const char* mj = "ks";
};

// One row of the table test: the lines to type, the rounding set-up and the head columns to check.
// Columns that are not listed in ocekavano are not checked.
struct Pripad {
    const char* nazev;
    std::vector<Radek> radky;
    int rezim;                                           // rounding mode of the total
    std::vector<std::pair<const char*, const char*>> ocekavano;   // head field -> amount or text
    const char* kurz = "1";
    int rezimCM = 2;
};

// Runs each case on an invoice of its own and compares the head after the last line. VAT is taken
// from the sum of a band: three lines of 0.35 make 1.05, and 21 % of it is 0.2205, so 0.22.
// Rounding line by line would give 3 × 0.07 = 0.21.
TEST(RadkyFaktury, PasmaZRadkuPodleTabulky)
{
    // Mode 9 adds 0.49 before rounding to whole units: 100.20 becomes 100.69 and then 101, while
    // 100.00 becomes 100.49 and stays 100. In the case with rate 25.125 the total keeps its
    // hundredths in spite of modes 0 and 9, and 1210.30 × 25.125 = 30408.7875 gives 30408.79. A
    // "%" unit divides by a hundred, so 10 × 500 is 50. An unknown type such as "abc" is counted
    // outside VAT, hence 100 + 1 = 101.
    const std::vector<Pripad> pripady = {
        {"zakladni a snizena sazba, cele koruny",
         {{"210", "1", "1000"}, {"215", "1", "1000"}}, 0,
         {{"KCDPH2", "210"}, {"KCDPH1", "120"}, {"KCBD2", "1000"}, {"KCBD1", "1000"}, {"FAKTCELK", "2330"},
          {"KCCELC", "2330"}, {"KCCEL", "2330"}, {"KCZAOK", "0"}, {"KCDCEL", "2330"}}},
        {"dan pasma z jeho souctu, ne z radku",
         {{"210", "1", "0.35"}, {"210", "1", "0.35"}, {"210", "1", "0.35"}}, 2,
         {{"KCBD2", "1.05"}, {"KCDPH2", "0.22"}, {"FAKTCELK", "1.27"}}},
        {"rezim vyvozu z posledniho radku",
         {{"415", "1", "100"}, {"440", "1", "50"}}, 2,
         {{"VYVOZ_TYP", "04"}, {"KCBD12", "150"}, {"KCOSVOB", "150"}, {"FAKTCELK", "150"}}},
        {"mimo DPH",
         {{"009", "2", "50"}, {"abc", "1", "1"}}, 2,
         {{"KCND", "101"}, {"KCDPH2", "0"}, {"KCDPH1", "0"}, {"FAKTCELK", "101"}, {"VYVOZ_TYP", ""}}},
        {"211 a 710 v zakladni sazbe po 20 %",
         {{"211", "1", "100"}, {"710", "1", "200.05"}}, 2,
         {{"KCBD2", "300.05"}, {"KCDPH2", "60.01"}, {"VYVOZ_TYP", "71"}, {"FAKTCELK", "360.06"}}},
        {"rezim 9 zaokrouhli nahoru", {{"009", "1", "100.20"}}, 9, {{"FAKTCELK", "101"}, {"KCZAOK", "0.80"}}},
        {"rezim 9 nad polovinou", {{"009", "1", "100.60"}}, 9, {{"FAKTCELK", "101"}}},
        {"rezim 9 na cele", {{"009", "1", "100.00"}}, 9, {{"FAKTCELK", "100"}}},
        {"rezim 1 na desetniky", {{"009", "1", "100.26"}}, 1, {{"FAKTCELK", "100.3"}}},
        {"rezim 5 na desetniky", {{"009", "1", "100.24"}}, 5, {{"FAKTCELK", "100.2"}}},
        {"jiny rezim na halere", {{"009", "1", "100.24"}}, 3, {{"FAKTCELK", "100.24"}}},
        {"procentni radek", {{"009", "10", "500", "%"}}, 2, {{"KCND", "50"}}},
        {"EUR na setiny a kurz",
         {{"210", "1", "1000.25"}}, 0,
         {{"KCDPH2", "210.05"}, {"FAKTCELK", "1210.30"}, {"KCCELC", "30408.79"}}, "25.125", 9},
        {"ostatni zaklady",
         {{"530", "1", "1"}, {"410", "1", "2"}, {"430", "1", "4"}, {"815", "1", "8"}, {"838", "1", "16"}}, 2,
         {{"KCBD10", "1"}, {"KCBD11", "2"}, {"KCBD13", "4"}, {"KCBD14", "24"}, {"VYVOZ_TYP", "13"}, {"FAKTCELK", "31"}}},
        {"pevne sazby snizene",
         {{"216", "1", "100"}, {"219", "1", "100"}, {"715", "1", "100"}, {"218", "1", "100"}}, 2,
         {{"KCBD1", "300"}, {"KCDPH1", "34"}, {"KCBD3", "100"}, {"KCDPH3", "10"}, {"KCCEL1", "334"}, {"KCCEL3", "110"}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Faktura f("12", "21", "10", p.kurz);
        // The modes have to be set before the first line, since a post computes the head's totals
        // straight away.
        f.radky.param.zaokrouhleni = p.rezim;
        f.radky.param.zaokrouhleniCM = p.rezimCM;
        for (const Radek& r : p.radky) ASSERT_TRUE(f.radek(r.typ, r.mnoz, r.cena, r.mj));
        for (const auto& [pole, hodnota] : p.ocekavano) {
            const int i = f.u223.fieldIndex(QLatin1String(pole));
            // The column's type picks the comparison. VYVOZ_TYP must be compared as text, because
            // its expected value may be empty or start with a zero, which an amount cannot
            // express.
            if (f.u223.fieldDef(i).type == MemFieldType::String) EXPECT_EQ(f.ht(pole), QLatin1String(hodnota)) << pole;
            else EXPECT_EQ(f.h(pole), K(hodnota)) << pole << " = " << f.h(pole).toString().toStdString();
        }
        EXPECT_TRUE(f.hlaseni.isEmpty());
    }
}

TEST(RadkyFaktury, NovyRadekMaVychoziHodnotyADopocitaSe)
{
    Faktura f;
    // A firm that does not pay VAT gets 009 as the type of a new line. The line is cancelled after
    // the check, so it does not enter the totals below.
    f.radky.param.platceDPH = false;
    f.u224.Append();
    EXPECT_EQ(f.u224.FieldByName("RADEK").AsInteger(), 1);
    EXPECT_EQ(f.u224.FieldByName("TYPDPH").AsString(), "009");
    EXPECT_EQ(f.u224.FieldByName("TISKPARAM").AsString(), "0000000000");
    EXPECT_EQ(f.u224.FieldByName("BS").AsString(), "N");
    f.u224.Cancel();
    f.radky.param.platceDPH = true;
    // 3 × 10.5 = 31.5, and 21 % of that is 6.615, which rounds to 6.62.
    ASSERT_TRUE(f.radek("210", "3", "10.5"));
    EXPECT_EQ(f.r("KCBD"), K("31.5"));
    EXPECT_EQ(f.r("SAZBADPH"), K("21"));
    EXPECT_EQ(f.r("KCDPH"), K("6.62"));
    EXPECT_EQ(f.r("PUVPCENA"), K("10.5"));
    EXPECT_EQ(f.u224.FieldByName("UCET").AsString(), "000000");
    // A typed line VAT stays.
    f.u224.Edit();
    // Differs from the computed 6.62 on purpose: a post that recomputed the line would put 6.62
    // back.
    f.u224.FieldByName("KCDPH").setAsCurrency(K("6.70"));
    ASSERT_TRUE(f.u224.Post());
    EXPECT_EQ(f.r("KCDPH"), K("6.70"));
    // Typed line bases are kept when the firm enters them.
    f.radky.param.zapisCelk = true;
    f.u224.Append();
    f.u224.FieldByName("POPIS").setAsString("služba");
    f.u224.FieldByName("TYPDPH").setAsString("210");
    // The line has no quantity and no price, so the 99 can come from nowhere but the typing.
    // Together with the 31.5 of the first line it makes 130.5.
    f.u224.FieldByName("KCBD").setAsCurrency(K("99"));
    ASSERT_TRUE(f.u224.Post());
    EXPECT_EQ(f.h("KCBD2"), K("130.5"));
}

// A text of spaces counts as blank. The post removes the line by itself, without a Cancel, and the
// number 2 it held goes to the next good line, so the numbering has no gap.
TEST(RadkyFaktury, RadekBezTextuSeZahodiAJehoCisloSeVrati)
{
    Faktura f;
    ASSERT_TRUE(f.radek("210", "1", "100"));
    EXPECT_FALSE(f.radek("210", "1", "50", "ks", QStringLiteral("   ")));
    EXPECT_EQ(f.u224.RecordCount(), 1);
    EXPECT_EQ(f.rad2, 1);
    EXPECT_EQ(f.h("KCBD2"), K("100"));
    ASSERT_TRUE(f.radek("210", "1", "10"));
    EXPECT_EQ(f.u224.FieldByName("RADEK").AsInteger(), 2);
    EXPECT_EQ(f.h("KCBD2"), K("110"));
    // The user is told why the typed line went.
    EXPECT_EQ(f.hlaseni, QStringList{fv::textRadekBezPopisu});
}

// Two switches hold back the head's totals: porizeni turned off, and disabled controls on the line
// buffer. In both cases the lines are still stored, and a later Prepocti catches up from them.
TEST(RadkyFaktury, PrepocetJenPriPorizeni)
{
    Faktura f;
    f.porizeni = false;
    ASSERT_TRUE(f.radek("210", "1", "100"));
    EXPECT_EQ(f.h("KCBD2"), Currency());
    // A browsed line stays as it was stored: no base, no rate of its own making.
    EXPECT_EQ(f.r("KCBD"), Currency());
    EXPECT_EQ(f.r("SAZBADPH"), Currency());
    f.u224.Edit();
    // Stored by hand while nothing is computed, so that this first line has a base for the later
    // sum.
    f.u224.FieldByName("KCBD").setAsCurrency(K("100"));
    ASSERT_TRUE(f.u224.Post());
    f.porizeni = true;
    f.u224.DisableControls();
    ASSERT_TRUE(f.radek("210", "1", "100"));
    EXPECT_EQ(f.h("KCBD2"), Currency());
    f.u224.EnableControls();
    // Sums the hand-written base of 100 and the second line's 100. Enabling the controls is not
    // relied on to do this.
    EXPECT_TRUE(f.radky.Prepocti());
    EXPECT_EQ(f.h("KCBD2"), K("200"));
    // Deleting a line recomputes too.
    f.u224.First();
    ASSERT_TRUE(f.u224.Delete());
    EXPECT_EQ(f.h("KCBD2"), K("100"));
    EXPECT_EQ(f.h("FAKTCELK"), K("121"));
}

// Follows the one-row copy buffer as the line cursor moves: it takes over the line arrived at,
// while an edit steps it back to the preceding line without moving the cursor of the lines
// themselves.
TEST(RadkyFaktury, PosledniProchazenyRadekJeZdrojemKopie)
{
    Faktura f;
    ASSERT_TRUE(f.radek("210", "1", "100", "ks", QStringLiteral("první")));
    ASSERT_TRUE(f.radek("215", "2", "50", "ks", QStringLiteral("druhý")));
    EXPECT_EQ(f.u224F4.FieldByName("POPIS").AsString(), QStringLiteral("druhý"));
    f.u224.First();
    EXPECT_EQ(f.u224F4.FieldByName("POPIS").AsString(), QStringLiteral("první"));
    EXPECT_EQ(f.u224F4.FieldByName("TYPDPH").AsString(), QStringLiteral("210"));
    f.u224.Next();
    EXPECT_EQ(f.u224F4.FieldByName("POPIS").AsString(), QStringLiteral("druhý"));
    // Editing a line keeps the line before it as the copy source.
    f.u224.Edit();
    EXPECT_EQ(f.u224F4.FieldByName("POPIS").AsString(), QStringLiteral("první"));
    EXPECT_EQ(f.u224.FieldByName("POPIS").AsString(), QStringLiteral("druhý"));
    f.u224.Cancel();
    EXPECT_EQ(f.u224.RecordCount(), 2);
}

TEST(RadkyFaktury, PrepocetDPHZCenySDani)
{
    Faktura f;
    f.radky.param.zaokrouhleni = 2;
    ASSERT_TRUE(f.radek("210", "2", "121.00"));
    // Treats the typed price as including VAT. 2 × 121 = 242, of which 242 × 21 / 121 = 42 is VAT,
    // leaving a base of 200 and a unit price of 100.
    ASSERT_TRUE(f.radky.PrepoctiDPH());
    EXPECT_EQ(f.r("KCBD"), K("200"));
    EXPECT_EQ(f.r("PCENA"), K("100"));
    EXPECT_EQ(f.r("KCDPH"), K("42"));
    EXPECT_EQ(f.h("KCBD2"), K("200"));
    EXPECT_EQ(f.h("KCDPH2"), K("42"));
    EXPECT_EQ(f.h("FAKTCELK"), K("242"));
    // Without a quantity nothing is split.
    ASSERT_TRUE(f.radek("210", "0", "50"));
    EXPECT_FALSE(f.radky.PrepoctiDPH());
    // value(0) gives an empty string for an empty list, so a missing message fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(f.hlaseni.value(0), fv::textNuloveMnozstvi);
    EXPECT_EQ(f.r("PCENA"), K("50"));
}

TEST(RadkyFaktury, ZaokrouhlovaciRadek)
{
    Faktura f;
    f.radky.param.zaokrouhleni = 0;
    f.radky.param.sazbyFirmy.dph2 = K("21");
    f.radky.param.ucetZaok = "648100";
    f.radky.param.stredZaok = "S1";
    ASSERT_TRUE(f.radek("210", "1", "826.77"));   // 826.77 + 173.62 = 1000.39 -> 1000
    EXPECT_EQ(f.h("FAKTCELK"), K("1000"));
    EXPECT_EQ(f.h("KCZAOK"), K("-0.39"));
    // The amount includes VAT: 0.40 × 21 / 121 is 0.069, so the line carries -0.07 of VAT and a
    // base of -0.33. That brings the basic band from 826.77 down to 826.44.
    f.radky.PridejZaokrouhleni(K("-0.40"));
    ASSERT_EQ(f.u224.RecordCount(), 2);
    f.u224.Last();
    EXPECT_EQ(f.u224.FieldByName("CISLO").AsString(), "ZAOK");
    EXPECT_EQ(f.u224.FieldByName("DRUH").AsString(), "9");
    EXPECT_EQ(f.u224.FieldByName("TYPDPH").AsString(), "210");
    EXPECT_EQ(f.u224.FieldByName("POPIS").AsString(), QStringLiteral("zaokrouhlení"));
    EXPECT_EQ(f.u224.FieldByName("UCET").AsString(), "648100");
    EXPECT_EQ(f.u224.FieldByName("STRED").AsString(), "S1");
    EXPECT_EQ(f.u224.FieldByName("DP").AsString(), "60");
    EXPECT_EQ(f.r("SAZBADPH"), K("21"));
    EXPECT_EQ(f.r("KCBD"), K("-0.33"));
    EXPECT_EQ(f.r("PCENAD"), K("-0.40"));
    EXPECT_EQ(f.u224.FieldByName("RADEK").AsInteger(), 2);
    // 826.44 at 21 % is 173.55: 999.99 rounds to 1000, and the last heller goes into the basic VAT.
    EXPECT_EQ(f.h("KCBD2"), K("826.44"));
    EXPECT_EQ(f.h("FAKTCELK"), K("1000"));
    EXPECT_EQ(f.h("KCDPH2"), K("173.56"));
    EXPECT_EQ(f.h("KCZAOK"), Currency());
    EXPECT_EQ(f.h("KCCEL"), K("1000"));
}

// With no taxed line on the invoice the whole -0.30 goes to a 009 line without being split, and
// 10.30 - 0.30 gives exactly 10.
TEST(RadkyFaktury, ZbytekZaokrouhleniBezDaneJdeMimoDPH)
{
    Faktura f;
    f.radky.param.zaokrouhleni = 0;
    ASSERT_TRUE(f.radek("009", "1", "10.30"));
    f.radky.PridejZaokrouhleni(K("-0.30"));
    f.u224.Last();
    EXPECT_EQ(f.u224.FieldByName("TYPDPH").AsString(), "009");
    EXPECT_EQ(f.h("KCND"), K("10"));
    EXPECT_EQ(f.h("FAKTCELK"), K("10"));
    EXPECT_EQ(f.h("KCZAOK"), Currency());
}

TEST(RadkyFaktury, SpatnyVstupNezmeniSoucty)
{
    Faktura f;
    ASSERT_TRUE(f.radek("210", "1", "100"));
    const Currency celkem = f.h("FAKTCELK");
    // 10^9 × 10^9 does not fit an amount: the line is refused with a message.
    EXPECT_FALSE(f.radek("210", "1000000000", "1000000000"));
    EXPECT_EQ(f.hlaseni.value(0), fv::textVelkyZaklad);
    // Unlike a line with a blank text, this one is kept open for correction, so it has to be
    // cancelled before the next append.
    EXPECT_EQ(f.u224.state(), MemTable::State::Insert);
    f.u224.Cancel();
    EXPECT_EQ(f.u224.RecordCount(), 1);
    EXPECT_EQ(f.h("FAKTCELK"), celkem);
    EXPECT_EQ(f.rad2, 1 + 1);   // the refused line kept its number while it was open
    // A long text is fitted to the field.
    const QString dlouhy(3000, QLatin1Char('x'));
    ASSERT_TRUE(f.radek("210", "1", "1", "ks", dlouhy + QStringLiteral("y")));
    EXPECT_EQ(f.u224.FieldByName("POPIS").AsString().size(), 300);
    f.u224.Edit();
    // Three characters over the 3000 the field holds. The different last letters show that the end
    // is what gets cut.
    f.u224.FieldByName("TEXT").setAsString(dlouhy + QStringLiteral("yyy"));
    ASSERT_TRUE(f.u224.Post());
    EXPECT_EQ(f.u224.FieldByName("TEXT").AsString(), dlouhy);
    // Lines that are each fine but whose sum is not.
    const Currency pred = f.h("FAKTCELK");
    f.radky.param.zapisCelk = true;
    for (int i = 0; i < 4; ++i) {
        f.u224.Append();
        f.u224.FieldByName("POPIS").setAsString("velký");
        f.u224.FieldByName("TYPDPH").setAsString("009");
        f.u224.FieldByName("KCBD").setAsCurrency(K("90000000000000"));
        // The result is left unchecked, as the test is about the message and about the head
        // keeping the total it had before the loop.
        f.u224.Post();
    }
    EXPECT_TRUE(f.hlaseni.contains(fv::textVelkySoucet));
    EXPECT_EQ(f.h("FAKTCELK"), pred);
}

// The VAT of an amount that includes VAT is rounded once, to hellers, both in
// "Přepočet DPH" and in the rounding line.
TEST(RadkyFaktury, DanZCastkySDaniSeZaokrouhlujeJednou)
{
    Faktura f;
    f.radky.param.zaokrouhleni = 2;
    ASSERT_TRUE(f.radek("210", "1", "99.94"));
    // 99.94 × 21 / 121 = 17.34496, so 17.34. Rounding first to the four decimals of an amount
    // would give 17.3450 and then 17.35, which is the double rounding this guards against.
    ASSERT_TRUE(f.radky.PrepoctiDPH());
    EXPECT_EQ(f.r("KCDPH"), K("17.34"));
    EXPECT_EQ(f.r("KCBD"), K("82.60"));
    EXPECT_EQ(f.r("PCENA"), K("82.60"));
    EXPECT_EQ(f.h("KCBD2"), K("82.60"));

    Faktura z;
    z.radky.param.zaokrouhleni = 9;
    z.radky.param.sazbyFirmy.dph2 = K("21");
    ASSERT_TRUE(z.radek("210", "1", "825.85"));   // 825.85 + 173.43 = 999.28, + 0.49 -> 1000
    EXPECT_EQ(z.h("KCZAOK"), K("0.72"));
    // The same trap with a small amount: 0.72 × 21 / 121 = 0.12496 gives 0.12, where a detour over
    // 0.1250 would give 0.13 and a base of 0.59. The base of 0.60 makes 826.45, whose VAT of
    // 173.55 brings the total to exactly 1000.
    z.radky.PridejZaokrouhleni(K("0.72"));
    z.u224.Last();
    EXPECT_EQ(z.u224.FieldByName("CISLO").AsString(), "ZAOK");
    EXPECT_EQ(z.r("KCBD"), K("0.60"));
    EXPECT_EQ(z.r("KCDPH"), K("0.12"));
    EXPECT_EQ(z.h("KCBD2"), K("826.45"));
    EXPECT_EQ(z.h("KCDPH2"), K("173.55"));
    EXPECT_EQ(z.h("FAKTCELK"), K("1000"));
    EXPECT_EQ(z.h("KCZAOK"), Currency());
}

// The buffers carried into the document model and back: what the model
// changed is written, an empty column it read as zero stays empty.
TEST(RadkyFaktury, BufferyDoModeluAZpet)
{
    Faktura f;
    f.radky.param.zaokrouhleni = 0;
    f.radky.param.sazbyFirmy.dph2 = K("21");
    // 21 % of 826.78 is 173.62, together 1000.40, which rounds to 1000 and leaves the -0.40 that
    // the model is asked to settle below.
    ASSERT_TRUE(f.radek("210", "1", "826.78"));
    f.u223.Edit();
    // Emptied so that the way back can be checked: the model has a plain zero for it, and writing
    // that zero would lose the difference between empty and zero.
    f.u223.FieldByName("KOEFKURZU").Clear();
    f.u223.Post();
    f.u224.Edit();
    f.u224.FieldByName("POZNAMKA3").Clear();
    f.u224.Post();
    doklad::TDoklad d(f.radky.param);
    fv::ModelZBufferu(d, f.u223, f.u224);
    EXPECT_EQ(d.pocetRadku(), 1);
    EXPECT_EQ(d.hlava().soucty.kczaok, K("-0.40"));
    EXPECT_EQ(d.radek(0).kcbd, K("826.78"));
    // Changes the model alone. The buffers show the new line and totals after BufferyZModelu.
    d.PridejZaokrouhleni(d.hlava().soucty.kczaok);
    fv::BufferyZModelu(d, f.u223, f.u224);
    EXPECT_TRUE(f.u223.FieldByName("KOEFKURZU").isNull());
    EXPECT_EQ(f.h("KCBD2"), K("826.45"));
    EXPECT_EQ(f.h("KCDPH2"), K("173.55"));
    EXPECT_EQ(f.h("FAKTCELK"), K("1000"));
    EXPECT_EQ(f.h("KCZAOK"), Currency());
    ASSERT_EQ(f.u224.RecordCount(), 2);
    f.u224.First();
    EXPECT_TRUE(f.u224.FieldByName("POZNAMKA3").isNull());
    EXPECT_EQ(f.u224.FieldByName("POPIS").AsString(), QStringLiteral("zboží"));
    f.u224.Last();
    EXPECT_EQ(f.u224.FieldByName("CISLO").AsString(), "ZAOK");
    EXPECT_EQ(f.u224.FieldByName("RADEK").AsInteger(), 2);
    EXPECT_EQ(f.r("KCBD"), K("-0.33"));
    EXPECT_EQ(f.r("KCDPH"), K("-0.07"));
    EXPECT_EQ(f.r("PROC"), Currency());
    // A line that the model added has no earlier empty column to preserve, so its zero is written
    // as a zero.
    EXPECT_FALSE(f.u224.FieldByName("PROC").isNull());
    // The buffers' events stay bound after the refresh: a typed line recomputes the head.
    ASSERT_TRUE(f.radek("210", "1", "100"));
    EXPECT_EQ(f.h("KCBD2"), K("926.45"));
}

// The fields of a table defined again in the reverse order, with the same
// names, types and sizes.
void definujObracene(MemTable& t)
{
    // The definitions are copied out first, since clearFields drops them from the table. The rows
    // are not carried over, so the caller has to save them before the call and fill them in
    // afterwards.
    std::vector<MemFieldDef> pole;
    for (int i = 0; i < t.fieldCount(); ++i) pole.push_back(t.fieldDef(i));
    t.Close();
    t.clearFields();
    for (auto it = pole.rbegin(); it != pole.rend(); ++it) t.addField(it->name, it->type, it->size);
    t.Open();
}

// A post finds the head's and the lines' columns it found at the last post
// only while the buffers have the same fields: buffers defined again in
// another order between two lines get every amount where a pair of buffers
// defined once gets it.
TEST(RadkyFaktury, ColumnsAreFoundAgainWhenTheBuffersAreDefinedAgain)
{
    // twin gets the same lines but keeps its first definition, and so supplies the expected value
    // for each column.
    Faktura f, twin;
    const Radek prvni{"210", "3", "10.5"}, druhy{"215", "2", "99.99"}, treti{"009", "1", "7"};
    for (Faktura* x : {&f, &twin}) ASSERT_TRUE(x->radek(prvni.typ, prvni.mnoz, prvni.cena));
    // The head and the lines defined again and filled with what they held.
    const std::vector<QVariant> hlava = f.u223.rowValues(-1);
    QStringList jmenaHlavy;
    for (int i = 0; i < f.u223.fieldCount(); ++i) jmenaHlavy << f.u223.fieldDef(i).name;
    const std::vector<QVariant> radek = f.u224.rowValues(-1);
    QStringList jmenaRadku;
    for (int i = 0; i < f.u224.fieldCount(); ++i) jmenaRadku << f.u224.fieldDef(i).name;
    definujObracene(f.u223);
    definujObracene(f.u224);
    f.u223.Append();
    for (int i = 0; i < jmenaHlavy.size(); ++i) f.u223.FieldByName(jmenaHlavy[i]).setValue(hlava[size_t(i)]);
    f.u223.Post();
    // Keeps the head from being recomputed while the saved line is put back field by field.
    f.u224.DisableControls();
    f.u224.Append();
    for (int i = 0; i < jmenaRadku.size(); ++i) f.u224.FieldByName(jmenaRadku[i]).setValue(radek[size_t(i)]);
    f.u224.Post();
    f.u224.EnableControls();
    f.rad2 = twin.rad2;   // the copy's new line took a number of its own
    // Takes the refilled head and line over, as they were written without the usual typing. The
    // next posts build on what is read here.
    f.radky.NactiZBufferu();
    for (const Radek& r : {druhy, treti}) {
        SCOPED_TRACE(r.typ);
        for (Faktura* x : {&f, &twin}) ASSERT_TRUE(x->radek(r.typ, r.mnoz, r.cena));
        // Compares raw variants, so a column that is empty in one invoice and zero in the other is
        // found as well.
        for (const QString& j : jmenaHlavy)
            EXPECT_EQ(f.u223.FieldByName(j).AsVariant(), twin.u223.FieldByName(j).AsVariant()) << j.toStdString();
        for (const QString& j : jmenaRadku)
            EXPECT_EQ(f.u224.FieldByName(j).AsVariant(), twin.u224.FieldByName(j).AsVariant()) << j.toStdString();
    }
    EXPECT_EQ(f.h("KCBD2"), K("31.5"));
    EXPECT_EQ(f.h("KCBD1"), K("199.98"));
    EXPECT_EQ(f.h("KCND"), K("7"));
    EXPECT_EQ(f.h("FAKTCELK"), twin.h("FAKTCELK"));
    EXPECT_TRUE(f.hlaseni.isEmpty());
}

// A line post computes with the head's rate and VAT rates as they stand
// then; the head's other columns, which a post does not read, reach the
// model when it is compared with the buffers before the write.
TEST(RadkyFaktury, APostComputesWithTheHeadsRatesOfNowAndTheWriteTakesTheWholeHead)
{
    Faktura f;
    ASSERT_TRUE(f.radek("210", "1", "100"));
    EXPECT_EQ(f.h("KCCELC"), K("121"));
    f.u223.Edit();
    f.u223.FieldByName("KURZ").setAsCurrency(K("25"));
    f.u223.FieldByName("DPH2").setAsCurrency(K("20"));
    // Larger than a signed 32-bit number can hold, so the check on the model also covers the width
    // of the invoice number.
    f.u223.FieldByName("FAKTURA").setAsInteger(2410000077);
    ASSERT_TRUE(f.u223.Post());
    // The band is taxed as a whole at the new rate, including the line posted at 21 %: 200 × 20 %
    // = 40, then 240 × 25 = 6000.
    ASSERT_TRUE(f.radek("210", "1", "100"));
    EXPECT_EQ(f.h("KCDPH2"), K("40"));
    EXPECT_EQ(f.h("FAKTCELK"), K("240"));
    EXPECT_EQ(f.h("KCCELC"), K("6000"));
    f.radky.SrovnejProZapis();
    const doklad::HlavaDokladu& m = f.radky.model().hlava();
    // The invoice number takes no part in the computation; it is found in the model's map of other
    // columns after SrovnejProZapis.
    EXPECT_EQ(m.ostatni.value(QStringLiteral("FAKTURA")).toLongLong(), 2410000077LL);
    EXPECT_EQ(m.kurz, K("25"));
    EXPECT_EQ(m.soucty.faktCelk, K("240"));
    EXPECT_EQ(m.kcCelc, K("6000"));
}

} // namespace radkytest
