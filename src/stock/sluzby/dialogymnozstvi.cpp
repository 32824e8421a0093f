// The two quantity dialogs of the line entry and their registration.
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>
#include "platform/ui.h"
#include "shared/text/filtryklaves.h"
#include "stock/sluzby/formsdp.h"
#include "stock/sluzby/formseg.h"

namespace {

// Decodes the literal as UTF-8, so that labels with Czech letters such as "Zůstatek" come out
// right.
QString tDm(const char* t) { return QString::fromUtf8(t); }

// An amount as the dialogs show it: Czech decimal comma, no trailing zeros.
QString textMnozstvi(Currency c)
{
    // Written with four decimals and then shortened: "2,5000" becomes "2,5".
    QString s = c.toString(4, QLatin1Char(','));
    // Zeros are cut only behind a comma; without this test a whole "100" would shrink to "1".
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        // When all the decimals were zeros the comma is left at the end: "3,0000" is "3," here and
        // ends as "3".
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

// What an edit holds as an amount; empty and what is no amount count 0 (the
// key filter has refused such a text on Enter already).
Currency castkaEditu(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    // Spaces between digit groups are allowed, so "1 250,5" is read as 1250,5.
    t.remove(QLatin1Char(' '));
    if (t.isEmpty() || !ChybaCisla(t, MemFieldType::Currency).isEmpty()) return {};
    // A text that passes the check and still cannot be parsed also counts as 0.
    return Currency::parse(t).value_or(Currency());
}

// A result no amount field can hold: an entry of absurd size.
bool mimoRozsah(double v) { return !std::isfinite(v) || std::fabs(v) >= 1e14; }

// One entry takes two grid columns, the label in `sloupec` and the edit beside it, so callers
// place entries at columns 0, 2 and 4.
QLineEdit* pridejPole(QGridLayout* g, int radek, int sloupec, const QString& popis, const char* jmeno, bool jenCteni,
                      QWidget* rodic)
{
    auto* l = new QLabel(popis, rodic);
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setAlignment(Qt::AlignRight);
    if (jenCteni) {
        e->setReadOnly(true);
        // Without a focus policy the field is left out of Tab and is skipped by naDalsi as well.
        e->setFocusPolicy(Qt::NoFocus);
    }
    l->setBuddy(e);
    g->addWidget(l, radek, sloupec);
    g->addWidget(e, radek, sloupec + 1);
    return e;
}

void pridejTlacitka(QDialog* d, QVBoxLayout* v, QPushButton*& ok, QPushButton*& storno)
{
    auto* tl = new QHBoxLayout;
    ok = new QPushButton(tDm("OK"), d);
    ok->setObjectName(QStringLiteral("btnOK"));
    storno = new QPushButton(tDm("Storno (Esc)"), d);
    storno->setObjectName(QStringLiteral("btnStorno"));
    for (QPushButton* b : {ok, storno}) {
        // In a QDialog a push button is auto-default unless told otherwise, and Enter would press
        // it; here Enter belongs to the entries' key filter.
        b->setAutoDefault(false);
        // A click leaves the focus in the entry being typed, so that entry gets no FocusOut.
        // Whatever leaving it would do has to be done by the click handler.
        b->setFocusPolicy(Qt::NoFocus);
        tl->addWidget(b);
    }
    v->addLayout(tl);
}

// A key press in a number entry through the decimal filter: true when the
// press is done with; `dalsi` set when Enter asks to move on.
bool klavesaCisla(QLineEdit* e, QEvent* ev, bool& dalsi)
{
    // Cleared on every path, so a caller never acts on an old value.
    dalsi = false;
    if (ev->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(ev);
    // Escape is left to QDialog, which answers it with reject().
    if (k->key() == Qt::Key_Escape) return false;
    switch (ZpracujKlavesu(e, k, [](QChar& c) { FiltrujDesetinne(c); })) {
    case KlavesaEditu::Nezpracovana: return false;
    case KlavesaEditu::Spotrebovana: return true;
    case KlavesaEditu::Dalsi: dalsi = true; return true;
    }
    return false;
}

// The focus to an entry with its text selected, so that typing replaces it.
void naPole(QLineEdit* e)
{
    // setFocus sends FocusOut to the entry being left before it returns, so that entry's
    // recalculation runs first and selectAll then selects the final text.
    e->setFocus();
    e->selectAll();
}

// The next entry by Tab order, its text selected.
void naDalsi(QWidget* d, QWidget* od)
{
    // The focus chain is a ring: from the last entry the search comes round to the first. The
    // limit of 64 steps ends it when no entry qualifies.
    QWidget* w = od->nextInFocusChain();
    for (int i = 0; w && i < 64; ++i, w = w->nextInFocusChain()) {
        auto* e = qobject_cast<QLineEdit*>(w);
        // Labels and buttons fail the cast; read-only fields fail on their focus policy, and a
        // disabled entry is passed over.
        if (e && e->window() == d && e->isEnabled() && e->focusPolicy() != Qt::NoFocus && e->isVisible()) {
            naPole(e);
            return;
        }
    }
}

} // namespace

// ---------------------------------------------------------------- TFormSDP

TFormSDP::TFormSDP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDP"));
    setWindowTitle(tDm("Zadání množství položky"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    Popisek = new QLabel(this);
    Popisek->setObjectName(QStringLiteral("Popisek"));
    v->addWidget(Popisek);
    auto* g = new QGridLayout;
    Zust = pridejPole(g, 0, 0, tDm("Zůstatek"), "Zust", true, this);
    MJ = pridejPole(g, 0, 2, tDm("MJ"), "MJ", true, this);
    KOEFMJ = pridejPole(g, 1, 0, tDm("MJ v balení"), "KOEFMJ", true, this);
    // Shown as a plain label with its own caption, since it is a notice and not a value to enter.
    Rozbal = new QLabel(this);
    Rozbal->setObjectName(QStringLiteral("Rozbal"));
    g->addWidget(new QLabel(tDm("Rozbalení"), this), 1, 2);
    g->addWidget(Rozbal, 1, 3);
    MnozBal = pridejPole(g, 2, 0, tDm("Počet balení"), "MnozBal", false, this);
    MnozMJ = pridejPole(g, 2, 2, tDm("+ počet MJ"), "MnozMJ", false, this);
    Mnoz = pridejPole(g, 3, 0, tDm("Množství celkem"), "Mnoz", false, this);
    v->addLayout(g);
    pridejTlacitka(this, v, btnOK, btnStorno);
    // Only the entries that can be edited are filtered; the read-only fields need neither the key
    // filter nor a recalculation.
    for (QLineEdit* e : {MnozBal, MnozMJ, Mnoz}) e->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The button takes no focus, so the entry just typed has not been recalculated by leaving
        // it; without this call the total would miss it.
        Prepocitej();
        done(OK);
    });
    connect(btnStorno, &QPushButton::clicked, this, [this] { done(Storno); });
}

void TFormSDP::Nastav(const stock::ZadaniBaleni& z)
{
    // The whole input is kept, because Prepocitej needs the package coefficient and showEvent the
    // choice of the first entry. So Nastav has to run before the dialog is shown.
    z_ = z;
    setWindowTitle(z.titulek.isEmpty() ? tDm("Zadání množství položky") : z.titulek);
    Popisek->setText(z.popisek);
    Zust->setText(textMnozstvi(z.zust));
    MJ->setText(z.mj);
    KOEFMJ->setText(textMnozstvi(z.koefMJ));
    Rozbal->setText(z.rozbal);
    MnozBal->setText(textMnozstvi(z.mnozBal));
    MnozMJ->setText(textMnozstvi(z.mnozMJ));
    // When loose units are not allowed the entry is disabled; Prepocitej then counts it as 0 and
    // Enter goes from the packages straight to the total.
    MnozMJ->setEnabled(z.volneJednotky);
    Mnoz->setText(textMnozstvi(z.mnoz));
}

void TFormSDP::Vezmi(stock::ZadaniBaleni& z) const
{
    // Packages and loose units come from the last recalculation, the total from its own edit,
    // where it may have been typed by hand. The other members of `z` stay as they were.
    z.mnozBal = z_.mnozBal;
    z.mnozMJ = z_.mnozMJ;
    z.mnoz = castkaEditu(Mnoz);
}

void TFormSDP::Prepocitej()
{
    z_.mnozBal = castkaEditu(MnozBal);
    z_.mnozMJ = MnozMJ->isEnabled() ? castkaEditu(MnozMJ) : Currency();
    // The size is judged in double before CelkemBaleni is called: 3 packages of 12 plus 5 units
    // give 41. A coefficient under 1 counts as 1, so a missing one cannot hide a huge entry.
    const double odhad = z_.mnozBal.toDouble() * std::max(z_.koefMJ.toDouble(), 1.0) + z_.mnozMJ.toDouble();
    if (mimoRozsah(odhad)) {
        ui::ShowMessage(tDm("Zadané množství je příliš velké !"));
        // Both the kept values and the edits go back to 0, so that the total below is computed
        // from what the user sees.
        z_.mnozBal = z_.mnozMJ = Currency();
        MnozBal->setText(QStringLiteral("0"));
        MnozMJ->setText(QStringLiteral("0"));
    }
    Mnoz->setText(textMnozstvi(stock::CelkemBaleni(z_)));
}

bool TFormSDP::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QDialog::eventFilter(o, e);
    // Leaving the packages or the loose units renews the total. Leaving the total itself does not,
    // as that would overwrite a total typed by hand.
    if (e->type() == QEvent::FocusOut && edit != Mnoz) {
        Prepocitej();
        // False lets the edit handle its own loss of focus too.
        return false;
    }
    bool dalsi = false;
    if (!klavesaCisla(edit, e, dalsi)) return QDialog::eventFilter(o, e);
    if (dalsi) {
        if (edit == Mnoz) {
            // Enter in the total accepts it as it stands, without computing it again.
            done(OK);
        } else {
            Prepocitej();
            if (edit == MnozBal && MnozMJ->isEnabled()) naPole(MnozMJ);
            else naPole(Mnoz);
        }
    }
    // The key ends here; passed on, Enter would also reach the dialog.
    return true;
}

void TFormSDP::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // `zadani` 2 starts in the loose units, provided they are enabled; otherwise the packages come
    // first.
    QLineEdit* prvni = z_.zadani == 2 && MnozMJ->isEnabled() ? MnozMJ : MnozBal;
    naPole(prvni);
}

// Escape and closing the window both come through reject(), whose inherited result 0 is not one of
// Vysledek; they are reported as Storno instead.
void TFormSDP::reject() { done(Storno); }

// ---------------------------------------------------------------- TFormSEG

TFormSEG::TFormSEG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEG"));
    setWindowTitle(tDm("Zadání množství v jiné MJ"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    Popisek = new QLabel(this);
    Popisek->setObjectName(QStringLiteral("Popisek"));
    v->addWidget(Popisek);
    auto* g = new QGridLayout;
    // The row number grows with the last field of each row, so a field added to a row must go
    // before the one with `r++`.
    int r = 0;
    Zust = pridejPole(g, r, 0, tDm("Zůstatek"), "Zust", true, this);
    MJ = pridejPole(g, r++, 2, tDm("MJ"), "MJ", true, this);
    MnozAlt = pridejPole(g, r, 0, tDm("Množství v alt. MJ"), "MnozAlt", false, this);
    AltMJ = pridejPole(g, r, 2, tDm("Alt. MJ"), "AltMJ", true, this);
    KoefAltMJ = pridejPole(g, r++, 4, tDm("Alt. MJ / MJ"), "KoefAltMJ", false, this);
    MnozBal = pridejPole(g, r, 0, tDm("Počet balení"), "MnozBal", false, this);
    BalMJ = pridejPole(g, r, 2, tDm("Balení"), "BalMJ", true, this);
    KoefMJ = pridejPole(g, r++, 4, tDm("MJ v balení"), "KoefMJ", false, this);
    MnozPalet = pridejPole(g, r, 0, tDm("Počet palet"), "MnozPalet", false, this);
    KoefMJ2 = pridejPole(g, r++, 4, tDm("Balení na paletě"), "KoefMJ2", false, this);
    MNOZVAHA = pridejPole(g, r, 0, tDm("Hmotnost (kg)"), "MNOZVAHA", false, this);
    Vaha = pridejPole(g, r++, 4, tDm("kg / MJ"), "Vaha", false, this);
    MNOZOBJEM = pridejPole(g, r, 0, tDm("Objem (m3)"), "MNOZOBJEM", false, this);
    Objem = pridejPole(g, r++, 4, tDm("m3 / MJ"), "Objem", false, this);
    CenaAlt = pridejPole(g, r++, 0, tDm("Cena za zadanou MJ"), "CenaAlt", false, this);
    Mnoz = pridejPole(g, r, 0, tDm("Množství v MJ"), "Mnoz", false, this);
    Cena = pridejPole(g, r++, 2, tDm("Cena za MJ"), "Cena", false, this);
    v->addLayout(g);
    pridejTlacitka(this, v, btnOK, btnStorno);
    for (QLineEdit* e : {MnozAlt, KoefAltMJ, MnozBal, KoefMJ, MnozPalet, KoefMJ2, MNOZVAHA, Vaha, MNOZOBJEM, Objem,
                         CenaAlt, Mnoz, Cena})
        e->installEventFilter(this);
    // Tab follows the entries, each coefficient after its entry.
    setTabOrder(MnozAlt, KoefAltMJ);
    // Each call puts its second entry right behind its first, so the calls must follow the order
    // of the chain. naDalsi walks the same chain on Enter.
    setTabOrder(KoefAltMJ, MnozBal);
    setTabOrder(MnozBal, KoefMJ);
    setTabOrder(KoefMJ, MnozPalet);
    setTabOrder(MnozPalet, KoefMJ2);
    setTabOrder(KoefMJ2, MNOZVAHA);
    setTabOrder(MNOZVAHA, Vaha);
    setTabOrder(Vaha, MNOZOBJEM);
    setTabOrder(MNOZOBJEM, Objem);
    setTabOrder(Objem, CenaAlt);
    setTabOrder(CenaAlt, Mnoz);
    setTabOrder(Mnoz, Cena);
    // OK goes through the price step, so that the price is converted before the dialog closes.
    connect(btnOK, &QPushButton::clicked, this, [this] { OpustCenu(); });
    connect(btnStorno, &QPushButton::clicked, this, [this] { done(Storno); });
}

void TFormSEG::Nastav(const stock::ZadaniJineMJ& z)
{
    z_ = z;
    // No way is known until an amount other than 0 has been entered; a dialog confirmed before
    // that keeps the price in Cena as it is.
    cesta_ = stock::CestaJineMJ::Zadna;
    setWindowTitle(z.titulek.isEmpty() ? tDm("Zadání množství v jiné MJ") : z.titulek);
    Popisek->setText(z.popisek);
    Zust->setText(textMnozstvi(z.zust));
    MJ->setText(z.mj);
    AltMJ->setText(z.altMJ);
    BalMJ->setText(z.balMJ);
    KoefAltMJ->setText(textMnozstvi(z.koefAltMJ));
    KoefMJ->setText(textMnozstvi(z.koefMJ));
    KoefMJ2->setText(textMnozstvi(z.koefMJ2));
    Vaha->setText(textMnozstvi(z.vaha));
    Objem->setText(textMnozstvi(z.objem));
    // The amounts start from 0 whatever `z` holds in them. setText also clears the modified flag,
    // so merely passing through an entry computes nothing.
    for (QLineEdit* e : {MnozAlt, MnozBal, MnozPalet, MNOZVAHA, MNOZOBJEM, CenaAlt}) e->setText(QStringLiteral("0"));
    Mnoz->setText(textMnozstvi(z.mnoz));
    Cena->setText(textMnozstvi(z.cena));
}

void TFormSEG::Vezmi(stock::ZadaniJineMJ& z) const
{
    // Everything goes back, edited coefficients included. Quantity and price are then read from
    // their edits, because OpustCenu writes the converted price only there.
    z = z_;
    z.mnoz = castkaEditu(Mnoz);
    z.cena = castkaEditu(Cena);
}

void TFormSEG::NactiKoeficienty()
{
    // The coefficients can be edited in the dialog, so they are read again before each conversion,
    // together with the current quantity and price.
    z_.koefAltMJ = castkaEditu(KoefAltMJ);
    z_.koefMJ = castkaEditu(KoefMJ);
    z_.koefMJ2 = castkaEditu(KoefMJ2);
    z_.vaha = castkaEditu(Vaha);
    z_.objem = castkaEditu(Objem);
    z_.mnoz = castkaEditu(Mnoz);
    z_.cena = castkaEditu(Cena);
}

bool TFormSEG::Opust(QLineEdit* e)
{
    using stock::CestaJineMJ;
    CestaJineMJ cesta = CestaJineMJ::Zadna;
    Currency* cil = nullptr;
    if (e == MnozAlt) { cesta = CestaJineMJ::AltMJ; cil = &z_.mnozAlt; }
    else if (e == MnozBal) { cesta = CestaJineMJ::Baleni; cil = &z_.mnozBal; }
    else if (e == MnozPalet) { cesta = CestaJineMJ::Palety; cil = &z_.mnozPalet; }
    else if (e == MNOZVAHA) { cesta = CestaJineMJ::Vaha; cil = &z_.mnozVaha; }
    else if (e == MNOZOBJEM) { cesta = CestaJineMJ::Objem; cil = &z_.mnozObjem; }
    // Coefficients, prices and the resulting quantity have no way of their own and convert
    // nothing.
    if (!cil) return false;
    NactiKoeficienty();
    const Currency zadano = castkaEditu(e);
    // Sized before computed: an absurd entry times a large coefficient is no amount.
    const auto k = [](Currency c) { return c > Currency() ? c.toDouble() : 1.0; };
    // The estimate follows the way: 2 pallets of 40 packages of 12 give 960. For weight the
    // product and the quotient are added, which covers both directions. A coefficient of 0 counts
    // as 1, so nothing is divided by zero.
    double odhad = zadano.toDouble();
    if (cesta == CestaJineMJ::Baleni) odhad *= k(z_.koefMJ);
    else if (cesta == CestaJineMJ::Palety) odhad *= k(z_.koefMJ2) * k(z_.koefMJ);
    else if (cesta == CestaJineMJ::Vaha) odhad = odhad * k(z_.vaha) + odhad / k(z_.vaha);
    else odhad /= cesta == CestaJineMJ::AltMJ ? k(z_.koefAltMJ) : k(z_.objem);
    if (mimoRozsah(odhad)) {
        ui::ShowMessage(tDm("Zadané množství je příliš velké !"));
        e->setText(QStringLiteral("0"));
        *cil = Currency();
        // The refused entry leaves the resulting quantity and the remembered way as they were.
        return false;
    }
    *cil = zadano;
    const Currency mnoz = stock::MnozZJineMJ(z_, cesta, zadano);
    Mnoz->setText(textMnozstvi(mnoz));
    z_.mnoz = mnoz;
    // An entry of 0 does not replace the way remembered earlier, and false sends Enter to the next
    // entry instead of the price.
    if (zadano.isZero()) return false;
    cesta_ = cesta;
    return true;
}

void TFormSEG::OpustCenu()
{
    NactiKoeficienty();
    z_.cenaAlt = castkaEditu(CenaAlt);
    // With a known way the converted price replaces what Cena held; without one, a price typed by
    // hand stands.
    if (cesta_ != stock::CestaJineMJ::Zadna) Cena->setText(textMnozstvi(stock::CenaZJineMJ(z_, cesta_, z_.cenaAlt)));
    done(OK);
}

bool TFormSEG::eventFilter(QObject* o, QEvent* ev)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QDialog::eventFilter(o, ev);
    const bool vstup = edit == MnozAlt || edit == MnozBal || edit == MnozPalet || edit == MNOZVAHA || edit == MNOZOBJEM;
    // Only an amount the user has changed is converted; tabbing through leaves the result alone.
    if (ev->type() == QEvent::FocusOut && vstup && edit->isModified()) {
        // Cleared before Opust, because moving the focus brings another FocusOut for this entry,
        // which would convert it a second time.
        edit->setModified(false);
        if (Opust(edit)) naPole(CenaAlt);
        return false;
    }
    bool dalsi = false;
    if (!klavesaCisla(edit, ev, dalsi)) return QDialog::eventFilter(o, ev);
    if (dalsi) {
        // Enter in the price of the entered unit finishes the dialog with OK.
        if (edit == CenaAlt) {
            OpustCenu();
        } else if (vstup) {
            edit->setModified(false);
            if (Opust(edit)) naPole(CenaAlt);
            else naDalsi(this, edit);
        } else {
            naDalsi(this, edit);
        }
    }
    return true;
}

void TFormSEG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The base class has handled the show by now, and the first amount is ready to be typed over.
    naPole(MnozAlt);
}

void TFormSEG::reject() { done(Storno); }

// ---------------------------------------------------------------- registration

namespace stock {

void RegistrujDialogyMnozstvi()
{
    // The dialog is built anew for each call, so nothing carries over from the previous line. On
    // any result but OK the caller gets false and `z` is untouched.
    DialogBaleni() = [](ZadaniBaleni& z) {
        TFormSDP d(QApplication::activeWindow());
        d.Nastav(z);
        if (::SpustDialog(d) != TFormSDP::OK) return false;
        d.Vezmi(z);
        return true;
    };
    DialogJineMJ() = [](ZadaniJineMJ& z) {
        TFormSEG d(QApplication::activeWindow());
        d.Nastav(z);
        if (::SpustDialog(d) != TFormSEG::OK) return false;
        d.Vezmi(z);
        return true;
    };
}

} // namespace stock
