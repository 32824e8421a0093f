#pragma once
// The bank statement book "Bankovní výpisy": the list of the firm's
// statements (H043) and, on the detail page, one statement in the in-memory
// head H043 (with the account's MENA and the remainder ZBYVACM), its lines
// H044 and the advice lines H045 of the current line. The window shows and
// edits: statements come in by import, the advice lines are edited by hand
// (advice mode, F8), whole statements are deleted, printed and their invoice
// payments written. The data work is the services' (sluzbavypisu.h, the
// import and the payment writer), every write runs through the book's write
// routine.
#include <QHash>
#include <QString>
#include <cstdint>
#include "books/formh90.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

class QButtonGroup;
class QRadioButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class MemTableModel;

class TFormU15 : public TFormH90 {
    Q_OBJECT
public:
    TFormU15(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU15() override;

    // ---- in-memory tables
    MemTable H043{QStringLiteral("H043")};   // the shown statement's head
    MemTable H044{QStringLiteral("H044")};   // its lines
    MemTable H045{QStringLiteral("H045")};   // the advice lines of the current line
    MemTable P045{QStringLiteral("P045")};   // scratch record of the advice-file import
    MemTable DatF{QStringLiteral("DatF")};   // the invoice list of the advice mode
    MemTable H43{QStringLiteral("H43")};     // the account an import was chosen for

    // ---- detail page
    QHash<QString, QLineEdit*> pole;         // head fields by column
    QTableView* CRDBGrid21 = nullptr;        // the lines, or the invoice list in advice mode
    QTableView* CRDBGrid22 = nullptr;        // the advice lines
    MemTableModel* ModelH044 = nullptr;
    MemTableModel* ModelDatF = nullptr;
    MemTableModel* ModelH045 = nullptr;
    QLabel* LabelSoucty = nullptr;           // the advice grid's sums
    QGroupBox* PanelRozuctovat = nullptr;    // "Rozúčtovat:"
    QLabel *LabelNazevPuctu = nullptr, *LabelCastka = nullptr, *LabelMena = nullptr, *LabelKurz = nullptr,
           *LabelZbyvaCM = nullptr;
    QPushButton* btnAvizo = nullptr;         // "Avízo (F8)"
    // ---- the list's commands
    QPushButton *btnImport = nullptr, *btnNactiAvizo = nullptr, *btnKontrolaUhrad = nullptr, *btnZapisUhrad = nullptr;
    QGroupBox* RadioGroupUhrady = nullptr;   // "Úhrady faktur"
    QList<QRadioButton*> RadioUhrady;        // its items: every line, unpaired, another amount
    QLabel* PanelPrubeh = nullptr;           // the import's progress panel

    // ---- state
    int kniha = 0;
    int64_t vypis = 0;
    int radekH044 = 0;
    bool nacistAvizo = true;
    bool opravaAviza = false;
    Currency sumCM;
    QString typFa = QStringLiteral("FV");
    QString sortFaTable = QStringLiteral("H023"), sortFaFname = QStringLiteral("FAKTURA");
    QString vs1, fa1;

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // ---- the statement (formu15.cpp)
    void NactiDetailVypisu();
    void NactiAvizoRadku();
    void ZobrazHlavu();
    void ZobrazRozuctovani();
    bool jeCZK() const;

    // ---- the advice mode (formu15_avizo.cpp)
    void btnAvizoClick();
    void HledejFakturuAviza(int rezim);
    void PrevezmiFakturu();
    void VyberFakturuZeSeznamu(bool plus);
    void SetridFaktury(const QString& sloupec, bool shift);
    void NastavSouctySloupcu();

    // ---- the line filter and the statement reports
    int PolozkaUhrad() const;                // the checked item of "Úhrady faktur"
    void RadioGroup2Click();
    void PripravTiskNesparovanych(int zpus);
    void PripravTiskZauctovani(int zpus);
    // A double click on the line's rate: the rate asked for and written to the line.
    void DBEdit16DblClick();

    // ---- the commands (formu15_prikazy.cpp)
    void btnImportClick();
    // "Načíst avízo": the advice file of a gateway, carrier or the tyre maker
    // read into the advice lines of the line being split.
    void btnNactiAvizoClick();
    void btnZapisUhradClick();
    void ZapisUhradyZVypisu(int kniha, int64_t vypis);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    void postavPrikazy();
    // The action menu (Ctrl+F8): the book's commands of the side bar.
    void postavAkce();
    void navazAvizo();
    void nastavMrizkuRadku();
    void nastavMrizkuFaktur();
    void spojKurzor(QTableView* g, MemTableModel* m, MemTable& t);
    void ukazModel(QTableView* g, MemTableModel* m);
    void spoctiSumCM();
    void prepocitejZbyva();
    Currency obratCMRadku() const;
    bool klavesaAvizo(QKeyEvent* k);
    bool klavesaFaktur(QKeyEvent* k);
    void sloupecAvizaOpusten(const QString& pole);
    bool naDetailu() const;
    void pridejRadekAviza();
    bool nacitam_ = false;
    bool vkladam_ = false;
    QString sloupecAviza_;
};
