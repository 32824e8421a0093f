// The small-asset prints' data: the overview of cards, a movement document,
// the cards with their movements.
#include "assets/tiskdm.h"
#include <QVariant>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace {

QString textDM(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The responsible places are a list the firm's database may not have.
bool existuje(db::Transaction& t, const char* tabulka)
{
    // Firebird keeps unquoted table names in upper case, so callers must pass them that way. A
    // count returns one row in any case, hence no Eof test.
    db::Query q(t, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(QLatin1String(tabulka));
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}
bool maHC56(db::Transaction& t) { return existuje(t, "HC56"); }

// Stands for a date not filled in. The filters compare with a strict >, so this day and anything
// earlier sets no condition.
const QDate kPrazdneDatum(1900, 1, 1);

} // namespace

// Conditions and their values are gathered side by side, then the text is put together and the
// values are bound by name. A filter left empty adds neither, and all conditions are joined with
// "and".
void NactiSeznamDM(db::Transaction& t, const VolbySeznamuDM& v, MemTable& radky)
{
    const bool odp = maHC56(t);
    // Without HC56 the name column is still selected, as a typed null, so `radky` gets NazevOdp in
    // either case. Left joins keep cards whose centre or analytics has no row in the lists. A null
    // OPRAVKY counts as zero; otherwise the remaining price would be null too.
    QString sql = QStringLiteral("select A.*, %1 as NazevOdp, B.NAZEV as NazevStred, C.NAZEV as NazevAnal,\n"
                                 "  A.KC - coalesce(A.OPRAVKY, 0) as ZustCena\n"
                                 "  from D020 A\n%2"
                                 "  left join HC51 B on B.STRED = A.STRED\n"
                                 "  left join HC52 C on C.STRED = A.STRED and C.ANAL = A.ANAL")
                      .arg(odp ? QStringLiteral("D.NAZEV") : QStringLiteral("cast(null as varchar(40))"),
                           odp ? QStringLiteral("  left join HC56 D on D.CISODP = A.ODP\n") : QString());
    QStringList podminky;
    std::vector<std::pair<QString, QVariant>> hodnoty;
    // A lower bound alone asks for equality, not for an open range; an upper bound alone leaves
    // the range open below. An invalid QVariant means no bound, which is what `text` and `cislo`
    // return for blank texts and for numbers of zero or less.
    auto rozsah = [&](const char* sloupec, const char* par, const QVariant& od, const QVariant& po) {
        const QString p = QLatin1String(par);
        if (od.isValid()) {
            podminky << (po.isValid() ? QStringLiteral("(%1 >= :%21)") : QStringLiteral("(%1 = :%21)")).arg(QLatin1String(sloupec), p);
            hodnoty.emplace_back(p + QLatin1Char('1'), od);
        }
        if (po.isValid()) {
            podminky << QStringLiteral("(%1 <= :%22)").arg(QLatin1String(sloupec), p);
            hodnoty.emplace_back(p + QLatin1Char('2'), po);
        }
    };
    const auto text = [](const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed()); };
    const auto cislo = [](qint64 n) { return n > 0 ? QVariant(n) : QVariant(); };
    rozsah("A.SEZNAM", "SEZNAM", text(v.seznam1), text(v.seznam2));
    rozsah("A.INVCIS", "INVCIS", cislo(v.invCis1), cislo(v.invCis2));
    rozsah("A.ODP", "ODP", cislo(v.odp1), cislo(v.odp2));
    rozsah("A.DRUH", "DRUH", text(v.druh1), text(v.druh2));
    rozsah("A.STRED", "STRED", text(v.stred1), text(v.stred2));
    rozsah("A.ANAL", "ANAL", text(v.anal1), text(v.anal2));
    // Dates do not go through `rozsah`: a first date alone means from that day on, not just that
    // day.
    if (v.datum1.isValid() && v.datum1 > kPrazdneDatum) {
        podminky << QStringLiteral("(A.DATZAR >= :DATUM1)");
        hodnoty.emplace_back(QStringLiteral("DATUM1"), v.datum1);
    }
    if (v.datum2.isValid() && v.datum2 > kPrazdneDatum) {
        podminky << QStringLiteral("(A.DATZAR <= :DATUM2)");
        hodnoty.emplace_back(QStringLiteral("DATUM2"), v.datum2);
    }
    // the marks as typed, each bound by itself
    QStringList znaky;
    // Blank parts are dropped and the rest trimmed, so "A, ,B" gives the two marks A and B, bound
    // as ZNAK0 and ZNAK1.
    for (const QString& z : v.znak.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!z.trimmed().isEmpty()) znaky << z.trimmed();
    if (!znaky.isEmpty()) {
        QStringList par;
        for (int i = 0; i < znaky.size(); ++i) {
            // a mark longer than the column is compared, not refused
            par << QStringLiteral("cast(:ZNAK%1 as varchar(60))").arg(i);
            hodnoty.emplace_back(QStringLiteral("ZNAK%1").arg(i), znaky[i]);
        }
        podminky << QStringLiteral("(A.ZNAK in (%1))").arg(par.join(QLatin1Char(',')));
    }
    // Marked cards narrow the other filters and do not replace them: a marked card outside a given
    // range is still left out. With nothing marked there is no condition.
    if (!v.oznacene.empty()) {
        QStringList par;
        for (size_t i = 0; i < v.oznacene.size(); ++i) {
            par << QStringLiteral(":K%1").arg(i);
            hodnoty.emplace_back(QStringLiteral("K%1").arg(i), v.oznacene[i]);
        }
        podminky << QStringLiteral("(A.INVCIS in (%1))").arg(par.join(QLatin1Char(',')));
    }
    // With a print date the list shows the register as of that day: cards entered by then and not
    // yet disposed of. A card disposed of on the day itself is left out, one disposed of the day
    // after is kept. The value is added even when disposed cards are included, because the DATZAR
    // condition uses it too.
    if (v.datSplat1.isValid() && v.datSplat1 > kPrazdneDatum) {
        if (!v.vcetneVyrazenych) podminky << QStringLiteral("((A.DatVyr is null) or (A.DatVyr > :DATUMTISK))");
        podminky << QStringLiteral("(A.DATZAR <= :DATUMTISK)");
        hodnoty.emplace_back(QStringLiteral("DATUMTISK"), v.datSplat1);
    } else if (!v.vcetneVyrazenych) {
        // Without a print date, any disposal date excludes the card.
        podminky << QStringLiteral("(A.DatVyr is null)");
    }
    for (int i = 0; i < podminky.size(); ++i) sql += (i == 0 ? QStringLiteral("\n where ") : QStringLiteral("\n   and ")) + podminky[i];
    // Rows go by `prehled`, columns by `trideni`. In rows 1 to 3 each order starts with the row's
    // own grouping columns, so a group stays together whatever sorting is chosen; INVCIS comes
    // last to settle ties.
    static const char* const poradi[4][5] = {
        {"A.INVCIS", "A.Nazev, A.InvCis", "A.ODP, A.INVCIS", "A.STRED, A.INVCIS", "A.STRED, A.ANAL, A.INVCIS"},
        {"A.ODP, A.INVCIS", "A.ODP, A.Nazev, A.INVCIS", "A.ODP, A.INVCIS", "A.ODP, A.STRED, A.INVCIS", "A.ODP, A.STRED, A.ANAL, A.INVCIS"},
        {"A.STRED, A.INVCIS", "A.STRED, A.Nazev, A.INVCIS", "A.STRED, A.ODP, A.INVCIS", "A.STRED, A.INVCIS", "A.STRED, A.ANAL, A.INVCIS"},
        {"A.STRED, A.ANAL, A.INVCIS", "A.STRED, A.ANAL, A.Nazev, A.INVCIS", "A.STRED, A.ANAL, A.ODP, A.INVCIS", "A.STRED, A.ANAL, A.INVCIS",
         "A.STRED, A.ANAL, A.INVCIS"}};
    // `trideni` is clamped to the table, but a `prehled` outside 0 to 3 adds no order by, and the
    // rows come as the database returns them.
    if (v.prehled >= 0 && v.prehled <= 3)
        sql += QStringLiteral("\n order by ") + QLatin1String(poradi[v.prehled][qBound(0, v.trideni, 4)]);
    db::Query q(t, sql);
    for (const auto& [nazev, hodnota] : hodnoty) q.ParamByName(nazev).setValue(hodnota);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

QString SablonaSeznamuDM(const VolbySeznamuDM& v, const QString& zvolena)
{
    // The committee counts only together with the inventory variant; `komise` alone still gives
    // '1'. Inventory with committee and `prehled` 0 ends the name in "31", after the first six
    // characters of `zvolena`.
    const QChar varianta = v.komise && v.inventarni ? QLatin1Char('3') : v.inventarni ? QLatin1Char('2') : QLatin1Char('1');
    return zvolena.left(6) + varianta + QString::number(qBound(0, v.prehled, 4) + 1);
}

QStringList ParametrySeznamuDM(const VolbySeznamuDM& v, const QStringList& komise)
{
    const auto n = [](qint64 x) { return x > 0 ? QString::number(x) : QString(); };
    // The list has 19 entries in a fixed order, 16 filter values and three committee names. Empty
    // filters keep their place, so inserting a value moves all those behind it.
    QStringList p = {v.seznam1, v.seznam2, n(v.invCis1), n(v.invCis2), n(v.odp1), n(v.odp2), v.druh1, v.druh2,
                     v.stred1,  v.stred2,  v.anal1,      v.anal2,      textDM(v.datum1), textDM(v.datum2), v.znak,
                     textDM(v.datSplat1)};
    // `value` returns an empty text past the end, so the empty list KomiseDM gives without a D001
    // row still fills three places.
    for (int i = 0; i < 3; ++i) p << komise.value(i);
    return p;
}

QStringList KomiseDM(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select IK_JMENO1, IK_JMENO2, IK_JMENO3 from D001"));
    q.ExecQuery();
    if (q.Eof()) return {};
    return {q.field(0).AsString(), q.field(1).AsString(), q.field(2).AsString()};
}

void NactiDokladDM(db::Transaction& t, qint64 doklad, MemTable& radky)
{
    const bool odp = maHC56(t), uzivatele = existuje(t, "H011");
    // The markers are filled by number, not by their place in the text: %1 and %2 belong to HC56,
    // %3 and %4 to H011. Each pair must switch together, since the column needs its join. Place
    // and centre names follow the codes stored in the movement, not those on the card today.
    db::Query q(t, QStringLiteral("select A.*, A.KC - coalesce(A.OPRAVKY, 0) as ODPISVYR, %1 as NazevOdp, B.NAZEV as NazevStred,\n"
                                  "  %3 as UZIVATEL\n  from D043 A\n%2"
                                  "  left join HC51 B on B.STRED = A.STRED\n%4"
                                  " where (A.DOKLAD = :DOKLAD)\n order by A.INVCIS")
                          .arg(odp ? QStringLiteral("D.NAZEV") : QStringLiteral("cast(null as varchar(40))"),
                               odp ? QStringLiteral("  left join HC56 D on D.CISODP = A.ODP\n") : QString(),
                               uzivatele ? QStringLiteral("U.UZIVATEL") : QStringLiteral("cast(null as varchar(30))"),
                               uzivatele ? QStringLiteral("  left join H011 U on U.CU = A.CU\n") : QString()));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

qint64 DokladKartyDM(db::Transaction& t, qint64 invCis, const QString& zmena)
{
    db::Query q(t, QStringLiteral("select min(DOKLAD) from D043 where INVCIS = :INVCIS and ZMENA = :ZMENA"));
    q.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
    q.ParamByName(QStringLiteral("ZMENA")).setString(zmena);
    q.ExecQuery();
    // `min` yields a null row when the card has no such movement, which becomes 0; of several
    // documents the lowest number is taken.
    return q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInt64();
}

void NactiKartyDM(db::Transaction& t, const std::vector<qint64>& karty, MemTable& radky)
{
    QStringList par;
    for (size_t i = 0; i < karty.size(); ++i) par << QStringLiteral(":K%1").arg(i);
    // "in ()" is not valid SQL, so an empty list asks for card 0 and no parameter is bound.
    if (par.isEmpty()) par << QStringLiteral("0");
    // Movements lead the query: a card without any gives no row, and a movement whose card is gone
    // keeps its row with null card columns. The Dok prefix keeps movement values apart from
    // same-named card columns in A.*. The unit price avoids dividing by zero: Kc 1000 with Mnoz 4
    // gives 250.00, Mnoz 0 gives 0. Movements of one card on the same day have no set order.
    db::Query q(t, QStringLiteral("select A.*, A.KC - coalesce(A.OPRAVKY, 0) as ZustCena, E.NAZEV as NazevStred,\n"
                                  "  B.Doklad, B.DatPoh as DokDatPoh, B.Druh as DokDruh, B.Zmena as DokZmena, B.Obdobi as DokObdobi,\n"
                                  "  B.Kc as DokKc, B.Mnoz as DokMnoz, B.Opravky as DokOpravky,\n"
                                  "  iif(B.Mnoz > 0, cast(B.Kc / B.Mnoz as numeric(15,2)), 0) as DokCena,\n"
                                  "  B.Odp as DokOdp, B.Stred as DokStred, B.Anal as DokAnal, B.Vykon as DokVykon, B.Zakazka as DokZakazka,\n"
                                  "  B.OdpB as DokOdpB, B.StredB as DokStredB, B.AnalB as DokAnalB, B.VykonB as DokVykonB,\n"
                                  "  B.ZakazkaB as DokZakazkaB, C.Nazev as NazevDruh, C.ZpusOdp, C.UcetMaj, C.UcetOpr\n"
                                  "  from D043 B\n  left join D020 A on A.InvCis = B.InvCis\n  left join DC01 C on C.Druh = A.Druh\n"
                                  "  left join HC51 E on E.STRED = A.STRED\n"
                                  " where (B.InvCis in (%1))\n order by B.InvCis, B.DatPoh")
                          .arg(par.join(QLatin1Char(','))));
    for (size_t i = 0; i < karty.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(karty[i]);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}
