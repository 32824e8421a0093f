#pragma once
// The hidden stock service form: the stock parameters (S001) and this
// workstation's stock settings (S002), loaded into TS001 and TS002.
#include <QObject>
#include <memory>

namespace db { class Transaction; }

class TFormS01 : public QObject {
    Q_OBJECT
public:
    explicit TFormS01(QObject* parent = nullptr);
    ~TFormS01() override;

    bool NactiS001(bool otevrit);
    bool NactiS002(bool otevrit);
    // The stock code-list cache and this workstation's stores come with the
    // stock windows; until then there is nothing to load or close.
    void NactiCiselniky(bool nactiCis1);
    void ResetCisS();
    void NaplnMistniSklady();
    bool AktCisla = false;

private:
    std::unique_ptr<db::Transaction> TransS01;
    bool nactenoS001_ = false, nactenoS002_ = false;
};

extern TFormS01* FormS01;
