#pragma once
// A settings window over a table of edits (shared/records/polenastaveni.h):
// the firm's and this workstation's rows of a module on tabs, with "Uložit
// změny", "Zrušit změny" and "Zavřít". What every such window does the same
// lives here: the edits made from their table lines and found by their column,
// the buttons that follow a change, and the editing aids — the key filter of
// each kind, Enter moving on (a date completed first), Ctrl+F9 opening a
// locked edit until it is left, the entry colour of the edits that take it,
// the focus put as choosing the tab puts it. A window adds its tabs and groups,
// what its edits do when left, the load, the save and the close.
#include <QDialog>
#include <QHash>
#include <functional>
#include <QString>
#include <span>
#include <vector>
#include "shared/records/polenastaveni.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;

class TDialogNastaveni : public QDialog {
    Q_OBJECT
public:
    QTabWidget* PageControl1 = nullptr;
    QPushButton* btnUlozit = nullptr;   // "Uložit změny"
    QPushButton* btnZrusit = nullptr;   // "Zrušit změny"
    QPushButton* btnZavrit = nullptr;   // "Zavřít"

    // The edit of a column of the firm's row ('1') or this workstation's ('2'); nullptr when none.
    QWidget* editSloupce(char tabulka, const QString& sloupec) const;

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    virtual bool Uloz() = 0;
    // "Zrušit změny".
    virtual void Zrus() = 0;
    // Closing asks about pending changes first; a save that fails keeps the
    // window open with the value to mend.
    void reject() override;
    // Shows the window modally, centred on the window it was made for.
    void spustNaStreduHlavnihoOkna();

protected:
    enum class Tlacitka { Nahore, Dole };
    TDialogNastaveni(QWidget* parent, const QString& jmeno, const QString& titulek);

    // The buttons and the tabs in their order, each made by vytvorZalozku.
    void postavOkno(std::span<const char* const> zalozky, size_t pocetPoli, Tlacitka tlacitka);
    virtual QWidget* vytvorZalozku(const char* zalozka) = 0;
    // The content of a tab, scrolled when the window is small.
    static QWidget* svitek(QWidget* obsah);
    // The tab `zalozka` of the edits of `pole`: one group box for each group
    // in their order, each edit with its caption, named by vytvorEdit with the
    // prefix `predpona` gives it.
    QWidget* zalozkaPoli(const char* zalozka, std::span<const PoleNastaveni> pole,
                         const std::function<QString(const PoleNastaveni&)>& predpona);

    // The edit of a table line: a check box, a text of several lines or a line
    // edit by its kind, named by the line or `predpona` + table + "_" + column.
    QWidget* vytvorEdit(const PoleNastaveni& p, const QString& predpona);

    struct Edit {
        const PoleNastaveni* pole;
        QWidget* widget;
        QString nacteno;   // the text shown when the row was loaded
    };
    std::vector<Edit> edity_;
    QHash<QWidget*, int> indexEditu_;
    bool nacitam_ = false;   // the edits being filled: no change to follow

    // An edit's text ("A"/"N" for a check box), and the text put into it.
    static QString textEditu(const QWidget* w);
    static void nastavTextEditu(QWidget* w, const QString& text);
    // The edit of a value to mend shown: its tab chosen, the focus in it.
    void ukazEdit(QWidget* w);

    void zmenaTlacitek(bool zmeneno);
    // The edits (of table `tabulka` alone, '1' or '2'; of both with 0) back to
    // their texts as loaded.
    void vratNactene(char tabulka = 0);
    // A value changed by the user (`p` null: a value outside the table).
    virtual void zmena(const PoleNastaveni* p);
    virtual void zmenaZalozky(int index) = 0;
    // Whether the edit is trimmed and coloured while it has the focus.
    virtual bool barevnyVstup(const PoleNastaveni& p) const = 0;
    // A key in an edit of the table: true when taken.
    virtual bool klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k);
    // What an edit does when left, before a locked one is locked again.
    virtual void odchod(QLineEdit* edit, const PoleNastaveni& p);

    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
