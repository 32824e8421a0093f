#pragma once
// "Kniha reklamací": the customer complaints (S025) on the list, one
// complaint on the detail page — the kind (warranty, pre-sale, service), the
// customer from the address book, the sale it refers to, the supplier's and
// the service firm's data, the claimed goods with serial numbers and
// warranty dates (S026), the fault, the note and the settlement. F2 a new
// complaint, F9 its correction; "Předat reklam." stamps the hand-over,
// "Vyhledat" marks the complaints of the goods named, "Podle původu" limits
// the list to this node's. A pre-sale complaint's goods go into the
// complaints warehouse by a transfer note when it is written and come back
// by a return note when it is handed over. Complaints are never deleted.
// The window only shows and asks; the data work is the complaints service
// (stock/reklamace/reklamace.h), every write one piece of work.
#include "books/formh90.h"
#include "stock/reklamace/reklamace.h"
#include <memory>

class MemTable;
class QButtonGroup;
class QKeyEvent;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class TFormS42 : public TFormH90 {
    Q_OBJECT
public:
    TFormS42(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormS42() override;

    enum Sloupec { sSklad, sCislo, sNazev, sPopis, sMJ, sMnoz, sEvCislo, sDatZar, sPCenaD, PocetSloupcu };

    QLineEdit *EditDoklad = nullptr, *EditDatum = nullptr, *EditNazev = nullptr, *EditUlice = nullptr, *EditMisto = nullptr,
              *EditPSC = nullptr, *EditTelefon = nullptr, *EditMobil = nullptr, *EditEmail = nullptr, *EditDatProd = nullptr,
              *EditDokladProd = nullptr, *EditCisloRekl = nullptr, *EditNazevServ = nullptr, *EditTelServis = nullptr,
              *EditUzivatel = nullptr, *EditDatPred = nullptr, *EditDokladS = nullptr, *EditDokladN = nullptr;
    QComboBox *ComboTyp = nullptr, *ComboZpusVyr = nullptr;
    QPlainTextEdit *MemoText = nullptr, *MemoPoznamka = nullptr, *MemoZpusVyrText = nullptr;
    QTableWidget* CRDBGridA21 = nullptr;
    QPushButton *btnPredatReklam = nullptr, *btnVyhledat = nullptr;
    QGroupBox* RadioGroupUzelBox = nullptr;
    QButtonGroup* RadioGroupUzel = nullptr;

    const stock::reklamace::Reklamace& reklamace() const { return r_; }

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // "Předat reklam.", "Vyhledat" and "Podle původu".
    void btnPredatReklamClick();
    void btnVyhledatClick();
    void RadioGroupUzelClick(int volba);
    // The transfer note into the complaints warehouse (or, `navratka`, the
    // return note out of it) of the shown complaint; an existing note
    // `doklad` is corrected instead.
    void PrevodReklamace(bool navratka, int64_t doklad);
    // "TSKREKL2": the overview of the complaints asked in its dialog.
    void TiskPrehleduReklamaci(int zpus, const QString& rname);
    // "Připojit dokument": a file attached to the marked complaints or the current one.
    void mnuF8_A1Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    void postavSpodek(QVBoxLayout* obal);
    void postavPanel();
    void nastavKresleni();
    void nacti(int64_t doklad);
    int64_t dokladSeznamu() const;
    void ukaz();
    void nastavPristup();
    void pridejPrazdny();
    void bunkaZmenena(int r, int c);
    void vyberPolozky(int r, int c);
    // The customer or the service firm looked up in the address book on leaving its name.
    void firmaZadana(bool servis);
    bool prectiHlavu(QString& chyba);
    bool prectiRadky(QString& chyba, int& radek, int& sloupec);
    bool upravy() const { return bF2 || bF9; }
    stock::reklamace::Reklamace r_;
    std::unique_ptr<MemTable> tisk_;   // the rows of the overview
    int64_t zapsana_ = 0;
    bool zapsanaNova_ = false;
    int cuProdejce_ = -1;
    bool zobrazuji_ = false;
};

// Registers the book's descriptor on "Sklady → Kniha reklamací".
void RegistrujKnihuReklamaci();
