#pragma once
// "Stav polotovarů a výrobků": the templates of the semi-product and product
// stock (warehouses, prefix length, item lines) kept, written per template,
// and computed into a grid of summed balances per warehouse, printed and
// exported to CSV. The items book opens it with its marks, which "Načíst
// položky" turns into lines of the current template.
#include <QDateTime>
#include <QDialog>
#include <QMap>
#include <QSet>
#include <QStringList>
#include "platform/memtable/memtable.h"

class MemTableModel;
class QPushButton;
class QTabWidget;
class QTableView;

class TFormSEY : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEY(const QStringList& polozky, QWidget* parent = nullptr);
    ~TFormSEY() override;

    MemTable S161{QStringLiteral("S161")}, S162{QStringLiteral("S162")}, Dat21{QStringLiteral("Dat21")};
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QTableView *DBGridSablony = nullptr, *DBGridRadky = nullptr, *DBGridStavy = nullptr;
    QPushButton *btnVypocet = nullptr, *btnTisk = nullptr, *btnOpravit = nullptr, *btnZapsat = nullptr,
                *btnZrusit = nullptr, *btnNactiPol = nullptr, *btnExport = nullptr, *btnKonec = nullptr;
    bool bF9 = false;

    // "Výpočet": the states of the current template as written.
    void btnVypocetClick();
    void btnTiskClick();
    void btnExportClick();
    // "Opravit": the templates and lines editable (Insert adds a row,
    // Ctrl+Delete removes one); "Zapsat" writes the changed templates,
    // "Zrušit změny" reads them all again.
    void btnOpravitClick();
    void btnZapsatClick();
    void btnZrusitClick();
    // "Načíst položky": the opener's items as lines of the current template.
    void btnNactiPolClick();
    void NactiSablony();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavSablony();
    void nastavTlacitka();
    void filtrujRadky();
    int aktualniSablona() const;
    void konecOprav();
    QStringList seznPol_, sloupce_;
    QString nazev_;
    int vypoctena_ = 0;
    QMap<int, QDateTime> nactene_;
    QSet<int> zmenene_, smazane_;
    MemTableModel *modelSablon_ = nullptr, *modelRadku_ = nullptr, *modelStavu_ = nullptr;
};
