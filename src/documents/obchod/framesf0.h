#pragma once
// The head-and-lines panel of every trade document (customer and supplier
// orders, quotations, inquiries, issued and received invoices, cash
// documents): the head edits' exits, lines entered by item number or
// barcode with their prices and VAT, the item picker below the lines, the
// side commands and the price recalculation of the whole document. The
// owning book window owns the head and line buffers, the write and the
// printing; it sets the configuration fields before the frame is used.
#include <functional>
#include <memory>
#include <vector>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
class MemTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTableView;
class QFrame;
class QGroupBox;
class QTimer;
class QEvent;
struct TS003Rec;
namespace db { class Transaction; }
namespace doklad {
class TDoklad;
enum class PoleRadku;
}

class TFrameSF0 : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSF0(QWidget* parent = nullptr);
    ~TFrameSF0() override;

    // ==== frame, layout, key map and side commands ====
    // ---- components
    QFrame* PanelA1 = nullptr;          // head panel (descendants add their head edits)
    QLabel* LabelA01 = nullptr;         // "Kniha / číslo"
    QLineEdit* DBEditA01 = nullptr;     // KNIHA of the head
    QLineEdit* DBEditA01B = nullptr;    // the document number, read-only
    QFrame* PanelB1 = nullptr;          // everything but the command column
    QTabWidget* PageControlA1 = nullptr;// "Položky" (lines grid), "Text"
    QWidget* TabSheetA11 = nullptr;
    QWidget* TabSheetA21 = nullptr;
    QTableView* DBGridA2 = nullptr;     // the lines
    QSplitter* SplitterA1 = nullptr;
    QFrame* PanelA2 = nullptr;          // lines and picker
    QFrame* PanelA22 = nullptr;         // the item picker
    QFrame* Panel7 = nullptr;           // the picker's search bar
    QLabel* LabelF4 = nullptr;          // the current picker sort
    QLineEdit* EditSklad = nullptr;
    QLineEdit* EditCislo = nullptr;
    QLineEdit* EditNazev = nullptr;
    QLineEdit* EditPopis = nullptr;
    QLineEdit* EditCena = nullptr;
    QPushButton* btnF11 = nullptr;
    QTableView* DBGridA3 = nullptr;     // the picker rows
    QFrame* PanelA211A = nullptr;       // room for an item-state display
    QStatusBar* StatusBarA1 = nullptr;  // six panels
    QFrame* PanelB2 = nullptr;          // command column
    QButtonGroup* RadioGroupA = nullptr;// "Výběr položek (F5)"
    QPushButton *btnAF3 = nullptr, *btnAF4 = nullptr, *btnAF2 = nullptr, *btnB1 = nullptr,
                *btnB2 = nullptr, *btnB3 = nullptr, *btnB4 = nullptr, *btnB5 = nullptr,
                *btnB6 = nullptr, *btnB7 = nullptr, *btnB8 = nullptr, *btnB9 = nullptr,
                *btnB10 = nullptr, *btnB11 = nullptr, *btnB21 = nullptr, *btnB22 = nullptr;
    QTimer* TimerSF0 = nullptr;

    // ---- configuration, set by the owning window
    QString tabA2;                      // S042 S044 S046 S048 H022 H024 H026
    QString TypK;                       // book type of the number series in H015
    MemTable* DSA1 = nullptr;           // the head buffer
    MemTable* DSA2 = nullptr;           // the lines buffer
    MemTable* DSA2F4 = nullptr;         // source of the Insert and F4 copy keys
    MemTable* DSA3 = nullptr;           // item state (Cislo, Zust, ObjV, ObjP, ObjX, Min1, Max1, Prod)
    QWidget* HandleKnihy = nullptr;     // the owning book window
    TS003Rec* S003 = nullptr;           // document context
    QString typCeny, druhDPH;
    int panelA1min = 0, panelA1max = 0;
    bool bF2a = false, bF9a = false, zapisPSFa = false, tridPol = false, ukazMnoz = true,
         ukazPDP = false, navratka = false, neshody = false, blokPCena = false;
    QString ucet, smer;
    // The document model the owner keeps its document in (nullptr: none yet).
    // With one, what leaving a line's cell computes (the base from quantity
    // and price, the unit price from a typed base, the VAT from base and
    // rate) is the model's completion of the line; without one the frame
    // computes it in the line buffer itself.
    doklad::TDoklad* Doklad = nullptr;
    // Called after a cell of the line being typed that its amounts depend on
    // was left (the owner shows the document's totals with it).
    std::function<void()> PoZmeneRadku;
    // A value typed into a cell of the lines (its field in capitals, the
    // value in the field's type), after the value was found one of its kind:
    // the owner's message refusing it, empty when the line takes it.
    std::function<QString(const QString& pole, const QVariant& hodnota)> KontrolaBunky;
    // Called after the stock card of "Skladová karta (F8)" was closed (the
    // owner takes the offers chosen in it into the current line).
    std::function<void()> PoSkladoveKarte;

    // ---- state read by owners
    int ukazPolx = 0, eb1 = 0;
    bool zapis = false, zapisUcet = false, shiftKey = false;
    QString value1, keyDBG2, mnozTxt, cisE1, carKod, carKod1, cisloNovePol;
    bool zapCarKod = false;
    int pocetPol = 0;
    QString stat_1, stat_2, stat_3, cisd_1;
    QString errText, msgText;

    void NastavVyskuPanelu();
    // The lines and the picker below them given `velikosti`, as
    // QSplitter::setSizes gives them. The same request as the last one,
    // while the splitter stands as that request left it (no handle dragged
    // since, its height and parts as they were), would lay it out the same:
    // it is not laid out again.
    void NastavDelicRadku(const QList<int>& velikosti);
    void DBGridA2Enter();
    void DBGridA3Enter();
    virtual void DBGridKeyUp(int key, Qt::KeyboardModifiers mod);
    void btnB6Click();
    void btnB7Click();
    void btnB8Click();
    // Shift+F6: the transcript of the current line's stock card, previewed.
    void opisKartyRadku();
    void btnB9Click();
    void UkazStavVObj(MemTable& ds1);

    // ---- data sources: grid models over the owner's buffers
    MemTableModel* DataSourceA2 = nullptr;   // DSA2 in the lines grid
    MemTableModel* DataSourceP244 = nullptr; // DSA3 for an item-state display
    QGroupBox* RadioGroupABox = nullptr;       // the frame of "Výběr položek (F5)"
    // Binds the grids to DSA2 and DSA3; the owner calls it after setting them.
    virtual void NastavZdroje();
    // Panel `i` (0..5) of the status bar.
    QLabel* StatusPanel(int i) const;
    // The frame's enter, exit, key-press and key-up handlers on a head edit
    // (descendants bind every head edit they add).
    void NavazEditHlavicky(QWidget* edit);
    // Leaving a head edit: the head exit, and what a descendant does after it.
    virtual void OdchodZHlavicky(QWidget* edit);
    // Head edit keys after their release: search, partner and stock cards,
    // item card, order history, reservations, picker filter.
    void DBEditA01KeyUp(QWidget* edit, int key, Qt::KeyboardModifiers mod);
    // Keys of the lines grid before the grid acts on them: Insert copies the
    // previous line into DSA2F4.
    void DBGridA2KeyDown(int key, Qt::KeyboardModifiers mod);
    // Title click of the lines grid: sort by its field (Shift or a second
    // click within TimerSF0's interval adds to the sort).
    void DBGridA2TitleClick(int column, Qt::KeyboardModifiers mod);
    // Writes the text typed into the lines grid's open cell into DSA2 and
    // closes the cell editor, as leaving the cell does.
    void ZapisEditorA2();
    bool pustenaVRamci(int key);
    // The key last pressed in the frame did its work in the window (which
    // opened something else with it): its release acts on nothing here.
    void ZapomenStisk() { klavesaVRamci_ = 0; }
    // A key press handler sets it to drop the key it was given (the frame
    // clears it before every handler).
    bool klavesaZrusena = false;
    // How the focus left the last head edit (Tab, a click ...).
    Qt::FocusReason duvodOdchodu = Qt::OtherFocusReason;
    // Supplier-order history (a descendant whose B5 does something else
    // overrides it), rounding of an invoice total.
    virtual void btnB5Click();
    void btnB10Click();
    // F5: the next picker kind, wrapping round to the first.
    void DalsiDruhVyberu();
    // "+" on the numeric pad in the picker: the picker row as a new line with a typed quantity.
    void PridejZVyberu();
    // The picker's current row: the value of its column `pole` (null when the
    // picker has no such column or no row), and whether it has that column.
    QVariant HodnotaVyberu(const QString& pole) const;
    bool MaVyberPole(const QString& pole) const;
    // The picker moved to another row: its position, and for supplier orders
    // the state of its item in DSA3.
    void DatPolAfterScroll();
    // ==== end of frame section ====

    // ==== line entry, line columns, prices and VAT ====
    void DBGridA2Init(QTableView* dbGrid, const QString& tab1);
    void DBGridA2KeyPress(QChar key);
    void NaplnPol();
    void NaplnPol1();
    // The column a new line starts in, as Enter past the last column gives it.
    int SloupecNovehoRadku() const;
    void NaplnTxt();
    void ZapisCarKod(const QString& cisPol1);
    void VypoctiDPH();
    void NaplnSazbuDPH(MemTable& ds);
    // Entering a column of the lines grid: a number column remembers the
    // item number, the quantity column starts the typed quantity afresh.
    void DBGridA2ColEnter();
    // Leaving the column of field `pole`: its value checked against its code
    // list and what depends on it recomputed (base, VAT, unit prices).
    void DBGridA2ColExit(const QString& pole);
    // ==== end of line section ====

    // ==== head entry ====
    void DBEditA01Enter(QWidget* edit);
    void DBEditA01Exit(QWidget* edit);
    void DBEditA01KeyPress(QWidget* edit, QChar key);
    // A head edit names its field of the head by its property "pole" (DBEditA01
    // stands for KNIHA); the edits' texts follow the head after every exit.
    static QString PoleEditu(const QWidget* edit);
    void ObnovEditHlavicky();
    // The same, but the edits of `dalsi` that have no focus are left to the
    // caller, who gives every one of them its own text at once: those whose
    // text this would have changed are put in `zmenene` instead.
    void ObnovEditHlavicky(const QSet<const QLineEdit*>& dalsi, QSet<const QLineEdit*>& zmenene);
    // Only the edits of head field `pole` (a field filled by the program, the
    // others as they were).
    void ObnovEditPole(const QString& pole);
    // ==== end of head section ====

    // ==== item picker ====
    void DBGridA3Init();
    void OpenPol();
    void UkazF4();
    void EditClear();
    void NastavText();
    void UkazPocetPol();
    void VyhledatPol();
    // ---- the picker's state: search kind, sort order, search texts of the last query
    int hledej = 0;                  // search kind: 0 number prefix, 1 name, 2 description, 3 price,
                                     // 8 barcode, 9 exact number, 15 no second pass, 31 keywords
    int trideniPol = 0;              // sort order: 0 number, 1 name, 2 description, 3 price
    QString skl, cis, naz, pop;      // warehouse, number, name and description of the last search
    bool prepnutoNaKatalog = false;  // the picker moved to the invoicing items by itself
    bool upravNazev = false;         // a typed name is formatted as a tyre size
    MemTable* DatPol = nullptr;      // the picker's rows
    MemTableModel* DataSourceA3 = nullptr;
    // The picker kind (the radio group's index) and setting it without its click handler.
    int DruhVyberu() const;
    void NastavDruhVyberu(int druh);
    // After a line took an item from the invoicing items the picker moved to by
    // itself, it returns to the stock cards.
    void VratDruhVyberu();
    // Commands of the picker: search (F3), sort (Ctrl+F4), new item (Shift+F2),
    // stock filter (F11), the kind chosen on the radio group (`zeSkupiny`) or by F5.
    void btnAF3Click();
    void btnAF4Click();
    void btnAF2Click();
    void btnF11Click();
    void RadioGroupAClick(bool zeSkupiny);
    // A key in one of the search edits; true when the key was used up.
    bool EditSkladKeyPress(QLineEdit* edit, int key);
    // A title click in the picker: sort by that column, a second click reverses.
    void DBGridA3TitleClick(int column);
    // Binds the search edits, the picker's buttons, radio group and titles to
    // the handlers above (once; the frame calls it when built).
    void PripojVyber();
    // ==== end of picker section ====

    // ==== price recalculation ====
    void btnB4Click();
    // ==== end of recalculation section ====

protected:
    // ==== protected: frame ====
    int VratAktPol();
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // The current item as VratAktPol fills it.
    int aktSklad = 0;
    QString aktCislo, aktNazev, aktPopis, aktMJ;
private:
    QLabel* statusPanely_[6] = {};
    QFrame* PanelA211 = nullptr;
    QWidget* aktivniGrid() const;
    void vytvorHlavicku();
    void vytvorPolozky();
    void vytvorVyber();
    void vytvorPrikazy();
    void pripojUdalosti();
    void pripojStavVyberu();
    bool klavesaGridu(QObject* obj, QEvent* ev);
    bool klavesaHlavicky(QWidget* edit, QEvent* ev);
    bool novyNeboOprava() const { return bF2a || bF9a; }
protected:
    // ==== protected: lines ====
    // Removes marker `znacka` from the line's description and opens the
    // description for the user to complete; false when it was not there.
    bool UpravPopisPol(const QString& znacka);
    // Before a row of the item picker becomes a line (Enter or a double click
    // in the picker): what a frame of its own does first. True when the row
    // is not to be taken.
    virtual bool PredVzetimZVyberu() { return false; }
    // An item just written through "Nová položka" (`cislo`): what a frame of
    // its own does with it. True when it took the item and placed the focus.
    virtual bool NovaPolozkaDoRadku(const QString& cislo)
    {
        Q_UNUSED(cislo);
        return false;
    }
    // Tab in the open cell of a line, before the cell editor moves on with
    // it: what a frame of its own does with it. True when the key was used up.
    virtual bool KlavesaEditoruRadku(int key, Qt::KeyboardModifiers mod)
    {
        Q_UNUSED(key);
        Q_UNUSED(mod);
        return false;
    }
private:
    QString sloupecA2_;              // field of the lines grid's column entered last
    QObject* pripojenyVyberA2_ = nullptr;   // the selection model whose column changes reach the handlers
    bool vstupOdmitnut_ = false;     // the last text typed into a cell was refused
    QString typDPHVstup_;            // the line's VAT type when its column was entered
    QString mjVstup_;                // the line's unit when its column was entered
    int klavesaVRamci_ = 0;          // the key last pressed in the frame's edits and grids, until released
    bool vDBGridA2ColExit_ = false;
    bool preskocColExit_ = false;    // the column left was already handled before moving to the next line
    friend class EditorRadkuSF0;
    QString poleA2() const;
    void vyberPoleA2(const QString& pole, bool sEditorem = false);
    bool sloupecVpravoA2();
    void dalsiSloupecA2();
    void pripojRadky();
    void enterVRadku(const QString& pole);
    bool enterCislo(bool shiftDrzen);
    void enterCarKod();
    void enterMnozstvi();
    void enterSleva();
    bool klavesaMnozstvi(QChar key);
    void zadejMnozstviDialogem(bool baleni, const QString& napsano);
    void sloupecPoPolozce();
    void prepocitejRadek();
    // Whether the line's computations go through a document model (the
    // owner's Doklad, else for a received invoice's recapitulation one of the
    // frame's own); orders total in CENACELK and are computed by the frame.
    bool radkyModelem() const;
    // The model the lines are completed by: Doklad, else for a line buffer of
    // a received invoice's recapitulation (its price in CENA, its base and
    // VAT in KCBD and KCDPH) a model of the frame's in that mode; else none.
    doklad::TDoklad* dokladRadku() const;
    mutable doklad::TDoklad* vlastniModelFP_ = nullptr;
    // The current line as the model completes it after field `pole` changed,
    // back into the line buffer; a refusal is shown and the line keeps what it had.
    bool doplnRadekModelem(doklad::PoleRadku pole);
    void sloupecKodu(const QString& pole);
    void sloupecVykonu();
    void zobrazCenuMJ(Currency dcena);
    // What line entry asks of the picker.
    void hledejProRadek(int druh, int trideni);
    bool vyberMaRadky() const;
    int druhVyberu() const;
    void vratDruhVyberu();
    bool najdiVeVyberu(const QString& cislo);
    void fokusVyberu();
    QVariant poleVyberu(const QString& pole) const;
protected:
    // ==== protected: head ====
    // What an edit was last given from a head field, so that a refresh of
    // the head writes a value into text only when it changed: the field's
    // place in the head (found again when the head buffer or its fields
    // change), and its type, value and text when last written.
    struct TextZHlavy {
        unsigned verzePoli = 0;
        int pole = -1;
        bool znamo = false;
        int typ = -1;
        QVariant hodnota;
        QString text;
    };
    // A count that moves on whenever the head buffer or its fields are
    // others than at the last call (asked once per refresh).
    unsigned verzePoliHlavy();
    // The field's place in DSA1 for `c`, -1 when the head has no such field;
    // `verze` as verzePoliHlavy() gave it for this refresh.
    int poleHlavy(TextZHlavy& c, const QString& pole, unsigned verze) const;
    // The field's value as its text (MemField::AsString) through `c`: written
    // again only when the value or its type changed.
    const QString& textHodnoty(TextZHlavy& c, int pole);
    // The text a line edit holds as the frame last set or read it, good
    // while the edit has not said its text changed (typing, a paste, an undo
    // or any code setting it): a refresh of the head compares with it
    // instead of asking each edit for its text.
    struct ZnamyText {
        QLineEdit* edit = nullptr;
        QPointer<QObject> zivy;   // null once the edit is gone
        QString text;
        bool platny = false;
        // Left by the refresh numbered `odlozeno` with the head's field and
        // what its text was last made from.
        unsigned odlozeno = 0;
        TextZHlavy* zHlavy = nullptr;
        int pole = -1;
    };
    // The record of `e`, made and watched at the first call; its address
    // stays while the frame lives.
    ZnamyText* znamyText(QLineEdit* e);
    // The edit's text through its record.
    static const QString& textEditu(ZnamyText& z);
    // Sets the edit's text and keeps what the edit holds after it.
    static void nastavTextEditu(ZnamyText& z, const QString& t);
    // ObnovEditHlavicky for a caller that gives the edits of `dalsi` their
    // own texts at once: for those without the focus, whether this would
    // have changed their text is worked out only when the caller asks
    // (OdlozenoAZmeneno), most of them never needing it. What is left so
    // is good until ZapomenOdlozene().
    void ObnovEditHlavickyOdlozene(const QSet<const QLineEdit*>& dalsi);
    // For an edit the last such refresh left: true once when the refresh
    // would have changed its text (as `zmenene` would hold it), then false;
    // false for any other edit.
    bool OdlozenoAZmeneno(ZnamyText& z);
    void ZapomenOdlozene();
    // Whether `e` has the keyboard focus, `fokus` being the application's
    // focus widget as read for the refresh.
    static bool maFokus(const QWidget* e, const QWidget* fokus);
    // Whether setting the text `t` an editable edit without the focus holds
    // already would leave it as it is: the cursor at the end, nothing
    // selected, nothing to undo or redo, not modified, no input mask. A
    // read-only edit may keep a history from before: it is set again.
    static bool jakoPoNastaveni(const QLineEdit* e, const QString& t);
    void NaplnPolReklamace(int64_t reklamace);
    void NastavTerminPol(const QDate& datum);
private:
    // What NastavDelicRadku last asked and the sizes it left; stale once the
    // user drags a handle.
    QList<int> delicZadano_, delicDal_;
    int delicVyska_ = -1;
    bool delicPlatny_ = false, delicSledovan_ = false;
    QWidget* vstoupeno_ = nullptr;   // the head edit entered and not yet left
    QWidget* editHlavicky(const QString& pole) const;
    // The frame's line edits with the head field each names, as ObnovEditHlavicky
    // last found them: searched and read again only when a widget of the frame
    // gets or loses a child or moves among its siblings, or a "pole" property
    // is set anew.
    struct EditHlavicky {
        QLineEdit* edit;
        QPointer<QObject> zivy;   // null once the edit is gone (its address may be taken again)
        QString pole;
        mutable TextZHlavy text;
        ZnamyText* znamy;
    };
    // Shared with a refresh under way: setting a text may run code that
    // makes the edits be searched again, and the refresh goes on over the
    // edits it began with.
    std::shared_ptr<const std::vector<EditHlavicky>> edityHlavicky_;
    QObject* hlidacPoli_ = nullptr;
    bool edityPlatne_ = false;
    std::shared_ptr<const std::vector<EditHlavicky>> edityHlavicky();
    // The head buffer and its fields as the places in TextZHlavy were found
    // in; a change moves verzePoli_ on.
    const MemTable* poleZTabulky_ = nullptr;
    std::shared_ptr<const std::vector<std::pair<QString, int>>> poleZJmen_;
    unsigned verzePoli_ = 1;
    std::vector<std::unique_ptr<ZnamyText>> znameTexty_;
    QHash<const QLineEdit*, ZnamyText*> znameTextyEditu_;
    // The edits of every field, or of `jen` only; with `odlozit` the edits
    // of `dalsi` without the focus are left as ObnovEditHlavickyOdlozene says.
    void obnovEdity(const QSet<const QLineEdit*>& dalsi, QSet<const QLineEdit*>& zmenene, const QString* jen,
                    bool odlozit = false);
    // The refresh whose edits are left (0: none), and its edits kept alive.
    unsigned odlozeno_ = 0, obnova_ = 0;
    std::shared_ptr<const std::vector<EditHlavicky>> odlozeneEdity_;
    bool odchodKlavesou() const;
    void hlavaKniha(bool zmena);
    void hlavaPartner(const QString& pole);
    void hlavaPartnerDoklad(MemTable& firma);
    void hlavaUcetPartnera(const QString& cislo);
    void hlavaDodaciAdresa();
    void hlavaDatumVystaveni();
    void hlavaDatumDPH();
    void hlavaObdobi(const QString& pole);
    void hlavaDatumSplatnosti();
    void hlavaTermin();
    void hlavaPlatba(const QString& pole, bool zmena);
    void hlavaKody(const QString& pole, bool zmena);
    void hlavaAdresa(const QString& pole, bool zmena);
    void hlavaKontakt(const QString& pole, bool zmena);
    void prepocetSplatnosti(bool ptatSe, bool podleFormyUhrady);
    void sazbyDPH(const QDate& datum);
protected:
    // ==== protected: picker ====
    void NastavFiltrPol(int rezim);
private:
    QString tridPole_ = QStringLiteral("CISLO");
    bool tridVzestupne_ = true;
    bool vyberPripojen_ = false;
    bool maFiltrPol_ = false;        // the stock filter has its condition (stock-card kind)
    int dnuFiltru_ = 0;
    QStringList slovaPol_;           // the keywords VyhledatPol found
    void zajistiVyber();
    void nactiVyber(int pruchod, int& trideni);
    void obarviTitulky();
protected:
    // ==== protected: end ====
};
