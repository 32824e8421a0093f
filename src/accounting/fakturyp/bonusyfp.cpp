/*
 * Turns the unpaid remainder of received invoices into corrective invoices, in two passes. Priprav
 * reads each source invoice and changes a copy of its H021 record in memory; ZapisBonusy then does
 * the inserts from those records. The record's keys tie the two together: CISLOOBJ carries the
 * source number, and KCCELC, KCBD2 and KCDPH2 carry the amounts. Heads, lines and history go to
 * each year's transaction given, the numbering and the journal to the first alone. A throw leaves
 * earlier inserts pending, so the caller has to roll back.
 */
#include "accounting/fakturyp/bonusyfp.h"
#include <memory>
#include "books/provadecukonu.h"
#include "documents/denik/zapisdeniku.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"
#include "shared/text/sluzby.h"
#include "shared/records/fields.h"

namespace bonusyfp {

namespace {

constexpr int KodZapoctu = 99;   // the internal offset account of HC03


// Each parameter is named after its column: table H021 with the columns KNIHA and FAKTURA gives
// "insert into H021 (KNIHA,FAKTURA) values (:KNIHA,:FAKTURA)". ZapisFakturuBonusu relies on this
// when it binds by column name.
QString vlozeni(const QString& tabulka, const QStringList& sloupce)
{
    QStringList p;
    for (const QString& s : sloupce) p << QLatin1Char(':') + s;
    return QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + sloupce.join(QLatin1Char(',')) +
           QStringLiteral(") values (") + p.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A key the record lacks reads as a zero amount here, and as an empty string in text() below.
Currency castka(const Priprava& r, const char* pole) { return r.value(QLatin1String(pole)).value<Currency>(); }
QString text(const Priprava& r, const char* pole) { return r.value(QLatin1String(pole)).toString().trimmed(); }

QString guid()
{
    QString g = VratGUID();
    g.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return g;
}

// "-121,00" as the history writes an amount: two decimals, the Czech comma.
QString castkaTextem(Currency c)
{
    return c.toString(2, QLatin1Char(','));
}

// The three inserts of one year, prepared once and run again for each bonus.
struct Zapisy {
    db::Query hlava, radek, historie;
    Zapisy(db::Transaction& t, const QStringList& h, const QStringList& r)
        : hlava(t, vlozeni(QStringLiteral("H021"), h)), radek(t, vlozeni(QStringLiteral("H022"), r)),
          historie(t, QStringLiteral("insert into H072 (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)"))
    {
    }
};

// The number of the one offset document of a write; the offset account is
// set up the first time.
qint64 DalsiZapocetBonusu(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select VYPIS from HC03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(KodZapoctu);
    q.ExecQuery();
    // A missing row and a null VYPIS both count as 1, and the update below starts from 1 for a
    // null too. So the first document is 990001 and leaves VYPIS at 2, and the next is 990002.
    int vypis = 1;
    const bool je = !q.Eof();
    if (je && !q.field(0).isNull()) vypis = q.field(0).AsInteger();
    q.Close();
    if (!je) {
        db::Query ins(tr, QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, MENA, UCET, VYPIS) values (:KOD, :NAZEV, 'CZK', '395000', 1)"));
        ins.ParamByName(QStringLiteral("KOD")).setInteger(KodZapoctu);
        ins.ParamByName(QStringLiteral("NAZEV")).setString(QStringLiteral("Vzájemné zápočty"));
        ins.ExecQuery();
    }
    // The counter moves in the caller's transaction, so a rollback gives the number back.
    db::Query upd(tr, QStringLiteral("update HC03 set VYPIS = coalesce(VYPIS, 1) + 1 where KOD = :KOD"));
    upd.ParamByName(QStringLiteral("KOD")).setInteger(KodZapoctu);
    upd.ExecQuery();
    return 990000 + vypis;
}

// The bonus's head and its one line in one year's tables.
void ZapisFakturuBonusu(Zapisy* r, const QStringList& s021, const QStringList& s022, const Priprava& p, qint64 f,
                        qint64 zdroj, Currency zaklad, Currency dph)
{
    // All columns are bound first and FAKTURA once more after them, because the record still holds
    // the preview number from Priprav. The order must stay.
    for (const QString& s : s021) r->hlava.ParamByName(s).setValue(p.value(s));
    r->hlava.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
    r->hlava.ExecQuery();
    // The statement is reused, so every parameter is cleared: a column not set below goes in as
    // null and not with a value of the bonus before.
    for (const QString& s : s022) r->radek.ParamByName(s).setNull();
    const auto nastav = [&](const char* n, const QVariant& v) {
        // A column that H022 does not have is skipped.
        if (r->radek.hasParam(QLatin1String(n))) r->radek.ParamByName(QLatin1String(n)).setValue(v);
    };
    nastav("FAKTURA", qlonglong(f));
    nastav("RADEK", 1);
    nastav("CISLO", QStringLiteral("Z0010"));
    nastav("NAZEV", QStringLiteral("FP"));
    nastav("TYPDPH", QStringLiteral("310"));
    nastav("SAZBADPH", p.value(QStringLiteral("DPH2")));
    nastav("POPIS", QStringLiteral("Finanční bonus k FP ") + QString::number(zdroj));
    nastav("KCBD", QVariant::fromValue(zaklad));
    nastav("KCDPH", QVariant::fromValue(dph));
    nastav("STRED", p.value(QStringLiteral("STRED")));
    nastav("ANAL", p.value(QStringLiteral("ANAL")));
    nastav("ZAKAZKA", p.value(QStringLiteral("ZAKAZKA")));
    nastav("UCET", QStringLiteral("504400"));
    r->radek.ExecQuery();
}

} // namespace

QString TextCiziMeny(qint64 faktura, const QString& mena)
{
    return QStringLiteral("Faktura ") + QString::number(faktura) + QStringLiteral(" je v měně ") + mena +
           QStringLiteral(": opravnou fakturu - bonus lze vytvořit jen k faktuře v CZK !");
}

// The copy starts from the whole source record, so its name, its account UCETUC and the keys
// STRED, ANAL and ZAKAZKA come along unchanged. The result has one record for each entry of
// faktury, in the same order.
std::vector<Priprava> Priprav(db::Transaction& tr, const QList<qint64>& faktury, int kniha, const QDate& datum,
                              qint64 nahled)
{
    std::vector<Priprava> v;
    db::Query q(tr, QStringLiteral("select * from H021 where FAKTURA = :FAKTURA"));
    for (int i = 0; i < faktury.size(); ++i) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInteger(faktury[i]);
        q.ExecQuery();
        if (q.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Faktura ") + QString::number(faktury[i]) + QStringLiteral(" nebyla nalezena !"), false);
        Priprava r;
        for (int c = 0; c < q.fieldCount(); ++c) r.insert(q.fieldName(c).toUpper(), q.field(c).AsVariant());
        q.Close();
        const QString mena = text(r, "MENA");
        if (!mena.isEmpty() && mena != QLatin1String("CZK")) throw TOdmitnutiUkonu(TextCiziMeny(faktury[i], mena), false);
        // Paid minus total, so an unpaid remainder is negative: a total of 1210 with 1000 paid
        // gives -210. It has to be worked out here, before KCCELC and KCZAPL are overwritten
        // below.
        const Currency celkem = castka(r, "KCZAPL") - castka(r, "KCCELC");
        // The whole remainder is split at the source's DPH2 rate, even where the source also had
        // amounts at other rates.
        const doklad::CastkaSDani d = doklad::RozdelCastkuSDani(celkem, castka(r, "DPH2"));
        r[QStringLiteral("KNIHA")] = kniha;
        r[QStringLiteral("FAKTURA")] = qlonglong(nahled + i);
        r[QStringLiteral("VARSYM")] = QVariant();
        r[QStringLiteral("DATVYST")] = datum;
        r[QStringLiteral("DATDPH")] = datum;
        r[QStringLiteral("DATSPLAT")] = datum.addDays(10);
        r[QStringLiteral("KCCELC")] = QVariant::fromValue(celkem);
        r[QStringLiteral("FAKTCELK")] = QVariant::fromValue(celkem);
        r[QStringLiteral("KCBD2")] = QVariant::fromValue(d.zaklad);
        r[QStringLiteral("KCDPH2")] = QVariant::fromValue(d.dph);
        // The source's other amounts must go, or the parts of the new invoice would no longer add
        // up to its total.
        for (const char* p : {"KCND", "KCBD0", "KCBD1", "KCDPH1", "KCBD3", "KCDPH3", "KCZAPL", "CMZAPL", "KCPP"})
            if (r.contains(QLatin1String(p))) r[QLatin1String(p)] = QVariant::fromValue(Currency());
        r[QStringLiteral("OBDOBIDPH")] = VratObdobiDPH(datum);
        r[QStringLiteral("OBDOBIKH")] = VratObdobiKH(datum);
        r[QStringLiteral("DATZAPL")] = QVariant();
        r[QStringLiteral("DATPP")] = QVariant();
        r[QStringLiteral("TEXT1")] = QVariant();
        // ZapisBonusy reads the source number back from this key for the offset and the history,
        // so it must stay a plain number.
        r[QStringLiteral("CISLOOBJ")] = QString::number(faktury[i]);
        r[QStringLiteral("ZAUCT")] = QStringLiteral("A");
        v.push_back(std::move(r));
    }
    return v;
}

Zapis ZapisBonusy(db::Transaction& tr, db::Transaction* dalsiRok, const std::vector<Priprava>& radky, int kniha, int cu)
{
    Zapis z;
    // Returning before DalsiZapocetBonusu keeps an empty list from using up an offset number.
    if (radky.empty()) return z;
    // one offset document for the whole write; the offset account is set up the first time
    z.zapocet = DalsiZapocetBonusu(tr);
    // The column lists are read from tr and serve both years, so the next year's tables must have
    // these columns too.
    const QStringList s021 = SloupceZapisuTab(tr, QStringLiteral("H021"));
    const QStringList s022 = SloupceZapisuTab(tr, QStringLiteral("H022"));
    std::vector<std::unique_ptr<Zapisy>> roky;
    roky.push_back(std::make_unique<Zapisy>(tr, s021, s022));
    if (dalsiRok) roky.push_back(std::make_unique<Zapisy>(*dalsiRok, s021, s022));
    // The offset document of the whole write, its rows gathered over the bonuses.
    DokladDeniku zapocet;
    zapocet.zdroj = QStringLiteral("BV");
    zapocet.doklad = z.zapocet;
    zapocet.cu = int16_t(cu);
    zapocet.nahraditZbyle = false;
    db::Query cislo(tr);
    const auto historie = [&](qint64 faktura, const QString& t) {
        for (auto& r : roky) {
            r->historie.ParamByName(QStringLiteral("FAKTURA")).setInteger(faktura);
            r->historie.ParamByName(QStringLiteral("TEXT")).setString(t.left(80));
            r->historie.ParamByName(QStringLiteral("CU")).setInteger(cu);
            r->historie.ExecQuery();
        }
    };
    for (const Priprava& p : radky) {
        const qint64 f = DalsiCislo(QStringLiteral("FP"), kniha, true, cislo);
        // The bonuses before this one are already in the transactions, so what the message says
        // holds only once the caller has rolled back.
        if (f <= 0)
            throw TOdmitnutiUkonu(QStringLiteral("Číselná řada FP-") + QString::number(kniha) +
                                  QStringLiteral(" nemá volné číslo, opravné faktury nebyly zapsány !"));
        z.faktury << f;
        const qint64 zdroj = text(p, "CISLOOBJ").toLongLong();
        const QString nazev = text(p, "NAZEV");
        const QString ucetUc = text(p, "UCETUC");
        const Currency celkem = castka(p, "KCCELC"), zaklad = castka(p, "KCBD2"), dph = castka(p, "KCDPH2");
        for (auto& r : roky) ZapisFakturuBonusu(r.get(), s021, s022, p, f, zdroj, zaklad, dph);
        historie(f, QStringLiteral("Zápis a zaúčtování faktury - tvorba bonusu"));

        const QDate datum = p.value(QStringLiteral("DATDPH")).toDate();
        // Builds one journal row and adds it to d, which takes its date and period from its first
        // row. For the gathered offset document that is the first bonus; Priprav gives all records
        // of one call the same date, so the rows agree with it.
        const auto radekDeniku = [&](DokladDeniku& d, const QString& ucetM, const QString& ucetD, Currency kc,
                                     const QString& poznamka, qint64 faktM, qint64 faktD, bool splatba) {
            if (d.radky.empty()) {
                d.datum = datum;
                d.obdobi = p.value(QStringLiteral("OBDOBIDPH")).toInt();
            }
            RadekDeniku r;
            r.datum = datum;
            r.obdobi = p.value(QStringLiteral("OBDOBIDPH")).toInt();
            r.dp = QStringLiteral("01");
            r.ucetM = ucetM;
            r.ucetD = ucetD;
            r.poznamka = poznamka.left(30);
            r.fakturaM = faktM;
            r.fakturaD = faktD;
            // the invoice's keys as it has them, none where it has none
            r.prazdneNull = nullradku::Vychozi | nullradku::VykonM | nullradku::VykonD;
            const QVariant stred = p.value(QStringLiteral("STRED")), anal = p.value(QStringLiteral("ANAL")),
                           zakazka = p.value(QStringLiteral("ZAKAZKA"));
            // A null becomes an empty string or zero here; the flags set below are what still
            // tells a missing key from an empty one.
            r.stredM = r.stredD = stred.toString();
            r.analM = r.analD = anal.toString();
            r.zakazkaM = r.zakazkaD = zakazka.toLongLong();
            if (stred.isNull()) r.prazdneNull |= nullradku::StredM | nullradku::StredD;
            if (anal.isNull()) r.prazdneNull |= nullradku::AnalM | nullradku::AnalD;
            if (zakazka.isNull()) r.prazdneNull |= nullradku::Zakazky;
            r.kc = kc;
            r.mena = QStringLiteral("CZK");
            r.varSym = f;
            if (splatba) r.datPlatby = p.value(QStringLiteral("DATVYST")).toDate();
            r.cmPlatby = Currency();
            r.menaPlatby = QStringLiteral("CZK");
            r.guid = guid();
            d.radky.push_back(std::move(r));
        };
        DokladDeniku faktura;
        faktura.zdroj = QStringLiteral("FP");
        faktura.doklad = f;
        faktura.cu = int16_t(cu);
        faktura.nahraditZbyle = false;
        // VAT and base are booked as two rows against the same account, with the new invoice on
        // both sides. A bonus of -121 split into -100 and -21 gives a VAT row of -21 and a base
        // row of -100.
        radekDeniku(faktura, QStringLiteral("343021"), ucetUc, dph, QStringLiteral("DPH bonus - ") + nazev, f, f, false);
        radekDeniku(faktura, QStringLiteral("504400"), ucetUc, zaklad, QStringLiteral("bonus - ") + nazev, f, f, false);
        ZapisDokladDeniku(tr, faktura, false);
        const QString pozn = QStringLiteral("bonus ") + QString::number(zdroj) + QLatin1Char(' ') + nazev;
        // The offset is a pair of rows over 395000 with opposite signs and the two invoices
        // swapped. For a bonus of -210 this row is 210 with the source invoice first, and the one
        // below is -210 with the new invoice first, so the account ends at zero.
        radekDeniku(zapocet, ucetUc, QStringLiteral("395000"), Currency() - celkem, pozn, zdroj, f, true);
        // The source's history shows the amount without its sign, the bonus's own with it: 210,00
        // against -210,00.
        QString bezMinus = castkaTextem(celkem);
        while (bezMinus.startsWith(QLatin1Char('-'))) bezMinus.remove(0, 1);
        historie(zdroj, QStringLiteral("Zápočet ") + QString::number(z.zapocet) + QStringLiteral(" částka ") + bezMinus +
                            QStringLiteral(" CZK - tvorba bonusu"));
        radekDeniku(zapocet, ucetUc, QStringLiteral("395000"), celkem, pozn, f, zdroj, true);
        historie(f, QStringLiteral("Zápočet ") + QString::number(z.zapocet) + QStringLiteral(" částka ") + castkaTextem(celkem) +
                        QStringLiteral(" CZK - tvorba bonusu"));
    }
    // This has to wait for the end of the loop, when the rows of all bonuses are gathered: three
    // bonuses make one document of six rows.
    ZapisDokladDeniku(tr, zapocet, false);
    return z;
}

} // namespace bonusyfp
