#include "payroll/formmdd.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/format.h"
#include "shared/text/filtryklaves.h"

namespace {

const QString BarvaVstupuMDD = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

QString castkaMDD(Currency c) { return format::currToStrF(c, format::FloatFormat::Fixed, 18, 2); }

Currency ctiCastkuMDD(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(QChar(0x00A0));
    const auto c = Currency::parse(t);
    return c ? *c : Currency();
}

int ctiCisloMDD(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

TFormMDD::TFormMDD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMDD"));
    setWindowTitle(QStringLiteral("Výpočet srážky za odebrané stravenky a stravenkového paušálu"));
    auto* hlavni = new QVBoxLayout(this);
    auto* m = new QGridLayout;
    hlavni->addLayout(m);
    int radek = 0;
    auto edit = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int typ) {
        // typ: 0 read only, 1 whole number, 2 amount
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        m->addWidget(new QLabel(popis, this), radek, 0);
        m->addWidget(e, radek, 1);
        ++radek;
        if (typ == 0) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        } else {
            celeCislo_.insert(e, typ == 1);
            e->installEventFilter(this);
        }
        e->setAlignment(Qt::AlignRight);
    };
    edit(DBEditCPracov, "DBEditCPracov", QStringLiteral("Pracovník:"), 0);
    edit(DBEditJmenPrac, "DBEditJmenPrac", QString(), 0);
    DBEditCPracov->setAlignment(Qt::AlignLeft);
    DBEditJmenPrac->setAlignment(Qt::AlignLeft);
    edit(DBEditOdpracDny, "DBEditOdpracDny", QStringLiteral("Odpracované dny:"), 0);
    edit(DBEditPocStrav, "DBEditPocStrav", QStringLiteral("Počet stravenek:"), 1);
    edit(DBEditSazStrav, "DBEditSazStrav", QStringLiteral("Srážka za 1 stravenku:"), 2);
    edit(DBEditCelkStrav, "DBEditCelkStrav", QStringLiteral("Srážka celkem:"), 0);
    edit(DBEditSazStravPausal, "DBEditSazStravPausal", QStringLiteral("Stravenkový paušál za den:"), 2);
    edit(DBEditCelkStravPausal, "DBEditCelkStravPausal", QStringLiteral("Stravenkový paušál celkem:"), 0);

    auto* tl = new QHBoxLayout;
    hlavni->addLayout(tl);
    btnPrevzit = new QPushButton(QStringLiteral("Převzít do srážky"), this);
    btnPrevzit->setObjectName(QStringLiteral("btnPrevzit"));
    btnPausal = new QPushButton(QStringLiteral("Převzít paušál"), this);
    btnPausal->setObjectName(QStringLiteral("btnPausal"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addStretch();
    for (QPushButton* b : {btnPrevzit, btnPausal, btnKonec}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    // What is typed in the edit being left counts, the rate too.
    connect(btnPrevzit, &QPushButton::clicked, this, [this] {
        Prepocet();
        done(VysledekSrazka);
    });
    connect(btnPausal, &QPushButton::clicked, this, [this] {
        Prepocet();
        done(VysledekPausal);
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormMDD::Priprav(int cPracov, const QString& jmenPrac, const mzdy::Stravenky& s)
{
    stravenky = s;
    DBEditCPracov->setText(QString::number(cPracov));
    DBEditJmenPrac->setText(jmenPrac);
    DBEditOdpracDny->setText(castkaMDD(s.OdpracDny));
    DBEditPocStrav->setText(QString::number(s.PocStrav));
    DBEditSazStrav->setText(castkaMDD(s.SazStrav));
    DBEditSazStravPausal->setText(castkaMDD(s.SazStravPausal));
    zobraz();
}

void TFormMDD::Prepocet()
{
    stravenky.PocStrav = ctiCisloMDD(DBEditPocStrav);
    stravenky.SazStrav = ctiCastkuMDD(DBEditSazStrav);
    stravenky.SazStravPausal = ctiCastkuMDD(DBEditSazStravPausal);
    mzdy::PrepocetStravenek(stravenky);
    zobraz();
}

void TFormMDD::zobraz()
{
    DBEditCelkStrav->setText(castkaMDD(stravenky.CelkStrav));
    DBEditCelkStravPausal->setText(castkaMDD(stravenky.CelkStravPausal));
}

void TFormMDD::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBEditPocStrav->setFocus();
    DBEditPocStrav->selectAll();
}

bool TFormMDD::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit || !celeCislo_.contains(edit)) return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        edit->setStyleSheet(BarvaVstupuMDD);
        break;
    case QEvent::FocusOut:
        Prepocet();
        edit->setStyleSheet(QString());
        break;
    case QEvent::KeyPress: {
        const KlavesaEditu v = ZpracujKlavesu(edit, static_cast<QKeyEvent*>(e), [&](QChar& c) {
            FiltrujPodleTypu(edit, celeCislo_.value(edit) ? MemFieldType::Integer : MemFieldType::Currency, c);
        });
        if (v == KlavesaEditu::Dalsi) focusNextChild();
        if (v != KlavesaEditu::Nezpracovana) return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}
