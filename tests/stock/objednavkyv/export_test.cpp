// An order issued as a file for its supplier: the CSV file after the order's
// print kind (RFC 4180 quoting, Windows-1250, CR LF) against the files kept
// with the tests, the workbook read back, both from the book's action menu as
// a user runs them, and a folder that is not there: a message and no file.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include "platform/sesitcteni.h"
#include "shared/context/datamodule1.h"
#include "shared/records/parametry.h"
#include "stock/objednavkyv/exportobjv.h"
#include "stock/objednavkyv/forms32.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "shared/context/cteni.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_export_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

QByteArray ulozenyEX(const char* jmeno)
{
    QFile f(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavkyv/soubory/") + QLatin1String(jmeno));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno;
    return f.readAll();
}

// Two orders of the same lines, the print kinds 2 and 5; a name with the
// separator and a description with a quote.
void objednavkyEX()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, JK, CARKOD) values ('KOLO', 'Kolo; horské', '28\" kolo', 'ks', '2', 'JK-KOLO', '8590001')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD) values ('RAM', 'Rám', 'ocel', 'ks', '2')"));
    for (const char* o : {"501|2", "502|5", "503|"}) {
        const QStringList c = u(o).split('|');
        proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHTISKU) values (%1, 1, '2026-03-02', 'Delta s.r.o.', '%2')")
                   .arg(c[0], c[1]));
        if (c[0] == u("503")) continue;   // no lines
        proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ) values (%1, 1, 1, 'KOLO', 'Kolo; horské', '28\" kolo', 'ks', 10)")
                   .arg(c[0]));
        proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ) values (%1, 2, 1, 'RAM', 'Rám', 'ocel', 'ks', 2.5)")
                   .arg(c[0]));
    }
}

TEST(ExportObjednavkyV, TheCsvFileFollowsThePrintKind)
{
    UzivatelskyProgram p;
    objednavkyEX();
    const auto csv = [](int64_t c) { return VCteniFirmy([c](db::Transaction& tr) { return nz::CsvObjednavkyV(tr, c); }); };
    EXPECT_EQ(csv(501), ulozenyEX("objednavka_cislo.csv"));
    EXPECT_EQ(csv(502), ulozenyEX("objednavka_ean.csv"));
    // no lines: the header line alone
    EXPECT_EQ(csv(503), QByteArray("Cislo;Nazev;Popis;Pocet;EAN\r\n"));
}

// The action menu opened with Ctrl+F8 over the list on order `cislo`, and its item run.
void prikazEX(TFormS32* kniha, int64_t cislo, const char* jmeno, bool* viditelny = nullptr)
{
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cislo)}));
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    QAction* a = kniha->MenuF8->findChild<QAction*>(QLatin1String(jmeno));
    ASSERT_TRUE(a);
    const bool vidi = a->isVisible();
    kniha->MenuF8->close();
    zpracuj();
    if (viditelny) *viditelny = vidi;
    if (!vidi) return;
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    zpracuj();
}

TEST(ExportObjednavkyV, TheUserExportsAnOrderAsCsvAndAsAWorkbook)
{
    UzivatelskyProgram p;
    objednavkyEX();
    QTemporaryDir slozka;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS32>();
    ASSERT_TRUE(kniha);

    const QString csv = slozka.filePath(u("Objednavka_502.csv"));
    p.odpovedi().answerFile(csv);
    ASSERT_NO_FATAL_FAILURE(prikazEX(kniha, 502, "mnuF8_A32"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Uložit do CSV souboru")});
    p.odpovedi().clear();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ulozenyEX("objednavka_ean.csv"));
    // the user's folder is offered next time
    EXPECT_EQ(VratParam(TH002.CU, u("CSVOBJDOD")), csv);

    // The workbook only for the supplier the firm names.
    bool vidi = true;
    ASSERT_NO_FATAL_FAILURE(prikazEX(kniha, 501, "mnuF8_A31", &vidi));
    EXPECT_FALSE(vidi);
    ZapisParam(VlastnikInstalace, u("OBJVXLSDOD"), u("delta"));
    const QString xlsx = slozka.filePath(u("Objednavka_501.xlsx"));
    p.odpovedi().answerFile(xlsx);
    ASSERT_NO_FATAL_FAILURE(prikazEX(kniha, 501, "mnuF8_A31", &vidi));
    ASSERT_TRUE(vidi);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Uložit do Excelu")});
    p.odpovedi().clear();
    const auto list = sesit::PrvniList(xlsx);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->bunka(1, 1), u("kod"));
    EXPECT_EQ(list->bunka(1, 2), u("ks"));
    EXPECT_EQ(list->bunka(2, 1), u("JK-KOLO"));
    EXPECT_EQ(list->bunka(2, 2), u("10"));
    EXPECT_EQ(list->bunka(3, 2), u("2.5"));

    // A folder that is not there: the message, no file, the remembered path unchanged.
    const QString chybna = slozka.filePath(u("neni/Objednavka_501.csv"));
    p.odpovedi().answerFile(chybna);
    ASSERT_NO_FATAL_FAILURE(prikazEX(kniha, 501, "mnuF8_A32"));
    ASSERT_EQ(p.odpovedi().texts().size(), 2);
    EXPECT_TRUE(p.odpovedi().texts().last().startsWith(u("Soubor ") + chybna + u(" nelze zapsat !")));
    EXPECT_FALSE(QFile::exists(chybna));
    EXPECT_EQ(VratParam(TH002.CU, u("CSVOBJDOD")), csv);
}

} // namespace objednavkyv_export_test
