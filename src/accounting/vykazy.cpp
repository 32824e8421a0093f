/*
 * Computes the balance sheet and the profit and loss statement from account turnovers, in crowns
 * and in thousands. VypocetVykazu loads links, turnovers and row definitions, SoucetObratu merges
 * the turnovers, and Spocti hands both statements to Vypocet, which places accounts on rows, sums
 * the rows in five steps and writes the totals to one shared Souhrn. PripravKorekci and
 * ProvedKorekci work on a balance sheet already summed and change its thousands, not its crowns.
 * Rows are found by binary search, so they must stay sorted by number, and the nap flag set while
 * summing governs the corrections.
 */
#include "accounting/vykazy.h"
#include <algorithm>
#include <set>
#include "accounting/zustatky.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace vykazy {

namespace {

int cislo(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Total rows of the balance sheet: assets row with its column (3 net, 1), liabilities row.
struct Celkem { int aktiva = 0, aktivaSloupec = 0, pasiva = 0; };

std::optional<Celkem> celkemRozvahy(const Nastaveni& n)
{
    const bool od2016 = n.rok >= 2016;
    if (n.typOrg == QLatin1String("1")) return Celkem{1, 2, od2016 ? 78 : 67};
    if (n.typOrg == QLatin1String("2")) return od2016 ? Celkem{83, 0, 131} : Celkem{85, 0, 133};
    if (n.typOrg == QLatin1String("3")) return Celkem{1, 2, 105};
    return std::nullopt;
}

int radekHVRozvahy(const Nastaveni& n)
{
    if (n.typOrg == QLatin1String("1")) return n.rok >= 2016 ? 99 : 84;
    if (n.typOrg == QLatin1String("2")) return n.rok >= 2016 ? 90 : 92;
    if (n.typOrg == QLatin1String("3")) return 123;
    return 0;
}

void souhrnVysledovky(Vykaz& v, const Nastaveni& n, Souhrn& s)
{
    const auto vezmi = [&](int radek, int sloupec) {
        if (Radek* r = v.najdi(radek)) { s.hvVysledovka = r->ck[sloupec]; s.hvVysledovkaT = r->ct[sloupec]; }
    };
    if (n.typOrg == QLatin1String("1")) vezmi(n.rok >= 2016 ? 55 : 60, 0);
    else if (n.typOrg == QLatin1String("2")) vezmi(n.rok >= 2016 ? 67 : 84, 3);
    else if (n.typOrg == QLatin1String("3")) {
        // Two columns are added here because no account amount reaches the fourth one for this
        // type: pripoctiUcet writes ck[3] for types 1 and 2 alone.
        if (Radek* r = v.najdi(77)) { s.hvVysledovka = r->ck[0] + r->ck[1]; s.hvVysledovkaT = r->ct[0] + r->ct[1]; }
    }
}

void souhrnRozvahy(Vykaz& v, const Nastaveni& n, Souhrn& s)
{
    const auto c = celkemRozvahy(n);
    if (!c) return;
    if (Radek* r = v.najdi(c->aktiva)) { s.aktiva = r->ck[c->aktivaSloupec]; s.aktivaT = r->ct[c->aktivaSloupec]; }
    if (Radek* r = v.najdi(c->pasiva)) { s.pasiva = r->ck[0]; s.pasivaT = r->ct[0]; }
    if (Radek* r = v.najdi(radekHVRozvahy(n))) { s.hvRozvaha = r->ck[0]; s.hvRozvahaT = r->ct[0]; }
}

// One sum step: every contribution is collected before any is applied, so a
// row contributes its value after the previous step (and a row pointing at
// itself adds once, it cannot loop).
void napocetKroku(int k, Vykaz& v, bool jenTisice, Vysledek* vys)
{
    struct Prispevek { int radek; std::array<Currency, 4> ck, ct; QString ucty1, ucty2; };
    std::vector<Prispevek> u151;
    for (Radek& r : v.radky) {
        const int cil = r.krok[size_t(k - 1)];
        if (cil > 0) {
            const int64_t zn = r.zn[size_t(k - 1)].trimmed() == QLatin1String("-") ? -1 : 1;
            Prispevek p{cil, {}, {}, r.ucty1, r.ucty2};
            for (size_t i = 0; i < 4; ++i) { p.ck[i] = r.ck[i] * zn; p.ct[i] = r.ct[i] * zn; }
            u151.push_back(p);
        }
        // Summing the thousands again: every sum row starts from zero (its
        // contribution above keeps the value it had).
        if (jenTisice && k == 1 && r.nap == 1) r.ct = {};
    }
    for (const Prispevek& p : u151) {
        Radek* r = v.najdi(p.radek);
        if (!r) {
            if (vys) {
                vys->chybaVykazu = true;
                vys->prubeh << QStringLiteral("Řádek %1 nenalezen v číselníku UC10 ! - nápočet KROK%2").arg(p.radek).arg(k);
            }
            continue;
        }
        // The crowns and the account lists are left alone when just the thousands are summed
        // again; otherwise a second pass would add to them twice.
        if (!jenTisice) {
            for (size_t i = 0; i < 4; ++i) r->ck[i] += p.ck[i];
            r->ucty1 = r->ucty1.trimmed() + p.ucty1.trimmed();
            r->ucty2 = r->ucty2.trimmed() + p.ucty2.trimmed();
        }
        for (size_t i = 0; i < 4; ++i) r->ct[i] += p.ct[i];
        // Marks the target as a sum row even when the contribution is zero; corrections refuse
        // such rows, and a renewed summing of the thousands starts them from zero.
        r->nap = 1;
    }
}

void napoctyVykazu(Vykaz& v, const Nastaveni& n, Souhrn& s, Vysledek& vys)
{
    // The order of the steps lets totals build on subtotals: rows 11 and 12 with 300 and 200
    // pointing at an empty row 10 in step 1 make it 500, and row 10 passes 500 on in step 2. If it
    // pointed onward already in step 1, it would pass on 0.
    for (int k = 1; k <= 5; ++k) napocetKroku(k, v, false, &vys);
    const bool vysledovka = v.typ % 10 == 2;
    for (Radek& r : v.radky) {
        // Comes after the five steps, since the net is taken from the summed columns and replaces
        // whatever the steps put in the third one.
        if (r.vyp3.trimmed() == QLatin1String("A")) { r.ck[2] = r.ck[0] - r.ck[1]; r.ct[2] = r.ct[0] - r.ct[1]; }
        // The profit and loss thousands are rounded sums; the balance sheet's stay sums of rounded rows.
        if (vysledovka)
            for (size_t i = 0; i < 4; ++i) r.ct[i] = Tisice(r.ck[i]);
        r.mt1 = Tisice(r.mr1);
        r.mt2 = Tisice(r.mr2);
    }
    if (vysledovka) souhrnVysledovky(v, n, s);
    else souhrnRozvahy(v, n, s);
}

// One instance serves both statements, so their errors, messages and summary gather in the same
// out. It holds references, so the input and the result must outlive it.
struct Vypocet {
    const Vstup& in;
    Vysledek& out;
    std::set<std::pair<QString, QString>> zapsaneChyby;

    void chyba(const QString& ucet, const QString& kod)
    {
        // An account can come several times, once per centre; the set lets a pair of account and
        // code through once.
        if (zapsaneChyby.insert({ucet, kod}).second) out.chyby.push_back({ucet, kod, TextChyby(kod)});
    }

    void pripoctiUcet(Vykaz& v, const UcetSoucty& u, int vykaz, int radek, int pravidlo, int sloupec)
    {
        Radek* r = v.najdi(radek);
        if (!r) {
            out.chybaVykazu = true;
            out.prubeh << QStringLiteral("Řádek %1 nenalezen v číselníku UC10 !").arg(radek);
            return;
        }
        const auto [hodnota, e] = HodnotaPravidla(pravidlo, u);
        if ((hodnota == Currency() && e == Currency()) || sloupec < 1 || sloupec > 3) return;
        r->ck[size_t(sloupec - 1)] += hodnota;
        const QString& typOrg = in.nastaveni.typOrg;
        // The fourth column depends on the type: for 2 it is the total of the first three, set
        // anew each time, for 1 a running sum of the rule's second value, the turnover of the
        // period.
        if (typOrg == QLatin1String("2")) r->ck[3] = r->ck[0] + r->ck[1] + r->ck[2];
        else if (typOrg == QLatin1String("1")) r->ck[3] += e;
        const QString polozka = u.ucet + QLatin1Char(',');
        if (sloupec == 1 && !r->ucty1.contains(u.ucet)) r->ucty1 += polozka;
        if (sloupec == 2 && !r->ucty2.contains(u.ucet)) r->ucty2 += polozka;
        out.naplne.push_back({vykaz, radek, u.ucet, sloupec == 1 ? hodnota : Currency(), sloupec == 2 ? hodnota : Currency()});
    }

    void vypoctiVykaz(Vykaz& v, const std::vector<Radek>& radky, const std::vector<UcetSoucty>& soucty)
    {
        v.radky = radky;
        // najdi searches by halving, so it could miss rows that are out of order; sorting here
        // frees callers of Spocti from supplying them sorted.
        std::sort(v.radky.begin(), v.radky.end(), [](const Radek& a, const Radek& b) { return a.radek < b.radek; });
        for (Radek& r : v.radky) { r.ck = {}; r.ucty1.clear(); r.ucty2.clear(); r.nap = 0; }
        const Nastaveni& n = in.nastaveni;
        const bool nadJedna = n.typOrg > QLatin1String("1");
        for (const UcetSoucty& u : soucty) {
            const auto it = in.vazby.find(u.ucet);
            const Vazby z = it == in.vazby.end() ? Vazby{} : it->second;
            if (v.typ % 10 == 1) {
                if (it == in.vazby.end()) chyba(u.ucet, QStringLiteral("1"));
                // Assets and liabilities are tried independently, so an account may be linked to
                // both. With rules 5 and 6 its balance decides: ksmd 300 and ksdal 100 put 200
                // into assets, while the liabilities side gets zero and is skipped.
                if (z.roak > 0) pripoctiUcet(v, u, 1, z.roak, z.ropak, z.ros);
                int druhy = z.ropa;
                if (v.typ == 1 && druhy == 97 && n.rok >= 2018) druhy = 96;
                if (druhy > 0) pripoctiUcet(v, u, 2, druhy, z.roppa, z.ros);
                // A link is reported as missing when neither side has one and a balance is left to
                // show; an account that closes at zero passes without an error.
                if (z.roak == 0 && druhy == 0 && z.typ < 6 && u.ksdal - u.ksmd != Currency())
                    chyba(u.ucet, QStringLiteral("2"));
            } else {
                int sloupec = 1;
                if (nadJedna) {
                    if (z.vys == 1 || z.vys == 2) sloupec = z.vys;
                    if (u.hospCinnost == 1) sloupec = 2;
                }
                if (z.vy > 0) pripoctiUcet(v, u, 3, z.vy, z.vyp, sloupec);
                else if (z.typ < 5) chyba(u.ucet, QStringLiteral("3"));
            }
        }
        // Rounded before the steps, so a balance sheet total is the sum of the thousands shown:
        // two rows that round to 1 each make 2, even where their crowns together round to 3. For
        // the profit and loss napoctyVykazu replaces these values.
        for (Radek& r : v.radky)
            for (size_t i = 0; i < 4; ++i) r.ct[i] = Tisice(r.ck[i]);
        out.prubeh << QStringLiteral("Nápočty řádků ...");
        napoctyVykazu(v, n, out.souhrn, out);
        if (v.typ % 10 == 1) automatickaKorekce(v);
    }

    void automatickaKorekce(Vykaz& v)
    {
        const Nastaveni& n = in.nastaveni;
        const int kr = n.korekceRadek;
        Radek* r = kr > 0 ? v.najdi(kr) : nullptr;
        // A sum row cannot take the correction, because summing the thousands again would clear
        // it.
        if (!r || r->nap != 0) return;
        const RozdilAP d = RozdilAktivPasiv(v, n);
        if (d.rozdil == Currency()) return;
        Currency o = d.rozdil;
        // The difference is assets less liabilities, so an asset row takes it with the opposite
        // sign: with assets 105 and liabilities 103 an asset row gets −2, a liabilities row 2.
        // Asset rows lie below pasivaRadek for type 1 and up to aktivaRadek for type 2.
        if (n.typOrg == QLatin1String("1") && kr < d.pasivaRadek) o = -o;
        if (n.typOrg == QLatin1String("2") && kr <= d.aktivaRadek) o = -o;
        r->ct[0] += o;
        NapocetTisicu(v, n, out.souhrn, &out);
        out.korekce = int(o.toDouble());
        out.prubeh << QStringLiteral("Provedena korekce rozvahy v tis. (%1) na ř.%2").arg(o.toString(0)).arg(kr);
    }
};

}  // namespace

// The pointer leads into radky and holds until the vector is resized, sorted or reassigned; it is
// null when the number is absent.
Radek* Vykaz::najdi(int radek)
{
    const auto it = std::lower_bound(radky.begin(), radky.end(), radek,
                                     [](const Radek& r, int n) { return r.radek < n; });
    return it != radky.end() && it->radek == radek ? &*it : nullptr;
}

std::pair<int, int> TypyVykazu(const QString& typOrg)
{
    if (typOrg == QLatin1String("3")) return {21, 22};
    if (typOrg == QLatin1String("2")) return {11, 12};
    return {1, 2};
}

// The first value is the amount for the row, the second the turnover of the period, which rules 1
// and 2 alone supply. With ksmd 300 and ksdal 100, rule 1 gives −200, rules 2 and 5 give 200 and
// rule 6 gives 0. Other numbers give two zeros, and pripoctiUcet then skips the account.
std::pair<Currency, Currency> HodnotaPravidla(int pravidlo, const UcetSoucty& u)
{
    switch (pravidlo) {
    case 1: return {u.ksdal - u.ksmd, u.obratObdDAL - u.obratObdMD};
    case 2: return {u.ksmd - u.ksdal, u.obratObdMD - u.obratObdDAL};
    case 3: return {u.ksmd, {}};
    case 4: return {u.ksdal, {}};
    case 5: return {u.zustMD, {}};
    case 6: return {u.zustDAL, {}};
    default: return {};
    }
}

Currency Tisice(Currency kc)
{
    return Zaokrouhli(3, kc) / Currency::fromInt(1000);
}

std::optional<std::pair<QDate, QDate>> DatumyObdobi(int obdobi1, int obdobi2)
{
    const int m1 = obdobi1 % 100, m2 = obdobi2 % 100;
    // Periods are read as the year times 100 plus the month. Months 13 to 90 are accepted and
    // treated as December, so 202401 to 202490 covers 1 January to 31 December 2024.
    if (obdobi1 < 100001 || obdobi2 < 100001 || m1 < 1 || m2 < 1 || m1 > 90 || m2 > 90 || obdobi1 > obdobi2) return std::nullopt;
    const QDate od(obdobi1 / 100, std::min(m1, 12), 1);
    const QDate prvni(obdobi2 / 100, std::min(m2, 12), 1);
    if (!od.isValid() || !prvni.isValid()) return std::nullopt;
    // The last day is the first of the next month less one day, which copes with month lengths and
    // leap years: 202402 ends on 29 February 2024.
    return std::make_pair(od, prvni.addMonths(1).addDays(-1));
}

QString TextChyby(const QString& kod)
{
    if (kod == QLatin1String("1")) return QStringLiteral("Účet nenalezen v účtové osnově");
    if (kod == QLatin1String("2")) return QStringLiteral("Není zadána vazba na rozvahu");
    if (kod == QLatin1String("3")) return QStringLiteral("Není zadána vazba na výkaz zisku a ztráty");
    return QStringLiteral("Neznámá chyba");
}

std::vector<UcetSoucty> SoucetObratu(const std::vector<UcetSoucty>& obraty, const Nastaveni& n)
{
    const bool sStredem = n.typOrg > QLatin1String("1");
    std::map<std::pair<QString, QString>, UcetSoucty> m;
    for (UcetSoucty o : obraty) {
        const QString su = o.ucet.left(3);
        // Accounts of a listed three-character group are merged: with 311 in vykUcty, 311100 and
        // 311200 both become 311000. The links are later looked up under the merged number.
        if (su.size() == 3 && n.vykUcty.contains(su)) o.ucet = su + QStringLiteral("000");
        if (!sStredem) o.stred.clear();
        // The first row of a key is stored whole and later ones add their amounts, so hospCinnost
        // stays that of the first.
        auto [it, nove] = m.try_emplace({o.ucet, o.stred}, o);
        if (!nove) {
            UcetSoucty& s = it->second;
            s.psmd += o.psmd; s.psdal += o.psdal; s.obratMD += o.obratMD; s.obratDAL += o.obratDAL;
            s.obratObdMD += o.obratObdMD; s.obratObdDAL += o.obratObdDAL;
        }
    }
    std::vector<UcetSoucty> v;
    for (auto& [k, s] : m) {
        // The closing sides stay gross while the balance is netted: opening MD 100 with turnovers
        // MD 250 and DAL 400 gives ksmd 350, ksdal 400 and zustDAL 50.
        s.ksmd = s.psmd + s.obratMD;
        s.ksdal = s.psdal + s.obratDAL;
        const Currency b = s.ksdal - s.ksmd;
        if (b > Currency()) { s.zustMD = {}; s.zustDAL = b; }
        else { s.zustMD = -b; s.zustDAL = {}; }
        v.push_back(s);
    }
    return v;
}

// The difference is in thousands, assets less liabilities, and a missing row counts as zero. For
// types other than 1 and 2 it stays zero, so neither the automatic correction nor PripravKorekci
// finds anything to correct.
RozdilAP RozdilAktivPasiv(Vykaz& rozvaha, const Nastaveni& n)
{
    RozdilAP d;
    if (n.typOrg == QLatin1String("1")) { d.aktivaRadek = 1; d.pasivaRadek = n.rok >= 2016 ? 78 : 67; }
    else if (n.typOrg == QLatin1String("2")) {
        d.aktivaRadek = n.rok >= 2016 ? 83 : 85; d.pasivaRadek = n.rok >= 2016 ? 131 : 133;
    } else return d;
    const Radek* q = rozvaha.najdi(d.aktivaRadek);
    const Radek* r = rozvaha.najdi(d.pasivaRadek);
    const Currency a = q ? q->ct[n.typOrg == QLatin1String("1") ? 2 : 0] : Currency();
    d.rozdil = a - (r ? r->ct[0] : Currency());
    return d;
}

// Needs the nap flags of an earlier full summing, as they tell which rows start again from zero.
// The net column is redone after the steps because it depends on the new sums.
void NapocetTisicu(Vykaz& rozvaha, const Nastaveni& n, Souhrn& s, Vysledek* v)
{
    for (int k = 1; k <= 5; ++k) napocetKroku(k, rozvaha, true, v);
    if (n.typOrg == QLatin1String("1"))
        for (Radek& r : rozvaha.radky)
            if (r.vyp3.trimmed() == QLatin1String("A")) r.ct[2] = r.ct[0] - r.ct[1];
    souhrnRozvahy(rozvaha, n, s);
}

// Changes nothing in the statement. A filled zprava is a refusal; otazka with castka is a proposal
// whose signed amount suits ProvedKorekci. A row that does not exist leaves both texts unset.
KorekceRadku PripravKorekci(Vykaz& rozvaha, const Nastaveni& n, int radek)
{
    KorekceRadku k;
    const RozdilAP d = RozdilAktivPasiv(rozvaha, n);
    if (d.rozdil == Currency()) {
        k.zprava = QStringLiteral("Aktiva a pasiva jsou shodná !\rKorekce výpočtu není zapotřebí !");
        return k;
    }
    const Radek* r = rozvaha.najdi(radek);
    if (!r) return k;
    if (r->nap == 1) {
        k.zprava = QStringLiteral("Vybraný řádek č.%1 je nápočtový !\r"
                                  "Korekci musíte provést na řádku, který není nápočtový !").arg(radek);
        return k;
    }
    const bool aktiva = n.typOrg == QLatin1String("1") ? radek < d.pasivaRadek : radek <= d.aktivaRadek;
    const bool odecist = (aktiva && d.rozdil > Currency()) || (!aktiva && d.rozdil < Currency());
    k.otazka = QStringLiteral("Rozdíl aktiv a pasiv (%1 tis.Kč)\rbude %2 řádku č.%3!")
                   .arg(d.rozdil.toString(0), odecist ? QStringLiteral("odečten od") : QStringLiteral("připočten k"))
                   .arg(radek);
    k.castka = aktiva ? -d.rozdil : d.rozdil;
    return k;
}

void ProvedKorekci(Vykaz& rozvaha, const Nastaveni& n, Souhrn& s, int radek, Currency castka)
{
    if (Radek* r = rozvaha.najdi(radek)) r->ct[0] += castka;
    NapocetTisicu(rozvaha, n, s);
}

void NapoctyVykazu(Vykaz& vykaz, const Nastaveni& n, Souhrn& s, Vysledek& v) { napoctyVykazu(vykaz, n, s, v); }

Vysledek Spocti(const Vstup& v)
{
    Vysledek out;
    if (v.vazby.empty()) {
        out.zprava = QString::fromUtf8(ZpravaPrazdnaOsnova);
        return out;
    }
    Vypocet w{v, out, {}};
    const auto [typR, typV] = TypyVykazu(v.nastaveni.typOrg);
    out.rozvaha.typ = typR;
    out.vysledovka.typ = typV;
    out.prubeh << QStringLiteral("Výpočet rozvahy ...");
    w.vypoctiVykaz(out.rozvaha, v.radkyRozvahy, v.soucty);
    out.prubeh << QStringLiteral("Výpočet výsledovky ...");
    // The profit and loss may have sums of its own, which VypocetVykazu supplies from a second
    // run; without them both statements share the same ones.
    w.vypoctiVykaz(out.vysledovka, v.radkyVysledovky, v.souctyVysledovky ? *v.souctyVysledovky : v.soucty);
    out.spocteno = true;
    if (out.chybaVykazu) out.zprava = QString::fromUtf8(ZpravaChyby);
    else if (!out.chyby.empty()) out.zprava = QString::fromUtf8(ZpravaChybyCis);
    return out;
}

namespace {

std::vector<UcetSoucty> obratyU053(MemTable& t)
{
    std::vector<UcetSoucty> v;
    for (t.First(); !t.Eof(); t.Next()) {
        UcetSoucty u;
        const auto c = [&](const char* n) { return t.FieldByName(QLatin1String(n)).AsCurrency(); };
        // Trimmed to match the trimmed keys of NactiVazby; a padded number would not find its
        // links.
        u.ucet = t.FieldByName("Ucet").AsString().trimmed();
        u.stred = t.FieldByName("Stred").AsString().trimmed();
        u.psmd = c("PSMD"); u.psdal = c("PSDAL");
        u.obratMD = c("ObratMD"); u.obratDAL = c("ObratDAL");
        u.obratObdMD = c("ObratObdMD"); u.obratObdDAL = c("ObratObdDAL");
        u.hospCinnost = t.FieldByName("HospCinnost").AsInteger();
        v.push_back(u);
    }
    return v;
}

}  // namespace

Vysledek VypocetVykazu(db::Transaction& t, const Nastaveni& n, const Zadani& z, const KontextU053& k)
{
    return VypocetVykazu(t, t, n, z, k);
}

// The periods run from the first month of the previous year to 90, for example 202301 to 202390
// when rok is 2024. Turnovers come from archiv, links and rows from t. n is passed unchanged, so
// row numbers that depend on the year follow the current one.
Vysledek VypocetMinulehoRoku(db::Transaction& t, db::Transaction& archiv, const Nastaveni& n, const KontextU053& kMinuly)
{
    Zadani z;
    z.obdobi1 = (n.rok - 1) * 100 + 1;
    z.obdobi2 = (n.rok - 1) * 100 + 90;
    return VypocetVykazu(t, archiv, n, z, kMinuly);
}

Vysledek VypocetVykazu(db::Transaction& t, db::Transaction& tObraty, const Nastaveni& n, const Zadani& z,
                       const KontextU053& k)
{
    Vstup in;
    in.nastaveni = n;
    in.vazby = NactiVazby(t);
    if (in.vazby.empty()) {
        Vysledek out;
        out.zprava = QString::fromUtf8(ZpravaPrazdnaOsnova);
        return out;
    }
    ParametryU053 p;
    p.obdobi1 = z.obdobi1;
    p.obdobi2 = z.obdobi2;
    const auto datumy = DatumyObdobi(z.obdobi1, z.obdobi2);
    if (!datumy) {
        Vysledek out;
        out.zprava = QString::fromUtf8(ZpravaObdobi);
        return out;
    }
    p.dleData = z.datum1.isValid() && z.datum2.isValid();
    p.datum1 = p.dleData ? z.datum1 : datumy->first;
    p.datum2 = p.dleData ? z.datum2 : datumy->second;
    MemTable u053;
    VypocetU053(u053, p, tObraty, k);
    const std::vector<UcetSoucty> obraty = obratyU053(u053);
    if (obraty.empty()) {
        Vysledek out;
        out.zprava = QString::fromUtf8(ZpravaZadneUdaje);
        return out;
    }
    in.soucty = SoucetObratu(obraty, n);
    if (n.typOrg > QLatin1String("1")) {
        db::Query q(tObraty, QStringLiteral("select count(*) as Pocet from HC51 where HospCinnost = 1"));
        q.ExecQuery();
        // The second run reuses u053, which is why obraty was copied out before it. Without such a
        // centre souctyVysledovky stays unset and Spocti falls back on soucty.
        if (q.field(0).AsInteger() > 0) {
            p.typ = 1;
            VypocetU053(u053, p, tObraty, k);
            in.souctyVysledovky = SoucetObratu(obratyU053(u053), n);
        }
    }
    const auto [typR, typV] = TypyVykazu(n.typOrg);
    in.radkyRozvahy = NactiRadky(t, typR);
    in.radkyVysledovky = NactiRadky(t, typV);
    Vysledek out = Spocti(in);
    out.soucty = in.soucty;
    out.obraty = obraty;
    Currency vynosy;
    for (const UcetSoucty& u : obraty)
        if (u.ucet.startsWith(QLatin1Char('6'))) vynosy += u.obratDAL - u.obratMD;
    out.vynosy = Zaokrouhli(0, vynosy);
    return out;
}

std::vector<Radek> NactiRadky(db::Transaction& t, int typ)
{
    std::vector<Radek> v;
    db::Query q(t, QStringLiteral("SELECT * FROM UC10 WHERE TYP = :TYP ORDER BY RADEK"));
    q.ParamByName("TYP").setInteger(typ);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Radek r;
        const auto s = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
        const auto c = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
        r.radek = q.FieldByName("RADEK").AsInteger();
        r.txt1 = s("TXT1"); r.txt2 = s("TXT2"); r.txt3 = s("TXT3");
        r.zk = s("ZK"); r.vyp3 = s("VYP3"); r.uroven = s("UROVEN");
        for (int k = 0; k < 5; ++k) {
            r.krok[size_t(k)] = cislo(q.FieldByName(QStringLiteral("KROK%1").arg(k + 1)).AsString());
            r.zn[size_t(k)] = q.FieldByName(QStringLiteral("ZN%1").arg(k + 1)).AsString();
        }
        r.mr1 = c("MR1"); r.mr2 = c("MR2"); r.mt1 = c("MT1"); r.mt2 = c("MT2");
        r.radekEpo = q.FieldByName("RADEKEPO").AsInteger();
        r.radekTisk1 = q.FieldByName("RADEKTISK1").AsInteger();
        r.radekTisk2 = q.FieldByName("RADEKTISK2").AsInteger();
        v.push_back(r);
    }
    return v;
}

std::map<QString, Vazby> NactiVazby(db::Transaction& t)
{
    std::map<QString, Vazby> m;
    db::Query q(t, QStringLiteral("SELECT UCET, TYP, ROAK, ROPAK, ROS, ROPA, ROPPA, VY, VYP, VYS FROM HC01"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const auto n = [&](int i) { return cislo(q.field(i).AsString()); };
        // Columns are read by position, so the SELECT list and the order here must change
        // together; TYP is second in the query but goes last into Vazby.
        m[q.field(0).AsString().trimmed()] = Vazby{n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(1)};
    }
    return m;
}

}  // namespace vykazy
