#include "stock/polozky/sluzbapolozek.h"
#include <QStringList>
#include <cstdint>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "stock/sluzby/polozky.h"
#include "stock/polozky/sluzbapolozek_p.h"

namespace stock {

namespace {

const QString kNelzeZapsat = QStringLiteral("Položku nelze zapsat !");

void sp_nastav(MemTable& t, const QString& pole, const QString& hodnota)
{
    if (t.hasField(pole)) t.FieldByName(pole).setAsString(hodnota);
}

// A key of a cached code list; "#" would ask for the list's current row, which is no key.
bool sp_vCiselniku(const QString& kod, const QString& klic, const QString& pole)
{
    if (klic.trimmed() == QLatin1String("#")) return false;
    uint8_t stav = 0;
    QString hodnota;
    VratHodnotuCis(kod, klic, QString(), pole, stav, hodnota);
    return stav == 0;
}

// A warning question whose answer, when the user just confirms, is No.
bool sp_pokracovat(TDotazyUkonu& dotazy, const QString& text) { return dotazy.Otazka(text, false); }

// A price in its shortest form with the decimal comma ("80", "80,5").
QString sp_cenaText(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}

// The other item (not `cislo`) that the statement finds: count and the highest
// number, name and description, as "number - name description".
int sp_jina(db::Transaction& tr, const QString& podminka, const QString& cislo,
            const std::function<void(db::Query&)>& parametry, QString& popis)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet, max(Cislo) as Cislo, max(Nazev) as Nazev, max(Popis) as Popis"
                                   "  from S010") + podminka + QStringLiteral("   and Cislo <> :Cislo"));
    parametry(q);
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    popis = q.field(1).AsString() + QStringLiteral(" - ") + q.field(2).AsString() + QLatin1Char(' ') + q.field(3).AsString();
    q.Close();
    return n;
}


} // namespace

QString KontrolaPolozky(const MemTable& polozka)
{
    const QString cislo = polozka::text(polozka, QStringLiteral("CISLO"));
    if (cislo.trimmed().isEmpty()) return QStringLiteral("Není zadáno číslo položky !\r") + kNelzeZapsat;
    // The number is the key every other table repeats: longer than the column
    // it would be cut or refused by the database, in lower case it would not
    // be found by the upper-case look-ups of the documents.
    if (cislo.size() > DelkaCislaPolozky)
        return QStringLiteral("Číslo položky (") + cislo + QStringLiteral(") je delší než ")
               + QString::number(DelkaCislaPolozky) + QStringLiteral(" znaků !\r") + kNelzeZapsat;
    if (cislo != cislo.toUpper())
        return QStringLiteral("Číslo položky (") + cislo + QStringLiteral(") obsahuje malá písmena !\r")
               + kNelzeZapsat;
    const QString sk = polozka::text(polozka, QStringLiteral("SK"));
    if (!sp_vCiselniku(QStringLiteral("SC01"), sk, QStringLiteral("SK")))
        return QStringLiteral("Účetní skupina zásob (") + sk + QStringLiteral(") nenalezena v číselníku !\r")
               + kNelzeZapsat;
    const QString mj = polozka::text(polozka, QStringLiteral("MJ"));
    if (!sp_vCiselniku(QStringLiteral("HC05"), mj, QStringLiteral("MJ")))
        return QStringLiteral("Měrná jednotka (") + mj + QStringLiteral(") nenalezena v číselníku !\r")
               + kNelzeZapsat;
    if (polozka::text(polozka, QStringLiteral("DRUH")).trimmed().isEmpty())
        return QStringLiteral("Není zadán druh položky !\r") + kNelzeZapsat;
    return {};
}

bool KontrolaPneu(db::Transaction& tr, MemTable& p, const ZnakyPneu& znaky, TDotazyUkonu& dotazy)
{
    if (!Volby.ObchodPneu) return true;
    const QString cislo = polozka::text(p, QStringLiteral("CISLO"));
    QString jina;
    const QString carKod = polozka::text(p, QStringLiteral("CARKOD"));
    if (!carKod.trimmed().isEmpty()
        && sp_jina(tr, QStringLiteral(" where CarKod = :CarKod"), cislo,
                   [&](db::Query& q) { q.ParamByName(QStringLiteral("CarKod")).setString(carKod); }, jina) > 0
        && !sp_pokracovat(dotazy, QStringLiteral("Položka se zadaným čárovým kódem již existuje:\r") + jina
                          + QStringLiteral("\rPokračovat v zápisu položky ?")))
        return false;
    const QString nazev = polozka::text(p, QStringLiteral("NAZEV")).toUpper(), popis = polozka::text(p, QStringLiteral("POPIS")).toUpper();
    if (sp_jina(tr, QStringLiteral(" where upper(Nazev collate PXW_CSY) = :Nazev   and upper(Popis collate PXW_CSY) = :Popis"),
                cislo,
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
                    q.ParamByName(QStringLiteral("Popis")).setString(popis);
                },
                jina) > 0
        && !sp_pokracovat(dotazy, QStringLiteral("Položka se zadaným rozměrem a popisem již existuje:\r") + jina
                          + QStringLiteral("\rPokračovat v zápisu položky ?")))
        return false;
    if (polozka::text(p, QStringLiteral("POZNAMKA1")).toUpper().contains(QLatin1String("AKCE"))) sp_nastav(p, QStringLiteral("ANAL"), QStringLiteral("AKCE"));
    const QString dezen = polozka::text(p, QStringLiteral("INFO4"));
    if (!dezen.trimmed().isEmpty() && polozka::text(p, QStringLiteral("NAZEVFOTO")).trimmed().isEmpty()) {
        db::Query q(tr, QStringLiteral("select NazevFoto from S111 where Dezen = :Dezen"));
        q.ParamByName(QStringLiteral("Dezen")).setString(dezen);
        q.ExecQuery();
        if (!q.Eof() && !q.field(0).AsString().isEmpty()) sp_nastav(p, QStringLiteral("NAZEVFOTO"), q.field(0).AsString());
        q.Close();
    }
    const QString url = polozka::text(p, QStringLiteral("URL1"));
    if (!url.trimmed().isEmpty()
        && sp_jina(tr, QStringLiteral(" where URL1 = :URL1 and coalesce(KoefMJ,0) >= 0"), cislo,
                   [&](db::Query& q) { q.ParamByName(QStringLiteral("URL1")).setString(url); }, jina) > 0)
        dotazy.Oznameni(QStringLiteral("POZOR ! Duplicita položky podle URL !"));
    const auto an = [](bool b) { return b ? QStringLiteral("A") : QStringLiteral("N"); };
    sp_nastav(p, QStringLiteral("INFO7"), znaky.xl ? QStringLiteral("XL") : QString());
    sp_nastav(p, QStringLiteral("INFO9"), znaky.ms ? QStringLiteral("M+S") : QString());
    sp_nastav(p, QStringLiteral("INFOB"), an(znaky.pmsf));
    sp_nastav(p, QStringLiteral("INFOL"), an(znaky.snih));
    sp_nastav(p, QStringLiteral("INFOM"), an(znaky.led));
    const QString stat1 = polozka::text(p, QStringLiteral("STAT1"));
    sp_nastav(p, QStringLiteral("INFO8"),
              stock::JeSkupinaPneu(stat1)
                  ? znaky.trida1 + znaky.trida2 + znaky.hluk + znaky.hlukDB
                  : znaky.alcar);
    const Currency cena = polozka::castka(p, QStringLiteral("CENA")), prumer = polozka::castka(p, QStringLiteral("PRUMCENA1"));
    // 0.9 × price above the average price, exactly in ten-thousandths
    if (cena.raw() * 9 > prumer.raw() * 10
        && !sp_pokracovat(dotazy, QStringLiteral("Průměrná cena položky ") + sp_cenaText(prumer) + QStringLiteral(" je menší než 90%\r")
                          + QStringLiteral("poslední nákupní ceny ") + sp_cenaText(cena) + QStringLiteral(" !\r")
                          + QStringLiteral("Pokračovat v zápisu položky ?")))
        return false;
    return true;
}

namespace {

// The columns of `tabulka` in the transaction's database that the row has too.
QStringList sp_sloupce(db::Transaction& tr, const QString& tabulka, const MemTable& radek, const QString& vynechat)
{
    QString pole, parametry, bez = vynechat;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, bez);
    QStringList out;
    for (const QString& s : pole.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (radek.hasField(s)) out << s;
    return out;
}

QString sp_insert(const QString& tabulka, const QStringList& sloupce)
{
    return QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sloupce.join(QLatin1Char(','))
           + QStringLiteral(")\n  values (:") + sloupce.join(QStringLiteral(",:")) + QLatin1Char(')');
}

} // namespace

void ZapisPolozku(db::Transaction& tr, const MemTable& polozka, bool nova)
{
    const QStringList sloupce = sp_sloupce(tr, QStringLiteral("S010"), polozka, QString());
    QString sql;
    if (nova) {
        sql = sp_insert(QStringLiteral("S010"), sloupce);
    } else {
        QStringList prirazeni;
        for (const QString& s : sloupce)
            if (s != QLatin1String("CISLO")) prirazeni << QStringLiteral("  ") + s + QStringLiteral(" = :") + s;
        sql = QStringLiteral("update S010 set\n") + prirazeni.join(QStringLiteral(",\n")) + QStringLiteral("\n where CISLO = :CISLO");
    }
    db::Query q(tr, sql);
    NastavParamDotazu(polozka, q);
    q.ExecQuery();
    if (!nova && q.RowsAffected() == 0)
        throw db::DbError(QStringLiteral("Položka ") + polozka::text(polozka, QStringLiteral("CISLO")) + QStringLiteral(" nenalezena"), 0);
    q.Close();
}

void ZapisVarianty(db::Transaction& tr, const QString& cislo, MemTable& s112)
{
    // A pending variant row goes with the others; a row that cannot be posted fails the write.
    if (s112.state() == MemTable::State::Edit || s112.state() == MemTable::State::Insert) {
        if (!s112.Post()) throw db::DbError(QStringLiteral("Variantu položky nelze uložit"), 0);
    }
    db::Query d(tr, QStringLiteral("delete from S112 where Cislo = :Cislo"));
    d.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    d.ExecQuery();
    d.Close();
    QStringList sloupce = sp_sloupce(tr, QStringLiteral("S112"), s112, QStringLiteral(",ID,"));
    for (const QString& s : {QStringLiteral("CISLO"), QStringLiteral("POR")})
        if (!sloupce.contains(s)) sloupce << s;
    db::Query q(tr, sp_insert(QStringLiteral("S112"), sloupce));
    int por = 0;
    for (s112.First(); !s112.Eof(); s112.Next()) {
        NastavParamDotazu(s112, q);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ParamByName(QStringLiteral("POR")).setInteger(++por);
        q.ExecQuery();
        q.Close();
    }
    s112.First();
}

void ZapisAlternativni(db::Transaction& tr, const QString& cislo, MemTable& p012)
{
    if (p012.state() == MemTable::State::Edit || p012.state() == MemTable::State::Insert) {
        if (!p012.Post()) throw db::DbError(QStringLiteral("Alternativní položku nelze uložit"), 0);
    }
    db::Query d(tr, QStringLiteral("delete from S012 where Cislo = :Cislo"));
    d.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    d.ExecQuery();
    d.Close();
    db::Query q(tr, QStringLiteral("insert into S012 (Cislo,Polozka,Typ,Koef,Sklad,ZpusZaok,Nasobek,CisPolS)"
                                   "  values (:Cislo,:Polozka,:Typ,:Koef,:Sklad,:ZpusZaok,:Nasobek,:CisPolS)"));
    for (p012.First(); !p012.Eof(); p012.Next()) {
        // a row without its item is not kept
        if (polozka::text(p012, QStringLiteral("POLOZKA")).trimmed().isEmpty()) continue;
        NastavParamDotazu(p012, q);
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        q.ExecQuery();
        q.Close();
    }
    p012.First();
}

}   // namespace stock
