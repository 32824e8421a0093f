/*
 * Writes each chosen invoice as one text file of fixed-width EDI records: SYS, HDR, HDD, one LIN
 * per goods line and a closing SUM. The invoice head is read first and handed to the record
 * builders, and the line pass returns the totals that the closing record needs, so it must run
 * before it. While the database operation runs, the files exist only under temporary names, next
 * to the marking of the invoice and its history row. They get their final names after the
 * operation has reported success, otherwise they are deleted. A value that does not fit a field
 * where cutting would falsify it stops the export by an exception.
 */
#include "accounting/edocs/ediinvoic.h"
#include <QFile>
#include <QFileInfo>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "shared/context/datamodule1.h"

namespace edocs {

namespace {

// The left joins keep an invoice whose partner, supplier number or bank account is not found; its
// fields then come out empty. The caller reads just the first row, so several partners of the same
// name do not multiply the file. CISDOD is matched by name regardless of case and feeds the
// catalogue join of the line query.
const char* const kHlavaInv =
    "select A.*, B.EANODBERATEL, B.EANMISTO_DOD, B.EANFAKTURACE, D.CISLO as CISDOD,"
    "       E.CISLOUCTU as BANKAUCET, E.SMER as BANKASMER,"
    "       (select max(S.CISLOOBJ) from S021 S where S.FAKTURA = A.FAKTURA and S.TYPDP = 'PR') as S021CISLOOBJ,"
    "       (select min(S.DODLIST) from S021 S where S.FAKTURA = A.FAKTURA and S.TYPDP = 'PR') as S021DODLIST,"
    "       (select max(S.DP) from S021 S where S.FAKTURA = A.FAKTURA and S.TYPDP = 'PR') as S021DP,"
    "       (select first 1 C.STAT1 from S022 L join S021 S on S.DOKLAD = L.DOKLAD left join S010 C on C.CISLO = L.CISLO"
    "         where S.FAKTURA = A.FAKTURA order by L.DOKLAD, L.RADEK) as STAT1"
    "  from H023 A left join H031 B on B.NAZEV = A.NAZEV"
    "              left join H031 D on upper(D.NAZEV collate PXW_CSY) = upper(A.ADRNAZEV1 collate PXW_CSY)"
    "              left join HC03 E on E.KOD = A.KU1"
    " where A.FAKTURA = :FAKTURA";
// Lines of zero quantity are left out. The unit falls back to the line's own MJ when HC05 has no
// row for it, and the order by document and line fixes the order of the LIN records.
const char* const kRadkyInv =
    "select B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ, B.PROC, B.PCENA, B.SAZBADPH, A.DODLIST, C.CARKOD, C.TYP1,"
    "       D.KATALOG, D.TYPOZN, case when E.MJ is null then B.MJ else E.KOD end as ISO_MJ"
    "  from S022 B join S021 A on A.DOKLAD = B.DOKLAD"
    "              left join S010 C on C.CISLO = B.CISLO"
    "              left join S013 D on D.CISDOD = :CISDOD and D.CISLO = B.CISLO"
    "              left join HC05 E on E.MJ = B.MJ"
    " where A.FAKTURA = :FAKTURA and B.MNOZ <> 0"
    " order by B.DOKLAD, B.RADEK";

const QString kChybaInv = QStringLiteral("Nepodařilo se vytvořit export faktur pro EDI");

// One record built field by field; a value that cannot keep its field refuses the invoice.
class Zaznam {
public:
    Zaznam(const char* druh, int64_t faktura) : t_(QLatin1String(druh)), f_(faktura) {}
    // Cuts to the width and then pads with spaces, so the field has exactly w characters whatever
    // the input. Use it for texts that may lose their end; identifiers go through cele and amounts
    // through cislo.
    Zaznam& l(const QString& v, int w) { t_ += v.left(w).leftJustified(w); return *this; }
    Zaznam& r(const QString& v, int w) { t_ += v.left(w).rightJustified(w); return *this; }
    // An identifier that a cut would change into another.
    Zaznam& cele(const QString& v, int w, const char* co)
    {
        if (v.size() > w)
            throw TOdmitnutiUkonu(QStringLiteral("Faktura %1: %2 \"%3\" je delší než %4 znaků, soubor EDI nelze vytvořit.")
                                      .arg(f_).arg(QLatin1String(co), v).arg(w));
        return l(v, w);
    }
    Zaznam& mezery(int n) { t_ += QString(n, QLatin1Char(' ')); return *this; }
    Zaznam& text(const char* v) { t_ += QLatin1String(v); return *this; }
    // A missing date still takes its eight characters, as spaces, so the fields behind it keep
    // their positions.
    Zaznam& datum(const QDate& d) { t_ += d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char(' ')); return *this; }
    // An amount is refused rather than cut, because a number that lost digits would still look
    // valid to the receiver.
    Zaznam& cislo(Currency c, int w, int d)
    {
        const std::optional<QString> s = PoleCisla(c, w, d);
        if (!s)
            throw TOdmitnutiUkonu(QStringLiteral("Faktura %1: částka %2 se nevejde do pole souboru EDI (%3 znaků).")
                                      .arg(f_).arg(c.toString(2)).arg(w));
        t_ += *s;
        return *this;
    }
    // Pads with zeros to six digits. A longer number is not cut here; it would lengthen the record
    // and be caught by hotovy.
    Zaznam& citac(int n) { t_ += QString::number(n).rightJustified(6, QLatin1Char('0')); return *this; }
    // Compares the finished record with its prescribed length, so a field added, dropped or
    // resized without adjusting the layout fails at once instead of shifting the columns. It
    // throws a logic_error, not the refusal used for bad invoice data.
    const QString& hotovy(int delka) const
    {
        if (t_.size() != delka) throw std::logic_error("EDI record of a wrong length");
        return t_;
    }

private:
    QString t_;
    int64_t f_;
};

// Typed reading of the query's current row. It holds a reference, so the query must outlive it,
// and after Next() the same object reads the new row.
struct Pole {
    const db::Query& q;
    QString o(const char* p) const { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); }
    Currency c(const char* p) const { return q.FieldByName(QLatin1String(p)).AsCurrency(); }
    QDate d(const char* p) const
    {
        const db::Field f = q.FieldByName(QLatin1String(p));
        return f.isNull() ? QDate() : f.AsDate();
    }
};

QString hdr(const Pole& h, int64_t f, const FirmaInvoic& firma, const NastaveniInvoic& n)
{
    // The invoice's own order number and delivery note come first; the values gathered from S021
    // are used only when these are empty.
    const QString obj = h.o("CISLOOBJ").isEmpty() ? h.o("S021CISLOOBJ") : h.o("CISLOOBJ");
    const QString dl = h.o("DODLIST").isEmpty() ? h.o("S021DODLIST") : h.o("DODLIST");
    // The second tax number applies when the delivery note's kind equals druhDL2. The test for an
    // empty setting comes first, otherwise an invoice with an empty S021DP would match it.
    const QString dic = !n.druhDL2.isEmpty() && h.o("S021DP") == n.druhDL2 ? n.dic2 : firma.dic;
    Zaznam z("HDR", f);
    // A total below zero selects 381, zero or more selects 380.
    z.cele(QString::number(f), 15, "číslo faktury").text(h.c("FAKTCELK") < Currency() ? "381" : "380").text("9  ");
    z.datum(h.d("DATVYST")).datum(h.d("DATDPH")).mezery(32).datum(h.d("DATSPLAT"));
    z.text(h.o("FORMAUHR") == QLatin1String("H") ? "10 " : "42 ").mezery(15).l(obj, 15).mezery(31).l(dl, 15);
    z.datum(h.d("DATVYST")).mezery(41).cele(h.o("EANODBERATEL"), 17, "GLN odběratele").cele(h.o("ICO"), 15, "IČO odběratele");
    z.cele(h.o("DIC"), 15, "DIČ odběratele").cele(h.o("EANODBERATEL"), 17, "GLN odběratele");
    z.cele(h.o("EANMISTO_DOD"), 17, "GLN místa dodání").mezery(17).cele(n.glnDodavatele, 17, "GLN dodavatele");
    z.cele(firma.ico, 15, "IČO dodavatele").cele(dic, 15, "DIČ dodavatele").l(n.kodySkupin.value(h.o("STAT1")), 17);
    // The invoice number serves as the variable symbol too, and this field has 10 places against
    // 15 at the start of the record, so an 11-digit number is refused here.
    z.r(h.o("BANKAUCET"), 17).r(h.o("BANKASMER"), 4).r(h.o("KSYM"), 4).cele(QString::number(f), 10, "variabilní symbol");
    z.l(h.o("SPECSYM"), 10).r(h.o("MENA"), 3);
    return z.hotovy(418);
}

QString hdd(const Pole& h, int64_t f, const FirmaInvoic& firma, const NastaveniInvoic& n)
{
    const QString zkratka = h.o("NAZEV").left(3);
    const bool adresa = !zkratka.isEmpty() && n.prefixyAdresy.contains(zkratka);
    // The prefix redirects every customer field of this record: with "ABC" in prefixyAdresy, a
    // partner named "ABC Brno" is read from ADRNAZEV1, ADRULICE and so on, others from NAZEV1,
    // ULICE. The head query has to supply both sets.
    const char* p = adresa ? "ADR" : "";
    const auto t = [&h, p](const char* s) { return h.o((QLatin1String(p) + QLatin1String(s)).toLatin1().constData()); };
    Zaznam z("HDD", f);
    z.l(t("NAZEV1"), 35).l(t("NAZEV2"), 35).mezery(105).l(t("ULICE"), 35).mezery(105).l(t("MISTO"), 35).l(t("PSC"), 6);
    z.l(firma.nazev, 35).l(firma.jmeno, 35).mezery(105).l(firma.ulice, 35).mezery(105).l(firma.misto, 35).l(firma.psc, 6);
    return z.hotovy(715);
}

struct Radky {
    QStringList lin;
    Currency soucet, procento;
    int pocet = 0;
};

// Builds the LIN records and collects what SUM needs: the sum of the goods lines, the amount of a
// percentage line and the line count.
Radky lin(db::Transaction& tr, const Pole& h, int64_t f)
{
    db::Query q(tr, QLatin1String(kRadkyInv));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
    // An empty CISDOD turns into 0 here, and the line then falls back to its own codes unless S013
    // holds rows for 0.
    q.ParamByName(QStringLiteral("CISDOD")).setInt64(h.o("CISDOD").toLongLong());
    q.ExecQuery();
    Radky r;
    for (; !q.Eof(); q.Next()) {
        const Pole l{q};
        ++r.pocet;
        const std::optional<Currency> castka = doklad::ZakladRadku(l.c("MNOZ"), l.c("PCENA"), QString());
        if (!castka) throw TOdmitnutiUkonu(QStringLiteral("Faktura %1: částka řádku je mimo rozsah.").arg(f));
        // A line with the unit % gets no LIN record and stays out of the goods sum. Its amount is
        // divided by 100, rounded to hellers and carried without a sign: -5000 gives 50.00.
        if (l.o("MJ") == QLatin1String("%")) {
            const Currency p = Currency::mulDiv(*castka, 1, 100, rounding::Hellers);
            r.procento = p < Currency() ? -p : p;
            continue;
        }
        r.soucet += *castka;
        const QString nazev = (l.o("NAZEV") + QLatin1Char(' ') + l.o("POPIS"));
        Zaznam z("LIN", f);
        // The partner's catalogue number has precedence over the bar code, our own item number
        // follows in the next field.
        z.citac(r.pocet).l(l.o("KATALOG").isEmpty() ? l.o("CARKOD") : l.o("KATALOG"), 25).l(l.o("CISLO"), 25);
        z.text(l.o("TYP1") == QLatin1String("2") ? "O  " : "Z  ").cislo(l.c("MNOZ"), 12, 3);
        // the gross price is the net one, as the partners' converter takes it
        z.cislo(l.c("PCENA"), 12, 2).cislo(l.c("PROC"), 7, 3).cislo(Currency(), 12, 2).cislo(l.c("PCENA"), 12, 2);
        z.cislo(*castka, 12, 2).cislo(l.c("SAZBADPH"), 5, 2).l(l.o("ISO_MJ"), 3).cislo(Currency::fromInt(1), 12, 3).mezery(39);
        z.l(h.o("EANODBERATEL"), 17).l(h.o("EANMISTO_DOD"), 17).datum(h.d("DATVYST")).l(h.o("CISLOOBJ"), 15).mezery(31);
        z.l(l.o("DODLIST"), 15).mezery(66).l(nazev.trimmed(), 70).mezery(6);
        z.l(l.o("TYPOZN").isEmpty() ? l.o("CISLO") : l.o("TYPOZN"), 25).mezery(25);
        r.lin << z.hotovy(483);
    }
    return r;
}

// The bases and taxes come from the invoice head, while the goods sum, percentage amount and count
// come from the lines. Fields with no source here are written as zero amounts, not spaces, to keep
// the numeric layout.
QString sum(const Pole& h, int64_t f, const Radky& r)
{
    const Currency z0 = h.c("KCBD10") + h.c("KCBD11") + h.c("KCBD12") + h.c("KCBD13") + h.c("KCBD14");
    const Currency zaklad = z0 + h.c("KCBD1") + h.c("KCBD2"), dan = h.c("KCDPH1") + h.c("KCDPH2");
    const Currency nula;
    Zaznam z("SUM", f);
    z.cislo(z0, 12, 2).cislo(h.c("KCBD1"), 12, 2).cislo(h.c("KCBD2"), 12, 2).cislo(zaklad, 12, 2);
    z.cislo(h.c("DPH1"), 5, 2).cislo(h.c("DPH2"), 5, 2).cislo(h.c("KCDPH1"), 12, 2).cislo(h.c("KCDPH2"), 12, 2).cislo(dan, 12, 2);
    z.cislo(nula, 12, 2).cislo(nula, 12, 3).cislo(r.soucet, 12, 3);
    for (int i = 0; i < 3; ++i) z.cislo(nula, 7, 3).cislo(nula, 12, 2);
    z.cislo(nula, 7, 3).cislo(r.procento, 12, 2);
    for (int i = 0; i < 4; ++i) z.cislo(nula, 7, 3).cislo(nula, 12, 2);
    z.cislo(h.c("KCCELC"), 12, 2).cislo(nula, 7, 3).cislo(nula, 12, 2).cislo(nula, 12, 2).cislo(h.c("KCCELC"), 12, 2);
    // The part of the total that bases and taxes do not cover, with its sign: bases 1000, tax 210
    // and total 1210.50 give 0.50.
    z.cislo(h.c("KCCELC") - (zaklad + dan), 12, 2).citac(r.pocet);
    return z.hotovy(358);
}

struct SouborInv {
    QString cil, tmp;
};

} // namespace

// The width includes the sign and the decimal point. With width 5 and two decimals 21 gives
// "21.00", while 100 would need six characters and returns nothing.
std::optional<QString> PoleCisla(Currency c, int sirka, int desetinna)
{
    const QString s = c.toString(desetinna);
    if (s.size() > sirka) return std::nullopt;
    return s.rightJustified(sirka);
}

VysledekInvoic ExportujInvoic(db::Database& data, const std::vector<int64_t>& faktury, const FirmaInvoic& firma,
                              const NastaveniInvoic& n, const QString& vzor)
{
    VysledekInvoic v;
    // Without the "#" all invoices would share one file name and each would replace the one
    // before.
    if (!vzor.contains(QLatin1Char('#'))) {
        v.zprava = kChybaInv + QStringLiteral("\rJméno souboru musí obsahovat \"#\" (pořadí faktury).");
        return v;
    }
    std::vector<SouborInv> soubory;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.EDI_Invoice");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = kChybaInv;
    u.zmena = QStringLiteral("Export faktur pro EDI");
    u.popis = QStringLiteral("faktury (") + QString::number(faktury.size()) + QLatin1Char(')');
    int pocet = 0;
    u.prace = [&](TTransakceKnihy& t) {
        // An exception from any invoice leaves the whole loop, so the batch is not exported in
        // part.
        for (int64_t f : faktury) {
            db::Query q(t.rok, QLatin1String(kHlavaInv));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
            q.ExecQuery();
            // An invoice that is not found is skipped before the counter rises, so the file
            // numbers stay without gaps.
            if (q.Eof()) continue;
            const Pole h{q};
            QStringList zaznamy;
            zaznamy << Zaznam("SYS", f).l(h.o("EANFAKTURACE"), 14).text("ED  96AINVOICP").hotovy(31) << hdr(h, f, firma, n)
                    << hdd(h, f, firma, n);
            const Radky r = lin(t.rok, h, f);
            zaznamy << r.lin << sum(h, f, r);
            db::Query z(t.rok, QStringLiteral("update H023 set ZNAK = 'EDI' where FAKTURA = :FAKTURA"));
            z.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
            t.Proved(z);
            // Trailing zeros go first, then a point left at the end: 1250.5000 becomes 1250,5 and
            // 100.0000 becomes 100. The point stops the loop before it reaches the zeros of the
            // whole part.
            QString castka = h.c("FAKTCELK").toString(4);
            while (castka.endsWith(QLatin1Char('0'))) castka.chop(1);
            if (castka.endsWith(QLatin1Char('.'))) castka.chop(1);
            castka.replace(QLatin1Char('.'), QLatin1Char(','));
            db::Query his(t.rok, QStringLiteral("insert into H074 (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)"));
            his.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
            his.ParamByName(QStringLiteral("TEXT")).setString(
                (QStringLiteral("Zaslání zprávy EDI - částka faktury = ") + castka + QLatin1Char(' ') + h.o("MENA")).left(120));
            his.ParamByName(QStringLiteral("CU")).setInteger(firma.cu);
            t.Proved(his);
            ++pocet;
            QString cil = vzor;
            cil.replace(QLatin1Char('#'), QString::number(pocet));
            SouborInv s{cil, safefile::siblingTempName(cil)};
            // CP1250 has one byte per character, so the widths counted on the QString hold in the
            // file as well. The last record is also ended by CR LF.
            const QByteArray b = codepage::encode(zaznamy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP1250);
            QFile out(s.tmp);
            if (!out.open(QIODevice::WriteOnly) || out.write(b) != b.size() || !out.flush())
                throw TOdmitnutiUkonu(kChybaInv + QStringLiteral("\rSoubor ") + cil + QStringLiteral(" nelze zapsat."));
            // Only files written in full enter the list that is later published or deleted.
            soubory.push_back(s);
        }
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    const TVysledekUkonu w = provadec.Proved(u, QStringLiteral("H023"), QString::number(faktury.size()));
    if (!w.hotovo()) {
        for (const SouborInv& s : soubory) QFile::remove(s.tmp);
        v.zprava = w.zprava.isEmpty() ? kChybaInv : w.zprava;
        return v;
    }
    // Renaming comes after the database work, so a failure here does not undo the marks and
    // history. The export still counts as done; the failed files are named in the message and
    // missing from v.soubory.
    QStringList chyby;
    for (const SouborInv& s : soubory) {
        QString e;
        if (safefile::publishReplace(s.tmp, s.cil, &e)) v.soubory << s.cil;
        else chyby << s.cil + QStringLiteral(": ") + e;
    }
    v.hotovo = true;
    v.pocet = pocet;
    if (pocet > 0)
        v.zprava = QStringLiteral("Pro EDI byly vyexportovány vybrané faktury (") + QString::number(pocet) +
                   QStringLiteral(")\rdo souboru \"") + vzor + QLatin1Char('"');
    if (!chyby.isEmpty()) v.zprava += QLatin1Char('\r') + chyby.join(QLatin1Char('\r'));
    return v;
}

} // namespace edocs
