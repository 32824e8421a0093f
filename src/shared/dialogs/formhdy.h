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

// Shows TFormHDY; 21 when it was closed with OK and the digest of the typed
// text (upper-cased, as at login) is `otisk`, the user's stored correction
// password (`TH002.HesloF9`), otherwise the dialog's result: 1 after OK with
// another text, 2 when cancelled. Corrections are allowed only on 21.
int KontrolaHeslaOpravy(const QString& otisk);
