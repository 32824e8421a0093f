#pragma once
// Handing filings to outside programs: the health insurers' filing client and
// the viewer of official PDF forms. Both are set up per workstation in the
// settings (a program and its argument list, one argument a line, where
// %SOUBOR% stands for the data file and %ORG% for the organisation's number
// at the client); the client is off until it is set up. Files are written to
// a temporary name and renamed, so a reader never meets half a file. No
// widgets, no messages.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace PredaniPodani {

// The settings (owner: the workstation).
inline constexpr char kKlientProgram[] = "ALISPVS_PRG";      // the client's program file
inline constexpr char kKlientArgumenty[] = "ALISPVS_ARG";    // its arguments; "%SOUBOR%\n-o\n%ORG%" when empty
inline constexpr char kKlientSlozka[] = "ALISPVS_DATA";      // where its data files go; its program's folder when empty
inline constexpr char kProhlizecProgram[] = "PDF_PRG";       // the PDF viewer; the desktop's own when empty
inline constexpr char kProhlizecArgumenty[] = "PDF_ARG";     // its arguments; "%SOUBOR%" when empty
inline constexpr char kSlozkaFormularu[] = "FORMULARE";      // the official forms; "form" under the program when empty
inline constexpr char kVyplnovacProgram[] = "FILLER602_PRG"; // the 602 form filler of the control prints; none when empty

// The message when the client is not set up (or its program is gone).
QString ZpravaBezKlienta();

struct Klient {
    QString program;
    QStringList argumenty;   // the pattern, before the values are put in
    QString slozka;
};
// The client as set up on this workstation; none when its program is not set
// or not there.
std::optional<Klient> NastavenyKlient();

// The argument list of a pattern with the data file and the organisation's
// number put in.
QStringList Argumenty(const QStringList& vzor, const QString& soubor, int organizace);
// The organisation's number at the client from the payroll parameter: its
// digits as a number, 0 when it is none.
int CisloOrganizace(const QString& corg);

// Starts the client with the data file (not waited for); false when it cannot start.
bool PredejKlientovi(const Klient& k, const QString& soubor, const QString& corg);

// The 602 form filler as set up on this workstation; none when it is not set
// or not there (the control print is then not offered).
std::optional<QString> NastavenyVyplnovac();
// Starts the form filler with the form file and the data file (not waited
// for); false when it cannot start.
bool OtevriVeVyplnovaci(const QString& program, const QString& formular, const QString& data);

// The folder of the official PDF forms.
QString SlozkaFormularu();
// The folder of the official PDF forms, made when it is not there yet (a
// fresh installation has none); throws naming it when it cannot be made.
QString PripravSlozkuFormularu();
// Opens a file in the PDF viewer set up, else the desktop's program for PDF.
bool OtevriVProhlizeci(const QString& soubor);

// The text in the Windows-1250 code page; throws naming a character it lacks.
QByteArray VeWindows1250(const QString& text);

// Form fields by name, in the form's order.
using PoleFormulare = std::vector<std::pair<QString, QString>>;
// XFDF form data naming the form `href` (a bare file name in the same
// folder), every text escaped; in Windows-1250 (`utf8` false, as the PDF
// readers take it) or UTF-8. Throws when a text has a character the
// Windows-1250 code page lacks.
// The document identifiers of the form the data belong to (the `ids` of
// XFDF): a reader matches the data to its form by them; empty for a form
// that has none to give.
struct IdentifikaceFormulare {
    QString original, modified;
};
QByteArray Xfdf(const PoleFormulare& pole, const QString& href, bool utf8 = false, const IdentifikaceFormulare& ids = {});
// The official form `vzor` written to `cil` with the fields filled in
// (through a temporary name); throws with the reason.
void VyplnFormular(const QString& vzor, const PoleFormulare& pole, const QString& cil);

// Writes the whole file under a temporary name and renames it; throws with
// the reason when the folder or the file cannot be written (the old file stays).
void ZapisSoubor(const QString& soubor, const QByteArray& obsah);

}   // namespace PredaniPodani
