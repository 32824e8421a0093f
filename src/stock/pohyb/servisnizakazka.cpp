/*
 * Opens a service job from a stock document: one head row in V021 and one line row in V022, both
 * built from the current rows of S091 and S092. OteviraServisniZakazku decides whether a line
 * qualifies and MaRaduServisnichZakazek whether the book can give a number; ZapisServisniZakazku
 * then takes a number and does both inserts. They run in the transaction the caller passes, which
 * is neither committed nor rolled back here. Failures leave as exceptions, so the caller has to
 * end that transaction.
 */
#include "stock/pohyb/servisnizakazka.h"
#include <stdexcept>
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts002.h"

namespace stock::pohyb {

namespace servisnizakazka_p {

QString rada() { return QStringLiteral("ZK"); }

// A column the table lacks reads as an empty string, so the callers need no check of their own.
QString text(const MemTable& t, const char* pole)
{
    return t.hasField(QLatin1String(pole)) ? t.TextPole(QLatin1String(pole)).trimmed() : QString();
}

// An invalid QVariant stands for both a missing column and a null date; nastavDatum turns it into
// a database null.
QVariant datum(const MemTable& t, const char* pole)
{
    if (!t.hasField(QLatin1String(pole))) return {};
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? QVariant() : QVariant(f.AsDate());
}

void nastavDatum(db::Query& q, const char* param, const QVariant& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(param)).setDate(d.toDate());
    else q.ParamByName(QLatin1String(param)).setNull();
}

} // namespace servisnizakazka_p

// The codes are trimmed before comparing, so blank-padded values still match. All three conditions
// must hold: the writing mode, item type "4" and one of the three classes.
bool OteviraServisniZakazku(int druhZap, const QString& typDokladu, const QString& typ1)
{
    const QString typ = typDokladu.trimmed();
    return druhZap == RezimZapis && typ1.trimmed() == QLatin1String("4")
           && (typ == QLatin1String("PR") || typ == QLatin1String("SP") || typ == QLatin1String("SM"));
}

int KnihaServisnichZakazek() { return TS002.KnihaZakS; }

bool MaRaduServisnichZakazek(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    return DalsiCislo(servisnizakazka_p::rada(), kniha, false, q) > 0;
}

int64_t ZapisServisniZakazku(db::Transaction& tr, const PametOkna& p, int kniha, int radek)
{
    using namespace servisnizakazka_p;
    const MemTable& h = p.S091;
    const MemTable& r = p.S092;
    db::Query c(tr);
    // The number is taken before anything is inserted. A result of 0 or less means that the series
    // gives none, and the exception then leaves before either table is touched.
    const int64_t zakazka = DalsiNepouziteCislo(rada(), kniha, c, QStringLiteral("V021"), QStringLiteral("ZAKAZKA"));
    if (zakazka <= 0)
        throw std::runtime_error(("Není nastavena číselná řada servisních zakázek ZK " + QString::number(kniha)).toStdString());
    const QVariant den = datum(h, "DATUM");

    db::Query v021(tr, QStringLiteral(
        "insert into V021 (Kniha,Zakazka,Nazev,Nazev1,Nazev2,Ulice,Misto,PSC,Zeme,ICO,DIC,DatPri,DatDoh,DatPre,NazevZak,"
        "Faktura,Jmeno,Tel1,CU)"
        "  values (:Kniha,:Zakazka,:Nazev,:Nazev1,:Nazev2,:Ulice,:Misto,:PSC,:Zeme,:ICO,:DIC,:DatPri,:DatDoh,:DatPre,"
        ":NazevZak,:Faktura,:Jmeno,:Tel1,:CU)"));
    v021.clearParams();
    // The head's fields are bound first and the explicit values after them, so that the explicit
    // ones win. Parameters not set by hand below, such as Ulice, Misto or Faktura, depend on this
    // call.
    NastavParamDotazu(h, v021);
    v021.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
    v021.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
    v021.ParamByName(QStringLiteral("Nazev")).setString(text(h, "NAZEVDO"));
    nastavDatum(v021, "DatPri", den);
    // A job just opened has only its DatPri, taken from the document's date; the other two dates
    // are forced to null whatever the head holds.
    v021.ParamByName(QStringLiteral("DatDoh")).setNull();
    v021.ParamByName(QStringLiteral("DatPre")).setNull();
    // Cut to 80 characters after joining: a NAZEV of 50 and a POPIS of 40 make 91 with the blank,
    // so the last 11 characters of POPIS are lost.
    v021.ParamByName(QStringLiteral("NazevZak")).setString((text(r, "NAZEV") + QLatin1Char(' ') + text(r, "POPIS")).left(80));
    v021.ParamByName(QStringLiteral("Jmeno")).setString(text(h, "JMENO1"));
    v021.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    // The job keeps the country as its code: the head's country name would
    // not fit the job's column and would refuse the whole document.
    const QString kodZeme = text(h, "KODZEME"), zeme = text(h, "ZEME");
    // The code wins and is cut to three characters. Without a code, ZEME is used only when it is
    // itself short enough: "CZ" is stored, while a five-letter name gives null.
    if (!kodZeme.isEmpty()) v021.ParamByName(QStringLiteral("Zeme")).setString(kodZeme.left(3));
    else if (zeme.size() <= 3 && !zeme.isEmpty()) v021.ParamByName(QStringLiteral("Zeme")).setString(zeme);
    else v021.ParamByName(QStringLiteral("Zeme")).setNull();
    v021.ExecQuery();

    db::Query v022(tr, QStringLiteral(
        "insert into V022 (Zakazka,TypPol,Sklad,Cislo,Nazev,Popis,MJ,Mnoz,PCena,PCenaD,TypD,Zdroj,Doklad,Radek,Datum,Druh)"
        "  values (:Zakazka,:TypPol,:Sklad,:Cislo,:Nazev,:Popis,:MJ,:Mnoz,:PCena,:PCenaD,:TypD,:Zdroj,:Doklad,:Radek,"
        ":Datum,:Druh)"));
    v022.clearParams();
    // Same order as for the head: the line's fields first, then the values that tie the row to its
    // job and its document.
    NastavParamDotazu(r, v022);
    v022.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
    v022.ParamByName(QStringLiteral("TypPol")).setString(QStringLiteral("1"));
    v022.ParamByName(QStringLiteral("Zdroj")).setString(QStringLiteral("SD"));
    // A missing or unreadable document number becomes 0 here, since toLongLong gives 0 on failure.
    v022.ParamByName(QStringLiteral("Doklad")).setInt64(text(h, "DOKLAD").toLongLong());
    // The line number is the caller's argument and is not read from S092, because it is the number
    // under which the line went into the document.
    v022.ParamByName(QStringLiteral("Radek")).setInteger(radek);
    nastavDatum(v022, "Datum", den);
    v022.ExecQuery();
    return zakazka;
}

QString ZpravaServisniZakazky(int64_t zakazka)
{
    return QStringLiteral("Byla vytvořena servisní zakázka ") + QString::number(zakazka) + QStringLiteral(" !");
}

} // namespace stock::pohyb
