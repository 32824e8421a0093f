#pragma once
// A page under a code list's grid with the long text of one column of one of
// the window's lists: shown for that list only, following the current row, and
// typed into the row in edit mode like any of its cells.
#include <QGroupBox>
#include <QString>

class QPlainTextEdit;
class TFormHC0;

class PoznamkaCiselniku : public QGroupBox {
    Q_OBJECT
public:
    // On `okno`, under its grid: the column `sloupec` of the list `tabulka`, titled `titulek`.
    PoznamkaCiselniku(TFormHC0* okno, const QString& titulek, const QString& tabulka, const QString& sloupec);

    // Shown for its own list, hidden for every other.
    void NastavSeznam(const QString& tabulka);
    // The current row's text, after the list was read.
    void Obnov();
    QPlainTextEdit* DBMemo = nullptr;

private:
    bool svuj() const;
    TFormHC0* okno_;
    QString tabulka_, sloupec_;
    bool ukazuji_ = false;
};
