// Saving the stock parameters and this workstation's stock settings.
#include "stock/forms01.h"
#include "books/provadecukonu.h"
#include <QDate>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"

namespace {

// The tyre coefficients and margins of S001 that the statistical groups of
// kind 1 take over: a change of one of them recomputes the groups.
const char* const SloupceKoefMarzi[] = {
    "KOEFVOL",   "KOEFVOZ",   "KOEFVON",     "KOEFMOL",     "KOEFMOZ",     "KOEFMON",
    "MINMARZEV", "MINMARZEM", "MINMARZENAV", "MINMARZENAM", "MINMARZEDIV", "MINMARZEDIM",
    "MAXMARZEV", "MAXMARZEM", "MAXMARZENAV", "MAXMARZENAM", "MAXMARZEDIV", "MAXMARZEDIM",
};

// The statistical groups of kind 1 from the coefficients and margins just
// saved. Each case takes its first matching branch.
const char* const SqlSkupinyPneu =
    "update SC09 set\n"
    "  KoefVO = case when Kod in ('OL','CL','4L','DI','M') then cast(:KOEFVOL as numeric(18,4))\n"
    "    when Kod in ('OZ','CZ','4Z','OU','CU','4U','4S') then cast(:KOEFVOZ as numeric(18,4))\n"
    "    when substring(Kod from 1 for 1) = 'N' then cast(:KOEFVON as numeric(18,4)) else 1 end,\n"
    "  KoefMO = case when Kod in ('OL','CL','4L','DI','M') then cast(:KOEFMOL as numeric(18,4))\n"
    "    when Kod in ('OZ','CZ','4Z','OU','CU','4U','4S') then cast(:KOEFMOZ as numeric(18,4))\n"
    "    when substring(Kod from 1 for 1) = 'N' then cast(:KOEFMON as numeric(18,4)) else 1 end,\n"
    "  EProcVO = case when Kod in ('OL','CL','4L','DI','M') then 1 else 0 end,\n"
    "  EProcMO = case when Kod in ('OL','CL','4L','DI','M') then 1 else 0 end,\n"
    "  MinMarVO = case when 'OC4M' containing substring(Kod from 1 for 1) then cast(:MINMARZEV as numeric(18,4))\n"
    "    when substring(Kod from 1 for 1) = 'N' then cast(:MINMARZENAV as numeric(18,4))\n"
    "    when Kod = 'DI' then cast(:MINMARZEDIV as numeric(18,4)) else 0 end,\n"
    "  MinMarMO = case when 'OC4M' containing substring(Kod from 1 for 1) then cast(:MINMARZEM as numeric(18,4))\n"
    "    when substring(Kod from 1 for 1) = 'N' then cast(:MINMARZENAM as numeric(18,4))\n"
    "    when Kod = 'DI' then cast(:MINMARZEDIM as numeric(18,4)) else 0 end,\n"
    "  MaxMarVO = case when 'OC4M' containing substring(Kod from 1 for 1) then cast(:MAXMARZEV as numeric(18,4))\n"
    "    when substring(Kod from 1 for 1) = 'N' then cast(:MAXMARZENAV as numeric(18,4))\n"
    "    when Kod = 'DI' then cast(:MAXMARZEDIV as numeric(18,4)) else 0 end,\n"
    "  MaxMarMO = case when 'OC4M' containing substring(Kod from 1 for 1) then cast(:MAXMARZEM as numeric(18,4))\n"
    "    when substring(Kod from 1 for 1) = 'N' then cast(:MAXMARZENAM as numeric(18,4))\n"
    "    when Kod = 'DI' then cast(:MAXMARZEDIM as numeric(18,4)) else 0 end\n"
    " where (Druh = '1')";

bool prazdnaHodnota(const ParamRow& r, const QString& c)
{
    return r.isNull(c) || r.text(c).trimmed().isEmpty();
}

// Whether two reads of a row hold the same values.
bool stejneRadky(const ParamRow& a, const ParamRow& b)
{
    if (a.columns() != b.columns()) return false;
    for (const QString& c : a.columns())
        if (a.isNull(c) != b.isNull(c) || a.text(c) != b.text(c)) return false;
    return true;
}

TVysledekUkonu odmitnuti(const QString& zprava)
{
    TVysledekUkonu v;
    v.stav = TVysledekUkonu::Stav::Odmitnuto;
    v.zprava = zprava;
    return v;
}

// The row is written; a reload that fails leaves the records as they were and
// has nothing of its own to say.
TVysledekUkonu poZapisu(bool nacteno)
{
    TVysledekUkonu v;
    if (!nacteno) v.stav = TVysledekUkonu::Stav::Selhalo;
    return v;
}

// The refusal of a user without the right to correct the table; nothing when
// the user has it.
QString bezPravaOprav(const QString& tabulka)
{
    if (!FormH02 || FormH02->PravoTab(tabulka, QStringLiteral("F9"))) return {};
    return QStringLiteral("Nemáte oprávnění pro opravy !");
}

// The dialog's row made ready for writing; the message of the first value
// that cannot be saved, or nothing.
QString pripravRadekS001(ParamRow& r)
{
    OpravTextyVCislech<TS001Rec>(r, NaplnS001);
    // Prices are divided by 100 minus these percentages.
    const struct { const char* sloupec; const char* zprava; } procenta[] = {
        {"EPROCVO", "Procento e-shopu VO musí být menší než 100 !"},
        {"EPROCMO", "Procento e-shopu MO musí být menší než 100 !"},
    };
    for (const auto& p : procenta)
        if (r.has(QLatin1String(p.sloupec)) && r.money(QLatin1String(p.sloupec)) >= Currency::fromInt(100)) {
            return QString::fromUtf8(p.zprava);
        }
    for (const char* c : {"CESTADOK", "CESTACEN"}) {
        const QString sloupec = QLatin1String(c);
        if (!r.has(sloupec) || prazdnaHodnota(r, sloupec)) continue;
        const QString cesta = CestaSJednimOddelovacem(r.text(sloupec).trimmed());
        r.set(sloupec, cesta);
        if (r.text(sloupec) != cesta) {
            return QStringLiteral("Cesta ") + cesta.left(60) + QStringLiteral("... je příliš dlouhá !");
        }
    }
    // A day typed as text must be a day of the calendar ("31.2.2025" is none); empty is no day.
    for (const char* c : {"DATUM0101", "DATUM3112"}) {
        const QString sloupec = QLatin1String(c);
        if (!r.has(sloupec) || r.value(sloupec).typeId() != QMetaType::QString) continue;
        const QString text = r.text(sloupec).trimmed();
        const QDate den = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
        if (!text.isEmpty() && !den.isValid()) {
            return QStringLiteral("Chybně zadané datum ") + text + QStringLiteral(" !");
        }
        r.set(sloupec, den.isValid() ? QVariant(den) : QVariant());
    }
    r.set(QStringLiteral("ROK"), qlonglong(firmYear(2007)));
    for (const char* c : {"SKLADREKL", "SKLADNP"})
        if (prazdnaHodnota(r, QLatin1String(c))) r.set(QLatin1String(c), qlonglong(0));
    return {};
}

} // namespace

// The runner recorded the failure; the dialog keeps its texts to tell.
TVysledekUkonu TFormS01::nezapsano(const TVysledekUkonu& v)
{
    errText = v.chyba;
    msgText = v.zprava;
    return v;
}

TVysledekUkonu TFormS01::ZapisS001(TDotazyUkonu& dotazy)
{
    if (!nactenoS001_) return odmitnuti({});
    if (const QString z = bezPravaOprav(QStringLiteral("S001")); !z.isEmpty()) return odmitnuti(z);
    ParamRow radek = RadekS001;
    if (const QString z = pripravRadekS001(radek); !z.isEmpty()) return odmitnuti(z);
    bool koef = zmenaKoefMarze;
    for (const char* c : SloupceKoefMarzi)
        if (radek.text(QLatin1String(c)) != nactenyS001_.text(QLatin1String(c))) koef = true;

    // The row is locked while it is compared with the one this dialog loaded;
    // another workstation's save since then is only overwritten when the user says so.
    ParamRow porovnat = ulozenyS001_;
    for (;;) {
        bool jinyZapis = false;
        TUkonKnihy u;
        u.rutina = QStringLiteral("TFormS01.ZapisS001");
        u.zprava = QStringLiteral("Nastavení modulu sklad (%1) se nepodařilo uložit !").arg(QStringLiteral("S001"));
        u.prace = [&](TTransakceKnihy& t) {
            db::Query q(t.rok, QStringLiteral("SELECT * FROM S001 WITH LOCK"));
            q.ExecQuery();
            ParamRow ted;
            if (!q.Eof()) ted.read(q);
            q.Close();
            if (ted.empty()) throw db::DbError(QStringLiteral("Tabulka S001 nemá žádný řádek"), 0, 0, q.sql());
            if (!stejneRadky(ted, porovnat)) {
                // Nothing written: the user decides over the other save.
                porovnat = ted;
                jinyZapis = true;
                throw TOdmitnutiUkonu(QString(), false);
            }
            updateRow(t.rok, "S001", "MES", ted.value(QStringLiteral("MES")), radek);
            if (koef && Volby.SezonniSlevy) {
                db::Query k(t.rok, QString::fromLatin1(SqlSkupinyPneu));
                for (const char* c : SloupceKoefMarzi)
                    k.ParamByName(QLatin1String(c)).setCurrency(radek.money(QLatin1String(c)));
                k.ExecQuery();
            }
        };
        const TVysledekUkonu v = TProvadecUkonu(*TransS01).Proved(u, QStringLiteral("S001"));
        if (v.stav == TVysledekUkonu::Stav::Selhalo) return nezapsano(v);
        if (!jinyZapis) break;
        // the user who keeps the other save has been told already: nothing more to say
        if (!dotazy.Otazka(QStringLiteral("Nastavení skladu mezitím uložil jiný uživatel.\rPřepsat jeho změny ?"), true))
            return odmitnuti({});
    }

    const int pc = TH002.LanCisloPC;
    ZapisParam(pc, QStringLiteral("POHZAOPEN"), TextOtevreni(Pracoviste.otevritPohyb, Pracoviste.poradiPohyb));
    ZapisParam(pc, QStringLiteral("POKPAOPEN"), TextOtevreni(Pracoviste.otevritProdej, Pracoviste.poradiProdej));
    ZapisParam(pc, QStringLiteral("POHZFSIZE1"), QString::number(Pracoviste.pismoPohyb1));
    ZapisParam(pc, QStringLiteral("POHZFSIZE2"), QString::number(Pracoviste.pismoPohyb2));
    ZapisParam(pc, QStringLiteral("POKPFSIZE1"), QString::number(Pracoviste.pismoProdej1));
    ZapisParam(pc, QStringLiteral("POKPFSIZE2"), QString::number(Pracoviste.pismoProdej2));
    return poZapisu(NactiS001(true));
}

TVysledekUkonu TFormS01::ZapisS002()
{
    if (!nactenoS002_) return odmitnuti({});
    if (const QString z = bezPravaOprav(QStringLiteral("S002")); !z.isEmpty()) return odmitnuti(z);
    ParamRow radek = RadekS002;
    // A book left empty is the first book of its kind.
    for (const QString& c : radek.columns())
        if (c.startsWith(QLatin1String("KNIHA")) && prazdnaHodnota(radek, c)) radek.set(c, qlonglong(1));
    OpravTextyVCislech<TS002Rec>(radek, NaplnS002);
    radek.set(QStringLiteral("CU"), qlonglong(TH002.LanCisloPC));
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisS002");
    u.zprava = QStringLiteral("Nastavení modulu sklad (%1) se nepodařilo uložit !").arg(QStringLiteral("S002"));
    u.prace = [&radek](TTransakceKnihy& t) { updateRow(t.rok, "S002", "CU", qlonglong(TH002.LanCisloPC), radek); };
    const TVysledekUkonu v = TProvadecUkonu(*TransS01).Proved(u, QStringLiteral("S002"));
    if (!v.hotovo()) return nezapsano(v);
    return poZapisu(NactiS002(true));
}


void TFormS01::ZrusZmeny()
{
    RadekS001 = nactenyS001_;
    RadekS002 = nactenyS002_;
    Pracoviste = nactenePracoviste_;
    zmenaKoefMarze = false;
}
