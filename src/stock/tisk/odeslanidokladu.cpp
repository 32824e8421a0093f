// The dispatch of a sale's tax document by the customer's definitions and
// the mass mailing of tax documents.
#include "stock/tisk/odeslanidokladu.h"
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>
#include "books/provadecukonu.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/secrets.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "shared/transfer/ftpprenos.h"
#include "shared/transfer/posta.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/tiskfakt.h"
#include "reports/nahledpdf.h"

namespace stock {

namespace {

// One row of S125, a way of sending the customer's documents. `host` has two roles: with `zdroj` 0
// it is the mail address, with 1 the FTP server. `heslo` stays in its stored form until it is
// needed.
struct OdDefinice {
    int zdroj = 0;
    QString host, user, heslo, ddir, slozka, formaty;
};

// The head values that are copied into the S071 entries once something has gone out. `nalezen`
// tells a missing document from one whose fields are empty.
struct OdDoklad {
    QDate datum;
    QString dp, nazevDO;
    Currency faktCelk;
    bool nalezen = false;
};

struct OdZaznam {
    QString text;
};

// Gives the latest PDF made, so it has to be asked right after the print whose file is wanted.
// With the accounting service present its record is used, otherwise the preview's.
QString odPosledniPdf()
{
    TSluzbyUcetnictvi* u = SluzbyUcetnictvi();
    return u ? u->PosledniPdf() : PdfNahledu.PosledniPdf;
}

// The attachments as the mail takes them: each name quoted, commas between.
QString odPrilohyMailu(const QStringList& soubory)
{
    // The quotes keep a path with a comma or a space in one piece: two files give
    // "a.pdf","b.isdoc".
    QStringList q;
    for (const QString& s : soubory) q << QLatin1Char('"') + s + QLatin1Char('"');
    return q.join(QLatin1Char(','));
}

// The document's head and the customer's definitions of its kind of dispatch.
void odNactiDoklad(db::Transaction& tr, int64_t doklad, const QString& nazDO, int typS, OdDoklad& d,
                   std::vector<OdDefinice>& definice)
{
    db::Query q(tr, QStringLiteral("select Datum, Dp, NazevDO, FaktCelk from S021 where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    if (!q.Eof()) {
        d.nalezen = true;
        d.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        d.dp = q.FieldByName(QStringLiteral("DP")).AsString();
        d.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        d.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    }
    // The definitions are found by the name the caller passed, not by the one on the document.
    // Their order matters, because the files made for one definition are carried on to the next.
    db::Query s(tr, QStringLiteral("select * from S125 where NazevDO = :NazevDO and Typ = :Typ order by CisDef"));
    s.ParamByName(QStringLiteral("NazevDO")).setString(nazDO);
    s.ParamByName(QStringLiteral("Typ")).setInteger(typS);
    s.ExecQuery();
    while (!s.Eof()) {
        OdDefinice x;
        x.zdroj = s.FieldByName(QStringLiteral("ZDROJ")).AsInteger();
        x.host = s.FieldByName(QStringLiteral("FTP_HOST")).AsString().trimmed();
        x.user = s.FieldByName(QStringLiteral("FTP_USER")).AsString().trimmed();
        x.heslo = s.FieldByName(QStringLiteral("FTP_PASS")).AsString();
        x.ddir = s.FieldByName(QStringLiteral("FTP_DDIR")).AsString().trimmed();
        x.slozka = s.FieldByName(QStringLiteral("SLOZKA")).AsString().trimmed();
        // Put in upper case because the caller looks for "ISDOC" and "PDF" inside this text,
        // whatever case it was typed in.
        x.formaty = s.FieldByName(QStringLiteral("PARTYID")).AsString().toUpper();
        definice.push_back(x);
        s.Next();
    }
}

} // namespace

// The body is complete HTML with the signature taken from TH002 at the moment of the call, so the
// current user's name and contacts appear under the text.
QString TextMailuOdeslani()
{
    const QString br = QStringLiteral("<BR>");
    const QString podpis = TH002.Uzivatel.str() + br + TH002.Nazev.str() + br + TH002.Telefon1.str() + br +
                           TH002.AdresaEmail.str() + br;
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("<HTML>") + cr + QStringLiteral("<HEAD>") + cr + QStringLiteral("</HEAD>") + cr +
           QStringLiteral("<BODY>") + cr + QStringLiteral("Byla vám vystavena faktura za vámi objednané zboží.") +
           QStringLiteral("<BR><BR>") + cr + cr + podpis + QStringLiteral("</BODY>") + QStringLiteral("</HTML>");
}

VysledekOdeslani ZapisDokladNaFTP(RamecTisku& r, int typS, const QString& cisDok, const QString& cisFa,
                                  const QString& nazDO, TDotazyUkonu& dotazy)
{
    VysledekOdeslani v;
    bool ok = false;
    const int64_t doklad = cisDok.trimmed().toLongLong(&ok);
    // Type 6 is an invoice and 7 a delivery note; other types, a bad number or a missing data
    // module return an empty result without any message.
    if (!ok || doklad <= 0 || !DataModule1 || (typS != 6 && typS != 7)) return v;
    OdDoklad d;
    std::vector<OdDefinice> definice;
    // Everything needed is copied out in one read, so no reading transaction stays open while
    // mails and files are being sent. On a failure the log gets the details and the user the
    // general text only.
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            odNactiDoklad(tr, doklad, nazDO, typS, d, definice);
            return 0;
        });
    } catch (const std::exception& e) {
        v.chyba = QStringLiteral("Při odeslání dokladu došlo k chybě !");
        ZapisLog(v.chyba + QLatin1Char('\r') + QString::fromUtf8(e.what()));
        dotazy.Oznameni(v.chyba);
        return v;
    }
    // A customer without definitions is an ordinary case, not an error: the result is empty and
    // nothing is shown.
    if (!d.nalezen || definice.empty()) return v;

    // The files made by an earlier definition go again with the next one's.
    QStringList soubory;
    // Collects the notes of what really went out. They are written to the database after the loop,
    // so a definition that failed leaves no trace there.
    std::vector<OdZaznam> zaznamy;
    for (const OdDefinice& x : definice) {
        QStringList poslane;
        // A text search, so one definition such as "ISDOC,PDF" asks for both formats. The PDF part
        // further down applies to invoices only.
        if (x.formaty.contains(QLatin1String("ISDOC"))) {
            const ZapisIsdocFaktury& isdoc = AktualniZapisIsdoc();
            // A text that is no number gives 0, and the ISDOC file is then not made.
            const int64_t faktura = cisFa.trimmed().toLongLong();
            if (!isdoc) {
                ZapisLog(QStringLiteral("TFormS01.ZapisDokladNaFTP: soubor ISDOC dokladu ") + cisFa +
                         QStringLiteral(" nelze vytvořit, zápis ISDOC není k dispozici"));
            } else if (faktura > 0) {
                const QString soubor = isdoc(faktura, x.slozka.isEmpty() ? QStringLiteral("isdoc") : x.slozka);
                if (!soubor.isEmpty()) {
                    // A later definition may make the same file again; the check keeps it from
                    // being attached twice.
                    if (!soubory.contains(soubor)) soubory << soubor;
                    if (typS == 6) poslane << QStringLiteral("ISDOC");
                }
            }
        }
        if (typS == 6 && x.formaty.contains(QLatin1String("PDF"))) {
            TS002.Predmet = QStringLiteral("FA_") + cisFa.trimmed();
            TiskFakt(r, cisDok.trimmed(), 44, 1, false, false, QStringLiteral("CZ"));
            const QString pdf = odPosledniPdf();
            // The file is attached only when it really exists on the disk, so a path without a
            // file does not reach the mail or the upload.
            if (!pdf.isEmpty() && QFileInfo::exists(pdf)) {
                if (!soubory.contains(pdf)) soubory << pdf;
                poslane << QStringLiteral("PDF");
            }
        }
        // Nothing has been made so far, neither for this definition nor for an earlier one, so
        // there is nothing to send.
        if (soubory.isEmpty()) continue;
        const QString formaty = poslane.join(QStringLiteral(", "));
        // 0 sends by mail and 1 by FTP; a definition with any other source sends nothing and gets
        // no note.
        if (x.zdroj == 0) {
            if (x.host.isEmpty()) continue;
            const QString predmet = (typS == 6 ? QStringLiteral("Faktura: ") : QStringLiteral("Dodací list: ")) + cisFa.trimmed();
            const StavMailu stav = OdesliMail(x.host, QString(), QString(), predmet, odPrilohyMailu(soubory), TextMailuOdeslani(),
                                              TH002.CU, QString());
            // Any state other than Odeslano moves on to the next definition without a note, so one
            // failed mail does not stop the remaining ones.
            if (stav != StavMailu::Odeslano) continue;
            zaznamy.push_back({QStringLiteral("Faktura (") + formaty + QStringLiteral(") byla odeslána mailem na ") + x.host});
            UkazInfoStav(QStringLiteral("Faktura odeslána mailem"));
        } else if (x.zdroj == 1) {
            bool otevreno = true;
            const QString heslo = secrets::open(x.heslo, &otevreno);
            // Starts as true, so that a password that could not be opened or an empty server name
            // ends in the same message as a failed transfer, without a connection being tried.
            // Only PosliNaFtp can clear it. The file names are passed to it separated by line
            // ends.
            bool chyba = true;
            if (otevreno && !x.host.isEmpty()) PosliNaFtp(x.host, x.user, heslo, x.ddir, QString(), soubory.join(QLatin1Char('\n')), QString(), chyba);
            if (chyba) {
                dotazy.Oznameni(QStringLiteral("Při zápisu souborů ISDOC na ftp došlo k chybě !"));
                continue;
            }
            zaznamy.push_back({QStringLiteral("Faktura (") + formaty + QStringLiteral(") byla odeslána na ftp ") + x.host});
            UkazInfoStav(QStringLiteral("Faktura odeslána na ftp"));
        }
    }
    if (zaznamy.empty()) return v;

    // What went out is noted in one piece of work.
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisDokladNaFTP");
    u.klice = cisDok.trimmed();
    u.zprava = QStringLiteral("Při odeslání dokladu došlo k chybě !");
    const int cu = TH002.CU;
    // Captures the local variables by reference, which works because Proved runs it below, before
    // this method returns. One statement serves all notes, with its parameters bound anew for
    // each.
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)"
                                          "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
        for (const OdZaznam& z : zaznamy) {
            q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
            q.ParamByName(QStringLiteral("Text")).setString(z.text.left(200));
            // In the table the text is cut to 200 characters; the list returned to the caller
            // keeps it whole.
            q.ParamByName(QStringLiteral("Datum")).setDate(d.datum);
            q.ParamByName(QStringLiteral("Dp")).setString(d.dp);
            q.ParamByName(QStringLiteral("NazevDO")).setString(d.nazevDO);
            q.ParamByName(QStringLiteral("FaktCelk")).setCurrency(d.faktCelk);
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
        }
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    const TVysledekUkonu w = TProvadecUkonu(tr).Proved(u, QStringLiteral("S071"), cisDok.trimmed());
    if (!w) {
        v.chyba = w.zprava;
        dotazy.Oznameni(w.zprava);
        return v;
    }
    // The count and the texts are filled in after the notes have been written. If that writing
    // fails, the result carries `chyba` and the count is left as it was.
    v.odeslano = int(zaznamy.size());
    for (const OdZaznam& z : zaznamy) v.zaznamy << z.text;
    return v;
}

VysledekOdeslani OdesliFakturuProdeje(RamecTisku& r, const QString& cisDok, TDotazyUkonu& dotazy)
{
    bool ok = false;
    const int64_t doklad = cisDok.trimmed().toLongLong(&ok);
    if (!ok || doklad <= 0 || !DataModule1) return {};
    QString faktura, odberatel;
    VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select Faktura, NazevDO from S021 where Doklad = :Doklad"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ExecQuery();
        // A sale without an invoice number leaves `faktura` empty, and the method then returns an
        // empty result without a message.
        if (!q.Eof() && q.FieldByName(QStringLiteral("FAKTURA")).AsInt64() > 0) {
            faktura = QString::number(q.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
            odberatel = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        }
        return 0;
    });
    if (faktura.isEmpty()) return {};
    // Always type 6, the invoice. The number and the customer come from the sale itself, so the
    // customer's definitions are looked up by the name stored on it.
    return ZapisDokladNaFTP(r, 6, cisDok, faktura, odberatel, dotazy);
}

int PosliMailFaktury(RamecTisku& r, int druhSezn, bool ukazZpravu, const QStringList& seznamDok, TDotazyUkonu& dotazy)
{
    int pocet = 0;
    for (const QString& polozka : seznamDok) {
        bool ok = false;
        const int64_t cislo = polozka.trimmed().toLongLong(&ok);
        if (!ok || cislo <= 0) continue;
        int64_t doklad = cislo;
        // With kind 2 the list holds invoice numbers, which are first translated to the document
        // of the sale; with any other kind the items are document numbers already.
        if (druhSezn == 2) {
            doklad = VCteniFirmy([&](db::Transaction& tr) -> int64_t {
                db::Query q(tr, QStringLiteral("select Doklad from S021 where Faktura = :Faktura and (TypDp = 'PR')"));
                q.ParamByName(QStringLiteral("Faktura")).setInt64(cislo);
                q.ExecQuery();
                return q.Eof() ? 0 : q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
            });
            // The lookup gives 0 when no sale of type 'PR' has this invoice. Without the
            // accounting service such an invoice is passed over and not counted.
            if (doklad <= 0) {
                // an invoice of no stock sale goes through the accounting's invoice print
                if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) {
                    u->TiskFakt(QString::number(cislo), 42, QStringLiteral("?"), 10);
                    ++pocet;
                }
                continue;
            }
        }
        TiskFakt(r, QString::number(doklad), 42, 10, false, false, QStringLiteral("?"));
        ++pocet;
    }
    if (ukazZpravu)
        dotazy.Oznameni(QStringLiteral("Vybrané faktury (") + QString::number(pocet) + QStringLiteral(") byly odeslány mailem !"));
    return pocet;
}

VysledekNahrani FakturyNaFTP(RamecTisku& r, const QString& seznamDok, TDotazyUkonu& dotazy)
{
    VysledekNahrani v;
    // `nastaveno` lets the caller tell a missing server setting from a run in which nothing was
    // uploaded.
    if (TH002.FTP1_host.str().trimmed().isEmpty()) {
        v.nastaveno = false;
        dotazy.Oznameni(QStringLiteral("Není nastaven FTP server pro zápis faktur !"));
        return v;
    }
    if (!DataModule1) return v;
    // Any run of CR and LF characters separates two numbers, so lists with either kind of line end
    // are read the same way.
    for (const QString& radek : seznamDok.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int64_t doklad = radek.trimmed().toLongLong(&ok);
        if (!ok || doklad <= 0) {
            // Lines of blanks are passed over silently; other unusable text is logged, at most 40
            // characters of it.
            if (!radek.trimmed().isEmpty())
                ZapisLog(QStringLiteral("TFormS01.FakturyNaFTP: neplatné číslo dokladu ") + radek.trimmed().left(40));
            continue;
        }
        // Only uploads that succeeded are in the list, so a number that failed and comes again is
        // tried again. One that went is neither sent nor queued twice.
        if (v.nahrane.contains(doklad)) continue;
        // the print says itself what did not go; only an upload that went is queued
        if (TiskFakt(r, QString::number(doklad), 43, 1, false, false, QStringLiteral("?"))) v.nahrane << doklad;
        else ++v.nezdarilo;
    }
    if (v.nahrane.isEmpty()) return v;

    QStringList klice;
    for (const int64_t d : std::as_const(v.nahrane)) klice << QString::number(d);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.FakturyNaFTP");
    u.klice = klice.join(QLatin1Char(','));
    u.zprava = QStringLiteral("Během zápisu faktur na FTP došlo k chybě !");
    // The work gets its own copy of the list, independent of v.nahrane, which is emptied below
    // when the writing fails.
    const QList<int64_t> doklady = v.nahrane;
    u.prace = [doklady](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("insert into HP11 (Tabulka,TypZM,IDkod1)"
                                          "  values (:Tabulka,:TypZm,:IDkod1)"));
        // One queue row per uploaded document, all written within the same piece of work.
        for (const int64_t d : doklady) {
            q.ParamByName(QStringLiteral("Tabulka")).setString(QStringLiteral("H023"));
            q.ParamByName(QStringLiteral("TypZm")).setString(QStringLiteral("I"));
            q.ParamByName(QStringLiteral("IDkod1")).setInt64(d);
            q.ExecQuery();
        }
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    const TVysledekUkonu w = TProvadecUkonu(tr).Proved(u, QStringLiteral("S021"), u.klice);
    if (!w) {
        v.chyba = w.zprava;
        if (!w.zprava.isEmpty()) dotazy.Oznameni(w.zprava);
        // Uploads that could not be queued count as failed: with 5 uploaded and 1 failed, the
        // result is 6 failed and an empty list. The size must be added before the list is cleared.
        v.nezdarilo += int(v.nahrane.size());
        v.nahrane.clear();
    }
    return v;
}

bool ZapisTiskProd(const QString& cis, TDotazyUkonu& dotazy)
{
    bool ok = false;
    const int64_t doklad = cis.trimmed().toLongLong(&ok);
    if (!ok || doklad <= 0 || !DataModule1) return false;
    // The work reports through this shared flag whether a row was changed; it is read after Proved
    // has finished.
    auto zmeneno = std::make_shared<bool>(false);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisTiskProd");
    u.klice = cis.trimmed();
    u.zprava = QStringLiteral("Během zápisu příznaku tisku došlo k chybě !");
    u.prace = [doklad, zmeneno](TTransakceKnihy& t) {
        // The condition on 'N' makes this a one-time change. A document already marked is not
        // touched, so its BH and BP are not set again.
        db::Query q(t.rok, QStringLiteral("update S021 set TiskProd = 'A', BH = 'A', BP = 'N'"
                                          " where Doklad = :Doklad and TiskProd = 'N'"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ExecQuery();
        *zmeneno = q.RowsAffected() > 0;
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("S021"), cis.trimmed());
    if (!v) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    // True only when this call changed the mark. A document that is missing or already marked
    // gives false without a message, unlike a failed write, which shows its text.
    return *zmeneno;
}

} // namespace stock
