// The delivery data of an order issued.
#include "stock/objednavkyv/udajeobjednavkyv.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavkyv {

namespace {

// Gives 5 March 2024 as "05.03.2024"; an invalid date gives an empty text, so the history row ends
// after its colon.
QString denHistorie(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// An invalid date is written as null, which is how a ticked but empty date clears the stored one.
void datum(db::Query& q, const char* jmeno, const QDate& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(jmeno)).setDate(d);
    else q.ParamByName(QLatin1String(jmeno)).setNull();
}

// A text of spaces alone counts as empty and is written as null; other texts are stored trimmed.
void text(db::Query& q, const char* jmeno, const QString& t)
{
    if (t.trimmed().isEmpty()) q.ParamByName(QLatin1String(jmeno)).setNull();
    else q.ParamByName(QLatin1String(jmeno)).setString(t.trimmed());
}

} // namespace

std::optional<UdajeObjednavkyV> NactiUdajeObjednavkyV(int64_t evidCis)
{
    // The return type is spelled out because the branches return different types, std::nullopt and
    // the structure.
    return VCteniFirmy([&](db::Transaction& tr) -> std::optional<UdajeObjednavkyV> {
        db::Query q(tr, QStringLiteral("select EvidCis, NazevDO, DatDodani, CasDodani, ZpusDopr, DatAviza"
                                       "  from S043 where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        if (q.Eof()) return std::nullopt;
        UdajeObjednavkyV u;
        u.evidCis = evidCis;
        u.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
        // A null column leaves the date invalid, the same state that datum() turns back into null
        // on writing.
        if (!q.FieldByName(QStringLiteral("DATDODANI")).isNull()) u.datDodani = q.FieldByName(QStringLiteral("DATDODANI")).AsDate();
        u.casDodani = q.FieldByName(QStringLiteral("CASDODANI")).AsString().trimmed();
        u.zpusDopr = q.FieldByName(QStringLiteral("ZPUSDOPR")).AsString().trimmed();
        if (!q.FieldByName(QStringLiteral("DATAVIZA")).isNull()) u.datAviza = q.FieldByName(QStringLiteral("DATAVIZA")).AsDate();
        return u;
    });
}

// Each placeholder appears only for a ticked value, so whoever runs the statement must bind under
// the same conditions. With only `casDodani` ticked it sets CasDodani and BP and nothing else.
QString PrikazUdajuObjednavkyV(const ZmenyUdajuV& z)
{
    QStringList r{QStringLiteral("update S043 set")};
    if (z.datDodani) r << QStringLiteral("  DatDodani = :DatDodani,");
    if (z.casDodani) r << QStringLiteral("  CasDodani = :CasDodani,");
    if (z.zpusDopr) r << QStringLiteral("  ZpusDopr = :ZpusDopr,");
    if (z.datAviza) r << QStringLiteral("  DatAviza = :DatAviza,");
    // BP is set whatever is ticked and has no comma after it, so it closes the list correctly for
    // every combination of ticks.
    r << QStringLiteral("  BP = 'N'") << QStringLiteral(" where EvidCis = :EvidCis");
    return r.join(QLatin1Char('\n'));
}

// Gives one text per ticked value, taken from the new values in `u`; the old values are not
// recorded.
QStringList HistorieUdajuObjednavkyV(const UdajeObjednavkyV& u, const ZmenyUdajuV& z)
{
    QStringList r;
    if (z.datDodani) r << QStringLiteral("Zapsán datum dodání: ") + denHistorie(u.datDodani);
    if (z.casDodani) r << QStringLiteral("Zapsán čas dodání: ") + u.casDodani.trimmed();
    if (z.zpusDopr) r << QStringLiteral("Zapsán způsob dopravy (SPZ): ") + u.zpusDopr.trimmed();
    if (z.datAviza) r << QStringLiteral("Zapsán datum odeslání avíza: ") + denHistorie(u.datAviza);
    return r;
}

bool ZapisUdajeObjednavkyV(const UdajeObjednavkyV& u, const ZmenyUdajuV& z, TDotazyUkonu& dotazy)
{
    // Nothing changed: nothing to write, and the order stays as sent.
    if (z.zadna() || u.evidCis <= 0 || !DataModule1) return false;
    // The work is only described here; ProvedUkonSluzby below runs it and reports how it ended.
    TUkonKnihy w;
    w.rutina = QStringLiteral("TFormS01.NastavDataObjV");
    w.zprava = textChybaUdajuObjednavkyV;
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(u.evidCis);
    w.kliceChyby = [klic] { return klic; };
    // This captures by reference, so it relies on `u`, `z` and the other locals still being there
    // when the runner calls it.
    w.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, PrikazUdajuObjednavkyV(z));
        // The conditions repeat those of PrikazUdajuObjednavkyV, because an unticked value has no
        // parameter in the statement.
        if (z.datDodani) datum(q, "DatDodani", u.datDodani);
        if (z.casDodani) text(q, "CasDodani", u.casDodani);
        if (z.zpusDopr) text(q, "ZpusDopr", u.zpusDopr);
        if (z.datAviza) datum(q, "DatAviza", u.datAviza);
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(u.evidCis);
        t.Proved(q);
        // Two ticked values give two rows in S074. They go through the same transaction as the
        // update, so the change and its history belong together.
        for (const QString& h : HistorieUdajuObjednavkyV(u, z)) {
            db::Query hq(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU)"
                                               "  values (:EvidCis,:TEXT,:CU)"));
            hq.ParamByName(QStringLiteral("EvidCis")).setInt64(u.evidCis);
            hq.ParamByName(QStringLiteral("TEXT")).setString(h);
            hq.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
            t.Proved(hq);
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo()) {
        // The runner may give no text; then the caller learns of the failure only from the false.
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    return true;
}

} // namespace stock::objednavkyv
