// The reminder book's lookups and list commands: the customer, the account
// and the invoices typed into a reminder, the acknowledgment's texts, the
// list filter by settlement, and settling the marked reminders.
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QDir>
#include <QPlainTextEdit>
#include <QFile>
#include <QRegularExpression>
#include "accounting/faktury/textyupominek.h"
#include "accounting/faktury/upominky.h"
#include "accounting/formu01.h"
#include "accounting/sluzbaparametru.h"
#include "accounting/upominky/formu53.h"
#include "shared/printing/soubory.h"
#include "shared/records/fields.h"
#include "shared/transfer/posta.h"
#include "stock/tisk/zprava.h"
#include "shared/startup/formh02.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"

namespace {

QString txtU53k(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Makes the customer found under the typed name the reminder's customer. A failed query leaves o
// empty too, so it ends in the log and in the same message as an unknown name, with upominka
// unchanged.
void TFormU53::NazevOpusten()
{
    if (nacitam_ || !porizuje()) return;
    QLineEdit* e = pole.value(QStringLiteral("NAZEV"));
    const QString text = e->text().trimmed();
    if (text.isEmpty() || text.compare(upominka.odberatel.nazev, Qt::CaseInsensitive) == 0) return;
    std::optional<knihaupominek::Odberatel> o;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        o = knihaupominek::NajdiOdberatele(tr, text);
    } catch (const std::exception& x) {
        ZapisLog(QString::fromUtf8(x.what()));
    }
    if (!o) {
        ui::ShowMessage(txtU53k("Odběratel \"") + text + txtU53k("\" nebyl v adresáři nalezen !"));
        return;
    }
    prevezmi();
    // The lines were the earlier customer's: they go with the customer.
    if (!upominka.radky.empty() && upominka.odberatel.nazev.compare(o->nazev, Qt::CaseInsensitive) != 0)
        upominka.radky.clear();
    upominka.odberatel = *o;
    ukaz();
    pole.value(QStringLiteral("TERMIN"))->setFocus();
}

// Turns the typed account code into the account's cislo and smer. u starts empty and stays so for
// text that is no number, for an unknown code and after a failed query, so the three cases share
// one path.
void TFormU53::UcetOpusten()
{
    if (nacitam_ || !porizuje()) return;
    bool ok = false;
    const int kod = pole.value(QStringLiteral("KU"))->text().trimmed().toInt(&ok);
    knihaupominek::Ucet u;
    if (ok) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            u = knihaupominek::NactiUcet(tr, kod);
        } catch (const std::exception& x) {
            ZapisLog(QString::fromUtf8(x.what()));
        }
    }
    // Written even when nothing was found: otherwise the number of the earlier account would stay
    // in the reminder beside a code it does not belong to.
    upominka.ku = u.kod;
    upominka.cisloUctu = u.cislo;
    upominka.smer = u.smer;
    pole.value(QStringLiteral("CISLOUCTU"))->setText(u.cislo);
    pole.value(QStringLiteral("SMER"))->setText(u.smer);
    if (!ok || u.kod == 0) ui::ShowMessage(txtU53k("Bankovní účet nebyl nalezen !"));
}

// Adds one invoice to the reminder. The text must be a number, the invoice must not be in the
// reminder yet, and the database must know it as an unsettled invoice of this customer; radky does
// not change until all three hold.
void TFormU53::PridejFakturu()
{
    if (!porizuje()) return;
    const QString text = EditFaktura->text().trimmed();
    if (text.isEmpty()) return;
    bool ok = false;
    const qint64 cislo = text.toLongLong(&ok);
    if (!ok || !prevezmi()) {
        ui::ShowMessage(txtU53k("Chybné číslo faktury: ") + text + txtU53k(" !"));
        return;
    }
    for (const knihaupominek::Radek& r : upominka.radky)
        if (r.faktura == cislo) {
            ui::ShowMessage(txtU53k("Faktura ") + text + txtU53k(" už v upomínce je !"));
            return;
        }
    std::optional<knihaupominek::Radek> r;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        // The customer's name is part of the condition, so a paid invoice, an unknown number and
        // another customer's invoice come back as nothing alike and share one message.
        r = knihaupominek::NeuhrazenaFaktura(tr, upominka.odberatel.nazev, cislo);
    } catch (const std::exception& x) {
        ZapisLog(QString::fromUtf8(x.what()));
    }
    if (!r) {
        ui::ShowMessage(txtU53k("Faktura ") + text + txtU53k(" není neuhrazenou fakturou odběratele ") + upominka.odberatel.nazev + txtU53k(" !"));
        return;
    }
    // Must run before the push_back, while the list is still empty: the first invoice sets the
    // reminder's currency and later ones leave it alone.
    if (upominka.radky.empty()) upominka.mena = r->mena;
    upominka.radky.push_back(*r);
    ukazRadky();
    EditFaktura->clear();
    EditFaktura->setFocus();
}

void TFormU53::ZrusRadek()
{
    // RecNo counts from 1 and radky from 0, so the third grid row removes radky[2]; the grid has
    // to show the lines in the order of radky. A RecNo of 0 gives -1 and is turned away below.
    const int i = U132.RecNo() - 1;
    if (i < 0 || i >= int(upominka.radky.size())) return;
    prevezmi();
    upominka.radky.erase(upominka.radky.begin() + i);
    ukazRadky();
}

void TFormU53::btnVytvorUDClick()
{
    // prevezmi() has to succeed first, because TextUznani fills the templates from upominka and
    // not from the fields on the form.
    if (!porizuje() || !prevezmi()) return;
    if (TH002.CU > 0) upominka.vzast = TH002.Uzivatel.str().trimmed();
    pole.value(QStringLiteral("VZAST"))->setText(upominka.vzast);
    MemoUznani1->setPlainText(knihaupominek::TextUznani(TU001.UznaniText1, upominka));
    MemoUznani2->setPlainText(knihaupominek::TextUznani(TU001.UznaniText2, upominka));
}

void TFormU53::RadioGroup2Click(int id)
{
    // The condition has to be in place before OpenDS1() reopens the list. Button 1 keeps the
    // reminders with no settlement date, another button lifts the filter; tiskniPrehled reads the
    // same button for its overview.
    f5editW2 = id == 1 ? QStringLiteral("(DatVyriz is null)") : QString();
    OpenDS1();
    DBGrid1->setFocus();
}

// Settles the marked reminders or, with none marked, the one under the cursor. mnuF8_A12Click can
// do the marking beforehand. The marks are dropped at the end whether the user agreed or not.
void TFormU53::mnuF8_A11Click()
{
    QList<qint64> doklady;
    for (const QString& k : f5key) doklady << k.trimmed().toLongLong();
    if (doklady.isEmpty() && aktualni() > 0) doklady << aktualni();
    if (doklady.isEmpty()) return;
    if (ui::Question(txtU53k("Opravdu označit vybrané upomínky (") + QString::number(doklady.size()) + txtU53k(") jako vyřízené ?")) &&
        ProvedUkon(knihaupominek::UkonVyrizeni(doklady, TH002.CU, programtime::today()))) {
        OpenDS1();
        ui::ShowMessage(txtU53k("Vybrané upomínky byly označeny jako vyřízené !"));
    }
    OznacKlice({});
}

void TFormU53::mnuF8_A12Click()
{
    // Earlier marks go first, so that what is marked at the end is just what KVyrizeni found, and
    // nothing after an error or an empty result.
    OznacKlice({});
    QList<qint64> nalezene;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        nalezene = knihaupominek::KVyrizeni(tr);
    } catch (const std::exception& x) {
        ZapisLog(QString::fromUtf8(x.what()));
        ui::ShowMessage(QString::fromUtf8(x.what()));
        return;
    }
    if (nalezene.isEmpty()) {
        ui::ShowMessage(txtU53k("Nebyly nalezeny žádné upomínky k vyřízení !"));
        return;
    }
    QStringList klice;
    for (qint64 d : nalezene) klice << QString::number(d);
    OznacKlice(klice);
    ui::ShowMessage(txtU53k("Byly nalezeny upomínky (") + QString::number(nalezene.size()) + txtU53k(") k vyřízení !"));
    RadioGroup1Click(1);
}

// Chooses the print by the beginning of the template's name, case aside. For the three names
// handled here konecTisk becomes true, also when the user then cancels or there is nothing to
// print; for another name it stays as the caller passed it.
void TFormU53::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (rname.startsWith(QLatin1String("TUPOMP01"), Qt::CaseInsensitive)) {
        konecTisk = true;
        tiskniPrehled(zpus);
        return;
    }
    if (rname.startsWith(QLatin1String("TUPOMUD1"), Qt::CaseInsensitive)) {
        konecTisk = true;
        tiskniUznani(zpus);
        return;
    }
    if (!rname.startsWith(QLatin1String("TUPOMIN1"), Qt::CaseInsensitive)) return;
    // The letters of the marked reminders (or the current one), each with its
    // level, term and account; a cancelled reminder sends no letter. Marked
    // reminders may go each to its customer by mail, its letter as PDF.
    konecTisk = true;
    QList<qint64> doklady;
    for (const QString& k : f5key) doklady << k.trimmed().toLongLong();
    bool mailem = false;
    if (!doklady.isEmpty()) {
        mailem = ui::Question(txtU53k("Provést rozeslání mailů s upomínkami ?"));
    } else if (aktualni() > 0) {
        // Level 0 is a cancelled reminder, as UkonStorna writes it. Here it gets a message, while
        // a cancelled one among the marked is passed over by tiskniDopis without a word.
        if (pFIBDataSet1->FieldValue(QStringLiteral("POR")).toInt() == 0) {
            ui::ShowMessage(txtU53k("Upomínka je stornována !"));
            return;
        }
        doklady << aktualni();
    }
    // tiskniDopis uses FormU01 without testing it, so the test has to stand before the loop.
    if (!FormU01 || doklady.isEmpty()) return;
    QString sablona;
    if (mailem && FormH02) {
        try {
            stock::NaplnZpravu(sablona, QDir(FormH02->programDir).filePath(QStringLiteral("texty/textemail_upom1.htm")));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (mailem && sablona.trimmed().isEmpty()) {
        // no text of the firm's: the default one, for the user to edit, with
        // the level of the reminder under the cursor
        TFormUDF f(this);
        const int por = aktualni() > 0 ? pFIBDataSet1->FieldValue(QStringLiteral("POR")).toInt() : 1;
        f.Memo1->setPlainText(txtU53k("Dobrý den !\n\nV příloze vám posíláme ") + QString::number(por) +
                              txtU53k(". upomínku na vámi neuhrazené faktury.\n\n") + PodpisMailuUzivatele().join(QLatin1Char('\n')));
        if (SpustDialog(f) != QDialog::Accepted) return;
        // the text typed is text, not HTML: escaped, its line breaks kept
        QString telo = f.Memo1->toPlainText().toHtmlEscaped();
        // After the escaping, not before it, or the inserted tags would be escaped too and show up
        // as text in the mail.
        telo.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
        sablona = QStringLiteral("<HTML>\r<HEAD>\r</HEAD>\r<BODY>\r") + telo + QStringLiteral("</BODY></HTML>");
    }
    QStringList rozeslano;
    for (qint64 d : doklady) {
        // True also covers a reminder that was passed over, so one without a letter does not stop
        // the rest; false, after an error already shown, ends the batch without the closing
        // summary.
        if (!tiskniDopis(d, mailem ? 42 : zpus, mailem, sablona, rozeslano)) return;
    }
    if (mailem) ui::ShowMessage(txtU53k("Rozeslány upomínky mailem\r") + rozeslano.join(QLatin1Char('\r')));
}

bool TFormU53::tiskniDopis(qint64 d, int zpus, bool mailem, const QString& sablona, QStringList& rozeslano)
{
    MemTable radky(QStringLiteral("DatTisk"));
    knihaupominek::Upominka u;
    upominky::UcetBanky ucet;
    QString adresa;
    try {
        // The reading is done inside this block, into variables declared above it, so the
        // transaction has ended before the slow part, printing and mailing, begins.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        const std::optional<knihaupominek::Upominka> x = knihaupominek::Nacti(tr, d);
        if (!x || x->por == 0) return true;
        u = *x;
        QList<qint64> faktury;
        for (const knihaupominek::Radek& r : u.radky) faktury << r.faktura;
        upominky::NactiDopis(tr, faktury, u.odberatel.nazev, false, radky);
        ucet = upominky::NactiUcet(tr, u.ku);
        adresa = u.odberatel.email.trimmed();
        if (adresa.isEmpty()) adresa = upominky::AdresaOdberatele(tr, u.odberatel.nazev);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (radky.IsEmpty()) return true;
    if (mailem && adresa.isEmpty()) {
        // The name with nothing after the dash lets the closing summary show whose reminder was
        // not sent for lack of an address.
        rozeslano << u.odberatel.nazev + QStringLiteral(" - ");
        return true;
    }
    NastavFormatyPoli(radky);
    const QString titul = upominky::TitulUrovne(u.por);
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TUPOMIN1");
    // The values carry no names, so their place in the list is what the template can go by: one
    // inserted in the middle shifts those behind it.
    uloha.parametry = {QStringLiteral("TUPOMIN1"), TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(),
                       TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str(), TH002.DIC.str(),
                       TH002.Telefon1.str(), TH002.Telefax.str(), TH002.ZapisOR1.str(), titul,
                       TextUrovneUpominky(u.por), ucet.nazev, ucet.cislo, ucet.smer, ucet.sidlo, ucet.iban, ucet.bic,
                       TH002.Uzivatel.str(), TH002.TelefonU.str(), TH002.EmailU.str(), QStringLiteral("1"),
                       format::dateToStr(u.termin)};
    uloha.radky = &radky;
    uloha.kopie = ulohaTisku.kopie > 0 ? ulohaTisku.kopie : 1;
    uloha.mailAdresa = adresa;
    const QString predmet = mailem ? QStringLiteral("Upominka_") + QString::number(u.doklad) : titul + QLatin1Char(' ') + QString::number(u.doklad);
    QString pdf;
    if (mailem) {
        pdf = VratDocasnySoubor(QStringLiteral("Upominka_") + QString::number(u.doklad), QStringLiteral("pdf"), 1);
        // A file left from earlier must go first: the exists() test after the print takes a file
        // at this path as proof that this letter was made.
        QFile::remove(pdf);
        // For mail this field carries the path of the PDF behind a #; the real subject goes to
        // OdesliMail below.
        uloha.mailPredmet = QLatin1Char('#') + pdf;
    } else {
        uloha.mailPredmet = predmet;
    }
    try {
        FormU01->TiskSestavy(uloha, zpus);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Tisk TUPOMIN1: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (!mailem) return true;
    if (QFile::exists(pdf)) {
        QString telo = upominky::TeloMailu(sablona, u.por, u.odberatel.nazev, PodpisMailuUzivatele());
        telo.replace(QStringLiteral("##TERMIN##"), format::dateToStr(u.termin));
        MailFirma = u.odberatel.nazev;
        MailHistTabulka = QStringLiteral("U133");
        MailHistDoklad = u.doklad;
        OdesliMail(adresa, QString(), QString(), predmet, QLatin1Char('"') + pdf + QLatin1Char('"'), telo, TH002.CU, QString());
        QFile::remove(pdf);
    }
    rozeslano << u.odberatel.nazev + QStringLiteral(" - ") + adresa;
    return true;
}
