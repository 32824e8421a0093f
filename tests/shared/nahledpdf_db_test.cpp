// The preview's "Uložit do PDF" through the save dialog with the remembered
// folder of the workstation, and "Odeslat mail" with the report's PDF
// attached, sent to a test SMTP server on 127.0.0.1.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"
#include "platform/netservers.h"
#include "reports/nahled.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsireportelement.h"
#include "shared/dialogs/formhd5.h"
#include "shared/dialogs/formhdl.h"
#include "shared/records/parametry.h"
#include "shared/transfer/posta.h"
#include "shared/text/systemove.h"
#include "shared/records/ts002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

// Each test works on the same small report, a single page with one text element, and on an
// installation of its own. The PDF writer is then judged by the files it leaves in the temporary
// folder. Members are destroyed in reverse order of declaration, so the output goes before the
// element definition its item was built from.
class NahledPdfDb : public ::testing::Test {
protected:
    sysdbtest::Instalace ins;
    ui::Responder odpovedi;
    QStringList zpravy() const { return odpovedi.texts(); }
    TSiReportElement e{nullptr};
    TSestVystup v;
    QTemporaryDir dir;

    void SetUp() override
    {
        // The workstation number is the owner under which the last saved path is stored, so the
        // tests read the parameter back with the same value. The preview settings and the mail and
        // subject record are globals that outlive a test; they are emptied here and again in
        // TearDown so that no password or subject reaches the next one.
        TH002.LanCisloPC = 1;
        PdfNahledu = TPdfNahledu{};
        TS002 = TS002Rec{};
        e.Typ = 1;
        e.OFnt.font = QFont(QStringLiteral("Arial"));
        e.OFnt.font.setPointSize(12);
        // The text is laid out in a rectangle of the element's own size, 600 by 40, and the
        // finished lines are handed to the element. Its accents and en dash are deliberate
        // content: the tests look for exactly these characters in the text extracted from the PDF.
        auto p = std::make_unique<TVystPrvek>(&e, 100, 100, 600, 40);
        TRadky lines;
        RozvrhniText(GenRect{0, 0, 600, 40}, QStringLiteral("Vyúčtování služeb – Žďár"), false, e.OFnt, 0, 0, 0, true,
                     lines);
        p->SetRadky(&lines);
        v.PridejPrvek(std::move(p), 0);
    }
    void TearDown() override
    {
        PdfNahledu = TPdfNahledu{};
        TS002 = TS002Rec{};
    }
    QString pdfText(const QString& f) { return testsupport::textPdf(f); }
};

} // namespace

TEST_F(NahledPdfDb, SaveToAFolderRemembersIt)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // A subject of "#" and a path supplies the proposed file name. Only the base name gets into
    // the dialog: ".../prac.pdf" is offered as "prac", without folder or extension.
    TS002.Predmet = QStringLiteral("#") + dir.filePath(QStringLiteral("prac.pdf"));
    const QString folder = dir.filePath(QStringLiteral("F"));
    QDir().mkpath(folder);
    TFormSestP w;
    w.SetVystup(&v);
    struct {
        const char* typed;
        // A name typed without an extension gets ".pdf", while one that already ends in ".PDF" is
        // kept letter for letter.
        const char* file;
    } cases[] = {{"Zprava", "Zprava.pdf"}, {"Druha.PDF", "Druha.PDF"}};
    bool first = true;
    for (const auto& c : cases) {
        testsupport::ModalniSkript s;
        // The answer is prepared before the action is triggered, because the dialog is modal and
        // the checks after the trigger already expect the file. An ASSERT in here leaves only the
        // lambda, not the test.
        s.pak([&](QWidget* d) {
            auto* hdl = qobject_cast<TFormHDL*>(d);
            ASSERT_NE(hdl, nullptr);
            EXPECT_EQ(hdl->windowTitle(), QStringLiteral("Uložit tiskovou sestavu do PDF souboru"));
            // The proposed name is the same in both rounds: it comes from the subject, not from
            // the name typed last time. Only the folder is remembered.
            EXPECT_EQ(hdl->Edit1->text(), QStringLiteral("prac"));
            EXPECT_EQ(hdl->Edit3->echoMode(), QLineEdit::Password);
            // First use: the documents folder; then the folder of the last PDF saved.
            EXPECT_EQ(hdl->Edit2->text(), first ? VratSlozkuDokumentu() : folder);
            hdl->Edit1->setText(QString::fromLatin1(c.typed));
            hdl->Edit2->setText(folder);
            hdl->accept();
        });
        w.ActionSave->trigger();
        const QString target = folder + QLatin1Char('/') + QString::fromLatin1(c.file);
        EXPECT_TRUE(QFile::exists(target)) << c.file;
        // What is stored is the full path of the file, not the folder, under the workstation's
        // number. The next dialog takes the folder from it, so after ".../F/Zprava.pdf" the second
        // round opens with ".../F".
        EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("SAVETOPDF1")), target);
        EXPECT_TRUE(pdfText(target).contains(QStringLiteral("Vyúčtování služeb – Žďár"))) << c.file;
        first = false;
    }
    // The extension must be recognised whatever its letter case; otherwise the second name would
    // have ended as "Druha.PDF.pdf".
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Druha.PDF.pdf")));
    EXPECT_TRUE(zpravy().isEmpty());
}

// Password and encryption chosen in the dialog hold for that one save. The dialog starts from the
// global settings, and after the save these must have their former values again.
TEST_F(NahledPdfDb, SaveEncryptedThenTheSettingsComeBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) GTEST_SKIP() << "no qpdf";
    TS002.Predmet = QStringLiteral("#") + dir.filePath(QStringLiteral("prac.pdf"));
    // A password set beforehand tells a restored setting from one that was merely emptied.
    PdfNahledu.HesloPdf = QStringLiteral("stare");
    TFormSestP w;
    w.SetVystup(&v);
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* d) {
        auto* hdl = qobject_cast<TFormHDL*>(d);
        ASSERT_NE(hdl, nullptr);
        EXPECT_EQ(hdl->Edit3->text(), QStringLiteral("stare"));
        EXPECT_FALSE(hdl->CheckBox1->isChecked());
        hdl->Edit1->setText(QStringLiteral("Tajna"));
        hdl->Edit2->setText(dir.path());
        hdl->Edit3->setText(QStringLiteral("abc"));
        hdl->CheckBox1->setChecked(true);
        hdl->accept();
    });
    w.SavePDF1();
    const QString target = dir.filePath(QStringLiteral("Tajna.pdf"));
    // The page count doubles as the test of encryption: without the password the file cannot be
    // read and the result is -1, with "abc" it is the report's one page.
    EXPECT_EQ(PocetStranPdf(target), -1);
    EXPECT_EQ(PocetStranPdf(target, QStringLiteral("abc")), 1);
    EXPECT_EQ(PdfNahledu.HesloPdf, QStringLiteral("stare"));
    EXPECT_FALSE(PdfNahledu.SifrovatPdf);
}

// A failed save gives one message with the full target path, creates no folder and leaves the
// remembered path as it was.
TEST_F(NahledPdfDb, SaveIntoAMissingFolderFailsCleanly)
{
    TS002.Predmet = QStringLiteral("#") + dir.filePath(QStringLiteral("prac.pdf"));
    TFormSestP w;
    w.SetVystup(&v);
    // Two levels are missing here, "neni" and "tady" within it, so the file cannot be opened for
    // writing unless somebody creates the folders first.
    const QString folder = dir.filePath(QStringLiteral("neni/tady"));
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* d) {
        auto* hdl = qobject_cast<TFormHDL*>(d);
        ASSERT_NE(hdl, nullptr);
        hdl->Edit1->setText(QStringLiteral("Zprava"));
        hdl->Edit2->setText(folder);
        hdl->accept();
    });
    w.SavePDF1();
    ASSERT_EQ(zpravy().size(), 1);
    // The path in the message already carries the added ".pdf", so the user sees the name that was
    // really tried. A carriage return separates it from the text.
    EXPECT_EQ(zpravy()[0], QStringLiteral("Chyba při ukládání sestavy do PDF souboru: \r") + folder +
                               QStringLiteral("/Zprava.pdf"));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Nothing has been saved on this workstation yet, so an empty parameter shows that the path is
    // stored only after success.
    EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("SAVETOPDF1")), QString());
}

TEST_F(NahledPdfDb, MailCarriesThePdf)
{
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    // The port is taken from the running test server, so the server has to be created before the
    // settings are filled in.
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
    TH002.Uzivatel = QStringLiteral("Novák");
    TS002.MailAdr = QStringLiteral("odberatel@example.cz");
    // The subject also names the attachment, and it holds characters unfit for a file name.
    // "Faktura: 2024/15" has to come out as "Faktura_202415.pdf": one underscore between the words
    // and no slash.
    TS002.Predmet = QStringLiteral("Faktura: 2024/15");
    TFormSestP w;
    w.SetVystup(&v);
    // Filled inside the dialog's script and read after the action returns, so it has to live
    // outside the lambda.
    QString priloha;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* d) {
        auto* hd5 = qobject_cast<TFormHD5*>(d);
        ASSERT_NE(hd5, nullptr);
        EXPECT_EQ(hd5->EditKomu->text(), QStringLiteral("odberatel@example.cz"));
        ASSERT_EQ(hd5->ListBox1->count(), 1);
        // The name goes to the compose window in double quotes, as names with blanks need.
        priloha = hd5->ListBox1->item(0)->text().remove(QLatin1Char('"'));
        hd5->Odeslat();
    });
    w.ActionMail->trigger();
    EXPECT_EQ(QFileInfo(priloha).fileName(), QStringLiteral("Faktura_202415.pdf"));
    ASSERT_EQ(smtp.mails().size(), 1);
    // The message is checked as raw bytes, as the server received it: the file name, one of two
    // accepted content types, and the start of the encoded PDF.
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    EXPECT_TRUE(mail.contains("Faktura_202415.pdf"));
    EXPECT_TRUE(mail.contains("application/pdf") || mail.contains("application/octet-stream"));
    EXPECT_TRUE(mail.contains("JVBERi0"));   // the attachment's "%PDF-" in base64
    QFile::remove(priloha);
}

// Files in the main form's attachment list are joined to the end of the PDF being written, here
// without any dialog.
TEST_F(NahledPdfDb, TheSharedAttachmentListIsAppended)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The attachment is a real PDF made by the same writer from a second one-page output, with a
    // text that the main report does not contain.
    TSestVystup priloha;
    TSiReportElement e2{nullptr};
    e2.Typ = 1;
    e2.OFnt = e.OFnt;
    auto p = std::make_unique<TVystPrvek>(&e2, 0, 0, 600, 40);
    TRadky lines;
    RozvrhniText(GenRect{0, 0, 600, 40}, QStringLiteral("Obchodní podmínky"), false, e2.OFnt, 0, 0, 0, true, lines);
    p->SetRadky(&lines);
    priloha.PridejPrvek(std::move(p), 0);
    const QString fp = dir.filePath(QStringLiteral("podminky.pdf"));
    ASSERT_TRUE(ZapisPdfSoubor(priloha, fp));
    ASSERT_NE(FormH02, nullptr);
    // The list belongs to the main form and not to the output, so it is emptied right after the
    // write; otherwise later PDFs would get the same pages.
    FormH02->SeznamPriloh = {fp};
    QString f = dir.filePath(QStringLiteral("faktura.pdf"));
    EXPECT_TRUE(WritePDF1(v, false, f, false));
    FormH02->SeznamPriloh.clear();
    // One page of the report and one of the attachment. The order of the two texts then shows that
    // the attachment follows the report.
    EXPECT_EQ(PocetStranPdf(f), 2);
    const QString t = pdfText(f);
    EXPECT_LT(t.indexOf(QStringLiteral("Vyúčtování")), t.indexOf(QStringLiteral("Obchodní podmínky")));
}
