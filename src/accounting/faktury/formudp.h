#pragma once
// "Hromadná fakturace dodacích listů": the period's delivery notes waiting
// for an invoice loaded per customer ("Načíst DL"), then one invoice written
// for each customer ("Zapsat faktury"). A view over fakturacedl.h. The
// dialog ends with OK only after invoices were written; the opener then
// shows them.
#include <QDate>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>
#include "accounting/faktury/fakturacedl.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QTableView;
class QStandardItemModel;

class TFormUDP : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDP(QWidget* parent = nullptr);

    // DatA1: the period and the issue date (set by the opener).
    QDate Datum1, Datum2, DatVyst;
    void UkazZadani();

    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    QLabel* LabelDatVyst = nullptr;
    QPushButton *btnNactiDL = nullptr, *btnZapis = nullptr, *btnKonec = nullptr;
    QTableView *CRDBGrid1 = nullptr, *CRDBGrid2 = nullptr;

    int64_t cisFa1 = 0;     // the first invoice written
    QString seznFak;        // every invoice written, separated by ","
    QString errText, msgText;

    void btnNactiDLClick();
    void btnZapisClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool ctiObdobi();
    void ukazOdberatele();
    void ukazListy();
    std::vector<fv::OdberatelFakturace> odberatele_;
    QStandardItemModel *modelA2_ = nullptr, *modelA3_ = nullptr;
};
