// The item state window opened by "Stav položky" of the items book: the
// balance of the item's cards, the open orders and what is available, the
// turnover of the last days, all limited by the user's warehouse list; the
// stored number of days and its change.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "stock/polozky/formsdk.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"
#include "stock/polozky/dalsipolozky.h"
#include "support/modalni.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

// The order tables of a firm that keeps orders, as small as the sums need them.
void spObjednavky()
{
    // The customer and the supplier orders are in every firm.
    pdt::uloz({// supplier orders: open, settled, without a date
               QStringLiteral("insert into S043 (EVIDCIS, DATUM, DATVYRIZ) values (1, current_date, null)"),
               QStringLiteral("insert into S043 (EVIDCIS, DATUM, DATVYRIZ) values (2, current_date, current_date)"),
               QStringLiteral("insert into S043 (EVIDCIS, DATUM, DATVYRIZ) values (3, null, null)"),
               QStringLiteral("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 1, 1, 'Z', 10, 4)"),   // 6 open
               QStringLiteral("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 2, 2, 'Z', 50, 0)"),   // warehouse 2: outside the list
               QStringLiteral("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 3, 3, 'Z', 3, 3)"),    // delivered in full
               QStringLiteral("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (2, 1, 1, 'Z', 9, 0)"),
               QStringLiteral("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (3, 1, 1, 'Z', 9, 0)"),
               // customer orders
               QStringLiteral("insert into S041 (EVIDCIS, DATUM, DATVYRIZ) values (1, current_date, null)"),
               QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 1, 3, 'Z', 4, 1)"),    // 3 required
               QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 2, 2, 'Z', 40, 0)")});
}

// A line that counts on no card, of the kind and warehouse, `dnu` days ago.
QString spRadek(int doklad, const char* typ, int sklad, int mnoz, int dnu)
{
    return QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC)"
                          " values (%1, 1, current_date - %5, '01', '%2', 1, 'A', 'N', %3, 'Z', '7', %4, 1, %4)")
        .arg(doklad)
        .arg(QLatin1String(typ))
        .arg(sklad)
        .arg(mnoz)
        .arg(dnu);
}

}   // namespace

TEST(StavPolozky, TheWarehouseListLimitsTheSumsAndAvailableIsBalancePlusOrderedLessRequired)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    spObjednavky();
    pdt::uloz({pdt::polozka(QStringLiteral("Z")),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'Z', 'Karta', 5)"),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (2, 'Z', 'Karta', 7)"),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (3, 'Z', 'Karta', 11)"),
               spRadek(1, "NA", 1, 4, 1), spRadek(2, "VY", 3, 2, 5), spRadek(3, "NA", 2, 100, 1),
               spRadek(4, "PR", 3, 3, 2), spRadek(5, "SP", 1, 1, 40), spRadek(6, "PR", 2, 50, 1)});
    ZapisParam(TH002.CU, QStringLiteral("STAVPOLDNU"), QStringLiteral("30"));
    const QString puvodni = TS002.SeznamSkladu3;
    TS002.SeznamSkladu3 = QStringLiteral("1,3");
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::naPolozku(k, QStringLiteral("Z"));
    ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSDK*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), pdt::u("Stav položky Z"));
        const auto e = [d](const char* pole) { return d->edit(QLatin1String(pole))->text(); };
        EXPECT_EQ(e("NAZEV"), pdt::u("Zboží"));
        EXPECT_EQ(e("CELKZUST"), QStringLiteral("16,00"));
        EXPECT_EQ(e("CELKOBJV"), QStringLiteral("6,00"));
        EXPECT_EQ(e("CELKOBJP"), QStringLiteral("3,00"));
        EXPECT_EQ(e("CELKDISP"), QStringLiteral("19,00"));
        EXPECT_EQ(e("SEZNAMSKLADU3"), QStringLiteral("1,3"));
        EXPECT_EQ(e("POCETDNU"), QStringLiteral("30"));
        EXPECT_EQ(e("CELKPRIR"), QStringLiteral("6,00"));
        EXPECT_EQ(e("POCDOKPRIR"), QStringLiteral("2"));
        EXPECT_EQ(e("CELKUBYT"), QStringLiteral("3,00"));
        EXPECT_EQ(e("POCDOKUBYT"), QStringLiteral("1"));
        // The card grid shows every card.
        EXPECT_EQ(d->DBGridS011->model()->rowCount(), 3);
        EXPECT_TRUE(d->btnKonec->isEnabled());
        // "Změna": 60 days take in the issue of 40 days ago; the days are kept.
        {
            ModalniSkript vnitrni;
            vnitrni.pak([](QWidget* w) {
                auto* i = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(i);
                EXPECT_EQ(i->labelText(), pdt::u("Zadej počet dní:"));
                auto* pole = i->findChild<QLineEdit*>();
                ASSERT_TRUE(pole);
                pole->selectAll();
                testsupport::pis(pole, QStringLiteral("60"));
                i->accept();
            });
            QTest::mouseClick(d->btnZmena, Qt::LeftButton);
        }
        EXPECT_EQ(e("POCETDNU"), QStringLiteral("60"));
        EXPECT_EQ(e("CELKUBYT"), QStringLiteral("4,00"));
        EXPECT_EQ(e("POCDOKUBYT"), QStringLiteral("2"));
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    pdt::klikni(k->btnStavPol);
    TS002.SeznamSkladu3 = puvodni;
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("STAVPOLDNU")), QStringLiteral("60"));
}

TEST(StavPolozky, AStoredDayCountOutsideOneToAThousandGivesThirtyAndABadListIsSaid)
{
    UzivatelskyProgram p;
    pdt::uloz({pdt::polozka(QStringLiteral("Z")),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'Z', 'Karta', 5)"),
               QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (7, 'Z', 'Karta', 2)")});
    for (const char* ulozeno : {"0", "1001", "x", ""}) {
        ZapisParam(TH002.CU, QStringLiteral("STAVPOLDNU"), QLatin1String(ulozeno));
        TFormSDK d(QStringLiteral("Z"), Currency::fromInt(3));
        EXPECT_EQ(d.pocetDnu, 30) << ulozeno;
    }
    EXPECT_EQ(stock::DnyObratu(QStringLiteral("1000")), 1000);
    // A list that is no list of warehouses: said so, the sums of every warehouse.
    const QString puvodni = TS002.SeznamSkladu3;
    TS002.SeznamSkladu3 = QStringLiteral("1-x,7");
    p.odpovedi().clear();
    {
        TFormSDK d(QStringLiteral("Z"), Currency::fromInt(3));
        d.Zobraz();
        EXPECT_EQ(d.edit(QStringLiteral("CELKZUST"))->text(), QStringLiteral("7,00"));
        EXPECT_EQ(d.edit(QStringLiteral("CELKMNOZ"))->text(), QStringLiteral("3,00"));
    }
    TS002.SeznamSkladu3 = puvodni;
    EXPECT_TRUE(p.odpovedi().saw(pdt::u("Seznam skladů \"1-x,7\" v nastavení není platný (jen čísla skladů oddělená čárkou)"
                                        " - součty jsou za všechny sklady.")))
        << pdt::zpravy(p).toStdString();
    // Without a list its field is not shown.
    TFormSDK d(QStringLiteral("Z"), Currency());
    d.Zobraz();
    EXPECT_FALSE(d.edit(QStringLiteral("SEZNAMSKLADU3"))->isVisibleTo(&d));
    EXPECT_EQ(d.edit(QStringLiteral("CELKZUST"))->text(), QStringLiteral("7,00"));
}

TEST(StavPolozky, WarehouseListsAreNumbersOrNothing)
{
    const std::vector<std::pair<const char*, std::optional<QList<int>>>> pripady = {
        {"1,3", QList<int>{1, 3}},         {"1-3,7,", QList<int>{1, 2, 3, 7}}, {" 1, 2", QList<int>{1, 2}},
        {"5..6", QList<int>{5, 6}},        {"", QList<int>{}},                 {"1-x,7", std::nullopt},
        {"1) or (1=1", std::nullopt},      {"99999", std::nullopt}};
    for (const auto& [text, ocekavano] : pripady) EXPECT_EQ(stock::SeznamSkladu(QLatin1String(text)), ocekavano) << text;
}
