#pragma once
// "Inventury skladu": the book of a warehouse's inventories. The detail page
// holds the head (warehouse, dates, number), the list made from the cards
// with the counts typed into it, and the evaluation: the differences and
// their totals, the closing and its cancel. The window holds the head and the
// lines in memory; the reads, the write, the differences and the count files
// are the service's (stock/inventura/inventura.h, uzaverkainventury.h).
#include <QSet>
#include <memory>
#include <vector>
#include "books/formh90.h"
#include "stock/inventura/inventura.h"

class MemTable;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTabBar;

class TFormS45 : public TFormH90 {
    Q_OBJECT
public:
    TFormS45(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormS45() override;

    QLineEdit *EditSklad = nullptr, *EditNazevSkladu = nullptr, *EditDatum = nullptr, *EditCisloInv = nullptr,
              *EditDatumUzav = nullptr;
    // the quick-entry strip: a barcode or an item number finds the line, the quantity counts it
    QLineEdit *EditCarKod = nullptr, *EditCislo = nullptr, *EditMnoz = nullptr;
    // the search of the strip by name, description and sales price
    QLineEdit *EditNazev = nullptr, *EditPopis = nullptr, *EditPCena = nullptr;
    QComboBox* ComboZobrazit = nullptr;      // "Zobrazit": the views of the lines
    QCheckBox* CheckBoxOznacene = nullptr;   // "Vybrat označené karty"
    QPushButton *btnVytvorit = nullptr, *btnNaplnStav = nullptr, *btnVypocet = nullptr, *btnUzavrit = nullptr,
                *btnKarta = nullptr, *btnPolozka = nullptr, *btnExport = nullptr, *btnImport = nullptr;
    QTabWidget* PageControlInv = nullptr;    // "Inventurní seznam", "Vyhodnocení"
    QTableWidget* CRDBGridA22 = nullptr;     // the lines; only STAV is typed
    QTableWidget* GridSoucty = nullptr;      // the fifteen totals
    QPlainTextEdit* MemoLog = nullptr;       // the steps of the difference computation
    QTabBar* TabRozdily = nullptr;           // "Přebytky", "Úbytky", "Nezadané"
    QTableWidget* GridRozdily = nullptr;     // the lines of the chosen tab
    QAction* mnuZrusitUzaverku = nullptr;    // F8 menu: "Zrušit uzávěrku inventury"

    static const QStringList& Sloupce();

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void SkladZadan();
    // "Vybrat označené karty": the inventory takes the cards marked in the stock-card book.
    void OznaceneKarty(bool ano, bool zprava);
    void btnVytvoritClick();
    void btnVypocetClick();
    void btnUzavritClick();
    void mnuZrusitUzaverkuClick();
    void btnExportClick();
    void btnImportClick();
    void btnNaplnStavClick();
    void btnKartaClick();
    void CarKodZadan();
    void CisloPsano(const QString& text);
    void ZapisMnozstvi();
    void btnPolozkaClick();
    // The view chosen in "Zobrazit": the lines outside it are hidden.
    void ZobrazitZmena();

    const stock::inventura::HlavaInventury& hlava() const { return hlava_; }
    const std::vector<stock::inventura::RadekInventury>& radky() const { return radky_; }

protected:
    // F8 the stock card of the current line, Shift+F9 its item.
    void keyPressEvent(QKeyEvent* e) override;

private:
    stock::inventura::HlavaInventury hlava_;
    std::vector<stock::inventura::RadekInventury> radky_;
    bool plni_ = false;          // the grid is being filled: its changes are no typing
    QSet<QString> nalezene_;     // the items the description search found ("Vyhledané")
    std::unique_ptr<MemTable> tisk_;
    bool skladVolny_ = true;

    void postavStranku();
    void postavVyhodnoceni();
    void postavHledani(QHBoxLayout* pas);
    void hledej(int podle, const QString& text);
    void seradRadky();
    void ukazHlavu();
    void ukazRadky();
    void ukazRadek(int r);
    int radekPolozky(const QString& cislo) const;
    void ukazSoucty();
    void ukazRozdily();
    void povolEditaci(bool ano);
    void bunkaZmenena(int r, int c);
    bool kontrolaOtevrene(bool zprava);
    void nactiZeSeznamu();
    QString souborExportu() const;
};

// Registers the book's descriptor on "Sklady → Inventury".
void RegistrujInventury();
