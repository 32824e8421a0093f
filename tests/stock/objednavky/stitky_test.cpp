// The labels and the shortage list of the orders received on a fresh firm:
// the dispatch labels' exact bytes in both printer languages, the address
// labels of long orders and delivery addresses, the mark of printed labels,
// the shortage lines and the addresses of their groups.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/firmatest.h"
#include "stock/objednavky/stitkyobjednavek.h"
#include "support/castky.h"

namespace stitky_test {

using namespace stock::objednavky;
using testsupport::kc;

// Turns the UTF-8 literals of this source into CP1250, the encoding the label bytes are compared
// in. There "Č" is one byte, so a UTF-8 literal compared directly would differ at the first
// accented letter.
QByteArray cp(const char* s) { return codepage::encode(QString::fromUtf8(s), QByteArrayLiteral("CP1250")); }

// One line shared by both printer languages, so it holds what either must escape: the quotes that
// delimit a text in EPL, and the "^", "~" and "_" that mean something in ZPL. The quantity 12.5 is
// printed as "12,50"; the last number asks for three labels.
const RadekPruvodky kRadek{QString::fromUtf8("AB\"1"), QString::fromUtf8("Šňůra \"ž\"^x~_"), QStringLiteral("Z"), kc("12.5"), 3};

TEST(PruvodkyObjednavek, EplLabelBytesWithPlainLettersAndEscapedQuotes)
{
    QString chyba;
    // The order number goes in with leading zeros and comes out as "123". The `false` picks EPL,
    // where a quote inside a value gets a backslash and the accented letters of the item's name
    // become plain ones, "Šňůra" printing as "Snura".
    const QByteArray data = DataPruvodek(QStringLiteral("0000123"), QStringLiteral("PO\"7"), {kRadek}, false, chyba);
    EXPECT_TRUE(chyba.isEmpty());
    const QByteArray cekane = cp("\r\nN\r\n"
                                 "A64,20,0,3,2,2,N,\"EXPEDICNI PRUVODKA\"\r\n"
                                 "A600,20,0,3,1,2,N,\"123\"\r\n"
                                 "A64,100,0,3,1,2,N,\"Cislo pol:\"\r\n"
                                 "A240,100,0,2,2,2,N,\"AB\\\"1\"\r\n"
                                 "A64,160,0,3,1,2,N,\"Polozka:\"\r\n"
                                 "A240,160,0,4,1,2,N,\"Snura \\\"z\\\"^x~_\"\r\n"
                                 "A64,220,0,3,1,2,N,\"Pozadavek:\"\r\n"
                                 "A240,220,0,2,2,2,N,\"12,50\"\r\n"
                                 "A480,220,0,3,1,2,N,\"Pocet ks:\"\r\n"
                                 "A64,280,0,3,1,2,N,\"Znak:\"\r\n"
                                 "A240,280,0,2,2,2,N,\"Z\"\r\n"
                                 "A64,340,0,3,1,2,N,\"Objednávka:\"\r\n"
                                 "A240,340,0,2,2,2,N,\"PO\\\"7\"\r\n"
                                 "P1,3\r\n");
    // The whole buffer is compared, so positions, fonts, line ends and the closing copy count are
    // all part of the contract. The three labels are one form with "P1,3" at its end, not three
    // forms.
    EXPECT_EQ(data, cekane) << data.toStdString();
}

TEST(PruvodkyObjednavek, ZplLabelBytesKeepTheLettersAndEscapeCommandsInHex)
{
    QString chyba;
    // The `true` picks ZPL. Values follow ^FH, which makes "_" introduce a hex code: "^x~_"
    // becomes "_5Ex_7E_5F". The underscore has to be escaped as well, or the printer would read it
    // as the start of another code. Quotes need nothing here and the accents stay.
    const QByteArray data = DataPruvodek(QStringLiteral("123"), QStringLiteral("PO-7"), {kRadek}, true, chyba);
    const QByteArray cekane = cp("^XA\r\n^CI31\r\n"
                                 "^FO64,40^A0N,40^FDEXPEDIČNÍ PRUVODKA^FS\r\n"
                                 "^FO600,40^A0N,40^FH^FD123^FS\r\n"
                                 "^FO64,120^A0N,30^FDČíslo položky:^FS\r\n"
                                 "^FO240,120^A0N,35^FH^FDAB\"1^FS\r\n"
                                 "^FO64,180^A0N,30^FDPoložka:^FS\r\n"
                                 "^FO240,180^A0N,35^FH^FDŠňůra \"ž\"_5Ex_7E_5F^FS\r\n"
                                 "^FO64,240^A0N,30^FDPožadavek:^FS\r\n"
                                 "^FO240,240^A0N,40^FH^FD12,50^FS\r\n"
                                 "^FO480,240^A0N,30^FDPočet ks:^FS\r\n"
                                 "^FO64,300^A0N,30^FDZnak:^FS\r\n"
                                 "^FO240,300^A0N,35^FH^FDZ^FS\r\n"
                                 "^FO64,360^A0N,30^FDObjednávka:^FS\r\n"
                                 "^FO240,360^A0N,40^FH^FDPO-7^FS\r\n"
                                 "^PQ3\r\n^XZ\r\n");
    EXPECT_EQ(data, cekane) << data.toStdString();
}

TEST(PruvodkyObjednavek, TooManyLabelsPrintNothingAndLinesOfNoLabelAreLeftOut)
{
    struct Pripad {
        QList<int> pocty;
        // Number of label forms expected in the data, not of printed copies.
        int etiket;   // -1: refused
    };
    // The limit is on the sum over the lines: 60 + 41 = 101 is refused although neither line is
    // large, while 60 + 40 = 100 passes as two forms. Zero and negative counts are skipped, so {0,
    // -2, 1} gives one form. {0} gives none, and that is not an error.
    for (const Pripad& p : {Pripad{{1000}, -1}, Pripad{{60, 41}, -1}, Pripad{{60, 40}, 2}, Pripad{{0, -2, 1}, 1},
                            Pripad{{0}, 0}}) {
        QList<RadekPruvodky> radky;
        for (int n : p.pocty) radky.append({QStringLiteral("X"), QStringLiteral("Y"), {}, kc("1"), n});
        QString chyba;
        const QByteArray data = DataPruvodek(QStringLiteral("5"), {}, radky, true, chyba);
        // A refusal is seen in two places, no data and a message; nothing is printed in part.
        if (p.etiket < 0) {
            EXPECT_TRUE(data.isEmpty());
            EXPECT_FALSE(chyba.isEmpty());
        } else {
            EXPECT_TRUE(chyba.isEmpty());
            // Copies are asked for inside a form, so a line of 60 labels adds one ^XA to this
            // count.
            EXPECT_EQ(int(data.count("^XA")), p.etiket);
        }
    }
}

TEST(PruvodkyObjednavek, ThePostalCodeOfALabel)
{
    // Five digits are split after the third, with outer spaces dropped first: " 59101" gives "591
    // 01". A code that is already split, too short or foreign comes back as it was.
    for (const auto& [psc, stitek] : std::vector<std::pair<const char*, const char*>>{
             {"12345", "123 45"}, {"123 45", "123 45"}, {" 59101", "591 01"}, {"1234", "1234"}, {"", ""}, {"SW1A 1AA", "SW1A 1AA"}})
        EXPECT_EQ(PscStitku(QString::fromUtf8(psc)), QString::fromUtf8(stitek)) << psc;
}

// Two orders of one customer for the tests below: 21 with a delivery address and eleven lines, 22
// with neither. Tests that need item cards, stock or deliveries add them on their own.
class StitkyTest : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the inserts below need the firm it sets up.
        FirmaTest::SetUp();
        // The customer's card. The orders carry the same name, and the labels take the customer's
        // number 31 and the second telephone from here.
        proved("insert into H031 (CISLO, NAZEV, NAZEV1, TELEFON1) values (31, 'Gama', 'Gama', '777000111')");
        // Both addresses are filled with different texts, so a label that took the wrong one shows
        // it at once.
        proved("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, DODNAZEV1, DODULICE, DODMISTO,"
               " DODPSC, TELEFON, TERMIN) values (21, 1, '2024-03-01', 'Gama', 'Gama s.r.o.', 'Hlavní 1', 'Brno', '60200',"
               " 'Sklad Gama', 'Polní 9', 'Tišnov', '12345', '600100200', '2024-04-07 00:00')");
        proved("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, PSC) values"
               " (22, 1, '2024-03-02', 'Gama', 'Gama s.r.o.', 'Hlavní 1', 'Brno', '60200')");
        // Line r asks for r pieces of item "P" and r, so a wrong line or quantity can be told from
        // the value alone. Eleven lines are two more than an address label has room for.
        for (int r = 1; r <= 11; ++r)
            proved(QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD)"
                                  " values (21, %1, 1, 'P%1', 'P%1', 'ks', %1, 0)")
                       .arg(r));
    }
};

TEST_F(StitkyTest, AnAddressLabelCarriesTheDeliveryAddressAndTheFirstNineItems)
{
    MemTable t(QStringLiteral("T"));
    // The table comes in without columns; the call gives it both its fields and its rows, one row
    // per order.
    VCteniFirmy([&](db::Transaction& tr) { NaplnAdresniStitky(tr, {21, 22}, t); });
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    EXPECT_EQ(t.FieldByName("CisAdr").AsInteger(), 31);
    // The term 2024-04-07 is shortened to day and month, "07/04". The address is the delivery one,
    // its postal code split as for any label. "Telefon" is the order's own number and "Telefon1"
    // the one of the customer's card.
    for (const auto& [pole, hodnota] : std::vector<std::pair<const char*, const char*>>{
             {"CisObj", "21"}, {"Termin", "07/04"}, {"Nazev1", "Sklad Gama"}, {"Ulice", "Polní 9"}, {"Misto", "Tišnov"},
             {"PSC", "123 45"}, {"Telefon", "600100200"}, {"Telefon1", "777000111"}, {"P1Cis", "P1"}, {"P1Poc", "1"},
             {"P9Cis", "P9"}, {"P9Poc", "9"}})
        EXPECT_EQ(t.FieldByName(pole).AsString().trimmed(), QString::fromUtf8(hodnota)) << pole;
    EXPECT_FALSE(t.hasField("P10Cis"));
    // an order without lines: its number only
    t.Next();
    // Order 22 does have a name and an address in its row; they stay off the label because the
    // order has no lines.
    EXPECT_EQ(t.FieldByName("CisObj").AsString(), "22");
    EXPECT_TRUE(t.FieldByName("Nazev1").AsString().trimmed().isEmpty());
}

TEST_F(StitkyTest, TheLabelsMarkIsWrittenOnlyWhenAskedTheHistoryAlways)
{
    // Runs the label operation for both orders in a transaction of its own, which ends before the
    // counts are read. The 4 is the value the history rows are then expected to carry in CU.
    auto proved = [&](bool priznak) {
        db::Transaction tr(dm.pFIBDBData);
        return TProvadecUkonu(tr).Proved(UkonStitku({21, 22}, priznak, 4), QStringLiteral("S041"));
    };
    EXPECT_TRUE(proved(false).hotovo());
    EXPECT_EQ(cislo("select count(*) from S041 where TISKEXP = 'A' or DATPOTVRZ is not null"), 0);
    EXPECT_EQ(cislo(QString::fromUtf8("select count(*) from S072 where TEXT = 'Tisk adresních štítků' and CU = 4")), 2);
    EXPECT_TRUE(proved(true).hotovo());
    EXPECT_EQ(cislo("select count(*) from S041 where TISKEXP = 'A' and DATPOTVRZ is not null"), 2);
    // The history is appended to, not replaced: two rows from the run without the mark and two
    // from this one.
    EXPECT_EQ(cislo(QString::fromUtf8("select count(*) from S072 where TEXT = 'Tisk adresních štítků'")), 4);
}

TEST_F(StitkyTest, ShortageLinesAndTheAddressesOfTheirGroupsAnEmptyPrefixNamesNobody)
{
    // The group is written in small letters with a space at its end, but P1 is covered by the
    // stock and so brings no group to the list.
    proved("insert into S010 (CISLO, NAZEV, MJ, STAT3) values ('P1', 'P1', 'ks', 'ele ')");
    proved("insert into S010 (CISLO, NAZEV, MJ, STAT3) values ('P2', 'P2', 'ks', 'STR')");
    proved("insert into S010 (CISLO, NAZEV, MJ, STAT3) values ('P3', 'P3', 'ks', 'ELE')");
    // P1 asks 1 of stock 1: covered; P2 asks 2 of 1, P3 asks 3 without a card
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'P1', 'P1', 'ks', 1)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'P2', 'P2', 'ks', 1)");
    // Group ELE leads to the users whose name begins with "nov". Both novak and novotny do,
    // svoboda does not and must stay out of the addresses.
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'ELE', 'nov')");
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'STR', '')");
    proved("insert into H011 (CU, UZIVATEL, EMAIL) values (11, 'novak', 'novak@firma.cz')");
    proved("insert into H011 (CU, UZIVATEL, EMAIL) values (12, 'novotny', 'novotny@firma.cz')");
    proved("insert into H011 (CU, UZIVATEL, EMAIL) values (13, 'svoboda', 'svoboda@firma.cz')");
    // The caller prepares the columns and opens the table; the loader then adds a row per
    // shortage.
    MemTable d(QStringLiteral("DatP1"));
    d.addField(QStringLiteral("EVIDCIS"), MemFieldType::LargeInt);
    d.addField(QStringLiteral("CISLO"), MemFieldType::String, 30);
    d.addField(QStringLiteral("MNOZPOZ"), MemFieldType::Currency);
    d.Open();
    QStringList skupiny;
    QString adresy;
    VCteniFirmy([&](db::Transaction& tr) {
        // Order 21 is passed twice on purpose: its lines must not be doubled. The groups collected
        // here feed the address search, so the two calls cannot change places.
        NactiNedostatky(tr, {21, 21}, d, skupiny);
        adresy = AdresyNedostatku(tr, skupiny);
    });
    QStringList radky;
    for (d.First(); !d.Eof(); d.Next()) radky << d.FieldByName("CISLO").AsString().trimmed();
    // Ten rows are the eleven lines less the covered P1. P4 to P11 have no item card here, so they
    // count as shortages but add no group; the groups stand in the order their shortages were met.
    EXPECT_EQ(radky.mid(0, 2), (QStringList{"P2", "P3"}));
    EXPECT_EQ(radky.size(), 10) << "P2 to P11, each once";
    EXPECT_EQ(skupiny, (QStringList{"STR", "ELE"}));
    EXPECT_EQ(adresy, "novak@firma.cz; novotny@firma.cz");
}

TEST_F(StitkyTest, ADispatchLineGoesWithItsOpenQuantityAFullyDeliveredOneWithNoLabel)
{
    proved("update S042 set MNOZDOD = MNOZOBJ where EVIDCIS = 21 and RADEK = 1");
    proved("update S042 set MNOZDOD = 1 where EVIDCIS = 21 and RADEK = 3");
    const QList<RadekPruvodky> r = VCteniFirmy([&](db::Transaction& tr) { return RadkyPruvodky(tr, 21); });
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0].mnoz, kc("0"));
    EXPECT_EQ(r[0].pocet, 0);
    EXPECT_EQ(r[2].mnoz, kc("2"));
    EXPECT_EQ(r[2].pocet, 1);
}

} // namespace stitky_test
