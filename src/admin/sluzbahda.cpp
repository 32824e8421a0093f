/*
 * Composes document numbers from parts, derives each book's number range from them and stores the
 * ranges in H015. NoveCislo does the composing; VytvorKnihy and NoveCislovani call it with counter
 * 1 and with the highest counter to get the two ends of a range. NastavPomocnika works the other
 * way and reads the part widths off books loaded by Knihy. TCastiCisla is passed by reference
 * throughout, since composing a number may narrow its counter width. Zapis runs Kontrola itself
 * before it touches the tables, so a caller need not have done so.
 */
#include "admin/sluzbahda.h"
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/fields.h"

namespace {

bool jeMajetek(const QString& typ) { return typ == QLatin1String("IM") || typ == QLatin1String("DM"); }
bool jeUcetni(const QString& typ) { return typ == QLatin1String("U1") || typ == QLatin1String("U2") || typ == QLatin1String("U3"); }

// A value printed with at least `sirka` digits, zero-padded; a longer value keeps all its digits.
QString sNulami(int64_t v, int sirka)
{
    // A negative value is printed as zero: -5 at width 3 gives 000. Width 0 adds no padding, so 57
    // stays 57.
    const QString s = QString::number(v < 0 ? 0 : v);
    return sirka > s.size() ? QString(sirka - s.size(), QLatin1Char('0')) + s : s;
}

// A composed text as a number of the series; 0 when it does not fit.
int64_t naCislo(const QString& s)
{
    // The 0 given back for text that does not fit 64 bits is caught later, because Kontrola
    // refuses a range whose minimum or maximum is not positive.
    bool ok = false;
    const qlonglong v = s.toLongLong(&ok);
    return ok ? v : 0;
}

// The single-entry test comes first, so the type plays no part for such a firm; a type not named
// here falls to the last account.
QString vychoziUcet(const QString& typ, bool ju)
{
    if (ju) return QStringLiteral("000000");
    if (typ == QLatin1String("FP")) return QStringLiteral("321000");
    if (typ == QLatin1String("FV")) return QStringLiteral("311000");
    if (typ == QLatin1String("PP") || typ == QLatin1String("PV")) return QStringLiteral("211000");
    return QStringLiteral("395000");
}

} // namespace

// The parts are joined in a fixed order: year mark, book, node, workstation, counter. With the
// default widths 3, 1, 1, 1, 4, year 2024, book, node and workstation 1 and counter 1, the text is
// 224 1 1 1 0001, that is 2241110001.
QString TSluzbaPomocnika::NoveCislo(TCastiCisla& c, const QString& typ, int knihaParam, int rok, int kniha, int uzel,
                                    int cisloPC, int64_t rada)
{
    // A part that is switched off takes no digits, so its stored width must not count toward the
    // limit of ten.
    const int sRok = c.rok ? c.sRok : 0, sKniha = c.kniha ? c.sKniha : 0, sUzel = c.uzel ? c.sUzel : 0,
              sPC = c.pc ? c.sPC : 0;
    int sRada = c.sRada;
    // Widths 3, 1, 1, 1 and a counter of 6 make 12, so the counter is cut to 4. The cut is written
    // back to the caller, whose next MaxRada call then works with the width really used.
    if (sRok + sKniha + sUzel + sPC + sRada > 10) {
        sRada = std::max(0, 10 - sRok - sKniha - sUzel - sPC);
        // The spin edit shows its least width; the counter is printed with what is left.
        c.sRada = std::max(1, sRada);
    }
    QString s;
    if (c.rok) {
        // With a one-digit mark the accounting types carry their own digit instead of the year's:
        // U2 gives 2. That keeps the numbers of U1, U2 and U3 apart.
        if (jeUcetni(typ) && sRok == 1) {
            s += typ.mid(1, 1);
        } else if (jeMajetek(typ) && knihaParam == 2) {
            // the second asset book is numbered without a year
        } else {
            const QString r = sNulami(rok, 4);
            switch (sRok) {
            case 1: s += r.right(1); break;
            case 2: s += r.right(2); break;
            // The three-digit mark leaves out the second digit of the year: 2024 becomes 224.
            case 3: s += r.left(1) + r.mid(2); break;
            default: s += r; break;
            }
        }
    }
    if (c.kniha) s += sNulami(kniha, sKniha);
    if (c.uzel) s += sNulami(uzel, sUzel);
    if (c.pc) s += sNulami(cisloPC, sPC);
    s += sNulami(rada, sRada);
    return s;
}

int64_t TSluzbaPomocnika::MaxRada(int sirka)
{
    // Eighteen nines still fit a signed 64-bit number and nineteen would not, hence the upper
    // bound. A width of 0 is raised to 1 and gives 9.
    return naCislo(QString(std::clamp(sirka, 1, 18), QLatin1Char('9')));
}

// Only the first book decides the year mark, and the last one the book width, so the list has to
// come in ascending order of code, as Knihy returns it.
bool TSluzbaPomocnika::NastavPomocnika(TCastiCisla& c, const QString& typ, int rokUcetni,
                                       const QList<TKnihaPomocnika>& knihy)
{
    if (knihy.isEmpty()) return false;
    const QString akt = QString::number(knihy.first().akt);
    // For accounting year 2025 the marks looked for are 2024, 24 and 224.
    const QString y4 = sNulami(rokUcetni - 1, 4);
    const QString y2 = y4.right(2);
    const QString y3 = y4.left(1) + y2;
    c.rok = true;
    // The longest mark is tried first because a shorter one can be its beginning: with 2020 as the
    // previous year, 20200001 starts with both 2020 and 20. When nothing matches, the width falls
    // back to 1 for the accounting types and 3 for the others.
    if (akt.startsWith(y4)) c.sRok = 4;
    else if (akt.startsWith(y3)) c.sRok = 3;
    else if (akt.startsWith(y2)) c.sRok = 2;
    else c.sRok = jeUcetni(typ) ? 1 : 3;
    // A single book needs no digit to tell it from others, and the asset types are taken as
    // numbered without one.
    c.kniha = knihy.size() >= 2 && !jeMajetek(typ);
    if (c.kniha) c.sKniha = knihy.last().kod < 10 ? 1 : 2;
    // Node and workstation digits cannot be told from counter digits in an existing number, so
    // both parts are switched off and their digits count as counter.
    c.uzel = false;
    c.pc = false;
    const TKnihaPomocnika& aktualni = c.kniha ? knihy.last() : knihy.first();
    // What remains of the current number after the year and book digits is the counter: 22420057
    // has 8 digits, less 3 for the year and 1 for the book leaves 4. The clamp keeps at least one
    // digit when the number is shorter than its marks.
    const int delka = int(QString::number(aktualni.akt).size()) - c.sRok - (c.kniha ? c.sKniha : 0);
    c.sRada = std::clamp(delka, 1, 10);
    return true;
}

// Workstations are counted from 1 and each gets one book. The node printed in the number is the
// one in the parameters, while the separate node argument goes into the book's code and its node
// field.
QList<TKnihaPomocnika> TSluzbaPomocnika::VytvorKnihy(TCastiCisla& c, const TParamPomocnika& p, Cislovani cislovani,
                                                     int uzel, bool ju)
{
    QList<TKnihaPomocnika> l;
    for (int i = 1; i <= p.pocetPC; ++i) {
        TKnihaPomocnika k;
        switch (cislovani) {
        case Cislovani::Poradove: k.kod = i; break;
        case Cislovani::Uzel: k.kod = uzel; break;
        // Node 2 with workstation 3 gives code 23.
        case Cislovani::UzelPC: k.kod = uzel * 10 + i; break;
        case Cislovani::PC: k.kod = i; break;
        }
        k.nazev = p.nazev + QLatin1Char(' ') + QString::number(i);
        k.ucet = vychoziUcet(p.typ, ju);
        k.uzel = uzel;
        // The minimum has to be composed before the maximum: this call may narrow the counter
        // width, and MaxRada below must see the narrowed one. With widths 3, 1, 1, 1 and 6 the
        // highest counter is then 9999, not 999999.
        k.min = naCislo(NoveCislo(c, p.typ, p.kniha, p.rok, k.kod, p.uzel, i, 1));
        k.akt = k.min;
        k.max = naCislo(NoveCislo(c, p.typ, p.kniha, p.rok, k.kod, p.uzel, i, MaxRada(c.sRada)));
        l << k;
    }
    return l;
}

void TSluzbaPomocnika::NoveCislovani(TCastiCisla& c, const TParamPomocnika& p, QList<TKnihaPomocnika>& knihy)
{
    for (TKnihaPomocnika& k : knihy) {
        // Skipping the book leaves its minimum, maximum and current number as they were read.
        if (jeMajetek(p.typ) && k.kod == 2) continue;
        k.min = naCislo(NoveCislo(c, p.typ, p.kniha, p.rok, k.kod, p.uzel, p.cisloPC, 1));
        k.max = naCislo(NoveCislo(c, p.typ, p.kniha, p.rok, k.kod, p.uzel, p.cisloPC, MaxRada(c.sRada)));
        // The current number goes back to the start of the new range; the number from before the
        // helper stays in puv.
        k.akt = k.min;
    }
}

// Stops at the first problem found, testing each book alone before comparing pairs. An empty list
// passes.
QString TSluzbaPomocnika::Kontrola(const QList<TKnihaPomocnika>& knihy)
{
    for (const TKnihaPomocnika& k : knihy) {
        const QString kniha = QStringLiteral("Kniha ") + QString::number(k.kod);
        // The upper limit is the largest signed 16-bit number.
        if (k.kod <= 0 || k.kod > 32767) return kniha + QStringLiteral(": číslo knihy musí být v rozsahu 1 - 32767 !");
        if (k.min <= 0 || k.max <= 0)
            return kniha + QStringLiteral(": složené číslo se nevejde do číselné řady !");
        if (k.max < k.min)
            return kniha + QStringLiteral(": maximum ") + QString::number(k.max) + QStringLiteral(" je menší než minimum ")
                   + QString::number(k.min) + QStringLiteral(" !");
        if (k.akt < k.min || k.akt > k.max)
            return kniha + QStringLiteral(": aktuální číslo leží mimo rozsah číselné řady !");
        if (k.nazev.size() > 30) return kniha + QStringLiteral(": název knihy je delší než 30 znaků !");
    }
    for (int i = 0; i < knihy.size(); ++i)
        for (int j = i + 1; j < knihy.size(); ++j) {
            const TKnihaPomocnika &a = knihy[i], &b = knihy[j];
            if (a.kod == b.kod) return QStringLiteral("Kniha ") + QString::number(a.kod) + QStringLiteral(" je v seznamu dvakrát !");
            // Both ends belong to a range, so 1000 to 1999 and 1999 to 2999 overlap in the one
            // number 1999.
            if (a.min <= b.max && b.min <= a.max)
                return QStringLiteral("Rozsahy knih ") + QString::number(a.kod) + QStringLiteral(" a ") + QString::number(b.kod)
                       + QStringLiteral(" se překrývají !");
        }
    return {};
}

QList<TKnihaPomocnika> TSluzbaPomocnika::Knihy(const QString& typ) const
{
    QList<TKnihaPomocnika> l;
    db::Transaction tr(data_, db::Transaction::ReadOnly);
    // The order by code matters to NastavPomocnika, which relies on the first and the last book.
    db::Query q(tr, QStringLiteral("select KOD, NAZEVKNIHY, UCET, UZEL, DRUH, MINCISLO, MAXCISLO, AKTCISLO from H015\n"
                                   " where (TYPKNIHY = :TYP) order by KOD"));
    q.ParamByName(QStringLiteral("TYP")).setString(typ);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TKnihaPomocnika k;
        k.kod = q.field(0).AsInteger();
        k.nazev = q.field(1).AsString().trimmed();
        k.ucet = q.field(2).AsString().trimmed();
        k.uzel = q.field(3).AsInteger();
        k.druh = q.field(4).AsString().trimmed();
        k.min = q.field(5).AsInt64();
        k.max = q.field(6).AsInt64();
        k.akt = q.field(7).AsInt64();
        k.puv = k.akt;
        l << k;
    }
    return l;
}

// Refusals are thrown from inside the work given to the runner. That work captures the arguments
// by reference, so it must run before this method returns.
TVysledekUkonu TSluzbaPomocnika::Zapis(const TParamPomocnika& p, const QList<TKnihaPomocnika>& knihy, bool nove,
                                       bool spravce) const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.zmena = nove ? QStringLiteral("Nové knihy - pomocník") : QStringLiteral("Nové číslování - pomocník");
    u.popis = p.nazev;
    u.klice = p.typ;
    u.rutina = QStringLiteral("TFormHDA.btnZapisClick");
    u.tabulkaChyby = QStringLiteral("HC15");
    u.zprava = QStringLiteral("Nelze zapsat změny číslování - ") + p.nazev + QStringLiteral(" !");
    u.prace = [&](TTransakceKnihy& t) {
        if (!nove && !spravce)
            throw TOdmitnutiUkonu(QStringLiteral("Nové číslování knih může provést jen správce !"), false);
        const QString chyba = Kontrola(knihy);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        // Creating is only for a type without books; otherwise the inserts would add a second set
        // beside the existing one.
        if (nove) {
            db::Query q(t.rok, QStringLiteral("select count(*) from H015 where (TYPKNIHY = :TYP)"));
            q.ParamByName(QStringLiteral("TYP")).setString(p.typ);
            q.ExecQuery();
            if (q.field(0).AsInteger() > 0)
                throw TOdmitnutiUkonu(QStringLiteral("Knihy druhu ") + p.nazev + QStringLiteral(" již existují !"), false);
        }
        // A new range over numbers that documents of the book already took would hand them out again.
        {
            db::Query q(t.rok, QStringLiteral("select first 1 CISDOK from H016\n"
                                              " where (TYP = :TYP) and (KOD = :KOD) and (CISDOK between :OD and :DO)"));
            for (const TKnihaPomocnika& k : knihy) {
                q.ParamByName(QStringLiteral("TYP")).setString(p.typ);
                q.ParamByName(QStringLiteral("KOD")).setInteger(k.kod);
                q.ParamByName(QStringLiteral("OD")).setInteger(k.min);
                q.ParamByName(QStringLiteral("DO")).setInteger(k.max);
                q.ExecQuery();
                if (!q.Eof())
                    throw TOdmitnutiUkonu(QStringLiteral("Kniha ") + QString::number(k.kod) + QStringLiteral(": číslo ")
                                              + QString::number(q.field(0).AsInt64())
                                              + QStringLiteral(" rozsahu již bylo použito !"),
                                          false);
                q.Close();
            }
        }
        // This must follow the search above, which reads the very rows deleted here. The delete
        // covers the whole type, not just the listed books.
        db::Query smaz(t.rok, QStringLiteral("delete from H016 where (TYP = :TYP)"));
        smaz.ParamByName(QStringLiteral("TYP")).setString(p.typ);
        smaz.ExecQuery();
        if (nove) {
            QString pole, parametry, vynechat;
            VratSeznamPoliTab(t.rok, QStringLiteral("H015"), pole, parametry, vynechat);
            db::Query q(t.rok, QStringLiteral("insert into H015 (") + pole + QStringLiteral(") values (") + parametry
                                   + QLatin1Char(')'));
            for (const TKnihaPomocnika& k : knihy) {
                // DRUH is set only when the book has one, so values left from the previous book
                // must not carry over.
                q.clearParams();
                const auto nastav = [&q](const char* n, auto&& f) {
                    // The column list comes from the table itself, so a value is set only if the
                    // statement really has that parameter.
                    if (q.hasParam(QLatin1String(n))) f(q.ParamByName(QLatin1String(n)));
                };
                nastav("TYPKNIHY", [&](db::Param& x) { x.setString(p.typ); });
                nastav("KOD", [&](db::Param& x) { x.setInteger(k.kod); });
                nastav("NAZEVKNIHY", [&](db::Param& x) { x.setString(k.nazev); });
                const QString ucet = k.ucet.trimmed();
                // An account counts only with exactly six characters that read as a nonzero
                // number; 32100A or 3210 is stored as 000000.
                const bool ucetPlati = ucet.size() == 6 && ucet.toLongLong() != 0;
                nastav("UCET", [&](db::Param& x) { x.setString(ucetPlati ? ucet : QStringLiteral("000000")); });
                nastav("UZEL", [&](db::Param& x) { x.setInteger(k.uzel); });
                if (!k.druh.isEmpty()) nastav("DRUH", [&](db::Param& x) { x.setString(k.druh); });
                nastav("MINCISLO", [&](db::Param& x) { x.setInteger(k.min); });
                nastav("MAXCISLO", [&](db::Param& x) { x.setInteger(k.max); });
                nastav("AKTCISLO", [&](db::Param& x) { x.setInteger(k.akt); });
                q.ExecQuery();
            }
        } else {
            // Renumbering changes the three numbers alone; name, account, node and kind stay as
            // stored.
            db::Query q(t.rok, QStringLiteral("update H015 set MINCISLO = :MINCISLO, MAXCISLO = :MAXCISLO, AKTCISLO = :AKTCISLO\n"
                                              " where (TYPKNIHY = :TYP) and (KOD = :KOD)"));
            for (const TKnihaPomocnika& k : knihy) {
                q.ParamByName(QStringLiteral("MINCISLO")).setInteger(k.min);
                q.ParamByName(QStringLiteral("MAXCISLO")).setInteger(k.max);
                q.ParamByName(QStringLiteral("AKTCISLO")).setInteger(k.akt);
                q.ParamByName(QStringLiteral("TYP")).setString(p.typ);
                q.ParamByName(QStringLiteral("KOD")).setInteger(k.kod);
                q.ExecQuery();
                // No row updated means the book has disappeared since the list was read, and the
                // whole renumbering is refused.
                if (q.RowsAffected() != 1)
                    throw TOdmitnutiUkonu(QStringLiteral("Kniha ") + QString::number(k.kod) + QStringLiteral(" již v seznamu není !"));
            }
        }
    };
    return provadec.Proved(u, QStringLiteral("H015"), p.typ);
}
