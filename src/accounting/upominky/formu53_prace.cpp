// The reminder book's states and commands: a reminder loaded into the pages,
// the screen taken back before a write, the lookups of the customer, the
// account and the invoices, storno, settling and the acknowledgment's texts.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "accounting/formu01.h"
#include "accounting/upominky/formu53.h"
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

QString txtU53p(const char* t) { return QString::fromUtf8(t); }

// Paired by position with the pointer arrays in ukaz and prevezmi. A new date needs the same place
// in all three; a shift by one would show, say, the term in the handover date and store it there.
const char* const kDatumyU53[] = {"DATUM", "TERMIN", "DATPRED", "DATVYRIZ", "DATSPLATKY", "DATDLUHU", "DATUZNANI"};

// An invalid date shows as empty text, and prevezmi turns empty text back into an invalid date, so
// an unset date survives the round trip.
QString datumU53(const QDate& d) { return d.isValid() ? format::dateToStr(d) : QString(); }

// An amount as the user types it: spaces of thousands and a decimal comma allowed.
std::optional<Currency> castkaU53(const QString& text)
{
    QString t = text.trimmed();
    // An empty edit counts as zero; no value is returned only for text that cannot be parsed.
    if (t.isEmpty()) return Currency();
    // "1 234,56" becomes "1234.56" before parsing. The no-break space is removed as well, because
    // thousands may be parted by either.
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::parse(t);
}

} // namespace

// Fills both pages from upominka and reads nothing from the database. nacitam_ stays true until
// the lines are in place as well, so an early return added in between would leave it set.
void TFormU53::ukaz()
{
    nacitam_ = true;
    const knihaupominek::Upominka& u = upominka;
    const knihaupominek::Odberatel& o = u.odberatel;
    auto nastav = [this](const char* c, const QString& t) {
        // A column without an edit is passed over here, unlike in prevezmi and NastavPristupPoli,
        // which use the pointer unchecked.
        if (QLineEdit* e = pole.value(QLatin1String(c))) e->setText(t);
    };
    // A new reminder still has number 0 and shows an empty edit.
    nastav("DOKLAD", u.doklad ? QString::number(u.doklad) : QString());
    const QDate* d[] = {&u.datum, &u.termin, &u.datPred, &u.datVyriz, &u.datSplatky, &u.datDluhu, &u.datUznani};
    for (size_t i = 0; i < std::size(kDatumyU53); ++i) nastav(kDatumyU53[i], datumU53(*d[i]));
    nastav("UZIVATEL", u.uzivatel);
    const std::pair<const char*, const QString*> texty[] = {
        {"NAZEV", &o.nazev}, {"NAZEV1", &o.nazev1}, {"NAZEV2", &o.nazev2},   {"ULICE", &o.ulice},
        {"MISTO", &o.misto}, {"PSC", &o.psc},       {"ZEME", &o.zeme},       {"ICO", &o.ico},
        {"DIC", &o.dic},     {"TELEFON", &o.telefon}, {"EMAIL", &o.email},   {"CISLOUCTU", &u.cisloUctu},
        {"SMER", &u.smer},   {"MENA", &u.mena},     {"VZAST", &u.vzast},     {"DZAST", &u.dzast}};
    for (const auto& [c, t] : texty) nastav(c, *t);
    nastav("KU", u.ku ? QString::number(u.ku) : QString());
    nastav("KC", format::formatCurrency(QStringLiteral("#,##0.00"), u.kc()));
    nastav("CM", format::formatCurrency(QStringLiteral("#,##0.00"), u.cm()));
    nastav("SPLATKA", format::formatCurrency(QStringLiteral("#,##0.00"), u.splatka));
    nastav("DENSPLATKY", u.denSplatky ? QString::number(u.denSplatky) : QString());
    // A cancelled reminder has level 0, which the box does not offer: findText gives -1 and the
    // selection is cleared.
    const int por = DBComboBox221->findText(QString::number(u.por));
    DBComboBox221->setCurrentIndex(por);
    const int zp = DBComboBox224->findText(u.zpusPred);
    if (zp >= 0) DBComboBox224->setCurrentIndex(zp);
    else DBComboBox224->setEditText(u.zpusPred);
    MemoPoznamka->setPlainText(u.poznamka);
    MemoUznani1->setPlainText(u.uznaniText1);
    MemoUznani2->setPlainText(u.uznaniText2);
    ukazRadky();
    nacitam_ = false;
}

// Rebuilds the grid from upominka.radky, which stays the source of the lines. RADEK is counted
// anew from 1 each time, so three lines with the second removed show as 1 and 2.
void TFormU53::ukazRadky()
{
    U132.EmptyTable();
    int n = 0;
    for (const knihaupominek::Radek& r : upominka.radky) {
        U132.Append();
        U132.FieldByName(QStringLiteral("RADEK")).setAsInteger(++n);
        U132.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(r.faktura);
        // An invalid date is not written, which leaves the field of the appended row unset.
        if (r.datVyst.isValid()) U132.FieldByName(QStringLiteral("DATVYST")).setAsDate(r.datVyst);
        if (r.datSplat.isValid()) U132.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(r.datSplat);
        U132.FieldByName(QStringLiteral("KC")).setAsCurrency(r.kc);
        U132.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(r.kcZapl);
        U132.FieldByName(QStringLiteral("KCNEZAPL")).setAsCurrency(r.kcNezapl());
        U132.FieldByName(QStringLiteral("CM")).setAsCurrency(r.cm);
        U132.FieldByName(QStringLiteral("MENA")).setAsString(r.mena);
        U132.FieldByName(QStringLiteral("POZNAMKA2")).setAsString(r.poznamka2);
        U132.Post();
    }
    U132.First();
    // The totals are repeated here so that a change of lines can refresh them without running
    // ukaz, which would put the stored header back over edits in progress.
    if (QLineEdit* e = pole.value(QStringLiteral("KC"))) e->setText(format::formatCurrency(QStringLiteral("#,##0.00"), upominka.kc()));
    if (QLineEdit* e = pole.value(QStringLiteral("CM"))) e->setText(format::formatCurrency(QStringLiteral("#,##0.00"), upominka.cm()));
}

// Without a current row the pages stay as they are. A failed read is logged and keeps the previous
// reminder shown, while a number no longer found gives an empty one and blanks the pages.
void TFormU53::NactiUpominku()
{
    const qint64 doklad = aktualni();
    if (doklad <= 0) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        upominka = knihaupominek::Nacti(tr, doklad).value_or(knihaupominek::Upominka{});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    ukaz();
}

// Writes into upominka as it goes, so a refusal can leave it partly updated; the screen keeps the
// typed texts and the next call reads them all again. The number, writer, account number, bank
// code, currency and lines are not read back, as they are not typed in these edits.
bool TFormU53::prevezmi()
{
    knihaupominek::Upominka& u = upominka;
    auto text = [this](const char* c) { return pole.value(QLatin1String(c))->text().trimmed(); };
    QDate* d[] = {&u.datum, &u.termin, &u.datPred, &u.datVyriz, &u.datSplatky, &u.datDluhu, &u.datUznani};
    for (size_t i = 0; i < std::size(kDatumyU53); ++i) {
        const QString t = text(kDatumyU53[i]);
        // Clearing an edit is how the user removes a date, so it is no error.
        if (t.isEmpty()) {
            *d[i] = QDate();
            continue;
        }
        const std::optional<QDate> x = format::strToDate(t);
        if (!x || !x->isValid()) {
            ui::ShowMessage(txtU53p("Chybně zadané datum: ") + t + txtU53p(" !"));
            pole.value(QLatin1String(kDatumyU53[i]))->setFocus();
            return false;
        }
        *d[i] = *x;
    }
    knihaupominek::Odberatel& o = u.odberatel;
    const std::pair<const char*, QString*> texty[] = {
        {"NAZEV", &o.nazev}, {"NAZEV1", &o.nazev1}, {"NAZEV2", &o.nazev2},   {"ULICE", &o.ulice},
        {"MISTO", &o.misto}, {"PSC", &o.psc},       {"ZEME", &o.zeme},       {"ICO", &o.ico},
        {"DIC", &o.dic},     {"TELEFON", &o.telefon}, {"EMAIL", &o.email},   {"VZAST", &u.vzast},
        {"DZAST", &u.dzast}};
    for (const auto& [c, t] : texty) *t = text(c);
    bool ok = true;
    u.ku = text("KU").isEmpty() ? 0 : text("KU").toInt(&ok);
    const int den = text("DENSPLATKY").isEmpty() ? 0 : text("DENSPLATKY").toInt(&ok) ;
    const std::optional<Currency> splatka = castkaU53(text("SPLATKA"));
    if (!ok || !splatka || den < 0 || den > 31) {
        ui::ShowMessage(txtU53p("Chybně zadané číslo účtu, den nebo výše splátky !"));
        return false;
    }
    // Day and instalment are stored only after the check: an empty day becomes 0, 31 passes, and
    // 32 is refused without reaching upominka.
    u.denSplatky = den;
    u.splatka = *splatka;
    // With nothing selected the text is empty and converts to 0, so a cancelled reminder keeps
    // level 0 unless the user picks another.
    u.por = DBComboBox221->currentText().toInt();
    u.zpusPred = DBComboBox224->currentText().trimmed();
    u.poznamka = MemoPoznamka->toPlainText();
    u.uznaniText1 = MemoUznani1->toPlainText();
    u.uznaniText2 = MemoUznani2->toPlainText();
    return true;
}

void TFormU53::NastavPristupPoli()
{
    const bool p = porizuje();
    // First everything follows the entry state, then the columns below are locked again. In the
    // reverse order this loop would open the number, the writer and the totals for typing.
    for (auto it = pole.begin(); it != pole.end(); ++it) it.value()->setReadOnly(!p);
    for (const char* c : {"DOKLAD", "UZIVATEL", "CISLOUCTU", "SMER", "KC", "CM", "MENA"})
        pole.value(QLatin1String(c))->setReadOnly(true);
    DBComboBox221->setEnabled(p);
    DBComboBox224->setEnabled(p);
    MemoPoznamka->setReadOnly(!p);
    MemoUznani1->setReadOnly(!p);
    MemoUznani2->setReadOnly(!p);
    // Invoices are added from the reminder page only; an entry started on the acknowledgment page
    // leaves this edit disabled.
    EditFaktura->setEnabled(p && !naUznani());
    CRDBGridA21->setColumnHidden(ModelU132->columnOf(QStringLiteral("RADEK")), p);
}

void TFormU53::StartProhlizeni()
{
    btnZrusit->setText(QStringLiteral("STORNO"));
    // Only vychoziUznani enables the button, so it works just during an entry started on the
    // acknowledgment page and goes off again on the return to browsing.
    btnVytvorUD->setEnabled(false);
    NactiUpominku();
    NastavPristupPoli();
}

void TFormU53::DetailSetFocus()
{
    // During entry upominka and the edits hold unsaved work, which a reload would discard.
    if (!porizuje()) NactiUpominku();
}

// A new reminder (bF2) starts from an empty record with defaults; a correction reads the record
// afresh. The access is set after that, and the acknowledgment defaults come last because filling
// the pages would overwrite them.
void TFormU53::StartPorizeni()
{
    if (bF2) {
        uint8_t eb = 0;
        if (FormU01) FormU01->NastavCisRadu(QStringLiteral("UP"), txtU53p("Kniha upomínek"), 1, eb);
        if (eb == 9) ui::ShowMessage(txtU53p("Došlo k chybě při nastavení číselné řady upomínek !"));
        knihaupominek::Upominka u;
        // The working date is preferred; today serves only when it is not set.
        u.datum = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
        u.uzivatel = TH002.Uzivatel.str().trimmed();
        // The default account is a convenience: if reading it fails, the error is logged and the
        // entry goes on with ku 0, shown as an empty edit the user can fill.
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            const knihaupominek::Ucet ucet = knihaupominek::VychoziUcet(tr, TU001.FVFUhr.str());
            u.ku = ucet.kod;
            u.cisloUctu = ucet.cislo;
            u.smer = ucet.smer;
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // Replaces the whole record, so no lines or customer of the reminder shown before carry
        // over into the new one.
        upominka = u;
        ukaz();
    } else {
        NactiUpominku();
    }
    NastavPristupPoli();
    if (!naUznani()) {
        pole.value(QStringLiteral("NAZEV"))->setFocus();
        return;
    }
    vychoziUznani();
}

// Sets the edits only; the values get into upominka when prevezmi reads the screen. They replace
// whatever the loaded reminder showed in these five edits, while both signatories and both texts
// stay.
void TFormU53::vychoziUznani()
{
    const QDate dnes = programtime::today();
    pole.value(QStringLiteral("SPLATKA"))->setText(QStringLiteral("0"));
    pole.value(QStringLiteral("DENSPLATKY"))->setText(QString::number(TU001.UznaniDen));
    pole.value(QStringLiteral("DATSPLATKY"))->setText(datumU53(knihaupominek::PrvniSplatka(dnes, TU001.UznaniDen)));
    pole.value(QStringLiteral("DATDLUHU"))->setText(datumU53(dnes));
    pole.value(QStringLiteral("DATUZNANI"))->setText(datumU53(dnes));
    btnVytvorUD->setEnabled(true);
    pole.value(QStringLiteral("SPLATKA"))->setFocus();
}

void TFormU53::btnOpravitClick(QObject* sender)
{
    if (aktualni() <= 0) return;
    // Level 0 marks a cancelled reminder. Correcting it is allowed, but only after a question
    // whose default answer is No.
    if (pFIBDataSet1->FieldValue(QStringLiteral("POR")).toInt() == 0 &&
        !ui::QuestionDefaultNo(txtU53p("Upomínka ") + QString::number(aktualni()) + txtU53p(" je stornována !\nOpravdu chcete upomínku opravit ?")))
        return;
    TFormH90::btnOpravitClick(sender);
}

// The result goes out through chybaZap. The screen is taken over first, since Odmitnuti judges
// upominka and not the edits.
void TFormU53::KontrolaPredZap()
{
    chybaZap = false;
    bylaKontrolaPredZap = false;
    if (!prevezmi()) {
        chybaZap = true;
        return;
    }
    // Correcting from the acknowledgment page skips the reminder's own rules, though dates and
    // amounts were already checked in prevezmi. A new reminder started on that page still goes
    // through Odmitnuti.
    if (naUznani() && bF9) return;
    const QString duvod = knihaupominek::Odmitnuti(upominka);
    if (!duvod.isEmpty()) {
        ui::ShowMessage(duvod);
        chybaZap = true;
    }
}

// Swaps the prepared operation for the service's own: the acknowledgment alone when corrected on
// its page, otherwise the whole reminder. dokoncit turns true only once the work has run to its
// end, so an exception inside it leaves it false.
void TFormU53::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    TUkonKnihy k = naUznani() && bF9 ? knihaupominek::UkonUznani(upominka, TH002.CU)
                                      : knihaupominek::UkonZapisu(upominka, bF2, TH002.CU, zapsano_);
    // The original work is copied out before k.prace is replaced; the wrapper calls this copy and
    // not itself.
    const auto prace = k.prace;
    const bool nova = bF2 && !(naUznani() && bF9);
    // dokoncit is held by reference, so the caller's variable has to live until the work has run.
    // prace and nova are copies and keep the state from the time of preparation.
    k.prace = [this, prace, nova, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        // A new reminder has no number until prace(t) has run, so zapsano_ must be read after it
        // and not while preparing. A correction keeps the number it already had.
        klic1 = QString::number(nova ? zapsano_ : upominka.doklad);
        dokoncit = true;
    };
    // The assignment below discards the incoming operation, so its keys are carried over here, and
    // its zmena too when the service supplied none.
    k.klice = u.klice;
    if (k.zmena.isEmpty()) k.zmena = u.zmena;
    u = k;
}

void TFormU53::TestZrusit(bool& zrusit)
{
    // Stays false on every path: the storno is carried out right here through ProvedUkon and the
    // reminder is marked cancelled, not handed back for deletion.
    zrusit = false;
    const qint64 doklad = aktualni();
    if (doklad <= 0) return;
    // A reminder already at level 0 gets a message instead of a second storno, before the user is
    // asked anything.
    if (pFIBDataSet1->FieldValue(QStringLiteral("POR")).toInt() == 0) {
        ui::ShowMessage(knihaupominek::TextJizStornovano(doklad));
        return;
    }
    if (!ui::QuestionDefaultNo(txtU53p("Opravdu chcete upomínku ") + QString::number(doklad) + txtU53p(" vystornovat ?"))) return;
    const bool dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TH002.Rok.str().trimmed().toInt());
    ProvedUkon(knihaupominek::UkonStorna(doklad, TH002.CU, dalsiRok));
}
