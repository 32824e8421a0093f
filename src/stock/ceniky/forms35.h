#pragma once
// The price-lists window "Ceníky": the book of suppliers' price-list
// documents (S121) and, on its further pages, the current supplier prices
// and states, the supplier data definitions with their field maps and plans,
// and the history of the definitions' runs. The page decides what the book's
// new, edit, write and delete work on: "Nastavení" works on definitions,
// every other page on price-list documents.
//
// The window is thin: the documents' and definitions' data work is the
// services' (sluzbaceniku.h, definiceceniku.h), each write one piece of work
// of the runner. The runs of a definition ("Načti ceník", "Načti nabídku",
// "Načti stavy") fetch the definition's file and hand it to the reader of
// its purpose (behyceniku.h), the whole run one piece of work of the runner.
#include <QMap>
#include "books/formh90.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class MemTableModel;
namespace stock::ceniky { struct TDefiniceCeniku; }

class TFormS35 : public TFormH90 {
    Q_OBJECT
public:
    TFormS35(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS35() override;

    enum Stranka { StrankaSeznam = 0, StrankaCenik = 1, StrankaStav = 2, StrankaNastaveni = 3, StrankaHistorie = 4 };

    // ---- the in-memory tables
    MemTable S121{QStringLiteral("S121")}, S122{QStringLiteral("S122")};
    MemTable S123{QStringLiteral("S123")};
    MemTable S125{QStringLiteral("S125")}, S126{QStringLiteral("S126")}, S129{QStringLiteral("S129")};
    MemTable S125L{QStringLiteral("S125L")};   // the list of definitions
    MemTable S127{QStringLiteral("S127")}, S128{QStringLiteral("S128")};

    // ---- the document page
    QLineEdit *DBEditEvidCis = nullptr, *DBEditDatum = nullptr, *DBEditNazevDO = nullptr, *DBEditNazevS = nullptr,
              *DBEditMena = nullptr, *DBEditUzivatel = nullptr, *DBEditDatZapis = nullptr;
    QComboBox *ComboBoxTyp = nullptr, *ComboBoxZdroj = nullptr;
    QPushButton* btnImpCenik = nullptr;
    QCheckBox* CheckBoxUlozit = nullptr;
    QPlainTextEdit* DBMemoPoznamka = nullptr;
    QTableView* DBGridS122 = nullptr;
    // ---- "Aktuální stav"
    QTableView* DBGridS123 = nullptr;
    // ---- "Nastavení"
    QTableView* DBGridS125 = nullptr;
    QCheckBox *CheckBoxEmail = nullptr, *CheckBoxAktivni = nullptr;
    QLineEdit *DBEditDodavatel = nullptr, *DBEditNazevCeniku = nullptr, *DBEditZpus = nullptr, *DBEditSoubor = nullptr,
              *DBEditPrip = nullptr, *DBEditSlozka = nullptr, *DBEditMenaDef = nullptr, *DBEditCSVHead = nullptr,
              *DBEditCSVData = nullptr, *DBEditFTPHost = nullptr, *DBEditFTPDir = nullptr, *DBEditFTPUser = nullptr,
              *EditFTPPass = nullptr, *DBEditPartyID = nullptr, *DBEditHTTPUrl = nullptr, *DBEditZpracSoubor = nullptr,
              *DBEditZpracDatum = nullptr, *DBEditDatZapisDef = nullptr;
    QComboBox *ComboBoxTypDef = nullptr, *ComboBoxZdrojDef = nullptr, *ComboBoxProtZapis = nullptr, *ComboBoxProtZpus = nullptr;
    QTabWidget* PageControlDef = nullptr;
    QTableView *DBGridS126 = nullptr, *DBGridS129 = nullptr;
    QPlainTextEdit *DBMemoReqHead = nullptr, *DBMemoReqLine = nullptr;
    QPushButton *btnNactiCenik = nullptr, *btnNactiNabidku = nullptr, *btnNactiStavy = nullptr, *btnVymazCen = nullptr,
                *btnVymazNab = nullptr;
    // ---- "Historie"
    QComboBox* ComboBoxHistorie = nullptr;
    QTableView *DBGridS127 = nullptr, *DBGridS128 = nullptr;

    // ---- book operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    // "Zapsat": the definition on "Nastavení", the document elsewhere; a
    // failed write keeps the entry with what was typed.
    void btnZapsatClick(QObject* sender = nullptr) override;
    void btnObnovitClick(QObject* sender = nullptr) override;
    // On "Nastavení" the selected definition is deleted here; price-list
    // documents are never deleted in this window.
    void TestZrusit(bool& zrusit) override;
    // "TSKCEN3" prints the protocol of the run chosen in the history here.
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void TiskProtokolu(int zpus);

    // "Vymaž ceník" and "Vymaž nabídku" of the selected definition's supplier.
    void btnVymazCenClick();
    void btnVymazNabClick();
    void vymazOdDodavatele(const QString& co, const QString& zmena, const QString& rutina, const QString& chyba,
                           const QString& hotovo, void (*vymaz)(db::Transaction&, int));
    // "Import ceníku": the price-list import in take-over mode.
    void btnImpCenikClick();
    void NastavTlacitka();
    // "Načti ceník", "Načti nabídku", "Načti stavy": the selected definition run.
    void btnNactiClick();
    void NactiSoubor(const stock::ceniky::TDefiniceCeniku& d);
    bool naNastaveni() const;

    // The file the last import read, for "Uložit ceník".
    QString souborImportu;

private:
    void postavCenik();
    void postavStav();
    void postavNastaveni();
    void postavDefinici(QWidget* vpravo);
    void navazNastaveni();
    void postavHistorii();
    void navazPole(QLineEdit* e, MemTable& t, const char* pole);
    void ukazPole();
    void prevezmiPole();
    void ukazCenik();
    void ukazDefinici();
    void otevriStavy();
    // The definitions' list read again, on `vybrat` when given (else on the one chosen).
    void otevriDefinice(int vybrat = 0);
    void otevriHistorii();
    void filtrujDefinice();
    void dodavatelZAdresare(MemTable& t, QLineEdit* e);
    void zapisCenik();
    void zapisDefinici();
    int vybranaDefinice() const;
    QTableView* mrizka(QWidget* rodic, const char* jmeno, MemTable& t, MemTableModel*& model);
    void pridejRadek(MemTable& t);
    bool eventFilter(QObject* o, QEvent* e) override;

    struct Vazba { QLineEdit* edit; MemTable* tabulka; QString pole; };
    std::vector<Vazba> vazby_;
    MemTableModel *modelS122_ = nullptr, *modelS123_ = nullptr, *modelS125L_ = nullptr, *modelS126_ = nullptr,
                  *modelS129_ = nullptr, *modelS127_ = nullptr, *modelS128_ = nullptr;
    QStringList trideniDefinic_;
    QList<uint8_t> smeryDefinic_;
    bool hesloZmeneno_ = false;
    bool historieNaplnena_ = false;
    bool nacitam_ = false;
};
