// The firm's fields the VAT filings carry, typed where the user types them:
// "Účetnictví → Nastavení parametrů" (page "DPH") and "Správce → Firmy" take
// the lengths and kinds of the tax portal's structure — a longer house-number
// suffix cannot be typed, text in a code field, an overlong name and a VAT
// number with letters are refused with a message at the field and nothing is
// saved — and a value that reaches the filing all the same (kept from before
// these limits) is refused naming the field, no file written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/dph/formu51.h"
#include "accounting/formu01.h"
#include "accounting/formu01_parametry.h"
#include "admin/formf01.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace udajepodani {
namespace {

using namespace cesta;
using testsupport::UzivatelskyProgram;

// The parameter window from its menu command, its page "DPH", `krok` working it.
void parametryDPH(UzivatelskyProgram& p, const std::function<void(TNastaveniUcetnictvi*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        testsupport::zalozka(d->PageControl1, u("DPH"));
        krok(d);
        if (d->isVisible()) QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Nastavení parametrů")}));
}

QLineEdit* editDPH(TNastaveniUcetnictvi* d, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QLatin1String(sloupec)));
    EXPECT_TRUE(e) << sloupec;
    return e;
}

TEST(UzivatelUdajePodani, ParametryBerouDelkyADruhyPodani)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(parametryDPH(p, [&](TNastaveniUcetnictvi* d) {
        // an eight-character house-number suffix: only four characters go in
        QLineEdit* cori = editDPH(d, "CORI");
        ASSERT_NO_FATAL_FAILURE(napis(cori, u("12345678")));
        EXPECT_EQ(cori->text().toStdString(), "1234");
        // text in the tax office's code: told as the field is left, the cursor back in it
        QLineEdit* kodFU = editDPH(d, "KODFU");
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(napis(kodFU, u("abc"), Qt::Key_Tab));
        EXPECT_EQ(p.odpovedi().texts(),
                  QStringList{u("„abc“ v poli „Kód finančního úřadu“ není číslo - kód se zadává jen číslicemi !")});
        EXPECT_EQ(QApplication::focusWidget(), kodFU);
        ASSERT_NO_FATAL_FAILURE(napis(kodFU, u("451")));

        // text in the activity code: the message, the cursor in that field, nothing saved
        QLineEdit* okec = editDPH(d, "OKEC");
        ASSERT_NO_FATAL_FAILURE(napis(okec, u("abc")));
        p.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        zpracuj();
        EXPECT_TRUE(p.odpovedi().saw(u("„abc“ v poli „Kód ekonomické činnosti“ není číslo - kód se zadává jen číslicemi !")))
            << zpravy(p).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), okec);
        EXPECT_EQ(radky(u("select trim(coalesce(CORI, '')) || '|' || trim(coalesce(KODFU, '')) from U001")),
                  QStringList{u("|")});

        // the house number is a number too
        ASSERT_NO_FATAL_FAILURE(napis(okec, u("620000")));
        QLineEdit* cpop = editDPH(d, "CPOP");
        ASSERT_NO_FATAL_FAILURE(napis(cpop, u("12a")));
        p.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        zpracuj();
        EXPECT_TRUE(p.odpovedi().saw(u("„12a“ v poli „Číslo popisné“ není číslo - kód se zadává jen číslicemi !")))
            << zpravy(p).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), cpop);

        // a 200-character name of the firm: refused at its field
        ASSERT_NO_FATAL_FAILURE(napis(cpop, u("12")));
        QLineEdit* nazev = editDPH(d, "NAZEVPO1");
        ASSERT_NO_FATAL_FAILURE(napis(nazev, QString(200, QLatin1Char('N'))));
        p.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        zpracuj();
        EXPECT_TRUE(zpravy(p).contains(u("„Název právnické osoby - 1. řádek“"))) << zpravy(p).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), nazev);
        EXPECT_EQ(radky(u("select trim(coalesce(NAZEVPO1, '')) from U001")), QStringList{QString()});

        // put right: saved as typed
        ASSERT_NO_FATAL_FAILURE(napis(nazev, u("Korvan Test s.r.o.")));
        p.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        zpracuj();
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    }));
    EXPECT_EQ(radky(u("select trim(CORI), trim(KODFU), trim(OKEC), trim(CPOP), trim(NAZEVPO1) from U001")),
              QStringList{u("1234|451|620000|12|Korvan Test s.r.o.")});
}

TEST(UzivatelUdajePodani, FirmyOdmitnouDICSPismenyUPole)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        klikni(f->btnOpravit);
        ASSERT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
        // the name takes what its column holds, not 200 characters
        QLineEdit* nazev = f->pole.value(QStringLiteral("NAZEV"));
        ASSERT_NO_FATAL_FAILURE(napis(nazev, QString(200, QLatin1Char('F'))));
        EXPECT_EQ(nazev->text().size(), 40);
        ASSERT_NO_FATAL_FAILURE(napisPoleFirmy(f, {{"DIC", "CZ1234567A"}}));
        p.odpovedi().clear();
        klikni(f->btnUlozit);
        EXPECT_TRUE(p.odpovedi().saw(u("Chybné DIČ CZ1234567A - DIČ firmy má tvar CZ a 8 až 10 číslic !")))
            << zpravy(p).toStdString();
        // still open for the correction, the cursor in the VAT number
        EXPECT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
        EXPECT_EQ(QApplication::focusWidget(), f->pole.value(QStringLiteral("DIC")));
        klikni(f->btnZrusit);
    }));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, u("select DIC from H003 where CISLOFIRMY = 0")),
              QStringList{u("CZ00000001")});
}

// A house-number suffix of eight characters kept in the firm's row from
// before the edit took four: the return and the control statement are
// refused naming the field, and no file is written.
TEST(UzivatelUdajePodani, HodnotaMimoStrukturuNezapiseSoubor)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(udajePodaniDPH(p, {{"KODFU", "451"}}));
    proved(u("update U001 set CORI = '12345678'"));
    ASSERT_TRUE(FormU01->NactiU001(true));   // the firm's row as the program reads it when the firm opens
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(u("DPHDP3.XML"));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPriznani);
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    klikni(w->btnVystup);
    EXPECT_TRUE(p.odpovedi().saw(u("Písemnost DPHDP3 nelze zapsat: „Číslo orientační“ (VetaP c_orient) smí mít nejvýše 4 "
                                   "znaky, má jich 8 („12345678“) !")))
        << zpravy(p).toStdString();
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

// A VAT number with letters typed into the return's own header box: the
// return is refused naming the VAT number, no file written.
TEST(UzivatelUdajePodani, DICSPismenyVPriznaniNezapiseSoubor)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(udajePodaniDPH(p, {{"KODFU", "451"}}));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPriznani);
    QLineEdit* dic = w->box(u("DIC"));
    ASSERT_TRUE(dic);
    for (int i = 0; i < w->PageControl11->count(); ++i)
        if (w->PageControl11->widget(i)->isAncestorOf(dic)) w->PageControl11->setCurrentIndex(i);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(dic, u("CZ1234567A"), Qt::Key_Tab));
    ASSERT_EQ(w->U004.FieldByName(u("DIC")).AsString().toStdString(), "CZ1234567A");
    QTemporaryDir tmp;
    p.odpovedi().clear();
    p.odpovedi().answerFile(tmp.filePath(u("DPHDP3.XML")));
    klikni(w->btnVystup);
    EXPECT_TRUE(p.odpovedi().saw(u("Písemnost DPHDP3 nelze zapsat: „DIČ“ (VetaP dic) musí mít 1 až 10 číslic, je „1234567A“ !")))
        << zpravy(p).toStdString();
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace udajepodani
