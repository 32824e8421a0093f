/*
 * Asks for an issue date and one group, and closes on a choice made by button or by key. Both ways
 * end in zvol, which stores the character and calls accept. NastavObjednavku switches the dialog
 * to a material order before it is run: a time edit appears, and done then refuses to close while
 * objmat::ZkontrolujTermin returns a message. The caller reads Volba, Datum and Cas afterwards.
 */
#include "production/formvd3.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "production/objednavkamaterialu.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {
QString txtD3(const char* t) { return QString::fromUtf8(t); }
// One character a choice, in button order. The constructor builds the buttons from it and
// keyPressEvent accepts the same set, so a new choice is added here.
const char kVolby[] = "1ABCDEFGHIKV";
} // namespace

TFormVD3::TFormVD3(const QMap<QString, QString>& nazvy, const QDate& pracovni, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVD3"));
    setWindowTitle(txtD3("Výdej materiálu"));
    auto* l = new QVBoxLayout(this);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    l->addWidget(Panel1);
    auto* g = new QGridLayout;
    l->addLayout(g);
    EditDatum = new QLineEdit(this);
    EditDatum->setObjectName(QStringLiteral("EditDatum"));
    const QDate dnes = programtime::today();
    // The working date is offered only when it is valid and earlier than today; a later one gives
    // today.
    EditDatum->setText((pracovni.isValid() && pracovni < dnes ? pracovni : dnes).toString(QStringLiteral("dd.MM.yyyy")));
    auto* lb = new QLabel(txtD3("Datum výdeje"), this);
    lb->setBuddy(EditDatum);
    g->addWidget(lb, 0, 0);
    g->addWidget(EditDatum, 0, 1);
    connect(EditDatum, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    EditCas = new QLineEdit(this);
    EditCas->setObjectName(QStringLiteral("EditCas"));
    EditCas->setMaxLength(5);
    LabelCas = new QLabel(txtD3("Čas výdeje"), this);
    LabelCas->setBuddy(EditCas);
    g->addWidget(LabelCas, 1, 0);
    g->addWidget(EditCas, 1, 1);
    LabelCas->setVisible(false);
    EditCas->setVisible(false);
    connect(EditCas, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    for (const char* c = kVolby; *c; ++c) {
        const QChar ch = QLatin1Char(*c);
        QString text;
        QString barva;
        if (ch == QLatin1Char('1')) {
            text = txtD3("1 - Odpis materiálu");
            barva = QStringLiteral("blue");
        } else if (ch == QLatin1Char('V')) {
            text = txtD3("V - Všechny skupiny ");
            barva = QStringLiteral("purple");
        } else {
            text = QString(ch) + QStringLiteral(" - ") + nazvy.value(QString(ch));
            barva = QStringLiteral("red");
        }
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("btnVolba") + ch);
        // Enter in an edit moves the focus on. An auto-default button could be pressed by that
        // same key and close the dialog with its choice.
        b->setAutoDefault(false);
        b->setStyleSheet(QStringLiteral("color: %1").arg(barva));
        connect(b, &QPushButton::clicked, this, [this, ch] { zvol(ch); });
        l->addWidget(b);
        volby.push_back(b);
    }
    EditDatum->setFocus();
}

// A comma counts as a dot, so "1,5,2024" is read as 1.5.2024. Empty text, or text that does not
// parse, gives an invalid date.
QDate TFormVD3::Datum() const
{
    QString t = EditDatum->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

void TFormVD3::NastavObjednavku()
{
    zpusob = 1;
    setWindowTitle(txtD3("Objednávka materiálu"));
    LabelCas->setVisible(true);
    EditCas->setVisible(true);
    for (QPushButton* b : volby)
        if (b->objectName() == u"btnVolba1" || b->objectName() == u"btnVolbaV") b->setEnabled(false);
}

QString TFormVD3::Cas() const
{
    return EditCas->text().trimmed();
}

// QDialog's accept and reject both end here, so in an order even Esc is held while the term is
// refused. Returning without QDialog::done keeps the dialog open, with any proposed date or time
// already put into the edits.
void TFormVD3::done(int r)
{
    if (zpusob == 1) {
        const objmat::KontrolaTerminu k = objmat::ZkontrolujTermin(Datum(), Cas(), programtime::now());
        if (!k.zprava.isEmpty()) {
            if (k.datum.isValid()) EditDatum->setText(k.datum.toString(QStringLiteral("dd.MM.yyyy")));
            if (!k.cas.isEmpty()) EditCas->setText(k.cas);
            ui::ShowMessage(k.zprava);
            (k.naDatum ? EditDatum : EditCas)->setFocus();
            return;
        }
    }
    QDialog::done(r);
}

void TFormVD3::zvol(QChar c)
{
    // The choice stays stored when done refuses the close, so it counts only with an accepted
    // result.
    volba_ = c;
    accept();
}

void TFormVD3::keyPressEvent(QKeyEvent* e)
{
    // letters typed into the date belong to it; elsewhere a key is its choice
    if (focusWidget() != EditDatum && focusWidget() != EditCas && e->text().size() == 1) {
        const QChar c = e->text().at(0).toUpper();
        // The key was raised to upper case, so "k" picks K. A character outside Latin-1 converts
        // to 0, which is no choice.
        if (QByteArray(kVolby).contains(char(c.toLatin1())) && c.toLatin1() != 0) {
            zvol(c);
            return;
        }
    }
    QDialog::keyPressEvent(e);
}
