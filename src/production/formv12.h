#pragma once
// The bill-of-materials book "Kusovník": the stock items on the list, the
// current item's lines (V023) on the detail page, edited in memory after
// "Opravit (F9)" and written back as a whole with their change texts; lines
// marked, copied and pasted between items by group, deleted; a component
// replaced in the bills of many items ("Záměny položek"); whole items deleted;
// the page "Kalkulace položky" costs the current item. New items and the
// item's own data are kept in the stock item dialog, reached through the
// stock services of the document layer. The data work is the service in
// production/sluzbakusovniku.h.
#include <QHash>
#include <QSet>
#include <memory>
#include <vector>
#include "books/formh90.h"
#include "production/kalkulace.h"
#include "production/sluzbakusovniku.h"
#include "production/vyrobnipodklad.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class MemTable;

// Opens the book from the main menu ("Výroba → Kusovník").
void OtevriKusovnik(const QString& aText = QStringLiteral("Kusovník"), const QString& aKlic1 = {},
                    const QString& aKlic2 = {}, const QString& aKlic3 = {});

// "Načíst V801" (`zmeny` false) or "Načíst V802" of the book or of the
// production orders: the right, the question, the run and its message; true
// when the run was written.
bool NactiZPripravyVyroby(bool zmeny);

class TFormV12 : public TFormH90 {
    Q_OBJECT
public:
    TFormV12(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormV12() override;

    // ---- the detail page
    QLabel *LabelCislo = nullptr, *LabelNazev = nullptr, *LabelPopis = nullptr, *LabelMJ = nullptr;
    QLabel *LabelPoznamka = nullptr, *LabelCena = nullptr, *LabelZakazka = nullptr, *LabelTermin = nullptr;
    QPushButton* btnOpravPol = nullptr;   // "Opravit položku": the item in its item dialog
    QTableWidget* GridRadky = nullptr;    // the lines in memory
    // the copy panel
    QLineEdit* EditSkupina = nullptr;     // "Skupina položek:", "*" all
    QPushButton *btnKopirovat = nullptr, *btnVlozit = nullptr, *btnSmazat = nullptr, *btnZasobnik = nullptr,
                *btnZameny = nullptr;
    QLabel *LabelKopie = nullptr, *LabelPocetKopii = nullptr;
    // the side buttons of the production data and of the stock windows
    QPushButton *btnVyrPodklad = nullptr, *btnV801 = nullptr, *btnV802 = nullptr, *btnSF9 = nullptr, *btnSF8 = nullptr,
                *btnKusovnikPol = nullptr, *btnStavPolozky = nullptr;
    // ---- the page "Výrobní podklad": the item exploded, compared, set against its issue
    QWidget* TabPodklad = nullptr;
    QLineEdit *EditPodklCislo = nullptr, *EditPodklMnoz = nullptr, *EditPodklCislo2 = nullptr;
    QLabel* LabelPodklNazev = nullptr;
    QPushButton *btnRozpisM = nullptr, *btnRozpisP = nullptr, *btnRozpisMPorov = nullptr;
    QTableWidget* GridPodklad = nullptr;
    const std::vector<vyrobnipodklad::RadekPodkladu>& Podklad() const { return podklad_; }
    // "Výrob.podklad": the page shown with the list's item, quantity 1, no rows.
    void btnVyrPodkladClick();
    // "Rozpis na materiály" through every level, "Rozpis na polotovary" one level;
    // "Porovnat rozpis materiálu" the materials against those of an item asked for.
    void btnRozpisMClick();
    void btnRozpisPClick();
    void btnRozpisMPorovClick();
    // ---- the page "Materiál na výrobu": the items the chosen groups use, their InfoA kept
    QWidget* TabMaterial = nullptr;
    QLineEdit *EditMatCislo = nullptr, *EditMatNazev = nullptr, *EditMatPopis = nullptr, *EditMatSkup = nullptr;
    QComboBox* ComboMatTyp = nullptr;      // "Materiál", "Polotovary"
    QCheckBox* CheckPodlePrikazu = nullptr;   // "Podle výrobních příkazů"
    QPushButton *btnVyberPol = nullptr, *btnOpravyA41 = nullptr;
    QTableWidget* GridMaterial = nullptr;
    void btnVyberPolClick();
    // "Opravy" / "Prohlížení": the InfoA column editable with the right to correct items.
    void btnOpravyA41Click();
    // ---- the page "Kalkulace položky"
    QWidget* TabKalkulace = nullptr;
    QLineEdit *EditKalkCislo = nullptr, *EditKalkMnoz = nullptr, *EditKalkCisKV = nullptr;
    QLabel *LabelKalkNazev = nullptr, *LabelKalkPopisKV = nullptr;
    QPushButton *btnNactiAktPol = nullptr, *btnKalkulacePol = nullptr;
    QTableWidget* GridKalkulace = nullptr;
    QAction *mnuCSVPolozky = nullptr, *mnuCSVKusovnik = nullptr, *mnuPodlePodrizene = nullptr;

    // the lines in memory and the copy buffer, as the window holds them
    const std::vector<RadekKus>& Radky() const { return radky_; }
    const std::vector<RadekKus>& Zasobnik() const { return zasobnik_; }
    const QSet<int64_t>& Oznacene() const { return oznacene_; }
    // The change texts the write would store now: those of the lines posted,
    // and of the line being edited as its post would give them.
    QStringList TextyZapisu() const;

    void btnKopirovatClick();
    void btnVlozitClick();
    void btnSmazatClick();
    // "?": the copy buffer in the information window.
    void btnZasobnikClick();
    // The item buttons, each on the current line's component on the detail
    // page (the material store) or the list's item elsewhere (the products'
    // store): its stock card, its item dialog to view, its state, its bill
    // exploded through every level in the information window.
    void btnSF8Click();
    void btnSF9Click();
    void btnStavPolozkyClick();
    void btnKusovnikPolClick();
    // "Opravit položku": the list's item in its item dialog; written, the list is refreshed on it.
    void btnOpravPolClick();
    // "Nová (F2)": a new item in the item dialog; written, the list stands on it.
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnZamenyPolClick();
    void btnNactiAktPolClick();
    void btnKalkulacePolClick();
    void VyberPodlePodrizene();
    // "Načíst V801", "Načíst V802": the production preparation's products and changes imported.
    void btnNactiV801Click();
    void btnNactiV802Click();
    // F8 "Načíst položky z CSV", "Načíst kusovník z CSV".
    void mnuCSVPolozkyClick();
    void mnuCSVKusovnikClick();
    // Space or "-" while browsing: the current line marked or unmarked, the next one current.
    void OznacRadek();

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // The report the print dialog preselects: on the costing page its costing.
    void NastavCisloSest(int& c) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    void postavKalkulaci();
    void postavPodklad();
    void postavMaterial();
    // The page shown is one of the analysis pages (not the list or the detail).
    bool naRozboru() const;
    void nactiPodklad();
    std::optional<Currency> mnozstviPodkladu();
    bool rozpisPodkladu(int urovni);
    void zapisPodkladuP072();
    void zobrazPodklad();
    void zobrazMaterial();
    void nactiMaterial();
    void zapisInfoA(int r);
    // the prints of the analysis pages: the production data, the material, the comparison with the issue
    void tiskPodkladu(int zpus, const QString& rname);
    // "TKUSOV51": the import runs' logs in their dialog, the one chosen printed.
    void ukazProtokoly(int zpus, const QString& rname);
    void nactiRadky();
    void zobrazHlavicku();
    void zobrazRadky();
    void zobrazRadek(int r);
    void pridejPrazdny();
    void zmenaBunky(int r, int c);
    void vyberSoucast(int r, int c);
    // Enter while editing: the next visible column, past the last the next line.
    void naDalsiSloupec();
    // The column a new line begins in, by the workstation's item search (name, description, number).
    int sloupecNoveho() const;
    // A line's edit begins (its state before the first change kept) and ends
    // (the texts of its changes against that state, or its "nová položka").
    void zacniUpravu(const RadekKus& pred);
    void ulozUpravu();
    bool upravy() const { return bF2 || bF9; }
    struct PolozkaTlacitka {
        QString cislo;
        int sklad = 1;
        Currency mnoz;
        QString nazev, popis, mj;
    };
    // The item of the item buttons: the current line's component on the detail
    // page (with `jenDetail` false on the pages after it too), else the list's item.
    PolozkaTlacitka polozkaTlacitka(bool jenDetail = false) const;
    // On the page "Výrobní podklad", the current production-data row's item and its store (the material
    // store where the row names none); nothing elsewhere or without a row.
    std::optional<PolozkaTlacitka> polozkaPodkladu() const;
    // The current row of the item's lines (the detail variant of V023) shown under the list.
    struct RadekVarianty {
        QString cislo, nazev, popis, mj;
        int sklad = 1;
    };
    std::optional<RadekVarianty> radekVarianty() const;
    // Rows shown in the information window, laid out as the book `kniha` lays out `tabulka` in variant "A".
    static void ukazRadkyK(QWidget* rodic, MemTable& t, const QString& jmeno, const QString& titulek, const QString& kniha,
                           const QString& tabulka);
    QString aktualniPolozka() const;
    std::vector<RadekKus> radky_, zasobnik_;
    // The line being edited and its state before the edit (none for a new
    // line, which gives "nová položka" when it is posted); new lines not yet
    // posted, whose deletion or empty post says nothing.
    int64_t upravovany_ = 0;
    std::optional<RadekKus> predUpravou_;
    QSet<int64_t> neulozene_;
    QStringList texty_;                  // the change texts of the lines posted, for the write
    QSet<int64_t> oznacene_;
    int64_t idCitac_ = kusovniky::PrvniNoveId;
    QString cislo_;                      // the item whose lines are in memory
    QString kCislo_, kSkup_;             // the copy buffer's item and group
    bool zobrazuji_ = false;
    TKalkulace kalkulace_;
    bool spocteno_ = false;
    PolozkaKalkulace kalkPolozka_;
    QString kalkNazev_, kalkPopis_, kalkMJ_;
    struct PolozkaPodkladu {
        QString cislo, nazev, popis, mj;
    } podkladPolozka_;                  // the item of the production data (DatA31)
    std::vector<vyrobnipodklad::RadekPodkladu> podklad_;   // the production data (DatA32)
    Currency podkladMnoz_;
    int urovni_ = vyrobnipodklad::UrovniMaterialu;   // of the last explosion
    bool podkladSpocten_ = false, porovnani_ = false, opravyA41_ = false;
    vyrobnipodklad::VyberMaterialu vyberMaterialu_;   // the material page's last selection
    std::unique_ptr<MemTable> DatA41;   // the material page's items
    std::unique_ptr<MemTable> DatA52;   // the costing's rows for its print
    std::unique_ptr<MemTable> DatTisk;  // the bills' lines for their prints
};
