#pragma once
// The correction-password dialog "Oprava dokladu" and the check around it:
// an older document may be corrected only after the user's correction
// password has been typed.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormHDY : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDY(QWidget* parent = nullptr);
    QLineEdit* EditHeslo;   // upper case, shown as "*"
    QPushButton* btnOK;
};

// Shows TFormHDY; 21 when it was closed with OK and the typed text equals the
// expected password (letter case ignored), otherwise the dialog's result: 1
// after OK with another text, 2 when cancelled. Corrections are allowed only on 21.
int KontrolaHeslaOpravy(const QString& ocekavane);
