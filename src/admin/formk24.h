#pragma once
// The business trips book "Kniha pracovních cest": the list of the trips
// (K015) with the page "Detail" showing one trip, its head (vehicle,
// traveller, rate, accounting date, destination, purpose, the cash document,
// start, end and sums) and its legs in the grid. F2 enters a new trip, F9
// edits the current one, F7 adds the way back, deleting cancels the trip and
// its cash document. The data work is the service TSluzbaPracCest; the
// window only shows and edits.
#include <QHash>
#include <memory>
#include "admin/sluzbak24.h"
#include "books/formh90.h"

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// Opens the book from the main menu ("Kancelář → Pracovní cesty").
void OtevriKnihuPracCest(const QString& aText = QStringLiteral("Kniha pracovních cest"), const QString& aKlic1 = {},
                         const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormK24 : public TFormH90 {
    Q_OBJECT
public:
    TFormK24(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormK24() override;

    TSluzbaPracCest sluzba;
    CestaPC cesta;                    // the trip shown or edited
    std::vector<SazbaStravnehoPC> sazby;
    // carried into the next leg
    QDate kDatum;
    int kCas = 0;
    Currency kKm;
    QString kMisto, kDruh = QStringLiteral("AUV"), kUcel, kKam;

    // ---- components
    QHash<QString, QLineEdit*> pole;  // the head's edits by column (upper case)
    QTableWidget* GridUseky = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QPushButton* btnZpet = nullptr;

    // The columns of the leg grid, in their order.
    static const QStringList& Sloupce();
    int sloupec(const char* nazev) const;
    // The office settings as a trip's work reads them.
    static NastaveniCestPC Nastaveni();

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    // Reports "TKCEST0…" print the current trip from its legs; others are the base's.
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The rule of a head field left during an entry.
    void OdchodPole(const QString& nazevPole);
    // F4 in the vehicle, traveller or destination field: the value picked from its code list.
    bool VyberDoPole(QLineEdit* edit);
    // The rule of a leg's column after its value was typed.
    void PravidloSloupce(int radek, int sloupec);
    // F7: the way back of the current leg.
    void ZpatecniCesta();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail(QWidget* stranka);
    QLineEdit* pridejPole(class QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis);
    bool upravy() const { return bF2 || bF9; }
    void nactiAktualni();
    void zobrazHlavu();
    void zobrazUseky();
    bool prevezmiUseky();
    UsekPC novyUsek() const;
    void pridejUsek();
    void dalsiSloupec();
    void nastavPristup();
    void prepocti(int radek);
    bool zobrazuji_ = false;
    qint64 nabidka_ = 0;   // the number a new trip's series offers (a look, not reserved)
    std::unique_ptr<MemTable> tisk_;   // the rows of the last print
};
