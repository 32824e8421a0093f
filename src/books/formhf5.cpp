/*
 * Lays out the condition rows, buttons and switches of the filter dialog and carries their values
 * between the public members and the widgets. The members, tab1 included, must be set before
 * NastavForm, which fills the widgets from them and decides what is visible. The result buttons
 * and Esc in a condition edit go through zavri, which copies the widgets back with FormClose and
 * then ends the dialog with a code. While the user types, the event filter restricts characters by
 * the row's kind and uses the one-row table Dat1 to pick a value from a code list.
 */
#include "books/formhf5.h"
#include "books/pravidlatabulek.h"
#include "books/pravidlavyberu.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "shared/text/filtryklaves.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"

namespace {

// cislo is the index in Button and part of the object name; kod is the result the dialog closes
// with, so "Označit vše" is Button[4] and returns 21.
struct TlacitkoF5 { int cislo; const char* text; int kod; };
// Number 11 is left out because that button only clears entries and does not close the dialog; the
// constructor makes it separately.
const TlacitkoF5 tlacitkaF5[] = {
    {1, "Přidat", 11}, {2, "Přepsat", 12}, {3, "Vymazat", 13}, {4, "Označit vše", 21}, {5, "Zrušit vše", 22},
    {6, "Inverze označení", 23}, {7, "Uživatelské", 31}, {8, "Uživatelské", 32}, {9, "Uživatelské", 33},
    {10, "Uživatelské", 34}, {12, "Uložit značky", 42}, {13, "Načíst značky", 43},
};

}   // namespace

TFormHF5::TFormHF5(QWidget* parent) : QDialog(parent), Dat1(std::make_unique<MemTable>(QStringLiteral("Dat1")))
{
    setObjectName(QStringLiteral("FormHF5"));
    setWindowTitle(QStringLiteral("Filtr - výběry dat"));
    auto* hlavni = new QHBoxLayout(this);
    auto* podminky = new QGridLayout;
    for (int i = 1; i <= 20; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        podminky->addWidget(Label[i], i, 0);
        for (int j = 0; j < 2; ++j) {
            // Row i owns edits 2i-1 (Min) and 2i (Max): row 3 has 5 and 6. NastavForm, FormClose
            // and eventFilter rely on the same numbering.
            const int n = 2 * i - 1 + j;
            Edit[n] = new QLineEdit(this);
            Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
            Edit[n]->setMaxLength(40);
            Edit[n]->installEventFilter(this);
            podminky->addWidget(Edit[n], i, 1 + j);
        }
    }
    auto* l31 = new QLabel(QStringLiteral("SQL podmínka"), this);
    l31->setObjectName(QStringLiteral("Label31"));
    podminky->addWidget(l31, 21, 0);
    EditSQL1 = new QLineEdit(this);
    EditSQL1->setObjectName(QStringLiteral("EditSQL1"));
    podminky->addWidget(EditSQL1, 21, 1, 1, 2);
    auto* lw = new QLabel(QStringLiteral("Základní výběr:"), this);
    lw->setObjectName(QStringLiteral("LabelW1"));
    podminky->addWidget(lw, 22, 0);
    EditW1 = new QLineEdit(this);
    EditW1->setObjectName(QStringLiteral("EditW1"));
    podminky->addWidget(EditW1, 22, 1);
    CheckBoxW1 = new QCheckBox(QStringLiteral("Použít základní výběr"), this);
    CheckBoxW1->setObjectName(QStringLiteral("CheckBoxW1"));
    podminky->addWidget(CheckBoxW1, 22, 2);
    CheckBoxKK1 = new QCheckBox(QStringLiteral("PC*koef < prům.c."), this);
    CheckBoxKK1->setObjectName(QStringLiteral("CheckBoxKK1"));
    EditKK1 = new QLineEdit(this);
    EditKK1->setObjectName(QStringLiteral("EditKK1"));
    CheckBoxKK2 = new QCheckBox(QStringLiteral("Vynechat AKCE"), this);
    CheckBoxKK2->setObjectName(QStringLiteral("CheckBoxKK2"));
    podminky->addWidget(CheckBoxKK1, 23, 0);
    podminky->addWidget(EditKK1, 23, 1);
    podminky->addWidget(CheckBoxKK2, 23, 2);
    hlavni->addLayout(podminky, 1);

    auto* prava = new QVBoxLayout;
    auto* skupina = new QGroupBox(QStringLiteral("Značky podle zadání"), this);
    auto* ls = new QVBoxLayout(skupina);
    prava->addWidget(skupina);
    for (const auto& t : tlacitkaF5) {
        auto* b = new QPushButton(QString::fromUtf8(t.text), this);
        b->setObjectName(QStringLiteral("Button%1").arg(t.cislo));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit
        // without the event filter, such as EditSQL1, would then press one of them and close the
        // dialog.
        b->setAutoDefault(false);
        Button[t.cislo] = b;
        (t.cislo <= 3 ? ls : prava)->addWidget(b);
        const int kod = t.kod;
        connect(b, &QPushButton::clicked, this, [this, kod] { zavri(kod); });
    }
    Button[11] = new QPushButton(QStringLiteral("Vyčistit zadání"), this);
    Button[11]->setObjectName(QStringLiteral("Button11"));
    Button[11]->setAutoDefault(false);
    prava->addWidget(Button[11]);
    connect(Button[11], &QPushButton::clicked, this, [this] {
        // Only the forty condition edits are cleared; the SQL condition, the basic filter and the
        // check boxes keep their state.
        for (int n = 1; n <= 40; ++n) Edit[n]->clear();
        Edit[1]->setFocus();
    });
    CheckBox1 = new QCheckBox(QStringLiteral("Zobrazit jen označené"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    prava->addWidget(CheckBox1);
    prava->addStretch();
    hlavni->addLayout(prava);
    // Keeps the switch usable only while there is a text to apply. It changes the enabled state,
    // not the tick.
    connect(EditW1, &QLineEdit::textChanged, this, [this](const QString& t) { CheckBoxW1->setEnabled(!t.isEmpty()); });

    // One column for each type of value that can be picked: text, whole number, text, amount and
    // date. The single row posted below is what eventFilter later edits, so it must exist before
    // the first "+".
    Dat1->addField(QStringLiteral("A1"), MemFieldType::String, 100);
    Dat1->addField(QStringLiteral("A2"), MemFieldType::LargeInt);
    Dat1->addField(QStringLiteral("A3"), MemFieldType::String, 100);
    Dat1->addField(QStringLiteral("A4"), MemFieldType::Currency);
    Dat1->addField(QStringLiteral("A5"), MemFieldType::DateTime);
    Dat1->Open();
    Dat1->Append();
    Dat1->Post();
}

// Defined here because deleting through the unique_ptr needs the full MemTable type, which the
// header only declares.
TFormHF5::~TFormHF5() = default;

void TFormHF5::NastavForm()
{
    // Hidden edits are filled too, and FormClose reads them back, so the limits of a row that is
    // not shown come out as they went in, within the 40 characters of an edit.
    for (int i = 1; i <= 20; ++i) {
        const TZadaniF5& z = ZadaniF5[i];
        Label[i]->setText(z.Popis.str());
        Label[i]->setVisible(z.Typ != 0);
        Edit[2 * i - 1]->setText(z.Min);
        Edit[2 * i - 1]->setVisible(z.Typ > 0);
        Edit[2 * i]->setText(z.Max);
        // Kind 1 has one edit; every other kind a range.
        Edit[2 * i]->setVisible(z.Typ > 1);
    }
    // All four are hidden first because NastavUzivBtns only shows buttons; without this a caption
    // removed since the last call would leave its button visible.
    for (int i = 7; i <= 10; ++i) Button[i]->hide();
    NastavUzivBtns();
    const bool doplnky = Volby.SkladoveDoplnky;
    // The stock extras are the table's module's.
    const TPravidlaTabulky& pt = PravidlaTabulky(tab1);
    // The first extra needs both the stock option and a text from the table's rules; its check box
    // and coefficient edit appear or vanish together.
    const bool kk1 = doplnky && !pt.textDoplnku1.isEmpty();
    CheckBoxKK1->setVisible(kk1);
    EditKK1->setVisible(kk1);
    if (kk1) CheckBoxKK1->setText(pt.textDoplnku1);
    CheckBoxKK2->setVisible(doplnky && !pt.podminkaDoplnku2.isEmpty());
    // Both extras start switched off at each call, and FormClose does not store them in members,
    // so their state has to be read from the check boxes.
    CheckBoxKK1->setChecked(false);
    CheckBoxKK2->setChecked(false);
    EditW1->setText(zakladniText);
    CheckBoxW1->setChecked(zakladni);
    // Set explicitly because textChanged is not emitted when the text stays the same: with an
    // empty text at the first call the box would otherwise remain enabled.
    CheckBoxW1->setEnabled(!zakladniText.isEmpty());
    EditSQL1->setText(sqlPodminka);
    // Only an administrator may write SQL of his own: the SQL condition, and the
    // basic filter, which is SQL too (another user sees it and may switch it
    // on or off, but not change it).
    EditSQL1->setEnabled(sqlPovoleno);
    EditW1->setReadOnly(!sqlPovoleno);
    CheckBox1->setChecked(false);
}

void TFormHF5::NastavUzivBtns()
{
    for (int i = 1; i <= 4; ++i) {
        QPushButton* b = Button[6 + i];
        // An empty caption leaves the button as it is.
        if (Popis[i].isEmpty()) continue;
        b->setText(Popis[i]);
        b->show();
    }
}

// The counterpart of NastavForm: both must treat the same members, or an entry is lost between two
// openings.
void TFormHF5::FormClose()
{
    for (int i = 1; i <= 20; ++i) {
        ZadaniF5[i].Min = Edit[2 * i - 1]->text().left(40);
        ZadaniF5[i].Max = Edit[2 * i]->text().left(40);
    }
    jenOznacene = CheckBox1->isChecked();
    // A disabled check box keeps its tick, so zakladni can be true while zakladniText is empty.
    zakladni = CheckBoxW1->isChecked();
    zakladniText = EditW1->text();
    sqlPodminka = EditSQL1->text();
}

void TFormHF5::zavri(int kod)
{
    // The entries are stored first, because done() emits signals and ends a modal run, after which
    // the members may be read.
    FormClose();
    done(kod);
}

bool TFormHF5::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    int n = 0;
    for (int j = 1; j <= 40; ++j)
        if (o == Edit[j]) n = j;
    if (n == 0) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Back from the edit to its row: edits 5 and 6 both give 3.
    const int i = (n + 1) / 2;
    const TZadaniF5& z = ZadaniF5[i];
    if (k->key() == Qt::Key_Escape) {
        zavri(99);
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter works like Tab here and is consumed, so the dialog does not act on it.
        focusNextChild();
        return true;
    }
    const QString text = k->text();
    // Arrows and function keys carry no text and go to the edit unchanged.
    if (text.size() != 1) return false;
    QChar c = text[0];
    if (c == QLatin1Char('+')) {
        // "+" picks from the code list a module gave the field; it is never typed.
        const QString seznam = SeznamPole(z.Nazev.str().trimmed());
        if (!seznam.isEmpty()) {
            // The value travels through the column matching the row's kind, for example an amount
            // (kind 4) through A4; kinds without a column of their own use A1.
            const QString pole = z.Typ == 2 ? QStringLiteral("A2") : z.Typ == 3 ? QStringLiteral("A3")
                               : z.Typ == 4 ? QStringLiteral("A4") : z.Typ == 5 ? QStringLiteral("A5") : QStringLiteral("A1");
            // 9 fails the test after the pick, so the edit is overwritten only if stav has become
            // 0 or 1.
            uint8_t stav = 9;
            Dat1->Edit();
            // A half-typed entry may not convert to the column's type; the field is then emptied
            // and the pick goes on without a starting value.
            try {
                Dat1->FieldByName(pole).setAsString(Edit[n]->text());
            } catch (...) {
                Dat1->FieldByName(pole).Clear();
            }
            VyberZCiselniku(*Dat1, pole, QStringLiteral("Kod"), seznam, QString(), true, stav);
            if (stav < 2) Edit[n]->setText(Dat1->FieldByName(pole).AsString());
        }
        return true;
    }
    if (z.Typ == 4) {
        FiltrujDesetinne(c);
        // The comma is turned into a point only after the filter. As it then differs from the
        // typed character, the code below inserts it: typing "," gives ".".
        if (c == QLatin1Char(',')) c = QLatin1Char('.');
    } else if (z.Typ == 5) {
        FiltrujDatum(Edit[n], c);
    }
    // A character nulled by a filter is swallowed.
    if (c.isNull()) return true;
    // Consuming the key here prevents the original character from being typed beside its
    // replacement.
    if (c != text[0]) {
        Edit[n]->insert(QString(c));
        return true;
    }
    return false;
}
