#pragma once
// "Tvorba výrazu pro výpočet funkce": the builder of an expression of the
// report language. The user picks data items, parameters, print variables,
// report functions, built-in functions and operators into the expression and
// may have it checked by the engine's compiler ("Kontrola").
#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TListFunkci;
class TSestavaTyp;

class TSest_FnEditVyraz : public QDialog {
public:
    explicit TSest_FnEditVyraz(QWidget* parent = nullptr);

    // Fills the reference lists from the report and its functions; ASled
    // checks "Položky podle názvu", ASkup leaves the report functions out
    // (a group's expression cannot use them).
    void Nastav(TSestavaTyp* ASestava, const TListFunkci* AFunkce, bool ASled, bool ASkup);

    QString Vyraz() const;
    void setVyraz(const QString& text);

    // Inserts the chosen row of the chosen list at the caret ("Vložit").
    void Vloz();
    // Compiles the expression and tells the result; true when it is correct.
    bool Kontrola();

    // The lists by their number 1..8 (items, parameters, variables, functions,
    // mathematical, text, date and time, logical functions).
    QListWidget* Seznam(int cislo) const { return FSeznamy[size_t(cislo - 1)]; }

    QLineEdit* EditVyraz;
    QLabel* LabelPosition;
    QPushButton* ButtonKontrola;
    QPushButton* ButtonVlozit;
    QCheckBox* CBPodle;

    // The number padded with blanks on the right to three characters.
    static QString DoplnCislo(int n);
    // The built-in functions of lists 5..8, by their numbers.
    static const std::vector<int>& FunkceSeznamu(int cislo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* vytvorSeznamy();
    QWidget* vytvorOperatory();
    void vstupDoSeznamu(int cislo);
    void vyberRadku(int cislo, int radek);
    void zrusVyber();
    void vlozText(const QString& text, int posun);
    void ukazPozici();

    std::array<QListWidget*, 8> FSeznamy{};
    std::array<QPushButton*, 8> FTlacitka{};
    int FVybranyCB = 0;   // 0: none
    int FVybranyRadek = -1;
    TSestavaTyp* FSestava = nullptr;
};

// The text of an error code of the compiler, as the check tells it.
QString PopisChybyVyrazu(int kod);
