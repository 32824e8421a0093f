// "Fakturace objednávky" of "Sklady → Přijaté objednávky" under the way of
// invoicing 3: the confirmed orders not settled (or the marked ones) become
// issued invoices at once, each invoice then a stock issue that settles its
// order; an order of a mark code of 5 or more and one not confirmed wait.
#include <gtest/gtest.h>
#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/hromadnafakturace.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_hromadnafakturace_test {

using namespace cesta;

// Four web orders of the day: 101 (confirmed, 3 screws at 21 % and a nut at
// the reduced rate, nothing paid), 102 (confirmed, its total 1 000, paid
// 999,50), 103 (confirmed, mark code 5) and 104 (not confirmed).
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', '25596641')"));
    for (const char* c : {"SROUB", "MATICE", "LANO"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
                 "('%1', '%1', 'ks', '2', 40, 100, 121, '30', '1', '1')").arg(QLatin1String(c)));
    // The dates and amounts are texts because they go into the statement as they are: current_date
    // and null are SQL words there, not values in quotes.
    struct Obj {
        int cislo;
        const char *potvrzeno, *celkem, *uhrazeno;
        int tiskObj;
    };
    // The total 419 of order 101 equals its lines with VAT, 3 × 121 + 56. Order 102 is paid 0.50
    // less than its total, which decides between the two amounts when the invoice is made.
    for (const Obj& o : {Obj{101, "current_date", "419", "0", 0}, Obj{102, "current_date", "1000", "999.5", 0},
                         Obj{103, "current_date", "121", "0", 5}, Obj{104, "null", "121", "0", 0}})
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, DATPOTVRZ, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, ZEME, CISLOOBJ, MENA,"
                 " CELKEM, UHRAZENO, TISKOBJ) values (%1, 1, current_date, %2, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3',"
                 " 'Olomouc', '77900', 'CZ', 'W%1', 'CZK', %3, %4, %5)")
                   .arg(o.cislo)
                   .arg(QLatin1String(o.potvrzeno), QLatin1String(o.celkem), QLatin1String(o.uhrazeno))
                   .arg(o.tiskObj));
    struct Radek {
        int obj, radek;
        const char *cislo, *mnoz, *cena, *cenaD, *sazba;
    };
    // Each order has lines of its own rates: 101 mixes 21 % and 12 %, so its invoice has to fill
    // two bases, while 102 has a single one.
    for (const Radek& r : {Radek{101, 1, "SROUB", "3", "100", "121", "21"}, Radek{101, 2, "MATICE", "1", "50", "56", "12"},
                           Radek{102, 1, "LANO", "1", "826.45", "1000", "21"}, Radek{103, 1, "SROUB", "1", "100", "121", "21"},
                           Radek{104, 1, "SROUB", "1", "100", "121", "21"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH, TYPD)"
                 " values (%1, %2, 1, '%3', '%3', 'ks', %4, 0, %5, %6, %7, '2')")
                   .arg(r.obj)
                   .arg(r.radek)
                   .arg(QLatin1String(r.cislo), QLatin1String(r.mnoz), QLatin1String(r.cena), QLatin1String(r.cenaD),
                        QLatin1String(r.sazba)));
}

// Opens the book from the menu and gives its grid the focus, which the space bar needs for
// marking. Without the window it returns null, so the callers ASSERT the result.
TFormS31* kniha(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    if (k) k->DBGrid1->setFocus();
    return k;
}

// Sets the way of invoicing for one test and puts the former one back at its end. The value is
// global, so without the destructor it would reach the tests that run later in the same process.
struct Zpusob {
    explicit Zpusob(int z) : puvodni(TS001.ObjPZpusFakt) { TS001.ObjPZpusFakt = z; }
    ~Zpusob() { TS001.ObjPZpusFakt = puvodni; }
    int puvodni;
};

// Goes through the whole life of the invoices: the run from the menu, a run with nothing left, the
// same order invoiced again through the operations themselves, and the refusal once the invoice is
// posted. Each part builds on the rows the part before it left.
TEST(UzivatelHromadnaFakturace, TheConfirmedOrdersBecomeInvoicesAndTheirIssuesSettleThem)
{
    UzivatelskyProgram p;
    udaje();
    // Made before the book is opened, so the window already finds the way 3 when it is created.
    Zpusob zpusob(3);
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->mnuF8A1);
    EXPECT_TRUE(k->mnuF8A1->isEnabled());
    p.odpovedi().clear();
    // Answers yes to every question that has no answer of its own, the one about sending the
    // invoices by mail included.
    p.odpovedi().fallback = ui::Yes;
    k->mnuF8A1->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Provést fakturaci nevyřízených objednávek ?"))) << zpravy(p).toStdString();
    // Two of the four: 103 is held back by its mark code 5 and 104 by the missing confirmation.
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (2) byly vyfakturovány !"))) << zpravy(p).toStdString();
    EXPECT_EQ(p.odpovedi().texts().count(u("Nebyly vyfakturovány žádné objednávky !")), 0);
    EXPECT_TRUE(p.odpovedi().saw(u("Provést rozeslání faktur mailem ?"))) << zpravy(p).toStdString();

    // the invoices: the order's customer, its number as the variable symbol,
    // the bases and VAT of each rate, the total of the web order
    const QStringList f = radky(u("select FAKTURA, DRUH, PUVOD, NAZEV, ADRMISTO, VARSYM, KSYM, MENA, KURZ, KCBD1, KCDPH1,"
                                  " KCBD2, KCDPH2, FAKTCELK, KCCELC, coalesce(ZNAK, ''), DOKLAD from H023 order by VARSYM"));
    // An ASSERT, because f[0] and f[1] are read right below.
    ASSERT_EQ(f.size(), 2) << zpravy(p).toStdString();
    // The program assigns the invoice numbers, so they are read from the result and put into the
    // expected rows that follow.
    const QString fa1 = f[0].section(QLatin1Char('|'), 0, 0), fa2 = f[1].section(QLatin1Char('|'), 0, 0);
    // Fields 1 to 15 leave out the invoice number and the stock document. The amounts add up: 50 +
    // 6 at the reduced rate and 300 + 63 at the basic one make 419. The empty end is ZNAK, not set
    // when the lines agree with the total.
    EXPECT_EQ(f[0].section(QLatin1Char('|'), 1, 15), u("B|E|Delta s.r.o.|Olomouc|0|0008|CZK|1|50|6|300|63|419|419|"));
    // The lines make 826.45 + 173.55 = 1000, but the invoice takes the paid 999.50. The difference
    // of 0.50 is below 1, so ZNAK stays empty.
    EXPECT_EQ(f[1].section(QLatin1Char('|'), 1, 15), u("B|E|Delta s.r.o.|Olomouc|0|0008|CZK|1|0|0|826.45|173.55|999.5|999.5|"));
    // The VAT type follows the rate of the line, 210 for 21 % and 215 for 12 %, and the base is
    // quantity times price, 3 × 100 = 300.
    EXPECT_EQ(radky(u("select FAKTURA, RADEK, CISLO, MNOZ, PCENA, TYPDPH, SAZBADPH, KCBD from H024 order by FAKTURA, RADEK")),
              (QStringList{fa1 + u("|1|SROUB|3|100|210|21|300"), fa1 + u("|2|MATICE|1|50|215|12|50"),
                           fa2 + u("|1|LANO|1|826.45|210|21|826.45")}));
    EXPECT_EQ(radky(u("select FAKTURA, TEXT from H074 where TEXT starting with 'Zápis faktury' order by FAKTURA")),
              (QStringList{fa1 + u("|Zápis faktury podle objednávky W101 z eshopu - 419 CZK"),
                           fa2 + u("|Zápis faktury podle objednávky W102 z eshopu - 999.5 CZK")}));

    // each invoice's issue, linked both ways; the orders settled, delivered
    const QStringList d = radky(u("select H.FAKTURA, S.DP, S.NAZEVDO, S.OBJEDNAVKA from H023 H join S021 S on S.DOKLAD = H.DOKLAD"
                                  " order by H.FAKTURA"));
    // The join goes through the document number stored on the invoice, so a row appears only when
    // the invoice really points to its issue; OBJEDNAVKA then leads from the issue back to the
    // order.
    EXPECT_EQ(d, (QStringList{fa1 + u("|51|Delta s.r.o.|101"), fa2 + u("|51|Delta s.r.o.|102")})) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select S.CISLO, S.MNOZ, S.SKLAD, S.CISLOOBJ from S022 S join H023 H on H.DOKLAD = S.DOKLAD"
                      " order by S.CISLOOBJ, S.RADEK")),
              (QStringList{u("SROUB|3|1|101"), u("MATICE|1|1|101"), u("LANO|1|1|102")}));
    // The two orders left out are checked as well: 103 keeps its mark code 5, and both stay open
    // without an invoice.
    EXPECT_EQ(radky(u("select EVIDCIS, FAKTURA, TISKOBJ, case when DATVYRIZ is null then 'otevřená' else 'vyřízená' end"
                      " from S041 order by EVIDCIS")),
              (QStringList{u("101|") + fa1 + u("|0|vyřízená"), u("102|") + fa2 + u("|0|vyřízená"), u("103||5|otevřená"),
                           u("104||0|otevřená")}));
    // The delivered quantity reaches the ordered one on the lines of 101 and 102 and stays 0 on
    // the others.
    EXPECT_EQ(radky(u("select EVIDCIS, CISLO, MNOZDOD from S042 order by EVIDCIS, RADEK")),
              (QStringList{u("101|SROUB|3"), u("101|MATICE|1"), u("102|LANO|1"), u("103|SROUB|0"), u("104|SROUB|0")}));

    // nothing left to invoice
    p.odpovedi().clear();
    // 101 and 102 are settled now, while 103 and 104 are still excluded for the same reasons, so
    // nothing can be selected and the count of invoices stays at 2.
    k->mnuF8A1->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Pro fakturaci nebyla vybrána žádná objednávka !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("2")});

    // invoiced again (the order 101 paid meanwhile): the same number, its
    // payment and its issue kept, the issue rewritten under its number
    proved(u("update H023 set KCZAPL = 419, DATZAPL = current_date where FAKTURA = ") + fa1);
    // Kept to prove that the next run uses the same stock document and does not make another.
    const QString doklad1 = radky(u("select DOKLAD from H023 where FAKTURA = ") + fa1).value(0);
    // The operations are called directly here, without the window, so the settings they need are
    // given by hand: dph1 is the reduced rate and dph2 the basic one.
    stock::objednavky::NastaveniHromadneFakturace n;
    n.knihaFaCZ = 1;
    n.dph1 = *Currency::parse(u("12"));
    n.dph2 = *Currency::parse(u("21"));
    // A shared list that the invoicing operation fills with the numbers it wrote; the operation
    // for the stock issues is then built from it, so the two have to run in this order.
    auto faktury = std::make_shared<QList<int64_t>>();
    {
        // The block ends the transaction and its performer before the results are read.
        db::Transaction tr(DataModule1->pFIBDBData);
        TProvadecUkonu prov(tr);
        ASSERT_TRUE(prov.Proved(stock::objednavky::UkonFakturaceObjednavek({101}, n, faktury), u("S041")).hotovo());
    }
    // The invoice is rewritten under the number it had; a new number would leave two invoices for
    // one order.
    EXPECT_EQ(*faktury, QList<int64_t>{fa1.toLongLong()});
    // The payment of 419 entered before the run and the link to the issue have to outlive the
    // rewriting of the invoice.
    EXPECT_EQ(radky(u("select FAKTURA, KCZAPL, DOKLAD, FAKTCELK from H023 order by FAKTURA")).value(0),
              fa1 + u("|419|") + doklad1 + u("|419"));
    // The lines are replaced and not added to: were the old ones kept, there would be 4.
    EXPECT_EQ(radky(u("select count(*) from H024 where FAKTURA = ") + fa1), QStringList{u("2")});
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        TProvadecUkonu prov(tr);
        ASSERT_TRUE(prov.Proved(stock::objednavky::UkonVydejekFaktur(*faktury, n, {}), u("H023")).hotovo());
    }
    // Still the two issues of the first run, and below the two lines of this one: it was rewritten
    // in place, neither doubled nor joined by another.
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select count(*) from S022 where DOKLAD = ") + doklad1), QStringList{u("2")});

    // once posted, the invoice is never replaced: refused, nothing changed
    proved(u("update H023 set ZAUCT = 'A' where FAKTURA = ") + fa1);
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard g(tr);
        // Two orders are asked about, but 103 was never invoiced, so only 101 comes back, with its
        // invoice number and the posted flag.
        const QList<stock::objednavky::DrivejsiFaktura> d = stock::objednavky::DrivejsiFaktury(tr, {101, 103});
        ASSERT_EQ(d.size(), 1);
        EXPECT_EQ(d[0].evidCis, 101);
        EXPECT_EQ(d[0].faktura, fa1.toLongLong());
        EXPECT_TRUE(d[0].zauctovana);
    }
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        TProvadecUkonu prov(tr);
        // The refusal comes back as a result with a message for the user, naming both the invoice
        // and the order.
        const TVysledekUkonu v = prov.Proved(stock::objednavky::UkonFakturaceObjednavek({101}, n, faktury), u("S041"));
        EXPECT_FALSE(v.hotovo());
        EXPECT_EQ(v.zprava, u("Faktura ") + fa1 + u(" objednávky 101 je již zaúčtována, nelze ji vystavit znovu !"));
    }
    // The refused run must not have touched the lines, and the next check shows the head with its
    // posting mark and total as before.
    EXPECT_EQ(radky(u("select count(*) from H024 where FAKTURA = ") + fa1), QStringList{u("2")});
    EXPECT_EQ(radky(u("select ZAUCT, FAKTCELK from H023 where FAKTURA = ") + fa1), QStringList{u("A|419")});
}

// First the question is refused and nothing may be written. Then one marked order is invoiced
// although the selection without marks would leave it out: a mark takes precedence over the
// missing confirmation.
TEST(UzivatelHromadnaFakturace, TheMarkedOrdersAreInvoicedAndAnAnswerNoInvoicesNothing)
{
    UzivatelskyProgram p;
    udaje();
    Zpusob zpusob(3);
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // "No" to the question writes nothing
    p.odpovedi().clear();
    // With this fallback the run ends at its first question.
    p.odpovedi().fallback = ui::No;
    k->mnuF8A1->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Provést fakturaci nevyřízených objednávek ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("0")});

    // the order not confirmed, marked with the space bar, is invoiced alone
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        // Leaves the loop with the wanted row current, so that the space bar marks this order and
        // not another.
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == u("104")) break;
    }
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    // Were nothing marked, the run would take the confirmed open orders instead and the checks
    // below would speak of the wrong ones.
    ASSERT_EQ(k->f5key, QStringList{u("104")});
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    k->mnuF8A1->trigger();
    zpracuj();
    // The question speaks of marked orders here and of unsettled ones without marks, so it shows
    // which selection the run works with.
    EXPECT_TRUE(p.odpovedi().saw(u("Provést fakturaci označených objednávek ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (1) byly vyfakturovány !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select VARSYM, FAKTCELK, ZNAK from H023")), QStringList{u("0|121|")});
    // The marks are dropped after a successful run, so the next one does not start with orders
    // already invoiced.
    EXPECT_TRUE(k->f5key.isEmpty());
    // The confirmed orders 101 and 102 stay open: beside marks the usual selection is not used at
    // all.
    EXPECT_EQ(radky(u("select EVIDCIS from S041 where DATVYRIZ is not null")), QStringList{u("104")});
}

// Three marked orders: a failure on the second (its street longer than the
// invoice's address takes) writes no invoice at all; once it is put right,
// an order whose lines are 1 or more off its total gets "RC!"; an order
// without lines is said and not invoiced, alone "Nebyly vyfakturovány
// žádné objednávky !".
TEST(UzivatelHromadnaFakturace, AFailureOnTheSecondOfThreeWritesNoInvoiceAndAnOrderWithoutLinesIsNotInvoiced)
{
    UzivatelskyProgram p;
    udaje();
    Zpusob zpusob(3);
    // 105: its total 500, its line 121; 106: no lines
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, DATPOTVRZ, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, ZEME, CISLOOBJ, MENA,"
             " CELKEM, UHRAZENO, TISKOBJ) values (105, 1, current_date, current_date, 'Delta s.r.o.', 'Delta s.r.o.',"
             " 'Nábřeží Kapitána Jaroše a generála Svobody 1234', 'Olomouc', '77900', 'CZ', 'W105', 'CZK', 500, 0, 0)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH, TYPD)"
             " values (105, 1, 1, 'SROUB', 'SROUB', 'ks', 1, 0, 100, 121, 21, '2')"));
    // Confirmed, open and with a total, so the missing lines are the only reason for leaving it
    // out.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, DATPOTVRZ, NAZEVDO, NAZEV1, MISTO, ZEME, CISLOOBJ, MENA, CELKEM,"
             " UHRAZENO, TISKOBJ) values (106, 1, current_date, current_date, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'CZ',"
             " 'W106', 'CZK', 121, 0, 0)"));
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    // Marks the given orders one after another in the order of the list, each found in the grid
    // from the first row again. The marks therefore follow the call and not the order of the grid.
    const auto oznac = [&](std::initializer_list<const char*> cisla) {
        QApplication::setActiveWindow(k->window());   // back from the messages of the run before
        k->DBGrid1->setFocus();
        for (const char* c : cisla) {
            for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
                k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
                zpracuj();
                if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == QLatin1String(c)) break;
            }
            UzivatelskyProgram::klavesa(Qt::Key_Space);
            zpracuj();
        }
    };
    // One run of the menu action with every question answered yes; the messages are cleared first,
    // so each check sees only those of its own run.
    const auto fakturuj = [&] {
        p.odpovedi().clear();
        p.odpovedi().fallback = ui::Yes;
        k->mnuF8A1->trigger();
        zpracuj();
    };

    // The order that fails stands in the middle, so 101 has been dealt with before the failure.
    // Finding no invoice afterwards proves that the work on it was taken back too.
    oznac({"101", "105", "102"});
    ASSERT_EQ(k->f5key.size(), 3);
    fakturuj();
    EXPECT_FALSE(p.odpovedi().texts().filter(u("byly vyfakturovány")).size()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("0")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from H024")), QStringList{u("0")});
    // The orders must be untouched as well: one with an invoice number but no such invoice would
    // no longer be offered for invoicing.
    EXPECT_EQ(radky(u("select count(*) from S041 where DATVYRIZ is not null or FAKTURA is not null")), QStringList{u("0")});

    // Only the street is put right; the total that does not agree with the line stays, to bring
    // the mark on the invoice.
    proved(u("update S041 set ULICE = 'Krátká 3' where EVIDCIS = 105"));
    oznac({"105", "106"});
    // The count of 2 also shows that the failed run left no marks behind.
    ASSERT_EQ(k->f5key.size(), 2);
    fakturuj();
    // An order without lines does not stop the run: it is named in the message and the other one
    // is invoiced, hence the count of 1 in the next check.
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky bez položek nebyly vyfakturovány: 106"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (1) byly vyfakturovány !"))) << zpravy(p).toStdString();
    // The order's total wins over its lines: 500 is invoiced, and as 500 - 121 = 379 is not below
    // 1, the invoice gets the mark.
    EXPECT_EQ(radky(u("select VARSYM, FAKTCELK, ZNAK from H023")), QStringList{u("0|500|RC!")});

    oznac({"106"});
    fakturuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyly vyfakturovány žádné objednávky !"))) << zpravy(p).toStdString();
    // The one invoice is that of order 105 from the run before.
    EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("1")});
    EXPECT_EQ(radky(u("select EVIDCIS from S041 where FAKTURA is not null")), QStringList{u("105")});
}

// The rules of the run: the invoice total, the VAT of a line by its country.
TEST(UzivatelHromadnaFakturace, TheTotalAndTheVatOfALineFollowTheOrder)
{
    using namespace stock::objednavky;
    // Only for literals known to be numbers: the result of parse() is dereferenced without a
    // check.
    auto kc = [](const char* t) { return *Currency::parse(QLatin1String(t)); };
    // The paid amount is taken when it lies less than 1 from the total: 999.50 differs by 0.50 and
    // is used. Nothing paid gives the total, and so does 999, which differs by exactly 1 and marks
    // the limit.
    EXPECT_EQ(CelkemFaktury(kc("1000"), kc("999.50")), kc("999.50"));
    EXPECT_EQ(CelkemFaktury(kc("1000"), kc("0")), kc("1000"));
    EXPECT_EQ(CelkemFaktury(kc("1000"), kc("999")), kc("1000"));
    NastaveniHromadneFakturace n;
    n.dph1 = kc("12");
    n.dph2 = kc("21");
    n.dph3 = kc("0");
    // the Slovak rates of the day: 20 and 10 in 2024; from 2025 23, 19 and 5,
    // the old 20 and 10 no band
    struct Pripad {
        // One case: the year, the country, whether the order is without VAT, and the rate of its
        // line; then the expected VAT type, the rate to be used and the number of the sum.
        int rok;
        const char *zeme;
        bool bez;
        const char *sazba, *typ, *vysl;
        int suma;
    };
    // A rate that is none of the country's own, such as 15 in CZ or 21 in SK, falls to type 009
    // with rate 0. An order without VAT gets 410 whatever its country and rate: SK with 20 and DE
    // with 21 end alike.
    for (const Pripad& c : {Pripad{2024, "CZ", false, "21", "210", "21", 2}, Pripad{2024, "CZ", false, "12", "215", "12", 1},
                            Pripad{2024, "CZ", false, "15", "009", "0", 0}, Pripad{2024, "CZ", false, "0", "009", "0", 0},
                            Pripad{2024, "SK", false, "20", "710", "20", 2}, Pripad{2024, "SK", false, "10", "715", "10", 1},
                            Pripad{2024, "SK", false, "21", "009", "0", 0}, Pripad{2024, "SK", true, "20", "410", "0", 11},
                            Pripad{2024, "DE", true, "21", "410", "0", 11},
                            Pripad{2025, "SK", false, "23", "710", "23", 2}, Pripad{2025, "SK", false, "19", "715", "19", 1},
                            Pripad{2025, "SK", false, "5", "718", "5", 3}, Pripad{2025, "SK", false, "20", "009", "0", 0},
                            Pripad{2025, "SK", false, "10", "009", "0", 0}}) {
        // The last day of 2024 and the first of 2025 stand on the two sides of the change, so a
        // limit moved by one day would show.
        n.sk = SlovenskeSazby(c.rok < 2025 ? QDate(2024, 12, 31) : QDate(2025, 1, 1));
        const PasmoFakturace p = PasmoRadku(QLatin1String(c.zeme), c.bez, kc(c.sazba), n);
        EXPECT_EQ(p.typDph, QLatin1String(c.typ)) << c.rok << " " << c.zeme << " " << c.sazba;
        EXPECT_EQ(p.sazba, kc(c.vysl)) << c.rok << " " << c.zeme << " " << c.sazba;
        EXPECT_EQ(p.suma, c.suma) << c.rok << " " << c.zeme << " " << c.sazba;
    }
}

// The VAT types of the Slovak regime name their rate by its kind, on a fresh
// firm and after the upgrade of an older one; a text the firm wrote stays.
TEST(UzivatelHromadnaFakturace, TheSlovakVatTypesNameTheirRateByItsKind)
{
    // The version set before each upgrade run; the scripts from this number on are copied into the
    // program's folder.
    const int predTexty = 593;   // before the texts by the kind of the rate
    UzivatelskyProgram p;
    db::Database& data = DataModule1->pFIBDBData;
    const auto texty = [&data] {
        return testsupport::radky(data, QStringLiteral("select TYPDPH, POPIS from HC06 where TYPDPH in ('710', '715', '720', '725') "
                                                       "order by TYPDPH"));
    };
    const QStringList nove{QString::fromUtf8("710|Plnění v režimu Slovenské republiky - základní sazba"),
                           QString::fromUtf8("715|Plnění v režimu Slovenské republiky - snížená sazba"),
                           QString::fromUtf8("720|Přijaté plnění v režimu Slovenské republiky - základní sazba"),
                           QString::fromUtf8("725|Přijaté plnění v režimu Slovenské republiky - snížená sazba")};
    // A fresh firm must have the new texts already; they are also the expected state after the
    // upgrade.
    ASSERT_EQ(texty(), nove);
    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('d', predTexty))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));
    // Types 710 and 725 get a text naming the rate in percent, which the upgrade has to replace.
    // 715 gets a text of the firm's own, and 720 keeps the new one, so a text already right is
    // covered too.
    testsupport::proved(data, QString::fromUtf8("update HC06 set POPIS = 'Plnění v režimu Slovenské republiky - sazba 20 %' where TYPDPH = '710'"));
    testsupport::proved(data, QString::fromUtf8("update HC06 set POPIS = 'Přijaté plnění v režimu Slovenské republiky - sazba 10 %' where TYPDPH = '725'"));
    testsupport::proved(data, QString::fromUtf8("update HC06 set POPIS = 'SK snížená (vlastní)' where TYPDPH = '715'"));
    QStringList po = nove;
    // Only the firm's own text differs from the fresh state.
    po[1] = QString::fromUtf8("715|SK snížená (vlastní)");
    // The version is set back each time, so the second run meets texts already changed and must
    // leave the same result without any message.
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        p.odpovedi().clear();
        testsupport::proved(data, QStringLiteral("update HVER set VERZE = :P1"), {predTexty});
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(texty(), po);
    }
}

} // namespace objednavky_uzivatel_hromadnafakturace_test
