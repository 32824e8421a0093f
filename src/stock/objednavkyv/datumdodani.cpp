#include "stock/objednavkyv/datumdodani.h"
#include <optional>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavkyv {

namespace {

struct StavDodani {
    QDate datum, datVyriz, datDodani;
    QString druhObj;
    int64_t propojena = 0;
};

std::optional<StavDodani> nactiStav(db::Transaction& tr, int64_t evidCis)
{
    db::Query q(tr, QStringLiteral("select Datum, DatVyriz, DatDodani, DruhObj, CisloObj from S043 where EvidCis = :EvidCis"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    StavDodani s;
    s.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    s.datVyriz = q.FieldByName(QStringLiteral("DATVYRIZ")).AsDate();
    s.datDodani = q.FieldByName(QStringLiteral("DATDODANI")).AsDate();
    s.druhObj = q.FieldByName(QStringLiteral("DRUHOBJ")).AsString().trimmed();
    bool ok = false;
    const qint64 c = q.FieldByName(QStringLiteral("CISLOOBJ")).AsString().trimmed().toLongLong(&ok);
    s.propojena = ok && c > 0 && c != evidCis ? c : 0;
    return s;
}

QString denText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString(); }

} // namespace

QDate CtiDatumDodani(const QString& text, bool* platny)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (platny) *platny = true;
    if (t.isEmpty()) return {};
    QDate d;
    for (const char* f : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
        d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) break;
    }
    // a two-digit year is of this century
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
    if (!d.isValid() && platny) *platny = false;
    return d;
}

int ZadaniDodani(const QDate& datum, const QDateTime& ted)
{
    const QDate dnes = ted.date();
    if (!datum.isValid() || datum <= dnes) return 1;
    if (datum == dnes.addDays(1) && ted.time().hour() * 100 + ted.time().minute() > 1430) return 1;
    return 0;
}

bool NastavDatDodani(int64_t evidCis, bool pravo, const std::function<QString(const QString&)>& zadej,
                     TDotazyUkonu& dotazy, const QDateTime& ted)
{
    if (!DataModule1 || evidCis <= 0) return false;
    const std::optional<StavDodani> s = VCteniFirmy([&](db::Transaction& tr) { return nactiStav(tr, evidCis); });
    if (!s) return false;
    if (!s->datum.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka byla stornována !")), false;
    if (s->datVyriz.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka je již vyřízena !")), false;
    if (s->druhObj == QLatin1String("R")) return dotazy.Oznameni(QStringLiteral("Není povoleno pro rámcovou objednávku !")), false;
    if (!pravo) return dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis !")), false;
    QString navrh;
    if (s->datDodani.isValid()) {
        if (!dotazy.Otazka(QStringLiteral("Objednávka již má zadán datum dodání: ") + denText(s->datDodani) +
                               QStringLiteral("\rChcete opravit zadaný datum ?"),
                           true))
            return false;
        navrh = s->datDodani.toString(QStringLiteral("dd.MM.yyyy"));
    }
    const QString text = zadej ? zadej(navrh) : navrh;
    bool platny = true;
    const QDate nove = CtiDatumDodani(text, &platny);
    if (!platny) {
        // a text that is no date is never taken for an empty one
        dotazy.Oznameni(QStringLiteral("Zadaný datum dodání \"") + text.trimmed() + QStringLiteral("\" není platné datum !"));
        return false;
    }
    if (!nove.isValid() &&
        !dotazy.Otazka(QStringLiteral("Bylo zadáno prázdné datum !\rChcete datum dodání vymazat ?"), true))
        return false;
    if (nove.isValid()) {
        if (nove < ted.date() &&
            !dotazy.Otazka(QStringLiteral("POZOR ! Zadáno prošlé datum dodání ") + text.trimmed() +
                               QStringLiteral("\rProvést zápis data dodání ?"),
                           false))
            return false;
        const int den = nove.dayOfWeek();
        if ((den == 6 || den == 7) &&
            !dotazy.Otazka(QStringLiteral("POZOR ! Zadaný datum není pracovní den - ") +
                               (den == 6 ? QStringLiteral("sobota") : QStringLiteral("neděle")) +
                               QStringLiteral("\rProvést zápis data dodání ?"),
                           false))
            return false;
    }
    const int zadaniDod = ZadaniDodani(nove, ted);
    const QString popis = (s->datDodani.isValid() ? QStringLiteral("Opraven") : QStringLiteral("Zapsán")) +
                          QStringLiteral(" datum dodání objednávky - ") + text.trimmed();
    auto dvakrat = std::make_shared<bool>(false);
    TUkonKnihy w;
    w.rutina = QStringLiteral("FormS01.NastavDatDodani");
    w.zprava = QStringLiteral("Datum dodání se nepodařilo zapsat !");
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    const QDate stare = s->datDodani;
    const int64_t propojena = s->propojena;
    const int cu = TH002.CU;
    w.prace = [=](TTransakceKnihy& t) {
        const auto zapis = [&](int64_t obj, const QDate& puvodni) {
            QString pripona;
            int castecne = 0;
            if (puvodni.isValid()) {
                db::Query c(t.rok, QStringLiteral("select count(*) as Pocet from S049 where EvidCis = :EvidCis and DatDodani = :DatDodani"));
                c.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                c.ParamByName(QStringLiteral("DatDodani")).setDate(puvodni);
                c.ExecQuery();
                castecne = c.FieldByName(QStringLiteral("POCET")).AsInteger();
            }
            if (castecne == 0) {
                db::Query q(t.rok, QStringLiteral("update S043 set Dodano = null, DatDodani = :DatDodani, ZadaniDod = :ZadaniDod"
                                                  " where EvidCis = :EvidCis"));
                if (nove.isValid()) q.ParamByName(QStringLiteral("DatDodani")).setDate(nove);
                else q.ParamByName(QStringLiteral("DatDodani")).setNull();
                q.ParamByName(QStringLiteral("ZadaniDod")).setInteger(zadaniDod);
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                t.Proved(q);
            } else {
                // the partial delivery of the old date moves; the head stays
                db::Query q(t.rok, QStringLiteral("update S049 set DatDodani = :Nove where EvidCis = :EvidCis and DatDodani = :DatDodani"));
                if (nove.isValid()) q.ParamByName(QStringLiteral("Nove")).setDate(nove);
                else q.ParamByName(QStringLiteral("Nove")).setNull();
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                q.ParamByName(QStringLiteral("DatDodani")).setDate(puvodni);
                t.Proved(q);
                pripona = QStringLiteral(" (část.dodávka ") + denText(puvodni) + QLatin1Char(')');
            }
            db::Query h(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
            h.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
            h.ParamByName(QStringLiteral("TEXT")).setString((popis + pripona).left(250));
            h.ParamByName(QStringLiteral("CU")).setInteger(cu);
            t.Proved(h);
        };
        zapis(evidCis, stare);
        *dvakrat = false;
        if (propojena > 0) {
            const std::optional<StavDodani> p = nactiStav(t.rok, propojena);
            if (p && p->druhObj != QLatin1String("R")) {
                zapis(propojena, p->datDodani);
                *dvakrat = true;
            }
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    dotazy.Oznameni(QStringLiteral("Byl zapsán zadaný datum dodání !") + (*dvakrat ? QStringLiteral(" (2x)") : QString()));
    return true;
}

} // namespace stock::objednavkyv
