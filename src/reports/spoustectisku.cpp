// The program's report runner over the layout run and the printer output.
#include "reports/spoustectisku.h"
#include <QPrinterInfo>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "reports/katalogpredloh.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/reportrowsource.h"
#include "reports/sestvystup.h"
#include "reports/tiskarna.h"
#include "reports/tsestava.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"

namespace {

// The PDF modes of the print dialog's callers.
enum : int {
    TiskNahledPdf = 41,   // preview, the PDF written when it closes
    TiskPdfMail = 42,     // PDF without preview, for a mail
    TiskPdfFtp = 43,      // PDF without preview, for the partner's FTP folder
    TiskPdfSlozka = 44,   // PDF without preview, saved into a folder
};

TFieldTypeS typPole(MemFieldType t)
{
    switch (t) {
    case MemFieldType::String: return ftsString;
    case MemFieldType::SmallInt: return ftsSmallint;
    case MemFieldType::Integer: return ftsInteger;
    case MemFieldType::LargeInt: return ftsLargeint;
    case MemFieldType::Float: return ftsFloat;
    case MemFieldType::Currency: return ftsCurrency;
    case MemFieldType::Boolean: return ftsBoolean;
    case MemFieldType::Date: return ftsDate;
    case MemFieldType::Time: return ftsTime;
    case MemFieldType::DateTime: return ftsDateTime;
    case MemFieldType::Memo: return ftsMemo;
    case MemFieldType::Blob: return ftsBlob;
    }
    return ftsUnknown;
}

// Rows read by index: a book's list or an in-memory table. The report steps over
// them with its own cursor and leaves the owner's cursor alone.
class RadkyPodleIndexu : public ReportRowSource {
public:
    std::function<int()> pocet;
    std::function<QVariant(int, int)> hodnota;
    QStringList jmena;
    std::vector<TFieldTypeS> typy;

    bool isActive() const override { return true; }
    void open() override { first(); }
    void close() override {}
    int fieldCount() const override { return int(jmena.size()); }
    QString fieldName(int i) const override { return jmena.value(i); }
    TFieldTypeS fieldType(int i) const override { return i >= 0 && i < int(typy.size()) ? typy[size_t(i)] : ftsUnknown; }
    void first() override
    {
        cur_ = 0;
        bof_ = true;
        eof_ = pocet() == 0;
    }
    void prior() override
    {
        eof_ = false;
        if (cur_ > 0) --cur_;
        else bof_ = true;
    }
    void next() override
    {
        bof_ = false;
        if (cur_ + 1 < pocet()) ++cur_;
        else eof_ = true;
    }
    void last() override
    {
        cur_ = std::max(0, pocet() - 1);
        eof_ = true;
        bof_ = pocet() == 0;
    }
    bool bof() const override { return bof_; }
    bool eof() const override { return eof_; }
    QVariant bookmark() const override { return pocet() ? QVariant(cur_) : QVariant(); }
    void gotoBookmark(const QVariant& b) override
    {
        if (b.isValid()) cur_ = std::clamp(b.toInt(), 0, std::max(0, pocet() - 1));
    }
    QVariant value(int i) const override
    {
        if (cur_ < 0 || cur_ >= pocet() || i < 0 || i >= fieldCount()) return {};
        return hodnota(cur_, i);
    }

private:
    int cur_ = 0;
    bool bof_ = true, eof_ = true;
};

// The laid-out report as a PDF file named from the job's subject (a subject
// "#" + path is that path), else from the mail subject of the last mail dialog.
void zapisPdf(TSestava& s, const TiskovaUloha& uloha)
{
    const QString predmet = uloha.mailPredmet.trimmed().isEmpty() ? TS002.Predmet : uloha.mailPredmet;
    QString soubor = VychoziNazevPdf(predmet, true);
    if (soubor.isEmpty()) {
        ZapisLog(QStringLiteral("Tisk sestavy ") + uloha.nazev + QStringLiteral(": soubor PDF nelze založit"));
        return;
    }
    WritePDF1(s.Vystup(), false, soubor, false);
}

} // namespace

std::unique_ptr<ReportRowSource> zdrojRadkuUlohy(const TiskovaUloha& uloha)
{
    auto r = std::make_unique<RadkyPodleIndexu>();
    if (MemTable* t = uloha.radky) {
        for (int i = 0; i < t->fieldCount(); ++i) {
            r->jmena << t->fieldDef(i).name;
            r->typy.push_back(typPole(t->fieldDef(i).type));
        }
        r->pocet = [t] { return t->RecordCount(); };
        r->hodnota = [t](int row, int f) { return t->valueAt(row, f); };
    } else if (auto* s = qobject_cast<TSeznamKnihy*>(uloha.zdrojDat)) {
        if (!s->Active()) return nullptr;
        s->cekejNaNacteni();
        s->FetchAll();   // a report prints every row of the list
        for (int i = 0; i < s->fieldCount(); ++i) {
            r->jmena << s->fieldName(i);
            r->typy.push_back(typPole(s->fieldType(i)));
        }
        r->pocet = [s] { return s->RecordCount(); };
        r->hodnota = [s](int row, int f) { return s->value(row, f); };
    } else {
        return nullptr;
    }
    r->first();
    return r;
}

void SpoustecTisku::TiskSestavy(TiskovaUloha& uloha, int zpus)
{
    TSestava s;
    s.setParametry(uloha.parametry.isEmpty() ? QStringList{uloha.nazev} : uloha.parametry);
    const std::unique_ptr<ReportRowSource> radky = zdrojRadkuUlohy(uloha);
    ReportDataSource zdroj(radky.get());
    if (radky) {
        s.setDataSource(&zdroj);
        s.NastavSestavu();
    }
    if (NactiPredlohu) NactiPredlohu(s);
    else hs07::NactiPredlohu(s);

    s.FNumCopies = std::max(1, uloha.kopie);
    s.FStartPage = uloha.odStranky;
    s.FEndPage = uloha.doStranky;
    s.FTiskJedenZaznam = uloha.jedenZaznam;
    s.ShowInfo = true;
    const QString popis = QStringLiteral("Tisk sestavy ") + uloha.nazev;
    switch (zpus) {
    case TiskTiskarna: {
        const QStringList tiskarny = QPrinterInfo::availablePrinterNames();
        const bool textova = VyberTiskarnu(uloha.tiskarna.isEmpty() ? -1 : int(tiskarny.indexOf(uloha.tiskarna)));
        if (s.PripravPreview(true) != seOK) return;
        bool abort = false;
        const bool ok = textova ? PrintGeneric(s.Vystup(), 1, 9999, s.FNumCopies, s.Popis(), abort)
                                : Print(s.Vystup(), 1, 9999, s.FNumCopies, s.Popis(), abort);
        if (!ok) ZapisLog(popis + QStringLiteral(": tisk nebyl dokončen"));
        return;
    }
    case TiskNahled:
        if (s.PripravPreview(true) != seOK) return;
        // the preview window shows the pages; it is installed by its own unit
        if (Nahled) Nahled(s);
        else ZapisLog(popis + QStringLiteral(": náhled není k dispozici"));
        return;
    case TiskNahledPdf:
        if (s.PripravPreview(true) != seOK) return;
        if (Nahled) {
            // the preview writes the PDF when the user closes it
            const bool priZavreni = PdfNahledu.PdfPriZavreni;
            PdfNahledu.PdfPriZavreni = true;
            struct Vrat {
                bool v;
                ~Vrat() { PdfNahledu.PdfPriZavreni = v; }
            } vrat{priZavreni};
            Nahled(s);
            return;
        }
        // without a preview window the PDF is written straight away
        zapisPdf(s, uloha);
        return;
    case TiskPdfMail:
    case TiskPdfFtp:
    case TiskPdfSlozka:
        // laid out without showing and written as a PDF; the caller reads the name written
        if (s.PripravPreview(true) != seOK) return;
        zapisPdf(s, uloha);
        return;
    default:
        // mail, data export and template editing are output operations of the component
        ZapisLog(popis + QStringLiteral(" (") + QString::number(zpus) + QStringLiteral("): způsob není k dispozici"));
        return;
    }
}

SpoustecTisku& spoustecTisku()
{
    static SpoustecTisku s;
    return s;
}

void InstalujSpoustecTisku() { NastavSpoustecSestav(&spoustecTisku()); }
