/*
 * Maintains the prior-year columns of the UC10 rows and corrects statements already computed in
 * memory. The functions that write to the database hand their SQL to `proved`, which wraps it in
 * one book operation and tests the user's right before any of it runs. The correction functions
 * touch only the Vykaz they are given: they change single rows and then have the sums repeated, so
 * they need a statement whose sum rows are already marked by a computation.
 */
#include "accounting/vykazyminule.h"
#include <QSet>
#include "platform/db/query.h"

namespace vykazy {

namespace {

// Both forms contain the TYP parameter, so a query built with this condition must bind it before
// it runs.
QString podminka(const RadkyMinulych& r)
{
    return r.jenZkracene ? QStringLiteral(" WHERE TYP = :TYP AND ZK = 'A'") : QStringLiteral(" WHERE TYP = :TYP");
}

TVysledekUkonu proved(TProvadecUkonu& p, bool pravo, const QString& rutina, const QString& zprava,
                      const std::function<void(TTransakceKnihy&)>& prace)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormU11.") + rutina;
    u.popis = QStringLiteral("Údaje minulých let výkazů");
    u.klice = QStringLiteral("MR1");
    u.rutina = QStringLiteral("TFormU11.") + rutina;
    u.tabulkaChyby = QStringLiteral("UC10");
    u.kliceChyby = [] { return QStringLiteral("MR1"); };
    u.zprava = zprava;
    // The lambda refers to `pravo` and `prace` by reference, so it may run only while this call
    // lasts. The right is tested first, and a refusal leaves by exception before `prace` has
    // executed a statement.
    u.prace = [&](TTransakceKnihy& t) {
        if (!pravo) throw TOdmitnutiUkonu(QString::fromUtf8(ZpravaBezPrava), false);
        prace(t);
    };
    return p.Proved(u, QStringLiteral("UC10"), QStringLiteral("MR1"));
}

}  // namespace

TVysledekUkonu VynulujMinulyRok(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r)
{
    return proved(p, pravo, QStringLiteral("btnNulujMR1Click"),
                  QStringLiteral("Nepodařilo se vynulovat údaje minulého roku !"), [&](TTransakceKnihy& t) {
                      // Only the crowns are cleared. MT1 keeps its value until the thousands are
                      // written, for instance by NaplnTisice.
                      db::Query q(t.rok, QStringLiteral("UPDATE UC10 SET MR1 = 0") + podminka(r));
                      q.ParamByName("TYP").setInteger(r.typ);
                      t.Proved(q);
                  });
}

TVysledekUkonu PresunDoPredminulehoRoku(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r)
{
    return proved(p, pravo, QStringLiteral("btnPresunMR2Click"),
                  QStringLiteral("Nepodařilo se převést údaje do předminulého roku !"), [&](TTransakceKnihy& t) {
                      // MR1 is copied, not cleared, so both columns are equal until MR1 is filled
                      // again. This has to come before VynulujMinulyRok; the other way round zeros
                      // would be copied into MR2.
                      db::Query q(t.rok, QStringLiteral("UPDATE UC10 SET MR2 = MR1") + podminka(r));
                      q.ParamByName("TYP").setInteger(r.typ);
                      t.Proved(q);
                  });
}

TVysledekUkonu NaplnTisice(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r)
{
    return proved(p, pravo, QStringLiteral("btnNaplnTisiceMR"),
                  QStringLiteral("Během výpočtu hodnot v tisících došlo k chybě !"), [&](TTransakceKnihy& t) {
                      struct Hodnoty { int radek; Currency mr1, mr2; };
                      // The rows are collected first and the reading query ends with its block, so
                      // the table is not updated while a cursor is still open on it.
                      std::vector<Hodnoty> radky;
                      {
                          db::Query q(t.rok, QStringLiteral("SELECT RADEK, MR1, MR2 FROM UC10") + podminka(r));
                          q.ParamByName("TYP").setInteger(r.typ);
                          for (q.ExecQuery(); !q.Eof(); q.Next())
                              radky.push_back({q.field(0).AsInteger(), q.field(1).AsCurrency(), q.field(2).AsCurrency()});
                      }
                      db::Query u(t.rok, QStringLiteral("UPDATE UC10 SET MT1 = :MT1, MT2 = :MT2 WHERE TYP = :TYP AND RADEK = :RADEK"));
                      for (const Hodnoty& h : radky) {
                          // Each row is rounded on its own, so the thousands of a sum row can
                          // differ from the sum of its parts: 1 400 and 1 400 give 1 and 1, but
                          // their total 2 800 gives 3.
                          u.ParamByName("MT1").setCurrency(Tisice(h.mr1));
                          u.ParamByName("MT2").setCurrency(Tisice(h.mr2));
                          u.ParamByName("TYP").setInteger(r.typ);
                          u.ParamByName("RADEK").setInteger(h.radek);
                          t.Proved(u);
                      }
                  });
}

TVysledekUkonu NaplnPodleArchivu(TProvadecUkonu& p, bool pravo, const Vysledek& minulyRok)
{
    return proved(p, pravo, QStringLiteral("btnVypocetMRClick"),
                  QStringLiteral("Nepodařilo se převést údaje do předminulého roku !"), [&](TTransakceKnihy& t) {
                      // The older columns take the values MR1 and MT1 had before this statement.
                      // With MR1 100 and an archive value of 120, the row ends with MR1 120 and
                      // MR2 100. A second run would give 120 in both, so the function must run
                      // once per year change.
                      db::Query u(t.rok, QStringLiteral("UPDATE UC10 SET MR2 = MR1, MT2 = MT1, MR1 = :MR1, MT1 = :MT1"
                                                        " WHERE TYP = :TYP AND RADEK = :RADEK"));
                      for (const Vykaz* v : {&minulyRok.rozvaha, &minulyRok.vysledovka})
                          for (const Radek& r : v->radky) {
                              // Asset rows carry gross, correction and net, and the prior year is
                              // kept as net, hence the third column. Other rows have their value
                              // in the first.
                              const bool netto = r.vyp3.trimmed() == QLatin1String("A");
                              u.ParamByName("MR1").setCurrency(netto ? r.ck[2] : r.ck[0]);
                              u.ParamByName("MT1").setCurrency(netto ? r.ct[2] : r.ct[0]);
                              u.ParamByName("TYP").setInteger(v->typ);
                              u.ParamByName("RADEK").setInteger(r.radek);
                              t.Proved(u);
                          }
                  });
}

ZadanaHodnota PrectiHodnotu(const QString& text)
{
    ZadanaHodnota z;
    QString t = text.trimmed();
    // Ordinary and non-breaking spaces are dropped as thousands separators, so "1 234" reads as
    // 1234. A blank field means zero and is not an error.
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    if (t.isEmpty()) {
        z.hodnota = Currency();
        return z;
    }
    const std::optional<Currency> c = Currency::parse(t);
    if (!c || c->raw() % 100 != 0) {
        z.zprava = QString::fromUtf8(ZpravaChybnaHodnota);
        return z;
    }
    // The columns hold crowns with hellers; beyond a trillion is a typing slip.
    const Currency mez = Currency::fromInt(1000000000000LL);
    // The limit itself is refused on both sides: 999 999 999 999 passes, 1 000 000 000 000 does
    // not.
    if (*c >= mez || *c <= -mez) {
        z.zprava = QString::fromUtf8(ZpravaMimoRozsah);
        return z;
    }
    z.hodnota = c;
    return z;
}

TVysledekUkonu ZapisMinulyRok(TProvadecUkonu& p, bool pravo, int typ, const std::vector<HodnotyMinulych>& radky)
{
    return proved(p, pravo, QStringLiteral("btnZapsatClick"),
                  QStringLiteral("Nepodařilo se zapsat údaje minulých let !"), [&](TTransakceKnihy& t) {
                      db::Query u(t.rok, QStringLiteral("UPDATE UC10 SET MR1 = :MR1, MR2 = :MR2, MT1 = :MT1, MT2 = :MT2"
                                                        " WHERE TYP = :TYP AND RADEK = :RADEK"));
                      for (const HodnotyMinulych& h : radky) {
                          u.ParamByName("MR1").setCurrency(h.mr1);
                          u.ParamByName("MR2").setCurrency(h.mr2);
                          // The thousands are stored as the caller passes them and are not derived
                          // from the crowns here.
                          u.ParamByName("MT1").setCurrency(h.mt1);
                          u.ParamByName("MT2").setCurrency(h.mt2);
                          u.ParamByName("TYP").setInteger(typ);
                          u.ParamByName("RADEK").setInteger(h.radek);
                          t.Proved(u);
                          // An update that does not hit exactly one row means the statement
                          // changed since the values were loaded. The exception ends the loop, so
                          // later rows are not attempted.
                          if (u.RowsAffected() != 1)
                              throw TOdmitnutiUkonu(QStringLiteral("Řádek %1 výkazu již neexistuje !").arg(h.radek));
                      }
                  });
}

// Gives the first liability row; smaller numbers are assets. For type "1" in 2016 row 77 is an
// asset and row 78 a liability. Types "2" and "3" use 86 in every year.
int HraniceKorekce(const Nastaveni& n)
{
    if (n.typOrg == QLatin1String("2") || n.typOrg == QLatin1String("3")) return 86;
    return n.rok >= 2016 ? 78 : 67;
}

VolbaKorekce VyberRadekKorekce(Vykaz& rozvaha, const Nastaveni& n, int radek)
{
    VolbaKorekce v;
    const Radek* r = rozvaha.najdi(radek);
    // An unknown row returns with `zvoleno` unset and no message, unlike a sum row, which is
    // refused with a text because its value comes from other rows.
    if (!r) return v;
    if (r->nap == 1) {
        v.zprava = QStringLiteral("Řádek %1 je nápočtový !\rPro korekci vyberte jiný řádek !").arg(radek);
        return v;
    }
    v.zvoleno = true;
    v.aktiva = radek < HraniceKorekce(n);
    return v;
}

void ProvedKorekciAP(Vykaz& rozvaha, const Nastaveni& n, Souhrn& s, const KorekceAP& k)
{
    // Row numbers below 1 mean that no row was chosen, and a row the statement lacks is passed
    // over. Only the thousands change, the crowns stay. Both amounts are added before the sums are
    // repeated once, so the totals reflect both sides.
    const auto pricti = [&](int radek, Currency castka) {
        if (radek < 1 || castka == Currency()) return;
        if (Radek* r = rozvaha.najdi(radek)) r->ct[0] += castka;
    };
    pricti(k.aktivaRadek, k.aktivaKorekce);
    pricti(k.pasivaRadek, k.pasivaKorekce);
    NapocetTisicu(rozvaha, n, s);
}

void NapocetSouctu(Vykaz& v, const Nastaveni& n, Souhrn& s)
{
    // The sum steps add into their target rows, so the old sums must be cleared first; otherwise a
    // sum of 300 would grow to 600. Prior-year values are left as they are.
    for (Radek& r : v.radky)
        if (r.nap == 1) {
            r.ck = {};
            r.ct = {};
        }
    // NapoctyVykazu needs somewhere to report faults of the steps. This local result is dropped,
    // so the caller does not get them.
    Vysledek chyby;
    NapoctyVykazu(v, n, s, chyby);
}

std::vector<UcetSoucty> UctyRadku(const std::vector<UcetSoucty>& soucty, const QString& seznam)
{
    // The list has the form "221000,311000,", whose empty last part is skipped. The set makes an
    // account listed twice count once, yet an account kept per centre still returns one entry for
    // each centre, in the order of `soucty`.
    QSet<QString> ucty;
    for (const QString& u : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!u.trimmed().isEmpty()) ucty.insert(u.trimmed());
    std::vector<UcetSoucty> v;
    for (const UcetSoucty& u : soucty)
        if (ucty.contains(u.ucet.trimmed())) v.push_back(u);
    return v;
}

}  // namespace vykazy
