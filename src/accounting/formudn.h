#pragma once
// "Provádění uživatelských skriptů": the administrator's SQL typed or loaded
// into the editor; a query's rows shown in the grid below, a script run
// after a confirmation through the caller's runner, whose outcome is shown.
#include <QDialog>
#include <functional>
#include "books/sluzbaknihy.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFormUDN : public QDialog {
    Q_OBJECT
public:
    // `provedUkon` runs the piece of work (the journal window's runner) and
    // tells whether it was committed.
    TFormUDN(QWidget* parent, std::function<bool(const TUkonKnihy&)> provedUkon);

    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* CRDBGrid1 = nullptr;
    QPushButton *btnNacti = nullptr, *btnUloz = nullptr, *btnProved = nullptr, *btnVymaz = nullptr, *btnKonec = nullptr;
    QLabel* StatusBar1[3] = {nullptr, nullptr, nullptr};

    void btnNactiClick();
    void btnUlozClick();
    void btnProvedClick();

private:
    void ukazDotaz(const QString& text);
    QString slozka() const;
    std::function<bool(const TUkonKnihy&)> provedUkon_;
};
