/*
 * Closes a payroll month and carries a closed year's payroll into the next year's database. The
 * month closing locks M001, posts the wages if set to, archives the employees, moves the period on
 * and recounts the children's credits, all in one transaction. The yearly transfer goes through
 * kTabulky and replaces the next year's rows of each table with the old year's. The same condition
 * per table serves the warning count, the delete and the read, so the rows announced to the user
 * are the rows replaced. The Proved functions run either job through a TProvadecUkonu and pass on
 * its log.
 */
#include "payroll/uzaverkamezd.h"
#include <QHash>
#include <QRegularExpression>
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/zauctovanimezd.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/journal/denik.h"
#include "platform/programtime.h"

namespace uzaverkamezd {

namespace {

QString tU(const char* t) { return QString::fromUtf8(t); }

bool tabulkaExistuje(db::Transaction& t, const QString& tabulka)
{
    // Firebird keeps unquoted names in upper case in its system tables, hence the toUpper.
    db::Query q(t, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka.toUpper());
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// The stored (not computed) columns of a table in their order, upper case.
QStringList sloupce(db::Transaction& t, const QString& tabulka)
{
    // The join is needed because RDB$COMPUTED_BLR sits in RDB$FIELDS; computed columns must be
    // left out since they can't be inserted into. The name is trimmed because system names come
    // padded with spaces.
    db::Query q(t, QStringLiteral("select trim(RF.RDB$FIELD_NAME)\n"
                                  "  from RDB$RELATION_FIELDS RF\n"
                                  "  join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
                                  " where RF.RDB$RELATION_NAME = :T and F.RDB$COMPUTED_BLR is null\n"
                                  " order by RF.RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka.toUpper());
    QStringList s;
    for (q.ExecQuery(); !q.Eof(); q.Next()) s << q.field(0).AsString().trimmed().toUpper();
    return s;
}

// The statement must return a single number in its first column, as a select count(*) does even
// over no rows.
int pocet(db::Transaction& t, const QString& sql, const QVariantHash& param = {})
{
    db::Query q(t, sql);
    for (auto it = param.begin(); it != param.end(); ++it) q.ParamByName(it.key()).setValue(it.value());
    q.ExecQuery();
    return q.field(0).AsInteger();
}

void archivujTabulku(db::Transaction& t, const QString& tabulka, int obdobi, QStringList& log)
{
    // The archive is named by the table's last two digits: M020 goes to MA20, M021 to MA21.
    const QString archiv = QStringLiteral("MA") + tabulka.mid(2, 2);
    log << QStringLiteral("    ") + tabulka + QStringLiteral(" -> ") + archiv;
    QStringList pole = sloupce(t, tabulka);
    // The source's ID is not carried over; the archive's rows are told apart by ObdobiA and the
    // copied columns.
    pole.removeAll(QStringLiteral("ID"));
    // only what the archive has a column for
    const QStringList vArchivu = sloupce(t, archiv);
    QStringList spolecne;
    for (const QString& s : pole)
        if (vArchivu.contains(s)) spolecne << s;
    // Rows archived earlier for this period are dropped first, so archiving it again leaves one
    // set.
    db::Query del(t, QStringLiteral("delete from ") + archiv + QStringLiteral(" where (ObdobiA = :ObdobiA)"));
    del.ParamByName(QStringLiteral("ObdobiA")).setInteger(obdobi);
    del.ExecQuery();
    const QString seznam = spolecne.join(QLatin1Char(','));
    // The same column list stands in the insert and in the select, so the values line up whatever
    // order the two tables have. The cast gives the parameter a type, which Firebird can't work
    // out for a bare parameter in a select list.
    db::Query ins(t, QStringLiteral("insert into ") + archiv + QStringLiteral(" (ObdobiA,") + seznam +
                         QStringLiteral(")\n  select cast(:ObdobiA as integer),") + seznam + QStringLiteral(" from ") +
                         tabulka);
    ins.ParamByName(QStringLiteral("ObdobiA")).setInteger(obdobi);
    ins.ExecQuery();
}

// One table of the transfer: its condition kind and copy order.
struct TabulkaPrevodu {
    const char* tabulka;
    // Zadna takes the whole table, Obdobi the periods of the closed year, NemocOd the illnesses
    // that started in it, and ObdobiA the archive from the year's first period on.
    enum Podminka { Zadna, Obdobi, NemocOd, ObdobiA } podminka;
    // Goes into the order by as it stands, so it must name columns of that table.
    const char* poradi;
};
// The counting, the deleting and the copying all follow this list, in this order. A table added
// here is therefore also announced to the user and overwritten in the next year. MA20 and MA21 are
// the archives filled by the month closings.
constexpr TabulkaPrevodu kTabulky[] = {
    {"M020", TabulkaPrevodu::Zadna, "CPracov"},
    {"M021", TabulkaPrevodu::Zadna, "CPracov, Narozen"},
    {"M025", TabulkaPrevodu::Zadna, "CPracov, Por"},
    {"M028", TabulkaPrevodu::Zadna, "CPracov, Obdobi1"},
    {"M030", TabulkaPrevodu::Obdobi, "CPracov, Obdobi"},
    {"M051", TabulkaPrevodu::Zadna, "CPracov, ZdanObd"},
    {"M140", TabulkaPrevodu::Obdobi, "CPracov, Obdobi"},
    {"M061", TabulkaPrevodu::NemocOd, "CPracov, NemocOd"},
    {"M071", TabulkaPrevodu::Zadna, "CPracov, Obdobi, Datum"},
    {"MA20", TabulkaPrevodu::ObdobiA, "ObdobiA, CPracov"},
    {"MA21", TabulkaPrevodu::ObdobiA, "ObdobiA, CPracov"},
    {"MC03", TabulkaPrevodu::Zadna, "ZdravPoj"},
};

// The condition of a table with its parameters bound by the caller
// (:Obd1, :Obd2, :Dat1, :Dat2).
QString podminka(TabulkaPrevodu::Podminka p)
{
    switch (p) {
    case TabulkaPrevodu::Obdobi: return QStringLiteral("(Obdobi >= :Obd1) and (Obdobi <= :Obd2)");
    case TabulkaPrevodu::NemocOd: return QStringLiteral("(NemocOd >= :Dat1) and (NemocOd <= :Dat2)");
    // No upper limit here, unlike the other ranges: every archived period from the closed year's
    // first one on is replaced.
    case TabulkaPrevodu::ObdobiA: return QStringLiteral("(ObdobiA >= :Obd1)");
    // An empty condition makes the callers leave out the where, so the table is replaced as a
    // whole.
    case TabulkaPrevodu::Zadna: break;
    }
    return {};
}

// Each condition uses only some of the four parameters, so each is bound only if the statement has
// it. For a year from 2024-01-01 to 2024-12-31 the periods are 202401 and 202412; a business year
// may also begin in another month, so both come from the dates and not from the year number.
void nastavPodminku(db::Query& q, const ParametryPrevodu& p)
{
    if (q.hasParam(QStringLiteral("Obd1"))) q.ParamByName(QStringLiteral("Obd1")).setInteger(ObdobiData(p.datum0101));
    if (q.hasParam(QStringLiteral("Obd2"))) q.ParamByName(QStringLiteral("Obd2")).setInteger(ObdobiData(p.datum3112));
    if (q.hasParam(QStringLiteral("Dat1"))) q.ParamByName(QStringLiteral("Dat1")).setDate(p.datum0101);
    if (q.hasParam(QStringLiteral("Dat2"))) q.ParamByName(QStringLiteral("Dat2")).setDate(p.datum3112);
}

Currency castka(const QVariantHash& r, const char* s)
{
    // A column missing from the row reads as null too and so counts as zero, which lets the
    // balances be computed for databases without the hour columns.
    const QVariant v = r.value(QLatin1String(s));
    return v.isNull() ? Currency() : v.value<Currency>();
}

// The holiday balances carried into a business year that starts in January.
void prevedDovolenou(QVariantHash& r, int rokUzavreny)
{
    // Computed before the counters are cleared below. With 20 days in DOVNAROK, 5 in DOVZUSTMR and
    // 18 in DOVCERP, the rest being zero, 25 - 18 = 7 days are carried over.
    const Currency dny = castka(r, "DOVNAROK") + castka(r, "DOVDODAT") + castka(r, "DOVZUSTMR") -
                         (castka(r, "DOVKRAC") + castka(r, "DOVPROPL") + castka(r, "DOVCERP"));
    r[QStringLiteral("DOVZUSTMR")] = QVariant::fromValue(dny);
    if (rokUzavreny == 2020) {
        // the year the leave turned from days into hours
        const Currency uvazek = castka(r, "UVAZEK");
        // With a working time of 8 hours, 7 days left become 56 hours and a claim of 20 days
        // becomes 160. DOVNAROK is cleared only after both products have been taken.
        r[QStringLiteral("DOVZUSTMRHOD")] = QVariant::fromValue(mzdy::NahoruOdSetiny(uvazek * dny));
        r[QStringLiteral("DOVNAROKHOD")] = QVariant::fromValue(mzdy::NahoruOdSetiny(uvazek * castka(r, "DOVNAROK")));
        r[QStringLiteral("DOVNAROK")] = QVariant::fromValue(Currency());
    } else if (rokUzavreny > 2020) {
        // From then on the hours have a balance of their own, built from the hour columns in the
        // same way as the days above.
        r[QStringLiteral("DOVZUSTMRHOD")] = QVariant::fromValue(
            castka(r, "DOVNAROKHOD") + castka(r, "DOVDODATHOD") + castka(r, "DOVZUSTMRHOD") -
            (castka(r, "DOVKRAC_HOD") + castka(r, "DOVPROPLHOD") + castka(r, "DOVCERPHOD")));
    }
    // What was subtracted belongs to the closed year, so the new one starts with these counters at
    // zero. Left in place, they would be subtracted a second time at the next transfer.
    for (const char* s : {"DOVCERP", "DOVPROPL", "DOVKRAC", "DOVCERPHOD", "DOVPROPLHOD", "DOVKRAC_HOD"})
        if (r.contains(QLatin1String(s))) r[QLatin1String(s)] = QVariant::fromValue(Currency());
}

int prevedTabulku(db::Transaction& stary, db::Transaction& novy, const TabulkaPrevodu& tp, const ParametryPrevodu& p,
                  QStringList& log)
{
    const QString tabulka = QLatin1String(tp.tabulka);
    // ProvedRocniPrevod looks for this wording in the log to name the table that failed, so the
    // two texts must stay the same.
    log << tU("Zapisuji data tabulky ") + tabulka;
    const QString kde = podminka(tp.podminka);
    // Deletes under the same condition the old year is read with, so the copied rows take the
    // place of the ones removed and a repeated transfer doesn't double them.
    db::Query smaz(novy, QStringLiteral("delete from ") + tabulka + (kde.isEmpty() ? QString() : QStringLiteral(" where ") + kde));
    nastavPodminku(smaz, p);
    smaz.ExecQuery();
    // the columns both years have: a column added by a later version of the
    // next year's database keeps its default
    const QStringList zdroj = sloupce(stary, tabulka);
    QStringList pole;
    // The order of `pole` matters: the select lists its columns by it, and the loop below pairs
    // each value with its name by position.
    for (const QString& s : sloupce(novy, tabulka))
        if (zdroj.contains(s)) pole << s;
    QStringList param;
    for (const QString& s : pole) param << QLatin1Char(':') + s;
    db::Query cti(stary, QStringLiteral("select ") + pole.join(QLatin1Char(',')) + QStringLiteral(" from ") + tabulka +
                             (kde.isEmpty() ? QString() : QStringLiteral(" where ") + kde) + QStringLiteral(" order by ") +
                             QLatin1String(tp.poradi));
    nastavPodminku(cti, p);
    db::Query vloz(novy, QStringLiteral("insert into ") + tabulka + QLatin1Char('(') + pole.join(QLatin1Char(',')) +
                             QStringLiteral(")  values (") + param.join(QLatin1Char(',')) + QLatin1Char(')'));
    const bool m020 = tabulka == QLatin1String("M020");
    // A year ending on 31 December is followed by January. One ending on 30 June is followed by
    // July, and the leave balances are then copied as they are.
    const bool odLedna = p.datum3112.addDays(1).month() == 1;
    int radku = 0;
    for (cti.ExecQuery(); !cti.Eof(); cti.Next()) {
        QVariantHash r;
        for (int i = 0; i < pole.size(); ++i) r.insert(pole[i], cti.field(i).AsVariant());
        if (m020 && odLedna) prevedDovolenou(r, p.rok);
        // Only the common columns are bound, so a balance set for a column one of the databases
        // lacks is simply dropped.
        for (const QString& s : pole) vloz.ParamByName(s).setValue(r.value(s));
        vloz.ExecQuery();
        ++radku;
    }
    return radku;
}

} // namespace

// 202411 moves to 202412, and 202412 moves to 202501 if the business year goes on. When the closed
// month is the last one, the period stays where it is and uzav12 is set instead; the move into the
// new year is then left to the yearly transfer.
NoveObdobi PosunObdobi(int obdobi, int posledniObdobi)
{
    NoveObdobi n;
    n.rok = obdobi / 100;
    n.mes = obdobi % 100;
    if (obdobi >= posledniObdobi) {
        n.uzav12 = 1;
    } else {
        if (++n.mes > 12) {
            n.mes = 1;
            ++n.rok;
        }
    }
    // Zero in the first month of a quarter, one in the other two. It is taken from the month after
    // the move, so closing March gives 0 for April.
    n.prumB = (n.mes == 1 || n.mes == 4 || n.mes == 7 || n.mes == 10) ? 0 : 1;
    return n;
}

// 2024-03-15 gives 202403; the day plays no part.
int ObdobiData(const QDate& d) { return d.year() * 100 + d.month(); }

namespace {

// The closed month's posting in the closing's own transaction: computed and,
// with posting set to "1", written into the journal. A posting with lines of
// accounts missing from the chart is not written; the month still closes and
// the log says why.
void zauctujMesic(db::Transaction& t, const ParametryMesicni& p, QStringList& log)
{
    zauctovanimezd::ZadaniZauctovani z;
    z.obdobi = p.obdobi;
    // Without a valid posting date the current day is used.
    z.datum = p.datumZauctovani.isValid() ? p.datumZauctovani : programtime::today();
    z.cu = p.cu;
    z.pracoviste = p.pracoviste;
    z.zpusVn = p.zpusVn;
    z.parametry = p.parametry ? p.parametry : &TM001;   // the loaded parameters unless given
    log << tU("Zaúčtování mezd - ") + QString::number(p.obdobi);
    const zauctovanimezd::VysledekZauctovani v = zauctovanimezd::VypocetZauctovani(t, z);
    // A posting that can't be computed stops the whole closing with a refusal, unlike one that was
    // computed but can't be written, which ends up only in the log below.
    if (!v.spocitano) throw TOdmitnutiUkonu(v.zprava.isEmpty() ? tU("Chyba při výpočtu zaúčtování mezd !") : v.zprava);
    for (const zauctovanimezd::ChybaZauctovani& c : v.chyby) log << c.text;
    // The caller has already ruled out "0", so any other value than "1" stops here: the posting is
    // computed and its errors are logged, but the journal isn't touched.
    if (p.uctoinstal != QLatin1String("1")) return;
    if (!v.lzeZapsat()) {
        log << tU("Zaúčtování mezd nebylo zapsáno do účetnictví.");
        return;
    }
    zauctovanimezd::ZapisDoDeniku(t, v, programtime::today());
    log << tU("Zaúčtování mezd za %1 zapsáno do účetnictví.").arg(p.obdobi);
}

}   // namespace

// Both tables are stored under the same period, so the employees in MA20 and their children in
// MA21 belong together.
void ArchivacePracovniku(db::Transaction& t, int obdobi, QStringList& log)
{
    log << tU("Archivace tabulky pracovníků - ") + QString::number(obdobi);
    archivujTabulku(t, QStringLiteral("M020"), obdobi, log);
    archivujTabulku(t, QStringLiteral("M021"), obdobi, log);
    log << QString(40, QLatin1Char('-'));
}

// Does the closing inside the caller's transaction and throws TOdmitnutiUkonu when the month may
// not be closed. The steps depend on their order: check under the lock, post, archive, move the
// period, recount the children.
NoveObdobi MesicniUzaverka(db::Transaction& t, const ParametryMesicni& p, QStringList& log)
{
    // M001 locked before anything is written: a second workstation closing the
    // same month waits here or fails, and then finds the period moved on.
    db::Query zamek(t, QStringLiteral("select Rok, Mes, coalesce(Uzav12, 0) from M001 with lock"));
    zamek.ExecQuery();
    if (zamek.Eof()) throw TOdmitnutiUkonu(tU("Chybí parametry mezd (M001) !"));
    const int obdobiDb = zamek.field(0).AsInteger() * 100 + zamek.field(1).AsInteger();
    const int uzav12 = zamek.field(2).AsInteger();
    zamek.Close();
    // The caller's period was read earlier, so it is compared with the one found under the lock; a
    // month already closed elsewhere is refused before anything is written.
    if (obdobiDb != p.obdobi)
        throw TOdmitnutiUkonu(tU("Měsíční uzávěrka období %1 již byla provedena (mzdy jsou v období %2) !")
                                  .arg(p.obdobi)
                                  .arg(obdobiDb));
    // Closing the last month leaves the period unchanged, so the comparison above would let it be
    // closed again; this flag is what prevents that.
    if (uzav12 != 0) throw TOdmitnutiUkonu(tU("Všechny měsíce roku %1 již jsou uzavřeny !").arg(p.obdobi / 100));

    if (p.podvojne && p.uctoinstal != QLatin1String("0")) zauctujMesic(t, p, log);
    // Must run before the children are recounted below: the archive is to hold DetiDan and
    // DetiSleva as they were in the closed month.
    ArchivacePracovniku(t, p.obdobi, log);

    const NoveObdobi n = PosunObdobi(p.obdobi, p.posledniObdobi);
    db::Query m001(t, QStringLiteral("update M001 set\n  PrumB = :PrumB,\n  Uzav12 = :Uzav12,\n  Rok = :Rok,\n  Mes = :Mes"));
    m001.ParamByName(QStringLiteral("PrumB")).setInteger(n.prumB);
    m001.ParamByName(QStringLiteral("Uzav12")).setInteger(n.uzav12);
    m001.ParamByName(QStringLiteral("Rok")).setInteger(n.rok);
    m001.ParamByName(QStringLiteral("Mes")).setInteger(n.mes);
    m001.ExecQuery();
    // M002 holds the same period in RokP and MesP and has to move together with M001.
    db::Query m002(t, QStringLiteral("update M002 set\n  RokP = :Rok,\n  MesP = :Mes"));
    m002.ParamByName(QStringLiteral("Rok")).setInteger(n.rok);
    m002.ParamByName(QStringLiteral("Mes")).setInteger(n.mes);
    m002.ExecQuery();
    // the children whose tax credit the new month claims
    const QDate d1(n.rok, n.mes, 1);
    const QDate d2 = d1.addMonths(1).addDays(-1);
    // A child counts when its claim overlaps the month at all: for November, one from 15 November
    // counts, one that ended on 31 October doesn't, and an open end counts as still running.
    // Without such children the count is 0 and the sum is null.
    db::Query deti(t, QStringLiteral(
                          "update M020 set\n"
                          "  DetiDan = (select count(*) from M021 where CPracov = M020.CPracov\n"
                          "              and (UplatnujeOd <= :Datum2) and ((UplatnujeDo >= :Datum1) or (UplatnujeDo is null))),\n"
                          "  DetiSleva = (select sum(SlevaKc) from M021 where CPracov = M020.CPracov\n"
                          "              and (UplatnujeOd <= :Datum2) and ((UplatnujeDo >= :Datum1) or (UplatnujeDo is null)))"));
    deti.ParamByName(QStringLiteral("Datum1")).setDate(d1);
    deti.ParamByName(QStringLiteral("Datum2")).setDate(d2);
    deti.ExecQuery();
    return n;
}

TVysledekUkonu ProvedMesicniUzaverku(db::Transaction& rok, const ParametryMesicni& p, QStringList& log, NoveObdobi* nove)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM61.ZauctovaniMezd");
    u.tabulkaChyby = QStringLiteral("H052");
    // Captures the parameters by value, so the key, such as MZ202411, can be built whenever an
    // error is recorded.
    u.kliceChyby = [p] { return QStringLiteral("MZ") + QString::number(p.obdobi); };
    u.zprava = tU("Chyba při výpočtu zaúčtování mezd za ") + QString::number(p.obdobi);
    u.zmena = tU("Měsíční uzávěrka");
    u.popis = tU("Měsíční uzávěrka mezd ") + QString::number(p.obdobi);
    u.klice = QString::number(p.obdobi);
    NoveObdobi n;
    QStringList radky;
    u.prace = [&](TTransakceKnihy& t) {
        // Lines collected by an earlier run of the work are dropped, so the log describes only the
        // last one.
        radky.clear();
        n = MesicniUzaverka(t.rok, p, radky);
    };
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M001"), QString::number(p.obdobi));
    // Handed over after a failure or refusal too, so the caller can show how far the closing got.
    log << radky;
    // The new period is passed on only after success; otherwise the caller's value stays
    // untouched. `nove` may be null.
    if (v && nove) *nove = n;
    return v;
}

QStringList TabulkyPrevodu()
{
    // Names in the order of the transfer, so a caller can match them with the calls of
    // `poTabulce`.
    QStringList s;
    for (const auto& t : kTabulky) s << QLatin1String(t.tabulka);
    return s;
}

QStringList CoBudePrepsano(db::Transaction& dalsi, const ParametryPrevodu& p)
{
    // One line per table that would lose rows, such as "M020: 45"; tables that don't exist or have
    // nothing to lose are left out. ProvedRocniPrevod searches these lines for M020, so the format
    // is more than display text.
    QStringList s;
    for (const auto& tp : kTabulky) {
        const QString tabulka = QLatin1String(tp.tabulka);
        if (!tabulkaExistuje(dalsi, tabulka)) continue;
        const QString kde = podminka(tp.podminka);
        db::Query q(dalsi, QStringLiteral("select count(*) from ") + tabulka +
                               (kde.isEmpty() ? QString() : QStringLiteral(" where ") + kde));
        nastavPodminku(q, p);
        q.ExecQuery();
        if (const int n = q.field(0).AsInteger(); n > 0) s << tabulka + QStringLiteral(": ") + QString::number(n);
    }
    return s;
}

int MzdyDalsihoRoku(db::Transaction& dalsi, const ParametryPrevodu& p)
{
    // Counts wages beyond the closed year's last period, for example 202501 after 202412. The
    // transfer copies M030 and M140 only up to that period, so rows it wrote itself don't count
    // here and it can be repeated.
    const QVariantHash obd{{QStringLiteral("Obd2"), ObdobiData(p.datum3112)}};
    return pocet(dalsi, QStringLiteral("select count(*) from M030 where Obdobi > :Obd2"), obd) +
           pocet(dalsi, QStringLiteral("select count(*) from M140 where Obdobi > :Obd2"), obd);
}

void RocniPrevod(db::Transaction& stary, db::Transaction& novy, const ParametryPrevodu& p, QStringList& log,
                 const std::function<void(const QString&, int)>& poTabulce)
{
    // The next business year starts the day after the closed one ends, which needn't be in
    // January; its year and month become the first payroll period.
    const QDate zacatek = p.datum3112.addDays(1);
    const int rokN = zacatek.year(), mesN = zacatek.month();
    const int prumB = (mesN == 1 || mesN == 4 || mesN == 7 || mesN == 10) ? 0 : 1;
    // Uzav12 returns to 0, because MesicniUzaverka refuses to close any month while it is set.
    db::Query m001(novy, QStringLiteral("update M001 set\n  PrumB = :PrumB,\n  Mes = :Mes,\n  Rok = :Rok,\n  Uzav12 = 0"));
    m001.ParamByName(QStringLiteral("PrumB")).setInteger(prumB);
    m001.ParamByName(QStringLiteral("Mes")).setInteger(mesN);
    m001.ParamByName(QStringLiteral("Rok")).setInteger(rokN);
    m001.ExecQuery();
    db::Query m002(novy, QStringLiteral("update M002 set\n  MesP = :Mes,\n  RokP = :Rok"));
    m002.ParamByName(QStringLiteral("Mes")).setInteger(mesN);
    m002.ParamByName(QStringLiteral("Rok")).setInteger(rokN);
    m002.ExecQuery();
    for (const auto& tp : kTabulky) {
        // a table this installation does not keep has nothing to carry
        if (!tabulkaExistuje(stary, QLatin1String(tp.tabulka))) continue;
        const int n = prevedTabulku(stary, novy, tp, p, log);
        // The callback is optional and gets the number of rows copied, which can be zero.
        if (poTabulce) poTabulce(QLatin1String(tp.tabulka), n);
    }
    // Applies only to a transfer into January 2022. It runs after the copying, since it rewrites
    // the rows of M021 just carried over: a second child with ZTP 'A' gets 2 * 1860 = 3720. Claims
    // that ended within the closed year keep their amount.
    if (mesN == 1 && rokN == 2022) {
        db::Query sleva(novy, QStringLiteral(
                                  "update M021 set\n"
                                  "  SlevaKc = case when ZTP = 'A' then 2 else 1 end *\n"
                                  "            case when Poradi >= 3 then 2320 when Poradi = 2 then 1860 else 1267 end\n"
                                  " where (UplatnujeDo is null) or (UplatnujeDo > :Datum3112)"));
        sleva.ParamByName(QStringLiteral("Datum3112")).setDate(QDate(p.rok, 12, 31));
        sleva.ExecQuery();
        // The totals in M020 come second because they add up the SlevaKc values set just above.
        // Employees who left before January 2022 are skipped.
        db::Query deti(novy, QStringLiteral(
                                 "update M020 set\n"
                                 "  DetiDan = (select sum(case when (UplatnujeOd <= :Datum2) and ((UplatnujeDo is null) or (UplatnujeDo >= :Datum1)) then 1 else 0 end)\n"
                                 "             from M021 where CPracov = M020.CPracov),\n"
                                 "  DetiSleva = (select sum(case when (UplatnujeOd <= :Datum2) and ((UplatnujeDo is null) or (UplatnujeDo >= :Datum1)) then SlevaKc else 0 end)\n"
                                 "             from M021 where CPracov = M020.CPracov)\n"
                                 " where (DatUkon is null) or (DatUkon >= :Datum1)"));
        deti.ParamByName(QStringLiteral("Datum1")).setDate(QDate(2022, 1, 1));
        deti.ParamByName(QStringLiteral("Datum2")).setDate(QDate(2022, 1, 31));
        deti.ExecQuery();
    }
    // Only for a transfer into January 2016, and after M020 has been copied, or the copy would
    // bring the old values back.
    if (mesN == 1 && rokN == 2016) {
        db::Query q(novy, QStringLiteral("update M020 set\n  DuchSpor = 0"));
        q.ExecQuery();
    }
}

// Reads first what the next year holds, refuses if it already has wages, asks if it already has
// employees, and only then starts the work on both databases. Each way out before the work leaves
// the data unchanged.
TVysledekUkonu ProvedRocniPrevod(db::Transaction& rok, db::Transaction& dalsi, const ParametryPrevodu& p,
                                 TDotazyUkonu& dotazy, QStringList& log,
                                 const std::function<void(const QString&, int)>& poTabulce)
{
    const int rokN = p.datum3112.addDays(1).year();
    // what the next year holds, read before anything is written
    QStringList prepsano;
    int mzdyN = 0;
    try {
        // A separate read-only transaction on the next year's database, limited to this block, so
        // it is gone before the question waits for the user and before the writing begins.
        db::Transaction cteni(dalsi.database(), db::Transaction::ReadOnly);
        db::TransactionGuard g(cteni);
        prepsano = CoBudePrepsano(cteni, p);
        mzdyN = MzdyDalsihoRoku(cteni, p);
    } catch (const std::exception& e) {
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Selhalo;
        v.zprava = tU("Během převodu dat mezd do dalšího roku došlo k chybě !");
        v.chyba = QString::fromUtf8(e.what());
        return v;
    }
    // Wages already processed in the next year can't be overridden by a question; the result is a
    // refusal that lists the rows at stake.
    if (mzdyN > 0) {
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zprava = tU("Převod dat mezd nelze provést: v roce %1 již jsou zpracované mzdy (%2 záznamů) !\r"
                      "Převod by přepsal:\r")
                       .arg(rokN)
                       .arg(mzdyN) +
                   prepsano.join(QLatin1Char('\r'));
        return v;
    }
    // a next year that has employees has had the payroll carried into it before
    const bool pracovnici = !prepsano.filter(QRegularExpression(QStringLiteral("^M020:"))).isEmpty();
    // The default answer is no. Declining returns an empty result, with no message, as nothing
    // went wrong.
    if (pracovnici &&
        !dotazy.Otazka(tU("POZOR ! Převod dat mezd již byl proveden !\rData mezd %1 budou přepsána daty %2 !\r")
                               .arg(rokN)
                               .arg(p.rok) +
                           prepsano.join(QLatin1Char('\r')),
                       false))
        return {};
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM61.RocUzaverka");
    u.tabulkaChyby = QStringLiteral("M020");
    u.kliceChyby = [] { return QString(); };
    u.zprava = tU("Během převodu dat mezd do dalšího roku došlo k chybě !");
    u.zmena = tU("Převod mezd do dalšího roku");
    u.popis = tU("Převod dat mezd %1 do roku %2").arg(p.rok).arg(rokN);
    u.klice = QString::number(p.rok);
    // Asks for the next year's transaction as well; the work still checks that it was given one
    // before using it.
    u.dalsiRok = true;
    QStringList radky;
    u.prace = [&](TTransakceKnihy& t) {
        radky.clear();
        if (!t.dalsiRok) throw TChybaKnihy(tU("Databáze roku %1 není připojena !").arg(rokN), QString());
        RocniPrevod(t.rok, *t.dalsiRok, p, radky, poTabulce);
    };
    TProvadecUkonu provadec(rok, &dalsi);
    // the failure names the table that was being carried when it arose
    provadec.pokusy.zaznamChyby = [&](const TVysledekUkonu& v) {
        const QString uvod = tU("Zapisuji data tabulky ");
        // M001 is written before the first table is logged, so it is the name used when no table
        // line is found. Otherwise the last such line wins, since a table is logged before its
        // rows are touched.
        QString tabulka = QStringLiteral("M001");
        for (const QString& r : radky)
            if (r.startsWith(uvod)) tabulka = r.mid(uvod.size());
        ZaznamenejChybu(tabulka, QString(), u.rutina, v.zprava, v.chyba);
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M020"), QString::number(p.rok));
    // As with the month closing, the lines are passed on whether or not the work succeeded.
    log << radky;
    return v;
}

} // namespace uzaverkamezd
