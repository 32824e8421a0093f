/*
 * Shows the calculator dialog and carries its result into the field it was opened from. Keys typed
 * into the input are filtered for operators, which pass the number to the computing object
 * `stroj`; the dialog then copies the new tape lines and the result from it. The VAT buttons work
 * on the result already shown, not on the input. The tape text and the window position are kept in
 * one static state, read when a dialog is built or shown and written back when it is destroyed,
 * while the number of decimals goes to the user's parameters.
 */
#include "documents/formhd9.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"

namespace {

QString t8(const char* t) { return QString::fromUtf8(t); }

// What outlives one calculator: the tape and the place it was left at.
struct StavKalkulacky {
    QString pasek;
    // A negative x means that no position has been kept yet.
    QPoint misto{-1, -1};
};
// The state is created at the first call and lives until the program ends, so each new dialog
// finds what the last one left.
StavKalkulacky& stavKalkulacky()
{
    static StavKalkulacky s;
    return s;
}

const QString kParamDesetinna = QStringLiteral("KALK_POCDM");

} // namespace

TFormHD9::TFormHD9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHD9"));
    setWindowTitle(t8("Kalkulačka"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The tape, the result and the buttons take no focus, so that typing stays in Edit1 after a
    // click on them.
    Memo1->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(f);
    Memo1->setPlainText(stavKalkulacky().pasek);
    v->addWidget(Memo1, 1);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(40);
    // The filter sees a key before the input does, which keeps operators from being inserted as
    // text.
    Edit1->installEventFilter(this);
    v->addWidget(Edit1);
    DBEdit1 = new QLineEdit;
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setReadOnly(true);
    DBEdit1->setFocusPolicy(Qt::NoFocus);
    DBEdit1->setAlignment(Qt::AlignRight);
    v->addWidget(DBEdit1);
    auto* g = new QGridLayout;
    Edit2 = new QSpinBox;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setRange(0, 4);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(new QLabel(t8("Počet desetinných míst:")), 0, 0);
    g->addWidget(Edit2, 0, 1);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFocusPolicy(Qt::ClickFocus);
    // The basic rate, then the reduced one, which is chosen: the login context
    // keeps the reduced rate first (DPH1) and the basic one second (DPH2).
    for (const float s : {TH002.DPH2, TH002.DPH1})
        ComboBox1->addItem(format::formatCurrency(QStringLiteral("#,##0.00"), Currency::fromDouble(s)),
                           QVariant::fromValue(Currency::fromDouble(s)));
    ComboBox1->setCurrentIndex(1);
    g->addWidget(new QLabel(t8("Sazba DPH [%]:")), 1, 0);
    g->addWidget(ComboBox1, 1, 1);
    v->addLayout(g);
    auto* t = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(t8(text));
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        t->addWidget(b);
        return b;
    };
    btnOdecti = tlacitko("btnOdecti", "Odečti DPH");
    btnPricti = tlacitko("btnPricti", "Přičti DPH");
    btnZToho = tlacitko("btnZToho", "Z toho DPH");
    btnPrevzit = tlacitko("btnPrevzit", "Převzít  (F4)");
    btnKonec = tlacitko("btnKonec", "Konec  (Esc)");
    v->addLayout(t);
    connect(btnOdecti, &QPushButton::clicked, this, [this] { VypoctiDPH(1); });
    connect(btnPricti, &QPushButton::clicked, this, [this] { VypoctiDPH(2); });
    connect(btnZToho, &QPushButton::clicked, this, [this] { VypoctiDPH(3); });
    connect(btnPrevzit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit2, &QSpinBox::valueChanged, this, [this](int dm) {
        stroj.NastavDesetinna(dm);
        ukazVysledek();
    });
    // the decimals are the user's own, two unless chosen
    int dm = 2;
    // A failed read, or a stored text that is not a number from 0 to 4, leaves two decimals, so
    // the calculator opens without the parameter too.
    try {
        bool ok = false;
        const int ulozeno = VratParam(TH002.CU, kParamDesetinna).trimmed().toInt(&ok);
        if (ok && ulozeno >= 0 && ulozeno <= 4) dm = ulozeno;
    } catch (const std::exception&) {
    }
    // Set directly as well as through the spin box, which signals only a change: with 0 stored,
    // setValue(0) on a box already at 0 would not reach `stroj`.
    stroj.NastavDesetinna(dm);
    Edit2->setValue(dm);
    ukazVysledek();
}

TFormHD9::~TFormHD9()
{
    stavKalkulacky().pasek = Memo1->toPlainText();
    // After SpustDialog the window may be hidden already, so a position other than 0,0 is enough
    // to be kept.
    if (isVisible() || pos() != QPoint()) stavKalkulacky().misto = pos();
    // An exception leaving a destructor would end the program, so a failed write only loses the
    // chosen decimals.
    try {
        ZapisParam(TH002.CU, kParamDesetinna, QString::number(stroj.Desetinna()));
    } catch (const std::exception&) {
    }
}

void TFormHD9::ukazVysledek()
{
    DBEdit1->setText(format::formatCurrency(stroj.FormatVysledku(), stroj.Vysledek));
}

// `zapsano_` counts the lines of this dialog's `stroj` only. The text restored from earlier
// dialogs is not in `stroj.pasek`, so it is neither counted nor appended twice.
void TFormHD9::pridejNaPasek()
{
    for (; zapsano_ < stroj.pasek.size(); ++zapsano_) Memo1->appendPlainText(stroj.pasek.at(zapsano_));
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

// The input is cleared after a failed computation too; `stroj` keeps the previous result and the
// pending operator, so another number can be typed at once. The message comes last, when the tape
// and the result are up to date.
void TFormHD9::Vypocti(QChar klavesa)
{
    if (Edit1->text().trimmed().isEmpty()) return;
    stroj.Vypocti(Edit1->text(), klavesa);
    pridejNaPasek();
    Edit1->clear();
    ukazVysledek();
    if (!stroj.chyba.isEmpty() && dotazy) dotazy->Oznameni(stroj.chyba);
}

void TFormHD9::VypoctiDPH(int zpusob)
{
    stroj.VypoctiDPH(zpusob, ComboBox1->currentData().value<Currency>());
    pridejNaPasek();
    ukazVysledek();
    Edit1->setFocus();
}

void TFormHD9::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const QPoint m = stavKalkulacky().misto;
    // Moved only when a position was kept; otherwise the placing is left to Qt.
    if (m.x() >= 0) move(m);
    Edit1->setFocus();
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

bool TFormHD9::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString znak = k->text();
        if (znak == u"*" || znak == u"+" || znak == u"-" || znak == u"/") {
            // an operator alone goes on with the result
            if (Edit1->text().trimmed().isEmpty()) Edit1->setText(stroj.Vysledek.toString(4, QLatin1Char(',')));
            Vypocti(znak.at(0));
            return true;
        }
        if (znak == u"=" || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter is consumed even on an empty input, where Vypocti does nothing, so it does not
            // travel on to the dialog.
            Vypocti(QLatin1Char('='));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Receives the keys the input leaves unhandled. The tape cannot take focus, so it is scrolled from
// here; the rest, such as Esc, goes to QDialog.
void TFormHD9::keyPressEvent(QKeyEvent* e)
{
    QScrollBar* s = Memo1->verticalScrollBar();
    switch (e->key()) {
    case Qt::Key_F4: accept(); return;
    case Qt::Key_PageUp: s->setValue(s->value() - s->pageStep()); return;
    case Qt::Key_PageDown: s->setValue(s->value() + s->pageStep()); return;
    case Qt::Key_Up: s->setValue(s->value() - s->singleStep()); return;
    case Qt::Key_Down: s->setValue(s->value() + s->singleStep()); return;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

void Kalkulacka(QWidget* cil, TDotazyUkonu& dotazy)
{
    auto* edit = qobject_cast<QLineEdit*>(cil);
    // A null `cil`, or a control that is not a line edit, gives a null `edit`. The calculator
    // still opens for counting, and the refusal comes only when the result is to be taken over.
    const bool zapisovatelny = edit && edit->isEnabled() && !edit->isReadOnly();
    TFormHD9 d(cil ? cil->window() : nullptr);
    d.dotazy = &dotazy;
    if (SpustDialog(d) != QDialog::Accepted) return;
    if (!zapisovatelny) {
        dotazy.Oznameni(t8("Nelze převzít hodnotu !"));
        return;
    }
    edit->setText(format::currToStr(d.Vysledek()));
    edit->setFocus();
}
