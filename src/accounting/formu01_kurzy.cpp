// The accounting service form's exchange rates (HS04, the central bank's daily
// text) and the number-series helpers of the accounting books (H015).
#include "accounting/formu01.h"
#include "accounting/kurzycnb.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"
#include "shared/dialogs/statusbar.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shared/transfer/webservice.h"
#include "platform/programtime.h"

namespace {

QString kurzText(Currency k) { return k.toString(4).rightJustified(9, QLatin1Char(' ')); }

QString kratkeDatum(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// A rate as the panel shows it: a decimal comma and no trailing zeros ("25,04", "1").
QString textKurzu(Currency k)
{
    QString t = k.toString();
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void TFormU01::NactiKurz(QDate& datum, const QString& mena, Currency& kurz)
{
    const QString kod = UpravMenu(mena);
    if (kod == QLatin1String("CZK")) {
        kurz = Currency::fromInt(1);
        return;
    }
    kurz = Currency{};
    db::Database& data = DataModule1->pFIBDBData;
    {
        db::Transaction t(data, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select Kurz from HS04 where Kod = :Mena and Datum = :Datum"));
        q.ParamByName(QStringLiteral("Mena")).setString(kod);
        q.ParamByName(QStringLiteral("Datum")).setDate(datum);
        q.ExecQuery();
        if (!q.Eof()) {
            kurz = q.field(0).AsCurrency();
            UkazPrubeh(QStringLiteral("Načten kurz ") + kod + QStringLiteral(" ke dni ") + kratkeDatum(datum) +
                       QStringLiteral(" - ") + kurzText(kurz) + QStringLiteral(" z číselníku"));
            return;
        }
    }

    // Not in the table: the bank's text of that day; the web GET logs a failure itself, without a message.
    QString adresa = kurzy::AdresaKurzu(datum);
    QByteArray odpoved;
    uint8_t eb = 0;
    WebServiceGet(adresa, QString(), QString(), odpoved, eb);
    if (eb != 0) return;
    const std::optional<QByteArray> text = odpoved;
    QString chyba;
    QString zpracovavany = kod;
    // The new rates commit through the runner, or nothing of them; a failure
    // names the currency being worked on.
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.NactiKurz");
    u.tabulkaChyby = QStringLiteral("HS04");
    u.kliceChyby = [&zpracovavany] { return zpracovavany; };
    u.zprava = QStringLiteral("Při zápisu do tabulky kurzů HS04 došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        const std::optional<kurzy::DenniKurzy> listek = kurzy::PrectiKurzy(*text, &chyba);
        // A text that is no rate text, or one of a later day than asked (the bank answers a day off
        // with the business day before it), stores nothing.
        if (!listek) throw std::runtime_error(chyba.toStdString());
        if (listek->datum > datum)
            throw std::runtime_error(QStringLiteral("Kurzovní lístek je ze dne %1, požadován den %2.")
                                         .arg(kratkeDatum(listek->datum), kratkeDatum(datum))
                                         .toStdString());
        datum = listek->datum;
        for (const kurzy::Kurz& k : listek->kurzy) {
            zpracovavany = k.kod;
            if (k.kod == kod && k.platny) {
                kurz = k.kurz;
                UkazPrubeh(QStringLiteral("Načten kurz ") + k.kod + QStringLiteral(" ke dni ") + kratkeDatum(datum) +
                           QStringLiteral(" - ") + kurzText(k.kurz) + QStringLiteral(" z ČNB"));
            }
            // Only a real rate is kept: a text that is no number would stay in the table as 0 for good.
            if (k.kod.size() != 3 || !k.platny || k.kurz <= Currency{}) continue;
            bool nacist = k.kod == kod;
            if (!nacist) {
                db::Query q(t.rok, QStringLiteral("select Nacist from HS03 where Kod = :Kod"));
                q.ParamByName(QStringLiteral("Kod")).setString(k.kod);
                q.ExecQuery();
                nacist = !q.Eof() && q.field(0).AsInteger() == 1;
            }
            if (!nacist) continue;
            db::Query ex(t.rok, QStringLiteral("select count(*) from HS04 where Kod = :Kod and Datum = :Datum"));
            ex.ParamByName(QStringLiteral("Kod")).setString(k.kod);
            ex.ParamByName(QStringLiteral("Datum")).setDate(datum);
            ex.ExecQuery();
            if (ex.field(0).AsInteger() > 0) continue;
            db::Query ins(t.rok, QStringLiteral("insert into HS04 (Kod,Datum,Kurz) values (:Kod,:Datum,:Kurz)"));
            ins.ParamByName(QStringLiteral("Kod")).setString(k.kod);
            ins.ParamByName(QStringLiteral("Datum")).setDate(datum);
            ins.ParamByName(QStringLiteral("Kurz")).setCurrency(k.kurz);
            ins.ExecQuery();
        }
    };
    db::Transaction t(data);
    const TVysledekUkonu v = TProvadecUkonu(t).Proved(u, QStringLiteral("HS04"));
    if (!v.hotovo()) Dotazy->Oznameni(v.zprava + QLatin1Char('\n') + v.chyba);
}

QList<QPair<QString, QString>> TFormU01::NactiKurzyCNB()
{
    QList<QPair<QString, QString>> seznam;
    HS04.Close();
    HS04.Open();
    QDate datum = programtime::today();
    QStringList meny;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select Kod, Ukazat from HS03 where Ukazat > 0 order by Kod"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) meny.append(q.field(0).AsString());
    }
    // The first download moves the date to that of the bank's text; the later currencies are then
    // found in the table under that date.
    for (const QString& kod : meny) {
        Currency kurz;
        NactiKurz(datum, kod, kurz);
        HS04.Append();
        HS04.FieldByName(QStringLiteral("Kod")).setAsString(kod);
        HS04.FieldByName(QStringLiteral("Datum")).setAsDate(datum);
        HS04.FieldByName(QStringLiteral("Kurz")).setAsCurrency(kurz);
        HS04.Post();
        seznam.append({kod, textKurzu(kurz)});
    }
    TH002.DatumKurzu = datum;
    TH002.DTimeKurzu = programtime::now();
    return seznam;
}

void TFormU01::NastavCisRadu(const QString& typKnihy, const QString& nazevKnihy, int16_t kniha, uint8_t& eb)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.NastavCisRadu");
    u.tabulkaChyby = typKnihy;
    u.kliceChyby = [kniha] { return QString::number(kniha); };
    u.zprava = QStringLiteral("Chyba kontroly číselné řady");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("select count(*) as Pocet from H015 where TypKnihy = :TypKnihy and Kod = :Kod"));
        q.ParamByName(QStringLiteral("TypKnihy")).setString(typKnihy);
        q.ParamByName(QStringLiteral("Kod")).setInteger(kniha);
        q.ExecQuery();
        // The series exists: nothing to write, nothing to record.
        if (q.field(0).AsInteger() > 0) throw TOdmitnutiUkonu(QString(), false);
        // The series spans the year of the opened firm database.
        bool cislo = false;
        const int rok = TH002.Rok.trimmed().toInt(&cislo);
        const int64_t prvni = cislo ? int64_t(rok) * 10000 + 1 : 1;
        const int64_t posledni = cislo ? int64_t(rok) * 10000 + 9999 : 9999;
        db::Query ins(t.rok, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL) "
                                        "values (:TYPKNIHY, :KOD, :NAZEVKNIHY, :UCET, :MINCISLO, :MAXCISLO, :AKTCISLO, :UZEL)"));
        ins.ParamByName(QStringLiteral("TYPKNIHY")).setString(typKnihy);
        ins.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
        ins.ParamByName(QStringLiteral("NAZEVKNIHY")).setString(nazevKnihy);
        ins.ParamByName(QStringLiteral("UCET")).setString(QStringLiteral("395000"));
        ins.ParamByName(QStringLiteral("MINCISLO")).setInteger(prvni);
        ins.ParamByName(QStringLiteral("MAXCISLO")).setInteger(posledni);
        ins.ParamByName(QStringLiteral("AKTCISLO")).setInteger(prvni);
        ins.ParamByName(QStringLiteral("UZEL")).setInteger(1);
        ins.ExecQuery();
    };
    db::Transaction t(DataModule1->pFIBDBData);
    const TVysledekUkonu v = TProvadecUkonu(t).Proved(u, typKnihy);
    eb = v.hotovo() ? 1 : v.stav == TVysledekUkonu::Stav::Odmitnuto ? 0 : 9;
}

int64_t TFormU01::CisloPVdok(int16_t aKniha, const QString& aZnak, QString& ucetPok, bool posun, db::Query& aQry)
{
    aQry.Close();
    aQry.setSql(QStringLiteral("select CISPD, CISVD, Ucet from H015 where TYPKNIHY = 'PP' and KOD = :KOD"));
    aQry.ParamByName(QStringLiteral("KOD")).setInteger(aKniha);
    aQry.ExecQuery();
    const int64_t cisPD = aQry.Eof() ? 0 : aQry.field(0).AsInt64();
    const int64_t cisVD = aQry.Eof() ? 0 : aQry.field(1).AsInt64();
    ucetPok = aQry.Eof() ? QString() : aQry.field(2).AsString();
    aQry.Close();
    // Receipts and expenses share one series when the book keeps no expense number.
    const bool vydaj = cisVD != 0 && aZnak.trimmed().toUpper() == QLatin1String("V");
    const int64_t cislo = vydaj ? cisVD : cisPD;
    if (posun) {
        aQry.setSql(vydaj ? QStringLiteral("update H015 set CISVD = :CISDOK where TYPKNIHY = 'PP' and KOD = :KOD")
                          : QStringLiteral("update H015 set CISPD = :CISDOK where TYPKNIHY = 'PP' and KOD = :KOD"));
        aQry.ParamByName(QStringLiteral("CISDOK")).setInteger(cislo + 1);
        aQry.ParamByName(QStringLiteral("KOD")).setInteger(aKniha);
        aQry.ExecQuery();
        aQry.Close();
    }
    return cislo;
}
