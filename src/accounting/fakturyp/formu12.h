#pragma once
// The book of received invoices "Faktury přijaté": the list of invoice heads
// (H021) with the totals of the marked invoices; the detail page carries the
// received-invoice frame over the edit buffers U221 (the head) and U222 (the
// VAT recapitulation), in which an invoice is shown, entered, copied and
// corrected. The window is thin: what it reads, computes and writes lives in
// the services beside it (sluzbafp.h, zapisfp.h, stornofp.h).
#include <QPalette>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include "books/formh90.h"
#include "documents/ts003.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "accounting/fakturyp/akcefp.h"
#include "accounting/fakturyp/sluzbafp.h"
#include "stock/pohyb/fakturaprijemky.h"

class TFrameUF2;
class TStrankaPreceneni;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class MemTableModel;
class QAction;
class QShortcut;
class QModelIndex;
class TDotazyUkonu;
struct TTransakceKnihy;

namespace prehledyfp { struct Dotaz; }

class TFormU12 : public TFormH90 {
    Q_OBJECT
public:
    TFormU12(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU12() override;

    TFrameUF2* FrameUF2 = nullptr;
    MemTable U221{QStringLiteral("U221")};
    MemTable U222{QStringLiteral("U222")};
    MemTable U222F4{QStringLiteral("U222F4")};
    MemTable H047{QStringLiteral("H047")};
    MemTable H046{QStringLiteral("H046")};
    TS003Rec S003;
    // The invoice being shown or entered as a typed document in the
    // received-invoice mode: the lines' completion and the head's sums.
    doklad::TDoklad Doklad;
    MemTable P221{QStringLiteral("P221")};   // the ageing of the last payables list
    MemTable DatP1{QStringLiteral("DATP1")};   // the open payables of the last CSV export

    // ---- entry state
    bool zapisPS = false;     // opening-balance entry
    bool zapisAdr = false;    // the supplier joins the address book with the invoice
    bool zauctFa = false;     // offer posting after the write
    bool par92 = false;       // a line of the VAT types 360 to 369
    int rad2 = 0;             // last line number handed out
    int64_t cisloFa = 0;      // the invoice last written

    // ---- totals of marked invoices
    Currency celkKC, prikKC, celkCM, prikCM;
    QString menaZn;
    bool upozMenaZn = false;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    void UkazSoucetZnacek();
    void AfterOznac(bool zn1) override;

    QPushButton* btnPrikaz = nullptr;   // "Příkaz k úhradě": the marked invoices into a payment order
    QPushButton *btnUhrady = nullptr, *btnZauctFP = nullptr, *btnSchvalit = nullptr, *btnZamitnout = nullptr;
    QPushButton* btnImportFa = nullptr;   // "Import faktur" of other programs

    // ---- the book
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravPorizeni() override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void ZapisData(bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnOpravitClick(QObject* sender = nullptr) override;

    // ---- a partner firm's invoice read during entry (Alt+F2, formu12_partner.cpp)
    void NactiFakturuPF();
    QString fnamePF1, fnamePF2;   // its head and lines files, deleted once the invoice is written
    QString slozkaPF;             // the partner's receiving folder the file was offered from last

    // ---- the list's filters (formu12_seznam.cpp): by payment, currency and approval
    QGroupBox *RadioGroup2Box = nullptr, *RadioGroup3Box = nullptr, *RadioGroup4Box = nullptr;
    QButtonGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *RadioGroup4 = nullptr;
    void RadioGroup2Click();

    // ---- the page "Kurzové rozdíly": the year-end revaluation of payables (formu12_kurzy.cpp)
    TStrankaPreceneni* StrankaKR = nullptr;

    // ---- the payment data corrected by hand (formu12_uhrady.cpp)
    bool opravaPP = false;    // the detail corrects the payment data alone
    // "F9" of the payments box: the correction of the five payment columns starts.
    void FrameUF2btnOpravPPClick();
    // The correction's look on the detail (after the entry's start) and its end.
    void NastavOpravuPP();
    void KonecOpravyPP();
    // The five values typed are values of their columns (told otherwise).
    bool KontrolaOpravyPP();
    // Writes the five columns and their history; false when refused or failed (told).
    bool ZapisPP();

    // ---- checks before writing (formu12_kontrola.cpp)
    bool duplVS = true;        // the supplier's invoices with the same variable symbol are still shown
    void KontrolaPredZap() override;
    // On leaving the variable-symbol edit by Tab or Enter during entry or
    // correction, with its text as typed; false keeps the focus in the head
    // where the check put it.
    bool KontrolujVarSym(const QString& text);
    // The list of the supplier's invoices with variable symbol `varSym`;
    // false when the user did not allow the write.
    bool KontrolujDuplVarSym(int64_t varSym);
    // The VAT date and period edits red where they differ from the issue date and the VAT date's period.
    void BarvyHlavicky();
    // "Status": the supplier's state in the VAT register.
    void btnStatusPlatceClick();

    // ---- control and approval (formu12_schvaleni.cpp)
    QAction *mnuF8_Kontrola = nullptr, *mnuF8_Schvaleni = nullptr;

    // ---- the action menu (formu12_akce.cpp)
    QAction *mnuF8A1 = nullptr, *mnuF8A2 = nullptr, *mnuF8A4 = nullptr, *mnuF8A5 = nullptr, *mnuF8A6 = nullptr;
    // Before the menu opens: the posting state's caption by the current
    // invoice, the ledger's commands of a double-entry firm, the delete's caption.
    void MenuF8Popup();
    // "Nastavit zaúčtování", "Nastavit znak", "Oprava účtu (321) zaúčtování
    // faktury": the marked invoices, or the current one.
    void mnuF8A1Click();
    void mnuF8A2Click();
    void mnuF8A5Click();
    // "Zápis počátečního stavu": a new entry of an invoice of an earlier year,
    // its number typed; KonecZapisuPS ends what it changed on the detail.
    void mnuF8A3Click();
    void KonecZapisuPS();
    // "Vytvořit poč.stav saldokonta (321)": the supplier ledger's opening items anew.
    void mnuF8A4Click();
    // "Zrušit (vymazat) fakturu": the marked invoices, or the current one, deleted with their lines.
    void mnuF8A6Click();
    // "Označit faktury s rozdílným období KH" of a VAT period typed, and
    // "Opravit období KH podle období DPH" of the marked invoices.
    void mnuF8_RozdilObdobiKHClick();
    // "Import faktur z EDI": the invoices of the chosen EDI files (formu12_edi.cpp).
    void ImportFakturEDI();
    // "Import faktur": invoices of other programs (formu12_import.cpp).
    void btnImportFaClick();
    void mnuF8_OpravaObdobiKHClick();
    void SchvalitZav(int stav);
    void ZamitnoutZav(int stav);
    // Adds steps: 1 a controller, 2 an approver (both picked), 9 the default approvers.
    void PridejSchvalovatele(int stupen);
    void mnuF8_KontrolaClick();
    // "Vytvořit opravné faktury - bonusy": the marked invoices' remainders as corrective invoices.
    void mnuF8_BonusyClick();
    // "Připojit dokument": a file attached to the current or the marked invoices (H048).
    void mnuF8_PripojDokClick();
    void mnuF8_SchvaleniClick();
    // After a new invoice was written in approval mode 2: the mail to its
    // controllers; the users who got none are told to the writer.
    void PosliMailSchvalovatelum(const QString& dodavatel, int64_t faktura);
    // Leaving the user's column of a step during entry or correction: the
    // user picked from those of the step's level (either level when it has none).
    void DBGridSchvalColExit(const QModelIndex& opusteny);
    // Enter in the steps' grid: the next column, then the next row's first,
    // past the last row a new step during entry or correction.
    void DBGridSchvalEnter();

    // ---- due dates and frame functions (formu12_splatky.cpp)
    void btnVytvorSplatkyClick();
    void H047AfterInsert();
    void H047BeforePost();
    void UkazSouctySplatek();
    // The schedule's payment-order and payment dates are hidden during a new entry.
    void NastavSloupceSplatek();
    // The schedule's grid entered: an empty schedule of an entry gets its
    // first instalment when an instalment amount is given.
    void DBGridSplatkyEnter();
    // "Přepočet DPH (F5)": the current line's amount taken as one with VAT.
    void RozdelDPHRadku();
    // "Načíst kurz": the rate of the invoice's currency on its issue date.
    void btnKurzClick();

    // ---- keys of the book and its detail (formu12_klavesy.cpp)
    // Ctrl+F12 (with Shift back) the detail's pages, Alt+F2 a partner's
    // documents during entry, Shift+F7 the register look-up; true when used.
    bool KlavesaU12(int k, Qt::KeyboardModifiers m);
    // "ARES": the supplier of the IČO from the business register, taken over
    // into the head during entry or correction.
    void btnAresClick();

    // ---- an invoice from a stock receipt (formu12_prijemka.cpp)
    bool zapisPrijemky = false;
    // Starts the invoice from the receipt's head; false when refused (told through `dotazy`).
    bool ZapisPrijemku(const stock::pohyb::HlavaPrijemkyFP& h, const stock::pohyb::NavratPrijemky& navrat,
                       TDotazyUkonu& dotazy);

    // The current list row into the buffers and the frame (never writes).
    void NaplnU221();
    // Builds the detail page unless it is built.
    void PripravDetail();

    // ---- the lines' events
    void U222AfterInsert();
    void U222BeforePost();
    void U222AfterPost();
    // The head's sums from the lines, then the displays.
    void SpoctiHlavu();
    void UkazCelkem();

private:
    fp::TridySazeb tridy_;
    MemTableModel *modelH047_ = nullptr, *modelH046_ = nullptr;
    bool porizuje() const { return bF2 || bF9; }
    bool nacitam_ = false;   // the buffers are being loaded: the line events stand still
    void postavTlacitka();
    fp::TextyPP puvPP_;   // the payment box's texts as the correction started
    fp::TextyPP textyPP() const;
    void postavRamec();
    void naPosledniFakturu();
    // The marked (or unmarked) invoice's amounts into the totals.
    void pridejOznacenou(bool oznaceni, const fp::Oznaceni& o);
    fp::Nacteni druhNacteni() const;
    void PripravRamPorizeni(bool kopie);
    void NactiNovouFakturuPorizeni(const QDate& dnes);
    void NactiZdrojFakturyPorizeni(int64_t zdroj, bool kopie, const QDate& dnes);
    void UkazNactenouFakturu(bool kopie);
    // The prints: the payables lists and the approval sheet.
    void tiskZavazku(int zpus, const QString& sablona);
    void tiskLikvidacnihoListu(int zpus, const QString& sablona);
    void tiskPreceneni(int zpus);
    // The overviews of "Zadání rozsahu přehledu": the sums by supplier and
    // period ("TKNZAV81"/"TKNZAV82") and the export of the postings across
    // the years ("TKNZAV89"); the invoices of foreign suppliers ("TKNZAV31").
    void tiskSouctu(int zpus);
    void exportZauctovani();
    void tiskDodavateluEU(int zpus, const QString& sablona);
    // The range dialog's marks boxes set up, the range read back.
    void pripravRozsah(class TFormUDI& d);
    bool znackyDoDatabaze(const QStringList& klice);
    // An overview's rows into the accounting form's print table; false (told)
    // when they cannot be read or there are none.
    bool nactiPrehled(const prehledyfp::Dotaz& dotaz, const char* rutina);
    stock::pohyb::NavratPrijemky navratPrijemky_;
    stock::pohyb::FakturaPrijemky fakturaPrijemky_;
    int upravovanySloupecSplatek_ = -1;
    QShortcut* f5DPH_ = nullptr;   // F5 in the lines grid, during entry only
    bool rozdelujeDPH_ = false;    // the line's VAT split is posted as split, not computed from its base
    int rozdelenyRadek_ = -1;      // the line last split, and its base after the split
    Currency rozdelenyZaklad_;
    void postavSchvalovani();
    void postavAkce();
    void postavKurzoveRozdily();
    void postavSeznam();
    int rozdilyObdobiDPH_ = 0;
    // The number's and the account's look before an opening-balance entry changed it.
    bool paletyPS_ = false;
    QPalette paletaCislaPS_, paletaUctuPS_;   // the VAT period of the last selection of differing control-statement periods
    std::vector<int64_t> cilAkce() const;
    // The user may correct the book's invoices (told otherwise).
    bool pravoOprav() const;
    // One command's work through the runner, the list refreshed after it;
    // false when it was refused or failed (the user was told).
    bool provedAkci(const std::vector<int64_t>& faktury, const char* rutina, const QString& zprava,
                    std::function<void(TTransakceKnihy&)> prace);
    void navratDoPrijemky();
    QList<int64_t> vybraneFaktury(QString& cil);
    void oznacFaktury(const QStringList& klice);
    void postavKlavesy();
    // The schedule's and the steps' grids: their columns with Czech titles.
    void rozvrhniMrizkyRamce();
    // The detail's grids and issue date watched for their keys and entering.
    void hlidejRamec();
    void prevezmiUzivatele();
    bool vMrizceKroku() const;
    void rozvrhniVariantu(int n);
protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Hands the start of a received invoice from a stock receipt to the stock
// window (called when the accounting books register).
void RegistrujFakturuPrijemky();

// The VAT period whose invoices with another control-statement period are
// marked, asked of the user in both invoice books (the current period
// offered); nothing when cancelled or when the period is refused, told.
std::optional<int> ZadejObdobiRozdiluKH(QWidget* rodic);
