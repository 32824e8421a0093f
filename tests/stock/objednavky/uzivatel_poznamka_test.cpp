// "Interní poznámka" of "Sklady → Přijaté objednávky" as a user meets it:
// the order's note shown, typed over and written; "Konec" writes nothing.
#include <gtest/gtest.h>
#include <QLabel>
#include <tuple>
#include <vector>
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTableWidget>
#include "shared/dialogs/formsem.h"
#include "stock/objednavky/formsgh.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_poznamka_test {

using namespace cesta;

// Three edits in a row on order 901: one written, one abandoned and one too long. Each starts from
// what the previous one left in the database, so their order matters.
TEST(UzivatelPoznamkaObjednavky, TheInternalNoteIsShownTypedAndWritten)
{
    UzivatelskyProgram p;
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, POZNAMKAI, MENA) values"
             " (901, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', 'volat před dodáním', 'CZK')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->mnuF8A32);
    k->DBGrid1->setFocus();
    // Steps through the rows until the dataset stands on 901, since the action works on the
    // current order.
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == u("901")) break;
    }
    // Opens the note, replaces its text and leaves by the chosen button. It returns the text the
    // dialog showed on opening, so each call also checks what the call before had stored. The
    // result stays empty if the dialog never appears.
    const auto uprav = [&](const QString& text, bool zapsat) {
        QString puvodni;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEM*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            puvodni = d->Memo1->toPlainText();
            d->Memo1->setFocus();
            // Without the selection the typed text would be added to the old note instead of
            // replacing it.
            d->Memo1->selectAll();
            UzivatelskyProgram::pis(text);
            QTest::mouseClick(zapsat ? d->btnZapsat : d->btnKonec, Qt::LeftButton);
        });
        k->mnuF8A32->trigger();
        zpracuj();
        return puvodni;
    };
    p.odpovedi().clear();
    EXPECT_EQ(uprav(u("zavolat panu Novákovi"), true), u("volat před dodáním"));
    EXPECT_EQ(radky(u("select POZNAMKAI from S041 where EVIDCIS = 901")), QStringList{u("zavolat panu Novákovi")});
    // The dialog shows the note written just before, and "nic" is dropped because Konec closes it.
    EXPECT_EQ(uprav(u("nic"), false), u("zavolat panu Novákovi"));
    EXPECT_EQ(radky(u("select POZNAMKAI from S041 where EVIDCIS = 901")), QStringList{u("zavolat panu Novákovi")});
    // a longer note keeps what the column holds
    uprav(QString(300, QLatin1Char('x')), true);
    // Of 300 characters 250 are kept, and the check below shows that the user is told nothing
    // about the cut.
    EXPECT_EQ(radky(u("select char_length(POZNAMKAI) from S041 where EVIDCIS = 901")), QStringList{u("250")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPoznamkaObjednavky, ASummaryNoteGoesToEveryLineOfItsItem)
{
    UzivatelskyProgram p;
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA) values"
             " (902, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', 'CZK')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, INFO8) values ('SROUB', 'SROUB', 'ks', 'Pavel')"));
    // The quantities differ so that the sum can be told from a single line: SROUB gives 3 + 2 = 5,
    // KABEL stays at 4.
    for (const auto& [r, c, m] : std::vector<std::tuple<int, const char*, int>>{{1, "SROUB", 3}, {2, "KABEL", 4}, {3, "SROUB", 2}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, TYPD) values (902, %1, 1, '%2', '%2', 'ks', %3, 0, '2')")
                   .arg(r)
                   .arg(QLatin1String(c))
                   .arg(m));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->mnuF8A31);
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == u("902")) break;
    }
    QString nadpis;
    QStringList polozky;
    {
        // The dialog's contents are copied out while it is open and compared only after trigger()
        // has returned.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGH*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            nadpis = d->Label1->text();
            for (int r = 0; r < d->DBGrid1->rowCount(); ++r)
                polozky << d->DBGrid1->item(r, 0)->text() + u("|") + d->DBGrid1->item(r, 4)->text() + u("|") + d->DBGrid1->item(r, 6)->text();
            // The quantity is a sum over several lines, and its cell must not accept typing.
            EXPECT_FALSE(d->DBGrid1->item(0, 4)->flags() & Qt::ItemIsEditable);
            // The row of SROUB is looked up because the test doesn't fix the order of the items;
            // with two rows, not being the first means being the second.
            const int sroub = d->DBGrid1->item(0, 0)->text() == u("SROUB") ? 0 : 1;
            bunkaTabulky(d->DBGrid1, sroub, 7, u("do krabice"));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        });
        k->mnuF8A31->trigger();
        zpracuj();
    }
    EXPECT_EQ(nadpis, u("Objednávka č. 902 - Delta s.r.o."));
    polozky.sort();
    // KABEL has no card in S010, so its last column is empty, while SROUB takes "Pavel" from
    // INFO8.
    EXPECT_EQ(polozky, (QStringList{u("KABEL|4.00|"), u("SROUB|5.00|Pavel")}));
    EXPECT_EQ(radky(u("select RADEK, coalesce(POZNAMKA2, '') from S042 where EVIDCIS = 902 order by RADEK")),
              (QStringList{u("1|do krabice"), u("2|"), u("3|do krabice")}));
}

} // namespace objednavky_uzivatel_poznamka_test
