#pragma once
// "Informace o firmě": the partner of the document being entered at a glance,
// its address and terms, unpaid and overdue invoices, its branches; a branch
// hands its address to the document as the delivery address (result 21).
#include <QDialog>
#include <QList>
#include "addresses/kartafirmy.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
struct TS003Rec;

class TFormH30 : public QDialog {
    Q_OBJECT
public:
    // The card of the document's partner (s003.NazevDO); its balances go into `s003`.
    TFormH30(TS003Rec& s003, QWidget* parent = nullptr);
    enum Vysledek { Adresa = 21, BezKontaktu = 1, Konec = 2 };
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditKcNezapl = nullptr, *EditKcPoSplat = nullptr, *EditCMNezapl = nullptr, *EditCMPoSplat = nullptr;
    QTableWidget* GridPobocky = nullptr;
    QPushButton *btnAdresa = nullptr, *btnKonec = nullptr;
    // "Adresa dodání podle kontaktu", a double click or Enter in the branches.
    void btnAdresaClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TS003Rec& s003_;
    QList<kartafirmy::Pobocka> pobocky_;
};

// Hands the card to the documents as their partner card (at start-up); it is
// shown for a partner with branches.
void RegistrujKartuFirmy();
