/*
 * Reads what the item editor shows and supplies the statements its pick lists run. Each function
 * works in the transaction it is given and leaves commit and rollback to the caller. Values are
 * bound as parameters; where a column or table name has to enter the SQL text, it is first
 * compared with a fixed list or checked against the catalogue. SestavTextPolozky is the most
 * involved part: it checks all look-ups of a template through rozeberToken and only then runs them
 * through hodnotaTokenu.
 */
#include "stock/polozky/sluzbaeditoru.h"
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"

namespace stock {

// ============================================================================ the item row

bool NactiPolozku(db::Transaction& tr, const QString& cislo, MemTable& s010)
{
    db::Query q(tr, QStringLiteral("SELECT * FROM S010 WHERE CISLO = :CISLO"));
    // The number is brought to its stored form here, so " ab12 " finds AB12. NajdiPolozku binds
    // its number exactly as given.
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed().toUpper());
    q.ExecQuery();
    // Tested before Append, so an unknown number does not leave an empty row in the table.
    if (q.Eof()) return false;
    s010.Append();
    KopirujVetu(s010, q);
    s010.Post();
    return true;
}

bool NajdiPolozku(db::Transaction& tr, const QString& cislo, QString& nazev, QString& popis)
{
    db::Query q(tr, QStringLiteral("SELECT CISLO,NAZEV,POPIS FROM S010 WHERE CISLO=:CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // When the number is not found, `nazev` and `popis` keep what they held before the call.
    if (q.Eof()) return false;
    nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
    popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
    return true;
}

QString NazevFirmy(db::Transaction& tr, int cislo)
{
    db::Query q(tr, QStringLiteral("SELECT NAZEV FROM H031  WHERE (CISLO = :CISLO)"));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString();
}

// ============================================================================ alternative items

void NactiAlternativniEditoru(db::Transaction& tr, const QString& cislo, MemTable& p012)
{
    // The left join keeps an alternative whose number has no row in S010; its name, description
    // and unit then come out null.
    db::Query q(tr, QStringLiteral("select A.*, B.Nazev, B.Popis, B.MJ"
                                   "  from S012 A left join S010 B on B.Cislo = A.Polozka"
                                   " where (A.Cislo = :Cislo)"
                                   " order by A.Polozka"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        try {
            p012.Append();
            KopirujVetu(p012, q);
            // Post can refuse a row by returning false as well as by raising. Both ways end in
            // Cancel, so that the next Append does not meet a half-filled row.
            if (!p012.Post()) p012.Cancel();
        } catch (const MemTableError&) {   // a row the table cannot hold is skipped
            p012.Cancel();
        }
    }
}

// Gives an empty string for any other column or operator, compared exactly, so "nazev" in lower
// case is refused too. The caller has to test for it before running the statement.
QString DotazHledaniAlternativni(const QString& sloupec, const QString& op)
{
    // Only our own column names and operators make it into the statement.
    const bool sloupecOk = sloupec == QLatin1String("CISLO") || sloupec == QLatin1String("NAZEV")
                           || sloupec == QLatin1String("POPIS");
    const bool opOk = op == QLatin1String("STARTING") || op == QLatin1String("CONTAINING");
    if (!sloupecOk || !opOk) return {};
    // Only the column is put into upper case here. STARTING compares case, so its text must arrive
    // in upper case: "KOL" finds "Kolo", "kol" does not. CONTAINING ignores case by itself.
    return QStringLiteral("select CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD from S010 where (upper(") + sloupec
           + QStringLiteral(" collate PXW_CSY) ") + op + QStringLiteral(" :HLEDANY)");
}

// ============================================================================ code lists beside the fields

QString DotazNazvuKodu(const QString& sloupec)
{
    // This list has two columns, code and name. The STAT lists share the table SC09, told apart by
    // DRUH, and have DRUH in front of the code and name.
    if (sloupec == QLatin1String("KATSLEV")) return QStringLiteral("SELECT KATSLEV,NAZEV FROM SC11");
    if (sloupec == QLatin1String("STAT1")) return QStringLiteral("SELECT DRUH,KOD,NAZEV FROM SC09 WHERE DRUH='1'");
    if (sloupec == QLatin1String("STAT2")) return QStringLiteral("SELECT DRUH,KOD,NAZEV FROM SC09 WHERE DRUH='2'");
    if (sloupec == QLatin1String("STAT3")) return QStringLiteral("SELECT DRUH,KOD,NAZEV FROM SC09 WHERE DRUH='3'");
    return {};
}

QString DotazZnacek() { return QStringLiteral("select KodZ,Znacka from SC18"); }

// ============================================================================ the price list of the price code

QString SloupecDruhuCeny(const QString& druh)
{
    if (druh == QLatin1String("C0")) return QStringLiteral("PCENA");
    if (druh == QLatin1String("C8")) return QStringLiteral("PCENAD");
    // Exactly two characters with a digit from 1 to 5: "C3" gives PCENA3, while "C6" and "C10"
    // give an empty string. Lower case is not recognised, which is why NactiPopisyCen returns the
    // kinds in upper case.
    if (druh.size() == 2 && druh.at(0) == QLatin1Char('C') && druh.at(1) >= QLatin1Char('1') && druh.at(1) <= QLatin1Char('5'))
        return QStringLiteral("PCENA") + druh.at(1);
    return {};
}

std::vector<PopisCeny> NactiPopisyCen(db::Transaction& tr, const QString& kodC)
{
    std::vector<PopisCeny> v;
    db::Query q(tr, QStringLiteral("select * from SC13 where KodC = :KodC"));
    q.ParamByName(QStringLiteral("KodC")).setString(kodC);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        PopisCeny p;
        p.druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed().toUpper();
        p.text = q.FieldByName(QStringLiteral("TEXT")).AsString();
        p.mena = q.FieldByName(QStringLiteral("MENA")).AsString();
        p.cervena = q.FieldByName(QStringLiteral("TYPC")).AsInteger() == 1;
        v.push_back(p);
    }
    return v;
}

std::vector<std::pair<QString, QString>> NactiLokalniTexty(db::Transaction& tr, const QString& cislo,
                                                           const QString& jazyk)
{
    std::vector<std::pair<QString, QString>> v;
    db::Query q(tr, QStringLiteral("select Nazev, Text1, Text2 from S037"
                                   " where Cislo = :Cislo"
                                   "   and Jazyk = :Jazyk"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ParamByName(QStringLiteral("Jazyk")).setString(jazyk);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // The second text, where there is one, is the one shown.
        const QString t2 = q.field(2).AsString();
        // For a long column Text1 may hold only the first 100 characters, as UkonZapisuPrekladu
        // writes it, so Text2 has to win when it is filled. Short columns have it null and fall
        // back to Text1.
        v.emplace_back(q.field(0).AsString().trimmed(), t2.isEmpty() ? q.field(1).AsString() : t2);
    }
    return v;
}

std::vector<std::pair<QString, Currency>> NactiLokalniCeny(db::Transaction& tr, const QString& cislo,
                                                           const QString& kodC)
{
    std::vector<std::pair<QString, Currency>> v;
    db::Query q(tr, QStringLiteral("select Druh, Cena from S039"
                                   " where Cislo = :Cislo"
                                   "   and KodC = :KodC"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ParamByName(QStringLiteral("KodC")).setString(kodC);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.emplace_back(q.field(0).AsString().trimmed().toUpper(), q.field(1).AsCurrency());
    return v;
}

// ============================================================================ composed names

namespace {

// One parsed look-up token. The order of the members matters, since rozeberToken fills them by
// position. An empty `klic1` means a look-up without a condition.
struct DotazSablony {
    QString sloupec, tabulka, klic1, hodnota1, klic2, hodnota2;
};

// The parts of a look-up token, checked; an error text otherwise.
QString rozeberToken(db::Transaction& tr, const MemTable& polozka, const QString& token, DotazSablony& d)
{
    // The leading "#" is dropped and the rest split into up to six parts.
    // "#NAZEV#SC09#DRUH#2#KOD#@STAT2" reads NAZEV from SC09 where DRUH is 2 and KOD equals the
    // item's STAT2. Missing parts become empty, and anything after the sixth is ignored.
    const QStringList c = token.mid(1).split(QLatin1Char('#'));
    auto cast = [&](int i) { return i < c.size() ? c.at(i).trimmed() : QString(); };
    // Names are put into upper case for the catalogue checks; the two values keep their case
    // because they are compared with stored data.
    d = {cast(0).toUpper(), cast(1).toUpper(), cast(2).toUpper(), cast(3), cast(4).toUpper(), cast(5)};
    // The form of the name is tested before the catalogue is asked. These checks are what allows
    // hodnotaTokenu to put the names straight into its statement.
    if (d.tabulka.isEmpty() || !PlatnyNazevTabulky(d.tabulka) || !db::tableExists(tr, d.tabulka))
        return QStringLiteral("neznámá tabulka \"%1\"").arg(d.tabulka);
    const QString sloupce[] = {d.sloupec, d.klic1, d.klic2};
    for (int i = 0; i < 3; ++i) {
        const QString& s = sloupce[i];
        // Either key may be missing, but the column to read, at index 0, may not.
        if (s.isEmpty() && i > 0) continue;
        if (s.isEmpty() || !PlatnyNazevTabulky(s) || !db::columnExists(tr, d.tabulka, s))
            return QStringLiteral("neznámý sloupec \"%1\" tabulky %2").arg(s, d.tabulka);
    }
    // With only the second key the statement would get its AND without a WHERE.
    if (d.klic1.isEmpty() && !d.klic2.isEmpty()) return QStringLiteral("druhý klíč bez prvního v \"%1\"").arg(token);
    // Checked here so that hodnotaTokenu can fetch the item's column without testing for it again.
    for (const QString& h : {d.hodnota1, d.hodnota2})
        if (h.startsWith(QLatin1Char('@')) && !polozka.hasField(h.mid(1)))
            return QStringLiteral("neznámý sloupec položky \"%1\"").arg(h.mid(1));
    return {};
}

// Expects a look-up that rozeberToken has accepted. With several matching rows the first one
// returned counts, and the statement sets no order; with none the token adds nothing to the text.
QString hodnotaTokenu(db::Transaction& tr, const MemTable& polozka, const DotazSablony& d)
{
    auto hodnota = [&](const QString& h) {
        return h.startsWith(QLatin1Char('@')) ? polozka.FieldByName(h.mid(1)).AsString() : h;
    };
    QString sql = QStringLiteral("SELECT ") + d.sloupec + QStringLiteral(" FROM ") + d.tabulka;
    if (!d.klic1.isEmpty()) sql += QStringLiteral(" WHERE (") + d.klic1 + QStringLiteral(" = :HODNOTA1)");
    if (!d.klic2.isEmpty()) sql += QStringLiteral("   AND (") + d.klic2 + QStringLiteral(" = :HODNOTA2)");
    db::Query q(tr, sql);
    if (!d.klic1.isEmpty()) q.ParamByName(QStringLiteral("HODNOTA1")).setString(hodnota(d.hodnota1));
    if (!d.klic2.isEmpty()) q.ParamByName(QStringLiteral("HODNOTA2")).setString(hodnota(d.hodnota2));
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString();
}

}   // namespace

// On failure `text` stays as it was, because it is cleared only after every look-up has passed.
// `chyba` then names the first token found wrong.
bool SestavTextPolozky(db::Transaction& tr, const MemTable& polozka, const QString& sablona, QString& text,
                       QString& chyba)
{
    const QStringList tokeny = OrizniZprava(QLatin1Char(';'), sablona).split(QLatin1Char(';'));
    // Runs parallel to the tokens, so a look-up is found again by the index of its token. The
    // entries of the other tokens stay empty and are not used.
    std::vector<DotazSablony> dotazy(size_t(tokeny.size()));
    // Every look-up is checked before anything is built.
    for (int i = 0; i < tokeny.size(); ++i) {
        if (!tokeny.at(i).startsWith(QLatin1Char('#'))) continue;
        chyba = rozeberToken(tr, polozka, tokeny.at(i), dotazy[size_t(i)]);
        if (!chyba.isEmpty()) return false;
    }
    text.clear();
    for (int i = 0; i < tokeny.size(); ++i) {
        const QString& t = tokeny.at(i);
        if (t.startsWith(QLatin1Char('#'))) {
            text += hodnotaTokenu(tr, polozka, dotazy[size_t(i)]);
        } else if (t == QLatin1String(" ")) {
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            text += QLatin1Char(' ');
        } else if (!t.isEmpty() && polozka.hasField(t)) {
            text += polozka.FieldByName(t).AsString();
        } else {
            // Whatever is neither a look-up nor a column of the item is taken literally, blanks
            // included, so " / " keeps both of its blanks. A word that is also a column name gives
            // the value of the column instead.
            text += t;
        }
    }
    return true;
}

// ============================================================================ the tyre side

QString NazevVyrobce(db::Transaction& tr, const QString& kod)
{
    // Group 2 of SC09 is the same list that DotazNazvuKodu offers for STAT2.
    db::Query q(tr, QStringLiteral("SELECT NAZEV FROM SC09 WHERE DRUH = '2' AND KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setString(kod.trimmed());
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

// The maximum is that of a text column, so numbers compare character by character: with prefix
// "A", "A9" is higher than "A10". Numbers of equal length with leading zeros sort as expected.
QVariant NejvyssiCisloPolozky(db::Transaction& tr, const QString& predpona)
{
    db::Query q(tr, QStringLiteral("select max(Cislo) as MaxCislo  from S010 where Cislo starting :Cis14"));
    q.ParamByName(QStringLiteral("Cis14")).setString(predpona);
    q.ExecQuery();
    // The aggregate returns a row even when no number has the prefix, so the null value is what
    // shows that there is none.
    if (q.Eof() || q.field(0).isNull()) return {};
    return q.field(0).AsString();
}

void RokDezenu(db::Transaction& tr, const QString& dezen, QVariant& rok, QVariant& mes)
{
    // Both results are cleared first, so values of a pattern looked up earlier do not remain when
    // this one is not stored. Year and month are then set independently, and either may stay null.
    rok = mes = QVariant();
    db::Query q(tr, QStringLiteral("select Rok,Mes from S111 where Dezen = :Dezen"));
    q.ParamByName(QStringLiteral("Dezen")).setString(dezen);
    q.ExecQuery();
    if (q.Eof()) return;
    if (!q.field(0).isNull()) rok = q.field(0).AsInteger();
    if (!q.field(1).isNull()) mes = q.field(1).AsInteger();
}

QString DotazDezenu()
{
    // The caller has to bind KODVYR before running it.
    return QStringLiteral("select Dezen,Rok,Mes,NazevD1,NazevD2,PopisD,KodVyr,NazevFoto from S111"
                          " where (KodVyr = :KODVYR)");
}

QString FotoDezenu(db::Transaction& tr, const QString& vyrobce, const QString& dezen)
{
    // The maker is part of the condition, so a pattern of the same name from another maker does
    // not supply its picture.
    db::Query q(tr, QStringLiteral("select NazevFoto from S111 where (KodVyr = :KODVYR) and (Dezen = :DEZEN)"));
    q.ParamByName(QStringLiteral("KODVYR")).setString(vyrobce);
    q.ParamByName(QStringLiteral("DEZEN")).setString(dezen);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

void NactiVariantyPolozky(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select A.*  from S112 A where (A.Cislo = :Cislo) order by A.Por"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        try {
            t.Append();
            // Fields are matched by name and those `t` lacks are passed over, so the table decides
            // which columns it wants.
            for (int i = 0; i < q.fieldCount(); ++i)
                if (t.hasField(q.fieldName(i))) t.FieldByName(q.fieldName(i)).setValue(q.field(i).AsVariant());
            if (!t.Post()) t.Cancel();
        } catch (const MemTableError&) {
            t.Cancel();
        }
    }
}

}   // namespace stock
