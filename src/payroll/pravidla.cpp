#include "payroll/pravidla.h"
#include "shared/startup/kontrolydb.h"
#include "platform/db/query.h"
#include "books/pravidlaciselniku.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/text/dates.h"

void RegistrujPravidlaMezd()
{
    // The book over the employees' view selects and marks the employees themselves.
    RegistrujTabulku(QStringLiteral("M030"), {.tabulkaDat = QStringLiteral("M020")});
    // The payroll lists filled from the templates of the payroll year.
    for (const char* t : {"MC01", "MC02", "MC03", "MC13", "MS01"})
        RegistrujVzorCiselniku(QLatin1String(t), {.soubor = [](const QString& tabC, int rok,
                                                               const QString&) { return SouborVzoruMezd(tabC, rok); },
                                                  .import = ImportMCXX});
    // The wage components in the picker.
    RegistrujSeznamVyberu(QStringLiteral("MC04"),
                          {.titulek = QStringLiteral("Mzdové složky"),
                           .dotaz = QStringLiteral("select DruhMzd,NazDrMz,ZpusVyp,Sazba,MJ,Koef,PrizPrebSaz,Sazba2,DruhMzd2 from MC04")});
    // The month's working days, holidays and days off must add up to its days.
    RegistrujCiselnik(QStringLiteral("MC01"), {.kontrolaRadku = [](const MemTable& t) {
                          if (!t.hasField(QStringLiteral("POCETDNU"))) return QString();
                          auto cislo = [&t](const char* p) {
                              const QString n = QLatin1String(p);
                              return t.hasField(n) ? t.FieldByName(n).AsInteger() : 0;
                          };
                          const int soucet = cislo("POCETPRACDNU") + cislo("POCETSVATKU") + cislo("POCETVOLNYCHDNU");
                          if (soucet == cislo("POCETDNU")) return QString();
                          return QStringLiteral("Pozor ! Součet dnů (") + QString::number(soucet)
                                 + QStringLiteral(") je různý od celkového počtu dnů !");
                      }});
    // The holidays the date routines skip.
    RegistrujSeznamSvatku(QStringLiteral("MC02"));
    // The public holidays of 2015 and the income-tax brackets of the year.
    RegistrujKontroluDatabaze(10, [](TKontrolaDatabaze& k) {
        if (k.rok == QLatin1String("2015")
            && PocetKontroly(k.q, QStringLiteral("select count(*) as Pocet\n  from MC02\n where (Datum >= '01.01.2015')")) == 0)
            k.skript(QStringLiteral("mc022015.sql"));
    });
    RegistrujKontroluDatabaze(30, [](TKontrolaDatabaze& k) {
        k.q.setSql(QStringLiteral("select count(*) as Pocet\n  from MS01\n where Rok = :Rok"));
        k.q.ParamByName(QStringLiteral("Rok")).setString(k.rok);
        k.q.ExecQuery();
        const int brackets = k.q.Eof() ? 0 : k.q.field(0).AsInteger();
        k.q.Close();
        if (brackets == 0) k.skript(QStringLiteral("ms01") + k.rok + QStringLiteral(".sql"));
    });
}
