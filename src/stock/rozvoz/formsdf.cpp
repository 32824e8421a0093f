#include "stock/rozvoz/formsdf.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSDF::TFormSDF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDF"));
    setWindowTitle(QStringLiteral("Balík bez faktury"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto pole = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int delka) {
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        f->addRow(popis, e);
    };
    pole(EditNazevDO, "EditNazevDO", QStringLiteral("Odběratel"), 40);
    pole(EditNazev1, "EditNazev1", QStringLiteral("Příjemce"), 40);
    pole(EditNazev2, "EditNazev2", QStringLiteral("Příjemce 2"), 40);
    pole(EditUlice, "EditUlice", QStringLiteral("Ulice"), 40);
    pole(EditMisto, "EditMisto", QStringLiteral("Místo"), 40);
    pole(EditPSC, "EditPSC", QStringLiteral("PSČ"), 10);
    pole(EditTelefon, "EditTelefon", QStringLiteral("Telefon"), 20);
    pole(EditPCenaD, "EditPCenaD", QStringLiteral("Dobírka"), 20);
    l->addLayout(f);
    auto* r = new QHBoxLayout;
    btnZapsat = new QPushButton(QStringLiteral("Zapsat balík"));
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = new QPushButton(QStringLiteral("Zrušit"));
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    btnZapsat->setAutoDefault(false);
    btnZrusit->setAutoDefault(false);
    r->addStretch(1);
    r->addWidget(btnZapsat);
    r->addWidget(btnZrusit);
    l->addLayout(r);
    connect(btnZapsat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<stock::baliky::BalikBezFaktury> TFormSDF::Balik() const
{
    stock::baliky::BalikBezFaktury b;
    b.nazevDO = EditNazevDO->text().trimmed();
    b.nazev1 = EditNazev1->text().trimmed();
    b.nazev2 = EditNazev2->text().trimmed();
    b.ulice = EditUlice->text().trimmed();
    b.misto = EditMisto->text().trimmed();
    b.psc = EditPSC->text().trimmed();
    b.telefon = EditTelefon->text();
    QString cena = EditPCenaD->text().trimmed().remove(QLatin1Char(' ')).remove(QChar(0xa0));
    if (cena.isEmpty()) return b;
    cena.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Currency> c = Currency::parse(cena);
    if (!c || *c < Currency() || *c >= Currency::fromInt(10000000000LL)) return std::nullopt;
    b.pcenaD = *c;
    return b;
}
