#pragma once
// The unified monthly employer report of a closed wage month: the premium
// overview of the month and, per employment relationship of the month, one
// form with the employment and the month's wage, insurance and tax, as the
// one file the labour ministry's filing service takes. For the months from
// which the law requires it the report replaces the separate premium
// overview, registration notices and record sheets; the months before keep
// those. No widgets.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>
#include "payroll/podani/pvpoj.h"
#include "payroll/podani/zapisovac.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace jmhz {

// The first month the report is filed for (yyyymm): the act introducing it
// requires it from the wages of April 2026.
inline constexpr int PrvniObdobi = 202604;
// Whether the month is filed in the unified report (else in the separate filings).
inline bool PlatiProObdobi(int obdobi) { return obdobi >= PrvniObdobi; }
// Why the month has no unified report (before the first one), or why a
// separate premium overview is no longer filed for it; empty when it is.
QString ZpravaPredPlatnosti(int obdobi);
QString ZpravaNahrazeno(int obdobi);

// Why the separate record sheets of the months up to `obdobi2`, or the
// registration notices of the days up to `datum2`, are no longer made: the
// range reaches into the months the unified report carries the sheets' data
// for, and the days the act's register of employees takes the starts and
// ends for; empty when it does not (the months before and corrections of them).
QString ProcNeniSamostatneELDP(int obdobi2);
QString ProcNeniSamostatneONZ(const QDate& datum2);

// The kind of the relationship's month, as the form tells it by its dates.
enum class Udalost { Mesic, Nastup, Ukonceni, NastupAUkonceni };

// One employment relationship of the month: the card, its wage record.
struct Pomer {
    int cpracov = 0;
    QString prijmeni, jmeno, rodneCislo, zdravPoj;
    QDate datumNarozeni, nastup, ukonceni;
    int druhPomeru = 0;          // the employment kind (101, 601, 708 …)
    QString druhCinnosti;        // "1" employment, "A" DPČ, "T" DPP, further ones of the card
    Currency hruba, cista, zakladSoc, pojSoc, pojSocFirma, pojZdr, pojZdrFirma;
    Currency zakladDane, zaloha, slevaDane, bonus, srazkovaDan;
    Currency odpracHodin, fondDnu, uvazek, prumerHod;
    bool prohlaseni = false;     // the employee signed the tax declaration
    bool exekuce = false;        // the month's wage deducts a distraint
    // An agreement to complete a job below its limit: no insurance, its
    // income reported as that of an uninsured activity.
    bool nepojisteny() const { return druhPomeru == 708 && zakladSoc.isZero(); }
    // The kind of this month for the relationship.
    Udalost udalost(int obdobi) const;
    // "pracovník 12 Novák Jan", as messages name him.
    QString popis() const;
};

// What the report names of the employer beside the premium overview's data.
struct Firma {
    pvpoj::Zamestnavatel z;
    QString kodObce;             // the municipality of the place of work (six digits)
    QDateTime vyplneno;          // when the report was filled in (the program's clock)
};

// The setting that keeps the municipality code of the place of work.
inline constexpr const char* ParametrKoduObce = "JMHZ_KODOBCE";
// How the report names that setting when asking for it.
QString NazevKoduObce();
// Why a municipality code cannot go into the report; empty when it can.
QString ProcNeniKodObce(const QString& kod);

// The month read for the report.
struct Mesic {
    int obdobi = 0;
    pvpoj::Soucty soucty;
    pvpoj::Odvody odvody;
    std::vector<Pomer> pomery;
};

// Whether the payroll has closed the month (an earlier period than the one
// being processed, or the year's last one closed).
bool MesicUzavren(db::Transaction& t, int obdobi);
// The month's relationships and figures; none, with the reason in `chyba`,
// when the month is not closed or a relationship lacks what the report must
// state (the birth number, the health insurer): the message names the month
// or the employee.
std::optional<Mesic> Nacti(db::Transaction& t, int obdobi, const QString& typ, QString* chyba);

// The report of the month; none, with the reason in `chyba`, when a value the
// report requires is missing or does not fit (the message names the setting
// or the employee it came from).
std::optional<podani::XmlZapisovac> Dokument(const Mesic& m, const Firma& f, QString* chyba = nullptr);

// The name a save proposes for the month: the folder of the file written
// last time (`vychoziSlozka` at first), "JMHZ_" + month + ".XML".
inline constexpr const char* ParametrCesty = "JMHZ_CESTA";
QString NavrhSouboru(int obdobi, const QString& vychoziSlozka);
// Writes the report whole to `cesta` and remembers the path.
pvpoj::Ulozeni Uloz(const podani::XmlZapisovac& dokument, const QString& cesta);

}   // namespace jmhz
