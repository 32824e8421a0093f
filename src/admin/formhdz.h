#pragma once
// "Zadání přístupové karty": a new card for one user, with the cards he holds
// already in the grid "Přidělené kódy". The users window opens it for the
// selected user; the data work is TSluzbaPravUdaju's.
#include <QDialog>
#include "admin/sluzbahdm.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormHDZ : public QDialog {
    Q_OBJECT
public:
    TFormHDZ(const QString& jmeno, QWidget* parent = nullptr);

    QLineEdit *EditJmeno = nullptr, *EditKarta2 = nullptr;
    QTableWidget* DBGrid1 = nullptr;   // "Přidělené kódy"
    QPushButton *btnZapis = nullptr, *btnKonec = nullptr;

    void NaplnKarty(int cu);
    // Stores the typed card for user `cu` and tells the outcome.
    bool ZapisKarty(int cu);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TSluzbaPravUdaju sluzba_;
};

// The dialog for user `cu` named `jmeno`, run modally; "Zapsat" stores the card.
void SpustKartuUzivatele(int cu, const QString& jmeno, QWidget* parent);
