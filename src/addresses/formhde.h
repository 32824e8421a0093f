#pragma once
// "Mailing - zasílání informací zákazníkům": the subject, the attachments,
// the text and how the addresses go (hidden, how many a message) of one
// mailing to the address book's customers.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTextEdit;

class TFormHDE : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDE(QWidget* parent = nullptr);

    QLineEdit* EditPredmet = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton *btnPripoj = nullptr, *btnPoslat = nullptr, *btnKonec = nullptr;
    QCheckBox* CheckBoxBCC = nullptr;
    QSpinBox* UpDown2 = nullptr;        // addresses per message
    QFontComboBox* ComboBox1 = nullptr;
    QSpinBox* UpDown1 = nullptr;        // font size of the selection
    QPushButton *btnBold = nullptr, *btnItalic = nullptr, *btnUnderline = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    // What the dialog hands back after OK.
    QString Predmet() const;
    QStringList Prilohy() const;
    QString Text() const;

    void btnPripojClick();
    void btnPoslatClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void styl();
};

// The signature a new mailing text starts with: the user's own e-mail
// signature, else the user's name, the firm's name, phone and e-mail.
QString PodpisMailingu();
// The attachments as one comma text, names with spaces or commas in quotes.
QString SeznamPriloh(const QStringList& soubory);
