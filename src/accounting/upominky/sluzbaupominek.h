#pragma once
// The reminder book's data work, without widgets: a reminder read with its
// lines, the customer and the unpaid invoices its lines are taken from, the
// write of a typed or corrected reminder, the acknowledgment of debt, the
// storno and the settling, each as one piece of work for the book's runner,
// and the acknowledgment's texts. Every value typed goes into a statement as
// a bound value. Nothing here commits or shows a message.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace db { class Transaction; }
class MemTable;

namespace knihaupominek {

// One overdue invoice of a reminder (U132).
struct Radek {
    qint64 faktura = 0;
    QDate datVyst, datSplat;
    Currency kc, kcZapl, cm, cmZapl;   // the invoice's total and what was paid, in CZK and its currency
    QString mena = QStringLiteral("CZK");
    std::optional<Currency> kurz;      // none: written as 1
    QString poznamka2;
    Currency kcNezapl() const { return kc - kcZapl; }
};

// The customer as the address book keeps it (H031).
struct Odberatel {
    QString nazev, nazev1, nazev2, ulice, misto, psc, zeme, ico, dic, telefon, email;
};

// A reminder (U131) with its lines.
struct Upominka {
    qint64 doklad = 0;
    QDate datum;
    int por = 1;                       // 1-3; 0 after a storno
    QDate termin, datVyriz, datPred;
    QString zpusPred = QStringLiteral("Mail");
    int ku = 0;                        // the own bank account printed (HC03 KOD)
    Odberatel odberatel;
    QString mena = QStringLiteral("CZK");
    QString poznamka;
    // the acknowledgment of debt
    Currency splatka;
    int denSplatky = 0;
    QDate datSplatky, datDluhu, datUznani;
    QString uznaniText1, uznaniText2, vzast, dzast;
    std::vector<Radek> radky;
    // Read only: the writer's name and the account's number and bank code.
    QString uzivatel, cisloUctu, smer;

    // The unpaid CZK total (the header's KC) and the lines' total in their currency (CM).
    Currency kc() const;
    Currency cm() const;
};

// The reminder `doklad` with its lines in their order; none when it is not there.
std::optional<Upominka> Nacti(db::Transaction& tr, qint64 doklad);

// The address book's firm whose name is `text` (letter case ignored), else
// the first whose name starts with it, else the first whose name contains it.
std::optional<Odberatel> NajdiOdberatele(db::Transaction& tr, const QString& text);

// The customer's invoice `faktura` while it is still unpaid, as a line.
std::optional<Radek> NeuhrazenaFaktura(db::Transaction& tr, const QString& nazev, qint64 faktura);
// Every unpaid invoice of the customer, by due date and number.
std::vector<Radek> NeuhrazeneFaktury(db::Transaction& tr, const QString& nazev);

// The own bank account of the default payment form of issued invoices, with
// its number and bank code (KOD 0 when there is none).
struct Ucet {
    int kod = 0;
    QString cislo, smer;
};
Ucet VychoziUcet(db::Transaction& tr, const QString& formaUhr);
Ucet NactiUcet(db::Transaction& tr, int kod);

// Why a reminder cannot be written as it is (empty when it can): no customer,
// no line, no term, an amount beyond what a reminder can carry.
QString Odmitnuti(const Upominka& u);

// The history text of a written reminder: "Zápis" or "Oprava" + " upomínky - "
// + the unpaid total + " Kč, termín: " + the term.
QString TextZapisu(const Upominka& u, bool nova);

// The write of a new (`nova`: its number reserved from the series "UP" 1) or
// corrected reminder: the header, its lines numbered 1 … n afresh, the history
// row. `cislo` gets the number written. A correction keeps the columns the
// book does not edit.
TUkonKnihy UkonZapisu(const Upominka& u, bool nova, int cu, qint64& cislo);
// The acknowledgment columns of a stored reminder and its history row.
TUkonKnihy UkonUznani(const Upominka& u, int cu);
// The storno: level 0, "STORNO" as the way of delivery, the history row;
// in an archive year also in the next year's database (`dalsiRok`).
TUkonKnihy UkonStorna(qint64 doklad, int cu, bool dalsiRok);
QString TextJizStornovano(qint64 doklad);
// The reminders marked settled, each on the last payment date of its
// invoices (`dnes` when none carries one), with their history rows.
TUkonKnihy UkonVyrizeni(const QList<qint64>& doklady, int cu, const QDate& dnes);
// The open reminders whose invoices are all paid. An invoice that no longer
// exists is not counted as paid.
QList<qint64> KVyrizeni(db::Transaction& tr);

// The acknowledgment's text from its template: "#CELKEM#" the total,
// "#SLOVY#" its whole crowns in words + "korun českých", "#SPLATKA#",
// "#DEN#", "#DATSPLATKY#", "#DATDLUHU#".
QString TextUznani(const QString& sablona, const Upominka& u);
// The first instalment: day `den` of this month, or of the next when today's
// day has reached it; a day the month lacks is its last day.
QDate PrvniSplatka(const QDate& dnes, int den);

// What the overview of reminders selects. Both bounds of the reminders'
// dates always apply (none given selects nothing); the other inputs apply
// when given, a range with its first bound only as that one value.
struct ZadaniPrehledu {
    QDate datum1, datum2;
    QDate termin1, termin2;
    int por = 0;                       // the level; 0 every level
    QString odberatel, zpusPred;       // beginnings of the name and the way, letter case ignored
    qint64 faktura1 = 0, faktura2 = 0;
    QDate datVyst1, datVyst2, datSplat1, datSplat2;
    bool jenNevyrizene = false;        // the book's list shows the unsettled ones only
    enum class Trideni { Datum, Termin, Odberatel } trideni = Trideni::Datum;
};
// The overview's rows: each reminder's header with each of its lines (the
// line's invoice amounts as KCFAKTURY, CMFAKTURY, with what is unpaid of
// them as KCNEZAPL, CMNEZAPL), by the order asked for. Every input bound.
void NactiPrehled(db::Transaction& tr, const ZadaniPrehledu& z, MemTable& radky);
// The acknowledgment's rows of reminder `doklad`: its lines in their order,
// each with the header's columns and the unpaid rest.
void NactiUznaniDluhu(db::Transaction& tr, qint64 doklad, MemTable& radky);

} // namespace knihaupominek
