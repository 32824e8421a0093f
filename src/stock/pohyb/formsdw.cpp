#include "stock/pohyb/formsdw.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSDW::TFormSDW(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDW"));
    setWindowTitle(QString::fromUtf8("Zápis čárového kódu"));
    auto* v = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QString::fromUtf8("Položka již má čárový kód !"));
    v->addWidget(Memo1);
    auto* h = new QHBoxLayout;
    const auto tlacitko = [this, h](const char* jmeno, const char* text, int vysledek) {
        auto* b = new QPushButton(QString::fromUtf8(text));
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, vysledek] { done(vysledek); });
        h->addWidget(b);
        return b;
    };
    btnPonechat = tlacitko("btnPonechat", "Ponechat původní čárový kód", Ponechat);
    btnAlternativni = tlacitko("btnAlternativni", "Uložit &alternativní čárový kód", Alternativni);
    btnPrepsat = tlacitko("btnPrepsat", "&Přepsat čárový kód položky", Prepsat);
    btnPonechat->setDefault(true);
    v->addLayout(h);
    resize(520, 200);
}

void TFormSDW::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    btnPonechat->setFocus();
}

void TFormSDW::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: done(Ponechat); return;
    case Qt::Key_A: done(Alternativni); return;
    case Qt::Key_P:
        if (btnPrepsat->isEnabled()) done(Prepsat);
        return;
    default: QDialog::keyPressEvent(e);
    }
}
