#pragma once
// The dialog "Vyúčtování zakázky": the job with its customer, dates, expected
// price and deposit shown; the date of the settlement, the description of the
// work done, the technician and a settlement item (text, quantity, unit,
// rate) typed; the prices recomputed whenever the quantity or the rate is
// left. "Vyúčtovat zakázku" confirms (after the seller's code where the
// stock parameters ask it), "Konec" cancels.
#include <QDate>
#include <QDialog>
#include <QVariantMap>
#include "production/vyuctovani.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QVBoxLayout;

class TFormVD1 : public QDialog {
    Q_OBJECT
public:
    // `hlava` the job row, `radky` its lines of kinds 1, 2, 3 and 9; `typVyuct`
    // the way preset: 'F' invoice, 'K' card, anything else cash.
    TFormVD1(int64_t zakazka, const QVariantMap& hlava, std::vector<vyuctovani::PolozkaVyuctovani> radky,
             QChar typVyuct = QLatin1Char('H'), QWidget* parent = nullptr);

    QLineEdit *EditZakazka = nullptr, *EditNazev = nullptr, *EditNazevZak = nullptr, *EditDatPri = nullptr;
    QLineEdit *EditKcZak = nullptr, *EditDatDoh = nullptr, *EditZaloha = nullptr, *EditDatPre = nullptr;
    QLineEdit *EditKcMater = nullptr, *EditKcPrace = nullptr, *EditKcCelkem = nullptr, *EditKcSkut = nullptr;
    QLineEdit *EditPopis = nullptr, *EditMnoz = nullptr, *EditMJ = nullptr, *EditSazba = nullptr, *EditTechnik = nullptr;
    QPlainTextEdit* MemoProvZak = nullptr;
    QGroupBox *RadioGroupZV = nullptr, *RadioGroupPol = nullptr, *GroupPolozka = nullptr;
    QRadioButton *rbHotove = nullptr, *rbKarta = nullptr, *rbFaktura = nullptr;
    QRadioButton *rbSoucty = nullptr, *rbPodrobne = nullptr;
    QPushButton *btnZapis = nullptr, *btnKonec = nullptr;

    // The prices from the job's lines and the settlement item as typed.
    void VypoctiCenuZak();
    // The settlement as confirmed (valid after the OK result).
    vyuctovani::Vyuctovani Vysledek() const;
    const vyuctovani::CenyVyuctovani& Ceny() const { return ceny_; }

    void accept() override;

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void postavZpusobVyuctovani(QVBoxLayout* l, QChar typVyuct);
    QDate datum() const;

    int64_t zakazka_;
    QVariantMap hlava_;
    std::vector<vyuctovani::PolozkaVyuctovani> radky_;
    vyuctovani::CenyVyuctovani ceny_;
    Currency zaloha_;
    QString chybaPolozky_;
};

// The whole settlement of job `cisZak` as its callers start it (the job
// book, the cash sale's "Vyúčt.zakázky(SF1)"): 0 lets the user pick a job not
// yet settled; the dialog preset to the way `typVyuct`; the write; the
// settlement's print in preview. Says what stops it. Returns the job settled
// (0 when none was).
int64_t VyuctovaniZak(int64_t cisZak, QChar typVyuct, QWidget* parent);
