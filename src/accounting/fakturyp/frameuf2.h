#pragma once
// The detail of the received-invoice book: the trade document frame with the
// head of a received invoice (supplier, payment symbols and account, dates,
// VAT period, currency), the totals box by VAT rate, the payment state, and
// the pages of the due-date schedule, the approvers and the notes. The frame
// keeps the rate captions in step with the VAT date; the book window writes.
#include <QHash>
#include <functional>
#include "documents/obchod/framesf0.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QButtonGroup;

class TFrameUF2 : public TFrameSF0 {
    Q_OBJECT
public:
    explicit TFrameUF2(QWidget* parent = nullptr);
    ~TFrameUF2() override;

    // The head edit (or display) of head field `pole` (upper case), nullptr when none.
    QLineEdit* EditPole(const QString& pole) const;
    // Every edit and display bound to the head shows its field again, the
    // rate captions the head's rates, the status bar the total.
    void UkazHlavicku();
    // "Základní sazba 21%", "Snížená sazba 15%", "2.snížená sazba 10%" from DPH2, DPH1, DPH3.
    void NastavPopiskySazeb();

    QCheckBox *CheckBoxB2 = nullptr, *CheckBoxPomer = nullptr;   // "Zahrnout do B2", "Použít poměr"
    QGroupBox *GroupSoucty = nullptr, *GroupStavUhrad = nullptr;
    QLabel* LabelCelkem = nullptr;          // "Celková částka  [ CZK ]"
    QLabel* LabelUcet = nullptr;            // "Účet" of the payable account
    QLineEdit* DBEditUcetUc = nullptr;
    QPushButton *btnOpravPP = nullptr;      // "F9" of the payments box
    QLineEdit* ZbyvaUhradit[3] = {};        // remaining in CZK, in the currency, outside payment orders
    QPushButton *btnAres = nullptr, *btnIsdoc = nullptr, *btnKurz = nullptr, *btnNaklady = nullptr;
    QPushButton *btnPrepocetDPH = nullptr;  // "Přepočet DPH (F5)"
    QPushButton *btnStatus = nullptr;       // "Status": the supplier in the VAT register
    // The status bar of the page "Splatnost": row / rows, "Celkem", "Jistina", "Úroky", "Pojistné".
    QLabel* PanelSplatek[5] = {};
    // Tab, Back-tab or Enter in a head edit during entry, before the focus
    // moves (its field, upper case; its text as typed): false keeps the
    // focus where the window put it and the key is spent.
    std::function<bool(const QString& pole, const QString& text)> PredOdchodemKlavesou;
    // Page "Splatnost": the schedule kind, the instalment inputs, the schedule grid.
    QWidget *TabSplatnost = nullptr, *TabSchvalovatele = nullptr, *TabPoznamky = nullptr;
    QButtonGroup* RadioGroupSplat1 = nullptr;
    QList<QWidget*> vstupySplatek;          // enabled for an instalment calendar only
    QPushButton* btnVytvorSplatky = nullptr;
    QTableView *DBGridSplatky = nullptr, *DBGridSchval = nullptr;
    QPushButton *btnPridejKontrola = nullptr, *btnPridejVedouci = nullptr;
    // "Čeká na schválení", "Schváleno", "Zamítnuto": the states a step is given by its text.
    static QStringList StavyKroku();
    // The steps' grid: the state chosen from the three texts (once, when the
    // grid has its model); the order column shown only while browsing.
    void NastavSloupceSchvaleni(bool nabidka, bool prohlizeni);
    QPlainTextEdit* DBMemoA1 = nullptr;     // POZNAMKAFU

    // After a head edit was left (its field, upper case): the window's part.
    std::function<void(const QString& pole)> PoOdchoduZHlavicky;

    void NastavZdroje() override;
    void OdchodZHlavicky(QWidget* edit) override;
    void RadioGroupSplat1Click();
    // The head's edits read-only (browsing) or editable (entry); displays stay read-only.
    void ZamkniPolozky(bool zamknout);
    void btnB5Click() override {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QHash<QString, QLineEdit*> editPole_;
    QList<QLineEdit*> zobrazeni_;
    QList<QLineEdit*> upravy_;
    QLabel *lblSazba2_ = nullptr, *lblSazba1_ = nullptr, *lblSazba3_ = nullptr;
    QLineEdit* edit(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka);
    QLineEdit* zobraz(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka);
    QLineEdit* registruj(QLineEdit* e, const char* pole);
    void popisek(QWidget* rodic, const QString& text, int x, int y, int sirka = 110);
    void vytvorHlavu();
    void vytvorSoucty();
    void vytvorStranky();
    void textPole(QLineEdit* e, const QString& pole);
    bool kontrolaVstupu(QLineEdit* e, const QString& pole);
};
