#pragma once
class QAction;
// The book of issued invoices "Faktury vystavené": the list of invoice heads
// (H023) with its payment and currency filters, colours of unpaid and overdue
// invoices and the totals of marked invoices; the detail page carries the
// issued-invoice frame over the edit buffers U223 (the head) and U224 (the
// lines), in which an invoice is shown, entered and corrected; and the
// read-only tab of the invoice sending queue (H083).
//
// The window is thin: what it reads and computes without widgets lives in
// the services beside it (radkyfaktury.h for lines and VAT totals,
// sluzbafv.h for the list, loading and the send log).
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>
#include <memory>
#include "books/formh90.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "documents/ts003.h"
#include "accounting/faktury/upominky.h"

class TFrameUF3;
class TStrankaPreceneni;
class QButtonGroup;
class QGroupBox;
class QGridLayout;
class QSplitter;
class QLineEdit;
class QTableView;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class QKeyEvent;
class MemTableModel;
class RadkyDefinice;
namespace doklad { class TDoklad; struct NastaveniDokladu; }
namespace fv { class RadkyFaktury; using ParametryRadku = doklad::NastaveniDokladu; struct UdajeKontroly; struct ZadaniStorna; class ZapisFakturyModelu; }
namespace fv { struct DokladZapoctu; }
namespace fv { enum class DopravceZasilek; }

class TFormU13 : public TFormH90 {
    Q_OBJECT
public:
    TFormU13(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU13() override;

    // ==== window: creation, list, filters, colours, marked totals, loading, send log, keys (owner: kniha) ====
    TFrameUF3* FrameUF3 = nullptr;       // the detail page
    MemTable U223{QStringLiteral("U223")};      // the invoice head being shown or edited (one row)
    MemTable U224{QStringLiteral("U224")};      // its lines
    MemTable U224F4{QStringLiteral("U224F4")};  // the line last browsed or edited (source of the copy keys)
    TS003Rec S003;                      // the frame's document terms (rates, partner terms)

    // ---- entry state shared by entry, correction, storno and the frame's handlers
    bool f2opravnyDD = false;    // a corrective tax document made from the current invoice
    bool f2dandokkPP = false;    // a tax document to a received payment made from the current advance invoice
    bool zapisPS = false;        // opening-balance entry: the number is typed, the invoice is written as posted
    bool uhradaKc = false;       // the foreign-currency invoice is paid in CZK
    bool zapisAdr = false;       // the customer is added to the address book with the invoice
    bool zauctFa = false;        // offer posting after the write
    bool fakturaceDL = false;    // the lines contain invoiced delivery notes
    bool vypKoef = false;        // cleared at every entry start
    int rad2 = 0;                // last line number handed to a new line
    int64_t evidCis = 0;         // customer order the invoice is made from, 0 = none
    int kodProd = 0;             // seller code and name asked before writing
    QString jmenoProd;
    int64_t cisloFa = 0;         // number of the invoice last written
    double sazbaDDPP = 21;       // VAT rate of the tax document to a received payment

    // ---- totals of marked invoices
    Currency celkKC, celkCM, prikKC, prikCM;
    QString menaZn;              // currency of the first marked invoice
    QFrame* PanelU13A = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    void UkazSouctyOznacenych();
    void AfterOznac(bool zn1) override;

    // ---- list filters "Podle úhrady" and "Podle měny"
    QGroupBox *RadioGroup2Box = nullptr, *RadioGroup3Box = nullptr;
    QButtonGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    void RadioGroupClick();

    // ---- book buttons of Panel2
    QPushButton *btnUhrady = nullptr, *btnZauctovat = nullptr, *btnHotove = nullptr, *btnUpominky = nullptr,
                *btnImport = nullptr, *btnZalohyNajmu = nullptr, *btnVyuctNajmu = nullptr, *btnFakturaceDL = nullptr;
    QAction* mnuF8_6 = nullptr;   // "Vytvořit opravný daňový doklad"
    QAction* mnuF8_9 = nullptr;   // "Zapsat označené do příkazu k úhradě"
    // ---- the action menu (F8): its items adapt to the current row and the user each time it opens
    QAction *mnuF8A1 = nullptr, *mnuF8A4 = nullptr, *mnuF8A5 = nullptr, *mnuF8A51 = nullptr, *mnuF8A52 = nullptr,
            *mnuF8A6 = nullptr, *mnuF8_33 = nullptr, *mnuF8_6B = nullptr, *mnuF8_XML = nullptr;
    void postavAkce();
    void MenuF8Popup();
    void mnuF8A1Click();
    void mnuF8A2Click();
    void mnuF8A4Click();
    void mnuF8A5Click();
    void mnuF8A52Click();
    void mnuF8A6Click();
    void mnuF8_RozdilObdobiKHClick();
    // The marked invoices (or the current one) into a pair of files for another installation, and such a pair read in.
    void ExportFaktur1();
    // A carrier's parcel file from the marked invoices, or from its invoices not sent yet.
    void ExportZasilek(fv::DopravceZasilek d, int vrstvaDPD = 0);
    // "Export pohledávek - CKM": the open receivables for the pledging bank.
    void ExportPohledavekCKM();
    void ExportTrackAndTrace();
    void DodatecneOdeslaniEET();
    // "Přenos označených faktur" / (`uhrady`) "Přenos úhrad označených faktur".
    void PrenosOznacenych(bool uhrady);
    bool vyberFakturZasilek(fv::DopravceZasilek d);
    // The marked invoices each printed into its own PDF file "Faktura_<number>.pdf" of a folder chosen.
    void ArchivujFakturyPDF();
    void ImportFaktur1();
    // "Import faktur": invoices of other programs (formu13_import.cpp).
    void btnImportClick();
    // The marked invoices (or the current one) into one file for the Money accounting program.
    void ExportMoneyData();
    void ExportIsdoc();
    void ExportEdi();
    void ExportEdiInvoic();
    void PripojDokumentFaktur();
    void mnuF8_OpravaObdobiKHClick();
    int rozdilyObdobiDPH_ = 0;   // the VAT period of the last selection of differing control-statement periods
    // The line grid's "Import položek faktury z CSV souboru": the file's lines appended to the invoice being edited.
    void ImportPolozekCSV();
    // "Odečet záloh" (and the lines menu's deduction) while an invoice is
    // entered or corrected: the advance item's negative line of the amount paid.
    void OdectiZalohu();

    // ---- the send log tab "Odesílání faktur"
    QWidget* TabSheet5 = nullptr;
    QTableView* CRDBGridA51 = nullptr;
    QButtonGroup* RadioGroupA51 = nullptr;   // "Za období": "Dnes", "Týden", "Měsíc", "Rok"
    void OtevriOdesilani(int dnuZpet);
    MemTable DatH083{QStringLiteral("H083")};
    MemTableModel* ModelH083 = nullptr;
    QWidget* PanelDetailH083 = nullptr;   // "Detail požadavku"

    // ---- the current invoice into the buffers and the frame (never writes)
    void NaplnU223();
    // The invoice at which the list opens.
    int64_t PosledniCisloFaktury();

    // ---- book operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnF6Click(QObject* sender = nullptr) override;   // on the offsets page: the page's print list

    // Builds the detail page (the buffers defined and open, the frame bound)
    // unless it is built: the book builds it behind the list's first screen,
    // and at once when the detail, an entry or a load needs it first.
    void PripravDetail();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavFiltry();
    void postavTlacitka();
    void postavRamec();
    // The lines grid in the layout of the invoice lines: "A" while browsing,
    // "B" (with the line VAT) during entry; then the frame's own line columns.
    void rozvrhniRadky(const QString& varianta);
    // What the entry's layout of the lines grid was made from: the layout's
    // rows (the same while no definition changes), the settings that hide or
    // lock columns, the frame's switches and the grid's width. The next entry
    // lays the grid out again only when any of it changed, so that a width
    // the user dragged stays while the window is open.
    struct RozvrhRadku {
        std::shared_ptr<const RadkyDefinice> radky;
        QStringList sloupce;        // the model's columns it left
        std::vector<bool> skryte;   // by the settings, per column
        std::vector<bool> vMrizce;  // hidden in the grid, per column
        bool ukazPDP = false, ukazMnoz = false;
        int zapisCelk = -1, sirka = -1, ppi = 0;
    };
    RozvrhRadku rozvrhRadku_;
    // The entry's layout ("B") as it stands now, for comparing with the one applied.
    RozvrhRadku rozvrhRadkuNyni() const;
    // One value of a payment form (HC07) by its code, as VratHodnotuCis
    // gives it; empty when there is none. Every new entry asks for a few:
    // the row where each code was last found is only looked at again, and
    // the list is searched only when that row holds another code (a list
    // read anew, or edited, is so always read as it stands now).
    QString hodnotaFormyUhr(const QString& forma, const char* pole);
    // Several values of one payment form, in the order asked, the list found once for them.
    QStringList hodnotyFormyUhr(const QString& forma, std::initializer_list<const char*> pole);
    QHash<QString, int> radkyFormUhr_;
    void postavOdesilani();
    void kresleniSeznamu();
    void prepocitejOznacene();
    // A hot key of the book; true when it was used up.
    bool klavesaU13(int klavesa, Qt::KeyboardModifiers m);
    void postavKlavesy();
    bool porizuje() const { return bF2 || bF9; }
    // The list moved to the book's last invoice behind the first screen.
    void naPosledniFakturu();
    int64_t posledni_ = 0;
    QMetaObject::Connection spojeniNacteni_;
    bool nacitam_ = false;
    bool odesilaniOtevreno_ = false;
    // ==== end of window section ====

public:
    // ==== lines and VAT totals (owner: radky) ====
    // Binds the line buffer's events to the handlers below; the window calls
    // it once the buffers are defined.
    void NavazRadky();
    void U224AfterInsert();
    void U224BeforePost();
    // The band recomputation of the head from all lines (also after a delete);
    // only during entry or correction and not while U224's controls are disabled.
    void U224AfterPost();
    void U224BeforeEdit();
    void U224AfterScroll();
    void U224AfterOpen();
    // "Přepočet DPH (F5)" on the current line.
    void PrepoctiDPHRadku();
    // The derived head totals, then the frame's totals display.
    void SectiHlavicku();
    // Leaving a typed band field of the head (KCDPH1..3, FAKTCELK ...).
    void HlavickaPasmaExit(const QString& pole);
    // The firm's settings the line computation reads, as they stand now.
    fv::ParametryRadku ParametryRadku() const;
    // The invoice's document model and the line buffer's events bound to it
    // (made by NavazRadky); radkyFV->model() is the invoice being edited.
    std::shared_ptr<fv::RadkyFaktury> radkyFV;
    // ==== end of lines section ====

    // ==== frame handlers: head buttons, texts, rates, colours, pages (owner: ramec) ====
    // Connects the frame's buttons, check boxes and edits to the handlers
    // below; the window calls it once the frame is built.
    void NavazRamec();
    void FrameUF3CheckBoxOpravnyDDClick();
    void FrameUF3btnAresClick();
    void FrameUF3btnB1Click();
    void FrameUF3btnAdr1Click();
    void FrameUF3btnAdr2Click();
    void FrameUF3btnAdr3Click();
    void FrameUF3btnAdr4Click();
    void FrameUF3btnB5Click();            // "Načíst kurz"
    void FrameUF3DBEditA16BDblClick();    // "Načíst kurz" by a double click on the rate
    void FrameUF3btnB4Click();            // "Přepočet cen" in the invoice's currency
    void FrameUF3DBEditA16BExit();
    void FrameUF3DataSourceA1DataChange();
    bool FrameUF3DBEditA01CKeyPress(int key);   // true when the key was used up
    void FrameUF3PageControlA1Change(int stranka);
private:
    // The rate of the invoice's currency on its issue date into KURZ.
    void nactiKurzFaktury(bool tlacitkem);
    // Postal address fields of the head from six values, shown at once.
    void adresaDoHlavy(const QStringList& hodnoty);
    bool hlavaOtevrena() const;
public:
    // ==== end of frame handlers section ====
public:
    // ==== starting an entry of each kind, correction guards (owner: porizeni; formu13_porizeni.cpp, formu13_oprava*.cpp) ====
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void PripravPorizeni() override;
    void StartPorizeni() override;
    void NastavDatumZapis() override;
    // A new head row starts with every amount at 0.
    void U223AfterInsert();
    // Ticks the frame's "Opravný DD" (its handler fills the text template).
    void OznacOpravnyDD();
    // The three entries the action menu (F8) starts from the current invoice
    // or for an opening balance; their menu items come with the action menu.
    void ZapisPocatecnihoStavu();     // "Zápis počátečního stavu"
    void VytvoritOpravnyDD();         // "Vytvořit opravný daňový doklad"
    void VytvoritDanDokladPP();       // "Vytvořit daňový doklad k přijaté platbě"
    void mnuF8_7Click();              // "Poslat doklad partnerské firmě" (formu13_partner.cpp)
    int64_t zdrojovaFaktura = 0;      // the list's invoice a copy, correction or tax document is made from
private:
    // The parts of an entry's start: what every entry resets, the defaults of
    // a new head, the source invoice taken over, and what every entry ends with.
    void startKazdehoZapisu();
    // The new head with its defaults; left being entered when `rozpracovana`
    // (dokonciStart fills in the rest and posts it).
    void novaFaktura(bool rozpracovana = false);
    void prevezmiFakturu();
    void dokonciStart();
    // The lines as entered: only the base is typed only where the firm enters
    // line totals; the columns the firm does not use are hidden.
    void nastavSloupceA2();
    // The guards of a correction in their order; false when one stopped it.
    bool strazeOpravy();
public:
    // ==== end of entry section ====

    // ==== checks before writing, storno (owner: kontrola; formu13_kontrola.cpp, formu13_storno.cpp) ====
    // The checks in order; the first refusal or a "No" leaves chybaZap set
    // and the entry open. Sets kodProd, jmenoProd and zapisAdr for the write.
    void KontrolaPredZap() override;
    // "STORNO": cancels the current invoice in place when the user confirms;
    // zrusit stays false (the book deletes no invoice).
    void TestZrusit(bool& zrusit) override;
    // "Zrušit zápis" clicked on a new invoice that has lines or a customer
    // asks before the invoice is thrown away; No keeps it being typed.
    void btnZrusitClick(QObject* sender = nullptr) override;
    bool RozpracovanaFaktura() const;
private:
    bool kontrolaProdejce();
    bool kontrolaAdresare(const fv::UdajeKontroly& u);
    // The offer to cancel the journal document of a posted invoice with it;
    // false when the storno cannot go on.
    bool stornoDeniku(fv::ZadaniStorna& z);
public:
    // ==== end of checks and storno section ====

    // ==== the write (owner: zapis; formu13_zapis.cpp) ====
    // The base's write (check, change-log row, the write in both years), then
    // the next entry or the list on the written invoice, then the posting offer.
    // A write that fails leaves the entry open with its data.
    void btnZapsatClick(QObject* sender = nullptr) override;
    // The whole write of the entry: dokoncit true once it was committed.
    void ZapisData(bool& dokoncit) override;
    // The write as one piece of work for the base (TFormH90::ProvedUkon).
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
private:
    // The head as it was before the write, put back when the write fails.
    QList<QVariant> hlavaPredZapisem_;
    int radkuPredZapisem_ = 0;
    bool objednavkaNeoznacena_ = false;
    // The document the write takes (the window's model, read back into the
    // buffers after the commit) and the writer, made at the first write.
    doklad::TDoklad* dokladZapisu_ = nullptr;
    std::shared_ptr<doklad::TDoklad> zalozniDoklad_;   // before the lines are bound only
    std::shared_ptr<fv::ZapisFakturyModelu> zapisovac_;
    void obnovPoChybe();
    // What follows a committed write: the print at once, the posting mark.
    void poZapisu();
    // The invoice a write just wrote while the next entry it opened is still
    // untouched (0 otherwise): F9 there corrects that invoice.
    int64_t zapsanaPredDalsi_ = 0;
public:
    // F9 in the entry a write opened, before anything was typed into it: the
    // entry is given up and the invoice just written opened for correction.
    // False (nothing done) in any other state.
    bool OpravZapsanou();
private:
    // ==== end of write section ====
public:
    // ==== the book's prints ====
    // The language invoice `faktura` prints in: "" the default template with
    // nothing asked, "?" the default template, else the variant's code; the
    // user picks it in the variant chooser where the customer is foreign.
    QString VyberJazykDokladu(int64_t faktura);
    // The receivables prints and exports ("TKNPOH1…"): asks the range
    // ("Zadání rozsahu tisku"), reads the receivables and prints or exports
    // them itself; konecTisk is always true.
    void TiskKnihyPohledavek(int zpus, const QString& rname, bool& konecTisk);
    // The copies asked for in the print dialog that started this print.
    static int KopieTisku();
    // The job the last F6 print of the book started (what the log names).
    int variantaTisku = 0;
    // Events of the book's reports. An element: "AAA" opens a letter (its
    // continuation head is left out on the letter's first page); the due date
    // "POSPLATNOSTI" of a row of `data` with DATSPLAT prints bold once today
    // is past it. A section of the letter templates ("TUPOMIN1", "TKNPOH35",
    // parameter 0): the page head (1) prints on the letter's later pages, the
    // page foot (4) counts its pages into parameter 22, the letter's end (5)
    // starts the count again.
    void SestavaPrintElement(const MemTable* data, class QFont& pismo, const QString& nazev);
    void SestavaTiskOddilu(QStringList& parametry, int index, bool& tisknout);
    bool tiskHlavaStrUpom = false;   // the continuation head of a letter may print
    int cisloStrUpom = 0;            // the page within the current letter

    // ---- reminders: "Upomínky" selects and marks, F6 "Upomínky" prints the
    // letters; the level, bank account and term chosen last carry over.
    void btnUpominkyClick();
    void TiskUpominek(int zpus, bool& konecTisk);
    // F6 "Inventarizace pohledávek": a letter per customer of the invoices open on the date asked.
    void TiskInventury(int zpus, bool& konecTisk);
    int poradiUpom = 1;
    int kodBanUctu = 1;
    QDate terminUpom;
    int pocetUpom = 0;               // reminders the last write put into the reminder book
private:
    // The marked invoices, or the current one.
    std::vector<int64_t> cilAkceFV() const;
    // A menu command's work on `faktury` as one piece of work, the list refreshed after it.
    bool provedAkciFV(const std::vector<int64_t>& faktury, const char* rutina, const QString& zprava,
                      std::function<void(TTransakceKnihy&)> prace, bool dalsiRok = false);
    // The reminder book's write of the invoices as one piece of work; false when it was refused or failed (said).
    bool zapisUpominek(const QList<qint64>& faktury);
    void tiskDopisuUpominek(const std::vector<upominky::Zakaznik>& zakaznici, const QList<qint64>& oznacene,
                            bool jenNeuhrazene, int zpus, const upominky::UcetBanky& ucet);
    // The invoice print: the marked invoices, or the current one in its language.
    void tiskFaktury(int zpus);
    // The exchange-rate revaluation list of the year, printed by the print service.
    void tiskPreceneni(int zpus);
    // The continuity of the year's invoice numbers.
    void tiskKontrolyRad(int zpus, const QString& rname);
    // The offset proposal of the offsets page's current partner ("TZAP…"); F6 there offers the page's list.
    void tiskNavrhuZapoctu(int zpus, const QString& rname);
public:
    // ==== end of prints section ====

public:
    // ==== receivables lists: the range dialog, the statement, ageing, saldo CSV ====
    MemTable P223{QStringLiteral("P223")};   // the ageing of the last list
    MemTable DatP1{QStringLiteral("DATP1")};   // the saldo of the last CSV export
    // ==== end of receivables lists section ====

    // ==== the offsets page "Zápočty" ====
    // A view over the offsets service (zapocty.h): the settings, the firms
    // with both sides, their payables and receivables with the amounts offset.
    QWidget* TabSheet3 = nullptr;
    QLineEdit *EditZapDatSplat = nullptr, *EditZapDatZap = nullptr, *EditZapMena = nullptr;
    class QCheckBox *CheckBoxZapIco = nullptr, *CheckBoxA32 = nullptr;   // "Párovat podle IČ", "Firmy k zápočtu"
    QPushButton *btnVypocet = nullptr, *btnZapisZapocet = nullptr;
    class QProgressBar* ProgressBarZap = nullptr;
    QLabel* LabelStavZap = nullptr;
    QTableView *CRDBGridA31 = nullptr, *CRDBGridA32 = nullptr, *CRDBGridA33 = nullptr;
    QLabel *LabelSoucetA32 = nullptr, *LabelSoucetA33 = nullptr;
    class QMenu* PopupMenuA32 = nullptr;
    bool vyrovnavat = false;       // balance a firm when it becomes current
    bool zapsanZapocet = false;    // the offset of this calculation is written
    void btnVypocetClick();
    void btnZapisZapocetClick();
    // The offset of the current firm written into the invoices: kind 1 from
    // "Zápis do faktur", kind 2 before the offset document prints. True when
    // it was written (then zapsanZapocet is set).
    bool ZapisZapocet(int druh);
    // The current firm's offset as the page shows it, for its document.
    fv::DokladZapoctu DokladZapoctu() const;
    // The firm grid's current firm: its rows in both grids, balanced when due.
    void DatA31AfterScroll();
    // The popup menu's commands on the focused invoice grid.
    void mnuA32_ZClick();          // "Započíst (částka)"
    void mnuA32_VClick();          // "Vyrovnat zápočet"
    void mnuA32_1Click(bool vse);  // "Vyber vše" / "Zruš vše"
    // Space in an invoice grid: the row toggled, the next one current.
    void OznacRadekGridu(QTableView* grid);
private:
    void postavZapocty();
    void postavNastaveniZapoctu(QGridLayout* horni, QObject* klavesy);
    void postavStranyZapoctu(QSplitter* svisle, QObject* klavesy);
    void postavNabidkuZapoctu();
    void ukazZapocty();
    QTableView* gridMenu() const;
    std::shared_ptr<struct StrankaZapoctu> zapocty_;
public:
    // ==== end of offsets section ====

    // ==== the page "Kurzové rozdíly": the year-end revaluation of receivables ====
    // A view over the revaluation service (preceneni.h): the year, the
    // currency and its year-end rate, the invoices revalued with their CZK
    // differences (the differences may be corrected before "Zapsat").
    QWidget* TabSheet4 = nullptr;
    QLabel* LabelRokKR = nullptr;
    QLineEdit *EditMenaKR = nullptr, *EditKurzKR = nullptr;
    QPushButton *btnVypocetKR = nullptr, *btnOpravKR = nullptr, *btnZapisKR = nullptr, *btnZrusitZapisKR = nullptr;
    QTableView* CRDBGridA41 = nullptr;
    QLabel* LabelSoucetA41 = nullptr;
    void TabSheet4Show();
    void btnVypocetKRClick();
    void btnOpravKRClick();
    void btnZapisKRClick();
    void btnZrusitZapisKRClick();
private:
    void postavKurzoveRozdily();
    TStrankaPreceneni* preceneni_ = nullptr;   // the page itself, owned by PageControl1
public:
    // ==== end of revaluation section ====

    // ==== delivery notes and deductions (formu13_dodaci.cpp) ====
    // "Fakturace DL": the period's delivery notes invoiced per customer
    // (TFormUDP); the written invoices are listed and previewed.
    void btnFakturaceDLClick();
    // "Fakturace DL (SF4)" during entry: chosen delivery notes of the
    // customer into the invoice's lines (TFormSDC).
    void FrameUF3btnB2Click();
    // "Odečet plateb (SF5)" during entry: the current line marked as a
    // deduction of a received payment, its price with VAT asked.
    void FrameUF3btnB3Click();
    // ==== end of delivery notes section ====
};
