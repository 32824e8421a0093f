// The evaluations of the cash journal (see vypoctypd.h).
#include "accounting/penezni/vypoctypd.h"
#include <QSet>
#include <algorithm>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace penezd {

namespace {

// Reads the cash journal's movements from H042, joined with their posting kinds in UC11, and turns
// them into in-memory tables and totals: the journal with running balances, the analysis by
// posting kind, the income and expense statement, the invoice check and the filtered listings. SQL
// picks or sums the rows, and loops here spread the amounts into columns by type, sign and the
// flags of the kind. The condition text and its parameter values are built by paired helpers, so a
// condition added to one needs its binding in the other. State passes through the arguments and
// returned structures, and the caller supplies the transaction. A target table is closed, given
// its fields and formats, opened, filled row by row and, where rows were added, left on its first
// record.
const MemFieldSpec PoleDeniku[] = {
    {"NAZEVDP", MemFieldType::String, 40}, {"DAN", MemFieldType::String, 1},    {"PRUB", MemFieldType::String, 1},
    {"SL1", MemFieldType::Integer, 0},     {"RADEKPD", MemFieldType::Integer, 0}, {"STRANKA", MemFieldType::Integer, 0},
    {"DOKLAD1", MemFieldType::String, 3},  {"PRIJMYH", MemFieldType::Currency, 0}, {"VYDAJEH", MemFieldType::Currency, 0},
    {"PRIJMYB", MemFieldType::Currency, 0}, {"VYDAJEB", MemFieldType::Currency, 0}, {"PRIJMYP", MemFieldType::Currency, 0},
    {"VYDAJEP", MemFieldType::Currency, 0}, {"PRIJMYC", MemFieldType::Currency, 0}, {"VYDAJEC", MemFieldType::Currency, 0},
    {"PRIJMYD", MemFieldType::Currency, 0}, {"VYDAJED", MemFieldType::Currency, 0}, {"CASTKA01", MemFieldType::Currency, 0},
    {"CASTKA02", MemFieldType::Currency, 0}, {"CASTKA03", MemFieldType::Currency, 0}, {"CASTKA04", MemFieldType::Currency, 0},
    {"CASTKA05", MemFieldType::Currency, 0}, {"CASTKA06", MemFieldType::Currency, 0}, {"CASTKA07", MemFieldType::Currency, 0},
    {"CASTKA08", MemFieldType::Currency, 0}, {"CASTKA09", MemFieldType::Currency, 0}, {"CASTKA10", MemFieldType::Currency, 0},
    {"CASTKA11", MemFieldType::Currency, 0}, {"CASTKA12", MemFieldType::Currency, 0}, {"CASTKA13", MemFieldType::Currency, 0},
    {"CASTKA14", MemFieldType::Currency, 0}, {"CASTKA15", MemFieldType::Currency, 0}, {"CASTKA16", MemFieldType::Currency, 0},
    {"CASTKA17", MemFieldType::Currency, 0}, {"CASTKA18", MemFieldType::Currency, 0}, {"CASTKA19", MemFieldType::Currency, 0},
    {"CASTKA20", MemFieldType::Currency, 0},
};

// Goes by field type, not by name, so it has to run after the fields are defined; a currency field
// added later would miss the two-decimal format.
void formatCastek(MemTable& t)
{
    for (int i = 0; i < t.fieldCount(); ++i)
        if (t.fieldDef(i).type == MemFieldType::Currency) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
}

// The range's conditions; `zakazky` adds the job orders.
QString podminky(const RozsahPD& r, bool zakazky)
{
    // Both the accounting period and the date must lie in the range, so a row of period 202403
    // dated 2 April is left out of a range ending on 31 March. The text ends with a line break,
    // which lets callers append further conditions or a grouping straight after it.
    QString s = QStringLiteral(" where (Obdobi >= :OBDOBI1) and (Obdobi <= :OBDOBI2)\n"
                               "   and (Datum >= :DATUM1) and (Datum <= :DATUM2)\n");
    // Without a first centre there is no condition on centres, even when the second one is filled.
    // With the first alone the test is equality, and :STRED2 then does not occur in the statement.
    if (!r.stred1.trimmed().isEmpty())
        s += r.stred2.trimmed().isEmpty() ? QStringLiteral("   and (Stred = :STRED1)\n")
                                          : QStringLiteral("   and (Stred >= :STRED1) and (Stred <= :STRED2)\n");
    // A range with an empty end is the one job order it begins with.
    if (zakazky && r.zakazka1 != 0) s += QStringLiteral("   and (ZAKAZKA >= :ZAKAZKA1) and (ZAKAZKA <= :ZAKAZKA2)\n");
    return s;
}

// Binds the values for the text made by podminky. The period and date parameters are part of that
// text in any case; the centre and job order ones depend on the range, hence the hasParam tests
// before them.
void navaz(db::Query& q, const RozsahPD& r)
{
    q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(r.obdobi1);
    q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(r.obdobi2);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(r.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(r.datum2);
    if (q.hasParam(QStringLiteral("STRED1"))) q.ParamByName(QStringLiteral("STRED1")).setString(r.stred1.trimmed());
    if (q.hasParam(QStringLiteral("STRED2"))) q.ParamByName(QStringLiteral("STRED2")).setString(r.stred2.trimmed());
    if (q.hasParam(QStringLiteral("ZAKAZKA1"))) q.ParamByName(QStringLiteral("ZAKAZKA1")).setInt64(r.zakazka1);
    // An empty end, stored as 0, is replaced by the beginning: 150 and 0 bind as 150 to 150. Bound
    // as 0, the condition would ask for orders from 150 to 0 and find nothing.
    if (q.hasParam(QStringLiteral("ZAKAZKA2")))
        q.ParamByName(QStringLiteral("ZAKAZKA2")).setInt64(r.zakazka2 != 0 ? r.zakazka2 : r.zakazka1);
}

// Trimming and upper case let the callers compare one-letter flags directly, whatever blank
// padding or letter case the column holds.
QString text(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed().toUpper(); }
Currency castka(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); }

// The states of the year's start: the cash books' and the accounts' opening
// balances, carried on by the year's movements before the range.
void NactiPocatecniStavyPD(db::Transaction& tr, const RozsahPD& r, StavyPD& s)
{
    {
        // Only the cash books and the accounts have a stored opening balance here. Money in
        // transit has none, so its state comes from the movements summed below.
        db::Query q(tr, QStringLiteral("select sum(POCSTAV) as POCSTAV from H015 where (TYPKNIHY = 'PP')"));
        q.ExecQuery();
        s.pocStavH = castka(q, "POCSTAV");
        q.Close();
        db::Query b(tr, QStringLiteral("select sum(POCSTAV) as POCSTAV from HC03"));
        b.ExecQuery();
        s.pocStavB = castka(b, "POCSTAV");
        b.Close();
    }
    // The year's movements before the range carry the states on to its start.
    {
        // The two tests are joined by "or" because the range asks for both lower bounds at once. A
        // row of period 202402 dated 1 March fails a range starting with 202403 and 1 March, so it
        // belongs to the opening state and is not counted twice. Cash is signed by the document
        // type, the bank by ZNAK. Transit has the opposite sign to ZNAK: an expense of 500 adds
        // 500 to it.
        db::Query q(tr, QStringLiteral(
                            "select sum(case when H042.TYP = 'P' then CASTKA when H042.TYP = 'V' then -CASTKA else 0 end) as H,\n"
                            "       sum(case when H042.TYP = 'B' then (case when H042.ZNAK = 'P' then CASTKA else -CASTKA end)"
                            " else 0 end) as B,\n"
                            "       sum(case when UC11.PRUB = 'A' then (case when H042.ZNAK = 'V' then CASTKA else -CASTKA end)"
                            " else 0 end) as P\n"
                            "  from H042 left join UC11 on UC11.DP = H042.DP\n"
                            " where (H042.Obdobi < :OBDOBI1) or (H042.Datum < :DATUM1)"));
        q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(r.obdobi1);
        q.ParamByName(QStringLiteral("DATUM1")).setDate(r.datum1);
        q.ExecQuery();
        // These add to the opening balances stored by the first block, so the two blocks cannot
        // change places.
        s.pocStavH += castka(q, "H");
        s.pocStavB += castka(q, "B");
        s.pocStavP += castka(q, "P");
        q.Close();
    }
}

// The fields of the analysis by kinds of payment and of its overview by groups.
void DefinujRozborPD(MemTable& druhy, MemTable& prehled)
{
    // The definitions are cleared before the fields are added, so the same two tables can be
    // passed in again for another range without collecting fields twice.
    druhy.Close();
    druhy.clearFields();
    prehled.Close();
    prehled.clearFields();
    druhy.addField(QStringLiteral("DP"), MemFieldType::String, 2);
    druhy.addField(QStringLiteral("NAZEVDP"), MemFieldType::String, 40);
    druhy.addField(QStringLiteral("ZNAK"), MemFieldType::String, 1);
    druhy.addField(QStringLiteral("DAN"), MemFieldType::String, 1);
    // The names match the column aliases of the query in VypoctiRozbor, except the two OBRATVYSL
    // ones, which that function computes and sets itself.
    for (const char* n : {"OBRATCELKMES", "OBRATBEZDMES", "OBRATVYSLMES", "OBRATCELKROK", "OBRATBEZDROK", "OBRATVYSLROK"})
        druhy.addField(QLatin1String(n), MemFieldType::Currency);
    prehled.addField(QStringLiteral("DP"), MemFieldType::String, 2);
    prehled.addField(QStringLiteral("NAZEVDP"), MemFieldType::String, 40);
    prehled.addField(QStringLiteral("ZNAK"), MemFieldType::String, 1);
    prehled.addField(QStringLiteral("DAN"), MemFieldType::String, 1);
    prehled.addField(QStringLiteral("TYP"), MemFieldType::String, 1);
    prehled.addField(QStringLiteral("NAZEVTYP"), MemFieldType::String, 30);
    for (const char* n : {"OBRATCELKROK", "OBRATBEZDROK", "PRIJMYBEZD", "VYDAJEBEZD"}) prehled.addField(QLatin1String(n), MemFieldType::Currency);
    formatCastek(druhy);
    formatCastek(prehled);
    druhy.Open();
    prehled.Open();
}

} // namespace

// The last day is found as the day before the first of the next month, which takes care of month
// lengths and leap years: 202402 gives 1 February, then 1 March, then 29 February 2024. A month
// outside 1 to 12 gives a null date.
QDate KonecObdobi(int obdobi)
{
    const QDate d(obdobi / 100, obdobi % 100, 1);
    return d.isValid() ? d.addMonths(1).addDays(-1) : QDate();
}

// From January of the year to the end of the given period: year 2024 and 202403 give periods
// 202401 to 202403 and dates 1 January to 31 March 2024. The centre and job order limits are not
// set here.
RozsahPD VychoziRozsah(int rok, int obdobi2)
{
    RozsahPD r;
    r.obdobi1 = rok * 100 + 1;
    r.obdobi2 = obdobi2;
    r.datum1 = QDate(rok, 1, 1);
    r.datum2 = KonecObdobi(obdobi2);
    return r;
}

// Writes an opening row and then one row per movement, and returns the opening and closing states.
// The optional callbacks drive a progress display: `pocet` gets the number of movements before the
// reading starts, `krok` is called after each movement is posted.
StavyPD VypoctiPenezniDenik(db::Transaction& tr, const RozsahPD& r, MemTable& t, const std::function<void(int)>& pocet,
                            const std::function<void()>& krok)
{
    t.Close();
    DefinujPodleTabulky(tr, t, QStringLiteral("H042"), PoleDeniku);
    formatCastek(t);
    t.Open();
    StavyPD s;
    NactiPocatecniStavyPD(tr, r, s);
    const QString kde = podminky(r, false);
    if (pocet) {
        // The count uses the same conditions and bindings as the reading below, so the announced
        // number agrees with the number of steps. The opening row is not part of it.
        db::Query q(tr, QStringLiteral("select count(*) as POCET from H042\n") + kde);
        navaz(q, r);
        q.ExecQuery();
        pocet(q.FieldByName(QStringLiteral("POCET")).AsInteger());
        q.Close();
    }
    // The running balances start from the opening states, so when the loop ends they are the
    // closing states of the range.
    s.zustH = s.pocStavH;
    s.zustB = s.pocStavB;
    s.zustP = s.pocStavP;
    // The opening row is row 1 of page 1 and has an empty type, which tells it apart from the
    // movements. It takes up a line of the first page.
    t.Append();
    t.FieldByName(QStringLiteral("RADEKPD")).setAsInteger(1);
    t.FieldByName(QStringLiteral("STRANKA")).setAsInteger(1);
    t.FieldByName(QStringLiteral("TYP")).setAsString(QString());
    t.FieldByName(QStringLiteral("DATUM")).setAsDate(r.datum1);
    t.FieldByName(QStringLiteral("POZNAMKA")).setAsString(QStringLiteral("** Počáteční stavy **"));
    t.FieldByName(QStringLiteral("PRIJMYH")).setAsCurrency(s.pocStavH);
    t.FieldByName(QStringLiteral("PRIJMYB")).setAsCurrency(s.pocStavB);
    // The transit state goes to the income or the expense column by its sign, as a positive
    // amount: -500 is shown as 500 in VYDAJEP. A zero leaves both columns unset.
    if (s.pocStavP > Currency()) t.FieldByName(QStringLiteral("PRIJMYP")).setAsCurrency(s.pocStavP);
    if (s.pocStavP < Currency()) t.FieldByName(QStringLiteral("VYDAJEP")).setAsCurrency(-s.pocStavP);
    t.Post();

    // The condition text is written without a table name, so the column names are qualified here
    // for the join. The opening bracket in the searched text limits the change to the column names
    // and leaves the parameters alone. The order by date, type, sign, book, document and line is
    // what the row and page numbers follow.
    db::Query q(tr, QStringLiteral("select H042.*, UC11.NAZEVDP, UC11.DAN, UC11.PRUB, UC11.SL1\n"
                                   "  from H042 left join UC11 on UC11.DP = H042.DP\n")
                        + QString(kde).replace(QStringLiteral("(Stred"), QStringLiteral("(H042.Stred"))
                                       .replace(QStringLiteral("(Obdobi"), QStringLiteral("(H042.Obdobi"))
                                       .replace(QStringLiteral("(Datum"), QStringLiteral("(H042.Datum"))
                        + QStringLiteral(" order by DATUM, TYP, H042.ZNAK, KOD, DOKLAD, RADEK"));
    navaz(q, r);
    q.ExecQuery();
    int radek = 1, stranka = 1;
    for (; !q.Eof(); q.Next()) {
        // The test looks at the number of the row before, so a page is full before the next one
        // begins: row RadkuNaStranku is still on page 1 and the row after it opens page 2. Moving
        // the increment above the test would turn the page one row early.
        if (radek % RadkuNaStranku == 0) ++stranka;
        ++radek;
        t.Append();
        KopirujZDotazu(t, q);
        const QString typ = text(q, "TYP"), znak = text(q, "ZNAK");
        const Currency c = castka(q, "CASTKA"), dph = castka(q, "DPH"), bezDph = c - dph;
        t.FieldByName(QStringLiteral("RADEKPD")).setAsInteger(radek);
        t.FieldByName(QStringLiteral("STRANKA")).setAsInteger(stranka);
        // The type letter and the book code padded to two digits: type P with code 3 gives "P03",
        // which fills the three characters of the field.
        t.FieldByName(QStringLiteral("DOKLAD1"))
            .setAsString(typ + QStringLiteral("%1").arg(q.FieldByName(QStringLiteral("KOD")).AsInteger(), 2, 10, QLatin1Char('0')));
        const auto dej = [&t](const char* n, Currency v) { t.FieldByName(QLatin1String(n)).setAsCurrency(v); };
        // In the cash books the type alone decides the direction, P in and V out. A bank document
        // holds both directions, so there ZNAK decides, and a sign other than P counts as an
        // expense. The full amount including VAT moves the balance.
        if (typ == QLatin1String("P")) {
            dej("PRIJMYH", c);
            s.zustH += c;
        } else if (typ == QLatin1String("V")) {
            dej("VYDAJEH", c);
            s.zustH -= c;
        } else if (typ == QLatin1String("B")) {
            if (znak == QLatin1String("P")) {
                dej("PRIJMYB", c);
                s.zustB += c;
            } else {
                dej("VYDAJEB", c);
                s.zustB -= c;
            }
        }
        // Money leaving into transit is the transit's income, and the other way round.
        if (text(q, "PRUB") == QLatin1String("A")) {
            if (znak == QLatin1String("V")) {
                dej("PRIJMYP", c);
                s.zustP += c;
            } else {
                dej("VYDAJEP", c);
                s.zustP -= c;
            }
        }
        // The taxable columns take the amount without VAT: 121 with VAT of 21 enters as 100. The
        // flag belongs to the posting kind, the direction to the movement itself.
        if (text(q, "DAN") == QLatin1String("A")) {
            if (znak == QLatin1String("P")) {
                dej("PRIJMYC", bezDph);
                s.zustC += bezDph;
            } else {
                dej("VYDAJEC", bezDph);
                s.zustC -= bezDph;
            }
        }
        dej(znak == QLatin1String("P") ? "PRIJMYD" : "VYDAJED", dph);
        // The kind may name one of the analytic columns, which receives the amount without VAT
        // whatever the direction. A missing number becomes 0 and fills no column. The field name
        // is built from the number, 7 giving CASTKA07, so PocetSloupcuPD must not exceed the
        // CASTKA fields defined for the journal.
        const int sl = q.FieldByName(QStringLiteral("SL1")).isNull() ? 0 : q.FieldByName(QStringLiteral("SL1")).AsInteger();
        if (sl >= 1 && sl <= PocetSloupcuPD) t.FieldByName(QStringLiteral("CASTKA%1").arg(sl, 2, 10, QLatin1Char('0'))).setAsCurrency(bezDph);
        t.Post();
        if (krok) krok();
    }
    q.Close();
    t.First();
    return s;
}

// One pass over the sums per posting kind fills `druhy`, adds up the totals and collects the rows
// of `prehled`. Those are written at the end, because they have to be sorted into their groups
// first.
RozborPD VypoctiRozbor(db::Transaction& tr, const RozsahPD& r, MemTable& druhy, MemTable& prehled)
{
    DefinujRozborPD(druhy, prehled);

    // A row of the overview kept aside until sorting. `hlavicka` marks a group's heading, which
    // gets names but no sign, flag or amounts.
    struct RadekPrehledu {
        QString typ, dp, nazevDp, nazevTyp, znak, dan;
        Currency celk, bezD;
        bool hlavicka = false;
    };
    // The headings are put in beforehand, so a group is shown even when no posting kind falls into
    // it. Their empty code places them at the head of the group when sorted.
    std::vector<RadekPrehledu> skupiny = {
        {QStringLiteral("1"), {}, QString::fromUtf8("Zdanitelné příjmy a výdaje"), QString::fromUtf8("Zdanitelné příjmy a výdaje"), {}, {}, {}, {}, true},
        {QStringLiteral("2"), {}, QString::fromUtf8("Nezdanitelné příjmy a výdaje"), QString::fromUtf8("Nezdanitelné příjmy a výdaje"), {}, {}, {}, {}, true},
        {QStringLiteral("3"), {}, QString::fromUtf8("Průběžné příjmy a výdaje"), QString::fromUtf8("Průběžné příjmy a výdaje"), {}, {}, {}, {}, true},
    };
    RozborPD v;
    QString kde = podminky(r, false);
    kde.replace(QStringLiteral("(Stred"), QStringLiteral("(H042.Stred"));
    // Grouping is by DP alone, so the columns of UC11 are wrapped in max() to be allowed in the
    // list. The month's sums are taken from the same rows as the whole range by a case on the
    // date, which saves a second query.
    db::Query q(tr, QStringLiteral(
                        "select H042.DP, max(UC11.NazevDP) as NazevDP, max(UC11.Znak) as Znak, max(UC11.Dan) as Dan,"
                        " max(UC11.Prub) as Prub,\n"
                        "       sum(case when extract(month from DATUM) = :MES then CASTKA else 0 end) as ObratCelkMes,\n"
                        "       sum(case when extract(month from DATUM) = :MES then CASTKA - DPH else 0 end) as ObratBezDMes,\n"
                        "       sum(CASTKA) as ObratCelkRok,\n"
                        "       sum(CASTKA - DPH) as ObratBezDRok\n"
                        "  from H042 left join UC11 on UC11.DP = H042.DP\n")
                        + kde + QStringLiteral(" group by 1"));
    navaz(q, r);
    // The month shown beside the range is that of its last period: 202403 gives 3. It is compared
    // with the month of the document's date, not with its accounting period.
    q.ParamByName(QStringLiteral("MES")).setInteger(r.obdobi2 % 100);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString znak = text(q, "ZNAK"), dan = text(q, "DAN");
        const bool prijem = znak == QLatin1String("P"), zdanitelny = dan == QLatin1String("A");
        const Currency celkMes = castka(q, "OBRATCELKMES"), bezDMes = castka(q, "OBRATBEZDMES"),
                       celkRok = castka(q, "OBRATCELKROK"), bezDRok = castka(q, "OBRATBEZDROK");
        // The share in the result is without VAT and signed: a taxable income of 100 gives 100, a
        // taxable expense of 100 gives -100, and a kind that is not taxable gives 0.
        const Currency vyslMes = !zdanitelny ? Currency() : prijem ? bezDMes : -bezDMes,
                       vyslRok = !zdanitelny ? Currency() : prijem ? bezDRok : -bezDRok;
        druhy.Append();
        KopirujZDotazu(druhy, q);
        druhy.FieldByName(QStringLiteral("OBRATVYSLMES")).setAsCurrency(vyslMes);
        druhy.FieldByName(QStringLiteral("OBRATVYSLROK")).setAsCurrency(vyslRok);
        druhy.Post();
        // The expense totals are kept positive. The signed share is negative for an expense, so
        // subtracting it adds: -100 raises vyslVRok by 100. The differences after the loop rely on
        // this.
        if (prijem) {
            v.celkPMes += celkMes;
            v.celkPRok += celkRok;
            v.vyslPMes += vyslMes;
            v.vyslPRok += vyslRok;
        } else {
            v.celkVMes += celkMes;
            v.celkVRok += celkRok;
            v.vyslVMes -= vyslMes;
            v.vyslVRok -= vyslRok;
        }
        RadekPrehledu p;
        p.dp = q.FieldByName(QStringLiteral("DP")).AsString().trimmed();
        p.nazevDp = q.FieldByName(QStringLiteral("NAZEVDP")).AsString();
        p.znak = znak;
        p.dan = dan;
        p.celk = celkRok;
        p.bezD = bezDRok;
        Currency *pr = nullptr, *vy = nullptr;
        // Transit is tested before the tax flag, so a kind with both flags lands in group 3. The
        // pointers choose the pair of totals that belongs to the group, and the sign of the kind
        // then picks one of the two.
        if (text(q, "PRUB") == QLatin1String("A")) {
            p.typ = QStringLiteral("3");
            p.nazevTyp = QString::fromUtf8("Průběžné položky");
            pr = &v.prubPrijmy;
            vy = &v.prubVydaje;
        } else if (zdanitelny) {
            p.typ = QStringLiteral("1");
            p.nazevTyp = QString::fromUtf8("Zdanitelné příjmy a výdaje");
            pr = &v.zdanPrijmy;
            vy = &v.zdanVydaje;
        } else {
            p.typ = QStringLiteral("2");
            p.nazevTyp = QString::fromUtf8("Nezdanitelné příjmy a výdaje");
            pr = &v.nezdPrijmy;
            vy = &v.nezdVydaje;
        }
        *(prijem ? pr : vy) += bezDRok;
        skupiny.push_back(p);
    }
    q.Close();
    // The differences need the finished totals, so they wait until the last kind has been read.
    v.vyslMes = v.vyslPMes - v.vyslVMes;
    v.vyslRok = v.vyslPRok - v.vyslVRok;
    v.zdanRozdil = v.zdanPrijmy - v.zdanVydaje;
    v.nezdRozdil = v.nezdPrijmy - v.nezdVydaje;
    v.prubRozdil = v.prubPrijmy - v.prubVydaje;
    // Groups go by their type digit and kinds by code within them. The headings were inserted
    // first and the sort is stable, so a heading stays ahead even of a row whose own code is
    // empty.
    std::stable_sort(skupiny.begin(), skupiny.end(), [](const RadekPrehledu& a, const RadekPrehledu& b) {
        return a.typ != b.typ ? a.typ < b.typ : a.dp < b.dp;
    });
    for (const RadekPrehledu& p : skupiny) {
        prehled.Append();
        prehled.FieldByName(QStringLiteral("DP")).setAsString(p.dp);
        prehled.FieldByName(QStringLiteral("NAZEVDP")).setAsString(p.nazevDp);
        prehled.FieldByName(QStringLiteral("TYP")).setAsString(p.typ);
        prehled.FieldByName(QStringLiteral("NAZEVTYP")).setAsString(p.nazevTyp);
        // A heading leaves the sign, the flag and the amounts unset. For a kind, the amount
        // without VAT is written twice: to the common column and to the income or the expense one.
        if (!p.hlavicka) {
            prehled.FieldByName(QStringLiteral("ZNAK")).setAsString(p.znak);
            prehled.FieldByName(QStringLiteral("DAN")).setAsString(p.dan);
            prehled.FieldByName(QStringLiteral("OBRATCELKROK")).setAsCurrency(p.celk);
            prehled.FieldByName(QStringLiteral("OBRATBEZDROK")).setAsCurrency(p.bezD);
            prehled.FieldByName(p.znak == QLatin1String("P") ? QStringLiteral("PRIJMYBEZD") : QStringLiteral("VYDAJEBEZD"))
                .setAsCurrency(p.bezD);
        }
        prehled.Post();
    }
    druhy.First();
    prehled.First();
    return v;
}

// Sums the taxable movements by the statement line their kind names in RA1 and then completes the
// totals. This is the evaluation where the range's job orders apply.
VykazPV VypoctiVykazPV(db::Transaction& tr, const RozsahPD& r)
{
    QString kde = podminky(r, true);
    kde.replace(QStringLiteral("(Stred"), QStringLiteral("(H042.Stred"));
    // The condition on UC11.Dan drops movements without a known posting kind although the join is
    // a left one, since a missing flag does not equal 'A'. It follows `kde` directly, which
    // already holds the "where".
    db::Query q(tr, QStringLiteral("select UC11.RA1,\n"
                                   "       sum(CASTKA) as ObratCelkRok,\n"
                                   "       sum(CASTKA - DPH) as ObratBezDRok\n"
                                   "  from H042 left join UC11 on UC11.DP = H042.DP\n")
                        + kde + QStringLiteral("   and (UC11.Dan = 'A')\n group by 1"));
    navaz(q, r);
    q.ExecQuery();
    VykazPV v;
    for (; !q.Eof(); q.Next()) {
        const db::Field f = q.FieldByName(QStringLiteral("RA1"));
        const int ra = f.isNull() ? 0 : f.AsInteger();
        const Currency c = castka(q, "OBRATBEZDROK");
        if (ra >= 1 && ra <= 5) v[10 + ra] += c;
        else if (ra >= 6 && ra <= 11) v[15 + ra] += c;
    }
    q.Close();
    SectiVykazPV(v);
    return v;
}

void SectiVykazPV(VykazPV& v)
{
    v[16] = v[11] + v[12] + v[13] + v[15];
    v[19] = v[16] + v[14];
    v[31] = v[21] + v[22] + v[23] + v[24] + v[25] + v[26];
    v[32] = v[16] - v[31];
    v[39] = v[27] + v[28] + v[29] + v[31] + v[32];
}

// Returns two heading texts per analytic column, one after the other: column 3 has its texts at
// positions 4 and 5. The list has its full length from the start, so a column without a row in
// UC01 keeps two empty texts.
QStringList HlavickySloupcu(db::Transaction& tr)
{
    QStringList h(2 * PocetSloupcuPD);
    db::Query q(tr, QStringLiteral("select SL, Nazev1, Nazev2 from UC01 order by SL"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int sl = q.FieldByName(QStringLiteral("SL")).AsInteger();
        // The number serves as an index below, so one outside the list has to be skipped here.
        if (sl < 1 || sl > PocetSloupcuPD) continue;
        h[2 * (sl - 1)] = q.FieldByName(QStringLiteral("NAZEV1")).AsString().trimmed();
        h[2 * (sl - 1) + 1] = q.FieldByName(QStringLiteral("NAZEV2")).AsString().trimmed();
    }
    q.Close();
    return h;
}

// Lists invoices whose amounts posted in the journal differ from the invoice itself in the total
// or in the VAT. With `prijate` it compares expenses with received invoices, otherwise receipts
// with issued ones.
void NactiKontroluFaktur(db::Transaction& tr, bool prijate, const QDate& zacatekRoku, MemTable& t)
{
    // The table names are ours, never the user's.
    const QString faktury = prijate ? QStringLiteral("H021") : QStringLiteral("H023");
    const QString platby = prijate ? QStringLiteral("H071") : QStringLiteral("H073");
    // Journal lines are added up per invoice; the invoice's own columns go through max() because
    // of the grouping. VAT at a rate other than 1 is converted and cast to two decimals, so that
    // it can be compared with posted amounts: 21.00 at 25 gives 525.00. The subquery on the count
    // leaves out numbers not found among the invoices.
    db::Query q(tr, QStringLiteral(
                        "select A.Faktura, sum(A.Castka) as Castka, sum(A.DPH) as DPH,\n"
                        "       coalesce(max(B.KcCelC),0) as KcCelC,\n"
                        "       coalesce(max(case when B.Kurz = 1 then B.KcDPH1 + B.KcDPH2 + B.KcDPH3\n"
                        "                         else cast((B.KcDPH1 + B.KcDPH2 + B.KcDPH3) * B.Kurz as numeric(15,2))\n"
                        "                     end),0) as KcDPH,\n"
                        "       max(B.DatVyst) as DatVyst, max(B.DatDPH) as DatDPH, max(B.Nazev) as NazevDO,\n"
                        "       (select sum(Kc) from %2 where Faktura = A.Faktura) as ZaplCelk,\n"
                        "       (select sum(Kc) from %2 where Faktura = A.Faktura and Datum < :Datum) as ZaplPred11\n"
                        "  from H042 A left join %1 B on B.Faktura = A.Faktura\n"
                        " where (A.Faktura > 0)\n"
                        "   and (A.Znak = :Znak)\n"
                        "   and ((select count(*) from %1 where Faktura = A.Faktura) > 0)\n"
                        " group by 1")
                        .arg(faktury, platby));
    // Payments dated before this day are summed separately in ZAPLPRED11; the day itself no longer
    // belongs to them.
    q.ParamByName(QStringLiteral("Datum")).setDate(zacatekRoku);
    q.ParamByName(QStringLiteral("Znak")).setString(prijate ? QStringLiteral("V") : QStringLiteral("P"));
    q.ExecQuery();
    // The table is emptied after the query has run, so a statement that fails leaves the previous
    // content in place.
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    for (const char* n : {"CASTKA", "DPH", "KCCELC", "KCDPH"}) t.addField(QLatin1String(n), MemFieldType::Currency);
    t.addField(QStringLiteral("DATVYST"), MemFieldType::Date);
    t.addField(QStringLiteral("DATDPH"), MemFieldType::Date);
    t.addField(QStringLiteral("NAZEVDO"), MemFieldType::String, 40);
    t.addField(QStringLiteral("ZAPLCELK"), MemFieldType::Currency);
    t.addField(QStringLiteral("ZAPLPRED11"), MemFieldType::Currency);
    formatCastek(t);
    t.Open();
    for (; !q.Eof(); q.Next()) {
        // Both pairs must agree exactly for an invoice to be skipped; a matching total with
        // different VAT is still listed.
        if (castka(q, "CASTKA") == castka(q, "KCCELC") && castka(q, "DPH") == castka(q, "KCDPH")) continue;
        t.Append();
        KopirujZDotazu(t, q);
        t.Post();
    }
    q.Close();
    t.First();
}

// Lays the statement out as a single record, with the limits of the range and one field R plus
// number for each line.
void VykazDoTabulky(const RozsahPD& r, const VykazPV& v, MemTable& t)
{
    t.Close();
    t.clearFields();
    for (const char* n : {"OBDOBI1", "OBDOBI2"}) t.addField(QLatin1String(n), MemFieldType::Integer);
    for (const char* n : {"DATUM1", "DATUM2"}) t.addField(QLatin1String(n), MemFieldType::Date);
    for (const char* n : {"STRED1", "STRED2"}) t.addField(QLatin1String(n), MemFieldType::String, 4);
    for (const char* n : {"ZAKAZKA1", "ZAKAZKA2"}) t.addField(QLatin1String(n), MemFieldType::LargeInt);
    // One list drives both the definition of the fields and their filling, so a line added here
    // gets both. The numbers are also indexes into the statement.
    const int radky[] = {11, 12, 13, 14, 15, 16, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 39};
    for (int c : radky) t.addField(QStringLiteral("R%1").arg(c), MemFieldType::Currency);
    formatCastek(t);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("OBDOBI1")).setAsInteger(r.obdobi1);
    t.FieldByName(QStringLiteral("OBDOBI2")).setAsInteger(r.obdobi2);
    t.FieldByName(QStringLiteral("DATUM1")).setAsDate(r.datum1);
    t.FieldByName(QStringLiteral("DATUM2")).setAsDate(r.datum2);
    t.FieldByName(QStringLiteral("STRED1")).setAsString(r.stred1);
    t.FieldByName(QStringLiteral("STRED2")).setAsString(r.stred2);
    // An order number of 0 means no limit, so the field is left unset instead of showing a zero.
    if (r.zakazka1 != 0) t.FieldByName(QStringLiteral("ZAKAZKA1")).setAsInteger(r.zakazka1);
    if (r.zakazka2 != 0) t.FieldByName(QStringLiteral("ZAKAZKA2")).setAsInteger(r.zakazka2);
    for (int c : radky) t.FieldByName(QStringLiteral("R%1").arg(c)).setAsCurrency(v[c]);
    t.Post();
    t.First();
}

namespace {

using Vazby = std::vector<std::function<void(db::Query&)>>;

// The selection's conditions on the columns of `a` (an alias and a dot, or nothing).
void podminkyVyberu(const VyberVypisu& v, const QString& a, QString& sql, Vazby& vazby)
{
    // The alias stands before each column name, and an empty one leaves the names bare. The four
    // limits of this part are bound later by nactiVyber; the optional ones below add their own
    // binding to `vazby`.
    sql += QStringLiteral(" where (%1Obdobi >= :OBDOBI1) and (%1Obdobi <= :OBDOBI2)\n"
                          "   and (%1Datum >= :DATUM1) and (%1Datum <= :DATUM2)\n").arg(a);
    // The query does not exist until the whole statement is put together, so the values wait as
    // functions. They capture name and value by copy, because the local texts are gone when the
    // functions run.
    const auto vazText = [&](const QString& jmeno, const QString& hodnota) {
        vazby.push_back([jmeno, hodnota](db::Query& q) { q.ParamByName(jmeno).setString(hodnota); });
    };
    const auto cislo = [&](const QString& jmeno, int64_t hodnota) {
        vazby.push_back([jmeno, hodnota](db::Query& q) { q.ParamByName(jmeno).setInt64(hodnota); });
    };
    if (!v.zdroj.trimmed().isEmpty()) {
        sql += (QStringLiteral("   and (") + a + QStringLiteral("TYP = :TYP)\n"));
        vazText(QStringLiteral("TYP"), v.zdroj.trimmed().toUpper());
    }
    // A code of 0 or less means no limit. A missing or non-positive end turns the range into one
    // code: 5 alone gives KOD = 5, while 5 and 8 give 5 to 8.
    if (v.kod1.value_or(0) > 0) {
        if (v.kod2.value_or(0) < 1) {
            sql += (QStringLiteral("   and (") + a + QStringLiteral("KOD = :KOD1)\n"));
        } else {
            sql += (QStringLiteral("   and (") + a + QStringLiteral("KOD >= :KOD1) and (") + a + QStringLiteral("KOD <= :KOD2)\n"));
            cislo(QStringLiteral("KOD2"), *v.kod2);
        }
        cislo(QStringLiteral("KOD1"), *v.kod1);
    }
    if (v.doklad1 && *v.doklad1 >= 0) {
        // Without an end, a document number stands for itself, 17 giving 17 to 17. A beginning of
        // 0 is open instead and gives 0 to 9999999999. An empty or negative beginning sets no
        // condition.
        const int64_t d2 = v.doklad2 ? *v.doklad2 : *v.doklad1 > 0 ? *v.doklad1 : int64_t(9999999999LL);
        sql += (QStringLiteral("   and (") + a + QStringLiteral("DOKLAD >= :DOKLAD1) and (") + a + QStringLiteral("DOKLAD <= :DOKLAD2)\n"));
        cislo(QStringLiteral("DOKLAD1"), *v.doklad1);
        cislo(QStringLiteral("DOKLAD2"), d2);
    }
    // An empty beginning drops the condition even if the end is filled; an empty end repeats the
    // beginning. The column and parameter names come from the code, and what the user typed is
    // passed as a bound value.
    const auto rozsahTextu = [&](const char* sloupec, const QString& od, const QString& do_, const char* n1, const char* n2) {
        if (od.trimmed().isEmpty()) return;
        sql += QStringLiteral("   and (%1 >= :%2) and (%1 <= :%3)\n").arg(a + QLatin1String(sloupec), QLatin1String(n1), QLatin1String(n2));
        vazText(QLatin1String(n1), od.trimmed().toUpper());
        vazText(QLatin1String(n2), (do_.trimmed().isEmpty() ? od : do_).trimmed().toUpper());
    };
    rozsahTextu("DP", v.dp1, v.dp2, "DP1", "DP2");
    // Here an entered 0 counts as a limit, unlike with the codes above: it selects the lines with
    // invoice number 0.
    if (v.faktura1) {
        if (!v.faktura2) {
            sql += (QStringLiteral("   and (") + a + QStringLiteral("Faktura = :FAKTURA1)\n"));
        } else {
            sql += (QStringLiteral("   and (") + a + QStringLiteral("Faktura >= :FAKTURA1) and (") + a + QStringLiteral("Faktura <= :FAKTURA2)\n"));
            cislo(QStringLiteral("FAKTURA2"), *v.faktura2);
        }
        cislo(QStringLiteral("FAKTURA1"), *v.faktura1);
    }
    rozsahTextu("Stred", v.stred1, v.stred2, "STRED1", "STRED2");
    rozsahTextu("Anal", v.anal1, v.anal2, "ANAL1", "ANAL2");
    rozsahTextu("Vykon", v.vykon1, v.vykon2, "VYKON1", "VYKON2");
    // A job-order range without its end is the job order it begins with.
    if (v.zakazka1 && *v.zakazka1 >= 0) {
        sql += (QStringLiteral("   and (") + a + QStringLiteral("Zakazka >= :ZAKAZKA1) and (") + a + QStringLiteral("Zakazka <= :ZAKAZKA2)\n"));
        cislo(QStringLiteral("ZAKAZKA1"), *v.zakazka1);
        cislo(QStringLiteral("ZAKAZKA2"), v.zakazka2.value_or(*v.zakazka1));
    }
    if (!v.text.trimmed().isEmpty()) {
        // The Czech collation lets upper() handle accented letters too, to match the upper-cased
        // text. "containing" looks for the text as it stands, so a typed % or _ is an ordinary
        // character.
        sql += QStringLiteral("   and (upper(") + a + QStringLiteral("Poznamka collate PXW_CSY) containing :TEXT1)\n");
        vazText(QStringLiteral("TEXT1"), v.text.trimmed().toUpper());
    }
}

} // namespace

// Reads the rows of `sql` into `t`, the marked documents sorted out here, not
// spelt into the statement: their number has no limit.
void nactiVyber(db::Transaction& tr, const VyberVypisu& v, const QString& sql, const Vazby& vazby, MemTable& t)
{
    // The bindings must match the statement: `vazby` comes from the same call of podminkyVyberu
    // that wrote the conditions. The target table is cleared after the query succeeds and takes
    // its fields from the result, so another column in a select needs no change here.
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(v.obdobi1);
    q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(v.obdobi2);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    for (const auto& b : vazby) b(q);
    q.ExecQuery();
    t.Close();
    t.clearFields();
    KopirujFieldDefs(t, q);
    formatCastek(t);
    t.Open();
    QSet<QString> oznacene;
    for (const QString& o : v.oznacene) oznacene.insert(o.trimmed().toUpper());
    for (; !q.Eof(); q.Next()) {
        // The key is type, book code and document number joined by "++", for example B++3++120,
        // with no padding of the numbers. Marks are trimmed and upper-cased before the comparison.
        // With jenOznacene set and no marks the result is empty.
        if (v.jenOznacene
            && !oznacene.contains(text(q, "TYP") + QStringLiteral("++") + QString::number(q.FieldByName(QStringLiteral("KOD")).AsInteger())
                                  + QStringLiteral("++") + QString::number(q.FieldByName(QStringLiteral("DOKLAD")).AsInt64())))
            continue;
        t.Append();
        KopirujVetu(t, q);
        t.Post();
    }
    q.Close();
    t.First();
}

// There is a single table in the statement, so the conditions are asked for without an alias. The
// rows come ordered by posting kind first, which keeps the lines of one kind together.
void NactiVypisDokladu(db::Transaction& tr, const VyberVypisu& v, MemTable& t)
{
    QString sql = QStringLiteral("select H042.*, (Castka - DPH) as KcBD\n  from H042\n");
    Vazby vazby;
    podminkyVyberu(v, QString(), sql, vazby);
    sql += QStringLiteral(" order by DP,DATUM,TYP,KOD,DOKLAD,RADEK");
    nactiVyber(tr, v, sql, vazby, t);
}

// Splits each amount into an income and an expense column by the sign of the line. The taxable
// columns are without VAT and stay 0 when the posting kind is unknown. `podleData` orders by date,
// otherwise the lines follow type, book and document.
void NactiVypisPrijmuVydaju(db::Transaction& tr, const VyberVypisu& v, bool podleData, MemTable& t)
{
    QString sql = QStringLiteral("select A.*,\n"
                                 "       case when A.Znak = 'P' then A.Castka else 0 end as Prijmy,\n"
                                 "       case when A.Znak = 'V' then A.Castka else 0 end as Vydaje,\n"
                                 "       case when (A.Znak = 'P') and (C.Dan = 'A') then A.Castka - A.DPH else 0 end as DanPrijmy,\n"
                                 "       case when (A.Znak = 'V') and (C.Dan = 'A') then A.Castka - A.DPH else 0 end as DanVydaje\n"
                                 "  from H042 A left join UC11 C on C.Dp = A.Dp\n");
    Vazby vazby;
    // The alias is needed here: UC11 has the columns DP and Znak as well, and a bare DP in the
    // conditions would be ambiguous.
    podminkyVyberu(v, QStringLiteral("A."), sql, vazby);
    sql += podleData ? QStringLiteral(" order by A.Datum, A.Doklad, A.Znak, A.Radek") : QStringLiteral(" order by A.Typ, A.Kod, A.Doklad, A.Radek");
    nactiVyber(tr, v, sql, vazby, t);
}

} // namespace penezd
