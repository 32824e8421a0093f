/*
 * Collects an old and a new component side by side and closes with a code for the action wanted.
 * Typing into a number, name or description edit runs vyhledej, which fills that side from the
 * item picked. The buttons pass their code to ukonci, which checks the entries that action needs
 * before closing. The dialog changes no bill itself: the caller takes the result code and the row
 * from Zamena.
 */
#include "production/formvd4.h"
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "platform/ui.h"

namespace {
QString txtD(const char* t) { return QString::fromUtf8(t); }
} // namespace

TFormVD4::TFormVD4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVD4"));
    setWindowTitle(txtD("Záměny položek kusovníku"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    g->addWidget(new QLabel(txtD("Původní položka"), this), 0, 1);
    g->addWidget(new QLabel(txtD("Nová položka"), this), 0, 2);
    const char* const popisy[] = {"Číslo položky", "Název položky", "Popis položky", "MJ", "Množství", "Pořadí", "Skupina"};
    // These arrays and the two of texts run in parallel, and the row index has a meaning: 0 to 2
    // are the searchable edits and 4 is the quantity. Inserting or moving a row means adjusting
    // the tests in the loop.
    QLineEdit** strana1[] = {&Cislo1, &Nazev1, &Popis1, &MJ1, &Mnoz1, &Poradi1, &Skup1};
    QLineEdit** strana2[] = {&Cislo2, &Nazev2, &Popis2, &MJ2, &Mnoz2, &Poradi2, &Skup2};
    const char* const jmena[] = {"Cislo", "Nazev", "Popis", "MJ", "Mnoz", "Poradi", "Skup"};
    for (int i = 0; i < 7; ++i) {
        g->addWidget(new QLabel(txtD(popisy[i]), this), i + 1, 0);
        for (int s = 1; s <= 2; ++s) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(jmena[i]) + QString::number(s));
            // of the old side only the item is chosen, of the new one its quantity too
            e->setReadOnly(i >= 3 && !(s == 2 && i == 4));
            *(s == 1 ? strana1[i] : strana2[i]) = e;
            g->addWidget(e, i + 1, s);
            if (i < 3) connect(e, &QLineEdit::editingFinished, this, [this, s, e] { vyhledej(s, e); });
            connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        }
    }
    Cislo1->setMaxLength(15);
    Cislo2->setMaxLength(15);
    auto* b = new QHBoxLayout;
    l->addLayout(b);
    auto tlacitko = [&](const char* jmeno, const char* text, int vysledek) {
        auto* t = new QPushButton(txtD(text), this);
        t->setObjectName(QLatin1String(jmeno));
        // Keeps Enter in an edit, which moves the focus on, from also pressing a button and ending
        // the dialog.
        t->setAutoDefault(false);
        b->addWidget(t);
        connect(t, &QPushButton::clicked, this, [this, vysledek] { ukonci(vysledek); });
        return t;
    };
    btnVymazat = tlacitko("btnVymazat", "Vymazat původní", 21);
    btnVlozitNovou = tlacitko("btnVlozitNovou", "Vložit novou", 22);
    btnZamenit = tlacitko("btnZamenit", "Zaměnit položky", 23);
    btnPonechat = tlacitko("btnPonechat", "Ponechat původní", 0);
    btnVlozitNovou->setEnabled(false);
    btnZamenit->setEnabled(false);
    Mnoz2->setText(QStringLiteral("1"));
    Cislo2->setFocus();
}

// setText clears an edit's modified flag, so merely passing through the filled edits starts no
// lookup in vyhledej.
void TFormVD4::NastavPuvodni(const RadekKus& r)
{
    Cislo1->setText(r.polNiz);
    Nazev1->setText(r.nazev);
    Popis1->setText(r.popis);
    MJ1->setText(r.mj);
    Mnoz1->setText(kusovniky::TextMnozstvi(r.mnoz));
    Poradi1->setText(QString::number(r.poradi));
    Skup1->setText(r.skup);
    Cislo2->setFocus();
}

void TFormVD4::vyhledej(int strana, QLineEdit* e)
{
    QString text = e->text().trimmed().toUpper();
    // editingFinished comes on Enter and again when the focus leaves; the modified flag lets
    // through only text typed since the last lookup.
    if (text.isEmpty() || !e->isModified()) return;
    // Cleared before the lookup, so that a focus change during it starts no second one. After a
    // cancelled lookup the text must be edited again to search.
    e->setModified(false);
    // A leading asterisk is cut off and sets the flag passed to the query: "*osa" searches for OSA
    // with uvnitr true. A lone asterisk leaves nothing and ends at the length test.
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    // Object names are a five-letter stem and the side's digit, so "Nazev2" gives NAZEV. Renaming
    // these edits would send their search to CISLO.
    const QString jmeno = e->objectName().left(5).toUpper();
    const QString sloupec = jmeno == u"NAZEV" ? QStringLiteral("NAZEV") : jmeno == u"POPIS" ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    if (text.isEmpty() || text.size() > (sloupec == u"POPIS" ? 40 : 15)) return;
    const kusovniky::VyberSoucasti v = kusovniky::DotazSoucasti(QStringLiteral("1"), sloupec, uvnitr);
    const TVybranaHodnota h = VyberHodnotu(text, v.sloupec, v.seznam, v.dotaz, false, {{QStringLiteral("S"), text}});
    if (!h.prijato || h.radek.isEmpty()) return;
    auto pole = [&](const char* n) { return h.radek.value(QLatin1String(n)).toString().trimmed(); };
    (strana == 1 ? Cislo1 : Cislo2)->setText(pole("CISLO"));
    (strana == 1 ? Nazev1 : Nazev2)->setText(pole("NAZEV"));
    (strana == 1 ? Popis1 : Popis2)->setText(pole("POPIS"));
    (strana == 1 ? MJ1 : MJ2)->setText(pole("MJ"));
    (strana == 1 ? Mnoz1 : Mnoz2)->setText(QStringLiteral("1"));
    // The new component takes over the order and group of the old one, as both edits are read-only
    // on its side.
    if (strana == 2) {
        Poradi2->setText(Poradi1->text());
        Skup2->setText(Skup1->text());
    }
    // Inserting and substituting depend on the new side's number alone, whichever side was just
    // looked up.
    btnVlozitNovou->setEnabled(!Cislo2->text().isEmpty());
    btnZamenit->setEnabled(!Cislo2->text().isEmpty());
    (strana == 1 ? Mnoz1 : Mnoz2)->setFocus();
}

kusovniky::Zamena TFormVD4::Zamena() const
{
    kusovniky::Zamena z;
    z.cislo1 = Cislo1->text().trimmed();
    z.nazev1 = Nazev1->text().trimmed();
    z.popis1 = Popis1->text().trimmed();
    z.mj1 = MJ1->text().trimmed();
    // Text that is no quantity becomes a default Currency here. For the new quantity ukonci has
    // already refused such text, except when deleting, code 21.
    z.mnoz1 = kusovniky::MnozstviZTextu(Mnoz1->text()).value_or(Currency());
    z.poradi1 = Poradi1->text().trimmed().toInt();
    z.cislo2 = Cislo2->text().trimmed();
    z.nazev2 = Nazev2->text().trimmed();
    z.popis2 = Popis2->text().trimmed();
    z.mj2 = MJ2->text().trimmed();
    z.mnoz2 = kusovniky::MnozstviZTextu(Mnoz2->text()).value_or(Currency());
    z.poradi2 = Poradi2->text().trimmed().toInt();
    z.skup2 = Skup2->text().trimmed().toUpper();
    return z;
}

// Deleting (21) needs only the old item, inserting (22) only a valid new quantity, and
// substituting (23) needs both. A failed check leaves the dialog open with the focus on the edit
// to mend. Code 0 becomes a plain reject.
void TFormVD4::ukonci(int vysledek)
{
    if (vysledek == 0) return reject();
    // a quantity that is none is said, the dialog stays open to mend it
    if (vysledek != 21 && !kusovniky::MnozstviZTextu(Mnoz2->text())) {
        ui::ShowMessage(txtD("„%1“ není množství !").arg(Mnoz2->text().trimmed().left(20)));
        Mnoz2->setFocus();
        return;
    }
    if (vysledek != 22 && Cislo1->text().trimmed().isEmpty()) {
        ui::ShowMessage(txtD("Není zadána původní položka !"));
        Cislo1->setFocus();
        return;
    }
    done(vysledek);
}
