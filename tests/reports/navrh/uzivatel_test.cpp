// The template designer as the administrator reaches it on a fresh first
// start: a book's print list (F6), F9 on a report, an element dragged in the
// designer, "Uložit předlohu", "Konec oprav"; the catalogue row holds the
// change and the next print of the report shows it.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include "reports/navrh/tformseste.h"
#include "reports/tsireportelement.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formtd1.h"
#include "addresses/formh32.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace navrh_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TSesPrvek* prvekS(TFormSestE* o, const QString& ptsZacatek)
{
    for (int i = 0; i < o->Papir()->PocetPrvku(); ++i)
        if (o->Papir()->GetPrvek(i)->Ps()->GetPTS(QStringLiteral("X")).startsWith(ptsZacatek)) return o->Papir()->GetPrvek(i);
    return nullptr;
}

// The list of firms printed from the book's print list into a PDF: its text in the page's layout.
QString tiskSeznamu(UzivatelskyProgram& p, TFormH32* f)
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TADRSEZ")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("seznam")));
        klikni(f->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("seznam.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    return testsupport::textPdf(pdf, true);
}

// The column where the page's "Strana" begins on its line, -1 when it is not printed.
int sloupecStrany(const QString& text)
{
    for (const QString& radek : text.split(QLatin1Char('\n')))
        if (radek.contains(u("Strana"))) return int(radek.indexOf(u("Strana")));
    return -1;
}

TEST(NavrhUzivatel, F9InThePrintListOpensTheDesignerAndTheSavedChangeIsPrinted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    TFormH32* f = p.okno<TFormH32>();
    ASSERT_TRUE(f);
    const int predtim = sloupecStrany(tiskSeznamu(p, f));
    ASSERT_GT(predtim, 20) << "the page number stands in the middle of the page foot";

    bool navrhar = false;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const int i = testsupport::radekSestavy(d, u("TADRSEZ"));
            ASSERT_GE(i, 0);
            d->ListBox1->setCurrentRow(i);
            QTest::keyClick(d, Qt::Key_F9);
        });
        s.pak([&](QWidget* w) {
            auto* o = dynamic_cast<TFormSestE*>(w);
            ASSERT_TRUE(o) << w->metaObject()->className();
            navrhar = true;
            TSesPrvek* strana = prvekS(o, u("X,1,0,330,5,100,20"));
            ASSERT_TRUE(strana) << "the page foot's \"Strana\" is on the sheet";
            // dragged to the left edge of the page foot
            QTest::mousePress(strana, Qt::LeftButton, {}, {50, 8});
            QTest::mouseMove(strana, {-280, 8});
            QTest::mouseRelease(strana, Qt::LeftButton, {}, {-280, 8});
            EXPECT_TRUE(o->Zmena());
            o->AkceUlozit()->trigger();
            EXPECT_FALSE(o->Zmena()) << zpravy(p).toStdString();
            o->AkceKonec()->trigger();
        });
        klikni(f->btnF6);
        zpracuj();
    }
    ASSERT_TRUE(navrhar) << zpravy(p).toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select count(*) from HS07 where NAZEVSESTAVY = 'TADRSEZ'"
                                          " and position('P,1,0,0,5,100,20,Arial,9' in PREDLOHA) > 0")),
              QStringList{u("1")});

    const QString text = tiskSeznamu(p, f);
    for (const char* co : {"Seznam firem", "Odběratel s.r.o.", "27082440"})
        EXPECT_TRUE(text.contains(u(co))) << co << "\n" << text.toStdString();
    const int potom = sloupecStrany(text);
    EXPECT_GE(potom, 0) << text.toStdString();
    // moved by 3.3 of its 4.3 inches from the left margin
    EXPECT_LT(potom, predtim / 2) << "the page label moved to the left margin\n" << text.toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace navrh_uzivatel_test
