/*
 * Maps the journal window's document types to source codes, tabs and document numbers, and turns
 * one working line into a journal row. RadekZPolozky first copies the fields that do not depend on
 * the type, then picks the debit and credit sides by document type and the settings in
 * ZpusobZauctovani. The sides travel as StranaDokladu values, so each branch only decides which
 * one goes to naDebet and which to naKredit. Nothing is stored here: the table is read at its
 * current row and the finished row is returned.
 */
#include "accounting/zauctovani.h"
#include "platform/memtable/memtable.h"

// ---------------------------------------------------------------- sources

int TypDokladuZdroje(const QString& zdroj)
{
    // The code is compared without outer spaces and case, so " pv" gives 25. An empty or unlisted
    // source falls through to 22.
    const QString z = zdroj.trimmed().toUpper();
    if (z == QLatin1String("U1")) return TypObecny1;
    if (z == QLatin1String("U3")) return TypObecny3;
    if (z == QLatin1String("BV")) return TypBanka;
    if (z == QLatin1String("PP") || z == QLatin1String("PV")) return TypPokladna;
    if (z == QLatin1String("FP")) return TypFakturaP;
    if (z == QLatin1String("FV")) return TypFakturaV;
    return TypObecny2;
}

QString ZdrojTypu(int typ)
{
    switch (typ) {
    case TypObecny1: return QStringLiteral("U1");
    case TypObecny2: return QStringLiteral("U2");
    case TypObecny3: return QStringLiteral("U3");
    case TypBanka: return QStringLiteral("BV");
    case TypPokladna: return QStringLiteral("PP");
    case TypFakturaP: return QStringLiteral("FP");
    case TypFakturaV: return QStringLiteral("FV");
    default: return {};
    }
}

int ZalozkaTypu(int typ)
{
    // Type 27 would otherwise give 6, so it is tested first: 21 gives 0, 26 and 27 give 5. A type
    // outside 21 to 27 gets 1, the tab of type 22.
    if (typ == TypFakturaV) return 5;
    if (typ < TypObecny1 || typ > TypFakturaV) return 1;
    return typ - TypObecny1;
}

int64_t DokladVypisu(int kodUctu, int vypis)
{
    // Account 3 with statement 12 gives 30012. The numbers of two accounts stay apart while a
    // statement number is below 10000. The cast comes before the multiplication so that it is done
    // in 64 bits.
    return int64_t(kodUctu) * 10000 + vypis;
}

int64_t DokladPokladny(int kniha, int64_t cislo)
{
    // Book 2 with document 15 gives 2000015; document numbers must stay below 1000000 to keep
    // within their book.
    return int64_t(kniha) * 1000000 + cislo;
}

// ---------------------------------------------------------------- sides

namespace {

QString polText(const MemTable& t, const char* pole)
{
    // A field the table does not have reads as empty text, so tables with different sets of fields
    // can be passed in.
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

int64_t polCislo(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? 0 : t.field(i).AsInt64();
}

Currency polCastka(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

StranaDokladu stranaPolozky(const MemTable& t)
{
    // The values are listed in the member order of StranaDokladu. A one-sided line keeps its own
    // account and keys in the M fields, even when it ends up on the credit side.
    return {polText(t, "UCETM"), polCislo(t, "FAKTURAM"), polText(t, "STREDM"), polText(t, "ANALM"), polText(t, "VYKONM"),
            polCislo(t, "ZAKAZKAM")};
}

void naDebet(RadekDeniku& r, const StranaDokladu& s)
{
    r.ucetM = s.ucet;
    r.fakturaM = s.faktura;
    r.stredM = s.stred;
    r.analM = s.anal;
    r.vykonM = s.vykon;
    r.zakazkaM = s.zakazka;
}

void naKredit(RadekDeniku& r, const StranaDokladu& s)
{
    r.ucetD = s.ucet;
    r.fakturaD = s.faktura;
    r.stredD = s.stred;
    r.analD = s.anal;
    r.vykonD = s.vykon;
    r.zakazkaD = s.zakazka;
}

// The bank or cash account carrying the keys of the line's own side.
StranaDokladu uctemSKlici(const QString& ucet, const StranaDokladu& polozka)
{
    StranaDokladu s = polozka;
    s.ucet = ucet;
    return s;
}

}   // namespace

RadekDeniku RadekZPolozky(const MemTable& U052, const ZpusobZauctovani& z, const StranaDokladu& hlavicka)
{
    RadekDeniku r;
    r.poznamka = polText(U052, "POZNAMKA");
    r.dp = polText(U052, "DP");
    r.kc = polCastka(U052, "KC");
    r.guid = polText(U052, "GUID");
    const int h044 = U052.fieldIndex(QStringLiteral("RADEK_H044"));
    if (h044 >= 0 && !U052.field(h044).isNull()) r.radekH044 = U052.field(h044).AsInteger();
    const StranaDokladu polozka = stranaPolozky(U052);
    // General document 3 sets the line against a bare account: no invoice, centre or order keys
    // are carried to it.
    const StranaDokladu prazdna{z.pomUcet, 0, {}, {}, {}, 0};
    switch (z.typ) {
    case TypObecny1:
    case TypFakturaP:
    case TypFakturaV: {
        // Received invoices have their lines on the debit side and issued ones on the credit side;
        // polMD is looked at for general document 1 alone.
        const bool polozkaNaMD = z.typ == TypFakturaP || (z.typ == TypObecny1 && z.polMD);
        if (polozkaNaMD) {
            naDebet(r, polozka);
            naKredit(r, hlavicka);
            // Replaces the DP read from the line above.
            r.dp = QStringLiteral("01");
        } else {
            naDebet(r, hlavicka);
            naKredit(r, polozka);
            r.dp = QStringLiteral("02");
        }
        break;
    }
    case TypObecny3: {
        const Currency md = polCastka(U052, "KCMD"), dal = polCastka(U052, "KCDAL");
        // The debit amount decides the side, and the other amount is subtracted: KCMD 100 with
        // KCDAL 30 gives 70 on the line's debit side, KCMD 0 with KCDAL 50 gives 50 on its credit
        // side.
        if (!md.isZero()) {
            naDebet(r, polozka);
            naKredit(r, prazdna);
            r.kc = md - dal;
        } else {
            naDebet(r, prazdna);
            naKredit(r, polozka);
            r.kc = dal - md;
        }
        break;
    }
    case TypBanka: {
        const StranaDokladu banka = uctemSKlici(hlavicka.ucet, polozka);
        // Only the first character of the class counts; an empty class is taken as "0" and so puts
        // the bank on the credit side.
        const QChar tr = z.pu.isEmpty() ? u'0' : z.pu.at(0);
        if (tr >= u'6' && tr <= u'9') {
            naDebet(r, banka);
            naKredit(r, polozka);
        } else {
            naDebet(r, polozka);
            naKredit(r, banka);
        }
        r.cislo = polText(U052, "CISLO");
        r.cm = polCastka(U052, "CM");
        r.mena = polText(U052, "MENA");
        r.kurz = polCastka(U052, "KURZ");
        // A missing, null or zero rate becomes 1, so the row does not leave here with a zero rate.
        if (r.kurz.isZero()) r.kurz = Currency::fromInt(1);
        bool ok = false;
        // A symbol that is not a whole number, or does not fit 64 bits, is stored as 0.
        const qlonglong vs = polText(U052, "VARSYM").toLongLong(&ok);
        r.varSym = ok ? vs : 0;
        const int dat = U052.fieldIndex(QStringLiteral("DATUM"));
        if (dat >= 0) r.datPlatby = U052.field(dat).AsDate();
        const int cmp = U052.fieldIndex(QStringLiteral("CMPLATBY"));
        // Without a separate payment amount the line's own amount and currency stand for the
        // payment, which is why CM and MENA are read earlier.
        if (cmp >= 0 && !U052.field(cmp).isNull()) {
            r.cmPlatby = U052.field(cmp).AsCurrency();
            r.menaPlatby = polText(U052, "MENAPLATBY");
        } else {
            r.cmPlatby = r.cm;
            r.menaPlatby = r.mena;
        }
        break;
    }
    case TypPokladna: {
        const StranaDokladu pokladna = uctemSKlici(hlavicka.ucet, polozka);
        // Any sign other than "V" is handled as a receipt, with cash on the debit side.
        if (z.znak == u'V') {
            naDebet(r, polozka);
            naKredit(r, pokladna);
        } else {
            naDebet(r, pokladna);
            naKredit(r, polozka);
        }
        break;
    }
    default: {   // two-sided lines
        naDebet(r, polozka);
        naKredit(r, {polText(U052, "UCETD"), polCislo(U052, "FAKTURAD"), polText(U052, "STREDD"), polText(U052, "ANALD"),
                     polText(U052, "VYKOND"), polCislo(U052, "ZAKAZKAD")});
        break;
    }
    }
    return r;
}
