/*
 * Builds ten caption-and-edit rows and turns what is typed in them into a search or a closing
 * code. Typed text is stored by row in texty and passed to Edit1Change, which may reformat it and
 * then calls hledejPriPsani with the row's field. The event filter sees the keys before the edits
 * do: it moves between rows, closes the dialog through zavri and replaces single characters. It
 * also records the focused row in ii, so that the message about the finished load can repeat the
 * search for that row.
 */
#include "books/formhf3.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include "shared/text/filtryklaves.h"
#include "shared/context/globaly.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/context/zpravy.h"

namespace {
constexpr int roztecRadkuF3 = 26;   // the row pitch of the dialog
}

TFormHF3::TFormHF3(const QString (&captions)[16], const QString (&fields)[16], QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHF3"));
    setWindowTitle(QStringLiteral("Hledání"));
    auto* l = new QGridLayout(this);
    l->setVerticalSpacing(4);
    int viditelnych = 0;
    for (int i = 1; i <= 10; ++i) {
        pole_[i] = fields[i];
        Label[i] = new QLabel(captions[i], this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Edit[i] = new QLineEdit(this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        Edit[i]->setMaxLength(20);
        // A tag above 100 marks the row whose text may go through UpravNazevPol: row 3 gets 103
        // with this caption, otherwise 3. The focus handling in eventFilter reads it.
        Edit[i]->setProperty("tag", captions[i] == QStringLiteral("Název+popis") ? 100 + i : i);
        Edit[i]->installEventFilter(this);
        l->addWidget(Label[i], i, 0);
        l->addWidget(Edit[i], i, 1);
        // An unused row is hidden but still created, so the loops over rows 1 to 10 never meet a
        // null edit.
        if (captions[i] == QLatin1String("X")) {
            Label[i]->hide();
            Edit[i]->hide();
        } else {
            ++viditelnych;
        }
        connect(Edit[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // Upper case as the edits show it, kept to 20 characters.
            const QString u = t.toUpper();
            if (u != t) {
                const int kurzor = Edit[i]->cursorPosition();
                // setText does not emit textEdited, so this handler is not entered again, but it
                // moves the cursor to the end; the saved position keeps typing in the middle of a
                // text possible.
                Edit[i]->setText(u);
                Edit[i]->setCursorPosition(kurzor);
            }
            texty[i] = u.left(20);
            Edit1Change(i);
        });
    }
    // Three visible rows give 20 + 3 * 26 = 98.
    vyska = 20 + viditelnych * roztecRadkuF3;
    resize(360, vyska);
}

void TFormHF3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // isVisibleTo tells whether the row itself was hidden, whatever the state of the dialog on the
    // screen.
    if (Por >= 1 && Por <= 10 && Edit[Por]->isVisibleTo(this)) Edit[Por]->setFocus();
    else if (Edit[1]) Edit[1]->setFocus();
}

void TFormHF3::zavri(int kod)
{
    // Set before done(), which emits the finishing signals, so that their receivers already find
    // the code here.
    vysledek = kod;
    done(kod);
}

void TFormHF3::Edit1Change(int n)
{
    if (n < 1 || n > 10) return;
    // upravNazev is set on entering a row and dropped by Backspace until a row is entered again;
    // otherwise the formatting could put back what the user is deleting.
    if (upravNazev && UpravNazevPol) {
        const QString u = UpravNazevPol(Edit[n]->text()).toUpper().left(20);
        if (u != Edit[n]->text()) Edit[n]->setText(u);
        texty[n] = u;
    }
    const QString t = Edit[n]->text();
    if (t.isEmpty() || !hledejPriPsani) return;
    const QString pole = pole_[n].trimmed().toUpper();
    // These two fields are not searched while typing; their text stays in texty, and Enter still
    // closes with the row's number.
    if (pole == QLatin1String("VAREAN") || pole == QLatin1String("VARJK")) return;
    hledejPriPsani(pole_[n], t);
}

void TFormHF3::KonecNacitani()
{
    // ii is 0 until a row has had the focus, and then there is nothing to repeat.
    if (ii >= 1 && ii <= 10) Edit1Change(ii);
}

bool TFormHF3::event(QEvent* e)
{
    if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaNacteno) {
        KonecNacitani();
        return true;
    }
    return QDialog::event(e);
}

bool TFormHF3::eventFilter(QObject* o, QEvent* e)
{
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (o == Edit[i]) n = i;
    if (n == 0) return QDialog::eventFilter(o, e);
    QLineEdit* ed = Edit[n];
    if (e->type() == QEvent::FocusIn) {
        ii = n;
        upravNazev = Volby.SkladoveDoplnky && ed->property("tag").toInt() > 100;
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool shift = k->modifiers() & Qt::ShiftModifier;
    const bool plny = !ed->text().isEmpty();
    // Goes to the nearest visible row in the given direction, skipping hidden ones. At either end
    // the focus stays where it is, with no wrapping round.
    auto dalsi = [&](int krok) {
        for (int j = n + krok; j >= 1 && j <= 10; j += krok)
            if (Edit[j]->isVisibleTo(this)) {
                Edit[j]->setFocus();
                return;
            }
    };
    switch (k->key()) {
    case Qt::Key_Return: case Qt::Key_Enter:
        if (plny) zavri(n % 100);
        else dalsi(1);
        return true;
    case Qt::Key_Escape: zavri(99); return true;
    case Qt::Key_Backspace: upravNazev = false; return false;
    case Qt::Key_Down:
        if (plny) zavri(99);
        else dalsi(1);
        return true;
    case Qt::Key_Up: dalsi(-1); return true;
    case Qt::Key_PageDown:
        if (plny) zavri(99);
        return true;
    case Qt::Key_F3:
        if (!shift) {
            // The stored copy is emptied with the edit, or texty would keep the old text. Plain F3
            // leaves the dialog open.
            ed->clear();
            texty[n].clear();
        } else if (plny) {
            zavri(99);
        }
        return true;
    default: break;
    }
    // Typed characters: dates through the date filter, barcodes mapped from the
    // Czech to the US keyboard layout (barcode readers type as on a US keyboard).
    const QString text = k->text();
    // Keys without a single printable character, such as the arrows, fall through to the edit's
    // own handling.
    if (text.size() == 1 && text[0].isPrint()) {
        QChar c = text[0];
        const QString popis = Label[n]->text().toUpper();
        if (popis.contains(QLatin1String("DATUM"))) {
            FiltrujDatum(ed, c);
            if (c.isNull()) return true;
        }
        if (popis == QStringLiteral("ČÁROVÝ KÓD") || (popis == QStringLiteral("ČÍSLO POLOŽKY") && TS002.CarKod1 == 3)) {
            c = PrevedZnakKlavesnice(c);
        }
        // A replaced character is inserted here and the key consumed, since passing it on would
        // type the original character as well. An unchanged one is left to the edit.
        if (c != text[0]) {
            ed->insert(QString(c).toUpper());
            texty[n] = ed->text().left(20);
            Edit1Change(n);
            return true;
        }
    }
    return false;
}
