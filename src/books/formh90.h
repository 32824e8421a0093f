#pragma once
// The base of every book window: the list of one table's rows with its
// definition from the system database, the detail page, the states browse /
// new entry / edit, the commands and their rights, the keys of the current row
// and the marks, the change-log rows, and the calls into the document
// operations that each descendant fills in.
//
// A descendant sets `Tabulka` and calls Vytvor() at the end of its constructor
// (the base creation), places its controls on TabList2, and implements
// DetailSetFocus, StartProhlizeni, StartPorizeni, ZapisData and PripravDataTisk.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include "books/seznamknihy.h"
#include "platform/fixedtext.h"
#include "shared/seznamoken.h"

class QPushButton;
class QCheckBox;
class QTabWidget;
class QTableView;
class QLabel;
class QMenu;
class QFrame;
class QRadioButton;
class QEvent;
class QDateEdit;
class TNactiTabulku;
namespace db { class Transaction; class Query; }

// One search field, sort order or filter condition of a book.
struct TF3Param { FixedText<30> Nazev; FixedText<40> Popis; };
struct TZadaniF5 { int Typ = 0; FixedText<30> Popis; FixedText<100> Nazev; QString Min, Max; };

class TFormH90 : public OknoModulu {
    Q_OBJECT
public:
    TFormH90(bool& otevreno, QWidget* parent = nullptr);
    ~TFormH90() override;

    // ---- the base creation: runs the creation steps for `Tabulka`
    void Vytvor();

    // ---- components (names as the descendants know them)
    QFrame* Panel1 = nullptr;
    QPushButton *btnNova = nullptr, *btnOpravit = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr,
                *btnObnovit = nullptr, *btnZavrit = nullptr;
    QPushButton *btnPrvni = nullptr, *btnPredchozi = nullptr, *btnDalsi = nullptr, *btnPosledni = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton *btnF3 = nullptr, *btnF4 = nullptr, *btnF5 = nullptr, *btnF6 = nullptr, *btnCF8 = nullptr,
                *btnSF3 = nullptr, *btnCF10 = nullptr;
    QCheckBox* CheckBoxF5zak = nullptr;
    QRadioButton *rbVsechny = nullptr, *rbOznacene = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabList1 = nullptr;
    QWidget* TabList2 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* InfoPanel = nullptr;
    QMenu* MenuF4 = nullptr;
    QMenu* MenuF8 = nullptr;

    TSeznamKnihy* pFIBDataSet1 = nullptr;
    TSeznamKnihyModel* DataSource1 = nullptr;
    std::unique_ptr<db::Transaction> pFIBTransactionU1;
    std::unique_ptr<db::Query> QryDenik;
    std::unique_ptr<db::Transaction> TransRecordCount;
    std::unique_ptr<db::Query> QryRecordCount;

    // ---- members
    int vzhled = 1;
    bool poprveOnAct = true;
    qint64 TimeLastRefresh = 0;
    FixedText<4> Tabulka;
    FixedText<4> TabPohl;
    QString TabKeyF;
    QString Q1dotaz, Q1dotazX, Q1where, Q1uzivp, Q1order, Q1orderX, Q2order, Q1obnov;
    bool f2shift = false, f2ctrl = false;
    TF3Param f3param[16];
    int f3pocet = 0;
    QPointer<QObject> f3handle;
    TF3Param f4param[16];
    int f4por = 1;
    QString f4naz;
    TZadaniF5 f5par[21];
    int f5poc = 0;
    int f5typ = 0;
    QStringList f5key;   // marks, sorted, without duplicates (letter case ignored)
    QStringList fxkey;
    QString f5editW1, f5editW2, f5editW3;
    bool f5zak = false;
    QString klic1a, klic1b, klic1c, klic1, klic2, klic3;
    int pklic = 1;
    FixedText<18> stavKnihy;
    QString nazevKnihy2;
    FixedText<40> zahlaviTisku;
    QString popisZmeny;
    QStringList seznamZmen;
    QStringList tabelator;
    int fontSize1 = 10, fontSize2 = 10;
    QString errText, msgText;
    int PocetVet1 = 0;
    int ActPage = 0;
    bool bF2 = false, bF9 = false;
    bool opakujF2 = false;
    bool vypniObnov = false, vyhledF3 = false, filtrKnihy1 = false;
    bool pokracujRefreshData = false;
    bool chybaZap = false;
    QString textZap;
    int seznamGrid = 1;
    bool bylaKontrolaPredZap = false;
    bool autoSavePol = false;
    QString autoSaveFName;

    // ---- virtual operations
    void FormActivate(QObject* sender) override;
    // Ctrl+Enter (character 10): check, ask, write.
    void FormKeyPress(QChar& key) override;
    virtual void btnNovaClick(QObject* sender = nullptr);
    virtual void btnOpravitClick(QObject* sender = nullptr);
    virtual void btnZapsatClick(QObject* sender = nullptr);
    virtual void btnZrusitClick(QObject* sender = nullptr);
    virtual void btnObnovitClick(QObject* sender = nullptr);
    virtual void btnZavritClick(QObject* sender = nullptr);
    virtual void btnF3Click(QObject* sender = nullptr);
    virtual void btnF6Click(QObject* sender = nullptr);
    virtual void KontrolaPredZap();
    virtual void AfterOznac(bool zn1) { (void)zn1; }
    virtual void UlozKlice();
    virtual void NastavDatumZapis() {}
    virtual void NastavQ1();
    virtual void NastavPocetVet1();
    virtual void PripravPorizeni() {}
    virtual void NastavCisloSest(int& c) { c = 0; }
    virtual void ZapniFiltr1() {}
    virtual void RefreshData1() { pokracujRefreshData = true; }
    virtual void DetailSetFocus() = 0;
    virtual void StartProhlizeni() = 0;
    virtual void StartPorizeni() = 0;
    virtual void TestZrusit(bool& zrusit) { zrusit = true; }
    virtual void ZapisData(bool& dokoncit) = 0;
    virtual void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) = 0;

    // ---- definitions and the list
    void Query1InitA(const QString& kodNaz, int zpus);
    void NactiDefiniciKnihy();
    void NactiPoleF3();
    void NactiPoradiF4();
    void NactiPodminkyF5();
    void OpenDS1();
    // The list's title click: sort by that column (Shift appends it to the order).
    void DBGrid1TitleClick(int column, bool shift);
    // The grid columns from the layout tables, and storing the shown widths.
    void NastavSloupce();
    void UlozSirky();

    // ---- keys and marks
    QString klic1v() const;      // key text of the list's current row
    QString klic1t() const;      // key columns joined by ","
    QString klic123() const;     // key text of the remembered values
    void NastKlice();
    bool JsouKlice() const;
    void OznacVetu();
    bool JeOznacena(const QString& klic) const;
    QString seznamKlicu(QChar qChar) const;
    QString klicRadku(int row) const;

    // ---- background loading
    void NactiVse1();

    // ---- pages and closing
    bool PageControl1Changing(int naStranku);
    void PageControl1Change(int index);
    bool FormCloseQuery();
    void NactiNastaveni();
    // The basic filter and the fixed working condition of the table.
    void NastavZakladniFiltr();
    void NastavAktivni();
    void SetFocus1();
    void UkazPozici1();
    // The registry key of the book ("\Software\Korvantis\Kniha_" + table code).
    QString klicRegistru() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zapisDenikU1(const QString& klice, const QString& zmena);
    void tlacitkaProhlizeni();
    void tlacitkaPorizeni(const QString& zrusitText);
    void otevriNaRadku();
    void vyberRadekVGridu(int row);
    void nastavStavovyRadek();
    bool rusime_ = false;
    int predchoziStranka_ = 0;
    bool vracimStranku_ = false;
    bool vytvoreno_ = false;
};
