#pragma once
// "Kniha pronájmu": the rental contracts (S027) on the list, one contract on
// the detail page — the renter (a firm or a person with the number of the
// identity card), the start and the planned return with the rate kind, the
// lent items of the rental warehouse with their rates and deposits (S028),
// and the counted days, hours, rent, deposit and total. F2 a new contract,
// F9 its correction while it runs, "Zrušit" its cancel, "Ukončení nájmu" its
// end through the dialog TFormSE2. The window only shows and asks; the data
// work is the rentals service (stock/pronajem/najem.h), every write one
// piece of work.
#include "books/formh90.h"
#include "stock/pronajem/najem.h"

#include <memory>

class MemTable;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class TFormS43 : public TFormH90 {
    Q_OBJECT
public:
    TFormS43(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormS43() override;

    enum Sloupec { sCislo, sNazev, sPopis, sMJ, sEvidCis, sMnoz, sSazba1, sSazba2, sSazba3, sKauce, sCarKod, PocetSloupcu };

    QLineEdit *EditDoklad = nullptr, *EditDatum = nullptr, *EditNazevDO = nullptr, *EditJmeno = nullptr, *EditUlice = nullptr,
              *EditMisto = nullptr, *EditPSC = nullptr, *EditCisloOP = nullptr, *EditEmail = nullptr, *EditDatPred = nullptr,
              *EditDatUkon = nullptr, *EditDny = nullptr, *EditHod = nullptr, *EditKs = nullptr, *EditKauce = nullptr,
              *EditNajem = nullptr, *EditSleva = nullptr, *EditCelkem = nullptr, *EditFaktura = nullptr, *EditTypV = nullptr,
              *EditDoklad2 = nullptr, *EditVypis = nullptr, *EditTelefon = nullptr, *EditMobil = nullptr, *EditICO = nullptr,
              *EditDIC = nullptr, *EditPronajal = nullptr, *EditVyuctoval = nullptr;
    QComboBox* ComboSazba3 = nullptr;
    QPlainTextEdit *MemoPoznamka = nullptr, *MemoPoznamka1 = nullptr;
    QTableWidget* CRDBGridA21 = nullptr;
    QPushButton* btnUkonceni = nullptr;

    const stock::najem::Smlouva& smlouva() const { return s_; }

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // "Ukončení nájmu" of the current contract.
    void btnUkonceniClick();

private:
    void postavDetail();
    // "TSKPRON3": the overview of the contracts settled in the range asked.
    void prehledPronajmu(int zpus, const QString& rname);
    void postavRadky(QVBoxLayout* obal);
    void nacti(int64_t doklad);
    int64_t dokladSeznamu() const;
    void ukaz();
    void ukazSoucty();
    void nastavPristup();
    void bunkaZmenena(int r, int c);
    void polozkaZadana(int r);
    // A barcode read into the line: the rental warehouse's card of that code.
    void kodZadan(int r);
    void naplnRadek(int r, const stock::najem::PolozkaNajmu& p);
    // The town or the post code looked up in the post-code list on leaving it.
    void mistoZadano(bool psc);
    // The renting firm looked up in the address book on leaving its name.
    void firmaZadana();
    void pridejPrazdny();
    bool prectiHlavu(QString& chyba);
    bool prectiRadky(QString& chyba, int& radek, int& sloupec);
    void prepocti();
    bool upravy() const { return bF2 || bF9; }
    stock::najem::Smlouva s_;
    std::unique_ptr<MemTable> tisk_;   // the rows of the overview
    Currency kaucePredOpravou_;
    int64_t zapsana_ = 0;
    bool zobrazuji_ = false;
    bool mistoPsano_[2] = {false, false};
};

// Registers the book's descriptor on "Sklady → Kniha pronájmu".
void RegistrujKnihuPronajmu();
