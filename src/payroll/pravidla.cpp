#include "payroll/pravidla.h"
#include "shared/startup/kontrolydb.h"
#include "platform/db/query.h"
#include "books/pravidlaciselniku.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/text/dates.h"
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include "shared/codelists/ciselniky.h"

void RegistrujPravidlaMezd()
{
    // The book over the employees' view selects and marks the employees themselves.
    RegistrujTabulku(QStringLiteral("M030"), {.tabulkaDat = QStringLiteral("M020")});
    // The payroll lists filled from the templates of the payroll year; a new
    // firm takes the calendar, the insurers and the classes. The insurers have
    // one template for every year; the classes' templates begin with 2014 and
    // end with 2023.
    const auto vzorMezd = [](bool noveFirme) {
        return TVzorCiselniku{.soubor =
                                  [](const QString& tabC, int rok, const QString&) {
                                      if (tabC == QLatin1String("MC03")) return tabC + QStringLiteral(".sql");
                                      if (tabC == QLatin1String("MC13"))
                                          return tabC + QString::number(std::clamp(rok, 2014, 2023)) + QStringLiteral(".sql");
                                      return SouborVzoruMezd(tabC, rok);
                                  },
                              .import = ImportMCXX,
                              .noveFirme = noveFirme};
    };
    for (const char* t : {"MC01", "MC03", "MC13"}) RegistrujVzorCiselniku(QLatin1String(t), vzorMezd(true));
    for (const char* t : {"MC02", "MS01"}) RegistrujVzorCiselniku(QLatin1String(t), vzorMezd(false));
    // The payroll lists the employee's codes are picked from.
    for (const auto& [kod, titulek] : {std::pair{"MC03", "Pojišťovny"}, std::pair{"MC06", "Druhy PPV"},
                                       std::pair{"MC09", "Odchody z prac.poměru"}, std::pair{"MC12", "Druhy zařazení"},
                                       std::pair{"MC13", "Skupiny, třídy - zařazení pracovníků"}})
        RegistrujSeznamVyberu(QLatin1String(kod), {.titulek = QString::fromUtf8(titulek),
                                                   .dotaz = QStringLiteral("SELECT * FROM ") + QLatin1String(kod)});
    // The district offices the payroll settings' code is picked from.
    RegistrujSeznamVyberu(QStringLiteral("MS13"), {.titulek = QStringLiteral("Okresní správy sociálního zabezpečení"),
                                                   .dotaz = QStringLiteral("select Okres,NazevO from MS13")});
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
    // The income-tax brackets cached are those of the payroll year.
    RegistrujDotazCiselniku(QStringLiteral("MS01"),
                            QStringLiteral("SELECT * FROM MS01 WHERE ROK = (SELECT MAX(ROK) FROM M001)"));
    // The public holidays and the income-tax brackets of the firm's year: a
    // year without them takes the list's template shipped in the program
    // folder, through the code-list import (inserts into that list only, on
    // the program's own account), never a script of that folder.
    RegistrujKontroluDatabaze(10, [](TKontrolaDatabaze& k) {
        bool ok = false;
        const int rok = k.rok.toInt(&ok);
        if (!ok) return;
        if (PocetKontroly(k.q, QStringLiteral("select count(*) as Pocet\n  from MC02\n where (Datum >= '%1-01-01') and (Datum <= '%1-12-31')")
                                   .arg(rok)) == 0
            && QFileInfo::exists(SlozkaVzoru() + SouborVzoruMezd(QStringLiteral("MC02"), rok)))
            NactiVzorCiselniku(QStringLiteral("MC02"), SlozkaVzoru() + SouborVzoruMezd(QStringLiteral("MC02"), rok));
    });
    RegistrujKontroluDatabaze(30, [](TKontrolaDatabaze& k) {
        bool ok = false;
        const int rok = k.rok.toInt(&ok);
        if (!ok) return;
        k.q.setSql(QStringLiteral("select count(*) as Pocet\n  from MS01\n where Rok = :Rok"));
        k.q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        k.q.ExecQuery();
        const int brackets = k.q.Eof() ? 0 : int(k.q.field(0).AsInteger());
        k.q.Close();
        if (brackets == 0 && QFileInfo::exists(SlozkaVzoru() + SouborVzoruMezd(QStringLiteral("MS01"), rok)))
            NactiVzorCiselniku(QStringLiteral("MS01"), SlozkaVzoru() + SouborVzoruMezd(QStringLiteral("MS01"), rok));
    });
}
