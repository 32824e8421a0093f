/*
 * Asks for a supplier by name and answers with the firm's number from the address book. The
 * constructor builds the fields and the one-row table rec_, through which kontrolaDodavatele
 * passes the typed name to the lookup; the number found is kept in cisDod_. Leaving the name field
 * runs that check, and btnVybrat closes the dialog with 1 only while cisDod_ is above zero.
 */
#include "stock/polozky/forms11_sek.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/ui.h"

TFormSEK::TFormSEK(bool seznamSkladu, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEK"));
    setWindowTitle(QStringLiteral("Výběr položek podle dodavatele"));
    rec_.addField(QStringLiteral("CISDOD"), MemFieldType::Integer);
    rec_.addField(QStringLiteral("NAZEVDO"), MemFieldType::String, 40);
    rec_.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
    rec_.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
    rec_.Open();
    rec_.Append();
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const auto pole = [&](const char* jmeno, const QString& popisek) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->installEventFilter(this);
        f->addRow(popisek, e);
        return e;
    };
    EditNazevDO = pole("EditNazevDO", QStringLiteral("Název dodavatele"));
    EditSeznamSkl = pole("EditSeznamSkl", QStringLiteral("Seznam skladů"));
    EditDatum1 = pole("EditDatum1", QStringLiteral("Datum posl.pohybu od"));
    EditDatum2 = pole("EditDatum2", QStringLiteral("do"));
    // With this mask an untouched date reads as "..", not as an empty text.
    for (auto* d : {EditDatum1, EditDatum2}) d->setInputMask(QStringLiteral("99.99.9999;_"));
    if (!seznamSkladu) {
        f->setRowVisible(EditSeznamSkl, false);
    }
    l->addLayout(f);
    auto* h = new QHBoxLayout;
    btnVybrat = new QPushButton(QStringLiteral("Vybrat položky podle zadání"), this);
    btnVybrat->setObjectName(QStringLiteral("btnVybrat"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (auto* b : {btnVybrat, btnKonec}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    l->addLayout(h);
    connect(EditNazevDO, &QLineEdit::editingFinished, this, [this] { kontrolaDodavatele(); });
    // Konec closes with 2 and Escape with 0, so a caller must test for 1 and not for any nonzero
    // result.
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(2); });
    connect(btnVybrat, &QPushButton::clicked, this, [this] {
        // A click need not take the focus from the name field, so a name changed since the last
        // check, or one that found no number, is looked up here again.
        if (EditNazevDO->isModified() || (cisDod_ == 0 && !EditNazevDO->text().trimmed().isEmpty())) kontrolaDodavatele();
        if (cisDod_ <= 0) {
            ui::ShowMessage(QStringLiteral("Zadejte dodavatele !"));
            EditNazevDO->setFocus();
            return;
        }
        done(1);
    });
    EditNazevDO->setFocus();
}

QString TFormSEK::SeznamSkl() const { return EditSeznamSkl->text().trimmed(); }

void TFormSEK::kontrolaDodavatele()
{
    EditNazevDO->setModified(false);
    const QString t = EditNazevDO->text().trimmed();
    // Cleared before the lookup, so a name that is empty or not found does not leave the number of
    // an earlier supplier behind.
    cisDod_ = 0;
    if (t.isEmpty()) return;
    // The address book is looked up by the firm's name.
    if (rec_.state() == MemTable::State::Browse) rec_.Edit();
    rec_.FieldByName(QStringLiteral("NAZEVDO")).setAsString(t);
    // Only values under 2 are taken as a choice, so starting at 9 makes a lookup that sets nothing
    // count as none.
    uint8_t stav = 9;
    VyberZCiselniku(rec_, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), QString(), true, stav);
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav < 2 && c.hasField(QStringLiteral("CISLO")) && !c.IsEmpty()) {
        cisDod_ = c.FieldByName(QStringLiteral("CISLO")).AsInteger();
        if (c.hasField(QStringLiteral("NAZEV"))) EditNazevDO->setText(c.FieldByName(QStringLiteral("NAZEV")).AsString());
    }
}

bool TFormSEK::eventFilter(QObject* o, QEvent* e)
{
    // Enter moves to the next field.
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Leaving the field emits editingFinished, so Enter in the name field also starts
            // kontrolaDodavatele; returning true keeps the key from the field and the dialog.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
