// The real-estate parameter window's data work: its edits, the reading of
// typed values, the write of the row and the SIPO closing.
#include "admin/sluzbar01.h"
#include <QLocale>
#include "platform/db/query.h"

namespace parametryr {

namespace {

using enum DruhPole;
constexpr char R = '1';

constexpr const char* zalozkyR[] = {"Základní", "Nájemné", "Fakturace", "Tisk", "Vyúčtování", "SIPO"};

#define ZAKL "Základní", "Období"
#define PREDANI "Základní", "Prohlášení k předání bytu"
#define PREVZETI "Základní", "Prohlášení k převzetí bytu"
#define SAZBY "Nájemné", "Sazby nájemného"
#define SLUZBY "Nájemné", "Volitelné služby"
#define FAKT "Fakturace", "Položky faktur"
#define TISK "Tisk", "Smlouvy"
#define HODINY "Tisk", "Úřední hodiny"
#define VYUCT "Vyúčtování", "Vyúčtování"
#define REKL "Vyúčtování", "Text - reklamace vyúčtování"
#define PREP "Vyúčtování", "Text - přeplatek vyúčtování"
#define DOPL "Vyúčtování", "Text - nedoplatek vyúčtování"
#define SIPO "SIPO", "SIPO"

// The codes and names of the optional services take what the record of the
// parameters holds (3 and 40 characters).
constexpr PoleNastaveni poleR[] = {
    {ZAKL, "Účetní období - měsíc", R, "MES", Male, Mesic},
    {ZAKL, "Účetní období - rok", R, "ROK", Male, JenCteni},
    {ZAKL, "Měsíční koeficient pro náj.podle §6", R, "MESKOEF", Text, Koeficient},
    {PREDANI, "Prohlášení k předání bytu", R, "TEXTPREDANI", Memo},
    {PREVZETI, "Prohlášení k převzetí bytu", R, "TEXTPREVZETI", Memo},
    {SAZBY, "Sazba na m2 pro byt 1.kategorie", R, "SAZBA1", Desetinne},
    {SAZBY, "Sazba na m2 pro byt 2.kategorie", R, "SAZBA2", Desetinne},
    {SAZBY, "Sazba na m2 pro byt 3.kategorie", R, "SAZBA3", Desetinne},
    {SAZBY, "Sazba na m2 pro byt 4.kategorie", R, "SAZBA4", Desetinne},
    {SAZBY, "Sazba na m2 pro byt 5.kategorie", R, "SAZBA5", Desetinne},
    {SLUZBY, "Název volitelné služby 1", R, "NAZEVREZ1", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 1", R, "KODSREZ1", Velka, 0, nullptr, 3},
    {SLUZBY, "Název volitelné služby 2", R, "NAZEVREZ2", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 2", R, "KODSREZ2", Velka, 0, nullptr, 3},
    {SLUZBY, "Název volitelné služby 3", R, "NAZEVREZ3", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 3", R, "KODSREZ3", Velka, 0, nullptr, 3},
    {SLUZBY, "Název volitelné služby 4", R, "NAZEVREZ4", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 4", R, "KODSREZ4", Velka, 0, nullptr, 3},
    {SLUZBY, "Název volitelné služby 5", R, "NAZEVREZ5", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 5", R, "KODSREZ5", Velka, 0, nullptr, 3},
    {SLUZBY, "Název volitelné služby 6", R, "NAZEVREZ6", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 6", R, "KODSREZ6", Velka, 0, nullptr, 3},
    {SLUZBY, "Název volitelné služby 7", R, "NAZEVREZ7", Text, 0, nullptr, 40},
    {SLUZBY, "Kód volitelné služby 7", R, "KODSREZ7", Velka, 0, nullptr, 3},
    {FAKT, "Položka zálohy na služby", R, "POLZALOHY", Velka},
    {FAKT, "Položka základní nájem", R, "POLNAJEM", Velka},
    {FAKT, "Položka příplatek za podnikání v bytě", R, "POLNAJEMP", Velka},
    {TISK, "Složka pro ukládání smluv", R, "SLOZKASMLUV", Text},
    {HODINY, "Úřední hodiny", R, "TEXTUREDNIHOD", Memo},
    {VYUCT, "Období vyúčtování (rok)", R, "ROKV", Male},
    {VYUCT, "Datum vystavení vyúčtování", R, "DATVYST", Datum},
    {VYUCT, "Datum splatnosti vyúčtování", R, "DATSPLAT", Datum},
    {REKL, "Text - reklamace vyúčtování", R, "TEXTREKLVYUCT", Memo},
    {PREP, "Text - přeplatek vyúčtování", R, "TEXTPREPVYUCT", Memo},
    {DOPL, "Text - nedoplatek vyúčtování", R, "TEXTDOPLVYUCT", Memo},
    {SIPO, "Období změn - měsíc", R, "SIPOMES", Male, Mesic},
    {SIPO, "Období změn - rok", R, "SIPOROK", Male},
    {SIPO, "Číslo organizace", R, "CISORG", Cele},
    {SIPO, "Způsob zápisu změn", R, "SIPOZPUS", Male},
    {SIPO, "Adresář pro export změn", R, "SIPOEXPORT", Text},
    {SIPO, "Adresář pro archivaci změn", R, "SIPOARCHIV", Text},
    {SIPO, "Číslo dávky změn", R, "SIPODAVKA", Cele},
};

#undef ZAKL
#undef PREDANI
#undef PREVZETI
#undef SAZBY
#undef SLUZBY
#undef FAKT
#undef TISK
#undef HODINY
#undef VYUCT
#undef REKL
#undef PREP
#undef DOPL
#undef SIPO

// The coefficient is finer than money: read with the decimal comma or point.
ChybaPole prevezmiKoeficient(const PoleNastaveni& p, const QString& text, ParamRow& r)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        r.set(QString::fromLatin1(p.sloupec), QVariant());
        return {};
    }
    bool ok = false;
    const double k = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || k < 0 || k >= 1000)
        return {QStringLiteral("„%1“ v poli „%2“ není číslo !").arg(t.left(20), NazevPole(p)), &p};
    r.set(QString::fromLatin1(p.sloupec), k);
    return {};
}

} // namespace

std::span<const char* const> Zalozky() { return zalozkyR; }
std::span<const PoleNastaveni> Pole() { return poleR; }

ChybaPole PrevezmiZmeny(const QList<ZmenaPole>& zmeny, ParamRow& r001)
{
    ParamRow r = r001;
    for (const ZmenaPole& z : zmeny) {
        const PoleNastaveni& p = *z.pole;
        if (!r.has(QString::fromLatin1(p.sloupec)) || (p.priznaky & JenCteni)) continue;
        const QString nazev = NazevPole(p);
        if (p.priznaky & Koeficient) {
            if (const ChybaPole ch = prevezmiKoeficient(p, z.text, r)) return ch;
            continue;
        }
        auto [v, chyba] = PrectiHodnotu(p, z.text, nazev);
        if (chyba.isEmpty() && (p.priznaky & Mesic) && (v.toInt() < 1 || v.toInt() > 12))
            chyba = QStringLiteral("V poli „%1“ může být jen měsíc 1 až 12 !").arg(nazev);
        if (chyba.isEmpty()) chyba = ZapisHodnotu(r, p, v, nazev);
        if (!chyba.isEmpty()) return {chyba, &p};
    }
    r001 = r;
    return {};
}

TVysledekUkonu ZapisR001(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& r001)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Nastavení parametrů");
    u.popis = QStringLiteral("QX Reality - nastavení parametrů");
    u.klice = mesNacteny.toString();
    u.rutina = QStringLiteral("TFormR01.ZapisR001");
    u.zprava = QStringLiteral("Nastavení modulu realit se nepodařilo uložit !");
    u.prace = [&](TTransakceKnihy& t) { updateRow(t.rok, "R001", "MES", mesNacteny, r001); };
    return provadec.Proved(u, QStringLiteral("R001"));
}

ObdobiSipo PoUzaverce(const ObdobiSipo& ted, bool posunObdobi)
{
    ObdobiSipo n = ted;
    if (posunObdobi && ++n.mes > 12) {
        n.mes = 1;
        ++n.rok;
    }
    ++n.davka;
    return n;
}

TVysledekUkonu UzaverkaSIPO(TProvadecUkonu& provadec, const ParamRow& r001, bool posunObdobi)
{
    const ObdobiSipo ted{r001.integer("SIPOMES"), r001.integer("SIPOROK"), r001.integer("SIPODAVKA")};
    const ObdobiSipo n = PoUzaverce(ted, posunObdobi);
    const QVariant mes = r001.value(QStringLiteral("MES"));
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormR01.UzaverkaSIPO");
    u.popis = QStringLiteral("Uzávěrka období SIPO %1/%2").arg(ted.mes).arg(ted.rok);
    u.klice = QString::number(ted.rok * 100 + ted.mes);
    u.rutina = QStringLiteral("TFormR01.UzaverkaSIPO");
    u.zprava = QStringLiteral("Při uzávěrce období SIPO došlo k chybě");
    u.prace = [&](TTransakceKnihy& t) {
        // Only the row as it was read closes: a closing run meanwhile on
        // another workstation leaves this one with nothing to move.
        db::Query q(t.rok, QStringLiteral("UPDATE R001 SET SIPOMES = :NM, SIPOROK = :NR, SIPODAVKA = :ND"
                                          " WHERE MES = :MES AND SIPODAVKA = :D"));
        q.ParamByName(QStringLiteral("NM")).setInteger(n.mes);
        q.ParamByName(QStringLiteral("NR")).setInteger(n.rok);
        q.ParamByName(QStringLiteral("ND")).setInteger(n.davka);
        q.ParamByName(QStringLiteral("MES")).setInteger(mes.toInt());
        q.ParamByName(QStringLiteral("D")).setInteger(ted.davka);
        q.ExecQuery();
        if (q.RowsAffected() != 1)
            throw TOdmitnutiUkonu(QStringLiteral("Období SIPO mezitím uzavřel jiný uživatel !"));
    };
    return provadec.Proved(u, QStringLiteral("R001"));
}

} // namespace parametryr
