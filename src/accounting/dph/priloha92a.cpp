/*
 * Gathers the document lines under §92a into a recipient's and a supplier's list and writes such a
 * list as a DPHEVD filing. VypocetPrilohy92a prepares both tables and runs four sources through
 * nacti92 and radek92, which bring invoices and cash documents to one row layout. SumarizujPrilohu
 * then merges rows in place and rounds them. ZapisDPHEVD calls it on the caller's table before
 * writing, so the table afterwards holds the merged rows that were filed. KontrolaPrilohy is a
 * separate step that the writing does not run, so the caller decides what happens on its message.
 */
#include "accounting/dph/priloha92a.h"
#include <QVariant>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace dph {

namespace {

QString text92(const char* t) { return QString::fromUtf8(t); }

// Both lists and the working copy in SumarizujPrilohu share this layout, which lets whole records
// be copied between them. The text widths match the cuts made in radek92, so a change of either
// belongs in both places. KodPlneni is text although it holds a number.
const MemFieldSpec kPole92a[] = {
    {"Zdroj", MemFieldType::String, 2},     {"Doklad", MemFieldType::LargeInt, 0}, {"NazevDO", MemFieldType::String, 50},
    {"DIC", MemFieldType::String, 15},      {"DatDPH", MemFieldType::DateTime, 0}, {"TypDPH", MemFieldType::String, 3},
    {"KcBD", MemFieldType::Currency, 0},    {"SazbaDPH", MemFieldType::Currency, 0},
    {"KcDPH", MemFieldType::Currency, 0},   {"Text", MemFieldType::String, 50},
    {"KodPlneni", MemFieldType::String, 20}, {"KodMJ", MemFieldType::String, 8},
    {"Mnoz", MemFieldType::Currency, 0},
};

// The sources: what each reads and how its rows are made.
enum class Zdroj92 { FP, PV, FV, PP };

// The parameter O2 appears in the query just when the range is a real one, and nacti92 binds it
// under the same condition. If `obdobi2` is equal to or below `obdobi1`, including 0, the single
// period `obdobi1` is read.
QString obdobi92(const VolbyPrilohy92a& v)
{
    return v.obdobi1 < v.obdobi2 ? QStringLiteral(" and H.OBDOBIDPH >= :O1 and H.OBDOBIDPH <= :O2")
                                 : QStringLiteral(" and H.OBDOBIDPH = :O1");
}

QString dotaz92(Zdroj92 z, const VolbyPrilohy92a& v)
{
    const QString prijate = QStringLiteral("('360','361','362','365','366','367')");
    const QString vydane = QStringLiteral("('420','425')");
    // a cash document names its partner by name: the address book's VAT
    // number of that name, unless the document holds its own
    const QString dicPokladny = QStringLiteral(
        "coalesce(nullif(trim(H.DIC), ''), (select first 1 A.DIC from H031 A where A.NAZEV = H.NAZEVDO), '') as DIC");
    switch (z) {
    case Zdroj92::FP:
    case Zdroj92::FV: {
        const bool fp = z == Zdroj92::FP;
        // The aliases give invoices and cash documents the same column names, so radek92 can read
        // either. DATUM is the exception: the invoice queries do not select it. Lines without an
        // issue date are left out.
        return QStringLiteral("select H.FAKTURA as DOKLAD, H.NAZEV as NAZEVDO, H.DIC, H.DATDPH, L.TYPDPH, L.KCBD, "
                              "L.SAZBADPH, L.POPIS, L.NAZEV as NAZEVR, L.KODPP, L.MNOZ, L.MJ, H.KURZ, H.KOEFKURZU "
                              "from %1 L join %2 H on H.FAKTURA = L.FAKTURA where H.DATVYST is not null and L.TYPDPH in %3")
                   .arg(fp ? QStringLiteral("H022") : QStringLiteral("H024"), fp ? QStringLiteral("H021") : QStringLiteral("H023"),
                        fp ? prijate : vydane) +
               obdobi92(v) + QStringLiteral(" order by H.FAKTURA, L.RADEK");
    }
    case Zdroj92::PV:
    case Zdroj92::PP:
        // Both cash sources read the same tables and differ in the ZNAK bound by nacti92 and in
        // the set of VAT types. A cash document is identified by book, sign and number, hence the
        // join over all three.
        return QStringLiteral("select H.DOKLAD, H.NAZEVDO, ") + dicPokladny +
               QStringLiteral(", H.DATDPH, H.DATUM, L.TYPDPH, L.KCBD, L.SAZBADPH, L.POPIS, L.NAZEV as NAZEVR, L.KODPP, "
                              "L.MNOZ, L.MJ, H.KURZ, H.KOEFKURZU from H026 L join H025 H on H.KNIHA = L.KNIHA and "
                              "H.ZNAK = L.ZNAK and H.DOKLAD = L.DOKLAD where H.ZNAK = :ZNAK and H.DATUM is not null "
                              "and L.TYPDPH in ") +
               (z == Zdroj92::PV ? prijate : vydane) + obdobi92(v) + QStringLiteral(" order by H.KNIHA, H.DOKLAD, L.RADEK");
    }
    return {};
}

const char* jmenoZdroje(Zdroj92 z)
{
    switch (z) {
    case Zdroj92::FP: return "FP";
    case Zdroj92::PV: return "PV";
    case Zdroj92::FV: return "FV";
    case Zdroj92::PP: return "PP";
    }
    return "";
}

// Turns the query's current line into one row of the list. Recipient rows (FP, PV) get a rate from
// the options and a computed tax, FV rows get the rate of their line and no tax, and PP rows get
// neither.
void radek92(const db::Query& q, Zdroj92 z, const VolbyPrilohy92a& v, MemTable& t)
{
    const auto pole = [&](const char* n) { return q.FieldByName(QLatin1String(n)); };
    const bool faktura = z == Zdroj92::FP || z == Zdroj92::FV;
    const bool prijemce = z == Zdroj92::FP || z == Zdroj92::PV;
    QString popis = pole("POPIS").AsString().trimmed();
    if (popis.isEmpty()) popis = pole("NAZEVR").AsString().trimmed();
    // For FV the quantity is not sought in the text, because the line's own quantity is used
    // below.
    const KodPlneni92a k = KodZPopisu(pole("KODPP").AsInteger(), popis, z != Zdroj92::FV);
    Currency kcbd = pole("KCBD").AsCurrency();
    // Invoice lines are converted to crowns by the invoice's rate and unit, and a conversion
    // without a result leaves a base of 0. Cash lines keep their base as stored.
    if (faktura) kcbd = doklad::CastkaVKc(kcbd, pole("KURZ").AsCurrency(), pole("KOEFKURZU").AsCurrency()).value_or(Currency());
    t.Append();
    t.FieldByName(QStringLiteral("Zdroj")).setAsString(QLatin1String(jmenoZdroje(z)));
    t.FieldByName(QStringLiteral("Doklad")).setAsInteger(pole("DOKLAD").AsInt64());
    t.FieldByName(QStringLiteral("NazevDO")).setAsString(pole("NAZEVDO").AsString().left(50));
    // Blanks go before the cut, so that they do not use up any of the 15 characters.
    t.FieldByName(QStringLiteral("DIC")).setAsString(pole("DIC").AsString().remove(QLatin1Char(' ')).left(15));
    QDate datum = pole("DATDPH").AsDate();
    // Only cash queries select DATUM, so an invoice without a VAT date keeps the field empty.
    if (!datum.isValid() && !faktura) datum = pole("DATUM").AsDate();
    if (datum.isValid()) t.FieldByName(QStringLiteral("DatDPH")).setAsDate(datum);
    const QString typ = pole("TYPDPH").AsString().trimmed();
    t.FieldByName(QStringLiteral("TypDPH")).setAsString(typ);
    t.FieldByName(QStringLiteral("KcBD")).setAsCurrency(kcbd);
    if (prijemce) {
        // Text comparison works here because the query lets through three-digit types only: 360,
        // 361 and 362 sort below "365" and take the basic rate, while 365, 366 and 367 take the
        // reduced one.
        const Currency sazba = typ >= QLatin1String("365") ? v.snizena : v.zakladni;
        t.FieldByName(QStringLiteral("SazbaDPH")).setAsCurrency(sazba);
        // The tax is worked out from the base already in crowns, so base and tax of a row are in
        // the same currency.
        t.FieldByName(QStringLiteral("KcDPH")).setAsCurrency(doklad::DPHZakladu(kcbd, sazba));
    } else if (z == Zdroj92::FV) {
        t.FieldByName(QStringLiteral("SazbaDPH")).setAsCurrency(pole("SAZBADPH").AsCurrency());
    }
    t.FieldByName(QStringLiteral("Text")).setAsString(popis.left(50));
    t.FieldByName(QStringLiteral("KodPlneni")).setAsString(QString::number(k.kod));
    QString mj;
    // The quantity comes from the line on FV, elsewhere first from the description and then from
    // the line. `mj` is filled only together with the line's own quantity; a quantity read from
    // the text leaves it empty and gets the unit of the code.
    if (z == Zdroj92::FV) {
        mj = pole("MJ").AsString().trimmed();
        t.FieldByName(QStringLiteral("Mnoz")).setAsCurrency(pole("MNOZ").AsCurrency());
    } else if (k.mnoz) {
        t.FieldByName(QStringLiteral("Mnoz")).setAsCurrency(*k.mnoz);
    } else if (k.kod != 4 && !pole("MNOZ").AsCurrency().isZero()) {
        // a line with its code and no quantity in its text: its own quantity and unit
        t.FieldByName(QStringLiteral("Mnoz")).setAsCurrency(pole("MNOZ").AsCurrency());
        mj = pole("MJ").AsString().trimmed();
    }
    // JednotkaKodu answers "ks" for unknown codes, 0 included, so the test for a positive code
    // keeps rows without a code from getting a unit they do not have.
    if (mj.isEmpty() && k.kod > 0) mj = JednotkaKodu(k.kod);
    t.FieldByName(QStringLiteral("KodMJ")).setAsString(mj.left(8));
    t.Post();
}

// The conditions for binding repeat those under which dotaz92 puts the parameters into the text:
// O2 for a range, ZNAK for cash documents. Both functions have to change together.
void nacti92(db::Transaction& tr, Zdroj92 z, const VolbyPrilohy92a& v, MemTable& t)
{
    db::Query q(tr, dotaz92(z, v));
    q.ParamByName(QStringLiteral("O1")).setInteger(v.obdobi1);
    if (v.obdobi1 < v.obdobi2) q.ParamByName(QStringLiteral("O2")).setInteger(v.obdobi2);
    if (z == Zdroj92::PV || z == Zdroj92::PP)
        q.ParamByName(QStringLiteral("ZNAK")).setString(z == Zdroj92::PV ? QStringLiteral("V") : QStringLiteral("P"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) radek92(q, z, v, t);
    q.Close();
}

Currency castka92(const MemTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsCurrency(); }

}   // namespace

// The table is left closed and its former rows are gone; the caller opens it.
void DefinujPrilohu92a(MemTable& t)
{
    t.Close();
    t.clearFields();
    t.addFields(kPole92a);
}

// Reads descriptions of the form code-quantity-text. With `kodPP` 0, "5 - 120,0 - šrot" splits at
// the first dash into code 5 and at the second into "120,0", which is parsed as 120.0 and gives
// the quantity 120. Without any dash the code is returned as passed in, with no quantity.
KodPlneni92a KodZPopisu(int kodPP, const QString& popis, bool sMnozstvim)
{
    KodPlneni92a k;
    k.kod = kodPP;
    const int pomlcka = popis.indexOf(QLatin1Char('-'));
    if (pomlcka < 0) return k;
    // A code held by the line takes precedence, and the part before the first dash is then skipped
    // unread. Otherwise that part must be a whole number, or the code becomes 0, which
    // KontrolaPrilohy later reports.
    if (k.kod <= 0) {
        bool ok = false;
        const int kod = popis.left(pomlcka).trimmed().toInt(&ok);
        k.kod = ok ? kod : 0;
    }
    const QString zbytek = popis.mid(pomlcka + 1);
    const int druha = zbytek.indexOf(QLatin1Char('-'));
    // Code 4 has crowns as its unit, so no quantity is taken from its text. A single dash ends the
    // search as well: "5-šrot" gives code 5 and no quantity.
    if (!sMnozstvim || k.kod == 4 || druha < 0) return k;
    // a decimal point or comma alike; a text that is no number is no quantity
    const std::optional<Currency> c = Currency::parse(zbytek.left(druha).trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    k.mnoz = Zaokrouhli(0, c.value_or(Currency()));
    return k;
}

QString JednotkaKodu(int kod)
{
    switch (kod) {
    case 1: return QStringLiteral("gram");
    case 4: return text92("Kč");
    case 5:
    case 13: return QStringLiteral("kilogram");
    case 12: return QStringLiteral("tuna");
    default: return QStringLiteral("ks");
    }
}

// Both tables are redefined and opened here, so earlier rows are lost. Received documents go to
// `prijemce` and issued ones to `poskytovatel`. `stav` may be empty; otherwise it is called before
// each source is read.
void VypocetPrilohy92a(db::Transaction& tr, const VolbyPrilohy92a& v, MemTable& prijemce, MemTable& poskytovatel,
                       const std::function<void(const QString&)>& stav)
{
    for (MemTable* t : {&prijemce, &poskytovatel}) {
        DefinujPrilohu92a(*t);
        t->Open();
    }
    for (Zdroj92 z : {Zdroj92::FP, Zdroj92::PV, Zdroj92::FV, Zdroj92::PP}) {
        if (stav) stav(text92("Výpočet přiznání DPH - příloha §92a ") + QLatin1String(jmenoZdroje(z)));
        nacti92(tr, z, v, z == Zdroj92::FP || z == Zdroj92::PV ? prijemce : poskytovatel);
    }
    prijemce.First();
    poskytovatel.First();
}

// Merges rows that agree in source, document, code and rate, adding up base, tax and quantity. The
// other fields, such as date, VAT number, text and unit, stay those of the first row of the group.
// Running it again on merged rows finds no pairs left to add.
void SumarizujPrilohu(MemTable& t)
{
    // The rows are set aside first, because `t` is emptied and refilled as the result.
    MemTable kopie;
    DefinujPrilohu92a(kopie);
    kopie.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        kopie.Append();
        kopie.copyRecordFrom(t);
        kopie.Post();
    }
    t.DisableControls();
    t.EmptyTable();
    for (kopie.First(); !kopie.Eof(); kopie.Next()) {
        const auto stejne = [&](const char* pole) {
            return t.FieldByName(QLatin1String(pole)).AsString() == kopie.FieldByName(QLatin1String(pole)).AsString();
        };
        bool nalezen = false;
        // The search moves the cursor of `t`, and the break leaves it on the matching row, which
        // the Edit below relies on.
        for (t.First(); !t.Eof(); t.Next()) {
            // an empty rate (a cash receipt's) and a rate of 0 are one rate
            if (stejne("Zdroj") && stejne("Doklad") && stejne("KodPlneni") &&
                castka92(t, "SazbaDPH") == castka92(kopie, "SazbaDPH")) {
                nalezen = true;
                break;
            }
        }
        if (nalezen) {
            t.Edit();
            for (const char* p : {"KcBD", "KcDPH", "Mnoz"})
                t.FieldByName(QLatin1String(p)).setAsCurrency(castka92(t, p) + castka92(kopie, p));
            t.Post();
        } else {
            t.Append();
            t.copyRecordFrom(kopie);
            t.Post();
        }
    }
    t.EnableControls();
    // Rounding follows the summing so that the fractions of single rows add up first: two bases of
    // 100.40 are rounded as 200.80 and not one by one.
    ZaokrouhliPrilohu(t);
}

// Rounds base and quantity but leaves KcDPH as computed. Zaokrouhli is the same function that
// KodZPopisu applies to quantities.
void ZaokrouhliPrilohu(MemTable& t)
{
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        for (const char* p : {"KcBD", "Mnoz"}) t.FieldByName(QLatin1String(p)).setAsCurrency(Zaokrouhli(0, castka92(t, p)));
        t.Post();
    }
    t.First();
    t.EnableControls();
}

// Returns a message for the first row that fails, or an empty string when all pass, also for an
// empty table. A row lacking both things is reported for its VAT number first. The number is
// tested through DicBezStatu, the form in which ZapisDPHEVD writes it.
QString KontrolaPrilohy(MemTable& t)
{
    QString chyba;
    for (t.First(); !t.Eof() && chyba.isEmpty(); t.Next()) {
        const QString doklad = t.FieldByName(QStringLiteral("Zdroj")).AsString() + QLatin1Char(' ') +
                               t.FieldByName(QStringLiteral("Doklad")).AsString();
        if (pisemnost::DicBezStatu(t.FieldByName(QStringLiteral("DIC")).AsString()).isEmpty())
            chyba = text92("Doklad %1 nemá DIČ partnera - doplňte ho !").arg(doklad);
        else if (t.FieldByName(QStringLiteral("KodPlneni")).AsString().trimmed().toInt() <= 0)
            chyba = text92("Doklad %1 nemá kód předmětu plnění !").arg(doklad);
    }
    t.First();
    return chyba;
}

pisemnost::Obalka ObalkaEVD()
{
    return {QStringLiteral("DPHEVD"), QStringLiteral("01.01"), pisemnost::NazevSW(), pisemnost::VerzeSW()};
}

// Any kind other than 'O' gets the DOD name. Kind 'O' with period 202403 gives
// "DPHEVD_ODB_202403.XML".
QString NazevSouboruEVD(QChar druh, int obdobi)
{
    return (druh == u'O' ? QStringLiteral("DPHEVD_ODB_") : QStringLiteral("DPHEVD_DOD_")) + QString::number(obdobi) +
           QStringLiteral(".XML");
}

// `z.u004` and `z.radky` must point to tables, as they are dereferenced at once. `u004` has to
// stand on the row of the return, from which the period and the year are read.
pisemnost::Pisemnost ZapisDPHEVD(const ZdrojPrilohy& z)
{
    const MemTable& u = *z.u004;
    MemTable& t = *z.radky;
    SumarizujPrilohu(t);
    pisemnost::Pisemnost p(ObalkaEVD());
    p.veta(QStringLiteral("VetaD"));
    p.kod(QStringLiteral("k_uladis"), QStringLiteral("DPH"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("EVD"));
    p.kod(QStringLiteral("typ_vypisu"), QString(z.druh));
    p.kod(QStringLiteral("vypis_forma"), QStringLiteral("B"));
    const int obdobi = u.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    // The last two digits of the period are written as the quarter or the month, depending on
    // `ctvrtletne`: 202403 gives 3 either way.
    p.kod(z.ctvrtletne ? QStringLiteral("ctvrt") : QStringLiteral("mesic"), QString::number(obdobi % 100));
    p.kod(QStringLiteral("rok"), pisemnost::Pisemnost::Unik(u.FieldByName(QStringLiteral("ZOrok")).AsString().trimmed()));
    p.kod(QStringLiteral("d_poddp"), pisemnost::Datum(z.dnes));
    // The start tag of VetaD stays open for attributes until this call, so it has to come before
    // ZapisVetuP adds its own record.
    p.zavri();
    ZapisVetuP(p, u, z.firma, DruhVetyP::DP3);
    t.DisableControls();
    int n = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        QList<std::pair<QString, QString>> a;
        a.append({QStringLiteral("d_uskut_pl"), pisemnost::Datum(t.FieldByName(QStringLiteral("DatDPH")).AsDate())});
        const QString kod = t.FieldByName(QStringLiteral("KodPlneni")).AsString().trimmed();
        a.append({QStringLiteral("kod_pred_pl"), pisemnost::Pisemnost::Unik(kod)});
        // Rows with a code beginning with 4 carry neither unit nor quantity, so their extent is
        // given by `zakl_dane` alone.
        if (!kod.startsWith(QLatin1Char('4'))) {
            a.append({QStringLiteral("roz_pl_j"), pisemnost::Pisemnost::Unik(t.FieldByName(QStringLiteral("KodMJ")).AsString().trimmed())});
            a.append({QStringLiteral("roz_pl"), pisemnost::Castka(castka92(t, "Mnoz"))});
        }
        a.append({QStringLiteral("zakl_dane"), pisemnost::Castka(castka92(t, "KcBD"))});
        a.append({QStringLiteral("dic_dod"),
                  pisemnost::Pisemnost::Unik(pisemnost::DicBezStatu(t.FieldByName(QStringLiteral("DIC")).AsString()))});
        // Numbered while writing, after the merging, so the numbers run from 1 without gaps in the
        // order of the table.
        a.append({QStringLiteral("c_radku"), QString::number(++n)});
        p.vetaNaRadku(QStringLiteral("VetaE"), a);
    }
    t.First();
    t.EnableControls();
    p.dokonci();
    return p;
}

} // namespace dph
