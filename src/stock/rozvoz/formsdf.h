#pragma once
// "Balík bez faktury": the recipient and the cash-on-delivery amount of a
// parcel typed by hand. The firm's name is looked up in the address book (its
// address, IČ, DIČ and phone, then its delivery place), the town and the post
// code in their lists. An amount that is none is said before the dialog
// closes, and what was typed stays. The dispatch book writes what it gives.
#include <QDialog>
#include <QString>
#include <optional>
#include "stock/rozvoz/sluzbabaliku.h"

class QLineEdit;

class TFormSDF : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDF(QWidget* parent = nullptr);
    QLineEdit *EditNazevDO = nullptr, *EditNazev1 = nullptr, *EditNazev2 = nullptr, *EditUlice = nullptr,
              *EditMisto = nullptr, *EditPSC = nullptr, *EditTelefon = nullptr, *EditICO = nullptr, *EditDIC = nullptr,
              *EditPCenaD = nullptr, *EditEvCislo = nullptr;
    QPushButton *btnZapsat = nullptr, *btnZrusit = nullptr;
    // The address-book number of the firm chosen, 0 for none.
    int cisDO = 0;
    // The parcel as typed; nothing when the amount is no amount.
    std::optional<stock::baliky::BalikBezFaktury> Balik() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString value1;   // the text of the edit when it got the focus
    void opusteno(QLineEdit* e);
    void najdiFirmu();
    void nactiKontakt();
    void vezmiKontakt(const QString& jmeno, const QString& ulice, const QString& misto, const QString& psc,
                      const QString& telefon);
    void zapsat();
};
