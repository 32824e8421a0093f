// PPL's parcel data: the CreatePackages request as MyApi reads it, the
// answer's items and their protocol, the call to a service on 127.0.0.1
// (TLS) recording the batch with its protocol, a fault recording nothing;
// and the text files by which a sent batch goes again.
#include <gtest/gtest.h>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/netservers.h"
#include "shared/firmatest.h"
#include "stock/rozvoz/datappl.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace datappl_test {

namespace bl = stock::baliky;

// The namespace of the request's elements and also the start of its SOAPAction. The canned answers
// below spell it out as a literal, so a change here has to be made there as well.
const QString kNs = QStringLiteral("http://myapi.example/v1");

// No carrier, date or second name is set; a test that depends on one of them fills it in itself.
// The ampersand in the name is there for the escaping.
bl::ZasilkaDat balik(const char* ckod, const char* druh, const char* typ, int64_t faktura, const char* pkcd)
{
    bl::ZasilkaDat z;
    z.ckod = QString::fromLatin1(ckod);
    z.druh = QString::fromLatin1(druh);
    z.typ = QString::fromLatin1(typ);
    z.faktura = faktura;
    z.pkcd = *Currency::parse(QString::fromLatin1(pkcd));
    z.nazev1 = QStringLiteral("Pneu Černý & syn");
    z.misto = QStringLiteral("Brno");
    z.ulice = QStringLiteral("Úzká 1");
    z.psc = QStringLiteral("60200");
    z.telefon = QStringLiteral("603 123 456");
    return z;
}

// The values are matched to the fields by position: customer number, user, password, depot,
// address, namespace. The password holds characters that XML reserves, so a request that did not
// escape them would not parse.
bl::NastaveniPPL nastaveni(const QString& adresa = QStringLiteral("https://127.0.0.1/soap"))
{
    return {QStringLiteral("4711"), QStringLiteral("firma"), QStringLiteral("Tajne<&>"), QStringLiteral("07"), adresa, kNs};
}

// firstChildElement compares the tag name with its prefix, so this finds the request's unprefixed
// elements; the envelope is checked by localName instead. A missing element gives a null one, and
// a chain of calls then ends in empty text, not in a crash.
QDomElement dite(const QDomElement& e, const char* jmeno) { return e.firstChildElement(QString::fromLatin1(jmeno)); }
QString text(const QDomElement& e, const char* jmeno) { return dite(e, jmeno).text(); }

// A cash-on-delivery parcel of Typ "B" goes as product 2 with its payment, an
// ordinary one of another Typ as 13 with the flag SD and no payment; "B "
// counts as "B"; a customer number that is no number sends 1; the names
// travel escaped.
TEST(DataPPL, TheRequestCarriesEachParcelAsMyApiReadsIt)
{
    bl::NastaveniPPL n = nastaveni();
    n.zakaznik = QStringLiteral("abc");
    const QByteArray x = bl::ZadostPPL({balik("40000000011", "D", "B ", 250001, "1500"), balik("40000000012", "B", "X", 250002, "0")}, n);
    QDomDocument d;
    // The second argument turns on namespace processing; without it localName() and namespaceURI()
    // would be empty and the checks below would fail.
    ASSERT_TRUE(d.setContent(x, true)) << x.toStdString();
    const QDomElement obalka = d.documentElement();
    EXPECT_EQ(obalka.localName(), QStringLiteral("Envelope"));
    // Takes the first element of the envelope and the first element within that, so it relies on
    // the body coming first, with no header before it.
    const QDomElement cp = obalka.firstChildElement().firstChildElement();
    ASSERT_EQ(cp.localName(), QStringLiteral("CreatePackages"));
    EXPECT_EQ(cp.namespaceURI(), kNs);
    // The names are collected in document order and compared as a list, so an element in the wrong
    // place fails just as a missing one does.
    QStringList poradi;
    for (QDomElement e = cp.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) poradi << e.localName();
    EXPECT_EQ(poradi, (QStringList{"Auth", "CustomerUniqueImportId", "Packages", "ReturnChannel"}));
    const QDomElement auth = dite(cp, "Auth");
    EXPECT_EQ(text(auth, "CustId"), QStringLiteral("1"));
    EXPECT_EQ(text(auth, "UserName"), QStringLiteral("firma"));
    // The parser has undone the escaping, so the password must read exactly as it was set.
    EXPECT_EQ(text(auth, "Password"), QStringLiteral("Tajne<&>"));
    EXPECT_TRUE(dite(auth, "AuthToken").isNull());
    const QDomElement p1 = dite(dite(cp, "Packages"), "MyApiPackageIn");
    const QDomElement p2 = p1.nextSiblingElement();
    ASSERT_FALSE(p2.isNull());
    EXPECT_TRUE(p2.nextSiblingElement().isNull());
    EXPECT_EQ(text(p1, "PackNumber"), QStringLiteral("40000000011"));
    EXPECT_EQ(text(p1, "PackProductType"), QStringLiteral("2"));
    EXPECT_EQ(text(p1, "DepoCode"), QStringLiteral("07"));
    const QDomElement r = dite(p1, "Recipient");
    EXPECT_EQ(text(r, "Name"), QStringLiteral("Pneu Černý & syn"));
    // With no second name on the parcel, the contact is the same as the name.
    EXPECT_EQ(text(r, "Contact"), QStringLiteral("Pneu Černý & syn"));
    EXPECT_EQ(text(r, "Country"), QStringLiteral("CZ"));
    EXPECT_EQ(text(r, "Street"), QStringLiteral("Úzká 1"));
    EXPECT_EQ(text(r, "ZipCode"), QStringLiteral("60200"));
    const QDomElement pl = dite(p1, "PaymentInfo");
    EXPECT_EQ(text(pl, "CodCurrency"), QStringLiteral("CZK"));
    // The request writes amounts with a point and two decimals, 1500 as "1500.00"; the text files
    // further down write the same amount with a comma.
    EXPECT_EQ(text(pl, "CodPrice"), QStringLiteral("1500.00"));
    // The invoice number travels twice: as the payment's variable symbol and as the external
    // number of the parcel. The second parcel has no payment, so there the external number would
    // be its one carrier.
    EXPECT_EQ(text(pl, "CodVarSym"), QStringLiteral("250001"));
    EXPECT_EQ(text(dite(dite(p1, "PackagesExtNums"), "MyApiPackageExtNum"), "ExtNumber"), QStringLiteral("250001"));
    // The flag is written out as "false" and not left out, so both parcels have the element and
    // differ in its value.
    EXPECT_EQ(text(dite(dite(p1, "Flags"), "MyApiFlag"), "Value"), QStringLiteral("false"));
    EXPECT_EQ(text(p2, "PackProductType"), QStringLiteral("13"));
    EXPECT_TRUE(dite(p2, "PaymentInfo").isNull());
    EXPECT_EQ(text(dite(dite(p2, "Flags"), "MyApiFlag"), "Code"), QStringLiteral("SD"));
    EXPECT_EQ(text(dite(dite(p2, "Flags"), "MyApiFlag"), "Value"), QStringLiteral("true"));
    EXPECT_EQ(bl::AkcePPL(n, QStringLiteral("CreatePackages")), kNs + QStringLiteral("/IMyApi2/CreatePackages"));

    // Five settings that must be refused: an address without TLS, an empty address, then an empty
    // user, password and namespace. The valid settings after the loop show that the check does not
    // simply refuse everything.
    for (const bl::NastaveniPPL& spatne : {nastaveni(QStringLiteral("http://127.0.0.1/soap")), nastaveni(QString()),
                                          bl::NastaveniPPL{"1", "", "x", "", "https://a", kNs},
                                          bl::NastaveniPPL{"1", "u", "", "", "https://a", kNs},
                                          bl::NastaveniPPL{"1", "u", "x", "", "https://a", ""}})
        EXPECT_FALSE(bl::ChybaNastaveniPPL(spatne).isEmpty()) << spatne.adresa.toStdString();
    EXPECT_TRUE(bl::ChybaNastaveniPPL(nastaveni()).isEmpty());
}

// Each item is given as "key|code|message" and must have both separators, as the three parts are
// read without a check; "40000000012||" is an item with an empty code and message. The texts go
// into the XML unescaped, so they must not contain an ampersand or an opening angle bracket.
QByteArray odpoved(const QStringList& polozky)
{
    QByteArray x = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                   "<CreatePackagesResponse xmlns=\"http://myapi.example/v1\"><CreatePackagesResult><ResultData>";
    for (const QString& p : polozky) {
        const QStringList c = p.split(QLatin1Char('|'));
        x += "<ItemResult><Code>" + c[1].toUtf8() + "</Code><ItemKey>" + c[0].toUtf8() + "</ItemKey><Message>" + c[2].toUtf8()
             + "</Message></ItemResult>";
    }
    return x + "</ResultData></CreatePackagesResult></CreatePackagesResponse></s:Body></s:Envelope>";
}

// Codes "0" and empty are no errors, "5" is; each item a line of 97
// characters; a fault or an answer that is none is no list.
TEST(DataPPL, TheAnswersItemsMakeTheProtocol)
{
    QString chyba;
    // The answer has three kinds of code: "0", empty and "5". The result is tested before use,
    // since a refused answer holds no list.
    const auto l = bl::CtiOdpovedPPL(odpoved({"40000000011|0|OK", "40000000012||", "40000000013|5|Neznámé PSČ"}), chyba);
    ASSERT_TRUE(l) << chyba.toStdString();
    ASSERT_EQ(l->size(), 3);
    EXPECT_EQ(l->at(2).zprava, QStringLiteral("Neznámé PSČ"));
    // Starts at a value that no count can have, so the check below fails if ProtokolPPL leaves it
    // untouched.
    int chyb = -1;
    const QString p = bl::ProtokolPPL(*l, chyb);
    EXPECT_EQ(chyb, 1);
    const QStringList r = p.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(r.size(), 3);
    for (const QString& s : r) EXPECT_EQ(s.size(), 97) << s.toStdString();
    // The key takes eleven places and a space, the code is filled up to five, and the message
    // starts at position 17. In a line of 97 characters that leaves 80 for the message.
    EXPECT_TRUE(r[2].startsWith(QStringLiteral("40000000013 5    Neznámé PSČ")));
    // An answer without items is still a valid answer: the list is there but empty, and so is the
    // protocol. The error count must go back from 1 to 0 and not keep the earlier result.
    EXPECT_EQ(bl::ProtokolPPL(*bl::CtiOdpovedPPL(odpoved({}), chyba), chyb), QString());
    EXPECT_EQ(chyb, 0);
    const QByteArray fault = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                             "<faultcode>s:Client</faultcode><faultstring>Bad login</faultstring></s:Fault></s:Body></s:Envelope>";
    EXPECT_FALSE(bl::CtiOdpovedPPL(fault, chyba));
    // The service's own words have to reach the error text, as they are what tells the user why
    // the sending was refused.
    EXPECT_TRUE(chyba.contains(QStringLiteral("Bad login"))) << chyba.toStdString();
    // Nothing at all, well-formed markup that is no SOAP answer, and an envelope cut off in its
    // first tag. None of them may pass for an empty list, which would look like a send without
    // errors.
    for (const QByteArray& x : {QByteArray(), QByteArray("<html>chyba</html>"), QByteArray("<s:Envelope")})
        EXPECT_FALSE(bl::CtiOdpovedPPL(x, chyba)) << x.toStdString();
}

// The text files: ordinary and cash-on-delivery parcels at home and to
// Slovakia apart; a tab in a name cannot shift the columns.
TEST(DataPPL, TheTextFilesSortTheParcels)
{
    // This parcel has no carrier set and is told to be Slovak by its code, 20000000011, where the
    // home parcels' codes begin with 4. The next one has a home code and is Slovak by its carrier,
    // "PPL SK". Either sign is enough.
    bl::ZasilkaDat sk = balik("20000000011", "D", "B", 250003, "99.5");
    bl::ZasilkaDat skPrepravce = balik("40000000014", "B", "B", 250004, "0");
    skPrepravce.zpusDopr = QStringLiteral("PPL SK");
    bl::ZasilkaDat tab = balik("40000000015", "B", "B", 250005, "0");
    tab.nazev1 = QStringLiteral("A\tB");
    const QStringList t = bl::TextySouboruPPL({balik("40000000011", "B", "B", 250001, "0"), balik("40000000012", "D", "B", 250002, "1500"),
                                               sk, skPrepravce, tab});
    // The texts come in the order of the names from SouboryPPL(): ordinary at home, cash on
    // delivery at home, ordinary to Slovakia, cash on delivery to Slovakia. The two lists are
    // matched by index, so they must change together.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(bl::SouboryPPL(), (QStringList{"ppl_bal.txt", "ppl_dob.txt", "ppl_balx.txt", "ppl_dobx.txt"}));
    // The two commas after the name enclose the empty second name, which keeps its place in the
    // column. The tab in "A\tB" has become a space, so that line has six columns like the one
    // before it.
    EXPECT_EQ(t[0], QStringLiteral("40000000011\t0,00\t60200\tPneu Černý & syn,,Úzká 1,Brno\t603 123 456\t250001\r\n"
                                   "40000000015\t0,00\t60200\tA B,,Úzká 1,Brno\t603 123 456\t250005\r\n"));
    EXPECT_EQ(t[1], QStringLiteral("40000000012\t1500,00\t60200\tPneu Černý & syn,,Úzká 1,Brno\t603 123 456\t250002\r\n"));
    // The files for Slovakia have two more columns, the country and the currency, which is CZK
    // there too.
    EXPECT_EQ(t[2], QStringLiteral("40000000014\t0,00\t60200\tPneu Černý & syn,,Úzká 1,Brno\t603 123 456\t250004\tSK\tCZK\r\n"));
    // 99.5 is filled up to two decimals, "99,50".
    EXPECT_EQ(t[3], QStringLiteral("20000000011\t99,50\t60200\tPneu Černý & syn,,Úzká 1,Brno\t603 123 456\t250003\tSK\tCZK\r\n"));
}

// The call to a service on 127.0.0.1 over TLS: the request with its
// SOAPAction, the batch with its protocol and the error count, every PPL
// carrier's parcels stamped; a fault leaves nothing and a rerun sends.
struct SluzbaPPL : netservers::SAutoritou<firmatest::FirmaTest> {
    QTemporaryDir slozka;
    void SetUp() override
    {
        // The base prepares the database and the certificates; an override does not call it on its
        // own, and the inserts below depend on it.
        SAutoritou::SetUp();
        proved("insert into HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)"
               " values ('PPL SK', 'PPL SK', 7, 0, 11, 12, 1, 2, 100, 0)");
        int i = 0;
        // Each text is carrier, kind, type and parcel code. Two carriers of PPL check that one
        // send takes both, and the parcel of the post checks that it takes no other.
        for (const char* z : {"PPL CZ|B|B|40000000011", "PPL CZ|D|X|40000000012", "PPL SK|B|B|40000000013", "POST CZ|B|B|02100000011"}) {
            const QStringList c = QString::fromLatin1(z).split(QLatin1Char('|'));
            ++i;
            // %1 is replaced in both places, so each parcel also gets an invoice of its own: the
            // first has ID 11000001 and invoice 2500011000001. The four texts then fill %2 to %5
            // in one call, in the order code, carrier, type, kind.
            proved(QStringLiteral("insert into S254 (ID, CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, PORADIBAL, POCETBAL, NAZEV1, PSC, MISTO,"
                                  " ULICE, TELEFON, PKCD) values (%1, '%2', '%3', '%4', '%5', 25000%1, 1, 1, 'Novák', '11000',"
                                  " 'Praha', 'Dlouhá 5', '603', 100)")
                       .arg(11000000 + i)
                       .arg(c[3], c[0], c[2], c[1]));
        }
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    // The send is always started for "PPL CZ"; the parcel of "PPL SK" has to come along through
    // the step, not through this call.
    TVysledekUkonu posli(bl::KrokDopravce& k, const QDateTime& cas)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.prace = [&](TTransakceKnihy& t) { bl::PosliData(t.rok, QStringLiteral("PPL CZ"), bl::RozsahUzluVychozi(1), cas, 5, k); };
        return p.Proved(u, QStringLiteral("S254"));
    }
};

TEST_F(SluzbaPPL, TheServiceTakesTheParcelsAndTheBatchKeepsItsProtocol)
{
    netservers::Server web(QStringLiteral("https"), {"--cert", certs->cert(), "--key", certs->key()});
    const QString adresa = QStringLiteral("https://127.0.0.1:%1").arg(web.port());
    // Replaces the answer the server gives from now on, so it has to be called before the send it
    // is meant for. A failed ASSERT leaves just this lambda, which returns nothing because gtest
    // demands that of a function with an ASSERT in it.
    auto odpovez = [&](const QByteArray& x) {
        QFile f(web.file(QStringLiteral("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(x);
    };
    bl::KrokPPLMyApi k;
    // The first send goes to a path of its own, /soap500, and is answered with a fault. The same
    // step object is used again afterwards, so a failure must leave nothing in it that stops the
    // next send.
    k.nastaveni = nastaveni(adresa + QStringLiteral("/soap500"));
    k.slozka = slozka.path();
    // The protocol's file name is made of this time, so with a fixed 8:30:15 it ends in
    // "083015.txt" and can be computed again below.
    const QDateTime cas(programtime::today(), QTime(8, 30, 15));
    odpovez("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
            "<faultstring>Neplatné přihlášení</faultstring></s:Fault></s:Body></s:Envelope>");
    TVysledekUkonu v = posli(k, cas);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    // The fault's text must come through to the user's message with its diacritics intact.
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("Neplatné přihlášení"))) << v.zprava.toStdString();
    EXPECT_EQ(radky("select count(*) from S256"), QStringList{"0"});
    EXPECT_EQ(radky("select count(*) from S254 where DATEMAIL is not null"), QStringList{"0"});

    // Codes 0, 7 and 0: one parcel of three is refused. The send still counts as done, because the
    // other two were accepted.
    odpovez(odpoved({"40000000011|0|OK", "40000000012|7|Chybí telefon", "40000000013|0|OK"}));
    k.nastaveni = nastaveni(adresa + QStringLiteral("/soap"));
    v = posli(k, cas);
    ASSERT_EQ(v.stav, TVysledekUkonu::Stav::Hotovo) << v.zprava.toStdString();
    const QString protokol = QDir(slozka.path()).filePath(QStringLiteral("ppl_") + cas.toString(QStringLiteral("yyyyMMdd_hhmmss")) + ".txt");
    // The counts cover what was sent, the refused parcel included: two ordinary ones, one of them
    // of "PPL SK", and one cash on delivery. The batch is kept under "PPL CZ", with the protocol's
    // path and the error count in the name columns.
    EXPECT_EQ(radky("select ZPUSDOPR, POCETB, POCETD, NAZEV1, NAZEV2 from S256"),
              QStringList{"PPL CZ|2|1|" + protokol + QStringLiteral("|Počet chyb: 1")});
    // The refused parcel is reported in a warning beside the successful result; it starts with the
    // count and ends with the path of the protocol.
    EXPECT_TRUE(k.upozorneni.startsWith(QStringLiteral("V odeslaných datech zásilek byly nalezeny chyby (1) !"))) << k.upozorneni.toStdString();
    EXPECT_TRUE(k.upozorneni.endsWith(protokol));
    // The protocol is written in windows-1250, so it has to be decoded before its text can be
    // compared.
    const QString p = codepage::decode(netservers::Server::read(protokol), "windows-1250");
    EXPECT_TRUE(p.contains(QStringLiteral("40000000012 7    Chybí telefon"))) << p.toStdString();
    // 11000002 is the parcel answered with code 7 and stays unstamped, and 11000004 belongs to the
    // post. Stamping a refused parcel would hide that it still has to be sent.
    EXPECT_EQ(radky("select ID from S254 where DATEMAIL is not null order by ID"), (QStringList{"11000001", "11000003"}))
        << "every PPL carrier's parcels, no other's, but the one PPL refused";
    // what went: the second request, its action, its three parcels
    const QByteArray hlavicky = netservers::Server::read(web.file(QStringLiteral("request_2.hdr")));
    // The server keeps each request under its number; the first was the one answered with the
    // fault, so the successful send is number 2.
    EXPECT_TRUE(hlavicky.contains("SOAPAction: \"http://myapi.example/v1/IMyApi2/CreatePackages\"")) << hlavicky.toStdString();
    EXPECT_TRUE(hlavicky.contains("text/xml"));
    const QByteArray zadost = netservers::Server::read(web.file(QStringLiteral("request_2.xml")));
    EXPECT_EQ(zadost.count("<MyApiPackageIn>"), 3) << zadost.toStdString();
    EXPECT_FALSE(zadost.contains("02100000011"));
}

// "Zjisti stav API": IsHealtly with no account in it, the service's words
// back; no answer names the host. With the log asked for, each call's
// messages are kept with the password masked; without it none.
TEST_F(SluzbaPPL, TheStateComesFromIsHealtlyAndTheLogMasksThePassword)
{
    netservers::Server web(QStringLiteral("https"), {"--cert", certs->cert(), "--key", certs->key()});
    {
        // The block closes the file before the call, so the server reads the complete answer and
        // not what happens to be flushed.
        QFile f(web.file(QStringLiteral("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><IsHealtlyResponse"
                " xmlns=\"http://myapi.example/v1\"><IsHealtlyResult>Healthy 2.4</IsHealtlyResult></IsHealtlyResponse>"
                "</s:Body></s:Envelope>");
    }
    bl::NastaveniPPL n = nastaveni(QStringLiteral("https://127.0.0.1:%1/soap").arg(web.port()));
    QString chyba;
    // The state is the return value and an error goes to the second argument; of the two, one is
    // expected to be empty in either case here.
    EXPECT_EQ(bl::StavSluzbyPPL(n, chyba), QStringLiteral("Healthy 2.4"));
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_TRUE(netservers::Server::read(web.file(QStringLiteral("request_1.hdr")))
                    .contains("SOAPAction: \"http://myapi.example/v1/IMyApi2/IsHealtly\""));
    const QByteArray zadost = netservers::Server::read(web.file(QStringLiteral("request_1.xml")));
    EXPECT_TRUE(zadost.contains("IsHealtly")) << zadost.toStdString();
    EXPECT_FALSE(zadost.contains("Password"));
    EXPECT_TRUE(QDir(slozka.path()).entryList({QStringLiteral("ppl_*")}).isEmpty()) << "no log unless asked for";

    // Nothing is expected to listen on port 1, so the connection fails. The result is then empty,
    // and the message names the host without the port or the path.
    n.adresa = QStringLiteral("https://127.0.0.1:1/soap");
    EXPECT_TRUE(bl::StavSluzbyPPL(n, chyba).isEmpty());
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Služba PPL (127.0.0.1) neodpovídá"))) << chyba.toStdString();

    // the log of a send: the request without the password, the answer
    QTemporaryDir zpravy;
    bl::KrokPPLMyApi k;
    k.nastaveni = nastaveni(QStringLiteral("https://127.0.0.1:%1/soap").arg(web.port()));
    // Setting this folder is what turns the log on. It is kept apart from the step's own folder,
    // where the protocol goes, so the count of files below is of logged messages alone.
    k.nastaveni.slozkaZprav = zpravy.path();
    k.slozka = slozka.path();
    {
        QFile f(web.file(QStringLiteral("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(odpoved({"40000000011|0|OK", "40000000012|0|OK", "40000000013|0|OK"}));
    }
    ASSERT_TRUE(posli(k, QDateTime(programtime::today(), QTime(8, 30, 15))));
    // Sorted by name, the request comes before the response, and the checks below rely on that
    // order.
    const QStringList log = QDir(zpravy.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(log.size(), 2) << log.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("ppl_request_")) && log[1].startsWith(QStringLiteral("ppl_response_")));
    const QByteArray r = netservers::Server::read(QDir(zpravy.path()).filePath(log[0]));
    EXPECT_TRUE(r.contains("<Password>***</Password>")) << r.toStdString();
    // Looks for the beginning of the password, which has no reserved characters and so would be
    // found whether the rest was escaped or not.
    EXPECT_FALSE(r.contains("Tajne")) << r.toStdString();
    // The user name stays readable, so the masking covers the password and leaves the rest of the
    // account to help in tracing a problem.
    EXPECT_TRUE(r.contains("<UserName>firma</UserName>"));
    EXPECT_TRUE(netservers::Server::read(QDir(zpravy.path()).filePath(log[1])).contains("ItemResult"));
}

} // namespace datappl_test
