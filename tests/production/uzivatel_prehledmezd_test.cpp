// "Výroba → Výrobní příkazy", the page "Přehled mezd" as a user works it on a
// fresh installation: the wage items and their set typed in the production
// code lists, an order whose bill has the work, the overview computed under
// the set, put into its workbook (read back with openpyxl) and recorded; a
// second workbook of the same order asks first; the sums per wage item, their
// workbook and the printed overviews of a set.
#include "production/uzivatel_kusovnik.h"
#include "production/sesitpython.h"
#include "books/provadecukonu.h"
#include "production/prehledmezd.h"
#include "shared/context/th002.h"

using namespace kusovnikyprikazy;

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

namespace {

QStringList radkyMrizky(const QTableWidget* g)
{
    QStringList s;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList t;
        for (int c = 0; c < g->columnCount(); ++c) t << g->item(r, c)->text();
        s << t.join(u("|"));
    }
    return s;
}

// F6, `sestava`, the set picked, the preview saved unprinted; the PDF's text (empty when it stopped before).
QString tiskMezd(UzivatelskyProgram& p, TFormV13* k, const char* sestava, bool nahled = true)
{
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u(sestava)));
        s.pak(vyberK("SESTAVA", u("1")));
        if (nahled) s.pak(cesta::ulozNahled(vystup.path(), u("mzdy")));
        k->PageControl1->setCurrentIndex(0);
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("mzdy.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified() : QString();
}

} // namespace

// A table has 1,5 h of cutting (REZ, 350,00), 0,25 h of lacquering (LAK, 200,00) and 0,005 of a trifle (DROB, 1,00);
// a bench 1 h of cutting and 0,005 of the trifle; both of one job, both marked. Summed per wage item by order, by
// job and in total, whatever the set names: each trifle line is 0,01 Kč, so the job's trifle is 0,02 (not 0,01 of
// the summed quantity). The total's workbook holds the grid's titles and the sums from row 2. The set's print
// heads its item and prints only the set's items; a preview left unprinted records nothing, a printed one warns.
TEST(UzivatelPrehledMezd, TheWagesAreSummedPerWageItemAndPrintedUnderASet)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const auto& [c, n, d, cena] : {std::tuple{"REZ", "Řezání", "Řezání desek", "350"}, {"LAK", "Lakování", "Lakování", "200"},
                                        {"DROB", "Drobnost", "Drobná práce", "1"}})
        ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn14", {{"CISLO", c}, {"NAZEV", n}, {"POPIS", d}, {"MJ", "hod"}, {"CENA", cena}}));
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn19", {{"SESTAVA", "1"}, {"POPIS", "Dílna"}, {"SEZNAM", "REZ"}}));
    polozkyK(p, {{"PRKNO", "50"}, {"STUL", "0"}, {"LAVICE", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    using Radek = std::tuple<const char*, const char*, const char*, const char*>;
    for (const auto& [vyrobek, bom] : std::vector<std::pair<const char*, std::vector<Radek>>>{
             {"STUL", {{"1", "PRKNO", "3", "A"}, {"3", "REZ", "1,5", "9"}, {"3", "LAK", "0,25", "9"}, {"3", "DROB", "0,005", "9"}}},
             {"LAVICE", {{"3", "REZ", "1", "9"}, {"3", "DROB", "0,005", "9"}}}}) {
        naPolozkuK(kus, vyrobek);
        f9K(kus);
        for (const auto& [typ, cislo, mnoz, skup] : bom) {
            const int r = kus->GridRadky->rowCount() - 1;
            cesta::bunkaTabulky(kus->GridRadky, r, kTyp, u(typ));
            cesta::bunkaTabulky(kus->GridRadky, r, kCislo, u(cislo));
            cesta::bunkaTabulky(kus->GridRadky, r, kMnoz, u(mnoz));
            cesta::bunkaTabulky(kus->GridRadky, r, kSkup, u(skup));
        }
        zapsatK(p, kus);
    }
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    for (const char* vp : {"STUL", "LAVICE"}) {
        novyPrikazK(k);
        poleK(k, "CISLOVP", u(vp));
        poleK(k, "ZAKAZKA", zak);
        poleK(k, "MNOZSTVI", u("1"));
        poleK(k, "CENA", u("3500"));
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    for (const char* vp : {"STUL", "LAVICE"}) {
        naPrikazK(k, vp);
        k->DBGrid1->setFocus();
        QTest::keyClick(k->DBGrid1, Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2);

    testsupport::zalozka(k->PageControl1, u("Přehled mezd"));
    klikni(k->btnMzdyVyrobky);
    EXPECT_EQ(k->GridMezdy->horizontalHeaderItem(0)->text(), u("Výr.číslo"));
    EXPECT_EQ(radkyMrizky(k->GridMezdy),
              (QStringList{u("LAVICE|DROB|Drobnost|Drobná práce|0,01|0,01"), u("LAVICE|REZ|Řezání|Řezání desek|1,00|350,00"),
                           u("STUL|DROB|Drobnost|Drobná práce|0,01|0,01"), u("STUL|LAK|Lakování|Lakování|0,25|50,00"),
                           u("STUL|REZ|Řezání|Řezání desek|1,50|525,00")}))
        << zpravy(p).toStdString();
    klikni(k->btnMzdyZakazky);
    EXPECT_EQ(k->GridMezdy->horizontalHeaderItem(0)->text(), u("Zakázka"));
    EXPECT_EQ(radkyMrizky(k->GridMezdy), (QStringList{zak + u("|DROB|Drobnost|Drobná práce|0,01|0,02"),
                                                      zak + u("|LAK|Lakování|Lakování|0,25|50,00"),
                                                      zak + u("|REZ|Řezání|Řezání desek|2,50|875,00")}));
    klikni(k->btnMzdyCelkem);
    EXPECT_EQ(k->GridMezdy->horizontalHeaderItem(0)->text(), u("Celkem"));
    EXPECT_EQ(radkyMrizky(k->GridMezdy).value(2), u("*|REZ|Řezání|Řezání desek|2,50|875,00"));
    EXPECT_EQ(radky(u("select DRUH, count(*) from V048 group by DRUH")), QStringList{u("V|6")});

    QTemporaryDir slozka;
    k->CheckUlozitXls->setChecked(true);
    napis(k->EditSlozkaMezd, slozka.path());
    ASSERT_TRUE(k->btnExcelMezd->isEnabled());
    klikni(k->btnExcelMezd);
    const QString sesit = slozka.filePath(u("Dílna.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(sesit)) << zpravy(p).toStdString();
    const QStringList bunky = bunkySesitu(sesit);
    for (const QString& b : {u("A1=Celkem"), u("B1=Položka"), u("D1=Popis položky"), u("E1=Množství celkem"), u("F1=Celkem Kč"),
                             u("A2=*"), u("B2=DROB"), u("F2=0.02"), u("B4=REZ"), u("E4=2.5"), u("F4=875")})
        EXPECT_TRUE(bunky.contains(b)) << b.toStdString() << " in " << bunky.join(u(" ")).toStdString();
    EXPECT_FALSE(bunky.contains(u("A5=*"))) << bunky.join(u(" ")).toStdString();
    EXPECT_EQ(radky(u("select count(*) from V048 where DRUH = 'E' and SESTAVA = 1")), QStringList{u("2")});

    // the set's print: only the cutting, per order
    const QString tisk = tiskMezd(p, k, "TVPRIK51");
    for (const char* t : {"Přehled mezd podle sestavy", "Dílna", "Řezání desek", "STUL", "LAVICE", "525,00", "350,00"})
        EXPECT_TRUE(tisk.contains(u(t))) << t << " in " << tisk.toStdString();
    EXPECT_FALSE(tisk.contains(u("Lakování"))) << tisk.toStdString();
    const QString mnozstvi = tiskMezd(p, k, "TVPRIK52");
    EXPECT_TRUE(mnozstvi.contains(u("1,50"))) << mnozstvi.toStdString();
    EXPECT_EQ(radky(u("select count(*) from V048 where DRUH = 'T'")), QStringList{u("0")});
    // once printed, a next print asks; No prints nothing
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu pr(rok);
        ASSERT_TRUE(prehledmezd::ZapisV048(pr, {u("STUL")}, 1, u("T"), TH002.CU).hotovo());
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    EXPECT_TRUE(tiskMezd(p, k, "TVPRIK51", false).isEmpty());
    EXPECT_FALSE(p.odpovedi().texts().filter(u("a zadaný druh mezd již byl proveden !!!")).isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from V048 where DRUH = 'T'")), QStringList{u("1")});
}
