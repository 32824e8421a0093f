// The rules of the journal entry's fields: what a header field and a line
// column do when they are left, the check of one line before writing, and
// the keys of the header edits and the line grids.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <limits>
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/records/fields.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

namespace {

// Tells whether a code list has any rows. The callers use it as a switch: a firm that keeps no
// list of centres, for example, is not asked to choose from one.
bool pravMaRadky(const char* cis)
{
    return VratPocetCis(QLatin1String(cis)) > 0;
}

// A value of a cached code list; empty when the list or the row is not there.
QString pravHodnotaCis(const char* cis, const QString& klic1, const QString& klic2, const char* pole, bool* nalezeno = nullptr)
{
    // Set before the early return, so a missing list reports "not found" as well.
    if (nalezeno) *nalezeno = false;
    if (!pravMaRadky(cis)) return {};
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QLatin1String(cis), klic1, klic2, QLatin1String(pole), stav, h);
    // The flag is separate from the text because a row that exists may have an empty column; the
    // returned string alone cannot tell the two apart.
    if (nalezeno) *nalezeno = stav == 0;
    return stav == 0 ? h.trimmed() : QString();
}

// Reads a field of the current line as trimmed text, or empty when there is no line to read. An
// empty table that is not in Browse is still read, because its first line is just being entered.
QString pravText(const MemTable& t, const QString& pole)
{
    const int i = t.fieldIndex(pole);
    if (i < 0 || !t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) return {};
    return t.field(i).AsString().trimmed();
}

// The text of a cell editor the user is typing in goes into the line, as
// leaving the cell does, before a key moves to another line.
void zapisEditor(QTableView* g)
{
    QWidget* f = QApplication::focusWidget();
    // Only a widget inside the grid is an open cell editor; when the grid itself has the focus
    // there is nothing to commit.
    if (!f || f == g || !g->isAncestorOf(f)) return;
    QAbstractItemDelegate* d = g->itemDelegateForIndex(g->currentIndex());
    if (!d) return;
    // The commit must precede the close, as closing discards the editor along with its text.
    emit d->commitData(f);
    emit d->closeEditor(f, QAbstractItemDelegate::NoHint);
}

// Ctrl with a letter (Ctrl+A, Ctrl+C, Ctrl+V …) is a command of the edit, never typed text.
bool prikazEditu(const QKeyEvent* k)
{
    // Ctrl together with Alt is let through as typing, because AltGr arrives that way on Windows
    // and national layouts need it for ordinary characters.
    return (k->modifiers() & Qt::ControlModifier) && !(k->modifiers() & Qt::AltModifier);
}

// Marks the line edits a line grid opens for its cells and hands their keys to the window.
class EditorRadku : public QStyledItemDelegate {
public:
    // The window is only referred to, not owned; the delegate itself belongs to its parent.
    EditorRadku(QObject* okno, QObject* parent) : QStyledItemDelegate(parent), okno_(okno) {}
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(p, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The property is how eventFilter recognises a cell editor and sends its keys to
            // klavesaBunky. The filter is installed on the window because editors are created anew
            // each time a cell is opened.
            e->setProperty("bunkaRadku", true);
            e->installEventFilter(okno_);
        }
        return w;
    }

private:
    QObject* okno_;
};

// The largest amount a journal column holds (NUMERIC(18,4)) in whole units.
constexpr int64_t pravMaxCelych = 99'999'999'999'999;

}   // namespace

// ---------------------------------------------------------------- header edits

bool TFormU11::editDoHlavicky(QLineEdit* e, const QString& pole)
{
    // The typed text into the header row; a text that is no value of the field
    // is refused and the field gets its value back.
    if (!U051.isActive() || U051.state() == MemTable::State::Browse) return false;
    const MemField f = U051.FieldByName(pole);
    const QString t = e->text().trimmed();
    // Refuses the text: shows the reason, puts the stored value back into the edit and returns
    // false, on which DBEditExit skips the field's rules.
    auto odmitni = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        e->setText(f.isNull() ? QString() : f.DisplayText());
        return false;
    };
    if (t.isEmpty()) {
        // Empty text is stored as null for every field type, not as zero or an empty string.
        f.Clear();
        return true;
    }
    switch (f.type()) {
    case MemFieldType::String:
        f.setAsString(pole == QLatin1String("MENA") ? t.toUpper() : t);
        return true;
    case MemFieldType::Date: {
        const auto d = format::strToDate(t);
        if (!d || !d->isValid()) return odmitni(QStringLiteral("'") + t + QStringLiteral("' není platné datum !"));
        f.setAsDate(*d);
        return true;
    }
    case MemFieldType::Currency: {
        QString s = t;
        // Plain, non-breaking and narrow non-breaking spaces may separate thousands, so "1 234,50"
        // is parsed as "1234,50".
        s.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
        const auto c = Currency::parse(s);
        // Rates and coefficients may have four decimals, other amounts two. "12,345" has three
        // digits after the comma, so it is refused in KC and accepted in KURZ.
        const int desetinnych = pole == QLatin1String("KURZ") || pole == QLatin1String("KOEFKURZU") ? 4 : 2;
        const int carka = std::max(s.indexOf(QLatin1Char(',')), s.indexOf(QLatin1Char('.')));
        const bool mocDesetin = carka >= 0 && s.size() - carka - 1 > desetinnych;
        // The limit is compared in whole units, so that an amount too large for the column is
        // refused here and not when it is written.
        if (!c || mocDesetin || c->raw() / Currency::Scale > pravMaxCelych || c->raw() / Currency::Scale < -pravMaxCelych)
            return odmitni(QStringLiteral("'") + t + QStringLiteral("' není platná částka !"));
        f.setAsCurrency(*c);
        return true;
    }
    default: {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        // The limit follows the width of the field and is applied symmetrically: a SmallInt
        // accepts -32767 to 32767.
        const qlonglong mez = f.type() == MemFieldType::SmallInt ? 32767
                            : f.type() == MemFieldType::Integer  ? std::numeric_limits<int32_t>::max()
                                                                 : std::numeric_limits<int64_t>::max();
        if (!ok || v > mez || v < -mez) return odmitni(QStringLiteral("'") + t + QStringLiteral("' není platné číslo !"));
        f.setAsInteger(v);
        return true;
    }
    }
}

// Prepares a header field for typing: the row goes into edit, the field is coloured and its
// present value is remembered. DBEditExit compares against that value to see whether anything
// changed.
void TFormU11::DBEditEnter(const QString& pole)
{
    if (!porizuje()) return;
    if (U051.isActive() && U051.state() == MemTable::State::Browse && !U051.IsEmpty()) U051.Edit();
    if (QLineEdit* e = editHlavicky(PageControl2->currentIndex(), pole)) e->setStyleSheet(QStringLiteral("background: #A6CAF0;"));
    value1 = pravText(U051, pole.toUpper());
    value1Prazdna = value1.isEmpty();
}

// Runs when a header field loses the focus. The typed text goes into the row first, then the
// field's own rule runs on the stored value, then the rules of the cash or bank tab, and finally
// the edits are refreshed from the row. This order matters, because the later steps read U051 and
// not the edit.
void TFormU11::DBEditExit(const QString& poleX)
{
    const QString pole = poleX.toUpper();
    QLineEdit* e = editHlavicky(PageControl2->currentIndex(), pole);
    auto konec = [&] {
        if (e) e->setStyleSheet(QString());
        value1.clear();
        value1Prazdna = true;
    };
    if (!porizuje() || !U051.isActive() || U051.state() == MemTable::State::Browse) {
        konec();
        return;
    }
    // A refused text has already been replaced by the old value, so no rule runs on it. Read-only
    // fields are not written back but still go through the rules.
    if (e && !e->isReadOnly() && !editDoHlavicky(e, pole)) {
        konec();
        return;
    }
    const QString nyni = pravText(U051, pole);
    // A field that was empty on entry counts as changed even if it is still empty.
    const bool zmena = value1Prazdna || nyni != value1;
    auto zpetDoPole = [&] {
        if (e) e->setFocus();
    };

    if (pole.startsWith(QLatin1String("UCET"))) {
        if (zmena && !nyni.isEmpty()) overUcet(U051, pole);
    } else if (pole == QLatin1String("FAKTURAD")) {
        // An account marked SALDO "1" is settled by matching, so its line needs a non-zero pairing
        // symbol; the focus goes back to the field until one is given.
        if (typDok == TypObecny1 && pravHodnotaCis("HC01", pravText(U051, QStringLiteral("UCETD")), {}, "SALDO") == QLatin1String("1")
            && U051.FieldByName(QStringLiteral("FAKTURAD")).AsInt64() == 0) {
            ui::ShowMessage(QStringLiteral("Saldokontní účet - zadejte párovací symbol !"));
            zpetDoPole();
        }
    } else if (pole.startsWith(QLatin1String("STRED"))) {
        // This rule and the next ones run only when the firm keeps the code list; otherwise any
        // text is accepted.
        if (pravMaRadky("HC51")) overStredisko(U051, pole, true);
    } else if (pole.startsWith(QLatin1String("ANAL"))) {
        if (pravMaRadky("HC51") && pravMaRadky("HC52")) overAnalytiku(U051, pole, pole.right(1));
    } else if (pole.startsWith(QLatin1String("VYKON"))) {
        if (pravMaRadky("HC53")) overVykon(U051, pole, pole.right(1));
    } else if (pole == QLatin1String("ZAKAZKAD")) {
        if (pravMaRadky("V021")) overZakazku(U051, pole);
    } else if (pole == QLatin1String("KC")) {
        // Only a bank statement may have a zero amount, since there KC is the control balance and
        // not the sum of a document.
        if (!U051.FieldByName(QStringLiteral("KC")).AsCurrency().isZero() || typDok == TypBanka) {
            PrepocetSouctu();
        } else {
            ui::ShowMessage(QStringLiteral("Částka nemůže být nulová !"));
            return;   // the field keeps its colour
        }
    } else if (pole == QLatin1String("CM") || pole == QLatin1String("KURZ")) {
        // For a foreign currency the crown amount follows from rate and amount: 25 times 100,50
        // gives 2512,50. It is recalculated only after a change, so leaving the field untouched
        // does not overwrite a KC corrected by hand.
        if (zmena && UpravMenu(pravText(U051, QStringLiteral("MENA"))) != QLatin1String("CZK"))
            U051.FieldByName(QStringLiteral("KC")).setAsCurrency(
                Zaokrouhli(-2, U051.FieldByName(QStringLiteral("KURZ")).AsCurrency() * U051.FieldByName(QStringLiteral("CM")).AsCurrency()));
    } else if (pole == QLatin1String("DATUM")) {
        if (zmena && !U051.FieldByName(QStringLiteral("DATUM")).isNull()) {
            const QDate d = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
            datumB = d;
            const int32_t obd = VratObdobiUc(d);
            // The period holds the year and a two-digit month, so 202403 / 100 gives 2024.
            const int rok = obd / 100;
            if (rok < TU001.Rok || rok > TU001.Rok + 1) ui::ShowMessage(QStringLiteral("POZOR ! Chybně zadaný rok v datumu !"));
            // Whether the period follows the date depends on the document: for the bank it does,
            // for cash and for types up to TypObecny3 it is decided by a setting.
            const bool podleData = typDok == TypBanka || (typDok == TypPokladna && TU001.PKUcObdobi == 1)
                                   || (typDok <= TypObecny3 && TU001.U1ObdUct == 1);
            // A date in the following year raises no warning above, but it does not move the
            // period either.
            if (rok == TU001.Rok && podleData) U051.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(obd);
        }
    } else if (pole == QLatin1String("OBDOBI")) {
        if (zmena) {
            // This only warns. The write itself is stopped in KontrolaPredZap when the period is
            // already closed or lies in a later year.
            const int rok = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger() / 100;
            if (rok != TU001.Rok)
                ui::ShowMessage(QStringLiteral("Chybně zadaný rok v období - ") + QString::number(rok) + QStringLiteral(" !\r")
                                + QStringLiteral("Nebude povolen zápis dokladu !"));
        }
    }
    if (typDok == TypPokladna) pokladnaPoleOpusteno(pole);
    if (typDok == TypBanka) bankaPoleOpusteno(pole);
    hlavickaDoEditu(PageControl2->currentIndex());
    konec();
}

// ---------------------------------------------------------------- look-ups

void TFormU11::overUcet(MemTable& t, const QString& pole)
{
    // Completing the account writes into the row, so it has to be in edit before DoplnUcet is
    // called.
    if (t.state() == MemTable::State::Browse) t.Edit();
    DoplnUcet(t.FieldByName(pole));
    uint8_t stav = 0;
    VyberZCiselniku(t, pole, QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), false, stav);
    // Read again after the picker, which may have put another account into the field.
    const QString nazev = pravHodnotaCis("HC01", pravText(t, pole), {}, "NAZEVUCTU");
    if (!nazev.isEmpty()) UkazTextStavu(nazev);
}

// Checks a centre against HC51 and opens the picker when the code is unknown or empty, then shows
// the centre's name in the status line. With vynutit the caller passes the picker a stricter mode:
// the header does so, the line columns do not.
void TFormU11::overStredisko(MemTable& t, const QString& pole, bool vynutit)
{
    uint8_t stav = 0;
    bool nalezeno = false;
    pravHodnotaCis("HC51", pravText(t, pole), {}, "STRED", &nalezeno);
    if (!nalezeno || pravText(t, pole).isEmpty())
        VyberZCiselniku(t, pole, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), vynutit, stav);
    // The name is looked up only now, because the picker may have changed the code.
    const QString nazev = pravHodnotaCis("HC51", pravText(t, pole), {}, "NAZEV");
    UkazTextStavu(QStringLiteral("Středisko ") + nazev);
}

void TFormU11::overAnalytiku(MemTable& t, const QString& pole, const QString& strana)
{
    // The side letter ties the columns together: ANALM is checked with STREDM, ANALD with STREDD.
    // The code is valid only in combination with its centre.
    const QString stred = pravText(t, QStringLiteral("STRED") + strana);
    bool nalezeno = false;
    pravHodnotaCis("HC52", stred, pravText(t, pole), "ANAL", &nalezeno);
    if (nalezeno) return;
    // The typed centre travels as a value, never as part of the statement.
    uint8_t stav = 0;
    VyberZCiselniku(t, pole, QStringLiteral("ANAL"), QStringLiteral("HC52"), TSluzbaDeniku::DotazAnalytikStrediska(),
                    false, stav, {{QStringLiteral("STRED"), stred}});
}

// Checks an activity code in one of two ways. Without the list HC54 the code alone must exist in
// HC53; with it, the pair of centre and activity must exist in HC54.
void TFormU11::overVykon(MemTable& t, const QString& pole, const QString& strana)
{
    const QString stredPole = QStringLiteral("STRED") + strana;
    const QString stred = pravText(t, stredPole);
    uint8_t stav = 0;
    if (!pravMaRadky("HC54")) {
        bool nalezeno = false;
        pravHodnotaCis("HC53", pravText(t, pole), {}, "VYKON", &nalezeno);
        if (!nalezeno) VyberZCiselniku(t, pole, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), false, stav);
        return;
    }
    bool nalezeno = false;
    pravHodnotaCis("HC54", stred, pravText(t, pole), "VYKON", &nalezeno);
    // With no centre on this side there is nothing to select activities by, so the field is left
    // as typed.
    if (nalezeno || stred.isEmpty()) return;
    VyberZCiselniku(t, pole, QStringLiteral("VYKON"), QStringLiteral("HC54"),
                    TSluzbaDeniku::DotazVykonuStrediska(),
                    false, stav, {{QStringLiteral("STRED"), stred}});
    if (stav == 1 && stred.isEmpty() && FormC01().pFIBDataSetC.isActive()) {
        if (t.state() == MemTable::State::Browse) t.Edit();
        t.FieldByName(stredPole).setAsString(FormC01().pFIBDataSetC.FieldByName(QStringLiteral("STRED")).AsString());
    }
}

void TFormU11::overZakazku(MemTable& t, const QString& pole)
{
    bool nalezeno = false;
    pravHodnotaCis("V021", pravText(t, pole), {}, "ZAKAZKA", &nalezeno);
    if (nalezeno) return;
    uint8_t stav = 0;
    VyberZCiselniku(t, pole, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), false, stav);
}

// Offers the other invoices of the partner whose invoice the header refers to, and puts the chosen
// one into the line's FAKTURAM.
void TFormU11::zalohaFaktury(const QString& ucet)
{
    // An advance paid on the same partner's invoice: its amount goes back with a minus.
    const bool vydane = ucet.startsWith(QLatin1String("314"));
    // Accounts starting with 314 look in H021, others in H023; the caller lets through only 314
    // and 324.
    const QString tabulka = vydane ? QStringLiteral("H021") : QStringLiteral("H023");
    const qint64 faktura = U051.FieldByName(QStringLiteral("FAKTURAD")).AsInt64();
    QString nazev;
    try {
        nazev = TSluzbaDeniku::NazevPartneraFaktury(vydane, faktura);
    } catch (const std::exception&) {
        return;   // the invoice books are not there
    }
    // The partner's name is bound as a value: a name with an apostrophe is a name like any other.
    uint8_t stav = 0;
    VyberZCiselniku(U052, QStringLiteral("FAKTURAM"), QStringLiteral("Faktura"), tabulka,
                    TSluzbaDeniku::DotazFakturPartnera(vydane),
                    true, stav, {{QStringLiteral("NAZEV"), nazev}, {QStringLiteral("FAKTURA"), faktura}});
    // The amount is taken over only after a row was picked, when the picker's dataset still stands
    // on that row.
    if (stav == 1 && FormC01().pFIBDataSetC.isActive()) {
        const Currency kcZapl = FormC01().pFIBDataSetC.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
        const Currency kcCelk = FormC01().pFIBDataSetC.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
        if (U052.state() == MemTable::State::Browse) U052.Edit();
        U052.FieldByName(QStringLiteral("KC")).setAsCurrency(!kcZapl.isZero() ? -kcCelk : -kcZapl);
    }
}

// ---------------------------------------------------------------- line columns

void TFormU11::DBGridColExit(const QString& sloupecX)
{
    // Lines being filled by the program must not set off pickers or messages.
    if (startPor || !U052.isActive()) return;
    // Leaving a column of an empty grid starts the first line; there is no value yet to which a
    // rule could apply.
    if (U052.IsEmpty() && U052.state() == MemTable::State::Browse && porizuje()) {
        U052.Append();
        return;
    }
    if (!porizuje()) return;
    if (U052.state() == MemTable::State::Browse) U052.Edit();
    const QString sloupec = sloupecX.toUpper();
    // The last letter of the column is the side, so STREDM gives "M" and the flags are taken from
    // the M account.
    const QString strana = sloupec.right(1);
    const QString ucetStrany = QStringLiteral("UCET") + strana;
    if (sloupec.startsWith(QLatin1String("UCET"))) {
        if (pravText(U052, sloupec).isEmpty()) return;
        overUcet(U052, sloupec);
        // Read again, because overUcet may have completed the typed account or replaced it from
        // the picker.
        const QString ucet = pravText(U052, sloupec);
        if ((typDok == TypFakturaP || typDok == TypFakturaV)
            && (ucet.startsWith(QLatin1String("314")) || ucet.startsWith(QLatin1String("324"))))
            zalohaFaktury(ucet);
        // The side of a cash document against the kind of the counter account.
        if (typDok == TypPokladna && sloupec == QLatin1String("UCETM")) {
            // Only a warning at this point; KontrolaRadku asks about the same combination before
            // the document is written.
            if (znak == u'V' && ucet.startsWith(QLatin1String("311"))) ui::ShowMessage(QStringLiteral("POZOR ! Účet 311 - výdajový doklad !"));
            else if (znak == u'P' && ucet.startsWith(QLatin1String("321"))) ui::ShowMessage(QStringLiteral("POZOR ! Účet 321 - příjmový doklad !"));
        }
        // A line with an account and a non-zero amount is complete enough to be stored at once.
        // Without an amount it stays open.
        if (!ucet.isEmpty() && !U052.FieldByName(QStringLiteral("KC")).AsCurrency().isZero()) U052.Post();
    } else if (typDok == TypBanka && bankaSloupecOpusten(sloupec)) {
        // the bank line's own rules did it
    } else if (sloupec == QLatin1String("CISLO")) {
        uint8_t stav = 0;
        VyberZCiselniku(U052, sloupec, QStringLiteral("CISLO"), QStringLiteral("S010B"),
                        TSluzbaDeniku::DotazPredkontaci(),
                        false, stav);
        // Choosing a predefined posting fills the M side, the text, DP and PU from the picker's
        // row. Values already typed in these columns are overwritten.
        if (stav == 1 && FormC01().pFIBDataSetC.isActive()) {
            const auto& v = FormC01().pFIBDataSetC;
            U052.FieldByName(QStringLiteral("DP")).setAsString(v.FieldByName(QStringLiteral("DP")).AsString());
            U052.FieldByName(QStringLiteral("PU")).setAsString(v.FieldByName(QStringLiteral("PU")).AsString());
            U052.FieldByName(QStringLiteral("POZNAMKA")).setAsString(v.FieldByName(QStringLiteral("POPIS")).AsString());
            U052.FieldByName(QStringLiteral("UCETM")).setAsString(v.FieldByName(QStringLiteral("UCETPOL")).AsString());
            U052.FieldByName(QStringLiteral("STREDM")).setAsString(v.FieldByName(QStringLiteral("STRED")).AsString());
            U052.FieldByName(QStringLiteral("ANALM")).setAsString(v.FieldByName(QStringLiteral("ANAL")).AsString());
            U052.FieldByName(QStringLiteral("VYKONM")).setAsString(v.FieldByName(QStringLiteral("VYKON")).AsString());
        }
    } else if (sloupec == QLatin1String("DP")) {
        QString dp = pravText(U052, sloupec);
        // One digit from 1 to 4 is completed with a leading zero, so "3" becomes "03", the form
        // the comparisons below and the code list work with.
        if (dp.size() == 1 && dp >= QLatin1String("1") && dp <= QLatin1String("4")) {
            dp.prepend(QLatin1Char('0'));
            U052.FieldByName(sloupec).setAsString(dp);
        }
        if (pravMaRadky("UC21")) {
            uint8_t stav = 0;
            VyberZCiselniku(U052, sloupec, QStringLiteral("DP"), QStringLiteral("UC21"), QString(), false, stav);
            if (stav == 1 && FormC01().pFIBDataSetC.isActive())
                U052.FieldByName(QStringLiteral("PU")).setAsString(FormC01().pFIBDataSetC.FieldByName(QStringLiteral("PU")).AsString());
        }
        if (typDok == TypBanka) {
            // A payment line turned into an other one loses its pairing with the invoice.
            if (pametDp_ == QLatin1String("01") && dp == QLatin1String("03"))
                ui::ShowMessage(QStringLiteral("Bylo zrušeno spárování úhrady závazku !"));
            else if (pametDp_ == QLatin1String("02") && dp == QLatin1String("04"))
                ui::ShowMessage(QStringLiteral("Bylo zrušeno spárování úhrady pohledávky !"));
            // Remembered so that the next leaving of the column can tell from which value the line
            // was changed.
            pametDp_ = dp;
        }
    } else if (sloupec.startsWith(QLatin1String("STRED"))) {
        // Three things must hold before a centre is checked: checking is switched on, the list has
        // rows, and the account on this side is flagged as needing a centre.
        if (kontrStred && pravMaRadky("HC51") && ZjistiPriznakUctu(strana, QStringLiteral("STRVYK"), U052)) {
            bool nalezeno = false;
            pravHodnotaCis("HC51", pravText(U052, sloupec), {}, "STRED", &nalezeno);
            if (!nalezeno) overStredisko(U052, sloupec, false);
        }
    } else if (sloupec.startsWith(QLatin1String("ANAL"))) {
        if (kontrAnal && pravMaRadky("HC51") && pravMaRadky("HC52") && ZjistiPriznakUctu(strana, QStringLiteral("STRVYK"), U052))
            overAnalytiku(U052, sloupec, strana);
    } else if (sloupec.startsWith(QLatin1String("VYKON"))) {
        if (kontrVykon && pravMaRadky("HC53") && ZjistiPriznakUctu(strana, QStringLiteral("STRVYK"), U052))
            overVykon(U052, sloupec, strana);
    } else if (sloupec.startsWith(QLatin1String("ZAKAZKA"))) {
        if (kontrZak && pravMaRadky("V021") && ZjistiPriznakUctu(strana, QStringLiteral("ZAK"), U052)) overZakazku(U052, sloupec);
    }
    (void)ucetStrany;
}

// Translates a grid and column number into a field name for DBGridColExit. The position of the
// grid in DBGridU052 also selects its model in ModelU052, so the two must stay in the same order.
void TFormU11::sloupecOpusten(QTableView* grid, int staryStlpec)
{
    const int z = int(std::find(DBGridU052.begin(), DBGridU052.end(), grid) - DBGridU052.begin());
    // An unknown grid gives the position past the last one, which this test catches.
    if (z < 0 || z > 5) return;
    const QString pole = ModelU052[size_t(z)]->fieldName(staryStlpec);
    if (!pole.isEmpty()) DBGridColExit(pole);
}

// ---------------------------------------------------------------- the check of a line

void TFormU11::KontrolaRadku()
{
    radErr = false;
    radTxt.clear();
    radFld.clear();
    auto chyba = [this](const QString& t, const QString& f) {
        radErr = true;
        radTxt = t;
        radFld = f;
    };
    // Checks the account of one side and everything its flags in the chart of accounts require.
    // The account has to be found first, since the flags are read from its row.
    auto strana = [&](const QString& s) -> bool {
        const QString ucet = pravText(U052, QStringLiteral("UCET") + s);
        bool nalezeno = false;
        pravHodnotaCis("HC01", ucet, {}, "UCET", &nalezeno);
        if (!nalezeno) {
            chyba(QStringLiteral("účet není v účtové osnově"), QStringLiteral("UCET") + s);
            return false;
        }
        if (pravHodnotaCis("HC01", ucet, {}, "SALDO") == QLatin1String("1")
            && U052.FieldByName(QStringLiteral("FAKTURA") + s).AsInt64() == 0) {
            chyba(QStringLiteral("saldokontní účet - musíte zadat párovací symbol"), QStringLiteral("FAKTURA") + s);
            return false;
        }
        // Centre, analytics and activity are required only for accounts flagged STRVYK "A", and
        // each only when its list has rows and its setting is 1.
        if (pravHodnotaCis("HC01", ucet, {}, "STRVYK") == QLatin1String("A")) {
            bool ok = false;
            const QString stred = pravText(U052, QStringLiteral("STRED") + s);
            if (pravMaRadky("HC51") && TU001.UctStred == 1) {
                pravHodnotaCis("HC51", stred, {}, "STRED", &ok);
                if (!ok) { chyba(QStringLiteral("středisko není v číselníku"), QStringLiteral("STRED") + s); return false; }
            }
            if (pravMaRadky("HC52") && TU001.UctAnal == 1) {
                // Looked up by centre and analytics together, so a code belonging to another
                // centre fails.
                pravHodnotaCis("HC52", stred, pravText(U052, QStringLiteral("ANAL") + s), "ANAL", &ok);
                if (!ok) { chyba(QStringLiteral("analytika střediska není v číselníku"), QStringLiteral("ANAL") + s); return false; }
            }
            if (pravMaRadky("HC53") && TU001.UctVykon == 1) {
                pravHodnotaCis("HC53", pravText(U052, QStringLiteral("VYKON") + s), {}, "VYKON", &ok);
                if (!ok) { chyba(QStringLiteral("výkon není v číselníku"), QStringLiteral("VYKON") + s); return false; }
            }
        }
        if (pravHodnotaCis("HC01", ucet, {}, "ZAK") == QLatin1String("A") && pravMaRadky("V021") && TU001.UctZak == 1) {
            bool ok = false;
            pravHodnotaCis("V021", pravText(U052, QStringLiteral("ZAKAZKA") + s), {}, "ZAKAZKA", &ok);
            if (!ok) { chyba(QStringLiteral(" zakázka není v číselníku"), QStringLiteral("ZAKAZKA") + s); return false; }
        }
        return true;
    };
    if (!strana(QStringLiteral("M"))) return;
    // Only on TypObecny2 is the D side checked line by line as well.
    if (typDok == TypObecny2 && !strana(QStringLiteral("D"))) return;
    if (typDok == TypBanka) {
        const QDate d = U052.FieldByName(QStringLiteral("DATUM")).AsDate();
        // The payment date must lie within the accounting year; a bound that is not set does not
        // limit it.
        if (!d.isValid() || (TS001.Datum0101.isValid() && d < TS001.Datum0101) || (TS001.Datum3112.isValid() && d > TS001.Datum3112)) {
            chyba(QStringLiteral(" datum platby je mimo aktuální účetní rok"), QStringLiteral("DATUM"));
            return;
        }
        const QString dp = pravText(U052, QStringLiteral("DP"));
        if (dp.isEmpty()) {
            chyba(QStringLiteral(" není zadán druh zúčtování"), QStringLiteral("DP"));
            return;
        }
        if (pravMaRadky("UC21")) {
            bool ok = false;
            pravHodnotaCis("UC21", dp, {}, "DP", &ok);
            if (!ok) {
                chyba(QStringLiteral(" chybný druh zúčtování"), QStringLiteral("DP"));
                return;
            }
        }
    }
    if (typDok == TypPokladna) {
        const QString ucet = pravText(U052, QStringLiteral("UCETM"));
        if (znak == u'V' && ucet.startsWith(QLatin1String("311"))
            && ui::Question(QStringLiteral("POZOR ! Účet 311 - výdajový doklad !\rOpravit zaúčtování úhrady ?")))
            chyba(QString(), QStringLiteral("UCETM"));
        else if (znak == u'P' && ucet.startsWith(QLatin1String("321"))
                 && ui::Question(QStringLiteral("POZOR ! Účet 321 - příjmový doklad !\rOpravit zaúčtování úhrady ?")))
            chyba(QString(), QStringLiteral("UCETM"));
    }
}

// Decides whether the document may be written, reporting through chybaZap. The checks run from the
// document as a whole to its period and date, and then to the single lines, so the costlier pass
// over the lines starts only when the rest is in order.
void TFormU11::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    // Assumed to have failed from here on: every early return below blocks the write, and only
    // reaching the end clears the flag.
    chybaZap = true;
    // The line still being entered has to be stored first, or it would be missing from the totals
    // and the checks.
    if (U052.state() != MemTable::State::Browse && !U052.Post()) return;
    if (U052.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou zadány žádné položky, doklad není možné zapsat !"));
        return;
    }
    PrepocetSouctu();
    // Both sides must be equal for every type except the bank, whose lines are not meant to
    // balance among themselves.
    if (typDok != TypBanka && celkMD != celkDAL) {
        ui::ShowMessage(QStringLiteral("Doklad není vyrovnaný (MD <> DAL) !"));
        return;
    }
    if (typDok == TypBanka && bF2) {
        // A new statement is checked against the account's balance, not by its sides.
        const Currency kontrola = U051.FieldByName(QStringLiteral("KC")).isNull() ? Currency() : U051.FieldByName(QStringLiteral("KC")).AsCurrency();
        // Expected is the opening balance plus DAL less MD: 1000 with DAL 500 and MD 200 gives
        // 1300. A difference can be confirmed by the user and does not stop the write by itself.
        if (kontrola != zust + celkDAL - celkMD
            && !ui::Question(QStringLiteral("Nesouhlasí kontrolní součet se zůstatkem !\rOpravdu chcete zapsat doklad ?")))
            return;
        const QString mena = U051.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
        const Currency kontrolaCm = U051.FieldByName(QStringLiteral("CM")).isNull() ? Currency() : U051.FieldByName(QStringLiteral("CM")).AsCurrency();
        // A foreign-currency statement is checked a second time in its own currency, because the
        // crown amounts may agree while the currency ones do not.
        if (!mena.isEmpty() && mena != QLatin1String("CZK") && kontrolaCm != zustCM + celkDALCM - celkMDCM
            && !ui::Question(QStringLiteral("Nesouhlasí kontrolní součet ") + mena + QStringLiteral(" se zůstatkem !\r")
                             + QStringLiteral("Opravdu chcete zapsat doklad ?")))
            return;
    }
    const int32_t obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    // TU001.Obdobi is the earliest period still open; an equal period is allowed.
    if (obdobi < TU001.Obdobi) {
        ui::ShowMessage(QStringLiteral("Nelze zapisovat do již uzavřených období !"));
        return;
    }
    if (obdobi / 100 > TU001.Rok) {
        ui::ShowMessage(QStringLiteral("Nelze účtovat do příštích let !"));
        return;
    }
    const QDate datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    // The years are compared as text, which gives the numeric order because the year is padded to
    // four digits.
    if (datum.isValid() && QString::number(datum.year()).rightJustified(4, QLatin1Char('0')) < TH002.Rok.str().trimmed()) {
        ui::ShowMessage(QStringLiteral("Datum zaúčtování je menší ne aktuální rok !"));
        return;
    }
    // Each line in turn; the first failure is shown and its field focused.
    for (int r = 1; r <= U052.RecordCount(); ++r) {
        // KontrolaRadku reads the current record, so the table is moved to each line. Records are
        // counted from 1 and grid rows from 0, hence r - 1 below.
        U052.setRecNo(r);
        KontrolaRadku();
        if (radErr) {
            chybaZap = true;
            if (!radTxt.isEmpty()) ui::ShowMessage(QStringLiteral("Chyba:\r") + radTxt);
            if (QTableView* g = mrizka()) {
                const int sl = static_cast<MemTableModel*>(g->model())->columnOf(radFld);
                // The field may have no column in the grid of this tab; then only the grid gets
                // the focus.
                if (sl >= 0) g->setCurrentIndex(g->model()->index(r - 1, sl));
                g->setFocus();
            }
            return;
        }
    }
    chybaZap = false;
}

// ---------------------------------------------------------------- keys

void TFormU11::nastavEditoryRadku(QTableView* grid)
{
    // The filter on the grid catches keys while no cell is open; the delegate covers the time when
    // an editor has the focus.
    grid->installEventFilter(this);
    // setItemDelegate does not take ownership, so the grid is given as the parent and deletes the
    // delegate with itself.
    grid->setItemDelegate(new EditorRadku(this, grid));
}

// Filters a character typed into an open cell by the type of its column. False hands the key back
// to the editor, as for keys without text, commands with Ctrl and columns that are no field of
// U052.
bool TFormU11::klavesaBunky(QLineEdit* editor, QKeyEvent* k)
{
    QTableView* g = mrizka();
    if (!g || k->text().isEmpty() || !porizuje() || prikazEditu(k)) return false;
    const QString pole = ModelU052[size_t(PageControl2->currentIndex())]->fieldName(g->currentIndex().column());
    const int f = U052.fieldIndex(pole);
    if (f < 0) return false;
    // The original character is kept next to the filtered one, because VlozFiltrovanyZnak is given
    // both to decide what goes into the editor.
    const QChar puvodni = k->text().at(0);
    QChar c = puvodni;
    FiltrujPodleTypu(editor, U052.fieldDef(f).type, c);
    if (pole == QLatin1String("MENA") || pole == QLatin1String("CISLO")) c = c.toUpper();
    return VlozFiltrovanyZnak(editor, puvodni, c);
}

// Sorts the events of the watched widgets, from the most specific to the general: the cash list,
// cell editors, header fields, the bank grid, then all line grids. Cell editors have to be
// recognised before header fields, as both are line edits. True means that the key is used up.
bool TFormU11::eventFilter(QObject* o, QEvent* e)
{
    if (DBGrid52 && o == DBGrid52 && e->type() == QEvent::KeyPress && seznamPokladnyKlavesa(static_cast<QKeyEvent*>(e)))
        return true;
    if (auto* ed = qobject_cast<QLineEdit*>(o); ed && e->type() == QEvent::KeyPress && ed->property("bunkaRadku").toBool())
        return klavesaBunky(ed, static_cast<QKeyEvent*>(e));
    if (auto* ed = qobject_cast<QLineEdit*>(o); ed && ed->property("pole").isValid()) {
        const QString pole = ed->property("pole").toString();
        // Focus changes drive the header rules, so they run no matter whether the field was left
        // by key, by mouse or from code.
        if (e->type() == QEvent::FocusIn) DBEditEnter(pole);
        else if (e->type() == QEvent::FocusOut) DBEditExit(pole);
        else if (e->type() == QEvent::KeyPress && porizuje()) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Moving the focus makes the field lose it, and DBEditExit runs from that event.
                focusNextChild();
                return true;
            }
            // Tab leaves the field as Enter does: the field's rules run as it is left.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return TFormH90::eventFilter(o, e);
            if (!k->text().isEmpty() && U051.isActive() && !prikazEditu(k)) {
                QChar c = k->text().at(0);
                FiltrujPodleTypu(ed, U051.FieldByName(pole).type(), c);
                // A null character means that the field's type does not admit the key, so it is
                // swallowed before the edit sees it.
                if (c.isNull()) return true;
            }
        }
        return TFormH90::eventFilter(o, e);
    }
    if (DBGridU052[3] && o == DBGridU052[3] && e->type() == QEvent::KeyPress) {
        // The bank lines: F7 opens the line's invoice, F8 lists invoices to pair.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F7 && !(k->modifiers() & Qt::ShiftModifier)) {
            UkazFakturuF7(false);
            return true;
        }
        // The modifiers are passed on, so Shift or Alt can alter the search, while Ctrl+F8 is left
        // to others. F7 above works outside an entry too.
        if (k->key() == Qt::Key_F8 && porizuje() && !(k->modifiers() & Qt::ControlModifier)) {
            HledejFakturyF8(k->modifiers());
            return true;
        }
    }
    if (auto* g = qobject_cast<QTableView*>(o); g && e->type() == QEvent::KeyPress && porizuje()
                                                 && std::find(DBGridU052.begin(), DBGridU052.end(), g) != DBGridU052.end()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Done before the row changes, otherwise the text still in the editor would be missing
        // when the line is stored.
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) zapisEditor(g);
        if (k->modifiers() == Qt::NoModifier) {
            // F2 edits the line, F4 takes the column's value from the line buffer,
            // Insert puts the line before the current one into the buffer.
            if (k->key() == Qt::Key_F2) {
                if (U052.state() == MemTable::State::Browse && !U052.IsEmpty()) U052.Edit();
                return true;
            }
            // F4 acts only while the buffer holds a row in Insert state; otherwise the key goes on
            // to the handling below.
            if (k->key() == Qt::Key_F4 && U052F4.isActive() && U052F4.state() == MemTable::State::Insert) {
                if (U052.state() == MemTable::State::Browse && !U052.IsEmpty()) U052.Edit();
                PrevezmiHodnotu(U052, U052F4, g);
                return true;
            }
            if (k->key() == Qt::Key_Insert) {
                try {
                    predchoziDoBuferu();
                } catch (const MemTableError&) {   // the line being left was refused: it stays open
                }
                return true;
            }
            // Esc (no editor open) undoes the line's changes: a new line disappears.
            if (k->key() == Qt::Key_Escape && U052.state() != MemTable::State::Browse) {
                polozkaZrusena(false);
                return true;
            }
        }
        // Also true for an empty grid, where row -1 meets a count of 0, so Down starts the first
        // line there.
        const bool posledni = g->currentIndex().row() >= g->model()->rowCount() - 1;
        // Down on the last row, or Enter in its last column, opens a new line.
        if ((k->key() == Qt::Key_Down && posledni) || ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && posledni
                                                        && g->currentIndex().column() >= g->model()->columnCount() - 1)) {
            NovaPolozka();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const QModelIndex i = g->currentIndex();
            // Enter goes to the next column, and from the last column to the first one of the next
            // row: with 8 columns, column 7 of row 2 leads to column 0 of row 3.
            const QModelIndex n = i.column() + 1 < g->model()->columnCount() ? i.sibling(i.row(), i.column() + 1)
                                                                            : i.sibling(i.row() + 1, 0);
            if (n.isValid()) g->setCurrentIndex(n);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// ---------------------------------------------------------------- leaving a line, the line buffer

void TFormU11::radekOpusten(QTableView* grid, int radek)
{
    // Moving the table may change the grid's selection and call this method again, so the nested
    // call is ignored.
    if (opoustimRadek_) return;
    opoustimRadek_ = true;
    try {
        U052.moveToShownRow(radek);
    } catch (const MemTableError&) {   // the line was refused on storing: it stays being entered
    }
    opoustimRadek_ = false;
    const int r = U052.shownCurrentRow();
    const QModelIndex i = grid->currentIndex();
    // If the line was refused, the table still stands on it while the grid has moved on. The grid
    // is brought back to the table's row, keeping the column.
    if (r >= 0 && i.isValid() && i.row() != r) grid->setCurrentIndex(grid->model()->index(r, i.column()));
}

// Gives the buffer the same fields as U052 before it is opened. The definitions are copied only
// when the field counts differ, so a buffer already prepared is reused.
void TFormU11::otevriBufer()
{
    if (U052F4.fieldCount() != U052.fieldCount()) KopirujFieldDefs(U052F4, U052);
    if (!U052F4.isActive()) U052F4.Open();
}

void TFormU11::radekDoBuferu()
{
    if (!U052.isActive() || U052.IsEmpty() || startPor) return;
    otevriBufer();
    // Emptied first, so the buffer holds just the line copied last.
    U052F4.EmptyTable();
    PridejVetu(U052, U052F4);
}

void TFormU11::predchoziDoBuferu()
{
    // Nothing is copied while the program itself is filling the lines or outside an entry.
    if (!U052.isActive() || U052.ControlsDisabled() || startPor || !porizuje()) return;
    otevriBufer();
    KopirujPredchozi(U052, U052F4);
}

// ---------------------------------------------------------------- list keys

void TFormU11::keyPressEvent(QKeyEvent* e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const int p = PageControl1->currentIndex();
    if (!porizuje()) {
        // Shift with an arrow steps through documents on the first two tabs, but not during an
        // entry, where that would leave the unfinished document.
        if (shift && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && (p == 0 || p == 1)) {
            PresunNaDoklad(e->key() == Qt::Key_Down);
            return;
        }
    }
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
        // Paging steps between documents only with Shift on the second tab outside an entry; in
        // every other case the key is dropped.
        if (shift && p == 1 && !porizuje()) PresunNaDoklad(e->key() == Qt::Key_PageDown);
        return;   // the book base's own stepping does not run in this window
    }
    TFormH90::keyPressEvent(e);
}
