/*
 * Handles the approval of received invoices: prepares users and default steps, writes decisions,
 * lists the waiting invoices and mails those who are to check. H046 holds an invoice's steps,
 * where Stav 1 is approved and 2 rejected, and Typ 1 marks a control step. ZapisSchvaleni updates
 * the steps and then Schvalil and Kontrola in the head H021, which both lists of waiting invoices
 * test. PridejVychoziSchvalovatele and PosliMailSchvalovatelum take users in the form
 * UzivateleZTabulky returns and find them by CU.
 */
#include "accounting/fakturyp/schvalovanifp.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include <algorithm>

namespace fp {

// A column missing from the table leaves its member empty, but without CU the list stays empty,
// since rows without a positive number are skipped.
std::vector<UzivatelFP> UzivateleZTabulky(const MemTable& h011)
{
    std::vector<UzivatelFP> v;
    if (!h011.isActive()) return v;
    auto sloupec = [&](const char* p) { return h011.fieldIndex(QLatin1String(p)); };
    const int cu = sloupec("CU"), jm = sloupec("UZIVATEL"), st = sloupec("STUPEN"), em = sloupec("EMAIL"),
              po = sloupec("EMAILPODPIS");
    for (int i = 0; i < h011.RecordCount(); ++i) {
        UzivatelFP u;
        u.cu = cu >= 0 ? h011.valueAt(i, cu).toInt() : 0;
        if (u.cu <= 0) continue;
        if (jm >= 0) u.jmeno = h011.valueAt(i, jm).toString().trimmed();
        if (st >= 0) u.stupen = h011.valueAt(i, st).toString().trimmed();
        if (em >= 0) u.email = h011.valueAt(i, em).toString().trimmed();
        // Unlike the other texts the signature is not trimmed, so its outer line breaks and
        // indents stay.
        if (po >= 0) u.podpis = h011.valueAt(i, po).toString();
        v.push_back(u);
    }
    return v;
}

QString TextHistorieSchvaleni(const ZadaniSchvaleni& z)
{
    if (z.stav == 2) return QStringLiteral("Zamítnul");
    return z.stupen.trimmed() == QLatin1String("2") ? QStringLiteral("Schváleno") : QStringLiteral("Zkontrolováno");
}

QString OtazkaSchvaleni(int stav, const QString& cil)
{
    return QStringLiteral("Nastavit \"") + (stav == 2 ? QStringLiteral("zamítnuto") : QStringLiteral("schváleno"))
           + QStringLiteral("\" u ") + cil + QStringLiteral(" ?");
}

QString TextBezOpravneni(int64_t faktura)
{
    return QStringLiteral("U faktury ") + QString::number(faktura)
           + QStringLiteral(" nemáte krok schvalování ani oprávnění pro opravy !\rPříznak nebyl nastaven.");
}

namespace {

// Runs in the caller's transaction, so it sees the updates made there just before. Give cu only
// when the statement names :CU; -1 leaves it unbound.
int pocetKroku(db::Transaction& tr, const QString& sql, int64_t faktura, int cu = -1)
{
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    if (cu >= 0) q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    const int n = q.Eof() ? 0 : q.field(0).AsInteger();
    q.Close();
    return n;
}

} // namespace

// For each invoice the order is right, step, head flag, control result, history; the counts rely
// on the step having been updated first. Nothing is committed here: a refusal at the third invoice
// is thrown after the first two were written in the same transaction, so the caller has to roll
// back to undo them.
void ZapisSchvaleni(TTransakceKnihy& t, const ZadaniSchvaleni& z)
{
    const QString text = TextHistorieSchvaleni(z);
    const QString znak = z.stav == 2 ? QStringLiteral("Z") : QStringLiteral("A");
    for (const int64_t faktura : z.faktury) {
        // Outside mode 2 the head flag is the decision itself: only one who
        // takes part in the invoice or may correct the book gives it.
        if (z.rezim != 2 && !z.pravoF9
            && pocetKroku(t.rok, QStringLiteral("select count(*) from H046 where Faktura = :Faktura and CUS = :CU"), faktura, z.cu) == 0)
            throw TOdmitnutiUkonu(TextBezOpravneni(faktura));
        {
            // The test Stav <> :Stav keeps the time and note of a decision already made when the
            // same one is given again.
            db::Query q(t.rok, z.stav == 2 ? QStringLiteral("update H046 set Stav = :Stav, Poznamka = :Poznamka, DatZmeny = "
                                                           "current_timestamp where Faktura = :Faktura and CUS = :CU and Stav <> :Stav")
                                           : QStringLiteral("update H046 set Stav = :Stav, DatZmeny = current_timestamp where "
                                                            "Faktura = :Faktura and CUS = :CU and Stav <> :Stav"));
            q.ParamByName(QStringLiteral("Stav")).setInteger(z.stav);
            if (z.stav == 2) q.ParamByName(QStringLiteral("Poznamka")).setString(z.poznamka.left(300));
            q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            q.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
            t.Proved(q);
        }
        bool hlava = z.rezim != 2;
        // In mode 2 the steps decide together. One rejected step is enough for Z, while A needs
        // every step at 1: with steps 1, 1, 0 one is still not 1 and the head stays; once the last
        // becomes 1 the count is 0 and the head is set.
        if (z.rezim == 2) {
            hlava = z.stav == 2
                        ? pocetKroku(t.rok, QStringLiteral("select count(*) as Pocet from H046 where Faktura = :Faktura and Stav = 2"), faktura) > 0
                        : pocetKroku(t.rok, QStringLiteral("select count(*) as Pocet from H046 where Faktura = :Faktura and Stav <> 1"), faktura) == 0;
        }
        if (hlava) {
            db::Query q(t.rok, QStringLiteral("update H021 set Schvalil = :Znak where Faktura = :Faktura"));
            q.ParamByName(QStringLiteral("Znak")).setString(znak);
            q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            t.Proved(q);
        }
        // The control result of the head follows the control steps: rejected
        // by one of them, or done when each of them approved.
        const int kontroly = pocetKroku(t.rok, QStringLiteral("select count(*) from H046 where Faktura = :Faktura and Typ = 1"), faktura);
        if (kontroly > 0) {
            const int zamitnuto = pocetKroku(
                t.rok, QStringLiteral("select count(*) from H046 where Faktura = :Faktura and Typ = 1 and Stav = 2"), faktura);
            const int schvaleno = pocetKroku(
                t.rok, QStringLiteral("select count(*) from H046 where Faktura = :Faktura and Typ = 1 and Stav = 1"), faktura);
            // Rejection outranks approval. With two control steps, one approved and one waiting,
            // neither case holds, the text is empty and Kontrola keeps its value.
            const QString kontrola = zamitnuto > 0 ? QStringLiteral("Z") : schvaleno == kontroly ? QStringLiteral("A") : QString();
            if (!kontrola.isEmpty()) {
                db::Query k(t.rok, QStringLiteral("update H021 set Kontrola = :Kontrola where Faktura = :Faktura"));
                k.ParamByName(QStringLiteral("Kontrola")).setString(kontrola);
                k.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
                t.Proved(k);
            }
        }
        // The history gets a row for each invoice that reaches this point, even when its step or
        // head did not change.
        db::Query h(t.rok, QStringLiteral("insert into H072 (Faktura,Text,CU) values (:Faktura,:Text,:CU)"));
        h.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        h.ParamByName(QStringLiteral("Text")).setString(text);
        h.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
        t.Proved(h);
    }
}

QString DotazUzivatelu(const QString& stupne)
{
    QStringList v;
    for (const QString& s : stupne.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Each part is parsed and written anew, so only whole numbers reach the statement: "1, x,
        // 02" gives '1','2'. With no number left, both 1 and 2 are asked for.
        const int n = s.trimmed().toInt(&ok);
        if (ok) v << QLatin1Char('\'') + QString::number(n) + QLatin1Char('\'');
    }
    if (v.isEmpty()) v << QStringLiteral("'1'") << QStringLiteral("'2'");
    return QStringLiteral("select * from H011 where (CU > 0) and (Stupen in (") + v.join(QLatin1Char(',')) + QStringLiteral("))");
}

// The row must already be open for editing. A degree that is no number makes a control step, Typ
// 1.
void NastavKrok(MemTable& h046, const UzivatelFP& u)
{
    h046.FieldByName(QStringLiteral("JMENO")).setAsString(u.jmeno);
    bool ok = false;
    const int typ = u.stupen.toInt(&ok);
    h046.FieldByName(QStringLiteral("TYP")).setAsInteger(ok ? typ : 1);
    h046.FieldByName(QStringLiteral("CUS")).setAsInteger(u.cu);
}

void PridejVychoziSchvalovatele(MemTable& h046, const std::vector<UzivatelFP>& uzivatele, int v1, int v2)
{
    if (!h046.isActive()) h046.Open();
    for (const UzivatelFP& u : uzivatele) {
        // The test for a positive number keeps a default of 0 from matching anybody; equal v1 and
        // v2 do not add a user twice.
        if (u.cu <= 0 || (u.cu != v1 && u.cu != v2)) continue;
        h046.Append();
        h046.FieldByName(QStringLiteral("STAV")).setAsInteger(0);
        if (h046.hasField(QStringLiteral("STAVTEXT")))
            h046.FieldByName(QStringLiteral("STAVTEXT")).setAsString(QStringLiteral("Čeká na schválení"));
        NastavKrok(h046, u);
        try {
            h046.Post();
        } catch (const std::exception&) {
            // A row the table refuses is abandoned and the next user tried; Cancel is called only
            // if Post left the row open.
            if (h046.state() != MemTable::State::Browse) h046.Cancel();
        }
    }
}

namespace {

// The statement must select the invoice number first. Parameters are bound before ExecQuery, and
// an empty parametry means there are none.
QStringList fakturyVyberu(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& parametry)
{
    QStringList v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, sql);
    if (parametry) parametry(q);
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << QString::number(q.field(0).AsInt64());
    q.Close();
    t.commit();
    return v;
}

} // namespace

QStringList FakturyKeKontrole(db::Database& d, const QString& znak)
{
    // Here coalesce makes null and empty text equal, so an invoice drops out as soon as either
    // result is written.
    QString sql = QStringLiteral("select Faktura from H021 where (DatVyst > '01.01.1990') and (DatZapl is null) and "
                                 "(coalesce(Kontrola,'') = '') and (coalesce(Schvalil,'') = '')");
    const QString z = znak.trimmed();
    if (!z.isEmpty()) sql += QStringLiteral(" and (Znak = :Znak)");
    sql += QStringLiteral(" order by Faktura");
    return fakturyVyberu(d, sql, [&](db::Query& q) {
        if (!z.isEmpty()) q.ParamByName(QStringLiteral("Znak")).setString(z);
    });
}

QStringList FakturyKeSchvaleni(db::Database& d)
{
    // Despite the left join an invoice whose FormaUhr has no row in HC07 drops out, as a null
    // Prikaz does not equal 'A'.
    return fakturyVyberu(d,
                   QStringLiteral("select A.Faktura from H021 A left join HC07 C on C.FormaUhr = A.FormaUhr where (A.DatVyst > "
                                  "'01.01.1990') and (A.DatZapl is null) and (C.Prikaz = 'A') and (coalesce(A.Kontrola,'') <> '') "
                                  "and (coalesce(A.Schvalil,'') = '') order by A.Faktura"),
                   {});
}

QString TextMailuSchvalovatelum(int64_t faktura, const QString& dodavatel, const PodpisMailu& p)
{
    const QString br = QStringLiteral("<BR>");
    QString podpis;
    if (!p.podpis.trimmed().isEmpty()) {
        // Escaping has to precede the replacement, or the inserted line-break tags would be
        // escaped too and shown as text.
        podpis = p.podpis.toHtmlEscaped();
        podpis.replace(QStringLiteral("\r\n"), br);
    } else {
        podpis = p.uzivatel.toHtmlEscaped() + br + p.firma.toHtmlEscaped() + br + p.telefon.toHtmlEscaped() + br
                 + p.email.toHtmlEscaped() + br;
    }
    const QString telo = QStringLiteral("Byla zapsána faktura č. ") + QString::number(faktura) + br
                         + QStringLiteral("dodavatel: ") + dodavatel.toHtmlEscaped() + br;
    return QStringLiteral("<HTML>\r<HEAD>\r</HEAD>\r<BODY>\r") + telo + QStringLiteral("<BR><BR>") + QStringLiteral("\r\r")
           + podpis + QStringLiteral("</BODY>") + QStringLiteral("\r") + QStringLiteral("</HTML>");
}

QStringList PosliMailSchvalovatelum(const MemTable& h046, const std::vector<UzivatelFP>& uzivatele, int64_t faktura,
                                    const QString& dodavatel, const PodpisMailu& p, const OdeslaniMailu& posli)
{
    QStringList nedoslo;
    if (!h046.isActive()) return nedoslo;
    const int typ = h046.fieldIndex(QStringLiteral("TYP")), cus = h046.fieldIndex(QStringLiteral("CUS"));
    if (typ < 0 || cus < 0) return nedoslo;
    const QString zprava = TextMailuSchvalovatelum(faktura, dodavatel, p);
    for (int i = 0; i < h046.RecordCount(); ++i) {
        // Only control steps are mailed; approvers of another Typ get no message from here.
        if (h046.valueAt(i, typ).toInt() != 1) continue;
        const int cu = h046.valueAt(i, cus).toInt();
        const auto u = std::find_if(uzivatele.begin(), uzivatele.end(), [cu](const UzivatelFP& x) { return x.cu == cu; });
        if (u == uzivatele.end()) continue;
        // The tests run left to right, so posli is called only when there is an address and a
        // function to call; failing any of them puts the name on the returned list.
        if (u->email.isEmpty() || !posli || !posli(u->email, predmetMailuSchvaleni, zprava)) nedoslo << u->jmeno;
    }
    return nedoslo;
}

QString TextNeodeslanychMailu(const QStringList& komu)
{
    return QStringLiteral("Faktura je zapsána, ale mail \"Faktura ke schválení\" se nepodařilo odeslat:\r") + komu.join(QStringLiteral(", "));
}

} // namespace fp
