#pragma once
// The value picker: the one modal window through which a user picks a value
// from a code list, the address book or a document table. The picker routines
// (books/vyber.h) prepare it with C01Init and show it; afterwards they and
// their callers read the chosen row from its list pFIBDataSetC.
#include "shared/context/globaly.h"
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <vector>
#include "platform/memtable/memtable.h"

class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;
namespace db { class Database; }

class TFormC01 : public QDialog {
    Q_OBJECT
public:
    explicit TFormC01(QWidget* parent = nullptr);
    ~TFormC01() override;

    // The checked field: a table and the name of one of its fields.
    MemTable* c01tab = nullptr;
    QString c01pole;
    QString c01fname;   // key column; the list is ordered by it
    QString c01tname;   // list code: four characters, at times a fifth naming a variant
    QString c01dotaz;   // the query: empty, a select or a query kind with a search text
    // Values of the :NAME parameters of c01dotaz; typed search texts go here,
    // never into the statement's text.
    QVariantMap c01param;
    bool c01where = false;   // the final query is a filtered one
    bool pridano = false;
    bool shiftF3 = false;
    QStringList Znacky;      // keys of the marked rows, sorted
    QString errText, msgText;

    MemTable pFIBDataSetC;   // the list, standing on the chosen row after closing

    // Chooses database, caption, final query and the filtered flag by the list code.
    void C01Init();
    // The database of the last prepared list: real-estate lists "R…", else the firm's data.
    db::Database& databaze() const;
    // Runs `sql` with c01param on the list's database and loads every row into pFIBDataSetC.
    void OtevriSeznam(const QString& sql);
    // The row whose key begins with `text` (case-insensitive); when none does, the
    // first row whose key sorts after it, else the last one. Nothing on an empty text.
    void NajdiNejblizsi(const QString& text);
    // Search as the user types the edit's text.
    void Hledej(const QString& text);
    // Space: the current row's key in or out of Znacky, then the next row.
    void OznacPolozku();
    // "Opravy (F9)": the grid becomes editable when the user may correct the list.
    void btnF9Click();
    // "Doplň (F8)": a new row whose key is the search edit's text (the names list and the lists a module allows it).
    void btnF8Click();
    // "Uložit": writes the corrected and added rows into the list's table and reloads the list.
    void btnUlozClick();
    // The comma-delimited text of the marks: sorted, a key with a blank, a comma
    // or an apostrophe enclosed in apostrophes (an apostrophe inside doubled).
    QString ZnackyText() const;

    QTableView* DBGridC = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btnF3 = nullptr;
    QPushButton* btnF8 = nullptr;
    QPushButton* btnF9 = nullptr;
    QPushButton* btnUloz = nullptr;
    QPushButton* btnKonec = nullptr;

    // Closing with corrections not saved asks whether to save them.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void shiftF3Dotaz();
    void syncGrid();
    void nastavSloupce();
    void konecUprav();
    // A row corrected or added since the list was opened: the key it had, and its values.
    struct Zmena {
        bool nova = false;
        QVariant klic;
        QVariantMap hodnoty;
    };
    std::vector<Zmena> zmeny_;
    bool nacita_ = false;
    bool synchronizuje_ = false;

    QString dotazSeznamu_;   // the query the list was last opened with
    MemTableModel* model_ = nullptr;
    bool realna_ = false;
};


// The program's one picker window, made on first use; it lives until the program ends.
TFormC01& FormC01();
