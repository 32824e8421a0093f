// The advance invoice of an order: its head and lines from the order.
#include "stock/objednavky/zalohovafaktura.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"

namespace stock::objednavky {

namespace {

// The source texts hold Czech letters as UTF-8 bytes, so they are decoded explicitly here.
QString txtZf(const char* t) { return QString::fromUtf8(t); }

}   // namespace

// The one start function is kept in a function-local static, created on the first call, and handed
// out by reference so that one module can assign it and another call it. Until it is assigned it
// is empty, and calling an empty std::function throws, so test it first.
StartZalohy& VystaveniZalohy()
{
    static StartZalohy start;
    return start;
}

// Cancellation is tested first, so an order both cancelled and settled gets the cancellation text.
// An empty result means the invoice may be made.
QString OdmitnutiZalohy(bool stornovana, bool vyrizena)
{
    if (stornovana) return txtZf("Objednávka byla stornována !\rNelze vystavit zálohovou fakturu !");
    if (vyrizena) return txtZf("Objednávka již byla vyřízena !\rNelze vystavit zálohovou fakturu !");
    return {};
}

// The number is read from the sixth character on, ten characters at most: "ZAFA 1234" gives
// "1234". The prefix test is case-sensitive.
QString VarovaniZalohy(const QString& zpusPlatby)
{
    if (!zpusPlatby.startsWith(QStringLiteral("ZAFA"))) return {};
    return txtZf("POZOR !! K objednávce již byla vystavena zálohová faktura č.") + zpusPlatby.mid(5, 10) + txtZf(" !");
}

// Both early returns leave `hlava` and `radky` empty but `evidCis` already set, so a caller must
// judge by the head, not by the number. The function only reads from the database; its result is
// built in memory.
ZalohaObjednavky NaplnZalFa(db::Transaction& tr, int64_t evidCis, const ParametryZalohy& p)
{
    ZalohaObjednavky z;
    z.evidCis = evidCis;
    {
        db::Query q(tr, QStringLiteral("select count(*) from HC07"));
        q.ExecQuery();
        if (q.field(0).AsInteger() == 0) return z;
    }
    // These defaults stand when no form 'Z' exists or its text is no number. Each value is parsed
    // into a local first, because a failed toInt returns 0 and would overwrite the default.
    int kodZ = 0, splatnostZ = 10;
    {
        db::Query q(tr, QStringLiteral("select KOD, SPLATNOST from HC07 where FORMAUHR = 'Z'"));
        q.ExecQuery();
        if (!q.Eof()) {
            bool ok = false;
            const int k = q.FieldByName(QStringLiteral("KOD")).AsString().trimmed().toInt(&ok);
            if (ok) kodZ = k;
            const int s = q.FieldByName(QStringLiteral("SPLATNOST")).AsString().trimmed().toInt(&ok);
            if (ok) splatnostZ = s;
        }
    }
    QVariantMap o;
    {
        db::Query q(tr, QStringLiteral("select * from S041 where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        if (q.Eof()) return z;
        // Keys are upper-cased because the lookups below are case-sensitive; a column the order
        // lacks reads as an invalid QVariant.
        for (int i = 0; i < q.fieldCount(); ++i) o.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    }
    QVariantMap& h = z.hlava;
    h.insert(QStringLiteral("KNIHA"), p.knihaZF);
    h.insert(QStringLiteral("PUVOD"), QStringLiteral("O"));
    h.insert(QStringLiteral("DODLIST"), QString::number(evidCis));
    h.insert(QStringLiteral("NAZEV"), o.value(QStringLiteral("NAZEVDO")));
    // The address goes in twice, plain and with the prefix ADR (ULICE and ADRULICE); ICO and DIC
    // only once.
    for (const char* c : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"}) {
        h.insert(QLatin1String(c), o.value(QLatin1String(c)));
        if (QLatin1String(c) != QLatin1String("ICO") && QLatin1String(c) != QLatin1String("DIC"))
            h.insert(QStringLiteral("ADR") + QLatin1String(c), o.value(QLatin1String(c)));
    }
    h.insert(QStringLiteral("JMENO1"), o.value(QStringLiteral("JMENO")));
    h.insert(QStringLiteral("TEL1"), o.value(QStringLiteral("TELEFON")));
    h.insert(QStringLiteral("FORMAUHR"), QStringLiteral("Z"));
    h.insert(QStringLiteral("KU1"), kodZ);
    h.insert(QStringLiteral("KSYM"), QStringLiteral("0008"));
    h.insert(QStringLiteral("CISLOOBJ"), o.value(QStringLiteral("CISLOOBJ")));
    h.insert(QStringLiteral("KODOZ"), o.value(QStringLiteral("KODOZ")));
    // The keys are present with an empty value, which differs from leaving them out of the map.
    for (const char* c : {"DATDPH", "OBDOBIDPH", "OBDOBIKH"}) h.insert(QLatin1String(c), QVariant());
    // With a term of 10 days, 1 March gives 11 March.
    h.insert(QStringLiteral("DATSPLAT"), p.dnes.addDays(splatnostZ));
    h.insert(QStringLiteral("TEXT1"), txtZf("Fakturujeme vám zálohu na vaši objednávku č.") + o.value(QStringLiteral("CISLOOBJ")).toString());
    h.insert(QStringLiteral("TEXT2"), txtZf("ZÁLOHOVÁ FAKTURA NENÍ DAŇOVÝ DOKLAD !"));
    h.insert(QStringLiteral("MENA"), o.value(QStringLiteral("MENA")));
    h.insert(QStringLiteral("EMAIL"), o.value(QStringLiteral("EMAIL")));
    {
        db::Query q(tr, QStringLiteral("select NAZEV from HC07 where FORMAUHR = 'Z'"));
        q.ExecQuery();
        if (!q.Eof()) h.insert(QStringLiteral("NAZEVFUHR"), q.field(0).AsString());
    }

    // Sums of the line amounts by TYPD: index 0 for "1", 1 for "2", 2 for "8".
    Currency zaklady[3];
    QString sql = QStringLiteral("select B.*\n  from S042 B\n where B.EvidCis = :EVIDCIS\n");
    // The coalesce lets lines with a null TypAltPol through; a bare comparison with null would
    // drop them.
    if (p.bezAlternativ)
        sql += QStringLiteral("   and ((coalesce(B.TypAltPol,'') = '#') or (coalesce(B.TypAltPol,'') = ''))\n");
    sql += QStringLiteral(" order by B.Radek");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidCis);
    int radek = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QVariantMap r;
        // Every column the order line has a value in, then the invoice's own.
        for (int i = 0; i < q.fieldCount(); ++i)
            if (!q.field(i).isNull()) r.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
        // These two identify the order's line, so they must not travel into the invoice's.
        for (const char* c : {"ID", "EVIDCIS"}) r.remove(QLatin1String(c));
        r.insert(QStringLiteral("RADEK"), ++radek);
        const Currency mnoz = q.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency();
        const Currency pcena = q.FieldByName(QStringLiteral("PCENA")).AsCurrency();
        r.insert(QStringLiteral("MNOZ"), QVariant::fromValue(mnoz));
        r.insert(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        r.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency()));
        // When the document rule gives no amount, the line stays with 0 and adds nothing to its
        // sum.
        const Currency kcbd = doklad::HodnotaMnozstvi(mnoz, pcena).value_or(Currency());
        r.insert(QStringLiteral("KCBD"), QVariant::fromValue(kcbd));
        // A line of another kind is still invoiced but enters no sum, so the VAT line below leaves
        // it out.
        const QString typD = q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
        if (typD == QLatin1String("1")) zaklady[0] = zaklady[0] + kcbd;
        else if (typD == QLatin1String("2")) zaklady[1] = zaklady[1] + kcbd;
        else if (typD == QLatin1String("8")) zaklady[2] = zaklady[2] + kcbd;
        // Unlike the copying loop, these three inserts store a null price as well.
        r.insert(QStringLiteral("DCENA"), q.FieldByName(QStringLiteral("PCENAP")).AsVariant());
        r.insert(QStringLiteral("MPCENA"), q.FieldByName(QStringLiteral("PCENAP")).AsVariant());
        r.insert(QStringLiteral("MPCENAD"), q.FieldByName(QStringLiteral("PCENAPD")).AsVariant());
        z.radky << r;
    }
    // VAT is computed once from each band's sum, not line by line. Lines of 100 and 50 in band 1
    // and 30 in band 8 give sums 150, 0 and 30. When all three are zero, no VAT line is added.
    if (!zaklady[0].isZero() || !zaklady[1].isZero() || !zaklady[2].isZero()) {
        const Currency dph = doklad::DPHZakladu(zaklady[0], p.dph1) + doklad::DPHZakladu(zaklady[1], p.dph2)
                             + doklad::DPHZakladu(zaklady[2], p.dph3);
        QVariantMap r;
        r.insert(QStringLiteral("RADEK"), ++radek);
        r.insert(QStringLiteral("CISLO"), QString());
        r.insert(QStringLiteral("NAZEV"), QString());
        r.insert(QStringLiteral("POPIS"), QStringLiteral("hodnota DPH"));
        r.insert(QStringLiteral("MJ"), QStringLiteral("CZK"));
        // Quantity 1 at a price equal to the amount keeps quantity times price in step with KCBD.
        r.insert(QStringLiteral("MNOZ"), QVariant::fromValue(Currency::fromInt(1)));
        r.insert(QStringLiteral("PCENA"), QVariant::fromValue(dph));
        r.insert(QStringLiteral("KCBD"), QVariant::fromValue(dph));
        r.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency()));
        r.insert(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        z.radky << r;
    }
    return z;
}

}   // namespace stock::objednavky
