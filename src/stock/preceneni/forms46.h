#pragma once
// "Kniha přecenění": the repricing and renumbering documents (S131) on the
// list, one document on the detail page — its source (items or stock
// cards), its kind (the price column, or "P" new numbers), the lines chosen
// by "Vytvořit položky" from the items or cards (by number range, name or
// the marked rows of their book) or typed by hand, the new prices or the new
// numbers, names and descriptions ("Očíslovat položky" numbers them). F2 a
// new document, Shift+F2 the end document of a repricing (the prices led
// back), F9 its correction; "Zpracovat (F8)" carries the document out; the
// context menu sets the state. The window only shows and asks; the data work
// is the repricing service (stock/preceneni/preceneni.h).
#include "books/formh90.h"
#include "stock/preceneni/preceneni.h"
#include <memory>

class MemTable;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormS46 : public TFormH90 {
    Q_OBJECT
public:
    TFormS46(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormS46() override;

    enum Sloupec { sRadek, sSklad, sCislo, sNazev, sPopis, sCenaP, sCenaN, sCisloN, sNazevN, sPopisN, PocetSloupcu };

    QLineEdit *EditDoklad = nullptr, *EditDatum = nullptr, *EditText = nullptr, *EditCislo1 = nullptr, *EditCislo2 = nullptr,
              *EditNazev = nullptr, *EditPrefix = nullptr, *EditZnaku = nullptr, *EditPocatek = nullptr, *EditKrok = nullptr;
    QGroupBox* RadioGroup21Box = nullptr;
    QButtonGroup* RadioGroup21 = nullptr;
    QComboBox* ComboTyp = nullptr;
    QCheckBox *CheckBox21 = nullptr, *CheckBox22 = nullptr;
    QPushButton *btnVytvorit = nullptr, *btnCislovat = nullptr, *btnZprac = nullptr;
    QTableWidget* CRDBGridA21 = nullptr;
    QAction *mnuF8_A1 = nullptr, *mnuF8_A2 = nullptr, *mnuF8_A3 = nullptr, *mnuF8_A4 = nullptr;

    const stock::preceneni::DokladPreceneni& doklad() const { return d_; }

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void NastavDatumZapis() override;

    void btnVytvoritClick();
    void btnCislovatClick();
    // "Zpracovat (F8)": the document under the list's cursor carried out.
    void btnZpracClick();
    void RadioGroup21Click(int zdroj);
    void NastavStavZprac(int stav);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    void postavPanel();
    void postavCislovani(class QGridLayout* g, int radek);
    void nacti(int64_t doklad);
    int64_t dokladSeznamu() const;
    QString stavSeznamu() const;
    void ukaz();
    void ukazRadky();
    void nastavSloupce();
    void nastavPristup();
    void naplnTypy(QChar kod);
    QChar kodTypu() const;
    bool rucne() const;
    void bunkaZmenena(int r, int c);
    void polozkaZadana(int r, int c);
    bool prectiRadky(QString& chyba, int& radek, int& sloupec);
    QStringList oznaceneVKnize(int zdroj) const;
    bool upravy() const { return bF2 || bF9; }
    stock::preceneni::DokladPreceneni d_;
    std::unique_ptr<MemTable> tisk_;   // the rows of the print
    int64_t ukoncovany_ = 0;
    int64_t zapsany_ = 0;
    bool vybrano_ = false;
    bool zobrazuji_ = false;
};

// Registers the book's descriptor on "Sklady → Kniha přecenění".
void RegistrujKnihuPreceneni();
