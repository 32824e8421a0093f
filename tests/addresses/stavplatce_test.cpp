// The VAT register's query about an unreliable payer: the VAT number that
// may be asked for, the request the stand-in service on 127.0.0.1 receives,
// the answer read into the payer and its accounts, the check of an account,
// and the address book's button with the dialog.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include "accounting/eet/eetmock.h"
#include "addresses/formh32.h"
#include "addresses/formudk.h"
#include "addresses/stavplatce.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

QString t8(const char* t) { return QString::fromUtf8(t); }

const QByteArray kOdpoved =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>\n"
    "<StatusNespolehlivyPlatceResponse xmlns=\"http://adis.mfcr.cz/rozhraniCRPDPH/\">\n"
    "<status statusCode=\"0\" statusText=\"OK\"/>\n"
    "<statusPlatceDPH dic=\"12345678\" nespolehlivyPlatce=\"NE\" cisloFu=\"461\">\n"
    "<zverejneneUcty>\n"
    "<ucet datumZverejneni=\"2013-04-01\"><standardniUcet predcisli=\"35\" cislo=\"1234567890\" kodBanky=\"0300\"/></ucet>\n"
    "<ucet datumZverejneni=\"2014-05-02\"><nestandardniUcet cislo=\"SK3112000000198742637541\"/></ucet>\n"
    "<ucet datumZverejneni=\"2015-06-03\"><standardniUcet predcisli=\"35\" cislo=\"1234567890\" kodBanky=\"0300\"/></ucet>\n"
    "</zverejneneUcty></statusPlatceDPH></StatusNespolehlivyPlatceResponse></soapenv:Body></soapenv:Envelope>\n";

QStringList radky(const QByteArray& x) { return QString::fromUtf8(x).split(QLatin1Char('\n')); }

TEST(StavPlatce, CisloDIC)
{
    struct Pripad {
        const char* dic;
        const char* cislo;
        const char* zprava;
    };
    for (const Pripad& p : std::vector<Pripad>{{"CZ12345678", "12345678", ""},
                                               {"cz12345678", "", "Aktuální firma nemá české DIČ !"},
                                               {"C", "", "Aktuální firma nemá české DIČ !"},
                                               {"SK2020202020", "", "Aktuální firma nemá české DIČ !"},
                                               {"CZ12x", "", "Aktuální firma nemá české DIČ !"},
                                               {"CZ1</dic>", "", "Aktuální firma nemá české DIČ !"},
                                               {"", "", "Aktuální firma nemá zadané DIČ !"}}) {
        SCOPED_TRACE(p.dic);
        QString zprava;
        EXPECT_EQ(stavplatce::CisloDIC(t8(p.dic), zprava), t8(p.cislo));
        EXPECT_EQ(zprava, t8(p.zprava));
    }
    // whatever reaches the request is text of its element
    EXPECT_EQ(stavplatce::Pozadavek(t8("1<&>")).at(4), t8("    <dic>1&lt;&amp;&gt;</dic>"));
}

TEST(StavPlatce, OdpovedAKontrolaUctu)
{
    stavplatce::Status s = stavplatce::Precti(t8("Firma s.r.o."), radky(kOdpoved));
    EXPECT_EQ(s.dic, t8("12345678"));
    EXPECT_EQ(s.statusPlatce, t8("NE"));
    EXPECT_EQ(s.cisloFU, t8("461"));
    ASSERT_EQ(s.ucty.size(), 3);
    EXPECT_EQ(s.ucty[0].cisloUctu, t8("35-1234567890"));
    EXPECT_EQ(s.ucty[0].smer, t8("0300"));
    EXPECT_EQ(s.ucty[0].datumZverejneni, QDate(2013, 4, 1));
    EXPECT_EQ(s.ucty[1].cisloUctu, t8("SK3112000000198742637541"));
    EXPECT_TRUE(s.ucty[1].smer.isEmpty());
    for (const auto& [ucet, radek] : std::vector<std::pair<const char*, int>>{{"35-1234567890/0300", 0},
                                                                             {"000035-1234567890/0300", -1},
                                                                             {"1234567890/0300", -1},
                                                                             {"SK3112000000198742637541", 1}}) {
        SCOPED_TRACE(ucet);
        stavplatce::Status k = s;
        EXPECT_EQ(stavplatce::KontrolaUctu(k, t8(ucet)), radek);
        // only the first of two matching accounts is marked
        for (int i = 0; i < k.ucty.size(); ++i) EXPECT_EQ(k.ucty[i].stav, i == radek ? t8("OK !") : QString());
    }
    // prefixed names are not the service's; an answer that is no XML gives the name alone
    QByteArray prefix = kOdpoved;
    prefix.replace("<statusPlatceDPH", "<x:statusPlatceDPH xmlns:x=\"urn:x\"").replace("</statusPlatceDPH>", "</x:statusPlatceDPH>");
    EXPECT_TRUE(stavplatce::Precti(QString(), radky(prefix)).dic.isEmpty());
    const stavplatce::Status nic = stavplatce::Precti(t8("Firma"), {t8("<html>chyba")});
    EXPECT_EQ(nic.nazev, t8("Firma"));
    EXPECT_TRUE(nic.ucty.isEmpty());
}

class StavPlatceAdresar : public ::testing::Test {
protected:
    inline static eettest::Certifikaty* c = nullptr;
    inline static netservers::Certificates* tls = nullptr;
    static void SetUpTestSuite()
    {
        c = new eettest::Certifikaty;
        tls = new netservers::Certificates;
    }
    static void TearDownTestSuite()
    {
        delete c;
        delete tls;
    }
    void SetUp() override { net::setCaFile(tls->ca()); }
    void TearDown() override
    {
        net::setCaFile(QString());
        stavplatce::NastavAdresu(QStringLiteral("https://adisrws.mfcr.cz/adistc/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP"));
    }
};

TEST_F(StavPlatceAdresar, TlacitkoStatusUkazeOdpovedSluzby)
{
    eetmock::Sluzba sluzba(*tls, *c);
    sluzba.odpovidejPrimo(kOdpoved);
    stavplatce::NastavAdresu(sluzba.url());
    UzivatelskyProgram p;
    testsupport::proved(DataModule1->pFIBDBData,
                        t8("insert into H031 (CISLO, NAZEV, NAZEV1, DIC) values (901, 'Firma', 'Firma s.r.o.', 'CZ12345678')"),
                        [](db::Query&) {});
    testsupport::proved(DataModule1->pFIBDBData,
                        t8("insert into H031 (CISLO, NAZEV, NAZEV1, DIC) values (902, 'Cizi', 'Cizí s.r.o.', 'cz87654321')"),
                        [](db::Query&) {});
    ASSERT_TRUE(p.menu({t8("Číselníky"), t8("Adresář firem")}));
    auto* k = p.okno<TFormH32>();
    ASSERT_TRUE(k);
    k->btnObnovitClick(nullptr);
    UzivatelskyProgram::zpracujUdalosti();
    auto najdi = [&](const char* nazev) {
        for (int i = 0; i < k->pFIBDataSet1->RecordCount(); ++i) {
            k->pFIBDataSet1->setCurrent(i);
            if (k->pFIBDataSet1->FieldValue(QStringLiteral("NAZEV")).toString().trimmed() == t8(nazev)) return true;
        }
        return false;
    };
    ASSERT_TRUE(najdi("Firma"));
    UzivatelskyProgram::zpracujUdalosti();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDK*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), t8("  Status \"nespolehlivý plátce\""));
        EXPECT_EQ(d->EditNazev->text(), t8("Firma s.r.o."));
        EXPECT_EQ(d->EditDIC->text(), t8("12345678"));
        EXPECT_EQ(d->EditStatus->text(), t8("NE"));
        EXPECT_EQ(d->Ucty->rowCount(), 3);
        EXPECT_EQ(d->Ucty->index(0, 2).data().toString(), t8("35-1234567890"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    p.odpovedi().clear();
    // on the firm's detail page, where the button is
    k->PageControl1->setCurrentWidget(k->TabList2);
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klikni(k->btnStatus);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    const QByteArray x = sluzba.prijato(1);
    EXPECT_TRUE(x.contains("    <dic>12345678</dic>\r\n")) << x.toStdString();
    EXPECT_TRUE(x.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
    EXPECT_TRUE(sluzba.typObsahu(1).startsWith("text/xml")) << sluzba.typObsahu(1).toStdString();

    // a lower-case prefix is refused before anything is sent
    k->PageControl1->setCurrentWidget(k->TabList1);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(najdi("Cizi"));
    k->mnuSpolehlivost->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{t8("Aktuální firma nemá české DIČ !")});
    EXPECT_EQ(sluzba.pocetPrijatych(), 1);
}

// The account the caller names is checked when the dialog shows.
TEST(StavPlatceDialog, UcetZeSeznamuAUcetMimoNej)
{
    for (const auto& [ucet, ok] : std::vector<std::pair<const char*, bool>>{{"35-1234567890/0300", true}, {"1234567890/0300", false}}) {
        SCOPED_TRACE(ucet);
        TFormUDK d;
        d.BankUcet = t8(ucet);
        d.UkazStatus1(t8("Firma"), radky(kOdpoved));
        ui::Responder odpovedi;
        d.KontrolaUctu();
        EXPECT_EQ(d.Ucty->index(0, 4).data().toString(), ok ? t8("OK !") : QString());
        EXPECT_EQ(odpovedi.texts(),
                  ok ? QStringList{} : QStringList{t8("Zadaný účet 1234567890/0300\rnení v seznamu zveřejněných účtů dodavatele !")});
    }
}

} // namespace
