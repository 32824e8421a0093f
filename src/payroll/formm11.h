#pragma once
// "Personalistika": the book of employee records. The list of employees, and
// the record on the pages "Zaměstnanec", "Mzda" and "Další údaje" with the
// employee's children and standing deductions edited in their dialog
// (payroll/formmd1.h). The window only shows and edits; loading, the checks, the write and
// the delete are the service's (payroll/zamestnanecsluzba.h).
#include <QHash>
#include <QMap>
#include <QVariantMap>
#include "books/formh90.h"
#include "platform/memtable/memtable.h"
#include "payroll/nastrojepracovniku.h"
#include "payroll/zamestnanecsluzba.h"
#include "payroll/tiskymezdokna.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QRadioButton;

class QAction;
class QHBoxLayout;

class TFormM11 : public TFormH90 {
    Q_OBJECT
public:
    TFormM11(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    QTabWidget* PageControlZ = nullptr;   // "Zaměstnanec", "Mzda", "Další údaje"
    QLabel* LabelPracovnik = nullptr;     // the employee caption
    QTableWidget* GridDeti = nullptr;     // M021 held for the write, edited in its dialog
    QTableWidget* GridSrazky = nullptr;   // M025 held for the write, edited in its dialog
    QLabel* LabelSrazky = nullptr;        // the number and the monthly sum of the deductions
    QPushButton *btnDeti = nullptr, *btnSrazky = nullptr, *btnFoto = nullptr, *btnPrumery = nullptr;
    QPushButton* btnVypocet13plat = nullptr;   // "Výpoč.13.platu"
    QPushButton* btnVymery = nullptr;          // "Mzdové výměry"
    QRadioButton *rbVsichni = nullptr, *rbBezUkonceni = nullptr, *rbUkonceniRok = nullptr;
    // The labels beside the fields: holiday totals and tax credits.
    QLabel *LabelDovNarok = nullptr, *LabelDovZbyva = nullptr, *LabelSlevaPoplatnik = nullptr,
           *LabelSlevaDeti = nullptr, *LabelSlevaStudent = nullptr, *LabelSlevaInvalida = nullptr;
    // The names of the codes beside their fields.
    QLabel *LabelDrPracPom = nullptr, *LabelZdravPoj = nullptr, *LabelDuvodVyp = nullptr, *LabelTridaIsp = nullptr,
           *LabelStred = nullptr, *LabelAnal = nullptr, *LabelVykon = nullptr, *LabelZakazka = nullptr,
           *LabelTrida = nullptr;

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
    // The print list without the payroll reports whose routine is not built yet.
    void btnF6Click(QObject* sender = nullptr) override;
    // The book as its payroll prints see it: the payroll month, the current and marked employees.
    TiskyMezdOkna::KnihaTisku knihaTisku();

    // "Děti" and "Srážky" during an entry: the children, the deductions in their dialog.
    void btnDetiClick();
    void btnSrazkyClick();
    // F8 "Vytvořit heslo pro elektronické výplatní pásky": passwords for the
    // marked employees (or the list row's) who have none.
    void mnuF8_89Click();
    QAction* mnuF8_89 = nullptr;
    // F8 "Přepočet nároků na dovolenou v hod (2021)" (shown in the payroll month 1/2021 only)
    // and the four commands marking the employees without education, occupation code,
    // e-mail or consent to the electronic payslip.
    void mnuF8_51Click();
    void mnuF8_OznacClick(NastrojePracovniku::Chybi c);
    QAction* mnuF8_51 = nullptr;
    // F8 "Zapsat pracovníka do systému docházky": the list row's employee into the attendance program's persons.
    void mnuF8_91Click();
    QAction* mnuF8_91 = nullptr;
    std::vector<QAction*> mnuF8_Oznac;
    // "FOTO" during an entry: a picture file chosen (from "obrazky" of the
    // program folder) becomes the employee's photograph, written with the record.
    void btnFotoClick();
    // The employee lists ("Tisk seznamu pracovníků") in the output mode `zpus`.
    void TiskSeznamuPracovniku(int zpus);
    // "Výpoč.13.platu": the payout period asked for, the 13th salary computed into M151.
    void btnVypocet13platClick();
    // The list condition "Všechny", "Bez ukončení", "Ukončení rok".
    void RadioGroupUkonClick();
    // Leaving the field of `sloupec` during an entry: its checks and derived values.
    bool PoleOpusteno(const QString& sloupec);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Volba: a choice list of a few codes, its code checked when the field is
    // left; Seznam: a list bound to its column without a check.
    enum class Druh { Text, Cislo, Castka, Datum, Volba, Seznam };
    struct Def {
        const char* sloupec;
        const char* popis;
        int stranka;
        Druh druh;
        const char* volby = nullptr;   // "kód|text;kód|text" of a choice list
        const char* dalsi = nullptr;   // the field a choice moves to (empty: the next one)
    };
    static const std::vector<Def>& definice();
    QMap<QString, QWidget*> pole_;
    QMap<QString, Druh> druhy_;
    QMap<QString, QString> dalsi_;   // the field a choice list's item moves to
    QVariantMap zaznam_;       // the columns as loaded, those the window does not show kept as they were
    QString value1_;           // the field's text when the cursor entered it
    bool zadava_ = false;      // the entry is prepared: the field checks run
    bool rozbaluje_ = false;   // a choice list drops down: the focus it takes leaves no field
    TZamestnanec zamestnanec_;
    MemTable datTisk_{QStringLiteral("DatTisk")};   // the rows of the payroll print being run
    MemTable polozkyTisku_{QStringLiteral("PolozkyTisku")};   // the payslips' wage entries (their detail rows)

    void postavStranky();
    void postavTlacitka(QHBoxLayout* tl);
    void postavNastroje();
    // A choice list's item chosen: the code is written and the focus moves on.
    void volbaVybrana(const QString& sloupec);
    // The code of a choice list is none of its codes: the list drops down on
    // its first item for the user's choice. False when it had to.
    bool kontrolaKodu(const QString& sloupec);
    // The field's value checked in a code list through the value picker: true
    // with the found or chosen row in `radek` (the field takes its key); a
    // cancelled pick leaves the field, or gives back its previous value when
    // an empty value is checked too.
    bool vyberKod(const QString& sloupec, const QString& klic, const QString& seznam, const QString& dotaz,
                  bool vcetnePrazdne, QVariantMap& radek);
    // The kind of gainful activity preset by the kind of employment.
    void predvolDruhCinnosti(const QString& drPracPom);
    // The rules of a field left during an entry, a small one for each column
    // that has any, found by the column: false keeps the cursor in the field.
    struct Opusteni {
        const QString& sl;    // the column
        const QString& t;     // its text, trimmed
        bool zmeneno;         // changed since the cursor entered it
    };
    using PravidloPole = bool (TFormM11::*)(const Opusteni&);
    static const QHash<QString, PravidloPole>& pravidlaPoli();
    bool zpetNaPole(const QString& sl, const QString& zprava);
    bool pravidloKodu(const Opusteni& o);
    bool pravidloCisla(const Opusteni& o);
    bool pravidloMesta(const Opusteni& o);
    bool pravidloPsc(const Opusteni& o);
    bool pravidloPrijmeni(const Opusteni& o);
    bool pravidloJmena(const Opusteni& o);
    bool pravidloNastupu(const Opusteni& o);
    bool pravidloDobyUrcite(const Opusteni& o);
    bool pravidloTypuVyplaty(const Opusteni& o);
    bool pravidloSpolecneDane(const Opusteni& o);
    bool pravidloStatu(const Opusteni& o);
    bool pravidloUctu(const Opusteni& o);
    bool pravidloBanky(const Opusteni& o);
    bool pravidloVarSymbolu(const Opusteni& o);
    bool pravidloKonstSymbolu(const Opusteni& o);
    bool pravidloDuchodu(const Opusteni& o);
    bool pravidloRodnehoCisla(const Opusteni& o);
    bool pravidloTridy(const Opusteni& o);
    bool pravidloStrediska(const Opusteni& o);
    bool pravidloDruhuPomeru(const Opusteni& o);
    bool pravidloDuvoduVystupu(const Opusteni& o);
    bool pravidloTridyIsp(const Opusteni& o);
    bool pravidloZdravotniPojistovny(const Opusteni& o);
    void ukaz(const QVariantMap& m);
    QString hodnotaText(const QString& sloupec) const;
    void nastavText(const QString& sloupec, const QString& text);
    // The typed record, or the message of the first value that is not one.
    QString prevezmi(TZamestnanec& z) const;
    void ukazOdvozene();
    void nactiDetaily(const TZamestnanec& z, bool deti = true, bool srazky = true);
    void ukazSrazky();
    QString nadpisDialogu() const;
    TZamestnanec ulozeneDetaily() const;
    void povolEditaci(bool ano);
    // The record of the list's current row on the pages (the full view only).
    void nactiAktualni();
    int aktualniCislo() const;
};

// Registers the book's descriptor on "Mzdy → Personalistika".
void RegistrujPersonalistiku();
