/*
 * Turns the choices of two printouts into SQL texts with bound values, loads the rows into a
 * MemTable and reshapes them there; it also derives the turnover export from an already filled
 * stock table. NactiTiskStavu leads the stock printout: it checks the choices, fills the table
 * through VypocetStavuKeDni for a past date or DotazStavu for the present, then applies supplier
 * totals, inventory blanks, number formats, print order and tracking-number rows, in that order.
 * SouctyDodavatelu and PridejEvidCisla replace the rows they are given, so each depends on what
 * the steps before it left. The price-change listing follows the same pattern with
 * KontrolaZmenCen, DotazZmenCen and NactiZmenyCen. The template names and header texts are
 * computed from the choices alone, without the database.
 */
#include "stock/karty/tiskstavu.h"
#include <QDate>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/karty/sluzbas12.h"
#include "stock/sluzby/polozky.h"
#include "stock/sluzby/radky.h"

namespace stock {

namespace {

// The messages hold Czech letters as UTF-8 bytes, so they are decoded explicitly as UTF-8.
QString t_(const char* t) { return QString::fromUtf8(t); }

// Binds just those values whose parameter occurs in the statement. The statement builders rely on
// this: DotazStavu puts SKLAD1 = 0 into the map even when it writes no warehouse condition, and
// the surplus value is skipped here.
void nastav(db::Query& q, const QVariantMap& par)
{
    for (auto it = par.cbegin(); it != par.cend(); ++it)
        if (q.hasParam(it.key())) q.ParamByName(it.key()).setValue(it.value());
}

// The codes of a statistical-group list, each bound: "#" the items without the group.
bool skupina(const QString& seznam, const QString& sloupec, const QString& predpona, QStringList& podm, QVariantMap& par,
             QString& chyba)
{
    // Adds at most one condition to podm. False means that the list could not be split into codes;
    // podm and par are then unchanged and the caller decides what to select.
    const QString s = seznam.trimmed();
    // An empty list is no limit, which is a success and not an error.
    if (s.isEmpty()) return true;
    if (s == QLatin1String("#")) {
        podm << QStringLiteral("((") + sloupec + QStringLiteral(" = '') or (") + sloupec + QStringLiteral(" is null))");
        return true;
    }
    QStringList kody;
    if (!RozeberSkupiny(s, kody, chyba)) return false;
    QStringList jmena;
    for (int i = 0; i < kody.size(); ++i) {
        // The prefix keeps the parameters of the three group lists apart. Two codes for STAT1
        // become ST1_1 and ST1_2, and the condition reads UPPER(S010.STAT1 COLLATE PXW_CSY) IN
        // (:ST1_1,:ST1_2).
        const QString j = predpona + QString::number(i + 1);
        jmena << QLatin1Char(':') + j;
        // The column is compared in upper case, so the code has to be bound in upper case too.
        par.insert(j, kody[i].toUpper());
    }
    podm << QStringLiteral("(UPPER(") + sloupec + QStringLiteral(" COLLATE PXW_CSY) IN (") + jmena.join(QLatin1Char(','))
                + QStringLiteral("))");
    return true;
}

// QString::asprintf writes a decimal point whatever the locale, and the replacement makes it the
// Czech comma. The result is padded to eight characters: 3.5 gives four spaces and "3,50".
QString castka(double d) { return QString::asprintf("%8.2f", d).replace(QLatin1Char('.'), QLatin1Char(',')); }

}   // namespace

QString SablonaStavu(const VolbyTiskuStavu& v)
{
    // The flags are tested in order and the first one set wins, so several may be on at once: with
    // both prirazka and hmotnost the code is PR.
    QString kod = v.spotrebniDan ? QStringLiteral("SD")
                  : v.prirazka   ? QStringLiteral("PR")
                  : v.hmotnost   ? QStringLiteral("HM")
                  : v.poznamka   ? QStringLiteral("PZ")
                  : v.podleDodavatelu ? QStringLiteral("DO")
                  : v.inventura  ? QStringLiteral("IN")
                                 : QStringLiteral("ST");
    // A price choice outside 0 to 2 is pulled to the nearest end, so the digit stays within 1 to
    // 3. Supplier totals with ceny = 1 and no earlier flag give TSKARDO2S.
    kod += QString::number(qBound(0, v.ceny, 2) + 1);
    if (v.podleDodavatelu && v.jenSouctyDodavatelu) kod += QLatin1Char('S');
    return QStringLiteral("TSKAR") + kod;
}

QString KontrolaTiskuStavu(const VolbyTiskuStavu& v)
{
    // Accepts an empty text, meaning no warehouse, and whole numbers from 0 to 999; "1000", "-1"
    // and "12a" are refused. It tests the typed text because a number field alone could not tell
    // an unreadable entry from an empty one.
    const auto cislo = [](const QString& t) {
        bool ok = true;
        const QString s = t.trimmed();
        if (!s.isEmpty()) {
            const int n = s.toInt(&ok);
            ok = ok && n >= 0 && n <= 999;
        }
        return ok;
    };
    if (!cislo(v.sklad1Text) || !cislo(v.sklad2Text)) return t_("Chybně zadané číslo skladu !");
    // Zero stands for an open end, so the order is compared just when both ends are given. Equal
    // numbers pass and mean one warehouse.
    if (v.z.sklad1 > 0 && v.z.sklad2 > 0 && v.z.sklad2 < v.z.sklad1) return t_("Chybně zadaný rozsah skladů !");
    // Item numbers are texts and are compared character by character, not by numeric value: "10"
    // sorts before "9", so a range from "9" to "10" is refused.
    if (!v.z.cislo1.isEmpty() && !v.z.cislo2.isEmpty() && v.z.cislo2 < v.z.cislo1)
        return t_("Chybně zadaný rozsah čísel položek !");
    if (v.z.dnyObratu < 0 || v.z.dnyObratu > 3660) return t_("Chybně zadaná doba obratu !");
    // An invalid keDni means the present state. Without this test a mistyped date would silently
    // print the current stock instead of the day asked for.
    if (!v.datumText.trimmed().isEmpty() && !v.z.keDni.isValid()) return t_("Chybně zadané datum stavu zásob !");
    return {};
}

// Builds the text in three parts: the fixed select list and joins, the conditions gathered in
// podm, and the order. Values go into par whether or not their condition was written, so the
// statement has to be bound through nastav.
QString DotazStavu(const VolbyTiskuStavu& v, const QString& tabulkaZnacek, QVariantMap& par)
{
    const ZadaniStavuKeDni& z = v.z;
    // The casts give the bare parameters a type, which the database cannot infer inside a select
    // list. KcSD is balance times KoefSD times the rate of the item's STAT2: 10 pieces with KoefSD
    // 0.5 and a LIH rate of 200 give 1000.00, and any STAT2 other than LIH or VIN gives 0. The
    // left joins keep a card whose item, warehouse name or supplier has no record.
    QString sql = QStringLiteral(
        "select coalesce(H031.Nazev1, H031.Nazev) as NazevDO, S011.SKLAD, S011.CISLO, S010.NAZEV, S010.POPIS, S010.MJ,\n"
        "  S010.CarKod, S010.SK, S010.JK, S010.DRUH, S010.TYP1, S010.TYP2, S010.TYPD, S010.STAT1, S010.STAT2,\n"
        "  S010.STAT3, S010.KoefSD, S010.CISDOD, S011.MNOZ, S011.PRIJEM, S011.VYDEJ, S011.NPRIJEM, S011.NVYDEJ,\n"
        "  S011.KMNOZ, S011.KPRIJEM, S011.KVYDEJ, S011.PNMNOZ, S011.PNPRIJEM, S011.PNVYDEJ, S011.ZUST,\n"
        "  S011.KZUST, S011.PNZUST, S011.ZUSTSKUT, S011.MNOZREZ, S011.CENA, S011.PCENA, S011.PCENAD, S011.DATPOH,\n"
        "  SC04.Nazev as NazevSkladu, S010.Poznamka1, S010.Oznaceni,\n"
        "  cast(case S010.TYPD when '2' then cast(:DPH2 as numeric(5,2)) when '1' then cast(:DPH1 as numeric(5,2))\n"
        "    when '8' then cast(:DPH3 as numeric(5,2)) else 0 end as numeric(5,2)) as SAZBADPH,\n"
        "  cast(S011.ZUST * coalesce(S010.KoefSD, 0) * case upper(S010.STAT2)\n"
        "    when 'LIH' then cast(:SDL as numeric(5,2)) when 'VIN' then cast(:SDV as numeric(5,2)) else 0 end\n"
        "    as numeric(15,2)) as KcSD,\n"
        "  cast(:SDL as numeric(5,2)) as SazbaSDL, cast(:SDV as numeric(5,2)) as SazbaSDV,\n"
        "  case when upper(S010.MJ) = 'KG' then 1 else S010.Vaha end as Vaha\n"
        "  from S011 left join S010 on S010.CISLO = S011.CISLO\n"
        "            left join SC04 on SC04.Sklad = S011.Sklad\n"
        "            left join H031 on H031.Cislo = S010.CisDod\n");
    par.insert(QStringLiteral("DPH1"), z.dph1);
    par.insert(QStringLiteral("DPH2"), z.dph2);
    par.insert(QStringLiteral("DPH3"), z.dph3);
    par.insert(QStringLiteral("SDL"), z.sazbaSDL);
    par.insert(QStringLiteral("SDV"), z.sazbaSDV);
    QStringList podm;
    QString chyba;
    if (!v.oznacene) {
        // A first warehouse alone selects exactly that one, while a second alone is an upper
        // limit. So 3 and 0 give "= 3", 3 and 7 give the range, 0 and 7 give "<= 7".
        if (z.sklad1 > 0) podm << (z.sklad2 > 0 ? QStringLiteral("(S011.SKLAD >= :SKLAD1)") : QStringLiteral("(S011.SKLAD = :SKLAD1)"));
        if (z.sklad2 > 0) podm << QStringLiteral("(S011.SKLAD <= :SKLAD2)");
        par.insert(QStringLiteral("SKLAD1"), z.sklad1);
        par.insert(QStringLiteral("SKLAD2"), z.sklad2);
        // A first item number alone works as a prefix; with a second one it becomes the lower end
        // of a range.
        if (!z.cislo1.isEmpty())
            podm << (z.cislo2.isEmpty() ? QStringLiteral("(UPPER(S011.CISLO COLLATE PXW_CSY) STARTING WITH :CISLO1)")
                                        : QStringLiteral("(S011.CISLO >= :CISLO1)"));
        if (!z.cislo2.isEmpty()) podm << QStringLiteral("(S011.CISLO <= :CISLO2)");
        par.insert(QStringLiteral("CISLO1"), z.cislo1);
        par.insert(QStringLiteral("CISLO2"), z.cislo2);
        if (!z.nazev.isEmpty()) podm << QStringLiteral("(UPPER(S010.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEV)");
        par.insert(QStringLiteral("NAZEV"), z.nazev);
        // A single first group has to match exactly, unlike the item number above, which matches
        // by its beginning.
        if (!z.sk1.isEmpty()) podm << (z.sk2.isEmpty() ? QStringLiteral("(S010.SK = :SK1)") : QStringLiteral("(S010.SK >= :SK1)"));
        if (!z.sk2.isEmpty()) podm << QStringLiteral("(S010.SK <= :SK2)");
        par.insert(QStringLiteral("SK1"), z.sk1);
        par.insert(QStringLiteral("SK2"), z.sk2);
        // Each end of the movement dates works alone. A card with no movement date fails either
        // comparison and drops out as soon as one end is set.
        if (z.pohybOd.isValid()) podm << QStringLiteral("(S011.DATPOH >= :DATUM1)");
        if (z.pohybDo.isValid()) podm << QStringLiteral("(S011.DATPOH <= :DATUM2)");
        par.insert(QStringLiteral("DATUM1"), z.pohybOd);
        par.insert(QStringLiteral("DATUM2"), z.pohybDo);
        // A list that is no list of codes selects nothing rather than everything.
        if (!skupina(z.stat1, QStringLiteral("S010.STAT1"), QStringLiteral("ST1_"), podm, par, chyba)
            || !skupina(z.stat2, QStringLiteral("S010.STAT2"), QStringLiteral("ST2_"), podm, par, chyba)
            || !skupina(z.stat3, QStringLiteral("S010.STAT3"), QStringLiteral("ST3_"), podm, par, chyba))
            podm << QStringLiteral("(1 = 0)");
        // The search runs on H031.NAZEV, whereas the printed NazevDO prefers Nazev1, so a found
        // supplier may be shown under a different text. Cards without a supplier record do not
        // match.
        if (!z.dodavatel.isEmpty()) podm << QStringLiteral("(UPPER(H031.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEVDO)");
        par.insert(QStringLiteral("NAZEVDO"), z.dodavatel);
    } else {
        // The table's name is one of the stock module's constants, never a typed text.
        podm << QStringLiteral("((cast(S011.Sklad as char(3)) || S011.Cislo) in (select Cislo from ") + tabulkaZnacek
                    + QStringLiteral("))");
    }
    // These two limits stand outside the branch above and therefore apply to marked cards as well.
    // A card counts as non-zero when any of its three balances is; with both flags set, both
    // conditions must hold.
    if (z.jenNenulove) podm << QStringLiteral("((S011.ZUSTSKUT <> 0) or (S011.KZUST <> 0) or (S011.PNZUST <> 0))");
    if (z.jenMinusove) podm << QStringLiteral("(S011.ZUSTSKUT < 0)");
    // The first condition opens the WHERE and the others follow with AND; with no conditions the
    // statement stays without a WHERE.
    for (int i = 0; i < podm.size(); ++i) sql += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + podm[i] + QLatin1Char('\n');
    // The order uses column positions of the select list: 1 NazevDO, 2 SKLAD, 3 CISLO, 4 NAZEV, 5
    // POPIS. A column inserted among these changes the sorting. By supplier with trideni 1 the
    // result is "1,2,4,3".
    sql += QStringLiteral(" ORDER BY ") + (v.podleDodavatelu ? QStringLiteral("1,") : QString());
    switch (v.trideni) {
    case 1: sql += QStringLiteral("2,4,3"); break;
    case 2: sql += QStringLiteral("2,4,5"); break;
    case 3: sql += QStringLiteral("2,S011.PCenaD,4,5"); break;
    default: sql += QStringLiteral("2,3"); break;
    }
    return sql;
}

QString NactiTiskStavu(db::Transaction& tr, const VolbyTiskuStavu& v, const QStringList& oznacene, MemTable& a11)
{
    // Refused choices return before the print table or the mark table is touched.
    if (const QString chyba = KontrolaTiskuStavu(v); !chyba.isEmpty()) return chyba;
    if (v.z.keDni.isValid()) {
        const QSet<QString> klice(oznacene.cbegin(), oznacene.cend());
        // The marked cards are all the selection: no range, group or supplier narrows it.
        ZadaniStavuKeDni z = v.z;
        if (v.oznacene) {
            z.sklad1 = z.sklad2 = 0;
            z.cislo1.clear(), z.cislo2.clear(), z.nazev.clear(), z.sk1.clear(), z.sk2.clear();
            z.stat1.clear(), z.stat2.clear(), z.stat3.clear(), z.dodavatel.clear();
            z.pohybOd = z.pohybDo = QDate();
        }
        // The set of keys is passed just for marked cards; a null pointer tells that case apart
        // from a marked selection that happens to be empty.
        const QString chyba = VypocetStavuKeDni(tr, z, AktualniRokZasob(), v.oznacene ? &klice : nullptr, a11);
        if (!chyba.isEmpty()) return chyba;
    } else {
        const QString tabulka = TabulkaZnacek(2);
        if (v.oznacene) {
            // The marks of this connection's print transaction: gone when it ends.
            db::Query d(tr, QStringLiteral("delete from ") + tabulka);
            // Empties the table first, so that keys written earlier in the same transaction do not
            // join this selection.
            d.ExecQuery();
            db::Query i(tr, QStringLiteral("insert into ") + tabulka + QStringLiteral(" (CISLO) values (:CISLO)"));
            for (const QString& k : oznacene) {
                int sklad = 0;
                QString cislo;
                // A key that cannot be split into warehouse and item is passed over, and the other
                // marked cards are still printed.
                if (!RozlozKlicKarty(k, sklad, cislo)) continue;
                // The key must have the shape that DotazStavu compares, cast(Sklad as char(3)) ||
                // Cislo. Warehouse 5 with item A1 is stored as "5", two spaces and "A1"; without
                // the padding the card would not be found.
                i.ParamByName(QStringLiteral("CISLO")).setString(QString::number(sklad).leftJustified(3, QLatin1Char(' ')) + cislo);
                i.ExecQuery();
            }
        }
        QVariantMap par;
        // DotazStavu fills par while it builds the text, so the binding has to come after this
        // line.
        db::Query q(tr, DotazStavu(v, tabulka, par));
        nastav(q, par);
        DefinujTiskStavu(tr, a11);
        a11.DisableControls();
        a11.clearFilter();
        // Filter and order are switched off before loading, so that settings left from an earlier
        // print do not act on the new rows.
        a11.setIndexFieldNames(QString());
        if (a11.isActive()) a11.EmptyTable();
        else a11.Open();
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            a11.Append();
            KopirujZDotazu(a11, q);
            a11.Post();
        }
        a11.EnableControls();
    }
    // Has to precede the inventory blanks: the totals are computed from ZUSTSKUT and the selling
    // prices, which the next step may clear.
    if (v.podleDodavatelu && v.jenSouctyDodavatelu) SouctyDodavatelu(tr, a11);
    // An inventory list leaves empty what it is not to show: the user writes the count there.
    if (v.inventura && (!v.zustatky || !v.tiskCen)) {
        // Just the price column chosen by ceny is blanked; the other two keep their values.
        const char* cena = v.ceny == 1 ? "PCENA" : v.ceny == 2 ? "PCENAD" : "CENA";
        for (a11.First(); !a11.Eof(); a11.Next()) {
            a11.Edit();
            if (!v.zustatky) a11.FieldByName(QStringLiteral("ZUSTSKUT")).Clear();
            if (!v.tiskCen) a11.FieldByName(QLatin1String(cena)).Clear();
            a11.Post();
        }
    }
    // The stock's number formats, four decimals for the negative states; amounts in two.
    NastavPocDM(a11, v.z.jenMinusove);
    // Fills in a format where none is set, so it has to follow NastavPocDM; run before it, the
    // two-decimal format would already be there when the stock formats are set.
    for (int i = 0; i < a11.fieldCount(); ++i) {
        MemFieldDef& d = a11.fieldDef(i);
        if ((d.type == MemFieldType::Currency || d.type == MemFieldType::Float) && d.displayFormat.isEmpty())
            d.displayFormat = QStringLiteral("#,##0.00");
    }
    a11.setIndexFieldNames(PoradiTiskuStavu(v));
    // Comes after the order is set, because the number rows are placed under the cards in the
    // sequence in which the table shows them. Supplier totals have no cards, so they get no
    // numbers.
    if (v.evidCisla && !(v.podleDodavatelu && v.jenSouctyDodavatelu)) PridejEvidCisla(tr, a11);
    a11.First();
    return {};
}

// Works in two passes: it first copies the card rows and their numbers into memory, then empties
// the table and writes everything back interleaved. A card with TYP2 3 and two records in S014
// thus becomes three consecutive rows.
void PridejEvidCisla(db::Transaction& tr, MemTable& a11)
{
    struct Cislo {
        QString ev;
        Currency mnoz;
        QDateTime prijem;
    };
    struct Karta {
        QVariantList hodnoty;
        int typ2 = 1;
        std::vector<Cislo> cisla;
    };
    // Both statements are created once and run again for the cards with new values, so their
    // cursors are closed after use.
    db::Query t(tr, QStringLiteral("select TYP2 from S010 where CISLO = :CISLO"));
    db::Query e(tr, QStringLiteral("select EVCISLO, MNOZ, DATPRIJ from S014 where SKLAD = :SKLAD and CISLO = :CISLO"));
    std::vector<Karta> karty;
    const int sklad = a11.fieldIndex(QStringLiteral("SKLAD")), cislo = a11.fieldIndex(QStringLiteral("CISLO"));
    for (a11.First(); !a11.Eof(); a11.Next()) {
        Karta k;
        // The values are kept by field position, so the indexes sklad and cislo, taken from the
        // same table, also address this list.
        for (int i = 0; i < a11.fieldCount(); ++i) k.hodnoty << a11.field(i).AsVariant();
        const QString c = a11.field(cislo).AsString();
        t.ParamByName(QStringLiteral("CISLO")).setString(c);
        t.ExecQuery();
        // An item that is missing, or whose TYP2 is not a number, counts as type 1 and gets no
        // number rows.
        if (!t.Eof()) {
            bool ok = false;
            const int n = t.field(0).AsString().trimmed().toInt(&ok);
            k.typ2 = ok ? n : 1;
        }
        t.Close();
        if (k.typ2 > 1) {
            // TYP2 belongs to the item, but the numbers are looked up by warehouse and item, so a
            // card lists just those held in its own warehouse.
            e.ParamByName(QStringLiteral("SKLAD")).setInteger(a11.field(sklad).AsInteger());
            e.ParamByName(QStringLiteral("CISLO")).setString(c);
            for (e.ExecQuery(); !e.Eof(); e.Next())
                k.cisla.push_back({e.field(0).AsString(), e.field(1).AsCurrency(), e.field(2).AsDateTime()});
            e.Close();
        }
        karty.push_back(std::move(k));
    }
    a11.DisableControls();
    // The order must be off while the rows are written back; otherwise a number row, whose NAZEV
    // holds a label instead of the item's name, could be sorted away from its card.
    a11.setIndexFieldNames(QString());
    a11.EmptyTable();
    // Number rows fill whichever of these fields the table has; a missing one is skipped, so the
    // function does not depend on one fixed table definition.
    const auto nastav = [&](const char* pole, const QVariant& h) {
        if (a11.hasField(QLatin1String(pole))) a11.FieldByName(QLatin1String(pole)).setValue(h);
    };
    for (const Karta& k : karty) {
        try {
            a11.Append();
            // Null values are not written back, so a field that was empty stays as Append left it
            // instead of receiving a converted value.
            for (int i = 0; i < a11.fieldCount() && i < k.hodnoty.size(); ++i)
                if (!k.hodnoty.at(i).isNull()) a11.field(i).setValue(k.hodnoty.at(i));
            if (!a11.Post()) a11.Cancel();
        } catch (const std::exception&) {
            // A row that cannot be stored is cancelled to bring the table back to Browse, and the
            // loop goes on with the next one.
            if (a11.state() != MemTable::State::Browse) a11.Cancel();
        }
        // Types above 4 still get their number rows, with an empty label.
        const QString druh = k.typ2 == 2 ? QStringLiteral("** výr.číslo:") : k.typ2 == 3 ? QStringLiteral("** evid.číslo:")
                           : k.typ2 == 4 ? QStringLiteral("** výr.šarže:") : QString();
        for (const Cislo& c : k.cisla) {
            try {
                a11.Append();
                nastav("SKLAD", k.hodnoty.value(sklad));
                nastav("CISLO", k.hodnoty.value(cislo));
                nastav("NAZEV", druh);
                nastav("POPIS", c.ev);
                nastav("MJ", k.hodnoty.value(a11.fieldIndex(QStringLiteral("MJ"))));
                if (a11.hasField(QStringLiteral("ZUSTSKUT"))) a11.FieldByName(QStringLiteral("ZUSTSKUT")).setAsCurrency(c.mnoz);
                // Without a valid receipt date the field is left unset.
                if (c.prijem.isValid()) nastav("DATPOH", c.prijem);
                nastav("TYP2", QStringLiteral("V"));
                if (!a11.Post()) a11.Cancel();
            } catch (const std::exception&) {
                if (a11.state() != MemTable::State::Browse) a11.Cancel();
            }
        }
    }
    a11.EnableControls();
    a11.First();
}

// Lets the database do the grouping: the card rows go into S395, are summed by supplier and come
// back in place of the cards. It reads whatever rows a11 shows at the call.
void SouctyDodavatelu(db::Transaction& tr, MemTable& a11)
{
    {
        // Rows left from an earlier run in S395 would be added to the new totals, so the table is
        // emptied first.
        db::Query d(tr, QStringLiteral("delete from S395"));
        d.ExecQuery();
    }
    db::Query i(tr, QStringLiteral("insert into S395 (CISDOD, NAZEVDO, KC, PKC, PKCD) values (:CISDOD, :NAZEVDO, :KC, :PKC, :PKCD)"));
    const auto c = [&](const char* pole) { return a11.FieldByName(QLatin1String(pole)).AsCurrency(); };
    for (a11.First(); !a11.Eof(); a11.Next()) {
        const Currency skut = c("ZUSTSKUT");
        i.ParamByName(QStringLiteral("CISDOD")).setValue(a11.FieldByName(QStringLiteral("CISDOD")).AsInteger());
        // Cutting the name to 50 characters cannot merge two suppliers, since the totals are
        // grouped by CISDOD and the name is carried along through max.
        i.ParamByName(QStringLiteral("NAZEVDO")).setString(a11.FieldByName(QStringLiteral("NAZEVDO")).AsString().left(50));
        // The stock value includes the acquisition costs: KZUST 100 and PNZUST 5 give 105.
        i.ParamByName(QStringLiteral("KC")).setCurrency(c("KZUST") + c("PNZUST"));
        // The selling value is rounded per card before summing, so the supplier's total equals the
        // sum of the rounded card amounts, not a rounding of the unrounded sum.
        i.ParamByName(QStringLiteral("PKC")).setCurrency(Zaokrouhli(-2, c("PCENA") * skut));
        i.ParamByName(QStringLiteral("PKCD")).setCurrency(Zaokrouhli(-2, c("PCENAD") * skut));
        i.ExecQuery();
    }
    // By the supplier's number: two suppliers of one name stay two totals.
    db::Query q(tr, QStringLiteral("select CISDOD, max(NAZEVDO) as NAZEVDO, sum(KC) as KC, sum(PKC) as PKC, sum(PKCD) as PKCD"
                                   "  from S395 group by CISDOD order by 2, 1"));
    // The cards have been copied into S395 by now, so the table can be emptied and refilled with
    // the totals.
    a11.DisableControls();
    a11.clearFilter();
    a11.setIndexFieldNames(QString());
    a11.EmptyTable();
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        a11.Append();
        KopirujZDotazu(a11, q);
        a11.Post();
    }
    a11.EnableControls();
}

// Gives the index fields for the finished table. Both ways of filling it pass through this order,
// so it settles the sequence even where DotazStavu and its ORDER BY were not used.
QString PoradiTiskuStavu(const VolbyTiskuStavu& v)
{
    // The total rows are made from supplier columns and sums alone, so the card fields cannot
    // serve for sorting. The supplier's number separates equal names.
    if (v.podleDodavatelu && v.jenSouctyDodavatelu) return QStringLiteral("NAZEVDO;CISDOD");
    const QString dod = v.podleDodavatelu ? QStringLiteral("NAZEVDO;") : QString();
    switch (v.trideni) {
    case 0: return dod + QStringLiteral("SKLAD;CISLO");
    case 1: return dod + QStringLiteral("SKLAD;NAZEV;CISLO");
    case 2: return dod + QStringLiteral("SKLAD;NAZEV;POPIS");
    case 3: return dod + QStringLiteral("SKLAD;PCENAD;NAZEV;POPIS");
    // With no sorting chosen (-1) the supplier prefix is left out as well.
    default: return QStringLiteral("PROCPRIR;CISLO");
    }
}

// The texts are positional, sixteen in this order, and an empty entry keeps its place so that the
// later ones do not shift. Warehouses and statistical groups come as typed, the other limits from
// the prepared values in z.
QStringList ParametryTiskuStavu(const VolbyTiskuStavu& v, const QString& datum)
{
    const ZadaniStavuKeDni& z = v.z;
    const auto an = [](bool b) { return b ? QStringLiteral("A") : QStringLiteral("N"); };
    return {datum,
            an(v.zustatky),
            an(v.tiskCen),
            v.sklad1Text.trimmed(),
            v.sklad2Text.trimmed(),
            z.cislo1,
            z.cislo2,
            z.nazev,
            z.sk1,
            z.sk2,
            v.stat1Text.trimmed(),
            v.stat2Text.trimmed(),
            v.stat3Text.trimmed(),
            castka(z.sazbaSDL),
            castka(z.sazbaSDV),
            z.dodavatel};
}

// The choice is held within 0 to 2, so the name ends in 1, 2 or 3; tisk = 2 gives TSKZMCE3.
QString SablonaZmenCen(const VolbyZmenCen& v) { return QStringLiteral("TSKZMCE") + QString::number(qBound(0, v.tisk, 2) + 1); }

namespace {

// An empty text gives 0 and counts as valid, meaning no warehouse. An unreadable text also leaves
// 0 in n but returns false, so the return value is what tells the two apart.
bool skladZmen(const QString& t, int& n)
{
    bool ok = true;
    n = t.trimmed().isEmpty() ? 0 : t.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 999;
}

}   // namespace

QString KontrolaZmenCen(const VolbyZmenCen& v)
{
    int s1 = 0, s2 = 0;
    if (!skladZmen(v.sklad1Text, s1) || !skladZmen(v.sklad2Text, s2)) return t_("Chybně zadané číslo skladu !");
    if (s1 >= 1 && s2 >= 1 && s2 < s1) return t_("Chybně zadaný rozsah skladů !");
    // Both dates are required, because the statement of either listing is bounded by them in every
    // case. The same day twice is a valid range.
    if (!v.datum1.isValid() || !v.datum2.isValid()) return t_("Chybně zadané datum !");
    if (v.datum2 < v.datum1) return t_("Chybně zadaný rozsah datumů !");
    return {};
}

// Choices 0 and 1 share the statement over S031 and differ in the template; choice 2 reads the
// S022 lines with their S021 documents. Both name their main table B, which lets the warehouse,
// item and name conditions below serve either one.
QString DotazZmenCen(const VolbyZmenCen& v, QVariantMap& par)
{
    const bool cm = v.tisk == 2;
    // In the first statement the conditions on A and C drop the lines for which the left joins
    // found nothing, as a comparison with null does not hold. In the second, the cast to DATE
    // keeps changes made during the last day within the range, and the differences are valued on
    // the old quantity: a price going from 10 to 12 with 5 pieces gives 10.00.
    QString sql = cm ? QStringLiteral(
                           "select B.Doklad, B.Radek, B.Dp, B.Datum, B.Sklad, B.Cislo, B.Nazev, B.Popis,\n"
                           "       B.Mnoz, B.MJ, B.Cena, B.CenaCM, B.PCena, B.PCenaD,\n"
                           "       C.Cena1, C.Cena2, C.Cena3, A.Kurz, A.Mena\n"
                           "  from S022 B left join S021 A on A.Doklad = B.Doklad\n"
                           "              left join H031 F on F.Nazev = A.NazevDO\n"
                           "              left join S013 C on C.Cislo = B.Cislo and C.CisDod = F.Cislo\n"
                           " where B.Datum >= :DATUM1 and B.Datum <= :DATUM2\n"
                           "   and B.TypDp = 'NA'\n"
                           "   and A.Kurz > 0 and A.Kurz <> 1\n"
                           "   and A.Mena <> 'CZK'\n"
                           "   and C.Cena2 <> B.CenaCM\n")
                     : QStringLiteral(
                           "select cast(DATZMENY as DATE) as DATZMENY, SKLAD, CISLO, NAZEV, POPIS, MJ,\n"
                           "       PUVMNOZ, PUVKC, PUVCENA, PUVPCENA, PUVPCENAD,\n"
                           "       NOVMNOZ, NOVKC, NOVCENA, NOVPCENA, NOVPCENAD,\n"
                           "       cast((NOVPCENA - PUVPCENA)*PUVMNOZ as numeric(15,2)) as ZMENAPKC,\n"
                           "       cast((NOVPCENAD - PUVPCENAD)*PUVMNOZ as numeric(15,2)) as ZMENAPKCD,\n"
                           "       ZNAK, DOKLAD, POZNAMKA\n"
                           "  from S031 B\n"
                           " where (cast(B.DATZMENY as DATE) >= :DATUM1) and (cast(B.DATZMENY as DATE) <= :DATUM2)\n");
    par.insert(QStringLiteral("DATUM1"), v.datum1);
    par.insert(QStringLiteral("DATUM2"), v.datum2);
    int s1 = 0, s2 = 0;
    // The results are not tested here: refusing bad numbers is the task of KontrolaZmenCen, which
    // belongs before this call. An unreadable text counts as 0 and sets no range.
    skladZmen(v.sklad1Text, s1);
    skladZmen(v.sklad2Text, s2);
    if (s1 >= 1 && s2 >= 1) {
        sql += QStringLiteral("   and (B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)\n");
        par.insert(QStringLiteral("SKLAD1"), s1);
        par.insert(QStringLiteral("SKLAD2"), s2);
    }
    // A first number alone must match the whole item number, unlike the prefix search of
    // DotazStavu. A second number without a first one sets no limit.
    if (!v.cislo1.isEmpty()) {
        if (!v.cislo2.isEmpty()) {
            sql += QStringLiteral("   and (B.CISLO >= :CISLO1) and (B.CISLO <= :CISLO2)\n");
            par.insert(QStringLiteral("CISLO2"), v.cislo2);
        } else {
            sql += QStringLiteral("   and (upper(B.CISLO collate PXW_CSY) = :CISLO1)\n");
        }
        par.insert(QStringLiteral("CISLO1"), v.cislo1);
    }
    if (!v.nazev.isEmpty()) {
        sql += QStringLiteral("   and (upper(B.Nazev collate PXW_CSY) starting with :NAZEV)\n");
        par.insert(QStringLiteral("NAZEV"), v.nazev.toUpper());
    }
    switch (v.trideni) {
    // The two statements name their date column differently, DATUM in S022 and DATZMENY in S031,
    // so the orders containing a date need two forms.
    case 1: sql += cm ? QStringLiteral(" order by B.CISLO, B.DATUM") : QStringLiteral(" order by B.CISLO, B.DATZMENY"); break;
    case 2: sql += QStringLiteral(" order by B.DOKLAD, B.CISLO"); break;
    default: sql += cm ? QStringLiteral(" order by B.DATUM, B.SKLAD, B.CISLO") : QStringLiteral(" order by B.DATZMENY, B.SKLAD, B.CISLO"); break;
    }
    return sql;
}

// The two listings have different columns, so the table's fields are dropped and taken over from
// the query each time. The table has to be closed while its definition changes and open before the
// first Append.
void NactiZmenyCen(db::Transaction& tr, const VolbyZmenCen& v, MemTable& cil)
{
    QVariantMap par;
    db::Query q(tr, DotazZmenCen(v, par));
    nastav(q, par);
    q.ExecQuery();
    cil.DisableControls();
    cil.Close();
    cil.clearFields();
    KopirujFieldDefs(cil, q);
    cil.Open();
    // The query was already run above, before its columns were taken over, so this loop just reads
    // on from the first row.
    for (; !q.Eof(); q.Next()) {
        cil.Append();
        KopirujZDotazu(cil, q);
        cil.Post();
    }
    for (int i = 0; i < cil.fieldCount(); ++i) {
        MemFieldDef& d = cil.fieldDef(i);
        if (d.type == MemFieldType::Currency || d.type == MemFieldType::Float) d.displayFormat = QStringLiteral("#,##0.00");
    }
    cil.EnableControls();
    cil.First();
}

// The six texts are positional; an empty warehouse or item number stays in its place as an empty
// text.
QStringList ParametryZmenCen(const VolbyZmenCen& v)
{
    const auto d = [](const QDate& x) { return x.toString(QStringLiteral("dd.MM.yyyy")); };
    return {d(v.datum1), d(v.datum2), v.sklad1Text.trimmed(), v.sklad2Text.trimmed(), v.cislo1, v.cislo2};
}

}   // namespace stock

namespace stock {

namespace {

// The rows are copied by these names, so a field added here is filled from a source column of the
// same name without further code. UCET is computed separately, and the four value fields starting
// with K are replaced by sums.
const MemFieldSpec PoleObratuZasob[] = {
    {"SKLAD", MemFieldType::SmallInt, 0}, {"CISLO", MemFieldType::String, 15}, {"NAZEV", MemFieldType::String, 15},
    {"POPIS", MemFieldType::String, 40},  {"MJ", MemFieldType::String, 3},     {"SK", MemFieldType::String, 2},
    {"UCET", MemFieldType::String, 6},    {"CENA", MemFieldType::Currency, 0}, {"MNOZ", MemFieldType::Currency, 0},
    {"PRIJEM", MemFieldType::Currency, 0}, {"VYDEJ", MemFieldType::Currency, 0}, {"ZUST", MemFieldType::Currency, 0},
    {"KMNOZ", MemFieldType::Currency, 0}, {"KPRIJEM", MemFieldType::Currency, 0}, {"KVYDEJ", MemFieldType::Currency, 0},
    {"KZUST", MemFieldType::Currency, 0}, {"DATPOH", MemFieldType::Date, 0},
};

// Returns zero for a missing column and for a value that is empty or cannot be read as an amount,
// so the sums and the zero test need no special cases. A value already held as Currency is taken
// directly, without a detour through text.
Currency castkaObratu(const MemTable& t, int r, const char* pole)
{
    const int f = t.fieldIndex(QLatin1String(pole));
    if (f < 0) return {};
    const QVariant v = t.valueAt(r, f);
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

}   // namespace

QString UcetSkupinyZasob(const QString& sk)
{
    bool ok = false;
    const int n = sk.trimmed().toInt(&ok);
    if (!ok) return {};
    switch (n) {
    case 10: case 11: case 12: return QStringLiteral("112000");
    case 20: return QStringLiteral("123000");
    // The last digit of the group becomes the fourth digit of the account: 23 gives "122", "3" and
    // "00", that is 122300.
    case 21: case 22: case 23: case 24: case 25: return QStringLiteral("122") + QString::number(n - 20) + QStringLiteral("00");
    case 30: return QStringLiteral("132000");
    default: return {};
    }
}

void NaplnObratZasob(const MemTable& stav, MemTable& cil)
{
    cil.Close();
    cil.clearFields();
    cil.addFields(PoleObratuZasob);
    cil.Open();
    // The acquisition costs are tested too, although they are not exported as columns: a card
    // whose one non-zero amount is PNZUST still gets a row, with that amount in KZUST.
    const char* hodnoty[] = {"MNOZ", "PRIJEM", "VYDEJ", "ZUST", "KMNOZ", "KPRIJEM", "KVYDEJ", "KZUST",
                             "PNMNOZ", "PNPRIJEM", "PNVYDEJ", "PNZUST"};
    for (int r = 0; r < stav.RecordCount(); ++r) {
        bool nenulovy = false;
        for (const char* h : hodnoty) nenulovy = nenulovy || !castkaObratu(stav, r, h).isZero();
        if (!nenulovy) continue;
        try {
            cil.Append();
            for (const MemFieldSpec& p : PoleObratuZasob) {
                const int f = stav.fieldIndex(QLatin1String(p.name));
                if (f >= 0 && !stav.valueAt(r, f).isNull()) cil.FieldByName(QLatin1String(p.name)).setValue(stav.valueAt(r, f));
            }
            // Both amounts are read from the source table, and the result overwrites the value
            // copied by the loop above, so this has to run after it. KZUST 100 with PNZUST 5 is
            // exported as 105.
            const auto pridej = [&](const char* k, const char* pn) {
                cil.FieldByName(QLatin1String(k)).setAsCurrency(castkaObratu(stav, r, k) + castkaObratu(stav, r, pn));
            };
            pridej("KMNOZ", "PNMNOZ");
            pridej("KPRIJEM", "PNPRIJEM");
            pridej("KVYDEJ", "PNVYDEJ");
            pridej("KZUST", "PNZUST");
            // A source table without the SK column, or a group with no assigned account, leaves an
            // empty account and the card is still exported.
            const int fs = stav.fieldIndex(QStringLiteral("SK"));
            cil.FieldByName(QStringLiteral("UCET")).setAsString(UcetSkupinyZasob(fs >= 0 ? stav.valueAt(r, fs).toString() : QString()));
            cil.Post();
        } catch (const MemTableError&) {
            // A row the table refuses is cancelled and the export goes on with the next card;
            // exceptions of other types leave the function.
            if (cil.state() != MemTable::State::Browse) cil.Cancel();
        }
    }
}

}   // namespace stock
