#pragma once
// The dialog "Výběr položek podle dodavatele": the supplier (by name from the
// address book), a warehouse list and the span of the last movement. The
// items book hides the warehouse list and does not use the dates. "Vybrat
// položky podle zadání" closes it with 1 when a supplier was found.
#include <QDialog>
#include "platform/memtable/memtable.h"

class QLineEdit;
class QLabel;
class QPushButton;

class TFormSEK : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEK(bool seznamSkladu, QWidget* parent = nullptr);

    int CisDod() const { return cisDod_; }
    QString SeznamSkl() const;

    QLineEdit *EditNazevDO = nullptr, *EditSeznamSkl = nullptr, *EditDatum1 = nullptr, *EditDatum2 = nullptr;
    QPushButton *btnVybrat = nullptr, *btnKonec = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The typed name checked against the address book; the firm's number kept.
    void kontrolaDodavatele();
    MemTable rec_{QStringLiteral("SEK")};
    int cisDod_ = 0;
};
