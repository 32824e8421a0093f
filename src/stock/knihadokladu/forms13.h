#pragma once
// The book of stock documents "Příjemky, výdejky": every written stock
// document of the year as a book over S021, the only place to correct, cancel
// or copy one, with its prints, delivery routes, purchase checks, discounts
// and serial numbers on pages of their own, and the document commands of its
// action menu. Its data work is in services of this folder without widgets.
#include <cstdint>
#include <memory>
#include "books/formh90.h"
#include "platform/currency.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTableView;

class MemTable;
class QLineEdit;
class TVyberRadkuDialog;
class MemTableModel;
namespace stock::rozvozy { struct Rozvoz; }
namespace stock::sestavyknihy { struct VyberPrehledu; }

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

    // The caption with the current stock month ("Příjemky, výdejky - 4/2026"),
    // the archive's own caption in the archive; the month close posts it.
    Q_INVOKABLE void NastavTitulekMesice();

    // ---- the book window, F2, F9 and cancel (forms13.cpp, forms13_kniha.cpp)
    enum Stranka { StrSeznam = 0, StrDetail = 1, StrRozvozy = 2, StrNakupy = 3, StrSlevy = 4, StrEvidCisla = 5 };

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // The base's write: the new route while one is entered, the corrected
    // numbers while the purchases page corrects, else the base's.
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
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
    QPushButton* btnTiskEtiket = nullptr;
    QPushButton* btnUzavNak = nullptr;        // "Uzávěrka nák.": the purchase closing
    void btnUzavNakClick();
    void mnuCF8_9Click();                     // "Export dat pro GFK"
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
    // F6: the print list of the routes page (S052) or of the book, then the base's print.
    void btnF6Click(QObject* sender = nullptr) override;
    // The entry of the print list the current document preselects.
    void NastavCisloSest(int& c) override;
    // Prints `rname` for the current document, the marked ones or the current
    // route; `konecTisk` when it printed (the book's PripravDataTisk hands every
    // report of its print list here).
    void PripravTiskKnihy(int zpus, const QString& rname, bool& konecTisk);
    // With the switch on or when not previewing, and documents marked: asks
    // whether to print them and, on yes, puts their numbers into `seznam`.
    bool SeznamOznacenych(bool prepinac, int zpus, const QString& nazev, QString& seznam);
    // The print language of document `doklad` ("?" the template's own); a
    // cancelled choice sets `konecTisk`.
    void UrciJazykTisku(int64_t doklad, bool pp, QString& jazyk, bool& konecTisk);
    // The carrier's tracking number of the document's parcel `cKod` (the lower
    // grid's parcel page shows the parcel state by it).
    QString CisloSledovaniBaliku(const QString& cKod, const QString& zpusDopr) const;
    // The current list document's number, 0 when there is none.
    int64_t dokladTisku() const;
    // The print of a tax document and of a delivery note (dispatched by prefix).
    void tiskDanovehoDokladu(int zpus, const QString& rname, bool& konecTisk);
    void tiskDodacihoListu(int zpus, const QString& rname, bool& konecTisk);
    // The route sheet or loading summary of the current route.
    void tiskRozvozu(int zpus, const QString& rname, bool& konecTisk);
    // The further prints of the list (forms13_sestavy.cpp): the report `rname`
    // filled and run when it is one of them (true), else false.
    bool tiskSestavyKnihy(int zpus, const QString& rname);
    // Runs template `sablona` over the print table with the parameters after its name.
    void tiskTabulky(const QString& sablona, const QStringList& parametry, int zpus);
    // The disposal protocol of `doklad` after its dialog.
    void tiskLikvidace(int zpus, int64_t doklad);
    // An overview of the lines after its dialog `d`, or its rows exported as CSV.
    // `karty` the keys of the marked stock cards the overview may select by.
    void tiskPrehledu(int zpus, TVyberRadkuDialog& d, const QStringList& karty = {});
    // The purchases by supplier summed into a workbook of the user's choice.
    void ulozPrehledNakupu(MemTable& nakupy);
    // The sales overview after its dialog.
    void tiskProdeje(int zpus);
    // The partner's file of the installation instead of the overview
    // (forms13_exportyprodeje.cpp): the dialog's inputs, the file saved where
    // the user confirms.
    void exportProdeje(const class TFormSDG& d);
    // "Uzávěrka nák." by the items' average prices (forms13_uzaverka.cpp).
    void uzaverkaPrumCen();
    void exportIntrastat(MemTable& data, const stock::sestavyknihy::VyberPrehledu& v);
    // The corrections of the documents after their dialog.
    void tiskOprav(int zpus);
    // The discount report of the last computation on the discounts page.
    void tiskSlev(int zpus, const QString& rname);
    bool slevyVypocteny() const;
    std::shared_ptr<MemTable> DatSestavy;   // the rows of the print run last
    // (declarations of the prints go above this line)

    // ---- delivery routes (forms13_rozvozy.cpp)
    // Builds the page "Rozvozy" (called by the constructor).
    void postavRozvozy();
    QWidget* TabRozvozy = nullptr;
    QTableView *gridRozvozy = nullptr, *gridDokladyRozvozu = nullptr;
    QLineEdit *editKniha = nullptr, *editRozvoz = nullptr, *editDatum = nullptr, *editTrasa = nullptr,
              *editNazevTrasy = nullptr, *editCisD = nullptr, *editJmeno = nullptr, *editSPZ = nullptr,
              *editUzivatel = nullptr, *editPoznamka = nullptr;
    // Shared pointers: they free what they hold without the book knowing its types.
    std::shared_ptr<MemTable> DatRozvozy, DatDokladyRozvozu, DatPrevzate, DatTiskRozvozu;
    MemTableModel *modelRozvozu = nullptr, *modelDokladuRozvozu = nullptr, *modelPrevzatych = nullptr;
    bool porizeniRozvozu = false;
    // The route being entered or the current one of the list.
    std::shared_ptr<stock::rozvozy::Rozvoz> rozvoz_;
    QString puvodniHodnota_;   // the value of the field entered, to tell a change on leaving it
    bool jeHodnotaPuvodni_ = false;
    // The routes page is shown.
    bool naStranceRozvozu() const;
    // The list of routes, the current route and its documents.
    void ObnovRozvozy(int64_t naRozvoz = 0);
    void NactiRozvoz();
    // F2 on the routes page: a new route, taking the marked documents over.
    void StartPorizeniRozvozu();
    // The write of the new route as one piece of work for the base's write
    // (the book's PripravZapis hands it over on the routes page); ZapisRozvozu
    // runs it at once; true when it was written.
    void PripravZapisRozvozu(TUkonKnihy& ukon, bool& dokoncit);
    bool ZapisRozvozu();
    // What the last route write did (its number, the documents it took and left).
    int64_t zapsanyRozvoz_ = 0;
    QList<int64_t> vynechaneDoklady_;
    // Back to browsing the routes.
    void StartProhlizeniRozvozu();
    // A route field entered and left (route code and carrier looked up on change).
    void RozvozPoleEnter(QLineEdit* e);
    void RozvozPoleExit(QLineEdit* e);
    // The edit fields from the route and back.
    void ukazRozvoz();
    void prevezmiPoleRozvozu();
    // (declarations of the routes go above this line)

    // ---- purchase checks (forms13_nakupy.cpp)
    // Builds the page "Nákupy" (called by the constructor).
    void postavNakupy();
    void napojNakupy();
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
    void postavStrankuSlev();
    void postavStrankuEvidCisel();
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
    // Shows the menu's items for the current document as they apply to it.
    void MenuF8Popup();
    // The document commands; each writing one needs the right F9 on S021.
    void mnuCF8_1Click();       // the document's carrier, or out of dispatch
    void mnuCF8_4Click();       // invoiced flag of a delivery note
    void mnuCF8_5Click();       // cash or card payment of a sale
    void mnu_CF8_PoznClick();   // note of the marked or the current document
    void mnuCF8_6Click();       // marked documents sent again by the transfer
    void mnuCF8_7Click();       // the invoices of the marked or the current document uploaded to FTP
    void mnuCF8_12Click();      // the invoices of the marked or the current sale mailed
    void mnuCF8A21Click();      // blocked transfer receipts marked and shown
    void mnuCF822Click();       // a transfer receipt unblocked
    void mnuCF8_EETClick(int zpus);   // a sale sent to EET: 0 a verification, 1 late registration
    // ---- the commands that hand documents on (forms13_vymena.cpp)
    void mnuCF8_VL1Click();       // the year's issue lists marked and shown
    void mnu_CF8_OznPolClick();   // the current document's items marked in the item book
    void mnu_CF8_10Click();       // the document (and a sale's invoice) written for its partner firm
    // (declarations of the action menu go above this line)
};
