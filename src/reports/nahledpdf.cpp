/*
 * Draws the rendered report pages into a PDF and then reworks the finished file step by step:
 * attachments appended, encryption, signing, display. WritePDF1 runs the whole chain and tells the
 * user about failures; PrilohaMailu takes a shorter way for a mail, appends nothing and only logs
 * its errors. Both draw through ZapisPdfSoubor and KresliPdf. Appending and encrypting write a
 * temporary file beside the report and swap it in only when it is complete, so the order of the
 * steps matters but a failed step keeps the previous file. Settings are read from the shared
 * PdfNahledu, TS001, TS002 and TH002.
 */
#include "reports/nahledpdf.h"
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <stdexcept>
#include "reports/nastavenistrany.h"
#include "reports/rtfvystup.h"
#include "reports/sestvystup.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/transfer/posta.h"
#include "shared/printing/soubory.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "platform/knihovny/pdfsoubory.h"
#include "platform/ui.h"

TPdfNahledu PdfNahledu;
bool Vytisteno = false;

namespace {

// Device units of the PDF per inch: the pages are drawn at 12 units per 1/100 inch.
constexpr int kRozliseni = 1200;

// std::rename takes bytes, so the name is converted to the encoding of the file system.
QByteArray lokalni(const QString& s) { return QFile::encodeName(s); }

// Replaces `cil` by the finished file `hotovy` in one step.
void nahrad(const QString& hotovy, const QString& cil)
{
    // POSIX rename replaces an existing target, which QFile::rename refuses to do. On failure the
    // target is untouched and only the temporary file is deleted.
    if (std::rename(lokalni(hotovy).constData(), lokalni(cil).constData()) != 0) {
        QFile::remove(hotovy);
        throw std::runtime_error(("Soubor nelze přepsat: " + cil).toStdString());
    }
}

// The temporary name lies in the target's own folder, because a rename cannot cross file systems.
QString docasnyVedle(const QString& soubor) { return soubor + QStringLiteral(".tmp~"); }

} // namespace

// Example: " Faktura 1/2: A..." is trimmed and becomes "Faktura_12_A.". An empty result tells
// VychoziNazevPdf to take a temporary name.
QString NazevZPredmetu(const QString& APredmet)
{
    QString s = APredmet.trimmed();
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    s.remove(QLatin1Char(':'));
    s.remove(QLatin1Char('/'));
    // The separators must go before the dot loop, since removing them can create new pairs: "./."
    // becomes "..", which the loop shortens to ".".
    s.remove(QLatin1Char('\\'));
    while (s.contains(QLatin1String(".."))) s.replace(QLatin1String(".."), QLatin1String("."));
    // A lone dot would name the folder itself, so it counts as no name.
    if (s == QLatin1String(".")) s.clear();
    return s;
}

QString VychoziNazevPdf(const QString& APredmet, bool ACelaCesta)
{
    const QString p = APredmet.trimmed();
    // The path is returned unfiltered: "#/tmp/a.pdf" gives "/tmp/a.pdf". Without ACelaCesta the
    // same subject goes through NazevZPredmetu and gives "#tmpa.pdf.pdf" in the work folder.
    if (ACelaCesta && p.startsWith(QLatin1Char('#'))) return p.mid(1);
    const QString jmeno = NazevZPredmetu(p);
    if (!jmeno.isEmpty()) return VratPracovniSlozku() + jmeno + QStringLiteral(".pdf");
    return VratDocasnySoubor(QStringLiteral("text"), QStringLiteral("pdf"), 1);
}

bool KresliPdf(TSestVystup& AVystup, QIODevice& AZarizeni, QString* AChyba, const PrubehPdf& APrubeh)
{
    // Progress is measured in elements, not pages, so a crowded page moves it further than a
    // sparse one. The total must be known before drawing starts.
    int celkem = 0;
    for (int s = 0; s < AVystup.PocetStran(); ++s) celkem += AVystup.GetStrana(s)->PocetPrvku();
    if (APrubeh) APrubeh(0, celkem);
    QPdfWriter pdf(&AZarizeni);
    pdf.setResolution(kRozliseni);
    pdf.setCreator(QStringLiteral("Korvantis"));
    // Zero margins put the painter's origin at the sheet's corner, from which the shift below is
    // measured.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                  NastaveniStrany.Orientace > 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    // Declared after the writer, so on every return the painter is destroyed before the device it
    // draws on.
    QPainter p;
    if (!p.begin(&pdf)) {
        if (AChyba) *AChyba = QStringLiteral("PDF nelze začít psát");
        return false;
    }
    // Every element 10 mm right and 12 mm down of the sheet's corner.
    const double naMm = kRozliseni / 25.4;
    // At 1200 units per inch a millimetre is about 47.24 units, so the shift is about 472 across
    // and 567 down. It is set once, as a new page keeps the painter's transformation.
    p.translate(10 * naMm, 12 * naMm);
    // The scale is 12, so a position of 50 (half an inch) lands at 600 units.
    const float meritko = kRozliseni / 100.0f;
    int hotovo = 0;
    for (int s = 0; s < AVystup.PocetStran(); ++s) {
        // The first page is already open after begin(); calling newPage() for it too would leave
        // an empty sheet in front.
        if (s > 0 && !pdf.newPage()) {
            if (AChyba) *AChyba = QStringLiteral("Další stránku PDF nelze začít");
            p.end();
            return false;
        }
        AVystup.KresliStranu(p, s, meritko, AVystup.PrintBackground());
        hotovo += AVystup.GetStrana(s)->PocetPrvku();
        if (APrubeh) APrubeh(hotovo, celkem);
    }
    if (!p.end()) {
        if (AChyba) *AChyba = QStringLiteral("PDF nelze dokončit");
        return false;
    }
    return true;
}

bool ZapisPdfSoubor(TSestVystup& AVystup, const QString& ASoubor, QString* AChyba, const PrubehPdf& APrubeh)
{
    // QSaveFile collects the data in a temporary file, so an earlier PDF of this name survives
    // until commit().
    QSaveFile f(ASoubor);
    if (!f.open(QIODevice::WriteOnly)) {
        if (AChyba) *AChyba = f.errorString();
        return false;
    }
    if (!KresliPdf(AVystup, f, AChyba, APrubeh)) {
        f.cancelWriting();
        return false;
    }
    // KresliPdf has returned, so its painter and writer are finished and all their output is in
    // the file before it is committed.
    if (!f.commit()) {
        if (AChyba) *AChyba = f.errorString();
        return false;
    }
    return true;
}

int PocetStranPdf(const QString& ASoubor, const QString& AHeslo)
{
    try {
        return pdfsoubory::pocetStran(ASoubor, AHeslo);
    } catch (const std::exception&) {
        // A damaged file, a wrong password and a missing file that throws all give the same -1.
        return -1;
    }
}

void PripojPrilohyPdf(const QString& ASoubor, const QStringList& APrilohy, QStringList& AVynechane,
                      const PrubehPdf& APrubeh)
{
    pdfsoubory::Slouceni cil;
    // Steps are the attachments plus one for an existing report. With a report and 3 attachments
    // the maximum is 4 and krok runs from 1 to 4; without a report it is 3, and krok starts at 0.
    int maximum = int(APrilohy.size());
    if (QFileInfo::exists(ASoubor)) {
        ++maximum;
        // Read through a name in plain letters when the report's name has others, as
        // it has always been done; that copy stays beside the report.
        QString zdroj = ASoubor;
        const QFileInfo fi(ASoubor);
        const QString prosty = OdstranDiakritiku(fi.fileName().toLower());
        // Both sides are in lower case, so capitals alone cause no copy.
        if (prosty != fi.fileName().toLower()) {
            zdroj = fi.dir().filePath(prosty);
            // QFile::copy does not overwrite, so a copy from an earlier run has to go first. If
            // copying fails, the report is read under its own name.
            QFile::remove(zdroj);
            if (!QFile::copy(ASoubor, zdroj)) zdroj = ASoubor;
        }
        cil.pridej(zdroj, false);   // a damaged report throws to the caller
    }
    if (APrubeh) APrubeh(0, maximum);
    int krok = maximum - int(APrilohy.size());
    for (const QString& priloha : APrilohy) {
        // Each attachment has its own try block, so a bad one is noted and the next ones are still
        // appended.
        try {
            QFile f(priloha);
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("soubor nelze číst");
            // The PDF mark is searched in the first 1024 bytes, because some files carry other
            // bytes before it.
            if (!f.read(1024).contains("%PDF-")) throw std::runtime_error("není to soubor PDF");
            f.close();
            cil.pridej(priloha, true);
        } catch (const std::exception& e) {
            AVynechane.append(priloha + QStringLiteral(" - ") + QString::fromUtf8(e.what()));
        }
        if (APrubeh) APrubeh(++krok, maximum);
    }
    // The report itself is a source of the merge, so the result goes to another name first.
    const QString docasny = docasnyVedle(ASoubor);
    try {
        cil.zapis(docasny);
    } catch (const std::exception& e) {
        QFile::remove(docasny);
        // Thrown again as std::runtime_error, the type the callers are promised, whatever
        // std::exception the library raised.
        throw std::runtime_error(e.what());
    }
    nahrad(docasny, ASoubor);
}

void SifrujPdf(const QString& ASoubor, const QString& AHeslo)
{
    const QString docasny = docasnyVedle(ASoubor);
    try {
        pdfsoubory::sifruj(ASoubor, docasny, AHeslo);
    } catch (const std::exception& e) {
        QFile::remove(docasny);
        throw std::runtime_error(e.what());
    }
    nahrad(docasny, ASoubor);
}

bool WritePDF1(TSestVystup& AVystup, bool AShowDoc, QString& AFname, bool AShift, const PrubehPdf& APrubeh)
{
    // AFname works in both directions: the caller gets back the name chosen here.
    if (AFname.isEmpty()) AFname = VychoziNazevPdf(TS002.Predmet, true);
    QString chyba;
    const bool ok = ZapisPdfSoubor(AVystup, AFname, &chyba, APrubeh);
    if (ok) {
        PdfNahledu.PosledniPdf = AFname;
    } else {
        ZapisLog(chyba);
        ui::ErrorBox(QStringLiteral("Chyba při převodu do PDF formátu - ") + AFname);
    }
    // The report's own attachment list, else the shared one the print hub fills.
    const QStringList prilohy =
        !PdfNahledu.PrilohyPdf.isEmpty() || !FormH02 ? PdfNahledu.PrilohyPdf : FormH02->SeznamPriloh;
    if (ok && !prilohy.isEmpty()) {
        QStringList vynechane;
        try {
            PripojPrilohyPdf(AFname, prilohy, vynechane, APrubeh);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            // A failure of the whole merge joins the list of skipped attachments, so the user gets
            // one warning for both kinds.
            vynechane.append(AFname + QStringLiteral(" - ") + QString::fromUtf8(e.what()));
        }
        if (!vynechane.isEmpty())
            ui::WarningBox(QStringLiteral("Některé přílohy nebylo možné k PDF připojit:\r") + vynechane.join('\r'),
                           QStringLiteral("Varování"));
    }
    // Encryption last: the appending above rewrites the file without protection.
    if (ok && PdfNahledu.SifrovatPdf && !PdfNahledu.HesloPdf.isEmpty()) {
        try {
            SifrujPdf(AFname, PdfNahledu.HesloPdf);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ErrorBox(QStringLiteral("Chyba při převodu do PDF formátu - ") + AFname);
        }
    }
    // A drawing that failed left no file (never a partial one): nothing to sign.
    if (ok && (TS001.PodpisPDF == 1 || (TS001.PodpisPDF > 0 && AShift))) PodepisPDF(AFname);
    // Opened last, after every step that may still replace or change the file.
    if (ok && AShowDoc) SpustDokum(AFname);
    return ok;
}

QString PrilohaMailu(TSestVystup& AVystup)
{
    if (TH002.PrilohaFormat == 1) {
        const QString rtf = VratDocasnySoubor(QStringLiteral("text"), QStringLiteral("rtf"), 1);
        if (rtf.isEmpty()) return {};
        try {
            WriteRtf(AVystup, rtf);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        return rtf;
    }
    // With false, a subject starting with "#" cannot choose the path of a mail's attachment.
    QString fname = VychoziNazevPdf(TS002.Predmet, false);
    if (fname.isEmpty()) return {};
    QString chyba;
    if (!ZapisPdfSoubor(AVystup, fname, &chyba)) ZapisLog(chyba);
    if (PdfNahledu.SifrovatPdf && !PdfNahledu.HesloPdf.isEmpty() && QFileInfo::exists(fname)) {
        try {
            SifrujPdf(fname, PdfNahledu.HesloPdf);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (TS001.PodpisPDF > 0) PodepisPDF(fname);
    return fname;
}
