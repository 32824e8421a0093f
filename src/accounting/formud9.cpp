/*
 * Lets the user edit one journal line in a private copy and checks the coded fields against the
 * code lists as they are left. The constructor clones the caller's record into R052 and builds a
 * line edit for each shown field; eventFilter highlights the focused edit, filters its keys and,
 * on focus loss, hands it to poleOpusteno. That stores the text in R052, may open a code list, and
 * has ukaz refill the edits from the record. R052 therefore holds the data and the edits only show
 * it, while priVstupu_ keeps the text at entry to tell a change from a mere visit.
 */
#include "accounting/formud9.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include "accounting/sluzbadeniku.h"
#include "books/vyber.h"
#include "shared/codelists/ciselniky.h"
#include "shared/records/fields.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/texts.h"

namespace {

// Reads column `pole` of the row keyed by klic1 and klic2. An empty result can mean an empty list,
// a failed lookup or a blank column; nalezeno separates the last from the others, being true only
// when stav comes back 0. A list without rows is not looked up at all.
QString hodnotaCis(const char* cis, const QString& klic1, const QString& klic2, const char* pole, bool* nalezeno = nullptr)
{
    if (nalezeno) *nalezeno = false;
    if (VratPocetCis(QLatin1String(cis)) <= 0) return {};
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QLatin1String(cis), klic1, klic2, QLatin1String(pole), stav, h);
    if (nalezeno) *nalezeno = stav == 0;
    return stav == 0 ? h.trimmed() : QString();
}

// A field the table lacks reads like a blank one, so callers need no check of their own.
QString text(const MemTable& t, const QString& pole)
{
    const int i = t.fieldIndex(pole);
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

}   // namespace

TFormUD9::TFormUD9(const MemTable& vzor, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUD9"));
    setWindowTitle(QStringLiteral("Oprava řádku účetního dokladu"));
    // The field definitions have to be there before Open, and an appended record before
    // KopirujVetu can fill it. Edits go to this copy, so rejecting the dialog leaves vzor as it
    // was.
    KopirujFieldDefs(R052, vzor);
    R052.Open();
    R052.Append();
    KopirujVetu(R052, vzor);
    R052.Post();
    auto* f = new QFormLayout(this);
    auto pridej = [&](const QStringList& pole, const QString& popis, bool upravitelne) {
        auto* radek = new QHBoxLayout;
        for (const QString& p : pole) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("DBEdit_") + p);
            // eventFilter and poleOpusteno learn from this property which R052 field the edit
            // belongs to.
            e->setProperty("pole", p);
            e->setReadOnly(!upravitelne);
            e->installEventFilter(this);
            // textEdited reports typing but not setText, so a refill by ukaz does not count as a
            // change here.
            connect(e, &QLineEdit::textEdited, this, [this] {
                if (!plnim_) btnZapsat->setEnabled(true);
            });
            edity_.insert(p, e);
            radek->addWidget(e);
        }
        f->addRow(popis, radek);
    };
    pridej({QStringLiteral("ZDROJ"), QStringLiteral("DOKLAD"), QStringLiteral("RADEK")}, QStringLiteral("Doklad / řádek"), false);
    pridej({QStringLiteral("DP")}, QStringLiteral("Druh zúčtování"), true);
    pridej({QStringLiteral("DATUM")}, QStringLiteral("Datum"), true);
    pridej({QStringLiteral("VARSYM")}, QStringLiteral("Variabilní symbol"), true);
    pridej({QStringLiteral("FAKTURAM")}, QStringLiteral("Faktura"), true);
    pridej({QStringLiteral("POZNAMKA")}, QStringLiteral("Poznámka"), true);
    pridej({QStringLiteral("UCETM")}, QStringLiteral("Účet"), true);
    pridej({QStringLiteral("KC")}, QStringLiteral("Částka Kč"), true);
    pridej({QStringLiteral("CM"), QStringLiteral("MENA"), QStringLiteral("KURZ")}, QStringLiteral("CM / Měna / Kurz"), true);
    pridej({QStringLiteral("STREDM"), QStringLiteral("ANALM")}, QStringLiteral("Středisko / analytika"), true);
    pridej({QStringLiteral("VYKONM")}, QStringLiteral("Výkon"), true);
    pridej({QStringLiteral("ZAKAZKAM")}, QStringLiteral("Zakázka"), true);
    auto* tl = new QDialogButtonBox(this);
    btnZapsat = tl->addButton(QStringLiteral("Zapsat změnu"), QDialogButtonBox::AcceptRole);
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = tl->addButton(QStringLiteral("Zrušit opravu"), QDialogButtonBox::RejectRole);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    btnZapsat->setEnabled(false);
    connect(btnZapsat, &QPushButton::clicked, this, [this] {
        // The field being left is taken first: its checks may still change it.
        if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && edity_.key(e).size()) poleOpusteno(e);
        accept();
    });
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    f->addRow(tl);
    ukaz();
}

bool TFormUD9::ZjistiPriznakUctu(const QString& strana, const QString& sloupec, const MemTable& ds)
{
    const int i = ds.fieldIndex(QStringLiteral("UCET") + strana);
    // strana is the last letter of the field being checked: for STREDM it is M, so the account is
    // read from UCETM. Without an account there is no flag, and the caller skips its check.
    if (i < 0 || ds.field(i).isNull()) return false;
    return hodnotaCis("HC01", ds.field(i).AsString().trimmed(), {}, sloupec.toLatin1().constData()) == QLatin1String("A");
}

// Refills the whole set of edits, as a check may have written something else into the record than
// was typed. plnim_ keeps poleOpusteno out meanwhile.
void TFormUD9::ukaz()
{
    plnim_ = true;
    for (auto it = edity_.cbegin(); it != edity_.cend(); ++it) {
        const int i = R052.fieldIndex(it.key());
        it.value()->setText(i < 0 ? QString() : memtable::editText(R052.field(i)));
    }
    plnim_ = false;
}

void TFormUD9::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each showing starts as unchanged. The DP stored next is the one poleOpusteno puts back when
    // a choice ends with stav 2.
    btnZapsat->setEnabled(false);
    dpPriZobrazeni_ = text(R052, QStringLiteral("DP"));
    if (QLineEdit* p = edity_.value(QStringLiteral("POZNAMKA"))) p->setFocus();
}

bool TFormUD9::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    // Read-only edits get no highlight, key filter or check on leaving.
    if (!ed || ed->isReadOnly()) return QDialog::eventFilter(o, e);
    const QString pole = ed->property("pole").toString();
    switch (e->type()) {
    case QEvent::FocusIn:
        ed->setStyleSheet(QStringLiteral("background-color: #a6caf0;"));
        priVstupu_ = ed->text();
        break;
    case QEvent::FocusOut:
        ed->setStyleSheet(QString());
        poleOpusteno(ed);
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Keys that bring no text, such as the arrows, bypass the filters.
        if (k->text().isEmpty() && !enter) break;
        // Enter goes through the field's filter too: a text that is no value keeps the focus.
        QChar c = enter ? QChar(u'\r') : k->text().at(0);
        const int i = R052.fieldIndex(pole);
        if (i >= 0) {
            const MemFieldType t = R052.fieldDef(i).type;
            if (t == MemFieldType::SmallInt || t == MemFieldType::Integer || t == MemFieldType::LargeInt) FiltrujCele(c);
            else if (t == MemFieldType::Currency || t == MemFieldType::Float) FiltrujDesetinne(c);
            else if (t == MemFieldType::Date || t == MemFieldType::DateTime) FiltrujDatum(ed, c);
        }
        // A filter refuses a key by nulling c; the event then ends here and the edit never sees
        // it.
        if (c.isNull()) return true;
        if (enter) {
            // Moving the focus raises FocusOut, so Enter runs the same check as Tab. Returning
            // true keeps Enter from the dialog, which would otherwise press its default button.
            focusNextChild();
            return true;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

void TFormUD9::poleOpusteno(QLineEdit* e)
{
    if (plnim_) return;
    const QString pole = e->property("pole").toString();
    const int i = R052.fieldIndex(pole);
    if (i < 0) return;
    // The checks below read the record and not the edit, so the typed text goes in first.
    R052.Edit();
    memtable::setFromEditText(R052.field(i), e->text());
    const bool zmena = e->text() != priVstupu_;
    uint8_t stav = 0;
    if (pole == QLatin1String("DP")) {
        QString dp = text(R052, pole);
        // A single digit from 1 to 4 gets a leading zero: 3 becomes 03, while 5 or 12 stays as
        // typed.
        if (dp.size() == 1 && dp.at(0) >= u'1' && dp.at(0) <= u'4') dp.prepend(QLatin1Char('0'));
        R052.FieldByName(pole).setAsString(dp);
        VyberZCiselniku(R052, pole, QStringLiteral("DP"), QStringLiteral("UC21"), QString(), true, stav);
        // With stav 2 the DP from the showing returns. With 0 or 1 the PU of the current DP is
        // taken over from UC21, so that the two fields agree.
        if (stav == 2) R052.FieldByName(pole).setAsString(dpPriZobrazeni_);
        else if (stav <= 1 && R052.hasField(QStringLiteral("PU")))
            R052.FieldByName(QStringLiteral("PU")).setAsString(hodnotaCis("UC21", text(R052, pole), {}, "PU"));
    } else if (pole.startsWith(QLatin1String("UCET"))) {
        // Only a changed account is completed and looked up. The branches below run on each
        // leaving, since an account changed meanwhile can switch on the check of a value nobody
        // touched.
        if (zmena) {
            DoplnUcet(R052.FieldByName(pole));
            VyberZCiselniku(R052, pole, QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), false, stav);
        }
    } else if (pole.startsWith(QLatin1String("STRED"))) {
        // A centre is checked only if HC51 has rows and the account's STRVYK is A. A known centre
        // passes quietly; an unknown one opens the list.
        if (VratPocetCis(QStringLiteral("HC51")) > 0 && ZjistiPriznakUctu(pole.right(1), QStringLiteral("STRVYK"), R052)) {
            bool nalezeno = false;
            hodnotaCis("HC51", text(R052, pole), {}, "STRED", &nalezeno);
            if (!nalezeno) VyberZCiselniku(R052, pole, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), false, stav);
        }
    } else if (pole.startsWith(QLatin1String("ANAL"))) {
        // Both lists must have rows, and the HC52 row is then found by centre and analytics
        // together.
        if (VratPocetCis(QStringLiteral("HC51")) > 0 && VratPocetCis(QStringLiteral("HC52")) > 0
            && ZjistiPriznakUctu(pole.right(1), QStringLiteral("STRVYK"), R052)) {
            // The pair of the centre of the same side and the analytics; the centre goes as a value.
            const QString stred = text(R052, QStringLiteral("STRED") + pole.right(1));
            bool nalezeno = false;
            hodnotaCis("HC52", stred, text(R052, pole), "ANAL", &nalezeno);
            if (!nalezeno)
                VyberZCiselniku(R052, pole, QStringLiteral("ANAL"), QStringLiteral("HC52"), TSluzbaDeniku::DotazAnalytikStrediska(), false, stav,
                                {{QStringLiteral("STRED"), stred}});
        }
    } else if (pole.startsWith(QLatin1String("VYKON"))) {
        if (VratPocetCis(QStringLiteral("HC53")) > 0 && ZjistiPriznakUctu(pole.right(1), QStringLiteral("STRVYK"), R052)) {
            const QString stred = text(R052, QStringLiteral("STRED") + pole.right(1));
            bool nalezeno = false;
            // With HC54 empty, VYKON is looked up by itself in HC53. Once HC54 has rows, a blank
            // centre opens that list without a lookup, and a filled one is looked up as a pair
            // with VYKON and passed on to the choice.
            if (VratPocetCis(QStringLiteral("HC54")) <= 0) {
                hodnotaCis("HC53", text(R052, pole), {}, "VYKON", &nalezeno);
                if (!nalezeno) VyberZCiselniku(R052, pole, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), false, stav);
            } else if (stred.isEmpty()) {
                VyberZCiselniku(R052, pole, QStringLiteral("VYKON"), QStringLiteral("HC54"), QString(), false, stav);
            } else {
                hodnotaCis("HC54", stred, text(R052, pole), "VYKON", &nalezeno);
                if (!nalezeno)
                    VyberZCiselniku(R052, pole, QStringLiteral("VYKON"), QStringLiteral("HC54"), TSluzbaDeniku::DotazVykonuStrediska(), false,
                                    stav, {{QStringLiteral("STRED"), stred}});
            }
        }
    } else if (pole.startsWith(QLatin1String("ZAKAZKA"))) {
        // This check hangs on another column of the account, ZAK instead of STRVYK, and on V021
        // alone.
        if (VratPocetCis(QStringLiteral("V021")) > 0 && ZjistiPriznakUctu(pole.right(1), QStringLiteral("ZAK"), R052)) {
            bool nalezeno = false;
            hodnotaCis("V021", text(R052, pole), {}, "ZAKAZKA", &nalezeno);
            if (!nalezeno) VyberZCiselniku(R052, pole, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), false, stav);
        }
    }
    // The record may already be back in Browse after the checks, and then there is nothing to
    // post.
    if (R052.state() != MemTable::State::Browse) R052.Post();
    ukaz();
    // ukaz has just rewritten the edit, so the second test catches a value altered by a check
    // although nothing was typed: a DP entered as 3 and left untouched comes back as 03 and counts
    // as a change.
    if (zmena || e->text() != priVstupu_) btnZapsat->setEnabled(true);
}
