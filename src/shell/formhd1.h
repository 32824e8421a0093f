#pragma once
// The login dialog "Přihlášení uživatele": the users offered on this
// workstation, the password check against the user table, access cards, the
// change of the own password. It owns the password rule of the whole system.
#include <QDialog>
#include "platform/ui.h"
#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
struct TH002Rec;
class QWidget;
namespace db { class Transaction; class Query; }

// The digest of a password the stored hash is made of: the typed text trimmed
// of spaces and control characters, upper-cased (Czech letters too), as its
// SHA-1 digest in 40 upper-case hexadecimal digits (any non-ASCII character
// counts as '?'). The stored login key is this digest.
QString DigestHesla(const QString& heslo);

// The automatic login with the key stored for the user CU of TH002, without
// building the dialog: the same reads and the same rule as LoginUziv(2) of a
// dialog given the key (the user counts only when this workstation offers
// him). Gives QDialog::Accepted with the user taken into TH002, or, refused,
// tells "Nemáte oprávnění pro vstup !", asks the program to end and gives
// TFormHD1::mrAbort. A user still on the initial password gives
// TFormHD1::mrHeslem: the dialog is to be shown, which asks for a new one.
int PrihlasUlozenymKlicem(const QString& klic);

class TFormHD1 : public QDialog {
    Q_OBJECT
public:
    // Modal results beside Accepted (OK) and Rejected (Cancel).
    enum { mrAbort = 3, mrHeslem = 4 };

    explicit TFormHD1(QWidget* parent = nullptr);
    ~TFormHD1() override;

    // One login attempt: 1 from the dialog, 2 the automatic login with the
    // stored key put into EditHeslo for the user CU of TH002.
    void LoginUziv(int zpus);
    // Looks the text of EditHeslo up as an access card (kartaCU, kartaJmeno).
    void NajdiKartu();
    // Copies the current row of the shared system-database query into TH002.
    static void PrevezmiUzivatele(const QString& name);
    void btnZmenaHeslaClick();
    void btnUlozitZmenuClick();

    int pokus = 0;
    int kartaCU = 0;
    QString kartaJmeno;
    bool zadejUziv = false;
    // The user logged in with the initial password: the login ends only by a
    // new password stored.
    bool zmenaVynucena = false;
    QString errText, msgText;

    QComboBox* ComboBox1 = nullptr;
    QLineEdit* EditHeslo = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnStorno = nullptr;
    QPushButton* btnZmenaHesla = nullptr;
    QWidget* panelZmena = nullptr;   // the password-change part below the buttons
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* btnUlozitZmenu = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void naplnSeznam();
    bool vyberJmeno(const QString& jmeno);
    bool pripojPrvniFirmu();
    bool prihlasKartou();
    void ukonci(int vysledek);
    void vyzadejZmenuHesla();
    // A login that ends without the new password asked for leaves the user
    // who was logged in before it.
    void done(int vysledek) override;
    std::unique_ptr<TH002Rec> predZmenou_;
    std::unique_ptr<db::Transaction> Trans1;
    std::unique_ptr<db::Query> QryK1;
};
