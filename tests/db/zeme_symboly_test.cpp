// The countries (HS09) and the constant symbols (HS02) as both templates bring
// them, and as the upgrade brings them to databases of the previous version:
// an emptied list becomes the template's, a list the users keep gets only what
// it lacks, and a second run changes nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"

using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace {

const int predDat = 559;   // firm databases before the countries and constant symbols came filled
const int predSys = 588;   // the system database before the same

const char* kZeme = "select KODZEME, ZEME, MENA from HS09 order by KODZEME, ZEME";
const char* kSymboly = "select KSYM, NAZEV from HS02 order by KSYM";

QStringList obsah(db::Database& d)
{
    return orezaneRadky(d, QString::fromLatin1(kSymboly)) + orezaneRadky(d, QString::fromLatin1(kZeme));
}

} // namespace

// The rows a firm relies on from its first start, in the firm and in the system
// template alike: the home country and its neighbours with their currencies
// (the states of the euro with EUR), every state of the European Union once,
// and the constant symbols of payments for goods and services.
TEST(ZemeASymboly, BothTemplatesBringTheCountriesAndTheConstantSymbols)
{
    // in the Czech order, CH after H
    const QStringList klicoveZeme = {
        QString::fromUtf8("AT|Rakousko|EUR"),         QString::fromUtf8("BG|Bulharsko|EUR"),
        QString::fromUtf8("CZ|Česká republika|CZK"),  QString::fromUtf8("DE|Německo|EUR"),
        QString::fromUtf8("GB|Spojené království|GBP"), QString::fromUtf8("HU|Maďarsko|HUF"),
        QString::fromUtf8("CH|Švýcarsko|CHF"),        QString::fromUtf8("PL|Polsko|PLN"),
        QString::fromUtf8("SK|Slovensko|EUR"),        QString::fromUtf8("UA|Ukrajina|UAH"),
        QString::fromUtf8("US|Spojené státy americké|USD"), QString::fromUtf8("VN|Vietnam|VND"),
    };
    const QStringList klicoveSymboly = {QString::fromUtf8("0008|Platby za zboží"),
                                        QString::fromUtf8("0308|Platby za služby"),
                                        QString::fromUtf8("0558|Ostatní bezhotovostní platby")};
    const QStringList eu = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
                            "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
    const QStringList mimoEurozonu = {"CZ", "DK", "HU", "PL", "RO", "SE"};
    const QString kody = "'AT','BG','CH','CZ','DE','GB','HU','PL','SK','UA','US','VN'";

    for (const char* vzor : {"DATA.FDB", "SYST.FDB"}) {
        SCOPED_TRACE(vzor);
        testsupport::TempDatabase t{QString::fromLatin1(vzor)};
        const auto d = t.connect();
        EXPECT_EQ(orezaneRadky(*d, "select KODZEME, ZEME, MENA from HS09 where KODZEME in (" + kody + ") order by KODZEME"),
                  klicoveZeme);
        EXPECT_EQ(orezaneRadky(*d, "select KSYM, NAZEV from HS02 where KSYM in ('0008', '0308', '0558') order by KSYM"),
                  klicoveSymboly);
        for (const QString& k : eu) {
            const QStringList r = orezaneRadky(*d, "select MENA from HS09 where KODZEME = :P1", {k});
            ASSERT_EQ(r.size(), 1) << k.toStdString();
            EXPECT_EQ(r[0] == QLatin1String("EUR"), !mimoEurozonu.contains(k)) << k.toStdString();
        }
        // each code and each name once, a code of two capitals, a currency of three
        QSet<QString> videne;
        for (const QString& r : orezaneRadky(*d, QString::fromLatin1(kZeme))) {
            const QStringList c = r.split('|');
            ASSERT_EQ(c.size(), 3) << r.toStdString();
            EXPECT_TRUE(QRegularExpression("^[A-Z]{2}$").match(c[0]).hasMatch()) << r.toStdString();
            EXPECT_TRUE(QRegularExpression("^[A-Z]{3}$").match(c[2]).hasMatch()) << r.toStdString();
            EXPECT_FALSE(videne.contains(c[0])) << r.toStdString();
            videne << c[0];
        }
        EXPECT_EQ(pocet(*d, "select count(*) from HS09 where ZAKLSAZBA is not null or SNIZSAZBA is not null"), 0)
            << "the one-stop-shop rates are the firm's to keep";
        for (const QString& r : orezaneRadky(*d, QString::fromLatin1(kSymboly)))
            EXPECT_TRUE(QRegularExpression("^[0-9]{4}\\|\\S").match(r).hasMatch()) << r.toStdString();
        EXPECT_EQ(pocet(*d, "select count(*) from HS06"), 0) << "post codes are not brought";
    }
}

// A database of the previous version: with the lists emptied it ends with the
// template's rows exactly; with lists the users keep, a symbol they renamed, a
// country under another name or with another currency and rows of their own
// stay as they are, and only the rest comes. Each case runs the upgrade twice.
TEST(ZemeASymboly, TheUpgradeAddsWhatIsMissingOnceAndKeepsTheUsersRows)
{
    struct Pripad {
        const char* nazev;
        bool firemni;
        QStringList vlastni;     // what the users keep in the emptied lists
    };
    const QStringList vlastni = {
        QString::fromUtf8("INSERT INTO HS02 (KSYM, NAZEV) VALUES ('0308', 'Nájem a služby')"),
        QString::fromUtf8("INSERT INTO HS02 (KSYM, NAZEV) VALUES ('9999', 'Vlastní symbol')"),
        QString::fromUtf8("INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Slovenská republika', 'SK', 'EUR')"),
        QString::fromUtf8("INSERT INTO HS09 (ZEME, KODZEME, MENA, ZAKLSAZBA, SNIZSAZBA) VALUES ('Německo', 'DE', 'DEM', 19, 7)"),
        QString::fromUtf8("INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Kosovo', 'XK', 'EUR')"),
    };
    const std::vector<Pripad> pripady = {
        {"firm database of the previous version", true, {}},
        {"system database of the previous version", false, {}},
        {"firm database with lists of its own", true, vlastni},
        {"system database with lists of its own", false, vlastni},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::InstalacePredPrihlasenim ins;
        ui::Responder r;
        db::Database& d = p.firemni ? ins.datDb() : ins.sysDb();
        const QStringList sablona = obsah(d);
        ASSERT_FALSE(orezaneRadky(d, QString::fromLatin1(kZeme)).isEmpty());
        ASSERT_FALSE(orezaneRadky(d, QString::fromLatin1(kSymboly)).isEmpty());

        proved(d, QStringLiteral("delete from HS02"));
        proved(d, QStringLiteral("delete from HS09"));
        for (const QString& s : p.vlastni) proved(d, s);

        // the template's rows, with the users' rows in place of those they stand for
        QStringList ocekavane;
        for (const QString& radek : sablona) {
            if (p.vlastni.isEmpty()) {
                ocekavane << radek;
                continue;
            }
            if (radek.startsWith(QLatin1String("0308|")))
                ocekavane << QString::fromUtf8("0308|Nájem a služby");
            else if (radek.startsWith(QLatin1String("SK|")))
                ocekavane << QString::fromUtf8("SK|Slovenská republika|EUR");
            else if (radek.startsWith(QLatin1String("DE|")))
                ocekavane << QString::fromUtf8("DE|Německo|DEM");
            else
                ocekavane << radek;
        }
        if (!p.vlastni.isEmpty()) {
            ocekavane << QString::fromUtf8("9999|Vlastní symbol") << QString::fromUtf8("XK|Kosovo|EUR");
            std::sort(ocekavane.begin(), ocekavane.end());
        }

        const QString updatedb = ins.programDir() + QStringLiteral("updatedb/");
        QDir().mkpath(updatedb);
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, p.firemni ? 'd' : 's', p.firemni ? predDat : predSys));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            proved(d, QStringLiteral("update HVER set VERZE = %1").arg(p.firemni ? predDat : predSys));
            if (p.firemni) ins.h02().UpgradeDatDB();
            else ins.h02().UpgradeSysDB();
            EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
            EXPECT_EQ(p.firemni ? ins.h02().verzeDat : ins.h02().verzeSys, p.firemni ? VerzeDatDB : VerzeSysDB);
            QStringList stav = obsah(d);
            if (!p.vlastni.isEmpty()) std::sort(stav.begin(), stav.end());
            EXPECT_EQ(stav, ocekavane);
        }
        if (!p.vlastni.isEmpty())
            EXPECT_EQ(orezaneRadky(d, "select cast(ZAKLSAZBA as integer), cast(SNIZSAZBA as integer) from HS09 where KODZEME = 'DE'"),
                      QStringList{"19|7"});
    }
}
