// The program's report runner over the layout run and the printer output.
#include "reports/spoustectisku.h"
#include <QPrinterInfo>
#include <map>
#include <optional>
#include <QSaveFile>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "reports/katalogpredloh.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/reportrowsource.h"
#include "reports/rtfvystup.h"
#include "reports/sestvystup.h"
#include "reports/tiskarna.h"
#include "reports/toddilsestavy.h"
#include "reports/tsestava.h"
#include "reports/tpicture.h"
#include "reports/tsireportelement.h"
#include "reports/udalostitisku.h"
#include "reports/vyraz.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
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
    // Before the first row: the rows are gathered afresh (a detail's rows of the master's row).
    std::function<void()> priZacatku;
    // The cursor stands on another row (its index).
    std::function<void(int)> presun;
    // A value as its field's display format shows it; a null text: the value's own text.
    std::function<QString(int, int)> zobrazeni;

    bool isActive() const override { return true; }
    void open() override { first(); }
    void close() override {}
    int fieldCount() const override { return int(jmena.size()); }
    QString fieldName(int i) const override { return jmena.value(i); }
    TFieldTypeS fieldType(int i) const override { return i >= 0 && i < int(typy.size()) ? typy[size_t(i)] : ftsUnknown; }
    void first() override
    {
        if (priZacatku) priZacatku();
        cur_ = 0;
        bof_ = true;
        eof_ = pocet() == 0;
        oznam(true);
    }
    void prior() override
    {
        eof_ = false;
        if (cur_ > 0) --cur_;
        else bof_ = true;
        oznam(false);
    }
    void next() override
    {
        bof_ = false;
        if (cur_ + 1 < pocet()) ++cur_;
        else eof_ = true;
        oznam(false);
    }
    void last() override
    {
        cur_ = std::max(0, pocet() - 1);
        eof_ = true;
        bof_ = pocet() == 0;
        oznam(false);
    }
    bool bof() const override { return bof_; }
    bool eof() const override { return eof_; }
    QVariant bookmark() const override { return pocet() ? QVariant(cur_) : QVariant(); }
    void gotoBookmark(const QVariant& b) override
    {
        if (b.isValid()) cur_ = std::clamp(b.toInt(), 0, std::max(0, pocet() - 1));
        oznam(false);
    }
    QVariant value(int i) const override
    {
        if (cur_ < 0 || cur_ >= pocet() || i < 0 || i >= fieldCount()) return {};
        return hodnota(cur_, i);
    }
    QString displayText(int i) const override
    {
        if (zobrazeni && cur_ >= 0 && cur_ < pocet() && i >= 0 && i < fieldCount()) {
            const QString t = zobrazeni(cur_, i);
            if (!t.isNull()) return t;
        }
        return ReportRowSource::displayText(i);
    }

private:
    void oznam(bool vzdy)
    {
        if (!presun || pocet() == 0 || (!vzdy && cur_ == oznameny_)) return;
        oznameny_ = cur_;
        presun(cur_);
    }
    int cur_ = 0;
    int oznameny_ = -1;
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

// The laid-out pages as one rich-text file, written whole or not at all.
bool zapisRtf(TSestava& s, const QString& soubor)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return false;
    try {
        WriteRtfPages(s.Vystup(), f);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return false;
    }
    return f.commit();
}

std::map<const TiskovaUloha*, UdalostiUlohy>& registrUdalosti()
{
    static std::map<const TiskovaUloha*, UdalostiUlohy> r;
    return r;
}

// The fields of an in-memory table as the fields of a row source.
void poleTabulky(const MemTable& t, RadkyPodleIndexu& r)
{
    for (int i = 0; i < t.fieldCount(); ++i) {
        r.jmena << t.fieldDef(i).name;
        r.typy.push_back(typPole(t.fieldDef(i).type));
    }
}

// The text of a value of an in-memory table by its field's display format; null without one.
QString textPodleFormatu(const MemTable& t, int radek, int pole)
{
    const MemFieldDef& d = t.fieldDef(pole);
    if (d.displayFormat.isEmpty()) return {};
    const QVariant v = t.valueAt(radek, pole);
    if (v.isNull()) return {};
    return memtable::toText(v, d.type, d.displayFormat);
}

bool stejnyKlic(const QVariant& a, const QVariant& b)
{
    return a == b || (!a.toString().isEmpty() && a.toString() == b.toString());
}

// A section of the report by its event number (groups: 5 + 2k head, 6 + 2k foot); null when there is none.
TOddilSestavy* oddilPodleCisla(TSestavaTyp& s, int n)
{
    if (n >= 0 && n < 5) return s.Oddily.Oddil(n);
    const int k = (n - 5) / 2;
    if (n < 5 || k >= s.Skupiny.Count()) return nullptr;
    TPolSkup* g = s.Skupiny.Skupiny(k);
    return (n - 5) % 2 == 0 ? g->OddS : g->OddU;
}

// A detail report of the run over the rows of its owner's table that belong to the master's row.
struct DetailBehu {
    TSestDetail sestava;
    std::unique_ptr<RadkyPodleIndexu> radky;
    ReportDataSource zdroj;
    std::vector<int> indexy;

    DetailBehu(TSestava& master, const DetailUlohy& d, const ReportRowSource* radkyMastera)
    {
        sestava.setMasterSestava(&master);
        radky = std::make_unique<RadkyPodleIndexu>();
        zdroj.setDataSet(radky.get());
        sestava.setDataSource(&zdroj);
        radky->pocet = [this] { return int(indexy.size()); };
        if (!d.radky) {
            // a detail without rows prints nothing
            radky->hodnota = [](int, int) { return QVariant(); };
            radky->first();
            return;
        }
        MemTable* t = d.radky;
        poleTabulky(*t, *radky);
        const int pole = d.vazba.isEmpty() ? -1 : t->fieldIndex(d.vazba);
        int poleMastera = -1;
        for (int i = 0; radkyMastera && pole >= 0 && i < radkyMastera->fieldCount(); ++i)
            if (radkyMastera->fieldName(i).compare(d.vazba, Qt::CaseInsensitive) == 0) poleMastera = i;
        const bool vse = d.vazba.isEmpty();
        radky->priZacatku = [this, t, pole, poleMastera, radkyMastera, vse] {
            indexy.clear();
            const QVariant klic = poleMastera >= 0 ? radkyMastera->value(poleMastera) : QVariant();
            for (int r = 0; r < t->RecordCount(); ++r)
                if (vse || (pole >= 0 && poleMastera >= 0 && stejnyKlic(t->valueAt(r, pole), klic))) indexy.push_back(r);
        };
        radky->hodnota = [this, t](int row, int f) { return t->valueAt(indexy[size_t(row)], f); };
        radky->zobrazeni = [this, t](int row, int f) { return textPodleFormatu(*t, indexy[size_t(row)], f); };
        // the owner's events read the row being printed from its own table
        radky->presun = [this, t](int row) { t->setRecNo(indexy[size_t(row)] + 1); };
        radky->first();
    }
};

// The owner's events of a job bound to its report for one run: the job's table filtered and
// its cursor following the run, the section and element events, the detail reports.
class BehUdalosti {
public:
    BehUdalosti(TSestava& s, TiskovaUloha& uloha, const UdalostiUlohy& ud, RadkyPodleIndexu* radky)
        : s_(s), uloha_(uloha), ud_(ud)
    {
        if (MemTable* t = uloha.radky) {
            if (ud.Filtr) {
                t->setFilter(ud.Filtr);
                filtrovana_ = t;
            }
            if (radky)
                radky->presun = [this, t](int row) {
                    t->setRecNo(row + 1);
                    if (ud_.ZmenaRadku) ud_.ZmenaRadku();
                    s_.setParametry(uloha_.parametry);
                };
        }
        for (const DetailUlohy& d : ud.detaily) detaily_.push_back(std::make_unique<DetailBehu>(s, d, radky));
        s.OnTiskOddilu = [this](TSestava& S, int i, bool& tisk) { tiskOddilu(S, i, tisk); };
        for (size_t k = 0; k < detaily_.size(); ++k)
            detaily_[k]->sestava.OnTiskOddilu = [this, k](TSestDetail& D, int i, bool& tisk) {
                if (ud_.TiskOddiluDetailu) {
                    OddilTisku o = oddilBehu(D, i, tisk);
                    ud_.TiskOddiluDetailu(int(k), o);
                    tisk = o.tisk;
                }
                if (tisk) prvkyOddilu(oddilPodleCisla(D, i), int(k));
            };
        if (ud.KresliPaintBox)
            s.OnPaintBox = [this](TSestavaD&, int i, int w, int h, QPainter& p) { ud_.KresliPaintBox(i, w, h, p); };
        const auto prvek = [this](TSestavaD&, ReportFont& f, const QString& id, bool& tisk) {
            if (ud_.TiskPrvku) ud_.TiskPrvku(id, tisk);
            if (ud_.PismoPrvku) ud_.PismoPrvku(id, f.font);
        };
        s.OnPrintElement = prvek;
        if (ud.Obraz)
            s.OnNactiObraz = [this](TSestava& S, const QString& nazev, TPicture& obraz) {
                const QImage i = ud_.Obraz(nazev);
                if (i.isNull()) return S.TSestavaD::NactiObrazSestavy(nazev, obraz);
                obraz.JeMetafile = false;
                obraz.Bitmap = i;
                return true;
            };
        for (size_t k = 0; k < detaily_.size(); ++k)
            detaily_[k]->sestava.OnPrintElement = [this, k, prvek](TSestavaD& D, ReportFont& f, const QString& id, bool& tisk) {
                if (ud_.TiskPrvkuDetailu) ud_.TiskPrvkuDetailu(int(k), id, f, tisk);
                else prvek(D, f, id, tisk);
            };
    }
    ~BehUdalosti()
    {
        if (filtrovana_) filtrovana_->clearFilter();
    }
    BehUdalosti(const BehUdalosti&) = delete;
    BehUdalosti& operator=(const BehUdalosti&) = delete;

private:
    // What a section's event may read of the run and change.
    static OddilTisku oddilBehu(TSestavaTyp& S, int i, bool tisk)
    {
        TSestVystup& V = S.Vystup();
        OddilTisku o;
        o.sekce = i;
        o.tisk = tisk;
        const int pata = V.Strana + V.OfsStr != 0 && S.PouzePrvniPata ? 0 : S.Oddily.Oddil(4)->VyskaOddilu();
        o.stranaMaVystup = V.Ofs > S.Oddily.Oddil(1)->VyskaOddilu();
        o.zbytekStranky = V.ZbytekStranky(V.Ofs, pata);
        o.vyskaOddilu = [&S](int n) {
            TOddilSestavy* x = oddilPodleCisla(S, n);
            return x ? x->VyskaOddilu() : 0;
        };
        o.nastavVyskuOddilu = [&S](int n, int h) {
            if (TOddilSestavy* x = oddilPodleCisla(S, n)) x->OHeight = std::max(0, h);
        };
        return o;
    }
    void tiskOddilu(TSestava& S, int i, bool& tisk)
    {
        if (!ud_.TiskOddilu) return;
        OddilTisku o = oddilBehu(S, i, tisk);
        ud_.TiskOddilu(o);
        tisk = o.tisk;
        if (o.novaStrana) S.FNewPage = true;
        // the event may have written parameter lines that the section prints
        S.setParametry(uloha_.parametry);
        if (tisk) prvkyOddilu(oddilPodleCisla(S, i));
    }
    // The owner decides an element with an identifier by the state of the section being printed
    // (a block's elements follow its head and foot), starting from the element's own condition.
    void prvkyOddilu(TOddilSestavy* o, int detail = -1)
    {
        const bool detailu = detail >= 0 && ud_.TiskPrvkuDetailu;
        if (!o || (!ud_.TiskPrvku && !detailu)) return;
        for (int j = 0; j < o->PocetPrvku(); ++j) {
            TSiReportElement* e = o->PrvekOddilu(j);
            if (e->FPrintHandler != 1) continue;
            bool tisk = e->FPrintCondition.isEmpty() || VyrazPlati(e->FPrintCondition);
            if (detailu) ud_.TiskPrvkuDetailu(detail, e->FPrintIdentification, e->OFnt, tisk);
            else ud_.TiskPrvku(e->FPrintIdentification, tisk);
            if (!detailu && ud_.PismoPrvku) ud_.PismoPrvku(e->FPrintIdentification, e->OFnt.font);
            e->FCanPrint = tisk;
        }
    }

    TSestava& s_;
    TiskovaUloha& uloha_;
    const UdalostiUlohy& ud_;
    MemTable* filtrovana_ = nullptr;
    std::vector<std::unique_ptr<DetailBehu>> detaily_;
};

std::unique_ptr<RadkyPodleIndexu> radkyUlohy(const TiskovaUloha& uloha)
{
    auto r = std::make_unique<RadkyPodleIndexu>();
    if (MemTable* t = uloha.radky) {
        poleTabulky(*t, *r);
        r->pocet = [t] { return t->RecordCount(); };
        r->hodnota = [t](int row, int f) { return t->valueAt(row, f); };
        r->zobrazeni = [t](int row, int f) { return textPodleFormatu(*t, row, f); };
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
    return r;
}

} // namespace

RegistraceUdalosti::RegistraceUdalosti(const TiskovaUloha& uloha, UdalostiUlohy udalosti) : uloha_(&uloha)
{
    registrUdalosti()[uloha_] = std::move(udalosti);
}

RegistraceUdalosti::~RegistraceUdalosti() { registrUdalosti().erase(uloha_); }

const UdalostiUlohy* VratUdalostiUlohy(const TiskovaUloha& uloha)
{
    const auto it = registrUdalosti().find(&uloha);
    return it == registrUdalosti().end() ? nullptr : &it->second;
}

std::unique_ptr<ReportRowSource> zdrojRadkuUlohy(const TiskovaUloha& uloha)
{
    std::unique_ptr<RadkyPodleIndexu> r = radkyUlohy(uloha);
    if (r) r->first();
    return r;
}

void SpoustecTisku::upravPredlohu(TSestava& s, bool sRadky, const QString& popis)
{
    // the designer stores into the catalogue; only the administrator changes a template
    if (TH002.Kod != 0) {
        ZapisLog(popis + QStringLiteral(": úpravu předlohy smí provést jen správce"));
        return;
    }
    if (NactiPredlohu) s.OnNactiPredlohu = NactiPredlohu;
    else s.OnNactiPredlohu = [](TSestava& r) { return hs07::NactiPredlohu(r); };
    s.OnUlozPredlohu = [](TSestava& r) { return hs07::UlozPredlohu(r); };
    // the job's rows give the designer its sample values; without them it edits the loaded template alone
    if (sRadky) s.Edit();
    else s.TSestavaD::EditWhere(0, 0, 0, 0);
}

void SpoustecTisku::TiskSestavy(TiskovaUloha& uloha, int zpus)
{
    TSestava s;
    s.setParametry(uloha.parametry.isEmpty() ? QStringList{uloha.nazev} : uloha.parametry);
    const UdalostiUlohy* udalosti = VratUdalostiUlohy(uloha);
    const std::unique_ptr<RadkyPodleIndexu> radky = radkyUlohy(uloha);
    std::optional<BehUdalosti> beh;
    if (udalosti) beh.emplace(s, uloha, *udalosti, radky.get());
    if (radky) radky->first();
    ReportDataSource zdroj(radky.get());
    if (radky) {
        s.setDataSource(&zdroj);
        s.NastavSestavu();
    }
    // a count of 0 leaves the choice to the template's catalogue row, read as the template loads
    s.FNumCopies = std::max(0, uloha.kopie);
    if (NactiPredlohu) NactiPredlohu(s);
    else hs07::NactiPredlohu(s);

    s.FNumCopies = std::max(1, s.FNumCopies);
    s.FStartPage = uloha.odStranky;
    s.FEndPage = uloha.doStranky;
    s.FTiskJedenZaznam = uloha.jedenZaznam;
    s.ShowInfo = true;
    // the preview opens where and how the job's owner asked, for this run only
    OknoNahledu = udalosti ? udalosti->oknoNahledu : QRect();
    ZoomNahledu = udalosti ? udalosti->zoomNahledu : 0;
    struct KonecNahledu {
        SpoustecTisku& sp;
        ~KonecNahledu()
        {
            sp.OknoNahledu = QRect();
            sp.ZoomNahledu = 0;
        }
    } konecNahledu{*this};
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
    case TiskEmail: {
        // the pages as rich text into the file the caller attaches to its mail
        if (uloha.soubor.isEmpty()) {
            ZapisLog(popis + QStringLiteral(": soubor pro e-mail není určen"));
            return;
        }
        if (s.PripravPreview(true) != seOK) return;
        if (!zapisRtf(s, uloha.soubor)) ZapisLog(popis + QStringLiteral(": soubor ") + uloha.soubor + QStringLiteral(" nelze zapsat"));
        return;
    }
    case 25:
        // the pages as plain text lines into the caller's file, as a text-only printer gets them
        if (uloha.soubor.isEmpty()) {
            ZapisLog(popis + QStringLiteral(": soubor pro text není určen"));
            return;
        }
        if (s.PripravPreview(true) != seOK) return;
        s.Vystup().NastavRadkovani(s.FRadkovani);
        if (!WriteTxt(s.Vystup(), uloha.soubor)) ZapisLog(popis + QStringLiteral(": soubor ") + uloha.soubor + QStringLiteral(" nelze zapsat"));
        return;
    case TiskPredloha:
        upravPredlohu(s, radky != nullptr, popis);
        return;
    default:
        // data export is an output operation of the component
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
