#pragma once
// "Nastavení knihy": a book's settings on this workstation and for the
// installation (opening at the start and its place, no refresh on coming
// back, search while typing, the book's own filter, font sizes, background
// colour) and the saving of the list's column layout. The book fills it and
// shows it modally; on closing the book reads its settings again.
#include <QDialog>
#include <QPointer>
#include "books/nastaveniknihy.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TFormH90;

class TFormHD6 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD6(TFormH90* kniha, QWidget* parent = nullptr);

    QString hd6_tabulka;
    QPointer<TFormH90> hd6_kniha;   // the book window: its list grid and its message 2025
    int barvaPoz = kVychoziBarvaKnihy;

    QLineEdit *EditNazevKnihy = nullptr, *EditPor = nullptr, *EditUkazkaBarvy = nullptr;
    QCheckBox *CheckBox101 = nullptr, *CheckBox102 = nullptr, *CheckBox103 = nullptr, *CheckBox901 = nullptr;
    QSpinBox *SpinEdit201 = nullptr, *SpinEdit202 = nullptr;
    QPushButton *btnUlozit = nullptr, *btnUlozSloupce = nullptr, *btnKonec = nullptr, *btnBarvaPozadi = nullptr;

    // The values shown; the filter switch's caption for the books that have one.
    void Nastav(const TNastaveniKnihy& n, const QString& nazevKnihy);
    TNastaveniKnihy Hodnoty(bool* ok = nullptr) const;
    // "Uložit nastavení" (also Ctrl+Enter): the seven keys; the dialog stays open.
    void btnUlozitClick();
    // "Uložit nastavení sloupců": the list's columns at this workstation's font size.
    void btnUlozSloupceClick();
    void btnBarvaPozadiClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void ukazBarvu();
};

// The book's "Nastavení": the dialog over the book's stored settings.
void OtevriNastaveniKnihy(TFormH90* kniha);
