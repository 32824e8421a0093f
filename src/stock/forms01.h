#pragma once
#include "shared/context/globaly.h"
// The hidden stock service form: the stock parameters (S001) and this
// workstation's stock settings (S002), loaded into TS001 and TS002.
// The stock code-list cache comes with the stock windows; until then the
// base's empty loading and reset serve.
#include <memory>
#include "shared/context/modulforma.h"

class TFormS01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormS01(QObject* parent = nullptr);
    ~TFormS01() override;

    bool NactiS001(bool otevrit);
    bool NactiS002(bool otevrit);
    // Both rows, reread.
    bool NactiParametry() override;
    // After the code lists: this workstation's stores, and the book numbers
    // are to be filled afresh.
    void PoNacteniCiselniku() override;
    // This workstation's stores come with the stock windows; until then there
    // is nothing to fill.
    void NaplnMistniSklady();
    bool AktCisla = false;

private:
    std::unique_ptr<db::Transaction>& TransS01 = transakce_;
    bool nactenoS001_ = false, nactenoS002_ = false;
};

