#include "addresses/tiskyadresare.h"
#include <QHash>
#include <QSet>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "shared/records/fields.h"

namespace tiskyadresare {

namespace {

constexpr const char* kKlicAdresare = "\\Software\\Korvantis\\Adresar";

QString T(const char* t) { return QString::fromUtf8(t); }

struct PoleStitku {
    const char* nazev;
    int sirka;
};
constexpr PoleStitku poleStitku[] = {{"Nazev", 40}, {"Nazev1", 50}, {"Nazev2", 50}, {"Ulice", 30},
                                     {"Misto", 40}, {"PSC", 10},    {"Zeme", 20}};

struct Stitek {
    QString hodnoty[7];
};

struct Kontakt {
    int ckp = 0;
    QString jmeno, nazev2, ulice, misto, psc, zeme, funkce;
};

QString text(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }

}   // namespace

std::function<void(bool nutnoObjednat, const QString& nazev, int zpus)>& TiskObjednavekOdberatele()
{
    static std::function<void(bool, const QString&, int)> f;
    return f;
}

std::function<void(const QString& nazev)>& TiskNeuhrazenych()
{
    static std::function<void(const QString&)> tisk;
    return tisk;
}

std::function<void(const QString& doklad)>& TiskFakturySkladu()
{
    static std::function<void(const QString&)> tisk;
    return tisk;
}

std::function<void(const QString& faktura, int zpus, int pocet)>& TiskFakturyVydane()
{
    static std::function<void(const QString&, int, int)> tisk;
    return tisk;
}

bool StitkyBezPobocek()
{
    return settings::read(QString::fromLatin1(kKlicAdresare), QStringLiteral("StitkyBezPobocek"), false).toBool();
}

void NastavStitkyBezPobocek(bool zapnuto)
{
    settings::write(QString::fromLatin1(kKlicAdresare), QStringLiteral("StitkyBezPobocek"), zapnuto);
}

void DefinujStitky(MemTable& h091, MemTable& h093)
{
    h091.Close();
    h091.clearFields();
    for (const PoleStitku& p : poleStitku) h091.addField(QLatin1String(p.nazev), MemFieldType::String, p.sirka);
    h093.Close();
    h093.clearFields();
    for (const char* predpona : {"A", "B", "C"})
        for (const PoleStitku& p : poleStitku)
            h093.addField(QLatin1String(predpona) + QLatin1String(p.nazev), MemFieldType::String, p.sirka);
}

PoctyStitku NactiStitky(db::Transaction& tr, const QStringList* oznacene, bool bezPobocek, MemTable& h091,
                        MemTable& h093)
{
    if (h091.fieldCount() == 0 || h093.fieldCount() == 0) DefinujStitky(h091, h093);
    QSet<QString> vybrane;
    if (oznacene)
        for (const QString& n : *oznacene) vybrane.insert(n.trimmed().toUpper());

    // All contacts in one read, by firm: a statement per firm costs a round trip each.
    QHash<int, std::vector<Kontakt>> kontakty;
    {
        db::Query q(tr, QStringLiteral("select Cislo,CKP,Jmeno,Nazev2,Ulice,Misto,PSC,Zeme,Funkce\n"
                                       "  from H033\n"
                                       " order by Cislo, CKP"));
        q.ExecQuery();
        // the columns found once, not by name for every contact
        const auto pole = [&q](const char* n) { return q.fieldIndex(QLatin1String(n)); };
        const int cislo = pole("CISLO"), ckp = pole("CKP"), jmeno = pole("JMENO"), nazev2 = pole("NAZEV2"),
                  ulice = pole("ULICE"), misto = pole("MISTO"), psc = pole("PSC"), zeme = pole("ZEME"), funkce = pole("FUNKCE");
        const auto t = [&q](int i) { return q.field(i).AsString().trimmed(); };
        while (!q.Eof()) {
            Kontakt k;
            k.ckp = q.field(ckp).AsInteger();
            k.jmeno = t(jmeno);
            k.nazev2 = t(nazev2);
            k.ulice = t(ulice);
            k.misto = t(misto);
            k.psc = t(psc);
            k.zeme = t(zeme);
            k.funkce = t(funkce).toUpper();
            kontakty[q.field(cislo).AsInteger()].push_back(std::move(k));
            q.Next();
        }
    }

    PoctyStitku pocty;
    std::vector<Stitek> stitky;
    db::Query q(tr, QStringLiteral("select Cislo,Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,\n"
                                   "       AdrNazev1,AdrNazev2,AdrUlice,AdrMisto,AdrPSC,AdrZeme\n"
                                   "  from H031\n"
                                   " order by Nazev"));
    q.ExecQuery();
    const auto pole = [&q](const char* n) { return q.fieldIndex(QLatin1String(n)); };
    const auto t = [&q](int i) { return q.field(i).AsString().trimmed(); };
    const int fCislo = pole("CISLO"), fNazev = pole("NAZEV"), fZeme = pole("ZEME"), fAdrNazev1 = pole("ADRNAZEV1");
    const std::vector<Kontakt> bezKontaktu;
    while (!q.Eof()) {
        const QString nazev = t(fNazev);
        if (oznacene && !vybrane.contains(nazev.toUpper())) {
            q.Next();
            continue;
        }
        const QString zemeFirmy = t(fZeme);
        bool maKontakt = false;
        const auto kf = kontakty.constFind(q.field(fCislo).AsInteger());
        const std::vector<Kontakt>& kontaktyFirmy = kf == kontakty.cend() ? bezKontaktu : *kf;
        for (const Kontakt& k : kontaktyFirmy) {
            const bool osoba = k.funkce == QLatin1String("VOD") || k.funkce == QLatin1String("VSK")
                               || k.funkce == QLatin1String("VPL");
            if (!osoba && (bezPobocek || k.ckp < 100)) continue;
            stitky.push_back({{nazev, k.jmeno, k.nazev2, k.ulice, k.misto, k.psc, k.zeme.isEmpty() ? zemeFirmy : k.zeme}});
            ++pocty.kontakty;
            maKontakt = true;
        }
        if (!maKontakt) {
            if (!t(fAdrNazev1).isEmpty()) {
                const QString zeme = text(q, "ADRZEME");
                stitky.push_back({{nazev, text(q, "ADRNAZEV1"), text(q, "ADRNAZEV2"), text(q, "ADRULICE"),
                                   text(q, "ADRMISTO"), text(q, "ADRPSC"), zeme.isEmpty() ? zemeFirmy : zeme}});
                ++pocty.postovni;
            } else {
                stitky.push_back({{nazev, text(q, "NAZEV1"), text(q, "NAZEV2"), text(q, "ULICE"), text(q, "MISTO"),
                                   text(q, "PSC"), zemeFirmy}});
            }
            ++pocty.firmy;
        }
        q.Next();
    }

    // The work tables' fields found once, not by name for every cell.
    static const char* const predpony[] = {"A", "B", "C"};
    int p091[7], p093[3][7];
    for (int j = 0; j < 7; ++j) {
        p091[j] = h091.FieldByName(QLatin1String(poleStitku[j].nazev)).index();
        for (int r = 0; r < 3; ++r)
            p093[r][j] = h093.FieldByName(QLatin1String(predpony[r]) + QLatin1String(poleStitku[j].nazev)).index();
    }
    VyprazdniTabulku(h091);
    for (const Stitek& s : stitky) {
        h091.Append();
        for (int i = 0; i < 7; ++i) h091.field(p091[i]).setAsString(s.hodnoty[i]);
        h091.Post();
    }
    // Three labels a row: label i into row i div 3, prefix A, B or C by i mod 3.
    VyprazdniTabulku(h093);
    for (size_t i = 0; i < stitky.size(); ++i) {
        if (i % 3 == 0) h093.Append();
        else h093.Edit();
        for (int j = 0; j < 7; ++j) h093.field(p093[i % 3][j]).setAsString(stitky[i].hodnoty[j]);
        h093.Post();
    }
    h091.First();
    h093.First();
    return pocty;
}

QStringList TypyUdalosti(const QString& typ)
{
    const QString t = typ.trimmed();
    if (t.isEmpty()) return {};
    if (!t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('\''))) return {t.toUpper()};
    // A list of quoted codes: each item a code in single quotes, nothing else.
    QStringList r;
    for (const QString& kus : t.split(QLatin1Char(','))) {
        const QString k = kus.trimmed();
        if (k.size() < 3 || !k.startsWith(QLatin1Char('\'')) || !k.endsWith(QLatin1Char('\''))) return {};
        const QString kod = k.mid(1, k.size() - 2).trimmed();
        if (kod.isEmpty() || kod.contains(QLatin1Char('\''))) return {};
        r << kod.toUpper();
    }
    return r;
}

QString ChybaZadaniUdalosti(const ZadaniUdalosti& z)
{
    if (!z.datum1.isValid() || !z.datum2.isValid() || z.datum1 > z.datum2) return T("Chybně zadané datum !");
    if (z.termin1.isValid() && z.termin2.isValid() && z.termin1 > z.termin2) return T("Chybně zadaný termín !");
    if (!z.termin1.isValid() && z.termin2.isValid()) return T("Chybně zadaný termín !");
    if (z.odp1 > 0 && z.odp2 > 0 && z.odp1 > z.odp2) return T("Chybně zadaný rozsah odpovědných pracovníků !");
    if (!z.typ.trimmed().isEmpty() && TypyUdalosti(z.typ).isEmpty()) return T("Chybně zadaný typ události !");
    return {};
}

void NactiPrehledUdalosti(db::Transaction& tr, const ZadaniUdalosti& z, MemTable& dat)
{
    QString sql = QStringLiteral("select D.*, A.Nazev as Nazev, C.Jmeno, cast(null as varchar(40)) as NazevOdp\n"
                                 "  from H034 D left join H031 A on A.Cislo = D.Cislo\n"
                                 "              left join H033 C on C.Cislo = D.Cislo and C.CKP = D.CKP\n"
                                 " where D.Datum >= :Datum1 and D.Datum <= :Datum2");
    if (z.jenOznacene) {
        // The marked events go into the connection's own marks table, not into the statement.
        db::Query smaz(tr, QStringLiteral("delete from ZNACKY where TABULKA = 'H034' and DRUH = 'U'"));
        smaz.ExecQuery();
        db::Query vloz(tr, QStringLiteral("insert into ZNACKY (TABULKA, DRUH, KLIC, KLIC1) values ('H034', 'U', :KLIC, :KLIC1)"));
        for (const QString& id : z.oznacene) {
            bool ok = false;
            const qint64 v = id.trimmed().toLongLong(&ok);
            vloz.ParamByName(QStringLiteral("KLIC")).setString(QString::number(ok ? v : 0));
            vloz.ParamByName(QStringLiteral("KLIC1")).setString(QString::number(ok ? v : 0));
            vloz.ExecQuery();
        }
        sql += QStringLiteral("\n   and exists (select 1 from ZNACKY Z where Z.TABULKA = 'H034' and Z.DRUH = 'U'"
                              " and Z.KLIC1 = cast(D.ID2 as varchar(20)))");
    }
    if (z.termin1.isValid())
        sql += z.termin2.isValid() ? QStringLiteral("\n   and D.Termin >= :Termin1 and D.Termin <= :Termin2")
                                   : QStringLiteral("\n   and D.Termin = :Termin1");
    const QStringList typy = TypyUdalosti(z.typ);
    if (typy.size() == 1) {
        sql += QStringLiteral("\n   and upper(D.Typ collate PXW_CSY) = :Typ0");
    } else if (typy.size() > 1) {
        QStringList p;
        for (int i = 0; i < typy.size(); ++i) p << QStringLiteral(":Typ%1").arg(i);
        sql += QStringLiteral("\n   and upper(D.Typ collate PXW_CSY) in (") + p.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    if (z.odp1 > 0)
        sql += z.odp2 > 0 ? QStringLiteral("\n   and D.CisOdp >= :CisOdp1 and D.CisOdp <= :CisOdp2")
                          : QStringLiteral("\n   and D.CisOdp = :CisOdp1");
    if (!z.nazevDO.trimmed().isEmpty()) sql += QStringLiteral("\n   and upper(A.Nazev collate PXW_CSY) = :NazevDO");
    if (z.jenNesplnene) sql += QStringLiteral("\n   and D.Splneno is null");
    static const char* const poradi[] = {" order by D.Datum, A.Nazev", " order by D.Termin, A.Nazev",
                                         " order by D.Typ, A.Nazev", " order by D.CisOdp, D.Datum, A.Nazev",
                                         " order by A.Nazev, D.Termin"};
    sql += QLatin1Char('\n') + QLatin1String(poradi[z.trideni >= 0 && z.trideni < 5 ? z.trideni : 0]);

    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(z.datum1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(z.datum2);
    if (z.termin1.isValid()) {
        q.ParamByName(QStringLiteral("Termin1")).setDate(z.termin1);
        if (z.termin2.isValid()) q.ParamByName(QStringLiteral("Termin2")).setDate(z.termin2);
    }
    for (int i = 0; i < typy.size(); ++i) q.ParamByName(QStringLiteral("Typ%1").arg(i)).setString(typy[i]);
    if (z.odp1 > 0) {
        q.ParamByName(QStringLiteral("CisOdp1")).setInteger(z.odp1);
        if (z.odp2 > 0) q.ParamByName(QStringLiteral("CisOdp2")).setInteger(z.odp2);
    }
    if (!z.nazevDO.trimmed().isEmpty()) q.ParamByName(QStringLiteral("NazevDO")).setString(z.nazevDO.trimmed().toUpper());
    q.ExecQuery();
    NaplnZDotazu(dat, q);
}

void NactiPrehledUdalosti(db::Database& data, const ZadaniUdalosti& z, MemTable& dat)
{
    db::Transaction tr(data);
    tr.start();
    NactiPrehledUdalosti(tr, z, dat);
    tr.rollback();
}

}   // namespace tiskyadresare
