// An item renumbered in the items book's editor (Ctrl+F9, a new number,
// "Zapsat"): its cards in three warehouses move with their opening state,
// reservation and limits, the document lines bring their turnovers onto the
// new cards, and every row kept by the item's number follows; a card the new
// number has already rolls the whole write back.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include "stock/polozky/framesf1.h"
#include "stock/polozky/dalsipolozky.h"

using testsupport::UzivatelskyProgram;

namespace {

// A receipt line of the item in the warehouse on the first day of the stock year.
QString prcPrijem(int doklad, int sklad, const QString& cislo, int mnoz)
{
    return QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC,"
                          " PORIZNAK) select %1, 1, DATUM0101, '01', 'NA', 1, 'A', 'N', %2, '%3', '1', %4, 7, %4 * 7, 0"
                          " from S001")
        .arg(doklad)
        .arg(sklad)
        .arg(cislo)
        .arg(mnoz);
}

// The item's detail, F9, Ctrl+F9 and the new number typed, "Zapsat".
void prcPrecisluj(TFormS11* k, const QString& puvodni, const QString& nove)
{
    pdt::naPolozku(k, puvodni);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS11::StrDetail);
    QLineEdit* cislo = k->FrameSF1->pole(QStringLiteral("CISLO"));
    ASSERT_TRUE(cislo);
    ASSERT_EQ(cislo->text(), puvodni);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::ControlModifier);
    ASSERT_EQ(UzivatelskyProgram::fokus(), cislo);
    cislo->selectAll();
    UzivatelskyProgram::pis(nove);
    pdt::klikni(k->btnZapsat);
}

}   // namespace

TEST(PrecislovaniPolozky, CardsLinesAndEveryRowOfTheItemMoveToTheNewNumber)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("R1")), pdt::polozka(QStringLiteral("JINA")),
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, MNOZREZ, MIN_1, MAX_1, POLOHA, SKRYTA)"
                         " values (1, 'R1', 'Karta 1', 'ks', 5, 35, 2, 1, 9, 'A-1', 'N')"),
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (2, 'R1', 'Karta 2', 'ks', 6, 42)"),
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, SKRYTA) values (3, 'R1', 'Karta 3', 'ks', 7, 49, 'A')"),
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'JINA', 'Jiná', 'ks', 1)"),
          prcPrijem(1, 1, QStringLiteral("R1"), 10), prcPrijem(2, 2, QStringLiteral("R1"), 20),
          prcPrijem(3, 3, QStringLiteral("R1"), 30), prcPrijem(4, 1, QStringLiteral("JINA"), 4),
          QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('JINA', 'R1', '1', 2)"),
          QStringLiteral("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('R1', 'JINA', '5', 1)"),
          QStringLiteral("insert into S013 (CISLO, CISDOD, TYPOZN) values ('R1', 1, 'T-R1')"),
          QStringLiteral("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'R1', 'E1', 1)"),
          QStringLiteral("insert into S015 (CK, CARKOD, CISLO, POCET) values ('K', '85900001', 'R1', 1)"),
          QStringLiteral("insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('R1', 'EN', 'NAZEV', 'Goods')"),
          QStringLiteral("insert into S053 (CISLO, STROM, UZEL) values ('R1', 1, 1)"),
          QStringLiteral("insert into S112 (CISLO, POR, CARKOD) values ('R1', 1, '85910001')"),
          QStringLiteral("insert into S123 (CISDOD, CISLO, STAV) values (1, 'R1', 3)"),
          QStringLiteral("insert into S153 (CISLO, HODNOTA_ID) values ('R1', 1)"),
          QStringLiteral("insert into S031 (ID, SKLAD, CISLO, PUVMNOZ, NOVMNOZ) values (-1, 1, 'R1', 0, 5)"),
          // an issue not valued yet: queued for its valuation
          QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC,"
                         " PORIZNAK) select 9, 1, DATUM0101, '01', 'PR', 2, 'N', 'N', 2, 'R1', '1', 1, 0, 0, 0 from S001"),
          QStringLiteral("insert into S005 (ID, SKLAD, CISLO, DOKLAD, RADEK, MNOZ, DATZPRAC) values (-5, 1, 'R1', 3, 1, 1, current_timestamp)")});
    ASSERT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S005 where CISLO = 'R1' and DATZPRAC is null")), QStringLiteral("1"));
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    prcPrecisluj(k, QStringLiteral("R1"), QStringLiteral("R2"));
    EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();

    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S010 where CISLO = 'R1'")), QStringLiteral("0"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S010 where CISLO = 'R2'")), QStringLiteral("1"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S011 where CISLO = 'R1'")), QStringLiteral("0"));
    // Three cards: the old opening state, name, limits, location, hidden flag
    // and reservation, the turnovers of the moved lines.
    EXPECT_EQ(pdt::radky(QStringLiteral("select SKLAD, NAZEV, MNOZ, KMNOZ, PRIJEM, KPRIJEM, ZUST, MNOZREZ, MIN_1, MAX_1, POLOHA, SKRYTA"
                                   " from S011 where CISLO = 'R2' order by SKLAD")),
              QStringList({pdt::u("1|Karta 1|5|35|10|70|15|2|1|9|A-1|N"),
                           pdt::u("2|Karta 2|6|42|20|140|26|0|0|0||N"),
                           pdt::u("3|Karta 3|7|49|30|210|37|0|0|0||A")}));
    // The other item keeps its card, and its alternative row names the new number.
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select ZUST from S011 where CISLO = 'JINA'")), QStringLiteral("5"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select POLOZKA from S012 where CISLO = 'JINA'")), QStringLiteral("R2"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S022 where CISLO = 'R2'")), QStringLiteral("4"));
    // The database's queues: the pending issue once, under the new number; the valued history moved.
    EXPECT_EQ(pdt::radky(QStringLiteral("select SKLAD, DOKLAD, iif(DATZPRAC is null, 'N', 'A') from S005 order by DOKLAD")),
              QStringList({QStringLiteral("1|3|A"), QStringLiteral("2|9|N")}));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S005 where CISLO = 'R1'")), QStringLiteral("0"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S081 where CISLO = 'R1'")), QStringLiteral("0"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(distinct SKLAD) from S081 where CISLO = 'R2' and ZPRAC = 0")), QStringLiteral("3"));
    // The cards' price history: the old row moves; the purchase price the
    // receipts brought onto the new cards is written as the database writes it.
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select CISLO from S031 where ID = -1")), QStringLiteral("R2"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from S031 where CISLO = 'R1'")), QStringLiteral("0"));
    for (const char* t : {"S012", "S013", "S014", "S015", "S037", "S053", "S112", "S123", "S153"}) {
        EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from %1 where CISLO = 'R1'").arg(QLatin1String(t))), QStringLiteral("0")) << t;
        EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from %1 where CISLO = 'R2'").arg(QLatin1String(t))), QStringLiteral("1")) << t;
    }
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")), QStringLiteral("R2"));
}

TEST(PrecislovaniPolozky, ACardTheNewNumberHasAlreadyRollsTheWholeWriteBack)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("D1")),
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'D1', 'Karta', 5)"),
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (2, 'D1', 'Karta', 6)"),
          // A card left under the other number without its item.
          QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (2, 'D2', 'Cizí', 1)"),
          prcPrijem(1, 1, QStringLiteral("D1"), 10),
          QStringLiteral("insert into S013 (CISLO, CISDOD, TYPOZN) values ('D1', 1, 'T-D1')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    prcPrecisluj(k, QStringLiteral("D1"), QStringLiteral("D2"));
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Chyba při zápisu změn !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(QStringLiteral("select SKLAD, CISLO, ZUST from S011 order by CISLO, SKLAD")),
              QStringList({pdt::u("1|D1|15"), pdt::u("2|D1|6"), pdt::u("2|D2|1")}));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select CISLO from S010")), QStringLiteral("D1"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select CISLO from S022")), QStringLiteral("D1"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select CISLO from S013")), QStringLiteral("D1"));
    EXPECT_EQ(pdt::hodnota(QStringLiteral("select count(*) from H005 where TABULKA = 'S010' and ZMENA = 'TFormS11.ZapisData'")),
              QStringLiteral("1"));
    if (k->bF9) pdt::klikni(k->btnZrusit);
}

TEST(PrecislovaniPolozky, AnItemWrittenUnderItsOwnNumberMovesNothing)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(QStringLiteral("S1")), QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'S1', 'Karta', 5)")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    prcPrecisluj(k, QStringLiteral("S1"), QStringLiteral("S1"));
    EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(QStringLiteral("select SKLAD, CISLO, MNOZ from S011")), QStringList({pdt::u("1|S1|5")}));
}
