// The print frame of the stock service form: resets, firm header, copies,
// print context and the print sequence.
#include "stock/tisk/ramec.h"
#include "books/dotazyoknem.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "reports/nahledpdf.h"
#include "reports/udalostitisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts002.h"
#include "shared/transfer/posta.h"
#include "stock/tisk/dos.h"
#include "stock/tisk/paragon.h"

namespace stock {

// Runs one printout from start to end. Tiskni ends an earlier read, checks the template name and
// calls tiskni, which resets the sources, lets the printout's naplnData fill the tables, sets the
// mail context and sends the report to the receipt printer, the DOS print or the print hub. Those
// routes are function members preset in the constructor, so a caller can replace them. The read
// transaction is opened on demand and shared by the steps; ending it while it runs also clears the
// recipient and subject in TS002, so the mail has to go out first.
int PocetKopiiTisku(int pocet)
{
    // Negative counts also fall back to one copy: -3 and 6 both give 1, while 0 and 5 pass
    // unchanged.
    if (pocet < 0) return 1;
    return pocet <= 5 ? pocet : 1;
}

RamecTisku::RamecTisku() : oknem_(std::make_unique<TDotazyOknem>())
{
    Dotazy = oknem_.get();
    Popis = QStringLiteral("Tisk dokladu");
    DefinujSDPH(SDPH);
    NaplnSDPH = [this](MemTable& zdroj, MemTable& sdph, const QString& jazyk) {
        // Taken again at each call, because a caller may have replaced Dotazy after the
        // constructor ran.
        PoleDPH.dotazy = Dotazy;
        stock::NaplnSDPH(sdph, HlavaSDPH(zdroj), jazyk, PoleDPH);
    };
    Predej = [](TiskovaUloha& u, int zpus) { SpustSestavu(u, zpus); };
    TiskDOS = [](int zpus, int pocet, MemTable* hlavy, MemTable* polozky, TiskovaUloha* sestava) {
        TiskDOS1(zpus, pocet, hlavy, polozky, sestava);
    };
    TiskParagon = [](RamecTisku& r) { TiskParagonRamce(r); };
    OdesliMail = [](const QString& adresa, const QString& predmet, const QString& priloha, const QString& telo) {
        OdesliMail1(adresa, predmet, priloha, telo);
    };
}

RamecTisku::~RamecTisku() { UkonciTransakci(); }

bool RamecTisku::NaplnXpol(const HlavaXpol& hlava, const ZadaniXpol& zadani)
{
    PoleRadku = PoleXpol{};
    const bool ok = stock::NaplnXpol(pFIBTransaction(), hlava, zadani, Sestava.parametry, CdsXpol, DatP1, PoleRadku,
                                        *Dotazy);
    // The recapitulation reads these from PoleDPH, so the lines have to be filled before NaplnSDPH
    // is called. They are copied even when the result is false.
    PoleDPH.odpocty = PoleRadku.odpocty;
    PoleDPH.uhrada_zaloh = PoleRadku.uhrada_zaloh;
    PoleDPH.tiskBezCen = PoleRadku.tiskBezCen != 0;
    return ok;
}

// Creates the transaction at the first call and starts the same object again after it was ended.
// Without a data module it throws, which Tiskni turns into a log entry and a message.
db::Transaction& RamecTisku::pFIBTransaction()
{
    if (!transakce_) {
        if (!DataModule1) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
        transakce_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    }
    if (!transakce_->active()) transakce_->start();
    return *transakce_;
}

bool RamecTisku::transakceBezi() const { return transakce_ && transakce_->active(); }

void RamecTisku::UkonciTransakci()
{
    // Read before the rollback, since afterwards the transaction would no longer count as running
    // and the context would stay. With nothing running, TS002 is left alone, so an address set
    // before the print survives.
    const bool bezela = transakceBezi();
    if (bezela) transakce_->rollbackQuietly();
    // the printout that read in it is over: its recipient is not carried into the next one
    if (bezela) poKonciTransakce();
}

void RamecTisku::poKonciTransakce()
{
    TS002.NazevDO.clear();
    TS002.Predmet.clear();
    TS002.MailAdr.clear();
    TS002.KodZeme.clear();
    MailHistTabulka.clear();
}

// Undoes the rebinding a printout may have done, so it has to run before naplnData and not after
// it. Only CdsXpol is closed here; the other tables keep their rows.
void RamecTisku::SestavaInit()
{
    DataSourceQ1 = &pFIBDataSet1;
    DataSourceQ2 = &pFIBDataSet2;
    DataSourceQ3 = &pFIBDataSet3;
    DataSourceQ4 = &DatTisk3;
    vazbaDetailu1 = QStringLiteral("DOKLAD");
    vazbaDetailu2.clear();
    Sestava.radky = DataSourceQ1;
    Sestava.zdrojDat = nullptr;
    CdsXpol.clearFilter();
    CdsXpol.Close();
    MailHistTabulka.clear();
}

void RamecTisku::NaplnHlavFirmy(const QString& nazevSest)
{
    SestavaInit();
    // These twelve entries fix the numbering: what tiskni appends starts at 12. Adding or removing
    // one would shift the printouts' own lines, and the hooks write to fixed numbers such as 7 and
    // 26.
    Sestava.parametry = QStringList{nazevSest,
                                    TH002.Nazev.str(),
                                    TH002.Jmeno.str(),
                                    TH002.Ulice.str(),
                                    TH002.Misto.str(),
                                    TH002.PSC.str(),
                                    TH002.ICO.str(),
                                    TH002.DIC.str(),
                                    TH002.Telefon1.str(),
                                    TH002.Telefax.str(),
                                    TH002.AdresaWWW.str(),
                                    TH002.AdresaEmail.str()};
}

void RamecTisku::nastavParametr(int i, const QString& v)
{
    // A negative index is ignored; a high one pads the list with empty lines. With 12 lines,
    // setting 26 adds 12 to 26 and leaves 12 to 25 empty.
    if (i < 0) return;
    while (Sestava.parametry.size() <= i) Sestava.parametry.append(QString());
    Sestava.parametry[i] = v;
}

void RamecTisku::kontextTisku(const PrubehTisku& p)
{
    const MemTable& h = *DataSourceQ1;
    const auto pole = [&h](const QString& n) { return h.hasField(n) ? h.FieldByName(n).AsString().trimmed() : QString(); };
    TS002.NazevDO = pole(p.polePartnera);
    // An address already set wins; the lookup by partner name only fills an empty one.
    if (TS002.MailAdr.isEmpty() && !TS002.NazevDO.isEmpty()) TS002.MailAdr = NajdiMailAdr(TS002.NazevDO);
    TSluzbyUcetnictvi* ucetnictvi = SluzbyUcetnictvi();
    if (h.hasField(QStringLiteral("ZAPISPDF")) && ucetnictvi) {
        const bool sifrovat = h.FieldByName(QStringLiteral("ZAPISPDF")).AsInteger() > 0;
        ucetnictvi->NastavSifrovaniPdf(sifrovat, sifrovat ? pole(QStringLiteral("HESLOPDF")) : QString());
    }
    TS002.Predmet = p.predmet;
    if (!p.kodZeme.isEmpty()) TS002.KodZeme = p.kodZeme;
    if (!p.historie.isEmpty()) {
        MailHistTabulka = p.historie;
        MailHistDoklad = p.dokladHistorie;
    }
    // The report keeps its own copies, which remain when the end of the transaction clears TS002.
    Sestava.mailAdresa = TS002.MailAdr;
    Sestava.mailPredmet = TS002.Predmet;
}

void RamecTisku::poMailu(const PrubehTisku& p)
{
    TSluzbyUcetnictvi* ucetnictvi = SluzbyUcetnictvi();
    // Without a written PDF, or with OdesliMail unset, nothing is sent.
    const QString pdf = ucetnictvi ? ucetnictvi->PosledniPdf() : PdfNahledu.PosledniPdf;
    if (pdf.isEmpty() || !OdesliMail) return;
    QString telo = TH002.PodpisJmeno.str().trimmed();
    if (telo.isEmpty()) telo = TH002.Uzivatel.str();
    (void)p;
    OdesliMail(TS002.MailAdr, TS002.Predmet, QLatin1Char('"') + pdf + QLatin1Char('"'), telo);
}

bool PlatnyNazevSestavy(const QString& nazev)
{
    QString jmeno, varianta;
    RozdelNazevSestavy(nazev, jmeno, varianta);
    // the report catalogue's columns hold 40 and 20 characters
    return !jmeno.trimmed().isEmpty() && jmeno.size() <= 40 && varianta.size() <= 20;
}

void RamecTisku::Tiskni(PrubehTisku& p)
{
    // A pending read of an earlier printout ends; this one ends whatever happens.
    UkonciTransakci();
    PoleDPH.NovyTisk();
    // Its destructor ends the read on the early return, after a normal run and after a caught
    // exception. Modes from 40 up rely on it, because tiskni leaves their transaction open for the
    // mail.
    struct Konec {
        RamecTisku& r;
        ~Konec() { r.UkonciTransakci(); }
    } konec{*this};
    if (!PlatnyNazevSestavy(p.nazevSestavy)) {
        const QString nazev = p.nazevSestavy.size() > 40 ? p.nazevSestavy.left(40) + QStringLiteral("…") : p.nazevSestavy;
        ZapisLog(QStringLiteral("TFormS01.Tisk: neplatný název tiskové předlohy ") + nazev);
        Dotazy->Oznameni(QStringLiteral("Tisková předloha \"") + nazev + QStringLiteral("\" nemá platný název, doklad nebyl vytištěn."));
        return;
    }
    try {
        tiskni(p);
    } catch (const std::exception& e) {
        // the failure is told once; the print's reading ends with the scope
        const QString text = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("TFormS01.Tisk (") + p.nazevSestavy + QStringLiteral("): ") + text);
        Dotazy->Oznameni(QStringLiteral("Tisk dokladu se nezdařil.\r") + text);
    }
}

void RamecTisku::tiskni(PrubehTisku& p)
{
    Popis = p.popis;
    if (p.vlastniHlavicka) {
        SestavaInit();
        Sestava.parametry = QStringList{p.nazevSestavy} + p.parametry;
    } else {
        NaplnHlavFirmy(p.nazevSestavy);
        Sestava.parametry += p.parametry;
    }
    // Started even if naplnData reads nothing from the database, because UkonciTransakci clears
    // the context only when a transaction was running.
    pFIBTransaction();
    const bool data = p.naplnData ? p.naplnData() : true;
    // Tested through DataSourceQ1 because naplnData may have bound another table. Without
    // naplnData the head table must already be open and hold rows.
    if (!data || !DataSourceQ1 || !DataSourceQ1->isActive() || DataSourceQ1->IsEmpty()) {
        if (!p.prazdnyText.isEmpty()) Dotazy->Oznameni(p.prazdnyText);
        return;
    }
    pFIBDataSet1AfterOpen(*DataSourceQ1);
    if (DataSourceQ2 && DataSourceQ2->isActive()) pFIBDataSet2AfterOpen(*DataSourceQ2);
    // kontextTisku reads the partner and the PDF fields from the current row, so the first head
    // has to be current before it runs.
    DataSourceQ1->First();
    kontextTisku(p);
    Sestava.nazev = p.nazevSestavy;
    Sestava.radky = DataSourceQ1;
    Sestava.kopie = PocetKopiiTisku(p.pocet);
    // Mode 31 is tested first, so it goes to the receipt printer even with variant 25. If
    // TiskParagon is unset, it falls through to the other two routes.
    if (p.zpus == 31 && TiskParagon) {
        TiskParagon(*this);
    } else if (p.variantaTisku >= 21) {
        if (TiskDOS) TiskDOS(p.zpus, p.pocet, DataSourceQ1, DataSourceQ2, &Sestava);
    } else {
        // Has to be a named object: it lives to the end of the block and so spans the call of
        // Predej.
        const RegistraceUdalosti registrace(Sestava, udalosti());
        if (Predej) Predej(Sestava, p.zpus);
    }
    // Below mode 40 the run ends the print's reading; the PDF modes keep the
    // recipient and subject for the mail after the run.
    if (p.zpus < 40) UkonciTransakci();
    if (p.mailPoTisku && (p.zpus == 41 || p.zpus == 42)) poMailu(p);
}

} // namespace stock
