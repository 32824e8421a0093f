#pragma once
// "Pokladní deník": the desk's cash statements, one list row each, with the
// statement's totals, its manual rows and its sales on the detail page. F2
// records a deposit or withdrawal through the desk's dialog, F9 corrects a
// manual row in the edit panel, the cancel command deletes one; the origin
// filter limits the list to this node's or this book's statements. The
// reads and writes are the journal's service (stock/pokladna/denik.h).
#include <vector>
#include "books/formh90.h"
#include "stock/pokladna/denik.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TFormS23 : public TFormH90 {
    Q_OBJECT
public:
    TFormS23(TFormH90::Vznik vznik, QWidget* parent = nullptr);

    // the statement's totals, read-only, by column
    QLineEdit *EditVypis = nullptr, *EditDatumUz = nullptr, *EditPocStav = nullptr, *EditTrzby = nullptr,
              *EditTrzbyK = nullptr, *EditOstPrijmy = nullptr, *EditOstVydaje = nullptr, *EditOdvodTrzeb = nullptr,
              *EditZustatek = nullptr;
    QTableWidget* DBGrid3 = nullptr;   // the manual and carried rows
    QTableWidget* DBGrid4 = nullptr;   // the sales documents
    // the edit panel
    QLineEdit* DBEdit21 = nullptr;     // "Datum"
    QComboBox* ComboBox1 = nullptr;    // "Typ"
    QLineEdit* DBEdit23 = nullptr;     // "Částka"
    QLineEdit* DBEdit24 = nullptr;     // "Poznámka"
    QPushButton* btnUzavPokl = nullptr;
    QGroupBox* RadioGroupUzel = nullptr;
    QRadioButton* rbUzel[3] = {nullptr, nullptr, nullptr};
    bool polozky1 = false;
    // F8
    QAction *mnuF8A1 = nullptr, *mnuF8A3 = nullptr, *mnuF8A2 = nullptr, *mnuF8_EET1 = nullptr, *mnuF8CSV1 = nullptr;

    void btnNovaClick(QObject* sender = nullptr) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void NastavCisloSest(int& c) override { c = polozky1 ? 2 : 0; }

    void RadioGroupUzelClick(int volba);
    void ComboBox1CloseUp();
    void btnUzavPoklClick();
    void mnuF8A3Click();
    void mnuF8A2Click();
    void mnuF8_EET1Click();
    // "Načíst doklady z výdejny" (an installation with a dispensary): the
    // file chosen, then its issue notes read in; false when nothing was written.
    void mnuF8CSV1Click();
    bool NactiVydejCSV1(const QString& soubor);
    // The overviews of the print list: the statements (TSKPOKD5, by days
    // TSKPOKD6) and the takings (TSKPOKD71 to 73), each after its dialog.
    void TiskPrehleduVypisu(int zpus);
    void TiskPrehleduTrzeb(int zpus);
    // the list row's statement (0 on an empty list)
    int64_t vypisSeznamu() const;
    const std::vector<stock::denik::RadekDeniku>& radky() const { return radky_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavStranku();
    void ukazHlavu();
    void nactiDetail();
    void ukazRadek();
    void povolUpravy(bool ano);
    bool upravy() const { return bF2 || bF9; }
    const stock::denik::RadekDeniku* aktualniRadek() const;
    std::vector<stock::denik::RadekDeniku> radky_;
    std::vector<stock::denik::ProdejVypisu> prodeje_;
    stock::denik::OpravaRadku oprava_;
    int64_t tiskFaktura_ = 0;
};

// Registers the book on "Sklady → Pokladní deník".
void RegistrujPokladniDenik();
