#pragma once
// The common ground of the small deduction dialogs of the wage entry: their
// editable fields hold a whole number or an amount, take only what fits,
// show in colour while being typed into, and the dialog computes again when
// one of them is left.
#include <QDialog>
#include <QHash>
#include "platform/currency.h"

class QGridLayout;
class QLineEdit;

class TDialogSrazky : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    // A labelled field on row `radek` of `m` (the row counted on): typ 0 read
    // only and passed over by Tab, 1 an editable whole number, 2 an editable amount.
    QLineEdit* PridejPole(QGridLayout* m, int& radek, const char* jmeno, const QString& popis, int typ);
    // The figures computed again from the fields after one of them is left.
    virtual void PoOpusteniPole() = 0;
    bool eventFilter(QObject* o, QEvent* e) override;

    // An amount as the dialogs show it, and read back (an unreadable text: zero).
    static QString Castka(Currency c);
    static Currency CtiCastku(const QLineEdit* e);
    // A whole number typed into a field (blanks ignored; an unreadable text: zero).
    static int CtiCislo(const QLineEdit* e);

private:
    QHash<QLineEdit*, bool> celeCislo_;
};
