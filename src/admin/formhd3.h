#pragma once
// "Nastavení parametrů knih": the definitions every book window is built
// from (its query, variants, grid columns and F3 to F6 menus), edited list by
// list, and one list written out as an SQL script. A modal window of
// "Správce"; the data work is TSluzbaDefinic's.
#include <QDialog>
#include <QList>
#include "admin/sluzbahd3.h"

class QAbstractItemDelegate;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// Runs the window from the main menu and frees it afterwards.
void OtevriNastaveniKnih();

class TFormHD3 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD3(QWidget* parent = nullptr);

    // The lists in the order of TSluzbaDefinic::Tabulky.
    enum Seznam { Knihy, Seznam1, Varianty, Polozky, F3, F4, F5, F6, Pocet };

    QTableWidget* grid[Pocet] = {};
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* edCisloPC = nullptr;
    QPushButton *btnOpravit = nullptr, *btnZapsat = nullptr, *btnStorno = nullptr, *btnKonec = nullptr,
                *btnSQL = nullptr;

    int aktualni() const { return aktualni_; }
    bool opravuje() const { return opravuje_; }
    const TSeznamDefinic& seznam(int i) const { return seznamy_[i]; }

    void btnOpravitClick();
    void btnZapsatClick();
    void btnStornoClick();
    void btnSQLClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void nacti(int i);
    void nactiStranku(int stranka);
    void ukaz(int i);
    void konecOpravy();
    void barva();
    TVyberDefinic vyber() const;
    TSluzbaDefinic sluzba_;
    TSeznamDefinic seznamy_[Pocet];
    int aktualni_ = Knihy;
    int stranka_ = 0;
    bool opravuje_ = false;
    bool plneni_ = false;
    QAbstractItemDelegate* druhF5_ = nullptr;   // the list of F5 kinds
};
