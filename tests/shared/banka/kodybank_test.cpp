// The bank-code list HS01 as the firm template brings it, and as the upgrade
// brings it to a firm database of the previous version: the national bank's
// codes with their BIC, the rows the users have left as they are.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/banka/ucet.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"

using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace {

// The rows every firm needs to find the banks of its accounts.
const QStringList kHlavniBanky = {
    QString::fromUtf8("0100|Komerční banka, a.s.|KOMBCZPP"),
    QString::fromUtf8("0300|Československá obchodní banka, a. s.|CEKOCZPP"),
    QString::fromUtf8("0600|MONETA Money Bank, a.s.|AGBACZPP"),
    QString::fromUtf8("0710|ČESKÁ NÁRODNÍ BANKA|CNBACZPP"),
    QString::fromUtf8("0800|Česká spořitelna, a.s.|GIBACZPX"),
    QString::fromUtf8("2010|Fio banka, a.s.|FIOBCZPP"),
    QString::fromUtf8("2700|UniCredit Bank Czech Republic and Slovak|BACXCZPP"),
    QString::fromUtf8("3030|Air Bank a.s.|AIRACZPP"),
    QString::fromUtf8("5500|Raiffeisenbank a.s.|RZBCCZPP"),
    QString::fromUtf8("6210|mBank S.A., organizační složka|BREXCZPP"),
};
const char* kDotazHlavnich =
    "select KOD, NAZEV, SWIFT from HS01 where KOD in ('0100','0300','0600','0710','0800','2010','2700','3030','5500','6210') "
    "order by KOD";

// Every row of the list, whole.
QStringList seznam(db::Database& d)
{
    return orezaneRadky(d, QStringLiteral("select KOD, NAZEV, ZKRATKA, coalesce(SWIFT, '-') from HS01 order by KOD"));
}

} // namespace

TEST(KodyBank, TheFirmTemplateBringsTheNationalBanksList)
{
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    const auto d = data.connect();
    EXPECT_EQ(orezaneRadky(*d, QString::fromLatin1(kDotazHlavnich)), kHlavniBanky);
    const QStringList vse = seznam(*d);
    EXPECT_GE(vse.size(), 50);
    for (const QString& r : vse) {
        const QStringList c = r.split(QLatin1Char('|'));
        ASSERT_EQ(c.size(), 4) << r.toStdString();
        // four digits, a name, a short name, a BIC of 8 or 11 letters and digits when given
        EXPECT_TRUE(c[0].size() == 4 && c[0].toInt() > 0 && c[0].at(0).isDigit()) << r.toStdString();
        EXPECT_FALSE(c[1].isEmpty()) << r.toStdString();
        EXPECT_FALSE(c[2].isEmpty()) << r.toStdString();
        EXPECT_TRUE(c[3] == QLatin1String("-") || c[3].size() == 8 || c[3].size() == 11) << r.toStdString();
    }
    // the code of an IBAN is the code of its bank in the list
    EXPECT_EQ(CeskyIban(QStringLiteral("19-2000145399/0800")).mid(4, 4), QStringLiteral("0800"));
}

TEST(KodyBank, TheUpgradeAddsTheMissingCodesAndKeepsTheUsersRows)
{
    testsupport::TempDatabase vzor{QStringLiteral("DATA.FDB")};
    QStringList sablona;
    {
        const auto d = vzor.connect();
        sablona = seznam(*d);
    }
    ASSERT_FALSE(sablona.isEmpty());

    testsupport::InstalacePredPrihlasenim ins;
    ui::Responder r;
    db::Database& d = ins.datDb();
    const QString updatedb = ins.programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(updatedb);
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', 534));

    // A firm database of the previous version: the list without its BIC column,
    // empty but for a code the users typed in and a bank they renamed.
    proved(d, QStringLiteral("delete from HS01"));
    proved(d, QStringLiteral("alter table HS01 drop SWIFT"));
    proved(d, QString::fromUtf8("insert into HS01 (KOD, NAZEV, ZKRATKA) values ('0800', 'Spořitelna - naše', 'ČS')"));
    proved(d, QString::fromUtf8("insert into HS01 (KOD, NAZEV, ZKRATKA) values ('9999', 'Vlastní kód', 'VK')"));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        proved(d, QStringLiteral("update HVER set VERZE = 534"));
        ins.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(ins.h02().verzeDat, VerzeDatDB);
        QStringList ocekavane = sablona;
        for (QString& radek : ocekavane)
            if (radek.startsWith(QLatin1String("0800|"))) radek = QString::fromUtf8("0800|Spořitelna - naše|ČS|-");
        ocekavane << QString::fromUtf8("9999|Vlastní kód|VK|-");
        EXPECT_EQ(seznam(d), ocekavane);
    }
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HS01 where SWIFT = 'KOMBCZPP'")), 1);
}
