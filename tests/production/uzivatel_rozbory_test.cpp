// The analyses of "Výroba → Výrobní příkazy" as a user prints them on a fresh
// firm: a table's bill of boards, its order with the material issued, the
// table received and one sold; the warehouses of the analyses changed in
// "Výroba → Nastavení parametrů"; F6 "Stav výrobků na skladě", "Rozbor výdeje
// materiálu na výrobu" and "Vyhodnocení příjmu výrobků" read back from their PDFs.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QTemporaryDir>
#include "production/formvc1.h"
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

namespace {

// "Číselníky → Výroba", the list of button `tlacitko`: one row typed by its columns, "Uložit".
void radekCiselniku(UzivatelskyProgram& p, const char* tlacitko, std::initializer_list<std::pair<const char*, const char*>> pole)
{
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Výroba")}));
    auto* okno = p.okno<TFormVC1>();
    ASSERT_TRUE(okno);
    auto* b = okno->findChild<QPushButton*>(QLatin1String(tlacitko));
    ASSERT_TRUE(b);
    klikni(b);
    QTest::keyClick(okno->CRDBGrid1, Qt::Key_F9);
    ASSERT_TRUE(okno->RezimOprav());
    QTest::keyClick(okno->CRDBGrid1, Qt::Key_Insert);
    for (const auto& [sloupec, text] : pole) {
        const int col = okno->model->columnOf(QLatin1String(sloupec));
        ASSERT_GE(col, 0) << sloupec;
        const QModelIndex i = okno->model->index(okno->CRDBGrid1->currentIndex().row(), col);
        okno->CRDBGrid1->setCurrentIndex(i);
        ASSERT_TRUE(okno->model->setData(i, u(text))) << sloupec;
    }
    klikni(okno->btnUloz);
    EXPECT_FALSE(okno->RezimOprav()) << zpravy(p).toStdString();
    klikni(okno->btnZavrit);
}

// "Výroba → Kusovník": the bill of `vyrobek` typed with each line's type (1 item, 3 wage item), "Zapsat".
void kusovnikSPraci(UzivatelskyProgram& p, const char* vyrobek,
                    std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> radkyKusovniku)
{
    enum { kTyp = 0, kCislo = 1, kMnoz = 5, kSkup = 9 };
    ASSERT_TRUE(p.menu({u("Výroba"), u("Kusovník")}));
    auto* k = p.okno<TFormV12>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    bool nalezen = false;
    for (int r = 0; r < m->rowCount() && !nalezen; ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        nalezen = k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed() == QLatin1String(vyrobek);
    }
    ASSERT_TRUE(nalezen) << vyrobek;
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9);
    for (const auto& [typ, cislo, mnoz, skup] : radkyKusovniku) {
        const int r = k->GridRadky->rowCount() - 1;
        bunkaTabulky(k->GridRadky, r, kTyp, u(typ));
        bunkaTabulky(k->GridRadky, r, kCislo, u(cislo));
        bunkaTabulky(k->GridRadky, r, kMnoz, u(mnoz));
        bunkaTabulky(k->GridRadky, r, kSkup, u(skup));
    }
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << zpravy(p).toStdString();
    klikni(k->btnZavrit);
}

} // namespace

// The wage items and a set of them entered in the production code lists, a bill with the work; F6 "Mzdové
// položky podle sestav" of the current order lists its work under the set.
TEST(UzivatelRozboryVyroby, TheOrdersWorkIsListedUnderItsSet)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(radekCiselniku(p, "btn14", {{"CISLO", "REZ"}, {"NAZEV", "Řezání"}, {"MJ", "hod"}, {"CENA", "350"}}));
    ASSERT_NO_FATAL_FAILURE(radekCiselniku(p, "btn19", {{"SESTAVA", "1"}, {"POPIS", "Dílna"}, {"SEZNAM", "REZ"}}));
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "STUL", "Stůl");
    klikni(o->btnZavrit);
    ASSERT_NO_FATAL_FAILURE(kusovnikSPraci(p, "STUL", {{"1", "PRKNO", "3", "A"}, {"3", "REZ", "1,5", "9"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    TFormV13* k = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")}, {"MENA", u("CZK")},
                                    {"KURZ", u("1")}, {"CENA", u("3500")}});
    ASSERT_TRUE(k);
    EXPECT_EQ(radky(u("select CISLO, MNOZ from V047 where CISLOVP = 'STUL' and SKUP = '9'")), QStringList{u("REZ|1.5")});
    const QString text = tiskRozboru(k, "TVPRIK53", {[](QWidget* w) {
        auto* d = qobject_cast<TFormVD6*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->CheckBoxMail->text(), u("Jen označené"));
        EXPECT_FALSE(d->CheckBoxMail->isEnabled());   // nothing marked
        EXPECT_EQ(d->RadioGroup1->items().size(), 3);
        klikni(d->btnTisk);
    }});
    // 1,5 hours at 350
    for (const char* t : {"Mzdové položky podle sestav", "STUL", "Dílna", "REZ", "525,00"})
        EXPECT_TRUE(text.contains(u(t))) << t << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u("PRKNO"))) << text.toStdString();
}
