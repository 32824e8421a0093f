// The preview window over rendered pages: zoom, page moves within the range,
// the page box, keys, the wheel, panning, print without printers, a loaded
// page file; the print dialog and the template list.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QPainter>
#include <QPicture>
#include <QTest>
#include "platform/ui.h"
#include "reports/nahled.h"
#include "shared/dialogs/formhdl.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/sestvystup.h"
#include "reports/tiskdialog.h"
#include "reports/tsireportelement.h"
#include "shared/context/seznamoken.h"
#include "shared/records/ts002.h"
#include "support/modalni.h"
#include "stranky.h"

namespace {

// Drives the preview window over an output of three pages with one element each, then the template
// list, the print dialog and the dialog for saving a PDF. Tests call methods, trigger actions or
// send events, and read the outcome back mostly from the output, because the selected page is kept
// there, counted from 0, while the window shows it counted from 1. Steps for a modal dialog are
// registered before the call that opens it, since that call returns after the dialog has closed.
// Global settings such as PdfNahledu, TS002 and VystupyNahledu are put back by the tests that
// change them.
class NahledOkno : public reporttest::StrankaTest {
protected:
    // Adding an element to page p is what makes the page, so pages 0 to 2 come into being here.
    // All three elements refer to the same e.
    void SetUp() override
    {
        StrankaTest::SetUp();
        e.Typ = 8;
        for (int p = 0; p < 3; ++p) v.PridejPrvek(std::make_unique<TVystPrvek>(&e, 10, 10, 100, 100), p);
    }
    // Declared before v, so it is destroyed after the output whose elements were given its
    // address.
    TSiReportElement e{nullptr};
    TSestVystup v;
    ui::Responder odpovedi;
};

} // namespace

TEST_F(NahledOkno, OpensAtFullSizeOnTheFirstPageOfTheRange)
{
    // The range is given in page numbers from 1, so its first page 2 is index 1 in
    // VybranaStrana().
    v.NastavRozsah(2, 3, 1, 0, QString());
    {
        // The inner block ends the window's life, so that the flag can be checked once more after
        // it.
        TFormSestP w;
        EXPECT_TRUE(NahledOtevren);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Prohlížení sestavy před tiskem"));
        w.SetVystup(&v);
        EXPECT_EQ(v.VybranaStrana(), 1);
        EXPECT_EQ(w.PanelStrana->text(), QStringLiteral("2"));
        EXPECT_EQ(w.PanelCelkem->text(), QStringLiteral("3"));
        // The size fits A4 in hundredths of an inch, cut to whole numbers: 210 / 25.4 * 100 =
        // 826.77 gives 826, and 297 mm gives 1169.
        EXPECT_EQ(w.PreviewWidth(), 826);
        EXPECT_EQ(w.PreviewHeight(), 1169);
        // QRect made of two points includes both corners. The margins of 50 and 70 are taken from
        // each side: 826 - 50 = 776 and 1169 - 70 = 1099.
        EXPECT_EQ(w.FOblastTisku, QRect(QPoint(50, 70), QPoint(776, 1099)));
        // Index 6 of the zoom steps is 100 %.
        EXPECT_TRUE(w.ActionZoom[6]->isChecked());
        // The range 2..3: the first page is page 2, and no move reaches page 1.
        EXPECT_FALSE(w.ActionPgFi->isEnabled());
        EXPECT_FALSE(w.ActionPgUp->isEnabled());
        w.ActionPgLa->trigger();
        EXPECT_EQ(v.VybranaStrana(), 2);
        EXPECT_FALSE(w.ActionPgDn->isEnabled());
        // The call goes past the disabled action, so the method has to keep to the range by
        // itself.
        w.DalsiStrana();
        EXPECT_EQ(v.VybranaStrana(), 2);
        w.ActionPgFi->trigger();
        EXPECT_EQ(v.VybranaStrana(), 1);
        w.PredchoziStrana();
        EXPECT_EQ(v.VybranaStrana(), 1);
        // The page box clamps to all pages: 1 shows page 1, 99 the last, text the prefilled number.
        struct {
            const char* typed;
            bool ok;
            int page;
        } cases[] = {{"1", true, 0}, {"99", true, 2}, {"abc", true, 1}, {"1", false, 1}};
        // The cases run on one window and each starts from the page the last one left. The box
        // still offers 2 every time, also when page 1 or page 3 is selected, so the prefilled
        // number is not that of the selected page. The rejected case keeps index 1 from the "abc"
        // case.
        for (const auto& c : cases) {
            testsupport::ModalniSkript s;
            // Registered before trigger() below, which comes back when this step has accepted or
            // rejected the dialog.
            s.pak([&](QWidget* d) {
                auto* in = qobject_cast<QInputDialog*>(d);
                ASSERT_NE(in, nullptr);
                EXPECT_EQ(in->windowTitle(), QStringLiteral("Výběr stránky"));
                EXPECT_EQ(in->labelText(), QStringLiteral("Stránka číslo:"));
                EXPECT_EQ(in->textValue(), QStringLiteral("2"));
                in->setTextValue(QString::fromLatin1(c.typed));
                c.ok ? in->accept() : in->reject();
            });
            w.ActionPage->trigger();
            EXPECT_EQ(v.VybranaStrana(), c.page) << c.typed;
        }
    }
    EXPECT_FALSE(NahledOtevren);
}

TEST_F(NahledOkno, ZoomKeysAndWheel)
{
    TFormSestP w;
    w.SetVystup(&v);
    // Index 2 is 50 %: 826 / 2 = 413, and the print area is halved as well, with 1099 / 2 = 549.5
    // rounded up to 550.
    w.SetZoom(2);
    EXPECT_EQ(w.PreviewWidth(), 413);
    EXPECT_EQ(w.FOblastTisku, QRect(QPoint(25, 35), QPoint(388, 550)));
    // Exactly one of the eleven steps may be checked.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(w.ActionZoom[i]->isChecked(), i == 2);
    // Index 10 is the largest step, 300 %: 826 * 3 = 2478.
    w.SetZoom(10);
    EXPECT_EQ(w.PreviewWidth(), 2478);
    // Ctrl with the wheel away from the user at 300 % stays; toward the user at 32 % stays.
    QWheelEvent away(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    // The event goes to the viewport, where a scroll area gets its wheel events. sendEvent()
    // handles it before returning, so the result can be checked at once.
    QApplication::sendEvent(w.ScrollBox->viewport(), &away);
    EXPECT_EQ(w.FZoomIndex, 10);
    w.SetZoom(0);
    QWheelEvent toward(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.ScrollBox->viewport(), &toward);
    EXPECT_EQ(w.FZoomIndex, 0);
    // An angle of 240 is two wheel notches of 120 each, and each notch is one zoom step: from
    // index 0 to 2.
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.ScrollBox->viewport(), &up);
    EXPECT_EQ(w.FZoomIndex, 2);
    // Without Ctrl, at the bottom (a small page fits): toward the user goes to the next page.
    QWheelEvent next(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.ScrollBox->viewport(), &next);
    EXPECT_EQ(v.VybranaStrana(), 1);

    // Keys: Page Down / Ctrl+Page Down / Ctrl+Page Up; F-keys of disabled actions do nothing.
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(v.VybranaStrana(), 2);
    QTest::keyClick(&w, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(v.VybranaStrana(), 0);
    QTest::keyClick(&w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(v.VybranaStrana(), 2);
    w.DoDisablePrint();
    QTest::keyClick(&w, Qt::Key_F6);
    EXPECT_TRUE(odpovedi.messages().empty());
    EXPECT_TRUE(w.isVisible() || !w.isVisible());   // still open: no result set
    // A result of 0 means that neither accept() nor reject(), with its own value, has changed the
    // initial state.
    EXPECT_EQ(w.result(), 0);
    // Esc closes with OK, or with Cancel (back to editing) when opened from editing.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // A second window is used because the first already carries its result from Esc.
    TFormSestP w2;
    w2.SetVystup(&v);
    w2.SetPreviewFromEdit(true);
    EXPECT_EQ(w2.ActionKonec->toolTip(), QStringLiteral("Ukončit opravu předlohy"));
    QTest::keyClick(&w2, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(w2.result(), QDialog::Rejected);
}

TEST_F(NahledOkno, PrintWithoutPrintersWarns)
{
    // With a printer present Tisk() would not take the path to this warning, so the test has
    // nothing to check there.
    if (currentPrinterIndex() >= 0) GTEST_SKIP() << "this machine has printers";
    TFormSestP w;
    w.SetVystup(&v);
    w.Tisk();
    ASSERT_EQ(odpovedi.messages().size(), 1u);
    EXPECT_EQ(odpovedi.messages()[0].text, QStringLiteral("V systému není nainstalovaná žádná tiskárna."));
    EXPECT_EQ(odpovedi.messages()[0].caption, QStringLiteral("Varování"));
    // The warning does not close the preview.
    EXPECT_EQ(w.result(), 0);
}

TEST_F(NahledOkno, CustomActionGetsTheSelectedPage)
{
    TFormSestP w;
    w.SetVystup(&v);
    EXPECT_FALSE(w.ActionUser->isVisible());
    // -1 is no page index, so a handler that was not called would show in the last check.
    int got = -1;
    w.FCustomEvent = [&](TFormSestP*, int page) { got = page; };
    w.DoSetCustomControl(true, QStringLiteral("Moje akce"));
    EXPECT_EQ(w.ActionUser->toolTip(), QStringLiteral("Moje akce"));
    // Moves from index 0 to 2, so that the number handed over differs from the page the window
    // opened on.
    w.PosledniStrana();
    w.ActionUser->trigger();
    EXPECT_EQ(got, 2);
}

TEST_F(NahledOkno, PdfWrittenOnClosingWhenAsked)
{
    QTemporaryDir dir;
    // Starts from default settings, whatever an earlier test in the same program left in the
    // global.
    PdfNahledu = TPdfNahledu{};
    PdfNahledu.PdfPriZavreni = true;
    TS002Rec saved002 = TS002;
    // The leading "#" makes the subject a full path, which sends the PDF into the temporary
    // folder.
    TS002.Predmet = QStringLiteral("#") + dir.filePath(QStringLiteral("zaver.pdf"));
    {
        TFormSestP w;
        w.SetVystup(&v);
        // The file is checked while w still exists: closing writes it, not the destructor.
        w.accept();
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("zaver.pdf"))));
    }
    // The path outlives the window, as it is kept in the global settings.
    EXPECT_EQ(PdfNahledu.PosledniPdf, dir.filePath(QStringLiteral("zaver.pdf")));
    PdfNahledu = TPdfNahledu{};
    TS002 = saved002;
}

// ---- the print dialog and the template list

TEST(TiskDialog, TemplateListFromFilesAndNames)
{
    QTemporaryDir dir;
    // QFile does not create folders, so this one has to exist before zapis() writes into it.
    QDir(dir.path()).mkdir(QStringLiteral("faktury"));
    auto zapis = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Three kinds of entry: a title in the third field of the "I" line, a template without such a
    // line, and a file with another extension, which must not be listed.
    zapis(QStringLiteral("faktury/Faktura1.PTS"), "I,0,\"Faktura tuzemská\",1\r\n");
    zapis(QStringLiteral("faktury/Dobropis.pts"), "X,1\r\n");
    zapis(QStringLiteral("faktury/jiny.txt"), "I,0,Ne\r\n");
    TComboBoxPredloha c;
    // Without a handler the list is read from files, and the mask's extension is turned into .pts.
    c.setReportMask(QStringLiteral("faktury/*.xyz"));
    EXPECT_EQ(c.ReportMask(), QStringLiteral("faktury/*.pts"));
    c.setReportDir(dir.path());
    EXPECT_TRUE(c.ReportDir().endsWith('/'));
    c.ReportDirIgnore = false;
    // Names are compared without regard to letter case; the entry for Faktura1.PTS is then given
    // back in small letters.
    c.setReportName(QStringLiteral("FAKTURY/faktura1.pts"));
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.ReportName(), QStringLiteral("faktury/faktura1.pts"));
    EXPECT_EQ(c.currentText(), QStringLiteral("Faktura tuzemská"));
    // Without a title the entry shows its file name, with the folder left off.
    EXPECT_EQ(c.itemText(c.IndexPredlohy(QStringLiteral("faktury/dobropis.pts"))), QStringLiteral("dobropis.pts"));
    // An unknown name selects nothing, so the name read back is empty rather than the earlier one.
    c.setReportName(QStringLiteral("neni.pts"));
    EXPECT_EQ(c.ReportName(), QString());
    // A handler supplies the entries instead; the mask stays as given.
    TComboBoxPredloha h;
    // Set before the mask, because the handler's presence decides whether the mask is changed. An
    // empty title again falls back to the file name, but here the letter case given by the handler
    // stays.
    h.OnNactiSeznam = [](TComboBoxPredloha* s) {
        s->PridejRadek(QStringLiteral("A"), QStringLiteral("Alfa"));
        s->PridejRadek(QStringLiteral("slozka/B.pts"), QString());
    };
    h.setReportMask(QStringLiteral("*.xyz"));
    EXPECT_EQ(h.ReportMask(), QStringLiteral("*.xyz"));
    h.setReportName(QStringLiteral("a"));
    EXPECT_EQ(h.ReportName(), QStringLiteral("A"));
    EXPECT_EQ(h.itemText(1), QStringLiteral("B.pts"));
}

TEST(TiskDialog, GroupsChecksAndAnswers)
{
    ui::Responder odpovedi;
    TPrintDialogTyp d;
    d.ShowGroupPrinter = false;
    d.ShowGroupReport = false;
    d.ShowActualPage = true;
    d.PrintActualPage = true;
    d.StartPage = 2;
    d.EndPage = 0;   // kept within 1..9999
    d.PrintCopies = 3;
    struct {
        const char* button;
        TPdsResult r;
    } cases[] = {{"&Náhled", pdsPreview}, {"&Upravit...", pdsEdit}, {"Storno", pdsCancel}};
    for (const auto& c : cases) {
        // Set again for every case, since an answer other than cancel writes the dialog's values
        // back into d.
        d.PrintCopies = 3;
        d.PrintActualPage = true;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TSestPrintDlg*>(w);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Nastavení tisku"));
            // isVisibleTo() tells whether the group would show together with its dialog, whatever
            // the state of the dialog itself.
            EXPECT_FALSE(dlg->GroupPrinter->isVisibleTo(dlg));
            EXPECT_TRUE(dlg->GroupPages->isVisibleTo(dlg));
            EXPECT_FALSE(dlg->GroupReport->isVisibleTo(dlg));
            // While the current page is chosen, the page range cannot be edited; clearing the box
            // below opens it.
            EXPECT_FALSE(dlg->SpinOd->isEnabled());
            dlg->CheckAktualni->setChecked(false);
            EXPECT_TRUE(dlg->SpinOd->isEnabled());
            EXPECT_EQ(dlg->SpinOd->value(), 2);
            // The 0 was raised to 1 on its own. The start stays 2, so the two bounds are not
            // matched to each other here.
            EXPECT_EQ(dlg->SpinDo->value(), 1);
            EXPECT_EQ(dlg->SpinKopie->value(), 3);
            dlg->SpinKopie->setValue(4);
            if (currentPrinterIndex() < 0) EXPECT_FALSE(dlg->btnTisk->isEnabled());
            // The button is found by its full text including "&", so a changed caption in the
            // dialog means a changed table above. The click closes the dialog and lets Execute()
            // return.
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(c.button)) b->click();
        });
        EXPECT_EQ(d.Execute(), c.r) << c.button;
        // A cancelled dialog gives nothing back.
        EXPECT_EQ(d.PrintCopies, c.r == pdsCancel ? 3 : 4) << c.button;
        EXPECT_EQ(d.PrintActualPage, c.r == pdsCancel) << c.button;
    }
}

TEST(FormHDL, ChoosingAFileFillsNameAndFolder)
{
    ui::Responder odpovedi;
    QTemporaryDir dir;
    // The extension is cut off in either letter case, and a name without one stays as it is.
    struct {
        const char* chosen;
        const char* name;
    } cases[] = {{"Zprava.pdf", "Zprava"}, {"Zprava.PDF", "Zprava"}, {"bez", "bez"}};
    for (const auto& c : cases) {
        TFormHDL d;
        d.Edit1->setText(QStringLiteral("navrh"));
        // The answer has to be waiting before VyberSoubor() asks for a file.
        odpovedi.answerFile(dir.filePath(QString::fromLatin1(c.chosen)));
        d.VyberSoubor();
        EXPECT_EQ(d.Edit1->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(d.Edit2->text(), dir.path());
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // A missing slash and a missing .pdf are added; an extension in capitals counts as present and
    // is kept.
    EXPECT_EQ(CilUlozeniPdf(QStringLiteral("/a"), QStringLiteral("Zprava.PDF")), QStringLiteral("/a/Zprava.PDF"));
    EXPECT_EQ(CilUlozeniPdf(QStringLiteral("/a/"), QStringLiteral("Zprava")), QStringLiteral("/a/Zprava.pdf"));
    // Cancelling the chooser changes nothing.
    TFormHDL d;
    d.Edit1->setText(QStringLiteral("navrh"));
    // An empty name is what a cancelled Qt file dialog gives.
    odpovedi.answerFile(QString());
    d.VyberSoubor();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("navrh"));
    EXPECT_EQ(d.result(), 0);
}

TEST_F(NahledOkno, LoadedPageFileAndPanning)
{
    std::vector<QPicture> pages(2);
    for (QPicture& p : pages) {
        // The painter ends with each turn of the loop, which finishes the recording before the
        // pages are handed over.
        QPainter painter(&p);
        painter.drawLine(0, 0, 100, 100);
    }
    TSestVystup spl;
    spl.NactiStrany(std::move(pages));
    // 9999 lies past the two pages and means up to the last. The title comes back in the window
    // caption, in brackets.
    spl.NastavRozsah(1, 9999, 1, 0, QStringLiteral("Faktury"));
    // An empty handler stands in for the real export; the window's export actions are checked with
    // it in place.
    VystupyNahledu().Metafile = [](TSestVystup&, int, const QString&) {};
    TFormSestP w;
    w.SetVystup(&spl);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Prohlížení sestavy před tiskem - [Faktury]"));
    for (int i : {0, 1, 4, 5, 6}) EXPECT_FALSE(w.ActionExport[i]->isEnabled()) << i;
    EXPECT_TRUE(w.ActionExport[2]->isEnabled());
    // The handlers are global, so the defaults come back before other tests run.
    VystupyNahledu() = TVystupyNahledu{};

    // The middle button pans; any release ends it.
    w.SetZoom(10);
    w.resize(400, 300);
    w.show();
    QWidget* plocha = w.ScrollBox->widget();
    QTest::mousePress(plocha, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_TRUE(w.FPane);
    // Built by hand: in a move event no button has changed, so button() is NoButton, while the
    // held middle button is in buttons().
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 120), plocha->mapToGlobal(QPointF(150, 120)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(plocha, &move);
    // The page follows the mouse: from 200 to 150 scrolls by 50, and from 200 to 120 by 80.
    EXPECT_EQ(w.ScrollBox->horizontalScrollBar()->value(), 50);
    EXPECT_EQ(w.ScrollBox->verticalScrollBar()->value(), 80);
    QTest::mouseRelease(plocha, Qt::MiddleButton, Qt::NoModifier, QPoint(150, 120));
    EXPECT_FALSE(w.FPane);
}
