#pragma once
// The address book "Adresář firem": the book of the firms (H031) with the
// firm's detail page (sub-pages "Základní", "Obchodní", "Události", "GDPR"
// with its bank accounts, contacts, events and personal-data records), the page
// of the events of all firms, and the pages "INFO" and "Obchodní vztah".
// The firm is edited in a working copy (FirmaAdresare) and written by the
// book's service (TSluzbaAdresare); in an archive year with the next year's database connected,
// the firm is written into both databases by one two-phase commit.
#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include "addresses/registr.h"
#include "addresses/sluzbaadresare.h"
#include "books/formh90.h"
#include "books/dotazyoknem.h"

class QLineEdit;
class QComboBox;
class QTabWidget;
class QTableView;
class QRadioButton;
class QButtonGroup;
class QPlainTextEdit;
class QFormLayout;
class QVBoxLayout;
class MemTableModel;
class ModelDetailu;

// Opens the address book from the main menu ("Adresář").
void OtevriAdresar(const QString& aText = QStringLiteral("Adresář"), const QString& aKlic1 = {},
                   const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormH32 : public TFormH90 {
    Q_OBJECT
public:
    TFormH32(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormH32() override;

    // ---- the data work and the working copy with its state
    TSluzbaAdresare sluzba;
    TDotazyOknem dotazy;
    FirmaAdresare firma;
    ZmenyFirmy zmeny;
    QString puvNazev, ico1, naz1;
    MemTable DatH034{QStringLiteral("DatH034")};   // the events of all firms (page "Události")
    MemTable P034{QStringLiteral("P034")};         // the event edited on that page
    int filtrUdalosti = 0;                         // the events shown (TSluzbaAdresare::NactiUdalosti)
    QStringList poradiUdalosti;                    // the events' order by the titles clicked (none: latest first)
    void TitulekUdalostiClick(int sloupec);        // a title clicked: the events sorted by its column
    void UdalostDvojklik();                        // a double click while browsing: the event's firm shown
    void tiskFakturyVariantou();                   // Shift+F6: the issued invoice of the lower tab printed
    QStringList H034key;                           // marked events (their ID2), sorted
    qint64 idH034 = 0;

    // ---- components
    // The detail page, the events page's contents and the firm's working copy
    // are made when first needed (any operation below that uses them makes
    // them); until then these are null and the copy has no fields.
    QTabWidget* PageControl2 = nullptr;              // the sub-pages of the detail page
    QHash<QString, QLineEdit*> pole;                 // the firm's edits by field name (upper case)
    QComboBox* ComboZeme = nullptr;
    QComboBox* ComboTypGDPR = nullptr;               // the processing type of a new GDPR record (HS31)
    QPlainTextEdit* MemoPoznamka = nullptr;
    QCheckBox* CheckSifrovat = nullptr;
    QTableView *GridH032 = nullptr, *GridH033 = nullptr, *GridH034 = nullptr, *GridH131 = nullptr;
    QTableView* GridUdalosti = nullptr;
    QButtonGroup* RadioGroupUdalosti = nullptr;
    QHash<QString, QLineEdit*> poleUdalosti;         // the event's edits on the events page
    QPushButton *btnARES = nullptr, *btnVIES = nullptr, *btnStatus = nullptr;
    // The VAT register's answer about the firm: the action-menu item reads the
    // list's current firm, the button the firm being entered or the current one.
    QAction* mnuSpolehlivost = nullptr;
    void mnuSpolehlivostClick();
    // The exports and the import of the action menu: the address labels as a
    // CSV file, the marked (else the current) firms as three XML files, and
    // those files imported into this address book.
    QAction *mnuExportStitku = nullptr, *mnuExportDat = nullptr, *mnuImportDat = nullptr;
    // The commands over many firms: columns set at once, the firms with a note,
    // the GDPR record or restriction of the marked firms, the search column rebuilt.
    QAction *mnuAktualizace = nullptr, *mnuPoznamka = nullptr, *mnuGDPR = nullptr, *mnuKorekce = nullptr;
    void mnuAktualizaceClick();
    void mnuPoznamkaClick();
    void mnuGDPRClick();
    void mnuKorekceClick();
    // Next year's received orders of the marked (else the current) firms.
    QAction* mnuObjednavky = nullptr;
    void mnuObjednavkyClick();
    // The received-orders book opened on the orders just written, marked.
    void UkazNoveObjednavky(const QList<qint64>& cisla);
    // Marks, re-marks or unmarks the firms by their stock documents or invoices.
    QAction* mnuPohyb = nullptr;
    void mnuPohybClick();
    // Marks the firms by their GDPR records.
    QAction* mnuVyberGDPR = nullptr;
    void mnuVyberGDPRClick();
    // The events grid's context menu: the completion date of the current event.
    QAction* mnuH034_1 = nullptr;
    void mnuH034_1Click();
    void mnuExportStitkuClick();
    void ExportAdresare1();
    void ImportAdresare1();
    // The contacts for a mail client, the firms with their contacts as CSV and the outlets as XML.
    QAction *mnuOutlook = nullptr, *mnuExportCsv = nullptr, *mnuExportXml = nullptr;
    void ExportKontakty1();
    void mnuExportCsvClick();
    void mnuExportXmlClick();
    void btnStatusClick();
    // The register's extract of the current firm, taken over into the firm
    // being entered or corrected; the VIES check of its VAT number.
    void btnARESClick();
    void PrevezmiVypis(const registr::VypisRegistru& v);
    void btnVIESClick();
    // A value of the current firm: the working copy's while entering or
    // correcting, else the list row's.
    QString hodnotaFirmy(const char* nazevPole) const;

    // ---- page "INFO", page "Obchodní vztah" and the commands of the right-hand panel
    MemTable DatA40{QStringLiteral("DatA40")}, DatA41{QStringLiteral("DatA41")}, DatA42{QStringLiteral("DatA42")},
        DatA43{QStringLiteral("DatA43")};
    MemTable DatA51{QStringLiteral("DatA51")};
    QWidget *TabInfo = nullptr, *TabObchod = nullptr;
    QHash<QString, QLineEdit*> poleInfo;     // Nazev, Misto, ZavCelkem, PohCelkem
    QTableView *CRDBGridA41 = nullptr, *CRDBGridA42 = nullptr, *CRDBGridA43 = nullptr, *CRDBGridA51 = nullptr;
    QHash<QString, QLineEdit*> poleVztahu;   // Datum1, Datum2, Castka, Mena, Pocet, NazevDO
    QComboBox *ComboVyhodnotit = nullptr, *ComboNakupProdej = nullptr;
    QCheckBox *CheckPodleSkladu = nullptr, *CheckVynechat = nullptr;
    QPushButton *btnVypocetA51 = nullptr, *btnOznacFirmy = nullptr;
    QPushButton *btnEmail = nullptr, *btnMailing = nullptr, *btnInfo = nullptr, *btnVyhledatTel = nullptr;
    QLineEdit *EditTelefon = nullptr, *EditFirmaTel = nullptr;
    // "INFO  (F8)": the page for the current firm, filled afresh.
    void btnInfoClick();
    void NaplnInfo();
    // The page "Obchodní vztah" shown; the choice "Vyhodnotit"; "Výpočet"; "Označit firmy".
    void TabSheet3Show();
    void VyhodnotitZmena();
    void btnVypocetA51Click();
    void btnOznacFirmyClick();
    void btnEmailClick();
    void btnMailingClick();
    void btnVyhledatTelClick();

    // The documents of the event shown on the events page (H039 rows); the
    // flag says they are to be rewritten when the event is written.
    MemTable P039{QStringLiteral("P039")};
    bool dokumentyZmeneny = false;
    QTableView* GridP039 = nullptr;
    QPushButton *btnDokPridej = nullptr, *btnDokOprav = nullptr, *btnDokZrus = nullptr;
    void btnDokPridejClick();
    void btnDokOpravClick();
    void btnDokZrusClick();

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    // The firm, or on the events page the event, written by the service.
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void NastavCisloSest(int& c) override;

    // ---- the book's own prints (F6)
    MemTable H091{QStringLiteral("H091")}, H093{QStringLiteral("H093")};   // labels: one a row, three a row
    MemTable DatTisk{QStringLiteral("DatTisk")};                            // the events overview
    void TiskStitku(int zpus, const QString& rname, bool& konecTisk);
    void TiskPrehleduUdalosti(int zpus, const QString& rname, bool& konecTisk);
    // The card of the list's current firm (TADRINF) and the trade evaluation's result (TADROVZ).
    MemTable DatKarta{QStringLiteral("DatKarta")};
    void TiskInfoFirmy(int zpus, const QString& rname, bool& konecTisk);
    void TiskVyhodnoceni(int zpus, const QString& rname, bool& konecTisk);
    // The inputs of the last evaluation that ran ("Výpočet"), as the print names
    // them: the kind and Datum1, Datum2, Castka, Mena, Pocet; empty until one ran.
    QStringList parametryA51_;

    // Loads the list's current firm into the working copy and the page.
    void NactiFirmu();
    // The duplicate check of the short name as typed; a found duplicate is told in
    // one message, ending with `zaver` when given.
    bool KontrolaNazvu(const QString& zaver = {});
    // The user's column rights of H031, H032 and H033 on the edits and the detail
    // grids: with an allowed list only those columns are editable, else those of
    // a refused list are not. Display-only edits stay as they are.
    void NastavPravaPoli();
    // The type of a GDPR record being inserted was chosen: its reason follows
    // from the reasons of the type (HS32).
    void TypGDPRZmenen(const QString& typ);
    // The checks when an edit of the firm is left (by its field name).
    void KontrolaPole(const QString& nazevPole);
    // The checks when a cell of a detail grid was typed (by its field name).
    void KontrolaPoleDetailu(MemTable& t, const QString& nazevPole);
    // A bank account's bank code (H032.SMER) looked up in the bank-code list:
    // a code the list lacks is kept as typed with a warning; a code found
    // fills the bank's name and BIC where they are empty.
    void KontrolaKoduBanky(MemTable& t);
    // A bank account of a domestic bank (its code in the list) against the
    // national bank's modulo-11 rule, and a typed IBAN against the IBAN rules:
    // a warning, the value stays as typed.
    void KontrolaCislaUctu(MemTable& t);
    void KontrolaIbanUctu(MemTable& t);
    // The events list by H034select + H034where + H034order; filter 0..3.
    void OtevriUdalosti();
    void NastavFiltrUdalosti(int polozka);
    // The list's current event into P034 (and its edits).
    void NactiUdalost();
    // The events page with the open tasks (for the reminder of tasks due).
    void UkazUkoly();
    // Insert on the events page: marks or unmarks the current event.
    void OznacUdalost();
    // The firm of the event typed on the events page, chosen in the address book.
    void VyberFirmuUdalosti();
    void vyberKontaktUdalosti(int cislo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Makes the working copy's tables, the detail page with its choices and the
    // events page's contents, unless they are made already.
    void pripravDetail();
    bool detailPripraven_ = false;
    QWidget* strUdalosti_ = nullptr;   // the events page, filled by pripravDetail
    void postavDetailFirmy(QVBoxLayout* hlavni);
    void postavMenuF8();
    void postavUdalosti();
    void postavInfo();
    void postavObchod();
    void postavPanel();
    // The firm list's and the events grid's colours.
    void nastavKresleni();
    void nastavKresleniUdalosti(MemTableModel* m);
    void postavDokumenty(QVBoxLayout* l);
    void naplnVolby();
    QLineEdit* pridejPole(QFormLayout* l, const char* nazevPole, const QString& popis, int sirka = 0);
    QTableView* pridejMrizku(QWidget* stranka, MemTable& t, const QStringList& sloupce, const QString& nazev);
    void nastavUdalostiTabulek();
    void zobrazFirmu();
    void zobrazUdalost();
    void zapisUdalost();
    void polePrevzato(const QString& nazevPole, const QString& text);
    void vyberZeCiselniku(const QString& nazevPole, const QString& klic, const QString& tabulka,
                          const QString& poleNazvu, bool vynutit = false);
    // The shared look-up of a field of `t` in a code list; the name field (when
    // given) gets the found row's name or is cleared, as is it with the code.
    void hledejVCiselniku(MemTable& t, const QString& nazevPole, const QString& klic, const QString& tabulka,
                          const QString& poleNazvu, bool vynutit = false, const QString& dotaz = {},
                          const QVariantMap& parametry = {});
    void pridejRadek(MemTable& t, QTableView* g, ModelDetailu* m);
    // A key typed into an edit of the firm or of the event: the field type's key
    // filter, Enter to the next control; true when the key was dealt with here.
    bool klavesaVPoli(QLineEdit* edit, QKeyEvent* k);
    bool upravy() const { return bF2 || bF9; }
    bool zmenenoPole_ = true;  // the edit being left was typed into
    bool nacitani_ = false;   // the working copy is being filled: no rights, no defaults
    bool zobrazuji_ = false;  // the edits are being filled from the copy
};
