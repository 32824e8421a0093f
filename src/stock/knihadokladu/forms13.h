#pragma once
// The book of stock documents "Příjemky, výdejky": every written stock
// document of the year as a book over S021, the only place to correct, cancel
// or copy one, with its prints, delivery routes, purchase checks, discounts
// and serial numbers on pages of their own, and the document commands of its
// action menu. Its data work is in services of this folder without widgets.
#include <cstdint>
#include "books/formh90.h"
#include "platform/currency.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTableView;

namespace stock {
// Registers the book's descriptor (menu command "mnuSklDok"); called once at start-up.
void RegistrujKnihuDokladu();
}   // namespace stock

// Opens the book from the main menu ("Sklady → Příjemky, výdejky").
void OtevriSkladoveDoklady(const QString& aText = QStringLiteral("Příjemky, výdejky"), const QString& aKlic1 = {},
                           const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormS13 : public TFormH90 {
    Q_OBJECT
public:
    TFormS13(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS13() override;

    // ---- the book window, F2, F9 and cancel (forms13.cpp, forms13_kniha.cpp)
    enum Stranka { StrSeznam = 0, StrDetail = 1, StrRozvozy = 2, StrNakupy = 3, StrSlevy = 4, StrEvidCisla = 5 };

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void TestZrusit(bool& zrusit) override;
    void AfterOznac(bool zn1) override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;

    // The archive tables SA21/SA22 are shown instead of S021/S022 (the archive
    // comes with the archive of documents; the book keeps to the current tables).
    bool archiv = false;
    // The sum of FAKTCELK over the marked documents, shown under the filters.
    Currency celkKc;
    // The document whose correction was opened last (the list finds it after the correction).
    int64_t opravovanyDoklad = 0;

    QGroupBox* RadioGroupUzelBox = nullptr;
    QButtonGroup* RadioGroupUzel = nullptr;   // "Podle původu": all, local, the workstation's book
    QPushButton* btnArchiv = nullptr;
    QLabel* LabelOznaceno = nullptr;          // the count and sum of the marked documents
    // The detail page: the head, the lines and the serial numbers of the current line.
    QLabel* LabelHlava = nullptr;
    QTableView* DBGridS022 = nullptr;
    QTableView* DBGridS023 = nullptr;
    TSeznamKnihy *DatS022 = nullptr, *DatS023 = nullptr;

    // The list's current document number, 0 when none.
    int64_t aktualniDoklad() const;
    // "Podle původu": 0 all documents, 1 this node's and every transfer receipt, 2 the workstation's book.
    void RadioGroupUzelClick(int volba);
    // Counts and sums the marks afresh and shows them (hidden when none).
    void UkazSoucetOznacenych();
    // The document's head, lines and serial numbers on the detail page.
    void NactiDetail();
    // The correction guards, in their order; true when the correction may open.
    // `blokujVL` says whether the issue list is to be blocked for it.
    bool KontrolaOpravy(int64_t doklad, bool& blokujVL);

    // The warehouse and item of the current line: of the lines under the list
    // on the list page, of the detail's lines elsewhere; false when there is none.
    bool polozkaRadku(int& sklad, QString& cislo) const;
    // F8: the stock card of the current line's item; Alt+F8: the item's state.
    void btnF8Click();
    void btnStavPolClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavKnihu();
    void postavDetailDokladu();
    void nactiSerioveCisla();
    // (declarations of the book window go above this line)
public:

    // ---- prints (forms13_tisk.cpp)
    // Adds the print commands and what they need to the window (called by the constructor).
    void postavTisk();
    // (declarations of the prints go above this line)

    // ---- delivery routes (forms13_rozvozy.cpp)
    // Builds the page "Rozvozy" (called by the constructor).
    void postavRozvozy();
    // (declarations of the routes go above this line)

    // ---- purchase checks (forms13_nakupy.cpp)
    // Builds the page "Nákupy" (called by the constructor).
    void postavNakupy();
    // The page and its views: 0 the receipts whose numbers F9 corrects, 1 the
    // comparison with the invoices and cash expenses, 2 the number-series check.
    QWidget* TabSheet2 = nullptr;
    QButtonGroup* RadioGroupA41 = nullptr;
    QLineEdit *EditA4Obdobi = nullptr, *EditA4Knihy = nullptr, *EditA4SU = nullptr, *EditA4MinRozdil = nullptr;
    QDateEdit *DateA4Datum1 = nullptr, *DateA4Datum2 = nullptr;
    QComboBox* ComboBoxA4Porovnani = nullptr;
    QCheckBox *CheckBoxA40 = nullptr, *CheckBoxA41 = nullptr, *CheckBoxA42 = nullptr, *CheckBoxA43 = nullptr;
    QPushButton *btnKontrolaPrijemek = nullptr, *btnKontrolaCisRad = nullptr, *btnTiskRoz = nullptr;
    QTableView* DBGridA41 = nullptr;
    QMenu* mnuNakA = nullptr;
    void TabSheet2Show();
    void RadioGroupA41Click(int pohled);
    void btnKontrolaPrijemekClick();
    void btnKontrolaCisRadClick();
    void CheckBoxA43Click();
    void mnuNakA1Click();
    void btnTiskRozClick();
    // The differences printed with the report `rname` in output mode `zpus`.
    void TiskRozdilu(int zpus, const QString& rname, int kopie = 1, int od = 1, int po = 9999);
    // The book's correction, write and return to browsing while the page is shown
    // (view 0): true when the page took the command. The book window's
    // btnOpravitClick, StartPorizeni, PripravZapis and StartProhlizeni call them first.
    bool NakupyOpravit();
    bool NakupyStartPorizeni();
    bool NakupyPripravZapis(TUkonKnihy& u, bool& dokoncit);
    bool NakupyStartProhlizeni();
    // The write of the corrected numbers while the page corrects; otherwise the base's.
    void PripravZapis(TUkonKnihy& u, bool& dokoncit) override;
    bool NakupyOpravuje() const { return opravaNakupu_; }
    int pohledNakupu() const { return pohledNakupu_; }
    class MemTable& tabulkaNakupu(int pohled) const;
    struct StavNakupu;
    std::shared_ptr<StavNakupu> nakupy_;
    bool opravaNakupu_ = false;
    int pohledNakupu_ = 0;
    // (declarations of the purchase checks go above this line)

    // ---- discounts and serial numbers (forms13_slevy.cpp)
    // Builds the pages "Slevy" and "Evidenční čísla" (called by the constructor).
    void postavSlevy();
    QWidget *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    // "Slevy": the selection, the evaluation and the table of discounts.
    QDateEdit *DateA5Datum1 = nullptr, *DateA5Datum2 = nullptr;
    QLineEdit *EditA5Sklad1 = nullptr, *EditA5Sklad2 = nullptr, *EditA5Dp1 = nullptr, *EditA5Dp2 = nullptr;
    QButtonGroup* RadioGroupA51 = nullptr;
    QLabel* LabelA51 = nullptr;
    QCheckBox* CheckBoxA51 = nullptr;
    QPushButton* btnVypocetSlev = nullptr;
    class QProgressBar* ProgressBarA51 = nullptr;
    QTableView* CRDBGridA51 = nullptr;
    void TabSheet3Show();
    void btnVypocetSlevClick();
    void CRDBGridA51DblClick();
    // "Evidenční čísla": the search row, the direction and the list.
    QLineEdit *DBEditA61 = nullptr, *DBEditA62 = nullptr;
    QButtonGroup* RadioGroupA61 = nullptr;
    QTableView* CRDBGridA61 = nullptr;
    QPushButton* btnTiskDokl = nullptr;
    void TabSheet4Show();
    void RadioGroupA61Click(int smer);
    void NastavFiltrEvidCisel();
    void btnTiskDoklClick();
    class MemTable& tabulkaSlev() const;
    class MemTable& tabulkaEvidCisel() const;
    struct StavSlev;
    std::shared_ptr<StavSlev> slevy_;
    // (declarations of the discounts and serial numbers go above this line)

    // ---- the action menu's document commands (forms13_akce.cpp)
    // Adds the document commands to the action menu (called by the constructor).
    void postavAkce();
    // (declarations of the action menu go above this line)
};
