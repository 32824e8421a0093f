/*
 * Loads, prepares, checks and writes one bank account row of HC03 in the firm database.
 * PripravKopii gives a memory table the columns of HC03, Nacti or NovyUcet puts a single row into
 * it, and Zapis builds its SQL from those same columns. Reads run in short read-only transactions
 * of their own, while Zapis works on the transaction its caller passes in. The text checks return
 * an empty string when the value passes, otherwise the message to show. Lookups log a database
 * error and answer as if nothing was found, but NovyKod and LzeZrusit let it reach the caller.
 */
#include "admin/sluzbah06.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/banka/ucet.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"

namespace {

QString textH06(const char* t) { return QString::fromUtf8(t); }

// Runs `cti` over a read-only transaction of the firm database started for it.
template <typename F> void cteniH06(F&& cti)
{
    // The transaction lives only for this call, so a query must be created and read to its end
    // inside `cti`. Errors pass through to the caller.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

// The offset account of payment settlements: not a bank account of its own.
constexpr int kKodZapoctuH06 = 99;

} // namespace

bool TSluzbaBankovnichUctu::PripravKopii(MemTable& ucet)
{
    if (!NaplnFieldDefs(ucet, QStringLiteral("HC03"))) return false;
    ucet.Open();
    return true;
}

bool TSluzbaBankovnichUctu::Nacti(int kod, MemTable& ucet) const
{
    // The copy is emptied before the read, so after a missing row or a failed read it doesn't
    // still show the previous account. A false result covers both cases.
    if (!ucet.isActive()) ucet.Open();
    ucet.EmptyTable();
    bool nalezen = false;
    try {
        cteniH06([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select * from HC03 where KOD = :KOD"));
            q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            q.ExecQuery();
            if (q.Eof()) return;
            NaplnZDotazu(ucet, q);
            nalezen = !ucet.IsEmpty();
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    if (nalezen) ucet.First();
    return nalezen;
}

// Codes 1, 2 and 99 give 3, because the settlement account is left out of the maximum. With no
// other account max() yields one row holding NULL, `kod` stays 0 and the first code is 1.
int TSluzbaBankovnichUctu::NovyKod() const
{
    int kod = 0;
    cteniH06([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select max(KOD) from HC03 where KOD <> :ZAPOCET"));
        q.ParamByName(QStringLiteral("ZAPOCET")).setInteger(kKodZapoctuH06);
        q.ExecQuery();
        if (!q.Eof() && !q.field(0).isNull()) kod = q.field(0).AsInteger();
    });
    return kod + 1;
}

void TSluzbaBankovnichUctu::NovyUcet(MemTable& ucet) const
{
    // Fetched before the append: a database error thrown here leaves the copy untouched.
    const int kod = NovyKod();
    ucet.Append();
    ucet.FieldByName(QStringLiteral("KOD")).setAsInteger(kod);
    ucet.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("221000"));
    ucet.FieldByName(QStringLiteral("VYPIS")).setAsInteger(1);
    ucet.FieldByName(QStringLiteral("PRIKAZ")).setAsInteger(1);
    for (const char* n : {"SPLATNOST", "PORPRIK", "RADPRIK"}) ucet.FieldByName(QLatin1String(n)).setAsInteger(0);
    // Balances and rates start at zero: the statement import and the payments add to them.
    for (const char* n : {"MAX_1", "KURZ", "POCSTAV", "CR", "DB", "POCSTAV_CM", "CR_CM", "DB_CM"})
        ucet.FieldByName(QLatin1String(n)).setAsCurrency(Currency());
    ucet.FieldByName(QStringLiteral("KONTUCET")).setAsString(QStringLiteral("000000"));
    // Posted, so that the copy holds the account as its one row while it is typed.
    ucet.Post();
}

// Pads on the right to six characters: "221" becomes "221000", and an empty text becomes "000000",
// the value NovyUcet puts in KONTUCET. Longer texts are only trimmed.
QString TSluzbaBankovnichUctu::DoplnUcet(const QString& ucet)
{
    QString u = ucet.trimmed();
    while (u.size() < 6) u += QLatin1Char('0');
    return u;
}

QString TSluzbaBankovnichUctu::UlozenyIban(const QString& iban) { return NormalizujIban(iban); }

QString TSluzbaBankovnichUctu::KontrolaCislaUctu(const QString& cisloUctu, const QString& smer)
{
    const QString c = cisloUctu.trimmed();
    if (c.isEmpty()) return {};
    // An account of a foreign bank (its code not a Czech four-digit one) keeps
    // the form its bank gives it.
    static const QRegularExpression kodCeskeBanky(QStringLiteral("^[0-9]{4}$"));
    // An empty bank code doesn't count as foreign, so the number still goes through the Czech
    // check. Only a code that is filled in and isn't exactly four digits skips it.
    const QString kod = smer.trimmed();
    if (!kod.isEmpty() && !kodCeskeBanky.match(kod).hasMatch()) return {};
    QString chyba;
    if (KontrolaCeskehoUctu(c, &chyba)) return {};
    return textH06("Chybné číslo účtu - kontrola modulo 11 !\r") + chyba;
}

QString TSluzbaBankovnichUctu::KontrolaIbanu(const QString& iban)
{
    if (iban.trimmed().isEmpty()) return {};
    QString chyba;
    if (KontrolaIban(iban, &chyba)) return {};
    return textH06("Chybný IBAN !\r") + chyba;
}

QString TSluzbaBankovnichUctu::IbanZCislaUctu(const QString& cisloUctu, const QString& smer)
{
    const QString c = cisloUctu.trimmed();
    if (c.isEmpty()) return {};
    // A number that already carries its bank code is used whole and `smer` is ignored. Otherwise
    // "123" with "0800" is put together as "123/0800", and without a code there is no IBAN.
    if (c.contains(QLatin1Char('/'))) return CeskyIban(c);
    if (smer.trimmed().isEmpty()) return {};
    return CeskyIban(c + QLatin1Char('/') + smer.trimmed());
}

bool TSluzbaBankovnichUctu::NajdiBanku(const QString& kod, QString& nazev) const
{
    nazev.clear();
    if (kod.trimmed().isEmpty()) return false;
    bool nalezena = false;
    try {
        cteniH06([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select NAZEV from HS01 where KOD = :KOD"));
            q.ParamByName(QStringLiteral("KOD")).setString(kod.trimmed());
            q.ExecQuery();
            if (q.Eof()) return;
            // Set by the row and not by its text, so a bank with an empty name still counts as
            // found.
            nalezena = true;
            nazev = q.field(0).AsString();
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return nalezena;
}

QString TSluzbaBankovnichUctu::NazevMeny(const QString& kod) const
{
    QString nazev;
    if (kod.trimmed().isEmpty()) return nazev;
    try {
        cteniH06([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select NAZEVMENY from HS03 where KOD = :KOD"));
            q.ParamByName(QStringLiteral("KOD")).setString(kod.trimmed());
            q.ExecQuery();
            if (!q.Eof()) nazev = q.field(0).AsString();
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return nazev;
}

// False means either that the account isn't in HC01 or that the read failed, which only the log
// tells apart.
bool TSluzbaBankovnichUctu::UcetVOsnove(const QString& ucet) const
{
    bool je = false;
    try {
        cteniH06([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select count(*) from HC01 where UCET = :UCET"));
            q.ParamByName(QStringLiteral("UCET")).setString(ucet.trimmed());
            q.ExecQuery();
            je = !q.Eof() && q.field(0).AsInteger() > 0;
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return je;
}

bool TSluzbaBankovnichUctu::LzeZrusit(int kod, QString& zprava) const
{
    zprava.clear();
    // Starts at zero, so a code with no row in HC03 counts as deletable. The read has no catch on
    // purpose of the result: a database failure leaves by exception and can't pass for a zero
    // balance.
    Currency stav;
    cteniH06([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select POCSTAV, CR, DB from HC03 where KOD = :KOD"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
        if (!q.Eof()) stav = KonecnyStav(q.field(0).AsCurrency(), q.field(1).AsCurrency(), q.field(2).AsCurrency());
    });
    if (stav == Currency()) return true;
    zprava = textH06("Účet má nenulový zůstatek - nelze zrušit !");
    return false;
}

void TSluzbaBankovnichUctu::Zapis(TTransakceKnihy& t, const MemTable& ucet, bool novy) const
{
    // The column names are those of the table itself (the copy's definition), never typed text.
    const QStringList pole = ucet.fieldNames();
    QStringList sloupce, parametry, prirazeni;
    for (const QString& n : pole) {
        sloupce << n;
        parametry << QLatin1Char(':') + n;
        // KOD identifies the row and stays out of the set list. Columns KOD and UCET give "update
        // HC03 set UCET = :UCET where KOD = :KOD", or "insert into HC03 (KOD,UCET) values
        // (:KOD,:UCET)" for a new account.
        if (n.compare(QLatin1String("KOD"), Qt::CaseInsensitive) != 0) prirazeni << n + QStringLiteral(" = :") + n;
    }
    const QString sql = novy ? QStringLiteral("insert into HC03 (%1) values (%2)").arg(sloupce.join(QLatin1Char(',')),
                                                                                       parametry.join(QLatin1Char(',')))
                             : QStringLiteral("update HC03 set %1 where KOD = :KOD").arg(prirazeni.join(QLatin1Char(',')));
    db::Query q(t.rok, sql);
    // Binds every column of the copy's current row, KOD included, which the update needs for its
    // where clause. Null is tested first so that an unset column is stored as NULL.
    for (const QString& n : pole) {
        const MemField f = ucet.FieldByName(n);
        auto& p = q.ParamByName(n);
        if (f.isNull()) p.setNull();
        else if (f.type() == MemFieldType::Currency) p.setCurrency(f.AsCurrency());
        else p.setValue(f.AsVariant());
    }
    t.Proved(q);
}
