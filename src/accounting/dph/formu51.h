#pragma once
// "DPH": the VAT window. The period with its rates and the return layout of
// its year, the taxpayer header and the VAT return in the one-row record
// U004, computed by the return service and shown on the layout pages of the
// year; the VAT documents of the period by source with the check of their
// posting, the records of purchases and sales with their sums and the search
// by VAT type, the EU summary report, the reverse-charge annex, the control
// statement and the OSS overview, and the settlement coefficient of the
// year; "Tisk" prints every tab, the per-centre overview, or fills the
// official form.
#include <QHash>
#include <functional>
#include <optional>
#include <QPointer>
#include <QStringList>
#include "accounting/dph/kontrolnihlaseni.h"
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/radkydph.h"
#include "accounting/dph/vypocetdph.h"
#include "shared/printing/tisk.h"
#include "platform/memtable/memtable.h"
#include "shared/context/seznamoken.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QPlainTextEdit;
class QTableWidget;
class QTableView;
class MemTableModel;
class PatickaMrizky;
namespace dph { struct ObdobiHlaseni; }
class QKeyEvent;

class TFormU51 : public OknoModulu {
public:
    explicit TFormU51(QWidget* parent = nullptr);
    ~TFormU51() override;

    // The return record: one row for the whole window.
    MemTable U004{QStringLiteral("U004")};
    int rokDPH = 0;
    dph::SazbyObdobi S003;   // the rates on the period's first day
    bool vypPriznani = false;

    // "Výpočet" (F8): the computation of the tab in view; locks the period.
    void btnVypocetClick();
    // "Změnit období": unlocks the period.
    void btnObdobiClick();
    // Leaving a period field: accepts the period.
    void DBEdit1Exit(QLineEdit* pole);
    // The return of the period range from 2009, and of one period up to 2008.
    void VypocetPriznani2009(int obdobi1, int obdobi2);
    void VypocetPriznani(const QString& obdobi);
    void FormActivate(QObject* sender) override;
    // "Výpočet vypoř.koef.": the year's settlement coefficient in its dialog;
    // taken over into line 53 only when the dialog is left with it.
    void btnVypVyporKoefClick();

    // "Výstup dat": the filing of the tab in view. The return is written
    // only once computed in the window (a file of an uncomputed return is
    // refused with a message).
    void btnVystupClick();
    // The return as DPHDP3 (from 2011) or DPHDP2; with `soubor` written there
    // silently. True when a file was written.
    bool ZapisDPHDP3(const QString& soubor = QString());
    // The return's filing once it can be filed; nothing (and told) before.
    std::optional<pisemnost::Pisemnost> PisemnostDPHDP3();
    bool ZapisDPHDP2();
    // The save step of every filing: the file chosen in the save dialog from
    // the last path of the document (`klic`, one value for the installation;
    // the firm's folder for filings while there is none usable), named
    // `navrh` (else the last file's name, else `vychozi`), an existing file
    // overwritten only when the user agrees, the file written whole through a
    // temporary one and its path stored only then; the portal offered when
    // `portal`. With `soubor` only the file is written.
    bool UlozPisemnost(const pisemnost::Pisemnost& p, const QString& klic, const QString& vychozi,
                       const QString& navrh, const QString& soubor, bool portal, const QString& hostitel);
    // The path the save dialog of the last filing was opened with.
    QString navrhUlozeni;

    // ---- printing ("Tisk"), see formu51_tisk.cpp
    void btnTiskClick();
    // The data and parameters of the report chosen; `konecTisk` set when the
    // caller prints nothing more (asked off, refused, or a form filled).
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk, TiskovaUloha& uloha);
    TPoleTisku f6par2{}, f6param{};
    int f6pocet = 0;
    MemTable U078{QStringLiteral("U078")};   // VAT by cost centre
    MemTable U079{QStringLiteral("U079")};   // the documents of a centre range
    MemTable DatTisk{QStringLiteral("DatTisk")};   // rows built for one print
    // The form's data file last written by a print (the package or the XML).
    QString souborFormulare;

    // ---- the control statement (tab "Kontrolní hlášení")
    // Computes the statement of the period for this workstation and shows it.
    void VypocetKontrHlaseni();
    // "Porovnat s přiznáním k DPH": the return's side of the control lines,
    // the return computed first when it was not.
    void btnPorovKHClick();
    // The statement as the portal's filing; refused until it was computed.
    bool ZapisDPHKH1();
    // The columns of the item grid that belong to a section.
    void NastavSloupceKH(const QString& veta);
    dph::KontrolniRadkyKH KHC1;
    bool vypKH = false;
    QTableWidget* DBGridKH1 = nullptr;
    QTableWidget* CRDBGridKH2 = nullptr;
    QTabWidget* PageControl61 = nullptr;
    QCheckBox* CheckBox61 = nullptr;
    QPushButton* btnPorovKH = nullptr;
    // The statement's own period (yyyymm, or yyyy0q for a quarterly one): a
    // month of the return's quarter where the return is quarterly and the
    // statement monthly, else the return's period.
    QLineEdit* EditObdobiKH = nullptr;
    // The period typed there, checked against the return's; 0 (and told) when
    // it is none of them.
    int ObdobiKH();
    // The box of a control line ("KcR01", "R210" …).
    QLineEdit* boxKHC1(const QString& pole) const;

    // ---- the EU summary report (tab "Souhrnné hlášení EU")
    // The rows of the period's EU supplies, in pages of 20; a computation
    // replaces every row corrected by hand.
    void VypocetHlaseni();
    // "Opravit souhrnné hlášení": the rows typed into (two empty pages when
    // there are none).
    void btnOpravaSHClick();
    // The report as the portal's filing; refused until computed or typed,
    // and while a row cannot be filed.
    bool ZapisDPHSHV(const QString& soubor = QString());
    MemTable U074{QStringLiteral("U074")};
    MemTable DatHlas{QStringLiteral("DatHlas")};   // the invoices behind the current row
    int pocetStranSH = 0;
    bool vypHlaseni = false;
    QTableView* CRDBGrid41 = nullptr;
    QTableView* CRDBGrid42 = nullptr;
    QPushButton* btnOpravaSH = nullptr;
    QCheckBox* CheckBox41 = nullptr;     // "Následné souhrnné hlášení"
    QLineEdit* EditSHcelkem = nullptr;   // "Celkem:"
    QLabel* LabelObdobi = nullptr;       // "Období DPH", or "Datum DPH" on the report's tab
    bool editaceSH() const { return editaceSH_; }

    // ---- the reverse-charge annex (tab "Příloha §92a")
    // The supplies received (U076) and made (U077) of the period range.
    void VypocetPrilohy92a();
    // "Sumarizace podle Dokladu a Kódu plnění" on the page shown.
    void btnSum51Click();
    // "Oprava vypočtených údajů": the page shown typed into.
    void btnOpravy51Click();
    // The statement of the recipient ("O", U076) or the supplier ("D", U077).
    bool ZapisDPHEVD(QChar druh, const QString& soubor = QString());
    MemTable U076{QStringLiteral("U076")};
    MemTable U077{QStringLiteral("U077")};
    bool vypPrilohy92 = false;
    QTabWidget* PageControl51 = nullptr;
    QTableView* CRDBGrid51 = nullptr;
    QTableView* CRDBGrid52 = nullptr;
    QPushButton* btnOpravy51 = nullptr;
    QPushButton* btnSum51 = nullptr;

    // ---- the OSS overview (tab "Přehled OSS")
    // The invoices of distance sales of the period range by band (U081) and
    // their sums per country, currency and rate (U082).
    void VypocetPrehledOSS();
    // "Podle země": the list of one country, or of all.
    void ComboBox71Change();
    // "Opravit kód země": the current invoice's country code corrected.
    void mnuA71_1Click();
    MemTable U081{QStringLiteral("U081")};
    MemTable U082{QStringLiteral("U082")};
    QComboBox* ComboBox71 = nullptr;
    QTableView* CRDBGrid71 = nullptr;
    QTableView* CRDBGrid72 = nullptr;
    QAction* mnuA71_1 = nullptr;

    // ---- the VAT documents (tab "Doklady DPH")
    // A source's button: its documents of the period, or with "Kontrola
    // zaúčtování" the check of their posting; the general VAT documents are
    // always listed.
    void btnDokladyClick(int zdroj);
    void CheckBoxKontrolaClick(bool zaskrtnuto);
    MemTable DatDok{QStringLiteral("DatDok")};   // the list of the last source
    MemTable U075{QStringLiteral("U075")};       // the documents whose posting differs
    QString txtK1;                               // the title of the last check
    QList<QPushButton*> btnDoklady;              // "Faktury přijaté" … "Obecné doklady"
    QCheckBox* CheckBoxKontrola = nullptr;       // "Kontrola zaúčtování"
    QLineEdit* EditK1 = nullptr;                 // the check's result
    QLineEdit* EditK2 = nullptr;                 // "Počet kontrolovaných dokladů:"
    QTableView* DBGridDok = nullptr;

    // ---- the VAT records (tab "Záznamní povinnost")
    // The records of the periods into U071/U072 and their sums into U171/U172;
    // the records count as computed only when the run went through.
    void VypocetPrehledu2009(int obdobi1, int obdobi2);
    // The same for one period of a VAT year up to 2008, in that layout.
    void VypocetPrehledu(const QString& obdobi);
    // "Vyhledat doklady": the records of the type range into U073.
    void btnVyhledatDokladyClick();
    MemTable U071{QStringLiteral("U071")};   // purchases
    MemTable U072{QStringLiteral("U072")};   // sales
    MemTable U171{QStringLiteral("U171")};   // their document sums (not the analyses' table of that code)
    MemTable U172{QStringLiteral("U172")};
    MemTable U073{QStringLiteral("U073")};   // the search's result
    bool vypPrehledu = false;
    QTabWidget* PageControl12 = nullptr;
    QTableView *CRDBGrid21 = nullptr, *CRDBGrid22 = nullptr, *CRDBGrid23 = nullptr;
    QCheckBox *CheckBox211 = nullptr, *CheckBox212 = nullptr, *CheckBox213 = nullptr, *CheckBox214 = nullptr,
              *CheckBox215 = nullptr, *CheckBoxSumNak = nullptr, *CheckBoxZPCM = nullptr, *CheckBox221 = nullptr,
              *CheckBox222 = nullptr, *CheckBox224 = nullptr, *CheckBoxSumPro = nullptr;
    QLineEdit *DBEditZPCM = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    QPushButton* btnVyhledatDoklady = nullptr;

    // The widgets the tests and the user reach.
    QLineEdit* DBEdit1 = nullptr;
    QLineEdit* DBEdit2 = nullptr;
    QPushButton* btnObdobi = nullptr;
    QPushButton* btnVypocet = nullptr;
    QPushButton* btnVystup = nullptr;
    QPushButton* btnTisk = nullptr;
    QPushButton* btnVypVyporKoef = nullptr;
    QPushButton* btnKonec = nullptr;
    QCheckBox* CheckBoxDodatecne = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl11 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    // The boxes of a U004 field on every layout page that has one.
    QList<QLineEdit*> boxy(const QString& pole) const { return boxy_.values(pole.toUpper()); }
    // The box of a field on the layout page shown for the year.
    QLineEdit* box(const QString& pole) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class TFormUDE;
    void vytvorU004();
    void vytvorStranky();
    QWidget* strankaHlavicky(int vzor);
    QWidget* strankaRadku(int vzor);
    QWidget* strankaPodpisu();
    QLineEdit* novyBox(QWidget* rodic, const QString& pole, int vzor);
    void NactiZahlavi();
    void NastavVzor();
    void NastavSestavyDPH();
    void UkazStav1(const QString& txt);
    void zobrazU004();
    void zobrazPole(const QString& pole);
    void odchodBoxu(QLineEdit* e);
    void DBEdit103Exit();
    void DBEdit104Exit();
    void CheckBoxDodatecneClick(bool zaskrtnuto);
    void UkazDodatecne(bool ano);
    void PrepocetPriznani();
    void proved(const QString& kde, const std::function<dph::VysledekPriznani(dph::TVypocetPriznani&)>& vypocet,
                int stranka);
    dph::Radky radkyU004() const;
    void zapisRadky(const dph::Radky& r);
    void uzamkniObdobi(bool zamek);
    void nastavZO(int obdobi);
    void nastavObdobiKH(int obdobiDPH);
    QWidget* strankaKH();
    QWidget* strankaSH();
    QWidget* strankaP92();
    QWidget* strankaOSS();
    MemTableModel *model081_ = nullptr, *model082_ = nullptr;
    void prohlizeniP92(bool prohlizeni);
    bool klavesaP92(QObject* o, QEvent* e);
    MemTableModel *model076_ = nullptr, *model077_ = nullptr;
    void prohlizeniSH(bool prohlizeni);
    dph::ObdobiHlaseni obdobiHlaseni() const;
    void zobrazSoucetSH();
    void rozvrhniSH();
    void nactiDatHlas();
    bool klavesaSH(QObject* o, QEvent* e);
    void dalsiBunkaSH();
    // The report's tab of a VAT year from 2010 takes the VAT dates of the
    // range in the period fields.
    bool naDatech() const;
    void zmenaZalozky();
    void DatumHlaseniExit(QLineEdit* pole);
    std::optional<bool> vazbaNaData_;   // the binding of the period fields while a typed one is taken
    bool zalozkaNaDatech_ = false;      // the binding of the tab left
    int zalozkaPred_ = 0;               // the tab left
    bool editaceSH_ = false;
    MemTableModel *model074_ = nullptr, *modelDatHlas_ = nullptr;
    PatickaMrizky* patickaSH_ = nullptr;
    QWidget* strankaDokladu();
    QWidget* strankaZaznamu();
    void propojZaznamy();
    void rozvrhniZaznamy();
    void vypocetZaznamu(int obdobi1, int obdobi2, bool stary);
    bool klavesaZaznamu(QObject* o, QKeyEvent* k);
    MemTableModel *model071_ = nullptr, *model072_ = nullptr, *model171_ = nullptr, *model172_ = nullptr,
                  *model073_ = nullptr;
    void ukazDoklady(MemTable& t, MemTableModel* m, PatickaMrizky* p, const QString& tabulka, int zdroj);
    void ukazPoziciDokladu();
    MemTableModel* modelDok_ = nullptr;
    MemTableModel* modelU075_ = nullptr;
    PatickaMrizky* patickaDok_ = nullptr;
    PatickaMrizky* patickaU075_ = nullptr;
    void zobrazKH();
    void zobrazPolozkyKH();
    void zobrazKHC1();
    QHash<QString, QLineEdit*> boxyKHC1_;
    int obdobiKH_ = 0;   // the period of the statement computed
    std::vector<dph::SoucetSekce> souctyKH_;
    QChar platce() const;
    void tiskFormulare(bool& konecTisk);
    void tiskPrilohy(QChar druh, bool& konecTisk, TiskovaUloha& uloha);
    bool tiskZaznamu(const QString& r, bool& konecTisk, TiskovaUloha& uloha);
    bool tiskHlaseni(bool& konecTisk, TiskovaUloha& uloha);
    void tiskStredisek(bool& konecTisk, TiskovaUloha& uloha);
    void tiskKH(const QString& r, bool& konecTisk, TiskovaUloha& uloha, int zpus);
    QString text(const QString& pole) const;
    void nastav(const QString& pole, const QVariant& v);

    QMultiHash<QString, QLineEdit*> boxy_;
    QHash<QLineEdit*, int> vzorBoxu_;   // the layout a box stands on (0 up to 2008, 1 2009, 2 2010, 3 from 2011)
    QList<QWidget*> dodatecneOvladani_;
    QPlainTextEdit* memoDuvod_ = nullptr;
    bool vOdchodu_ = false;
};

// The menu command "DPH" of the accounting module.
void RegistrujOknoDPH();

// Tells where the file was written and on which host to go on; with
// `nabidnout` asks whether to open the upload page and opens it in the
// browser the user chose (the system's one when none is set or found).
void OznamZapisPisemnosti(const QString& cesta, const QString& hostitel, bool nabidnout);
