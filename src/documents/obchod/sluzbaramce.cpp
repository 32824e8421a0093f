/*
 * Looks up single records, lists and rates in the firm database, builds the statements a picker
 * runs, previews a document number and writes an item's barcode. Functions that take a transaction
 * work inside the caller's, so their reads share its view of the data; those that take a database
 * open their own, for plain reads through VeCteni. Values reach the statements as bound
 * parameters, while table names and warehouse lists, which become part of the text, are checked
 * first. The barcode write is the one change kept here, and it goes through the piece-of-work
 * runner.
 */
#include "documents/obchod/sluzbaramce.h"
#include <stdexcept>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"

namespace obchod::ramec {

namespace {

// The key is named :K in all these statements, because NactiZaznam binds that one name whatever
// record is asked for. A new statement must keep the name.
QString dotazZaznamu(Zaznam co)
{
    switch (co) {
    case Zaznam::Stredisko: return QStringLiteral("select STRED from HC51 where STRED = :K");
    case Zaznam::Vykon: return QStringLiteral("select VYKON from HC53 where VYKON = :K");
    case Zaznam::Zakazka: return QStringLiteral("select * from V021 where ZAKAZKA = :K");
    case Zaznam::Firma: return QStringLiteral("select * from H031 where CISLO = :K");
    case Zaznam::FormaUhrady: return QStringLiteral("select * from HC07 where FORMAUHR = :K");
    case Zaznam::ObchodniZastupce: return QStringLiteral("select NAZEV from SC08 where KOD = :K");
    case Zaznam::UctyFirmy:
        return QStringLiteral("select CISLOUCTU, SMER, MENA, IBAN, BIC from H032 where CISLO = :K order by RADEK descending");
    }
    // Reached when a value has no case above; with no default in the switch, a compiler can warn
    // about an enumerator left out.
    throw std::logic_error("unknown record of the trade frame");
}

// `sql` must contain both :S and :B, as both are bound by name. The answer is taken before the
// query closes, and VeCteni then ends the transaction.
bool existuje(db::Database& data, const QString& sql, const QString& a, const QString& b)
{
    return VeCteni(data, [&](db::Transaction& tr) {
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("S")).setString(a);
        q.ParamByName(QStringLiteral("B")).setString(b);
        q.ExecQuery();
        const bool je = !q.Eof();
        q.Close();
        return je;
    });
}

} // namespace

bool NactiZaznam(db::Transaction& tr, Zaznam co, const QVariant& klic, MemTable& cil)
{
    db::Query q(tr, dotazZaznamu(co));
    q.ParamByName(QStringLiteral("K")).setValue(klic);
    q.ExecQuery();
    // The rows go into `cil` first and the result is read from there, since filling it moves the
    // query on.
    NaplnZDotazu(cil, q);
    return !cil.IsEmpty();
}

bool NactiZaznam(db::Database& data, Zaznam co, const QVariant& klic, MemTable& cil)
{
    return VeCteni(data, [&](db::Transaction& tr) { return NactiZaznam(tr, co, klic, cil); });
}

bool MaRadky(db::Transaction& tr, const QString& tabulka)
{
    // A table name cannot be a bound parameter, so it is checked before it joins the text. The
    // order matters: a malformed name stops at the first test, and a table that does not exist
    // would make the select fail.
    if (!PlatnyNazevTabulky(tabulka) || !db::tableExists(tr, tabulka)) return false;
    db::Query q(tr, QStringLiteral("select first 1 1 from ") + tabulka);
    q.ExecQuery();
    const bool ma = !q.Eof();
    q.Close();
    return ma;
}

bool MaRadky(db::Database& data, const QString& tabulka)
{
    return VeCteni(data, [&](db::Transaction& tr) { return MaRadky(tr, tabulka); });
}

bool AnalytikaStrediska(db::Database& data, const QString& stred, const QString& anal)
{
    return existuje(data, QStringLiteral("select 1 from HC52 where STRED = :S and ANAL = :B"), stred, anal);
}

bool VykonStrediska(db::Database& data, const QString& stred, const QString& vykon)
{
    return existuje(data, QStringLiteral("select 1 from HC54 where STRED = :S and VYKON = :B"), stred, vykon);
}

QString DotazVyberu(Vyber v)
{
    switch (v) {
    case Vyber::AnalytikyStrediska: return QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED");
    case Vyber::VykonyStrediska:
        // The left join keeps a performance of the centre that has no row in HC53; its name is
        // then null.
        return QStringLiteral("select A.*, B.Nazev from HC54 A left join HC53 B on B.Vykon = A.Vykon where A.Stred = :STRED");
    case Vyber::UctyFirmy:
        return QStringLiteral("SELECT CISLOUCTU,SMER,MENA,IBAN,BIC FROM H032 WHERE CISLO = :CISLO ORDER BY RADEK DESCENDING");
    case Vyber::KontaktyDodani:
        return QStringLiteral("select CKP,JMENO,TELEFON,MISTO,ULICE,PSC,EMAIL from H033 where CISLO = :CISLO order by JMENO");
    case Vyber::KontaktyFirmy:
        return QStringLiteral("select CKP,JMENO,TELEFON,MISTO,ULICE,EMAIL from H033 where CISLO = :CISLO order by JMENO");
    }
    throw std::logic_error("unknown list of the trade frame");
}

QString DotazDruhuPohybu(bool znakV)
{
    return QStringLiteral("select Dp,Znak,NazevDp from UC11 where Znak = ") +
           (znakV ? QStringLiteral("'V'") : QStringLiteral("'P'"));
}

QString DotazSkladu(const QString& seznam)
{
    // The list is pasted into the statement, so one foreign character refuses it whole: "1,10"
    // passes, "1, 10" throws because of the blank.
    for (const QChar c : seznam)
        if (!c.isDigit() && c != QLatin1Char(',')) throw std::invalid_argument("a warehouse list holds only numbers");
    return QStringLiteral("select Sklad,Nazev from SC04 where Sklad in (") + seznam + QStringLiteral(") order by Sklad");
}

QString DotazTypuDPH(const QString& druhDPH, bool osvobozeny)
{
    // For "P" with `osvobozeny` the filter takes DRUH S0 and those starting with N or X; for "U"
    // it takes S0 and those starting with P, and `osvobozeny` changes nothing. Another kind leaves
    // the statement without a where.
    QString dotaz = QStringLiteral("SELECT TYPDPH,POPIS,NAROK,S_1 FROM HC06");
    if (druhDPH == QLatin1String("P"))
        dotaz += QStringLiteral(" WHERE (DRUH='S0') OR (DRUH STARTING 'N')") +
                 (osvobozeny ? QStringLiteral(" OR (DRUH STARTING 'X')") : QString());
    else if (druhDPH == QLatin1String("U"))
        dotaz += QStringLiteral(" WHERE (DRUH='S0') OR (DRUH STARTING 'P')");
    return dotaz;
}

QStringList Meny(db::Transaction& tr)
{
    QStringList meny;
    db::Query q(tr, QStringLiteral("SELECT KOD FROM HS03 ORDER BY KOD"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) meny << q.FieldByName(QStringLiteral("KOD")).AsString().left(3);
    // Sorted again because the codes were cut to three characters and the database's collation may
    // order them differently from QString.
    meny.sort();
    return meny;
}

std::vector<SazbyZeme> SazbyZemi(db::Transaction& tr)
{
    std::vector<SazbyZeme> sazby;
    // A country whose standard rate is null drops out too, as null fails the comparison with 0.
    db::Query o(tr, QStringLiteral("select KodZeme, ZaklSazba, SnizSazba"
                                   "  from HS09"
                                   " where ZaklSazba > 0"
                                   " order by KodZeme"));
    for (o.ExecQuery(); !o.Eof(); o.Next())
        sazby.push_back({o.FieldByName(QStringLiteral("KodZeme")).AsString().trimmed(),
                         o.FieldByName(QStringLiteral("ZaklSazba")).AsCurrency(),
                         o.FieldByName(QStringLiteral("SnizSazba")).AsCurrency()});
    return sazby;
}

std::optional<Currency> KurzMeny(db::Transaction& tr, const QString& kod)
{
    db::Query q(tr, QStringLiteral("select Kurz from HS03"
                                   " where (Kod = :Kod)"));
    // "eurx" is looked up as "EUR".
    q.ParamByName(QStringLiteral("Kod")).setString(kod.left(3).toUpper());
    q.ExecQuery();
    // Eof is tested first, since without a row there is no field to read. A null rate comes back
    // as none, so the caller can tell it from a rate of 0.
    if (q.Eof() || q.field(0).isNull()) return std::nullopt;
    return q.field(0).AsCurrency();
}

QString CisloKartyPodle(db::Transaction& tr, bool celniKod, const QString& hodnota)
{
    // A column name cannot be bound, so the flag picks between two fixed statements.
    db::Query q(tr, celniKod ? QStringLiteral("select Cislo from S010 where JK = :HODNOTA")
                             : QStringLiteral("select Cislo from S010 where Oznaceni = :HODNOTA"));
    q.ParamByName(QStringLiteral("HODNOTA")).setString(hodnota);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString();
}

int64_t NahledCislaDokladu(db::Database& data, const QString& typK, int kod, bool prijataFaktura)
{
    // VeCteni does not fit here: it is read-only and commits, while this work must end in a
    // rollback.
    db::Transaction tr(data);
    tr.start();
    db::Query q(tr);
    const int64_t cislo = prijataFaktura ? VolneCislo(typK, kod, true, q, QStringLiteral("H021"), QStringLiteral("FAKTURA"))
                                         : DalsiCislo(typK, kod, false, q);
    // Only shown: the number is reserved when the document is written.
    tr.rollback();
    return cislo;
}

void NactiPolozkyReklamace(db::Transaction& tr, int64_t reklamace, MemTable& radky)
{
    if (!radky.isActive() || !db::tableExists(tr, QStringLiteral("V807"))) return;
    // The left join keeps a complaint line whose item has no card; the card's columns are then
    // null and get skipped below.
    db::Query q(tr, QStringLiteral("select A.*, C.Nazev, C.Popis, C.MJ, C.Cena, C.PCena, C.PCenaD,"
                                   "       C.Sk, C.Druh, C.Typ1, C.Typ2, C.TypD, C.KatSlev"
                                   "  from V807 A left join S010 C on C.Cislo = A.Cislo"
                                   " where CisRekl = :CisRekl"
                                   " order by ID"));
    q.ParamByName(QStringLiteral("CisRekl")).setInteger(reklamace);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        try {
            radky.Append();
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QString n = q.fieldName(i).toUpper();
                const QString cil = n == QLatin1String("MNOZSTVI") ? QStringLiteral("MNOZ") : n;
                // Columns are matched by name, so a quantity of 3 in MNOZSTVI lands in MNOZ and a
                // column the buffer lacks is passed over. Nulls are not written, which leaves what
                // Append put there. If a name comes twice, the later value that is not null wins.
                if (radky.hasField(cil) && !q.field(i).isNull()) radky.FieldByName(cil).setValue(q.field(i).AsVariant());
            }
            radky.Post();
        } catch (const std::exception&) {
            // Drops the half-filled row so that the next Append starts clean; the remaining lines
            // still load. The state is tested because the failure may come when no row is being
            // edited.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    q.Close();
}

TVysledekUkonu ZapisCarovyKod(db::Database& data, const QString& cislo, const QString& kod)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFrameSF0.ZapisCarKod");
    u.zprava = kZpravaCarKodu;
    // Captures `cislo` and `kod` by reference, so the work must run before this function returns,
    // as it does below.
    u.prace = [&](TTransakceKnihy& t) {
        // Thrown inside the work, ahead of the update, so the runner handles it like a database
        // failure. A code of 15 characters passes, one of 16 does not.
        if (kod.size() > kDelkaCarKodu)
            throw std::runtime_error(QStringLiteral("Čárový kód je delší než %1 znaků.").arg(kDelkaCarKodu).toStdString());
        db::Query q(t.rok, QStringLiteral("UPDATE S010 SET CARKOD = :CARKOD  WHERE CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CARKOD")).setString(kod);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo.left(15));
        q.ExecQuery();
    };
    db::Transaction rok(data);
    // The failure's change-log row names the item and the code, as the frame always did.
    return TProvadecUkonu(rok).Proved(u, cislo, kod);
}

} // namespace obchod::ramec
