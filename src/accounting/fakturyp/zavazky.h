#pragma once
// The payables lists of the received-invoice book, without widgets: the one
// statement over H021 that the print range dialog asks for (every value
// bound; the marked invoices taken from the book's keys in the connection's
// table ZNACKY, never pasted into the text), its rows read into the print data, and the
// template and title of the list. The ageing table and the range parameters
// are those of the receivables lists (pohledavky.h).
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include "accounting/faktury/pohledavky.h"
#include "platform/programtime.h"

class MemTable;
namespace db { class Transaction; }

namespace zavazky {

// The payables' own boxes of the dialog beside its common inputs.
struct Volby {
    bool prikazy = false;          // "Zohlednit příkaz k úhradě"
    bool odlozenyOdpocet = false;  // "Faktury s odloženým odpočtem"
    bool kurzoveRozdily = false;   // "Ukázat kurzové rozdíly"
    bool textFaktury = false;      // "Tisk textu faktury"
};

struct Kniha {
    QString sablona = QStringLiteral("TKNZAV11");
    QStringList oznacene;
    QString podminkaUzivatele;
    QString podminkaKnihy;
    QVariantMap parametryKnihy;
    QDate dnes = programtime::today();
};

struct Dotaz {
    QString chyba;
    QString sql;
    QVariantMap parametry;
    QDate D;                       // the status date, or today
    bool seStavem = false;
    bool jenOznacene = false;      // the book's marks are to be in ZNACKY when the statement runs
};

Dotaz SestavDotaz(const pohledavky::Zadani& z, const Volby& v, const Kniha& k);
// The rows of the statement into `cil`.
void NactiZavazky(db::Transaction& t, const Dotaz& d, MemTable& cil);

// The approval sheet's statement: the invoices whose keys the book holds in ZNACKY.
QString DotazLikvidacnihoListu();
// The revaluation list's statement: the revaluations of year :ROK with their invoices.
QString DotazPreceneni();

// Template and title: the sort by names "TKNZAV5" + variant, the sums per
// supplier "TKNZAV61", the ageing "TKNZAV71", the control of posting
// "TKNZAV91", the monthly overview "TKNZAV89"; "KR" and "T" appended for
// the exchange differences and the invoice text.
pohledavky::Vzhled VzhledSestavy(const pohledavky::Zadani& z, const Volby& v, const QString& sablona, int filtrUhrady,
                                 int filtrMeny);

} // namespace zavazky
