/*
 * Lets the user pick one text from a list by keyboard or button. VyberVyrobniPostup opens the
 * dialog only when there are at least two texts, fills it through NastavPostupy and reads the
 * result with Vybrany. Enter and Esc are caught in eventFilter while the list has the focus, which
 * showEvent gives it.
 */
#include "production/formvda.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"

TFormVDA::TFormVDA(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVDA"));
    setWindowTitle(QStringLiteral("Výrobní postup"));
    auto* l = new QVBoxLayout(this);
    ListPostupy = new QListWidget(this);
    ListPostupy->setObjectName(QStringLiteral("ListPostupy"));
    l->addWidget(ListPostupy);
    auto* b = new QHBoxLayout;
    btnVybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    btnVybrat->setObjectName(QStringLiteral("btnVybrat"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* x : {btnVybrat, btnKonec}) {
        // Push buttons in a dialog are auto-default, so Enter could press one of them; with this
        // off, Enter on the list is left to eventFilter.
        x->setAutoDefault(false);
        b->addWidget(x);
    }
    l->addLayout(b);
    connect(btnVybrat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // the form sees the keys before the list does
    ListPostupy->installEventFilter(this);
    ListPostupy->clear();
}

void TFormVDA::NastavPostupy(const QStringList& postupy)
{
    ListPostupy->clear();
    ListPostupy->addItems(postupy);
    // With the first row current, Enter pressed at once already has a choice to return.
    if (ListPostupy->count() > 0) ListPostupy->setCurrentRow(0);
}

QString TFormVDA::Vybrany() const
{
    const QListWidgetItem* i = ListPostupy->currentItem();
    return i ? i->text() : QString();
}

// Returning true ends the handling of the key, so neither the list nor the dialog acts on it a
// second time. Key_Enter is the one on the numeric keypad.
bool TFormVDA::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListPostupy && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (k == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormVDA::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ListPostupy->setFocus();
}

QString VyberVyrobniPostup(const QStringList& postupy, QWidget* parent)
{
    if (postupy.isEmpty()) return {};
    if (postupy.size() == 1) return postupy.front();
    TFormVDA d(parent);
    d.NastavPostupy(postupy);
    // For the routings A, B, C an immediate Enter gives A and Esc gives C. An accepted but empty
    // text also falls back to the last one.
    return SpustDialog(d) == QDialog::Accepted && !d.Vybrany().isEmpty() ? d.Vybrany() : postupy.back();
}
