#pragma once
// The fixed-asset register "Investiční majetek": the book of the asset cards
// (I020) with the detail tabs "Karta" (the card with its tax and accounting
// depreciation data), "Odpisy" (the yearly tax plan and the monthly accounting
// plan, corrected in its grids while the card is corrected), "Doklady" (the
// card's movements, posted again with F8) and "Uzávěrka" (the month's
// depreciation run, the monthly and annual closings, the return to an
// archived month). Every write of a card is one movement: F2 enters a movement
// with its code, F9 corrects the card. The card, its plans, the month and the
// prints are computed and written by the services (TSluzbaMajetku,
// uzaverkaim, zmenyodpisu, tiskim); the window only shows and edits.
#include <QHash>
#include <memory>
#include <vector>
#include "assets/sluzbai11.h"
#include "books/formh90.h"

class MemTable;
class QAction;
class QComboBox;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

// Opens the register from the main menu ("Majetek → Investiční majetek").
void OtevriEvidenciMajetku(const QString& aText = QStringLiteral("Investiční majetek"), const QString& aKlic1 = {},
                           const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormI11 : public TFormH90 {
    Q_OBJECT
public:
    TFormI11(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormI11() override;

    TSluzbaMajetku sluzba;
    KartaIM karta;             // the card shown or edited
    DanovyPlan danovy;         // its yearly tax plan
    UcetniPlan ucetni;         // its monthly accounting plan
    int DpPohybu = 1;          // movement code of the entry in progress (1 while browsing)
    QString OdpDruhu;          // depreciation type of the card's kind

    // ---- components
    QTabWidget* PageControl2 = nullptr;          // "Karta", "Odpisy", "Doklady", "Uzávěrka"
    QHash<QString, QLineEdit*> pole;             // the card's edits by column (upper case)
    QHash<QString, QLabel*> stav;                // the state of depreciation, read-only
    QLabel *NazevDPZar = nullptr, *NazevDruh = nullptr, *LabelDoklad = nullptr;
    QLabel *NazevStr = nullptr, *NazevAna = nullptr, *NazevVyk = nullptr, *NazevZak = nullptr, *NazevOdp = nullptr;
    QLabel *LabelZDO = nullptr, *LabelZUO = nullptr;
    QComboBox *ComboBoxZDO = nullptr, *ComboBoxZUO = nullptr;
    QTableWidget *CRDBGrid21 = nullptr, *CRDBGrid23 = nullptr, *GridDoklady = nullptr;
    QPushButton* btnZmenitUOdpisy = nullptr;     // "Změnit účetní odpisy"
    QPushButton* btnOpravitOdpisy = nullptr;     // "Opravit odpisy": the plans edited in their grids while correcting
    QPushButton *btnPrepDodp = nullptr, *btnPrepUodp = nullptr;   // "Přepočíst daňové / účetní odpisy"
    QAction *mnuDOdpisy_A1 = nullptr, *mnuDOdpisy_A2 = nullptr;  // the tax plan grid's menu
    bool opravaOdpisu = false;
    void btnOpravitOdpisyClick();
    // While correcting: one plan rebuilt from the card (1 tax, 2 accounting).
    void PrepoctiPlan(int ktery);
    void PrerusOdpisyRoku(int rok);
    // page "Uzávěrka": the period, the month's run and closings, their log
    QLabel* LabelObdobi = nullptr;
    QPushButton *btnMesOdpisy = nullptr, *btnMesUzaverka = nullptr, *btnNavratArch = nullptr, *btnRocUzaverka = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    // F8 on the page "Doklady": post the selected document or its period again
    QAction *mnuF8_21 = nullptr, *mnuF8_22 = nullptr;
    // F8 on the list: delete the card, interrupt the tax depreciation of the year
    QAction *mnuF8_11 = nullptr, *mnuF8_12 = nullptr;

    // ---- the month (page "Uzávěrka") and the posting (page "Doklady")
    void btnMesOdpisyClick();
    void btnMesUzaverkaClick();
    void btnNavratArchClick();
    // The depreciation run of the period as one piece of work; true when committed.
    bool MesOdpisy(int obdobi);
    void MesUzaverka(int obdobi);
    void NavratArchivu();
    void btnRocUzaverkaClick();

    // ---- prints: the asset lists (F6)
    void TiskSeznamu(int zpus, const QString& sablona, bool& konecTisk);
    // The protocol of a movement document (all its lines when `invCis` is 0).
    void TiskDokladu(int zpus, qint64 invCis, qint64 doklad);
    void TiskZmen(int zpus, bool& konecTisk);
    void TiskKarty(int zpus, bool& konecTisk);
    std::unique_ptr<MemTable> DatTisk;   // the rows of the last print
    // 1: the selected movement document, 2: every document of its period.
    void ZauctujDoklady(int mode);
    void NastavNadpis();

    // ---- depreciation changes and deletion
    void btnZmenaUodpClick();
    // The marked cards (keys that are no inventory number are passed over), or the current one.
    std::vector<qint64> VybraneKarty() const;
    void PrerusDOdpisy(const std::vector<qint64>& karty);
    void VymazKartu(qint64 invCis);

    // ---- the book's operations
    // The caption carries the register's period.
    void FormActivate(QObject* sender) override;
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    // The write of the movement (card, plans, documents) as the book's one piece of work.
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The rule of a card field left during an entry or correction.
    void OdchodPole(const QString& nazevPole);
    void NaplnZpusobyOdpisu();

private:
    void postavKartu(QWidget* stranka);
    void postavOdpisy(QWidget* stranka);
    void postavUzaverku(QWidget* stranka);
    void postavMenuF8();
    void menuF8Popup();
    void pridejLog(const QStringList& radky);
    void bunkaPlanu(QTableWidget* g, int radek, int sloupec);
    // The selected movement of the page "Doklady": document and period (0 when none).
    qint64 vybranyDoklad(int& obdobi, QDate& datum) const;
    QLineEdit* pridejPole(class QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis);
    void nactiAktualni();
    void zobraz();
    void zobrazPlany();
    void nactiDoklady();
    void naKartuDoklady();
    bool dokladyNacteny_ = false;
    void prepocti();
    void chyba(const QString& zprava, const char* nazevPole);
    void nastavPole(const QString& nazevPole, const QString& text);
    void nastavPristup();
    bool upravy() const { return bF2 || bF9; }
    qint64 invCisF2_ = 0;
    bool zobrazuji_ = false;
    bool vPravidle_ = false;
    bool pravidloOdmitlo_ = false;   // the last field rule refused its value
    void pripravZapisPohybu(TUkonKnihy& u, bool& dokoncit);
    // What the last write left out of the journal, told once it is written.
    QString nezauctovano_;
    // The value checked against a code list through the value picker (an
    // unknown value, or an empty one when `vynutit`, opens it); `radek` gets the
    // columns of the row found or chosen. Gives 0 found, 1 chosen, 2 left
    // without a choice, 3 the list is empty, 9 nothing looked up (an empty value
    // not forced).
    int vyberZeSeznamu(const QString& hodnota, const QString& klic, const QString& seznam, const QString& dotaz,
                       bool vynutit, QVariantMap& radek, const QVariantMap& parametry = {});
    void pravidloSkp(const QString& t, const QVariant& predtim);
    // The rules of the fields as they are left.
    void odchodDatZapis(const QString& n, const QString& t, const QVariant& predtim);
    void odchodDruhPohybu(const QString& n, const QString& t, const QVariant& predtim);
    void odchodInvCis(const QString& n, const QString& t, const QVariant& predtim);
    void odchodDatZaraz(const QString& n, const QString& t, const QVariant& predtim);
    void odchodPrepocet(const QString& n, const QString& t, const QVariant& predtim);
    void odchodZmenaCeny(const QString& n, const QString& t, const QVariant& predtim);
    void odchodDruh(const QString& n, const QString& t, const QVariant& predtim);
    void odchodNazev(const QString& n, const QString& t, const QVariant& predtim);
    void odchodOdpSkup(const QString& n, const QString& t, const QVariant& predtim);
    void odchodCiselnik(const QString& n, const QString& t, const QVariant& predtim);
    void odchodZakazka(const QString& n, const QString& t, const QVariant& predtim);
    void odchodDodavatel(const QString& n, const QString& t, const QVariant& predtim);
    void odchodPorCislo(const QString& n, const QString& t, const QVariant& predtim);
    bool enter_ = false;             // the field is being left with Enter
};
