// The state changes of written orders as pieces of work, and the small rules
// the book's commands decide by.
#include "stock/objednavky/stavobjednavky.h"
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace stock::objednavky {

namespace {

// Prepares changes of written orders as work to be run later, next to a few pure decision and
// parsing helpers. The functions returning TUkonKnihy touch no data themselves: they fill the
// descriptive fields through zakladSt and store a lambda in `prace`, which gets the transaction
// when it is called. The lambdas capture their inputs by value because they outlive the call that
// built them. Within one lambda all statements go through the same `t.rok`, so the order's rows
// and any history row are written in one transaction. Results for the caller travel back through
// shared pointers that are filled at the end of the work.
QString txtSt(const char* t) { return QString::fromUtf8(t); }

// One order is named by its number and any other count by its size: {512} gives "512", three
// orders give "Počet = 3", an empty list "Počet = 0".
QString popisCiselSt(const QList<int64_t>& cisla)
{
    return cisla.size() == 1 ? QString::number(cisla.first()) : QStringLiteral("Počet = ") + QString::number(cisla.size());
}

// Expects a query built from kHistorieSt, since it sets exactly those three parameters. The query
// is closed after each row so that a loop can use it again for the next order.
void historieSt(db::Query& q, int64_t evidCis, const QString& text, int cu)
{
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    // Longer texts are cut to 250 characters here, so callers need not check the length.
    q.ParamByName(QStringLiteral("Text")).setString(text.left(250));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    q.Close();
}

const QString kHistorieSt = QStringLiteral("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)");

// Fills everything except `prace`, which the caller must set before the work is of use. `rutina`,
// `zprava` and `zmena` are passed through unchanged.
TUkonKnihy zakladSt(const QList<int64_t>& cisla, const QString& rutina, const QString& zprava, const QString& zmena)
{
    TUkonKnihy u;
    u.rutina = rutina;
    u.zprava = zprava;
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = zmena;
    u.klice = popisCiselSt(cisla);
    // Errors are reported under the first order only, even when the work covers several; the test
    // for an empty list keeps first() from being called on nothing.
    const QString k = cisla.isEmpty() ? QString() : QString::number(cisla.first());
    u.kliceChyby = [k] { return k; };
    return u;
}

}   // namespace

// The release check comes first and outweighs the invoicing method: (9, 12, false) gives
// Nepripravena, while (9, 12, true) gives PodleTerminu because 12 % 10 is 2. With objPZpusFakt 10
// the result is OknoDokladu.
CestaFakturace CestaF8(int objPVnitro, int objPZpusFakt, bool uvolnena)
{
    if (objPVnitro == 9 && !uvolnena) return CestaFakturace::Nepripravena;
    if (objPZpusFakt % 10 == 2) return CestaFakturace::PodleTerminu;
    return CestaFakturace::OknoDokladu;
}

// Works in three steps: completion from `dnes`, a check of the shape, then a check against the
// calendar. The shape check comes after the completion, so it judges the completed text and not
// what was typed.
std::optional<QDate> CtiDatum(const QString& text, const QDate& dnes)
{
    const QString t = DoplnDatum(text.trimmed(), dnes);
    static const QRegularExpression tvar(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = tvar.match(t);
    if (!m.hasMatch()) return std::nullopt;
    int rok = m.captured(3).toInt();
    // Two-digit years always fall in this century: 24 becomes 2024 and 99 becomes 2099.
    if (m.captured(3).size() == 2) rok += 2000;
    const QDate d(rok, m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern only counts digits, so 31.2.2024 or 5.13.2024 get this far and are stopped here.
    if (!d.isValid()) return std::nullopt;
    return d;
}

QDate TerminDodacichListu(const QString& text, const QDate& datum0101)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only what is typed counts: a term is not completed from today.
    static const QRegularExpression cele(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"));
    // The year must have four digits: "5,3,2024" becomes "5.3.2024" and passes, "5.3." and
    // "5.3.24" give the day before `datum0101`.
    if (!cele.match(t).hasMatch()) return datum0101.addDays(-1);
    const std::optional<QDate> d = CtiDatum(t, programtime::today());
    // A text of the right shape can still be no calendar day, such as 31.2.2024; it ends in the
    // same fallback date.
    return d ? *d : datum0101.addDays(-1);
}

// Keeps the order of the marks and takes each number once, so later loops handle an order a single
// time: {"12", "7", "x", "12", "0"} gives {12, 7}.
QList<int64_t> CislaObjednavek(const QStringList& klice)
{
    QList<int64_t> r;
    for (const QString& k : klice) {
        bool ok = false;
        const int64_t n = k.trimmed().toLongLong(&ok);
        if (ok && n > 0 && !r.contains(n)) r << n;
    }
    return r;
}

// ---------------------------------------------------------------- cancellation

TUkonKnihy UkonStorna(const QList<int64_t>& cisla, int cu, bool vnitro, std::shared_ptr<int> zruseno)
{
    TUkonKnihy u = zakladSt(cisla, QStringLiteral("TFormS31.TestZrusit"), txtSt("Objednávku se nepodařilo stornovat !"),
                          txtSt("STORNO objednávky"));
    (void)vnitro;
    u.prace = [cisla, cu, zruseno](TTransakceKnihy& t) {
        // The condition on Datum is what recognises an order cancelled before: its update hits no
        // row. The coalesce is needed because joining text to null gives null. The mark takes 9 of
        // the 40 characters, so at most 31 of the old name remain.
        db::Query hlava(t.rok, QStringLiteral("update S041 set\n  Datum = null,\n  DatRezer = null,\n"
                                              "  NazevDO = substring('*STORNO* ' || coalesce(NazevDO, '') from 1 for 40)\n"
                                              " where EvidCis = :EvidCis\n   and Datum is not null"));
        db::Query radky(t.rok, QStringLiteral("update S042 set\n  MnozRez = 0,\n  DatRez = null,\n  CU = :CU\n"
                                              " where EvidCis = :EvidCis"));
        db::Query h(t.rok, kHistorieSt);
        int pocet = 0;
        for (const int64_t c : cisla) {
            hlava.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
            hlava.ExecQuery();
            // Zero rows means there was nothing to cancel. A number listed twice is thus counted
            // once, as the first pass has already cleared its Datum in this transaction.
            const int zmeneno = hlava.RowsAffected();
            hlava.Close();
            // An order cancelled before keeps its name and history as they are.
            if (zmeneno == 0) continue;
            ++pocet;
            // Internal orders (`vnitro`) free their production orders' material
            // lines once the production orders are part of the program; until
            // then nothing of theirs is touched.
            radky.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
            radky.ParamByName(QStringLiteral("CU")).setInteger(cu);
            radky.ExecQuery();
            radky.Close();
            historieSt(h, c, txtSt("STORNO objednávky"), cu);
        }
        // Reached only when no statement has thrown, so a failed run leaves the caller's value as
        // it was.
        if (zruseno) *zruseno = pocet;
    };
    return u;
}

// Writes the settlement date to the head, recalculates the reservations of all lines of the order
// and adds the history row, in one piece of work.
TUkonKnihy UkonVyrizeni(int64_t evidCis, const QDate& datum, int cu)
{
    TUkonKnihy u = zakladSt({evidCis}, QStringLiteral("TFormS31.MnuF8A2Click"), txtSt("Objednávku nelze označit jako vyřízenou !"),
                          txtSt("ruční vyřizení objednávky"));
    u.prace = [evidCis, datum, cu](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("UPDATE S041 SET DATVYRIZ = :Datum\n  WHERE EVIDCIS = :EVIDCIS"));
        q.ParamByName(QStringLiteral("Datum")).setDate(datum);
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        q.ExecQuery();
        // Ordered 10 and delivered 4 keeps 6 reserved; ordered 10 and delivered 12 keeps 0, never
        // a negative amount. A null in either quantity makes the comparison unknown and also ends
        // in 0.
        db::Query r(t.rok, QStringLiteral("update S042 set\n  MnozRez = case when MnozObj > MnozDod then MnozObj - MnozDod else 0 end\n"
                                          " where EVIDCIS = :EVIDCIS"));
        r.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        r.ExecQuery();
        db::Query h(t.rok, kHistorieSt);
        historieSt(h, evidCis, txtSt("ruční vyřizení objednávky"), cu);
    };
    return u;
}

TUkonKnihy UkonPripravena(int64_t evidCis, int cu)
{
    TUkonKnihy u = zakladSt({evidCis}, QStringLiteral("TFormS31.OznacitPripravenou"),
                          txtSt("Objednávku nelze označit jako připravenou !"), txtSt("Objednávka označena jako připravená"));
    u.prace = [evidCis, cu](TTransakceKnihy& t) {
        // The time is taken from the database server, not from the program's clock.
        db::Query q(t.rok, QStringLiteral("update S041 set\n  DatVList = current_timestamp\n where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        db::Query h(t.rok, kHistorieSt);
        historieSt(h, evidCis, txtSt("Objednávka označena jako připravená"), cu);
    };
    return u;
}

// Only kind 2 has fixed words; for any other kind `textPotvrzeni` completes the phrase, so
// "potvrzení" gives "datum potvrzení".
QString AkuzativDatumu(int druh, const QString& textPotvrzeni)
{
    return druh == 2 ? txtSt("termín naskladnění") : QStringLiteral("datum ") + textPotvrzeni;
}

// The same choice as AkuzativDatumu in the other case: UkonDatumu puts this form into its error
// message and the accusative into the history.
QString GenitivDatumu(int druh, const QString& textPotvrzeni)
{
    return druh == 2 ? txtSt("termínu naskladnění") : QStringLiteral("datumu ") + textPotvrzeni;
}

TUkonKnihy UkonDatumu(int druh, const QList<int64_t>& cisla, const std::optional<QDate>& datum, const QString& akuzativ,
                      const QString& genitiv, bool stavDatumu, int cu)
{
    // Built once outside the lambda, so the description of the work and each order's history row
    // carry the same words, such as "Zapsán datum potvrzení 05.03.2024".
    const QString text = datum ? txtSt("Zapsán ") + akuzativ + QLatin1Char(' ') + datum->toString(QStringLiteral("dd.MM.yyyy"))
                               : txtSt("Zrušen ") + akuzativ;
    TUkonKnihy u = zakladSt(cisla, QStringLiteral("TFormS31.OznacitDatXObj"), txtSt("Při zápisu ") + genitiv + txtSt(" došlo k chybě !"),
                          text);
    u.prace = [druh, cisla, datum, stavDatumu, cu, text](TTransakceKnihy& t) {
        const QString sloupec = druh == 2 ? QStringLiteral("Termin") : QStringLiteral("DatPotvrz");
        // The column name is one of two constants and doubles as the parameter name. TiskObj
        // enters the statement only with `stavDatumu`, so the parameter below must be set under
        // the same condition.
        db::Query q(t.rok, QStringLiteral("update S041 set\n") + (stavDatumu ? QStringLiteral("  TiskObj = :TiskObj,\n") : QString())
                               + QStringLiteral("  ") + sloupec + QStringLiteral(" = :") + sloupec
                               + QStringLiteral("\n where EvidCis = :EvidCis"));
        db::Query h(t.rok, kHistorieSt);
        for (const int64_t c : cisla) {
            if (stavDatumu) q.ParamByName(QStringLiteral("TiskObj")).setInteger(druh == 2 ? 8 : 9);
            if (datum) {
                // The term is written as a date with time, at midnight, whereas the confirmation
                // is a plain date.
                if (druh == 2) q.ParamByName(sloupec).setDateTime(QDateTime(*datum, QTime(0, 0)));
                else q.ParamByName(sloupec).setDate(*datum);
            } else {
                q.ParamByName(sloupec).setNull();
            }
            q.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
            q.ExecQuery();
            q.Close();
            historieSt(h, c, text, cu);
        }
    };
    return u;
}

// `mnozne` goes into the history and the description of the work, `jednotne` only into the error
// message. `kod` is stored as given; its meaning is left to the caller.
TUkonKnihy UkonStavu(int kod, const QList<int64_t>& cisla, const QString& mnozne, const QString& jednotne, int cu)
{
    const QString text = txtSt("Objednávka označena jako ") + mnozne;
    TUkonKnihy u = zakladSt(cisla, QStringLiteral("TFormS31.MnuF8A17Click"),
                          txtSt("Objednávku nelze označit jako ") + jednotne + txtSt(" !"), text);
    u.prace = [kod, cisla, cu, text](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update S041 set\n  TiskObj = :TiskObj\n where EvidCis = :EvidCis"));
        db::Query h(t.rok, kHistorieSt);
        for (const int64_t c : cisla) {
            q.ParamByName(QStringLiteral("TiskObj")).setInteger(kod);
            q.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
            q.ExecQuery();
            q.Close();
            historieSt(h, c, text, cu);
        }
    };
    return u;
}

// ---------------------------------------------------------------- delivered quantities

bool DodanoCele(const QList<DodanyRadek>& radky)
{
    // A line delivered beyond its order counts as complete, and an empty list gives true because
    // no line is lacking.
    for (const DodanyRadek& r : radky)
        if (r.mnozObj > r.mnozDod) return false;
    return true;
}

// `vyrizena` is the state the caller knew when building the work; it is not read again from the
// database when the work runs.
TUkonKnihy UkonDodanehoMnozstvi(int64_t evidCis, const QList<DodanyRadek>& radky, bool vyrizena, std::shared_ptr<QString> zprava)
{
    TUkonKnihy u = zakladSt({evidCis}, QStringLiteral("TFormS31.ZapisMnozDod"), txtSt("Změny dodaného množství se nepovedly zapsat !"),
                          txtSt("Oprava dodaného množství"));
    u.prace = [evidCis, radky, vyrizena, zprava](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("UPDATE S042 SET MNOZDOD = :MNOZDOD\n  WHERE (EVIDCIS = :EVIDCIS) AND (RADEK = :RADEK)"));
        for (const DodanyRadek& r : radky) {
            q.ParamByName(QStringLiteral("MNOZDOD")).setCurrency(r.mnozDod);
            q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
            q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
            q.ExecQuery();
            q.Close();
        }
        // The decision rests on the list passed in, not on the table, so the caller must hand over
        // all lines of the order and not just the changed ones.
        const bool cele = DodanoCele(radky);
        QString text;
        db::Query h(t.rok, QStringLiteral("UPDATE S041 SET DATVYRIZ = :DATVYRIZ\n  WHERE (EVIDCIS = :EVIDCIS)"));
        h.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        // The date changes only when state and quantities disagree. An order already settled and
        // still complete keeps its old settlement date, and an incomplete open one stays open; in
        // both cases `text` remains empty.
        if (!vyrizena && cele) {
            h.ParamByName(QStringLiteral("DATVYRIZ")).setDate(programtime::today());
            h.ExecQuery();
            text = txtSt("Objednávka je tímto vyřízena");
        } else if (vyrizena && !cele) {
            h.ParamByName(QStringLiteral("DATVYRIZ")).setNull();
            h.ExecQuery();
            text = txtSt("Objednávka se mění na nepokrytou");
        }
        // Written even when empty, which clears a text left in the shared string earlier.
        if (zprava) *zprava = text;
    };
    return u;
}

}   // namespace stock::objednavky
