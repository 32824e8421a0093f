#pragma once
// The page "Účetní výkazy" of the journal window: the period range, the
// computation of the balance sheet and the profit and loss statement, and the
// control sets that explain the figures. A view of the statement service.
#include <QWidget>
#include <functional>
#include <set>
#include "accounting/vykazy.h"
#include "books/provadecukonu.h"

class QAction;
class QLayout;
class QCheckBox;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TStrankaVykazu : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaVykazu(QWidget* parent = nullptr);
    // The page's widgets are made once, after the journal window's first
    // screen or when the page is first shown (TabSheet9Show), whichever comes
    // first: a journal opened for its list does not wait for the statement
    // grids. True when this call made them.
    bool postav();

    // Prepares the page once, when it is first shown.
    void TabSheet9Show();
    void btnVypocetVykClick();
    void CheckBoxA92Click();

    QLineEdit* DBEditA91 = nullptr;   // first period
    QLineEdit* DBEditA92 = nullptr;   // last period
    QLineEdit* DBEditA93 = nullptr;   // first date
    QLineEdit* DBEditA94 = nullptr;   // last date
    QPushButton* btnVypocetVyk = nullptr;
    QCheckBox* CheckBoxA91 = nullptr;   // in thousands
    QCheckBox* CheckBoxA92 = nullptr;   // abridged
    QCheckBox* CheckBoxA93 = nullptr;   // without zero rows
    QPushButton* btnVystupDat = nullptr;
    QPushButton* btnKorVyp = nullptr;
    QTabWidget* PageControlA91 = nullptr;
    QTableWidget* CRDBGridA91 = nullptr;
    QTableWidget* CRDBGridA92 = nullptr;
    QTabWidget* PageControlA92 = nullptr;
    QPlainTextEdit* MemoA941 = nullptr;
    QTableWidget* GridA94 = nullptr;      // code-list errors
    QTableWidget* GridA95 = nullptr;      // row contents
    QLineEdit* EditAktiva = nullptr;
    QLineEdit* EditPasiva = nullptr;
    QLineEdit* EditHVRozvaha = nullptr;
    QLineEdit* EditHVVysledovka = nullptr;

    // "Minulé roky": the prior-year columns of the statement rows.
    class QTabBar* TabControlA93 = nullptr;
    QTableWidget* CRDBGridA93 = nullptr;
    QPushButton* btnVypocetMR = nullptr;
    QPushButton* btnNulujMR1 = nullptr;
    QPushButton* btnPresunMR2 = nullptr;
    QPushButton* btnNaplnTisiceMR = nullptr;
    void btnNulujMR1Click();
    void btnPresunMR2Click();
    void btnNaplnTisiceMRClick();
    void btnVypocetMRClick();
    void btnVystupDatClick();
    void btnKorVypClick();

    // Typing the prior-year values (F9 on the page "Minulé roky"): written
    // with "Zapsat" (Ctrl+Enter), thrown away with "Zrušit opravu" (Esc).
    QPushButton* btnZapsatMR = nullptr;
    QPushButton* btnZrusitMR = nullptr;
    void OpravitMinule();
    void ZapsatMinule();
    void ZrusitMinule();
    bool opravujeMinule() const { return opravaMinulych_; }

    // The menu of the balance-sheet and profit-and-loss grids.
    QMenu* PopupMenuVyk = nullptr;
    QAction* mnuVykEdit = nullptr;       // "Povolit zadání změn" / "Přepnout na prohlížení"
    QAction* mnuVykSum = nullptr;        // "Provést nápočet součtů"
    QAction* mnuVykRadekKor = nullptr;   // "Vybrat řádek pro korekci"
    void PopupMenuVykPopup();
    void mnuVykEditClick();
    void mnuVykSumClick();
    void mnuVykRadKorClick();
    // The rows chosen for the correction in thousands (0 none), kept while the window lives.
    int aktivaRadek() const { return aktivaRadek_; }
    int pasivaRadek() const { return pasivaRadek_; }

    // The menu of the row-contents grid: which table it shows.
    QMenu* PopupMenuA95 = nullptr;
    QAction *mnu_DatA91 = nullptr, *mnu_DatA92 = nullptr, *mnu_DatA93 = nullptr, *mnu_DatA94 = nullptr,
            *mnu_DatA95 = nullptr, *mnu_U151 = nullptr, *mnu_U180 = nullptr, *mnu_HC01 = nullptr;
    void ukazTabulku(const QString& tabulka);

    // The account totals under the balance sheet, filtered to the current
    // row's accounts of column 1 ("Účty - brutto") or 2 ("Účty - korekce").
    QCheckBox* CheckBoxA911 = nullptr;
    QCheckBox* CheckBoxA912 = nullptr;
    QTableWidget* CRDBGridA91A = nullptr;
    void FiltrUctuRadku();

    // The balance-sheet grid's own filter line above it (an edit per column:
    // a part of the text, or a number with =, <>, <, >, <= or >= before it) and
    // its summary line below it (the rows shown and the sums of their amounts).
    QTableWidget* CRDBGridA91Filtr = nullptr;
    QTableWidget* CRDBGridA91Soucet = nullptr;
    QLineEdit* filtrSloupce(int sloupec) const;

    const vykazy::Vysledek& vysledek() const { return vysledek_; }

protected:
    // The range edits' enter, key, exit handlers; the keys of the grids.
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLayout* postavHorniVykazu();
    QWidget* postavRozvahu(const QStringList& sloupce);
    QWidget* postavMinuleRoky();
    void spojMinuleRoky();
    void postavNabidkyVykazu();
    void ukaz();
    void ukazVykaz(QTableWidget* g, const vykazy::Vykaz& v);
    bool vyhovujeFiltru(const vykazy::Radek& r, bool tisice) const;
    void ZobrazSoucty();
    void nactiMinule();
    int typMinulych() const;
    bool pravoOprav() const;
    void zapisMinule(const std::function<TVysledekUkonu(TProvadecUkonu&)>& ukon, const QString& hotovo = {});
    void zmenaMinule(class QTableWidgetItem* i);
    void zmenaVykazu(QTableWidget* g, class QTableWidgetItem* i);
    void dalsiRadek(QTableWidget* g);
    void prohlizeniMinulych();
    void razeni(QTableWidget* g, int sloupec);
    QTableWidget* mrizkaVykazu() const;
    vykazy::Vykaz& vykazMrizky(QTableWidget* g);
    vykazy::Nastaveni nastaveni() const;
    bool pripraveno_ = false;
    bool plnim_ = false;
    bool opravaMinulych_ = false;
    bool odmitnuto_ = false;
    std::set<int> zmeneneRadky_;
    int stranka_ = 0, zalozkaMinulych_ = 0;
    int aktivaRadek_ = 0, pasivaRadek_ = 0;
    QString tabulkaA95_ = QStringLiteral("DatA95");
    // The chosen order of each statement grid: column and direction, -1 the print order.
    struct Razeni { int sloupec = -1; bool sestupne = false; };
    Razeni razeniA91_, razeniA92_;
    bool kontroluji_ = false;
    vykazy::Vysledek vysledek_;
};
