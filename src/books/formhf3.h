#pragma once
// The search dialog of a book (F3): up to ten search fields, each a caption
// and an upper-case edit. Enter on a filled edit closes the dialog with that
// row's number; Esc, Down or Page Down on a filled edit and Shift+F3 close it
// with 99 (keep the row reached while typing, search no more).
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

// UpravNazevPol (the stock module's formatting of a typed tyre size): in globaly.h
#include "shared/context/globaly.h"

class TFormHF3 : public QDialog {
    Q_OBJECT
public:
    // captions[i] and fields[i] for i = 1..15; a caption "X" hides the row.
    TFormHF3(const QString (&captions)[16], const QString (&fields)[16], QWidget* parent = nullptr);

    QLabel* Label[11] = {};
    QLineEdit* Edit[11] = {};
    int Por = 1;       // the row to focus at the start
    int vyska = 0;     // the height after hiding the unused rows
    int ii = 0;        // the row last entered
    bool upravNazev = false;
    // The texts typed, by row (kept to 20 characters).
    QString texty[11];
    // The as-you-type search: locate the list for the field and text given;
    // unset when the book does not search while typing.
    std::function<void(const QString& pole, const QString& text)> hledejPriPsani;
    // Result 1..10 (the row) or 99.
    int vysledek = 99;

    // The change handling of the edit `ii` again (the list finished loading).
    void KonecNacitani();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Edit1Change(int n);
    void zavri(int kod);
    QString pole_[11];
};
