#pragma once
// "Poznamka": a text to be written, typed into an empty memo; "Zapsat" ends
// it with OK, "Konec" without. The caller fills it, shows it and writes.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormSEM : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEM(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *btnZapsat = nullptr, *btnKonec = nullptr;
};
