#pragma once
// "Zadání osoby - vydal, převzal": the person who issues goods and the person
// who receives them, each identified by the code their access card types in.
// An unknown card may be assigned to an employee from the list that opens
// under the panels, and "X" releases the receiver's card. The look-ups and the
// writes are the card service's (karta_osoby.h); questions and messages go
// through the caller's answerer.
#include <QDialog>
#include <QList>
#include <memory>
#include "stock/pohyb/karta_osoby.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDotazyUkonu;
namespace db { class Database; }

class TFormSES : public QDialog {
public:
    // `pravoKaret`: the user may assign and release cards (right F9 on H010).
    TFormSES(db::Database& data, TDotazyUkonu& dotazy, bool pravoKaret, QWidget* parent = nullptr);
    ~TFormSES() override;

    QLineEdit *Karta1 = nullptr, *Karta2 = nullptr, *Jmeno1 = nullptr, *Jmeno2 = nullptr;
    QCheckBox* CheckBoxDoplnAut = nullptr;   // "Doplnění automatu"
    QCheckBox* CheckBoxFrezky = nullptr;     // "Broušení frézek"
    QPushButton *btnOK = nullptr, *btnKonec = nullptr, *btnZrusKod = nullptr;
    QTableWidget* DBGrid1 = nullptr;         // the employees, while a card is assigned

    // The dialog's row: -1 = no person.
    int Kod1 = -1, Kod2 = -1, CisOsoby2 = 0;
    QString JmenoVydal, JmenoPrevzal;
    // > 0: an unknown card may be assigned through the employee list.
    int doplnKartu = 1;
    // The desk's card mode: a known receiver closes the dialog at once.
    bool kartovyRezim = false;

    // Presets the issuer (the card mode's logged user); call before showing.
    void NastavVydal(int kod, const QString& jmeno);
    // The refill kind the caller reads: 1 "Doplnění automatu", 2 "Broušení frézek", else 0.
    int druhDoplneni() const;

    // The person of a card code into kod1 / cisOsoby / jmeno1.
    void NajdiKartu(const QString& kod);
    // Assigns the card being handled to the employee of the list's current row.
    void ZapisNovyKod();
    void btnZrusKodClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void opustKartu(QLineEdit* e);
    void ukazSeznam();
    void skryjSeznam();
    void povolOK();

    db::Database& data_;
    TDotazyUkonu& dotazy_;
    bool pravo_;
    std::unique_ptr<stock::pohyb::KartyOsob> karty_;
    QList<stock::pohyb::PracovnikKarty> pracovnici_;
    bool seznamNacten_ = false;
    int druhKarty_ = 1;
    // The result of the last search.
    int kod1_ = -1, cisOsoby_ = 0;
    QString jmeno1_;
};
