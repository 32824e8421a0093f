// "Odeslat objednávku" and "Zjistit stav objednávky" of the book of orders
// issued as a user runs them from the action menu: the order goes as an XML
// document to the supplier's order service on 127.0.0.1, whose answer
// confirms the lines and gives the order its supplier's id; the state asked
// later by that id. A service that cannot be reached, a supplier without a
// definition and a second send the user declines mark nothing as sent.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QFile>
#include <QMenu>
#include <QTcpServer>
#include "platform/netservers.h"
#include "platform/programtime.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "documents/obchod/framesf5.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/vymenaobjv.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_vymena_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

// The installation orders by the replenishment proposal while a test runs.
struct VolbaVY {
    // The flag is global, so it is cleared in the destructor even when a failed ASSERT leaves the
    // test early. Tests declare this object after the program object, so it is set once the
    // program exists and cleared before the program is destroyed.
    VolbaVY() { Volby.NavrhZasob = true; }
    ~VolbaVY() { Volby.NavrhZasob = false; }
};

// A supplier, its order service at `url` (none when empty) and an order of two lines.
void objednavkaVY(const QString& url)
{
    // KARTAFIRMY is the supplier's identification that the request is expected to carry in its
    // Supplier element.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, KARTAFIRMY) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD', 'K-5521')"));
    // KOLO has a bar code and a JK while RAM, inserted next, has neither. The pair covers both a
    // filled Ean element and the "-" sent in place of a missing one.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CARKOD, JK) values ('KOLO', 'Kolo', 'horské', 'ks', '2', '8590001', 'JK-1')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('RAM', 'Rám', 'ocel', 'ks', '2')"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (601, 1, '2026-03-02', 'Delta s.r.o.')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, CENA) values "
             "(601, 1, 1, 'KOLO', 'Kolo', 'horské', 'ks', 10, 1250.5)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, CENA) values "
             "(601, 2, 1, 'RAM', 'Rám', 'ocel', 'ks', 2.5, 300)"));
    // CISDOD 31 ties the definition to the supplier inserted above. With an empty url no S125 row
    // exists, which is how the tests get a supplier without a definition.
    if (!url.isEmpty())
        proved(u("insert into S125 (CISDEF, NAZEVDO, CISDOD, TYP, ZDROJ, ZPUS, MENA, HTTP_URL) values "
                 "(7, 'Delta s.r.o.', 31, 5, 3, 1, 'CZK', '%1')").arg(url));
}

// Sets what the server will answer, so it has to be called before the action that sends the
// request. Opening with WriteOnly truncates the file, so a later call replaces the earlier answer.
// The file is closed when f goes out of scope, before the test goes on.
void odpovedVY(const netservers::Server& s, const char* xml)
{
    QFile f(s.file(u("answer.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
}

// Opens the book from the main menu and stands on order 601, which must already be in the
// database. Any failing step gives nullptr, so callers assert the result before using it.
TFormS32* knihaVY(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Vystavené objednávky")})) return nullptr;
    zpracuj();
    auto* k = p.okno<TFormS32>();
    if (!k || !k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u("601")})) return nullptr;
    return k;
}

// The action menu opened with Ctrl+F8 over the list and its item run.
void prikazVY(TFormS32* k, const char* jmeno)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    QAction* a = k->MenuF8->findChild<QAction*>(QLatin1String(jmeno));
    ASSERT_TRUE(a);
    // Read while the menu is open but asserted only after it is closed, so an unavailable item
    // does not leave the popup on the screen.
    const bool lze = a->isVisible() && a->isEnabled();
    k->MenuF8->close();
    zpracuj();
    // A fatal assertion leaves just this helper, not the test that called it. Callers therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(lze) << jmeno;
    a->trigger();
    zpracuj();
}

// Confirms the two lines of order 601 by position. The first item gives 8 of the 10 ordered at
// 1199.5 with both flags true, which ends as STAVOBJ 1. The second gives 0 with Success false and
// IsFinished true, which ends as 2; it has no price, so 0.00 is stored, and its error text becomes
// the line's state.
constexpr const char* potvrzeniVY =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><OrderResponse><Id>DL-77</Id><OrderItems>"
    "<OrderItem><Quantity>8</Quantity><Price>1199.5</Price><TireOrderStatus>skladem</TireOrderStatus>"
    "<IsFinished>true</IsFinished><Success>true</Success></OrderItem>"
    "<OrderItem><Quantity>0</Quantity><Error>nedodáváme</Error><Success>false</Success><IsFinished>true</IsFinished></OrderItem>"
    "</OrderItems></OrderResponse>";

// The steps build on each other and share one server, which numbers its request files from 1. A
// state query is refused before sending, the send stores the id DL-77, a declined second send
// leaves no request, and the last query uses the stored id. Inserting another request in between
// would shift the file numbers checked below.
TEST(VymenaObjednavkyV, TheOrderGoesToTheSupplierServiceWhichConfirmsItsLinesAndLaterItsState)
{
    UzivatelskyProgram p;
    VolbaVY volba;
    netservers::Server http(u("http"));
    objednavkaVY(u("http://127.0.0.1:%1/soap").arg(http.port()));
    odpovedVY(http, potvrzeniVY);
    TFormS32* k = knihaVY(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    // A question asked during the first send would be answered No, so the send going through also
    // shows that the user is not asked the first time.
    p.odpovedi().fallback = ui::No;
    // the state of an order not sent yet is not asked
    ASSERT_NO_FATAL_FAILURE(prikazVY(k, "mnuF8_A391"));
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka dosud nebyla odeslána !\rNení možné dotazovat stav objednávky !")))
        << zpravy(p).toStdString();
    // No request file means the refusal came before the service was contacted, and number 1 stays
    // free for the real send.
    EXPECT_FALSE(QFile::exists(http.file(u("request_1.xml"))));

    ASSERT_NO_FATAL_FAILURE(prikazVY(k, "mnuF8_A39"));
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka 601 byla odeslána !"))) << zpravy(p).toStdString();
    const QString pozadavek = QString::fromUtf8(netservers::Server::read(http.file(u("request_1.xml"))));
    // The two number formats differ: the price 1250.5 goes with a decimal point, the quantity 2.5
    // with a decimal comma as "2,5". The Ean "-" belongs to RAM, which has no bar code.
    for (const char* co : {"<Order>", "<MervalOrderId>601</MervalOrderId>", "<LineId>1</LineId>", "<Ean>8590001</Ean>",
                           "<ManufacturerCode>JK-1</ManufacturerCode>", "<Price>1250.5</Price>", "<Quantity>10</Quantity>",
                           "<Quantity>2,5</Quantity>", "<Supplier>K-5521</Supplier>", "<Ean>-</Ean>", "<Name>Rám</Name>"})
        EXPECT_TRUE(pozadavek.contains(u(co))) << co << " in\n" << pozadavek.toStdString();
    // The expected date comes from the program's own clock, the one to compare with a date the
    // program wrote.
    const QString dnes = programtime::today().toString(u("yyyy-MM-dd"));
    EXPECT_EQ(radky(u("select CISLOOBJ || '|' || DATPOTVRZ || '|' || STAV from S043 where EVIDCIS = 601")),
              QStringList{u("DL-77|") + dnes + u("|odesláno, potvrzeno")});
    // SQL trim strips spaces only, so the line end added after an error text stays in the second
    // row, while the plain status "skladem" has none.
    EXPECT_EQ(radky(u("select RADEK || '|' || cast(MNOZPOT as numeric(18,2)) || '|' || cast(CENAPOT as numeric(18,2)) || '|'"
                      " || trim(STAVPOT) || '|' || STAVOBJ from S044 where EVIDCIS = 601 order by RADEK")),
              (QStringList{u("1|8.00|1199.50|skladem|1"), u("2|0.00|0.00|nedodáváme\r\n|2")}));

    // a second send is asked first; declined, nothing goes
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    ASSERT_NO_FATAL_FAILURE(prikazVY(k, "mnuF8_A39"));
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka již byla odeslána \rOpravdu chcete znovu odeslat objednávku ?")));
    // The declined send made no request, so the state query that follows becomes number 2.
    EXPECT_FALSE(QFile::exists(http.file(u("request_2.xml"))));

    odpovedVY(http, "<OrderResponse><OrderItems><OrderItem><TireOrderStatus>expedováno</TireOrderStatus>"
                    "<IsFinished>true</IsFinished><Success>true</Success></OrderItem></OrderItems></OrderResponse>");
    ASSERT_NO_FATAL_FAILURE(prikazVY(k, "mnuF8_A391"));
    EXPECT_TRUE(p.odpovedi().saw(u("Byl zjištěn aktuální stav objednávky 601 !"))) << zpravy(p).toStdString();
    // The state is asked at the definition's address with the stored supplier's id appended: /soap
    // and DL-77 give /soap/DL-77.
    EXPECT_TRUE(netservers::Server::read(http.file(u("request_2.hdr"))).contains("Path: /soap/DL-77"));
    EXPECT_EQ(radky(u("select STAV from S043 where EVIDCIS = 601")), QStringList{u("zjištěn stav")});
    EXPECT_EQ(radky(u("select trim(STAVPOT) from S044 where EVIDCIS = 601 and RADEK = 1")), QStringList{u("expedováno")});
    // Only the completed send and the completed query leave a history row; the refused query and
    // the declined send leave none. The id in the second text is empty because the answer brought
    // none, although the request was made with DL-77.
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 601 order by ID")),
              (QStringList{u("Odeslání objednávky (id = DL-77) - odesláno, potvrzeno"), u("Zjištění stavu objednávky (id = ) - zjištěn stav")}));
}

// A service nobody answers at, and a supplier without a definition: the
// order is not marked as sent; the attempt stays in the order's history.
TEST(VymenaObjednavkyV, AnUnreachableServiceOrNoDefinitionMarksNothingSent)
{
    // The definice member decides whether the supplier gets a service definition; the other two
    // are the message and the history text that follow from it.
    struct Pripad {
        bool definice;
        const char* zprava;
        const char* historie;
    };
    for (const Pripad& c : {Pripad{true, "Při odeslání objednávky 601 došlo k chybě !", "Odeslání objednávky (id = ) - chyba při odeslání"},
                            Pripad{false, "Chyba - nebyla nalezena definice pro odeslání",
                                   "Odeslání objednávky (id = ) - nebyla nalezena definice pro odeslání"}}) {
        SCOPED_TRACE(c.zprava);
        UzivatelskyProgram p;
        VolbaVY volba;
        // Listening without a given port lets the system pick a free one. The number is read
        // before closing, since serverPort() returns 0 on a closed server; after the close nobody
        // listens there and the connection fails.
        QTcpServer volny;
        ASSERT_TRUE(volny.listen(QHostAddress::LocalHost));
        const quint16 port = volny.serverPort();
        volny.close();
        objednavkaVY(c.definice ? u("http://127.0.0.1:%1/soap").arg(port) : QString());
        TFormS32* k = knihaVY(p);
        ASSERT_TRUE(k);
        p.odpovedi().clear();
        p.odpovedi().fallback = ui::No;
        ASSERT_NO_FATAL_FAILURE(prikazVY(k, "mnuF8_A39"));
        EXPECT_TRUE(p.odpovedi().saw(u(c.zprava))) << zpravy(p).toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Objednávka 601 byla odeslána !")));
        // Each column is wrapped in coalesce because one null would turn the whole concatenation
        // into null. The result "||" then means that id, date and state are all empty.
        EXPECT_EQ(radky(u("select coalesce(CISLOOBJ, '') || '|' || coalesce(DATPOTVRZ, '') || '|' || coalesce(STAV, '') from S043 where EVIDCIS = 601")),
                  QStringList{u("||")});
        EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 601")), QStringList{u(c.historie)});
        // Rows whose MNOZPOT is null are not counted either, as a comparison with null is not
        // true, so both null and 0 pass as unconfirmed.
        EXPECT_EQ(radky(u("select count(*) from S044 where EVIDCIS = 601 and MNOZPOT <> 0")), QStringList{u("0")});
    }
}

// A new order of the proposal's kind goes to the service as it is written:
// split by supplier, one order to a supplier with a service, one to a
// supplier without; the user is told of both.
TEST(VymenaObjednavkyV, NewOrdersGoToTheServiceAsTheyAreWritten)
{
    UzivatelskyProgram p;
    VolbaVY volba;
    netservers::Server http(u("http"));
    objednavkaVY(u("http://127.0.0.1:%1/soap").arg(http.port()));
    // Omega a.s. gets an address-book row but no S125 definition, so its order can be written but
    // not sent.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (32, 'Omega a.s.', 'Omega a.s.', 'Brno', 'DOD')"));
    odpovedVY(http, "<OrderResponse><Id>DL-90</Id><OrderItems><OrderItem><Quantity>5</Quantity></OrderItem></OrderItems></OrderResponse>");
    TFormS32* k = knihaVY(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    // The test does not tick the box itself: with the replenishment option on, the entry has to
    // offer sending already selected.
    ASSERT_TRUE(k->FrameSF5->CheckBoxOdeslat->isChecked());
    MemTable& l = k->pamet.S244;
    // POZNAMKA3 carries the line's supplier and is what the order is split by: KOLO goes to Delta
    // s.r.o. and RAM to Omega a.s., giving two orders from one entry.
    for (const auto& [cislo, dodavatel] : {std::pair{"KOLO", "Delta s.r.o."}, std::pair{"RAM", "Omega a.s."}}) {
        l.Append();
        l.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
        l.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(cislo));
        l.FieldByName(QStringLiteral("NAZEV")).setAsString(QLatin1String(cislo));
        l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(5));
        l.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(QString::fromUtf8(dodavatel));
        l.Post();
    }
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    zpracuj();
    // The entry mode ends once the orders are written, so a flag still set means the write was
    // refused; the messages are then printed.
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (1) byly odeslány !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Při odeslání objednávek (1) došlo k chybě !"))) << zpravy(p).toStdString();
    // Order 601 was seeded and not entered here, so it is left out. Omega's order exists with an
    // empty id and state: a failed send does not undo the write.
    EXPECT_EQ(radky(u("select A.NAZEVDO || '|' || coalesce(A.CISLOOBJ, '') || '|' || coalesce(A.STAV, '') from S043 A"
                      " where A.EVIDCIS <> 601 order by A.NAZEVDO")),
              (QStringList{u("Delta s.r.o.|DL-90|odesláno, potvrzeno"), u("Omega a.s.||")}));
    // The entered line holds no bar code, so 8590001 can only have come from the item's S010 row.
    EXPECT_TRUE(QString::fromUtf8(netservers::Server::read(http.file(u("request_1.xml")))).contains(u("<Ean>8590001</Ean>")));
    EXPECT_FALSE(QFile::exists(http.file(u("request_2.xml"))));
}

// The n-th item of an answer confirms line n; the line's end state needs
// both flags, in either order.
TEST(VymenaObjednavkyV, TheAnswerItemsAndTheirEndStates)
{
    // Calls the parser directly with cases a service answer may bring: element names in differing
    // case, flags in either order, a quantity that is no number, and an item with Success alone.
    // Of the two id elements the later one, X, is kept.
    nz::OdpovedVymenyV o;
    ASSERT_TRUE(nz::CtiOdpovedVymenyV("<a><ID>1</ID><id>X</id><OrderItems>"
                                      "<OrderItem><Success>false</Success><IsFinished>TRUE</IsFinished></OrderItem>"
                                      "<OrderItem><ISFINISHED>true</ISFINISHED><SUCCESS>false</SUCCESS><Quantity>ab</Quantity></OrderItem>"
                                      "<OrderItem><Success>true</Success><Price>12.5</Price><Warning>w1</Warning><Error>e2</Error></OrderItem>"
                                      "</OrderItems></a>", o));
    EXPECT_EQ(o.idObj, u("X"));
    ASSERT_EQ(o.radky.size(), 3u);
    EXPECT_EQ(o.radky[0].stavObj, 2);
    // Both flags arrive in reverse order here and the result is the same 2, so the state cannot be
    // settled on reading either flag alone.
    EXPECT_EQ(o.radky[1].stavObj, 2);
    // The unreadable quantity "ab" becomes 0 and does not make the whole answer fail.
    EXPECT_EQ(o.radky[1].mnozPot, 0);
    EXPECT_EQ(o.radky[2].radek, 3);
    // Success without IsFinished is no end state, so the value stays 0.
    EXPECT_EQ(o.radky[2].stavObj, 0);
    EXPECT_EQ(o.radky[2].cenaPot, 12.5);
    // Warning and error are joined in the order they came, each closed by its own line end.
    EXPECT_EQ(o.radky[2].stavPot, u("w1\r\ne2\r\n"));
    // A document that is not well formed is reported by the return value; what is left in o is not
    // checked.
    EXPECT_FALSE(nz::CtiOdpovedVymenyV("<a><b></a>", o));
}

} // namespace objednavkyv_vymena_test
