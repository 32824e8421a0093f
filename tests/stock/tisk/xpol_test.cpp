// The printed line table of trade-document printouts, built from documents
// written into a firm database made from the template: prices hidden on
// delivery notes, excise, receipt rows, serial numbers, advance deductions,
// the rows around a line, cash-sale totals, and bad input from callers.
#include "books/dotazyoknem.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/xpol.h"

using stock::HlavaXpol;
using stock::NaplnXpol;
using stock::PoleXpol;
using stock::ZadaniXpol;

namespace {

// The parse result is dereferenced without a check, so the text must be a valid amount with a
// decimal point, such as "0.28". Writing amounts as text keeps them from passing through a binary
// double.
Currency xpK(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

using Sloupce = testsupport::SloupceRadku;

// The tests write documents with hlava, polozka and radek, run the fill through napln, and then
// read what it left in cds, datP1, pole and parametry. These members live through the whole test,
// so a second napln meets the results of the first.
struct XpolTisk : firmatest::FirmaTest {
    MemTable cds{QStringLiteral("CdsXpol")}, datP1{QStringLiteral("DatP1")};
    // The same object goes into each run of a test. The excise test runs the fill four times and
    // still expects the sum of one run, 359.4, so a fill has to start its totals afresh.
    PoleXpol pole;
    QStringList parametry;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // The parameter records are globals that outlive the fixture. They are put back to their
        // defaults here so that a setting made in one test does not reach the next.
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby = InstallOptions{};
        // Note rows stay off unless a test asks for them. With 1, the test of the rows around a
        // line gets an extra "|Poznámka:|" row below the line.
        TS001.TiskPoznPolD = 0;
        proved("delete from SC02");   // the test's own movement types only
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej', 'PR', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('71', 'Prodej za hotové', 'SP', '0')");
        // The template may already hold the unit, so the row is matched by MJ and updated instead
        // of being inserted twice. The print language test relies on the codes: "ks" becomes "pcs"
        // in EN and "Stk" in DE.
        proved("update or insert into HC05 (MJ, NAZEVMJ, KOD_EN, KOD_DE) values ('ks', 'kus', 'pcs', 'Stk') matching (MJ)");
    }
    void TearDown() override
    {
        Volby = InstallOptions{};
        FirmaTest::TearDown();
    }

    void vloz(const char* tabulka, const Sloupce& s)
    {
        // The namespace has to be spelled out, because inside the class the plain name finds this
        // member and not the shared helper.
        testsupport::vloz(dm.pFIBDBData, tabulka, s);
    }
    // The columns with the others' values in place of the same-named ones.
    static Sloupce spoj(Sloupce s, const Sloupce& dalsi)
    {
        // Names are compared by their text and with case, so "dph3" would not replace "DPH3" but
        // be added as one more column. A column not found among the first ones goes to the end.
        for (const auto& d : dalsi) {
            bool nahrazen = false;
            for (auto& p : s)
                if (qstrcmp(p.first, d.first) == 0) p.second = d.second, nahrazen = true;
            if (!nahrazen) s.push_back(d);
        }
        return s;
    }
    // A head of a sale with the two usual rates.
    void hlava(qlonglong doklad, const char* dp = "51", const char* typ = "PR", const Sloupce& dalsi = {})
    {
        // Columns given by the caller replace these defaults. A head made with DPH3 of 10
        // therefore gets one DPH3 column, where a plain append would name it twice in the insert.
        Sloupce s = {{"DOKLAD", doklad}, {"DP", dp}, {"TYPDP", typ}, {"DATUM", QDate(2024, 3, 5)},
                     {"NAZEVDO", QStringLiteral("Odběratel s.r.o.")}, {"DPH1", 12}, {"DPH2", 21}, {"DPH3", 0},
                     {"MENA", QStringLiteral("CZK")}};
        vloz("S021", spoj(s, dalsi));
    }
    void polozka(const char* cislo, const Sloupce& dalsi = {})
    {
        Sloupce s = {{"CISLO", cislo}, {"NAZEV", QString::fromLatin1(cislo)}, {"MJ", "ks"}, {"DRUH", "1"}};
        // The extra columns are appended without spoj, so a caller must not repeat CISLO, NAZEV,
        // MJ or DRUH here. The name always equals the number, which is why rows such as "VRT|VRT|"
        // are expected.
        s.insert(s.end(), dalsi.begin(), dalsi.end());
        vloz("S010", s);
    }
    // A valued issue line of warehouse 1.
    void radek(qlonglong doklad, int radek, const char* cislo, const char* mnoz, const char* pcena, const Sloupce& dalsi = {})
    {
        // One price fills CENA, PCENA and PCENAD, the last with 21 % added: 100 gives 121. A test
        // that changes SAZBADPH has to pass a matching PCENAD too, and one that checks the margin
        // has to pass its own CENA.
        const Currency c = xpK(pcena);
        Sloupce s = {{"DOKLAD", doklad}, {"RADEK", radek}, {"DATUM", QDate(2024, 3, 5)}, {"DP", "51"}, {"TYPDP", "PR"},
                     {"DRUHDP", 2}, {"BZ", "A"}, {"BS", "N"}, {"SKLAD", 1}, {"CISLO", cislo},
                     {"NAZEV", QString::fromLatin1(cislo)}, {"MJ", "ks"}, {"DRUH", "1"}, {"MNOZ", QVariant::fromValue(xpK(mnoz))},
                     {"CENA", QVariant::fromValue(c)}, {"PCENA", QVariant::fromValue(c)},
                     {"PCENAD", QVariant::fromValue(c + c * xpK("0.21"))}, {"SAZBADPH", 21}};
        vloz("S022", spoj(s, dalsi));
    }

    bool napln(const QString& sablona, const QString& cis1, bool paragon = false, const QString& jazyk = {},
               const QString& cis2 = {})
    {
        // Every run starts with 19 rows: the template's name and 18 empty ones. Row 18 receives
        // the mark for printing without prices, and the fill appends the partial-print note after
        // them as row 19.
        parametry = QStringList{sablona};
        for (int i = 1; i < 19; ++i) parametry << QString();
        db::Transaction tr(dm.pFIBDBData);
        // The head is read for the first number of the list, so "3, 1" loads document 3. Text such
        // as "abc" converts to 0, and the call still goes on, which lets a test see how the fill
        // itself answers bad text.
        const qlonglong prvni = cis1.section(',', 0, 0).trimmed().toLongLong();
        const HlavaXpol h = HlavaXpol::nacti(tr, prvni);
        ZadaniXpol z;
        z.cis1 = cis1;
        // A single number is used as both ends of the range, so "1" prints document 1 alone. A
        // list with a comma leaves cis2 empty, and "1" with cis2 "2" covers documents 1 to 2.
        z.cis2 = cis2.isEmpty() && !cis1.contains(',') ? cis1 : cis2;
        z.paragon = paragon;
        z.jazykTisk = jazyk;
        TDotazyOknem oknem;   // the scripted answers stand in for the user
        return NaplnXpol(tr, h, z, parametry, cds, datP1, pole, oknem);
    }
    // Every row's fields as "CISLO|NAZEV|POPIS|TISKPARAM".
    QStringList radkyCds()
    {
        QStringList out;
        // The walk leaves the cursor at the end of the table. A test that reads fields afterwards
        // has to place it again with First or najdi.
        for (cds.First(); !cds.Eof(); cds.Next())
            out << QStringList{cds.FieldByName("CISLO").AsString(), cds.FieldByName("NAZEV").AsString(),
                               cds.FieldByName("POPIS").AsString(), cds.FieldByName("TISKPARAM").AsString()}
                       .join('|');
        return out;
    }
    // A receipt run builds a table whose single field is TEXT, so this suits runs with paragon
    // set, and radkyCds suits the others.
    QStringList texty()
    {
        QStringList out;
        for (cds.First(); !cds.Eof(); cds.Next()) out << cds.FieldByName("TEXT").AsString();
        return out;
    }
    // The cursor stays on the row found, and the FieldByName calls that follow read that row. The
    // text is taken as UTF-8 because some of the searched values, such as "** Objednávka", have
    // accents.
    bool najdi(const char* cislo) { return cds.Locate(QStringLiteral("CISLO"), QString::fromUtf8(cislo)); }
};

} // namespace

// Delivery notes print without prices by the stock parameter, or as the user answers.
TEST_F(XpolTisk, DeliveryNotePricesFollowTheSettingOrTheAnswer)
{
    hlava(1);
    polozka("A1");
    radek(1, 1, "A1", "2", "100");
    struct Pripad {
        int tiskCeDodL;
        ui::Answer odpoved;   // to the question (Cancel: none expected)
        const char* sablona;
        const char* kod;
        const char* bezCen;
        const char* radek18;
    };
    // With 1 the prices are hidden without asking, with 2 the answer decides, and with 0 they are
    // printed. The setting touches the TSKLDOD and TSKLVYD templates but not the invoice TSKLFAK1.
    // Hidden prices show as a 1 in the second place of the line's code.
    for (const Pripad& p : {Pripad{1, ui::Cancel, "TSKLDOD1", "0100000000", "A", "X"},
                            Pripad{2, ui::Yes, "TSKLDOD2", "0100000000", "A", "X"},
                            Pripad{2, ui::No, "TSKLDOD1", "0000000000", "N", ""},
                            Pripad{1, ui::Cancel, "TSKLVYD1", "0100000000", "A", "X"},
                            Pripad{1, ui::Cancel, "TSKLFAK1", "0000000000", "N", ""},
                            Pripad{0, ui::Cancel, "TSKLDOD1", "0000000000", "N", ""}}) {
        SCOPED_TRACE(std::to_string(p.tiskCeDodL) + p.sablona);
        TS001.TiskCeDodL = int16_t(p.tiskCeDodL);
        // The script is emptied in each round so that an answer left from the round before cannot
        // be taken for this one. Where no question is expected, nothing is queued and the message
        // list must stay empty.
        odpovedi.clear();
        if (p.odpoved != ui::Cancel) odpovedi.answer(p.odpoved);
        ASSERT_TRUE(napln(QString::fromLatin1(p.sablona), "1"));
        ASSERT_TRUE(najdi("A1"));
        EXPECT_EQ(cds.FieldByName("TISKPARAM").AsString(), p.kod);
        EXPECT_EQ(cds.FieldByName("TISKBEZCEN").AsString(), p.bezCen);
        EXPECT_EQ(parametry.value(18), p.radek18);
        EXPECT_EQ(parametry.size(), 20) << "the partial-print note is appended";
        EXPECT_EQ(zpravy(), p.odpoved == ui::Cancel ? QStringList() : QStringList{"Tisk dodacího listu bez cen ?"});
        EXPECT_EQ(pole.tiskBezCen, QString::fromLatin1(p.bezCen) == "A" ? 1 : 0);
    }
}

// Excise by the item's group: cigarettes per piece (a pack without its count
// holds twenty) at least the minimum rate, spirits by volume.
TEST_F(XpolTisk, ExciseCountsByTheItemsGroup)
{
    TS001.SazbaSDC1 = xpK("1.5");
    TS001.SazbaSDC2 = xpK("30");
    TS001.SazbaSDL = xpK("285");
    hlava(1);
    // The group is written in small letters here and still has to be recognised. KOEFMJ of 0 is
    // the missing count, so 2 packs make 2 x 20 = 40 pieces.
    polozka("CIG", {{"STAT2", "cig"}, {"KOEFSD", 100}, {"KOEFMJ", 0}});
    polozka("LIH", {{"STAT2", "LIH"}, {"KOEFSD", QVariant::fromValue(xpK("0.28"))}});
    polozka("CHL", {{"STAT2", "XYZ"}, {"KOEFSD", 5}});
    radek(1, 1, "CIG", "2", "100", {{"OBJEM", 20}});
    radek(1, 2, "LIH", "3", "300");
    radek(1, 3, "CHL", "3", "10");
    struct Pripad {
        const char* cislo;
        const char* sdc3;
        const char* mnSD;
        const char* kcSD;
    };
    // Cigarettes: 40 x 1.5 = 60 plus 30 % of 2 x 100 = 60 give 120. A minimum of 3.5 gives 40 x
    // 3.5 = 140, which is higher and wins. Spirits: 3 x 0.28 = 0.84, times 285 is 239.4. An
    // unknown group gives zero even with KOEFSD filled.
    for (const Pripad& p : {Pripad{"CIG", "0", "40", "120"}, Pripad{"CIG", "3.5", "40", "140"},
                            Pripad{"LIH", "0", "0.84", "239.4"}, Pripad{"CHL", "0", "0", "0"}}) {
        SCOPED_TRACE(std::string(p.cislo) + " " + p.sdc3);
        TS001.SazbaSDC3 = xpK(p.sdc3);
        ASSERT_TRUE(napln("TSKLFAK1", "1"));
        ASSERT_TRUE(najdi(p.cislo));
        EXPECT_EQ(cds.FieldByName("MNSD").AsCurrency(), xpK(p.mnSD));
        EXPECT_EQ(cds.FieldByName("KCSD").AsCurrency(), xpK(p.kcSD));
    }
    // The last round left the cursor on CHL, so it has to be moved before the display format is
    // read. The format shows three decimals, with a comma.
    cds.Locate("CISLO", "LIH");
    EXPECT_EQ(cds.FieldByName("MNSD").DisplayText().toStdString(), "0,840");
    // The last round ran with a minimum rate of 0, so the cigarettes count here at 120 and not at
    // 140: 120 + 239.4 = 359.4.
    EXPECT_EQ(pole.sumKcSD, xpK("359.4")) << "the last run: cigarettes at 120, spirits at 239.40";
}

// Receipt rows in each layout; a code that hides the line gives none, a code
// of the wrong length counts as the empty one.
TEST_F(XpolTisk, ReceiptRowsFollowTheLayout)
{
    hlava(1);
    polozka("ROH");
    polozka("SKRYT");
    polozka("KRAT");
    radek(1, 1, "ROH", "3", "4.5", {{"NAZEV", QStringLiteral("Rohlík")}, {"POPIS", QStringLiteral("cereální")},
                                    {"PCENAD", QVariant::fromValue(xpK("4.5"))}, {"SAZBADPH", 12},
                                    {"POZNAMKA2", QStringLiteral("Děkujeme")}});
    // The 1 in the fifth place of the code hides this line, so SKRYT appears in none of the
    // layouts below.
    radek(1, 2, "SKRYT", "1", "1", {{"TISKPARAM", "0000100000"}});
    // Three characters are not a full code of ten, so the line prints as if it had none. PCENAD is
    // given together with the zero rate because radek would otherwise add 21 % to it.
    radek(1, 3, "KRAT", "1", "2", {{"TISKPARAM", "123"}, {"PCENAD", QVariant::fromValue(xpK("2"))}, {"SAZBADPH", 0}});
    struct Pripad {
        int tiskPolPar;
        QStringList ocekavane;
    };
    // Layouts 3 and 1 give two rows per line and layout 2 gives three. In layout 2 the description
    // has a row of its own, which is printed as 40 spaces when the line has no description, so the
    // number of rows does not change.
    for (const Pripad& p :
         {Pripad{3, {"Rohlík cereální                 ", "         3.00    4.50   13.50 12", "KRAT                            ",
                     "         1.00    2.00    2.00  0"}},
          Pripad{2, {"ROH             Rohlík         ", "cereální                                ",
                     "      3.00 ks       4.50     13.50   12%", "KRAT            KRAT           ",
                     QString(40, ' '), "      1.00 ks       2.00      2.00    0%"}},
          Pripad{1, {"Rohlík cereální                         ", "ROH            3.00     4.50    13.50 12",
                     "KRAT                                    ", "KRAT           1.00     2.00     2.00  0"}}}) {
        SCOPED_TRACE(p.tiskPolPar);
        TS001.TiskPolPar = int16_t(p.tiskPolPar);
        TS001.PocDmMnoz = 2;
        TS001.PocDmPCena = 2;
        ASSERT_TRUE(napln("TSKLPAR1", "1", true));
        EXPECT_EQ(cds.fieldCount(), 1);
        EXPECT_EQ(texty(), p.ocekavane);
        if (p.tiskPolPar == 3) EXPECT_TRUE(texty().value(1).startsWith(QString(6, ' ')));
    }
    EXPECT_EQ(pole.ppText, TS002.PPTEXT1) << "the last line printed has no note";
}

// Serial numbers follow their line; a warranty date before 1990 prints none.
TEST_F(XpolTisk, SerialNumbersFollowTheirLine)
{
    hlava(1);
    polozka("VRT");
    radek(1, 1, "VRT", "2", "1500", {{"RADEVCIS", 7}});
    // The two dates stand on either side of the limit: the last day of 1989 must leave the
    // description empty, and the first day of 1990 must print.
    vloz("S023", {{"DOKLAD", 1}, {"RADEK", 7}, {"PORADI", 1}, {"CISLO", "VRT"}, {"EVCISLO", "SN-001"},
                  {"DATZAR", QDate(1989, 12, 31)}, {"MNOZ", 1}});
    vloz("S023", {{"DOKLAD", 1}, {"RADEK", 7}, {"PORADI", 2}, {"CISLO", "VRT"}, {"EVCISLO", "SN-002"},
                  {"DATZAR", QDate(1990, 1, 1)}, {"MNOZ", 1}});
    ASSERT_TRUE(napln("TSKLFAK1", "1"));
    EXPECT_EQ(radkyCds(), (QStringList{"VRT|VRT||0000000000", "**||SN-001|2100000000", "**|01.01.1990|SN-002|2100000000"}));
    ASSERT_TRUE(napln("TSKLPAR1", "1", true));
    // The first two rows are the line itself and are skipped. On a receipt the serial rows carry
    // no warranty date, not even for SN-002.
    EXPECT_EQ(texty().mid(2), (QStringList{"** evidenční číslo: SN-001", "** evidenční číslo: SN-002"}));
}

// An advance deducted on a cash sale is left out of the table but counts in
// the deductions and in the recomputed rate sums; cheque payments are summed.
TEST_F(XpolTisk, AdvanceLineIsDroppedButCounted)
{
    // The parameter is "SEK" and the item is SEK1, so an item whose number begins with the
    // parameter's text counts as a cheque payment.
    TS001.PolUhradaSek = "SEK";
    // The stored sums of 999 are wrong on purpose. Finding 1500 and 1915 in datP1 later shows that
    // they were recomputed from the lines and not copied from the head.
    hlava(5, "71", "SP", {{"KCBD2", 999}, {"FAKTCELK", 999}, {"DPH3", 10}});
    polozka("ZBOZI");
    polozka("ZAL");
    polozka("SEK1");
    radek(5, 1, "ZBOZI", "2", "1000", {{"DP", "71"}, {"TYPDP", "SP"}});
    radek(5, 2, "ZAL", "-1", "500", {{"DRUH", "A"}, {"DP", "71"}, {"TYPDP", "SP"}});
    radek(5, 3, "SEK1", "1", "100", {{"SAZBADPH", 0}, {"PCENAD", 100}, {"DP", "71"}, {"TYPDP", "SP"}});
    // The setting decides just whether the advance row is shown. The sums must be the same in both
    // rounds, or the printed total would depend on a display option.
    for (int tiskPolZal : {0, 1}) {
        SCOPED_TRACE(tiskPolZal);
        TS001.TiskPolZal = int16_t(tiskPolZal);
        ASSERT_TRUE(napln("TSKLPRO1", "5"));
        EXPECT_EQ(najdi("ZAL"), tiskPolZal == 1);
        if (tiskPolZal == 1) {
            EXPECT_EQ(cds.FieldByName("TISKPARAM").AsString(), "000A000000");
        }
        EXPECT_EQ(pole.odpocty.odecet_KcBD[2], xpK("-500"));
        EXPECT_EQ(pole.odpocty.odecet_KcDPH[2], xpK("-105"));
        EXPECT_EQ(pole.odpocty.uhrada_sekem, xpK("100"));
        // The goods give 2 x 1000 = 2000 and the advance takes off 500, leaving 1500. Their tax is
        // 420 - 105 = 315. With the 100 at zero rate the total is 1500 + 315 + 100 = 1915.
        EXPECT_EQ(datP1.FieldByName("KCBD2").AsCurrency(), xpK("1500"));
        EXPECT_EQ(datP1.FieldByName("KCDPH2").AsCurrency(), xpK("315"));
        EXPECT_EQ(datP1.FieldByName("KCND").AsCurrency(), xpK("100"));
        EXPECT_EQ(datP1.FieldByName("FAKTCELK").AsCurrency(), xpK("1915"));
        EXPECT_EQ(datP1.FieldByName("KCCELC").AsCurrency(), xpK("1915"));
    }
}

// Order headers when the order changes, the customer's catalogue number, the
// line's note, texts and units in the print language, packages; the goods list
// escapes what it quotes.
TEST_F(XpolTisk, RowsAroundALineAndThePrintLanguage)
{
    TS001.ObjPOdbCis = 2;
    TS001.TiskPoznPolD = 1;
    // The head made by hlava carries the customer's name but no number. The same name in H031
    // leads to number 42, under which S013 keeps the catalogue number.
    vloz("H031", {{"CISLO", 42}, {"NAZEV", QStringLiteral("Odběratel s.r.o.")}});
    hlava(1, "51", "PR", {{"OBJEDNAVKA", "OBJ-7"}});
    polozka("A1", {{"KOEFMJ", 12}, {"KOEFMJ2", 10}});
    polozka("B<2>");
    vloz("S013", {{"CISLO", "A1"}, {"CISDOD", 42}, {"KATALOG", "KAT-99"}});
    vloz("S037", {{"CISLO", "A1"}, {"JAZYK", "EN"}, {"NAZEV", "NAZEV"}, {"TEXT1", "Bread"}, {"TEXT2", "ignored"}});
    vloz("S037", {{"CISLO", "A1"}, {"JAZYK", "EN"}, {"NAZEV", "POPIS"}, {"TEXT2", "long text"}});
    radek(1, 1, "A1", "240", "10", {{"CISLOOBJ", 77}, {"VARSYMOBJ", "V1"}, {"POZNAMKA2", QStringLiteral("křehké")}});
    // This line belongs to the same order 77 as the one before, so no new header may appear above
    // it. The next line has order 78 and gets one.
    radek(1, 2, "A1", "1", "10", {{"CISLOOBJ", 77}});
    radek(1, 3, "B<2>", "1", "10", {{"CISLOOBJ", 78}, {"VARSYMOBJ", "V2"}, {"NAZEV", "B<2>&"}});
    ASSERT_TRUE(napln("TSKLFAK1", "1"));
    EXPECT_EQ(radkyCds(), (QStringList{"** Objednávka|77|(zák.číslo: V1 )|3100000000", "A1|A1||0000000000",
                                       "|zák.číslo pol.:|KAT-99|2100000000", "|Poznámka:|křehké|2100000000",
                                       "A1|A1||0000000000", "|zák.číslo pol.:|KAT-99|2100000000",
                                       "** Objednávka|78|(zák.číslo: V2 )|3100000000", "B<2>|B<2>&||0000000000"}));
    // The first row is the order header, so one step further stands the line with the packages:
    // 240 / 12 = 20 packages, and 20 / 10 = 2 pallets.
    cds.First();
    cds.Next();
    EXPECT_EQ(cds.FieldByName("POCETBALENI").AsCurrency(), xpK("20"));
    EXPECT_EQ(cds.FieldByName("POCETPALET").AsCurrency(), xpK("2"));
    // The characters <, > and & of the item's name must arrive as entities, since the list is HTML
    // and they would otherwise be read as markup.
    EXPECT_TRUE(pole.seznamZbozi.contains("<TD>B&lt;2&gt;&amp; </TD>")) << pole.seznamZbozi.toStdString();
    EXPECT_TRUE(pole.seznamZbozi.endsWith("</TBODY></TABLE><BR><BR>\r"));

    ASSERT_TRUE(napln("TSKLFAK1", "1", false, "EN"));
    ASSERT_TRUE(najdi("A1"));
    EXPECT_EQ(cds.FieldByName("NAZEV").AsString(), "Bread") << "the first text wins over the second";
    EXPECT_EQ(cds.FieldByName("POPIS").AsString(), "long text");
    EXPECT_EQ(cds.FieldByName("MJ").AsString(), "pcs");
    // In EN the header row keeps its Czech text although the item's texts and unit are translated.
    // In DE the header is translated as well.
    ASSERT_TRUE(najdi("** Objednávka")) << radkyCds().join('\n').toStdString();
    ASSERT_TRUE(napln("TSKLFAK1", "1", false, "DE"));
    ASSERT_TRUE(najdi("** Bestellung"));
    EXPECT_EQ(cds.FieldByName("POPIS").AsString(), "(Auftragsnr.: V1 )");
    ASSERT_TRUE(najdi("A1"));
    EXPECT_EQ(cds.FieldByName("MJ").AsString(), "Stk");
}

// Document numbers come from callers' text: a list prints every document's
// lines, a text that is no list of numbers is refused and reaches no statement.
TEST_F(XpolTisk, DocumentNumbersAreParsedAndBound)
{
    for (qlonglong d : {1, 2, 3}) {
        hlava(d);
        // The temporary byte array lives until the end of the full statement, so the pointer stays
        // valid for the whole call. Keeping the pointer in a variable would leave it dangling.
        polozka(QStringLiteral("P%1").arg(d).toLatin1().constData());
        radek(d, 1, QStringLiteral("P%1").arg(d).toLatin1().constData(), "1", "5");
    }
    ASSERT_TRUE(napln("TSKLFAK1", "3, 1"));
    // The lines come out by document number and not in the order of the caller's list: "3, 1"
    // prints P1 before P3, and P2 is left out.
    EXPECT_EQ(radkyCds(), (QStringList{"P1|P1||0000000000", "P3|P3||0000000000"}));
    ASSERT_TRUE(napln("TSKLFAK1", "1", false, {}, "2"));
    EXPECT_EQ(cds.RecordCount(), 2);
    // The first two texts begin with a valid number, so a head is found and the refusal has to
    // come from checking the whole list.
    for (const char* zly : {"1,2) or (1=1", "1,x", "abc"}) {
        SCOPED_TRACE(zly);
        odpovedi.clear();
        EXPECT_FALSE(napln("TSKLFAK1", QString::fromLatin1(zly)));
        // The run before left two rows in the table. A refused run must empty it, or the old lines
        // could be printed under the new request.
        EXPECT_EQ(cds.RecordCount(), 0);
        ASSERT_EQ(zpravy().size(), 1);
        EXPECT_TRUE(zpravy().at(0).startsWith("Neplatné číslo dokladu: ")) << zpravy().at(0).toStdString();
    }
}

// Which lines the printout leaves out, by their print code, the template and
// the stock parameters; a received advance still counts in the payments.
TEST_F(XpolTisk, LinesAreKeptOrLeftOutByTheirCode)
{
    TS001.PolRecPri = "RECFEE";
    hlava(1);
    for (const char* c : {"R5", "ALT", "RECFEE", "ZAL"}) polozka(c);
    radek(1, 1, "R5", "1", "10", {{"TISKPARAM", "0000100000"}});
    radek(1, 2, "ALT", "1", "10", {{"TISKPARAM", "0000000090"}});
    radek(1, 3, "RECFEE", "1", "10");
    radek(1, 4, "ZAL", "1", "100", {{"TISKPARAM", "000Z000000"}, {"DRUH", "5"}});
    struct Pripad {
        const char* sablona;
        int tiskCeDodL, tiskAltP12, tiskPolZal;
        QStringList zustane;
    };
    // R5 is dropped by the 1 in the fifth place, except on the TSKLOBJ1 template. ALT, with 9 in
    // the ninth place, drops out on the invoice when TiskAltP12 is 3. ZAL needs TiskPolZal of 1,
    // and RECFEE goes when the delivery note hides prices. The template's name in small letters
    // must work too.
    for (const Pripad& p : {Pripad{"TSKLDOD1", 0, 0, 0, {"ALT", "RECFEE"}},
                            Pripad{"TSKLOBJ1", 0, 3, 1, {"R5", "ALT", "RECFEE", "ZAL"}},
                            Pripad{"tsklfak1", 0, 3, 0, {"RECFEE"}},
                            Pripad{"TSKLDOD1", 1, 0, 1, {"ALT", "ZAL"}}}) {
        SCOPED_TRACE(p.sablona);
        TS001.TiskCeDodL = int16_t(p.tiskCeDodL);
        TS001.TiskAltP12 = int16_t(p.tiskAltP12);
        TS001.TiskPolZal = int16_t(p.tiskPolZal);
        ASSERT_TRUE(napln(QString::fromLatin1(p.sablona), "1"));
        QStringList cisla;
        for (cds.First(); !cds.Eof(); cds.Next()) cisla << cds.FieldByName("CISLO").AsString();
        EXPECT_EQ(cisla, p.zustane);
        // The received advance is 100 with 21 % tax, thus 121, in every case, including those
        // where its line is not shown.
        EXPECT_EQ(pole.uhrada_zaloh, xpK("121"));
        EXPECT_TRUE(pole.seznamZbozi.contains("<TD>ZAL </TD>")) << "the goods list names every line";
    }
}

// The price before the discount on documents in euros, and without a discount.
TEST_F(XpolTisk, PriceBeforeDiscount)
{
    hlava(1, "51", "PR", {{"MENA", "EUR"}});
    hlava(2);
    for (const char* c : {"S20", "S100", "BEZ"}) polozka(c);
    radek(1, 1, "S20", "1", "80", {{"PROC", 20}, {"PCENAP", 1}, {"PCENAPD", 1}});
    radek(1, 2, "S100", "1", "80", {{"PROC", 100}, {"PCENAP", 1}, {"PCENAPD", 1}});
    radek(2, 1, "BEZ", "1", "80", {{"PROC", 0}, {"PCENAP", 1}, {"PCENAPD", 1}});
    struct Pripad {
        const char* doklad;
        const char* cislo;
        const char* pcenaP;
        const char* pcenaPD;
    };
    // A 20 % discount gives 80 / (1 - 0.2) = 100. At 100 % the division would be by zero, so the
    // line's price of 80 stays. In euros PCENAPD keeps the stored 1; in CZK it is computed as 80 x
    // 1.21 = 96.8.
    for (const Pripad& p : {Pripad{"1", "S20", "100", "1"}, Pripad{"1", "S100", "80", "1"}, Pripad{"2", "BEZ", "80", "96.8"}}) {
        SCOPED_TRACE(p.cislo);
        ASSERT_TRUE(napln("TSKLFAK1", QString::fromLatin1(p.doklad)));
        ASSERT_TRUE(najdi(p.cislo));
        EXPECT_EQ(cds.FieldByName("PCENAP").AsCurrency(), xpK(p.pcenaP));
        EXPECT_EQ(cds.FieldByName("PCENAPD").AsCurrency(), xpK(p.pcenaPD));
    }
}

// The sort setting orders the lines; the first user may print the part of a
// document of one job order or serial number, and the note says which.
TEST_F(XpolTisk, LineOrderAndPartialPrint)
{
    hlava(1);
    polozka("Z1");
    polozka("A2");
    radek(1, 1, "Z1", "1", "10", {{"NAZEV", QStringLiteral("Zelí")}, {"ZAKAZKA", 5}});
    radek(1, 2, "A2", "1", "10", {{"NAZEV", "Ananas"}, {"ZAKAZKA", 6}, {"VARSYMOBJ", "SN1"}});
    auto cisla = [this] {
        QStringList out;
        for (cds.First(); !cds.Eof(); cds.Next()) out << cds.FieldByName("CISLO").AsString();
        return out;
    };
    // Value 2 puts A2 (Ananas) first; 0, 3 and 4 leave Z1 first.
    for (const auto& [trideni, poradi] : {std::pair{0, QStringList{"Z1", "A2"}}, std::pair{2, QStringList{"A2", "Z1"}},
                                          std::pair{3, QStringList{"Z1", "A2"}}, std::pair{4, QStringList{"Z1", "A2"}}}) {
        TS001.TridPolDokl = int16_t(trideni);
        ASSERT_TRUE(napln("TSKLFAK1", "1"));
        EXPECT_EQ(cisla(), poradi) << trideni;
    }

    // The option is on, but no function for asking is registered yet. The fill then reports it,
    // prints the whole document and appends an empty note.
    Volby.VyberCastiDokladu = true;
    ASSERT_TRUE(napln("TSKLFAK1", "1"));
    EXPECT_EQ(zpravy(), QStringList{"Výběr části dokladu podle zakázky zatím není k dispozici."});
    EXPECT_EQ(cisla().size(), 2);
    EXPECT_EQ(parametry.last(), "");

    QStringList otazky;
    // This list hides the fixture's member of the same name. It feeds the function below, one
    // entry per question: first the job order, then the serial number.
    QStringList odpovedi;
    stock::NastavVyberCastiDokladu([&](const QString& titulek, const QString& vyzva, QString& text) {
        otazky << titulek + "|" + vyzva;
        text = odpovedi.takeFirst();
        // An asterisk in the script plays the user cancelling the window, as opposed to confirming
        // an empty text.
        return text != "*";
    });
    struct Pripad {
        QStringList odpovedi;
        QStringList cisla;
        const char* poznamka;
    };
    // Each answer narrows the lines on its own, and both may apply together. A cancelled question,
    // an empty text or a job order that is no number, such as "x", sets no limit. The serial
    // number alone gives a note starting with a space, since it is the second part of the text.
    for (const Pripad& p : {Pripad{{"5", ""}, {"Z1"}, "Část výdejky - pouze zakázka 5"},
                            Pripad{{"*", "SN1"}, {"A2"}, " výr.č.SN1"},
                            Pripad{{"6", "SN1"}, {"A2"}, "Část výdejky - pouze zakázka 6 výr.č.SN1"},
                            Pripad{{"x", "*"}, {"Z1", "A2"}, ""}}) {
        odpovedi = p.odpovedi;
        otazky.clear();
        ASSERT_TRUE(napln("TSKLFAK1", "1"));
        EXPECT_EQ(cisla(), p.cisla);
        EXPECT_EQ(parametry.last(), QString::fromUtf8(p.poznamka));
        EXPECT_EQ(otazky, (QStringList{"Výběr části dokladu podle zakázky|Zadej zakázku: ",
                                       "Výběr části dokladu podle výrobního čísla|Zadej výrobní číslo: "}));
    }
    // The registered function refers to local variables of this test, so it has to be withdrawn
    // before they go out of scope.
    stock::NastavVyberCastiDokladu({});
}

// Archive lines are read only where the archive table exists; until then the
// printout says so and builds nothing.
// The archive's lines print from SA22, the archive the stock closing fills;
// a database without that table says so and prints nothing.
TEST_F(XpolTisk, ArchiveLinesPrintFromTheArchiveTable)
{
    hlava(1);
    polozka("A1");
    radek(1, 1, "A1", "1", "10");
    // The copy by asterisk depends on SA22 having the same columns in the same order as S022. The
    // lines are then deleted from S022, so a row found below can have come only from the archive.
    proved("insert into SA22 select * from S022 where DOKLAD = 1");
    proved("delete from S022 where DOKLAD = 1");
    {
        // The block ends the transaction before the table is dropped further down. The request is
        // built by hand because napln has no way to set archiv.
        db::Transaction tr(dm.pFIBDBData);
        ZadaniXpol z;
        z.cis1 = z.cis2 = "1";
        z.archiv = true;
        parametry = QStringList{"TSKLFAK1"};
        TDotazyOknem oknem;
        EXPECT_TRUE(NaplnXpol(tr, HlavaXpol::nacti(tr, 1), z, parametry, cds, datP1, pole, oknem));
        EXPECT_EQ(zpravy(), QStringList{});
        EXPECT_EQ(cds.RecordCount(), 1);
    }
    // Firebird refuses to drop a table that is still in use, and a prepared statement reading SA22
    // would count as such, so the statements are released first.
    dm.pFIBDBData.releaseStatements();
    proved("drop table SA22");
    db::Transaction tr(dm.pFIBDBData);
    ZadaniXpol z;
    z.cis1 = z.cis2 = "1";
    z.archiv = true;
    parametry = QStringList{"TSKLFAK1"};
    TDotazyOknem oknem;
    EXPECT_FALSE(NaplnXpol(tr, HlavaXpol::nacti(tr, 1), z, parametry, cds, datP1, pole, oknem));
    EXPECT_EQ(zpravy(), QStringList{"Archiv řádků dokladů zatím není k dispozici."});
    EXPECT_EQ(cds.RecordCount(), 0);
}

// A tyre with its label, recycling fee, discount and contribution; the
// product code with the names of the item's statistical groups; the margin
// column by the stock parameters' way of counting it.
TEST_F(XpolTisk, TyreLabelGroupsAndMargin)
{
    TS001.TiskOznaceni = 11;
    TS001.SazbaRPneuKg = xpK("3.15");
    TS001.ZpusRecPri = 3;
    TS001.PocDmMnoz = 0;
    TS001.PocDmPCena = 2;
    Volby.StitekPneuZInfo8 = true;
    // DRUH in SC09 says which group of the item the code belongs to: 1 goes with STAT1 and 2 with
    // STAT2.
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'OL', 'Osobní letní')");
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('2', 'X2', 'Skupina 2')");
    hlava(1);
    // INFO8 is read by position: C is the fuel class, B the grip class, 2 the noise class and 71
    // the noise in dB.
    polozka("PNEU", {{"STAT1", "OL"}, {"STAT2", "X2"}, {"OZNACENI", "EAN-PNEU"}, {"INFO8", "CB271"}});
    radek(1, 1, "PNEU", "4", "100", {{"CENA", 50}, {"VAHA", QVariant::fromValue(xpK("9.5"))}, {"PROC", 10},
                                      {"PCENAPD", 50}, {"RECPRI", QVariant::fromValue(xpK("12.5"))}});
    ASSERT_TRUE(napln("TSKLPAR1", "1", true));
    // The fee is 3.15 per kg x 9.5 kg x 4 pieces = 119.7. The original price in the discount row
    // is the stored PCENAPD of 50.
    EXPECT_EQ(texty().mid(2), (QStringList{"Tř.úspory paliva: C  Tř.přilnavosti: B", "Úroveň hluku: 2  71dB",
                                           "Recyklační příspěvek 3,15 Kč/kg: 119.7", "sleva 10% puv.cena:    50.00 ***",
                                           "-- Rec.přísp. Kč/ks bez DPH:    12.50 --",
                                           "Identifikační kód výrobku: EAN-PNEU", "    Osobní letní", "    Skupina 2"}));
    // The price is 100 and the cost 50. Way 0 relates the difference to the cost, 50 / 50 = 100 %,
    // and way 1 to the price, 50 / 100 = 50 %.
    for (const auto& [zpusPrir, procPrir] : {std::pair{0, "100"}, std::pair{1, "50"}}) {
        TS001.ZpusPrir = uint8_t(zpusPrir);
        ASSERT_TRUE(napln("TSKLFAK1", "1"));
        ASSERT_TRUE(najdi("PNEU"));
        EXPECT_EQ(cds.FieldByName("PROCPRIR").AsCurrency(), xpK(procPrir)) << zpusPrir;
        EXPECT_EQ(cds.FieldByName("TRIDAUSPORYPALIVA").AsString(), "C");
        EXPECT_EQ(cds.FieldByName("UROVENHLUKUDB").AsString(), "71");
        EXPECT_EQ(cds.FieldByName("RECPOPLPNEU").AsCurrency(), xpK("119.7"));
        EXPECT_EQ(cds.FieldByName("RECPRI").AsCurrency(), xpK("12.5"));
        EXPECT_EQ(cds.FieldByName("NAZEVSTAT2").AsString(), "Skupina 2");
    }
}

// Through the print frame: the lines' advance deduction reaches the VAT
// recapitulation of the same printout as its deduction row.
TEST_F(XpolTisk, TheFramesRecapitulationDeductsTheAdvanceTheLinesGave)
{
    // The sums stored here agree with the lines: 2000 - 500 = 1500, tax 315, together 1815.
    hlava(6, "71", "SP", {{"KCBD2", 1500}, {"KCDPH2", 315}, {"FAKTCELK", 1815}});
    polozka("ZBOZI");
    polozka("ZAL");
    radek(6, 1, "ZBOZI", "2", "1000", {{"DP", "71"}, {"TYPDP", "SP"}});
    radek(6, 2, "ZAL", "-1", "500", {{"DRUH", "A"}, {"DP", "71"}, {"TYPDP", "SP"}});
    stock::RamecTisku r;
    r.NaplnHlavFirmy(QStringLiteral("TSKLPRO1"));
    while (r.Sestava.parametry.size() < 19) r.Sestava.parametry << QString();
    // The parameters have been padded to 19 rows as in napln, because the fill works with row 18.
    ZadaniXpol z;
    z.cis1 = z.cis2 = QStringLiteral("6");
    ASSERT_TRUE(r.NaplnXpol(HlavaXpol::nacti(r.pFIBTransaction(), 6), z));
    EXPECT_EQ(r.PoleDPH.odpocty.odecet_KcBD[2], xpK("-500"));
    // The recapitulation has to come after the lines, since it takes the deduction that their fill
    // stored in PoleDPH.
    r.NaplnSDPH(r.DatP1, r.SDPH, QString());
    bool odpocet = false;
    for (r.SDPH.First(); !r.SDPH.Eof(); r.SDPH.Next())
        if (r.SDPH.FieldByName(QStringLiteral("TEXT")).AsString().startsWith(QStringLiteral("Odečet daň.dokladu")))
            odpocet = r.SDPH.FieldByName(QStringLiteral("BD")).AsCurrency() == xpK("-500");
    EXPECT_TRUE(odpocet);
    // The frame holds its own transaction on the firm's database, so it is ended here, before the
    // fixture is torn down.
    r.UkonciTransakci();
}
