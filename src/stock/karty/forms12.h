#pragma once
// The stock-card book "Skladové karty": the cards of all warehouses as a book
// over the card list S11B, the card on its detail page, the cards' selling
// prices, limits and locations corrected in grids of their own pages, the
// deletion of empty cards, a new card through a new item, the drawing of the
// list (marks, physical stock under its minimum, prices in the chosen
// currency, hidden cards), the balance and movement filters and the filter by
// the item tree. The pages whose contents come with later work say so.
#include <functional>
#include <QColor>
#include <QHash>
#include <QVariant>
#include "books/formh90.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "stock/karty/limity.h"
#include "stock/karty/sluzbas12.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QVBoxLayout;
class QTableView;
class QTableWidget;
class QTreeWidgetItem;
class MemTableModel;
class TFrameSF2;
class TStrankaStavu;
namespace stock { class TMrizkaOprav; }

// Opens the stock-card book from the main menu ("Sklady → Skladové karty").
void OtevriKarty(const QString& aText = QStringLiteral("Skladové karty"), const QString& aKlic1 = {},
                 const QString& aKlic2 = {}, const QString& aKlic3 = {});

namespace stock {
// Registers the stock-card book's descriptor with the book registry; called once at start-up.
void RegistrujKnihuKaret();
}   // namespace stock

class TFormS12 : public TFormH90 {
    Q_OBJECT
public:
    TFormS12(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS12() override;

    // The supplier data dialog (S013) of an item, set by whoever opens this
    // window; unset, F9 on a supplier-price list says it is not there yet.
    std::function<void(const QString& cislo, const QString& nazev, const QString& popis)> OpravyS013;

    enum Stranka { StrSeznam = 0, StrDetail = 1, StrCeny = 2, StrLimity = 3, StrPoloha = 4, StrStavy = 5,
                   StrDiagnostika = 6 };

    // The list's condition of "Zůstatky" ("(ZUST<>0)" for "Nenulové"); the
    // card table's rules add that of the open window to the list at every opening.
    QString podminkaZustatku;
    static QString PodminkaZustatku();

    // ---- components
    QLabel* LabelMena = nullptr;
    QComboBox* ComboBoxMena = nullptr;
    QRadioButton *rbZustVsechny = nullptr, *rbZustNenulove = nullptr;             // "Zůstatky"
    QRadioButton *rbPohybVse = nullptr, *rbPohybPrijem = nullptr, *rbPohybVydej = nullptr;   // "Pohyby"
    TFrameSF2* FrameSF2 = nullptr;   // the card on the detail page
    TStrankaStavu* StrankaStavu = nullptr;   // "Stavy a obraty zásob"
    stock::TMrizkaOprav *DBGridPCeny = nullptr, *DBGridLimity = nullptr, *DBGridPoloha = nullptr;
    QTableView* DBGridA42 = nullptr;   // the movements of the current limits row
    // The settings of the limits' computation on the page "Limity": days of
    // turnover, minimum and maximum stock in days, the warehouse evaluated.
    QLineEdit *DBEditA41 = nullptr, *DBEditA42 = nullptr, *DBEditA43 = nullptr, *DBEditA44 = nullptr;
    QCheckBox* CheckBoxPV = nullptr;     // "Započíst převodky"
    QCheckBox* CheckBoxMax0 = nullptr;   // "Vybrat karty  max = 0" (the printout)
    QProgressBar* ProgressBarLim = nullptr;
    QLabel* LabelTabelator = nullptr;
    QPushButton *btnSF1 = nullptr, *btnSF8 = nullptr, *btnSF9 = nullptr, *btnStavPol = nullptr,
                *btnVypSlev = nullptr, *btnTiskEtiket = nullptr, *btnPrehledy = nullptr, *btnF5S = nullptr, *btnGrafy = nullptr,
                *btnVypocetLimitu = nullptr, *btnSmazatLimity = nullptr;
    QMenu* MenuS12 = nullptr;
    // The page "Diagnostika": the warehouse range, the title and the verdict
    // of the last check, its buttons and the cards it found.
    QLineEdit *DBEditA71 = nullptr, *DBEditA72 = nullptr, *EditA71 = nullptr, *EditA72 = nullptr;
    QPushButton* btnA7[8] = {};
    QPushButton *btnA79 = nullptr, *btnOznacKarty = nullptr;
    QTableWidget* CRDBGridA71 = nullptr;
    QLabel* LabelStavA7 = nullptr;   // the page's status line
    // Commands of the side panel: valuing issues below zero, the administrator's replay of average prices.
    QPushButton *btnDouctNV = nullptr, *btnPrepocetCen = nullptr;
    bool chybaDiag = false;   // the last check found a difference

    // The pages' rows of the cards, read as their grids scroll, and the
    // movements of the current limits row.
    TSeznamKnihy *DatPCeny = nullptr, *DatLimity = nullptr, *DatPoloha = nullptr;
    MemTable DatA42{QStringLiteral("DatA42")};
    MemTable DatTiskLimitu{QStringLiteral("DatTiskLimitu")};   // the rows of the limits printout
    MemTable DatA81{QStringLiteral("DatA81")};   // the rows of the turnover-rate evaluation
    MemTable DatA11{QStringLiteral("DatA11")};   // the rows of the stock-status listing
    MemTable DatZmenCen{QStringLiteral("DatZmenCen")};   // the rows of the price changes
    MemTable DatP11{QStringLiteral("DatP11")};   // the rows of the turnover export
    stock::NastaveniLimitu DatA40;   // the page's settings, from the stored ones when first shown

    // ---- state
    QString menaCen = QStringLiteral("CZK");
    Currency kurzCen = Currency::fromInt(1);
    QStringList klicV;   // the item columns of the tree levels, from level 0

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // The current card's transcript in output mode `zpus`, with its options dialog when `zadani`.
    void opisKarty(int zpus, bool zadani);
    void NastavCisloSest(int& c) override;
    void ZapniFiltr1() override;
    void NastavTablet() override;
    void AfterNajdi() override;
    void AfterDalsi() override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void btnObnovitClick(QObject* sender = nullptr) override;

    // ---- the display currency
    void NactiKurzyMen();
    void ComboBoxMenaCloseUp();
    // The price in CZK as the list shows it in the chosen currency.
    Currency cenaVMene(Currency cena) const { return stock::CenaVMene(cena, kurzCen); }

    // A list cell as it is drawn: its text and background (invalid: the grid's own).
    struct VzhledBunky {
        QString text;
        QColor pozadi;
        bool preskrtnuto = false;
    };
    VzhledBunky vzhledBunky(int radek, const QString& pole) const;

    // ---- filters and the tree
    void RadioGroupS12AClick(int volba);
    void RadioGroupS12BClick(int volba);
    void NastavOpravit();
    void SkryjCenyVariant();
    void btnUkazStromClick();
    void TreeView1Zmena(QTreeWidgetItem* uzel);

    // ---- commands
    void btnSF9Click();
    void btnStavPolClick();
    // "Podle součtu": the cards of the items whose free stock over the warehouses reaches a minimum become the marks.
    void btnF5SClick();

    // The grid and rows of a page 2 to 4; null elsewhere.
    stock::TMrizkaOprav* mrizkaStranky(int stranka) const;
    TSeznamKnihy* dataStranky(int stranka) const;
    // The page's row of the grid's cursor, -1 when none.
    int radekStranky(int stranka) const;
    // Loads the page's rows afresh, on the list's current card.
    void NactiStranku(int stranka);

    // ---- the limits (forms12_limity.cpp)
    // The page "Limity" shown: the settings read once, the grid loaded.
    void TabSheet4Show();
    // The limits grid for the page's warehouse, on the list's current card.
    void NactiLimity();
    // "Výpočet limitů" and "Smazat limity": into the page's edit, written by "Zapsat".
    void btnLimVypocetClick();
    void btnLimVymazClick();
    // The limits printout with its dialog "Tisk limitů"; `konecTisk` stays set (it prints itself).
    void TiskLimitu(int zpus, bool& konecTisk);
    // "Tisk stavu zásob": the dialog, the cards now or as of a date, the variant's template.
    void TiskStavuZasob(int zpus, bool& konecTisk);
    // The summaries of the page "Stavy a obraty zásob" as last computed there.
    void TiskSouhrnuStavu(int zpus, bool& konecTisk);
    // The changes of the cards' prices over a period.
    void TiskZmenCen(int zpus, bool& konecTisk);
    // The stock document of the movement the user stands on.
    void TiskDokladuPohybu();
    // The turnover-rate evaluation with its dialog "Obrátkovost zásob", printed
    // with template `sablona`; the chosen items marked in the items book when asked.
    void NaplnObratkovost(int zpus, const QString& sablona, bool& konecTisk);

    // ---- the diagnostics (forms12_diagnostika.cpp)
    void TabSheet7Show();
    // Runs check `i` (0-7) on the page's range: true when it found differences.
    // Check `i`; Shift on a quantity check compares from the cards' side.
    bool Kontrola(int i, Qt::KeyboardModifiers klavesy = {});
    void btnA79Click();
    void btnOznacKartyClick();
    // The card of a result row found in the list.
    void CRDBGridA71DblClick(int radek);
    // "Oprava obratů karty podle dokladů" of the marked cards or the current one.
    void mnuF8A8Click();
    // "Aktualizace stavu rezervací" of every card.
    void mnuF8A9Click();
    // "Zaúčtovat cenové rozdíly (zůstatky Kč)"; `modifikatory` choose the card, its warehouse or all.
    void mnuF8A2Click(Qt::KeyboardModifiers modifikatory);
    // "Doúčtuj Výd(-)"; `modifikatory` choose the card, its warehouse or all.
    void btnDouctNVClick(Qt::KeyboardModifiers modifikatory);
    // "Přepočet cen" of the current card.
    void btnPrepocetCenClick();

    // ---- data outputs (forms12_exporty.cpp)
    // The cards (the marked ones when any) with balances and prices into a CSV file.
    void ExportSkladCSV();
    // The availability of one warehouse into an XML file.
    void ExportDostupnostXML();
    // The distributor's stock file for the web shop and its upload; its settings (the administrator's).
    void ExportWebShop();
    // The issue note of the marked cards (or the current one), printed.
    void VystavitVydejniList();
    // The chart of the current card's movements by month ("Grafy", Alt+F7, F12).
    void GrafyKarty();
    void NastavWebShop();

    // ---- commands on many cards (forms12_hromadne.cpp)
    // "Aktualizace údajů" with its dialog.
    void mnuF8A31Click();
    void TvorbaCenKaret();   // "Tvorba cen" of the action menu
    // Hides (or shows again) the marked cards or the current one.
    void SkryjKarty(bool skryt);
    // Marks the cards of a check: 1 pending movements, 2 negative balances, 3 price differences.
    void OznacKartyKontroly(int volba);
    // The cards whose serial numbers do not add up marked.
    void mnuF8A6Click();
    // The cards of a supplier's items marked.
    void mnuF8A1BClick();
    // "Synchronizace údajů s položkama" with its dialog.
    void mnuF8A5Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // pages and commands (forms12.cpp)
    void postavStranky();
    // the diagnostics page and its commands (forms12_diagnostika.cpp)
    void postavDiagnostiku();
    void postavPrikazyDiagnostiky(QMenu* menu);
    void postavHromadnePrikazy(QMenu* menu);
    void postavExportyKaret(QMenu* menu);
    // The marked cards' keys, else the current card's, with the text that names them.
    QStringList kartyPrikazu(QString& popis) const;
    // The keys found become the marks; `prepnout` shows the marked cards.
    void oznacNalezene(const QStringList& klice, bool prepnout);
    // The current card's warehouse and item; false when the list has none.
    bool aktualniKarta(int& sklad, QString& cislo) const;
    bool diagnostikaOtevrena_ = false;
    // The list's current card in the frame of the detail page while it is shown.
    void otevriDetail();
    bool eventFilter(QObject* o, QEvent* e) override;
    void postavPrikazy();
    void postavMenuAkci();
    void postavFiltry();
    int vybranaVarianta() const;
    void prikazPozdeji(const QString& titulek);
    // "Vystavit objednávku z označených položek": the marked cards as lines of the order issued being entered.
    void mnuF8A4Click();
    // "Objednat" of the card frame: the offers with a quantity as a new order issued.
    void objednatZKarty();
    // the limits page (forms12_limity.cpp)
    void postavPanelLimitu(QWidget* stranka, QVBoxLayout* rozvrh);
    void nactiNastaveniLimitu();
    void ulozNastaveniLimitu();
    void ukazNastaveniLimitu();
    bool prevezmiNastaveniLimitu();
    void skladLimituZmenen();
    bool nastaveniLimituNactena_ = false;
    QString puvodniSkladLimitu_;
    // the grids of the pages (forms12_stranky.cpp)
    void postavMrizky();
    stock::TMrizkaOprav* novaMrizka(QWidget* rodic, int stranka, const char* jmeno);
    void rozvrhniMrizku(int stranka);
    void enterVMrizce(int stranka);
    void poZmeneBunky(int stranka, int radek, const QString& pole);
    void nactiPohyby();
    bool najdiNaStrance(int stranka, int sklad, const QString& cislo);
    void hledejNaStrance(int od);
    QString typD(const QString& cislo);
    std::vector<stock::OpravaKarty> opravy(int stranka) const;
    QStringList radkyZmenCen(const std::vector<stock::OpravaKarty>& o) const;
    // What was typed on each page: row -> column -> value.
    QHash<int, QHash<QString, QVariant>> opravy_[3];
    QHash<QString, QString> typyD_;
    // the list: drawing, filters, currency, tree (forms12_seznam.cpp)
    void kresleniSeznamu();
    void pouzijFiltrPohybu();
    QString podminkaSkladu(QVariantMap& parametry, bool hlasit);
    QStringList puvodniDotazyVariant_;
    int filtrPohybu_ = 0;
    bool hlasenSeznam_ = false;
    bool nastavujiMenu_ = false;
};
