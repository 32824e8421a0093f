#pragma once
// The price-list documents of suppliers (S121 with their lines S122) and
// what writing one does to the supplier prices and states (S123); the lists
// the price-lists window shows (supplier states, definitions, run history and
// protocol lines); clearing a supplier's prices or offers; keeping a copy of
// the imported file. Nothing here shows anything or commits: the writes run
// in the transaction the piece-of-work runner gives them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class MemTable;
namespace db { class Transaction; }

namespace stock::ceniky {

// The in-memory tables of the document page: S121 plus the user's name
// UZIVATEL, and S122.
void PripravTabulkyCeniku(db::Transaction& tr, MemTable& s121, MemTable& s122);
// The number a new document is offered (series "CN" of the workstation's
// price-list book), not reserved; 0 when the series gives none.
int64_t NavrhCislaCeniku(db::Transaction& tr);
// A new document: the proposed number, today, "CZK", the user, now, no lines.
void NovyCenik(MemTable& s121, MemTable& s122, int64_t evidCis, const QString& uzivatel);
// The stored document with its lines; the user's name from the user table.
void NactiCenik(db::Transaction& tr, int64_t evidCis, MemTable& s121, MemTable& s122);

struct TZapisCeniku {
    int typ = 0, zdroj = 0;   // the two drop-down lists
    // One step per line written (the main window's progress).
    std::function<void(int radek, int celkem)> prubeh;
};
// Writes the document of `s121`'s current row: a new one (EVIDCIS empty or
// 0) takes the next number of its series, reserved in this transaction; the
// head and lines are deleted and inserted again with the lines numbered from
// 1 in table order; each line becomes the supplier's S123 row of its item
// (the last line of an item wins). Gives the number written.
int64_t ZapisCenik(db::Transaction& tr, MemTable& s121, MemTable& s122, const TZapisCeniku& z);

// "Vymaž ceník": every supplier price and state of the supplier.
void VymazCenikDodavatele(db::Transaction& tr, int cisDod);
// "Vymaž nabídku": the offered prices of the supplier only.
void VymazNabidkuDodavatele(db::Transaction& tr, int cisDod);

// "Uložit ceník": the imported file copied into the price-list folder
// `slozka` under the base name of `nazev` (a name with folders, "..", or
// nothing left is refused). True when copied; false with `duvod` empty when
// there was nothing to copy (no folder, no file), with the reason otherwise.
bool UlozSouborCeniku(const QString& slozka, const QString& soubor, const QString& nazev, QString& duvod);

// ---- the lists of the pages
// "Aktuální stav": every S123 row with the item's texts and the supplier's name.
void NactiStavyDodavatelu(db::Transaction& tr, MemTable& cil);
// "Nastavení": every definition ordered by supplier and number (without the password).
void NactiSeznamDefinic(db::Transaction& tr, MemTable& cil);
// "Historie": the runs newest first, all or of one name, with the derived texts.
void NactiHistorii(db::Transaction& tr, const QString& nazevCeniku, MemTable& cil);
void NactiProtokol(db::Transaction& tr, int cisProt, MemTable& cil);
// The run protocol's print ("TSKCEN3"): the protocol lines of the run in
// their order with the run's DATZAPIS, NAZEVCENIKU, POCETCEL, POCETZPR and
// POCETNEZ (lines not processed). The run "Aktualizace cen nulových
// položek" gets ROZDIL = STAV - CENA (texts read as numbers, unreadable as
// 0) and its lines ordered by it, largest first: then true, and the report's
// variant with that column is printed.
bool NactiProtokolTisku(db::Transaction& tr, int cisProt, MemTable& cil);
inline const char* const kBehNulovychPolozek = "Aktualizace cen nulových položek";
// The header texts of the protocol's print: run, time, counts.
QStringList ParametryProtokolu(const MemTable& data);

// The names of the definitions that ran, for the history's filter.
QStringList NazvyCenikuHistorie(db::Transaction& tr);

// The take-over of an import: the rows of the import's result whose ZAPIS is
// "A" (any case) appended to the lines, same-named columns copied, CENA from
// CENA2, RADEK from 1 in the order taken. Gives the number of lines taken.
int PrevezmiRadkyImportu(const MemTable& vysledek, MemTable& s122);

} // namespace stock::ceniky
