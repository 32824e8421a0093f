// The overviews printed from the users window as the administrator prints
// them from a fresh first start: the menu rights of a user refused one
// command and one book action, previewed and read back from the PDF; the
// user list.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include "admin/formh07.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

QString h07t(const char* t) { return QString::fromUtf8(t); }

// The old content is selected first, so the typed text replaces it.
void napisH07t(QLineEdit* e, const QString& text)
{
    UzivatelskyProgram::klikni(e);
    e->selectAll();
    UzivatelskyProgram::pis(text);
}

// Looks for `text` in one column and clicks another cell of the same row, for example finds 423 in
// column 0 and clicks the letter in column 3. Each row passed on the way needs an item in the
// searched column. A text that isn't found fails the test by name.
void klikniBunkuH07t(QTableWidget* g, int sloupec, const QString& text, int naSloupec)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, sloupec)->text() == text) {
            // The row is scrolled into view first, since the click point is taken in viewport
            // coordinates.
            g->scrollToItem(g->item(r, naSloupec));
            UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, naSloupec)).center());
            UzivatelskyProgram::zpracujUdalosti();
            ASSERT_EQ(g->currentRow(), r);
            return;
        }
    FAIL() << text.toStdString();
}

// "Tisk", report `sestava` previewed, the dialogs before the preview answered by `kroky`; the PDF text.
QString tiskH07t(TFormH07* f, const char* sestava, const std::vector<testsupport::ModalniSkript::Krok>& kroky = {})
{
    // The folder is removed when this function returns, so the PDF is read into a string before
    // that.
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        // The steps are queued in the order the dialogs come: choice of the report, the caller's
        // own answers, then the preview that is saved. All of them must be in place before the
        // click on btnTisk.
        s.pak(testsupport::nahledSestavy(QLatin1String(sestava)));
        for (const auto& k : kroky) s.pak(k);
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        cesta::klikni(f->btnTisk);
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    // A preview that was never saved gives an empty string, which callers check before they look
    // for lines in it.
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf, true) : QString();
}

// The line of the PDF text that holds `text`.
QString radekH07t(const QString& pdf, const QString& text)
{
    // Only the first line with the text is returned, and an empty string when there is none.
    for (const QString& l : pdf.split(QLatin1Char('\n')))
        if (l.contains(text)) return l;
    return {};
}

// Counts the "A" that stand alone between spaces, so a capital A within a word doesn't count. An
// empty line also gives 0, so a check for 0 needs proof that the line was found.
int pocetAH07t(const QString& radek)
{
    return int(radek.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).count(QStringLiteral("A")));
}

} // namespace

TEST(UzivatelTiskPrav, TheMenuOverviewLeavesTheRefusedRightsEmpty)
{
    UzivatelskyProgram p;
    ui::Responder& r = p.odpovedi();
    testsupport::ModalniSkript okno;
    okno.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormH07*>(w);
        ASSERT_TRUE(f);
        UzivatelskyProgram::klikni(f->DBGrid1->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        napisH07t(f->pole.value(QStringLiteral("UZIVATEL")), h07t("Novák"));
        napisH07t(f->pole.value(QStringLiteral("HESLO")), QStringLiteral("Tajne1"));
        napisH07t(f->EditKontrola, QStringLiteral("Tajne1"));
        cesta::klikni(f->btnZapsat);
        // Novák's row has to be current before the rights pages are opened, because they edit the
        // current user.
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07t(f->DBGrid1, 1, h07t("Novák"), 1));
        // the receipts' command refused, the correction of stock items too
        testsupport::zalozka(f->PageControl1, h07t("Práva přístupu - menu"));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07t(f->GridMenu, 0, QStringLiteral("423"), 3));
        UzivatelskyProgram::klavesa(Qt::Key_N);
        cesta::klikni(f->btnZapsat);
        testsupport::zalozka(f->PageControl1, h07t("Práva přístupu - knihy"));
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_NO_FATAL_FAILURE(klikniBunkuH07t(f->GridKnihy, 1, QStringLiteral("S010"), 5));
        UzivatelskyProgram::klavesa(Qt::Key_N);
        cesta::klikni(f->btnZapsat);
        // One row for the menu command and one for the book action, so both refusals are stored
        // before anything is printed.
        ASSERT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H012 where CU = 1")),
                  QStringLiteral("2"));

        // only him, every right, the stock group typed in lower case
        r.answer(ui::Yes);
        // Both answers have to be waiting before the print starts: Yes goes to the question about
        // the current user only, No to the one after it.
        r.answer(ui::No);
        const QString pdf = tiskH07t(f, "TUZIVP12", {[](QWidget* w) {
                                         auto* d = qobject_cast<QInputDialog*>(w);
                                         ASSERT_TRUE(d);
                                         d->setTextValue(QStringLiteral("skl"));
                                         d->accept();
                                     }});
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_TRUE(r.saw(h07t("Tisknout pouze aktuálního uživatele ?")));
        EXPECT_TRUE(pdf.contains(h07t("Práva přístupu - menu")));
        const QString prijemky = radekH07t(pdf, h07t("Příjemky, výdejky"));
        // Checked first, because a line that wasn't found would also count as 0 below.
        ASSERT_FALSE(prijemky.isEmpty()) << pdf.toStdString();
        EXPECT_TRUE(prijemky.contains(h07t("Novák")));
        // Only the command was refused, yet no "A" is left on its line: a refused command empties
        // the book actions beside it as well.
        EXPECT_EQ(pocetAH07t(prijemky), 0) << prijemky.toStdString();
        // A line with nothing refused shows five "A", as Skladové karty does below; here the
        // refused F9 of S010 leaves 4.
        EXPECT_EQ(pocetAH07t(radekH07t(pdf, h07t("Položky"))), 4) << pdf.toStdString();
        EXPECT_EQ(pocetAH07t(radekH07t(pdf, h07t("Skladové karty"))), 5);
        // the other groups are left out
        EXPECT_TRUE(radekH07t(pdf, h07t("Účetní deník")).isEmpty());

        // the user list from the first page
        testsupport::zalozka(f->PageControl1, h07t("Seznam uživatelů"));
        // This report needs no answers of its own, so the preview follows the choice of the report
        // directly.
        const QString seznam = tiskH07t(f, "TUZIVP11");
        EXPECT_TRUE(seznam.contains(h07t("Seznam uživatelů")));
        EXPECT_FALSE(radekH07t(seznam, h07t("Novák")).isEmpty()) << seznam.toStdString();
        EXPECT_FALSE(radekH07t(seznam, h07t("správce")).isEmpty());
        cesta::klikni(f->btnKonec);
    });
    // The whole script above runs inside this call, while the users window is open.
    ASSERT_TRUE(p.menu({h07t("Správce"), h07t("Uživatelé")}));
}
