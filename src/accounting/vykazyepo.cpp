/*
 * Turns the computed statements and the firm's details into the income-tax return sent to the
 * portal. SestavDPPO drives it: the accounting year picks the version, missing details end the
 * work early, and then the records go into one envelope in a fixed order. The tax part is in whole
 * crowns and comes from a single profit row, while the statement records are in thousands and pass
 * through the row filters first. The output is filled only after the finished bytes pass the
 * structure check, so a result with `chyba` set carries no rows, bytes or file name.
 */
#include "accounting/vykazyepo.h"
#include <algorithm>
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/strukturapisemnosti.h"
#include "shared/text/rounding.h"

namespace vykazy {

namespace {

QString cislo(Currency c) { return pisemnost::Castka(Zaokrouhli(0, c)); }

QString datum(const QDate& d) { return pisemnost::Datum(d); }

// The rows as the page shows them: display order, its filters.
std::vector<const Radek*> zobrazene(const Vykaz& v, const UdajeDPPO& u)
{
    // The result points into `v.radky`, so it is valid only while that Vykaz lives and its vector
    // is not changed.
    std::vector<const Radek*> r;
    for (const Radek& x : v.radky) {
        if (u.zkracena && x.zk.trimmed() != QLatin1String("A")) continue;
        // The test looks at crowns, not thousands. A row of 300 crowns therefore stays here
        // although its thousands are 0, and the zero tests in SestavDPPO decide whether it gets a
        // record.
        if (u.bezNul && x.ck[0] == Currency() && x.ck[1] == Currency() && x.ck[2] == Currency() && x.mr1 == Currency() &&
            x.mr2 == Currency())
            continue;
        r.push_back(&x);
    }
    // The sort is stable, so rows sharing a print position keep their row-number order.
    std::stable_sort(r.begin(), r.end(), [](const Radek* a, const Radek* b) { return a->radekTisk1 < b->radekTisk1; });
    return r;
}

}  // namespace

int SazbaDanePO(int rok) { return rok >= 2024 ? 21 : 19; }

DanPO DanPrijmuPO(Currency vysledek, int rok)
{
    DanPO d;
    d.vysledek = Zaokrouhli(0, vysledek);
    d.sazba = SazbaDanePO(rok);
    if (d.vysledek > Currency()) {
        // Dividing the raw value by the scale gives whole crowns, and the integer division by 1000
        // then cuts the rest off. A profit of 1 234 567 gives a base of 1 234 000 and, at 21
        // percent, a tax of 259 140. For a loss or zero the block is skipped and base and tax stay
        // 0.
        d.zaklad = Currency::fromInt(d.vysledek.raw() / Currency::Scale / 1000 * 1000);
        d.dan = Zaokrouhli(0, d.zaklad * Currency::fromInt(d.sazba) / Currency::fromInt(100));
    }
    return d;
}

// Both limits belong to version 8: 2014 gives 7, 2015 and 2020 give 8, 2021 gives 9.
int VerzeDPPO(int rok) { return rok > 2020 ? 9 : rok < 2015 ? 7 : 8; }

VystupDPPO SestavDPPO(const UdajeDPPO& u, const Vysledek& v)
{
    VystupDPPO out;
    const int verze = VerzeDPPO(u.rok);
    const QString kat = u.katUj.trimmed().toUpper();
    // The length has to be tested as well, because `contains` also accepts an empty text and a run
    // such as "ML".
    if (verze == 9 && (kat.size() != 1 || !QStringLiteral("MLSV").contains(kat))) {
        out.chyba = QStringLiteral("Kategorie účetní jednotky musí být jedno z písmen M, L, S, V !");
        return out;
    }
    // The tax office the return goes to is a field the portal requires.
    if (verze == 9 && u.kodFU.trimmed().isEmpty()) {
        out.chyba = QStringLiteral("Není zadán kód finančního úřadu (nastavení parametrů účetnictví, záložka DPH) !");
        return out;
    }
    // The envelope names this program, as every filing of the firm does; the
    // version 9 is written in its current structure.
    const QString verzePis = verze == 7 ? QStringLiteral("06.02") : verze == 8 ? QStringLiteral("01.01") : QStringLiteral("05.01");
    pisemnost::Pisemnost p({QStringLiteral("DPPDP%1").arg(verze), verzePis,
                            pisemnost::NazevSW(), pisemnost::VerzeSW(), true});
    using A = QList<std::pair<QString, QString>>;
    const auto U = [](const QString& s) { return pisemnost::Pisemnost::Unik(s.trimmed()); };

    QDate dUv;
    // A range reaching past the year's last ordinary period is dated to the last day of the year.
    // Otherwise the date is the end of the month of `obdobi2`: 202102 gives 1 February, plus a
    // month, minus a day, so 28 February 2021. The clamp keeps the month valid for period numbers
    // outside 1 to 12.
    if (u.obdobi2 > u.obdobiKonceRoku) dUv = u.datum3112;
    else {
        const QDate prvni(u.obdobi2 / 100, std::clamp(u.obdobi2 % 100, 1, 12), 1);
        dUv = prvni.addMonths(1).addDays(-1);
    }
    A d{{"k_uladis", "DPP"}, {"c_ufo_cil", U(u.kodFU)},
        {"typ_popldpp", verze != 7 && u.typ.trimmed() == QLatin1String("2") ? "3" : "1"}};
    if (!u.okec.trimmed().isEmpty()) d << std::pair<QString, QString>{"c_nace", U(u.okec)};
    d << A{{"dapdpp_forma", "B"}, {"typ_dapdpp", "A"}, {"typ_zo", "A"}, {"zdobd_od", datum(u.datum0101)},
        {"zdobd_do", datum(u.datum3112)}, {"p_pr_2od", "1"}, {"uc_zav", "A"},
        {"uv_vyhl", u.typOrg == QLatin1String("2") ? "504" : "500"}, {"d_uv", datum(dUv)},
        {"uv_rozsah", u.zkracena ? "Z" : "P"}};
    if (verze != 7) d << std::pair<QString, QString>{"spoj_zahr", "N"};
    d << std::pair<QString, QString>{"dokument", QStringLiteral("DP%1").arg(verze)};
    if (verze == 9) d << std::pair<QString, QString>{"kat_uj", kat};
    p.vetaNaRadku(QStringLiteral("VetaD"), d);

    // A field the firm left blank is left out: the portal takes no empty text for a number.
    A vetaP;
    const std::pair<const char*, QString> udajeP[] = {
        {"c_pracufo", u.kodUzPrac}, {"dic", pisemnost::DicBezStatu(u.dic)}, {"zkrobchjm", u.nazev},
        {"ulice", u.ulice}, {"c_pop", u.cPop}, {"c_orient", u.cOri}, {"naz_obce", u.misto}, {"psc", u.psc},
        {"c_telef", u.telefon}, {"opr_jmeno", u.jmenoPO}, {"opr_prijmeni", u.prijmPO}, {"opr_postaveni", u.postaveni}};
    for (const auto& [n, h] : udajeP)
        if (!h.trimmed().isEmpty()) vetaP << std::pair<QString, QString>{QString::fromLatin1(n), U(h)};
    p.vetaNaRadku(QStringLiteral("VetaP"), vetaP);

    // `najdi` is not const, so the search runs on a copy. `hv` points into that copy, which must
    // live as long as the pointer is used.
    Vykaz vys = v.vysledovka;
    // The profit row depends on the year as well as the version: 2015 is already version 8 but
    // still reads row 61, and row 49 applies from 2016. When the row is not found, the profit
    // counts as 0 and so does the tax.
    const Radek* hv = vys.najdi(verze != 7 && u.rok >= 2016 ? 49 : 61);
    const DanPO dan = DanPrijmuPO(hv ? hv->ck[0] : Currency(), u.rok);
    const QString vs = cislo(dan.vysledek), zs = cislo(dan.zaklad), ds = cislo(dan.dan);
    // No adjustments are entered between the lines, so the same profit is repeated down to the
    // base, and the same tax from there to the end.
    A o{{"kc_ii10_10", vs}, {"kc_ii200_200", vs}, {"kc_ii_220", vs}, {"kc_ii230_250", vs}, {"kc_ii260_270", zs},
        {"kc_ii270_280", QString::number(dan.sazba)}, {"kc_ii280_290", ds}, {"kc_ii300_310", ds}, {"kc_ii320_330", ds},
        {"kc_ii_340", ds}, {"kc_ii_360", ds}};
    if (verze == 7) o << std::pair<QString, QString>{"c_listu", "1"};
    o << std::pair<QString, QString>{"d_hospvysl", datum(u.datum3112)};
    p.vetaNaRadku(QStringLiteral("VetaO"), o);
    if (verze != 7) p.vetaNaRadku(QStringLiteral("VetaS"), A{{"kc_dpp_i1", cislo(v.vynosy)}});

    // Version 7 writes the type 1 records whatever the organisation type is. The two flags are
    // never true together, so a row gets records of one kind only.
    const bool typ1 = verze == 7 || u.typOrg == QLatin1String("1");
    const bool typ2 = verze != 7 && u.typOrg == QLatin1String("2");
    const auto nula = [](Currency c) { return c == Currency(); };
    const auto t = [](Currency c) { return pisemnost::CastkaKc(c); };
    const auto epo = [](const Radek* r) { return QString::number(r->radekEpo); };
    const auto roz = zobrazene(v.rozvaha, u), vyk = zobrazene(v.vysledovka, u);
    // The structure takes every VetaUR before the first VetaUS.
    std::vector<A> vetyUS;
    for (const Radek* r : roz) {
        const bool a = r->vyp3.trimmed() == QLatin1String("A");
        if (typ1 && a && !(nula(r->ct[0]) && nula(r->ct[1]) && nula(r->ct[2]) && nula(r->mt1)))
            p.vetaNaRadku(QStringLiteral("VetaUA"), A{{"c_radku", epo(r)}, {"kc_brutto", t(r->ct[0])}, {"kc_korekce", t(r->ct[1])},
                                                      {"kc_netto", t(r->ct[2])}, {"kc_netto_min", t(r->mt1)}});
        if (typ2 && !(nula(r->ct[0]) && nula(r->mt1))) {
            A a2{{"c_radku", epo(r)}, {"kc_posledni", t(r->ct[0])}, {"kc_prvni", t(r->mt1)}};
            // Levels up to 3 are written at once, deeper ones wait in `vetyUS` until the loop
            // ends. A level that is not a number converts to 0 and so counts as a top level.
            if (r->uroven.trimmed().toInt() <= 3) p.vetaNaRadku(QStringLiteral("VetaUR"), a2);
            else vetyUS.push_back(a2);
        }
    }
    for (const A& a2 : vetyUS) p.vetaNaRadku(QStringLiteral("VetaUS"), a2);
    for (const Radek* r : vyk) {
        if (typ1 && !(nula(r->ct[0]) && nula(r->mt1))) {
            A a{{"c_radku", epo(r)}};
            // At least one of the two values is nonzero here; the zero one is left out of the
            // record instead of being written as 0.
            if (!nula(r->ct[0])) a << std::pair<QString, QString>{"kc_sled", t(r->ct[0])};
            if (!nula(r->mt1)) a << std::pair<QString, QString>{"kc_min", t(r->mt1)};
            p.vetaNaRadku(QStringLiteral("VetaUB"), a);
        }
        // Rows without a positive `radekEpo` have no number to report under and are skipped.
        if (typ2 && r->radekEpo >= 1 && !(nula(r->ct[0]) && nula(r->mt1))) {
            A a{{"c_radku", epo(r)}};
            if (!nula(r->ct[0])) a << std::pair<QString, QString>{"kc_hlav", t(r->ct[0])};
            if (!nula(r->ct[1])) a << std::pair<QString, QString>{"kc_hosp", t(r->ct[1])};
            if (!nula(r->ct[3])) a << std::pair<QString, QString>{"kc_celkem", t(r->ct[3])};
            p.vetaNaRadku(QStringLiteral("VetaUT"), a);
        }
    }
    // Liabilities need a second pass over the balance sheet, because their records follow those of
    // the profit and loss statement, while the asset records precede them.
    for (const Radek* r : roz)
        if (typ1 && r->vyp3.trimmed() != QLatin1String("A") && !(nula(r->ct[0]) && nula(r->mt1)))
            p.vetaNaRadku(QStringLiteral("VetaUD"), A{{"c_radku", epo(r)}, {"kc_sled", t(r->ct[0])}, {"kc_min", t(r->mt1)}});
    p.dokonci();
    // What the portal's structure refuses is not written at all.
    const QString poruseni = pisemnost::PoruseniStruktury(p.bajty());
    if (!poruseni.isEmpty()) {
        out.chyba = poruseni;
        return out;
    }
    out.radky = p.radky();
    // The byte-order mark is added only now, so the structure check above sees the document
    // without it.
    out.bajty = QByteArray("\xEF\xBB\xBF") + p.bajty();
    out.souborVychozi = QStringLiteral("DPP%1_%2_%3.xml").arg(verze).arg(u.rok).arg(u.ico.trimmed());
    return out;
}

}  // namespace vykazy
