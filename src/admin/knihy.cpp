#include "admin/knihy.h"
#include "admin/formf01.h"
#include "admin/formh05.h"
#include "admin/formh06.h"
#include "admin/formhd3.h"
#include "admin/formu91.h"
#include "books/popisknihy.h"
#include "admin/pravidla.h"
#include "books/pravidlaknih.h"
#include "shared/context/th002.h"

void RegistrujKnihyKancelare()
{
    RegistrujPravidlaKancelare();
    // The mail log shows the mails of the logged-in user.
    RegistrujKnihu(QStringLiteral("K031"), {
        .zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW2 = QStringLiteral("(CU = %1)").arg(TH002.CU); },
    });
}

void RegistrujKnihyRealit()
{
    for (const char* t : {"R011", "R021", "R031"}) RegistrujKnihu(QLatin1String(t), {.zapisNaStrance = true});
}

void RegistrujKnihySpravce()
{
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
    RegistrujOknoBezKlicu(QStringLiteral("TFormHD3"), QStringLiteral("mnuNastavParam"), QStringLiteral("Nastavení knih"), [] { OtevriNastaveniKnih(); });    // The opening of the next accounting year, a modal window of "Správce".
    RegistrujOtevreniRoku();
}
