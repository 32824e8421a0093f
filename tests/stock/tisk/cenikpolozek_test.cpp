// The price list of items over a firm's real items: the condition made of
// chosen columns, operators and bound values (a value never becomes part of
// the statement), the user's order of item columns and the order of the
// search tree's nodes, the pictures from the photo folder, and the foreign
// price lists (the price level 2 kept back for the price code, one technical
// description a group, the sets and the picture addresses).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "stock/tisk/cenikpolozek.h"
#include "support/prostredi.h"

namespace cenikpolozek_test {

// The literals hold Czech letters in UTF-8, so they are decoded as such rather than through a
// Latin-1 conversion, which would spoil the accents compared below.
QString u(const char* s) { return QString::fromUtf8(s); }

// The rows differ just where the tests need it. KLA and KLB share group, name and tree nodes, but
// KLA has a PCENA2 of 0 and the later INFOA, so orders by INFOA and by number disagree. A change
// to one value here shifts the expected lists of several tests.
struct CenikPolozek : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into S010 (CISLO, NAZEV, POPIS, STAT1, PCENA, PCENA2, INFO1, INFO2, INFOA, NAZEVFOTO) values"
               " ('KLA', 'Kladivo', 'Ocelové', 'A', 150, 0, 'Nářadí', 'Kladiva', '2', 'kla.png')");
        proved("insert into S010 (CISLO, NAZEV, POPIS, STAT1, PCENA, PCENA2, INFO1, INFO2, INFOA) values"
               " ('KLB', 'Kladivo', 'Gumové', 'A', 90, 80, 'Nářadí', 'Kladiva', '1')");
        proved("insert into S010 (CISLO, NAZEV, POPIS, STAT1, PCENA, PCENA2, INFO1) values"
               " ('HRE', 'Hřebíky', 'Drátové', 'B', 20, 18, 'Spojovací materiál')");
        // PIL leaves out STAT1, PCENA2 and INFO2, and its INFO1 names a node that the tree test
        // never creates. It serves as the item without a group and as the one that finds no place
        // by node name.
        proved("insert into S010 (CISLO, NAZEV, POPIS, PCENA, INFO1) values ('PIL', 'Pila', 'Ruční', 300, 'Neznámý uzel')");
    }
    // Loads the list in a transaction of its own and rolls it back. The tests read t only after
    // that, so the rows have to stay in the memory table without the transaction.
    void cenik(const stock::ZadaniCeniku& z, MemTable& t)
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        stock::NactiCenik(tr, z, t);
        tr.rollback();
    }
    // Collects one column in row order, trimmed so that padding does not matter to the comparison.
    // The walk leaves t at its end, so a caller that reads rows afterwards has to start with First
    // again.
    static QStringList radky(MemTable& t, const char* pole = "CISLO")
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) r << t.FieldByName(QLatin1String(pole)).AsString().trimmed();
        return r;
    }
    // Order 0 is expected to give the items by CISLO, and order 3 is the one that takes the user's
    // text.
    static stock::ZadaniCeniku podle(int trideni, const QString& uzivatelske = {})
    {
        stock::ZadaniCeniku z;
        z.trideni = trideni;
        z.uzivatelskeTrideni = uzivatelske;
        return z;
    }
};

TEST_F(CenikPolozek, TheConditionsTermsAreBoundAndJoinedByAnd)
{
    struct Pripad {
        QList<stock::PodminkaCeniku> podminka;
        QStringList cisla;
    };
    // Each list follows from the four rows. PCENA > 100 keeps 150 and 300 and drops 90 and 20. "1
    // 000,5" must be read as 1000.5, which all four prices satisfy, so STAT1 = A decides. "dráT"
    // has to find "Drátové" whatever the case of the letters. In the term with PCENA2 <> 0, KLA
    // passes by name and falls out by its 0.
    const Pripad pripady[] = {
        {{{u("PCENA"), u(">"), u("100")}}, {u("KLA"), u("PIL")}},
        {{{u("PCENA"), u("<="), u("1 000,5")}, {u("STAT1"), u("="), u("A")}}, {u("KLA"), u("KLB")}},
        {{{u("POPIS"), u("obsahuje"), u("dráT")}}, {u("HRE")}},
        {{{u("NAZEV"), u("začíná"), u("klad")}, {u("PCENA2"), u("<>"), u("0")}}, {u("KLB")}},
        // an empty group is an empty text, not a missing row
        {{{u("STAT1"), u("="), u("")}}, {u("PIL")}},
        // what would end the statement's text stays a value that no item has
        {{{u("NAZEV"), u("="), u("Pila') or (1=1")}}, {}},
        {{{u("NAZEV"), u("obsahuje"), u("%' or ''='")}}, {}},
    };
    for (const Pripad& p : pripady) {
        stock::ZadaniCeniku z = podle(0);
        z.podminka = p.podminka;
        // An empty text from the check means the condition is accepted. The hostile-looking values
        // must pass it too, because they are valid as values and are expected to match nothing.
        ASSERT_EQ(stock::KontrolaCeniku(z), QString()) << stock::PopisPodminky(p.podminka).toStdString();
        MemTable t(QStringLiteral("DatC1"));
        cenik(z, t);
        EXPECT_EQ(radky(t), p.cisla) << stock::PopisPodminky(p.podminka).toStdString();
    }
    EXPECT_EQ(cislo("select count(*) from S010"), 4) << "nothing else ran";
}

TEST_F(CenikPolozek, AConditionOrAnOrderOutsideTheItemsColumnsIsRefused)
{
    struct Pripad {
        stock::PodminkaCeniku podminka;
        QString trideni;
        QString zprava;
    };
    // The refusals differ by cause: an unknown column, an unknown operator, a value that is no
    // number ("1e400" is beyond the range of a double), a text operator on a number, and two
    // length limits. STAT1 fails at 4 characters by its own limit of 3, while 300 characters meet
    // the general limit of 100. The order " , " holds separators and no name, so it counts as not
    // entered.
    const Pripad pripady[] = {
        {{u("RDB$RELATIONS"), u("="), u("1")}, {}, u("Podmínka: neznámý údaj \"RDB$RELATIONS\" !")},
        {{u("PCENA) or (1"), u("="), u("1")}, {}, u("Podmínka: neznámý údaj \"PCENA) or (1\" !")},
        {{u("POZNAMKA2"), u("="), u("x")}, {}, u("Podmínka: neznámý údaj \"POZNAMKA2\" !")},
        {{u("PCENA"), u("; delete"), u("1")}, {}, u("Podmínka: neznámé porovnání \"; delete\" !")},
        {{u("PCENA"), u(">"), u("sto")}, {}, u("Podmínka: hodnota \"sto\" údaje PCENA není číslo !")},
        {{u("PCENA"), u(">"), u("1e400")}, {}, u("Podmínka: hodnota \"1e400\" údaje PCENA není číslo !")},
        {{u("PCENA"), u("obsahuje"), u("1")}, {}, u("Podmínka: údaj PCENA je číslo, porovnejte jej znaménkem !")},
        {{u("STAT1"), u("="), QString(4, QLatin1Char('A'))}, {}, u("Podmínka: hodnota údaje STAT1 je příliš dlouhá (nejvýše 3 znaky) !")},
        {{u("NAZEV"), u("="), QString(300, QLatin1Char('x'))}, {}, u("Podmínka: hodnota má nejvýše 100 znaků !")},
        {{}, u("NAZEV; delete from S010"), u("Uživatelské třídění: neznámý údaj \"NAZEV; delete from S010\" !")},
        {{}, u("NAZEV DESC DESC"), u("Uživatelské třídění: neznámý údaj \"NAZEV DESC DESC\" !")},
        {{}, u("(select 1)"), u("Uživatelské třídění: neznámý údaj \"(select 1)\" !")},
        {{}, u(" , "), u("Není zadáno uživatelské třídění !")},
    };
    for (const Pripad& p : pripady) {
        // A case with an order text needs order 3, or the text would not be the order in use. The
        // condition cases run with order 1, so that no complaint about a missing user's order can
        // hide theirs.
        stock::ZadaniCeniku z = podle(p.trideni.isEmpty() ? 1 : 3, p.trideni);
        // An empty column name marks a case that tests the order alone, and then no term is added.
        if (!p.podminka.pole.isEmpty()) z.podminka = {p.podminka};
        EXPECT_EQ(stock::KontrolaCeniku(z), p.zprava);
    }
}

TEST_F(CenikPolozek, TheStoredConditionKeepsItsTermsAndDropsATextCondition)
{
    // The second value carries a tab, the same character that parts column, operator and value in
    // the stored text.
    const QList<stock::PodminkaCeniku> p{{u("PCENA2"), u("<>"), u("0")}, {u("STAT1"), u("="), u("A\tB")}};
    const QString text = stock::PodminkaNaText(p);
    const QList<stock::PodminkaCeniku> zpet = stock::PodminkaZTextu(text);
    ASSERT_EQ(zpet.size(), 2);
    EXPECT_EQ(zpet[0], p[0]);
    EXPECT_EQ(zpet[1].hodnota, u("A B")) << "a tab inside a value cannot split its term";
    // a condition kept as a statement's text by an older version is never run
    EXPECT_TRUE(stock::PodminkaZTextu(u("(PCena2 <> 0) and (Stat1 = 'A')")).isEmpty());
    // This term is well formed, with its tabs in place, and is dropped for its column alone.
    // Reading back a stored text therefore checks the names again.
    EXPECT_TRUE(stock::PodminkaZTextu(u("RDB$X\t=\t1")).isEmpty());
    // The description puts text values in quotes and leaves numbers bare. It shows the tab
    // unchanged, since only storing turns it into a space.
    EXPECT_EQ(stock::PopisPodminky(p), u("PCENA2 <> 0 a STAT1 = 'A\tB'"));
    // The index counts from 0 and the key from 1 with two digits, so 0 gives 01 and 11 gives 12.
    EXPECT_EQ(stock::KlicTrideniCeniku(0), u("POLCTRID01"));
    EXPECT_EQ(stock::KlicPodminkyCeniku(11), u("POLCPODM12"));
    // the foreign price lists: the first CCZ read for the country, and back
    const QString ulozena = u("KODC\t=\tCCZ\nSTAT3\t=\tCCZ");
    EXPECT_EQ(stock::PodminkaProZemi(ulozena, u("SK")), u("KODC\t=\tCSK\nSTAT3\t=\tCCZ"));
    EXPECT_EQ(stock::PodminkaProZemi(ulozena, u("CZ")), ulozena);
    // The way back must restore the stored text for a country other than the one tested above, or
    // saving a condition would keep that country's code in it.
    EXPECT_EQ(stock::PodminkaZeZeme(stock::PodminkaProZemi(ulozena, u("DE"))), ulozena);
    for (const char* d : {"Ceník s fotografiemi", "Ceník s obrázky", "Rozšířený ceník"}) EXPECT_TRUE(stock::DruhSObrazky(u(d))) << d;
    EXPECT_FALSE(stock::DruhSObrazky(u("Ceník položek")));
}

TEST_F(CenikPolozek, TheUsersOrderAndTheNodeOrderOfTheTree)
{
    MemTable t(QStringLiteral("DatC1"));
    // Lower case is accepted in the order. Descending by POPIS gives Ruční, Ocelové, Gumové,
    // Drátové.
    cenik(podle(3, u("popis desc")), t);
    EXPECT_EQ(radky(t), (QStringList{u("PIL"), u("KLA"), u("KLB"), u("HRE")}));
    // Loading into the same table again must replace the earlier rows. The two items named Kladivo
    // are parted by the second column, 150 before 90.
    cenik(podle(3, u("NAZEV, PCENA DESC")), t);
    EXPECT_EQ(radky(t), (QStringList{u("HRE"), u("KLA"), u("KLB"), u("PIL")}));

    // the nodes named by INFO1 and INFO2: an item whose node is not in the tree first,
    // then by the node's order, within a node by INFOA
    proved("insert into SC14 (STROM, NAZEV, TABULKA) values (1, 'Sortiment', 'S010')");
    // The values after the tree's number are level, parent node, node, name and order. Kladiva is
    // thus node 3 on level 1 under node 2, Nářadí.
    for (const char* r : {"0, 0, 1, 'Spojovací materiál', 110", "0, 0, 2, 'Nářadí', 120", "1, 2, 3, 'Kladiva', 130"})
        proved(u("insert into SC15 (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI) values (1, %1)").arg(u(r)));
    stock::ZadaniCeniku z = podle(3, u("poradiuzlu, NAZEV"));
    ASSERT_TRUE(stock::ChcePoradiUzlu(z));
    // The check passes before a tree is set below. A missing tree is refused only when the list is
    // loaded, as the end of this test shows.
    ASSERT_EQ(stock::KontrolaCeniku(z), QString());
    z.strom = 1;
    z.stromZpusob = 2;
    cenik(z, t);
    EXPECT_EQ(radky(t), (QStringList{u("PIL"), u("HRE"), u("KLB"), u("KLA")}));
    // The number is the node's order times 100000 plus the place within the node: 110 gives
    // 11000001, and 130 gives 13000001 for KLB (INFOA 1) and 13000002 for KLA (INFOA 2). PIL, with
    // no node found, gets 1 and so sorts first.
    EXPECT_EQ(radky(t, "PORADIUZLU"), (QStringList{u("1"), u("11000001"), u("13000001"), u("13000002")}));

    // way 3: by the first membership, the path's names into INFO1, INFO2; no membership 100
    proved("insert into S053 (CISLO, STROM, UZEL, UROVEN, PORADI) values ('HRE', 1, 1, 0, 1)");
    proved("insert into S053 (CISLO, STROM, UZEL, UROVEN, PORADI) values ('PIL', 1, 3, 1, 1)");
    // KLA is put in the same node as HRE but with PORADI 2. It is expected ahead of HRE and with
    // its own INFO2 kept, so this row does not rank it the way HRE's ranks HRE.
    proved("insert into S053 (CISLO, STROM, UZEL, UROVEN, PORADI) values ('KLA', 1, 1, 0, 2)");
    z.stromZpusob = 3;
    cenik(z, t);
    EXPECT_EQ(radky(t), (QStringList{u("KLB"), u("KLA"), u("HRE"), u("PIL")}));
    // PIL had no INFO2 of its own. Its membership in node 3 fills INFO2 with that node's name and,
    // as the next check shows, replaces its INFO1 by the parent's name.
    EXPECT_EQ(radky(t, "INFO2"), (QStringList{u("Kladiva"), u("Kladiva"), QString(), u("Kladiva")}));
    EXPECT_EQ(radky(t, "INFO1").last(), u("Nářadí"));

    // the node order without a tree is refused
    z.strom = 0;
    EXPECT_THROW(cenik(z, t), std::exception);
}

TEST_F(CenikPolozek, ThePicturesComeFromThePhotoFolderAndOnlyFromIt)
{
    QTemporaryDir slozka;
    QImage obraz(8, 8, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(slozka.filePath(QStringLiteral("kla.png"))));
    QDir(slozka.path()).mkdir(QStringLiteral("foto"));
    ASSERT_TRUE(obraz.save(slozka.filePath(QStringLiteral("venku.png"))));
    proved("update S010 set NAZEVFOTO = '../venku.png' where CISLO = 'KLB'");
    // A name without a file must not stop the list: HRE is expected as a row with no picture, like
    // PIL, which has no name at all.
    proved("update S010 set NAZEVFOTO = 'chybi.png' where CISLO = 'HRE'");
    stock::ZadaniCeniku z = podle(0);
    z.obrazky = true;
    z.slozkaFoto = slozka.path() + QStringLiteral("/");
    MemTable t(QStringLiteral("DatC1"));
    cenik(z, t);
    QStringList s;
    for (t.First(); !t.Eof(); t.Next()) {
        QImage i;
        // Decoding the bytes shows that the column holds a whole image and not merely some data.
        // Empty or unreadable bytes leave the part after the bar empty.
        s << t.TextPole(QStringLiteral("CISLO")).trimmed() + QLatin1Char('|')
                 + (i.loadFromData(t.FieldByName(QStringLiteral("OBRAZEK")).AsBytes()) ? QStringLiteral("obrázek") : QString());
    }
    EXPECT_EQ(s, (QStringList{u("HRE|"), u("KLA|obrázek"), u("KLB|"), u("PIL|")}));
    z.slozkaFoto = slozka.filePath(QStringLiteral("foto"));
    z.obrazky = false;
    cenik(z, t);
    for (t.First(); !t.Eof(); t.Next()) EXPECT_TRUE(t.FieldByName(QStringLiteral("OBRAZEK")).isNull());
}

TEST_F(CenikPolozek, TheForeignPriceListsKeepPriceTwoBackAndPrintTheDescriptionOncePerGroup)
{
    proved("update S010 set POZNAMKA2 = 'Kalená\tocel' where CISLO in ('KLA', 'KLB')");
    proved("insert into S010 (CISLO, NAZEV, POPIS) values ('RUC', 'Kladivo', 'Jasanová')");
    // The sets of KLB are entered so that the order of ID differs from the expected one: RUC has
    // ID 1, yet HRE's text comes first in POLSADYH1. Types H and P fill separate columns.
    proved("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF) values (1, 'KLB', 'RUC', 'H', 2)");
    proved("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF) values (2, 'KLB', 'HRE', 'H', 1)");
    proved("insert into S012 (ID, CISLO, POLOZKA, TYP, KOEF) values (3, 'KLB', 'PIL', 'P', 1)");
    // The second picture is inserted first, so FOTOURL1 and FOTOURL2 come out right only if PORADI
    // decides.
    proved("insert into S033 (CISLO, PORADI, NAZEVFOTO) values ('KLA', 2, 'kla2.jpg')");
    proved("insert into S033 (CISLO, PORADI, NAZEVFOTO) values ('KLA', 1, 'kla1.jpg')");
    proved("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('SK1', 'C2', 1, 'EUR', 'Slovensko')");
    proved("insert into S039 (CISLO, KODC, DRUH, CENA) values ('KLA', 'SK1', 'C2', 7.5)");
    stock::ZadaniCeniku z = podle(0);
    z.zahranicni = true;
    z.predponaFoto = u("https://foto.example/");
    // The PCENA2 term has to be judged on the price that the list will show. With a price code
    // that is the code's price and not the one in S010, so the same condition gives a different
    // item below.
    z.podminka = {{u("PCENA2"), u("<>"), u("0")}, {u("NAZEV"), u("="), u("Kladivo")}};
    MemTable t(QStringLiteral("DatC1"));
    cenik(z, t);
    // the firm's level 2: KLA's is 0, RUC has none
    EXPECT_EQ(radky(t), QStringList{u("KLB")});
    // the code's: KLA's is 7,50, KLB has none for the code
    z.kodCen = u("SK1");
    // KLA's own PCENA2 is 0 but the code gives it 7.5, so it passes now. KLB's own 80 no longer
    // counts.
    cenik(z, t);
    EXPECT_EQ(radky(t), QStringList{u("KLA")});
    // The address is the prefix and the file name with nothing put between them, so the prefix has
    // to bring its own slash.
    EXPECT_EQ(radky(t, "FOTOURL"), QStringList{u("https://foto.example/kla.png")});
    EXPECT_EQ(radky(t, "FOTOURL1"), QStringList{u("https://foto.example/kla1.jpg")});
    EXPECT_EQ(radky(t, "FOTOURL2"), QStringList{u("https://foto.example/kla2.jpg")});

    // without the price code: the same group and name print one description; a row without a group gets one
    z.kodCen.clear();
    // Without the PCENA2 term KLA and RUC stay in the list, which the check of descriptions by
    // group needs.
    z.podminka = {{u("NAZEV"), u("="), u("Kladivo")}};
    cenik(z, t);
    EXPECT_EQ(radky(t), (QStringList{u("KLA"), u("KLB"), u("RUC")}));
    EXPECT_EQ(radky(t, "TISKTP"), (QStringList{u("1"), u("0"), u("1")}));
    // KLB has the same description as KLA but loses it, being the second of group A and the same
    // name. The tab in KLA's becomes two spaces, and RUC has no description to show.
    EXPECT_EQ(radky(t, "POZNAMKA2"), (QStringList{u("Kalená  ocel"), QString(), QString()}));
    EXPECT_EQ(radky(t, "STAT1"), (QStringList{u("A"), u("A"), u("100")}));
    EXPECT_EQ(radky(t, "POLSADYH1"), (QStringList{QString(), u("Drátové"), QString()}));
    EXPECT_EQ(radky(t, "POLSADYH2"), (QStringList{QString(), u("Jasanová"), QString()}));
    EXPECT_EQ(radky(t, "POLSADYP1"), (QStringList{QString(), u("Ruční"), QString()}));
    // the print data exported keep every description
    z.exportDat = true;
    cenik(z, t);
    EXPECT_EQ(radky(t, "TISKTP"), (QStringList{u("1"), u("1"), u("1")}));
}

TEST(CenikPolozekVyska, TheBodyGrowsWithTheSetsAndTheDescription)
{
    EXPECT_TRUE(stock::SablonaSVyskouDetailu(u("TPOLCEN3")));
    EXPECT_TRUE(stock::SablonaSVyskouDetailu(u("tpolcen6")));
    EXPECT_FALSE(stock::SablonaSVyskouDetailu(u("TPOLCEN1")));
    EXPECT_FALSE(stock::SablonaSVyskouDetailu(u("TPOLCEN")));
    // 138 is the least height without sets and 287 the least with them. The computed height counts
    // only when it is greater.
    EXPECT_EQ(stock::VyskaDetailuCeniku({}, {}), 138);
    EXPECT_EQ(stock::VyskaDetailuCeniku(u("Sada"), {}), 287);
    // 250 characters on one line: 4 lines of 12,35 → 49, + 52 is below 138
    EXPECT_EQ(stock::VyskaDetailuCeniku({}, QString(250, QLatin1Char('x'))), 138);
    // 20 short lines: 20 × 13 + 52
    QStringList radky;
    for (int i = 0; i < 20; ++i) radky << u("a");
    // Here the text wins over the floor for sets: 260 + 52 = 312 is more than 287.
    EXPECT_EQ(stock::VyskaDetailuCeniku(u("Sada"), radky.join(QLatin1Char('\n'))), 312);
}

} // namespace cenikpolozek_test
