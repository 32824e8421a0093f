// The internal note of an order.
#include "stock/objednavky/poznamkyobjednavek.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::objednavky {

// An order that does not exist and an order whose note is NULL both give a null QString, so the
// caller cannot tell them apart here.
QString InterniPoznamka(db::Transaction& tr, int64_t evidCis)
{
    db::Query q(tr, QStringLiteral("select PoznamkaI from S041 where EvidCis = :EvidCis"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    // Eof is tested first, so the field is read only when the query gave a row.
    return q.Eof() || q.FieldByName(QStringLiteral("POZNAMKAI")).isNull() ? QString()
                                                                          : q.FieldByName(QStringLiteral("POZNAMKAI")).AsString();
}

// Nothing is written here: the function only describes the work, and the update happens when prace
// is called with a transaction. prace holds its own copies of the number and the text, so it may
// run after the caller's variables are gone.
TUkonKnihy UkonInterniPoznamky(int64_t evidCis, const QString& text)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.mnuF8A32Click");
    u.zprava = QStringLiteral("Nepodařilo se zapsat interní poznámku objednávky !");
    u.klice = QString::number(evidCis);
    const QString t = text.left(250);
    u.prace = [evidCis, t](TTransakceKnihy& k) {
        db::Query q(k.rok, QStringLiteral("update S041 set\n  PoznamkaI = :PoznamkaI\n where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("PoznamkaI")).setString(t);
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
    };
    return u;
}

// Lines of the order sharing one Cislo become one item: quantities are summed, while texts and
// stock take the maximum, so of differing notes only the greatest is seen.
QList<PolozkaSouhrnu> SouhrnObjednavky(db::Transaction& tr, int64_t evidCis)
{
    // MnozPoz lets an over-delivered line reduce the open quantity, while CelkemObj leaves such
    // lines out. Lines of 10 ordered with 4 delivered and 5 ordered with 7 delivered give MnozPoz
    // 6 - 2 = 4, but add 6 to CelkemObj if their order is dated and has no DatVyriz.
    db::Query q(tr, QStringLiteral(
                        "select B.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.MJ) as MJ, sum(MnozObj) as MnozObj,"
                        " sum(MnozDod) as MnozDod,\n"
                        "sum(B.MnozObj - B.MnozDod) as MnozPoz, max(C.Zust) as Zust, max(C.ZustSkut) as ZustSkut,"
                        " max(C.MnozRez) as S011MnozRez,\n"
                        "coalesce((select sum(D.MnozObj - D.MnozDod) from S042 D join S041 E on E.EvidCis = D.EvidCis"
                        " where D.Cislo = B.Cislo and D.MnozObj > D.MnozDod and E.DatVyriz is null and E.Datum is not null),0)"
                        " as CelkemObj,\n"
                        "max(D.Info8) as Skladnik, max(B.Poznamka2) as Poznamka2\n"
                        "from S042 B left join S041 A on A.EvidCis = B.EvidCis\n"
                        "left join S011 C on C.Sklad = B.Sklad and C.Cislo = B.Cislo\n"
                        "left join S010 D on D.Cislo = B.Cislo\n"
                        " where B.EvidCis = :EvidCis\n"
                        " group by B.Cislo"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    const auto t = [&](const char* p) {
        const auto f = q.FieldByName(QLatin1String(p));
        return f.isNull() ? QString() : f.AsString().trimmed();
    };
    // NULL becomes zero, as for ZUSTSKUT when the left join finds no S011 card.
    const auto c = [&](const char* p) {
        const auto f = q.FieldByName(QLatin1String(p));
        return f.isNull() ? Currency() : f.AsCurrency();
    };
    QList<PolozkaSouhrnu> r;
    // The values fill PolozkaSouhrnu by position, so their order must follow its declaration; two
    // swapped texts or two swapped amounts would still compile.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.append({t("CISLO"), t("NAZEV"), t("POPIS"), t("MJ"), t("SKLADNIK"), t("POZNAMKA2"), c("MNOZOBJ"), c("MNOZDOD"),
                  c("MNOZPOZ"), c("ZUSTSKUT"), c("CELKEMOBJ")});
    return r;
}

TUkonKnihy UkonPoznamekSouhrnu(int64_t evidCis, const QList<PolozkaSouhrnu>& polozky)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.mnuF8A31Click");
    u.zprava = QStringLiteral("Poznámky v souhrnu se nepodařilo zapsat !");
    u.klice = QString::number(evidCis);
    // The list is copied into the work, so later changes to the caller's items do not reach the
    // database.
    u.prace = [evidCis, polozky](TTransakceKnihy& k) {
        // The condition matches by Cislo, not by line, so lines that had different notes all end
        // with the same one, and an empty note overwrites what was there.
        db::Query q(k.rok, QStringLiteral("update S042 set\nPoznamka2 = :Poznamka2\n where EvidCis = :EvidCis\nand Cislo = :Cislo"));
        for (const PolozkaSouhrnu& p : polozky) {
            q.ParamByName(QStringLiteral("Poznamka2")).setString(p.poznamka.left(250));
            q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            q.ParamByName(QStringLiteral("Cislo")).setString(p.cislo);
            q.ExecQuery();
            q.Close();
        }
    };
    return u;
}

} // namespace stock::objednavky
