// The issue list "Výdejní list materiálu" and the material summary of
// "Výroba → Výrobní příkazy" as a user prints them on a fresh firm: a
// table's bill of two groups, an order; F6, the group and the worker chosen
// in "Zadání pro tisk", the preview saved and closed unprinted (no record);
// a recorded print warns with its user and time before the next one.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "production/vydejnilisty.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/startup/formh02.h"
#include "uzivatel/skladcesta.h"

using namespace skladcesta;
using testsupport::ModalniSkript;

namespace {

// F6, `sestava`, for the issue list the group `skupina` (its place in the choice) and the worker; the PDF's text.
// Without `nahled` the print is expected to stop before its preview.
QString tiskListu(UzivatelskyProgram& p, TFormV13* k, const char* sestava, int skupina = -1, const char* pracovnik = "",
                  bool nahled = true)
{
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u(sestava)));
        if (skupina >= 0)
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormHD0*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->windowTitle(), u("Příkaz číslo STUL"));
                EXPECT_EQ(d->RadioGroup1->items().size(), 10);
                EXPECT_EQ(d->RadioGroup1->items().value(9).left(1), u("K"));
                d->RadioGroup1->setItemIndex(skupina);
                auto* e = d->findChild<QLineEdit*>(u("EditPracovnik"));
                ASSERT_TRUE(e);
                napis(e, u(pracovnik), Qt::Key_Tab);
                klikni(d->btnTisk);
            });
        if (nahled) s.pak(cesta::ulozNahled(vystup.path(), u("list")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("list.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
}

} // namespace

TEST(UzivatelVydejniList, TheListOfAGroupIsPrintedAndASecondPrintWarns)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "LAK", "Lak");
    novaPolozka(p, o, "STUL", "Stůl");
    klikni(o->btnZavrit);
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "STUL", {{"PRKNO", "3", "A"}, {"LAK", "0,5", "B"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    TFormV13* k = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")}, {"MENA", u("CZK")},
                                    {"KURZ", u("1")}, {"CENA", u("3500")}});
    ASSERT_TRUE(k);

    // group B: the lacquer only, the worker on the list
    const QString text = tiskListu(p, k, "TVPRIK11", 1, "Karel Dvořák");
    EXPECT_TRUE(text.contains(u("Výdejní list materiálu"))) << text.toStdString();
    for (const char* t : {"B - materiál skupiny B", "STUL", "LAK", "Karel Dvořák", "0,500"})
        EXPECT_TRUE(text.contains(u(t))) << t << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u("PRKNO"))) << text.toStdString();
    // the preview closed unprinted records nothing: a next print does not warn
    EXPECT_EQ(radky(u("select count(*) from V049 where TEXT starting 'Tisk rozpisu'")), QStringList{u("0")});
    p.odpovedi().clear();
    EXPECT_FALSE(tiskListu(p, k, "TVPRIK11", 1).isEmpty());
    EXPECT_FALSE(p.odpovedi().saw(u("Pokračovat v tisku ?"))) << zpravy(p).toStdString();

    // the list went to paper once (its record, as the print writes it): the next print warns, No prints nothing
    const QDateTime pred = programtime::now().addMSecs(-programtime::now().time().msec());
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu pr(rok);
        ASSERT_TRUE(pr.Proved(vydejnilisty::UkonZaznamuTisku({u("STUL")}, 'B', TH002.CU), u("V046"), u("STUL")).hotovo());
    }
    const QString kdo = FormH02->VratUdajUzivatele(TH002.CU, 1).trimmed();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    EXPECT_TRUE(tiskListu(p, k, "TVPRIK11", 1, "", false).isEmpty());
    // the time the record was written, which a loaded machine may put a second or two before the question
    const QDateTime po = programtime::now();
    const QString zacatek = u("Výdejní list B pro výrobek STUL už byl vytištěn !\rVytiskl ") + kdo + u(" dne ");
    QString otazka;
    for (const QString& t : p.odpovedi().texts())
        if (t.startsWith(zacatek)) otazka = t;
    ASSERT_FALSE(otazka.isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(otazka.endsWith(u("\rPokračovat v tisku ?"))) << otazka.toStdString();
    const QDateTime kdy = QDateTime::fromString(otazka.mid(zacatek.size(), 19), u("dd.MM.yyyy hh:mm:ss"));
    EXPECT_TRUE(kdy.isValid() && kdy >= pred && kdy <= po) << otazka.toStdString();
    // group A was never printed: no warning
    p.odpovedi().clear();
    const QString a = tiskListu(p, k, "TVPRIK11", 0);
    EXPECT_TRUE(a.contains(u("PRKNO"))) << a.toStdString();
    EXPECT_FALSE(p.odpovedi().saw(u("Pokračovat v tisku ?"))) << zpravy(p).toStdString();

    // the material summary of the order: both groups
    const QString souhrn = tiskListu(p, k, "TVPRIK22");
    for (const char* t : {"Souhrn materiálu k výdeji", "PRKNO", "LAK", "'STUL'"})
        EXPECT_TRUE(souhrn.contains(u(t))) << t << " in " << souhrn.toStdString();
}
