/*
 * Builds a dialog for a hand-typed parcel and fills its address from lookups as the user moves
 * between fields. One event filter serves the line edits: it remembers a field's text on entry,
 * and on leaving passes the field to opusteno, which may open a list for the firm, the town or the
 * post code. A chosen firm fills the address, and its delivery contacts may then replace part of
 * it. Closing with the write button or Ctrl+Enter goes through zapsat, which accepts once Balik
 * can read the amount; the caller then takes the parcel from Balik.
 */
#include "stock/rozvoz/formsdf.h"
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"

namespace bl = stock::baliky;

TFormSDF::TFormSDF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDF"));
    setWindowTitle(QStringLiteral("Balík bez faktury"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // Creates one field, stores it in the member passed by reference and returns it, so that
    // creation and layout fit in one expression. The length limit also cuts text set from code,
    // not just typing. Without the event filter a field would get neither the lookups nor the
    // Enter handling.
    auto edit = [&](QLineEdit*& e, const char* jmeno, int delka) {
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        e->installEventFilter(this);
        return e;
    };
    f->addRow(QStringLiteral("Název firmy"), edit(EditNazevDO, "EditNazevDO", 40));
    f->addRow(QStringLiteral("Jméno"), edit(EditNazev1, "EditNazev1", 40));
    f->addRow(QStringLiteral("Název"), edit(EditNazev2, "EditNazev2", 40));
    f->addRow(QStringLiteral("Ulice"), edit(EditUlice, "EditUlice", 40));
    auto* mistoPsc = new QHBoxLayout;
    mistoPsc->addWidget(edit(EditMisto, "EditMisto", 40), 3);
    mistoPsc->addWidget(edit(EditPSC, "EditPSC", 10), 1);
    f->addRow(QStringLiteral("Místo / PSČ"), mistoPsc);
    f->addRow(QStringLiteral("Telefon"), edit(EditTelefon, "EditTelefon", 20));
    f->addRow(QStringLiteral("IČ"), edit(EditICO, "EditICO", 15));
    f->addRow(QStringLiteral("DIČ"), edit(EditDIC, "EditDIC", 20));
    f->addRow(QStringLiteral("Částka"), edit(EditPCenaD, "EditPCenaD", 20));
    f->addRow(QStringLiteral("Adresa dodání:"), edit(EditEvCislo, "EditEvCislo", 20));
    l->addLayout(f);
    auto* r = new QHBoxLayout;
    btnZapsat = new QPushButton(QStringLiteral("Zapsat balík"));
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = new QPushButton(QStringLiteral("Konec  (Esc)"));
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    // In a QDialog push buttons are auto-default, so Enter could press one of them. With this off,
    // Enter is left to the event filter, which moves to the next field.
    btnZapsat->setAutoDefault(false);
    btnZrusit->setAutoDefault(false);
    r->addStretch(1);
    r->addWidget(btnZapsat);
    r->addWidget(btnZrusit);
    l->addLayout(r);
    connect(btnZapsat, &QPushButton::clicked, this, [this] { zapsat(); });
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
}

// Sees the events of the line edits before they do. Focus events are noted and passed on, so the
// edit still handles them; Enter and Ctrl+Enter are consumed by returning true.
bool TFormSDF::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    // A list shown over the dialog takes the focus from the window, not from
    // the field: only a move to another field is leaving it.
    const auto odOkna = [e] {
        // The cast holds only for focus events, so the lambda is called just inside the FocusIn
        // and FocusOut branches, after the type has been checked.
        const Qt::FocusReason d = static_cast<QFocusEvent*>(e)->reason();
        return d == Qt::ActiveWindowFocusReason || d == Qt::PopupFocusReason;
    };
    if (edit && e->type() == QEvent::FocusIn) {
        if (!odOkna()) value1 = edit->text();
    } else if (edit && e->type() == QEvent::FocusOut) {
        if (!odOkna()) opusteno(edit);
    } else if (edit && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl+Enter writes the parcel from anywhere; Enter goes to the next field
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & Qt::ControlModifier)) {
            zapsat();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Runs the lookup that belongs to the field being left; fields other than the firm, town and post
// code have none. The setText calls here move no focus, so filling the post code from the town
// does not start the post code's own lookup.
void TFormSDF::opusteno(QLineEdit* e)
{
    // the lists are asked only when the text changed since the field got the focus
    const QString pred = value1;
    // Cleared before any list opens, because a list runs while this call is still active and the
    // old text must not be compared a second time.
    value1.clear();
    const QString t = e->text().trimmed();
    // The comparison uses the untrimmed text, as that is what was stored on entry. A field that
    // was empty on entry and now holds text counts as changed.
    if (t.isEmpty() || (!pred.isEmpty() && pred == e->text())) return;
    if (e == EditNazevDO) {
        najdiFirmu();
    } else if (e == EditMisto) {
        const TVybranaHodnota v = VyberHodnotu(t, QStringLiteral("MISTO"), QStringLiteral("HS06N"), QLatin1Char('#') + t, false);
        // Both fields are overwritten only from an accepted row that has the other column; a
        // cancelled list leaves what was typed.
        if (v.prijato && v.radek.contains(QStringLiteral("PSC"))) {
            EditMisto->setText(v.radek.value(QStringLiteral("MISTO"), t).toString().trimmed());
            EditPSC->setText(v.radek.value(QStringLiteral("PSC")).toString().trimmed());
        }
    } else if (e == EditPSC) {
        const TVybranaHodnota v = VyberHodnotu(t, QStringLiteral("PSC"), QStringLiteral("HS06P"), QLatin1Char('#') + t, false);
        if (v.prijato && v.radek.contains(QStringLiteral("MISTO"))) {
            EditPSC->setText(v.radek.value(QStringLiteral("PSC"), t).toString().trimmed());
            EditMisto->setText(v.radek.value(QStringLiteral("MISTO")).toString().trimmed());
        }
    }
}

// Looks the typed name up and, when a firm is chosen and can be read, fills the address from it
// and goes on to its delivery contacts. Each early return leaves the typed name in place.
void TFormSDF::najdiFirmu()
{
    const QString nazev = EditNazevDO->text().trimmed();
    // Copied before the search, so the recipient has a name even when the firm is not in the
    // address book.
    EditNazev1->setText(nazev);
    QString hledat = nazev.toUpper();
    // The length counts the plus sign: "+a" is searched as "$+A", "+ab" as "#+AB", and a plain
    // "novak" as "#NOVAK".
    if (hledat.startsWith(QLatin1Char('+'))) hledat = (hledat.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + hledat;
    else hledat = QLatin1Char('#') + hledat;
    const TVybranaHodnota v = VyberHodnotu(nazev, QStringLiteral("NAZEV"), QStringLiteral("H031"), hledat, false);
    if (!v.prijato || !v.radek.contains(QStringLiteral("CISLO"))) return;
    const int cislo = v.radek.value(QStringLiteral("CISLO")).toInt();
    const std::optional<bl::FirmaBaliku> firma = VCteniFirmy([&](db::Transaction& t) { return bl::NactiFirmuBaliku(t, cislo); });
    if (!firma) return;
    if (!v.hodnota.isEmpty()) EditNazevDO->setText(v.hodnota.left(40));
    // The cuts repeat the length limits given in the constructor; change the two together.
    EditNazev1->setText(firma->nazev1.left(40));
    EditNazev2->setText(firma->nazev2.left(40));
    EditUlice->setText(firma->ulice.left(40));
    EditMisto->setText(firma->misto.left(40));
    EditPSC->setText(firma->psc.left(10));
    EditICO->setText(firma->ico);
    EditDIC->setText(firma->dic);
    EditTelefon->setText(firma->telefon.left(20));
    // Must be set before nactiKontakt, which reads the contacts of the firm held in cisDO.
    cisDO = cislo;
    nactiKontakt();
    if (EditPCenaD->isVisible()) EditPCenaD->setFocus();
}

// Puts a delivery contact over the firm's address. The second name is cleared so that the firm's
// does not stay beside the contact's, while the firm name, IČ and DIČ are kept.
void TFormSDF::vezmiKontakt(const QString& jmeno, const QString& ulice, const QString& misto, const QString& psc,
                            const QString& telefon)
{
    EditNazev1->setText(jmeno.left(40));
    EditNazev2->clear();
    EditUlice->setText(ulice.left(40));
    EditMisto->setText(misto.left(40));
    EditPSC->setText(psc.left(10));
    EditTelefon->setText(telefon.left(20));
}

// With no contact the firm's own address stays, a single one is taken without asking, and several
// open a list.
void TFormSDF::nactiKontakt()
{
    // the firm's contacts above 99 are its delivery places
    const QList<bl::KontaktBaliku> k = VCteniFirmy([&](db::Transaction& t) { return bl::DodaciKontakty(t, cisDO); });
    if (k.size() == 1) {
        vezmiKontakt(k[0].jmeno, k[0].ulice, k[0].misto, k[0].psc, k[0].telefon);
    } else if (k.size() > 1) {
        // A preset that stands when the list is cancelled; a chosen row replaces it with its CKP
        // below.
        EditEvCislo->setText(QStringLiteral("1"));
        const TVybranaHodnota v = VyberHodnotu(QString(), QStringLiteral("CKP"), QStringLiteral("H033"), bl::DotazDodacichKontaktu(),
                                               true, {{QStringLiteral("CISLO"), cisDO}});
        if (!v.prijato || !v.radek.contains(QStringLiteral("JMENO"))) return;
        auto pole = [&](const char* n) { return v.radek.value(QLatin1String(n)).toString().trimmed(); };
        vezmiKontakt(pole("JMENO"), pole("ULICE"), pole("MISTO"), pole("PSC"), pole("TELEFON"));
        EditEvCislo->setText(pole("CKP"));
    }
}

// Common end of the button and Ctrl+Enter. Balik is called here just as a check and its result
// dropped; the fields keep their text, so the caller can call it again after the dialog has
// closed.
void TFormSDF::zapsat()
{
    // an amount that is none is said while what was typed is still here
    if (!Balik()) {
        ui::ShowMessage(QStringLiteral("Chybně zadaná dobírka (%1) !").arg(EditPCenaD->text().trimmed().left(20)));
        EditPCenaD->setFocus();
        EditPCenaD->selectAll();
        return;
    }
    accept();
}

std::optional<stock::baliky::BalikBezFaktury> TFormSDF::Balik() const
{
    stock::baliky::BalikBezFaktury b;
    b.nazevDO = EditNazevDO->text().trimmed();
    b.nazev1 = EditNazev1->text().trimmed();
    b.nazev2 = EditNazev2->text().trimmed();
    b.ulice = EditUlice->text().trimmed();
    b.misto = EditMisto->text().trimmed();
    b.psc = EditPSC->text().trimmed();
    b.telefon = EditTelefon->text();
    b.evCislo = EditEvCislo->text().trimmed();
    // Ordinary and no-break spaces are removed as thousands separators and the comma becomes a
    // point, so "1 250,50" is parsed as "1250.50".
    QString cena = EditPCenaD->text().trimmed().remove(QLatin1Char(' ')).remove(QChar(0xa0));
    // No amount is valid: the parcel is returned with pcenaD as the structure initialises it.
    if (cena.isEmpty()) return b;
    cena.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> c = Currency::parse(cena);
    // The upper bound is exclusive: 9999999999 passes and 10000000000 is refused.
    if (!c || *c < Currency() || *c >= Currency::fromInt(10000000000LL)) return std::nullopt;
    b.pcenaD = *c;
    return b;
}
