#pragma once
// The base of every code-list window: one list of the firm database at a time
// in a grid over an in-memory copy, browse and edit modes, saving every change
// of an edit in one transaction, discarding, loading the list from its
// template, search and filter by the search column, the rules of particular
// lists (tabs, column layouts, values of a new row, required fields, the keys
// typed and the Enter checks against other lists), the copy of the previous
// row (F4), the item tree beside a list whose rules ask for it and the grid's popup menu. A descendant
// names its lists: it overrides btn11Click and gives each further list button
// a call of PrepniCis.
//
// Opened like any module window:
//     OtevriOkno<TFormHC0>("Číselníky - základní formulář")
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include "platform/memtable/memtable.h"
#include "shared/context/seznamoken.h"

#include "platform/memtable/memtablemodel.h"
class QAction;
class QMenu;
class QSplitter;
class QTableView;
class QTabBar;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class tPrintButton;
class QKeyEvent;
struct TPravidlaCiselniku;
namespace db { class Transaction; }

// The grid's model of a code list: a new row being entered is shown as the
// last row and its cells are typed into the record without posting it, and a
// row being edited shows its edited values; the row is posted when the user
// leaves it, so that its required fields are checked once, on leaving.
//
// Cells are edited as text, as the list's own fields read it, so that the keys
// typed go through the filters of the field's type.
class ModelCiselniku : public MemTableModel {
public:
    using MemTableModel::MemTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The row of the record being edited or entered; -1 in browse state.
    int radekZaznamu() const;
    void obnov();
    // Rows whose SKUP is 1 (group accounts of the chart) on a light green background.
    bool zeleneSkupiny = false;
};

class TFormHC0 : public OknoModulu {
    Q_OBJECT
public:
    explicit TFormHC0(QWidget* parent);
    ~TFormHC0() override;

    // ---- state of the list shown
    QString Tabulka;        // table code, at most 20 characters
    QString NazevTabulky;   // name of the list, at most 30 characters
    QString Trideni;        // sort keys separated by ";", at most 100 characters
    QString trid1;          // the search column
    int TypVykazu = 0;
    int PocetVet1 = 0;
    int formX = 0;
    bool zmenaTV = false;
    int stromID = 1;
    bool FrmCreated = true;
    bool FrmClosing = false;
    QString errText, msgText;
    // Name of the list's report template, set by the print button: "TCIS" +
    // table code, + the tab number on a list with tabs. The report engine is
    // not attached yet.
    QString SablonaTisku;

    // ---- the window's parts
    MemTable DatCis;             // the list, a copy of the table's rows
    MemTable DatCisF4;           // the row kept for F4 (at most one, pending)
    ModelCiselniku* model = nullptr;
    QTableView* CRDBGrid1 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QPushButton *btnOpravy = nullptr, *btnUloz = nullptr, *btnZrus = nullptr, *btnImport = nullptr, *btnZavrit = nullptr;
    // The print of the list in the way it shows; a right click turns the way (editing for the administrator).
    tPrintButton* btnTisk = nullptr;
    QPushButton *btn11 = nullptr, *btnKopirovat = nullptr, *btnNacist = nullptr, *btnVymazat = nullptr;
    // The item-tree panel left of the grid (only beside a list whose rules ask for it).
    QSplitter* SplitterStrom = nullptr;
    QWidget* PanelStrom = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton *btnNovyUzel = nullptr, *btnNovaPolU = nullptr, *btnZrusPolU = nullptr;
    // The grid's popup menu, its items shown as the list's rules ask. "Naplnit podle osnovy"
    // stays disabled here: the accounting code-list window connects and enables it.
    QMenu* PopupMenu1 = nullptr;
    QAction *mnuNaplnit = nullptr, *mnuExport = nullptr;

    // ---- operations
    virtual void btn11Click();
    virtual void tPrintButton1Click();
    virtual void NastavDetail(const QString& tab);
    // After the list's rows are read, before the grid is laid out: a
    // descendant's display formats of its lists.
    virtual void PoOtevreniSeznamu() {}
    // Before a row is taken, ahead of the list's checks: a descendant
    // completes the row; false drops the change silently (nothing is asked).
    virtual bool PredUlozenimRadku(MemTable& radek);
    // In the write of the list's changes, after them and before its commit:
    // what depends on the list changes with it, or nothing does.
    virtual void PredPotvrzenim(db::Transaction& tr);
    // A row the list's rules took, just before it is posted (`novy`: a row
    // being entered): what a descendant does with it besides.
    virtual void DatCisBeforePost(MemTable& radek, bool novy);
    void PrepniCis(const QString& tab, const QString& nazevTab, const QString& trid);
    // The grid's columns by the stored layout of the list and tab; every field
    // of the list when none is stored. The sort columns get coloured titles.
    void NastavDBGrid();
    // The item-tree panel with tree `stromID` of node table `tab`, or hidden.
    void UkazStrom(const QString& tab);
    void SkryjStrom();
    void FormActivate(QObject* sender) override;

    // "Opravy  (F9)": edit mode, when the user may edit the list.
    void btnOpravyClick();
    // "Uložit změny": every change since edit mode in one transaction.
    void btnUlozClick();
    // "Zrušit změny": drops the changes and returns to browse mode.
    void btnZrusClick();
    // "Import (SF9)": the list's rows replaced by those of its template.
    void btnImportClick();
    // Offers to save pending changes (on switching list and on closing).
    void UlozitZmeny();
    // Whether the list holds changes not yet saved.
    bool MaZmeny() const;
    bool RezimOprav() const { return opravy_; }

    // Insert in edit mode: a new row above the current one.
    void VlozRadek();
    // Enter in the grid: the list's rules for the selected column, then the next column.
    void Enter();
    // F5 filter: rows whose search column starts with the value; empty = all rows.
    void Filtruj(const QString& hodnota);
    // Moves to the first row whose search column contains the value (capitals ignored).
    bool Hledej(const QString& hodnota);
    // F3 (search) or F5 (filter): asks for the value of the search column.
    void HledejFiltruj(bool filtr);
    // F4 in edit mode: the current column's value from the row kept in
    // DatCisF4, then as Enter.
    void PrevezmiZF4();
    // Ctrl+Shift+G in edit mode: a new GUID text into the current text column.
    void VlozGUID();
    // "Export do CSV" of the list by its rules: a file in work/ under the program folder.
    void ExportDoCSV();

protected:
    // A descendant's constructor: its number.
    TFormHC0(int formX, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QVBoxLayout* panelSeznamu = nullptr;   // the right-hand panel of list buttons
    // A list button of the panel at `poradi` (moved on), named `jmeno`; a click runs `klik`.
    QPushButton* tlacitkoSeznamu(int& poradi, const QString& jmeno, const QString& text, std::function<void()> klik);

private:
    friend class EditorCiselniku;
    void vytvor();
    void nastavEditor();
    void otevriData();
    void zavriData();
    void rezimProhlizeni();
    void nastavZalozky();
    void pouzijZalozku();
    void zalozkaZmenena(int index);
    // The search column; on SC07 also the tab's sort keys and "Vymazat".
    void pripravZalozku();
    QString variantaSloupcu() const;
    void nastavUdalosti();
    // Writes the pending changes in the transaction (deletes, updates, inserts).
    void zapisZmeny(db::Transaction& tr);
    void zahodZmeny();
    bool dokonciRadek();
    void chybaUlozeni(const std::exception& e, const QString& rutina);
    void ulozDoDatabaze(const QString& rutina);
    void presunNa(const QString& pole, const QVariant& hodnota);
    void ukazPozici();
    void synchronizujMrizku();
    void dalsiSloupec();
    QStringList klicePole() const;
    // The columns that identify a row when its change is written: the table's
    // primary key, else "ID" for the lists keyed so, else the sort keys.
    QStringList najdiKlicZapisu() const;
    QStringList povinnaPole() const;
    // A key typed into a cell editor: the filter of the field's type and the
    // capitals of the chart's flags; true when the key was dealt with here.
    bool klavesaVBunce(QWidget* editor, QKeyEvent* k);
    // The checks of the list's column against other code lists on Enter;
    // false stops the move to the next column.
    bool pravidlaEnter(const QString& pole);
    bool hodnotaVolna(const TPravidlaCiselniku& p);
    void obnovRadek();
    void nastavTlacitkaStromu();
    void nastavNabidku();
    void obnovCiselnikyUcetnictvi();
    // HC01: the account typed into a new row gets its class, type and the flags.
    void zatridUcet();
    bool novyRadek() const;

    // The hidden field that numbers the rows as loaded (new rows get further numbers).
    static inline const QString kPoleId = QStringLiteral("__ID");
    std::unique_ptr<db::Transaction> pFIBTransR1;
    bool opravy_ = false;
    QStringList klicZapisu_;   // found at each opening of the list
    QString nazevNacteny_;
    // Rows as loaded: hidden field holds the row number; their key values.
    std::vector<QVariantList> puvodniKlice_;
    int pristiId_ = 0;
    std::map<int, QVariantList> zmenene_;   // row number -> values of every column
    std::set<int> nove_;                     // rows not yet in the database
    std::set<int> smazane_;                  // rows loaded and deleted since
    bool nastavujiMrizku_ = false;
};

