/*
 * Lets the user compose a mailing: subject, attachments, formatted text and the number of
 * addresses per mail. The constructor fills the editor with the signature and takes the stored
 * settings from the mailing module. Sending is not done here: btnPoslatClick checks the input,
 * stores the settings and accepts the dialog. The caller then reads Predmet, Prilohy and Text, and
 * SeznamPriloh can turn a list of paths into one string.
 */
#include "addresses/formhde.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include "addresses/formh32_p.h"
#include "addresses/mailing.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"

// The user's own signature wins if anything is left after trimming; without FormH02 it counts as
// empty. The fallback joins four values with carriage returns and keeps blank ones as empty lines:
// "A", "", "1", "" gives "A\r\r1\r".
QString PodpisMailingu()
{
    const QString vlastni = FormH02 ? FormH02->VratUdajUzivatele(TH002.CU, 4).trimmed() : QString();
    if (!vlastni.isEmpty()) return vlastni;
    return QStringList{TH002.Uzivatel.str().trimmed(), TH002.Nazev.str().trimmed(), TH002.Telefon1.str().trimmed(),
                       TH002.AdresaEmail.str().trimmed()}
        .join(QLatin1Char('\r'));
}

// Joins paths with commas and quotes those holding a space or a comma, so that the separators stay
// distinguishable: a.pdf and my file.doc give a.pdf,"my file.doc". An empty list gives an empty
// string.
QString SeznamPriloh(const QStringList& soubory)
{
    QStringList r;
    for (const QString& s : soubory)
        r << (s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char(',')) ? QLatin1Char('"') + s + QLatin1Char('"') : s);
    return r.join(QLatin1Char(','));
}

TFormHDE::TFormHDE(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDE"));
    setWindowTitle(S("Mailing - zasílání informací zákazníkům"));
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    auto* levy = new QVBoxLayout;
    levy->addWidget(new QLabel(S("Předmět:"), this));
    EditPredmet = new QLineEdit(this);
    EditPredmet->setObjectName(QStringLiteral("EditPredmet"));
    EditPredmet->installEventFilter(this);
    levy->addWidget(EditPredmet);
    levy->addWidget(new QLabel(S("Přílohy:"), this));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->installEventFilter(this);
    levy->addWidget(ListBox1);
    horni->addLayout(levy, 1);
    auto* pravy = new QVBoxLayout;
    btnPripoj = new QPushButton(S("Připojit"), this);
    btnPripoj->setObjectName(QStringLiteral("btnPripoj"));
    CheckBoxBCC = new QCheckBox(S("Skrýt příjemce"), this);
    CheckBoxBCC->setObjectName(QStringLiteral("CheckBoxBCC"));
    UpDown2 = new QSpinBox(this);
    UpDown2->setObjectName(QStringLiteral("Edit1"));
    // The range also limits the stored setting loaded below: a value of 150 would show as 99, and
    // 0 as 1.
    UpDown2->setRange(1, 99);
    UpDown2->setSingleStep(5);
    btnPoslat = new QPushButton(S("Odeslat"), this);
    btnPoslat->setObjectName(QStringLiteral("btnPoslat"));
    btnKonec = new QPushButton(S("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    pravy->addWidget(btnPripoj);
    pravy->addWidget(CheckBoxBCC);
    auto* pocet = new QHBoxLayout;
    pocet->addWidget(new QLabel(S("Počet adres/mail"), this));
    pocet->addWidget(UpDown2);
    pravy->addLayout(pocet);
    pravy->addStretch();
    pravy->addWidget(btnPoslat);
    pravy->addWidget(btnKonec);
    horni->addLayout(pravy);
    hlavni->addLayout(horni);

    auto* format = new QHBoxLayout;
    ComboBox1 = new QFontComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("EditFontSize"));
    UpDown1->setRange(8, 36);
    UpDown1->setValue(10);
    btnBold = new QPushButton(QStringLiteral("B"), this);
    btnItalic = new QPushButton(QStringLiteral("I"), this);
    btnUnderline = new QPushButton(QStringLiteral("&U"), this);
    for (auto [b, j] : {std::pair{btnBold, "btnBold"}, std::pair{btnItalic, "btnItalic"}, std::pair{btnUnderline, "btnUnderline"}}) {
        b->setObjectName(QString::fromLatin1(j));
        b->setCheckable(true);
        // Without this, Enter pressed elsewhere in the dialog could toggle a format button.
        b->setAutoDefault(false);
    }
    QFont tucne = btnBold->font();
    tucne.setBold(true);
    btnBold->setFont(tucne);
    format->addWidget(ComboBox1);
    format->addWidget(UpDown1);
    format->addWidget(btnBold);
    format->addWidget(btnItalic);
    format->addWidget(btnUnderline);
    format->addStretch();
    hlavni->addLayout(format);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAcceptRichText(true);
    hlavni->addWidget(RichEdit1, 1);

    // the text starts with an empty line and the signature
    QFont f(QStringLiteral("Arial"), 10);
    RichEdit1->document()->setDefaultFont(f);
    // The signature separates its lines with carriage returns, which are turned into line feeds
    // for the editor.
    RichEdit1->setPlainText(QStringLiteral("\n") + PodpisMailingu().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ComboBox1->setCurrentFont(f);
    CheckBoxBCC->setChecked(mailing::SkrytPrijemce());
    UpDown2->setValue(mailing::PocetAdres());

    // Signals are connected only after the initial values are set, so filling the font box and the
    // size does not reach the editor's format or move the focus.
    connect(btnPripoj, &QPushButton::clicked, this, [this] { btnPripojClick(); });
    connect(btnPoslat, &QPushButton::clicked, this, [this] { btnPoslatClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {btnBold, btnItalic, btnUnderline})
        connect(b, &QPushButton::toggled, this, [this, b] {
            styl();
            if (b != btnBold) RichEdit1->setFocus();
        });
    connect(ComboBox1, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        RichEdit1->setFontFamily(font.family());
        RichEdit1->setFocus();
    });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { RichEdit1->setFontPointSize(v); });
}

// Applies the state of all three buttons at once, to the selection or, without one, to the text
// typed next. Values for "off" are set as well, so releasing a button removes its style. With only
// bold pressed, a selection that was italic becomes bold and upright. Merging leaves font family
// and size alone.
void TFormHDE::styl()
{
    QTextCharFormat f;
    f.setFontWeight(btnBold->isChecked() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(btnItalic->isChecked());
    f.setFontUnderline(btnUnderline->isChecked());
    RichEdit1->mergeCurrentCharFormat(f);
}

void TFormHDE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    EditPredmet->setFocus();
}

// Watches the subject field and the attachment list, on which the constructor installed it.
// Returning true swallows the key; everything else goes on to QDialog.
bool TFormHDE::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter moves on to the text. Were it let through, the dialog would take it as a press of
        // its default button.
        if (o == EditPredmet && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            RichEdit1->setFocus();
            return true;
        }
        if (o == ListBox1 && k->key() == Qt::Key_Delete) {
            // Deleting a QListWidgetItem also takes it out of its list widget. The loop runs over
            // the separate list selectedItems returned, so the removals do not disturb it.
            qDeleteAll(ListBox1->selectedItems());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormHDE::btnPripojClick()
{
    const QStringList soubory = ui::ChooseFiles(
        S("Připojit přílohu k mailu"), QString(),
        S("Dokumenty Word (*.doc);;Dokumenty Excel (*.xls);;Dokumenty PDF (*.pdf);;Open format - text (*.odt);;"
          "Textové soubory (*.txt);;Obrázky (*.jpg, *.png, *.bmp) (*.jpg *.png *.bmp);;Všechny soubory (*.*)"));
    // New paths are added after those already listed, so attachments can be collected from several
    // folders in turn. An empty choice changes nothing.
    for (const QString& s : soubory) ListBox1->addItem(s);
}

void TFormHDE::btnPoslatClick()
{
    // Only a completely empty subject is refused; a single space passes. The dialog stays open
    // after either message, so the user can go on editing.
    if (EditPredmet->text().isEmpty()) {
        ui::ShowMessage(S("Není zadán předmět !\rZprávu nelze odeslat !"));
        return;
    }
    // The editor starts with at least a line break, so this applies once the user has cleared it
    // entirely.
    if (RichEdit1->toPlainText().isEmpty()) {
        ui::ShowMessage(S("Zpráva je prázdná !\rMailing není možné provést !"));
        return;
    }
    // Settings are stored only when both checks have passed; leaving with btnKonec keeps the old
    // ones.
    mailing::UlozNastaveni(CheckBoxBCC->isChecked(), UpDown2->value());
    accept();
}

QString TFormHDE::Predmet() const { return EditPredmet->text(); }

// Returns the paths in list order and unquoted, the form SeznamPriloh expects.
QStringList TFormHDE::Prilohy() const
{
    QStringList r;
    for (int i = 0; i < ListBox1->count(); ++i) r << ListBox1->item(i)->text();
    return r;
}

// Gives the characters alone; fonts, sizes and styles chosen in the editor are not part of the
// result.
QString TFormHDE::Text() const { return RichEdit1->toPlainText(); }
