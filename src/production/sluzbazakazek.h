#pragma once
#include <QList>
// The data work of the job order book without widgets: a job with its header
// (V021), its lines (V022) and its stored tyres (V051) written as one piece of
// work with the next number of its book's "ZK" series, the line prices
// completed by the document core's VAT rules, the tyre-storage charge and the
// tyre rows, the service visit, the cancel of a job and the proposals of the
// page "Služby".
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/dokladzakazky.h"
#include "platform/currency.h"

// A stored tyre (V051).
struct PneuZakazky {
    QString Poloha, Typ, Rozmer, Rafek, Stav;
    std::optional<Currency> Vzorek;
};

// A job: the V021 columns by name (upper case), its lines and its tyres.
struct Zakazka {
    QVariantMap hlava;
    std::vector<RadekZakazky> radky;
    std::vector<PneuZakazky> pneu;
    int64_t cislo() const { return hlava.value(QStringLiteral("ZAKAZKA")).toLongLong(); }
    int typ() const { return hlava.value(QStringLiteral("TYPZAK")).toInt(); }
};

namespace zakazky {

// The kind of the journal lines (H052) charged to a job: shown with its lines
// on the tab "Účetní doklady", never written into its lines.
inline const QString DruhUcetni = QStringLiteral("U");

// The highest job number the book takes (ten digits).
inline constexpr int64_t NejvyssiCislo = 9999999999LL;

// The VAT rate of a line's VAT kind and a line's price pair by the job
// document's rules (documents/dokladzakazky.h).
inline Currency SazbaTypu(const QString& typD, Currency sazba1, Currency sazba2)
{
    return doklad::SazbaTypuZakazky(typD, sazba1, sazba2);
}
inline bool DoplnCeny(RadekZakazky& r, bool cenySDph, Currency sazba) { return doklad::DoplnCenyZakazky(r, cenySDph, sazba); }

// The header of a new job copied from another job's: without its number, its
// deadline, its expected price and advance, its handover, actual price,
// invoice and statement, its last writer and workstation.
QVariantMap HlavaKopie(const QVariantMap& hlava);

// Why a job cannot be edited: it was handed over (settled); empty when it can.
QString DuvodBezOpravy(const QVariantMap& hlava);

// Writes a job: a new one (`nova`) takes the next number of its book's "ZK"
// series, reserved in the same transaction, unless its number is typed by hand
// (`rucniCislo`); the header replaces the row of its number, the lines of kind
// "9" (all lines of a production job) are replaced by the job's, numbered from
// 1, and the tyres of a tyre-storage job likewise. `z` gets the number.
// `uzivatel` is stored as the creator of a new job and the last writer of an edited one.
TVysledekUkonu ZapisZakazky(TProvadecUkonu& provadec, Zakazka& z, bool nova, bool rucniCislo, int uzivatel, int uzel);
// The same write as a piece of work for the caller's runner (the book's ProvedUkon);
// `z` must live until it has run and gets the number.
TUkonKnihy UkonZapisuZakazky(std::shared_ptr<Zakazka> z, bool nova, bool rucniCislo, int uzivatel, int uzel);

// A job read for showing or editing: its header, its lines (of kind "9" only
// when `jenSluzby`) in the order of date, document and line, then (unless
// `jenSluzby`) the journal lines charged to it as lines of kind "U", its tyres.
// Nothing when there is no such job.
std::optional<Zakazka> NactiZakazku(db::Transaction& tr, int64_t cislo, bool jenSluzby);
// The picker's query of the service items (kind "9") by number, name or
// description (`sloupec` CISLO, NAZEV or POPIS): STARTING, or CONTAINING
// (`uvnitr`, always for the description), the typed text bound as :S.
QString DotazSluzebnychPolozek(bool uvnitr, const QString& sloupec = QStringLiteral("CISLO"));
// Whether a text typed can be looked for in that column of the items: no
// longer than the column, so that the bound text fits (a longer one matches no item).
bool LzeHledatPolozku(const QString& sloupec, const QString& text);
// Whether a job of the number exists.
bool ExistujeZakazka(db::Transaction& tr, int64_t cislo);
// The number the book's series gives next, not reserved (0 when none).
int64_t NahledCisla(db::Transaction& tr, int kniha);

// Cancels a job: refused while rows that other modules wrote (invoices,
// payments, stock documents) are charged to it; otherwise its lines, tyres and
// header go.
TVysledekUkonu ZrusZakazku(TProvadecUkonu& provadec, int64_t zakazka);
// The same for several jobs in one piece of work: all of them go, or none.
TVysledekUkonu ZrusZakazky(TProvadecUkonu& provadec, const QList<int64_t>& zakazky);

// The storage charge of `pocet` tyres at `sazba` a tyre and day over the whole
// days from `od` to `do`: 0 when that is more than 10 000 days (no end date).
struct Skladne {
    Currency kc;
    QString chyba;   // a count, rate or period that cannot be; the charge is then 0
};
Skladne SpocitejSkladne(int pocet, Currency sazba, const QDate& od, const QDate& doDne);

// The tyre rows made exactly `n` long: rows beyond n go, missing rows are copies
// of row 1 with the next positions and no tread depth nor condition.
void NastavPocetPneu(std::vector<PneuZakazky>& pneu, int n);
// The kind of tyres a new row of a job received on `datPri` takes: "L" from
// September to February, else "Z".
QString TypPneu(const QDate& datPri);
// The rim of a tyre size: what follows its first "R" (205/55R16 gives 16).
QString RafekZRozmeru(const QString& rozmer);
// The title of a tyre-storage job: registration number, make and type.
QString NazevUschovy(const QString& rz, const QString& znacka, const QString& typVoz);
// The tyre count typed: 1 to 7; nothing for anything else.
std::optional<int> PocetPneu(const QString& text);

// A service visit: the note appended under a dated heading (when not empty),
// the visit's date as the job's deadline, and one line of kind "9" from the source "SE".
TVysledekUkonu ZapisServisu(TProvadecUkonu& provadec, int64_t zakazka, const QDate& datum, const QString& popis,
                            const QString& poznamka);
// The job's note after a service visit with `poznamka`.
QString PoznamkaServisu(const QString& stara, const QDate& datum, const QString& poznamka);

// F8 "Nastavit datum předání": the handover date written, or cleared (no date).
TVysledekUkonu ZapisDatumPredani(TProvadecUkonu& provadec, int64_t zakazka, const std::optional<QDate>& datum);
// F8 "Naplnit text provedení zakázky": the description of the work done written.
TVysledekUkonu ZapisProvedeni(TProvadecUkonu& provadec, int64_t zakazka, const QString& text);

// The vehicles of a customer (`nazevDO`, compared in capitals) or of a
// registration number (`rz`): each registration number once (in any letter
// case), with the customer and vehicle columns of its newest job.
std::vector<QVariantMap> NactiVozidla(db::Transaction& tr, const QString& nazevDO, const QString& rz);
// The history of a vehicle of the picker: the jobs of its registration number
// (in any letter case), newest first, and the material and work lines (kinds
// "1" to "3") of those jobs, by job and line. Columns by name, upper case.
struct HistorieVozidla {
    std::vector<QVariantMap> zakazky, dily;
};
HistorieVozidla NactiHistoriiVozidla(db::Transaction& tr, const QString& rz);
// The customer columns of a job from a firm chosen in the address book (its
// row by column name, upper case), cut to the lengths of the job's columns.
QVariantMap SloupceZAdresare(const QVariantMap& firma);
// The search text the address book's picker gets for a customer name typed:
// one starting with "+" as it stands, else "$" before a text shorter than 3
// characters, "#" before a longer one; at most 20 characters in all.
QString HledaniVAdresari(const QString& nazev);
// The columns a chosen vehicle writes into a job; with `sZakaznikem` (a search
// by registration number) the customer's columns too.
QStringList SloupceVozidla(bool sZakaznikem);

// The period the page "Služby" proposes on `dnes`: the previous month before
// the 16th, else this month.
std::pair<QDate, QDate> ObdobiSluzeb(const QDate& dnes);
// The job range of a selection: both 0 every job, an upper bound of 0 or below
// the lower one the lower one.
std::pair<int64_t, int64_t> RozsahZakazek(int64_t od, int64_t po);

// A selection of the page "Služby": the job range, the performance dates and
// whether only the lines not yet invoiced are taken.
struct VyberSluzeb {
    int64_t zakazka1 = 0, zakazka2 = 0;
    QDate datum1, datum2;
    bool nevyfakturovane = true;
};
// A service line of the selection with its job's customer and its value.
struct RadekSluzby {
    int64_t id = 0, zakazka = 0;
    QString nazevDO;
    QDate datumR, datum;
    QString cislo, nazev, popis, mj;
    Currency mnoz, pcena, kcbd;
    Currency pcenad;
    QString typd = QStringLiteral("9");
    int radek = 0;   // the line's number within its job; 0 for a new line
};
struct VysledekSluzeb {
    QString chyba;                 // a selection that cannot be made
    std::vector<RadekSluzby> radky;
    std::vector<int64_t> klice;    // the lines an invoicing or a correction may touch
    QDate datum2;                  // the end of the period as used
};
// The service lines (kind "9") of the selection, in the order of date, job and item.
VysledekSluzeb VyberSluzby(db::Transaction& tr, VyberSluzeb vyber);
// The name of a job's customer; nothing when there is no such job.
std::optional<QString> NazevZakazky(db::Transaction& tr, int64_t cislo);
// A service line's price pair completed from the one entered (as `DoplnCeny`)
// and its value MNOZ × PCENA; false (the line as it was) when it cannot be.
bool DoplnCenySluzby(RadekSluzby& r, bool cenySDph, Currency sazba);
// Whether a line of the page "Služby" is written: it has a performance date,
// a job, a description and a quantity other than 0; the others are dropped.
bool JeRadekSluzby(const RadekSluzby& r);
// Writes the service lines of the page "Služby" as one piece of work: the lines
// of `klice` (a correction's key list) the buffer no longer holds go, those it
// holds are updated (other columns they have stay), the new ones are inserted
// under the next line numbers of their jobs, not invoiced. Refused when a line
// of the key list was invoiced meanwhile or a line's job does not exist or is
// handed over. Every line's prices completed by the VAT rules beforehand.
TUkonKnihy UkonZapisuSluzeb(std::shared_ptr<const std::vector<RadekSluzby>> radky, std::vector<int64_t> klice);
TVysledekUkonu ZapisSluzeb(TProvadecUkonu& provadec, const std::vector<RadekSluzby>& radky, const std::vector<int64_t>& klice);

// The lowest and highest number of the jobs not handed over; 0 and 0 when none.
std::pair<int64_t, int64_t> OtevreneZakazky(db::Transaction& tr);

} // namespace zakazky
