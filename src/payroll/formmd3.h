#pragma once
// "Příkaz k úhradě z mezd": the payment lines of one payroll month, filled
// group by group (one button per group) and reviewed in the grid. The lines
// come from payroll/prikazzmezd.h; the window only reads and shows them.
#include <QDialog>
#include <memory>
#include <vector>
#include "documents/prikazuhrady.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;
namespace db { class Database; }
namespace prikazmezd { class TPrikazZMezd; }

class TFormMD3 : public QDialog {
    Q_OBJECT
public:
    explicit TFormMD3(QWidget* parent = nullptr);
    ~TFormMD3() override;

    QLineEdit* Edit1 = nullptr;                    // "Aktuální období výpočtu mezd", read-only
    QLabel *LabelZal1 = nullptr, *LabelDop1 = nullptr, *LabelSra1 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;  // quarter and year of the statutory insurance
    QCheckBox* CheckBox1 = nullptr;                // "Příkaz z archivu mezd"
    QCheckBox* CheckBox2 = nullptr;                // "zahraniční platby"
    QPushButton *btnZalohy = nullptr, *btnDoplatky = nullptr, *btnSrazky = nullptr, *btnSocPoj = nullptr,
                *btnDan = nullptr, *btnZdrav = nullptr, *btnPripoj = nullptr, *btnZakPoj = nullptr;
    // "Zapsat do příkazu": the lines handed to the payment order being entered.
    QPushButton* btnZapsat = nullptr;
    QPushButton* btnKonec = nullptr;
    QTableView* CRDBGrid1 = nullptr;
    // The lines made, with the columns of a payment-order line that payroll fills.
    MemTable M056{QStringLiteral("M056")};

    // The lines made, as lines of a payment order.
    std::vector<prikaz::Radek> RadkyPrikazu();
    void CheckBox1Click();
    void CheckBox2Click();
    void btnZalohyClick();
    void btnDoplatkyClick();
    void btnSrazkyClick();
    void btnSocPojClick();
    void btnDanClick();
    void btnZdravClick();
    void btnPripojClick();
    void btnZakPojClick();
    // "Zapsat do příkazu": a line without the payee's account is no payment
    // the order can take; such lines are named (whom they pay, what, where
    // the account is kept) before the others are handed over, and with no
    // line left to hand over the dialog stays open.
    void btnZapsatClick();

private:
    std::vector<QString> prijemci_;   // whom each row of M056 pays, for the messages
    std::unique_ptr<prikazmezd::TPrikazZMezd> prikaz_;
    MemTableModel* model_ = nullptr;
    int prevzato_ = 0;   // lines of the current reader already in M056
    int posun_ = 0;      // rows M056 held when the current reader started

    void TestArchivu();
    void zdroj(db::Database& data);
    void NactiObdobi();
    void NactiPocty();
    // One group filled: the button disabled, the fill run, its new lines
    // shown, a message for the user, the focus back on the grid.
    template <class Fill>
    void naplnit(QPushButton* b, Fill fill);
    void prevezmi();
    void povolSkupiny(bool povolit);   // the seven groups besides the top-ups
};

// The payment-order book reaches this window through the documents' hand-over.
void RegistrujPrikazZMezd();
