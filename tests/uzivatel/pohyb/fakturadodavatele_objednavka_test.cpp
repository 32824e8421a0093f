// A supplier's invoice that names the order it delivers, as a user meets it
// from a fresh first start: two orders of screws issued to the supplier in
// "Sklady → Vystavené objednávky", the supplier's XML definition made in
// "Sklady → Ceníky dodavatelů", the receipt filled from the invoice file in
// "Sklady → Pohyb zásob"; Alt+F9 links the line to the order the invoice
// names, not to the other order whose open quantity happens to equal the
// line's, and the write books the delivery against that order.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/ceniky/forms35.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsg1.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

namespace uzivatel_pohyb_fakturadodavatele_objednavka_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The screws the firm keeps, with their barcode, as the items book wrote them.
void sroub()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, CARKOD)"
             " values ('SROUB', 'Šroub', 'M6', 'ks', '1', '30', '1', '2', 2, 4, 4.84, '859000000001')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'Šroub', 'ks', 0, 0, 2, 4, 4.84)"));
}

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

// "Sklady → Vystavené objednávky", F2: an order of `mnoz` screws to the
// supplier, written; its number as the book gave it.
QString objednavka(UzivatelskyProgram& p, TFormS32* k, const char* mnoz)
{
    const QStringList pred = radky(u("select EVIDCIS from S043"));
    k->activateWindow();
    zpracuj();
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    QTableView* g = k->FrameSF5->DBGridA2;
    klikni(g->viewport());
    if (sloupec(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(QLatin1String(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    p.odpovedi().fallback = ui::Yes;
    {
        // the order's print preview after the write is closed
        testsupport::ModalniSkript tisk;
        tisk.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        klikni(k->btnZapsat);
        zpracuj();
    }
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    p.odpovedi().clear();
    for (const QString& c : radky(u("select EVIDCIS from S043 order by EVIDCIS")))
        if (!pred.contains(c)) return c;
    ADD_FAILURE() << "no order written: " << zpravy(p).toStdString();
    return {};
}

// "Sklady → Ceníky dodavatelů", "Nastavení", F2: the supplier's definition of
// received invoices from an XML file; the default map's rows given the
// file's element names, the order reference among them.
void definiceXml(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    auto* o = p.okno<TFormS35>();
    ASSERT_TRUE(o);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    o->activateWindow();
    zpracuj();
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditDodavatel, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevCeniku, u("Faktury Delta XML"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditZpus, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditPrip, u("XML"), Qt::Key_Tab));
    o->ComboBoxTypDef->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(o->ComboBoxTypDef, Qt::Key_Down);
    ASSERT_EQ(o->ComboBoxTypDef->currentText(), u("Faktura"));
    // EAN, JK, Vyrobce, TextPol, Stav, Cena, PCena, Poznamka, Item
    ASSERT_EQ(o->DBGridS126->model()->rowCount(), 9);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 0, "UDAJD", u("EAN")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 3, "UDAJD", u("TEXT")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 4, "UDAJC", u("MNOZ")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 4, "UDAJD", u("MNOZ")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 5, "UDAJD", u("CENA")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 6, "UDAJC", u("FAKTURA")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 6, "UDAJD", u("CISLOFA")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 7, "UDAJC", u("EVIDCIS")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 7, "UDAJD", u("OBJ")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 8, "UDAJD", u("POLOZKA")));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_TRUE(radky(u("select NAZEVDO, TYP, ZPUS, PRIP from S125")).contains(u("Delta s.r.o.|3|1|XML")));
    p.odpovedi().clear();
}

QString udaj(TFormS21* o, const char* pole)
{
    return o->pamet.S092.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

// Orders of 10 and of 4 screws; the invoice delivers 4 and names the first.
// The cover's exact-quantity pass alone would take the second.
TEST(UzivatelFakturaDodavateleObjednavka, AltF9LinksTheImportedLineToTheOrderTheInvoiceNames)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    sroub();
    // The supplier's short code and its route 1, as its address book card
    // keeps them: a supplier whose invoices name our orders.
    proved(u("update H031 set ZKRATKA = 'DELTA', TRASA = 1 where NAZEV = 'Delta s.r.o.'"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    const QString a = objednavka(p, k, "10");
    ASSERT_FALSE(a.isEmpty());
    const QString b = objednavka(p, k, "4");
    ASSERT_FALSE(b.isEmpty());
    ASSERT_NE(a, b);
    k->close();
    zpracuj();
    const QString radekA = radky(u("select ID from S044 where EVIDCIS = %1").arg(a)).value(0);
    ASSERT_FALSE(radekA.isEmpty());
    ASSERT_NO_FATAL_FAILURE(definiceXml(p));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString soubor = dir.filePath(u("faktura.xml"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<FAKTURY><FAKTURA><CISLOFA>FV-7</CISLOFA><POLOZKY>"
                           "<POLOZKA><EAN>859000000001</EAN><TEXT>\xC5\xA0roub M6</TEXT><MNOZ>4</MNOZ><CENA>2.50</CENA>"
                           "<OBJ>")
                + a.toUtf8() + QByteArray("</OBJ></POLOZKA></POLOZKY></FAKTURA></FAKTURY>\n"));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSG1*>(w);
            ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
            ASSERT_EQ(d->GridHlavy->rowCount(), 1);
            EXPECT_EQ(d->GridHlavy->item(0, 0)->text(), u("FV-7"));
            QTest::mouseClick(d->btnPrijemka, Qt::LeftButton);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
        zpracuj();
    }
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 1) << zpravy(p).toStdString();
    r.First();
    EXPECT_EQ(udaj(o, "CISLO"), u("SROUB"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0), u("4"));
    EXPECT_EQ(udaj(o, "VARSYMOBJ"), a);
    EXPECT_EQ(udaj(o, "CISLOOBJ"), QString());

    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::AltModifier);
    zpracuj();
    ASSERT_EQ(r.RecordCount(), 1) << zpravy(p).toStdString();
    r.First();
    EXPECT_EQ(udaj(o, "CISLOOBJ"), a) << "the order of 4 is " << b.toStdString();
    EXPECT_EQ(udaj(o, "RADEKOBJ"), radekA);
    EXPECT_EQ(udaj(o, "POZNAMKA2"), a + u("/1"));
    // the cover itself writes nothing
    EXPECT_EQ(radky(u("select cast(sum(coalesce(MNOZDOD, 0)) as integer) from S044")), QStringList{u("0")});

    // Written, the delivery is booked against the order the invoice named.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    testsupport::ModalniSkript tisk;
    tisk.jinak([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    ASSERT_FALSE(doklad.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, CISLOOBJ from S022 where DOKLAD = %1").arg(doklad)),
              QStringList{u("SROUB|4|") + a});
    EXPECT_EQ(radky(u("select EVIDCIS, cast(coalesce(MNOZDOD, 0) as integer) from S044 order by EVIDCIS")),
              (QStringList{a + u("|4"), b + u("|0")}));
}

// The head's "Načtení faktury ze souboru" of a receipt: without a supplier it
// says so; with one it reads the supplier's invoice file again, here after
// the file dialog brought by typing the supplier was cancelled.
TEST(UzivatelFakturaDodavateleObjednavka, TheHeadsButtonReadsTheSuppliersInvoiceFile)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    sroub();
    ASSERT_NO_FATAL_FAILURE(definiceXml(p));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString soubor = dir.filePath(u("faktura.xml"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FAKTURY><FAKTURA><CISLOFA>FV-8</CISLOFA><POLOZKY>"
                "<POLOZKA><EAN>859000000001</EAN><MNOZ>3</MNOZ><CENA>2</CENA></POLOZKA></POLOZKY></FAKTURA></FAKTURY>\n");
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    zpracuj();
    ASSERT_TRUE(o->SpeedButtonNactiFP);
    EXPECT_TRUE(o->SpeedButtonNactiFP->isVisible());
    p.odpovedi().clear();
    QTest::mouseClick(o->SpeedButtonNactiFP, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není zadán dodavatel !")});

    // typing the supplier asks for the file: cancelled, nothing read
    p.odpovedi().clear();
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
    zpracuj();
    ASSERT_EQ(o->pamet.S091.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o.")) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);

    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSG1*>(w);
        ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
        ASSERT_EQ(d->GridHlavy->rowCount(), 1);
        EXPECT_EQ(d->GridHlavy->item(0, 0)->text(), u("FV-8"));
        QTest::mouseClick(d->btnPrijemka, Qt::LeftButton);
    });
    QTest::mouseClick(o->SpeedButtonNactiFP, Qt::LeftButton);
    zpracuj();
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 1) << zpravy(p).toStdString();
    r.First();
    EXPECT_EQ(udaj(o, "CISLO"), u("SROUB"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0), u("3"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("CENA")).AsCurrency().toString(2), u("2.00"));

}

} // namespace uzivatel_pohyb_fakturadodavatele_objednavka_test
