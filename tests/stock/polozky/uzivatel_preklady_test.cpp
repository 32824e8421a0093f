// "Překlady údajů do cizích jazyků" of "Sklady → Položky" as a user works it:
// the two marked items loaded in the languages "cz, de,en" with a long
// column, translations typed (F4 takes the Czech text), a text of 150
// characters kept whole; written to the translations, saved to a workbook
// and read back equal; a file of another layout, an unknown extension and a
// column the items lack are refused; a cleared translation is deleted.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/formsep.h"
#include "support/modalni.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace polozky_preklady_test {

using pdt::u;

QStringList mrizkaSEP(TFormSEP* d)
{
    QStringList v;
    auto* m = d->DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList b;
        for (int c = 0; c < m->columnCount(); ++c) b << m->index(r, c).data().toString();
        v << b.join(u("|"));
    }
    return v;
}

TEST(UzivatelPrekladyPolozek, TranslationsTypedWrittenSavedAndReadBack)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    pdt::uloz({pdt::polozka(u("A")), pdt::polozka(u("B")), u("update S010 set NAZEV = 'Kolo', POPIS = 'přední', POZNAMKA2 = 'Dlouhé' where CISLO = 'A'"),
               u("update S010 set NAZEV = 'Ráfek', POPIS = 'zadní' where CISLO = 'B'")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::oznac(k, {u("B"), u("A")});
    auto* akce = k->findChild<QAction*>(u("mnuF8A22"));
    ASSERT_TRUE(akce && k->MenuS11->actions().contains(akce));
    QTemporaryDir dir;
    const QString sesit = dir.filePath(u("preklady.xlsx"));
    const QString cizi = dir.filePath(u("cizi.csv"));
    {
        QFile f(cizi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"KOD\";\"TEXT\"\r\n\"A\";\"B\"\r\n");
    }
    const QString dlouhy = QString(u("Dlouhý text ")).repeated(13).left(150);
    QStringList nacteno, zpravyOkna;
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEP*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            EXPECT_EQ(d->EditJazyky->text(), u("DE"));
            // a column the items lack
            testsupport::prepis(d->EditUdaje, u("Neexistuje"));
            p.odpovedi().clear();
            cesta::klikni(d->btnNactiPol);
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položky nemají údaj NEEXISTUJE !")});
            testsupport::prepis(d->EditJazyky, u("cz, de,en"));
            testsupport::prepis(d->EditUdaje, u("Poznamka2"));
            cesta::klikni(d->btnNactiPol);
            nacteno = mrizkaSEP(d);
            cesta::bunka(d->DBGrid1, 1, "NAZEV", u("Rad"));
            // F4 on the German description takes the Czech one
            auto* m = qobject_cast<MemTableModel*>(d->DBGrid1->model());
            d->DBGrid1->setFocus();
            d->DBGrid1->setCurrentIndex(m->index(1, m->columnOf(u("POPIS"))));
            UzivatelskyProgram::klavesa(Qt::Key_F4);
            cesta::bunka(d->DBGrid1, 2, "POZNAMKA2", dlouhy);
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::No);
            cesta::klikni(d->btnZapsat);
            zpravyOkna = p.odpovedi().texts();
            // the workbook saved and read back over a change
            const QStringList ulozeno = mrizkaSEP(d);
            p.odpovedi().answerFile(sesit);
            cesta::klikni(d->btnUlozit);
            cesta::bunka(d->DBGrid1, 1, "NAZEV", u("Jiné"));
            p.odpovedi().answerFile(sesit);
            cesta::klikni(d->btnNacist);
            EXPECT_EQ(mrizkaSEP(d), ulozeno);
            // another layout and an unknown extension: refused, the grid stays
            p.odpovedi().clear();
            p.odpovedi().answerFile(cizi);
            cesta::klikni(d->btnNacist);
            p.odpovedi().answerFile(dir.filePath(u("preklady.dat")));
            cesta::klikni(d->btnUlozit);
            EXPECT_EQ(p.odpovedi().texts(),
                      (QStringList{u("Načíst překlady textů údajů položek"),
                                   u("Soubor nemá rozvržení překladů položek (sloupce JAZYK, CISLO, NAZEV, POPIS) !"),
                                   u("Uložit překlady textů údajů položek"),
                                   u("Soubor ") + dir.filePath(u("preklady.dat")) + u(" není sešitem ani souborem CSV !")}));
            EXPECT_EQ(mrizkaSEP(d), ulozeno);
            EXPECT_FALSE(QFile::exists(dir.filePath(u("preklady.dat"))));
            // the German description cleared and written: its row goes
            d->DBGrid1->setFocus();
            d->DBGrid1->setCurrentIndex(m->index(1, m->columnOf(u("POPIS"))));
            UzivatelskyProgram::klavesa(Qt::Key_F2);
            UzivatelskyProgram::klavesa(Qt::Key_A, Qt::ControlModifier);
            UzivatelskyProgram::klavesa(Qt::Key_Backspace);
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            UzivatelskyProgram::zpracujUdalosti();
            EXPECT_EQ(cesta::textBunky(d->DBGrid1, 1, "POPIS"), QString());
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::Yes);
            cesta::klikni(d->btnZapsat);
            EXPECT_FALSE(d->isVisible());
        });
        akce->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(videno);
    EXPECT_EQ(nacteno, (QStringList{u("CZ|A|Kolo|přední|Dlouhé"), u("DE|A|||"), u("EN|A|||"), u("CZ|B|Ráfek|zadní|"),
                                    u("DE|B|||"), u("EN|B|||")}));
    EXPECT_EQ(zpravyOkna, (QStringList{u("Opravdu zapsat změny ?"), u("Změny byly zapsány !\rUkončit editaci ?")}));
    EXPECT_EQ(pdt::radky(u("select CISLO, JAZYK, NAZEV, char_length(TEXT1), coalesce(char_length(TEXT2), -1), CU from S037"
                           " order by CISLO, JAZYK, NAZEV")),
              (QStringList{u("A|DE|NAZEV|3|-1|") + QString::number(TH002.CU), u("A|EN|POZNAMKA2|100|150|") + QString::number(TH002.CU)}));
    EXPECT_EQ(pdt::hodnota(u("select TEXT2 from S037 where JAZYK = 'EN'")), dlouhy);
    EXPECT_EQ(pdt::hodnota(u("select TEXT1 from S037 where JAZYK = 'DE'")), u("Rad"));
}

} // namespace polozky_preklady_test
