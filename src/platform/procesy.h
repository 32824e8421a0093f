#pragma once
// Starting outside programs and opening documents, always with an argument
// list (never a command text that a shell would read), and reserving fresh
// names for temporary files.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace procesy {

// Exit codes of SpustAPockej besides the program's own.
inline constexpr uint32_t NelzeSpustit = 99;   // the program could not be started
inline constexpr uint32_t BezCekani = 98;      // started, not waited for

// Starts the program with the arguments. With `cekat` waits without a time limit
// and gives its exit code (a crashed program gives NelzeSpustit); without it
// leaves the program running on its own and gives BezCekani.
uint32_t SpustAPockej(const QString& program, const QStringList& argumenty, bool cekat,
                      const QString& slozka = {});

// Starts the program on its own (not waited for); false when it cannot start.
bool SpustOdpojene(const QString& program, const QStringList& argumenty, const QString& slozka = {});

// Opens a file with the desktop's program for its type; false when that fails.
bool OtevriDokument(const QString& soubor);

// True for a file that would run as a program rather than open as a document:
// executable files and scripts and launchers by their type.
bool JeSpustitelny(const QString& soubor);

// Reserves a new file in `slozka` by creating it empty: `predpona` + number +
// "." + `pripona`, the number taken from `citac` (advanced, cycling through
// 1..99) and skipping every name that exists already; beyond 99 names in use
// the numbers go on past 99. Gives the file name without the folder, or an
// empty text when the folder cannot be written.
QString RezervujSoubor(const QString& slozka, const QString& predpona, const QString& pripona, int& citac);

} // namespace procesy
