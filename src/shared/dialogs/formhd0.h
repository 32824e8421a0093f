#pragma once
#include <QDate>
// The base of the print-input dialogs "Zadání pro tisk": a one-row record of
// entry fields (HD01) with the date range defaulted to the firm's year, key
// filters by field type, checks of typed values against the code lists chosen
// by the field's name, values taken from the caller's rows on a double click,
// and the last accepted entries of each dialog kept in a file of the work
// folder ("<dialog name>.dat"), which "Načti zadání" loads again.
//
// A descendant fills the items of RadioGroup1 and RadioGroup2 and adds its
// own check boxes, radio groups and spin edits directly to Panel1 (named:
// they are saved and loaded by name), binds further edits to fields of HD01
// with NavazEdit, and then calls FormCreate.
#include <QDialog>
#include <QGroupBox>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MemTable;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QVBoxLayout;

// A titled group of radio buttons with an item index (-1 = none chosen).
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& titulek, QWidget* parent = nullptr);
    void setItems(const QStringList& polozky);
    QStringList items() const { return polozky_; }
    int itemIndex() const;
    void setItemIndex(int i);

private:
    QStringList polozky_;
    QButtonGroup* skupina_;
    QVBoxLayout* rozvrh_;
};

// The check of a typed value against a code list (the value picker of the
// book layer), installed at start-up: the record, field, key column, list
// code, query and `vynutit`; it sets the picker's status. The second function
// reads a column of the row the picker stands on afterwards.
struct VyberProZadani {
    std::function<void(MemTable& tab, const QString& pole, const QString& fname, const QString& tname,
                       const QString& dotaz, bool vynutit, uint8_t& stav)>
        vyber;
    std::function<QVariant(const QString& sloupec)> hodnotaVybrane;
};
void NastavVyberProZadani(VyberProZadani v);

class TFormHD0 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD0(QWidget* parent = nullptr);
    ~TFormHD0() override;

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr, *btnNacti = nullptr;
    std::unique_ptr<MemTable> HD01;

    bool cteniParam = false;
    QVariant value1;
    bool value1Vzat = false;
    // The caller's rows from which a double click takes a value; none by default.
    const MemTable* DataSet1 = nullptr;
    const MemTable* DataSet2 = nullptr;

    // Binds an edit to a field of HD01 (the base binds DBEdit1 and DBEdit2 to Datum1 and Datum2).
    void NavazEdit(QLineEdit* edit, const QString& pole);
    // A row of Panel1's grid (row `radek`, then the next one): a caption and an
    // edit bound to `poleA`, and when `b` is given a second edit bound to `poleB`
    // (a range "from - to").
    QLineEdit* PridejRozsah(int& radek, const QString& popisek, const QString& poleA, QLineEdit** b = nullptr,
                            const QString& poleB = {});
    // A field of HD01 as the user left it: trimmed text, a date (none when empty).
    QString TextZadani(const char* pole) const;
    QDate DatumZadani(const char* pole) const;
    // The edits show the record's values.
    void ObnovEdity();

    void FormCreate();
    void FormShow();
    void DBEdit1KeyPress(QLineEdit* edit, QChar& key);
    void DBEdit1Enter(QLineEdit* edit);
    void DBEdit1Exit(QLineEdit* edit);
    void DBEdit1DblClick(QLineEdit* edit);
    void btnNactiClick();
    // The saved entries file of this dialog.
    QString souborZadani() const;
    // Loads the saved entries; false with a message when the file is damaged or
    // belongs to another dialog (the entries then stay as they were). A missing
    // file does nothing.
    bool NactiHD01();
    // Saves the entries (whole or not at all); false with a message when it cannot.
    bool ZapisHD01();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Vazba { QLineEdit* edit; QString pole; };
    std::vector<Vazba> vazby_;
    QString poleEditu(QLineEdit* e) const;
    std::vector<QWidget*> ovladaceNaPanelu() const;
    void zapisEditDoPole(QLineEdit* e);
};

// The last accepted entries of a print-input dialog named `dialog`, kept in
// "<dialog>.dat" of the work folder: the fields of `zaznam` (its one row) and
// the named check boxes, radio groups and spin edits `ovladace`. Saving is
// whole or not at all, false with a message when it cannot. Loading takes
// every value or none, false with a message when the file is damaged or
// belongs to another dialog; a missing file loads nothing (`nacteno` false).
QString SouborZadani(const QString& dialog);
bool UlozZadani(const QString& dialog, const MemTable& zaznam, const std::vector<QWidget*>& ovladace);
bool NactiZadani(const QString& dialog, MemTable& zaznam, const std::vector<QWidget*>& ovladace,
                 bool* nacteno = nullptr);

// A module's code list that checks the entry fields whose upper-cased name
// begins with `predpona` (is `predpona` with `celyNazev`): the list's key
// column and code, and the picker's query kind made of the typed value (no
// function: the list's default query). The lists registered first go first.
void RegistrujCiselnikZadani(const QString& predpona, const QString& klic, const QString& tabulka,
                             std::function<QString(const QString& hodnota)> dotaz = {}, bool celyNazev = false);
