#pragma once
// "Stažení a instalace nových verzí": the installed and the offered version
// side by side, what changed in the new one, the signed upgrade package saved
// where the user chooses and handed to the setup program. The user decides;
// nothing compares versions. The work is admin/upgrade.h's.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;

class TFormHD8 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD8(QWidget* parent = nullptr);

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QPushButton *btnInfo = nullptr, *btnStahnout = nullptr, *btnInstal = nullptr, *btnkonec = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTextBrowser* RichEdit1 = nullptr;
    QLabel* StatusBar1 = nullptr;

    void btnInfoClick();
    void btnStahnoutClick();
    void btnInstalClick();

private:
    void zapis(const QString& text);
    bool chyba(const QString& text);
    void spust(const QString& balicek);
    QString programDir_;
};

void RegistrujInstalaciVerze();
