// The look-ups in outside registers: the business register's extract read
// from its answer (address, flags, errors), the company ID that may be sent,
// the register, the Polish register and VIES stood in for on 127.0.0.1, and
// the address book's "ARES" and "VIES" buttons with the extract window and its
// take-over into the firm being corrected.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include "addresses/formh32.h"
#include "books/seznamknihy.h"
#include "addresses/formh33.h"
#include "addresses/registr.h"
#include "books/provadecukonu.h"
#include "platform/net.h"
#include "platform/secrets.h"
#include "registrmock.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace registrtest {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

QString t8(const char* t) { return QString::fromUtf8(t); }

// The statement with its "?" numbered as the helpers bind them (:P1, :P2 …).
QString ocisluj(const QString& sql)
{
    QString r;
    int n = 0;
    for (QChar c : sql) r += c == QLatin1Char('?') ? QStringLiteral(":P%1").arg(++n) : QString(c);
    return r;
}

// A subject as the register's REST service answers it.
QByteArray ares(const QByteArray& sidlo, const QByteArray& dalsi = {})
{
    return "{\"ico\":\"00012345\",\"obchodniJmeno\":\"Husa s.r.o.\",\"sidlo\":{" + sidlo + "}" + dalsi + "}";
}

const QByteArray kSidlo =
    "\"kodStatu\":\"CZ\",\"nazevStatu\":\"Česká republika\",\"kodKraje\":116,\"nazevKraje\":\"Jihomoravský kraj\","
    "\"kodOkresu\":3702,\"nazevOkresu\":\"Brno-město\",\"kodObce\":582786,\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\","
    "\"cisloDomovni\":12,\"cisloOrientacni\":3,\"psc\":60200,\"textovaAdresa\":\"Husova 12/3, 60200 Brno\"";
const QByteArray kDalsi =
    ",\"dic\":\"CZ00012345\",\"pravniForma\":\"112\",\"datumVzniku\":\"2001-04-02\","
    "\"seznamRegistraci\":{\"stavZdrojeVr\":\"AKTIVNI\",\"stavZdrojeRes\":\"AKTIVNI\",\"stavZdrojeRzp\":\"AKTIVNI\","
    "\"stavZdrojeDph\":\"AKTIVNI\",\"stavZdrojeIr\":\"NEEXISTUJICI\",\"stavZdrojeCeu\":\"NEEXISTUJICI\"},"
    "\"dalsiUdaje\":[{\"spisovaZnacka\":\"C 1234/KSBR\",\"datovyZdroj\":\"vr\"}],\"czNace\":[\"25\",\"46\"]";
const QByteArray kNenalezeno =
    "{\"kod\":\"NENALEZENO\",\"popis\":\"Ekonomický subjekt nebyl nalezen.\",\"subKod\":\"VYSTUP_SUBJEKT_NENALEZEN\"}";

TEST(Registr, OdpovedAresDoVypisu)
{
    struct Pripad {
        const char* nazev;
        QByteArray sidlo;
        const char* ulice;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {"ulice s čísly", "\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\",\"cisloDomovni\":12,\"cisloOrientacni\":3", "Husova 12/3"},
             {"písmeno orientačního", "\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\",\"cisloDomovni\":12,\"cisloOrientacni\":3,"
                                      "\"cisloOrientacniPismeno\":\"a\"", "Husova 12/3a"},
             {"část obce", "\"nazevObce\":\"Lhota\",\"nazevCastiObce\":\"Dolní Lhota\",\"cisloDomovni\":5", "Dolní Lhota 5"},
             {"jen obec", "\"nazevObce\":\"Lhota\",\"cisloDomovni\":5", "Lhota 5"},
             {"orientační bez popisného", "\"nazevUlice\":\"Krátká\",\"cisloOrientacni\":7", "Krátká 7"},
             {"jen textová adresa", "\"textovaAdresa\":\"Hauptstraße 1, Wien\"", "Hauptstraße 1, Wien"},
         }) {
        SCOPED_TRACE(p.nazev);
        registr::VypisRegistru v;
        ASSERT_TRUE(registr::CtiOdpovedAres(ares(p.sidlo), v));
        EXPECT_EQ(v.Ulice, t8(p.ulice));
    }
    registr::VypisRegistru v;
    ASSERT_TRUE(registr::CtiOdpovedAres(ares(kSidlo, kDalsi), v));
    EXPECT_EQ(v.Cislo, 0);
    EXPECT_TRUE(v.radek);
    EXPECT_EQ(v.ICO, t8("00012345"));
    EXPECT_EQ(v.DIC, t8("CZ00012345"));
    EXPECT_EQ(v.Nazev1, t8("Husa s.r.o."));
    EXPECT_EQ(v.Ulice, t8("Husova 12/3"));
    EXPECT_EQ(v.Misto, t8("Brno"));
    EXPECT_EQ(v.PSC, t8("60200"));
    EXPECT_EQ(v.Zeme, t8("Česká republika"));
    EXPECT_EQ(v.KodOkresu, t8("3702"));
    EXPECT_EQ(v.NazOkresu, t8("Brno-město"));
    EXPECT_EQ(v.NazKraje, t8("Jihomoravský kraj"));
    EXPECT_EQ(v.RegOV, t8("C 1234"));
    EXPECT_EQ(v.RegZapis, t8("Krajský soud v Brně"));
    EXPECT_EQ(v.RegDatum, t8("02.04.2001"));
    EXPECT_EQ(v.DatZapis, t8("15.12.2026"));   // the day of the extract
    EXPECT_EQ(v.Poznamka, t8("CZ-NACE 25\r\nCZ-NACE 46\r\n"));
    // active in the public register, the trade register and the VAT register
    EXPECT_TRUE(v.zapsanoOR);
    EXPECT_TRUE(v.zivnostUrad);
    EXPECT_TRUE(v.dicRegistrace);
    EXPECT_FALSE(v.insolvence);
    EXPECT_FALSE(v.upadce);
    EXPECT_TRUE(v.xmlAres.contains(t8("sidlo.nazevUlice=Husova"))) << v.xmlAres.join('|').toStdString();
    EXPECT_TRUE(v.xmlAres.contains(t8("czNace[1]=46")));

    // a subject in insolvency and in the register of bankrupts
    registr::VypisRegistru f;
    ASSERT_TRUE(registr::CtiOdpovedAres(ares("", ",\"seznamRegistraci\":{\"stavZdrojeIr\":\"AKTIVNI\",\"stavZdrojeCeu\":\"AKTIVNI\"},"
                                                  "\"datumZaniku\":\"2026-06-30\""), f));
    EXPECT_TRUE(f.insolvence);
    EXPECT_TRUE(f.upadce);
    EXPECT_FALSE(f.dicRegistrace);
    EXPECT_EQ(f.StavSubj, t8("zaniklý 30.06.2026"));
    // the register's error object: its text
    registr::VypisRegistru e;
    ASSERT_TRUE(registr::CtiOdpovedAres(kNenalezeno, e));
    EXPECT_EQ(e.Cislo, 999);
    EXPECT_FALSE(e.radek);
    EXPECT_EQ(e.Poznamka, t8("Ekonomický subjekt nebyl nalezen."));
    // not JSON, or no object: refused
    QString chyba;
    registr::VypisRegistru nic;
    EXPECT_FALSE(registr::CtiOdpovedAres("<html>", nic, &chyba));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_FALSE(registr::CtiOdpovedAres("[1,2]", nic));
    EXPECT_FALSE(registr::CtiOdpovedAres("{\"ico\":\"1\"", nic));
}

TEST(Registr, IcoDotazu)
{
    for (const auto& [ico, dotaz] : std::vector<std::pair<const char*, const char*>>{
             {"12345", "00012345"}, {"27082440", "27082440"}, {" 270 82440 ", "27082440"}, {"12a45", ""},
             {"123456789", ""}, {"1&x=2", ""}, {"", ""}}) {
        QString zprava;
        EXPECT_EQ(registr::IcoDotazu(t8(ico), zprava), t8(dotaz)) << ico;
        EXPECT_EQ(zprava.isEmpty(), *dotaz != 0) << ico;
    }
}

const QByteArray kVies =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<env:Header/><env:Body><ns2:checkVatApproxResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
    "<ns2:countryCode>CZ</ns2:countryCode><ns2:vatNumber>12345678</ns2:vatNumber>"
    "<ns2:requestDate>2026-03-05+01:00</ns2:requestDate><ns2:valid>true</ns2:valid>"
    "<ns2:traderName>HUSA S.R.O.</ns2:traderName><ns2:traderCompanyType>---</ns2:traderCompanyType>"
    "<ns2:traderAddress>Husova 12\nBrno</ns2:traderAddress><ns2:requestIdentifier>WAPIAAAAZ1</ns2:requestIdentifier>"
    "</ns2:checkVatApproxResponse></env:Body></env:Envelope>";

const QByteArray kViesFault =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<env:Body><env:Fault><faultcode>env:Server</faultcode><faultstring>MS_UNAVAILABLE</faultstring></env:Fault>"
    "</env:Body></env:Envelope>";

class RegistrSluzby : public ::testing::Test {
protected:
    inline static netservers::Certificates* tls = nullptr;
    static void SetUpTestSuite() { tls = new netservers::Certificates; }
    static void TearDownTestSuite()
    {
        delete tls;
        tls = nullptr;
    }
    void SetUp() override
    {
        net::setCaFile(tls->ca());
        net::setTimeouts(10, 10);
    }
    void TearDown() override
    {
        registr::NastavAdresy({}, {}, {});
        registr::NastavRegistrBIR(false);
        net::setCaFile(QString());
    }
    std::unique_ptr<UzivatelskyProgram> p = std::make_unique<UzivatelskyProgram>();
    registrmock::Sluzba sluzba{*tls};
    void nasmeruj() { registr::NastavAdresy(sluzba.url("/ekonomicke-subjekty-v-be/rest/"), sluzba.url("/wsBIR"), sluzba.url("/vies")); }
    QString hodnota(const QString& sql) { return testsupport::hodnota(DataModule1->pFIBDBData, sql); }
    int firma(int cislo, const char* nazev, const char* ico, const char* zeme, const char* dic = "")
    {
        testsupport::proved(DataModule1->pFIBDBData,
                            ocisluj(QStringLiteral("insert into H031 (CISLO, NAZEV, ICO, ZEME, DIC) values (?, ?, ?, ?, ?)")),
                            {cislo, t8(nazev), t8(ico), t8(zeme), t8(dic)});
        return cislo;
    }
    TFormH32* adresar()
    {
        EXPECT_TRUE(p->menu({t8("Číselníky"), t8("Adresář firem")}));
        auto* k = p->okno<TFormH32>();
        k->btnObnovitClick(nullptr);
        UzivatelskyProgram::zpracujUdalosti();
        return k;
    }
    static bool najdi(TFormH32* k, const char* nazev)
    {
        for (int i = 0; i < k->pFIBDataSet1->RecordCount(); ++i) {
            k->pFIBDataSet1->setCurrent(i);
            if (k->pFIBDataSet1->FieldValue(QStringLiteral("NAZEV")).toString().trimmed() == t8(nazev)) return true;
        }
        return false;
    }
};

TEST_F(RegistrSluzby, AresPozadavekChybyAVelikost)
{
    nasmeruj();
    sluzba.odpovidej(ares(kSidlo, kDalsi));
    TDotazyBezObsluhy d;
    registr::VypisRegistru v;
    ASSERT_TRUE(registr::AresBasic(QStringLiteral("12345"), v, d)) << d.texty.join('|').toStdString();
    EXPECT_TRUE(d.texty.isEmpty());
    EXPECT_TRUE(sluzba.prijato(1).startsWith("GET /ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/00012345\n"))
        << sluzba.prijato(1).toStdString();
    EXPECT_EQ(v.Ulice, t8("Husova 12/3"));
    EXPECT_TRUE(v.dicRegistrace);

    // a number the register does not know: its text, said as such, no ticks
    sluzba.odpovidej(kNenalezeno, {}, 404);
    d.texty.clear();
    EXPECT_FALSE(registr::AresBasic(QStringLiteral("12345"), v, d));
    EXPECT_EQ(d.texty, QStringList{t8("Subjekt s IČO 00012345 registr ARES nezná:\rEkonomický subjekt nebyl nalezen.")});
    EXPECT_EQ(v.Cislo, 404);
    EXPECT_FALSE(v.radek || v.zapsanoOR || v.zivnostUrad || v.dicRegistrace);

    // the register's own failure is no verdict on the number
    sluzba.odpovidej("{\"kod\":\"OBECNA_CHYBA\",\"popis\":\"Chyba serveru\"}", {}, 500);
    d.texty.clear();
    EXPECT_FALSE(registr::AresBasic(QStringLiteral("12345"), v, d));
    ASSERT_EQ(d.texty.size(), 1);
    EXPECT_TRUE(d.texty[0].startsWith(t8("Registr ARES odpověděl chybou"))) << d.texty[0].toStdString();

    // bad company IDs are never sent
    const int poslano = sluzba.pocetPrijatych();
    for (const char* ico : {"12a45", "123456789", ""}) {
        d.texty.clear();
        EXPECT_FALSE(registr::AresBasic(t8(ico), v, d));
        EXPECT_EQ(d.texty.size(), 1) << ico;
    }
    EXPECT_EQ(sluzba.pocetPrijatych(), poslano);

    // an answer above 1 MiB is not read
    sluzba.odpovidej(ares(QByteArray("\"nazevObce\":\"") + QByteArray(1100 * 1024, 'x') + "\""));
    d.texty.clear();
    EXPECT_FALSE(registr::AresBasic(QStringLiteral("12345"), v, d));
    ASSERT_EQ(d.texty.size(), 1);
    EXPECT_TRUE(d.texty[0].contains(t8("1 MiB")));
    EXPECT_TRUE(v.Nazev1.isEmpty());
}

// No register answering: ARES and VIES say they could not be reached, which
// is not what a wrong number gets.
TEST_F(RegistrSluzby, NedostupnaSluzbaSeUkaze)
{
    registr::NastavAdresy(QStringLiteral("https://127.0.0.1:1/rest"), {}, QStringLiteral("https://127.0.0.1:1/vies"));
    TDotazyBezObsluhy d;
    registr::VypisRegistru v;
    EXPECT_FALSE(registr::AresBasic(QStringLiteral("27082440"), v, d));
    ASSERT_EQ(d.texty.size(), 1);
    EXPECT_TRUE(d.texty[0].startsWith(
        t8("Registr ARES nelze zastihnout, IČO 27082440 nebylo ověřeno.\rhttps://127.0.0.1:1/rest/ekonomicke-subjekty/27082440\r")))
        << d.texty[0].toStdString();
    EXPECT_FALSE(d.texty[0].endsWith(QLatin1Char('\r')));   // the error itself follows
    EXPECT_FALSE(d.texty[0].contains(t8("nezná")));

    d.texty.clear();
    TH002.DIC = QStringLiteral("CZ87654321");
    const QStringList r = registr::KontrolaVIES(QStringLiteral("CZ12345678"), d);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], t8("Službu VIES nelze zastihnout, DIČ CZ12345678 nebylo ověřeno."));
    EXPECT_EQ(d.texty, r);
    // no change-log row: nothing was learnt about the number
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from H005 where TABULKA = 'S002'")), QStringLiteral("0"));

    // the defaults are the public services, over https; ARES is its REST service
    registr::NastavAdresy({}, {}, {});
    for (const QString& a : {registr::AdresaAres(), registr::AdresaBIR(), registr::AdresaVIES()})
        EXPECT_TRUE(a.startsWith(QLatin1String("https://"))) << a.toStdString();
    EXPECT_EQ(registr::AdresaDotazuAres(QStringLiteral("27082440")),
              QStringLiteral("https://ares.gov.cz/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/27082440"));
}

TEST_F(RegistrSluzby, ViesPlatneDicAChyba)
{
    nasmeruj();
    TH002.DIC = QStringLiteral("CZ87654321");
    sluzba.odpovidej(kVies);
    TDotazyBezObsluhy d;
    const QStringList r = registr::KontrolaVIES(QStringLiteral("CZ12345678"), d);
    EXPECT_EQ(r, (QStringList{t8("ANO"), t8("CZ12345678"), t8("05.03.2026"), t8("WAPIAAAAZ1"), t8("HUSA S.R.O."),
                              t8("Husova 12\r\nBrno")}));
    const QByteArray x = sluzba.prijato(1);
    EXPECT_TRUE(x.startsWith("POST /vies\n"));
    for (const char* c : {"<urn:countryCode>CZ</urn:countryCode>", "<urn:vatNumber>12345678</urn:vatNumber>",
                          "<urn:requesterCountryCode>CZ</urn:requesterCountryCode>",
                          "<urn:requesterVatNumber>87654321</urn:requesterVatNumber>", "checkVatApprox"})
        EXPECT_TRUE(x.contains(c)) << c;
    EXPECT_TRUE(d.texty.isEmpty());

    // a fault: the message, the change-log row, one line only
    sluzba.odpovidej(kViesFault, {}, 500);
    d.texty.clear();
    const QStringList f = registr::KontrolaVIES(QStringLiteral("CZ12345678"), d);
    const QString zprava = t8("Chyba při kontrole DIČ: CZ12345678 (VIES)");
    EXPECT_EQ(f, QStringList{zprava});
    EXPECT_EQ(d.texty, QStringList{zprava});
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from H005 where TABULKA = 'S002' and ZMENA = 'TFormS01.TestVIES1'")),
              QStringLiteral("1"));
    EXPECT_TRUE(hodnota(QStringLiteral("select SEZNAMZMEN from H005 where TABULKA = 'S002'")).contains(QLatin1String("MS_UNAVAILABLE")));
}

// The address book: a firm being corrected takes the register's extract over
// (its own short name kept), a Slovak firm goes to the Polish register where
// the workstation says so, and "VIES" shows the check of the firm's number.
TEST_F(RegistrSluzby, AdresarAresPrevzetiBirAVies)
{
    nasmeruj();
    QByteArray platna = ares(kSidlo, kDalsi);
    platna.replace("00012345", "27082440");
    sluzba.odpovidej(platna);
    firma(901, "Husa", "27082440", "ČESKÁ REPUBLIKA");
    firma(902, "Tatra", "1234567890", "SLOVENSKO");
    firma(903, "Nic", "9999999999", "SLOVENSKO", "CZ12345678");
    TFormH32* k = adresar();
    ASSERT_TRUE(k);
    ASSERT_TRUE(najdi(k, "Husa"));
    UzivatelskyProgram::klikni(k->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9);
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH33*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), t8("Výpis z dat registru ARES"));
        EXPECT_EQ(d->pole.value(QStringLiteral("Ulice"))->text(), t8("Husova 12/3"));
        EXPECT_TRUE(d->CheckOR->isChecked());
        EXPECT_TRUE(d->CheckZU->isChecked());
        EXPECT_TRUE(d->CheckDIC->isChecked());
        EXPECT_TRUE(d->btnPrevzit->isEnabled());
        QTest::mouseClick(d->btnPrevzit, Qt::LeftButton);
    });
    QTest::keyClick(k, Qt::Key_F7, Qt::ShiftModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->pole.value(QStringLiteral("NAZEV"))->text(), t8("Husa"));   // not empty: kept
    EXPECT_EQ(k->pole.value(QStringLiteral("NAZEV1"))->text(), t8("Husa s.r.o."));
    EXPECT_EQ(k->pole.value(QStringLiteral("ULICE"))->text(), t8("Husova 12/3"));
    EXPECT_EQ(k->pole.value(QStringLiteral("ICO"))->text(), t8("27082440"));
    p->odpovedi().clear();
    p->odpovedi().fallback = ui::Yes;
    UzivatelskyProgram::klikni(k->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF9) << p->odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBData,
                                 QStringLiteral("select NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, DIC from H031 where CISLO = 901")),
              QStringList{t8("Husa|Husa s.r.o.|Husova 12/3|Brno|60200|27082440|CZ27082440")});

    // the Polish register for a Slovak firm
    registr::NastavRegistrBIR(true);
    secrets::setValue(QString::fromLatin1(registr::kTajemstviBIR), QStringLiteral("klic-123"));
    sluzba.odpovidej("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                     "<ZalogujResponse xmlns=\"http://CIS/BIR/PUBL/2014/07\"><ZalogujResult>sid42</ZalogujResult>"
                     "</ZalogujResponse></s:Body></s:Envelope>",
                     QStringLiteral("Zaloguj"));
    sluzba.odpovidej("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                     "<DaneSzukajResponse xmlns=\"http://CIS/BIR/PUBL/2014/07\"><DaneSzukajResult>"
                     "&lt;root&gt;&lt;dane&gt;&lt;Regon&gt;012345678&lt;/Regon&gt;&lt;Nip&gt;1234567890&lt;/Nip&gt;"
                     "&lt;Nazwa&gt;Tatra Polska Sp. z o.o.&lt;/Nazwa&gt;&lt;Miejscowosc&gt;Kraków&lt;/Miejscowosc&gt;"
                     "&lt;KodPocztowy&gt;30-001&lt;/KodPocztowy&gt;&lt;Ulica&gt;ul. Długa&lt;/Ulica&gt;"
                     "&lt;NrNieruchomosci&gt;5&lt;/NrNieruchomosci&gt;&lt;NrLokalu&gt;&lt;/NrLokalu&gt;"
                     "&lt;/dane&gt;&lt;/root&gt;</DaneSzukajResult></DaneSzukajResponse></s:Body></s:Envelope>",
                     QStringLiteral("1234567890"));
    sluzba.odpovidej("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                     "<DaneSzukajResponse xmlns=\"http://CIS/BIR/PUBL/2014/07\"><DaneSzukajResult></DaneSzukajResult>"
                     "</DaneSzukajResponse></s:Body></s:Envelope>",
                     QStringLiteral("9999999999"));
    ASSERT_TRUE(najdi(k, "Tatra"));
    UzivatelskyProgram::klikni(k->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9);
    const int predBir = sluzba.pocetPrijatych();
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH33*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->pole.value(QStringLiteral("Nazev1"))->text(), t8("Tatra Polska Sp. z o.o."));
        EXPECT_EQ(d->pole.value(QStringLiteral("Zeme"))->text(), t8("POLSKO"));
        QTest::mouseClick(d->btnPrevzit, Qt::LeftButton);
    });
    UzivatelskyProgram::klikni(k->btnARES);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(sluzba.prijato(predBir + 1).contains("<ns:pKluczUzytkownika>klic-123</ns:pKluczUzytkownika>"));
    EXPECT_TRUE(sluzba.prijato(predBir + 2).contains("sid42\n"));
    EXPECT_EQ(k->pole.value(QStringLiteral("ULICE"))->text(), t8("ul. Długa 5"));
    UzivatelskyProgram::klikni(k->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    // the country as the list of countries writes it
    EXPECT_EQ(hodnota(QStringLiteral("select upper(ZEME) from H031 where CISLO = 902")), t8("POLSKO"));

    // not found: an empty extract and no message
    ASSERT_TRUE(najdi(k, "Nic"));
    p->odpovedi().clear();
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH33*>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->pole.value(QStringLiteral("Nazev1"))->text().isEmpty());
        EXPECT_FALSE(d->btnPrevzit->isEnabled());   // browsing: nothing to take over into
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    k->PageControl1->setCurrentWidget(k->TabList2);
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klikni(k->btnARES);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << p->odpovedi().texts().join('|').toStdString();

    // VIES of the current firm: the answer shown
    sluzba.odpovidej(kVies);
    p->odpovedi().clear();
    QTest::keyClick(k, Qt::Key_F7, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(p->odpovedi().texts().size(), 1);
    EXPECT_EQ(p->odpovedi().texts()[0], t8("VIES - kontrola DIČ firmy CZ12345678:\rANO\rCZ12345678\r05.03.2026\rWAPIAAAAZ1\r"
                                           "HUSA S.R.O.\rHusova 12\r\nBrno"));
}

} // namespace registrtest
