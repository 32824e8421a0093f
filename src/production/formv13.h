#pragma once
// The production order book "Výrobní příkazy": the orders (V046) on the list,
// one order on the detail page with its header and three tabs — "Položky"
// (its lines; only the group and quantity change, a line may be deleted),
// "Zásobník" (a clipboard of lines typed, picked, exploded from a
// semi-product or copied from an order, inserted by the copy mode) and
// "Změny" (the log texts of the entry). F2 enters an order, whose lines come
// from the product's bill of materials, F9 edits one, "Zapsat" writes it. The
// data work is the service in production/sluzbaprikazu.h.
#include <QHash>
#include "books/formh90.h"
#include "production/nedokoncenavyroba.h"
#include "production/planspotreby.h"
#include "production/planvydeje.h"
#include "production/prehledmezd.h"
#include "production/sluzbaprikazu.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class MemTable;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QVBoxLayout;
class QBoxLayout;

// Opens the book from the main menu ("Výroba → Výrobní příkazy").
void OtevriVyrobniPrikazy(const QString& aText = QStringLiteral("Výrobní příkazy"), const QString& aKlic1 = {},
                          const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormV13 : public TFormH90 {
    Q_OBJECT
public:
    TFormV13(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormV13() override;

    QHash<QString, QLineEdit*> pole;   // the header edits by column
    QLabel *LabelNazevZak = nullptr, *LabelCenaKc = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QTabWidget* Zalozky = nullptr;     // "Položky", "Zásobník", "Změny"
    QTableWidget *GridRadky = nullptr, *GridZasobnik = nullptr, *GridZmeny = nullptr;
    QPushButton *btnDopln = nullptr, *btnKopirovat = nullptr, *btnVlozit = nullptr;
    QCheckBox* CheckPolotovar = nullptr;   // "Vložit polotovar"
    QLabel *LabelZkopirovano = nullptr, *LabelSkupina = nullptr;
    // the side commands
    QPushButton *btnUkonceni = nullptr, *btnVydej = nullptr, *btnObjednavka = nullptr, *btnZamena = nullptr,
                *btnPrepocet = nullptr, *btnVyrPodklad = nullptr, *btnMaterial = nullptr, *btnV801 = nullptr, *btnV802 = nullptr;

    // the group buttons: a material group's list read from its workbook into the clipboard
    QPushButton *btnSkupA = nullptr, *btnSkupB = nullptr;
    // The list of group `skup` for the current order (the order opened for
    // editing): the clipboard takes its lines, "Vložit" puts them in.
    void NactiRozpisSkupiny(const QString& skup);

    const Prikaz& Zadavany() const { return prikaz_; }
    const std::vector<RadekPrikazu>& Zasobnik() const { return zasobnik_; }
    const QString& ZpusobVlozeni() const { return zpusVlozit_; }
    const QStringList& Zmeny() const { return zmeny_; }

    QPushButton* btnF9a = nullptr;     // "F9" beside the completion date: its correction
    // "F9": the completion date of a completed order opened for correction;
    // after a receipt of the product only with Yes, the date cleared.
    void btnF9aClick();
    // "Přepočet": the product's bill exploded for one product into the clipboard (insertion mode "0").
    void btnPrepocetClick();
    // "Záměna": the current line's item replaced by a stock item picked.
    void btnZamenaClick();
    void btnDoplnClick();
    void btnKopirovatClick();
    void btnVlozitClick();
    // "Výdej materiálu": the open material of the current or marked orders
    // into one stock issue document.
    void btnVydejClick();
    int64_t posledniVydejka = -1;
    // "Ukonč. výroby": the marked orders, the orders of a file or the current
    // order completed with their production records.
    void btnUkonceniClick();   // the number of the last issue written here
    // "Objednávka mat.": the material the open lines of the current or marked
    // orders still lack, ordered from the groups' suppliers, split by time.
    void btnObjednavkaClick();

    // ---- the page "Plán spotřeby": the plan of the material the open orders
    // and the production preparation need within the working days asked for
    QWidget* TabPlan = nullptr;
    QLineEdit *EditPlanDny = nullptr, *EditSpotrDny = nullptr;
    QPushButton *btnVypocetPlanu = nullptr, *btnSklKarta = nullptr;
    QCheckBox* CheckPozadovane = nullptr;   // "Zobrazit jen požadované"
    QLabel* LabelStavPlanu = nullptr;
    QProgressBar* ProgressPlanu = nullptr;
    QTableWidget *GridPlan = nullptr, *GridVyrobky = nullptr, *GridPlanVyroby = nullptr;
    QTabWidget* ZalozkyPlanu = nullptr;      // "Výrobky", "Plán výroby"
    const planspotreby::VysledekPlanu& Plan() const { return plan_; }
    // The last valuation of the production in progress.
    const std::vector<nedokoncena::RadekOceneni>& Oceneni() const { return oceneni_; }
    void btnVypocetPlanuClick();
    // "Skl.karta (F8)": the stock card of the current material line or plan row.
    void btnSklKartaClick();

    // ---- the page "Plán výdeje": what a production stage of the marked or current orders issues
    QWidget* TabPlanVydeje = nullptr;
    QComboBox* ComboEtapa = nullptr;   // the stages of "Pořadí výroby"
    QPushButton* btnVypPlanV1 = nullptr;
    QProgressBar* ProgressPlanuVydeje = nullptr;
    QTableWidget* GridPlanVydeje = nullptr;
    QString seznamVPtisk;              // the orders of the last plan
    const planvydeje::PlanVydeje& PlanVydeje() const { return planVydeje_; }
    void btnVypPlanV1Click();
    // "Excel": the plan shown into its workbook, saved as "Přehled mezd" says with "Uložit do XLS", else opened.
    QPushButton* btnExcel51 = nullptr;
    void btnExcel51Click();
    // The plan of the stages `od` to `po`; the stage chosen is kept for the user.
    void VypocetPlanuVydeje(int od, int po);
    // ---- the page "Rozbor cen": the purchase prices of the orders' material
    QWidget* TabRozborCen = nullptr;
    QPushButton* btnA61 = nullptr;
    QTableWidget *GridCeny = nullptr, *GridNakupy = nullptr;
    void RozborCenMaterialu();

    // ---- the page "Přehled mezd": the wages of the orders by a wage-item set
    QWidget* TabMzdy = nullptr;
    QComboBox* ComboSestava = nullptr;
    QPushButton *btnVypocetMezd = nullptr, *btnExcelMezd = nullptr;
    QCheckBox* CheckUlozitXls = nullptr;     // "Uložit do XLS"
    QLineEdit *EditSlozkaMezd = nullptr, *EditSouborMezd = nullptr;
    QTableWidget* GridMezdy = nullptr;
    const std::optional<prehledmezd::Prehled>& PrehledMezd() const { return prehledMezd_; }
    // "Výpočet": the marked or current orders under the set chosen, recorded as shown.
    void btnVypocetMezdClick();
    // "Excel": the overview into its workbook (saved in the folder with "Uložit do XLS", else opened), recorded.
    void btnExcelMezdClick();
    // "Výrobky", "Zakázky", "Celkem": the wages of the marked or current orders summed per wage item by
    // order (1), by job (2) or in total (3), recorded as shown under the set chosen.
    QPushButton *btnMzdyVyrobky = nullptr, *btnMzdyZakazky = nullptr, *btnMzdyCelkem = nullptr;
    void btnVypocetMezd21Click(int souhrn);
    const std::vector<prehledmezd::RadekPolozky>& MzdyPolozek() const { return mzdyPolozek_; }

    // F8 "Načíst přecenění": the products repriced from a price sheet, the protocol previewed.
    QAction* mnuPreceneni = nullptr;
    void mnuPreceneniClick();
    // F8 "Kontrola výdeje materiálu": the marked orders' issues by documents against their lines, shown.
    QAction* mnuKontrolaVydeje = nullptr;
    void mnuKontrolaVydejeClick();

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnF6Click(QObject* sender = nullptr) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    void postavSkupiny(QBoxLayout* l, QWidget* rodic);
    void postavMzdy();
    void postavAkce();
    // "TVPRIK25": the current order's planned material against what was issued on it (the comparison's template).
    void tiskPorovnaniVydeje(int zpus);
    void naplnSestavy();
    void zobrazMezdy();
    void zobrazMzdyPolozek();
    // Whether an output of kind `druh` of `prikazy` under set `sestava` goes on: none made before, or Yes to
    // the question naming them.
    bool vystupMezdPovolen(const QStringList& prikazy, int sestava, const QString& druh);
    // "TVPRIK51", "TVPRIK52": the wages of the marked or current orders under a set picked, recorded when printed.
    void tiskPrehleduMezd(int zpus, const QString& rname);
    // "Výrobní podklad", "Materiál na výrobu": the bill book on that page, on the order's product.
    void otevriKusovnik(bool material);
    QString souborRozpisu(const QString& skup, const QString& cisloVP);
    bool muzeNacistRozpis(const QString& skup, const QString& cisloVP, const QString& soubor);
    void postavPlan();
    void postavMrizkyPlanu(QVBoxLayout* obal);
    void ukazStranuPlanu();
    void zobrazPlan();
    void zobrazPlanVyroby();
    void zobrazVyrobky();
    QString aktualniPolozkaPlanu() const;
    // "TVPRIK31": the plan as computed, its rows still to procure or all as the filter shows them.
    void tiskPlanu(int zpus, const QString& rname);
    // "TVPRIK61": the production in progress on a day asked for, valued and printed.
    void tiskNedokoncene(int zpus);
    // "TVPRIK11": the issue list of a group chosen for the marked or current orders, recorded when printed.
    void tiskVydejnihoListu(int zpus);
    // "TVPRIK21", "TVPRIK22": the material of the marked or current orders by group and item.
    void tiskSouhrnu(int zpus, const QString& rname);
    // "TVPRIK24": the material and wage lines of the marked or current orders in their issue order, priced.
    void tiskPoradiVydeje(int zpus);
    // "TVPRIK41": the items on stock in a warehouse asked for, with their orders.
    void tiskStavuVyrobku(int zpus);
    // "TVPRIK33": the transfers in and the consumption of the production warehouse over days asked for.
    void tiskRozboruVydeje(int zpus);
    // "TVPRIK34": the product receipts over a range against their orders' material and wages.
    void tiskVyhodnoceniVyroby(int zpus);
    void postavPlanVydeje();
    void naplnEtapy();
    void zobrazPlanVydeje();
    void postavRozborCen();
    void zobrazNakupy(int radek);
    // "TVPRIK23": the components of the plan, computed for stage 31 when not yet.
    void tiskPlanuVydeje(int zpus, const QString& rname);
    // "TVPRIK32": the purchases of the price analysis's current item, computed when not yet.
    void tiskRozboruCen(int zpus);
    // "TVPRIK53": the wage lines of the orders by wage-item sets, in detail or summed by set or product.
    void tiskMezdSestav(int zpus);
    // The marked orders, or the current one.
    QStringList prikazyTisku() const;
    void postavHlavickuPrikazu(QVBoxLayout* obal);
    void postavZalozkyPrikazu(QVBoxLayout* obal);
    void nactiPrikaz();
    void zobrazHlavicku();
    void zobrazRadky();
    void zobrazZasobnik();
    void zobrazZmeny();
    void nastavPristup();
    void pridejZmenu(const QString& text);
    void zmenaPole(const QString& sloupec);
    void zmenaRadku(int r, int c);
    void zmenaZasobniku(int r, int c);
    void vyberDoZasobniku(int r, int c);
    void zapamatujRadek(int r);
    void prepoctiCenuKc();
    // While an order is edited, each header field changed since it was last told gets its "Oprava údaje" text.
    void zalogujHlavicku();
    bool upravy() const { return bF2 || bF9; }
    QString aktualniPrikaz() const;
    Prikaz prikaz_;
    std::vector<RadekPrikazu> puvodni_;   // the lines as read at the entry's start
    std::vector<RadekPrikazu> zasobnik_;
    QString zpusVlozit_;
    QStringList zmeny_;
    QHash<QLineEdit*, QString> naVstupu_;
    bool zobrazuji_ = false;
    bool doplnovani_ = false;   // "Kopírovat" reads "Zruš doplnění"
    bool rozpisNacten_ = false;
    bool sestavyNacteny_ = false;
    std::vector<prehledmezd::Sestava> sestavyMezd_;
    std::optional<prehledmezd::Prehled> prehledMezd_;
    std::vector<prehledmezd::RadekPolozky> mzdyPolozek_;
    int druhMezd_ = 0;       // the computation shown: 11 per order, 21–23 per wage item
    int sestavaMezd_ = 0;    // its set
    QStringList prikazyMezd_;   // the orders of the overview shown   // a group's list read in this edit: the group buttons stay off
    const QEvent* f2ZMrizky_ = nullptr;   // the F2 a grid passed on to the window (not one to add lines)
    // The line reached last with its quantity and group then.
    struct Prichod {
        int radek = -1;
        Currency mnoz;
        QString skup;
    } prichod_;
    prikazy::OpravaUkonceni oprava_ = prikazy::OpravaUkonceni::Zadna;
    QDate puvodniUkonceni_;     // the completion date at the entry's start
    std::vector<std::pair<QString, QString>> hlavickaLogu_;   // the header as last told in the log
    planspotreby::VysledekPlanu plan_;
    std::vector<nedokoncena::RadekOceneni> oceneni_;
    std::unique_ptr<MemTable> DatPlan_;   // the plan's rows for its print
    std::unique_ptr<MemTable> DatOceneni_;   // the valuation's rows for its print
    std::unique_ptr<MemTable> DatListu_;     // the issue list's or summary's rows
    std::unique_ptr<MemTable> DatRozboru_;   // the rows of an analysis printed
    std::unique_ptr<MemTable> DatPlanuVydeje_;   // the plan's components or an item's purchases printed
    planvydeje::PlanVydeje planVydeje_;
    std::vector<planvydeje::PolozkaCen> polozkyCen_;
    std::vector<planvydeje::Nakup> nakupy_;
    bool etapyNaplneny_ = false, rozborCenSpocten_ = false;
    bool planSpocten_ = false, planUkazan_ = false;
    int horizontPlanu_ = 0;
};
