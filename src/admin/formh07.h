#pragma once
// "Správa uživatelů": the users in a list with the selected user's data and
// password above it; a new user (F2), its correction (F9), a new password
// (Ctrl+F9) and the delete. The further pages hold the selected user's
// refused menu commands, book actions with the book's condition and firms,
// and the users each workstation offers; F9 opens a page for changes, "A"
// and "N" set a right, "Zapsat" stores the page. A modal dialog the menu item
// "Uživatelé" runs; the data work is TSluzbaUzivatelu's and
// TSluzbaPravUzivatelu's, this window only shows and edits.
#include <QDialog>
#include <QHash>
#include <QList>
#include <memory>
#include "admin/sluzbah07.h"
#include "admin/sluzbah07prava.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class MemTable;

// The captions of the main-menu command of a right (100 × group + code): its
// menu and its own, without accelerators; "---" for both when there is none.
QPair<QString, QString> PopisPolozkyMenu(int cislo);

// Runs the users window from the main menu and frees it afterwards.
void OtevriSpravuUzivatelu();

class TFormH07 : public QDialog {
    Q_OBJECT
public:
    explicit TFormH07(QWidget* parent = nullptr);
    ~TFormH07() override;

    // ---- components
    QTabWidget* PageControl1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;            // the user list
    QHash<QString, QLineEdit*> pole;            // the user's edits by column (upper case)
    QLineEdit* EditKontrola = nullptr;          // the password's check field "Kontrola"
    QLabel* LabelCU = nullptr;
    // The rights pages: menu, books, firms, workstations.
    QTableWidget *GridMenu = nullptr, *GridKnihy = nullptr, *GridFirmy = nullptr, *GridPC = nullptr,
                 *GridPCUzivatele = nullptr;
    QLineEdit* EditPodminka = nullptr;          // the condition of the current book
    QList<QLabel*> LabelyUzivatele;             // "Uživatel:" of each rights page
    QPushButton *btnKopirovat = nullptr, *btnNacist = nullptr, *btnPravaUdaju = nullptr;
    enum Stranka { StrUzivatele, StrMenu, StrKnihy, StrFirmy, StrPC };
    QPushButton *btnNovy = nullptr, *btnOprava = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr,
                *btnKonec = nullptr, *btnTisk = nullptr, *btnKarta = nullptr, *btnRazitko = nullptr,
                *btnRazitkoOdstranit = nullptr;

    bool bF2 = false, bF9 = false;

    // ---- commands
    void btnNovyClick();
    void btnOpravaClick();
    // Ctrl+F9: the password field and its check field open for a new password.
    void PovolZmenuHesla();
    void btnZapsatClick();
    void btnZrusitClick();
    // "Kopírovat nastavení" / "Načíst nastavení": the menu rights of one user for another.
    void btnKopirovatClick();
    void btnNacistClick();
    // "Přístupová karta": a card for the selected user. "Práva na údaje
    // tabulky": the columns of the current book's table the user may see.
    void btnKartaClick();
    void btnPravaUdajuClick();
    // "Načíst razítko" / "Odstranit": the stamp of the user entered or edited,
    // stored with the user's row by "Zapsat".
    void btnRazitkoClick();
    void btnRazitkoOdstranitClick();
    // "Tisk": the print dialog on the four overviews, the current page's preselected.
    void btnTiskClick();
    // The rows of report `rname`; `konecTisk` set: nothing is printed.
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk);

    // The user of the list's current row; null when none.
    const TUzivatel* aktualni() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The rows of report `rname` by the print service, whose refusal PripravDataTisk tells.
    void pripravRadkyTisku(int zpus, const QString& rname, bool& konecTisk);
    void postavStranku(QWidget* strana);
    void nactiSeznam(int naCu);
    void zobraz(const TUzivatel& u);
    TUzivatel prevezmi() const;
    void nastavRezim();
    bool klavesa(int key, Qt::KeyboardModifiers m);
    // ---- the rights pages (formh07_prava.cpp)
    void postavStrankyPrav();
    QWidget* hlavickaPrav(QWidget* strana, QWidget* navic = nullptr);
    int stranka() const;
    void zmenaStranky(int index);
    void nactiStranku();
    void zobrazStranku();
    void zobrazRadekKnihy(int r);
    void opravaPrav();
    void zapisPrav();
    void konecUpravPrav();
    bool klavesaPrav(QTableWidget* g, int key);
    void nastavPravo(QTableWidget* g, int radek, int sloupec, const QString& pravo);
    void nastavGridyPrav();

    TSluzbaUzivatelu sluzba_;
    TSluzbaPravUzivatelu sluzbaPrav_;
    QList<TPravoMenu> tab2_, tab2K_;
    QList<TPravoKnihy> tab3_;
    QList<TPravoFirmy> tab4_;
    QList<TSeznamPC> h008_;
    int minulaStranka_ = 0;
    std::unique_ptr<MemTable> datTisk_;
    QList<TUzivatel> uzivatele_;
    TUzivatel upravovany_;
    bool zmenaHesla_ = false;
    std::optional<QByteArray> razitko_;   // the stamp chosen in this edit, empty: removed
    bool zobrazen_ = false;
};
