/*
 * Loads barcodes of items, their variants and the alternative codes into memory tables, and builds
 * the work that writes edited codes back. Reading runs at once in the caller's transaction.
 * Writing is only prepared: the functions return a TUkonKnihy whose `prace` holds its own copy of
 * the data, so later changes in the grid do not reach it. The EAN-13 tests stand apart and touch
 * no database.
 */
#include "stock/polozky/carkodypolozek.h"
#include "books/sloupce.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/sluzby/polozky.h"

namespace stock::polozky {

namespace {

QString Pc(const char* s) { return QString::fromUtf8(s); }

// The list's order as columns of the items ("NAZEV,POPIS"); anything else sorts by number.
QString razeniPolozek(const QString& razeni, const QString& alias)
{
    // The result is pasted into the SQL text, so every column must pass JeIdentifikator, and one
    // that fails drops the whole order in favour of CISLO. With the alias "A.", "nazev desc,
    // popis" becomes "A.NAZEV desc,A.POPIS". Any second word other than "desc" is ignored.
    QStringList c;
    for (const QString& s : razeni.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList casti = s.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (casti.isEmpty() || !JeIdentifikator(casti[0])) return alias + Pc("CISLO");
        QString x = alias + casti[0].toUpper();
        if (casti.size() > 1 && casti[1].compare(Pc("desc"), Qt::CaseInsensitive) == 0) x += Pc(" desc");
        c << x;
    }
    return c.isEmpty() ? alias + Pc("CISLO") : c.join(QLatin1Char(','));
}

// Accepts only the digits 0 to 9, not those of other scripts. An empty text passes, which lets a
// code be removed.
bool jenCislice(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

void NastavTitulkyPolozek(MemTable& t)
{
    static const std::pair<const char*, const char*> titulky[] = {
        {"CISLO", "Číslo"}, {"NAZEV", "Název"}, {"POPIS", "Popis"}, {"MJ", "MJ"}, {"PCENA", "Prod. cena"},
        {"PCENAD", "Prod. cena s DPH"}, {"CARKOD", "Čárový kód"}, {"KOEFMJ", "Koef. MJ"}, {"DRUH", "Druh"},
        {"SK", "Skupina"}, {"JK", "JK"}, {"STAT1", "Stat. 1"}, {"STAT2", "Stat. 2"}, {"STAT3", "Stat. 3"},
        {"POZNAMKA1", "Poznámka"}, {"CK", "Alt. kód"}, {"POCET", "Počet"}, {"BALENI", "Balení"}, {"POLMJ", "MJ položky"},
        {"INFO4", "Dezén"}, {"INFO5", "Info 5"}, {"INFO6", "Info 6"}, {"EPREL", "EPREL"}, {"EUSTITEK", "EU štítek"},
        {"POZNAMKA", "Poznámka"}, {"ACARKOD", "Kód položky"}, {"AJK", "JK položky"}, {"AEUSTITEK", "EU štítek položky"},
        {"AEPREL", "EPREL položky"}, {"ID", "ID"}, {"ZMENA", "Změna"}, {"DEZEN", "Dezén"}, {"NAZEVVYR", "Výrobce"},
    };
    // Columns the table lacks are passed over, so one list of titles serves differently shaped
    // queries.
    for (const auto& [pole, titulek] : titulky) {
        const int f = t.fieldIndex(QLatin1String(pole));
        if (f >= 0) t.fieldDef(f).displayLabel = QString::fromUtf8(titulek);
    }
}

bool ChybnyEAN13(const QString& kod)
{
    const QString k = kod.trimmed();
    if (k.isEmpty()) return false;
    if (k.size() != 13) return true;
    // KontrolaEAN13 corrects the check digit in the string it is given, so it works on a copy and
    // any difference means a wrong code. 1234567890128 stays as it is; 1234567890123 would come
    // back ending in 8 and is reported.
    QString spravny = k;
    KontrolaEAN13(spravny);
    return spravny != k;
}

bool CarKodVyhovuje(int volba, const QString& kod)
{
    // Choice 3 leaves out items without a code, because ChybnyEAN13 does not count an empty one as
    // wrong. An unknown choice shows everything.
    switch (volba) {
    case 1: return kod.trimmed().isEmpty();
    case 2: return !kod.trimmed().isEmpty();
    case 3: return ChybnyEAN13(kod);
    default: return true;
    }
}

void NactiCarKody(db::Transaction& tr, bool varianty, bool duplicity, const QString& razeni, MemTable& t)
{
    QString sql;
    if (!varianty) {
        sql = Pc("select CARKOD, CISLO, NAZEV, POPIS, MJ, PCENA, PCENAD, KOEFMJ from S010"
                 " where (DRUH in ('1','2','3')) and coalesce(KOEFMJ,0) >= 0 order by ")
              + razeniPolozek(razeni, QString());
    } else {
        // The condition on A.DRUH also removes variants whose item does not exist, despite the
        // left join. B.CARKOD is the variant's code and ACARKOD the item's own.
        sql = Pc("select B.CARKOD, B.CISLO, B.JK, B.EPREL, B.EUSTITEK, B.POZNAMKA, A.NAZEV, A.POPIS, A.MJ, A.PCENA, A.PCENAD,"
                 " A.STAT1, A.KOEFMJ, A.CARKOD as ACARKOD, A.JK as AJK, A.INFO8 as AEUSTITEK, A.INFOK as AEPREL"
                 " from S112 B left join S010 A on A.CISLO = B.CISLO where (A.DRUH in ('1','2','3'))");
        // The search for duplicates replaces the KOEFMJ condition, so items with a negative KOEFMJ
        // appear there too. Codes are counted over all of S112, so a listed code may show just one
        // row when its other variant belongs to an item of another kind.
        sql += duplicity ? Pc(" and (B.CARKOD in (select CARKOD from S112 D group by 1 having count(*) > 1))")
                         : Pc(" and coalesce(A.KOEFMJ,0) >= 0");
        // Sorting uses the item's columns: an order by CARKOD follows the item's own code, not the
        // variant's.
        sql += Pc(" order by ") + razeniPolozek(razeni, Pc("A."));
    }
    db::Query q(tr, sql);
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    NastavTitulkyPolozek(t);
}

TUkonKnihy UkonZapisuCarKodu(const QList<QPair<QString, QString>>& kody)
{
    TUkonKnihy u;
    u.rutina = Pc("TFormS11.ZapisData");
    u.tabulkaChyby = Pc("S010");
    u.zmena = Pc("Opravy čárových kódů");
    u.zprava = Pc("Chyba při zápisu změn !");
    // All codes are checked before the first update, so a bad code at the end of the list stops
    // the work with nothing changed. Only the characters are tested, not the length or the check
    // digit.
    u.prace = [kody](TTransakceKnihy& t) {
        for (const auto& [cislo, kod] : kody)
            if (!jenCislice(kod.trimmed()))
                throw TOdmitnutiUkonu(Pc("Čárový kód \"") + kod.trimmed() + Pc("\" položky ") + cislo
                                          + Pc(" smí obsahovat jen číslice !"),
                                      false);
        db::Query q(t.rok, Pc("update S010 set CARKOD = :CARKOD where CISLO = :CISLO"));
        for (const auto& [cislo, kod] : kody) {
            // A blank code is stored as NULL rather than as an empty text.
            if (kod.trimmed().isEmpty()) q.ParamByName(Pc("CARKOD")).setNull();
            else q.ParamByName(Pc("CARKOD")).setString(kod.trimmed());
            q.ParamByName(Pc("CISLO")).setString(cislo);
            q.ExecQuery();
        }
    };
    return u;
}

void NactiVsechnyS015(db::Transaction& tr, MemTable& t)
{
    // The left join keeps codes whose item is missing, with empty item columns. MJ is the unit of
    // the code's row and POLMJ that of the item. ZMENA starts as "1", which the write skips until
    // it becomes "I" or "U".
    db::Query q(tr, Pc("select A.ID, A.CK, A.CARKOD, A.CISLO, B.NAZEV, B.POPIS, B.MJ as POLMJ, A.POCET, A.MJ, A.BALENI,"
                       " cast('1' as varchar(1)) as ZMENA from S015 A left join S010 B on B.CISLO = A.CISLO order by A.CISLO, A.ID"));
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    NastavTitulkyPolozek(t);
}

TUkonKnihy UkonZapisuS015(const MemTable& tab, const QList<qint64>& smazane)
{
    struct Radek {
        int64_t id = 0;
        QString stav, ck, carKod, cislo, mj, baleni;
        Currency pocet;
    };
    std::vector<Radek> radky;
    // The table's content is only read, but walking through it moves the cursor, which a const
    // reference does not allow.
    auto& t = const_cast<MemTable&>(tab);
    if (t.isActive()) {
        // A row still being edited is posted first, otherwise its last changes would be missing
        // from the copy. The cursor then returns to the row where the user was.
        if (t.state() != MemTable::State::Browse) t.Post();
        const int kde = t.RecNo();
        for (t.First(); !t.Eof(); t.Next()) {
            Radek r;
            r.id = t.FieldByName(Pc("ID")).AsInteger();
            r.stav = t.FieldByName(Pc("ZMENA")).AsString().trimmed();
            r.ck = t.FieldByName(Pc("CK")).AsString().trimmed();
            r.carKod = t.FieldByName(Pc("CARKOD")).AsString().trimmed();
            r.cislo = t.FieldByName(Pc("CISLO")).AsString().trimmed();
            r.mj = t.FieldByName(Pc("MJ")).AsString().trimmed();
            r.baleni = t.FieldByName(Pc("BALENI")).AsString().trimmed();
            r.pocet = t.FieldByName(Pc("POCET")).AsCurrency();
            if (r.stav == QLatin1String("I") || r.stav == QLatin1String("U")) radky.push_back(r);
        }
        if (kde > 0) t.setRecNo(kde);
    }
    TUkonKnihy u;
    u.rutina = Pc("TFormS11.ZapisS015");
    u.tabulkaChyby = Pc("S015");
    u.zmena = Pc("Alternativní čárové kódy");
    u.zprava = Pc("Chyba při zápisu změn !");
    u.prace = [radky, smazane](TTransakceKnihy& tr) {
        db::Query i(tr.rok, Pc("insert into S015 (CK, CARKOD, CISLO, POCET, MJ, BALENI) values (:CK, :CARKOD, :CISLO, :POCET, :MJ, :BALENI)"));
        db::Query up(tr.rok, Pc("update S015 set CK = :CK, CARKOD = :CARKOD, CISLO = :CISLO, POCET = :POCET, MJ = :MJ, BALENI = :BALENI"
                                " where ID = :ID"));
        for (const Radek& r : radky) {
            if (r.ck.isEmpty() && r.carKod.isEmpty()) continue;   // an empty row is no code
            // A row marked "U" without an ID has nothing to update by, so it is inserted.
            db::Query& q = r.stav == QLatin1String("I") || r.id == 0 ? i : up;
            q.ParamByName(Pc("CK")).setString(r.ck);
            q.ParamByName(Pc("CARKOD")).setString(r.carKod);
            q.ParamByName(Pc("CISLO")).setString(r.cislo);
            q.ParamByName(Pc("POCET")).setCurrency(r.pocet);
            q.ParamByName(Pc("MJ")).setString(r.mj);
            q.ParamByName(Pc("BALENI")).setString(r.baleni);
            // The insert has no :ID parameter; only the update names its row.
            if (&q == &up) q.ParamByName(Pc("ID")).setInt64(r.id);
            q.ExecQuery();
        }
        // Deletions come last, so an ID that is both changed and deleted ends up deleted. They run
        // even when the table was not active and gave no rows.
        db::Query d(tr.rok, Pc("delete from S015 where ID = :ID"));
        for (qint64 id : smazane) {
            d.ParamByName(Pc("ID")).setInt64(id);
            d.ExecQuery();
        }
    };
    return u;
}

} // namespace stock::polozky
