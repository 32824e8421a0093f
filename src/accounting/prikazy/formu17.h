#pragma once
// The payment-order book "Příkazy k úhradě": the list of orders (H055) and,
// on the detail page, one order: its head in the edits, its lines in the
// buffer P056 (and, summed by recipient, P058), and while it is entered the
// list of unpaid invoices or standing payments its lines are taken from. The
// window shows and edits; reading, writing, cancelling and the lines made
// from invoices are the service's (sluzbaprikazu.h).
#include <QSet>
#include "accounting/prikazy/sluzbaprikazu.h"
#include "books/formh90.h"
#include "documents/prikazuhrady.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSplitter;
class QTabBar;
class QTableView;
class MemTableModel;

class TFormU17 : public TFormH90 {
    Q_OBJECT
public:
    TFormU17(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU17() override;

    // ---- head
    QLineEdit *EditKod = nullptr, *EditCisloUctu = nullptr, *EditSmer = nullptr, *EditNazevUctu = nullptr,
              *EditMena = nullptr, *EditDatVyst = nullptr, *EditDatSplat = nullptr, *EditCislo = nullptr,
              *EditCelkem = nullptr;
    QCheckBox* CheckBoxZahrPlatba = nullptr;   // "zahraniční platba"
    // ---- lines
    QTabBar* TabControlD2 = nullptr;           // "Základní" (P056), "Upravený" (P058)
    QTableView* DBGrid21 = nullptr;
    MemTable P056{QStringLiteral("P056")};
    MemTable P058{QStringLiteral("P058")};
    MemTableModel *ModelP056 = nullptr, *ModelP058 = nullptr;
    // The line above the one being entered, the source of F4.
    MemTable P056F4{QStringLiteral("P056F4")};
    // ---- the foreign payment's panel over the current line
    QGroupBox* PanelZahr = nullptr;
    QLineEdit *EditPriNazev = nullptr, *EditKodZeme = nullptr, *EditBanNazev = nullptr, *EditBanUlice = nullptr,
              *EditBanMisto = nullptr, *EditUcelPlat1 = nullptr, *EditUcelPlat2 = nullptr, *EditUcelPlat3 = nullptr,
              *EditUcelPlat4 = nullptr, *EditCisloUctuR = nullptr, *EditSmerR = nullptr;
    // ---- the list lines are taken from
    QSplitter* Splitter1 = nullptr;
    QTableView* CRDBGrid31 = nullptr;
    MemTable DatF{QStringLiteral("DatF")};
    MemTableModel* ModelDatF = nullptr;
    QGroupBox* RadioGroupF = nullptr;          // "Ukaž faktury"
    QRadioButton *rbVsechnyF = nullptr, *rbPodleMeny = nullptr;
    // ---- side panel
    QGroupBox* GroupExport = nullptr;          // "Export příkazu"
    QPushButton *btnNeodeslane = nullptr, *btnOznacene = nullptr, *btnPrikazC = nullptr;
    QGroupBox* RadioGroupTyp = nullptr;        // "Typ příkazu"
    QRadioButton *rbTuzemsky = nullptr, *rbZahranicni = nullptr;
    QPushButton *btnMzdy = nullptr, *btnStalePlatby = nullptr, *btnFirma = nullptr, *btnUprav = nullptr;

    // ---- hand-over from the invoice books and payroll
    QString SeznamFP;   // the invoice numbers, joined by ","
    QString MenaFP;     // their currency
    bool sumFP = false;
    void ZapisPrikazFP();
    void ZapisPrikazFV();
    void ZapisPrikazMZ(int kodUctu);
    void btnMzdyClick();
    void btnUpravClick();
    void SectiPlatby();
    void btnStalePlatbyClick();
    void btnFirmaClick();
    // ---- the bank file (exportprikazu.h)
    void btnExport1Click();   // "Neodeslané": every order of a picked account not sent yet
    void btnExport2Click();   // "Označené"
    void btnExport3Click();   // "Příkaz č. ...": the current order
    void ExportPrik(int kod, const QList<int64_t>& cisla, int rezim);

    // ---- the book
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void NactiPrikaz();
    // The order as the screen holds it.
    prikaz::Prikaz Prikaz();
    // A head field left: its rule (false when its text was refused; it said why).
    bool PoleOpusteno(QLineEdit* e);
    void NastavVzhledPolozek();
    // Lines: the total and the invoices in the order after a change of the lines.
    void PoZmeneRadku();
    // The lines as the grid shows them, the one being typed included (its row in `radekVEditaci`).
    std::vector<prikaz::Radek> zobrazeneRadky(int* radekVEditaci = nullptr);
    // A bank code or constant symbol typed into the current line checked
    // against its list (the picker offers it when it is not there); a pick
    // given up puts back `predtim`.
    void OverRadekVCiselniku(const QString& pole, const QString& predtim);
    // The panel shows the current line; a field of it left writes the line.
    void UkazPanelZahr();
    bool PolePaneluOpusteno(QLineEdit* e);
    // A click on a title of the list: its sort by that column (with Shift added to it).
    void SeradFaktury(int sloupec, bool pridat);
    // The list for the current line's column `pole` ("FAKTURA" or "VARSYM").
    void HledejFakturu(const QString& pole);
    void OtevriFaktury();
    // The list's current row into the current line; `dalsi` posts it and starts the next.
    bool PrevezmiFakturu(bool dalsi);

    std::vector<prikazy::Ucet> ucty;   // the account cache
    QString vzhledPol;                  // the currency the line layout was set for
    bool stalePlatby = false;
    QChar knihaF = prikaz::KnihaPrijate;
    QString klic11 = QStringLiteral("FAKTURA");
    QString sortFaFname = QStringLiteral("FAKTURA");
    QString sortFaTable = QStringLiteral("H021");
    int splat1 = 0;
    QSet<int64_t> seznamFa;            // the invoices the order's lines pay

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    void postavBocniPanel();
    void postavKontroluBunek();
    void postavPanelZahr(class QWidget* rodic, class QLayout* l);
    int radekPanelu() const;
    void zobrazHlavu(const prikaz::Hlava& h, const prikazy::Ucet* u);
    void ucetDoHlavy(bool novy);
    void nastavTypPrikazu();
    void novyRadek();
    void posliRadek();   // the line in edit posted (a line that fails its check is dropped)
    bool klavesaRadku(class QKeyEvent* k);
    bool klavesaSeznamu(class QKeyEvent* k);
    bool porizuje() const { return bF2 || bF9; }
    void zacniNovy();
    bool nacitam_ = false;
    QString hodnotaPole_;   // the head field's text when it was entered
    // The head field a refusal sends the cursor back to: the fields it passes
    // on its way there are not acted on.
    QLineEdit* vraceni_ = nullptr;
};

// Opens the book from the main menu ("Příkazy").
TFormU17* OtevriKnihuPrikazu();

// The marked invoices of an invoice book handed to a new payment order (or the
// one being entered): received invoices (`prijate`) or refunds on issued
// ones, in `mena`, the currency the marks were made by.
void PredejDoPrikazu(TFormH90& kniha, bool prijate, const QString& mena);
