// The rules of the asset card's fields as they are left, one a field.
#include "assets/formi11.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "assets/ti001.h"
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "assets/sluzbai11.h"

// The date of the entry: a card of this year is put into use on it.
void TFormI11::odchodDatZapis(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!bF2) return;
    const QDate d = karta.datum("DATZAPIS");
    if (d.isValid() && d < QDate(TI001.Rok, 12, 31) && DpPohybu < 30) karta.nastav("DATZARAZ", d);
    zobraz();
}

// The kind of movement: from its list; a new card takes its offered number and the usual methods.
void TFormI11::odchodDruhPohybu(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!bF2) return;
    QVariantMap r;
    if (vyberZeSeznamu(t, QStringLiteral("DP"), QStringLiteral("IC02"), QString(), true, r) > 1) {
        karta.pole.remove(QStringLiteral("DPZAPIS"));
        zobraz();
        return chyba(QString(), "DPZAPIS");
    }
    const int dp = r.value(QStringLiteral("DP")).toString().trimmed().toInt();
    QString nazev;
    if (!sluzba.Pohyb(QString::number(dp), nazev) || dp >= 70) return chyba(QString::fromUtf8("Nepovolený druh pohybu !"), "DPZAPIS");
    karta.nastav("DPZAPIS", QStringLiteral("%1").arg(dp, 2, 10, QLatin1Char('0')));
    karta.nastav("NAZEVDPZAR", nazev);
    // The entry starts at movement 1 (browsing's), so the opening state
    // chosen first still gets its offered inventory number.
    if (dp != DpPohybu || (dp < 30 && karta.velke("INVCIS") == 0)) {
        DpPohybu = dp;
        if (dp < 30) {
            invCisF2_ = sluzba.NabidniCislo(TI001.KnihaInv);
            karta.nastav("INVCIS", invCisF2_);
            karta.nastav("ODPROK", 1);
        }
        karta.nastav("PUVPORCENA", Currency());
        karta.nastav("ZMENACENY", Currency());
        TSluzbaMajetku::PrepoctiKartu(karta, dp, true, karta.castka("PORIZCENA"));
        // the usual methods of the parameters for a new card
        if (dp < 30) {
            karta.nastav("ZPUSDODP", OdpDruhu == QLatin1String("H") ? TI001.ZpusDOdp : QString());
            karta.nastav("ZPUSUODP", TI001.ZpusUOdp);
        }
    }
    nastavPristup();
    zobraz();
}

// The card a movement of its price is entered for: taken in with the entry's document, date and kind.
void TFormI11::odchodInvCis(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!(bF2 && DpPohybu >= 30)) return;
    const auto k = sluzba.NactiKartu(karta.velke("INVCIS"));
    if (!k) return chyba(QString::fromUtf8("Inventární číslo %1 neexistuje !").arg(t), "INVCIS");
    const int rokZaraz = k->datum("DATZARAZ").year();
    if (DpPohybu == 31 && rokZaraz != TI001.Rok) {
        karta.pole.remove(QStringLiteral("INVCIS"));
        zobraz();
        return chyba(QString::fromUtf8("Zvýšení vstupní ceny je možné provádět pouze\rpro majetek zařazený v letošním roce (%1) !").arg(TI001.Rok),
                     "INVCIS");
    }
    if (DpPohybu == 32 && rokZaraz >= TI001.Rok) {
        karta.pole.remove(QStringLiteral("INVCIS"));
        zobraz();
        return chyba(QString::fromUtf8("Zvýšení vstupní ceny - technické zhodnocení - je možné\rprovádět pouze pro majetek zařazený v minulých letech !"),
                     "INVCIS");
    }
    const QVariant doklad = karta.pole.value(QStringLiteral("DOKLAD")), datum = karta.pole.value(QStringLiteral("DATZAPIS"));
    const QVariant dp = karta.pole.value(QStringLiteral("DPZAPIS")), nazevDp = karta.pole.value(QStringLiteral("NAZEVDPZAR"));
    karta = *k;
    karta.pole.insert(QStringLiteral("DOKLAD"), doklad);
    karta.pole.insert(QStringLiteral("DATZAPIS"), datum);
    karta.pole.insert(QStringLiteral("DPZAPIS"), dp);
    karta.pole.insert(QStringLiteral("NAZEVDPZAR"), nazevDp);
    karta.pole.remove(QStringLiteral("POZNAMKA"));
    karta.nastav("PUVPORCENA", karta.castka("PORIZCENA"));
    OdpDruhu = karta.text("ODPDRUHU");
    NaplnZpusobyOdpisu();
    danovy = sluzba.NactiDanovyPlan(karta.velke("INVCIS"));
    ucetni = sluzba.NactiUcetniPlan(karta.velke("INVCIS"));
    TSluzbaMajetku::PrepoctiKartu(karta, DpPohybu, false, karta.castka("PORIZCENA"));
    zobraz();
    pole.value(DpPohybu >= 50 ? QStringLiteral("POZNAMKA") : QStringLiteral("ZMENACENY"))->setFocus();
}

// The date the asset was put into use: not after the period, not this year for an opening state.
void TFormI11::odchodDatZaraz(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!bF2) return;
    const QDate d = karta.datum("DATZARAZ");
    if (d.isValid() && d.year() * 100 + d.month() > TI001.Obdobi) return chyba(QString::fromUtf8("Datum nesmí být větší než aktuální období !"), "DATZARAZ");
    if (d.isValid() && DpPohybu == 1 && d.year() >= TI001.Rok)
        return chyba(QString::fromUtf8("Datum zařazení pro počáteční stav nemůže být aktuální rok !"), "DATZARAZ");
    prepocti();
}

// A price or a period: the plans computed again.
void TFormI11::odchodPrepocet(const QString& n, const QString& t, const QVariant& predtim)
{
    prepocti();
}

// The change of the price of a movement of it.
void TFormI11::odchodZmenaCeny(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!(bF2 && DpPohybu >= 30 && DpPohybu <= 33)) return;
    QString zprava;
    if (!sluzba.ZmenaCeny(karta, DpPohybu, danovy, ucetni, zprava)) return chyba(zprava, "ZMENACENY");
    zobraz();
}

// The accounting kind: from its list, with its methods of depreciation.
void TFormI11::odchodDruh(const QString& n, const QString& t, const QVariant& predtim)
{
    QVariantMap r;
    if (vyberZeSeznamu(t, QStringLiteral("DRUH"), QStringLiteral("IC01"), QString(), true, r) > 1) {
        if (predtim.isValid()) karta.pole.insert(QStringLiteral("DRUH"), predtim);
        else karta.pole.remove(QStringLiteral("DRUH"));
        zobraz();
        return chyba(QString(), "DRUH");
    }
    QString nazev, odp;
    int doba = 0;
    const QString druh = r.value(QStringLiteral("DRUH")).toString().trimmed();
    if (!sluzba.Druh(druh, nazev, odp, doba)) return chyba(QString::fromUtf8("Neznámý účetní druh !"), "DRUH");
    karta.nastav("DRUH", druh);
    karta.nastav("NAZEVDRUH", nazev);
    karta.nastav("ODPDRUHU", odp);
    const bool zmena = odp != OdpDruhu || bF2;
    OdpDruhu = odp;
    NaplnZpusobyOdpisu();
    if (zmena) {
        karta.nastav("ZPUSDODP", odp == QLatin1String("H") ? (TI001.ZpusDOdp == QLatin1String("Z") ? QStringLiteral("Z") : QStringLiteral("R"))
                                 : odp == QLatin1String("N") ? QStringLiteral("N") : QString());
        karta.nastav("ZPUSUODP", odp.isEmpty() ? QString()
                                 : (odp != QLatin1String("U") && TI001.ZpusUOdp == QLatin1String("2")) ? QStringLiteral("2")
                                                                                                        : QStringLiteral("1"));
        if (odp == QLatin1String("N")) {
            karta.nastav("DOBADODP", doba);
            karta.nastav("DOBAUODP", doba);
        }
    }
    nastavPristup();
    prepocti();
}

// The name must be there.
void TFormI11::odchodNazev(const QString& n, const QString& t, const QVariant& predtim)
{
    if (t.isEmpty()) return chyba(QString::fromUtf8("Název majetku musí být zadán !"), "NAZEV");
}

// The depreciation group of the tax plan: from its list by the year's rates, with its period.
void TFormI11::odchodOdpSkup(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!(OdpDruhu == QLatin1String("H"))) return;
    const QDate d = karta.datum("DATZARAZ");
    const int rok = RokSazeb(d.isValid() ? d.year() : 2008);
    QVariantMap r;
    if (vyberZeSeznamu(t, QStringLiteral("ODPSKUP"), QStringLiteral("IC04"), TSluzbaMajetku::DotazSkupin(),
                       true, r, {{QStringLiteral("ROK"), rok}})
        > 1) {
        if (predtim.isValid()) karta.pole.insert(QStringLiteral("ODPSKUP"), predtim);
        else karta.pole.remove(QStringLiteral("ODPSKUP"));
        zobraz();
        return chyba(QString(), "ODPSKUP");
    }
    const QString skupina = r.value(QStringLiteral("ODPSKUP")).toString().trimmed().left(1).toUpper();
    const int doba = sluzba.DobaSkupiny(rok, skupina.isEmpty() ? QChar() : skupina.at(0));
    if (doba <= 0) return chyba(QString::fromUtf8("Neznámá odpisová skupina !"), "ODPSKUP");
    karta.nastav("ODPSKUP", skupina);
    karta.nastav("DOBADODP", doba);
    karta.nastav("DOBAUODP", doba * 12);
    prepocti();
}

// The codes of the other data against their lists: an unknown one (an
// empty output or responsible person too) opens the list.
void TFormI11::odchodCiselnik(const QString& n, const QString& t, const QVariant& predtim)
{
    struct Seznam { const char *seznam, *klic, *nazev, *nazevPole; bool vynutit; };
    static const QHash<QString, Seznam> seznamy = {
        {QStringLiteral("STRED"), {"HC51", "STRED", "NAZEV", "NAZEVSTR", false}},
        {QStringLiteral("ANAL"), {"HC52", "ANAL", "NAZEV", "NAZEVANA", false}},
        {QStringLiteral("VYKON"), {"HC53", "VYKON", "NAZEV", "NAZEVVYK", true}},
        {QStringLiteral("ODPMISTO"), {"HC56", "CISODP", "NAZEV", "NAZEVODP", true}}};
    const Seznam& x = seznamy[n];
    if (!sluzba.MaRadky(QLatin1String(x.seznam))) return;
    if (!x.vynutit && predtim.toString().trimmed() == t && !t.isEmpty()) return;
    QVariantMap r;
    QString dotaz;
    QVariantMap parametry;
    if (n == QLatin1String("ANAL")) {
        // the analytics of the card's centre, the centre bound as a value
        dotaz = TSluzbaMajetku::DotazAnalytikStrediska();
        parametry.insert(QStringLiteral("STRED"), karta.text("STRED"));
    }
    const int stav = vyberZeSeznamu(t, QLatin1String(x.klic), QLatin1String(x.seznam), dotaz, x.vynutit, r, parametry);
    if (stav == 2 || (stav == 3 && !t.isEmpty())) {
        if (predtim.isValid()) karta.pole.insert(n, predtim);
        else karta.pole.remove(n);
        zobraz();
        return chyba(QString(), n.toLatin1().constData());
    }
    if (stav <= 1) nastavPole(n, r.value(QLatin1String(x.klic)).toString());
    karta.nastav(x.nazevPole, r.value(QLatin1String(x.nazev)).toString().trimmed());
    zobraz();
}

// The job order's name.
void TFormI11::odchodZakazka(const QString& n, const QString& t, const QVariant& predtim)
{
    karta.nastav("NAZEVZAK", sluzba.NazevZakazky(t));
    zobraz();
}

// The supplier is a firm of the address book, looked for by its name.
void TFormI11::odchodDodavatel(const QString& n, const QString& t, const QVariant& predtim)
{
    if (!(enter_ && !t.isEmpty() && predtim.toString().trimmed() != t)) return;
    QVariantMap r;
    const int stav = vyberZeSeznamu(t, QStringLiteral("NAZEV"), QStringLiteral("H031"), QStringLiteral("#") + t.toUpper(), false, r);
    if (stav == 2) return chyba(QString(), "DODAVATEL");
    if (stav <= 1) nastavPole(n, r.value(QStringLiteral("NAZEV")).toString());
    zobraz();
}

// The order number of the card within its classification.
void TFormI11::odchodPorCislo(const QString& n, const QString& t, const QVariant& predtim)
{
    pravidloSkp(t, predtim);
}
