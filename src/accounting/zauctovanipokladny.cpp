// Posting a cash document into the journal's working document (see zauctovanipokladny.h).
#include "accounting/zauctovanipokladny.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

// Loads an unposted cash document and turns it into the journal's counter-lines. The document
// comes first, because NactiCiselnikyPokladny looks up only the invoices and items its lines name,
// and ZTU001 takes its VAT date to choose the rates. ZauctujPokladniDoklad then works on these
// structures in memory and returns reverse-charge pairs, VAT sums by group, and payment and item
// lines, in that order. The small helpers decide how null columns read, and the fallbacks to
// default accounts rest on that.
QString pkOrez80(const QString& s) { return s.left(80); }

// The rate group of a type's S_1: 1 reduced, 2 basic, 3 second reduced, 0 none.
int pkSkupina(const QString& s1)
{
    // These are the same codes UcetDPHSkupiny knows. A code added to only one of the two would
    // either lose its VAT here or be posted to an empty account there.
    const QString s = s1.trimmed();
    if (s == QLatin1String("1") || s == QLatin1String("5") || s == QLatin1String("6") || s == QLatin1String("7")) return 1;
    if (s == QLatin1String("2") || s == QLatin1String("4") || s == QLatin1String("8")) return 2;
    if (s == QLatin1String("3")) return 3;
    return 0;
}

// Does not tell null from blank; columns where that matters are read with pkTextNeboNic.
QString pkText(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
// Keeps null apart from an empty text: for an account only null leads to the default one, while a
// stored blank counts as a value and is used as it stands.
std::optional<QString> pkTextNeboNic(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    if (f.isNull()) return std::nullopt;
    return f.AsString().trimmed();
}
// A null amount reads as zero, so the sums and isZero tests need no check of their own.
Currency pkCastka(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}
// A null number reads as 0, so a line without an invoice carries invoice 0.
int64_t pkCislo(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInt64();
}

}   // namespace

// The year tests run from the newest down and the first match wins, so a new year's account
// belongs at the top. Code 1 in 2011 fails 2013 and 2012, passes 2010 and gives 343010.
QString UcetDPHSkupiny(const QString& s1, int rok)
{
    const QString s = s1.trimmed();
    if (s == QLatin1String("1")) {
        if (rok >= 2013) return QStringLiteral("343015");
        if (rok == 2012) return QStringLiteral("343014");
        if (rok >= 2010) return QStringLiteral("343010");
        if (rok >= 2008) return QStringLiteral("343009");
        return QStringLiteral("343005");
    }
    // The codes with a fixed account keep an older one reachable in a later year: 5, 6 and 7 give
    // what code 1 gives in 2008-2009, 2010-2011 and 2012; 4 and 8 give what code 2 gives before
    // 2010 and in 2010-2012.
    if (s == QLatin1String("5")) return QStringLiteral("343009");
    if (s == QLatin1String("6")) return QStringLiteral("343010");
    if (s == QLatin1String("7")) return QStringLiteral("343014");
    if (s == QLatin1String("2")) {
        if (rok >= 2013) return QStringLiteral("343021");
        if (rok >= 2010) return QStringLiteral("343020");
        return QStringLiteral("343019");
    }
    if (s == QLatin1String("4")) return QStringLiteral("343019");
    if (s == QLatin1String("8")) return QStringLiteral("343020");
    if (s == QLatin1String("3")) return rok == 2015 ? QStringLiteral("343010") : QStringLiteral("343000");
    // An unknown code has no account. ZauctujPokladniDoklad does not get here with one, since
    // pkSkupina has already returned 0 for it.
    return {};
}

// Copies the values out of the global TU001, which must therefore be filled before the call; later
// changes to it do not reach the returned object.
ParametryZauctovaniPokladny ParametryZauctovaniPokladny::ZTU001(const QDate& datDPH)
{
    ParametryZauctovaniPokladny p;
    p.rok = TU001.Rok;
    p.pkZapisStr = TU001.PKZapisStr;
    p.fpUcet = TU001.FPUcet.str().trimmed();
    p.fvUcet = TU001.FVUcet.str().trimmed();
    // Without a valid VAT date the rates of the current day apply, so the same document can give
    // other reverse-charge amounts on another day.
    const QDate d = datDPH.isValid() ? datDPH : programtime::today();
    p.sazbaZakladni = Currency::fromDouble(VratSazbuDPH1(d));
    p.sazbaSnizena = Currency::fromDouble(VratSazbuDPH2(d));
    p.sazbaDruhaSnizena = Currency::fromDouble(VratSazbuDPH3(d));
    return p;
}

// Goes over the lines twice: first for VAT, then for payments and items. Neither d.zauctovan nor
// d.castka is read here, so whether the document may be posted, and whether the lines add up to
// its total, is for the caller to check.
VysledekZauctovani ZauctujPokladniDoklad(const PokladniDokladKZauctovani& d, const CiselnikyPokladny& c,
                                         const ParametryZauctovaniPokladny& p, const QString& poznamka)
{
    VysledekZauctovani v;
    // The limit of 80 characters includes the prefix, which leaves 74 for the header's text.
    const QString textDPH = pkOrez80(QStringLiteral("DPH - ") + poznamka);

    // VAT by rate group, and the reverse-charge pairs as the lines come.
    Currency soucty[4];
    // Indexed by rate group like the sums. Element 0 stays unused, because group 0 means the line
    // has no VAT to post.
    QString ucty[4];
    for (const RadekPokladnyZauct& r : d.radky) {
        // A type missing from the list becomes an empty TypDPH: its group is 0 and its R2 is no
        // number, so it makes no VAT line, yet the line still takes part in the second pass.
        const auto it = c.hc06.constFind(r.typDPH.trimmed());
        const CiselnikyPokladny::TypDPH typ = it == c.hc06.constEnd() ? CiselnikyPokladny::TypDPH{} : *it;
        if (!r.kcDPH.isZero()) {
            if (const int g = pkSkupina(typ.s1)) {
                soucty[g] += r.kcDPH;
                // A group has one account, that of its last line with VAT. Amounts of 21 and 42 in
                // group 2 become a single line of 63 on the second line's account.
                ucty[g] = typ.ucetDPH ? *typ.ucetDPH : UcetDPHSkupiny(typ.s1, p.rok);
            }
        }
        bool ok = false;
        // Only a positive whole number in R2 starts a reverse-charge pair; for a blank or other
        // text toInt returns 0.
        if (typ.r2.trimmed().toInt(&ok) > 0 && ok) {
            const QString t = r.typDPH.trimmed();
            const QChar tretiZnak = t.size() >= 3 ? t.at(2) : QChar();
            const int cislice = tretiZnak.isDigit() ? tretiZnak.digitValue() : 0;
            // The third character of the VAT type picks the rate: 8 the second reduced, 0 to 4 the
            // basic, 5, 6, 7 and 9 the reduced. A code that is shorter or has no digit there
            // counts as 0 and so takes the basic rate.
            const Currency sazba = cislice == 8 ? p.sazbaDruhaSnizena : cislice < 5 ? p.sazbaZakladni : p.sazbaSnizena;
            // The tax is worked out from the line's KCBD and the rate; the line's own KCDPH plays
            // no part in the pair.
            const Currency dph = doklad::DPHZakladu(r.kcBD, sazba);
            if (!dph.isZero()) {
                const QString ucet = typ.ucetDPH ? *typ.ucetDPH : QStringLiteral("343321");
                PolozkaZauctovani a;
                a.ucetM = ucet;
                a.poznamka = textDPH;
                a.kc = dph;
                v.radky.push_back(a);
                // The second half repeats the first with the opposite sign, so the pair adds
                // nothing to the document's total.
                PolozkaZauctovani b = a;
                // The first three characters of the account are joined with R2: 343321 and an R2
                // of 121 give 343121.
                b.ucetM = ucet.left(3) + typ.r2.trimmed();
                b.kc = -dph;
                v.radky.push_back(b);
            }
        }
    }
    // Groups come out in the order 1, 2, 3. One whose amounts cancel out, such as 21 and -21,
    // leaves no line.
    for (int g = 1; g <= 3; ++g) {
        if (soucty[g].isZero()) continue;
        PolozkaZauctovani r;
        r.ucetM = ucty[g];
        r.poznamka = textDPH;
        r.kc = soucty[g];
        v.radky.push_back(r);
    }

    // Invoice payments and items with an account; the header's analytics from the lines.
    bool kopirovano = false, kladnaSazba = false;
    for (const RadekPokladnyZauct& r : d.radky) {
        // The header takes its analytics from the first line, then once more from the first line
        // with a positive rate. With rates 0, 0, 21 and 12 the first line is copied, the third
        // replaces it, and the fourth changes nothing.
        if (p.pkZapisStr > 0 && !kladnaSazba && (!kopirovano || r.sazbaDPH > Currency())) {
            v.analytikaHlavicky = true;
            v.stredD = r.stred;
            v.analD = r.anal;
            v.vykonD = r.vykon;
            v.zakazkaD = r.zakazka;
            kopirovano = true;
            if (r.sazbaDPH > Currency()) kladnaSazba = true;
        }
        const QString tf = r.typFakt.trimmed();
        if (tf == QLatin1String("FP") || tf == QLatin1String("FV")) {
            const bool fp = tf == QLatin1String("FP");
            // Hides the array of VAT accounts of the same name; here the key is the invoice
            // number.
            const auto& ucty = fp ? c.ucetFP : c.ucetFV;
            // An invoice that was not found and one without an account both give none here, and
            // both fall back to the firm's account for that invoice kind.
            const std::optional<QString> ucet = ucty.value(r.faktura);
            PolozkaZauctovani l;
            l.ucetM = ucet ? *ucet : (fp ? p.fpUcet : p.fvUcet);
            l.poznamka = pkOrez80(r.popis);
            l.fakturaM = r.faktura;
            l.stredM = r.stred;
            l.analM = r.anal;
            l.vykonM = r.vykon;
            l.zakazkaM = r.zakazka;
            l.kc = r.kcBD;
            v.radky.push_back(l);
        }
        // Independent of the test above: a line that pays an invoice and also names an item with
        // an account yields two lines, each with the full KCBD.
        if (!r.cislo.trimmed().isEmpty()) {
            const auto it = c.s010.constFind(r.cislo.trimmed());
            if (it != c.s010.constEnd() && it->ucetPol) {
                PolozkaZauctovani l;
                l.ucetM = *it->ucetPol;
                l.poznamka = pkOrez80(r.popis);
                l.fakturaM = r.faktura;
                // The line's own analytics win and each blank one is filled from the item
                // separately. The zakazka has no such fallback.
                l.stredM = !r.stred.isEmpty() ? r.stred : it->stred;
                l.analM = !r.anal.isEmpty() ? r.anal : it->anal;
                l.vykonM = !r.vykon.isEmpty() ? r.vykon : it->vykon;
                l.zakazkaM = r.zakazka;
                l.kc = r.kcBD;
                l.chybaPrehlizena = true;
                v.radky.push_back(l);
            }
        }
    }
    return v;
}

// ---------------------------------------------------------------- reading

std::vector<NezauctovanyPokladniDoklad> NactiNezauctovanePokladniDoklady(int kniha, QChar znak)
{
    std::vector<NezauctovanyPokladniDoklad> v;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // A cancelled document is left out only when its amount is zero as well; one marked *STORNO*
    // that still holds an amount stays in the list.
    db::Query q(t, QStringLiteral("select * from H025"
                                  " where (KNIHA = :KNIHA) and (ZNAK = :ZNAK) and (DATUMUC IS NULL)"
                                  "   and (not ((CASTKA = 0) and (substring(Popis from 1 for 8) = '*STORNO*')))"
                                  " order by DOKLAD"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({pkCislo(q, "DOKLAD"), q.FieldByName(QStringLiteral("DATUM")).AsDate(), pkText(q, "POPIS"), pkCastka(q, "CASTKA")});
    return v;
}

std::optional<PokladniDokladKZauctovani> NactiPokladniDokladKZauctovani(int kniha, QChar znak, int64_t doklad)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from H025 where (KNIHA = :KNIHA) and (ZNAK = :ZNAK) and (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    // Without a head the lines are not read at all.
    if (q.Eof()) return std::nullopt;
    PokladniDokladKZauctovani d;
    d.kniha = kniha;
    d.znak = znak;
    d.doklad = doklad;
    d.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    d.datDPH = q.FieldByName(QStringLiteral("DATDPH")).AsDate();
    d.popis = pkText(q, "POPIS");
    d.castka = pkCastka(q, "CASTKA");
    // A table without the DATUMUC column reads as not posted; the index is tested first so that
    // FieldByName is not asked for a missing column.
    d.zauctovan = q.fieldIndex(QStringLiteral("DATUMUC")) >= 0 && !q.FieldByName(QStringLiteral("DATUMUC")).isNull();
    q.Close();
    // The order by RADEK matters to the posting: the first lines decide the header's analytics and
    // the last one of a rate group its account.
    db::Query r(t, QStringLiteral("select * from H026"
                                  " where (KNIHA = :KNIHA) and (ZNAK = :ZNAK) and (DOKLAD = :DOKLAD)"
                                  " order by RADEK"));
    r.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    r.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
    r.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        RadekPokladnyZauct l;
        // Texts are trimmed here, which lets NactiCiselnikyPokladny use cislo directly as a key
        // that the posting finds again with its own trimmed text.
        l.typDPH = pkText(r, "TYPDPH");
        l.kcDPH = pkCastka(r, "KCDPH");
        l.kcBD = pkCastka(r, "KCBD");
        l.sazbaDPH = pkCastka(r, "SAZBADPH");
        l.typFakt = pkText(r, "TYPFAKT");
        l.faktura = pkCislo(r, "FAKTURA");
        l.cislo = pkText(r, "CISLO");
        l.popis = pkText(r, "POPIS");
        l.stred = pkText(r, "STRED");
        l.anal = pkText(r, "ANAL");
        l.vykon = pkText(r, "VYKON");
        l.zakazka = pkCislo(r, "ZAKAZKA");
        d.radky.push_back(l);
    }
    return d;
}

CiselnikyPokladny NactiCiselnikyPokladny(const PokladniDokladKZauctovani& d)
{
    // The VAT types are read whole, invoices and items only as the lines name them.
    CiselnikyPokladny c;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    {
        db::Query q(t, QStringLiteral("select TYPDPH, S_1, UCETDPH, R2 from HC06"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            c.hc06.insert(pkText(q, "TYPDPH"), {pkText(q, "S_1"), pkText(q, "R2"), pkTextNeboNic(q, "UCETDPH")});
    }
    db::Query fp(t, QStringLiteral("SELECT UCETUC FROM H021\n  WHERE FAKTURA = :FAKTURA"));
    db::Query fv(t, QStringLiteral("SELECT UCETUC FROM H023\n  WHERE FAKTURA = :FAKTURA"));
    // A database may lack the S010 table. The query is then not created, the item list stays empty
    // and the posting makes no item lines.
    const bool polozky = db::tableExists(t, "S010");
    std::optional<db::Query> s010;
    if (polozky) s010.emplace(t, QStringLiteral("select UcetPol, Stred, Anal, Vykon from S010\n where (Cislo = :CISLO) and (Druh = :DRUH)"));
    for (const RadekPokladnyZauct& r : d.radky) {
        const QString tf = r.typFakt.trimmed();
        if (tf == QLatin1String("FP") || tf == QLatin1String("FV")) {
            auto& ucty = tf == QLatin1String("FP") ? c.ucetFP : c.ucetFV;
            db::Query& q = tf == QLatin1String("FP") ? fp : fv;
            // Each invoice is asked for once, even if several lines pay it. One that is not found
            // is stored as none, so it is not looked up again.
            if (!ucty.contains(r.faktura)) {
                q.ParamByName(QStringLiteral("FAKTURA")).setInt64(r.faktura);
                q.ExecQuery();
                ucty.insert(r.faktura, q.Eof() ? std::nullopt : pkTextNeboNic(q, "UCETUC"));
                q.Close();
            }
        }
        // An item that is not found is not stored, and the posting takes the missing entry as no
        // item line.
        if (s010 && !r.cislo.isEmpty() && !c.s010.contains(r.cislo)) {
            s010->ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            s010->ParamByName(QStringLiteral("DRUH")).setString(QStringLiteral("6"));
            s010->ExecQuery();
            if (!s010->Eof())
                c.s010.insert(r.cislo, {pkTextNeboNic(*s010, "UCETPOL"), pkText(*s010, "STRED"), pkText(*s010, "ANAL"), pkText(*s010, "VYKON")});
            s010->Close();
        }
    }
    return c;
}

std::optional<Currency> CastkaPokladnihoDokladu(int kniha, QChar znak, int64_t doklad)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select Castka from H025\n where (KNIHA = :KNIHA) and (ZNAK = :ZNAK) and (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    // None means the document is gone; a document whose amount is null returns zero instead.
    if (q.Eof()) return std::nullopt;
    return pkCastka(q, "CASTKA");
}

std::optional<KnihaPokladny> NactiKnihuPokladny(int kod)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // The code alone is not enough: a book of another TYPKNIHY gives none, even if its KOD
    // matches.
    db::Query q(t, QStringLiteral("SELECT KOD,NAZEVKNIHY,UCET FROM H015 WHERE (TYPKNIHY='PP') and (KOD = :KOD)"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return KnihaPokladny{pkText(q, "NAZEVKNIHY"), pkText(q, "UCET")};
}

QString DotazKnihPokladny()
{
    // Carries the same TYPKNIHY condition as NactiKnihuPokladny, so a code picked from this list
    // is one that function accepts.
    return QStringLiteral("SELECT KOD,NAZEVKNIHY,UCET FROM H015 WHERE (TYPKNIHY='PP')");
}
