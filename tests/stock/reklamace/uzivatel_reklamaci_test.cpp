// "Sklady → Kniha reklamací" as a user works it on a fresh installation: F2,
// the kind, the customer from the address book, the claimed goods found in
// the stock cards by their name typed into the line, the serial number; the
// write numbers the complaint from the series "RE" and previews its
// protocol; a pre-sale complaint asks for the complaints warehouse, or opens
// the transfer note into it; the hand-over stamps its date once; the search
// by goods marks the complaints found.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/formc01.h"
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/reklamace/forms42.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_reklamaci_test {

using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using namespace cesta;

// Goes through mouse and key events instead of setText, so the field's own handlers run as they do
// for a user.
void napis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    // Select all and Backspace empty the field first. Without them the new text would join the
    // old: EditDatum holding 15.12.2026 would end up with both dates in it.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    testsupport::pis(w, text);
    zpracuj();
}

// A cell of the line grid typed over, then Enter.
void bunka(TFormS42* f, int r, int c, const QString& text)
{
    // The cell must already hold an item, since the click is aimed at the centre of that item's
    // rectangle. The typing call names no widget, so the cell has to be current and clicked before
    // it.
    QTableWidget* g = f->CRDBGridA21;
    g->setFocus();
    g->setCurrentCell(r, c);
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// The picker as the user meets it: what it offers (the column `pole`) kept, the first taken with Enter.
testsupport::ModalniSkript::Krok vyberPrvni(QStringList& nabidnuto, const char* pole = "NAZEV")
{
    // The list is captured by reference and filled when the dialog opens, after this function has
    // returned. The caller's list must therefore outlive the script; callers declare it before the
    // ModalniSkript.
    return [&nabidnuto, pole](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        // ASSERT_TRUE leaves just this lambda, not the test around it. A wrong dialog is reported
        // here with its class name and the test goes on to its own checks.
        ASSERT_TRUE(c01) << w->metaObject()->className();
        MemTable& s = c01->pFIBDataSetC;
        // Rows are read by index, without stepping through the records, so the Enter below acts on
        // the row the picker itself stands on.
        for (int r = 0; r < s.RecordCount(); ++r)
            nabidnuto << s.valueAt(r, s.fieldIndex(QLatin1String(pole))).toString().trimmed();
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

// Goods of the main warehouse's cards, five of each at 121 with VAT.
void zbozi()
{
    // The texts are pasted between quotes in the SQL below, hence the doubled apostrophe: O''NEIL
    // is stored as O'NEIL, which the typed "o'neil" must find.
    const struct {
        const char *cislo, *nazev, *popis, *mj;
    } polozky[] = {{"DRAT1", "Drát", "Měděný drát 2 mm", "m"}, {"KABEL", "Kabel drát", "Kabel CYKY", "m"},
                   {"ONEIL", "O''NEIL", "Bunda O''Neil", "ks"}, {"VRTAK", "Vrták", "Vrták 6 mm", "ks"}};
    for (const auto& x : polozky) {
        // arg() with several strings replaces all the markers in one pass, so a percent sign
        // inside a name or description would not be taken for another marker.
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) values ('%1', '%2', '%3', '%4', '01', '1', '2', 100, 121)")
                   .arg(u(x.cislo), u(x.nazev), u(x.popis), u(x.mj)));
        // The stock row is in warehouse 1. The tests rely on that number: it is the warehouse
        // expected on the complaint's line and the source of the later transfer to warehouse 9.
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, PCENAD, MNOZ) values (1, '%1', '%2', '%3', '%4', 121, 5)")
                   .arg(u(x.cislo), u(x.nazev), u(x.popis), u(x.mj)));
    }
}

// One complaint runs through the whole test: it is typed, refused for bad input, written, handed
// over and searched for. Each part starts from the state the previous one left, so the blocks
// can't be reordered.
TEST(UzivatelReklamaci, AComplaintIsTypedWithItsGoodsWrittenPrintedAndHandedOver)
{
    UzivatelskyProgram p;
    zbozi();
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, TELEFON1) values "
             "(71, 'NOVÁK', 'Jan Novák', 'Husova 5', 'Brno', '60200', '777111222')"));
    // TS001 is global, so the setting is made explicitly. With 1 here the write would first open
    // the seller code dialog, for which this test has no scripted step.
    TS001.PPKodProd = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha reklamací")}));
    TFormS42* f = p.okno<TFormS42>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    ASSERT_TRUE(f->bF2);
    // The expected date is a literal: the program has to run at a fixed time, 15.12.2026 10:00,
    // which the hand-over check below uses as well.
    EXPECT_EQ(f->EditDatum->text(), u("15.12.2026"));
    EXPECT_EQ(f->ComboTyp->currentText(), u("Záruční"));
    EXPECT_EQ(f->ComboZpusVyr->currentText(), u("Oprava"));
    // the one firm of that name is taken at once
    napis(f->EditNazev, u("novák"));
    // Leaving the field with Tab is what starts the search for the customer; the address and
    // telephone are read after it.
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(f->EditNazev->text(), u("NOVÁK"));
    EXPECT_EQ(f->EditUlice->text(), u("Husova 5"));
    EXPECT_EQ(f->EditTelefon->text(), u("777111222"));

    // the goods by the name typed: "dr" starting so, an apostrophe as typed (one card of that
    // very name is taken at once), "*drát" containing it
    const struct {
        const char* text;
        QStringList nabidka;
        const char* cislo;
    } pripady[] = {{"dr", {u("Drát")}, "DRAT1"}, {"o'neil", {}, "ONEIL"}, {"*drát", {u("Drát"), u("Kabel drát")}, "DRAT1"}};
    // All cases are typed into the same line, each pick replacing the one before. The last case
    // must end on DRAT1, because the description, the written line and the printed protocol are
    // checked against that card.
    for (const auto& c : pripady) {
        QStringList nabidnuto;
        testsupport::ModalniSkript s;
        // A step is scripted just for the cases that expect a picker. For "o'neil" the list stays
        // empty, which equals the empty offer of that case.
        if (!c.nabidka.isEmpty()) s.pak(vyberPrvni(nabidnuto));
        bunka(f, 0, TFormS42::sNazev, u(c.text));
        EXPECT_EQ(nabidnuto, c.nabidka) << c.text;
        EXPECT_EQ(f->CRDBGridA21->item(0, TFormS42::sCislo)->text(), u(c.cislo)) << c.text;
    }
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS42::sCislo)->text(), u("DRAT1"));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS42::sPopis)->text(), u("Měděný drát 2 mm"));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS42::sSklad)->text(), u("1"));
    f->CRDBGridA21->item(0, TFormS42::sEvCislo)->setText(u("SN-4711"));
    f->CRDBGridA21->item(0, TFormS42::sDatZar)->setText(u("15.12.2028"));
    // a second line with a serial number and no description is not stored
    ASSERT_GE(f->CRDBGridA21->rowCount(), 2);
    // The proof comes after the write: the select from S026 expects a single row, the one with
    // SN-4711.
    f->CRDBGridA21->item(1, TFormS42::sEvCislo)->setText(u("SN-0000"));
    f->MemoText->setFocus();
    testsupport::pis(f->MemoText, u("Nevede proud"));

    // bad input a user meets: a message, nothing written
    for (const auto& [c, text, zprava] : {std::tuple{int(TFormS42::sMnoz), "dva", "Chybně zadané množství !"},
                                         std::tuple{int(TFormS42::sDatZar), "32.1.", "Chybně zadané datum záruky !"}}) {
        // The old text is put back at the end of each pass, so each case has one fault at a time
        // and the line is valid again for the real write.
        const QString bylo = f->CRDBGridA21->item(0, c)->text();
        f->CRDBGridA21->item(0, c)->setText(u(text));
        // The recorded messages are emptied before each click, so the comparison with a one-item
        // list also proves that no second message appeared.
        p.odpovedi().clear();
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(zprava)}) << text;
        f->CRDBGridA21->item(0, c)->setText(bylo);
    }
    napis(f->EditDatum, u("32.1."));
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadané datum přijetí reklamace !")});
    napis(f->EditDatum, u("15.12.2026"));
    // Checked after all three refusals together: none of them may have left a header behind.
    EXPECT_EQ(radky(u("select count(*) from S025")), QStringList{u("0")});

    // Declared outside the inner block because the directory is deleted with this object, and the
    // PDF in it is read further down.
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        // The preview is modal, so the step that saves and closes it must be queued before the
        // click that opens it.
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("protokol")));
        klikni(f->btnZapsat);
        zpracuj();
    }
    // btnNova switched bF2 on; it goes off once the write has succeeded, whereas a refused write
    // leaves the form in editing.
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // value(0) gives an empty string when there is no row, so a missing complaint fails the next
    // check instead of reading past the end of the list.
    const QString c = radky(u("select DOKLAD from S025")).value(0);
    ASSERT_FALSE(c.isEmpty());
    // The kind is stored as a letter: "Záruční" in the combo box becomes Z. The last two values
    // come from TH002, so they are not written here as literals.
    EXPECT_EQ(radky(u("select TYP, NAZEV, NAZEV1, ULICE, ZPUSVYR, TEXT, UZEL, CU from S025")),
              QStringList{u("Z|NOVÁK|Jan Novák|Husova 5|Oprava|Nevede proud|%1|%2").arg(TH002.Uzel).arg(TH002.CU)});
    // Quantity 1 and price 121 were never typed: the price is that of the stock card, the quantity
    // what the line already held.
    EXPECT_EQ(radky(u("select RADEK, SKLAD, CISLO, EVCISLO, MNOZ, PCENAD from S026")),
              QStringList{u("1|1|DRAT1|SN-4711|1|121")});
    const QString pdf = vystup.filePath(QStringLiteral("protokol.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    // Hard spaces are turned into plain ones, otherwise a text of several words such as "Měděný
    // drát 2 mm" might not be found in the PDF.
    const QString protokol = testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' '));
    for (const QString& t : {c, u("NOVÁK"), u("777111222"), u("Měděný drát 2 mm"), u("SN-4711"), u("Nevede proud")})
        EXPECT_TRUE(protokol.contains(t)) << t.toStdString() << "\n" << protokol.toStdString();
    EXPECT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {c}));

    // hand-over: asked, stamped; a second one names its date and changes nothing
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnPredatReklam);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu předat reklamaci ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S025 where cast(DATPRED as date) = '2026-12-15'")), QStringList{u("1")});
    // The full stored value is kept, not just the day, so the comparison after the second click
    // would also notice a changed time.
    const QString predano = radky(u("select DATPRED from S025")).value(0);
    EXPECT_EQ(f->EditDatPred->text(), u("15.12.2026 10:00"));
    p.odpovedi().clear();
    klikni(f->btnPredatReklam);
    // An exact match: the refusal comes without the question "Opravdu předat reklamaci ?" being
    // asked again.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Reklamace již byla vyřízena 15.12.2026 10:00 !")});
    EXPECT_EQ(radky(u("select DATPRED from S025")).value(0), predano);

    // never deleted
    p.odpovedi().clear();
    klikni(f->btnZrusit);
    EXPECT_EQ(radky(u("select count(*) from S025")), QStringList{u("1")});

    // the search by goods marks the complaint; goods nobody claimed find none
    {
        testsupport::ModalniSkript s;
        // The word is found in the description "Měděný drát 2 mm", not in the name "Drát", and in
        // a different letter case.
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Zadání názvu hledaného předmětu"));
            d->setTextValue(u("měděný"));
            d->accept();
        });
        klikni(f->btnVyhledat);
    }
    // f5key holds the numbers of the marked complaints as text, here the one written above.
    EXPECT_EQ(f->f5key, QStringList{c});
    {
        testsupport::ModalniSkript s;
        // A card named "Vrták" is in stock but on no complaint, so a search that looked in the
        // stock cards would fail here.
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(u("vrták"));
            d->accept();
        });
        p.odpovedi().clear();
        klikni(f->btnVyhledat);
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Dle zadání nebyla nalezena žádná reklamace")});
}

// Three complaints are written in one open window with SkladRekl 0, 1 and 9. The third is then
// followed through its transfer note, the print and the return note.
TEST(UzivatelReklamaci, APreSaleComplaintMovesItsGoodsIntoTheComplaintsWarehouse)
{
    UzivatelskyProgram p;
    zbozi();
    TS001.PPKodProd = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha reklamací")}));
    TFormS42* f = p.okno<TFormS42>();
    ASSERT_TRUE(f);
    const auto nova = [&] {
        klikni(f->btnNova);
        ASSERT_TRUE(f->bF2);
        // Index 1 is "Předprodejní", stored as P; this kind is what makes the write go on to the
        // transfer.
        f->ComboTyp->setCurrentIndex(1);
        f->EditNazev->setText(u("Sklad"));
        QStringList nabidnuto;
        testsupport::ModalniSkript s;
        s.pak(vyberPrvni(nabidnuto));
        // "vrt" is only the beginning of the number VRTAK, so the picker opens and the step queued
        // above takes the card.
        bunka(f, 0, TFormS42::sCislo, u("vrt"));
    };
    // no complaints warehouse set: the complaint is written, the transfer refused
    TS001.SkladRekl = 0;
    // SkladRekl is changed between rounds while the window stays open, so the form must read it at
    // each write and not keep a copy from its opening.
    nova();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // The protocol's preview comes up in this round too, although the transfer is refused, so
        // it has to be closed by the script.
        s.pak(zavriNahled());
        klikni(f->btnZapsat);
    }
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není nastaven sklad pro předprodejní reklamace !")});
    EXPECT_EQ(radky(u("select TYP from S025")), QStringList{u("P")});
    EXPECT_EQ(radky(u("select CISLO from S026")), QStringList{u("VRTAK")});
    // the goods lie in the complaints warehouse already
    TS001.SkladRekl = 1;
    // The goods come from warehouse 1, so the transfer would go from 1 to 1. That is refused with
    // a message and no note window opens.
    nova();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());
        klikni(f->btnZapsat);
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Sklad reklamované položky je stejný\rjako sklad pro předprodejní reklamace !")});
    EXPECT_FALSE(OtevreneOkno<TFormS24>());

    // a complaints warehouse of its own: the transfer note opens with the goods
    proved(u("insert into SC04 (SKLAD, NAZEV) values (9, 'Reklamace')"));
    TS001.SkladRekl = 9;
    nova();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());
        klikni(f->btnZapsat);
    }
    // Numbers grow with each write, so the highest one belongs to the third complaint.
    const QString c = radky(u("select max(DOKLAD) from S025")).value(0);
    auto* o = OtevreneOkno<TFormS24>();
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    EXPECT_EQ(o->stav.DruhZap, int(stock::pohyb::RezimPrevodkaReklamace));
    // The note carries the complaint's number; after the write the link is checked from both
    // sides, in DOKLADS of S025 and OBJEDNAVKA of S021.
    EXPECT_EQ(o->stav.CisReklam, c.toLongLong());
    // PSKL is the target and SKLAD the source: 1 to 9 here, and the other way round in the return
    // note at the end.
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("PSKL")).trimmed(), u("9"));
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed(), u("1"));
    o->pamet.S092.First();
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed(), u("VRTAK"));

    // the user writes the note: the goods move into the complaints warehouse and the complaint names the note
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    // The Yes above serves the one expected question; whatever else is asked after it gets No.
    p.odpovedi().fallback = ui::No;
    // Ctrl+Enter is a key of the note's grid, so the grid needs the focus before it is sent.
    UzivatelskyProgram::klikni(o->DBGrid1->viewport());
    o->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    // Both an empty value and 0 mean that the complaint has no note yet.
    const QString prevodka = radky(u("select DOKLADS from S025 where DOKLAD = %1").arg(c)).value(0);
    ASSERT_FALSE(prevodka.isEmpty() || prevodka == u("0")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select TYPDP, OBJEDNAVKA from S021 where DOKLAD = %1").arg(prevodka)), QStringList{u("PV|%1").arg(c)});
    // The writing has two sides: the note itself is PV, and the goods arrive in warehouse 9 on a
    // line of type PP.
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ from S022 where TYPDP = 'PP'")), QStringList{u("9|VRTAK|1")});
    EXPECT_EQ(radky(u("select PRIJEM from S011 where SKLAD = 9 and CISLO = 'VRTAK'")), QStringList{u("1")});
    // The window is looked up again instead of using the old pointer, as it may be gone after the
    // write. Closing it also matters later, where an open TFormS24 is taken for the return note.
    if (auto* s24 = OtevreneOkno<TFormS24>()) klikni(s24->btnZavrit);
    zpracuj();

    // the transfer note prints from the book's list
    zalozka(f->PageControl1, u("Seznam"));
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {c}));
    {
        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript s;
            // Two dialogs follow each other, so the steps are queued in that order: first the
            // report TSKREK21 is chosen, then its preview saved.
            s.pak(testsupport::nahledSestavy(u("TSKREK21")));
            s.pak(ulozNahled(vystup.path(), QStringLiteral("prevodka")));
            klikni(f->btnF6);
            zpracuj();
        }
        const QString pdf = vystup.filePath(QStringLiteral("prevodka.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const QString& t : {u("Převodka k reklamaci"), prevodka, u("VRTAK")})
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    }

    // the hand-over brings the return note out of the complaints warehouse
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {c}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnPredatReklam);
    auto* n = OtevreneOkno<TFormS24>();
    ASSERT_TRUE(n) << zpravy(p).toStdString();
    EXPECT_EQ(n->stav.DruhZap, int(stock::pohyb::RezimNavratkaReklamace));
    EXPECT_EQ(n->pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed(), u("9"));
    EXPECT_EQ(n->pamet.S091.TextPole(QStringLiteral("PSKL")).trimmed(), u("1"));

    // the detail follows the list's row
    zalozka(f->PageControl1, u("Detail"));
    EXPECT_EQ(f->EditDoklad->text(), c);
    // The lowest number is the complaint of the first round. Moving the list to it while the
    // detail is showing must refill the fields.
    const QString prvni = radky(u("select min(DOKLAD) from S025")).value(0);
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {prvni}));
    zpracuj();
    EXPECT_EQ(f->EditDoklad->text(), prvni);
    EXPECT_EQ(f->ComboTyp->currentText(), u("Předprodejní"));
}

// The list draws an unsettled complaint's received date yellow after 19 days and red after 24.
TEST(UzivatelReklamaci, AnUnsettledComplaintsDateTurnsYellowThenRed)
{
    UzivatelskyProgram p;
    // The closing bracket of each text is replaced to append the UZEL value: "(1, ..., NULL)"
    // becomes "(1, ..., NULL, n)". Against 15.12.2026 the ages are 5, 20, 25 and 25 days, the last
    // one already handed over.
    for (const char* r : {"(1, '2026-12-10', 'Z', 'PET DNI', NULL)", "(2, '2026-11-25', 'Z', 'DVACET DNI', NULL)",
                          "(3, '2026-11-20', 'Z', 'DVACETPET DNI', NULL)", "(4, '2026-11-20', 'Z', 'PREDANA', '2026-12-01')"})
        proved(u("insert into S025 (DOKLAD, DATUM, TYP, NAZEV, DATPRED, UZEL) values %1").arg(u(r).replace(u(")"), u(", %1)").arg(TH002.Uzel))));
    // Opened after the inserts, so the list has the four rows from the start.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha reklamací")}));
    TFormS42* f = p.okno<TFormS42>();
    ASSERT_TRUE(f);
    auto* kresleni = dynamic_cast<TKresleniSeznamu*>(f->DBGrid1->itemDelegate());
    ASSERT_TRUE(kresleni);
    QAbstractItemModel* m = f->DBGrid1->model();
    // The column is found by its field name, so the test does not depend on the order of the
    // list's columns.
    int datum = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (kresleni->pole(m->index(0, c)) == u("DATUM")) datum = c;
    ASSERT_GE(datum, 0);
    const struct {
        const char* doklad;
        QColor pozadi;
    } pripady[] = {{"1", QColor()}, {"2", QColor(Qt::yellow)}, {"3", QColor(Qt::red)}, {"4", QColor()}};
    for (const auto& c : pripady) {
        ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {u(c.doklad)})) << c.doklad;
        QStyleOptionViewItem o;
        // The delegate is asked for its style directly, so the colour is read without painting.
        // The dataset's current position after Locate serves as the model's row.
        kresleni->initStyleOption(&o, m->index(f->pFIBDataSet1->current(), datum));
        // A brush without a style still reports a colour, black, so it is turned into an invalid
        // QColor to mean "no background".
        const QColor barva = o.backgroundBrush.style() == Qt::NoBrush ? QColor() : o.backgroundBrush.color();
        if (c.pozadi.isValid()) {
            EXPECT_EQ(barva, c.pozadi) << c.doklad;
        } else {
            // Uncoloured rows are checked just for not being yellow or red, which leaves room for
            // an ordinary row background.
            EXPECT_NE(barva, QColor(Qt::yellow)) << c.doklad;
            EXPECT_NE(barva, QColor(Qt::red)) << c.doklad;
        }
    }
}

} // namespace uzivatel_reklamaci_test

namespace uzivatel_reklamaci_test {

// With seller codes on, the write asks for the code first; a code that names nobody writes nothing.
TEST(UzivatelReklamaci, AnInvalidSellerCodeWritesNothing)
{
    UzivatelskyProgram p;
    zbozi();
    TS001.PPKodProd = 1;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha reklamací")}));
    TFormS42* f = p.okno<TFormS42>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    f->EditNazev->setText(u("Zákazník"));
    // A description alone, without a stock card, makes the line; the message expected below is
    // about the code alone.
    f->CRDBGridA21->item(0, TFormS42::sPopis)->setText(u("Rádio"));
    // Three ways to name nobody: not a number, zero, and a number that belongs to no seller.
    for (const char* kod : {"abc", "0", "4711"}) {
        testsupport::ModalniSkript s;
        s.pak([kod](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Zadání kódu prodávajícího"));
            d->setTextValue(u(kod));
            d->accept();
        });
        p.odpovedi().clear();
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl zadán neplatný kód prodávajícího !")}) << kod;
        // The form stays in editing with its data, which is why the next pass can press btnZapsat
        // again without typing anything.
        EXPECT_TRUE(f->bF2) << kod;
    }
    EXPECT_EQ(radky(u("select count(*) from S025")), QStringList{u("0")});
    // Put back because TS001 is global and would otherwise keep asking for the code in whatever
    // runs next.
    TS001.PPKodProd = 0;
}

} // namespace uzivatel_reklamaci_test
