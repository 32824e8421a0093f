#include "payroll/podani/vyuctovanidane.h"
#include "accounting/dph/pisemnost.h"

namespace podani {

HodnotyVyuctovani::HodnotyVyuctovani(const QVariantMap& radek)
{
    for (auto i = radek.cbegin(); i != radek.cend(); ++i) h_.insert(i.key().toLower(), i.value());
}

bool HodnotyVyuctovani::nenulova(const QString& pole) const
{
    const QString c = pisemnost::Castka((*this)[pole]);
    return !c.isEmpty() && c != QLatin1String("0");
}

namespace {

QString dvoumistne(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString datum(const QVariant& x)
{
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
        const QVariant pocet = v[QStringLiteral("PZam_") + dvoumistne(m)];
        if (pocet.toLongLong() > 0) p.kod(QStringLiteral("poc_zam") + QString::number(m), QString::number(pocet.toLongLong()));
    }
    castkaNenulova(p, v, QStringLiteral("uhrnprepl"), QStringLiteral("UhrnPrepl"));
    castkaNenulova(p, v, QStringLiteral("uhrndopl"), QStringLiteral("UhrnDopl"));
    for (const char* pole : {"kc_dpzii01", "kc_dpzii02", "kc_dpzii03", "kc_dpzii03a", "kc_dpzii04a", "kc_dpzii08", "kc_dpzii09"})
        castkaNenulova(p, v, QLatin1String(pole), QLatin1String(pole));
    p.kod(QStringLiteral("kc_dpzii10"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii10")]));
    p.zavriRadkem();
    vetaP(p, v, platce);
    const QList<std::pair<QString, QString>> sloupce = {
        {"kc_dpzi01", "SL1_"}, {"kc_dpzi02", "SL2_"}, {"kc_dpzi04", "SL4_"}, {"kc_dpzi05", "SL5_"},
        {"kc_dpzi08", "SL8_"}, {"kc_dpzi09", "SL9_"}, {"kc_dpzi11", "SL11_"}};
    mesice(p, v, sloupce);
    for (int i = 1; i <= 3; ++i) {
        const QString castka = QStringLiteral("Uhrnprepl_C%1").arg(i);
        if (!v.nenulova(castka)) continue;
        p.veta(QStringLiteral("VetaG"));
        p.kod(QStringLiteral("uhrnprepl_c"), pisemnost::Castka(v[castka]));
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
    p.kod(QStringLiteral("kc_dpsii01"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii01")]));
    p.kod(QStringLiteral("kc_dpsii04"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii09")]));
    p.kod(QStringLiteral("kc_dpsii05"), pisemnost::Castka(v[QStringLiteral("Kc_dpzii10")]));
    p.zavriRadkem();
    vetaP(p, v, platce);
    const QList<std::pair<QString, QString>> sloupce = {
        {"kc_dpsi01", "SL1_"}, {"kc_dpsi02", "SL2_"}, {"kc_dpsi08a", "SL9_"}, {"kc_dpsi10", "SL11_"}};
    mesice(p, v, sloupce);
    p.veta(QStringLiteral("VetaS"));
    for (const auto& [atribut, pole] : sloupce)
        p.kod(QStringLiteral("s_") + atribut, pisemnost::Castka(v[pole + QStringLiteral("13")]));
    p.zavriRadkem();
    p.dokonci();
    return p.bajty();
}

QString NazevSouboruVyuctovani(bool srazkova, const QDate& konec)
{
    return (srazkova ? QStringLiteral("DPSVD2-") : QStringLiteral("DPZVD6-")) + QString::number(konec.year()) + QStringLiteral(".XML");
}

QString ZpravaZapsanehoVyuctovani(bool srazkova, const QString& cesta)
{
    QString z = QStringLiteral("Byl zapsán soubor ") + cesta + QStringLiteral("\nPokračujte ve zpracování souboru na daňovém portále");
    return z + (srazkova ? QStringLiteral("\n") : QStringLiteral("\nVyplňte přílohu 1 - Počet zaměstnaců ke dni 1.12."));
}

}   // namespace podani
