/*
 * Takes a firm through its whole entry: loading it into the tables of firma, showing it, checking
 * what is typed, and writing or deleting it. StartPorizeni opens the entry, polePrevzato carries
 * typed text into the table, and KontrolaPole and KontrolaPoleDetailu then check the values from
 * the table and may fill in others. KontrolaPredZap is the last check, and PripravZapis only
 * prepares the work that will do the write. An event on the events page takes the same steps
 * through P034 instead of firma. zmeny records what the user changed, and ico1 and naz1 keep the
 * values from before the edit for the duplicate checks.
 */
#include "addresses/formh32.h"
#include "addresses/formh32_p.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/banka/ucet.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

// Loading the firm, the states of entry, the field checks, writing and deleting.

namespace {

// A look-up of a firm field in a code list: the list's key column, its code and
// the firm's field that gets the found row's name (none for an empty text). The
// warehouses, sales representatives and movement types come with the stock
// module's code lists: until their tables exist those codes are not looked up.
struct CiselnikPole { const char* pole; const char* klic; const char* tabulka; const char* nazev; bool skladovy; };
// One row reads like this: the code in VZTAH is searched in column KOD of HC041, and the name
// found goes to NazevVztah. NAZEV, ICO, DIC, MENA, MISTO and PSC have branches of their own in
// KontrolaPole and do not belong here.
constexpr CiselnikPole kCiselniky[] = {
    {"KSKLAD", "SKLAD", "SC04", "NazevKSklad", true}, {"KODOZ", "KOD", "SC08", "NazevOZ", true},
    {"FORMAUHR", "FORMAUHR", "HC07", "NazevFUhr", false}, {"DP", "DP", "SC02", "NazevDp", true},
    {"KSYM", "KSYM", "HS02", "", false},                  {"VZTAH", "KOD", "HC041", "NazevVztah", false},
    {"STAV", "KOD", "HC042", "NazevStav", false},         {"ZKRATKA", "KOD", "HC043", "NazevZkratka", false},
};

// The look-ups of the bank-account grid's codes: currency, constant symbol (the
// bank code has a check of its own, TFormH32::KontrolaKoduBanky).
struct CiselnikUctu { const char* pole; const char* klic; const char* tabulka; };
// These are looked up without a name field, so a choice changes the code alone.
constexpr CiselnikUctu kCiselnikyUctu[] = {{"MENA", "KOD", "HS03"}, {"KSYM", "KSYM", "HS02"}};

// The width of the bank's name taken from the bank-code list into an account,
// as the invoices take it.
constexpr int kSirkaSidlaBanky = 30;

// Whether the firm database has the table (a code list that comes with a later module).
bool tabulkaExistuje(const char* tabulka)
{
    // The database is asked at each call and nothing is remembered, so a table created later is
    // found by the next check. A database error is logged and counts as a missing table.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return db::tableExists(tr, QLatin1String(tabulka));
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
        return false;
    }
}

} // namespace

// ============================================================================ loading and showing

void TFormH32::NactiFirmu()
{
    // With no current row the number is 0, and the service is still called with it.
    pripravDetail();
    const int cislo = pFIBDataSet1 && pFIBDataSet1->current() >= 0
                          ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toInt() : 0;
    // nacitani_ is raised while the tables are being filled from outside, here and around
    // firma.Nova, to tell this from entry by the user.
    nacitani_ = true;
    sluzba.NactiFirmu(*pFIBTransactionU1, firma, cislo);
    nacitani_ = false;
    zobrazFirmu();
}

// Copies the tables into the widgets. While zobrazuji_ is set polePrevzato returns at once, so
// texts set here are not taken for typing and do not mark the firm as changed.
void TFormH32::zobrazFirmu()
{
    zobrazuji_ = true;
    const MemTable& h = firma.H031;
    // A field the table does not have, or a table with no row, empties the input instead of
    // leaving the previous firm's text.
    for (auto it = pole.constBegin(); it != pole.constEnd(); ++it)
        it.value()->setText(h.hasField(it.key()) && h.RecordCount() > 0 ? h.FieldByName(it.key()).AsString() : QString());
    if (h.RecordCount() > 0) {
        MemoPoznamka->setPlainText(h.FieldByName(QStringLiteral("POZNAMKA")).AsString());
        CheckSifrovat->setChecked(h.FieldByName(QStringLiteral("ZAPISPDF")).AsInteger() > 0);
        // A country not in the combo box gives index -1, which leaves nothing selected.
        ComboZeme->setCurrentIndex(ComboZeme->findText(h.FieldByName(QStringLiteral("ZEME")).AsString()));
    }
    zobrazuji_ = false;
}

void TFormH32::DetailSetFocus()
{
    pripravDetail();
    // Outside editing the firm is read afresh. During editing it must not be, because the reload
    // would overwrite what has been typed.
    if (!upravy()) NactiFirmu();
    switch (PageControl2->currentIndex()) {
    case 1: pole.value(QStringLiteral("VZTAH"))->setFocus(); break;
    case 2: GridH034->setFocus(); break;
    default: pole.value(QStringLiteral("NAZEV"))->setFocus();
    }
}

void TFormH32::StartProhlizeni()
{
    pripravDetail();
    // Read-only inputs, unlike disabled ones, still let the user select and copy the text.
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(true);
    MemoPoznamka->setReadOnly(true);
    ComboZeme->setEnabled(false);
    CheckSifrovat->setEnabled(false);
    for (QTableView* g : {GridH032, GridH033, GridH034, GridH131})
        if (auto* m = qobject_cast<MemTableModel*>(g->model())) m->setReadOnly(true);
    for (QLineEdit* e : std::as_const(poleUdalosti)) e->setReadOnly(true);
    GridUdalosti->setEnabled(true);
    if (PageControl1->currentIndex() == 2) {
        // The list is loaded first, because NactiUdalost copies the row the list stands on.
        OtevriUdalosti();
        NactiUdalost();
    }
}

void TFormH32::NastavPravaPoli()
{
    pripravDetail();
    if (!FormH02) return;
    // A list of allowed fields has priority and makes the forbidden ones irrelevant: with pov
    // holding only NAZEV, everything else is closed. With pov empty, all fields but those in zak
    // are open. The field name is compared in capitals.
    const auto smi = [](const QStringList& zak, const QStringList& pov, const QString& pole) {
        if (!pov.isEmpty()) return pov.contains(pole.toUpper());
        return !zak.contains(pole.toUpper());
    };
    QStringList zak, pov;
    FormH02->NactiPravaAtr(TH002.CU, QStringLiteral("H031"), zak, pov);
    if (!zak.isEmpty() || !pov.isEmpty()) {
        // The tag carries the result to StartPorizeni: 0 may be written and 2 is closed by the
        // user's rights. Tag 1 marks an input closed for other reasons, and the rights do not open
        // it.
        for (auto it = pole.constBegin(); it != pole.constEnd(); ++it)
            if (it.value()->property("tag").toInt() != 1)
                it.value()->setProperty("tag", smi(zak, pov, it.key()) ? 0 : 2);
        MemoPoznamka->setProperty("tag", smi(zak, pov, QStringLiteral("POZNAMKA")) ? 0 : 2);
    }
    for (MemTable* t : {&firma.H032, &firma.H033}) {
        zak.clear();
        pov.clear();
        FormH02->NactiPravaAtr(TH002.CU, t->tableName, zak, pov);
        if (zak.isEmpty() && pov.isEmpty()) continue;
        // The grids have no tags, so their rights go into the field definitions. A table without
        // any rights entry keeps the definitions it has.
        for (int i = 0; i < t->fieldCount(); ++i) t->fieldDef(i).readOnly = !smi(zak, pov, t->fieldDef(i).name);
    }
}

// Opens the entry of a new record (bF2) or the correction of the current one. The events page is
// served first and returns, so what follows concerns the firm alone.
void TFormH32::StartPorizeni()
{
    pripravDetail();
    zmeny = ZmenyFirmy{};
    if (PageControl1->currentIndex() == 2) {
        // An event of the events page.
        if (bF2) {
            // This call also defines and opens P034, which has to be done before a row can be
            // appended. The event it copied is then thrown away.
            NactiUdalost();
            P034.EmptyTable();
            P034.Append();
            P034.FieldByName(QStringLiteral("CKP")).setAsInteger(0);
            // 0 means that no firm has been chosen yet, and KontrolaPredZap refuses the event
            // until this changes.
            P034.FieldByName(QStringLiteral("CISLO")).setAsInteger(0);
            P034.FieldByName(QStringLiteral("DATUM")).setAsDate(programtime::today());
            P034.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
            P034.FieldByName(QStringLiteral("UZIVATEL")).setAsString(TH002.Uzivatel.str());
            // The responsible person and the sales representative come with their code lists.
        } else {
            if (DatH034.IsEmpty()) return;
            // Noted so that the next reload of the list stands on this event again.
            idH034 = DatH034.FieldByName(QStringLiteral("ID")).AsInt64();
            NactiUdalost();
            P034.Edit();
        }
        // The list is locked so that its current row cannot move away from the event being edited.
        GridUdalosti->setEnabled(false);
        for (QLineEdit* e : std::as_const(poleUdalosti)) e->setReadOnly(e->property("tag").toInt() == 1);
        zobrazUdalost();
        poleUdalosti.value(QStringLiteral("NAZEV"))->setFocus();
        return;
    }
    // Pages after the events page have no entry of their own, so the entry moves to the firm's
    // detail.
    if (PageControl1->currentIndex() > 2) PageControl1->setCurrentIndex(1);
    ico1.clear();
    naz1.clear();
    puvNazev.clear();
    // The rights must be worked out before the loop below, which reads the tags they set.
    NastavPravaPoli();
    for (auto it = pole.constBegin(); it != pole.constEnd(); ++it)
        it.value()->setReadOnly(it.value()->property("tag").toInt() != 0);
    MemoPoznamka->setReadOnly(MemoPoznamka->property("tag").toInt() != 0);
    ComboZeme->setEnabled(true);
    CheckSifrovat->setEnabled(true);
    for (QTableView* g : {GridH032, GridH033, GridH034, GridH131})
        if (auto* m = qobject_cast<MemTableModel*>(g->model())) m->setReadOnly(false);
    if (bF2) {
        PageControl2->setCurrentIndex(0);
        nacitani_ = true;
        // A new firm is set up in memory instead of being read, and ico1 and naz1 stay empty as
        // there is no earlier value to compare with.
        firma.Nova(TH002.CU, TH002.Uzivatel.str());
        nacitani_ = false;
        zobrazFirmu();
        // A new firm is Czech unless the user chooses otherwise.
        const int cz = ComboZeme->findData(QStringLiteral("CZ"));
        MemTable& h = firma.H031;
        if (cz >= 0) {
            ComboZeme->setCurrentIndex(cz);
            // The country is held twice, as the displayed name in ZEME and as the code in KODZEME,
            // and both have to be set together.
            h.FieldByName(QStringLiteral("ZEME")).setAsString(ComboZeme->currentText());
            h.FieldByName(QStringLiteral("KODZEME")).setAsString(QStringLiteral("CZ"));
        }
        pole.value(QStringLiteral("NAZEV"))->setFocus();
    } else {
        NactiFirmu();
        firma.H031.Edit();
        // The values before the edit are taken only now, after the firm has been loaded. The
        // duplicate checks get them along with the new ones.
        ico1 = firma.H031.FieldByName(QStringLiteral("ICO")).AsString();
        naz1 = firma.H031.FieldByName(QStringLiteral("NAZEV")).AsString();
        puvNazev = naz1;
        DetailSetFocus();
    }
    // Cleared a second time, so that nothing raised while the firm was being loaded and shown
    // counts as a change by the user.
    zmeny = ZmenyFirmy{};
}

// Takes the text of an input into the firm's row. It does nothing outside editing, while the form
// fills its own inputs, or for a field the table does not have.
void TFormH32::polePrevzato(const QString& nazevPole, const QString& text)
{
    if (!upravy() || zobrazuji_) return;
    MemTable& h = firma.H031;
    if (!h.hasField(nazevPole)) return;
    if (h.state() == MemTable::State::Browse) h.Edit();
    try {
        // An emptied input clears the field, so that a number or a date is not asked to convert an
        // empty text.
        if (text.isEmpty()) h.FieldByName(nazevPole).Clear();
        else h.FieldByName(nazevPole).setAsString(text);
    } catch (const std::exception&) {
        return;   // not a value of the field's type: the field keeps its value
    }
    // Reached only when the value was accepted, so a text that was refused does not mark the firm
    // as changed.
    zmeny.H031 = true;
}

// ============================================================================ field checks

void TFormH32::vyberZeCiselniku(const QString& nazevPole, const QString& klic, const QString& tabulka,
                                const QString& poleNazvu, bool vynutit)
{
    // The look-up writes into the table, not into the inputs, so they are filled again afterwards.
    hledejVCiselniku(firma.H031, nazevPole, klic, tabulka, poleNazvu, vynutit);
    zobrazFirmu();
}

// Looks a code up in a list and keeps the name beside it in step. An empty code ends the work
// early unless vynutit is set, which runs the look-up even without a code. Errors are shown here
// and do not reach the caller.
void TFormH32::hledejVCiselniku(MemTable& t, const QString& nazevPole, const QString& klic, const QString& tabulka,
                                const QString& poleNazvu, bool vynutit, const QString& dotaz, const QVariantMap& parametry)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
    // A code cleared takes its name with it.
    if (t.FieldByName(nazevPole).AsString().trimmed().isEmpty() && !vynutit) {
        if (!poleNazvu.isEmpty()) t.FieldByName(poleNazvu).Clear();
        return;
    }
    uint8_t stav = 9;
    try {
        VyberZCiselniku(t, nazevPole, klic, tabulka, dotaz, vynutit, stav, parametry);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    // A result below 2 means a chosen row, whose NAZEV is copied. Any other result but 9 clears
    // the name, since it would no longer belong to the code. 9 is the starting value, meaning the
    // look-up set nothing, and the name is left alone.
    if (!poleNazvu.isEmpty() && stav != 9) {
        MemTable& c = FormC01().pFIBDataSetC;
        if (stav < 2 && c.hasField(QStringLiteral("NAZEV")))
            t.FieldByName(poleNazvu).setAsString(c.FieldByName(QStringLiteral("NAZEV")).AsString());
        else
            t.FieldByName(poleNazvu).Clear();
    }
}

void TFormH32::KontrolaPoleDetailu(MemTable& t, const QString& nazevPole)
{
    pripravDetail();
    if (!upravy()) return;
    const QString n = nazevPole.toUpper();
    // A stored row corrected in the grid was posted already: the look-up's change is posted too.
    const bool ulozeny = t.state() == MemTable::State::Browse;
    // The table is recognised by its address, so t must be the very member of firma; a copy would
    // match no branch and go unchecked.
    if (&t == &firma.H032) {
        for (const CiselnikUctu& c : kCiselnikyUctu)
            if (n == QLatin1String(c.pole) && t.hasField(n))
                hledejVCiselniku(t, n, QLatin1String(c.klic), QLatin1String(c.tabulka), QString());
        // The bank code comes first, because the look-up may change it and the account check reads
        // it. Changing either the code or the number repeats the account check, as it needs both.
        if (n == QLatin1String("SMER")) KontrolaKoduBanky(t);
        if (n == QLatin1String("SMER") || n == QLatin1String("CISLOUCTU")) KontrolaCislaUctu(t);
        if (n == QLatin1String("IBAN")) KontrolaIbanUctu(t);
    } else if (&t == &firma.H131 && n == QLatin1String("NAZEV")) {
        // The reasons of the record's processing type.
        const QString typ = t.FieldByName(QStringLiteral("TYP")).AsString().isEmpty()
                                ? ComboTypGDPR->currentText() : t.FieldByName(QStringLiteral("TYP")).AsString();
        // The reasons are limited to the type in the row, or to the one in the combo box while the
        // row has none.
        hledejVCiselniku(t, n, n, QStringLiteral("HS32"), QString(), false, TSluzbaAdresare::DotazDuvoduGDPR(),
                         QVariantMap{{QStringLiteral("TYP"), typ}});
    }
    // A row that was already being edited or inserted on entry is left open for the user. A post
    // that is refused is cancelled, so the row returns to its stored values.
    if (ulozeny && t.state() == MemTable::State::Edit && !t.Post()) t.Cancel();
}

// Checks the account's bank code and fills in what the bank list knows about it. An unknown code
// brings a warning but stays: 1234 emptied by the look-up is put back as 1234.
void TFormH32::KontrolaKoduBanky(MemTable& t)
{
    const MemField smer = t.FieldByName(QStringLiteral("SMER"));
    const QString zadany = smer.AsString().trimmed();
    if (zadany.isEmpty()) return;
    // Not in the list: the list is offered; closing it keeps the code as typed.
    hledejVCiselniku(t, QStringLiteral("SMER"), QStringLiteral("KOD"), QStringLiteral("HS01"), QString());
    if (t.state() == MemTable::State::Browse) t.Edit();
    // An empty list takes the typed code away; a code the user typed is never lost.
    if (smer.AsString().trimmed().isEmpty()) smer.setAsString(zadany);
    const QString kod = smer.AsString().trimmed();
    QString nazev, swift;
    // Without a known bank there is no name or BIC to offer, so the filling below is skipped.
    if (!sluzba.NajdiBanku(kod, nazev, swift)) {
        ui::WarningBox(S("Kód banky ") + kod + S(" není v číselníku kódů bank.\rZůstává zapsán tak, jak byl zadán."));
        return;
    }
    // The bank's name and BIC where the user left them empty and may write them.
    const auto doplnit = [&t](const char* pole, const QString& hodnota) {
        if (!t.hasField(QLatin1String(pole)) || hodnota.isEmpty()) return;
        const MemField f = t.FieldByName(QLatin1String(pole));
        if (!f.def().readOnly && f.AsString().trimmed().isEmpty()) f.setAsString(hodnota);
    };
    // The cut comes before the trim, so that a name cut just after a space does not keep that
    // space at its end.
    doplnit("SIDLOBANKY", nazev.left(kSirkaSidlaBanky).trimmed());
    doplnit("BIC", swift.trimmed());
}

void TFormH32::KontrolaCislaUctu(MemTable& t)
{
    const QString ucet = t.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed();
    const QString kod = t.FieldByName(QStringLiteral("SMER")).AsString().trimmed();
    // The check needs both the number and the bank, so a half-filled account passes without a
    // message until the other part comes.
    if (ucet.isEmpty() || kod.isEmpty()) return;
    // Only an account of a domestic bank follows the national bank's rule; a
    // foreign account keeps the form its bank gives it.
    QString nazev, swift;
    if (!sluzba.NajdiBanku(kod, nazev, swift)) return;
    QString chyba;
    // This only warns: the number stays in the row and the write is not stopped by it.
    if (!KontrolaCeskehoUctu(ucet, &chyba)) ui::WarningBox(S("Chybné číslo účtu - kontrola modulo 11 !\r") + chyba);
}

void TFormH32::KontrolaIbanUctu(MemTable& t)
{
    const QString iban = t.FieldByName(QStringLiteral("IBAN")).AsString().trimmed();
    QString chyba;
    // An empty IBAN is allowed, and a wrong one is only reported.
    if (!iban.isEmpty() && !KontrolaIban(iban, &chyba)) ui::WarningBox(S("Chybný IBAN !\r") + chyba);
}

void TFormH32::TypGDPRZmenen(const QString& typ)
{
    pripravDetail();
    MemTable& g = firma.H131;
    // The type is taken over only into a record just being inserted. Records already in the grid
    // keep theirs when the combo box changes.
    if (!upravy() || g.state() != MemTable::State::Insert) return;
    g.FieldByName(QStringLiteral("TYP")).setAsString(typ);
    QStringList duvody;
    try {
        duvody = sluzba.DuvodyGDPR(typ);
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
        return;
    }
    const MemField nazev = g.FieldByName(QStringLiteral("NAZEV"));
    // With no reason listed, the type's own text serves as the reason; a single one is taken
    // without asking.
    if (duvody.isEmpty()) {
        nazev.setAsString(typ);
    } else if (duvody.size() == 1) {
        nazev.setAsString(duvody.first());
    } else {
        // Several reasons: the user picks one.
        nazev.setAsString(QStringLiteral("*"));
        uint8_t stav = 9;
        try {
            VyberZCiselniku(g, QStringLiteral("NAZEV"), QStringLiteral("NAZEV"), QStringLiteral("HS32"),
                            TSluzbaAdresare::DotazDuvoduGDPR(), true, stav,
                            QVariantMap{{QStringLiteral("TYP"), typ}});
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    GridH131->setFocus();
}

bool TFormH32::KontrolaNazvu(const QString& zaver)
{
    pripravDetail();
    const QString nazev = firma.H031.FieldByName(QStringLiteral("NAZEV")).AsString();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // The leading :: calls the free function of the same name; without it the compiler would look
    // at this method. The result is true when the name is refused, which KontrolaPredZap relies
    // on. The firm's own number and earlier name go along with the new name.
    return ::KontrolaNazvu(tr, nazev, bF9, firma.H031.FieldByName(QStringLiteral("CISLO")).AsInteger(), naz1, dotazy, zaver);
}

// Checks one field after its entry and fills in those that depend on it. The value is read from
// the table, so polePrevzato has to have stored it first.
void TFormH32::KontrolaPole(const QString& nazevPole)
{
    pripravDetail();
    if (!upravy()) return;
    MemTable& h = firma.H031;
    const QString n = nazevPole.toUpper();
    const QString hodnota = h.FieldByName(n).AsString();
    if (n == QLatin1String("NAZEV")) {
        if (hodnota.isEmpty()) return;
        // The second name is offered only while it is empty, so one the user has written is not
        // replaced.
        if (h.FieldByName(QStringLiteral("NAZEV1")).AsString().isEmpty()) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("NAZEV1")).setAsString(hodnota);
            zobrazFirmu();
        }
        // The result is not used here: the user may go on typing, and the refusal comes before the
        // write.
        KontrolaNazvu();
    } else if (n == QLatin1String("ICO")) {
        QString dic = h.FieldByName(QStringLiteral("DIC")).AsString();
        const QString puvodniDic = dic;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        KontrolaICOFirmy(tr, hodnota, ComboZeme->currentText(), bF2, ico1, dic, dotazy);
        // The check may change dic, so it is compared with the value before the call. Only a real
        // difference opens the row and refreshes the inputs.
        if (dic != puvodniDic) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("DIC")).setAsString(dic);
            zobrazFirmu();
        }
    } else if (n == QLatin1String("DIC")) {
        // Only a DIC starting with CZ in capitals sets DAN to "A" and is checked further. With any
        // other beginning DAN keeps its value.
        if (hodnota.startsWith(QLatin1String("CZ"))) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("DAN")).setAsString(QStringLiteral("A"));
            zobrazFirmu();
            KontrolaDIC(hodnota);
        }
    } else if (n == QLatin1String("MENA")) {
        // The list is offered only after a change, so merely passing through the field does not
        // open it.
        if (zmenenoPole_) vyberZeCiselniku(n, QStringLiteral("KOD"), QStringLiteral("HS03"), QString());
    } else if (n == QLatin1String("MISTO") || n == QLatin1String("PSC")) {
        // The post-code list: by the place typed, or by the post code typed.
        const QString zadano = hodnota.trimmed();
        // An unchanged or empty field opens no list, and the place and the post code then stay as
        // they are.
        if (!zmenenoPole_ || zadano.isEmpty()) return;
        const bool podleMista = n == QLatin1String("MISTO");
        if (h.state() == MemTable::State::Browse) h.Edit();
        uint8_t stav = 9;
        try {
            VyberZCiselniku(h, n, n, podleMista ? QStringLiteral("HS06N") : QStringLiteral("HS06P"),
                            QLatin1Char('#') + zadano, false, stav);
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
        MemTable& c = FormC01().pFIBDataSetC;
        if (stav < 2 && !c.IsEmpty()) {
            h.FieldByName(n).setAsString(c.FieldByName(n).AsString());
            // A place typed brings its post code with it. A post code typed brings the place only
            // when there is none yet or the code was incomplete: "602" replaces the place, while
            // "60200" leaves a place already filled in.
            if (podleMista) {
                h.FieldByName(QStringLiteral("PSC")).setAsString(c.FieldByName(QStringLiteral("PSC")).AsString());
            } else if (h.FieldByName(QStringLiteral("MISTO")).AsString().isEmpty() || zadano.size() < 5) {
                h.FieldByName(QStringLiteral("MISTO")).setAsString(c.FieldByName(QStringLiteral("MISTO")).AsString());
            }
        } else {
            h.FieldByName(n).setAsString(hodnota);   // nothing chosen: the text stays as typed
        }
        zobrazFirmu();
    } else {
        for (const CiselnikPole& c : kCiselniky) {
            if (n != QLatin1String(c.pole)) continue;
            // The table's existence is asked only for the lists marked skladovy; the others are
            // looked up directly.
            if (c.skladovy && !tabulkaExistuje(c.tabulka)) {
                // No list to look in: the code stays as typed and names nothing.
                if (h.state() == MemTable::State::Browse) h.Edit();
                h.FieldByName(QLatin1String(c.nazev)).Clear();
                zobrazFirmu();
            } else {
                vyberZeCiselniku(n, QLatin1String(c.klic), QLatin1String(c.tabulka), QLatin1String(c.nazev));
            }
        }
    }
}

// Last check before the write. chybaZap is raised first, so each early return leaves the write
// refused, and the base class's check is reached only when everything here has passed.
void TFormH32::KontrolaPredZap()
{
    pripravDetail();
    chybaZap = true;
    if (PageControl1->currentIndex() != 2) {
        MemTable& h = firma.H031;
        if (h.state() == MemTable::State::Browse) h.Edit();
        // What the database cannot hold is fitted before any check compares it.
        bool upraveno = UpravTextyVety(h);
        for (MemTable* t : {&firma.H032, &firma.H033, &firma.H034, &firma.H131}) {
            // A row still open in a grid is posted so that the pass below works on finished rows.
            // If the post is refused, the row's unfinished change is dropped.
            if (t->state() == MemTable::State::Edit || t->state() == MemTable::State::Insert)
                if (!t->Post()) t->Cancel();
            // The pass moves through the whole table, so the current row is noted and restored
            // after it. An empty table has no position to return to.
            const int pred = t->RecNo();
            try {
                // The call must stand before the ||. In the other order the first adjusted row
                // would keep the following rows from being adjusted at all.
                for (t->First(); !t->Eof(); t->Next()) upraveno = UpravTextyVety(*t) || upraveno;
            } catch (const MemTableError&) {
                // A row the user may not correct stays as it is; the write reports what the database refuses.
            }
            if (pred > 0) t->setRecNo(pred);
        }
        if (upraveno) {
            ui::WarningBox(S("Některé texty byly zkráceny na šířku sloupce nebo obsahovaly znaky, které nelze uložit "
                             "(byly nahrazeny znakem ?)."));
            // The change was made by the program, not typed, so it has to be marked here.
            zmeny.H031 = true;
        }
        // Only trailing spaces go: " Novak  " becomes " Novak". This must come before the
        // duplicate check, which reads the name from the table, and before the test for an empty
        // name, so that a name made of spaces alone is refused.
        for (const char* p : {"NAZEV", "NAZEV1"}) {
            const MemField f = h.FieldByName(QLatin1String(p));
            QString s = f.AsString();
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
            if (s != f.AsString()) f.setAsString(s);
        }
        try {
            // A duplicate is refused in the same message that names it.
            if (KontrolaNazvu(S("Nelze provést zápis do adresáře !"))) return;
        } catch (const db::DbError& e) {
            ZapisLog(e.text());
            ui::ErrorBox(e.text());
            return;
        }
        if (h.FieldByName(QStringLiteral("NAZEV")).AsString().isEmpty()) {
            ui::ShowMessage(S("Název firmy (jméno) nesmí být prázdný !"));
            return;
        }
    } else if (P034.fieldCount() == 0 || P034.FieldByName(QStringLiteral("CISLO")).AsInteger() == 0) {
        // A P034 whose fields have not been defined yet is refused in the same way. That test
        // stands first because CISLO could not be read from such a table.
        ui::ShowMessage(S("Musí být zadána firma zapsaná v adresáři !"));
        return;
    }
    // The base class has its say last, for the firm and the event alike.
    TFormH90::KontrolaPredZap();
}

// ============================================================================ writing and deleting

void TFormH32::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    // Nothing is written here. The work is stored in u.prace and runs when the operation is
    // carried out, so the form, and for a firm also the caller's dokoncit, must still exist then.
    pripravDetail();
    dokoncit = false;
    // In an archive year the firm is written into the next year's database too.
    u.dalsiRok = sluzba.ZrcadliDalsiRok();
    u.rutina = S("TFormH32.ZapisData");
    // A failure of the write or of its commit in either year.
    u.zprava = S("Chyba při zápisu změn");
    if (PageControl1->currentIndex() == 2) {
        u.prace = [this](TTransakceKnihy& t) {
            // The ID of the written event is kept in idH034, and the next reload of the list
            // stands on it. The documents go along only if they were changed.
            idH034 = sluzba.ZapisUdalost(t, P034, bF2, dokumentyZmeneny ? &P039 : nullptr);
            dokumentyZmeneny = false;
        };
        return;
    }
    u.prace = [this, &dokoncit](TTransakceKnihy& t) {
        // The key of the written firm is kept in klic1. If the write throws, the next line is not
        // reached and dokoncit stays false.
        klic1 = sluzba.ZapisFirmu(t, firma, zmeny, bF2, CheckSifrovat->isChecked(), TH002.CU, dotazy);
        dokoncit = true;
    };
}

void TFormH32::TestZrusit(bool& zrusit)
{
    // The method does the whole deletion itself, so zrusit remains false on each path, whether the
    // user agreed or not.
    zrusit = false;
    if (PageControl1->currentIndex() == 2) {
        if (DatH034.IsEmpty()) return;
        // The key is taken before the question and captured by value, so the deletion concerns the
        // event the user was asked about even if the list moves.
        const qint64 id2 = DatH034.FieldByName(QStringLiteral("ID2")).AsInt64();
        if (!ui::Question(S("Opravdu zrušit událost: \r") + DatH034.FieldByName(QStringLiteral("TEXT")).AsString(),
                          S("Upozornění")))
            return;
        TUkonKnihy u;
        u.rutina = S("TFormH32.btnZrusitClick");
        u.tabulkaChyby = QStringLiteral("H034");
        u.kliceChyby = [id2] { return QString::number(id2); };
        u.zprava = S("Událost se nepodařilo zrušit !");
        u.prace = [this, id2](TTransakceKnihy& t) { sluzba.ZrusUdalost(t, id2); };
        ProvedUkon(u);
        // The list is read again whether the deletion succeeded or not, so it shows what the
        // database really holds.
        OtevriUdalosti();
        return;
    }
    QString popis;
    QStringList nazvy;
    int cislo = 0;
    // Without marks the current firm is deleted, given by its name and number. With marks the
    // names alone decide and cislo stays 0. A firm without a name adds nothing to nazvy, so only
    // its number identifies it, and the question shows it as " ".
    if (f5key.isEmpty()) {
        if (pFIBDataSet1->current() < 0) return;
        const QString nazev = pFIBDataSet1->FieldText(QStringLiteral("NAZEV"));
        cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toInt();
        popis = S("firmu ") + (nazev.isEmpty() ? QStringLiteral("\" \"") : nazev);
        if (!nazev.isEmpty()) nazvy << nazev;
    } else {
        popis = S("označené firmy (") + QString::number(f5key.size()) + QLatin1Char(')');
        nazvy = f5key;
    }
    if (!ui::Question(S("Opravdu zrušit ") + popis + S(" z adresáře ?"), S("Upozornění"))) return;
    TUkonKnihy u;
    u.rutina = S("TFormH32.btnZrusitClick");
    u.tabulkaChyby = QStringLiteral("H031");
    u.zprava = S("Firmu se nepodařilo zrušit z adresáře !");
    const QString klic = klic1v();
    // The local variables are captured by reference, so the work has to run before this method
    // returns, as it does through ProvedUkon below.
    u.prace = [&](TTransakceKnihy& t) { sluzba.ZrusFirmy(t, nazvy, cislo, popis, klic, TH002.CU); };
    if (!ProvedUkon(u)) return;
    if (!f5key.isEmpty()) {
        ui::ShowMessage(S("Označené firmy byly vymazány z adresáře !"));
        // The marks name firms that no longer exist, so they are dropped, and klic1 no longer
        // points at any of them.
        f5key.clear();
        klic1.clear();
    } else {
        ui::ShowMessage(S("Firma byla zrušena z adresáře !"));
        const int r = pFIBDataSet1->current();
        // The deleted firm is still among the loaded rows, so its neighbour is chosen to stand on
        // next. Of 10 rows, deleting row 3 gives 4 and deleting the last, 9, gives 8. A single row
        // 0 gives -1, and the key becomes empty.
        const int dalsi = r + 1 < pFIBDataSet1->RecordCount() ? r + 1 : r - 1;
        klic1 = dalsi >= 0 ? klicRadku(dalsi) : QString();
    }
}

