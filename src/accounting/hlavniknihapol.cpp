// The general ledger by items: its selection, the lines of every account,
// the workbook and the print.
#include "accounting/hlavniknihapol.h"
#include <QCheckBox>
#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include "accounting/formu01.h"
#include "accounting/formud2.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

namespace hkpol {

// Builds the general ledger item by item and hands it to a workbook and to the print.
// TiskHKnihaPol drives it: the dialog's texts become parameters, NaplnU051 computes the balance
// table U053, and for each balance row the selection keeps, one prepared statement is run with
// that row's keys and its lines are appended to U051. Earlier years go through the same statement
// and the same walk, each on its own database. The workbook and the print both read the finished
// U051, so its sort order and the opening values repeated on its rows matter to both.
const MemFieldSpec kPoleU051[] = {
    {"SU", MemFieldType::String, 3},          {"Ucet", MemFieldType::String, 6},
    {"UcetS", MemFieldType::String, 6},       {"Zdroj", MemFieldType::String, 2},
    {"Doklad", MemFieldType::LargeInt, 0},    {"Radek", MemFieldType::Integer, 0},
    {"Datum", MemFieldType::Date, 0},         {"Obdobi", MemFieldType::Integer, 0},
    {"Poznamka", MemFieldType::String, 80},   {"Faktura", MemFieldType::LargeInt, 0},
    {"Stred", MemFieldType::String, 4},       {"Anal", MemFieldType::String, 4},
    {"Vykon", MemFieldType::String, 4},       {"Zakazka", MemFieldType::LargeInt, 0},
    {"PSMD", MemFieldType::Currency, 0},      {"PSDAL", MemFieldType::Currency, 0},
    {"PSObdMD", MemFieldType::Currency, 0},   {"PSObdDAL", MemFieldType::Currency, 0},
    {"KcMD", MemFieldType::Currency, 0},      {"KcDAL", MemFieldType::Currency, 0},
    {"NazevUctu", MemFieldType::String, 80},  {"NazevStred", MemFieldType::String, 40},
    {"NazevZak", MemFieldType::String, 80},   {"NazevVyk", MemFieldType::String, 40},
    {"NazevDO", MemFieldType::String, 40},    {"TypUctu", MemFieldType::SmallInt, 0},
    {"KcHV", MemFieldType::Currency, 0},      {"CMMD", MemFieldType::Currency, 0},
    {"CMDAL", MemFieldType::Currency, 0},     {"Mena", MemFieldType::String, 3},
    {"Kurz", MemFieldType::Currency, 0},      {"KoefKurzu", MemFieldType::Currency, 0},
    {"VarSym", MemFieldType::LargeInt, 0},    {"DatPlatby", MemFieldType::Date, 0},
    {"CMPlatby", MemFieldType::Currency, 0},  {"MenaPlatby", MemFieldType::String, 3},
    {"Poznamka2", MemFieldType::String, 50},  {"Uzivatel", MemFieldType::String, 30},
    {"DatZapis", MemFieldType::DateTime, 0},  {"DatDPH", MemFieldType::Date, 0},
    {"KurzEUR", MemFieldType::Currency, 0},   {"CastkaHV_EUR", MemFieldType::Currency, 0},
    {"NazevUctuCJ", MemFieldType::String, 80}, {"CMPSMD", MemFieldType::Currency, 0},
    {"CMPSDAL", MemFieldType::Currency, 0},   {"CMPSMena", MemFieldType::String, 3},
};

const QString BezPohybu = QStringLiteral("B E Z   P O H Y B U");

// Pads with zeros on the left, so 21100 becomes "021100"; a number loses the leading zeros that
// belong to a six-digit account.
QString sestMist(int ucet) { return QString::number(ucet).rightJustified(6, QLatin1Char('0')); }

// A whole number typed, or none; false when it is no number.
bool cislo(const QString& text, int64_t& hodnota, bool& dano)
{
    const QString t = text.trimmed();
    dano = !t.isEmpty();
    // Empty text succeeds and leaves `hodnota` as the caller had it, so callers must look at
    // `dano` before using the value. "-5" and "12a" both fail.
    if (!dano) return true;
    bool ok = false;
    hodnota = t.toLongLong(&ok);
    return ok && hodnota >= 0;
}

// One side of the item statement: "M" debit, "D" credit.
QString polovina(const ParametryHKPol& p, QChar strana)
{
    // The side's letter is pasted into the column names: for "M" the own account is UcetM and the
    // counter-account UcetD, for "D" the reverse. The same letter picks the invoice, centre,
    // analytic, output and order columns of that side.
    const bool md = strana == QLatin1Char('M');
    const QString s(strana), o(md ? QLatin1Char('D') : QLatin1Char('M'));
    // A line in CZK has no foreign amount, so it gives zero instead of repeating the crown amount.
    const QString cm = QStringLiteral("case when Mena = 'CZK' then 0 else CM end");
    QString sql = QStringLiteral("select Ucet%1 as UCET, Ucet%2 as UCETS, ").arg(s, o);
    // Both halves must give the same columns in the same order and type for the union, hence the
    // cast zero on the side that is not being read.
    sql += md ? QStringLiteral("KC as KCMD, cast(0 as numeric(18,4)) as KCDAL, ")
              : QStringLiteral("cast(0 as numeric(18,4)) as KCMD, KC as KCDAL, ");
    sql += QStringLiteral("ZDROJ, DOKLAD, RADEK, case when Zdroj = 'BV' then DatPlatby else Datum end as DATUM, OBDOBI, POZNAMKA,"
                          " Faktura%1 as FAKTURA, Stred%1 as STRED, Anal%1 as ANAL, Vykon%1 as VYKON, Zakazka%1 as ZAKAZKA, ")
               .arg(s);
    sql += md ? QStringLiteral("cast(%1 as numeric(18,4)) as CMMD, cast(0 as numeric(18,4)) as CMDAL,").arg(cm)
              : QStringLiteral("cast(0 as numeric(18,4)) as CMMD, cast(%1 as numeric(18,4)) as CMDAL,").arg(cm);
    sql += QStringLiteral(" Mena, Kurz, KoefKurzu, VarSym, DatPlatby, CMPlatby, MenaPlatby, H011.Uzivatel,"
                          " (select max(DatZapis) from H079 where Zdroj = H052.Zdroj and Doklad = H052.Doklad) as DatZapis,"
                          " (select NazevUctuCJ from UC32 where Ucet = H052.Ucet%1 and Jazyk = :JAZYK) as NazevUctuCJ"
                          " from H052 left join H011 on H011.CU = H052.CU"
                          " where (OBDOBI >= :OBDOBI1) and (OBDOBI <= :OBDOBI2)")
               .arg(s);
    // Each optional condition from here on has a twin in navaz or projdiZustatky that binds its
    // parameters. The tests must stay identical, otherwise a parameter is left unbound or a
    // missing one is asked for.
    if (p.doklad1 > 0) sql += QStringLiteral(" and (DOKLAD >= :DOKLAD1) and (DOKLAD <= :DOKLAD2)");
    if (!p.zdroje.isEmpty()) {
        // Each source a bound value: the list typed never becomes statement text.
        QStringList par;
        for (int i = 0; i < p.zdroje.size(); ++i) par << QStringLiteral(":ZDROJ%1").arg(i);
        sql += QStringLiteral(" and (ZDROJ in (") + par.join(QStringLiteral(", ")) + QStringLiteral("))");
    }
    // UCET, and the STRED, ZAKAZKA or VYKON of the switch below, change with every balance row and
    // are bound in projdiZustatky. The range parameters carry a digit, as in STRED1 and STRED2, so
    // the two sets do not collide.
    sql += QStringLiteral(" and (UCET%1 = :UCET)").arg(s);
    switch (p.u053.typ) {
    // A line without a centre, order or output belongs to the balance row without one.
    case 1: sql += QStringLiteral(" and (coalesce(STRED%1, '') = :STRED)").arg(s); break;
    // Minus one stands for a line without an order; projdiZustatky binds the same value for a
    // balance row whose order is empty.
    case 2: sql += QStringLiteral(" and (coalesce(ZAKAZKA%1, -1) = :ZAKAZKA)").arg(s); break;
    case 3: sql += QStringLiteral(" and (coalesce(VYKON%1, '') = :VYKON)").arg(s); break;
    default: break;
    }
    if (p.u053.dleData) sql += QStringLiteral(" and (DATUM >= :DATUM1) and (DATUM <= :DATUM2)");
    if (p.faktura1 >= 0) sql += QStringLiteral(" and (FAKTURA%1 >= :FAKTURA1) and (FAKTURA%1 <= :FAKTURA2)").arg(s);
    // For the debit side and "STRED" this adds: and (STREDM >= :STRED1) and (STREDM <= :STRED2).
    // Only column and parameter names fixed in the code enter the text, the typed limits are
    // bound.
    const auto rozsah = [&](bool dan, const char* sloupec, const char* par) {
        if (dan)
            sql += QStringLiteral(" and (%1%2 >= :%3%4) and (%1%2 <= :%3%5)")
                       .arg(QLatin1String(sloupec), s, QLatin1String(par), QStringLiteral("1"), QStringLiteral("2"));
    };
    rozsah(!p.u053.stred1.isEmpty(), "STRED", "STRED");
    rozsah(!p.u053.anal1.isEmpty(), "ANAL", "ANAL");
    rozsah(!p.u053.vykon1.isEmpty(), "VYKON", "VYKON");
    rozsah(p.u053.zakazka1 >= 0, "ZAKAZKA", "ZAKAZKA");
    // The column is upper-cased under a Czech collation and navaz upper-cases the searched text,
    // so letter case does not matter.
    if (!p.text.isEmpty()) sql += QStringLiteral(" and (upper(POZNAMKA collate pxw_csy) containing :POZN1)");
    return sql;
}

// Binds everything that stays the same for all accounts of one year. The periods come as arguments
// and not from `p`, because each earlier year needs its own range. Every name stands in both
// halves of the union but is bound once, by name.
void navaz(db::Query& q, const ParametryHKPol& p, int obdobi1, int obdobi2)
{
    q.ParamByName("JAZYK").setString(QStringLiteral("DE"));
    q.ParamByName("OBDOBI1").setInteger(obdobi1);
    q.ParamByName("OBDOBI2").setInteger(obdobi2);
    if (p.doklad1 > 0) {
        q.ParamByName("DOKLAD1").setInt64(p.doklad1);
        q.ParamByName("DOKLAD2").setInt64(p.doklad2);
    }
    for (int i = 0; i < p.zdroje.size(); ++i) q.ParamByName(QStringLiteral("ZDROJ%1").arg(i)).setString(p.zdroje[i]);
    if (p.u053.dleData) {
        q.ParamByName("DATUM1").setDate(p.u053.datum1);
        q.ParamByName("DATUM2").setDate(p.u053.datum2);
    }
    if (p.faktura1 >= 0) {
        q.ParamByName("FAKTURA1").setInt64(p.faktura1);
        q.ParamByName("FAKTURA2").setInt64(p.faktura2);
    }
    const auto par = [&](const char* jmeno, const QString& od, const QString& po) {
        if (od.isEmpty()) return;
        q.ParamByName(QLatin1String(jmeno) + QLatin1Char('1')).setString(od);
        q.ParamByName(QLatin1String(jmeno) + QLatin1Char('2')).setString(po);
    };
    par("STRED", p.u053.stred1, p.u053.stred2);
    par("ANAL", p.u053.anal1, p.u053.anal2);
    par("VYKON", p.u053.vykon1, p.u053.vykon2);
    if (p.u053.zakazka1 >= 0) {
        q.ParamByName("ZAKAZKA1").setInt64(p.u053.zakazka1);
        q.ParamByName("ZAKAZKA2").setInt64(p.u053.zakazka2);
    }
    if (!p.text.isEmpty()) q.ParamByName("POZN1").setString(p.text.toUpper());
}

// The names and dates the lines take from code lists and books of the open year.
class Nazvy {
public:
    // Reads the code lists into memory once, so that the lines need no query for their names. A
    // table the firm does not have is skipped and its lookups then give empty names. Keys are
    // trimmed here and at the lookups, so padded codes still match. The transaction is kept by
    // reference and must outlive the object.
    explicit Nazvy(db::Transaction& t) : t_(t)
    {
        const auto projdi = [&](const QString& tabulka, const QString& sql, const std::function<void(db::Query&)>& f) {
            if (!db::tableExists(t, tabulka)) return;
            db::Query q(t, sql);
            for (q.ExecQuery(); !q.Eof(); q.Next()) f(q);
            q.Close();
        };
        projdi(QStringLiteral("HC01"), QStringLiteral("select UCET, TYP, NAZEVUCTU from HC01"), [&](db::Query& q) {
            hc01.insert(q.field(0).AsString().trimmed(), {q.field(1).AsString().trimmed(), q.field(2).AsString()});
        });
        projdi(QStringLiteral("HC51"), QStringLiteral("select STRED, NAZEV from HC51"),
               [&](db::Query& q) { hc51.insert(q.field(0).AsString().trimmed(), q.field(1).AsString()); });
        projdi(QStringLiteral("HC53"), QStringLiteral("select VYKON, NAZEV from HC53"),
               [&](db::Query& q) { hc53.insert(q.field(0).AsString().trimmed(), q.field(1).AsString()); });
        projdi(QStringLiteral("V021"), QStringLiteral("select ZAKAZKA, NAZEV, NAZEVZAK from V021"), [&](db::Query& q) {
            v021.insert(q.field(0).AsInt64(), {q.field(1).AsString(), q.field(2).AsString()});
        });
        // Asked once here, since the lookups below run for single ledger lines and would otherwise
        // repeat the question each time.
        maH021 = db::tableExists(t, QStringLiteral("H021"));
        maH023 = db::tableExists(t, QStringLiteral("H023"));
        maH025 = db::tableExists(t, QStringLiteral("H025"));
    }

    QHash<QString, QPair<QString, QString>> hc01;   // account: type, name
    QHash<QString, QString> hc51, hc53;
    QHash<int64_t, QPair<QString, QString>> v021;   // order: customer, name
    bool maH021 = false, maH023 = false, maH025 = false;

    // The received invoice's symbol, kind of supply and VAT date.
    bool prijata(int64_t faktura, int64_t& varSym, QString& druhDod, QDate& datDPH)
    {
        // False means no table or no such invoice, and the three output values are then untouched.
        // The statement is prepared at the first use and run again for later invoices; it is
        // closed after each reading so that the next one can start.
        if (!maH021) return false;
        if (!qH021_) qH021_ = std::make_unique<db::Query>(t_, QStringLiteral("select VarSym,DruhDod,DatDPH from H021 where Faktura = :Faktura"));
        qH021_->ParamByName("FAKTURA").setInt64(faktura);
        qH021_->ExecQuery();
        const bool je = !qH021_->Eof();
        if (je) {
            varSym = qH021_->field(0).isNull() ? 0 : qH021_->field(0).AsInt64();
            druhDod = qH021_->field(1).AsString();
            datDPH = qH021_->field(2).AsDate();
        }
        qH021_->Close();
        return je;
    }
    QDate vydana(int64_t faktura)
    {
        if (!maH023) return {};
        if (!qH023_) qH023_ = std::make_unique<db::Query>(t_, QStringLiteral("select DatDPH from H023 where Faktura = :Faktura"));
        qH023_->ParamByName("FAKTURA").setInt64(faktura);
        qH023_->ExecQuery();
        // An invalid date stands both for an invoice that was not found and for one without a VAT
        // date; the caller writes only valid dates.
        const QDate d = qH023_->Eof() ? QDate() : qH023_->field(0).AsDate();
        qH023_->Close();
        return d;
    }
    QDate pokladni(int kniha, const QString& znak, int64_t doklad)
    {
        // The cash document is found by three keys, which the caller splits out of the ledger's
        // source and document number.
        if (!maH025) return {};
        if (!qH025_)
            qH025_ = std::make_unique<db::Query>(
                t_, QStringLiteral("select DatDPH from H025 where Kniha = :Kniha and Znak = :Znak and Doklad = :Doklad"));
        qH025_->ParamByName("KNIHA").setInteger(kniha);
        qH025_->ParamByName("ZNAK").setString(znak);
        qH025_->ParamByName("DOKLAD").setInt64(doklad);
        qH025_->ExecQuery();
        const QDate d = qH025_->Eof() ? QDate() : qH025_->field(0).AsDate();
        qH025_->Close();
        return d;
    }

private:
    db::Transaction& t_;
    std::unique_ptr<db::Query> qH021_, qH023_, qH025_;
};

// Walks the balance rows the selection keeps and appends their lines from `q`
// (its statement set, its periods bound) to `cil`.
void projdiZustatky(MemTable& cil, MemTable& U053, const ParametryHKPol& p, db::Query& q, Nazvy& n, QStringList& nezapsane)
{
    const auto pole = [&](const char* jmeno) { return cil.FieldByName(QLatin1String(jmeno)); };
    for (U053.First(); !U053.Eof(); U053.Next()) {
        const QString ucet = U053.TextPole(QStringLiteral("Ucet")).trimmed();
        // The balance computation is bounded only by the lowest and highest account of a typed
        // list, so accounts lying between them arrive here and are dropped. An empty set means no
        // list was typed and keeps every row.
        if (!p.ucty.isEmpty() && !p.ucty.contains(ucet)) continue;
        UkazPrubeh(QStringLiteral("Zápis položek pro účet ") + ucet);
        q.ParamByName("UCET").setString(ucet);
        switch (p.u053.typ) {
        case 1: q.ParamByName("STRED").setString(U053.TextPole(QStringLiteral("Stred")).trimmed()); break;
        case 2: {
            const QString z = U053.TextPole(QStringLiteral("Zakazka")).trimmed();
            q.ParamByName("ZAKAZKA").setInt64(z.isEmpty() ? -1 : z.toLongLong());
            break;
        }
        case 3: q.ParamByName("VYKON").setString(U053.TextPole(QStringLiteral("Vykon")).trimmed()); break;
        default: break;
        }
        const auto typ = n.hc01.value(ucet);
        bool ok = false;
        // An account missing from the list, or one whose type is no number, leaves `ok` false; it
        // is then stored as type 0 and has no share in the result.
        const int typUctu = typ.first.toInt(&ok);
        // The opening values of the balance row on every line of the account.
        const auto zaklad = [&] {
            pole("SU").setAsString(ucet.left(3));
            pole("Ucet").setAsString(ucet);
            for (const char* c : {"PSMD", "PSDAL", "CMPSMD", "CMPSDAL"}) pole(c).setAsCurrency(U053.CastkaPole(QLatin1String(c)));
            pole("PSObdMD").setAsCurrency(U053.CastkaPole(QStringLiteral("PSOBDMD")));
            pole("PSObdDAL").setAsCurrency(U053.CastkaPole(QStringLiteral("PSOBDDAL")));
            pole("CMPSMena").setAsString(U053.TextPole(QStringLiteral("CMPSMena")));
            pole("NazevUctu").setAsString(typ.second);
            pole("TypUctu").setAsInteger(ok ? typUctu : 0);
            pole("KurzEUR").setAsCurrency(p.kurzEUR);
        };
        q.ExecQuery();
        // An account without lines still gets one row with its opening values and a note in place
        // of the text, so it does not vanish from the print. The loop below is then not entered.
        if (q.Eof()) {
            cil.Append();
            zaklad();
            pole("Poznamka").setAsString(BezPohybu);
            pole("KcHV").setAsCurrency(Currency());
            pole("CastkaHV_EUR").setAsCurrency(Currency());
            cil.Post();
        }
        for (; !q.Eof(); q.Next()) {
            const QString zdroj = q.FieldByName(QStringLiteral("ZDROJ")).AsString().trimmed();
            const int64_t doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
            // A value the table refuses cancels only its own row and is noted with source,
            // document and account, while the walk goes on. The user so gets all such rows in one
            // message, and TiskHKnihaPol then refuses the print.
            try {
                cil.Append();
                for (int i = 0; i < q.fieldCount(); ++i) {
                    const QString jmeno = q.fieldName(i);
                    // Columns are matched by name, so a column added to the statement is carried
                    // over as soon as the table has a field so named. Nulls are left out and stay
                    // null, which the workbook shows as empty cells.
                    if (!cil.hasField(jmeno) || q.field(i).isNull()) continue;
                    const MemField f = cil.FieldByName(jmeno);
                    switch (f.type()) {
                    case MemFieldType::Currency: f.setAsCurrency(q.field(i).AsCurrency()); break;
                    case MemFieldType::LargeInt:
                    case MemFieldType::Integer:
                    case MemFieldType::SmallInt: f.setAsInteger(q.field(i).AsInt64()); break;
                    case MemFieldType::Date: f.setAsDate(q.field(i).AsDate()); break;
                    case MemFieldType::DateTime: f.setAsDateTime(q.field(i).AsDateTime()); break;
                    default: f.setAsString(q.field(i).AsString().trimmed()); break;
                    }
                }
                // Called after the copying, so that the account and the opening values come from
                // the balance row whatever the statement returned under the same names.
                zaklad();
                const QString stred = pole("Stred").AsString().trimmed(), vykon = pole("Vykon").AsString().trimmed();
                if (!stred.isEmpty()) pole("NazevStred").setAsString(n.hc51.value(stred));
                if (!vykon.isEmpty()) pole("NazevVyk").setAsString(n.hc53.value(vykon));
                if (p.u053.typ == 2) {
                    const auto z = n.v021.value(pole("Zakazka").AsInt64());
                    pole("NazevDO").setAsString(z.first);
                    pole("NazevZak").setAsString(z.second);
                }
                const Currency md = pole("KcMD").AsCurrency(), dal = pole("KcDAL").AsCurrency();
                // Only account types 1 to 4 count towards the result, as credit less debit: a
                // debit of 2500 gives -2500. Other types give zero.
                const Currency hv = ok && typUctu >= 1 && typUctu <= 4 ? dal - md : Currency();
                pole("KcHV").setAsCurrency(hv);
                // The rate must not be zero; ParametryHKPolozek takes over a typed rate only when
                // it is positive. With a rate of 25, -2500 becomes -100.
                pole("CastkaHV_EUR").setAsCurrency(hv / p.kurzEUR);
                const int64_t faktura = pole("Faktura").AsInt64();
                // For these three groups of accounts the invoice's own symbol replaces the one on
                // the ledger line, when the invoice is found. The VAT date is taken only for
                // source FP.
                if (QStringLiteral("111,131,321").contains(ucet.left(3))) {
                    int64_t varSym = 0;
                    QString druhDod;
                    QDate datDPH;
                    if (n.prijata(faktura, varSym, druhDod, datDPH)) {
                        pole("VarSym").setAsInteger(varSym);
                        pole("Poznamka2").setAsString(druhDod);
                        if (zdroj == QLatin1String("FP") && datDPH.isValid()) pole("DatDPH").setAsDate(datDPH);
                    }
                }
                if (zdroj == QLatin1String("FV")) {
                    const QDate d = n.vydana(faktura);
                    if (d.isValid()) pole("DatDPH").setAsDate(d);
                } else if (zdroj == QLatin1String("PP") || zdroj == QLatin1String("PV")) {
                    // The ledger number holds the book in front of the last six digits: 2000015
                    // with source PV means book 2, sign V, document 15.
                    const QDate d = n.pokladni(int(doklad / 1000000), zdroj.mid(1, 1), doklad % 1000000);
                    if (d.isValid()) pole("DatDPH").setAsDate(d);
                }
                cil.Post();
            } catch (const MemTableError& e) {
                cil.Cancel();
                nezapsane << QStringLiteral("%1 %2 %3: %4").arg(zdroj).arg(doklad).arg(ucet, e.what());
            }
        }
        // The same prepared statement is run again for the next balance row, so its result must be
        // closed first.
        q.Close();
    }
}

} // namespace hkpol

using namespace hkpol;

std::optional<ParametryHKPol> ParametryHKPolozek(const VolbyHKPol& v, int obdobiRoku, QString& chyba)
{
    ParametryHKPol p;
    QString seznam;
    const std::optional<ParametryU053> u = ParametryHKObr(v.hk, seznam, chyba);
    if (!u) return std::nullopt;
    p.u053 = *u;
    // The items do not compare years, so what the shared selection may carry about that is
    // switched off before the balance computation sees it.
    p.u053.pocetRoku = 0;
    p.u053.stejne = false;
    p.u053.jazyk = QStringLiteral("#DE");
    // The typed start is kept before it is cut to the open year. Typed 202211 with an open year
    // starting at 202401, obdobiOd stays 202211 for the archives while the balances and the open
    // year's lines start at 202401.
    p.obdobiOd = p.u053.obdobi1;
    if (p.u053.obdobi1 < obdobiRoku) p.u053.obdobi1 = obdobiRoku;
    // A range that ends before the open year would now be reversed, so its end is drawn up to the
    // start and one period remains.
    if (p.u053.obdobi1 > p.u053.obdobi2) p.u053.obdobi2 = p.u053.obdobi1;
    // A list of accounts: six digits each, the computation bounded by its lowest and highest.
    if (!seznam.isEmpty()) {
        static const QRegularExpression ucet(QStringLiteral("^\\d{6}$"));
        int od = 999999, po = 0;
        // "311001, 221001" puts both accounts in the set and gives the bounds 221001 and 311001.
        // Parts left empty by doubled commas are skipped, but a part of spaces alone is refused
        // like any other bad account.
        for (const QString& kus : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString u6 = kus.trimmed();
            if (!ucet.match(u6).hasMatch()) {
                chyba = QStringLiteral("Chybně zadaný účet v seznamu - ") + u6.left(20);
                return std::nullopt;
            }
            p.ucty.insert(u6);
            od = qMin(od, u6.toInt());
            po = qMax(po, u6.toInt());
        }
        // A text of commas alone gives an empty set, which projdiZustatky would take as no list at
        // all and keep every account.
        if (p.ucty.isEmpty()) {
            chyba = QStringLiteral("Chybně zadaný seznam účtů !");
            return std::nullopt;
        }
        p.seznamUctu = seznam;
        p.u053.ucet1 = od;
        p.u053.ucet2 = po;
    }
    // Sources: two letters each.
    static const QRegularExpression zdroj(QStringLiteral("^[A-Z]{2}$"));
    // " fp, FV,fp" becomes FP and FV. Duplicates are dropped and the order is kept, since the
    // position in this list numbers the parameters ZDROJ0, ZDROJ1 and so on in both polovina and
    // navaz.
    for (const QString& kus : v.zdroj.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString z = kus.trimmed();
        if (z.isEmpty()) continue;
        if (!zdroj.match(z).hasMatch()) {
            chyba = QStringLiteral("Chybně zadaný zdroj dokladu - ") + z.left(20);
            return std::nullopt;
        }
        if (!p.zdroje.contains(z)) p.zdroje << z;
    }
    bool dan = false, dan2 = false;
    if (!cislo(v.doklad1, p.doklad1, dan) || !cislo(v.doklad2, p.doklad2, dan2)) {
        chyba = QStringLiteral("Doklad musí být zadán číslem !");
        return std::nullopt;
    }
    // Zero means no limit on documents. The first number alone selects that one document; a second
    // number without the first has no effect, as polovina and navaz look only at the first.
    if (!dan) p.doklad1 = 0;
    if (p.doklad1 > 0 && !dan2) p.doklad2 = p.doklad1;
    int64_t f1 = 0, f2 = 0;
    if (!cislo(v.faktura1, f1, dan) || !cislo(v.faktura2, f2, dan2)) {
        chyba = QStringLiteral("Faktura musí být zadána číslem !");
        return std::nullopt;
    }
    // Unlike a document number, a typed invoice 0 is a real limit, so the decision rests on
    // whether something was typed; polovina accordingly tests for zero or more.
    if (dan) {
        p.faktura1 = f1;
        p.faktura2 = dan2 ? f2 : f1;
    }
    p.text = v.text1.trimmed();
    // "25,20" and "25.20" both read as 25.20, and spaces are dropped. An unreadable, zero or
    // negative rate gives no message and leaves the default in force.
    const std::optional<Currency> kurz = Currency::parse(QString(v.kurz).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
    if (kurz && *kurz > Currency()) p.kurzEUR = *kurz;
    p.datumInv = v.datumInv;
    p.datumTisk = v.datumTisk;
    p.inventura = v.inventura;
    return p;
}

QString SqlPolozekHKPol(const ParametryHKPol& p)
{
    // The sort numbers mean source, document and row, the fifth to seventh columns of polovina; a
    // column put in before them shifts the numbers. The union keeps duplicates, so an entry with
    // the same account on both sides yields both its debit and its credit line.
    return polovina(p, QLatin1Char('M')) + QStringLiteral(" union all ") + polovina(p, QLatin1Char('D')) +
           QStringLiteral("  order by 5,6,7");
}

// Used for the final table and for each year's temporary one, so that whole rows can be copied
// between them.
void DefinujU051(MemTable& t)
{
    t.clearFields();
    t.addFields(kPoleU051);
}

VysledekHKPol NaplnU051(MemTable& U051, MemTable& U053, const ParametryHKPol& p, db::Transaction& tisk, const KontextU053& k)
{
    VysledekHKPol v;
    U051.Close();
    DefinujU051(U051);
    U051.Open();
    U051.EmptyTable();
    U051.DisableControls();
    // Turns the controls back on however the function is left, including the early return below
    // and an exception.
    struct Povol {
        MemTable& t;
        ~Povol() { t.EnableControls(); }
    } povol{U051};

    v.zustatky = VypocetU053(U053, p.u053, tisk, k);
    // Without complete balances the lines are not read; U051 stays empty and the caller reports
    // the rows from `zustatky`.
    if (!v.zustatky.nezapsane.isEmpty()) return v;

    UkazPrubeh(QStringLiteral("Načtení položek hlavní knihy ..."));
    Nazvy n(tisk);
    const QString sql = SqlPolozekHKPol(p);
    {
        db::Query q(tisk, sql);
        navaz(q, p, p.u053.obdobi1, p.u053.obdobi2);
        projdiZustatky(U051, U053, p, q, n, v.nezapsane);
    }

    // Earlier years, each from its own database; a year is added only whole.
    for (int rok = p.obdobiOd / 100; rok < k.rok; ++rok) {
        db::Database* archiv = k.otevriRok ? k.otevriRok(rok) : nullptr;
        if (!archiv || !archiv->connected()) {
            v.vynechaneRoky << rok;
            // Every opened year is followed by a call with 0, here as well as at the end of the
            // loop body; a new way out of the body must keep that pairing.
            if (k.otevriRok) k.otevriRok(0);
            continue;
        }
        UkazPrubeh(QStringLiteral("Výběr dokladů z archivu ") + QString::number(rok));
        // The year is gathered here first. If its database fails halfway, nothing of it has
        // reached U051, its unstored rows are not reported, and the year is listed as left out.
        MemTable rokU051(QStringLiteral("U051A"));
        DefinujU051(rokU051);
        rokU051.Open();
        QStringList nezapsane;
        try {
            db::Transaction t(*archiv, db::Transaction::ReadOnly);
            t.start();
            db::Query q(t, sql);
            // The first year starts at the typed period, later ones at their first; 99 lies above
            // every month. From 202211 the ranges are 202211 to 202299, then 202301 to 202399. The
            // accounts still come from the open year's U053, and the names from its code lists.
            navaz(q, p, rok == p.obdobiOd / 100 ? p.obdobiOd : rok * 100 + 1, rok * 100 + 99);
            projdiZustatky(rokU051, U053, p, q, n, nezapsane);
            t.rollback();
            for (rokU051.First(); !rokU051.Eof(); rokU051.Next()) {
                U051.Append();
                KopirujVetu(U051, rokU051);
                U051.Post();
            }
            v.nezapsane << nezapsane;
        } catch (const db::DbError&) {
            v.vynechaneRoky << rok;
        }
        k.otevriRok(0);
    }
    UkazPrubeh(QString());
    // The archive lines were appended behind the open year's, and the index brings them together
    // by account. The workbook relies on this: it closes an account as soon as the next row has
    // another one.
    switch (p.u053.typ) {
    case 1: U051.setIndexFieldNames(QStringLiteral("Stred;Ucet;Zdroj;Doklad;Radek")); break;
    case 2: U051.setIndexFieldNames(QStringLiteral("Zakazka;Ucet;Zdroj;Doklad;Radek")); break;
    case 3: U051.setIndexFieldNames(QStringLiteral("Vykon;Ucet;Zdroj;Doklad;Radek")); break;
    default: U051.setIndexFieldNames(QStringLiteral("Ucet;Zdroj;Doklad;Radek")); break;
    }
    U051.First();
    return v;
}

QString SablonaHKPol(int typ, bool inventura) { return SablonaHK(QStringLiteral("TUCHKP"), typ, inventura, 0); }

QStringList RadkyHKPol(const ParametryHKPol& p)
{
    QStringList r;
    r << QString::number(p.u053.obdobi1) << QString::number(p.u053.obdobi2);
    r << (p.u053.dleData ? p.u053.datum1.toString(QStringLiteral("dd.MM.yyyy")) : QString())
      << (p.u053.dleData ? p.u053.datum2.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    // A list takes the place of the first account and the second stays empty. Unused values are
    // passed as empty lines here and below, because the lines are told apart by position alone.
    if (!p.seznamUctu.isEmpty()) r << p.seznamUctu << QString();
    else r << hkpol::sestMist(p.u053.ucet1) << hkpol::sestMist(p.u053.ucet2);
    r << p.u053.stred1 << p.u053.stred2;
    if (p.u053.zakazka1 >= 0) r << QString::number(p.u053.zakazka1) << QString::number(p.u053.zakazka2);
    else r << QString() << QString();
    r << p.u053.anal1 << p.u053.anal2 << p.u053.vykon1 << p.u053.vykon2 << p.datumInv << p.datumTisk;
    return r;
}

bool ZapisXLS_HKpol(const QString& soubor, MemTable& u051, int rok, QString& chyba)
{
    if (!u051.isActive()) {
        chyba = QStringLiteral("Není proveden výpočet !");
        return false;
    }
    SesitHK sesit(soubor);
    if (!sesit.otevren()) {
        chyba = QStringLiteral("Sešit nelze vytvořit - ") + soubor;
        return false;
    }
    sesit.hlavy({QStringLiteral("Účet"), QStringLiteral("ÚčetS"), QStringLiteral("Zdroj"), QStringLiteral("Doklad"),
                 QStringLiteral("Řádek"), QStringLiteral("Období"), QStringLiteral("Datum"), QStringLiteral("Kč MD"),
                 QStringLiteral("Kč DAL"), QStringLiteral("Poznámka"), QStringLiteral("Faktura"), QStringLiteral("Středisko"),
                 QStringLiteral("Analytika"), QStringLiteral("Výkon"), QStringLiteral("Zakázka"), QStringLiteral("Název střediska"),
                 QStringLiteral("Název zakázky")},
                {7, 7, 5, 10, 5, 7, 10, 15, 15, 25, 10, 10, 10, 10, 10, 25, 25});
    // Column numbers below count from zero in the order of the heads, so 7 and 8 are the debit and
    // credit amounts. Moving a head means changing the numbers in every block that follows.
    u051.DisableControls();
    int radek = 0;
    // Six zeros mean that no account has been started yet, which keeps the totals from being
    // written before the first one.
    QString ucet = QStringLiteral("000000"), nazev;
    Currency psMD, psDAL, sumaMD, sumaDAL;
    const auto posun = [&] {
        ++radek;
        if (radek % 100 == 0) UkazPrubeh(QStringLiteral("Zápis řádku %1 - účet %2").arg(radek).arg(ucet));
    };
    // Writes two rows, the turnovers and the closing balance on its side. Opening debit 1000 with
    // turnovers of 200 debit and 1500 credit gives -300, written as 0 debit and 300 credit. It
    // uses the sums of the account just left, so it must run before they are reset.
    const auto konecUctu = [&](const QString& text) {
        posun();
        sesit.text(radek, 0, ucet);
        sesit.text(radek, 2, QStringLiteral("CE"));
        sesit.cislo(radek, 7, sumaMD.toDouble());
        sesit.cislo(radek, 8, sumaDAL.toDouble());
        sesit.text(radek, 9, QStringLiteral("Celkové obraty"));
        posun();
        const Currency zust = psMD - psDAL + sumaMD - sumaDAL;
        sesit.text(radek, 0, ucet);
        sesit.text(radek, 2, QStringLiteral("KS"));
        sesit.cislo(radek, 7, (zust > Currency() ? zust : Currency()).toDouble());
        sesit.cislo(radek, 8, (zust > Currency() ? Currency() : -zust).toDouble());
        sesit.text(radek, 9, text);
        sesit.text(radek, 15, nazev);
    };
    const auto datum = [](const MemField& f) { return f.isNull() ? QString() : f.AsDate().toString(QStringLiteral("dd.MM.yyyy")); };
    const auto cele = [](const MemField& f) { return f.isNull() ? QString() : QString::number(f.AsInt64()); };
    for (u051.First(); !u051.Eof(); u051.Next()) {
        const auto f = [&](const char* jmeno) { return u051.FieldByName(QLatin1String(jmeno)); };
        const QString u = f("Ucet").AsString().trimmed();
        if (u != ucet) {
            if (ucet != QLatin1String("000000")) {
                konecUctu(QStringLiteral("Konečný stav účtu"));
                // Moves on without writing, which leaves an empty row between accounts.
                posun();
            }
            ucet = u;
            // Each row of an account carries the same opening values, put there by projdiZustatky,
            // so the first one is enough.
            psMD = f("PSMD").AsCurrency();
            psDAL = f("PSDAL").AsCurrency();
            nazev = f("NazevUctu").AsString();
            sumaMD = sumaDAL = Currency();
            posun();
            sesit.text(radek, 0, ucet);
            sesit.text(radek, 2, QStringLiteral("PS"));
            sesit.text(radek, 5, QString::number(rok * 100 + 1));
            sesit.cislo(radek, 7, psMD.toDouble());
            sesit.cislo(radek, 8, psDAL.toDouble());
            sesit.text(radek, 9, QStringLiteral("Počáteční stav"));
            sesit.text(radek, 15, nazev);
        }
        posun();
        sesit.text(radek, 0, hkpol::sestMist(u.toInt()));
        const QString us = f("UcetS").AsString().trimmed();
        if (!us.isEmpty()) sesit.text(radek, 1, hkpol::sestMist(us.toInt()));
        sesit.text(radek, 2, f("Zdroj").AsString().trimmed());
        // Document, row, period, invoice and order go in as text, so a missing number leaves the
        // cell empty; only the amounts are written as numbers.
        sesit.text(radek, 3, cele(f("Doklad")));
        sesit.text(radek, 4, cele(f("Radek")));
        sesit.text(radek, 5, cele(f("Obdobi")));
        sesit.text(radek, 6, datum(f("Datum")));
        sesit.cislo(radek, 7, f("KcMD").AsCurrency().toDouble());
        sesit.cislo(radek, 8, f("KcDAL").AsCurrency().toDouble());
        sesit.text(radek, 9, f("Poznamka").AsString());
        sesit.text(radek, 10, cele(f("Faktura")));
        sesit.text(radek, 11, f("Stred").AsString());
        sesit.text(radek, 12, f("Anal").AsString());
        sesit.text(radek, 13, f("Vykon").AsString());
        sesit.text(radek, 14, cele(f("Zakazka")));
        sesit.text(radek, 15, f("NazevStred").AsString());
        sesit.text(radek, 16, f("NazevZak").AsString());
        sumaMD += f("KcMD").AsCurrency();
        sumaDAL += f("KcDAL").AsCurrency();
    }
    // A change of account closes the one before it, so the last has to be closed after the loop.
    // An empty table has none to close.
    if (ucet != QLatin1String("000000")) konecUctu(QStringLiteral("Konečný stav"));
    // The same table goes on to the print, so it is handed back at its first row with the controls
    // turned on again.
    u051.First();
    u051.EnableControls();
    UkazPrubeh(QString());
    return sesit.uloz(chyba);
}

int TiskHKnihaPol(TFormU01& f, int zpus)
{
    f.SestavaInit();
    VolbyHKPol v;
    {
        TFormUD2 d;
        d.typZadani = TFormUD2::ZadaniHlavniKniha;
        if (SpustDialog(d) != QDialog::Accepted) return 0;
        MemTable& par = d.Par;
        // Gives every parameter as text, since the checks in ParametryHKPolozek work on typed
        // text; a null becomes empty, which means not given.
        const auto text = [&](const char* jmeno) {
            const MemField p = par.FieldByName(QLatin1String(jmeno));
            if (p.isNull()) return QString();
            if (p.type() == MemFieldType::Date) return p.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
            return p.AsString().trimmed();
        };
        v.hk.typ = d.RadioGroupHK->itemIndex();
        v.hk.obdobi1 = text("Obdobi1");
        v.hk.obdobi2 = text("Obdobi2");
        v.hk.datum1 = text("Datum1");
        v.hk.datum2 = text("Datum2");
        // Dates limit the selection only as a pair; one alone is dropped.
        if (v.hk.datum1.isEmpty() || v.hk.datum2.isEmpty()) v.hk.datum1.clear(), v.hk.datum2.clear();
        v.hk.ucet1 = text("Ucet1");
        v.hk.ucet2 = text("Ucet2");
        v.hk.stred1 = text("Stred1");
        v.hk.stred2 = text("Stred2");
        v.hk.anal1 = text("Anal1");
        v.hk.anal2 = text("Anal2");
        v.hk.vykon1 = text("Vykon1");
        v.hk.vykon2 = text("Vykon2");
        v.hk.zakazka1 = text("Zakazka1");
        v.hk.zakazka2 = text("Zakazka2");
        v.hk.excel = d.CheckBoxExcel->isChecked();
        v.zdroj = text("Zdroj");
        v.doklad1 = text("Doklad1");
        v.doklad2 = text("Doklad2");
        v.faktura1 = text("Faktura1");
        v.faktura2 = text("Faktura2");
        v.text1 = text("Text1");
        v.kurz = text("Kurz");
        v.datumInv = text("DatumInv");
        v.datumTisk = text("DatumTisk");
        v.inventura = d.CheckBoxInventura->isChecked();
    }
    const QString rok = QString::number(TU001.Rok);
    ZapisParam(TH002.CU, TFormUD2::KlicObdobi2(TFormUD2::ZadaniHlavniKniha, TU001.Rok), v.hk.obdobi2);
    QString chyba;
    // The first period of the open year is passed in, so the check itself does not depend on the
    // global records.
    const std::optional<ParametryHKPol> p = ParametryHKPolozek(v, VratObdobiUc(TS001.Datum0101), chyba);
    if (!p) {
        f.Dotazy->Oznameni(chyba);
        return 0;
    }
    const KontextU053 k = KontextHK();
    const TFormU01::KonecTransTisk konec{f};
    MemTable u053(QStringLiteral("U053"));
    VysledekHKPol vysledek;
    {
        // The transaction is needed only while the tables are filled; the workbook and the print
        // work from memory.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        vysledek = NaplnU051(f.DatTisk, u053, *p, t, k);
    }
    UkazPrubeh(QString());
    // Rows that could not be stored, from the balances or from the lines, stop the whole print,
    // because the totals would lack their amounts.
    const QStringList nezapsane = vysledek.zustatky.nezapsane + vysledek.nezapsane;
    if (!nezapsane.isEmpty()) {
        f.Dotazy->Oznameni(QStringLiteral("Tyto řádky nelze uložit do tabulky sestavy, sestava se netiskne:\n") +
                           nezapsane.join(QLatin1Char('\n')));
        return 0;
    }
    // Accounts without lines also have a row, so an empty table means that no balance row passed
    // the selection.
    if (f.DatTisk.IsEmpty()) {
        f.Dotazy->Oznameni(QStringLiteral("Podle zadaných parametrů nebyly nalezeny žádné údaje !"));
        return 0;
    }
    const QString sablona = SablonaHKPol(p->u053.typ, p->inventura);
    if (v.hk.excel) {
        const QString soubor = SouborXLS_HK(QStringLiteral("XLSHKP") + rok, QStringLiteral("HK_Pol") + rok + QStringLiteral(".xlsx"));
        QString chybaXls;
        // An empty name is a cancelled save dialog and skips the workbook quietly. A failed write
        // is reported, and the print follows in either case.
        if (!soubor.isEmpty() && !ZapisXLS_HKpol(soubor, f.DatTisk, TU001.Rok, chybaXls)) f.Dotazy->Oznameni(chybaXls);
    }
    const int radku = f.DatTisk.RecordCount();
    // The template and the firm's name come first, followed by the selection in the fixed order of
    // RadkyHKPol.
    TiskniHK(f, f.DatTisk, QStringList{sablona, TH002.Nazev.str()} + RadkyHKPol(*p), zpus);
    return radku;
}
