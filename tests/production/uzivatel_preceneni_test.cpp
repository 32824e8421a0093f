// "Výroba → Výrobní příkazy", F8 "Načíst přecenění" as a user runs it on a
// fresh installation: the products of a price sheet repriced, the protocol
// previewed and read back.
#include <xlsxwriter.h>
#include "production/uzivatel_kusovnik.h"

using namespace kusovnikyprikazy;

// Orders P (at 90,00), Q and R; the sheet's rows 2 to 6 hold P at 100, an order that is not
// there, Q at 20 and two more unknown ones, row 7 has no order and row 8 names R: P is sold at
// 100,00 and 121,00 with 21 % and logs "Aktualizace ceny 90 -> 100", Q follows, R keeps its price;
// the protocol lists every row read with its outcome. A negative price refuses the sheet.
TEST(UzivatelPreceneni, ThePriceSheetsRowsUpToTheFirstEmptyOneAreRepriced)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "10"}, {"P", "0"}, {"Q", "0"}, {"R", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    for (const char* v : {"P", "Q", "R"}) {
        naPolozkuK(kus, v);
        f9K(kus);
        napisRadkyK(kus, {{"M", "1", "A"}});
        zapsatK(p, kus);
    }
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    for (const char* v : {"P", "Q", "R"}) {
        novyPrikazK(k);
        poleK(k, "CISLOVP", u(v));
        poleK(k, "ZAKAZKA", zak);
        poleK(k, "CENA", u("90"));
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u("ceny.xlsx"));
    {
        lxw_workbook* wb = workbook_new(soubor.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "Výrobek", nullptr);
        int r = 1;
        for (const auto& [vp, stara, nova] : {std::tuple{"P", 90.0, 100.0}, {"NENI1", 1.0, 2.0}, {"Q", 90.0, 20.0},
                                              {"NENI2", 1.0, 2.0}, {"NENI3", 1.0, 2.0}}) {
            worksheet_write_string(ws, lxw_row_t(r), 0, vp, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 1, stara, nullptr);
            worksheet_write_number(ws, lxw_row_t(r++), 2, nova, nullptr);
        }
        worksheet_write_string(ws, 7, 0, "R", nullptr);
        worksheet_write_number(ws, 7, 2, 500, nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        p.odpovedi().answerFile(soubor);
        k->mnuPreceneni->trigger();
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno přecenění výrobků (2) !\rNásleduje tisk protokolu."))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLOVP, CENA from V046 order by CISLOVP")), (QStringList{u("P|100"), u("Q|20"), u("R|90")}));
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'P'")), QStringList{u("100|121")});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT starting 'Aktualizace'")),
              QStringList{u("Aktualizace ceny 90 -> 100")});
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = testsupport::textPdf(pdf).simplified();
    for (const char* t : {"Protokol přecenění výrobků", "NENI1", "NENI3", "Výrobek nebyl nalezen v knize VP", "OK", "100,00"})
        EXPECT_TRUE(text.contains(u(t))) << t << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u("500"))) << text.toStdString();

    // a negative price: said, nothing changed
    {
        lxw_workbook* wb = workbook_new(soubor.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 1, 0, "Q", nullptr);
        worksheet_write_number(ws, 1, 2, -5, nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuPreceneni->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Řádek 2 listu: záporná cena u výrobku Q !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CENA from V046 where CISLOVP = 'Q'")), QStringList{u("20")});
}
