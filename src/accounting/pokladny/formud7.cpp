// "Tisk pokladní knihy" (see formud7.h).
#include "accounting/pokladny/formud7.h"
#include <QPushButton>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include "platform/memtable/memtable.h"

// Builds and runs the range dialog shared by the prints of the cash book, of its documents and of
// the inventory. The constructor adds its rows to the base's panel and binds the edits to fields
// of HD01, from which Datum1 and Datum2 read the dates after the dialog is accepted.
// RezimInventury then narrows the finished dialog to one date and a book, so it has to be called
// before the dialog is shown.
TFormUD7::TFormUD7(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUD7"));
    setWindowTitle(QString::fromUtf8("Tisk pokladní knihy"));
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    // Makes an edit and binds it to its field; only column 1 gets a label. Rows below the first
    // one, row 3 with the book, are collected in mimoInventuru_, so a row added later through this
    // helper is hidden in an inventory too.
    const auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis, const char* pole, int sloupec = 1) {
        e = new QLineEdit(Panel1);
        e->setObjectName(QLatin1String(jmeno));
        if (sloupec == 1) {
            auto* l = new QLabel(QString::fromUtf8(popis), Panel1);
            g->addWidget(l, radek, 0);
            if (radek > 3) mimoInventuru_ << l;
        }
        g->addWidget(e, radek, sloupec);
        if (radek > 3) mimoInventuru_ << e;
        NavazEdit(e, QLatin1String(pole));
    };
    edit(DBEdit3, "DBEdit3", "Pokladní kniha", "Kniha1");
    ++radek;
    edit(DBEdit4, "DBEdit4", "Znak (P, V)", "DP1");
    DBEdit4->setMaxLength(1);
    // The sign is P or V, in upper case whatever is typed.
    connect(DBEdit4, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText does not emit textEdited, so the correction does not call this handler again.
        if (t != t.toUpper()) DBEdit4->setText(t.toUpper());
    });
    ++radek;
    edit(DBEdit5, "DBEdit5", "Doklad číslo", "Doklad1");
    edit(DBEdit6, "DBEdit6", "", "Doklad2", 2);
    ++radek;
    RadioGroup1->setTitle(QString());
    RadioGroup1->setItems({QString::fromUtf8("Pokladní kniha"), QString::fromUtf8("Přehled dokladů"),
                           QString::fromUtf8("Přehled - rozlišení DPH")});
    RadioGroup2->setTitle(QString());
    RadioGroup2->setItems({QString::fromUtf8("Data vystavení"), QString::fromUtf8("Čísel dokladu")});
    for (QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
    CheckBox1 = new QCheckBox(QString::fromUtf8("Tisknout průběžné zůstatky"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBoxOzn = new QCheckBox(QString::fromUtf8("Tisknout označené doklady"), Panel1);
    CheckBoxOzn->setObjectName(QStringLiteral("CheckBoxOzn"));
    g->addWidget(CheckBox1, radek++, 0, 1, 3);
    g->addWidget(CheckBoxOzn, radek++, 0, 1, 3);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnNacti->setObjectName(QStringLiteral("btnNacti"));
    FormCreate();
}

bool TFormUD7::eventFilter(QObject* o, QEvent* e)
{
    // The sign is no posting kind: leaving it checks no code list, it is only taken.
    if (o == DBEdit4 && e->type() == QEvent::FocusOut) {
        if (HD01->isActive()) {
            HD01->Edit();
            const QString t = DBEdit4->text().trimmed().toUpper();
            // A blank sign is stored as null and not as an empty text.
            if (t.isEmpty()) HD01->FieldByName(QStringLiteral("DP1")).Clear();
            else HD01->FieldByName(QStringLiteral("DP1")).setAsString(t);
            HD01->Post();
        }
        DBEdit4->setStyleSheet(QString());
        // False lets the edit handle its own loss of focus; the base's filter is left out for this
        // event only.
        return false;
    }
    return TFormHD0::eventFilter(o, e);
}

void TFormUD7::RezimInventury()
{
    setWindowTitle(QString::fromUtf8("Inventura pokladny"));
    if (Label1) Label1->setText(QString::fromUtf8("Inventura ke dni"));
    for (QWidget* w : mimoInventuru_) w->setVisible(false);
    DBEdit2->setVisible(false);
    RadioGroup1->setVisible(false);
    RadioGroup2->setVisible(false);
    CheckBoxOzn->setVisible(false);
    // The check box gets a second meaning here: TiskInventury passes its state to SablonaInventury
    // to pick the template with the count.
    CheckBox1->setText(QString::fromUtf8("Tisk včetně výčetky platidel"));
    CheckBox1->setChecked(true);
}

void TFormUD7::RadioGroup1Click()
{
    // The VAT overview goes by numbers, the other kinds by dates.
    RadioGroup2->setItemIndex(RadioGroup1->itemIndex() == 2 ? 1 : 0);
}

// A cleared date comes back as an invalid QDate, and the caller chooses the substitute: a far
// bound for a range, today for an inventory.
QDate TFormUD7::Datum1() const
{
    const MemField f = HD01->FieldByName(QStringLiteral("Datum1"));
    return f.isNull() ? QDate() : f.AsDate();
}

QDate TFormUD7::Datum2() const
{
    const MemField f = HD01->FieldByName(QStringLiteral("Datum2"));
    return f.isNull() ? QDate() : f.AsDate();
}
