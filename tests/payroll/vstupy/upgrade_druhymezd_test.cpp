// A firm database of an earlier version gets the wage types a fresh firm
// starts with from the upgrade, as the template has them; a second run, and a
// firm that has some of them or changed one, end with the firm's own rows kept.
#include <QRegularExpression>
#include "shared/firmatest.h"

namespace {

QStringList druhyMezd(db::Database& d)
{
    return testsupport::radky(d, QStringLiteral("select DRUHMZD, NAZDRMZ, NAP, ZPUSVYP, SAZBA, MJ, KOEF, PRIZPREBSAZ,"
                                                " KONTRDNY, KONTRHOD, KONTRMNOZ, KONTRVYK from MC04 order by DRUHMZD"));
}

struct UpgradeDruhuMezd : firmatest::FirmaTest {};

TEST_F(UpgradeDruhuMezd, TheUpgradeBringsTheWageTypesAndKeepsTheFirmsOwn)
{
    const QStringList ocekavane = druhyMezd(dm.pFIBDBData);
    // the common ones: monthly and hourly wage, the surcharges, bonus and
    // reward, holiday pay, public holiday and obstacles compensation
    for (const char* d : {"100", "110", "140", "141", "142", "201", "202", "203", "204", "300", "310"})
        EXPECT_TRUE(ocekavane.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(QLatin1String(d)))).size() == 1) << d;
    overUpgradZ533({{"none of them", {"DELETE FROM MC04"}},
                    {"some of them", {"DELETE FROM MC04 WHERE DRUHMZD IN ('140', '310')"}},
                    {"all of them", {}}},
                   druhyMezd, ocekavane);

    // a type the firm changed and one of its own stay as they are
    proved(QStringLiteral("update MC04 set KOEF = 15, NAZDRMZ = 'Přesčas firmy' where DRUHMZD = '201'"));
    proved(QStringLiteral("insert into MC04 (DRUHMZD, NAZDRMZ, NAP) values ('999', 'Vlastní', '15')"));
    const QStringList firmy = druhyMezd(dm.pFIBDBData);
    proved(QStringLiteral("update HVER set VERZE = 533"));
    inst.h02().UpgradeDatDB();
    EXPECT_EQ(druhyMezd(dm.pFIBDBData), firmy);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select NAZDRMZ, KOEF from MC04 where DRUHMZD = '201'")),
              QStringList{QString::fromUtf8("Přesčas firmy|15")});
}

}   // namespace
