#pragma once
// The official electronic forms of the VAT return: the version of the form a
// period is filed on, the XDP form-data package that carries the return's
// DPHDP3 data to the official PDF form, and the start of the reader set up
// on the workstation to open it (none by default: XFA forms cannot be filled
// by the PDF readers of this system, so the package is only handed to a
// program the user chose). The package goes to the user's own data folder,
// never into the program's. No widgets.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include "accounting/dph/pisemnost.h"

namespace dph {

// The version of the official PDF form of a period (year × 100 + month or
// quarter) from 2015: "22" from 2021, "20" for a monthly filer from 2016/08
// and a quarterly one from 2016/Q3 ("201603"), else "19"; empty before 2015.
QString VerzeFormulare(int obdobi, QChar platce);
// The form filler's version of 2011 to 2014: "18_2014", "18" or "17".
QString VerzeFormulare602(int obdobi);

// The XDP package of a written return (its lines from the `Pisemnost` one
// on), pointing at the official form `formular` (a path or a name looked up
// next to the package).
QByteArray BalicekXDP(const pisemnost::Pisemnost& dp3, const QString& formular);

// The folder of the user's form data ("form" under the per-user data
// folder), created when missing; empty when it cannot be.
QString SlozkaDatFormularu();
// The official form of a version as the program ships it ("form" beside the
// program, or the folder set on the workstation).
QString SouborFormulare(const QString& verze);

// The workstation's reader of XFA forms: its program and arguments (one an
// item, "%SOUBOR%" for the package). Nothing when none is set up.
struct CtenarXFA {
    QString program;
    QStringList argumenty;
};
inline constexpr char kCtenarProgram[] = "DPH_XFA_PRG";
inline constexpr char kCtenarArgumenty[] = "DPH_XFA_ARG";
std::optional<CtenarXFA> NastavenyCtenarXFA();
// The arguments with the package's path in place of "%SOUBOR%" (the path
// alone when the list is empty).
QStringList ArgumentyCtenare(const QStringList& vzor, const QString& soubor);
// Starts the reader on the package without waiting; false when it could not
// be started.
bool OtevriVeCtenari(const CtenarXFA& c, const QString& soubor);
// The message when no reader is set up, naming where it is set.
QString TextBezCtenare(const QString& soubor);

// The 602 form filler of the returns of 2011 to 2014 and of the
// reverse-charge statements: none by default, a program and its arguments
// set on the workstation ("%FORMULAR%" the filler's form, "%SOUBOR%" the data
// file; the form and the file when the list is empty). It gets the XML file
// the window wrote.
inline constexpr char kVyplnovacProgram[] = "DPH_602_PRG";
inline constexpr char kVyplnovacArgumenty[] = "DPH_602_ARG";
std::optional<CtenarXFA> NastavenyVyplnovac602();
QStringList ArgumentyVyplnovace(const QStringList& vzor, const QString& formular, const QString& soubor);
bool OtevriVeVyplnovaci(const CtenarXFA& c, const QString& formular, const QString& soubor);
// The filler's form ("U5401_18.zfo", "UDPHEVD.zfo") where the forms are kept.
QString SouborFormulare602(const QString& nazev);
QString TextBezVyplnovace(const QString& soubor);

} // namespace dph
