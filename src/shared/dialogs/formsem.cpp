// The note dialog.
#include "shared/dialogs/formsem.h"
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSEM::TFormSEM(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEM"));
    setWindowTitle(QStringLiteral("Poznámka"));
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    l->addWidget(Memo1, 1);
    auto* t = new QHBoxLayout;
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    // QDialog makes its push buttons auto-default, so Enter could press one of them. With this
    // off, a click or the keyboard on the focused button is needed to write or end.
    for (QPushButton* b : {btnZapsat, btnKonec}) {
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    l->addLayout(t);
    connect(btnZapsat, &QPushButton::clicked, this, &QDialog::accept);
    // Esc also ends in reject through QDialog, so both ways out give the same result.
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    Memo1->clear();
}
