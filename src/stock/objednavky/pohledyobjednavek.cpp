// The marking views and the state note of the orders received.
#include "stock/objednavky/pohledyobjednavek.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"

namespace stock::objednavky {

// Reads the marks only and changes none of them. The list comes in ascending order of EvidCis and
// is empty when no order carries mark 2 or 3.
QList<int64_t> NovePrijateObjednavky(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select EvidCis from S041\n where (TiskObj in (2,3))\n order by EvidCis"));
    QList<int64_t> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    return r;
}

// Writes nothing itself: it fills in the routine name, the message for a failure and the work, and
// the update happens only when the caller has `prace` run.
TUkonKnihy UkonVynulovaniNovych()
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.mnuF8A21Click");
    u.zprava = QStringLiteral("Nepodařilo se zapsat výmaz příznaku nově přijatých objednávek !");
    u.prace = [](TTransakceKnihy& k) {
        // The same condition NovePrijateObjednavky reads by, so orders with other marks keep them
        // and a second run finds nothing left to change.
        db::Query q(k.rok, QStringLiteral("update S041 set\nTiskObj = 4\nwhere (TiskObj in (2,3))"));
        q.ExecQuery();
    };
    return u;
}

// The customer comes from the address row H031, not from the order: an order whose NazevDO has no
// such row still gives its number but adds no name to `firmy`. An order without a term drops out,
// as a null Termin never passes the comparison.
VyberTerminu ObjednavkyPodleTerminu(db::Transaction& tr, const QDate& termin, DruhTerminu druh, bool jenSPoznamkou)
{
    // The term is a timestamp: a term on the day asked, at any hour, is due.
    QString sql = QStringLiteral("select distinct A.EvidCis, B.Nazev\nfrom S041 A left join H031 B on B.Nazev = A.NazevDO\n"
                                 " where (A.Datum is not null)\nand (A.DatVyriz is null)\nand (A.Termin < :Termin)");
    if (druh == DruhTerminu::Nepotvrzene) sql += QStringLiteral("\nand (A.DatPotvrz is null)");
    if (druh == DruhTerminu::Potvrzene) sql += QStringLiteral("\nand (A.DatPotvrz is not null)");
    // An order without an address row has a null note here, which coalesce makes empty, so it is
    // left out together with the customers whose note is empty.
    if (jenSPoznamkou) sql += QStringLiteral("\nand (coalesce(B.Poznamka,'') <> '')");
    sql += QStringLiteral("\norder by 1");
    db::Query q(tr, sql);
    // The bound is midnight after the day asked and is itself excluded: for 15.3.2024 it is
    // 16.3.2024 0:00, so a term of 15.3. at 18:30 is taken and one of 16.3. at 0:00 is not.
    q.ParamByName(QStringLiteral("Termin")).setDateTime(QDateTime(termin.addDays(1), QTime(0, 0)));
    VyberTerminu v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int64_t c = q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
        // "distinct" works on the pair of number and name, so a number could come back with a
        // second name; the check keeps each number once, in the query's order.
        if (!v.cisla.contains(c)) v.cisla << c;
        const QString f = q.FieldByName(QStringLiteral("NAZEV")).isNull() ? QString() : q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        if (!f.isEmpty() && !v.firmy.contains(f)) v.firmy << f;
    }
    return v;
}

QDate DatumTerminu(const QString& text, const QDate& vychozi)
{
    const QString t = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    const std::optional<QDate> d = format::strToDate(t);
    return d && d->isValid() ? *d : vychozi;
}

QStringList TextyStavuObjednavky(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select Text from SC12\n where (Druh = 'P')\n order by Poradi"));
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << (q.FieldByName(QStringLiteral("TEXT")).isNull() ? QString() : q.FieldByName(QStringLiteral("TEXT")).AsString().trimmed());
    return r;
}

TUkonKnihy UkonStavuObjednavky(int64_t evidCis, const QString& text, int cu)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.mnuZDClick");
    u.zprava = QStringLiteral("Poznámku k objednávce se nepodařilo zapsat !");
    u.klice = QString::number(evidCis);
    // The values are captured by copy because the work runs after this function has returned; a
    // reference to `text` would be dangling by then.
    u.prace = [evidCis, text, cu](TTransakceKnihy& k) {
        db::Query q(k.rok, QStringLiteral("update S041 set ZPUSODBERU = :ZPUSODBERU\n where EVIDCIS = :EVIDCIS"));
        // The column holds 20 characters; the history keeps the whole note.
        q.ParamByName(QStringLiteral("ZPUSODBERU")).setString(text.left(20));
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
        q.ExecQuery();
        db::Query h(k.rok, QStringLiteral("insert into S072 (EvidCis,TEXT,CU)\n  values (:EvidCis,:TEXT,:CU)"));
        h.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        // The prefix counts towards the 250 characters: it takes 25 of them, which leaves 225 for
        // the note.
        h.ParamByName(QStringLiteral("TEXT")).setString((textZapsanStav + text).left(250));
        h.ParamByName(QStringLiteral("CU")).setInteger(cu);
        h.ExecQuery();
    };
    return u;
}

} // namespace stock::objednavky
