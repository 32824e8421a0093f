#include "stock/sluzby/radky.h"
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/sluzby/polozky.h"

namespace stock {

std::function<bool(ZadaniJineMJ&)>& DialogJineMJ()
{
    static std::function<bool(ZadaniJineMJ&)> dialog;
    return dialog;
}

std::function<bool(ZadaniBaleni&)>& DialogBaleni()
{
    static std::function<bool(ZadaniBaleni&)> dialog;
    return dialog;
}

namespace {

// Enables the controls of a table again however the work ends.
struct RadPovolOvladani {
    MemTable& t;
    ~RadPovolOvladani() { t.EnableControls(); }
};

// Back on the line being entered, in edit mode again when it was.
void radZpetNaRadek(MemTable& ds, int radek, bool editace)
{
    ds.setRecNo(radek);
    if (editace && ds.RecNo() > 0) ds.Edit();
}

// The item's values the quantity dialogs show: `sloupce` of S010 with the
// item's balance (in the line's warehouse when the lines have one, else in
// all) as ZUST. An unknown item, or a number no item can have, reads as zeros.
struct RadPolozka {
    bool nalezena = false;
    QString nazev, popis;
    std::function<Currency(const char*)> castka;
    std::function<QString(const char*)> text;
};

template <class Fn>
void radCtiPolozku(const MemTable& ds2, const QString& sloupce, Fn&& pouzij)
{
    const QString cislo = ds2.FieldByName(QStringLiteral("CISLO")).AsString();
    const int sklad = ds2.hasField(QStringLiteral("SKLAD")) ? ds2.FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const QString zust = sklad != 0
                             ? QStringLiteral("(select sum(Zust) from S011 where Cislo = S010.Cislo and Sklad = :Sklad) as Zust")
                             : QStringLiteral("(select sum(Zust) from S011 where Cislo = S010.Cislo) as Zust");
    db::Query q(t, QStringLiteral("select ") + sloupce + QStringLiteral(",Nazev,Popis,") + zust +
                       QStringLiteral(" from S010 where Cislo = :Cislo"));
    RadPolozka p;
    const bool dotaz = cislo.size() <= DelkaCislaPolozky;
    if (dotaz) {
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        if (sklad != 0) q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
        q.ExecQuery();
        p.nalezena = !q.Eof();
    }
    p.castka = [&](const char* s) { return p.nalezena ? q.FieldByName(QLatin1String(s)).AsCurrency() : Currency(); };
    p.text = [&](const char* s) { return p.nalezena ? q.FieldByName(QLatin1String(s)).AsString() : QString(); };
    p.nazev = p.text("NAZEV");
    p.popis = p.text("POPIS");
    pouzij(p, cislo);
    q.Close();
    t.rollback();
}

void radNastavText(MemTable& ds, const char* pole, const QString& v)
{
    if (ds.hasField(QLatin1String(pole))) ds.FieldByName(QLatin1String(pole)).setAsString(v);
}

void radNastavCastku(MemTable& ds, const char* pole, Currency v)
{
    if (ds.hasField(QLatin1String(pole))) ds.FieldByName(QLatin1String(pole)).setAsCurrency(v);
}

// The grid moves on as if the user had confirmed the cell.
void radPotvrdVMrizce(QAbstractItemView* dbg2)
{
    if (!dbg2) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(dbg2, &enter);
}

void radDoEditace(MemTable& ds2)
{
    if (ds2.state() == MemTable::State::Browse) ds2.Edit();
}

} // namespace

void DuplicitaPol(MemTable& ds, TDotazyUkonu& dotazy)
{
    if (!ds.isActive() || ds.ControlsDisabled() || !ds.hasField(QStringLiteral("CISLO"))) return;
    const bool editace = ds.state() == MemTable::State::Edit || ds.state() == MemTable::State::Insert;
    if (editace) {
        try {
            ds.Post();
        } catch (const std::exception&) {
            // a line that cannot be posted is checked as it stands
        }
    }
    // A line still unposted cannot be left to look at the others.
    if (ds.state() != MemTable::State::Browse) return;
    const int radek = ds.RecNo();
    ds.DisableControls();
    RadPovolOvladani povol{ds};
    const QString cislo = ds.FieldByName(QStringLiteral("CISLO")).AsString();
    if (cislo.isEmpty()) return;
    int nalezen = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (ds.RecNo() != radek && ds.FieldByName(QStringLiteral("CISLO")).AsString() == cislo) {
            nalezen = ds.RecNo();
            break;
        }
    }
    if (nalezen == 0) {
        radZpetNaRadek(ds, radek, editace);
        return;
    }
    const QString n = QString::number(nalezen);
    const QString otazka = QStringLiteral("Položka č. ") + cislo + QStringLiteral(" již je na řádku č. ") + n +
                           QStringLiteral(" !\rUkázat řádek č. ") + n + QStringLiteral(" ?");
    const bool mazat = Volby.MazatDuplicitniRadek && ds.tableName.compare(QLatin1String("S242"), Qt::CaseInsensitive) == 0;
    if (!dotazy.Otazka(otazka, false)) {
        // The new line stays as the user entered it.
        radZpetNaRadek(ds, radek, editace);
        return;
    }
    if (mazat) {
        // Only now, with the user's answer, the new duplicate goes.
        ds.setRecNo(radek);
        ds.Delete();
        if (radek < nalezen) --nalezen;
    }
    ds.setRecNo(nalezen);
}

void NastavPocDM(MemTable& ds, bool mnoz4)
{
    static const QStringList ctyriMista = {"KOEFMJ", "VAHA", "OBJEM", "KOEFSD"};
    static const QStringList mnozstvi = {"MNOZ",    "PRIJEM", "VYDEJ",   "ZUST",    "NPRIJEM",
                                         "NVYDEJ",  "ZUSTSKUT", "MNOZCELK", "ZUSTMJ"};
    static const QStringList ceny = {"CENA", "POSLPRUMC"};
    static const QStringList prodejni = {"PCENA",  "PCENAD", "SPCENA", "SPCENAD", "PCENA1",
                                         "PCENA2", "PCENA3", "PCENA4", "PCENA5"};
    const QString ctyri = QStringLiteral("#,##0.0000");
    const QString fMnoz = FormS01 ? FormS01->formatMnoz : QString();
    const QString fCena = FormS01 ? FormS01->formatCena : QString();
    const QString fPCena = FormS01 ? FormS01->formatPCena : QString();
    for (int i = 0; i < ds.fieldCount(); ++i) {
        MemFieldDef& d = ds.fieldDef(i);
        if (!memtable::isNumeric(d.type)) continue;
        const QString jmeno = d.name.toUpper();
        if (ctyriMista.contains(jmeno)) d.displayFormat = ctyri;
        else if (mnozstvi.contains(jmeno)) d.displayFormat = mnoz4 ? ctyri : fMnoz;
        else if (ceny.contains(jmeno)) d.displayFormat = fCena;
        else if (prodejni.contains(jmeno)) d.displayFormat = fPCena;
    }
}

void NastavPCenaPohyby(std::vector<SloupecMrizky>& sloupce)
{
    for (SloupecMrizky& s : sloupce) {
        const QString jmeno = s.pole.toUpper();
        if (jmeno == QLatin1String("MNOZ") || jmeno == QLatin1String("ZUST") || jmeno == QLatin1String("ZUSTSKUT")) {
            s.barvaPisma = QColor(Qt::blue);
            s.tucne = true;
        } else if (jmeno == QLatin1String("PCENA")) {
            s.barvaPisma = QColor(0x80, 0x00, 0x80);
            s.viditelny = TS001.PCenaPohyby != 1;
        } else if (jmeno == QLatin1String("PCENAD")) {
            s.barvaPisma = QColor(Qt::red);
            s.viditelny = TS001.PCenaPohyby > 0;
        } else if (jmeno == QLatin1String("CENA")) {
            s.viditelny = TH002.UkazCeny == 0;
        }
    }
}

QString ZadejAltMJ(const QString& typDP, MemTable& ds2, QAbstractItemView* dbg2)
{
    ZadaniJineMJ z;
    radCtiPolozku(ds2, QStringLiteral("Vaha,Objem,KoefAltMJ,AltMJ,KoefMJ,BalMJ,KoefMJ2,Rozbal"),
                  [&](RadPolozka& p, const QString& cislo) {
                      z.titulek = QStringLiteral("Položka: ") + cislo;
                      z.popisek = p.nazev + QStringLiteral("  ") + p.popis;
                      z.zust = p.castka("ZUST");
                      z.mj = ds2.hasField(QStringLiteral("MJ")) ? ds2.FieldByName(QStringLiteral("MJ")).AsString() : QString();
                      z.vaha = p.castka("VAHA");
                      z.objem = p.castka("OBJEM");
                      z.koefAltMJ = p.castka("KOEFALTMJ");
                      z.altMJ = p.text("ALTMJ");
                      z.koefMJ = p.castka("KOEFMJ");
                      z.balMJ = p.text("BALMJ");
                      z.koefMJ2 = p.castka("KOEFMJ2");
                  });
    if (!DialogJineMJ() || !DialogJineMJ()(z)) return {};
    radDoEditace(ds2);
    radNastavCastku(ds2, "MNOZ", z.mnoz);
    if (typDP == QLatin1String("NA")) radNastavCastku(ds2, "CENA", z.cena);
    if (z.mnozAlt > Currency()) {
        radNastavText(ds2, "ZMJ", z.altMJ);
        radNastavCastku(ds2, "ZMNOZ", z.mnozAlt);
    } else if (z.mnozBal > Currency()) {
        radNastavText(ds2, "ZMJ", z.balMJ);
        radNastavCastku(ds2, "ZMNOZ", z.mnozBal);
    } else if (z.mnozPalet > Currency()) {
        radNastavText(ds2, "ZMJ", QStringLiteral("PAL"));
        radNastavCastku(ds2, "ZMNOZ", z.mnozPalet);
    }
    radPotvrdVMrizce(dbg2);
    return {};
}

namespace {
// A coefficient of the item that is not above 0 counts as 1.
Currency radKoef(Currency k) { return k > Currency() ? k : Currency::fromInt(1); }
} // namespace

Currency MnozZJineMJ(const ZadaniJineMJ& z, CestaJineMJ cesta, Currency zadano)
{
    switch (cesta) {
    case CestaJineMJ::AltMJ: return zadano / radKoef(z.koefAltMJ);
    case CestaJineMJ::Baleni: return zadano * radKoef(z.koefMJ);
    case CestaJineMJ::Palety: return zadano * (radKoef(z.koefMJ2) * radKoef(z.koefMJ));
    case CestaJineMJ::Vaha:
        // An item kept in kilograms: what is typed is weighed per unit.
        if (z.mj.trimmed().toUpper() == QLatin1String("KG")) return zadano * radKoef(z.vaha);
        return zadano / radKoef(z.vaha);
    case CestaJineMJ::Objem: return zadano / radKoef(z.objem);
    case CestaJineMJ::Zadna: break;
    }
    return z.mnoz;
}

Currency CenaZJineMJ(const ZadaniJineMJ& z, CestaJineMJ cesta, Currency cenaAlt)
{
    switch (cesta) {
    case CestaJineMJ::AltMJ: return cenaAlt * radKoef(z.koefAltMJ);
    case CestaJineMJ::Baleni: return cenaAlt / radKoef(z.koefMJ);
    case CestaJineMJ::Palety: return cenaAlt / (radKoef(z.koefMJ2) * radKoef(z.koefMJ));
    case CestaJineMJ::Vaha: return cenaAlt * radKoef(z.vaha);
    case CestaJineMJ::Objem: return cenaAlt * radKoef(z.objem);
    case CestaJineMJ::Zadna: break;
    }
    return z.cena;
}

Currency CelkemBaleni(const ZadaniBaleni& z)
{
    if (z.koefMJ > Currency()) return z.mnozBal * z.koefMJ + z.mnozMJ;
    // An item without a package size: the split kept the whole quantity in
    // loose units, and packages typed count one unit each.
    return z.zadani == 2 ? z.mnozBal : z.mnozMJ;
}

QString ZadejBaleni(const QString& mnozTxt, MemTable& ds2, QAbstractItemView* dbg2)
{
    ZadaniBaleni z;
    radCtiPolozku(ds2, QStringLiteral("KOEFMJ,BALMJ,ROZBAL"), [&](RadPolozka& p, const QString& cislo) {
        z.titulek = QStringLiteral("Položka: ") + cislo;
        z.popisek = p.nazev + QStringLiteral("  ") + p.popis;
        z.zust = p.castka("ZUST");
        z.mj = ds2.hasField(QStringLiteral("MJ")) ? ds2.FieldByName(QStringLiteral("MJ")).AsString() : QString();
        z.koefMJ = p.castka("KOEFMJ");
        const bool zakazano = p.text("ROZBAL") == QLatin1String("1");
        z.rozbal = zakazano ? QStringLiteral("ZAKÁZÁNO !") : QStringLiteral("POVOLENO !");
        z.volneJednotky = !zakazano;
    });
    if (!mnozTxt.isEmpty()) {
        // Packages typed already; a text that is no amount counts 0.
        z.mnozBal = Currency::parse(mnozTxt).value_or(Currency());
        z.mnozMJ = Currency();
        z.zadani = 2;
    } else {
        const Currency mnoz = ds2.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        const Currency delitel = z.koefMJ > Currency() ? z.koefMJ : Currency::fromInt(1);
        const int64_t baleni = mnoz.raw() / delitel.raw();   // the whole part
        z.mnozBal = Currency::fromInt(baleni);
        z.mnozMJ = mnoz - z.koefMJ * baleni;
        z.zadani = 1;
    }
    z.mnoz = CelkemBaleni(z);
    if (!DialogBaleni() || !DialogBaleni()(z)) return {};
    radDoEditace(ds2);
    radNastavCastku(ds2, "MNOZ", z.mnoz);
    if (z.mnozBal > Currency()) {
        radNastavText(ds2, "ZMJ", QStringLiteral("bal"));
        radNastavCastku(ds2, "ZMNOZ", z.mnozBal);
    }
    radPotvrdVMrizce(dbg2);
    return {};
}

} // namespace stock
