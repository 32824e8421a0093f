#pragma once
// "Vyúčtování daně": the employer's annual income-tax statement as the
// months' sums made it, for checking and correcting before its file is
// written. Every changed amount recomputes the year's totals and part II;
// the statement lives in the dialog's row only, nothing is stored.
#include <QDialog>
#include <QMap>
#include <QVariantMap>

class QLabel;
class QLineEdit;

class TFormMDB : public QDialog {
    Q_OBJECT
public:
    // The dialog's results besides the cancel of "Konec (ESC)".
    enum Vysledek { VystupSPortalem = 1, Vystup = 6 };

    // `srazkova`: the statement of the withholding tax, else of the advances.
    TFormMDB(bool srazkova, const QVariantMap& radek, const QStringList& upozorneni, QWidget* parent = nullptr);

    // The edit of a field of the statement ("SL2_01", "Kc_dpzii03", "Od"), null when the dialog has none.
    QLineEdit* pole(const QString& nazev) const { return pole_.value(nazev.toLower()); }
    const QVariantMap& radek() const { return radek_; }
    bool srazkova() const { return srazkova_; }
    QLabel* LabelNadpis = nullptr;
    QLabel* LabelUpozorneni = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLineEdit* novePole(const QString& nazev, bool castka, bool jenCteni = false);
    QWidget* zahlavi();
    QWidget* cast1();
    QWidget* cast2();
    void opusteno(QLineEdit* e);
    void ukaz();
    void vystup(int vysledek);
    QString text(const QString& nazev) const;
    bool srazkova_;
    QVariantMap radek_;
    QMap<QString, QLineEdit*> pole_;   // by the field's name in lower case
    QMap<QLineEdit*, QString> nazvy_;  // the field's name as the row keeps it
    QMap<QLineEdit*, bool> castky_;
    bool odmitnuto_ = false;   // the last field left was refused
};
