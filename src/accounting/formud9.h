#pragma once
// "Oprava řádku účetního dokladu": one posted bank-statement line edited in a
// copy (R052, the fields of the journal's working lines) before the journal
// window writes it in place. The caller fills R052 with the line, shows the
// dialog modally and, on OK, takes the edited record. "Zapsat změnu" is
// enabled by the first change.
#include <QDialog>
#include <QHash>
#include <QString>
#include "platform/memtable/memtable.h"

class QLineEdit;
class QPushButton;

class TFormUD9 : public QDialog {
    Q_OBJECT
public:
    explicit TFormUD9(const MemTable& vzor, QWidget* parent = nullptr);

    MemTable R052{QStringLiteral("R052")};
    QPushButton* btnZapsat = nullptr;   // "Zapsat změnu"
    QPushButton* btnZrusit = nullptr;   // "Zrušit opravu"
    QLineEdit* edit(const QString& pole) const { return edity_.value(pole); }

    // True when the field UCET + side holds an account whose chart row has
    // "A" in column `sloupec`.
    static bool ZjistiPriznakUctu(const QString& strana, const QString& sloupec, const MemTable& ds);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukaz();
    void poleOpusteno(QLineEdit* e);
    QHash<QString, QLineEdit*> edity_;
    QString priVstupu_;
    QString dpPriZobrazeni_ = QStringLiteral("03");
    bool plnim_ = false;
};
