// The replenishment proposal: its rules and the fill of the caller's lines.
#include "stock/objednavkyv/navrhzasob.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/text/rounding.h"

namespace stock::objednavkyv {

namespace {

// The four pieces both rules are built on: the maximum when a card has none, the stock kept
// available for a small demand, and the amount held back at the source of a transfer.
const Currency k4N = Currency::fromInt(4);

// At least five characters, right-aligned, so the figures joined into a note stand in columns; a
// number of six digits pushes the rest to the right.
QString cislo5N(Currency c) { return QString::asprintf("%5.0f", c.toDouble()); }

Currency nejmene0N(Currency c) { return c < Currency() ? Currency() : c; }

// Pieces rounded as whole numbers are rounded elsewhere in the program.
Currency naKusyN(Currency c) { return Currency::fromDouble(ZaokrouhliCislo(0, c.toDouble())); }

} // namespace

// ---------------------------------------------------------------- the rules

QString TextVyjimek(const QList<Kategorie>& vynechane)
{
    // Indexed by the value of Kategorie, so the order here must follow the enum and there must be
    // a text for each value below Pocet. The result follows this order too, not that of the list:
    // values 10 and 0 give "OL ,M  ,".
    static const char* const texty[] = {"OL ,", "OU ,", "OZ ,", "CL ,", "CU ,", "CZ ,",
                                        "4L ,", "4U ,", "4Z ,", "4S ,", "M  ,"};
    QString t;
    for (int k = 0; k < int(Kategorie::Pocet); ++k)
        if (vynechane.contains(Kategorie(k))) t += QLatin1String(texty[k]);
    return t;
}

bool JeVyjimka(const QString& stat1, const QString& vyjimky)
{
    const QString s = stat1.trimmed();
    // A substring search, so "OL" is found in "OL ,". The test for an empty category is needed
    // because an empty text is contained in any other.
    return !s.isEmpty() && vyjimky.contains(s);
}

bool JePneu(const QString& stat1)
{
    // Codes are compared whole, thanks to the comma put on both sides: "N" is not found although
    // "NN" and "NV" are listed. The list must therefore begin and end with a comma.
    static const QString pneu = QStringLiteral(",4L,4S,4U,4Z,AS,CL,CU,CZ,M,NN,NNX,NV,NVX,NVZ,NXX,NZ,NZN,NZX,OL,OU,OZ,");
    const QString s = stat1.trimmed();
    return !s.isEmpty() && pneu.contains(QLatin1Char(',') + s + QLatin1Char(','));
}

Currency CastkaTextu(const QString& t)
{
    // Text that cannot be parsed gives zero, and the caller cannot tell it from a typed zero.
    const std::optional<Currency> c = Currency::parse(t.trimmed());
    return c ? *c : Currency();
}

double KoeficientPotreby(const QString& procento)
{
    // A decimal comma is accepted: "80,5" gives 0.805. Empty or unreadable text gives 1.0, the
    // full sales, while "0" gives 0, which pripravPotrebuN takes as the sign to leave sales out
    // and count cards.
    bool ok = false;
    const double p = procento.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? p / 100.0 : 1.0;
}

Currency PotrebaProdeje(Currency soucet, double koeficient)
{
    // The raw 4900 added before rounding pushes a fraction of a piece upward, so the demand is
    // rather rounded up than down.
    return Zaokrouhli(0, soucet * Currency::fromDouble(koeficient) + Currency::fromRaw(4900));
}

// Works out the quantity to order from stock, open orders, reservations and demand. One of four
// branches sets Q, then the OLD, END and top-up rules may replace it, in that order, so the later
// ones win. Q can come out negative when there is more than enough; naplnObjednavkuN drops
// anything not above zero.
VysledekNavrhu VypocetNavrhu(const VstupNavrhu& v)
{
    const Currency Z = v.zust, O = v.objednano;
    const Currency R = nejmene0N(v.rezerv);
    // A card without a maximum is treated as having a maximum of four; negative reservations count
    // as none.
    const Currency M = v.maximum.isZero() ? k4N : v.maximum;
    // The demand the rule works with: none for a category left out, and none
    // when only warehouse 1 is topped up to four pieces.
    const Currency D = (v.vyjimka || v.doplnSklad1) ? Currency() : v.potreba;
    Currency Q;
    if (v.upravaNabidky) {
        Q = Currency::fromInt(1);
    } else if (D > Currency()) {
        // Demand 10, reserved 2, stock 3, on order 1 gives 8. With demand 3, stock 1 and nothing
        // else the first formula gives 2, and the small-demand rule replaces it with 4 - 1 = 3.
        Q = D + R - Z - O;
        // A small demand keeps four pieces available.
        if (D < k4N) Q = k4N - (Z + O - R);
    } else if (R > Currency()) {
        // Reservations without demand: a category left out gets only what is missing, so reserved
        // 5, stock 2, on order 1 gives 2. Other items are also filled up to the maximum: reserved
        // 1, stock 3, maximum 4 gives 2, which leaves 4 free.
        if (v.vyjimka) Q = R > Z + O ? R - (Z + O) : Currency();
        else Q = R > Z + O - M ? R - (Z + O - M) : Currency();
    } else {
        // With neither demand nor reservations an item is topped up to its maximum only if it is
        // in stock or on order: stock 1 and maximum 4 gives 3, but an item with nothing at all
        // stays at 0.
        if (!v.end && Z + O > Currency() && M > Z + O) Q = M - (Z + O);
        if (v.vyjimka) Q = Currency();
        Q = nejmene0N(Q);
    }
    // An OLD item with no reservation and nothing on stock keeps the Q found above.
    if (v.old) {
        // An item going out of the range covers its reservations only, or
        // keeps the four pieces it has on stock.
        if (R > Currency()) Q = R > Z + O ? R - (Z + O) : Currency();
        else if (Z > Currency()) Q = k4N - (Z + O);
    }
    // END overrules everything before it, reservations included.
    if (v.end) Q = Currency();
    // Stock 5, reserved 1 and nothing on order leaves 4 free, so warehouse 1 needs no topping up
    // and Q becomes 0.
    if (v.doplnSklad1 && Z - R + O >= k4N) Q = Currency();

    VysledekNavrhu r;
    r.mnoz = Q;
    // This note has one more figure, the stock of warehouse 4, so its first columns are narrower:
    // 4, 3 and 3 characters, then twice 5. A zero in warehouse 4 is left blank. Both notes show
    // the demand as it came in, even where the rule worked with none.
    if (v.doplnSklad1) {
        QString s4 = QString::asprintf("%3.0f", v.zust4.toDouble());
        if (s4 == QLatin1String("  0")) s4 = QStringLiteral("   ");
        r.poznamka = QString::asprintf("%4.0f", Z.toDouble()) + s4 + QString::asprintf("%3.0f", R.toDouble()) + cislo5N(O)
                     + cislo5N(v.potreba);
    } else {
        r.poznamka = cislo5N(Z) + cislo5N(R) + cislo5N(O) + cislo5N(v.potreba);
    }
    return r;
}

// Works out how many pieces go from the source to the branch. A is what the source can still give
// and T what has been promised so far; the steps run by priority: the branch's reservations and
// issues, a reserve for the source, a minimum for the branch, then a share of the rest by demand.
// With 10 pieces at the source, none at the branch and a demand of 5 at each, 4 are held back, 4
// top up the branch, and the even-count rule adds nothing, so T is 4.
VysledekPrevodu VypocetPrevodu(const VstupPrevodu& v)
{
    const Currency Z1 = v.zust1, R1 = v.rezerv1, Z4 = v.zust4, R4 = v.rezerv4, N4 = v.nvydej4;
    const Currency P1 = v.potreba1;
    // A branch demand below one piece counts as none, so it neither triggers the topping up nor
    // claims a share.
    const Currency P4 = v.potreba4 < Currency::fromInt(1) ? Currency() : v.potreba4;
    // Categories outside the regular range are moved for the branch's reservations only.
    const QString s = v.stat1.trimmed();
    const bool bezna = s.isEmpty() || !QStringLiteral("AS ,NN ,NV ,NZ ").contains(s);
    bool vyjimka = v.vyjimka;

    // Reservations of the source come first; when they exceed its stock nothing is free, and A is
    // never negative here.
    Currency A = R1 < Z1 ? Z1 - R1 : Currency();
    Currency T;
    // The branch's reservations and pending issues first.
    if ((R4 > Currency() || N4 > Currency()) && Z4 < R4 + N4) {
        // Limited by what is free: with A 3 and 5 pieces needed, 3 go. Clearing vyjimka lets the
        // line through even for a category the user left out, because the branch has a commitment
        // to meet.
        T = A > R4 + N4 ? R4 + N4 : A;
        A -= T;
        vyjimka = false;
    }
    // Four pieces stay at the source.
    bool drzet = false;
    // drzet is the gate to the later steps. If the category is not a regular one, or fewer than
    // four pieces are free, it stays false and T remains what the reservations took.
    if (bezna && A >= k4N) {
        A -= k4N;
        drzet = true;
    }
    // The branch topped up to four pieces when it sells or has something.
    if (bezna && drzet) {
        // B is what the branch would have free after the first step. With B at 0 and no
        // reservation, a branch demand of at least 1 is needed, so pieces are not sent where the
        // item does not move.
        const Currency B = Z4 + T - R4;
        if (B < k4N && A > Currency() && (B > Currency() || P4 >= Currency::fromInt(1) || R4 > Currency())) {
            if (B + A >= k4N) T += k4N - B;
            A -= T;
        }
    }
    // The rest shared by the branch's part of the demand.
    const Currency P = P1 + P4;
    // No demand on either side gives a share of zero and avoids dividing by zero. Demands of 6 and
    // 2 give the branch a quarter, so of 8 remaining pieces it may get 2.
    const Currency S = P.isZero() ? Currency() : P4 / P;
    A = naKusyN(A * S);
    // What the branch's demand still lacks after its free stock and the pieces already in T; zero
    // or less means that it needs no share.
    Currency E = Zaokrouhli(0, P4) - (Z4 - R4 + T);
    if (drzet && A > Currency() && E > Currency()) {
        E = std::min(E, A);
        // The branch keeps an even count (tyres go in pairs).
        const Currency X = naKusyN(Z4 - R4 + T + E);
        // Evenness is tested on the raw value, where one piece is Currency::Scale. If the branch
        // would end with 5, one more piece is added; when A does not cover it, two are taken off,
        // which makes one fewer than first planned. E may fall to 0 or below this way, and
        // nejmene0N below keeps that from reducing T.
        if (X > Currency() && X.raw() % (2 * Currency::Scale) != 0) {
            E += Currency::fromInt(1);
            if (A < E) E -= Currency::fromInt(2);
        }
    } else {
        E = Currency();
    }
    T += nejmene0N(E);

    VysledekPrevodu r;
    r.mnoz = T;
    // A line needs pieces to move and a category that is not left out, unless the branch's
    // reservations lifted the exception above.
    r.radek = T > Currency() && !vyjimka;
    r.poznamka = cislo5N(Z1 - R1) + cislo5N(Z4 - R4) + (R4 > Currency() ? QStringLiteral(" R") : QStringLiteral(" -"))
                 + cislo5N(v.objednano);
    return r;
}

double KurzyNavrhu::kurz(const QString& mena) const
{
    const QString m = mena.trimmed().toUpper();
    if (m == QLatin1String("EUR")) return eur;
    if (m == QLatin1String("PLN")) return pln;
    // An unknown currency gets the rate 1.0, so its amounts pass unchanged. The keys of jine are
    // trimmed and upper case, as NaplnNavrh stores them.
    return jine.value(m, 1.0);
}

// Sets the contract price C of an item against the best price B of other suppliers. A supplier is
// contractual when its codes contain the first two characters of the item number; others compete
// only while they have stock. The result gives both prices, the name of the best competitor,
// whether any offer has stock, and whether C exceeds B by at least minRozdil.
PorovnaniNabidek PorovnejNabidky(const QString& cislo, const QList<NabidkaDodavatele>& nabidky,
                                 const QList<NabidkaDodavatele>& ceny, const KurzyNavrhu& kurzy, Currency cenaRadku,
                                 double minRozdil)
{
    const QString prefix = cislo.left(2);
    const auto naKoruny = [](Currency c, double kurz) { return Zaokrouhli(0, c * Currency::fromDouble(kurz)); };
    const auto smluvniCena = [&](const NabidkaDodavatele& n) {
        // a price list in another currency at that currency's own rate
        const QString mena = n.menaCeniku.trimmed().toUpper();
        return mena != QLatin1String("CZK") ? naKoruny(n.cena3, kurzy.kurz(mena)) : n.cena3;
    };
    PorovnaniNabidek r;
    Currency C, B;
    for (const NabidkaDodavatele& n : nabidky) {
        const bool smluvni = !prefix.isEmpty() && n.kodyPol.contains(prefix);
        const bool konkurent = !smluvni && n.stav > Currency();
        Currency P = n.cena;
        // The special offer price counts only if it is positive and lower, so a missing one does
        // not turn the price into zero.
        if (n.cenaNab > Currency() && n.cenaNab < P) P = n.cenaNab;
        const QString mena = n.mena.trimmed().toUpper();
        if (mena == QLatin1String("EUR")) P = naKoruny(P, kurzy.eur);
        else if (mena == QLatin1String("PLN")) P = naKoruny(P, kurzy.pln);
        // A contractual supplier whose offer has no price falls back on its price list. Should
        // several contractual suppliers match, the last one read decides C.
        if (smluvni && P.isZero() && n.cena3 > Currency()) P = smluvniCena(n);
        if (smluvni) C = P;
        if (konkurent) {
            // A competitor with a zero price does not block the search: B stays zero and the next
            // one replaces it. After prices of 0, 900 and 850, B is 850 with the third supplier's
            // name.
            if (B.isZero()) {
                B = P;
                r.dodavatel = n.nazev;
            }
            if (P > Currency() && P < B) {
                B = P;
                r.dodavatel = n.nazev;
            }
        }
        if (n.stav > Currency()) r.jeStav = true;
    }
    // Only when the offers gave no contract price is it looked for in the price lists, again with
    // the last match deciding.
    if (C.isZero())
        for (const NabidkaDodavatele& n : ceny)
            if (!prefix.isEmpty() && n.kodyPol.contains(prefix)) C = smluvniCena(n);
    if (cenaRadku > Currency()) {
        if (B > Currency() && B < C) C = B;
        B = cenaRadku;
    }
    r.smluvni = C;
    r.nejlepsi = B;
    // Both prices must be known; otherwise a missing one, read as zero, would pass for a large
    // difference.
    r.vyhovuje = C > Currency() && B > Currency() && (C - B).toDouble() >= minRozdil;
    return r;
}

// ---------------------------------------------------------------- the fill

namespace {

// One row of the demand: a sum of sales (or 1 per card) of a warehouse,
// item, name and description.
struct PotrebaN {
    int sklad = 0;
    QString nazev, popis;
    Currency mnoz;
};
using TabulkaPotrebyN = QHash<QString, QList<PotrebaN>>;

Currency castkaN(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}
QString textN(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString(); }

void nastavRozsahyN(db::Query& q, const ZadaniNavrhu& z)
{
    // Sets only the parameters the statement really has, so one call serves statements with
    // different conditions, such as those where NAZEV1 is added only for a chosen name.
    auto nastav = [&q](const char* jmeno, auto&& f) {
        if (q.hasParam(QLatin1String(jmeno))) f(q.ParamByName(QLatin1String(jmeno)));
    };
    nastav("SKLAD1", [&](db::Param& p) { p.setInteger(z.sklad1); });
    nastav("SKLAD2", [&](db::Param& p) { p.setInteger(z.sklad2); });
    nastav("CISLO1", [&](db::Param& p) { p.setString(z.cislo1); });
    nastav("CISLO2", [&](db::Param& p) { p.setString(z.cislo2); });
    nastav("DATUM1", [&](db::Param& p) { p.setDate(z.datum1); });
    nastav("DATUM2", [&](db::Param& p) { p.setDate(z.datum2); });
    nastav("OBDOBI1", [&](db::Param& p) { p.setString(z.obdobi1); });
    nastav("OBDOBI2", [&](db::Param& p) { p.setString(z.obdobi2); });
    nastav("DP1", [&](db::Param& p) { p.setString(z.dp1); });
    nastav("DP2", [&](db::Param& p) { p.setString(z.dp2); });
    nastav("NAZEV1", [&](db::Param& p) { p.setString(z.nazev); });
}

void pridejN(TabulkaPotrebyN& t, int sklad, const QString& cislo, const QString& nazev, const QString& popis, Currency mnoz)
{
    // Rows of the same warehouse, name and description are merged, so that the sum can be rounded
    // once later on.
    QList<PotrebaN>& l = t[cislo];
    for (PotrebaN& p : l)
        if (p.sklad == sklad && p.nazev == nazev && p.popis == popis) {
            p.mnoz += mnoz;
            return;
        }
    l.append({sklad, nazev, popis, mnoz});
}

// The demand: the order's own lines ("Upravit nabídku"), the sales of the
// period covered by the percent, or one piece per card with the percent 0.
TabulkaPotrebyN pripravPotrebuN(db::Transaction& tr, const ZadaniNavrhu& z, const MemTable* radkyNabidky)
{
    // Keyed by the trimmed item number; nactiVyberN trims the same way, and without that the
    // demand would not be found.
    TabulkaPotrebyN t;
    if (radkyNabidky) {
        const MemTable& r = *radkyNabidky;
        const int c = r.fieldIndex(QStringLiteral("CISLO")), n = r.fieldIndex(QStringLiteral("NAZEV")),
                  p = r.fieldIndex(QStringLiteral("POPIS")), m = r.fieldIndex(QStringLiteral("MNOZ"));
        for (int i = 0; i < r.RecordCount(); ++i) {
            // The lines of the offer are all put under warehouse 1, and a quantity that does not
            // hold a Currency counts as zero.
            const QVariant mv = r.shownValueAt(i, m);
            t[r.shownValueAt(i, c).toString().trimmed()].append(
                {1, r.shownValueAt(i, n).toString(), r.shownValueAt(i, p).toString(),
                 mv.userType() == qMetaTypeId<Currency>() ? mv.value<Currency>() : Currency()});
        }
        return t;
    }
    const double koef = KoeficientPotreby(z.procento);
    if (koef != 0) {
        QString sql = QStringLiteral(
            "select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, sum(B.MNOZ) as MNOZ"
            "  from S022 B join S021 A on A.DOKLAD = B.DOKLAD"
            " where A.OBDOBI between :OBDOBI1 and :OBDOBI2"
            "   and A.DATUM between :DATUM1 and :DATUM2"
            "   and ((A.DP between :DP1 and :DP2) or (A.DP = '61'))"
            "   and B.SKLAD between :SKLAD1 and :SKLAD2"
            "   and B.CISLO between :CISLO1 and :CISLO2");
        if (!z.nazev.isEmpty()) sql += QStringLiteral(" and (B.NAZEV = :NAZEV1)");
        sql += QStringLiteral(" group by B.SKLAD, B.CISLO, B.NAZEV, B.POPIS");
        db::Query q(tr, sql);
        nastavRozsahyN(q, z);
        // Outside mode 2 the sales of all chosen warehouses are added together under warehouse 1;
        // mode 2 keeps them apart, because the transfer needs the demand of the source and of the
        // branch separately.
        TabulkaPotrebyN soucty;
        for (q.ExecQuery(); !q.Eof(); q.Next())
            pridejN(soucty, z.rezim == 2 ? q.FieldByName(QStringLiteral("SKLAD")).AsInteger() : 1,
                   textN(q, "CISLO").trimmed(), textN(q, "NAZEV"), textN(q, "POPIS"), castkaN(q, "MNOZ"));
        // Each sum rounded once, after the sales of every warehouse are in it.
        for (auto it = soucty.cbegin(); it != soucty.cend(); ++it)
            for (const PotrebaN& p : it.value()) t[it.key()].append({p.sklad, p.nazev, p.popis, PotrebaProdeje(p.mnoz, koef)});
        return t;
    }
    QString sql = QStringLiteral("select SKLAD, CISLO, NAZEV, POPIS from S011"
                                 " where SKLAD between :SKLAD1 and :SKLAD2 and CISLO between :CISLO1 and :CISLO2");
    db::Query q(tr, sql);
    nastavRozsahyN(q, z);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        t[textN(q, "CISLO").trimmed()].append({q.FieldByName(QStringLiteral("SKLAD")).AsInteger(), textN(q, "NAZEV"),
                                              textN(q, "POPIS"), Currency::fromInt(1)});
    return t;
}

// The demand of the item as the supplier order reads it: the first name and
// description with a positive sum.
Currency potrebaPolozkyN(const TabulkaPotrebyN& t, const QString& cislo)
{
    // One item may have sales under several names or descriptions. Warehouses are merged, the
    // groups sorted, and the first positive one is returned, not the total: groups A 0, B 5 and C
    // 7 give 5. Sorting makes the choice independent of the order in which the rows were read.
    QList<PotrebaN> l = t.value(cislo);
    QList<PotrebaN> skupiny;
    for (const PotrebaN& p : l) {
        bool nalezeno = false;
        for (PotrebaN& s : skupiny)
            if (s.nazev == p.nazev && s.popis == p.popis) {
                s.mnoz += p.mnoz;
                nalezeno = true;
            }
        if (!nalezeno) skupiny.append({1, p.nazev, p.popis, p.mnoz});
    }
    std::sort(skupiny.begin(), skupiny.end(), [](const PotrebaN& a, const PotrebaN& b) {
        return a.nazev != b.nazev ? a.nazev < b.nazev : a.popis < b.popis;
    });
    for (const PotrebaN& s : skupiny)
        if (s.mnoz > Currency()) return s.mnoz;
    return Currency();
}

Currency potrebaSkladuN(const TabulkaPotrebyN& t, const QString& cislo, int sklad)
{
    // Unlike potrebaPolozkyN this adds up all names and descriptions, but of one warehouse only.
    Currency s;
    for (const PotrebaN& p : t.value(cislo))
        if (p.sklad == sklad) s += p.mnoz;
    return s;
}

double kurzMenyN(db::Transaction& tr, const QString& mena)
{
    db::Query q(tr, QStringLiteral("select Kurz from HS03 where Kod = :Mena"));
    q.ParamByName(QStringLiteral("Mena")).setString(mena);
    q.ExecQuery();
    const double k = q.Eof() ? 0.0 : castkaN(q, "KURZ").toDouble();
    // A currency that is missing, or whose rate is not positive, gets 1.0, so prices are never
    // multiplied by zero.
    return k > 0 ? k : 1.0;
}

// One parameterised statement run once per item.
struct DotazPolozkyN {
    db::Query q;
    DotazPolozkyN(db::Transaction& tr, const QString& sql) : q(tr, sql) {}
    db::Query& pro(const QString& cislo, const ZadaniNavrhu& z)
    {
        // The query must be closed before it can run for the next item. The row returned is valid
        // until the next call on the same object; since each statement has its own object, the
        // item's data stays readable while the others run.
        q.Close();
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        nastavRozsahyN(q, z);
        q.ExecQuery();
        return q;
    }
};

// A row of the item selection, read whole first so that the progress knows its end.
struct RadekVyberuN {
    QString cislo;
    Currency zust, rezerv, koefMJ;
    bool skryta = false;
};

// Both selections must name their sums CELKZUST and CELKREZ. Reading them to the end also leaves m
// closed before the work on single items begins.
QList<RadekVyberuN> nactiVyberN(db::Query& m)
{
    QList<RadekVyberuN> l;
    m.ExecQuery();
    // The supplier order's selection carries the hidden marks, the transfer's does not.
    const bool sKoef = m.fieldIndex(QStringLiteral("KOEFMJ")) >= 0;
    for (; !m.Eof(); m.Next()) {
        RadekVyberuN r;
        r.cislo = textN(m, "CISLO").trimmed();
        r.zust = castkaN(m, "CELKZUST");
        r.rezerv = castkaN(m, "CELKREZ");
        if (sKoef) {
            r.koefMJ = castkaN(m, "KOEFMJ");
            r.skryta = textN(m, "SKRYTA").trimmed() == QLatin1String("A");
        }
        l.append(r);
    }
    m.Close();
    return l;
}

// Ends in a plain condition, so a caller can append further ones with "and". With no open order
// the sum is null, which castkaN turns into zero.
const char* const kOtevreneObjednavkyN =
    "select sum(S044.MNOZOBJ - S044.MNOZDOD) as MNOZPOZ"
    "  from S044 join S043 on S043.EVIDCIS = S044.EVIDCIS"
    " where S043.DATUM is not null and S043.DATVYRIZ is null"
    "   and S044.MNOZOBJ > S044.MNOZDOD"
    "   and S044.CISLO = :CISLO";

void zapisPoleN(MemTable& t, const char* pole, const QVariant& v)
{
    // A column the table lacks is passed over, so the fills can name fields that only some line
    // tables have.
    if (!t.hasField(QLatin1String(pole))) return;
    const MemField f = t.FieldByName(QLatin1String(pole));
    if (v.userType() == qMetaTypeId<Currency>()) f.setAsCurrency(v.value<Currency>());
    else f.setValue(v);
}

// Appends and posts a line; a line the table refuses is dropped.
template <class F>
bool pripojRadekN(MemTable& t, F&& vypln)
{
    try {
        // An exception from vypln is handled like a refused Post: the open row is cancelled and
        // the caller gets false, so it must count lines by the result.
        t.Append();
        vypln();
        if (t.state() == MemTable::State::Browse) return false;   // its own handler dropped it
        t.Post();
        return true;
    } catch (const std::exception&) {
        if (t.state() != MemTable::State::Browse) t.Cancel();
        return false;
    }
}

// "Upravit nabídku" takes the order's lines (their items into `polozkyNabidky`, their prices into
// `ceny`) and empties them; the need of the sales either way.
std::optional<TabulkaPotrebyN> potrebaANabidkaN(db::Transaction& tr, const ZadaniNavrhu& z, QList<CenaRadku>& ceny, MemTable& radky,
                                                QSet<QString>& polozkyNabidky)
{
    if (z.upravaNabidky) {
        for (int i = 0; i < radky.RecordCount(); ++i) {
            const auto hodnota = [&](const char* pole) {
                const int f = radky.fieldIndex(QLatin1String(pole));
                return f >= 0 ? radky.shownValueAt(i, f) : QVariant();
            };
            const QString c = hodnota("CISLO").toString().trimmed();
            // A line without an item has nothing to look up, so neither it nor its price is
            // carried over.
            if (c.isEmpty()) continue;
            polozkyNabidky.insert(c);
            ceny.append({c, hodnota("CENA").value<Currency>(), hodnota("CENACM").value<Currency>()});
        }
        // The demand, like the prices above, is read from the lines and so must be ready before
        // EmptyTable removes them. An edit still open is cancelled first.
        std::optional<TabulkaPotrebyN> potreba = pripravPotrebuN(tr, z, &radky);
        if (radky.state() != MemTable::State::Browse) radky.Cancel();
        radky.EmptyTable();
        return potreba;
    }
    return pripravPotrebuN(tr, z, nullptr);
}

// The statement of the items the proposal goes through.
QString dotazVyberuN(const ZadaniNavrhu& z)
{
    // As 'N' sorts after 'A', the maximum of SKRYTA is 'A' only when no card of the item in the
    // range says 'N': cards 'A' and 'N' give 'N', a visible item. KOEFMJ takes the minimum, so a
    // negative mark is not lost.
    QString sql = QStringLiteral(
        "select S011.CISLO, max(S010.NAZEV) as NAZEV, sum(S011.ZUST) as CELKZUST, sum(S011.MNOZREZ) as CELKREZ,"
        " min(S010.KOEFMJ) as KOEFMJ, max(coalesce(S011.SKRYTA, 'N')) as SKRYTA"
        "  from S011 join S010 on S010.CISLO = S011.CISLO"
        " where S011.SKLAD between :SKLAD1 and :SKLAD2");
    // When an offer is edited the item range does not apply; the loop in naplnObjednavkuN keeps
    // just the items the offer had.
    if (!z.upravaNabidky) sql += QStringLiteral(" and S011.CISLO between :CISLO1 and :CISLO2");
    // A negative package count or minimum marks a hidden item.
    if (!z.skryte || z.upravaNabidky) sql += QStringLiteral(" and (S010.KOEFMJ >= 0) and (S010.MINMNOZ >= 0)");
    if (!z.upravaNabidky) {
        if (z.vynechatDot) sql += QStringLiteral(" and (coalesce(S010.INFOJ, '') = '')");
        if (!z.nazev.isEmpty()) sql += QStringLiteral(" and (S011.NAZEV = :NAZEV1)");
    }
    sql += QStringLiteral(" group by S011.CISLO order by S011.CISLO");
    return sql;
}

// The suppliers' offers (`nabidka`) or their prices of an item.
QList<NabidkaDodavatele> dodavateleN(db::Query& q, bool nabidka)
{
    QList<NabidkaDodavatele> l;
    for (; !q.Eof(); q.Next()) {
        NabidkaDodavatele n;
        n.nazev = textN(q, "NAZEV").trimmed();
        n.kodyPol = textN(q, "KODYPOL");
        n.cena3 = castkaN(q, "CENA3");
        n.menaCeniku = textN(q, "MENACENIKU").trimmed();
        // The price statement has no such columns, so they are read only for offers; otherwise
        // they keep the defaults of the structure.
        if (nabidka) {
            n.cena = castkaN(q, "CENA");
            n.stav = castkaN(q, "STAV");
            n.cenaNab = castkaN(q, "CENANAB");
            n.mena = textN(q, "MENA").trimmed();
        }
        l.append(n);
    }
    return l;
}

// The offer's price of an item, if the offer has the item.
const CenaRadku* cenaNabidkyN(const QList<CenaRadku>& ceny, const QString& cislo)
{
    // The pointer leads into `ceny`, so the list must not change while it is used. If an item is
    // on several lines, the first price is taken.
    for (const CenaRadku& c : ceny)
        if (c.cislo.compare(cislo, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Fills the supplier order. For each selected item it gathers stock, open orders and sales, lets
// VypocetNavrhu propose a quantity, applies the user's filters, compares prices and appends a
// line. The tests are arranged so that the supplier statements run only for items whose quantity
// survived.
int naplnObjednavkuN(db::Transaction& tr, const ZadaniNavrhu& z, QList<CenaRadku>& ceny, MemTable& radky,
                     const PrubehNavrhu& prubeh)
{
    // Zero switches the price comparison off as a filter; the difference is still worked out and
    // stored in CENROZ.
    const double minRozdil = CastkaTextu(z.cenRoz).toDouble();
    const Currency procento = CastkaTextu(z.procento);

    // "Upravit nabídku": the items of the order's lines with their prices.
    QSet<QString> polozkyNabidky;
    const std::optional<TabulkaPotrebyN> potreba = potrebaANabidkaN(tr, z, ceny, radky, polozkyNabidky);

    db::Query m(tr, dotazVyberuN(z));
    nastavRozsahyN(m, z);

    DotazPolozkyN prodej(tr, QStringLiteral("select sum(B.MNOZ) as MNOZ from S022 B"
                                           " where B.DATUM between :DATUM1 and :DATUM2"
                                           "   and ((B.DP between :DP1 and :DP2) or (B.DP = '61'))"
                                           "   and B.SKLAD between :SKLAD1 and :SKLAD2 and B.CISLO = :CISLO"));
    // Open orders of suppliers off the firm's route 9 and not waiting in a container.
    DotazPolozkyN objednano(
        tr, QLatin1String(kOtevreneObjednavkyN)
                + QStringLiteral("   and S044.SKLAD between :SKLAD1 and :SKLAD2"
                                 "   and not exists (select 1 from H031 F where F.NAZEV = S043.NAZEVDO and F.TRASA = 9)"
                                 "   and coalesce(upper(S043.STAV collate PXW_CSY), '') <> 'KONTEJNER'"));
    DotazPolozkyN maximum(tr, QStringLiteral("select sum(MAX_1) as MAX1 from S011 where SKLAD = 1 and CISLO = :CISLO"));
    DotazPolozkyN polozka(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, CENA, STAT1, POZNAMKA1, ANAL"
                                            "  from S010 where CISLO = :CISLO"));
    DotazPolozkyN sklad4(tr, QStringLiteral("select ZUST from S011 where CISLO = :CISLO and SKLAD = 4"));
    // The offers are queried only where their table exists. Without it the list of offers stays
    // empty and PorovnejNabidky has only the suppliers' price lists to go by.
    const bool maNabidky = db::tableExists(tr, QStringLiteral("S125"));
    std::optional<DotazPolozkyN> nabidky;
    if (maNabidky)
        nabidky.emplace(tr, QStringLiteral(
                                "select F.NAZEV, F.SMLOUVA as KODYPOL, B.CENA, B.STAV, B.CENANAB, A.MENA, C.CENA3,"
                                "       F.MENA as MENACENIKU"
                                "  from S123 B left join H031 F on F.CISLO = B.CISDOD"
                                "              left join S125 A on A.CISDOD = B.CISDOD"
                                "              left join S013 C on C.CISDOD = B.CISDOD and C.CISLO = B.CISLO"
                                " where B.CISLO = :CISLO and A.ZPUS = 1 and A.TYP = 2"));
    DotazPolozkyN cenyDodavatelu(tr, QStringLiteral("select F.NAZEV, F.SMLOUVA as KODYPOL, C.CENA3, F.MENA as MENACENIKU"
                                                   "  from S013 C left join H031 F on F.CISLO = C.CISDOD"
                                                   " where C.CISLO = :CISLO"));

    int pocet = 0;
    const QList<RadekVyberuN> vyber = nactiVyberN(m);
    for (int i = 0; i < vyber.size(); ++i) {
        const RadekVyberuN& rv = vyber[i];
        // Reported before any item is skipped, so the progress reaches the end whatever the
        // filters leave out.
        if (prubeh) prubeh(i + 1, int(vyber.size()));
        const QString cislo = rv.cislo;
        if (z.upravaNabidky && !polozkyNabidky.contains(cislo)) continue;
        db::Query& p = polozka.pro(cislo, z);
        const QString stat1 = textN(p, "STAT1").trimmed();
        const QString pozn1 = textN(p, "POZNAMKA1");

        VstupNavrhu v;
        v.zust = rv.zust;
        v.rezerv = rv.rezerv;
        v.objednano = castkaN(objednano.pro(cislo, z), "MNOZPOZ");
        v.maximum = castkaN(maximum.pro(cislo, z), "MAX1");
        // OLD must be the whole note, END may stand anywhere in it: "END 2" counts, "OLD 2" does
        // not.
        v.old = pozn1.trimmed() == QLatin1String("OLD");
        v.end = pozn1.contains(QLatin1String("END"));
        v.vyjimka = JeVyjimka(stat1, z.vyjimky);
        v.doplnSklad1 = z.doplnSklad1;
        v.upravaNabidky = z.upravaNabidky;
        const Currency prodano = castkaN(prodej.pro(cislo, z), "MNOZ");
        // With a percent of zero, or for an edited offer, the plain sales of the period are the
        // demand; otherwise it is the sum already multiplied and rounded in pripravPotrebuN.
        v.potreba = (z.upravaNabidky || procento.isZero()) ? prodano : potrebaPolozkyN(*potreba, cislo);
        if (z.doplnSklad1) v.zust4 = castkaN(sklad4.pro(cislo, z), "ZUST");
        VysledekNavrhu n = VypocetNavrhu(v);

        // A zero percent means listing the items themselves, so a proposal of exactly 0 becomes 1,
        // while a negative one is still dropped below. The two filters after it must stay there,
        // since they set the quantity back to 0.
        if (n.mnoz.isZero() && procento.isZero()) n.mnoz = Currency::fromInt(1);
        if (procento.isZero() && z.bezPohybu && prodano > Currency()) n.mnoz = Currency();
        if (z.jenPneu && !JePneu(stat1)) n.mnoz = Currency();
        if (n.mnoz <= Currency()) continue;

        const CenaRadku* cenaNabidky = z.upravaNabidky ? cenaNabidkyN(ceny, cislo) : nullptr;
        const QList<NabidkaDodavatele> nab = nabidky ? dodavateleN(nabidky->pro(cislo, z), true) : QList<NabidkaDodavatele>();
        const QList<NabidkaDodavatele> cen = dodavateleN(cenyDodavatelu.pro(cislo, z), false);
        const PorovnaniNabidek pn =
            PorovnejNabidky(cislo, nab, cen, z.kurzy, cenaNabidky ? cenaNabidky->cena : Currency(), minRozdil);
        // Without a minimum difference the prices do not decide. The stock condition then narrows
        // the choice: 1 wants a positive stock, 2 a stock of exactly zero.
        bool vzit = minRozdil > 0 ? pn.vyhovuje : true;
        if (z.stavSkladu == 1) vzit = vzit && v.zust > Currency();
        else if (z.stavSkladu == 2) vzit = vzit && v.zust.isZero();
        if (!vzit) continue;

        const bool skryta = rv.koefMJ < Currency() || rv.skryta;
        const bool ulozeno = pripojRadekN(radky, [&] {
            zapisPoleN(radky, "SKLAD", z.skladRadku);
            // The number comes from the lines already stored, so items skipped or refused leave no
            // gaps.
            zapisPoleN(radky, "RADEVCIS", pocet + 1);
            zapisPoleN(radky, "CISLO", cislo);
            zapisPoleN(radky, "NAZEV", textN(p, "NAZEV"));
            zapisPoleN(radky, "POPIS", textN(p, "POPIS"));
            zapisPoleN(radky, "MJ", textN(p, "MJ"));
            zapisPoleN(radky, "MNOZ", QVariant::fromValue(n.mnoz));
            zapisPoleN(radky, "CENA", QVariant::fromValue(cenaNabidky ? cenaNabidky->cena : castkaN(p, "CENA")));
            if (cenaNabidky) zapisPoleN(radky, "CENACM", QVariant::fromValue(cenaNabidky->cenaCM));
            // These replace the unit written above, so they must follow it; an item with both
            // marks ends with END.
            if (v.old) zapisPoleN(radky, "MJ", QStringLiteral("OLD"));
            if (v.end) zapisPoleN(radky, "MJ", QStringLiteral("END"));
            zapisPoleN(radky, "POZNAMKA2", n.poznamka);
            zapisPoleN(radky, "VYKON", cislo.left(4));
            zapisPoleN(radky, "ANAL", textN(p, "ANAL").left(1));
            zapisPoleN(radky, "POZNAMKA1", pozn1.left(50));
            zapisPoleN(radky, "CENROZ", QVariant::fromValue(pn.smluvni - pn.nejlepsi));
            zapisPoleN(radky, "VYBERCENROZ", minRozdil > 0 ? 1 : 0);
            if (minRozdil > 0 || z.upravaNabidky) {
                // The supplier given in the settings comes first, and the cheapest competitor is
                // named only when none was given.
                const QString dod = !z.dodavatel.trimmed().isEmpty() ? z.dodavatel.trimmed() : pn.dodavatel;
                if (!dod.isEmpty()) zapisPoleN(radky, "POZNAMKA3", dod);
            }
            zapisPoleN(radky, "SKRYTA", skryta ? 1 : 0);
            zapisPoleN(radky, "JESTAV", pn.jeStav ? 1 : 0);
        });
        if (ulozeno) ++pocet;
    }
    return pocet;
}

// Fills the transfer from the source warehouse to warehouse 4. The old lines are removed first,
// then each card of the source goes through VypocetPrevodu with the branch's stock and both
// demands, and only results marked as a line are written.
int naplnPrevodkuN(db::Transaction& tr, const ZadaniNavrhu& z, MemTable& radky, const PrubehNavrhu& prubeh)
{
    if (radky.state() != MemTable::State::Browse) radky.Cancel();
    radky.EmptyTable();
    const TabulkaPotrebyN potreba = pripravPotrebuN(tr, z, nullptr);

    QString sql = QStringLiteral("select CISLO, ZUST as CELKZUST, MNOZREZ as CELKREZ from S011"
                                 " where SKLAD = :SKLAD and CISLO between '' and 'ZZZZZZZZZZZZZZZ'");
    if (!z.nazev.isEmpty()) sql += QStringLiteral(" and (NAZEV = :NAZEV1)");
    sql += QStringLiteral(" order by CISLO");
    db::Query m(tr, sql);
    // Set by hand, because nastavRozsahyN knows just SKLAD1 and SKLAD2; that call is still needed
    // for NAZEV1.
    m.ParamByName(QStringLiteral("SKLAD")).setInteger(z.zdrojSklad);
    nastavRozsahyN(m, z);

    DotazPolozkyN pobocka(tr, QStringLiteral("select coalesce(sum(ZUST), 0) as CELKZUST, coalesce(sum(MNOZREZ), 0) as CELKREZ,"
                                            "       coalesce(sum(NVYDEJ), 0) as CELKNVYD"
                                            "  from S011 where SKLAD = 4 and CISLO = :CISLO"));
    // Counts open orders over all warehouses; in the transfer this figure is only shown in the
    // note and does not influence the quantity.
    DotazPolozkyN objednano(tr, QLatin1String(kOtevreneObjednavkyN));
    DotazPolozkyN polozka(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD, SK, DRUH, TYP1, TYP2, TYPD,"
                                            "       KATSLEV, VAHA, OBJEM, STAT1, POZNAMKA1"
                                            "  from S010 where CISLO = :CISLO"));
    int pocet = 0;
    const QList<RadekVyberuN> vyber = nactiVyberN(m);
    for (int i = 0; i < vyber.size(); ++i) {
        const RadekVyberuN& rv = vyber[i];
        if (prubeh) prubeh(i + 1, int(vyber.size()));
        const QString cislo = rv.cislo;
        VstupPrevodu v;
        v.zust1 = rv.zust;
        v.rezerv1 = rv.rezerv;
        db::Query& b = pobocka.pro(cislo, z);
        v.zust4 = castkaN(b, "CELKZUST");
        v.rezerv4 = castkaN(b, "CELKREZ");
        v.nvydej4 = castkaN(b, "CELKNVYD");
        v.objednano = castkaN(objednano.pro(cislo, z), "MNOZPOZ");
        v.potreba1 = potrebaSkladuN(potreba, cislo, 1);
        v.potreba4 = potrebaSkladuN(potreba, cislo, 4);
        db::Query& p = polozka.pro(cislo, z);
        v.stat1 = textN(p, "STAT1").trimmed();
        v.vyjimka = JeVyjimka(v.stat1, z.vyjimky);
        const VysledekPrevodu r = VypocetPrevodu(v);
        if (!r.radek) continue;

        const QString typD = textN(p, "TYPD").trimmed();
        bool ok = false;
        const int pasmo = typD.toInt(&ok);
        // TYPD is read as the number of a tax band: "1" takes dph1, "2" takes dph2, and other
        // numbers or text that is no number give a rate of 0.
        const double sazba = !ok ? 0 : pasmo == 1 ? z.dph1 : pasmo == 2 ? z.dph2 : 0;
        const bool ulozeno = pripojRadekN(radky, [&] {
            zapisPoleN(radky, "SKLAD", z.zdrojSklad);
            zapisPoleN(radky, "RADEVCIS", pocet + 1);
            zapisPoleN(radky, "CISLO", cislo);
            for (const char* pole : {"NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV"})
                zapisPoleN(radky, pole, textN(p, pole));
            zapisPoleN(radky, "MNOZ", QVariant::fromValue(r.mnoz));
            zapisPoleN(radky, "CENA", QVariant::fromValue(castkaN(p, "CENA")));
            // With sDph the price including tax goes into PCENA as well, while MPCENA and MPCENAD
            // keep both card prices whatever the setting.
            zapisPoleN(radky, "PCENA", QVariant::fromValue(castkaN(p, z.sDph ? "PCENAD" : "PCENA")));
            zapisPoleN(radky, "PCENAD", QVariant::fromValue(castkaN(p, "PCENAD")));
            zapisPoleN(radky, "VAHA", QVariant::fromValue(castkaN(p, "VAHA")));
            zapisPoleN(radky, "OBJEM", QVariant::fromValue(castkaN(p, "OBJEM")));
            zapisPoleN(radky, "MPCENA", QVariant::fromValue(castkaN(p, "PCENA")));
            zapisPoleN(radky, "MPCENAD", QVariant::fromValue(castkaN(p, "PCENAD")));
            zapisPoleN(radky, "POZNAMKA2", r.poznamka);
            zapisPoleN(radky, "SAZBADPH", QVariant::fromValue(Currency::fromDouble(sazba)));
        });
        if (ulozeno) ++pocet;
    }
    return pocet;
}

} // namespace

// Opens the lines if needed, loads the exchange rates and hands over to one of the two fills
// inside a single reading of the firm's data. The settings are taken by value, so the rates filled
// in here do not reach the caller's copy. Returns the number of lines stored.
int NaplnNavrh(ZadaniNavrhu z, QList<CenaRadku>& ceny, MemTable& radky, const PrubehNavrhu& prubeh)
{
    if (!radky.isActive()) radky.Open();
    return VCteniFirmy([&](db::Transaction& tr) {
        z.kurzy.eur = kurzMenyN(tr, QStringLiteral("EUR"));
        z.kurzy.pln = kurzMenyN(tr, QStringLiteral("PLN"));
        {
            // a rate given for an amount (100 forints) per one unit
            db::Query q(tr, QStringLiteral("select Kod, Kurz, Mnozstvi from HS03"));
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const double k = castkaN(q, "KURZ").toDouble();
                // A missing amount counts as 1, and qMax prevents dividing by zero. A rate of 6.5
                // for 100 units is stored as 0.065; a rate that is not positive is not stored, and
                // kurz then answers 1.0.
                const int mnozstvi = q.FieldByName(QStringLiteral("MNOZSTVI")).isNull() ? 1 : q.FieldByName(QStringLiteral("MNOZSTVI")).AsInteger();
                if (k > 0) z.kurzy.jine.insert(textN(q, "KOD").trimmed().toUpper(), k / qMax(1, mnozstvi));
            }
        }
        // The lines are shown once, when all are in.
        radky.DisableControls();
        // The destructor switches the controls back on however the fill ends, also when it throws.
        struct Zpet {
            MemTable& t;
            ~Zpet() { t.EnableControls(); }
        } zpet{radky};
        // Editing an offer goes to the supplier order even in mode 2, because only that fill works
        // with the offer's lines and prices.
        if (z.rezim == 2 && !z.upravaNabidky) return naplnPrevodkuN(tr, z, radky, prubeh);
        return naplnObjednavkuN(tr, z, ceny, radky, prubeh);
    });
}

} // namespace stock::objednavkyv
