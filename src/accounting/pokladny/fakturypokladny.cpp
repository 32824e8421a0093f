// The invoices a cash document pays (see fakturypokladny.h).
#include "accounting/pokladny/fakturypokladny.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace pokl {

namespace {

Currency castka(db::Query& q, const char* pole)
{
    const auto f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

QDate datum(db::Query& q, const char* pole)
{
    const auto f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QDate() : f.AsDate();
}

QString text(db::Query& q, const char* pole)
{
    const auto f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

// A whole number as typed, when it is one and fits a 64-bit column.
std::optional<int64_t> celeCislo(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

} // namespace

SeznamFaktur NactiFaktury(db::Transaction& tr, bool vydane, const HledaniFaktur& h)
{
    SeznamFaktur v;
    const QString t = h.text.trimmed().toUpper();
    QString podminka;
    QVariant hodnota;
    switch (h.rezim) {
    case 1:
    case 2: {
        const auto n = celeCislo(t);
        if (!n) {
            v.chyba = h.rezim == 1 ? QStringLiteral("Číslo faktury musí být celé číslo !")
                                   : QStringLiteral("Variabilní symbol musí být celé číslo !");
            return v;
        }
        podminka = h.rezim == 1 ? QStringLiteral("(FAKTURA = :HODNOTA)")
                                : vydane ? QStringLiteral("(coalesce(VarSym,Faktura) = :HODNOTA)")
                                         : QStringLiteral("(VARSYM = :HODNOTA)");
        hodnota = qlonglong(*n);
        break;
    }
    case 3:
        if (t.isEmpty()) return v;
        podminka = h.presne ? QStringLiteral("((UPPER(NAZEV COLLATE PXW_CSY) = :HODNOTA) or (UPPER(NAZEV1 COLLATE PXW_CSY) = :HODNOTA))")
                   : t.size() < 3
                       ? QStringLiteral("((UPPER(NAZEV COLLATE PXW_CSY) STARTING :HODNOTA) or (UPPER(NAZEV1 COLLATE PXW_CSY) STARTING :HODNOTA))")
                       : QStringLiteral("((UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :HODNOTA) or (UPPER(NAZEV1 COLLATE PXW_CSY) CONTAINING :HODNOTA))");
        hodnota = t.left(40);
        break;
    case 4: {
        QString c = t;
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        const auto k = Currency::parse(c);
        if (!k) {
            v.chyba = QStringLiteral("Částka musí být číslo !");
            return v;
        }
        podminka = QStringLiteral("((KCCELC + KRCM - KCZAPL) = :HODNOTA)");
        hodnota = QVariant::fromValue(*k);
        break;
    }
    default:
        break;
    }
    QString sql = vydane
                      ? QStringLiteral("select coalesce(VarSym,Faktura) as VarSym,FAKTURA,NAZEV,Nazev1,DATVYST,DATSPLAT,DATDPH,"
                                       "FORMAUHR,Puvod,\n       FAKTCELK,KCCELC,KRCM,(KCCELC + KRCM) as KCCELK,MENA,KURZ,"
                                       "KOEFKURZU,KCZAPL,DATZAPL,CMZAPL,(KCCELC + KRCM - KCZAPL) as KCNEZAPL,UCETUC,"
                                       "(KCDPH1+KCDPH2+coalesce(KCDPH3,0)) AS KCDPH\n  from H023")
                      : QStringLiteral("SELECT VARSYM,FAKTURA,NAZEV,Nazev1,DATVYST,DATSPLAT,DATDPH,FORMAUHR,'' as Puvod,"
                                       "FAKTCELK,KCCELC,KRCM,(KCCELC + KRCM) as KCCELK,MENA,KURZ,KOEFKURZU,KCZAPL,DATZAPL,"
                                       "CMZAPL,(KCCELC + KRCM - KCZAPL) as KCNEZAPL,UCETUC,"
                                       "(KCDPH1+KCDPH2+coalesce(KCDPH3,0)) AS KCDPH FROM H021");
    QStringList podminky;
    if (!podminka.isEmpty()) podminky << podminka;
    const bool smlouva = vydane && !h.smlouva.trimmed().isEmpty();
    if (smlouva)
        podminky << QStringLiteral("((select first 1 Smlouva from H031 where H031.Nazev = H023.Nazev) = :SMLOUVA)");
    if (!podminky.isEmpty()) sql += QStringLiteral("\n  WHERE ") + podminky.join(QStringLiteral(" and "));
    sql += QStringLiteral("\n  ORDER BY ") + (h.rezim == 1 ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM"));
    db::Query q(tr, sql);
    if (!podminka.isEmpty()) {
        db::Param& p = q.ParamByName(QStringLiteral("HODNOTA"));
        if (h.rezim == 4) p.setCurrency(hodnota.value<Currency>());
        else if (h.rezim == 3) p.setString(hodnota.toString());
        else p.setInt64(hodnota.toLongLong());
    }
    if (smlouva) q.ParamByName(QStringLiteral("SMLOUVA")).setString(h.smlouva.trimmed().left(20));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        FakturaKUhrade f;
        f.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        f.varSym = q.FieldByName(QStringLiteral("VARSYM")).isNull() ? 0 : q.FieldByName(QStringLiteral("VARSYM")).AsInt64();
        f.nazev = text(q, "NAZEV");
        f.nazev1 = text(q, "NAZEV1");
        f.datVyst = datum(q, "DATVYST");
        f.datSplat = datum(q, "DATSPLAT");
        f.datDPH = datum(q, "DATDPH");
        f.datZapl = datum(q, "DATZAPL");
        f.formaUhr = text(q, "FORMAUHR");
        f.puvod = text(q, "PUVOD");
        f.faktCelk = castka(q, "FAKTCELK");
        f.kcCelC = castka(q, "KCCELC");
        f.krcm = castka(q, "KRCM");
        f.kcCelk = castka(q, "KCCELK");
        f.kurz = castka(q, "KURZ");
        f.koefKurzu = castka(q, "KOEFKURZU");
        f.kcZapl = castka(q, "KCZAPL");
        f.cmZapl = castka(q, "CMZAPL");
        f.kcNezapl = castka(q, "KCNEZAPL");
        f.kcDPH = castka(q, "KCDPH");
        f.mena = text(q, "MENA");
        f.ucetUc = text(q, "UCETUC");
        v.faktury.push_back(f);
    }
    return v;
}

QString FirmaPodleSmlouvy(db::Transaction& tr, const QString& zbytek)
{
    const QString t = zbytek.trimmed();
    if (t.isEmpty()) return {};
    const auto n = celeCislo(t);
    const bool symbol = n && *n != 0;
    db::Query q(tr, QStringLiteral("select Nazev from H031\n where (Smlouva = :Smlouva)")
                        + (symbol ? QStringLiteral("\n    or (VarSym = :VarSym) or (SpecSym = :VarSym)") : QString()));
    q.ParamByName(QStringLiteral("Smlouva")).setString(t.left(20));
    if (symbol) q.ParamByName(QStringLiteral("VarSym")).setString(t.left(10));
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

void VyplnRadekFakturou(doklad::RadekPokladny& r, const FakturaKUhrade& f, bool vydane, QChar znak, bool castky,
                        bool novy, bool jenNazev)
{
    r.typFakt = vydane ? QStringLiteral("FV") : QStringLiteral("FP");
    r.varSym = QString::number(f.varSym);
    r.faktura = f.faktura;
    const QString firma = f.nazev1.isEmpty() ? f.nazev : f.nazev1;
    r.popis = ((jenNazev ? QString() : QString::number(f.faktura) + QLatin1Char(' ')) + firma).left(40);
    r.ucet = f.ucetUc;
    r.typDPH = QStringLiteral("009");
    r.sazbaDPH = Currency();
    // A receipt paying a received invoice, an expenditure paying an issued one: a refund.
    const bool vratka = (znak == QLatin1Char('P')) != vydane;
    if (castky) r.kcbd = vratka ? -f.kcNezapl : f.kcNezapl;
    if (novy && f.kurz != Currency::fromInt(1) && !f.kurz.isZero()) {
        const Currency cm = f.faktCelk - f.cmZapl;
        r.valuty = vratka ? -cm : cm;
    }
    r.kcdph = Currency();
}

} // namespace pokl
