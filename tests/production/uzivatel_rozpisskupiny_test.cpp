// "Výroba → Výrobní příkazy", the group buttons: a material group's list read
// from its workbook into the clipboard ("Zásobník") of an order as a user
// reads it on a fresh installation, put in with "Vložit" and written.
#include <xlsxwriter.h>
#include "production/uzivatel_kusovnik.h"

using namespace kusovnikyprikazy;

namespace {

// A workbook whose first sheet holds the cells given (address, text or number).
struct Bunka {
    int radek, sloupec;
    const char* text;
    double cislo = 0;
};
void sesitRozpisu(const QString& soubor, std::initializer_list<Bunka> bunky)
{
    lxw_workbook* wb = workbook_new(soubor.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (const Bunka& b : bunky) {
        if (b.text) worksheet_write_string(ws, lxw_row_t(b.radek - 1), lxw_col_t(b.sloupec - 1), b.text, nullptr);
        else worksheet_write_number(ws, lxw_row_t(b.radek - 1), lxw_col_t(b.sloupec - 1), b.cislo, nullptr);
    }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

QStringList zasobnik(const TFormV13* k)
{
    QStringList s;
    for (const RadekPrikazu& r : k->Zasobnik())
        if (!r.cislo.isEmpty()) s << r.skup + u("|") + r.cislo + u("|") + r.nazev + u("|") + r.mnoz.toString(2, QLatin1Char(','));
    return s;
}

} // namespace

// Group A's sheet of order P: "ABC-123" is the item ABC0000123, "XYZ-45" falls back to XYZ00045,
// the four-character "1234" is a wage item of group 9 although the sheet is group A's; a code
// found nowhere is named, a quantity that is no number skipped. "Vložit" replaces the order's
// group-A lines only. Read again, the question names the day of the first reading; group B's
// sheet keeps the order's earlier B lines. A damaged file and a missing one change nothing.
TEST(UzivatelRozpisSkupiny, AGroupsSheetFillsTheClipboardAndTheOrdersLines)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn14", {{"CISLO", "1234"}, {"NAZEV", "Svařování"}, {"MJ", "hod"}, {"CENA", "300"}}));
    polozkyK(p, {{"ABC0000123", "10"}, {"XYZ00045", "5"}, {"OLDB", "1"}, {"P", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"ABC0000123", "5", "A"}, {"OLDB", "1", "B"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("P"));
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "CENA", u("100"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    ASSERT_EQ(radkyVP("P"), u("1|A|ABC0000123|5/2|B|OLDB|1"));
    EXPECT_TRUE(k->btnSkupA->text().contains(u("Materiál A"))) << k->btnSkupA->text().toStdString();

    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u("P.xlsx"));
    ASSERT_NO_FATAL_FAILURE(sesitRozpisu(soubor, {{1, 2, "ABC-123"}, {1, 3, nullptr, 2}, {2, 2, "XYZ-45"}, {2, 3, "1,5"},
                                                  {3, 2, "NIC-1"}, {3, 3, nullptr, 1}, {4, 2, "ABC-123"}, {4, 3, "abc"},
                                                  {1, 5, "12 34"}, {1, 6, nullptr, 3}}));
    naPrikazK(k, "P");
    k->DBGrid1->setFocus();
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    p.odpovedi().answer(ui::Yes);   // group A already entered: go on
    UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Výrobek již má zadán rozpis skupiny A !\rPokračovat zápisem rozpisu položek ?")))
        << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Položka NIC0001 1 nenalezena !"))) << zpravy(p).toStdString();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(zasobnik(k), (QStringList{u("A|ABC0000123|ABC0000123|2,00"), u("A|XYZ00045|XYZ00045|1,50"),
                                        u("9|1234|Svařování|3,00")}));
    EXPECT_EQ(k->ZpusobVlozeni(), u("A"));
    EXPECT_EQ(k->Zalozky->currentIndex(), 1);
    EXPECT_FALSE(k->btnSkupA->isEnabled());
    EXPECT_FALSE(k->btnSkupB->isEnabled());
    klikni(k->btnVlozit);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select SKUP, CISLO, MNOZ from V047 where CISLOVP = 'P' order by SKUP, CISLO")),
              (QStringList{u("9|1234|3"), u("A|ABC0000123|2"), u("A|XYZ00045|1.5"), u("B|OLDB|1")}));
    const QString log = (soubor.toUpper() + u(" - načtení rozpisu položek ze souboru - A")).left(100);
    EXPECT_EQ(radky(u("select count(*) from V049 where CISLOVP = 'P' and TEXT = '%1'").arg(log)), QStringList{u("1")});

    // the same file again: the question names the first reading, No leaves the order as it is
    const QString kdy = radky(u("select extract(day from D) || '.' || extract(month from D) || '.' || extract(year from D)"
                                " || ' ' || extract(hour from D) || ':' || lpad(extract(minute from D), 2, '0')"
                                " from (select max(DATUM) as D from V049 where CISLOVP = 'P' and TEXT = '%1')").arg(log)).value(0);
    ASSERT_FALSE(kdy.isEmpty());
    naPrikazK(k, "P");
    k->DBGrid1->setFocus();
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    p.odpovedi().answer(ui::No);
    klikni(k->btnSkupA);
    EXPECT_TRUE(p.odpovedi().saw(u("Rozpis materiálu skupiny A ze souboru %1\rbyl již načten dne %2\rPokračovat ve zpracování ?")
                                     .arg(soubor, kdy)))
        << zpravy(p).toStdString();
    EXPECT_FALSE(k->bF9);

    // group B's sheet adds to the B lines the order has
    const QString souborB = slozka.filePath(u("B.xlsx"));
    ASSERT_NO_FATAL_FAILURE(sesitRozpisu(souborB, {{1, 2, "XYZ-45"}, {1, 3, nullptr, 2}}));
    p.odpovedi().clear();
    p.odpovedi().answerFile(souborB);
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnSkupB);
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(zasobnik(k), (QStringList{u("B|OLDB|OLDB|1,00"), u("B|XYZ00045|XYZ00045|2,00")}));
    klikni(k->btnVlozit);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select SKUP, CISLO, MNOZ from V047 where CISLOVP = 'P' order by SKUP, CISLO")),
              (QStringList{u("9|1234|3"), u("A|ABC0000123|2"), u("A|XYZ00045|1.5"), u("B|OLDB|1"), u("B|XYZ00045|2")}));

    // a file that is no workbook and a file that is not there: said, the order not opened
    const QString vadny = slozka.filePath(u("vadny.xlsx"));
    {
        QFile f(vadny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04 useknuty");
    }
    for (const QString& f : {vadny, slozka.filePath(u("neni.xlsx"))}) {
        p.odpovedi().clear();
        p.odpovedi().answerFile(f);
        p.odpovedi().fallback = ui::Yes;
        klikni(k->btnSkupB);
        p.odpovedi().fallback = ui::No;
        EXPECT_FALSE(k->bF9) << f.toStdString();
        EXPECT_FALSE(p.odpovedi().texts().isEmpty()) << f.toStdString();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Rozpis k položce P nebyl nalezen !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from V047 where CISLOVP = 'P'")), QStringList{u("5")});
}
