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

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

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
                *btnZavrit = nullptr, *btnKontrola = nullptr, *btnPomocnik = nullptr;

    // ---- commands
    void btnNovaClick();
    void btnOpravitClick();
    void btnZapsatClick();
    void btnZrusitClick();
    void btnKontrolaClick();

    QString vybranyTyp() const { return typ_; }
    // The books of the selected type, as the grid shows them.
    QList<TKnihaRady> knihyTypu() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void nactiKnihy(const QString& typ, int naKod);
    void filtruj(int naKod);
    void rozvrhniPanel();
    void zobraz(const TKnihaRady& k);
    void prevezmi(TKnihaRady& k) const;
    void nastavTlacitka();
    void vstupDoPole(QLineEdit* e);
    void opustPole(QLineEdit* e);
    const TKnihaRady* aktualni() const;

    TSluzbaKnihRad sluzba_;
    QList<TTypKnihy> typy_;
    QList<TKnihaRady> knihy_;
    QList<TKnihaRady> zobrazene_;
    TKnihaRady upravovana_;
    QStringList sloupceMrizky_;
    QString typ_;
    QString puvodniMinimum_;
    Rezim rezim_ = Rezim::Prohlizeni;
};
