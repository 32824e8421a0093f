// The delivery data dialog of an order issued.
#include "stock/objednavkyv/formsgi.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/records/fields.h"
#include "shared/text/filtryklaves.h"

namespace objv = stock::objednavkyv;

namespace {

// The transport and time fit the order's columns.
const MemFieldSpec PoleP043[] = {
    {"EVIDCIS", MemFieldType::LargeInt, 0}, {"NAZEVDO", MemFieldType::String, 40}, {"DATDODANI", MemFieldType::Date, 0},
    {"CASDODANI", MemFieldType::String, 10}, {"ZPUSDOPR", MemFieldType::String, 20}, {"DATAVIZA", MemFieldType::Date, 0},
};

// Gives a field as the text shown in its edit: null as empty, a date as "05.03.2024", the rest
// trimmed. Napln fills the edits with it and DBEditChange compares against it, so both must go on
// using the same form.
QString textPole(const MemTable& t, const QString& pole)
{
    const MemField f = t.FieldByName(pole);
    if (f.isNull()) return {};
    if (f.type() == MemFieldType::Date) return f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
    return f.AsString().trimmed();
}

// Puts the order's data into one of the two tables as a posted row.
void zapis(MemTable& t, const objv::UdajeObjednavkyV& u)
{
    t.Close();
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("EVIDCIS")).setAsInteger(u.evidCis);
    t.FieldByName(QStringLiteral("NAZEVDO")).setAsString(u.nazevDO);
    // A date that is not valid is not set; the field stays null and textPole shows it as empty.
    if (u.datDodani.isValid()) t.FieldByName(QStringLiteral("DATDODANI")).setAsDate(u.datDodani);
    t.FieldByName(QStringLiteral("CASDODANI")).setAsString(u.casDodani);
    t.FieldByName(QStringLiteral("ZPUSDOPR")).setAsString(u.zpusDopr);
    if (u.datAviza.isValid()) t.FieldByName(QStringLiteral("DATAVIZA")).setAsDate(u.datAviza);
    t.Post();
}

// Reads a typed date; "5.3.2024" is 5 March. An empty text and a wrong one such as "31.2.2024"
// both give an invalid date, so a caller who must tell them apart has to look at the text too, as
// NastavDataObjV does.
QDate datumTextu(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty()) return {};
    return QDate::fromString(t, QStringLiteral("d.M.yyyy"));
}

} // namespace

TFormSGI::TFormSGI(QWidget* parent)
    : QDialog(parent), P043(std::make_unique<MemTable>(QStringLiteral("P043"))), S043(std::make_unique<MemTable>(QStringLiteral("S043")))
{
    setObjectName(QStringLiteral("FormSGI"));
    setWindowTitle(QStringLiteral("Aktualizace stavu objednávek"));
    P043->addFields(PoleP043);
    // After Napln both tables hold the same row. S043 is what DBEditChange compares with, P043
    // fills the edits and gives Udaje the number and name. Typing changes neither of them; the new
    // values live in the edits alone.
    S043->addFields(PoleP043);

    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("Objednávka:"), this), 0, 0);
    DBEdit1 = new QLineEdit(this);
    DBEdit2 = new QLineEdit(this);
    for (QLineEdit* e : {DBEdit1, DBEdit2}) {
        // The number and the name only identify the order, so they are read-only and skipped when
        // the focus moves.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(DBEdit2, 0, 2);
    // Makes one row of the form: a box saying whether the value is to be written, and the edit
    // with the value. The members are passed by reference and filled here; `e` has to be assigned
    // before the connect, because the inner lambda copies the pointer.
    auto radek = [&](int r, QCheckBox*& c, const char* jmenoBoxu, const char* text, QLineEdit*& e, const char* jmeno, int delka) {
        c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QLatin1String(jmenoBoxu));
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        if (delka > 0) e->setMaxLength(delka);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, e] { DBEditChange(e); });
        g->addWidget(c, r, 0);
        g->addWidget(e, r, 1, 1, 2);
    };
    // The lengths follow the columns: 10 for the time, 20 for the transport. For the dates 10 is
    // just the length of "05.03.2024".
    radek(1, CheckBox1, "CheckBox1", "Datum dodání", DBEdit3, "DBEdit3", 10);
    radek(2, CheckBox2, "CheckBox2", "Čas dodání", DBEdit4, "DBEdit4", 10);
    radek(3, CheckBox3, "CheckBox3", "Doprava SPZ", DBEdit5, "DBEdit5", 20);
    radek(4, CheckBox4, "CheckBox4", "Zaslání avíza", DBEdit6, "DBEdit6", 10);
    auto* t = new QHBoxLayout;
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* b : {btnZapsat, btnKonec}) {
        // Without this an Enter could press a button of the dialog, while here it is meant to move
        // the focus on.
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    l->addLayout(t);
    connect(btnZapsat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

TFormSGI::~TFormSGI() = default;

// Gives the column an edit belongs to. The empty result for any other edit also serves eventFilter
// as the sign to leave that edit alone.
QString TFormSGI::pole(QLineEdit* e) const
{
    if (e == DBEdit3) return QStringLiteral("DATDODANI");
    if (e == DBEdit4) return QStringLiteral("CASDODANI");
    if (e == DBEdit5) return QStringLiteral("ZPUSDOPR");
    if (e == DBEdit6) return QStringLiteral("DATAVIZA");
    return {};
}

QCheckBox* TFormSGI::box(QLineEdit* e) const
{
    if (e == DBEdit3) return CheckBox1;
    if (e == DBEdit4) return CheckBox2;
    if (e == DBEdit5) return CheckBox3;
    if (e == DBEdit6) return CheckBox4;
    return nullptr;
}

// Fills the dialog before it is shown. setText emits textChanged as typing does, so plneni_ makes
// DBEditChange ignore the filling; the boxes are then cleared so that the dialog starts with no
// change marked.
void TFormSGI::Napln(const objv::UdajeObjednavkyV& u)
{
    plneni_ = true;
    zapis(*P043, u);
    zapis(*S043, u);
    DBEdit1->setText(QString::number(u.evidCis));
    DBEdit2->setText(u.nazevDO);
    for (QLineEdit* e : {DBEdit3, DBEdit4, DBEdit5, DBEdit6}) e->setText(textPole(*P043, pole(e)));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) c->setChecked(false);
    plneni_ = false;
}

// Ticks the box when the text differs from the stored one and clears it when they agree again:
// "10:00" changed to "10:30" ticks it, going back to "10:00" clears it. A tick set by hand
// therefore lasts only until the next change of that text.
void TFormSGI::DBEditChange(QLineEdit* edit)
{
    if (plneni_ || !P043->isActive() || !S043->isActive() || S043->IsEmpty()) return;
    if (QCheckBox* c = box(edit)) c->setChecked(edit->text().trimmed() != textPole(*S043, pole(edit)));
}

// Collects the values for the write. A wrong date comes out as invalid, the same as an empty one,
// and the caller must check it first.
objv::UdajeObjednavkyV TFormSGI::Udaje() const
{
    objv::UdajeObjednavkyV u;
    u.evidCis = P043->FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    u.nazevDO = textPole(*P043, QStringLiteral("NAZEVDO"));
    u.datDodani = datumTextu(DBEdit3->text());
    u.casDodani = DBEdit4->text().trimmed();
    u.zpusDopr = DBEdit5->text().trimmed();
    u.datAviza = datumTextu(DBEdit6->text());
    return u;
}

// The boxes decide what counts as changed, not the texts, so a box ticked by hand sends an
// untouched value too.
objv::ZmenyUdajuV TFormSGI::Zmeny() const
{
    objv::ZmenyUdajuV z;
    z.datDodani = CheckBox1->isChecked();
    z.casDodani = CheckBox2->isChecked();
    z.zpusDopr = CheckBox3->isChecked();
    z.datAviza = CheckBox4->isChecked();
    return z;
}

void TFormSGI::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormSGI::FormShow()
{
    DBEdit3->setFocus();
}

// Serves the four editable fields: Enter moves to the next widget, and a key giving one character
// goes through the filters. Keys without text, such as the arrows, go on to the edit.
bool TFormSGI::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && e->type() == QEvent::KeyPress && !pole(edit).isEmpty()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (k->text().size() == 1) {
            QChar c = k->text().at(0);
            // The character typed is kept beside the filtered one, as VlozFiltrovanyZnak takes
            // both. Only the two date fields pass through FiltrujDatum; for the time and the
            // transport both characters are the same.
            const QChar puvodni = c;
            if (edit == DBEdit3 || edit == DBEdit6) FiltrujDatum(edit, c);
            // True means the key has been dealt with, so the edit must not receive the original
            // character as well.
            if (VlozFiltrovanyZnak(edit, puvodni, c)) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Returns false when the reading throws, when there are no data for the number, when the dialog is
// not accepted or when a date is wrong; otherwise it returns the result of the write. Only the
// failed read and the wrong date show a message here.
bool NastavDataObjV(QWidget* rodic, int64_t evidCis)
{
    std::optional<objv::UdajeObjednavkyV> u;
    try {
        u = objv::NactiUdajeObjednavkyV(evidCis);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (!u) return false;
    TFormSGI d(rodic);
    d.Napln(*u);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    // Both are read from the closed dialog while `d` still exists: the values, and the marks
    // saying which of them to write.
    const objv::UdajeObjednavkyV nove = d.Udaje();
    const objv::ZmenyUdajuV z = d.Zmeny();
    // A date that is none is not written in place of the stored one.
    if ((z.datDodani && !d.DBEdit3->text().trimmed().isEmpty() && !nove.datDodani.isValid())
        || (z.datAviza && !d.DBEdit6->text().trimmed().isEmpty() && !nove.datAviza.isValid())) {
        // Typing "31.2.2024" ends here with nothing written. A date field that was emptied passes
        // the test and goes on as a change to no date.
        ui::ShowMessage(QStringLiteral("Chybně zadané datum !"));
        return false;
    }
    TDotazyOknem dotazy;
    return objv::ZapisUdajeObjednavkyV(nove, z, dotazy);
}
