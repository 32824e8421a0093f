#include "accounting/knihy.h"
#include "accounting/formuc1.h"
#include "accounting/pravidla.h"
#include "accounting/formu01.h"
#include "accounting/eet/formu52.h"
#include "accounting/dph/formu16.h"
#include "accounting/dph/formu51.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "accounting/formu11.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/zalohaobjednavky.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/penezni/formu21.h"
#include "accounting/banky/formu15.h"
#include "accounting/prikazy/formu17.h"
#include "accounting/uzaverky/formu61.h"
#include "accounting/upominky/formu53.h"
#include "accounting/finplan/formu54.h"
#include "books/formhc0.h"
#include "books/popisknihy.h"
#include "shared/records/tu001.h"
#include "shared/context/th002.h"

namespace {

// Invoices not fully paid, or issued within the given number of days (none when the number is 0).
std::function<void(TZakladniFiltr&)> neuhrazeneFaktury(int16_t TU001Rec::*pocetDnu)
{
    return [pocetDnu](TZakladniFiltr& f) {
        const int pocDnu = TU001.*pocetDnu;
        const QString d = f.dnuZpet(pocDnu);
        if (pocDnu > 0)
            f.f5editW1 = QStringLiteral("((KCCELC+KRCM<>KCZAPL) OR (DATVYST > (CURRENT_DATE - ") + d + QStringLiteral(")))");
    };
}

// The module's main books, each opened by its menu command, in the order they are registered.
std::vector<TPopisKnihy> PopisyKnihUcetnictvi()
{
    return {
        // The journal. Its menu item opens the cash journal instead for a
        // single-entry firm.
        {
            .trida = QStringLiteral("TFormU11"),
            .tabulka = QStringLiteral("H052"),
            .prikaz = QStringLiteral("mnuUcDenik"),
            .titulek = QStringLiteral("Účetní deník"),
            .otevri = OtevriUcetniDenik,
            .pravidla = {{QStringLiteral("H052"),
                          {
                              .obnov = QStringLiteral(
                                  "SELECT * FROM H052 WHERE (ZDROJ = :OLD_ZDROJ) AND (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)"),
                              .zapisNaStrance = true,
                          }}},
            .zMenu = OtevriDenikZMenu,
        },
        // The cash journal of a single-entry firm, opened by the journal's menu item.
        {
            .trida = QStringLiteral("TFormU21"),
            .tabulka = QStringLiteral("H042"),
            .prikaz = QString(),
            .titulek = QStringLiteral("Peněžní deník"),
            .otevri = OtevriPenezniDenik,
        },
        // The issued invoices.
        {
            .trida = QStringLiteral("TFormU13"),
            .tabulka = QStringLiteral("H023"),
            .prikaz = QStringLiteral("mnuPoh"),
            .titulek = QStringLiteral("Faktury vystavené"),
            .otevri =
                [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                    OtevriKnihu<TFormU13>(aText, aKlic1, aKlic2, aKlic3);
                },
        },
        // The received invoices.
        {
            .trida = QStringLiteral("TFormU12"),
            .tabulka = QStringLiteral("H021"),
            .prikaz = QStringLiteral("mnuZav"),
            .titulek = QStringLiteral("Faktury přijaté"),
            .otevri =
                [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                    OtevriKnihu<TFormU12>(aText, aKlic1, aKlic2, aKlic3);
                },
        },
        // The cash books.
        {
            .trida = QStringLiteral("TFormU14"),
            .tabulka = QStringLiteral("H025"),
            .prikaz = QStringLiteral("mnuPokl"),
            .titulek = QStringLiteral("Pokladní knihy"),
            .otevri = OtevriPokladny,
        },
        // The bank statements.
        {
            .trida = QStringLiteral("TFormU15"),
            .tabulka = QStringLiteral("H043"),
            .prikaz = QStringLiteral("mnuBanky"),
            .titulek = QStringLiteral("Bankovní výpisy"),
            .otevri =
                [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                    OtevriKnihu<TFormU15>(aText, aKlic1, aKlic2, aKlic3);
                },
        },
        // The payment orders; payroll reaches the book through the documents' hand-over.
        {
            .trida = QStringLiteral("TFormU17"),
            .tabulka = QStringLiteral("H055"),
            .prikaz = QStringLiteral("mnuPrik"),
            .titulek = QStringLiteral("Příkazy k úhradě"),
            .otevri =
                [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                    OtevriKnihu<TFormU17>(aText, aKlic1, aKlic2, aKlic3);
                },
        },
    };
}

// The rules of the lists of the module's tables: the basic filter, the
// statement that reads a row again, the lines a correction takes along.
std::vector<std::pair<QString, TPravidlaKnihy>> PravidlaKnihUcetnictvi()
{
    return {
        {QStringLiteral("H021"),
         {
             // A cancelled invoice stays listed under its "*STORNO* " name, as an issued one does.
             .zakladniFiltr =
                 [](TZakladniFiltr& f) {
                     neuhrazeneFaktury(&TU001Rec::FPPocDnu)(f);
                     if (!f.f5editW1.isEmpty()) f.f5editW1 = QStringLiteral("(") + f.f5editW1 + QStringLiteral(" OR (DATVYST IS NULL))");
                 },
             .obnov = QStringLiteral("SELECT * FROM H021 WHERE (FAKTURA = :OLD_FAKTURA)"),
             // A user who approves received invoices sees those of his approval steps.
             .podminkaUzivatele =
                 [](QString& Q1uzivp) {
                     if (Q1uzivp.isEmpty() && TU001.FPSchvalZp > 0 && TH002.Stupen.str() == QLatin1String("1"))
                         Q1uzivp = QStringLiteral("(Faktura in (select distinct Faktura from H046 where CUS = %1))").arg(TH002.CU);
                 },
         }},
        {QStringLiteral("H023"),
         {
             // A cancelled invoice has no dates and no amounts left: it stays listed
             // under its "*STORNO* " name instead of falling out with the paid ones.
             .zakladniFiltr =
                 [](TZakladniFiltr& f) {
                     neuhrazeneFaktury(&TU001Rec::FVPocDnu)(f);
                     if (!f.f5editW1.isEmpty()) f.f5editW1 = QStringLiteral("(") + f.f5editW1 + QStringLiteral(" OR (DATVYST IS NULL))");
                 },
             .obnov = QStringLiteral("SELECT * FROM H023 WHERE (FAKTURA = :OLD_FAKTURA)"),
             .radkyOpravy = {QStringLiteral("H024")},
         }},
        {QStringLiteral("H025"),
         {
             .obnov = QStringLiteral("SELECT * FROM H025 WHERE (KNIHA = :OLD_KNIHA) AND (ZNAK = :OLD_ZNAK) AND (DOKLAD = :OLD_DOKLAD)"),
             .radkyOpravy = {QStringLiteral("H026")},
         }},
        {QStringLiteral("H027"),
         {
             .obnov = QStringLiteral("SELECT * FROM H027 WHERE (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)"),
         }},
        {QStringLiteral("H042"),
         {
             .obnov = QStringLiteral(
                 "SELECT * FROM H042 WHERE (TYP = :OLD_TYP) AND (KOD = :OLD_KOD) AND (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)"),
         }},
        {QStringLiteral("H043"),
         {
             .obnov = QStringLiteral("SELECT * FROM H043 WHERE (KNIHA = :OLD_KNIHA) AND (VYPIS = :OLD_VYPIS)"),
         }},
        // Payment orders of the last 90 days.
        {QStringLiteral("H055"),
         {
             .zakladniFiltr =
                 [](TZakladniFiltr& f) {
                     f.f5editW1 = QStringLiteral("(DATVYST > (CURRENT_DATE - ") + f.dnuZpet(90) + QStringLiteral("))");
                 },
             .obnov = QStringLiteral("SELECT * FROM H055 WHERE (KOD = :OLD_KOD) AND (CISLO = :OLD_CISLO)"),
         }},
        // Reminders of the last 185 days that are not settled, or were settled within a week.
        {QStringLiteral("U131"),
         {
             .zakladniFiltr =
                 [](TZakladniFiltr& f) {
                     f.f5editW1 = QStringLiteral("(Por > 0) and (Datum > (CURRENT_DATE - ") + f.dnuZpet(185)
                                  + QStringLiteral(")) and ((DatVyriz is null) or (DatVyriz > (current_date - 7)))");
                 },
         }},
    };
}

}   // namespace

void RegistrujKnihyUcetnictvi()
{
    RegistrujPravidlaUcetnictvi();
    // The order book starts advance invoices in the issued-invoice book.
    faktury::RegistrujZalohuObjednavky();
    // A stock receipt whose movement type asks for it starts a received invoice.
    RegistrujFakturuPrijemky();
    // The trade documents and the stock module reach the accounting service
    // form (rates, cash numbers, nodes, the invoice print) through the
    // document layer, while it exists.
    RegistrujSluzbyUcetnictvi([]() -> TSluzbyUcetnictvi* { return FormU01; });
    // "Uzávěrka účetního období": the monthly closing, the income tax and the year-end closing.
    RegistrujUzaverkyUcetnictvi();
    // The journal (its menu item opens the cash journal instead for a
    // single-entry firm), the invoices, the cash books, the statements and the payment orders.
    for (TPopisKnihy& p : PopisyKnihUcetnictvi()) RegistrujPopisKnihy(std::move(p));
    prikaz::RegistrujKnihuPrikazu([](int kodUctu) {
        TFormU17* p = OtevriKnihuPrikazu();
        if (!p) return false;
        p->ZapisPrikazMZ(kodUctu);
        return true;
    });
    // The EET book: every registration attempt and the queue of unconfirmed sales.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormU52"),
        .tabulka = QStringLiteral("U161"),
        .prikaz = QStringLiteral("mnuEET"),
        .titulek = QStringLiteral("Kniha EET"),
        .otevri = OtevriKnihuEET,
    });
    // The reminder book: the reminders the dunning run wrote or the user typed.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormU53"),
        .tabulka = QStringLiteral("U131"),
        .prikaz = QStringLiteral("mnuUpominky"),
        .titulek = QStringLiteral("Kniha upomínek"),
        .otevri = OtevriKnihuUpominek,
    });
    // The financial plan: the money forecast day by day.
    RegistrujFinancniPlan();
    // The VAT window.
    RegistrujOknoDPH();
    // The general VAT documents: VAT that is on no invoice and no cash document.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormU16"),
        .tabulka = QStringLiteral("H027"),
        .prikaz = QStringLiteral("mnuObDokl"),
        .titulek = QStringLiteral("Obecné doklady"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormU16>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
    // The accounting code lists, starting with the chart of accounts.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormUC1"),
        .prikaz = QStringLiteral("mnuCUcto"),
        .titulek = QStringLiteral("Číselníky - účetnictví"),
        .otevri = OtevreniOknaTridy<TFormUC1>(),
    });
    for (auto& [tabulka, pravidla] : PravidlaKnihUcetnictvi()) RegistrujKnihu(tabulka, std::move(pravidla));
}
