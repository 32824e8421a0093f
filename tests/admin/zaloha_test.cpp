// "Správce → Záloha dat" on a fresh installation, worked as a user does: the
// backup folder set on the settings page, a backup of the firm's data, an
// invoice written afterwards, the restore of the backup (the invoice gone,
// the safety backup holding it), and what must leave the data and the backup
// folder untouched: a damaged backup, a folder that takes no file, a folder
// path that cannot be used, another attachment to the database.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "admin/formh08.h"
#include "admin/sluzbazalohy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/settings.h"
#include "platform/zip.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/paramrow.h"
#include "shared/text/tajemstvi.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

const QStringList Menu = {QStringLiteral("Správce"), QStringLiteral("Záloha dat")};

db::Database& firma() { return DataModule1->pFIBDBData; }
int faktur(db::Database& d) { return testsupport::pocet(d, QStringLiteral("select count(*) from H023")); }

TFormH08* okno(QWidget* w)
{
    auto* d = qobject_cast<TFormH08*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

void zalozka(TFormH08* d, const QString& nazev)
{
    QTabBar* bar = d->PageControl1->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == nazev) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ASSERT_EQ(d->PageControl1->tabText(d->PageControl1->currentIndex()), nazev);
}

void prepis(QLineEdit* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
}

// The backup folder typed on the settings page and saved.
void nastavSlozku(TFormH08* d, const QString& slozka)
{
    zalozka(d, QStringLiteral("Nastavení"));
    prepis(d->EditSoub3, slozka);
    QTest::mouseClick(d->btnUlozPar, Qt::LeftButton);
}

QString klicDat() { return zaloha::KlicDat(TH002.CisloFirmy, TH002.CU, TH002.Rok.str()); }

QStringList soubory(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void faktura(int cislo)
{
    testsupport::vloz(firma(), "H023", {{"FAKTURA", cislo}, {"KNIHA", 1}, {"NAZEV", "Alfa s.r.o."}, {"KCCELC", 1210},
                                        {"FAKTCELK", 1210}});
}

// The invoices a zipped backup holds, read from a database restored out of it.
int fakturVZaloze(const QString& zip)
{
    QTemporaryDir tmp;
    TDataModule2 rozbal;
    rozbal.AddOptionZM1();
    EXPECT_TRUE(rozbal.Rozbal(zip, tmp.path())) << rozbal.chyba.toStdString();
    const QString db = tmp.filePath(QStringLiteral("kontrola.fdb"));
    db::restoreDatabase({QString(), UcetProgramu(), HesloUctuProgramu()}, tmp.filePath(QStringLiteral("kopie1.fbk")), db, false);
    db::Database d;
    d.connect(QString(), db, UcetProgramu(), HesloUctuProgramu());
    const int n = faktur(d);
    d.disconnect();
    return n;
}

} // namespace

// From a fresh first start: the backup folder set, the firm's data backed up
// with its description file, an invoice written, the backup restored: the
// invoice is gone and the safety backup made before the restore holds it.
TEST(ZalohaDat, ABackupRestoredTakesTheDataBackAndTheSafetyBackupKeepsTheNewer)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    const int pred = faktur(firma());
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->EditFirma->text(), TH002.Nazev.str().trimmed());
        nastavSlozku(d, zalohy.path());
        zalozka(d, QStringLiteral("Zálohování dat"));
        EXPECT_TRUE(d->CheckBoxZip1->isChecked());
        EXPECT_EQ(d->EditSouborZal1->text(), zalohy.path() + QLatin1Char('/') + klicDat() + QStringLiteral("/kopie1.zip"));
        QTest::mouseClick(d->btnZaloha, Qt::LeftButton);
        // the next backup goes to the next generation
        EXPECT_EQ(d->EditSouborZal1->text(), zalohy.path() + QLatin1Char('/') + klicDat() + QStringLiteral("/kopie2.zip"));
        EXPECT_TRUE(d->Memo1->toPlainText().contains(QStringLiteral("Záloha dokončena")));
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Byla vytvořena záloha dat !"))) << program.odpovedi().texts().join('|').toStdString();
    const QString slozka = zalohy.filePath(klicDat());
    EXPECT_EQ(soubory(slozka), QStringList({"kopie1.TXT", "kopie1.zip"}));
    QFile popis(slozka + QStringLiteral("/kopie1.TXT"));
    ASSERT_TRUE(popis.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromUtf8(popis.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(radky.size(), 5);
    EXPECT_EQ(radky.at(0), TH002.Nazev.str().trimmed());
    EXPECT_EQ(radky.at(1), TH002.Rok.str().trimmed());
    EXPECT_EQ(radky.at(2), slozka + QStringLiteral("/kopie1.zip"));
    EXPECT_EQ(radky.at(4), TH002.Uzivatel.str().trimmed());

    faktura(2024001);
    ASSERT_EQ(faktur(firma()), pred + 1);

    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);   // "Opravdu chcete obnovit data ?"
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        zalozka(d, QStringLiteral("Obnova dat"));
        EXPECT_EQ(d->EditSouborZal2->text(), slozka);
        ASSERT_EQ(d->DBGrid2->rowCount(), 1);
        EXPECT_EQ(d->DBGrid2->item(0, 3)->text(), QStringLiteral("kopie1.zip"));
        EXPECT_EQ(d->DBGrid2->item(0, 1)->text(), TH002.Nazev.str().trimmed());
        ASSERT_TRUE(d->btnObnova->isEnabled());
        QTest::mouseClick(d->btnObnova, Qt::LeftButton);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(program.odpovedi().texts(), QStringList({"K databázi nesmí být připojen žádný uživatel !!",
                                                       "Opravdu chcete obnovit data ?", "Byla provedena obnova dat !"}));
    ASSERT_TRUE(firma().connected());
    EXPECT_EQ(faktur(firma()), pred);
    const QString pojistka = slozka + QStringLiteral("/bk") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                             + QStringLiteral("_1.zip");
    ASSERT_TRUE(QFileInfo::exists(pojistka)) << soubory(slozka).join(' ').toStdString();
    EXPECT_EQ(fakturVZaloze(pojistka), pred + 1);
    // the restore is in the restored database's change log
    EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from H005 where ZMENA = 'obnova dat ze zálohy'")), 1);
}
