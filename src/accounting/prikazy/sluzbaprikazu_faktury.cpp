// The lines of orders from the invoice books: the received invoices to be
// paid, the issued ones to be refunded, and the partner's accounts.
#include "accounting/prikazy/sluzbaprikazu.h"
#include "accounting/prikazy/sluzbaprikazu_p.h"
#include <QThread>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"

namespace prikazy {

using prikaz::Radek;
using namespace sluzbaprikazu_detail;

// ============================================================================ from the invoice books

QStringList Predani::zpravy() const
{
    // A message appears only for a counter above zero, so an empty list means there is nothing to
    // tell the user.
    QStringList z;
    if (jinaMena > 0) z << tPr("Byly zapsány faktury (") + QString::number(jinaMena) + tPr(") s odlišnou měnou !");
    if (nulove > 0) z << tPr("Byly vynechány faktury (") + QString::number(nulove) + tPr(") s nulovou částkou úhrady !");
    if (neprevodem > 0) z << tPr("Byly vynechány faktury s formou úhrady,\rkterá není určena pro platbu převodem !");
    return z;
}

Predani RadkyPrijatych(db::Database& d, const QList<int64_t>& faktury, const QString& mena, const QDate& splatnost,
                       const Nastaveni& n)
{
    Predani out;
    // The order's currency and each invoice's currency go through the same UpravMenu before they
    // are compared, so both sides have the same form.
    const QString m = UpravMenu(mena);
    const bool kc = m == QLatin1String("CZK");
    // The rows are only collected while the query runs. The second loop then makes its further
    // reads through `d` for each line.
    std::vector<std::pair<Radek, QString>> nacteno;   // the line, the partner's key
    // The sort uses column positions of this select: 2 is FAKTURA and 3 the computed Nazev. Adding
    // or moving a column before them changes the order of the lines. The left join keeps an
    // invoice whose payment form HC07 does not hold, so the callback still sees it.
    poFakturachPr(
        d,
        QStringLiteral("select A.VARSYM, A.FAKTURA, case when A.NAZEV1 <> '' then A.NAZEV1 else A.NAZEV end as Nazev, "
                       "A.FAKTCELK, A.KCCELC, A.KRCM, A.MENA, A.KURZ, A.KOEFKURZU, A.KCZAPL, A.DATZAPL, A.CMZAPL, A.KCPP, "
                       "A.DATPP, A.DATSPLAT, A.CISLOUCTU, A.SMER, A.KSYM, A.SPECSYM, A.FORMAUHR, C.Prikaz, A.Nazev as NazevDO "
                       "from H021 A left join HC07 C on C.FormaUhr = A.FormaUhr"),
        n.podleNazvu ? QStringLiteral(" order by 3, 2") : QStringLiteral(" order by 2"), faktury, [&](const db::Query& q) {
            if (textPr(q, "PRIKAZ") != QLatin1String("A")) {
                ++out.neprevodem;
                return;
            }
            Radek r;
            r.faktura = cisloPr(q, "FAKTURA");
            const int64_t vs = cisloPr(q, "VARSYM");
            // A symbol of zero or less is not written out as "0"; the line keeps its initial
            // varSym.
            if (vs > 0) r.varSym = QString::number(vs);
            r.cisloUctu = textPr(q, "CISLOUCTU");
            r.smer = textPr(q, "SMER");
            r.kSym = textPr(q, "KSYM");
            r.specSym = textPr(q, "SPECSYM");
            r.kniha = prikaz::KnihaPrijate;
            const QString nazev = textPr(q, "NAZEV");
            // The number comes first, so when the text is cut to DelkaTextu it is the end of the
            // partner's name that goes.
            r.text = orizniPr(QString::number(r.faktura) + QLatin1Char(' ') + nazev, prikaz::DelkaTextu);
            r.priNazev = orizniPr(nazev, prikaz::DelkaTextu);
            r.datSplat = datumPr(q, "DATSPLAT");
            r.ucelPlat[0] = n.ucelPlatby;
            if (UpravMenu(textPr(q, "MENA")) != m) ++out.jinaMena;
            // The key is the plain NAZEV column, while the line's text prefers NAZEV1 when that is
            // filled. The two can differ, so the text must not be used for the partner lookup.
            nacteno.emplace_back(r, textPr(q, "NAZEVDO"));
            // the amount when the schedule gives none
            nacteno.back().first.castka = prikaz::ZbyvaUhradit(stavFakturyPr(q), kc);
        });
    for (auto& [r, nazevDO] : nacteno) {
        // The remaining amount is put aside before splatkaFakturyPr gets the line to work on, and
        // the branch without an instalment puts it back.
        const Currency zbyva = r.castka.value_or(Currency());
        // When the schedule gives an instalment, the line stays as splatkaFakturyPr left it and
        // only the payment purpose is set again. Otherwise the whole remaining amount is paid and
        // the account is looked up from the partner's key.
        if (splatkaFakturyPr(d, r.faktura, splatnost, r)) {
            r.ucelPlat[0] = n.ucelPlatby;
        } else {
            r.typ = 0;
            r.castka = zbyva;
            ucetPartneraPr(d, nazevDO, r);
            ibanZUctuPr(r);
            r.platTitul = n.platTitul;
            r.zuctPopl = n.zuctPopl;
        }
        // A line with no amount at all counts as zero here, so it is left out and reported with
        // the zero ones.
        if (r.castka.value_or(Currency()).isZero()) {
            ++out.nulove;
            continue;
        }
        if (!prikaz::RadekPlatny(r)) continue;   // the line's check drops it
        out.radky.push_back(r);
    }
    return out;
}

Predani RadkyVydanych(db::Database& d, const QList<int64_t>& faktury, const QString& mena, const Nastaveni& n)
{
    Predani out;
    const QString m = UpravMenu(mena);
    const bool kc = m == QLatin1String("CZK");
    std::vector<std::pair<Radek, QString>> nacteno;
    // Refunds are not tested for the form of payment, so `neprevodem` stays 0 for issued invoices.
    poFakturachPr(d,
                QStringLiteral("select A.VARSYM, A.FAKTURA, case when A.Nazev1 <> '' then A.Nazev1 else A.Nazev end as Nazev, "
                               "A.FAKTCELK, A.KCCELC, A.KRCM, A.MENA, A.KURZ, A.KOEFKURZU, A.BaUcet2, A.BaSmer2, A.KodZeme, "
                               "A.KCZAPL, A.DATZAPL, A.CMZAPL, A.KSYM, A.SPECSYM, A.FORMAUHR, A.Nazev as NazevDO from H023 A"),
                n.podleNazvu ? QStringLiteral(" order by A.NAZEV, A.FAKTURA") : QStringLiteral(" order by A.FAKTURA"), faktury,
                [&](const db::Query& q) {
                    Radek r;
                    r.faktura = cisloPr(q, "FAKTURA");
                    const int64_t vs = cisloPr(q, "VARSYM");
                    if (vs > 0) r.varSym = QString::number(vs);
                    r.kSym = textPr(q, "KSYM");
                    r.specSym = textPr(q, "SPECSYM");
                    r.kniha = prikaz::KnihaVydane;
                    const QString nazev = textPr(q, "NAZEV");
                    r.text = orizniPr(QString::number(r.faktura) + QLatin1Char(' ') + nazev, prikaz::DelkaTextu);
                    r.castka = prikaz::Preplatek(stavFakturyPr(q), kc);
                    if (UpravMenu(textPr(q, "MENA")) != m) ++out.jinaMena;
                    const QString ucet = textPr(q, "BAUCET2");
                    // An account written on the invoice itself takes precedence over the address
                    // book.
                    if (!ucet.isEmpty()) {
                        r.cisloUctu = ucet;
                        r.smer = textPr(q, "BASMER2");
                        r.priNazev = orizniPr(nazev, prikaz::DelkaTextu);
                        r.kodZeme = textPr(q, "KODZEME");
                        // An account without `smer` is entered as the IBAN too; `cisloUctu` keeps
                        // the same text.
                        if (r.smer.isEmpty()) r.iban = ucet;
                    }
                    // An empty key tells the second loop that the line already has its account and
                    // needs no lookup.
                    nacteno.emplace_back(r, ucet.isEmpty() ? textPr(q, "NAZEVDO") : QString());
                });
    for (auto& [r, nazevDO] : nacteno) {
        if (!nazevDO.isEmpty()) {
            db::Transaction tr(d, db::Transaction::ReadOnly);
            tr.start();
            // Only the first row is read, so the ordering by Radek decides which account is used:
            // of rows 1 and 2 the refund goes to row 1.
            db::Query q(tr, QStringLiteral("select A.NAZEV1, B.* from H032 B left join H031 A on A.CISLO = B.CISLO "
                                           "where A.NAZEV = :NAZEV order by B.Radek"));
            q.ParamByName(QStringLiteral("NAZEV")).setString(nazevDO);
            q.ExecQuery();
            if (!q.Eof()) {
                r.cisloUctu = textPr(q, "CISLOUCTU");
                r.smer = textPr(q, "SMER");
                r.priNazev = orizniPr(textPr(q, "NAZEV1"), prikaz::DelkaTextu);
                r.kodZeme = textPr(q, "KODZEME");
                r.iban = textPr(q, "IBAN");
                r.bic = textPr(q, "BIC");
                r.banNazev = textPr(q, "BANNAZEV");
                r.banUlice = textPr(q, "BANULICE");
                r.banMisto = textPr(q, "BANMISTO");
            }
            tr.commit();
        }
        // This runs after both sources of the account, the invoice and the address book, so it
        // works on the final one.
        ibanZUctuPr(r);
        r.platTitul = n.platTitul;
        r.zuctPopl = n.zuctPopl;
        if (r.castka.value_or(Currency()).isZero()) {
            ++out.nulove;
            continue;
        }
        // A line refused here raises no counter, so the lines and the counters together can come
        // to less than the number of invoices passed in.
        if (!prikaz::RadekPlatny(r)) continue;
        out.radky.push_back(r);
    }
    return out;
}

void RadekZFirmy(const UcetFirmy& u, Radek& r)
{
    // Account number and `smer` change as a pair, and only when the firm has a number. The fields
    // below are overwritten even with empty values, so nothing of a previously chosen partner
    // stays in them.
    if (!u.cisloUctu.isEmpty()) {
        r.cisloUctu = u.cisloUctu;
        r.smer = u.smer;
    }
    r.iban = u.iban;
    r.bic = u.bic;
    r.text = orizniPr(u.nazev1, prikaz::DelkaTextu);
    bool ok = false;
    const qlonglong ico = u.ico.trimmed().toLongLong(&ok);
    // The firm's own symbol wins, then its registration number. With varSym 0 and ico "00123456"
    // the result is "123456", as the conversion drops leading zeros. A registration number that is
    // not numeric leaves the symbol empty.
    const int64_t vs = u.varSym > 0 ? u.varSym : (ok && ico > 0 ? ico : 0);
    r.varSym = vs > 0 ? QString::number(vs) : QString();
    r.kSym = u.kSym;
    r.specSym = u.specSym;
    r.kodZeme = u.kodZeme;
    r.banNazev = u.banNazev;
    r.banUlice = u.banUlice;
    r.banMisto = u.banMisto;
    r.priNazev = orizniPr(u.nazev1, prikaz::DelkaTextu);
}

std::vector<UcetFirmy> UctyFirmy(db::Database& d, int cisloFirmy)
{
    std::vector<UcetFirmy> out;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    // The inner join gives one row per account, so a firm without accounts yields an empty list.
    // The aliases keep the firm's own symbols apart from the columns that B.* brings.
    db::Query q(tr, QStringLiteral("select A.NAZEV1, A.ICO, A.VARSYM as VSFIRMY, A.KSYM as KSFIRMY, B.* from H031 A "
                                   "join H032 B on B.CISLO = A.CISLO where A.CISLO = :CISLO order by B.RADEK"));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cisloFirmy);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        UcetFirmy u;
        u.nazev1 = textPr(q, "NAZEV1");
        u.ico = textPr(q, "ICO");
        u.varSym = celeCisloPr(textPr(q, "VSFIRMY"));
        u.kSym = textPr(q, "KSFIRMY");
        u.cisloUctu = textPr(q, "CISLOUCTU");
        u.smer = textPr(q, "SMER");
        u.iban = textPr(q, "IBAN");
        u.bic = textPr(q, "BIC");
        u.specSym = textPr(q, "SPECSYM");
        u.kodZeme = textPr(q, "KODZEME");
        u.banNazev = textPr(q, "BANNAZEV");
        u.banUlice = textPr(q, "BANULICE");
        u.banMisto = textPr(q, "BANMISTO");
        out.push_back(u);
    }
    tr.commit();
    return out;
}

} // namespace prikazy

namespace prikazy {

void NactiFirmy(db::Database& d, MemTable& t)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, NAZEV1, ICO, MISTO from H031 order by Nazev"));
    q.ExecQuery();
    // The buffer is filled before the commit, while the query's transaction is still open.
    NaplnZDotazu(t, q);
    tr.commit();
}

bool FirmaOdpovida(const QString& hledane, const QString& nazev, const QString& ico)
{
    const QString t = hledane.trimmed().toUpper();
    if (t.isEmpty()) return true;
    bool cislo = false;
    const qlonglong n = t.toLongLong(&cislo);
    // Zero, a negative number or one too long for 64 bits is searched in the name like any text.
    if (!cislo || n <= 0) return nazev.toUpper().contains(t);
    // The length is that of the typed text, not of the value: "12" shows every firm, while "007"
    // is looked for anywhere in the registration number.
    if (t.size() < 3) return true;
    return ico.toUpper().contains(t);
}

} // namespace prikazy

namespace prikazy {

OznaceneKExportu OznacenePrikazy(const QStringList& klice)
{
    OznaceneKExportu o;
    if (klice.isEmpty()) {
        o.odmitnuti = QString::fromUtf8("Není označen žádný příkaz k úhradě");
        return o;
    }
    QList<int> ucty;
    for (const QString& k : klice) {
        // The key "3++125" gives account 3 and order 125. A part that is not a number becomes 0.
        const int kod = k.section(QStringLiteral("++"), 0, 0).toInt();
        if (!ucty.contains(kod)) ucty << kod;
        o.cisla << k.section(QStringLiteral("++"), 1).toLongLong();
    }
    // The list cannot be empty here, since at least one key was read. With several accounts `kod`
    // is just the first one met and `cisla` mixes the orders of all of them, so a caller must look
    // at `odmitnuti` before using either.
    o.kod = ucty.first();
    if (ucty.size() > 1) {
        QStringList t;
        for (int u : ucty) t << QString::number(u);
        o.odmitnuti = QString::fromUtf8("Označené příkazy jsou z různých účtů (") + t.join(QStringLiteral(", "))
                      + QString::fromUtf8(") !\rExportovat lze najednou jen příkazy jednoho účtu.");
    }
    return o;
}

} // namespace prikazy
