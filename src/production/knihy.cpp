#include "production/knihy.h"
#include "books/popisknihy.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "production/formv12.h"
#include "production/formv13.h"
#include "production/formv14.h"
#include "production/pravidla.h"
#include "books/pravidlaknih.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"

void RegistrujKnihyVyroby()
{
    RegistrujPravidlaVyroby();
    // "Výroba → Nastavení parametrů" and "Číselníky → Výroba".
    RegistrujOknaParametruVyroby();
    // The bill of materials lists the stock items: a row is re-read from them.
    RegistrujKnihu(QStringLiteral("V010"), {.obnov = QStringLiteral("SELECT * FROM S010 WHERE (CISLO = :OLD_CISLO)")});

    // Jobs not handed over, or handed over within the days the stock parameters keep orders listed.
    RegistrujKnihu(QStringLiteral("V021"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                f.f5editW1 = QStringLiteral("((DATPRE IS NULL) OR (DATPRE > (CURRENT_DATE - ")
                             + f.dnuZpet(Volby.ZaklFiltrJedenDen ? 1 : TS001.ObjVDnypo) + QStringLiteral(")))");
            },
        .obnov = QStringLiteral("SELECT * FROM V021 WHERE (ZAKAZKA = :OLD_ZAKAZKA)"),
        .zapisNaStrance = true,
    });

    // "Výroba → Kniha zakázek": the jobs with their lines, tyres and service visits.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormV11"),
        .tabulka = QStringLiteral("V021"),
        .prikaz = QStringLiteral("mnuKnihaZak"),
        .titulek = QStringLiteral("Kniha zakázek"),
        .otevri = OtevriKnihuZakazek,
    });

    // Production orders without an end date, ended within the last 30 days, or in a state other than "V".
    RegistrujKnihu(QStringLiteral("V046"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                f.f5editW1 = QStringLiteral("((DATUMUKON IS NULL) OR (DATUMUKON > (CURRENT_DATE - ") + f.dnuZpet(30)
                             + QStringLiteral(")) or (coalesce(STAV,'-') <> 'V'))");
            },
        .obnov = QStringLiteral("SELECT * FROM V046 WHERE (CISLOVP = :OLD_CISLOVP)"),
    });

    // "Výroba → Kusovník": the items with their bills of materials.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormV12"),
        .tabulka = QStringLiteral("V010"),
        .prikaz = QStringLiteral("mnuKusovnik"),
        .titulek = QStringLiteral("Kusovník"),
        .otevri = OtevriKusovnik,
    });

    // "Výroba → Výrobní příkazy": the production orders with their lines.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormV13"),
        .tabulka = QStringLiteral("V046"),
        .prikaz = QStringLiteral("mnuVyrPrik"),
        .titulek = QStringLiteral("Výrobní příkazy"),
        .otevri = OtevriVyrobniPrikazy,
    });

    // "Výroba → Denní výroba": one list row per production day.
    RegistrujKnihu(QStringLiteral("V038"), {
        .obnov = QStringLiteral("select DATUM, count(*) as POCET, sum(MNOZ) as MNOZ, sum(MNOZPREV) as MNOZPREV,"
                                " max(DOKLADMAT) as DOKLADMAT from V038 where (DATUM = :OLD_DATUM) group by DATUM"),
    });
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormV14"),
        .tabulka = QStringLiteral("V038"),
        .prikaz = QStringLiteral("mnuDenVyroba"),
        .titulek = QStringLiteral("Denní výroba"),
        .otevri = OtevriDenniVyrobu,
    });
}
