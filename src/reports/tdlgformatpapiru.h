#pragma once
// The dialog "Formát papíru": one paper format's name, width and height in
// the designer's measuring unit.
#include <QDialog>

class QLabel;
class QLineEdit;

class TDlgFormatPapiru : public QDialog {
public:
    explicit TDlgFormatPapiru(QWidget* parent = nullptr);

    void SetUnits(int AUnits, const QString& AUnitsText);
    QString NazevFormatu() const;
    void setNazevFormatu(const QString& name);
    // Lengths in 1/100 inch; a text that is no integer keeps the length last set.
    int PaperWidth() const;
    void setPaperWidth(int width);
    int PaperHeight() const;
    void setPaperHeight(int height);
    void setEditable(bool editable);

    QLineEdit* EditNazev;
    QLineEdit* EditSirka;
    QLineEdit* EditVyska;
    QLabel* LabelUnits;

private:
    int FUnits = 0;
    int FDefWidth = 0;
    int FDefHeight = 0;
};
