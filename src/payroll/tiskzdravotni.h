#pragma once
// The health-insurance overviews of the wage book: the clearing with the
// insurers, the payment overview (printed, as form data for the insurer's PDF
// form, or as the data file of the insurers' filing client), the overview with
// the employees, the totals of all insurers and the clearing by months. They
// read the monthly wage records M030. No widgets, no messages.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>
#include "payroll/podani/zapisovac.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace TiskZdravotni {

// The choices of the print dialog, in their order.
enum Volba {
    Zuctovani = 0,       // "Zúčtování se zdravotními pojišťovnami"
    Prehled,             // "Přehled o platbě pojistného"
    PrehledPDF,          // "Přehled o platbě pojistného - PDF"
    SeZamestnanci,       // "Přehled o platbě včetně zaměstnanců"
    OdvodyCelkem,        // "Odvody pro zdravotní pojišťovny celkem"
    PoMesicich,          // "Zúčtování se ZP po měsících"
    Klient,              // "Přehled o platbě pojistného - odeslání AlisPVS"
    PocetVoleb
};

// The caption of a choice; the file of the insurers' payment overviews is
// handed to the filing client when one is set up, else saved where the user
// chooses.
QString Popis(int volba, bool sKlientem = true);
// An insurer's code as the wage records hold it: three digits ("111").
QString KodPojistovny(const QString& kod);
// The report of a printed choice; the clearing takes "TMZZDR01" with the sum
// over all insurers, else "TMZZDR11". Empty for the form data and the client.
QString Sestava(int volba, bool soucetVsech);

struct Zadani {
    int volba = Zuctovani;
    int rok = 0, mes1 = 0, mes2 = 0;     // only the clearing by months reads up to mes2
    QString pojistovna;                  // the insurer's code; empty = every insurer
    bool podleJmena = false;
    bool opravny = false;                // "Opravný přehled o platbě pojistného"
    int obd1() const { return rok * 100 + mes1; }
    int obd2() const { return volba == PoMesicich ? rok * 100 + mes2 : obd1(); }
};

// The wage records of the months with a health insurer, without the
// agreements (708) that have no assessment base, each with its insurer's
// data, the employee's birth number, birth date and end of employment, and
// UKONCENO / NEUKONCENO: whether he left before the first month. A person
// (by birth number, else by name and birth date) counts once per month: his
// further records of that month have NEUKONCENO 0.
void NactiRadky(db::Transaction& t, const Zadani& z, MemTable& radky);

// The insurer of a code as the print dialog shows it: "short name - name";
// empty for no such insurer.
QString TextPojistovny(db::Transaction& t, const QString& kod);

struct Firma {
    QString nazev, ulice, psc, misto, telefon, ico;
};
// The parameter lines of the printed reports.
QStringList Parametry(const QString& sestava, const Firma& f, const Zadani& z);

// An amount as the filings write it: no thousands separator, "." before the
// decimals, no trailing zeros.
QString Castka(Currency c);

// The employer as the insurers' forms and files name him (payroll parameters
// and the login context).
struct Zamestnavatel {
    QString nazev;          // the firm's name (form) or the organisation's name (client file)
    QString ico, ulice, cisloPopisne, psc, obec, telefon;
};

// The insurers with wage records of the month other than agreements, for the
// choice of the form data: code, short name, name and the number of records.
struct PojistovnaMesice {
    QString kod, zkratka, nazev;
    int pocet = 0;
};
std::vector<PojistovnaMesice> PojistovnyMesice(db::Transaction& t, int obdobi);

// The fields of the insurer's payment overview form, in the form's order.
// Its head count counts wage records (a person with two records twice); the
// employer's number is his variable symbol at the insurer when he has one.
std::vector<std::pair<QString, QString>> PoleFormulare(db::Transaction& t, int obdobi, const QString& pojistovna,
                                                      bool opravny, const Zamestnavatel& z, const QDate& dnes);
// The form's PDF file name in the forms folder.
QString FormularPojistovny(const QString& pojistovna);
// The fields as XFA form data naming the form, in the Windows-1250 code page;
// every text escaped. Throws when a text has a character the code page lacks.
QByteArray FormularXdp(const std::vector<std::pair<QString, QString>>& pole, const QString& formular);

// The sums of one insurer for the filing client's file.
struct SouhrnPojistovny {
    int kod = 0;
    int pocet = 0;          // persons, each once
    Currency zaklad, pojistne;
};
// The first month of the insurers (all, or the one of `z`), kind 191 left out,
// in ascending code order.
std::vector<SouhrnPojistovny> SouhrnyKlienta(db::Transaction& t, const Zadani& z);

// The layout of the client's payment overviews.
podani::Rozvrzeni RozvrzeniKlienta();
// The client's file "ZP.XML": one payment overview per insurer in the order
// given, the month and the employer (the payroll parameters' organisation)
// in each. Written through its writer (XmlZapisovac::zapis).
podani::XmlZapisovac SouborKlienta(const std::vector<SouhrnPojistovny>& souhrny, const Zadani& z, const Zamestnavatel& zam,
                                   const QDate& dnes);
// The message before the client's file is written.
QString ZpravaKlienta(const Zadani& z, const QString& textPojistovny);
// The file name proposed for the payment overviews saved without the client.
inline constexpr char kSouborPrehledu[] = "ZP.XML";
// The message after the file of the payment overviews was saved: its path and
// the characters written as references.
QString ZpravaUlozeni(const QString& soubor, const QStringList& mimoKodovouStranku);
// The message when the insurer's PDF form is not in the forms folder: the
// form data are written, the form to fill is missing.
QString ZpravaChybiFormular(const QString& formular, const QString& slozka, const QString& data);

}   // namespace TiskZdravotni
