// "Správce → Katalog sestav" as the administrator works it from a fresh first
// start: the reports printed so far (their templates stored as printing
// stores them) listed; this workstation's printer of a report set and taken
// back, another workstation keeping the default; attachments added to a
// variant and to a report without one, numbered from 1, deleted only after
// Yes; a template loaded from a file and saved to one, a file that is no
// template refused; bad input refused with its message and nothing written.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "admin/formhs7.h"
#include "admin/sluzbahs7.h"
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/predlohy.h"
#include "support/cupsserver.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

namespace uzivatel_hs7_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

QStringList sys(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBSys, sql); }

// The reports printed so far: their templates come into the catalogue as printing loads them.
void vytiskni(const QString& id)
{
    PredlohaSestavy p(id);
    NactiPredlohu(p);
    ASSERT_FALSE(p.radky.isEmpty()) << id.toStdString();
}

TFormHS7* katalog(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Správce"), u("Katalog sestav")}));
    return p.okno<TFormHS7>();
}

testsupport::ModalniSkript::Krok napis(const QString& text)
{
    return [text](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        d->setTextValue(text);
        d->accept();
    };
}


TEST(UzivatelKatalogSestav, APrinterOfThisWorkstationIsSetAndTakenBack)
{
    testsupport::CupsServer cups;
    if (const QString proc = cups.spust(); !proc.isEmpty()) GTEST_SKIP() << proc.toStdString();
    ASSERT_TRUE(cups.pridejFrontu(QStringLiteral("Ucetni_laser")).isEmpty());
    UzivatelskyProgram p;
    vytiskni(QStringLiteral("TUCDEN01"));
    p.odpovedi().clear();
    TFormHS7* k = katalog(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->NajdiSestavu(QStringLiteral("TUCDEN01")));
    EXPECT_EQ(k->Edit1->text(), u("Výchozí tiskárna"));
    const int i = k->ComboBoxPrinter1->findText(QStringLiteral("Ucetni_laser"));
    ASSERT_GE(i, 0) << k->ComboBoxPrinter1->count();
    k->ComboBoxPrinter1->setCurrentIndex(i);
    p.klikni(k->btnNastavVybranou);
    const QString pc = QString::number(TH002.LanCisloPC);
    EXPECT_EQ(sys(u("select CISLOPC, NAZEVSESTAVY, NAZEVTISKARNY from HS12")), QStringList{pc + u("|TUCDEN01|Ucetni_laser")});
    EXPECT_EQ(k->Edit1->text(), u("Ucetni_laser"));
    // Another workstation still prints on its default printer.
    EXPECT_TRUE(TSluzbaKataloguSestav(DataModule1->pFIBDBSys, TH002.LanCisloPC + 1, true).Tiskarna(u("TUCDEN01")).isEmpty());
    // "Nastav výchozí" takes the row back whatever the case it was stored in.
    testsupport::proved(DataModule1->pFIBDBSys, u("update HS12 set NAZEVSESTAVY = 'tucden01'"));
    p.klikni(k->btnNastavVychozi);
    EXPECT_TRUE(sys(u("select * from HS12")).isEmpty());
    EXPECT_EQ(k->Edit1->text(), u("Výchozí tiskárna"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
}

// Two attachments to variant B and two to the report without a variant: each
// numbered 1, 2; "Smazat" asks, No keeps the attachment, Yes deletes it; the
// template of variant B is proposed as TKNPOH01_B.
TEST(UzivatelKatalogSestav, AttachmentsAreNumberedPerVariantAndDeletedAfterAsking)
{
    UzivatelskyProgram p;
    vytiskni(QStringLiteral("TKNPOH01"));
    vytiskni(QStringLiteral("TKNPOH01#B"));
    const QString soubor = p.instalace().programDir() + u("podminky.pdf");
    testsupport::zapisSoubor(soubor, QByteArray("%PDF-1.4\n%%EOF\n"));
    p.odpovedi().clear();
    TFormHS7* k = katalog(p);
    ASSERT_TRUE(k);
    for (const char* varianta : {"B", ""}) {
        SCOPED_TRACE(varianta);
        ASSERT_TRUE(k->NajdiSestavu(QStringLiteral("TKNPOH01"), QLatin1String(varianta)));
        testsupport::zalozka(k->PageControl1, u("Detail"));
        for (const char* nazev : {"Obchodní podmínky", "Reklamační řád"}) {
            testsupport::ModalniSkript s;
            s.pak(napis(u(nazev)));
            p.odpovedi().answerFile(soubor);
            p.klikni(k->btnNovaPriloha);
        }
        ASSERT_EQ(k->DBGrid3->rowCount(), 2) << p.odpovedi().texts().join(u'|').toStdString();
        EXPECT_EQ(k->DBGrid3->item(0, 0)->text(), u("1"));
        EXPECT_EQ(k->DBGrid3->item(1, 0)->text(), u("2"));
        EXPECT_EQ(k->DBGrid3->item(1, 1)->text(), u("Reklamační řád"));
    }
    EXPECT_EQ(sys(u("select coalesce(VARIANTA,'-'), POR, NAZEV from HS17 order by VARIANTA nulls first, POR")),
              (QStringList{u("-|1|Obchodní podmínky"), u("-|2|Reklamační řád"), u("B|1|Obchodní podmínky"),
                           u("B|2|Reklamační řád")}));

    // No keeps it, Yes deletes it.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    p.klikni(k->btnVymazPrilohu);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vymazat přílohu Obchodní podmínky")});
    EXPECT_EQ(sys(u("select count(*) from HS17")), QStringList{u("4")});
    p.odpovedi().answer(ui::Yes);
    p.klikni(k->btnVymazPrilohu);
    EXPECT_EQ(sys(u("select count(*) from HS17 where coalesce(VARIANTA,'') = ''")), QStringList{u("1")});
    EXPECT_EQ(k->DBGrid3->rowCount(), 1);

    ASSERT_TRUE(k->NajdiSestavu(QStringLiteral("TKNPOH01"), QStringLiteral("B")));
    EXPECT_TRUE(k->NavrhUlozeni().endsWith(u("/TKNPOH01_B.pts"))) << k->NavrhUlozeni().toStdString();
    ASSERT_TRUE(k->NajdiSestavu(QStringLiteral("TKNPOH01")));
    EXPECT_TRUE(k->NavrhUlozeni().endsWith(u("/TKNPOH01.pts"))) << k->NavrhUlozeni().toStdString();
}

// A template saved to a file and loaded from it comes back the same; a file
// that is no template, or not there, is refused and the report keeps its template.
TEST(UzivatelKatalogSestav, ATemplateGoesToAFileAndBackAndAFileThatIsNoneIsRefused)
{
    UzivatelskyProgram p;
    vytiskni(QStringLiteral("TUCDEN01"));
    const QString pred = sys(u("select PREDLOHA from HS07 where NAZEVSESTAVY = 'TUCDEN01'")).value(0);
    ASSERT_FALSE(pred.isEmpty());
    p.odpovedi().clear();
    TFormHS7* k = katalog(p);
    ASSERT_TRUE(k && k->NajdiSestavu(QStringLiteral("TUCDEN01")));
    const QString cil = p.instalace().programDir() + u("kopie.pts");
    p.odpovedi().answerFile(cil);
    p.klikni(k->btnSave);
    ASSERT_TRUE(QFile::exists(cil));

    const QString zadna = p.instalace().programDir() + u("obrazek.pts");
    testsupport::zapisSoubor(zadna, QByteArray("GIF89a\0\1\2", 9));
    for (const QString& soubor : {zadna, p.instalace().programDir() + u("chybi.pts")}) {
        p.odpovedi().clear();
        p.odpovedi().answerFile(soubor);
        p.klikni(k->btnLoad);
        ASSERT_EQ(p.odpovedi().messages().size(), 2u) << p.odpovedi().texts().join('|').toStdString();
        EXPECT_TRUE(p.odpovedi().texts().last().startsWith(u("Soubor ") + soubor)) << p.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(sys(u("select PREDLOHA from HS07 where NAZEVSESTAVY = 'TUCDEN01'")).value(0), pred);
    }
    // The file saved is loaded back: the same template.
    testsupport::proved(DataModule1->pFIBDBSys, u("update HS07 set PREDLOHA = null where NAZEVSESTAVY = 'TUCDEN01'"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(cil);
    p.klikni(k->btnLoad);
    EXPECT_EQ(sys(u("select PREDLOHA from HS07 where NAZEVSESTAVY = 'TUCDEN01'")).value(0), pred);
    EXPECT_EQ(k->MemoPredloha->toPlainText().left(20), QString(pred).replace(u("\r\n"), u("\n")).left(20));
}

// What the service refuses, nothing written: a caption of 300 characters, a
// missing file, no administrator, a name and variant another report has.
TEST(SluzbaKataloguSestav, BadInputIsRefusedAndNothingIsWritten)
{
    UzivatelskyProgram p;
    vytiskni(QStringLiteral("TKNPOH01"));
    vytiskni(QStringLiteral("TKNPOH01#B"));
    const QString soubor = p.instalace().programDir() + u("podminky.pdf");
    testsupport::zapisSoubor(soubor, QByteArray("%PDF-1.4\n"));
    const TSluzbaKataloguSestav spravce(DataModule1->pFIBDBSys, TH002.LanCisloPC, true);
    const TSluzbaKataloguSestav uzivatel(DataModule1->pFIBDBSys, TH002.LanCisloPC, false);
    struct Pripad {
        const TSluzbaKataloguSestav* s;
        QString nazev, soubor;
        QString zprava;
    };
    const Pripad pripady[] = {
        {&spravce, QString(300, u'x'), soubor, u("Název přílohy může mít nejvýše 100 znaků !")},
        {&spravce, u("Podmínky"), soubor + u(".chybi"), u("Soubor přílohy ") + soubor + u(".chybi nelze číst !")},
        {&spravce, u("Podmínky"), p.instalace().programDir(), u("Soubor přílohy ") + p.instalace().programDir() + u(" nelze číst !")},
        {&uzivatel, u("Podmínky"), soubor, u("Předlohy a přílohy sestav mění jen správce !")},
    };
    for (const Pripad& c : pripady) {
        const TVysledekUkonu v = c.s->PridejPrilohu(u("TKNPOH01"), u("B"), c.nazev, c.soubor);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, c.zprava);
    }
    EXPECT_EQ(sys(u("select count(*) from HS17")), QStringList{u("0")});

    QList<TRadekKatalogu> k = spravce.Seznam();
    ASSERT_EQ(k.size(), 2);
    TRadekKatalogu b = k[0].varianta == u("B") ? k[0] : k[1];
    b.varianta.clear();
    const TVysledekUkonu v = spravce.UlozRadek(b);
    EXPECT_EQ(v.zprava, u("Sestava TKNPOH01 už v katalogu je !"));
    EXPECT_EQ(uzivatel.NactiPredlohu(b.id, SouborPredlohy(u("TKNPOH01"))).zprava, u("Předlohy a přílohy sestav mění jen správce !"));
    EXPECT_EQ(sys(u("select count(*) from HS07 where VARIANTA = 'B'")), QStringList{u("1")});
    EXPECT_EQ(TSluzbaKataloguSestav::NavrhSouboru(u(" TKNPOH01 "), u("B ")), u("TKNPOH01_B"));
}

// F3 with the beginning of a name in lower case finds the first report so
// named; "Doplň sestavy" fills a report whose template is empty from its file.
TEST(UzivatelKatalogSestav, F3FindsAReportAndFillingBringsBackAnEmptyTemplate)
{
    UzivatelskyProgram p;
    vytiskni(QStringLiteral("TKNPOH01"));
    vytiskni(QStringLiteral("TUCDEN01"));
    testsupport::proved(DataModule1->pFIBDBSys, u("update HS07 set PREDLOHA = null where NAZEVSESTAVY = 'TUCDEN01'"));
    p.odpovedi().clear();
    TFormHS7* k = katalog(p);
    ASSERT_TRUE(k && k->NajdiSestavu(QStringLiteral("TKNPOH01")));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Hledání"));
            d->setTextValue(u("tucd"));
            d->accept();
        });
        k->CRDBGrid1->setFocus();
        QTest::keyClick(k->CRDBGrid1, Qt::Key_F3);
    }
    ASSERT_TRUE(k->aktualni());
    EXPECT_EQ(k->aktualni()->nazev, u("TUCDEN01"));
    EXPECT_TRUE(k->MemoPredloha->toPlainText().isEmpty());
    p.klikni(k->btnDopln);
    EXPECT_FALSE(sys(u("select PREDLOHA from HS07 where NAZEVSESTAVY = 'TUCDEN01'")).value(0).isEmpty());
    EXPECT_FALSE(k->MemoPredloha->toPlainText().isEmpty());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(u'|').toStdString();
}

} // namespace uzivatel_hs7_test
