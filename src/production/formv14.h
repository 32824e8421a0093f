#pragma once
// The daily production book "Denní výroba": the production days (V038) on the
// list, one day's report on the detail page — its date, store and job above,
// its lines (product, quantity, what stock took of it already) below. F2
// starts a new day (leaving its date brings back what was written for it),
// F9 edits the current day unless its material was issued, "Zapsat" writes
// the day. The data work is the service in production/dennivyroba.h.
#include <memory>
#include <optional>
#include "books/formh90.h"
#include "production/dennivyroba.h"

class MemTable;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Opens the book from the main menu ("Výroba → Denní výroba").
void OtevriDenniVyrobu(const QString& aText = QStringLiteral("Denní výroba"), const QString& aKlic1 = {},
                       const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormV14 : public TFormH90 {
    Q_OBJECT
public:
    TFormV14(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormV14() override;

    enum Sloupec { sCislo, sNazev, sPopis, sMJ, sMnoz, sMnozPrev, sSklad, sZakazka, sEvCislo, sVyrPostup, PocetSloupcu };

    QLineEdit *EditDatum = nullptr, *EditSklad = nullptr, *EditZakazka = nullptr;
    QTableWidget* GridRadky = nullptr;
    QCheckBox* CheckOpravaPrevodu = nullptr;   // "Povolit opravu převedeného množství"
    QCheckBox* CheckObjem = nullptr;           // "Setřídit položky podle objemu" (an installation's option)
    QPushButton *btnKarta = nullptr, *btnPolozka = nullptr;   // "Karta (F8)", "Položka (SF9)"
    const dennivyroba::Den& Zadavany() const { return den_; }

    // "Naplnit denní výrobu" of the order books: a new day filled, when its
    // date is left, from the open lines of the orders `klice` (received
    // orders, else issued ones). Refused while a day is being entered.
    Q_INVOKABLE bool NaplnitZObjednavek(bool prijate, const QStringList& klice);

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnF6Click(QObject* sender = nullptr) override;

    // The stock card (F8) and the item card (Shift+F9) of the current line.
    void btnKartaClick();
    void btnPolozkaClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    QDate denSeznamu() const;
    void nactiDen(const QDate& d);
    void zobrazDen();
    void nastavPristup();
    void prevezmiPolozku(int r);
    void vyberPolozku(int r, int sloupec);
    void vezmiPolozku(int r, const dennivyroba::RadekDne& p);
    void vyberPostup(int r);
    void overZakazku(int r);
    void seradRadky(bool podleObjemu);
    QString cisloRadku(int& sklad) const;
    void radekZGridu(int r);
    void pridejPrazdny();
    void naplnDen();
    bool upravy() const { return bF2 || bF9; }
    dennivyroba::Den den_;
    std::optional<dennivyroba::PlneniDne> plneni_;
    std::unique_ptr<MemTable> DatTisk;   // the rows of a print
    std::unique_ptr<MemTable> DatRedukce;   // the lines and components the stock cut down
    bool zobrazuji_ = false;
    bool datumPevne_ = false;
};
