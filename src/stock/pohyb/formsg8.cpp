/*
 * Builds a modal dialog that shows an item and its quantity in two read-only edits and closes with
 * a code of Vysledek. The three buttons call done() with their own code, and reject() adds Konec
 * for Esc, so exec() gives the caller one of these four codes.
 */
#include "stock/pohyb/formsg8.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TFormSG8::TFormSG8(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSG8"));
    setWindowTitle(QString::fromUtf8("Výběr množství alternativní položky"));
    setModal(true);
    auto* g = new QGridLayout(this);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    // Keeps the tab order to the three buttons, as there is nothing to edit.
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit2->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(QString::fromUtf8("Položka:")), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Množství:")), 1, 0);
    g->addWidget(Edit2, 1, 1);
    auto* tl = new QHBoxLayout;
    btnPonechat = new QPushButton(QString::fromUtf8("Ponechat"));
    btnPonechat->setObjectName(QStringLiteral("btnPonechat"));
    btnDolu = new QPushButton(QString::fromUtf8("Dolu"));
    btnDolu->setObjectName(QStringLiteral("btnDolu"));
    btnNahoru = new QPushButton(QString::fromUtf8("Nahoru"));
    btnNahoru->setObjectName(QStringLiteral("btnNahoru"));
    // An autoDefault button becomes the default as soon as it takes focus; with this off, tabbing
    // to another button leaves Dolu as the default.
    for (QPushButton* b : {btnPonechat, btnDolu, btnNahoru}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    g->addLayout(tl, 2, 0, 1, 2);
    connect(btnPonechat, &QPushButton::clicked, this, [this] { done(Ponechat); });
    connect(btnDolu, &QPushButton::clicked, this, [this] { done(Dolu); });
    connect(btnNahoru, &QPushButton::clicked, this, [this] { done(Nahoru); });
}

// QDialog::reject() would return 0, which is no value of Vysledek.
void TFormSG8::reject() { done(Konec); }

void TFormSG8::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Rounding down is what the user most often wants: Enter takes it.
    btnDolu->setDefault(true);
    btnDolu->setFocus();
}
