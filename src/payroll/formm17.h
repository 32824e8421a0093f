#pragma once
// "Prohlídky, školení": the medical checks and trainings of the payroll year
// on the list, one action on the detail page — its kind, name, date and
// extent, place and who carries it out, the conditions by which "Vyber osoby"
// picks its participants from the employees (or takes those marked in the
// personnel book), and the participants with their attendance and remark.
// F2 a new action, F9 its correction; the write prints the action with its
// participants. The window only shows and asks; the data work is the
// service payroll/prohlidky.h, every write one piece of work.
#include "books/formh90.h"
#include "payroll/prohlidky.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFormM17 : public TFormH90 {
    Q_OBJECT
public:
    TFormM17(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    enum Sloupec { sCPracov, sPrijmeni, sJmeno, sDatNar, sStred, sDatumP, sUcast, sPoznamka2, PocetSloupcu };

    QLineEdit *EditCisloAkce = nullptr, *EditNazev = nullptr, *EditDatum = nullptr, *EditRozsah = nullptr, *EditMisto = nullptr,
              *EditProvede = nullptr, *EditDatNar1 = nullptr, *EditDatNar2 = nullptr, *EditVek1 = nullptr, *EditVek2 = nullptr,
              *EditDatPosl1 = nullptr, *EditDatPosl2 = nullptr, *EditStred1 = nullptr, *EditStred2 = nullptr;
    QComboBox *ComboBoxA201 = nullptr, *ComboBoxA229 = nullptr;
    QCheckBox* CheckBoxOzn = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QTableWidget* CRDBGridA21 = nullptr;
    QPushButton* btnVyber = nullptr;

    const Prohlidky::Akce& akce() const { return a_; }
    // The participants' grid column of a column of M132 (CPRACOV … POZNAMKA2), -1 for another.
    static int sloupec(const QString& nazev);

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // "Vyber osoby": the participants picked by the conditions.
    void btnVyberClick();

private:
    void postavDetail();
    void postavPodminky(class QGridLayout* g, int& radek);
    void naplnSeznamy();
    void nacti(int64_t cislo);
    int64_t cisloSeznamu() const;
    void ukaz();
    void nastavPristup();
    bool prectiAkci(QString& chyba);
    void prectiUcastniky();
    void strediskoOpusteno(QLineEdit* e);
    void tiskAkce(int zpus, int64_t cislo);
    bool upravy() const { return bF2 || bF9; }
    Prohlidky::Akce a_;
    int64_t zapsana_ = 0;
    bool zobrazuji_ = false;
};

// Registers the book's descriptor on "Mzdy → Prohlídky, školení".
void RegistrujProhlidky();
