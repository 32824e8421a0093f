#include "production/pravidla.h"
#include "books/formc01.h"
#include "books/pravidlaciselniku.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include "shared/codelists/ciselniky.h"
#include "shared/startup/formh02_knihy.h"

void RegistrujPravidlaVyroby()
{
    // Open job orders are cached with a few columns only.
    RegistrujDotazCiselniku(QStringLiteral("V021"),
                            QStringLiteral("SELECT ZAKAZKA,NAZEV,NAZEVZAK,Stred,DATPRI,ULICE,MISTO,PSC,ICO,DIC FROM V021"
                                           " WHERE DATPRE IS NULL"));
    // The production view of the items selects and marks the items themselves.
    RegistrujTabulku(QStringLiteral("V010"), {.tabulkaDat = QStringLiteral("S010")});
    // The job orders still open in the picker, searched by number or name; #text: those whose name holds it.
    RegistrujSeznamVyberu(QStringLiteral("V021"),
                          {.titulek = QStringLiteral("Číselník zakázek"),
                           .priprav = [](TFormC01& c01) {
                               const QString d = c01.c01dotaz;
                               const QString sel = QStringLiteral(
                                   "SELECT ZAKAZKA,NAZEV,NAZEVZAK,Stred,DATPRI,DATPRE FROM V021 WHERE (DATPRE IS NULL)");
                               if (!d.isEmpty() && d.at(0) == QLatin1Char('#')) {
                                   c01.c01dotaz = sel + QStringLiteral(" AND (UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :S) ORDER BY NAZEV, NAZEVZAK");
                                   c01.c01param[QStringLiteral("S")] = d.mid(1).toUpper();
                                   c01.c01where = true;
                               } else if (d.isEmpty()) c01.c01dotaz = sel;
                           },
                           .hledaniCislaNazvu = true,
                           // a job order without its number is refused silently
                           .povinnePole = QStringLiteral("ZAKAZKA")});
    // The job orders as a code list: the number is required, a new order is not
    // closed, and the list goes to CSV for programs outside.
    RegistrujCiselnik(QStringLiteral("V021"),
                      {.povinnaPole = {QStringLiteral("ZAKAZKA")},
                       .prazdneNove = {QStringLiteral("DATPRE")},
                       .exportCsv = {.dotaz = QStringLiteral("select Zakazka,Nazev,NazevZak  from V021 order by Zakazka"),
                                     .hlavicka = QStringLiteral("Zakazka;Nazev;NazevZak;"),
                                     .soubor = QStringLiteral("zakazky.csv"),
                                     .hotovo = QStringLiteral("Číselník zakázek byl uložen do:")}});
    // Production material: group 9 has no card, group 1 lies in warehouse 4, the others in 1.
    RegistrujCilRadku(QStringLiteral("V047"), [](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
        const QString skup = TextPoleRadku(ds, QStringLiteral("Skup"));
        if (skup == QLatin1String("9")) return std::nullopt;
        return CilKnihy{QStringLiteral("TFormS12"), QStringLiteral("Skladové karty"),
                        skup == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("1"),
                        TextPoleRadku(ds, QStringLiteral("Cislo"))};
    });
}
