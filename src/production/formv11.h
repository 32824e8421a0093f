#pragma once
// The job order book "Kniha zakázek": the jobs (V021) on the list, one job on
// the detail page with its header, the page of its type (general, electrical
// service, car service, tyre storage, production) and its service lines; the
// tyres of a tyre-storage job. F2 enters a job, F9 edits one not handed over,
// "Zapsat" writes it with the next number of its book. The data work is the
// service in production/sluzbazakazek.h; the window only shows and edits.
#include <QHash>
#include <QMultiHash>
#include <memory>
#include "books/formh90.h"
#include "production/sluzbazakazek.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QVBoxLayout;

// Opens the book from the main menu ("Výroba → Kniha zakázek").
void OtevriKnihuZakazek(const QString& aText = QStringLiteral("Kniha zakázek"), const QString& aKlic1 = {},
                        const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormV11 : public TFormH90 {
    Q_OBJECT
public:
    TFormV11(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormV11() override;

    // ---- components
    QMultiHash<QString, QLineEdit*> pole;   // the edits by column (upper case); a column of several type pages has one on each
    QComboBox* ComboTyp = nullptr;         // "Typ zakázky"
    // the car page's "Druh vozidla" and "Palivo (druh)"; their texts are stored in DRUHVOZ and PALIVO
    QComboBox *ComboDruhVoz = nullptr, *ComboPalivo = nullptr;
    // the accessory boxes by column (P1 … P8), "A" ticked, "N" not; a column of two type pages has one on each
    QMultiHash<QString, QCheckBox*> prislusenstvi;
    QStackedWidget* StranaTypu = nullptr;  // the page of the job's type
    QPlainTextEdit *MemoPoznamka = nullptr, *MemoProvZak = nullptr;
    QTabBar* ZalozkyPolozek = nullptr;     // the kinds of lines: services, material, payments, invoices, cash
    QTableWidget* GridPolozky = nullptr;   // the job's lines of the chosen kind, a view of DokladZakazky
    QLabel* LabelSouctyPolozek = nullptr;  // the sums of the lines shown: without VAT, VAT, with VAT
    // The job's lines as a document: the grid edits them through it and shows them again when it changes.
    doklad::TDokladZakazky* DokladZakazky = nullptr;
    QTableWidget* GridPneu = nullptr;      // the stored tyres
    QSpinBox* PocetPneu = nullptr;         // "Počet PNEU"
    QLabel* LabelUzivatel = nullptr;       // "Zakázku přijal"
    QPushButton *btnVyuctovani = nullptr, *btnVyuctovatPres = nullptr, *btnFoto = nullptr, *btnServis = nullptr;
    QAction *mnuPresPohyb = nullptr, *mnuPresPokladna = nullptr;   // the menu of "Vyúčtovat přes"
    // the page "Služby": the selection and the service lines it found
    QWidget* TabSluzby = nullptr;
    QLineEdit *EditZakazka1 = nullptr, *EditZakazka2 = nullptr, *EditDatum1 = nullptr, *EditDatum2 = nullptr;
    // the invoicing parameters: issue date, VAT date, invoice book
    QLineEdit *EditDatVyst = nullptr, *EditDatDPH = nullptr, *EditKniha = nullptr;
    QCheckBox* CheckNevyfakturovane = nullptr;
    QPushButton *btnVyberDat = nullptr, *btnFakturaceSluzeb = nullptr;
    QTableWidget* GridSluzby = nullptr;
    QLabel* LabelSoucet = nullptr;   // the sum of the lines' values
    // Whether the book works on the page "Služby": its F2 enters service lines, its F9 corrects the selected ones.
    bool naSluzbach() const;
    // F8 "Nastavit datum předání" and "Naplnit text provedení zakázky" of the current job.
    QAction *mnuDatumPredani = nullptr, *mnuTextProvedeni = nullptr;
    void NastavDatumPredani();
    void NaplnTextProvedeni();
    // "Výběr dat": the service lines of the selection.
    void btnVyberDatClick();
    // "Fakturace služeb": an invoice per job of the selected lines, then the invoice book on them.
    void btnFakturaceSluzebClick();
    // The evaluation (TZAKVYH1) or the consumption (TZAKVYH2) of jobs, the latter optionally mailed out.
    void tiskVyhodnoceni(bool spotreba, qint64 cislo, int zpus);

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnF6Click(QObject* sender = nullptr) override;
    // The write; a tyre-storage job written prints its tyre labels in preview.
    void btnZapsatClick(QObject* sender = nullptr) override;

    // The page of a job type; during an entry the rate that goes with it.
    void NastavTypZakazky(int typ);
    // The storage charge of the tyre-storage page from its count, rate and period.
    void SpocitejSkladovne();
    // "Podle původu": "Všechny" the jobs of every workstation, "Jen místní" this workstation's.
    QPushButton* btnPodlePuvodu = nullptr;
    QAction *mnuVsechny = nullptr, *mnuJenMistni = nullptr;
    void PodlePuvodu(bool jenMistni);
    // The vehicles of a customer name or a registration number offered; the chosen one written into the job.
    void VyberVozidlo(const QString& nazevDO, const QString& rz);
    // The customer typed looked up in the address book; the chosen firm fills the job's customer columns.
    // False when the user left the picker without a choice.
    bool VyberZakaznika(const QString& nazev);
    // "Servis zakázky": a dated service visit recorded for the current job.
    void btnServisZak();
    // "Vyúčtování": the job under the cursor settled by an invoice in the settlement dialog.
    void VyuctovaniZak();
    // "Vyúčtovat přes": the job invoiced through a stock document of "Pohyb
    // zásob", or laid out as the cash sale ("Pokl. prodej", `pokladni`).
    void VyuctujPresSklad(bool pokladni);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail(QWidget* stranka);
    // The detail page's parts, in the order they stand on it.
    void postavHlavickuZakazky(QWidget* stranka, QVBoxLayout* obal);
    void postavStranyTypu(QWidget* stranka, QVBoxLayout* obal);
    void postavStranuPneu(QGridLayout* pneuL);
    void postavPolozkyZakazky(QWidget* stranka, QVBoxLayout* obal);
    // Every edit of the header and the type pages gets the rules of its column when it is left.
    void napojPoleZakazky();
    void zmenaPoleZakazky(QLineEdit* e);
    void postavSluzby();
    void prvniSluzby();
    bool sluzbyPoprve_ = true;
    std::vector<int64_t> kliceSluzeb_;
    std::vector<zakazky::RadekSluzby> vybraneSluzby_;   // the lines of the last selection
    // the selection record's proposal for the next new service line
    QDate datumRNove_;
    qint64 zakazkaNova_ = 0;
    qint64 stitkyPoZapisu_ = 0;   // the tyre-storage job the write just wrote
    qint64 listPoZapisu_ = 0;     // the job the write just wrote, its sheet printed after
    QString nazevDONovy_;
    void startSluzeb();
    void pridejRadekSluzby();
    void zmenaSluzby(int radek, int sloupec);
    void prepoctiSluzbu(int radek);
    // The item typed into a service line's number, name or description looked up among the service items.
    void vyberPolozkuSluzby(int radek, int sloupec);
    void nastavBunkuSluzby(int radek, int sloupec, const QString& text, bool upravitelna);
    // The grid's service lines; the message of the first value that cannot be, else empty.
    QString prevezmiSluzby(std::vector<zakazky::RadekSluzby>& radky) const;
    void zobrazSluzby(const std::vector<zakazky::RadekSluzby>& radky);
    void nactiZakazku(bool proUpravy);
    void zobraz(const Zakazka& z);
    // The window's edits as a job; the message of the first value that cannot be, else empty.
    QString prevezmi(Zakazka& z) const;
    void nastavPristup();
    void pridejRadek();
    void ukazZalozkuPolozek();
    // Whether a line of kind `druh` is shown on the tab of lines `zalozka`.
    bool naZalozce(const QString& druh, int zalozka) const;
    // A cell of line `radek` typed: the line stored in the document through the field's operation;
    // a value the document refuses is said and the cell shows the line's value again.
    void prevezmiBunku(int radek, int sloupec);
    // The cell stored as prevezmiBunku stores it, nothing said nor shown; false with `zprava` when refused.
    bool ulozBunku(int radek, int sloupec, QString& zprava);
    // Every cell of line `radek` taken into the document (after a picked item filled the line).
    void prevezmiRadek(int radek);
    // The document's line `radek` shown in its row (numbers as the document keeps them).
    void ukazRadek(int radek);
    // The values of the rows and the sums of the lines shown, from the document.
    void ukazSoucty();
    // The document's settings from the firm's: prices with VAT or without, the rates.
    void nastavDokladZakazky();
    // The item typed into a line's number, name or description looked up among the service items (kind "9").
    void vyberPolozku(int radek, int sloupec);
    bool upravy() const { return bF2 || bF9; }
    Zakazka zakazka_;
    // the seller's user number the seller code gave for the write (seller-code mode 1); 0 the logged-in user
    int prodejce_ = 0;
    QHash<QLineEdit*, QString> naVstupu_;
    std::optional<QString> puvodniPodminka_;   // the list's condition of the book's definition   // an edit's text when it took the focus
    bool zobrazuji_ = false;
};
