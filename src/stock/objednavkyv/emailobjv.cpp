/*
 * Sends an issued order to its supplier as a PDF by e-mail and marks the order as sent.
 * `OdesliEmailObjV` leads the way: print settings, printing to PDF, the address, the mail, and
 * only then the mark with its history row. A step that fails ends the command, so an order whose
 * mail was not sent stays unmarked. The result tells a cancelled command, a missing address and
 * other failures apart.
 */
#include "stock/objednavkyv/emailobjv.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "stock/sluzby/chyba.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/transfer/posta.h"
#include "stock/forms01.h"
#include "stock/objednavkyv/exportobjv.h"
#include "stock/objednavkyv/tiskknihyv.h"
#include "stock/objednavkyv/tiskobjv.h"
#include "stock/tisk/dodl_p.h"

namespace stock::objednavkyv {

namespace {

// The supplier's address in the address book, for an order without its own.
QString adresaDodavateleEM(const QString& nazevDO)
{
    // The first H031 row of that name is taken; no such row and an empty address both come back as
    // an empty text, which the caller treats as no address.
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select first 1 ADRESAEMAIL from H031 where NAZEV = :NAZEV"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazevDO.trimmed());
        q.ExecQuery();
        return q.Eof() ? QString() : q.FieldByName(QStringLiteral("ADRESAEMAIL")).AsString().trimmed();
    });
}

// The PDF the print wrote, moved under the order's own name into `slozka`
// (the print's file is not left behind); empty when it cannot be.
QString pdfObjednavkyEM(const QString& pdf, int64_t evidCis, const QTemporaryDir& slozka)
{
    // The returned path lies inside `slozka` and is good only while that folder object lives, so
    // the caller must own it until the mail is sent.
    if (pdf.isEmpty() || !QFileInfo(pdf).isFile() || !slozka.isValid()) return {};
    const QString cil = QDir(slozka.path()).filePath(NazevSouboruObjednavkyV(evidCis, QStringLiteral(".pdf")));
    if (QFile::rename(pdf, cil)) return cil;
    // When the move fails a copy will do, and the result does not depend on whether the print's
    // own file can then be removed.
    if (!QFile::copy(pdf, cil)) return {};
    QFile::remove(pdf);
    return cil;
}

// The mark of the sent order and its history row, in one piece of work.
bool zapisOdeslaniEM(int64_t evidCis, TDotazyUkonu& dotazy)
{
    // To be called only after the mail has gone out, since it records the sending as done. The
    // history row and the new `Stav` are written together or not at all.
    TUkonKnihy w;
    w.rutina = QStringLiteral("TFormS32.btnOdeslatEmailClick");
    w.zprava = QStringLiteral("Při odeslání objednávky došlo k chybě");
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    const int cu = TH002.CU;
    w.prace = [=](TTransakceKnihy& t) {
        db::Query h(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
        h.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        h.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("Objednávka odeslána na e-mail"));
        h.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(h);
        db::Query u(t.rok, QStringLiteral("update S043 set Stav = :Stav where EvidCis = :EvidCis"));
        u.ParamByName(QStringLiteral("Stav")).setString(QStringLiteral("odesláno e-mail"));
        u.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        t.Proved(u);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo() && !v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    return v.hotovo();
}

} // namespace

VysledekEmailuV OdesliEmailObjV(int64_t evidCis, const QString& nazevDO, TDotazyUkonu& dotazy)
{
    if (!FormS01 || !DataModule1 || evidCis <= 0) return VysledekEmailuV::Chyba;
    int tiskCen = 0;
    QString rname;
    // A false answer here is reported as cancelled, before anything is printed.
    if (!NastavParamTiskuV(nazevDO, tiskCen, rname, dotazy)) return VysledekEmailuV::Zruseno;
    const QString cislo = QString::number(evidCis);
    tiskdod::MailTisku mail;
    // The folder and the PDF in it are deleted when this object goes out of scope, on every way
    // out of the function. It must therefore be declared here and not inside the try block, or the
    // attachment would be gone before the mail is sent.
    QTemporaryDir slozka;
    QString pdf;
    QString adresa;
    try {
        // The print fills `mail` with the PDF's path and the order's own address; both are read
        // only after it returns.
        TiskObjV(FormS01->Ramec(), cislo, tiskCen, 42, 1, rname, &mail);
        pdf = pdfObjednavkyEM(mail.pdf, evidCis, slozka);
        adresa = mail.adresa.trimmed();
        // The address on the order has priority, and the address book is asked only when that one
        // is empty.
        if (adresa.isEmpty()) adresa = adresaDodavateleEM(nazevDO);
    } catch (const std::exception& e) {
        // The log gets the exact cause, the user a general message. The try block covers the
        // printing and the address lookup, not the sending below.
        ZapisLog(QStringLiteral("TFormS32.btnOdeslatEmailClick: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QStringLiteral("Při odeslání objednávky došlo k chybě"));
        return VysledekEmailuV::Chyba;
    }
    if (pdf.isEmpty()) {
        // The notice is given only when the print reports that it ran; otherwise the command ends
        // with `Chyba` and no message from here.
        if (mail.behl) dotazy.Oznameni(QStringLiteral("Při odeslání objednávky došlo k chybě"));
        return VysledekEmailuV::Chyba;
    }
    if (adresa.isEmpty()) {
        dotazy.Oznameni(QStringLiteral("Objednávku nelze odeslat e-mailem - dodavatel nemá zadán e-mail !"));
        return VysledekEmailuV::BezAdresy;
    }
    // The mail routine notes nothing of its own in the order's history: the
    // order's row below says it was sent.
    MailHistTabulka.clear();
    const QString telo = QStringLiteral("Zasíláme vám objednávku č. ") + cislo + QStringLiteral(".\r\r")
                         + tiskdod::PodpisMailu(TH002.CU);
    const StavMailu stav = OdesliMail(adresa, {}, {}, QStringLiteral("Objednávka ") + cislo,
                                      QLatin1Char('"') + pdf + QLatin1Char('"'), telo, TH002.CU, QString());
    // a failure of the send was told by the mail routine itself
    if (stav != StavMailu::Odeslano) return VysledekEmailuV::Chyba;
    // At this point the mail has already gone, so `Chyba` here means that the order was sent but
    // not marked. Any notice about it comes from `zapisOdeslaniEM`.
    if (!zapisOdeslaniEM(evidCis, dotazy)) return VysledekEmailuV::Chyba;
    dotazy.Oznameni(QStringLiteral("Objednávka odeslána na e-mail"));
    return VysledekEmailuV::Odeslano;
}

} // namespace stock::objednavkyv
