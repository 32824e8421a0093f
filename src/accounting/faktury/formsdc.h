#pragma once
// "Fakturace dodacích listů": the customer's delivery notes waiting for an
// invoice taken into the issued invoice being entered. The customer is
// chosen first when the invoice has none; the notes start marked; Space or
// Insert toggles a mark, Enter or a double click takes the current note,
// "Převzít označené DL" the marked ones in list order (within the order
// filter). The lines go into the invoice's line buffer and the head takes
// the customer, delivery address, contact and order where it has none; the
// notes are marked invoiced only when the invoice is written.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>
#include "accounting/faktury/dodacilisty.h"

class MemTable;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QStandardItemModel;

class TFormSDC : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDC(QWidget* parent = nullptr);

    // Set by the opener.
    QString NazevDO;            // the invoice's customer; empty: chosen first here
    int zpusobF = 0;            // 0 a line per VAT band and note, 1 a heading line and the note's lines
    MemTable* DatH = nullptr;   // the invoice head buffer
    MemTable* DatP = nullptr;   // the invoice line buffer
    QList<int64_t> SeznamDok;   // notes the invoice's lines carry already
    doklad::Sazby sazby;        // the firm's current rates
    int uzel = 0;               // this site's node when only its notes are offered, else 0
    int objPOdbCis = 0;         // 3: items take the customer's designations and list prices

    QSet<int64_t> Seznam;       // the marked notes
    int cel = 0;                // notes listed
    bool vyberDL = false;       // the note list is shown

    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *btnDL1 = nullptr, *btnDL2 = nullptr, *btnKonec = nullptr;

    void UkazDL();
    void NaplnFir();
    void Prevzit(int zpus);
    void OznacDL();
    void UkazPocetDL();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukazOdberatele();
    void ukazRadky();
    void vyber();                 // Enter or a double click
    std::vector<int> viditelne() const;   // the note rows the order filter shows
    void zapisMistoDod(const fv::HlavaDL& h);
    std::vector<fv::OdberatelDL> odberatele_;
    std::vector<fv::HlavaDL> listy_;
    QStandardItemModel *model1_ = nullptr, *model2_ = nullptr;
    QDate datVyst_;
    bool ukazano_ = false;
};
