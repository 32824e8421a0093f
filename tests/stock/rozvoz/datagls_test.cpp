// GLS's parcel data: the fixed-width lines of the Czech and Slovak files and
// the cash-on-delivery list, the DTU XML file, and the steps: the files to
// GLS's FTP server on 127.0.0.1 with the batch recorded, the Slovak parcel
// list by mail when the user wants it, and the test file that sends and
// keeps nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "shared/firmatest.h"
#include "shared/transfer/ftpprenos.h"
#include "stock/rozvoz/datagls.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace datagls_test {

namespace bl = stock::baliky;

// Every field not passed in is fixed here, and expectations further down quote those fixed values:
// the date becomes "20260305" in the parcel line, and the phone and names come back in the XML.
// Change a value here and those literals must follow. The texts passed in go through fromLatin1,
// so letters outside Latin-1 belong in the QStringLiteral fields instead.
bl::ZasilkaDat balik(const char* ckod, const char* druh, int64_t faktura, const char* vaha, const char* pkcd)
{
    bl::ZasilkaDat z;
    z.ckod = QString::fromLatin1(ckod);
    z.druh = QString::fromLatin1(druh);
    z.faktura = faktura;
    z.pocetBal = 3;
    z.datum = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    // Currency::parse gives something that must be dereferenced, and nothing checks it first, so a
    // caller has to pass text that parses, with a point for decimals as in "2.35".
    z.vahaCelk = *Currency::parse(QString::fromLatin1(vaha));
    z.pkcd = *Currency::parse(QString::fromLatin1(pkcd));
    // The letters with diacritics, the ampersand and the angle brackets are there for the XML
    // test, which expects the ampersand dropped and the brackets back unchanged after parsing.
    z.nazev1 = QStringLiteral("Žluťák & <syn>");
    z.nazev2 = QStringLiteral("Jan Novák");
    z.ulice = QStringLiteral("Dlouhá 5");
    z.misto = QStringLiteral("Praha");
    z.psc = QStringLiteral("11000");
    z.telefon = QStringLiteral("603 123 456");
    return z;
}

// The flag is false for the Czech file and true for the Slovak one; the text is the customer
// number. The two numbers differ, so a line built from the wrong settings fails its comparison.
const bl::NastaveniGLSDat kCZ{false, QStringLiteral("123456789")};
const bl::NastaveniGLSDat kSK{true, QStringLiteral("987654321")};

// The pieces of the line in their widths; the country and the weight's form
// by country; the routing of the post code, "00" without one; capitals
// without diacritics.
TEST(DataGLS, TheParcelLineFollowsItsLayout)
{
    // The weight is chosen to sit on a rounding edge: 2.35 is 23.5 tenths, and the lines below
    // expect 24.
    const bl::ZasilkaDat z = balik("50000000011", "B", 250001, "2.35", "0");
    const QString cz = bl::VetaGLS(z, {QStringLiteral("CZ05"), QStringLiteral("R17")}, kCZ);
    // Counted from 0, the code starts at 1, the date at 12, the country at 20, the post code at
    // 23, the weight at 32 and the routing at 37; the mid() calls below use the same positions. Of
    // the depot "CZ05" the line carries "CZ", while the driver "R17" goes in whole. With it the
    // routing takes nine places and the customer number starts at 46.
    QString c = QStringLiteral("1") + "50000000011" + "20260305" + "CZ " + "11000" + "  00" + "   24" + "00" + "CZ" + "00" + "R17"
                + "123456789" + QString(40, ' ') + QString(10, '0') + QString(10, ' ') + QString(9, '0') + QString(28, ' ') + "00"
                + QString(20, ' ') + QString(12, '0') + "CZ " + QString(12, '0') + "N" + QString(6, ' ') + "000" + QString(3, ' ');
    EXPECT_EQ(cz.toStdString(), c.toStdString());
    // An empty routing stands for a post code that was not found. The line must still be built,
    // with zeros in the routing's places, so that the pieces after it can be found.
    const QString sk = bl::VetaGLS(z, {}, kSK);
    EXPECT_EQ(sk.mid(20, 3), QStringLiteral("SK "));
    // The same 24 tenths as in the Czech line, but filled to five places with zeros where the
    // Czech line has spaces.
    EXPECT_EQ(sk.mid(32, 5), QStringLiteral("00024")) << sk.toStdString();
    EXPECT_EQ(sk.mid(37, 8), QStringLiteral("00000000")) << "no routing: depot and driver 00";
    // Without routing the pieces from 37 to 44 are eight zeros, so the customer number starts at
    // 45, one place earlier than in the Czech line above with its three-character driver.
    EXPECT_EQ(sk.mid(45, 9), QStringLiteral("987654321"));
    // a half goes up; a driver of one character is none
    const QString pul = bl::VetaGLS(balik("50000000011", "B", 1, "0.25", "0"), {QStringLiteral("X"), QStringLiteral("7")}, kCZ);
    // 0.25 is 2.5 tenths and gives 3. The thirteen characters are the five of the weight and eight
    // zeros: the one-character depot "X" is replaced by "00" just as the driver "7" is.
    EXPECT_EQ(pul.mid(32, 13), QStringLiteral("    300000000")) << pul.toStdString();
    bl::ZasilkaDat h = z;
    h.ckod = QStringLiteral("5000000001ž");
    // The replacement is one character for one, so the code keeps its eleven places and nothing
    // after it shifts.
    EXPECT_EQ(bl::VetaGLS(h, {}, kCZ).mid(1, 11), QStringLiteral("5000000001Z"));

    // A whole amount goes without decimals, as "1250"; the next case has a fraction and gets two
    // places after a comma, "1250,50". The currency follows the country flag: CZK here, EUR for
    // the Slovak settings.
    EXPECT_EQ(bl::VetaDobirkyGLS(balik("50000000012", "D", 250001, "1", "1250"), kCZ), QStringLiteral("50000000012;1250;250001;CZK;123456789"));
    EXPECT_EQ(bl::VetaDobirkyGLS(balik("50000000012", "D", 250001, "1", "1250.5"), kSK), QStringLiteral("50000000012;1250,50;250001;EUR;987654321"));
    // All three names come from one time, 14:07:09, and differ in the last part of it: 140710,
    // 140720 and 140730. The order matters to callers, who pick by index: ordinary parcels,
    // cash-on-delivery parcels, then the cash-on-delivery list, whose name also has the currency.
    EXPECT_EQ(bl::SouboryGLS(kSK, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
              (QStringList{"20260305_140710_987654321.apl", "20260305_140720_987654321.apl", "20260305_140730_987654321_EUR.csv"}));
    // One digit too few, one too many, a letter among nine characters, and nothing at all: each
    // must give an error text, as the number has to be exactly nine digits to keep its place in
    // the line.
    for (const char* k : {"12345678", "1234567890", "12345678x", ""})
        EXPECT_FALSE(bl::ChybaNastaveniGLS({false, QString::fromLatin1(k)}).isEmpty()) << k;
}

// One shipment an invoice with its parcels' codes, the cash on delivery of
// its first parcel, the routing; a name's ampersand gone and its brackets
// escaped; the e-mail service only with an e-mail; the Slovak amount with a
// point.
TEST(DataGLS, TheXmlFileHasAShipmentAnInvoice)
{
    // Three parcels of invoice 250001 and one of 250002, so both grouping and a shipment of a
    // single parcel are covered. The amount sits on the first parcel of its invoice, where the
    // shipment is expected to take it from.
    QList<bl::ZasilkaDat> z = {balik("50000000011", "D", 250001, "1", "1250.5"), balik("50000000012", "B", 250001, "1", "0"),
                               balik("50000000013", "B", 250001, "1", "0"), balik("50000000021", "B", 250002, "1", "0")};
    // The spaces are expected to be trimmed in both places the address turns up, the recipient and
    // the service's data.
    z[0].email = QStringLiteral(" a@b.cz ");
    // A name of nothing but spaces counts as missing, and the recipient's name then comes from
    // nazevDO.
    z[3].nazev1 = QStringLiteral("  ");
    z[3].nazevDO = QStringLiteral("Odběratel");
    const bl::OdesilatelDat o{QStringLiteral("Pneu \"Černý\""), QStringLiteral("Úzká 1"), QStringLiteral("60200"), QStringLiteral("Brno"),
                              QStringLiteral("541 000 111"), QStringLiteral("pneu@cerny.cz")};
    // the time with its offset from UTC, winter time in Prague
    const QDateTime cas(QDate(2026, 1, 5), QTime(14, 7, 9), QTimeZone(3600));
    int dotazu = 0;
    // The callback stands in for the post code lookup and counts its calls. The spaces in " D4 "
    // must be gone in the Driver attribute.
    const QByteArray x = bl::XmlGLS(z, kSK, o, cas, [&](const QString& psc) {
        ++dotazu;
        return psc == QLatin1String("11000") ? bl::SmerovaniGLS{QStringLiteral("SK12"), QStringLiteral(" D4 ")} : bl::SmerovaniGLS{};
    });
    // The first three bytes are the UTF-8 byte order mark. This has to hold before the parsing
    // below, which cuts off three bytes with mid(3).
    ASSERT_TRUE(x.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Both invoices go to 11000 and are still asked about separately: four parcels, two invoices,
    // two calls.
    EXPECT_EQ(dotazu, 2) << "the routing once an invoice";
    EXPECT_FALSE(x.contains("&amp;"));
    QDomDocument d;
    ASSERT_TRUE(d.setContent(x.mid(3))) << x.toStdString();
    const QDomElement dtu = d.documentElement();
    EXPECT_EQ(dtu.tagName(), QStringLiteral("DTU"));
    EXPECT_EQ(dtu.attribute("Version"), QStringLiteral("15.04.17.01"));
    EXPECT_EQ(dtu.attribute("Created"), cas.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + QStringLiteral("+01:00"));
    const QDomElement s1 = dtu.firstChildElement("Shipments").firstChildElement("Shipment");
    const QDomElement s2 = s1.nextSiblingElement("Shipment");
    // QDom answers a missing element with a null one whose attributes read as empty text, so
    // without this stop the checks on the second shipment would fail one by one with no hint of
    // the cause.
    ASSERT_FALSE(s2.isNull());
    EXPECT_TRUE(s2.nextSiblingElement("Shipment").isNull());
    EXPECT_EQ(s1.attribute("SenderID"), QStringLiteral("987654321"));
    EXPECT_EQ(s1.attribute("ClientRef"), QStringLiteral("250001"));
    EXPECT_EQ(s1.attribute("Depo"), QStringLiteral("SK12"));
    EXPECT_EQ(s1.attribute("Driver"), QStringLiteral("D4"));
    EXPECT_EQ(s1.attribute("CODAmount"), QStringLiteral("1250.5"));
    EXPECT_EQ(s1.attribute("CODCurr"), QStringLiteral("EUR"));
    EXPECT_EQ(s1.attribute("PCount"), QStringLiteral("3"));
    QStringList kody;
    for (QDomElement l = s1.firstChildElement("PclIDs").firstChildElement("long"); !l.isNull(); l = l.nextSiblingElement("long")) kody << l.text();
    // The comparison is of whole lists, so the codes must also stand in the order in which the
    // parcels were given.
    EXPECT_EQ(kody, (QStringList{"50000000011", "50000000012", "50000000013"}));
    const QDomElement from = s1.firstChildElement("From"), to = s1.firstChildElement("To");
    EXPECT_EQ(from.attribute("Name"), QStringLiteral("Pneu \"Černý\""));
    // The sender's country stays CZ even in the Slovak file; the settings change the recipient's
    // country, checked below.
    EXPECT_EQ(from.attribute("CtrCode"), QStringLiteral("CZ"));
    EXPECT_EQ(from.attribute("ContactPhone"), QStringLiteral("541000111"));
    // Two spaces remain where the ampersand stood between its own spaces. The brackets read as
    // plain characters because the parser has undone their escaping.
    EXPECT_EQ(to.attribute("Name"), QStringLiteral("Žluťák  <syn>"));
    EXPECT_EQ(to.attribute("CtrCode"), QStringLiteral("SK"));
    EXPECT_EQ(to.attribute("ContactName"), QStringLiteral("Jan Novák"));
    EXPECT_EQ(to.attribute("ContactPhone"), QStringLiteral("603123456"));
    EXPECT_EQ(to.attribute("EmailAddress"), QStringLiteral("a@b.cz"));
    const QDomElement info = s1.firstChildElement("Services").firstChildElement("Service").firstChildElement("Info").firstChildElement("ServiceInfo");
    EXPECT_EQ(s1.firstChildElement("Services").firstChildElement("Service").attribute("Code"), QStringLiteral("FDS"));
    EXPECT_EQ(info.attribute("InfoData"), QStringLiteral("a@b.cz"));
    // A shipment without an e-mail has no Services element at all, not an empty one.
    EXPECT_TRUE(s2.firstChildElement("Services").isNull());
    EXPECT_EQ(s2.firstChildElement("To").attribute("Name"), QStringLiteral("Odběratel"));
    // No parcel of this invoice is cash on delivery, and the amount is then a written "0"; a
    // missing attribute would read as empty text and fail here.
    EXPECT_EQ(s2.attribute("CODAmount"), QStringLiteral("0"));
    EXPECT_EQ(s2.attribute("Depo"), QStringLiteral("SK12"));
    // an XML number has its decimal point in the Czech file too
    const QByteArray cz = bl::XmlGLS(z.mid(0, 1), kCZ, o, cas, {});
    EXPECT_TRUE(cz.contains("CODAmount=\"1250.5\"")) << cz.toStdString();
    EXPECT_TRUE(cz.contains("Depo=\"\"")) << "no routing";
}

// The times carry their own offset from UTC: Prague's winter and summer time.
TEST(DataGLS, TheXmlTimesCarryTheirOffsetFromUtc)
{
    const QTimeZone praha("Europe/Prague");
    // The named zone comes from the system's time zone data; where that is absent the test stops
    // here instead of comparing wrong offsets.
    ASSERT_TRUE(praha.isValid());
    const bl::OdesilatelDat o{QStringLiteral("Firma"), {}, {}, {}, {}, {}};
    // One day in winter time and one in summer time, each with the offset written out by hand, so
    // the expectation does not come from the same calculation as the result.
    for (const auto& [datum, posun] : {std::pair{QDate(2026, 1, 5), "+01:00"}, std::pair{QDate(2026, 7, 6), "+02:00"}}) {
        const QDateTime cas(datum, QTime(14, 7, 9), praha);
        QDomDocument d;
        ASSERT_TRUE(d.setContent(bl::XmlGLS({balik("50000000011", "B", 250001, "1", "0")}, kCZ, o, cas, {}).mid(3)));
        const QString text = cas.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + QLatin1String(posun);
        EXPECT_EQ(d.documentElement().attribute("Created"), text);
        // PickupDate follows the time passed to XmlGLS, not the parcel's own date, which the
        // helper fixes at 5 March 2026.
        EXPECT_EQ(d.documentElement().firstChildElement("Shipments").firstChildElement("Shipment").attribute("PickupDate"), text);
    }
}

struct DataGLSFirma : netservers::SAutoritou<firmatest::FirmaTest> {
    QTemporaryDir slozka, seznamy;
    void SetUp() override
    {
        // The override replaces the base's SetUp, so the base has to be called by hand, and before
        // the inserts that need its database.
        SAutoritou::SetUp();
        // The fifth character tells the carriers apart: 'C' in "GLS CZ" gives KOD 4, 'S' in "GLS
        // SK" gives 5.
        for (const char* c : {"GLS CZ", "GLS SK"})
            proved(QStringLiteral("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)"
                                  " values ('%1', '%1', %2, 0, 41, 42, 3, 5, 30, 0)")
                       .arg(QString::fromLatin1(c))
                       .arg(c[4] == 'C' ? 4 : 5));
        proved("insert into SC16 (PSC, DEPO, DRIVER) values ('11000', 'CZ05', 'R17')");
        int i = 0;
        // Each text is carrier, kind, parcel code and invoice. The Czech carrier gets two ordinary
        // parcels and one cash-on-delivery one, which is where the counts 2 and 1 in the batch
        // come from.
        for (const char* z : {"GLS CZ|B|50000000011|250001", "GLS CZ|D|50000000012|250001", "GLS CZ|B|50000000013|250001",
                              "GLS SK|B|50000000021|250002"}) {
            const QStringList c = QString::fromLatin1(z).split(QLatin1Char('|'));
            ++i;
            // Every row has an amount of 1250, the ordinary ones too, so the cash-on-delivery list
            // can come out with a single line only if the kind decides and not the amount. The
            // rows get the IDs 11000001 to 11000004.
            proved(QStringLiteral("insert into S254 (ID, DATUM, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PORADIBAL, POCETBAL, NAZEV1, PSC, MISTO,"
                                  " ULICE, TELEFON, VAHACELK, PKCD) values (%1, current_timestamp, '%2', '%3', 'B', '%4', %5, 1, 3, 'Novák',"
                                  " '11000', 'Praha', 'Dlouhá 5', '603', 2.35, 1250)")
                       .arg(11000000 + i)
                       .arg(c[2], c[0], c[1], c[3]));
        }
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    // Sends the way the program does, as the work of a book operation, so a refusal by the step
    // comes back as a result with a state and a message. The step is passed by reference, and a
    // test can read it afterwards.
    TVysledekUkonu posli(const QString& c, bl::KrokDopravce& k, const QDateTime& cas)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.prace = [&](TTransakceKnihy& t) { bl::PosliData(t.rok, c, bl::RozsahUzluVychozi(1), cas, 5, k); };
        return p.Proved(u, QStringLiteral("S254"));
    }
};

// The files with lines go to GLS's server and the batch keeps them; the
// Slovak parcel list goes by mail after the question.
TEST_F(DataGLSFirma, TheFilesGoToGlsAndTheBatchKeepsThem)
{
    netservers::Server ftp(QStringLiteral("ftp"), {"--cert", certs->cert(), "--key", certs->key(), "--user", "gls", "--password", "Heslo-9"});
    const QString adresa = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    auto nahraj = [&](const QString& f) {
        // The flag starts as an error and PosliNaFtp has to clear it, so a transfer that ends
        // without reporting counts as failed.
        bool chyba = true;
        PosliNaFtp(adresa, QStringLiteral("gls"), secrets::seal(QStringLiteral("Heslo-9")), QString(), QString(), f, QString(), chyba);
        return !chyba;
    };
    bl::KrokGLSSoubory k;
    k.nastaveni = kCZ;
    k.slozka = slozka.path();
    k.nahraj = nahraj;
    // The test keeps the time it passes in, because the file names derive from it and must be
    // computed again below to find the files on the server.
    const QDateTime cas(programtime::today(), QTime(14, 7, 9));
    const QStringList jmena = bl::SouboryGLS(kCZ, cas);
    TVysledekUkonu v = posli(QStringLiteral("GLS CZ"), k, cas);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    EXPECT_EQ(radky("select POCETB, POCETD, NAZEV1, NAZEV2, NAZEV3 from S256"),
              QStringList{QStringLiteral("2|1|%1|%2|%3").arg(jmena[0], jmena[1], jmena[2])});
    // The file is read back from the server's side, so this checks what arrived. The last line
    // also ends with a line break, and SkipEmptyParts drops the empty piece after it.
    const QStringList bal = QString::fromLatin1(netservers::Server::read(ftp.file(jmena[0]))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(bal.size(), 2);
    EXPECT_EQ(bal[0].mid(39, 7), QStringLiteral("CZ00R17")) << "the routing of the post code";
    EXPECT_EQ(QString::fromLatin1(netservers::Server::read(ftp.file(jmena[2]))), QStringLiteral("50000000012;1250;250001;CZK;123456789\r\n"));
    db::Transaction tr(dm.pFIBDBData);
    // DATA1 and DATA2 must equal the uploaded files byte for byte, hence AsBytes and no decoding
    // to text.
    db::Query q(tr, QStringLiteral("select DATA1, DATA2 from S256"));
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsBytes(), netservers::Server::read(ftp.file(jmena[0])));
    EXPECT_EQ(q.field(1).AsBytes(), netservers::Server::read(ftp.file(jmena[1])));
    q.Close();
    tr.commit();

    bl::KrokGLSSoubory s;
    s.nastaveni = kSK;
    s.slozka = slozka.path();
    s.nahraj = nahraj;
    s.adresaSK = QStringLiteral("gls@example.sk");
    s.kopieSK = QStringLiteral("kopie@example.sk");
    s.predmetSK = QStringLiteral("Firma");
    s.slozkaSeznamu = seznamy.path();
    // Answers the question without a user and keeps its text; the mail recorded below shows that
    // the sending went ahead.
    TDotazyBezObsluhy dotazy;
    s.dotazy = &dotazy;
    QStringList poslano;
    // The attachment is read inside the callback, so the record shows its content at the moment of
    // sending, whatever happens to the file later.
    s.posli = [&](const QString& a, const QString& c, const QString& p, const QString& f) {
        poslano << a + '|' + c + '|' + p + '|' + QFileInfo(f).fileName() + '|' + QString::fromLatin1(netservers::Server::read(f));
        return true;
    };
    v = posli(QStringLiteral("GLS SK"), s, cas);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    EXPECT_EQ(dotazy.texty, QStringList{"Poslat CSV soubor mailem na GLS-SK ?"});
    const QString den = programtime::today().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(poslano, QStringList{QStringLiteral("gls@example.sk|kopie@example.sk|Firma zasilky - PSČ %1|baliky_GLSSK_%1.csv|50000000021;11000\r\n").arg(den)});
    const QStringList skBal = QString::fromLatin1(netservers::Server::read(ftp.file(bl::SouboryGLS(kSK, cas)[0]))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(skBal.size(), 1);
    EXPECT_EQ(skBal[0].mid(32, 5), QStringLiteral("00024"));
    // All four parcels are stamped, each carrier's by its own send.
    EXPECT_EQ(radky("select ZPUSDOPR, count(*) from S254 where DATEMAIL is not null group by 1"), (QStringList{"GLS CZ|3", "GLS SK|1"}));
}

// A file that does not go leaves nothing recorded or stamped.
TEST_F(DataGLSFirma, AFailedUploadRecordsNothing)
{
    bl::KrokGLSSoubory k;
    k.nastaveni = kCZ;
    k.slozka = slozka.path();
    // The connection itself is left out; to the step a failed transfer is just this false.
    k.nahraj = [](const QString&) { return false; };
    const TVysledekUkonu v = posli(QStringLiteral("GLS CZ"), k, programtime::now());
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("na ftp došlo k chybě"))) << v.zprava.toStdString();
    // The batch row and the stamps must be missing together: a stamp without a batch would make
    // parcels look sent that never went.
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
    EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"0"});
    // The upload still fails in this copy, yet the message must be about the nine digits, so the
    // settings are judged before any file goes out.
    bl::KrokGLSSoubory spatne = k;
    spatne.nastaveni.klient = QStringLiteral("12");
    EXPECT_TRUE(posli(QStringLiteral("GLS CZ"), spatne, programtime::now()).zprava.contains(QStringLiteral("9 číslic")));
}

// The test file: today's parcels, sent before or not, in the XML file;
// nothing uploaded and nothing written in the database.
TEST_F(DataGLSFirma, TheTestFileSendsAndKeepsNothing)
{
    // A parcel already stamped as sent must still be in the test file, while the one two days old,
    // never stamped, must not: here the day decides, not the stamp.
    proved("update S254 set DATEMAIL = current_timestamp where ID = 11000001");
    proved("insert into S254 (ID, DATUM, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PSC) values (11000009, dateadd(-2 day to current_timestamp),"
           " '50000000099', 'GLS CZ', 'B', 'B', 250009, '11000')");
    bl::KrokGLSXml k;
    k.nastaveni = kCZ;
    k.slozka = slozka.path();
    k.test = true;
    int nahrano = 0;
    // The callback would report success, so a stray upload would not stop the step; the counter is
    // what gives it away.
    k.nahraj = [&](const QString&) { return ++nahrano > 0; };
    bl::DavkaDat d;
    d.cas = programtime::now();
    d.zpusDopr = QStringLiteral("GLS CZ");
    db::Transaction tr(dm.pFIBDBData);
    // The step is called directly with today's parcels, not through posli(), so the counts can be
    // read from the batch data passed in.
    ASSERT_EQ(k.proved(tr, bl::NactiDnesni(tr, QStringLiteral("GLS CZ"), bl::RozsahUzluVychozi(1)), d), bl::KrokDopravce::Vysledek::Hotovo);
    // Committed and not dropped, so that anything the step had written would show in the count of
    // S256 at the end.
    tr.commit();
    EXPECT_EQ(nahrano, 0);
    // The count of 3 includes the cash-on-delivery parcel; the line files split the same parcels
    // into 2 and 1.
    EXPECT_EQ(d.pocetB, 3);
    const QByteArray x = netservers::Server::read(k.soubor);
    for (const char* c : {"50000000011", "50000000012", "50000000013"}) EXPECT_TRUE(x.contains(c)) << c;
    EXPECT_FALSE(x.contains("50000000099")) << "an older parcel";
    // The XML carries the whole depot from the routing table, where the parcel line has just its
    // "CZ".
    EXPECT_TRUE(x.contains("Depo=\"CZ05\""));
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
}

} // namespace datagls_test
