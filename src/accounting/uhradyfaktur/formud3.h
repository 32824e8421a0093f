#pragma once
// "Úhrady faktur": payments of invoices of either book typed by hand into a
// grid (the invoice number brings the invoice's unpaid rest as the amount),
// or the recorded payments of one invoice corrected; for the received book
// the payments of the orders due on the payment date are loaded by "Načíst
// příkaz". Ctrl+Delete removes a row. The write goes through the payments
// service; a failed write leaves the dialog open with its rows.
#include <QDialog>
#include <vector>
#include "accounting/uhradyfaktur/zapisuhrad.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class TFormUD3 : public QDialog {
    Q_OBJECT
public:
    // `druhFa` 1 received, 2 issued; `oprava` the correction of one invoice's payments.
    TFormUD3(int druhFa, bool oprava, QWidget* parent = nullptr);

    QString textZap;
    int64_t cisFa = 0;
    std::vector<uhradyfa::RadekUhrady> radky;

    // The payments of invoice `faktura` loaded for their correction.
    void NactiUhrady(int64_t faktura);
    // A row of the invoice appended (entry).
    bool PridejFakturu(int64_t faktura);

    QLineEdit* DBEdit12 = nullptr;     // "Datum úhrady:"
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnPrikaz = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr;

    void btnPrikazClick();
    void btnZapsatClick();
    // The columns of the grid, by the table's field names.
    QStringList Sloupce() const;
    // A column of the grid: its field, title and width (0 the grid's own).
    struct Sloupec {
        QString pole, titulek;
        int sirka = 0;
        Sloupec(const char* p, const char* t) : pole(QLatin1String(p)), titulek(QString::fromUtf8(t)) {}
        Sloupec(QString p, QString t, int s) : pole(std::move(p)), titulek(std::move(t)), sirka(s) {}
    };

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukaz();
    // The columns from the stored layout of the grid, else the dialog's own.
    void nactiSloupce();
    std::vector<Sloupec> sloupce_;
    void bunkaZmenena(QTableWidgetItem* it);
    QDate datumUhrady() const;
    void doplnPrazdnyRadek();
    uhradyfa::Kniha kniha_;
    bool oprava_;
    bool plnim_ = false;
};

class TFormH90;
// The invoice book's "Úhrady faktur": the current invoice offered for a
// payment; with `oprava` its recorded payments for correction. The book's
// list is refreshed after a write.
void UhradyFakturKnihy(TFormH90& kniha, bool oprava);
