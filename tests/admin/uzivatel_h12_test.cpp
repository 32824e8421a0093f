// "Správce → Stav firmy - INFO" on a fresh first start, worked as a user does:
// the unpaid invoices aged against the program's today on the page "Finance",
// the record counts on the page "Knihy" counted again by "Výpočet", Esc closes.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "admin/formh12.h"
#include "admin/sluzbah12.h"
#include "platform/programtime.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace stav_firmy_test {

QString u(const char* t) { return QString::fromUtf8(t); }

// A cell as the user reads it, without the thousands' spaces.
QString bunka(QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().remove(QLatin1Char(' ')).remove(QChar(0xa0)) : QStringLiteral("<none>");
}

QStringList radek(QTableWidget* g, int r)
{
    QStringList s;
    for (int c = 0; c < g->columnCount(); ++c) s << bunka(g, r, c);
    return s;
}

void vydana(qlonglong cislo, int kc, const QDate& splatnost, int zaplaceno = 0)
{
    testsupport::vloz(DataModule1->pFIBDBData, "H023",
                      {{"FAKTURA", cislo}, {"KNIHA", 1}, {"NAZEV", "Alfa"}, {"KCCELC", kc}, {"FAKTCELK", kc},
                       {"KCZAPL", zaplaceno}, {"DATVYST", splatnost.addDays(-14)}, {"DATSPLAT", splatnost}});
}

// The buckets of the due dates around today, at both ends of each.
TEST(StavFirmy, TheDueDateFallsIntoItsAgeBucket)
{
    const QDate d(2027, 3, 10);
    const struct {
        int poSplatnosti;
        std::optional<int> pasmo;
    } pripady[] = {{-5, 0}, {0, 0}, {1, 1}, {30, 1}, {31, 2}, {90, 2}, {91, 3}, {180, 3}, {181, 4}, {900, 4}};
    for (const auto& p : pripady) EXPECT_EQ(stavfirmy::PasmoSplatnosti(d.addDays(-p.poSplatnosti), d), p.pasmo) << p.poSplatnosti;
    EXPECT_EQ(stavfirmy::PasmoSplatnosti(QDate(), d), std::nullopt);
    // 1 January on a Wednesday: 1 to 5 January in week 1, Monday 6 January starts week 2.
    ASSERT_EQ(QDate(2025, 1, 1).dayOfWeek(), 3);
    for (int den = 1; den <= 5; ++den) EXPECT_EQ(stavfirmy::TydenRoku(QDate(2025, 1, den)), 1) << den;
    EXPECT_EQ(stavfirmy::TydenRoku(QDate(2025, 1, 6)), 2);
    EXPECT_EQ(stavfirmy::TydenRoku(QDate(2025, 12, 31)), 53);
    // A year that starts on a Monday: its first Monday after begins week 2.
    EXPECT_EQ(stavfirmy::TydenRoku(QDate(2029, 1, 7)), 1);
    EXPECT_EQ(stavfirmy::TydenRoku(QDate(2029, 1, 8)), 2);
}

TEST(StavFirmy, TheAdministratorSeesTheUnpaidInvoicesByAgeAndTheBooksCounted)
{
    testsupport::UzivatelskyProgram program;
    const QDate dnes = programtime::today();
    vydana(9001, 1000, dnes);
    vydana(9002, 200, dnes.addDays(-1));
    vydana(9003, 30, dnes.addDays(-30));
    vydana(9004, 310, dnes.addDays(-31));
    vydana(9005, 1810, dnes.addDays(-181));
    vydana(9006, 5000, dnes.addDays(-31), 5000);   // paid: no more a receivable
    testsupport::vloz(DataModule1->pFIBDBData, "H021",
                      {{"FAKTURA", qlonglong(8001)}, {"KNIHA", 1}, {"NAZEV", "Beta"}, {"KCCELC", 2500}, {"KRCM", 0},
                       {"KCZAPL", 0}, {"FAKTCELK", 100}, {"CMZAPL", 0}, {"KURZ", 25}, {"MENA", "EUR"},
                       {"DATSPLAT", dnes.addDays(10)}});

    bool videno = false;
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH12*>(w);
        ASSERT_NE(d, nullptr);
        videno = true;
        EXPECT_EQ(d->LabelFirma->text(), u("Firma: ") + TH002.Nazev.str().trimmed());
        EXPECT_EQ(d->LabelDatum->text(), u("Stav ke dni: ") + dnes.toString(QStringLiteral("dd.MM.yyyy")));
        QTableWidget* g = d->DBGridFinance;
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(radek(g, 0), QStringList({u("ZávazkycelkemvKč"), "1", "2500,00", "2500,00",
                                            "0,00", "0,00", "0,00", "0,00", "0,00"}));
        EXPECT_EQ(radek(g, 1), QStringList({u("ztohozávazkyvEUR"), "1", "100,00", "100,00", "0,00", "0,00", "0,00", "0,00",
                                            "0,00"}));
        EXPECT_EQ(g->item(1, 0)->text(), u("  z toho závazky v EUR"));
        EXPECT_EQ(g->item(2, 0)->text(), u("Pohledávky celkem v Kč"));
        // Due today not yet due; yesterday and 30 days ago up to 30; 31 days ago from 31 to 90; 181 days over 180.
        EXPECT_EQ(radek(g, 2).mid(1), QStringList({"5", "3350,00", "1000,00", "2350,00", "230,00", "310,00", "0,00",
                                                   "1810,00"}));
        EXPECT_EQ(d->LabelUhrady->text(), u("Zaúčtovány úhrady ke dni: "));

        // The stock of a fresh firm: nothing in the warehouses, no open orders; the sales by week.
        d->PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(d->LabelObjednavky->text().contains(u("počet položek = 0,  počet objednávek = 0.")));
        d->PageControl1->setCurrentIndex(2);
        EXPECT_EQ(d->DBGridProdej->horizontalHeaderItem(0)->text(), u("Měsíc"));
        QTest::mouseClick(d->btnTydny, Qt::LeftButton);
        EXPECT_EQ(d->DBGridProdej->horizontalHeaderItem(0)->text(), u("Týden"));
        ASSERT_GE(d->DBGridProdej->rowCount(), 1);
        EXPECT_EQ(bunka(d->DBGridProdej, d->DBGridProdej->rowCount() - 1, 0), u("Celkem"));

        d->PageControl1->setCurrentIndex(3);
        QTableWidget* k = d->DBGridKnihy;
        ASSERT_EQ(k->rowCount(), 9);
        EXPECT_EQ(radek(k, 2), QStringList({u("Účetnictví"), u("Fakturyvystavené"), "6", "", "5", ""}));
        EXPECT_EQ(radek(k, 1), QStringList({u("Účetnictví"), u("Fakturypřijaté"), "1", "", "1", ""}));
        EXPECT_EQ(bunka(k, 8, 1), u("Vystavenéobjednávky"));
        // Another invoice written meanwhile: "Výpočet" counts again.
        vydana(9007, 70, dnes.addDays(5));
        QTest::mouseClick(d->btnVypocet, Qt::LeftButton);
        ASSERT_EQ(k->rowCount(), 9);
        EXPECT_EQ(radek(k, 2).mid(2), QStringList({"7", "", "6", ""}));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ASSERT_TRUE(program.menu({u("Správce"), u("Stav firmy - INFO")}));
    EXPECT_TRUE(videno);
}

} // namespace stav_firmy_test
