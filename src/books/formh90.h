#pragma once
// The base of every book window: the list of one table's rows with its
// definition from the system database, the detail page, the states browse /
// new entry / edit, the commands and their rights, the keys of the current row
// and the marks, the change-log rows, and the calls into the document
// operations that each descendant fills in.
//
// A book is made only by VytvorKnihu (or opened by OtevriKnihu, which uses it):
// it constructs the descendant, whose constructor sets `Tabulka` and places its
// controls on TabList2, and then runs the base creation for that table. The
// descendant implements DetailSetFocus, StartProhlizeni, StartPorizeni,
// PripravZapis (or ZapisData) and PripravDataTisk.
//
// Every write, delete and cancel runs through ProvedUkon, which hands it to
// the piece-of-work runner (books/provadecukonu.h) and shows the message of
// a refusal or failure: the runner starts the update
// transaction pFIBTransactionU1 afresh (and the next year's where the work
// mirrors), writes the change-log row, runs the work (a book service's, see
// books/sluzbaknihy.h), and commits both years together; on any failure both
// are rolled back and one report is given (change-log error row, log line,
// message). No book window commits or rolls back itself.
//
// A descendant that writes through ZapisData instead of a service gets the
// same: ZapisData writes through pFIBTransactionU1 and neither commits nor
// ends it, unless the descendant sets zapisPotvrzujePotomek (it must commit
// itself): then it commits pFIBTransactionU1 itself, and the base checks that
// it did. A work that ends or leaves a transaction pending against these rules
// is reported, not silently dropped.
//
// The table's basic filter, fixed condition and refresh statement come from the
// rules its module registered (books/pravidlaknih.h).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include "books/definiceknihy.h"
#include "books/sdilenecteni.h"
#include "books/sluzbaknihy.h"
#include "platform/fixedtext.h"
#include "shared/context/seznamoken.h"
#include "shared/printing/tisk.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QCheckBox;
class QTabWidget;
class QTableView;
class QLabel;
class QMenu;
class QFrame;
class QRadioButton;
class QEvent;
class QDateEdit;
class QTimer;
class TSeznamKnihy;
class TSeznamKnihyModel;
namespace db { class Transaction; class Query; }
// ---- search, filter, tree panel and detail variants
class QLineEdit;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QTabBar;
class QPlainTextEdit;

class TFormH90;
template <class T, class... A>
T* VytvorKnihu(A&&... argumenty);

class TFormH90 : public OknoModulu, public TDefiniceKnihy {
    Q_OBJECT
public:
    // Only VytvorKnihu makes this token, so that no book exists without its base creation.
    class Vznik {
        Vznik() = default;
        template <class T, class... A>
        friend T* VytvorKnihu(A&&... argumenty);
    };

    TFormH90(Vznik, QWidget* parent = nullptr);
    ~TFormH90() override;

    // ---- components (names as the descendants know them)
    QFrame* Panel1 = nullptr;
    QPushButton *btnNova = nullptr, *btnOpravit = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr,
                *btnObnovit = nullptr, *btnZavrit = nullptr;
    QPushButton *btnPrvni = nullptr, *btnPredchozi = nullptr, *btnDalsi = nullptr, *btnPosledni = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton *btnF3 = nullptr, *btnF4 = nullptr, *btnF5 = nullptr, *btnF6 = nullptr, *btnCF8 = nullptr,
                *btnSF3 = nullptr, *btnCF10 = nullptr;
    QCheckBox* CheckBoxF5zak = nullptr;
    QRadioButton *rbVsechny = nullptr, *rbOznacene = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabList1 = nullptr;
    QWidget* TabList2 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* InfoPanel = nullptr;   // "Moment - vyhledávám": made when a search first shows it
    QMenu* MenuF4 = nullptr;
    QMenu* MenuF8 = nullptr;

    TSeznamKnihy* pFIBDataSet1 = nullptr;
    TSeznamKnihyModel* DataSource1 = nullptr;
    std::unique_ptr<db::Transaction> pFIBTransactionU1;
    std::unique_ptr<db::Query> QryDenik;
    std::unique_ptr<db::Transaction> TransRecordCount;
    std::unique_ptr<db::Query> QryRecordCount;

    // ---- members (the definition's are those of TDefiniceKnihy)
    int vzhled = 1;
    bool poprveOnAct = true;
    qint64 TimeLastRefresh = 0;
    QString Q1dotazX, Q1orderX, Q2order;
    bool f2shift = false, f2ctrl = false;
    QPointer<QObject> f3handle;
    int f4por = 1;
    QString f4naz;
    int f5typ = 0;
    QStringList f5key;   // marks, sorted, without duplicates (letter case ignored)
    QStringList fxkey;
    QString f5editW1, f5editW2, f5editW3;
    bool f5zak = false;
    QString klic1, klic2, klic3;
    FixedText<18> stavKnihy;
    FixedText<40> zahlaviTisku;
    QString popisZmeny;
    QStringList seznamZmen;
    QStringList tabelator;
    int fontSize1 = 10, fontSize2 = 10;
    QString errText, msgText;
    int PocetVet1 = 0;
    int ActPage = 0;
    bool bF2 = false, bF9 = false;
    bool opakujF2 = false;
    // A new document's key comes from a number series that hands every
    // number out once, checked unused: no list can hold an old copy of it,
    // so the list places a new document without looking through its rows.
    bool klicNovehoZRady = false;
    bool vypniObnov = false, vyhledF3 = false, filtrKnihy1 = false;
    bool pokracujRefreshData = false;
    bool chybaZap = false;
    QString textZap;
    int seznamGrid = 1;
    bool bylaKontrolaPredZap = false;
    bool autoSavePol = false;
    QString autoSaveFName;
    // Set by a descendant whose ZapisData commits the update transaction itself
    // (for example together with a transaction of another database).
    bool zapisPotvrzujePotomek = false;

    // ---- virtual operations
    void FormActivate(QObject* sender) override;
    // Ctrl+Enter (character 10): check, ask, write.
    void FormKeyPress(QChar& key) override;
    virtual void btnNovaClick(QObject* sender = nullptr);
    virtual void btnOpravitClick(QObject* sender = nullptr);
    virtual void btnZapsatClick(QObject* sender = nullptr);
    // The write sequence of a book whose write runs its own piece of work:
    // the check, `zapis` (true when written), then the next new entry or the
    // list on the written row. A write that did not go through leaves the
    // entry open with what was typed. Whether it was written.
    bool ZapisVlastnimUkonem(const std::function<bool()>& zapis);
    virtual void btnZrusitClick(QObject* sender = nullptr);
    virtual void btnObnovitClick(QObject* sender = nullptr);
    virtual void btnZavritClick(QObject* sender = nullptr);
    // Ends the editing of a grid cell of this window (its text into its own
    // line) before a write works on the lines.
    void UkonciUpravuBunky();
    virtual void btnF3Click(QObject* sender = nullptr);
    virtual void btnF6Click(QObject* sender = nullptr);
    virtual void KontrolaPredZap();
    virtual void AfterOznac(bool zn1) { (void)zn1; }
    virtual void UlozKlice();
    virtual void NastavDatumZapis() {}
    virtual void NastavQ1();
    virtual void NastavPocetVet1();
    virtual void PripravPorizeni() {}
    virtual void NastavCisloSest(int& c) { c = 0; }
    virtual void ZapniFiltr1() {}
    virtual void RefreshData1() { pokracujRefreshData = true; }
    virtual void DetailSetFocus() = 0;
    virtual void StartProhlizeni() = 0;
    virtual void StartPorizeni() = 0;
    virtual void TestZrusit(bool& zrusit) { zrusit = true; }
    // The write of the entry as one piece of work for ProvedUkon: `ukon` comes
    // with the change-log row and the report of a failure filled in; a book
    // with a service sets its work (and the next year where it mirrors). The
    // work sets `dokoncit` true to have the base find the written row again;
    // for a new document klic1..klic3 may be set to its keys. By default the
    // work is ZapisData.
    virtual void PripravZapis(TUkonKnihy& ukon, bool& dokoncit);
    // The write of a book without a service, through pFIBTransactionU1, which
    // holds the change-log row already; throws on failure (setting msgText
    // first gives the message shown, otherwise "Zápis změn se nepovedl !").
    virtual void ZapisData(bool& dokoncit) { dokoncit = false; }
    virtual void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) = 0;

    // A transaction other than the update transaction that ZapisData writes
    // through: it must not stay pending after the write, and it is rolled back
    // with the write when ZapisData throws. It must outlive the book.
    void PridejTransakciZapisu(db::Transaction& t);

    // Runs one write, delete or cancel (above); true when it was committed.
    // A failure was reported and the window's state is left to the caller.
    // During a correction the book's row as F9 read it (stavOpravy) goes with
    // the work: a row changed elsewhere in between refuses it (zmenenoJinde).
    bool ProvedUkon(const TUkonKnihy& ukon);
    std::vector<TStavRadku> stavOpravy;
    bool zmenenoJinde = false;
    // The last write failed, yet its document went into the database.
    bool zapsanoPresto = false;
    // A book whose service compares exactly the rows it rewrites (the
    // address book: a firm's contacts may be written beside another
    // workstation's change of the firm) turns the row of F9 off.
    bool hlidejRadekOpravy = true;
    void prectiStavOpravy();
    // Called when set right after the work, before its checks and its commit:
    // lets a test make this book's work fail or break the rules of the write,
    // or stop the program where a crash would hurt most.
    std::function<void(TTransakceKnihy&)> poPraciUkonu;

    // ---- definitions and the list
    void NactiPoradiF4();
    void OpenDS1();
    // The list's title click: sort by that column (Shift appends it to the order).
    void DBGrid1TitleClick(int column, bool shift);
    // The grid columns from the layout tables, and storing the shown widths for
    // this workstation. Widths the user drags are stored a moment after the last
    // change, or when the book closes.
    void NastavSloupce();
    void UlozSirky();

    // ---- keys and marks
    QString klic1v() const;      // key text of the list's current row
    QString klic1t() const;      // key columns joined by ","
    QString klic123() const;     // key text of the remembered values
    void NastKlice();
    // The row of the remembered keys just written, read again by its key
    // alone and put into the list where it belongs, current. False when the
    // list could not place it (the caller reopens the list as before).
    // `nova`: a document just inserted under a key that was free.
    bool UkazZapsany(bool nova = false);
    bool JsouKlice() const;
    void OznacVetu();
    // The marks become exactly these keys (as the list's keys read).
    void OznacKlice(const QStringList& klice);
    bool JeOznacena(const QString& klic) const;
    QString seznamKlicu(QChar qChar) const;
    QString klicRadku(int row) const;

    // ---- background loading
    void NactiVse1();

    // ---- search, filter and marks
    // F3 search: the last search for "Najdi další"; the search panel (Ctrl+F3);
    // F4 sort orders; the F5 filter dialog, its selection query run in the
    // database with bound values, the marks files, and "Zobrazit".
    QString sf3klic, sf3text;
    QStringList sf3hodn;
    unsigned sf3podm = 0;
    QString udajeTabulky;
    QString f5editSQL2, f5editSQL3;
    // A user button: its caption and the condition it makes the basic filter,
    // whose values are given as :NAME parameters in `Parametry` (never in the text).
    struct TUzivBtn { QString Popis, Dotaz; QVariantMap Parametry; };
    TUzivBtn f5UzivBtn[5];   // the four user buttons at indexes 1 to 4; index 0 unused
    QVariantMap parametryW1;  // the values of the basic filter's parameters
    QString fnameZn, dnameZn;
    // The search panel, made when it is first shown (UkazPanelF); null before.
    QFrame* Panel_F1 = nullptr;
    QLineEdit *Edit_F1 = nullptr, *Edit_F2 = nullptr;
    QPushButton *btnKonecF = nullptr, *btnDoF5key = nullptr;
    QRadioButton* rbVyhledane = nullptr;
    // Options of a search in the list (several may be combined).
    enum VolbaHledani : unsigned { HledatBezVelikosti = 1, HledatZacatek = 2, HledatMasky = 4 };
    virtual void AfterNajdi() {}
    virtual void AfterDalsi() {}
    virtual void btnSF3Click(QObject* sender = nullptr);
    // The search dialog's answer: the row and its text (empty, or result 99: nothing more).
    void HledejF3(int radek, const QString& text);
    void UkazPanelF(const QString& t1);
    void SchovejPanelF();
    void UkazPodleF();
    void btnDoF5keyClick();
    // Finds the first row from `od` on whose fields match the values; true when found.
    bool NajdiVSeznamu(const QStringList& pole, const QStringList& hodnoty, unsigned volby, int od = 0);
    virtual void btnF4Click(QObject* sender = nullptr);
    void mnuF4_Click(int n);
    virtual void btnF5Click(QObject* sender = nullptr);
    // Applies a filter-dialog result `kod` (the conditions are taken over
    // already) with the dialog's basic-filter switch and text.
    void ProvedF5(int kod, bool jenOznacene, bool zakladni, QString zakladniText);
    // The selection query for the result code into `klice` (key texts); false
    // after the failure was reported.
    bool Dotaz1(int kod, QStringList& klice);
    virtual void NastavNazvyZn();
    bool UlozZnacky(const QString& soubor);
    bool NactiZnacky(const QString& soubor);
    // "Zobrazit": 0 all rows, 1 marked, 2 found by the search panel.
    void RadioGroup1Click(int volba);
    int zobrazit() const;
    // The marks written to ZNACKY of the firm database, and the condition that
    // limits a statement to them over the given key columns (default: the book's).
    void ZnackyDoDatabaze();
    QString podminkaOznacenych(const QStringList& sloupce = {}) const;

    // ---- hot keys and focus
    // The book's key table; true when the key was handled (and is consumed).
    bool KlavesaKnihy(int klavesa, Qt::KeyboardModifiers modifikatory);
    virtual void btnCF8Click(QObject* sender = nullptr);
    // Layout 1 (list and detail on separate pages) or 2 (side by side).
    void NastavVzhled(int typ);
    QTabWidget* PageControlM1 = nullptr;   // the detail pages of layout 2
    // The list's width in layout 2 on a main window wider than 1100 pixels
    // (the employees book sets 350 when personal numbers come from a series).
    int sirkaVzhledu2 = 250;
    // The tablet layout (installation setting Tablet = 1).
    virtual void NastavTablet();
    // The entry date picked in the book: for every book, with a change-log row.
    void DateTimePicker1Change(const QDate& datum);

    // ---- tree panel
    // A tree of nodes left of the list; the descendant fills it, binds
    // TreeView1Change (the selected node, 100 ms after the selection settles)
    // and the node buttons, and saves the tree. Its widgets are made when the
    // tree is first needed (PripravStrom, which UkazStrom and the other tree
    // routines call); they are null before.
    QFrame* PanelH32 = nullptr;
    QFrame* PanelH33 = nullptr;
    QComboBox* ComboBoxStrom = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QCheckBox *CheckBoxVyhledavat = nullptr, *CheckBoxVyhledUzel = nullptr, *CheckBoxNezarazene = nullptr;
    QPushButton *btnNovyUzel = nullptr, *btnNovaPolU = nullptr, *btnZrusPolU = nullptr, *btnUlozStrom = nullptr;
    QPushButton* btnUkazStrom = nullptr;
    QMenu* mnuTV1 = nullptr;
    int stromID = 0;
    bool editingTV = false;
    QTreeWidgetItem* startNode = nullptr;
    std::function<void(QTreeWidgetItem*)> TreeView1Change;
    // Makes the tree panel, hidden, unless it is made already.
    void PripravStrom();
    void SkryjStrom();
    void UkazStrom();
    void OpravyStromu();
    void ZrusOpravyStromu();
    void CheckBoxVyhledavatClick();
    void CheckBoxVyhledUzelClick();
    void CheckBoxNezarazeneClick();
    void ComboBoxStromChange();
    // Right and Left arrow in the tree: expand or collapse one level.
    void TreeView1KeyUp(int klavesa, Qt::KeyboardModifiers modifikatory);
    // A drop of `startNode` on `cil`: accepted and done when the sibling indexes differ.
    bool TreeView1DragOver(QTreeWidgetItem* cil) const;
    void TreeView1DragDrop(QTreeWidgetItem* cil);

    // ---- detail variants
    // Tabs under the list, each showing rows of a related table for the list's
    // current row (HCQ2); tab 0 "-x-" hides the area.
    struct TTblQ2 { QString TableName, Varianta, Dotaz, Trideni; };
    TTblQ2 TableQ2[21];   // up to twenty variants at indexes 1 to 20; index 0 unused
    int PocTbl2 = 0;
    QString podminka_TableQ2;
    int vyskaH1 = 150;
    int dat2recordCount = 0;
    QWidget* PanelH31 = nullptr;
    QWidget* PanelH1 = nullptr;
    QTabBar* TabControlH1 = nullptr;
    // The variant's grid and text, made when a variant is first shown; null before.
    QTableView* DBGrid2 = nullptr;
    QPlainTextEdit* DBMemo2 = nullptr;
    TSeznamKnihy* pFIBDataSet2 = nullptr;
    TSeznamKnihyModel* DataSource2 = nullptr;
    QMenu* mnuTab2 = nullptr;   // made when the variant grid's menu is first asked for
    void NactiVarianty();
    void TabControlH1Change(int n);
    // The shown variant opened anew for the list's current row.
    void OtevriVariantu();
    void DBGrid2TitleClick(int column, bool shift);
    void DBGrid2DblClick();
    // Shift+left click on a variant row: who wrote it.
    void DBGrid2MouseUp();

    // ---- attached documents
    QString kod_dokumentu;
    // Attaches a file to the current or the marked rows through the document
    // store; `tDok` the link table, `fn1` its key column (a field of the list).
    void PripojDokument(const QString& tDok, const QString& fn1, const QString& t1, const QString& t2, db::Query& aQry1);
    // Removes the link of the document of the variant's row from the current or the marked rows.
    void OdstranDokument(const QString& tDok, const QString& fn1, const QString& t1, const QString& t2);
    // The code of an item's document (the link table whose links carry codes).
    void NastavKodDok();
    // Ctrl+Del in a grid: the payment or the document of the shown variant.
    bool DBGrid1KeyUp(int klavesa, Qt::KeyboardModifiers modifikatory);
    // Opens the document of the variant's row.
    void OtevriDokumentVarianty();

    // ---- pages and closing
    bool PageControl1Changing(int naStranku);
    void PageControl1Change(int index);
    bool FormCloseQuery();
    // Asked by the main window before the program ends: a book with a
    // document being typed asks whether to throw it away; Yes ends the entry,
    // No shows the book and keeps the program running (false).
    bool PustitPriKonciProgramu() override;
    // The question before a typed document is thrown away.
    static QString OtazkaZrusitRozpracovany(const QString& kniha);
    void NactiNastaveni();
    // The basic filter and the fixed working condition of the table, from the
    // rules its module registered.
    void NastavZakladniFiltr();
    void NastavAktivni();
    void SetFocus1();
    void UkazPozici1();
    // The registry key of the book ("\Software\Korvantis\Kniha_" + table code).
    QString klicRegistru() const;
    // Names the window after its book (the definition's name, else its registered caption).
    void PojmenujOkno();

    // ---- printing and book settings
    // The book's reports (HCF6 of the table) and how many are filled from index 0.
    TPoleTisku f6param{};
    int f6pocet = 0;
    bool konecTisk = false;
    // The job of the print dialog's last run (its report, copies, pages, the
    // e-mail address and subject typed): a descendant that prints rows of its
    // own in PripravDataTisk takes what the user chose from it.
    TiskovaUloha ulohaTisku;
    // Background colour of the grids as a colour number (red in the low byte);
    // -1 = the system's window colour.
    int barvaPoz = BarvaPozadiKnihy;
    static constexpr int BarvaPozadiKnihy = 16644843;
    // Loads the reports of a table (at most `max` + 1) into the array.
    void F6Init(const QString& tabulka, TPoleTisku& pole, int& pocet, int max = MaxTiskIndex);
    // The report component's template events, answered from the report catalogue.
    bool SestavaNactiPredlohu(class SestavaPredlohy& sestava);
    bool SestavaUlozPredlohu(class SestavaPredlohy& sestava);
    // The background colour of the grids from the book's setting of it
    // (empty: the default).
    void NactiBarvuPozadi(const QString& hodnota);
    // "Nastavení": the book's settings dialog.
    virtual void btnCF10Click(QObject* sender = nullptr);

protected:
    // A radio group of the list's filter panel (Panel2): the box `box` titled
    // `titulek` and named `jmeno`, a button per item named jmeno_0, jmeno_1 …
    // with the first checked. Gives the group of the buttons (ids 0, 1 …).
    QButtonGroup* PridejFiltrSeznamu(QGroupBox*& box, const char* jmeno, const char* titulek,
                                     std::initializer_list<const char*> polozky);
    // A page whose content comes later: the text it says (object "LabelPozdeji") and nothing else.
    static QWidget* StrankaPozdeji(const QString& text);
    // Work the first screen does not need (a long read that would hold the
    // attachment): runs once a shown window has painted its first screen, a
    // window not shown once its events run, or at once when
    // SpustPraciPoPrvniObrazovce() asks for it.
    void PoPrvniObrazovce(std::function<void()> prace);
    // After the first screen, the list stands on the row whose `pole` is the
    // number `cislo` gives (nothing when it gives none or a row is already asked for).
    void PoPrvniObrazovceNaCislo(const QString& pole, std::function<int64_t()> cislo);
    void SpustPraciPoPrvniObrazovce();
    // A book tells while work of its own on another thread (a count) holds the
    // attachment: a statement of the base would wait for it, so the deferred
    // opening row waits until the work ends.
    void NastavPraciNaPozadi(bool probiha);
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    template <class T, class... A>
    friend T* VytvorKnihu(A&&... argumenty);
    // The base creation: the definitions, columns, settings and filters of
    // `Tabulka`, then the list is opened.
    void Vytvor();

    // widgets and their signals (formh90_ui.cpp)
    void postavOkno();
    void propojOkno();
    QLabel* infoPanel();
    // the write sequence (formh90_zapis.cpp)
    // Whether the piece of work went through.
    bool zapisDokladu(const QString& klice, const QString& zmena, bool& dokoncit);
    void zrusRadek();
    void tlacitkaProhlizeni();
    void tlacitkaPorizeni(const QString& zrusitText);
    void otevriNaRadku();
    // the list (formh90_seznam.cpp)
    void vyberRadekVGridu(int row);
    // The list fetches what its grid shows before the grid paints, and one
    // screen more once it has painted (or at once when it is shown already).
    // Rows a grid whose visible part has the height `vyska` shows whole or in part.
    int radkuNaObrazovce(int vyska) const;
    // The height the list is fetched for: the grid's, or the window's while
    // the grid has none of its own yet (not shown).
    int vyskaSeznamu() const;
    void doplnDruhouObrazovku();
    void hlidejVyskuSeznamu();
    void nastavStavovyRadek();
    void nastavSirkySloupcu();
    void sirkaZmenena(int sloupec, int sirka);

    // ---- detail variants (private)
    void postavDetail();
    void postavMrizkuVarianty();
    QTimer* casovacVarianty_ = nullptr;
    int vybranaVarianta_ = 0;
    bool jenDotazVarianty_ = false;

    // ---- hot keys and focus (private)
    void propojKlavesy();

    // ---- tree panel (private)
    void postavStrom();
    void tlacitkaStromu(bool zapnout, int vyska);
    QTimer* casovacStromu_ = nullptr;

    // ---- search, filter and marks (private)
    void postavHledani();
    void postavPanelF();
    QString aliasSeznamu() const;
    QString podminkaZobrazeni_;
    int zobrazeni_ = 0;
    QVariantMap parametryZobrazeni_;
    bool nastavujiZobrazeni_ = false;

    bool rusime_ = false;
    // The list shows the row just written already: going back to it needs no reopening.
    bool zapsanyUkazan_ = false;
    int predchoziStranka_ = 0;
    bool vracimStranku_ = false;
    bool vytvoreno_ = false;
    // The opening's change-log row waits until a shown window has painted its
    // first screen, and while work of the book's own on another thread holds
    // the attachment.
    void zapisOtevreni();
    bool otevreniNezapsano_ = false;
    bool prvniObrazovka_ = false;
    std::vector<std::function<void()>> poPrvniObrazovce_;
    bool praceNaPozadi_ = false;
    bool nastavujiSirky_ = false;
    bool sirkyZmeneny_ = false;
    QTimer* casovacSirek_ = nullptr;
    std::vector<db::Transaction*> transakceZapisu_;
};

// Makes a book: constructs T with the token and the arguments, then runs the
// base creation. T's constructor takes (TFormH90::Vznik, ...) and passes the
// token on to TFormH90.
template <class T, class... A>
T* VytvorKnihu(A&&... argumenty)
{
    static_assert(std::is_base_of_v<TFormH90, T>, "a book derives from TFormH90");
    // What the descendant's constructor reads of the definitions (the layouts
    // of its other grids) shares the opening's read with the base creation.
    SdileneCteni cteni;
    T* kniha = new T(TFormH90::Vznik{}, std::forward<A>(argumenty)...);
    try {
        kniha->Vytvor();
    } catch (...) {
        delete kniha;
        throw;
    }
    return kniha;
}

// A book opened from the menu, by reopening, or from another window's row:
// brought to the front when a book of its class is open, otherwise made in the
// main window (VytvorKnihu), entered under its class and registered with its
// caption; the message panel shows while it opens. Then it is positioned on the
// record of the keys given (an empty key keeps the book's earlier one). Chosen
// over the window list's general OtevriKnihu for every book.
template <class T>
    requires std::is_base_of_v<TFormH90, T>
T* OtevriKnihu(const QString& aText, const QString& aKlic1 = {}, const QString& aKlic2 = {},
               const QString& aKlic3 = {})
{
    return OtevriOknoSKlici<T>(aText, aKlic1, aKlic2, aKlic3, [](QWidget* p) { return VytvorKnihu<T>(p); });
}
