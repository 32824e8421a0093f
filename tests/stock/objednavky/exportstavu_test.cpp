// The state export of a partner's orders: every order of the partner's
// prefix, open or closed, in order-number order, with its state; the file
// byte for byte as the partner's software reads it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "stock/objednavky/exportstavuobjednavek.h"
#include "support/soubory.h"
#include "zapis_fixture.h"

namespace exportstavu_test {

using namespace stock::objednavky;

// Checks the export from its parts up to the finished file: the state word of one order, the
// file's name, the XML of an empty list, then a run through the database. The last test inserts
// orders, reads one prefix back, builds the XML from what it read, saves it and compares the bytes
// with a stored file. The first three tests take all their input as arguments.
QString u(const char* t) { return QString::fromUtf8(t); }

TEST(StavObjednavkyPartnerovi, SettledWithoutDeliveryCountsAsCancelled)
{
    struct Pripad {
        QDate datum, vyrizeno;
        int dodanych;
        const char* stav;
    };
    const QDate d(2026, 12, 1), v(2026, 12, 10);
    // Without a settlement date the order is "Přijatá" even with 3 delivered, unless its own date
    // is missing too, which makes it "Zrušená". With a settlement date the delivered count
    // decides: 1 gives "Vyřízená", 0 gives "Zrušená", and a missing order date no longer matters.
    for (const Pripad& c : {Pripad{d, {}, 0, "Přijatá"}, Pripad{d, {}, 3, "Přijatá"}, Pripad{{}, {}, 0, "Zrušená"},
                            Pripad{d, v, 1, "Vyřízená"}, Pripad{d, v, 0, "Zrušená"}, Pripad{{}, v, 2, "Vyřízená"}})
        EXPECT_EQ(StavObjednavkyPartnerovi(c.datum, c.vyrizeno, c.dodanych), u(c.stav))
            << c.datum.toString("dd.MM.yyyy").toStdString() << " " << c.vyrizeno.toString("dd.MM.yyyy").toStdString();
}

TEST(JmenoSouboruStavu, PrefixAndMinuteOfTheExport)
{
    // The seconds are cut off, not rounded: 10:05:59 stays 1005.
    EXPECT_EQ(JmenoSouboruStavu(u("PRTN"), QDateTime(QDate(2026, 12, 15), QTime(10, 5, 59))),
              u("status_PRTN_20261215-1005.xml"));
    EXPECT_EQ(JmenoSouboruStavu(u("PRTN"), QDateTime(QDate(2027, 1, 4), QTime(23, 0))), u("status_PRTN_20270104-2300.xml"));
}

TEST(XmlStavuObjednavek, NoOrdersIsAnEmptyList)
{
    // The file opens with the UTF-8 byte order mark and ends its lines with CR LF, so an empty
    // export still has content.
    EXPECT_EQ(XmlStavuObjednavek({}), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<orders/>\r\n"));
}

class ExportStavuTest : public zapis_test::ZapisObjednavkyTest {
protected:
    // Empty text for `datum` or `vyrizeno` is stored as null. Each entry of `dodano` becomes one
    // line with 5 pieces ordered and that many delivered; an empty list leaves a head without
    // lines.
    void objednavka(int evidCis, const char* cisloObj, const char* datum, const char* vyrizeno,
                    std::initializer_list<const char*> dodano)
    {
        proved(u("insert into S041 (EVIDCIS, KNIHA, CISLOOBJ, DATUM, DATVYRIZ, NAZEVDO) values (:E, 1, :C, :D, :V, 'Alfa')"),
               [&](db::Query& q) {
                   q.ParamByName("E").setInteger(evidCis);
                   q.ParamByName("C").setString(u(cisloObj));
                   if (*datum) q.ParamByName("D").setDate(QDate::fromString(QLatin1String(datum), "dd.MM.yyyy"));
                   else q.ParamByName("D").setNull();
                   if (*vyrizeno) q.ParamByName("V").setDate(QDate::fromString(QLatin1String(vyrizeno), "dd.MM.yyyy"));
                   else q.ParamByName("V").setNull();
               });
        // Raised inside the callback before use, so the lines are numbered from 1 as long as the
        // callback runs once per insert.
        int radek = 0;
        for (const char* mnoz : dodano)
            proved(u("insert into S042 (EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZDOD) values (:E, :R, 'A1', 5, :M)"),
                   [&](db::Query& q) {
                       q.ParamByName("E").setInteger(evidCis);
                       q.ParamByName("R").setInteger(++radek);
                       q.ParamByName("M").setCurrency(testsupport::kc(mnoz));
                   });
    }
};

// Every order of the prefix and none of another, in order-number order; a
// partly delivered settled order is settled, one settled with nothing
// delivered is cancelled; the file matches the partner's golden file.
TEST_F(ExportStavuTest, ThePartnersOrdersAreExportedByteForByte)
{
    // Inserted out of order on purpose of the sort check: by EVIDCIS, 904 (PRTN-004) would come
    // before 905 (PRTN-003), so only sorting by order number gives the expected sequence.
    objednavka(905, "PRTN-003", "03.12.2026", "", {"0"});
    objednavka(901, "PRTN-001", "01.12.2026", "10.12.2026", {"0", "2"});
    objednavka(902, "PRTN-002", "02.12.2026", "11.12.2026", {"0", "0"});
    objednavka(903, "JINY-001", "01.12.2026", "", {"1"});
    objednavka(904, "PRTN-004", "", "", {});
    objednavka(906, "PRTN-005 A&B", "05.12.2026", "", {});
    // Holds the prefix, but not at its start, so a search anywhere in the number would wrongly
    // export it.
    objednavka(907, "XPRTN-1", "05.12.2026", "", {});

    QList<StavObjednavkyPartnera> stavy;
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        stavy = NactiStavyObjednavek(tr, u("PRTN"));
    }
    // Seven orders less JINY-001 and XPRTN-1. The check must stop the test on failure, because
    // fixed positions are read next.
    ASSERT_EQ(stavy.size(), 5);
    EXPECT_EQ(stavy[0].cisloObj, u("PRTN-001"));
    EXPECT_EQ(stavy[4].cisloObj, u("PRTN-005 A&B"));

    QTemporaryDir dir;
    const QString soubor = dir.filePath(JmenoSouboruStavu(u("PRTN"), QDateTime(QDate(2026, 12, 15), QTime(10, 0))));
    ASSERT_TRUE(UlozStavyObjednavek(XmlStavuObjednavek(stavy), soubor));
    EXPECT_EQ(testsupport::obsahSouboru(soubor),
              testsupport::obsahSouboru(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavky/import/status_PRTN.xml")));
    // The export leaves this one file in the folder and no helper file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u("status_PRTN_20261215-1000.xml")});

    // a prefix with a quote is a value, not a part of the statement
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    EXPECT_TRUE(NactiStavyObjednavek(tr, u("PR' or ''='")).isEmpty());
}

} // namespace exportstavu_test
