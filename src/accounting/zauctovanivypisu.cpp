// Posting an imported bank statement into the journal's working document (see zauctovanivypisu.h).
#include "accounting/zauctovanivypisu.h"
#include "accounting/vypispravidla.h"
#include <QHash>
#include <functional>
#include <optional>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"

namespace {

// Turns an imported bank statement into journal lines and reads the account data that goes with
// them. ZauctujVypis has a Zauctovani object read the head from H043 and walk its lines in H044:
// advice rows of H045 are posted first, wage and overdraft lines are summed for the end, and a
// line that is none of these is paired with an invoice on its own. The steps share one line
// counter, one result list and the name of the last invoice found, so their order shows in the
// result. RozuctujAvizo uses the same class for the advice of a single line.
QString bvText(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
// A null amount reads as zero, so sums and isZero tests can take it directly.
Currency bvCastka(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}
int64_t bvCislo(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInt64();
}
// A null date becomes an invalid QDate, which callers test with isValid.
QDate bvDatum(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QDate() : f.AsDate();
}
// A text read as a whole number; 0 when it is none.
int64_t bvJakoCislo(const QString& s)
{
    // Serves mainly to ask whether an account or symbol given as text is usable: "331000" gives
    // 331000, while a blank or "33A" gives 0 and lets the caller fall back to a default.
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}
Currency bvAbs(Currency c) { return c < Currency() ? -c : c; }

// One statement line as read.
struct RadekH044 {
    int radek = 0;
    QDate valuta;
    Currency obrat, obratCM, kurz;
    QString mena, ksym, cisloPUctu, smerP, nazevPUctu, popis;
    // Holds 0 both for a null symbol and for a stored zero; maSymbol tells the two apart, so that
    // only a stored one is written to the line's text.
    int64_t varsym = 0;
    bool maSymbol = false;
};

// An invoice a line is paired with.
struct Faktura {
    int64_t faktura = 0;
    QString nazev, nazev1, ucetUc, textFa, popis;
    // Kept beside ucetUc because the text alone cannot show whether the column was null.
    bool ucetUcNull = true;
    Currency kcCelC, kcZapl, krCM, faktCelk, cmZapl;
    QDate datVyst;
    // The open CZK amount counts exchange differences already booked: 1000 + 50 - 800 leaves 250.
    // The amount in the invoice's currency below has no such part.
    Currency kcNezapl() const { return kcCelC + krCM - kcZapl; }
    Currency cmNezapl() const { return faktCelk - cmZapl; }
};

// Shared by queries with different select lists. The columns read without a fieldIndex test must
// be in each of them; the last three are optional and keep their defaults when not selected.
Faktura nactiFakturu(const db::Query& q)
{
    Faktura f;
    f.faktura = bvCislo(q, "FAKTURA");
    f.nazev = bvText(q, "NAZEV");
    f.nazev1 = bvText(q, "NAZEV1");
    f.ucetUcNull = q.FieldByName(QStringLiteral("UCETUC")).isNull();
    f.ucetUc = bvText(q, "UCETUC");
    f.kcCelC = bvCastka(q, "KCCELC");
    f.kcZapl = bvCastka(q, "KCZAPL");
    f.krCM = bvCastka(q, "KRCM");
    f.faktCelk = bvCastka(q, "FAKTCELK");
    f.cmZapl = bvCastka(q, "CMZAPL");
    if (q.fieldIndex(QStringLiteral("DATVYST")) >= 0) f.datVyst = bvDatum(q, "DATVYST");
    if (q.fieldIndex(QStringLiteral("TEXTFA")) >= 0) f.textFa = bvText(q, "TEXTFA");
    if (q.fieldIndex(QStringLiteral("POPIS")) >= 0) f.popis = bvText(q, "POPIS");
    return f;
}

RadekH044 nactiRadekH044(const db::Query& r)
{
    RadekH044 l;
    l.radek = int(bvCislo(r, "RADEK"));
    l.valuta = bvDatum(r, "VALUTA");
    // A line without a value date takes the booking date, which then also stands for it in the
    // pairing.
    if (!l.valuta.isValid()) l.valuta = bvDatum(r, "DATUM");
    l.obrat = bvCastka(r, "OBRAT");
    l.obratCM = bvCastka(r, "OBRATCM");
    l.kurz = bvCastka(r, "KURZ");
    l.mena = bvText(r, "MENA");
    l.ksym = bvText(r, "KSYM");
    l.cisloPUctu = bvText(r, "CISLOPUCTU");
    l.smerP = bvText(r, "SMERP");
    l.nazevPUctu = bvText(r, "NAZEVPUCTU");
    l.popis = bvText(r, "POPIS");
    l.maSymbol = !r.FieldByName(QStringLiteral("VARSYM")).isNull();
    l.varsym = bvCislo(r, "VARSYM");
    return l;
}

class Zauctovani {
public:
    // Holds references to the transaction and the parameters, so both must outlive the object. The
    // movement types are read once here and looked up in memory for each line afterwards.
    Zauctovani(db::Transaction& t, const ParametryVypisu& p) : t_(t), p_(p)
    {
        db::Query q(t_, QStringLiteral("select DP, PU, UCET from UC21"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) uc21_.insert(bvText(q, "DP"), {bvText(q, "PU"), bvText(q, "UCET")});
    }

    // Expects a fresh object: the line counter is not reset, and the result list is moved out at
    // the end.
    VysledekVypisu spust(int kniha, int64_t doklad)
    {
        VysledekVypisu v;
        // A left join keeps a statement whose book has no row in HC03; its overdraft account is
        // then blank and replaced by the default further down.
        db::Query h(t_, QStringLiteral("select A.*, C.KontCisloUctu, C.KontUcet\n"
                                       "  from H043 A left join HC03 C on C.Kod = A.Kniha\n"
                                       " where (A.KNIHA = :KNIHA) and (A.DOKLADUC = :DOKLADUC)"));
        h.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        h.ParamByName(QStringLiteral("DOKLADUC")).setInt64(doklad);
        h.ExecQuery();
        // An unknown statement and one already posted end the same way, with the result returned
        // before nalezen is set.
        if (h.Eof() || !h.FieldByName(QStringLiteral("DATUMUC")).isNull()) return v;
        v.nalezen = true;
        kniha_ = kniha;
        // The document number finds the head only; lines and advice rows are keyed by the
        // statement number.
        vypis_ = bvCislo(h, "VYPIS");
        const Currency konStav = bvCastka(h, "KONSTAV");
        const Currency pocStav = bvCastka(h, "POCSTAV");
        const Currency kurz = bvCastka(h, "KURZ");
        // A rate of zero means the amounts are already in CZK: a balance of 100 stays 100, while
        // at a rate of 25 it becomes 2500.
        v.kc = kurz.isZero() ? Zaokrouhli(-2, konStav) : Zaokrouhli(-2, konStav * kurz);
        v.cm = konStav;
        v.zustKc = kurz.isZero() ? Zaokrouhli(-2, pocStav) : Zaokrouhli(-2, pocStav * kurz);
        v.zustCM = pocStav;
        // A statement of a CZK account is stored without a rate; its document's rate is 1.
        v.kurz = kurz.isZero() ? Currency::fromInt(1) : kurz;
        v.datum = bvDatum(h, "DATUM");
        v.obdobi = v.datum.isValid() ? VratObdobiUc(v.datum) : 0;
        obdobi_ = v.obdobi;
        // Leading zeros are dropped here and from the counter account of each line, so 000123 and
        // 123 count as the same account.
        QString kontCislo = bvText(h, "KONTCISLOUCTU");
        while (kontCislo.startsWith(QLatin1Char('0'))) kontCislo.remove(0, 1);
        kontUcet_ = bvText(h, "KONTUCET");
        h.Close();

        db::Query r(t_, QStringLiteral("SELECT * FROM H044\n WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS)\n order by Radek"));
        r.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        r.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis_);
        Currency mzdy, cerpani, splatky;
        // The last line read outlives the loop and serves as the pattern for the wage and
        // overdraft lines, which take its date and statement line number.
        RadekH044 posledni;
        bool nejaky = false;
        const int64_t mzdyKSym = bvJakoCislo(p_.baMzdyKSym);
        for (r.ExecQuery(); !r.Eof(); r.Next()) {
            const RadekH044 l = nactiRadekH044(r);
            posledni = l;
            nejaky = true;
            // Runs for each line before the other tests, since it also adds the advice lines to
            // the result. Its count later keeps the same line from being posted again on its own.
            const int avizo = zauctujAvizo(l);
            bool mzda = false, kontokorent = false;
            // The setting must be a positive number, but the comparison is by text, so 0123 and
            // 123 do not match.
            if (mzdyKSym > 0 && l.ksym == p_.baMzdyKSym.trimmed()) {
                mzdy += l.obrat;
                mzda = true;
            }
            QString protiucet = l.cisloPUctu;
            while (protiucet.startsWith(QLatin1Char('0'))) protiucet.remove(0, 1);
            // Without the test for a blank number, lines that have no counter account would match
            // a book that has no overdraft account.
            if (!kontCislo.trimmed().isEmpty() && protiucet == kontCislo) {
                // Drawings and repayments are kept apart by sign, so that they do not offset each
                // other and each gets its own line.
                if (l.obrat >= Currency()) cerpani += l.obrat;
                else splatky += l.obrat;
                kontokorent = true;
            }
            // Only a line not handled in any of the three ways above is looked up among the
            // invoices.
            if (avizo == 0 && !mzda && !kontokorent) zauctujSam(l);
        }
        if (nejaky) {
            // Wage lines end as one sum, so the single payments are not visible in the journal. No
            // line is made when they add up to zero.
            if (!mzdy.isZero()) {
                RadekVypisuZauct z = pridej(posledni);
                z.dp = QStringLiteral("03");
                z.pu = QStringLiteral("3");
                // The wages belong to the month before the payment, written as year and month.
                // 202403 gives 202402; 202401 first gives 202400, whose month 00 is then turned
                // into 202312.
                int32_t obd = z.datum.isValid() ? z.datum.year() * 100 + z.datum.month() : z.obdobi;
                obd -= 1;
                if (obd % 100 == 0) obd = (obd / 100 - 1) * 100 + 12;
                z.fakturaM = obd;
                z.poznamka = QStringLiteral("Doplatek mezd ") + QString::number(obd);
                // The fallback account is used when the setting is blank, zero or not a number.
                z.ucetM = bvJakoCislo(p_.baMzdyUcet) != 0 ? p_.baMzdyUcet.trimmed() : QStringLiteral("331000");
                z.stredM.clear();
                z.analM.clear();
                z.vykonM.clear();
                z.zakazkaM = 0;
                // The amount is stored without a sign, since the movement type 03 set above
                // already marks an outgoing payment.
                z.kc = bvAbs(mzdy);
                z.mena = QStringLiteral("CZK");
                z.kurz = Currency::fromInt(1);
                z.cm = Currency();
                radky_.push_back(z);
            }
            const QString ucetKont = bvJakoCislo(kontUcet_) != 0 ? kontUcet_ : QStringLiteral("231000");
            // Fills one overdraft line from the last statement line. It captures the locals by
            // reference, so it must not be kept beyond this block.
            auto kontokorent = [&](Currency kc, const char* dp, const char* pu, const char* text) {
                RadekVypisuZauct z = pridej(posledni);
                z.dp = QLatin1String(dp);
                z.pu = QLatin1String(pu);
                z.poznamka = QString::fromUtf8(text);
                z.ucetM = ucetKont;
                z.stredM.clear();
                z.analM.clear();
                z.vykonM.clear();
                z.zakazkaM = 0;
                z.kc = kc;
                z.mena = QStringLiteral("CZK");
                z.kurz = Currency::fromInt(1);
                z.cm = Currency();
                radky_.push_back(z);
            };
            // Wages come first, then drawings, then repayments. The sum of repayments is negative
            // and is turned round, so both lines carry positive amounts.
            if (!cerpani.isZero()) kontokorent(cerpani, "04", "8", "Kontokorent - čerpání");
            if (!splatky.isZero()) kontokorent(-splatky, "03", "3", "Kontokorent - splátka");
        }
        v.radky = std::move(radky_);
        return v;
    }

    // The advice lines of one statement line, numbered on from `radekOd`.
    std::vector<RadekVypisuZauct> avizo(int kniha, int64_t vypis, int32_t obdobi, int radekOd, const RadekH044& l)
    {
        // Sets by hand what spust would take from the statement's head, because zauctujAvizo reads
        // the book, the statement and the period from the members.
        kniha_ = kniha;
        vypis_ = vypis;
        obdobi_ = obdobi;
        // pridej raises the counter before using it, so the first line gets exactly radekOd.
        citac_ = radekOd - 1;
        radky_.clear();
        zauctujAvizo(l);
        return std::move(radky_);
    }

private:
    struct DruhZuct {
        QString pu, ucet;
    };

    QString puDruhu(const QString& dp) const
    {
        // A movement type missing from UC21 gives an empty entry, so it ends with the same "0" as
        // one whose PU is blank.
        const QString pu = uc21_.value(dp).pu;
        return pu.isEmpty() ? QStringLiteral("0") : pu;
    }

    // Step A: a line from the statement line, left unposted.
    RadekVypisuZauct pridej(const RadekH044& l)
    {
        // Only builds the line; the caller completes it and adds it to the list. The number is
        // used up at once, so a line that is then not added leaves a gap in the numbering.
        RadekVypisuZauct z;
        z.radek = ++citac_;
        z.datum = l.valuta;
        z.obdobi = obdobi_;
        // The direction goes into the movement type and the amounts below lose their sign. Later
        // steps that need a negative amount, as for refunds, must set it themselves.
        z.dp = l.obrat >= Currency() ? QStringLiteral("04") : QStringLiteral("03");
        z.varsym = l.maSymbol ? QString::number(l.varsym) : QString();
        // Until an invoice is found, the bank's symbol stands in for the invoice number.
        z.fakturaM = l.varsym;
        z.poznamka = (p_.baTextOstatni == 1 ? l.popis : l.nazevPUctu).left(80);
        z.kc = bvAbs(l.obrat);
        z.mena = l.mena;
        // A missing rate becomes 1, and a rate of 1 is what the later steps test to recognise a
        // payment without conversion.
        z.kurz = l.kurz.isZero() ? Currency::fromInt(1) : l.kurz;
        z.cm = bvAbs(l.obratCM);
        z.radekH044 = l.radek;
        z.nazevPUctu = l.nazevPUctu;
        return z;
    }

    // Step B: the advice rows of the line; how many there were.
    int zauctujAvizo(const RadekH044& l)
    {
        db::Query q(t_, QStringLiteral("SELECT * FROM H045\n  WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS) and (RADEK = :RADEK)\n order by POR"));
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha_);
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis_);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(l.radek);
        int pocet = 0;
        Currency kr, poplatek, poplatekCM;
        // Keeps the value of the last advice row, which the difference and fee lines after the
        // loop take over.
        QString pu = QStringLiteral("0");
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekVypisuZauct z = pridej(l);
            const QString tf = bvText(q, "TYPFAKT");
            z.dp = tf == QLatin1String("FP") ? QStringLiteral("01") : tf == QLatin1String("FV") ? QStringLiteral("02") : QStringLiteral("03");
            z.varsym = q.FieldByName(QStringLiteral("VARSYM")).isNull() ? QString() : QString::number(bvCislo(q, "VARSYM"));
            z.fakturaM = bvCislo(q, "FAKTURA");
            z.ucetM = bvText(q, "UCET");
            z.cm = bvCastka(q, "OBRATCM");
            // Unlike the amounts set by pridej, these keep the sign stored in the advice.
            z.kc = bvCastka(q, "UHRADA");
            z.cmPlatby = bvCastka(q, "CMPLATBY");
            z.menaPlatby = bvText(q, "MENAPLATBY");
            z.pu = pu = puDruhu(z.dp);
            // A row without a payment adds no line, but its difference and fee are still summed
            // and it still counts as advice.
            if (!z.kc.isZero()) radky_.push_back(z);
            kr += bvCastka(q, "KURZROZDIL");
            poplatek += bvCastka(q, "POPLATEK");
            poplatekCM += bvCastka(q, "POPLATEKCM");
            ++pocet;
        }
        // Differences of all rows are netted into one line: 10 and -4 give 6, posted as 04 to
        // ucetKR2; a negative result goes as 03 to ucetKR1.
        if (!kr.isZero()) {
            RadekVypisuZauct z = pridej(l);
            z.dp = kr > Currency() ? QStringLiteral("04") : QStringLiteral("03");
            z.varsym.clear();
            z.fakturaM = 0;
            z.poznamka = QStringLiteral("kurzový rozdíl");
            z.ucetM = kr > Currency() ? p_.ucetKR2 : p_.ucetKR1;
            z.cm = Currency();
            z.kc = bvAbs(kr);
            z.zakazkaM = 1;
            z.pu = pu;
            radky_.push_back(z);
        }
        if (!poplatek.isZero()) {
            RadekVypisuZauct z = pridej(l);
            z.dp = QStringLiteral("03");
            z.varsym.clear();
            z.fakturaM = 0;
            z.poznamka = QStringLiteral("poplatky");
            z.ucetM = bvJakoCislo(p_.ucetPopUhr) >= 1 ? p_.ucetPopUhr.trimmed() : QStringLiteral("568000");
            // The fee gets a foreign amount only when the line has a rate other than 1.
            z.cm = z.kurz != Currency::fromInt(1) ? poplatekCM : Currency();
            z.kc = poplatek;
            z.zakazkaM = 1;
            z.pu = pu;
            radky_.push_back(z);
        }
        // Counts rows, not lines made: even advice whose payments are all zero keeps the statement
        // line from being paired.
        return pocet;
    }

    // The open issued invoices of a condition, in the order BaFVParDal (or
    // `poradi`) asks, with the pass-over of an invoice issued on or after the value date.
    std::optional<Faktura> prvniVydana(const QString& odkud, const std::function<void(db::Query&)>& navaz, const QDate& valuta,
                                       int poradi)
    {
        // The caller supplies the from and where parts and binds their parameters through navaz.
        // H023 must be named A there, because the columns and the order refer to that alias.
        QString sql = QStringLiteral("select A.FAKTURA,A.NAZEV,A.Nazev1,A.KCCELC,A.KCZAPL,A.UCETUC,A.FAKTCELK,A.KRCM,A.CMZAPL,"
                                     "A.DatVyst,A.DatSplat,\n       (A.KcCelC + A.KRCM - A.KcZapl) as KcNezapl\n")
                      + odkud;
        // With 2 the newest invoice comes first; any other value takes the one due earliest.
        sql += poradi == 2 ? QStringLiteral("\n order by A.DatVyst desc") : QStringLiteral("\n order by A.DatSplat");
        db::Query q(t_, sql);
        navaz(q);
        q.ExecQuery();
        if (q.Eof()) return std::nullopt;
        Faktura f = nactiFakturu(q);
        posledniNazev_ = f.nazev;
        // Applies only to the newest-first order. For a value date of 10 March, an invoice issued
        // on 12 March is passed over and the next one, issued on 3 March, is taken; if there is no
        // next one, nothing is paired.
        if (poradi == 2 && f.datVyst.isValid() && valuta.isValid() && f.datVyst >= valuta) {
            q.Next();
            if (q.Eof()) return std::nullopt;
            f = nactiFakturu(q);
            posledniNazev_ = f.nazev;
        }
        return f;
    }

    std::optional<Faktura> prijataPodleSymbolu(int64_t symbol)
    {
        // Returns the first row found. TextFa and the text of the invoice's first line are
        // selected only for textAUcet, which can build the posting text from them.
        db::Query q(t_, QStringLiteral("select FAKTURA,NAZEV,Nazev1,KCCELC,KCZAPL,UCETUC,FAKTCELK,KRCM,CMZAPL,TextFa,\n"
                                       "       (select first 1 Popis from H022 where Faktura = H021.Faktura order by Radek) as Popis\n"
                                       "  from H021\n where (VARSYM = :VARSYM) and (KCCELC<>KCZAPL)"));
        q.ParamByName(QStringLiteral("VARSYM")).setInt64(symbol);
        q.ExecQuery();
        if (q.Eof()) return std::nullopt;
        Faktura f = nactiFakturu(q);
        posledniNazev_ = f.nazev;
        return f;
    }

    // The text and account of a taken invoice.
    void textAUcet(RadekVypisuZauct& z, const Faktura& f, bool prijata) const
    {
        // The caller must set z.dp first, because the last fallback for the account is looked up
        // by it.
        QString text;
        const QString cislo = QString::number(f.faktura);
        if (prijata) {
            // With 2 the invoice's own text is preferred and the text of its first line replaces a
            // blank one; 0 puts the number before the name, and other values leave just the name.
            if (p_.baFPTextUhr == 2) text = (!f.textFa.isEmpty() ? f.textFa : f.popis) + QLatin1Char(' ') + f.nazev;
            else if (p_.baFPTextUhr == 0) text = cislo + QLatin1Char(' ') + f.nazev;
            else text = f.nazev;
        } else {
            text = p_.baFVTextUhr == 0 ? cislo + QLatin1Char(' ') + f.nazev : f.nazev;
        }
        z.poznamka = text.left(80);
        z.nazev1 = f.nazev1;
        // The invoice's account is taken only if it is a positive number; otherwise the line keeps
        // the one it has.
        if (!f.ucetUcNull && bvJakoCislo(f.ucetUc) > 0) z.ucetM = f.ucetUc;
        // An account still at 000000 is replaced by that of the movement type, provided that one
        // is a positive number.
        if (z.ucetM == QLatin1String("000000")) {
            const QString u = uc21_.value(z.dp).ucet;
            if (bvJakoCislo(u) > 0) z.ucetM = u;
        }
    }

    // The payment that settles the invoice in its currency: the CZK amount is the open one, the rest a difference.
    void menovePravidlo(RadekVypisuZauct& z, const Faktura& f, bool prijata, Currency& kurzRozdil) const
    {
        // Applies only with a rate other than 1 and when the payment equals the open amount in the
        // currency exactly. Signs count, so a refund must have been turned negative before the
        // call.
        if (z.kurz == Currency::fromInt(1) || z.cm != f.cmNezapl()) return;
        // Must come before z.kc is overwritten. For an unpaid invoice of 2500 CZK and 100 in its
        // currency, a payment of 100 at 25.30 is worth 2530: an issued invoice gives +30, a
        // received one -30, and the line itself is set to 2500.
        kurzRozdil = prijata ? (f.kcCelC + f.krCM) - z.kc : z.kc - (f.kcCelC + f.krCM);
        z.kc = f.kcNezapl();
    }

    void vydanaPrevzata(RadekVypisuZauct& z, const Faktura& f, int jak, Currency& kurzRozdil, Currency& zaokr) const
    {
        // Set before textAUcet, which looks up the default account by it.
        z.dp = QStringLiteral("02");
        z.fakturaM = f.faktura;
        // Records which search found the invoice; the callers pass 11, 12, 21, 22, 31 or 41.
        z.podleSmlouvy = jak;
        textAUcet(z, f, false);
        menovePravidlo(z, f, false, kurzRozdil);
        // The payment tolerance: a small over- or underpayment settles the invoice exactly.
        const Currency rozdil = z.kc - f.kcNezapl();
        // Both limits are exclusive. With limits of 5, an overpayment of 3 on 1000 is posted as
        // 1000 and a difference of 3, an underpayment of 3 as 1000 and -3; a difference of exactly
        // 5 stays in the payment.
        if (z.kurz == Currency::fromInt(1)
            && ((rozdil > Currency() && rozdil < p_.baPohPrepl) || (rozdil < Currency() && p_.baPohNedopl > bvAbs(rozdil)))) {
            z.kc -= rozdil;
            zaokr = rozdil;
        } else {
            // Outside the tolerance the amount stays as paid, and the open amount and the
            // difference are noted on the line.
            z.kcNezapl = f.kcNezapl();
            z.kcRozdil = rozdil;
        }
    }

    // Step C of an expense with a symbol: the received invoice of the symbol,
    // else the issued invoice of that number refunded; fees and wages by the text.
    void vydajSeSymbolem(RadekVypisuZauct& z, const RadekH044& l, Currency& kurzRozdil)
    {
        const int64_t symbol = l.varsym;
        bool sparovano = false;
        if (const auto f = prijataPodleSymbolu(symbol)) {
            z.dp = QStringLiteral("01");
            z.fakturaM = f->faktura;
            textAUcet(z, *f, true);
            menovePravidlo(z, *f, true, kurzRozdil);
            z.kcNezapl = f->kcNezapl();
            // Computed after the currency rule, so a payment that settled the invoice in its
            // currency shows no difference here.
            z.kcRozdil = z.kc - z.kcNezapl;
            z.cmNezapl = f->cmNezapl();
            sparovano = true;
        }
        if (!sparovano && l.ksym != QLatin1String("898")) {
            db::Query q(t_, QStringLiteral("SELECT FAKTURA,NAZEV,Nazev1,KCCELC,KCZAPL,UCETUC,FAKTCELK,KRCM,CMZAPL FROM H023\n"
                                           " WHERE (FAKTURA = :FAKTURA) AND (KCCELC + KRCM <>KCZAPL)"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(symbol);
            q.ExecQuery();
            if (!q.Eof()) {
                const Faktura f = nactiFakturu(q);
                posledniNazev_ = f.nazev;
                z.dp = QStringLiteral("02");
                // pridej stored positive amounts, but money returned on an issued invoice must
                // lower what was received, so both turn negative. This has to come before
                // menovePravidlo compares the amount with the open one.
                z.kc = -z.kc;
                z.cm = -z.cm;
                z.fakturaM = symbol;
                textAUcet(z, f, false);
                menovePravidlo(z, f, false, kurzRozdil);
                sparovano = true;
            }
        }
        // Runs after the pairing and overrides its type, account and text, so such a line is a fee
        // even if an invoice was found. The invoice number set before stays.
        if (l.nazevPUctu.toUpper().startsWith(QLatin1String("NEDOKUMENT"))) {
            z.dp = QStringLiteral("03");
            z.ucetM = QStringLiteral("568000");
            // The name comes from the invoice found above; zauctujSam clears it for each line, so
            // without one only the prefix remains.
            z.poznamka = (QStringLiteral("Poplatky ") + posledniNazev_).left(80);
            z.stredM = p_.fpStredZaok;
            z.analM = p_.fpAnalZaok;
            z.vykonM = p_.fpVykonZaok;
            z.zakazkaM = p_.fpZakZaok;
        }
        const int64_t ico = bvJakoCislo(p_.ico);
        // The text must begin with a number in its first six characters followed by a space, as in
        // "202312 text". The length is tested first because the seventh character is read.
        if (ico > 0 && symbol == ico && z.poznamka.size() >= 7 && bvJakoCislo(z.poznamka.left(6)) > 0
            && z.poznamka.at(6) == QLatin1Char(' '))
            z.ucetM = p_.baMzdyUcet.trimmed();
    }

    // Step C of an income with a symbol: the issued invoice of the number, of
    // the partner's symbol or contract, of the symbol; else a received one refunded.
    void prijemSeSymbolem(RadekVypisuZauct& z, const RadekH044& l, Currency& kurzRozdil, Currency& zaokr)
    {
        const int64_t symbol = l.varsym;
        const QString otevrena = QStringLiteral(" and (A.KCCELC + A.KRCM <> A.KCZAPL)");
        std::optional<Faktura> f;
        // The searches run from the most exact to the loosest and the first invoice found ends
        // them, so their order decides which one is paid.
        int jak = 0;
        {
            db::Query q(t_, QStringLiteral("select FAKTURA,NAZEV,Nazev1,KCCELC,KCZAPL,UCETUC,FAKTCELK,KRCM,CMZAPL,DatVyst,DatSplat,\n"
                                           "       (KcCelC + KRCM - KcZapl) as KcNezapl\n  from H023\n where (FAKTURA = :FAKTURA)"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(symbol);
            q.ExecQuery();
            if (!q.Eof()) {
                const Faktura g = nactiFakturu(q);
                posledniNazev_ = g.nazev;
                // An invoice with this number is taken if something is still open on it. If it is
                // settled, baFVParUhr decides: 0 or less takes it anyway, a higher value looks for
                // another open invoice under the same name and also gives the order.
                if (!g.kcNezapl().isZero() || p_.baFVParUhr <= 0) {
                    f = g;
                    jak = 11;
                } else {
                    f = prvniVydana(QStringLiteral("  from H023 A\n where (A.Nazev = :Nazev)") + otevrena,
                                    [&](db::Query& d) { d.ParamByName(QStringLiteral("Nazev")).setString(g.nazev); }, l.valuta,
                                    p_.baFVParUhr);
                    if (f) jak = 31;
                }
            }
        }
        // The partner's symbol and contract in H031 are compared as text, the invoice's own symbol
        // in H023 as a number, hence two ways of binding the same parameter.
        const QString podleSymbolu = QString::number(symbol);
        auto navazText = [&](db::Query& d) { d.ParamByName(QStringLiteral("FAKTURA")).setString(podleSymbolu); };
        auto navazCislo = [&](db::Query& d) { d.ParamByName(QStringLiteral("FAKTURA")).setInt64(symbol); };
        // The assignment inside the condition keeps the result; jak is set only when this search
        // is the one that succeeded.
        if (!f && (f = prvniVydana(QStringLiteral("  from H023 A join H031 B on B.Nazev = A.Nazev\n where (B.VarSym = :FAKTURA)") + otevrena,
                                   navazText, l.valuta, p_.baFVParDal)))
            jak = 21;
        if (!f && (f = prvniVydana(QStringLiteral("  from H023 A join H031 B on B.Nazev = A.Nazev\n where (B.Smlouva = :FAKTURA)") + otevrena,
                                   navazText, l.valuta, p_.baFVParDal)))
            jak = 22;
        if (!f && (f = prvniVydana(QStringLiteral("  from H023 A\n where (A.VarSym = :FAKTURA)") + otevrena, navazCislo, l.valuta,
                                   p_.baFVParDal)))
            jak = 12;
        if (f) {
            vydanaPrevzata(z, *f, jak, kurzRozdil, zaokr);
        } else if (const auto g = prijataPodleSymbolu(symbol)) {
            z.dp = QStringLiteral("01");
            // A supplier returning money lowers what was paid, so the amounts turn negative before
            // the currency rule compares them.
            z.kc = -z.kc;
            z.cm = -z.cm;
            z.fakturaM = g->faktura;
            z.podleSmlouvy = 51;
            textAUcet(z, *g, true);
            menovePravidlo(z, *g, true, kurzRozdil);
        }
    }

    // Steps C and D: a line posted on its own, paired and completed.
    void zauctujSam(const RadekH044& l)
    {
        // Takes its number before the difference and rounding lines, so the payment stands ahead
        // of them. A line without a symbol that is not an income is not paired, only completed
        // below.
        RadekVypisuZauct z = pridej(l);
        const int64_t symbol = l.varsym;
        Currency kurzRozdil, zaokr;
        // Otherwise the name from an earlier statement line could end up in this line's fee text.
        posledniNazev_.clear();
        if (symbol > 0 && l.obrat < Currency()) {
            vydajSeSymbolem(z, l, kurzRozdil);
        } else if (symbol > 0 && l.obrat > Currency()) {
            prijemSeSymbolem(z, l, kurzRozdil, zaokr);
        } else if (symbol == 0 && l.obrat > Currency()) {
            // Without a symbol the payer is identified by bank account and bank code; no match
            // gives 0 and the line stays unpaired.
            db::Query q(t_, QStringLiteral("select Cislo\n  from H032\n where (CisloUctu = :CisloUctu) and (Smer = :Smer)"));
            q.ParamByName(QStringLiteral("CisloUctu")).setString(l.cisloPUctu);
            q.ParamByName(QStringLiteral("Smer")).setString(l.smerP);
            q.ExecQuery();
            const int64_t firma = q.Eof() ? 0 : bvCislo(q, "CISLO");
            q.Close();
            if (firma > 0) {
                // Of the partner's open invoices, one is chosen by the order in baFVParDal, not by
                // the amount.
                const auto f = prvniVydana(QStringLiteral("  from H023 A join H031 B on B.Nazev = A.Nazev\n where (B.Cislo = :Cislo)")
                                               + QStringLiteral(" and (A.KCCELC + A.KRCM <> A.KCZAPL)"),
                                           [&](db::Query& d) { d.ParamByName(QStringLiteral("Cislo")).setInt64(firma); }, l.valuta,
                                           p_.baFVParDal);
                if (f) vydanaPrevzata(z, *f, 41, kurzRozdil, zaokr);
            }
        }

        // Step D: the line completed, then its difference and rounding lines.
        z.pu = puDruhu(z.dp);
        // Copied after the pairing, so a refund carries its negative sign here too.
        z.cmPlatby = z.cm;
        z.menaPlatby = z.mena;
        // Its difference is posted below: the line must not offer it again.
        if (!kurzRozdil.isZero()) z.zapisKR = 1;
        const int64_t zaplacena = z.fakturaM;
        // Must be added before the instalment split, which takes the last line of the list, and
        // before the lines below, which would otherwise be split in its place.
        radky_.push_back(z);
        // A payment of a received invoice with a loan schedule goes to the instalments' accounts.
        if (z.dp == QLatin1String("01") && z.fakturaM > 0) rozepisSplatky();
        // A positive difference is a gain, a negative one a loss. In the example of 2500 paid with
        // 2530 on an issued invoice, this line carries 30 as 04 on 663000.
        if (!kurzRozdil.isZero()) {
            RadekVypisuZauct k = pridej(l);
            k.dp = kurzRozdil > Currency() ? QStringLiteral("04") : QStringLiteral("03");
            k.fakturaM = 0;
            k.poznamka = QStringLiteral("kurzový rozdíl");
            k.ucetM = kurzRozdil > Currency() ? QStringLiteral("663000") : QStringLiteral("563000");
            k.cm = Currency();
            k.kc = bvAbs(kurzRozdil);
            k.zakazkaM = 1;
            k.pu = puDruhu(k.dp);
            radky_.push_back(k);
        }
        if (!zaokr.isZero()) {
            RadekVypisuZauct k = pridej(l);
            k.dp = zaokr > Currency() ? QStringLiteral("04") : QStringLiteral("03");
            // The rounding line keeps the invoice number so that it can be matched to the payment,
            // while the exchange difference above carries none.
            k.fakturaM = zaplacena;
            k.poznamka = QStringLiteral("zaokr.úhrady FV ") + QString::number(zaplacena);
            k.ucetM = zaokr > Currency() ? QStringLiteral("648000") : QStringLiteral("548000");
            k.kurz = Currency::fromInt(1);
            k.cm = Currency();
            // The sign has already chosen the type and account: -3 becomes 3 on 548000 with type
            // 03.
            k.kc = bvAbs(zaokr);
            k.zakazkaM = 1;
            k.pu = puDruhu(k.dp);
            radky_.push_back(k);
        }
    }

    // The last line split into the principal, interest and insurance of the
    // instalments its amount covers, the rest as a rounding line.
    void rozepisSplatky()
    {
        // A copy, not a reference, because the line is removed from the list before its parts are
        // built from it.
        const RadekVypisuZauct ulozeny = radky_.back();
        const std::vector<SplatkaUveru> splatky = NactiSplatkyUveru(t_, ulozeny.fakturaM);
        // An invoice without a loan schedule keeps its payment as one line.
        if (splatky.empty()) return;
        radky_.pop_back();
        bool prvni = true;
        for (const CastSplatky& c : RozepisSplatku(splatky, ulozeny.kc, 2, p_.fpUcetZaok)) {
            RadekVypisuZauct r = ulozeny;
            // The first part keeps the number of the line it replaces and the others continue the
            // counter, so no number is used twice.
            if (!prvni) r.radek = ++citac_;
            prvni = false;
            // A part without a movement type of its own keeps that of the payment.
            if (!c.dp.isEmpty()) {
                r.dp = c.dp;
                r.pu = puDruhu(c.dp);
            }
            r.ucetM = c.ucetM;
            r.kc = c.kc;
            if (c.idH047 != 0) r.idH047 = c.idH047;
            // The suffix is added before the cut, so a long text can lose part or all of it.
            r.poznamka = (ulozeny.poznamka + c.pripona).left(80);
            radky_.push_back(r);
        }
    }

    db::Transaction& t_;
    const ParametryVypisu& p_;
    QHash<QString, DruhZuct> uc21_;
    int kniha_ = 0;
    int64_t vypis_ = 0;
    int32_t obdobi_ = 0;
    int citac_ = 0;
    // The name is a side result of the invoice searches, set by each one that finds a row and read
    // only for the fee text.
    QString kontUcet_, posledniNazev_;
    std::vector<RadekVypisuZauct> radky_;
};

}   // namespace

// Copies the settings out of the globals TU001 and TH002, which must be filled first. The object
// then stays the same throughout a posting, even if they change.
ParametryVypisu ParametryVypisu::ZTU001()
{
    ParametryVypisu p;
    p.baTextOstatni = TU001.BaTextOstatni;
    p.baFPTextUhr = TU001.BaFPTextUhr;
    p.baFVTextUhr = TU001.BaFVTextUhr;
    p.baFVParUhr = TU001.BaFVParUhr;
    p.baFVParDal = TU001.BaFVParDal;
    p.baPohPrepl = TU001.BaPohPrepl;
    p.baPohNedopl = TU001.BaPohNedopl;
    p.baMzdyKSym = TU001.BaMzdyKSym.str().trimmed();
    p.baMzdyUcet = TU001.BaMzdyUcet.str().trimmed();
    p.ucetKR1 = TU001.UcetKR1.str().trimmed();
    p.ucetKR2 = TU001.UcetKR2.str().trimmed();
    p.ucetPopUhr = TU001.UcetPopUhr.str().trimmed();
    p.fpStredZaok = TU001.FPStredZaok.str().trimmed();
    p.fpAnalZaok = TU001.FPAnalZaok.str().trimmed();
    p.fpVykonZaok = TU001.FPVykonZaok.str().trimmed();
    p.fpZakZaok = TU001.FPZakZaok;
    p.fpUcetZaok = TU001.FPUcetZaok.str().trimmed();
    p.ico = TH002.ICO.str().trimmed();
    return p;
}

// Runs in the caller's transaction and leaves it open; the object lives only for this call, so
// each statement starts with fresh numbering.
VysledekVypisu ZauctujVypis(db::Transaction& t, int kniha, int64_t doklad, const ParametryVypisu& p)
{
    Zauctovani z(t, p);
    return z.spust(kniha, doklad);
}

VysledekVypisu ZauctujVypis(int kniha, int64_t doklad, const ParametryVypisu& p)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return ZauctujVypis(t, kniha, doklad, p);
}

std::optional<BankovniUcet> NactiBankovniUcet(int kod)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from HC03 where KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    BankovniUcet u;
    u.kod = kod;
    u.nazev = bvText(q, "NAZEVUCTU");
    u.cisloUctu = bvText(q, "CISLOUCTU");
    u.smer = bvText(q, "SMER");
    u.mena = bvText(q, "MENA");
    u.ucet = bvText(q, "UCET");
    u.vypis = bvCislo(q, "VYPIS");
    u.pocStav = bvCastka(q, "POCSTAV");
    u.cr = bvCastka(q, "CR");
    u.db = bvCastka(q, "DB");
    u.pocStavCM = bvCastka(q, "POCSTAV_CM");
    u.crCM = bvCastka(q, "CR_CM");
    u.dbCM = bvCastka(q, "DB_CM");
    q.Close();
    // Statements come in by import under their bank's numbers, which the
    // account's own counter does not follow: the imported ones still to
    // post go first, the oldest number first, so they are posted in order.
    u.doklad = int64_t(kod) * 10000 + u.vypis;
    db::Query v(t, QStringLiteral("select first 1 DOKLADUC from H043\n"
                                  " where (KNIHA = :KNIHA) and (DATUMUC is null) and (DOKLADUC is not null)\n"
                                  " order by VYPIS"));
    v.ParamByName(QStringLiteral("KNIHA")).setInteger(kod);
    v.ExecQuery();
    if (!v.Eof() && bvCislo(v, "DOKLADUC") > 0) u.doklad = bvCislo(v, "DOKLADUC");
    return u;
}

StavUctu NactiStavUctu(int kod, const QString& ucet, int64_t doklad, bool celaKniha)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // The balance is the opening one in HC03 plus the postings in the journal, in CZK and in the
    // account's currency alike.
    StavUctu s;
    {
        db::Query q(t, QStringLiteral("select PocStav, PocStav_CM from HC03\n where Kod = :Kod"));
        q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
        q.ExecQuery();
        if (!q.Eof()) {
            s.kc = bvCastka(q, "POCSTAV");
            s.cm = bvCastka(q, "POCSTAV_CM");
        }
    }
    // Each column sums one side for the account: amounts with it on the M side are added to the
    // balance, those on the D side taken off. With no rows the sums are null and count as zero.
    db::Query q(t, QStringLiteral("select sum(case when UcetM = :UCET then Kc else 0 end) as CR,\n"
                                  "       sum(case when UcetD = :UCET then Kc else 0 end) as DB,\n"
                                  "       sum(case when UcetM = :UCET then CM else 0 end) as CR_CM,\n"
                                  "       sum(case when UcetD = :UCET then CM else 0 end) as DB_CM\n"
                                  "  from H052\n"
                                  " where (Zdroj = 'BV') and (Doklad >= :Doklad1) and (Doklad < :Doklad2)"));
    q.ParamByName(QStringLiteral("UCET")).setString(ucet);
    q.ParamByName(QStringLiteral("Doklad1")).setInt64(int64_t(kod) * 10000);
    // The upper bound is exclusive, so the document itself is left out: for 30012 the sum covers
    // 30000 to 30011, which gives the balance before it.
    q.ParamByName(QStringLiteral("Doklad2")).setInt64(celaKniha ? int64_t(kod) * 10000 + 9999 : doklad);
    q.ExecQuery();
    if (!q.Eof()) {
        s.kc += bvCastka(q, "CR") - bvCastka(q, "DB");
        s.cm += bvCastka(q, "CR_CM") - bvCastka(q, "DB_CM");
    }
    return s;
}

// Finds the statement line by its amount and posts only its advice rows. The result's stav tells
// how far the search got; a missing head returns the object as created.
AvizoRadkuVypisu RozuctujAvizo(db::Transaction& t, int kniha, int64_t doklad, Currency kc, int radekOd, int32_t obdobi,
                               const ParametryVypisu& p)
{
    AvizoRadkuVypisu a;
    db::Query h(t, QStringLiteral("SELECT * FROM H043\n  WHERE (KNIHA = :KNIHA) AND (DOKLADUC = :DOKLADUC)"));
    h.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    h.ParamByName(QStringLiteral("DOKLADUC")).setInt64(doklad);
    h.ExecQuery();
    if (h.Eof()) return a;
    const int64_t vypis = bvCislo(h, "VYPIS");
    h.Close();
    // The amount is searched with both signs, because a journal line stores it without one. If
    // several lines share it, the lowest line number is taken.
    db::Query r(t, QStringLiteral("SELECT * FROM H044\n WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS)\n"
                                  "   and ((Obrat = :Obrat) or (Obrat = :ObratOpacny))\n order by Radek"));
    r.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    r.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    r.ParamByName(QStringLiteral("Obrat")).setCurrency(kc);
    r.ParamByName(QStringLiteral("ObratOpacny")).setCurrency(-kc);
    r.ExecQuery();
    if (r.Eof()) {
        a.stav = AvizoRadkuVypisu::Stav::RadekNenalezen;
        return a;
    }
    const RadekH044 l = nactiRadekH044(r);
    r.Close();
    a.obrat = l.obrat;
    // Fees are taken off each row and AA rows count negatively: 100 with a fee of 2 and an AA row
    // of 30 give 98 - 30 = 68. The coalesce keeps a null fee from dropping its row out of the sum.
    db::Query s(t, QStringLiteral("SELECT sum(case when TypFakt = 'AA' then -Obrat else Obrat end - coalesce(Poplatek,0)) as Kc, "
                                  "count(*) as Pocet FROM H045\n WHERE (KNIHA = :KNIHA) AND (VYPIS = :VYPIS) and (RADEK = :RADEK)"));
    s.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    s.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    s.ParamByName(QStringLiteral("RADEK")).setInteger(l.radek);
    s.ExecQuery();
    // A sum without grouping returns a row even when nothing matches, so the count shows whether
    // there is any advice.
    if (s.Eof() || bvCislo(s, "POCET") == 0) {
        a.stav = AvizoRadkuVypisu::Stav::BezAviza;
        return a;
    }
    a.celkem = bvCastka(s, "KC");
    s.Close();
    a.stav = AvizoRadkuVypisu::Stav::Nalezeno;
    // Created only once advice is known to exist, since its constructor runs a query of its own.
    Zauctovani z(t, p);
    a.radky = z.avizo(kniha, vypis, obdobi, radekOd, l);
    return a;
}

AvizoRadkuVypisu RozuctujAvizo(int kniha, int64_t doklad, Currency kc, int radekOd, int32_t obdobi, const ParametryVypisu& p)
{
    // The transaction lasts until the result is built and ends with the call.
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    return RozuctujAvizo(t, kniha, doklad, kc, radekOd, obdobi, p);
}
