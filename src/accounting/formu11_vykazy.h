#pragma once
// The page "Účetní výkazy" of the journal window: the period range, the
// computation of the balance sheet and the profit and loss statement, and the
// control sets that explain the figures. A view of the statement service.
#include <QWidget>
#include <functional>
#include "accounting/vykazy.h"
#include "books/provadecukonu.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TStrankaVykazu : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaVykazu(QWidget* parent = nullptr);

    // Prepares the page once, when it is first shown.
    void TabSheet9Show();
    void btnVypocetVykClick();
    void CheckBoxA92Click();

    QLineEdit* DBEditA91 = nullptr;   // first period
    QLineEdit* DBEditA92 = nullptr;   // last period
    QLineEdit* DBEditA93 = nullptr;   // first date
    QLineEdit* DBEditA94 = nullptr;   // last date
    QPushButton* btnVypocetVyk = nullptr;
    QCheckBox* CheckBoxA91 = nullptr;   // in thousands
    QCheckBox* CheckBoxA92 = nullptr;   // abridged
    QCheckBox* CheckBoxA93 = nullptr;   // without zero rows
    QPushButton* btnVystupDat = nullptr;
    QPushButton* btnKorVyp = nullptr;
    QTabWidget* PageControlA91 = nullptr;
    QTableWidget* CRDBGridA91 = nullptr;
    QTableWidget* CRDBGridA92 = nullptr;
    QTabWidget* PageControlA92 = nullptr;
    QPlainTextEdit* MemoA941 = nullptr;
    QTableWidget* GridA94 = nullptr;      // code-list errors
    QTableWidget* GridA95 = nullptr;      // row contents
    QLineEdit* EditAktiva = nullptr;
    QLineEdit* EditPasiva = nullptr;
    QLineEdit* EditHVRozvaha = nullptr;
    QLineEdit* EditHVVysledovka = nullptr;

    // "Minulé roky": the prior-year columns of the statement rows.
    class QTabBar* TabControlA93 = nullptr;
    QTableWidget* CRDBGridA93 = nullptr;
    QPushButton* btnVypocetMR = nullptr;
    QPushButton* btnNulujMR1 = nullptr;
    QPushButton* btnPresunMR2 = nullptr;
    QPushButton* btnNaplnTisiceMR = nullptr;
    void btnNulujMR1Click();
    void btnPresunMR2Click();
    void btnNaplnTisiceMRClick();
    void btnVypocetMRClick();
    void btnVystupDatClick();
    void btnKorVypClick();

    const vykazy::Vysledek& vysledek() const { return vysledek_; }

protected:
    // The range edits' enter, key, exit handlers.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukaz();
    void ukazVykaz(QTableWidget* g, const vykazy::Vykaz& v);
    void ZobrazSoucty();
    void nactiMinule();
    int typMinulych() const;
    bool pravoOprav() const;
    void zapisMinule(const std::function<TVysledekUkonu(TProvadecUkonu&)>& ukon, const QString& hotovo = {});
    bool pripraveno_ = false;
    bool kontroluji_ = false;
    vykazy::Vysledek vysledek_;
};
