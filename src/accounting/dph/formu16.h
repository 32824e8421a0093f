#pragma once
// The book of general VAT documents "Obecné doklady DPH": the lines of H027
// on the list; on the detail page one document — its number, the control
// statement's marks "Zahrnout do B2/A4" and "Použít poměr", and its VAT lines.
// F2 types a new document, F9 corrects the current one (a new number moves
// all its lines), "Zrušit" in the list deletes the document. While a line is
// typed its VAT follows its base, and "Přep.DPH (F5)" and "DPH koef. (F8)"
// split the base typed as a gross amount. The data work is the service in
// accounting/dph/obecnedoklady.h.
#include "accounting/dph/obecnedoklady.h"
#include "books/formh90.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormU16 : public TFormH90 {
    Q_OBJECT
public:
    TFormU16(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU16() override;

    enum Sloupec {
        sTyp, sSazba, sDatum, sObdobiDPH, sObdobiKH, sZaklad, sDPH, sCelkem, sText, sPuvDoklad, sNazev, sDIC, PocetSloupcu
    };

    QLineEdit* EditDoklad = nullptr;            // "Číslo dokladu"
    QCheckBox* CheckBoxKHradek = nullptr;       // "Zahrnout do B2/A4"
    QCheckBox* CheckBoxKHpomer = nullptr;       // "Použít poměr"
    QPushButton* btnPrepocetDPH = nullptr;      // "Přep.DPH (F5)"
    QPushButton* btnKoeficientDPH = nullptr;    // "DPH koef. (F8)"
    QTableWidget* GridRadky = nullptr;
    const obecnedph::Doklad& Zadavany() const { return doklad_; }

    // ---- the book's operations
    // The detail page shown while browsing: the list row's document.
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = false; }

    // "Přep.DPH (F5)" (false) and "DPH koef. (F8)" (true) on the current line.
    void PrepocetZCelku(bool koeficient);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    void zobraz();
    void zobrazRadek(int r);
    void pridejRadek();
    void nastavPristup();
    void bunkaZmenena(int r, int c);
    void vezmiTyp(int r);
    void vezmiDatum(int r);
    void vezmiPartnera(int r);
    // The cell's text read into the line; the message of a bad text, the cell shown again.
    bool vezmiCastku(int r, int c, Currency& cil);
    void dalsiBunka();
    bool upravy() const { return bF2 || bF9; }
    obecnedph::SazbyFirmy sazbyFirmy() const;
    obecnedph::Doklad doklad_;
    std::vector<QString> tridy_;    // the rate class of each line's VAT type
    int64_t puvCisDok_ = 0;         // the number of the document corrected, 0 a new one
    bool zobrazuji_ = false;
};
