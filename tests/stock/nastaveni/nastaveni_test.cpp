// The stock settings dialog "Sklady - nastavení parametrů" as a user works it:
// opened from "Sklady → Nastavení parametrů" on a fresh installation, keys and
// clicks into its real edits, then the rows of S001, S002, H016 and H006.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <set>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "accounting/formu01.h"
#include "stock/forms01.h"
#include "stock/nastaveni/dialogs01.h"
#include "stock/nastaveni/polenastaveni.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using testsupport::prepis;

namespace {

const QStringList Menu = {QStringLiteral("Sklady"), QStringLiteral("Nastavení parametrů")};
const QString ChybaUlozeni = QStringLiteral("Nastavení skladu se nepodařilo uložit !");

db::Database& firma() { return DataModule1->pFIBDBData; }
QString hodnota(const QString& sql) { return testsupport::hodnota(firma(), sql).trimmed(); }
int pocet(const QString& sql) { return testsupport::pocet(firma(), sql); }

TNastaveniSkladu* dialog(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniSkladu*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

template <class T = QLineEdit>
T* prvek(QWidget* d, const QString& jmeno)
{
    T* w = d->findChild<T*>(jmeno);
    EXPECT_NE(w, nullptr) << jmeno.toStdString();
    return w;
}

QLineEdit* editS001(QWidget* d, const char* sloupec) { return prvek(d, QStringLiteral("DBEdit_S001_") + QLatin1String(sloupec)); }
QLineEdit* editS002(QWidget* d, const char* sloupec) { return prvek(d, QStringLiteral("DBEdit_S002_") + QLatin1String(sloupec)); }

// The next number of the stock-document series 1 as the tables give it.
QString dalsiSD()
{
    return hodnota(QStringLiteral(
        "select coalesce((select max(CISDOK) + 1 from H016 where TYP = 'SD' and KOD = 1),"
        " (select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1)) from RDB$DATABASE"));
}

// A failed save reports the error text after its message.
bool chybaUlozeni(const ui::Responder& r)
{
    for (const QString& t : r.texts())
        if (t.startsWith(ChybaUlozeni)) return true;
    return false;
}

QString celyRadek(const char* tabulka)
{
    return testsupport::radky(firma(), QStringLiteral("select * from ") + QLatin1String(tabulka)).join(QLatin1Char('\n'));
}

} // namespace

// Every edit of the field table names a column its table has, with the kind
// the column's type asks for, and no column is edited twice.
TEST(NastaveniSkladu, EveryEditOfTheFieldTableFitsItsColumn)
{
    UzivatelskyProgram program;
    std::map<QString, int> typy;   // "S001.MES" → RDB$FIELD_TYPE
    db::Transaction tr(firma(), db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME), f.RDB$FIELD_TYPE,"
                                   " coalesce(f.RDB$FIELD_SCALE, 0), coalesce(f.RDB$FIELD_SUB_TYPE, 0)"
                                   " from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                                   " where r.RDB$RELATION_NAME in ('S001', 'S002')"));
    tr.start();
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        int typ = int(q.field(2).AsInteger());
        if (q.field(3).AsInteger() < 0) typ = 1000;   // NUMERIC
        typy[q.field(0).AsString() + QLatin1Char('.') + q.field(1).AsString()] = typ;
    }
    q.Close();
    tr.rollbackQuietly();
    const std::map<DruhPole, std::set<int>> sedi = {
        {DruhPole::Male, {7}},      {DruhPole::Cele, {8}},        {DruhPole::Velke, {16}},
        {DruhPole::Desetinne, {1000}}, {DruhPole::Datum, {12}},  {DruhPole::Text, {14, 37}},
        {DruhPole::Velka, {14, 37}}, {DruhPole::Memo, {261}},
    };
    std::set<QString> videno;
    for (const PoleNastaveni& p : PoleNastaveniSkladu()) {
        const QString klic = QStringLiteral("S00") + QLatin1Char(p.tabulka) + QLatin1Char('.') + QLatin1String(p.sloupec);
        SCOPED_TRACE(klic.toStdString());
        EXPECT_TRUE(videno.insert(klic).second) << "edited twice";
        ASSERT_TRUE(typy.count(klic)) << "no such column";
        EXPECT_TRUE(sedi.at(p.druh).count(typy[klic])) << "kind does not fit type " << typy[klic];
    }
    EXPECT_GE(videno.size(), 360u);
}

// The book tab shows the next numbers without reserving them, the key filters
// keep letters out of numbers, a date that is none and a path too long stop
// the save with a message, Cancel brings the stored values back and closing
// with No writes nothing.
TEST(NastaveniSkladu, TheUserEditsCancelsAndClosesWithoutWriting)
{
    UzivatelskyProgram program;
    const QString s001 = celyRadek("S001"), s002 = celyRadek("S002");
    const int rezervace = pocet(QStringLiteral("select count(*) from H016"));
    const QString sd = dalsiSD();
    ASSERT_FALSE(sd.isEmpty());
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Sklady - nastavení parametrů"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_FALSE(d->btnZrusit->isEnabled());
        ASSERT_TRUE(UzivatelskyProgram::fokus());
        EXPECT_EQ(UzivatelskyProgram::fokus()->objectName(), QStringLiteral("DBEditA01"));
        // the tyre edits belong to the tyre trade only
        EXPECT_TRUE(prvek(d, QStringLiteral("DBEditC51"))->isHidden());
        EXPECT_TRUE(prvek(d, QStringLiteral("DBEditE45A"))->isHidden());

        // the book tab: both stock-document books of series 1 show the same next number
        zalozka(d->PageControl1, QStringLiteral("Zápis do knih"));
        EXPECT_EQ(UzivatelskyProgram::fokus()->objectName(), QStringLiteral("DBEdit201"));
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASDOK"))->text(), sd);
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASVYD"))->text(), sd);
        // another book code shows its own series once the edit is left
        // (a letter typed into it stays as typed: the number is checked whole)
        prepis(prvek(d, QStringLiteral("DBEdit201")), QStringLiteral("9x"));
        EXPECT_EQ(prvek(d, QStringLiteral("DBEdit201"))->text(), QStringLiteral("9x"));
        prepis(prvek(d, QStringLiteral("DBEdit201")), QStringLiteral("9"));
        EXPECT_TRUE(prvek(d, QStringLiteral("DBEdit201"))->styleSheet().contains(QStringLiteral("#A6CAF0")));   // sky blue
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(UzivatelskyProgram::fokus()->objectName(), QStringLiteral("DBEdit202"));
        EXPECT_TRUE(prvek(d, QStringLiteral("DBEdit201"))->styleSheet().isEmpty());
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASDOK"))->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());

        // entering a general parameter trims it
        zalozka(d->PageControl1, QStringLiteral("Společné"));
        prepis(editS001(d, "UCETPLATKAR"), QStringLiteral(" 2610 "));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::klikni(editS001(d, "UCETPLATKAR"));
        EXPECT_EQ(editS001(d, "UCETPLATKAR")->text(), QStringLiteral("2610"));
        // a number keeps what is typed; a currency code is entered in capitals
        prepis(editS001(d, "SYNC"), QStringLiteral("1a5"));
        EXPECT_EQ(editS001(d, "SYNC")->text(), QStringLiteral("1a5"));
        prepis(editS001(d, "SYNC"), QStringLiteral("15"));
        EXPECT_EQ(editS001(d, "SYNC")->text(), QStringLiteral("15"));
        zalozka(d->PageControl1, QStringLiteral("Položky"));
        prepis(editS001(d, "MENAPCENA1"), QStringLiteral("eur"));
        EXPECT_EQ(editS001(d, "MENAPCENA1")->text(), QStringLiteral("EUR"));

        // the locked first day of the year opens to Ctrl+F9; 31.2.2025 is no date
        zalozka(d->PageControl1, QStringLiteral("Společné"));
        QLineEdit* datum = prvek(d, QStringLiteral("DBEditA91"));
        UzivatelskyProgram::klikni(datum);
        EXPECT_TRUE(datum->isReadOnly());
        QTest::keyClick(datum, Qt::Key_F9, Qt::ControlModifier);
        EXPECT_FALSE(datum->isReadOnly());
        prepis(datum, QStringLiteral("31.02.2025"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(UzivatelskyProgram::fokus(), datum);   // Enter does not leave a date that is none
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(
            QStringLiteral("„31.02.2025“ v poli „První den roku pro výpočty obratů“ není platné datum !")));
        // the save put the focus back into it, locked again since it was left
        EXPECT_EQ(UzivatelskyProgram::fokus(), datum);
        EXPECT_TRUE(datum->isReadOnly());
        QTest::keyClick(datum, Qt::Key_F9, Qt::ControlModifier);
        prepis(datum, QStringLiteral("02.01.2025"));
        EXPECT_EQ(datum->text(), QStringLiteral("02.01.2025"));

        // a document folder longer than its column is refused, not cut
        zalozka(d->PageControl1, QStringLiteral("Položky"));
        prepis(editS001(d, "CESTADOK"), QStringLiteral("/d") + QString(498, QLatin1Char('x')));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Text v poli „Umístění dokumentů“ je delší než 255 znaků !")));

        // Cancel shows the stored values again
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        EXPECT_EQ(editS001(d, "SYNC")->text(), QStringLiteral("3"));
        EXPECT_TRUE(editS001(d, "CESTADOK")->text().size() < 255);
        EXPECT_FALSE(d->btnUlozit->isEnabled());

        // a change left pending by No to the closing question
        zalozka(d->PageControl1, QStringLiteral("Společné"));
        prepis(editS001(d, "SYNC"), QStringLiteral("7"));
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Uložit změny v nastavení ?")));
    EXPECT_FALSE(chybaUlozeni(program.odpovedi()));
    EXPECT_EQ(celyRadek("S001"), s001);
    EXPECT_EQ(celyRadek("S002"), s002);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from H016")), rezervace);
}

// A second opening shows the numbers of the first showing; leaving a book
// edit reads its series again. The window-size box sizes the main window.
TEST(NastaveniSkladu, TheBookNumbersOfTheFirstShowingStayUntilTheEditIsLeft)
{
    UzivatelskyProgram program;
    const QString sd = dalsiSD();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Zápis do knih"));
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASDOK"))->text(), sd);
        zalozka(d->PageControl1, QStringLiteral("Společné"));
        ASSERT_TRUE(d->ComboBox1->isVisibleTo(d));   // the administrator is user 0
        d->ComboBox1->setFocus();
        QTest::keyClick(d->ComboBox1, Qt::Key_Down);   // the first size
        for (int i = d->ComboBox1->currentIndex(); i < 3; ++i) QTest::keyClick(d->ComboBox1, Qt::Key_Down);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(program.h01().size(), QSize(1440, 882));

    // another workstation takes the number meanwhile
    testsupport::proved(firma(), QStringLiteral("insert into H016 (TYP, KOD, CISDOK, CU) values ('SD', 1, :P1, 1)"),
                        {sd.toLongLong()});
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Zápis do knih"));
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASDOK"))->text(), sd);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);   // leaves the stock receipts' book
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASDOK"))->text(), QString::number(sd.toLongLong() + 1));
        EXPECT_EQ(d->cisloKnihy(QStringLiteral("KNIHASVYD"))->text(), sd);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

// Save writes the firm's row, this workstation's row and its own values, and
// the dialog is clean again.
TEST(NastaveniSkladu, SaveWritesBothRowsAndTheWorkstationValues)
{
    UzivatelskyProgram program;
    bool neulozeno = false;
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        prepis(editS001(d, "SYNC"), QStringLiteral("5"));
        zalozka(d->PageControl1, QStringLiteral("Pokladní prodej"));
        prepis(editS002(d, "PRODDP"), QStringLiteral("57"));
        UzivatelskyProgram::klikni(d->CheckBoxF1);
        prepis(d->EditPor2, QStringLiteral("3"));
        zalozka(d->PageControl1, QStringLiteral("Zápis do knih"));
        prepis(prvek(d, QStringLiteral("DBEdit203")), QString());   // an emptied book is book 1
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        neulozeno = chybaUlozeni(program.odpovedi());
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    program.odpovedi().answer(ui::No);
    ASSERT_TRUE(program.menu(Menu));
    ASSERT_FALSE(neulozeno);
    EXPECT_EQ(hodnota(QStringLiteral("select SYNC from S001")), QStringLiteral("5"));
    EXPECT_EQ(hodnota(QStringLiteral("select PRODDP from S002")), QStringLiteral("57"));
    EXPECT_EQ(hodnota(QStringLiteral("select KNIHADODL from S002")), QStringLiteral("1"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBSys, QStringLiteral("select TEXT from H006 where CU = :P1 and KOD = 'POKPAOPEN'"),
                                   {int(TH002.LanCisloPC)}).trimmed(),
              QStringLiteral("A3"));
}

// A user refused corrections of this workstation's settings saves nothing.
TEST(NastaveniSkladu, WithoutTheRightToCorrectTheSettingsNothingIsSaved)
{
    UzivatelskyProgram program;
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (0, 'S002', 'F9', 'N')"));
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    ASSERT_FALSE(FormH02->PravoTab(QStringLiteral("S002"), QStringLiteral("F9")));
    const QString s001 = celyRadek("S001");
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        prepis(editS001(d, "SYNC"), QStringLiteral("5"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Nemáte oprávnění pro opravy !")));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_FALSE(chybaUlozeni(program.odpovedi()));
    EXPECT_EQ(celyRadek("S001"), s001);
}

// The node of the workstation is checked in the company network's node list
// when its unlocked edit is left; 0 stands for the node marked local. A card
// terminal of mode 1 gets the address of the service on this computer.
TEST(NastaveniSkladu, TheNodeEditAndTheCardTerminalFillTheirCompanions)
{
    UzivatelskyProgram program;
    testsupport::proved(firma(), QStringLiteral("delete from H014"));
    testsupport::proved(firma(), QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (3, 'Centrála', 'A')"));
    testsupport::proved(firma(), QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (5, 'Pobočka Brno', 'N')"));
    FormU01->ResetCis();   // the other workstation's nodes are read at the next use
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Zápis do knih"));
        QLineEdit* uzel = prvek(d, QStringLiteral("DBEdit231"));
        UzivatelskyProgram::klikni(uzel);
        QTest::keyClick(uzel, Qt::Key_F9, Qt::ControlModifier);
        prepis(uzel, QStringLiteral("5"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        EXPECT_TRUE(uzel->isReadOnly());
        EXPECT_EQ(d->Edit231->text(), QStringLiteral("Pobočka Brno"));
        EXPECT_EQ(TH002.Uzel, 5);
        UzivatelskyProgram::klikni(uzel);
        QTest::keyClick(uzel, Qt::Key_F9, Qt::ControlModifier);
        prepis(uzel, QStringLiteral("0"));
        {
            // node 0 is in no list: the picker offers the nodes, the user leaves it
            ModalniSkript vyber;
            vyber.pak([](QWidget* c) {
                auto* picker = qobject_cast<QDialog*>(c);
                ASSERT_TRUE(picker);
                picker->reject();
            });
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
        }
        EXPECT_EQ(uzel->text(), QStringLiteral("0"));
        EXPECT_EQ(TH002.Uzel, 3);
        EXPECT_EQ(d->Edit231->text(), QStringLiteral("Centrála"));

        zalozka(d->PageControl1, QStringLiteral("Pokladní prodej"));
        QLineEdit* host = prvek(d, QStringLiteral("DBEditF30"));
        prepis(host, QString());
        prepis(prvek(d, QStringLiteral("DBEditF29")), QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        EXPECT_EQ(host->text(), QStringLiteral("http://localhost:9200/"));
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

// Under the tyre trade the coefficients and margins are shown, and a change of
// one of them, unlike a change of another field, has the save recompute the
// statistical groups.
TEST(NastaveniSkladu, TheTyreTradeShowsItsCoefficientsAndMarksTheirChange)
{
    UzivatelskyProgram program;
    // the installation's option, set before the dialog is first made
    struct Volba {
        Volba() { Volby.SezonniSlevy = true; }
        ~Volba() { Volby.SezonniSlevy = false; }
    } volba;
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniSkladu* d = dialog(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Položky"));
        EXPECT_TRUE(prvek(d, QStringLiteral("DBEditC51"))->isVisible());
        EXPECT_FALSE(prvek(d, QStringLiteral("DBEditE45A"))->isHidden());
        prepis(editS001(d, "KOEFEXC"), QStringLiteral("1,5"));
        EXPECT_FALSE(FormS01->zmenaKoefMarze);
        prepis(prvek(d, QStringLiteral("DBEditC51")), QStringLiteral("1,25"));
        EXPECT_TRUE(FormS01->zmenaKoefMarze);
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}
