/*
 * Checks a received invoice before it is written, without touching any widget. CtiUdajeKontroly
 * copies the head row and the lines into a plain struct, and KontrolaPredZapisem judges that
 * struct alone: it asks through TDotazyUkonu and returns either a go-ahead or a stop with a
 * message and the head field to return to. The functions that take a database open a read-only
 * transaction of their own, so they change no stored row. The rest judge one typed value, such as
 * a symbol, a rate or an issue date, and build the texts shown for it.
 */
#include "accounting/fakturyp/kontrolafp.h"
#include <QList>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace fp {

namespace {

// A table without the column reads as zero, so optional columns need no test at each call.
// DATVYST, DATDPH, VARSYM and FAKTURA are read without this guard, so the head table has to have
// them.
Currency kcKontroly(const MemTable& t, const char* pole)
{
    return t.hasField(QLatin1String(pole)) ? t.CastkaPole(QLatin1String(pole)) : Currency();
}
QString textKontroly(const MemTable& t, const char* pole)
{
    return t.hasField(QLatin1String(pole)) ? t.TextPole(QLatin1String(pole)).trimmed() : QString();
}
int cisloKontroly(const MemTable& t, const char* pole)
{
    return t.hasField(QLatin1String(pole)) ? t.FieldByName(QLatin1String(pole)).AsInteger() : 0;
}
QString penizeKontroly(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

// Builds a stop. An empty message marks one the user chose by answering No, so there is nothing
// more to show; an empty field name means there is no head field to go to.
VysledekKontrolyFP stopKontroly(const QString& zprava, const char* pole = "")
{
    return {false, zprava, QLatin1String(pole)};
}

} // namespace

// An inactive or empty head returns the defaults, whose empty supplier name makes
// KontrolaPredZapisem refuse the write. cisloZeZapisu is not read from the tables: unless the
// caller sets it for a new invoice, number 0 is refused.
UdajeKontrolyFP CtiUdajeKontroly(const MemTable& u221, const MemTable& u222)
{
    UdajeKontrolyFP u;
    if (!u221.isActive() || u221.IsEmpty()) return u;
    u.nazev = textKontroly(u221, "NAZEV");
    u.ico = textKontroly(u221, "ICO");
    u.dic = textKontroly(u221, "DIC");
    u.puvDoklad = textKontroly(u221, "PUVDOKLAD");
    u.mena = textKontroly(u221, "MENA");
    u.datVyst = u221.FieldByName(QStringLiteral("DATVYST")).AsDate();
    u.datDPH = u221.FieldByName(QStringLiteral("DATDPH")).AsDate();
    u.varSymZadan = !u221.FieldByName(QStringLiteral("VARSYM")).isNull();
    u.obdobiDPH = cisloKontroly(u221, "OBDOBIDPH");
    u.obdobiKH = cisloKontroly(u221, "OBDOBIKH");
    u.kcCelc = kcKontroly(u221, "KCCELC");
    u.faktCelk = kcKontroly(u221, "FAKTCELK");
    // A missing or zero rate becomes 1, the value at which KontrolaPredZapisem does not compare
    // the currency total with the lines.
    const Currency kurz = kcKontroly(u221, "KURZ");
    u.kurz = kurz.isZero() ? Currency::fromInt(1) : kurz;
    u.faktura = u221.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    if (u222.isActive()) {
        u.pocetRadku = u222.RecordCount();
        // Columns are looked up once, and one that is absent (negative index) is left out of the
        // sum. Lines of 100 + 21 and 200 + 42 give sumPolCM 363.
        const int b = u222.fieldIndex(QStringLiteral("KCBD")), v = u222.fieldIndex(QStringLiteral("KCDPH")),
                  t = u222.fieldIndex(QStringLiteral("TYPDPH")), k = u222.fieldIndex(QStringLiteral("KODPP"));
        for (int i = 0; i < u222.RecordCount(); ++i) {
            if (b >= 0) u.sumPolCM += u222.valueAt(i, b).value<Currency>();
            if (v >= 0) u.sumPolCM += u222.valueAt(i, v).value<Currency>();
            // Text that is no whole number converts to 0, which lies outside 360 to 369, so such a
            // line counts as an ordinary one.
            const int typ = t >= 0 ? u222.valueAt(i, t).toString().trimmed().toInt() : 0;
            if (typ >= 360 && typ <= 369) {
                u.par92 = true;
                // the control statement's B.1 names the supply by its code
                if (k >= 0 && u222.valueAt(i, k).toInt() <= 0 && u.radekBezKoduPP == 0) {
                    u.radekBezKoduPP = i + 1;
                    u.typBezKoduPP = QString::number(typ);
                }
            }
        }
    }
    return u;
}

QString TextNesouhlasiCastka(const UdajeKontrolyFP& u)
{
    return QStringLiteral("POZOR !!! nesouhlasí celková částka ") + penizeKontroly(u.faktCelk) + QLatin1Char(' ') + u.mena
           + QStringLiteral("\rse součtem částek z jednotlivých řádků - ") + penizeKontroly(u.sumPolCM)
           + QStringLiteral(" !\rPokračovat v zápisu faktury ?");
}

// Missing head data is refused first, so no question is put about an invoice that would fail on it
// anyway. Each question stands last in its && chain and is asked only when the tests before it
// hold; a Yes goes on to the next check. The line count and the invoice number come after the VAT
// questions, so a refusal can still follow an answered one.
VysledekKontrolyFP KontrolaPredZapisem(const UdajeKontrolyFP& u, const FirmaKontrolyFP& f, TDotazyUkonu& dotazy)
{
    if (u.nazev.isEmpty()) return stopKontroly(QStringLiteral("Nebyl zadán název dodavatele !\rFakturu nelze zapsat !"), "NAZEV");
    if (!u.datVyst.isValid()) return stopKontroly(QStringLiteral("Nebyl zadán datum vystavení !\rFakturu nelze zapsat !"), "DATVYST");
    if (!u.varSymZadan) return stopKontroly(QStringLiteral("Nebyl zadán variabilní symbol !\rFakturu nelze zapsat !"), "VARSYM");
    if (f.platceDPH) {
        const Currency mez = Currency::fromInt(10000);
        // A credit note counts by its size: -12000 is asked about just like 12000, and exactly
        // 10000 already falls within the limit.
        const Currency abs = u.kcCelc < Currency() ? -u.kcCelc : u.kcCelc;
        if (abs >= mez) {
            if (u.puvDoklad.isEmpty()
                && !dotazy.Otazka(QStringLiteral("Nebylo zadáno číslo dokladu pro kontrolní hlášení !\r"
                                                 "Pokračovat v zápisu faktury ?"),
                                  true))
                return stopKontroly({}, "PUVDOKLAD");
            if (u.dic.isEmpty()
                && !dotazy.Otazka(QStringLiteral("Nebylo zadáno DIČ dodavatele pro kontrolní hlášení !\r"
                                                 "Pokračovat v zápisu faktury ?"),
                                  true))
                return stopKontroly({}, "DIC");
        }
        // A period left at 0 is also below 201601, so it is asked about too. For a VAT date before
        // 2016 this check asks nothing.
        if (u.datDPH.isValid() && u.datDPH.year() >= 2016 && u.obdobiKH < 201601
            && !dotazy.Otazka(QStringLiteral("Chybné zadání období kontrolního hlášení !\rPokračovat v zápisu faktury ?"), true))
            return stopKontroly({}, "OBDOBIKH");
        // The function is tested before the call because an empty std::function throws when
        // called; without one the period is not compared.
        if (u.par92 && f.obdobiDPH && u.datDPH.isValid() && f.obdobiDPH(u.datDPH) != u.obdobiDPH
            && !dotazy.Otazka(QStringLiteral("Pro doklad s přenesenou daňovu povinností\rse nesmí lišit období DPH od "
                                             "datumu UZP !\rPřesto chcete doklad zapsat ?"),
                              true))
            return stopKontroly({}, "OBDOBIDPH");
        // This is a refusal without a question. It carries no field name because the gap is in a
        // line, not in the head.
        if (u.radekBezKoduPP > 0)
            return stopKontroly(QStringLiteral("Řádek %1 (typ DPH %2): není zadán Kód PDP (kód předmětu plnění) !\r"
                                               "Fakturu nelze zapsat !")
                                    .arg(u.radekBezKoduPP)
                                    .arg(u.typBezKoduPP));
    }
    if (u.pocetRadku == 0) return stopKontroly(QStringLiteral("Nebyly zadány žádné položky !\rFakturu nelze zapsat !"));
    if (u.faktura == 0 && !u.cisloZeZapisu)
        return stopKontroly(QStringLiteral("Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !"), "FAKTURA");
    // At a rate of 25, a head total of 121 against lines of 120 raises the question; at a rate of
    // 1 the same difference passes unasked.
    if (u.kurz != Currency::fromInt(1) && u.faktCelk != u.sumPolCM && !dotazy.Otazka(TextNesouhlasiCastka(u), true))
        return stopKontroly({});
    return {true, {}, {}};
}

// Length is counted on the trimmed text, so leading zeros count. Ten digits give Dobry, 11 to 18
// give Dlouhy, and 19 give Chybny even where the value would still fit into 64 bits. Letters,
// inner spaces and negative numbers are Chybny as well.
StavVarSym PosudVarSym(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return StavVarSym::Prazdny;
    // The head keeps the symbol as a whole number of at most 18 digits.
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0 || t.size() > 18) return StavVarSym::Chybny;
    return t.size() > 10 ? StavVarSym::Dlouhy : StavVarSym::Dobry;
}

QString TextChybnyVarSym(const QString& text)
{
    return QStringLiteral("Chybný variabilní symbol \"") + text.trimmed()
           + QStringLiteral("\" !\rVariabilní symbol je číslo nejvýše o 18 číslicích.");
}

// The invoice's own number is excluded, so correcting a stored invoice does not report it as its
// own duplicate. The name is bound as passed, neither trimmed nor upper-cased here.
void NactiDuplicityVarSym(db::Database& d, int64_t varSym, const QString& nazev, int64_t faktura, MemTable& vysledek)
{
    const QString sql = QStringLiteral(
        "SELECT FAKTURA,VARSYM,NAZEV,DATVYST,FAKTCELK,MENA,DATSPLAT FROM H021 WHERE (VARSYM = :VARSYM) AND (NAZEV = :NAZEV) "
        "AND (FAKTURA <> :FAKTURA) ORDER BY FAKTURA");
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("VARSYM")).setInt64(varSym);
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    // The result table is rebuilt from the query's columns at each call, so its old fields go
    // first and the new ones are defined before Open. When nothing matches it stays open and
    // empty.
    vysledek.Close();
    vysledek.clearFields();
    KopirujFieldDefs(vysledek, q);
    vysledek.Open();
    for (; !q.Eof(); q.Next()) {
        vysledek.Append();
        KopirujZDotazu(vysledek, q);
        vysledek.Post();
    }
    q.Close();
    t.commit();
    vysledek.First();
}

HledaniDodavatele HledejDodavatele(db::Database& d, bool zapisPS, int64_t faktura, const QString& ico, const QString& nazev)
{
    HledaniDodavatele h;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    auto pocet = [&](const QString& sql, const QString& param, const QVariant& hodnota) {
        db::Query q(t, sql);
        // The type held in the QVariant picks the binding: a qlonglong goes as a 64-bit number,
        // other values as text. That is why the invoice number is wrapped explicitly below.
        if (hodnota.typeId() == QMetaType::LongLong) q.ParamByName(param).setInt64(hodnota.toLongLong());
        else q.ParamByName(param).setString(hodnota.toString());
        q.ExecQuery();
        const int n = q.Eof() ? 0 : q.field(0).AsInteger();
        q.Close();
        return n;
    };
    if (zapisPS)
        h.cisloPouzito = pocet(QStringLiteral("select count(*) as Pocet from H021 where Faktura = :Faktura"),
                               QStringLiteral("Faktura"), QVariant::fromValue<qlonglong>(faktura))
                         > 0;
    bool ok = false;
    const qlonglong cisloIco = ico.trimmed().toLongLong(&ok);
    // The number is parsed only to decide whether to search by it. The trimmed text itself is
    // bound, so the leading zeros of "00123456" are kept.
    if (ok && cisloIco > 0)
        h.vAdresari = pocet(QStringLiteral("select count(*) as Pocet from H031 where ICO = :ICO"), QStringLiteral("ICO"),
                            ico.trimmed())
                      > 0;
    // Both sides are upper-cased, the column by the database under its collation and the typed
    // name by Qt, so letter case does not matter.
    if (!h.vAdresari)
        h.vAdresari = pocet(QStringLiteral("select count(*) as Pocet from H031 where upper(Nazev collate PXW_CSY) = :Nazev"),
                            QStringLiteral("Nazev"), nazev.trimmed().toUpper())
                      > 0;
    t.commit();
    return h;
}

// Dividing by 100 takes the year out of a period written as year and month: 202403 / 100 is 2024.
// An invalid date or an empty function gives no warning.
QString VarovaniJinehoRoku(const QDate& datVyst, int rok, const std::function<int(const QDate&)>& obdobiUc)
{
    if (!datVyst.isValid() || !obdobiUc || obdobiUc(datVyst) / 100 == rok) return {};
    return QStringLiteral("Faktura nebyla vystavena v roce ") + QString::number(rok) + QStringLiteral(" !\r")
           + QStringLiteral("Měla by se opravit v archivu a pak provést přenos faktur a úhrad !\r")
           + QStringLiteral("Opravdu chcete fakturu opravit ?");
}

// A zero rate is accepted on every invoice. The rate of the line's VAT type is tested apart from
// the list, so the message does not name it as a choice.
QString KontrolaSazbyRadku(Currency sazba, const SazbyFaktury& s)
{
    QList<Currency> sazby{Currency(), s.snizena, s.zakladni};
    if (doklad::MaDruhouSnizenouSazbu(s.snizena, s.druhaSnizena)) sazby << s.druhaSnizena;
    if (sazby.contains(sazba) || sazba == s.sazbaTypu) return {};
    // std::unique removes only neighbouring equals, so the sort must come first. Rates 21, 15 and
    // 10 are listed as 0, 10, 15, 21, and a reduced rate of zero does not show 0 twice.
    std::sort(sazby.begin(), sazby.end());
    sazby.erase(std::unique(sazby.begin(), sazby.end()), sazby.end());
    QStringList texty;
    for (const Currency& c : std::as_const(sazby)) texty << format::formatCurrency(QStringLiteral("0.##"), c) + QStringLiteral(" %");
    return QStringLiteral("Chybná sazba DPH \"") + format::formatCurrency(QStringLiteral("0.##"), sazba)
           + QStringLiteral("\" !\rSazby DPH faktury: ") + texty.join(QStringLiteral(", ")) + QStringLiteral(".");
}

namespace {

// The currency codes (ISO 4217) of the world's locales: a firm's list of
// currencies holds only those it has taken rates of, and an invoice may be
// in any real currency.
const QSet<QString>& kodyMenIso()
{
    // The set is built at the first call and kept; C++ guarantees a single initialisation even
    // when threads call at once.
    static const QSet<QString> kody = [] {
        QSet<QString> k;
        for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString c = l.currencySymbol(QLocale::CurrencyIsoCode);
            // A locale without a currency gives an empty code, which the length test leaves out.
            if (c.size() == 3) k.insert(c.toUpper());
        }
        return k;
    }();
    return kody;
}

} // namespace

bool ZnamaMena(db::Database& d, const QString& mena)
{
    // Blank and ISO codes are answered without touching the database. Upper-casing lets a typed
    // "eur" pass as EUR.
    if (mena.trimmed().isEmpty() || kodyMenIso().contains(mena.trimmed().toUpper())) return true;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select count(*) from HS03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setString(mena.trimmed().toUpper());
    q.ExecQuery();
    // count(*) yields one row even when nothing matches, so the field is read without testing Eof.
    const bool znama = q.field(0).AsInteger() > 0;
    q.Close();
    t.commit();
    return znama;
}

QString TextNeznamaMena(const QString& mena)
{
    return QStringLiteral("Měna \"%1\" v poli Měna není v číselníku měn !\rFakturu nelze zapsat !").arg(mena.trimmed());
}

} // namespace fp
