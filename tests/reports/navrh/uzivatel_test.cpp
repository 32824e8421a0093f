// The template designer as the administrator reaches it on a fresh first
// start: a book's print list (F6), F9 on a report, an element dragged in the
// designer, "Uložit předlohu", "Konec oprav"; the catalogue row holds the
// change and the next print of the report shows it.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include "admin/formhc1.h"
#include "reports/navrh/tdlgnovasestava.h"
#include "reports/navrh/tformseste.h"
#include "shared/dialogs/tprintbutton.h"
#include <QToolButton>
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
            // by whole grid steps of 8, past the edge, which holds it
            QTest::mouseMove(strana, {-286, 8});
            QTest::mouseRelease(strana, Qt::LeftButton, {}, {-286, 8});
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

namespace navrh_uzivatel_test {

// A code list's print button turned to "&Editace", the new template designed
// in the wizard from two items, a text placed from the palette and typed,
// stored; the preview of the list then prints it, and editing again shows it.
TEST(NavrhUzivatel, ACodeListsPrintButtonEditsANewTemplateThatThenPrints)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Společné číselníky")}));
    auto* o = p.okno<TFormHC1>();
    ASSERT_TRUE(o);
    tPrintButton* b = o->btnTisk;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text(), u("&Předtisk (F6)"));
    QTest::mouseClick(b, Qt::RightButton);
    ASSERT_EQ(b->text(), u("&Editace (F6)")) << "the administrator may edit";

    bool navrh = false;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgNovaSestava*>(w);
            ASSERT_TRUE(d) << "a list without a template starts in the wizard: " << w->metaObject()->className();
            for (const char* nazev : {"MJ", "NAZEVMJ"}) {
                const QList<QListWidgetItem*> i = d->SrcList->findItems(u(nazev), Qt::MatchExactly);
                ASSERT_EQ(i.size(), 1) << nazev;
                i.first()->setSelected(true);
            }
            QTest::mouseClick(d->IncludeBtn, Qt::LeftButton);
            ASSERT_EQ(d->Volby().polozky, (QStringList{u("MJ"), u("NAZEVMJ")}));
            EXPECT_TRUE(d->SBSloupec->isChecked());
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* n = dynamic_cast<TFormSestE*>(w);
            ASSERT_TRUE(n) << w->metaObject()->className();
            navrh = true;
            // the sheet shows the list's rows: the first, then the next by the data buttons
            TOddil* telo = n->Papir()->GetOddil(2);
            ASSERT_EQ(telo->PocetPrvku(), 2);
            TSiReportElement* nazev = telo->GetPrvek(1)->Ps();
            const QString prvni = nazev->Text();
            EXPECT_FALSE(prvni.isEmpty());
            auto* dalsi = n->findChild<QToolButton*>(u("BtnN1"));
            auto* prvniTl = n->findChild<QToolButton*>(u("BtnF1"));
            ASSERT_TRUE(dalsi && prvniTl);
            EXPECT_FALSE(prvniTl->isEnabled());
            QTest::mouseClick(dalsi, Qt::LeftButton);
            EXPECT_NE(nazev->Text(), prvni) << prvni.toStdString();
            EXPECT_TRUE(prvniTl->isEnabled());
            QTest::mouseClick(prvniTl, Qt::LeftButton);
            EXPECT_EQ(nazev->Text(), prvni);
            n->Akce(u("ActionGrText"))->trigger();
            QTest::mouseClick(n->Papir()->GetOddil(0), Qt::LeftButton, {}, {16, 8});
            TSesPrvek* text = n->AktivniPrvek();
            ASSERT_TRUE(text);
            EXPECT_EQ(text->Typ(), 1);
            auto* pole = n->findChild<QLineEdit*>(u("EditText"));
            ASSERT_TRUE(pole && pole->isEnabled());
            pole->setFocus();
            testsupport::pis(pole, u("Kontrolní opis"));
            QTest::keyClick(pole, Qt::Key_Return);
            EXPECT_EQ(text->Ps()->Format(), u("Kontrolní opis"));
            // the preview of the design before it is stored
            QTemporaryDir nahled;
            {
                testsupport::ModalniSkript nah;
                nah.pak(ulozNahled(nahled.path(), QStringLiteral("navrh")));
                n->Akce(u("ActionPreview"))->trigger();
            }
            const QString pdf = testsupport::textPdf(nahled.filePath(QStringLiteral("navrh.pdf")));
            for (const char* co : {"Kontrolní opis", "kilogram"}) EXPECT_TRUE(pdf.contains(u(co))) << co << "\n" << pdf.toStdString();
            EXPECT_TRUE(n->isVisible()) << "leaving the preview keeps the designer";
            EXPECT_TRUE(n->Zmena());
            n->AkceUlozit()->trigger();
            EXPECT_FALSE(n->Zmena());
            n->AkceKonec()->trigger();
        });
        p.klikni(b);
        zpracuj();
    }
    ASSERT_TRUE(navrh) << zpravy(p).toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, u("select count(*) from HS07 where NAZEVSESTAVY = 'TCISHC05'"
                                                                  " and position('\"Kontrolní opis\"' in PREDLOHA) > 0")),
              QStringList{u("1")});

    // back to the preview: the list's rows under the two labels, and the text
    QTest::mouseClick(b, Qt::RightButton);
    QTest::mouseClick(b, Qt::RightButton);
    ASSERT_EQ(b->text(), u("&Předtisk (F6)"));
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("jednotky")));
        p.klikni(b);
        zpracuj();
    }
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("jednotky.pdf")));
    for (const char* co : {"Kontrolní opis", "MJ", "NAZEVMJ", "ks", "kus", "kilogram"})
        EXPECT_TRUE(text.contains(u(co))) << co << "\n" << text.toStdString();

    // editing again shows what was stored
    QTest::mouseClick(b, Qt::RightButton);
    ASSERT_EQ(b->text(), u("&Editace (F6)"));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* n = dynamic_cast<TFormSestE*>(w);
            ASSERT_TRUE(n) << w->metaObject()->className();
            int texty = 0;
            for (int i = 0; i < n->Papir()->PocetPrvku(); ++i)
                if (n->Papir()->GetPrvek(i)->Ps()->Format() == u("Kontrolní opis")) ++texty;
            EXPECT_EQ(texty, 1);
            EXPECT_EQ(n->Papir()->GetOddil(2)->PocetPrvku(), 2) << "the two values in the body";
            EXPECT_FALSE(n->Zmena());
            n->AkceKonec()->trigger();
        });
        p.klikni(b);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace navrh_uzivatel_test
