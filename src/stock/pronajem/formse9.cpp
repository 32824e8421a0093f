/*
 * Asks for a range of settlement days and contract numbers, starting from the two days the caller
 * passes in. The typed text is parsed only in accept, which fills datum1, datum2, doklad1 and
 * doklad2 and closes the dialog once everything is readable. Those fields mean something only
 * after acceptance.
 */
#include "stock/pronajem/formse9.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "stock/pronajem/najem.h"

TFormSE9::TFormSE9(const QDate& od, const QDate& doKdy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSE9"));
    setWindowTitle(QStringLiteral("Přehled pronájmu"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    auto edit = [&](const char* jmeno, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };
    // The days are written in a form CtiDatumCas can read back, so an untouched dialog passes its
    // own check.
    EditDatum1 = edit("EditDatum1", od.toString(QStringLiteral("dd.MM.yyyy")));
    EditDatum2 = edit("EditDatum2", doKdy.toString(QStringLiteral("dd.MM.yyyy")));
    EditDoklad1 = edit("EditDoklad1", {});
    EditDoklad2 = edit("EditDoklad2", {});
    auto* data = new QHBoxLayout;
    data->addWidget(EditDatum1);
    data->addWidget(EditDatum2);
    f->addRow(QStringLiteral("Datum vyúčtování"), data);
    auto* cisla = new QHBoxLayout;
    cisla->addWidget(EditDoklad1);
    cisla->addWidget(EditDoklad2);
    f->addRow(QStringLiteral("Smlouva číslo"), cisla);
    auto* b = new QHBoxLayout;
    l->addLayout(b);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    b->addWidget(btnOK);
    b->addWidget(btnStorno);
    connect(btnOK, &QPushButton::clicked, this, &TFormSE9::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// The dates follow the same rules as in the contract, so "5.3." means the current year; a typed
// time is read but dropped by date().
void TFormSE9::accept()
{
    const auto d1 = stock::najem::CtiDatumCas(EditDatum1->text());
    const auto d2 = stock::najem::CtiDatumCas(EditDatum2->text());
    if (!d1 || !d2) return ui::ShowMessage(QStringLiteral("Chybně zadané datum !"));
    // The flags start as true because an empty number skips toLongLong and must still count as
    // correct.
    bool ok1 = true, ok2 = true;
    // Empty becomes 0, which NactiPrehled takes as no limit for the first number and as "the first
    // number only" for the second.
    const qint64 c1 = EditDoklad1->text().trimmed().isEmpty() ? 0 : EditDoklad1->text().trimmed().toLongLong(&ok1);
    const qint64 c2 = EditDoklad2->text().trimmed().isEmpty() ? 0 : EditDoklad2->text().trimmed().toLongLong(&ok2);
    if (!ok1 || !ok2 || c1 < 0 || c2 < 0) return ui::ShowMessage(QStringLiteral("Chybně zadané číslo smlouvy !"));
    // Nothing is assigned before all four inputs pass, so a refused OK leaves the earlier values
    // alone.
    datum1 = d1->date();
    datum2 = d2->date();
    doklad1 = c1;
    doklad2 = c2;
    QDialog::accept();
}
