// "Dodatečné odeslání dokladu do EET" of "Sklady → Pokladní deník" from a
// fresh start: only a row that pays an issued invoice ("OP" or "OK" with a
// note "Úhrada FV…") is offered to be sent again; any other row is refused
// with nothing sent, and the cashier's "No" sends nothing either.
#include <gtest/gtest.h>
#include <QAction>
#include <QTableWidget>
#include <QTest>
#include "shared/context/th002.h"
#include "stock/pokladna/forms23.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace prodejna_eetdeniku_test {

using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using namespace cesta;

int radekPoznamky(TFormS23* k, const QString& poznamka)
{
    for (int r = 0; r < k->DBGrid3->rowCount(); ++r)
        for (int c = 0; c < k->DBGrid3->columnCount(); ++c)
            if (k->DBGrid3->item(r, c) && k->DBGrid3->item(r, c)->text() == poznamka) return r;
    return -1;
}

TEST(UzivatelEETDeniku, OnlyTheCashPaymentOfAnInvoiceIsOfferedForEet)
{
    UzivatelskyProgram p;
    const struct {
        const char* typ;
        const char* poznamka;
        int kc;
    } radky7[] = {{"PH", "Počáteční stav", 1000}, {"OV", "Úhrada FV 12 - vratka", 50}, {"OP", "Vklad do pokladny", 500},
                  {"OP", "Úhrada FV 12", 242}};
    int minuta = 0;
    for (const auto& r : radky7)
        proved(u("insert into S017 (VYPIS, TYP, DATUM, FAKTURA, DOKLAD, POZNAMKA, %1, KNIHA, UZEL, CU)"
                 " values (7, '%2', '2026-05-20 08:%3:00', 12, 5, '%4', %5, 1, %6, %7)")
                   .arg(QLatin1String(QByteArray(r.typ) == "PH" ? "POCSTAV" : QByteArray(r.typ) == "OV" ? "OSTVYDAJE" : "OSTPRIJMY"),
                        QLatin1String(r.typ))
                   .arg(++minuta, 2, 10, QLatin1Char('0'))
                   .arg(u(r.poznamka))
                   .arg(r.kc)
                   .arg(TH002.Uzel)
                   .arg(TH002.CU));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {u("7")}));
    zalozka(k->PageControl1, u("Detail"));
    ASSERT_EQ(k->DBGrid3->rowCount(), 4);

    const auto odesli = [&](const char* poznamka) {
        const int r = radekPoznamky(k, u(poznamka));
        ASSERT_GE(r, 0) << poznamka;
        k->DBGrid3->setCurrentCell(r, 0);
        zpracuj();
        k->mnuF8_EET1->trigger();
        zpracuj();
    };
    // a withdrawal, even one naming the invoice, and a deposit: refused
    for (const char* poznamka : {"Úhrada FV 12 - vratka", "Vklad do pokladny"}) {
        SCOPED_TRACE(poznamka);
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(odesli(poznamka));
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vybraný doklad není úhrada faktury !")});
    }
    // the invoice's payment: asked, and "No" sends nothing
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    ASSERT_NO_FATAL_FAILURE(odesli("Úhrada FV 12"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu chcete zapsat doklad do EET ?")});
    EXPECT_EQ(radky(u("select count(*) from U161 union all select count(*) from U162")), (QStringList{u("0"), u("0")}));
}

} // namespace prodejna_eetdeniku_test
