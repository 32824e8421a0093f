// 123 Kurýr's orders at the parcels' write: one order per invoice of the
// workstation's work table, their client numbers from K123_ID, the courier's
// order numbers kept on the invoices' parcels; a failed or short answer, a
// certificate nobody vouches for, a missing account write nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include "platform/netservers.h"
#include "stock/rozvoz/kuryr123.h"
#include "baliky_fixture.h"

namespace kuryr123_test {

using baliky_test::Baliky;
namespace bl = stock::baliky;

// Runs the ordering against a local HTTPS server and looks at both ends: the request the server
// recorded and the rows left in the database. SetUp() prepares two invoices and the work table,
// odpoved() sets what the server will answer, and zapis() sends the orders and writes the parcels
// in one operation. The tests then compare S254, S294 and the K123_ID generator with the state
// before. The last test needs neither server nor database and gives answer texts straight to
// CislaObjednavek123.
struct Kuryr123 : netservers::SAutoritou<Baliky> {
    QTemporaryDir prace;

    void SetUp() override
    {
        // The base part comes first, because the inserts below already use what it sets up.
        SAutoritou<Baliky>::SetUp();
        proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)"
               " values ('123 KURYR', '123 Kurýr', 5, 0, 31, 32, 1, 10, 100, 0)");
        db::Transaction t(dm.pFIBDBData);
        t.start();
        DoplnRadyDopravcu(t);
        t.commit();
        // a cash-on-delivery invoice of two pieces of 1,5 kg, and an ordinary one
        prodej(201, 9101, "D", "1234.50", QStringLiteral("123 KURYR"));
        // Two pieces at 617.25 make the invoice's 1234.50; two at 1.5 kg make the 3 kg expected in
        // the order.
        radek(201, 1, "Kolo", "2", "1.5", "617.25");
        prodej(202, 9102, "F", "300", QStringLiteral("123 KURYR"));
        radek(202, 1, "Brzda", "1", "0.4", "300");
        proved("update S021 set NAZEV1 = 'Kola \"Rychlík\"', NAZEV2 = '' where DOKLAD = 201");
        proved("update S021 set NAZEV1 = 'Šťastný', NAZEV2 = 'Jiří Čermák' where DOKLAD = 202");
        // Comes last, as the work table is put together from the sales and names entered above.
        sestav(QStringLiteral("123 KURYR"));
    }

    bl::NastaveniObjednavek123 nastaveni(const QString& adresa) const
    {
        // The inner braces hold the address, user and password; the last value is the customer
        // number, sent as the sender's id.
        return {{adresa, QStringLiteral("firma"), QStringLiteral("Heslo-123")}, QStringLiteral("4711")};
    }

    // The orders and the write of the parcels in one piece of work, as the book does it.
    TVysledekUkonu zapis(const bl::NastaveniObjednavek123& n)
    {
        // ZapisBaliky is handed no order numbers, so they reach it only through the data of the
        // shared transaction; that is why the orders go first. A refusal in the first call must
        // also keep the second from leaving any parcel behind.
        return ukon([&](db::Transaction& t) {
            bl::PosliObjednavky123(t, 3, n, prace.path());
            bl::ZapisBaliky(t, QStringLiteral("123 KURYR"), 3, QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        });
    }

    static void odpoved(const netservers::Server& web, const QByteArray& telo)
    {
        // Opening for writing truncates the file, so a later call replaces the earlier answer. The
        // server sends the content as it stands, JSON or not, whatever the .xml name.
        QFile f(web.file(QStringLiteral("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(telo);
    }

    // A step of 0 reads the generator without moving it.
    int64_t generator() { return radky("select gen_id(K123_ID, 0) from RDB$DATABASE").value(0).toLongLong(); }
};

TEST_F(Kuryr123, EachInvoiceIsOrderedAndItsParcelsCarryTheCouriersNumber)
{
    netservers::Server web(QStringLiteral("https"), {"--cert", certs->cert(), "--key", certs->key()});
    odpoved(web, R"({"orderNumbers":["A1","A2"],"note":"ok"})");
    const int64_t pred = generator();
    // Taken from the work table before the write and formatted as dd.mm.yyyy, so the test does not
    // depend on the day it runs.
    const QStringList datum = radky("select lpad(extract(day from DATUM), 2, '0') || '.' || lpad(extract(month from DATUM), 2, '0')"
                                    " || '.' || extract(year from DATUM) from S294 where UZEL = 3 and FAKTURA = 9101 rows 1");
    // The address ends with a slash here and the recorded path must still have a single one; the
    // failure cases below use addresses without it.
    const TVysledekUkonu v = zapis(nastaveni(QStringLiteral("https://127.0.0.1:%1/soap/").arg(web.port())));
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    // Order numbers are matched by position: A1 to the first invoice, A2 to the second.
    EXPECT_EQ(radky("select FAKTURA, SORTCODE from S254 where ZPUSDOPR = '123 KURYR' order by FAKTURA"),
              (QStringList{"9101|A1", "9102|A2"}));

    const QByteArray h = netservers::Server::read(web.file(QStringLiteral("request_1.hdr")));
    EXPECT_TRUE(h.contains("Path: /soap/atol-api/order\n")) << h.toStdString();
    EXPECT_TRUE(h.contains("Content-Type: application/json")) << h.toStdString();
    EXPECT_TRUE(h.contains("Authorization: Basic " + QByteArray("firma:Heslo-123").toBase64())) << h.toStdString();
    const QByteArray poslano = netservers::Server::read(web.file(QStringLiteral("request_1.xml")));
    // The copy kept in the work folder must equal the sent body byte for byte.
    EXPECT_EQ(poslano, netservers::Server::read(QDir(prace.path()).filePath(QStringLiteral("orders123_request.json"))));
    EXPECT_EQ(netservers::Server::read(QDir(prace.path()).filePath(QStringLiteral("orders123_response.json"))),
              QByteArray(R"({"orderNumbers":["A1","A2"],"note":"ok"})"));
    const QJsonArray o = QJsonDocument::fromJson(poslano).object().value(QStringLiteral("orders")).toArray();
    ASSERT_EQ(o.size(), 2) << poslano.toStdString();
    const QJsonObject a = o[0].toObject(), b = o[1].toObject();
    // Client numbers are the next generator values in invoice order, one per order, so the
    // generator ends at pred + 2.
    EXPECT_EQ(a.value("clientOrderNumber").toString(), QString::number(pred + 1));
    EXPECT_EQ(b.value("clientOrderNumber").toString(), QString::number(pred + 2));
    EXPECT_EQ(generator(), pred + 2);
    EXPECT_EQ(QStringList{a.value("dateOfCall").toString()}, datum) << "the date of the invoice's parcels";
    EXPECT_EQ(a.value("cashOnDelivery").toDouble(), 1234.5);
    EXPECT_EQ(a.value("cashOnDeliveryVarSymbol").toString(), QStringLiteral("9101"));
    EXPECT_EQ(b.value("cashOnDelivery").toDouble(), 0.0) << "an ordinary invoice";
    EXPECT_EQ(b.value("cashOnDeliveryVarSymbol").toString(), QStringLiteral("9102"));
    EXPECT_EQ(a.value("items").toArray(), (QJsonArray{QJsonObject{{"weight", 3}}})) << "2 pieces of 1,5 kg";
    EXPECT_EQ(a.value("sender").toObject().value("id").toInt(), 4711);
    const QJsonObject ra = a.value("recipient").toObject(), rb = b.value("recipient").toObject();
    // Double quotes are dropped from the name but kept in the contact person, where JSON escapes
    // them; accents go from both.
    EXPECT_EQ(ra.value("name").toString(), QStringLiteral("Kola Rychlik"));
    EXPECT_EQ(ra.value("contactPerson").toString(), QStringLiteral("Kola \"Rychlik\"")) << "a blank second name: the name";
    EXPECT_EQ(rb.value("name").toString(), QStringLiteral("Stastny"));
    EXPECT_EQ(rb.value("contactPerson").toString(), QStringLiteral("Jiri Cermak"));
    EXPECT_EQ(rb.value("mail").toString(), QStringLiteral("novak@example.cz"));
    EXPECT_EQ(rb.value("country").toString(), QStringLiteral("CZ"));
    EXPECT_EQ(a.value("services").toObject().value("sAdvice"), QJsonValue(true));
    // The password travels in the Authorization header only and must not get into the body, which
    // is also stored on disk.
    EXPECT_FALSE(poslano.contains("Heslo-123"));
}

// What keeps the write from happening: nothing of the parcels is written and
// the work table stays as it was for the next try.
TEST_F(Kuryr123, AFailedOrShortAnswerWritesNothing)
{
    netservers::Server web(QStringLiteral("https"), {"--cert", certs->cert(), "--key", certs->key()});
    // Serves a self-signed certificate, which the client must refuse before the answer matters.
    netservers::Server cizi(QStringLiteral("https"), {"--cert", certs->selfCert(), "--key", certs->selfKey()});
    const QString zaklad = QStringLiteral("https://127.0.0.1:%1").arg(web.port());
    // One refusal per row: address, customer number, server answer and a piece of the expected
    // message. The first row has a complete list of numbers, so its failure comes from the
    // server's error and not from the body. The second has one number for two invoices, and the
    // message must name 9102, the one left without.
    struct Pripad {
        QString adresa, zakaznik;
        QByteArray odpoved;
        QString zprava;
    } pripady[] = {
        {zaklad + "/soap500", "4711", R"({"orderNumbers":["A1","A2"]})", "Požadavek \"order\" pro 123kuryr skončil s chybou !"},
        {zaklad + "/soap", "4711", R"({"orderNumbers":["A1"]})", "123kurýr nevrátil číslo objednávky pro fakturu 9102"},
        {zaklad + "/soap", "4711", "<html>nic</html>", "Odpověď 123kurýr není objekt JSON"},
        {zaklad + "/soap", "4711", R"({"errors":["x"]})", "neobsahuje seznam orderNumbers"},
        {QStringLiteral("https://127.0.0.1:%1/soap").arg(cizi.port()), "4711", "{}", "Požadavek \"order\" pro 123kuryr skončil s chybou !"},
        {zaklad + "/soap", "", "{}", "K123_cust"},
        {QStringLiteral("http://127.0.0.1:%1/soap").arg(web.port()), "4711", "{}", "musí začínat https://"},
    };
    const QStringList prace0 = radky("select CKOD, FAKTURA, coalesce(SORTCODE, '-') from S294 where UZEL = 3 order by ID");
    // Without rows the comparison in the loop would pass on two empty lists.
    ASSERT_FALSE(prace0.isEmpty());
    for (const Pripad& c : pripady) {
        odpoved(web, c.odpoved);
        bl::NastaveniObjednavek123 n = nastaveni(c.adresa);
        n.zakaznik = c.zakaznik;
        const TVysledekUkonu v = zapis(n);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << c.adresa.toStdString();
        EXPECT_TRUE(v.zprava.contains(c.zprava)) << v.zprava.toStdString();
        EXPECT_FALSE(v.zprava.contains(QStringLiteral("Heslo-123"))) << v.zprava.toStdString();
        EXPECT_EQ(radky("select count(*) from S254"), QStringList{"0"}) << c.zprava.toStdString();
        // Also keeps the cases independent, since the next one starts from this same work table.
        EXPECT_EQ(radky("select CKOD, FAKTURA, coalesce(SORTCODE, '-') from S294 where UZEL = 3 order by ID"), prace0);
    }
}

// The answer's numbers by position, strings only; a root that is no object or
// has no list says so.
TEST(Kuryr123Odpoved, TheNumbersAreTheStringsOfTheList)
{
    // From ["A1",7,"A2",null] the result is A1, A2: other types are skipped and leave no gap. An
    // empty list is no error at this level; a lack of numbers is refused only when they are
    // matched to invoices.
    struct Pripad {
        QByteArray odpoved;
        QStringList cisla;
        bool chyba;
    } pripady[] = {
        {R"({"orderNumbers":["A1",7,"A2",null]})", {"A1", "A2"}, false},
        {R"({"orderNumbers":[]})", {}, false},
        {R"(["A1"])", {}, true},
        {R"({"orderNumbers":"A1"})", {}, true},
        {"", {}, true},
    };
    for (const Pripad& c : pripady) {
        QString chyba;
        // Must run before the next check, because this call fills chyba.
        EXPECT_EQ(bl::CislaObjednavek123(c.odpoved, chyba), c.cisla) << c.odpoved.toStdString();
        EXPECT_EQ(!chyba.isEmpty(), c.chyba) << c.odpoved.toStdString();
    }
}

} // namespace kuryr123_test
