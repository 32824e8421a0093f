#pragma once
// The vehicle log book "Kniha jízd": the book of the journeys (K010) with the
// page "Detail" showing one log document, its head (vehicle, driver, date,
// readings and totals) and its journeys in the grid. F2 enters a new document
// for a vehicle, F9 edits the current one, F8 fills the return journey, the
// context menu recounts the vehicle's odometer. The data work is the service
// TSluzbaKnihyJizd; the window only shows and edits.
#include <QHash>
#include <memory>
#include "admin/sluzbak23.h"
#include "books/formh90.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// Opens the log book from the main menu ("Kancelář → Kniha jízd").
void OtevriKnihuJizd(const QString& aText = QStringLiteral("Kniha jízd"), const QString& aKlic1 = {},
                     const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormK23 : public TFormH90 {
    Q_OBJECT
public:
    TFormK23(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormK23() override;

    TSluzbaKnihyJizd sluzba;
    DokladKJ doklad;                  // the document shown or edited
    // carried into the next journey
    QDate kDatum;
    QString kMisto, kDruh = QStringLiteral("F");

    // ---- components
    QHash<QString, QLineEdit*> pole;  // the head's edits by column (upper case)
    QTableWidget* GridJizdy = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QPushButton* btnNavrat = nullptr;
    QAction* mnuPrepocet = nullptr;

    // The columns of the journey grid, in their order.
    static const QStringList& Sloupce();
    int sloupec(const char* nazev) const;

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    // Reports "TKJIZD0…" print the journeys "Tisk knihy jízd" asks for.
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The rule of a head field left during an entry.
    void OdchodPole(const QString& nazevPole);
    // The rule of a journey's column after its value was typed.
    void PravidloSloupce(int radek, int sloupec);
    // F8: the return journey of the previous one.
    void VyplnNavrat();
    // "Přepočet stavu tachometru".
    void PrepocetTachometru();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail(QWidget* stranka);
    QLineEdit* pridejPole(class QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis);
    bool upravy() const { return bF2 || bF9; }
    void nactiAktualni();
    void zobrazHlavu();
    void zobrazJizdy();
    void prevezmiJizdy();
    JizdaKJ novaJizda() const;
    void pridejJizdu();
    void dalsiSloupec();
    void nastavPristup();
    bool zobrazuji_ = false;
    std::unique_ptr<MemTable> tisk_;   // the rows of the last print
};
