// The bank tab's rules without a window (see vypispravidla.h).
#include "accounting/vypispravidla.h"
#include <algorithm>
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace {

// The match is exact and untrimmed. The red "NAZEVPUCTU" style mismatch check and the offer of an
// exchange-rate difference both depend on it.
bool vpTridaUhradyFaktury(const QString& pu)
{
    return pu == QLatin1String("1") || pu == QLatin1String("2") || pu == QLatin1String("6") || pu == QLatin1String("7");
}

// A column absent from the result reads like a null one. The statement for issued invoices selects
// no TextFa and no Popis, so this lets one reading loop serve both invoice tables.
QString vpText(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}
Currency vpCastka(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency();
}
int64_t vpCislo(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? 0 : q.field(i).AsInt64();
}
QDate vpDatum(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? QDate() : q.field(i).AsDate();
}

}   // namespace

// ---------------------------------------------------------------- the check boxes

MenyVypisu KlikCiziMena(MenyVypisu s, bool korunovyUcet)
{
    // Unticking comes first and holds for every account. On a crown account the second box then
    // copies the first in both directions; on another account, ticking "Cizí měna" leaves "Měna
    // úhrady" as it was.
    if (!s.ciziMena) s.menaUhrady = false;
    if (korunovyUcet) s.menaUhrady = s.ciziMena;
    return s;
}

MenyVypisu KlikMenaUhrady(MenyVypisu s)
{
    if (s.menaUhrady) s.ciziMena = true;
    return s;
}

bool SloupecVypisuViditelny(const QString& pole, const MenyVypisu& s)
{
    // Names are compared in upper case exactly. A column added to one of these conditions also
    // belongs in SloupceMenVypisu, otherwise a grid built from that list will not hold it.
    if (pole == QLatin1String("KURZ") || pole == QLatin1String("MENA") || pole == QLatin1String("CM")) return s.ciziMena;
    if (pole == QLatin1String("MENAPLATBY") || pole == QLatin1String("CMPLATBY")) return s.menaUhrady;
    if (pole == QLatin1String("NAZEVPUCTU") || pole == QLatin1String("NAZEV1")) return s.nazevPUctu;
    return true;
}

const std::vector<QString>& SloupceMenVypisu()
{
    // Built once and kept for the life of the program, so the returned reference stays valid.
    static const std::vector<QString> s = {QStringLiteral("CM"),         QStringLiteral("MENA"),       QStringLiteral("KURZ"),
                                           QStringLiteral("CMPLATBY"),   QStringLiteral("MENAPLATBY"), QStringLiteral("NAZEVPUCTU"),
                                           QStringLiteral("NAZEV1")};
    return s;
}

// ---------------------------------------------------------------- colours

BarvaBunky BarvaBunkyVypisu(const RadekBarvyVypisu& r, const QString& pole, bool vybrana)
{
    // The rules run from weakest to strongest and a later one overwrites an earlier one, so their
    // order is part of the result. A colour left unset means that no rule applied to it.
    BarvaBunky b;
    // A line whose class is no money received or paid on an invoice stands out in red.
    if (r.pu.size() == 1 && r.pu.at(0) >= u'0' && r.pu.at(0) <= u'5') b.text = QColor(Qt::red);
    if (pole == QLatin1String("KC") && !r.kcRozdil.isZero() && r.fakturaM != 0) b.pozadi = QColor(Qt::green);
    if (pole == QLatin1String("VARSYM")) {
        switch (r.podleSmlouvy) {
        case 21: b.pozadi = QColor(0xFA, 0xEE, 0x9A); break;
        case 22: b.pozadi = QColor(0xB0, 0xFF, 0xB0); break;
        case 31: b.pozadi = QColor(0xAE, 0xFF, 0xFF); break;
        case 41: b.pozadi = QColor(0xFB, 0x9F, 0x95); break;
        default: break;
        }
    }
    // The text is set together with the background because the class rule above may already have
    // made it red.
    if (pole == QLatin1String("UCETM") && r.ucetM.trimmed() == QLatin1String("000000")) {
        b.pozadi = QColor(0xFF, 0x6A, 0x9E);
        b.text = QColor(Qt::black);
    }
    // Overrides both the green of KC and the pink of UCETM set above. For example, a marked line's
    // KC cell with a difference turns blue, not green.
    if (r.znacka == 1
        && (pole == QLatin1String("FAKTURAM") || pole == QLatin1String("POZNAMKA") || pole == QLatin1String("UCETM")
            || pole == QLatin1String("KC"))) {
        b.pozadi = vybrana ? QColor(Qt::cyan) : QColor(Qt::blue);
        b.text = QColor(Qt::white);
    }
    // Names differing only in case or in surrounding blanks count as equal and are not
    // highlighted.
    if (pole == QLatin1String("NAZEVPUCTU") && vpTridaUhradyFaktury(r.pu)
        && r.nazevPUctu.trimmed().toUpper() != r.nazev1.trimmed().toUpper())
        b.pozadi = QColor(0xB0, 0xFF, 0xB0);
    // Has to stay last: a selected cell of a marked line gets cyan with white text above, and only
    // here does its text become black.
    if (vybrana && b.pozadi) b.text = QColor(Qt::black);
    return b;
}

// ---------------------------------------------------------------- the exchange-rate difference

KurzovyRozdil SpoctiKurzovyRozdil(Currency kcNezapl, Currency kurz, Currency cm)
{
    // Example: 2500 open, rate 25.10 and amount 100 give a payment of 2510 and a difference of
    // -10. The payment is rounded before the subtraction, so the difference matches the amount as
    // posted.
    KurzovyRozdil k;
    k.kcNezapl = kcNezapl;
    k.kcUhrada = Zaokrouhli(-2, kurz * cm);
    k.rozdil = k.kcNezapl - k.kcUhrada;
    return k;
}

bool NabidnoutKurzovyRozdil(const QString& pu, int zpusKR1, Currency kurz, Currency cm, int zapisKR, Currency cmNezapl)
{
    // A rate of exactly 1 counts as no foreign currency. The open amount must equal the paid one
    // exactly, so a partial payment or an overpayment is not offered a difference.
    return vpTridaUhradyFaktury(pu) && zpusKR1 == 1 && kurz != Currency::fromInt(1) && !cm.isZero() && zapisKR == 0 && cmNezapl == cm;
}

RadekKurzovehoRozdilu RadekRozdilu(const QString& dpUhrady, Currency rozdil, const QString& ucetKR1, const QString& ucetKR2)
{
    // A payment that cost less than the invoice's open amount is a gain on a
    // received invoice and a loss on an issued one.
    const bool prijata = dpUhrady == QLatin1String("01");
    // Any kind other than "01" is treated as issued. Example: -10 is a loss on a received invoice,
    // giving kind "03", class "3" and ucetKR1, but a gain on an issued one. Zero counts as a gain
    // for both.
    const bool zisk = prijata ? rozdil >= Currency() : rozdil <= Currency();
    RadekKurzovehoRozdilu r;
    r.dp = zisk ? QStringLiteral("04") : QStringLiteral("03");
    r.pu = zisk ? QStringLiteral("9") : QStringLiteral("3");
    r.ucetM = zisk ? ucetKR2 : ucetKR1;
    // The amount is never negative; kind and class alone carry the direction.
    r.kc = rozdil < Currency() ? -rozdil : rozdil;
    return r;
}

// ---------------------------------------------------------------- the invoice list

std::optional<bool> PrijateFakturyTridy(const QString& pu)
{
    if (pu == QLatin1String("1") || pu == QLatin1String("2")) return true;
    if (pu == QLatin1String("6") || pu == QLatin1String("7")) return false;
    return std::nullopt;
}

QString DotazFakturVypisu(const HledaniFakturVypisu& h)
{
    using H = HledaniFakturVypisu::Hledani;
    // The statement is put together from fixed pieces, and only parameter names stand for the
    // searched values. Which parameters occur depends on the search, so the binding in
    // NactiFakturyVypisu has to follow any change here.
    QString sql;
    const QString tab = h.prijate ? QStringLiteral("H021") : QStringLiteral("H023");
    // VarSym must remain the first column in both selects, because mode 2 sorts by column
    // position. A missing symbol reads as 0 on a received invoice and as the invoice number on an
    // issued one.
    if (h.prijate)
        sql = QStringLiteral("select coalesce(H021.VARSYM,0) as VarSym,H021.FAKTURA,H021.NAZEV,H021.Nazev1,H021.DATVYST,H021.DATSPLAT,"
                             "H021.FAKTCELK,H021.KCCELC,H021.KRCM,\n"
                             "       H021.MENA,H021.KURZ,H021.KCZAPL,H021.CMZAPL,H021.UCETUC,\n"
                             "       H021.TextFa,(select first 1 Popis from H022 where Faktura = H021.Faktura order by Radek) as Popis\n"
                             "  from H021");
    else
        sql = QStringLiteral("select coalesce(H023.VarSym,H023.Faktura) as VarSym,H023.FAKTURA,H023.NAZEV,H023.Nazev1,H023.DATVYST,"
                             "H023.DATSPLAT,H023.FAKTCELK,H023.KCCELC,\n"
                             "       H023.KRCM,H023.MENA,H023.KURZ,H023.KCZAPL,H023.CMZAPL,H023.UCETUC\n"
                             "  from H023");
    // The contract filter applies only to issued invoices in mode 2. The join and the condition
    // added further down share this flag, since the condition names a column of the joined table.
    const bool smlouva = !h.prijate && h.rezim == 2 && h.podleSmlouvy;
    if (smlouva) sql += QStringLiteral("\n  join H031 on H031.Nazev = H023.Nazev");
    // Inequality also counts an overpaid invoice as open.
    const QString otevrene = QStringLiteral("(%1.KCCELC + %1.KRCM <> %1.KCZAPL)").arg(tab);
    const QString sloupecCisla = tab + (h.rezim == 2 ? QStringLiteral(".VARSYM") : QStringLiteral(".FAKTURA"));
    QString podminka;
    switch (h.hledani) {
    case H::OtevreneACislo: podminka = QStringLiteral("(") + otevrene + QStringLiteral(" or (") + sloupecCisla + QStringLiteral(" = :CISLO))"); break;
    case H::Otevrene: podminka = otevrene; break;
    case H::Cislo: podminka = QStringLiteral("(") + sloupecCisla + QStringLiteral(" = :CISLO)"); break;
    case H::Nazev: {
        const QString op = h.shoda == HledaniFakturVypisu::Shoda::Rovna ? QStringLiteral(" = ")
                           : h.shoda == HledaniFakturVypisu::Shoda::Obsahuje ? QStringLiteral(" CONTAINING ")
                                                                             : QStringLiteral(" STARTING ");
        // Only the column side is upper-cased in the statement, so the caller must supply the name
        // already in upper case. The parameter occurs twice under one name.
        podminka = QStringLiteral("((UPPER(%1.NAZEV COLLATE PXW_CSY)%2:NAZEV) or (UPPER(%1.NAZEV1 COLLATE PXW_CSY)%2:NAZEV))").arg(tab, op);
        break;
    }
    case H::Castka: podminka = QStringLiteral("((%1.KCCELC + %1.KRCM - %1.KCZAPL) = :CASTKA)").arg(tab); break;
    case H::Partner:
        podminka = QStringLiteral("(((upper(%1.Nazev collate PXW_CSY) = :NAZEV) and ").arg(tab) + otevrene
                   + QStringLiteral(") or (%1.Faktura = :CISLO))").arg(tab);
        break;
    }
    // The outer parentheses keep the contract condition valid for the whole search; without them
    // an "or" inside it could let in invoices of other contracts.
    if (smlouva) podminka = QStringLiteral("(") + podminka + QStringLiteral(" and (H031.Smlouva = :SMLOUVA))");
    sql += QStringLiteral("\n WHERE ") + podminka;
    static const char* const poradi[] = {"FAKTURA", "VARSYM", "NAZEV", "KCCELC"};
    // Clamping keeps the array index valid: mode 0 sorts like 1 and mode 9 like 4. Mode 2 sorts by
    // the first selected column, so invoices without a symbol fall in place by their substituted
    // value.
    const int r = std::clamp(h.rezim, 1, 4);
    sql += QStringLiteral("\n ORDER BY ") + (r == 2 ? QStringLiteral("1") : tab + QLatin1Char('.') + QLatin1String(poradi[r - 1]));
    return sql;
}

std::vector<FakturaVypisu> NactiFakturyVypisu(db::Transaction& t, const HledaniFakturVypisu& h)
{
    db::Query q(t, DotazFakturVypisu(h));
    // Each parameter is bound only if the statement contains it, so this one block serves every
    // kind of search.
    if (q.hasParam(QStringLiteral("CISLO"))) q.ParamByName(QStringLiteral("CISLO")).setInt64(h.cislo);
    if (q.hasParam(QStringLiteral("SMLOUVA"))) q.ParamByName(QStringLiteral("SMLOUVA")).setString(h.smlouva);
    if (q.hasParam(QStringLiteral("NAZEV"))) q.ParamByName(QStringLiteral("NAZEV")).setString(h.nazev);
    if (q.hasParam(QStringLiteral("CASTKA"))) q.ParamByName(QStringLiteral("CASTKA")).setCurrency(h.castka);
    std::vector<FakturaVypisu> s;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        FakturaVypisu f;
        f.varsym = vpCislo(q, "VARSYM");
        f.faktura = vpCislo(q, "FAKTURA");
        f.nazev = vpText(q, "NAZEV");
        f.nazev1 = vpText(q, "NAZEV1");
        f.datVyst = vpDatum(q, "DATVYST");
        f.datSplat = vpDatum(q, "DATSPLAT");
        f.faktCelk = vpCastka(q, "FAKTCELK");
        f.kcCelC = vpCastka(q, "KCCELC");
        f.krCM = vpCastka(q, "KRCM");
        f.mena = vpText(q, "MENA");
        f.kurz = vpCastka(q, "KURZ");
        f.kcZapl = vpCastka(q, "KCZAPL");
        f.cmZapl = vpCastka(q, "CMZAPL");
        f.ucetUc = vpText(q, "UCETUC");
        f.textFa = vpText(q, "TEXTFA");
        f.popis = vpText(q, "POPIS");
        s.push_back(f);
    }
    return s;
}

PoleHledani HledaniPole(int pole, const QString& text, bool shift)
{
    using H = HledaniFakturVypisu::Hledani;
    PoleHledani p;
    HledaniFakturVypisu& h = p.hledani;
    // The field number doubles as the list's sort mode. Whether received or issued invoices are
    // searched is not decided here; `prijate` keeps its default until the caller sets it.
    h.rezim = pole;
    const QString t = text.trimmed().toUpper();
    switch (pole) {
    case 1:
    case 2: {
        // With "+" only the contract number is returned, in upper case: "+12/a" gives "12/A".
        // `hledani` keeps its default search, so the caller still has to look up the firm and fill
        // in the search itself.
        if (pole == 2 && t.startsWith(QLatin1Char('+'))) {
            p.smlouva = t.mid(1).trimmed();
            return p;
        }
        bool ok = false;
        // Empty text is no number either and ends in the message, as does "12a".
        h.cislo = t.toLongLong(&ok);
        if (!ok) {
            p.chyba = QStringLiteral("Chybně zadané číslo (") + text.trimmed() + QStringLiteral(") !");
            return p;
        }
        h.hledani = H::Cislo;
        return p;
    }
    case 3:
        h.hledani = H::Nazev;
        h.nazev = t;
        // Example: "AB" finds names starting with it, "ABC" names containing it, and Shift demands
        // the whole name at any length.
        h.shoda = shift ? HledaniFakturVypisu::Shoda::Rovna
                        : t.size() > 2 ? HledaniFakturVypisu::Shoda::Obsahuje : HledaniFakturVypisu::Shoda::Zacina;
        return p;
    default: {
        QString c = t;
        // Ordinary and non-breaking spaces are dropped so that an amount with grouped thousands,
        // such as "1 234", can be parsed.
        c.remove(QLatin1Char(' '));
        c.remove(QChar(0x00A0));
        const std::optional<Currency> v = Currency::parse(c);
        // The limit itself is refused on both sides. Negative amounts are accepted, since an
        // overpaid invoice has a negative open amount.
        if (!v || *v >= Currency::fromInt(int64_t(1000000000000LL)) || *v <= -Currency::fromInt(int64_t(1000000000000LL))) {
            p.chyba = QStringLiteral("Chybně zadaná částka (") + text.trimmed() + QStringLiteral(") !");
            return p;
        }
        // This branch takes every field number outside 1 to 3, so the mode is set explicitly.
        h.rezim = 4;
        h.hledani = H::Castka;
        h.castka = *v;
        return p;
    }
    }
}

QString FirmaSmlouvy(db::Transaction& t, const QString& smlouva)
{
    // The contract is compared with the text as given, the symbols with the normalised number:
    // "0012" looks for contract "0012" or symbol "12". For other text the symbol conditions are
    // left out, and their parameter must then not be bound.
    bool ok = false;
    const qlonglong cislo = smlouva.toLongLong(&ok);
    const bool symbol = ok && cislo > 0;
    db::Query q(t, QStringLiteral("select Nazev from H031 where (Smlouva = :Smlouva)")
                       + (symbol ? QStringLiteral("    or (VarSym = :VarSym) or (SpecSym = :VarSym)") : QString()));
    q.ParamByName(QStringLiteral("Smlouva")).setString(smlouva);
    if (symbol) q.ParamByName(QStringLiteral("VarSym")).setString(QString::number(cislo));
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed().toUpper();
}

// Relies on the list being sorted ascending by the compared number, as modes 1 and 2 load it.
// Example: symbols 10, 20, 30 and a wanted 15 give row 1; a wanted 99 gives row 2.
int NejblizsiFakturaVypisu(const std::vector<FakturaVypisu>& s, int rezim, int64_t hodnota)
{
    if (s.empty()) return -1;
    for (size_t i = 0; i < s.size(); ++i)
        if ((rezim == 2 ? s[i].varsym : s[i].faktura) >= hodnota) return int(i);
    return int(s.size()) - 1;
}

int RezimTextuParovani(bool jednoduche, int juPoznUhrF, int pu, int baFVTextUhr, int baFPTextUhr)
{
    if (jednoduche) return juPoznUhrF;
    // Classes above 5 take the setting for issued invoices, the others the one for received
    // invoices.
    return pu > 5 ? baFVTextUhr : baFPTextUhr;
}

ParovaniRadku SparujRadekVypisu(const FakturaVypisu& f, bool prijata, bool prepocet, Currency kcRadku, int rezimTextu)
{
    ParovaniRadku p;
    p.varsym = QString::number(f.varsym);
    p.fakturaM = f.faktura;
    QString t;
    // The invoice's own text wins over the description of its first item. Mode 2 on an issued
    // invoice adds no prefix, so the text starts with the partner's name.
    if (rezimTextu == 2 && prijata) {
        t = !f.textFa.isEmpty() ? f.textFa : f.popis;
        if (!t.isEmpty()) t += QLatin1Char(' ');
    } else if (rezimTextu == 0) {
        t = QString::number(f.faktura) + QLatin1Char(' ');
    }
    t += !f.nazev1.isEmpty() ? f.nazev1 : f.nazev;
    p.poznamka = t.left(80);
    p.ucetM = f.ucetUc;
    p.kcNezapl = f.kcNezapl();
    p.cmNezapl = f.cmNezapl();
    if (prepocet) {
        // Line minus open amount: a line of 1010 against 1000 open gives 10. This is the opposite
        // sign to KurzovyRozdil::rozdil. kc and cm stay unset, which tells the caller to keep the
        // line's amounts.
        p.kcRozdil = kcRadku - p.kcNezapl;
    } else {
        p.kc = f.kcNezapl();
        // At rate 1 the currency amount is set to zero rather than left unset, so it still counts
        // as a value to write.
        p.cm = f.kurz != Currency::fromInt(1) ? f.cmNezapl() : Currency();
        p.kcRozdil = Currency();
    }
    return p;
}

// ---------------------------------------------------------------- loan instalments

std::vector<SplatkaUveru> NactiSplatkyUveru(db::Transaction& t, int64_t faktura)
{
    // The left join keeps instalments whose invoice row is missing; their accounts then read as
    // empty. The order by due date matters because RozepisSplatku consumes the payment in list
    // order.
    db::Query q(t, QStringLiteral("select S.ID, S.Faktura, S.DatSplat, S.Castka, S.Mena, S.DatPP, S.Jistina, S.Uroky, S.Pojistne,\n"
                                  "       A.UcetJistina, A.UcetUroky, A.UcetPojistne\n"
                                  "  from H047 S left join H021 A on A.Faktura = S.Faktura\n"
                                  " where S.Faktura = :Faktura\n"
                                  "   and S.Typ = 2\n"
                                  "   and S.DatZapl is null\n"
                                  " order by S.DatSplat"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    std::vector<SplatkaUveru> s;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        SplatkaUveru u;
        u.id = vpCislo(q, "ID");
        u.jistina = vpCastka(q, "JISTINA");
        u.uroky = vpCastka(q, "UROKY");
        u.pojistne = vpCastka(q, "POJISTNE");
        u.ucetJistina = vpText(q, "UCETJISTINA");
        u.ucetUroky = vpText(q, "UCETUROKY");
        u.ucetPojistne = vpText(q, "UCETPOJISTNE");
        s.push_back(u);
    }
    return s;
}

std::vector<CastSplatky> RozepisSplatku(const std::vector<SplatkaUveru>& splatky, Currency zaplaceno, int rezim,
                                        const QString& ucetZaokrouhleni)
{
    std::vector<CastSplatky> c;
    Currency zbyva = zaplaceno;
    for (const SplatkaUveru& s : splatky) {
        // Only the principal line carries the instalment's id; interest and insurance carry 0. All
        // three lines are added even when an amount is zero.
        c.push_back({QString(), s.ucetJistina, s.jistina, s.id, QStringLiteral(" - jistina")});
        c.push_back({QStringLiteral("03"), s.ucetUroky, s.uroky, 0, QStringLiteral(" - úroky")});
        c.push_back({QStringLiteral("03"), s.ucetPojistne, s.pojistne, 0, QStringLiteral(" - pojistné")});
        const Currency celkem = s.jistina + s.uroky + s.pojistne;
        zbyva -= celkem;
        if (rezim == 1) break;
        // The total of the instalment just split is the measure for whether another one fits.
        // Example: two instalments of 1000 and a payment of 2005 leave 1005, so the second is
        // split too, then 5 becomes the rounding line. A payment of 995 gives one instalment and a
        // rounding of -5.
        if (celkem > zbyva) {
            if (!zbyva.isZero()) c.push_back({QStringLiteral("03"), ucetZaokrouhleni, zbyva, 0, QStringLiteral(" - zaokrouhlení")});
            break;
        }
    }
    return c;
}
