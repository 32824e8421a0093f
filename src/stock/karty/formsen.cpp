/*
 * Collects the conditions of the turnover evaluation on top of TFormHD0 and turns them into one
 * structure. The period can be entered as two dates or as a number of days before its end; the two
 * handlers connected in the constructor keep the start and the days in step. Predvolby() fills the
 * presets and has to be called separately from the constructor. volby() reads the widgets and
 * stops with a message at the first amount that is not valid.
 */
#include "stock/karty/formsen.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include "platform/memtable/memtable.h"
#include "platform/format.h"

namespace {

// Three outcomes: blank text gives no value with ok true, so the amount is simply not set; a
// number gives its value; unreadable text or a number beyond ±999999999 gives no value with ok
// false. "1 250,5" is parsed as "1250.5".
std::optional<Currency> castkaSen(const QString& t, bool& ok)
{
    ok = true;
    QString s = t.trimmed();
    if (s.isEmpty()) return std::nullopt;
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto c = Currency::parse(s);
    if (!c || *c > Currency::fromInt(999999999) || *c < Currency::fromInt(-999999999)) {
        ok = false;
        return std::nullopt;
    }
    return c;
}

QDate datumSen(const QString& t) { return format::strToDate(t.trimmed()).value_or(QDate()); }

} // namespace

TFormSEN::TFormSEN(bool znacky, QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSEN"));
    setWindowTitle(QStringLiteral("Obrátkovost zásob"));
    Label1->setText(QStringLiteral("Datum vyhodnocení"));
    RadioGroup1->setTitle(QStringLiteral("Vyhodnotit"));
    RadioGroup1->setItems({QStringLiteral("Skladové karty"), QStringLiteral("Položky")});
    RadioGroup2->setItems({QStringLiteral("Čísel položek"), QStringLiteral("Názvu a popisu")});
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    // Adds a row with one edit, and a second edit beside it when druhy is given. It counts on in
    // the same radek as the ranges, so the order of the calls is the order of the rows.
    const auto samostatny = [&](QLineEdit*& e, const char* jmeno, const QString& popis, QLineEdit** druhy = nullptr,
                                const char* jmeno2 = nullptr) {
        g->addWidget(new QLabel(popis, Panel1), radek, 0);
        e = new QLineEdit(Panel1);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, radek, 1);
        if (druhy) {
            *druhy = new QLineEdit(Panel1);
            (*druhy)->setObjectName(QLatin1String(jmeno2));
            g->addWidget(*druhy, radek, 2);
        }
        ++radek;
    };
    samostatny(EditPocetDnu, "PocetDnu", QStringLiteral("Počet dnů vyhodnocení"));
    EditSklad1 = PridejRozsah(radek, QStringLiteral("Sklad"), QStringLiteral("Sklad1"), &EditSklad2, QStringLiteral("Sklad2"));
    EditCislo1 = PridejRozsah(radek, QStringLiteral("Číslo položky"), QStringLiteral("Cislo1"), &EditCislo2,
                              QStringLiteral("Cislo2"));
    EditNazev = PridejRozsah(radek, QStringLiteral("Název položky"), QStringLiteral("Nazev"));
    EditStat1 = PridejRozsah(radek, QStringLiteral("Statist.skupina 1"), QStringLiteral("Stat1"));
    EditStat2 = PridejRozsah(radek, QStringLiteral("Statist.skupina 2"), QStringLiteral("Stat2"));
    EditStat3 = PridejRozsah(radek, QStringLiteral("Statist.skupina 3"), QStringLiteral("Stat3"));
    samostatny(EditTypDP1, "TypDP1", QStringLiteral("Typ pohybu - příjem"));
    samostatny(EditTypDP2, "TypDP2", QStringLiteral("Typ pohybu - výdej"));
    samostatny(EditObratPmin, "ObratPmin", QStringLiteral("Minim./maxim. obrat %"), &EditObratPmax, "ObratPmax");
    samostatny(EditZustMin, "ZustMin", QStringLiteral("Minimální zůstatek"));
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev}) e->setMaxLength(15);
    for (QLineEdit* e : {EditStat1, EditStat2, EditStat3}) e->setMaxLength(100);
    for (QLineEdit* e : {EditTypDP1, EditTypDP2}) e->setMaxLength(20);
    for (QLineEdit* e : {EditSklad1, EditSklad2, EditPocetDnu}) e->setMaxLength(5);
    for (QLineEdit* e : {EditObratPmin, EditObratPmax, EditZustMin}) e->setMaxLength(15);
    CheckBox1 = new QCheckBox(QStringLiteral("Označit vybrané položky"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, radek++, 0, 1, 3);
    CheckBox2 = new QCheckBox(QStringLiteral("Vybrat jen označené karty"), Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    g->addWidget(CheckBox2, radek++, 0, 1, 3);
    FormCreate();
    CheckBox2->setChecked(false);
    // With znacky false the box is greyed and unticked, and volby() then asks for no restriction
    // to marked cards.
    CheckBox2->setEnabled(znacky);
    // editingFinished comes from the user leaving the field or pressing Enter, not from setText(),
    // so the two handlers do not set each other off.
    connect(EditPocetDnu, &QLineEdit::editingFinished, this, [this] { DnyZmeneny(); });
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] { ZacatekZmenen(); });
}

void TFormSEN::Predvolby(const QDate& dnes)
{
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(dnes.addDays(-30));
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(dnes);
    HD01->Post();
    ObnovEdity();
    // Set by hand to match the 30 days subtracted above, since setText() does not run the
    // handlers.
    EditPocetDnu->setText(QStringLiteral("30"));
    EditTypDP1->setText(QStringLiteral("NA"));
    EditTypDP2->setText(QStringLiteral("PR"));
}

// The end of the period stays and the start moves: 10 days with the end on 31 March give 21 March,
// and 0 days make both equal. A count that is negative or no number, or an unreadable end, leaves
// the start as it is.
void TFormSEN::DnyZmeneny()
{
    bool ok = false;
    const int dny = EditPocetDnu->text().trimmed().toInt(&ok);
    const QDate konec = datumSen(DBEdit2->text());
    if (!ok || dny < 0 || !konec.isValid()) return;
    DBEdit1->setText(konec.addDays(-dny).toString(QStringLiteral("dd.MM.yyyy")));
}

// The count is taken without its sign, so a start 5 days after the end also shows 5; the dates
// themselves are not swapped.
void TFormSEN::ZacatekZmenen()
{
    const QDate od = datumSen(DBEdit1->text()), konec = datumSen(DBEdit2->text());
    if (od.isValid() && konec.isValid()) EditPocetDnu->setText(QString::number(qAbs(od.daysTo(konec))));
}

// An empty result means success. With a message, v is only partly filled: the amounts after the
// bad one are not read, so v must not be used then.
QString TFormSEN::volby(stock::VolbyObratkovosti& v) const
{
    v.datum1 = datumSen(DBEdit1->text());
    v.datum2 = datumSen(DBEdit2->text());
    v.sklad1 = EditSklad1->text().trimmed();
    v.sklad2 = EditSklad2->text().trimmed();
    v.cislo1 = EditCislo1->text().trimmed();
    v.cislo2 = EditCislo2->text().trimmed();
    v.nazev = EditNazev->text().trimmed();
    v.stat1 = EditStat1->text().trimmed();
    v.stat2 = EditStat2->text().trimmed();
    v.stat3 = EditStat3->text().trimmed();
    v.typDP1 = EditTypDP1->text().trimmed();
    v.typDP2 = EditTypDP2->text().trimmed();
    v.trideni = qMax(0, RadioGroup2->itemIndex());
    v.jenOznacene = CheckBox2->isEnabled() && CheckBox2->isChecked();
    const std::pair<QLineEdit*, std::optional<Currency>*> castky[] = {
        {EditObratPmin, &v.obratPmin}, {EditObratPmax, &v.obratPmax}, {EditZustMin, &v.zustMin}};
    for (const auto& [e, cil] : castky) {
        bool ok = true;
        *cil = castkaSen(e->text(), ok);
        if (!ok) return QStringLiteral("\"") + e->text().trimmed() + QStringLiteral("\" není platné číslo !");
    }
    return {};
}

void TFormSEN::showEvent(QShowEvent* e)
{
    TFormHD0::showEvent(e);
    EditPocetDnu->setFocus();
}
