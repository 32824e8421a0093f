// The carrier choice dialog (see formse4.h).
#include "shared/dialogs/formse4.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormSE4::TFormSE4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSE4"));
    setWindowTitle(QString::fromUtf8("Způsob dopravy"));
    auto* l = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    l->addWidget(ListBox1);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Panel1 starts hidden and nothing in this class shows it, so a caller that sets its text must
    // also make it visible.
    Panel1->setVisible(false);
    l->addWidget(Panel1);
    auto* tl = new QHBoxLayout;
    btnPoslat = new QPushButton(QString::fromUtf8("Poslat"), this);
    btnPoslat->setObjectName(QStringLiteral("btnPoslat"));
    btnPoslat->setDefault(true);
    btnKonec = new QPushButton(QString::fromUtf8("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addWidget(btnPoslat);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    // With an empty list there is no current item, and the button then leaves the dialog open
    // instead of returning OK without a choice.
    connect(btnPoslat, &QPushButton::clicked, this, [this] {
        if (ListBox1->currentItem()) accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // This signal comes from an existing item, so no check is needed here.
    connect(ListBox1, &QListWidget::itemActivated, this, [this] { accept(); });
    ListBox1->setFocus();
}

void TFormSE4::NastavListBox1(const QStringList& polozky)
{
    // Clearing first lets a second call replace the items instead of adding to them.
    ListBox1->clear();
    ListBox1->addItems(polozky);
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

// Gives an empty string when no row is current, for example after NastavListBox1 with an empty
// list.
QString TFormSE4::vybrano() const { return ListBox1->currentItem() ? ListBox1->currentItem()->text() : QString(); }
