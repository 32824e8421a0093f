#pragma once
// The notice to the social-security administration that the employer starts
// or ends claiming the premium discount for one employee: the employee's
// discount dates from the personnel records, the employer from the payroll
// parameters, written as the e-portal takes it (the ČSSZ OZUSPOJ23 schema,
// one element a line in Windows-1250). No widgets.
#include <QDate>
#include <QString>
#include <optional>
#include "payroll/podani/zapisovac.h"

namespace db { class Transaction; }

namespace ozuspoj {

inline constexpr char kJmennyProstor[] = "http://schemas.cssz.cz/POJ/OZUSPOJ23";
// The shared setting that remembers where the notice was saved last.
inline constexpr const char* ParametrCesty = "OZUSPOJ";
// The e-portal's page of the notice.
inline constexpr const char* CestaPortalu = "/web/portal/-/tiskopisy/ozuspoj";

struct Zamestnanec {
    int cpracov = 0;
    QString jmeno, prijmeni, rodneCislo;
    QDate datumNarozeni, slevaOd, slevaDo;
    bool sleva = false;   // the discount is set in the personnel records
};

struct Zamestnavatel {
    QString kodOSSZ, vs, ico, nazev;
    QString poverenyPracovnik;     // "first name surname" of the person who files
    QString telefonU, telefon1;    // the user's phone, else the firm's
    QString email;
    QString produkt, verzeProduktu;
};

// The employee of the records; none when there is no such one.
std::optional<Zamestnanec> Nacti(db::Transaction& tr, int cpracov);
// The message for an employee without the discount.
QString ZpravaBezSlevy(const Zamestnanec& z);
// The notice; none and why (a message for the user) when a value the
// authority requires is missing or unfit: no file is to be written then.
std::optional<podani::XmlZapisovac> Dokument(const Zamestnanec& z, const Zamestnavatel& f, QString* chyba);
// The folder and name a save proposes: the path saved last time, else
// "OZUSPOJ.XML" in `vychoziSlozka`.
QString NavrhSouboru(const QString& vychoziSlozka);

struct Ulozeni {
    bool zapsano = false;
    QString zprava;
};
// Writes the notice whole to `cesta` and then remembers the path; a file that
// cannot be written is reported and leaves the remembered path as it was.
Ulozeni Uloz(const podani::XmlZapisovac& dokument, const QString& cesta);

}   // namespace ozuspoj
