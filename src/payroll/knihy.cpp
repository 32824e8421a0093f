#include "payroll/knihy.h"
#include "payroll/pravidla.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formm13.h"
#include "payroll/formm14.h"
#include "payroll/formm15.h"
#include "payroll/formm17.h"
#include "payroll/formm21.h"
#include "payroll/formm22.h"
#include "payroll/formm61.h"
#include "payroll/formmd3.h"
#include <QDate>
#include "books/pravidlaknih.h"
#include "payroll/tm001.h"
#include "shared/text/texts.h"

namespace {

// The first day of the payroll month moved back by `mesicu` months, "dd.mm.yyyy".
QString zacatekMesice(int mesicu)
{
    if (TM001.Rok <= 0 || TM001.Mes < 1 || TM001.Mes > 12) return QStringLiteral("01.01.1900");
    return QDate(TM001.Rok, TM001.Mes, 1).addMonths(-mesicu).toString(QStringLiteral("dd.MM.yyyy"));
}

// The payroll period: year * 100 + month.
int obdobiMezd()
{
    return TM001.Rok * 100 + TM001.Mes;
}

// The employee lists follow the order chosen in the payroll entry settings.
void poradiZamestnancu(TZakladniFiltr& f)
{
    f.Q1order = TM002.Trideni == 1 ? QStringLiteral("Prijmeni, Jmeno") : QStringLiteral("CPracov");
}

}   // namespace

void RegistrujKnihyMezd()
{
    RegistrujPravidlaMezd();
    // "Nastavení parametrů" and "Číselníky → Mzdy".
    RegistrujOknaParametruMezd();
    // The payment-order book takes the month's payment lines from "Příkaz k úhradě z mezd".
    RegistrujPrikazZMezd();
    // "Personalistika".
    RegistrujPersonalistiku();
    // "Absence".
    RegistrujAbsence();
    // "Pořízení mezd".
    RegistrujPorizeniMezd();
    // "Výpočet mezd".
    RegistrujVypocetMezd();
    // "Docházka".
    RegistrujDochazku();
    // "Prohlídky, školení".
    RegistrujProhlidky();
    // "Komunikace - ČSSZ, ZP".
    RegistrujPodaniCSSZ();
    // "Roční vyúčtování daně".
    RegistrujRocniVyuctovani();
    // "Uzávěrka".
    RegistrujUzaverkuMezd();
    // The personnel book: employees who left stay listed for the months the payroll parameters say.
    RegistrujKnihu(QStringLiteral("M020"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                f.f5editW2 = QStringLiteral("((DatUkon is null) or (DatUkon >= '") + zacatekMesice(TM001.ZpusVyr - 1)
                             + QStringLiteral("'))");
                poradiZamestnancu(f);
            },
    });
    // The wage calculation: the employees listed as in the personnel book (one
    // month longer), those of relation kinds 950 and above left out; the row
    // count counts the employees.
    RegistrujKnihu(QStringLiteral("M030"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                f.f5editW2 = QStringLiteral("(((DatUkon is null) or (DatUkon >= '") + zacatekMesice(TM001.ZpusVyr)
                             + QStringLiteral("') or (A.Vykon = '9999')) and (A.DrPracPom < '950'))");
                poradiZamestnancu(f);
                f.pocetVet = QStringLiteral("select count(*) from M020");
            },
    });
    // Attendance: rows of the payroll period; the basic filter keeps to the
    // attendance centres of the payroll entry settings.
    RegistrujKnihu(QStringLiteral("M121"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                if (!TM002.StrediskaDoch.isEmpty())
                    f.f5editW1 = QStringLiteral("(A.Stred in (") + UzavriDoApostrofu(TM002.StrediskaDoch) + QStringLiteral("))");
                f.f5editW2 = QStringLiteral("(Obdobi = %1)").arg(obdobiMezd());
                poradiZamestnancu(f);
            },
    });
    // Wage entry: rows of this workstation's entry period.
    RegistrujKnihu(QStringLiteral("M140"), {
        .zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW2 = QStringLiteral("(Obdobi = %1)").arg(TM002.ObdobiP); },
    });
    // Absences: from the payroll period on.
    RegistrujKnihu(QStringLiteral("M061"), {
        .zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW2 = QStringLiteral("(Obdobi >= %1)").arg(obdobiMezd()); },
    });
    RegistrujKnihu(QStringLiteral("M161"), {
        .zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW2 = QStringLiteral("(Obdobi = %1)").arg(obdobiMezd()); },
    });
}
