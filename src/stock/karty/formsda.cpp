/*
 * Asks for the limits of a card selection by stock total and turns the fields into a
 * ZadaniVyberuSouctu. The constructor presets them from the defaults for TH002.Uzel, and the OK
 * button accepts only when zadani() can read the numbers. The result isn't kept, so it has to be
 * read with zadani() again after the dialog closes. Enter moves between the fields, and Ctrl+Enter
 * confirms.
 */
#include "stock/karty/formsda.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/th002.h"

TFormSDA::TFormSDA(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDA"));
    setWindowTitle(QString::fromUtf8("Výběr podle součtu stavu"));
    const stock::ZadaniVyberuSouctu v = stock::ZadaniVyberuSouctu::Vychozi(TH002.Uzel);
    auto* f = new QFormLayout;
    // The text is set before the limit, and setMaxLength() cuts a default that is longer than the
    // field allows.
    const auto edit = [&](const char* jmeno, const QString& text, int delka) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    EditSklad1 = edit("EditSklad1", QString::number(v.sklad1), 3);
    EditSklad2 = edit("EditSklad2", QString::number(v.sklad2), 3);
    auto* sklady = new QHBoxLayout;
    sklady->addWidget(EditSklad1);
    sklady->addWidget(EditSklad2);
    f->addRow(QString::fromUtf8("Sklad od - do"), sklady);
    EditNazev = edit("EditNazev", QString(), 20);
    f->addRow(QString::fromUtf8("Název položky"), EditNazev);
    EditStat1a = edit("EditStat1a", v.stat1a, 3);
    EditStat1b = edit("EditStat1b", v.stat1b, 3);
    auto* skupiny = new QHBoxLayout;
    skupiny->addWidget(EditStat1a);
    skupiny->addWidget(EditStat1b);
    f->addRow(QString::fromUtf8("Statistická skupina 1"), skupiny);
    EditSIndex = edit("EditSIndex", QString(), 1);
    f->addRow(QString::fromUtf8("Index rychlosti  ( SI )"), EditSIndex);
    // Nine characters keep the largest entry at 999999999, which still fits the int that zadani()
    // reads.
    EditMinZust = edit("EditMinZust", QString::number(v.minZust), 9);
    f->addRow(QString::fromUtf8("Minimální zůstatek"), EditMinZust);
    auto* tlacitka = new QHBoxLayout;
    btnOK = new QPushButton(QString::fromUtf8("Provést výběr"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(QString::fromUtf8("Konec   (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Enter must not press a button by itself, because keyPressEvent() gives that key its own
    // meaning.
    btnOK->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnKonec);
    auto* v2 = new QVBoxLayout(this);
    v2->addLayout(f);
    v2->addLayout(tlacitka);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        stock::ZadaniVyberuSouctu z;
        QString chyba;
        if (!zadani(z, chyba)) {
            ui::ShowMessage(chyba);
            return;
        }
        accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// chyba has to come in empty: it is only written on an error and never cleared, and the result is
// judged by it, so an old message would make good entries fail. A blank number field fails toInt()
// and counts as an error. If both kinds of number are wrong, the warehouse message is given.
bool TFormSDA::zadani(stock::ZadaniVyberuSouctu& z, QString& chyba) const
{
    bool ok1 = false, ok2 = false, ok3 = false;
    z.sklad1 = EditSklad1->text().trimmed().toInt(&ok1);
    z.sklad2 = EditSklad2->text().trimmed().toInt(&ok2);
    z.minZust = EditMinZust->text().trimmed().toInt(&ok3);
    z.nazev = EditNazev->text().trimmed();
    z.stat1a = EditStat1a->text().trimmed();
    z.stat1b = EditStat1b->text().trimmed();
    z.sIndex = EditSIndex->text().trimmed();
    // Only the three numbers are checked; the texts are passed on trimmed, and may be empty.
    if (!ok1 || !ok2) chyba = QString::fromUtf8("Chybně zadané číslo skladu !");
    else if (!ok3) chyba = QString::fromUtf8("Chybně zadaný minimální zůstatek !");
    return chyba.isEmpty();
}

void TFormSDA::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & Qt::ControlModifier)) {
        // Going through the button runs the same check as a mouse click; calling accept() here
        // would skip it.
        btnOK->click();
        return;
    }
    // Plain Enter ends here and doesn't reach QDialog. Other keys do, which keeps Esc closing the
    // dialog.
    if (enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
