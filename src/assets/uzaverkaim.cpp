// The month of the fixed-asset register: the depreciation run, its posting,
// the snapshots, the closing and the return to an archived month.
#include "assets/uzaverkaim.h"
#include <QVariantMap>
#include <functional>
#include <optional>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"

namespace {

QString txtMes(const char* t) { return QString::fromUtf8(t); }

// The columns of one of our tables in their order, its generated key left out.
QStringList sloupceArchivu(db::Transaction& t, const QString& tabulka)
{
    // Firebird keeps these names in upper case and pads them with blanks, so callers pass the
    // table name in capitals and the result is trimmed. Callers use one list on both sides of a
    // copy, so columns pair up by name even when two tables hold them in a different order.
    QStringList out;
    db::Query q(t, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS\n"
                                  " where RDB$RELATION_NAME = :TABULKA\n order by RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString s = q.field(0).AsString().trimmed();
        if (s != QLatin1String("ID")) out << s;
    }
    return out;
}

QString obdobiMesice(int obdobi) { return QString::number(obdobi); }

// A month beyond the twelfth of a longer accounting year rolls into the next year.
QDate posledniDenObdobi(int obdobi) { return VratKonecObdobi(obdobi); }

// The register's parameter row locked for this transaction: a second
// workstation running or closing the same month waits here and then sees
// the first one's result. The period it holds.
int zamkniRegistr(db::Transaction& t)
{
    // The lock lasts until the caller's transaction ends, so it has to be taken before the state
    // that a decision rests on is read.
    db::Query q(t, QStringLiteral("select Rok, Mes from I001 with lock"));
    q.ExecQuery();
    if (q.Eof()) throw TChybaKnihy(txtMes("Nejsou nastaveny parametry modulu majetku !"), QString());
    // March 2024 comes back as 202403. This number is compared directly with the caller's period,
    // and dividing it by 100 gives back the year.
    return q.field(0).AsInteger() * 100 + q.field(1).AsInteger();
}

QString textPole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); }
Currency castkaPole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); }

} // namespace

// With a price of 1000, accumulated depreciation of 400 and a month's depreciation of 50, type 3
// gives 600, type 7 gives -600 and type 8 gives -50. An empty result means the type is unknown,
// which is different from a known type whose amount happens to be zero.
std::optional<Currency> CastkaTypu(int typ, Currency porizCena, Currency opravkyU, Currency odpisy)
{
    const Currency zaklad[] = {porizCena, opravkyU, porizCena - opravkyU, odpisy};
    if (typ >= 1 && typ <= 4) return zaklad[typ - 1];
    if (typ >= 5 && typ <= 8) return -zaklad[typ - 5];
    return std::nullopt;
}

QString TextPohybuIM(int dp)
{
    if (dp >= 10 && dp <= 19) return txtMes("Zařazení");
    if (dp >= 50 && dp <= 56) return txtMes("Vyřazení");
    switch (dp) {
    case 30: return txtMes("Sníž.VC");
    case 31: return txtMes("Zvýš.VC");
    case 32: return txtMes("Tech.zhod");
    case 33: return txtMes("Část.vyř.");
    case 70: return txtMes("Odpisy");
    default: return {};
    }
}

// The lines are joined by a carriage return alone, the same separator that the heading uses inside
// its own text. Callers can test the result for emptiness instead of counting the lines.
QString ZpravaBezPravidla(const std::vector<PohybBezPravidla>& pohyby)
{
    if (pohyby.empty()) return {};
    QStringList r{txtMes("Pro tyto pohyby IM není v číselníku \"Účtování pohybu IM\" předpis zaúčtování,\r"
                         "do účetního deníku nebyly zaúčtovány:")};
    for (const PohybBezPravidla& p : pohyby)
        r << txtMes("doklad %1, řádek %2: pohyb %3 %4, účetní druh %5, inv.číslo %6")
                 .arg(p.doklad)
                 .arg(p.radek)
                 .arg(p.dp, p.nazevPohybu, p.druh)
                 .arg(p.invCis);
    return r.join(QLatin1Char('\r'));
}

namespace uzaverkaim {

// A positive `doklad` decides the selection and `obdobi` is then ignored. The left joins are
// essential: a movement without a rule has to survive the join to be found by its null B.DP, and
// one without a name in IC02 is still listed with an empty name. A rule counts as missing when
// neither of its two types is usable; one usable type is enough to keep the line out of this list,
// even if its amount turns out to be zero.
std::vector<PohybBezPravidla> PohybyBezPravidla(db::Transaction& t, int obdobi, qint64 doklad)
{
    db::Query q(t, QStringLiteral("select A.Doklad, A.Radek, A.Dp, A.Druh, A.InvCis, C.NazevPohybu\n"
                                  "  from I042 A\n  left join IC03 B on B.DP = A.DP and B.Druh = A.Druh\n"
                                  "  left join IC02 C on C.DP = A.DP\n")
                       + (doklad > 0 ? QStringLiteral(" where (A.Doklad = :KLIC)") : QStringLiteral(" where (A.Obdobi = :KLIC)"))
                       + QStringLiteral("\n   and ((B.DP is null) or (coalesce(B.TypKc1, '') not between '1' and '8'"
                                        " and coalesce(B.TypKc2, '') not between '1' and '8'))\n order by A.Doklad, A.Radek"));
    q.ParamByName(QStringLiteral("KLIC")).setInt64(doklad > 0 ? doklad : obdobi);
    std::vector<PohybBezPravidla> out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        PohybBezPravidla p;
        p.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        p.radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        p.dp = textPole(q, "DP");
        p.druh = textPole(q, "DRUH");
        p.invCis = q.FieldByName(QStringLiteral("INVCIS")).AsInt64();
        p.nazevPohybu = textPole(q, "NAZEVPOHYBU");
        out.push_back(p);
    }
    return out;
}

// ObdobiUc is filled by MesOdpisy when it claims a plan row, so a count above zero means that the
// month has been run. MesOdpisy refuses to start on that basis.
int PocetUplatnenych(db::Transaction& t, int obdobi)
{
    db::Query q(t, QStringLiteral("select count(*) from I023\n where (Obdobi = :OBDOBI) and (ObdobiUc > 0)"));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

// The condition matches the selection of cards in MesOdpisy and the two have to change together.
// The count can still be higher than the number of lines of a run, because a card with nothing
// planned for the month is counted here and skipped there.
int PocetOdpisovanych(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select count(*) from I020\n where (ZpusUOdp in ('1','2')) and (DatVyr is null)"));
    q.ExecQuery();
    return q.field(0).AsInteger();
}

// The mark lets two snapshots of one period stand side by side: mark 1 is the state in which the
// period opens, mark 2 the state just before its depreciation run. Deleting the same period and
// mark first makes the routine repeatable without doubled rows.
void ZapisArchivu(db::Transaction& t, int obdobi, int znak, QStringList& log)
{
    log << QStringLiteral("Archivace IM - %1 - %2").arg(obdobi).arg(znak);
    for (const ArchivIM& a : kArchivIM) {
        const QString tab = QLatin1String(a.tabulka), arch = QLatin1String(a.archiv);
        log << QStringLiteral("    %1 -> %2").arg(tab, arch);
        db::Query d(t, QStringLiteral("delete from ") + arch + QStringLiteral(" where (ObdobiA = :OBDOBIA) and (ZnakA = :ZNAKA)"));
        d.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
        d.ParamByName(QStringLiteral("ZNAKA")).setInteger(znak);
        d.ExecQuery();
        // The list comes from the live table and names the columns on both sides of the insert. A
        // column added to a register table must therefore be added to its archive table too,
        // otherwise this statement fails and the closing or run with it.
        const QString s = sloupceArchivu(t, tab).join(QLatin1Char(','));
        // Firebird cannot infer the type of a bare parameter in a select list, hence the casts.
        db::Query i(t, QStringLiteral("insert into %1 (ObdobiA,ZnakA,%2)\n  select cast(:OBDOBIA as integer), cast(:ZNAKA as smallint),%2 from %3")
                           .arg(arch, s, tab));
        i.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
        i.ParamByName(QStringLiteral("ZNAKA")).setInteger(znak);
        i.ExecQuery();
    }
    log << QString(40, QLatin1Char('-'));
}

// The joined rule offers two pairs of accounts, each with its own amount type, so a movement line
// gives no, one or two journal rows. Nothing is written here; the result is meant for
// ZapisZauctovani. As in PohybyBezPravidla, a positive `doklad` takes precedence over the period,
// and the inner join drops the lines which that function reports.
std::vector<DokladDeniku> PripravZauctovani(db::Transaction& t, int obdobi, qint64 doklad, int datumZauct, int cu)
{
    db::Query q(t, QStringLiteral("select A.Doklad, A.Radek, A.DatZapis as Datum, A.Obdobi, A.Dp, A.InvCis, A.Nazev,\n"
                                  "  A.PorizCena, A.OpravkyU, A.Odpisy, A.Stred, A.Anal, A.Vykon, A.Zakazka,\n"
                                  "  B.MD1, B.DAL1, B.TypKc1, B.MD2, B.DAL2, B.TypKc2\n"
                                  "  from I042 A join IC03 B on B.DP = A.DP and B.Druh = A.Druh\n")
                       + (doklad > 0 ? QStringLiteral(" where (A.Doklad = :KLIC)") : QStringLiteral(" where (A.Obdobi = :KLIC)"))
                       + QStringLiteral("\n order by A.Doklad, A.Radek"));
    q.ParamByName(QStringLiteral("KLIC")).setInt64(doklad > 0 ? doklad : obdobi);
    std::vector<DokladDeniku> out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const qint64 cislo = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        const int obd = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
        const int dp = textPole(q, "DP").toInt();
        QDate datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        // With 1 a movement recorded on 10 February 2024 in period 202402 is posted on 29
        // February; with another value it keeps the day it was recorded.
        if (datumZauct == 1) datum = posledniDenObdobi(obd);
        const qint64 invCis = q.FieldByName(QStringLiteral("INVCIS")).AsInt64();
        const QString poznamka = (TextPohybuIM(dp).left(30) + QLatin1Char(' ') + textPole(q, "NAZEV")).left(80);
        const Currency cena = castkaPole(q, "PORIZCENA"), opravky = castkaPole(q, "OPRAVKYU"), odpisy = castkaPole(q, "ODPISY");
        const struct { const char *md, *dal, *typ; } pravidla[] = {{"MD1", "DAL1", "TYPKC1"}, {"MD2", "DAL2", "TYPKC2"}};
        for (const auto& p : pravidla) {
            // An empty or non-numeric type converts to 0, which marks this half of the rule as
            // unused.
            const int typ = textPole(q, p.typ).toInt();
            if (typ <= 0) continue;
            const std::optional<Currency> kc = CastkaTypu(typ, cena, opravky, odpisy);
            // This test stands before the document is opened below, so a document whose amounts
            // are all zero leaves no empty header in the result.
            if (!kc || kc->isZero()) continue;
            // Comparing with the last document is enough because the query is ordered by document
            // number. Without that order one document would be split into several entries, and
            // ZapisZauctovani would delete the rows of the earlier entry when it came to the later
            // one.
            if (out.empty() || out.back().doklad != cislo) {
                DokladDeniku d;
                d.zdroj = QStringLiteral("IM");
                d.doklad = cislo;
                d.cu = static_cast<int16_t>(cu);
                out.push_back(std::move(d));
            }
            DokladDeniku& d = out.back();
            // The header is set again with each row, so it ends up with the date and period of the
            // last line that was posted.
            d.datum = datum;
            d.obdobi = obd;
            RadekDeniku r;
            r.dp = textPole(q, "DP");
            r.ucetM = textPole(q, p.md);
            r.ucetD = textPole(q, p.dal);
            r.poznamka = poznamka;
            // The inventory number takes the invoice field on both sides, which ties the journal
            // row to its card.
            r.fakturaM = r.fakturaD = invCis;
            r.stredM = r.stredD = textPole(q, "STRED");
            r.analM = r.analD = textPole(q, "ANAL");
            r.vykonM = r.vykonD = textPole(q, "VYKON");
            r.zakazkaM = r.zakazkaD = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
            r.kc = *kc;
            r.mena = QStringLiteral("CZK");
            d.radky.push_back(std::move(r));
        }
    }
    return out;
}

// The old postings are removed before the new ones are written, and the number removed decides
// whether the history speaks of a correction or a first entry. Only documents in `doklady` are
// touched: one that no longer yields any rows is not in the list, and its earlier postings stay in
// the journal.
int ZapisZauctovani(db::Transaction& t, std::vector<DokladDeniku>& doklady)
{
    int radku = 0;
    for (DokladDeniku& d : doklady) {
        const bool oprava = VymazDokladDeniku(t, d.zdroj, d.doklad) > 0;
        d.textHistorie = (oprava ? QStringLiteral("Oprava") : txtMes("Zápis")) + txtMes(" zaúčtování IM");
        ZapisDokladDeniku(t, d, false);
        radku += static_cast<int>(d.radky.size());
    }
    return radku;
}

// The order of the steps matters: lock the register, check that the month has not been claimed,
// take the snapshot, and only then change cards and plan. Checking before the lock would let two
// workstations both find the month open and depreciate it twice. The routine does not commit, so
// the caller has to roll back when it throws.
VysledekOdpisu MesOdpisy(db::Transaction& t, const BehOdpisu& b, QStringList& log)
{
    log << txtMes("Zaúčtování měsíčních odpisů za období ") + obdobiMesice(b.obdobi);
    zamkniRegistr(t);
    if (PocetUplatnenych(t, b.obdobi) > 0)
        throw TChybaKnihy(txtMes("!! Odpisy za období %1 již byly zaúčtovány !!").arg(b.obdobi), QString());
    // Taken before the first update, so mark 2 holds the cards and plan as they were without this
    // month's depreciation.
    ZapisArchivu(t, b.obdobi, 2, log);

    VysledekOdpisu v;
    {
        // A card without a plan row for the period yields 0 and is skipped below. The subselect
        // has to find at most one row: two plan rows for the same card and period make the query
        // fail.
        db::Query q(t, QStringLiteral("select A.InvCis, coalesce((select Odpisy from I023 where (InvCis = A.InvCis) and (Obdobi = :OBDOBI)),0) as Odpisy\n"
                                      "  from I020 A\n where (A.ZpusUOdp in ('1','2')) and (A.DatVyr is null)\n order by A.InvCis"));
        q.ParamByName(QStringLiteral("OBDOBI")).setInteger(b.obdobi);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const Currency o = q.field(1).AsCurrency();
            if (!o.isZero()) v.radky.push_back({q.field(0).AsInt64(), o});
        }
    }
    // When nothing is to be depreciated, no number is drawn from the series, `doklad` stays 0 and
    // the posting further down is skipped as well.
    if (!v.radky.empty()) {
        // The number is reserved with the first line, in this transaction: it
        // is given up again with everything else when the run fails.
        db::Query c(t);
        v.doklad = DalsiCislo(QStringLiteral("IM"), b.kniha, true, c);
        if (v.doklad == 0) throw TChybaKnihy(txtMes("Není nastavena číselná řada dokladů IM"), QString());
        if (v.doklad < 0) throw TChybaKnihy(txtMes("Číselná řada dokladů IM je vyčerpána, odpisy nebyly zapsány !"), QString());

        // The line takes every column that the movement shares with the card.
        const QStringList karta = sloupceArchivu(t, QStringLiteral("I020"));
        // These columns get their values from the run itself. They must be kept out of the shared
        // list, since a column named twice would make the insert invalid.
        const QStringList vlastni = {QStringLiteral("DOKLAD"), QStringLiteral("RADEK"), QStringLiteral("DP"), QStringLiteral("DATZAPIS"),
                                     QStringLiteral("OBDOBI"), QStringLiteral("BS"), QStringLiteral("CU"), QStringLiteral("ODPISY")};
        QStringList spolecne;
        for (const QString& s : sloupceArchivu(t, QStringLiteral("I042")))
            if (karta.contains(s) && !vlastni.contains(s)) spolecne << s;
        const QString sp = spolecne.join(QLatin1Char(','));
        db::Query ins(t, QStringLiteral("insert into I042 (DOKLAD,RADEK,DP,DATZAPIS,OBDOBI,BS,CU,ODPISY,%1)\n"
                                        "  select cast(:DOKLAD as integer), cast(:RADEK as smallint), '70', cast(:DATZAPIS as date),\n"
                                        "    cast(:OBDOBI as integer), 'N', cast(:CU as smallint), cast(:ODPISY as numeric(18,4)),%1\n"
                                        "  from I020 where (InvCis = :INVCIS)")
                             .arg(sp));
        db::Query karty(t, QStringLiteral("update I020 set RUOdpis = coalesce(RUOdpis,0) + :ODPISY\n where (InvCis = :INVCIS)"));
        db::Query plan(t, QStringLiteral("update I023 set Uplatneno = :ODPISY, ObdobiUc = :OBDOBI, DokladUc = :DOKLAD\n"
                                         " where (InvCis = :INVCIS) and (Obdobi = :OBDOBI)"));
        // The month's depreciation belongs to the month, whenever it is run.
        const QDate datum = posledniDenObdobi(b.obdobi);
        int radek = 0;
        // The card is updated before its movement line is inserted. The insert copies the shared
        // columns from the card, so it reads them with this month's depreciation already added;
        // reversing the two would change what the line records.
        for (const RadekOdpisu& r : v.radky) {
            karty.ParamByName(QStringLiteral("ODPISY")).setCurrency(r.odpisy);
            karty.ParamByName(QStringLiteral("INVCIS")).setInt64(r.invCis);
            karty.ExecQuery();
            plan.ParamByName(QStringLiteral("ODPISY")).setCurrency(r.odpisy);
            plan.ParamByName(QStringLiteral("OBDOBI")).setInteger(b.obdobi);
            plan.ParamByName(QStringLiteral("DOKLAD")).setInt64(v.doklad);
            plan.ParamByName(QStringLiteral("INVCIS")).setInt64(r.invCis);
            plan.ExecQuery();
            ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(v.doklad);
            ins.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            ins.ParamByName(QStringLiteral("DATZAPIS")).setDate(datum);
            ins.ParamByName(QStringLiteral("OBDOBI")).setInteger(b.obdobi);
            ins.ParamByName(QStringLiteral("CU")).setInteger(b.cu);
            ins.ParamByName(QStringLiteral("ODPISY")).setCurrency(r.odpisy);
            ins.ParamByName(QStringLiteral("INVCIS")).setInt64(r.invCis);
            ins.ExecQuery();
            log << QStringLiteral("%1 - %2").arg(r.invCis).arg(r.odpisy.toString(2, QLatin1Char(',')), 12);
        }
    }
    if (b.uctovat && v.doklad > 0) {
        log << txtMes("Zápis zaúčtování odpisů do účetního deníku");
        // Period 0 with a document number selects just the document written above, not other
        // movements of the month. Its lines are visible because the reading happens in the same
        // transaction.
        std::vector<DokladDeniku> d = PripravZauctovani(t, 0, v.doklad, b.datumZauct, b.cu);
        v.zauctovano = ZapisZauctovani(t, d);
        v.bezPravidla = PohybyBezPravidla(t, 0, v.doklad);
    }
    log << QString(40, QLatin1Char('-'));
    return v;
}

// The increment below is relative, so the comparison under the lock is what stops a second closing
// from skipping a month. The year is left alone; RocniUzaverka carries the register into the next
// one.
int MesUzaverka(db::Transaction& t, int obdobi, int posledniMes, QStringList& log)
{
    if (zamkniRegistr(t) != obdobi)
        throw TChybaKnihy(txtMes("Období %1 již bylo uzavřeno na jiné stanici !").arg(obdobi), QString());
    db::Query u(t, QStringLiteral("update I001 set\n  Mes = Mes + 1"));
    u.ExecQuery();
    const int mes = obdobi % 100 + 1;
    // The limit is one past the last month. With `posledniMes` 12, closing 202412 gives month 13
    // and still writes a snapshot, filed as 202413, which keeps the state at the end of the year.
    if (mes <= posledniMes + 1) ZapisArchivu(t, (obdobi / 100) * 100 + mes, 1, log);
    return mes;
}

// The parameter table I001 is among the restored tables, so the register's own period goes back
// together with the cards. Going back to 202403 leaves the register standing at March 2024 as it
// was when that month opened, and later movements disappear from I042.
qint64 NavratArchivu(db::Transaction& t, int obdobi, bool jednoduche, int kniha, QStringList& log)
{
    zamkniRegistr(t);
    {
        // Without the snapshot the six tables would be emptied.
        db::Query q(t, QStringLiteral("select count(*) from IA01 where (ObdobiA = :OBDOBIA) and (ZnakA = 1)"));
        q.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
        q.ExecQuery();
        if (q.field(0).AsInteger() == 0)
            throw TChybaKnihy(txtMes("Archiv IM za období %1 neexistuje, návrat není možný !").arg(obdobi), QString());
    }
    log << txtMes("Načtení dat z archivu IM - %1 - 1").arg(obdobi);
    for (const ArchivIM& a : kArchivIM) {
        const QString tab = QLatin1String(a.tabulka), arch = QLatin1String(a.archiv);
        log << QStringLiteral("    %1 -> %2").arg(arch, tab);
        // The whole table is emptied, not just the later rows, because the snapshot is a complete
        // copy. This is why the existence check has to come first.
        db::Query d(t, QStringLiteral("delete from ") + tab);
        d.ExecQuery();
        const QString s = sloupceArchivu(t, tab).join(QLatin1Char(','));
        db::Query i(t, QStringLiteral("insert into %1 (%2)\n  select %2 from %3 where (ObdobiA = :OBDOBIA) and (ZnakA = 1)").arg(tab, s, arch));
        i.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi);
        i.ExecQuery();
    }
    log << QString(40, QLatin1Char('-'));
    if (!jednoduche) {
        log << txtMes("Výmaz zaúčtování IM z účetního deníku");
        std::vector<qint64> doklady;
        db::Query q(t, QStringLiteral("select distinct Doklad from H052 where (Zdroj = 'IM') and (Obdobi >= :OBDOBI)"));
        q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
        for (q.ExecQuery(); !q.Eof(); q.Next()) doklady.push_back(q.field(0).AsInt64());
        // The numbers are collected and the cursor closed before the journal is changed, so the
        // deletes do not run under a query still reading it.
        q.Close();
        for (qint64 d : doklady) VymazDokladDeniku(t, QStringLiteral("IM"), d);
    }
    log << txtMes("Nastavení číselné řady dokladů IM");
    qint64 akt = 1;
    {
        db::Query q(t, QStringLiteral("select max(A.Doklad) from I042 A join H015 B on B.TypKnihy = 'IM' and B.Kod = :KOD\n"
                                      " where A.Doklad between B.MinCislo and B.MaxCislo"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
        q.ExecQuery();
        // An aggregate returns a row even when no document lies in the book's range, and its value
        // is then null. If the highest restored document in the range is 1007, the next number
        // becomes 1008.
        if (!q.Eof() && !q.field(0).isNull()) akt = q.field(0).AsInt64() + 1;
    }
    db::Query u(t, QStringLiteral("update H015 set AktCislo = :AKT where (TypKnihy = 'IM') and (Kod = :KOD)"));
    u.ParamByName(QStringLiteral("AKT")).setInt64(akt);
    u.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    u.ExecQuery();
    db::Query r(t, QStringLiteral("delete from H016 where (Typ = 'IM') and (Kod = :KOD)"));
    r.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    r.ExecQuery();
    log << txtMes("Nastaveno aktuální číslo dokladu IM: %1").arg(akt);
    return akt;
}

} // namespace uzaverkaim

namespace {

using RadkyRU = std::vector<QVariantMap>;

// Rows are held in memory because the annual closing reads from one database and writes to
// another, where a single insert from a select cannot reach. Names are put in upper case to match
// both the literal keys used below and the column names from sloupceArchivu.
RadkyRU nactiRadky(db::Transaction& t, const QString& sql, const std::function<void(db::Query&)>& parametry = {})
{
    RadkyRU out;
    db::Query q(t, sql);
    if (parametry) parametry(q);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QVariantMap r;
        for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.fieldName(i).trimmed().toUpper(), q.field(i).AsVariant());
        out.push_back(std::move(r));
    }
    return out;
}

// A missing column, a null and a text that cannot be parsed all count as zero, so sums can be
// built without testing each part.
Currency castkaRU(const QVariantMap& r, const char* n)
{
    const QVariant v = r.value(QLatin1String(n));
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

// The column list comes from the target table. A column which the source lacks is written as null,
// and one which the target lacks is dropped silently, so the two databases need not have identical
// tables.
void zapisRadky(db::Transaction& t, const QString& tabulka, const RadkyRU& radky, QStringList& log)
{
    log << QStringLiteral("%1 - počet vět %2").arg(tabulka).arg(radky.size());
    db::Query d(t, QStringLiteral("delete from ") + tabulka);
    d.ExecQuery();
    const QStringList s = sloupceArchivu(t, tabulka);
    QStringList par;
    for (const QString& n : s) par << QLatin1Char(':') + n;
    db::Query q(t, QStringLiteral("insert into %1 (%2)\n  values (%3)").arg(tabulka, s.join(QLatin1Char(',')), par.join(QLatin1Char(','))));
    for (const QVariantMap& r : radky) {
        for (const QString& n : s) {
            const QVariant v = r.value(n);
            if (!v.isValid() || v.isNull()) q.ParamByName(n).setNull();
            else q.ParamByName(n).setValue(v);
        }
        q.ExecQuery();
    }
}

} // namespace

namespace uzaverkaim {

// Disposed cards are counted as well, since there is no condition on DatVyr.
int PocetKaret(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select count(*) from I020"));
    q.ExecQuery();
    return q.field(0).AsInteger();
}

// Everything is read from `stary` and worked out in memory before `novy` is touched, and `stary`
// is not written at all. Plans and price changes are fetched card by card, so those of disposed
// cards stay behind, while the movements are taken whole.
VysledekRocniUzaverky RocniUzaverka(db::Transaction& stary, db::Transaction& novy, int rok, QStringList& log,
                                    const std::function<bool(int novyRok)>& prepsat)
{
    const int novyRok = rok + 1;
    log << txtMes("Načítám data aktivních karet IM");
    RadkyRU karty = nactiRadky(stary, QStringLiteral("select * from I020 where DatVyr is null order by InvCis"));
    RadkyRU danove, ucetni, zmeny;
    const auto podleKarty = [](qint64 inv) { return [inv](db::Query& q) { q.ParamByName(QStringLiteral("INVCIS")).setInt64(inv); }; };
    for (QVariantMap& k : karty) {
        const qint64 inv = k.value(QStringLiteral("INVCIS")).toLongLong();
        const auto c = [](Currency x) { return QVariant::fromValue(x); };
        // These two sums must come before the fields they use are cleared below. With 400 at the
        // start of the year, a correction of 10 and 120 depreciated during it, the new opening
        // value is 530.
        k.insert(QStringLiteral("OPRAVKYUPS"), c(castkaRU(k, "OPRAVKYUPS") + castkaRU(k, "OPRAVKYUKOR") + castkaRU(k, "RUODPIS")));
        k.insert(QStringLiteral("OPRAVKYDPS"), c(castkaRU(k, "OPRAVKYDPS") + castkaRU(k, "OPRAVKYDKOR") + castkaRU(k, "RDODPIS")));
        k.insert(QStringLiteral("OPRAVKYUKOR"), c(Currency()));
        k.insert(QStringLiteral("OPRAVKYDKOR"), c(Currency()));
        k.insert(QStringLiteral("RUODPIS"), c(Currency()));
        k.insert(QStringLiteral("ROCDODPIS"), c(Currency()));
        k.insert(QStringLiteral("RDODPIS"), c(Currency()));
        for (QVariantMap r : nactiRadky(stary, QStringLiteral("select * from I021 where (InvCis = :INVCIS) order by Rok"), podleKarty(inv))) {
            // The tax fields were set to zero above, so a card without a plan row for the new year
            // keeps zeros there and its old ODPROK. With a row planned at 300, the row's claimed
            // amount and both tax fields of the card become 300.
            if (r.value(QStringLiteral("ROK")).toInt() == novyRok) {
                // the new year's tax depreciation starts claimed in full
                const Currency o = castkaRU(r, "ODPISY");
                r.insert(QStringLiteral("UPLATNENO"), c(o));
                k.insert(QStringLiteral("ROCDODPIS"), c(o));
                k.insert(QStringLiteral("RDODPIS"), c(o));
                k.insert(QStringLiteral("ODPROK"), r.value(QStringLiteral("ODPROK")));
            }
            danove.push_back(std::move(r));
        }
        Currency rocU;
        for (QVariantMap& r : nactiRadky(stary, QStringLiteral("select * from I023 where (InvCis = :INVCIS) order by Obdobi"), podleKarty(inv))) {
            // Plan rows are monthly, so the yearly amount is their sum: for 2025 the periods
            // 202501 to 202512 all divide to 2025. Rows of other years are carried over without
            // being added.
            if (r.value(QStringLiteral("OBDOBI")).toInt() / 100 == novyRok) rocU += castkaRU(r, "ODPISY");
            ucetni.push_back(std::move(r));
        }
        k.insert(QStringLiteral("ROCUODPIS"), c(rocU));
        for (QVariantMap& r : nactiRadky(stary, QStringLiteral("select * from I024 where (InvCis = :INVCIS) order by Rok, Datum"), podleKarty(inv)))
            zmeny.push_back(std::move(r));
    }
    const RadkyRU pohyby = nactiRadky(stary, QStringLiteral("select * from I042 order by Doklad, Radek"));

    log << txtMes("Aktualizuji data IM v databázi roku %1").arg(novyRok);
    // The question comes before the first write to `novy`, so a refusal leaves that database as it
    // was. An empty register is filled without asking.
    if (prepsat && PocetKaret(novy) > 0 && !prepsat(novyRok)) throw TOdmitnutiUkonu(QString(), false);
    // This has to precede the lock below, which throws when the parameter row does not exist.
    if (nactiRadky(novy, QStringLiteral("select first 1 1 from I001")).empty()) {
        // a new year's database made without the asset parameters takes the closed year's
        RadkyRU parametry = nactiRadky(stary, QStringLiteral("select * from I001"));
        for (QVariantMap& r : parametry) r.insert(QStringLiteral("ROK"), novyRok);
        zapisRadky(novy, QStringLiteral("I001"), parametry, log);
    }
    zamkniRegistr(novy);
    zapisRadky(novy, QStringLiteral("I020"), karty, log);
    zapisRadky(novy, QStringLiteral("I021"), danove, log);
    zapisRadky(novy, QStringLiteral("I023"), ucetni, log);
    zapisRadky(novy, QStringLiteral("I024"), zmeny, log);
    zapisRadky(novy, QStringLiteral("I042"), pohyby, log);
    // The month is reset before the snapshot is taken, so that the snapshot holds January. Closing
    // 2024 files it as 202501 with mark 1, the one NavratArchivu looks for when asked to return to
    // that period.
    db::Query u(novy, QStringLiteral("update I001 set\n  Mes = 1,\n  VypOdpisy = 'N'"));
    u.ExecQuery();
    ZapisArchivu(novy, novyRok * 100 + 1, 1, log);
    return {int(karty.size()), int(danove.size()), int(ucetni.size()), int(zmeny.size()), int(pohyby.size())};
}

} // namespace uzaverkaim
