// An invoice paid at the desk is paid only while something is left to pay:
// an invoice another desk paid since it was chosen, or a number that is no
// issued invoice, is refused with nothing written and no voucher number taken.
#include "stock/pohyb/vkladvyber.h"
#include "stock/pokladna/pokladna_fixture.h"

namespace {

using namespace pokladnatest;

class VkladFaktura : public PokladnaTest {};

} // namespace

TEST_F(VkladFaktura, AnInvoiceWithNothingLeftToPayIsRefusedAndNothingIsWritten)
{
    proved("insert into H023 (FAKTURA, NAZEV, DATVYST, KCCELC, KRCM, KCZAPL) values (2026000007, 'Novák', current_date, 1210, 0, 10)");
    proved("insert into H023 (FAKTURA, NAZEV, DATVYST, KCCELC, KRCM, KCZAPL) values (2026000008, 'Novák', current_date, 500, 0, 500)");
    stock::VkladVyber v;
    v.druh = 2;   // FV - úhrada faktury hotově
    v.datum = QDateTime(QDate(2024, 3, 10), QTime(10, 0));
    v.kc = kc("100");
    struct Pripad {
        const char* nazev;
        int64_t doklad;
    };
    const Pripad pripady[] = {{"paid in full since", 2026000008}, {"no issued invoice", 999}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        v.doklad = c.doklad;
        int64_t faktura = 0, vypis = 0;
        const TVysledekUkonu r = stock::ZapisVkladVyber(v, faktura, vypis);
        EXPECT_FALSE(r.hotovo());
        EXPECT_EQ(r.zprava, QString::fromUtf8("Neuhrazená faktura nebyla nalezena !"));
        EXPECT_EQ(cislo("select count(*) from S017"), 0);
        EXPECT_EQ(cislo("select count(*) from H074"), 0);
        EXPECT_EQ(cislo("select AKTCISLO from H015 where TYPKNIHY = 'PX' and KOD = 1"), 1);
    }

    v.doklad = 2026000007;
    int64_t faktura = 0, vypis = 0;
    const TVysledekUkonu r = stock::ZapisVkladVyber(v, faktura, vypis);
    EXPECT_TRUE(r.hotovo()) << r.zprava.toStdString();
    EXPECT_EQ(text("select DOKLAD from S017"), QStringLiteral("2026000007"));
    EXPECT_EQ(cislo("select count(*) from H074 where FAKTURA = 2026000007"), 1);
}
