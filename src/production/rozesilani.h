#pragma once
// The evaluation prints of jobs and the mail-out of their material
// consumption, without widgets: the rows of the job's evaluation by kind of
// document, the consumption lines of the stock issues of a range of jobs, and
// the mail of each responsible person's consumption as a PDF, with the
// protocol of what became of each address.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace rozesilani {

// The period and the jobs of an evaluation print.
struct Obdobi {
    QDate datum1, datum2;
    int64_t zakazka1 = 0, zakazka2 = 9999999999LL;
};

// The week before `dnes`: Monday to Sunday of the last whole week (its end is
// `dnes` less its day of the week, 1 Monday to 7 Sunday).
Obdobi MinulyTyden(const QDate& dnes);

// The rows of the evaluation of job `zakazka` in the period: its lines by the
// sections of the documents they come from ("Přehled skladových dokladů" …),
// with the job's head.
void NactiVyhodnoceni(db::Transaction& tr, int64_t zakazka, const Obdobi& o, MemTable& radky);

// The consumption lines (stock issues "SP", not cancelled, of kinds below
// "4", kind "9" lines of a negative value left out) of the jobs of the range
// in the period; with `email` only those of the jobs of that address ("" the
// jobs without one).
void NactiSpotrebu(db::Transaction& tr, const Obdobi& o, const QString* email, MemTable& radky);

// One address of the mail-out with the greatest technician of its jobs, the
// jobs of the period and what became of it.
struct Adresa {
    QString email, technik;
    QStringList zakazky;
    QString stav;
};
std::vector<Adresa> AdresySpotreby(db::Transaction& tr, const Obdobi& o);

// The PDF of an address: "<period's start yyyymmdd>_<the address up to its at
// sign>.pdf" in `slozka`, the name kept to letters, digits and "._-".
QString SouborPrehledu(const QString& slozka, const QDate& datum1, const QString& email);

// Whether `email` is one address a mail may go to: local part, "@", domain,
// without blanks, commas, semicolons or a second "@" (which would send it
// elsewhere as well).
bool PlatnaAdresa(const QString& email);

// "Spotřeba materiálu na zakázky za <d1> - <d2>" and its HTML body, the
// closing escaped.
QString PredmetPrehledu(const Obdobi& o);
QString TextPrehledu(const Obdobi& o, const QString& podpis);

// The mail-out: each address's consumption as a PDF mailed to it (`posilat`
// false: the PDFs only), its state in the protocol. The protocol's rows go
// to `protokol` (EMAIL, TECHNIK, ZAKAZKY, STAV); returns the mails sent.
int RozesliPrehledy(const Obdobi& o, bool posilat, MemTable& protokol);

// The prints in output mode `zpus`: the evaluation of job `zakazka`
// (TZAKVYH1), the consumption of the jobs (TZAKVYH2), the mail-out's
// protocol (TZAKVYH2P). False when there was nothing to print.
bool TiskVyhodnoceni(int64_t zakazka, const Obdobi& o, int zpus);
bool TiskSpotreby(const Obdobi& o, int zpus);
void TiskProtokolu(MemTable& protokol, int zpus);

} // namespace rozesilani
