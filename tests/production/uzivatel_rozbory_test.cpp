// The analyses of "Výroba → Výrobní příkazy" as a user prints them on a fresh
// firm: a table's bill of boards, its order with the material issued, the
// table received and one sold; the warehouses of the analyses changed in
// "Výroba → Nastavení parametrů"; F6 "Stav výrobků na skladě", "Rozbor výdeje
// materiálu na výrobu" and "Vyhodnocení příjmu výrobků" read back from their PDFs.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QTemporaryDir>
#include "shared/dialogs/dialognastaveni.h"
#include "uzivatel/skladcesta.h"

using namespace skladcesta;
using testsupport::ModalniSkript;

namespace {

// F6 `sestava`, each of its dialogs answered by `kroky` in turn, the preview saved: the PDF's text (empty when none).
// Without `nahled` the print is expected to stop before its preview.
QString tiskRozboru(TFormV13* k, const char* sestava, std::vector<ModalniSkript::Krok> kroky, bool nahled = true)
{
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u(sestava)));
        for (auto& krok : kroky) s.pak(std::move(krok));
        if (nahled) s.pak(cesta::ulozNahled(vystup.path(), u("rozbor")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("rozbor.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified() : QString();
}

// A text dialog: its title and label checked, its preset told, `text` typed (empty: the preset kept).
ModalniSkript::Krok vstup(const char* titulek, const char* popisek, const char* text, QString* predvolba = nullptr)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u(titulek));
        EXPECT_EQ(d->labelText(), u(popisek));
        if (predvolba) *predvolba = d->textValue();
        if (*text) d->setTextValue(u(text));
        d->accept();
    };
}

// "Výroba → Nastavení parametrů": the settings of `sloupce` typed, "Uložit změny", "Zavřít".
void nastaveni(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> sloupce)
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TDialogNastaveni*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        for (const auto& [sloupec, text] : sloupce) {
            QLineEdit* e = nullptr;
            for (QLineEdit* x : d->findChildren<QLineEdit*>())
                if (x->property("sloupec").toString() == QLatin1String(sloupec)) e = x;
            ASSERT_TRUE(e) << sloupec;
            napis(e, u(text), Qt::Key_Tab);
        }
        klikni(d->btnUlozit);
        klikni(d->btnZavrit);
    });
    ASSERT_TRUE(p.menu({u("Výroba"), u("Nastavení parametrů")}));
    zpracuj();
}

} // namespace

TEST(UzivatelRozboryVyroby, TheProductsTheIssueAndTheSalesOfTheOrders)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "STUL", "Stůl");
    ASSERT_GT(novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}, {"stul", "3", "1000"}}), 0) << zpravy(p).toStdString();
    klikni(o->btnZavrit);
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "STUL", {{"PRKNO", "3", "A"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    TFormV13* k = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")}, {"MENA", u("CZK")},
                                    {"KURZ", u("1")}, {"CENA", u("3500")}, {"DATZARDOV", dnes()},
                                    {"TERMIN", programtime::today().addDays(10).toString(u("dd.MM.yyyy"))}});
    ASSERT_TRUE(k);
    ASSERT_GT(vydejMaterialu(p, k), 0) << zpravy(p).toStdString();   // 6 boards at 312,50

    // the products on stock of the finished-products warehouse offered: the table with its order's job
    QString sklad;
    const QString stav = tiskRozboru(k, "TVPRIK41", {vstup("Stav výrobků na skladě", "Sklad: ", "", &sklad)});
    EXPECT_EQ(sklad, u("1"));
    for (const QString& t : {u("Stav výrobků na skladě"), u("STUL"), zak, u("3,000")})
        EXPECT_TRUE(stav.contains(t)) << t.toStdString() << " in " << stav.toStdString();
    // the firm keeps its material in the same warehouse: the boards are listed too, with no order
    EXPECT_TRUE(stav.contains(u("PRKNO"))) << stav.toStdString();
    // a warehouse without products prints nothing
    p.odpovedi().clear();
    EXPECT_TRUE(tiskRozboru(k, "TVPRIK41", {vstup("Stav výrobků na skladě", "Sklad: ", "7")}, false).isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Tabulka pro tisk je prázdná !"))) << zpravy(p).toStdString();

    // the material issue analysis reads warehouse 4 until the settings name the firm's own
    p.odpovedi().clear();
    EXPECT_TRUE(tiskRozboru(k, "TVPRIK33", {vstup("Rozbor výdeje materiál na výrobu", "Zadejte datum od: ", ""),
                                            vstup("Rozbor výdeje materiál na výrobu", "Zadejte datum do: ", "")},
                            false)
                    .isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Tabulka pro tisk je prázdná !"))) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(nastaveni(p, {{"VP_SKLROZB", "1"}, {"VP_SKLPRIJ", "1"}}));
    EXPECT_EQ(radky(u("select VP_SKLROZB, VP_SKLPRIJ from V001")), QStringList{u("1|1")}) << zpravy(p).toStdString();
    QString od, po;
    const QDate dnesD = programtime::today();
    const QString rozbor = tiskRozboru(k, "TVPRIK33", {vstup("Rozbor výdeje materiál na výrobu", "Zadejte datum od: ", "", &od),
                                                       vstup("Rozbor výdeje materiál na výrobu", "Zadejte datum do: ", "", &po)});
    EXPECT_EQ(od, QDate(dnesD.year(), dnesD.month(), 1).toString(u("dd.MM.yyyy")));
    EXPECT_EQ(po, QDate(dnesD.year(), dnesD.month(), dnesD.daysInMonth()).toString(u("dd.MM.yyyy")));
    for (const QString& t : {u("Rozbor výdeje materiálu na výrobu"), u("PRKNO"), u("6,000"), u("34,000"), od, po})
        EXPECT_TRUE(rozbor.contains(t)) << t.toStdString() << " in " << rozbor.toStdString();

    // a table sold: its sale valued against the order's material
    o = pohybZasob(p);
    ASSERT_TRUE(o);
    ASSERT_GT(novyDoklad(p, o, "52", {{"stul", "1", "5000"}}), 0) << zpravy(p).toStdString();
    klikni(o->btnZavrit);
    const QString vyhodnoceni = tiskRozboru(k, "TVPRIK34", {[](QWidget* w) {
        auto* d = qobject_cast<TFormVD6*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->RadioGroup1->items(), (QStringList{u("Podrobný přehled"), u("Souhrn po měsících")}));
        auto* c1 = d->findChild<QLineEdit*>(u("EditCislo1"));
        ASSERT_TRUE(c1);
        napis(c1, u("ST"), Qt::Key_Tab);
        klikni(d->btnTisk);
    }});
    for (const QString& t : {u("Vyhodnocení příjmu výrobků"), u("STUL"), u("1 875,00")})
        EXPECT_TRUE(vyhodnoceni.contains(t)) << t.toStdString() << " in " << vyhodnoceni.toStdString();
}
