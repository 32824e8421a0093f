#include "accounting/vykazyminule.h"
#include "platform/db/query.h"

namespace vykazy {

namespace {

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
                      db::Query q(t.rok, QStringLiteral("UPDATE UC10 SET MR1 = 0") + podminka(r));
                      q.ParamByName("TYP").setInteger(r.typ);
                      t.Proved(q);
                  });
}

TVysledekUkonu PresunDoPredminulehoRoku(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r)
{
    return proved(p, pravo, QStringLiteral("btnPresunMR2Click"),
                  QStringLiteral("Nepodařilo se převést údaje do předminulého roku !"), [&](TTransakceKnihy& t) {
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
                      std::vector<Hodnoty> radky;
                      {
                          db::Query q(t.rok, QStringLiteral("SELECT RADEK, MR1, MR2 FROM UC10") + podminka(r));
                          q.ParamByName("TYP").setInteger(r.typ);
                          for (q.ExecQuery(); !q.Eof(); q.Next())
                              radky.push_back({q.field(0).AsInteger(), q.field(1).AsCurrency(), q.field(2).AsCurrency()});
                      }
                      db::Query u(t.rok, QStringLiteral("UPDATE UC10 SET MT1 = :MT1, MT2 = :MT2 WHERE TYP = :TYP AND RADEK = :RADEK"));
                      for (const Hodnoty& h : radky) {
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
                      db::Query u(t.rok, QStringLiteral("UPDATE UC10 SET MR2 = MR1, MT2 = MT1, MR1 = :MR1, MT1 = :MT1"
                                                        " WHERE TYP = :TYP AND RADEK = :RADEK"));
                      for (const Vykaz* v : {&minulyRok.rozvaha, &minulyRok.vysledovka})
                          for (const Radek& r : v->radky) {
                              const bool netto = r.vyp3.trimmed() == QLatin1String("A");
                              u.ParamByName("MR1").setCurrency(netto ? r.ck[2] : r.ck[0]);
                              u.ParamByName("MT1").setCurrency(netto ? r.ct[2] : r.ct[0]);
                              u.ParamByName("TYP").setInteger(v->typ);
                              u.ParamByName("RADEK").setInteger(r.radek);
                              t.Proved(u);
                          }
                  });
}

}  // namespace vykazy
