#pragma once
// "Přenos dat": the administrator's window of the node-to-node transfer by
// files, a book over the batch journal H081. "Výstup dat" (F2) selects the
// documents of a kind for a node and writes the batch; "Příjem dat" (F9)
// lists the batches waiting in a node's folder and applies one; the page
// "Porovnání skladu" compares the items, a warehouse's cards and a month's
// stock lines with another node and queues the differing items. The work is
// the services' (vystupdat, prijemdat, porovnani, sluzbah11); the window
// only shows and asks.
#include <memory>
#include "admin/prenos/sluzbah11.h"
#include "books/formh90.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QVBoxLayout;
namespace db { class Database; }

// Opens the window from the main menu; only for the administrator.
void OtevriPrenosDat();
// The stock document book when it is open, and the documents marked in it.
TFormH90* KnihaDokladuSkladu();
QStringList OznaceneDokladySkladu();

class TFormH11 : public TFormH90 {
    Q_OBJECT
public:
    TFormH11(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormH11() override;

    // ---- the detail page
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;   // kinds, nodes
    QLineEdit *EditDruh = nullptr, *EditUzel = nullptr, *EditDavka = nullptr, *EditDatum = nullptr, *EditObdobi = nullptr,
              *EditVytvoril = nullptr, *EditZapis = nullptr, *EditPocet = nullptr;
    QPushButton* btnVytvor = nullptr;
    QTabWidget* PageControlD = nullptr;
    QPlainTextEdit* MemoProtokol = nullptr;
    QTableWidget* GridData = nullptr;
    // ---- the side panel
    QGroupBox* RadioGroupH11ABox = nullptr;
    QButtonGroup* RadioGroupH11A = nullptr;
    QPushButton *btnPrenWD = nullptr, *btnNastavGenX = nullptr, *btnAddPrenos = nullptr;
    // ---- the comparison page
    QWidget* TabSheet3 = nullptr;
    QLineEdit *EditSklad = nullptr, *EditNazevSkladu = nullptr, *EditServer = nullptr, *EditDatabaze = nullptr,
              *EditPocetR = nullptr;
    QLineEdit* LabelStav = nullptr;
    QAction* mnuRozdilneDoklady = nullptr;   // the comparison grid's menu
    QPushButton *btnKontrolaSkladu = nullptr, *btnKontrolaDokladu = nullptr, *btnKontrolaPolozek = nullptr,
                *btnOpravRoz = nullptr;
    QButtonGroup* RadioGroup31 = nullptr;
    QRadioButton* filtr31[4] = {};
    QTableWidget* GridPorovnani = nullptr;
    QTabWidget* PageControl31 = nullptr;     // "Protokol", "Detail položky", "Rozdíly cen"
    QPlainTextEdit* MemoPorovnani = nullptr;
    QWidget *TabDetail31 = nullptr, *TabCeny31 = nullptr;
    QLabel* popisDetailu31[5] = {};
    QLineEdit* detail31[5][4] = {};          // local, other, difference, total difference
    QLineEdit *EditDokladRadek = nullptr, *EditDatumRadku = nullptr, *EditDruhPohybu = nullptr;
    QLineEdit* ceny31[4][2] = {};            // local and other price

    // ---- the state of an entry
    QString druhDat;
    int proUzel = 0;
    QString zpusobPren, adresar;
    TVyberDavky vyber;
    std::vector<TPruvodka> pruvodky;
    TKontextPrenosu kontext;
    TVysledekPorovnani porovnani;
    int kontrola1 = 0;

    // ---- the book's operations
    void DetailSetFocus() override {}
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void TestZrusit(bool& zrusit) override { zrusit = false; }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = false; }
    void btnZapsatClick(QObject* sender = nullptr) override;

    void ListBox1Click();
    void ListBox2Click();
    void btnVytvorClick();
    void RadioGroupH11AClick(int id);
    void ZapisProtokol(const QString& text);
    // the comparison page and the set-up commands (formh11_porovnani.cpp)
    void DBEditA31Enter();
    void Kontrola(TDruhPorovnani druh);
    void RadioGroup31Click(int id);
    void btnOpravRozClick();
    void mnuRozdilneDokladyClick();
    void btnNastavGenXClick();
    void btnAddPrenosClick();
    void ZavriVzdalenou();
    void NastavPopisyDetailu(int rezim);
    void P011AfterScroll(int radek);
    void CRDBGridA31DblClick(int radek);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    void postavStranu();
    void postavPorovnani();
    void vyberDavky();
    void nactiPruvodky();
    void ukazPruvodku(int radek);
    bool zapisVystupu();
    bool zapisPrijmu();
    void ukazPorovnani();
    void postavDetailPorovnani(QVBoxLayout* obal);
    const TRadekPorovnani* radekPorovnani(int radek) const;
    std::unique_ptr<db::Database> vzdalena_;
    bool plnimSeznam_ = false;
};
