#pragma once
// "Stav firmy - informace o firmě": the administrator's quick picture of the
// open firm. The page "Finance" holds the ageing of the unpaid received and
// issued invoices and the date of the latest payment booked, "Zásoby" the
// stock per warehouse and the open orders, "Prodej" the stock year's sales
// by month, week or day, "Knihy" the record counts of the main books
// ("Výpočet" counts again). Each page computes when first shown; the figures
// are the service's (admin/sluzbah12.h).
#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFormH12 : public QDialog {
    Q_OBJECT
public:
    explicit TFormH12(QWidget* parent = nullptr);

    QLabel *LabelFirma = nullptr, *LabelDatum = nullptr, *LabelUhrady = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableWidget *DBGridFinance = nullptr, *DBGridZasoby = nullptr, *DBGridProdej = nullptr, *DBGridKnihy = nullptr;
    QLabel* LabelObjednavky = nullptr;
    QPushButton *btnMesice = nullptr, *btnTydny = nullptr, *btnDny = nullptr;
    QPushButton *btnVypocet = nullptr, *btnKonec = nullptr;

    void SpoctiFinance();
    void SpoctiZasoby();
    // 0 by month, 1 by week, 2 by day.
    void SpoctiProdej(int po);
    void SpoctiKnihy();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void stranka(int index);
    void stavba();
    bool finance_ = false, zasoby_ = false, prodej_ = false, knihy_ = false;
};

// "Správce → Stav firmy - INFO", modal.
void OtevriStavFirmy();
void RegistrujStavFirmy();
