// The print hub of the accounting service form: every report runs through
// TFormU01::TiskSestavy in the output mode its caller chose.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <memory>
#include <optional>
#include "accounting/formu01.h"
#include "documents/obchod/qrplatba.h"
#include "accounting/tiskdokladu.h"
#include <QFont>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "reports/nahledpdf.h"
#include "reports/udalostitisku.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/exporty.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/transfer/posta.h"
#include "shared/printing/soubory.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/sluzby/radycisel.h"
#include "platform/programtime.h"

namespace {

// The hub as the runner of the shared print routines.
class HubSestav : public SpoustecSestav {
public:
    explicit HubSestav(TFormU01& f) : f_(f) {}
    void TiskSestavy(TiskovaUloha& uloha, int zpus) override { f_.TiskSestavy(uloha, zpus); }

private:
    TFormU01& f_;
};

void nedostupne(TDotazyUkonu& dotazy, const QString& co, const QString& sestava, int zpus)
{
    ZapisLog(co + QStringLiteral(" (sestava ") + sestava + QStringLiteral(", způsob ") + QString::number(zpus) +
             QStringLiteral(") zatím není k dispozici"));
    dotazy.Oznameni(co + QStringLiteral(" zatím není k dispozici."));
}

// The rows of a book's list as an in-memory table, for the data export.
void zkopirujSeznam(TSeznamKnihy& s, MemTable& t)
{
    s.FetchAll();
    t.clearFields();
    for (int i = 0; i < s.fieldCount(); ++i) t.addField(s.fieldName(i), s.fieldType(i), 0);
    t.Open();
    for (int r = 0; r < s.RecordCount(); ++r) {
        t.Append();
        for (int i = 0; i < s.fieldCount(); ++i) t.field(i).setValue(s.value(r, i));
        t.Post();
    }
}

} // namespace

void TFormU01::instalujHub()
{
    // The pages of mode 23 go out through the installation's mail server, logged into the
    // document's history when the print names one.
    odesliMail = [this](const QString& adresa, const QString& predmet, const QString& priloha, const QString& telo,
                        int kodObr) {
        MailFirma = mailPartner;
        MailHistTabulka = tabulkaHistorie;
        MailHistDoklad = dokladHistorie;
        OdesliMail(adresa, QString(), QString(), predmet, priloha, telo, kodObr, QString());
    };
    hub_ = std::make_unique<HubSestav>(*this);
    predchoziSpoustec_ = VratSpoustecSestav();
    // A runner installed before the hub (the report engine) renders the hub's jobs.
    if (predchoziSpoustec_ && !stroj_) stroj_ = predchoziSpoustec_;
    NastavSpoustecSestav(hub_.get());
}

void TFormU01::odinstalujHub()
{
    if (VratSpoustecSestav() == hub_.get()) NastavSpoustecSestav(predchoziSpoustec_);
}

TFormU01::Nahled TFormU01::VelikostNahledu(int sirkaObrazovky, int vyskaObrazovky, int vyskaPracovniPlochy)
{
    Nahled n;
    n.sirka = sirkaObrazovky - 40;
    n.zoom = 100;
    if (n.sirka >= 1240) {
        n.sirka = 1100;
        n.zoom = 120;
    }
    n.vyska = 2 * vyskaPracovniPlochy - vyskaObrazovky;
    return n;
}

std::optional<UdajeQrPlatby> TFormU01::platbaFaktury() const
{
    // the invoice of the current row of the print data, paid to the bank account of its lines 24 and 25
    if (Sestava.radky != &DatTisk || !Sestava.parametry.value(0).startsWith(QLatin1String("TKNPOH01")) ||
        !DatTisk.isActive() || DatTisk.IsEmpty() || !DatTisk.hasField(QStringLiteral("FAKTCELK")))
        return std::nullopt;
    const auto pole = [this](const char* n) {
        return DatTisk.hasField(QLatin1String(n)) ? DatTisk.FieldByName(QLatin1String(n)).AsString() : QString();
    };
    UdajeQrPlatby p;
    p.iban = Sestava.parametry.value(25);
    p.bic = Sestava.parametry.value(24);
    p.faktCelk = DatTisk.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    p.mena = pole("MENA");
    p.varSym = pole("VARSYM");
    p.faktura = pole("FAKTURA");
    return p;
}

QRect TFormU01::oknoNahledu() const
{
    // the computed size, centred on the screen
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s || nahled.sirka <= 0 || nahled.vyska <= 0) return {};
    const QRect g = s->geometry();
    const QPoint lh(g.left() + (g.width() - nahled.sirka) / 2, g.top() + (g.height() - nahled.vyska) / 2);
    return QRect(lh, QPoint(lh.x() + nahled.sirka, lh.y() + nahled.vyska));
}

void TFormU01::SestavaInit()
{
    UkonciTransTisk();
    filtrDatTisk = false;
    klicDatTisk1.clear();
    UDPH.Close();
    dokladHistorie = 0;
    Sestava.zdrojDat = nullptr;
    Sestava.radky = nullptr;
    tabulkaHistorie.clear();
}

void TFormU01::spustStroj(TiskovaUloha& sestava, int zpus)
{
    if (!stroj_) {
        nedostupne(*Dotazy, QStringLiteral("Tisk sestav"), sestava.nazev, zpus);
        return;
    }
    // The preview's PDF follows this run's settings: written on closing, encrypted with the
    // run's password (held for the run only and cleared after it); the file it wrote is kept.
    PdfNahledu.PdfPriZavreni = pdfPriZavreni;
    PdfNahledu.SifrovatPdf = sifrovatPdf;
    PdfNahledu.HesloPdf = hesloPdf;
    PdfNahledu.PosledniPdf.clear();
    struct VratPdf {
        ~VratPdf()
        {
            PdfNahledu.PdfPriZavreni = false;
            PdfNahledu.SifrovatPdf = false;
            PdfNahledu.HesloPdf.clear();
        }
    } vratPdf;
    stroj_->TiskSestavy(sestava, zpus);
    if (!PdfNahledu.PosledniPdf.isEmpty()) posledniPdf = PdfNahledu.PosledniPdf;
}

void TFormU01::spustSUdalostmi(TiskovaUloha& sestava, int zpus)
{
    if (&sestava != &Sestava) {
        spustStroj(sestava, zpus);
        return;
    }
    // The form's own report: its section and element events, the step to each row of its
    // print data, the filter of the chosen documents and its detail reports.
    UdalostiUlohy u;
    u.TiskOddilu = [this](OddilTisku& o) { o.tisk = SestavaTiskOddilu(Sestava, o.sekce, Sestava.radky, &o) && o.tisk; };
    u.TiskPrvku = [this](const QString& id, bool& tisk) {
        if (const std::optional<bool> r = TiskElementu(id, Sestava.radky, tiskCary, tiskHlavaStranky)) tisk = *r;
    };
    u.PismoPrvku = [this](const QString& id, QFont& pismo) { PismoElementu(id, Sestava.radky, pismo, programtime::today()); };
    // the print data show their amounts, rates and quantities by the shared display formats
    if (DatTisk.isActive()) NastavFormatyPoli(DatTisk);
    if (DatTisk1.isActive()) NastavFormatyPoli(DatTisk1);
    if (Sestava.radky == &DatTisk) {
        u.ZmenaRadku = [this] { DatTiskAfterScroll(); };
        if (filtrDatTisk) u.Filtr = [this](const MemTable& t) { return DatTiskFilterRecord(t); };
    }
    if (DatTisk1.isActive()) u.detaily[0] = DetailUlohy{&DatTisk1, klicDatTisk1};
    if (UDPH.isActive() && Sestava.radky == &DatTisk) u.detaily[1] = DetailUlohy{&UDPH, QStringLiteral("FAKTURA")};
    // the pictures of the template; a refused QR payment is said once for each invoice
    auto hlaseno = std::make_shared<QSet<QString>>();
    u.Obraz = [this, hlaseno](const QString& nazev) {
        const std::optional<UdajeQrPlatby> platba = platbaFaktury();
        QString chyba;
        const QImage obraz = ObrazSestavy(nazev, platba ? &*platba : nullptr, seznamFaktur, chyba);
        if (!chyba.isEmpty() && !hlaseno->contains(platba->faktura)) {
            hlaseno->insert(platba->faktura);
            ZapisLog(QStringLiteral("QR platba faktury ") + platba->faktura + QStringLiteral(": ") + chyba);
            const bool bezIbanu = chyba == textBezIbanu;
            if (!bezIbanu || !bezIbanuReceno_) Dotazy->Oznameni(QStringLiteral("QR platbu nelze vytisknout. ") + chyba);
            if (bezIbanu) bezIbanuReceno_ = true;
        }
        return obraz;
    };
    u.oknoNahledu = oknoNahledu();
    u.zoomNahledu = nahled.zoom;
    const RegistraceUdalosti registrace(Sestava, std::move(u));
    spustStroj(sestava, zpus);
}

void TFormU01::exportDat(TiskovaUloha& sestava)
{
    const QString nazev = sestava.parametry.value(0);
    if (sestava.radky) {
        ExportDatTisk(*sestava.radky, nazev);
        return;
    }
    if (auto* seznam = qobject_cast<TSeznamKnihy*>(sestava.zdrojDat)) {
        MemTable kopie(QStringLiteral("EXPORT"));
        zkopirujSeznam(*seznam, kopie);
        ExportDatTisk(kopie, nazev);
        return;
    }
    ZapisLog(QStringLiteral("Export dat tisku ") + nazev + QStringLiteral(": sestava nemá data"));
}

void TFormU01::strankyMailem(TiskovaUloha& sestava, int zpus)
{
    if (!stroj_) {
        nedostupne(*Dotazy, QStringLiteral("Tisk sestav"), sestava.nazev, zpus);
        return;
    }
    // no address, no mail: the pages are not written for nobody
    if (odesliMail && sestava.mailAdresa.trimmed().isEmpty()) {
        Dotazy->Oznameni(QStringLiteral("Není zadána adresa, na kterou se má e-mail odeslat (\"Odeslání mailu - adresa\")"
                                        " !\rE-mail nebyl odeslán."));
        return;
    }
    // The pages as rich text in the work folder, sent as the attachment of a
    // mail; the file lives as long as its mail.
    const QString soubor = VratDocasnySoubor(QStringLiteral("email"), QStringLiteral("rtf"), 1);
    sestava.soubor = soubor;
    QFile::remove(soubor);
    struct Priloha {
        QString soubor;
        ~Priloha() { QFile::remove(soubor); }
    } priloha{soubor};
    spustSUdalostmi(sestava, zpus);
    if (QFileInfo(soubor).size() <= 0) {
        // an empty or missing attachment is never sent as if the pages went out
        ZapisLog(QStringLiteral("Tisk sestavy ") + sestava.nazev + QStringLiteral(" e-mailem: příloha ") + soubor +
                 QStringLiteral(" nebyla vytvořena"));
        Dotazy->Oznameni(QStringLiteral("Přílohu e-mailu se nepodařilo vytvořit, e-mail nebyl odeslán."));
        return;
    }
    if (!odesliMail) {
        // Waits for the mail services.
        nedostupne(*Dotazy, QStringLiteral("Odeslání e-mailu"), sestava.nazev, zpus);
        return;
    }
    odesliMail(sestava.mailAdresa.trimmed(), sestava.mailPredmet, QLatin1Char('"') + soubor + QLatin1Char('"'),
               TH002.Uzivatel.str(), TH002.CU);
}

void TFormU01::TiskSestavy(TiskovaUloha& sestava, int zpus)
{
    tiskNaPapir = zpus == 22;
    pdfPriZavreni = zpus >= 41 && zpus <= 49;
    posledniPdf.clear();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        nahled = VelikostNahledu(s->geometry().width(), s->geometry().height(), s->availableGeometry().height());
    const QString tiskarna = AktualniTiskarna();
    const QString predloha = sestava.parametry.value(0);

    // The clean-up runs whatever the run did, before an exception goes on to the caller.
    struct Uklid {
        TFormU01& f;
        TiskovaUloha& s;
        QString tiskarna;
        int zpus;
        ~Uklid()
        {
            AktualniTiskarna() = tiskarna;
            if (FormH02 && FormH02->nastavTiskarnu) FormH02->nastavTiskarnu(tiskarna);
            if (!s.parametry.isEmpty()) s.parametry[0].clear();
            if (!f.Sestava.parametry.isEmpty()) f.Sestava.parametry[0].clear();
            f.pdfPriZavreni = false;
            f.sifrovatPdf = false;
            f.hesloPdf.clear();
            // Below mode 40 the stock service form's transaction is rolled back too, once the stock
            // document prints run in it (it is private to that form until then).
            f.UkonciTransTisk();
            if (FormH02) FormH02->SeznamPriloh.clear();
        }
    } uklid{*this, sestava, tiskarna, zpus};

    // The workstation's printer and the mail attachments of the template.
    if (FormH02 && !predloha.isEmpty()) {
        FormH02->NastavTiskHS12(predloha);
        FormH02->NastavTiskHS17(predloha);
    }
    switch (zpus) {
    case 21:
    case 22:
    case 41:
    case 42:
    case 43:
    case 44:
    case 51:
        spustSUdalostmi(sestava, zpus);
        break;
    case 23:
        strankyMailem(sestava, zpus);
        break;
    case 24:
        exportDat(sestava);
        break;
    case 25:
    case 31: {
        // The receipt printer of the stock services: 25 the report as text sent raw to it, 31 the
        // receipt by the workstation's connection; both read the pages the engine writes as text.
        const auto& tisk = zpus == 25 ? tiskTextuUSB1 : tiskParagon;
        if (!tisk || !stroj_) {
            nedostupne(*Dotazy, zpus == 25 ? QStringLiteral("Tisk na pokladní tiskárnu") : QStringLiteral("Tisk paragonu"),
                       sestava.nazev, zpus);
            break;
        }
        tisk(sestava, [this](TiskovaUloha& u) { spustSUdalostmi(u, 25); });
        break;
    }
    default:
        break;
    }
}

bool TFormU01::SestavaTiskOddilu(TiskovaUloha& sestava, int sekce, const MemTable* data, OddilTisku* beh)
{
    const QString nazev = sestava.parametry.value(0);
    if (beh && (nazev.startsWith(QLatin1String("TUCDOK")) || nazev == QLatin1String("TPDDOK11"))) {
        oddilDokladu(*beh, data);
        return true;
    }
    if (beh && nazev.startsWith(QLatin1String("TUCHKP"))) {
        oddilHlavniKnihy(*beh, data);
        return true;
    }
    if (!nazev.startsWith(QLatin1String("TKNPOH01"))) return true;
    const auto radek = [&sestava](int i, const QString& v) {
        while (sestava.parametry.size() <= i) sestava.parametry.append(QString());
        sestava.parametry[i] = v;
    };
    switch (sekce) {
    case 1: {
        ++cisloStranky;
        radek(19, QString::number(cisloStranky));
        const bool tisk = tiskHlavaStranky;
        tiskHlavaStranky = true;
        return tisk;
    }
    case 5: {
        tiskCary = true;
        const QString vyvoz = data && data->hasField(QStringLiteral("VYVOZ_TYP"))
                                  ? data->FieldByName(QStringLiteral("VYVOZ_TYP")).AsString()
                                  : QString();
        radek(7, DicFaktury(vyvoz));
        return true;
    }
    case 6:
        cisloStranky = 0;
        tiskCary = false;
        return true;
    default:
        return true;
    }
}

bool TFormU01::DatTiskFilterRecord(const MemTable& data) const
{
    if (klicDatTisk.isEmpty() || !data.hasField(klicDatTisk)) return false;
    return seznamDok.contains(data.FieldByName(klicDatTisk).AsString().trimmed());
}

void TFormU01::oddilDokladu(OddilTisku& beh, const MemTable* data)
{
    // A voucher is not split over two pages when a page of its own can hold it.
    if (beh.sekce != 5 || !beh.stranaMaVystup || !data || !data->hasField(QStringLiteral("POCETRADKU"))) return;
    const int radku = data->FieldByName(QStringLiteral("POCETRADKU")).AsInteger();
    const int potreba = radku * beh.vyskaOddilu(2) + beh.vyskaOddilu(5) + beh.vyskaOddilu(6);
    if (beh.zbytekStranky < potreba) beh.novaStrana = true;
}

void TFormU01::oddilHlavniKnihy(OddilTisku& beh, const MemTable* data)
{
    const auto nenulove = [data](const char* pole) {
        return data && data->hasField(QLatin1String(pole)) && data->FieldByName(QLatin1String(pole)).AsCurrency() != Currency{};
    };
    switch (beh.sekce) {
    case 1: vyskaDetailu1 = beh.vyskaOddilu(2); break;
    case 2:
        if (vyskaDetailu1 <= 0) vyskaDetailu1 = beh.vyskaOddilu(2);
        // amounts in a currency take a second line
        beh.nastavVyskuOddilu(2, vyskaDetailu1 + (nenulove("CMMD") || nenulove("CMDAL") ? 16 : 0));
        break;
    case 4:
        if (vyskaDetailu1 > 0) beh.nastavVyskuOddilu(2, vyskaDetailu1);
        break;
    default: break;
    }
}

void TFormU01::TiskKontrolyCisRad(const QString& tabulka, const QString& sloupec, const QString& kniha, const QString& rname,
                                  int zpus, int kopie)
{
    SestavaInit();
    const KonecTransTisk konec{*this};
    try {
        TransTisk->start();
        stock::KontrolaCisRad(*TransTisk, tabulka, sloupec, TS001.Datum0101, TS001.Datum3112, DatTisk);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        Dotazy->Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    const QString den = QStringLiteral("dd.MM.yyyy");
    Sestava.nazev = rname;
    Sestava.parametry = {rname, TH002.Nazev.str(), kniha, TS001.Datum0101.toString(den), TS001.Datum3112.toString(den)};
    Sestava.radky = &DatTisk;
    Sestava.kopie = kopie;
    TiskSestavy(Sestava, zpus);
}
