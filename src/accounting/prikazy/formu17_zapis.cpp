// Writing, correcting and cancelling an order from the window, and the orders
// the invoice books and payroll hand over: the window gathers the order and
// shows the outcome; the work is the service's, run by the book's runner.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include "accounting/prikazy/formu17.h"
#include "accounting/prikazy/formudr.h"
#include "books/dotazyoknem.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"

namespace {

QString txtU17z(const char* s) { return QString::fromUtf8(s); }

// Gathers the settings from TU001 anew at each call, with the texts trimmed, so a setting changed
// while the window is open applies to the next hand-over.
prikazy::Nastaveni nastaveniU17()
{
    prikazy::Nastaveni n;
    n.platTitul = TU001.PRPlatTitul.str().trimmed();
    n.zuctPopl = TU001.PRZuctPopl.str().trimmed();
    n.ucelPlatby = TU001.PrUcelPlatby.str().trimmed();
    n.podleNazvu = TU001.PrTridFa == 1;
    return n;
}

} // namespace

// Builds the order from the window's fields and the two line buffers. An account that is not a
// number becomes 0 and an unreadable date becomes a null date, without any message;
// KontrolaPredZap therefore checks typed dates before it calls this.
prikaz::Prikaz TFormU17::Prikaz()
{
    // The line in entry is settled before the lines are read, so the order holds exactly what the
    // grid shows afterwards. Calling this method can thus change the state of P056.
    posliRadek();
    prikaz::Prikaz p;
    prikaz::Hlava& h = p.hlava;
    bool ok = false;
    h.kod = EditKod->text().trimmed().toInt(&ok);
    if (!ok) h.kod = 0;
    h.cislo = EditCislo->text().toLongLong();
    h.datVyst = prikaz::DatumZTextu(EditDatVyst->text()).value_or(QDate());
    h.datSplat = prikaz::DatumZTextu(EditDatSplat->text()).value_or(QDate());
    h.mena = UpravMenu(EditMena->text());
    h.zahranicni = CheckBoxZahrPlatba->isChecked();
    p.radky = prikazy::RadkyZBufferu(P056);
    p.upravene = prikazy::RadkyZBufferu(P058);
    // The total comes from the lines of P056, not from the summed ones in P058, which travel
    // separately in upravene.
    h.celkem = prikaz::Celkem(p.radky);
    return p;
}

void TFormU17::KontrolaPredZap()
{
    // Set to true at the start, so each return before the base class's check leaves the order
    // refused and btnZapsatClick stops.
    chybaZap = true;
    if (!porizuje()) return;
    // Writing can be started while the cursor is still in a header field, whose leaving check has
    // then not run yet; it is run here.
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && e->parentWidget() == TabList2)
        if (!PoleOpusteno(e)) return;
    // An empty date passes here and is left to ChybaPrikazu. A text that is not a date has to be
    // caught now, because Prikaz() would turn it into the same null date as an empty field.
    for (QLineEdit* e : {EditDatVyst, EditDatSplat})
        if (!e->text().trimmed().isEmpty() && !prikaz::DatumZTextu(e->text())) {
            ui::ShowMessage(txtU17z("\"") + e->text().trimmed() + txtU17z("\" není platné datum !\rPříkaz nelze zapsat !"));
            e->setFocus();
            return;
        }
    const prikaz::Prikaz p = Prikaz();
    if (const std::optional<QString> ch = prikaz::ChybaPrikazu(p)) {
        ui::ShowMessage(*ch);
        return;
    }
    TFormH90::KontrolaPredZap();
}

void TFormU17::btnZapsatClick(QObject*)
{
    if (!porizuje()) return;
    // A check made just before is used once and its flag is cleared, so the user does not see the
    // same messages twice and the next write is checked again.
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    // Disabled so that a second click cannot start another write while this one runs. It is
    // enabled again when the write fails, and the entry stays open with its data for another try.
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    const prikaz::Prikaz p = Prikaz();
    prikazy::Zapis zapsano;
    TUkonKnihy u = prikazy::UkonZapisu(p, nova, TH002.CU, zapsano);
    // For a correction the state held in stavOpravy goes along as the rows to be guarded during
    // the write.
    if (bF9) u.hlidaneRadky = stavOpravy;
    // Another workstation writing on the same account holds it a moment: the
    // write is tried again.
    TProvadecUkonu provadec(*pFIBTransactionU1, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    provadec.pokusy = prikazy::PokusyZapisu();
    provadec.poPraci = poPraciUkonu;
    const TVysledekUkonu v = provadec.Proved(u, Tabulka, u.klice);
    errText = v.chyba;
    msgText = v.hotovo() ? QString() : v.zprava;
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
        btnZapsat->setEnabled(true);
        return;
    }
    // The number is taken from zapsano, filled in by the write, and not from the field in the
    // window. The keys are set before the entry is closed below.
    klic1 = QString::number(p.hlava.kod);
    klic2 = QString::number(zapsano.cislo);
    klic3.clear();
    if (nova) {
        // The book reopens on this order, and the next one starts on its account.
        ZapisParam(0, QStringLiteral("H055F2KOD"), klic1);
        ZapisParam(0, QStringLiteral("H055F2CIS"), klic2);
        ++PocetVet1;
    }
    TFormH90::btnZrusitClick(nullptr);
    ui::ShowMessage(txtU17z("Byl zapsán příkaz k úhradě ") + QString::number(zapsano.cislo) + txtU17z(" !"));
}

void TFormU17::TestZrusit(bool& zrusit)
{
    // Stays false on every path: the cancelling is done right here through ProvedUkon, so nothing
    // is left for the caller to cancel.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    prikaz::Hlava h;
    try {
        // The order is read again from the database, because the row in the grid may be older than
        // its present state, and the refusal below is decided from what was read.
        h = prikazy::NactiPrikaz(DataModule1->pFIBDBData, pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt(),
                                 pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toLongLong())
                .hlava;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    if (h.kod <= 0) return;
    const QString klic = prikaz::KlicText(h.kod, h.cislo);
    if (const QString o = prikazy::OdmitnutiStorna(h); !o.isEmpty()) {
        ui::ShowMessage(o);
        return;
    }
    // An order already exported is not refused; the user is told and still has to confirm, with No
    // as the default answer.
    if (h.bp == QLatin1String("A")) ui::ShowMessage(txtU17z("Příkaz již byl exportován !"));
    if (!ui::QuestionDefaultNo(txtU17z("Opravdu chcete příkaz číslo ") + klic + txtU17z(" vystornovat ?"))) return;
    if (!ProvedUkon(prikazy::UkonStorna(h.kod, h.cislo, TH002.CU))) return;
    klic1 = QString::number(h.kod);
    klic2 = QString::number(h.cislo);
    ui::ShowMessage(prikazy::TextStornovano(h.kod, h.cislo));
}

// ============================================================================ the hand-over

void TFormU17::zacniNovy()
{
    btnNovaClick(nullptr);
}

// Takes the invoices listed in SeznamFP into an order, either the one in entry, after a question,
// or a new one. MenaFP and SeznamFP must be filled before the call, as PredejDoPrikazu does.
void TFormU17::ZapisPrikazFP()
{
    bool nova = false;
    if (porizuje()) {
        if (!ui::Question(txtU17z("V knize příkazů právě probíhá zápis !\rPřidat označené faktury do příkazu ?"))) return;
    } else {
        zacniNovy();
        if (!porizuje()) return;   // no right to write, or the archive year's warning answered No
        nova = true;
    }
    const QString mena = UpravMenu(MenaFP);
    if (mena != QLatin1String("CZK")) sumFP = ui::Question(txtU17z("Sečíst úhrady podle dodavatelů ?"));
    posliRadek();
    prikazy::Predani pr;
    if (nova) {
        // The account follows the currency: PRKnihaT for CZK and PRKnihaZ for any other.
        EditKod->setText(QString::number(mena == QLatin1String("CZK") ? TU001.PRKnihaT : TU001.PRKnihaZ));
        // A control character that no typed account equals. It is set before PoleOpusteno so that
        // the number filled in by code counts as a change of the field.
        hodnotaPole_ = QStringLiteral("\x01");
        PoleOpusteno(EditKod);
        // Compared only after PoleOpusteno has taken the account, so that the currency of the
        // invoices has the last word over what the field shows.
        if (mena != UpravMenu(EditMena->text())) {
            EditMena->setText(mena);
            vzhledPol.clear();
            NastavVzhledPolozek();
        }
    }
    // The numbers come as a text; only a list of whole numbers is read.
    const std::optional<QList<int64_t>> cisla = prikaz::SeznamCisel(SeznamFP);
    if (!cisla) {
        ui::ShowMessage(txtU17z("Seznam faktur pro příkaz není platný !"));
        return;
    }
    try {
        pr = prikazy::RadkyPrijatych(DataModule1->pFIBDBData, *cisla, mena,
                                     prikaz::DatumZTextu(EditDatSplat->text()).value_or(QDate()), nastaveniU17());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    nacitam_ = true;
    for (const prikaz::Radek& r : pr.radky) {
        P056.Append();
        prikazy::RadekDoBufferu(r, P056);
        P056.Post();
    }
    // Cleared before PoZmeneRadku, which would otherwise return at once and leave the total as it
    // was before the new lines.
    nacitam_ = false;
    PoZmeneRadku();
    if (sumFP) {
        SectiPlatby();
        TabControlD2->setCurrentIndex(1);
    }
    if (!P056.IsEmpty()) P056.First();
    DBGrid21->setFocus();
    for (const QString& z : pr.zpravy()) ui::ShowMessage(z);
}

// Goes the same way as ZapisPrikazFP, but the lines come from RadkyVydanych, which needs no due
// date. A change in the steps around the reading usually belongs in both methods.
void TFormU17::ZapisPrikazFV()
{
    bool nova = false;
    if (porizuje()) {
        if (!ui::Question(txtU17z("V knize příkazů právě probíhá zápis !\rPřidat označené faktury do příkazu ?"))) return;
    } else {
        zacniNovy();
        if (!porizuje()) return;
        nova = true;
    }
    const QString mena = UpravMenu(MenaFP);
    if (mena != QLatin1String("CZK")) sumFP = ui::Question(txtU17z("Sečíst úhrady podle firem ?"));
    posliRadek();
    if (nova) {
        EditKod->setText(QString::number(mena == QLatin1String("CZK") ? TU001.PRKnihaT : TU001.PRKnihaZ));
        hodnotaPole_ = QStringLiteral("\x01");
        PoleOpusteno(EditKod);
        if (mena != UpravMenu(EditMena->text())) {
            EditMena->setText(mena);
            vzhledPol.clear();
            NastavVzhledPolozek();
        }
    }
    const std::optional<QList<int64_t>> cisla = prikaz::SeznamCisel(SeznamFP);
    if (!cisla) {
        ui::ShowMessage(txtU17z("Seznam faktur pro příkaz není platný !"));
        return;
    }
    prikazy::Predani pr;
    try {
        pr = prikazy::RadkyVydanych(DataModule1->pFIBDBData, *cisla, mena, nastaveniU17());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    nacitam_ = true;
    for (const prikaz::Radek& r : pr.radky) {
        P056.Append();
        prikazy::RadekDoBufferu(r, P056);
        P056.Post();
    }
    nacitam_ = false;
    PoZmeneRadku();
    if (sumFP) {
        SectiPlatby();
        TabControlD2->setCurrentIndex(1);
    }
    if (!P056.IsEmpty()) P056.First();
    DBGrid21->setFocus();
    for (const QString& z : pr.zpravy()) ui::ShowMessage(z);
}

// Unlike the invoice hand-overs, an entry already running brings only a message, and the payroll
// lines then go into that order. An account of 0 or less keeps the one the new order started with.
void TFormU17::ZapisPrikazMZ(int kodUctu)
{
    if (porizuje()) {
        ui::ShowMessage(txtU17z("V knize příkazů právě probíhá zápis !"));
    } else {
        zacniNovy();
        if (!porizuje()) return;
        if (kodUctu > 0) {
            EditKod->setText(QString::number(kodUctu));
            hodnotaPole_ = QStringLiteral("\x01");
            PoleOpusteno(EditKod);
        }
    }
    btnMzdyClick();
}

void TFormU17::btnMzdyClick()
{
    if (!porizuje()) return;
    const std::optional<prikaz::RadkyZMezd> m = prikaz::VyberRadkyZMezd();
    // No value means that nothing was chosen; the order then stays as it is and only the cursor
    // returns to the lines.
    if (m) {
        posliRadek();
        nacitam_ = true;
        for (prikaz::Radek r : m->radky) {
            // The book is set before RadekPlatny, so the line is judged as a payroll line. The
            // loop works on copies and leaves the chosen lines unchanged.
            r.kniha = prikaz::KnihaMzdy;
            if (!prikaz::RadekPlatny(r)) continue;   // the line's check drops it
            P056.Append();
            prikazy::RadekDoBufferu(r, P056);
            P056.Post();
        }
        nacitam_ = false;
        // The foreign flag is only ever switched on here; domestic payroll lines do not take it
        // off an order that has it.
        if (m->zahranicni && !CheckBoxZahrPlatba->isChecked()) {
            CheckBoxZahrPlatba->setChecked(true);
            vzhledPol.clear();
            NastavVzhledPolozek();
        }
        PoZmeneRadku();
    }
    if (!P056.IsEmpty()) P056.First();
    DBGrid21->setFocus();
}

void TFormU17::btnUpravClick()
{
    if (!porizuje()) return;
    if (!ui::Question(txtU17z("Opravdu sečíst platby dle firem ?"))) return;
    SectiPlatby();
    TabControlD2->setCurrentIndex(1);
}

void TFormU17::SectiPlatby()
{
    // Settled first so that the line being typed is included. The summed lines go to P058 and
    // those in P056 stay as entered; Prikaz() later takes both.
    posliRadek();
    prikazy::RadkyDoBufferu(prikaz::SectiPlatby(prikazy::RadkyZBufferu(P056)), P058);
}

void TFormU17::btnFirmaClick()
{
    if (!porizuje()) return;
    TFormUDR d(this);
    d.Edit1->setText(P056.IsEmpty() ? QString() : P056.TextPole(QStringLiteral("TEXT")).trimmed());
    d.Otevri();
    if (SpustDialog(d) != QDialog::Accepted) {
        DBGrid21->setFocus();
        return;
    }
    const std::optional<prikazy::UcetFirmy> u = d.VybranyUcet();
    if (!u) {
        ui::ShowMessage(txtU17z("Vybraná firma nemá zadaný bankovní účet !"));
        DBGrid21->setFocus();
        return;
    }
    // A line already in entry is filled in place, and a new one is added only when none is.
    // RadekZFirmy works on the line's present values, and the result is not posted, so the user
    // can go on to type the amount.
    if (P056.state() == MemTable::State::Browse) novyRadek();
    prikaz::Radek r = prikazy::RadekZBufferu(P056);
    prikazy::RadekZFirmy(*u, r);
    nacitam_ = true;
    prikazy::RadekDoBufferu(r, P056);
    nacitam_ = false;
    const int c = ModelP056->columnOf(QStringLiteral("CASTKA"));
    DBGrid21->setFocus();
    DBGrid21->setCurrentIndex(ModelP056->index(P056.RecNo() - 1, c >= 0 ? c : 0));
}

// Hands the invoices marked in another book to the payment orders; prijate chooses between
// ZapisPrikazFP and ZapisPrikazFV. The list and the currency are stored in the window first,
// because both methods read them from there.
void PredejDoPrikazu(TFormH90& kniha, bool prijate, const QString& mena)
{
    if (kniha.f5key.isEmpty()) {
        ui::ShowMessage(txtU17z("Nejsou označeny žádné faktury pro příkaz !"));
        return;
    }
    TFormU17* p = OtevriKnihuPrikazu();
    if (!p) {
        ui::ShowMessage(txtU17z("Nepodařilo se otevřít knihu příkazů !"));
        return;
    }
    p->SeznamFP = kniha.f5key.join(QLatin1Char(','));
    // the currency the invoices have now: one corrected since it was marked counts as it is
    QString mena2 = mena;
    if (const std::optional<QList<int64_t>> cisla = prikaz::SeznamCisel(p->SeznamFP)) {
        try {
            const QString ted = prikazy::MenaFaktur(DataModule1->pFIBDBData, *cisla, prijate);
            // An empty answer or a failed reading keeps the currency passed by the caller, and the
            // failure is only logged, so the hand-over goes on.
            if (!ted.isEmpty()) mena2 = ted;
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    p->MenaFP = mena2;
    if (prijate) p->ZapisPrikazFP();
    else p->ZapisPrikazFV();
}
