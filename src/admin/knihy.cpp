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
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormF01"),
        .tabulka = {},
        .prikaz = QStringLiteral("mnuFirmy"),
        .titulek = QStringLiteral("Firmy"),
        .otevri = [](const QString&, const QString&, const QString&, const QString&) { OtevriFirmy(); },
        .zMenu = [] { OtevriFirmy(); },
    });
    // The books and their number series, a modal window of "Číselníky".
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormH05"),
        .tabulka = {},
        .prikaz = QStringLiteral("mnuOrgFirmyKnihy"),
        .titulek = QStringLiteral("Knihy - číselné řady"),
        .otevri = [](const QString&, const QString&, const QString&, const QString&) { OtevriKnihyRady(); },
        .zMenu = [] { OtevriKnihyRady(); },
    });
    // The definitions the book windows are built from, a modal window of "Správce".
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormHD3"),
        .tabulka = {},
        .prikaz = QStringLiteral("mnuNastavParam"),
        .titulek = QStringLiteral("Nastavení knih"),
        .otevri = [](const QString&, const QString&, const QString&, const QString&) { OtevriNastaveniKnih(); },
        .zMenu = [] { OtevriNastaveniKnih(); },
    });    // The opening of the next accounting year, a modal window of "Správce".
    RegistrujOtevreniRoku();
}
