// The job prints of "Výroba → Kniha zakázek" as a user meets them from a
// fresh start: F6, the print list, the preview saved as PDF and read back.
// The job sheet's form follows the job's type while the production settings
// name none; the overview lists the jobs; the settlement print names the way
// it was settled.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "production/tiskzakazek.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

db::Database& firmaT() { return DataModule1->pFIBDBData; }

QString bezMezerT(QString s)
{
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0xA0));
    s.remove(QChar(0x202F));
    return s;
}

// The report `sestava` of the book's print list in preview, saved and read back.
QString tiskniT(UzivatelskyProgram& p, TFormV11* k, const QString& sestava)
{
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sestava));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << sestava.toStdString() << " " << p.odpovedi().texts().join('|').toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
}

void zakTiskT(UzivatelskyProgram& p, const QString& hodnota)
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniVyroby*>(w);
        ASSERT_TRUE(d);
        testsupport::prepis(d->editSloupce('1', QStringLiteral("ZAK_TISK")), hodnota);
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
}

} // namespace

// The form of the sheet: the settings' number, else the job's type 1 to 4, else 1.
TEST(TiskZakazek, TheFormOfTheJobSheet)
{
    const struct {
        int zakTisk, typZak;
        const char* sestava;
    } pripady[] = {{0, 2, "TZAKLI02"}, {0, 0, "TZAKLI01"}, {0, 3, "TZAKLI03"}, {0, 7, "TZAKLI01"}, {12, 2, "TZAKLI12"}, {1, 4, "TZAKLI01"}};
    for (const auto& c : pripady)
        EXPECT_EQ(tiskzak::SestavaZakazkovehoListu(c.zakTisk, c.typZak), QLatin1String(c.sestava)) << c.zakTisk << " " << c.typZak;
    EXPECT_EQ(tiskzak::SestavaVyuctovani(2), QStringLiteral("TZAKVY02"));
    EXPECT_EQ(tiskzak::SestavaVyuctovani(1), QStringLiteral("TZAKVY01"));
}

// With "Formulář zakázkového listu" 0 a car job prints the car-service sheet
// with its vehicle and a job of type 0 the general one, each with its lines.
TEST(UzivatelTiskZakazek, TheJobSheetFollowsTheJobsType)
{
    const struct {
        const char *typ, *nazev;
        bool auto_;
    } pripady[] = {{"2", "Autoservis Novák", true}, {"0", "Opravna Dvořák", false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.typ);
        UzivatelskyProgram p;
        p.odpovedi().clear();
        zakTiskT(p, QStringLiteral("0"));
        ASSERT_EQ(TV001.Zak_Tisk, 0);
        testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK, ZNACKA, TYPVOZ, RZ, DATPRI)"
                                                     " values (77, 1, '%1', '%2', 'Výměna brzd', 'Škoda', 'Octavia', '1AB2345', current_date)")
                                          .arg(QLatin1String(c.typ), QString::fromUtf8(c.nazev)));
        testsupport::proved(firmaT(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, TYPD)"
                                                     " values (77, 1, '9', 'PRACE', 'Práce', 'Výměna destiček', 'hod', 2, 600, 726, '2')"));
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
        TFormV11* k = p.okno<TFormV11>();
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->btnF6->isEnabled());
        const QString text = tiskniT(p, k, QStringLiteral("TZAKLI01"));
        const QString bez = bezMezerT(text);
        EXPECT_TRUE(bez.contains(bezMezerT(QString::fromUtf8(c.nazev)))) << text.toStdString();
        EXPECT_TRUE(bez.contains(QStringLiteral("Výměnadestiček")) && bez.contains(QStringLiteral("1200,00"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("autoservis")), c.auto_) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("1AB2345")), c.auto_) << text.toStdString();
    }
}

// The overview lists every job of the book; a settlement print of a job not
// settled is refused with its message.
TEST(UzivatelTiskZakazek, TheOverviewListsTheJobs)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const char* z : {"120", "121"})
        testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (%1, 1, '1', 'Zákazník %1', 'Oprava %1')")
                                          .arg(QLatin1String(z)));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const QString text = tiskniT(p, k, QStringLiteral("TZAKPRE1"));
    for (const char* t : {"Přehled zakázek", "Zákazník 120", "Oprava 121"}) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Oprava 120")), text.indexOf(QStringLiteral("Oprava 121")));
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKVY01")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(p.odpovedi().texts().size(), 1) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(p.odpovedi().texts().value(0).contains(QStringLiteral("není vyúčtována"))) << p.odpovedi().texts().join('|').toStdString();
}
