#pragma once
// The settings of one book as its settings dialog edits them: whether the book
// opens at the start on this workstation and in which place, whether the list
// stays as it is when the window comes back to the front, search while typing
// after F3, the book's own filter, the font sizes of the two grids and their
// background colour. They live in H006 of the system database under the
// book's table code followed by the key's suffix; no widgets here.
#include <QString>

namespace db { class Database; }
struct TVysledekUkonu;

struct TNastaveniKnihy {
    bool otevrit = false;    // AOPEN (the workstation's): "A" opens the book at the start
    int poradi = 0;          // its place among the books opened (1-99; 0 = none given)
    bool bezObnovy = false;  // NOREFR (the installation's)
    bool hledatF3 = false;   // F3A (the installation's)
    bool filtr = false;      // FILTR1 (the installation's)
    int pismo1 = 10;         // FSIZE1 (the workstation's): the list grid
    int pismo2 = 10;         // FSIZE2 (the workstation's): the detail-variant grid
    int barva = 16644843;    // BARPOZ (the installation's): 0x00BBGGRR
};

inline constexpr int kVychoziBarvaKnihy = 16644843;

// "Pořadí:" as typed: empty is none (0), else a whole number 1-99. False with
// the message for anything else (a negative number, letters, 100 and more).
bool CtiPoradiKnihy(const QString& text, int& poradi, QString& zprava);
// The AOPEN value: "A" or "N", with the place in two digits when given ("A03").
QString TextOtevreniKnihy(bool otevrit, int poradi);

class TSluzbaNastaveniKnihy {
public:
    // `sys` the system database; `pracoviste` the workstation's number.
    TSluzbaNastaveniKnihy(db::Database& sys, int pracoviste);

    // The stored settings of the book (defaults for what is not stored; a
    // font size outside 8-20 counts as 10). Throws db::DbError.
    TNastaveniKnihy Nacti(const QString& tabulka) const;
    // The seven keys in one write. Refused with its message, nothing written:
    // a table code that is no plain code, a place outside 0-99, a font size
    // that is not 8, 10, 12, 14 or 16, a colour that is no RGB value.
    TVysledekUkonu Zapis(const QString& tabulka, const TNastaveniKnihy& n) const;
    // Why the settings cannot be written; empty when they can.
    static QString Kontrola(const QString& tabulka, const TNastaveniKnihy& n);

private:
    db::Database& sys_;
    int pracoviste_;
};
