#pragma once
// "ČSSZ - ZP": the payroll filings to the social-security administration and
// the health insurers. The list holds the documents of the filings; F2 starts
// a document of a kind, "Výpočet" computes its lines from the employee
// records, the user corrects them in the lines' grid and writes the document;
// the print list writes the filing's file for the filing client or the
// portal. The window shows and asks; the data work is the services'
// (payroll/podani/dokladycssz.h, payroll/podani/onz.h), each write one piece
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
    QLineEdit *EditOd = nullptr, *EditDo = nullptr;   // "Datum od-do" (ONZ, HOZ), "Období od-do" (ELDP)
    QPushButton* btnVypocet = nullptr;
    QLineEdit *EditCPracov = nullptr, *EditJmenoPrac = nullptr;
    QCheckBox* CheckBoxOzn = nullptr;                 // "Označení pracovníci"
    QLineEdit *EditDoklad = nullptr, *EditDatZapis = nullptr;
    QComboBox* ComboBoxAkce = nullptr;                // the ONZ action
    QCheckBox *CheckBoxDoh = nullptr, *CheckBoxPrijem = nullptr;
    // ---- the ONZ lines and the HOZ lines
    std::unique_ptr<MemTable> M026, M059;
    MemTableModel *ModelM026 = nullptr, *ModelM059 = nullptr;
    QTableView *GridONZ = nullptr, *GridHOZ = nullptr;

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
    // The ONZ file of the document (one employee when `cpracov` is above 0):
    // to the filing client set up on this workstation, else where the user saves it.
    void VystupONZ(int cpracov, qint64 cislo);
    // The notice of each insurer of the document where the user saves it.
    void VystupHOZ(qint64 cislo);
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
    void vypocetONZ();
    void vypocetHOZ();
    bool upravy() const { return bF2 || bF9; }
    bool spocitano_ = false;
    bool zobrazuji_ = false;
};

// Registers the book's descriptor on "Mzdy → Komunikace - ČSSZ, ZP".
void RegistrujPodaniCSSZ();
