#pragma once
// "Úhrada faktury hotově - sklad": the current issued invoice paid at the
// sales desk in cash or by card, in CZK or in the invoice's currency. The
// dialog collects the date, the amount, the rate and shows the amount
// received (cash in CZK is rounded to whole crowns); the payment itself is
// written by the stock cash desk's invoice payment.
#include <QDate>
#include <QDialog>
#include "accounting/uhradyfaktur/zapisuhrad.h"
#include "platform/currency.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

using uhradyfa::FakturaKUhradeHotove;

class TFormUD6 : public QDialog {
    Q_OBJECT
public:
    TFormUD6(const FakturaKUhradeHotove& f, const QDate& datum, QWidget* parent = nullptr);

    QLineEdit *Nazev = nullptr, *KcCelC = nullptr, *KcZapl = nullptr, *KcNezapl = nullptr, *Datum = nullptr, *Castka = nullptr,
              *FaktCelk = nullptr, *CMZapl = nullptr, *CMNezapl = nullptr, *Kurz = nullptr, *CastkaCM = nullptr,
              *Prijato = nullptr, *Mena = nullptr;
    QRadioButton *rbHotove = nullptr, *rbKartou = nullptr, *rbCZK = nullptr, *rbMena = nullptr;
    QPushButton *btnZapsat = nullptr, *btnZrusit = nullptr;

    // The chosen payment: date, amount, received, rate, currency, kind (0 cash, 1 card).
    QDate datum() const;
    Currency castka() const;
    Currency prijato() const { return prijato_; }
    Currency kurz() const;
    QString mena() const;
    // The rate per one unit of the currency (a rate quoted per 100 divided).
    Currency kurzJednotky() const;
    int zpusob() const;
    void MenaPlatby();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void btnZapsatClick();
    Currency castkaKc_, castkaCM_, prijato_, kurz_;
    FakturaKUhradeHotove f_;
};

class TFormH90;
// The issued-invoice book's "Úhrada hotově" on its current invoice.
void UhradaHotoveKnihy(TFormH90& kniha);
