/*
 * Compares the turnover columns of S011 with sums over S022 and rewrites them, using SQL text put
 * together from column names and conditions. A check goes from its row in KontrolyKaret through
 * DotazKontroly, which builds the statement, to ProvedKontrolu, which binds dates and range and
 * collects the cards that differ. The repair builds its own update from the same column pairs, and
 * the reservations are recomputed from S042 and S041. All of it runs in the caller's transaction
 * and nothing here commits.
 */
#include "stock/karty/diagnostika.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "stock/karty/sluzbas12.h"

namespace stock {

namespace {

QString textDiag(const char* t) { return QString::fromUtf8(t); }

// These conditions name the lines by the alias A, so a statement using them must read S022 under
// that name. BZ splits each direction into two separate checks.
constexpr const char* kPrijmy = "(A.DRUHDP = 1) and (A.BZ = 'A')";
constexpr const char* kPrijmyDoMinusu = "(A.DRUHDP = 1) and (A.BZ = 'N')";
constexpr const char* kVydeje = "(A.DRUHDP in (2,3)) and (A.BZ = 'A')";
constexpr const char* kVydejeDoMinusu = "(A.DRUHDP in (2,3)) and (A.BZ = 'N')";

// A warehouse number as the range reads it: empty gives `prazdne`.
bool cisloSkladuRozsahu(const QString& t, int prazdne, int& v)
{
    const QString s = t.trimmed();
    if (s.isEmpty()) {
        v = prazdne;
        return true;
    }
    bool ok = false;
    v = s.toInt(&ok);
    return ok && v >= 0 && v <= 999;
}

// One turnover of the repair: the card column set to the sum of the line
// column over the movements, every line of a counting kind from the first day on.
QString obratOpravy(const char* karta, const char* radek, const char* podminka, bool posledni)
{
    // The coalesce turns the null sum of a card without matching lines into 0, so the repair
    // clears a turnover that no line supports. The last column takes no comma because the where
    // clause follows it.
    return QStringLiteral("  ") + textDiag(karta) + QStringLiteral(" = coalesce((select sum(") + textDiag(radek)
           + QStringLiteral(") from S022 where SKLAD = S011.SKLAD and CISLO = S011.CISLO\n"
                            "                 and ") + textDiag(podminka)
           + QStringLiteral(" and (BS = 'N') and (Druh < '") + textDiag(kDruhyNaKarte)
           + QStringLiteral("')\n                 and DATUM >= :Datum0101),0)") + (posledni ? QStringLiteral("\n")
                                                                                          : QStringLiteral(",\n"));
}

}   // namespace

// The index of a row is the number of the check, so reordering the rows changes what a given
// number means. Only rows 0 and 4 have mnozstvi true and can be compared from the cards' side.
const KontrolaKaret KontrolyKaret[kPocetKontrol] = {
    {"Příjem - MJ", "Kontrola příjmů - MJ", "PRIJEM", "MNOZ", kPrijmy, true},
    {"Příjem - Kč", "Kontrola příjmů - Kč", "KPRIJEM", "Kc", kPrijmy, false},
    {"Příjem - PN", "Kontrola příjmů - PN", "PNPRIJEM", "PorizNak", kPrijmy, false},
    {"Příjem do ( - )", "Kontrola příjmů - převodky do (-)", "NPRIJEM", "MNOZ", kPrijmyDoMinusu, false},
    {"Výdej - MJ", "Kontrola výdejů - MJ", "Vydej", "MNOZ", kVydeje, true},
    {"Výdej - Kč", "Kontrola výdejů - Kč", "KVydej", "Kc", kVydeje, false},
    {"Výdej - PN", "Kontrola výdejů - PN", "PNVydej", "PorizNak", kVydeje, false},
    {"Výdej do ( - )", "Kontrola výdejů do mínusu", "NVydej", "MNOZ", kVydejeDoMinusu, false},
};

QString CtiRozsahSkladu(const QString& od, const QString& po, RozsahSkladu& r)
{
    // The values are read into a local copy and reach r only after every test has passed. For
    // example "5" and an empty end give 5 to 999, while "10" and "5" are refused. An empty result
    // means success.
    RozsahSkladu n;
    if (!cisloSkladuRozsahu(od, 1, n.od))
        return QStringLiteral("Sklad od \"") + od.trimmed() + QStringLiteral("\" musí být číslo od 0 do 999 !");
    if (!cisloSkladuRozsahu(po, 999, n.po))
        return QStringLiteral("Sklad do \"") + po.trimmed() + QStringLiteral("\" musí být číslo od 0 do 999 !");
    if (n.po < n.od)
        return QStringLiteral("Rozsah skladů ") + QString::number(n.od) + QStringLiteral(" - ") + QString::number(n.po)
               + QStringLiteral(" končí dříve, než začíná !");
    r = n;
    return {};
}

bool MaKontrolaZKaret(int kontrola) { return kontrola >= 0 && kontrola < kPocetKontrol && KontrolyKaret[kontrola].mnozstvi; }

QString DotazKontroly(int kontrola, const RozsahSkladu& r, bool zKaret)
{
    // The index is not tested here, so it must be 0 to 7; ProvedKontrolu tests it before calling.
    const KontrolaKaret& k = KontrolyKaret[kontrola];
    const QString karty = QStringLiteral("max(B.") + textDiag(k.karta) + QLatin1Char(')');
    const QString doklady = k.mnozstvi ? QStringLiteral("coalesce(sum(A.") + textDiag(k.radek) + QStringLiteral("),0)")
                                       : QStringLiteral("sum(A.") + textDiag(k.radek) + QLatin1Char(')');
    // The left join keeps a card without lines, and the line conditions stand in its ON part for
    // that reason: in a where clause they would drop the row whose A columns are null. A card with
    // PRIJEM 5 and no lines gives KARTY 5, DOKLADY 0 and ROZDIL 5. For the other checks zKaret is
    // ignored.
    if (zKaret && MaKontrolaZKaret(kontrola)) {
        QString sql = QStringLiteral("select B.SKLAD, B.CISLO, max(B.NAZEV) as NAZEV, max(B.POPIS) as POPIS, max(B.MJ) as MJ,\n")
                      + QStringLiteral("       ") + karty + QStringLiteral(" as KARTY, ") + doklady + QStringLiteral(" as DOKLADY, (") + karty
                      + QStringLiteral(" - ") + doklady
                      + QStringLiteral(") as ROZDIL\n"
                                       "  from S011 B left join S022 A on A.SKLAD = B.SKLAD and A.CISLO = B.CISLO\n"
                                       "   and ")
                      + textDiag(k.podminka) + QStringLiteral(" and (A.BS = 'N') and (A.DRUH < '") + textDiag(kDruhyNaKarte)
                      + QStringLiteral("')\n   and (A.Datum >= :Datum1) and (A.Datum <= :Datum2)\n");
        if (!r.vse()) sql += QStringLiteral(" where (B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)\n");
        sql += QStringLiteral(" group by 1,2\n having ") + doklady + QStringLiteral(" <> ") + karty;
        return sql;
    }
    QString sql = QStringLiteral("select A.SKLAD, A.CISLO, max(B.NAZEV) as NAZEV, max(B.POPIS) as POPIS, max(B.MJ) as MJ,\n")
                  + QStringLiteral("       ") + karty + QStringLiteral(" as KARTY, ") + doklady
                  + QStringLiteral(" as DOKLADY, (") + karty + QStringLiteral(" - ") + doklady
                  + QStringLiteral(") as ROZDIL\n"
                                   "  from S022 A join S011 B on B.SKLAD = A.SKLAD and B.CISLO = A.CISLO\n"
                                   " where ")
                  + textDiag(k.podminka) + QStringLiteral(" and (A.BS = 'N') and (A.DRUH < '") + textDiag(kDruhyNaKarte)
                  + QStringLiteral("')\n   and (A.Datum >= :Datum1) and (A.Datum <= :Datum2)\n");
    if (!r.vse())
        sql += QStringLiteral("   and (A.SKLAD >= :SKLAD1) and (A.SKLAD <= :SKLAD2)\n"
                              "   and (B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)\n");
    // A null sum makes this comparison unknown, and the group is then not listed.
    sql += QStringLiteral(" group by 1,2\n having ") + doklady + QStringLiteral(" <> ") + karty;
    return sql;
}

std::vector<RozdilKarty> ProvedKontrolu(db::Transaction& tr, int kontrola, const RozsahSkladu& r, const QDate& datum1,
                                        const QDate& datum2, bool zKaret)
{
    std::vector<RozdilKarty> v;
    if (kontrola < 0 || kontrola >= kPocetKontrol) return v;
    db::Query q(tr, DotazKontroly(kontrola, r, zKaret));
    q.ParamByName(QStringLiteral("Datum1")).setDate(datum1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(datum2);
    // The statement contains these two parameters only under the same condition, so both tests
    // must stay alike.
    if (!r.vse()) {
        q.ParamByName(QStringLiteral("SKLAD1")).setInteger(r.od);
        q.ParamByName(QStringLiteral("SKLAD2")).setInteger(r.po);
    }
    const auto t = [&q](const char* n) { return q.FieldByName(QLatin1String(n)); };
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({t("SKLAD").AsInteger(), t("CISLO").AsString(), t("NAZEV").AsString(), t("POPIS").AsString(),
                     t("MJ").AsString(), t("KARTY").AsCurrency(), t("DOKLADY").AsCurrency(), t("ROZDIL").AsCurrency()});
    return v;
}

int OpravObratyKaret(db::Transaction& tr, const QStringList& klice, const QDate& datum0101,
                     const std::function<void(const QString&)>& prubeh)
{
    // The repair reads S022 without an alias, so the conditions are repeated here without the A
    // prefix; a change to those at the top has to be made here too.
    const char* prijmy = "(DRUHDP = 1) and (BZ = 'A')";
    const char* vydeje = "(DRUHDP in (2,3)) and (BZ = 'A')";
    const QString sql = QStringLiteral("update S011 set\n") + obratOpravy("PRIJEM", "MNOZ", prijmy, false)
                        + obratOpravy("KPRIJEM", "KC", prijmy, false) + obratOpravy("PNPRIJEM", "PORIZNAK", prijmy, false)
                        + obratOpravy("NPRIJEM", "MNOZ", "(DRUHDP = 1) and (BZ = 'N')", false)
                        + obratOpravy("VYDEJ", "MNOZ", vydeje, false) + obratOpravy("KVYDEJ", "KC", vydeje, false)
                        + obratOpravy("PNVYDEJ", "PORIZNAK", vydeje, false)
                        + obratOpravy("NVYDEJ", "MNOZ", "(DRUHDP in (2,3)) and (BZ = 'N')", true)
                        + QStringLiteral(" where SKLAD = :SKLAD and CISLO = :CISLO");
    db::Query q(tr, sql);
    int pocet = 0;
    for (const QString& klic : klice) {
        int sklad = 0;
        QString cislo;
        // A key that cannot be split is passed over: not announced, not updated and not counted.
        if (!RozlozKlicKarty(klic, sklad, cislo)) continue;
        if (prubeh) prubeh(QStringLiteral("Karta: ") + QString::number(sklad) + QStringLiteral(" - ") + cislo);
        q.ParamByName(QStringLiteral("Datum0101")).setDate(datum0101);
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        pocet += int(q.RowsAffected());
    }
    return pocet;
}

int AktualizujRezervace(db::Transaction& tr)
{
    // Only lines still owing goods count: ordered 10 and delivered 4 gives 6, while a line
    // delivered beyond its order is left out and cannot lower the sum of the others. Order
    // 9999999999 counts without DatRezer, but its DatVyriz must still be null and its Datum
    // filled.
    const QString rezervace = QStringLiteral(
        "coalesce((select sum(MnozObj - MnozDod)\n"
        "                       from S042 join S041 on S041.EvidCis = S042.EvidCis\n"
        "                      where (S042.Sklad = S011.Sklad) and (S042.Cislo = S011.Cislo)\n"
        "                        and (MnozObj > MnozDod)\n"
        "                        and (S041.DatVyriz is null) and (S041.Datum is not null)\n"
        "                        and ((S041.DatRezer is not null) or (S042.EvidCis = 9999999999))\n"
        "                      ),0)");
    // The same expression sets the value and selects the rows, so the two must stay identical. A
    // null MnozRez compares as 0, so a card without reservations keeps its null.
    db::Query q(tr, QStringLiteral("update S011 set\n  MnozRez = ") + rezervace
                        + QStringLiteral("\n where coalesce(MnozRez,0) <> ") + rezervace);
    q.ExecQuery();
    return int(q.RowsAffected());
}

QDate DatumCenovychRozdilu(int obdobi, const QDate& dnes)
{
    // Period 202402 splits into 2024 and 2; 1 February plus a month less a day is 29 February
    // 2024, so leap years need no special case. If today is 15 February 2024, that day is returned
    // instead. A period without a valid month, such as 202413, also gives dnes.
    const int rok = obdobi / 100, mes = obdobi % 100;
    if (rok < 1900 || mes < 1 || mes > 12) return dnes;
    const QDate konec = QDate(rok, mes, 1).addMonths(1).addDays(-1);
    return konec > dnes ? dnes : konec;
}

}   // namespace stock
