#pragma once
// The window "Otevření dalšího účetního období (roku)": the firm and its
// year, the periods of the modules, the button that opens the next year and
// the progress lines. A view of the opening service (admin/otevrenroku.h): it
// asks, shows the progress and reports; the service does the work. After the
// opening the firm's database of the new year is opened for the whole program
// (its parameters and code lists loaded, the date for entry moved into the new
// stock year); after a failure the firm goes on in the old year.
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormU91 : public QDialog {
    Q_OBJECT
public:
    explicit TFormU91(QWidget* parent = nullptr);

    QLineEdit *EditFirma = nullptr, *EditRok = nullptr;
    QPushButton *btnOtevri = nullptr, *btnKonec = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* StatusBar1 = nullptr;

    // The checks of the shown window: the backup settings and the periods.
    void FormShow();
    // "Otevřít rok": the questions, then the opening; true when the year was opened.
    bool btnOtevriClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pridej(const QString& radek);
    bool zobrazeno_ = false;
};

// "Správce → Otevření dalšího roku", modal.
void OtevriDalsiRokFirmy();
void RegistrujOtevreniRoku();

// At a start of the firm's current year: what an opening of a year a program
// ended midway left, finished or taken back (admin/otevrenroku.h); the texts
// for the user.
QStringList DokonciPrerusenaOtevreniFirmy();
