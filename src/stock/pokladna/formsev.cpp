// The coin-count dialog of the cash desk.
#include "stock/pokladna/formsev.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "stock/pokladna/dialogypokladny.h"

namespace {

// Names both the table field and the widget: 'P' with 100 gives "P100". The constructor and the
// save must build it alike, or counts would be read from one field and written to another.
QString poleSEV(QChar druh, int nominal) { return QString(druh) + QString::number(nominal); }

QString castkaText(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 18, 2); }

} // namespace

TFormSEV::TFormSEV(MemTable& p018, QWidget* parent) : QDialog(parent), p018_(p018)
{
    // Grid row 0 holds the headings, rows 1 to 12 the denominations, row 13 the total and row 14
    // the button, hence the i + 1 below.
    setWindowTitle(QStringLiteral("Zadání mincovky"));
    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(new QLabel(QStringLiteral("Hodnota"), this), 0, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Počet"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Celkem Kč"), this), 0, 2);
    // counts of pieces: digits only, never a sign or a letter
    const auto* cislice = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this);
    for (int i = 0; i < 12; ++i) {
        const int n = stock::NominalyMincovky[i];
        mrizka->addWidget(new QLabel(QString::number(n), this), i + 1, 0, Qt::AlignRight);
        pocty[i] = new QLineEdit(this);
        pocty[i]->setObjectName(poleSEV(u'P', n));
        pocty[i]->setValidator(cislice);
        pocty[i]->setAlignment(Qt::AlignRight);
        // The filter sees Enter before the edit does, which lets eventFilter move the focus.
        pocty[i]->installEventFilter(this);
        if (!p018_.IsEmpty()) {
            const int64_t kusy = p018_.FieldByName(poleSEV(u'P', n)).AsInt64();
            // A stored zero is shown as a blank field; a blank reads back as 0 when saved, so
            // nothing is lost.
            if (kusy > 0) pocty[i]->setText(QString::number(kusy));
        }
        connect(pocty[i], &QLineEdit::editingFinished, this, &TFormSEV::Vypocet1);
        mrizka->addWidget(pocty[i], i + 1, 1);
        castky[i] = new QLabel(this);
        castky[i]->setObjectName(poleSEV(u'K', n));
        castky[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mrizka->addWidget(castky[i], i + 1, 2);
    }
    mrizka->addWidget(new QLabel(QStringLiteral("CELKEM"), this), 13, 0);
    celkem = new QLabel(this);
    celkem->setObjectName(QStringLiteral("KCELK"));
    celkem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mrizka->addWidget(celkem, 13, 2);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    // Plain Enter must not trigger the save through the dialog's default button; the keyboard way
    // is Ctrl+Enter in keyPressEvent.
    btnZapsat->setAutoDefault(false);
    connect(btnZapsat, &QPushButton::clicked, this, &TFormSEV::btnZapsatClick);
    mrizka->addWidget(btnZapsat, 14, 2);
    // Fills in the amounts for the counts just loaded. It has to come last, since it writes to
    // every amount label and to celkem.
    Vypocet1();
}

void TFormSEV::Vypocet1()
{
    Currency soucet;
    for (int i = 0; i < 12; ++i) {
        // An empty field converts to 0. The product is taken in 64-bit integers before it becomes
        // Currency: 3 pieces of 200 give 600.
        const Currency k = Currency::fromInt(pocty[i]->text().toLongLong() * stock::NominalyMincovky[i]);
        castky[i]->setText(castkaText(k));
        soucet += k;
    }
    celkem->setText(castkaText(soucet));
}

// The only place where the dialog writes the counts to p018_; until then they live in the edits
// alone.
void TFormSEV::btnZapsatClick()
{
    Vypocet1();
    if (p018_.IsEmpty()) stock::DefinujMincovku(p018_);
    p018_.Edit();
    for (int i = 0; i < 12; ++i)
        p018_.FieldByName(poleSEV(u'P', stock::NominalyMincovky[i])).setAsInteger(pocty[i]->text().toLongLong());
    // Set in the same edit as the counts, so both are posted together.
    p018_.FieldByName(QStringLiteral("ZAPIS")).setAsInteger(1);
    p018_.Post();
    // Runs after Post, so it works from the stored counts.
    stock::PrepocitejMincovku(p018_);
    done(1);
}

bool TFormSEV::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && !(k->modifiers() & Qt::ControlModifier)) {
            // Enter moves on to the next count, after the last one to "Zapsat"
            for (int i = 0; i < 12; ++i)
                if (o == pocty[i]) {
                    // The key is swallowed below and the edit never handles it, so the sums are
                    // refreshed here.
                    Vypocet1();
                    if (i < 11) pocty[i + 1]->setFocus();
                    else btnZapsat->setFocus();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSEV::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & Qt::ControlModifier)) {
        // Answering no leaves the dialog open with the counts as typed.
        if (ui::Question(QStringLiteral("Opravdu zapsat mincovku ?"))) btnZapsatClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Closes with 2 instead of QDialog's usual 0 and leaves p018_ untouched; a save ends with
        // 1.
        done(2);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormSEV::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    pocty[0]->setFocus();
}
