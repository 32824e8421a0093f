/*
 * Turns typed passwords into stored forms, compares them, and writes them to the database. Text is
 * trimmed, upper-cased and digested first, and the salted form is built from that digest, so
 * checking a password and checking a ready digest meet in the same comparison. The database
 * functions reuse these conversions: one group finds and rewrites clear-text values in bulk,
 * another stores a newly typed password, and a third upgrades one user's old digest. The bulk
 * conversion and the upgrade catch exceptions and log them, while storing a new password lets them
 * reach the caller.
 */
#include "shared/startup/hesla.h"
#include <QList>
#include <QPair>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/secrets.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"

namespace {

// Leading and trailing spaces and control characters go, as the login trims.
QString orezHeslo(const QString& s)
{
    // Text of blanks only ends with a == b and gives an empty string, which the callers take as no
    // password. For " ab " the loops stop at a = 1 and b = 3, so mid(1, 2) gives "ab".
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

// The salted form fits the 40 characters every password column has had:
// "p" + the work in ten thousands of iterations + "$" + 8 bytes of salt + "$"
// + 18 bytes of PBKDF2-HMAC-SHA256, both in base64 without padding. The
// stored value names its work, so it may grow without making older values
// unreadable.
constexpr int kPraceHesla = 10;   // 100 000 iterations
constexpr int kIteraciNaJednotku = 10000;
// In base64 without padding 8 bytes take 11 characters and 18 bytes take 24, so "p10" + "$" + 11 +
// "$" + 24 is exactly 40. A work of three digits or a longer salt or hash would no longer fit.
constexpr int kDelkaSoli = 8, kDelkaHashe = 18;
constexpr QByteArray::Base64Options kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

QByteArray pbkdf2(const QString& otisk, const QByteArray& sul, int iterace)
{
    // The digest is brought to one spelling first, because PBKDF2 works on bytes: the same digest
    // in lower case would otherwise give another hash.
    return secrets::pbkdf2Sha256(otisk.trimmed().toUpper().toLatin1(), sul, iterace, kDelkaHashe);
}

// The parts of a salted value: iterations, salt, hash; false when damaged.
struct SoleneCasti {
    int iterace = 0;
    QByteArray sul, hash;
};

// On false, `c` may be partly filled and must not be used.
bool rozlozSolene(const QString& ulozene, SoleneCasti& c)
{
    const QStringList casti = ulozene.trimmed().split(QLatin1Char('$'));
    if (casti.size() != 3 || !casti[0].startsWith(QLatin1Char('p'))) return false;
    bool ok = false;
    const int prace = casti[0].mid(1).toInt(&ok);
    // An absurd work in a damaged row would hang the login.
    if (!ok || prace < 1 || prace > 999) return false;
    // The limit above also keeps this product within an int: 999 * 10000 is 9 990 000, and "p10"
    // gives 100 000.
    c.iterace = prace * kIteraciNaJednotku;
    const auto dekoduj = [](const QString& t, QByteArray& out) {
        // Without the abort flag Qt skips characters outside the alphabet, and a damaged value
        // could decode to other bytes without an error.
        const auto r = QByteArray::fromBase64Encoding(t.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
        out = r.decoded;
        return bool(r);
    };
    // The salt may be longer than what is written today, but the hash must have exactly the length
    // `pbkdf2` produces, or the two could not be compared.
    return dekoduj(casti[1], c.sul) && dekoduj(casti[2], c.hash) && c.sul.size() >= kDelkaSoli
           && c.hash.size() == kDelkaHashe;
}

} // namespace

bool JeStaryOtisk(const QString& ulozene)
{
    const QString s = ulozene.trimmed();
    // A salted value can be 40 characters long too; its "p" and "$" are not hexadecimal, so the
    // loop below tells the two forms apart.
    if (s.size() != 40) return false;
    for (QChar c : s)
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))) return false;
    return true;
}

bool JeSoleneHeslo(const QString& ulozene)
{
    SoleneCasti c;
    return rozlozSolene(ulozene, c);
}

bool JeOtiskHesla(const QString& ulozene)
{
    return JeStaryOtisk(ulozene) || JeSoleneHeslo(ulozene);
}

QString OtiskHesla(const QString& napsane)
{
    const QString heslo = orezHeslo(napsane);
    return heslo.isEmpty() ? QString() : VratSHA1(heslo.toUpper());
}

QString SoleneHesloZOtisku(const QString& otisk)
{
    // Hashing an empty digest would give a user without a password a stored value that looks like
    // one.
    if (otisk.trimmed().isEmpty()) return {};
    const QByteArray sul = secrets::randomBytes(kDelkaSoli);
    const QByteArray hash = pbkdf2(otisk, sul, kPraceHesla * kIteraciNaJednotku);
    // Stops here rather than return a value ending in an empty hash, which `rozlozSolene` would
    // refuse at every later login.
    if (hash.isEmpty()) throw std::runtime_error("the password hash failed");
    return QLatin1Char('p') + QString::number(kPraceHesla) + QLatin1Char('$') + QString::fromLatin1(sul.toBase64(kBase64))
           + QLatin1Char('$') + QString::fromLatin1(hash.toBase64(kBase64));
}

QString SoleneHeslo(const QString& napsane)
{
    return SoleneHesloZOtisku(OtiskHesla(napsane));
}

bool OtiskSouhlasi(const QString& otisk, const QString& ulozene)
{
    const QString o = otisk.trimmed().toUpper();
    // The presented side must be a plain digest, so a salted value copied from the table does not
    // work as a login key.
    if (!JeStaryOtisk(o)) return false;
    if (JeStaryOtisk(ulozene)) return ulozene.trimmed().toUpper() == o;
    SoleneCasti c;
    if (!rozlozSolene(ulozene, c)) return false;
    // The salt and the iterations come from the stored value, not from today's constants, so rows
    // written with another work still match.
    return secrets::sameBytes(pbkdf2(o, c.sul, c.iterace), c.hash);
}

bool HesloSouhlasi(const QString& napsane, const QString& ulozene)
{
    const QString otisk = OtiskHesla(napsane);
    // An empty typed password is refused here, whatever is stored.
    return !otisk.isEmpty() && OtiskSouhlasi(otisk, ulozene);
}

namespace {

// The distinct values of the column that are not empty and not yet digests, read in `q`'s transaction.
QStringList heslaKPrevodu(db::Query& q, const QString& tabulka, const QString& sloupec)
{
    q.setSql(QStringLiteral("select distinct ") + sloupec + QStringLiteral(" from ") + tabulka
             + QStringLiteral(" where ") + sloupec + QStringLiteral(" is not null"));
    q.ExecQuery();
    QStringList prevest;
    for (; !q.Eof(); q.Next()) {
        const QString heslo = q.field(0).AsString();
        // The trimmed text only decides whether there is a password; the list keeps the value as
        // read, because the update looks rows up by it.
        if (!orezHeslo(heslo).isEmpty() && !JeOtiskHesla(heslo)) prevest << heslo;
    }
    // The values are all in the list by now, so the caller can reuse `q` for its update.
    q.Close();
    return prevest;
}

void zapisChybuPrevodu(const QString& tabulka, const std::exception& e)
{
    const auto* chyba = dynamic_cast<const db::DbError*>(&e);
    const QString zprava = QStringLiteral("Během zašifrování hesel tabulky ") + tabulka + QStringLiteral(" došlo k chybě !");
    // Only logged: a table that cannot be read is reported by the routine
    // that reads it next, and the values stay as they are until then.
    ZapisLog(zprava);
    ZapisLog(chyba ? chyba->text() : QString::fromUtf8(e.what()));
}

} // namespace

bool MaHeslaKPrevodu(db::Transaction& tr, const QString& tabulka, const QString& sloupec)
{
    try {
        db::Query q(tr);
        return !heslaKPrevodu(q, tabulka, sloupec).isEmpty();
    } catch (const std::exception& e) {
        zapisChybuPrevodu(tabulka, e);
        return false;
    }
}

int PrevedHeslaNaOtisky(db::Database& d, const QString& tabulka, const QString& sloupec, bool solene)
{
    try {
        db::Transaction tr(d);
        db::TransactionGuard zapis(tr, db::TransactionGuard::Fresh);
        db::Query q(tr);
        const QStringList prevest = heslaKPrevodu(q, tabulka, sloupec);
        if (prevest.isEmpty()) return 0;
        q.setSql(QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + sloupec + QStringLiteral(" = :NOVE where ")
                 + sloupec + QStringLiteral(" = :STARE"));
        // One update rewrites every row holding that clear text. An exception from hashing or from
        // the database leaves the loop before the commit.
        for (const QString& heslo : std::as_const(prevest)) {
            q.ParamByName(QStringLiteral("NOVE")).setString(solene ? SoleneHeslo(heslo) : OtiskHesla(heslo));
            q.ParamByName(QStringLiteral("STARE")).setString(heslo);
            q.ExecQuery();
        }
        zapis.commit();
        // Logged after the commit, so the line never reports a conversion that failed to commit.
        ZapisLog(CasLogu() + QStringLiteral(" - hesla ") + tabulka + QLatin1Char('.') + sloupec
                 + (solene ? QStringLiteral(" převedena na solený otisk: ") : QStringLiteral(" převedena na otisk SHA-1: "))
                 + QString::number(prevest.size()));
        return int(prevest.size());
    } catch (const std::exception& e) {
        zapisChybuPrevodu(tabulka, e);
        return 0;
    }
}

void PrevedHeslaOprav(db::Database& sys)
{
    // Can run at every opening: values already in a digest form are passed over.
    PrevedHeslaNaOtisky(sys, QStringLiteral("H011"), QStringLiteral("HESLOF9"), true);
}

QString UlozOtiskHesla(db::Database& d, const QString& tabulka, const QString& sloupec, const QString& napsane,
                       const QString& klic, int hodnotaKlice, bool solene)
{
    // The slow hash is computed before the transaction starts, so the transaction is not held open
    // meanwhile.
    const QString otisk = solene ? SoleneHeslo(napsane) : OtiskHesla(napsane);
    db::Transaction tr(d);
    db::TransactionGuard zapis(tr, db::TransactionGuard::Fresh);
    db::Query q(tr, QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + sloupec + QStringLiteral(" = :OTISK")
                        + (klic.isEmpty() ? QString() : QStringLiteral(" where ") + klic + QStringLiteral(" = :KLIC")));
    // No password is stored as null, which `heslaKPrevodu` leaves out of its selection.
    if (otisk.isEmpty()) q.ParamByName(QStringLiteral("OTISK")).setNull();
    else q.ParamByName(QStringLiteral("OTISK")).setString(otisk);
    if (!klic.isEmpty()) q.ParamByName(QStringLiteral("KLIC")).setInteger(hodnotaKlice);
    q.ExecQuery();
    zapis.commit();
    return otisk;
}

void UlozHesloOprav(db::Database& sys, int cu, const QString& napsane)
{
    UlozOtiskHesla(sys, QStringLiteral("H011"), QStringLiteral("HESLOF9"), napsane, QStringLiteral("CU"), cu, true);
}

// Does not itself check that `otisk` answers to `stare`; the caller must have done so, and must
// pass `stare` as it was read from the row.
bool ObnovHesloUzivatele(db::Database& sys, int cu, const QString& otisk, const QString& stare)
{
    try {
        const QString nove = SoleneHesloZOtisku(otisk);
        if (nove.isEmpty()) return false;
        db::Transaction tr(sys);
        db::TransactionGuard zapis(tr, db::TransactionGuard::Fresh);
        // The condition on the old value guards a password changed since the login read it: then
        // no row matches, nothing is overwritten and the result is false.
        db::Query q(tr, QStringLiteral("update H011 set HESLO = :NOVE where CU = :CU and HESLO = :STARE"));
        q.ParamByName(QStringLiteral("NOVE")).setString(nove);
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ParamByName(QStringLiteral("STARE")).setString(stare);
        q.ExecQuery();
        const bool zmeneno = q.RowsAffected() > 0;
        zapis.commit();
        return zmeneno;
    } catch (const std::exception& e) {
        // The old digest still answers; the next login tries again.
        ZapisLog(QStringLiteral("Heslo uživatele ") + QString::number(cu) + QStringLiteral(" zůstává v dřívějším tvaru"));
        const auto* chyba = dynamic_cast<const db::DbError*>(&e);
        ZapisLog(chyba ? chyba->text() : QString::fromUtf8(e.what()));
        return false;
    }
}
