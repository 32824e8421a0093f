// The installation's firms as a user works them from a fresh first start:
// "Správce → Firmy" opened from the menu, the open firm's identity typed over
// and saved, then an invoice written and printed that carries it; new firms
// made, one deleted, the test firm kept, and a new firm opened through the
// firm choice, its data folder and database made at its first opening.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "admin/formf01.h"
#include "addresses/registr.h"
#include "addresses/registrmock.h"
#include "platform/net.h"
#include "shell/formh01.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

QString f01(const char* t) { return QString::fromUtf8(t); }

QStringList firmyF01()
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                     f01("select CISLOFIRMY, NAZEV, ULICE, MISTO, PSC, ICO, DIC, PLATCEDPH, PERIODAKH "
                                         "from H003 order by CISLOFIRMY"));
}

using cesta::firmyZMenu;
inline void napisPoleF01(TFormF01* f, std::initializer_list<std::pair<const char*, const char*>> pole)
{
    cesta::napisPoleFirmy(f, pole);
}

// The list's row of firm `cislo` made current by a click; false when not listed.
bool naFirmuF01(TFormF01* f, int cislo)
{
    for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
        if (f->DBGrid1->item(r, 0)->text().toInt() == cislo) {
            const QRect bunka = f->DBGrid1->visualRect(f->DBGrid1->model()->index(r, 1));
            UzivatelskyProgram::klikni(f->DBGrid1->viewport(), bunka.center());
            UzivatelskyProgram::zpracujUdalosti();
            return f->aktualni() && f->aktualni()->cislo == cislo;
        }
    return false;
}

class UzivatelFiremTest : public fakturytest::FakturyTest {};

} // namespace

// The test firm is made without a payer status, which the program works as a
// monthly payer; correcting only its phone keeps it a payer.
TEST_F(UzivatelFiremTest, TheTestFirmSavedWithoutItsPayerStatusTypedStaysAPayer)
{
    UzivatelskyProgram& p = *program;
    ASSERT_EQ(testsupport::hodnota(DataModule1->pFIBDBSys, "select coalesce(PLATCEDPH, '-') from H003 where CISLOFIRMY = 0"),
              QStringLiteral("-"));
    ASSERT_NE(TH002.PlatceDPH.str(), QStringLiteral("N"));
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        cesta::klikni(f->btnOpravit);
        ASSERT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
        ASSERT_NO_FATAL_FAILURE(napisPoleF01(f, {{"TELEFON1", "777 123 456"}}));
        cesta::klikni(f->btnUlozit);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        EXPECT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni);
    }));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBSys, "select PLATCEDPH from H003 where CISLOFIRMY = 0"),
              QStringLiteral("M"));
    EXPECT_EQ(TH002.PlatceDPH.str(), QStringLiteral("M"));
}

TEST_F(UzivatelFiremTest, TheOpenFirmsIdentitySavedInFirmyIsPrintedOnTheNextInvoiceWithoutAPlaceholder)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram& p = *program;
    QTemporaryDir obrazky;
    const QString logo = obrazky.filePath(QStringLiteral("logo.jpg"));
    {
        QImage obr(40, 20, QImage::Format_RGB32);
        obr.fill(QColor(20, 90, 160));
        ASSERT_TRUE(obr.save(logo, "JPG"));
    }
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        EXPECT_EQ(f->windowTitle(), f01("Prohližení, opravy a zařazení firem"));
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->EditHledej);
        ASSERT_EQ(f->DBGrid1->rowCount(), 1);
        EXPECT_EQ(f->DBGrid1->item(0, 1)->text(), f01("!!! Zkušební data !!!"));
        // No picture while the firm is only looked at.
        cesta::klikni(f->btnLogo);
        EXPECT_EQ(cesta::zpravy(p), f01("Nelze načíst obrázek - režim prohlížení údajů !"));
        p.odpovedi().clear();
        EXPECT_FALSE(f->btnUlozit->isEnabled());
        EXPECT_TRUE(f->btnAres->isEnabled());   // the extract may be looked at, not taken over
        cesta::klikni(f->btnOpravit);
        ASSERT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->pole.value(QStringLiteral("NAZEV")));
        ASSERT_NO_FATAL_FAILURE(napisPoleF01(f, {{"NAZEV", "Nová firma s.r.o."},
                                                  {"ULICE", "Dlouhá 12"},
                                                  {"MISTO", "Brno"},
                                                  {"PSC", "602 00"},
                                                  {"ICO", "27082440"},
                                                  {"DIC", "cz27082440"},
                                                  {"PLATCEDPH", "m"}}));
        // Enter went on past the empty control-statement period: the payer status stays.
        EXPECT_EQ(f->pole.value(QStringLiteral("PLATCEDPH"))->text(), QStringLiteral("M"));
        p.odpovedi().answerFile(logo);
        cesta::klikni(f->btnLogo);
        EXPECT_TRUE(p.odpovedi().saw(f01("Načíst LOGO pro tiskové sestavy"))) << cesta::zpravy(p).toStdString();
        p.odpovedi().clear();
        EXPECT_FALSE(f->ImageLogo->pixmap().isNull());
        cesta::klikni(f->btnUlozit);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        EXPECT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni);
        EXPECT_EQ(f->DBGrid1->item(0, 1)->text(), f01("Nová firma s.r.o."));
        EXPECT_TRUE(f->btnNova->isEnabled());
        EXPECT_FALSE(f->btnUlozit->isEnabled());
    }));
    EXPECT_EQ(firmyF01().join(QStringLiteral(" / ")).toStdString(),
              f01("0|Nová firma s.r.o.|Dlouhá 12|Brno|602 00|27082440|CZ27082440|M|").toStdString());
    // The open firm is the new identity at once, its post code as it is written.
    EXPECT_EQ(TH002.Nazev.str(), f01("Nová firma s.r.o."));
    EXPECT_EQ(TH002.PSC.str(), f01("602 00"));
    EXPECT_EQ(TH002.ICO.str(), QStringLiteral("27082440"));
    EXPECT_EQ(TH002.PlatceDPH.str(), QStringLiteral("M"));
    // The logo for the prints, stored as a bitmap.
    EXPECT_EQ(FormH02->ImageLogo.size(), QSize(40, 20));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBSys, "select substring(LOGOTISK from 1 for 2) from H003"),
              QStringLiteral("BM"));
    EXPECT_TRUE(p.h01().windowTitle().contains(f01("Nová firma s.r.o."))) << p.h01().windowTitle().toStdString();

    // An invoice written afterwards is printed at once with the firm's identity.
    fakturytest::NahledyPdf tisk(false);
    ASSERT_TRUE(zacniNovou());
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    napisDoHlavy(QStringLiteral("ICO"), QStringLiteral("25596641"));
    pridejRadek(f01("Montáž regálů"), QStringLiteral("2"), QStringLiteral("250"), QStringLiteral("210"));
    zapsat();
    ASSERT_FALSE(testsupport::hodnota(data(), "select max(FAKTURA) from H023").isEmpty()) << zpravy().join('\n').toStdString();
    ASSERT_EQ(tisk.pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString text = testsupport::textPdf(tisk.pdf.first());
    for (const char* co : {"Nová firma s.r.o.", "Dlouhá 12", "Brno", "602 00", "27082440", "CZ27082440"})
        EXPECT_TRUE(text.contains(f01(co))) << co << " in\n" << text.toStdString();
    for (const char* co : {"Zkušební data", "UliceUlice", "MistoMisto", "00000001"})
        EXPECT_FALSE(text.contains(f01(co))) << co << " in\n" << text.toStdString();
}

TEST_F(UzivatelFiremTest, NewFirmsAreNumberedTheTestFirmStaysADeletedOneIsGoneAndANewOneOpensWithItsOwnDatabase)
{
    UzivatelskyProgram& p = *program;
    const QString rok = TH002.Rok.str();
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        // A company number failing its check digit: said, and the entry stays for the user to put right.
        cesta::klikni(f->btnNova);
        ASSERT_NO_FATAL_FAILURE(napisPoleF01(f, {{"NAZEV", "Chybná s.r.o."}, {"ICO", "27082441"}}));
        cesta::klikni(f->btnUlozit);
        EXPECT_EQ(cesta::zpravy(p), f01("Chybné IČO 27082441 - nesouhlasí kontrolní číslice !"));
        EXPECT_EQ(f->rezim(), TFormF01::Rezim::Nova);
        EXPECT_EQ(firmyF01().size(), 1);
        p.odpovedi().clear();
        cesta::klikni(f->btnZrusit);
        ASSERT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni);
        for (const char* nazev : {"Alfa s.r.o.", "Beta a.s."}) {
            SCOPED_TRACE(nazev);
            cesta::klikni(f->btnNova);
            ASSERT_EQ(f->rezim(), TFormF01::Rezim::Nova);
            EXPECT_EQ(UzivatelskyProgram::fokus(), f->pole.value(QStringLiteral("NAZEV")));
            EXPECT_EQ(f->pole.value(QStringLiteral("KSYM"))->text(), QStringLiteral("0008"));
            ASSERT_NO_FATAL_FAILURE(napisPoleF01(f, {{"NAZEV", nazev}, {"MISTO", "Praha"}}));
            cesta::klikni(f->btnUlozit);
            EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        }
        ASSERT_EQ(f->DBGrid1->rowCount(), 3);
        // The test firm, and the firm open now, stay.
        ASSERT_TRUE(naFirmuF01(f, 0));
        cesta::klikni(f->btnZrusit);
        EXPECT_TRUE(p.odpovedi().saw(f01("Firmu \"Zkušební data\" nelze zrušit !!!"))) << cesta::zpravy(p).toStdString();
        p.odpovedi().clear();
        // Firm 1 goes after one question.
        ASSERT_TRUE(naFirmuF01(f, 1));
        p.odpovedi().answer(ui::Yes);
        cesta::klikni(f->btnZrusit);
        EXPECT_TRUE(p.odpovedi().saw(f01("Zrušit firmu ?"))) << cesta::zpravy(p).toStdString();
        EXPECT_EQ(f->DBGrid1->rowCount(), 2);
        // The next new firm does not take the number of Beta.
        cesta::klikni(f->btnNova);
        EXPECT_EQ(f->LabelCislo->text(), QStringLiteral("3"));
        cesta::klikni(f->btnZrusit);
        EXPECT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni);
        // Typing a number in the search line finds that firm; a text filters by name.
        UzivatelskyProgram::klikni(f->EditHledej);
        testsupport::pis(f->EditHledej, QStringLiteral("2"));
        ASSERT_TRUE(f->aktualni());
        EXPECT_EQ(f->aktualni()->cislo, 2);
        f->EditHledej->clear();
        testsupport::pis(f->EditHledej, QStringLiteral("zkuš"));
        EXPECT_EQ(f->aktualni()->cislo, 0);
        EXPECT_TRUE(f->DBGrid1->isRowHidden(1));
    }));
    EXPECT_EQ(firmyF01().join(QStringLiteral(" / ")).toStdString(),
              f01("0|!!! Zkušební data !!!|UliceUlice|MistoMisto|11111|00000001|CZ00000001|| / 2|Beta a.s.||Praha||||N|")
                  .toStdString());

    // Beta opened through the firm choice: its folder and the year's database
    // are made from the template, with their number series.
    const QString slozka = TH002.ServerPath + QStringLiteral("d02");
    EXPECT_FALSE(QFileInfo::exists(slozka));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* d) {
            auto* hledani = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            ASSERT_TRUE(hledani);
            testsupport::pis(hledani, QStringLiteral("Beta"));
            QTest::keyClick(hledani, Qt::Key_Return);
        });
        ASSERT_TRUE(p.menu({f01("Správce"), f01("Výběr firmy")}));
    }
    EXPECT_EQ(TH002.CisloFirmy, 2);
    EXPECT_EQ(TH002.Nazev.str(), f01("Beta a.s."));
    EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("/data") + rok + QStringLiteral(".fdb")));
    EXPECT_EQ(DataModule1->pFIBDBData.path(), slozka + QStringLiteral("/data") + rok + QStringLiteral(".fdb"));
    EXPECT_GT(testsupport::hodnota(DataModule1->pFIBDBData, "select count(*) from H015").toInt(), 0);
    EXPECT_GT(testsupport::hodnota(DataModule1->pFIBDBData, "select count(*) from HC06").toInt(), 0);
}

// The bad input of a firm's detail, typed into the open firm's correction:
// each said with its message, the entry stays open for the user to put right,
// and the firm's row stays as it was.
TEST_F(UzivatelFiremTest, BadInputTypedIntoTheDetailIsSaidAndNothingIsWritten)
{
    UzivatelskyProgram& p = *program;
    const QStringList pred = firmyF01();
    const QString sazby = testsupport::orezaneRadky(DataModule1->pFIBDBSys, f01("select DPH1, DPH2, DPH3 from H003")).join('/');
    struct Pripad {
        const char* pole;
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"DIC", "SK2020123456", "Chybné DIČ SK2020123456 - DIČ firmy má tvar CZ a 8 až 10 číslic !"},
        {"DIC", "DE123456789", "Chybné DIČ DE123456789 - DIČ firmy má tvar CZ a 8 až 10 číslic !"},
        {"ICO", "2708244A", "Chybné IČO 2708244A - nesouhlasí kontrolní číslice !"},
        {"DPH2", "150", "Sazba DPH \"150\" není číslo od 0 do 99 !"},
        {"DPH1", "abc", "Sazba DPH \"abc\" není číslo od 0 do 99 !"},
        {"DPH3", "-5", "Sazba DPH \"-5\" není číslo od 0 do 99 !"},
    };
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        for (const Pripad& c : pripady) {
            SCOPED_TRACE(c.text);
            p.odpovedi().clear();
            cesta::klikni(f->btnOpravit);
            ASSERT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
            ASSERT_NO_FATAL_FAILURE(napisPoleF01(f, {{c.pole, c.text}}));
            cesta::klikni(f->btnUlozit);
            EXPECT_EQ(cesta::zpravy(p), f01(c.zprava));
            EXPECT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
            EXPECT_EQ(firmyF01(), pred);
            cesta::klikni(f->btnZrusit);
            ASSERT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni);
        }
    }));
    EXPECT_EQ(firmyF01(), pred);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, f01("select DPH1, DPH2, DPH3 from H003")).join('/'), sazby);
}

// "ARES" while a firm is corrected fills its name, seat, IDs and its
// commercial-register line from the business register (on 127.0.0.1).
TEST_F(UzivatelFiremTest, AresFillsTheFirmBeingCorrected)
{
    UzivatelskyProgram& p = *program;
    netservers::Certificates tls;
    net::setCaFile(tls.ca());
    registrmock::Sluzba sluzba(tls);
    registr::NastavAdresy(sluzba.url("/ares"), {}, {});
    sluzba.odpovidej(f01("{\"ico\":\"27082440\",\"dic\":\"CZ27082440\",\"obchodniJmeno\":\"Husa s.r.o.\","
                         "\"sidlo\":{\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\",\"cisloDomovni\":12,\"psc\":60200},"
                         "\"seznamRegistraci\":{\"stavZdrojeVr\":\"AKTIVNI\"},"
                         "\"dalsiUdaje\":[{\"spisovaZnacka\":\"C 1234/KSBR\"}]}")
                         .toUtf8());
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        cesta::klikni(f->btnOpravit);
        ASSERT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
        ASSERT_NO_FATAL_FAILURE(napisPoleF01(f, {{"ICO", "27082440"}}));
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(QStringLiteral("btnPrevzit"));
            ASSERT_TRUE(b && b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        cesta::klikni(f->btnAres);
        EXPECT_EQ(f->pole.value(QStringLiteral("NAZEV"))->text(), f01("Husa s.r.o."));
        EXPECT_EQ(f->pole.value(QStringLiteral("ULICE"))->text(), f01("Husova 12"));
        EXPECT_EQ(f->pole.value(QStringLiteral("DIC"))->text(), f01("CZ27082440"));
        EXPECT_EQ(f->pole.value(QStringLiteral("ZAPISOR1"))->text(), f01("Krajský soud v Brně, oddíl C, vložka 1234"));
    }));
    EXPECT_TRUE(sluzba.prijato(1).startsWith("GET /ares/ekonomicke-subjekty/27082440\n"));
    registr::NastavAdresy({}, {}, {});
    net::setCaFile(QString());
}
