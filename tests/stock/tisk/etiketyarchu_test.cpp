// Labels on sheets over a firm's real items and cards: the print rows with
// the sheet's first free label and each row's count, the label rows of
// marked items and cards, the numbers of the users' own templates and their
// writing into the system database; and the command stream of the second
// label layout.
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "stock/tisk/etiketyarchu.h"
#include "stock/tisk/stitky.h"
#include "support/prostredi.h"

namespace {

// Each test starts with two items that differ on purpose: KLA has a barcode, a PCENAD price and
// TYPD 2, HREB has neither barcode nor PCENAD and has TYPD 1. The helpers fill the label table e1,
// set its counts, and read tables and the template menu back as string lists.
struct EtiketyArchu : firmatest::FirmaTest {
    void SetUp() override
    {
        // Set before the base SetUp so that the flag already holds while that runs; the template
        // tests work in the system database.
        sSystemem = true;
        FirmaTest::SetUp();
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, TYPD, PCENA, PCENAD, CARKOD, OZNACENI) values"
               " ('KLA', 'Kladivo', 'Ocel', 'ks', '1', '2', 150, 181.5, '8590000000015', 'K-1')");
        // Without a barcode the label carries the item number in CARKODX, and without PCENAD the
        // price comes out as 0; later tests rely on both.
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, TYPD, PCENA) values ('HREB', 'Hřebíky', 'kg', '1', '1', 20)");
    }
    // The walk moves the table's own cursor and leaves it at the end, so a test has to call
    // First() before it reads fields again.
    static QStringList radky(MemTable& t, const char* pole = "CISLO")
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) r << t.FieldByName(QLatin1String(pole)).AsString();
        return r;
    }
    static QStringList nadpisy()
    {
        QStringList r;
        for (const stock::NadpisEtiket& n : stock::NadpisyEtiket) r << QString::fromUtf8(n.vychozi);
        return r;
    }
    // The three rates passed in are picked by the item's TYPD: 1 gives 15 and 2 gives 21. The
    // transaction can be rolled back because the rows are already in the memory table.
    void etikety(MemTable& e1, const QStringList& cisla)
    {
        stock::DefinujEtikety(e1);
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        stock::NaplnEtiketyPolozek(tr, cisla, {15, 21, 12}, e1);
        tr.rollback();
    }
    // Sets the count of the first row with this number; a null QVariant clears the field, which is
    // not the same as 0. The method returns void because ASSERT and FAIL leave it by a plain
    // return.
    static void pocet(MemTable& e1, const QString& cislo, const QVariant& n)
    {
        for (e1.First(); !e1.Eof(); e1.Next())
            if (e1.FieldByName(QStringLiteral("CISLO")).AsString() == cislo) {
                e1.Edit();
                if (n.isNull()) e1.FieldByName(QStringLiteral("POCET")).Clear();
                else e1.FieldByName(QStringLiteral("POCET")).setAsInteger(n.toInt());
                ASSERT_TRUE(e1.Post());
                return;
            }
        FAIL() << "no row " << cislo.toStdString();
    }
    // Reads the menu entries as "PORADI|NAZEV|POPIS|POPISSESTAVY". The last part comes by a left
    // join, so an entry without a row in HS07 is still listed, with nothing after the last bar.
    QStringList sablony()
    {
        QStringList r;
        db::Transaction t(dm.pFIBDBSys);
        db::Query q(t, QStringLiteral("select H.PORADI, H.NAZEV, H.POPIS, S.POPISSESTAVY from HCF6 H"
                                      " left join HS07 S on S.NAZEVSESTAVY = H.NAZEV"
                                      " where H.TABULKA = 'PETI' order by H.PORADI"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            r << q.field(0).AsString() + QLatin1Char('|') + q.field(1).AsString() + QLatin1Char('|') + q.field(2).AsString()
                     + QLatin1Char('|') + q.field(3).AsString();
        return r;
    }
    // Runs the creation of a template as an operation on the system database. The quoted text
    // stands for the model read from its file, and cislo brings back the number given, or 0 after
    // a refusal.
    TVysledekUkonu vytvor(const QString& nazev, int& cislo)
    {
        db::Transaction tr(dm.pFIBDBSys);
        TProvadecUkonu p(tr);
        return p.Proved(stock::UkonNoveSablonyEtiket(nazev, QStringLiteral("I,0,\"vzor ze souboru\""), cislo), QStringLiteral("PETI"));
    }
};

TEST_F(EtiketyArchu, TheStartPositionLeavesEmptyLabelsAndEachRowPrintsItsCount)
{
    MemTable e1(QStringLiteral("DATE1")), e2(QStringLiteral("DATE2"));
    ASSERT_NO_FATAL_FAILURE(etikety(e1, {"KLA", "HREB", "NIC"}));
    EXPECT_EQ(radky(e1), (QStringList{"KLA", "HREB"})) << "the unknown number is left out";
    // radky() above left the cursor at the end.
    e1.First();
    EXPECT_EQ(e1.FieldByName("SAZBADPH").AsCurrency().toString(0), QStringLiteral("21"));
    EXPECT_EQ(e1.FieldByName("OZNACENI").AsString(), QStringLiteral("K-1"));
    struct Pripad {
        int pozice;
        QVariant kla, hreb;
        QStringList tisk;
    };
    // Position p puts p - 1 empty labels in front: 3 with counts 1 and 1 gives two empty ones, KLA
    // and HREB. A cleared count prints one label, while 0 prints none, so the third case gives one
    // empty, one KLA and three HREB.
    const Pripad pripady[] = {
        {3, 1, 1, {"", "", "KLA", "HREB"}},
        {1, 2, 0, {"KLA", "KLA"}},
        {2, QVariant(), 3, {"", "KLA", "HREB", "HREB", "HREB"}},
        {1, 0, 0, {}},
    };
    // The same e2 serves every case and was not defined beforehand: SestavTiskEtiket sets up its
    // fields and drops the rows of the previous run. An empty returned string means success.
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.pozice);
        pocet(e1, "KLA", c.kla);
        pocet(e1, "HREB", c.hreb);
        EXPECT_EQ(stock::SestavTiskEtiket(e1, c.pozice, nadpisy(), e2), QString());
        EXPECT_EQ(radky(e2), c.tisk);
    }
    // the headings ride on every label, cut to 20 characters; the empty labels carry nothing
    QStringList n = nadpisy();
    // Index 1 is the heading that lands in NADPIS_NAZEV. Its first 20 characters end after
    // "regál", in the middle of a word.
    n[1] = QStringLiteral("Název zboží na regálové etiketě");
    pocet(e1, "KLA", 1);
    ASSERT_EQ(stock::SestavTiskEtiket(e1, 2, n, e2), QString());
    // Start position 2 makes the first row the empty label, so KLA is the second one.
    e2.First();
    EXPECT_EQ(e2.FieldByName("NADPIS_NAZEV").AsString(), QString());
    e2.Next();
    EXPECT_EQ(e2.FieldByName("NADPIS_NAZEV").AsString(), QStringLiteral("Název zboží na regál"));
    EXPECT_EQ(e2.FieldByName("NADPIS_CARKOD").AsString(), QStringLiteral("Čárový kód"));
    EXPECT_EQ(e2.FieldByName("PCENAD").AsCurrency().toString(2), QStringLiteral("181.50"));
}

TEST_F(EtiketyArchu, AnAbsurdCountOrStartPositionPrintsNothing)
{
    MemTable e1(QStringLiteral("DATE1")), e2(QStringLiteral("DATE2"));
    ASSERT_NO_FATAL_FAILURE(etikety(e1, {"KLA", "HREB"}));
    // The row at fault is the second, and KLA before it is in order. Still e2 has to stay empty:
    // one bad count refuses the whole print, not just its own row.
    for (int n : {1000000, -1}) {
        pocet(e1, "HREB", n);
        EXPECT_EQ(stock::SestavTiskEtiket(e1, 1, nadpisy(), e2),
                  QStringLiteral("Chybně zadaný počet etiket položky HREB ! Zadejte celé číslo od 0 do 9999."));
        EXPECT_EQ(e2.RecordCount(), 0);
    }
    struct Pozice {
        const char* text;
        int pozice;
    };
    // Empty text means position 1 and blanks around a number are ignored. 99 is the last position
    // accepted; 0 and 100 lie just outside, and they give -1 like text, fractions and negative
    // numbers.
    for (const Pozice& p : {Pozice{"", 1}, {" 3 ", 3}, {"99", 99}, {"0", -1}, {"100", -1}, {"tři", -1}, {"2.5", -1}, {"-4", -1}})
        EXPECT_EQ(stock::PocatecniPozice(QString::fromUtf8(p.text)), p.pozice) << p.text;
}

TEST_F(EtiketyArchu, TheLabelsOfCardsCountByTheBalanceWhenAsked)
{
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA, PCENAD) values (1, 'KLA', 'Kladivo', 'ks', 3, 150, 181.5)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (2, 'HREB', 'Hřebíky', 'kg', 2.5, 20)");
    // A card with nothing in stock, to tell a count of 0 by the balance from the one label it gets
    // otherwise.
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (3, 'HREB', 'Hřebíky', 'kg', 0)");
    MemTable e1(QStringLiteral("DATE1"));
    // Defining the table anew in each call clears the rows of the call before, so the two results
    // do not add up.
    const auto karty = [&](bool podleZustatku) {
        stock::DefinujEtikety(e1);
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        // A key is the stock number, "++" and the item number. There is no card "9++KLA", and
        // "bez" has no separator; both are passed over without an error.
        stock::NaplnEtiketyKaret(tr, {"1++KLA", "2++HREB", "3++HREB", "9++KLA", "bez"}, podleZustatku, {15, 21, 12}, e1);
        QStringList r;
        for (e1.First(); !e1.Eof(); e1.Next())
            r << e1.FieldByName("CISLO").AsString() + QLatin1Char('=') + e1.FieldByName("POCET").AsString() + QLatin1Char('/')
                     + e1.FieldByName("CARKODX").AsString();
        return r;
    };
    // The balance is cut to whole pieces, so 2.5 gives 2, and a card with 0 keeps its row. The
    // cards were inserted without a barcode, so the one shown is the item's.
    EXPECT_EQ(karty(true), (QStringList{"KLA=3/8590000000015", "HREB=2/HREB", "HREB=0/HREB"}));
    EXPECT_EQ(karty(false), (QStringList{"KLA=1/8590000000015", "HREB=1/HREB", "HREB=1/HREB"}));
}

// A supplier order's lines: a label a piece ordered in "ks", one for any
// other unit; the item's prices and barcode, its number without one; an
// absurd count is kept for the print to refuse with the item's name.
TEST_F(EtiketyArchu, TheLinesOfASupplierOrderGiveALabelAPiece)
{
    proved("insert into S043 (EVIDCIS) values (7)");
    proved("insert into S043 (EVIDCIS) values (8)");
    proved("insert into S044 (ID, EVIDCIS, RADEK, CISLO, NAZEV, MJ, MNOZOBJ) values (1, 7, 2, 'HREB', 'Hřebíky', 'kg', 2.5)");
    // The unit is written in capitals to show that "KS" counts pieces just as "ks" does.
    proved("insert into S044 (ID, EVIDCIS, RADEK, CISLO, NAZEV, MJ, MNOZOBJ) values (2, 7, 1, 'KLA', 'Kladivo', 'KS', 3)");
    // The second line with the same item keeps a row of its own and is not added to the first. Its
    // 2.9 pieces are cut to 2 labels, not rounded to 3.
    proved("insert into S044 (ID, EVIDCIS, RADEK, CISLO, NAZEV, MJ, MNOZOBJ) values (3, 7, 3, 'KLA', 'Kladivo', 'ks', 2.9)");
    proved("insert into S044 (ID, EVIDCIS, RADEK, CISLO, NAZEV, MJ, MNOZOBJ) values (4, 8, 1, 'KLA', 'Kladivo', 'ks', 1000000)");
    MemTable e1(QStringLiteral("DATE1"));
    const auto objednavka = [&](qint64 evidCis) {
        stock::DefinujEtikety(e1);
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        stock::NaplnEtiketyObjednavky(tr, evidCis, {15, 21, 12}, e1);
        tr.rollback();
        QStringList r;
        for (e1.First(); !e1.Eof(); e1.Next())
            r << e1.FieldByName("CISLO").AsString() + QLatin1Char('=') + e1.FieldByName("POCET").AsString() + QLatin1Char('/')
                     + e1.FieldByName("CARKODX").AsString() + QLatin1Char('/') + e1.FieldByName("PCENAD").AsString() + QLatin1Char('/')
                     + e1.FieldByName("SAZBADPH").AsString();
        return r;
    };
    // HREB is ordered in "kg", so its 2.5 gives one label, with the item number for a barcode,
    // price 0 and rate 15. KLA takes 181.5 and 21 from the item, as the order lines hold no price.
    EXPECT_EQ(objednavka(7), (QStringList{"KLA=3/8590000000015/181.5/21", "HREB=1/HREB/0/15", "KLA=2/8590000000015/181.5/21"}));
    EXPECT_TRUE(objednavka(99).isEmpty());
    // The count of 1000000 passes the filling untouched; only SestavTiskEtiket refuses it, being
    // above 9999.
    ASSERT_EQ(objednavka(8).size(), 1);
    MemTable e2(QStringLiteral("DATE2"));
    stock::DefinujTiskEtiket(e2);
    EXPECT_FALSE(stock::SestavTiskEtiket(e1, 1, nadpisy(), e2).isEmpty());
    EXPECT_EQ(e2.RecordCount(), 0);
}

TEST_F(EtiketyArchu, TheUsersTemplatesAreNumberedFrom51AndEndAt99)
{
    // The number is one above the highest in use, but at least 51, so the supplied low numbers do
    // not matter. Case is ignored. Names without a two-digit number, such as TPOLSTXY and TPOLST7,
    // are passed over. Gaps are not filled: with TPOLST99 in use the answer is 0, meaning none
    // left, although 51 to 98 are free.
    EXPECT_EQ(stock::CisloNoveSablonyEtiket({"TPOLST01", "TPOLST02"}), 51);
    EXPECT_EQ(stock::CisloNoveSablonyEtiket({"TPOLST01", "TPOLST02", "tpolst51"}), 52);
    EXPECT_EQ(stock::CisloNoveSablonyEtiket({"TPOLST50"}), 51);
    EXPECT_EQ(stock::CisloNoveSablonyEtiket({"TPOLST01", "TPOLSTXY", "TPOLST7"}), 51);
    EXPECT_EQ(stock::CisloNoveSablonyEtiket({"TPOLST98"}), 99);
    EXPECT_EQ(stock::CisloNoveSablonyEtiket({"TPOLST99"}), 0);

    // the fresh menu holds 01 and 02: the first own one is 51 with the model's text from its file
    ASSERT_EQ(sablony(), (QStringList{"1|TPOLST01|Etikety položek|", "2|TPOLST02|Etikety položek s nadpisy|"}));
    int cislo = 0;
    ASSERT_TRUE(vytvor(QStringLiteral("Regálové"), cislo).hotovo());
    EXPECT_EQ(cislo, 51);
    // HS07 has no TPOLST01 row at this point, so the text handed in by vytvor() is the one stored.
    EXPECT_EQ(testsupport::hodnota(dm.pFIBDBSys, QStringLiteral("select PREDLOHA from HS07 where NAZEVSESTAVY = 'TPOLST51'")),
              QStringLiteral("I,0,\"vzor ze souboru\""));
    // once the catalogue holds the model (edited by the user), that text is copied: 52
    proved(dm.pFIBDBSys, QStringLiteral("insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TPOLST01', '', 'I,0,\"Moje etikety\"')"));
    ASSERT_TRUE(vytvor(QStringLiteral("Cenovky"), cislo).hotovo());
    EXPECT_EQ(cislo, 52);
    // mid(2) skips the two supplied entries. The name entered by the user is stored both in the
    // menu and in the catalogue, so it appears twice.
    EXPECT_EQ(sablony().mid(2), (QStringList{"51|TPOLST51|Regálové|Regálové", "52|TPOLST52|Cenovky|Cenovky"}));
    db::Transaction t(dm.pFIBDBSys);
    db::Query q(t, QStringLiteral("select PREDLOHA, TISKARNA, POCET from HS07 where NAZEVSESTAVY = 'TPOLST52'"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.field(0).AsString(), QStringLiteral("I,0,\"Moje etikety\""));
    EXPECT_EQ(q.field(1).AsInteger(), 1);
    EXPECT_EQ(q.field(2).AsInteger(), 1);
    q.Close();
    t.rollback();

    // at 99 no number is left; an empty or overlong name is refused; nothing is written then
    proved(dm.pFIBDBSys, QStringLiteral("insert into HS07 (NAZEVSESTAVY, VARIANTA) values ('TPOLST99', '')"));
    // TPOLST99 was added to HS07 only, so it is not in this list, yet it uses up the last number:
    // the names in the catalogue count as well as those in the menu.
    const QStringList pred = sablony();
    struct Odmitnuti {
        QString nazev, zprava;
    };
    const Odmitnuti pripady[] = {
        {QStringLiteral("Další"), QStringLiteral("Šablonu nelze vytvořit, čísla šablon TPOLST51 až TPOLST99 jsou už všechna použita !")},
        {QStringLiteral("   "), QStringLiteral("Zadejte název nové šablony !")},
        {QString(300, QLatin1Char('x')), QStringLiteral("Název šablony může mít nejvýše 60 znaků !")},
    };
    // No number is free during all three cases, yet the blank and the overlong name get messages
    // of their own, so the name is checked before the number. The first pass also shows that cislo
    // is reset, as it still holds 52.
    for (const Odmitnuti& c : pripady) {
        const TVysledekUkonu v = vytvor(c.nazev, cislo);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, c.zprava);
        EXPECT_EQ(cislo, 0);
    }
    EXPECT_EQ(sablony(), pred);
}

TEST(Stitky, TheBarcodeStreamIsTheLabelPrintersCommands)
{
    QString chyba, poznamka;
    // The number of labels goes into the Q command padded to four digits: 2 gives Q0002, and 12
    // further down gives Q0012.
    EXPECT_EQ(stock::ProudStitku("KLA", "8590000000015", {}, stock::ObsahStitku::CarovyKod, 2, chyba, poznamka),
              QByteArray("\x02K171\r\x02L\rD11\r1F52040000500208590000000015\rQ0002\rE\r\x02Q\r"));
    EXPECT_TRUE(chyba.isEmpty());
    // A code of zeros only is treated like a missing one. The stream is then empty, so there is
    // nothing to send, and the reason is in chyba.
    for (const char* kod : {"0000000000000", "", "   "}) {
        EXPECT_TRUE(stock::ProudStitku("KLA", kod, {}, stock::ObsahStitku::CarovyKod, 1, chyba, poznamka).isEmpty()) << kod;
        EXPECT_EQ(chyba, QStringLiteral("Položka KLA nemá platný čárový kód !"));
    }
    // the description's lines from the top, without their marks; rows below the label's edge left out and said
    const QByteArray p = stock::ProudStitku("KLA", {}, QStringLiteral("Ocel kovaná\r\nŽelezná násada"), stock::ObsahStitku::TechnickyPopis,
                                            12, chyba, poznamka);
    // The marks are dropped from the letters, and the position of each row is 20 lower than that
    // of the row above: 120 for the first, 100 for the second.
    EXPECT_EQ(p, QByteArray("\x02K171\r\x02L\rD11\r1:1100201200020Ocel kovana\r1:1100201000020Zelezna nasada\rQ0012\rE\r\x02Q\r"));
    EXPECT_TRUE(poznamka.isEmpty());
    const QByteArray dlouhy = stock::ProudStitku("KLA", {}, QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"),
                                                 stock::ObsahStitku::TechnickyPopis, 1, chyba, poznamka);
    // Seven rows use up the label: 120 less six steps of 20 is 0. An eighth would stand at -20,
    // which is why a minus sign anywhere in the stream is checked for as well.
    EXPECT_TRUE(dlouhy.contains("1:1100200000020" "7\r"));
    EXPECT_FALSE(dlouhy.contains("0020" "8\r"));
    EXPECT_FALSE(dlouhy.contains("-"));
    EXPECT_EQ(poznamka, QStringLiteral("Technický popis položky KLA má 9 řádků, na etiketu se vejde prvních 7."));
    // Unlike the counts on sheets, 0 is refused here, and so is empty text. The upper limit of
    // 9999 is also the largest number the four digits of the Q command can hold.
    for (const char* t : {"0", "tři", "1000000", "10000", "-2", ""}) EXPECT_EQ(stock::PocetStitku(QString::fromUtf8(t)), -1) << t;
    EXPECT_EQ(stock::PocetStitku(QStringLiteral(" 9999 ")), 9999);
}

} // namespace
