#pragma once
// The monthly report of the pension-savings contributions (PDSHL1) to the
// tax office, as the tax portal takes it from a file: the month's sums, the
// employer, one line per participant. The scheme ran from January 2013 to
// December 2015 (it was abolished by Act No. 376/2015 Coll.); other months
// are refused. No widgets.
#include <QByteArray>
#include <QString>
#include <vector>
#include "payroll/podani/vyuctovanidane.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace pdshl1 {

// The workstation's setting that remembers where the report was saved last.
inline constexpr const char* ParametrCesty = "PDSHL1PATH";
inline constexpr int kPrvniObdobi = 201301, kPosledniObdobi = 201512;

// The month of the text typed (yyyymm); why it cannot be reported when
// `chyba` gets a text: not a month, later than the payroll month, or
// outside the scheme's months.
int Obdobi(const QString& text, int obdobiMezd, QString* chyba);

struct Ucastnik {
    QString prijmeni, jmeno, rodneCislo;
    Currency zps, prispevek;
};
// The month's participants, by the wage records.
std::vector<Ucastnik> Nacti(db::Transaction& tr, int obdobi);

// Who made the report and how to reach them.
struct Sestavil {
    QString titulFO, jmeno, prijmeni, telefon, email;
};
// The file: Windows-1250, one attribute a line, every text escaped.
QByteArray Soubor(int obdobi, bool opravne, const podani::PlatceDane& platce, const Sestavil& s,
                  const std::vector<Ucastnik>& ucastnici);

}   // namespace pdshl1
