#include "stock/pravidla.h"
#include "stock/objednavky/zapisobjednavky.h"
#include "shared/startup/kontrolydb.h"
#include <QDate>
#include "books/formc01.h"
#include "books/pravidlaciselniku.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/transfer/posta.h"
#include "stock/polozky/opravypolozky.h"
#include "stock/karty/forms04.h"
#include <QApplication>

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
    // The stock code lists: caption and default query; the item names may be added with F8.
    struct Seznam {
        const char* kod;
        const char* titulek;
        const char* dotaz;
    };
    const Seznam seznamy[] = {
        {"SC01", "Číselník účetních skupin zásob", "SELECT * FROM SC01"},
        {"SC03", "Číselník zaúčtování pohybu zásob", "SELECT * FROM SC03"},
        {"SC05", "Číselník názvů položek", "SELECT * FROM SC05"},
        {"SC08", "Číselník obchodních zástupců", "SELECT * FROM SC08"},
        {"SC091", "Číselník statistických skupin - 1", "SELECT KOD,NAZEV FROM SC09 WHERE DRUH='1'"},
        {"SC092", "Číselník statistických skupin - 2", "SELECT KOD,NAZEV FROM SC09 WHERE DRUH='2'"},
        {"SC093", "Číselník statistických skupin - 3", "SELECT KOD,NAZEV FROM SC09 WHERE DRUH='3'"},
        {"SC10", "Číselník dopravců", "SELECT * FROM SC10"},
        {"SC11", "Číselník kategorií slev", "SELECT KATSLEV,NAZEV FROM SC11"},
    };
    for (const Seznam& s : seznamy)
        RegistrujSeznamVyberu(QLatin1String(s.kod), {.titulek = QString::fromUtf8(s.titulek),
                                                     .dotaz = QString::fromUtf8(s.dotaz),
                                                     .doplnovani = QLatin1String(s.kod) == QLatin1String("SC05")});
    RegistrujSeznamVyberu(QStringLiteral("S11B"), {.titulek = QStringLiteral("Číselník skladových karet"),
                                                   .dotaz = QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENAD FROM S11B"),
                                                   .vzdyFiltr = true});
    // The movement types: a caller's query of chosen types is a filtered list.
    TSeznamVyberu pohyby{.titulek = QStringLiteral("Číselník druhu pohybu zásob")};
    pohyby.priprav = [](TFormC01& c01) {
        const QString d = c01.c01dotaz;
        if (d.isEmpty()) c01.c01dotaz = QStringLiteral("SELECT DP,NAZEV FROM SC02");
        else if (d.toUpper().contains(QLatin1String("WHERE DP IN ("))) c01.c01where = true;
    };
    RegistrujSeznamVyberu(QStringLiteral("SC02"), std::move(pohyby));
    // The warehouses: a query kind "#" brings the caller's own filtered query.
    TSeznamVyberu sklady{.titulek = QStringLiteral("Číselník skladů")};
    sklady.priprav = [](TFormC01& c01) {
        const QString d = c01.c01dotaz;
        if (d.isEmpty()) c01.c01dotaz = QStringLiteral("SELECT SKLAD,NAZEV,MAILADRESA FROM SC04");
        else if (d.at(0) == QLatin1Char('#')) {
            c01.c01dotaz = d.mid(1);
            c01.c01where = true;
        }
    };
    RegistrujSeznamVyberu(QStringLiteral("SC04"), std::move(sklady));
    // "+" in the statistics fields of a query dialog picks from their code lists.
    for (const char* pole : {"STAT1", "STAT2", "STAT3"})
        RegistrujSeznamPole(QLatin1String(pole), QStringLiteral("SC09") + QLatin1String(pole).back());
    // The acquisition-cost items of a stock document: a number found is taken
    // without the picker (the items' own list always shows it).
    RegistrujSeznamVyberu(QStringLiteral("S010#PN"), {.titulek = QStringLiteral("Číselník pořizovacích nákladů")});
}

// The entry dialogs check the stock's fields against its code lists: movement
// types, sales representatives, warehouses, item names and the statistics.
void ciselnikyZadani()
{
    RegistrujCiselnikZadani(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("SC02"),
                            [](const QString&) { return QStringLiteral("SELECT * FROM SC02"); });
    RegistrujCiselnikZadani(QStringLiteral("KODOZ"), QStringLiteral("KOD"), QStringLiteral("SC08"));
    RegistrujCiselnikZadani(QStringLiteral("SKLAD"), QStringLiteral("SKLAD"), QStringLiteral("SC04"));
    RegistrujCiselnikZadani(QStringLiteral("NAZEV"), QStringLiteral("NAZEV"), QStringLiteral("SC05"), {}, true);
    for (const char* pole : {"STAT1", "STAT2", "STAT3"})
        RegistrujCiselnikZadani(QLatin1String(pole), QStringLiteral("KOD"), QStringLiteral("SC09") + QLatin1String(pole).back(),
                                {}, true);
}

// The items as a code list: a tab per kind of item, the values of a new item,
// the columns of no use on a tab, the Enter checks and the refusal of a
// number some item holds already. The discounts check their customer and item.
void ciselnikPolozek()
{
    TPravidlaCiselniku p;
    p.zalozky = {"Vystavené faktury", "Přijaté faktury", "Pokladny", "Předkontace banky", "Pořizovací náklady",
                 "Textové položky"};
    p.poleZalozky = QStringLiteral("DRUH");
    p.hodnotyZalozek = {"9", "5", "6", "4", "8", "7"};
    p.varianta = [](int) { return QStringLiteral("P"); };
    p.noveHodnoty = {{"TYPC", "1"}, {"TYP1", "1"}, {"TYP2", "1"}, {"TYPD", "2"}, {"SK", "01"}};
    // Bank pre-postings (the fourth tab) carry no name, VAT or prices; the
    // posting account belongs to double-entry and the movement kind DP to
    // single-entry bookkeeping or to bank pre-postings.
    p.skryteSloupce = [](int zalozka) {
        const bool banka = zalozka == 3;
        QStringList skryt;
        if (TH002.JU) skryt << QStringLiteral("UCETPOL");
        if (!banka && !TH002.JU) skryt << QStringLiteral("DP");
        if (banka) skryt << QStringList{"NAZEV", "TYPDPH", "PCENA", "PCENAD", "KODPP", "KODEET"};
        return skryt;
    };
    p.jedinecnySloupec = QStringLiteral("CISLO");
    p.obsazeno = [](const MemField& cislo) -> QString {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (!db::tableExists(tr, QStringLiteral("S010"))) return QString();
        db::Query q(tr, QStringLiteral("SELECT CISLO,NAZEV,POPIS FROM S010 WHERE CISLO=:CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setValue(cislo.AsVariant());
        q.ExecQuery();
        if (q.Eof()) return QString();
        return QStringLiteral("Položka číslo ") + cislo.AsString() + QStringLiteral(" již existuje !\r") + u'>'
               + q.FieldByName(QStringLiteral("NAZEV")).AsString() + u' '
               + q.FieldByName(QStringLiteral("POPIS")).AsString() + u'<';
    };
    RegistrujCiselnik(QStringLiteral("S010"), std::move(p));
    using Kdy = KdyKontrolaCiselniku;
    const TKontrolaCiselniku kontroly[] = {
        {"S010", "NAZEV", "SC05", "NAZEV", false, Kdy::NeprazdnyCiselnik},
        {"S010", "MJ", "HC05", "MJ", true, Kdy::MimoCtvrtouZalozku},
        {"S010", "TYPDPH", "HC06", "TYPDPH", true, Kdy::Vzdy},
        {"S010", "UCETPOL", "HC01", "UCET", false, Kdy::Vzdy},
        {"S010", "STRED", "HC51", "STRED", false, Kdy::Vzdy},
        {"S010", "VYKON", "HC53", "VYKON", false, Kdy::Vzdy},
        {"S010", "DP", "UC11", "DP", false, Kdy::JednoducheUcetnictvi},
        {"S010", "DP", "UC21", "DP", false, Kdy::PodvojneUcetnictvi},
        {"S010", "KODPP", "HC09", "KOD", false, Kdy::Vzdy},
        {"S010", "KODEET", "HC14", "KODEET", false, Kdy::Vzdy},
        {"SC07", "NAZEVDO", "H031", "NAZEV", false, Kdy::Vzdy},
        {"SC07", "CISLO", "S010", "CISLO", false, Kdy::Vzdy},
    };
    for (const TKontrolaCiselniku& k : kontroly) RegistrujKontroluCiselniku(k);
}

// The discount list SC07 by tab: a row belongs to a dealer level (DEALER) or
// to a customer (NAZEVDO), and to a discount category (KATSLEV) or an item
// (CISLO). The list is read in the order of the tab's sort keys.
struct ZalozkaSlev {
    bool dealer;            // DEALER filled (else empty)
    bool kategorie;         // KATSLEV filled (else empty)
    const char* trideni;
    QStringList povinne;
    QStringList prazdne;    // emptied in a new row
};

const ZalozkaSlev* zalozkaSlev(int i)
{
    static const ZalozkaSlev slevy[] = {
        {true, true, "DEALER;KATSLEV", {"DEALER", "KATSLEV"}, {"NAZEVDO"}},
        {true, false, "DEALER;CISLO", {"DEALER", "CISLO"}, {"NAZEVDO", "KATSLEV"}},
        {false, true, "NAZEVDO;KATSLEV", {"NAZEVDO", "KATSLEV"}, {"DEALER"}},
        {false, false, "NAZEVDO;CISLO", {"NAZEVDO", "CISLO"}, {"DEALER", "KATSLEV"}},
    };
    return i >= 0 && i < 4 ? &slevy[i] : nullptr;
}

bool jePrazdne(const MemTable& t, const QString& pole)
{
    return !t.hasField(pole) || t.FieldByName(pole).isNull() || t.FieldByName(pole).AsString().trimmed().isEmpty();
}

void slevy()
{
    TPravidlaCiselniku p;
    p.zalozky = {"Dealer - kategorie", "Dealer - položka", "Odběratel - kategorie", "Odběratel - položka"};
    p.varianta = [](int i) { return i >= 0 && i < 4 ? QString(QChar(u'A' + i)) : QStringLiteral("A"); };
    p.trideni = [](int i) { return zalozkaSlev(i) ? QLatin1String(zalozkaSlev(i)->trideni) : QString(); };
    p.poleFiltru = {"DEALER", "KATSLEV"};
    p.radekNaZalozce = [](const MemTable& t, int i) {
        const ZalozkaSlev* z = zalozkaSlev(i);
        return !z || (jePrazdne(t, QStringLiteral("DEALER")) != z->dealer
                      && jePrazdne(t, QStringLiteral("KATSLEV")) != z->kategorie);
    };
    // The customers' discounts may be deleted customer by customer.
    p.mazaniNaZalozce = [](int i) { return i >= 2; };
    p.povinnaPoleZalozky = [](int i) { return zalozkaSlev(i) ? zalozkaSlev(i)->povinne : QStringList(); };
    p.prazdneNoveZalozky = [](int i) { return zalozkaSlev(i) ? zalozkaSlev(i)->prazdne : QStringList(); };
    // Several discounts share the keys of a tab; each row is its own by its ID.
    p.podleId = true;
    RegistrujCiselnik(QStringLiteral("SC07"), std::move(p));
}

// The posting rules of the stock: several rules of one movement type and
// group are told apart by their order, which a new rule starts at 1; a rule's
// movement type, group and accounts are checked against their lists. The
// statistics groups have a tab per group; the discounts their four tabs; the
// search tree shows with its items' tree.
void ciselnikySkladu()
{
    TPravidlaCiselniku p;
    p.noveHodnoty = {{"POR", "1"}, {"TYPCENY", "1"}, {"MINUS", "N"}, {"NULFA", "N"}};
    p.povinnaPole = {"SK", "POR"};
    RegistrujCiselnik(QStringLiteral("SC03"), std::move(p));
    RegistrujCiselnik(QStringLiteral("SC09"), {.zalozky = {"Skupina 1", "Skupina 2", "Skupina 3"},
                                               .poleZalozky = QStringLiteral("DRUH"),
                                               .hodnotyZalozek = {"1", "2", "3"}});
    slevy();
    // The search tree's nodes, numbered by a generator, are edited beside the
    // item-tree panel.
    RegistrujCiselnik(QStringLiteral("SC15"), {.podleId = true, .stromPolozek = true});
    using Kdy = KdyKontrolaCiselniku;
    const TKontrolaCiselniku kontroly[] = {
        {"SC03", "DP", "SC02", "DP", true, Kdy::Vzdy},
        {"SC03", "SK", "SC01", "SK", true, Kdy::Vzdy},
        {"SC03", "UCETMD", "HC01", "UCET", true, Kdy::Vzdy},
        {"SC03", "UCETDAL", "HC01", "UCET", true, Kdy::Vzdy},
        {"SC07", "KATSLEV", "SC11", "KATSLEV", false, Kdy::Vzdy},
    };
    for (const TKontrolaCiselniku& k : kontroly) RegistrujKontroluCiselniku(k);
}

// The books the rows of the stock tables point to.
void cileRadku()
{
    const auto pole = [](const PoleRadku& ds, const char* nazev) { return TextPoleRadku(ds, QLatin1String(nazev)); };
    const auto kniha = [pole](const char* trida, const char* titulek, const char* klic) -> CilRadku {
        return [=](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
            return CilKnihy{QLatin1String(trida), QString::fromUtf8(titulek), pole(ds, klic)};
        };
    };
    const CilRadku karta = [pole](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
        return CilKnihy{QStringLiteral("TFormS12"), QStringLiteral("Skladové karty"), pole(ds, "Sklad"), pole(ds, "Cislo")};
    };
    for (const char* t : {"S010", "S122"}) RegistrujCilRadku(QLatin1String(t), kniha("TFormS11", "Položky", "Cislo"));
    // A row of warehouse 0 is the item's, a row of a warehouse its card's.
    RegistrujCilRadku(QStringLiteral("S132"), [pole, karta](const QString& t, const PoleRadku& ds) -> std::optional<CilKnihy> {
        bool ok = false;
        int s = pole(ds, "Sklad").toInt(&ok);
        if (!ok) s = 0;
        if (s == 0) return CilKnihy{QStringLiteral("TFormS11"), QStringLiteral("Položky"), pole(ds, "Cislo")};
        if (s >= 1) return karta(t, ds);
        return std::nullopt;
    });
    for (const char* t : {"S011", "S022", "S042", "S044", "S046"}) RegistrujCilRadku(QLatin1String(t), karta);
    for (const char* t : {"S021", "S22A"}) RegistrujCilRadku(QLatin1String(t), kniha("TFormS13", "Příjemky, výdejky", "Doklad"));
    for (const char* t : {"S041", "S42A"}) RegistrujCilRadku(QLatin1String(t), kniha("TFormS31", "Přij.objednávky", "EvidCis"));
    for (const char* t : {"S043", "S44A"}) RegistrujCilRadku(QLatin1String(t), kniha("TFormS32", "Vyst.objednávky", "EvidCis"));
    RegistrujCilRadku(QStringLiteral("S045"), kniha("TFormS33", "Cenové nabídky", "EvidCis"));
}

}   // namespace

void RegistrujPravidlaSkladu()
{
    cileRadku();
    // The history lines of mailed stock documents and orders; an issued order
    // mailed is marked as sent.
    RegistrujHistoriiMailu(QStringLiteral("S071"), QStringLiteral("Doklad"));
    RegistrujHistoriiMailu(QStringLiteral("S072"), QStringLiteral("EvidCis"));
    RegistrujHistoriiMailu(QStringLiteral("S074"), QStringLiteral("EvidCis"), [](db::Query& q, int64_t doklad) {
        q.setSql(QStringLiteral("update S043 set"
                                "  Stav = :Stav"
                                " where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("Stav")).setString(QStringLiteral("odesláno e-mail"));
        q.ParamByName(QStringLiteral("EvidCis")).setInteger(doklad);
        q.ExecQuery();
    });
    // The stock documents and orders a series numbers, checked by the control of the series.
    RegistrujDokladyRady(QStringLiteral("SD"), QStringLiteral("S021"), QStringLiteral("DOKLAD"));
    RegistrujDokladyRady(QStringLiteral("SP"), QStringLiteral("S021"), QStringLiteral("DOKLAD"));
    RegistrujDokladyRady(QStringLiteral("OP"), QStringLiteral("S041"), QStringLiteral("EVIDCIS"));
    RegistrujDokladyRady(QStringLiteral("OV"), QStringLiteral("S043"), QStringLiteral("EVIDCIS"));
    RegistrujDokladyRady(QStringLiteral("RE"), QStringLiteral("S025"), QStringLiteral("DOKLAD"));
    polozky();
    karty();
    seznamyVyberuSkladu();
    ciselnikyZadani();
    ciselnikPolozek();
    ciselnikySkladu();
    stock::objednavky::RegistrujZapisObjednavek();
    stock::polozky::RegistrujDialogyPolozky();
    // F9 of the stock card: the item's supplier data
    sluzbyKartyS04().opravyDodavatelu = [](const QString& cislo, const QString& nazev, const QString& popis) {
        stock::polozky::OpravyS013(QApplication::activeWindow(), cislo, nazev, popis);
    };
    // Barcodes and JK codes of the items: the search finds the item's number.
    RegistrujHledaniKodem(QStringLiteral("VAREAN"), {QStringLiteral("CISLO"),
                                                     QStringLiteral("select Cislo\n  from S112\n where CarKod = :CarKod"),
                                                     QStringLiteral("CarKod")});
    RegistrujHledaniKodem(QStringLiteral("VARJK"), {QStringLiteral("CISLO"),
                                                    QStringLiteral("select Cislo\n  from S112\n where JK = :JK"),
                                                    QStringLiteral("JK")});
    // The stock parameters' column of the card's rest.
    RegistrujOpravuStruktury(20, [](TKontrolaDatabaze& k) {
        if (k.domena(QStringLiteral("S017"), QStringLiteral("OSTKARTOU")).isEmpty())
            k.oprav(QStringLiteral("S017"), QStringLiteral("alter table S017\n  add OstKartou CASTKA_1;\ncommit work;\n"),
                    QStringLiteral("S017.OstKartou"));
    });
}
