#pragma once
// The price-list import window "Import ceníku": a supplier's delimited price
// list read into the work table Cen1, the columns of the file assigned to
// the data items by the pickers of its pages, the mapping kept per user, the
// supplier picked from the address book.
//
// "Připrav data" matches the lines to the items into Cen2, which the
// price-lists window takes over ("Převzít") or the update writes; the
// comparison sets them beside the purchases; "Import položek" prepares new
// items into Cen3 and writes them; "Import položek objednávky" matches the
// lines to items into Cen3 for the issued order that opened the window.
#include <QDate>
#include <QDialog>
#include <QMap>
#include "platform/memtable/memtable.h"
#include "stock/ceniky/nacteniceniku.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class MemTableModel;

class TFormSE3 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE3(QWidget* parent = nullptr);
    ~TFormSE3() override;

    // The openers: the items book (its order page hidden), the price-lists
    // window (take-over mode, the update button captioned "Převzít"), the
    // issued orders (only the order page).
    void NastavPolozky();
    void NastavPrevzeti();
    void NastavObjednavku();

    // ---- state of the window
    bool ceniky1 = false;
    bool porovnaniCen = false;
    int dk1 = 15;
    int maxCislo = 15, maxNazev = 15, maxPopis = 40;
    QString errText, msgText;

    // ---- work tables
    MemTable Cen1{QStringLiteral("Cen1")};
    MemTable Cen2{QStringLiteral("Cen2")};
    MemTable Par1{QStringLiteral("Par1")};
    MemTable Cen3{QStringLiteral("Cen3")};   // the lines of "Import položek"

    // ---- widgets
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    QPushButton *btnImport = nullptr, *btnKonec = nullptr;
    QLineEdit *EditSoubor = nullptr, *EditOdRadku = nullptr;
    QTableView *DBGridCen1 = nullptr, *DBGridCen2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // "Aktualizace"
    QComboBox *cbKod = nullptr, *cbVazba = nullptr, *cbCena = nullptr, *cbAktualizovat = nullptr, *cbText1 = nullptr,
              *cbText2 = nullptr, *cbMnoz = nullptr, *cbPodleStavu = nullptr;
    QComboBox *cbEU1 = nullptr, *cbEU2 = nullptr, *cbEU3 = nullptr, *cbEU4 = nullptr, *cbEU5 = nullptr;
    QLineEdit *EditPredcisli = nullptr, *EditPocetC = nullptr, *EditStat1 = nullptr, *EditDodavatel = nullptr,
              *EditKoef = nullptr, *EditDatum1 = nullptr, *EditDatum2 = nullptr;
    QCheckBox *CheckBoxZaokr = nullptr, *CheckBoxVynechat = nullptr;
    QLabel* LabelCena = nullptr;
    QWidget* GroupEU = nullptr;
    QPushButton *btnPriprav = nullptr, *btnZapisCen = nullptr, *btnPorovnani = nullptr;
    // "Import položek"
    QComboBox *cbZak1 = nullptr, *cbZak2 = nullptr, *cbZak3 = nullptr, *cbZak4 = nullptr, *cbZak5 = nullptr;
    QComboBox *cbCen1 = nullptr, *cbCen2 = nullptr, *cbCen3 = nullptr, *cbCen4 = nullptr, *cbCen5 = nullptr;
    QLineEdit *EditNazevPol = nullptr, *EditMJ = nullptr, *EditSklad = nullptr;
    QCheckBox* CheckBoxOpravy = nullptr;
    QPushButton *btnPripravPol = nullptr, *btnImportPol = nullptr;   // "Připrav data", "Zápis položek"
    QTableView* DBGridCen3 = nullptr;
    // "Připrav data": the lines of the price list as new items into Cen3.
    void btnPripravImportClick();
    // "Zápis položek": the new items of Cen3 written with their cards.
    void btnZapisPolClick();
    // "Povolit opravy": the grid of Cen3 editable or read-only with row selection.
    void CheckBoxOpravyClick();
    // "Zobrazit" of the page: the read file, all lines, the new, the found.
    enum { Pohled3Puvodni = 0, Pohled3Priprava, Pohled3Nove, Pohled3Nalezene };
    void RadioGroup31Click(int pohled);
    // "Import položek objednávky"
    QComboBox *cbO411 = nullptr, *cbO412 = nullptr, *cbO2Kod = nullptr, *cbO3Kod = nullptr, *cbO421 = nullptr,
              *cbO422 = nullptr, *cbO423 = nullptr, *cbO424 = nullptr;
    QLineEdit *EditMena = nullptr, *EditKurz = nullptr;
    QPushButton* btnNactiPolozky = nullptr;  // "Načíst položky": the window closes with OK
    QPushButton* btnPripravPol2 = nullptr;   // "Připrav data" of the order page
    QPushButton* btnProtokol2 = nullptr;     // "Protokol ...": the lines without an item printed
    QTableView* DBGridCen4 = nullptr;
    enum { Pohled4Puvodni = 0, Pohled4Priprava, Pohled4Nalezene, Pohled4Nezname };
    void RadioGroup41Click(int pohled);
    void btnPripravPol2Click();
    // "Načíst položky": the currency and rate kept in Par1, the window closed
    // with OK; a rate that is no positive number is refused.
    void btnNactiPolozkyClick();
    // "Protokol ...": the unknown lines sorted by number into the preview.
    void TiskNeznamych();
    // What the issued orders read after OK besides Cen3.
    Currency KurzObjednavky() const;
    bool VynechatCtyriAVice() const;
    bool JeSloupecMnozstvi() const;

    // "Načíst ceník": the file chosen in the file dialog, then read.
    void btnImportClick();
    // The read of a chosen file with everything around it: the folder kept,
    // the table and pickers rebuilt, the mapping restored.
    void NactiSouborCeniku(const QString& soubor);
    // The file shown in the window.
    QString NazevSouboru() const;
    // The stored mapping of the user put into the pickers and boxes.
    void ObnovMapovani();
    // The mapping of the pages stored for the user, as the preparations of
    // the update (and the comparison, with its dates), of the item import and
    // of the order-line import store it when they run.
    void UlozMapovaniAktualizace(bool sDaty);
    void UlozMapovaniPolozek();
    void UlozMapovaniObjednavky();
    // "Připrav data": the lines of the price list matched to the items into Cen2.
    void btnPripravClick();
    // "Převzít" (opened from the price lists): the window closes with OK.
    void btnZapisCenClick();
    // "Porovnání cen": the price list beside the period's purchases of its
    // items, the good prices marked; nothing written.
    void btnPorovnaniClick();
    // "Zobrazit": the views of the work table (the read file, all prepared
    // lines, the matched, the new ones or in the comparison the good prices,
    // the old items, the hidden items).
    enum { PohledPuvodni = 0, PohledPriprava, PohledNalezene, PohledNove, PohledStare, PohledSkryte };
    void RadioGroup21Click(int pohled);
    // "Protokol ..." (1), "Nové položky" (2), "Staré položky" (3): the lines
    // of the print sorted and picked out, printed into the preview.
    void TiskPrehledu(int druh);
    QPushButton *btnProtokol = nullptr, *btnNovePol = nullptr, *btnStarePol = nullptr;
    QGroupBox* RadioGroup21 = nullptr;
    // Leaving the supplier box: the supplier picked from the address book.
    void DBEdit1Exit();

private:
    void postavCenik();
    void postavAktualizaci();
    void postavPrehledAktualizace(QGridLayout* g, int& r);
    void navazAktualizaci();
    void postavPolozky();
    void postavObjednavku();
    void postavPrehledPolozek(QGridLayout* g, int& r);
    void postavPrehledObjednavky(QGridLayout* g, int& r);
    void naplnPickery(int n);
    QList<QComboBox*> pickeryBezPevnych() const;
    bool eventFilter(QObject* o, QEvent* e) override;
    MemTableModel *modelCen1_ = nullptr, *modelCen2_ = nullptr, *modelCen3_ = nullptr;
    QButtonGroup *pohledy_ = nullptr, *pohledy3_ = nullptr, *pohledy4_ = nullptr;
    QMap<QComboBox*, QString> klicePickeru_;
    QMap<QComboBox*, QStringList> pevne_;
};
