#pragma once
// The journal book "Účetní deník": the journal H052 listed by documents
// ("Doklady") or by rows ("Položky"), one journal document on the detail page
// (a tab per document type that only the window itself switches), and the
// entry of an accounting document line by line in the working document: the
// header table U051 (one row) and the lines U052, with the defaults of a new
// line, the rules of storing a line, the running debit and credit totals in
// the entry status bar and the check of each line.
//
// A document is checked, written to the journal and cancelled whole by the
// book's service (sluzbadeniku.h) in the base's write routine, and loaded
// back for correction.
//
// The ledger's analysis pages (turnovers, open items, statements, opening
// balances, budgets) are views of their own (formu11_rozbory.h,
// formu11_vykazy.h); the window prints them and takes the open items'
// clearing document into its entry.
#include <memory>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>
#include "accounting/sluzbadeniku.h"
#include "accounting/zauctovanifaktury.h"
#include "accounting/zauctovanipokladny.h"
#include "books/formh90.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "platform/safefile.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QStatusBar;
class QTableWidget;
class QGridLayout;
class QPushButton;
class QLayout;
class QThread;
class MemTableModel;
class TStrankaVykazu;
class TStrankaObratu;
class TStrankaSalda;
class TStrankaPocStavu;
class TStrankaRozpoctu;
namespace saldokonto { struct DokladZauctovani; }
struct RadekVypisuZauct;
struct HledaniFakturVypisu;
struct FakturaVypisu;

// Opens the journal book from the menu (or brings it to the front).
void OtevriUcetniDenik(const QString& aText = QStringLiteral("Účetní deník"), const QString& aKlic1 = {},
                       const QString& aKlic2 = {}, const QString& aKlic3 = {});
// The journal menu item: the journal book, or for a single-entry firm the
// cash journal (the user is told when that book is not there).
void OtevriDenikZMenu();

class TFormU11 : public TFormH90 {
    Q_OBJECT
public:
    TFormU11(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormU11() override;

    // The user message of the window: 0 sets the caption "Účetní deník - Mes/Rok",
    // 11 (a sort order chosen) switches "Doklady" to "Položky" for orders above 4.
    static constexpr int ZpravaUzivatele = 1024;
    void NastavCaption(int lParam);
    // True when the dataset's field "UCET" + suffix holds an account whose
    // chart-of-accounts row has "A" in column `sloupec` ("STRVYK", "ZAK").
    bool ZjistiPriznakUctu(const QString& pripona, const QString& sloupec, const MemTable& ds) const;

    // ---- list
    QGroupBox* RadioGroupUkazat = nullptr;
    QRadioButton *rbDoklady = nullptr, *rbPolozky = nullptr;
    bool rezimDoklady() const;
    void ZmenaRezimu();

    // ---- detail page (the tabs, their edits, grids and choices are made when
    // the detail is first needed; null before)
    QTabWidget* PageControl2 = nullptr;
    std::array<QWidget*, 6> TabSheet{};
    std::array<QTableView*, 6> DBGridU052{};
    // The line models of the tabs: made with the window, each laying out its
    // columns (the book definitions' layout, the parameters' analytic columns)
    // the first time it is asked for, since the first screen shows the list only.
    class ModelyRadku {
    public:
        explicit ModelyRadku(TFormU11* okno) : okno_(okno) {}
        MemTableModel* operator[](size_t zalozka) const;
        // Every model as it is (the columns not laid out yet stay so).
        auto begin() const { return modely_.begin(); }
        auto end() const { return modely_.end(); }

    private:
        friend class TFormU11;
        TFormU11* okno_;
        std::array<MemTableModel*, 6> modely_{};
        mutable std::array<bool, 6> rozvrzeno_{};
    };
    ModelyRadku ModelU052{this};
    QComboBox* ComboBox101 = nullptr;     // "DAL - MD" / "MD - DAL" (type 21)
    QComboBox* ComboBoxZnak = nullptr;    // cash sign (receipt / expense)
    QCheckBox* CheckBoxDruh = nullptr;    // "Druh zúčtování" (type 23)
    // The entry status bar (made with the tabs, null before): panel 0 texts,
    // 1 debit total, 2 credit total, 3 the rest.
    QStatusBar* StatusBar2 = nullptr;
    std::array<QLabel*, 4> panelStavu{};
    // The header edits of a tab by field name (upper case).
    QLineEdit* editHlavicky(int zalozka, const QString& pole) const;

    // ---- the data work and the working document
    TSluzbaDeniku sluzba;
    MemTable U051{QStringLiteral("U051")};
    MemTable U052{QStringLiteral("U052")};
    MemTable U052F4{QStringLiteral("U052F4")};   // the line buffer

    int typDok = 0;
    QString zdroj;
    int64_t doklad = 0;
    int typDokladu = 0, typDokDef = 0;
    int druhZapisu = 0;
    QString zdr1, dok1;
    bool hledam = false;
    bool zmenaTypu = false;
    int ukazPolX = 1;
    bool kontrStred = false, kontrAnal = false, kontrVykon = false, kontrZak = false;
    Currency celkMD, celkDAL, celkMDCM, celkDALCM;
    Currency zust, zustCM;
    Currency puvCR, puvDB, puvCRCM, puvDBCM;
    Currency vymazKc, vymazM1, vymazD1, vymazCM, vymazM1CM, vymazD1CM;
    QDate datumB;
    bool polMD = true;
    QChar znak = u'P';
    int pocetOzn = 0;
    QString value1;
    bool value1Prazdna = true;
    bool faktEnter = false;
    bool startPor = false;
    bool radErr = false;
    // What the vouchers print once the print hub is there.
    QString tiskZdroj;
    int64_t tiskDokl1 = 0, tiskDokl2 = 0;
    bool tiskDokCM = false;
    QString radTxt, radFld;

    // ---- book operations
    void NastavQ1() override;
    // Mode "Doklady" counts the documents in the background (the list shows
    // its first screen meanwhile); the count arrives in PocetVet1.
    void NastavPocetVet1() override;
    // Waits for a count of documents still running and takes its result.
    void CekejNaPocet();
    void UlozKlice() override;
    void NastavDatumZapis() override;
    void NastavCisloSest(int& c) override;
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void TestZrusit(bool& zrusit) override;
    // "Zapsat" on the entry page: the check, the write, then the next entry or
    // browsing. A failed write leaves the entry open.
    void btnZapsatClick(QObject* sender = nullptr) override;
    // The whole write: the working copy, then the document written by the
    // book's service in the base's write routine (both years together when the
    // next year is open); after a failure the document number is restored and
    // the header reopened. `dokoncit` tells whether the document was written.
    void ZapisDoklad(bool& dokoncit);
    // "Načti položky": the lines of the working copy back into the document.
    void btnNactiU052Click();
    QPushButton* btnNactiU052 = nullptr;
    // "Nová (F2)" and "Opravit (F9)": the print state of the entry starts
    // afresh; a document of a closed period is not corrected.
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    // "Zrušit" during an entry prints the vouchers still pending first.
    void btnZrusitClick(QObject* sender = nullptr) override;
    // Moves the list to the next (true) or previous document and shows it.
    void PresunNaDoklad(bool dalsi);
    // The working copy of the lines, "U052A.DAT" in the work folder.
    QString SouborU052() const;
    bool UlozPracovniKopii();
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The list row's document on the detail page: its type selects the tab,
    // its rows fill the working tables.
    void UkazDoklad();
    void NactiDoklad();
    void nactiHlavuDokladu(MemTable& q, bool& pokladnaP);
    Currency nactiRadekDokladu(MemTable& q, int n, bool pokladnaP, const QString& pom);
    // Switches the detail tab (the user cannot).
    void VyberZalozku(int zalozka);
    // The line models of the hidden tabs rest (MemTableModel::setResting); the one shown follows.
    void odpocinekMrizek(int ukazana);

    // ---- entry
    void UkazSoucty();
    void UkazTextStavu(const QString& text);
    void PrepocetSouctu();
    void VlozZauctovani(const VysledekZauctovani& v, const QString& zdroj);
    void KontrolaRadku();
    // The header field rules when a header edit is entered and left.
    void DBEditEnter(const QString& pole);
    void DBEditExit(const QString& pole);
    // The rules of a line column that is left.
    void DBGridColExit(const QString& sloupec);
    void ComboBox101Change();
    // The labels of the shown tab's header account and amount and of its lines' account, by the side each is posted to.
    void popiskyStran();
    void ukazHlavickuVEditech(int zalozka);   // the header's values in the edits of that tab
    // The next number of the series the last write left (its source; 0: look it up),
    // offered to the document that follows it at once.
    struct NavrhCisla {
        QString zdroj;
        int64_t cislo = 0;
    };
    NavrhCisla navrhVZapisu_, navrhDalsiho_;
    bool pokracujeZapisem_ = false;
    QString popisUcetM_;   // the lines' account column's own title (the debit side)
    void CheckBoxDruhClick();
    // Appends a line to the working document (as the grid does past its last line).
    void NovaPolozka();

    // ---- "Obecné 2": last period's deferred VAT of received invoices moved
    // from its deferral accounts to the VAT accounts of its rates, as lines of
    // the document being entered (the user then checks and writes it).
    QPushButton* btnPreuct385 = nullptr;
    void btnPreuct385Click();

    // ---- one line of a posted bank statement corrected in place (F9 and
    // "Opravit pouze aktuální řádek ?"): the line edited in its dialog, then
    // written with the account's turnovers and the invoices' payment histories.
    void OpravaRadkuDokladu();

    // ---- the action menu (F8): the job orders' overheads of a month as one
    // journal document; the tools still to come disabled there.
    void postavMenuAkci();
    void mnuVypocetRezieClick();
    void mnuZmenaUctuClick();
    void mnuUzivSkriptClick();
    QAction* mnuVypocetRezie = nullptr;
    QAction* mnuZmenaUctu = nullptr;
    QAction* mnuUzivSkript = nullptr;

    // ---- "Načíst data": the postings of another program's bridge file,
    // taken whole or refused whole, the file then put away.
    QPushButton* btnNactiH061 = nullptr;
    void btnNactiH061Click();

    // ---- posting requests of other books
    // Starts the entry of the document another book asks to post ("FV" issued
    // invoice, "FP" received invoice, "PP"/"PV" cash document) and fills it;
    // the user then checks and writes it. Refused while an entry is open.
    void ZapisDoklad1(const QString& zdrojX, int64_t dokladX);
    // After a requested document is written: the asking book to the front.
    void VratOkno();
    // The invoice list of the invoice tab on the one invoice; false when there is none.
    bool UkazFakt1(int64_t cislo);
    // Enter on the invoice list: the header from the invoice, then its posting.
    void PrevezmiFakturu();
    // The counter-lines of the invoice into the working document.
    void ZauctujFakturu();
    // The source of the request being entered (empty for a free entry).
    QString zdrojPozadavku;

    // ---- the cash tab
    // The list under the cash header: the book's unposted documents (Enter
    // takes one), then the lines of the document taken.
    QTableWidget* DBGrid52 = nullptr;
    TStrankaVykazu* StrankaVykazu = nullptr;   // the page "Účetní výkazy"
    TStrankaObratu* StrankaObratu = nullptr;   // "Obraty účtů"
    TStrankaSalda* StrankaSalda = nullptr;     // "Saldokonto"
    TStrankaPocStavu* StrankaPS = nullptr;     // "Počáteční stav"
    TStrankaRozpoctu* StrankaRozpoctu = nullptr;   // "Rozpočet"
    // The print list of the page shown: the open items' own (H054), else the journal's.
    void btnF6Click(QObject* sender = nullptr) override;
    // The open items' clearing document started as a new kind-23 entry and
    // filled; the user checks and writes it. Lines the entry refuses are told.
    void ZauctujSaldo(const saldokonto::DokladZauctovani& d);
    // The prints of the turnovers ("TUCOBR…") and the open items ("TSALDO1…",
    // "TSALDO3…"); false for a report that is none of them.
    bool TiskRozboru(int zpus, const QString& nazev);
    // "TUCFIN2…" the payments from the bank accounts, "TUROZP…" the budget
    // drawdown, "TSALDO2…" the account inventory, each from its dialog.
    void TiskPrehleduPlateb(class TFormU01& f, int zpus, const QString& nazev);
    void TiskCerpaniRozpoctu(class TFormU01& f, int zpus, const QString& nazev);
    void TiskInventuraUctu(class TFormU01& f, int zpus);
    // The journal list on a row of the journal (by document when it shows documents).
    void NajdiRadekDeniku(const QString& zdroj, int64_t doklad, int radek);
    void postavVykazy();
    // The analysis pages' widgets, made when not yet.
    void postavRozbory();
    void NactiPokladniDoklady();
    void NactiPolozkyPokladny();
    // The document into the header, then its posting.
    void PrevezmiPokladniDoklad(int64_t cislo);
    // The counter-lines of the cash document into the working document.
    void ZauctujPokladniDoklad();
    // The document's stored total against the header's; a changed total may post the document anew.
    void KontrolaCastkyPokladny();
    // A cash document just written, when its form prints the postings and the
    // settings print it after writing: printed at once by the open cash book
    // (true); otherwise it waits with the vouchers of the entry (false).
    bool TiskPokladnyPoZapisu();

    // ---- the bank tab
    QLabel* LabelUctuBanky = nullptr;          // the chosen account's name and number
    QPushButton* btnNactiKurz = nullptr;       // "Načti": the header's rate for its date
    QPushButton* btnOznacovaniRadku = nullptr;  // marking of lines: not there yet, disabled
    QPushButton* btnNastavUcetOznacenym = nullptr;   // one account for the marked lines: not there yet, disabled
    // The imported statement of the header's account and number into the lines.
    void ZauctujVypis();
    void NastavKurzHlavicky();
    void btnNactiKurzClick();
    // The account's balance before this statement (or before the whole book) into the header.
    void NactiStavUctu(bool celaKniha);

    // bank tab: the currency and name boxes, the rates and invoices of the lines, the advice and loan splits
    QCheckBox* CheckBoxCM = nullptr;       // "Cizí měna"
    QCheckBox* CheckBoxCM2 = nullptr;      // "Měna úhrady"
    QCheckBox* CheckBoxNazPU = nullptr;    // "Název protiúčtu"
    QPushButton* btnRozuctAvizo = nullptr; // "Rozúčt.avízo"
    QPushButton* btnZapisKR = nullptr;     // "Kurzový rozdíl"
    QTableWidget* DBGrid42 = nullptr;      // the invoices a bank line is paired with
    QCheckBox* CheckBox41 = nullptr;       // "Neuhrazené"
    void CheckBoxCMClick();
    void CheckBoxCM2Click();
    void CheckBoxNazPUClick();
    // The bank grid's currency and name columns by the boxes.
    void NastavSloupceMeny();
    // The current line's rate from the rate list for its date and currency.
    void NastavKurzRadku();
    // The invoices for the current line (mode 1 by number, 2 by symbol, 3 by
    // name, 4 by amount) as `hledani` asks (none: the open ones and the
    // line's own), the list focused.
    void NactiFaktury(int rezim, const HledaniFakturVypisu* hledani = nullptr);
    // The search fields above the invoice list and the list's keys.
    QLineEdit *EditFaktura = nullptr, *EditVarSym = nullptr, *EditFirma = nullptr, *EditCastka = nullptr;
    QPushButton* btnUkazFaktury = nullptr;   // "Ukaž faktury F8"
    QPushButton* btnUkazFa = nullptr;        // "Faktura (F7)"
    // F8 on the bank grid (modifiers: none, Shift or Alt) and its button.
    void HledejFakturyF8(Qt::KeyboardModifiers m);
    // A search field left: its text searched.
    void HledejPole(QLineEdit* e);
    void CheckBox41Click();
    // F7: the invoice of the bank line or of the list's row in its book.
    void UkazFakturuF7(bool zeSeznamu);
    void btnUkazFaClick();
    // The invoice book ("FP", "FV"; empty when none) and number the current
    // row of `ds` pays.
    static std::pair<QString, int64_t> UrciFakturuRadku(const QString& zdroj, const QString& dp, int64_t doklad,
                                                        std::optional<int64_t> fakturaM, int64_t fakturaD);
    // Enter on the invoice list: the line takes the invoice.
    void PrevezmiFakturuVypisu();
    // The current line split into the loan instalments of its invoice (mode 1 one, 2 as the amount covers).
    void RozepisSplatku(int rezim);
    void ZapisKurzovyRozdil();
    void btnZapisKRClick();
    void btnRozuctAvizoClick();
    struct FakturyBanky;
    std::shared_ptr<FakturyBanky> fakturyBanky_;
    QString pametVarsym_, pametFakturaM_;   // the line's values as its column was entered
    bool panelBankyHotov_ = false;
    void postavPanelBanky();
    QLayout* postavHledaniBanky(QWidget* panel);
    void postavSeznamFakturBanky(QWidget* panel);
    // The invoices of the last search the list shows (the unpaid ones when
    // "Neuhrazené" is ticked and enabled), on row `radek` (-1: as they are).
    void ukazSeznamFaktur(int radek);
    std::vector<FakturaVypisu> nezaplaceneBanky() const;
    // One line of a posted statement appended to the working document (a
    // line it refuses is left out).
    void pridejRadekVypisu(const RadekVypisuZauct& r, int64_t doklad);
    void ulozHodnotySloupce();
    void vyberSloupecBanky(const QString& pole);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zapisPracovniDoklad(TTransakceKnihy& t);
    bool zalozHlavicku(int typ);
    void zamerTyp(int typ);
    bool tiskPoOdchodu() const;
    void postavDetail();
    void postavZalozky();
    // The entry status bar, made with the tabs.
    void postavStavovyRadek();
    // The entry status bar's style during an entry.
    static const QString& stylZapisu();
    void prohlizeniZalozek();
    void definujTabulky();
    void nastavUdalosti();
    // Which optional columns the lines show (and which analytics they check),
    // by the accounting parameters and the code lists that hold rows, as the
    // window opens.
    void nastavAnalytiky();
    void nastavSloupce(int zalozka);
    void vycistiDoklad();
    bool porizuje() const { return bF2 || bF9; }
    QTableView* mrizka() const;
    void ukazHlavicku();
    void hlavickaDoEditu(int zalozka);
    bool editDoHlavicky(QLineEdit* e, const QString& pole);
    void overUcet(MemTable& t, const QString& pole);
    void overStredisko(MemTable& t, const QString& pole, bool vynutit);
    void overAnalytiku(MemTable& t, const QString& pole, const QString& strana);
    void overVykon(MemTable& t, const QString& pole, const QString& strana);
    void overZakazku(MemTable& t, const QString& pole);
    void zalohaFaktury(const QString& ucet);
    void polozkaZrusena(bool zapisPouze);
    void u052BeforePost();
    void u052AfterInsert();
    void u052AfterPost();
    void u052BeforeDelete();
    void u052AfterDelete();
    void u052AfterScroll();
    void sloupecOpusten(QTableView* grid, int staryStlpec);
    // The grid's current row moved: the line being entered or edited is stored
    // (or, untouched, dropped) as the user leaves it; a refused line keeps the row.
    void radekOpusten(QTableView* grid, int radek);
    // The line buffer that F4 takes values from holds one pending row: the line
    // last visited or stored, or the line above the one going into edit.
    // The window takes a line grid's keys; its cell editors pass their typed
    // keys through the key filters of the column's type, as the header fields do.
    void nastavEditoryRadku(QTableView* grid);
    bool klavesaBunky(QLineEdit* editor, QKeyEvent* k);
    void otevriBufer();
    void radekDoBuferu();
    void predchoziDoBuferu();

    void pocetDokladu(int generace, int pocet, const QString& chyba);
    // The list's header, hidden while the window opens, shown again.
    void ukazZahlavi();
    // The cash books post their documents once they are there.
    void zapisPokladniDoklad(const QString& zdrojX, int64_t dokladX);
    // A new entry of a request's document type (as F2, without the type
    // dialog); false when it could not start (no right, or refused).
    bool zacniZapisPozadavku(const QString& zdrojX, int typ);

    void postavSeznamPokladny(QWidget* zalozka, QLayout* l);
    void postavBanku(QWidget* zalozka, QGridLayout* hl, int radek);
    void zacniBanku();
    void bankaPoleOpusteno(const QString& pole);
    // The bank line rules of a column that is left; false for a column they do not cover.
    bool bankaSloupecOpusten(const QString& sloupec);
    QString pametDp_;   // the bank line's kind as the line was entered
    bool seznamPokladnyKlavesa(QKeyEvent* k);
    void nastavKnihuPokladny();
    void zacniPokladnu();
    void pokladnaPoleOpusteno(const QString& pole);
    std::optional<PokladniDokladKZauctovani> pokladniDoklad_;
    void nactiPokladniDoklad(int kniha, int64_t cislo);
    CiselnikyPokladny ciselnikyPokladny_;
    ParametryZauctovaniPokladny parametryPokladny_;
    std::vector<NezauctovanyPokladniDoklad> nezauctovane_;
    int rezimSeznamuPokladny_ = 0;
    QString nazevKnihyPokladny_;

    std::optional<FakturaKZauctovani> faktura_;
    CiselnikyZauctovani ciselnikyFaktury_;

    std::array<QHash<QString, QLineEdit*>, 6> editHlavicky_;
    // The optional line columns as the window opened (nastavAnalytiky); the
    // analytic ones are the checks' own flags (kontrStred …).
    bool sloupecNazevPUctu_ = false, sloupecNazev1_ = false, sloupecCislo_ = false;
    QThread* pocitadlo_ = nullptr;
    std::unique_ptr<TSluzbaDeniku::TPocetDokladu> pocet_;
    // The working copy's writer with its spare file (UlozPracovniKopii).
    std::unique_ptr<safefile::SwapWriter> kopieU052_;
    int generacePoctu_ = 0;
    int predchoziPozice_ = 0;
    bool rusimPolozku_ = false;
    bool opoustimRadek_ = false;
    bool zahlaviCeka_ = false;
    bool vykazyNaplanovany_ = false;
};
