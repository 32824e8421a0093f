#pragma once
// "Knihy - číselné řady": the book types on the right, the books of the
// selected type in the centre and the fields of the selected book below; a
// new book, its correction, write and delete, the check of every series. A
// modal dialog the menu item runs; the data work is TSluzbaKnihRad's, this
// window only shows and edits.
#include <QDialog>
#include <QHash>
#include <QList>
#include "admin/sluzbah05.h"
#include "books/definiceknihy.h"
#include "books/sloupce.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// Runs the books window from the main menu and frees it afterwards.
void OtevriKnihyRady();

class TFormH05 : public QDialog {
    Q_OBJECT
public:
    explicit TFormH05(QWidget* parent = nullptr);
    ~TFormH05() override;

    enum class Rezim { Prohlizeni, Nova, Oprava };
    Rezim rezim() const { return rezim_; }

    // ---- components
    QTableWidget* DBGridTypy = nullptr;   // the book types
    QTableWidget* DBGrid1 = nullptr;      // the books of the selected type
    QHash<QString, QLineEdit*> pole;      // the panel's edits by column (upper case)
    QHash<QString, QLabel*> popisy;       // their labels
    QPushButton *btnNova = nullptr, *btnOpravit = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr,
                *btnZavrit = nullptr, *btnKontrola = nullptr, *btnPomocnik = nullptr, *btnF3 = nullptr,
                *btnF4 = nullptr, *btnF5 = nullptr;
    QMenu* MenuF4 = nullptr;   // the book's sort orders, one action "mnuF4_<n>" each

    // ---- commands
    void btnNovaClick();
    void btnOpravitClick();
    void btnZapsatClick();
    void btnZrusitClick();
    void btnKontrolaClick();
    // The number-series helper on the selected type; with Ctrl on every type
    // (asked first), with Ctrl or Shift without showing it.
    void btnPomocnikClick(Qt::KeyboardModifiers klavesy = Qt::NoModifier);
    // F3: the search dialog over the book's search fields; the grid goes to
    // the first book of the type whose field begins with the text typed.
    void btnF3Click();
    // F4: the menu of the book's sort orders; mnuF4Click(n) lists the books by the n-th.
    void btnF4Click();
    void mnuF4Click(int n);
    // F5: the filter dialog over the book's filter conditions; the books that
    // meet them are marked (drawn in red), and with "Zobrazit jen označené"
    // only the marked books of the type are listed.
    void btnF5Click();
    // The marked books, "TYPKNIHY;KOD".
    QStringList znacky() const { return znacky_; }
    // The order the books are listed in ("TYPKNIHY,NAZEVKNIHY,KOD").
    QString poradi() const { return poradi_; }

    QString vybranyTyp() const { return typ_; }
    // The books of the selected type, as the grid shows them.
    QList<TKnihaRady> knihyTypu() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void postavTlacitka(QVBoxLayout* lay);
    void nactiKnihy(const QString& typ, int naKod);
    void obarviHlavicku();
    bool najdi(const QString& sloupec, const QString& text);
    void filtruj(int naKod);
    void rozvrhniPanel();
    void zobraz(const TKnihaRady& k);
    void prevezmi(TKnihaRady& k) const;
    void nastavTlacitka();
    void vstupDoPole(QLineEdit* e);
    void opustPole(QLineEdit* e);
    const TKnihaRady* aktualni() const;

    TSluzbaKnihRad sluzba_;
    TDefiniceKnihy definice_;   // the book definitions of H015: order, search fields, sort orders
    TSloupce sloupce_;          // the grid's columns as the layout gives them
    QString poradi_;
    int f4por_ = 0;
    QStringList znacky_;
    bool jenOznacene_ = false;
    QList<TTypKnihy> typy_;
    QList<TKnihaRady> knihy_;
    QList<TKnihaRady> zobrazene_;
    TKnihaRady upravovana_;
    QStringList sloupceMrizky_;
    QString typ_;
    QString puvodniMinimum_;
    Rezim rezim_ = Rezim::Prohlizeni;
};
