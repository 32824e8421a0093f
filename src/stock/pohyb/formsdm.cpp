// The entry of the cash statements' overview.
#include "stock/pohyb/formsdm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"

namespace {
QString txtSdm(const char* t) { return QString::fromUtf8(t); }

// An edit's text into its field: an empty text clears it, a text that is no
// value of the field leaves it as it was.
void doPoleSdm(MemTable& t, QLineEdit* e, const char* pole)
{
    t.Edit();
    try {
        const MemField f = t.FieldByName(QLatin1String(pole));
        if (e->text().trimmed().isEmpty()) f.Clear();
        else f.setAsString(e->text().trimmed());
        t.Post();
    } catch (const MemTableError&) {
        t.Cancel();
    }
}
} // namespace

TFormSDM::TFormSDM(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSDM"));
    setWindowTitle(txtSdm("Tisk přehledu pokladních výpisů"));
    Label1->setText(txtSdm("Datum uzávěrky"));
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    Obdobi1 = PridejRozsah(radek, txtSdm("Období dokladu"), QStringLiteral("Obdobi1"), &Obdobi2, QStringLiteral("Obdobi2"));
    Zakazka1 = PridejRozsah(radek, txtSdm("Číslo výpisu"), QStringLiteral("Zakazka1"), &Zakazka2, QStringLiteral("Zakazka2"));
    auto zaskrtavatko = [&](QCheckBox*& c, const char* jmeno, const char* text) {
        c = new QCheckBox(txtSdm(text), Panel1);
        c->setObjectName(QLatin1String(jmeno));
        g->addWidget(c, radek++, 0, 1, 3);
    };
    zaskrtavatko(CheckBox1, "CheckBox1", "Jen označené výpisy");
    zaskrtavatko(CheckBox2, "CheckBox2", "Součty po dnech");
    zaskrtavatko(CheckBox3, "CheckBox3", "Rozúčtování tržeb podle účetních skupin");

    RadioGroup1->setItems({txtSdm("Součty po výpisech"), txtSdm("Součty podle datumu")});
    RadioGroup2->setItems({txtSdm("Výpisu"), txtSdm("Datumu")});
    FormCreate();
    RadioGroup1Click();
    for (QRadioButton* r : RadioGroup1->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
}

void TFormSDM::NastavDatumy(const QDate& dnes)
{
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(dnes.year(), 1, 1));
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(dnes);
    HD01->Post();
    ObnovEdity();
}

void TFormSDM::RadioGroup1Click()
{
    const bool poVypisech = RadioGroup1->itemIndex() <= 0;
    RadioGroup2->setEnabled(poVypisech);
    CheckBox2->setVisible(!poVypisech);
    if (poVypisech) CheckBox2->setChecked(false);
    CheckBox3->setChecked(true);
}

void TFormSDM::done(int r)
{
    if (r == QDialog::Accepted) {
        // Periods and statement numbers are whole numbers; letters would read as 0
        // and print every statement.
        for (QLineEdit* e : {Obdobi1, Obdobi2, Zakazka1, Zakazka2}) {
            const QString t = e->text().trimmed();
            bool cislo = true;
            for (const QChar c : t) cislo = cislo && c.isDigit() && c.unicode() < 128;
            if (!cislo) {
                ui::ShowMessage(txtSdm("Chybně zadané číslo !"));
                e->setFocus();
                e->selectAll();
                return;
            }
        }
    }
    // An edit still being typed in gives its value now.
    if (r == QDialog::Accepted && HD01->isActive()) {
        const std::pair<QLineEdit*, const char*> edity[] = {{DBEdit1, "Datum1"},     {DBEdit2, "Datum2"},
                                                            {Obdobi1, "Obdobi1"},    {Obdobi2, "Obdobi2"},
                                                            {Zakazka1, "Zakazka1"}, {Zakazka2, "Zakazka2"}};
        for (const auto& [edit, pole] : edity) doPoleSdm(*HD01, edit, pole);
    }
    TFormHD0::done(r);
}

TFormSDM::Zadani TFormSDM::zadani() const
{
    Zadani z;
    z.tisk = qMax(0, RadioGroup1->itemIndex());
    z.trideni = qMax(0, RadioGroup2->itemIndex());
    z.datum1 = DatumZadani("Datum1");
    z.datum2 = DatumZadani("Datum2");
    z.obdobi1 = TextZadani("Obdobi1").toInt();
    z.obdobi2 = TextZadani("Obdobi2").toInt();
    z.vypis1 = TextZadani("Zakazka1").toLongLong();
    z.vypis2 = TextZadani("Zakazka2").toLongLong();
    z.jenOznacene = CheckBox1->isChecked();
    z.souctyPoDnech = CheckBox2->isChecked();
    z.rozuctovani = CheckBox3->isChecked();
    return z;
}
