#pragma once
// "Tisk hlavní knihy": the selection of the general ledger by turnovers (mode
// 3) and of the profit analyses (mode 4). The caller creates it, sets
// typZadani, shows it modally, reads the edits and boxes after an OK result
// and frees it. Periods and the last period's remembered value are set when
// it is shown. The entries accepted last are kept in the work folder as the
// print-input dialogs keep theirs; "Načti zadání" brings them back.
#include <QDialog>
#include <QString>
#include <utility>
#include <vector>
#include "accounting/hlavnikniha.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TRadioGroup;

class TFormUDU : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDU(QWidget* parent = nullptr);

    static constexpr int ZadaniObratova = 3;
    static constexpr int ZadaniRozbory = 4;
    int typZadani = 0;

    QLineEdit *DBEditObdobi1 = nullptr, *DBEditObdobi2 = nullptr, *DBEditDatum1 = nullptr, *DBEditDatum2 = nullptr,
              *DBEditUcet1 = nullptr, *DBEditUcet2 = nullptr, *DBEditStred1 = nullptr, *DBEditStred2 = nullptr,
              *DBEditAnal1 = nullptr, *DBEditAnal2 = nullptr, *DBEditVykon1 = nullptr, *DBEditVykon2 = nullptr,
              *DBEditZakazka1 = nullptr, *DBEditZakazka2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;   // grouping: firm, centres, orders, outputs
    QCheckBox *CheckBox1 = nullptr;       // "Uložit do Excelu"
    QCheckBox *CheckBox2 = nullptr;       // "Rozbor po měsících" (mode 4)
    QCheckBox *CheckBox3 = nullptr;       // "Rozbor v tisících Kč" (mode 4)
    QCheckBox *CheckBox6 = nullptr;       // "Komplexní rozbor" (profit analyses)
    QLineEdit *DBEditKurz = nullptr;      // "Kurz EUR" of the comprehensive analysis
    QLabel *LabelKurz = nullptr;
    QCheckBox *CheckBox4 = nullptr;       // "Měsíční obraty" in mode 3, "Náklady a výnosy" in mode 4
    QCheckBox *CheckBox7 = nullptr;       // "Porovnat minulé roky"
    QCheckBox *CheckBox8 = nullptr;       // "Porovnat stejné období"
    QSpinBox* SpinEdit1 = nullptr;        // number of earlier years
    QPushButton *btnOK = nullptr, *btnKonec = nullptr, *btnNacti = nullptr;

    // An account typed into an account edit, completed to six digits; "000000" clears it.
    static QString DoplnenyUcet(const QString& text);
    // Whether a bound needs no look-up in the chart of accounts: empty, a
    // comma list, a first account ending in 000 or a last one ending in 999.
    static bool UcetBezKontroly(const QString& ucet, bool prvni);
    // Leaving an account edit whose value changed (or was empty when entered):
    // completed, and a bound the chart does not hold chosen in the picker.
    void UcetOpusten(QLineEdit* e);
    // "Načti zadání": the entries accepted last, when there are any.
    void btnNactiClick();
    void done(int r) override;

protected:
    // The entries as they are kept between prints; the account bounds also
    // as the picker edits them.
    MemTable HD01{QStringLiteral("HD01")};
    std::vector<std::pair<QLineEdit*, QString>> vazby_;   // edit, its field of HD01
    std::vector<QWidget*> ovladace() const;               // the boxes kept with the entries
    QString priVstupu_;
    bool prazdnyPriVstupu_ = true;

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The comprehensive analysis ticked or cleared: the firm's grouping and the EUR rate.
    void komplexZmenen();
};

// The ranges and options the dialog was accepted with, as the general-ledger
// prints take them (the options of one print only are read by that print).
VolbyHKObr VolbyZDialogu(const TFormUDU& d);
