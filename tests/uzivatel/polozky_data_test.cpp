// The item data files as a user works them from a fresh first start: in
// "Sklady → Položky" two items marked with Space, Ctrl+F8 "Export dat
// položek" into three chosen files, then, the firm holding only one of them,
// "Import dat položek" adding the other with its own rows; "Export dat
// položek do CSV" and the "Export CSV" button into chosen files; a missing
// third file of the set and an item of a unit the firm lacks refused with
// nothing written.
#include <gtest/gtest.h>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace polozky_data_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Fills the tables directly with two items that share one name, a link from A-1 to B-2 and one
// supplier row for each. Both tests take their expected values from these rows, so a changed
// price, unit or TYPD here has to be followed in the expected texts below.
void polozky()
{
    // The quotes in the name are there to be escaped in the CSV. TYPD is '2' here and '1' for B-2
    // while DRUH is '1' in both, which is what sets ";2;Zboží;" apart from ";1;Materiál;" later.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, RABAT)"
             " values ('A-1', 'Kolo \"R\"', 'Přední', 'ks', '30', '1', '2', 100, 150, 181.5, 20)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD)"
             " values ('B-2', 'Kolo \"R\"', 'Zadní', 'ks', '01', '1', '1', 50, 60, 67.2)"));
    proved(u("insert into S012 (CISLO, POLOZKA, TYP, KOEF) values ('A-1', 'B-2', 'A', 1)"));
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG) values ('A-1', 3, 'K-1')"));
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG) values ('B-2', 3, 'K-2')"));
}

// Gives null when the book did not open, so callers assert the result before using it. All rows
// are fetched here, so that a later Locate works on the whole list.
TFormS11* knihaPolozek(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    if (k) k->pFIBDataSet1->FetchAll();
    return k;
}

// Space acts on the current row of the focused grid, hence the order: find the row, focus the
// grid, then press the key. The asserts leave only this function, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE.
void oznac(TFormS11* k, const char* cislo)
{
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), QStringList{u(cislo)})) << cislo;
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
}

// Runs a command of the Ctrl+F8 menu chosen by object name, so a changed caption does not matter.
// A command that is missing or disabled fails here and is never triggered.
void akce(TFormS11* k, const char* jmeno)
{
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(k->MenuF8->isVisible());
    QAction* a = nullptr;
    for (QAction* x : k->MenuF8->actions())
        if (x->objectName() == QLatin1String(jmeno)) a = x;
    ASSERT_TRUE(a) << jmeno;
    ASSERT_TRUE(a->isEnabled());
    // An open popup menu holds the keyboard and mouse, so it is closed before the command runs.
    // trigger() returns when the command's handler does, so file answers must be queued before
    // this function is called.
    k->MenuF8->close();
    a->trigger();
    zpracuj();
}

// A file that can't be opened gives an empty array; the line counts asserted by the callers then
// fail.
QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(UzivatelPolozkyData, TwoMarkedItemsGoIntoThreeFilesAndTheOneTheFirmLacksComesBack)
{
    UzivatelskyProgram p;
    polozky();
    TFormS11* k = knihaPolozek(p);
    ASSERT_TRUE(k);
    for (const char* c : {"B-2", "A-1"}) ASSERT_NO_FATAL_FAILURE(oznac(k, c));
    QTemporaryDir dir;
    p.odpovedi().clear();
    // The name typed is only a base: prenos.xml becomes prenos_1.xml, prenos_2.xml and
    // prenos_3.xml, as the message and the loop below check.
    p.odpovedi().answerFile(dir.filePath(u("prenos.xml")));
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuExpDatPol"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Export dat označených položek"),
                                                 u("Data vybraných položek byly uloženy do souborů\r") + dir.filePath(u("prenos_1(2,3).xml"))}));
    for (const char* s : {"prenos_1.xml", "prenos_2.xml", "prenos_3.xml"}) EXPECT_TRUE(QFile::exists(dir.filePath(u(s)))) << s;

    // The firm holds B-2 only: the import adds A-1 with its related item and its supplier's row.
    proved(u("delete from S013 where CISLO = 'A-1'"));
    // The related rows go along with the item, so whatever S012 holds after the import came out of
    // the files. B-2 and its supplier row stay.
    proved(u("delete from S012"));
    proved(u("delete from S010 where CISLO = 'A-1'"));
    p.odpovedi().clear();
    // Only the first file is chosen; the import finds the others by its name, as the message about
    // prenos_3.xml at the end shows.
    p.odpovedi().answerFile(dir.filePath(u("prenos_1.xml")));
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuImpDatPol"));
    // The files hold both marked items, but the count is 1 because B-2 is already in the firm.
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Import dat položek"), u("Byl proveden import dat položek (1) !")}));
    EXPECT_EQ(radky(u("select CISLO, POPIS, SK from S010 order by CISLO")), (QStringList{u("A-1|Přední|30"), u("B-2|Zadní|01")}));
    EXPECT_EQ(radky(u("select CISLO, POLOZKA from S012")), QStringList{u("A-1|B-2")});
    // K-2 stands here once: the import did not repeat the supplier row of the item it passed over.
    EXPECT_EQ(radky(u("select CISLO, KATALOG from S013 order by CISLO")), (QStringList{u("A-1|K-1"), u("B-2|K-2")}));
    k->pFIBDataSet1->FetchAll();
    EXPECT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), QStringList{u("A-1")}));

    // Once more: nothing to add.
    p.odpovedi().clear();
    p.odpovedi().answerFile(dir.filePath(u("prenos_1.xml")));
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuImpDatPol"));
    // Index 0 is the title of the file dialog and index 1 the result. value() gives an empty
    // string if no result came, so the check fails without reading past the end.
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Při importu dat nebyla zapsána žádná položka !"));

    // A unit this firm's list lacks: the item dialog's rule refuses it, nothing written.
    proved(u("delete from S013 where CISLO = 'A-1'"));
    proved(u("delete from S012"));
    proved(u("delete from S010 where CISLO = 'A-1'"));
    {
        // The file is changed as raw bytes, and the block closes it before the import reads it.
        // The replacement hits each MJ="ks" in the file, not just the one of A-1, yet the refusal
        // is expected to name A-1.
        QFile f(dir.filePath(u("prenos_1.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray x = f.readAll();
        f.close();
        ASSERT_TRUE(x.contains("CISLO=\"A-1\""));
        x.replace("MJ=\"ks\"", "MJ=\"xx\"");
        // A QFile can't be opened twice, hence the close() above; Truncate drops the old content
        // before the changed bytes are written.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(x);
    }
    p.odpovedi().clear();
    p.odpovedi().answerFile(dir.filePath(u("prenos_1.xml")));
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuImpDatPol"));
    EXPECT_TRUE(zpravy(p).contains(u("Položka A-1: Měrná jednotka (xx) nenalezena v číselníku !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(zpravy(p).contains(u("Byl proveden import")));
    EXPECT_EQ(radky(u("select CISLO from S010")), QStringList{u("B-2")});

    // The third file gone: said, nothing written.
    QFile::remove(dir.filePath(u("prenos_3.xml")));
    p.odpovedi().clear();
    p.odpovedi().answerFile(dir.filePath(u("prenos_1.xml")));
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuImpDatPol"));
    // prenos_1.xml still carries the unit xx from the step before, so this also fixes which
    // refusal is heard: the unreadable file, not the unit.
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Chyba při importu dat položek !\rSoubor nelze číst: ") + dir.filePath(u("prenos_3.xml")));
    EXPECT_EQ(radky(u("select CISLO from S010")), QStringList{u("B-2")});
}

TEST(UzivatelPolozkyData, TheCsvForAnotherProgramAndTheNameGroupCsvGoIntoChosenFiles)
{
    UzivatelskyProgram p;
    polozky();
    TFormS11* k = knihaPolozek(p);
    ASSERT_TRUE(k);
    for (const char* c : {"A-1", "B-2"}) ASSERT_NO_FATAL_FAILURE(oznac(k, c));
    QTemporaryDir dir;
    const QString csv = dir.filePath(u("pohoda.csv"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(csv);
    ASSERT_NO_FATAL_FAILURE(akce(k, "mnuExpDatPolCSV"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Export dat označených položek"), u("Data vybraných položek byly uloženy do souboru\r") + csv}));
    const QStringList r = codepage::decode(obsah(csv), "CP1250").split(u("\r\n"), Qt::SkipEmptyParts);
    // One heading line and two items; SkipEmptyParts drops the empty piece after a closing line
    // end.
    ASSERT_EQ(r.size(), 3);
    // A plain split counts the fields correctly only while no seeded value contains a semicolon.
    for (const QString& l : r) EXPECT_EQ(l.split(QLatin1Char(';')).size(), 118) << l.toStdString();
    EXPECT_TRUE(r[1].contains(u(";2;Zboží;"))) << r[1].toStdString();
    // 20 is the RABAT of A-1, and 25 equals 20 / (100 - 20) in percent. It is not the 50 % by
    // which PCENA 150 exceeds CENA 100.
    EXPECT_TRUE(r[1].contains(u(";Fix. marže;25;20,0000;"))) << r[1].toStdString();
    EXPECT_TRUE(r[2].contains(u(";1;Materiál;"))) << r[2].toStdString();

    // The button: every item of the current item's name, the proposed name without its quotes.
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), QStringList{u("A-1")}));
    ASSERT_TRUE(k->btnExpWeb->isEnabled());
    const QString jmena = dir.filePath(u("kola.csv"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(jmena);
    klikni(k->btnExpWeb);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Export skladových položek"),
                                                 u("Vyexportováno 2 vybraných položek (Kolo \"R\")\rdo souboru \"") + jmena + u("\"")}));
    const QStringList j = codepage::decode(obsah(jmena), "CP1250").split(u("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(j.size(), 3);
    // Inner quotes are doubled, and prices have four decimals with a point, unlike the comma in
    // the other CSV. Empty columns stay as "" and the line ends with a semicolon.
    EXPECT_EQ(j[1], u("\"A-1\";\"Kolo \"\"R\"\"\";\"Přední\";\"ks\";\"150.0000\";\"181.5000\";\"\";\"\";\"\";\"\";"));
    // The chosen path is kept as a parameter of the current user.
    EXPECT_EQ(VratParam(TH002.CU, u("EXPCSVS010")), jmena);
}

}   // namespace polozky_data_test
