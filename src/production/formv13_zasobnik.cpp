// The production order book's clipboard of lines: recounted from the bill of
// materials, a component replaced, lines typed, picked, copied and inserted;
// the keys of the grids.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include "books/vyber.h"
#include "platform/ui.h"
#include "production/formvd2.h"
#include "production/kusovnik.h"
#include "production/sluzbakusovniku.h"
#include "shared/context/datamodule1.h"

using namespace prikazyokno;

// The bill is read for quantity 1 and goes into the clipboard, not into the order; its lines reach
// prikaz_ when btnVlozitClick is used. A message from the bill ends the method before the
// clipboard is changed.
void TFormV13::btnPrepocetClick()
{
    if (!upravy() || prikaz_.cisloVP.isEmpty()) return;
    std::vector<RadekPrikazu> rozpis;
    QString zprava;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        rozpis = prikazy::RadkyZKusovniku(data, prikaz_.cisloVP, Currency::fromInt(1), &zprava);
    }
    if (!zprava.isEmpty()) return ui::ShowMessage(zprava);
    // a product without a bill leaves the clipboard as it was
    if (!rozpis.empty()) zasobnik_ = rozpis;
    zpusVlozit_ = QStringLiteral("0");
    zobrazZasobnik();
    LabelZkopirovano->setText(prikaz_.cisloVP);
    LabelSkupina->setText(txtP13("rozpis kusovníku"));
    Zalozky->setCurrentIndex(1);
}

// The chosen item replaces the number, name, description, unit and group of the current line,
// while the remaining fields, such as the quantity, stay as they were.
void TFormV13::btnZamenaClick()
{
    if (!upravy() || Zalozky->currentIndex() != 0) return;
    const int r = GridRadky->currentRow();
    // The grid's current row can be -1 or lie past the lines, so it is checked before it is used
    // as an index.
    if (r < 0 || r >= int(prikaz_.radky.size())) return;
    const TVybranaHodnota h = VyberHodnotu(QString(), QStringLiteral("CISLO"), QStringLiteral("S010"),
                                           prikazy::DotazPolozekDruhu(QStringLiteral("1")), true);
    if (!h.prijato || h.radek.isEmpty()) return;
    RadekPrikazu& x = prikaz_.radky[size_t(r)];
    auto v = [&](const char* n) { return h.radek.value(QLatin1String(n)).toString().trimmed(); };
    // The old number is copied before x is overwritten, because the log text names both items.
    const QString stare = x.cislo;
    x.cislo = v("CISLO");
    x.nazev = v("NAZEV");
    x.popis = v("POPIS");
    x.mj = v("MJ");
    x.skup = v("STAT2").left(1).toUpper();
    pridejZmenu(txtP13("Záměna položky: %1 -> %2").arg(stare, x.cislo));
    zobrazRadky();
    GridRadky->setCurrentCell(r, pMnoz);
}

// This takes over one edited cell of the clipboard. A refused value is undone by drawing the grid
// again from zasobnik_, which still has the old one. Zero is accepted as a quantity and a negative
// number is not; a group may be empty or one character from Skupiny, so a two-letter text is
// refused.
void TFormV13::zmenaZasobniku(int r, int c)
{
    if (r < 0 || r >= int(zasobnik_.size())) return;
    RadekPrikazu& x = zasobnik_[size_t(r)];
    const QString t = bunkaP(GridZasobnik, r, c);
    if (c == pCislo || c == pNazev || c == pPopis) {
        if (!t.isEmpty()) vyberDoZasobniku(r, c);
        return;
    }
    if (c == pMnoz) {
        const std::optional<Currency> m = kusovniky::MnozstviZTextu(t);
        if (!m || *m < Currency()) {
            ui::ShowMessage(txtP13("„%1“ není množství !").arg(t.left(20)));
            return zobrazZasobnik();
        }
        x.mnoz = *m;
    } else if (c == pSkup) {
        const QString s = t.toUpper();
        if (s.size() > 1 || (!s.isEmpty() && !prikazy::Skupiny.contains(s))) {
            ui::ShowMessage(txtP13("Skupina „%1“ není povolena (1, 3, 9, A–I, K) !").arg(t.left(5)));
            return zobrazZasobnik();
        }
        x.skup = s;
    } else if (c == pMJ) x.mj = t.left(3);
    // the last row filled: a new one below
    if (r == int(zasobnik_.size()) - 1 && !x.cislo.isEmpty()) {
        // push_back may move the elements, so the reference x must not be used after this point.
        zasobnik_.push_back({});
        zobrazZasobnik();
    }
}

// The typed text becomes a search for an item. A leading asterisk asks for a match inside the
// text: *OS searches for OS with uvnitr set. Each early return redraws the grid from zasobnik_, so
// an abandoned search leaves no typed text behind.
void TFormV13::vyberDoZasobniku(int r, int c)
{
    QString text = bunkaP(GridZasobnik, r, c).toUpper();
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = c == pNazev ? QStringLiteral("NAZEV") : c == pPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    // The length is measured after the asterisk is gone: up to 40 characters for a description, 15
    // for a number or a name.
    if (text.isEmpty() || text.size() > (podle == u"POPIS" ? 40 : 15)) return zobrazZasobnik();
    const bool polotovar = CheckPolotovar->isChecked();
    const TVybranaHodnota h = VyberHodnotu(text, podle, QStringLiteral("S010"),
                                           prikazy::DotazPolozek(podle, uvnitr, polotovar ? QStringLiteral("2") : QStringLiteral("1")),
                                           false, {{QStringLiteral("S"), text}});
    if (!h.prijato || h.radek.isEmpty()) return zobrazZasobnik();
    auto v = [&](const char* n) { return h.radek.value(QLatin1String(n)).toString().trimmed(); };
    if (polotovar) {
        const QString cislo = v("CISLO");
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("DialogPolotovar"));
        d.setWindowTitle(txtP13("Vkládání polotovaru ") + cislo);
        d.setLabelText(txtP13("Zadej množství"));
        if (SpustDialog(d) != QDialog::Accepted) return zobrazZasobnik();
        const Currency mnoz = kusovniky::MnozstviZTextu(d.textValue()).value_or(Currency());
        // An unreadable quantity was turned into zero above, so this one test refuses it together
        // with zero and negative numbers.
        if (mnoz <= Currency()) return zobrazZasobnik();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        QString zprava;
        const std::vector<RadekPrikazu> rozpis = prikazy::RadkyZKusovniku(data, cislo, mnoz, &zprava, true);
        if (!zprava.isEmpty()) {
            ui::ShowMessage(zprava);
            return zobrazZasobnik();
        }
        // The row used for the search gives way to the components, which go to the end. With one
        // line and the blank row, r = 1 and a bill of three, the clipboard has 1 + 3 lines, and
        // the step below adds a new blank row as the fifth. This is done after the last exit that
        // can fail, so a failed bill changes nothing.
        zasobnik_.erase(zasobnik_.begin() + r);
        zasobnik_.insert(zasobnik_.end(), rozpis.begin(), rozpis.end());
        pridejZmenu(prikazy::TextPolotovaru(cislo, mnoz));
    } else {
        RadekPrikazu& x = zasobnik_[size_t(r)];
        x.cislo = v("CISLO");
        x.nazev = v("NAZEV");
        x.popis = v("POPIS");
        x.mj = v("MJ");
        x.skup = v("STAT2").left(1).toUpper();
        x.mnoz = Currency::fromInt(1);
    }
    // The clipboard keeps a row without a number at its end for the next entry; an erased or
    // filled last row is made up for here.
    if (zasobnik_.empty() || !zasobnik_.back().cislo.isEmpty()) zasobnik_.push_back({});
    zobrazZasobnik();
    GridZasobnik->setCurrentCell(polotovar ? 0 : r, polotovar ? pMJ : pMnoz);
}

// The remembered event is compared by address, since Qt passes a key the grid ignored on to its
// parents as the same object. The pointer is cleared at once, because a later event could get the
// same address.
void TFormV13::keyPressEvent(QKeyEvent* e)
{
    // F2 during an entry adds lines through the clipboard; one a grid passed on (no cell to edit) does nothing
    const bool zMrizky = e == f2ZMrizky_;
    f2ZMrizky_ = nullptr;
    if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::NoModifier) {
        btnSklKartaClick();
        return;
    }
    // the group buttons' keys work while their buttons do
    if ((e->key() == Qt::Key_F7 || e->key() == Qt::Key_F4) && e->modifiers() == Qt::ShiftModifier) {
        // Shift+F7 loads group A and Shift+F4 group B. With the button disabled the key is still
        // used up and does not reach the base class.
        QPushButton* b = e->key() == Qt::Key_F7 ? btnSkupA : btnSkupB;
        if (b && b->isEnabled()) NactiRozpisSkupiny(e->key() == Qt::Key_F7 ? QStringLiteral("A") : QStringLiteral("B"));
        return;
    }
    if (upravy() && e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        if (zMrizky) return;
        // btnDoplnClick disables this button, so a second F2 cannot empty a clipboard that is
        // being filled.
        if (btnDopln->isEnabled()) btnDoplnClick();
        return;
    }
    TFormH90::keyPressEvent(e);
}

// The filter sees keys before the grids do, which lets it note an F2 in f2ZMrizky_ for
// keyPressEvent; another key in a grid clears the note. It also stores the text a header field has
// on entry, which KontrolaPredZap compares with the text at the time of writing.
bool TFormV13::eventFilter(QObject* o, QEvent* e)
{
    // in a grid F2 edits the current cell
    if ((o == GridRadky || o == GridZasobnik) && e->type() == QEvent::KeyPress)
        f2ZMrizky_ = static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 ? e : nullptr;

    // the plan's days take digits only
    if ((o == EditPlanDny || o == EditSpotrDny) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool cislice = t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
        // the editing keys (Backspace, Tab, Enter, the arrows, Ctrl+A) pass, every other character not
        const bool ridici = t.isEmpty() || t[0] < QLatin1Char(' ') || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!cislice && !ridici) return true;
    }
    // the note is told when it is left
    if (o == MemoPoznamka && e->type() == QEvent::FocusOut && bF9) zalogujHlavicku();
    if (e->type() == QEvent::FocusIn)
        if (auto* l = qobject_cast<QLineEdit*>(o); l && pole.key(l, QString()) != QString()) naVstupu_.insert(l, l->text());
    // Delete during entry takes the current line out, with its log text
    if (o == GridRadky && e->type() == QEvent::KeyPress && upravy() && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        const int r = GridRadky->currentRow();
        if (r >= 0 && r < int(prikaz_.radky.size())) {
            // The log text is made from the line, so it has to come before the erase.
            pridejZmenu(prikazy::TextVymazu(prikaz_.radky[size_t(r)]));
            prikaz_.radky.erase(prikaz_.radky.begin() + r);
            zobrazRadky();
        }
        // Delete is used up even on a row that has no line, so the grid does not handle it as
        // well.
        return true;
    }
    return TFormH90::eventFilter(o, e);
}

// Adding starts from a single blank row and drops what the clipboard held. While doplnovani_ is
// set, btnKopirovat means cancel, as its caption says, and the buttons that would refill or insert
// the clipboard are off.
void TFormV13::btnDoplnClick()
{
    if (!upravy()) return;
    zpusVlozit_.clear();
    doplnovani_ = true;
    btnKopirovat->setText(txtP13("Zruš doplnění"));
    CheckPolotovar->setChecked(false);
    LabelZkopirovano->clear();
    zasobnik_ = {RadekPrikazu{}};
    zobrazZasobnik();
    btnVlozit->setEnabled(false);
    btnDopln->setEnabled(false);
    btnZamena->setEnabled(false);
    btnPrepocet->setEnabled(false);
    Zalozky->setCurrentIndex(1);
    GridZasobnik->setFocus();
    GridZasobnik->setCurrentCell(0, pCislo);
}

// The button has two roles, told apart by doplnovani_: it cancels the adding of lines after a
// question, or it copies a group of the current order into the clipboard.
void TFormV13::btnKopirovatClick()
{
    if (doplnovani_) {
        if (!ui::Question(txtP13("Opravdu zrušit doplnění položek ?"))) return;
        zasobnik_.clear();
        doplnovani_ = false;
        btnKopirovat->setText(txtP13("Kopírovat"));
        zobrazZasobnik();
        nastavPristup();
        Zalozky->setCurrentIndex(0);
        return;
    }
    const QString zdroj = aktualniPrikaz();
    if (zdroj.isEmpty()) return;
    std::vector<std::pair<QString, int>> skupiny;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        skupiny = prikazy::SkupinyPrikazu(tr, zdroj);
    }
    TFormVD2 d(skupiny, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString skup = d.Skupina();
    if (d.Prepsat()) {
        zasobnik_.clear();
        // Overwriting clears the collected groups together with the lines, so that zpusVlozit_
        // describes what is in the clipboard. Without it the new group is added to those copied
        // before.
        zpusVlozit_.clear();
    }
    // an empty row at the end is no line
    while (!zasobnik_.empty() && zasobnik_.back().cislo.isEmpty()) zasobnik_.pop_back();
    zpusVlozit_ = prikazy::PridejSkupinu(zpusVlozit_, skup);
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const std::vector<RadekPrikazu> r = prikazy::RadkyPrikazu(tr, zdroj, skup);
    zasobnik_.insert(zasobnik_.end(), r.begin(), r.end());
    LabelZkopirovano->setText(zdroj);
    zobrazZasobnik();
}

// Rows without a number are left out through a local copy, and zasobnik_ itself stays, so the same
// lines can be inserted into another order.
void TFormV13::btnVlozitClick()
{
    std::vector<RadekPrikazu> zasobnik;
    for (const RadekPrikazu& r : zasobnik_)
        if (!r.cislo.isEmpty()) zasobnik.push_back(r);
    if (zasobnik.empty()) return;
    if (!upravy()) {
        const QString c = aktualniPrikaz();
        if (c.isEmpty() || !ui::Question(txtP13("Opravdu vložit položky ze zásobníku do rozpisu položky %1 ?").arg(c))) return;
        // Outside an entry the correction has to be opened before the insertion, because
        // StartPorizeni reads prikaz_ again and would drop lines put in earlier. If the correction
        // did not start, nothing is inserted.
        btnOpravitClick();
        if (!upravy()) return;
    }
    doplnovani_ = false;
    btnKopirovat->setText(txtP13("Kopírovat"));
    QStringList texty;
    prikazy::VlozZeZasobniku(prikaz_.radky, zasobnik, zpusVlozit_, texty);
    for (const QString& t : texty) pridejZmenu(t);
    zobrazRadky();
    nastavPristup();
    Zalozky->setCurrentIndex(0);
}
