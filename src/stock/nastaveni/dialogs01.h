#pragma once
// The stock settings dialog "Sklady - nastavení parametrů": the firm's stock
// parameters (S001) and this workstation's stock settings (S002) on nine tabs,
// every edit made from the field table (polenastaveni.h) and bound to the rows
// the stock service form holds (FormS01->RadekS001, RadekS002). Edits write into
// those rows only when the user saves (or closes keeping the changes pending);
// a value that does not fit its column stops the save with a message and
// nothing is written.
#include <QHash>
#include <QString>
#include "shared/dialogs/dialognastaveni.h"
#include "stock/nastaveni/polenastaveni.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class ParamRow;

class TNastaveniSkladu : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniSkladu(QWidget* parent = nullptr);

    // Clean state on the first tab, the edits filled from the rows as loaded
    // and the workstation's own values (window openings and font sizes).
    void Nacti();

    QComboBox* ComboBox1 = nullptr;     // size of the main window (user 0 only)
    QLineEdit* Edit231 = nullptr;       // name of the workstation's node
    // The workstation's own values: opening at start with the order number,
    // and the font sizes of the stock movement window (D) and the cash sale (F).
    QCheckBox *CheckBoxD1 = nullptr, *CheckBoxF1 = nullptr;
    QLineEdit *EditPor1 = nullptr, *EditPor2 = nullptr;
    QSpinBox *SpinEditD1 = nullptr, *SpinEditD2 = nullptr, *SpinEditF1 = nullptr, *SpinEditF2 = nullptr;

    // The read-only number shown beside a book edit (S002 column).
    QLineEdit* cisloKnihy(const QString& sloupec) const;

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    bool Uloz() override;
    // "Zrušit změny".
    void Zrus() override;
    // Closing asks about pending changes first.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QHash<QString, QLineEdit*> cislaKnih_;
    bool cislaNaplnena_ = false;

    QWidget* vytvorZalozku(const char* zalozka) override;
    void pridejHodnotyPracoviste(const char* zalozka, const QString& skupina, class QFormLayout* form);
    void naplnEdity();
    void zmena(const PoleNastaveni* p) override;
    void zmenaZalozky(int index) override;
    bool barevnyVstup(const PoleNastaveni& p) const override;
    void odchod(QLineEdit* edit, const PoleNastaveni& p) override;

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
