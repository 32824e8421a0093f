// The item search trees in a real tree view over a firm's node table: a tree
// of three levels loads under its parents, writes renumber or keep the order
// numbers, new nodes take numbers from the generator, a deletion not written
// leaves the database alone and a write that fails leaves the stored tree.
#include <QInputDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include "shared/firmatest.h"
#include "stock/sluzby/stromy.h"
#include "stock/sluzby/stromyokno.h"
#include "support/modalni.h"

namespace {

struct StromyPolozek : firmatest::FirmaTest {
    stock::SluzbyStromuSkladu s;
    QTreeWidget tv;
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into SC14 (STROM, NAZEV, TABULKA) values (1, 'Sortiment', 'S010')");
        // level 0: Nářadí (1), Spojovací materiál (2); under 1: Kladiva (3), Klíče (4); under 3: Palice (5)
        const char* uzly[] = {
            "1, 0, 0, 2, 'Spojovací materiál', 20", "1, 0, 0, 1, 'Nářadí', 10", "1, 1, 1, 4, 'Klíče', 20",
            "1, 1, 1, 3, 'Kladiva', 10",            "1, 2, 3, 5, 'Palice', 10",  "2, 0, 0, 9, 'Jiný strom', 10",
        };
        for (const char* u : uzly)
            proved(QStringLiteral("insert into SC15 (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI) values (")
                   + QString::fromUtf8(u) + QLatin1Char(')'));
    }
    QString strom() const
    {
        QStringList r;
        std::function<void(QTreeWidgetItem*, int)> projdi = [&](QTreeWidgetItem* i, int h) {
            r << QString(h, QLatin1Char('-')) + i->text(0) + QLatin1Char('#') + i->data(0, stock::UzelRole).toString();
            for (int c = 0; c < i->childCount(); ++c) projdi(i->child(c), h + 1);
        };
        for (int t = 0; t < tv.topLevelItemCount(); ++t) projdi(tv.topLevelItem(t), 0);
        return r.join(QLatin1Char(' '));
    }
    QString ulozeny(int strom = 1)
    {
        return testsupport::radky(dm.pFIBDBData, QStringLiteral("select UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI from SC15 "
                                                                "where STROM = %1 order by PORADI, UZEL")
                                                     .arg(strom))
            .join(QLatin1Char(' '));
    }
    QTreeWidgetItem* najdi(const QString& nazev) const
    {
        const auto n = tv.findItems(nazev, Qt::MatchExactly | Qt::MatchRecursive);
        return n.isEmpty() ? nullptr : n.first();
    }
};

TEST_F(StromyPolozek, ATreeOfThreeLevelsLoadsUnderItsParentsInOrder)
{
    s.NactiStrom(QStringLiteral("SC15"), &tv, 1);
    EXPECT_EQ(strom(), QString::fromUtf8("Nářadí#1 -Kladiva#3 --Palice#5 -Klíče#4 Spojovací materiál#2"));
    EXPECT_EQ(tv.currentItem(), tv.topLevelItem(0));
    EXPECT_EQ(stock::SeznamUzlu(&tv), QStringLiteral("1,3,5,4"));
    tv.setCurrentItem(najdi(QStringLiteral("Palice")));
    EXPECT_EQ(stock::SeznamUzlu(&tv), QStringLiteral("5"));
    EXPECT_EQ(najdi(QStringLiteral("Palice"))->data(0, stock::UzelNadRole).toInt(), 3);
    tv.setCurrentItem(nullptr);
    EXPECT_EQ(stock::SeznamUzlu(&tv), QString());
    s.NactiStrom(QStringLiteral("SC15"), &tv, 3);
    EXPECT_EQ(tv.topLevelItemCount(), 0);
    // a list without tree columns loads no tree and breaks nothing
    s.NactiStrom(QStringLiteral("SC14"), &tv, 1);
    EXPECT_EQ(tv.topLevelItemCount(), 0);
}

TEST_F(StromyPolozek, WritingRenumbersOrKeepsTheOrderNumbers)
{
    s.NactiStrom(QStringLiteral("SC15"), &tv, 1);
    ASSERT_TRUE(s.ZapisStrom(QStringLiteral("SC15"), &tv, 1, 0));
    EXPECT_EQ(ulozeny(), QString::fromUtf8("0|0|1|Nářadí|110 1|1|3|Kladiva|120 2|3|5|Palice|130 1|1|4|Klíče|140 "
                                           "0|0|2|Spojovací materiál|150"));
    // zPor 1: unchanged nodes keep theirs, a renamed one counts on above all stored
    najdi(QStringLiteral("Kladiva"))->setText(0, QStringLiteral("Palice a kladiva"));
    ASSERT_TRUE(s.ZapisStrom(QStringLiteral("SC15"), &tv, 1, 1));
    EXPECT_EQ(ulozeny(), QString::fromUtf8("0|0|1|Nářadí|110 2|3|5|Palice|130 1|1|4|Klíče|140 0|0|2|Spojovací materiál|150 "
                                           "1|1|3|Palice a kladiva|160"));
    // the other tree is not touched
    EXPECT_EQ(ulozeny(2), QStringLiteral("0|0|9|Jiný strom|10"));
}

TEST_F(StromyPolozek, NewNodesTakeGeneratorNumbersAndADeletionNotWrittenChangesNothing)
{
    s.NactiStrom(QStringLiteral("SC15"), &tv, 1);
    const QString pred = ulozeny();
    testsupport::ModalniSkript skript;
    const auto nazev = [](const char* n) {
        return [n](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->labelText(), QStringLiteral("Zadej název"));
            d->findChild<QLineEdit*>()->setText(QString::fromUtf8(n));
            d->accept();
        };
    };
    tv.setCurrentItem(najdi(QStringLiteral("Kladiva")));
    skript.pak(nazev("Sekery"));
    s.NovyUzel(QStringLiteral("SC15"), &tv);
    QTreeWidgetItem* sekery = najdi(QStringLiteral("Sekery"));
    ASSERT_TRUE(sekery);
    EXPECT_EQ(sekery->parent(), najdi(QString::fromUtf8("Nářadí")));
    EXPECT_EQ(sekery->data(0, stock::UzelNadRole).toInt(), 1);
    const int cislo = sekery->data(0, stock::UzelRole).toInt();
    EXPECT_GT(cislo, 0);
    skript.pak(nazev("Štípací"));
    s.NovaPolU(QStringLiteral("SC15"), &tv);
    QTreeWidgetItem* stipaci = najdi(QString::fromUtf8("Štípací"));
    ASSERT_TRUE(stipaci);
    EXPECT_EQ(stipaci->parent(), sekery);
    EXPECT_EQ(stipaci->data(0, stock::UzelNadRole).toInt(), cislo);
    EXPECT_NE(stipaci->data(0, stock::UzelRole).toInt(), cislo);
    // with nothing selected a new node goes to the top level, its own number standing as its parent
    tv.setCurrentItem(nullptr);
    skript.pak(nazev("Barvy"));
    s.NovyUzel(QStringLiteral("SC15"), &tv);
    QTreeWidgetItem* barvy = najdi(QStringLiteral("Barvy"));
    ASSERT_TRUE(barvy);
    EXPECT_EQ(barvy->parent(), nullptr);
    EXPECT_EQ(barvy->data(0, stock::UzelNadRole), barvy->data(0, stock::UzelRole));
    // a deletion asks, and until the tree is written the database keeps what it had
    tv.setCurrentItem(najdi(QString::fromUtf8("Nářadí")));
    odpovedi.answer(ui::Yes);
    s.ZrusPolU(&tv);
    EXPECT_EQ(odpovedi.texts().value(0), QString::fromUtf8("Opravdu vymazat položku \"Nářadí\" ?"));
    EXPECT_FALSE(najdi(QStringLiteral("Kladiva")));
    EXPECT_EQ(ulozeny(), pred);
    ASSERT_TRUE(s.ZapisStrom(QStringLiteral("SC15"), &tv, 1, 0));
    EXPECT_EQ(ulozeny(), QString::fromUtf8("0|0|2|Spojovací materiál|110 0|0|%1|Barvy|120")
                             .arg(barvy->data(0, stock::UzelRole).toInt()));
}

TEST_F(StromyPolozek, AFailedWriteLeavesTheStoredTree)
{
    s.NactiStrom(QStringLiteral("SC15"), &tv, 1);
    const QString pred = ulozeny();
    // a name longer than the column is cut; a number that is no integer of the table breaks the write
    najdi(QStringLiteral("Palice"))->setData(0, stock::UzelRole, QStringLiteral("x"));
    tv.setCurrentItem(nullptr);
    proved("alter table SC15 add CONSTRAINT CK_SC15_TEST CHECK (UZEL > 0)");
    odpovedi.clear();
    EXPECT_FALSE(s.ZapisStrom(QStringLiteral("SC15"), &tv, 1, 0));
    EXPECT_EQ(odpovedi.texts(), QStringList{QString::fromUtf8("Při zápisu stromu došlo k chybě !")});
    EXPECT_EQ(ulozeny(), pred);
    // a node table that is no table name is refused before any statement
    EXPECT_ANY_THROW(stock::stromy::NactiUzly(*std::make_unique<db::Transaction>(dm.pFIBDBData), QStringLiteral("SC15; drop"), 1));
}

} // namespace
