#pragma once
// The journal's month turnovers of a range of accounts, the budgets made from
// a journal and their drawdown, and the payments from the bank accounts:
// computations without widgets for the journal window's analysis pages and prints.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; class Query; class Transaction; }

namespace obraty {

// The filter of the turnovers page. The job-order and invoice bounds apply when above 0.
struct Filtr {
    QString ucet1, ucet2, stred1, stred2, anal1, anal2, vykon1, vykon2;
    int64_t zakazka1 = 0, zakazka2 = 0, faktura1 = 0, faktura2 = 0;
};

struct Mesic {
    int obdobi = 0;
    Currency psMD, psDAL, obratMD, obratDAL, zustMD, zustDAL;
};

// What is wrong with the account bounds; empty when they are right.
QString ChybaUctu(const QString& ucet1, const QString& ucet2);

// The months of the open year `rokFirmy` (at least 12, a closing period 13
// adds one, 90 and above never count) opening with the H053 balance of the
// filter and carried month by month. `rokParametru` is the accounting year.
std::vector<Mesic> Vypocti(db::Transaction& t, Filtr f, int rokParametru, int rokFirmy);

// The journal rows of the filter in one period (parameter OBDOBI left to bind).
QString DotazRadku(const Filtr& f);
void NastavParametryRadku(db::Query& q, const Filtr& f);

// ---- opening balances

struct RadekPS {
    QString ucet, stred, anal, vykon;
    int64_t zakazka = 0;
    Currency psMD, psDAL;
    // the opening balance in a foreign currency, which the ledger reads too
    Currency cmMD, cmDAL;
    QString cmMena;
};
struct SouctyPS {
    Currency md, dal;
};
std::vector<RadekPS> NactiPocatecniStav(db::Transaction& t);
SouctyPS Soucty(const std::vector<RadekPS>& r);
// The opening balances replaced by `radky` (rows without an account are
// dropped), their amounts in a currency with them; an account that is no
// account of six digits, or a currency the list of currencies lacks, refuses
// the whole write.
TVysledekUkonu ZapisPocatecniStav(db::Database& d, const std::vector<RadekPS>& radky);

// ---- budgets

struct Rozpocet {
    int cisR = 0, rok = 0;
    QString nazev;
};
std::vector<Rozpocet> Rozpocty(db::Transaction& t);
// The ranges of a budget head that prefill its drawdown: accounts, centres,
// job orders (empty texts for none); nothing when there is no such budget.
std::optional<QStringList> RozsahyRozpoctu(db::Transaction& t, int cisR);
// A new budget head of year `rok` with its number (`cisR` out).
TVysledekUkonu NovyRozpocet(db::Database& d, int rok, const QString& nazev, int& cisR);
struct RadekRozpoctu {
    QString ucet, stred, anal, vykon;
    int64_t zakazka = 0;
    Currency rozpocetS, rozpocetU;
};
std::vector<RadekRozpoctu> RadkyRozpoctu(db::Transaction& t, int cisR);
// The lines of budget `cisR` replaced by those typed: a line without an
// account or with "000000" is dropped; an account of letters refuses the write.
TVysledekUkonu ZapisRadkyRozpoctu(db::Database& d, int cisR, const std::vector<RadekRozpoctu>& radky);

// The number a new budget of year `rok` gets: year * 1000 + the next sequence.
int NoveCisloRozpoctu(db::Transaction& t, int rok);

// A budget head as its panel shows and takes it (texts as typed).
struct HlavickaRozpoctu {
    int cisR = 0;   // 0: a new budget, numbered by its year when written
    QString rok, nazev, ucet1, ucet2, stred1, stred2, zakazka1, zakazka2;
};
// The head of budget `cisR`; nothing when there is none.
std::optional<HlavickaRozpoctu> NactiHlavickuRozpoctu(db::Transaction& t, int cisR);
// A new head: the open year, the cost accounts.
HlavickaRozpoctu NovaHlavickaRozpoctu(int rok);
// What is wrong with a head as typed; empty when it is right.
QString ChybaHlavickyRozpoctu(const HlavickaRozpoctu& h);
// The head (a new one numbered then, `h.cisR` set) and its lines replacing
// the old ones, as one piece of work; a wrong head or line refuses it all.
TVysledekUkonu ZapisRozpocet(db::Database& d, HlavickaRozpoctu& h, const std::vector<RadekRozpoctu>& radky);

struct ZadaniTvorby {
    int cisR = 0;
    int obdobi1 = 0, obdobi2 = 0;
    QString koef;   // as typed
};
// What is wrong with the creation's input; empty when it is right. The
// coefficient is given back as a number.
QString ChybaTvorby(const ZadaniTvorby& z, double& koef);

// The lines of budget `cisR` made anew from the cost postings (accounts from
// 500000 below 598999) of the period range of `archiv` (the database of the
// year of the first period), each side's key counting on its own side, the sum
// times the coefficient rounded to whole crowns. Writes into `d` through the runner.
TVysledekUkonu VytvorRozpocet(db::Database& d, db::Database& archiv, const ZadaniTvorby& z, double koef);

// The amount of a cost side as the budget counts it: debit positive, credit negative.
Currency CastkaRozpoctu(Currency kc, bool md);

// ---- payments from the bank account

// The share of a payment without VAT: the invoice's total less its VAT over
// its total; 1 without VAT, total or a positive share.
Currency KcBezDph(Currency kc, Currency kcCelk, Currency kcDph);

}  // namespace obraty

namespace obraty {

// ---- the payments from the bank accounts ("TUCFIN2…")

struct ZadaniPlateb {
    QDate datum1, datum2;
    int64_t doklad1 = 0, doklad2 = 0, faktura1 = 0, faktura2 = 0;
    std::optional<Currency> kc1, kc2;
    QString text;
    bool bezPenezNaCeste = true;   // "Vynechat peníze na cestě (261xxx)"
    bool podleObdobi = false;      // "Přehled podle období" (else by accounts)
};
struct Platba {
    QString ucetM, ucetD, nazevDO, ico, menaFa, nazevUctuM, nazevUctuD;
    int obdobi = 0;
    QDate datum;
    int64_t faktura = 0;
    Currency kc, cm, kurz, cmPlatby, kcBD, kcDPH, kcCelk, faktCelk;
};
// The bank statements' credits of the bank accounts in the range, each with
// the received invoice it pays (by its debit pairing symbol) and its share
// without VAT, in the order of the overview chosen.
std::vector<Platba> Platby(db::Transaction& t, const ZadaniPlateb& z);

// ---- the budget drawdown ("TUROZP…")

struct ZadaniCerpani {
    int cisR = 0;
    int obdobi1 = 0, obdobi2 = 0;
    QString ucet1, ucet2, stred1, stred2, anal1, anal2, vykon1, vykon2;
    int64_t zakazka1 = 0, zakazka2 = 0;
    int c = 1;   // 0 the budget's listing, 1 by account, 2 by account and centre
};
struct RadekCerpani {
    int cisR = 0;
    QString ucet, stred, anal, vykon, popis, nazevUctu, nazevStred;
    int64_t zakazka = 0;
    int obdobi = 0;
    Currency rozpocetS, rozpocetU, cerpaniKc, cerpProcS, cerpProcU;
};
// The budget's lines against the journal's postings of the range (a debit
// counts, a credit lowers the drawdown), merged by account (c 1) or by
// account and centre (c 2), with the percentages drawn.
std::vector<RadekCerpani> Cerpani(db::Transaction& t, const ZadaniCerpani& z);

}  // namespace obraty
