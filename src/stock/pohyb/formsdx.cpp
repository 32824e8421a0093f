#include "stock/pohyb/formsdx.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/format.h"
#include "platform/ui.h"

using namespace stock::pohyb;

namespace {

QString txtSDX(const char* t) { return QString::fromUtf8(t); }

QString castkaSDX(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 18, 2); }

} // namespace

TFormSDX::TFormSDX(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDX"));
    setWindowTitle(txtSDX("Zadání ceny pořízení u vratky na sklad"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    form_ = new QFormLayout;
    v->addLayout(form_);
    struct Pole { const char* jmeno; const char* popis; };
    for (const Pole& p : {Pole{"EditSklad", "Sklad"}, Pole{"EditCislo", "Číslo"}, Pole{"EditNazev", "Název"},
                          Pole{"EditPopis", "Popis"}, Pole{"EditMJ", "MJ"}, Pole{"EditZust", "Zaúčtovaný zůstatek"},
                          Pole{"EditKZust", "Zůstatek v Kč"}, Pole{"EditNPrijem", "Nezaúčtovaný příjem"},
                          Pole{"EditNVydej", "Nezaúčtovaný výdej"}, Pole{"EditZustSkut", "Skutečný zůstatek"}}) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(p.jmeno));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        form_->addRow(txtSDX(p.popis), e);
    }
    const auto sTlacitkem = [this](const char* jmeno, const char* popis, QPushButton*& b) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        b = new QPushButton(QStringLiteral("->"));
        b->setObjectName(QStringLiteral("btn") + QLatin1String(jmeno).mid(4));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        auto* r = new QHBoxLayout;
        r->addWidget(e, 1);
        r->addWidget(b);
        form_->addRow(txtSDX(popis), r);
    };
    sTlacitkem("EditPrumCena", "Průměrná cena", btnPrumCena);
    sTlacitkem("EditCenaS011", "Cena pořízení skl.karty", btnCenaS011);
    sTlacitkem("EditCenaS010", "Cena pořízení položky", btnCenaS010);
    EditCena = new QLineEdit;
    EditCena->setObjectName(QStringLiteral("EditCena"));
    EditCena->installEventFilter(this);
    form_->addRow(txtSDX("Cena pořízení"), EditCena);
    btnPrevzit = new QPushButton(txtSDX("Převzít cenu pořízení"));
    btnPrevzit->setObjectName(QStringLiteral("btnPrevzit"));
    btnPrevzit->setAutoDefault(false);
    v->addWidget(btnPrevzit);
    connect(btnPrevzit, &QPushButton::clicked, this, [this] {
        if (Cena()) accept();
        else {
            ui::ShowMessage(QString::fromUtf8("Chybně zadaná cena pořízení !"));
            EditCena->setFocus();
            EditCena->selectAll();
        }
    });
    connect(btnPrumCena, &QPushButton::clicked, this, [this] { EditCena->setText(castkaSDX(ceny_.prumCena)); });
    connect(btnCenaS011, &QPushButton::clicked, this, [this] { EditCena->setText(castkaSDX(ceny_.cenaS011)); });
    connect(btnCenaS010, &QPushButton::clicked, this, [this] { EditCena->setText(castkaSDX(ceny_.cenaS010)); });
}

QLineEdit* TFormSDX::pole(const char* jmeno) { return findChild<QLineEdit*>(QLatin1String(jmeno)); }

void TFormSDX::Nastav(const CenyVratky& c, Currency cena)
{
    ceny_ = c;
    pole("EditSklad")->setText(QString::number(c.sklad));
    pole("EditCislo")->setText(c.cislo);
    pole("EditNazev")->setText(c.nazev);
    pole("EditPopis")->setText(c.popis);
    pole("EditMJ")->setText(c.mj);
    pole("EditZust")->setText(format::currToStr(c.zust));
    pole("EditKZust")->setText(castkaSDX(c.kZust));
    pole("EditNPrijem")->setText(format::currToStr(c.nPrijem));
    pole("EditNVydej")->setText(format::currToStr(c.nVydej));
    pole("EditZustSkut")->setText(format::currToStr(c.zustSkut));
    pole("EditPrumCena")->setText(castkaSDX(c.prumCena));
    pole("EditCenaS011")->setText(castkaSDX(c.cenaS011));
    pole("EditCenaS010")->setText(castkaSDX(c.cenaS010));
    EditCena->setText(castkaSDX(cena));
}

std::optional<Currency> TFormSDX::Cena() const
{
    QString t = EditCena->text().trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    const std::optional<Currency> c = Currency::parse(t);
    if (!c || *c < Currency() || *c > Currency::fromInt(999999999)) return std::nullopt;
    return c;
}

void TFormSDX::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    EditCena->setFocus();
    EditCena->selectAll();
}

bool TFormSDX::eventFilter(QObject* o, QEvent* e)
{
    if (o == EditCena && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            btnPrevzit->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
