#pragma once
// The stock-movement window: one stock document at a time, edited in the
// window's memory tables until the write. TFormS21 carries all the code; the
// cash sale TFormS22 and the correction window TFormS24 differ only by their
// object name and by the openers that make them (otevreni.h).
//
// The window is a view: the data work of starting a document (number,
// defaults, loading a written one, currencies, terms, per-user values) is the
// service's (sluzbapohybu.h), which works on the same memory tables and state.
//
// Other windows post it the messages of zpravy.h as ZpravaOkna events:
// 1024 back to the first page, 2028 activate, 2029 caller data, 2030 supplier
// invoice, 2031 settings changed, 2032 entry date changed.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include "books/dotazyoknem.h"
#include "platform/currency.h"
#include "shared/context/seznamoken.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/prodavajici.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "stock/pohyb/stavpohybu.h"

class QCheckBox;
class TFormS03;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QKeyEvent;
class QTabWidget;
class QTableView;
class QTimer;
class QWidget;
class MemTableModel;
namespace stock::pohyb { struct DoprovodnaPolozka; class PartnerHlavy; struct NactenaFaktura; struct KartaVyrovnani; }

class TFormS21 : public OknoModulu {
public:
    explicit TFormS21(QWidget* parent = nullptr) : TFormS21(parent, QStringLiteral("FormS21")) {}
    ~TFormS21() override;

    // ---- the document and its data work
    stock::pohyb::PametOkna pamet;
    stock::pohyb::StavPohybu stav;
    TDotazyOknem dotazy;
    std::unique_ptr<stock::pohyb::SluzbaPohybu> sluzba;

    // ---- the routines other windows and the openers call
    // Starts the window in the mode the opener set and starts its first document.
    void StartZprac();
    // Starts a new document in the current mode (nacist: the seller's work files).
    void StartPorizeni(bool nacist);
    // Lays the window out for the cash sale or not, by stav.pprodej.
    void NastavPP();
    void NactiHS03();
    // The lines grid's columns shown and editable for the movement type.
    void NastavSloupcePol();
    // The rules of a head field, on leaving its edit or called by other code
    // (clear value1 first to make the value count as changed). `edit` names
    // the edit left when its rules depend on the component, not the field.
    void DBEditExit(const QString& pole, const QString& edit = {});
    // Shows the head row in the edits.
    void ZobrazHlavu();

    // ---- the head rules, one routine per field group, run by DBEditExit in
    // its order. Each gets the field's name (upper case) and whether the value
    // changed since the edit was entered, and returns false only when it
    // refused the change and the exit must end at once.
    using PravidloHlavy = bool (TFormS21::*)(const QString& pole, bool zmena);

    // Dates and the movement type (forms21_hlava_druh.cpp).
    bool PravidloDP(const QString& pole, bool zmena);
    bool PravidloDatum(const QString& pole, bool zmena);
    bool PravidloDatSplat(const QString& pole, bool zmena);
    bool PravidloDatDPH(const QString& pole, bool zmena);
    // The date edit stands out while the document is not dated today.
    void ZvyrazniDatum();
    // The head edits' keys: the field type's key filter, Enter to the next
    // field (the invoice tab's country to the next page), Esc to the lines;
    // true when the key was dealt with. F8 on release: the document's note.
    bool DBEdit1KeyPress(QLineEdit* edit, QKeyEvent* k);
    bool DBEdit2KeyUp(QLineEdit* edit, QKeyEvent* k);
    // The text of the field's edits is no value of it: tells so, puts the
    // value of the enter back and gives true.
    bool OdmitniChybnyText(const QString& pole);
    // (declarations of the dates and movement type go above this line)

    // Partner, addresses and the layout by movement type (forms21_hlava_partner.cpp).
    bool PravidloPartner(const QString& pole, bool zmena);          // NAZEVDO
    bool PravidloAdresaPartnera(const QString& pole, bool zmena);   // NAZEV1, MISTO, PSC
    bool PravidloDodaciAdresa(const QString& pole, bool zmena);     // DODNAZEV1 … DODZEME, ZPUSDOPR
    bool PravidloPostovniAdresa(const QString& pole, bool zmena);   // ADRMISTO, ADRPSC
    bool PravidloIcoDic(const QString& pole, bool zmena);           // ICO, DIC
    // The head's edits, captions and bindings by the movement class.
    void NastavRozvrzeniHlavy();
    // The head's address copies: partner / delivery address into the postal
    // one, a job order's partner into the head; the serial number of the
    // chosen stock row into the current line's serial numbers.
    void NaplnPostAdresuFirmy();
    void NaplnPostAdresuDod();
    void NaplnAdresuZakazky(int64_t zakazka);
    void NaplnEvidCislo();
    // Offers to copy the delivery address into the postal one, until the
    // user declines for this document.
    void NaplnPostAdresuDotaz();
    // The partner's data work (hlavapartner.h), made on first use.
    stock::pohyb::PartnerHlavy& partnerHlavy();
    QStringList textPoznamky;       // the partner's note lines
    int zakDp = 0;                  // the movement type's job switch (2: job without the partner)
    std::shared_ptr<stock::pohyb::PartnerHlavy> partnerHlavy_;
    QString postaOdmitnuta_;        // the document whose user declined the postal-address copy
    // (declarations of the partner and addresses go above this line)

    // Warehouses, references, payment, book and currency (forms21_hlava_platba.cpp).
    bool PravidloSklad(const QString& pole, bool zmena);            // SKLAD
    bool PravidloPSkl(const QString& pole, bool zmena);             // PSKL
    bool PravidloEdit6(const QString& pole, bool zmena);            // the edit DBEdit6, whatever it is bound to
    bool PravidloDokladDodavatele(const QString& pole, bool zmena); // FAKTURA, DODLIST of a purchase
    bool PravidloObjednavka(const QString& pole, bool zmena);
    bool PravidloKodOZ(const QString& pole, bool zmena);
    bool PravidloFormaUhr(const QString& pole, bool zmena);
    bool PravidloKody(const QString& pole, bool zmena);             // STRED, ANAL, VYKON
    bool PravidloZakazka(const QString& pole, bool zmena);
    bool PravidloKnihaFa(const QString& pole, bool zmena);
    bool PravidloKU1(const QString& pole, bool zmena);
    bool PravidloKSym(const QString& pole, bool zmena);
    bool PravidloMena(const QString& pole, bool zmena);
    bool PravidloKurz(const QString& pole, bool zmena);
    // Asks whether the line prices follow a changed currency or rate.
    void PotvrdZmenuKurzu();
    // The field back to the value it had when its edit was entered.
    void VratHodnotu(const QString& pole, const QVariant& puvodni);
    Currency kurz1;              // the rate before a change of the currency or the rate
    // (declarations of warehouses, payment and currency go above this line)

    // ---- the item picker (forms21_vyber.cpp)
    // Builds and opens the picker's rows for the source, stav.vyber.f3 and f4;
    // widens a search that found nothing. May change the source, f3 and f4.
    void OpenPol();
    // The picker source changed (odUzivatele: by the radio group itself).
    void RadioGroup1Click(bool odUzivatele);
    // The picker source: 0 stock cards, 1 stock items, 2 invoicing items, 3 text items.
    int ZdrojVyberu() const;
    void NastavZdrojVyberu(int zdroj);
    // Focuses the preferred search edit; gives whether name editing is on.
    bool NastavFokusHledani();
    void ZmenTrideniPol();
    void ObarviTitulkyVyberu();
    void NastavSloupceVyberu();
    // The current-items filter of the picker: 0 off, 1 on, 2 toggle, 3 as it
    // stands (the description narrowing the rows changed).
    void PrepniFiltrPol(int rezim);
    // Shows the page "Text".
    void PrepniNaText();
    // Keys and focus of the search edits, the picker grid and the window's
    // picker keys; true when the event was dealt with.
    bool FiltrVyberu(QObject* o, QEvent* e);
    // The picker's rows, fields named as the query's columns (upper case).
    MemTable vyber{QStringLiteral("VYBER")};
    QWidget* RadioGroup1 = nullptr;         // "Výběr položek (F5)"
    QRadioButton* zdrojVyberu[4] = {};
    QLineEdit* EditSklad = nullptr;
    QLineEdit* EditCislo = nullptr;
    QLineEdit* EditNazev = nullptr;
    QLineEdit* EditPopis = nullptr;
    QLineEdit* EditCena = nullptr;
    QPushButton* BitBtnF11 = nullptr;       // "F11 Aktuální" / "F11 Všechny" (the current-items filter)
    MemTableModel* ModelVyberu = nullptr;
    // Keys of the five search edits (Enter, "+" in the name edit, Backspace,
    // Esc); true when the key was dealt with.
    bool EditSkladKeyPress(QLineEdit* edit, int klavesa, const QString& text);
    // Cursor keys of the description and price edits move the picker.
    bool EditPopisKeyDown(QLineEdit* edit, int klavesa);
    void EditPopisChange();
    void EditSkladEnter(QLineEdit* edit);
    void EditSkladExit(QLineEdit* edit);
    // Keys of the picker grid; true when dealt with.
    bool DBGrid3KeyPress(int klavesa, const QString& text);
    // (declarations of the picker go above this line)

    // ---- item to line, line defaults and post (forms21_radek.cpp)
    // Fills the current line from the picker's current row.
    void NaplnPol();
    // What a confirmed picker row does, by the picker's source and mode.
    void NaplnPol1();
    // Fills the current line from a consignment row of the picker.
    void NaplnKomisniPol();
    // The defaults of a new line: values alone, so that a line left untouched
    // is dropped, not posted, when the cursor leaves it.
    void S092NewRecord();
    // The starting column of a new line.
    void S092AfterInsert();
    // May abort the post (MemTable::Abort) after cancelling the line.
    void S092BeforePost();
    // The numbers typed into a line's quantity and prices are checked by the
    // stock document's rules before they reach the line.
    void NastavVstupCiselRadku();
    // Keys of the lines grid that the line rules read; true when dealt with.
    bool FiltrRadku(QObject* o, QEvent* e);
    // The keys every grid of the window's lines and its picker share: F8 the
    // stock card, Shift+F1 the button beside it; in the grids of lines F2
    // edits, F4 takes the column from the line before, Ctrl+V pastes.
    bool KlavesyMrizek(QTableView* g, QKeyEvent* k, bool radky);
    // A name or description typed into a line without an item searches the
    // picker by it; true when the picker took the focus.
    bool HledejTextRadku(bool popis);
    // The package price of the item into the current line, which is posted;
    // `zprava` tells what was done or that the item has no package price.
    void UpravCenuBaleni(bool zprava);
    // The quantity just confirmed: a whole-package sale takes that price.
    void CenaCelychBaleni();
    // The lines' description column locked (true) or open for typing.
    void NastavEditaciPopisu(bool zamknout);
    // (declarations of the line fill go above this line)

    // ---- totals and after-post (forms21_soucty.cpp)
    // The totals and VAT bands of the head (0); the line passes of 1
    // customer prices, 2 quantity discount, 3 VAT regime, 4 exchange rate.
    void VypocetSouctu(int rezim);
    // The invoice tab's totals from the head's bands.
    void NaplnSouctyFaktury();
    // After a line's post or delete: quantities, ledger, display total, sale rules.
    void S092AfterPost();
    // While a fill adds lines the grid is not repainted; whatever happens on
    // the way it is shown again, on the first line where `naPrvni`, the
    // totals summed again where `secist`.
    class PlneniRadku {
    public:
        PlneniRadku(TFormS21& o, bool naPrvni, bool secist);
        ~PlneniRadku();
        PlneniRadku(const PlneniRadku&) = delete;
        PlneniRadku& operator=(const PlneniRadku&) = delete;

    private:
        TFormS21& o_;
        bool naPrvni_, secist_;
    };
    void DoplnPostovne();
    void S092AfterScroll();
    // The serial numbers S096 shown for the current line only (its RADEVCIS).
    void FiltrEvidCisel();
    // The current line's unit price in status panel 3.
    void UkazCenuMJ();
    // The companion lines (S012) of the line just posted, of the types of the
    // quoted list `druhy` (forms21_altpolozky.cpp).
    void NaplnAltPolozky(const QString& druhy);
    // One companion line appended after the master line; false when it was cancelled.
    bool PridejDoprovodnyRadek(const stock::pohyb::DoprovodnaPolozka& d);
    // A stub until its part comes: the item information of the sale-price page.
    void UkazInfoPol();
    // (declarations of the totals go above this line)

    // Message handlers.
    void NavratFP();
    void NastavAktivni();
    void NastavTelU();
    void PrijemDF1();
    // The chosen invoice of a supplier's file into the head and the lines.
    void PrevezmiFakturuDodavatele(const stock::pohyb::NactenaFaktura& f, const QString& menaDefinice);
    // "Načtení faktury ze souboru" of a receipt's head: the import again, for the supplier entered.
    void PostavTlacitkoFakturyDod();
    void SpeedButtonNactiFPClick();
    QPushButton* SpeedButtonNactiFP = nullptr;
    void ZmenaParametru();
    void ZmenaDatum();
    // Alt+F2 and the confirmed supplier of a receipt: a partner firm's stock
    // document sent to us, read into the receipt (forms21_partner.cpp).
    void NactiDokladyPF();
    // "Načíst seznam výrobků" of the line menu: the product list for
    // invoicing, one line per product (forms21_seznamvyrobku.cpp).
    void mnuS092_CSV1Click();
    void NactiSeznamVyrobku(const QString& soubor);
    // "Automat (SF1)" of the issue desk: the vending machines' open
    // withdrawals as the lines of one issue (forms21_automat.cpp).
    void NaplnVydejAutomatu();
    // "K" + a production number as a line's item: the package that production
    // preparation packed for that number as the lines (forms21_balicek.cpp).
    void NaplnBalicekVyroby(int vyrCislo);
    // The production date of an empty production receipt: the day's
    // production not yet received as the lines (forms21_vyrobadne.cpp).
    void NaplnMaterialVyroby();
    // The complaint modes (7 the transfer into the complaints warehouse, 8
    // the return out of it): the head's warehouses and complaint number, a
    // line per claimed item with its quantity; a line that cannot be filled
    // is left out and named (forms21_reklamace.cpp).
    struct PolozkaReklamace {
        int sklad = 0;
        QString cislo;
        Currency mnoz;
    };
    void NaplnReklamaci(int64_t reklamace, int sklad, int pSkl, const std::vector<PolozkaReklamace>& radky);
    // The material of the day's plan (1) or of the head's job (2) by the
    // bills of materials as the lines of a consumption (forms21_kusovnik.cpp).
    void NaplnMaterialKusovnik(int rezim);
    // The consumption issue of the written sale OprDoklad: its kits and
    // their parts as the lines (forms21_spotreba.cpp).
    void NaplnSpotrebuMaterialu();

    // The window was released (a failed login, no document could start): the
    // opener that made it must not list it; it is deleted once its event ends.
    bool uvolneno() const { return uvolneno_; }
    void Uvolni();
    // Closing the window ("Zavřít knihu", the window's close): lines not yet
    // written are dropped only when the user agrees; false keeps the window.
    bool PustitRozpracovany();
    bool PustitPriKonciProgramu() override;
    // The window's name as the window list shows it.
    QString nazevKnihy() const;

    // The caption text of the current mode (shown as the window caption and in the status line).
    QString textRezimu() const;

    // ---- widgets
    QWidget* Panel4 = nullptr;              // the head
    QWidget* PanelTelU = nullptr;           // the phone link's controls
    QHash<QString, QLineEdit*> pole;        // head edits by their S091 field (upper case)
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabPolozky = nullptr;
    QTableView* DBGrid1 = nullptr;          // lines S092
    QTableView* DBGrid4 = nullptr;          // serial numbers S096 of the current line
    QTableView* DBGridNaklady = nullptr;    // acquisition costs S093
    QTableView* DBGridCeny = nullptr;       // the lines with sale prices
    QTableView* DBGrid95 = nullptr;         // quantity ledger S095, hidden
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QWidget* Panel6 = nullptr;              // the item picker
    QTableView* DBGrid2 = nullptr;          // the picker grid
    QTableView* DBGrid3 = nullptr;          // serial numbers on stock of the picked item
    QLabel* LabelStatus[6] = {};
    QPushButton* btnZapsat = nullptr;
    QPushButton* btnZrusit = nullptr;
    QPushButton* btnUlozit = nullptr;
    QPushButton* btnNacist = nullptr;
    QPushButton* btnZavrit = nullptr;
    QPushButton* btnSF1 = nullptr;
    QPushButton* btnSF8 = nullptr;          // "Rezervace    (SF8)"
    QPushButton* btnTisk = nullptr;         // "Tisk sklad.dokladu"
    QPushButton* btnOdecet = nullptr;       // "Odečet plateb"
    QGroupBox* RadioGroup2 = nullptr;       // "Typ prodeje (SF4)"
    QLabel* LabelTitul = nullptr;
    QLabel* LabelEET1 = nullptr;
    QLabel* LabelEET2 = nullptr;
    QCheckBox* CheckBoxMnozSleva = nullptr;   // "Množ.sleva"
    QCheckBox* CheckBoxSkrytDA = nullptr;     // "Skrýt dodací adresu"
    QCheckBox* CheckBoxJenDod = nullptr;      // "Jen položky dodavatele"
    QCheckBox* CheckBoxRecPri = nullptr;      // "Zapsat rec.příspěvky do dokladu"
    QCheckBox* CheckBoxOpravnyDD = nullptr;   // "Opravný daň.doklad"
    QCheckBox* CheckBoxFaktPol = nullptr;     // "Fakturační položky"
    QCheckBox* CheckBoxNeplatte = nullptr;    // "Neplaťte, již uhrazeno"

    MemTableModel* ModelS092 = nullptr;
    MemTableModel* ModelS096 = nullptr;
    MemTableModel* ModelS093 = nullptr;
    MemTableModel* ModelS095 = nullptr;

    // ---- picker filter and line helpers (forms21_pomocne.cpp)
    // Widgets and handlers of this group, made at the window's creation.
    void PostavPomocne();
    // Fills the current line from item `cis` and its card in warehouse `skl`
    // (zpus 1: quantity := the stock; 2: a receipt keeps its typed price).
    void NaplnPol2(const QString& skl, const QString& cis, int zpus);
    // Empties the picker's search edits.
    void EditClear();
    // The picker's position and count in the status line.
    void UkazPocetPol();
    // Hose assembly of the lines taken so far (hose-sale option).
    void ProdejHadic();
    // Every line's discount to 0 / every line's order link emptied.
    void VynulujSlevy();
    void VymazVazbyObj();
    // The issue lines of goods the stock does not cover, listed to the user;
    // unless the user may issue below zero each is cut to what is on stock.
    void UkazPolNeskladem();
    // The acquisition-cost totals of the page "Pořizovací náklady".
    void UkazSouctyNakladu();
    // Writes the line's new barcode carKod1 to item `cislo` as the user chooses.
    void ZapisCarKod(const QString& cislo);
    // Reserved quantity of the item in the received orders but `evidCis`; the card's stock.
    Currency ZjistiMnozRez(int sklad, const QString& cislo, int64_t evidCis);
    Currency ZjistiZustatek(int sklad, const QString& cislo);
    // An item number typed into the current line: the item of that number
    // ("+" an alternative code, "/" a marking) fills the line (the line's
    // warehouse first), else the picker opens on the nearest numbers; with
    // none the user is told.
    void HledejCisloRadku(const QString& cislo);

    // ---- keyboard and barcode entry of the lines (forms21_vstup.cpp)
    // A cell of the lines grid confirmed (`zmena`: its value changed; `enter`
    // by Enter, which then moves on; `shift` held): the column's rules.
    void PotvrzeniSloupce(const QString& pole, bool zmena, bool enter, bool shift, bool vaha);
    // "/" (packages) or "*" (another unit) typed into the quantity: the
    // quantity dialog for the current line (what was typed before the key in
    // `mnozTxt`), then the quantity's rules as if it had been typed and Enter.
    void ZadejMnozstviDialogem(bool baleni);
    // The quantity `mnoz` typed into the current line (`puvodni` the one it
    // has): the weight conversion and the quantity's warnings and rules; the
    // quantity the line takes, nothing when a rule refused it.
    std::optional<Currency> KontrolaMnozstvi(Currency puvodni, Currency mnoz, bool shift, bool vaha);
    // The issue rule of `mnoz` on the current line (shortage, whole packages,
    // reservations), its messages told; false when refused.
    bool PovolenyVydejRadku(Currency mnoz);
    // The scanned code of the current line: a scale label, an alternative
    // code or the item's own code fills the line; an unknown one waits to be
    // written to the item the line gets. True when the entry stops there.
    bool ZpracujCarKod();
    // The quantity typed in another unit converted into the line's quantity.
    bool PrevedZMnoz();
    // The warehouse and the code-list columns of a line checked against
    // their lists (the picker for a value not there); false when the picker
    // was left without a value.
    bool KontrolaKoduRadku(const QString& pole);
    // The price columns' completions and checks.
    void KontrolaCenyRadku(const QString& pole, bool shift);
    // Enter's move to the next usable column, else the line's post and the
    // next line (a new one at the end).
    void DalsiSloupecRadku();
    // The picker's quick add ("+", "*"): the quantity asked, a new line
    // filled from the picker row, the issue rule, the post.
    void RychlePridani(bool hvezdicka);
    // The sale-price page: its columns, keys and the price pair kept.
    void NastavSloupceCen();
    bool FiltrCen(QObject* o, QEvent* e);
    void DopocitejProdCenu(const QString& pole);
    MemTableModel* ModelCeny = nullptr;
    // ---- choosing orders for the document (forms21_objednavky.cpp)
    // "Výběr objednávky" on the partner's open orders; the chosen ones fill
    // the head and the lines. Without an open order the head's CISLOOBJ
    // takes the typed OBJEDNAVKA and no dialog shows.
    void VyberObjednavku();
    // Fills the document from the orders of `seznObj` in the dialog's order.
    void NaplnVybraneObj(class TFormSD2& d);
    // The invoicing of received orders (mode 4): the head from the first of
    // `seznObj` (or `CisFaObj`), the open lines of the partner's chosen orders
    // of one delivery place (forms21_fakturace.cpp).
    void NaplnObjF8();
    // The fill from a web order (`CisFaObj`, a free reservation by `idRez`):
    // the customer of the shop's data or the address book, the VAT regime, the
    // customer's open orders of one delivery place at the web prices
    // (forms21_webobjednavka.cpp).
    void NaplnObjW();
    // The lines in storage-location order (kind, location, item), their
    // serial tags RADEVCIS renumbered 1, 2, ... in it (order lines sorted by
    // location, S001 ObjPTridPol 3).
    void SeradRadkyPodlePolohy();
    // A list of items left out or to be looked at after a fill (the items not
    // in stock, those of another price) in the info window, read-only, laid
    // out by `rozvrh` and printable.
    void UkazSeznamPolozek(MemTable& t, const QString& titulek, const QString& rozvrh);
    // The line `radek` into the not-in-stock list S099 with `skladem` the
    // quantity there is; its order (CISLOOBJ) shown as the list's order number.
    void PridejNeskladem(const MemTable& radek, const Currency& skladem);
    // The transfer into the invoicing warehouse (mode 9) copying the goods
    // lines of the written transfer `OprDoklad`.
    void NaplnPrevodkuFakt();
    // The invoicing of a job (mode 11): the customer and the goods lines of
    // the job `cisFaZak`, or its storage line (forms21_zakazka.cpp).
    void NaplnZakazku();
    // An open correction of a sale takes the job `zakazka` of kind `typZak`:
    // today's date, the job's customer and lines in place of its own lines;
    // its write then settles the job (forms21_zakazka.cpp).
    void PrevezmiZakazku(int64_t zakazka, int typZak);
    // The counter-document (mode 12): the movement type `oprDokDp2` with its
    // defaults and the lines of the written document `OprDoklad`; lines the
    // table refused are told (forms21_protidoklad.cpp).
    void NaplnDokladDp2();
    // The recycling-fee line (kind 1, or 2 the car fee) of `mnoz` pieces at
    // `poplatek` after goods line `radek`, inserted at the current line or
    // appended after the last.
    void ZapisPolRecPri(int druh, int radek, Currency mnoz, Currency poplatek);
    // Whether the items (S010) hold the number.
    bool PolozkaExistuje(const QString& cislo);
    // The current-items filter of the picker, prepared before its rows open.
    void PripravFiltrPol();
    // The picker sorted by the field of title `sloupec` (again: the other way).
    void TitulekVyberuClick(int sloupec);
    // The picker grid's cell looks.
    QVariant VzhledBunkyVyberu(int radek, const QString& pole, int role) const;
    // The lines grid's cursor entered the column `pole`; a line went into edit.
    void VstupDoSloupceRadku(const QString& pole);
    void S092BeforeEditPomocne();
    // The cost lines' handlers.
    void S093BeforePost();
    QString carKod1;                    // a scanned barcode the item does not have yet
    QString mnozTxt;                    // the quantity typed into the lines grid
    int pocetPol = 0;                   // the picker's rows as loaded
    QString filtrPol;                   // the current-items filter; empty: none for the source
    bool filtrPolZapnut = false;
    bool filtrJenSkladem = false;       // the filter shows only cards in stock
    int filtrDnu = 0;                   // or moved within these days
    Currency celkovePN, pom_PN1;        // the cost lines' total; a cost line's price before its edit
    QLineEdit* EditCP = nullptr;        // "Pořizovací náklady": goods, costs, together
    QLineEdit* EditPN = nullptr;
    QLineEdit* EditCE = nullptr;
    // The ledger quantity a line took off when it went into edit (given back when the edit is cancelled).
    struct OdecetRadku { int sklad = 0; QString cislo; Currency mnoz; bool platny = false; } odecetRadku_;
    // The item of a line being deleted: its ledger follows the lines left.
    OdecetRadku smazanyRadek_;
    // (declarations of the picker filter and line helpers go above this line)

    // ---- VAT rates, captions, price display and line helpers (forms21_dph.cpp, forms21_radky.cpp)
    void PostavDPH();
    // The document's rates for its dates, with the rate captions and totals.
    void NastavSazbyDPH();
    // The caption of the VAT regime and price basis above the pages.
    void NastavPopisRezimuDPH();
    // Empties the item information of the page "Prodejní ceny".
    void VymazInfoPol();
    // The current line's total (only while the line is edited or inserted).
    void VypocetCenyCelk();
    // Removes `text` from the current line's description; false when absent.
    bool VymazTextPopisu(const QString& text);
    // The head's warehouse into every line.
    void NastavSkladPol();
    // Refills every line of item `cislo` from the item and its card.
    void AktualizujPol(const QString& cislo);
    // Reloads item and card data into every line.
    void NactiUdajePol();
    // The item-state window of the picked or current item.
    void UkazStavPolozky();
    // Sum of the quantity over the document's lines of the item.
    Currency VratMnozPolDokladu(const QString& cislo);
    // What follows the service's rates or a change of the regime: the rate
    // captions, the regime caption and, outside the start and the loading,
    // the totals of a document with lines.
    void PoZmeneDPH();
    // Draws status panel `i` (label and value in their colours).
    void KresliStavovyPanel(int i);
    QLabel* Label29 = nullptr;          // the basic rate
    QLabel* Label30 = nullptr;          // the reduced rate
    QLabel* LabelA102 = nullptr;        // the regime and price basis above the pages
    QLabel* LabelZmenaCP = nullptr;     // the sale-price change of the current item
    // The item information of the page "Prodejní ceny": stock (M), sale (V) and action (A) rows.
    QLineEdit* EditMZust = nullptr;
    QLineEdit* EditMCena = nullptr;
    QLineEdit* EditMPCena = nullptr;
    QLineEdit* EditMPCenaD = nullptr;
    QLineEdit* EditMProc = nullptr;
    QLineEdit* EditVMnoz = nullptr;
    QLineEdit* EditVCena = nullptr;
    QLineEdit* EditVPCena = nullptr;
    QLineEdit* EditVPCenaD = nullptr;
    QLineEdit* EditVProc = nullptr;
    QLineEdit* EditAMnoz = nullptr;
    QLineEdit* EditACena = nullptr;
    QLineEdit* EditAPCena = nullptr;
    QLineEdit* EditAPCenaD = nullptr;
    QLineEdit* EditAProc = nullptr;
    // (declarations of the VAT captions and line helpers go above this line)

    // ---- keys, buttons, addresses and credit check (forms21_tlacitka.cpp)
    void PostavTlacitkaOkna();
    // Keys of the whole window; true when dealt with.
    bool FiltrKlavesOkna(QObject* o, QEvent* e);
    // The customer's credit check (prvni: handed to the firm card, -1 when the
    // user asks for the card, which then always shows; druhy in: 1 to compute
    // the unpaid amount, out: the card's result).
    void KontrolaUveru(int prvni, int& druhy);
    // The window comes to the front: focus, and the numbers a new document will get.
    void FormActivate(QObject* sender) override;
    // The buttons of the left panel.
    void btnSF1Click();
    void btnSF8Click();
    void btnAF9Click();          // "Aut.naplní položky" (Alt+F9)
    void btnUkazKartuClick();    // "Sklad. karta   (F8)"
    void btnUkazPolClick();      // "Položka        (SF9)"
    void VystavObjZKarty();
    void btnOdecetClick();       // "Odečet plateb"
    void btnAresClick();
    void btnFirmaInfoClick();    // "Firma" (F7; with Ctrl the VIES check)
    // F6: the tax document or delivery note of a written sale printed again,
    // the last one written from the window proposed; marked printed once on paper.
    void btnTiskDanDokClick();
    // The postal-address page's buttons.
    void btnPostAdresaClick();   // "Poštovní adresa": the address book's postal address
    void btnVymazAdresuClick();  // "Vymazat adresu"
    // Alt+F1: the document's currency picked from those with a rate.
    void VyberMeny();
    // Ctrl+P: the cash deposit or withdrawal.
    void VkladVyber();
    // Shift+F4: the next sale type of the cash sale.
    void DalsiTypProdeje();
    // The buttons the user's rights allow, set at the window's creation.
    void NastavTlacitkaPol();
    // The buttons that work on the picker's row follow whether it is open.
    void NastavTlacitkaVyberu();
    QPushButton* btnFirma = nullptr;        // "Firma"
    QPushButton* btnAF9 = nullptr;          // "Aut.naplní položky"
    QPushButton* btnUkazKartu = nullptr;    // "Sklad. karta   (F8)"
    QPushButton* btnUkazPol = nullptr;      // "Položka        (SF9)"
    QPushButton* btnF2 = nullptr;           // "Nová položka (SF2)"
    // "Nová položka (SF2)" (Shift+F2): a new item card through the item entry,
    // the picker on it (forms21_novapolozka.cpp).
    void btnF2Click();
    QPushButton* btnAres[2] = {};           // "ARES" on the pages "Faktura" and "Zákazník"
    QPushButton* btnSidloFirmy = nullptr;   // "Sídlo firmy"
    QPushButton* btnPostAdresa = nullptr;   // "Poštovní adresa"
    QPushButton* btnAdresaDodani = nullptr; // "Adresa dodání"
    QPushButton* btnVymazAdresu = nullptr;  // "Vymazat adresu"
    bool shift1 = false;                    // Shift was held at the last automatic fill
    // "Přepočet cen F9" (also F9, Shift+F10): the repricing dialog and its choice
    // (forms21_prepocet.cpp).
    void btnPrepocetCenClick();
    // "Saldo obalů (SF7)" (also Shift+F7): a production's material, the kitchen
    // order, a sale's consignment goods or the partner's packaging balance
    // (forms21_saldoobalu.cpp); `ctrl` was held.
    void btnSaldoObaluClick(bool ctrl);
    // The material the bill of materials of the product needs for `mnoz`,
    // summed per warehouse, with the cards' balances.
    void UkazMaterialVyroby(const QString& cislo, const QString& nazev, Currency mnoz, const QString& mj, const QString& popis);
    // The lines repriced by the totals' mode 1 (the partner's prices) or 4 (a new rate).
    void PrecenRadkyPodleRezimu(int rezim);
    // A VAT regime choice sets the document's regime; with a rate typed
    // beside it the prices also go by that rate (the choice becomes 24).
    void PrepniRezimPrepoctu(int& vysledek, const TFormS03& d, bool& prevracene);
    // A receipt at a new rate: the costs follow, and the purchase the rate
    // made of it may be corrected on the first line.
    void KorekceNakupuKurzem(Currency kurz, Currency ocekavany, Currency nakup);
    // The total-discount line: `procento` % off `zbozi`.
    void PridejCelkovouSlevu(Currency procento, Currency zbozi);
    // What the choice changes in the head: the rounded total, the regime, the currency and rate.
    void DokonciPrepocetHlavy(int vysledek, const TFormS03& d, Currency hodnota, const QString& staraMena);
    // (declarations of the keys and buttons go above this line)

    // ---- head handlers, service job and small dialogs (forms21_obsluha.cpp)
    void PostavObsluhuHlavy();
    // "Kontrola VIES" (also Ctrl+F7).
    void btnKontrolaVIESClick();
    // The check into the head; `odpoved` whether the service answered.
    bool KontrolaVIESHlavy(bool ukaz, bool* odpoved = nullptr);
    // The document's prices become prices without VAT; the totals follow.
    void PrepocetNaCenyBezDPH();
    // The carriers into the head's combo box, an empty entry first.
    void NactiZpusobyDopravy();
    // The head's seller from the sellers named as the partner's country.
    void NastavOZPodleZeme();
    // The default document text of a sale into the lower text.
    void NastavTextDokladu();
    // "Zapsat rec.příspěvky do dokladu" by the movement class and fee mode.
    void NastavRecPri();
    // Warns of a sale below the minimum invoice; true when it warned.
    bool KontrolaMinFaktury();
    // The delivery address from a contact person of firm `firma`.
    void VyberDodAdresu(int firma);
    // The head of an inventory document from its warehouse's open inventory.
    void NaplnInventuru();
    // Tells of an issue list the customer already got this stock year.
    void KontrolaVydejnihoListu();
    // "Výpočet slev": the discount calculator of the line's or picker's item.
    void btnVypSlevClick();
    // The head's check boxes.
    void CheckBoxMnSlevaClick();
    void CheckBoxNeplatClick();
    void CheckBoxPolDodClick();
    void CheckBoxDodAdrClick();
    void CheckBoxFPolClick();
    // The combo box of carriers: its colours on focus, its choice into the head.
    void ComboBoxZpusDChange();
    QComboBox* ComboBoxZpusD = nullptr;
    QPushButton* btnVypSlev = nullptr;        // "Výpočet slev"
    QPushButton* btnKontrolaVIES = nullptr;   // "Kontrola VIES"
    // (declarations of the head handlers go above this line)

    // ---- line menu and grid handlers (forms21_menu.cpp)
    void PostavMenuRadku();
    // Keys and column exits of the lines grid; true when dealt with.
    bool FiltrMenuRadku(QObject* o, QEvent* e);
    // The line-note column under a title.
    void UkazSloupecPoznamky(const QString& titulek);
    // The line-note column: 1 show, 2 hide, other toggle.
    void ZobrazPoznamku(int rezim);
    // The lines grid's popup menu, its actions by object name.
    class QMenu* mnuS092 = nullptr;
    QHash<QString, class QAction*> akceS092;
    // The captions and states of the menu's items, set as it opens.
    void mnuS092Popup();
    // Lines from the stock cards marked in the open stock-card book.
    void mnuS092_1Click();
    // The current line (a new one on an empty document) charged at the
    // document's basic, reduced or second reduced rate, or reverse-charged.
    void mnuS092_42Click();
    void mnuS092_43Click();
    void mnuS092_43aClick();
    void mnuS092_44Click();
    // "Vyhledat a pokrýt objednávku": the line paired with an open order line.
    void mnuS092_4Click();
    void mnuS092_2Click();      // back to the order of entry
    void mnuS092_3Click();      // the order-link columns shown or hidden
    void mnuS092_33Click();     // the alternative-quantity columns
    void mnuS092_5Click();      // multi-selection
    void mnuS092_6Click();      // sorting by a title click allowed
    void mnuS092_7Click();      // the discount column of the cash sale
    void mnuS092_8Click();      // the line left out of the sales document, or back
    void mnuS092_9Click();      // the row-marking mode
    // Every line's mark set (1) or cleared (0).
    void OznacVsechnyPol(int znacka);
    // The current line's mark toggled.
    void OznacPolozku();
    void S092BeforeEdit();
    // Before the lines' cursor leaves the current line for the grid.
    void S092BeforeScroll();
    // The grid's column `pole` was left.
    void DBGrid1ColExit(const QString& pole);
    // The markup check of the current line's sale price: a warning below the
    // firm's minimum markup; a sale below the card's purchase prices asks
    // the low-price warning: confirmed, the line is marked "NC", else it
    // keeps the card's sale price.
    void KontrolaPrirazky(bool zadano = false);   // `zadano`: the price was just typed
    // A receipt's home purchase price from its currency price at the head's rate.
    void PrepocetCenyCM();
    bool tridPol = false;           // sorting the lines by a title click is allowed
    QTimer* casovacTrideni_ = nullptr;   // runs for the pause in which a title click adds a sort key
    bool slevaPP = false;           // the discount column is shown in the cash sale
    bool oznacovaniRadku = false;   // Insert marks the line instead of copying the line above
    bool poznamkaTitulkem_ = false; // the note column was shown under a title of its own
    // Lines that balance negative stock in the head's warehouse
    // (forms21_vyrovnani.cpp): the issues beyond the balance to a date the
    // user gives, the cards below zero.
    void mnuS092_1aClick();
    void mnuS092_1bClick();
    // A line being typed posted first; false when it stays (nothing is added).
    bool PripravVyrovnani();
    // A line per card with the quantity `mnozstvi` gives (issue-type
    // documents: true), the progress shown, the cards left out told.
    void NaplnVyrovnaniStavu(const std::vector<stock::pohyb::KartaVyrovnani>& karty,
                             const std::function<Currency(const stock::pohyb::KartaVyrovnani&, bool)>& mnozstvi);
    // (declarations of the line menu go above this line)

    // ---- the write command (forms21_zapsat.cpp)
    // "Zapsat doklad" (Ctrl+Enter): the checks and questions, then the
    // attempts, the follow-up and the next document.
    void btnZapsatClick();
    // Ctrl+Enter: outside the cash sale the write is confirmed first.
    void ZapsatKlavesou();
    // The line still in the grid's editor taken into the document before a write.
    void PrevezmiRozepsanyRadek();
    // The line being typed taken over and the costs spread, before a write.
    void PripravRadkyKZapisu();
    // The cash sale's kind chosen in "Typ prodeje" (kontrolazapisu.h TypProdeje).
    int TypProdejeOkna() const;
    // The prints of the written document `z` (its number and answers).
    // The counter-document of a new document written at once (true), or to
    // be entered in the window (false: none, or the option is off); then the
    // counter-documents still waiting are offered.
    bool ZapisProtidokladu(const stock::pohyb::StavZapisu& z);
    void PoZapisu(const stock::pohyb::StavZapisu& z, const QString& typ, const QString& danDokl, bool pprodej,
                  bool oprava);
    bool zapisBezi_ = false;   // a write command is under way
    // (declarations of the write command go above this line)

    // ---- serial numbers of the lines (forms21_evidcisla.cpp)
    void PostavEvidCisla();
    // The serial grid of the current line opened: its height, its first
    // column and the focus; leaving it takes the numbers' total into the line.
    void OtevriEvidCisla();
    // The focus came into the serial grid / left it for `kam`.
    void DBGrid4Enter();
    void DBGrid4Exit(QWidget* kam);
    // Keys of the serial grid and of the grid of numbers on stock; true when dealt with.
    bool KlavesyEvidCisel(QObject* o, QEvent* e);
    // Enter in the serial grid, a cell's value taken or none typed.
    void DBGrid4Potvrzeni();
    // F8: the next free number into the line's serials.
    void NavrhniEvidCislo();
    // The serial row being typed stored; one without a number dropped.
    void UlozEvidRadek();
    // The serial numbers the line's item has on stock in its warehouse.
    void NactiEvidCislaSkladem();
    void S096NewRecord();
    void S096BeforePost();
    // The current line's serial tag, item and warehouse.
    int radEvCisRadku() const;
    bool prevzitMnoz = false;   // the serial grid was entered: leaving it sets the line's quantity
    bool vyberEvcis = false;    // the user chooses among the numbers on stock
    // The acquisition-cost grid (forms21_naklady.cpp): its editor and keys;
    // Enter (in the grid or a cell's editor) checks the number against the
    // cost items or moves on.
    void PostavNaklady();
    bool KlavesyNakladu(QObject* o, QEvent* e);
    void DBGridNakladyPotvrzeni();
    // The pages (forms21_stranky.cpp): a page change brings its figures up
    // to date; the costs spread over the goods lines into their shares.
    void PostavStranky();
    void PageControl1Change(int stranka);
    void RozpocitejNaklady();
    // (declarations of the serial numbers go above this line)

    // ---- returns of sold goods and the corrective tax document (forms21_vratky.cpp)
    void PostavVratky();
    // "Vratka zboží  (SF6)": the return of the current line's item (of the
    // picker's row when the picker has the focus; none: any item).
    void btnVratkaClick();
    // The customer's sold lines chosen in the return dialog become negative
    // lines linked to them; the upper text lists the returned documents.
    void VraceniZbozi(const QString& cislo);
    // "Opravný daň.doklad" ticked: the text of a corrective document prepared.
    void CheckBoxOpravnyDDClick();
    // The purchase price at which the line's returned goods come back to
    // stock (vynutit: asked even where the card's price would be taken).
    void ZadejCenuVratky(bool vynutit);
    QPushButton* btnVratka = nullptr;   // "Vratka zboží  (SF6)"
    // (declarations of the returns go above this line)

    // ---- the deduction of a paid advance (forms21_odecet.cpp)
    void PostavOdecetZalohy();
    // "Odečet zálohy, daň.dokladu k přijaté platbě": the advance item's
    // negative line of the amount paid, left in editing.
    void mnuS092_45Click();
    // (declarations of the advance deduction go above this line)

    // ---- the document's commands and its saved copies (forms21_koncept.cpp)
    void PostavPrikazyDokladu();
    // "Zrušit doklad" (Ctrl+Shift+End): a new document dropped when the user
    // agrees, a correction left as it was written.
    void btnZrusitClick();
    // "Uložit doklad": saved under a name the user types.
    void btnUlozitClick(bool zTlacitka);
    // "Načíst doklad": a saved document chosen in the user's folder, its
    // numbers given anew, an older date offered today's.
    void btnNacistClick();
    // "Převzít firmu": the firm chosen in the phone link's list as the customer.
    void btnNaplnFirmuClick();
    // "Tisk sklad.dokladu": a written document printed by its number (the
    // cash sale: the cash deposit or withdrawal).
    void btnTiskDokClick();
    // The copy "doklad8" the window keeps when it loses the focus.
    void FormDeactivate();
    // Saves the document as `soubor` (a head file ".091"); empty: the user
    // names it. False when nothing was saved (the name cancelled or refused,
    // a file not written: the user was told).
    bool UlozDokladDoSouboru(const QString& soubor);
    // Loads the saved document `soubor`; false (the user told, the document
    // in the window as it was) when it cannot be read.
    bool NactiDokladZeSouboru(const QString& soubor);
    // The folder of the user's saved documents.
    QString SlozkaDokladu() const;
    // (declarations of the document's commands go above this line)

    // ---- emptying the document and the head's addresses (forms21_vyprazdni.cpp)
    // Empties the document once written, cancelled or the window closes.
    void VyprazdniDoklad();
    // The head's partner address; the country fields too when `zeme`.
    void VymazAdresuFirmy(bool zeme);
    void VymazPostAdresu();
    void VymazDodAdresu();
    // The current seller's row of the cash desk, and with `smazatSoubory`
    // the seller's work files deleted (forms21_prodavajici.cpp).
    void AktualizujProdavajiciho(bool smazatSoubory);
    // (declarations of the emptying go above this line)

    // ---- the sales desk: sale type, payment and drawer (forms21_trzba.cpp)
    void PostavProdejnu();
    // "Typ prodeje": the movement type, book and payment form of the chosen
    // type from the desk's settings; a type the desk lacks blocks the write.
    void RadioGroup2Click();
    // The payment dialog for the amount due; the paid amount is stored in the
    // written document `doklad` (none for 0) and given back.
    Currency ZadejTrzbu(Currency trzbaKc, int64_t doklad);
    // "Otevřít kasu (Ctrl-O)".
    void btnSuplikClick();
    QPushButton* btnSuplik = nullptr;
    // The sellers of the desk (forms21_prodavajici.cpp): the list S094 with
    // their unfinished receipts, the current user's work files, and the
    // switch "Účtenky" (Ctrl+U; obnovit: the current row refreshed first).
    void NactiProdavajici();
    void NastavSouboryProdavajiciho(int cu);
    void PrepniProdavajiciho(bool obnovit);
    // The switch to user `cu` once chosen: the password, the receipts swapped.
    void ZmenProdavajiciho(int cu);
    stock::pohyb::SouboryProdavajiciho souboryProd;
    // (declarations of the sales desk go above this line)

    int dbg4 = 90;          // height of the serial-number grid once there are serials
    int p6Height = 0;       // height of the picker panel
    bool pravoS010F2 = false, pravoS010F9 = false;
    QVariant value1;        // the head field's value when its edit was entered

protected:
    TFormS21(QWidget* parent, const QString& jmeno);
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void postavHlavu(QGridLayout* g);
    void postavStranky();
    void postavVyber();
    void postavTlacitka(QGridLayout* g);
    void PrevezmiZHlavy(const QString& n, const QString& t);
    void DBEditEnter(const QString& n);
    void StartPorizeniOkna();
    void PovolStart(bool povolit);
    void VyskaEvidCisel();
    // The change of user asked per document; false when it did not succeed.
    bool PrihlaseniDokladu();
    void FormDestroy();

    QList<QLineEdit*> vsechnaPole_;     // every head edit, a field may have several
    MemTable evidSkladu_{QStringLiteral("S014")};      // serial numbers on stock of the picked item
    bool uvolneno_ = false;
    bool zobrazuji_ = false;
    bool zniceno_ = false;
    QLineEdit* activeCon_ = nullptr;    // the head edit last entered
    bool shift2_ = false;               // Shift was held at the last key press in a head edit
    int eb1_ = 0;                       // 2: the exit ends on the VAT-date edit
};

// The cash sale at the desk.
class TFormS22 : public TFormS21 {
public:
    explicit TFormS22(QWidget* parent = nullptr) : TFormS21(parent, QStringLiteral("FormS22")) {}
};

// Every mode that works on a document that exists.
class TFormS24 : public TFormS21 {
public:
    explicit TFormS24(QWidget* parent = nullptr) : TFormS21(parent, QStringLiteral("FormS24")) {}
};
