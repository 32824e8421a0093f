#pragma once
// "Personalistika": the book of employee records. The list of employees, and
// the record on the pages "Zaměstnanec", "Mzda" and "Další údaje" with the
// employee's children and standing deductions edited in grids on the wage
// page. The window only shows and edits; loading, the checks, the write and
// the delete are the service's (payroll/zamestnanecsluzba.h).
#include <QMap>
#include <QVariantMap>
#include "books/formh90.h"
#include "payroll/zamestnanecsluzba.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QRadioButton;

class TFormM11 : public TFormH90 {
    Q_OBJECT
public:
    TFormM11(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    QTabWidget* PageControlZ = nullptr;   // "Zaměstnanec", "Mzda", "Další údaje"
    QLabel* LabelPracovnik = nullptr;     // the employee caption
    QTableWidget* GridDeti = nullptr;     // M021 until the children dialog lands
    QTableWidget* GridSrazky = nullptr;   // M025 until the deductions dialog lands
    QPushButton *btnDeti = nullptr, *btnSrazky = nullptr, *btnFoto = nullptr, *btnPrumery = nullptr;
    QRadioButton *rbVsichni = nullptr, *rbBezUkonceni = nullptr, *rbUkonceniRok = nullptr;
    // The labels beside the fields: holiday totals and tax credits.
    QLabel *LabelDovNarok = nullptr, *LabelDovZbyva = nullptr, *LabelSlevaPoplatnik = nullptr,
           *LabelSlevaDeti = nullptr, *LabelSlevaStudent = nullptr, *LabelSlevaInvalida = nullptr;
    // The names of the codes beside their fields.
    QLabel *LabelDrPracPom = nullptr, *LabelZdravPoj = nullptr;

    // The edit of a column (upper case), a line edit or a choice list.
    QWidget* Pole(const QString& sloupec) const { return pole_.value(sloupec); }
    // The compact view of a user without the right to the employees' personal
    // data ("OS" of M020): the list and its prints only.
    int vzhled_M020 = 2;
    bool zmenaM021 = false, zmenaM025 = false;

    void FormActivate(QObject* sender) override;
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void btnZrusitClick(QObject* sender = nullptr) override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The list condition "Všechny", "Bez ukončení", "Ukončení rok".
    void RadioGroupUkonClick();
    // Leaving the field of `sloupec` during an entry: its checks and derived values.
    bool PoleOpusteno(const QString& sloupec);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Druh { Text, Cislo, Castka, Datum, Volba };
    struct Def {
        const char* sloupec;
        const char* popis;
        int stranka;
        Druh druh;
        const char* volby = nullptr;   // "kód|text;kód|text" of a choice list
    };
    static const std::vector<Def>& definice();
    QMap<QString, QWidget*> pole_;
    QMap<QString, Druh> druhy_;
    QVariantMap zaznam_;       // the columns as loaded, those the window does not show kept as they were
    QString value1_;           // the field's text when the cursor entered it
    bool zadava_ = false;      // the entry is prepared: the field checks run
    TZamestnanec zamestnanec_;

    void postavStranky();
    void ukaz(const QVariantMap& m);
    QString hodnotaText(const QString& sloupec) const;
    void nastavText(const QString& sloupec, const QString& text);
    // The typed record, or the message of the first value that is not one.
    QString prevezmi(TZamestnanec& z) const;
    void ukazOdvozene();
    void nactiDetaily(const TZamestnanec& z);
    void povolEditaci(bool ano);
    // The record of the list's current row on the pages (the full view only).
    void nactiAktualni();
    int aktualniCislo() const;
};

// Registers the book's descriptor on "Mzdy → Personalistika".
void RegistrujPersonalistiku();
