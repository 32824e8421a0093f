#pragma once
// Users and rights held in memory by the shared-routine form: the rights table
// (the template with the current user's own values laid over it) and the copy
// of the user table of the system database.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QObject;

// One right: a menu group or book table, an item or action code, "A" = allowed.
struct TPravoRadek {
    QString Tabulka;   // 4
    QString Kod;       // 2
    QString Pravo;     // 1
};

// Rights kept in the order Tabulka, Kod; lookups ignore letter case.
class TPrava {
public:
    void clear() { radky_.clear(); }
    // Inserts keeping the order; a pair already present stays first.
    void append(const QString& tabulka, const QString& kod, const QString& pravo);
    // The first row of the pair, nullptr when the pair has no row.
    TPravoRadek* najdi(const QString& tabulka, const QString& kod);
    const TPravoRadek* najdi(const QString& tabulka, const QString& kod) const;
    const std::vector<TPravoRadek>& radky() const { return radky_; }
    bool isEmpty() const { return radky_.empty(); }

private:
    std::vector<TPravoRadek> radky_;
};

// The users of the system database: the table's columns, rows in the order of CU.
class TUzivatele {
public:
    void clear() { pole_.clear(); radky_.clear(); }
    void nastavPole(const QStringList& pole) { pole_ = pole; }
    // A row of values in the order of the fields; kept in the order of CU.
    void append(const QVariantList& hodnoty);
    const QStringList& pole() const { return pole_; }
    int pocet() const { return int(radky_.size()); }
    // The value of a field (name without regard to letter case); invalid when the table lacks it.
    QVariant hodnota(int radek, const QString& pole) const;
    // The row of a user number, -1 when absent.
    int najdiCU(int cu) const;

private:
    QStringList pole_;
    std::vector<QVariantList> radky_;
};

// The two payroll parameters the menu rights consult (SpravceMzdy: 1 closes
// the payroll menu to user 0; VypVyk: "A" = wage entry in use). The payroll
// parameter loader keeps them current.
struct TMzdyProPrava {
    int SpravceMzdy = 0;
    QString VypVyk;
};
extern TMzdyProPrava MzdyProPrava;

// The property of a main-menu action that names its right: the item's tag
// (100 × group number + two-digit item code, 111 for "SOUB" 11; groups 1 to 8
// are SOUB, CISL, UCTO, SKLA, VYRO, MZDY, MAJE, KANC), or the group and the
// code as text ("SOUB11"; a separator between them is allowed).
inline constexpr const char* VlastnostPrava = "pravo";
// Splits such a value into its group (upper case) and item number; false when it is none.
bool RozlozKodPrava(const QVariant& pravo, QString& skupina, int& polozka);
