#pragma once
// The items book "Položky": the item catalogue S010 as a book, with the item
// editor on its detail page, the selling prices and the weights corrected in
// grids over the list, the suppliers' type designations of all items, the
// drawing of the list (marks, notes, prices, hidden items) and the deletion of
// items with everything that hangs on them. The pages of the window are
// addressed by index; the ones whose contents come with later work show a
// text saying so.
#include <QHash>
#include <QVariant>
#include <QList>
#include <QPair>
#include <functional>
#include "books/formh90.h"
#include "platform/memtable/memtable.h"

class TFrameSF1;
class QTableView;
class QLabel;
class QMenu;
class QLineEdit;
class QKeyEvent;
class QTimer;
class MemTableModel;
class QTreeWidgetItem;
class QRadioButton;
class QCheckBox;
class QComboBox;
class QAction;
namespace stock { class TMrizkaOprav; class TModelOprav; }

// Opens the items book from the main menu ("Sklady → Položky").
void OtevriPolozky(const QString& aText = QStringLiteral("Položky"), const QString& aKlic1 = {},
                   const QString& aKlic2 = {}, const QString& aKlic3 = {});

// Opens the items book (or brings it forward) and marks in it the items of
// the given stock cards (keys "warehouse++item"): what the stock-card book
// and the stock documents do with their marked cards.
void OznacPolozkyKaret(const QStringList& karty);

namespace stock {
// Registers the items book's descriptor (class, table, menu command, caption,
// opener) with the book registry; called once at start-up.
void RegistrujKnihuPolozek();
}   // namespace stock

class TFormS11 : public TFormH90 {
    Q_OBJECT
public:
    TFormS11(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS11() override;

    // The pages by index.
    enum Stranka { StrSeznam = 0, StrDetail = 1, StrCeny = 2, StrVahy = 3, StrAltPol = 4, StrTypOzn = 5,
                   StrCarKody = 6, StrDezeny = 7, StrParametry = 8 };

    // ---- components
    TFrameSF1* FrameSF1 = nullptr;     // made when the detail page is first needed
    // The grids and their pages' widgets are made when their page is first shown.
    stock::TMrizkaOprav* DBGridPCeny = nullptr;
    stock::TMrizkaOprav* DBGridVahy = nullptr;
    QTableView* DBGridTypOzn = nullptr;
    QLabel* LabelTabelator = nullptr;   // the hint of the tab stops while prices are corrected
    QPushButton *btnSF8 = nullptr, *btnDodC = nullptr, *btnStavPol = nullptr, *btnExpWeb = nullptr,
                *btnTiskEtiket = nullptr, *btnNastavA31 = nullptr;
    QMenu* MenuS11 = nullptr;           // the window's commands (the action menu)

    // ---- state
    QString puvCisPol;                  // the number when the correction of the item began
    bool editPCenaX = false;
    QString fnPCenaX;
    int pocetSK = 0;

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // "Rozpis alternativních položek" of items `cisla` in output mode `zpus`.
    void tiskAlternativ(int zpus, const QStringList& cisla);
    // The price list of the items through its entries' dialog in output mode `zpus`.
    void tiskCeniku(int zpus);
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;

    // The price columns shown by the user's settings ("E" + column name).
    void NastavSloupceCen();
    // Derives the other selling price of the list row from the one changed.
    void PrepoctiCenuDPH(int radek, const QString& sloupec);

    // ---- commands on many items (forms11_akce.cpp)
    // Marks the items of the given stock cards (keys "warehouse++item"), each
    // once, and shows the marked items when any were marked.
    void OznacPodleKaret(const QStringList& karty);
    // "Skladové karty": cards of the current, marked or all items in a warehouse.
    void TvorbaKaret();
    // "Aktualizace údajů": chosen columns of the marked or all items.
    void AktualizaceUdaju();
    // "Výběr položek podle dodavatele": the supplier's items marked.
    void VyberPodleDodavatele();
    // "Dodav. ceny": one supplier's prices of the marked items.
    void DodavatelskeCeny();
    // "Stav položky": the item state window of the current item.
    void StavPolozky();
    // "Import ceníku" of the action menu: the price-list import window; the
    // list is read again afterwards, whatever the import did.
    void btnImpCenikClick();
    void TvorbaCen();   // "Tvorba cen" of the action menu
    void CenyVariant();   // "Ceny položek - varianty" of the action menu
    // The item data files (the action menu) and the name-group CSV ("Export CSV").
    void ExportDatPol();
    void ImportDatPol();
    void ExportDatPolCSV();
    void ExportCSVS010();

    // ---- the alternative items page (forms11_altpol.cpp): the list left
    // (the found items while editing), the rows of S012 of the current item
    // right, the clipboard of copied rows
    QTableView *DBGridAltSeznam = nullptr, *DBGridS012 = nullptr;
    QLabel* LabelAltPolozka = nullptr;
    QLineEdit* EditVkladatTyp = nullptr;
    QPushButton *btn5opravit = nullptr, *btn5zapsat = nullptr, *btn5zrusit = nullptr, *btn5kopi = nullptr,
                *btn5vloz = nullptr, *btn5EditKopie = nullptr;
    MemTable TabS012{QStringLiteral("TabS012")}, S012K{QStringLiteral("S012K")};
    bool altUpravy = false;
    // The rows of the current item read again.
    void NactiS012();
    void btn5opravitClick();
    void btn5zapsatClick();
    void btn5zrusitClick();
    void btn5kopiClick();
    void btn5vlozClick();

    // ---- hooks of work that comes with later windows; unset, each says
    // "<caption> zatím není k dispozici." and goes on as a cancel would.
    // The supplier data (S013) and the packaging contents (S029) dialogs of an
    // item, set by whoever opens this window.
    std::function<void(const QString& cislo, const QString& nazev, const QString& popis)> OpravyS013;
    std::function<void(const QString& cislo, const QStringList& oznacene)> OpravyS029;

    // ---- the search trees (forms11_strom.cpp)
    QStringList klicV;                  // the item columns of the tree levels, top level first
    int iMaxV = 0;                      // the index of the last of them
    QAction *mnuF8A01 = nullptr, *mnuF8A02 = nullptr, *mnuF8A03 = nullptr, *mnuF8Strom = nullptr;
    QAction* mnuTV1_23 = nullptr;
    // The tree button: the panel hidden, or opened with the item trees.
    void btnUkazStromClick();
    void OtevriStrom();
    // The tree's names language and price code for the item editor.
    void NastavStrom();
    void TreeView1Zmena(QTreeWidgetItem* uzel);
    // "Uložit změny": the tree view written; `zPor` 1 keeps the order numbers of unchanged nodes.
    bool UlozStrom(int zPor);
    void VytvorStromPodleNastaveni();
    void PrevodStromuProZpusob3();
    void PridatKUzlu();
    void OdebratZUzlu();
    void NastavitIndexPolozku();

    // ---- the parameters page (forms11_parametry.cpp): the parameters, the
    // values of the current one, the items holding either or the marked ones
    QTableView *DBGridA91 = nullptr, *DBGridA92 = nullptr, *DBGridA93 = nullptr;
    QRadioButton *rbA91Parametr = nullptr, *rbA91Hodnota = nullptr, *rbA91Oznacene = nullptr;
    QPushButton *btnZapisHodnoty = nullptr, *btnOznacVybrane = nullptr;
    MemTable S151{QStringLiteral("S151")}, S152{QStringLiteral("S152")}, PolozkyA93{QStringLiteral("PolozkyA93")};
    int iParam = 1;                     // the grid entered last: 1 the parameters, 2 the values
    void NactiS151();
    void NactiS152(qint64 parametr);
    bool VymazS151();
    bool VymazS152();
    void btnZapisHodnotyClick();
    void btnOznacVybraneClick();

    // ---- the barcodes page (forms11_carkody.cpp): the items' codes, filtered
    // and corrected in place, and the alternative barcodes of all items
    QTabWidget* PageControlCK = nullptr;
    QTableView *DBGridCK = nullptr, *DBGridS015 = nullptr;
    QRadioButton* rbCK[4] = {};
    QCheckBox *CheckBoxVariantyEAN = nullptr, *CheckBoxDuplicityEAN = nullptr;
    QLineEdit* EditCarKod = nullptr;
    MemTable CarKody{QStringLiteral("CarKody")}, TabS015{QStringLiteral("TabS015")};
    QList<qint64> seznamS015;           // the IDs of the alternative barcodes deleted
    void OtevriCarKody();
    void NactiS015();

    // ---- the tyre patterns page (forms11_dezeny.cpp), shown under the tyre trade
    QTableView *DBGridS111 = nullptr, *DBGridDezPol = nullptr;
    QComboBox* ComboBoxVyrobce = nullptr;
    QLineEdit *EditDezen = nullptr, *EditNazevD1 = nullptr, *EditNazevD2 = nullptr, *EditPopisD = nullptr,
              *EditNazevFoto = nullptr, *EditRok = nullptr, *EditMes = nullptr;
    QCheckBox *CheckBoxFiltrVyr = nullptr, *CheckBoxJenOzn = nullptr;
    QPushButton* btnNazvyFoto = nullptr;
    QMenu* mnuA81 = nullptr;
    MemTable TabS111{QStringLiteral("TabS111")}, PolozkyDezenu{QStringLiteral("PolozkyDezenu")};
    QStringList seznamS111;             // the marked patterns, sorted
    // The pattern fields editable (a new pattern or a correction) or not.
    void PovolOpravyDezenu(bool upravy);
    // The standard picture names of the items (the tool bar's button).
    void NastavNazvyFoto();
    void OznacAktivniBezFoto();
    void OznacNeaktivniDezeny();
    void ZrusOznaceniDezenu();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // pages and commands (forms11.cpp)
    void postavStranky();
    // The content of page `s`, made when the page is first shown.
    void postavObsahStranky(int s);
    void vlozDoStranky(int s, QWidget* obsah);
    void pripravEditor();
    void postavPrikazy();
    void postavTypOzn();
    void nactiTypOzn();
    void otevriDetail();
    void prikazPozdeji(const QString& titulek);
    int vybranaVarianta() const;
    bool detailOtevren_ = false;
    bool typOznNacteno_ = false;
    MemTable typOzn_{QStringLiteral("TypOzn")};
    // the grids over the list (forms11_ceny.cpp)
    void postavMrizkyOprav();
    void rozvrhniMrizku(stock::TMrizkaOprav* g, const QString& varianta);
    void obarviTitulkyOprav();
    void enterVMrizce(stock::TMrizkaOprav* g);
    void klikNaTitulek(stock::TMrizkaOprav* g, int sloupec);
    QStringList radkyZmenCen() const;
    void zrusOpravy();
    bool vOprave(int stranka) const;
    stock::TModelOprav* modelCen_ = nullptr;
    stock::TModelOprav* modelVah_ = nullptr;
    // the corrected cells of the list's rows: row -> column -> value
    QHash<int, QHash<QString, QVariant>> opravy_;
    // writing and deleting (forms11_zapis.cpp)
    void kresleniSeznamu();
    // the alternative items page (forms11_altpol.cpp)
    void postavAltPol();
    void altStrankaUkazana();
    void altKlavesaSeznamu(QKeyEvent* k, bool& zpracovano);
    void altKlavesaRadku(QKeyEvent* k, bool& zpracovano);
    void hledejPolozky(const QString& sloupec, const QString& text);
    void prevezmiHledanou();
    void editKopie();
    void zacniAltUpravy();
    void konecAltUprav();
    bool zapisS012(MemTable& radky, const QStringList& cisla, bool smazat);
    QTimer* altCasovac_ = nullptr;
    MemTable hledane_{QStringLiteral("HledanePolozky")};
    MemTableModel *modelS012_ = nullptr, *modelHledane_ = nullptr;
    QVariant altHodnotaBunky_;
    // the tyre patterns page (forms11_dezeny.cpp)
    void postavDezeny();
    void dezenyUkazany();
    void nactiDezeny(const QString& naDezen = {});
    void ukazDezen();
    void filtrDezenu();
    bool klavesaDezenu(QObject* o, QKeyEvent* k);
    void zapisDezenu(TUkonKnihy& u, bool& dokoncit);
    bool zrusDezen();
    MemTableModel *modelS111_ = nullptr, *modelDezPol_ = nullptr;
    QStringList kodyVyr_;
    bool dezenyNacteny_ = false, novyDezen_ = false;
    QString puvDezen_, hodnotaDezenu_;
    // the barcodes page (forms11_carkody.cpp)
    void postavCarKody();
    void carKodyUkazany();
    void carKodyUpravy(bool upravy);
    void filtrCarKodu();
    bool klavesaCarKodu(QObject* o, QKeyEvent* k);
    QList<QPair<QString, QString>> zmenyCarKodu() const;
    MemTableModel *modelCK_ = nullptr, *modelS015_ = nullptr;
    QHash<QString, QString> puvodniKody_;
    bool carKodyNacteny_ = false;
    // the parameters page (forms11_parametry.cpp)
    void postavParametry();
    void parametryUkazany();
    void parametryUpravy(bool upravy);
    void zobrazPolozkyParametru();
    bool klavesaParametru(QObject* o, QKeyEvent* k);
    qint64 aktualniParametr() const;
    MemTableModel *modelS151_ = nullptr, *modelS152_ = nullptr, *modelA93_ = nullptr;
    bool parametryNacteny_ = false;
    // the search trees (forms11_strom.cpp)
    void postavStromPolozek();
    void menuF8Stromu();
    bool ulozNeulozenyStrom();
    QTreeWidgetItem* vybranyUzel() const;
    // the commands on many items (forms11_akce.cpp)
    // The maintenance commands of the action menu (hiding, codes, checks, the
    // translations and the semi-product stock).
    void postavUdrzbu(QMenu* menu);
    void postavAkce(QMenu* menu);
    void postavDataPolozek(QMenu* menu);
    QStringList polozkyExportu() const;
    void zapisPolozky(TTransakceKnihy& t);
    bool zapisOprav(TTransakceKnihy& t);
};
