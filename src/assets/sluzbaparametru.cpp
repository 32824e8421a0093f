// The asset parameter window's data work: its edits, the reading of typed
// values and the write of the rows.
#include "assets/sluzbaparametru.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"

namespace parametryi {

namespace {

using enum DruhPole;
// Values of `tabulka` in the table below. PrevezmiZmeny sends '1' to the I001 row and any other
// value to the D001 row.
constexpr char I = '1';   // I001, the fixed assets
constexpr char D = '2';   // D001, the small assets

constexpr const char* zalozky[] = {"Investiční majetek", "Drobný majetek"};

// Page and group, the first two members of an entry. The page text repeats one of `zalozky` letter
// for letter, so rename both together.
#define ZAKL "Investiční majetek", "Základní"
#define ODP "Investiční majetek", "Odpisování majetku"
#define INV "Investiční majetek", "Inventury"
#define DM "Drobný majetek", "Drobný majetek"
#define DINV "Drobný majetek", "Inventury"

// Array order is the order Pole() hands out. The flags steer PrevezmiZmeny: JenCteni keeps a
// column from being written there, while AnoNe, Volby and Mesic narrow what it accepts. Zamcene by
// itself does not stop a write there.
constexpr PoleNastaveni pole[] = {
    {ZAKL, "Období zpracování - měsíc", I, "MES", Male, uint16_t(Zamcene | Mesic), "DBEditI001_MES"},
    {ZAKL, "Období zpracování - rok", I, "ROK", Male, JenCteni, "DBEditI001_ROK"},
    {ZAKL, "Kniha pro číslování dokladů", I, "KNIHADOK", Male},
    {ZAKL, "Kniha pro číslování inventárních čísel", I, "KNIHAINV", Male},
    {ZAKL, "Povolit zadání čísla dokladu ( A / N )", I, "EDITDOKL", Velka, AnoNe},
    {ZAKL, "Výstup zaúčtování pohybu IM ( A / N )", I, "VYSTUPUCTA", Velka, AnoNe},
    {ZAKL, "Datum zaúčtování pohybu IM ( 0 - aktuální datum,  1 - poslední den aktuálního období (měsíce) )", I,
     "DATUMZAUCT", Male, Volby},
    {ODP, "Běžný způsob daňového odpisování ( R - rovnoměrný,  Z - zrychlený )", I, "ZPUSDODP", Velka, Volby},
    {ODP, "Běžný způsob účetního odpisování ( 1 - odpisový plán,  2 - podle daňových odpisů )", I, "ZPUSUODP", Text,
     Volby},
    {INV, "Inventurní komise - předseda", I, "IK_JMENO1", Text},
    {INV, "Inventurní komise - 1. člen", I, "IK_JMENO2", Text},
    {INV, "Inventurní komise - 2. člen", I, "IK_JMENO3", Text},
    {DM, "Období zpracování - měsíc", D, "MES", Male, uint16_t(Zamcene | Mesic), "DBEditD001_MES"},
    {DM, "Období zpracování - rok", D, "ROK", Male, JenCteni, "DBEditD001_ROK"},
    {DM, "Účtovat změny v evidenci", D, "UCTOVAT", Velka, AnoNe},
    {DM, "Kniha pro číslování dokladů ", D, "KNIHADOK", Male},
    {DM, "Kniha pro číslování inventárních čísel ( 0 - inventární čísla budou přidělena podle seznamu )", D, "KNIHAINV",
     Male},
    {DM, "Seznam drobného majetku ( běžná hodnota - naplní se při zařazení majetku )", D, "SEZNAM", Velka},
    {DM, "Zápis střediska ( 0 - NE, 1 - ANO )", D, "ZAPISSTRED", Male, Volby},
    {DM, "Zápis analytiky střediska ( 0 - NE, 1 - ANO )", D, "ZAPISANAL", Male, Volby},
    {DM, "Zápis výkonu ( 0 - NE, 1 - ANO )", D, "ZAPISVYKON", Male, Volby},
    {DM, "Zápis zakázky ( 0 - NE, 1 - ANO )", D, "ZAPISZAK", Male, Volby},
    {DINV, "Inventurní komise - předseda", D, "IK_JMENO1", Text},
    {DINV, "Inventurní komise - 1. člen", D, "IK_JMENO2", Text},
    {DINV, "Inventurní komise - 2. člen", D, "IK_JMENO3", Text},
};

#undef ZAKL
#undef ODP
#undef INV
#undef DM
#undef DINV

} // namespace

std::span<const char* const> Zalozky() { return zalozky; }
// The array is static, so pointers to its entries, such as those in Zmena and ChybaHodnoty, stay
// valid for the whole run.
std::span<const PoleNastaveni> Pole() { return pole; }

QString VolbyPole(const PoleNastaveni& p)
{
    const QLatin1String s(p.sloupec);
    if (s == QLatin1String("ZPUSDODP")) return QStringLiteral("RZ");
    if (s == QLatin1String("ZPUSUODP")) return QStringLiteral("12");
    // Every other column falls back to 0 and 1, so a new Volby edit with different characters
    // needs its own line above.
    return QStringLiteral("01");
}

ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& i001, ParamRow& d001)
{
    // All work goes into copies. An error on the third change therefore also discards the first
    // two, and the caller's rows change only after the loop has passed every text.
    ParamRow r1 = i001, r2 = d001;
    for (const Zmena& z : zmeny) {
        const PoleNastaveni& p = *z.pole;
        ParamRow& radek = p.tabulka == I ? r1 : r2;
        const QString sloupec = QString::fromLatin1(p.sloupec);
        // A column the loaded row does not have, or a read-only one, is skipped without a message.
        if (!radek.has(sloupec) || (p.priznaky & JenCteni)) continue;
        const QString nazev = NazevPole(p);
        QString text = z.text;
        if (p.priznaky & AnoNe) {
            text = text.trimmed().toUpper();
            // An empty text passes this check and goes on to PrectiHodnotu; the Volby check below
            // refuses it.
            if (!text.isEmpty() && text != QLatin1String("A") && text != QLatin1String("N"))
                return {QStringLiteral("V poli „%1“ může být jen A nebo N !").arg(nazev), &p};
        }
        if (p.priznaky & Volby) {
            text = text.trimmed().toUpper();
            // Both tests are needed: `contains` alone would accept an empty text, and also "RZ"
            // typed whole for ZPUSDODP.
            if (text.size() != 1 || !VolbyPole(p).contains(text))
                return {QStringLiteral("V poli „%1“ může být jen %2 !")
                            .arg(nazev, VolbyPole(p).split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(" nebo "))),
                        &p};
        }
        auto [v, chyba] = PrectiHodnotu(p, text, nazev);
        // Runs on the value already read, so an unreadable text keeps its own message. The limit
        // is 15 and not 12 because a longer accounting year has periods 13 to 15; an empty month
        // is refused.
        if (chyba.isEmpty() && (p.priznaky & Mesic) && (v.isNull() || v.toLongLong() < 1 || v.toLongLong() > 15))
            chyba = QStringLiteral("Měsíc %1 v poli „%2“ musí být 1 až 15 !").arg(text.trimmed().left(20), nazev);
        if (chyba.isEmpty()) chyba = ZapisHodnotu(radek, p, v, nazev);
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    i001 = r1;
    d001 = r2;
    return {};
}

TVysledekUkonu ZapisParametry(TProvadecUkonu& provadec, const QVariant& mesI001, const ParamRow& i001,
                              const QVariant& mesD001, const ParamRow& d001)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Majetek - nastavení parametrů");
    u.klice = mesI001.toString();
    u.rutina = QStringLiteral("TFormI01.ZapisI001");
    u.zprava = QStringLiteral("Nastavení modulu majetku se nepodařilo uložit !");
    // The lambda holds references to the arguments, so it must run before this function returns.
    // Each row is looked up by the month it was loaded with, not the one now in the row: a month
    // edited from 3 to 4 is found under 3 and stored as 4.
    u.prace = [&](TTransakceKnihy& t) {
        updateRow(t.rok, "I001", "MES", mesI001, i001);
        updateRow(t.rok, "D001", "MES", mesD001, d001);
    };
    return provadec.Proved(u, QStringLiteral("I001"));
}

int PosledniMesic(int rokUcetni, int bezObdobi)
{
    int posledni = bezObdobi;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // A firm whose accounting year is the calendar year keeps no period list.
    if (!db::tableExists(tr, QStringLiteral("UC31"))) return posledni;
    db::Query q(tr, QStringLiteral("select count(*) as Pocet, max(ObdobiUc) as MaxObdobi\n"
                                   "  from UC31\n"
                                   " where ObdobiUc >= :Obdobi1 and ObdobiUc <= :Obdobi2"));
    // Periods are year * 100 + month, so 2008 searches 200801 to 200899.
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(qint64(rokUcetni) * 100 + 1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(qint64(rokUcetni) * 100 + 99);
    q.ExecQuery();
    // Without a group by, the query returns a row even when nothing matches, with a null maximum;
    // the count decides whether the maximum may be used. A maximum of 200815 gives month 15.
    if (!q.Eof() && q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0)
        posledni = int(q.FieldByName(QStringLiteral("MAXOBDOBI")).AsInteger() % 100);
    return posledni;
}

} // namespace parametryi
