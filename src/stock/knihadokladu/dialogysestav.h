#pragma once
// The entry dialogs of the book's prints: the disposal protocol's committee,
// reason and manner, and the selection of the document overviews.
#include <QDialog>
#include <functional>
#include "stock/knihadokladu/exportyprodeje.h"
#include "stock/knihadokladu/gfk.h"
#include "stock/knihadokladu/sestavyknihy.h"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// "Tisk likvidačního protokolu": the document and its date (read-only), the
// three members of the committee, the reason, the manner and the date of the
// disposal.
class TFormSG9 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSG9(QWidget* parent = nullptr);
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;
    // The eight texts in their order.
    QStringList texty() const;
};

// The selection of the lines that both overviews share: the period, the
// movement types and kind, warehouses, items, the partner and the documents,
// with the choices of each overview on the right and "Tisk podle zadání" /
// "Konec" below.
class TVyberRadkuDialog : public QDialog {
    Q_OBJECT
public:
    explicit TVyberRadkuDialog(QWidget* parent = nullptr);
    QDateEdit *Datum1 = nullptr, *Datum2 = nullptr;
    QLineEdit *DP1 = nullptr, *DP2 = nullptr, *TYPDP = nullptr, *Sklad1 = nullptr, *Sklad2 = nullptr, *Cislo1 = nullptr,
              *Cislo2 = nullptr, *Nazev = nullptr, *NazevDO = nullptr, *Doklad1 = nullptr, *Doklad2 = nullptr;
    QLineEdit *Zakazka1 = nullptr, *Zakazka2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr, *SK1 = nullptr, *SK2 = nullptr;
    QLineEdit *Zeme = nullptr, *Zkratka = nullptr, *KodOZ1 = nullptr, *KodOZ2 = nullptr, *Objednavka = nullptr;
    QCheckBox *CheckBoxFP1 = nullptr, *CheckBox21 = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;
    // The selection as typed (numbers that are none count as empty).
    virtual stock::sestavyknihy::VyberPrehledu vyber() const;
    // The code list an entry is checked against when it is left changed: the
    // list's code, its key column and the picker's query ("SC02", "DP", …);
    // empty for an entry of no list or a value that is a list or a pattern.
    struct Ciselnik {
        QString tabulka, klic, dotaz;
    };
    static Ciselnik CiselnikPole(const QString& pole, const QString& hodnota);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // The entry left: a changed value (or one typed into an empty entry) is
    // looked up in its code list; not found, the picker offers the nearest,
    // and a value chosen there replaces the typed one.
    void DBEdit1Exit(QLineEdit* e);
    QGroupBox* skupina(const QString& titulek, const char* jmeno, const QStringList& polozky, QButtonGroup*& g);
    QCheckBox* volba(const QString& text, const char* jmeno, bool zaskrtnuta);
    // Puts the export choice and the buttons last (the derived dialog's constructor ends with it).
    void dokonci();
    QVBoxLayout* prava_ = nullptr;
    QVBoxLayout* hlavni_ = nullptr;
    class QFormLayout* pole_ = nullptr;   // the entry rows
    QString value1_;                      // the entry's value when it was entered
    // Every entry of the dialog checked when left.
    void hlidejEdity();
};

// "Přehled skladových dokladů": what to print and the selection of the lines.
class TFormSDE : public TVyberRadkuDialog {
    Q_OBJECT
public:
    explicit TFormSDE(QWidget* parent = nullptr);
    // "Tisknout": 0 documents, 1 totals by movement type, 2 purchases,
    // 3 consumption on jobs, 4 on cost centres, 7 movement in units,
    // 5 packaging, 6 excise duty, 8 Intrastat groups, 9 transfers (the ids
    // are the variants' numbers).
    QButtonGroup* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;   // "Třídit podle" / "Součty podle": the variant's items
    QGroupBox* RadioGroup2Box = nullptr;
    QButtonGroup* RadioGroup3 = nullptr;   // "Vyhodnotit": the variant's items
    QGroupBox* RadioGroup3Box = nullptr;
    // "Jen součty položek" of the consumption, "Jen celkem za období" of the
    // movement in units, "Prodej do zahraničí" of the Intrastat groups.
    QCheckBox* CheckBoxVyvoz = nullptr;
    // The Intrastat groups: by the head's country, the tyres by supplier
    // (under the installation's tyre grouping), the customs rate.
    QCheckBox* CheckBoxDleZeme = nullptr;
    QCheckBox* CheckBoxPneuDod = nullptr;
    class QLabel* LabelKurzCS = nullptr;
    QLineEdit* KurzCS = nullptr;
    // "Vybrat označené skl.karty": enabled by the book when the stock-card book has marks.
    QCheckBox* CheckBox11 = nullptr;
    QLineEdit *Stat1 = nullptr, *Stat2 = nullptr, *Stat3 = nullptr;   // "Stat. skupina 1, 2, 3"
    stock::sestavyknihy::VyberPrehledu vyber() const override;
    void RadioGroup1Click(int v);
    void RadioGroup2Click(int s);
    void RadioGroup3Click(int e);
    // What is wrong with the dialog's own entries (a customs rate that is no
    // amount); empty when nothing.
    QString chyba() const;

private:
    void nastavExport();
};

// "Přehled pohybu položek": the prices, the order, the movement column and
// whether the lines or their sums print.
class TFormSG2 : public TVyberRadkuDialog {
    Q_OBJECT
public:
    explicit TFormSG2(QWidget* parent = nullptr);
    QButtonGroup* RadioGroup1 = nullptr;   // "Tisknout": purchase, selling, both prices
    QButtonGroup* RadioGroup2 = nullptr;   // "Třídit podle"
    QButtonGroup* RadioGroup3 = nullptr;   // "Sčítat podle"
    QCheckBox *CheckBoxSum = nullptr, *CheckBoxPrev = nullptr;
    stock::sestavyknihy::VyberPrehledu vyber() const override;
};

// "Přehled oprav dokladů": the documents' and the corrections' periods,
// movement types, the partner and the user who corrected, the listing and
// its order.
class TFormSEW : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEW(QWidget* parent = nullptr);
    QDateEdit *Datum1 = nullptr, *Datum2 = nullptr;
    QLineEdit *DatSplat1 = nullptr, *DatSplat2 = nullptr;   // "Datum opravy", empty for any
    QLineEdit *DP1 = nullptr, *DP2 = nullptr, *NazevDO = nullptr, *Uzivatel = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;   // "Tisknout"
    QButtonGroup* RadioGroup2 = nullptr;   // "Třídit podle"
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;
    // The selection as typed; `chyba` the user's message when a date of the
    // corrections is no date or only one of them is given.
    stock::sestavyknihy::VyberOprav vyber(QString& chyba) const;
};

// "Zadání tisku přehled prodeje": the kind of sale, the evaluation (eight of
// them), its order and own switches, and the selection of the sales.
class TFormSDG : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDG(QWidget* parent = nullptr);
    QDateEdit *Datum1 = nullptr, *Datum2 = nullptr;
    QLineEdit *DatDPH1 = nullptr, *DatDPH2 = nullptr;   // empty: any
    QLineEdit *DP1 = nullptr, *DP2 = nullptr, *NazevDO = nullptr, *Sklad1 = nullptr, *Sklad2 = nullptr, *Cislo1 = nullptr,
              *Cislo2 = nullptr, *Nazev = nullptr;
    QLineEdit *Stred1 = nullptr, *Stred2 = nullptr, *Zeme = nullptr, *KodOZ1 = nullptr, *KodOZ2 = nullptr;
    QLineEdit *Stat1 = nullptr, *Stat2 = nullptr, *Stat3 = nullptr, *Pocet = nullptr;
    QLineEdit *SK1 = nullptr, *SK2 = nullptr, *Zkratka = nullptr;
    // The supplier: its name (its number from the picker, read-only) and the date purchases count from.
    QLineEdit *NazevDod = nullptr, *CisloDod = nullptr, *DatSplat1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;   // kind of sale
    QButtonGroup* RadioGroup3 = nullptr;   // "Způsob vyhodnocení": ids 0 to 7
    QButtonGroup* RadioGroup2 = nullptr;   // "Třídit podle": the items of the evaluation
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBoxFP1 = nullptr;
    QCheckBox* CheckBoxOZ1 = nullptr;      // the evaluation's own switch
    QCheckBox* CheckBoxPol = nullptr;      // "Včetně položek" / "Označit položky"
    QCheckBox* CheckBoxCP1 = nullptr;      // "Tisk cen pořízení"
    QCheckBox* CheckBoxArch = nullptr;     // "Výběr dat i z achivu"
    QCheckBox* CheckBoxObaly = nullptr;    // "Vynechat vratné obaly"
    QCheckBox* CheckBoxOznDok = nullptr;   // "Označené doklady": the book's marks
    QCheckBox* CheckBoxFIR1 = nullptr;     // "Označené firmy"
    // "Export dat prodeje": shown only where the installation sends its sales to a partner.
    QCheckBox* CheckBoxExport = nullptr;
    // The value of a column of the book's current row (empty when it has none):
    // a double click on an entry takes the column of its name ("DP1" the "DP").
    std::function<QString(const QString&)> hodnotaKnihy;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;
    void RadioGroup3Click(int v);
    void RadioGroup2Click(int i);
    void CheckBoxOZ1Click();

protected:
    // An entry left changed is looked up in its code list (the picker offers
    // the nearest when it is not there); the supplier's number comes with its name.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void DBEdit1Exit(QLineEdit* e);
    QString value1_;                       // the entry's value when it was entered
    QFormLayout* formular = nullptr;
    int radekPoctu = -1;                   // "Počet položek", shown for the assortment by sold quantity
public:
    // The selection as typed; `chyba` the user's message when a VAT date is no date.
    stock::sestavyknihy::VyberProdeje vyber(QString& chyba) const;
    // The partner's export is asked for instead of the print.
    bool exportZadan() const;
    // What the partner's export reads of the dialog.
    stock::exportyprodeje::VyberExportu vyberExportu() const;
};

// "Export dat pro agenturu GFK": the period, the warehouses and the summary
// or the sale lines in detail.
class TFormSEB : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEB(const QDate& dnes, QWidget* parent = nullptr);
    QDateEdit *Datum1 = nullptr, *Datum2 = nullptr;
    QLineEdit *Sklad1 = nullptr, *Sklad2 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;   // "Tisknout"
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;
    // The selection as typed; `chyba` the user's message for a warehouse that is no number.
    stock::gfk::VyberGfK vyber(QString& chyba) const;
};
