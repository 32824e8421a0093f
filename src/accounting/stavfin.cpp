/*
 * Turns bank account and cash book balances into a printed report. StavFin takes the mode, date
 * and account code from a dialog, fills the form's table DatTisk through StavFin1 (mode 0) or
 * StavFin2 (modes 1 to 3), and hands that table to the report. Both fillers first rebuild the
 * table, append rows with no index set, and choose the index the report reads by only at the end.
 * The SQL aliases matter, because KopirujZDotazu is what brings CR and DB and their _CM twins into
 * the row. Rows that do not fit come back as a list of names, and a list with anything in it stops
 * the print.
 */
#include "accounting/stavfin.h"
#include "accounting/formstavfin.h"
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "platform/programtime.h"

namespace stavfinu220 {

// The widths 30 and 50 are repeated as literals in vejdeSe, and 50 again in the cut made by
// StavFin1, so they have to change together. The _CM fields hold the amounts in the account's own
// currency.
const MemFieldSpec kPole[] = {
    {"Typ", MemFieldType::String, 1},     {"Kod", MemFieldType::SmallInt, 0},   {"Doklad", MemFieldType::LargeInt, 0},
    {"Radek", MemFieldType::Integer, 0},  {"Puvod", MemFieldType::String, 30},  {"Text", MemFieldType::String, 50},
    {"Datum", MemFieldType::Date, 0},     {"PS", MemFieldType::Currency, 0},    {"CR", MemFieldType::Currency, 0},
    {"DB", MemFieldType::Currency, 0},    {"KS", MemFieldType::Currency, 0},    {"MENA", MemFieldType::String, 3},
    {"PS_CM", MemFieldType::Currency, 0}, {"CR_CM", MemFieldType::Currency, 0}, {"DB_CM", MemFieldType::Currency, 0},
    {"KS_CM", MemFieldType::Currency, 0},
};

// A blank currency counts as CZK, so StavFin2 treats an account without one as a domestic account.
// The upper-casing lets " eur " and "EUR" compare as the same currency.
QString mena(const QString& m)
{
    const QString t = m.trimmed().toUpper();
    return t.isEmpty() ? QStringLiteral("CZK") : t;
}

Currency c(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

// A row is posted only when its texts fit their columns; otherwise it is
// named for the caller and left out.
bool vejdeSe(const MemTable& t, QStringList& nezapsane, const QString& popis)
{
    // Looks at the row while it is still being appended, so the caller can still choose between
    // Post and Cancel.
    if (t.TextPole(QStringLiteral("Puvod")).size() <= 30 && t.TextPole(QStringLiteral("Text")).size() <= 50) return true;
    nezapsane << popis;
    return false;
}

void otevri(MemTable& U220)
{
    // The table is reused from print to print: it is closed before its fields are redefined, and
    // the index of the previous run is dropped before the new rows come in.
    U220.Close();
    DefinujU220(U220);
    U220.setIndexFieldNames({});
    U220.Open();
}

} // namespace stavfinu220

void DefinujU220(MemTable& t)
{
    t.clearFields();
    t.addFields(stavfinu220::kPole);
}

std::optional<int> KodUctuStavFin(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int k = t.toInt(&ok);
    // The upper limit is that of the SmallInt field Kod. "12" gives 12, while "40000" and "1a"
    // give nothing, which callers must keep apart from the 0 of an empty text.
    if (!ok || k < 0 || k > 32767) return std::nullopt;
    return k;
}

QStringList StavFin1(MemTable& U220, db::Transaction& t, int kodUctu, const QDate& dnes)
{
    using namespace stavfinu220;
    QStringList nezapsane;
    otevri(U220);
    if (!t.active()) t.start();
    db::Query b(t, QStringLiteral("select KOD,NAZEVUCTU,CISLOUCTU,SMER,MENA,POCSTAV as PS,CR,DB,POCSTAV_CM as PS_CM,CR_CM,DB_CM FROM HC03") +
                       (kodUctu < 1 ? QStringLiteral(" where KOD < 99") : QStringLiteral(" where KOD = :KOD")) +
                       QStringLiteral(" order by KOD"));
    // The single-account text is the only one with a KOD parameter, so the binding repeats the
    // condition that chose the text.
    if (kodUctu >= 1) b.ParamByName(QStringLiteral("KOD")).setInteger(kodUctu);
    // Adds one row from the current record of either query. Both queries therefore have to deliver
    // KOD, MENA and the six amounts under the same aliases.
    const auto pripis = [&](db::Query& q, const QString& typ, const QString& puvod, const QString& text) {
        U220.Append();
        KopirujZDotazu(U220, q);
        U220.FieldByName(QStringLiteral("Typ")).setAsString(typ);
        U220.FieldByName(QStringLiteral("Puvod")).setAsString(puvod);
        // Long names are shortened here, so they do not cause the row to be refused; StavFin2 does
        // not cut its texts and hands such a row back instead.
        U220.FieldByName(QStringLiteral("Text")).setAsString(text.left(50));
        U220.FieldByName(QStringLiteral("Datum")).setAsDate(dnes);
        U220.FieldByName(QStringLiteral("MENA")).setAsString(mena(q.FieldByName(QStringLiteral("MENA")).AsString()));
        // Missing amounts become zero before the closing balances are computed, for instance the
        // opening of a cash book that has no H015 record.
        for (const char* p : {"PS", "CR", "DB", "PS_CM", "CR_CM", "DB_CM"})
            if (U220.FieldByName(QLatin1String(p)).isNull()) U220.FieldByName(QLatin1String(p)).setAsCurrency({});
        // Closing is opening plus CR minus DB: 1000 + 500 - 200 gives 1300.
        U220.FieldByName(QStringLiteral("KS")).setAsCurrency(c(U220, "PS") + c(U220, "CR") - c(U220, "DB"));
        U220.FieldByName(QStringLiteral("KS_CM")).setAsCurrency(c(U220, "PS_CM") + c(U220, "CR_CM") - c(U220, "DB_CM"));
        if (vejdeSe(U220, nezapsane, typ + QLatin1Char(' ') + q.FieldByName(QStringLiteral("KOD")).AsString())) U220.Post();
        else U220.Cancel();
    };
    for (b.ExecQuery(); !b.Eof(); b.Next()) {
        const QString kod = b.FieldByName(QStringLiteral("KOD")).AsString();
        pripis(b, QStringLiteral("B"), QStringLiteral("Bankovní účet"),
               kod + QStringLiteral(" - ") + b.FieldByName(QStringLiteral("NAZEVUCTU")).AsString().trimmed() + QLatin1Char(' ') +
                   b.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed() + QStringLiteral(" / ") +
                   b.FieldByName(QStringLiteral("SMER")).AsString().trimmed());
    }
    b.Close();
    // Grouping is by book alone, so the name, currency and openings from H015 need max() although
    // they belong to the book and not to its entries. ZNAK 'P' feeds CR and 'V' feeds DB. The left
    // join keeps a book that has entries but no H015 record of type 'PP'.
    db::Query h(t, QStringLiteral(
                       "select KNIHA as KOD, max(NAZEVKNIHY) as NAZEVKNIHY, max(H015.MENA) as MENA, max(H015.POCSTAV) as PS,"
                       " sum(case ZNAK when 'P' then CASTKA else 0 end) as CR, sum(case ZNAK when 'V' then CASTKA else 0 end) as DB,"
                       " max(H015.POCSTAVV) as PS_CM, sum(case ZNAK when 'P' then VALUTYC else 0 end) as CR_CM,"
                       " sum(case ZNAK when 'V' then VALUTYC else 0 end) as DB_CM"
                       "  from H025 left join H015 on (H015.KOD = H025.KNIHA and H015.TYPKNIHY = 'PP') group by H025.KNIHA"));
    for (h.ExecQuery(); !h.Eof(); h.Next())
        pripis(h, QStringLiteral("H"), QStringLiteral("Pokladna"),
               h.FieldByName(QStringLiteral("KOD")).AsString() + QStringLiteral(" - ") +
                   h.FieldByName(QStringLiteral("NAZEVKNIHY")).AsString().trimmed());
    h.Close();
    U220.setIndexFieldNames(QStringLiteral("Typ;Kod"));
    U220.First();
    return nezapsane;
}

QStringList StavFin2(MemTable& U220, db::Transaction& t, int kodUctu, int gb1, const QDate& dat1)
{
    using namespace stavfinu220;
    QStringList nezapsane;
    otevri(U220);
    if (!t.active()) t.start();
    // An out-of-range level is pulled to the nearest valid one, so the later tests can rely on
    // exactly 1, 2 or 3.
    gb1 = qBound(1, gb1, 3);
    // The account code is the document number without its last four digits: 120034 belongs to
    // account 12. The order KOD, DOKLAD, RADEK at the head of the select must stay, because GROUP
    // BY refers to these columns by position.
    QString sql = QStringLiteral("select cast((A.Doklad / 10000) as INTEGER) as KOD,");
    if (gb1 >= 2) sql += QStringLiteral(" A.DOKLAD,");
    if (gb1 == 3) sql += QStringLiteral(" A.RADEK, max(A.POZNAMKA) as POZNAMKA, max(A.MENA) as MENA, max(A.KURZ) as KURZ, max(A.KOEFKURZU) as KOEFKURZU,");
    // An entry counts as CR when the account's ledger number stands in UCETM and as DB when it
    // stands in UCETD. If HC03 has no such account, both comparisons fail and the sums are zero.
    sql += QStringLiteral(
        " max(A.DATPLATBY) as DATPLATBY,"
        " sum(case when A.UCETM = C.Ucet then A.KC else 0 end) as CR, sum(case when A.UCETD = C.Ucet then A.KC else 0 end) as DB,"
        " sum(case when A.UCETM = C.Ucet then A.CM else 0 end) as CR_CM, sum(case when A.UCETD = C.Ucet then A.CM else 0 end) as DB_CM"
        "  from H052 A left join HC03 C on C.Kod = cast((A.Doklad / 10000) as integer)"
        " where (A.ZDROJ = 'BV') and (A.DATPLATBY <= :DATUM)");
    // 990000 is code 99 times 10000, the same bound as KOD < 99 in StavFin1.
    sql += kodUctu < 1 ? QStringLiteral(" and (A.DOKLAD < 990000)") : QStringLiteral(" and (cast((A.Doklad / 10000) as integer) = :KOD)");
    sql += gb1 == 1 ? QStringLiteral(" GROUP BY 1") : gb1 == 2 ? QStringLiteral(" GROUP BY 1,2") : QStringLiteral(" GROUP BY 1,2,3");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("DATUM")).setDate(dat1);
    if (kodUctu >= 1) q.ParamByName(QStringLiteral("KOD")).setInteger(kodUctu);
    db::Query u(t, QStringLiteral("SELECT NAZEVUCTU, MENA, POCSTAV as PS, POCSTAV_CM as PS_CM FROM HC03 WHERE KOD = :KOD"));
    int kod = -1;
    QString nazev, menaUctu;
    Currency ps, psCm;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int k = q.FieldByName(QStringLiteral("KOD")).AsInteger();
        Currency pocatek, pocatekCm;
        // The account's record is read once, when its code changes. Only that first row receives
        // the opening; further rows start from zero, and the running pass below overwrites them.
        // That pass takes the opening from the first row in index order, so the grouped rows must
        // arrive in the same order.
        if (k != kod) {
            kod = k;
            u.ParamByName(QStringLiteral("KOD")).setInteger(k);
            u.ExecQuery();
            nazev = u.Eof() ? QString() : u.field(0).AsString().trimmed();
            menaUctu = mena(u.Eof() ? QString() : u.field(1).AsString());
            ps = u.Eof() ? Currency() : u.field(2).AsCurrency();
            psCm = u.Eof() ? Currency() : u.field(3).AsCurrency();
            u.Close();
            pocatek = ps;
            pocatekCm = psCm;
        }
        const Currency cr = q.FieldByName(QStringLiteral("CR")).AsCurrency(), db_ = q.FieldByName(QStringLiteral("DB")).AsCurrency();
        const Currency crCm = q.FieldByName(QStringLiteral("CR_CM")).AsCurrency(), dbCm = q.FieldByName(QStringLiteral("DB_CM")).AsCurrency();
        const bool cizi = menaUctu != QLatin1String("CZK");
        // Writes one row from the current group. With vMene set, PS, CR and DB carry the
        // foreign-currency amounts and MENA names that currency; otherwise they are in CZK.
        const auto radek = [&](bool vMene) {
            U220.Append();
            KopirujZDotazu(U220, q);
            U220.FieldByName(QStringLiteral("Typ")).setAsString(QStringLiteral("B"));
            U220.FieldByName(QStringLiteral("Kod")).setAsInteger(k);
            U220.FieldByName(QStringLiteral("Puvod")).setAsString(nazev);
            U220.FieldByName(QStringLiteral("Text")).setAsString(gb1 == 3 ? q.FieldByName(QStringLiteral("POZNAMKA")).AsString().trimmed() : QString());
            U220.FieldByName(QStringLiteral("Datum")).setAsDate(q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
            U220.FieldByName(QStringLiteral("MENA")).setAsString(vMene ? menaUctu : QStringLiteral("CZK"));
            U220.FieldByName(QStringLiteral("PS")).setAsCurrency(vMene ? pocatekCm : pocatek);
            U220.FieldByName(QStringLiteral("CR")).setAsCurrency(vMene ? crCm : cr);
            U220.FieldByName(QStringLiteral("DB")).setAsCurrency(vMene ? dbCm : db_);
            U220.FieldByName(QStringLiteral("PS_CM")).setAsCurrency(pocatekCm);
            // Zero for now; at levels 2 and 3 the running pass fills it in.
            U220.FieldByName(QStringLiteral("KS")).setAsCurrency({});
            if (vejdeSe(U220, nezapsane, QString::number(k) + QLatin1Char(' ') + q.FieldByName(QStringLiteral("DATPLATBY")).AsString()))
                U220.Post();
            else
                U220.Cancel();
        };
        // A foreign-currency account gets one row per statement in its own currency at level 2, a
        // CZK row per line at level 3, and two rows at level 1. An EUR account opened with 25000
        // CZK and 1000 EUR thus shows both openings there.
        radek(cizi && gb1 == 2);
        if (cizi && gb1 == 1) radek(true);
    }
    q.Close();
    // The running balance depends on this order, and KOD;MENA keeps the two rows of a
    // foreign-currency account together.
    U220.setIndexFieldNames(gb1 == 1 ? QStringLiteral("KOD;MENA") : gb1 == 2 ? QStringLiteral("KOD;DOKLAD") : QStringLiteral("KOD;DOKLAD;RADEK"));
    if (gb1 >= 2) {
        // Running balance in the index order, from each account's opening.
        int ucet = -1;
        Currency bezi, beziCm;
        for (U220.First(); !U220.Eof(); U220.Next()) {
            if (U220.FieldByName(QStringLiteral("Kod")).AsInteger() != ucet) {
                ucet = U220.FieldByName(QStringLiteral("Kod")).AsInteger();
                bezi = c(U220, "PS");
                beziCm = c(U220, "PS_CM");
            }
            // Only amounts are changed, none of them an index field, so editing does not move the
            // row during the walk.
            U220.Edit();
            U220.FieldByName(QStringLiteral("PS")).setAsCurrency(bezi);
            U220.FieldByName(QStringLiteral("PS_CM")).setAsCurrency(beziCm);
            // With an opening of 1000, a first statement with CR 500 and DB 200 closes at 1300;
            // the next one opens at 1300 and with DB 300 closes at 1000.
            bezi = bezi + c(U220, "CR") - c(U220, "DB");
            beziCm = beziCm + c(U220, "CR_CM") - c(U220, "DB_CM");
            U220.FieldByName(QStringLiteral("KS")).setAsCurrency(bezi);
            U220.FieldByName(QStringLiteral("KS_CM")).setAsCurrency(beziCm);
            U220.Post();
        }
    }
    U220.First();
    return nezapsane;
}

int StavFin(TFormU01& f, int zpus)
{
    f.SestavaInit();
    TFormStavFin d;
    if (SpustDialog(d) != QDialog::Accepted) return 0;
    const int rezim = d.rezim();
    const QDate datum = d.datum();
    const std::optional<int> kod = KodUctuStavFin(d.kodUctu());
    if (!kod) {
        f.Dotazy->Oznameni(QStringLiteral("Kód účtu musí být celé číslo !"));
        return 0;
    }
    // Mode 0 uses today's date, so an invalid date in the dialog matters only to the other modes.
    if (rezim > 0 && !datum.isValid()) {
        f.Dotazy->Oznameni(QStringLiteral("Chybně zadané datum !"));
        return 0;
    }
    // Declared outside the transaction's block, so its destructor runs after the transaction is
    // gone, on the refusal path as well as after printing.
    const TFormU01::KonecTransTisk konec{f};
    QStringList nezapsane;
    {
        // The block ends the transaction before a message or the report appears; from then on the
        // rows live in DatTisk alone.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        nezapsane = rezim == 0 ? StavFin1(f.DatTisk, t, *kod, programtime::today()) : StavFin2(f.DatTisk, t, *kod, rezim, datum);
    }
    if (!nezapsane.isEmpty()) {
        f.Dotazy->Oznameni(QStringLiteral("Tyto řádky nelze uložit do tabulky stavu, sestava se netiskne:\n") + nezapsane.join(QLatin1Char('\n')));
        return 0;
    }
    // Mode 0 prints TUCFIN01 and mode 3 prints TUCFIN04.
    const QString sablona = QStringLiteral("TUCFIN0") + QString::number(rezim + 1);
    f.Sestava.nazev = sablona;
    f.Sestava.parametry = {sablona, TH002.Nazev.str(), (rezim == 0 ? programtime::today() : datum).toString(QStringLiteral("dd.MM.yyyy"))};
    f.Sestava.radky = &f.DatTisk;
    f.Sestava.kopie = 1;
    f.TiskSestavy(f.Sestava, zpus);
    return f.DatTisk.RecordCount();
}
