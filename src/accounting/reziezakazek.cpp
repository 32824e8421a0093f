/*
 * Computes the overhead of jobs for one accounting period and writes it to the journal as a single
 * document of source R1. Ukon wraps the work as a ledger operation: it refuses a closed period,
 * reads the settings and calls Vypocti. That deletes the period's earlier result, lets Naklady sum
 * the costs by job and Radky multiply them by the coefficient, and stores the new document, all in
 * the caller's transaction.
 */
#include "accounting/reziezakazek.h"
#include <QDate>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/tu001.h"

namespace reziezakazek {

namespace {

QString txtRz(const char* s) { return QString::fromUtf8(s); }

// The job range counts only when both bounds are set and the upper one is greater; equal bounds
// mean no filter. Naklady asks twice, for the query text and for its parameters, and both answers
// must agree.
bool filtrZakazek(const Parametry& p) { return p.zakV1 > 0 && p.zakV2 > p.zakV1; }

} // namespace

bool Zapnuto(const TU001Rec& u) { return u.MRezieZpus == 2; }

Parametry ParametryZ(db::Transaction& t, const TU001Rec& u)
{
    Parametry p;
    p.ucetN1 = u.MRezieUcetN1.str().trimmed();
    p.ucetN2 = u.MRezieUcetN2.str().trimmed();
    p.ucetRM = u.MRezieUcetRM.str().trimmed();
    p.ucetRD = u.MRezieUcetRD.str().trimmed();
    p.zakV1 = u.MRezieZakV1;
    p.zakV2 = u.MRezieZakV2;
    db::Query q(t, QStringLiteral("select KOEFREZ1, SEZNAMUCTUR1 from U001 rows 1"));
    q.ExecQuery();
    // Without a row in U001, or with a null coefficient, the defaults of Parametry stay. Blank
    // items of the account list are skipped, so "501, ,518" gives two accounts; a list left empty
    // makes Naklady use the account range instead.
    if (!q.Eof()) {
        if (!q.field(0).isNull()) p.koeficient = q.field(0).AsCurrency();
        for (const QString& s : q.field(1).AsString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty()) p.seznamUctu << s.trimmed();
    }
    return p;
}

std::optional<int32_t> Obdobi(int rok, const QString& text)
{
    bool ok = false;
    const int m = text.trimmed().toInt(&ok);
    // The limits keep the result at six digits, so Vypocti can split it again: year 2024 with "3"
    // gives 202403. Text that is no month gives no value.
    if (!ok || m < 1 || m > 12 || rok < 1900 || rok > 9999) return std::nullopt;
    return rok * 100 + m;
}

std::vector<Naklad> Naklady(db::Transaction& t, const Parametry& p, int32_t obdobi)
{
    // the accounts of the firm's list, each bound, not spliced into the text
    QString ucty;
    // A list of accounts takes the place of the range, it does not narrow it. The names :U0, :U1
    // and so on are made again when the values are bound below, so the two loops must run alike.
    if (!p.seznamUctu.isEmpty()) {
        QStringList k;
        for (int i = 0; i < p.seznamUctu.size(); ++i) k << QStringLiteral(":U%1").arg(i);
        ucty = QStringLiteral(" and UCETM in (") + k.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        ucty = QStringLiteral(" and UCETM >= :UCETM1 and UCETM <= :UCETM2");
    }
    const QString zakazky = filtrZakazek(p) ? QStringLiteral(" and ZAKAZKAM >= :Z1 and ZAKAZKAM <= :Z2") : QString();
    // Leaving out source R1 keeps overhead already written from being counted as a cost. Grouping
    // gives one row a job, and max picks a single value where its entries differ.
    db::Query q(t, QStringLiteral("select ZAKAZKAM, max(STREDM), max(ANALM), max(VYKONM), sum(KC) from H052"
                                  " where OBDOBI = :OBDOBI and ZDROJ <> 'R1'")
                       + ucty + zakazky + QStringLiteral(" group by ZAKAZKAM order by ZAKAZKAM"));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    if (!p.seznamUctu.isEmpty()) {
        for (int i = 0; i < p.seznamUctu.size(); ++i) q.ParamByName(QStringLiteral("U%1").arg(i)).setString(p.seznamUctu[i]);
    } else {
        q.ParamByName(QStringLiteral("UCETM1")).setString(p.ucetN1);
        q.ParamByName(QStringLiteral("UCETM2")).setString(p.ucetN2);
    }
    if (filtrZakazek(p)) {
        q.ParamByName(QStringLiteral("Z1")).setInteger(p.zakV1);
        q.ParamByName(QStringLiteral("Z2")).setInteger(p.zakV2);
    }
    std::vector<Naklad> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // The sum is null when no entry of the job has an amount; such a job gets no line. Entries
        // without a job come as one group under number 0.
        if (q.field(4).isNull()) continue;
        r.push_back({q.field(0).isNull() ? 0 : q.field(0).AsInt64(), q.field(1).AsString().trimmed(),
                     q.field(2).AsString().trimmed(), q.field(3).AsString().trimmed(), q.field(4).AsCurrency()});
    }
    return r;
}

std::vector<RadekDeniku> Radky(const Parametry& p, const std::vector<Naklad>& naklady)
{
    std::vector<RadekDeniku> r;
    for (const Naklad& n : naklady) {
        RadekDeniku x;
        x.dp = QStringLiteral("03");
        x.ucetM = p.ucetRM;
        x.ucetD = p.ucetRD;
        x.poznamka = txtRz("Automatický výpočet režií zakázky");
        x.stredM = n.stred;
        x.analM = n.anal;
        x.vykonM = n.vykon;
        x.zakazkaM = n.zakazka;
        x.stredD = QStringLiteral("01");
        // Multiplies by the raw coefficient and divides by its scale in one step, so rounding to
        // haléře happens once: 1000 with a coefficient of 0.15 gives 150.
        x.kc = Currency::mulDiv(n.kc, p.koeficient.raw(), Currency::Scale, rounding::Hellers);
        r.push_back(x);
    }
    return r;
}

int Vypocti(db::Transaction& t, const Parametry& p, int32_t obdobi, int16_t cu)
{
    // Runs before the costs are read and before the early return, so a repeated run replaces the
    // old document and a period left without costs keeps none.
    VymazDokladyDeniku(t, {QStringLiteral("R1"), obdobi, obdobi, std::make_pair<int64_t, int64_t>(obdobi, obdobi)});
    DokladDeniku d;
    d.zdroj = QStringLiteral("R1");
    // The period doubles as the document number, which gives one document a period. Its date is
    // the first day of the month: 202403 becomes 1 March 2024.
    d.doklad = obdobi;
    d.obdobi = obdobi;
    d.datum = QDate(obdobi / 100, obdobi % 100, 1);
    d.cu = cu;
    d.radky = Radky(p, Naklady(t, p, obdobi));
    if (d.radky.empty()) return 0;
    d.textHistorie = txtRz("Automatický výpočet režií zakázky");
    ZapisDokladDeniku(t, d, false);
    return int(d.radky.size());
}

TUkonKnihy Ukon(int32_t obdobi, int32_t otevrene, int16_t cu, int& radku)
{
    TUkonKnihy u;
    u.zmena = txtRz("Výpočet režií zakázek");
    u.popis = u.zmena + QStringLiteral(" ") + QString::number(obdobi);
    u.klice = QStringLiteral("R1-") + QString::number(obdobi);
    u.rutina = QStringLiteral("TFormU11.VypocetRez1");
    u.tabulkaChyby = QStringLiteral("H052");
    u.zprava = TextChyby();
    // The work runs later, when the operation is carried out. It holds radku by reference, so the
    // caller's variable must live until then; it is set only when the calculation succeeds.
    u.prace = [obdobi, otevrene, cu, &radku](TTransakceKnihy& t) {
        // Periods compare as plain numbers because the year comes first. The test stands before
        // Vypocti so that nothing of a closed period is deleted; the first open period itself is
        // allowed.
        if (obdobi < otevrene)
            throw TOdmitnutiUkonu(txtRz("Období ") + QString::number(obdobi) + txtRz(" je uzavřeno - výpočet režií není povolen !"));
        radku = Vypocti(t.rok, ParametryZ(t.rok, TU001), obdobi, cu);
    };
    return u;
}

QString TextHotovo() { return txtRz("Byl zapsán doklad výpočtu režií zakázek !"); }
QString TextChyby() { return txtRz("Při výpočtu režií zakázek došlo k chybě !"); }

} // namespace reziezakazek
