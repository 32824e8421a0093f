#pragma once
// The annual closing of an asset register as its window runs it: the next
// year's database opened, both years written in one piece of work, then the
// program in the new year with the other windows closed. The register's own
// checks before and its reloading after stay with its window.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPlainTextEdit;
class TFormH90;
struct TTransakceKnihy;

struct TRocniUzaverkaRegistru {
    QString evidence;   // "IM", "DM": named in the messages
    QString rutina;     // the routine the failure is recorded under
    QString tabulka;    // the table of the failure's record
    int rok = 0;        // the year closed
    // The closing itself in the two years' transactions, its protocol lines
    // into `log`; `prepsat` asks whether a next year already worked in is
    // overwritten.
    std::function<void(TTransakceKnihy& t, QStringList& log, const std::function<bool(int)>& prepsat)> prace;
    // The protocol lines shown once the work is committed.
    std::function<void(const QStringList&)> ukazLog;
};

// The protocol as the memo showed it before the switch to the new year (the
// switch may reload the window), the program then working in the new year;
// none when nothing was written (the next year could not be opened, the work
// failed; the user has been told).
std::optional<QString> ProvedRocniUzaverkuRegistru(TFormH90& okno, QPlainTextEdit& memo, const TRocniUzaverkaRegistru& r);
