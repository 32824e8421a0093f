/*
 * Collects one service visit for a job: the constructor shows the job number, customer and job
 * title read-only and leaves the date, description and note to be typed. "Zapsat záznam" runs
 * accept(), which closes the dialog as accepted only when Datum() can read the date text. Datum(),
 * Popis() and Poznamka() read the widgets at the moment of the call, so the dialog must still
 * exist then. Nothing is stored here.
 */
#include "production/formvd8.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

TFormVD8::TFormVD8(qint64 zakazka, const QString& nazevDO, const QString& nazevZak, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVD8"));
    setWindowTitle(QStringLiteral("Přehled servisních zakázek"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    auto edit = [&](const char* jmeno, const QString& text, bool jenCteni) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(jenCteni);
        return e;
    };
    EditZakazka = edit("EditZakazka", QString::number(zakazka), true);
    EditNazevDO = edit("EditNazevDO", nazevDO, true);
    EditNazevZak = edit("EditNazevZak", nazevZak, true);
    EditDatum = edit("EditDatum", programtime::today().toString(QStringLiteral("dd.MM.yyyy")), false);
    EditPopis = edit("EditPopis", QString(), false);
    // Counts the characters as typed; Popis() trims afterwards, so its result can be shorter than
    // 50 but not longer.
    EditPopis->setMaxLength(50);
    MemoPoznamka = new QPlainTextEdit(this);
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    f->addRow(QStringLiteral("Zakázka"), EditZakazka);
    f->addRow(QStringLiteral("Název zákazníka"), EditNazevDO);
    f->addRow(QStringLiteral("Název zakázky"), EditNazevZak);
    f->addRow(QStringLiteral("Datum servisu"), EditDatum);
    f->addRow(QStringLiteral("Popis servisu"), EditPopis);
    f->addRow(QStringLiteral("Poznámka"), MemoPoznamka);
    auto* b = new QHBoxLayout;
    btnZapsat = new QPushButton(QStringLiteral("Zapsat záznam"), this);
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = new QPushButton(QStringLiteral("Zrušit zápis"), this);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    b->addWidget(btnZapsat);
    b->addWidget(btnZrusit);
    l->addLayout(b);
    connect(btnZapsat, &QPushButton::clicked, this, &TFormVD8::accept);
    connect(btnZrusit, &QPushButton::clicked, this, &TFormVD8::reject);
}

// A comma counts as a dot, so "5,3,2024" is read as 5 March 2024. DoplnDatum works on the text
// before parsing, and what it returns must have day, month and a four-digit year to be valid.
QDate TFormVD8::Datum() const
{
    QString t = EditDatum->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

QString TFormVD8::Popis() const { return EditPopis->text().trimmed(); }
// Unlike the description the note is not trimmed: its blanks and line breaks come back as typed.
QString TFormVD8::Poznamka() const { return MemoPoznamka->toPlainText(); }

void TFormVD8::accept()
{
    // a date that is none is said, the dialog stays open to mend it
    if (!Datum().isValid()) {
        ui::ShowMessage(QStringLiteral("„%1“ není datum !").arg(EditDatum->text().trimmed().left(20)));
        EditDatum->setFocus();
        return;
    }
    QDialog::accept();
}
