/*
 * Extends the base print dialog with a range of jobs and an optional tick for mailing. Nastav
 * writes the preset values into the HD01 row and refreshes the edits, and decides whether the
 * second job edit and the tick are visible. After the dialog is accepted the caller reads the
 * period from Datum1 and Datum2 and the bounds from Zakazka.
 */
#include "production/formvd6.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include "platform/memtable/memtable.h"
#include "production/rozesilani.h"
#include "platform/programtime.h"

TFormVD6::TFormVD6(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormVD6"));
    setWindowTitle(QStringLiteral("Tisk vyhodnocení zakázky"));
    // The cast is unchecked: the base's Panel1 must have a QGridLayout.
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    EditZakazka1 = PridejRozsah(radek, QStringLiteral("Zakázka"), QStringLiteral("Zakazka1"), &EditZakazka2, QStringLiteral("Zakazka2"));
    EditZakazka1->setObjectName(QStringLiteral("EditZakazka1"));
    EditZakazka2->setObjectName(QStringLiteral("EditZakazka2"));
    CheckBoxMail = new QCheckBox(QStringLiteral("Rozeslat přehledy mailem"), Panel1);
    CheckBoxMail->setObjectName(QStringLiteral("CheckBoxMail"));
    CheckBoxMail->setVisible(false);
    g->addWidget(CheckBoxMail, radek + 1, 0, 1, 3);
    RadioGroup1->setVisible(false);
    RadioGroup2->setVisible(false);
    // the first tick proposes last week's consumption of every job
    connect(CheckBoxMail, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
        // The flag lets the proposal through once in the dialog's life, so unticking and ticking
        // again keeps the dates and jobs typed since.
        if (!zaskrtnuto || tydenNastaven_) return;
        tydenNastaven_ = true;
        const rozesilani::Obdobi o = rozesilani::MinulyTyden(programtime::today());
        Nastav(o.datum1, o.datum2, o.zakazka1, o.zakazka2, false, true);
    });
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    FormCreate();
}

QDate TFormVD6::Datum1() const { return DatumZadani("Datum1"); }
QDate TFormVD6::Datum2() const { return DatumZadani("Datum2"); }

// An empty lower bound gives 0 and an empty upper one 9999999999, so two empty edits cover the
// whole range. Text such as "12a", a negative number or more than that maximum sets chyba and
// returns 0. The flag is never cleared here, so the caller starts it as false and may share it
// between both calls.
int64_t TFormVD6::Zakazka(int i, bool& chyba) const
{
    const QString t = (i == 1 ? EditZakazka1 : EditZakazka2)->text().trimmed();
    if (t.isEmpty()) return i == 1 ? 0 : 9999999999LL;
    bool ok = false;
    const qint64 c = t.toLongLong(&ok);
    if (!ok || c < 0 || c > 9999999999LL) {
        chyba = true;
        return 0;
    }
    return c;
}

void TFormVD6::Nastav(const QDate& od, const QDate& po, int64_t zakazka1, int64_t zakazka2, bool jednaZakazka, bool mail)
{
    MemTable& z = *HD01;
    z.Edit();
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(od);
    z.FieldByName(QStringLiteral("Datum2")).setAsDate(po);
    z.FieldByName(QStringLiteral("Zakazka1")).setAsString(QString::number(zakazka1));
    z.FieldByName(QStringLiteral("Zakazka2")).setAsString(QString::number(zakazka2));
    z.Post();
    ObnovEdity();
    // Hiding the edit does not drop its value: Zakazka(2) still reads it, so for a single job both
    // bounds must be passed as that number.
    EditZakazka2->setVisible(!jednaZakazka);
    CheckBoxMail->setVisible(mail);
}
