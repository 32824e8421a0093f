#pragma once
#include "shared/context/globaly.h"
// The hidden accounting service form: the accounting parameters (U001) and this
// workstation's accounting settings (U002), loaded into TU001 and TU002.
// Created first among the module forms at start-up. It caches the accounting
// code lists that the firm database has so far (H014, H015, HC01, HC05, HC06,
// HC07, HC10, HC11, HC12), each in an in-memory table named after its table;
// the shared code-list access (shared/ciselniky.h) reaches them through
// NastavCis. It answers exchange rates (HS04, the central bank's daily text),
// keeps the series of the books it makes, and is the print hub: it installs
// itself as the runner of the shared print routines (shared/tisk.h) and hands
// the rendering to the report engine set with NastavStrojSestav (a runner
// installed before the form is taken as that engine). Its own prints (issued
// invoices, statements, payment orders, unpaid invoices, dispatch lists) fill
// DatTisk and DatTisk1 and run through the hub.
#include <QDate>
#include <QRect>
#include <QList>
#include <QPair>
#include <cstdint>
#include <memory>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "books/dotazyoknem.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"
#include "shared/printing/tisk.h"
#include "documents/obchod/odpocty.h"
#include "documents/obchod/qrplatba.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include <optional>
#include <QStringList>
#include <functional>

struct TU001Rec;
struct OddilTisku;
namespace db { class Transaction; class Query; }

// The load rules of the U001 row, run in the transaction of its reading: the
// year of the opened firm database, the VAT rates and deferred-VAT accounts
// changed in 2012 and 2013 (each stored in the row and in `radek`).
void UpravRadekU001(db::Transaction& tr, ParamRow& radek);
// The record of a single-entry firm: no posting after writing, tax records in
// cash documents, no cash print with posting.
void UpravTU001(TU001Rec& u, bool jednoducheUcetnictvi);
// The workstation's U002 row replaces the firm's books, posting switches and
// payment form where it holds its own.
void PrepisTU001PodleU002(const ParamRow& radek, TU001Rec& u);
// The EET certificate password of a workstation of the firm: kept in the
// secrets store, never in U002 (where it would be readable in the clear and
// copied with the row to other workstations). Empty clears it.
// The name of a workstation's EET certificate password in the secrets store.
QString JmenoHeslaEET(int cu);
QString VratHesloEET(int cu);
void UlozHesloEET(int cu, const QString& heslo);
// A password a row still holds moves to the store; the column is cleared.
void PresunHesloEET(db::Transaction& tr, ParamRow& radek);

class TFormU01 : public TModulForma, public TSluzbyUcetnictvi {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormU01(QObject* parent = nullptr);
    ~TFormU01() override;

    // Where the form's notices go (a document not found, nothing chosen, a
    // failed write): message boxes, unless a test or a headless run puts its
    // own answerer here.
    TDotazyUkonu* Dotazy = &dotazyOknem_;

    bool NactiU001(bool otevrit);
    // The open journal windows refresh their captions, which show the accounting period.
    void NastavNadpisDeniku();
    // Called again after a change of the workstation number.
    bool NactiU002(bool otevrit);
    // The row as loaded, for the parameter window to edit; ZapisU001 and
    // ZapisU002 write it (every column), then read the row again. A write the
    // database refuses is reported and the record keeps what the database holds.
    ParamRow& DatU001() { return radekU001_; }
    ParamRow& DatU002() { return radekU002_; }
    bool ZapisU001();
    bool ZapisU002();
    // Both rows, reread.
    bool NactiParametry() override;
    // Clears the date of the loaded exchange rates, defines the in-memory rate
    // table HS04 (Kod, Datum, Kurz); the main window starts its menu timer
    // itself once the start-up returns.
    void HS04Init();
    MemTable HS04;

    // The rate of `mena` for `datum`: 1 for the home currency, else from HS04,
    // else from the central bank's text of that day (which also stores the
    // rates of the currencies marked for loading in HS03, and moves `datum`
    // to the date of the text); 0 when there is none. A text that cannot be
    // read stores nothing and is reported.
    void NactiKurz(QDate& datum, const QString& mena, Currency& kurz) override;
    // Today's rates of the currencies shown in the rate panel (HS03.Ukazat > 0,
    // by code) into the in-memory HS04; sets TH002.DatumKurzu and DTimeKurzu.
    // Gives the panel's rows: code and rate as text.
    QList<QPair<QString, QString>> NactiKurzyCNB();
    // Whether a sale of document `doklad` of source `zdroj` ("PP": a cash
    // receipt, book × 1000000 + number) is in the EET book U161.
    bool BylDokladEET(const QString& zdroj, int64_t doklad);

    // Makes the series of a book the program keeps itself (the reminders "UP")
    // for the year of the firm database: `eb` 0 existed, 1 made, 9 failed.
    void NastavCisRadu(const QString& typKnihy, const QString& nazevKnihy, int16_t kniha, uint8_t& eb);
    // The next receipt ("P") or expense ("V") number of cash book `aKniha` and
    // the book's account; with `posun` the series moves on, in the caller's
    // transaction of `aQry` (nothing is committed here).
    int64_t CisloPVdok(int16_t aKniha, const QString& aZnak, QString& ucetPok, bool posun, db::Query& aQry) override;
    // Accounting vouchers of source `zdr` numbered `dok1` to `dok2`, or with
    // `dok1` 0 those of `seznamDok` (source and number, "U224000001"), which
    // the print empties; nothing chosen is refused. Output mode `zpus`,
    // template variant `typDok`. The number of journal lines found.
    int TiskUcDokl(const QString& zdr, int64_t dok1, int64_t dok2, int zpus, const QString& typDok);
    static QString SqlUcetnichDokladu(bool rozsah, int polozekSeznamu);
    // The accounting journal of the periods, source and documents chosen in
    // the selection dialog (`zdr` and `dok1` are not used); nothing found is
    // said and not printed. The last period chosen is remembered for the user.
    // The number of journal rows printed.
    int TiskUcDenik(const QString& zdr, int64_t dok1, int zpus);
    static QString SqlUcetnihoDeniku(bool zdroj, bool doklady);
    // Vouchers of the cash journal of single-entry bookkeeping: the documents
    // of type `typ` and book `kod` numbered `dok1` to `dok2`, or with `dok1` 0
    // those of `seznamDok` ("type++book++number", "B++1++20014"), which the
    // print empties; nothing chosen is refused. Output mode `zpus`, template
    // TPDDOK11. The number of cash journal lines found.
    int TiskDoklPD(const QString& typ, int kod, int64_t dok1, int64_t dok2, int zpus);
    static QString SqlDokladuPD(bool rozsah, int polozekSeznamu);
    // The documents written in the journal's current entry, for the vouchers.
    QStringList seznamDok;

    // The users H011 (the shared-routine form's table) besides the declared lists.
    void NastavCis(const QString& kod, MemTable*& tabulka, QString& klice) override;
    // The cached node list H014, for the trade documents and the stock module.
    MemTable* SeznamUzlu() override;

    MemTable H014{QStringLiteral("H014")}, H015{QStringLiteral("H015")}, HC01{QStringLiteral("HC01")},
        HC05{QStringLiteral("HC05")}, HC06{QStringLiteral("HC06")}, HC07{QStringLiteral("HC07")},
        HC10{QStringLiteral("HC10")}, HC11{QStringLiteral("HC11")}, HC12{QStringLiteral("HC12")},
        UC21{QStringLiteral("UC21")};   // posting kinds with their payment classes

    // ---- the print hub: every report of every module runs through TiskSestavy
    // Runs the job in the output mode: 21 preview, 22 printer, 23 e-mail of the
    // pages as rich text, 24 CSV of the data, 25 raw text to the receipt
    // printer, 31 receipt printer, 41 preview and PDF on closing, 42 to 44 PDF
    // without preview, 51 template editing; any other mode only prepares and
    // cleans up. The printer chosen before the call is chosen again afterwards,
    // also when the run throws (the exception goes on to the caller), and the
    // job's template name (its first parameter line) is cleared.
    void TiskSestavy(TiskovaUloha& sestava, int zpus);
    // Reads the rows of `sql` (its values bound by `navaz`) into DatTisk and
    // prints them through the hub with the parameter lines `parametry` (line 0
    // names the template), one copy. A database error is logged and shown; no
    // row says `nicNenalezeno` and prints nothing. The print transaction is
    // left inactive. The number of rows printed.
    int TiskDatTisk(const QString& sql, const std::function<void(db::Query&)>& navaz, const QStringList& parametry,
                    int zpus, const QString& nicNenalezeno);
    // The report engine that renders the jobs (preview, printer, PDF, rich
    // text, plain text, template editing); the hub itself is the runner the
    // shared print routines reach (NastavSpoustecSestav). Null: the engine is
    // not there and the modes that need it say so.
    void NastavStrojSestav(SpoustecSestav* stroj) { stroj_ = stroj; }
    SpoustecSestav* strojSestav() const { return stroj_; }
    // Sends the e-mail of mode 23 (address, subject, attachment, body, the
    // sender's image code): the installation's mail server by default. Unset:
    // mode 23 says that mail is not available.
    std::function<void(const QString&, const QString&, const QString&, const QString&, int)> odesliMail;
    // The receipt printer of the stock services, set by the stock module at
    // start-up: mode 31 prints the receipt by the workstation's connection,
    // mode 25 sends the report's text as one raw job. Each gets the job and the
    // writer of its pages as text into the job's file. Unset: the mode says so.
    std::function<void(TiskovaUloha&, const std::function<void(TiskovaUloha&)>&)> tiskParagon, tiskTextuUSB1;

    // The preview window of the engine: the screen's width less 40 pixels at
    // zoom 100, or 1100 pixels at zoom 120 from a width of 1240; the height is
    // twice the work area's height less the screen's.
    struct Nahled { int sirka = 0, vyska = 0, zoom = 100; };
    static Nahled VelikostNahledu(int sirkaObrazovky, int vyskaObrazovky, int vyskaPracovniPlochy);
    Nahled nahled;
    // The preview's window of the last computed size, centred on the screen; empty without a screen.
    QRect oknoNahledu() const;

    // The shared print state of the last run: printed on paper (mode 22), the
    // PDF written on closing the preview (modes 41 to 49), the PDF file the
    // engine wrote last, the PDF encryption (its password held in memory only,
    // never written or exported), the mail fields of the last print.
    bool tiskNaPapir = false;
    bool pdfPriZavreni = false;
    QString posledniPdf;
    bool sifrovatPdf = false;
    QString hesloPdf;
    QString mailAdresa, mailPredmet, mailPartner, mailZeme;
    // The same state for the modules that print through the hub.
    QString& PosledniPdf() override { return posledniPdf; }
    void NastavSifrovaniPdf(bool sifrovat, const QString& heslo) override
    {
        sifrovatPdf = sifrovat;
        hesloPdf = heslo;
    }
    void OznacTiskNaPapir() override { tiskNaPapir = true; }
    QString tabulkaHistorie;   // the document history a sent mail is logged into
    int64_t dokladHistorie = 0;   // and the document's number there

    // The form's own report and its print transaction, which the accounting prints fill.
    TiskovaUloha Sestava;
    std::unique_ptr<db::Transaction> TransTisk;
    // Ends the print transaction when it runs: a print reads in it and leaves nothing open.
    void UkonciTransTisk();
    // Ends it when the scope is left, also by an exception.
    struct KonecTransTisk {
        TFormU01& f;
        ~KonecTransTisk() { f.UkonciTransTisk(); }
    };
    // Starts the form's report afresh: the print transaction ended, no rows,
    // no history table.
    void SestavaInit();
    // An invoice list the book's print read into `ds`, written as a workbook
    // instead of printed ("Uložit do Excelu"): kind 1 received, 2 issued invoices.
    void ZapisDoExcel1(int typ, MemTable& ds);
    // The receivables of `ds` into the bank's workbook, reported to `keDni`.
    void ExportPohlCSOB(MemTable& ds, const QDate& keDni);
    // "Kontrola číselné řady" of an invoice book: the unbroken runs of
    // `sloupec` of `tabulka` over the stock year, printed by `rname` with the
    // book's name `kniha` and the year's first and last day.
    void TiskKontrolyCisRad(const QString& tabulka, const QString& sloupec, const QString& kniha, const QString& rname,
                            int zpus, int kopie);
    // Invoice print: the lines block is being printed, the page header is
    // printed next, the page counter, the detail height; the documents chosen
    // for a print and the field whose value selects them.
    // The section event of the invoice template ("TKNPOH01…"): the page header
    // (section 1) counts the pages into parameter line 19 and prints unless
    // an "AAA" block left it out; the lines block (5) starts the lines and
    // puts the firm's VAT number into line 7 (the Slovak one for the export
    // types 71 and 79 of the row's VYVOZ_TYP); its end (6) resets both.
    // With the run's state (`beh`, given by the report runner) also: the voucher templates
    // ("TUCDOK…", "TPDDOK11") start a voucher's lines block (5) on a new page when the rest of
    // a page that holds output is lower than its lines (the row's POCETRADKU × the detail
    // height) and the block's head and foot; the ledger by items ("TUCHKP…") remembers the
    // detail height at the page head (1), makes a detail 16 higher for a row with amounts in
    // currency (CMMD or CMDAL not zero) and resets it at the page foot (4).
    // Other templates and sections print as the engine decides (true).
    bool SestavaTiskOddilu(TiskovaUloha& sestava, int sekce, const MemTable* data, OddilTisku* beh = nullptr);
    // The print filter of the chosen documents: the row's `klicDatTisk` value is in `seznamDok`.
    // It filters the form's own report's rows while `filtrDatTisk` is on (the print routines
    // that select documents set the key field, fill the list and switch it on; SestavaInit
    // switches it off).
    bool DatTiskFilterRecord(const MemTable& data) const;
    bool filtrDatTisk = false;
    // The field by which the rows of DatTisk1 (the first detail report's) belong to the row
    // of DatTisk printed ("FAKTURA" for an invoice's lines); empty: every row of DatTisk1.
    QString klicDatTisk1;
    // The issued invoice `cis`, or the invoices of a list "123,124" in one run
    // (numbers only: anything else is not found), in the output mode; the
    // language ("?" or empty: Czech) chooses the template variant; fewer than
    // 6 copies as asked, otherwise one. The print data hold no partner's PDF
    // password: it goes to `hesloPdf` for the run only.
    void TiskFakt(const QString& cis, int zpus, const QString& jazykTisk, int pocet) override;
    // The tax document print of the stock sale an invoice was made from (stock
    // document number, mode, copies, language), set on this form by the shell at
    // start-up (PropojTiskFakturSkladu); a form without it says so.
    std::function<void(const QString& doklad, int zpus, int pocet, const QString& jazyk)> tiskFaktSkladu;
    // Payment orders: order `cislo` of book `kod`, or the items "book++number"
    // of `sezn1` (each a bound pair; a malformed item finds nothing).
    void TiskPrikaz(const QString& rname, int16_t kod, int64_t cislo, int zpus, const QStringList& sezn1);
    // A customer's unpaid invoices (cash, card and offset forms left out).
    void TiskSaldo1(const QString& naz, const QString& mena, int zpus);
    // The dispatch list of parcels of the invoices of `sezn1` (numbers only).
    void TiskPruvSeznamZ(const QStringList& sezn1, int zpus);
    // A bank statement of book `kniha`.
    void TiskVypis(int16_t kniha, int64_t vypis, int zpus);
    // Whether a column of the line grid of the received (12) or issued (13)
    // invoices is shown: centres, analytics, outputs and job orders when they
    // are entered on lines and their code list has rows, the tax-record code
    // for single-entry books, discounts and VAT columns by the settings.
    static bool NastavStrZak(int a1, const QString& pole);
    // The issuer, payment-form and bank lines of the invoice template for the
    // current invoice of `DatTisk` (the engine calls it at each invoice); for
    // the liquidation sheet of a received invoice ("TKNZAV21") the posting
    // user and date (lines 2, 3) and its first ten posting lines (lines 4 to 63).
    void DatTiskAfterScroll();
    MemTable DatTisk{QStringLiteral("DATTISK")}, DatTisk1{QStringLiteral("DATTISK1")};
    // The advance deductions of the current invoice (from its lines in
    // DatTisk1), for the VAT recapitulation of the invoice template.
    OdpoctyFaktury odpocty;
    // The VAT recapitulation of the invoices printed, keyed by FAKTURA (the second detail report
    // of the invoice template), and the routine that fills it from the invoice heads and lines
    // in the print language, one print run per call: the stock printouts' own, handed in at
    // start-up. Unset: the invoices print without a recapitulation.
    MemTable UDPH{QStringLiteral("UDPH")};
    std::function<void(MemTable& udph, MemTable& faktury, MemTable& radky, const QString& jazyk)> naplnUDPH;
    bool seznamFaktur = false;   // a list of invoices is printed (the QR picture is left to the paint box)
    bool tiskCary = false;
    bool tiskHlavaStranky = true;
    int cisloStranky = 0;
    int vyskaDetailu1 = 0;
    QString klicDatTisk;

private:
    TDotazyOknem dotazyOknem_;
    std::unique_ptr<db::Transaction>& TransU01 = transakce_;
    SpoustecSestav* stroj_ = nullptr;
    SpoustecSestav* predchoziSpoustec_ = nullptr;
    std::unique_ptr<SpoustecSestav> hub_;
    void instalujHub();
    void likvidacniList();
    void odinstalujHub();
    void spustStroj(TiskovaUloha& sestava, int zpus);
    // Runs the engine with the form's report events bound when the job is the form's own report.
    void spustSUdalostmi(TiskovaUloha& sestava, int zpus);
    // Mode 23: the pages as the rich-text attachment of a mail to the job's address.
    void strankyMailem(TiskovaUloha& sestava, int zpus);
    void oddilDokladu(OddilTisku& beh, const MemTable* data);
    // The QR payment data of the invoice being printed; none for another print.
    std::optional<UdajeQrPlatby> platbaFaktury() const;
    // The firm has no bank account with an IBAN: said at the first invoice printed, not at every one.
    bool bezIbanuReceno_ = false;
    void oddilHlavniKnihy(OddilTisku& beh, const MemTable* data);
    void exportDat(TiskovaUloha& sestava);
    bool nactenoU001_ = false, nactenoU002_ = false;
    // The parts of NactiU001 and NactiU002 after their reads.
    void prevezmiU001(const ParamRow& radek);
    void naplnTU001();
    void naplnTU002();
    ParamRow radekU001_, radekU002_;
    QVariant mesU001_;
    bool zapisRadek(const char* tabulka, const char* klic, const QVariant& hodnotaKlice, const ParamRow& radek,
                    const QString& rutina);
};

