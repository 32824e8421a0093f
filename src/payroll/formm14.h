#pragma once
// "Absence": the book of the employees' absences. One employee and one period
// on the detail page: the header (employee, hours a day, base), the lines with
// their derived values and the employee's earlier absences. The window only
// shows and edits; the derived values, the checks and the write are the
// service's (payroll/absencesluzba.h).
#include <QMap>
#include <optional>
#include "books/formh90.h"
#include "payroll/absencesluzba.h"
#include "payroll/podani/nemocenska.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableWidget;

class TFormM14 : public TFormH90 {
    Q_OBJECT
public:
    TFormM14(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    // header
    QLineEdit *EditCPracov = nullptr, *EditPrijmeni = nullptr, *EditJmeno = nullptr, *EditUvazek = nullptr,
              *EditPrumPP = nullptr, *EditVymZakl = nullptr, *EditObdobi = nullptr, *EditDatNast = nullptr,
              *EditStred = nullptr;
    // "Výpočet": the current line's derived values
    QLineEdit *EditTextAbsence = nullptr, *EditVypVymZakl = nullptr, *EditRedZakl = nullptr, *EditSazbaKoef = nullptr,
              *EditDnuKal = nullptr, *EditDnuVol = nullptr, *EditDnuNemoc = nullptr, *EditHod = nullptr;
    QTableWidget* GridA22 = nullptr;   // the lines of the entry
    QTableWidget* GridA23 = nullptr;   // earlier absences, read-only
    QLabel* LabelKalendar = nullptr;   // the day counts of the month shown
    QLabel* LabelSoucty = nullptr;     // the lines' sums
    // The rate menu over the line grid, offered when a rate of 0 or 60 per cent
    // (or none) is left: the first three days unpaid, days 4 to 14 at 60 per cent.
    QMenu* PopupSazba = nullptr;
    // The list's period on the side panel: the payroll month (with the entries
    // already made for the months after it), its year, or every period.
    QRadioButton *rbObdobiMes = nullptr, *rbObdobiRok = nullptr, *rbObdobiVse = nullptr;
    QAction *mnuSazba1 = nullptr, *mnuSazba2 = nullptr;

    // The line grid's columns, in order.
    static const QStringList& Sloupce();
    int sloupec(const QString& nazev) const { return Sloupce().indexOf(nazev); }

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The sickness papers of the list's current absence for the social-security
    // office: the attachment to the benefit claim and the employer's notice,
    // asked for in "Tisk přílohy pro OSSZ", saved where the user chooses.
    void VystupNEMPRI();
    void VystupHZUPN();

    // The employee number or surname left: the employee picked from those not
    // gone before the payroll month, into the header with his lines of the period.
    void PracovnikZadan(QLineEdit* zdroj = nullptr);

protected:
    // Down past the last line adds a line while an entry or correction runs.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    THlavickaAbsence hlavicka_;
    std::vector<TRadekAbsence> radky_;
    bool plni_ = false;       // the grid is being filled: its changes are no typing
    bool zakazAkt_ = false;   // the entry is for a following period only
    // The line values are copied from with F4: the line left last, the line
    // shown while browsing, or the one above the current after Insert.
    std::optional<TRadekAbsence> buffer_;

    void postavStranku();
    void postavObdobi();
    void obdobiSeznamu();
    void ukazHlavicku();
    void ukazRadek(int r);
    void ukazRadky();
    void pridejPrazdnyRadek();
    void bunkaZmenena(int r, int c);
    // The typed text of a cell into the line; the message when it is no value of the column.
    QString prevezmiBunku(int r, int c);
    void nactiPracovnika(int cpracov, int obdobi);
    void povolEditaci(bool ano);
    void ukazKalendar();
    void ukazVypocet();
    // F4: the buffer's value of the current column into the current line.
    void prevezmiZBufferu();
    // The current line's rate set from the rate menu and its values recomputed.
    void nastavSazbu(int procent);
    void prepocti(TRadekAbsence& x, bool dnyZadane);
    // The entries of a sickness paper for the current absence; false when
    // there is none, the dialog was left or the entries were refused.
    bool zadaniPrilohy(nemocenska::Zadani& z);
    void vystupPrilohy(bool hzupn);
};

// Registers the book's descriptor on "Mzdy → Absence".
void RegistrujAbsence();
