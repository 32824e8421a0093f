#pragma once
// "Zadání rozsahu tisku": the range and options of a receivables or payables
// list, asked before it is printed or exported. The caller creates it, may
// change captions, defaults and `zav`, shows it modally and, when it closed
// with "Tisk podle zadání" (result 1), reads the input row UD41 (or `zadani()`,
// the typed texts), the sort and the check boxes. The dialog only keeps its
// inputs consistent; it reads no invoice data.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include "accounting/faktury/pohledavky.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TFormUD4 : public QDialog {
    Q_OBJECT
public:
    explicit TFormUD4(QWidget* parent = nullptr);
    ~TFormUD4() override;

    static constexpr int VysledekTisk = 1;
    static constexpr int VysledekKonec = 2;

    MemTable UD41{QStringLiteral("UD41")};
    // Set by the received-invoice book: "Faktury s odloženým odpočtem" works on VAT dates.
    bool zav = false;

    TRadioGroup* RadioGroup1 = nullptr;   // "Třídit podle"
    QCheckBox *CheckBox0 = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
              *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr,
              *CheckBox8 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr, *CheckBox21 = nullptr,
              *CheckBox22 = nullptr, *CheckBox23 = nullptr, *CheckBox24 = nullptr, *CheckBox25 = nullptr,
              *CheckBox26 = nullptr, *CheckBox27 = nullptr, *CheckBox91 = nullptr, *CheckBoxTextFa = nullptr;
    QLabel *LabelNazevDO = nullptr, *LabelUcet = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;

    // The edit of a field of UD41 (name without regard to case); null when none.
    QLineEdit* editPole(const QString& pole) const;
    // The value picker of the look-up fields (the table, field, key column,
    // list code and search query); by default the program's picker.
    std::function<void(MemTable&, const QString&, const QString&, const QString&, const QString&, uint8_t&)> vyberCis;

    // A box whose work comes later: disabled and unticked, and no rule enables it.
    void Pozdeji(QCheckBox* cb);

    // The inputs as typed and ticked, for the list's statement.
    pohledavky::Zadani zadani() const;

    // ---- handlers (a change of Checked from code runs them as a click does)
    void CheckBox0Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox11Click();
    void CheckBox12Click();
    void CheckBox21Click();
    void CheckBox22Click();
    void CheckBox27Click();
    void DBEdit11Enter(const QString& pole);
    void DBEdit11Exit(const QString& pole);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavPoleRozsahu(QGridLayout* mrizka);
    void postavVolbyRozsahu(QGridLayout* boxy);
    void postavTlacitkaRozsahu(QVBoxLayout* hlavni);
    QHash<QString, QLineEdit*> edity_;   // by upper-case field name
    QList<QCheckBox*> pozdeji_;
    void povol(QCheckBox* cb, bool ano);
    void viditelnost();
    void nastavPole(const QString& pole, const QVariant& v);
    bool prazdne(const QString& pole) const;
    void zapisEdit(QLineEdit* e, const QString& pole);
    static bool vyhledavaci(const QString& pole);
};
