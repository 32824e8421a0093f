#pragma once
// "DPH - výpočet vypořádacího koeficientu": the year's supplies summed from
// the return of every period of the year, the settlement coefficient of the
// deduction in a reduced amount and the change of the deduction for line 53
// of the year's last return. The return the VAT window shows is left as it
// was; "TISK" prints the computation; "Převzít vypořádání" closes the dialog with OK for the window to take
// the settlement.
#include <QDialog>
#include <QHash>
#include "accounting/dph/vyporkoef.h"
#include "platform/memtable/memtable.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TFormU51;

class TFormUDE : public QDialog {
public:
    explicit TFormUDE(TFormU51& okno);

    // The one-row table of the dialog.
    MemTable U005{QStringLiteral("U005")};

    // "Výpočet": the return of each month (quarter) of the year, summed.
    void btnVypocetClick();
    // The coefficient from the sums as they stand (b and d typed by the user).
    void VypocetKoeficientu();
    bool vypocteno() const { return vypocteno_; }
    // "TISK": the computation as it stands, in the way the button shows.
    void btnTiskClick(int stav);

    QPushButton* btnVypocet = nullptr;
    QPushButton* btnTisk = nullptr;
    QPushButton* btnPrevzit = nullptr;
    QPushButton* btnKonec = nullptr;
    QLabel* LabelRok = nullptr;
    QLineEdit* box(const QString& pole) const { return boxy_.value(pole); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zobraz();
    void odchod(QLineEdit* e);
    TFormU51& okno_;
    QHash<QString, QLineEdit*> boxy_;
    bool vypocteno_ = false;
};
