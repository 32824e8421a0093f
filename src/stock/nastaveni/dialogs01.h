#pragma once
// The stock settings dialog "Sklady - nastavení parametrů": the firm's stock
// parameters (S001) and this workstation's stock settings (S002) on nine tabs,
// every edit made from the field table (polenastaveni.h) and bound to the rows
// the stock service form holds (FormS01->RadekS001, RadekS002). Edits write into
// those rows only when the user saves (or closes keeping the changes pending);
// a value that does not fit its column stops the save with a message and
// nothing is written.
#include <QDialog>
#include <QHash>
#include <QString>
#include <vector>
#include "stock/nastaveni/polenastaveni.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class ParamRow;

class TNastaveniSkladu : public QDialog {
    Q_OBJECT
public:
    explicit TNastaveniSkladu(QWidget* parent = nullptr);

    // Clean state on the first tab, the edits filled from the rows as loaded
    // and the workstation's own values (window openings and font sizes).
    void Nacti();

    QTabWidget* PageControl1 = nullptr;
    QPushButton* btnUlozit = nullptr;   // "Uložit změny"
    QPushButton* btnZrusit = nullptr;   // "Zrušit změny"
    QPushButton* btnZavrit = nullptr;   // "Zavřít"
    QComboBox* ComboBox1 = nullptr;     // size of the main window (user 0 only)
    QLineEdit* Edit231 = nullptr;       // name of the workstation's node
    // The workstation's own values: opening at start with the order number,
    // and the font sizes of the stock movement window (D) and the cash sale (F).
    QCheckBox *CheckBoxD1 = nullptr, *CheckBoxF1 = nullptr;
    QLineEdit *EditPor1 = nullptr, *EditPor2 = nullptr;
    QSpinBox *SpinEditD1 = nullptr, *SpinEditD2 = nullptr, *SpinEditF1 = nullptr, *SpinEditF2 = nullptr;

    // The edit of a column of S001 ('1') or S002 ('2'); nullptr when none.
    QWidget* editSloupce(char tabulka, const QString& sloupec) const;
    // The read-only number shown beside a book edit (S002 column).
    QLineEdit* cisloKnihy(const QString& sloupec) const;

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    bool Uloz();
    // "Zrušit změny".
    void Zrus();
    // Closing asks about pending changes first.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(class QShowEvent* e) override;

private:
    struct Edit {
        const PoleNastaveni* pole;
        QWidget* widget;
        QString nacteno;   // the text shown when the row was loaded
    };
    std::vector<Edit> edity_;
    QHash<QWidget*, int> indexEditu_;
    QHash<QString, QLineEdit*> cislaKnih_;
    bool nacitam_ = false;
    bool cislaNaplnena_ = false;

    QWidget* vytvorZalozku(const char* zalozka);
    QWidget* vytvorEdit(const PoleNastaveni& p);
    void pridejHodnotyPracoviste(const char* zalozka, const QString& skupina, class QFormLayout* form);
    void naplnEdity();
    void zmena(const PoleNastaveni* p);
    void zmenaTlacitek(bool zmeneno);
    void zmenaZalozky(int index);
    bool klavesa(QLineEdit* edit, const PoleNastaveni& p, class QKeyEvent* k);
    void vstup(QLineEdit* edit, const PoleNastaveni& p);
    void odchod(QLineEdit* edit, const PoleNastaveni& p);

    // Reading the edits into the rows (dialogs01_uloz.cpp).
    bool prevezmiDoRadku(bool hlasit);
    bool prevedHodnotu(const Edit& e, ParamRow& radek, bool hlasit);
    void nactiHodnotyPracoviste();
    void ulozHodnotyPracoviste();

    // The book tab, the node, the card terminal and the window size (dialogs01_knihy.cpp).
    void obnovCislaKnih();
    void obnovCisloKnihy(const QString& sloupec);
    void zobrazNazevUzlu();
    void kontrolaUzlu(QLineEdit* edit);
    void vychoziTerminal(QLineEdit* edit);
    void velikostOkna(int index);
};
