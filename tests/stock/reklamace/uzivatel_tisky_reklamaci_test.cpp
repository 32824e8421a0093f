// The complaints book's prints and tools as a user meets them: the overview
// asked in its dialog (the unsettled complaints, the unsettled warranties of
// the days asked, all chosen by the hand-over), F8 into the fault, a
// document attached from the action menu, the notes of a complaint that has
// none yet.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/ts001.h"
#include "stock/reklamace/forms42.h"
#include "stock/reklamace/formsdh.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_tisky_reklamaci_test {

using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using namespace cesta;

// Clicking first gives the field the focus as a user would. Ctrl+A and Backspace then remove
// whatever the dialog filled in, so the typed text replaces a default instead of joining it. An
// empty text leaves the field empty.
void napis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    if (!text.isEmpty()) testsupport::pis(w, text);
    zpracuj();
}

// Four complaints: received 10 days ago and 30 days ago, both unsettled; one
// handed over on 10.12.; one of another customer handed over in November.
void reklamace()
{
    // The last value is DATPRED: NULL for the two complaints still waiting, a date with a time for
    // the two handed over.
    const char* hlavy[] = {
        "(1, '2026-12-05', 'Z', 'NOVÁK', 'SERVIS PLUS', NULL)", "(2, '2026-11-15', 'Z', 'DVOŘÁK', NULL, NULL)",
        "(3, '2026-12-01', 'S', 'NOVÁK', 'SERVIS PLUS', '2026-12-10 14:30')",
        "(4, '2026-10-20', 'Z', 'SVOBODA', NULL, '2026-11-05 09:00')"};
    // The node is added by swapping the closing bracket: "(1, …, NULL)" becomes "(1, …, NULL,
    // <Uzel>)", which fills the seventh column. Every bracket is replaced, so a row may hold only
    // this one ")".
    for (const char* h : hlavy)
        proved(u("insert into S025 (DOKLAD, DATUM, TYP, NAZEV, NAZEVSERV, DATPRED, UZEL) values %1")
                   .arg(u(h).replace(u(")"), u(", %1)").arg(TH002.Uzel))));
    // One line for each complaint, with a goods name of its own, because the tests recognise a
    // complaint in the printed text by that name.
    const char* radky[] = {"(1, 1, 'Rádio Tesla', 'SN-1')", "(2, 1, 'Vrtačka Narex', 'SN-2')", "(3, 1, 'Pračka Zanussi', 'SN-3')",
                           "(4, 1, 'Sekačka Riwall', 'SN-4')"};
    for (const char* r : radky) proved(u("insert into S026 (DOKLAD, RADEK, POPIS, EVCISLO) values %1").arg(u(r)));
}

// Gives null when the menu path cannot be followed, so a caller has to check the result before
// using the form.
TFormS42* kniha(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Kniha reklamací")})) return nullptr;
    return p.okno<TFormS42>();
}

// F6, "TSKREKL2", the dialog answered by `zadej`; the preview's text.
QString prehled(UzivatelskyProgram& p, TFormS42* f, const std::function<void(TFormSDH*)>& zadej)
{
    QTemporaryDir slozka;
    {
        // The steps are queued before F6 is clicked and stand in the order the windows come up:
        // the choice of the print, its dialog, the preview.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TSKREKL2")));
        // ASSERT_TRUE returns from this lambda only, not from the test, so after a wrong window
        // the run goes on to the check of the PDF below.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDH*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Tisk přehledu reklamací"));
            zadej(d);
            klikni(d->btnTisk);
        });
        s.pak(ulozNahled(slozka.path(), QStringLiteral("prehled")));
        klikni(f->btnF6);
        zpracuj();
    }
    const QString pdf = slozka.filePath(QStringLiteral("prehled.pdf"));
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A missing PDF
    // yields an empty string, which would satisfy the callers' "does not contain" checks, so this
    // failure is the one that tells.
    EXPECT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
}

TEST(UzivatelTiskyReklamaci, TheOverviewPrintsTheComplaintsAsked)
{
    UzivatelskyProgram p;
    reklamace();
    TFormS42* f = kniha(p);
    ASSERT_TRUE(f);
    const auto druh = [](TFormSDH* d, int i) { d->RadioGroup1->setItemIndex(i); };
    // unsettled: both waiting, the settled not; "Datum přijetí" runs to today
    const QString nevyrizene = prehled(p, f, [&](TFormSDH* d) {
        // Today is 15.12.2026 for the program, and the days reckoned in this test count from it.
        EXPECT_EQ(d->DBEdit2->text(), u("15.12.2026"));
        EXPECT_EQ(d->EditZakazka1->text(), u("7"));
        EXPECT_EQ(d->RadioGroup1->items(), (QStringList{u("Nevyřízené reklamace"), u("Nevyřízené záruky"), u("Všechny vybrané")}));
        // The range starts before the oldest complaint, that of 20.10., so the two settled ones
        // are missing for being settled and not for their date.
        napis(d->DBEdit1, u("1.10.2026"));
        druh(d, 0);
    });
    EXPECT_TRUE(nevyrizene.contains(u("Přehled nevyřízených reklamací"))) << nevyrizene.toStdString();
    for (const char* t : {"Rádio Tesla", "Vrtačka Narex"}) EXPECT_TRUE(nevyrizene.contains(u(t))) << t;
    for (const char* t : {"Pračka Zanussi", "Sekačka Riwall"}) EXPECT_FALSE(nevyrizene.contains(u(t))) << t;

    // unsettled warranties of 7 days: received 23 days before today or later
    const QString zaruky = prehled(p, f, [&](TFormSDH* d) {
        // EditZakazka1 keeps its 7. Today less 23 days is 22.11.: the complaint of 5.12. is
        // inside, the one of 15.11. is too old.
        napis(d->DBEdit1, u("1.10.2026"));
        druh(d, 1);
    });
    EXPECT_TRUE(zaruky.contains(u("Přehled nevyřízených záruk (do 7 dnů)"))) << zaruky.toStdString();
    EXPECT_TRUE(zaruky.contains(u("Rádio Tesla")));
    EXPECT_FALSE(zaruky.contains(u("Vrtačka Narex")));

    // all handed over in December, the customer and the service containing the texts typed;
    // the hand-over at 14:30 of the last day counts
    const QString vybrane = prehled(p, f, [&](TFormSDH* d) {
        napis(d->DBEdit1, u("1.10.2026"));
        napis(d->EditDatDPH1, u("1.12.2026"));
        napis(d->EditDatDPH2, u("10.12.2026"));
        // Lower case has to find "NOVÁK", and "plus" the end of "SERVIS PLUS". The first complaint
        // has the same customer and service, so only its empty hand-over date keeps it out.
        napis(d->EditNazevDO, u("novák"));
        napis(d->EditPopis, u("plus"));
        druh(d, 2);
    });
    EXPECT_TRUE(vybrane.contains(u("Přehled reklamací"))) << vybrane.toStdString();
    EXPECT_TRUE(vybrane.contains(u("Pračka Zanussi"))) << vybrane.toStdString();
    for (const char* t : {"Rádio Tesla", "Vrtačka Narex", "Sekačka Riwall"}) EXPECT_FALSE(vybrane.contains(u(t))) << t;

    // a number of letters or an impossible date: said, the dialog stays; Cancel prints nothing
    for (const auto& [edit, text, zprava] : {std::tuple{1, "abc", "Chybně zadané číslo reklamace !"},
                                            std::tuple{2, "32.13.2026", "Chybně zadané datum !"}}) {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TSKREKL2")));
        // The bindings are captured as named copies, since C++17 lets no lambda capture a
        // structured binding itself.
        s.pak([&, edit = edit, text = text](QWidget* w) {
            auto* d = qobject_cast<TFormSDH*>(w);
            ASSERT_TRUE(d);
            napis(edit == 1 ? d->EditDoklad1 : d->EditDatDPH1, u(text));
            // Cleared just before the print is asked, so the list compared at the end holds what
            // was said from this click on.
            p.odpovedi().clear();
            klikni(d->btnTisk);
            // A refused print must leave the dialog open for a correction; the test then has to
            // close it itself with btnKonec.
            EXPECT_TRUE(d->isVisible()) << text;
            klikni(d->btnKonec);
        });
        klikni(f->btnF6);
        zpracuj();
        // The whole list is compared, so a second message, or one from the closing, fails as well.
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(zprava)}) << text;
    }
}

TEST(UzivatelTiskyReklamaci, F8GoesToTheFaultAndADocumentIsAttachedToTheComplaint)
{
    UzivatelskyProgram p;
    reklamace();
    TFormS42* f = kniha(p);
    ASSERT_TRUE(f);
    // The attaching further down works on this row: the file dialog's title and the stored link
    // both have to carry number 2.
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {u("2")}));
    zalozka(f->PageControl1, u("Detail"));
    // The focus is put on another field first, so finding it in MemoText afterwards is the work of
    // F8.
    f->EditNazev->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_EQ(QApplication::focusWidget(), f->MemoText);

    // the notes of a complaint that moved no goods are not there yet
    zalozka(f->PageControl1, u("Seznam"));
    for (const auto& [sestava, zprava] : {std::pair{"TSKREK21", "Převodka k reklamaci ještě nebyla vytvořena !"},
                                         std::pair{"TSKREK22", "Návratka k reklamaci ještě nebyla vytvořena !"}}) {
        // Only the choice of the print is queued: with no note to print, a message is expected and
        // neither a dialog nor a preview.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u(sestava)));
        p.odpovedi().clear();
        klikni(f->btnF6);
        zpracuj();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(zprava)}) << sestava;
    }

    QTemporaryDir dir, uloziste;
    const QString soubor = dir.filePath(QStringLiteral("fotka.jpg"));
    {
        // The block closes the file, so its content is on the disk before the dialog is given its
        // name.
        QFile s(soubor);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("JFIF fotka");
    }
    // Set before the action is triggered; the temporary folder lasts until the end of the test.
    TS001.CestaDok = uloziste.path();
    QAction* pripoj = nullptr;
    // The action is looked up by its object name and its text checked apart, so a missing action
    // and a changed caption fail differently.
    for (QAction* a : f->MenuF8->actions())
        if (a->objectName() == u("mnuF8_A1")) pripoj = a;
    ASSERT_TRUE(pripoj);
    EXPECT_EQ(pripoj->text(), u("Připojit dokument"));
    testsupport::ModalniSkript s;
    // This relies on Qt's own file dialog, whose name field is the child "fileNameEdit"; a native
    // one would offer no such widget. The full path is typed, so the folder the dialog opens in
    // does not matter.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Připojit dokument k reklamaci číslo 2"));
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        jmeno->setFocus();
        QTest::keyClicks(jmeno, soubor);
        QTest::keyClick(jmeno, Qt::Key_Return);
    });
    // The second window asks for the description, which the query below reads back as
    // H017.POPISDOK.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->setTextValue(u("Fotka závady"));
        d->accept();
    });
    pripoj->trigger();
    zpracuj();
    // The join gives a row only when both the link in S036 and the document in H017 were written.
    // Exactly one is expected: complaint, description and the user's number.
    EXPECT_EQ(radky(u("select S036.DOKLAD, H017.POPISDOK, S036.CU from S036 join H017 on H017.ID = S036.DOKID")),
              QStringList{u("2|Fotka závady|%1").arg(TH002.CU)})
        << zpravy(p).toStdString();
}

} // namespace uzivatel_tisky_reklamaci_test
