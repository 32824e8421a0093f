/*
 * Turns delivery notes that wait for an invoice into issued invoices, one per customer, in two
 * separate passes. NactiDodaciListy reads a period in a read-only transaction and returns plain
 * structures with a preview number, due date and address. ZapisFakturyDL later takes those
 * structures, claims each note again in the writing transaction, rereads the lines through
 * RadkyDodacichListu and hands the composed document to the invoice write of the book. Column BF
 * of S021 ties the passes together: both look for '1' and the write sets '0', so an invoiced note
 * drops out of the next load.
 */
#include "accounting/faktury/fakturacedl.h"
#include <QDateTime>
#include <QStringList>
#include <memory>
#include "accounting/faktury/zapisfv.h"
#include "documents/doklad.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"

namespace fv {

namespace {

// These names are used in three places: NactiDodaciListy builds its select from them and reads the
// result back by them, and sestavFakturuUDP copies the resulting map into the invoice head. A name
// added here must therefore exist as a column of S021 and make sense as a column of the head.
const char* const kAdresaUDP[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC",
                               "ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME",
                               "DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME",
                               "ZPUSDOPR", "JMENO1", "TEL1"};

QString datumTextUDP(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The rates in force on a date, in the head's numbering (1 reduced, 2 basic, 3 second reduced).
doklad::Sazby sazbyKeDniUDP(const QDate& d)
{
    // The calls run 2, 1, 3 on purpose: the head's first rate comes from VratSazbuDPH2 and its
    // second from VratSazbuDPH1. Putting them in numeric order would swap the reduced and the
    // basic rate.
    return {Currency::fromDouble(VratSazbuDPH2(d)), Currency::fromDouble(VratSazbuDPH1(d)),
            Currency::fromDouble(VratSazbuDPH3(d))};
}

// Joins without spaces, so 101 and 102 give "101,102". An empty vector gives an empty string,
// which a caller building an in (...) condition has to rule out beforehand.
QString seznamCiselUDP(const std::vector<int64_t>& c)
{
    QStringList s;
    for (int64_t n : c) s << QString::number(n);
    return s.join(QLatin1Char(','));
}

} // namespace

ObdobiDL VychoziObdobiDL(const QDate& d)
{
    const int den = d.day();
    if (den <= 7) {
        // Going back a whole month also crosses the year, and daysInMonth follows leap years: 5
        // March 2024 gives 21.02. to 29.02.2024, and 3 January 2025 gives 21.12. to 31.12.2024.
        const QDate m = d.addMonths(-1);
        return {QDate(m.year(), m.month(), 21), QDate(m.year(), m.month(), m.daysInMonth())};
    }
    if (den <= 14) return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), 10)};
    return {QDate(d.year(), d.month(), 11), QDate(d.year(), d.month(), 20)};
}

// An empty result means the period can be used, and ZapisFakturyDL relies on that. Validity is
// tested first because comparing an invalid date tells nothing about the order. Equal dates pass,
// so a period of a single day is allowed.
QString ChybaObdobiDL(const QDate& od, const QDate& do_)
{
    if (!od.isValid() || !do_.isValid()) return QStringLiteral("Chybně zadané období !");
    if (od > do_) return QStringLiteral("Datum od je větší než datum do !");
    return {};
}

QString VysledekFakturaceDL::seznFak() const { return seznamCiselUDP(faktury); }

// Works in two steps: one grouped query yields a row per customer, then a second query fetches the
// notes of each of them. Both run in the same transaction and carry the same conditions on date,
// BF and BS, which must stay identical or the sums and counts would no longer match the listed
// notes.
std::vector<OdberatelFakturace> NactiDodaciListy(db::Database& d, const QDate& od, const QDate& do_,
                                                 const QDate& datVyst, const ParametryFakturaceDL& p)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query cq(t);
    int64_t navrh = DalsiCislo(QStringLiteral("FV"), p.kniha, false, cq);

    // Due days and code of the payment form given in the parameters. Both stay 0 when HC07 has no
    // such form, and the due date of a customer without days of its own then equals the issue
    // date.
    int splatnost = 0, kod = 0;
    {
        db::Query q(t, QStringLiteral("select Splatnost,Kod\n  from HC07\n where FormaUhr = :FormaUhr"));
        q.ParamByName(QStringLiteral("FormaUhr")).setString(p.formaUhr);
        q.ExecQuery();
        if (!q.Eof()) {
            splatnost = q.field(0).AsInteger();
            kod = q.field(1).AsInteger();
        }
    }
    // Grouping is by NazevDO alone, so every other selected column has to go through an aggregate.
    // The left joins keep customers that have no row in H031 or whose payment form is not in HC07.
    QString sql = QStringLiteral(
        "select A.NazevDO, sum(A.KcCelC) as KcCelC, count(*) as Pocet, max(F.FormaUhr) as FormaUhr, "
        "max(F.Splatnost) as Splatnost, max(U.Splatnost) as FUhrSplat, max(F.AdresaEmail) as EMAIL");
    // Both %1 markers are replaced by the same name, so NAZEV1 adds "max(A.NAZEV1) as NAZEV1" and
    // can be read back under that name.
    for (const char* c : kAdresaUDP) sql += QStringLiteral(", max(A.%1) as %1").arg(QLatin1String(c));
    sql += QStringLiteral(
        " from S021 A left join H031 F on F.Nazev = A.NazevDO"
        " left join HC07 U on U.FormaUhr = F.FormaUhr"
        " where A.Datum >= :Datum1 and A.Datum <= :Datum2 and A.BF = '1' and A.BS = 'N'"
        " group by A.NazevDO");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    q.ExecQuery();
    std::vector<OdberatelFakturace> out;
    for (; !q.Eof(); q.Next()) {
        OdberatelFakturace o;
        o.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        o.kcCelc = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
        o.pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
        // With a proposal of 500 the customers show 500, 501, 502 in turn. Without a positive
        // proposal they all show 0. The write does not read this field; it uses the number
        // returned by the invoice write.
        o.faktura = navrh > 0 ? navrh++ : 0;
        o.datVyst = datVyst;
        // The first value of at least 1 wins, in this order: days of the customer, days of the
        // customer's payment form, days of the default form. With 0 for the customer and 14 for
        // the form, an issue date of 10.03.2024 falls due on 24.03.2024.
        int dny = q.FieldByName(QStringLiteral("SPLATNOST")).AsInteger();
        if (dny < 1) dny = q.FieldByName(QStringLiteral("FUHRSPLAT")).AsInteger();
        if (dny < 1) dny = splatnost;
        o.datSplat = datVyst.addDays(dny);
        o.formaUhr = q.FieldByName(QStringLiteral("FORMAUHR")).AsString().trimmed();
        if (o.formaUhr.isEmpty()) o.formaUhr = p.formaUhr;
        o.ku1 = kod;
        for (const char* c : kAdresaUDP) o.adresa.insert(QLatin1String(c), q.FieldByName(QLatin1String(c)).AsString());
        o.adresa.insert(QStringLiteral("EMAIL"), q.FieldByName(QStringLiteral("EMAIL")).AsString());
        out.push_back(o);
    }
    q.Close();
    // Prepared once and run again for each customer, which is why the loop closes it before
    // setting new parameters.
    db::Query n(t, QStringLiteral(
                       "select NazevDO,Doklad,Datum,DodList,KcCelC,DodNazev1,DodNazev2,DodUlice,DodMisto,DodPSC"
                       " from S021 A where A.Datum >= :Datum1 and A.Datum <= :Datum2"
                       " and A.BF = '1' and A.BS = 'N' and A.NazevDO = :NazevDO order by A.Datum, A.Doklad"));
    for (OdberatelFakturace& o : out) {
        n.Close();
        n.ParamByName(QStringLiteral("Datum1")).setDate(od);
        n.ParamByName(QStringLiteral("Datum2")).setDate(do_);
        n.ParamByName(QStringLiteral("NazevDO")).setString(o.nazevDO);
        n.ExecQuery();
        int por = 0;
        for (; !n.Eof(); n.Next()) {
            DodaciListFakturace l;
            l.doklad = n.field(1).AsInt64();
            l.por = ++por;
            l.datum = n.field(2).AsDate();
            l.dodList = n.field(3).AsString().trimmed();
            l.kcCelc = n.field(4).AsCurrency();
            l.dodNazev1 = n.field(5).AsString();
            l.dodNazev2 = n.field(6).AsString();
            l.dodUlice = n.field(7).AsString();
            l.dodMisto = n.field(8).AsString();
            l.dodPSC = n.field(9).AsString();
            o.listy.push_back(l);
        }
    }
    return out;
}

// Merges the lines of several notes. Five pieces at 10 on one note and three at 10 on another
// become one line of eight, while the same item at 12 stays a line of its own. The columns under
// max are not part of the key, so one value of each represents the whole group.
std::vector<RadekFakturaceDL> RadkyDodacichListu(db::Transaction& t, const std::vector<int64_t>& doklady)
{
    std::vector<RadekFakturaceDL> out;
    // An empty list must end here, because "in ()" is not valid SQL.
    if (doklady.empty()) return out;
    // The numbers are the notes' own keys (integers), never text a user typed.
    db::Query q(t, QStringLiteral(
                       "select B.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, sum(B.Mnoz) as Mnoz, max(B.MJ) as MJ,"
                       " B.PCena, max(B.PCenaD) as PCenaD, max(B.TypDPH) as TypDPH, max(B.SazbaDPH) as SazbaDPH"
                       " from S022 B where B.Doklad in (%1)"
                       " group by B.Cislo, B.PCena order by 2, 3, 6")
                       .arg(seznamCiselUDP(doklady)));
    q.ExecQuery();
    // Fields are read by position, so the order of the select list and these indexes must change
    // together. The numbers in order by also count from that list: name, description, price.
    for (; !q.Eof(); q.Next()) {
        RadekFakturaceDL r;
        r.cislo = q.field(0).AsString();
        r.nazev = q.field(1).AsString();
        r.popis = q.field(2).AsString();
        r.mnoz = q.field(3).AsCurrency();
        r.mj = q.field(4).AsString();
        r.pcena = q.field(5).AsCurrency();
        r.pcenad = q.field(6).AsCurrency();
        r.typDPH = q.field(7).AsString().trimmed();
        r.sazbaDPH = q.field(8).AsCurrency();
        out.push_back(r);
    }
    return out;
}

namespace {

// The invoice of one customer as the document model computes it.
void sestavFakturuUDP(doklad::TDoklad& d, const OdberatelFakturace& o, const std::vector<RadekFakturaceDL>& radky,
                   const QDate& od, const QDate& do_, const ParametryFakturaceDL& p, const QStringList& dodListy)
{
    // The end of the period, not the issue date, decides the VAT side of the invoice: the rates,
    // DATDPH and the three accounting periods below are all taken from do_.
    doklad::HlavaDokladu h;
    h.mena = QStringLiteral("CZK");
    h.sazby = sazbyKeDniUDP(do_);
    h.vyvozTyp = QStringLiteral("00");
    doklad::SloupceDokladu& x = h.ostatni;
    // The address goes in first. Inserting an existing key replaces its value, so a fixed column
    // set below would win over one of the same name from the map.
    for (auto it = o.adresa.cbegin(); it != o.adresa.cend(); ++it) x.insert(it.key(), it.value());
    x.insert(QStringLiteral("KNIHA"), p.kniha);
    x.insert(QStringLiteral("NAZEV"), o.nazevDO);
    x.insert(QStringLiteral("DODLIST"), QString());
    x.insert(QStringLiteral("KSYM"), QStringLiteral("0008"));
    x.insert(QStringLiteral("DATVYST"), o.datVyst);
    x.insert(QStringLiteral("DATSPLAT"), o.datSplat);
    x.insert(QStringLiteral("DATDPH"), do_);
    x.insert(QStringLiteral("FORMAUHR"), o.formaUhr);
    x.insert(QStringLiteral("KU1"), o.ku1);
    x.insert(QStringLiteral("VYVOZ_ZV"), QStringLiteral("N"));
    // Year and month as one number, so 20.03.2024 gives 202403.
    x.insert(QStringLiteral("OBDOBI"), do_.year() * 100 + do_.month());
    x.insert(QStringLiteral("OBDOBIDPH"), VratObdobiDPH(do_));
    x.insert(QStringLiteral("OBDOBIKH"), VratObdobiKH(do_));
    x.insert(QStringLiteral("UCETUC"), p.ucet);
    x.insert(QStringLiteral("TEXT1"), QStringLiteral("Fakturujeme vám dodání zboží podle dodacích listů za období ") + datumTextUDP(od)
                                          + QStringLiteral(" - ") + datumTextUDP(do_) + QStringLiteral("\r\nDodací listy: ")
                                          + dodListy.join(QStringLiteral(", ")));
    x.insert(QStringLiteral("TEXT2"), p.text2);
    x.insert(QStringLiteral("TYPCEN"), QStringLiteral("0"));
    x.insert(QStringLiteral("SKONTO"), QStringLiteral("N"));
    x.insert(QStringLiteral("KODZEME"), QStringLiteral("CZ"));
    x.insert(QStringLiteral("UPOMINKA"), QString());
    x.insert(QStringLiteral("STAV"), QString());
    // The head with its rates is loaded before any line is created, since NovyRadek and UlozRadek
    // work on the document that this call sets up.
    d.Nacti(h, {}, true);
    for (const RadekFakturaceDL& l : radky) {
        doklad::RadekDokladu r = d.NovyRadek();
        r.cislo = l.cislo;
        r.popis = l.popis;
        r.mj = l.mj;
        r.typDPH = l.typDPH.isEmpty() ? QStringLiteral("009") : l.typDPH;
        r.druh = QStringLiteral("0");
        r.mnoz = l.mnoz;
        r.pcena = l.pcena;
        r.pcenad = l.pcenad;
        r.sazbaDPH = l.sazbaDPH;
        r.ostatni.insert(QStringLiteral("NAZEV"), l.nazev);
        r.ostatni.insert(QStringLiteral("PCENAP"), QVariant::fromValue(l.pcena));
        r.ostatni.insert(QStringLiteral("PCENAPD"), QVariant::fromValue(l.pcenad));
        r.ostatni.insert(QStringLiteral("UCET"), QStringLiteral("000000"));
        r.ostatni.insert(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
        QString zprava;
        // The current line count as position puts the line after the last one, which keeps the
        // order of the query. A refused line throws, so the whole run ends instead of leaving an
        // invoice with a line missing.
        if (!d.UlozRadek(d.pocetRadku(), r, zprava)) throw TOdmitnutiUkonu(zprava);
    }
}

} // namespace

// Checks the right and the period before any transaction is opened, then describes the work as a
// TUkonKnihy and lets TProvadecUkonu run it. The numbers and sums loaded earlier are not used for
// the invoice; from the loaded data come the customer, dates, payment form, address and the list
// of notes to try.
VysledekFakturaceDL ZapisFakturyDL(db::Database& d, const std::vector<OdberatelFakturace>& odberatele,
                                   const QDate& od, const QDate& do_, const ParametryFakturaceDL& p)
{
    VysledekFakturaceDL v;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("H023"), QStringLiteral("F2"))) {
        v.ukon.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.ukon.zprava = QStringLiteral("Nemáte oprávnění pro zápis !");
        return v;
    }
    if (const QString chyba = ChybaObdobiDL(od, do_); !chyba.isEmpty()) {
        v.ukon.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.ukon.zprava = chyba;
        return v;
    }
    // Both lists are shared with the work function so that their content can be read after it
    // ends. The other captures are references to locals and arguments, so u must not outlive this
    // call.
    auto zapsane = std::make_shared<std::vector<int64_t>>();
    auto vynechane = std::make_shared<QStringList>();
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormUDP.btnZapisClick");
    u.tabulkaChyby = QStringLiteral("H023");
    u.kliceChyby = [] { return QString(); };
    u.zprava = QStringLiteral("Při zápisu faktur z dodacích listů došlo k chybě !");
    u.prace = [&, zapsane, vynechane](TTransakceKnihy& t) {
        // Starting from empty lists keeps the result right should the work be run again, as
        // numbers from an earlier attempt would otherwise stay among the written ones.
        zapsane->clear();
        vynechane->clear();
        ZapisFakturyModelu zapisovac;
        ParametryZapisu pz;
        pz.kniha = p.kniha;
        pz.cu = p.cu;
        pz.zaokAut = 1;   // the rounding of the total is a line of the invoice
        const QString obdobiText = datumTextUDP(od) + QStringLiteral(" - ") + datumTextUDP(do_);
        for (const OdberatelFakturace& o : odberatele) {
            // The notes still waiting for an invoice, held against any other
            // writer until the commit; one invoiced or cancelled elsewhere
            // since the load stays out.
            std::vector<int64_t> doklady;
            QStringList dodListy;
            for (const DodaciListFakturace& l : o.listy) {
                db::Query z(t.rok, QStringLiteral("update S021 set BF = '1' where Doklad = :Doklad and BF = '1' and BS = 'N'"));
                z.ParamByName(QStringLiteral("Doklad")).setInt64(l.doklad);
                z.ExecQuery();
                // No row changed means the note no longer has BF '1' and BS 'N'. It is reported by
                // its delivery note number, or by its key when that number is empty.
                if (z.RowsAffected() == 0) {
                    vynechane->append(l.dodList.isEmpty() ? QString::number(l.doklad) : l.dodList);
                    continue;
                }
                doklady.push_back(l.doklad);
                dodListy << l.dodList;
            }
            if (doklady.empty()) continue;
            // Only the notes just claimed are read, in the same transaction, so the invoice lines
            // cover exactly the notes marked below.
            const std::vector<RadekFakturaceDL> radky = RadkyDodacichListu(t.rok, doklady);
            doklad::NastaveniDokladu n;
            // Payment form H always gets 0 here, the other forms get the rounding from the
            // parameters.
            n.zaokrouhleni = o.formaUhr == QLatin1String("H") ? 0 : p.zaokr;
            n.sazbyFirmy = sazbyKeDniUDP(do_);
            doklad::TDoklad dok(n);
            sestavFakturuUDP(dok, o, radky, od, do_, p, dodListy);
            StavZapisu s;
            s.nova = true;
            const VysledekZapisu vz = zapisovac.Zapis(t, dok, s, pz);
            zapsane->push_back(vz.faktura);
            // Read from the document after the write and not from the loaded kcCelc, which is only
            // the sum over the notes at load time.
            const Currency celkem = dok.hlava().soucty.faktCelk;

            db::Query hist(t.rok, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)"));
            hist.ParamByName(QStringLiteral("Faktura")).setInt64(vz.faktura);
            hist.ParamByName(QStringLiteral("Text")).setString(
                (QStringLiteral("Fakturace dodacích listů za období ") + obdobiText).left(120));
            hist.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
            t.Proved(hist);
            // Marking happens in the transaction that wrote the invoice, so a note and its invoice
            // number are stored together. Each log row carries the total of the whole invoice, not
            // the amount of its own note.
            for (int64_t doklad : doklady) {
                db::Query m(t.rok, QStringLiteral("update S021 set\n  Faktura = :Faktura,\n  BF = '0',\n  BH = 'A',\n  BP = 'N'\n"
                                                  " where Doklad = :Doklad"));
                m.ParamByName(QStringLiteral("Faktura")).setInt64(vz.faktura);
                m.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
                t.Proved(m);
                db::Query l(t.rok, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                                  "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
                l.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
                l.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("Fakturace dod.listů za období ") + obdobiText);
                l.ParamByName(QStringLiteral("Datum")).setDate(o.datVyst);
                l.ParamByName(QStringLiteral("Dp")).setNull();
                l.ParamByName(QStringLiteral("NazevDO")).setString(o.nazevDO.left(40));
                l.ParamByName(QStringLiteral("FaktCelk")).setCurrency(celkem);
                l.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
                t.Proved(l);
            }
        }
        // When every customer was skipped there is nothing to store, so the run ends as a refusal
        // and not as a success with no invoice.
        if (zapsane->empty()) throw TOdmitnutiUkonu(QStringLiteral("Žádný dodací list již nečeká na fakturaci !"), false);
    };
    db::Transaction rok(d);
    TProvadecUkonu provadec(rok, nullptr);
    v.ukon = provadec.Proved(u, QStringLiteral("H023"));
    // Copied whatever the outcome, so the caller can name the omitted notes even after a refusal.
    // Invoice numbers are passed on only after success, because those of a failed run do not
    // exist.
    v.vynechane = *vynechane;
    if (v.ukon.hotovo()) {
        v.faktury = *zapsane;
        if (!v.faktury.empty()) v.cisFa1 = v.faktury.front();
    }
    return v;
}

} // namespace fv
