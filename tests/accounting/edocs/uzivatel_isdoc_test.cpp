// The ISDOC export as its user reaches it on a fresh installation: an invoice
// typed into "Účetnictví → Faktury vystavené" and written, then the action
// menu's "Export faktur do ISDOC" answered No to the package question: the
// file in the folder "isdoc" of the program, taken by the official schema,
// with the invoice's customer, line and totals. A document attached by
// "Připojit dokument" goes into the package when the answer is Yes. A mailed
// invoice takes its file through the same writer.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "isdocsoubor.h"
#include "platform/ui.h"
#include "platform/zip.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/tisk/tiskfakt.h"
#include "support/modalni.h"
#include "support/prostredi.h"

using testsupport::hodnota;

namespace uzivatelisdoc {

// Both tests go through the same two helpers: napisFakturu types and writes one invoice, and akce
// finds a command in the action menu of the book without running it. The test then sets the
// answers the command will need and triggers it itself, because the questions and dialogs come up
// while the trigger runs.
class UzivatelIsdocTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }
    // Gives the number of the new invoice as text, read back as the highest FAKTURA in H023, so it
    // holds only while a new invoice is numbered above those already there. The ampersand in the
    // customer's name has to be escaped in the XML, or the exported file would not parse.
    QString napisFakturu()
    {
        TFormU13* k = zacniNovou();
        EXPECT_TRUE(k);
        if (!k) return {};
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Zákazník & syn"));
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("210"));
        // Yes stands only for the questions asked while the invoice is written. It goes back to No
        // right after, so that a later question without an answer of its own is not agreed to.
        program->odpovedi().fallback = ui::Yes;
        zapsat();
        program->odpovedi().fallback = ui::No;
        // the next entry that "Zapsat" opens is left
        if (k->bF2) {
            klikni(k->btnZrusit);
            zpracuj();
        }
        return hodnota(data(), QStringLiteral("select max(FAKTURA) from H023"));
    }
    // Looks the command up by object name, not by its caption. An unknown name gives nullptr, so
    // callers assert the result before they trigger it; a disabled command is reported as a
    // failure but still returned.
    QAction* akce(const char* jmeno)
    {
        kniha()->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String(jmeno)) a = x;
        // QAction::trigger needs no open menu, so the menu can be closed here and the command run
        // later.
        kniha()->MenuF8->close();
        zpracuj();
        EXPECT_TRUE(a && a->isEnabled()) << jmeno;
        return a;
    }
    // The two parts are joined with no separator between them, so programDir has to end with one.
    QString slozka() const { return FormH02->programDir + QStringLiteral("isdoc"); }
};

TEST_F(UzivatelIsdocTest, ATypedInvoiceIsExportedFromItsMenuCommandAndTheSchemaTakesTheFile)
{
    const QString f = napisFakturu();
    ASSERT_FALSE(f.isEmpty()) << zpravy().join('\n').toStdString();
    ASSERT_TRUE(naFakturu(f.toLongLong()));
    QAction* a = akce("mnuF8_isdoc");
    ASSERT_TRUE(a);
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    a->trigger();
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Uložit ve formátu ISDOCX (včetně příloh) ?")));
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Vybrané faktury byly uloženy do ") + slozka() + QStringLiteral(" !")))
        << zpravy().join('\n').toStdString();
    // With the ICO 25596641 and invoice 201 this gives FA_25596641_201.isdoc. The ICO is trimmed,
    // so spaces around the stored value do not get into the expected name.
    const QString soubor = QDir(slozka()).filePath(QStringLiteral("FA_") + TH002.ICO.str().trimmed() + QLatin1Char('_') + f +
                                                   QStringLiteral(".isdoc"));
    ASSERT_TRUE(QFile::exists(soubor)) << soubor.toStdString();
    EXPECT_EQ(isdoctest::chybySchematu(soubor).toStdString(), "");
    const xml::Document d = xml::parseFile(soubor);
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(isdoctest::text(d, QStringLiteral("ID")), f);
    // A step without #n takes the first element of that name, which is the one line typed.
    EXPECT_EQ(isdoctest::text(d, QStringLiteral("InvoiceLines/InvoiceLine/Item/Description")), QStringLiteral("Práce"));
    EXPECT_EQ(isdoctest::text(d, QStringLiteral("InvoiceLines/InvoiceLine/LineExtensionAmount")), QStringLiteral("1000"));
    // The line is 2 times 500, a base of 1000, and 21 percent of it is 210.
    EXPECT_EQ(isdoctest::text(d, QStringLiteral("InvoiceLines/InvoiceLine/LineExtensionTaxAmount")), QStringLiteral("210"));
    // The amounts are compared as text, and the file writes a whole amount without decimals. The
    // cast brings the database value to the same form, which works because this total is whole:
    // 1000 + 210 = 1210.
    EXPECT_EQ(isdoctest::text(d, QStringLiteral("LegalMonetaryTotal/PayableAmount")),
              hodnota(data(), QStringLiteral("select cast(FAKTCELK as integer) from H023 where FAKTURA = ") + f));
    EXPECT_EQ(isdoctest::text(d, QStringLiteral("AccountingSupplierParty/Party/PartyName/Name")), TH002.Nazev.str());

    // the mailed invoice's writer is the same
    const stock::ZapisIsdocFaktury& zapis = stock::AktualniZapisIsdoc();
    ASSERT_TRUE(zapis);
    QTemporaryDir jinam;
    // The folder is the caller's choice here, so this file cannot be mistaken for the one exported
    // above; only the bare names have to agree.
    const QString posta = zapis(f.toLongLong(), jinam.path());
    EXPECT_EQ(QFileInfo(posta).fileName(), QFileInfo(soubor).fileName());
    EXPECT_EQ(isdoctest::chybySchematu(posta).toStdString(), "");
}

TEST_F(UzivatelIsdocTest, ADocumentAttachedFromTheMenuGoesIntoThePackage)
{
    const QString f = napisFakturu();
    ASSERT_FALSE(f.isEmpty());
    ASSERT_TRUE(naFakturu(f.toLongLong()));
    QTemporaryDir dir;
    const QString smlouva = dir.filePath(QStringLiteral("smlouva.pdf"));
    {
        // The block ends the life of the QFile, which flushes and closes it, so the bytes are on
        // disk before the command attaches the document.
        QFile s(smlouva);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("%PDF-1.4 smlouva");
    }
    QTemporaryDir sklad;
    TS001.CestaDok = sklad.path();
    TS001.VymazDok = 0;
    QAction* pripoj = akce("mnuF8_PripojDok");
    ASSERT_TRUE(pripoj);
    testsupport::ModalniSkript s;
    // The steps are queued before the trigger because a modal dialog holds the trigger until it is
    // closed. They follow the order of the dialogs: the file first, then its name. A failed
    // assertion inside a step leaves only that step, not the test.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // This is the object name of the edit in Qt's own file dialog; a native dialog of the
        // platform has no such child.
        auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(jmeno);
        jmeno->setFocus();
        QTest::keyClicks(jmeno, smlouva);
        QTest::keyClick(jmeno, Qt::Key_Return);
    });
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->setTextValue(QStringLiteral("Smlouva"));
        d->accept();
    });
    pripoj->trigger();
    zpracuj();
    // The export packs what H049 links to the invoice, so a failed attachment is caught here and
    // not as a package with an entry too few.
    ASSERT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H049 where FAKTURA = ") + f), 1)
        << zpravy().join('\n').toStdString();

    QAction* a = akce("mnuF8_isdoc");
    ASSERT_TRUE(a);
    program->odpovedi().answer(ui::Yes);
    a->trigger();
    zpracuj();
    const QString balik = QDir(slozka()).filePath(QStringLiteral("FA_") + TH002.ICO.str().trimmed() + QLatin1Char('_') + f +
                                                  QStringLiteral(".isdocx"));
    TDataModule2 zip;
    // completeBaseName drops only the last suffix, so the file inside differs from its package
    // just by .isdoc in place of .isdocx. The attachment is listed by its file name, not by the
    // title "Smlouva" typed in the dialog.
    EXPECT_EQ(zip.Obsah(balik), (QStringList{QFileInfo(balik).completeBaseName() + QStringLiteral(".isdoc"), "smlouva.pdf"}))
        << zip.chyba.toStdString() << zpravy().join('\n').toStdString();
}

} // namespace uzivatelisdoc
