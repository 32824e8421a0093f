// The settings window over a table of edits: the buttons, the edits and their editing aids.
#include "shared/dialogs/dialognastaveni.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/text/filtryklaves.h"

namespace {

const QString BarvaVstupuNastaveni = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

} // namespace

// Makes no buttons and no tabs. The derived class has to call postavOkno for that, since it uses
// the virtual vytvorZalozku, which a base constructor could not reach. It must run before the
// window is shown or closed: showEvent and reject use PageControl1 and btnUlozit unchecked.
TDialogNastaveni::TDialogNastaveni(QWidget* parent, const QString& jmeno, const QString& titulek)
    : QDialog(parent)
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    setModal(true);
    resize(980, 700);
}

void TDialogNastaveni::postavOkno(std::span<const char* const> zalozky, size_t pocetPoli, Tlacitka tlacitka)
{
    auto* hlavni = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    // the buttons are made where they stand, so that Tab and Enter reach them in screen order
    auto tlacitko = [&](const QString& text, const QString& jmeno) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(jmeno);
        // A push button in a QDialog is auto-default unless told otherwise, and Enter would then
        // press it.
        b->setAutoDefault(false);
        radek->addWidget(b);
        return b;
    };
    auto pridejTlacitka = [&] {
        btnUlozit = tlacitko(QStringLiteral("Uložit změny"), QStringLiteral("btnUlozit"));
        btnZrusit = tlacitko(QStringLiteral("Zrušit změny"), QStringLiteral("btnZrusit"));
        btnZavrit = tlacitko(QStringLiteral("Zavřít"), QStringLiteral("btnZavrit"));
        if (tlacitka == Tlacitka::Nahore) radek->addStretch(1);
        else radek->insertStretch(0);
        hlavni->addLayout(radek);
    };
    if (tlacitka == Tlacitka::Nahore) pridejTlacitka();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hlavni->addWidget(PageControl1, 1);
    edity_.reserve(pocetPoli);
    for (const char* z : zalozky) PageControl1->addTab(vytvorZalozku(z), QString::fromUtf8(z));
    if (tlacitka == Tlacitka::Dole) pridejTlacitka();
    connect(btnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { Zrus(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { reject(); });
    // the choice of a tab is followed once every tab is there
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { zmenaZalozky(i); });
}

QWidget* TDialogNastaveni::svitek(QWidget* obsah)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(obsah);
    return s;
}

// A box is opened whenever the group differs from that of the line before, so the lines of one
// group must stand together in the table: groups A, A, B, A give three boxes, the last titled A
// again. Lines of other tabs are skipped and do not break a group.
QWidget* TDialogNastaveni::zalozkaPoli(const char* zalozka, std::span<const PoleNastaveni> pole,
                                       const std::function<QString(const PoleNastaveni&)>& predpona)
{
    auto* obsah = new QWidget;
    auto* sloupec = new QVBoxLayout(obsah);
    const QString tab = QString::fromUtf8(zalozka);
    QString skupina;
    QFormLayout* form = nullptr;
    for (const PoleNastaveni& p : pole) {
        if (tab != QString::fromUtf8(p.zalozka)) continue;
        const QString g = QString::fromUtf8(p.skupina);
        // The test of form opens a box for the first line even when its group is empty and so
        // equals the initial skupina.
        if (!form || skupina != g) {
            skupina = g;
            auto* box = new QGroupBox(g, obsah);
            form = new QFormLayout(box);
            sloupec->addWidget(box);
        }
        QWidget* w = vytvorEdit(p, predpona(p));
        auto* popis = new QLabel(QString::fromUtf8(p.popis), obsah);
        popis->setWordWrap(true);
        popis->setBuddy(w);
        form->addRow(popis, w);
    }
    sloupec->addStretch(1);
    return svitek(obsah);
}

void TDialogNastaveni::spustNaStreduHlavnihoOkna()
{
    if (QWidget* hlavni = parentWidget()) {
        const QRect h = hlavni->geometry();
        // With the parent at left 100 and 1200 wide and this window 980 wide, the left edge comes
        // to 100 + 220 / 2 = 210.
        move(h.left() + (h.width() - width()) / 2, h.top() + (h.height() - height()) / 2);
    }
    SpustDialog(*this);
}

// The change handlers and edity_ keep the address of p, not a copy, so the table of lines must
// outlive the window.
QWidget* TDialogNastaveni::vytvorEdit(const PoleNastaveni& p, const QString& predpona)
{
    QWidget* w = nullptr;
    if (p.druh == DruhPole::Memo) {
        auto* m = new QPlainTextEdit;
        m->setTabChangesFocus(true);
        m->setMinimumHeight(90);
        connect(m, &QPlainTextEdit::textChanged, this, [this, pp = &p] { zmena(pp); });
        w = m;
    } else if (p.druh == DruhPole::Zaskrtnuti) {
        auto* c = new QCheckBox;
        connect(c, &QCheckBox::toggled, this, [this, pp = &p] { zmena(pp); });
        w = c;
    } else {
        auto* e = new QLineEdit;
        // Both flags start the edit read-only, but Ctrl+F9 in klavesa opens just the Zamcene ones.
        if (p.priznaky & (Zamcene | JenCteni)) e->setReadOnly(true);
        if (p.delka > 0) e->setMaxLength(p.delka);
        connect(e, &QLineEdit::textChanged, this, [this, pp = &p] { zmena(pp); });
        w = e;
    }
    w->setObjectName(p.jmeno ? QString::fromLatin1(p.jmeno)
                             : predpona + QLatin1Char(p.tabulka) + QLatin1Char('_') + QString::fromLatin1(p.sloupec));
    w->setProperty("sloupec", QString::fromLatin1(p.sloupec));
    w->setProperty("tabulka", QString(QLatin1Char(p.tabulka)));
    w->installEventFilter(this);
    // The size before push_back is the position the new entry gets, so the two statements must
    // keep this order; eventFilter finds the line of an edit through it.
    indexEditu_.insert(w, int(edity_.size()));
    edity_.push_back({&p, w, {}});
    return w;
}

QWidget* TDialogNastaveni::editSloupce(char tabulka, const QString& sloupec) const
{
    for (const Edit& e : edity_)
        if (e.pole->tabulka == tabulka && sloupec.compare(QLatin1String(e.pole->sloupec), Qt::CaseInsensitive) == 0)
            return e.widget;
    return nullptr;
}

QString TDialogNastaveni::textEditu(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLineEdit*>(w)) return l->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("A") : QStringLiteral("N");
    return {};
}

// Anything but a capital A clears a check box. Putting in a different value fires the change
// signal and so zmena, unless nacitam_ is set round the call.
void TDialogNastaveni::nastavTextEditu(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(text);
    else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(text == QLatin1String("A"));
}

void TDialogNastaveni::ukazEdit(QWidget* w)
{
    // The tab is chosen first, since zmenaZalozky runs on the change of tab and may place the
    // focus itself; setFocus afterwards has the last word.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->isAncestorOf(w)) PageControl1->setCurrentIndex(i);
    w->setFocus();
}

void TDialogNastaveni::reject()
{
    // The state of btnUlozit is the record of pending changes. Answering no closes the window and
    // drops them; answering yes closes it once Uloz has returned true.
    if (btnUlozit->isEnabled() && ui::Question(QStringLiteral("Uložit změny v nastavení ?")) && !Uloz()) return;
    QDialog::reject();
}

void TDialogNastaveni::vratNactene(char tabulka)
{
    // The flag keeps zmena from taking the refill for a change by the user. The buttons are left
    // as they are, so the caller sets them, and the flag ends false even if it was true on entry.
    nacitam_ = true;
    for (Edit& e : edity_)
        if (tabulka == 0 || e.pole->tabulka == tabulka) nastavTextEditu(e.widget, e.nacteno);
    nacitam_ = false;
}

void TDialogNastaveni::zmenaTlacitek(bool zmeneno)
{
    btnUlozit->setEnabled(zmeneno);
    btnZrusit->setEnabled(zmeneno);
}

void TDialogNastaveni::zmena(const PoleNastaveni*)
{
    if (!nacitam_) zmenaTlacitek(true);
}

// Showing the window puts the focus as choosing its tab does.
void TDialogNastaveni::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zmenaZalozky(PageControl1->currentIndex());
}

bool TDialogNastaveni::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    // Check boxes and memos carry the filter too, but they give -1 here and go on to QDialog.
    const int i = edit ? indexEditu_.value(edit, -1) : -1;
    if (i < 0) return QDialog::eventFilter(o, e);
    const PoleNastaveni& p = *edity_[size_t(i)].pole;
    switch (e->type()) {
    case QEvent::KeyPress:
        if (klavesa(edit, p, static_cast<QKeyEvent*>(e))) return true;
        break;
    case QEvent::FocusIn:
        if (barevnyVstup(p) && !edit->isReadOnly()) {
            const QString t = edit->text().trimmed();
            // The text is set again only when trimming alters it, for a changed text reaches zmena
            // and enables the save button.
            if (t != edit->text()) edit->setText(t);
            edit->setStyleSheet(BarvaVstupuNastaveni);
        }
        break;
    case QEvent::FocusOut:
        // Hiding the window can take the focus as well; odchod is then skipped, as the user did
        // not leave the edit.
        if (!isVisible()) break;
        edit->setStyleSheet(QString());
        odchod(edit, p);
        if (p.priznaky & Zamcene) edit->setReadOnly(true);
        break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

bool TDialogNastaveni::klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k)
{
    if (k->key() == Qt::Key_F9 && (k->modifiers() & Qt::ControlModifier)) {
        // the locked edits open to a deliberate Ctrl+F9
        if (p.priznaky & Zamcene) edit->setReadOnly(false);
        return true;
    }
    // Enter goes to FiltrujDatum as a carriage return; a null character coming back keeps the
    // focus in the edit. The key is taken in both cases, so QDialog does not see it.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        QChar c(u'\r');
        // a date is completed first, and Enter moves on only when it is one
        if (p.druh == DruhPole::Datum) FiltrujDatum(edit, c);
        if (!c.isNull()) focusNextChild();
        return true;
    }
    // Keys without a single character, such as the arrows, and Ctrl combinations, such as Ctrl+C,
    // are left to the edit.
    if (k->text().size() != 1 || (k->modifiers() & Qt::ControlModifier)) return false;
    QChar c = k->text().at(0);
    const QChar puvodni = c;
    switch (p.druh) {
    case DruhPole::Male:
    case DruhPole::Cele:
    case DruhPole::Velke: FiltrujCele(c); break;
    case DruhPole::Desetinne: FiltrujDesetinne(c); break;
    case DruhPole::Datum: FiltrujDatum(edit, c); break;
    case DruhPole::Velka: c = c.toUpper(); break;
    default:
        if (!(p.priznaky & Ascii)) return false;
        FiltrujAscii(c);
        break;
    }
    return !edit->isReadOnly() && VlozFiltrovanyZnak(edit, puvodni, c);
}

void TDialogNastaveni::odchod(QLineEdit*, const PoleNastaveni&) {}
