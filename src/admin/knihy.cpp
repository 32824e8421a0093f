#include "admin/knihy.h"
#include "admin/formf01.h"
#include "admin/formh05.h"
#include "admin/formh06.h"
#include "admin/formh07.h"
#include "admin/formhc1.h"
#include "admin/formhc2.h"
#include "admin/formhc3.h"
#include "admin/formhd3.h"
#include "admin/formhs7.h"
#include "admin/formkc1.h"
#include "admin/formk12.h"
#include "admin/formk23.h"
#include "admin/formk24.h"
#include "admin/formu91.h"
#include "admin/formh12.h"
#include "admin/formh13.h"
#include "admin/formhd7.h"
#include "admin/formhd8.h"
#include "admin/formh14.h"
#include "admin/prenos/formh11.h"
#include "books/popisknihy.h"
#include "admin/pravidla.h"
#include "admin/formk01_parametry.h"
#include "admin/formr01_parametry.h"
#include "books/pravidlaknih.h"
#include "shared/context/th002.h"

void RegistrujKnihyKancelare()
{
    RegistrujPravidlaKancelare();
    RegistrujOknoParametruKancelare();
    // "Kancelář → E-mail": the mail log, opening on the mails of the logged-in user.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormK12"),
        .tabulka = QStringLiteral("K031"),
        .prikaz = QStringLiteral("mnuEmail"),
        .titulek = QStringLiteral("E-mail - odeslaná pošta"),
        .otevri = OtevriKnihuOdeslanePosty,
        .pravidla = {{QStringLiteral("K031"),
                      {.zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW2 = TSluzbaOdeslanePosty::PodminkaPuvodu(false, TH002.CU); }}}},
    });
    // "Kancelář → Kniha jízd": the journeys of the vehicles, one log document per write.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormK23"),
        .tabulka = QStringLiteral("K010"),
        .prikaz = QStringLiteral("mnuKnihaJizd"),
        .titulek = QStringLiteral("Kniha jízd"),
        .otevri = OtevriKnihuJizd,
        .pravidla = {{QStringLiteral("K010"), {.obnov = QStringLiteral("SELECT * FROM K010 WHERE (DOKLAD = :OLD_DOKLAD)")}}},
    });
    // "Kancelář → Pracovní cesty": the trips, each paid by an expenditure cash document.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormK24"),
        .tabulka = QStringLiteral("K015"),
        .prikaz = QStringLiteral("mnuPracCesty"),
        .titulek = QStringLiteral("Kniha pracovních cest"),
        .otevri = OtevriKnihuPracCest,
        .pravidla = {{QStringLiteral("K015"), {.obnov = QStringLiteral("SELECT * FROM K015 WHERE (DOKLAD = :OLD_DOKLAD)")}}},
    });
    // "Číselníky → Kancelář": the office's code lists.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormKC1"),
        .prikaz = QStringLiteral("mnuCKancl"),
        .titulek = QStringLiteral("Číselníky - kancelář"),
        .otevri = OtevreniOknaTridy<TFormKC1>(),
    });
}

void RegistrujKnihyRealit()
{
    RegistrujOknoParametruRealit();
    for (const char* t : {"R011", "R021", "R031"}) RegistrujKnihu(QLatin1String(t), {.zapisNaStrance = true});
}

void RegistrujKnihySpravce()
{
    // "Správce → Katalog sestav": the report catalogue.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormHS7"),
        .prikaz = QStringLiteral("mnuKatSestav"),
        .titulek = QStringLiteral("Katalog sestav"),
        .otevri = OtevreniOknaTridy<TFormHS7>(),
    });
    // "Číselníky → Společné číselníky", "Vnitropodnikové číselníky" and
    // "Definice firemní sítě": the shell's code-list windows.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormHC1"),
        .prikaz = QStringLiteral("mnuCSpol"),
        .titulek = QStringLiteral("Číselníky společné"),
        .otevri = OtevreniOknaTridy<TFormHC1>(),
    });
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormHC2"),
        .prikaz = QStringLiteral("mnuCVnitro"),
        .titulek = QStringLiteral("Číselníky vnitropodnik"),
        .otevri = OtevreniOknaTridy<TFormHC2>(),
    });
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormHC3"),
        .prikaz = QStringLiteral("mnuOrgFirmyUzly"),
        .titulek = QStringLiteral("Definice firmy"),
        .otevri = OtevreniOknaTridy<TFormHC3>(),
    });
    // The firm's bank accounts open from "Číselníky"; the list re-reads an account by its code.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormH06"),
        .tabulka = QStringLiteral("HC03"),
        .prikaz = QStringLiteral("mnuBUcty"),
        .titulek = QStringLiteral("Bankovní účty"),
        .otevri = OtevriBankovniUcty,
        .pravidla = {{QStringLiteral("HC03"), {.obnov = QStringLiteral("SELECT * FROM HC03 WHERE (KOD = :OLD_KOD)")}}},
    });
    // The installation's firms, a modal window of "Správce".
    RegistrujOknoBezKlicu(QStringLiteral("TFormF01"), QStringLiteral("mnuFirmy"), QStringLiteral("Firmy"),
                          [] { OtevriFirmy(); });
    // The books and their number series, a modal window of "Číselníky".
    RegistrujOknoBezKlicu(QStringLiteral("TFormH05"), QStringLiteral("mnuOrgFirmyKnihy"), QStringLiteral("Knihy - číselné řady"),
                          [] { OtevriKnihyRady(); });
    // The definitions the book windows are built from, a modal window of "Správce".
    RegistrujOknoBezKlicu(QStringLiteral("TFormHD3"), QStringLiteral("mnuNastavParam"), QStringLiteral("Nastavení knih"), [] { OtevriNastaveniKnih(); });    // "Správce → Uživatelé": the main window's command checks the administrator
    // and copies the users into the firm afterwards; this only runs the window.
    RegistrujOtevreniKnihy(QStringLiteral("TFormH07"), [](const QString&, const QString&, const QString&, const QString&) {
        OtevriSpravuUzivatelu();
    });
    // "Správce → Přenos dat": the node transfer by files, for the administrator.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormH11"),
        .tabulka = QStringLiteral("H081"),
        .prikaz = QStringLiteral("mnuPrenosDat"),
        .titulek = QStringLiteral("Přenosy dat"),
        .otevri = [](const QString&, const QString&, const QString&, const QString&) { OtevriPrenosDat(); },
    });
    // The opening of the next accounting year, a modal window of "Správce".
    RegistrujOtevreniRoku();
    // The firm's status for its administrator, a modal window of "Správce".
    RegistrujStavFirmy();
    // The user guide's chapters, "Nápověda → Dokumentace".
    RegistrujDokumentaci();
    // The description of the version's changes, "Nápověda → Popis změn ve verzi".
    RegistrujPopisZmen();
    // New versions over HTTPS, signed, "Nápověda → Instalace nové verze".
    RegistrujInstalaciVerze();
    // The rows of the listed tables corrected in place, the indexes rebuilt, "Správce → Údržba databáze".
    RegistrujUdrzbuDatabaze();
}
