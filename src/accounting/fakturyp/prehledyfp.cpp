/*
 * Builds the statements of the received-invoice overviews as SQL text with a map of parameter
 * values and runs them into memory tables. PodminkyRozsahu turns the range into conditions
 * beginning with "and", which the sums and the export of postings put behind a where of their own;
 * the EU list has its own conditions. Nacti binds and runs a finished Dotaz, while NactiZauctovani
 * binds and reads by itself, since it may ask two databases for each year that RokyRozsahu gives.
 */
#include "accounting/fakturyp/prehledyfp.h"
#include <QSet>
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace prehledyfp {

namespace {

// A range of whole numbers: "from - to" when the second is given, else the one value.
void rozsahCisel(QStringList& s, QVariantMap& p, const char* sloupec, const char* jmeno, qint64 od, qint64 do_)
{
    // The first value decides: without a positive od no condition arises, whatever do_ holds.
    if (od <= 0) return;
    const QString a = QLatin1String(jmeno) + QLatin1Char('1'), b = QLatin1String(jmeno) + QLatin1Char('2');
    if (do_ != 0) {
        s << QStringLiteral("   and %1 >= :%2 and %1 <= :%3").arg(QLatin1String(sloupec), a, b);
        p.insert(b.toUpper(), do_);
    } else {
        s << QStringLiteral("   and %1 = :%2").arg(QLatin1String(sloupec), a);
    }
    // Keys go in upper case while the text keeps mixed case: Kniha 3 to 5 gives :Kniha1 and
    // :Kniha2 with KNIHA1 = 3 and KNIHA2 = 5. Whoever binds must therefore compare the names
    // without regard to case.
    p.insert(a.toUpper(), od);
}

} // namespace

// With both mark flags set only the marked invoices count, since the firms' marks are tested in
// the else branch. A range with nothing given leaves sql empty.
Dotaz PodminkyRozsahu(const Rozsah& r)
{
    Dotaz d;
    QStringList s;
    QVariantMap& p = d.parametry;
    rozsahCisel(s, p, "Kniha", "Kniha", r.kniha1, r.kniha2);
    rozsahCisel(s, p, "Faktura", "Faktura", r.faktura1, r.faktura2);
    const std::tuple<const QDate*, const char*, const char*, const char*> datumy[] = {
        {&r.datVyst1, "DATVYST", ">=", "DATVYST1"}, {&r.datVyst2, "DATVYST", "<=", "DATVYST2"},
        {&r.datDPH1, "DATDPH", ">=", "DATDPH1"},    {&r.datDPH2, "DATDPH", "<=", "DATDPH2"},
        {&r.datSplat1, "DATSPLAT", ">=", "DATSPLAT1"}, {&r.datSplat2, "DATSPLAT", "<=", "DATSPLAT2"}};
    for (const auto& [datum, sloupec, znak, jmeno] : datumy) {
        // Each date limit stands alone, so a lower or an upper one may be given without the other,
        // unlike the pairs of numbers and accounts.
        if (!datum->isValid()) continue;
        s << QStringLiteral("   AND (%1 %2 :%3)").arg(QLatin1String(sloupec), QLatin1String(znak), QLatin1String(jmeno));
        p.insert(QLatin1String(jmeno), *datum);
    }
    if (!r.nazevDO.trimmed().isEmpty()) {
        s << QStringLiteral("   and (upper(Nazev collate PXW_CSY) = :NazevDO)");
        p.insert(QStringLiteral("NAZEVDO"), r.nazevDO.trimmed().toUpper());
    }
    rozsahCisel(s, p, "KodOZ", "KodOZ", r.kodOZ1, r.kodOZ2);
    if (!r.ucet1.trimmed().isEmpty()) {
        if (!r.ucet2.trimmed().isEmpty()) {
            s << QStringLiteral("   and (UcetUc >= :Ucet1) and (UcetUc <= :Ucet2)");
            p.insert(QStringLiteral("UCET2"), r.ucet2.trimmed());
        } else {
            s << QStringLiteral("   and (UcetUc = :Ucet1)");
        }
        p.insert(QStringLiteral("UCET1"), r.ucet1.trimmed());
    }
    // the marks of any count, from the books' keys in ZNACKY
    if (r.jenOznaceneFa)
        s << QStringLiteral("   AND ") + PodminkaZnacek(QStringLiteral("H021"), DruhZnacky, {QStringLiteral("FAKTURA")},
                                                         {MemFieldType::LargeInt});
    else if (r.jenOznaceneFirmy)
        s << QStringLiteral("   and ") + PodminkaZnacek(QStringLiteral("H031"), DruhZnacky, {QStringLiteral("NAZEV")},
                                                         {MemFieldType::String});
    d.sql = s.join(QLatin1Char('\n'));
    return d;
}

Dotaz DotazSouctu(const Rozsah& r, bool podleRoku, bool podleObdobi)
{
    // An invoice issued in March 2024 falls under 202403 by months and under 2024 by years.
    const QString obdobi = podleRoku ? QStringLiteral("(extract(year from DatVyst))")
                                     : QStringLiteral("((extract(year from DatVyst) * 100) + extract(month from DatVyst))");
    Dotaz d = PodminkyRozsahu(r);
    QStringList s;
    s << QStringLiteral("select Nazev, ") + obdobi + QStringLiteral(" as Obdobi, Mena,");
    s << QStringLiteral("       sum(FaktCelk) as FaktCelk, sum(KcCelC + KRCM) as KcCelk,");
    // A null in one added column makes the row's whole expression null and sum() skips it, so the
    // third rate is taken as 0 to keep the row's other amounts.
    s << QStringLiteral("       sum(KcBD0 + KcBD1 + KcBD2 + coalesce(KcBD3,0)) as KcBD, sum(KcDPH1 + KcDPH2 + coalesce(KcDPH3,0)) as KcDPH,"
                        " sum(KcND) as KcND,");
    s << QStringLiteral("       sum(1) as Pocet");
    s << QStringLiteral("  from H021");
    // This fixed condition gives the "and" lines a where to follow, even for an empty range;
    // invoices without an issue date fail it too.
    s << QStringLiteral(" where DatVyst > '01.01.1990'");
    if (!d.sql.isEmpty()) s << d.sql;
    // The numbers are positions in the select list: 1 name, 2 period, 3 currency. The currency is
    // in both groupings, so FaktCelk never adds up different currencies.
    s << (podleObdobi ? QStringLiteral(" group by 2,1,3 order by 2,1,3") : QStringLiteral(" group by 1,2,3 order by 1,2,3"));
    d.sql = s.join(QLatin1Char('\n'));
    return d;
}

QString SablonaSouctu(bool podleObdobi) { return podleObdobi ? QStringLiteral("TKNZAV82") : QStringLiteral("TKNZAV81"); }

QList<int> RokyRozsahu(const QDate& od, const QDate& do_, const std::function<int(const QDate&)>& obdobiUc)
{
    QList<int> roky;
    if (!od.isValid() || !do_.isValid()) return roky;
    // With obdobiUc giving yyyymm, the range from 15.11.2023 to 20.2.2024 asks for 15.11., 15.12.,
    // 15.1. and 15.2.; dividing 202311 by 100 drops the month, and the result is 2023 and 2024,
    // each once.
    for (QDate d = od; do_ > d; d = d.addMonths(1)) {
        const int rok = obdobiUc(d) / 100;
        if (!roky.contains(rok)) roky << rok;
    }
    return roky;
}

// Reads the same invoices again for each year of roky; an invoice without a matching journal row
// leaves nothing in cil. The transaction bezny is neither started nor ended here.
void NactiZauctovani(db::Transaction& bezny, const Rozsah& r, bool podleNazvu, const QList<int>& roky, int rokUcetni,
                     const std::function<db::Database*(int rok)>& otevriRok, MemTable& cil,
                     const std::function<void(int krok, int celkem)>& prubeh)
{
    cil.Close();
    cil.clearFields();
    // These names must match the columns of the invoice query, since KopirujZDotazu fills fields
    // by name; Obdobi, UcetMD, Kc and Poznamka are not among those columns and come from the
    // journal.
    cil.addField(QStringLiteral("Faktura"), MemFieldType::LargeInt);
    cil.addField(QStringLiteral("Nazev"), MemFieldType::String, 50);
    cil.addField(QStringLiteral("DatVyst"), MemFieldType::Date);
    cil.addField(QStringLiteral("DatSplat"), MemFieldType::Date);
    cil.addField(QStringLiteral("DatDPH"), MemFieldType::Date);
    cil.addField(QStringLiteral("FaktCelk"), MemFieldType::Currency);
    cil.addField(QStringLiteral("Mena"), MemFieldType::String, 3);
    cil.addField(QStringLiteral("KcCelC"), MemFieldType::Currency);
    cil.addField(QStringLiteral("Obdobi"), MemFieldType::Integer);
    cil.addField(QStringLiteral("UcetMD"), MemFieldType::String, 6);
    cil.addField(QStringLiteral("Kc"), MemFieldType::Currency);
    cil.addField(QStringLiteral("Poznamka"), MemFieldType::String, 100);
    cil.addField(QStringLiteral("EvCisDokladu"), MemFieldType::String, 40);
    cil.addField(QStringLiteral("VarSym"), MemFieldType::LargeInt);
    cil.addField(QStringLiteral("ICO"), MemFieldType::String, 10);
    cil.addField(QStringLiteral("DIC"), MemFieldType::String, 15);
    cil.Open();

    const Dotaz podm = PodminkyRozsahu(r);
    const QString sqlFaktur = QStringLiteral("select Faktura, coalesce(Nazev1,Nazev) as Nazev, ICO, DIC, VarSym, PuvDoklad as EvCisDokladu,\n"
                                             "       FaktCelk, Mena, KcCelC, DatVyst, DatDPH, DatSplat\n"
                                             "  from H021\n"
                                             " where DatVyst > '01.01.1990'\n")
                              + podm.sql + (podleNazvu ? QStringLiteral("\n order by 2,1") : QStringLiteral("\n order by 1,2"));
    const QString sqlDeniku = QStringLiteral("select Obdobi, UcetM, Kc, Poznamka"
                                             "  from H052"
                                             " where Zdroj = 'FP'"
                                             "   and Doklad = :Faktura"
                                             "   and UcetM in ('518002','112900')"
                                             " order by Radek");
    // One row per journal row; true when the invoice had one there.
    const auto radkyDeniku = [&](db::Transaction& t, const db::Query& fa) {
        db::Query q(t, sqlDeniku);
        q.ParamByName(QStringLiteral("Faktura")).setInt64(fa.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
        bool byl = false;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            byl = true;
            cil.Append();
            // The invoice's columns are repeated on each of its journal rows: two postings give
            // two rows with the same FaktCelk, so that column cannot simply be summed over cil.
            KopirujZDotazu(cil, fa);
            cil.FieldByName(QStringLiteral("Obdobi")).setAsInteger(q.FieldByName(QStringLiteral("OBDOBI")).AsInteger());
            cil.FieldByName(QStringLiteral("UcetMD")).setAsString(q.FieldByName(QStringLiteral("UCETM")).AsString().trimmed());
            cil.FieldByName(QStringLiteral("Kc")).setAsCurrency(q.FieldByName(QStringLiteral("KC")).AsCurrency());
            cil.FieldByName(QStringLiteral("Poznamka")).setAsString(q.FieldByName(QStringLiteral("POZNAMKA")).AsString().left(100));
            cil.Post();
        }
        return byl;
    };
    const auto navaz = [&podm](db::Query& q) {
        const QStringList jmena = q.paramNames();
        for (auto i = podm.parametry.cbegin(); i != podm.parametry.cend(); ++i)
            if (jmena.contains(i.key(), Qt::CaseInsensitive)) q.ParamByName(i.key()).setValue(i.value());
    };
    int celkem = 0, krok = 0;
    if (prubeh) {
        // The count must use the same conditions as sqlFaktur, or the steps would not end at
        // celkem: 2 years over 150 invoices make 300 steps.
        db::Query pocet(bezny, QStringLiteral("select count(*) as Pocet\n  from H021\n where DatVyst > '01.01.1990'\n") + podm.sql);
        navaz(pocet);
        pocet.ExecQuery();
        celkem = int(roky.size()) * pocet.field(0).AsInteger();
        pocet.Close();
        prubeh(0, celkem);
    }
    for (const int rok : roky) {
        // With rokUcetni 2024, the year 2022 opens the database of 2022 and the year 2024 that of
        // 2023.
        db::Database* jiny = otevriRok ? otevriRok(rok >= rokUcetni ? rok - 1 : rok) : nullptr;
        std::unique_ptr<db::Transaction> tJiny;
        // A database that is null or not connected leaves tJiny empty, and the year goes on
        // without it.
        if (jiny && jiny->connected()) {
            tJiny = std::make_unique<db::Transaction>(*jiny, db::Transaction::ReadOnly);
            tJiny->start();
        }
        db::Query fa(bezny, sqlFaktur);
        navaz(fa);
        for (fa.ExecQuery(); !fa.Eof(); fa.Next()) {
            // The order matters: the current database is searched only for the current accounting
            // year, and the other one only when that search added no row, so one pass never takes
            // an invoice from both.
            const bool vBeznem = rok == rokUcetni && radkyDeniku(bezny, fa);
            if (!vBeznem && tJiny) radkyDeniku(*tJiny, fa);
            if (prubeh) prubeh(++krok, celkem);
        }
        fa.Close();
        if (tJiny) tJiny->rollbackQuietly();
    }
    cil.First();
}

Dotaz DotazDodavateluEU(const QDate& od, const QDate& do_, const QString& typyDPH, int trideni)
{
    Dotaz d;
    // A blank Nazev1 falls back to Nazev. Both dates belong to the range, and a null DIC drops out
    // with the empty ones because its comparison is not true.
    QString s = QStringLiteral("select Faktura, coalesce(nullif(trim(Nazev1),''),Nazev) as Nazev, Varsym, DatDPH, FaktCelk, Mena, Kurz, KcCelC, DIC from H021"
                               " where (DATDPH >= :DATUM1) and (DATDPH <= :DATUM2) and (substring(DIC from 1 for 2)<>'CZ') and DIC<>''");
    d.parametry.insert(QStringLiteral("DATUM1"), od);
    d.parametry.insert(QStringLiteral("DATUM2"), do_);
    QStringList typy;
    // Blanks and repeats are left out: "40, 41,,40" gives 40 and 41, bound as TYP0 and TYP1.
    for (const QString& t : typyDPH.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!t.trimmed().isEmpty() && !typy.contains(t.trimmed())) typy << t.trimmed();
    if (!typy.isEmpty()) {
        QStringList jmena;
        for (int i = 0; i < typy.size(); ++i) {
            jmena << QStringLiteral(":TYP%1").arg(i);
            d.parametry.insert(QStringLiteral("TYP%1").arg(i), typy[i]);
        }
        // Inside the subquery the bare Faktura belongs to H022 and H021.Faktura to the outer row.
        // Counting there keeps one row per invoice, where a join would repeat it for each matching
        // line.
        s += QStringLiteral(" and (select count(1) from H022 where (Faktura = H021.Faktura) and (TypDPH in (") + jmena.join(QLatin1Char(','))
             + QStringLiteral("))) > 0");
    }
    // Position 2 is the name chosen above, and the invoice number settles equal names.
    s += trideni == 1 ? QStringLiteral(" order by 2, 1") : QStringLiteral(" order by 1");
    d.sql = s;
    return d;
}

void Nacti(db::Transaction& t, const Dotaz& d, MemTable& cil)
{
    db::Query q(t, d.sql);
    const QStringList jmena = q.paramNames();
    for (auto i = d.parametry.cbegin(); i != d.parametry.cend(); ++i)
        if (jmena.contains(i.key(), Qt::CaseInsensitive)) q.ParamByName(i.key()).setValue(i.value());
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

} // namespace prehledyfp
