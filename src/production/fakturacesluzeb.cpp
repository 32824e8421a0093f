/*
 * Turns a set of service lines of jobs into invoices, one per job, and marks each line as invoiced
 * in V022. SpoctiDavku finds the jobs and the total, OtazkaDavky words the question put to the
 * user, and FakturaceSluzeb then hands all the writing to TProvadecUkonu as a single unit of work.
 * Within it each job goes the same way: head data, lines, prices, invoice, marks on the source
 * lines, settlement line. FakturaceSluzeb does not run ChybaParametru, so the dates have to be
 * checked before it is called.
 */
#include "production/fakturacesluzeb.h"
#include <map>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "production/vyuctovani.h"
#include "shared/context/th002.h"

namespace fakturace {

namespace {

QString datumText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// An amount as a plain decimal number: no grouping, no trailing zeros, a decimal comma.
QString prostaCastka(Currency c)
{
    // Four decimals are written first and then shortened: 12,5000 becomes "12,5", and 100,0000
    // becomes "100," and then "100". The test for a comma keeps the zeros of a whole number from
    // being cut.
    QString s = c.toString(4, QLatin1Char(','));
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

// The declared width of the invoice line's description.
int sirkaPopisu(db::Transaction& tr)
{
    // The width comes from the database's own catalogue, so the text is cut to what the column of
    // this database really holds. 40 applies when the column isn't found or has no character
    // length.
    db::Query q(tr, QStringLiteral("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS R"
                                   " join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                   " where R.RDB$RELATION_NAME = 'H024' and R.RDB$FIELD_NAME = 'POPIS'"));
    q.ExecQuery();
    const int n = q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInteger();
    return n > 0 ? n : 40;
}

// The job with its customer's row of the address book where there is one.
QVariantMap zakaznik(db::Transaction& tr, int64_t zakazka)
{
    // An unknown job gives an empty map. Null fields are not inserted, so a missing key means no
    // value.
    QVariantMap m;
    db::Query z(tr, QStringLiteral("select NAZEV, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC, JMENO from V021 where ZAKAZKA = :Z"));
    z.ParamByName(QStringLiteral("Z")).setInt64(zakazka);
    z.ExecQuery();
    if (z.Eof()) return m;
    for (int i = 0; i < z.fieldCount(); ++i)
        if (!z.field(i).isNull()) m.insert(z.fieldName(i).toUpper(), z.field(i).AsVariant());
    // The address book is matched by NAZEV. Its non-null fields overwrite those of the same name
    // from V021, while a null there leaves the job's own value.
    db::Query a(tr, QStringLiteral("select * from H031 where NAZEV = :N"));
    a.ParamByName(QStringLiteral("N")).setString(m.value(QStringLiteral("NAZEV")).toString());
    a.ExecQuery();
    if (!a.Eof())
        for (int i = 0; i < a.fieldCount(); ++i)
            if (!a.field(i).isNull()) m.insert(a.fieldName(i).toUpper(), a.field(i).AsVariant());
    return m;
}

} // namespace

// Each job is counted once however many lines it has, while d.celkem sums kcbd over all lines. The
// numbers are kept and sorted as text, so 10 comes before 9, and the invoices are issued in that
// order.
Davka SpoctiDavku(const std::vector<zakazky::RadekSluzby>& radky)
{
    Davka d;
    for (const zakazky::RadekSluzby& r : radky) {
        const QString z = QString::number(r.zakazka);
        if (!d.zakazky.contains(z)) d.zakazky << z;
        d.celkem += r.kcbd;
    }
    d.zakazky.sort();
    return d;
}

QString OtazkaDavky(const Davka& d)
{
    return QStringLiteral("Bude vystaveno %1 faktur v celkové hodnotě %2 Kč\rOpravdu pokračovat ve fakturaci ?")
        .arg(d.zakazky.size())
        .arg(prostaCastka(d.celkem));
}

// Gives the first failed check as a message, or an empty string when all pass. For rok 2024 the
// issue date must lie in 2024, but a payer's tax date may lie in 2023 to 2025.
QString ChybaParametru(const ParametrySluzeb& p, int rok)
{
    if (!p.datVyst.isValid() || p.datVyst.year() != rok)
        return QStringLiteral("Datum vystavení musí ležet v účetním roce %1 !").arg(rok);
    if (p.platceDPH && (!p.datDPH.isValid() || p.datDPH.year() < rok - 1 || p.datDPH.year() > rok + 1))
        return QStringLiteral("Není zadán platný datum DPH !");
    if (p.platceDPH && p.datDPH > p.datVyst) return QStringLiteral("Datum vystavení předchází datumu uskutečnění zdanitelného plnění");
    // An open end of the period is not checked; an end equal to the issue date passes.
    if (p.datum2.isValid() && p.datum2 > p.datVyst) return QStringLiteral("Datum vystavení zasahuje do fakturovaného období");
    return {};
}

TVysledekUkonu FakturaceSluzeb(db::Database& d, const std::vector<zakazky::RadekSluzby>& radky, const ParametrySluzeb& p,
                               TDotazyUkonu& dotazy, QStringList& faktury)
{
    // Cleared first, so an empty batch, a refusal or a failure leaves the caller with no invoice
    // numbers.
    faktury.clear();
    const Davka davka = SpoctiDavku(radky);
    if (davka.zakazky.isEmpty() || !dotazy.Otazka(OtazkaDavky(davka), false)) return {};
    auto cisla = std::make_shared<QStringList>();
    auto aktualni = std::make_shared<QString>();
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormV01.FakturaceSluzeb");
    u.popis = QStringLiteral("Fakturace služeb");
    u.klice = davka.zakazky.join(QLatin1Char(','));
    u.rutina = QStringLiteral("TFormV01.FakturaceSluzeb");
    u.zprava = QStringLiteral("Při fakturaci zakázek došlo k chybě !");
    u.tabulkaChyby = QStringLiteral("V021");
    u.prace = [&, cisla, aktualni](TTransakceKnihy& t) {
        // The list is emptied on entry, so a repeated run of the work could not leave numbers from
        // an earlier one.
        cisla->clear();
        {
            db::Query q(t.rok, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'FV' and KOD = :K"));
            q.ParamByName(QStringLiteral("K")).setInteger(p.kniha);
            q.ExecQuery();
            // A count always returns one row, so no test for Eof is needed. Throwing here stops
            // the work before anything is written.
            if (q.field(0).AsInteger() == 0)
                throw TOdmitnutiUkonu(QStringLiteral("Není nastavena kniha - číselná řada - pro fakturaci !"), false);
        }
        const int sirka = sirkaPopisu(t.rok);
        const Currency dph1 = Currency::fromDouble(TH002.DPH1), dph2 = Currency::fromDouble(TH002.DPH2);
        QString text = TV001.Zak_TextFa;
        // the first mark of each date is replaced
        if (const int i = text.indexOf(QLatin1String("#DATUM1")); i >= 0) text.replace(i, 7, datumText(p.datum1));
        if (const int i = text.indexOf(QLatin1String("#DATUM2")); i >= 0) text.replace(i, 7, datumText(p.datum2));
        const QString dovetek = QStringLiteral(" za období %1 - %2").arg(datumText(p.datum1), datumText(p.datum2));
        // One query serves all lines of all jobs; only its parameters change.
        db::Query oznac(t.rok, QStringLiteral("UPDATE V022 SET\n  ZDROJ = :ZDROJ,\n  DOKLAD = :DOKLAD,\n  RADEK = :RADEK,\n"
                                              "  DATUM = :DATUM\n WHERE ID = :ID"));
        for (const QString& zak : davka.zakazky) {
            *aktualni = zak;
            const int64_t cislo = zak.toLongLong();
            vyuctovani::Vyuctovani v;
            v.zakazka = cislo;
            v.hlava = zakaznik(t.rok, cislo);
            v.typVy = QLatin1Char('F');
            v.kniha = p.kniha;
            v.cu = p.cu;
            v.datPre = p.datVyst;
            // Without a valid tax date the invoice takes the issue date.
            v.datDPH = p.datDPH.isValid() ? p.datDPH : p.datVyst;
            v.provZak = text;
            std::vector<vyuctovani::RadekFaktury> fa;
            std::vector<vyuctovani::PolozkaVyuctovani> ceny;
            // Runs parallel to fa: id[i] is the V022 row behind fa[i], which the marking below
            // relies on. Anything that skips a line must skip it in both.
            std::vector<int64_t> id;
            for (const zakazky::RadekSluzby& r : radky) {
                if (r.zakazka != cislo) continue;
                bool ok = false;
                int druh = r.typd.trimmed().toInt(&ok);
                // Anything but 1 or 2, or a supplier who is not a tax payer, falls to 9: typ "009"
                // and a zero rate. A payer's line with typd "2" gets "210" and dph2.
                if (!ok || !p.platceDPH || (druh != 1 && druh != 2)) druh = 9;
                const QString typ = druh == 1 ? QStringLiteral("215") : druh == 2 ? QStringLiteral("210") : QStringLiteral("009");
                const Currency sazba = druh == 1 ? dph1 : druh == 2 ? dph2 : Currency();
                // When no price with tax can be computed, the price without tax stands in for it.
                const Currency pcenad = doklad::CenaSDani(r.pcena, sazba).value_or(r.pcena);
                // The date and the space take 7 characters, so a width of 40 leaves 33 for the
                // description; the rest is cut off.
                const QString popis = (r.datumR.toString(QStringLiteral("dd.MM.")) + QLatin1Char(' ') + r.popis).left(sirka);
                fa.push_back({r.cislo, r.nazev, popis, r.mj, typ, sazba, r.mnoz, r.pcena, pcenad});
                ceny.push_back({QStringLiteral("9"), QString::number(druh), r.mnoz, r.pcena, pcenad});
                id.push_back(r.id);
            }
            // Needs all lines of the job, and must come before ZapisFakturu, which receives the
            // prices inside v.
            v.ceny = vyuctovani::SpoctiCeny(ceny, dph1, dph2, TV001.Zak_Zaokr, false);
            const int64_t faktura = vyuctovani::ZapisFakturu(t, v, &fa, dovetek);
            *cisla << QString::number(faktura);
            for (size_t i = 0; i < id.size(); ++i) {
                oznac.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("FV"));
                oznac.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
                // RADEK is the position in fa counted from 1, so the job's third service gets 3.
                oznac.ParamByName(QStringLiteral("RADEK")).setInteger(int(i) + 1);
                oznac.ParamByName(QStringLiteral("DATUM")).setDate(p.datVyst);
                oznac.ParamByName(QStringLiteral("ID")).setInt64(id[i]);
                t.Proved(oznac);
            }
            // the job's settlement line of the invoice
            const vyuctovani::CenyVyuctovani& c = v.ceny;
            // One summary row per job: quantity 1, with the whole invoice as its price. It carries
            // the same DOKLAD as the marked lines and differs from them by TYPPOL 'X'.
            db::Query x(t.rok, QStringLiteral("INSERT INTO V022 (ZAKAZKA,TYPPOL,POPIS,MNOZ,PCENA,PCENAD,ZDROJ,DOKLAD,RADEK,DATUM)\n"
                                              "  VALUES (:ZAKAZKA,'X',:POPIS,1,:PCENA,:PCENAD,'FV',:DOKLAD,1,:DATUM)"));
            x.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(cislo);
            x.ParamByName(QStringLiteral("POPIS")).setString(QStringLiteral("Vyúčtování zakázky"));
            x.ParamByName(QStringLiteral("PCENA")).setCurrency(c.kcnd + c.kcbd1 + c.kcbd2);
            x.ParamByName(QStringLiteral("PCENAD")).setCurrency(c.kccelc);
            x.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
            x.ParamByName(QStringLiteral("DATUM")).setDate(p.datVyst);
            t.Proved(x);
        }
    };
    db::Transaction rok(d);
    TProvadecUkonu provadec(rok);
    // The work holds references to radky, p and davka, so they must live until it has run.
    TVysledekUkonu vysl = provadec.Proved(u, QStringLiteral("V021"), davka.zakazky.join(QLatin1Char(',')));
    // The numbers reach the caller only when the whole batch succeeded.
    if (vysl.hotovo()) faktury = *cisla;
    return vysl;
}

} // namespace fakturace
