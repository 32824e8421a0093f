#pragma once
// The small progress window of the report engine: it counts the records
// being laid out, says when the pages go to the printer, and its button
// "Přerušit" asks the running work to stop (the work tests bAbort between
// its steps and lets the window's messages through).
#include <QDialog>

class QLabel;
class QPushButton;

class TFormInfo : public QDialog {
public:
    explicit TFormInfo(QWidget* AOwner = nullptr);

    // "Připravuji tisk položky číslo: " and the number; shows the window and repaints it.
    void Pripravuji(int Stra);
    // The pages go to the printer: the abort button is disabled.
    void Odesilam();

    QLabel* LabelText;
    QPushButton* Button1;
    bool bAbort = false;

private:
    void ukaz();
};
