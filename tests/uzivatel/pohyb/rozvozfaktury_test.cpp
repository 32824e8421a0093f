// Parcels that come from elsewhere than a waiting sale: the invoices marked
// in "Účetnictví → Faktury vystavené" become parcels of "Sklady → Kniha
// rozvozu" by "Balíky z označ.faktur" (every line one, the invoice's cash on
// delivery on the first one written), and "Balík bez faktury" takes a parcel
// typed into its dialog. From a fresh first start; the invoice is the data a
// user typed before.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTabBar>
#include <QTemporaryDir>
#include <QRegularExpression>
#include "accounting/faktury/formu13.h"
#include "books/seznamknihy.h"
#include "platform/settings.h"
#include "shared/context/th002.h"
#include "stock/rozvoz/forms41.h"
#include "stock/rozvoz/formsdf.h"
#include "stock/rozvoz/forms41_spolecne.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "shared/dialogs/formse4.h"
#include <QListWidget>
#include <QRadioButton>
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include <algorithm>
#include <QLabel>
#include "uzivatel/prvnifirma.h"
#include "platform/memtable/memtable.h"
#include "books/formc01.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace uzivatel_pohyb_rozvozfaktury_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// An invoice of three lines paid on delivery, 1 500 Kč in all, with a postal
// address and no delivery one.
void faktura()
{
    // The same day serves as issue and due date. It comes from the program's own clock, as ISO
    // text, so the invoice is dated by the day the program takes for today.
    const QString dnes = programtime::today().toString(Qt::ISODate);
    // The ADR columns differ from NAZEV1, MISTO and PSC on purpose: the parcel rows expected later
    // show "Delta sklad", Praha and 11000, which proves which of the two addresses was taken.
    // FORMAUHR 'D' is what later shows as DRUH D on the parcels.
    proved(u("insert into H023 (FAKTURA, KNIHA, DOKLAD, NAZEV, NAZEV1, ULICE, MISTO, PSC, ADRNAZEV1, ADRULICE, ADRMISTO,"
             " ADRPSC, TEL1, FORMAUHR, DATVYST, DATSPLAT, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
             " values (250007, 1, 0, 'Delta', 'Delta s.r.o.', 'Hlavní 1', 'Brno', '60200', 'Delta sklad', 'Skladová 3',"
             " 'Praha', '11000', '603 123 456', 'D', '%1', '%1', 1, 1500, 1500, 0, 0)")
                .arg(dnes));
    // Counted up before use, so the lines are RADEK 1 to 3 with CISLO C1 to C3; one value fills
    // both places of %1 in the statement.
    int r = 0;
    // The quantity is 2.75 so that its cut to whole pieces can be seen: the parcels are expected
    // with 2, where rounding would give 3. The lines have no prices, so the parcels' PCENAD is
    // expected as 0.
    for (const char* n : {"Kolo", "Řetěz", "Brzda"})
        proved(u("insert into H024 (FAKTURA, RADEK, CISLO, NAZEV, POPIS, MNOZ) values (250007, %1, 'C%1', '%2', 'díl', 2.75)")
                   .arg(++r)
                   .arg(u(n)));
}

// Opens the dispatch book from the menu and switches it by F2 into the state in which the tests
// use its parcel buttons. A menu item or window that is not there gives null, so a caller has to
// assert the result before using it.
TFormS41* kniha(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Kniha rozvozu")})) return nullptr;
    auto* k = p.okno<TFormS41>();
    if (!k) return nullptr;
    // The key press names no widget and goes to whatever has the focus, so the window is activated
    // and the grid focused before F2 is sent.
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    // A book that opened but did not take F2 also comes back as null; otherwise the tests would go
    // on and fail later in a less telling place.
    return k->bF2 ? k : nullptr;
}

// The same button is pressed three times while the conditions change: the invoice book closed,
// then open with nothing marked, then with one invoice marked. After that the rows prepared in
// S294 are edited and written into S254.
TEST(UzivatelPohybRozvozFaktury, TheMarkedInvoicesLinesBecomeParcelsAndTheFirstCarriesTheCashOnDelivery)
{
    UzivatelskyProgram p;
    // Messages are compared as whole lists further on, so whatever the first start said has to be
    // dropped first.
    p.odpovedi().clear();
    faktura();
    TFormS41* k = kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnFaktury->isEnabled());

    // the invoice book is not open: nothing changes
    klikni(k->btnFaktury);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Kniha faktur je zavřená !")});
    EXPECT_EQ(radky(u("select count(*) from S294")), QStringList{u("0")});

    // open, nothing marked
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    // The menu brings the dispatch book back to the front. The window found at the beginning is
    // still the one in use, so `k` stays valid.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    p.odpovedi().clear();
    klikni(k->btnFaktury);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejsou označené žádné faktury !")});

    // the invoice marked by Space in its book
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    // All rows are fetched before the search, so finding the invoice does not depend on how many
    // rows the grid has read so far.
    fv->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(fv->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {u("250007")}));
    zpracuj();
    fv->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    // The mark is checked in the invoice book itself, so a Space that missed the grid fails here
    // and not as a missing parcel later.
    ASSERT_TRUE(fv->JeOznacena(u("250007")));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    p.odpovedi().clear();
    klikni(k->btnFaktury);
    zpracuj();
    // The workstation number separates the prepared rows: it is the UZEL they are selected by and
    // also the base of their IDs.
    const int ws = TH002.LanCisloPC;
    // The base is the workstation number times a million, counted in 64 bits because an int would
    // overflow from workstation 2148 on. With workstation 3 the three rows have IDs 3000010,
    // 3000020 and 3000030.
    const QString id = QString::number(qint64(ws) * 1000000);
    // Subtracting the base leaves 10, 20 and 30, which makes the expectation independent of the
    // workstation. Each prepared row still shows the invoice's whole 1500 in PKCD; the amount is
    // left to one parcel when the rows are written.
    EXPECT_EQ(radky(u("select ID - %1, CKOD, FAKTURA, DRUH, PKCD, PCENAD, MNOZ, NAZEV, NAZEV1, MISTO, PSC, TELEFON, SKLAD"
                      " from S294 where UZEL = %2 order by ID")
                        .arg(id)
                        .arg(ws)),
              (QStringList{u("10|1010|250007|D|1500|0|2|Kolo|Delta sklad|Praha|11000|603 123 456|1"),
                           u("20|1020|250007|D|1500|0|2|Řetěz|Delta sklad|Praha|11000|603 123 456|1"),
                           u("30|1030|250007|D|1500|0|2|Brzda|Delta sklad|Praha|11000|603 123 456|1")}))
        << zpravy(p).toStdString();
    ASSERT_EQ(k->DBGridD21->rowCount(), 3);
    // This field counts the parcels on delivery, and all three are of that kind.
    EXPECT_EQ(k->EditPocDob->text(), u("3"));

    // a click into a parcel's weight: letters refused, a weight kept
    auto vaha = [&](int radek, const QString& text, QString* nabidnuto = nullptr) {
        // The weight dialog is modal, so the click below does not return until it is closed. The
        // step that fills it therefore has to be registered before the click.
        testsupport::ModalniSkript s;
        s.pak([text, nabidnuto](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            // A failed ASSERT leaves just this step, not the whole test; the class name printed
            // tells which window came up instead.
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The offered value has to be read before it is overwritten by the typed one.
            if (nabidnuto) *nabidnuto = d->textValue();
            d->setTextValue(text);
            d->accept();
        });
        // Column 5 holds the weight. The item's rectangle is in the viewport's coordinates, which
        // is why the click goes to the viewport and not to the table.
        const QRect r = k->DBGridD21->visualItemRect(k->DBGridD21->item(radek, 5));
        QTest::mouseClick(k->DBGridD21->viewport(), Qt::LeftButton, {}, r.center());
        zpracuj();
    };
    p.odpovedi().clear();
    vaha(1, u("abc"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná váha (abc) !")});
    // This text reads as a number, unlike "abc", but is far too large for a weight. What is
    // checked is that the stored weight stays 0.
    vaha(1, u("1e13"));
    EXPECT_EQ(radky(u("select VAHA from S294 where ID = %1 + 20").arg(id)), QStringList{u("0")});
    // The decimal comma is accepted and stored as 1.5. Row 1 of the grid is the second parcel,
    // hence the ID of base plus 20.
    vaha(1, u("1,5"));
    EXPECT_EQ(radky(u("select VAHA from S294 where ID = %1 + 20").arg(id)), QStringList{u("1.5")});
    QString nabidnuto;
    // The offer is the stored weight times the pieces: 1.5 for each of 2 pieces gives 3,00,
    // although 1,5 was typed the time before.
    vaha(1, u("1,5"), &nabidnuto);
    EXPECT_EQ(nabidnuto, u("3,00")) << "the parcel's total weight offered";

    // "Zápis": three parcels of the first carrier, the invoice's cash on delivery on the first
    p.odpovedi().clear();
    // The answer is queued before the click because the question is asked while the click is still
    // being handled.
    p.odpovedi().answer(ui::No);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // Before the write all three rows showed 1500. Now the first keeps it and the others have 0,
    // so the carrier collects 1500 in all and not 4500.
    const QStringList s254 = radky(u("select FAKTURA, DRUH, PKCD from S254 order by ID"));
    ASSERT_EQ(s254.size(), 3) << zpravy(p).toStdString();
    EXPECT_EQ(s254, (QStringList{u("250007|D|1500"), u("250007|D|0"), u("250007|D|0")}));
}

// An invoice of 25 boards at 544,50 with VAT paid by bank transfer, rounded
// to 13 613 Kč by its rounding line, as the invoice writer stores it.
void fakturaPrevodem()
{
    // As for the other invoice, one date from the program's clock serves for both issue and
    // payment.
    const QString dnes = programtime::today().toString(Qt::ISODate);
    // FORMAUHR is 'P' here and no ADR column is filled. The total adds up from the two lines
    // below: 25 × 544.5 = 13612.5, and the rounding of 0.5 makes 13613.
    proved(u("insert into H023 (FAKTURA, KNIHA, DOKLAD, NAZEV, NAZEV1, ULICE, MISTO, PSC, TEL1, FORMAUHR, DATVYST, DATSPLAT,"
             " KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
             " values (250008, 1, 0, 'Delta', 'Delta s.r.o.', 'Hlavní 1', 'Brno', '60200', '603 123 456', 'P', '%1', '%1', 1,"
             " 13613, 13613, 0, 0)")
                .arg(dnes));
    // The price with VAT follows from the one without: 450 × 1.21 = 544.5.
    proved(u("insert into H024 (FAKTURA, RADEK, DRUH, CISLO, NAZEV, POPIS, MNOZ, PCENA, PCENAD, SAZBADPH)"
             " values (250008, 1, '1', 'B200', 'Prkno', 'smrk', 25, 450, 544.5, 21)"));
    // The rounding line differs from goods by DRUH '9' and has no NAZEV. Its amounts agree with
    // the rate as well: 0.41 × 1.21 = 0.4961, which is 0.5 after rounding.
    proved(u("insert into H024 (FAKTURA, RADEK, DRUH, CISLO, NAZEV, POPIS, MNOZ, PCENA, PCENAD, SAZBADPH)"
             " values (250008, 2, '9', 'ZAOK', '', 'aut.zaokrouhlení', 1, 0.41, 0.5, 21)"));
}

// Paid by transfer: the boards are one ordinary parcel at their own price, the
// rounding line is none, and nothing goes on delivery.
TEST(UzivatelPohybRozvozFaktury, AnInvoicePaidByTransferIsOneOrdinaryParcelAtItsLinesPrice)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    fakturaPrevodem();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    fv->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(fv->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {u("250008")}));
    zpracuj();
    fv->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    // The dispatch book is opened after the marking, while the invoice book stays open behind it;
    // the button needs that book open to find the marks.
    TFormS41* k = kniha(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    klikni(k->btnFaktury);
    zpracuj();
    const int ws = TH002.LanCisloPC;
    // Two invoice lines give one row, so the rounding line made no parcel. PKCD still carries the
    // invoice total with the rounding in it, 13613, while PCENAD is the price of one board.
    EXPECT_EQ(radky(u("select CKOD, DRUH, MNOZ, PCENAD, PKCD, NAZEV from S294 where UZEL = %1 order by ID").arg(ws)),
              QStringList{u("1010|B|25|544.5|13613|Prkno")})
        << zpravy(p).toStdString();
    ASSERT_EQ(k->DBGridD21->rowCount(), 1);
    EXPECT_EQ(k->DBGridD21->horizontalHeaderItem(6)->text(), u("Cena s DPH"));
    // The grid shows pieces times price, 25 × 544.5 = 13612,50, and not the invoice total. Plain
    // and no-break spaces are removed so that the thousands separator does not matter.
    EXPECT_EQ(k->DBGridD21->item(0, 6)->text().remove(QChar(0xa0)).remove(u(" ")), u("13612,50"));
    // The two counters split by kind: the parcel of DRUH B counts in the first and leaves the
    // count of parcels on delivery at 0.
    EXPECT_EQ(k->EditPocBal->text(), u("1"));
    EXPECT_EQ(k->EditPocDob->text(), u("0"));

    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // PKCD keeps 13613 on the written parcel too, so it is DRUH B, not a zero amount, that tells
    // this parcel from one on delivery.
    EXPECT_EQ(radky(u("select FAKTURA, DRUH, PKCD, MNOZ from S254 order by ID")), QStringList{u("250008|B|13613|25")})
        << zpravy(p).toStdString();
    // The goods of the parcel are written into S255 beside it, and there too the rounding line
    // does not appear.
    EXPECT_EQ(radky(u("select NAZEV, MNOZ, PCENAD from S255")), QStringList{u("Prkno|25|544.5")});
}

// "Přidat balík k faktuře" on the boards' row: one piece goes into a parcel of
// its own of the same invoice.
TEST(UzivatelPohybRozvozFaktury, AParcelAddedToTheInvoiceTakesOnePiece)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    fakturaPrevodem();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    fv->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(fv->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {u("250008")}));
    zpracuj();
    fv->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    TFormS41* k = kniha(p);
    ASSERT_TRUE(k);
    klikni(k->btnFaktury);
    zpracuj();
    ASSERT_EQ(k->DBGridD21->rowCount(), 1);
    // the row the grid shows chosen is the one the command takes, clicked or not
    p.odpovedi().clear();
    // The grid has not been clicked since it was filled, so the button has to be enabled by the
    // grid's current row alone.
    ASSERT_TRUE(k->btnDalsiBal->isEnabled());
    klikni(k->btnDalsiBal);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The piece is moved, not added: 25 becomes 24 and 1. The new parcel's CKOD is the next one
    // after its source, 1010 + 1 = 1011, which fits into the gap left by numbering lines in tens.
    EXPECT_EQ(radky(u("select CKOD, MNOZ, FAKTURA from S294 where UZEL = %1 order by CKOD").arg(TH002.LanCisloPC)),
              (QStringList{u("1010|24|250008"), u("1011|1|250008")}));
    EXPECT_EQ(k->DBGridD21->rowCount(), 2);
    EXPECT_EQ(k->EditPocBal->text(), u("2"));
}

TEST(UzivatelPohybRozvozFaktury, AParcelTypedByHandNeedsAnAddressAndAPhone)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormS41* k = kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnBalik->isEnabled());
    const int ws = TH002.LanCisloPC;
    // Just the phone and the amount vary between the cases; the address is the same each time and
    // is typed by the step below.
    struct Pripad {
        const char *telefon, *cena;
    };
    auto balik = [&](const Pripad& c) {
        testsupport::ModalniSkript s;
        // The case is captured by value, so the step does not depend on the caller's temporary
        // still existing when the dialog comes up.
        s.pak([c](QWidget* w) {
            auto* d = qobject_cast<TFormSDF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Balík bez faktury"));
            // The firm's name is typed first because leaving that field may fill others. The
            // fields after it are then typed over, so the final content is what stands in this
            // table.
            for (auto [e, t] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
                     {d->EditNazevDO, "Novák"}, {d->EditNazev1, "Jan Novák"}, {d->EditUlice, "Polní 7"},
                     {d->EditMisto, "Kolín"}, {d->EditPSC, "28002"}, {d->EditTelefon, c.telefon}, {d->EditPCenaD, c.cena}}) {
                // Moving the focus makes the field before it lose the focus, as it would under a
                // user's hand, so whatever the dialog does on leaving a field takes place here
                // too.
                e->setFocus();
                e->selectAll();   // the name the firm's name put there is typed over
                testsupport::pis(e, u(t));
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            // an amount that is none is said with the dialog still open and all typed kept
            if (d->isVisible()) {
                EXPECT_EQ(d->EditNazev1->text(), u("Jan Novák"));
                EXPECT_EQ(d->EditPCenaD->text(), QString::fromUtf8(c.cena));
                // The focus is expected on the amount, so the user can correct it straight away.
                EXPECT_EQ(QApplication::focusWidget(), d->EditPCenaD);
                QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
            }
        });
        klikni(k->btnBalik);
        zpracuj();
    };
    // The clock is read before and after the entries because the number given to a parcel contains
    // the time, which can be checked just as lying between the two.
    const QTime pred = programtime::timeOfDay();
    // The phone is empty while the address is complete, so this case shows that the phone alone is
    // enough to refuse the parcel.
    balik({"", "100"});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Neúplné zadání - adresa a telefon musí být vyplněné !")});
    EXPECT_EQ(radky(u("select count(*) from S294")), QStringList{u("0")});
    p.odpovedi().clear();
    balik({"603111222", "abc"});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná dobírka (abc) !")});
    EXPECT_EQ(radky(u("select count(*) from S294")), QStringList{u("0")});
    p.odpovedi().clear();
    // An amount of 0 gives an ordinary parcel of DRUH B; the next one, with 250, becomes DRUH D.
    balik({"603111222", "0"});
    balik({"  ", "250"});   // a phone of blanks is one
    const QTime po = programtime::timeOfDay();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QStringList r = radky(u("select ID, CKOD, RADEK, DRUH, PKCD, NAZEV, POPIS, MNOZ, SKLAD, FAKTURA from S294"
                                  " where UZEL = %1 order by ID").arg(ws));
    ASSERT_EQ(r.size(), 2);
    // Compared by its beginning, because the last column ends in a time that differs in each run.
    // ID and CKOD go up by five here, 5 and then 10, and RADEK counts the parcels from 1.
    EXPECT_TRUE(r[0].startsWith(u("5|5|1|B|0|OSTATNÍ|bez faktury|1|0|99"))) << r[0].toStdString();
    EXPECT_TRUE(r[1].startsWith(u("10|10|2|D|250|OSTATNÍ|bez faktury|1|0|99"))) << r[1].toStdString();
    // the invoice number is "99" and the time of day
    const QString f = r[0].section(u("|"), 9);
    const QTime cas = QTime::fromString(f.mid(2), u("HHmmss"));
    ASSERT_TRUE(cas.isValid()) << f.toStdString();
    // The number holds whole seconds, so a parcel made at 14:25:30.700 reads as 14:25:30 and seems
    // older than the time taken before it. The second of slack on both sides allows for that.
    EXPECT_TRUE(cas >= pred.addSecs(-1) && cas <= po.addSecs(1)) << f.toStdString();
    EXPECT_EQ(k->DBGridD21->rowCount(), 2);
}

// A step choosing the row of the picker's list whose column `klic` is `kod`.
testsupport::ModalniSkript::Krok vyber(const char* klic, const QString& kod, QStringList* nabidnuto = nullptr)
{
    return [klic, kod, nabidnuto](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01) << w->metaObject()->className();
        MemTable& s = c01->pFIBDataSetC;
        // The column is found by name, and an unknown name gives a negative index, which stops the
        // step before any value is read with it.
        const int i = s.fieldIndex(QLatin1String(klic));
        ASSERT_GE(i, 0) << klic;
        int radek = -1;
        // The loop goes on after a match so that `nabidnuto` gets the whole list in the order
        // offered. If the code occurred twice, the last row would be chosen.
        for (int r = 0; r < s.RecordCount(); ++r) {
            // Values are trimmed, so padding around a code does not spoil the comparison.
            const QString k = s.valueAt(r, i).toString().trimmed();
            if (nabidnuto) *nabidnuto << k;
            if (k == kod) radek = r;
        }
        ASSERT_GE(radek, 0) << kod.toStdString();
        // The row is reached by keys as a user would do it: Ctrl+Home to the first row, then Down
        // once for each row before the wanted one. For row index 2 that is two presses, and Return
        // takes it.
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

// The firm's name typed: the address book's firm gives its IČ, DIČ and its one
// delivery place; the town typed picks its post code from the list; a firm of
// two delivery places offers them.
TEST(UzivatelPohybRozvozFaktury, AParcelTypedByHandTakesTheFirmTownAndDeliveryPlaceFromTheLists)
{
    UzivatelskyProgram p;
    // A fatal failure inside the called function returns just from that function, so without this
    // wrapper the test would go on with no firm in the address book.
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    // The number joins the contacts below to the firm. An empty result gives an empty string here
    // and is stopped by the next line.
    const QString cislo = radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0);
    ASSERT_FALSE(cislo.isEmpty());
    // what the user keeps in the address book and the town list
    proved(u("insert into H033 (CISLO, CKP, JMENO, ULICE, MISTO, PSC, TELEFON) values (%1, 1, 'Jan Delta', 'Krátká 3',"
             " 'Olomouc', '77900', '585111222')").arg(cislo));
    proved(u("insert into H033 (CISLO, CKP, JMENO, ULICE, MISTO, PSC, TELEFON) values (%1, 100, 'Sklad Delta',"
             " 'Skladová 3', 'Praha', '11000', '222333444')").arg(cislo));
    // Two of the three towns begin with "Kol", the start typed later, so the picker has something
    // to choose from, and Brno shows whether the list is narrowed.
    for (const char* r : {"('28002', 'Kolín', 'KO')", "('28001', 'Kolín 1', 'KO')", "('60200', 'Brno', 'BM')"})
        proved(u("insert into HS06 (PSC, MISTO, OKRES) values %1").arg(u(r)));
    p.odpovedi().clear();
    TFormS41* k = kniha(p);
    ASSERT_TRUE(k);
    QStringList obce;
    {
        testsupport::ModalniSkript s;
        // The steps are used up in the order in which windows open. This one is still running when
        // its Tab opens a picker, which the second step serves, and later another for the third.
        // The order of registration below must therefore follow the order of typing here.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (const char* popis : {"Název firmy", "Jméno", "Místo / PSČ", "Telefon", "IČ", "DIČ", "Částka", "Adresa dodání:"})
                EXPECT_FALSE(d->findChildren<QLabel*>().isEmpty() &&
                             std::none_of(d->findChildren<QLabel*>().begin(), d->findChildren<QLabel*>().end(),
                                          [&](QLabel* l) { return l->text() == QString::fromUtf8(popis); }))
                    << popis;
            // Leaving the field by Tab starts the search, and lower case finds "Delta s.r.o.". By
            // the time this call returns the picker has been served and closed, so the results can
            // be checked at once.
            napis(d->EditNazevDO, u("delta"), Qt::Key_Tab);
            EXPECT_EQ(d->EditNazevDO->text(), u("Delta s.r.o."));
            EXPECT_EQ(d->EditICO->text(), u("25596641"));
            EXPECT_EQ(d->EditDIC->text(), u("CZ25596641"));
            // the one delivery place (contact above 99)
            EXPECT_EQ(d->EditNazev1->text(), u("Sklad Delta"));
            EXPECT_EQ(d->EditUlice->text(), u("Skladová 3"));
            EXPECT_EQ(d->EditMisto->text(), u("Praha"));
            EXPECT_EQ(d->EditPSC->text(), u("11000"));
            EXPECT_EQ(d->EditTelefon->text(), u("222333444"));
            // With the address and the phone filled from the address book, the focus goes past
            // them to the amount, the next thing to type.
            EXPECT_EQ(QApplication::focusWidget(), d->EditPCenaD);
            // Typed over the Praha of the delivery place, so the town and its post code are
            // replaced while the street stays.
            napis(d->EditMisto, u("Kol"), Qt::Key_Tab);
            EXPECT_EQ(d->EditMisto->text(), u("Kolín"));
            EXPECT_EQ(d->EditPSC->text(), u("28002"));
            // Written as a user would, with a space between thousands and a decimal comma; it is
            // stored as 1250.5.
            napis(d->EditPCenaD, u("1 250,50"), Qt::Key_Tab);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        s.pak(vyber("NAZEV", u("Delta s.r.o.")));
        s.pak(vyber("MISTO", u("Kolín"), &obce));
        klikni(k->btnBalik);
        zpracuj();
    }
    // Both towns beginning with "Kol" were offered and Brno was not.
    EXPECT_EQ(obce, (QStringList{u("Kolín"), u("Kolín 1")}));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The firm's name and the delivery place's name go into separate columns. The row mixes the
    // sources as typed: the street and phone of the delivery place, but the town and post code
    // picked afterwards.
    EXPECT_EQ(radky(u("select NAZEVDO, NAZEV1, ULICE, MISTO, PSC, TELEFON, DRUH, PKCD from S294 where UZEL = %1")
                        .arg(TH002.LanCisloPC)),
              QStringList{u("Delta s.r.o.|Sklad Delta|Skladová 3|Kolín|28002|222333444|D|1250.5")});

    // a second delivery place: both offered, the one chosen taken with its number
    proved(u("insert into H033 (CISLO, CKP, JMENO, ULICE, MISTO, PSC, TELEFON) values (%1, 101, 'Prodejna Delta',"
             " 'Nová 9', 'Brno', '60200', '541000111')").arg(cislo));
    QStringList mista;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDF*>(w);
            ASSERT_TRUE(d);
            napis(d->EditNazevDO, u("delta"), Qt::Key_Tab);
            EXPECT_EQ(d->EditNazev1->text(), u("Prodejna Delta"));
            EXPECT_EQ(d->EditMisto->text(), u("Brno"));
            // The number of the chosen contact stays in the dialog, which shows that 101 was taken
            // and not the 100 used before.
            EXPECT_EQ(d->EditEvCislo->text(), u("101"));
            // Cancelled, because this round is about what the dialog offers and not about a second
            // parcel.
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        s.pak(vyber("NAZEV", u("Delta s.r.o.")));
        s.pak(vyber("CKP", u("101"), &mista));
        klikni(k->btnBalik);
        zpracuj();
    }
    // "Prodejna" sorts before "Sklad", hence 101 before 100. Contact 1 is missing from the list
    // because it is no delivery place.
    EXPECT_EQ(mista, (QStringList{u("101"), u("100")})) << "the places by name";
}

// The invoice marked in "Faktury vystavené" written as three parcels of the
// post (cash on delivery) from the dispatch book.
void postovniBaliky(UzivatelskyProgram& p, TFormS41*& k, const QString& dopravce = QStringLiteral("POST CZ"))
{
    p.odpovedi().clear();
    faktura();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    fv->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(fv->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {u("250007")}));
    zpracuj();
    fv->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    k = kniha(p);
    ASSERT_TRUE(k);
    // The carriers' radio buttons are named "ZD_" plus the carrier's name, so the same text finds
    // the button here and the parcels by ZPUSDOPR below.
    auto* posta = k->findChild<QRadioButton*>(u("ZD_") + dopravce);
    ASSERT_TRUE(posta);
    // The click is aimed near the left edge, where the round mark is. A radio button can be wider
    // than its text, and a click in its empty part would do nothing.
    UzivatelskyProgram::klikni(posta, QPoint(6, posta->height() / 2));
    // The carrier has to be set before the parcels are prepared and written, as the tests that
    // follow send by carrier.
    ASSERT_TRUE(posta->isChecked());
    klikni(k->btnFaktury);
    zpracuj();
    ASSERT_EQ(k->DBGridD21->rowCount(), 3) << zpravy(p).toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // An empty DATEMAIL means that the parcel has not been sent yet. The sending tests rely on
    // starting with three such parcels of this carrier.
    ASSERT_EQ(radky(u("select count(*) from S254 where ZPUSDOPR = '%1' and DATEMAIL is null").arg(dopravce)), QStringList{u("3")})
        << radky(u("select ZPUSDOPR, CKOD from S254")).join(u(";")).toStdString() << zpravy(p).toStdString()
        << zpravy(p).toStdString();
}

// The post's parcels of a marked invoice written, then "Poslat data": the
// data file zipped goes to the post's address over the mail server, the batch
// is recorded and the parcels stamped; a second run finds nothing new.
TEST(UzivatelPohybRozvozFaktury, ThePostsParcelsGoAsADataFileByMail)
{
    UzivatelskyProgram p;
    TFormS41* k = nullptr;
    postovniBaliky(p, k);
    ASSERT_TRUE(k);
    // The mail goes to a server run by the test on this computer, which keeps what it receives, so
    // the contents can be read back.
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    QTemporaryDir slozka;
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("KodPostCZ"), u("B1234"));
    settings::write(klic, u("EmailPOSTCZ"), u("posta@example.cz"));
    // The data file is written into a temporary folder, where it can be looked for and which
    // disappears with the test.
    settings::write(klic, u("SlozkaPosta"), slozka.path());
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    // Used three times below. The carrier is picked by its exact name in the modal list, so the
    // step does not depend on the order of the carriers.
    auto poslat = [&] {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSE4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // the carriers whose data go: both of a fresh firm
            ASSERT_EQ(d->ListBox1->count(), 2);
            const QList<QListWidgetItem*> p = d->ListBox1->findItems(u("POST CZ"), Qt::MatchExactly);
            ASSERT_EQ(p.size(), 1);
            d->ListBox1->setCurrentItem(p.first());
            QTest::mouseClick(d->btnPoslat, Qt::LeftButton);
        });
        klikni(k->btnPoslatData);
        zpracuj();
    };
    ASSERT_TRUE(k->btnPoslatData->isEnabled());
    p.odpovedi().clear();
    poslat();
    // Just the last message is compared, since others may come before it while the data are sent.
    EXPECT_EQ(p.odpovedi().texts().value(p.odpovedi().texts().size() - 1), u("Byl proveden export dat pro POST CZ !"))
        << zpravy(p).toStdString();
    // The batch counts the kinds apart: no ordinary parcel and three on delivery, as the invoice
    // is paid that way.
    EXPECT_EQ(radky(u("select ZPUSDOPR, POCETB, POCETD, DAVKA from S256")), QStringList{u("POST CZ|0|3|1")});
    EXPECT_EQ(radky(u("select count(*) from S254 where DAVKA = 1 and DATEMAIL is not null")), QStringList{u("3")});
    EXPECT_TRUE(QFile::exists(QDir(slozka.path()).filePath(u("nb001340.121"))));
    ASSERT_EQ(smtp.mails().size(), 1);
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    EXPECT_TRUE(mail.contains("posta@example.cz"));
    EXPECT_TRUE(mail.contains("nb001340.121")) << mail.left(2000).toStdString();

    p.odpovedi().clear();
    poslat();
    // All three parcels are stamped now, so the same command finds none to send. The unchanged
    // counts of batches and mails show that it stopped before either was made.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyly nalezeny žádné nové údaje pro výstup dat !")});
    EXPECT_EQ(radky(u("select count(*) from S256")), QStringList{u("1")});
    EXPECT_EQ(smtp.mails().size(), 1);

    // F8 "Zrušit uzávěrku označených balíků": nothing marked is said; two
    // marked parcels are closed no more, exactly those, and go with the next send
    auto zrusUzaverku = [&] {
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = k->findChild<QAction*>(u("mnuF8_21"));
        ASSERT_TRUE(a && k->MenuF8->actions().contains(a));
        k->MenuF8->setActiveAction(a);
        QTest::keyClick(k->MenuF8, Qt::Key_Return);
        zpracuj();
    };
    // The book is read again so that the grid shows the parcels as they are after the send.
    k->btnObnovitClick(nullptr);
    zpracuj();
    p.odpovedi().clear();
    zrusUzaverku();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není označen žádný balík !")});
    k->DBGrid1->setFocus();
    // Home goes to the first row, and two presses of Space mark two different parcels, because the
    // current row moves on after each mark. Had it stayed, the second press would not give a
    // second key.
    UzivatelskyProgram::klavesa(Qt::Key_Home);
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(k->f5key.size(), 2);
    // A copy is taken because the command may empty the marks, and the codes are needed afterwards
    // to compare them with the database.
    const QStringList oznacene = k->f5key;
    p.odpovedi().clear();
    // The refusal is tried first: the question names the number of marked parcels, and after No
    // every parcel must still have its stamp.
    p.odpovedi().answer(ui::No);
    zrusUzaverku();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zrušit uzávěrku označených balíků (2) ?")});
    EXPECT_EQ(radky(u("select count(*) from S254 where DATEMAIL is null")), QStringList{u("0")});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    zrusUzaverku();
    // The first text is the question answered by Yes; the result is the second.
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Byla zrušena uzávěrka označených balíků (2) !")) << zpravy(p).toStdString();
    // Both lists hold CKOD. The query is sorted, and the marks were made from the top of the grid
    // down, so they can be compared directly.
    EXPECT_EQ(radky(u("select CKOD from S254 where DATEMAIL is null order by CKOD")), oznacene);
    EXPECT_EQ(radky(u("select count(*) from S254 where DATEMAIL is not null")), QStringList{u("1")});
    p.odpovedi().clear();
    poslat();
    // The two released parcels make a batch of their own, number 2, while the record of batch 1
    // keeps its 3 although two of its parcels went again.
    EXPECT_EQ(radky(u("select DAVKA, POCETD from S256 order by DAVKA")), (QStringList{u("1|3"), u("2|2")})) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S254 where DATEMAIL is null")), QStringList{u("0")});
}

// The post's data with its barcode sheet; a site range that is no range is
// refused first. Then the write's batch prints its cash-on-delivery list by
// F6 from "Zpracované dávky" (its dispatch list of parcels is refused), and
// the sent batch goes again from "Odeslaná data zásilek".
TEST(UzivatelPohybRozvozFaktury, TheSentBatchGoesAgainFromItsPageAndTheBatchPrintsItsList)
{
    UzivatelskyProgram p;
    TFormS41* k = nullptr;
    postovniBaliky(p, k);
    ASSERT_TRUE(k);
    // Kept for the end of the printing part, where each code has to be found in the printed list.
    const QStringList kody = radky(u("select CKOD from S254 where ZPUSDOPR = 'POST CZ' order by CKOD"));
    ASSERT_EQ(kody.size(), 3);

    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    QTemporaryDir slozka;
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("KodPostCZ"), u("B1234"));
    settings::write(klic, u("EmailPOSTCZ"), u("posta@example.cz"));
    settings::write(klic, u("SlozkaPosta"), slozka.path());
    settings::write(klic, u("CKpdfPOSTCZ"), u("1"));
    // Text that is no range at all. The send has to stop on it before a batch is recorded or a
    // mail leaves, which the counts after the message confirm.
    settings::write(klic, u("RozsahUzlu1"), u("abc"));
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    auto poslat = [&] {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSE4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> p = d->ListBox1->findItems(u("POST CZ"), Qt::MatchExactly);
            ASSERT_EQ(p.size(), 1);
            d->ListBox1->setCurrentItem(p.first());
            QTest::mouseClick(d->btnPoslat, Qt::LeftButton);
        });
        klikni(k->btnPoslatData);
        zpracuj();
    };
    p.odpovedi().clear();
    poslat();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně nastavený rozsah balíků uzlu 1 (abc) - od-do v celých číslech !")});
    EXPECT_EQ(radky(u("select count(*) from S256")), QStringList{u("0")});
    EXPECT_TRUE(smtp.mails().isEmpty());
    // A range with just its upper end given is accepted, so the same send now goes through.
    settings::write(klic, u("RozsahUzlu1"), u("-20000000"));
    p.odpovedi().clear();
    poslat();
    EXPECT_EQ(p.odpovedi().texts().value(p.odpovedi().texts().size() - 1), u("Byl proveden export dat pro POST CZ !"))
        << zpravy(p).toStdString();
    // With the barcode sheet switched on the send makes two mails: the data file first and the
    // sheet as the second, which is why index 1 is read.
    ASSERT_EQ(smtp.mails().size(), 2);
    const QByteArray list = netservers::Server::read(smtp.mails()[1]);
    EXPECT_TRUE(list.contains("carkody_POSTCZ.pdf")) << list.left(2000).toStdString();

    // Changes the page by a click on its tab and returns whether the page really changed, so
    // callers can assert it.
    auto stranka = [&](int i) {
        QTabBar* b = k->PageControl1->tabBar();
        UzivatelskyProgram::klikni(b, b->tabRect(i).center());
        zpracuj();
        return k->PageControl1->currentIndex() == i;
    };
    // ---- F6 on the batches page: the current batch is what prints
    ASSERT_TRUE(stranka(2));
    ASSERT_EQ(k->GridDavky->rowCount(), 1);
    // The written batch is one of parcels on delivery. This decides which of the two reports below
    // can be printed from it.
    ASSERT_EQ(k->GridDavky->item(0, 2)->text(), u("D"));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // This report lists ordinary parcels, so for a batch on delivery it ends in a message and
        // no preview opens; the script needs no further step.
        s.pak(testsupport::nahledSestavy(u("TSKPPL01")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Dávka dobírek - nelze tisknout seznam balíků !")});
    QTemporaryDir vystup;
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Tisknout zkrácený seznam zásilek ?"
    {
        testsupport::ModalniSkript s;
        // Two windows come in turn: the choice of the report, then its preview, which is saved as
        // a PDF so that the printed text can be read.
        s.pak(testsupport::nahledSestavy(u("TSKPPL02")));
        s.pak(ulozNahled(vystup.path(), u("dobirky")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("dobirky.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    // The list has to name each of the three parcels, and also the carrier, the count and the
    // goods, so a heading with an empty body would fail.
    for (const QString& co : kody + QStringList{u("Seznam dobírkových balíků"), u("POST CZ"), u("Počet balíků: 3"), u("Kolo")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << "\n" << text.toStdString();

    // ---- the sent batch again, to the post's address only
    ASSERT_TRUE(stranka(3));
    ASSERT_EQ(k->GridOdeslane->rowCount(), 1);
    EXPECT_EQ(k->GridOdeslane->item(0, 1)->text(), u("POST CZ"));
    ASSERT_TRUE(k->btnPosliDavku->isEnabled());
    // The address is taken away to show that it is read when the batch is sent again, not kept
    // from the first send. Even after Yes no mail leaves.
    settings::write(klic, u("EmailPOSTCZ"), QString());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnPosliDavku);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts().value(p.odpovedi().texts().size() - 1),
              u("Není nastavena mailová adresa pro odeslání souboru zásilek !"))
        << zpravy(p).toStdString();
    EXPECT_EQ(smtp.mails().size(), 2);
    settings::write(klic, u("EmailPOSTCZ"), u("posta@example.cz"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnPosliDavku);
    zpracuj();
    // Compared by its beginning because the date of the send follows.
    EXPECT_TRUE(zpravy(p).startsWith(u("Opravdu chcete znovu odeslat soubory zásilek\npro POST CZ ze dne "))) << zpravy(p).toStdString();
    EXPECT_EQ(smtp.mails().size(), 2) << "No sends nothing";
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnPosliDavku);
    zpracuj();
    // One more mail and not two: the barcode sheet, still switched on, does not go again with the
    // data file.
    ASSERT_EQ(smtp.mails().size(), 3) << zpravy(p).toStdString();
    const QByteArray znovu = netservers::Server::read(smtp.mails()[2]);
    EXPECT_TRUE(znovu.contains("posta@example.cz"));
    EXPECT_TRUE(znovu.contains("nb001340.121")) << znovu.left(2000).toStdString();
    const QString zprava = p.odpovedi().texts().value(p.odpovedi().texts().size() - 1);
    const QString zacatek = u("Na email posta@example.cz byl odeslán soubor ");
    ASSERT_TRUE(zprava.startsWith(zacatek) && zprava.endsWith(u("nb001340.121 !"))) << zprava.toStdString();
    // The message is the opening text, the path and " !". Cutting off the opening and the last two
    // characters leaves the path, and the file named there must exist.
    EXPECT_TRUE(QFileInfo::exists(zprava.mid(zacatek.size()).chopped(2))) << zprava.toStdString();
    EXPECT_EQ(radky(u("select count(*) from S256")), QStringList{u("1")}) << "a resend records no batch";
    settings::write(klic, u("CKpdfPOSTCZ"), QString());
    settings::write(klic, u("RozsahUzlu1"), QString());
}

// The UPU S10 identifier as the post's rules give it: two letters, the eight
// digits of the serial, its check digit (weights 8 6 4 2 3 5 9 7; 11 less the
// remainder by 11, 10 giving 0 and 11 giving 5) and "CZ".
bool jeS10(const QString& k)
{
    static const QRegularExpression tvar(u("^[A-Z]{2}[0-9]{9}CZ$"));
    // Everything below reads fixed positions, so the shape is checked first: 13 characters, with
    // plain digits in positions 2 to 10.
    if (!tvar.match(k).hasMatch()) return false;
    static const int vahy[8] = {8, 6, 4, 2, 3, 5, 9, 7};
    int soucet = 0;
    // For the serial 12345678 the sum is 8 + 12 + 12 + 8 + 15 + 30 + 63 + 56 = 204. The remainder
    // by 11 is 6 and the digit 11 - 6 = 5, so DR123456785CZ passes.
    for (int i = 0; i < 8; ++i) soucet += (k[2 + i].unicode() - '0') * vahy[i];
    // The result lies between 1 and 11, so 10 and 11, from the remainders 1 and 0, are the two
    // values that do not fit one digit and need replacing.
    int c = 11 - soucet % 11;
    if (c == 10) c = 0;
    if (c == 11) c = 5;
    return k[10].unicode() - '0' == c;
}

// "Čárové kódy - pošta" of the post's parcels: the sheet's barcodes, as a
// reader reads them, are the parcels' S10 identifiers.
TEST(UzivatelPohybRozvozFaktury, ThePostsBarcodeSheetCarriesS10Identifiers)
{
    UzivatelskyProgram p;
    TFormS41* k = nullptr;
    postovniBaliky(p, k);
    ASSERT_TRUE(k);
    const QStringList kody = radky(u("select CKOD from S254 where ZPUSDOPR = 'POST CZ' order by CKOD"));
    ASSERT_EQ(kody.size(), 3);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    p.odpovedi().clear();
    klikni(k->btnKodyPosta);
    zpracuj();
    const QString zprava = zpravy(p);
    // The end is searched for from the start of the path on, so a ".pdf" earlier in the message
    // could not be taken for it.
    const qsizetype od = zprava.indexOf(u("v souboru ")), po = zprava.indexOf(u(".pdf"), od);
    ASSERT_TRUE(od >= 0 && po > od) << zprava.toStdString();
    // The text before the path has 10 characters, and the 4 added keep ".pdf" in. With `od` 20 and
    // `po` 50 the path starts at 30 and has 50 + 4 - 20 - 10 = 24 characters.
    const QString arch = zprava.mid(od + 10, po + 4 - od - 10);
    QTemporaryDir obrazky;
    const QStringList prectene = testsupport::carovyKodPdf(arch, obrazky.filePath(u("kody"))).split(u("\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(prectene.size(), 3) << prectene.join(u("; ")).toStdString();
    QStringList s10;
    for (const QString& r : prectene) {
        // What stands before the first colon is dropped and the rest is taken as the code.
        const QString kod = r.section(QLatin1Char(':'), 1);
        EXPECT_TRUE(jeS10(kod)) << kod.toStdString();
        s10 << kod;
    }
    // The reader may find the barcodes in another order than the parcels have, so they are sorted
    // to match the query ordered by CKOD.
    s10.sort();
    // each parcel's serial (its number without the series' code and the check digit)
    for (int i = 0; i < 3; ++i) {
        // Eight characters from position 2 are the part both numbers share. What stands around it
        // may differ, so the whole codes are not compared.
        EXPECT_EQ(s10[i].mid(2, 8), kody[i].mid(2, 8)) << kody[i].toStdString();
        EXPECT_TRUE(s10[i].startsWith(u("DR")));
    }
    // The code also has to be on the sheet as readable text, not just as bars.
    EXPECT_TRUE(testsupport::textPdf(arch).contains(s10[0]));
    // The program chose where to write the sheet, outside the temporary folder, so it is deleted
    // here.
    QFile::remove(arch);
}

// PPL's parcels go to its web service (one on 127.0.0.1 over TLS, the
// account's password kept sealed); "Nastav email" keeps PPL's address (a
// wrong one refused) and "Archiv dat PPL" sends that send again as PPL's
// text files by mail, recording nothing new.
TEST(UzivatelPohybRozvozFaktury, PplsParcelsGoToItsServiceAndAPastSendGoesAgainByMail)
{
    UzivatelskyProgram p;
    TFormS41* k = nullptr;
    postovniBaliky(p, k, u("PPL CZ"));
    ASSERT_TRUE(k);
    const QStringList kody = radky(u("select CKOD from S254 where ZPUSDOPR = 'PPL CZ' order by CKOD"));
    ASSERT_EQ(kody.size(), 3);

    netservers::Certificates certs;
    // The server's certificate comes from an authority made for the test, which the program has to
    // accept before it connects. The setting is shared, so it is taken back after the send.
    net::setCaFile(certs.ca());
    netservers::Server web(QStringLiteral("https"), {"--cert", certs.cert(), "--key", certs.key()});
    {
        // The server answers with what is in this file, so it has to be ready before the send. It
        // is built from the real codes because the reply names each parcel by its CKOD.
        QFile f(web.file(u("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray x = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><CreatePackagesResponse"
                       " xmlns=\"http://myapi.ppl.cz/v1\"><CreatePackagesResult><ResultData>";
        // Code 0 for each parcel means that it was accepted, which gives the "Počet chyb: 0"
        // expected in the batch.
        for (const QString& c : kody) x += "<ItemResult><Code>0</Code><ItemKey>" + c.toUtf8() + "</ItemKey><Message>OK</Message></ItemResult>";
        f.write(x + "</ResultData></CreatePackagesResult></CreatePackagesResponse></s:Body></s:Envelope>");
    }
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("PPL_cust"), u("4711"));
    settings::write(klic, u("PPL_user"), u("firma"));
    // The password is stored sealed, the form in which the program expects to read it.
    settings::write(klic, u("PPL_pasw"), secrets::seal(u("Tajne-7")));
    settings::write(klic, u("PPL_adresa"), u("https://127.0.0.1:%1/soap").arg(web.port()));
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSE4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> p = d->ListBox1->findItems(u("PPL CZ"), Qt::MatchExactly);
            ASSERT_EQ(p.size(), 1);
            d->ListBox1->setCurrentItem(p.first());
            QTest::mouseClick(d->btnPoslat, Qt::LeftButton);
        });
        klikni(k->btnPoslatData);
        zpracuj();
    }
    net::setCaFile(QString());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl proveden export dat pro PPL CZ !")}) << zpravy(p).toStdString();
    // The two counts are added up, so just the total of three parcels is checked here and not how
    // it splits by kind.
    EXPECT_EQ(radky(u("select ZPUSDOPR, POCETB + POCETD, NAZEV2 from S256")), QStringList{u("PPL CZ|3|Počet chyb: 0")});
    EXPECT_EQ(radky(u("select count(*) from S254 where ZPUSDOPR = 'PPL CZ' and DATEMAIL is not null")), QStringList{u("3")});
    // The server keeps the body of the first request under this name, so it shows what the program
    // really sent.
    const QByteArray zadost = netservers::Server::read(web.file(u("request_1.xml")));
    for (const QString& c : kody) EXPECT_TRUE(zadost.contains("<PackNumber>" + c.toUtf8() + "</PackNumber>")) << zadost.toStdString();
    EXPECT_TRUE(zadost.contains("<CodPrice>1500.00</CodPrice>")) << "the first parcel carries the invoice's cash on delivery";

    // PPL's address: a wrong one refused, then kept
    auto email = [&](const QString& text) {
        testsupport::ModalniSkript s;
        s.pak([text](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Zadání email adresy PPL"));
            d->setTextValue(text);
            d->accept();
        });
        klikni(k->btnNastavE);
        zpracuj();
    };
    p.odpovedi().clear();
    // The text has no at sign. It is refused with a message, and the setting stays empty, so a
    // wrong address does not get as far as the store.
    email(u("ppl na example.cz"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybná email adresa (ppl na example.cz) !")});
    EXPECT_TRUE(settings::read(klic, u("EmailPPL"), QString()).toString().isEmpty());
    email(u("ppl@example.cz"));
    EXPECT_EQ(settings::read(klic, u("EmailPPL"), QString()).toString(), u("ppl@example.cz"));

    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    klikni(k->btnArchiv);
    zpracuj();
    ASSERT_TRUE(k->ListBox1->isVisible());
    ASSERT_EQ(k->ListBox1->count(), 1);
    // A past send is shown by the range of its parcels, so its line ends with the first code, a
    // dash and the last one.
    EXPECT_TRUE(k->ListBox1->item(0)->text().endsWith(kody.first() + u(" - ") + kody.last())) << k->ListBox1->item(0)->text().toStdString();
    p.odpovedi().clear();
    k->ListBox1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_FALSE(k->ListBox1->isVisible());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Z archivu byly odeslány data pro PPL")}) << zpravy(p).toStdString();
    ASSERT_EQ(smtp.mails().size(), 1);
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    // The recipient is read from the envelope kept beside the mail, under the same name with its
    // last four characters replaced by ".env". It shows where the mail was delivered to, not what
    // its header says.
    EXPECT_TRUE(netservers::Server::read(smtp.mails()[0].chopped(4) + u(".env")).contains("ppl@example.cz"));
    for (const char* f : {"ppl_bal.txt", "ppl_dob.txt", "ppl_balx.txt", "ppl_dobx.txt"}) EXPECT_TRUE(mail.contains(f)) << f;
    EXPECT_FALSE(mail.contains("ppl_2")) << "no protocol of the service goes to PPL";
    EXPECT_EQ(radky(u("select count(*) from S256")), QStringList{u("1")});
}

// Ctrl+F8 "GLS CZ - testovací XML soubor": GLS's XML file of today's
// parcels in its folder, nothing sent or recorded; a client number that is
// not nine digits is said.
TEST(UzivatelPohybRozvozFaktury, TheGlsTestFileComesFromTheF8Menu)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    QTemporaryDir slozka;
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("SlozkaGLS"), slozka.path());
    // The command is looked for by its visible text. If no action in the menu has that text the
    // pointer stays null, and the assertion stops before it is used.
    auto test = [&] {
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        ASSERT_TRUE(k->MenuF8->isVisible());
        QAction* a = nullptr;
        for (QAction* x : k->MenuF8->actions())
            if (x->text() == u("GLS CZ - testovací XML soubor")) a = x;
        ASSERT_TRUE(a);
        k->MenuF8->setActiveAction(a);
        QTest::keyClick(k->MenuF8, Qt::Key_Return);
        zpracuj();
    };
    // Five digits instead of nine: the command stops with the message and leaves the folder empty.
    settings::write(klic, u("GLSKlientCZ"), u("12345"));
    test();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně nastavené číslo klienta GLS CZ (12345) - 9 číslic !")});
    EXPECT_TRUE(QDir(slozka.path()).entryList(QDir::Files).isEmpty());
    settings::write(klic, u("GLSKlientCZ"), u("123456789"));
    p.odpovedi().clear();
    test();
    const QStringList soubory = QDir(slozka.path()).entryList(QDir::Files);
    ASSERT_EQ(soubory.size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(soubory[0].endsWith(u(".xml")));
    // The number in brackets is the count of parcels in the file, 0 on a day without any; the file
    // is made all the same.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Testovací XML soubor GLS CZ (0) je uložen v souboru %1 !")
                                                    .arg(QDir(slozka.path()).filePath(soubory[0]))});
    const QByteArray x = netservers::Server::read(QDir(slozka.path()).filePath(soubory[0]));
    EXPECT_TRUE(x.contains("<Shipments>")) << x.toStdString();
    // The blank after the word matters: "<Shipment " matches a single parcel's element with
    // attributes but not the enclosing "<Shipments>", which has to be there.
    EXPECT_FALSE(x.contains("<Shipment ")) << "no parcel of GLS today";
    EXPECT_EQ(radky(u("select count(*) from S256")), QStringList{u("0")});
}

// "123 kuryr - test komunikace" of the F8 menu sends the order file prepared in
// the work folder as it is and shows the numbers the courier answered, the
// answer kept beside it; without the file nothing is sent.
TEST(UzivatelPohybRozvozFaktury, The123KuryrTestSendsThePreparedOrderFile)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    netservers::Certificates certs;
    net::setCaFile(certs.ca());
    netservers::Server web(QStringLiteral("https"), {"--cert", certs.cert(), "--key", certs.key()});
    {
        QFile f(web.file(u("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"orderNumbers":["K-77"]})");
    }
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("K123_host"), u("https://127.0.0.1:%1/soap").arg(web.port()));
    settings::write(klic, u("K123_user"), u("firma"));
    settings::write(klic, u("K123_pasw"), secrets::seal(u("Tajne-123")));
    const QDir prace(rozvoz41::pracovniSlozka());
    // The work folder is the program's own and may hold the file from an earlier run; the first
    // call needs it absent.
    QFile::remove(prace.filePath(u("orders123_request.json")));
    auto test = [&] {
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        ASSERT_TRUE(k->MenuF8->isVisible());
        QAction* a = nullptr;
        for (QAction* x : k->MenuF8->actions())
            if (x->text() == u("123 kuryr - test komunikace")) a = x;
        ASSERT_TRUE(a);
        k->MenuF8->setActiveAction(a);
        QTest::keyClick(k->MenuF8, Qt::Key_Return);
        zpracuj();
    };
    p.odpovedi().clear();
    test();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Soubor %1 nelze otevřít !").arg(prace.filePath(u("orders123_request.json")))});
    // No stored request means that the server was not contacted at all.
    EXPECT_FALSE(QFile::exists(web.file(u("request_1.xml"))));

    const QByteArray zadost = R"({"orders":[{"clientOrderNumber":"1"}]})";
    // The folder may not exist yet in a fresh program, and the file could not be created without
    // it.
    prace.mkpath(u("."));
    {
        // The inner block closes the file, so its content is on the disk before the program reads
        // it.
        QFile f(prace.filePath(u("orders123_request.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zadost);
    }
    p.odpovedi().clear();
    test();
    net::setCaFile(QString());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("123kurýr vrátil čísla objednávek: K-77")});
    EXPECT_EQ(netservers::Server::read(web.file(u("request_1.xml"))), zadost);
    // The program adds its own path to the configured address: "/soap" from the setting, followed
    // by "/atol-api/order".
    EXPECT_TRUE(netservers::Server::read(web.file(u("request_1.hdr"))).contains("Path: /soap/atol-api/order\n"));
    EXPECT_EQ(netservers::Server::read(prace.filePath(u("orders123_response.json"))), QByteArray(R"({"orderNumbers":["K-77"]})"));
    EXPECT_EQ(radky(u("select count(*) from S254")), QStringList{u("0")});
    // Both files are outside any temporary folder, so they are removed here and the next run does
    // not find them.
    QFile::remove(prace.filePath(u("orders123_request.json")));
    QFile::remove(prace.filePath(u("orders123_response.json")));
}

// "Zjisti stav API" on the page of the sent data: PPL's words on its service a
// line of the memo under the list; a service that does not answer is named.
TEST(UzivatelPohybRozvozFaktury, ThePplStateButtonWritesTheServicesWordsIntoTheMemo)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    netservers::Certificates certs;
    net::setCaFile(certs.ca());
    netservers::Server web(QStringLiteral("https"), {"--cert", certs.cert(), "--key", certs.key()});
    {
        QFile f(web.file(u("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text inside the result element is what has to reach the memo, without the XML around
        // it.
        f.write("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><IsHealtlyResponse"
                " xmlns=\"http://myapi.ppl.cz/v1\"><IsHealtlyResult>Healthy</IsHealtlyResult></IsHealtlyResponse></s:Body></s:Envelope>");
    }
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("PPL_adresa"), u("https://127.0.0.1:%1/soap").arg(web.port()));
    auto* stranka = k->findChild<QWidget*>(u("StrankaOdeslanych"));
    ASSERT_TRUE(stranka);
    // The page has to be in front before the button is used; the next check is that the button is
    // visible, which it is not on a hidden page.
    k->PageControl1->setCurrentWidget(stranka);
    zpracuj();
    auto* tlacitko = k->findChild<QPushButton*>(u("btnPPLStavAPI"));
    ASSERT_TRUE(tlacitko && tlacitko->isVisible());
    EXPECT_EQ(tlacitko->text(), u("Zjisti stav API"));
    p.odpovedi().clear();
    klikni(tlacitko);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(k->Memo1->toPlainText(), u("Healthy"));
    // Nothing is expected to listen on port 1 of this computer, so the connection fails at once
    // and the test need not wait for a timeout.
    settings::write(klic, u("PPL_adresa"), u("https://127.0.0.1:1/soap"));
    klikni(tlacitko);
    zpracuj();
    net::setCaFile(QString());
    // The first press added no message, so the one found here belongs to the failed call. It names
    // the host that did not answer.
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Služba PPL (127.0.0.1) neodpovídá"))) << zpravy(p).toStdString();
    // A failed question leaves the memo as it was, so the words of the last successful answer stay
    // there.
    EXPECT_EQ(k->Memo1->toPlainText(), u("Healthy"));
    settings::write(klic, u("PPL_adresa"), QString());
}

} // namespace uzivatel_pohyb_rozvozfaktury_test
