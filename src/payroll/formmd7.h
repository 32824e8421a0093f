#pragma once
// "Potvrzení o zdanitelných příjmech - korekce hodnot": the clerk checks and
// corrects one employee's certificate before it is written; the lines of the
// variant and of the tax year's form.
#include <QDialog>
#include <map>
#include "payroll/potvrzenizp.h"

class QLineEdit;

class TFormMD7 : public QDialog {
    Q_OBJECT
public:
    TFormMD7(const PotvrzeniZP::Potvrzeni& p, QWidget* parent = nullptr);
    // The edits by the certificate's line ("R2" …).
    QLineEdit* pole(const QString& radek) const;
    // The certificate with the amounts as typed (an edit that is no amount keeps its line);
    // `r12Zadano` whether line 12 was changed.
    PotvrzeniZP::Potvrzeni potvrzeni(bool* r12Zadano = nullptr) const;

private:
    PotvrzeniZP::Potvrzeni p_;
    std::map<QString, QLineEdit*> pole_;
    QString r12Puvodne_;
};
