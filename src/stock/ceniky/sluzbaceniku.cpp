/*
 * Loads, creates and saves supplier price lists together with the lists, definitions and history
 * around them. A price list is edited in two memory tables, S121 for the header and S122 for the
 * lines: PripravTabulkyCeniku has to define them first, then NovyCenik or NactiCenik fills them,
 * PrevezmiRadkyImportu may append imported lines, and ZapisCenik writes them back. Saving also
 * refreshes S123, which holds one row per supplier and item. The remaining functions fill a
 * caller's table from a query or store the price-list file in its folder. Database work runs in
 * the caller's transaction, which is not committed here.
 */
#include "stock/ceniky/sluzbaceniku.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/records/ts002.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/doklady/prikaz.h"
#include "platform/programtime.h"

namespace stock::ceniky {

namespace {

// An extra column for the user's name, which NactiCenik brings in by its join to H011 and
// NovyCenik fills directly.
const MemFieldSpec kUzivatel[] = {{"UZIVATEL", MemFieldType::String, 30}};

void vyprazdniCenik(MemTable& t)
{
    if (!t.isActive()) t.Open();
    // A row still being edited is thrown away, not posted, since the whole content goes next.
    if (t.state() != MemTable::State::Browse) t.Cancel();
    t.EmptyTable();
}

void naplnRadek(db::Query& q, MemTable& cil)
{
    cil.Append();
    for (int i = 0; i < q.fieldCount(); ++i) {
        // Columns are paired by name in upper case, and a query column that the target lacks is
        // skipped, so the target's definition decides what is kept.
        const QString n = q.fieldName(i).toUpper();
        if (cil.hasField(n)) cil.FieldByName(n).setValue(q.field(i).AsVariant());
    }
    cil.Post();
}

} // namespace

void PripravTabulkyCeniku(db::Transaction& tr, MemTable& s121, MemTable& s122)
{
    DefinujPodleTabulky(tr, s121, QStringLiteral("S121"), kUzivatel);
    DefinujPodleTabulky(tr, s122, QStringLiteral("S122"));
    VyprazdniTabulku(s121);
    VyprazdniTabulku(s122);
}

int64_t NavrhCislaCeniku(db::Transaction& tr)
{
    db::Query q(tr);
    // Anything below zero is turned into 0, which stands for no proposal: NovyCenik then leaves
    // the number empty and ZapisCenik draws one when saving.
    return qMax<int64_t>(0, DalsiCislo(QStringLiteral("CN"), TS002.KnihaCenD, false, q));
}

void NovyCenik(MemTable& s121, MemTable& s122, int64_t evidCis, const QString& uzivatel)
{
    vyprazdniCenik(s121);
    vyprazdniCenik(s122);
    s121.Append();
    if (evidCis > 0) s121.FieldByName(QStringLiteral("EVIDCIS")).setAsInteger(evidCis);
    s121.FieldByName(QStringLiteral("DATUM")).setAsDate(programtime::today());
    s121.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    s121.FieldByName(QStringLiteral("UZIVATEL")).setAsString(uzivatel);
    s121.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(programtime::now());
    s121.FieldByName(QStringLiteral("TYP")).setAsInteger(0);
    s121.FieldByName(QStringLiteral("ZDROJ")).setAsInteger(0);
    // The header is posted at once, so the new price list starts as a complete row in browse
    // state.
    s121.Post();
}

// Both tables are emptied before the queries run, so a number that does not exist leaves them
// empty. The left join keeps the header even when its user is no longer in H011.
void NactiCenik(db::Transaction& tr, int64_t evidCis, MemTable& s121, MemTable& s122)
{
    vyprazdniCenik(s121);
    vyprazdniCenik(s122);
    db::Query h(tr, QStringLiteral("select A.*, U.Uzivatel from S121 A left join H011 U on U.CU = A.CU where A.EvidCis = :EvidCis"));
    h.ParamByName(QStringLiteral("EvidCis")).setInteger(evidCis);
    h.ExecQuery();
    if (!h.Eof()) naplnRadek(h, s121);
    h.Close();
    db::Query r(tr, QStringLiteral("select * from S122 where EvidCis = :EvidCis order by Radek"));
    r.ParamByName(QStringLiteral("EvidCis")).setInteger(evidCis);
    r.ExecQuery();
    for (; !r.Eof(); r.Next()) naplnRadek(r, s122);
    s121.First();
    s122.First();
}

int64_t ZapisCenik(db::Transaction& tr, MemTable& s121, MemTable& s122, const TZapisCeniku& z)
{
    // Rows still being edited are posted first, otherwise the user's last change would be missing
    // from what is read below.
    if (s121.state() != MemTable::State::Browse) s121.Post();
    if (s122.state() != MemTable::State::Browse) s122.Post();
    int64_t evidCis = s121.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    // Only a price list without a number draws one, and it must not be taken in S121 yet. The
    // exception is thrown before the first delete, so no stored data has been touched by then.
    if (evidCis <= 0) {
        db::Query q(tr);
        evidCis = DalsiNepouziteCislo(QStringLiteral("CN"), TS002.KnihaCenD, q, QStringLiteral("S121"), QStringLiteral("EVIDCIS"));
        if (evidCis <= 0) throw std::runtime_error("the series CN of the price lists gives no number");
    }
    // Saving replaces the stored price list as a whole: the lines and then the header are deleted
    // and both are inserted again from memory. For a newly drawn number the deletes find nothing.
    for (const char* t : {"S122", "S121"}) {
        db::Query d(tr, QStringLiteral("delete from %1 where EvidCis = :EvidCis").arg(QLatin1String(t)));
        d.ParamByName(QStringLiteral("EvidCis")).setInteger(evidCis);
        d.ExecQuery();
    }
    // A missing supplier becomes 0, because the delete from S123 below compares with "=" and would
    // never find a row by null.
    const QVariant cisDod = s121.FieldByName(QStringLiteral("CISDOD")).isNull()
                                ? QVariant(0)
                                : QVariant(s121.FieldByName(QStringLiteral("CISDOD")).AsInteger());
    const QDate datum = s121.FieldByName(QStringLiteral("DATUM")).AsDate();
    doklady::VkladRadku h(tr, QStringLiteral("S121"));
    // zRadku takes over the row first and nastav then overrides single columns, so this order must
    // stay. The number, type and source come from this call, not from the memory table.
    h.zRadku(s121);
    h.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis));
    h.nastav(QStringLiteral("TYP"), z.typ);
    h.nastav(QStringLiteral("ZDROJ"), z.zdroj);
    h.proved();

    doklady::VkladRadku radky(tr, QStringLiteral("S122"));
    doklady::VkladRadku stavy(tr, QStringLiteral("S123"));
    // Deletes one item of one supplier at a time. An item that has been removed from the price
    // list since the last save therefore keeps its row in S123.
    db::Query smaz(tr, QStringLiteral("delete from S123 where CisDod = :CisDod and Cislo = :Cislo"));
    const int celkem = s122.RecordCount();
    int radek = 0;
    for (s122.First(); !s122.Eof(); s122.Next()) {
        ++radek;
        // Called before the line is written, so the count runs from 1 to the total.
        if (z.prubeh) z.prubeh(radek, celkem);
        radky.zRadku(s122);
        // The ID that came with a loaded line is not reused; the line is inserted as a new row.
        radky.nastav(QStringLiteral("ID"), QVariant());
        radky.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis));
        // Lines are numbered afresh in their current order, which closes gaps: 1, 3, 4 become 1,
        // 2, 3.
        radky.nastav(QStringLiteral("RADEK"), radek);
        radky.proved();
        const QString cislo = s122.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        // A line not matched to an item stays in the price list but has nothing to record in S123.
        if (cislo.isEmpty()) continue;
        // One supplier row per item: a later line of the same item replaces it.
        smaz.ParamByName(QStringLiteral("CisDod")).setValue(cisDod);
        smaz.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        smaz.ExecQuery();
        stavy.zRadku(s122);
        // The trimmed number is stored, the same text the delete above looks for, so the next save
        // finds this row again.
        stavy.nastav(QStringLiteral("CISLO"), cislo);
        stavy.nastav(QStringLiteral("CISDOD"), cisDod);
        stavy.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis));
        // The date of the price list's header at midnight, or null when the header has none.
        stavy.nastav(QStringLiteral("DATUM"), datum.isValid() ? QVariant(QDateTime(datum, QTime(0, 0))) : QVariant());
        stavy.proved();
    }
    s122.First();
    return evidCis;
}

void VymazCenikDodavatele(db::Transaction& tr, int cisDod)
{
    db::Query q(tr, QStringLiteral("delete from S123 where CisDod = :CisDod"));
    q.ParamByName(QStringLiteral("CisDod")).setInteger(cisDod);
    q.ExecQuery();
}

void VymazNabidkuDodavatele(db::Transaction& tr, int cisDod)
{
    // Clears just the offered price and keeps the supplier's rows with their other data, unlike
    // VymazCenikDodavatele, which deletes them.
    db::Query q(tr, QStringLiteral("update S123 set CenaNab = null where CisDod = :CisDod"));
    q.ParamByName(QStringLiteral("CisDod")).setInteger(cisDod);
    q.ExecQuery();
}

bool UlozSouborCeniku(const QString& slozka, const QString& soubor, const QString& nazev, QString& duvod)
{
    // The reason tells two kinds of false apart: empty means there was nothing to store (no
    // folder, no file name or no such file), a text means that storing was refused or failed.
    duvod.clear();
    if (slozka.trimmed().isEmpty() || soubor.trimmed().isEmpty() || !QFileInfo(soubor).isFile()) return false;
    // Only a plain name: whatever the user typed into the name, the copy lands
    // in the price-list folder and nowhere else.
    const QString jmeno = nazev.trimmed();
    // The colon is refused along with the slashes because on Windows a name such as "C:cenik.xls"
    // points to another drive.
    if (jmeno.isEmpty() || jmeno == QLatin1String(".") || jmeno == QLatin1String("..") || jmeno.contains(QLatin1Char('/'))
        || jmeno.contains(QLatin1Char('\\')) || jmeno.contains(QLatin1Char(':'))) {
        duvod = QStringLiteral("Název souboru ceníku \"%1\" není platný !").arg(jmeno);
        return false;
    }
    QDir d(QDir::fromNativeSeparators(slozka.trimmed()));
    // A missing folder is reported, not created, so a mistyped path does not leave a new folder
    // behind.
    if (!d.exists()) {
        duvod = QStringLiteral("Složka ceníků %1 neexistuje !").arg(slozka.trimmed());
        return false;
    }
    const QString cil = d.absoluteFilePath(jmeno);
    // The file already lies at its target. This has to be checked before the remove below, which
    // would otherwise delete the very file that is to be copied.
    if (QFileInfo(cil).absoluteFilePath() == QFileInfo(soubor).absoluteFilePath()) return true;
    // QFile::copy does not overwrite an existing file, so an older copy of the same name is
    // removed first.
    QFile::remove(cil);
    if (!QFile::copy(soubor, cil)) {
        duvod = QStringLiteral("Soubor ceníku nelze uložit do %1 !").arg(cil);
        return false;
    }
    return true;
}

void NactiStavyDodavatelu(db::Transaction& tr, MemTable& cil)
{
    // The left joins keep the rows whose item or supplier is no longer in its table; their names
    // are then empty.
    db::Query q(tr, QStringLiteral("select A.*, C.Nazev, C.Popis, C.MJ, C.CarKod, F.Nazev as NazevDO"
                                   "  from S123 A left join S010 C on C.Cislo = A.Cislo"
                                   "              left join H031 F on F.Cislo = A.CisDod"
                                   " order by A.Cislo, F.Nazev"));
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

void NactiSeznamDefinic(db::Transaction& tr, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("select CisDef, NazevDO, CisDod, NazevCeniku, Typ, Zdroj, Zpus, NazevS, Prip, Mena,"
                                   " ZpracSoubor, ZpracDatum, DatZapis from S125 order by NazevDO, CisDef"));
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

void NactiHistorii(db::Transaction& tr, const QString& nazevCeniku, MemTable& cil)
{
    const bool vse = nazevCeniku.trimmed().isEmpty();
    // The three empty casts only create text columns of 10, 10 and 12 characters in the result,
    // which the loop below fills. An empty name drops the condition and lists the history of all
    // price lists, newest first.
    db::Query q(tr, QStringLiteral("select A.*, (A.PocetCel - A.PocetZpr) as PocetNez,"
                                   " cast('' as varchar(10)) as NazevTyp, cast('' as varchar(10)) as NazevZdroj,"
                                   " cast('' as varchar(12)) as NazevZpus from S127 A")
                        + (vse ? QString() : QStringLiteral(" where A.NazevCeniku = :NazevCeniku"))
                        + QStringLiteral(" order by A.DatZapis desc, A.CisProt desc"));
    // Bound only when the condition is in the query; otherwise the parameter does not exist.
    if (!vse) q.ParamByName(QStringLiteral("NazevCeniku")).setString(nazevCeniku.trimmed());
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    for (cil.First(); !cil.Eof(); cil.Next()) {
        // The names are worked out from the numeric codes in memory, row by row, so the database
        // needs no table of them.
        cil.Edit();
        cil.FieldByName(QStringLiteral("NAZEVTYP")).setAsString(NazevTypuHistorie(cil.FieldByName(QStringLiteral("TYP")).AsInteger()));
        cil.FieldByName(QStringLiteral("NAZEVZDROJ")).setAsString(NazevZdrojeHistorie(cil.FieldByName(QStringLiteral("ZDROJ")).AsInteger()));
        cil.FieldByName(QStringLiteral("NAZEVZPUS")).setAsString(NazevZpusobuHistorie(cil.FieldByName(QStringLiteral("ZPUS")).AsInteger()));
        cil.Post();
    }
    cil.First();
}

void NactiProtokol(db::Transaction& tr, int cisProt, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("select * from S128 where CisProt = :CisProt order by Radek"));
    q.ParamByName(QStringLiteral("CisProt")).setInteger(cisProt);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

bool NactiProtokolTisku(db::Transaction& tr, int cisProt, MemTable& cil)
{
    // Each line carries the header's data of the run as well, so ParametryProtokolu can read them
    // from the current row. A missing count is taken as 0, so the difference is never null.
    db::Query q(tr, QStringLiteral("select B.*, A.DATZAPIS, A.NAZEVCENIKU, A.POCETCEL, A.POCETZPR, "
                                   "coalesce(A.POCETCEL, 0) - coalesce(A.POCETZPR, 0) as POCETNEZ from S128 B "
                                   "join S127 A on A.CISPROT = B.CISPROT where B.CISPROT = :CisProt order by B.RADEK"));
    q.ParamByName(QStringLiteral("CisProt")).setInteger(cisProt);
    q.ExecQuery();
    KopirujFieldDefs(cil, q);
    bool nulove = false;
    // The kind of run is recognised by the price-list name in the first row. A protocol without
    // lines counts as an ordinary one and the function returns false.
    if (!q.Eof()) nulove = q.FieldByName(QStringLiteral("NAZEVCENIKU")).AsString() == QString::fromUtf8(kBehNulovychPolozek);
    // The extra column has to be added between copying the definitions and opening the table.
    if (nulove) cil.addField(QStringLiteral("ROZDIL"), MemFieldType::Currency);
    cil.Open();
    // The values are texts in the protocol and one that is no number counts as 0. STAV "12.50" and
    // CENA "10" give a difference of 2.50.
    auto cislo = [](QString t) {
        t = t.trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
        return Currency::parse(t).value_or(Currency());
    };
    for (; !q.Eof(); q.Next()) {
        cil.Append();
        KopirujVetu(cil, q);
        if (nulove)
            cil.FieldByName(QStringLiteral("ROZDIL")).setAsCurrency(cislo(q.FieldByName(QStringLiteral("STAV")).AsString()) -
                                                                     cislo(q.FieldByName(QStringLiteral("CENA")).AsString()));
        cil.Post();
    }
    q.Close();
    // Puts the largest difference first; the other protocols keep the line order of the query.
    if (nulove) cil.setIndexFieldNames(QStringLiteral("ROZDIL DESC"));
    cil.First();
    return nulove;
}

QStringList ParametryProtokolu(const MemTable& data)
{
    // Without a row there is nothing to read, and the caller gets an empty list instead of three
    // texts.
    if (data.IsEmpty()) return {};
    auto t = [&data](const char* n) { return data.TextPole(QLatin1String(n)); };
    const QDateTime kdy = data.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime();
    return {t("NAZEVCENIKU"), kdy.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
            QStringLiteral("Řádků celkem: %1, zpracováno: %2, nezpracováno: %3").arg(t("POCETCEL"), t("POCETZPR"), t("POCETNEZ"))};
}

QStringList NazvyCenikuHistorie(db::Transaction& tr)
{
    QStringList r;
    // Trimming inside the distinct merges names that differ only in outer blanks.
    db::Query q(tr, QStringLiteral("select distinct trim(NazevCeniku) from S127 where NazevCeniku is not null order by 1"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) r << q.field(0).AsString();
    return r;
}

int PrevezmiRadkyImportu(const MemTable& vysledek, MemTable& s122)
{
    // The source is const for the caller, but walking it moves its cursor, which ends behind the
    // last row.
    auto& v = const_cast<MemTable&>(vysledek);
    if (!v.isActive()) return 0;
    if (s122.state() != MemTable::State::Browse) s122.Post();
    int radek = 0;
    for (v.First(); !v.Eof(); v.Next()) {
        // Only rows marked "A" are taken, whatever the case or blanks around the mark; the others
        // are passed over and not counted.
        if (v.TextPole(QStringLiteral("ZAPIS")).trimmed().toUpper() != QLatin1String("A")) continue;
        s122.Append();
        for (int i = 0; i < v.fieldCount(); ++i) {
            const QString n = v.fieldDef(i).name.toUpper();
            // The ID belongs to the row of the import result, so it is not carried into the price
            // list.
            if (n == QLatin1String("ID") || !s122.hasField(n)) continue;
            s122.FieldByName(n).setValue(v.field(i).AsVariant());
        }
        // Numbers run from 1 for the rows taken over here, without regard to lines already in the
        // table; ZapisCenik numbers all of them again when saving.
        s122.FieldByName(QStringLiteral("RADEK")).setAsInteger(++radek);
        // Must follow the copying loop, which may already have filled CENA from a column of the
        // same name: with CENA 100 and CENA2 95 the line gets 95.
        if (v.hasField(QStringLiteral("CENA2"))) s122.FieldByName(QStringLiteral("CENA")).setValue(v.FieldByName(QStringLiteral("CENA2")).AsVariant());
        s122.Post();
    }
    s122.First();
    return radek;
}

} // namespace stock::ceniky
