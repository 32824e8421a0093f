#pragma once
// Every process-wide object of the program in one place: who creates it, who
// owns it and how long it lives. Each is defined beside its class; this
// header only declares them, so that it costs nothing to include.
//
// Order of life:
//   1. The program block (`Program`, in the shell; the test installations do
//      the same) creates the data module, then the main window, then the
//      shared-routine form, and destroys them in reverse order at its end.
//   2. The start-up creates the hidden module forms (`VytvorModuloveFormy`)
//      as children of the shared-routine form, in the order they load their
//      parameters; they die with it.
//   3. The records are plain values that live as long as the process; the
//      settings fill TH002 and Volby, the firm opening the firm's part of
//      TH002, the module forms their parameter records.
// A pointer is null while its object does not exist (before the start, in a
// test that does not create it); every user checks.
//
// No variable of the program is declared anywhere else (the check
// tests/layers/check_globals.py); constants are not variables and stay with
// their code.
#include <QtCore/qcontainerfwd.h>   // QStringList
#include <cstdint>
#include <functional>

class QString;
class QDateTime;
namespace db { class Query; }
class TSeznamKnihy;
class TFormH90;

class TDataModule1;
class TFormH01;
class TFormH02;
class TFormU01;
class TFormS01;
class TFormV01;
class TFormM01;
class TFormI01;
class TFormK01;
class TFormR01;
struct TH002Rec;
struct InstallOptions;
struct TU001Rec;
struct TU002Rec;
struct TS001Rec;
struct TS002Rec;
struct TV001Rec;
struct TM001Rec;
struct TM002Rec;
struct TI001Rec;
struct TD001Rec;
struct TK001Rec;
struct TR001Rec;
struct TNastaveniStrany;
class TDataModule2;
class TDataModule3;
struct TOkno;
struct TPdfNahledu;

// ---- created by the program block, in this order
extern TDataModule1* DataModule1;   // every database connection; first to live, last to go
extern TFormH01* FormH01;           // the main window (lower layers use hlavniOkno())
extern TFormH02* FormH02;           // the shared routines and the start-up panel
extern TDataModule2* DataModule2;   // the zip component, after the data module; lives to the end
extern TDataModule3* DataModule3;   // the SFTP client, after the data module; lives to the end

// ---- hidden module forms: created by the start-up, owned by FormH02
extern TFormU01* FormU01;           // accounting
extern TFormS01* FormS01;           // stock
extern TFormV01* FormV01;           // production
extern TFormM01* FormM01;           // payroll
extern TFormI01* FormI01;           // fixed assets
extern TFormK01* FormK01;           // office
extern TFormR01* FormR01;           // real estate (only with QXRealOpen=1)

// ---- records for the whole process
extern TH002Rec TH002;              // login context: settings, firm, year, user
extern InstallOptions Volby;        // per-installation switches of the INI file
extern TU001Rec TU001;              // accounting parameters of the firm (U001), by FormU01
extern TU002Rec TU002;              // ... of this workstation (U002), by FormU01
extern TS001Rec TS001;              // stock parameters of the firm (S001), by FormS01
extern TS002Rec TS002;              // ... of this workstation (S002), by FormS01
extern QString TypyCenSDPH;         // price levels whose prices include VAT ("5,2,8,9"), by FormS01
extern TV001Rec TV001;              // production parameters (V001), by FormV01
extern TM001Rec TM001;              // payroll parameters (M001), by FormM01
extern TM002Rec TM002;              // ... of this workstation (M002), by FormM01
extern TI001Rec TI001;              // fixed-asset parameters (I001), by FormI01
extern TD001Rec TD001;              // small-asset parameters (D001), by FormI01
extern TK001Rec TK001;              // office parameters (K001), by FormK01
extern TR001Rec TR001;              // real-estate parameters (R001), by FormR01
extern TNastaveniStrany NastaveniStrany;   // the page set-up of the printed reports

// ---- the window list and the input state of the user-interface thread
// (kept by the routines of shared/context/seznamoken.h; process lifetime)
inline constexpr int MaxOken = 15;
// Positions 1..MaxOken (index 0 unused); PocetOken positions are used; the
// start-up empties the list.
extern TOkno SeznamOken[MaxOken + 1];
extern int PocetOken;
// While set, the mouse wheel over the main window becomes Up/Down arrow keys
// for the focused control (set whenever the list brings a window to the front).
extern bool KoleckoNaSipky;
// Set while a report preview is open: the wheel reaches the controls unchanged.
extern bool NahledOtevren;
// Key codes (Qt::Key) of the last key pressed and the last key released.
extern int PosledniKlavesaStisknuta;
extern int PosledniKlavesaPustena;
// The moment of the last key release or left mouse-button release.
extern QDateTime CasPosledniAkce;
// The screen's pixels per inch, stored by the main window's first activation.
extern int PPIObrazovky;

// ---- the context of the next mail (shared/transfer/posta.h), set by a
// module just before it sends; the send routines clear MailHistTabulka on
// every path
extern QString MailFirma;          // firm the mail is for (the address window starts with it)
extern QString MailKodZeme;        // country code of the document's partner
extern QString MailHistTabulka;    // document history table of the document, or empty
extern int64_t MailHistDoklad;     // number of the document that gets the history line

// ---- printing and the report preview (reports)
extern bool TiskBezi;              // set while a report prints; a second print meanwhile answers seBusy
extern TPdfNahledu PdfNahledu;     // the PDF output's password, attachments and last file
extern bool Vytisteno;             // set while a preview print has printed

// ---- rules that a module hands to the lower layers at start-up
// The year of the payroll period of this workstation (RokP of TM002), for the
// payroll lists; the payroll module fills it at start-up. Unset or 0 or less:
// the firm year counts.
extern std::function<int()> RokMzdovehoObdobi;

// ---- what the book base needs of the modules above it: each module fills
// its hooks at its start-up; unset, the book passes the step over
// The document store of the stock module: lets the user choose a file, stores
// it (the document table and the documents folder) and links it in `tDok` to
// every key of `klice`, in the transaction of `aQry1` (the caller commits).
using TPripojDokument1 = std::function<void(const QString& tDok, const QString& tHist, const QString& fn1,
                                            const QString& t1, const QString& fraze, const QStringList& klice,
                                            const QString& kodDok, db::Query& aQry1)>;
extern TPripojDokument1 PripojDokument1;
// Deletes the payment selected in an invoice's payments variant (accounting module).
extern std::function<void(TFormH90& kniha)> VymazUhradu;
// Opens the book of a variant's table on the variant's current row (the main window).
extern std::function<void(const QString& tabulka, TSeznamKnihy& radek)> OtevriKnihuVarianty;
// Opens a stored document file with the desktop's program (books/dokumenty.h,
// SpustDokum); replaced by tests.
extern std::function<bool(const QString& soubor)> OtevriSouborPlochou;
// The stock module's formatting of a typed tyre size in a book's search
// (set at its start-up; until then the text stays as typed).
extern std::function<QString(const QString& text)> UpravNazevPol;
