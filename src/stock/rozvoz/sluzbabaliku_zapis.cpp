// The parcels' service: the write of the work parcels under the carriers' numbers,
// the post's check digits, the closing of a dispatch list and the routes of the firm's own.
#include "stock/rozvoz/sluzbabaliku.h"
#include <QMap>
#include <QSet>
#include <algorithm>
#include <map>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/rounding.h"
#include "stock/rozvoz/sluzbabaliku_p.h"

namespace stock::baliky {

using sluzba_p::filtrMista;
using sluzba_p::jePosta;
using sluzba_p::kRada;
using sluzba_p::P;

namespace {

QString kod11(int64_t n) { return QStringLiteral("%1").arg(n, 11, 10, QLatin1Char('0')); }

} // namespace

int KontrolniCifraS10(int64_t serie)
{
    // The UPU S10 identifier: the serial's eight digits weighted 8 6 4 2 3 5 9 7,
    // 11 less the remainder by 11, with 10 giving 0 and 11 giving 5.
    static const int vahy[8] = {8, 6, 4, 2, 3, 5, 9, 7};
    const QString cifry = QStringLiteral("%1").arg(serie % 100000000LL, 8, 10, QLatin1Char('0'));
    int soucet = 0;
    for (int i = 0; i < 8; ++i) soucet += (cifry[i].unicode() - '0') * vahy[i];
    const int c = 11 - soucet % 11;
    return c == 10 ? 0 : c == 11 ? 5 : c;
}

int64_t KontrolniCisloPosta(int64_t n)
{
    // The series' code stands before the serial (code × 10^8 + serial); the
    // check digit is the serial's.
    return n * 10 + KontrolniCifraS10(n % 100000000LL);
}

QString PodaciCisloPosta(const QString& typ, int64_t cislo)
{
    const int64_t serie = (cislo / 10) % 100000000LL;
    const QString t = typ.trimmed() == QLatin1String("NP") ? QStringLiteral("NP") : QStringLiteral("DR");
    return t + QStringLiteral("%1").arg(serie, 8, 10, QLatin1Char('0')) + QString::number(KontrolniCifraS10(serie))
           + QStringLiteral("CZ");
}

QString PodaciCisloPosta(const QString& typ, const QString& ckod)
{
    return PodaciCisloPosta(typ, ckod.trimmed().toLongLong());
}

namespace {

// The lines of a work parcel under the parcel's code; gives their value at the prices with VAT.
Currency zapisRadkyBaliku(db::Query& radky, db::Query& insRadek, const QString& pracovniKod, const QString& kod, int pracoviste)
{
    Currency hodnota;
    radky.ParamByName(QStringLiteral("CKOD")).setString(pracovniKod);
    radky.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
        const Currency mnoz = radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        const Currency cena = radky.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        Currency stav = radky.FieldByName(QStringLiteral("STAV")).AsCurrency();
        if (stav > Currency::fromInt(100)) stav = Currency::fromInt(100);
        insRadek.ParamByName(QStringLiteral("CKOD")).setString(kod);
        insRadek.ParamByName(QStringLiteral("SKLAD")).setInteger(radky.FieldByName(QStringLiteral("SKLAD")).AsInteger());
        insRadek.ParamByName(QStringLiteral("CISLO")).setString(radky.FieldByName(QStringLiteral("CISLO")).AsString());
        insRadek.ParamByName(QStringLiteral("NAZEV")).setString(radky.FieldByName(QStringLiteral("NAZEV")).AsString());
        insRadek.ParamByName(QStringLiteral("POPIS")).setString(radky.FieldByName(QStringLiteral("POPIS")).AsString());
        insRadek.ParamByName(QStringLiteral("EVCISLO")).setString(radky.FieldByName(QStringLiteral("EVCISLO")).AsString());
        insRadek.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
        insRadek.ParamByName(QStringLiteral("PCENAD")).setCurrency(cena);
        insRadek.ParamByName(QStringLiteral("STAV")).setCurrency(stav);
        insRadek.ExecQuery();
        hodnota = hodnota + cena * mnoz;
    }
    radky.Close();
    return hodnota;
}

// The amount a parcel carries: a cash-on-delivery invoice's total on its first parcel; else the parcel's
// value, the difference of the parcels' sum from the invoice's total taken off the first parcels (`x`).
Currency dobirkaBaliku(const db::Query& q, db::Query& hodnoty, const QString& druh, int n, int64_t faktura, int pracoviste,
                       Currency hodnota, Currency& x, Currency& celkem)
{
    Currency pkcd;
    if (druh == QLatin1String("D")) {
        pkcd = n == 1 ? q.FieldByName(QStringLiteral("PKCD")).AsCurrency() : Currency();
    } else {
        pkcd = hodnota;
        if (n == 1) {
            celkem = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
            Currency soucet;
            hodnoty.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
            hodnoty.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
            for (hodnoty.ExecQuery(); !hodnoty.Eof(); hodnoty.Next())
                soucet = soucet + Zaokrouhli(0, hodnoty.FieldByName(QStringLiteral("PKCD")).AsCurrency());
            hodnoty.Close();
            x = soucet - celkem;
        }
        if (x != Currency() && celkem != Currency()) {
            if (x <= hodnota) {
                pkcd = hodnota - x;
                x = Currency();
            } else {
                x = x - hodnota;
                pkcd = Currency();
            }
        }
    }
    return pkcd;
}

// A parcel as it is written: its code, its kind, its invoice and document, its amount and order.
struct BalikZapisu {
    QString kod, typ, druh;
    int64_t faktura = 0, doklad = 0;
    Currency pkcd;
    int n = 0;
};

void vlozBalik(db::Query& insBalik, const db::Query& q, const QString& zpusDopr, const QDateTime& cas, const BalikZapisu& b,
               const QString& sortCode)
{
    auto pole = [&](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed(); };
    insBalik.ParamByName(QStringLiteral("CKOD")).setString(b.kod);
    insBalik.ParamByName(QStringLiteral("DOKLAD")).setInt64(b.doklad);
    insBalik.ParamByName(QStringLiteral("DATUM")).setDateTime(cas);
    insBalik.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    insBalik.ParamByName(QStringLiteral("Typ")).setString(b.typ);
    insBalik.ParamByName(QStringLiteral("DRUH")).setString(b.druh);
    insBalik.ParamByName(QStringLiteral("FAKTURA")).setInt64(b.faktura);
    for (const char* c : {"NAZEVDO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "TELEFON", "EMAIL"})
        insBalik.ParamByName(QString::fromLatin1(c)).setString(pole(c));
    insBalik.ParamByName(QStringLiteral("KODOZ")).setInteger(q.FieldByName(QStringLiteral("KODOZ")).AsInteger());
    insBalik.ParamByName(QStringLiteral("MNOZ")).setCurrency(q.FieldByName(QStringLiteral("MNOZ")).AsCurrency());
    insBalik.ParamByName(QStringLiteral("VAHACELK")).setCurrency(q.FieldByName(QStringLiteral("VAHACELK")).AsCurrency());
    insBalik.ParamByName(QStringLiteral("PKCD")).setCurrency(b.pkcd);
    insBalik.ParamByName(QStringLiteral("PORADIBAL")).setInteger(b.n);
    insBalik.ParamByName(QStringLiteral("POCETBAL")).setInteger(q.FieldByName(QStringLiteral("POCETBAL")).AsInteger());
    insBalik.ParamByName(QStringLiteral("SORTCODE"))
        .setString(zpusDopr == QLatin1String("PPL CZ") ? sortCode : pole("SORTCODE"));
    insBalik.ExecQuery();
}

// The sales of the written parcels marked (BH, BF) and, but for GLS PL, put into the change queue HP11.
void uvolniDokladyBaliku(db::Transaction& tr, const Zapis& z, bool glsPl)
{
    db::Query uvolni(tr, QStringLiteral("UPDATE S021 SET\n  BH = 'A',\n  BF = :BF\n WHERE DOKLAD = :DOKLAD"));
    db::Query fronta(tr, QStringLiteral("insert into HP11 (Tabulka,TypZM,IDkod1)\n  values ('S021','B',:Doklad)"));
    for (const int64_t doklad : z.doklady) {
        uvolni.ParamByName(QStringLiteral("BF")).setString(QStringLiteral("0"));
        uvolni.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        uvolni.ExecQuery();
        if (!glsPl) {
            fronta.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
            fronta.ExecQuery();
        }
    }
}

} // namespace

Zapis ZapisBaliky(db::Transaction& tr, const QString& zpusDopr, int pracoviste, const QDateTime& cas,
                  const QSet<int64_t>* fakturyWedo)
{
    const Dopravce d = NactiDopravce(tr, zpusDopr);
    if (!d.nalezen) throw TOdmitnutiUkonu(P("Neznámý způsob dopravy %1 !").arg(zpusDopr), false);
    Zapis z;
    z.cas = cas;
    z.sortCode = cas.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    const bool glsPl = zpusDopr == QLatin1String("GLS PL");
    // WE|DO's parcels carry the codes its program gave them
    const bool wedo = zpusDopr == QLatin1String("WE|DO");
    const QSet<int64_t> bezFaktur;
    const QSet<int64_t>& sKody = fakturyWedo ? *fakturyWedo : bezFaktur;

    db::Query q(tr, QStringLiteral(
        "select A.CKOD, MAX(A.DOKLAD) AS DOKLAD, A.FAKTURA, MAX(A.DRUH) AS DRUH, MAX(A.KODOZ) AS KODOZ,\n"
        "       MAX(A.NAZEVDO) AS NAZEVDO, MAX(A.NAZEV1) AS NAZEV1, MAX(A.NAZEV2) AS NAZEV2, MAX(A.ULICE) AS ULICE,"
        " MAX(A.MISTO) AS MISTO, MAX(A.PSC) AS PSC, MAX(A.TELEFON) AS TELEFON,\n"
        "       SUM(A.MNOZ) AS MNOZ, SUM(A.MNOZ * A.VAHA) AS VAHACELK, MAX(A.PKCD) AS PKCD, max(A.SortCode) as SortCode,\n"
        "       (SELECT COUNT(DISTINCT CKOD) FROM S294 B WHERE B.Uzel = :Uzel and B.FAKTURA = A.FAKTURA) AS POCETBAL,\n"
        "       max(F.KcCelC) as KcCelC, max(F.Email) as Email, max(F.ICO) as ICO\n"
        "  from S294 A left join H023 F on F.Faktura = A.Faktura\n"
        " where A.Uzel = :Uzel\n"
        " group by A.FAKTURA, A.CKOD\n"
        " order by A.FAKTURA, A.CKOD"));
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    db::Query cisla(tr);
    db::Query radky(tr, QStringLiteral(
        "select S294.CKOD, S294.SKLAD, S294.CISLO, S294.NAZEV, S294.POPIS, S294.EVCISLO,\n"
        "       SUM(S294.MNOZ) AS MNOZ, MAX(S294.PCENAD) AS PCENAD, MAX(COALESCE(S011.ZUST,0)) AS STAV\n"
        "  from S294 left join S011\n"
        "    on (S011.SKLAD = S294.SKLAD) AND (S011.CISLO = S294.CISLO)\n"
        " where S294.CKOD = :CKOD\n"
        "   and S294.Uzel = :Uzel\n"
        " group by S294.CKOD, S294.SKLAD, S294.NAZEV, S294.POPIS, S294.EVCISLO, S294.CISLO"));
    db::Query insRadek(tr, QStringLiteral(
        "INSERT INTO S255 ( CKOD, SKLAD, CISLO, NAZEV, POPIS, EVCISLO, MNOZ, PCENAD, STAV)\n"
        "  VALUES         (:CKOD,:SKLAD,:CISLO,:NAZEV,:POPIS,:EVCISLO,:MNOZ,:PCENAD,:STAV)"));
    db::Query hodnoty(tr, QStringLiteral("select CKOD, SUM(MNOZ*PCENAD) AS PKCD FROM S294\n"
                                         " where Uzel = :Uzel\n"
                                         "   and FAKTURA = :FAKTURA\n"
                                         " group by CKOD"));
    db::Query insBalik(tr, QStringLiteral(
        "INSERT INTO S254 ( CKOD, DOKLAD, DATUM, ZpusDopr, Typ, DRUH, FAKTURA, NAZEVDO, NAZEV1, NAZEV2, ULICE, MISTO,"
        " PSC, TELEFON, EMAIL, KODOZ, MNOZ, VAHACELK, PKCD, PORADIBAL, POCETBAL, SORTCODE, DATTISKPS, DATEMAIL)\n"
        "  VALUES (:CKOD,:DOKLAD,:DATUM,:ZpusDopr,:Typ,:DRUH,:FAKTURA,:NAZEVDO,:NAZEV1,:NAZEV2,:ULICE,:MISTO,"
        ":PSC,:TELEFON,:EMAIL,:KODOZ,:MNOZ,:VAHACELK,:PKCD,:PORADIBAL,:POCETBAL,:SORTCODE,NULL,NULL)"));

    int64_t predFaktura = -1;
    int n = 0;
    Currency x, celkem;
    int64_t b0 = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto pole = [&](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed(); };
        const int64_t faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        const QString druh = pole("DRUH");
        const QString pracovniKod = pole("CKOD");
        if (faktura != predFaktura || n == 0) {
            predFaktura = faktura;
            n = 0;
            x = Currency();
            if (d.tiskStitku == 4) b0 = DalsiCislo(kRada, d.knihaB, true, cisla) % 1000000;
        }
        if (wedo && !sKody.contains(faktura)) continue;
        n += 1;
        bool icoCislo = false;
        const qlonglong ico = pole("ICO").toLongLong(&icoCislo);
        QString typ = (icoCislo && ico != 0) ? QStringLiteral("B") : QStringLiteral("P");
        const int o = (zpusDopr == QLatin1String("PPL CZ") && typ == QLatin1String("B")) ? 50 : 0;
        const int kniha = druh == QLatin1String("B") ? d.knihaB : d.knihaD;
        int64_t cislo = 0;
        if (wedo) {
            bool ok = false;
            cislo = pracovniKod.left(11).toLongLong(&ok);
            if (!ok) cislo = 1;
        } else if (glsPl && d.tiskStitku != 41) {
            cislo = b0 * 100 + n;
        } else if (glsPl) {
            const int64_t m = DalsiCislo(kRada, kniha, true, cisla) % 1000000;
            b0 = m;
            cislo = m <= 0 ? m : m * 100 + 1;
        } else {
            cislo = DalsiCislo(kRada, kniha + o, true, cisla);
        }
        if (cislo <= 0) {
            QString nazev = zpusDopr;
            if (zpusDopr == QLatin1String("PPL CZ"))
                nazev += typ == QLatin1String("B") ? QStringLiteral(" Business") : QStringLiteral(" Private");
            throw TOdmitnutiUkonu(P("Překročena číselná řada balíků ") + nazev + P("\nnastavte novou číselnou řadu !"));
        }
        if (druh == QLatin1String("B")) {
            if (z.cb1 == 0 || cislo < z.cb1) z.cb1 = cislo;
            z.cb2 = std::max(z.cb2, cislo);
        } else {
            if (z.cd1 == 0 || cislo < z.cd1) z.cd1 = cislo;
            z.cd2 = std::max(z.cd2, cislo);
        }
        if (jePosta(zpusDopr)) {
            cislo = KontrolniCisloPosta(cislo);
            typ = pole("NAZEV1").toUpper().left(4) == QLatin1String("DEPO") ? QStringLiteral("NP") : QStringLiteral("DR");
        }
        const QString kod = wedo ? pracovniKod : kod11(cislo);

        Currency hodnota = zapisRadkyBaliku(radky, insRadek, pracovniKod, kod, pracoviste);
        hodnota = Zaokrouhli(0, hodnota);

        const Currency pkcd = dobirkaBaliku(q, hodnoty, druh, n, faktura, pracoviste, hodnota, x, celkem);

        const int64_t doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        vlozBalik(insBalik, q, zpusDopr, cas, {kod, typ, druh, faktura, doklad, pkcd, n}, z.sortCode);
        z.kody << kod;
        if (doklad > 0 && !z.doklady.contains(doklad)) z.doklady << doklad;
    }
    q.Close();

    uvolniDokladyBaliku(tr, z, glsPl);
    if (jePosta(zpusDopr)) {
        z.cb1 *= 10; z.cb2 = z.cb2 * 10 + (z.cb2 ? 9 : 0);
        z.cd1 *= 10; z.cd2 = z.cd2 * 10 + (z.cd2 ? 9 : 0);
    }
    return z;
}

Uzaverka UzavriSeznam(db::Transaction& tr, const QString& druh, const QString& zpusDopr, int uzel, int cu,
                      const QDateTime& cas)
{
    Uzaverka u;
    u.cas = cas;
    struct Balik { int64_t id; QString ckod; int64_t faktura; QString nazevDO, email; };
    QList<Balik> baliky;
    db::Query q(tr, QStringLiteral("select ID, CKOD, FAKTURA, NAZEVDO, EMAIL from S254\n"
                                   " where (DRUH = :DRUH) and (DATTISKPS is null)\n"
                                   "   and (ZpusDopr = :ZpusDopr)\n")
                        + filtrMista(uzel) + QStringLiteral("\n order by CKOD"));
    q.ParamByName(QStringLiteral("DRUH")).setString(druh);
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        baliky << Balik{q.field(0).AsInt64(), q.field(1).AsString().trimmed(), q.field(2).AsInt64(),
                        q.field(3).AsString().trimmed(), q.field(4).AsString().trimmed()};
    q.Close();
    if (baliky.isEmpty()) throw TOdmitnutiUkonu(P("Nebyly nalezeny žádné balíky do uzávěrky !"), false);
    u.c1 = baliky.first().ckod;
    u.c2 = baliky.last().ckod;

    // Per invoice the greatest name and e-mail of its parcels, as one row of the queue.
    std::map<int64_t, std::pair<QString, QString>> faktury;
    for (const Balik& b : baliky) {
        auto& f = faktury[b.faktura];
        f.first = std::max(f.first, b.nazevDO);
        f.second = std::max(f.second, b.email);
    }
    db::Query h083(tr, QStringLiteral(
        "insert into H083 (Faktura,NazevDO,DatZapis,DatZprac,Druh,Stav,Email,ZpusDopr,CU)\n"
        "  values (:Faktura,:NazevDO,current_timestamp,null,2,1,:Email,:ZpusDopr,:CU)"));
    for (const auto& [faktura, f] : faktury) {
        h083.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        h083.ParamByName(QStringLiteral("NazevDO")).setString(f.first);
        h083.ParamByName(QStringLiteral("Email")).setString(f.second);
        h083.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
        h083.ParamByName(QStringLiteral("CU")).setInteger(cu);
        h083.ExecQuery();
    }
    u.faktur = int(faktury.size());
    QList<Balik> poradi = baliky;
    std::stable_sort(poradi.begin(), poradi.end(), [](const Balik& a, const Balik& b) {
        return a.faktura != b.faktura ? a.faktura < b.faktura : a.ckod < b.ckod;
    });
    db::Query h084(tr, QStringLiteral("insert into H084 (Faktura,ZpusDopr,Zasilka)\n  values (:Faktura,:ZpusDopr,:Zasilka)"));
    db::Query razitko(tr, QStringLiteral("update S254 set DATTISKPS = :DAT1 where ID = :ID"));
    for (const Balik& b : poradi) {
        h084.ParamByName(QStringLiteral("Faktura")).setInt64(b.faktura);
        h084.ParamByName(QStringLiteral("ZpusDopr")).setString(zpusDopr);
        h084.ParamByName(QStringLiteral("Zasilka")).setString(b.ckod);
        h084.ExecQuery();
        razitko.ParamByName(QStringLiteral("DAT1")).setDateTime(cas);
        razitko.ParamByName(QStringLiteral("ID")).setInt64(b.id);
        razitko.ExecQuery();
    }
    for (const Balik& b : baliky) u.kody << b.ckod;
    return u;
}

QString NazevPdfSeznamu(const QString& zpusDopr, const QString& druh, const QDateTime& cas)
{
    QString dopravce = zpusDopr;
    dopravce.remove(QLatin1Char(' '));
    dopravce.remove(QLatin1Char('|'));
    return dopravce + QLatin1Char('_') + druh + cas.toString(QStringLiteral("'_'yyyyMMdd'_'hhmm")) + QStringLiteral(".pdf");
}

int64_t ZapisRozvoz(db::Transaction& tr, const HlavaRozvozu& h, const QList<Zastavka>& zastavky, int cu,
                    const QDateTime& cas)
{
    QList<Zastavka> zapsat;
    for (const Zastavka& z : zastavky)
        if (!z.misto.trimmed().isEmpty() || !z.nazevDO.trimmed().isEmpty() || !z.popis.trimmed().isEmpty()) zapsat << z;
    if (zapsat.size() > 999)
        throw TOdmitnutiUkonu(P("Rozvoz může mít nejvýše 999 zastávek (zadáno %1) !").arg(zapsat.size()), false);
    int64_t r = h.rozvoz;
    if (r <= 0) {
        db::Query c(tr);
        r = DalsiCislo(kRada, 1, true, c);
        if (r <= 0) throw TOdmitnutiUkonu(P("Rozvoz se nepodařilo zapsat !"));
    }
    // A route's stops are the codes R × 1000 … R × 1000 + 999 written without
    // leading zeros; compared as texts of the same length, no other route's
    // code (50, 500, 50 001) and no carrier's parcel falls in between.
    const QString od = QString::number(r * 1000), po = QString::number(r * 1000 + 999);
    db::Query del(tr, QStringLiteral("delete from S254\n"
                                     " where char_length(CKOD) = :DELKA\n"
                                     "   and CKOD >= :OD and CKOD <= :PO"));
    del.ParamByName(QStringLiteral("DELKA")).setInteger(od.size());
    del.ParamByName(QStringLiteral("OD")).setString(od);
    del.ParamByName(QStringLiteral("PO")).setString(po);
    del.ExecQuery();
    db::Query ins(tr, QStringLiteral(
        "insert into S254 (CKod,Datum,NazevDO,Nazev1,Nazev2,Ulice,Misto,PSC,Trasa,Jmeno,ZpusDopr,DodMisto,DodNazev1,"
        "PoradiBal,PocetBal,DatEmail)\n"
        "  values (:CKod,:Datum,:NazevDO,:Nazev1,:Nazev2,:Ulice,:Misto,:PSC,:Trasa,:Jmeno,:ZpusDopr,:DodMisto,"
        ":DodNazev1,:PoradiBal,:PocetBal,:DatEmail)"));
    int i = 0;
    for (const Zastavka& z : zapsat) {
        ++i;
        ins.ParamByName(QStringLiteral("CKod")).setString(QString::number(r * 1000 + i));
        ins.ParamByName(QStringLiteral("Datum")).setDateTime(QDateTime(h.datum, QTime(0, 0)));
        ins.ParamByName(QStringLiteral("NazevDO")).setString(z.nazevDO.trimmed());
        ins.ParamByName(QStringLiteral("Nazev1")).setString(z.nazev1.trimmed());
        ins.ParamByName(QStringLiteral("Nazev2")).setString(z.nazev2.trimmed());
        ins.ParamByName(QStringLiteral("Ulice")).setString(z.ulice.trimmed());
        ins.ParamByName(QStringLiteral("Misto")).setString(z.misto.trimmed());
        ins.ParamByName(QStringLiteral("PSC")).setString(z.psc.trimmed());
        ins.ParamByName(QStringLiteral("Trasa")).setString(h.trasa.trimmed());
        ins.ParamByName(QStringLiteral("Jmeno")).setString(h.jmeno.trimmed());
        ins.ParamByName(QStringLiteral("ZpusDopr")).setString(h.spz.trimmed().toUpper());
        ins.ParamByName(QStringLiteral("DodMisto")).setString(z.dodMisto.trimmed());
        ins.ParamByName(QStringLiteral("DodNazev1")).setString(z.popis.trimmed());
        ins.ParamByName(QStringLiteral("PoradiBal")).setInteger(i);
        ins.ParamByName(QStringLiteral("PocetBal")).setInteger(cu);
        ins.ParamByName(QStringLiteral("DatEmail")).setDateTime(cas);
        ins.ExecQuery();
    }
    return r;
}

Rozvoz NactiRozvoz(db::Transaction& tr, const QString& ckod)
{
    Rozvoz r;
    bool ok = false;
    const int64_t kod = ckod.trimmed().toLongLong(&ok);
    if (!ok || kod < 1000 || ckod.trimmed().startsWith(QLatin1Char('0'))) return r;
    r.hlava.rozvoz = kod / 1000;
    const QString od = QString::number(r.hlava.rozvoz * 1000), po = QString::number(r.hlava.rozvoz * 1000 + 999);
    db::Query q(tr, QStringLiteral("select A.*, C.Uzivatel from S254 A left join H011 C on C.CU = A.PocetBal\n"
                                   " where char_length(A.CKOD) = :DELKA and A.CKOD >= :OD and A.CKOD <= :PO\n"
                                   " order by A.PORADIBAL"));
    q.ParamByName(QStringLiteral("DELKA")).setInteger(od.size());
    q.ParamByName(QStringLiteral("OD")).setString(od);
    q.ParamByName(QStringLiteral("PO")).setString(po);
    bool prvni = true;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto pole = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
        if (prvni) {
            r.hlava.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime().date();
            r.hlava.trasa = pole("TRASA");
            r.hlava.jmeno = pole("JMENO");
            r.hlava.spz = pole("ZPUSDOPR");
            r.uzivatel = pole("UZIVATEL");
            prvni = false;
        }
        r.zastavky << Zastavka{pole("NAZEVDO"), pole("NAZEV1"), pole("NAZEV2"), pole("ULICE"),
                               pole("MISTO"),   pole("PSC"),    pole("DODMISTO"), pole("DODNAZEV1")};
    }
    return r;
}

int64_t NavrhRozvozu(db::Transaction& tr)
{
    db::Query q(tr);
    return DalsiCislo(kRada, 1, false, q);
}

} // namespace stock::baliky
