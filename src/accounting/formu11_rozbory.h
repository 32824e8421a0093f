#pragma once
// The journal window's analysis pages "Obraty účtů", "Saldokonto", "Počáteční
// stav" and "Rozpočet": views of the turnovers and open-items services
// (obraty.h, saldokonto.h). Their filters are kept per user; what they write
// goes through the piece-of-work runner. A page is an empty widget until its
// window makes it (postav), behind the window's first screen.
#include <QWidget>
#include <functional>
#include <set>
#include <vector>
#include "accounting/obraty.h"
#include "accounting/saldokonto.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QLabel;

// "Obraty účtů": month turnovers of an account range and the journal rows of the month.
class TStrankaObratu : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaObratu(QWidget* parent = nullptr);
    // Makes the page's widgets (null before); false when they are made already.
    bool postav();
    // Shown: made when not yet, the user's filter and data read the first time.
    void TabSheet7Show();
    void btnVypObratyClick();
    QLineEdit *DBEditA71 = nullptr, *DBEditA72 = nullptr;   // accounts
    QLineEdit *EditStred1 = nullptr, *EditStred2 = nullptr, *EditAnal1 = nullptr, *EditAnal2 = nullptr;
    QLineEdit *EditVykon1 = nullptr, *EditVykon2 = nullptr, *EditZakazka1 = nullptr, *EditZakazka2 = nullptr;
    QLineEdit *EditFaktura1 = nullptr, *EditFaktura2 = nullptr;
    QPushButton* btnVypObraty = nullptr;
    QTableWidget* CRDBGridA71 = nullptr;   // months
    QTableWidget* CRDBGridA72 = nullptr;   // journal rows of the month
    const std::vector<obraty::Mesic>& mesice() const { return mesice_; }
    obraty::Filtr filtr() const;
    // A double-click on a journal row: its source, document and row.
    std::function<void(const QString&, int64_t, int)> najdiRadek;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void nactiRadky();
    bool pripraveno_ = false;
    std::vector<obraty::Mesic> mesice_;
    // The journal rows shown, by their key (the layout need not show it).
    struct KlicRadku {
        QString zdroj;
        int64_t doklad = 0;
        int radek = 0;
    };
    std::vector<KlicRadku> klice_;
    obraty::Filtr filtr_;
};

// "Saldokonto": balances by pairing symbol, comparison, marks, clearing, rebuild.
class TStrankaSalda : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaSalda(QWidget* parent = nullptr);
    // Makes the page's widgets (null before); false when they are made already.
    bool postav();
    // Shown: made when not yet, the user's filter and data read the first time.
    void TabSheet8Show();
    void btnVypocetClick();
    void btnPorovnaniFakturClick();
    void btnZauctSaldoClick();
    void RadioGroupA81Click();
    void OznacSaldo();
    void OznacSaldoHromadne(int rezim);
    void ObnovSaldo();
    void PocStavSalda(const QString& su);

    QLineEdit *DBEditA81 = nullptr, *DBEditA82 = nullptr, *DBEditA83 = nullptr, *DBEditA84 = nullptr;
    QRadioButton *rbVsechny = nullptr, *rbNesparovane = nullptr, *rbSparovane = nullptr;
    QCheckBox* CheckBoxRozdilyFaktur = nullptr;
    QPushButton *btnVypocet = nullptr, *btnPorovnaniFaktur = nullptr, *btnZauctSaldo = nullptr;
    QLineEdit* EditZustatek = nullptr;
    QTableWidget* CRDBGridA81 = nullptr;
    QTableWidget* CRDBGridA82 = nullptr;
    QMenu* PopupMenuA81 = nullptr;
    QAction *mnuA81_1 = nullptr, *mnuA81_2 = nullptr, *mnuA81_3 = nullptr;
    QAction *mnuA81_11 = nullptr, *mnuA81_12 = nullptr, *mnuA81_13 = nullptr;

    const std::vector<saldokonto::Radek>& radky() const { return radky_; }
    std::vector<const saldokonto::Radek*> zobrazene() const;
    const std::set<int>& oznacene() const { return oznacene_; }
    saldokonto::Filtr filtr() const { return filtr_; }
    // The filter as typed now (the prints of the page take it).
    saldokonto::Filtr filtrZadany() const;
    // The H054 rows of a list row, up to the filter's period.
    std::vector<saldokonto::Polozka> polozky(const saldokonto::Radek& r) const;

    // The window starts the clearing document and takes its lines (the lines
    // it refused are told back); set by the window.
    std::function<void(const saldokonto::DokladZauctovani&)> zauctuj;
    std::function<void(const QString&, int64_t, int)> najdiRadek;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukaz();
    void ukazDetail();
    void ukazSloupceFaktur(bool ukazat);
    bool pripraveno_ = false;
    std::vector<saldokonto::Radek> radky_;
    std::set<int> oznacene_;
    saldokonto::Filtr filtr_;
};

// "Počáteční stav": the opening balances H053, typed in the grid after F9.
class TStrankaPocStavu : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaPocStavu(QWidget* parent = nullptr);
    // Makes the page's widgets (null before); false when they are made already.
    bool postav();
    // Shown: made when not yet, the user's filter and data read the first time.
    void TabSheet10Show();
    void Opravit();
    void Zapsat();
    void Zrusit();
    bool opravuje() const { return oprava_; }
    QTableWidget* CRDBGridH053 = nullptr;
    QLabel* StatusBarPS = nullptr;
    QPushButton *btnZapsatPS = nullptr, *btnZrusitPS = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void nacti();
    void soucty();
    // Row r as typed over what it held; false when an amount typed is none.
    bool radek(int r, obraty::RadekPS& p) const;
    bool oprava_ = false;
    bool pripraveno_ = false;
    std::vector<obraty::RadekPS> radky_;   // the rows as read
};

// "Rozpočet": budget heads and lines, the creation of lines from a journal.
class TStrankaRozpoctu : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaRozpoctu(QWidget* parent = nullptr);
    // Makes the page's widgets (null before); false when they are made already.
    bool postav();
    // Shown: made when not yet, the user's filter and data read the first time.
    void TabSheet11Show();
    void btnNovyClick();
    void btnTvorbaRozpoctuClick();
    QTableWidget* CRDBGridU171 = nullptr;
    QTableWidget* CRDBGridU172 = nullptr;
    // The head: year, name, the ranges of accounts, centres and job orders.
    QLineEdit *EditRok = nullptr, *EditNazev = nullptr, *EditUcet1 = nullptr, *EditUcet2 = nullptr;
    QLineEdit *EditStred1 = nullptr, *EditStred2 = nullptr, *EditZakazka1 = nullptr, *EditZakazka2 = nullptr;
    QLineEdit *EditObdobi1 = nullptr, *EditObdobi2 = nullptr, *EditKoef = nullptr;
    QPushButton *btnNovy = nullptr, *btnTvorbaRozpoctu = nullptr;
    QPushButton *btnZapsatU172 = nullptr, *btnZrusitU172 = nullptr;
    int cisR() const;
    // F2 (also the window's): a new budget, its head typed in the panel and
    // its lines in their grid. F9: the head and the lines of the budget shown
    // typed. "Zapsat" (Ctrl+Enter) writes them, "Zrušit opravu" (Esc) drops them.
    void Novy();
    void Opravit();
    void Zapsat();
    void Zrusit();
    bool opravuje() const { return oprava_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool oprava_ = false;
    bool novy_ = false;
    void nactiHlavicky();
    void nactiRadky();
    std::vector<QLineEdit*> hlavicka() const;
    void ukazHlavicku(const obraty::HlavickaRozpoctu& h);
    void upravy(bool ano);
    bool pripraveno_ = false;
};
