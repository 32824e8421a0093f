#pragma once
// "Opravné faktury - bonusy": the marked received invoices' unpaid remainders
// prepared as corrective invoices ("Vytvořit"), looked over, and written with
// their postings and the offset against the source invoices ("Zapsat").
#include <QDate>
#include <QDialog>
#include <QList>
#include <functional>
#include <vector>
#include "accounting/fakturyp/bonusyfp.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
struct TUkonKnihy;

class TFormUDD : public QDialog {
    Q_OBJECT
public:
    // `proved` runs a piece of work as the book runs its writes (true when committed).
    TFormUDD(const QList<qint64>& faktury, std::function<bool(const TUkonKnihy&)> proved, QWidget* parent = nullptr);

    QLineEdit* EditKniha = nullptr;    // "Kniha faktur" (series of the new invoices)
    QLineEdit* EditDatVyst = nullptr;  // "Datum vystavení"
    QTableWidget* GridA2 = nullptr;    // the prepared invoices
    QPushButton *btnVytvorit = nullptr, *btnZapsat = nullptr, *btnKonec = nullptr;

    const std::vector<bonusyfp::Priprava>& pripravene() const { return radky_; }
    const bonusyfp::Zapis& zapsano() const { return zapsano_; }

    void btnVytvoritClick();
    void btnZapsatClick();

private:
    int kniha() const;
    QDate datum() const;
    void ukaz();
    QString textBunky(int r, int c) const;
    void prevezmi(QTableWidgetItem* i);
    QList<qint64> faktury_;
    std::function<bool(const TUkonKnihy&)> proved_;
    std::vector<bonusyfp::Priprava> radky_;
    bonusyfp::Zapis zapsano_;
};
