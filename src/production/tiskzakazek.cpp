/*
 * Prints the paper output of the job order book: settlements, job sheets, job lists, tyre labels,
 * service lines, uninvoiced delivery notes, service overviews and material explosions. A print
 * function fills a local MemTable, describes the print in a TiskovaUloha that points at this
 * table, and passes it to SpustSestavu with the output mode `zpus`. Where the rows come from the
 * database, they are read in a read-only transaction whose block closes before the print starts.
 * The Nacti functions do the reading alone, on the caller's transaction. Functions with a `zprava`
 * parameter return false and fill it when there is nothing to print.
 */
#include "production/tiskzakazek.h"
#include <algorithm>
#include <optional>
#include <tuple>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/kusovnik.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"

namespace tiskzak {

// Only type 2 has a form of its own; any other type, also the 0 that comes from unreadable text,
// gets TZAKVY01.
QString SestavaVyuctovani(int typZak) { return typZak == 2 ? QStringLiteral("TZAKVY02") : QStringLiteral("TZAKVY01"); }

// Fills `radky` with one row per job line, the job's and the document's columns repeated on each.
// `typ` 'F' takes the document from H023, any other letter from the S021 rows of TYPDP 'PR'.
bool NactiVyuctovani(db::Transaction& tr, int64_t zakazka, QChar typ, MemTable& radky)
{
    // the document's head by the number the job keeps: the invoice, or the cash-desk sale of that receipt
    const QString doklad = typ == QLatin1Char('F')
                               ? QStringLiteral("left join H023 D on D.FAKTURA = Z.FAKTURA")
                               : QStringLiteral("left join S021 D on D.FAKTURA = Z.FAKTURA and D.TYPDP = 'PR'");
    // Both joins are left joins and the TYPPOL test stands in the join, not in the where: a job
    // without a document or without lines of kinds 1 to 3 still gives a row, with nulls in their
    // columns. Moving the test to the where would lose such jobs. A blank NAZEV1 falls back to
    // NAZEV. SAZBADPH follows the line's TYPD: '1' takes the document's DPH1, '2' its DPH2,
    // anything else 0.
    db::Query q(tr, QStringLiteral(
        "select Z.ZAKAZKA, Z.NAZEV, coalesce(nullif(Z.NAZEV1, ''), Z.NAZEV) as NAZEV1, Z.NAZEV2, Z.ULICE, Z.MISTO,"
        " Z.PSC, Z.ICO, Z.DIC, Z.NAZEVZAK, Z.DATPRI, cast(Z.DATPRE as date) as DATPRE, Z.FAKTURA, Z.TYPVY, Z.KCSKUT,"
        " Z.ZALOHAKC, Z.TECHNIK, Z.RZ, Z.PROVZAK, trim(coalesce(Z.ZNACKA, '') || ' ' || coalesce(Z.TYPVOZ, '')) as VOZIDLO,"
        " D.DATDPH, D.DATSPLAT, D.FORMAUHR, D.KCND, D.KCBD1, D.KCBD2, D.KCDPH1, D.KCDPH2, D.KCCELC, D.FAKTCELK,"
        " D.DPH1, D.DPH2, R.CISLO as RCISLO, R.NAZEV as RNAZEV, R.POPIS as RPOPIS, R.MJ as RMJ, R.MNOZ as RMNOZ,"
        " R.PCENA as RPCENA, R.MNOZ * R.PCENA as RKC,"
        " case R.TYPD when '1' then D.DPH1 when '2' then D.DPH2 else 0 end as SAZBADPH"
        " from V021 Z %1"
        " left join V022 R on R.ZAKAZKA = Z.ZAKAZKA and R.TYPPOL in ('1','2','3')"
        " where Z.ZAKAZKA = :ZAKAZKA"
        " order by R.TYPPOL, R.DOKLAD, R.RADEK").arg(doklad));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    // Because of the left joins, no row at all means that the job itself is not in V021.
    if (radky.IsEmpty()) return false;
    // Only the display format changes, the values stay as read. Amounts have two decimals fixed,
    // the quantities and rates below up to two, so 5 shows as 5.00 here and as 5 there.
    for (const char* p : {"KCSKUT", "ZALOHAKC", "KCND", "KCBD1", "KCBD2", "KCDPH1", "KCDPH2", "KCCELC", "FAKTCELK", "RPCENA", "RKC"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    for (const char* p : {"RMNOZ", "SAZBADPH", "DPH1", "DPH2"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.##");
    radky.First();
    return true;
}

// Prints the settlement of one job. True means that the job was found and the print handed over;
// what SpustSestavu did with it is not reported back.
bool TiskVyuctZak(int64_t zakazka, QChar typ, int zpus, QString& zprava)
{
    MemTable radky(QStringLiteral("DatTisk"));
    bool je = false;
    int typZak = 0;
    QString mail;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        je = NactiVyuctovani(tr, zakazka, typ, radky);
        // Asked only once the job is known to exist, so the fields below have a row to read from.
        if (je) {
            db::Query q(tr, QStringLiteral("select TYPZAK, EMAIL from V021 where ZAKAZKA = :ZAKAZKA"));
            q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
            q.ExecQuery();
            typZak = q.field(0).AsString().trimmed().toInt();
            mail = q.field(1).AsString().trimmed();
        }
    }
    if (!je) {
        zprava = QStringLiteral("Zakázka %1 nenalezena !").arg(zakazka);
        return false;
    }
    TiskovaUloha uloha;
    uloha.nazev = SestavaVyuctovani(typZak);
    // The parameters go by position, the template name first; an entry put in between shifts those
    // after it. This list differs from `parametry` below in naming the user with TelefonU and
    // EmailU.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), TV001.Zak_TextFa, TH002.Uzivatel.str().trimmed(),
                                  TH002.TelefonU.str().trimmed(), TH002.EmailU.str().trimmed()};
    // The task holds only a pointer, so the table has to be declared in this function, outside the
    // transaction block, to be alive while SpustSestavu runs.
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = mail;
    uloha.mailPredmet = QStringLiteral("Vyúčtování zakázky: ") + QString::number(zakazka);
    SpustSestavu(uloha, zpus);
    return true;
}

namespace {

// One list of column names serves several different queries: a name the table does not have gives
// a negative index and is skipped.
void formaty(MemTable& radky)
{
    for (const char* p : {"KCZAK", "ZALOHAKC", "KCSKUT", "RPCENA", "RPCENAD", "RKC"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    for (const char* p : {"RMNOZ", "POCETPNEU", "VZOREK"})
        if (const int i = radky.fieldIndex(QLatin1String(p)); i >= 0) radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.##");
}

// The firm's lines after the template name: the name, the invoicing text, the
// phone and e-mail the customer reaches the firm at.
QStringList parametry(const QString& sestava)
{
    return {sestava, TH002.Nazev.str().trimmed(), TV001.Zak_TextFa, TH002.Telefon1.str().trimmed(),
            TH002.AdresaEmail.str().trimmed()};
}

// Shared by both statements of the job sheet, where it replaces %1. The columns carry the prefix
// Z, so the statement must give V021 that alias.
const QString kSloupceZakazky = QStringLiteral(
    "Z.ZAKAZKA, Z.NAZEV, coalesce(nullif(Z.NAZEV1, ''), Z.NAZEV) as NAZEV1, Z.NAZEV2, Z.ULICE, Z.MISTO, Z.PSC, Z.ICO,"
    " Z.DIC, Z.JMENO, Z.TEL1, Z.EMAIL, Z.NAZEVZAK, Z.DATPRI, Z.DATDOH, Z.KCZAK, Z.ZALOHAKC, Z.TECHNIK, Z.POZNAMKA,"
    " Z.ZNACKA, Z.TYPVOZ, Z.RZ, Z.VIN, Z.STAVKM, Z.POCETPNEU, Z.UMISTENI");

} // namespace

// A `zakTisk` above 0 wins over the job's type; without it types 1 to 4 have their own form and
// the rest take form 1. So (12, 3) gives TZAKLI12, (0, 3) gives TZAKLI03 and (0, 7) gives
// TZAKLI01. The number starts after six letters, and TiskZakList reads it back from there.
QString SestavaZakazkovehoListu(int zakTisk, int typZak)
{
    const int forma = zakTisk > 0 ? zakTisk : typZak >= 1 && typZak <= 4 ? typZak : 1;
    return QStringLiteral("TZAKLI%1").arg(forma, 2, 10, QLatin1Char('0'));
}

// The job's own type decides what the rows are: type 3 lists its tyres from V051, the others their
// V022 lines. `forma` matters only for the latter: form 4 takes the kinds 1 and 2, any other form
// the kind 9.
bool NactiZakazkovyList(db::Transaction& tr, int64_t zakazka, int forma, MemTable& radky)
{
    int typZak = 0;
    {
        db::Query q(tr, QStringLiteral("select TYPZAK from V021 where ZAKAZKA = :ZAKAZKA"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
        q.ExecQuery();
        // With no such job `radky` stays as the caller passed it.
        if (q.Eof()) return false;
        // Text that is not a number becomes 0 and so takes the branch of the lines, not of the
        // tyres.
        typZak = q.field(0).AsString().trimmed().toInt();
    }
    const QString sql =
        typZak == 3
            ? QStringLiteral("select %1, P.POLOHA, P.TYP as PTYP, P.ROZMER, P.RAFEK, P.VZOREK, P.STAV, P.ZNACKA as PZNACKA"
                             " from V021 Z left join V051 P on P.ZAKAZKA = Z.ZAKAZKA where Z.ZAKAZKA = :ZAKAZKA order by P.RADEK")
            : QStringLiteral("select %1, R.CISLO as RCISLO, R.NAZEV as RNAZEV, R.POPIS as RPOPIS, R.MJ as RMJ, R.MNOZ as RMNOZ,"
                             " R.PCENA as RPCENA, R.PCENAD as RPCENAD, R.MNOZ * R.PCENA as RKC"
                             " from V021 Z left join V022 R on R.ZAKAZKA = Z.ZAKAZKA and R.TYPPOL in (%2)"
                             " where Z.ZAKAZKA = :ZAKAZKA order by R.RADEK, R.ID");
    // The tyre statement has only the place %1, the other one %1 and %2, hence the two calls of
    // `arg`. The line kinds put into the text are constants from here, while the job number is
    // bound as a parameter.
    db::Query q(tr, typZak == 3 ? sql.arg(kSloupceZakazky)
                                : sql.arg(kSloupceZakazky, forma == 4 ? QStringLiteral("'1','2'") : QStringLiteral("'9'")));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    formaty(radky);
    radky.First();
    // A job without tyres or lines still counts as found: the left join gives it one row with its
    // header and empty line columns.
    return !radky.IsEmpty();
}

// Prints the job sheet. The form is settled first, since its number decides which lines are
// loaded. A form above 10 changes `zpus` to 31 only when the printer was asked for; other output
// modes pass unchanged.
bool TiskZakList(int64_t zakazka, int zpus, QString& zprava)
{
    MemTable radky(QStringLiteral("DatTisk"));
    QString sestava, mail;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select TYPZAK, EMAIL from V021 where ZAKAZKA = :ZAKAZKA"));
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
        q.ExecQuery();
        if (q.Eof()) {
            zprava = QStringLiteral("Zakázka %1 nenalezena !").arg(zakazka);
            return false;
        }
        // A form set in TV001.Zak_Tisk applies to jobs of all types; the type read here counts
        // only when none is set.
        sestava = SestavaZakazkovehoListu(TV001.Zak_Tisk, q.field(0).AsString().trimmed().toInt());
        mail = q.field(1).AsString().trimmed();
        q.Close();
        // The form number is cut from the template name, TZAKLI04 giving 4. The result is not
        // tested because the job was found just above and an existing job gives at least one row.
        NactiZakazkovyList(tr, zakazka, sestava.mid(6).toInt(), radky);
    }
    TiskovaUloha uloha;
    uloha.nazev = sestava;
    uloha.parametry = parametry(sestava);
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = mail;
    uloha.mailPredmet = QStringLiteral("Zakázkový list: ") + QString::number(zakazka);
    // a form above 10 is a slip of the receipt printer
    SpustSestavu(uloha, zpus == TiskTiskarna && sestava.mid(6).toInt() > 10 ? 31 : zpus);
    return true;
}

// Prints the list of the jobs in `zakazky`, or of the whole book when that list is empty, sorted
// by the columns named in `podle`.
bool TiskPrehledZak(const QStringList& zakazky, const QString& podle, int zpus, QString& zprava)
{
    // the keys are job numbers and the order a column of the jobs: both checked before they shape the statement
    QStringList cisla;
    for (const QString& z : zakazky) {
        bool ok = false;
        // The number is parsed and written out again, so only digits get into the statement: " 12
        // " becomes 12, while "abc", "0" and "-5" are dropped.
        const qint64 c = z.trimmed().toLongLong(&ok);
        if (ok && c > 0) cisla << QString::number(c);
    }
    static const QStringList sloupce = {QStringLiteral("ZAKAZKA"), QStringLiteral("NAZEV"), QStringLiteral("NAZEVZAK"),
                                        QStringLiteral("DATPRI"), QStringLiteral("DATDOH"), QStringLiteral("DATPRE")};
    QStringList poradi;
    // Each part is reduced to a column of the list above and a direction. From "nazev, datpri
    // desc, xyz" come NAZEV and DATPRI desc; the unknown third part is left out.
    for (const QString& s : podle.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = s.trimmed().toUpper();
        const QString sloupec = t.section(QLatin1Char(' '), 0, 0);
        const bool sestupne = t.endsWith(QLatin1String(" DESC"));
        if (sloupce.contains(sloupec)) poradi << sloupec + (sestupne ? QStringLiteral(" desc") : QString());
    }
    // Keeps the "order by" below from standing without a column.
    if (poradi.isEmpty()) poradi << QStringLiteral("ZAKAZKA");
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        QString sql = QStringLiteral("SELECT * FROM V021");
        // An empty selection means all jobs, but a selection whose keys were all dropped must not
        // turn into that. It gets -1, which cannot equal a key accepted above, since those are
        // positive, and so does not widen to the whole book.
        if (!zakazky.isEmpty()) sql += QStringLiteral(" WHERE (ZAKAZKA in (%1))").arg(cisla.isEmpty() ? QStringLiteral("-1") : cisla.join(QLatin1Char(',')));
        sql += QStringLiteral(" order by ") + poradi.join(QLatin1String(", "));
        db::Query q(tr, sql);
        q.ExecQuery();
        NaplnZDotazu(radky, q);
        formaty(radky);
        radky.First();
    }
    if (radky.IsEmpty()) {
        zprava = QStringLiteral("Seznam zakázek je prázdný !");
        return false;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKPRE1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    return true;
}

// Prints one label row per stored tyre of the job. The query starts from V051, so a job without
// tyres gives an empty table, and the columns of the job's header repeat on each tyre.
void StitkySkladPneu(int64_t zakazka, int zpus)
{
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select A.Nazev, A.NAzev1,A.Nazev2,A.Ulice,A.Misto,A.PSC,A.Jmeno,A.Tel1,"
                                       "       A.RZ, A.Znacka, A.TypVoz, A.PocetPneu, A.Umisteni, A.DatPri, A.DatDoh,"
                                       "       B.*"
                                       "  from V051 B left join V021 A on A.Zakazka = B.Zakazka"
                                       " where B.Zakazka = :Zakazka"
                                       " order by B.Radek"));
        q.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
        q.ExecQuery();
        NaplnZDotazu(radky, q);
        formaty(radky);
        radky.First();
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKSTI1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailPredmet = QStringLiteral("Štítky uskladnění PNEU - ") + QString::number(zakazka);
    // an empty label sheet still goes to the runner, which says so
    SpustSestavu(uloha, zpus);
}

// Prints service lines the caller already holds in memory, without reading the database. `radky`
// is a copy because it gets sorted here; an empty one returns false with no message. `meze` goes
// to the template as further parameters.
bool TiskSluzeb(std::vector<zakazky::RadekSluzby> radky, const QStringList& meze, int zpus)
{
    if (radky.empty()) return false;
    // Order by job, then performance date, then item: job 5 from March comes before job 7 from
    // January. A line without a date comes first in its job, as an invalid QDate is lower than a
    // valid one. Lines equal in all three keep the caller's order.
    std::stable_sort(radky.begin(), radky.end(), [](const zakazky::RadekSluzby& a, const zakazky::RadekSluzby& b) {
        return std::tie(a.zakazka, a.datumR, a.cislo) < std::tie(b.zakazka, b.datumR, b.cislo);
    });
    // With no query to take the columns from, they are declared by hand. The names must match
    // those used in the loop below, and the ones the template reads.
    static const MemFieldSpec pole[] = {{"ZAKAZKA", MemFieldType::LargeInt, 0}, {"NAZEVDO", MemFieldType::String, 40},
                                        {"DATUMR", MemFieldType::Date, 0},      {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15},    {"POPIS", MemFieldType::String, 300},
                                        {"MJ", MemFieldType::String, 3},        {"MNOZ", MemFieldType::Currency, 0},
                                        {"PCENA", MemFieldType::Currency, 0},   {"KCBD", MemFieldType::Currency, 0}};
    MemTable t(QStringLiteral("DatTisk"));
    t.addFields(pole);
    t.Open();
    for (const zakazky::RadekSluzby& r : radky) {
        t.Append();
        // The explicit qlonglong gives the variant the same type on platforms where int64_t is a
        // plain long.
        t.NastavPole(QStringLiteral("ZAKAZKA"), QVariant::fromValue<qlonglong>(r.zakazka));
        t.NastavPole(QStringLiteral("NAZEVDO"), r.nazevDO);
        t.NastavPole(QStringLiteral("DATUMR"), r.datumR);
        t.NastavPole(QStringLiteral("CISLO"), r.cislo);
        t.NastavPole(QStringLiteral("NAZEV"), r.nazev);
        t.NastavPole(QStringLiteral("POPIS"), r.popis);
        t.NastavPole(QStringLiteral("MJ"), r.mj);
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(r.mnoz));
        t.NastavPole(QStringLiteral("PCENA"), QVariant::fromValue(r.pcena));
        t.NastavPole(QStringLiteral("KCBD"), QVariant::fromValue(r.kcbd));
        t.Post();
    }
    formaty(t);
    // `formaty` does not know these two names. The index is used without a test because both
    // columns are declared above; renaming one there means renaming it here.
    for (const char* p : {"PCENA", "KCBD"}) t.fieldDef(t.fieldIndex(QLatin1String(p))).displayFormat = QStringLiteral("#,##0.00");
    t.First();
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKFAK1");
    // The caller's limits follow the template name and the firm, so the first of them is the third
    // parameter.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()} + meze;
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    return true;
}

} // namespace tiskzak

namespace tiskzak {

namespace tiskyzakazek_p {

// The job's customer as the stock documents name it; empty when there is no job.
std::optional<QString> odberatelZakazky(db::Transaction& tr, int64_t zakazka)
{
    // A job with a blank name gives an empty text, which still counts as found; callers must test
    // the optional, not the text.
    db::Query q(tr, QStringLiteral("select NAZEV from V021 where ZAKAZKA = :ZAKAZKA"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.field(0).AsString().trimmed();
}

// The job's customer, or in `zprava` why a print of the job has none.
std::optional<QString> odberatelProTisk(db::Transaction& tr, int64_t zakazka, QString& zprava)
{
    // `zprava` is written only when the job is missing and is otherwise left as it was.
    std::optional<QString> o = odberatelZakazky(tr, zakazka);
    if (!o) zprava = QStringLiteral("Zakázka %1 nenalezena !").arg(zakazka);
    return o;
}

// The caller names the columns, and those the table lacks are skipped. Quantities show up to four
// decimals here, against two in `formaty`: 1.2345 stays whole.
void formatyCastek(MemTable& t, std::initializer_list<const char*> kc, std::initializer_list<const char*> mnoz)
{
    for (const char* p : kc)
        if (const int i = t.fieldIndex(QLatin1String(p)); i >= 0) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    for (const char* p : mnoz)
        if (const int i = t.fieldIndex(QLatin1String(p)); i >= 0) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.####");
}

} // namespace tiskyzakazek_p

namespace tzp = tiskyzakazek_p;

// Finds the delivery notes by the name of the job's customer, so those of the customer's other
// jobs come too unless `jenZakazky` is set. False stands both for a missing job and for no notes;
// a caller that needs to tell them apart must look the job up first.
bool NactiNevyfaktDL(db::Transaction& tr, int64_t zakazka, bool jenZakazky, MemTable& radky)
{
    const std::optional<QString> odberatel = tzp::odberatelZakazky(tr, zakazka);
    if (!odberatel) return false;
    // The name is compared in capitals on both sides. The Czech collation makes the database raise
    // accented letters as well, in step with toUpper() on the bound value.
    QString sql = QStringLiteral("select NazevDO, Datum, Doklad, Dp, DodList, KcCelC, Misto"
                                 "  from S021"
                                 " where (BF = '1') and (BS = 'N')"
                                 "   and (upper(NazevDO collate PXW_CSY) = :NAZEVDO)");
    // With exists, a document appears once even when several of its lines belong to the job; a
    // join would repeat it for each of them.
    if (jenZakazky)
        sql += QStringLiteral("   and exists (select 1 from S022 B where B.Doklad = S021.Doklad and B.Zakazka = :ZAKAZKA)");
    // The numbers are positions in the select list: customer, date, document. Reordering the
    // selected columns changes the sorting.
    sql += QStringLiteral(" order by 1,2,3");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(odberatel->toUpper());
    // The parameter is in the statement only under this same condition, so the two tests must stay
    // alike.
    if (jenZakazky) q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    tzp::formatyCastek(radky, {"KCCELC"}, {});
    radky.First();
    return !radky.IsEmpty();
}

// Prints the uninvoiced delivery notes of a job's customer, with a separate template when only
// those of the job are wanted.
bool TiskNevyfaktDL(int64_t zakazka, bool jenZakazky, int zpus, QString& zprava)
{
    MemTable radky(QStringLiteral("DatTisk"));
    QString nazev;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // Looked up before the notes so that a missing job gets its own message; a false from the
        // reading below then means that there are no notes.
        const std::optional<QString> odberatel = tzp::odberatelProTisk(tr, zakazka, zprava);
        if (!odberatel) return false;
        nazev = *odberatel;
        if (!NactiNevyfaktDL(tr, zakazka, jenZakazky, radky)) {
            zprava = QStringLiteral("Nebyl nalezen žádný nevyfakturovaný dodací list !");
            return false;
        }
    }
    TiskovaUloha uloha;
    uloha.nazev = jenZakazky ? QStringLiteral("TZAKNDL2") : QStringLiteral("TZAKNDL1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), nazev,
                                  QStringLiteral("Zakázka č. ") + QString::number(zakazka)};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailPredmet = QStringLiteral("Nevyfakturované dodací listy - ") + nazev;
    SpustSestavu(uloha, zpus);
    return true;
}

// Reads the jobs received in a period with all their lines; a job without lines stays in as one
// row. A job with no DATPRI does not pass the date test, whatever the period.
bool NactiPrehledServisu(db::Transaction& tr, const VyberServisu& v, MemTable& radky)
{
    // The upper bound is strict on purpose, as the value bound to it is the day after the last
    // one: a period ending on 31 January compares with 1 February and so takes in any hour of the
    // 31st.
    QString sql = QStringLiteral("select A.Zakazka, A.Nazev as NazevDO, A.NazevZak, A.DatPri, A.Faktura, A.DatDoh, A.Poznamka,"
                                 "       A.Nazev1, A.Nazev2, A.Ulice, A.Misto, A.PSC, A.Zeme, A.ICO, A.DIC, A.Jmeno, A.Tel1,"
                                 "       B.Sklad, B.Cislo, B.Nazev, B.Popis, B.MJ, B.Mnoz, B.PCena, B.Datum, B.Doklad"
                                 "  from V021 A left join V022 B on B.Zakazka = A.Zakazka"
                                 " where (A.DatPri >= :DATUM1) and (A.DatPri < :DATUM2)");
    // Both numbers give a range, the first alone exactly that job, the second alone no limit. So
    // 100 and 200 take the jobs 100 to 200, 100 and 0 only job 100, 0 and 200 all jobs.
    if (v.zakazka1 > 0 && v.zakazka2 > 0) sql += QStringLiteral("   and (A.Zakazka >= :ZAKAZKA1) and (A.Zakazka <= :ZAKAZKA2)");
    else if (v.zakazka1 > 0) sql += QStringLiteral("   and (A.Zakazka = :ZAKAZKA1)");
    const QString nazev = v.nazevDO.trimmed();
    // The customer's name is matched by its beginning, again in capitals by the Czech collation.
    if (!nazev.isEmpty()) sql += QStringLiteral("   and (upper(A.Nazev collate PXW_CSY) starting with :NAZEVDO)");
    sql += v.podleOdberatelu ? QStringLiteral(" order by A.Nazev, A.Zakazka, B.Datum, B.Radek")
                             : QStringLiteral(" order by A.Zakazka, B.Datum, B.Radek");
    db::Query q(tr, sql);
    // An open end gets a far date instead of a different statement, so both date parameters are
    // bound in any case.
    q.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1.isValid() ? v.datum1 : QDate(1900, 1, 1));
    // the whole last day of the period
    q.ParamByName(QStringLiteral("DATUM2")).setDate((v.datum2.isValid() ? v.datum2 : QDate(2999, 12, 31)).addDays(1));
    // These tests repeat the conditions under which the parameters were added to the text above;
    // change them together.
    if (v.zakazka1 > 0) q.ParamByName(QStringLiteral("ZAKAZKA1")).setInt64(v.zakazka1);
    if (v.zakazka1 > 0 && v.zakazka2 > 0) q.ParamByName(QStringLiteral("ZAKAZKA2")).setInt64(v.zakazka2);
    if (!nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazev.toUpper());
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    tzp::formatyCastek(radky, {"PCENA"}, {"MNOZ"});
    radky.First();
    return !radky.IsEmpty();
}

// Prints the service overview with the selection in its parameters.
bool TiskPrehledServisu(const VyberServisu& v, int zpus, QString& zprava)
{
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (!NactiPrehledServisu(tr, v, radky)) {
            zprava = QStringLiteral("V zadaném výběru není žádná servisní zakázka !");
            return false;
        }
    }
    // A limit not entered becomes an empty text rather than being left out, so the other
    // parameters keep their positions. The substitute dates used in the query do not show up on
    // paper.
    auto datum = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    auto cislo = [](int64_t c) { return c > 0 ? QString::number(c) : QString(); };
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKSER1");
    uloha.parametry = QStringList{uloha.nazev,        TH002.Nazev.str().trimmed(), datum(v.datum1), datum(v.datum2),
                                  cislo(v.zakazka1), cislo(v.zakazka2),           v.nazevDO.trimmed()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailPredmet = QStringLiteral("Přehled servisních zakázek");
    SpustSestavu(uloha, zpus);
    return true;
}

// Prints the material a job needs: its V022 lines become the roots in `rozpis.V072`, NaplnKusovnik
// runs over them, and the rows then held in V072 are copied to the print table.
bool TiskRozpisuMaterialu(int64_t zakazka, int zpus, QString& zprava)
{
    static const MemFieldSpec pole[] = {
        {"CISZAK", MemFieldType::String, 15}, {"POLVYS", MemFieldType::String, 15}, {"TYP_PN", MemFieldType::String, 1},
        {"CISLO", MemFieldType::String, 15},  {"NAZEV", MemFieldType::String, 40},  {"POPIS", MemFieldType::String, 100},
        {"MJ", MemFieldType::String, 3},      {"SKUP", MemFieldType::String, 1},    {"MNOZ", MemFieldType::Currency, 0},
        {"CENA", MemFieldType::Currency, 0},  {"CENAKAL", MemFieldType::Currency, 0},
    };
    MemTable radky(QStringLiteral("DatTisk"));
    radky.clearFields();
    radky.addFields(pole);
    radky.Open();
    QString nazev;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const std::optional<QString> odberatel = tzp::odberatelProTisk(tr, zakazka, zprava);
        if (!odberatel) return false;
        nazev = *odberatel;
        // the job's lines are the roots the explosion starts from
        TRozpisKusovniku rozpis;
        {
            // The left join to S010 only adds Typ1; a line whose item is not in S010 stays among
            // the roots, with Typ1 empty.
            db::Query q(tr, QStringLiteral("select B.*, C.Typ1"
                                           "  from V022 B left join S010 C on C.Cislo = B.Cislo"
                                           " where B.Zakazka = :Zakazka"
                                           " order by B.ID"));
            q.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
            q.ExecQuery();
            // A missing column reads like a null one, as empty text here and as zero in `kc`, so
            // the loop needs no tests of its own.
            auto t = [&q](const char* p) {
                const int i = q.fieldIndex(QLatin1String(p));
                return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
            };
            auto kc = [&q](const char* p) {
                const int i = q.fieldIndex(QLatin1String(p));
                return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency();
            };
            for (; !q.Eof(); q.Next()) {
                // The item number identifies a root, being both its PolVys and its Cislo, so a
                // line without one is passed over.
                if (t("CISLO").isEmpty()) continue;
                RadekRozpisu r;
                r.CisZak = QString::number(zakazka);
                r.PolVys = t("CISLO");
                r.Typ_PN = QStringLiteral("1");
                r.Cislo = t("CISLO");
                r.Nazev = t("NAZEV");
                r.Popis = t("POPIS");
                r.MJ = t("MJ");
                r.Typ1 = t("TYP1");
                r.TypD = t("TYPD");
                r.Mnoz = kc("MNOZ");
                r.Sklad = t("SKLAD").toInt();
                rozpis.V072.push_back(r);
            }
        }
        // Works on the transaction of this block, so the explosion has to run before the block
        // ends.
        TDataVyroby data(tr);
        // Without roots the explosion is skipped; the print table then stays empty and the message
        // about an empty explosion follows below.
        if (!rozpis.V072.empty()) {
            // When the explosion does not finish, its own message goes to the caller and nothing
            // is printed, not even the rows gathered so far.
            if (const VysledekRozpisu v = rozpis.NaplnKusovnik(data, QStringLiteral("#"), Currency::fromInt(1), 10, 1); !v.hotovo()) {
                zprava = v.zprava;
                return false;
            }
        }
        // Copied only after the explosion has succeeded, roots included as far as V072 still holds
        // them. Skup, Cena and CenaKal were not set on the roots above.
        for (const RadekRozpisu& r : rozpis.V072) {
            radky.Append();
            radky.FieldByName(QStringLiteral("CISZAK")).setAsString(r.CisZak);
            radky.FieldByName(QStringLiteral("POLVYS")).setAsString(r.PolVys);
            radky.FieldByName(QStringLiteral("TYP_PN")).setAsString(r.Typ_PN);
            radky.FieldByName(QStringLiteral("CISLO")).setAsString(r.Cislo);
            radky.FieldByName(QStringLiteral("NAZEV")).setAsString(r.Nazev);
            radky.FieldByName(QStringLiteral("POPIS")).setAsString(r.Popis);
            radky.FieldByName(QStringLiteral("MJ")).setAsString(r.MJ);
            radky.FieldByName(QStringLiteral("SKUP")).setAsString(r.Skup);
            radky.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(r.Mnoz);
            radky.FieldByName(QStringLiteral("CENA")).setAsCurrency(r.Cena);
            radky.FieldByName(QStringLiteral("CENAKAL")).setAsCurrency(r.CenaKal);
            radky.Post();
        }
    }
    if (radky.IsEmpty()) {
        zprava = QStringLiteral("Kusovníkový rozpis materiálu je prázdný !");
        return false;
    }
    tzp::formatyCastek(radky, {"CENA", "CENAKAL"}, {"MNOZ"});
    radky.First();
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TZAKROZ1");
    // The two empty texts at the end hold the last places of the seven parameters.
    uloha.parametry = QStringList{uloha.nazev, QStringLiteral("Kusovníkový rozpis zakázky"), QStringLiteral("Zakázka"),
                                  QStringLiteral("č. ") + QString::number(zakazka), nazev, QString(), QString()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailPredmet = QStringLiteral("Kusovníkový rozpis zakázky ") + QString::number(zakazka);
    SpustSestavu(uloha, zpus);
    return true;
}

} // namespace tiskzak
