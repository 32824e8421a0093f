#pragma once
// "Kniha komise": the consignment contracts (S141) on the list with their
// goods under it, one contract on the detail page — the consignor (a firm of
// the address book or a person with the identity card), the goods taken over
// with their purchase price, commission and selling price (S142), and what
// the sale, the payout and the return wrote of each. F2 a new contract, F9
// its correction while it is open, "Zrušit" the deletion of a contract
// nothing was sold or paid out of; the action menu ends the contracts, pays
// the sold goods out and returns the unsold ones. The page "Komisní prodej"
// takes the purchase prices of consignment goods sold at the desk. The
// window only shows and asks; the data work is the consignment service
// (stock/komise/komise.h), every write one piece of work.
#include "books/formh90.h"
#include "stock/komise/komise.h"
#include <memory>
#include <vector>

class MemTable;
class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class TFormS47 : public TFormH90 {
    Q_OBJECT
public:
    TFormS47(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormS47() override;

    enum Sloupec { sRadek, sCislo, sPopis, sMJ, sMnoz, sCena, sProc, sPCenaD, sPoznamka2, sDatProd, sFaktura, sDatVypl,
                   sDokVypl, sDatVrac, PocetSloupcu };
    enum SloupecProdeje { pDatum, pDoklad, pRadek, pVypis, pPopis, pMnoz, pPCenaD, pCena, pPoznamka2, PocetSloupcuProdeje };

    QLineEdit *EditDoklad = nullptr, *EditDatum = nullptr, *EditNazevDO = nullptr, *EditJmeno = nullptr, *EditUlice = nullptr,
              *EditMisto = nullptr, *EditPSC = nullptr, *EditICO = nullptr, *EditDIC = nullptr, *EditTelefon = nullptr,
              *EditMobil = nullptr, *EditEmail = nullptr, *EditCisloOP = nullptr, *EditDatumNar = nullptr,
              *EditMistoNar = nullptr, *EditDatPred = nullptr, *EditDatUkon = nullptr, *EditZaloha = nullptr,
              *EditMarzeProc = nullptr, *EditPrevzal = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QTableWidget* CRDBGridA21 = nullptr;
    // the page "Komisní prodej"
    QWidget* TabList3 = nullptr;
    QLineEdit *EditVypis = nullptr, *EditDatum1 = nullptr, *EditDatum2 = nullptr;
    QCheckBox* CheckBoxBezCeny = nullptr;
    QPushButton* btnNaplnS022K1 = nullptr;
    QTableWidget* GridProdej = nullptr;
    QAction *mnuF8_A1 = nullptr, *mnuF8_A2 = nullptr, *mnuF8_A3 = nullptr, *mnuF8_A4 = nullptr;

    const stock::komise::SmlouvaKomise& smlouva() const { return s_; }

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The action menu's commands.
    void OznacitUkoncene();
    void VyplaceniNakCeny();
    void VraceniPolozky(int radek);
    // "Načíst položky" of the page "Komisní prodej".
    void btnNaplnS022K1Click();

private:
    void postavDetail();
    void postavRadky(QVBoxLayout* obal);
    void postavProdej();
    void postavMenu();
    void nacti(int64_t doklad);
    int64_t dokladSeznamu() const;
    void ukaz();
    void nastavPristup();
    void bunkaZmenena(int r, int c);
    void pridejPrazdny();
    void firmaZadana();
    void mistoZadano(bool psc);
    bool prectiHlavu(QString& chyba);
    bool prectiRadky(QString& chyba, int& radek, int& sloupec);
    bool prectiProdeje(QString& chyba, int& radek);
    void ukazProdeje();
    bool naProdeji() const;
    int radekPolozky() const;
    bool upravy() const { return bF2 || bF9; }
    stock::komise::SmlouvaKomise s_;
    std::vector<int64_t> idRadku_;   // the stored goods behind the grid's rows (0 new)
    std::vector<stock::komise::NakupProdeje> prodeje_;
    bool prodejeNacteny_ = false;
    int64_t zapsana_ = 0;
    bool zobrazuji_ = false;
    bool mistoPsano_[2] = {false, false};
};

// Registers the book's descriptor on "Sklady → Kniha komise".
void RegistrujKnihuKomise();
