#include "stock/pravidla.h"
#include <QDate>
#include "books/formc01.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"

namespace {

// The items: the extras of the filter dialog, the search in their codes, the
// rows outside a tree and the documents attached to them.
void polozky()
{
    TPravidlaTabulky p;
    p.textDoplnku1 = QStringLiteral("PC*koef < prům.c.");
    p.podminkaDoplnku1 = [](const QString& hodnota) {
        bool ok = false;
        const double v = hodnota.toDouble(&ok);
        // The value is written by the program from the number read, never as typed.
        if (!ok || v <= 0) return QString();
        return QStringLiteral("(cast(PCena * ") + QString::number(v, 'f', 4) + QStringLiteral(" as numeric(15,2)) < PrumCena1)");
    };
    // The supplier's name of an item is looked up in the address book.
    p.podminkaSouvisejici = [](const QString& F, const QString& C, const QString& kniha, const QString& param) {
        if (C.toUpper() != QLatin1String("NAZEVDO")) return QString();
        return QStringLiteral("((select count(*) from S010 join H031 on H031.Cislo = S010.CisDod where S010.") + F +
               QStringLiteral(" = ") + kniha + QLatin1Char('.') + F +
               QStringLiteral(" and upper(H031.Nazev collate PXW_CSY) starting ") + param + QStringLiteral(") > 0)");
    };
    p.hledaniDoplnku = QStringLiteral("select Cislo\n  from S112\n where upper(CarKod collate PXW_CSY) starting :KLIC\n"
                                      "    or upper(JK collate PXW_CSY) starting :KLIC\n"
                                      "    or upper(EPREL collate PXW_CSY) = :KLIC\n"
                                      "    or upper(Poznamka collate PXW_CSY) containing :KLIC");
    p.mimoStrom = [](int strom) {
        return QStringLiteral("((select count(*) from S053 where Cislo = S010.Cislo and Strom = ") + QString::number(strom) +
               QStringLiteral(") = 0)");
    };
    p.odkazDokumentu = {QStringLiteral("S035"), QStringLiteral("Cislo"), QStringLiteral("položek"),
                        QStringLiteral("položky číslo"), true};
    RegistrujTabulku(QStringLiteral("S010"), std::move(p));
}

// The stock cards: the items without movement since a day, and without the promotion items.
void karty()
{
    TPravidlaTabulky p;
    p.textDoplnku1 = QStringLiteral("Bezpohybové pol.");
    p.podminkaDoplnku1 = [](const QString& hodnota) {
        const QDate den = QDate::fromString(hodnota, QStringLiteral("d.M.yyyy"));
        if (!den.isValid()) return QString();
        return QStringLiteral("((select max(B.DatPoh) from S011 B where B.Cislo = S011.Cislo) <= '") +
               den.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("')");
    };
    p.podminkaDoplnku2 = QStringLiteral("((select coalesce(Anal,'X') from S010 where Cislo = S011.Cislo) <> 'AKCE')");
    // The unit coefficient and the statistics column of a card are its item's.
    p.nahradySloupcu = {
        {QStringLiteral("KoefMJ"), QStringLiteral("(select KoefMJ from S010 where Cislo = S011.Cislo)")},
        {QStringLiteral("Stat1"), QStringLiteral("(select Stat1 from S010 where Cislo = S011.Cislo)")},
    };
    RegistrujTabulku(QStringLiteral("S011"), std::move(p));
}

// The picker's lists of the stock: the items by number, name or description
// (variant "B" with its own columns), the order templates and the patterns.
void seznamyVyberuSkladu()
{
    TSeznamVyberu polozky{.titulek = QStringLiteral("Číselník skladových položek"), .vzdyFiltr = true, .predpona = true};
    polozky.priprav = [](TFormC01& c01) {
        const QString d = c01.c01dotaz;
        const QChar druh = d.isEmpty() ? QChar() : d.at(0);
        const QString sel = QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD FROM S010");
        if (druh == QLatin1Char('+')) c01.c01dotaz = sel + QStringLiteral(" where (upper(Cislo collate PXW_CSY) starting :S)");
        else if (druh == QLatin1Char('$')) c01.c01dotaz = sel + QStringLiteral(" where (upper(Nazev collate PXW_CSY) starting :S)");
        else if (druh == QLatin1Char('#')) c01.c01dotaz = sel + QStringLiteral(" where (upper(Popis collate PXW_CSY) containing :S)");
        else if (d.isEmpty()) c01.c01dotaz = sel;
        if (druh == QLatin1Char('+') || druh == QLatin1Char('$') || druh == QLatin1Char('#'))
            c01.c01param[QStringLiteral("S")] = d.mid(1).toUpper();
    };
    RegistrujSeznamVyberu(QStringLiteral("S010"), polozky);
    polozky.varianta = QStringLiteral("B");
    polozky.predpona = false;
    RegistrujSeznamVyberu(QStringLiteral("S010B"), polozky);
    RegistrujSeznamVyberu(QStringLiteral("S043"), {.titulek = QStringLiteral("Šablony vystavených objednávek"), .vzdyFiltr = true});
    // A pattern added with F8 keeps the producer of the row the list stood on.
    RegistrujSeznamVyberu(QStringLiteral("S111"), {.titulek = QStringLiteral("Číselník dezénů"),
                                                   .dotaz = QStringLiteral("SELECT * FROM S111"),
                                                   .doplnovani = true,
                                                   .prevzatePole = QStringLiteral("KODVYR"),
                                                   .textDoPoli = {QStringLiteral("NAZEVD1")},
                                                   .prazdnaPole = {QStringLiteral("ROK"), QStringLiteral("MES")}});
}

}   // namespace

void RegistrujPravidlaSkladu()
{
    polozky();
    karty();
    seznamyVyberuSkladu();
    // Barcodes and JK codes of the items: the search finds the item's number.
    RegistrujHledaniKodem(QStringLiteral("VAREAN"), {QStringLiteral("CISLO"),
                                                     QStringLiteral("select Cislo\n  from S112\n where CarKod = :CarKod"),
                                                     QStringLiteral("CarKod")});
    RegistrujHledaniKodem(QStringLiteral("VARJK"), {QStringLiteral("CISLO"),
                                                    QStringLiteral("select Cislo\n  from S112\n where JK = :JK"),
                                                    QStringLiteral("JK")});
}
