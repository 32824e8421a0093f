#pragma once
// The small-asset register "Drobný majetek": the book of the small-asset
// cards (D020) with the pages "Detail" (the movement document being entered:
// one line in the form, the document's lines in the grid; outside entry the
// selected card's movements), "Doklady" (every movement line) and "Uzávěrka"
// (the monthly closing). F2 enters an acquisition, "Vyřazení DM" a
// retirement, F9 on the list an evidence change of the card and on the page
// "Doklady" a correction of an acquisition document. The data work is the
// service TSluzbaDrobnehoMajetku; the window only shows and edits.
#include <QDate>
#include <QHash>
#include <QSet>
#include <map>
#include <memory>
#include "assets/sluzbad11.h"
#include "books/formh90.h"

class MemTable;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// Opens the register from the main menu ("Majetek → Drobný majetek").
void OtevriDrobnyMajetek(const QString& aText = QStringLiteral("Drobný majetek"), const QString& aKlic1 = {},
                         const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormD11 : public TFormH90 {
    Q_OBJECT
public:
    TFormD11(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormD11() override;

    TSluzbaDrobnehoMajetku sluzba;

    // ---- state of an entry
    qint64 cisDokF2 = 0, cisDokF9 = 0;
    QDate datPohF2, datPohF9;
    bool knihaInvCis = false;
    qint64 invCisF2 = 0;
    bool zpracD041 = false;
    qint64 maxID041 = 0;
    bool bFX = false, castVyr = false, bFE = false;
    int obdZar = 0;
    RadekDM radek;                  // the line in the form
    std::vector<RadekDM> radky;     // the lines stored in the document
    std::map<QString, SeznamDM> seznamy;   // the lists with their next numbers, while entering

    // ---- components
    QTabWidget* PageControl2 = nullptr;   // "Detail", "Doklady", "Uzávěrka"
    QHash<QString, QLineEdit*> pole;      // the line's edits by column (upper case)
    QLabel *LabelSazba = nullptr, *LabelStav = nullptr, *LabelD041 = nullptr;
    QLabel *SezNazev = nullptr, *DruNazev = nullptr, *OdpNazev = nullptr;
    QPushButton *btnDalsiPolozka = nullptr, *btnNacistD041 = nullptr, *btnVyrazeni = nullptr;
    QTableWidget *GridRadky = nullptr, *GridDoklady = nullptr;
    QLineEdit *EditMes = nullptr, *EditRok = nullptr;
    QPushButton *btnMesUzaverka = nullptr, *btnRocUzaverka = nullptr;
    QPlainTextEdit* MemoA41 = nullptr;

    // ---- buttons
    void btnDalsiPolozkaClick();
    void btnNacistD041Click();
    void btnVyrazeniClick();
    void btnMesUzaverkaClick();
    void MesOdpisy(int obdobi);
    void btnRocUzaverkaClick();
    // F8 on the page "Doklady": 1 the current document, 2 every document of its period.
    void ZauctujDM(int zpusob);
    QAction *mnuZauctovatDoklad = nullptr, *mnuZauctovatObdobi = nullptr;
    void menuF8Popup();
    void NastavNadpis();

    // ---- the book's operations
    void FormActivate(QObject* sender) override;
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void NastavCisloSest(int& c) override;
    std::unique_ptr<MemTable> DatTisk;   // the rows of the last print

    // The rule of a field left during an entry.
    void OdchodPole(const QString& nazevPole);

private:
    void postavDetail(QWidget* stranka);
    void postavUzaverku(QWidget* stranka);
    QLineEdit* pridejPole(class QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis);
    bool upravy() const { return bF2 || bF9; }
    std::vector<qint64> vybraneKarty() const;
    RadekDM novyRadek();
    // The form's line into the document; false when it has no number or name (dropped).
    bool ulozRadek();
    void posunCislo(const RadekDM& r);
    void zobrazRadek();
    void zobrazRadky(const std::vector<RadekDM>& r);
    void nastavPristup();
    void nastavJednotku();
    void nactiDoklady();
    void chyba(const QString& zprava, const char* nazevPole);
    // The edit's text into the line; false (told) when it is no value of its kind.
    bool prevezmiPole(const QString& n);
    bool zobrazuji_ = false;
    QObject* barvaFokusu_ = nullptr;
    bool vPravidle_ = false;
    bool odmitnuto_ = false;
    // Edits whose typed text was refused: kept as typed until corrected, so
    // that the write refuses them too.
    QSet<QString> chybnaPole_;
    // Retirement entered by the button: date, reason and quantity asked before F2.
    QDate datumVyr_;
    QString duvodVyr_;
    Currency mnozVyr_;
    std::vector<qint64> kartyVyr_;
};
