#pragma once
// "Přepočet cen": the choice of how the lines of a document are repriced and
// the number that goes with it. The dialog closes with the result of the
// button pressed (0 when cancelled); the caller reads the edits and applies
// the choice. Created for one use.
#include <QDialog>
#include "platform/memtable/memtable.h"
#include "documents/ts003.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormS03 : public QDialog {
    Q_OBJECT
public:
    explicit TFormS03(QWidget* parent = nullptr);
    ~TFormS03() override;

    bool poklProdej = false;   // used by the cash sale
    TS003Rec P003;             // the document's terms, copied in by the caller
    MemTable DatP1{QStringLiteral("DatP1")};   // FaktCelk, DatumKurz

    QLineEdit *EditKoef = nullptr, *EditProc = nullptr, *EditCastka = nullptr, *EditKurz = nullptr,
              *EditSleva = nullptr, *DBEdit1 = nullptr, *DBEditFaktCelk = nullptr;
    QComboBox *ComboBoxMena = nullptr, *ComboBox1 = nullptr, *ComboBoxOSS = nullptr;
    QCheckBox* CheckBoxOzn = nullptr;
    QPushButton *btnKoef = nullptr, *btnProc = nullptr, *btnCastka = nullptr, *btnKurz = nullptr, *btnCM = nullptr,
                *btnSleva = nullptr, *btnDPH = nullptr, *btnSnizena = nullptr, *Button3 = nullptr,
                *btnDodEU = nullptr, *btnVyvoz = nullptr, *btnSluzby415 = nullptr, *btnOstatni440 = nullptr,
                *Button4 = nullptr, *btnOSS = nullptr, *btnZrusOsvob = nullptr, *Button1 = nullptr,
                *btnSlevaCelk = nullptr, *btnZaokr = nullptr, *Button5 = nullptr, *btnC1pol = nullptr,
                *btn1x = nullptr, *Button2 = nullptr, *btnNactiKurz = nullptr;

    // Fills the lists from the firm database; the caller then sets P003 and shows.
    void FormCreate();
    void FormShow();
    // The buttons follow what their edits read.
    void NastavTlacitka();
    // The rate of the chosen currency from the currency list into EditKurz.
    void ComboBoxMenaChange();
    // The rate of the currency for DatumKurz from the accounting services.
    void btnNactiKurzClick();
    int sleva() const { return vysledekSlevy_; }
    // "Celková sleva" offered (a caller that adds the total-discount line).
    void UkazCelkovouSlevu();
    // The caller checks the numbers and tells the user what is wrong with
    // one: a button is there as soon as its edit holds any text.
    void KontrolaHodnotVolajicim();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void vytvorOvladani();
    void vytvorRezimyDPH(class QGridLayout* l, int& radek);
    int vysledekSlevy_ = 26;
    bool celkovaSleva_ = false;
    bool kontrolaVolajicim_ = false;
    QLabel* labelDatumKurz_ = nullptr;
};
