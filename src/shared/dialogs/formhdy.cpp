/*
 * Asks for a password and turns the answer into a number for the caller. KontrolaHeslaOpravy makes
 * a new TFormHDY for each call, so no typed text is left over from an earlier one. The dialog
 * itself closes on any text; the comparison with the digest comes after it, in HesloSouhlasi.
 */
#include "shared/dialogs/formhdy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/startup/hesla.h"

TFormHDY::TFormHDY(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Oprava dokladu"));
    auto* lay = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Heslo")));
    EditHeslo = new QLineEdit;
    EditHeslo->setObjectName(QStringLiteral("EditHeslo"));
    EditHeslo->setEchoMode(QLineEdit::Password);
    // typed in upper case, as the field shows it
    connect(EditHeslo, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, so the position is kept and put back for edits in
        // the middle. It does not emit textEdited, so the handler does not call itself.
        const int pos = EditHeslo->cursorPosition();
        EditHeslo->setText(t.toUpper());
        EditHeslo->setCursorPosition(pos);
    });
    radek->addWidget(EditHeslo, 1);
    lay->addLayout(radek);
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    lay->addWidget(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(EditHeslo, &QLineEdit::returnPressed, this, &QDialog::accept);
}

int KontrolaHeslaOpravy(const QString& otisk)
{
    TFormHDY d;
    d.EditHeslo->setFocus();
    const int r = SpustDialog(d);
    if (r != QDialog::Accepted) return 2;
    return HesloSouhlasi(d.EditHeslo->text(), otisk) ? 21 : 1;
}
