/*
 * Builds the filters and queries of the card pages, writes the edits made there, deletes empty
 * cards and converts prices for display. PodminkaSkladuKaret and PodminkaStromu return SQL
 * conditions and put their values into a parameter map; DotazStranky joins such conditions into
 * the page's SELECT. SloupceStranky and SloupceOprav are the lists of column names that sorting
 * and writing are checked against, so column names from outside reach the SQL text just through
 * them. The writing functions work in the caller's transaction and do not commit; ZapisOpravyKaret
 * reports trouble by throwing.
 */
#include "stock/karty/sluzbas12.h"
#include "stock/sluzby/sklady.h"
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "stock/karty/kontext.h"
#include "stock/polozky/sluzbas11.h"

namespace stock {

// ============================================================================ warehouse lists

bool RozeberSeznamSkladu(const QString& text, QList<int>& sklady, QString& chyba)
{
    const auto seznam = SeznamSkladu(text);
    // A text that cannot be read leaves the list empty and the message filled, so an empty list
    // alone does not tell an error from a list with nothing in it; the return value does.
    sklady = seznam.value_or(QList<int>{});
    chyba = seznam ? QString()
                   : QStringLiteral("Seznam skladů \"") + text
                         + QStringLiteral("\" není platný - zadejte čísla skladů oddělená čárkami (např. 1,3 nebo 1-3,7) !");
    return seznam.has_value();
}

bool PodminkaSkladuKaret(int mistni, const QString& mistniSklady, const QString& seznamSkladu2, QString& podminka,
                         QVariantMap& parametry, QString& chyba)
{
    podminka.clear();
    chyba.clear();
    // 1 takes the local warehouses and 2 the second list. Any other value means no restriction:
    // the condition stays empty and DotazStranky skips it.
    if (mistni != 1 && mistni != 2) return true;
    QList<int> sklady;
    if (!RozeberSeznamSkladu(mistni == 1 ? mistniSklady : seznamSkladu2, sklady, chyba)) {
        podminka = QStringLiteral("(1 = 0)");
        return false;
    }
    // An empty list must show no cards. An empty condition would do the opposite and let every
    // warehouse through, hence the condition that is never true.
    if (sklady.isEmpty()) {
        podminka = QStringLiteral("(1 = 0)");
        return true;
    }
    QStringList jmena;
    for (int i = 0; i < sklady.size(); ++i) {
        // The names follow the position in the list, not the warehouse number: warehouses 1 and 3
        // give "(SKLAD IN (:SKL_1,:SKL_2))" with the values 1 and 3. They are added to `parametry`
        // without clearing it, so the map can collect the values of several conditions.
        const QString j = QStringLiteral("SKL_%1").arg(i + 1);
        jmena << QLatin1Char(':') + j;
        parametry.insert(j, sklady[i]);
    }
    podminka = QStringLiteral("(SKLAD IN (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
    return true;
}

// ============================================================================ the grids of the pages

QString SloupceStranky(StrankaKaret s)
{
    // DotazStranky splits this text at the commas to check the sort columns, so the names must
    // stay in upper case and without spaces.
    switch (s) {
    case StrankaKaret::Ceny: return QStringLiteral("SKLAD,CISLO,NAZEV,POPIS,ZUST,MJ,PCENA,PCENAD");
    case StrankaKaret::Limity: return QStringLiteral("SKLAD,CISLO,NAZEV,POPIS,ZUST,MJ,PCENA,PCENAD,MIN_1,MAX_1");
    case StrankaKaret::Poloha: return QStringLiteral("SKLAD,CISLO,NAZEV,POPIS,ZUST,MJ,PCENA,PCENAD,POLOHA");
    }
    return {};
}

// ZapisOpravyKaret accepts just these names and compares them with keys turned to upper case, so
// they must be written in upper case here.
QStringList SloupceOprav(StrankaKaret s)
{
    switch (s) {
    case StrankaKaret::Ceny: return {QStringLiteral("PCENA"), QStringLiteral("PCENAD")};
    case StrankaKaret::Limity: return {QStringLiteral("MIN_1"), QStringLiteral("MAX_1")};
    case StrankaKaret::Poloha: return {QStringLiteral("POLOHA")};
    }
    return {};
}

QString PopisOprav(StrankaKaret s)
{
    switch (s) {
    case StrankaKaret::Ceny: return QStringLiteral("prodejní ceny");
    case StrankaKaret::Limity: return QStringLiteral("limity");
    case StrankaKaret::Poloha: return QStringLiteral("poloha");
    }
    return {};
}

QString DotazStranky(StrankaKaret s, const QStringList& podminky, const QString& poradi)
{
    QString sql = QStringLiteral("SELECT ") + SloupceStranky(s) + QStringLiteral(" FROM S011");
    QString spojka = QStringLiteral(" where ");
    for (const QString& p : podminky) {
        // A skipped condition leaves the joining word alone, so the first one really used gets
        // "where" and the later ones "and". Conditions are joined without brackets added; one that
        // contains "or" has to bring its own.
        if (p.isEmpty() || p.startsWith(QLatin1Char('#'))) continue;
        sql += spojka + p;
        spojka = QStringLiteral("   and ");
    }
    QStringList o;
    const QStringList sloupce = SloupceStranky(s).split(QLatin1Char(','));
    for (QString c : poradi.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        c = c.trimmed().toUpper();
        // The SELECT has no alias A, so the prefix is cut off: "a.cislo desc" becomes "CISLO
        // DESC".
        if (c.startsWith(QLatin1String("A."))) c = c.mid(2);
        const QString jmeno = c.section(QLatin1Char(' '), 0, 0);
        const QString smer = c.section(QLatin1Char(' '), 1).trimmed();
        // Sort columns cannot be bound as parameters, so a name goes into the text just when the
        // page shows it. "nazev desc, xyz, a.cislo" therefore sorts by NAZEV DESC,CISLO, and
        // POLOHA is ignored on the price page.
        if (!sloupce.contains(jmeno) || !JeIdentifikator(jmeno)) continue;
        o << (smer == QLatin1String("DESC") ? jmeno + QStringLiteral(" DESC") : jmeno);
    }
    if (o.isEmpty()) o << QStringLiteral("SKLAD") << QStringLiteral("CISLO");
    return sql + QStringLiteral("  ORDER BY ") + o.join(QLatin1Char(','));
}

QString KontrolaOprav(StrankaKaret s, const std::vector<OpravaKarty>& opravy)
{
    // The other pages edit no text, so there is nothing to measure. The first location that is too
    // long ends the check, and the message names that card.
    if (s != StrankaKaret::Poloha) return {};
    for (const OpravaKarty& o : opravy) {
        const QString p = o.hodnoty.value(QStringLiteral("POLOHA")).toString();
        if (p.size() > MaxDelkaPolohy)
            return QStringLiteral("Poloha ve skladě může mít nejvýše %1 znaků (karta %2 / %3 má %4) - nic nebylo zapsáno !")
                .arg(MaxDelkaPolohy)
                .arg(o.sklad)
                .arg(o.cislo)
                .arg(p.size());
    }
    return {};
}

void ZapisOpravyKaret(db::Transaction& tr, StrankaKaret s, const std::vector<OpravaKarty>& opravy, int sync, int cu)
{
    if (opravy.empty()) return;
    // The whole batch is checked before the first update, so a location that is too long on the
    // last card stops the first one from being written too. The later throws come after some
    // updates may have run; undoing those is up to the caller's transaction.
    const QString chyba = KontrolaOprav(s, opravy);
    if (!chyba.isEmpty()) throw std::runtime_error(chyba.toStdString());
    const QStringList povolene = SloupceOprav(s);
    const bool ceny = s == StrankaKaret::Ceny;
    if (ceny) nastavKontext(tr, {QStringLiteral("CK"), 0, QStringLiteral("Oprava prodejních cen - karty"), cu});
    for (const OpravaKarty& o : opravy) {
        QStringList sety, nazvy;
        for (auto it = o.hodnoty.cbegin(); it != o.hodnoty.cend(); ++it) {
            const QString c = it.key().toUpper();
            // Only the page's own columns: the rest of the row is read-only there.
            if (!povolene.contains(c)) throw std::runtime_error(("a column the page does not edit: " + c).toStdString());
            nazvy << c;
            sety << c + QStringLiteral(" = :") + c;
        }
        if (sety.isEmpty()) continue;
        // The column names in the text have passed the check above and the values are bound. The
        // key parameters have names of their own, apart from those of the edited columns.
        db::Query q(tr, QStringLiteral("update S011 set ") + sety.join(QStringLiteral(", "))
                            + QStringLiteral(" where (SKLAD = :SKLAD_KLIC) and (CISLO = :CISLO_KLIC)"));
        for (const QString& c : nazvy) q.ParamByName(c).setValue(o.hodnoty.value(c));
        q.ParamByName(QStringLiteral("SKLAD_KLIC")).setInteger(o.sklad);
        q.ParamByName(QStringLiteral("CISLO_KLIC")).setString(o.cislo);
        q.ExecQuery();
        // No row updated means the card has gone since the page was loaded, and the batch stops
        // there.
        if (q.RowsAffected() != 1)
            throw std::runtime_error(("the card is no longer there: " + KlicKarty(o.sklad, o.cislo)).toStdString());
        // With `sync` up to 1 just the card changes, with 2 the item too, and with 3 also the
        // item's cards in the other warehouses. Any other higher value acts like 2.
        if (!ceny || sync <= 1) continue;
        // The card's prices as they are now, passed on to the item and, at 3, to its other cards.
        db::Query c(tr, QStringLiteral("select PCENA, PCENAD from S011 where (SKLAD = :SKLAD) and (CISLO = :CISLO)"));
        c.ParamByName(QStringLiteral("SKLAD")).setInteger(o.sklad);
        c.ParamByName(QStringLiteral("CISLO")).setString(o.cislo);
        c.ExecQuery();
        // An edit may hold just one of the two prices while the updates below write both, so the
        // pair is read back from the card after its update.
        const Currency pcena = c.FieldByName(QStringLiteral("PCENA")).AsCurrency();
        const Currency pcenad = c.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        c.Close();
        db::Query p(tr, QStringLiteral("UPDATE S010 SET\n  PCENA = :PCENA,\n  PCENAD = :PCENAD\n WHERE CISLO = :CISLO"));
        p.ParamByName(QStringLiteral("PCENA")).setCurrency(pcena);
        p.ParamByName(QStringLiteral("PCENAD")).setCurrency(pcenad);
        p.ParamByName(QStringLiteral("CISLO")).setString(o.cislo);
        p.ExecQuery();
        if (sync != 3) continue;
        // The card just written is left out. When one batch edits two cards of an item at 3, the
        // later edit wins: card 1 at 100 and then card 2 at 120 leaves both at 120.
        db::Query k(tr, QStringLiteral("UPDATE S011 SET\n  PCENA = :PCENA,\n  PCENAD = :PCENAD\n"
                                       " WHERE (CISLO = :CISLO) AND (SKLAD <> :SKLAD)"));
        k.ParamByName(QStringLiteral("PCENA")).setCurrency(pcena);
        k.ParamByName(QStringLiteral("PCENAD")).setCurrency(pcenad);
        k.ParamByName(QStringLiteral("CISLO")).setString(o.cislo);
        k.ParamByName(QStringLiteral("SKLAD")).setInteger(o.sklad);
        k.ExecQuery();
    }
    if (ceny) zrusKontext(tr);
}

// ============================================================================ deleting

QString KlicKarty(int sklad, const QString& cislo)
{
    return QString::number(sklad) + QStringLiteral("++") + cislo;
}

bool RozlozKlicKarty(const QString& klic, int& sklad, QString& cislo)
{
    // The first "++" separates, so an item number may contain the same characters: "3++A++B" gives
    // warehouse 3 and "A++B". Without a separator the outputs are untouched; with a warehouse that
    // is no number they are already overwritten when false is returned.
    const int i = int(klic.indexOf(QStringLiteral("++")));
    if (i < 0) return false;
    bool ok = false;
    sklad = klic.left(i).trimmed().toInt(&ok);
    cislo = klic.mid(i + 2);
    return ok;
}

QStringList ZrusPrazdneKarty(db::Transaction& tr, const QStringList& klice)
{
    QStringList zrusene;
    // The test for emptiness is part of the DELETE itself, so no movement can slip in between a
    // check and the deletion. A null in one of these columns is not equal to 0 and keeps the card.
    db::Query d(tr, QStringLiteral("delete from S011\n"
                                   " where (Sklad = :SKLAD) AND (Cislo = :CISLO)\n"
                                   "   and (Mnoz = 0) and (KMnoz = 0) and (PNMnoz = 0)\n"
                                   "   and (Prijem = 0) and (KPrijem = 0) and (PNPrijem = 0)\n"
                                   "   and (Vydej = 0) and (KVydej = 0) and (PNVydej = 0)\n"
                                   "   and (NPrijem = 0) and (NVydej = 0)"));
    db::Query c(tr, QStringLiteral("select count(1) as Pocet from S011 where (Sklad = :SKLAD) AND (Cislo = :CISLO)"));
    for (const QString& k : klice) {
        int sklad = 0;
        QString cislo;
        if (!RozlozKlicKarty(k, sklad, cislo)) continue;
        d.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        d.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        d.ExecQuery();
        c.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        c.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        c.ExecQuery();
        // The result is decided by whether the card still exists, not by the number of deleted
        // rows, so a key whose card was gone beforehand is also returned. Keys that cannot be
        // split are passed over and do not appear in the result.
        if (c.FieldByName(QStringLiteral("Pocet")).AsInteger() == 0) zrusene << k;
        c.Close();
    }
    return zrusene;
}

// ============================================================================ display currency

std::vector<KurzMeny> NactiKurzyMen(db::Transaction& tr)
{
    std::vector<KurzMeny> v;
    // Zero rates are left out because CenaVMene divides by the rate, and CZK because it is the
    // currency the prices are already in.
    db::Query q(tr, QStringLiteral("select Kod,Kurz from HS03\n where (Kurz <> 0) and (Kod <> 'CZK')\n order by Kod"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.FieldByName(QStringLiteral("Kod")).AsString().trimmed(), q.FieldByName(QStringLiteral("Kurz")).AsCurrency()});
    return v;
}

QString PolozkaMeny(const KurzMeny& k)
{
    // VolbaMeny reads this text back by position: three characters of code, a space, then the
    // number. Any change to the layout has to be made in both.
    return k.kod + QLatin1Char(' ') + format::currToStrF(k.kurz, format::FloatFormat::Number, 18, 4).rightJustified(9);
}

KurzMeny VolbaMeny(const QString& polozka)
{
    KurzMeny k{polozka.left(3), Currency::fromInt(1)};
    QString t = polozka.mid(4);
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    // Thousand separators must go before the decimal separator becomes a dot. With a dot for
    // thousands and a comma for decimals, "1.234,5000" gives 1234.5000; in the reverse order the
    // decimal point would be removed as well. If the rest is still no number, the rate stays 1 and
    // prices are shown unchanged.
    t.remove(format::settings().thousandSeparator);
    t.replace(format::settings().decimalSeparator, QLatin1Char('.'));
    if (const auto c = Currency::parse(t)) k.kurz = *c;
    return k;
}

Currency CenaVMene(Currency cena, Currency kurz)
{
    // A rate of zero or below would make the division fail or turn the sign, so the price comes
    // back as it is, without rounding. Otherwise 1000 at a rate of 25.305 gives 39.52.
    if (kurz <= Currency() || kurz == Currency::fromInt(1)) return cena;
    return Zaokrouhli(-2, cena / kurz);
}

// ============================================================================ prices with and without VAT

std::optional<Currency> DruhaCena(const QString& sloupec, Currency hodnota, const QString& typD)
{
    return PrepoctiCenuDPH(sloupec, hodnota, typD);
}

// ============================================================================ the item-tree filter

QSet<QString> SloupcePolozek(db::Transaction& tr)
{
    QSet<QString> s;
    // Reads the column names from Firebird's system table. They are stored in upper case, which
    // PodminkaStromu relies on when it looks up a column.
    db::Query q(tr, QStringLiteral("select trim(RDB$FIELD_NAME) as F from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'S010'"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) s.insert(q.FieldByName(QStringLiteral("F")).AsString().trimmed().toUpper());
    return s;
}

// Way 1 looks for the nodes in the item's UZELV column, way 3 in the S053 rows of one tree, and
// way 2 compares the texts along the path with columns of the item. An empty result means no
// filter. `sloupecCisla` goes into the SQL as it stands, so it must be a column name chosen by the
// program.
QString PodminkaStromu(int zpusob, const QList<int>& uzly, const std::vector<UzelCesty>& cesta, const QStringList& klicV,
                       int stromID, const QSet<QString>& sloupcePolozek, QVariantMap& parametry, const QString& sloupecCisla)
{
    const auto seznamUzlu = [&] {
        QStringList j;
        for (int u : uzly) j << QString::number(u);   // integers of the tree, written as numbers
        return j.join(QLatin1Char(','));
    };
    if (zpusob == 1) {
        if (uzly.isEmpty() || !sloupcePolozek.contains(QStringLiteral("UZELV"))) return {};
        return QStringLiteral("(exists (select 1 from S010 P where P.Cislo = ") + sloupecCisla + QStringLiteral(" and P.UzelV in (") + seznamUzlu()
               + QStringLiteral(")))");
    }
    if (zpusob == 3) {
        if (uzly.isEmpty()) return {};
        parametry.insert(QStringLiteral("UZ_STROM"), stromID);
        return QStringLiteral("((select count(*) from S053 where Cislo = ") + sloupecCisla + QStringLiteral(" and Strom = :UZ_STROM and Uzel in (")
               + seznamUzlu() + QStringLiteral(")) > 0)");
    }
    if (zpusob != 2 || cesta.empty()) return {};
    QStringList casti;
    for (size_t i = 0; i < cesta.size(); ++i) {
        const UzelCesty& u = cesta[i];
        // `uroven` is a zero-based index into klicV; one beyond its end gives an empty name. A
        // single unusable level drops the whole condition, not just its own part.
        const QString sloupec = klicV.value(u.uroven).trimmed().toUpper();
        // A level without a column of the items, or a name that is no plain column, filters nothing.
        if (sloupec.isEmpty() || !JeIdentifikator(sloupec) || !sloupcePolozek.contains(sloupec)) return {};
        const QString jmeno = QStringLiteral("UZ_%1").arg(i);
        parametry.insert(jmeno, u.text.toUpper());
        // Both sides are in upper case, the column under the Czech collation, so the case of the
        // letters does not matter. A path over SK and DRUH gives two such comparisons, with :UZ_0
        // and :UZ_1, and an item must meet both.
        casti << QStringLiteral("(upper(P.") + sloupec + QStringLiteral(" collate PXW_CSY) = :") + jmeno + QLatin1Char(')');
    }
    return QStringLiteral("(exists (select 1 from S010 P where (P.Cislo = ") + sloupecCisla + QStringLiteral(") and ") + casti.join(QStringLiteral(" and "))
           + QStringLiteral("))");
}

QStringList NactiStromyPolozek(db::Transaction& tr)
{
    QStringList stromy;
    db::Query q(tr, QStringLiteral("select STROM, NAZEV from SC14 where (TABULKA = 'S010') order by STROM"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        stromy << q.FieldByName(QStringLiteral("STROM")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("NAZEV")).AsString();
    return stromy;
}

// ============================================================================ beside the grids

void NactiHistoriiLimitu(db::Transaction& tr, int sklad, const QString& cislo, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("SELECT * FROM S22A\n WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO)\n ORDER BY DATUM DESC"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

QString NactiTypDPolozky(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select TYPD from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // An unknown item and an item with a blank TYPD both give an empty string, so the caller
    // cannot tell them apart.
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
}

}   // namespace stock
