#pragma once
// "Ceny položek - varianty": the chosen items' prices of one price code, each
// under a read-only row of the item's own prices. The prices are typed, taken
// over from the reference row (F4, F5 divided by the rate), computed by the
// rate on loading or read from a CSV file, and written back by "Zapsat".
#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>
#include "platform/memtable/memtable.h"
#include "stock/ceniky/cenykodu.h"

class MemTableModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormSEQ : public QDialog {
    Q_OBJECT
public:
    // `polozky`: the item numbers the item book gives (its marks or its current item).
    explicit TFormSEQ(const QStringList& polozky, QWidget* parent = nullptr);
    ~TFormSEQ() override;

    QComboBox* ComboKodC = nullptr;              // "Kód cen položek"
    QLineEdit* EditDruhy = nullptr;              // "Seznam druhů cen"
    QLineEdit* EditKurz = nullptr;               // "Kurz pro přepočet"
    QCheckBox* CheckPrepocet = nullptr;          // "Přepočíst ceny kurzem"
    QLineEdit *EditPomer1 = nullptr, *EditPomer2 = nullptr, *EditNacteno = nullptr;
    QPushButton *btnNacti = nullptr, *btnZapsat = nullptr, *btnUlozit = nullptr, *btnZeSouboru = nullptr,
                *btnKonec = nullptr;
    QTableView* DBGrid1 = nullptr;
    MemTable DatA1;

    void btnNactiClick();
    void btnZapsatClick();
    void btnUlozitClick();
    void btnZeSouboruClick();
    // The code's kinds shown for the chosen code.
    void ComboKodCChange();
    QString kodC() const { return kodC_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void ukazPomer();
    bool prevezmi(bool kurzem);
    bool radekKodu(int radek) const;
    std::vector<stock::ceniky::TDruhCenyKodu> druhy_;
    QStringList polozky_;
    QString kodC_;
    std::unique_ptr<MemTableModel> model_;
    bool ukazano_ = false;
};
