/*
 * Guards and writes the head of a bank statement and turns the texts of statement files into
 * dates, numbers and rates. The database calls run in the caller's transaction and nothing here
 * commits, so undoing a half-read file is left to the caller. Wrong balances and amounts out of
 * range throw TChybaSouboru and stop the file, whereas unreadable text gives a neutral value: 0, a
 * rate of 1 or an invalid date. The count and number of the heads written are kept in the shared
 * KontextImportu.
 */
#include "accounting/banky/hlavavypisu.h"
#include <QLocale>
#include "accounting/banky/vypisgpc.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace bv {

void OrizniNaSloupce(RadekVypisu& r)
{
    r.mena = r.mena.left(3);
    r.cisloPuctu = r.cisloPuctu.left(40);
    r.smerP = r.smerP.left(10);
    r.nazevPuctu = r.nazevPuctu.left(60);
    r.ksym = r.ksym.left(10);
    // The list holds pointers so that the fields of r themselves are cut; a loop over values would
    // shorten copies.
    for (QString* t : {&r.popis, &r.poznamka, &r.text11, &r.text12, &r.text13, &r.text14}) *t = t->left(140);
}

// The query runs in the import's own transaction, so it also finds a head inserted earlier from
// the same file.
bool VypisExistuje(db::Transaction& tr, int kniha, int64_t vypis)
{
    db::Query d(tr, QStringLiteral("select 1 from H043 where (KNIHA = :KNIHA) and (VYPIS = :VYPIS)"));
    d.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    d.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    d.ExecQuery();
    return !d.Eof();
}

// Reports and returns instead of throwing, so one duplicate does not stop the other statements of
// the file.
bool HlasDuplicitu(KontextImportu& k, int kniha, int64_t vypis)
{
    if (!VypisExistuje(k.tr, kniha, vypis)) return false;
    k.Zprava(QStringLiteral("Duplicita - výpis ") + QString::number(kniha) + QLatin1Char('-') + QString::number(vypis) +
             QStringLiteral(" je již načten !"));
    return true;
}

void KontrolujZustatky(const KontextImportu& k, int radekSouboru, const HlavaVypisu& h)
{
    // The comparison has no tolerance: 1000,00 + 500,00 - 200,00 must give exactly 1300,00, and
    // 1299,99 is refused.
    if (h.pocStav + h.obratyCR - h.obratyDB == h.konStav) return;
    // The number fills %1 first; the four-text arg then fills %2 to %5 in one pass.
    throw TChybaSouboru(k.soubor, radekSouboru,
                        QStringLiteral("obraty výpisu %1 nesouhlasí se zůstatky: počáteční %2 + příjmy %3 - výdaje %4 "
                                       "nedává konečný %5")
                            .arg(h.vypis)
                            .arg(h.pocStav.toString(2, QLatin1Char(',')), h.obratyCR.toString(2, QLatin1Char(',')),
                                 h.obratyDB.toString(2, QLatin1Char(',')), h.konStav.toString(2, QLatin1Char(','))));
}

void ZapisHlavuVypisu(KontextImportu& k, const HlavaVypisu& h)
{
    db::Query q(k.tr, QStringLiteral("INSERT INTO H043 (KNIHA,VYPIS,DATUM,DOKLADUC,DATUMUC,POCSTAV,OBRATYCR,OBRATYDB,KONSTAV,POL,CU,BP,KOD1,KURZ)"
                                     "  VALUES (:KNIHA,:VYPIS,:DATUM,:DOKLADUC,:DATUMUC,:POCSTAV,:OBRATYCR,:OBRATYDB,:KONSTAV,:POL,:CU,:BP,:KOD1,:KURZ)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(h.kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(h.vypis);
    if (h.datum.isValid()) q.ParamByName(QStringLiteral("DATUM")).setDate(h.datum);
    else q.ParamByName(QStringLiteral("DATUM")).setNull();
    // Account 3 with statement 25 gives 30025.
    q.ParamByName(QStringLiteral("DOKLADUC")).setInt64(DokladUctuVypisu(h.kniha, h.vypis));
    q.ParamByName(QStringLiteral("DATUMUC")).setNull();
    q.ParamByName(QStringLiteral("POCSTAV")).setCurrency(h.pocStav);
    q.ParamByName(QStringLiteral("OBRATYCR")).setCurrency(h.obratyCR);
    q.ParamByName(QStringLiteral("OBRATYDB")).setCurrency(h.obratyDB);
    q.ParamByName(QStringLiteral("KONSTAV")).setCurrency(h.konStav);
    q.ParamByName(QStringLiteral("POL")).setInteger(h.pol);
    q.ParamByName(QStringLiteral("CU")).setInteger(k.p.cu);
    q.ParamByName(QStringLiteral("BP")).setString(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("KOD1")).setNull();
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(h.kurz);
    q.ExecQuery();
    // Counted only after the insert has succeeded. k.vypis ends up as the last statement written,
    // the one the list is later positioned on.
    ++k.pocetVypisu;
    k.vypis = h.vypis;
}

// 100,00 at 25,125 gives 2512,50 with two places and 2513 with none.
Currency CastkaKurzem(const KontextImportu& k, int radekSouboru, Currency castka, Currency kurz, int desetinna)
{
    const std::optional<Currency> c = doklad::CastkaVKc(castka, kurz, Currency::fromInt(1), desetinna);
    if (!c) throw TChybaSouboru(k.soubor, radekSouboru, QStringLiteral("částka v korunách je mimo rozsah"));
    return *c;
}

Currency KurzZTextu(const QString& text)
{
    QString s = text.trimmed();
    // The exact reading comes first; the detour through double serves only texts it refuses.
    if (const std::optional<Currency> c = Currency::parse(s)) return *c;
    // Banks write rates with six decimals ("25,125000"): beyond the fourth
    // the rate is rounded, it is no amount of money.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale expects a dot whatever the computer's regional settings are.
    const double d = QLocale::c().toDouble(s, &ok);
    return ok ? Currency::fromDouble(d) : Currency::fromInt(1);
}

// Mask and text are walked together. "240229" by "YYMMDD" collects 24, 2 and 29, and the two year
// digits make it 2024, a leap year, so the date is valid.
QDate DatumZeSouboru(const QString& text, const QString& maska)
{
    if (text.size() != maska.size()) return {};
    int d = 0, m = 0, y = 0, cislicRoku = 0;
    for (int i = 0; i < maska.size(); ++i) {
        const QChar z = maska.at(i), c = text.at(i);
        int* cast = z == QLatin1Char('D') ? &d : z == QLatin1Char('M') ? &m : z == QLatin1Char('Y') ? &y : nullptr;
        if (!cast) {
            // A mask character other than D, M or Y is a separator and must match exactly.
            if (c != z) return {};
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
        *cast = *cast * 10 + (c.unicode() - '0');
        if (z == QLatin1Char('Y')) ++cislicRoku;
    }
    if (cislicRoku == 2) y += 2000;
    return QDate(y, m, d);   // invalid for a day the calendar does not have
}

// "0042" gives 42, while "12a" and a number too long for 64 bits give 0, so a caller that must
// tell these from a real zero checks JenCislice first.
int64_t Cislo(const QString& s)
{
    bool ok = false;
    const int64_t v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

bool JenCislice(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace bv
