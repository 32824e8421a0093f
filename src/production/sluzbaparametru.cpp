// The production parameter window's data work: its edits, the reading of typed
// values and the write of the row.
#include "production/sluzbaparametru.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/codelists/cisrady.h"

namespace parametryv {

namespace {

using enum DruhPole;
constexpr char V = '1';

// The same page names open the group macros below, so renaming a page means changing both places.
constexpr const char* zalozky[] = {"Zakázky", "Kusovník", "Výrobní příkazy"};

// Each of these macros expands to two initialisers, the page and the group, so one word fills the
// first two members of a table row. They are undefined again after the table.
#define ZAPIS "Zakázky", "Zápis do knihy zakázek"
#define VYUCT "Zakázky", "Vyúčtování zakázek"
#define TEXTFA "Zakázky", "Text pro fakturaci služeb"
#define KALK "Kusovník", "Kalkulace"
#define VYDKUS "Kusovník", "Výdej materiálu podle kusovníku"
#define VYDVP "Výrobní příkazy", "Výdej materiálu"
#define DENNI "Výrobní příkazy", "Denní výroba"
// This is pasted onto the label before it by literal concatenation. The codes 0 to 6 it promises
// have to agree with what VolbyPole returns for these columns.
#define TYPCENY "( 0 - PCena,  1 - PCena1, 2 - PCena2, ... 6 - Cena )"

// A row flagged Volby is only half described here. Its permitted characters come from VolbyPole by
// column name, so the codes in the label and those in VolbyPole must be kept in step by hand.
constexpr PoleNastaveni pole[] = {
    {ZAPIS, "Kniha zakázek", V, "ZAK_KNIHA", Male, 0, "DBEditV001_ZAK_KNIHA"},
    {ZAPIS, "Povolit ruční zadání čísla zakázky ( 0 - NE,  1 - ANO )", V, "ZAK_ZADCISLA", Male, Volby},
    {ZAPIS, "Formulář pro zápis zakázky ( 1-elektro servis  2-auto servis  3-skladování PNEU 4-výroba )", V, "ZAK_FORM",
     Male, Volby},
    {ZAPIS, "Formulář pro tisk zakázky", V, "ZAK_TISK", Male},
    {ZAPIS, "Zadání prodejních cen ( 0 - ceny bez DPH,  1 - ceny včetně DPH )", V, "ZAK_PCENY", Male, Volby},
    {ZAPIS, "Složka pro ukládání foto dokumentace", V, "ZAK_SLOZKAFOTO", Text},
    {ZAPIS, "Hledat zadané jméno v adresáři firem ( 0 - Ano,  1 - běžně NE, při stisku Shift+Enter Ano)", V,
     "ZAK_ADRESAR", Male, Volby},
    {VYUCT, "Hodinová sazba za práce", V, "ZAK_SAZBA", Desetinne},
    {VYUCT, "Sazba skladování pneu (za 1 ks na den)", V, "ZAK_SAZBASP", Desetinne},
    {VYUCT, "Zaokrouhlení celkové ceny vyúčtování ( počet des.míst )", V, "ZAK_ZAOKR", Male, Volby},
    {VYUCT, "Režie zakázky (% z ceny)", V, "ZAK_REZIE", Desetinne},
    {VYUCT, "Kniha pro zápis faktury", V, "ZAK_KNIHAF", Male},
    {VYUCT, "Kniha pro zápis v hotovosti", V, "ZAK_KNIHAH", Male},
    {VYUCT, "Způsob zápisu úhrady v hotovosti ( 1 - skladový pokladní deník, 2 - účetní pokladní kniha )", V,
     "ZAK_ZPHOT", Male, Volby},
    {VYUCT, "Způsob zápisu položek do vyúčtování ( 1 - jen součet, 2 - podrobný rozpis )", V, "ZAK_VYUCTPOL", Male,
     Volby},
    {VYUCT, "Číslo faktur. položky vyúčtování zakázky ( pro položky v základní sazbě DPH )", V, "ZAK_CISPOLV2", Text},
    {VYUCT, "Číslo faktur. položky vyúčtování zakázky ( pro položky ve snížené sazbě DPH )", V, "ZAK_CISPOLV1", Text},
    {VYUCT, "Číslo faktur. položky vyúčtování zakázky ( pro položky s nulovou sazbou DPH )", V, "ZAK_CISPOLV9", Text},
    {TEXTFA, "Text pro fakturaci služeb", V, "ZAK_TEXTFA", Memo},
    {KALK, "Typ ceny položky pro výpočet kalkulace vyráběné položky " TYPCENY, V, "TYPCENYKVP", Text, Volby},
    {KALK, "Typ ceny pro uložení vypočtené ceny vyráběné položky " TYPCENY, V, "TYPCENYUVP", Text, Volby},
    {KALK, "Typ ceny operace pro výpočet kalkulace vyráběné položky " TYPCENY, V, "TYPCENYKOV", Text, Volby},
    {KALK, "Typ ceny položky pro výpočet kalkulace zakázky " TYPCENY, V, "TYPCENYKVZ", Text, Volby},
    {KALK, "Typ ceny operace pro výpočet kalkulace zakázky " TYPCENY, V, "TYPCENYKOZ", Text, Volby},
    {KALK, "Zaokrouhlení kalkulačních položek při výpočtu kalkulace ( 0 - koruny, 1 - desetníky, 2 - haléře (zaokr.nahoru) )",
     V, "ZAOKR", Text, Volby},
    {VYDKUS, "Zakázky - výdej materiálu do spotřeby ( 0 - NE,  1 - ANO s dotazem )", V, "ZAK_VYDEJMAT", Male, Volby},
    {VYDKUS, "Zadávat v kusovníku sklad pro výdej materiálu ( 0 - NE,  1 - ANO )", V, "SKLADKUSOV", Male, Volby},
    {VYDVP, "Sklad pro výdej materiálu (1)", V, "SKLMAT", Male},
    {VYDVP, "Druh pohybu pro výdej materiálu", V, "DP", Text},
    {VYDVP, "Středisko pro spotřebu materiálu", V, "VP_STREDVYD", Velka},
    {VYDVP, "Aktualizace výdeje podle objednávky ( 0 - NE,  1 - ANO )", V, "VP_AKTVYD1", Male, Volby},
    {VYDVP, "Počet dnů pro plán spotřeby materiálu", V, "PLANSPDNY", Male},
    {VYDVP, "Nejnižší číslo zakázky, jejíž spotřeba se počítá do plánu spotřeby", V, "VP_ZAKSPOTR", Cele},
    {VYDVP, "Výrobní řady pro plán výroby ( kódy oddělené čárkou, nejvýše 11 )", V, "VP_RODINY", Text},
    {VYDVP, "Nedokončená výroba - účty materiálu ( oddělené čárkou )", V, "VP_UCTYMAT", Text},
    {VYDVP, "Nedokončená výroba - účty mezd ( oddělené čárkou )", V, "VP_UCTYMZDY", Text},
    {VYDVP, "Nedokončená výroba - účty režie ( oddělené čárkou )", V, "VP_UCTYREZIE", Text},
    {VYDVP, "Nedokončená výroba - výrobní střediska ( oddělená čárkou )", V, "VP_STREDVYR", Text},
    {VYDVP, "Vyhodnocení výroby - sklad prodeje výrobků", V, "VP_SKLPRIJ", Male},
    {VYDVP, "Rozbor výdeje materiálu na výrobu - sklad", V, "VP_SKLROZB", Male},
    {DENNI, "Sklad hotových výrobků", V, "SKLVYR", Male},
    {DENNI, "Způsob výdeje materiálu (0 - odpis polotovarů (jen první úroveň) 1 - odpis materiálu(podrobný rozpis))", V,
     "ODPISMAT", Text, Volby},
    {DENNI, "Denní výroba - zadání skladu (1 - automaticky na sklad hotových výr.  2 - zadává se ručně )", V,
     "DVYR_SKLAD", Male, Volby},
    {DENNI, "Denní výroba - zadání zakázky ( 0 - NE,  1 - ANO )", V, "DVYR_ZAK", Male, Volby},
    {DENNI, "Denní výroba - zadání šarže ( 0 - NE,  1 - ANO )", V, "DVYR_EVCISLO", Male, Volby},
    {DENNI, "Denní výroba - zadání výrobní postup ( 0 - NE,  1 - ANO )", V, "DVYR_POSTUP", Male, Volby},
};

#undef ZAPIS
#undef VYUCT
#undef TEXTFA
#undef KALK
#undef VYDKUS
#undef VYDVP
#undef DENNI
#undef TYPCENY

} // namespace

std::span<const char* const> Zalozky() { return zalozky; }
std::span<const PoleNastaveni> Pole() { return pole; }

// The choice goes by the column name; the label is not read. A new Volby row with codes other than
// 0 and 1 needs its own branch, or it silently gets the default at the end.
QString VolbyPole(const PoleNastaveni& p)
{
    const QLatin1String s(p.sloupec);
    // The prefix covers the five price type columns, from TYPCENYKVP to TYPCENYKOZ. ZAOKR and
    // ZAK_ZAOKR are compared whole because their ranges differ.
    if (s.startsWith(QLatin1String("TYPCENY"))) return QStringLiteral("0123456");
    if (s == QLatin1String("ZAK_FORM")) return QStringLiteral("1234");
    if (s == QLatin1String("ZAK_ZAOKR")) return QStringLiteral("0123");
    if (s == QLatin1String("ZAOKR")) return QStringLiteral("012");
    // These three count from 1, so a typed 0 is refused for them, unlike in the yes/no columns.
    if (s == QLatin1String("ZAK_ZPHOT") || s == QLatin1String("ZAK_VYUCTPOL") || s == QLatin1String("DVYR_SKLAD"))
        return QStringLiteral("12");
    return QStringLiteral("01");
}

// The changes are applied in list order to a private copy, which replaces the caller's row only
// after the last one has passed. Each change must carry a valid `pole`, as it is dereferenced
// without a test. An error also returns that pointer, so the caller can tell which edit it belongs
// to.
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& v001)
{
    ParamRow r = v001;
    for (const Zmena& z : zmeny) {
        const PoleNastaveni& p = *z.pole;
        const QString sloupec = QString::fromLatin1(p.sloupec);
        // A column the row doesn't have, or one that is read-only, is passed over without a
        // message, whatever text came with it.
        if (!r.has(sloupec) || (p.priznaky & JenCteni)) continue;
        const QString nazev = NazevPole(p);
        QString text = z.text;
        if (p.priznaky & Volby) {
            text = text.trimmed();
            // The length test has to stand beside the search, because contains() looks for a
            // substring: in "1234" it would also find "12" and the empty text. An empty choice is
            // therefore refused, so such a field can't be cleared by typing.
            if (text.size() != 1 || !VolbyPole(p).contains(text))
                return {QStringLiteral("V poli „%1“ může být jen %2 !")
                            .arg(nazev, VolbyPole(p).split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(", "))),
                        &p};
        }
        auto [v, chyba] = PrectiHodnotu(p, text, nazev);
        // Only decimal fields are tested for a sign here. The canConvert test comes first so that
        // a value which is not an amount goes on to ZapisHodnotu without being compared.
        if (chyba.isEmpty() && p.druh == DruhPole::Desetinne && v.canConvert<Currency>() && v.value<Currency>() < Currency())
            chyba = QStringLiteral("V poli „%1“ nemůže být záporná hodnota !").arg(nazev);
        // The value is stored only when no message has arisen so far, so the first reason found is
        // the one reported.
        if (chyba.isEmpty()) chyba = ZapisHodnotu(r, p, v, nazev);
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    v001 = r;
    return {};
}

// The row is taken by value, so the default job book filled in below doesn't show in the caller's
// copy.
TVysledekUkonu ZapisV001(TProvadecUkonu& provadec, const QVariant& knihaNactena, ParamRow v001)
{
    const QString kniha = QStringLiteral("ZAK_KNIHA");
    // A job book of blanks only counts as empty, the same as NULL.
    if (v001.value(kniha).isNull() || v001.value(kniha).toString().trimmed().isEmpty()) v001.set(kniha, 1);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("Výroba - nastavení parametrů");
    u.klice = knihaNactena.toString();
    u.rutina = QStringLiteral("TFormV01.ZapisV001");
    u.zprava = QStringLiteral("Nastavení modulu výroba se nepodařilo uložit !");
    // The work refers to this function's own arguments, so it must be run before Proved returns
    // and may not be kept for later.
    u.prace = [&](TTransakceKnihy& t) {
        if (knihaNactena.isNull()) {
            // In SQL, NULL equals nothing, so a row loaded without a job book can't be found by
            // its key. It is given 1 first, and the update then looks for 1. Both statements use
            // the same transaction.
            db::Query q(t.rok, QStringLiteral("UPDATE V001 SET ZAK_KNIHA = 1 WHERE ZAK_KNIHA IS NULL"));
            q.ExecQuery();
            updateRow(t.rok, "V001", "ZAK_KNIHA", 1, v001);
        } else
            updateRow(t.rok, "V001", "ZAK_KNIHA", knihaNactena, v001);
    };
    return provadec.Proved(u, QStringLiteral("V001"));
}

void KnihaZakazekStanice(db::Transaction& tr, int knihaStanice, TV001Rec& r)
{
    // These tests come before DalsiCislo so the number series is asked only when the answer could
    // change the record.
    if (knihaStanice <= 0 || knihaStanice == r.Zak_Kniha) return;
    db::Query q(tr);
    if (DalsiCislo(QStringLiteral("ZK"), knihaStanice, false, q) > 0) r.Zak_Kniha = int16_t(knihaStanice);
}

} // namespace parametryv
