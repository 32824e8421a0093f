#pragma once
// The wage analyses ("Rozbor mezd") of a month range of one year from the
// monthly wage records: clearing lists per employee, per centre, per job
// order and per employment kind, the gross wages by centre and by month, the
// overall total and the user-defined wage items. No widgets.
#include <QString>
#include <QStringList>
#include <vector>
#include "payroll/tiskmezd.h"

class MemTable;
namespace db { class Transaction; }

namespace RozboryMezd {

// The variants in the order of the print dialog's choice.
QStringList Volby();
inline constexpr int CelkovyPrehled = 9, Uzivatelsky = 10, ZaRok = 11;

struct Zadani {
    int varianta = 0;
    bool podleJmena = false;
    int mes1 = 0, mes2 = 0, rok = 0;
    QString stred1, stred2, anal1, anal2, druh1, druh2;
    bool jenSouctyPrac = false;   // "Jen součty za pracovníky"
    bool jenSouctyStred = false;  // "Jen součty za střediska"
    bool bezDohod = false;        // the variant's own box (shown for the last two variants only)
    TiskMezd::VyberPracovniku vyber;   // all, the marked ones or a range
};

// Why the months cannot be printed; empty when they can.
QString ProcNeniObdobi(const QString& mes1, const QString& mes2, const QString& rok);
// The report: "TMZCEP", "1" over several months (the opposite for the
// clearing list of centre 2, always "0" for the statistics basis), the
// variant's number and "S" for the totals by centre.
QString NazevSestavy(const Zadani& z);
// The statement of the variant with its parameters named (:Obd1, :Obd2, the
// ranges and the employees' selection, each marked employee bound).
QString Dotaz(const Zadani& z, const QStringList& procentaPriplatku);
// The rows of the variant read into `radky`.
void Nacti(db::Transaction& t, const Zadani& z, const QStringList& procentaPriplatku, MemTable& radky);

}   // namespace RozboryMezd
