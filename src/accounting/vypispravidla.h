#pragma once
// The rules of the journal's bank tab that need no window: which currency and
// name columns the line grid shows, the colours of a line's cells, the
// exchange-rate difference of a payment, the invoice list under the lines and
// the filling of a line from the invoice chosen there, and the split of a
// loan instalment into its principal, interest and insurance.
//
// The database work reads only, in the transaction it is given.
#include <QColor>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

// ---- the currency and name check boxes

struct MenyVypisu {
    bool ciziMena = false;    // "Cizí měna": rate, currency and amount in the currency
    bool menaUhrady = false;  // "Měna úhrady": the payment's own currency and amount
    bool nazevPUctu = false;  // "Název protiúčtu": the counter account's names
};
// "Cizí měna" clicked into `s.ciziMena`: unticked it takes "Měna úhrady" with
// it, and on a crown account "Měna úhrady" follows it.
MenyVypisu KlikCiziMena(MenyVypisu s, bool korunovyUcet);
// "Měna úhrady" clicked into `s.menaUhrady`: ticked it ticks "Cizí měna".
MenyVypisu KlikMenaUhrady(MenyVypisu s);
// Whether the line column is shown under these boxes (the columns no box governs always are).
bool SloupecVypisuViditelny(const QString& pole, const MenyVypisu& s);
// The columns the boxes govern, for a grid that must hold them all.
const std::vector<QString>& SloupceMenVypisu();

// ---- the line colours

struct RadekBarvyVypisu {
    QString pu, ucetM, nazevPUctu, nazev1;
    Currency kcRozdil;
    int64_t fakturaM = 0;
    int podleSmlouvy = 0;
    int znacka = 0;
};
struct BarvaBunky {
    std::optional<QColor> text, pozadi;
};
// The colours of one cell (field name in upper case); `vybrana` is the
// selected cell of the focused grid, whose coloured background keeps black text.
BarvaBunky BarvaBunkyVypisu(const RadekBarvyVypisu& r, const QString& pole, bool vybrana);

// ---- the exchange-rate difference of a payment

struct KurzovyRozdil {
    Currency kcNezapl;   // the invoice's open CZK amount
    Currency kcUhrada;   // the payment: rate × amount in the currency
    Currency rozdil;     // open − paid
};
KurzovyRozdil SpoctiKurzovyRozdil(Currency kcNezapl, Currency kurz, Currency cm);
// Leaving the amount of a line offers the difference: an invoice payment
// (class 1, 2, 6, 7) in a foreign currency, offered by the parameters, not
// posted yet, whose amount in the currency settles the invoice's open one.
bool NabidnoutKurzovyRozdil(const QString& pu, int zpusKR1, Currency kurz, Currency cm, int zapisKR, Currency cmNezapl);
// The line that carries the difference after the paying line of kind `dpUhrady`.
struct RadekKurzovehoRozdilu {
    QString dp, pu, ucetM;
    Currency kc;
};
RadekKurzovehoRozdilu RadekRozdilu(const QString& dpUhrady, Currency rozdil, const QString& ucetKR1, const QString& ucetKR2);

// ---- the invoice list under the lines

struct FakturaVypisu {
    int64_t varsym = 0, faktura = 0;
    QString nazev, nazev1, mena, ucetUc, textFa, popis;
    QDate datVyst, datSplat;
    Currency faktCelk, kcCelC, krCM, kurz, kcZapl, cmZapl;
    Currency kcCelk() const { return kcCelC + krCM; }
    Currency kcNezapl() const { return kcCelC + krCM - kcZapl; }
    Currency cmNezapl() const { return faktCelk - cmZapl; }
};
struct HledaniFakturVypisu {
    bool prijate = false;   // received invoices (payment class 1, 2), else issued
    // The list's order: 1 by the invoice's number, 2 by its symbol, 3 by the
    // partner's name, 4 by the amount.
    int rezim = 1;
    int64_t cislo = 0;      // the number or symbol the open invoices are listed with
    // Mode 2 of issued invoices: the symbol is a customer's contract number.
    bool podleSmlouvy = false;
    QString smlouva;
    // What is listed: the open invoices and the one numbered `cislo` (the
    // line's own), or what a search field asks for. Every searched value is
    // bound to the statement, never written into its text.
    enum class Hledani {
        OtevreneACislo,   // the open ones and invoice (mode 1) or symbol (mode 2) `cislo`
        Otevrene,         // the open ones only
        Cislo,            // invoice number `cislo` (mode 1) or symbol `cislo` (mode 2)
        Nazev,            // the partner's name or second name against `nazev` by `shoda`
        Castka,           // the open amount equal to `castka`
        Partner,          // the unpaid invoices of partner `nazev` and invoice `cislo`
    };
    Hledani hledani = Hledani::OtevreneACislo;
    enum class Shoda { Zacina, Obsahuje, Rovna };
    Shoda shoda = Shoda::Zacina;
    QString nazev;          // upper-cased
    Currency castka;
};
// The invoices of the search, in the order of the mode's column.
std::vector<FakturaVypisu> NactiFakturyVypisu(db::Transaction& t, const HledaniFakturVypisu& h);
// The statement and how the search's values bind to it (the benchmark runs
// the same statement through the engine's own interface).
QString DotazFakturVypisu(const HledaniFakturVypisu& h);

// A search field above the list left with `text`: what it searches.
// `pole` 1 "Faktura:", 2 "VarSym:", 3 "Firma:", 4 "Částka:"; `shift` the
// Shift key held at the last key. A number field with a text that is no
// number gives `chyba` (nothing is searched).
struct PoleHledani {
    HledaniFakturVypisu hledani;
    QString chyba;
    QString smlouva;   // "VarSym:" with "+…": the contract number the firm is looked up by
};
PoleHledani HledaniPole(int pole, const QString& text, bool shift);
// The firm of a contract number, or of a variable or specific symbol when the
// text is a number above 0, upper-cased; empty when none.
QString FirmaSmlouvy(db::Transaction& t, const QString& smlouva);
// The row the list stands on: the first whose number (mode 1) or symbol
// (mode 2) reaches `hodnota`, else the last; -1 for an empty list.
int NejblizsiFakturaVypisu(const std::vector<FakturaVypisu>& s, int rezim, int64_t hodnota);
// The list of a payment class: received for 1 and 2, issued for 6 and 7, none for the rest.
std::optional<bool> PrijateFakturyTridy(const QString& pu);

// What choosing an invoice writes into the line.
struct ParovaniRadku {
    QString varsym;
    int64_t fakturaM = 0;
    QString poznamka, ucetM;
    std::optional<Currency> kc, cm;   // only a new line takes the open amounts
    Currency kcNezapl, kcRozdil, cmNezapl;
};
// How the text of a paired line begins: 2 the invoice's text, 0 its number, other nothing.
int RezimTextuParovani(bool jednoduche, int juPoznUhrF, int pu, int baFVTextUhr, int baFPTextUhr);
// `prepocet`: an existing line keeps its amount and gets the difference against the invoice.
ParovaniRadku SparujRadekVypisu(const FakturaVypisu& f, bool prijata, bool prepocet, Currency kcRadku, int rezimTextu);

// ---- the loan instalments of a received invoice

struct SplatkaUveru {
    int64_t id = 0;
    Currency jistina, uroky, pojistne;
    QString ucetJistina, ucetUroky, ucetPojistne;
};
// The unpaid instalments of the invoice's schedule, oldest due date first.
std::vector<SplatkaUveru> NactiSplatkyUveru(db::Transaction& t, int64_t faktura);
// One line of the split: the first reuses the paying line, the rest are copies of it.
struct CastSplatky {
    QString dp;          // empty: the paying line's kind
    QString ucetM;
    Currency kc;
    int64_t idH047 = 0;  // 0: the paying line's
    QString pripona;     // added to the paying line's text
};
// Mode 1: exactly the first instalment; mode 2: as many as `zaplaceno`
// covers, the rest of the payment as a rounding line to `ucetZaokrouhleni`.
std::vector<CastSplatky> RozepisSplatku(const std::vector<SplatkaUveru>& splatky, Currency zaplaceno, int rezim,
                                        const QString& ucetZaokrouhleni);
