#pragma once
// "Správa uživatelů": the users in a list with the selected user's data and
// password above it; a new user (F2), its correction (F9), a new password
// (Ctrl+F9) and the delete. A modal dialog the menu item "Uživatelé" runs;
// the data work is TSluzbaUzivatelu's, this window only shows and edits.
#include <QDialog>
#include <QHash>
#include <QList>
#include "admin/sluzbah07.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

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

    // The user of the list's current row; null when none.
    const TUzivatel* aktualni() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void postavStranku(QWidget* strana);
    void nactiSeznam(int naCu);
    void zobraz(const TUzivatel& u);
    TUzivatel prevezmi() const;
    void nastavRezim();
    bool klavesa(int key, Qt::KeyboardModifiers m);

    TSluzbaUzivatelu sluzba_;
    QList<TUzivatel> uzivatele_;
    TUzivatel upravovany_;
    bool zmenaHesla_ = false;
    bool zobrazen_ = false;
};
