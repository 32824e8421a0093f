/*
 * Reads, checks, writes and deletes the user rows of H011 in the system database, together with
 * what belongs to a user in the open firm's database. A write or delete is a lambda handed to
 * TProvadecUkonu; it first calls OverSpravceUzivatelu, then reads the stored row and refuses by
 * throwing TOdmitnutiUkonu before it changes anything. Level 0 in KOD marks an administrator, and
 * neither operation may take away the last one. The helpers at the top work in the caller's
 * transaction, so their answers and the change belong to one piece of work, while the list and the
 * new number open their own.
 */
#include "admin/sluzbah07.h"
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include "admin/sluzbaf01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"

namespace {

QString txtH07(const char* t) { return QString::fromUtf8(t); }

const QString kBezPravaH07 = QStringLiteral("Nemáte oprávnění pro správu uživatelů !");
// Refuses two things: deleting the last administrator, and an edit that would move him off level
// 0.
const QString kPosledniSpravceH07 = QStringLiteral("Nelze zrušit posledního správce !");


// Whether another user than `cu` has `jmeno` (upper case, Czech collation).
bool jmenoObsazenoH07(db::Transaction& tr, const QString& jmeno, int cu)
{
    // The user's own row is left out, so saving him under an unchanged name is not refused. A new
    // user's number is not stored yet, so his name is compared with every row.
    db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM H011\n"
                                   "  WHERE UPPER(UZIVATEL COLLATE PXW_CSY) = :UZIVATEL AND CU <> :CU"));
    q.ParamByName(QStringLiteral("UZIVATEL")).setString(jmeno.trimmed().toUpper());
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    return q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0;
}

// The stored level of user `cu`; nothing when there is no such user.
std::optional<int> ulozenyKodH07(db::Transaction& tr, int cu)
{
    // No row and level 0 must stay apart: 0 is an administrator, nothing means the user was
    // deleted or was not written yet. Both callers rely on that difference.
    db::Query q(tr, QStringLiteral("select KOD from H011 where CU = :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return q.FieldByName(QStringLiteral("KOD")).AsInteger();
}

// The administrators other than `cu`.
int dalsiSpravciH07(db::Transaction& tr, int cu)
{
    // Zero means that `cu` is the last administrator only if he is one himself; the callers find
    // that out first with ulozenyKodH07.
    db::Query q(tr, QStringLiteral("select count(*) as POCET from H011 where KOD = 0 and CU <> :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    return q.FieldByName(QStringLiteral("POCET")).AsInteger();
}

// Deletes the rows of one user from any table with a CU column. The table name becomes part of the
// statement text, since a parameter cannot stand for a table, so callers pass only names fixed in
// the code.
void smazRadkyH07(db::Transaction& tr, const char* tabulka, int cu)
{
    db::Query q(tr, QStringLiteral("delete from %1 where CU = :CU").arg(QLatin1String(tabulka)));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

} // namespace

// Neither the password columns nor the stamp are selected. `razitko` therefore stays unset in each
// record, and ZapisUzivatele reads that as "leave the stored stamp alone" when such a record comes
// back edited.
QList<TUzivatel> TSluzbaUzivatelu::Seznam() const
{
    db::Transaction tr(sys_);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT CU,UZIVATEL,TELEFON,EMAIL,KOD,STUPEN,ROLEU,KODPROD,SEZNAMDP,UKAZCENY,"
                                   "PRODCENY,LOGOUTTIME FROM H011\n  ORDER BY UZIVATEL"));
    q.ExecQuery();
    QList<TUzivatel> seznam;
    for (; !q.Eof(); q.Next()) {
        TUzivatel u;
        u.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
        u.uzivatel = q.FieldByName(QStringLiteral("UZIVATEL")).AsString();
        u.telefon = q.FieldByName(QStringLiteral("TELEFON")).AsString();
        u.email = q.FieldByName(QStringLiteral("EMAIL")).AsString();
        u.kod = q.FieldByName(QStringLiteral("KOD")).AsInteger();
        u.stupen = q.FieldByName(QStringLiteral("STUPEN")).AsString();
        u.roleu = q.FieldByName(QStringLiteral("ROLEU")).AsString();
        u.kodProd = q.FieldByName(QStringLiteral("KODPROD")).AsInteger();
        u.seznamDP = q.FieldByName(QStringLiteral("SEZNAMDP")).AsString();
        u.ukazCeny = q.FieldByName(QStringLiteral("UKAZCENY")).AsInteger();
        u.prodCeny = q.FieldByName(QStringLiteral("PRODCENY")).AsInteger();
        u.logoutTime = q.FieldByName(QStringLiteral("LOGOUTTIME")).AsInteger();
        seznam << u;
    }
    q.Close();
    // Nothing was written, so the reading transaction is simply given up.
    tr.rollbackQuietly();
    return seznam;
}

// Takes the next value of the generator and compares it with the highest number in H011. Normally
// the first value is good; only a generator that lags is moved on by a second call.
int TSluzbaUzivatelu::NoveCislo() const
{
    db::Transaction tr(sys_);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT MAX(CU) AS MAXCU FROM H011"));
    q.ExecQuery();
    // MAX over an empty table is null, which counts as 0 here, so the first number given is at
    // least 1.
    const int nejvyssi = q.FieldByName(QStringLiteral("MAXCU")).isNull() ? 0 : q.FieldByName(QStringLiteral("MAXCU")).AsInteger();
    q.Close();
    // The generator outlives a deleted user, whose rights, cards and firm
    // copies may still name his number; it is moved on past the users when it
    // lags behind them (numbers given before it came).
    db::Query g(tr, QStringLiteral("select gen_id(H011_CU, 1) from RDB$DATABASE"));
    g.ExecQuery();
    qint64 cislo = g.field(0).AsInt64();
    g.Close();
    if (cislo <= nejvyssi) {
        // The step lands exactly one above the highest user. With users up to 12 and a generator
        // that just gave 5, the step is 12 + 1 - 5 = 8 and the new number 13.
        db::Query p(tr, QStringLiteral("select gen_id(H011_CU, :KROK) from RDB$DATABASE"));
        p.ParamByName(QStringLiteral("KROK")).setInteger(nejvyssi + 1 - cislo);
        p.ExecQuery();
        cislo = p.field(0).AsInt64();
        p.Close();
    }
    // Generators stand outside transactions in Firebird, so the rollback does not take the number
    // back; two windows asking at once get different ones.
    tr.rollbackQuietly();
    return int(cislo);
}

// Tests run from the name to the password and the first failure decides the message. No database
// is touched: the caller looks the name up and passes the answer in `obsazeno`.
QString TSluzbaUzivatelu::Kontrola(const TUzivatel& u, bool novy, const std::optional<TNoveHeslo>& heslo,
                                   bool obsazeno)
{
    const QString jmeno = u.uzivatel.trimmed();
    if (jmeno.isEmpty()) return txtH07("Jméno uživatele musí bý zadáno !");
    if (jmeno.size() > kDelkaJmena) return txtH07("Jméno uživatele může mít nejvýše 30 znaků !");
    if (obsazeno) return txtH07("Uživatel s tímto jménem je již zařazen !");
    // For a stored user a missing `heslo` is fine and means that the password stays as it is.
    if (novy && !heslo) return txtH07("Heslo uživatele musí bý zadáno !");
    if (heslo) {
        if (heslo->heslo.trimmed().isEmpty()) return txtH07("Heslo uživatele musí bý zadáno !");
        // The two fields are compared as typed, blanks included: "abc" and "abc " differ, although
        // the test for an empty password trims.
        if (heslo->heslo != heslo->kontrola) return txtH07("Kontrolní heslo nesouhlasí !!!");
    }
    return {};
}

// `obsah` is set only at the very end, so after false the caller still has the picture he had
// before.
bool TSluzbaUzivatelu::NactiRazitko(const QString& soubor, QByteArray& obsah, QString& zprava)
{
    QByteArray b;
    if (!TSluzbaFirem::NactiObrazek(soubor, b, zprava)) return false;
    // Only a picture goes into the row: the prints would show nothing of
    // anything else, and a wrong file chosen is better told at once.
    QBuffer buf(&b);
    // canRead judges by the beginning of the data, read decodes the whole picture; the second
    // catches a file with a good header and unusable contents.
    QImageReader cteni(&buf);
    if (b.isEmpty() || !cteni.canRead() || cteni.read().isNull()) {
        zprava = txtH07("Soubor není obrázek: ") + QFileInfo(soubor).fileName();
        return false;
    }
    obsah = b;
    return true;
}

// `workDir` has to end with a separator, as none is added here: "C:/w/" and user 7 give
// "C:/w/razitko7.bmp".
QString TSluzbaUzivatelu::SouborRazitka(const QString& workDir, int cu)
{
    return workDir + QStringLiteral("razitko") + QString::number(cu) + QStringLiteral(".bmp");
}

// Asks the logged-in session first and the stored rows second; either can refuse with the same
// message. It returns nothing, so a caller that gets past it may go on.
void OverSpravceUzivatelu(db::Database& sys)
{
    if (!TFormH02::JeSpravce()) throw TOdmitnutiUkonu(kBezPravaH07, false);
    // A transaction of its own, so it judges the committed rows and not changes still pending in
    // the caller's write.
    db::Transaction tr(sys, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(tr);
    // One pass answers both questions. With administrators 1 and 4 and user 4 logged in, JA is 1
    // and he passes; once 4 is lowered, JA is 0 and SPRAVCI 1, and he is refused. With no
    // administrator stored SPRAVCI is 0 and the missing own row does not matter.
    db::Query q(tr, QStringLiteral("select sum(case when CU = :CU and KOD = 0 then 1 else 0 end) as JA,\n"
                                   "       sum(case when KOD = 0 then 1 else 0 end) as SPRAVCI\n  from H011"));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    const bool ja = q.FieldByName(QStringLiteral("JA")).AsInteger() > 0;
    const bool zadny = q.FieldByName(QStringLiteral("SPRAVCI")).AsInteger() == 0;
    q.Close();
    if (!ja && !zadny) throw TOdmitnutiUkonu(kBezPravaH07, false);
}

// Writes in up to four statements: the plain columns, then the password, the correction password
// and the stamp, each only when it was given. All run in the runner's one transaction.
TVysledekUkonu TSluzbaUzivatelu::ZapisUzivatele(const TUzivatel& u, bool novy, const std::optional<TNoveHeslo>& heslo,
                                                const QString& hesloOprav) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    // The change log lives in the firm databases: the runner records only a failure.
    ukon.rutina = QStringLiteral("TFormH07.ZapisUzivatele");
    ukon.zprava = txtH07("Změnu se nepodařilo zapsat !");
    // Captures by reference, so the work has to run before this method returns, as it does within
    // Proved below.
    ukon.prace = [&](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        // The name is looked up only once it fits its column.
        QString zprava = Kontrola(u, novy, heslo, false);
        if (zprava.isEmpty()) zprava = Kontrola(u, novy, heslo, jmenoObsazenoH07(t.rok, u.uzivatel, u.cu));
        if (!zprava.isEmpty()) throw TOdmitnutiUkonu(zprava, false);
        // The stored row, not the window, decides whether the edit still makes sense: an insert
        // needs the number free, an update needs the row still there.
        const std::optional<int> byl = ulozenyKodH07(t.rok, u.cu);
        if (novy && byl) throw TOdmitnutiUkonu(txtH07("Uživatel s tímto číslem je již zařazen !"), false);
        if (!novy && !byl) throw TOdmitnutiUkonu(txtH07("Uživatel byl mezitím zrušen !"), false);
        // Only a step down from level 0 needs the count. If user 3 is the sole administrator and
        // comes with level 1, no other is found and the write is refused; if he keeps level 0, it
        // goes through.
        if (byl && *byl == 0 && u.kod != 0 && dalsiSpravciH07(t.rok, u.cu) == 0)
            throw TOdmitnutiUkonu(kPosledniSpravceH07, false);
        // Both statements use the same parameter names, so one block fills either; a new column
        // has to go into both. The password and stamp columns are left out on purpose of neither
        // being overwritten by an ordinary edit.
        const QString sql = novy
            ? QStringLiteral("INSERT INTO H011 (CU,UZIVATEL,TELEFON,EMAIL,KOD,STUPEN,ROLEU,KODPROD,SEZNAMDP,UKAZCENY,"
                             "PRODCENY,LOGOUTTIME)\n  VALUES (:CU,:UZIVATEL,:TELEFON,:EMAIL,:KOD,:STUPEN,:ROLEU,:KODPROD,"
                             ":SEZNAMDP,:UKAZCENY,:PRODCENY,:LOGOUTTIME)")
            : QStringLiteral("UPDATE H011 SET UZIVATEL = :UZIVATEL, TELEFON = :TELEFON, EMAIL = :EMAIL, KOD = :KOD,"
                             " STUPEN = :STUPEN, ROLEU = :ROLEU, KODPROD = :KODPROD, SEZNAMDP = :SEZNAMDP,"
                             " UKAZCENY = :UKAZCENY, PRODCENY = :PRODCENY, LOGOUTTIME = :LOGOUTTIME\n WHERE CU = :CU");
        db::Query q(t.rok, sql);
        q.ParamByName(QStringLiteral("CU")).setInteger(u.cu);
        q.ParamByName(QStringLiteral("UZIVATEL")).setString(u.uzivatel.trimmed());
        q.ParamByName(QStringLiteral("TELEFON")).setString(u.telefon);
        q.ParamByName(QStringLiteral("EMAIL")).setString(u.email);
        q.ParamByName(QStringLiteral("KOD")).setInteger(u.kod);
        // Only the first character of the level text is stored.
        q.ParamByName(QStringLiteral("STUPEN")).setString(u.stupen.left(1));
        q.ParamByName(QStringLiteral("ROLEU")).setString(u.roleu);
        q.ParamByName(QStringLiteral("KODPROD")).setInteger(u.kodProd);
        q.ParamByName(QStringLiteral("SEZNAMDP")).setString(u.seznamDP);
        q.ParamByName(QStringLiteral("UKAZCENY")).setInteger(u.ukazCeny);
        q.ParamByName(QStringLiteral("PRODCENY")).setInteger(u.prodCeny);
        q.ParamByName(QStringLiteral("LOGOUTTIME")).setInteger(u.logoutTime);
        q.ExecQuery();
        // Passwords only as their salted hashes, as the login checks them.
        const auto uloz = [&](const char* sloupec, const QString& napsane) {
            // The column name is put into the text of the statement; it comes from the two fixed
            // calls below. The row exists by now, so an UPDATE serves a new user too.
            db::Query h(t.rok, QStringLiteral("UPDATE H011 SET %1 = :OTISK WHERE CU = :CU").arg(QLatin1String(sloupec)));
            h.ParamByName(QStringLiteral("OTISK")).setString(SoleneHeslo(napsane));
            h.ParamByName(QStringLiteral("CU")).setInteger(u.cu);
            h.ExecQuery();
        };
        if (heslo) uloz("HESLO", heslo->heslo);
        if (!hesloOprav.trimmed().isEmpty()) uloz("HESLOF9", hesloOprav);
        if (u.razitko) {
            db::Query r(t.rok, QStringLiteral("UPDATE H011 SET RAZITKO = :RAZITKO WHERE CU = :CU"));
            // An empty array is stored as null, which removes the stamp; an unset `razitko` does
            // not get this far.
            if (u.razitko->isEmpty()) r.ParamByName(QStringLiteral("RAZITKO")).setNull();
            else r.ParamByName(QStringLiteral("RAZITKO")).setBytes(*u.razitko);
            r.ParamByName(QStringLiteral("CU")).setInteger(u.cu);
            r.ExecQuery();
        }
    };
    return provadec.Proved(ukon, QStringLiteral("H011"), QString::number(u.cu));
}

// Checks the right and the last administrator as the write does, then clears the dependent tables
// and the user's own row.
TVysledekUkonu TSluzbaUzivatelu::Zrus(int cu, const QString& jmeno) const
{
    db::Transaction tr(sys_);
    db::Transaction firma(data_);
    // The system database and the open firm's together or neither.
    TProvadecUkonu provadec(tr, &firma);
    TUkonKnihy ukon;
    // Asks the runner for the second transaction as well. In the work below `t.rok` is the system
    // database and `t.dalsiRok` the open firm, whatever the names suggest.
    ukon.dalsiRok = true;
    ukon.rutina = QStringLiteral("TFormH07.btnZrusitClick");
    ukon.zprava = txtH07("Uživatele ") + jmeno + txtH07(" se nepodařilo zrušit !");
    ukon.prace = [this, cu](TTransakceKnihy& t) {
        OverSpravceUzivatelu(sys_);
        const std::optional<int> kod = ulozenyKodH07(t.rok, cu);
        if (!kod) throw TOdmitnutiUkonu(txtH07("Uživatel byl mezitím zrušen !"), false);
        // An ordinary user can be deleted even when a single administrator is left; the count
        // matters only for level 0.
        if (*kod == 0 && dalsiSpravciH07(t.rok, cu) == 0) throw TOdmitnutiUkonu(kPosledniSpravceH07, false);
        for (const char* tab : {"H013", "H011"}) smazRadkyH07(t.rok, tab, cu);
        // These rows are in the open firm only; copies of them in other firms stay.
        for (const char* tab : {"H012", "H019", "H009"}) smazRadkyH07(*t.dalsiRok, tab, cu);
        // The cards of number 0 are the employees', not the administrator's.
        if (cu != 0) smazRadkyH07(*t.dalsiRok, "H010", cu);
    };
    return provadec.Proved(ukon, QStringLiteral("H011"), QString::number(cu));
}
