// "Výroba → Výrobní příkazy", the page "Přehled mezd" as a user works it on a
// fresh installation: the wage items and their set typed in the production
// code lists, an order whose bill has the work, the overview computed under
// the set, put into its workbook (read back with openpyxl) and recorded; a
// second workbook of the same order asks first.
#include <QProcess>
#include "production/uzivatel_kusovnik.h"

using namespace kusovnikyprikazy;

namespace {

// The cells of the first sheet, "A1=…" per non-empty cell, as openpyxl reads them.
QStringList bunkySesitu(const QString& soubor)
{
    QProcess py;
    const QString python = QFileInfo::exists(u("/usr/bin/python3")) ? u("/usr/bin/python3") : u("python3");
    py.start(python, {u("-c"), u("import openpyxl, sys\n"
                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                 "for row in ws.iter_rows():\n"
                                 "    for c in row:\n"
                                 "        if c.value is not None: print(f'{c.coordinate}={c.value}')\n"),
                      soubor});
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << py.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// A table's bill has 1,5 h of cutting at 350,00 and 0,25 h of lacquering at 200,00: the order's
// lines (per table) show 525,00 + 50,00 = 575,00 under the set "Dílna" with both items' columns; the
// workbook holds the heading and the order from row 3; computation and workbook are recorded, a
// second workbook asks with the earlier output and No records nothing.
TEST(UzivatelPrehledMezd, TheOrdersWagesUnderASetAreShownPutIntoAWorkbookAndRecorded)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn14", {{"CISLO", "REZ"}, {"NAZEV", "Řezání"}, {"POPIS", "Řezání desek"},
                                                         {"MJ", "hod"}, {"CENA", "350"}}));
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn14", {{"CISLO", "LAK"}, {"NAZEV", "Lakování"}, {"POPIS", "Lakování"},
                                                         {"MJ", "hod"}, {"CENA", "200"}}));
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn19", {{"SESTAVA", "1"}, {"POPIS", "Dílna"}, {"SEZNAM", "REZ LAK"}}));
    polozkyK(p, {{"PRKNO", "50"}, {"STUL", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "STUL");
    f9K(kus);
    for (const auto& [typ, cislo, mnoz, skup] : {std::tuple{"1", "PRKNO", "3", "A"}, {"3", "REZ", "1,5", "9"}, {"3", "LAK", "0,25", "9"}}) {
        const int r = kus->GridRadky->rowCount() - 1;
        cesta::bunkaTabulky(kus->GridRadky, r, kTyp, u(typ));
        cesta::bunkaTabulky(kus->GridRadky, r, kCislo, u(cislo));
        cesta::bunkaTabulky(kus->GridRadky, r, kMnoz, u(mnoz));
        cesta::bunkaTabulky(kus->GridRadky, r, kSkup, u(skup));
    }
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("STUL"));
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "MNOZSTVI", u("2"));
    poleK(k, "CENA", u("3500"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();

    naPrikazK(k, "STUL");
    testsupport::zalozka(k->PageControl1, u("Přehled mezd"));
    ASSERT_EQ(k->ComboSestava->count(), 1);
    EXPECT_EQ(k->ComboSestava->currentText(), u("  1 Dílna"));
    EXPECT_EQ(k->EditSouborMezd->text(), u("Dílna"));
    EXPECT_FALSE(k->btnExcelMezd->isEnabled());
    klikni(k->btnVypocetMezd);
    ASSERT_EQ(k->GridMezdy->rowCount(), 1) << zpravy(p).toStdString();
    QStringList radek;
    for (int c = 0; c < k->GridMezdy->columnCount(); ++c) radek << k->GridMezdy->item(0, c)->text();
    EXPECT_EQ(radek, (QStringList{u("STUL"), zak, u("575,00"), u("1,50"), u("525,00"), u("0,25"), u("50,00")}));
    EXPECT_EQ(k->GridMezdy->horizontalHeaderItem(3)->text(), u("Řezání desek\nMnožství"));
    EXPECT_EQ(radky(u("select CISLOVP, SESTAVA, DRUH from V048")), QStringList{u("STUL|1|V")});

    QTemporaryDir slozka;
    k->CheckUlozitXls->setChecked(true);
    napis(k->EditSlozkaMezd, slozka.path() + u("/mzdy/"));
    klikni(k->btnExcelMezd);
    const QString sesit = slozka.filePath(u("mzdy/Dílna.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(sesit)) << zpravy(p).toStdString();
    const QStringList bunky = bunkySesitu(sesit);
    for (const QString& b : {u("A1=Výrobní"), u("A2=číslo"), u("B1=Zakázka"), u("C1=Celkem Kč"), u("D1=Řezání desek"),
                             u("D2=Množství"), u("E2=Kč"), u("F1=Lakování"), u("A3=STUL"), u("B3=") + zak, u("C3=575"),
                             u("D3=1.5"), u("E3=525"), u("F3=0.25"), u("G3=50")})
        EXPECT_TRUE(bunky.contains(b)) << b.toStdString() << " in " << bunky.join(u(" ")).toStdString();
    EXPECT_EQ(radky(u("select DRUH from V048 order by DRUH")), (QStringList{u("E"), u("V")}));

    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnExcelMezd);
    ASSERT_FALSE(p.odpovedi().texts().isEmpty());
    EXPECT_TRUE(p.odpovedi().texts().back().contains(u("a zadaný druh mezd již byl proveden !!!\rChcete pokračovat ve výpočtu ?")))
        << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().back().contains(u("STUL"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from V048 where DRUH = 'E'")), QStringList{u("1")});
}
