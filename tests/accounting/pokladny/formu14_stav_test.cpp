// "Stav pokladny" from the list of the cash book: the balances of the books
// in the shared info window, a cancelled receipt counting nothing.
#include "accounting/pokladny/formu14_okno.h"
#include <QPushButton>
#include <QTabWidget>
#include "shared/dialogs/formhdi.h"
#include "support/modalni.h"

namespace formu14_test {

// Adds to the shared fixture a way to enter a whole document and come back to the list, where the
// STORNO and balance buttons are used.
class StavPokladny : public OknoPokladny {
protected:
    // Writes one document of a single line: `vydaj` picks the sign V or P, `castka` is the amount
    // as typed. It ends on the list, so calls can follow one another.
    void doklad(bool vydaj, const char* castka)
    {
        nova();
        // A new document keeps the sign of the last one: the sign is typed each time.
        k->ComboBox106->setFocus();
        QTest::keyClicks(k->ComboBox106, vydaj ? QStringLiteral("v") : QStringLiteral("p"));
        zpracuj();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        bunka(QStringLiteral("KCBD"), QString::fromLatin1(castka));
        // Whatever the write asks is answered No, so the document is not passed on to the journal
        // for posting.
        p.odpovedi().fallback = ui::No;
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
        // After a write the form stands in entry; this click leaves it. The same button on the
        // list cancels a document, so it must be clicked just once here.
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
    }
};

TEST_F(StavPokladny, TheOverviewShowsEachBooksBalanceAndACancelledReceiptCountsNothing)
{
    testsupport::proved(DataModule1->pFIBDBData, "update H015 set POCSTAV = 1000 where TYPKNIHY = 'PP' and KOD = 1");
    doklad(false, "100");
    doklad(true, "40");
    doklad(false, "500");
    ASSERT_EQ(radky(u("select ZNAK, CASTKA from H025 order by DATZAPIS")), (QStringList{u("P|100"), u("V|40"), u("P|500")})) << radky(u("select ZNAK, DOKLAD, CASTKA from H025")).join(QLatin1Char(' ')).toStdString() << zpravy().toStdString();
    // The last receipt cancelled.
    p.odpovedi().fallback = ui::Yes;
    // On the list this button is STORNO and acts on the current document, which the check below
    // shows to be the 500 receipt: receipts and expenditures are numbered apart, so it is receipt
    // 2.
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    ASSERT_EQ(radky(u("select DOKLAD from H025 where CASTKA = 0 and BP = 'A'")), QStringList{u("2")}) << zpravy().toStdString();

    QStringList videno;
    QString titulek;
    // Starts as true so that the check for false below also fails if the step never ran.
    bool ok = true;
    testsupport::ModalniSkript skript;
    // The step is queued before the click that opens the window. A failed ASSERT inside leaves
    // only this lambda, not the test.
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD4*>(w);
        ASSERT_TRUE(d);
        titulek = d->windowTitle();
        ok = d->btnOK->isVisible();
        MemTable* t = d->polozky();
        ASSERT_TRUE(t);
        for (t->First(); !t->Eof(); t->Next()) {
            QStringList r;
            for (const char* n : {"Kniha", "PocStav", "Prijmy", "Vydaje", "Zustatek", "PrijmyV", "ZustatekV"})
                r << t->FieldByName(QLatin1String(n)).AsString();
            videno << r.join(QLatin1Char('|'));
        }
        d->btnKonec->click();
    });
    QTest::mouseClick(k->btnStav, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(titulek, u("Stav hotovosti"));
    EXPECT_FALSE(ok);
    // 1000 opening + 100 received - 40 paid = 1060; the cancelled 500 is in neither the receipts
    // nor the balance.
    EXPECT_EQ(videno, QStringList{u("1|1000|100|40|1060|0|0")});
}

// The overview's columns, their order and titles are those of the book
// definitions: a title changed there shows, a column taken out is gone.
TEST_F(StavPokladny, TheOverviewIsLaidOutByTheBookDefinitions)
{
    testsupport::proved(DataModule1->pFIBDBSys, "update HCD2 set TITLECAPTION = 'Hotovost' where TABULKA = 'H025' "
                                                "and TABULKA2 = 'H025' and VARIANTA = 'S' and FIELDNAME = 'ZUSTATEK'");
    // A negative order takes the column out of the layout.
    testsupport::proved(DataModule1->pFIBDBSys, "update HCD2 set PORADI = -1 where TABULKA = 'H025' "
                                                "and TABULKA2 = 'H025' and VARIANTA = 'S' and FIELDNAME = 'UCET'");
    QStringList titulky;
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD4*>(w);
        ASSERT_TRUE(d);
        QAbstractItemModel* m = d->DBGrid1->model();
        ASSERT_TRUE(m);
        // Hidden columns stay in the model, so only the shown ones are collected, in model order.
        for (int c = 0; c < m->columnCount(); ++c)
            if (!d->DBGrid1->isColumnHidden(c)) titulky << m->headerData(c, Qt::Horizontal).toString();
        d->btnKonec->click();
    });
    QTest::mouseClick(k->btnStav, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(titulky.value(0), u("Kniha"));
    EXPECT_EQ(titulky.value(1), u("Název"));
    EXPECT_TRUE(titulky.contains(u("Hotovost"))) << titulky.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(titulky.contains(u("Účet"))) << titulky.join(QLatin1Char('|')).toStdString();
    // The exact count catches any further column lost or added besides the one taken out.
    EXPECT_EQ(titulky.size(), 12) << titulky.join(QLatin1Char('|')).toStdString();
}

} // namespace formu14_test
