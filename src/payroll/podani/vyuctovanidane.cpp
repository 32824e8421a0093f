/*
 * Computes the employer's yearly income-tax statement from monthly payroll sums and writes it as
 * XML in one of two layouts, DPZVD6 for advances and DPSVD2 for withholding tax. SpoctiVyuctovani
 * fills a row of named values whose month columns end in 01 to 12, then SpoctiSouhrn adds the
 * year's totals under the suffix 13 and the summary lines. The file writers compute no amounts;
 * they read the row through HodnotyVyuctovani, so the totals must be in it before a file is
 * written. The field names are the contract between the two halves.
 */
#include "payroll/podani/vyuctovanidane.h"
#include "accounting/dph/pisemnost.h"

namespace podani {

HodnotyVyuctovani::HodnotyVyuctovani(const QVariantMap& radek)
{
    // Keys are kept in lower case because the two halves spell them differently: the calculation
    // stores Kc_dpzii01, the DPZVD6 writer asks for kc_dpzii01.
    for (auto i = radek.cbegin(); i != radek.cend(); ++i) h_.insert(i.key().toLower(), i.value());
}

bool HodnotyVyuctovani::nenulova(const QString& pole) const
{
    // Judges the amount as it would be written, not the raw value, so an amount that comes out as
    // "0" counts as zero, as does one with no text at all.
    const QString c = pisemnost::Castka((*this)[pole]);
    return !c.isEmpty() && c != QLatin1String("0");
}

namespace {

QString dvoumistne(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString datum(const QVariant& x)
{
    // The calculation stores Od and Do as QDate; a value of another type is read as a date with
    // time and loses the time.
    return pisemnost::Datum(x.typeId() == QMetaType::QDate ? x.toDate() : x.toDateTime().date());
}

// An amount written only when it is not zero.
void castkaNenulova(pisemnost::Pisemnost& p, const HodnotyVyuctovani& v, const QString& atribut, const QString& pole)
{
    if (v.nenulova(pole)) p.kod(atribut, pisemnost::Castka(v[pole]));
}

void vetaP(pisemnost::Pisemnost& p, const HodnotyVyuctovani& v, const PlatceDane& o)
{
    p.veta(QStringLiteral("VetaP"));
    // A name of a legal entity decides the type: P when there is one, F when it is empty or only
    // blanks.
    p.kod(QStringLiteral("typ_ds"), o.nazevPO.trimmed().isEmpty() ? QStringLiteral("F") : QStringLiteral("P"));
    p.udaj(QStringLiteral("c_pracufo"), o.kodUzPrac.trimmed());
    p.udaj(QStringLiteral("dic"), pisemnost::DicBezStatu(o.dic.trimmed()));
    p.udaj(QStringLiteral("zkrobchjm"), o.nazevPO.trimmed());
    p.udaj(QStringLiteral("prijmeni"), o.prijmeniFO.trimmed());
    p.udaj(QStringLiteral("jmeno"), o.jmenoFO.trimmed());
    for (const char* pole : {"sest_jmeno", "sest_prijmeni", "sest_email", "sest_titul", "sest_telef"})
        p.udaj(QLatin1String(pole), v[QLatin1String(pole)].toString().trimmed());
    p.udaj(QStringLiteral("opr_jmeno"), o.jmenoOpravnene.trimmed());
    p.udaj(QStringLiteral("opr_prijmeni"), o.prijmeniOpravnene.trimmed());
    p.udaj(QStringLiteral("opr_postaveni"), o.postaveni.trimmed());
    p.udaj(QStringLiteral("ulice"), o.ulice.trimmed());
    p.udaj(QStringLiteral("c_pop"), o.cisloPopisne.trimmed());
    p.udaj(QStringLiteral("c_orient"), o.cisloOrientacni.trimmed());
    p.udaj(QStringLiteral("naz_obce"), o.obec.trimmed());
    p.udaj(QStringLiteral("psc"), o.psc.trimmed());
    p.zavriRadkem();
}

// The statement's head common to both layouts, up to its target office.
void zahlavi(pisemnost::Pisemnost& p, const HodnotyVyuctovani& v, const PlatceDane& o, const QString& uladis)
{
    p.kod(QStringLiteral("zdobd_od"), datum(v[QStringLiteral("Od")]));
    p.kod(QStringLiteral("zdobd_do"), datum(v[QStringLiteral("Do")]));
    p.kod(QStringLiteral("k_uladis"), uladis);
    p.udaj(QStringLiteral("c_ufo_cil"), o.kodFU.trimmed());
}

pisemnost::Pisemnost obalka(const QString& dokument)
{
    return pisemnost::Pisemnost({dokument, QStringLiteral("07.01"), pisemnost::NazevSW(), pisemnost::VerzeSW()});
}

// The months' rows: each month's record even when all of it is zero.
void mesice(pisemnost::Pisemnost& p, const HodnotyVyuctovani& v, const QList<std::pair<QString, QString>>& sloupce)
{
    for (int m = 1; m <= 12; ++m) {
        p.veta(QStringLiteral("VetaO"));
        p.kod(QStringLiteral("mesic"), QString::number(m));
        // The month is padded to two digits to match the row's columns: SL1_ and month 3 read
        // SL1_03.
        for (const auto& [atribut, pole] : sloupce) castkaNenulova(p, v, atribut, pole + dvoumistne(m));
        p.zavriRadkem();
    }
}

}   // namespace

QByteArray SouborDPZVD6(const HodnotyVyuctovani& v, const PlatceDane& platce)
{
    pisemnost::Pisemnost p = obalka(QStringLiteral("DPZVD6"));
    p.veta(QStringLiteral("VetaD"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("VD6"));
    p.kod(QStringLiteral("vdadpz_typ"), QStringLiteral("B"));
    zahlavi(p, v, platce, QStringLiteral("DPZ"));
    for (int m = 1; m <= 12; ++m) {
        // The row's column is padded but the attribute is not: PZam_03 goes out as poc_zam3. A
        // month without a positive count gets no attribute.
        const QVariant pocet = v[QStringLiteral("PZam_") + dvoumistne(m)];
        if (pocet.toLongLong() > 0) p.kod(QStringLiteral("poc_zam") + QString::number(m), QString::number(pocet.toLongLong()));
    }
    castkaNenulova(p, v, QStringLiteral("uhrnprepl"), QStringLiteral("UhrnPrepl"));
    castkaNenulova(p, v, QStringLiteral("uhrndopl"), QStringLiteral("UhrnDopl"));
    for (const char* pole : {"kc_dpzii01", "kc_dpzii02", "kc_dpzii03", "kc_dpzii03a", "kc_dpzii04a", "kc_dpzii08", "kc_dpzii09"})
        castkaNenulova(p, v, QLatin1String(pole), QLatin1String(pole));
    // Written even when it is zero, unlike the summary lines before it.
    p.kod(QStringLiteral("kc_dpzii10"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii10")]));
    p.zavriRadkem();
    vetaP(p, v, platce);
    // One list serves both the monthly records and the totals in VetaS, which only add the prefix
    // s_, so a column added here appears in both.
    const QList<std::pair<QString, QString>> sloupce = {
        {"kc_dpzi01", "SL1_"}, {"kc_dpzi02", "SL2_"}, {"kc_dpzi04", "SL4_"}, {"kc_dpzi05", "SL5_"},
        {"kc_dpzi08", "SL8_"}, {"kc_dpzi09", "SL9_"}, {"kc_dpzi11", "SL11_"}};
    mesice(p, v, sloupce);
    for (int i = 1; i <= 3; ++i) {
        const QString castka = QStringLiteral("Uhrnprepl_C%1").arg(i);
        // An unused slot has no amount and so produces no record.
        if (!v.nenulova(castka)) continue;
        p.veta(QStringLiteral("VetaG"));
        p.kod(QStringLiteral("uhrnprepl_c"), pisemnost::Castka(v[castka]));
        // The slot holds the whole period, of which the file takes the month: 202403 gives 3.
        p.kod(QStringLiteral("mesic_06"), QString::number(v[QStringLiteral("Mesic_06%1").arg(i)].toInt() % 100));
        p.zavriRadkem();
    }
    p.veta(QStringLiteral("VetaS"));
    for (const auto& [atribut, pole] : sloupce) castkaNenulova(p, v, QStringLiteral("s_") + atribut, pole + QStringLiteral("13"));
    p.zavriRadkem();
    p.dokonci();
    return p.bajty();
}

QByteArray SouborDPSVD2(const HodnotyVyuctovani& v, const PlatceDane& platce)
{
    pisemnost::Pisemnost p = obalka(QStringLiteral("DPSVD2"));
    p.veta(QStringLiteral("VetaD"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("VD2"));
    p.kod(QStringLiteral("dapdps_forma"), QStringLiteral("B"));
    p.kod(QStringLiteral("c_drp"), QStringLiteral("772"));
    zahlavi(p, v, platce, QStringLiteral("DPS"));
    // This layout has no row fields of its own; it renames lines of the shared summary, for
    // instance Kc_dpzii09 to kc_dpsii04.
    p.kod(QStringLiteral("kc_dpsii01"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii01")]));
    p.kod(QStringLiteral("kc_dpsii04"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii09")]));
    p.kod(QStringLiteral("kc_dpsii05"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii10")]));
    p.zavriRadkem();
    vetaP(p, v, platce);
    const QList<std::pair<QString, QString>> sloupce = {
        {"kc_dpsi01", "SL1_"}, {"kc_dpsi02", "SL2_"}, {"kc_dpsi08a", "SL9_"}, {"kc_dpsi10", "SL11_"}};
    mesice(p, v, sloupce);
    p.veta(QStringLiteral("VetaS"));
    // The year's totals are stated even when zero, while the monthly records above leave zeros
    // out.
    for (const auto& [atribut, pole] : sloupce)
        p.kod(QStringLiteral("s_") + atribut, pisemnost::Castka(v[pole + QStringLiteral("13")]));
    p.zavriRadkem();
    p.dokonci();
    return p.bajty();
}

namespace {

Currency hodnota(const QVariantMap& r, const QString& pole)
{
    // A row may hold Currency values set by the calculation or plain values from elsewhere. The
    // latter go through their written form, and what cannot be parsed counts as zero.
    const QVariant x = r.value(pole);
    if (x.metaType() == QMetaType::fromType<Currency>()) return x.value<Currency>();
    return Currency::parse(pisemnost::Castka(x)).value_or(Currency());
}

void nastav(QVariantMap& r, const QString& pole, Currency c) { r[pole] = QVariant::fromValue(c); }

Currency absolutni(Currency c) { return c < Currency() ? -c : c; }

// "Jméno Příjmení Titul": the first word is the name, the next the surname,
// the rest the title; one word alone is no name but the surname.
void kontakt(QVariantMap& r, const QString& povereny)
{
    // Only the first 30 characters are used. "Jan Novák Ing." gives the name Jan, the surname
    // Novák and the title Ing.
    const QString t = povereny.left(30);
    const int m = t.indexOf(QLatin1Char(' '));
    r[QStringLiteral("sest_jmeno")] = m < 0 ? QString() : t.left(m);
    const QString zbytek = (m < 0 ? t : t.mid(m + 1)).left(30);
    const int n = zbytek.indexOf(QLatin1Char(' '));
    r[QStringLiteral("sest_prijmeni")] = n < 0 ? zbytek : zbytek.left(n);
    r[QStringLiteral("sest_titul")] = n < 0 ? QString() : zbytek.mid(n + 1);
}

}   // namespace

// The months must come in ascending order and from one year: the negative remainder passes from
// each to the next, and Obdobi, Od and Do keep the values of the last one. With no months those
// three stay unset.
VypocetVyuctovani SpoctiVyuctovani(const std::vector<MesicDane>& mesice, bool srazkova, const QString& povereny,
                                   const QString& email, const QString& telefon)
{
    VypocetVyuctovani v;
    QVariantMap& r = v.radek;
    kontakt(r, povereny);
    r[QStringLiteral("sest_email")] = email;
    r[QStringLiteral("sest_telef")] = telefon;
    Currency prepl, dopl, prenos;
    int slot = 1;
    for (const MesicDane& m : mesice) {
        // A period is year times 100 plus month: 202403 gives the suffix 03 and the year 2024.
        const QString mm = dvoumistne(m.obdobi % 100);
        const int rok = m.obdobi / 100;
        r[QStringLiteral("Obdobi")] = m.obdobi;
        r[QStringLiteral("Od")] = QDate(rok, 1, 1);
        r[QStringLiteral("Do")] = QDate(rok, 12, 31);
        auto pole = [&](const char* sloupec) { return QLatin1String(sloupec) + mm; };
        if (srazkova) {
            // Withholding tax has no overpayments or bonuses here, so its four columns carry the
            // same amount and the carrying below is skipped.
            const Currency sl1 = m.srazDan + m.korDP;
            for (const char* s : {"SL1_", "SL2_", "SL9_", "SL11_"}) nastav(r, pole(s), sl1);
            continue;
        }
        r[pole("PZam_")] = m.pocetZalDan;
        const Currency sl1 = m.zalohaDan + m.solDan + m.korDP - m.slevaDan + m.bonus;
        // The sign of vyrDanBo is ignored, that of vyrDan is reversed. With sl1 1000, vyrDan -300,
        // vyrDanBo 200 and no bonus, sl4 is 100, sl5 is 200 and SL9 is 700. In SL9 both the bonus
        // and vyrDanBo cancel out.
        const Currency sl4 = -m.vyrDan - absolutni(m.vyrDanBo);
        const Currency sl5 = absolutni(m.vyrDanBo) + m.bonus;
        prepl += sl4;
        dopl += absolutni(m.vyrDanBo);
        if (!sl4.isZero()) {
            // There are three slots, so from the fourth non-zero month on the third is
            // overwritten, though UhrnPrepl still includes every month. The warning has to be
            // built before the overwrite, as it reads the period being replaced from Mesic_063.
            if (slot > 3)
                v.upozorneni << QStringLiteral("Přeplatek za období %1 (%2) nahradil ve třetím řádku přeplatek za období %3")
                                    .arg(m.obdobi).arg(pisemnost::Castka(sl4)).arg(r.value(QStringLiteral("Mesic_063")).toInt());
            nastav(r, QStringLiteral("Uhrnprepl_C%1").arg(std::min(slot, 3)), sl4);
            r[QStringLiteral("Mesic_06%1").arg(std::min(slot, 3))] = m.obdobi;
            ++slot;
        }
        // SL11 does not go below zero; a shortfall moves to the next month. After -200 in January,
        // January states 0 and a February of 500 states 300. SL9 keeps the amounts before this
        // carrying.
        Currency sl11 = sl1 - sl4 - sl5 + prenos;
        prenos = sl11 < Currency() ? sl11 : Currency();
        if (sl11 < Currency()) sl11 = Currency();
        nastav(r, pole("SL1_"), sl1);
        nastav(r, pole("SL2_"), sl1);
        nastav(r, pole("SL4_"), sl4);
        nastav(r, pole("SL5_"), sl5);
        nastav(r, pole("SL8_"), sl4 + sl5);
        nastav(r, pole("SL9_"), sl1 - sl4 - sl5);
        nastav(r, pole("SL11_"), sl11);
    }
    // What the last month could not absorb has no later month to go to, so the user is told.
    if (prenos < Currency())
        v.upozorneni << QStringLiteral("Po prosinci zůstává nevyrovnaná záporná částka %1 Kč").arg(pisemnost::Castka(prenos));
    nastav(r, QStringLiteral("UhrnPrepl"), prepl);
    nastav(r, QStringLiteral("UhrnDopl"), dopl);
    // Has to come last, since it sums the month columns filled above.
    SpoctiSouhrn(r);
    return v;
}

// Works from the row alone and overwrites its own results, so it can be run again after the months
// change. Kc_dpzii03 and Kc_dpzii04a are inputs it reads but does not set; when absent they count
// as zero, as do missing months.
void SpoctiSouhrn(QVariantMap& r)
{
    for (const char* s : {"SL1_", "SL2_", "SL4_", "SL5_", "SL8_", "SL9_", "SL11_"}) {
        Currency rok;
        for (int m = 1; m <= 12; ++m) rok += hodnota(r, QLatin1String(s) + dvoumistne(m));
        nastav(r, QLatin1String(s) + QStringLiteral("13"), rok);
    }
    const Currency r1 = hodnota(r, QStringLiteral("SL1_13"));
    const Currency r2 = hodnota(r, QStringLiteral("SL4_13"));
    const Currency r4 = hodnota(r, QStringLiteral("SL5_13"));
    const Currency r9 = hodnota(r, QStringLiteral("SL11_13"));
    nastav(r, QStringLiteral("Kc_dpzii01"), r1);
    nastav(r, QStringLiteral("Kc_dpzii02"), r2);
    nastav(r, QStringLiteral("Kc_dpzii03a"), r4);
    nastav(r, QStringLiteral("Kc_dpzii09"), r9);
    const Currency r8 = r1 - r2 + hodnota(r, QStringLiteral("Kc_dpzii03")) - r4 + hodnota(r, QStringLiteral("Kc_dpzii04a"));
    nastav(r, QStringLiteral("Kc_dpzii08"), r8);
    // With both inputs zero this equals the shortfall left after the last month, sign reversed.
    // Months of 500 and -200 in SL9 give 500 and 0 in SL11, so r9 is 500, r8 is 300 and the
    // difference is 200.
    nastav(r, QStringLiteral("Kc_dpzii10"), r9 - r8);
}

QString NazevSouboruVyuctovani(bool srazkova, const QDate& konec)
{
    // The year comes from the end of the period: 31 December 2024 gives DPZVD6-2024.XML.
    return (srazkova ? QStringLiteral("DPSVD2-") : QStringLiteral("DPZVD6-")) + QString::number(konec.year()) + QStringLiteral(".XML");
}

QString ZpravaZapsanehoVyuctovani(bool srazkova, const QString& cesta)
{
    QString z = QStringLiteral("Byl zapsán soubor ") + cesta + QStringLiteral("\nPokračujte ve zpracování souboru na daňovém portále");
    // Only the DPZVD6 message reminds the user of attachment 1, which SouborDPZVD6 does not write.
    return z + (srazkova ? QStringLiteral("\n") : QStringLiteral("\nVyplňte přílohu 1 - Počet zaměstnaců ke dni 1.12."));
}

}   // namespace podani
