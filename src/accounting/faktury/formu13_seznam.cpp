// The list of the issued-invoice book: its two filters, the colours of unpaid,
// overdue and partly paid invoices, the totals of the marked invoices, and the
// book's hot keys.
#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/kreslenifaktur.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"

// Links filters, marks and keys to the list's data set. A click in either filter group builds one
// condition from both groups in f5editW3 and reopens the list with it. After a change of marks
// AfterOznac adjusts or recounts the four running totals held in the form, then has the panel
// redrawn from them. Keys arrive at klavesaU13 by two ways, the shortcuts of postavKlavesy and
// keyPressEvent, and a key it declines goes on to the book's own handling. postavFiltry must run
// before RadioGroupClick, which reads the groups created there.
void TFormU13::kresleniSeznamu()
{
    // The view takes no ownership of a delegate, so the form is its parent and deletes it.
    DBGrid1->setItemDelegate(new TKresleniFaktur(this));
}

// ============================================================================ filters

void TFormU13::postavFiltry()
{
    auto skupina = [&](QGroupBox*& box, QButtonGroup*& g, const char* jmeno, const char* titulek,
                       std::initializer_list<const char*> polozky) {
        g = PridejFiltrSeznamu(box, jmeno, titulek, polozky);
        // idClicked comes from a click on a button, not from setChecked, so code may preset a
        // filter without reopening the list.
        connect(g, &QButtonGroup::idClicked, this, [this](int) { RadioGroupClick(); });
    };
    skupina(RadioGroup2Box, RadioGroup2, "RadioGroup2", "Podle úhrady", {"Všechny", "Neuhrazené", "Po splatnosti"});
    skupina(RadioGroup3Box, RadioGroup3, "RadioGroup3", "Podle měny", {"Všechny", "Kč (CZK)", "Cizí měna"});

    // The totals of marked invoices, shown while a mark exists.
    PanelU13A = new QFrame(this);
    PanelU13A->setObjectName(QStringLiteral("PanelU13A"));
    auto* l = new QHBoxLayout(PanelU13A);
    l->setContentsMargins(4, 0, 4, 0);
    auto pole = [&](QLineEdit*& e, const char* jmeno, const char* popisek) {
        l->addWidget(new QLabel(QString::fromUtf8(popisek), PanelU13A));
        e = new QLineEdit(PanelU13A);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        // Kept out of the focus chain so that Tab and the focusNextChild calls of klavesaU13 never
        // stop in a total.
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        l->addWidget(e);
    };
    pole(Edit1, "Edit1", "Kč celkem:");
    pole(Edit2, "Edit2", "... k úhradě:");
    pole(Edit3, "Edit3", "CM celkem:");
    pole(Edit4, "Edit4", "... k úhradě:");
    if (auto* tl = qobject_cast<QVBoxLayout*>(TabList1->layout())) tl->addWidget(PanelU13A);
    else if (TabList1->layout()) TabList1->layout()->addWidget(PanelU13A);
    PanelU13A->setVisible(false);
}

void TFormU13::RadioGroupClick()
{
    // The condition has to be in place before OpenDS1. Both groups are read on each click, so
    // changing the currency keeps the payment filter.
    f5editW3 = fv::PodminkaSeznamu(RadioGroup2->checkedId(), RadioGroup3->checkedId());
    OpenDS1();
    DBGrid1->setFocus();
}

// ============================================================================ marked totals

void TFormU13::AfterOznac(bool zn1)
{
    // Starts from the totals so far, so that marking one row costs one addition instead of a pass
    // through the list; zn1 tells Pridej whether the row was marked or unmarked.
    fv::SoucetOznacenych s{celkKC, prikKC, celkCM, prikCM};
    if (f5typ == 0) {
        // One row marked or unmarked by the user.
        const auto c = [this](const char* p) { return Currency::parse(pFIBDataSet1->FieldText(QLatin1String(p))).value_or(Currency()); };
        s.Pridej(fv::CastkyRadku(c("KCCELC"), c("KCZAPL"), c("KURZ"), c("FAKTCELK"), c("CMZAPL")), zn1);
        celkKC = s.celkKC;
        prikKC = s.prikKC;
        celkCM = s.celkCM;
        prikCM = s.prikCM;
    } else if (f5typ == 43) {
        // Marks loaded from a file: the totals over them afresh.
        prepocitejOznacene();
    } else if (f5key.isEmpty()) {
        // Reached for the other kinds of change once no mark is left. If marks remain, the totals
        // stay as they were.
        celkKC = prikKC = celkCM = prikCM = Currency();
    }
    if (f5key.isEmpty()) {
        menaZn.clear();
    } else if (menaZn.isEmpty() && f5typ == 0 && zn1) {
        // The currency of the first marked row is held until the last mark goes: after "EUR",
        // marking a "USD" row leaves menaZn at "EUR".
        menaZn = pFIBDataSet1->FieldText(QStringLiteral("MENA")).trimmed().toUpper();
    }
    UkazSouctyOznacenych();
}

void TFormU13::prepocitejOznacene()
{
    fv::SoucetOznacenych s;
    menaZn.clear();
    // The loop below runs to RecordCount, so all rows are fetched first; otherwise marked rows
    // further down could be left out of the totals.
    pFIBDataSet1->FetchAll();
    const int f = pFIBDataSet1->fieldIndex(QStringLiteral("FAKTURA"));
    auto c = [this](int r, const char* p) {
        const int i = pFIBDataSet1->fieldIndex(QLatin1String(p));
        return i < 0 ? Currency() : Currency::parse(pFIBDataSet1->text(r, i)).value_or(Currency());
    };
    // Rows are read by index, without moving the current row. Without a FAKTURA column the loop
    // does not run and the totals become zero.
    for (int r = 0; f >= 0 && r < pFIBDataSet1->RecordCount(); ++r) {
        if (!JeOznacena(klicRadku(r))) continue;
        s.Pridej(fv::CastkyRadku(c(r, "KCCELC"), c(r, "KCZAPL"), c(r, "KURZ"), c(r, "FAKTCELK"), c(r, "CMZAPL")), true);
        if (menaZn.isEmpty()) {
            const int m = pFIBDataSet1->fieldIndex(QStringLiteral("MENA"));
            if (m >= 0) menaZn = pFIBDataSet1->text(r, m).trimmed().toUpper();
        }
    }
    celkKC = s.celkKC;
    prikKC = s.prikKC;
    celkCM = s.celkCM;
    prikCM = s.prikCM;
}

void TFormU13::UkazSouctyOznacenych()
{
    // The four edits are created together with the panel, so this one test covers them too.
    if (!PanelU13A) return;
    PanelU13A->setVisible(celkKC != Currency());
    Edit1->setText(fv::Castka(celkKC));
    Edit2->setText(fv::Castka(prikKC));
    Edit3->setText(fv::Castka(celkCM));
    Edit4->setText(fv::Castka(prikCM));
}

// ============================================================================ hot keys

bool TFormU13::klavesaU13(int k, Qt::KeyboardModifiers m)
{
    const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
    if (k == Qt::Key_F12 && ctrl) {
        // The frame's pages while the detail shows; the book's pages otherwise.
        if (!FrameUF3 || !FrameUF3->PageControlA1 || !FrameUF3->isVisible()) return false;
        QTabWidget* t = FrameUF3->PageControlA1;
        const int n = t->count();
        // Steps round the pages in a circle; Shift adds n - 1 instead of stepping by -1, which
        // keeps the sum from going negative. With 4 pages, page 0 and Shift give (0 + 3) % 4 = 3,
        // and page 3 without Shift gives 0.
        if (n > 0) t->setCurrentIndex((t->currentIndex() + (shift ? n - 1 : 1)) % n);
        return true;
    }
    // F9 has no shortcut in postavKlavesy and comes through keyPressEvent. When OpravZapsanou
    // returns false the key counts as not handled and goes on to the base form.
    if (k == Qt::Key_F9 && !shift && !ctrl && !(m & Qt::AltModifier) && zapsanaPredDalsi_ > 0 && bF2) {
        if (OpravZapsanou()) return true;
    }
    // The invoicing of delivery notes and the payment deduction, during entry.
    if (k == Qt::Key_F4 && shift && !ctrl) {
        // Shift+F4 is used up even outside entry, whereas Shift+F5 below is then passed on.
        if (porizuje()) FrameUF3btnB2Click();
        return true;
    }
    if (k == Qt::Key_F5 && shift && !ctrl && porizuje()) {
        FrameUF3btnB3Click();
        return true;
    }
    if (k == Qt::Key_F7 && shift && !ctrl) {
        // The typed IČO is taken before the look-up.
        if (porizuje() && FrameUF3) {
            QWidget* f = focusWidget();
            if (f && f == FrameUF3->EditPole(QStringLiteral("ICO"))) focusNextChild();
        }
        FrameUF3btnAresClick();
        return true;
    }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && ctrl && btnZapsat->isEnabled()) {
        QWidget* f = focusWidget();
        // Moves the focus out of a memo before the write, so that the memo has lost the focus by
        // the time FormKeyPress runs.
        if (FrameUF3 && f && (f == FrameUF3->DBMemoA1 || f == FrameUF3->DBMemoA2)) focusNextChild();
        QChar c(10);
        FormKeyPress(c);
        return true;
    }
    return false;
}

void TFormU13::postavKlavesy()
{
    // Before the focused field and the frame see them, as the book's own keys.
    const std::pair<int, Qt::KeyboardModifiers> klavesy[] = {
        {Qt::Key_F12, Qt::ControlModifier},      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_F4, Qt::ShiftModifier},         {Qt::Key_F5, Qt::ShiftModifier},
        {Qt::Key_F7, Qt::ShiftModifier},         {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
    };
    for (const auto& [k, m] : klavesy) {
        auto* s = new QShortcut(QKeySequence(k | m), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        // The Enter of the numeric block needs KeypadModifier in its key sequence, but the
        // handlers get the modifiers without it, so both Enter keys look the same to them.
        const Qt::KeyboardModifiers bezKlavesnice = m & ~Qt::KeypadModifier;
        connect(s, &QShortcut::activated, this, [this, k, bezKlavesnice] {
            // A key taken by a shortcut does not come to keyPressEvent as well, so one that
            // klavesaU13 declines must be handed to the book here or it would be lost.
            if (!klavesaU13(k, bezKlavesnice)) KlavesaKnihy(k, bezKlavesnice);
        });
    }
}

void TFormU13::keyPressEvent(QKeyEvent* e)
{
    if (klavesaU13(e->key(), e->modifiers())) {
        e->accept();
        return;
    }
    TFormH90::keyPressEvent(e);
}

bool TFormU13::eventFilter(QObject* o, QEvent* e)
{
    return TFormH90::eventFilter(o, e);
}
