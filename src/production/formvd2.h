#pragma once
// "Kopírovat položky výrobního příkazu": the group of the lines to copy
// ("Všechny položky" or one group with its count) and "Přepsat zásobník".
#include <QDialog>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

class TFormVD2 : public QDialog {
    Q_OBJECT
public:
    TFormVD2(const std::vector<std::pair<QString, int>>& skupiny, QWidget* parent = nullptr);

    std::vector<QRadioButton*> volby;   // "Všechny položky", then one a group
    QCheckBox* CheckPrepsat = nullptr;  // "Přepsat zásobník"
    QPushButton *btnKopirovat = nullptr, *btnStorno = nullptr;

    // The group chosen: "*" for all lines.
    QString Skupina() const;
    bool Prepsat() const;

private:
    QButtonGroup* skupina_ = nullptr;
};
