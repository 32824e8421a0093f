#pragma once
// "Zadání odečtu záloh, daň.dokladů k přijaté platbě": the paid advance a sale
// or an issued invoice deducts. The caller gives the document's rates at its
// date and the payment date, shows the dialog and on Accepted reads Odecet().
#include <QDialog>
#include <QList>
#include "documents/obchod/odecetzalohy.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSG3 : public QDialog {
    Q_OBJECT
public:
    TFormSG3(const doklad::SazbyOdectu& sazby, QWidget* parent = nullptr);

    void NastavDatZapl(const QDate& d);
    // The values of an accepted dialog.
    doklad::OdecetZalohy Odecet() const;
    int Druh() const;

    QGroupBox* RadioGroup1 = nullptr;       // "Odečet"
    QList<QRadioButton*> druhy;
    QLineEdit* EditDatZapl = nullptr;       // "Datum úhrady"
    QLineEdit* EditKcZal = nullptr;         // "Výše zálohy"
    QLineEdit* EditKcDPH = nullptr;         // "Částka DPH"
    QLineEdit* EditDokladZ = nullptr;       // "Číslo faktury"
    QLineEdit* EditText = nullptr;          // "Text položky"
    QPushButton* btnZapsat = nullptr;       // "Zapsat odečet zálohy"
    QPushButton* btnZrusit = nullptr;       // "Zrušit"

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The kind changed: its text, rate and the VAT of the amount.
    void RadioGroup1Click();
    void prepoctiDph();
    void kcZalExit();
    void zapsat();
    Currency sazba_;
    QString kcZalPriVstupu_;
};
