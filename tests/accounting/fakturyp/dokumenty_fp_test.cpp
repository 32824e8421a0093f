// "Připojit dokument" of the received-invoice book's action menu on a fresh
// first start: a file attached to the current invoice or to the marked ones —
// one document row, one stored copy named by its number, a link per invoice —
// and listed under the book; without a document folder nothing is written.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/ui.h"
#include "shared/records/ts001.h"
#include "support/fixtures.h"

namespace dokumentyfp {

using namespace fakturyptest;

// Each test sets the document folder in TS001 itself, writes its invoices with faktura() and then
// lets pripoj() act on whatever the grid has current or marked at that moment.
class DokumentyFPTest : public FakturyPTest {
protected:
    // The source file and the document folder are kept apart, so a file found in slozka can only
    // be the stored copy.
    QTemporaryDir slozka, zdroj;
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        program->odpovedi().fallback = ui::Yes;
    }
    // Gives the number of the invoice just written, read back as the highest FAKTURA, or an empty
    // string when the entry could not be started or filled in.
    QString faktura(const char* dodavatel)
    {
        if (!zacni()) return {};
        napis("NAZEV", u(dodavatel));
        napis("VARSYM", u("1001"));
        radek(u("310"), u("1000"), u("Služby"));
        // A fatal assertion inside radek() leaves only radek(), so without this check a
        // half-filled invoice would go on to be written.
        if (::testing::Test::HasFatalFailure()) return {};
        zapsat();
        kniha->OpenDS1();
        zpracuj();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    // F8 → "Připojit dokument", the file `soubor` typed into the file dialog
    // (whose title goes to `titulek`) and the description `popis`.
    void pripoj(const QString& soubor, const QString& popis, QString* titulek = nullptr)
    {
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = nullptr;
        for (QAction* x : kniha->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuF8_PripojDok")) a = x;
        kniha->MenuF8->close();
        zpracuj();
        // Asserted only after the menu is closed, so that a failure leaves no popup open.
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        // The answers are queued before the trigger because the modal dialogs are served while it
        // runs: first the file, then the description.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            if (titulek) *titulek = d->windowTitle();
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // has no such child widget.
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            jmeno->setFocus();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Připojení dokumentu označeným fakturám"));
            d->setTextValue(popis);
            d->accept();
        });
        a->trigger();
        zpracuj();
    }
};

TEST_F(DokumentyFPTest, AFileIsAttachedToTheCurrentOrToTheMarkedInvoices)
{
    const QString soubor = zdroj.filePath(u("dodaci_list.pdf"));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "%PDF-1.4 zkouska"));
    TS001.CestaDok = slozka.path();
    // The second attachment below reads the same source file again, so the first one must leave it
    // in place.
    TS001.VymazDok = 0;
    const QString a = faktura("Dodavatel Alfa");
    const QString b = faktura("Dodavatel Beta");
    const QString c = faktura("Dodavatel Gama");
    ASSERT_FALSE(c.isEmpty()) << vse();

    // the current invoice alone
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {b}));
    zpracuj();
    program->odpovedi().clear();
    QString titulek;
    pripoj(soubor, u("Dodací list"), &titulek);
    EXPECT_EQ(titulek, u("Připojit dokument k faktuře číslo ") + b);
    QStringList dok = radky(u("select ID || '|' || trim(NAZEVDOK) || '|' || trim(POPISDOK) from H017"));
    ASSERT_EQ(dok.size(), 1) << vse();
    // With ID 5 the row reads "5|dodaci_list.pdf|Dodací list": section 0 gives "5", the rest from
    // section 1 keeps its separator, and the stored copy is expected as dok_5.pdf.
    const QString id1 = dok[0].section('|', 0, 0);
    EXPECT_EQ(dok[0].section('|', 1), u("dodaci_list.pdf|Dodací list"));
    EXPECT_TRUE(QFileInfo::exists(slozka.filePath(u("dok_") + id1 + u(".pdf"))));
    EXPECT_TRUE(QFileInfo::exists(soubor));
    EXPECT_EQ(radky(u("select FAKTURA || '|' || DOKID from H048")), QStringList{b + '|' + id1});
    EXPECT_TRUE(program->odpovedi().saw(u("Dokument \"dodaci_list.pdf\"\rbyl připojen k označeným fakturám (1)"))) << vse();
    // the book lists the invoice's documents
    const QStringList varianty = testsupport::radky(DataModule1->pFIBDBSys, u("select POPIS from HCQ2 where TABULKA = 'H021' and TABLENAME = 'H048'"));
    EXPECT_EQ(varianty, QStringList{u("Dokumenty")});

    // the first and the third marked: one document, two links
    for (const QString& n : {a, c}) {
        // Space marks the current row of the focused grid, hence the move and the focus before
        // each key.
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
        zpracuj();
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_Space);
    }
    // Two marks also prove that attaching to the second invoice alone left no mark on it.
    ASSERT_EQ(kniha->f5key.size(), 2);
    program->odpovedi().clear();
    pripoj(soubor, u("Smlouva"), &titulek);
    // The list still stands on the third invoice, yet the title counts the marked ones: marks take
    // precedence over the current row.
    EXPECT_EQ(titulek, u("Připojit dokument k označeným fakturám (2)"));
    dok = radky(u("select ID from H017 order by ID"));
    // Attaching the same file again makes a new document row instead of reusing the first; ordered
    // by ID, the new one is dok[1].
    ASSERT_EQ(dok.size(), 2) << vse();
    EXPECT_EQ(radky(u("select FAKTURA || '|' || DOKID from H048 where DOKID = :P1 order by FAKTURA"), {dok[1]}),
              (QStringList{a + '|' + dok[1], c + '|' + dok[1]}));
    EXPECT_TRUE(program->odpovedi().saw(u("Dokument \"dodaci_list.pdf\"\rbyl připojen k označeným fakturám (2)"))) << vse();
}

TEST_F(DokumentyFPTest, WithoutADocumentFolderNothingIsWritten)
{
    const QString soubor = zdroj.filePath(u("faktura.pdf"));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "%PDF-1.4"));
    // The path is filled in but its directory is never created, so this covers a missing folder,
    // not an empty setting.
    TS001.CestaDok = slozka.filePath(u("neni"));
    const QString a = faktura("Dodavatel Alfa");
    ASSERT_FALSE(a.isEmpty()) << vse();
    program->odpovedi().clear();
    pripoj(soubor, u("Sken"));
    EXPECT_TRUE(program->odpovedi().saw(u("Není nastavena složka pro ukládání dokumentů !"))) << vse();
    // Both tables are counted, since a document row without a link, or a link without its
    // document, would also be a partial write.
    EXPECT_EQ(hodnota(u("select count(*) from H017")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H048")), u("0"));
}

} // namespace dokumentyfp
