/*
 * Runs a modal pick list: the caller fills ListBox1, and the dialog closes with Vybrat or Konec
 * while the list keeps its current row for vybrany(). Buttons, an activated entry, Enter and Esc
 * end in done() with one of these two codes.
 */
#include "stock/pohyb/formsgd.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormSGD::TFormSGD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSGD"));
    setWindowTitle(QString::fromUtf8("Výběr položek podle skladníka"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    v->addWidget(ListBox1);
    auto* tl = new QHBoxLayout;
    btnVybrat = new QPushButton(QString::fromUtf8("Vybrat (Enter)"));
    btnVybrat->setObjectName(QStringLiteral("btnVybrat"));
    btnKonec = new QPushButton(QString::fromUtf8("Konec (Esc)"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnVybrat, btnKonec}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    v->addLayout(tl);
    connect(btnVybrat, &QPushButton::clicked, this, [this] { done(Vybrat); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(Konec); });
    connect(ListBox1, &QListWidget::itemActivated, this, [this] { done(Vybrat); });
}

QString TFormSGD::vybrany() const
{
    const QListWidgetItem* i = ListBox1->currentItem();
    return i ? i->text() : QString();
}

void TFormSGD::reject() { done(Konec); }

void TFormSGD::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A row the caller made current beforehand is kept; an empty list stays without a current
    // item.
    if (ListBox1->count() > 0 && !ListBox1->currentItem()) ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

void TFormSGD::keyPressEvent(QKeyEvent* e)
{
    // Taken before QDialog looks for a default button. Enter on an empty list also gives Vybrat,
    // and vybrany() is then empty.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        done(Vybrat);
        return;
    }
    // Esc goes on to the base class, which calls reject().
    QDialog::keyPressEvent(e);
}
