/*
 * Edits one tax statement held as a row of named values, in two layouts chosen by srazkova_. The
 * section builders create the fields through novePole(), which registers each under its row name,
 * and ukaz() fills them from radek_. When a field is left, opusteno() checks the text, stores the
 * value in radek_, lets podani::SpoctiSouhrn() recompute the totals and redraws. vystup() ends the
 * dialog with a result code once no refused value is pending and the period's end is set.
 */
#include "payroll/formmdb.h"
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include "payroll/cislamezd.h"
#include "payroll/podani/vyuctovanidane.h"
#include "platform/currency.h"
#include "platform/ui.h"

namespace {

QString Tmdb(const char* t) { return QString::fromUtf8(t); }
// Pads to two digits as the row's names need: 3 gives "03", so the column SL1_ of March is
// "SL1_03".
QString dvoumistneMdb(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The position is the column index s in cast1(), so this order must match both heading lists
// there; the empty headings of the withholding list keep the places aligned.
const char* const sloupceMdb[] = {"SL1_", "SL2_", "SL4_", "SL5_", "SL8_", "SL9_", "SL11_"};
const char* const mesiceMdb[] = {"Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
                              "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};


bool jeDatumMdb(const QString& nazev) { return nazev == QLatin1String("Od") || nazev == QLatin1String("Do"); }
// The prefixes cover PZam_01 to PZam_12 and Mesic_061 to Mesic_063. Such fields are registered as
// amounts too, so opusteno() must test for whole numbers before amounts.
bool jeCeleMdb(const QString& nazev) { return nazev.startsWith(QLatin1String("PZam_")) || nazev.startsWith(QLatin1String("Mesic_06")); }

}   // namespace

// Builds the whole form first, then ukaz() fills it, since that method walks the registered
// fields. radek_ is the dialog's own row; the map passed in stays unchanged.
TFormMDB::TFormMDB(bool srazkova, const QVariantMap& radek, const QStringList& upozorneni, QWidget* parent)
    : QDialog(parent), srazkova_(srazkova), radek_(radek)
{
    setObjectName(QStringLiteral("FormMDB"));
    setWindowTitle(Tmdb("Vyúčtování daně"));
    // the two statements told apart at a glance
    setStyleSheet(srazkova ? QStringLiteral("TFormMDB { background: rgb(255, 255, 155); }")
                           : QStringLiteral("TFormMDB { background: rgb(255, 221, 221); }"));
    auto* l = new QVBoxLayout(this);
    LabelNadpis = new QLabel(srazkova ? Tmdb("VYÚČTOVÁNÍ daně vybírané srážkou podle zvláštní sazby daně")
                                      : Tmdb("VYÚČTOVÁNÍ daně z příjmů ze závislé činnosti"), this);
    LabelNadpis->setObjectName(QStringLiteral("LabelNadpis"));
    l->addWidget(LabelNadpis);
    LabelUpozorneni = new QLabel(upozorneni.join(QLatin1Char('\n')), this);
    LabelUpozorneni->setObjectName(QStringLiteral("LabelUpozorneni"));
    LabelUpozorneni->setStyleSheet(QStringLiteral("color: red;"));
    LabelUpozorneni->setVisible(!upozorneni.isEmpty());
    l->addWidget(LabelUpozorneni);
    auto* obsah = new QWidget;
    auto* ol = new QVBoxLayout(obsah);
    ol->addWidget(zahlavi());
    ol->addWidget(cast1());
    ol->addWidget(cast2());
    auto* svitek = new QScrollArea(this);
    svitek->setWidgetResizable(true);
    svitek->setWidget(obsah);
    l->addWidget(svitek);
    auto* t = new QHBoxLayout;
    auto* xml = new QPushButton(Tmdb("Výstup dat XML"), this);
    xml->setObjectName(QStringLiteral("btnVystup"));
    auto* portal = new QPushButton(Tmdb("Výstup dat XML + Portál"), this);
    portal->setObjectName(QStringLiteral("btnPortal"));
    auto* konec = new QPushButton(Tmdb("Konec (ESC)"), this);
    konec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {xml, portal, konec}) {
        // Keeps Enter in an edit from pressing a button, which would start an output or close the
        // form in mid-entry.
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    l->addLayout(t);
    // Vystup and VystupSPortalem are passed on to done(), so the dialog's result tells the two
    // buttons apart.
    connect(xml, &QPushButton::clicked, this, [this] { vystup(Vystup); });
    connect(portal, &QPushButton::clicked, this, [this] { vystup(VystupSPortalem); });
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
    ukaz();
    resize(1000, 760);
    if (QLineEdit* od = pole(QStringLiteral("Od"))) od->setFocus();
}

// Creates an edit and registers it three ways: by lower-case name for lookup, by pointer to the
// exact row name, and by pointer to whether it holds an amount. The exact spelling matters because
// it is the key into radek_. The edit has no parent until a layout adopts it.
QLineEdit* TFormMDB::novePole(const QString& nazev, bool castka, bool jenCteni)
{
    auto* e = new QLineEdit;
    e->setObjectName(nazev);
    e->setReadOnly(jenCteni);
    e->setAlignment(castka ? Qt::AlignRight : Qt::AlignLeft);
    e->installEventFilter(this);
    connect(e, &QLineEdit::editingFinished, this, [this, e] { opusteno(e); });
    pole_.insert(nazev.toLower(), e);
    nazvy_.insert(e, nazev);
    castky_.insert(e, castka);
    return e;
}

QWidget* TFormMDB::zahlavi()
{
    auto* g = new QGroupBox(Tmdb("Záhlaví"));
    auto* gl = new QGridLayout(g);
    gl->addWidget(new QLabel(Tmdb("Za zdaňovací období od")), 0, 0);
    gl->addWidget(novePole(QStringLiteral("Od"), false), 0, 1);
    gl->addWidget(new QLabel(Tmdb("do")), 0, 2);
    gl->addWidget(novePole(QStringLiteral("Do"), false), 0, 3);
    auto* zam = new QWidget;
    auto* zl = new QGridLayout(zam);
    zl->setContentsMargins(0, 0, 0, 0);
    zl->addWidget(new QLabel(Tmdb("Měsíc")), 0, 0);
    zl->addWidget(new QLabel(Tmdb("Zaměstnanců")), 1, 0);
    for (int m = 1; m <= 12; ++m) {
        zl->addWidget(new QLabel(QStringLiteral("%1.").arg(m)), 0, m);
        zl->addWidget(novePole(QStringLiteral("PZam_") + dvoumistneMdb(m), true), 1, m);
    }
    auto* zamPopis = new QLabel(Tmdb("05 Počet zaměstanců podle § 6 odst. 2 zákona  č.586/1992 k poslednímu dni kalendářního "
                                   "měsíce příslušného roku"));
    zamPopis->setWordWrap(true);
    gl->addWidget(zamPopis, 1, 0, 1, 4);
    gl->addWidget(zam, 2, 0, 1, 4);
    auto* prepl = new QWidget;
    auto* pl = new QGridLayout(prepl);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(Tmdb("06 Úhrn přeplatku na dani z ročního zúčtování")), 0, 0);
    pl->addWidget(novePole(QStringLiteral("UhrnPrepl"), true), 0, 1);
    pl->addWidget(new QLabel(Tmdb("06a Úhrn doplaků na daňovém bonusu z ročního zúčtování")), 1, 0);
    pl->addWidget(novePole(QStringLiteral("UhrnDopl"), true), 1, 1);
    pl->addWidget(new QLabel(Tmdb("Přeplatek z ročního zúčtování záloh zaměstnancům vrácen:")), 2, 0);
    pl->addWidget(new QLabel(Tmdb("Období")), 2, 1);
    pl->addWidget(new QLabel(Tmdb("částka v Kč")), 2, 2);
    for (int i = 1; i <= 3; ++i) {
        pl->addWidget(novePole(QStringLiteral("Mesic_06%1").arg(i), true), 2 + i, 1);
        pl->addWidget(novePole(QStringLiteral("Uhrnprepl_C%1").arg(i), true), 2 + i, 2);
    }
    gl->addWidget(prepl, 3, 0, 1, 4);
    // the withholding statement counts no employees and refunds no overpayments
    zamPopis->setVisible(!srazkova_);
    // Hidden rather than left out: the fields stay registered, so ukaz() and lookups by name work
    // the same for both statements.
    zam->setVisible(!srazkova_);
    prepl->setVisible(!srazkova_);
    return g;
}

QWidget* TFormMDB::cast1()
{
    auto* g = new QGroupBox(Tmdb("Část I"));
    auto* gl = new QGridLayout(g);
    const QStringList zalohove = {Tmdb("Na zálohách na daň včetně\nsolidárního zvýšení daně u\nzálohy za měsíc\nmělo být sraženo"),
                                  Tmdb("bylo sraženo"), Tmdb("Vrácené přeplatky\nna dani z ročního\nzúčtování záloh"),
                                  Tmdb("Měsíční bonus\na vyplacený do\nplatek bonusu"), Tmdb("(sl.4 + sl.5)\nČástky upravující\nzálohy na daň"),
                                  Tmdb("Vyúčtovaná\nčástka\n(sl.1-3-4-5)\nsl. 9"), Tmdb("Bylo odvedeno\nsl. 11")};
    const QStringList srazkove = {Tmdb("  Na dani v průběhu\n      měsíce       \nmělo být sraženo"), Tmdb("bylo sraženo"), QString(), QString(),
                                  QString(), Tmdb("sl.8a\n( sl.1-sl.7 )"), Tmdb("sl.10")};
    gl->addWidget(new QLabel(Tmdb("Částky v Kč")), 0, 0);
    for (int s = 0; s < 7; ++s) {
        // the withholding statement has no refunds and no bonus columns
        const bool skryt = srazkova_ && (s == 2 || s == 3 || s == 4);
        auto* h = new QLabel((srazkova_ ? srazkove : zalohove).at(s));
        h->setVisible(!skryt);
        gl->addWidget(h, 0, s + 1);
        // Rows 1 to 12 are months and 13 is the total, so "SL1_13" is read-only while "SL1_12" can
        // be edited.
        for (int m = 1; m <= 13; ++m) {
            QLineEdit* e = novePole(QLatin1String(sloupceMdb[s]) + dvoumistneMdb(m), true, m == 13);
            e->setVisible(!skryt);
            gl->addWidget(e, m, s + 1);
        }
    }
    for (int m = 1; m <= 12; ++m) gl->addWidget(new QLabel(QStringLiteral("%1.  ").arg(m, 2) + Tmdb(mesiceMdb[m - 1])), m, 0);
    gl->addWidget(new QLabel(Tmdb("ÚHRN")), 13, 0);
    return g;
}

QWidget* TFormMDB::cast2()
{
    auto* g = new QGroupBox(Tmdb("Část II"));
    auto* gl = new QGridLayout(g);
    gl->addWidget(new QLabel(Tmdb("Vyplní plátce v Kč")), 0, 0);
    struct Radek { const char* pole; const char* zalohove; const char* srazkove; bool zadava; };
    const Radek radky[] = {
        {"Kc_dpzii01", " 1. Na zálohách mělo být sraženo     - sl1", " 1. Na dani mělo být sraženo             - sl. 1", false},
        {"Kc_dpzii02", " 2. Úhrn přeplatku na dani                 - sl4", nullptr, false},
        {"Kc_dpzii03", " 3. Z ř.2 bylo FÚ vráceno na nedopl.jiné daně", nullptr, true},
        {"Kc_dpzii03a", " 4. Úhrn měsíčních daňových bonusů -sl.5", nullptr, false},
        {"Kc_dpzii04a", " 5. Z ř.4 bylo na žádost FÚ poukázáno", nullptr, true},
        {"Kc_dpzii08", " 8. Rekapitulace (ř.1-2+3-4+5)", nullptr, false},
        {"Kc_dpzii09", " 9. Odvedeno na účet FÚ                 - sl11", " 4. Na dani bylo odvedeno                - sl.10", false},
        {"Kc_dpzii10", "10. ř.9-ř.8 (+ zaplaceno více, - zbývá doplatit)", " 5. ř.4-ř.1 (+ zaplaceno více, - zbývá doplatit)", false},
    };
    int r = 1;
    for (const Radek& x : radky) {
        // A row with no withholding caption is not created at all, unlike the hidden columns of
        // part I. r advances with created rows, so no gap is left.
        if (srazkova_ && !x.srazkove) continue;
        gl->addWidget(new QLabel(Tmdb(srazkova_ ? x.srazkove : x.zalohove)), r, 0);
        // the totals follow the months; only rows 3 and 5 are the user's
        gl->addWidget(novePole(QLatin1String(x.pole), true, !x.zadava), r++, 1);
    }
    gl->addWidget(new QLabel(Tmdb("Sestavil - kontaktní osoba:")), r++, 0);
    const std::pair<const char*, const char*> kontakt[] = {
        {"sest_prijmeni", "Příjmení"}, {"sest_jmeno", "Jméno"}, {"sest_titul", "Titul"},
        {"sest_telef", "Telefon"},     {"sest_email", "E-mail"}};
    for (const auto& [p, popis] : kontakt) {
        gl->addWidget(new QLabel(Tmdb(popis)), r, 0);
        gl->addWidget(novePole(QLatin1String(p), false), r++, 1);
    }
    return g;
}

// Formats a row value the way its field shows it. Missing and null values give an empty text, and
// so does a whole number of 0; amounts appear without decimals. opusteno() compares against this
// text to detect a change, so altering a format here also alters what counts as edited.
QString TFormMDB::text(const QString& nazev) const
{
    const QVariant x = radek_.value(nazev);
    if (!x.isValid() || x.isNull()) return {};
    if (jeDatumMdb(nazev)) return x.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (jeCeleMdb(nazev)) return x.toInt() == 0 ? QString() : QString::number(x.toInt());
    if (x.metaType() == QMetaType::fromType<Currency>()) return TextCastkyMezd(x.value<Currency>(), 0);
    return x.toString();
}

void TFormMDB::ukaz()
{
    // Leaves alone the editable field that has the focus, so a redraw does not replace what is
    // being typed; a read-only total is refreshed even when focused.
    for (auto i = nazvy_.cbegin(); i != nazvy_.cend(); ++i)
        if (!i.key()->hasFocus() || i.key()->isReadOnly()) i.key()->setText(text(i.value()));
}

bool TFormMDB::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && nazvy_.contains(edit)) {
        if (e->type() == QEvent::FocusIn) {
            // Entering a field starts a new entry, so an earlier refusal is forgotten. The buttons
            // are not in nazvy_, so a refusal survives the move from a field to a button, where
            // vystup() needs it.
            odmitnuto_ = false;
            if (!edit->isReadOnly()) edit->setStyleSheet(QStringLiteral("background: #87CEEB;"));
        }
        if (e->type() == QEvent::FocusOut) edit->setStyleSheet(QString());
    }
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

void TFormMDB::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// A changed field goes into the row, the totals after it; what is no amount,
// number or date is refused by name and the field shows the row's value again.
void TFormMDB::opusteno(QLineEdit* e)
{
    // Totals belong to SpoctiSouhrn(), and a read-only edit can emit editingFinished too.
    if (e->isReadOnly()) return;
    const QString nazev = nazvy_.value(e);
    const QString novy = e->text().trimmed();
    // Passing through a field stores nothing. This also protects decimals that the display drops:
    // an untouched amount keeps its full value in radek_.
    if (novy == text(nazev)) return;
    if (jeDatumMdb(nazev)) {
        // Leading zeros are not required: 5.3.2024 is accepted and later shown as 05.03.2024. An
        // empty entry is stored as an invalid date, which clears the field.
        const QDate d = QDate::fromString(novy, QStringLiteral("d.M.yyyy"));
        if (!novy.isEmpty() && !d.isValid()) {
            ui::ShowMessage(Tmdb("Chybně zadané datum „") + novy + Tmdb("“ !"));
            e->setText(text(nazev));
            odmitnuto_ = true;
            return;
        }
        radek_[nazev] = d;
    } else if (jeCeleMdb(nazev)) {
        bool ok = false;
        // Blank means 0, and ok stays false in that case, which is why the test below looks at ok
        // for non-empty text alone. "12" is stored, "12a" and "-3" are refused.
        const int n = novy.isEmpty() ? 0 : novy.toInt(&ok);
        if (!novy.isEmpty() && (!ok || n < 0)) {
            ui::ShowMessage(Tmdb("Chybně zadané číslo „") + novy + Tmdb("“ !"));
            e->setText(text(nazev));
            odmitnuto_ = true;
            return;
        }
        radek_[nazev] = n;
    } else if (castky_.value(e)) {
        Currency c;
        if (!CtiCastkuMezd(novy, c)) {
            ui::ShowMessage(Tmdb("Chybně zadaná částka „") + novy + Tmdb("“ !"));
            e->setText(text(nazev));
            // Remembers the refusal after the old value is back in the field; otherwise vystup()
            // would see a valid text and carry on.
            odmitnuto_ = true;
            return;
        }
        // Keeps the Currency type in the variant, which text() checks before it formats an amount.
        radek_[nazev] = QVariant::fromValue(c);
    } else {
        radek_[nazev] = novy;
    }
    // Derived values are recomputed from the changed row before the redraw; in the reverse order
    // the totals on screen would lag one entry behind.
    podani::SpoctiSouhrn(radek_);
    ukaz();
}

void TFormMDB::vystup(int vysledek)
{
    // the field being typed in counts: a value refused as the button took the focus writes nothing
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && nazvy_.contains(e)) opusteno(e);
    // A refusal cancels this one click. With "abc" typed into an amount, the first click shows the
    // message and stops; as the flag is cleared, a second click goes on with the restored value.
    if (odmitnuto_) {
        odmitnuto_ = false;
        return;
    }
    // An invalid date covers both a missing value and one cleared by the user.
    if (!radek_.value(QStringLiteral("Do")).toDate().isValid()) {
        ui::ShowMessage(Tmdb("Není zadáno zdaňovací období (do) !"));
        return;
    }
    done(vysledek);
}
