#include "stock/knihy.h"
#include "stock/pravidla.h"
#include "stock/sluzbyobchodu.h"
#include "stock/ceniky/formse1.h"
#include "stock/ceniky/formse5.h"
#include "books/pravidlaknih.h"
#include "books/popisknihy.h"
#include "stock/forms01.h"
#include "stock/ciselniky/formsc1.h"
#include "stock/polozky/forms11.h"
#include "stock/karty/forms12.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/ceniky/forms35.h"
#include "stock/rozvoz/forms41.h"
#include "stock/obaly/forms44.h"
#include "stock/komise/forms47.h"
#include "stock/preceneni/forms46.h"
#include "stock/karty/sluzbas12.h"
#include "stock/polozky/precislovani.h"
#include "stock/pohyb/otevreni.h"
#include "stock/sluzby/polozky.h"
#include "stock/sluzby/stromyokno.h"
#include "stock/sluzby/formseg.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/tisk/tiskfakt.h"
#include "stock/uzaverka/forms61.h"
#include "stock/inventura/forms45.h"
#include "stock/pronajem/forms43.h"
#include "stock/reklamace/forms42.h"
#include "stock/statistika/forms51.h"
#include "stock/pokladna/forms23.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/context/th002.h"

namespace {

QString uzel()
{
    return QString::number(TH002.Uzel);
}

// Orders that are open or were settled within the days the stock parameters keep them listed.
void objednavky(TZakladniFiltr& f)
{
    f.f5editW1 = QStringLiteral("((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - ")
                 + f.dnuZpet(TS001.ObjVDnypo) + QStringLiteral("))))");
}

// The services, dialogs and windows of the stock module other than its books.
void registrujSluzbySkladu()
{
    RegistrujPravidlaSkladu();
    RegistrujUzaverkuSkladu();
    RegistrujInventury();
    RegistrujKnihuPronajmu();
    RegistrujKnihuReklamaci();
    RegistrujStatistikuSkladu();
    RegistrujKnihuPreceneni();
    RegistrujKnihuObalu();
    RegistrujKnihuKomise();
    RegistrujPokladniDenik();
    // The trade frame reaches the item and card dialogs, the prices and the
    // reservations through the document layer.
    RegistrujSluzbyObchodu();
    // "/" and "*" in a line's quantity: the package and other-unit dialogs.
    stock::RegistrujDialogyMnozstvi();
    // The price calculator of the stock cards and the stock documents.
    stock::ceniky::RegistrujDialogyCen();
    stock::ceniky::RegistrujInfoCen();
    // The item search trees of the books' tree panels.
    stock::RegistrujSluzbyStromu();
    // The books' search formats a typed tyre size in the "Název+popis" field.
    ::UpravNazevPol = stock::UpravNazevHledani;
    // The stock documents' print list prints tax documents through the stock
    // printout (the accounting invoice print is wired to it by the shell).
    stock::NastavTiskFaktDokl2([](stock::RamecTisku& r, const QString& c, int z, int p, bool pp, bool a,
                                  const QString& j) { stock::TiskFakt(r, c, z, p, pp, a, j); });
    // "Sklady → Nastavení parametrů": the settings dialog of the stock service form.
    RegistrujOknoBezKlicu(QStringLiteral("TFormS01"), QStringLiteral("mnuParamS"), QStringLiteral("Sklady - nastavení parametrů"),
                          [] { if (FormS01) FormS01->EditS002(); });
    // "Sklady → Pohyb zásob" and "Pokladní prodej": the stock-movement window.
    stock::pohyb::RegistrujOknaPohybu();
}

// The code lists, the items and the stock cards, with their books' rules.
void registrujKnihyPolozekAKaret()
{
    // The stock code lists, starting with the accounting groups.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormSC1"),
        .tabulka = {},
        .prikaz = QStringLiteral("mnuCSklady"),
        .titulek = QStringLiteral("Číselníky - sklad"),
        .otevri = OtevreniOknaTridy<TFormSC1>(),
    });
    // "Sklady → Položky": the items book.
    stock::RegistrujKnihuPolozek();
    RegistrujKnihu(QStringLiteral("S010"), {
        .zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW1 = QStringLiteral("(coalesce(KoefMJ,0) >= 0)"); },
        .obnov = QStringLiteral("SELECT * FROM S010 WHERE (CISLO = :OLD_CISLO)"),
        .zapisNaStrance = true,
    });

    // "Sklady → Skladové karty": the stock-card book.
    stock::RegistrujKnihuKaret();
    // Stock cards: the cards not hidden (by their flag, or "!" in the location),
    // of the local stores when the workstation keeps to them. The store numbers
    // go into the condition as the integers the list was read into; a list that
    // is not one lets no card through (the book says why when it opens).
    // Movements of a stock card as a book's variant leave out the inventory
    // rows; those of the archive also the cancelled ones.
    RegistrujKnihu(QStringLiteral("S22A"), {
        .podminkaVarianty =
            [](const QString& dotaz) {
                if (dotaz.contains(QLatin1String("SA22"))) return QStringLiteral("   and (SA22.TypDP <> 'IN') and (SA22.BS = 'N')");
                if (dotaz.contains(QLatin1String("FROM S22A WHERE"))) return QStringLiteral("   and (S22A.TypDP <> 'IN')");
                return QString();
            },
    });
    RegistrujKnihu(QStringLiteral("S011"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                QString p = QStringLiteral("(coalesce(Skryta,'N') <> 'A') and ");
                if (Volby.ZaklFiltrJedenDen) p = QStringLiteral("(coalesce(KoefMJ,0) >= 0) and ") + p;
                if (TS001.S011_Mistni != 1 && TS001.S011_Mistni != 2) {
                    f.f5editW1 = QStringLiteral("(") + p + QStringLiteral("(not coalesce(Poloha,' ') starting '!'))");
                } else {
                    QList<int> sklady;
                    QString chyba;
                    stock::RozeberSeznamSkladu(TS001.S011_Mistni == 1 ? TS001.MistniSklady : TS002.SeznamSkladu2, sklady, chyba);
                    QStringList cisla;
                    for (int s : sklady) cisla << QString::number(s);
                    if (cisla.isEmpty()) cisla << QStringLiteral("-1");
                    f.f5editW1 = QStringLiteral("(") + p + QStringLiteral("(SKLAD IN (") + cisla.join(QLatin1Char(','))
                                 + QStringLiteral(")) and (not coalesce(Poloha,' ') starting '!'))");
                }
            },
        .obnov = QStringLiteral("SELECT * FROM S11B WHERE (SKLAD = :OLD_SKLAD) AND (CISLO = :OLD_CISLO)"),
        // "Zůstatky": only the cards with a balance, when the book asks for them.
        .podminkaSeznamu = [] { return TFormS12::PodminkaZustatku(); },
        // The card list is read with the alias A: the columns of the order need it.
        .poradiSeznamu =
            [](const QString& poradi) {
                QString o = poradi;
                for (const char* n : {"CISLO", "NAZEV", "POPIS", "MJ", "PCENA"})
                    o.replace(QLatin1String(n), QStringLiteral("A.") + QLatin1String(n));
                return o;
            },
        .textFiltruKnihy = [] { return QStringLiteral("Zobrazit pouze nenulové karty"); },
    });

    RegistrujKnihu(QStringLiteral("S017"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                if (TS001.S021_Mistni == 1) f.f5editW2 = QStringLiteral("(A.UZEL = ") + uzel() + QStringLiteral(")");
                else if (TS001.S021_Mistni == 2) f.f5editW2 = QStringLiteral("(A.Kniha = %1)").arg(TS002.KnihaSPok);
            },
        .obnov = QStringLiteral(
            "select Vypis,max(DatumUz) as DatumUz,sum(PocStav) as PocStav,sum(Trzby) as Trzby, sum(TrzbyK) as TrzbyK,       sum(OstPrijmy) as "
            "OstPrijmy,sum(OstVydaje) as OstVydaje,sum(OdvodTrzeb) as OdvodTrzeb,       sum(PocStav + Trzby + OstPrijmy - "
            "OstVydaje - OdvodTrzeb) as Zustatek,       max(A.Kniha) as Kniha, max(A.Uzel) as Uzel, max(H014.Nazev) as "
            "Nazev  from S017 A left join H014 on H014.Uzel = A.Uzel where (Vypis = :OLD_VYPIS) group by Vypis"),
    });
}

// The book of stock documents and the rules of its tables.
void registrujKnihuDokladuSkladu()
{
    // "Sklady → Příjemky, výdejky": the book of stock documents.
    stock::RegistrujKnihuDokladu();
    RegistrujKnihu(QStringLiteral("S021"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                const QString d = f.dnuZpet(TS001.S021_PocDnu);
                if (TS001.S021_PocDnu > 0) f.f5editW1 = QStringLiteral("(DATUM > (CURRENT_DATE - ") + d + QStringLiteral("))");
                if (TS001.S021_Mistni == 1)
                    f.f5editW2 = QStringLiteral("((UZEL = ") + uzel() + QStringLiteral(") or (TypDP='PP'))");
                else if (TS001.S021_Mistni == 2)
                    f.f5editW2 = QStringLiteral("(Kniha = %1)").arg(TS002.KnihaSDok);
            },
        // The row as the list reads it, with its amount without VAT.
        .obnov = QStringLiteral("SELECT S021.*, (KCND + KCBD10 + KCBD11 + KCBD12 + KCBD13 + KCBD14 + KCBD1 + KCBD2 + KCBD3) AS KCBEZDPH FROM S021 WHERE (DOKLAD = :OLD_DOKLAD)"),
        .zapisNaStrance = true,
    });

    RegistrujKnihu(QStringLiteral("S025"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                f.f5editW1 = QStringLiteral("((DATUM > (CURRENT_DATE - ") + f.dnuZpet(TS001.ObjVDnypo)
                             + QStringLiteral(")) OR (DATPRED IS NULL))");
                if (TS001.S021_Mistni == 1) f.f5editW2 = QStringLiteral("(UZEL = ") + uzel() + QStringLiteral(")");
            },
        .obnov = QStringLiteral("SELECT * FROM S025 WHERE (DOKLAD = :OLD_DOKLAD)"),
    });
    RegistrujKnihu(QStringLiteral("S027"), {.obnov = QStringLiteral("SELECT * FROM S027 WHERE (DOKLAD = :OLD_DOKLAD)")});
}

// The books of orders received and issued.
void registrujKnihyObjednavek()
{
    // "Sklady → Přijaté objednávky": the book of orders received.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS31"),
        .tabulka = QStringLiteral("S041"),
        .prikaz = QStringLiteral("mnuObjP"),
        .titulek = QStringLiteral("Přij.objednávky"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS31>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
    RegistrujKnihu(QStringLiteral("S041"), {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                const QString d = f.dnuZpet(Volby.ZaklFiltrJedenDen ? 1 : TS001.ObjVDnypo);
                f.f5editW1 = QStringLiteral("((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - ")
                             + d + QStringLiteral(")) or (coalesce(TiskObj,0) > 4)))");
                if (TS001.ObjPMistni == 1) f.f5editW2 = QStringLiteral("(UZEL = ") + uzel() + QStringLiteral(")");
            },
        .obnov = QStringLiteral("SELECT * FROM S041 WHERE (EVIDCIS = :OLD_EVIDCIS)"),
        .textFiltruKnihy = [] { return QStringLiteral("Zobrazit pouze moje objednávky (Kniha %1)").arg(TS002.KnihaPObj); },
    });

    // "Sklady → Vystavené objednávky": the book of orders issued.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS32"),
        .tabulka = QStringLiteral("S043"),
        .prikaz = QStringLiteral("mnuObjV"),
        .titulek = QStringLiteral("Vyst.objednávky"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS32>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
    RegistrujKnihu(QStringLiteral("S043"), {
        .zakladniFiltr = objednavky,
        .obnov = QStringLiteral("SELECT * FROM S043 WHERE (EVIDCIS = :OLD_EVIDCIS)"),
        .textFiltruKnihy = [] { return QStringLiteral("Zobrazit pouze moje objednávky (Kniha %1)").arg(TS002.KnihaVObj); },
    });
    RegistrujKnihu(QStringLiteral("S045"), {.zakladniFiltr = objednavky});
    RegistrujKnihu(QStringLiteral("S047"), {.zakladniFiltr = objednavky});
}

// The suppliers' price lists and the delivery book.
void registrujCenikyARozvoz()
{
    // "Sklady → Ceníky dodavatelů": the price-lists window.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS35"),
        .tabulka = QStringLiteral("S121"),
        .prikaz = QStringLiteral("mnuCeniky"),
        .titulek = QStringLiteral("Ceníky dodavatelů"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS35>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
    RegistrujKnihu(QStringLiteral("S121"), {.zapisNaStrance = true});
    RegistrujKnihu(QStringLiteral("S131"), {.obnov = QStringLiteral("SELECT * FROM S131 WHERE (DOKLAD = :OLD_DOKLAD)")});

    // "Sklady → Kniha rozvozu": the parcels of the carriers, re-read by their ID.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS41"),
        .tabulka = QStringLiteral("S254"),
        .prikaz = QStringLiteral("mnuKnihaPPL"),
        .titulek = QStringLiteral("Kniha rozvozu"),
        .otevri = OtevriKnihuRozvozu,
        .pravidla = {{QStringLiteral("S254"),
                      {.zakladniFiltr =
                           [](TZakladniFiltr& f) {
                               f.f5editW1 = QStringLiteral("(cast(DATUM as DATE) > (CURRENT_DATE - ") + f.dnuZpet(5)
                                            + QStringLiteral("))");
                           },
                       .obnov = QStringLiteral("SELECT * FROM S254 WHERE (ID = :OLD_ID)")}}},
    });
}

}   // namespace

void RegistrujKnihySkladu()
{
    registrujSluzbySkladu();
    registrujKnihyPolozekAKaret();
    registrujKnihuDokladuSkladu();
    registrujKnihyObjednavek();
    registrujCenikyARozvoz();
}
