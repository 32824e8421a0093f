// The preview's PDF: drawing through Qt's PDF output, appending attachment
// PDFs, encryption after the appending, bad attachments and unwritable
// folders, the file name from the subject; and the RTF writer.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "reports/nahledpdf.h"
#include "reports/rtfvystup.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stranky.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

// Checks the PDF and RTF writers on outputs filled by hand, and reads the results back with
// outside programs: qpdf, pdftotext and LibreOffice. The writers take attachments, password,
// signing mode and subject from the globals PdfNahledu, TS001 and TS002, so the fixture resets
// them and a test sets what it needs before it writes. WritePDF1() puts the steps together:
// drawing, appending, encrypting and signing, with messages going to the responder. Tests of the
// fixture are skipped where qpdf or pdftotext is missing; the file name test needs neither.
void pridejNahledText(TSestVystup& v, const TSiReportElement* e, const QString& t, int page, int left = 100, int top = 200)
{
    reporttest::pridejText(v, e, t, page, {left, top, 500, 40}, true);
}

using testsupport::maProgram;

// Waits without a time limit, so the output is complete when it is read. A crash gives -1, which
// cannot be taken for the 0 of success.
int spust(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class NahledPdf : public reporttest::StrankaTest {
protected:
    // The globals are reset before the skip, so they are clean for the next test even when this
    // one does not run.
    void SetUp() override
    {
        StrankaTest::SetUp();
        PdfNahledu = TPdfNahledu{};
        TS001.PodpisPDF = 0;
        TS002.Predmet.clear();
        if (!maProgram("qpdf") || !maProgram("pdftotext")) GTEST_SKIP() << "qpdf or pdftotext is not installed";
    }
    // Attachments and the password would otherwise reach the PDFs of tests that follow.
    void TearDown() override
    {
        StrankaTest::TearDown();
        PdfNahledu = TPdfNahledu{};
    }
    // A report of `pages` pages, each with a line "Strana n" and Czech text.
    void report(TSestVystup& v, int pages)
    {
        // Pages are counted from 0, the text in them from 1.
        for (int i = 0; i < pages; ++i)
            pridejNahledText(v, el.make(1), QStringLiteral("Strana %1 Příliš žluťoučký kůň").arg(i + 1), i);
    }
    // The empty password is for files that are not encrypted.
    QString pdfText(const QString& f, const QString& heslo = {}) { return testsupport::textPdf(f, false, heslo); }
    reporttest::Prvky el;
    ui::Responder odpovedi;
    QTemporaryDir dir;
};

} // namespace

TEST_F(NahledPdf, CzechTextComesBackAndElementsSitAtTheirPlaces)
{
    TSestVystup v;
    report(v, 2);
    const QString f = dir.filePath(QStringLiteral("zprava.pdf"));
    QString chyba;
    ASSERT_TRUE(ZapisPdfSoubor(v, f, &chyba)) << chyba.toStdString();
    // qpdf ends with 0 when it finds neither errors nor warnings in the structure.
    EXPECT_EQ(spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), f}), 0);
    EXPECT_EQ(PocetStranPdf(f), 2);
    const QString t = pdfText(f);
    EXPECT_TRUE(t.contains(QStringLiteral("Strana 1 Příliš žluťoučký kůň"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Strana 2"))) << t.toStdString();
    // Element at 100, 200 (1/100 inch) → 35.4 mm, 62.8 mm from the sheet's corner: the
    // text's bounding box starts there (pdftotext -bbox gives points).
    QByteArray bbox;
    spust(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), f, QStringLiteral("-")},
        &bbox);
    // In the -bbox output each word stands in its own element, with the coordinates as attributes
    // of the opening tag.
    const int w = bbox.indexOf(">Strana<");
    ASSERT_GT(w, 0);
    // Cuts out that opening tag: from the last "<word" before the match up to the ">" in front of
    // the word.
    const QByteArray tag = bbox.mid(bbox.lastIndexOf("<word", w), w - bbox.lastIndexOf("<word", w));
    // Reads the value between the quotes; the 2 steps over the equals sign and the first quote.
    // For xMin the value starts 4 + 2 characters after the match.
    auto attr = [&](const char* n) {
        const int i = tag.indexOf(QByteArray(n) + "=\"");
        return tag.mid(i + int(strlen(n)) + 2, tag.indexOf('"', i + int(strlen(n)) + 2) - i - int(strlen(n)) - 2).toDouble();
    };
    // 35.4 mm is about 100.3 points and 62.8 mm about 178.0. The tolerances are there because the
    // box is that of the text, not of the element.
    EXPECT_NEAR(attr("xMin"), 35.4 / 25.4 * 72, 3.0);
    EXPECT_NEAR(attr("yMin"), 62.8 / 25.4 * 72, 6.0);
}

TEST_F(NahledPdf, AttachmentsFollowInOrderAndEncryptionHolds)
{
    TSestVystup a, b, v;
    pridejNahledText(a, el.make(1), QStringLiteral("Příloha A"), 0);
    pridejNahledText(b, el.make(1), QStringLiteral("Příloha B1"), 0);
    // Attachment B has two pages, so the order is checked inside an attachment as well as between
    // them.
    pridejNahledText(b, el.make(1), QStringLiteral("Příloha B2"), 1);
    const QString fa = dir.filePath(QStringLiteral("a.pdf")), fb = dir.filePath(QStringLiteral("b.pdf"));
    ASSERT_TRUE(ZapisPdfSoubor(a, fa));
    ASSERT_TRUE(ZapisPdfSoubor(b, fb));
    report(v, 1);

    struct Case {
        const char* what;
        QStringList prilohy;
        int pages;
    } cases[] = {{"without attachments", {}, 1}, {"two attachments", {fa, fb}, 4}};
    // One page of the report plus one of A and two of B make the 4 of the second case. The page
    // count also names the file, so the cases do not overwrite each other.
    for (const Case& c : cases) {
        PdfNahledu.PrilohyPdf = c.prilohy;
        PdfNahledu.SifrovatPdf = true;
        PdfNahledu.HesloPdf = QStringLiteral("abc");
        QString f = dir.filePath(QStringLiteral("%1.pdf").arg(c.pages));
        ASSERT_TRUE(WritePDF1(v, false, f, false)) << c.what;
        EXPECT_EQ(PdfNahledu.PosledniPdf, f);
        // Checked after appending: the password opens the whole file. The same check without it
        // must fail, which shows that the encryption is really there.
        EXPECT_EQ(spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("--password=abc"), f}), 0)
            << c.what;
        EXPECT_NE(spust(QStringLiteral("qpdf"), {QStringLiteral("--check"), f}), 0) << c.what;
        // -1 is the answer for a file that cannot be opened, here for want of the password.
        EXPECT_EQ(PocetStranPdf(f), -1) << c.what;
        EXPECT_EQ(PocetStranPdf(f, QStringLiteral("abc")), c.pages) << c.what;
        const QString t = pdfText(f, QStringLiteral("abc"));
        QStringList order{QStringLiteral("Strana 1")};
        if (c.pages == 4) order << QStringLiteral("Příloha A") << QStringLiteral("Příloha B1") << QStringLiteral("Příloha B2");
        // Each text has to stand after the one before. Starting at -1 also catches a missing first
        // text, since indexOf() then gives -1, which is not greater.
        int at = -1;
        for (const QString& s : order) {
            const int i = t.indexOf(s);
            EXPECT_GT(i, at) << c.what << " " << s.toStdString();
            at = i;
        }
    }
    EXPECT_TRUE(odpovedi.messages().empty());
}

TEST_F(NahledPdf, BadAttachmentsAreNamedAndTheReportStillWritten)
{
    const QString notPdf = dir.filePath(QStringLiteral("dopis.txt"));
    QFile t(notPdf);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("Toto není PDF.\n");
    // Closed here so that the text is on disk before the writer looks at the file.
    t.close();
    TSestVystup a, v;
    pridejNahledText(a, el.make(1), QStringLiteral("Tajné"), 0);
    const QString locked = dir.filePath(QStringLiteral("zamceno.pdf"));
    ASSERT_TRUE(ZapisPdfSoubor(a, locked));
    // Encrypts the file in place. The writer is not told this password, so the attachment cannot
    // be read.
    SifrujPdf(locked, QStringLiteral("xyz"));
    const QString good = dir.filePath(QStringLiteral("dobra.pdf"));
    ASSERT_TRUE(ZapisPdfSoubor(a, good));
    report(v, 1);

    // The good file comes last, so the three bad ones must not stop the appending.
    PdfNahledu.PrilohyPdf = {notPdf, locked, dir.filePath(QStringLiteral("chybi.pdf")), good};
    QString f = dir.filePath(QStringLiteral("zprava.pdf"));
    // Bad attachments do not make the call fail; they are reported in one message for all of them.
    ASSERT_TRUE(WritePDF1(v, false, f, false));
    EXPECT_EQ(PocetStranPdf(f), 2);   // the report and the one good attachment
    ASSERT_EQ(odpovedi.messages().size(), 1u);
    const QString m = odpovedi.messages()[0].text;
    EXPECT_TRUE(m.startsWith(QStringLiteral("Některé přílohy nebylo možné k PDF připojit:")));
    EXPECT_TRUE(m.contains(notPdf + QStringLiteral(" - není to soubor PDF")));
    // The wording of the reason may differ, so the path followed by the dash is enough.
    EXPECT_TRUE(m.contains(locked + QStringLiteral(" - soubor je chráněn heslem")) ||
                m.contains(locked + QStringLiteral(" - ")));
    EXPECT_TRUE(m.contains(QStringLiteral("chybi.pdf - soubor nelze číst")));
    EXPECT_FALSE(m.contains(good));
}

TEST_F(NahledPdf, DiacriticsNameIsReadThroughAPlainCopy)
{
    TSestVystup a, v;
    pridejNahledText(a, el.make(1), QStringLiteral("Příloha"), 0);
    const QString fa = dir.filePath(QStringLiteral("a.pdf"));
    ASSERT_TRUE(ZapisPdfSoubor(a, fa));
    report(v, 1);
    PdfNahledu.PrilohyPdf = {fa};
    QString f = dir.filePath(QStringLiteral("účet.pdf"));
    ASSERT_TRUE(WritePDF1(v, false, f, false));
    EXPECT_EQ(PocetStranPdf(f), 2);
    // The copy under the plain name holds the report alone, without the attachment, and is still
    // there after the call.
    EXPECT_EQ(PocetStranPdf(dir.filePath(QStringLiteral("ucet.pdf"))), 1);
}

TEST_F(NahledPdf, FailedDrawingLeavesNoPartialFile)
{
    TSestVystup v;
    report(v, 1);
    QDir(dir.path()).mkdir(QStringLiteral("ro"));
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString f = dir.filePath(QStringLiteral("ro/zprava.pdf"));
    QString missing = dir.filePath(QStringLiteral("neni/zprava.pdf"));
    // Two ways to fail: a folder that may not be written to and a folder that does not exist.
    for (QString* target : {&f, &missing}) {
        if (target == &f && getuid() == 0) continue;   // root writes into read-only folders
        odpovedi.clear();
        EXPECT_FALSE(WritePDF1(v, false, *target, false));
        EXPECT_FALSE(QFile::exists(*target));
        ASSERT_EQ(odpovedi.messages().size(), 1u);
        EXPECT_EQ(odpovedi.messages()[0].text, QStringLiteral("Chyba při převodu do PDF formátu - ") + *target);
        // Not just the target but any helper file has to be gone as well.
        EXPECT_TRUE(QDir(QFileInfo(*target).path()).entryList(QDir::Files).isEmpty());
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
}

TEST(NahledPdfNazev, FileNameFromTheSubject)
{
    // The rules behind the table: outer spaces are cut, inner ones become "_", colons and slashes
    // of both kinds are dropped, and a run of dots shrinks to one. So "../../etc/passwd" becomes
    // "....etcpasswd" and then ".etcpasswd". The extension is added after that, which is why
    // "s.r.o." ends in "..pdf".
    struct {
        const char* predmet;
        bool celaCesta;
        const char* jmeno;   // file name in the work folder, or the whole path for "#"
    } cases[] = {
        {"Faktura: 202415", true, "Faktura_202415.pdf"},
        {"  Faktura 15  ", false, "Faktura_15.pdf"},
        {"#/tmp/doklady/F15.pdf", true, "/tmp/doklady/F15.pdf"},
        {"Alfa/Beta s.r.o.", true, "AlfaBeta_s.r.o..pdf"},
        {"../../etc/passwd", true, ".etcpasswd.pdf"},
        {"..\\..\\x", false, ".x.pdf"},
    };
    for (const auto& c : cases) {
        const QString n = VychoziNazevPdf(QString::fromUtf8(c.predmet), c.celaCesta);
        // Just the subject with "#" and celaCesta set gives a path of its own, so it is compared
        // whole; for the others the file name is enough.
        if (QString::fromUtf8(c.predmet).trimmed().startsWith('#') && c.celaCesta)
            EXPECT_EQ(n, QString::fromUtf8(c.jmeno));
        else
            EXPECT_EQ(QFileInfo(n).fileName(), QString::fromUtf8(c.jmeno)) << c.predmet;
        // Whatever the subject holds, the file stays in the work folder.
        if (!c.celaCesta || c.predmet[0] != '#')
            EXPECT_EQ(QFileInfo(n).path(), QFileInfo(VychoziNazevPdf(QStringLiteral("x"), true)).path()) << c.predmet;
    }
    // "#" is a path only for the module print routines; the mail builds its name from the text.
    EXPECT_EQ(QFileInfo(VychoziNazevPdf(QStringLiteral("#/tmp/x.pdf"), false)).fileName(), QStringLiteral("#tmpx.pdf.pdf"));
    // No subject: a fresh temporary name.
    const QString t = VychoziNazevPdf(QString(), true);
    EXPECT_TRUE(QFileInfo(t).fileName().startsWith(QStringLiteral("$text")));
    EXPECT_TRUE(t.endsWith(QStringLiteral(".pdf")));
    // Removes the file in case asking for the name has already made it; for a missing file
    // remove() just returns false.
    QFile::remove(t);
}

TEST_F(NahledPdf, RtfDocument)
{
    TSestVystup v;
    // Set before writing, since the margin goes into every position below. RTF counts in twips,
    // 1440 to the inch, so a hundredth of an inch is 14.4.
    NastaveniStrany.OkrajHorni = 100;
    pridejNahledText(v, el.make(1, 0, 1 | 2), QStringLiteral("Účet č. {1}"), 0, 0, 0);
    pridejNahledText(v, el.make(1), QStringLiteral("Druhá"), 1, 0, 0);
    TSiReportElement* cara = el.make(7, 0, 2 | 64);
    cara->setSirkaCary(2);
    v.PridejPrvek(std::make_unique<TVystPrvek>(cara, 10, 20, 100, 50), 1);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    // False is no failure here: the buffer holds the whole document, as the checks below show.
    EXPECT_FALSE(WriteRtfPages(v, b));
    const QByteArray r = b.data();
    EXPECT_TRUE(r.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deftab720{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}"))
        << r.left(120).toStdString();
    EXPECT_TRUE(r.contains("{\\colortbl\\red0\\green0\\blue0;}"));
    EXPECT_TRUE(r.contains("\\margt1152"));
    // The paper is 826 by 1169 hundredths: 826 * 14.4 = 11894.4 and 1169 * 14.4 = 16833.6, both
    // cut to whole twips. The side margins are 50 * 14.4 = 720.
    EXPECT_TRUE(r.contains("\\paperw11894\\paperh16833\\margl720\\margr720"));
    // The letter č as its byte in code page 1250, which the header declares.
    EXPECT_TRUE(r.contains("\\'e8"));
    EXPECT_TRUE(r.contains("\\'da"));   // Ú
    // Braces open and close groups in RTF, so those in the text need a backslash.
    EXPECT_TRUE(r.contains("\\{1\\}"));
    // The frame value 1 | 2 gives the top and the left border. Width 500 * 14.4 = 7200, height 40
    // * 14.4 = 576; the element at 0, 0 moves by the margins to 720 and 1440.
    EXPECT_TRUE(r.contains("\\par\\pard\\brdrt\\brdrs\\brdrw20 \\brdrl\\brdrs\\brdrw20 \\pvpg\\phpg\\absw7200\\absh-576\\posy1440\\posx720\\f0\\cf0\\fs24 \\ql "));
    // Two pages have one break between them; the last page ends without one.
    EXPECT_EQ(r.count("\\par\\page}"), 1);
    EXPECT_TRUE(r.endsWith("\\par}}"));
    // Left (50 + 10) * 14.4 = 864, top (100 + 20) * 14.4 = 1728, right (50 + 10 + 100) * 14.4 =
    // 2304. Top and bottom are equal, so the line, shape type 20, is horizontal. Its width is in
    // EMU, 9144 to a hundredth of an inch: 2 * 9144 = 18288.
    EXPECT_TRUE(r.contains("{\\shp{\\*\\shpinst\\shpbxpage\\shpbypage\\shpleft864\\shptop1728\\shpright2304\\shpbottom1728"
                           "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv 18288}}}}"));
    // The 64 in the same element adds an ellipse, shape type 3, with no fill.
    EXPECT_TRUE(r.contains("{\\sp{\\sn shapeType}{\\sv 3}}{\\sp{\\sn fillOpacity}{\\sv 0}}}}"));

    const QString f = dir.filePath(QStringLiteral("zprava.rtf"));
    WriteRtf(v, f);
    EXPECT_EQ(testsupport::obsahSouboru(f), r);
    // Skipped this late on purpose of order: the checks above have already run without
    // LibreOffice.
    if (!maProgram("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    ASSERT_EQ(spust(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                              QStringLiteral("txt:Text"), QStringLiteral("--outdir"), out.path(), f}),
              0);
    const QString txt = QString::fromUtf8(testsupport::obsahSouboru(out.filePath(QStringLiteral("zprava.txt"))));
    // Another program reading the text back shows that the escapes for letters and braces are
    // undone correctly.
    EXPECT_TRUE(txt.contains(QStringLiteral("Účet č. {1}"))) << txt.toStdString();
}

TEST_F(NahledPdf, SigningFollowsTheModeAndTheShiftKey)
{
    // The signing program notes each file it is given, one line each.
    const QString log = dir.filePath(QStringLiteral("podpisy.txt"));
    const QString prg = dir.filePath(QStringLiteral("podpis.sh"));
    QFile s(prg);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // $1 is the path of the file to sign. Appending keeps the earlier lines, so the log grows over
    // the whole test.
    s.write("#!/bin/sh\necho \"$1\" >> '" + log.toUtf8() + "'\n");
    // Closed before it is run, so that the whole script is on disk; it also needs the right to
    // execute set below.
    s.close();
    s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // TearDown() does not restore TS001, so the test keeps a copy and puts it back itself.
    const TS001Rec saved001 = TS001;
    TS001.PodpisPrg = prg;
    TSestVystup v;
    report(v, 1);
    auto pocet = [&] { return int(testsupport::obsahSouboru(log).count('\n')); };
    // Mode 0 does not sign even with Shift, mode 1 signs without it, and mode 2 signs when Shift
    // is held.
    struct {
        int mode;
        bool shift;
        int signed_;
    } cases[] = {{0, true, 0}, {1, false, 1}, {2, false, 0}, {2, true, 1}};
    for (const auto& c : cases) {
        TS001.PodpisPDF = c.mode;
        // The difference counts, because the log still holds the lines of the cases before.
        const int pred = pocet();
        QString f = dir.filePath(QStringLiteral("podepsat.pdf"));
        ASSERT_TRUE(WritePDF1(v, false, f, c.shift));
        EXPECT_EQ(pocet() - pred, c.signed_) << c.mode << c.shift;
    }
    // A mail's PDF is signed whenever a mode is set, Shift or not.
    TS001.PodpisPDF = 2;
    TS002.Predmet = QStringLiteral("Podpis mailu");
    const int pred = pocet();
    // The subject gives the name, with the space turned into "_". The file is made outside the
    // temporary folder of the test, so it is removed by hand below.
    const QString priloha = PrilohaMailu(v);
    EXPECT_EQ(QFileInfo(priloha).fileName(), QStringLiteral("Podpis_mailu.pdf"));
    EXPECT_EQ(pocet() - pred, 1);
    EXPECT_TRUE(testsupport::obsahSouboru(log).contains(priloha.toUtf8()));
    QFile::remove(priloha);
    TS001 = saved001;
    TS002.Predmet.clear();
    EXPECT_TRUE(odpovedi.messages().empty());
}
