#pragma once
// "Nastavení přístupu k údajům tabulky": the columns of one table that one
// user may see (allowed list) or may not see (refused list). The users window
// opens it for the selected user and the table of the current book; the data
// work is TSluzbaPravUdaju's.
#include <QDialog>
#include "admin/sluzbahdm.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFormHDM : public QDialog {
    Q_OBJECT
public:
    TFormHDM(int cu, const QString& tabulka, QWidget* parent = nullptr);

    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;   // "Dostupné údaje:", "Vybrané údaje:"
    QLabel* LabelVybrane = nullptr;
    QPushButton *btnPridej = nullptr, *btnPridejVse = nullptr, *btnOdeber = nullptr, *btnOdeberVse = nullptr,
                *btnPovolit = nullptr, *btnZakazat = nullptr, *btnKonec = nullptr;

    void NaplnListBoxy();
    // Stores the chosen columns with right `p1` (1 allowed, 2 refused) and tells the outcome.
    bool ZapisOpravneni(int p1);
    QStringList vybrane() const;

private:
    void presun(QListWidget* z, QListWidget* kam, bool vse);
    void nastavTlacitka();
    int cu1_;
    QString tab1_;
    QStringList su_;
    TSluzbaPravUdaju sluzba_;
};

// The dialog for user `cu` and table `tabulka`, run modally; "Povolit přístup"
// and "Zakázat přístup" write the choice, "Konec" nothing.
void SpustPravaUdaju(int cu, const QString& tabulka, QWidget* parent);
