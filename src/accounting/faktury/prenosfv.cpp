// The transfer marks of issued invoices and their payments.
#include "accounting/faktury/prenosfv.h"
#include <QString>
#include "books/sluzbaknihy.h"
#include "platform/db/query.h"

namespace fv {

// Nothing is written here: the returned TUkonKnihy only describes the work, and its `prace`
// touches the rows once it is called with a transaction. `klice` carries the number of invoices,
// not the invoice numbers themselves.
TUkonKnihy UkonPrenosu(const QList<int64_t>& faktury, bool uhrady)
{
    TUkonKnihy u;
    u.zmena = uhrady ? QStringLiteral("mnuF8_32Click") : QStringLiteral("mnuF8_31Click");
    u.popis = uhrady ? QStringLiteral("Přenos úhrad označených faktur") : QStringLiteral("Přenos označených faktur");
    u.klice = QString::number(faktury.size());
    u.rutina = u.zmena;
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = uhrady ? QStringLiteral("Nepovedlo se přenést úhrady označených faktur !")
                      : QStringLiteral("Nepovedlo se přenést označené faktury !");
    // List and flag are captured by value because the work is called after this function has
    // returned. One query is reused with a new number each time, and an empty list executes
    // nothing.
    u.prace = [faktury, uhrady](TTransakceKnihy& t) {
        // one bound number a statement, never the numbers pasted into its text
        db::Query q(t.rok, uhrady ? QStringLiteral("update H073 set CU = CU + 0 where Faktura = :Faktura")
                                  : QStringLiteral("update H023 set BP = 'N' where Faktura = :Faktura"));
        for (const int64_t f : faktury) {
            q.ParamByName(QStringLiteral("Faktura")).setInteger(f);
            t.Proved(q);
        }
    };
    return u;
}

} // namespace fv

namespace fv {

// `doklad` is set last, so every early return leaves it 0, even where the date and amount are
// already filled in.
UhradaProEET NajdiUhraduProEET(db::Transaction& tr, int64_t faktura, const QDate& eetOd)
{
    UhradaProEET u;
    // In S017 the invoice is found under Doklad, while Faktura is the number handed back as the
    // receipt. Only the first row is read, so of several receipts the lowest number is taken.
    db::Query q(tr, QStringLiteral("select Faktura, Datum, Typ, OstPrijmy, OstKartou\n"
                                   "  from S017\n"
                                   " where Doklad = :Faktura\n"
                                   "   and Typ in ('OP','OK')\n"
                                   " order by Faktura"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ExecQuery();
    if (q.Eof()) {
        u.zprava = QStringLiteral("Nebyl nalezen doklad o úhradě faktury !");
        return u;
    }
    db::Query p(tr, QStringLiteral("select count(*) as Pocet\n"
                                   "  from U161\n"
                                   " where Faktura = :Faktura\n"
                                   "   and (Zdroj = 'PD')\n"
                                   "   and (EET_Rezim = 0)"));
    p.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    p.ExecQuery();
    if (p.field(0).AsInt64() != 0) {
        u.zprava = QStringLiteral("Doklad o úhradě již byl do EET odeslán !");
        return u;
    }
    // The two checks above come first, so their messages appear even when no EET start day is set.
    if (!eetOd.isValid()) return u;
    u.kartou = q.field(2).AsString().trimmed() == QLatin1String("OK");
    u.datum = q.field(1).AsDate();
    u.castka = (u.kartou ? q.field(4) : q.field(3)).AsCurrency().toString(2, QLatin1Char(','));
    // The start day itself passes: with a start of 1 March, a payment of 28 February is refused
    // and one of 1 March goes on.
    if (eetOd > u.datum) {
        u.zprava = QStringLiteral("Datum úhrady předchází povinnosti k EET !");
        return u;
    }
    u.doklad = q.field(0).AsInt64();
    return u;
}

// Needs a result whose `doklad` is set. A payment dated `dnes` or later gets no warning line.
QString OtazkaUhradyEET(const UhradaProEET& u, const QDate& dnes)
{
    return QStringLiteral("Byl nalezen příjmový doklad č. ") + QString::number(u.doklad) + QLatin1Char('\r') + QStringLiteral("ze dne ") +
           u.datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", na částku ") + u.castka + QLatin1Char('\r') +
           (u.datum < dnes ? QStringLiteral("!!! Doklad o úhradě není z dnešního dne !!!\r") : QString()) +
           QStringLiteral("Opravdu odeslat doklad do EET ?");
}

} // namespace fv
