/*
 * Fills an inherited entry form with a proposed absence, period and employee, and hands the
 * entries back as numbers. The values live in the record HD01: the constructor adds two fields to
 * it, fills it from the proposal and then calls ObnovEdity(). Leaving the employee's number runs
 * DBEdit5Exit(), which looks up the name through the caller's function and writes it to the same
 * record.
 */
#include "payroll/formmdc.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/memtable/memtable.h"

namespace {

QString Tc(const char* t) { return QString::fromUtf8(t); }

}   // namespace

TFormMDC::TFormMDC(const nemocenska::Navrh& navrh, std::function<QString(int)> jmeno, QWidget* parent)
    : TFormHD0(parent), jmeno_(std::move(jmeno))
{
    setObjectName(QStringLiteral("FormMDC"));
    setWindowTitle(Tc("Tisk přílohy pro OSSZ"));
    HD01->addField(QStringLiteral("CPracov1"), MemFieldType::Integer, 0);
    HD01->addField(QStringLiteral("JmenPrac"), MemFieldType::String, 60);
    Label1->setText(Tc("Absence od - do"));
    int radek = 1;
    Obdobi1 = PridejRozsah(radek, Tc("Příloha za období"), QStringLiteral("Obdobi1"), &Obdobi2, QStringLiteral("Obdobi2"));
    CPracov1 = PridejRozsah(radek, Tc("Pro pracovníka"), QStringLiteral("CPracov1"), &JmenPrac, QStringLiteral("JmenPrac"));
    JmenPrac->setReadOnly(true);
    JmenPrac->setFocusPolicy(Qt::NoFocus);
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    g->removeWidget(RadioGroup1);
    g->removeWidget(RadioGroup2);
    LabelPoznamka = new QLabel(Tc("Tisk podle zadání vystoupí XML pro zpracování na portále ČSSZ"), Panel1);
    g->addWidget(LabelPoznamka, radek++, 0, 1, 3);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // the entries are the absence's own: last time's have nothing to do with it
    btnNacti->hide();
    FormCreate();

    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(navrh.datum1);
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(navrh.datum2);
    HD01->FieldByName(QStringLiteral("Obdobi1")).setAsString(QString::number(navrh.obdobi.od));
    HD01->FieldByName(QStringLiteral("Obdobi2")).setAsString(QString::number(navrh.obdobi.po));
    HD01->FieldByName(QStringLiteral("CPracov1")).setAsInteger(navrh.cpracov);
    HD01->FieldByName(QStringLiteral("JmenPrac")).setAsString(navrh.jmeno);
    HD01->Post();
    ObnovEdity();
    // Qt emits editingFinished when the edit is left or Enter is pressed, not on setText(), so the
    // proposal's own name stays until the clerk has been in the number.
    connect(CPracov1, &QLineEdit::editingFinished, this, [this] { DBEdit5Exit(); });
}

void TFormMDC::DBEdit5Exit()
{
    // The lookup is skipped for 0, a negative number or an empty jmeno_, since calling an empty
    // std::function throws; the old name is then blanked.
    const int c = cpracov();
    const QString j = c > 0 && jmeno_ ? jmeno_(c) : QString();
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("JmenPrac")).setAsString(j);
    HD01->Post();
    ObnovEdity();
}

int TFormMDC::obdobi1() const { return nemocenska::CtiObdobi(TextZadani("Obdobi1")); }
int TFormMDC::obdobi2() const { return nemocenska::CtiObdobi(TextZadani("Obdobi2")); }

int TFormMDC::cpracov() const
{
    // A text that is no whole number, such as "12a" or an empty one, gives 0, which DBEdit5Exit()
    // takes as no employee.
    bool ok = false;
    const int c = TextZadani("CPracov1").toInt(&ok);
    return ok ? c : 0;
}
