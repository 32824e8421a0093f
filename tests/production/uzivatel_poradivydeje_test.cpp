// "Výroba → Výrobní příkazy", the print "Pořadí výdeje materiálu" as a user
// prints it on a fresh installation: the issue order typed into the items
// (InfoA; their Stat2 left empty), the wage items in the production code
// lists, two orders; F6 on one order and on both marked.
#include "production/uzivatel_kusovnik.h"

using namespace kusovnikyprikazy;

namespace {

// An item typed into the item dialog with its InfoA.
void polozkaPoradi(UzivatelskyProgram& p, const char* cislo, const char* cena, const char* infoA)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* s11 = p.okno<TFormS11>();
    ASSERT_TRUE(s11);
    s11->DBGrid1->setFocus();
    {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", cislo}, {"NAZEV", cislo}, {"MJ", "ks"}, {"TYPD", "2"},
                                             {"TYPDPH", "210"}, {"CENA", cena}, {"INFOA", infoA}}) {
                if (!*text) continue;
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                if (!e) e = d->FrameSF1->poleCen(QLatin1String(pole));
                ASSERT_TRUE(e) << pole;
                napis(e, u(text), Qt::Key_Tab);
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    klikni(s11->btnZavrit);
}

// F6, "TVPRIK24", the question answered; the PDF's text.
QString tiskPoradi(UzivatelskyProgram& p, TFormV13* k, bool upraveny)
{
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TVPRIK24")));
        s.pak(cesta::ulozNahled(vystup.path(), u("poradi")));
        p.odpovedi().clear();
        p.odpovedi().answer(upraveny ? ui::Yes : ui::No);
        k->PageControl1->setCurrentIndex(0);
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Provést upravený výpočet pořadí výdeje ?"))) << zpravy(p).toStdString();
    const QString pdf = vystup.filePath(u("poradi.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified() : QString();
}

// The texts in the order the page shows them; each found after the one before.
bool poSobe(const QString& text, std::initializer_list<const char*> casti)
{
    qsizetype od = 0;
    for (const char* c : casti) {
        od = text.indexOf(u(c), od);
        if (od < 0) return false;
        od += qsizetype(qstrlen(c));
    }
    return true;
}

} // namespace

// A table takes 3 boards (InfoA "3") at 50,00, 8 screws (InfoA "1") at 2,00, 1,5 h of cutting (wage item 123) at
// 350,00 and 0,25 h of grinding (1234) at 200,00, both on day 5; a bench 2 boards and 1 h of cutting. The table's
// list by the empty Stat2 issues by item, the boards first, by InfoA the screws first; the wages after them, 123
// before 1234. Both orders marked: the boards 5 × 50,00 = 250,00, the cutting 2,5 × 350,00 = 875,00.
TEST(UzivatelPoradiVydeje, TheIssueOrderListOfAnOrderAndOfMarkedOrders)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn14", {{"CISLO", "123"}, {"NAZEV", "Řezání"}, {"POPIS", "Řezání desek"},
                                                         {"MJ", "hod"}, {"CENA", "350"}, {"PORADI", "5"}}));
    ASSERT_NO_FATAL_FAILURE(radekCiselnikuK(p, "btn14", {{"CISLO", "1234"}, {"NAZEV", "Broušení"}, {"POPIS", "Broušení hran"},
                                                         {"MJ", "hod"}, {"CENA", "200"}, {"PORADI", "5"}}));
    ASSERT_NO_FATAL_FAILURE(polozkaPoradi(p, "PRKNO", "50", "3"));
    ASSERT_NO_FATAL_FAILURE(polozkaPoradi(p, "SROUB", "2", "1"));
    ASSERT_NO_FATAL_FAILURE(polozkaPoradi(p, "STUL", "0", ""));
    ASSERT_NO_FATAL_FAILURE(polozkaPoradi(p, "LAVICE", "0", ""));
    EXPECT_EQ(radky(u("select CISLO, INFOA from S010 where CISLO in ('PRKNO', 'SROUB') order by CISLO")),
              (QStringList{u("PRKNO|3"), u("SROUB|1")}))
        << zpravy(p).toStdString();
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    using Radek = std::tuple<const char*, const char*, const char*, const char*>;
    for (const auto& [vyrobek, bom] : std::vector<std::pair<const char*, std::vector<Radek>>>{
             {"STUL", {{"1", "PRKNO", "3", "1"}, {"1", "SROUB", "8", "1"}, {"3", "1234", "0,25", "9"}, {"3", "123", "1,5", "9"}}},
             {"LAVICE", {{"1", "PRKNO", "2", "1"}, {"3", "123", "1", "9"}}}}) {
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

    naPrikazK(k, "STUL");
    const QString stat2 = tiskPoradi(p, k, false);
    for (const char* t : {"Pořadí výdeje materiálu", "pořadí výdeje podle Stat2", "16,00", "150,00", "525,00", "50,00"})
        EXPECT_TRUE(stat2.contains(u(t))) << t << " in " << stat2.toStdString();
    EXPECT_TRUE(poSobe(stat2, {"PRKNO", "SROUB", "123", "1234"})) << stat2.toStdString();
    EXPECT_FALSE(stat2.contains(u("LAVICE"))) << stat2.toStdString();
    const QString infoA = tiskPoradi(p, k, true);
    EXPECT_TRUE(infoA.contains(u("pořadí výdeje podle InfoA"))) << infoA.toStdString();
    EXPECT_TRUE(poSobe(infoA, {"SROUB", "PRKNO", "123", "1234"})) << infoA.toStdString();

    for (const char* vp : {"STUL", "LAVICE"}) {
        naPrikazK(k, vp);
        k->DBGrid1->setFocus();
        QTest::keyClick(k->DBGrid1, Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2);
    const QString souhrn = tiskPoradi(p, k, true);
    for (const char* t : {"LAVICE, STUL", "250,00", "875,00", "16,00", "50,00"})
        EXPECT_TRUE(souhrn.contains(u(t))) << t << " in " << souhrn.toStdString();
    EXPECT_FALSE(souhrn.contains(u("150,00"))) << souhrn.toStdString();
}
