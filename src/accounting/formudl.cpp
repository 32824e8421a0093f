/*
 * Builds a fixed grid of six edits with two buttons below, and does no arithmetic or checking of
 * its own. Texts stay as the caller set them or the user typed them, and the buttons only end the
 * dialog as accepted or rejected. The event filter sits on the four edits that take input and
 * passes their events to the shared Enter handling.
 */
#include "accounting/formudl.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"

TFormUDL::TFormUDL(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDL"));
    setWindowTitle(QStringLiteral("Korekce aktiv a pasiv rozvahy"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Celkem v tis."), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Řádek korekce"), this), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hodnota korekce"), this), 0, 3);
    // r and s are the grid's row and column; row 0 holds the headings and column 0 the names of
    // the two sides.
    const auto edit = [&](const QString& jmeno, int r, int s, bool jenCist) {
        auto* e = new QLineEdit(this);
        e->setObjectName(jmeno);
        e->setAlignment(Qt::AlignRight);
        if (jenCist) {
            e->setReadOnly(true);
            // A total takes no focus, so Tab goes straight between the edits that take input.
            e->setFocusPolicy(Qt::NoFocus);
        } else {
            e->installEventFilter(this);
        }
        g->addWidget(e, r, s);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Aktiva"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Pasiva"), this), 2, 0);
    DBEditAktivaT = edit(QStringLiteral("DBEditAktivaT"), 1, 1, true);
    DBEditAktivaRadek = edit(QStringLiteral("DBEditAktivaRadek"), 1, 2, false);
    DBEditAktivaKorekce = edit(QStringLiteral("DBEditAktivaKorekce"), 1, 3, false);
    DBEditPasivaT = edit(QStringLiteral("DBEditPasivaT"), 2, 1, true);
    DBEditPasivaRadek = edit(QStringLiteral("DBEditPasivaRadek"), 2, 2, false);
    DBEditPasivaKorekce = edit(QStringLiteral("DBEditPasivaKorekce"), 2, 3, false);
    l->addLayout(g);
    auto* t = new QHBoxLayout;
    t->addStretch();
    btnKorekce = new QPushButton(QStringLiteral("Provést korekci"), this);
    btnKorekce->setObjectName(QStringLiteral("btnKorekce"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    t->addWidget(btnKorekce);
    t->addWidget(btnKonec);
    l->addLayout(t);
    connect(btnKorekce, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // With a parent only its window is blocked and not the whole application; without one there is
    // no window to tie the dialog to.
    if (parent) setWindowModality(Qt::WindowModal);
}

bool TFormUDL::eventFilter(QObject* o, QEvent* e)
{
    // True means the shared handler has dealt with the event, so it must not travel on to the
    // dialog.
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}
