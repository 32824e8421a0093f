// An invoice written in the issued-invoice book on a fresh first start and
// left unpaid: 31 days after its due date "Správce → Stav firmy - INFO" shows
// it overdue by 31 to 90 days among the receivables.
#include <QTableWidget>
#include <QTest>
#include "admin/formh12.h"
#include "support/hodiny.h"
#include "uzivatel/fakturavydana.h"

namespace stavfirmy_cesta {

using testsupport::UzivatelskyProgram;
using namespace cesta;

class StavFirmyPoFakture : public FakturaVydanaOkno {};

TEST_F(StavFirmyPoFakture, AnInvoiceDueThirtyOneDaysAgoIsOverdueByThirtyOneToNinetyDays)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    klikni(g->viewport());
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Práce")}, {QStringLiteral("MNOZ"), u("1")},
                                          {QStringLiteral("PCENA"), u("1000")}, {QStringLiteral("TYPDPH"), u("210")}}));
    p->odpovedi().clear();
    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    const QString splatnost = radky(u("select extract(year from DATSPLAT) * 10000 + extract(month from DATSPLAT) * 100 + "
                                      "extract(day from DATSPLAT) from H023 where FAKTURA = ") + cislo).value(0);
    const std::optional<Currency> castka = Currency::parse(radky(u("select KCCELC from H023 where FAKTURA = ") + cislo).value(0));
    ASSERT_TRUE(castka && *castka > Currency());
    const QDate due = QDate::fromString(splatnost, QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(due.isValid()) << splatnost.toStdString();
    kniha->close();

    testsupport::PevnyCas pozdeji(due.addDays(31));
    QStringList pohledavky;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH12*>(w);
        ASSERT_NE(d, nullptr);
        QTableWidget* t = d->DBGridFinance;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == u("Pohledávky celkem v Kč"))
                for (int c = 1; c < t->columnCount(); ++c) pohledavky << t->item(r, c)->text().remove(QLatin1Char(' ')).remove(QChar(0xa0));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ASSERT_TRUE(p->menu({u("Správce"), u("Stav firmy - INFO")}));
    const QString kc = castka->toString(2, QLatin1Char(','));
    // count, total, not yet due, overdue, up to 30, 31 to 90, 91 to 180, over 180
    EXPECT_EQ(pohledavky, QStringList({u("1"), kc, u("0,00"), kc, u("0,00"), kc, u("0,00"), u("0,00")}));
}

} // namespace stavfirmy_cesta
