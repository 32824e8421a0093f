#pragma once
// "Pořízení mezd": the month's wage items of one employee as one document.
// The header gives the employee and the entry period, the lines the wage
// type, days, hours, quantity, rate and amount. The window only shows and
// edits; the rates, amounts, checks and the write are the service's
// (payroll/porizenisluzba.h).
#include <vector>
#include "books/formh90.h"
#include "platform/memtable/memtable.h"
#include "payroll/porizenisluzba.h"

class QAction;
class QComboBox;
class QTableView;
class MemTableModel;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QVBoxLayout;
class QTableWidget;

class TFormM13 : public TFormH90 {
    Q_OBJECT
public:
    TFormM13(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    QLineEdit *EditCPracov = nullptr, *EditPrijmeni = nullptr, *EditJmeno = nullptr, *EditObdobi = nullptr,
              *EditDoklad = nullptr, *EditDatum = nullptr;
    QTableWidget* GridA13 = nullptr;   // the wage items
    QLabel* LabelKalendar = nullptr;   // the entry month's day counts
    QLabel* LabelNapocet = nullptr;    // the items' days and hours against the month's fund
    QLabel *LabelNastup = nullptr, *LabelVystup = nullptr;   // a start or leaving in the month
    QLabel* LabelObdobiP = nullptr;    // the workstation's entry period
    QAction *mnuF8A11 = nullptr, *mnuF8A12 = nullptr;   // the entry period forward / back
    QAction* mnuF8A21 = nullptr;   // "Výstup dat pořízených mezd"
    // The entry period's wage items written to a text file the user names.
    void mnuF8A21Click();
    // "Dovolená" in hours: entitlement, carried over, drawn before, in this month, remaining
    QLineEdit *EditDovNarokHod = nullptr, *EditDovZustMRHod = nullptr, *EditDovCerpHod = nullptr,
              *EditDovCerpMesHod = nullptr, *EditDovZustHod = nullptr;
    // "Tarif, sazby": the employee's monthly wage and rates
    QLineEdit *EditMesMzda = nullptr, *EditHodSazba = nullptr, *EditHodSazbPres = nullptr, *EditPriplatky = nullptr,
              *EditPrumPP = nullptr;
    QTableWidget* GridAbsence = nullptr;   // the employee's absences begun in the entry month
    // The list's period: the entry month, its year, every period.
    QGroupBox* RadioGroupObdobiP = nullptr;
    QButtonGroup* obdobiP = nullptr;
    // "Výpočet mzdy": the list row's employee's wage of the payroll month
    // calculated in its dialog, when the entry period is the payroll month.
    QPushButton* btnVypocetMzdy = nullptr;

    // "Docházka" (shown under the installation's second rate set to the
    // administrator): the attendance program's tables over the installation's
    // connection, a table kept in the work folder's file of its own and read
    // back without a connection, its field list written where the user says.
    QWidget* TabDochazka = nullptr;
    QGroupBox* RadioGroupA31 = nullptr;   // "Zobrazit"
    QButtonGroup* volbyA31 = nullptr;
    QComboBox* ComboTabulka = nullptr;    // "Ostatní": a table of the attendance database's catalogue
    QPushButton *btnPripojBIS = nullptr, *btnUlozTabulku = nullptr, *btnNactiTabulku = nullptr, *btnUlozFieldDefs = nullptr;
    QTableView *CRDBGrid1 = nullptr, *CRDBGrid2 = nullptr;
    MemTable ADODataSet1{QStringLiteral("ADODataSet1")}, DatA32{QStringLiteral("DatA32")};
    void btnPripojBISClick();
    void RadioGroupA31Click();
    void btnUlozTabulkuClick();
    void btnNactiTabulkuClick();
    void btnUlozFieldDefsClick();
    // The table of the choice ("Ostatní": the one picked in the list).
    QString tabulkaDochazky() const;

    static const QStringList& Sloupce();
    int sloupec(const QString& nazev) const { return Sloupce().indexOf(nazev); }

    void DetailSetFocus() override;
    void btnVypocetMzdyClick();
    // The employee's wage calculated in the dialog "Výpočet mzdy" and its
    // outcome told: on the status line when written, a message when not.
    void SpoctiMzdu(int cPracov);
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    // Written in the payroll month: the employee's wage calculated at once when the user wants.
    void btnZapsatClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The employee number or surname left: the employee and his rates into the header.
    void PracovnikZadan(QLineEdit* zdroj = nullptr);
    // The workstation's entry period one month forward (closing) or back.
    void PosunObdobi(int oKolik);

protected:
    // Down past the last line adds a line while an entry or correction runs.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    THlavickaPorizeni hlavicka_;
    std::vector<TPolozkaMzdy> polozky_;
    bool plni_ = false;   // the grid is being filled: its changes are no typing

    void postavStranku();
    void postavHlavu(QVBoxLayout* hlavni);
    void postavSouhrny(QVBoxLayout* hlavni);
    void postavPostranniPanel();
    void ukazHlavicku();
    void ukazRadek(int r);
    void ukazRadky();
    void pridejPrazdnyRadek();
    void bunkaZmenena(int r, int c);
    void nactiDoklad(qint64 doklad);
    void povolEditaci(bool ano);
    void nastavKalendar();
    void spoctiNapocet();
    void ukazObdobiP();
    void obdobiSeznamu();
    void nactiAbsence();
    void ukazDovolenou();
    void postavDochazku();
    bool pripojenoBIS_ = false;
    MemTableModel *modelA31_ = nullptr, *modelA32_ = nullptr;
};

// Registers the book's descriptor on "Mzdy → Pořízení mezd".
void RegistrujPorizeniMezd();
