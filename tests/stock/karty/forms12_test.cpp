// The stock-card book as a user works it: opened from the menu of a fresh
// installation, cards marked and deleted, selling prices, limits and
// locations typed into the page grids and written or cancelled, the list
// drawn in another currency, then what the screen shows and the firm
// database holds.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QComboBox>
#include <QRadioButton>
#include "shell/formh01.h"
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// Decodes a UTF-8 literal at run time. Unlike QStringLiteral it takes any char pointer, and the
// Czech captions and messages pass through it before they are compared with what the widgets show.
QString u(const char* t) { return QString::fromUtf8(t); }

// Runs the statements one at a time in list order, so a row that another statement builds on has
// to stand earlier in the list. The tests put an item before its cards, and an update of S010
// after the items it changes.
void s12Uloz(const QStringList& prikazy)
{
    for (const QString& p : prikazy) testsupport::proved(DataModule1->pFIBDBData, p);
}

// The value is trimmed, so blanks at either end of a column never decide a comparison. An expected
// text must therefore be written without them.
QString s12Hodnota(const QString& sql) { return testsupport::hodnota(DataModule1->pFIBDBData, sql).trimmed(); }

// The price goes into the SQL unquoted and twice, so it must be a number literal with a decimal
// point, and PCENA and PCENAD of the item start equal. With "100" the values end in "100, 100".
QString s12Polozka(const QString& cislo, const QString& pcena = QStringLiteral("0"))
{
    return QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) values ('%1', 'Zboží',"
                          " 'Popis %1', 'ks', '01', '1', '2', %2, %2)")
        .arg(cislo, pcena);
}

// The parameters dalsi and hodnoty are parallel comma lists of extra columns and their values, and
// must have the same number of entries. "MNOZ" with "7" gives "MJ, MNOZ) values (..., 'ks', 7)".
// With both left out no comma is added and those columns keep what the database gives them.
QString s12Karta(int sklad, const QString& cislo, const QString& dalsi = {}, const QString& hodnoty = {})
{
    // The first arg() fills the lowest placeholder, %1, with the warehouse. The three-string arg()
    // then fills %2, %3 and %4 in a single pass, so a percent sign inside a value is not taken for
    // another placeholder.
    return QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ%3) values (%1, '%2', 'Zboží', 'Popis %2', 'ks'%4)")
        .arg(sklad)
        .arg(cislo, dalsi.isEmpty() ? QString() : QStringLiteral(", ") + dalsi,
             hodnoty.isEmpty() ? QString() : QStringLiteral(", ") + hodnoty);
}

// Opens the book through the menu, as a user does, and hands back its window. Settings that the
// book should see on opening are made before this call.
TFormS12* s12Otevri(UzivatelskyProgram& p, bool vsechnySklady = true)
{
    // The cards of every warehouse, unless the test sets the workstation's own.
    if (vsechnySklady) TS001.S011_Mistni = 0;
    // Done before the menu is used, so that a message shown while the book opens can still be
    // found afterwards, while those from the preparation are gone.
    p.odpovedi().clear();
    // EXPECT and not ASSERT, because a fatal gtest check can only stand in a function that returns
    // void. The caller stops the test itself by asserting the returned pointer.
    EXPECT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormS12>();
}

void s12Klikni(QWidget* w)
{
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on to
    // its next line.
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

void s12Stranka(QTabWidget* t, int i)
{
    // The tab itself is clicked in place of calling setCurrentIndex(), which would also switch to
    // a disabled tab. If the click does not change the page, the check below reports it.
    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(t->currentIndex(), i);
}

// Finds a column by field name whatever the case, or returns -1. Tests use it in place of fixed
// numbers, so a column moved in a grid does not break them.
int s12Sloupec(QTableView* g, const QString& pole)
{
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        // Two kinds of model are met here. The book's list keeps its field names in the column
        // definitions; other grids are asked for them in the header under Qt::UserRole.
        if (auto* m = qobject_cast<TSeznamKnihyModel*>(g->model())) {
            if (m->sloupce().size() > size_t(c) && m->sloupce()[size_t(c)].field.compare(pole, Qt::CaseInsensitive) == 0) return c;
        } else if (g->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString().compare(pole, Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    return -1;
}

// Matches the displayed text of the first two columns, so it works only on grids that begin with
// the warehouse and the item number. Returns -1 when no row fits.
int s12Radek(QTableView* g, const QString& sklad, const QString& cislo)
{
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        // The whole row is collected first; value() then yields an empty string, not an
        // out-of-range access, in a grid with fewer than two columns.
        QStringList radek;
        for (int c = 0; c < g->model()->columnCount(); ++c) radek << g->model()->index(r, c).data().toString();
        if (radek.value(0) == sklad && radek.value(1) == cislo) return r;
    }
    return -1;
}

}   // namespace

TEST(UzivatelKaret, TheMenuOpensTheBookWithItsPagesAndLeavesHiddenCardsOut)
{
    UzivatelskyProgram p;
    QStringList prikazy;
    for (int i = 1; i <= 4; ++i) prikazy << s12Polozka(QStringLiteral("K%1").arg(i), QString::number(i * 100));
    // The expression i % 2 + 1 puts K1 and K3 in warehouse 2, K2 and K4 in warehouse 1, with
    // quantities 3 to 6. Warehouse 1 thus stays free for the hidden second card of K1, added
    // below.
    for (int i = 1; i <= 4; ++i) prikazy << s12Karta(i % 2 + 1, QStringLiteral("K%1").arg(i), QStringLiteral("PCENA, MIN_1, MNOZ"),
                                                  QStringLiteral("%1, 5, %2").arg(i * 100).arg(i + 2));
    prikazy << s12Karta(1, QStringLiteral("K1"), QStringLiteral("SKRYTA"), QStringLiteral("'A'"));
    s12Uloz(prikazy);
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), u("Skladové karty"));
    // The hidden card (warehouse 1, item K1) is left out; the other four are listed.
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 4);
    QTabWidget* t = k->PageControl1;
    ASSERT_EQ(t->count(), 7);
    EXPECT_EQ(t->tabText(TFormS12::StrCeny), u("Prodejní ceny"));
    EXPECT_EQ(t->tabText(TFormS12::StrLimity), u("Limity"));
    EXPECT_EQ(t->tabText(TFormS12::StrPoloha), u("Poloha ve skladě"));
    EXPECT_TRUE(t->isTabEnabled(TFormS12::StrStavy));
    EXPECT_EQ(t->tabText(TFormS12::StrStavy), u("Stavy a obraty zásob"));
    EXPECT_TRUE(t->isTabEnabled(TFormS12::StrDiagnostika));
    EXPECT_EQ(t->tabText(TFormS12::StrDiagnostika), u("Diagnostika"));
    // The commands left for later are off in the action menu and say what comes.
    for (QAction* a : k->MenuS12->actions())
        if (!a->isSeparator() && !a->isEnabled()) EXPECT_TRUE(a->toolTip().endsWith(u("s dalším vydáním"))) << a->text().toStdString();
    // the commands of later work are off and say what comes
    EXPECT_TRUE(k->btnF5S->isEnabled());
    // the labels of the marked rows on sheets
    EXPECT_TRUE(k->btnTiskEtiket->isEnabled());
    // outside the tyre trade "Grafy" draws the card's chart
    EXPECT_TRUE(k->btnGrafy->isEnabled());
    // The turnover rate is there: its dialog, which "Konec" closes with nothing printed.
    int obratkovost = 0;
    for (QAction* a : k->MenuS12->actions())
        if (a->text() == u("Obrátkovost zásob")) {
            ++obratkovost;
            EXPECT_TRUE(a->isEnabled());
            // The step that presses "Konec" is prepared before trigger(), because a modal dialog
            // holds that call until something closes it.
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                ASSERT_EQ(w->windowTitle(), u("Obrátkovost zásob"));
                auto* konec = w->findChild<QPushButton*>();
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == u("Konec")) konec = b;
                ASSERT_TRUE(konec);
                QTest::mouseClick(konec, Qt::LeftButton);
            });
            a->trigger();
            UzivatelskyProgram::zpracujUdalosti();
        }
    // Without this count a missing or renamed menu entry would pass unnoticed, since the checks in
    // the loop run only for an action that was found. It also catches a duplicate.
    EXPECT_EQ(obratkovost, 1);
    // The titles come from the book's definition.
    QStringList titulky;
    for (int c = 0; c < k->DBGrid1->model()->columnCount(); ++c)
        titulky << k->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(titulky.contains(u("Skutečný zůstatek"))) << titulky.join(QLatin1Char('|')).toStdString();
    // "Nenulové" leaves out cards without a balance.
    s12Uloz({s12Polozka(QStringLiteral("K9")), s12Karta(1, QStringLiteral("K9"))});
    // The K9 card was inserted straight into the database while the book was open, so the list has
    // to be read again before it counts 5 rows. K9 has no quantity, which is why the next filter
    // brings the count back to 4.
    s12Klikni(k->btnObnovit);
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 5);
    s12Klikni(k->rbZustNenulove);
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 4);
    // Saves a picture of the main window only when the environment variable names a file; in an
    // ordinary run the test ends here.
    const QString snimek = qEnvironmentVariable("KORVAN_SNIMEK_KARET");
    if (!snimek.isEmpty()) {
        p.h01().resize(1280, 720);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(p.h01().grab().save(snimek));
    }
}

TEST(UzivatelKaret, DeletingThreeMarkedCardsKeepsTheOneWithAReceipt)
{
    UzivatelskyProgram p;
    s12Uloz({s12Polozka(QStringLiteral("D1")), s12Karta(1, QStringLiteral("D1")), s12Karta(2, QStringLiteral("D1")),
             s12Karta(3, QStringLiteral("D1"), QStringLiteral("PRIJEM, KPRIJEM"), QStringLiteral("2, 20"))});
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->DBGrid1->model()->rowCount(), 3);
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    // Three presses leave three marks only because the cursor moves down after each one. If it
    // stayed, the same card would be marked and unmarked in turn.
    for (int i = 0; i < 3; ++i) UzivatelskyProgram::klavesa(Qt::Key_Space);
    ASSERT_EQ(k->f5key.size(), 3);
    // The answer has to be waiting before the click, as the question is asked while the click is
    // being handled.
    p.odpovedi().answer(ui::Yes);
    s12Klikni(k->btnZrusit);
    const QString texty = p.odpovedi().texts().join(u(" | "));
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit označené (3) karty ?"))) << texty.toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("OK - z vybraných karet byly zrušeny nenulové karty (2) !"))) << texty.toStdString();
    EXPECT_EQ(s12Hodnota(QStringLiteral("select list(SKLAD) from S011 where CISLO = 'D1'")), QStringLiteral("3"));
    // The change log keeps both numbers: 3 cards asked for and 2 deleted, the third being the one
    // with a receipt of 2 pieces worth 20.
    EXPECT_EQ(s12Hodnota(u("select KLICE || '/' || POPISZMENY from H005 where ZMENA = 'zrušení skladových karet'")),
              u("Požadavek = 3/Počet = 2"));
    // The card kept stays marked; alone, it is refused with the reason.
    EXPECT_EQ(k->f5key, QStringList{QStringLiteral("3++D1")});
    // With no marks the button falls back to the card under the cursor, which is why the question
    // below is in the singular. The old messages are cleared too, so that only those of the second
    // attempt are searched.
    k->f5key.clear();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    s12Klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit vybranou kartu ?")));
    EXPECT_TRUE(p.odpovedi().saw(u("Z vybraných karet (1) nešlo zrušit žádnou kartu !\nLze rušit pouze karty s nulovým stavem a bez obratu !")))
        << p.odpovedi().texts().join(u(" | ")).toStdString();
    EXPECT_EQ(s12Hodnota(QStringLiteral("select count(*) from S011 where CISLO = 'D1'")), QStringLiteral("1"));
}

TEST(UzivatelKaret, APriceTypedGoesToTheItemAndItsCardsBySyncAndZrusitUndoesIt)
{
    struct Pripad {
        int sync;
        bool zapsat;
        const char* polozka;   // PCENA of the item afterwards
        const char* jinaKarta; // PCENA of the item's card in warehouse 2
    };
    // Item and other card both start at 100. Written with Sync 3, the 150 reaches both; with 2
    // only the item; with 1 neither, just the edited card. The cancelled case uses 3, the widest
    // setting, so a stray write would show in every place.
    const Pripad pripady[] = {{3, true, "150", "150"}, {1, true, "100", "100"}, {3, false, "100", "100"}, {2, true, "150", "100"}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(QStringLiteral("Sync %1 %2").arg(c.sync).arg(c.zapsat ? "write" : "cancel").toStdString());
        // The program is built anew in each pass, because each case inserts the same item and
        // cards again and starts from the price 100.
        UzivatelskyProgram p;
        TS001.Sync = int16_t(c.sync);
        // The rate behind the expected price with VAT: 150 × 1.21 = 181.50. The cards' starting
        // pair of 100 and 121 follows the same rate.
        TH002.DPH2 = 21;
        s12Uloz({s12Polozka(QStringLiteral("P1"), QStringLiteral("100")),
                 s12Karta(1, QStringLiteral("P1"), QStringLiteral("PCENA, PCENAD"), QStringLiteral("100, 121")),
                 s12Karta(2, QStringLiteral("P1"), QStringLiteral("PCENA, PCENAD"), QStringLiteral("100, 121"))});
        TFormS12* k = s12Otevri(p);
        ASSERT_TRUE(k);
        s12Stranka(k->PageControl1, TFormS12::StrCeny);
        QTableView* g = k->DBGridPCeny;
        ASSERT_EQ(g->model()->rowCount(), 2);
        // Only the row is chosen here, with the cursor in column 0. F9 has to carry it to PCENA by
        // itself, which the check after it confirms.
        g->setCurrentIndex(g->model()->index(s12Radek(g, QStringLiteral("1"), QStringLiteral("P1")), 0));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(k->bF9);
        ASSERT_EQ(g->currentIndex().column(), s12Sloupec(g, QStringLiteral("PCENA")));
        UzivatelskyProgram::pis(QStringLiteral("150"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        // The price with VAT follows by the item's rate, and Enter went on to it.
        EXPECT_EQ(g->currentIndex().column(), s12Sloupec(g, QStringLiteral("PCENAD")));
        EXPECT_EQ(g->currentIndex().data().toString(), QStringLiteral("181,50"));
        // During a correction btnZrusit drops the typed values; on the list, with no correction
        // open, the same button deletes cards. The state of bF9 therefore matters before it is
        // clicked.
        s12Klikni(c.zapsat ? k->btnZapsat : k->btnZrusit);
        EXPECT_FALSE(k->bF9);
        EXPECT_EQ(s12Hodnota(QStringLiteral("select cast(PCENA as integer) from S011 where SKLAD = 1")),
                  c.zapsat ? QStringLiteral("150") : QStringLiteral("100"));
        EXPECT_EQ(s12Hodnota(QStringLiteral("select cast(PCENA as integer) from S010 where CISLO = 'P1'")), QLatin1String(c.polozka));
        EXPECT_EQ(s12Hodnota(QStringLiteral("select cast(PCENA as integer) from S011 where SKLAD = 2")), QLatin1String(c.jinaKarta));
        // The log must name the PCENA field exactly when the price was written, so a cancelled
        // correction leaves no trace of it.
        const QString zmeny = s12Hodnota(u("select SEZNAMZMEN from H005 where TABULKA = 'S011' and POPISZMENY = 'prodejní ceny'"));
        EXPECT_EQ(zmeny.contains(QStringLiteral(" (PCENA)")), c.zapsat) << zmeny.toStdString();
    }
}

TEST(UzivatelKaret, PricesInEurosAndThePhysicalStockUnderItsMinimumOnRed)
{
    UzivatelskyProgram p;
    // At the rate of 25 the price of 100.00 becomes 100 / 25 = 4.00. The dollar is given the rate
    // 0, by which nothing could be divided.
    s12Uloz({QStringLiteral("insert into HS03 (KOD, NAZEVMENY, KURZ) values ('EUR', 'euro', 25)"),
             QStringLiteral("insert into HS03 (KOD, NAZEVMENY, KURZ) values ('USD', 'dolar', 0)"), s12Polozka(QStringLiteral("M1")),
             s12Polozka(QStringLiteral("M2")),
             s12Karta(1, QStringLiteral("M1"), QStringLiteral("PCENA, MIN_1, MNOZ"), QStringLiteral("100, 5, 4")),
             s12Karta(1, QStringLiteral("M2"), QStringLiteral("PCENA, MIN_1, MNOZ"), QStringLiteral("100, 5, 5"))});
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    // "CZK" and the euro; a currency without a rate is not offered.
    ASSERT_EQ(k->ComboBoxMena->count(), 2);
    EXPECT_TRUE(k->ComboBoxMena->itemText(1).startsWith(QStringLiteral("EUR "))) << k->ComboBoxMena->itemText(1).toStdString();
    EXPECT_EQ(k->vzhledBunky(0, QStringLiteral("PCENA")).text, QStringLiteral("100,00"));
    k->ComboBoxMena->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    UzivatelskyProgram::zpracujUdalosti();
    // Setting the index from code does not emit activated(), which Qt keeps for the user's own
    // choice, so the signal is sent by hand for the book to notice the new currency.
    if (k->ComboBoxMena->currentIndex() != 1) {   // a style whose list does not move with Down
        k->ComboBoxMena->setCurrentIndex(1);
        emit k->ComboBoxMena->activated(1);
    }
    EXPECT_EQ(k->menaCen, QStringLiteral("EUR"));
    EXPECT_EQ(k->vzhledBunky(0, QStringLiteral("PCENA")).text, QStringLiteral("4,00"));
    // M1: 4 under the minimum 5 is red; M2 at 5 is not.
    EXPECT_EQ(k->vzhledBunky(0, QStringLiteral("ZUSTSKUT")).pozadi, QColor(Qt::red));
    // A default QColor is invalid, so this means that the cell asks for no background of its own.
    // Equal to the minimum is not under it.
    EXPECT_FALSE(k->vzhledBunky(1, QStringLiteral("ZUSTSKUT")).pozadi.isValid());
}

TEST(UzivatelKaret, ALocationTooLongIsRefusedWithAMessageAndNothingWritten)
{
    UzivatelskyProgram p;
    s12Uloz({s12Polozka(QStringLiteral("L1")), s12Karta(1, QStringLiteral("L1"))});
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    s12Stranka(k->PageControl1, TFormS12::StrPoloha);
    QTableView* g = k->DBGridPoloha;
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    ASSERT_EQ(g->currentIndex().column(), s12Sloupec(g, QStringLiteral("POLOHA")));
    // The length is judged when the correction is written and not while typing: the message
    // reports all 300 characters against the limit of 20.
    UzivatelskyProgram::pis(QString(300, QLatin1Char('R')));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    s12Klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Poloha ve skladě může mít nejvýše 20 znaků (karta 1 / L1 má 300) - nic nebylo zapsáno !")))
        << p.odpovedi().texts().join(u(" | ")).toStdString();
    // The refusal leaves the correction open, so the user can mend the text and write again, as
    // the rest of the test does.
    EXPECT_TRUE(k->bF9);
    // The coalesce tells a null from an empty text: "-" comes back only if the column was never
    // filled, not even with a blank.
    EXPECT_EQ(s12Hodnota(QStringLiteral("select coalesce(POLOHA, '-') from S011")), QStringLiteral("-"));
    // A location that fits is written.
    g->setFocus();
    // Enter and the click on the button may have moved the cursor and the focus, so both are put
    // back on the location cell before typing.
    g->setCurrentIndex(g->model()->index(0, s12Sloupec(g, QStringLiteral("POLOHA"))));
    UzivatelskyProgram::pis(QStringLiteral("A-12"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    s12Klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(s12Hodnota(QStringLiteral("select POLOHA from S011")), QStringLiteral("A-12"));
}

TEST(UzivatelKaret, ALoginRefusedCardCorrectionsMayCorrectOnlyLocations)
{
    UzivatelskyProgram p;
    s12Uloz({s12Polozka(QStringLiteral("R1")), s12Karta(1, QStringLiteral("R1"))});
    // The user's refusal of the named right, as the rights window stores it.
    MemTable& prava = *FormH02->Prava;
    // Asserted, because Edit() works on the current record; after a failed search it would change
    // some other right.
    ASSERT_TRUE(prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{QStringLiteral("S011"), QStringLiteral("PK")}));
    prava.Edit();
    prava.FieldByName(QStringLiteral("Pravo")).setAsString(QStringLiteral("N"));
    prava.Post();
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    s12Stranka(k->PageControl1, TFormS12::StrLimity);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    // The refusal depends on the page: the same key that does nothing but show a message on the
    // limits starts a correction on the locations below.
    EXPECT_FALSE(k->bF9);
    EXPECT_TRUE(p.odpovedi().saw(u("Máte oprávnění pouze pro zadávání polohy na skladě !")));
    s12Stranka(k->PageControl1, TFormS12::StrPoloha);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    EXPECT_TRUE(k->bF9);
    s12Klikni(k->btnZrusit);
}

TEST(UzivatelKaret, AWarehouseListThatIsNoListIsSaidAndShowsNoCard)
{
    UzivatelskyProgram p;
    s12Uloz({s12Polozka(QStringLiteral("W1")), s12Karta(1, QStringLiteral("W1")), s12Karta(7, QStringLiteral("W1"))});
    TS001.S011_Mistni = 1;
    // The "7" is a valid number with a card of its own in that warehouse. An empty list therefore
    // proves that one bad part, "1-x", rejects the whole setting and the good part is not used
    // alone.
    TS001.MistniSklady = QStringLiteral("1-x,7");
    // The false keeps the helper from resetting S011_Mistni to 0, which would list every warehouse
    // and leave the faulty text unread.
    TFormS12* k = s12Otevri(p, false);
    ASSERT_TRUE(k);
    EXPECT_TRUE(p.odpovedi().saw(
        u("Seznam skladů \"1-x,7\" není platný - zadejte čísla skladů oddělená čárkami (např. 1,3 nebo 1-3,7) !")))
        << p.odpovedi().texts().join(u(" | ")).toStdString();
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 0);
    s12Stranka(k->PageControl1, TFormS12::StrLimity);
    EXPECT_EQ(k->DBGridLimity->model()->rowCount(), 0);
}

TEST(UzivatelKaret, EnterShowsTheCardOnTheDetailPageAndF8SwitchesItsMovements)
{
    UzivatelskyProgram p;
    s12Uloz({s12Polozka(QStringLiteral("F1")), s12Polozka(QStringLiteral("F2")), s12Karta(1, QStringLiteral("F1")),
             s12Karta(2, QStringLiteral("F2"), QStringLiteral("MNOZ"), QStringLiteral("7"))});
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    // The second row is taken on purpose: a frame that merely opened the first card would show F1
    // from warehouse 1 and fail the checks.
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(1, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS12::StrDetail);
    ASSERT_TRUE(k->FrameSF2->Otevrena());
    EXPECT_EQ(k->FrameSF2->Sklad(), 2);
    EXPECT_EQ(k->FrameSF2->Cislo(), QStringLiteral("F2"));
    ASSERT_TRUE(k->FrameSF2->pole(QStringLiteral("CISLO")));
    EXPECT_EQ(k->FrameSF2->pole(QStringLiteral("CISLO"))->text(), QStringLiteral("F2"));
    EXPECT_TRUE(k->FrameSF2->JenSklad());
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    EXPECT_FALSE(k->FrameSF2->JenSklad());
    // Back on the list the frame's data are closed.
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    EXPECT_EQ(k->PageControl1->currentIndex(), TFormS12::StrSeznam);
    EXPECT_FALSE(k->FrameSF2->Otevrena());
}

TEST(UzivatelKaret, TheItemsOfMarkedCardsAreMarkedInTheItemsBook)
{
    UzivatelskyProgram p;
    // O1 has two cards, O2 none and O3 one. Three marked cards must thus give two marked items: O1
    // once, and O2 not at all.
    s12Uloz({s12Polozka(QStringLiteral("O1")), s12Polozka(QStringLiteral("O2")), s12Polozka(QStringLiteral("O3")),
             s12Karta(1, QStringLiteral("O1")), s12Karta(2, QStringLiteral("O1")), s12Karta(1, QStringLiteral("O3"))});
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    QAction* a = nullptr;
    // The action is looked up by its caption; if none matches, the pointer stays null and the
    // assertion after the loop stops the test.
    for (QAction* x : k->MenuS12->actions())
        if (x->text() == u("Označit položky podle označených karet")) a = x;
    ASSERT_TRUE(a);
    a->trigger();
    EXPECT_TRUE(p.odpovedi().saw(u("Není označena žádná skladová karta !")));
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    for (int i = 0; i < 3; ++i) UzivatelskyProgram::klavesa(Qt::Key_Space);
    a->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    TFormS11* s11 = p.okno<TFormS11>();
    ASSERT_TRUE(s11);
    EXPECT_EQ(s11->f5key, (QStringList{QStringLiteral("O1"), QStringLiteral("O3")}));
}

TEST(UzivatelKaret, LimitsTypedIntoTheLimitsGridAreWrittenWithTheirChangeLogRow)
{
    UzivatelskyProgram p;
    s12Uloz({s12Polozka(QStringLiteral("N1")), s12Polozka(QStringLiteral("N2")), s12Karta(1, QStringLiteral("N1")),
             s12Karta(1, QStringLiteral("N2"))});
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    s12Stranka(k->PageControl1, TFormS12::StrLimity);
    QTableView* g = k->DBGridLimity;
    ASSERT_EQ(g->model()->rowCount(), 2);
    // The limits page is not the place for prices: only the limits take a value.
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    EXPECT_TRUE(k->btnVypocetLimitu->isEnabled());
    ASSERT_EQ(g->currentIndex().column(), s12Sloupec(g, QStringLiteral("MIN_1")));
    // The price column is shown on this page, but its cells must not carry the editable flag even
    // while a correction is open.
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, s12Sloupec(g, QStringLiteral("PCENA")))) & Qt::ItemIsEditable);
    UzivatelskyProgram::pis(QStringLiteral("5"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(g->currentIndex().column(), s12Sloupec(g, QStringLiteral("MAX_1")));
    UzivatelskyProgram::pis(QStringLiteral("20"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    // Past the last tab stop: the next row's first.
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(g->currentIndex().column(), s12Sloupec(g, QStringLiteral("MIN_1")));
    s12Klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9);
    // The casts drop the decimals, so the pair reads "5/20" whatever the scale of the columns.
    EXPECT_EQ(s12Hodnota(QStringLiteral("select cast(MIN_1 as integer) || '/' || cast(MAX_1 as integer) from S011 where CISLO = 'N1'")),
              QStringLiteral("5/20"));
    // The cursor had already moved on to N2 when the correction was written; a row merely visited
    // must keep its 0.
    EXPECT_EQ(s12Hodnota(QStringLiteral("select cast(MIN_1 as integer) from S011 where CISLO = 'N2'")), QStringLiteral("0"));
    // Two fields changed on one card make a single log row, and the untouched N2 adds none.
    EXPECT_EQ(s12Hodnota(u("select count(*) from H005 where TABULKA = 'S011' and POPISZMENY = 'limity'")), QStringLiteral("1"));
}

TEST(UzivatelKaret, UnderTheTyreTradeThePricesAreTheDealersWholesaleAndRetailPrices)
{
    UzivatelskyProgram p;
    // Discounts of category A: 20 % for dealer V, which gives the wholesale price, and 10 % for
    // dealer M, which gives the retail price. The update below puts both items in that category.
    s12Uloz({QStringLiteral("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('V', 'A', 20)"),
             QStringLiteral("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'A', 10)"),
             s12Polozka(QStringLiteral("T1")), s12Polozka(QStringLiteral("T2")),
             QStringLiteral("update S010 set KATSLEV = 'A'"),
             s12Karta(1, QStringLiteral("T1"), QStringLiteral("PCENA, PCENAD"), QStringLiteral("206.61, 250")),
             s12Karta(1, QStringLiteral("T2"), QStringLiteral("PCENA, PCENAD"), QStringLiteral("82.64, 100"))});
    // The installation's tyre trade and the user's dealer prices, for this test only.
    struct Pneu {
        Pneu() { Volby.ObchodPneu = true; TS002.UkazVOceny = 1; }
        // The destructor runs even when an ASSERT leaves the test early, so the switches do not
        // stay on for the tests that follow. It sets fixed values, false and 0, not the ones found
        // before.
        ~Pneu() { Volby.ObchodPneu = false; TS002.UkazVOceny = 0; }
    } pneu;
    TFormS12* k = s12Otevri(p);
    ASSERT_TRUE(k);
    // In this mode the PCENA and PCENAD columns show the two dealer prices, both reckoned from the
    // card's PCENAD. Starting from PCENA instead, the first would be 206.61 less 20 %, or 165.29.
    struct Pripad { int radek; const char* pole; const char* text; };
    // 250 less 20 % is 200 (whole units from 100), less 10 % 225; 100 less 20 % is 80.00, less 10 % 90.00.
    for (const Pripad& c : {Pripad{0, "PCENA", "200,00"}, Pripad{0, "PCENAD", "225,00"}, Pripad{1, "PCENA", "80,00"},
                            Pripad{1, "PCENAD", "90,00"}})
        EXPECT_EQ(k->vzhledBunky(c.radek, QLatin1String(c.pole)).text, QLatin1String(c.text)) << c.radek << c.pole;
    // The headings must change along with the figures, or a wholesale price would stand under the
    // title of the ordinary selling price.
    QStringList titulky;
    for (int c = 0; c < k->DBGrid1->model()->columnCount(); ++c)
        titulky << k->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(titulky.contains(QStringLiteral("Prod.cena VO"))) << titulky.join(QLatin1Char('|')).toStdString();
}
