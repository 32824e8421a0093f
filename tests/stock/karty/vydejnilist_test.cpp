// The issue note of stock cards without its window: the head numbered by
// the workstation and the moment, a line per card with the quantity given
// (letters give 1, a cancelled question none), and after a serial-tracked
// card a line per number on stock, the lines numbered through.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/karty/vydejnilist.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace vydejnilist_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

TEST(VydejniList, ASerialTrackedCardBringsItsNumbersOnStock)
{
    testsupport::UzivatelskyProgram p;
    // The two rates reach the lines through TYPD of the item: K with '2' gets 21, H with '1' gets
    // 12.
    TH002.DPH1 = 12;
    TH002.DPH2 = 21;
    // TYP2 '2' makes K tracked by serial numbers. H is stored without it and brings just its own
    // line.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, TYP2) values ('K', 'Kolo', 'Zadní', 'ks', '30', '1', '2', '2')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD) values ('H', 'Hřebík', '', 'kg', '30', '1', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD) values (1, 'K', 'Kolo', 'Zadní', 'ks', 2, 100, 121)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD) values (2, 'H', 'Hřebík', '', 'kg', 9, 10, 11.2)"));
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ, DATZAR) values (1, 'K', 'SN-1', 1, '2026-05-01')"));
    // The 1980 date is expected as an empty text in the line of SN-2, while the 2026 date of SN-1
    // is printed.
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ, DATZAR) values (1, 'K', 'SN-2', 1, '1980-01-01')"));
    // A number with quantity 0 is not on stock and must get no line.
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'K', 'SN-0', 0)"));
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    MemTable vl1, vl2;
    // Workstation 3 on 19 December at 08:05:07 gives 03, 1912 and 0805 for DOKLAD, and with the
    // seconds 03-1912-080507 for DODLIST. The head must be prepared before cards are added.
    stock::PripravVydejniList(tr, vl1, vl2, 3, QDateTime(QDate(2026, 12, 19), QTime(8, 5, 7)));
    EXPECT_EQ(vl1.FieldByName("DOKLAD").AsString(), u("319120805"));   // "0319120805" as a number
    EXPECT_EQ(vl1.FieldByName("DODLIST").AsString(), u("03-1912-080507"));
    EXPECT_EQ(vl1.FieldByName("DP").AsString(), u("59"));
    QStringList otazky;
    // One answer is used up per question, in this order. The two cards found take "2" and "abc";
    // the third answer is still waiting when the list is replaced below.
    QList<std::optional<QString>> odpovedi{u("2"), u("abc"), std::nullopt};
    const stock::MnozstviVydeje mnozstvi = [&](const QString& t, const QString& v) {
        otazky << t + u(" / ") + v;
        return odpovedi.takeFirst();
    };
    // Three lines: the card itself, SN-1 and SN-2.
    EXPECT_EQ(stock::PridejKartuVydeje(tr, vl1, vl2, u("1++K"), mnozstvi), 3);
    EXPECT_EQ(stock::PridejKartuVydeje(tr, vl1, vl2, u("2++H"), mnozstvi), 1);
    EXPECT_EQ(stock::PridejKartuVydeje(tr, vl1, vl2, u("x++H"), mnozstvi), 0);   // warehouse 0 holds no card
    // H is kept in warehouse 2 alone, so the pair is not found and no question is asked.
    EXPECT_EQ(stock::PridejKartuVydeje(tr, vl1, vl2, u("1++H"), mnozstvi), 0);
    // Just two questions for four calls. The empty description of H still leaves its blank after
    // the name, hence the two spaces before the slash.
    EXPECT_EQ(otazky, (QStringList{u("Položka: Kolo Zadní / Zadej množství [ks]:"), u("Položka: Hřebík  / Zadej množství [kg]:")}));
    QStringList r;
    // RADEK runs from 1 to 4 across both cards. A number line carries "**" as its item, the date
    // in NAZEV and the number in POPIS, with price and rate 0, so the value of the card is not
    // counted again. "abc" shows up as quantity 1.
    for (vl2.First(); !vl2.Eof(); vl2.Next()) {
        QStringList s;
        for (const char* n : {"RADEK", "CISLO", "NAZEV", "POPIS", "MNOZ", "SAZBADPH", "PCENAPD", "TISKPARAM", "DRUHDP", "DP"})
            s << vl2.FieldByName(QLatin1String(n)).AsString();
        r << s.join(QLatin1Char('|'));
    }
    EXPECT_EQ(r, (QStringList{u("1|K|Kolo|Zadní|2|21|121|0000000000|4|59"), u("2|**|01.05.2026|SN-1|1|0|0|2100000000|4|59"),
                              u("3|**||SN-2|1|0|0|2100000000|4|59"), u("4|H|Hřebík||1|12|11.2|0000000000|4|59")}));
    // A cancelled question leaves the quantity empty.
    odpovedi = {std::nullopt};
    // The line is added even though the question was cancelled, and it is the last one.
    stock::PridejKartuVydeje(tr, vl1, vl2, u("2++H"), mnozstvi);
    vl2.Last();
    // Empty is not the same as 0, nor as the 1 that letters give.
    EXPECT_TRUE(vl2.FieldByName("MNOZ").isNull());
}

TEST(VydejniList, TheReceiptTextHasTwoRowsOf40CharactersPerLine)
{
    MemTable vl2, text;
    for (const char* n : {"CISLO", "NAZEV", "POPIS"}) vl2.addField(QLatin1String(n), MemFieldType::String, 40);
    for (const char* n : {"MNOZ", "PCENAD", "SAZBADPH"}) vl2.addField(QLatin1String(n), MemFieldType::Currency);
    vl2.Open();
    vl2.Append();
    vl2.FieldByName("CISLO").setAsString(u("KL-1"));
    vl2.FieldByName("NAZEV").setAsString(u("Klíč"));
    // Longer than the row on purpose: name, blank and description are cut after 40 characters, in
    // the middle of "přes".
    vl2.FieldByName("POPIS").setAsString(u("Stranový 13 mm s dlouhým popisem přes okraj"));
    vl2.FieldByName("MNOZ").setAsCurrency(Currency::fromInt(2));
    vl2.FieldByName("PCENAD").setAsCurrency(Currency::fromInt(121));
    vl2.FieldByName("SAZBADPH").setAsCurrency(Currency::fromInt(21));
    vl2.Post();
    // Both rounds write into the same text table. Finding two rows again in the second shows that
    // it is refilled and not added to.
    for (const bool bezCisel : {false, true}) {
        stock::TextParagonuVydejky(vl2, text, bezCisel);
        QStringList r;
        for (text.First(); !text.Eof(); text.Next()) r << text.FieldByName("TEXT").AsString();
        ASSERT_EQ(r.size(), 2);
        EXPECT_EQ(r[0], u("Klíč Stranový 13 mm s dlouhým popisem př"));
        // The item takes 12 places and the numbers 28, among them 2 x 121 = 242. Without item
        // numbers the 12 places stay blank, so the columns do not move.
        EXPECT_EQ(r[1], (bezCisel ? u("            ") : u("KL-1        ")) + u("   2,00   121,00   242,00 21"));
        EXPECT_EQ(r[1].size(), 40);
    }
}

}   // namespace vydejnilist_test
