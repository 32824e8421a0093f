/*
 * Builds and runs the statements that insert, delete and amend rows of the journal H052, and adds
 * the history rows of H079. ZapisDokladDeniku is the main path: it checks the key, clears the old
 * rows of a correction, sends each row through one reused insert and ends with the history row.
 * The deletes and updates can also be called on their own. Nothing here commits, so when an
 * exception leaves a function, the statements already run stay in the caller's transaction until
 * it rolls back.
 */
#include "documents/denik/zapisdeniku.h"
#include <stdexcept>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/text/sluzby.h"

// Only the capitals A to Z without accents and the digits pass: "F1" is valid, while "f1", "F" and
// "Č1" are not.
bool PlatnyZdroj(const QString& zdroj)
{
    if (zdroj.size() != 2) return false;
    for (QChar c : zdroj)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

// Each brace is removed only where it is found, so a text that comes without them passes
// unchanged.
QString NovyGuidRadku()
{
    QString g = VratGUID();
    if (g.startsWith(QLatin1Char('{'))) g = g.mid(1);
    if (g.endsWith(QLatin1Char('}'))) g.chop(1);
    return g;
}

QString TextHistorieDokladu(bool oprava, int pocetRadku)
{
    return (oprava ? QStringLiteral("oprava") : QStringLiteral("zápis")) + QStringLiteral(" dokladu (")
           + QString::number(pocetRadku) + QLatin1Char(')');
}

namespace {

// Called before the statement runs, so a wrong key stops the work with an exception instead of
// quietly matching no rows.
void kontrolaKlice(const QString& zdroj, int64_t doklad)
{
    if (!PlatnyZdroj(zdroj))
        throw std::invalid_argument("journal source code '" + zdroj.toStdString() + "' is not valid");
    if (doklad < 1) throw std::invalid_argument("journal document number " + std::to_string(doklad) + " is not valid");
}

// The values are set by place, so the column list, the VALUES list and the enum Misto have to keep
// one order; a new column goes into all three at the same position.
const QString kVlozeni = QStringLiteral(
    "INSERT INTO H052 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,CISLO,DP,UCETM,UCETD,POZNAMKA,FAKTURAM,STREDM,ANALM,VYKONM,ZAKAZKAM,\n"
    "FAKTURAD,STREDD,ANALD,VYKOND,ZAKAZKAD,KC,CM,MENA,KURZ,KOEFKURZU,VARSYM,DATPLATBY,CMPlatby,MenaPlatby,Radek_H044,GUID,CU)\n"
    "  VALUES (:ZDROJ,:DOKLAD,:RADEK,:DATUM,:OBDOBI,:CISLO,:DP,:UCETM,:UCETD,:POZNAMKA,:FAKTURAM,:STREDM,:ANALM,:VYKONM,:ZAKAZKAM,\n"
    ":FAKTURAD,:STREDD,:ANALD,:VYKOND,:ZAKAZKAD,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:VARSYM,:DATPLATBY,:CMPlatby,:MenaPlatby,:Radek_H044,:GUID,:CU)");

// The parameters of the insert by place, in the order of its text.
enum Misto {
    // Counted from 0, so mZdroj is 0 and mCu, the last of the 32, is 31.
    mZdroj, mDoklad, mRadek, mDatum, mObdobi, mCislo, mDp, mUcetM, mUcetD, mPoznamka, mFakturaM, mStredM, mAnalM, mVykonM,
    mZakazkaM, mFakturaD, mStredD, mAnalD, mVykonD, mZakazkaD, mKc, mCm, mMena, mKurz, mKoefKurzu, mVarSym, mDatPlatby,
    mCmPlatby, mMenaPlatby, mRadekH044, mGuid, mCu
};

// A row's values into the insert's parameters, with the row's rules for what it leaves empty.
class Parametry {
public:
    Parametry(db::Query& q, uint32_t prazdneNull) : q_(q), null_(prazdneNull) {}
    // An empty text becomes NULL only when its column's bit is set, else it is stored as an empty
    // string. With the default Vychozi an empty `dp` gives NULL and an empty `stredM` gives ''. A
    // text of spaces is not empty here.
    void text(Misto m, uint32_t sloupec, const QString& v) const
    {
        if (v.isEmpty() && (null_ & sloupec)) q_.param(m).setNull();
        else q_.param(m).setString(v);
    }
    void cislo(Misto m, uint32_t sloupec, int64_t v) const
    {
        if (v == 0 && (null_ & sloupec)) q_.param(m).setNull();
        else q_.param(m).setInt64(v);
    }
    // An invalid date is stored as NULL whatever the row's bits say.
    void datum(Misto m, const QDate& d) const
    {
        if (d.isValid()) q_.param(m).setDate(d);
        else q_.param(m).setNull();
    }

private:
    db::Query& q_;
    uint32_t null_;
};

// The same query serves every row of a document, so each parameter is set on every call, to a
// value or to NULL; none may be left as the row before had it.
void nastavRadek(db::Query& q, const DokladDeniku& d, const RadekDeniku& r, int cislo)
{
    const Parametry p(q, r.prazdneNull);
    q.param(mZdroj).setString(d.zdroj);
    q.param(mDoklad).setInt64(d.doklad);
    q.param(mRadek).setInteger(cislo);
    // a row dated by its own line keeps its date and period
    p.datum(mDatum, r.datum.isValid() ? r.datum : d.datum);
    // The row's period counts only together with a valid date of its own. A row with a date and
    // period 0 takes the document's period, and so does a row with period 5 but no date.
    q.param(mObdobi).setInteger(r.datum.isValid() && r.obdobi > 0 ? r.obdobi : d.obdobi);
    p.text(mCislo, nullradku::Cislo, r.cislo);
    p.text(mDp, nullradku::Dp, r.dp);
    p.text(mUcetM, nullradku::UcetM, r.ucetM);
    p.text(mUcetD, nullradku::UcetD, r.ucetD);
    q.param(mPoznamka).setString(r.poznamka);
    p.cislo(mFakturaM, nullradku::FakturaM, r.fakturaM);
    p.text(mStredM, nullradku::StredM, r.stredM);
    p.text(mAnalM, nullradku::AnalM, r.analM);
    p.text(mVykonM, nullradku::VykonM, r.vykonM);
    p.cislo(mZakazkaM, nullradku::ZakazkaM, r.zakazkaM);
    p.cislo(mFakturaD, nullradku::FakturaD, r.fakturaD);
    p.text(mStredD, nullradku::StredD, r.stredD);
    p.text(mAnalD, nullradku::AnalD, r.analD);
    p.text(mVykonD, nullradku::VykonD, r.vykonD);
    p.cislo(mZakazkaD, nullradku::ZakazkaD, r.zakazkaD);
    q.param(mKc).setCurrency(r.kc);
    q.param(mCm).setCurrency(r.cm);
    p.text(mMena, nullradku::Mena, r.mena);
    q.param(mKurz).setCurrency(r.kurz);
    // A zero coefficient is stored as 1, while the rate above is stored as it stands.
    q.param(mKoefKurzu).setCurrency(r.koefKurzu.isZero() ? Currency::fromInt(1) : r.koefKurzu);
    // Here the optional decides, not the value: a symbol of 0 is stored as 0, and only a missing
    // one becomes NULL.
    if (r.varSym) q.param(mVarSym).setInt64(*r.varSym);
    else q.param(mVarSym).setNull();
    p.datum(mDatPlatby, r.datPlatby);
    if (r.cmPlatby) q.param(mCmPlatby).setCurrency(*r.cmPlatby);
    else q.param(mCmPlatby).setNull();
    p.text(mMenaPlatby, nullradku::MenaPlatby, r.menaPlatby);
    if (r.radekH044) q.param(mRadekH044).setInteger(*r.radekH044);
    else q.param(mRadekH044).setNull();
    p.text(mGuid, nullradku::Guid, r.guid);
    q.param(mCu).setInteger(d.cu);
}

// The parameters go by place in the order of the column list. The amount is chosen by the caller
// and need not equal the sum of the rows.
void zapisHistorii(db::Transaction& t, const DokladDeniku& d, const QString& text, Currency kc)
{
    db::Query h(t, QStringLiteral("INSERT INTO H079 (Zdroj,Doklad,Text,Datum,Obdobi,Kc,CU)\n"
                                  "  VALUES (:Zdroj,:Doklad,:Text,:Datum,:Obdobi,:Kc,:CU)"));
    h.param(0).setString(d.zdroj);
    h.param(1).setInt64(d.doklad);
    h.param(2).setString(text);
    if (d.datum.isValid()) h.param(3).setDate(d.datum);
    else h.param(3).setNull();
    h.param(4).setInteger(d.obdobi);
    h.param(5).setCurrency(kc);
    h.param(6).setInteger(d.cu);
    h.ExecQuery();
}

// A document's rows gone, in this year's book or (through the runner) in the next one's too.
const QString kVymazaniDokladu = QStringLiteral("DELETE FROM H052\n WHERE (ZDROJ = :ZDROJ) AND (DOKLAD = :DOKLAD)");

// Leaves `q` executed with its parameters set, because the callers go on to read its row count or
// hand it to Zrcadli.
void vymazDoklad(db::Query& q, const QString& zdroj, int64_t doklad)
{
    kontrolaKlice(zdroj, doklad);
    q.param(0).setString(zdroj);
    q.param(1).setInt64(doklad);
    q.ExecQuery();
}

}   // namespace

int VymazDokladDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad)
{
    db::Query q(t, kVymazaniDokladu);
    vymazDoklad(q, zdroj, doklad);
    return q.RowsAffected();
}

int VymazDokladDeniku(const TTransakceKnihy& t, const QString& zdroj, int64_t doklad)
{
    db::Query q(t.rok, kVymazaniDokladu);
    vymazDoklad(q, zdroj, doklad);
    // Read before the query is handed on, so the result counts the rows deleted in this year's
    // book.
    const int n = q.RowsAffected();
    t.Zrcadli(q);
    return n;
}

bool VymazRadekDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad, int radek)
{
    kontrolaKlice(zdroj, doklad);
    db::Query q(t, QStringLiteral("delete from H052\n where (Zdroj = :Zdroj) and (Doklad = :Doklad) and (Radek = :Radek)"));
    q.param(0).setString(zdroj);
    q.param(1).setInt64(doklad);
    q.param(2).setInteger(radek);
    q.ExecQuery();
    return q.RowsAffected() > 0;
}

// Both ends of a range belong to it, so equal periods choose a single one and a range given
// backwards matches nothing. Without `doklady` the documents of the source in those periods go
// whatever their number.
int VymazDokladyDeniku(db::Transaction& t, const VyberDokladuDeniku& v)
{
    if (!PlatnyZdroj(v.zdroj))
        throw std::invalid_argument("journal source code '" + v.zdroj.toStdString() + "' is not valid");
    QString sql = QStringLiteral("DELETE FROM H052\n WHERE (ZDROJ = :ZDROJ) AND (OBDOBI BETWEEN :OBDOBI1 AND :OBDOBI2)");
    if (v.doklady) sql += QStringLiteral("\n   AND (DOKLAD BETWEEN :DOKLAD1 AND :DOKLAD2)");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("ZDROJ")).setString(v.zdroj);
    q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(v.obdobiOd);
    q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(v.obdobiDo);
    if (v.doklady) {
        q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(v.doklady->first);
        q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(v.doklady->second);
    }
    q.ExecQuery();
    return q.RowsAffected();
}

void PrejmenujVDokladuDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad, const QString& stary,
                             const QString& novy)
{
    // An empty `stary` has to stop here, since an empty text is contained in every other. An empty
    // `novy` is let through and takes the old name out of the text.
    if (stary.isEmpty() || stary == novy.trimmed()) return;
    kontrolaKlice(zdroj, doklad);
    // The result is cut to 80 characters: a text of 75 whose name grows by 10 would be 85 and
    // loses its last 5. The casts give the parameters a type, which the server can't derive inside
    // these functions.
    db::Query u(t, QStringLiteral("update H052 set POZNAMKA = substring(replace(POZNAMKA, cast(:STARY as varchar(100)),\n"
                                  "  cast(:NOVY as varchar(100))) from 1 for 80)\n"
                                  " where ZDROJ = :ZDROJ and DOKLAD = :DOKLAD and POZNAMKA containing cast(:STARY as varchar(100))"));
    u.ParamByName(QStringLiteral("STARY")).setString(stary);
    u.ParamByName(QStringLiteral("NOVY")).setString(novy.trimmed());
    u.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    u.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    u.ExecQuery();
}

// Works across the whole journal, whatever the source, document or period. A blank or unchanged
// account leaves it untouched and gives 0.
int PrecislujUcetDeniku(db::Transaction& t, const QString& stary, const QString& novy)
{
    if (stary.trimmed().isEmpty() || novy.trimmed().isEmpty() || stary.trimmed() == novy.trimmed()) return 0;
    int n = 0;
    // A column name can't be a parameter, so it is put into the text from this fixed pair. A row
    // with the account on both sides is updated twice and counts as 2.
    for (const char* strana : {"UCETM", "UCETD"}) {
        db::Query u(t, QStringLiteral("update H052 set %1 = :NOVY where %1 = :STARY").arg(QLatin1String(strana)));
        u.ParamByName(QStringLiteral("NOVY")).setString(novy.trimmed());
        u.ParamByName(QStringLiteral("STARY")).setString(stary.trimmed());
        u.ExecQuery();
        n += u.RowsAffected();
    }
    return n;
}

// A document without rows still gets its history row, with a count of 0; as a correction it then
// only removes what was there.
void ZapisDokladDeniku(db::Transaction& t, DokladDeniku& d, bool oprava)
{
    kontrolaKlice(d.zdroj, d.doklad);
    // A new document has no rows to replace; should it meet rows of its number
    // after all, they are replaced as a correction's are.
    if (oprava) VymazDokladDeniku(t, d.zdroj, d.doklad);
    // One row with a number of its own is enough to turn off the replacement of leftover rows
    // below.
    bool vlastniCisla = false;
    for (const RadekDeniku& r : d.radky) vlastniCisla = vlastniCisla || r.radek > 0;
    db::Query q(t, kVlozeni);
    Currency suma;
    int n = 0, posledni = 0;
    for (RadekDeniku& r : d.radky) {
        ++n;
        // Numbering goes on from the row before: own numbers 0, 0, 5, 0 give 1, 2, 5, 6. The
        // numbers are not checked against each other: 5, 3, 0, 0 gives 5, 3, 4, 5, and the unique
        // key refuses the second 5.
        const int cislo = r.radek > 0 ? r.radek : posledni + 1;
        posledni = cislo;
        // Written into `d` itself, so the caller knows the stored identity. A GUID the row already
        // has is kept, also through a correction.
        if (r.guid.trimmed().isEmpty() && !(r.prazdneNull & nullradku::Guid)) r.guid = NovyGuidRadku();
        nastavRadek(q, d, r, cislo);
        // Only the first row may trigger the replacement: at a later one the delete would also
        // take the rows just inserted. Leftovers that begin at row 2 therefore end in the
        // exception.
        try {
            q.ExecQuery();
        } catch (const db::DbError& e) {
            // 335544665: the number's row exists (unique key H052 ZDROJ, DOKLAD, RADEK).
            if (oprava || vlastniCisla || !d.nahraditZbyle || n != 1 || !e.hasCode(335544665L)) throw;
            // The parameters still hold the first row, so after the delete the same insert is
            // simply run again. A second failure goes to the caller.
            VymazDokladDeniku(t, d.zdroj, d.doklad);
            q.ExecQuery();
        }
        suma += r.kc;
    }
    // An amount given by the posting wins even when it is 0; the sum of the rows steps in only
    // when none is given.
    zapisHistorii(t, d, d.textHistorie.isEmpty() ? TextHistorieDokladu(oprava, n) : d.textHistorie, d.kcHistorie.value_or(suma));
}
