#pragma once
// The rows of the book's further prints: the selling prices and the covered
// reservations of a receipt, the disposal protocol of a document, the
// delivery notes not yet invoiced, the issues that found no stock, the
// spirits declaration of documents and the document overviews with their
// CSV form. Only reads, each in the caller's transaction; every value a user
// typed reaches the statement as a bound parameter. No widgets: the book asks
// and prints.
#include <QDate>
#include <QList>
#include <QStringList>
#include <QString>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::sestavyknihy {

// ---- one receipt

// The lines of receipt `doklad` (receipts and returns, not the invoice-only
// kinds) with their card's balance and place, sorted by `trideni` (the
// stock setting of the price sheet: 2 item number, 3 name, 4 place and
// name, otherwise the document's order). An empty table prints too.
void NactiCenyPrijemky(db::Transaction& tr, int64_t doklad, int trideni, MemTable& cil);

// The open reservation lines of the items of receipt `doklad` that its goods
// now cover: each line's outstanding quantity within the card's balance,
// while all the item's open reservations exceeded the balance before the
// receipt. Free reservations and lines of dated, unsettled orders count.
// `sklad` above 0 keeps one warehouse. False when there is none.
bool NactiRezervacePrijemky(db::Transaction& tr, int64_t doklad, int sklad, MemTable& cil);
// The warehouse of the reservations of this node when the reservations are
// kept per node, else 0 (all warehouses).
int SkladRezervaciUzlu(bool rezervaceUzlu, int uzel);

// The lines of document `doklad` to dispose of, with the document's date,
// partner and the user who wrote it.
void NactiLikvidaci(db::Transaction& tr, int64_t doklad, MemTable& cil);

// The committee line of the disposal protocol: the members that are filled,
// separated by ", ".
QString KomiseLikvidace(const QString& clen1, const QString& clen2, const QString& clen3);

// ---- the book as a whole

// The delivery notes not yet invoiced (written, not cancelled): with
// `souhrn` one row per partner (first and last date, count, total), else one
// per note; `nazev` not empty keeps one partner's notes whatever the case
// of its letters. False when there is none.
bool NactiNevyfakturovaneDL(db::Transaction& tr, bool souhrn, const QString& nazev, MemTable& cil);

// The issues that found no stock to take a price from (unposted, no value,
// not cancelled) dated from `od` to `do_`: with `radky` each line with its
// document, else the quantity per warehouse and item. False when there is
// none.
bool NactiVydejeDoMinusu(db::Transaction& tr, bool radky, const QDate& od, const QDate& do_, MemTable& cil);
// The last day of the stock month `obdobi` (YYYYMM): the end of the issues'
// period; invalid for a period that is no month.
QDate KonecObdobi(int obdobi);

// The spirits of stock documents `doklady`: one row per document,
// statistical group, trade name (an item whose number begins with "V" is
// named by its description), line note and volume per unit, with the
// alcohol percentage; items with alcohol only, wine left out. Each row
// carries SUMMNOZ and MNOZLIH (litres of alcohol): of its own group when
// `zaSkupinu`, else of its whole document. False when there is none.
bool NactiLihoviny(db::Transaction& tr, const QList<int64_t>& doklady, bool zaSkupinu, MemTable& cil);
// Whether a spirits template narrows the totals to its row's group: its
// eighth character below "5" (a shorter name counts as below).
bool LihovinyZaSkupinu(const QString& sablona);

// ---- overviews of the document lines over a period

enum class DruhPrehledu {
    Doklady = 0,   // one row per document and movement type
    SouctyDp = 1,  // totals per movement kind and type (with `podleSk` also per accounting group)
    PohybPolozek = 2,   // the movements of each item, line by line or summed
    Nakupy = 3,         // the purchases per document (`trideni` 0..6 as the dialog's sorts)
    PohybMj = 4,        // the quantities of each item per month (`jenCelkem`: the period only)
    Prevodky = 5,       // the transfers per document
    // The consumption of the lines on jobs and on cost centres, line by line
    // or (`souctyPolozek`) summed per job, centre, type and item.
    SpotrebaZakazky = 6,
    SpotrebaStredisek = 7,
    // The returnable packaging: with `trideni` 0 each line once per packaging
    // item of its contents, 1 and 2 the balance of the packaging items by item
    // or by partner.
    Obaly = 8,
    // The excise duty of spirits and wine per item (`trideni` 1 per document
    // and item), with the package classes and (`trideni` 4) the bottling losses.
    SpotrebniDan = 9,
    // The lines by Intrastat groups (`trideni` 0 the item's group, 1 with the
    // partner's country and VAT number, 2 the waste groups, 3 the statistical
    // group 1), the purchases or the sales (`vyhodnoceni` 0, 1), or (2) the
    // sales of the items no packaging unit groups, per item.
    Intrastat = 10,
};

// The selection as the user typed it; an empty text or 0 selects nothing.
struct VyberPrehledu {
    DruhPrehledu druh = DruhPrehledu::Doklady;
    bool podleSk = false;
    int trideni = 0;                  // the sort of the purchases, monthly units and transfers
    bool jenCelkem = false;
    bool csv = false;                 // for the CSV export: of the overviews the lines themselves, of the Intrastat groups the file
    bool bezFakturacnich = true;      // leave out invoice-only lines
    QDate datum1, datum2;
    QString dp1, dp2;                 // one type, a range, or in dp1 a comma list
    QString typDp;
    int sklad1 = 0, sklad2 = 0;
    QString cislo1, cislo2;
    QString nazev;                    // beginning of the item name
    int64_t zakazka1 = 0, zakazka2 = 0;   // job: one, or from and to
    QString stred1, stred2;           // cost centre as the item numbers
    QString sk1, sk2;                 // accounting group as the item numbers
    QString nazevDO;                  // partner: "*x" contains, "x*" starts, else equal
    QString zeme;                     // the head's country
    QString zkratka;                  // the partner's abbreviation in the address book
    int kodOz1 = 0, kodOz2 = 0;       // sales representative
    QString objednavka;               // the head's order, with the partner's wildcards
    QString stat[3];                  // the item's statistical groups: one code or a comma list
    int64_t doklad1 = 0, doklad2 = 0;
    // The item movements: the prices printed (0 purchase, 1 selling, 2 both),
    // sorted by name instead of number, the movement column the kind instead
    // of the type, sums instead of lines, transfers left out.
    int ceny = 0;
    bool podleNazvu = false;
    bool podleTypu = false;
    bool jenSoucty = false;
    bool bezPrevodek = true;
    // The consumption: the items summed instead of the lines, the selling
    // prices instead of the purchase ones.
    bool souctyPolozek = false;
    bool prodejniCeny = false;
    // The packaging: 0 the sums only, 1 in detail.
    int vyhodnoceni = 0;
    // The excise rates per litre of alcohol and of wine (the stock parameters).
    Currency sazbaSdl, sazbaSdv;
    // The item numbers of the marked stock cards; empty: any item.
    QStringList karty;
    // The user's own condition of the book, its movement types already of the lines.
    QString podminkaKnihy;
    // Intrastat: the sales abroad only, grouped by the head's country, the
    // tyres by supplier, the customs rate (0: the crowns stand), the tyres
    // grouped by their packaging unit (the installation's option).
    bool vyvoz = false;
    bool dleZeme = false;
    bool pneuDod = false;
    Currency kurzCS;
    QString kurzCSText;               // as typed, for the print
    bool pneuIntrastat = false;
    // The installation's option: the abbreviation is the partner's relation in
    // the purchases, the order the line's order symbol in the job consumption.
    bool vztahAVarSymbol = false;
};

// The user's condition of the book (an administrator's text) for the lines:
// every bare identifier DP becomes S022.DP, while DPH, DATDPH, a qualified
// A.DP and the texts in quotes stay as they are. Empty for none or for a
// condition switched off with a leading "#".
QString PodminkaKnihyNaRadky(const QString& podminka);

// The most marked stock cards an overview selects by.
constexpr int MaxOznacenychKaret = 1500;
// The item numbers of the marked cards' keys (warehouse "++" item), the first
// MaxOznacenychKaret of them; `zkraceno` tells that there were more.
QStringList CislaOznacenychKaret(const QStringList& klice, bool& zkraceno);

// The template of the overview chosen: TSKPDOK1, TSKPDOK2, TSKPDOK2S, the
// purchases TSKPDOK3 (D, DS, NS by supplier, supplier totals, services), the
// monthly units TSKPMJ01 (02 the period only), the transfers TSKPPRE1 to
// TSKPPRE4; the packaging TSKPDOK6 (6S the sums) and TSKOBAL1 to TSKOBAL4,
// the excise duty TSKSDAN1 to TSKSDAN7; the consumption TSKPDOK4 (jobs) and TSKPDOK5 (centres) with "S"
// for the item sums, "A" for the jobs' lines by order and "P" for the
// selling prices; the Intrastat groups TSKINTR1 (purchases), TSKINTR2
// (sales), TSKINTR3 (differences) with "A" for the tyres by supplier ("A2" by
// waste groups); the item movements TSKPPOH1 to TSKPPOH3 by their prices, with
// "S" for the sums.
QString SablonaPrehledu(const VyberPrehledu& v);
// The package class of a bottle of `objem` litres: 1 below 0.1 l, 2 up to
// and including 0.35 l, 3 above, with its loss rate in per cent and its text.
struct TridaBaleni {
    int baleni = 0;
    Currency ztrata;
    QString text;
};
TridaBaleni TridaBaleniObjemu(Currency objem);
// The duty of `mnozstvi` litres at `sazba` per litre, to the heller.
Currency SpotrebniDanCastka(Currency mnozstvi, Currency sazba);

// The item numbers the Intrastat overview cannot group: the stock items
// without a packaging unit moved in the selection's period, type range, kind,
// partner, sales representatives and documents, or (a period of one day)
// every such stock item.
QStringList NezarazeneIntrastat(db::Transaction& tr, const VyberPrehledu& v);

// What is wrong with the selection, as the user is told; empty when nothing:
// a period that runs backwards or leaves the years the stock keeps
// (1980 to 2099), a movement type (or one of a comma list) that is no type
// of the firm's list.
QString ChybaVyberu(db::Transaction& tr, const VyberPrehledu& v);

// The rows of the overview (or the lines for the CSV export) into `cil`.
void NactiPrehledDokladu(db::Transaction& tr, const VyberPrehledu& v, MemTable& cil);
// The report parameters after the template and the firm's name: the
// selection as typed.
QStringList ParametryPrehledu(const VyberPrehledu& v);

// The purchases by supplier with totals only summed per supplier and
// currency into `cil` (NAZEVDO, KC with the extra costs, CM, MENA,
// SORTIMENT), in the order of the supplier and currency.
void SouhrnDodavatelu(MemTable& nakupy, MemTable& cil);
// The sums written as a workbook of one sheet "Překlad 1" (the head row the
// field names); false with the reason in `chyba` when it cannot be written.
bool UlozPrehledNakupuXLS(const QString& soubor, MemTable& nakupy, QString* chyba = nullptr);

// ---- the marked documents and the sales overview's current stock

// The documents marked in the book for the statements that follow in the same
// transaction: this connection's rows of the work table H007 replaced by one
// per key, in the keys' order, DOKLAD the key as a number (none when it is
// not one) and CISLO its text. The readers join H007 with
// SPOJENI = CURRENT_CONNECTION; another connection's rows stay as they are.
void ZapisOznaceneDoklady(db::Transaction& tr, const QStringList& klice);

// The selection of the items of the sales overview's completion: item
// numbers (one, or from and to), the beginning of the name, the statistical
// groups' codes and the row limit of the overview (0 or 999999 unlimited).
struct VyberDoplneni {
    QString cislo1, cislo2, nazev;
    QStringList stat[3];
    int limit = 0;
};
// The sales overview's item rows `prodej` (CISLO, NAZEV, CENA, PCENA, PCENAD,
// ZUSTSKUT, MNOZOBJV, JK, MNOZCELK, AKCE; a missing field is left out)
// completed with the current stock: each item's prices, its free stock (the
// cards' balance less their reservations), what its open supplier orders
// still bring and its code; without a row limit the items not sold are
// added. The overview's lines in S395 of this transaction give each name's
// whole sold quantity and each purchased item's average purchase price.
void DoplnStavAObjednavky(db::Transaction& tr, MemTable& prodej, const VyberDoplneni& v);

// ---- the corrections of the documents

// The selection of the correction listing: the documents' dates, the dates
// of the corrections (the history only; both or neither), movement types,
// the beginning of the partner's name and the user who corrected (`cu` 0 or
// more; -1 any user).
struct VyberOprav {
    QDate datum1, datum2;
    QDate opravy1, opravy2;
    QString dp1, dp2;
    QString nazevDO;
    QString uzivatel;
    int cu = -1;
    int druh = 0;              // 0 basic, 1 with the invoice and company number, 2 from the change log
    bool podleFirmy = false;   // sorted by partner before document
};

// The user of login name `jmeno` (any case of letters); -1 when there is none.
int CisloUzivatele(db::Transaction& tr, const QString& jmeno);
// The corrections into `cil`: documents corrected at least once with their
// whole history; from the change log for "from the change log" and for the
// years before the documents kept their own history. False when none.
bool NactiOpravy(db::Transaction& tr, const VyberOprav& v, MemTable& cil);
// TSKLOPR1 to TSKLOPR3 by the kind of the listing.
QString SablonaOprav(const VyberOprav& v);
// The report parameters after the template and the firm's name.
QStringList ParametryOprav(const VyberOprav& v);
// The first day from which the documents keep their own history of changes.
QDate ZacatekHistorie();

// ---- the sales overview

// The selection of the sales overview: the evaluation (0 the documents at
// selling prices, 1 revenues and rebates, 2 the VAT recap, 3 the sales reps,
// 4 the customers, 5 the assortment, 6 the statistical groups, 7 the
// orders), the kind of sale (0 on invoice, 1 for cash, 2 all), the order of
// the rows (the sort choice of the evaluation), the periods, movement types,
// customer, warehouses and items.
struct VyberProdeje {
    int vyhodnoceni = 0;
    int druhProdeje = 2;
    int trideni = 0;
    bool bezFakturacnich = true;
    bool platceDph = true;        // the firm's totals leave out the part without tax
    // The evaluation's own switch: 1 and 3 totals only, 2 the customer's
    // name, 4 summed by sales rep, 5 with the current stock.
    bool volba = false;
    bool polozky = false;         // 1: the lines of each document; 5: mark the items
    bool cenyPorizeni = true;     // 5, 6: print the purchase prices
    bool archiv = false;          // the archived documents add their rows
    bool bezObalu = false;        // leave out the returnable packaging
    int pocet = 100;              // 5 by sold quantity: the rows printed
    bool oznaceneDoklady = false; // only the documents of this connection's H007 rows
    QDate datum1, datum2;
    QDate datDph1, datDph2;       // invalid: not applied
    QString dp1, dp2;
    QString nazevDO;              // "*x" contains, "x*" starts, else equal
    int sklad1 = 0, sklad2 = 0;
    int kodOZ1 = 0, kodOZ2 = 0;
    QString cislo1, cislo2;
    QString nazev;
    QString stred1, stred2;
    QString zeme;
    QStringList stat[3];          // the statistical groups' codes
    QString sk1, sk2;             // the lines' accounting group; sk1 alone: that one
    QString zkratka;              // the customer's abbreviation in the address book
    // The supplier: its items (S010.CisDod; the number looked up by the name
    // when none was picked), or with `datSplat1` the items bought from it since.
    QString nazevDod;
    int cisloDod = 0;
    QDate datSplat1;
    QString podminkaKnihy;        // the book's condition, over the heads (H) and lines (R)
    bool jenOznaceneFirmy = false;
    QStringList oznaceneFirmy;    // the address book's marked firms (names)
};
// The book's condition over the heads and lines of the sales overview: every
// bare DP the line's, and the tables named by their aliases.
QString PodminkaKnihyProdeje(const QString& podminka);
// The template of the evaluation: TSKPPRO1 to TSKPPRO8 and their variants.
QString SablonaProdeje(const VyberProdeje& v);
// The rows of the overview into `cil`; the assortment and the statistical
// groups and the orders are summed in S395 of this transaction first. The
// assortment by sold quantity keeps its first `pocet` items.
void NactiPrehledProdeje(db::Transaction& tr, const VyberProdeje& v, MemTable& cil);
// The report parameters after the template and the firm's name.
QStringList ParametryProdeje(const VyberProdeje& v, int zpusPrir);

} // namespace stock::sestavyknihy
