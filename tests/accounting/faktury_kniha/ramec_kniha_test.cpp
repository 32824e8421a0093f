// The invoice frame in the running book: opened from "Účetnictví → Faktury
// vystavené", F2, then the VAT date, the rate, the check boxes and the
// address buttons worked with keys and clicks, the screen and the head
// buffer checked.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "addresses/registr.h"
#include "addresses/registrmock.h"
#include "platform/net.h"
#include "support/fakturytest.h"
#include "documents/obchod/forms03.h"
#include "documents/ts003.h"
#include "support/modalni.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"

namespace {

class RamecKnihyTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        th002 = TH002;
        // The VAT date is open to a VAT payer only.
        TH002.PlatceDPH = QStringLiteral("A");
    }
    void TearDown() override
    {
        FakturyTest::TearDown();
        TH002 = th002;
    }
    // The book with a plain new invoice started by F2.
    TFormU13* novaFaktura()
    {
        TFormU13* k = otevriKnihu();
        if (!k) return nullptr;
        k->DBGrid1->setFocus();
        klavesa(Qt::Key_F2);
        zpracuj();
        EXPECT_TRUE(k->bF2);
        return k;
    }
    QLineEdit* edit(const char* pole) const
    {
        QLineEdit* e = ramec()->EditPole(QLatin1String(pole));
        EXPECT_NE(e, nullptr) << pole;
        return e;
    }
    void napis(const char* pole, const QString& text)
    {
        QLineEdit* e = edit(pole);
        klikni(e);
        zpracuj();
        e->selectAll();
        testsupport::UzivatelskyProgram::pis(text);
        klavesa(Qt::Key_Tab);
        zpracuj();
    }
    void pridejRadek(TFormU13* k)
    {
        k->U224.Append();
        k->U224.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("Montáž"));
        k->U224.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("210"));
        k->U224.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
        k->U224.FieldByName(QStringLiteral("PCENA")).setAsCurrency(Currency::fromInt(100));
        k->U224.Post();
        zpracuj();
    }
    QString popisek(const char* jmeno) const { return ramec()->findChild<QLabel*>(QLatin1String(jmeno))->text(); }
    QString hlava(const char* pole) const { return kniha()->U223.FieldByName(QLatin1String(pole)).AsString(); }
    // The lines grid has the focus, itself or through the cell it opened.
    bool veMrizce() const
    {
        QWidget* w = QApplication::focusWidget();
        return w && (w == ramec()->DBGridA2 || ramec()->DBGridA2->isAncestorOf(w));
    }
    static std::string jmenoFokusu()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? (w->objectName() + QLatin1Char('/') + (w->parentWidget() ? w->parentWidget()->objectName() : QString())).toStdString()
                 : std::string("none");
    }
    TH002Rec th002;
};

// The VAT date moved from 2012 into 2013 brings the 21 and 15 % rates to the
// labels and the head; a rate the head cannot take is refused; "Načíst kurz"
// takes the day's rate of the invoice's currency and shows it red.
TEST_F(RamecKnihyTest, VatDateRatesAndExchangeRateInTheRunningBook)
{
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    pridejRadek(k);   // 100 at the basic rate
    napis("DATDPH", QStringLiteral("15.06.2012"));
    EXPECT_EQ(popisek("LabelSazba2"), QStringLiteral("Základní sazba 20%"));
    EXPECT_EQ(popisek("LabelSazba1"), QStringLiteral("Snížená sazba 14%"));
    napis("DATDPH", QStringLiteral("02.01.2013"));
    EXPECT_EQ(popisek("LabelSazba2"), QStringLiteral("Základní sazba 21%"));
    EXPECT_EQ(popisek("LabelSazba1"), QStringLiteral("Snížená sazba 15%"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("DPH2")).AsCurrency(), Currency::fromInt(21));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("DPH1")).AsCurrency(), Currency::fromInt(15));
    // Not the issue date: the VAT date is red.
    EXPECT_EQ(edit("DATDPH")->palette().color(QPalette::Text), QColor(Qt::red));

    // A rate of 0 is refused and changes nothing.
    program->odpovedi().clear();
    klikni(edit("KURZ"));
    edit("KURZ")->selectAll();
    testsupport::UzivatelskyProgram::pis(QStringLiteral("0"));
    klikni(edit("NAZEV"));
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Kurz musí být kladné číslo !"))) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromInt(1));

    // The day's rate of EUR from the rate table.
    const QDate vyst = k->U223.FieldByName(QStringLiteral("DATVYST")).AsDate();
    ASSERT_TRUE(vyst.isValid());
    testsupport::proved(data(), "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', :P1, 25.1234)", {vyst});
    k->U223.Edit();
    k->U223.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("EUR"));
    klikni(ramec()->btnB5);
    zpracuj();
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromRaw(251234));
    EXPECT_EQ(edit("KURZ")->text(), QStringLiteral("25.1234"));
    EXPECT_EQ(edit("KURZ")->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(veMrizce()) << jmenoFokusu();

    // A typed rate: the CZK total follows, and Tab out of the rate goes back to the lines.
    ramec()->PageControlA1->setCurrentIndex(1);
    napis("KURZ", QStringLiteral("26,5"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromRaw(265000));
    const Currency celkem = k->U223.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    EXPECT_EQ(celkem, Currency::fromInt(121));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KCCELC")).AsCurrency(), Currency::fromRaw(32065000));
    EXPECT_EQ(ramec()->PageControlA1->currentIndex(), 0);
    EXPECT_TRUE(veMrizce()) << jmenoFokusu();
}

// "Opravný DD" ticked twice writes its template once and shows the text page.
TEST_F(RamecKnihyTest, CorrectiveDocumentTextIsAddedOnce)
{
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    k->U223.Edit();
    k->U223.FieldByName(QStringLiteral("TEXT1")).setAsString(QStringLiteral("Děkujeme za objednávku."));
    for (int i = 0; i < 3; ++i) {
        klikni(ramec()->CheckBoxOpravnyDD);
        zpracuj();
    }
    EXPECT_TRUE(ramec()->CheckBoxOpravnyDD->isChecked());
    const QString text = hlava("TEXT1");
    EXPECT_EQ(text, QStringLiteral("Původní daňový doklad: \r\nDůvod opravného daňového dokladu: \r\nDěkujeme za objednávku."));
    EXPECT_EQ(text.count(QStringLiteral("Původní daňový doklad:")), 1);
    EXPECT_EQ(zpravy().count(QStringLiteral("Nezapomeňte vyplnit číslo původního daňového dokladu\ra důvod opravného daňového doklad !")), 1)
        << zpravy().join(" | ").toStdString();
    EXPECT_EQ(ramec()->PageControlA1->currentIndex(), 3);
    EXPECT_EQ(ramec()->DBMemoA1->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(ramec()->DBMemoA1->textCursor().position(), 23);
}

// The postal address buttons: the registered address, the partner's postal
// address from the address book (an unknown partner leaves it), the delivery
// address, and empty.
TEST_F(RamecKnihyTest, PostalAddressButtons)
{
    testsupport::proved(data(),
                        "insert into H031 (CISLO, NAZEV, NAZEVASCII, TYP, NAZEV1, ULICE, MISTO, PSC, ADRNAZEV1, ADRULICE, "
                        "ADRMISTO, ADRPSC, ADRZEME) values (7, 'ALFA', 'ALFA', '1', 'ALFA s.r.o.', 'Polní 3', 'Brno', '60200', "
                        "'ALFA pošta', 'P.O.Box 12', 'Brno 2', '60100', 'Česko')");
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    MemTable& h = k->U223;
    h.Edit();
    for (auto [p, v] : {std::pair{"NAZEV", "NEZNÁMÝ"}, {"NAZEV1", "Neznámý s.r.o."}, {"ULICE", "Dlouhá 1"}, {"MISTO", "Praha"},
                        {"PSC", "11000"}, {"DODNAZEV1", "Sklad Neznámý"}, {"DODMISTO", "Kladno"}, {"ADRNAZEV1", "Moje adresa"}})
        h.FieldByName(QLatin1String(p)).setAsString(QString::fromUtf8(v));
    klikni(ramec()->PageControlA1->tabBar(), ramec()->PageControlA1->tabBar()->tabRect(2).center());
    zpracuj();
    ASSERT_TRUE(ramec()->btnAdr2->isVisible());
    auto adresa = [&] {
        QStringList a;
        for (const char* p : {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"}) a << hlava(p);
        return a.join('|');
    };
    klikni(ramec()->btnAdr2);
    zpracuj();
    EXPECT_EQ(adresa(), QStringLiteral("Moje adresa|||||"));
    klikni(ramec()->btnAdr1);
    zpracuj();
    EXPECT_EQ(adresa(), QStringLiteral("Neznámý s.r.o.||Dlouhá 1|Praha|11000|"));
    EXPECT_EQ(edit("ADRNAZEV1")->text(), QStringLiteral("Neznámý s.r.o."));
    klikni(ramec()->btnAdr3);
    zpracuj();
    EXPECT_EQ(adresa(), QStringLiteral("Sklad Neznámý|||Kladno||"));
    h.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("ALFA"));
    klikni(ramec()->btnAdr2);
    zpracuj();
    EXPECT_EQ(adresa(), QStringLiteral("ALFA pošta||P.O.Box 12|Brno 2|60100|Česko"));
    EXPECT_EQ(edit("ADRULICE")->text(), QStringLiteral("P.O.Box 12"));
    klikni(ramec()->btnAdr4);
    zpracuj();
    EXPECT_EQ(adresa(), QStringLiteral("|||||"));
    EXPECT_EQ(QApplication::focusWidget(), edit("ADRNAZEV1"));
    EXPECT_TRUE(k->bF2);
}

// Esc in the issue date gives up an invoice without lines; with a line the
// entry stays and the lines take the focus.
TEST_F(RamecKnihyTest, EscInTheIssueDateCancelsOnlyAnEmptyInvoice)
{
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    pridejRadek(k);
    ASSERT_EQ(k->U224.RecordCount(), 1);
    klikni(ramec()->DBEditA01C);
    zpracuj();
    klavesa(Qt::Key_Escape);
    zpracuj();
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(veMrizce()) << jmenoFokusu();

    k->U224.First();
    k->U224.Delete();
    ASSERT_EQ(k->U224.RecordCount(), 0);
    klikni(ramec()->DBEditA01C);
    zpracuj();
    klavesa(Qt::Key_Escape);
    zpracuj();
    EXPECT_FALSE(k->bF2);
    // A text keeps its Esc.
    klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    ramec()->PageControlA1->setCurrentIndex(3);
    zpracuj();
    EXPECT_EQ(QApplication::focusWidget(), ramec()->DBMemoA1);
    EXPECT_EQ(ramec()->DruhVyberu(), 3);   // "Textové položky"
    klavesa(Qt::Key_Escape);
    zpracuj();
    EXPECT_TRUE(k->bF2);
    ramec()->PageControlA1->setCurrentIndex(0);
    zpracuj();
    EXPECT_EQ(ramec()->DruhVyberu(), 2);   // "Faktur. položky"
}

// "Přepočet cen" works in the invoice's currency and rate, and the invoice
// takes the rate the recalculation ends with.
TEST_F(RamecKnihyTest, RepricingStartsFromTheInvoicesCurrency)
{
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    pridejRadek(k);
    k->U223.Edit();
    k->U223.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("EUR"));
    k->U223.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(25));
    QString mena;
    Currency kurz;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS03*>(w);
            ASSERT_TRUE(d);
            mena = d->P003.Mena.str();
            kurz = d->P003.Kurz;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        klikni(ramec()->btnB4);
        zpracuj();
    }
    EXPECT_EQ(mena, QStringLiteral("EUR"));
    EXPECT_EQ(kurz, Currency::fromInt(25));
    EXPECT_EQ(hlava("MENA"), QStringLiteral("EUR"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromInt(25));
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS03*>(w);
            ASSERT_TRUE(d);
            d->EditKurz->clear();
            testsupport::pis(d->EditKurz, QStringLiteral("26"));
            QTest::mouseClick(d->btnKurz, Qt::LeftButton);
        });
        klikni(ramec()->btnB4);
        zpracuj();
    }
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromInt(26));
    EXPECT_EQ(edit("KURZ")->text(), QStringLiteral("26"));
    EXPECT_TRUE(k->bF2);
}

// The frame's side commands of an invoice are there.
TEST_F(RamecKnihyTest, TheFramesSideCommandsAreThere)
{
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    // the deduction of an advance is there, from the button and from the lines menu
    EXPECT_TRUE(ramec()->btnB6->isEnabled());
    EXPECT_TRUE(ramec()->mnuOdecetZalohy->isEnabled());
    // the lines from a CSV file are there
    EXPECT_TRUE(ramec()->mnuU224_A2->isEnabled());
    // the register's look-up and the VIES check are there: without a company ID Shift+F7 says so
    EXPECT_TRUE(ramec()->btnAres->isEnabled());
    EXPECT_TRUE(ramec()->btnB1->isEnabled());
    program->odpovedi().clear();
    klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(program->odpovedi().texts(), QStringList{QString::fromUtf8("Není zadáno IČO subjektu !")})
        << zpravy().join(" | ").toStdString();
    EXPECT_TRUE(k->bF2);
}


// "ARES" fills the invoice's partner and postal address from the business
// register (stood in for on 127.0.0.1); "Kontrola VIES" writes the check's
// result into the head.
TEST_F(RamecKnihyTest, AresAndViesFillTheHead)
{
    netservers::Certificates tls;
    net::setCaFile(tls.ca());
    registrmock::Sluzba sluzba(tls);
    registr::NastavAdresy(sluzba.url("/ares"), {}, sluzba.url("/vies"));
    sluzba.odpovidej("{\"ico\":\"27082440\",\"dic\":\"CZ27082440\",\"obchodniJmeno\":\"Husa s.r.o.\","
                     "\"sidlo\":{\"nazevStatu\":\"Česká republika\",\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\","
                     "\"cisloDomovni\":12,\"psc\":60200}}");
    TFormU13* k = novaFaktura();
    ASSERT_TRUE(k);
    napis("ICO", QStringLiteral("27082440"));
    ASSERT_EQ(k->U223.FieldByName(QStringLiteral("ICO")).AsString(), QStringLiteral("27082440"));
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_TRUE(d);
            auto* b = d->findChild<QPushButton*>(QStringLiteral("btnPrevzit"));
            ASSERT_TRUE(b && b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        klikni(ramec()->btnAres);
        zpracuj();
    }
    EXPECT_TRUE(sluzba.prijato(1).startsWith("GET /ares/ekonomicke-subjekty/27082440\n"));
    for (const auto& [pole, hodnota] : std::vector<std::pair<const char*, const char*>>{
             {"NAZEV", "Husa s.r.o."}, {"NAZEV1", "Husa s.r.o."}, {"ULICE", "Husova 12"}, {"MISTO", "Brno"},
             {"PSC", "60200"}, {"DIC", "CZ27082440"}, {"ADRNAZEV1", "Husa s.r.o."}, {"ADRULICE", "Husova 12"}})
        EXPECT_EQ(k->U223.FieldByName(QLatin1String(pole)).AsString(), QString::fromUtf8(hodnota)) << pole;

    sluzba.odpovidej("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                     "<v:checkVatApproxResponse xmlns:v=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                     "<v:countryCode>CZ</v:countryCode><v:vatNumber>27082440</v:vatNumber>"
                     "<v:requestDate>2026-03-05+01:00</v:requestDate><v:valid>true</v:valid>"
                     "<v:traderName>HUSA</v:traderName><v:requestIdentifier>WAPI1</v:requestIdentifier>"
                     "</v:checkVatApproxResponse></e:Body></e:Envelope>");
    program->odpovedi().clear();
    klikni(ramec()->btnB1);
    zpracuj();
    ASSERT_EQ(program->odpovedi().texts().size(), 1);
    EXPECT_TRUE(program->odpovedi().texts()[0].startsWith(QString::fromUtf8("VIES - kontrola DIČ firmy CZ27082440:\rANO")));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("VIES_DIC")).AsString(), QStringLiteral("CZ27082440"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("VIES_IDENT")).AsString(), QStringLiteral("WAPI1"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("VIES_NAZEV")).AsString(), QStringLiteral("HUSA"));

    // The service out of reach: said plainly, and the check made before stands (never "NE").
    const QString platce = k->U223.hasField(QStringLiteral("VIES_PLATCE")) ? k->U223.FieldByName(QStringLiteral("VIES_PLATCE")).AsString() : QString();
    registr::NastavAdresy({}, {}, QStringLiteral("https://127.0.0.1:1/vies"));
    program->odpovedi().clear();
    klikni(ramec()->btnB1);
    zpracuj();
    ASSERT_FALSE(program->odpovedi().texts().isEmpty());
    EXPECT_EQ(program->odpovedi().texts()[0], QString::fromUtf8("Službu VIES nelze zastihnout, DIČ CZ27082440 nebylo ověřeno."));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("VIES_IDENT")).AsString(), QStringLiteral("WAPI1"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("VIES_DIC")).AsString(), QStringLiteral("CZ27082440"));
    if (k->U223.hasField(QStringLiteral("VIES_PLATCE")))
        EXPECT_EQ(k->U223.FieldByName(QStringLiteral("VIES_PLATCE")).AsString(), platce);
    registr::NastavAdresy({}, {}, {});
    net::setCaFile(QString());
}

} // namespace
