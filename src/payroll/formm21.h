#pragma once
// "ČSSZ - ZP": the payroll filings to the social-security administration and
// the health insurers. The list holds the documents of the filings; F2 starts
// a document of a kind, "Výpočet" computes its lines from the employee
// records, the user corrects them in the lines' grid and writes the document;
// the print list writes the filing's file for the filing client or the
// portal. The window shows and asks; the data work is the services'
// (payroll/podani/dokladycssz.h, eldp.h, onz.h, hoz.h), each write one piece
// of work.
#include <memory>
#include "books/formh90.h"
#include "payroll/podani/dokladycssz.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class MemTable;
class MemTableModel;

class TFormM21 : public TFormH90 {
    Q_OBJECT
public:
    TFormM21(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormM21() override;

    // ---- the header of the detail page
    QButtonGroup* RadioGroupA21 = nullptr;   // "Formulář": 0 ELDP, 1 ONZ, 2 ZP - HOZ
    QRadioButton *RadioELDP = nullptr, *RadioONZ = nullptr, *RadioHOZ = nullptr;
    QLabel* LabelRozsah = nullptr;
    QLineEdit *EditOd = nullptr, *EditDo = nullptr;   // "Datum od-do" (ONZ, HOZ), "Období od-do" (ELDP, yyyymm)
    QLabel* LabelOSSZ = nullptr;                      // the district office of the record sheets
    QPushButton* btnVypocet = nullptr;
    QLineEdit *EditCPracov = nullptr, *EditJmenoPrac = nullptr;
    QCheckBox* CheckBoxOzn = nullptr;                 // "Označení pracovníci"
    QLineEdit *EditDoklad = nullptr, *EditDatZapis = nullptr;
    QComboBox* ComboBoxAkce = nullptr;                // the ONZ action
    QCheckBox *CheckBoxDoh = nullptr, *CheckBoxPrijem = nullptr;
    // ---- the ELDP, ONZ and HOZ lines
    std::unique_ptr<MemTable> M024, M026, M059;
    MemTableModel *ModelM024 = nullptr, *ModelM026 = nullptr, *ModelM059 = nullptr;
    QTableView *GridELDP = nullptr, *GridONZ = nullptr, *GridHOZ = nullptr;

    dokladycssz::Doklad doklad;

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void NastavCisloSest(int& c) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void btnVypocetClick();
    // The record sheets of the document (one employee when `cpracov` is above
    // 0; of more than 20 the employees' range asked): to the filing client set
    // up on this workstation, to the form filler set up for a control print,
    // else where the user saves them; the portal offered.
    void VystupELDP(int cpracov, qint64 cislo);
    // The ONZ file of the document (one employee when `cpracov` is above 0):
    // to the filing client set up on this workstation, else where the user saves it.
    void VystupONZ(int cpracov, qint64 cislo);
    // The notices of the document: the insurer chosen in the insurer dialog,
    // his form's data, or the notice file of him or of all of them.
    void VystupHOZ(qint64 cislo);
    // The list of the employees of the current document in the report chosen.
    void TiskSeznamu(int zpus);
    // The kind chosen in "Formulář": its lines, its list of actions or codes.
    void RadioGroupA21Click();
    QString druh() const;
    MemTable& radky() const;

private:
    void postavDetail();
    void ukaz();
    void nastavPristup();
    void nactiAktualni();
    qint64 aktualni() const;
    bool prevezmi(QString& chyba);
    void pracovnikOpusten();
    void vypocetELDP();
    void vypocetONZ();
    void vypocetHOZ();
    // After a computation: the lines shown, and a word when none came or some were refused.
    void poVypoctu(int pridano, int odmitnuto);
    void ukazRozsah();
    bool jeELDP() const;
    void ulozELDP(const QByteArray& bajty);
    bool upravy() const { return bF2 || bF9; }
    std::unique_ptr<MemTable> datTisk_;
    bool spocitano_ = false;
    bool zobrazuji_ = false;
};

// Registers the book's descriptor on "Mzdy → Komunikace - ČSSZ, ZP".
void RegistrujPodaniCSSZ();
