// Reminders of overdue invoices from the issued-invoice book: "Upomínky"
// selects and marks the invoices that deserve one (and may write them into the
// reminder book at once); F6 "Upomínky" prints the letters, one per customer,
// optionally with the level written into the invoices, the reminder book
// written instead, or each letter mailed to its customer as PDF.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QRegularExpression>
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud8.h"
#include "accounting/faktury/textyupominek.h"
#include "accounting/faktury/upominky.h"
#include "accounting/formu01.h"
#include "accounting/sluzbaparametru.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"
#include "stock/tisk/zprava.h"
#include "platform/programtime.h"

namespace {

// Turns the marks, which are kept as text, into invoice numbers. Spaces around a number are
// accepted, and a key that is no whole number is left out: " 120 " and "X1" give just 120. Order
// and duplicates are kept.
QList<qint64> cislaFaktur(const QStringList& klice)
{
    QList<qint64> r;
    for (const QString& k : klice) {
        bool ok = false;
        const qint64 f = k.trimmed().toLongLong(&ok);
        if (ok) r << f;
    }
    return r;
}

} // namespace

// Writes the given invoices into the reminder book with the level, due date and account held in
// the form, so the caller must take these over from the dialog first. pocetUpom changes only after
// a successful write; false means nothing should be reported as written.
bool TFormU13::zapisUpominek(const QList<qint64>& faktury)
{
    uint8_t eb = 0;
    // The number series has to be ready before the write. eb stays 0 when FormU01 does not exist,
    // and 9 stops the method.
    if (FormU01) FormU01->NastavCisRadu(QStringLiteral("UP"), QStringLiteral("Kniha upomínek"), 1, eb);
    if (eb == 9) {
        ui::ShowMessage(QStringLiteral("Při vytvoření číselné řady upomínek došlo k chybě !"));
        return false;
    }
    upominky::Zapis z;
    z.poradi = poradiUpom;
    z.termin = terminUpom;
    z.ku = kodBanUctu;
    z.cu = TH002.CU;
    // Counted in a local variable inside the work function and copied to pocetUpom once ProvedUkon
    // has succeeded, so a failed write leaves the earlier count.
    int pocet = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Zápis upomínek");
    u.popis = QStringLiteral("Zápis ") + QString::number(poradiUpom) + QStringLiteral(". upomínek (faktur: ") +
              QString::number(faktury.size()) + QLatin1Char(')');
    u.rutina = QStringLiteral("TFormU13.btnUpominkyClick");
    u.zprava = QStringLiteral("Nepodařilo se zapsat upomínky do knihy upomínek !");
    u.tabulkaChyby = QStringLiteral("H023");
    u.prace = [&](TTransakceKnihy& t) { pocet = upominky::ZapisUpominky(t.rok, faktury, z); };
    if (!ProvedUkon(u)) return false;
    pocetUpom = pocet;
    return true;
}

// Selects invoices by the dialog's conditions and replaces the marks with them. The level, account
// and due date stay in the form, where TiskUpominek finds them as the starting values of the later
// print.
void TFormU13::btnUpominkyClick()
{
    TFormUD8 d(this);
    d.NastavVyber();
    // Levels run from 1 to 3 and the radio items from 0 to 2. An unset level 0 is raised to 1 and
    // selects item 0; level 3 selects item 2.
    d.RadioGroup1->setItemIndex(std::clamp(poradiUpom, 1, 3) - 1);
    if (SpustDialog(d) != QDialog::Accepted) return;
    poradiUpom = d.Poradi();
    kodBanUctu = d.KodUctu();
    terminUpom = d.Termin();
    RadioGroup1Click(0);
    // The old marks are dropped before the search, so after an error or an empty result no invoice
    // is left marked.
    f5key.clear();
    QList<qint64> faktury;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        faktury = upominky::VyberFaktur(tr, d.Vyber());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (faktury.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Pro tisk upomínek nebyla vybrána žádná faktura !"));
        return;
    }
    QStringList klice;
    for (qint64 f : faktury) klice << QString::number(f);
    OznacKlice(klice);
    // Sorted by customer first, so that the invoices of one letter stand together in the list.
    Q1order = QStringLiteral("NAZEV,DATSPLAT,FAKTURA");
    // The reopening stands between UlozKlice and NastKlice here and in TiskUpominek; keep the
    // three calls in this order.
    UlozKlice();
    OpenDS1();
    NastKlice();
    RadioGroup1Click(1);
    // The second condition does the writing, so it runs only when the box is checked, and the
    // message appears only when the write succeeded.
    if (d.CheckBox5->isChecked() && zapisUpominek(faktury))
        ui::ShowMessage(QStringLiteral("Upomínky (") + QString::number(pocetUpom) + QStringLiteral(") byly zapsány do knihy !"));
}

// Works in stages: take the marks, ask for the settings, find the customers and their invoices,
// record the reminder if wanted, then print or mail. Only the recording stage writes to the
// database.
void TFormU13::TiskUpominek(int zpus, bool& konecTisk)
{
    // Set at once, so that each early return below also ends the print.
    konecTisk = true;
    // With no marks the current row is marked and treated like a chosen one. If there is no row
    // either, the list stays empty and the method ends without a message.
    if (f5key.isEmpty() && pFIBDataSet1->current() >= 0) OznacVetu();
    const QList<qint64> oznacene = cislaFaktur(f5key);
    if (oznacene.isEmpty()) return;
    // no account chosen in this run: the one the invoices are paid to
    if (kodBanUctu <= 0) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            kodBanUctu = upominky::UcetFaktur(tr, oznacene);
        } catch (const std::exception& e) {
            // A failed look-up is only logged, since the account can still be picked in the dialog
            // that follows.
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    TFormUD8 d(this);
    d.NastavTisk(poradiUpom, kodBanUctu);
    if (SpustDialog(d) != QDialog::Accepted) return;
    poradiUpom = d.Poradi();
    kodBanUctu = d.KodUctu();
    terminUpom = d.Termin();
    const bool jenNeuhrazene = d.CheckBox3->isChecked();
    const bool mailem = d.CheckBox4->isChecked() && d.CheckBox4->isEnabled();
    const bool proFirmu = d.CheckBoxFirma->isChecked();

    // the customers and the invoices of the letters
    std::vector<upominky::Zakaznik> zakaznici;
    QList<qint64> tisk;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        zakaznici = upominky::Zakaznici(tr, oznacene, jenNeuhrazene);
        if (proFirmu) {
            const QString nazev = pFIBDataSet1->current() >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("NAZEV")) : QString();
            // Names are compared as they stand, untrimmed; only the message below trims the name.
            std::erase_if(zakaznici, [&](const upominky::Zakaznik& z) { return z.nazev != nazev; });
            if (zakaznici.empty()) {
                ui::ShowMessage(QStringLiteral("Pro firmu: ") + nazev.trimmed() + QStringLiteral("\rnebyla nalezena žádná označená faktura !"));
                return;
            }
        }
        MemTable radky(QStringLiteral("DatTisk"));
        // Collects the invoices that really come out on the letters by the same call that
        // tiskDopisuUpominek uses later. tisk can therefore be shorter than oznacene, for instance
        // when only unpaid invoices are wanted, and the level, the reminder book and the clearing
        // of marks go by tisk.
        for (const upominky::Zakaznik& z : zakaznici) {
            upominky::NactiDopis(tr, oznacene, z.nazev, jenNeuhrazene, radky);
            for (radky.First(); !radky.Eof(); radky.Next()) tisk << radky.FieldByName(QStringLiteral("FAKTURA")).AsInteger();
        }
        // printed, not mailed: every customer's letter in one print, the
        // report starting each customer on its own page
        if (!proFirmu && !mailem) zakaznici = {upominky::Zakaznik{}};
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }

    // the marks of the invoices printed go when the letters are done; a run of
    // more than 1 500 keeps them for the next step
    struct Znacky {
        TFormU13& k;
        // A reference to tisk, which is declared earlier in the method and so is still alive when
        // this destructor runs.
        const QList<qint64>& tisk;
        ~Znacky()
        {
            // Exactly 1 500 invoices still lose their marks; 1 501 keep them.
            if (tisk.size() > 1500) return;
            for (qint64 f : tisk) k.f5key.removeAll(QString::number(f));
            if (k.DBGrid1) k.DBGrid1->viewport()->update();
        }
    } znacky{*this, tisk};

    if (d.CheckBox5->isChecked()) {
        // written into the reminder book, and the letters printed from here
        if (!zapisUpominek(tisk)) return;
        ui::ShowMessage(QStringLiteral("Upomínky (") + QString::number(pocetUpom) + QStringLiteral(") byly zapsány do knihy !"));
        UlozKlice();
        OpenDS1();
        NastKlice();
        tiskDopisuUpominek(zakaznici, oznacene, jenNeuhrazene, zpus, d.ucet);
        return;
    }
    if (d.CheckBox1->isChecked()) {
        TUkonKnihy u;
        u.zmena = QStringLiteral("Příznak upomínky");
        u.popis = QStringLiteral("Zaslána ") + QString::number(poradiUpom) + QStringLiteral(". upomínka (faktur: ") +
                  QString::number(tisk.size()) + QLatin1Char(')');
        u.rutina = QStringLiteral("TFormU13.PripravDataTisk");
        u.zprava = QStringLiteral("Nepodařilo se zapsat příznak vystavení upomínky !");
        u.tabulkaChyby = QStringLiteral("H023");
        // A copy of the level for the work function, while tisk is captured by reference and has
        // to stay unchanged until ProvedUkon returns.
        const int poradi = poradiUpom;
        u.prace = [&tisk, poradi](TTransakceKnihy& t) { upominky::ZapisPriznak(t.rok, tisk, poradi, TH002.CU); };
        // a failure was said; the letters go all the same
        if (ProvedUkon(u)) {
            UlozKlice();
            OpenDS1();
            NastKlice();
        }
    }
    // 42 is the value by which tiskDopisuUpominek recognises mailing; it replaces the chosen kind
    // of output.
    tiskDopisuUpominek(zakaznici, oznacene, jenNeuhrazene, mailem ? 42 : zpus, d.ucet);
}

// Prints or mails one job per entry of zakaznici, each with its own table read in a short
// transaction that is over before the report starts. An error in reading or printing stops the
// remaining letters; those already out stay out, and the closing summary is not shown.
void TFormU13::tiskDopisuUpominek(const std::vector<upominky::Zakaznik>& zakaznici, const QList<qint64>& oznacene,
                                  bool jenNeuhrazene, int zpus, const upominky::UcetBanky& ucet)
{
    if (!FormU01) return;
    const bool mailem = zpus == 42;
    const QString titul = upominky::TitulUrovne(poradiUpom);
    QString sablona;
    if (mailem && FormH02) {
        try {
            stock::NaplnZpravu(sablona, QDir(FormH02->programDir).filePath(QStringLiteral("texty/textemail_upom1.htm")));
        } catch (const std::exception& e) {
            // The mail still goes without the template: the failure is logged and sablona is
            // passed on as it is.
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    QStringList rozeslano;
    for (const upominky::Zakaznik& z : zakaznici) {
        MemTable radky(QStringLiteral("DatTisk"));
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            upominky::NactiDopis(tr, oznacene, z.nazev, jenNeuhrazene, radky);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QString::fromUtf8(e.what()));
            return;
        }
        // Nothing to remind this customer of, so no blank letter is printed.
        if (radky.IsEmpty()) continue;
        NastavFormatyPoli(radky);
        TiskovaUloha uloha;
        uloha.nazev = QStringLiteral("TUPOMIN1");
        // The order is fixed by the report: the level's title and text stand at 11 and 12, the
        // bank account at 13 to 18, the user at 19 to 21, the page number at 22 and the due date
        // at 23. SestavaTiskOddilu overwrites place 22, so a value added before it would shift the
        // page number.
        uloha.parametry = {QStringLiteral("TUPOMIN1"), TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(),
                           TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str(), TH002.DIC.str(),
                           TH002.Telefon1.str(), TH002.Telefax.str(), TH002.ZapisOR1.str(), titul,
                           TextUrovneUpominky(poradiUpom), ucet.nazev, ucet.cislo, ucet.smer, ucet.sidlo, ucet.iban, ucet.bic,
                           TH002.Uzivatel.str(), TH002.TelefonU.str(), TH002.EmailU.str(), QStringLiteral("1"),
                           format::dateToStr(terminUpom)};
        uloha.radky = &radky;
        uloha.kopie = KopieTisku();
        uloha.mailAdresa = z.email;
        QString pdf;
        if (mailem) {
            pdf = VratDocasnySoubor(QStringLiteral("upominka"), QStringLiteral("pdf"), 1);
            // An old file of that name is removed first, so that the test for the file after the
            // print can be true only if this run created it.
            QFile::remove(pdf);
            // For mailing, the subject carries "#" and the path of the PDF instead of a title.
            uloha.mailPredmet = QLatin1Char('#') + pdf;
        } else {
            uloha.mailPredmet = titul + QLatin1Char(' ') + radky.FieldByName(QStringLiteral("FAKTURA")).AsString();
        }
        try {
            FormU01->TiskSestavy(uloha, zpus);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("Tisk TUPOMIN1: ") + QString::fromUtf8(e.what()));
            ui::ShowMessage(QString::fromUtf8(e.what()));
            return;
        }
        if (!mailem) continue;
        // Mail goes out only with an address and a finished PDF.
        if (!z.email.isEmpty() && QFile::exists(pdf)) {
            MailFirma = z.nazev;
            OdesliMail(z.email, QString(), QString(), QStringLiteral("Upomínka vámi neuhrazených faktur"),
                       QLatin1Char('"') + pdf + QLatin1Char('"'),
                       upominky::TeloMailu(sablona, poradiUpom, z.nazev, PodpisMailuUzivatele()), TH002.CU, QString());
        }
        rozeslano << z.nazev.trimmed() + QStringLiteral(" - ") + z.email;
        QFile::remove(pdf);
    }
    if (mailem) ui::ShowMessage(QStringLiteral("Rozeslány upomínky mailem\r") + rozeslano.join(QLatin1Char('\r')));
}

// Asks for a date, gathers the open invoices as of that date and prints one letter per customer.
// The data are read twice: once for all, to learn which customers and invoices are concerned, and
// then for each customer separately.
void TFormU13::TiskInventury(int zpus, bool& konecTisk)
{
    konecTisk = true;
    QInputDialog dotaz(this);
    dotaz.setObjectName(QStringLiteral("DatumInventury"));
    dotaz.setWindowTitle(QStringLiteral("Zadání datumu inventury"));
    dotaz.setLabelText(QStringLiteral("Inventura ke dni: "));
    // The working date comes first and today's date stands in when it is not valid; the same value
    // serves for a text that cannot be read as a date.
    const QDate pracovni = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    dotaz.setTextValue(pracovni.toString(QStringLiteral("dd.MM.yyyy")));
    if (SpustDialog(dotaz) != QDialog::Accepted) return;
    // a text that is no date takes the working date
    const QDate datum = format::strToDate(dotaz.textValue().trimmed()).value_or(pracovni);

    // Marks take precedence. Without them the current invoice is used, and a "Yes" to the question
    // adds the firm's name so that its other unpaid invoices are looked up too.
    QList<qint64> faktury = cislaFaktur(f5key);
    QString nazev;
    if (faktury.isEmpty()) {
        if (pFIBDataSet1->current() < 0) return;
        faktury << pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed().toLongLong();
        const QString n = pFIBDataSet1->FieldText(QStringLiteral("NAZEV"));
        if (!n.trimmed().isEmpty() && ui::Question(n.trimmed() + QStringLiteral("\rVybrat neuhrazené faktury zvolené firmy ?")))
            nazev = n;
    }
    MemTable vse(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        upominky::NactiInventuru(tr, faktury, nazev, datum, vse);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (vse.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("K datu ") + format::dateToStr(datum) + QStringLiteral(" nebyla nalezena žádná neuhrazená faktura !"));
        return;
    }
    // one letter per customer
    QStringList zakaznici;
    for (vse.First(); !vse.Eof(); vse.Next()) {
        const QString n = vse.FieldByName(QStringLiteral("NAZEV")).AsString();
        // Keeps the customers in the order in which they first appear, so the letters follow the
        // order of the first read.
        if (!zakaznici.contains(n)) zakaznici << n;
    }
    const QString den = datum.toString(QStringLiteral("dd.MM.yyyy"));
    for (const QString& z : zakaznici) {
        MemTable radky(QStringLiteral("DatTisk"));
        QString adresa;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            QList<qint64> jeho;
            for (vse.First(); !vse.Eof(); vse.Next())
                if (vse.FieldByName(QStringLiteral("NAZEV")).AsString() == z) jeho << vse.FieldByName(QStringLiteral("FAKTURA")).AsInteger();
            // Asks by this customer's invoice numbers with no firm name, so the letter stays
            // within the invoices found by the first read.
            upominky::NactiInventuru(tr, jeho, QString(), datum, radky);
            adresa = upominky::AdresaOdberatele(tr, z);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QString::fromUtf8(e.what()));
            return;
        }
        // The customer's own address is preferred; the one carried by the invoice rows is used
        // when there is none.
        if (adresa.isEmpty()) adresa = radky.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        NastavFormatyPoli(radky);
        TiskovaUloha uloha;
        uloha.nazev = QStringLiteral("TKNPOH35");
        // Same places as in the reminder letter, because SestavaTiskOddilu handles both reports.
        // The six blanks hold 13 to 18, where the reminder has the bank account, and keep the page
        // number at 22 and the date at 23.
        uloha.parametry = {QStringLiteral("TKNPOH35"), TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(),
                           TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str(), TH002.DIC.str(),
                           TH002.Telefon1.str(), TH002.Telefax.str(), TH002.ZapisOR1.str(),
                           QStringLiteral("Inventarizace pohledávek"), TU001.Upominka1, QString(), QString(), QString(),
                           QString(), QString(), QString(), TH002.Uzivatel.str(), TH002.TelefonU.str(), TH002.EmailU.str(),
                           QStringLiteral("1"), den};
        uloha.radky = &radky;
        uloha.kopie = KopieTisku();
        uloha.mailAdresa = adresa;
        uloha.mailPredmet = QStringLiteral("Inventarizace pohledávek k datu ") + den;
        try {
            if (FormU01) FormU01->TiskSestavy(uloha, zpus);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("Tisk TKNPOH35: ") + QString::fromUtf8(e.what()));
            ui::ShowMessage(QString::fromUtf8(e.what()));
            // A failed print ends the run, so the customers after this one get no letter.
            return;
        }
    }
}
