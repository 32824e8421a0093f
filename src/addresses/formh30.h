#pragma once
// "Informace o firmě": the partner of the document being entered at a glance,
// its address and terms, its note and postal address, unpaid and overdue
// invoices, its branches and bank accounts, the balance of returnable
// packaging where the firm keeps one, and the address book's query tabs; a
// branch hands its address to the document as the delivery address (result 21).
#include <QDialog>
#include <QList>
#include <QVariantMap>
#include "addresses/kartafirmy.h"
#include "platform/memtable/memtable.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTabWidget;
class QVBoxLayout;
struct TS003Rec;

class TFormH30 : public QDialog {
    Q_OBJECT
public:
    // The card of the document's partner (s003.NazevDO); its balances go into `s003`.
    TFormH30(TS003Rec& s003, QWidget* parent = nullptr);
    enum Vysledek { Adresa = 21, BezKontaktu = 1, Konec = 2 };
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditKcNezapl = nullptr, *EditKcPoSplat = nullptr, *EditCMNezapl = nullptr, *EditCMPoSplat = nullptr;
    QTableWidget* GridPobocky = nullptr;
    QTableWidget *GridUcty = nullptr, *GridObaly = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QWidget* TabObaly = nullptr;   // "Saldo vratných obalů", only where the firm database has S051
    QPushButton *btnAdresa = nullptr, *btnKonec = nullptr, *btnTiskNeuhr = nullptr, *btnTiskFakt = nullptr;
    // The firm's fields shown, by their column names.
    QLineEdit* pole(const QString& sloupec) const { return pole_.value(sloupec); }
    // The lower tabs: "-x-" and one per query variant; its grid and its memo.
    QTabBar* TabControl3 = nullptr;
    QTableWidget* GridDotaz = nullptr;
    QPlainTextEdit* MemoDotaz = nullptr;
    void TabControl3Change(int tab);
    // "Adresa dodání podle kontaktu", a double click or Enter in the branches.
    void btnAdresaClick();
    // "Tisk neuhrazených faktur": the firm's unpaid issued invoices previewed.
    void btnTiskNeuhrClick();
    // "Tisk faktury": the invoice of the query tab's row (its stock sale
    // document's, else the issued invoice), previewed; on tabs over H023 only.
    void btnTiskFaktClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TS003Rec& s003_;
    QList<kartafirmy::Pobocka> pobocky_;
    QVariantMap firma_;
    QList<kartafirmy::VariantaDotazu> varianty_;
    QHash<QString, QLineEdit*> pole_;
    QStackedWidget* misto3_ = nullptr;
    QString hodnota(const char* sloupec) const;
    void postavZalozky(QVBoxLayout* l, const QString& nazev);
    void postavPobockyATlacitka(QVBoxLayout* l);
    void postavDotazy(QVBoxLayout* l);
    void nactiSaldaAPobocky(const QString& nazev);
    MemTable dotaz_{QStringLiteral("Dotaz3")};
};

// Hands the card to the documents as their partner card (at start-up); it is
// shown for a partner with branches.
void RegistrujKartuFirmy();
