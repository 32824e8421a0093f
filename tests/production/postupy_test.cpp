// The routings of a produced item: read from its bill of materials, and chosen
// in "Výrobní postup" as a user chooses with the keys.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include "production/formvda.h"
#include "production/postupy.h"
#include "shared/firmatest.h"
#include "support/modalni.h"

namespace postupy_test {

using testsupport::ModalniSkript;

struct PostupyTest : firmatest::FirmaTest {
    void radek(const char* polvys, const char* polniz, const char* postup)
    {
        proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, VYRPOSTUP) values (:V, '1', :N, 'ks', 1, :P)",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(QString::fromLatin1(polvys));
                   q.ParamByName("N").setString(QString::fromLatin1(polniz));
                   if (postup) q.ParamByName("P").setString(QString::fromLatin1(postup));
                   else q.ParamByName("P").setNull();
               });
    }
};

// Each routing once, empty ones left out, only the item's own lines.
TEST_F(PostupyTest, TheRoutingsOfAnItemComeFromItsBillOfMaterials)
{
    radek("STUL", "DESKA", "B-lis");
    radek("STUL", "NOHA", "A-rucne");
    radek("STUL", "SROUB", "B-lis");
    radek("STUL", "LEPIDLO", "");
    radek("STUL", "PODLOZKA", nullptr);
    radek("ZIDLE", "NOHA", "C-cnc");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    EXPECT_EQ(vyroba::VyrobniPostupy(tr, QStringLiteral("STUL")), (QStringList{"A-rucne", "B-lis"}));
    EXPECT_EQ(vyroba::VyrobniPostupy(tr, QStringLiteral("ZIDLE")), QStringList{"C-cnc"});
    EXPECT_TRUE(vyroba::VyrobniPostupy(tr, QStringLiteral("SKRIN")).isEmpty());
    // a text typed as the item is bound, never spliced into the statement
    EXPECT_TRUE(vyroba::VyrobniPostupy(tr, QStringLiteral("STUL' or '1'='1")).isEmpty());
}

// None gives nothing and one is taken without a window; of several the list
// opens on the first with the focus, Enter takes the current one, Esc the last.
TEST(VyrobniPostup, SeveralRoutingsAreChosenWithTheKeys)
{
    EXPECT_EQ(VyberVyrobniPostup({}), QString());
    EXPECT_EQ(VyberVyrobniPostup({QStringLiteral("A")}), QStringLiteral("A"));
    const QStringList tri{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    struct Pripad {
        std::vector<Qt::Key> klavesy;
        const char* vysledek;
    };
    for (const Pripad& p : {Pripad{{Qt::Key_Return}, "A"}, Pripad{{Qt::Key_Down, Qt::Key_Return}, "B"},
                            Pripad{{Qt::Key_Down, Qt::Key_Escape}, "C"}}) {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVDA*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Výrobní postup"));
            EXPECT_EQ(d->btnKonec->text(), QStringLiteral("Konec (Esc)"));
            EXPECT_EQ(d->ListPostupy->count(), 3);
            EXPECT_EQ(d->Vybrany(), QStringLiteral("A"));
            EXPECT_TRUE(d->ListPostupy->hasFocus());
            for (Qt::Key k : p.klavesy) QTest::keyClick(d->ListPostupy, k);
        });
        EXPECT_EQ(VyberVyrobniPostup(tri), QString::fromLatin1(p.vysledek));
    }
    // "Vybrat" takes the current routing as Enter does
    ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormVDA*>(w);
        ASSERT_TRUE(d);
        d->ListPostupy->setCurrentRow(2);
        QTest::mouseClick(d->btnVybrat, Qt::LeftButton);
    });
    EXPECT_EQ(VyberVyrobniPostup(tri), QStringLiteral("C"));
}

} // namespace postupy_test
