/*
 * Takes the payment on a cash document line apart along the groups of the invoice it pays.
 * ZauctujDp reads the invoice through NactiFakturuDp in a short read-only transaction, has
 * RozdelUhraduDp work out the parts, and then writes them into the line table. The arithmetic
 * touches neither database nor table, so it can be used by itself. What rounding leaves over goes
 * to the last part of a pass. A failed write undoes the lines already added.
 */
#include "accounting/rozuctovanidp.h"
#include <QVariantList>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/rounding.h"

namespace {

// `podminka` is glued onto the where clause, so it has to bring its own leading space and "and";
// empty, it takes in all lines of the invoice. The five key columns must stay first because the
// grouping goes by their positions.
std::vector<SkupinaDp> skupiny(db::Transaction& t, const QString& radky, const QString& podminka, int64_t faktura)
{
    db::Query q(t, QStringLiteral("select Dp,Stred,Anal,Vykon,Zakazka,sum(KcBD) as KcBD, max(Popis) as Popis\n  from ") + radky
                       + QStringLiteral("\n where Faktura = :Faktura") + podminka + QStringLiteral("\n group by 1,2,3,4,5"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    std::vector<SkupinaDp> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        SkupinaDp s;
        s.dp = q.FieldByName(QStringLiteral("DP")).AsString().trimmed();
        s.stred = q.FieldByName(QStringLiteral("STRED")).AsString().trimmed();
        s.anal = q.FieldByName(QStringLiteral("ANAL")).AsString().trimmed();
        s.vykon = q.FieldByName(QStringLiteral("VYKON")).AsString().trimmed();
        s.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).isNull() ? 0 : q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        s.kcbd = q.FieldByName(QStringLiteral("KCBD")).isNull() ? Currency() : q.FieldByName(QStringLiteral("KCBD")).AsCurrency();
        s.popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
        v.push_back(s);
    }
    return v;
}

Currency soucet(db::Transaction& t, const QString& radky, const QString& podminka, int64_t faktura)
{
    db::Query q(t, QStringLiteral("select sum(KcBD) as KcBD\n  from ") + radky + QStringLiteral("\n where Faktura = :Faktura") + podminka);
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ExecQuery();
    // A sum over no lines still yields one row, holding null; it is read as zero, which makes
    // RozdelUhraduDp skip that half.
    return q.Eof() || q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
}

// The first group must name a posting kind, else the invoice is not split by them.
bool maDruh(const std::vector<SkupinaDp>& s)
{
    if (s.empty()) return false;
    bool ok = false;
    const int dp = s.front().dp.toInt(&ok);
    return ok && dp != 0;
}

}   // namespace

// An unknown invoice leaves an empty name, zero sums and no groups; RozdelUhraduDp then returns no
// lines and the payment stays whole.
FakturaDp NactiFakturuDp(db::Transaction& t, bool prijata, int64_t faktura)
{
    const QString hlava = prijata ? QStringLiteral("H021") : QStringLiteral("H023");
    const QString radky = prijata ? QStringLiteral("H022") : QStringLiteral("H024");
    FakturaDp f;
    {
        db::Query q(t, QStringLiteral("select Nazev\n  from ") + hlava + QStringLiteral(" where Faktura = :Faktura"));
        q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        q.ExecQuery();
        if (!q.Eof()) f.nazev = q.field(0).AsString().trimmed();
    }
    // A line whose rate is null meets neither condition and is found only in `vse`.
    const QString sDph = QStringLiteral("\n   and SazbaDPH <> 0"), bezDph = QStringLiteral("\n   and SazbaDPH = 0");
    f.s1 = soucet(t, radky, sDph, faktura);
    f.s0 = soucet(t, radky, bezDph, faktura);
    f.sDph = skupiny(t, radky, sDph, faktura);
    f.bezDph = skupiny(t, radky, bezDph, faktura);
    f.vse = skupiny(t, radky, QString(), faktura);
    return f;
}

std::vector<RadekDp> RozdelUhraduDp(Currency castka, Currency dph, const FakturaDp& f, const ParametryDp& p)
{
    const int d = p.zaokRoz >= 0 && p.zaokRoz <= 2 ? p.zaokRoz : 0;
    const auto zaokrouhli = [d](Currency c) { return Zaokrouhli(int8_t(-d), c); };
    std::vector<RadekDp> v;
    // The amount and the VAT handed out so far: radek adds to them, and the levelling steps
    // compare them with what was to be given.
    Currency P, Q;
    auto radek = [&](const SkupinaDp& s, Currency kc, Currency vat) {
        RadekDp r;
        r.skupina = s;
        bool ok = false;
        const int dp = s.dp.toInt(&ok);
        r.dp = p.vydana && ok && dp >= 51 && dp <= 59 ? QStringLiteral("11") : s.dp;
        r.castka = kc;
        r.dph = vat;
        // Left unset for poznUhrF up to 1, which makes ZauctujDp keep the payment's own text. The
        // cut to 50 characters applies to both forms.
        if (p.poznUhrF > 1) r.text = (p.poznUhrF == 3 ? s.popis + QStringLiteral(", ") + f.nazev : s.popis).left(50);
        v.push_back(r);
        P += kc;
        Q += vat;
    };
    // The last line written takes what the rounding left over.
    auto dorovnej = [&](Currency celkem, size_t od) {
        if (v.size() <= od) return;
        RadekDp& r = v.back();
        if (P != celkem) {
            r.castka += celkem - P;
            P = celkem;
        }
        if (Q != dph) {
            r.dph += dph - Q;
            Q = dph;
        }
    };
    if (p.platce) {
        if (!f.s1.isZero()) {
            if (!maDruh(f.sDph)) return v;
            const size_t od = v.size();
            // The zero-rated part is set aside in full and only the rest is shared among the
            // groups with VAT: a payment of 500 with s0 200 and s1 800 leaves 300, so a group of
            // base 400 gets 150.
            const Currency zaklad = castka - f.s0;
            for (const SkupinaDp& s : f.sDph) {
                if (s.kcbd.isZero()) continue;
                const Currency kc = zaokrouhli(zaklad * s.kcbd / f.s1);
                // Without the proportion the whole VAT falls on the first line, recognised by Q
                // still being zero; the later ones get none.
                const Currency vat = p.rozuctDph ? zaokrouhli(dph * s.kcbd / f.s1) : (Q.isZero() ? dph : Currency());
                radek(s, kc, vat);
            }
            // With two decimals, 100 over three equal groups gives 33.33 three times; the last
            // line becomes 33.34.
            dorovnej(zaklad, od);
        }
        if (!f.s0.isZero()) {
            if (!maDruh(f.bezDph)) return v;
            const size_t od = v.size();
            for (const SkupinaDp& s : f.bezDph) {
                if (s.kcbd.isZero()) continue;
                radek(s, zaokrouhli(s.kcbd), Currency());
            }
            // The zero-rated groups close the whole payment.
            if (v.size() > od) {
                // VAT that no group above has taken lands here as well.
                RadekDp& r = v.back();
                if (P != castka) r.castka += castka - P, P = castka;
                if (Q != dph) r.dph += dph - Q, Q = dph;
            }
        }
        return v;
    }
    // A non-payer's lines keep the groups' own amounts, unrounded; the last one takes the
    // difference from the payment and the whole VAT. Groups of 200 and 191 under a payment of
    // 390.50 give 200 and 190.50.
    if (!maDruh(f.vse)) return v;
    for (const SkupinaDp& s : f.vse) {
        if (s.kcbd.isZero()) continue;
        radek(s, s.kcbd, Currency());
    }
    if (!v.empty()) {
        RadekDp& r = v.back();
        if (P != castka) r.castka += castka - P;
        if (Q != dph) r.dph += dph - Q;
    }
    return v;
}

bool ZauctujDp(MemTable& ds1, const QString& typFa, const QString& cisFa)
{
    // The line tables by their roles: the cash document's lines only (the
    // single-entry cash journal, U042, has no window yet).
    if (ds1.tableName != QLatin1String("U026")) return true;
    const bool prijata = typFa == QLatin1String("FP");
    bool ok = false;
    const int64_t faktura = cisFa.trimmed().toLongLong(&ok);
    FakturaDp f;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        f = NactiFakturuDp(t, prijata, ok ? faktura : 0);
    }
    ParametryDp p;
    p.zaokRoz = TU001.JUZaokRoz;
    p.rozuctDph = TU001.JURozuctDPH == 1;
    p.poznUhrF = TU001.JUPoznUhrF;
    p.platce = TH002.PlatceDPH.str() != QLatin1String("N");
    p.vydana = !prijata;
    const std::vector<RadekDp> radky = RozdelUhraduDp(ds1.FieldByName(QStringLiteral("KCBD")).AsCurrency(),
                                                      ds1.FieldByName(QStringLiteral("KCDPHPD")).AsCurrency(), f, p);
    if (radky.empty()) return true;
    // The payment line as it came, for the lines after it and for going back.
    QVariantList puvodni;
    for (int i = 0; i < ds1.fieldCount(); ++i) puvodni << ds1.field(i).AsVariant();
    const int textSize = ds1.fieldDef(ds1.fieldIndex(QStringLiteral("POPIS"))).size;
    const int prvni = ds1.RecNo();
    int pridano = 0;
    // Drops the line being edited, deletes the added ones, then refills the payment line and
    // leaves it in edit. Each deletion moves the next added line up to prvni + 1, so the loop goes
    // back to the same position.
    auto zpet = [&] {
        if (ds1.state() != MemTable::State::Browse) ds1.Cancel();
        for (int i = 0; i < pridano; ++i) {
            ds1.setRecNo(prvni + 1);
            ds1.Delete();
        }
        ds1.setRecNo(prvni);
        ds1.Edit();
        for (int i = 0; i < ds1.fieldCount(); ++i) ds1.field(i).setValue(puvodni.at(i));
    };
    for (size_t n = 0; n < radky.size(); ++n) {
        const RadekDp& r = radky[n];
        const bool novy = n > 0 || ds1.state() == MemTable::State::Browse;
        if (novy) {
            // Insert puts the new line before the current one, hence the step to the next line
            // first; on the last line there is none, so the new one is appended.
            if (ds1.RecNo() < ds1.RecordCount()) {
                ds1.Next();
                ds1.Insert();
            } else {
                ds1.Append();
            }
            for (int i = 0; i < ds1.fieldCount(); ++i) {
                // RADEK and GUID stay as the new line has them, so the copy does not repeat those
                // of the payment line.
                const QString& jmeno = ds1.fieldDef(i).name;
                if (jmeno != QLatin1String("RADEK") && jmeno != QLatin1String("GUID")) ds1.field(i).setValue(puvodni.at(i));
            }
        }
        ds1.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(Currency());
        ds1.FieldByName(QStringLiteral("KCBD")).setAsCurrency(r.castka);
        ds1.FieldByName(QStringLiteral("KCDPHPD")).setAsCurrency(r.dph);
        ds1.FieldByName(QStringLiteral("DP")).setAsString(r.dp);
        ds1.FieldByName(QStringLiteral("STRED")).setAsString(r.skupina.stred);
        ds1.FieldByName(QStringLiteral("ANAL")).setAsString(r.skupina.anal);
        ds1.FieldByName(QStringLiteral("VYKON")).setAsString(r.skupina.vykon);
        // The order as the caller's field holds it ("0" for none).
        ds1.FieldByName(QStringLiteral("ZAKAZKA")).setValue(QVariant::fromValue<qlonglong>(r.skupina.zakazka));
        ds1.FieldByName(QStringLiteral("ROZUCTDP")).setAsInteger(1);
        if (r.text) ds1.FieldByName(QStringLiteral("POPIS")).setAsString(textSize > 0 ? r.text->left(textSize) : *r.text);
        bool ulozeno = false;
        try {
            ulozeno = ds1.Post();
        } catch (const std::exception&) {
            ulozeno = false;
        }
        if (!ulozeno) {
            zpet();
            return false;
        }
        // Counted only once stored: zpet deletes this many lines, while one that failed to post is
        // cancelled instead.
        if (novy) ++pridano;
    }
    return true;
}
